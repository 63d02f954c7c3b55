#include "protocol/QMVHttpTunnel.h"

#include <charconv>
#include <string>

namespace qmv
{

namespace
{
std::string Authority(std::string_view host, uint16_t port)
{
    std::string out(host);
    if (out.find(':') != std::string::npos)
        out = "[" + out + "]";
    return out + ":" + std::to_string(port);
}

bool SafeHost(std::string_view host)
{
    for (const char c : host)
        if (c == '\r' || c == '\n' || c == '\0' || c == ' ' || c == '/')
            return false;
    return !host.empty();
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}
} // namespace

QByteArray MakeConnectRequest(std::string_view host, uint16_t port)
{
    if (!SafeHost(host))
        return {};
    const std::string authority = Authority(host, port);
    const std::string text =
        "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\nProxy-Connection: keep-alive\r\n\r\n";
    return QByteArray(text.data(), qsizetype(text.size()));
}

QByteArray MakePostRequest(std::string_view host, uint16_t port, const QByteArray& body)
{
    if (!SafeHost(host))
        return {};
    const std::string authority = Authority(host, port);
    const std::string text = "POST http://" + authority + "/ HTTP/1.1\r\nHost: " + authority +
                             "\r\nX-Online-Host: " + authority +
                             "\r\nContent-Type: application/octet-stream\r\nProxy-Connection: keep-alive\r\n"
                             "Content-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n";
    return QByteArray(text.data(), qsizetype(text.size())) + body;
}

std::optional<HttpHead> ReadHttpHead(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
    {
        if (std::size_t(bytes.size()) > kMaxHttpHead)
            return HttpHead{-1, -1, 0};
        if (bytes.size() >= 5 && !bytes.startsWith("HTTP/"))
            return HttpHead{-1, -1, 0};
        return std::nullopt;
    }
    HttpHead head;
    head.headSize = std::size_t(end) + 4;
    if (head.headSize > kMaxHttpHead || !bytes.startsWith("HTTP/"))
        return HttpHead{-1, -1, 0};
    const std::string_view text(bytes.constData(), std::size_t(end));
    const std::size_t lineEnd = text.find("\r\n");
    const std::string_view status = text.substr(0, lineEnd);
    const std::size_t space = status.find(' ');
    if (space == std::string_view::npos || space + 4 > status.size())
        return HttpHead{-1, -1, 0};
    int code = 0;
    const auto [p, error] = std::from_chars(status.data() + space + 1, status.data() + space + 4, code);
    if (error != std::errc() || p != status.data() + space + 4 || code < 100 || code > 999)
        return HttpHead{-1, -1, 0};
    head.status = code;
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 2);
    while (!rest.empty())
    {
        const std::size_t next = rest.find("\r\n");
        const std::string_view line = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || Lower(line.substr(0, colon)) != "content-length")
            continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        // The whole value must be digits: "5abc" or a figure past int64 is a malformed head.
        int64_t length = -1;
        const auto [q, err] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (err != std::errc() || q != value.data() + value.size() || length < 0)
            return HttpHead{-1, -1, 0};
        head.contentLength = length;
    }
    return head;
}

} // namespace qmv
