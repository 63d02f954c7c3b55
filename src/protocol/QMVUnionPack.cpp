/*
 * Joins several quote packets into one union packet and splits it again, and keeps the running
 * packet index. Both directions check every length, so a caller gets a whole result or none.
 */
#include "protocol/QMVUnionPack.h"

#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"

int GetUnionPack(const std::vector<QByteArray>& requests, const std::vector<uint16_t>& lengths, QByteArray& out)
{
    if (requests.empty() || requests.size() != lengths.size() || requests.size() > 0xFFFF)
        return 0;
    // All lengths are checked before anything is written, which keeps out unchanged on failure. A
    // length may be below its packet's size; only that many bytes are then sent.
    for (std::size_t i = 0; i < requests.size(); ++i)
        if (lengths[i] == 0 || lengths[i] > requests[i].size())
            return 0;
    qmv::WireWriter w;
    // Lengths 20 and 30 give 16 + 2 + 4 + 50 = 72 bytes.
    w.u16(QMVQuoteType::RT_UNION).zeros(14).u16(uint16_t(requests.size()));
    for (const uint16_t length : lengths)
        w.u16(length);
    for (std::size_t i = 0; i < requests.size(); ++i)
        w.bytes(std::span<const char>(requests[i].constData(), lengths[i]));
    out.append(w.data());
    return 1;
}

namespace qmv
{

bool IsUnionPack(const QByteArray& packet)
{
    WireReader r(packet);
    return r.u16() == QMVQuoteType::RT_UNION && r.ok();
}

std::optional<std::vector<QByteArray>> SplitUnionPack(const QByteArray& packet)
{
    WireReader r(packet);
    if (r.u16() != QMVQuoteType::RT_UNION || !r.seek(16))
        return std::nullopt;
    const uint16_t count = r.u16();
    std::vector<uint16_t> lengths;
    lengths.reserve(count);
    for (uint16_t i = 0; i < count; ++i)
        lengths.push_back(r.u16());
    // Reads past the end give zeros, so one test after the loop covers the count and all lengths.
    if (!r.ok())
        return std::nullopt;
    std::vector<QByteArray> parts;
    parts.reserve(count);
    for (const uint16_t length : lengths)
    {
        const auto bytes = r.bytes(length);
        if (!r.ok())
            return std::nullopt;
        parts.emplace_back(bytes.data(), qsizetype(bytes.size()));
    }
    // Bytes left over after the last packet also make the union invalid.
    if (!r.atEnd())
        return std::nullopt;
    return parts;
}

} // namespace qmv

int8_t QMVPacketIndex(int advance)
{
    static int8_t s_index = 0;
    // Counting in uint8_t makes 127 advance to -128 without signed overflow.
    if (advance == 1)
        s_index = int8_t(uint8_t(s_index) + 1);
    return s_index;
}
