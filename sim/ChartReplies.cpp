/*
 * Answers a client's chart and Level-2 requests with binary packets computed from the simulated
 * market. ChartReplies reads the request's type, looks up the stock and passes both to a builder,
 * which takes trend, ticks or quote from Market, writes a header that echoes the request and
 * appends a count and fixed-size records. Builders keep no state between calls, so a reply depends
 * on the request and on what the market returns at that moment. Parameters such as date, page or
 * sub-type are read from the bytes after the first code. The functions outside the unnamed
 * namespace give other code the same index trends, volume statistics and money flow that the
 * replies carry.
 */
#include "sim/ChartReplies.h"

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "sim/DayData.h"
#include "sim/StartupData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace sim
{
namespace
{
// Sub-types of the Level-2 extension message.
constexpr std::uint16_t kLevelRealTime = 0x0001;
constexpr std::uint16_t kLevelOrderQueue = 0x0002;
constexpr std::uint16_t kLevelTractor = 0x0101;
constexpr std::uint16_t kLevelVolStatistic = 0x0107;
constexpr std::uint16_t kLevelPhoneTrend = 0x0201;
constexpr std::uint16_t kLevelYdld = 0x0204;
constexpr std::uint16_t kLevelYdldStatistic = 0x0205;
constexpr std::uint16_t kLevelPush = 0x0200; // a pushed reply: its push kind says of what
constexpr std::uint32_t kPushVolStatistic = 64;
constexpr std::size_t kMaxYdld = 18;
// The most ticks one reply carries, whatever count the request asks for.
constexpr std::size_t kMaxTicks = 100;
// Rows in a page of the all-stocks list when the request gives zero or a negative row count.
constexpr int kAllTractorRows = 10;
constexpr int kAllTractors = 57;   // the stocks the all-stocks tractor list holds
constexpr int kStockTractors = 12; // the most tractor orders of one stock a day

std::int32_t Clamp32(double value)
{
    return static_cast<std::int32_t>(std::clamp(std::round(value), -2147483648.0, 2147483647.0));
}
std::uint32_t ClampU32(double value)
{
    return static_cast<std::uint32_t>(std::clamp(std::round(value), 0.0, 4294967295.0));
}
std::int16_t Clamp16(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::round(value), -32768.0, 32767.0));
}

// Starts a packet with the request's index and key copied back. The code is passed separately
// because some callers echo the request's code while others use the security's own or an empty
// one.
qmv::WireWriter Head(std::uint16_t type, const AskData& ask, const CodeInfo& code)
{
    DataHead head{};
    head.m_nType = type;
    head.m_nIndex = ask.m_nIndex;
    head.m_lKey = ask.m_lKey;
    head.m_nPrivateKey.m_pCode = code;
    qmv::WireWriter out;
    out.put(head);
    return out;
}

CodeInfo CodeOf(const Security& s)
{
    CodeInfo code{};
    code.m_cCodeType = s.type;
    // Copies no more than the field holds. A shorter code leaves the rest of the field zero from
    // the initialisation above.
    std::memcpy(code.m_cCode, s.code.data(), std::min(s.code.size(), sizeof code.m_cCode));
    return code;
}

bool IsIndex(const Market& market, const Security& s)
{
    return market.MarketOf(s).board == Board::Index;
}

// Minute volumes in the units of the market's block: hands of 100 for
// indices, shares otherwise.
double VolumeUnit(const Market& market, const Security& s)
{
    return IsIndex(market, s) ? 100.0 : 1.0;
}

// The volume field of a trend point: the day's running total, or the
// minute's own volume for Hong Kong.
std::vector<std::uint32_t> TrendVolumes(const Market& market, const Security& s, const std::vector<TrendPoint>& points)
{
    const bool perMinute = market.MarketOf(s).board == Board::HongKong;
    const double unit = VolumeUnit(market, s);
    std::vector<std::uint32_t> out;
    double total = 0;
    for (const TrendPoint& p : points)
    {
        // The sum stays unrounded and is divided afresh at each point, so rounding errors do not
        // pile up. Index minutes of 150 and 150 shares give 1.5 and 3.0 hands, sent as 2 and 3,
        // not 2 and 4.
        total += p.volume;
        out.push_back(ClampU32(perMinute ? p.volume / unit : total / unit));
    }
    return out;
}

// The lead line of an index, in ten-thousandths of the previous close, and
// its rise and fall trends, from the minute's move; buy and sell are the
// day's volumes traded at the ask and at the bid up to the minute, in hands,
// as the index's block carries them.
struct IndexMinute
{
    std::int16_t lead = 0, rise = 0, fall = 0;
    std::int32_t adl = 0;
    std::int32_t buy = 0, sell = 0;
};
// Returns exactly one entry per trend point, so callers index both lists alike. Without ticks, buy
// and sell stay zero, which suits callers that need only the trends.
std::vector<IndexMinute> IndexMinutes(const std::vector<TrendPoint>& points, std::int32_t prevClose,
                                      const std::vector<Tick>& ticks = {})
{
    std::vector<IndexMinute> out;
    std::int32_t adl = 0;
    std::int32_t before = prevClose;
    double outside = 0, inside = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const TrendPoint& p = points[i];
        IndexMinute m;
        // An average of 10100 against a previous close of 10000 gives a lead of 100. Without a
        // positive previous close the lead stays 0, which avoids dividing by zero.
        if (prevClose > 0)
            m.lead = Clamp16((double(p.average) - prevClose) * 10000.0 / prevClose);
        // The move is in thousandths of the price one minute earlier; the first minute is measured
        // from the previous close. From 10000 to 10010 the move is 1, so rise is 60, fall is 40
        // and adl grows by 20. The clamp keeps rise between 5 and 95, and rise and fall always add
        // up to 100.
        const double move = before > 0 ? double(p.price - before) * 1000.0 / before : 0;
        m.rise = Clamp16(50 + std::clamp(move * 10, -45.0, 45.0));
        m.fall = static_cast<std::int16_t>(100 - m.rise);
        adl += m.rise - m.fall;
        m.adl = adl;
        // The trend has a point for every minute with ticks, in their order.
        const int point = next < ticks.size() ? ticks[next].point : -1;
        // Each pass consumes one run of ticks that share a minute, so minutes and points are
        // paired by order and not by number. Once the ticks run out the loop does nothing and
        // later minutes repeat the totals. outside and inside are not reset, as buy and sell are
        // running totals.
        for (; next < ticks.size() && ticks[next].point == point; ++next)
            (ticks[next].buy ? outside : inside) += ticks[next].volume;
        m.buy = Clamp32(outside / 100);
        m.sell = Clamp32(inside / 100);
        out.push_back(m);
        before = p.price;
    }
    return out;
}

// Sends the minute trend of today, with the security's real-time block ahead of the points. Both
// lists have one entry per point, so a single index serves price and volume.
QByteArray TrendReply(const Market& market, const Security& s, const AskData& ask)
{
    const auto points = market.Trend(s);
    const auto volumes = TrendVolumes(market, s, points);
    const qmv::RealTimeRow row = RealTimeRowOf(market, s);
    auto out = Head(QMVQuoteType::RT_TREND, ask, row.head.m_ciStockCode);
    out.i16(static_cast<std::int16_t>(points.size())).i16(0).put(row.head.m_othData).put(row.block);
    for (std::size_t i = 0; i < points.size(); ++i)
        out.i32(points[i].price).u32(volumes[i]);
    return out.take();
}

QByteArray BuySellReply(const Market& market, const Security& s, const AskData& ask)
{
    // The bid and ask volumes of the five best levels at the end of each
    // minute, as the stock's pushed quote carries them.
    const auto ticks = market.Ticks(s);
    const auto book = market.BookVolumes(s);
    std::vector<std::pair<std::int32_t, std::int32_t>> power;
    int point = -1;
    // Tick and book entries are matched by index, and the loop stops at the shorter list.
    for (std::size_t i = 0; i < ticks.size() && i < book.size(); ++i)
    {
        if (ticks[i].point != point)
        {
            power.emplace_back(0, 0);
            point = ticks[i].point;
        }
        // Each tick overwrites its minute's entry, so what remains is the book after the last tick
        // of that minute. A new entry is added only when the minute number changes, hence minutes
        // without ticks have none.
        power.back() = {Clamp32(double(book[i].first)), Clamp32(double(book[i].second))};
    }
    auto out = Head(QMVQuoteType::RT_BUYSELLPOWER, ask, ask.m_nPrivateKey.m_pCode);
    out.i16(static_cast<std::int16_t>(power.size())).i16(0);
    for (const auto& [buy, sell] : power)
        out.i32(buy).i32(sell);
    return out.take();
}

// Builds the reply for the whole family of index charts. They share the header, the index block,
// the count and the price and volume of each point; only the fields after those depend on the
// type.
QByteArray IndexTrendReply(const Market& market, const Security& s, const AskData& ask, std::uint16_t type)
{
    const auto points = market.Trend(s);
    const auto volumes = TrendVolumes(market, s, points);
    qmv::RealTimeRow row = RealTimeRowOf(market, s);
    const auto minutes = IndexMinutes(points, row.block.m_indData.m_lPreClose, market.Ticks(s));
    // Works on a copy of the index block, so that its lead, trends and ADL agree with the last
    // point sent. With no points yet the block goes out as RealTimeRowOf filled it.
    HSIndexRealTime block = row.block.m_indData;
    if (!minutes.empty())
    {
        block.m_nLead = minutes.back().lead;
        block.m_nRiseTrend = minutes.back().rise;
        block.m_nFallTrend = minutes.back().fall;
        block.m_lADL = minutes.back().adl;
    }
    auto out = Head(type, ask, row.head.m_ciStockCode);
    out.put(block).i16(static_cast<std::int16_t>(points.size())).i16(0);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const IndexMinute& m = minutes[i];
        out.i32(points[i].price).u32(volumes[i]);
        // The type fixes the record length: 16 bytes for lead, duokong and buy-sell, 12 for ADL
        // and 8 for the plain trend, which takes the default branch. The trailing zero 16-bit
        // fields are part of the record, so dropping one would shift every later point.
        switch (type)
        {
        case QMVQuoteType::RT_INDEX_LEAD:
            out.i16(m.lead).i16(m.rise).i16(m.fall).i16(0);
            break;
        case QMVQuoteType::RT_INDEX_ADL:
            out.i32(m.adl);
            break;
        case QMVQuoteType::RT_INDEX_DUOKONG:
            out.i16(0).i16(m.rise).i16(m.fall).i16(0);
            break;
        case QMVQuoteType::RT_INDEX_BUYSELL:
            out.i32(m.buy).i32(m.sell);
            break;
        default:
            break;
        }
    }
    return out.take();
}

// The points of a past day: the open, then the close of each of its minutes
// with its share of the day's volume.
std::vector<TrendPoint> PastTrend(const MarketDef& def, const PastDay& past)
{
    std::vector<TrendPoint> points;
    // The opening point sets no volume, and the minutes follow from PointTime(1), so a day with n
    // minutes yields n + 1 points.
    TrendPoint open;
    open.time = def.PointTime(0);
    open.open = open.high = open.low = open.price = open.average = past.day.open;
    points.push_back(open);
    double minuteVolumes = 0;
    for (const ChartBar& m : past.minutes)
        minuteVolumes += m.volume;
    // Stretches the minute volumes to the day's total: minutes adding up to 500 on a day of 1000
    // are each doubled. If the minutes have no volume the scale is 0 and every average falls back
    // to the minute's price.
    const double scale = minuteVolumes > 0 ? past.volume / minuteVolumes : 0;
    double volume = 0;
    double amount = 0;
    for (std::size_t i = 0; i < past.minutes.size(); ++i)
    {
        const ChartBar& m = past.minutes[i];
        TrendPoint p;
        p.time = def.PointTime(int(i) + 1);
        p.open = m.open;
        p.high = m.high;
        p.low = m.low;
        p.price = m.close;
        p.volume = ClampU32(m.volume * scale);
        // Sums the rounded volume that is actually sent, so the average price matches the volumes
        // in the same points.
        volume += p.volume;
        amount += double(p.volume) * p.price;
        p.average = volume > 0 ? Clamp32(amount / volume) : p.price;
        points.push_back(p);
    }
    return points;
}

// Sends the trend of one day. Date 0 or today's date gives the live trend; another date is looked
// up with PastDayOf. If that finds nothing, the reply has no points and keeps today's block and
// previous close.
QByteArray HisTrendReply(const Market& market, const Security& s, const AskData& ask, std::uint16_t type,
                         std::int32_t date)
{
    const MarketDef& def = market.MarketOf(s);
    const Quote today = market.QuoteOf(s);
    qmv::RealTimeRow row = RealTimeRowOf(market, s);
    std::vector<TrendPoint> points;
    std::int32_t prevClose = today.prevClose;
    if (date == today.date || date == 0)
        points = market.Trend(s);
    else
    {
        if (const auto past = PastDayOf(market, s, date))
        {
            points = PastTrend(def, *past);
            prevClose = past->prevClose;
            ShareRealTimeData& b = row.block;
            // b refers to the block that is sent below. Clearing it first drops today's figures,
            // so beside the past day's four prices and, for futures and indices, its previous
            // close, nothing of today remains.
            std::memset(&b, 0, sizeof b);
            b.m_nowData.m_lOpen = past->day.open;
            b.m_nowData.m_lMaxPrice = past->day.high;
            b.m_nowData.m_lMinPrice = past->day.low;
            b.m_nowData.m_lNewPrice = past->day.close;
            if (def.board == Board::Futures)
                b.m_qhData.m_lPreJieSuanPrice = prevClose;
            if (def.board == Board::Index)
                b.m_indData.m_lPreClose = prevClose;
        }
    }
    const auto volumes = TrendVolumes(market, s, points);
    // No ticks are passed because only the lead of each minute is used here. The previous close
    // must already be that of the chosen day, or the lead would be measured from the wrong base.
    const auto minutes = IndexMinutes(points, prevClose);
    auto out = Head(type, ask, row.head.m_ciStockCode);
    out.i32(0).i32(prevClose).put(row.block).i16(static_cast<std::int16_t>(points.size())).i16(0);
    // Each point takes 20 bytes: price, volume, the lead as a float, and eight zero bytes.
    for (std::size_t i = 0; i < points.size(); ++i)
        out.i32(points[i].price).u32(volumes[i]).put(float(minutes[i].lead)).zeros(8);
    return out.take();
}

QByteArray FuturesTotalReply(const Market& market, const Security& s, const AskData& ask)
{
    const auto points = market.Trend(s);
    auto out = Head(QMVQuoteType::RT_FUTURES_TOTAL, ask, ask.m_nPrivateKey.m_pCode);
    out.i16(static_cast<std::int16_t>(points.size())).i16(0);
    double volume = 0;
    for (const TrendPoint& p : points)
    {
        volume += p.volume;
        // The curve starts from one and a half times dayVolume and adds a tenth of the volume
        // traded so far. With a dayVolume of 1000 and minutes of 100 and 50 it sends 1510 and
        // 1515.
        out.u32(ClampU32(double(s.dayVolume) * 1.5 + volume * 0.1));
    }
    return out.take();
}

// A page of ticks, oldest first: start -1 is the newest page, and a start of
// 0 or more counts back from the newest tick. A tick's running total is in
// the units of the security's real-time block, as the pushes that extend the
// list count it.
QByteArray TickReply(const Market& market, const Security& s, const AskData& ask, std::uint16_t type,
                     std::int16_t count, std::int16_t start)
{
    const auto ticks = market.Ticks(s);
    const auto unit = static_cast<std::uint64_t>(VolumeUnit(market, s));
    // A negative count becomes 0 and gives an empty page. With 250 ticks and a count of 100, start
    // -1 or 0 sends ticks 150 to 249, and start 100 sends ticks 50 to 149. A start beyond the list
    // is held at its size, which also gives an empty page.
    const std::size_t wanted = std::min<std::size_t>(std::size_t(std::max<std::int16_t>(count, 0)), kMaxTicks);
    const std::size_t back = start < 0 ? 0 : std::min<std::size_t>(std::size_t(start), ticks.size());
    const std::size_t end = ticks.size() - back;
    const std::size_t begin = end > wanted ? end - wanted : 0;
    std::uint64_t total = 0;
    // Volume traded before the page still counts, so a tick carries the same running total on
    // whichever page it appears.
    for (std::size_t i = 0; i < begin; ++i)
        total += ticks[i].volume;
    auto out = Head(type, ask, ask.m_nPrivateKey.m_pCode);
    out.i32(static_cast<std::int32_t>(end - begin));
    for (std::size_t i = begin; i < end; ++i)
    {
        const Tick& t = ticks[i];
        total += t.volume;
        StockTick tick{};
        tick.m_nTime = static_cast<std::int16_t>(t.point); // the minute of the trading day
        tick.m_nBuyOrSell = t.buy ? 1 : 2;
        tick.m_lNewPrice = t.price;
        // Whole hands, as the real-time block truncates them.
        tick.m_lCurrent = static_cast<std::uint32_t>(std::min<std::uint64_t>(total / unit, UINT32_MAX));
        tick.m_lBuyPrice = t.bid;
        tick.m_lSellPrice = t.ask;
        // Numbers the tick from 1 within the whole list, not within the page.
        tick.m_nChiCangLiang = static_cast<std::uint32_t>(i + 1);
        out.put(tick);
    }
    return out.take();
}

// Splits the type into its market, the bits above the low four, and its kind, the low four. 0x1101
// qualifies, while 0x1100 and 0x110E do not, nor does a type of another market group.
bool HasLevel2(const Security& s)
{
    const std::uint16_t market = s.type & 0xFFF0;
    const int kind = s.type & 0x000F;
    return (market == 0x1100 || market == 0x1200) && kind != 0 && kind != 14;
}

// Starts a Level-2 extension reply: a push kind of 0, the sub-type, then the number of records.
// VolumeStatisticsPush writes the same three fields itself because its push kind is not 0.
qmv::WireWriter LevelHead(const AskData& ask, const CodeInfo& code, std::uint16_t sub, std::int16_t count)
{
    auto out = Head(QMVQuoteType::RT_LEVEL2_EX, ask, code);
    out.u32(0).u16(sub).i16(count);
    return out;
}

LevelTractor TractorOf(const Security& s, int date, std::int32_t price, double shares, int orders, int side, int time)
{
    LevelTractor t{};
    t.m_lDate = date;
    t.m_ciStockCode = CodeOf(s);
    t.m_cSide = static_cast<std::int8_t>(side);
    t.m_lPrice = price;
    t.m_lVolume = ClampU32(shares);
    t.m_lOrders = orders;
    t.m_lTime = time;
    return t;
}

// The tractor orders of all stocks: one for each of the busiest Shanghai A
// shares, a page of them from the first row asked for, after the first row
// and the total.
QByteArray AllTractorsReply(const Market& market, const AskData& ask, std::int16_t first, std::int16_t rows)
{
    const auto ranked = market.Ranking(0x1101, SortKey::Volume, true);
    const int total = std::min<int>(kAllTractors, int(ranked.size()));
    // Keeps the page inside the list. With 57 rows in total, a first row of 50 and no row count,
    // begin is 50 and count is 7, not 10. A first row past the end gives count 0 but still reports
    // the total.
    const int begin = std::clamp<int>(first, 0, total);
    const int count = std::clamp<int>(rows > 0 ? rows : kAllTractorRows, 0, total - begin);
    // The header carries an empty code because each record names its own stock.
    auto out = LevelHead(ask, CodeInfo{}, kLevelTractor, static_cast<std::int16_t>(count));
    out.i16(static_cast<std::int16_t>(begin)).i16(static_cast<std::int16_t>(total));
    for (int i = begin; i < begin + count; ++i)
    {
        const Security& s = *ranked[std::size_t(i)];
        const Quote q = market.QuoteOf(s);
        // Orders and hands follow from the rank and not from the place within the page, so a row
        // is the same however the list is paged. Rank 3 gives 6 orders of 150 hands, which is
        // 90000 shares.
        const int orders = 3 + i % 7;
        const double hands = 50.0 * (1 + i * 7 % 19); // a hand is 100 shares
        out.put(TractorOf(s, q.date, q.price, hands * 100 * orders, orders, i % 2, q.time));
    }
    return out.take();
}

// The tractor orders of one stock through its day: one every few minutes of
// its trend so far, at most kStockTractors.
QByteArray StockTractorsReply(const Market& market, const Security& s, const AskData& ask)
{
    const Quote q = market.QuoteOf(s);
    const auto trend = market.Trend(s);
    // One order for every eight points, so a trend shorter than eight points has none. A trend of
    // 240 points would allow 30 and is held at 12.
    const int n = std::min<int>(kStockTractors, int(trend.size()) / 8);
    auto out = LevelHead(ask, CodeOf(s), kLevelTractor, static_cast<std::int16_t>(n));
    for (int k = 0; k < n; ++k)
    {
        // Spreads the orders evenly over the trend, leaving out its start. With 240 points and 12
        // orders the first is taken at index 18 and the last at 221. As k + 1 is less than n + 1,
        // the index stays below the size.
        const TrendPoint& p = trend[std::size_t((k + 1) * int(trend.size()) / (n + 1))];
        const int orders = 3 + k % 5;
        const double hands = 20.0 * (3 + k * 5 % 11);
        out.put(TractorOf(s, q.date, p.price, hands * 100 * orders, orders, k % 2, p.time * 100));
    }
    return out.take();
}

// The Level-2 book beyond the fifth level, with the totals and averages of
// all ten levels.
QByteArray LevelRealTimeReply(const AskData& ask, const CodeInfo& code, const Quote& q)
{
    auto out = Head(QMVQuoteType::RT_LEVEL_REALTIME, ask, code);
    LevelRealTime book{};
    // Levels 6 to 10 lie in the record as consecutive price and count pairs.
    std::array<std::int32_t, 10> buy{};
    std::array<std::int32_t, 10> sell{};
    // Level 6 is entry 5 of the quote. Its price goes to slot 0 and its volume to slot 1, level 7
    // to slots 2 and 3, and so on.
    for (std::size_t k = 0; k < 5; ++k)
    {
        buy[2 * k] = q.bid[5 + k];
        buy[2 * k + 1] = static_cast<std::int32_t>(q.bidVolume[5 + k]);
        sell[2 * k] = q.ask[5 + k];
        sell[2 * k + 1] = static_cast<std::int32_t>(q.askVolume[5 + k]);
    }
    // Each copy writes ten 32-bit values from the level 6 price onwards, so it relies on the
    // record keeping those ten fields adjacent and in this order.
    std::memcpy(&book.m_lBuyPrice6, buy.data(), sizeof buy);
    std::memcpy(&book.m_lSellPrice6, sell.data(), sizeof sell);
    // Totals and share-weighted averages over all ten levels.
    double bidShares = 0, bidValue = 0, askShares = 0, askValue = 0;
    for (std::size_t k = 0; k < 10; ++k)
    {
        bidShares += q.bidVolume[k];
        bidValue += double(q.bidVolume[k]) * q.bid[k];
        askShares += q.askVolume[k];
        askValue += double(q.askVolume[k]) * q.ask[k];
    }
    book.m_fBuyTotal = float(bidShares);
    // A side without volume gets an average of 0 instead of a division by zero.
    book.WeightedAvgBidPx = bidShares > 0 ? float(bidValue / bidShares) : 0.0f;
    book.AltWeightedAvgBidPx = book.WeightedAvgBidPx;
    book.m_fSellTotal = float(askShares);
    book.WeightedAvgOfferPx = askShares > 0 ? float(askValue / askShares) : 0.0f;
    book.AltWeightedAvgOfferPx = book.WeightedAvgOfferPx;
    book.m_lTickCount = q.ticks;
    out.i32(1).put(code).put(book);
    return out.take();
}

// The orders queued at the best bid (side 0) and the best ask (side 1), one
// reply for each side.
std::vector<QByteArray> OrderQueueReplies(const Market& market, const Security& s, const AskData& ask,
                                          const CodeInfo& code, const Quote& q)
{
    std::vector<QByteArray> replies;
    for (int side = 0; side < 2; ++side)
    {
        LevelOrderQueue queue{};
        queue.DataTimeStamp = q.time;
        queue.Side = static_cast<std::int8_t>(side);
        queue.m_sCode = code;
        const std::int32_t price = side == 0 ? q.bid[0] : q.ask[0];
        const std::uint32_t total = side == 0 ? q.bidVolume[0] : q.askVolume[0];
        queue.DataStatus = static_cast<std::int32_t>(total);
        LevelOrderQueue_Item& level = queue.data[0];
        // The quote holds the price as an integer in the market's price unit; the queue carries it
        // as a decimal number.
        level.Price = float(price) / float(market.MarketOf(s).priceUnit);
        std::uint32_t left = total;
        int n = 0;
        // Splits the volume at the best price into orders of 100 to 900 shares in a fixed pattern.
        // On the bid side 1000 shares become 100, 800 and a last order of 100. At most 200 orders
        // are counted and only the first 50 have their size stored, so NumOrders can exceed the
        // sizes given.
        while (left > 0 && n < 200)
        {
            const std::uint32_t order = std::min<std::uint32_t>(left, 100u * std::uint32_t(1 + (n * 7 + side) % 9));
            if (n < 50)
                level.OrderQty[n] = float(order);
            ++n;
            left -= order;
        }
        level.NumOrders = n;
        queue.m_nSize = total > 0 ? 1 : 0;
        auto out = Head(QMVQuoteType::RT_LEVEL_ORDERQUEUE, ask, code);
        out.i32(1).put(queue);
        replies.push_back(out.take());
    }
    return replies;
}

// Sends the series from MoneyFlowOf, one record per trend minute, with the stock's code once ahead
// of the records.
QByteArray MoneyFlowReply(const Market& market, const Security& s, const AskData& ask, const CodeInfo& code)
{
    const auto flow = MoneyFlowOf(market, s);
    auto out = LevelHead(ask, code, kLevelPhoneTrend, static_cast<std::int16_t>(flow.size()));
    out.put(code);
    for (const LevelPhoneTrend& point : flow)
        out.put(point);
    return out.take();
}

// The big orders of the day: ticks of at least two and a half times the
// average volume, the latest ones.
QByteArray BigOrdersReply(const Market& market, const Security& s, const AskData& ask, const CodeInfo& code)
{
    const auto ticks = market.Ticks(s);
    double average = 0;
    for (const Tick& t : ticks)
        average += t.volume;
    average = ticks.empty() ? 0 : average / double(ticks.size());
    std::vector<StockYdld> big;
    // With an average of 100 shares a tick, those of 250 or more are kept. The average covers all
    // ticks so far, so a tick listed earlier can drop out as volumes grow.
    for (const Tick& t : ticks)
        if (t.volume >= average * 2.5)
            big.push_back({code, t.time, t.price, t.volume, t.buy ? 1 : 2});
    if (big.size() > kMaxYdld)
        big.erase(big.begin(), big.end() - std::ptrdiff_t(kMaxYdld));
    auto out = LevelHead(ask, code, kLevelYdld, static_cast<std::int16_t>(big.size()));
    for (const StockYdld& record : big)
        out.put(record);
    return out.take();
}

// Fills the 54 statistics with values from 0 to 96 derived from the tick count alone. With 10
// ticks the first is 30, the second 40 and the eighth 3, as 100 wraps at 97.
QByteArray BigOrderStatisticsReply(const AskData& ask, const CodeInfo& code, const Quote& q)
{
    YDLDStatistics stats{};
    for (int k = 0; k < 54; ++k)
        stats.m_lValue[k] = static_cast<std::int32_t>((q.ticks * (k + 3)) % 97);
    auto out = LevelHead(ask, code, kLevelYdldStatistic, 1);
    out.put(code).put(stats);
    return out.take();
}

// Chooses the Level-2 replies by sub-type. The order of the checks matters: a subscription gets no
// direct reply, the all-stocks tractor list is the one request served without a stock, and every
// case after the HasLevel2 check may dereference s.
std::vector<QByteArray> LevelReplies(const Market& market, const Security* s, const AskData& ask, std::uint16_t sub,
                                     bool push, std::int16_t first, std::int16_t rows)
{
    if (push)
        return {}; // a subscription
    const CodeInfo code = s ? CodeOf(*s) : CodeInfo{};
    if (sub == kLevelTractor && !s)
        return {AllTractorsReply(market, ask, first, rows)};
    // A request that cannot be served still gets a reply with no records: sub-type 0x0100, with
    // the sub-type asked for in the count field. Asking for 0x0204 returns 0x0100 and 516. An
    // unknown sub-type ends the same way in the default branch.
    if (!s || !HasLevel2(*s))
        return {LevelHead(ask, code, 0x0100, static_cast<std::int16_t>(sub)).take()};
    const Quote q = market.QuoteOf(*s);
    switch (sub)
    {
    case kLevelRealTime:
        return {LevelRealTimeReply(ask, code, q)};
    case kLevelOrderQueue:
        return OrderQueueReplies(market, *s, ask, code, q);
    case kLevelVolStatistic:
    {
        auto out = LevelHead(ask, code, kLevelVolStatistic, 1);
        out.put(code).put(VolumeStatisticsOf(market, *s));
        return {out.take()};
    }
    case kLevelPhoneTrend:
        return {MoneyFlowReply(market, *s, ask, code)};
    case kLevelYdld:
        return {BigOrdersReply(market, *s, ask, code)};
    case kLevelYdldStatistic:
        return {BigOrderStatisticsReply(ask, code, q)};
    case kLevelTractor:
        return {StockTractorsReply(market, *s, ask)};
    default:
        return {LevelHead(ask, code, 0x0100, static_cast<std::int16_t>(sub)).take()};
    }
}

// Reads a parameter that follows the codes in a request. The bytes there arrive as further entries
// of codes, so unit picks the entry and offset the byte within it. If that entry is absent the
// result is zero, which callers treat as no value given. offset plus the size of T must fit in one
// CodeInfo, since only the entry's presence is checked. memcpy makes the read independent of
// alignment.
template <class T>
T TailAt(const qmv::AskPacket& ask, std::size_t unit, std::size_t offset)
{
    T value{};
    if (ask.codes.size() > unit)
        std::memcpy(&value, reinterpret_cast<const char*>(&ask.codes[unit]) + offset, sizeof(T));
    return value;
}
} // namespace

// Writes the latest minute's lead, trends and ADL into an index block. The block's previous close
// must be set beforehand, since the lead and the first minute's move are measured from it. With no
// trend points the block is left unchanged.
void SetIndexTrends(const Market& market, const Security& s, HSIndexRealTime& block)
{
    const auto points = market.Trend(s);
    const auto minutes = IndexMinutes(points, block.m_lPreClose);
    if (minutes.empty())
        return;
    block.m_nLead = minutes.back().lead;
    block.m_nRiseTrend = minutes.back().rise;
    block.m_nFallTrend = minutes.back().fall;
    block.m_lADL = minutes.back().adl;
}

VolStatistics VolumeStatisticsOf(const Market& market, const Security& s)
{
    VolStatistics stats{};
    const double volume = double(market.QuoteOf(s).volume);
    // Shares of the day's volume by order size: super, big, middle, small.
    constexpr double kBuy[4] = {0.08, 0.12, 0.15, 0.17};
    constexpr double kSell[4] = {0.07, 0.11, 0.14, 0.16};
    for (LevelOdd* odd : {&stats.m_BuyVOL, &stats.m_SellVOL})
    {
        const double* share = odd == &stats.m_BuyVOL ? kBuy : kSell;
        odd->m_fSuper = float(volume * share[0]);
        odd->m_fBig = float(volume * share[1]);
        odd->m_fMiddle = float(volume * share[2]);
        odd->m_fSmall = float(volume * share[3]);
    }
    return stats;
}

// Builds the pushed form of the volume statistics. No request stands behind it, so the index and
// key in the header are zero, and the push kind says what the record is. The record itself is the
// same as in the direct reply.
QByteArray VolumeStatisticsPush(const Market& market, const Security& s)
{
    const CodeInfo code = CodeOf(s);
    auto out = Head(QMVQuoteType::RT_LEVEL2_EX, AskData{}, code);
    out.u32(kPushVolStatistic).u16(kLevelPush).i16(1);
    out.put(code).put(VolumeStatisticsOf(market, s));
    return out.take();
}

// Tells three cases apart. An empty optional means the request is not a subscription to volume
// statistics; an optional holding a null pointer means it is one, but its stock is unknown or has
// no Level-2 data; otherwise it holds the stock. Callers therefore have to test both the optional
// and the pointer.
std::optional<const Security*> VolumeStatisticsSubscription(const Market& market, const QByteArray& request)
{
    qmv::WireReader reader(request);
    if (reader.u16() != QMVQuoteType::RT_LEVEL2_EX)
        return std::nullopt;
    const auto ask = qmv::ReadAskData(request);
    // The entry after the first code holds the sub-type at byte 0 and the push flag at byte 2. A
    // flag of 0 is a one-time request, which LevelReplies answers.
    if (!ask || ask->codes.empty() || TailAt<std::uint16_t>(*ask, 1, 0) != kLevelVolStatistic ||
        TailAt<std::uint16_t>(*ask, 1, 2) == 0)
        return std::nullopt;
    const CodeInfo& code = ask->codes.front();
    const Security* s = market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode)));
    return s && HasLevel2(*s) ? s : nullptr;
}

std::vector<LevelPhoneTrend> MoneyFlowOf(const Market& market, const Security& s)
{
    std::vector<LevelPhoneTrend> flow;
    double net = 0;
    std::int32_t before = market.QuoteOf(s).prevClose;
    for (const TrendPoint& p : market.Trend(s))
    {
        const double amount = double(p.volume) * p.price;
        // A fifth of the minute's turnover flows in if the price held or rose since the minute
        // before, and out if it fell. The first minute is compared with the previous close. The
        // sum runs through the day.
        net += p.price >= before ? amount * 0.2 : -amount * 0.2;
        before = p.price;
        flow.push_back(
            LevelPhoneTrend{p.time * 100, float(net * 0.6), float(net * 0.4), float(-net * 0.3), float(-net * 0.7)});
    }
    return flow;
}

// An empty optional means the request type is not one handled here, so the caller can offer it
// elsewhere. An empty vector means the type is handled but there is nothing to send, as for an
// unknown stock or a subscription.
std::optional<std::vector<QByteArray>> ChartReplies(const Market& market, const QByteArray& request)
{
    qmv::WireReader reader(request);
    const std::uint16_t type = reader.u16();
    // Sorts out foreign types before the body is read, so only requests of these types reach
    // ReadAskData.
    switch (type)
    {
    case QMVQuoteType::RT_TREND:
    case QMVQuoteType::RT_BUYSELLPOWER:
    case QMVQuoteType::RT_HISTREND:
    case QMVQuoteType::RT_HISTREND_INDEX:
    case QMVQuoteType::RT_FUTURES_TOTAL:
    case QMVQuoteType::RT_STOCKTICK:
    case QMVQuoteType::RT_LEVEL_TICK:
    case QMVQuoteType::RT_INDEX_LEAD:
    case QMVQuoteType::RT_INDEX_TREND:
    case QMVQuoteType::RT_INDEX_ADL:
    case QMVQuoteType::RT_INDEX_DUOKONG:
    case QMVQuoteType::RT_INDEX_BUYSELL:
    case QMVQuoteType::RT_LEVEL2_EX:
        break;
    default:
        return std::nullopt;
    }
    const auto ask = qmv::ReadAskData(request);
    if (!ask || ask->codes.empty())
        return std::vector<QByteArray>{};
    const CodeInfo& code = ask->codes.front();
    const Security* s = market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode)));
    // Level-2 requests branch off before the null check because LevelReplies accepts a missing
    // stock.
    if (type == QMVQuoteType::RT_LEVEL2_EX)
        return LevelReplies(market, s, ask->head, TailAt<std::uint16_t>(*ask, 1, 0),
                            TailAt<std::uint16_t>(*ask, 1, 2) != 0, TailAt<std::int16_t>(*ask, 1, 4),
                            TailAt<std::int16_t>(*ask, 1, 6));
    if (!s)
        return std::vector<QByteArray>{};
    switch (type)
    {
    case QMVQuoteType::RT_TREND:
        return std::vector<QByteArray>{TrendReply(market, *s, ask->head)};
    case QMVQuoteType::RT_BUYSELLPOWER:
        return std::vector<QByteArray>{BuySellReply(market, *s, ask->head)};
    case QMVQuoteType::RT_HISTREND:
    case QMVQuoteType::RT_HISTREND_INDEX:
        return std::vector<QByteArray>{HisTrendReply(market, *s, ask->head, type, TailAt<std::int32_t>(*ask, 1, 0))};
    case QMVQuoteType::RT_FUTURES_TOTAL:
        return std::vector<QByteArray>{FuturesTotalReply(market, *s, ask->head)};
    case QMVQuoteType::RT_STOCKTICK:
        return std::vector<QByteArray>{
            TickReply(market, *s, ask->head, type, TailAt<std::int16_t>(*ask, 1, 0), TailAt<std::int16_t>(*ask, 1, 2))};
    case QMVQuoteType::RT_LEVEL_TICK:
        if (!HasLevel2(*s))
            return std::vector<QByteArray>{};
        return std::vector<QByteArray>{
            TickReply(market, *s, ask->head, type, TailAt<std::int16_t>(*ask, 1, 0), TailAt<std::int16_t>(*ask, 1, 2))};
    // Only the five index chart types get this far, as the first switch has turned away every
    // other type. A security that is not an index gets no reply.
    default:
        if (!IsIndex(market, *s))
            return std::vector<QByteArray>{};
        return std::vector<QByteArray>{IndexTrendReply(market, *s, ask->head, type)};
    }
}

} // namespace sim
