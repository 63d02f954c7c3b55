/*
 * Builds the stepper's field and buttons and keeps the held number, the shown text and the
 * delegate in step. The buttons change the number directly, while typed text is filtered edit by
 * edit and read into the number only when the field loses focus. Range changes, steps and finished
 * edits all meet in setValue, which rewrites the field first and calls the delegate after. setUp
 * creates the child widgets, so it comes before any use of them.
 */
#include "ui/widgets/QMVCustomTextFiledView.h"

#include "platform/TextField.h"
#include "platform/Theme.h"
#include "ui/QMVUIExtensions.h"
#include "ui/QMVUIImageButton.h"

#include <QEvent>

#include <charconv>
#include <string>

namespace
{
const QRect kFieldFrame(34, 0, 94, 28);
// The buttons' rectangles (0, 0, 33, 28) and (129, 0, 33, 28), inset by 3 and 4.
const QRect kDecreaseFrame = QRect(0, 0, 33, 28).adjusted(3, 4, -3, -4);
// The inset leaves 27 by 20, so this button covers x 132 to 158 and y 4 to 23.
const QRect kIncreaseFrame = QRect(129, 0, 33, 28).adjusted(3, 4, -3, -4);
} // namespace

QMVCustomTextFiledView::QMVCustomTextFiledView(QWidget* parent)
    : qmv::View(parent)
{
}

// A delegate has to be set after setUp, whose last step clears the one held.
void QMVCustomTextFiledView::setUp()
{
    setupBackgroudImage(this, QStringLiteral("QMVcontrolBackgroud.png"));
    setBackgroundColor(QColor());
    m_validBit = 2;
    // This moves the value from 0 to 1 while no field exists yet, so setValue skips the text and
    // the field is filled further down.
    setMinValue(1.0, kFloatMax, 1.0);

    m_textField = new qmv::TextField(this);
    m_textField->setGeometry(kFieldFrame);
    m_textField->setFont(qmv::Theme::font(18));
    m_textField->setAlignment(Qt::AlignCenter);
    m_textField->setFrame(false);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: black; border: none; }"));
    m_textField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_textField->setText(Formatted(m_value));
    m_textField->setEditFilter([this](qmv::EditRange range, const QString& replacement)
                               { return textFieldShouldChangeCharacters(range.location, replacement); });
    // Focus changes reach eventFilter through this, and they mark the begin and end of an edit.
    m_textField->installEventFilter(this);
    connect(m_textField, &qmv::TextField::returnPressedFiltered, this, [this] { textFieldShouldReturn(); });

    auto makeButton = [this](const QRect& frame, const QString& image, void (QMVCustomTextFiledView::*step)())
    {
        auto* button = new QMVUIImageButton(this);
        button->setGeometry(frame);
        button->setBackgroundImage(image, image);
        // A step answers the press, not the release.
        connect(button, &QAbstractButton::pressed, this, [this, step] { (this->*step)(); });
        return button;
    };
    m_decreaseButton =
        makeButton(kDecreaseFrame, QStringLiteral("QMVdown.png"), &QMVCustomTextFiledView::decreaseValue);
    m_increaseButton = makeButton(kIncreaseFrame, QStringLiteral("QMVup.png"), &QMVCustomTextFiledView::increaseValue);
    m_delegate.Clear();
}

QString QMVCustomTextFiledView::Formatted(double value) const
{
    return stringFromfloatValue(value, m_validBit);
}

double QMVCustomTextFiledView::ReadNumber(const QString& text)
{
    // The leading number, whatever the locale; 0 when there is none.
    const std::string bytes = text.trimmed().toStdString();
    double value = 0;
    // Parsing stops at the first character that does not fit: "1.2.3" gives 1.2. A number too
    // large for a double gives 0, as empty text does.
    const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return result.ec == std::errc() ? value : 0;
}

void QMVCustomTextFiledView::setMinValue(double minValue, double maxValue, double currentValue)
{
    if (minValue >= 0)
        m_minValue = minValue;
    if (maxValue >= 0)
        m_maxValue = maxValue;
    double candidate = currentValue;
    // The upper bound is tested first, so it wins if the bounds cross. In a range of 1 to 10, 50
    // becomes 10 and 0 becomes 1.
    if (m_maxValue <= candidate)
        candidate = m_maxValue;
    else if (m_minValue >= candidate)
        candidate = m_minValue;
    const bool changed = candidate != m_value;
    m_value = candidate;
    if (changed)
        setValue(true);
}

void QMVCustomTextFiledView::setValue(bool notify)
{
    if (m_textField)
        m_textField->setText(Formatted(m_value));
    if (!notify)
        return;
    if (auto* delegate = m_delegate.Get())
        delegate->QMVCustomTextFiledDidEndEditing(this);
}

// Steps from m_value, not from the field's text, and notifies even if the limit left the value
// unchanged. With a maximum of 10 and a step of 4, 8 goes to 12 and is cut to 10. The step is 0
// until setMoveStep is called.
void QMVCustomTextFiledView::increaseValue()
{
    m_value += m_moveStep;
    if (m_value >= m_maxValue)
        m_value = m_maxValue;
    setValue(true);
}

void QMVCustomTextFiledView::decreaseValue()
{
    m_value -= m_moveStep;
    if (m_value <= m_minValue)
        m_value = m_minValue;
    setValue(true);
}

void QMVCustomTextFiledView::setEnable(bool enable)
{
    for (QWidget* part : {static_cast<QWidget*>(m_decreaseButton.data()),
                          static_cast<QWidget*>(m_increaseButton.data()), static_cast<QWidget*>(m_textField.data())})
        if (part)
            part->setEnabled(enable);
}

// Giving up focus is what commits the typed text, through the FocusOut branch of eventFilter;
// Return takes this path too.
void QMVCustomTextFiledView::resignKeyBoard()
{
    if (m_textField)
        m_textField->clearFocus();
}

void QMVCustomTextFiledView::textFieldDidBeginEditing()
{
    m_hasDecimal = false;
}

bool QMVCustomTextFiledView::textFieldShouldChangeCharacters(int location, const QString& replacement)
{
    if (location >= kMaxTextLength)
        return false;
    if (replacement.isEmpty())
        return true;
    // Each character typed or pasted: digits, and one point since editing began.
    bool point = m_hasDecimal;
    for (const QChar ch : replacement)
    {
        if (ch >= u'0' && ch <= u'9')
            continue;
        if (ch != u'.' || point)
            return false;
        point = true;
    }
    // Stored only once the whole replacement has passed, so a refused paste such as "1.2.3" leaves
    // the flag as it was.
    m_hasDecimal = point;
    return true;
}

void QMVCustomTextFiledView::textFieldDidEndEditing()
{
    if (!m_textField)
        return;
    const double typed = ReadNumber(m_textField->text());
    // Input out of range is corrected in the text, and the value is then read back from that text.
    // With a range of 1 to 10, 50 is replaced by the formatted 10; an empty field reads as 0 and
    // becomes the minimum.
    if (typed > m_maxValue)
        m_textField->setText(Formatted(m_maxValue));
    else if (typed < m_minValue)
        m_textField->setText(Formatted(m_minValue));
    const double read = ReadNumber(m_textField->text());
    const bool changed = read != m_value;
    m_value = read;
    if (changed)
        setValue(true);
}

bool QMVCustomTextFiledView::textFieldShouldReturn()
{
    resignKeyBoard();
    return true;
}

bool QMVCustomTextFiledView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_textField)
    {
        if (event->type() == QEvent::FocusIn)
            textFieldDidBeginEditing();
        else if (event->type() == QEvent::FocusOut)
            textFieldDidEndEditing();
    }
    return qmv::View::eventFilter(watched, event);
}
