#include "ui/widgets/QMVUINumTextField.h"

#include "foundation/QMVTextUtil.h"
#include "platform/Secret.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Empties a password field. The text before its last change may share the
// field's block or hold a block of its own: it goes first, so that the
// field's text is then the only copy and is overwritten where it lies.
void WipeSecret(QMVUINumTextField& field)
{
    qmv::Wipe(field.preString);
    qmv::WipeField(&field);
}

// Built in one block of its final size: a password growing through larger
// blocks would leave its first characters in each one let go.
QString Replaced(const QString& text, qmv::EditRange range, const QString& replacement)
{
    const qsizetype from = std::clamp(qsizetype(range.location), qsizetype(0), text.size());
    const qsizetype length = std::clamp(qsizetype(range.length), qsizetype(0), text.size() - from);
    const QStringView whole(text);
    QString next;
    next.reserve(text.size() - length + replacement.size());
    next.append(whole.first(from)).append(replacement).append(whole.sliced(from + length));
    return next;
}

template <class Accept>
bool OnlyOf(const char* text, Accept accept)
{
    if (!text || !*text)
        return false;
    for (const char* c = text; *c; ++c)
        if (!accept(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool IsLower(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsUpper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

// The digits, with at most one '-' (unless one is present) and at most one
// '.' (when points are allowed and none is present).
bool NumberChars(const char* text, bool minusPresent, bool allowPoint, bool pointPresent)
{
    if (!text || !*text)
        return false;
    int minus = 0;
    int points = 0;
    for (const char* c = text; *c; ++c)
    {
        const auto ch = static_cast<unsigned char>(*c);
        if (IsDigit(ch))
            continue;
        if (ch == '-' && !minusPresent && ++minus == 1)
            continue;
        if (ch == '.' && allowPoint && !pointPresent && ++points == 1)
            continue;
        return false;
    }
    return true;
}

} // namespace

QMVUINumTextField::QMVUINumTextField(QWidget* parent)
    : QMVUIBaseTextField(parent)
{
    InitAllData();
    setEditFilter([this](qmv::EditRange range, const QString& replacement)
                  { return textFieldshouldChangeCharactersInRange(range, replacement); });
}

void QMVUINumTextField::InitAllData()
{
    QMVUIBaseTextField::InitAllData();
    textType = QMVTextType::Any;
    textDecimal = -1;
    preString.clear();
    value.reset();
}

void QMVUINumTextField::setText(const QString& text)
{
    if (echoMode() == QLineEdit::Normal)
    {
        preString = this->text();
        QMVUIBaseTextField::setText(text);
        return;
    }
    // A password field keeps no previous text: only code fields read it. The
    // text it showed is held across the change, so that this copy is its
    // last and is overwritten where it lies.
    qmv::Wipe(preString);
    QString held = this->text();
    QMVUIBaseTextField::setText(text);
    qmv::Wipe(held);
}

void QMVUINumTextField::adjustStringsFromValue()
{
    setText(value ? QString::fromStdString(value->ToString()) : QString());
}

void QMVUINumTextField::setNewValue(const std::optional<qmv::Decimal>& newValue)
{
    if (newValue == value)
        return;
    value = newValue;
    adjustStringsFromValue();
    didChangeValue();
}

void QMVUINumTextField::setNewString(const QString& text)
{
    // The text already on show changes nothing, but a password field emptied
    // is overwritten even when it shows nothing: the block it typed into may
    // still hold what was backspaced away.
    const bool same = text == this->text();
    if (echoMode() != QLineEdit::Normal && text.isEmpty())
        WipeSecret(*this);
    else if (!same)
        setText(text);
    if (!same)
        didChangeValue();
}

void QMVUINumTextField::setNewIntValue(int newValue)
{
    setNewValue(qmv::Decimal::FromUnits(newValue, 0));
}

void QMVUINumTextField::setNewFloatValue(double newValue)
{
    setNewValue(qmv::Decimal::Parse(qmv::FormatFixed(newValue, 6)));
}

void QMVUINumTextField::SentDealResult(int type, float /*delay*/)
{
    if (auto* delegate = m_delegate.Get())
        delegate->DealInputData(this, type);
}

void QMVUINumTextField::clearShowData()
{
    if (echoMode() != QLineEdit::Normal)
        WipeSecret(*this);
    else
        QMVUIBaseTextField::setText(QString());
    preString.clear();
    value.reset();
}

bool QMVUINumTextField::IsDigtalChar(const char* text, bool)
{
    return OnlyOf(text, [](unsigned char c) { return IsDigit(c) || IsLower(c) || IsUpper(c); });
}

bool QMVUINumTextField::IsDigtalCharLow(const char* text, bool)
{
    return OnlyOf(text, [](unsigned char c) { return IsDigit(c) || IsLower(c); });
}

bool QMVUINumTextField::IsDigtalCharUpp(const char* text, bool)
{
    return OnlyOf(text, [](unsigned char c) { return IsDigit(c) || IsUpper(c); });
}

bool QMVUINumTextField::IsDigtal(const char* text, bool minusPresent)
{
    return NumberChars(text, minusPresent, false, false);
}

bool QMVUINumTextField::IsFloat(const char* text, bool minusPresent, bool pointPresent)
{
    return NumberChars(text, minusPresent, true, pointPresent);
}

int QMVUINumTextField::GetDecimalIndex(const QString* text)
{
    if (!text)
        return -1;
    const QByteArray bytes = text->toUtf8();
    return int(bytes.indexOf('.'));
}

bool QMVUINumTextField::textFieldshouldChangeCharactersInRange(qmv::EditRange range, const QString& replacementIn)
{
    QString replacement = replacementIn;
    if (textType == QMVTextType::Upper)
        replacement = replacement.toUpper();
    else if (textType == QMVTextType::Lower)
        replacement = replacement.toLower();

    // No copy of the text is kept across a change: a password field can
    // overwrite the text it lets go of only as that text's last holder.
    const qsizetype shown = text().size();
    const auto limit = static_cast<unsigned>(numOfLength);
    if (static_cast<unsigned>(shown) >= limit && !replacement.isEmpty())
    {
        SentDealResult(0, 0.1f);
        return false;
    }
    if (replacement.isEmpty())
        return true;

    // A pasted password is read without a copy that goes unwiped.
    std::string utf8 = qmv::SecretUtf8(replacement);
    const auto wipeUtf8 = qScopeGuard([&utf8] { qmv::Wipe(utf8); });
    const char* r = utf8.c_str();
    switch (textType)
    {
    case QMVTextType::Any:
        return ApplyLengthRule(range, replacement);
    case QMVTextType::DigitsAndLetters:
        return IsDigtalChar(r, false) && ApplyLengthRule(range, replacement);
    case QMVTextType::Digits:
        return IsDigtal(r, true) && ApplyLengthRule(range, replacement);
    case QMVTextType::Whole:
    {
        if (!IsDigtal(r, true))
            return false;
        const QString next = Replaced(text(), range, replacement);
        return ApplyWhole(next);
    }
    case QMVTextType::Decimal:
    case QMVTextType::Money:
    {
        if (!IsFloat(r, true, text().contains(u'.')))
            return false;
        const QString next = Replaced(text(), range, replacement);
        return ApplyDecimal(next);
    }
    case QMVTextType::Upper:
    case QMVTextType::Lower:
    {
        const bool ok = textType == QMVTextType::Upper ? IsDigtalCharUpp(r, false) : IsDigtalCharLow(r, false);
        if (!ok)
            return false;
        if (static_cast<unsigned>(shown + replacement.size()) < limit)
        {
            // Typed letters go to the end in the case of the field.
            const QString next = text() + replacement;
            setText(next);
            return false;
        }
        return ApplyLengthRule(range, replacement);
    }
    default:
        if (numOfLength <= 0)
            return true;
        return ApplyLengthRule(range, replacement);
    }
}

bool QMVUINumTextField::ApplyLengthRule(qmv::EditRange range, const QString& replacement)
{
    if (static_cast<unsigned>(text().size() + replacement.size()) < static_cast<unsigned>(numOfLength))
        return true;
    {
        // Let go of before the owner hears, so that the field is the text's
        // only holder should the owner change it.
        const QString next = Replaced(text(), range, replacement);
        setText(next);
    }
    SentDealResult(0, 0.1f);
    return false;
}

bool QMVUINumTextField::ApplyWhole(const QString& next)
{
    const QByteArray bytes = next.toUtf8();
    const int32_t whole = qmv::TextToInt(std::string_view(bytes.constData(), size_t(bytes.size())));
    value = qmv::Decimal::FromUnits(whole, 0);
    setText(QString::number(whole));
    return false;
}

bool QMVUINumTextField::ApplyDecimal(const QString& next)
{
    const qsizetype point = next.indexOf(u'.');
    if (point >= 0 && point == next.size() - 1)
    {
        // A point just typed stays as it is until a digit follows.
        setText(next);
        return false;
    }
    int decimals = point < 0 ? 0 : int(next.size() - point - 1);
    if (textDecimal >= 0 && decimals > textDecimal)
        return false;
    // The exact decimal carries at most kMaxScale places.
    if (decimals > qmv::Decimal::kMaxScale)
        return false;
    decimals = std::clamp(decimals, 0, qmv::Decimal::kMaxScale);
    const QByteArray bytes = next.toUtf8();
    const auto parsed = qmv::Decimal::Parse(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!parsed)
        return false;
    const auto rounded = parsed->Rounded(decimals);
    if (!rounded)
        return false;
    value = rounded;
    setText(QString::fromStdString(rounded->ToString(decimals)));
    return false;
}
