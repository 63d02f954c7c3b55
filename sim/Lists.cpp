#include "sim/Lists.h"

#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "sim/StartupData.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    None,
};

Figure FigureOf(int column)
{
    switch (column)
    {
    case 10047:
    case 10153:
        return Figure::Name;
    case 10058:
    case 10152:
        return Figure::Code;
    case 10048:
    case 10154:
        return Figure::Open;
    case 10049:
    case 10170:
        return Figure::Price;
    case 10050:
    case 10177:
        return Figure::Change;
    case 10051:
    case 10171:
        return Figure::Volume;
    case 10052:
    case 10175:
        return Figure::Current;
    case 10053:
    case 10156:
        return Figure::High;
    case 10054:
    case 10157:
        return Figure::Low;
    case 10055:
    case 10061:
    case 10102:
    case 10158:
        return Figure::Bid;
    case 10056:
    case 10063:
    case 10112:
    case 10159:
        return Figure::Ask;
    case 10057:
    case 10178:
        return Figure::Rise;
    case 10059:
    case 10155:
    case 10179:
        return Figure::PrevClose;
    case 10060:
        return Figure::VolumeRatio;
    case 10062:
        return Figure::BidVolume;
    case 10064:
        return Figure::AskVolume;
    case 10065:
        return Figure::Inside;
    case 10066:
        return Figure::Outside;
    case 10067:
        return Figure::Amount;
    case 10069:
        return Figure::Average;
    case 10070:
        return Figure::Amplitude;
    case 10071:
        return Figure::OrderRatio;
    case 10072:
        return Figure::OrderDifference;
    case 10122:
        return Figure::Turnover;
    case 10124:
        return Figure::Earnings;
    case 10172:
        return Figure::OpenInterest;
    case 10173:
    case 10180:
        return Figure::Settlement;
    default:
        return Figure::None;
    }
}

// The figures of a row that every family's block has in its own place.
struct RowFigures
{
    double open = 0, high = 0, low = 0, price = 0, volume = 0, amount = 0;
    double bid = 0, ask = 0, bids = 0, asks = 0, openInterest = 0, settlement = 0;
};

RowFigures FiguresOf(const Board board, const ShareRealTimeData& b)
{
    RowFigures f;
    const HSStockRealTime& s = b.m_nowData;
    f.open = s.m_lOpen;
    f.high = s.m_lMaxPrice;
    f.low = s.m_lMinPrice;
    f.price = s.m_lNewPrice;
    switch (board)
    {
    case Board::Stock:
        f.volume = s.m_lTotal;
        f.amount = s.m_fAvgPrice;
        f.bid = s.m_lBuyPrice1;
        f.ask = s.m_lSellPrice1;
        f.bids = double(s.m_lBuyCount1) + s.m_lBuyCount2 + s.m_lBuyCount3 + s.m_lBuyCount4 + s.m_lBuyCount5;
        f.asks = double(s.m_lSellCount1) + s.m_lSellCount2 + s.m_lSellCount3 + s.m_lSellCount4 + s.m_lSellCount5;
        break;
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

std::vector<const Security*> ListMembers(const Market& market, const qmv::SortRequest& request)
{
    std::vector<const Security*> members;
    if (request.block)
    {
        for (const Block& block : market.Blocks())
        {
            const QByteArray name = (Gbk(block.name) + ".blk").left(qsizetype(qmv::kBlockNameBytes));
            if (name != request.blockName)
                continue;
            for (const int i : block.members)
                members.push_back(&market.Securities()[std::size_t(i)]);
            break;
        }
        return members;
    }
    for (const Security& security : market.Securities())
        if (InRanking(market, security.type, request.market))
            members.push_back(&security);
    return members;
}

double ColumnValue(const Market& market, const Security& security, const qmv::RealTimeRow& row, int column)
{
    const MarketDef& def = market.MarketOf(security);
    const RowFigures f = FiguresOf(def.board, row.block);
    const StockOtherData& o = row.head.m_othData;
    const double prev = o.m_lPreClose;
    const double lot = std::max(1, def.lot);
    switch (FigureOf(column))
    {
    case Figure::Open:
        return f.open;
    case Figure::Price:
        return f.price;
    case Figure::Change:
        return f.price > 0 ? f.price - prev : 0;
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
    case Figure::Rise:
        return f.price > 0 && prev > 0 ? (f.price - prev) / prev : 0;
    case Figure::PrevClose:
        return prev;
    case Figure::VolumeRatio:
    {
        // A day's volume over the last five, in hands, as the code tables carry it.
        const double fiveDay = double(market.FiveDayVolume(security)) / 5 / lot;
        const double minutes = double(o.m_nTime) + 1;
        return fiveDay > 0 ? f.volume * lot * 240.0 / (fiveDay * minutes) : 0;
    }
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
    case Figure::Average:
        return f.volume > 0 ? f.amount / f.volume : 0;
    case Figure::Amplitude:
        return f.high > 0 && prev > 0 ? (f.high - f.low) / prev : 0;
    case Figure::OrderRatio:
        return f.bids + f.asks > 0 ? (f.bids - f.asks) / (f.bids + f.asks) : 0;
    case Figure::OrderDifference:
        return f.bids - f.asks;
    case Figure::Turnover:
        return security.hasFinance && security.finance.floatShares > 0
                   ? f.volume / (security.finance.floatShares * 10000.0)
                   : 0;
    case Figure::Earnings:
        return security.hasFinance && security.finance.eps != 0 ? f.price / def.priceUnit / security.finance.eps : 0;
    case Figure::OpenInterest:
        return f.openInterest;
    case Figure::Settlement:
        return f.settlement;
    case Figure::Name:
    case Figure::Code:
    case Figure::None:
        return 0;
    }
    return 0;
}

std::vector<const Security*> SortedMembers(const Market& market, std::vector<const Security*> members, int column,
                                           bool descending)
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
                      if (a.security->pinyin != b.security->pinyin)
                          return descending ? a.security->pinyin > b.security->pinyin
                                            : a.security->pinyin < b.security->pinyin;
                      return byCode(a, b);
                  }
                  if (figure == Figure::Code)
                      return descending ? byCode(b, a) : byCode(a, b);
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
    const auto total = std::int16_t(std::min<std::size_t>(sorted.size(), std::numeric_limits<std::int16_t>::max()));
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
        const auto lot = static_cast<std::uint64_t>(std::max(1, market.MarketOf(s).lot));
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
            qmv::GeneralSortData data{};
            if (std::size_t(k) < sorted.size())
            {
                const Security& s = *sorted[std::size_t(k)];
                const qmv::RealTimeRow row = RealTimeRowOf(market, s);
                data.m_ciStockCode = row.head.m_ciStockCode;
                data.m_lNewPrice = row.block.m_nowData.m_lNewPrice;
                const double value = ColumnValue(market, s, row, kCategories[i].column) * kCategories[i].scale;
                data.m_lValue = std::int32_t(std::clamp<long long>(std::llround(value), -0x7FFFFFFF, 0x7FFFFFFF));
            }
            rows.push_back(data);
        }
    }
    return qmv::MakeGeneralSortReply(request.index, request.key, categories, std::int16_t(count), rows);
}

} // namespace sim
