#include "protocol/QMVFrame.h"

#include "protocol/QMVInflate.h"
#include "protocol/QMVWireReader.h"

namespace qmv
{

QByteArray MakeFrame(const QByteArray& payload, uint32_t rawLength)
{
    WireWriter out;
    out.u32(uint32_t(payload.size())).u32(rawLength).bytes(payload);
    return out.take();
}

QByteArray MakeCompressedFrame(const QByteArray& payload)
{
    if (payload.isEmpty())
        return MakeFrame(payload);
    const QByteArray packed = Deflate(payload);
    if (packed.isEmpty() || packed.size() >= payload.size())
        return MakeFrame(payload);
    return MakeFrame(packed, uint32_t(payload.size()));
}

FrameReader::Status FrameReader::Feed(const char* data, std::size_t size, std::vector<Frame>& out)
{
    if (m_failed)
        return Status::BadLength;
    if (data && size)
        m_buffer.insert(m_buffer.end(), data, data + size);
    std::size_t used = 0;
    while (true)
    {
        WireReader reader(m_buffer.data() + used, m_buffer.size() - used);
        if (reader.remaining() < kFrameHeadSize)
            break;
        const uint32_t length = reader.u32();
        const uint32_t rawLength = reader.u32();
        if (length > kMaxFrameLength || rawLength > kMaxFrameLength || (rawLength != 0 && length == 0))
        {
            m_failed = true;
            Drop(m_buffer.size());
            return Status::BadLength;
        }
        if (reader.remaining() < length)
            break;
        const auto body = reader.bytes(length);
        out.push_back(Frame{QByteArray(body.data(), qsizetype(body.size())), rawLength});
        used += kFrameHeadSize + length;
    }
    Drop(used);
    return Status::Ok;
}

void FrameReader::Drop(std::size_t n)
{
    EraseFront(m_buffer, n);
}

} // namespace qmv
