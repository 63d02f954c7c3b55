/*
 * Keeps one colour in step across a swatch, three channel bars, three sliders and three digit
 * fields. A change in a slider or field reaches its handler, which stores that one channel,
 * rebuilds m_nColor through Recompose and lets setRGBValue bring the other controls into line.
 * setUp makes the controls and then resets the state, so the delegate, identifier and colour have
 * to be given after it. The panel's own confirm button reports the colour to the delegate after a
 * short delay.
 */
#include "screens/settings/QMVColorSetSubView.h"

#include "foundation/QMVTextUtil.h"
#include "platform/Clock.h"
#include "platform/Theme.h"
#include "screens/settings/QMVColorDrawView.h"
#include "ui/QMVBarButtonItem.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace
{
// The panel's rows: the caption, then one row a channel of its bar over its
// slider, with its field on the right; the swatch stands on the left.
constexpr int kCaptionTop = 4;
constexpr int kCaptionHeight = 22;
constexpr int kRowsTop = 30;
constexpr int kRowHeight = 48;
// Three rows less 10 give a height of 134; from top 32 the swatch ends at 166, within the panel's
// 176.
const QRect kSwatch(10, kRowsTop + 2, 54, 3 * kRowHeight - 10);
constexpr int kBarLeft = 76;
constexpr int kBarWidth = 150;
constexpr int kBarHeight = 14;
constexpr int kFieldLeft = 236;
constexpr int kFieldWidth = 54;
constexpr int kFieldHeight = 30;
const QRect kToolbar(0, 372, 320, 44);

// Each channel is cut to eight bits so that it cannot spill into its neighbour: 18, 52 and 86 give
// 0x123456.
int32_t Compose(int32_t red, int32_t green, int32_t blue)
{
    return (red & 255) << 16 | (green & 255) << 8 | (blue & 255);
}
} // namespace

QMVColorSetSubView::QMVColorSetSubView(QWidget* parent)
    : qmv::View(parent)
{
}

// Sliders, Fields and Channels share the order red, green, blue, so one index means the same
// channel in all three; the handlers and setRGBValue rely on this.
std::array<QSlider*, 3> QMVColorSetSubView::Sliders() const
{
    return {m_SliderR, m_SliderG, m_SliderB};
}

std::array<qmv::TextField*, 3> QMVColorSetSubView::Fields() const
{
    return {m_TextFieldR, m_TextFieldG, m_TextFieldB};
}

void QMVColorSetSubView::setUp()
{
    resize(kPanelSize);
    MakeControls();
    InitParam();
}

// Resets the panel to white and drops the receiver, so a setDelegate made before this call is
// lost. Only the members change: the sliders and fields show the colour once setRGBValue is
// called.
void QMVColorSetSubView::InitParam()
{
    m_nRValue = m_nGValue = m_nBValue = 255;
    m_nColor = 0xFFFFFF;
    m_delegate.Clear();
    m_nColorID = 0xFFFFFFFF;
    CreateToolbar({});
}

void QMVColorSetSubView::MakeControls()
{
    const QColor text = qmv::Theme::palette().text;
    m_LabelMsg = new QLabel(this);
    m_LabelMsg->setTextFormat(Qt::PlainText);
    m_LabelMsg->setGeometry(10, kCaptionTop, kPanelSize.width() - 20, kCaptionHeight);
    m_LabelMsg->setFont(qmv::Theme::font(14));
    m_LabelMsg->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(text.name()));

    m_ImageView = new QMVColorDrawView(this);
    m_ImageView->setFrame(kSwatch);
    m_ImageView->setColor(m_nColor, QMVColorDrawView::kSwatch);

    // The four tables run in the same order, red, green, blue; an entry out of place would tie a
    // slider or field to another channel's bar.
    const int32_t modes[] = {QMVColorDrawView::kRedBar, QMVColorDrawView::kGreenBar, QMVColorDrawView::kBlueBar};
    QPointer<QMVColorDrawView>* bars[] = {&m_ImageViewR, &m_ImageViewG, &m_ImageViewB};
    QPointer<QSlider>* sliders[] = {&m_SliderR, &m_SliderG, &m_SliderB};
    QPointer<qmv::TextField>* fields[] = {&m_TextFieldR, &m_TextFieldG, &m_TextFieldB};
    for (int i = 0; i < 3; ++i)
    {
        // The rows start at 30, 78 and 126.
        const int top = kRowsTop + i * kRowHeight;
        auto* bar = new QMVColorDrawView(this);
        bar->setFrame(QRect(kBarLeft, top + 2, kBarWidth, kBarHeight));
        bar->setColor(m_nColor, modes[i]);
        *bars[i] = bar;

        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 255);
        slider->setGeometry(kBarLeft - 4, top + kBarHeight + 4, kBarWidth + 8, 24);
        // The slider is captured because the handler finds the channel by comparing pointers.
        // valueChanged also comes from setValue in code, which is why setRGBValue blocks it.
        connect(slider, &QSlider::valueChanged, this, [this, slider] { SliderValueChange(slider); });
        *sliders[i] = slider;

        auto* field = new qmv::TextField(this);
        field->setGeometry(kFieldLeft, top + 4, kFieldWidth, kFieldHeight);
        field->setAlignment(Qt::AlignCenter);
        field->setFont(qmv::Theme::font(16));
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        // The filter judges an edit before it is made, and textEdited follows once the text has
        // changed.
        field->setEditFilter([this, field](qmv::EditRange range, const QString& replacement)
                             { return textFieldShouldChangeCharacters(field, range, replacement); });
        // textEdited is sent for the user's edits but not for setText, so the corrections and
        // refreshes made in code do not enter the handler again.
        connect(field, &QLineEdit::textEdited, this, [this, field] { TextFieldValueChange(field); });
        *fields[i] = field;
    }
}

void QMVColorSetSubView::CreateToolbar(const QRect&)
{
    // InitParam may run repeatedly, but the toolbar and its two items are made once.
    if (m_tbToolbar)
        return;
    m_tbToolbar = new qmv::View(this);
    m_tbToolbar->setFrame(kToolbar);
    m_tbToolbar->setBackgroundColor(Qt::black);
    m_okItem = new QMVBarButtonItem(
        QStringLiteral("确定"), 1, this, [this] { OnOK(); }, this);
    m_cancelItem = new QMVBarButtonItem(
        QStringLiteral("取消"), 6, this, [this] { OnCancel(); }, this);
    for (QMVBarButtonItem* item : {m_okItem, m_cancelItem})
        if (QWidget* button = item->customView())
        {
            button->setParent(m_tbToolbar);
            button->setGeometry(item->frame().toRect());
        }
}

void QMVColorSetSubView::setRGBValue(int32_t colour, bool refresh)
{
    // Drops the bits above the 24 of the colour, so that m_nColor and the three channel values
    // agree.
    colour &= 0xFFFFFF;
    if (m_ImageView)
        m_ImageView->setColor(colour);
    m_nRValue = (colour >> 16) & 255;
    m_nGValue = (colour >> 8) & 255;
    m_nBValue = colour & 255;
    m_nColor = colour;
    // Each bar runs its own channel over the whole range.
    if (m_ImageViewR)
        m_ImageViewR->setColor(colour & 0x00FFFF);
    if (m_ImageViewG)
        m_ImageViewG->setColor(colour & 0xFF00FF);
    if (m_ImageViewB)
        m_ImageViewB->setColor(colour & 0xFFFF00);
    const int32_t values[] = {m_nRValue, m_nGValue, m_nBValue};
    const auto sliders = Sliders();
    const auto fields = Fields();
    for (std::size_t i = 0; i < 3; ++i)
    {
        if (sliders[i])
        {
            // The sliders follow the colour without reporting it back.
            const QSignalBlocker quiet(sliders[i]);
            // An unblocked signal would enter SliderValueChange, which calls back here with
            // refresh set and would rewrite the field being typed in.
            sliders[i]->setValue(values[i]);
        }
        // A field edit passes refresh as false, since its own text is already right and the other
        // two channels have not changed.
        if (refresh && fields[i])
            fields[i]->setText(QString::number(values[i]));
    }
    // A null text leaves the caption as it is, while an empty one that is not null clears it.
    if (!m_strShowInfo.isNull() && m_LabelMsg)
        m_LabelMsg->setText(m_strShowInfo);
}

void QMVColorSetSubView::Recompose()
{
    m_nColor = Compose(m_nRValue, m_nGValue, m_nBValue);
}

void QMVColorSetSubView::SliderValueChange(QObject* sender)
{
    const auto sliders = Sliders();
    const auto channels = Channels();
    // A sender that is null or not one of the three sliders changes nothing.
    for (std::size_t i = 0; i < 3; ++i)
        if (sender && sender == sliders[i])
        {
            *channels[i] = sliders[i]->value();
            Recompose();
            setRGBValue(m_nColor, true);
            return;
        }
}

void QMVColorSetSubView::TextFieldValueChange(QObject* sender)
{
    // The field is corrected before it is read, so 300 becomes 255 in the text and in the channel
    // alike.
    const auto fields = Fields();
    const auto channels = Channels();
    for (std::size_t i = 0; i < 3; ++i)
        if (sender && sender == fields[i])
        {
            // A value out of range is corrected in the field, and the
            // corrected value is the channel's at once.
            CheckValueRang(fields[i], 0, 255);
            *channels[i] = qmv::TextToInt(fields[i]->text().toStdString());
            Recompose();
            setRGBValue(m_nColor, false);
            return;
        }
}

bool QMVColorSetSubView::CheckValueRang(qmv::TextField* field, int min, int max)
{
    if (!field || min > max)
        return false;
    const int value = std::clamp(qmv::TextToInt(field->text().toStdString()), min, max);
    const QString text = QString::number(value);
    // Texts are compared, not numbers, so a number within range but not in its plain form is
    // rewritten too, such as 007 as 7.
    if (text == field->text())
        return false;
    field->setText(text);
    return true;
}

bool QMVColorSetSubView::textFieldShouldChangeCharacters(const qmv::TextField* field, qmv::EditRange range,
                                                         const QString& replacement) const
{
    // An edit that deletes or replaces characters skips the checks below; TextFieldValueChange
    // then brings the resulting number into range.
    if (range.length > 0)
        return true;
    if (replacement.isEmpty() || !field)
        return false;
    // Only pure insertions get here: 5 may be added to 12, but 34 may not, as that would make four
    // digits.
    const int length = int(field->text().size());
    if (length >= kMaxDigits || length + int(replacement.size()) > kMaxDigits)
        return false;
    // In UTF-8 each byte of a character beyond ASCII lies outside 0 to 9, so full-width digits are
    // refused as well.
    for (const char c : replacement.toUtf8())
        if (c < '0' || c > '9')
            return false;
    return true;
}

void QMVColorSetSubView::OnOK()
{
    // The colour is read when the timer fires, not when the button is pressed.
    qmv::Timer::singleShot(this, kAnswerDelayMs, [this] { SendMessage(); });
    hide();
}

void QMVColorSetSubView::OnCancel()
{
    hide();
}

void QMVColorSetSubView::SendMessage()
{
    // Without a receiver the choice is dropped; the identifier lets one receiver serve several
    // colours.
    if (auto* delegate = m_delegate.Get())
        delegate->OnColorChange(this, m_nColorID, uint32_t(m_nColor));
}
