// The proxy's answer heads of the HTTP tunnel, read as they arrive: a head is
// read the same from any prefix that holds it, never reaches past the bytes
// it was read from, and the requests are built only for safe host names.
#include "protocol/QMVHttpTunnel.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto head = qmv::ReadHttpHead(bytes);
    if (head && head->status > 0)
    {
        if (head->headSize > std::size_t(bytes.size()) || head->headSize > qmv::kMaxHttpHead ||
            head->contentLength < -1)
            __builtin_trap();
        const auto again = qmv::ReadHttpHead(bytes.left(qsizetype(head->headSize)));
        if (!again || again->status != head->status || again->contentLength != head->contentLength ||
            again->headSize != head->headSize)
            __builtin_trap();
    }
    // The same bytes as a host name: a request holds no line break of its own.
    const std::string_view host(bytes.constData(), std::size_t(bytes.size()) % 300);
    for (const QByteArray& request : {qmv::MakeConnectRequest(host, 8001), qmv::MakePostRequest(host, 8001, bytes)})
    {
        if (!request.isEmpty() &&
            request.left(request.indexOf("\r\n\r\n")).count("\r\n") != (request.startsWith("POST") ? 5 : 2))
            __builtin_trap();
    }
    return 0;
}
