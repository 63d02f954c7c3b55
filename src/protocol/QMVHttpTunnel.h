#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string_view>

// The exchange with an HTTP proxy that carries both links. Two modes:
//   Connect: "CONNECT host:port HTTP/1.1", a 200 answer, then the frames
//            flow both ways unchanged.
//   Post:    each outgoing frame is the body of a "POST http://host:port/"
//            request; each answer's body holds the frames that answer it.
// A proxy answering 306 or 310 refuses the mode: the link switches to the
// other one (after 2 seconds) and connects again.
namespace qmv
{

enum class TunnelMode
{
    Connect = 0,
    Post = 1,
};

inline constexpr std::size_t kMaxHttpHead = std::size_t{8} * 1024;

QByteArray MakeConnectRequest(std::string_view host, uint16_t port);
QByteArray MakePostRequest(std::string_view host, uint16_t port, const QByteArray& body);

struct HttpHead
{
    int status = 0;
    int64_t contentLength = -1; // -1 when the answer gives none
    std::size_t headSize = 0;   // bytes up to and including the blank line
};

// Reads an answer head at the start of bytes: nothing while it is incomplete;
// a head with status -1 when the bytes are no HTTP answer or the head is
// longer than kMaxHttpHead.
std::optional<HttpHead> ReadHttpHead(const QByteArray& bytes);

// True for the statuses after which the tunnel switches mode.
inline bool IsTunnelModeSwitch(int status)
{
    return status == 306 || status == 310;
}

} // namespace qmv
