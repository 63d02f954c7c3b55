/*
 * Builds request text line by line. Each adder checks its input first; a refused one adds nothing
 * but sets m_bRefused for good, so AppendTo then sends none of the text, not even the lines
 * accepted before it.
 */
#include "protocol/QMVRequestText.h"

namespace qmv
{

bool RequestText::IsSafeValue(std::string_view value)
{
    // The length of 3 is given because the NUL inside the literal would otherwise end it after CR
    // LF.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

RequestText& RequestText::Line(std::string_view key, std::string_view value)
{
    // A '=' in the key would move the point where key and value part; in the value it is allowed.
    if (!IsSafeValue(key) || !IsSafeValue(value) || key.find('=') != std::string_view::npos)
    {
        m_bRefused = true;
        return *this;
    }
    m_text.Append(key).Append("=").Append(value).Append("\r\n");
    return *this;
}

RequestText& RequestText::Line(std::string_view key, long long value)
{
    return Line(key, std::string_view(std::to_string(value)));
}

RequestText& RequestText::Raw(std::string_view line)
{
    if (!IsSafeValue(line))
    {
        m_bRefused = true;
        return *this;
    }
    m_text.Append(line).Append("\r\n");
    return *this;
}

RequestText& RequestText::End()
{
    m_text.Append("\r\n");
    return *this;
}

int RequestText::AppendTo(QMVCHqDataBuffer* out) const
{
    if (!out || m_bRefused)
        return 0;
    out->AddStr(m_text.View());
    return out->GetLength();
}

} // namespace qmv
