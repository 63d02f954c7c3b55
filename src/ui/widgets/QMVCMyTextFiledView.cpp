/*
 * Asks for one whole number in a panel and hands the confirmed text to the delegate. Edits reach
 * textFieldShouldChangeCharacters before the field takes them, and CheckValueRang writes a
 * corrected number into the field itself. OnOK runs the same check, hides the panel and lets
 * SendMessage read the field after a delay, so the field is the one place the answer is kept.
 * OnCancel hides the panel and sends nothing.
 */
#include "ui/widgets/QMVCMyTextFiledView.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "ui/QMVUIImageButton.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace
{
const QString kButtonImage = QStringLiteral("QMVButtonBig.png");
const QString kButtonImagePressed = QStringLiteral("QMVButtonBigHight.png");
constexpr int kLabelTop = 5;
constexpr int kLabelHeight = 20;
constexpr int kFieldHeight = 30;
constexpr int kButtonHeight = 44;

QString RangeText(int32_t min, int32_t max)
{
    return QStringLiteral("(%1-%2)").arg(min).arg(max);
}
} // namespace

QMVCMyTextFiledView::QMVCMyTextFiledView(QWidget* parent)
    : qmv::View(parent)
{
}

void QMVCMyTextFiledView::setUp()
{
    InitParam();
}

void QMVCMyTextFiledView::InitParam()
{
    if (m_strShowInfo.isEmpty() && !m_label)
        m_strShowInfo = RangeText(m_nValueMin, m_nValueMax);
    setBackgroundColor(Qt::white);
    const int width = this->width();
    // This runs again with each layout, when existing widgets are only moved. The field's top is 5
    // + 20 + 20 = 45 and the buttons' top is 45 + 30 + 20 = 95.
    const int fieldTop = kLabelTop + kLabelHeight + 2 * kSpacing;
    const int buttonTop = fieldTop + kFieldHeight + 2 * kSpacing;

    if (!m_label)
    {
        m_label = new QLabel(this);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setFont(qmv::Theme::font(16));
        m_label->setStyleSheet(QStringLiteral("background: transparent; color: #2b2f36;"));
    }
    m_label->setGeometry(20, kLabelTop, width - 40, kLabelHeight);

    if (!m_field)
    {
        m_field = new qmv::TextField(this);
        m_field->setAlignment(Qt::AlignCenter);
        m_field->setFont(qmv::Theme::font(18));
        m_field->setInputMethodHints(Qt::ImhDigitsOnly);
        m_field->setStyleSheet(
            QStringLiteral("QLineEdit { background: white; color: #d01818; border: 1px solid #9aa1ab;"
                           " border-radius: %1px; }")
                .arg(qmv::Theme::kRadius));
        m_field->setEditFilter([this](qmv::EditRange range, const QString& replacement)
                               { return textFieldShouldChangeCharacters(range.location, range.length, replacement); });
        connect(m_field, &qmv::TextField::returnPressedFiltered, this, [this] { OnOK(); });
        m_field->installEventFilter(this);
    }
    m_field->setGeometry(20, fieldTop, width - 40, kFieldHeight);

    // The picture sets the width: at 100 in a panel of 320, "确定" starts at 50 and "取消" at 170,
    // which leaves 10 on either side of the middle.
    const int buttonWidth = qmv::Images::pixmap(kButtonImage).width();
    auto place =
        [&](QPointer<QMVUIImageButton>& button, const QString& title, int x, void (QMVCMyTextFiledView::*action)())
    {
        if (!button)
        {
            button = new QMVUIImageButton(this);
            button->setBackgroundImage(kButtonImage, kButtonImagePressed);
            button->setText(title);
            button->setTitleColor(Qt::white, Qt::yellow);
            button->setAction([this, action] { (this->*action)(); });
        }
        button->setGeometry(x, buttonTop, buttonWidth, kButtonHeight);
    };
    place(m_ok, QStringLiteral("确定"), width / 2 - buttonWidth - kSpacing, &QMVCMyTextFiledView::OnOK);
    place(m_cancel, QStringLiteral("取消"), width / 2 + kSpacing, &QMVCMyTextFiledView::OnCancel);
}

void QMVCMyTextFiledView::SetIdAndInfo(uint32_t nTextID, const QString& info)
{
    m_nTextID = nTextID;
    m_strShowInfo = info;
    ShowPrompt();
}

void QMVCMyTextFiledView::ShowPrompt()
{
    if (m_label)
        m_label->setText(m_strShowInfo + RangeText(m_nValueMin, m_nValueMax));
}

void QMVCMyTextFiledView::setDefaultValue(int32_t value, int32_t max, int32_t min)
{
    m_nValue = value;
    m_nValueMax = max;
    m_nValueMin = min;
    if (m_field)
    {
        // The value is shown as given; the range is applied when "确定" is pressed.
        m_field->setText(QString::number(value));
        m_field->setFocus(Qt::OtherFocusReason);
    }
    ShowPrompt();
}

bool QMVCMyTextFiledView::CheckValueRang(const QString& text)
{
    // std::clamp needs a minimum no greater than the maximum, so a reversed range is refused
    // before it.
    if (text.isEmpty() || m_nValueMax < m_nValueMin)
        return false;
    const int32_t value = std::clamp(qmv::TextToInt(text.toStdString()), m_nValueMin, m_nValueMax);
    const QString corrected = QString::number(value);
    // The texts are compared, not the numbers, so a number in range that is written differently is
    // rewritten too. With 0 to 250, 300 becomes 250 and the result is false.
    if (corrected == text)
        return true;
    if (m_field)
        m_field->setText(corrected);
    return false;
}

bool QMVCMyTextFiledView::textFieldShouldChangeCharacters(int location, int rangeLength, const QString& replacement)
{
    // Typing over a selection or deleting is checked when "确定" is pressed.
    if (rangeLength > 0)
        return true;
    if (replacement.isEmpty())
        return false;
    // The bytes are tested, so a minus sign or a digit of another script is refused, and one bad
    // character refuses a whole paste.
    for (const char c : replacement.toUtf8())
        if (c < '0' || c > '9')
            return false;
    if (!m_field)
        return false;
    QString result = m_field->text();
    // With 25 in the field and a maximum of 250, a typed 9 makes 259: the field is set to 250, and
    // false keeps the 9 from being added to that.
    result.insert(std::clamp(location, 0, int(result.size())), replacement);
    return CheckValueRang(result);
}

void QMVCMyTextFiledView::OnOK()
{
    const QString text = m_field ? m_field->text() : QString();
    if (text.isEmpty())
    {
        VugMsgBox("系统提示", "请输入相应的参数!");
        return;
    }
    // The text goes on as the number it stands for, within the range.
    CheckValueRang(text);
    m_field->clearFocus();
    // The text is read when the timer fires, not copied here, so the corrected field must stay as
    // it is. The view is hidden rather than deleted because SendMessage still needs it.
    qmv::Timer::singleShot(this, kAnswerDelayMs, [this] { SendMessage(); });
    hide();
}

void QMVCMyTextFiledView::OnCancel()
{
    if (m_field)
        m_field->clearFocus();
    hide();
}

bool QMVCMyTextFiledView::eventFilter(QObject* watched, QEvent* event)
{
    // Esc is "取消", as everywhere.
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
    {
        OnCancel();
        // Taking the key keeps it from the field. The repeats of a held key are left to the base
        // class.
        return true;
    }
    return qmv::View::eventFilter(watched, event);
}

void QMVCMyTextFiledView::SendMessage()
{
    if (auto* delegate = m_delegate.Get())
        delegate->OnFieldChange(m_nTextID, m_field ? m_field->text() : QString());
}
