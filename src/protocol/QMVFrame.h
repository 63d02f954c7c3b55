#pragma once

#include "platform/Secret.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// The frame that carries every packet of both links over TCP: an 8-byte head
// of two little-endian u32, then the payload.
//   +0 u32 payload length on the wire
//   +4 u32 inflated length when the payload is zlib-compressed, else 0
namespace qmv
{

inline constexpr std::size_t kFrameHeadSize = 8;
// No payload, compressed or inflated, may exceed this; a frame that claims
// more ends the connection.
inline constexpr uint32_t kMaxFrameLength = 16u * 1024 * 1024;

struct Frame
{
    QByteArray payload;     // as on the wire (possibly compressed and scrambled)
    uint32_t rawLength = 0; // inflated length, 0 when not compressed
    bool compressed() const { return rawLength != 0; }
};

// A frame head and its payload, ready to send.
QByteArray MakeFrame(const QByteArray& payload, uint32_t rawLength = 0);
// The payload compressed when that makes it smaller, framed.
QByteArray MakeCompressedFrame(const QByteArray& payload);

// Reassembles frames from a byte stream split or joined anywhere. The bytes
// it lets go of are overwritten: a trading frame carries the token.
class FrameReader
{
public:
    enum class Status
    {
        Ok,
        BadLength, // a length beyond kMaxFrameLength: the connection must end
    };

    // Takes the next bytes of the stream; complete frames are appended to out.
    Status Feed(const char* data, std::size_t size, std::vector<Frame>& out);
    Status Feed(const QByteArray& data, std::vector<Frame>& out)
    {
        return Feed(data.constData(), std::size_t(data.size()), out);
    }
    // Bytes held of an incomplete frame.
    std::size_t Pending() const { return std::size_t(m_buffer.size()); }
    void Reset()
    {
        Drop(m_buffer.size());
        m_failed = false;
    }

private:
    // Removes the first n bytes held, overwriting the room they leave.
    void Drop(std::size_t n);

    SecretBytes m_buffer;
    bool m_failed = false;
};

} // namespace qmv
