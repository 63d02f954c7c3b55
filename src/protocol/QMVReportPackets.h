#pragma once

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteRecords.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// The quote server's list requests and replies: sorted pages of a ranking
// or server block (0x0D05 with short rows, 0x0203 with full real-time rows)
// and the general ranking (0x0205). docs/protocol.md gives the layouts.
namespace qmv
{

#pragma pack(push, 1)
// The body of a ranking or server-block request after its AskData.
struct ReqReportSort
{
    uint16_t m_cCodeType;  // +20 market type
    int16_t m_nBegin;      // +22 first row of the page
    int16_t m_nCount;      // +24 rows of the page
    uint8_t m_bDescending; // +26
    uint8_t m_cReserved;
    int32_t m_nColID;   // +28 column sorted by
    uint16_t m_nOption; // +32 kSortOptionBlock for a server block
    uint8_t m_cReserved2[6];
};
// One row of a 0x0D05 reply.
struct BlockSortData
{
    CodeInfo m_ciStockCode{};
    char m_cStockName[16]{}; // GBK
    int32_t m_lPrevClose = 0;
    uint32_t m_lSortValue = 0; // the last field of StockOtherData
    HSRealTimeSimple m_simple{};
};
// The body of a general ranking request after its AskData.
struct ReqGeneralSortEx
{
    uint16_t m_cCodeType; // +20
    uint16_t m_nRetCount; // +22 rows per category
    uint16_t m_nSortType; // +24 the categories asked for (bits of kGeneralSortTypes)
    uint16_t m_nKind;     // +26 list kind
    uint8_t m_cReserved[8];
};
// One row of a general ranking reply.
struct GeneralSortData
{
    CodeInfo m_ciStockCode{};
    int32_t m_lNewPrice = 0;
    int32_t m_lValue = 0; // the figure the category ranks by
};
#pragma pack(pop)
static_assert(sizeof(ReqReportSort) == 20 && offsetof(ReqReportSort, m_nColID) == 8);
static_assert(sizeof(BlockSortData) == 76 && offsetof(BlockSortData, m_simple) == 32);
static_assert(sizeof(ReqGeneralSortEx) == 16);
static_assert(sizeof(GeneralSortData) == 16 && offsetof(GeneralSortData, m_lValue) == 12);

inline constexpr uint16_t kSortOptionBlock = 5;
// A ranking asks in 3 units of 8 bytes after the head, a server block in 68.
inline constexpr int16_t kRankingUnits = 3;
inline constexpr int16_t kBlockUnits = 68;
// The block name field (+40): GBK name with ".blk", cut to 32 bytes.
inline constexpr std::size_t kBlockNameBytes = 32;
inline constexpr std::size_t kBlockNameOffset = 40;
// Categories of a general ranking, in the order their rows follow in a reply.
inline constexpr std::array<uint32_t, 9> kGeneralSortTypes = {0x1, 0x4, 0x10, 0x2, 0x8, 0x20, 0x40, 0x80, 0x100};

// A ranking or server-block request as sent.
struct SortRequest
{
    uint16_t type = 0; // 0x0D05 or 0x0203
    int8_t index = 0;
    uint32_t key = 0;
    uint16_t market = 0;
    int16_t first = 0;
    int16_t count = 0;
    bool descending = false;
    int32_t column = 0;
    bool block = false;
    QByteArray blockName; // GBK, with ".blk"
};
QByteArray MakeSortRequest(const SortRequest& request);
// Nothing when the packet is shorter than its kind's body.
std::optional<SortRequest> ReadSortRequest(const QByteArray& packet);

// A sorted page: the rows it holds and the rows of the whole list. A
// 0x0203 reply carries full real-time rows, a 0x0D05 reply short ones.
struct SortReply
{
    uint16_t type = 0;
    int16_t total = 0;
    std::vector<RealTimeRow> rows;
    std::vector<BlockSortData> simple;
};
// Nothing when the count is negative or the rows do not fit the packet. Only
// the first `most` rows (the page asked for) are read.
std::optional<SortReply> ReadSortReply(const QByteArray& packet,
                                       std::size_t most = std::numeric_limits<std::size_t>::max());
QByteArray MakeReportSortReply(int8_t index, uint32_t key, int16_t total, const std::vector<RealTimeRow>& rows);
QByteArray MakeBlockSortReply(int8_t index, uint32_t key, int16_t total, const std::vector<BlockSortData>& rows);

// The four market-dependent fields of a short row (m_lField of
// HSRealTimeSimple), by family:
//   securities and indices: best bid, best ask, shares per hand, latest volume
//     (indices: summed bid volume, summed ask volume, shares per hand, latest volume)
//   Hong Kong: best bid, best ask, board lot, latest volume
//   futures: bid 1, ask 1, open interest, previous settlement
//   overseas: bid 1, ask 1, open interest, latest volume
//   foreign exchange: bid, ask, 0, 0
HSRealTimeSimple MakeRealTimeSimple(uint16_t type, const ShareRealTimeData& block, uint32_t current);
// The real-time block a short row stands for; what it does not carry is 0.
ShareRealTimeData RealTimeOfSimple(uint16_t type, const HSRealTimeSimple& simple);

// A general ranking request: the market, rows per category, list kind and
// the categories asked for.
struct GeneralSortRequest
{
    int8_t index = 0;
    uint32_t key = 0;
    uint16_t market = 0;
    uint16_t count = 10;
    uint16_t kind = 6;
    uint16_t categories = 1;
};
QByteArray MakeGeneralSortRequest(const GeneralSortRequest& request);
std::optional<GeneralSortRequest> ReadGeneralSortRequest(const QByteArray& packet);

// A general ranking reply: the categories present (bits of
// kGeneralSortTypes), the rows of each, and the bytes of its 24-byte head.
struct GeneralSortReply
{
    uint16_t categories = 0;
    int16_t perCategory = 0;
    std::vector<GeneralSortData> rows; // perCategory rows for each category, in table order
    QByteArray head;
};
// Nothing when the counts are negative or the rows do not fit the packet.
std::optional<GeneralSortReply> ReadGeneralSortReply(const QByteArray& packet);
QByteArray MakeGeneralSortReply(int8_t index, uint32_t key, uint16_t categories, int16_t perCategory,
                                const std::vector<GeneralSortData>& rows);
// The number of categories a category set holds.
int GeneralSortCategories(uint16_t categories);

} // namespace qmv
