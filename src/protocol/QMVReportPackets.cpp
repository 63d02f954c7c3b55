/*
 * Builds and reads the ranking packets: sort requests, their full-row or short-row replies, and
 * the general ranking with several categories in one reply. Full rows are handed to the real-time
 * reader and writer, since both replies share the layout after the head. Two further functions
 * convert between a full real-time block and the compact figures of a short row, choosing fields
 * by market family. The readers check a count against the bytes left before reserving memory, and
 * return nothing when it does not fit.
 */
#include "protocol/QMVReportPackets.h"

#include "foundation/QMVMarketType.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"

#include <algorithm>

namespace qmv
{
namespace
{

// The groups that share one block layout. Futures and overseas are one family here, so code that
// must tell them apart asks MakeMarket again.
enum class Family
{
    Stock,
    Index,
    HongKong,
    Contract, // futures and overseas
    Forex,
    None,
};

Family FamilyOf(uint16_t type)
{
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
        return MakeIndexMarket(type) ? Family::Index : Family::Stock;
    case QMVMarket::HongKong:
        return Family::HongKong;
    case QMVMarket::Futures:
    case QMVMarket::Overseas:
        return Family::Contract;
    case QMVMarket::Forex:
        return Family::Forex;
    default:
        return Family::None;
    }
}

DataHead ReplyHead(uint16_t type, int8_t index, uint32_t key)
{
    DataHead head{};
    head.m_nType = type;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    return head;
}

} // namespace

QByteArray MakeSortRequest(const SortRequest& request)
{
    AskData head{};
    head.m_nType = request.type;
    head.m_nIndex = uint8_t(request.index);
    head.m_lKey = request.key;
    // The unit count depends on the kind of request, because only a block request carries the name
    // after the body.
    head.m_nSize = request.block ? kBlockUnits : kRankingUnits;
    ReqReportSort body{};
    body.m_cCodeType = request.market;
    body.m_nBegin = request.first;
    body.m_nCount = request.count;
    body.m_bDescending = request.descending ? 1 : 0;
    body.m_nColID = request.column;
    body.m_nOption = request.block ? kSortOptionBlock : 0;
    WireWriter w;
    w.put(head).put(body);
    const std::size_t size = sizeof(AskData) + std::size_t(head.m_nSize) * 8;
    if (request.block)
        w.text(std::string_view(request.blockName.constData(), std::size_t(request.blockName.size())), kBlockNameBytes);
    QByteArray packet = w.take();
    // Zero fill brings the packet to the length its head announces, 20 + m_nSize × 8 bytes,
    // whatever the body and name took up.
    packet.append(qsizetype(size) - packet.size(), '\0');
    return packet;
}

std::optional<SortRequest> ReadSortRequest(const QByteArray& packet)
{
    WireReader r(packet);
    const auto head = r.read<AskData>();
    const auto body = r.read<ReqReportSort>();
    if (!r.ok())
        return std::nullopt;
    SortRequest out;
    // The type is passed on as found, so one reader serves each request type that uses this body.
    out.type = head.m_nType;
    out.index = int8_t(head.m_nIndex);
    out.key = head.m_lKey;
    out.market = body.m_cCodeType;
    out.first = body.m_nBegin;
    out.count = body.m_nCount;
    out.descending = body.m_bDescending != 0;
    out.column = body.m_nColID;
    out.block = body.m_nOption == kSortOptionBlock;
    // The name is read only when the option marks a block request; it is then required, and a
    // packet too short for the full field is refused.
    if (out.block)
    {
        const auto name = r.bytes(kBlockNameBytes);
        if (!r.ok())
            return std::nullopt;
        out.blockName = QByteArray(FieldText(name.data(), name.size()).data(),
                                   qsizetype(FieldText(name.data(), name.size()).size()));
    }
    return out;
}

// The type in the head decides which list is filled: `simple` for RT_BLOCKSORT, `rows` for
// RT_REPORTSORT, and any other type gives nothing. `most` limits the rows returned but leaves
// `total` as the server sent it, so the two can differ.
std::optional<SortReply> ReadSortReply(const QByteArray& packet, std::size_t most)
{
    WireReader r(packet);
    SortReply out;
    const auto head = r.read<DataHead>();
    const int16_t count = r.i16();
    out.total = r.i16();
    out.type = head.m_nType;
    if (!r.ok() || count < 0 || out.total < 0)
        return std::nullopt;
    if (out.type == QMVQuoteType::RT_BLOCKSORT)
    {
        if (std::size_t(count) > r.remaining() / sizeof(BlockSortData))
            return std::nullopt;
        const std::size_t taken = std::min(std::size_t(count), most);
        out.simple.reserve(taken);
        for (std::size_t i = 0; i < taken; ++i)
            out.simple.push_back(r.read<BlockSortData>());
        return out;
    }
    if (out.type != QMVQuoteType::RT_REPORTSORT)
        return std::nullopt;
    // The 0x0201 reader walks the same rows after the same 20 bytes.
    QByteArray asRealTime = packet;
    const uint16_t realTime = QMVQuoteType::RT_REALTIME;
    // The non-const data() detaches the copy, so the caller's packet keeps its own type. The two
    // bytes exist because the head was read successfully above.
    std::memcpy(asRealTime.data(), &realTime, sizeof(realTime));
    auto rows = ReadRealTimeRows(asRealTime, most);
    if (!rows)
        return std::nullopt;
    out.rows = std::move(*rows);
    return out;
}

QByteArray MakeReportSortReply(int8_t index, uint32_t key, int16_t total, const std::vector<RealTimeRow>& rows)
{
    QByteArray packet = MakeRealTimeReply(QMVQuoteType::RT_REPORTSORT, index, key, rows);
    // MakeRealTimeReply leaves a zero i16 at +18, after the row count at +16; the total goes
    // there, where ReadSortReply looks for it.
    std::memcpy(packet.data() + sizeof(DataHead) + 2, &total, sizeof(total));
    return packet;
}

QByteArray MakeBlockSortReply(int8_t index, uint32_t key, int16_t total, const std::vector<BlockSortData>& rows)
{
    WireWriter w;
    w.put(ReplyHead(QMVQuoteType::RT_BLOCKSORT, index, key));
    // The count and the loop below stop at the same limit: 40000 rows are announced and written as
    // 32767.
    w.i16(int16_t(rows.size() > 0x7FFF ? 0x7FFF : rows.size())).i16(total);
    for (std::size_t i = 0; i < rows.size() && i < 0x7FFF; ++i)
        w.put(rows[i]);
    return w.take();
}

// Condenses a block into the short row's figures. The meaning of m_lField changes with the family,
// so a reader needs the same market type to interpret it. m_l5DayVol has no source in a real-time
// block and stays 0.
HSRealTimeSimple MakeRealTimeSimple(uint16_t type, const ShareRealTimeData& block, uint32_t current)
{
    HSRealTimeSimple s{};
    // The first six fields lie alike in every block but the foreign-exchange one.
    const HSStockRealTime& d = block.m_nowData;
    // These four prices sit at +0 to +12 in all five block layouts, so they can be copied through
    // the stock view before the family is known.
    s.m_lOpen = d.m_lOpen;
    s.m_lMaxPrice = d.m_lMaxPrice;
    s.m_lMinPrice = d.m_lMinPrice;
    s.m_lNewPrice = d.m_lNewPrice;
    switch (FamilyOf(type))
    {
    case Family::Stock:
        s.m_lTotal = d.m_lTotal;
        s.m_fAvgPrice = d.m_fAvgPrice;
        s.m_lField[0] = d.m_lBuyPrice1;
        s.m_lField[1] = d.m_lSellPrice1;
        s.m_lField[2] = d.m_nHand;
        s.m_lField[3] = int32_t(current);
        break;
    case Family::Index:
        s.m_lTotal = block.m_indData.m_lTotal;
        s.m_fAvgPrice = block.m_indData.m_fAvgPrice;
        // The unsigned volume keeps its bits in the signed field: 3000000000 is stored as
        // -1294967296, and the cast in RealTimeOfSimple restores it.
        s.m_lField[0] = int32_t(block.m_indData.m_lBuyCount);
        s.m_lField[1] = int32_t(block.m_indData.m_lSellCount);
        s.m_lField[2] = block.m_indData.m_nHand;
        s.m_lField[3] = int32_t(current);
        break;
    case Family::HongKong:
        s.m_lTotal = block.m_hkData.m_lTotal;
        s.m_fAvgPrice = block.m_hkData.m_fAvgPrice;
        s.m_lField[0] = block.m_hkData.m_lBuyPrice;
        s.m_lField[1] = block.m_hkData.m_lSellPrice;
        s.m_lField[2] = block.m_hkData.m_lMatchType;
        s.m_lField[3] = int32_t(current);
        break;
    case Family::Contract:
        // m_fAvgPrice stays 0 for contracts, because their block holds the integer open interest
        // at that offset.
        s.m_lTotal = block.m_qhData.m_lTotal;
        s.m_lField[0] = block.m_qhData.m_lBuyPrice1;
        s.m_lField[1] = block.m_qhData.m_lSellPrice1;
        s.m_lField[2] = block.m_qhData.m_lChiCangLiang;
        // Futures use the last field for the previous settlement price, overseas contracts for the
        // latest trade volume.
        s.m_lField[3] = MakeMarket(type) == QMVMarket::Futures ? block.m_qhData.m_lPreJieSuanPrice : int32_t(current);
        break;
    case Family::Forex:
        // This block has no volume or amount; its bid and ask lie at +16 and +20, where other
        // layouts keep other figures, so m_lTotal and m_fAvgPrice stay 0.
        s.m_lField[0] = block.m_whData.m_lBuyPrice;
        s.m_lField[1] = block.m_whData.m_lSellPrice;
        break;
    case Family::None:
        // A fresh value drops the four prices already copied, as their layout is unknown.
        return HSRealTimeSimple{};
    }
    return s;
}

// The reverse of MakeRealTimeSimple, but not a complete one: whatever the short row lacks, such as
// the deeper book levels, comes back as 0. The latest trade volume is dropped, since it belongs to
// StockOtherData and not to the block.
ShareRealTimeData RealTimeOfSimple(uint16_t type, const HSRealTimeSimple& s)
{
    ShareRealTimeData block{};
    HSStockRealTime& d = block.m_nowData;
    const Family family = FamilyOf(type);
    if (family == Family::None)
        return block;
    d.m_lOpen = s.m_lOpen;
    d.m_lMaxPrice = s.m_lMaxPrice;
    d.m_lMinPrice = s.m_lMinPrice;
    d.m_lNewPrice = s.m_lNewPrice;
    switch (family)
    {
    case Family::Stock:
        d.m_lTotal = s.m_lTotal;
        d.m_fAvgPrice = s.m_fAvgPrice;
        d.m_lBuyPrice1 = s.m_lField[0];
        d.m_lSellPrice1 = s.m_lField[1];
        d.m_nHand = s.m_lField[2];
        break;
    case Family::Index:
        block.m_indData.m_lTotal = s.m_lTotal;
        block.m_indData.m_fAvgPrice = s.m_fAvgPrice;
        block.m_indData.m_lBuyCount = uint32_t(s.m_lField[0]);
        block.m_indData.m_lSellCount = uint32_t(s.m_lField[1]);
        block.m_indData.m_nHand = s.m_lField[2];
        break;
    case Family::HongKong:
        block.m_hkData.m_lTotal = s.m_lTotal;
        block.m_hkData.m_fAvgPrice = s.m_fAvgPrice;
        block.m_hkData.m_lBuyPrice = s.m_lField[0];
        block.m_hkData.m_lSellPrice = s.m_lField[1];
        block.m_hkData.m_lMatchType = s.m_lField[2];
        break;
    case Family::Contract:
        block.m_qhData.m_lTotal = s.m_lTotal;
        block.m_qhData.m_lBuyPrice1 = s.m_lField[0];
        block.m_qhData.m_lSellPrice1 = s.m_lField[1];
        block.m_qhData.m_lChiCangLiang = s.m_lField[2];
        // Only for futures is this field a price; for overseas it holds a trade volume and must
        // not land in the settlement field.
        if (MakeMarket(type) == QMVMarket::Futures)
            block.m_qhData.m_lPreJieSuanPrice = s.m_lField[3];
        break;
    case Family::Forex:
        block.m_whData.m_lBuyPrice = s.m_lField[0];
        block.m_whData.m_lSellPrice = s.m_lField[1];
        break;
    case Family::None:
        break;
    }
    return block;
}

QByteArray MakeGeneralSortRequest(const GeneralSortRequest& request)
{
    AskData head{};
    head.m_nType = QMVQuoteType::RT_GENERALSORT_EX;
    head.m_nIndex = uint8_t(request.index);
    head.m_lKey = request.key;
    // The market is sent twice, in the head's key and in the body; ReadGeneralSortRequest takes
    // the one in the body.
    head.m_nPrivateKey.m_pCode.m_cCodeType = request.market;
    head.m_nSize = int16_t(sizeof(ReqGeneralSortEx) / 8);
    ReqGeneralSortEx body{};
    body.m_cCodeType = request.market;
    body.m_nRetCount = request.count;
    body.m_nSortType = request.categories;
    body.m_nKind = request.kind;
    WireWriter w;
    w.put(head).put(body);
    return w.take();
}

std::optional<GeneralSortRequest> ReadGeneralSortRequest(const QByteArray& packet)
{
    WireReader r(packet);
    const auto head = r.read<AskData>();
    const auto body = r.read<ReqGeneralSortEx>();
    if (!r.ok() || head.m_nType != QMVQuoteType::RT_GENERALSORT_EX)
        return std::nullopt;
    // The values are matched by position, so their order must follow the declaration of
    // GeneralSortRequest; kind comes before categories.
    return GeneralSortRequest{int8_t(head.m_nIndex), head.m_lKey,  body.m_cCodeType,
                              body.m_nRetCount,      body.m_nKind, body.m_nSortType};
}

// Counts only bits listed in kGeneralSortTypes. Other bits add nothing, so they do not change the
// number of rows a reply is expected to hold.
int GeneralSortCategories(uint16_t categories)
{
    int n = 0;
    for (const uint32_t bit : kGeneralSortTypes)
        if (categories & bit)
            ++n;
    return n;
}

std::optional<GeneralSortReply> ReadGeneralSortReply(const QByteArray& packet)
{
    WireReader r(packet);
    GeneralSortReply out;
    r.read<DataHead>();
    // The cast recovers a mask with its top bit set: 0x8000 reads as -32768 and becomes 0x8000
    // again.
    out.categories = uint16_t(r.i16());
    out.perCategory = r.i16();
    r.skip(4);
    if (!r.ok() || out.perCategory < 0)
        return std::nullopt;
    // Keeps the raw first 24 bytes: the 16-byte head, the mask, the count per category and the
    // four skipped bytes.
    out.head = packet.left(qsizetype(r.pos()));
    // The reply has no overall row count, so it is derived: three listed categories with 6 rows
    // each make 18. Bytes beyond those rows are ignored.
    const std::size_t n = std::size_t(GeneralSortCategories(out.categories)) * std::size_t(out.perCategory);
    if (n > r.remaining() / sizeof(GeneralSortData))
        return std::nullopt;
    out.rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.rows.push_back(r.read<GeneralSortData>());
    return out;
}

// Rows are written in the order given, without a count of their own. For ReadGeneralSortReply to
// accept the packet, there must be at least perCategory rows for each listed category in the mask.
QByteArray MakeGeneralSortReply(int8_t index, uint32_t key, uint16_t categories, int16_t perCategory,
                                const std::vector<GeneralSortData>& rows)
{
    WireWriter w;
    w.put(ReplyHead(QMVQuoteType::RT_GENERALSORT_EX, index, key));
    w.u16(categories).i16(perCategory).i16(0).i16(0);
    for (const auto& row : rows)
        w.put(row);
    return w.take();
}

} // namespace qmv
