/*
 * Splits text, decodes bytes that may be UTF-8 or GB18030 and converts between numbers and text
 * without the locale. Both list functions share Split and differ in what they store for a piece.
 * FromBytes tries UTF-8 over its whole input and turns to GB18030 only on an error, while
 * ChangeGBKToUTF8Ex skips the trial. TextToInt takes the leading digits and ignores the rest;
 * ParseInt refuses text with anything left over.
 */
#include "foundation/QMVTextUtil.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// Splits text at every delimiter and hands each piece to add, dropping an
// empty piece after the last delimiter.
template <typename Add>
void Split(std::string_view text, std::string_view delimiter, Add add)
{
    // find would hit an empty delimiter at start again and again, and the loop below would never
    // end.
    if (delimiter.empty())
    {
        if (!text.empty())
            add(text);
        return;
    }
    std::size_t start = 0;
    // "a,,b," split at "," gives "a", "" and "b"; start then equals the text size, so nothing is
    // added after the last comma.
    for (;;)
    {
        const std::size_t hit = text.find(delimiter, start);
        if (hit == std::string_view::npos)
        {
            if (start < text.size())
                add(text.substr(start));
            return;
        }
        add(text.substr(start, hit - start));
        start = hit + delimiter.size();
    }
}

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

QString FromBytes(std::string_view bytes)
{
    // Stateless makes a character cut off at the end count as an error instead of being held for
    // more bytes.
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!utf8.hasError())
        return text;
    return DecodeGB18030(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
} // namespace

int QMVAnalyzeStr(const char* text, const char* delimiter, std::vector<QMVCHqDataBuffer>& ay, bool bClear)
{
    // Emptied before the null check, so NULL text with bClear still leaves an empty list.
    if (bClear)
        ay.clear();
    if (!text)
        return 0;
    Split(text, delimiter ? delimiter : "", [&](std::string_view piece) { ay.emplace_back(piece); });
    return int(ay.size());
}

int QMVAnalyzeStrNS(const char* text, const char* delimiter, QStringList& ay, bool bClear)
{
    if (bClear)
        ay.clear();
    if (!text)
        return 0;
    Split(text, delimiter ? delimiter : "", [&](std::string_view piece) { ay.append(FromBytes(piece)); });
    return int(ay.size());
}

int FindStringByArray(const QStringList& ay, const QString& str)
{
    // Qt treats a null string as equal to an empty one, so without this test null would match an
    // empty entry.
    if (str.isNull())
        return -1;
    return int(ay.indexOf(str));
}

QString AllocMultChar(const char* text)
{
    if (!text)
        return {};
    return FromBytes(text);
}

QString ChangeGBKToUTF8Ex(const char* bytes, int len)
{
    if (!bytes || len < 1 || bytes[0] == '\0')
        return QStringLiteral(" ");
    const void* end = std::memchr(bytes, '\0', std::size_t(len));
    const auto size = end ? qsizetype(static_cast<const char*>(end) - bytes) : qsizetype(len);
    return DecodeGB18030(QByteArrayView(bytes, size));
}

namespace qmv
{
bool IsUtf8(std::string_view bytes)
{
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work only when its result becomes a QString, so hasError has a meaning
    // only after this line.
    const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !utf8.hasError();
}

int32_t TextToInt(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int64_t value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            break;
        // The cap of 2147483648 keeps the next value * 10 well inside 64 bits and still lets
        // "-2147483648" through; without a minus the final clamp makes it 2147483647.
        value = std::min<int64_t>(value * 10 + (c - '0'), int64_t(std::numeric_limits<int32_t>::max()) + 1);
    }
    value = negative ? -value : value;
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t TextToIntAuto(std::string_view text)
{
    const std::string_view trimmed = Trim(text);
    if (trimmed.size() < 2 || trimmed[0] != '0' || (trimmed[1] != 'x' && trimmed[1] != 'X'))
        return TextToInt(trimmed);
    uint32_t value = 0;
    const std::string_view digits = trimmed.substr(2);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Too many hexadecimal digits give all bits set, returned as -1; "0x" alone leaves 0.
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<uint32_t>::max();
    return int32_t(value);
}

bool ParseInt(std::string_view text, int32_t& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12ab" yields 12 with ptr short of
    // the end and is refused. out is written only on success.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    out = value;
    return true;
}

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return "0";
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, std::clamp(decimals, 0, 9));
    // Conversion fails when the text needs more than the 64-byte buffer, as 1e80 does.
    if (result.ec != std::errc())
        return "0";
    std::string_view figure(text, std::size_t(result.ptr - text));
    // The sign can be judged only after rounding: -0.004 with two decimals prints "-0.00" and
    // loses it, -0.006 prints "-0.01" and keeps it.
    if (figure.starts_with('-') && IsZeroFigure(figure))
        figure.remove_prefix(1);
    return std::string(figure);
}

bool IsZeroFigure(std::string_view text)
{
    // Stays false for text with no digit at all, such as "-", which is therefore no zero figure.
    bool digits = false;
    for (const char c : text)
    {
        if (c >= '1' && c <= '9')
            return false;
        digits = digits || c == '0';
    }
    return digits;
}
} // namespace qmv
