/*
 * Turns quote-server requests and replies into packed bytes and back. The builders fill a zeroed
 * head, put it through a WireWriter and append the body; the readers run a WireReader over the
 * packet and return nothing when a read fails. Counts taken from a packet are tested for sign
 * before they size a container. Real-time rows have no length of their own, so both directions get
 * it from QMVRealTimeBlockSize.
 */
#include "protocol/QMVQuotePackets.h"

#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"

#include <algorithm>

namespace qmv
{

QByteArray MakeAskData(uint16_t type, int8_t index, uint32_t key, std::span<const CodeInfo> codes, uint16_t option,
                       const CodeInfo* privateKey)
{
    AskData head{};
    head.m_nType = type;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    if (privateKey)
        head.m_nPrivateKey.m_pCode = *privateKey;
    // m_nSize is a signed 16-bit count, so 40000 codes are cut to 32767; the loop below runs on
    // the stored count, which keeps head and units in agreement.
    head.m_nSize = int16_t(codes.size() > 0x7FFF ? 0x7FFF : codes.size());
    head.m_nOption = option;
    WireWriter w;
    w.put(head);
    for (std::size_t i = 0; i < std::size_t(head.m_nSize); ++i)
        w.put(codes[i]);
    return w.take();
}

QByteArray MakeHeartbeat()
{
    WireWriter w;
    w.u16(QMVQuoteType::RT_KEEPACTIVE).u8(0).u8(0);
    return w.take();
}

QByteArray MakeQuoteLogin(std::string_view from, std::string_view version, std::string_view device)
{
    QMVQuoteLoginBody body{};
    SetFieldText(body.m_szFrom, from);
    SetFieldText(body.m_szVersion, version);
    SetFieldText(body.m_szDevice, device);
    AskData head{};
    head.m_nType = QMVQuoteType::RT_LOGIN;
    // The login body is counted in 8-byte units like codes: 128 / 8 = 16.
    head.m_nSize = int16_t(sizeof(body) / 8);
    WireWriter w;
    w.put(head).put(body);
    return w.take();
}

QByteArray MakeQuoteLoginAnswer(int32_t result, int32_t date, int32_t time)
{
    DataHead head{};
    head.m_nType = QMVQuoteType::RT_LOGIN;
    QMVQuoteLoginAnswer answer{result, date, time, 0};
    WireWriter w;
    w.put(head).put(answer);
    return w.take();
}

std::optional<DataHead> ReadDataHead(const QByteArray& packet)
{
    WireReader r(packet);
    const auto head = r.read<DataHead>();
    if (!r.ok())
        return std::nullopt;
    return head;
}

std::optional<AskPacket> ReadAskData(const QByteArray& packet)
{
    WireReader r(packet);
    AskPacket out;
    out.head = r.read<AskData>();
    if (!r.ok() || out.head.m_nSize < 0)
        return std::nullopt;
    out.codes.reserve(std::size_t(out.head.m_nSize));
    for (int i = 0; i < out.head.m_nSize; ++i)
        out.codes.push_back(r.read<CodeInfo>());
    // One test after the loop covers all the codes, so a packet that ends inside the announced
    // units yields nothing rather than a partial list.
    if (!r.ok())
        return std::nullopt;
    const auto tail = r.rest();
    out.tail = QByteArray(tail.data(), qsizetype(tail.size()));
    return out;
}

std::optional<std::vector<RealTimeRow>> ReadRealTimeRows(const QByteArray& packet, std::size_t most)
{
    WireReader r(packet);
    const auto head = r.read<DataHead>();
    int64_t count = 0;
    if (head.m_nType == QMVQuoteType::RT_AUTOPUSH)
        count = r.i32();
    else
    {
        count = r.i16();
        r.skip(2);
    }
    if (!r.ok() || count < 0)
        return std::nullopt;
    // Each row is at least 32 + 24 bytes: a count beyond that is a lie.
    if (uint64_t(count) > r.remaining() / (sizeof(CommRealTimeData) + sizeof(HSWHRealTime)))
        return std::nullopt;
    // The limit is applied only after the full count has passed the size test, so a small `most`
    // does not make an impossible count acceptable.
    count = std::min(count, int64_t(std::min<std::size_t>(most, INT32_MAX)));
    std::vector<RealTimeRow> rows;
    rows.reserve(std::size_t(count));
    for (int64_t i = 0; i < count; ++i)
    {
        RealTimeRow row;
        row.head = r.read<CommRealTimeData>();
        // The code type in the row's head decides where the next row starts; with an unknown type
        // the rest cannot be located, so the whole reply is refused.
        row.blockSize = QMVRealTimeBlockSize(row.head.m_ciStockCode.m_cCodeType);
        if (!r.ok() || row.blockSize == 0)
            return std::nullopt;
        const auto block = r.bytes(std::size_t(row.blockSize));
        if (!r.ok())
            return std::nullopt;
        // Block sizes run from 24 to 112 bytes, so the copy fits the union, and bytes past a
        // shorter block stay zero.
        std::memcpy(&row.block, block.data(), block.size());
        rows.push_back(row);
    }
    return rows;
}

QByteArray MakeRealTimeReply(uint16_t type, int8_t index, uint32_t key, const std::vector<RealTimeRow>& rows)
{
    DataHead head{};
    head.m_nType = type;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    WireWriter w;
    w.put(head);
    if (type == QMVQuoteType::RT_AUTOPUSH)
        w.i32(int32_t(rows.size()));
    else
        w.i16(int16_t(rows.size())).i16(0);
    for (const RealTimeRow& row : rows)
    {
        // The length comes from the code type, not from row.blockSize, so a caller may leave that
        // field unset.
        const int size = QMVRealTimeBlockSize(row.head.m_ciStockCode.m_cCodeType);
        w.put(row.head).bytes(std::span<const char>(row.block.m_cBytes, std::size_t(size)));
    }
    return w.take();
}

} // namespace qmv
