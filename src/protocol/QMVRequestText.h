#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "platform/Secret.h"

#include <string>
#include <string_view>

namespace qmv
{

// The one writer of trading request lines ("key=value" ended by CR LF). A
// value holding CR, LF or NUL would add or cut request lines, so it is
// refused: the text is then marked refused and must not be sent. A text
// holds passwords and the token, so its bytes are overwritten as it grows
// and when it ends.
class RequestText
{
public:
    // "key=value\r\n".
    RequestText& Line(std::string_view key, std::string_view value);
    RequestText& Line(std::string_view key, const char* value)
    {
        return Line(key, std::string_view(value ? value : ""));
    }
    RequestText& Line(std::string_view key, long long value);
    RequestText& Line(std::string_view key, int value) { return Line(key, static_cast<long long>(value)); }
    RequestText& Line(std::string_view key, long value) { return Line(key, static_cast<long long>(value)); }
    // A line already joined ("Action=45"), checked like a value.
    RequestText& Raw(std::string_view line);
    // A bare line end (the blank line some requests carry).
    RequestText& End();

    bool ok() const { return !m_bRefused; }
    std::string_view text() const { return m_text.View(); }

    // Appends the text to out when nothing was refused; the length of out
    // afterwards, or 0 (out unchanged) for a refused text or no buffer.
    int AppendTo(QMVCHqDataBuffer* out) const;

    // True when the text may stand in a request line.
    static bool IsSafeValue(std::string_view value);

private:
    qmv::SecretString m_text;
    bool m_bRefused = false;
};

} // namespace qmv
