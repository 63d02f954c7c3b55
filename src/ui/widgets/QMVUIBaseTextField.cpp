/*
 * Extends a line edit with its own placeholder label and two side buttons, and keeps their
 * visibility in step with the text and the enabled state. Construction sets the defaults and runs
 * a first styling pass, which makes the clear button; the placeholder label comes with the first
 * setFrame. Later frames and resizes run the styling pass again, which places the buttons and then
 * sets the text margins to suit them. Text changes, typed or set by code, end in
 * OnTextChangeEvent, which shows either the placeholder or the clear button.
 */
#include "ui/widgets/QMVUIBaseTextField.h"

#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

// 0 is left and 2 is right; 1, the field's default, and other values are centred.
Qt::Alignment AlignmentOf(int alignment)
{
    switch (alignment)
    {
    case 0:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

QIcon IconOf(const QString& image, const QString& lightImage)
{
    QIcon icon;
    icon.addPixmap(qmv::Images::pixmap(image), QIcon::Normal);
    if (!lightImage.isEmpty())
        icon.addPixmap(qmv::Images::pixmap(lightImage), QIcon::Active);
    return icon;
}

} // namespace

QMVUIBaseTextField::QMVUIBaseTextField(QWidget* parent)
    : qmv::TextField(parent)
{
    // A virtual call in a constructor runs this class's version, so an override in a subclass is
    // not reached from here.
    InitAllData();
    SetTextFieldStyle(0);
    connect(this, &QLineEdit::textChanged, this, [this] { textFieldChanged(this); });
}

QMVUIBaseTextField::~QMVUIBaseTextField() = default;

void QMVUIBaseTextField::InitAllData()
{
    m_placeholderAlignment = 1;
    m_placeholderColor = 0xAAAAAA;
    m_noBackground = false;
    m_haveLeft = 0;
    m_haveRight = kAccessoryWidth;
    numOfLength = 0x7FFFFFFF;
}

void QMVUIBaseTextField::setFrame(const QRect& frame)
{
    setGeometry(frame);
    // Styling comes before the placeholder because it sets m_border, which decides the label's
    // left edge.
    SetTextFieldStyle(1);
    InitPlaceHolder(frame);
}

void QMVUIBaseTextField::resizeEvent(QResizeEvent* event)
{
    qmv::TextField::resizeEvent(event);
    // Styling changes the font and margins; a resize that arrives meanwhile must not start a
    // second pass inside the first.
    if (m_styling)
        return;
    SetTextFieldStyle(1);
    // A field laid out by its row's geometry, not setFrame: the placeholder
    // takes the new width too, so its text is not cut at the old one.
    if (m_placeHolder)
        InitPlaceHolder(geometry());
}

void QMVUIBaseTextField::setText(const QString& text)
{
    qmv::TextField::setText(text);
    // Qt sends no textChanged when the new text equals the old, so the refresh is also called
    // directly.
    textFieldChanged(this);
}

void QMVUIBaseTextField::setPlaceholder(const QString& text)
{
    if (!m_placeHolder)
        return;
    // The line edit's own placeholder is cleared so that it is not drawn beneath the label.
    setPlaceholderText(QString());
    m_placeHolder->setText(text);
}

void QMVUIBaseTextField::setPlaceholderColor(int colour)
{
    // Kept even when there is no label yet; InitPlaceHolder applies the stored colour and
    // alignment when it makes one.
    m_placeholderColor = colour;
    if (m_placeHolder)
    {
        QPalette palette = m_placeHolder->palette();
        palette.setColor(QPalette::WindowText, colorByCOLORREF(uint32_t(colour)));
        m_placeHolder->setPalette(palette);
        // A style sheet on the field (a field without background) would
        // otherwise give the placeholder the plain text colour.
        m_placeHolder->setStyleSheet(
            QStringLiteral("QLabel{color:%1;}").arg(colorByCOLORREF(uint32_t(colour)).name(QColor::HexRgb)));
    }
}

void QMVUIBaseTextField::setPlaceholderAlignment(int alignment)
{
    m_placeholderAlignment = alignment;
    if (m_placeHolder)
        m_placeHolder->setAlignment(AlignmentOf(alignment));
}

void QMVUIBaseTextField::setHaveLeft(int width)
{
    // Negative widths count as 0. Setting the present frame again runs the styling pass, which
    // makes the button if it is needed, and also makes the placeholder label if there is none.
    m_haveLeft = std::max(0, width);
    setFrame(frame());
}

void QMVUIBaseTextField::setHaveRight(int width)
{
    m_haveRight = std::max(0, width);
    setFrame(frame());
}

void QMVUIBaseTextField::SetLeftView(const QString& image, const QString& lightImage)
{
    // Has no effect until the left button exists, so call setHaveLeft with a width above 0 first.
    if (m_leftView)
        m_leftView->setIcon(IconOf(image, lightImage));
}

void QMVUIBaseTextField::SetRightView(const QString& image, const QString& lightImage)
{
    if (m_rightView)
    {
        m_rightView->setIcon(IconOf(image, lightImage));
        m_rightView->setIconSize(QSize(kAccessoryWidth - 4, kAccessoryWidth - 4));
    }
}

bool QMVUIBaseTextField::IsHiddenRight() const
{
    // The clear button is hidden when there is nothing to clear, when the field is disabled, or
    // when it has been given no width.
    return text().isEmpty() || !isEnabled() || m_haveRight < 1;
}

void QMVUIBaseTextField::SetTextFieldStyle(int /*mode*/)
{
    m_styling = true;
    const int w = width();
    const int h = height();
    QLineEdit::setFrame(false);
    m_border = false;
    // The button is made once, in the first pass that finds a width above 0. Whatever that width
    // was, the block below sets it to kAccessoryWidth.
    if (!m_leftView && m_haveLeft > 0)
    {
        m_leftView = new QPushButton(this);
        m_leftView->setFlat(true);
        m_leftView->setFocusPolicy(Qt::NoFocus);
        // Only its image shows: a left button without one is an indent.
        m_leftView->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
        connect(m_leftView, &QPushButton::clicked, this, [this] { onClickLeftButton(); });
    }
    if (m_leftView)
    {
        m_leftView->setVisible(m_haveLeft >= 1);
        m_haveLeft = kAccessoryWidth;
        m_leftView->setGeometry(0, 0, kAccessoryWidth, h);
    }
    if (!m_rightView && m_haveRight > 0)
    {
        // The standard width is forced only when the button is made, which the constructor's pass
        // does. A later setHaveRight(35) is kept: in a field 200 wide the button then starts at
        // 165.
        m_haveRight = kAccessoryWidth;
        m_rightView = new QPushButton(this);
        m_rightView->setObjectName(QStringLiteral("QMVTextFieldClear"));
        m_rightView->setFlat(true);
        m_rightView->setFocusPolicy(Qt::NoFocus);
        m_rightView->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
        connect(m_rightView, &QPushButton::clicked, this, &QMVUIBaseTextField::onClickRightButton);
        SetRightView(QStringLiteral("QMVBaseTextFieldClear.png"), QStringLiteral("QMVBaseTextFieldClearBG.png"));
    }
    if (m_rightView)
    {
        m_rightView->setVisible(!IsHiddenRight());
        m_rightView->setGeometry(w - m_haveRight, 0, m_haveRight, h);
    }
    setFont(qmv::Theme::font(kFontSize));
    // Must follow the button code, since the margins depend on the left button's visibility and on
    // both widths.
    ApplyMargins();
    m_styling = false;
}

void QMVUIBaseTextField::ApplyMargins()
{
    // isVisibleTo asks whether the button would show if the field did; isVisible would be false
    // for as long as the field itself is hidden. The right margin stays reserved while the clear
    // button is hidden, so the text area does not change width when the button appears.
    const int left = (m_leftView && m_leftView->isVisibleTo(this)) ? m_haveLeft : 0;
    const int right = m_rightView ? std::max(0, m_haveRight) : 0;
    setTextMargins(left, 0, right, 0);
}

void QMVUIBaseTextField::InitPlaceHolder(const QRect& frame)
{
    const int w = frame.width();
    const int h = frame.height();
    if (!m_placeHolder)
    {
        m_placeHolder = new QLabel(this);
        m_placeHolder->setTextFormat(Qt::PlainText);
        // Clicks on the label pass through to the field, which can then take the focus.
        m_placeHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_placeHolder->setGeometry(10, 0, std::max(0, w - 20), h);
        m_placeHolder->setVisible(text().isEmpty());
        m_placeHolder->setAutoFillBackground(false);
    }
    // A null frame leaves the label where it is. Otherwise only the size counts: a width of 200
    // without a border gives x 0 and width 180, and widths under 20 give 0.
    if (!frame.isNull())
        m_placeHolder->setGeometry(m_border ? 10 : 0, 0, std::max(0, w - 20), h);
    setPlaceholderAlignment(m_placeholderAlignment);
    setPlaceholderColor(m_placeholderColor);
    m_placeHolder->setFont(qmv::Theme::font(kFontSize));
    m_placeHolder->setVisible(text().isEmpty());
}

void QMVUIBaseTextField::SetBackgroundState(bool background)
{
    m_noBackground = !background;
    m_border = background;
    QLineEdit::setFrame(background);
    setStyleSheet(background ? QString() : QStringLiteral("QLineEdit{border:none;background:transparent;}"));
}

void QMVUIBaseTextField::onClickRightButton()
{
    // Clearing through setText also brings the placeholder back and hides this button; the focus
    // then goes to the field so that typing can go on.
    setText(QString());
    setFocus();
}

void QMVUIBaseTextField::textFieldChanged(QObject* sender)
{
    if (sender != this)
        return;
    OnTextChangeEvent();
}

void QMVUIBaseTextField::OnTextChangeEvent()
{
    if (m_placeHolder)
        m_placeHolder->setVisible(text().isEmpty());
    if (m_rightView)
        m_rightView->setVisible(!IsHiddenRight());
}

void QMVUIBaseTextField::changeEvent(QEvent* event)
{
    qmv::TextField::changeEvent(event);
    // Enabling or disabling the field sends no text change, so the clear button is updated here.
    if (event->type() == QEvent::EnabledChange && m_rightView)
        m_rightView->setVisible(!IsHiddenRight());
}
