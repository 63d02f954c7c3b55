/*
 * Answers sort and ranking requests over the securities of a market or block. A column id is
 * turned into a figure, the members are gathered, each one's figure is read or worked out from its
 * real-time row, and the whole list is sorted before a page or a top group is cut from it. The
 * list reply and the multi-category ranking share that path and differ only in how they cut and
 * pack the rows. Nothing is kept between requests, so every page is sorted afresh from the
 * market's present figures.
 */
#include "sim/Lists.h"

#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "sim/StartupData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace sim
{
namespace
{

// Column groups: the list layouts number one figure by several codes.
enum class Figure
{
    Name,
    Code,
    Open,
    Price,
    Change,
    Volume,
    Current,
    High,
    Low,
    Bid,
    Ask,
    Rise,
    PrevClose,
    VolumeRatio,
    BidVolume,
    AskVolume,
    Inside,
    Outside,
    Amount,
    Average,
    Amplitude,
    OrderRatio,
    OrderDifference,
    Turnover,
    Earnings,
    OpenInterest,
    Settlement,
    // Stands for a column id missing from the table below. Its value is 0 for every row, so such a
    // request comes back with the traded rows first and then in code order.
    None,
};

// The figure each column id of a sort request names.
constexpr std::pair<int, Figure> kFigures[] = {
    {10047, Figure::Name},
    {10048, Figure::Open},
    {10049, Figure::Price},
    {10050, Figure::Change},
    {10051, Figure::Volume},
    {10052, Figure::Current},
    {10053, Figure::High},
    {10054, Figure::Low},
    {10055, Figure::Bid},
    {10056, Figure::Ask},
    {10057, Figure::Rise},
    {10058, Figure::Code},
    {10059, Figure::PrevClose},
    {10060, Figure::VolumeRatio},
    {10061, Figure::Bid},
    {10062, Figure::BidVolume},
    {10063, Figure::Ask},
    {10064, Figure::AskVolume},
    {10065, Figure::Inside},
    {10066, Figure::Outside},
    {10067, Figure::Amount},
    {10069, Figure::Average},
    {10070, Figure::Amplitude},
    {10071, Figure::OrderRatio},
    {10072, Figure::OrderDifference},
    {10102, Figure::Bid},
    {10112, Figure::Ask},
    {10122, Figure::Turnover},
    {10124, Figure::Earnings},
    {10152, Figure::Code},
    {10153, Figure::Name},
    {10154, Figure::Open},
    {10155, Figure::PrevClose},
    {10156, Figure::High},
    {10157, Figure::Low},
    {10158, Figure::Bid},
    {10159, Figure::Ask},
    {10170, Figure::Price},
    {10171, Figure::Volume},
    {10172, Figure::OpenInterest},
    {10173, Figure::Settlement},
    {10175, Figure::Current},
    {10177, Figure::Change},
    {10178, Figure::Rise},
    {10179, Figure::PrevClose},
    {10180, Figure::Settlement},
};

// Several ids may lead to one figure: 10061, 10102 and 10158 all give Bid.
Figure FigureOf(int column)
{
    for (const auto& [id, figure] : kFigures)
        if (id == column)
            return figure;
    return Figure::None;
}

// The figures of a row that every family's block has in its own place.
struct RowFigures
{
    // Figures keep the raw units of the block, unscaled, and those a board does not supply stay 0.
    double open = 0, high = 0, low = 0, price = 0, volume = 0, amount = 0;
    double bid = 0, ask = 0, bids = 0, asks = 0, openInterest = 0, settlement = 0;
};

RowFigures FiguresOf(const Board board, const ShareRealTimeData& b)
{
    RowFigures f;
    const HSStockRealTime& s = b.m_nowData;
    // Every board takes these four from m_nowData, so a row's block must have them filled there
    // whatever its family. Only the other figures depend on the board.
    f.open = s.m_lOpen;
    f.high = s.m_lMaxPrice;
    f.low = s.m_lMinPrice;
    f.price = s.m_lNewPrice;
    switch (board)
    {
    case Board::Stock:
        f.volume = s.m_lTotal;
        // Despite its name the field is read as the amount; the average price is worked out later
        // as amount over volume.
        f.amount = s.m_fAvgPrice;
        f.bid = s.m_lBuyPrice1;
        f.ask = s.m_lSellPrice1;
        // The cast on the first term makes the whole sum run in double, so five large counts
        // cannot overflow an integer.
        f.bids = double(s.m_lBuyCount1) + s.m_lBuyCount2 + s.m_lBuyCount3 + s.m_lBuyCount4 + s.m_lBuyCount5;
        f.asks = double(s.m_lSellCount1) + s.m_lSellCount2 + s.m_lSellCount3 + s.m_lSellCount4 + s.m_lSellCount5;
        break;
    // An index has no bid or ask price here, only the two counts.
    case Board::Index:
        f.volume = b.m_indData.m_lTotal;
        f.amount = b.m_indData.m_fAvgPrice;
        f.bids = b.m_indData.m_lBuyCount;
        f.asks = b.m_indData.m_lSellCount;
        break;
    case Board::HongKong:
    {
        const HSHKStockRealTime& h = b.m_hkData;
        f.volume = h.m_lTotal;
        f.amount = h.m_fAvgPrice;
        f.bid = h.m_lBuyPrice;
        f.ask = h.m_lSellPrice;
        f.bids = double(h.m_lBuyCount1) + h.m_lBuyCount2 + h.m_lBuyCount3 + h.m_lBuyCount4 + h.m_lBuyCount5;
        f.asks = double(h.m_lSellCount1) + h.m_lSellCount2 + h.m_lSellCount3 + h.m_lSellCount4 + h.m_lSellCount5;
        break;
    }
    // No amount is set for futures, so their Amount and Average both come out as 0. The counts
    // cover the first price level only.
    case Board::Futures:
    {
        const HSQHRealTime& q = b.m_qhData;
        f.volume = q.m_lTotal;
        f.bid = q.m_lBuyPrice1;
        f.ask = q.m_lSellPrice1;
        f.bids = q.m_lBuyCount1;
        f.asks = q.m_lSellCount1;
        f.openInterest = q.m_lChiCangLiang;
        f.settlement = q.m_lJieSuanPrice;
        break;
    }
    case Board::Forex:
        f.bid = b.m_whData.m_lBuyPrice;
        f.ask = b.m_whData.m_lSellPrice;
        break;
    }
    return f;
}

// A row without a last price counts as untraded, which SortedMembers uses to keep it behind the
// others.
bool Traded(const qmv::RealTimeRow& row)
{
    return row.block.m_nowData.m_lNewPrice > 0;
}

// Exactly the market of that type when there is one, else every market
// under the prefix.
bool InRanking(const Market& market, std::uint16_t type, std::uint16_t wanted)
{
    return market.FindMarket(wanted) ? type == wanted : market.MatchesFilter(type, wanted);
}

} // namespace

// The pointers refer to the market's own securities and are good only as long as that list stands.
// Block members are positions in the same list. A block name that matches nothing gives an empty
// list, not the whole market.
std::vector<const Security*> ListMembers(const Market& market, const qmv::SortRequest& request)
{
    std::vector<const Security*> members;
    if (request.block)
    {
        for (const Block& block : market.Blocks())
        {
            // The comparison is made on GBK bytes with the suffix added and the result cut to the
            // field's length, so a long block name matches only when the request carries it cut
            // the same way.
            const QByteArray name = (Gbk(block.name) + ".blk").left(qsizetype(qmv::kBlockNameBytes));
            if (name != request.blockName)
                continue;
            for (const int i : block.members)
                members.push_back(&market.Securities()[std::size_t(i)]);
            // If two blocks have the same name after the cut, the first one wins.
            break;
        }
        return members;
    }
    for (const Security& security : market.Securities())
        if (InRanking(market, security.type, request.market))
            members.push_back(&security);
    return members;
}

// The figures a row holds as they stand; none for a figure worked out from
// others.
std::optional<double> RowValue(Figure figure, const RowFigures& f, const StockOtherData& o)
{
    switch (figure)
    {
    case Figure::Open:
        return f.open;
    case Figure::Price:
        return f.price;
    case Figure::Volume:
        return f.volume;
    case Figure::Current:
        return o.m_lCurrent;
    case Figure::High:
        return f.high;
    case Figure::Low:
        return f.low;
    case Figure::Bid:
        return f.bid;
    case Figure::Ask:
        return f.ask;
    case Figure::PrevClose:
        return o.m_lPreClose;
    case Figure::BidVolume:
        return f.bids;
    case Figure::AskVolume:
        return f.asks;
    case Figure::Inside:
        return o.m_lInside;
    case Figure::Outside:
        return o.m_lOutside;
    case Figure::Amount:
        return f.amount;
    case Figure::OpenInterest:
        return f.openInterest;
    case Figure::Settlement:
        return f.settlement;
    // An empty result differs from a figure that is really 0: it sends ColumnValue on to its own
    // calculations.
    default:
        return std::nullopt;
    }
}

// Stored figures are returned first, and only the rest are calculated. Ratios are plain fractions,
// so five percent is 0.05. Where a row's divisor may be zero the result is 0, since a NaN would
// break the ordering std::sort relies on.
double ColumnValue(const Market& market, const Security& security, const qmv::RealTimeRow& row, int column)
{
    const MarketDef& def = market.MarketOf(security);
    const RowFigures f = FiguresOf(def.board, row.block);
    const StockOtherData& o = row.head.m_othData;
    const Figure figure = FigureOf(column);
    if (const auto value = RowValue(figure, f, o))
        return *value;
    const double prev = o.m_lPreClose;
    const double lot = std::max(1, def.lot);
    switch (figure)
    {
    case Figure::Change:
        // Without a last price the difference would read as a fall by the whole previous close.
        return f.price > 0 ? f.price - prev : 0;
    case Figure::Rise:
        return f.price > 0 && prev > 0 ? (f.price - prev) / prev : 0;
    case Figure::VolumeRatio:
    {
        // A day's volume over the last five, in hands, as the code tables carry it.
        const double fiveDay = double(market.FiveDayVolume(security)) / 5 / lot;
        const double minutes = double(o.m_nTime) + 1;
        return fiveDay > 0 ? f.volume * lot * 240.0 / (fiveDay * minutes) : 0;
    }
    case Figure::Average:
        return f.volume > 0 ? f.amount / f.volume : 0;
    case Figure::Amplitude:
        return f.high > 0 && prev > 0 ? (f.high - f.low) / prev : 0;
    case Figure::OrderRatio:
        // Runs from -1, all asks, to 1, all bids: 300 bid against 100 asked gives 200 / 400 = 0.5.
        return f.bids + f.asks > 0 ? (f.bids - f.asks) / (f.bids + f.asks) : 0;
    case Figure::OrderDifference:
        return f.bids - f.asks;
    case Figure::Turnover:
        // The float is multiplied by 10000 to match the volume: a floatShares of 500 stands for
        // 5,000,000, so a volume of 50,000 gives 0.01.
        return security.hasFinance && security.finance.floatShares > 0
                   ? f.volume / (security.finance.floatShares * 10000.0)
                   : 0;
    case Figure::Earnings:
        // The raw price is first brought to whole currency units: 12500 at a priceUnit of 1000 is
        // 12.5, and with earnings of 0.5 the ratio is 25. Negative earnings give a negative ratio.
        return security.hasFinance && security.finance.eps != 0 ? f.price / def.priceUnit / security.finance.eps : 0;
    default:
        return 0; // the name, the code, and no figure
    }
}

// Each member's row and value are worked out once, before the sort, so the comparisons only read
// stored entries. Names and codes are compared as text, since their column value is 0.
std::vector<const Security*> SortedMembers(const Market& market, const std::vector<const Security*>& members,
                                           int column, bool descending)
{
    const Figure figure = FigureOf(column);
    struct Entry
    {
        const Security* security;
        double value;
        bool traded;
    };
    std::vector<Entry> entries;
    entries.reserve(members.size());
    for (const Security* s : members)
    {
        const qmv::RealTimeRow row = RealTimeRowOf(market, *s);
        entries.push_back({s, ColumnValue(market, *s, row, column), Traded(row)});
    }
    // The tie-break for equal values. Type separates equal codes from different markets, which
    // keeps the order repeatable from one page request to the next even though std::sort is not
    // stable.
    const auto byCode = [](const Entry& a, const Entry& b)
    {
        if (a.security->code != b.security->code)
            return a.security->code < b.security->code;
        return a.security->type < b.security->type;
    };
    std::sort(entries.begin(), entries.end(),
              [&](const Entry& a, const Entry& b)
              {
                  if (figure == Figure::Name)
                  {
                      // Names are ordered by their pinyin; equal ones fall back to ascending code
                      // in both directions.
                      if (a.security->pinyin != b.security->pinyin)
                          return descending ? a.security->pinyin > b.security->pinyin
                                            : a.security->pinyin < b.security->pinyin;
                      return byCode(a, b);
                  }
                  if (figure == Figure::Code)
                      return descending ? byCode(b, a) : byCode(a, b);
                  // Tested before the direction, so untraded rows stay at the end even in
                  // ascending order, where their zeros would otherwise lead.
                  if (a.traded != b.traded)
                      return a.traded;
                  if (a.value != b.value)
                      return descending ? a.value > b.value : a.value < b.value;
                  return byCode(a, b);
              });
    std::vector<const Security*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& e : entries)
        sorted.push_back(e.security);
    return sorted;
}

QByteArray SortReplyOf(const Market& market, const qmv::SortRequest& request)
{
    const auto sorted = SortedMembers(market, ListMembers(market, request), request.column, request.descending);
    // The reply carries the total in 16 bits, so it stops at 32767, and rows past that cannot be
    // paged to.
    const auto total = std::int16_t(std::min<std::size_t>(sorted.size(), std::numeric_limits<std::int16_t>::max()));
    // A negative start becomes 0 and one past the end gives an empty page. With 50 members, a
    // start of 45 and a count of 20, rows 45 to 49 are sent.
    const std::size_t first = std::size_t(std::clamp<int>(request.first, 0, total));
    const std::size_t last = std::min<std::size_t>(first + std::size_t(std::max<int>(request.count, 0)), total);
    if (request.type == QMVQuoteType::RT_REPORTSORT)
    {
        std::vector<qmv::RealTimeRow> rows;
        for (std::size_t i = first; i < last; ++i)
            rows.push_back(RealTimeRowOf(market, *sorted[i]));
        return qmv::MakeReportSortReply(request.index, request.key, total, rows);
    }
    std::vector<qmv::BlockSortData> rows;
    for (std::size_t i = first; i < last; ++i)
    {
        const Security& s = *sorted[i];
        const qmv::RealTimeRow row = RealTimeRowOf(market, s);
        qmv::BlockSortData data{};
        data.m_ciStockCode = row.head.m_ciStockCode;
        const QByteArray name = Gbk(s.name);
        qmv::SetFieldText(data.m_cStockName, std::string_view(name.constData(), std::size_t(name.size())));
        data.m_lPrevClose = row.head.m_othData.m_lPreClose;
        data.m_lSortValue = row.head.m_othData.m_lSortValue;
        data.m_simple = qmv::MakeRealTimeSimple(s.type, row.block, row.head.m_othData.m_lCurrent);
        // At least 1, because this feeds an integer division.
        const auto lot = static_cast<std::uint64_t>(std::max(1, market.MarketOf(s).lot));
        // The daily average of the five days in lots, capped to fit 32 bits: 5,000,000 over five
        // days with a lot of 100 gives 10,000.
        data.m_simple.m_l5DayVol = std::int32_t(std::min<std::uint64_t>(market.FiveDayVolume(s) / 5 / lot, 0x7FFFFFFF));
        rows.push_back(data);
    }
    return qmv::MakeBlockSortReply(request.index, request.key, total, rows);
}

QByteArray GeneralSortReplyOf(const Market& market, const qmv::GeneralSortRequest& request)
{
    // What each category ranks: its column and order.
    // What each category ranks: its column, order and the scale of the
    // figure sent (ratios in hundredths of a percent).
    struct Category
    {
        int column;
        bool descending;
        double scale;
    };
    // Matched by position with qmv::kGeneralSortTypes, so both must keep the same order, which is
    // not that of the bit values. The scale makes whole numbers of fractions: a rise of 0.1 is
    // sent as 1000, a volume ratio of 1.25 as 125.
    constexpr Category kCategories[] = {
        {10057, true, 10000},  // 0x1 biggest rises
        {10070, true, 10000},  // 0x4 widest swings
        {10067, true, 1},      // 0x10 largest amounts
        {10057, false, 10000}, // 0x2 biggest falls
        {10060, true, 100},    // 0x8 highest volume ratios
        {10071, true, 10000},  // 0x20 strongest bids
        {10071, false, 10000}, // 0x40 strongest asks
        {10051, true, 1},      // 0x80 largest volumes
        {10122, true, 10000},  // 0x100 highest turnover
    };
    // Only the nine known bits count. If none of them is set, all nine categories are sent.
    const std::uint16_t asked = request.categories & 0x1FF;
    const std::uint16_t categories = asked ? asked : 0x1FF;
    const int count = std::clamp<int>(request.count, 0, 100);
    qmv::SortRequest ranking;
    ranking.market = request.market;
    const auto members = ListMembers(market, ranking);
    std::vector<qmv::GeneralSortData> rows;
    for (std::size_t i = 0; i < qmv::kGeneralSortTypes.size(); ++i)
    {
        if (!(categories & qmv::kGeneralSortTypes[i]))
            continue;
        const auto sorted = SortedMembers(market, members, kCategories[i].column, kCategories[i].descending);
        for (int k = 0; k < count; ++k)
        {
            // A list shorter than count is filled up with zeroed rows, so each category takes
            // exactly count rows and the next one starts at a known place.
            qmv::GeneralSortData data{};
            if (std::size_t(k) < sorted.size())
            {
                const Security& s = *sorted[std::size_t(k)];
                const qmv::RealTimeRow row = RealTimeRowOf(market, s);
                data.m_ciStockCode = row.head.m_ciStockCode;
                data.m_lNewPrice = row.block.m_nowData.m_lNewPrice;
                const double value = ColumnValue(market, s, row, kCategories[i].column) * kCategories[i].scale;
                // Values too large for 32 bits, such as big amounts, stop at the limit instead of
                // wrapping. The ranking is unaffected, as it was sorted on the full values.
                data.m_lValue = std::int32_t(std::clamp<long long>(std::llround(value), -0x7FFFFFFF, 0x7FFFFFFF));
            }
            rows.push_back(data);
        }
    }
    return qmv::MakeGeneralSortReply(request.index, request.key, categories, std::int16_t(count), rows);
}

} // namespace sim
