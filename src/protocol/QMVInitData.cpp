#include "protocol/QMVInitData.h"

#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"

#include <zlib.h>

#include <algorithm>

namespace qmv
{

std::optional<InitInfo> ReadInitInfo(const QByteArray& packet)
{
    WireReader r(packet);
    r.read<DataHead>();
    const int16_t markets = r.i16();
    r.skip(2);
    InitInfo info;
    info.date = r.i32();
    if (!r.ok() || markets < 0)
        return std::nullopt;
    for (int m = 0; m < markets; ++m)
    {
        const auto head = r.read<HSMarketCodes>();
        if (!r.ok() || head.m_nCount < 0 || std::size_t(head.m_nCount) > r.remaining() / sizeof(StockInitInfo))
            return std::nullopt;
        MarketCodes market;
        market.marketType = head.m_nMarketType;
        market.codes.reserve(std::size_t(head.m_nCount));
        for (int i = 0; i < head.m_nCount; ++i)
            market.codes.push_back(r.read<StockInitInfo>());
        info.markets.push_back(std::move(market));
    }
    if (!r.ok())
        return std::nullopt;
    return info;
}

std::optional<std::vector<StockInitInfo>> ReadSearchReply(const QByteArray& packet, std::size_t most)
{
    WireReader r(packet);
    r.read<DataHead>();
    const int16_t count = r.i16();
    r.skip(2);
    if (!r.ok() || count < 0 || std::size_t(count) > r.remaining() / sizeof(StockInitInfo))
        return std::nullopt;
    const std::size_t taken = std::min(std::size_t(count), most);
    std::vector<StockInitInfo> records;
    records.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i)
        records.push_back(r.read<StockInitInfo>());
    return records;
}

QByteArray MakeInitInfoReply(uint32_t key, int8_t index, const InitInfo& info)
{
    DataHead head{};
    head.m_nType = QMVQuoteType::RT_INITIALINFO;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    WireWriter w;
    w.put(head).i16(int16_t(info.markets.size())).i16(0).i32(info.date);
    for (const MarketCodes& market : info.markets)
    {
        w.put(HSMarketCodes{market.marketType, 0, int32_t(market.codes.size())});
        for (const StockInitInfo& code : market.codes)
            w.put(code);
    }
    return w.take();
}

std::optional<std::vector<StockType>> ReadMarketInfo(const QByteArray& packet)
{
    WireReader r(packet);
    r.read<DataHead>();
    const int16_t count = r.i16();
    r.skip(2);
    if (!r.ok() || count < 0 || std::size_t(count) > r.remaining() / sizeof(StockType))
        return std::nullopt;
    std::vector<StockType> types;
    types.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        types.push_back(r.read<StockType>());
    return types;
}

QByteArray MakeMarketInfoReply(uint32_t key, int8_t index, const std::vector<StockType>& types)
{
    DataHead head{};
    head.m_nType = QMVQuoteType::RT_MARKETINFO;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    WireWriter w;
    w.put(head).i16(int16_t(types.size())).i16(0);
    for (const StockType& type : types)
        w.put(type);
    return w.take();
}

QByteArray MakeServerFileRequest(uint16_t type, int8_t index, uint32_t key, std::string_view name, uint32_t crc)
{
    AskData head{};
    head.m_nType = type;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    head.m_nSize = int16_t(sizeof(ReqServerFile) / 8);
    ReqServerFile body{};
    SetFieldText(body.m_szFileName, name);
    body.m_lCRC = crc;
    WireWriter w;
    w.put(head).put(body);
    return w.take();
}

std::optional<ServerFile> ReadServerFileRequest(const QByteArray& packet)
{
    WireReader r(packet);
    r.read<AskData>();
    const auto body = r.read<ReqServerFile>();
    if (!r.ok())
        return std::nullopt;
    return ServerFile{std::string(FieldText(body.m_szFileName)), body.m_lCRC, {}};
}

std::optional<ServerFile> ReadServerFile(const QByteArray& packet)
{
    WireReader r(packet);
    r.read<DataHead>();
    const auto head = r.read<AnsServerFile>();
    if (!r.ok() || head.m_lLength < 0)
        return std::nullopt;
    const auto bytes = r.bytes(std::size_t(head.m_lLength));
    if (!r.ok())
        return std::nullopt;
    return ServerFile{std::string(FieldText(head.m_szFileName)), head.m_lCRC,
                      QByteArray(bytes.data(), qsizetype(bytes.size()))};
}

QByteArray MakeServerFileReply(uint16_t type, int8_t index, uint32_t key, std::string_view name,
                               const QByteArray& bytes, bool unchanged)
{
    DataHead head{};
    head.m_nType = type;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    AnsServerFile answer{};
    SetFieldText(answer.m_szFileName, name);
    answer.m_lCRC = Crc32(bytes);
    answer.m_lLength = unchanged ? 0 : int32_t(bytes.size());
    WireWriter w;
    w.put(head).put(answer);
    if (!unchanged)
        w.bytes(bytes);
    return w.take();
}

uint32_t Crc32(const QByteArray& bytes)
{
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

} // namespace qmv
