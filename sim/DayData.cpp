#include "sim/DayData.h"

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "sim/Random.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace sim
{
namespace
{
constexpr std::uint64_t kExRightsSalt = 0x45585249;
constexpr std::uint64_t kMinuteSalt = 0x4D494E55;
constexpr int kPeriodMinute = 192;
constexpr int kPeriodFiveMinutes = 48;
constexpr int kPeriodDay = 16;
// The most bars one reply carries, and the deepest history of minute bars.
constexpr int kMaxBars = 2000;
constexpr int kMaxMinuteDays = 400;
// Off-exchange funds and their money-market kind.
constexpr std::uint16_t kOutFund = 0x4600;
// A fund figure below zero is sent as its size with this bit above.
constexpr std::uint32_t kNegative = 0x10000000;

std::int32_t Clamp32(double v)
{
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

std::uint32_t ClampU32(double v)
{
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 4294967295.0));
}

std::uint32_t SignMagnitude(double v)
{
    const auto size = static_cast<std::uint32_t>(std::min(std::llround(std::fabs(v)), 0x0FFFFFFFll));
    return v < 0 ? size | kNegative : size;
}

QDate DateOf(int yyyymmdd)
{
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

// The shares in one unit of a bar's volume: the market's hand, in which the
// quote counts the day's volume too (an index's hand is 100 shares, a Hong
// Kong board's its board lot).
double BarVolumeUnit(const MarketDef& def)
{
    return std::max(1, def.lot);
}

ChartBar FromDay(const MarketDef& def, const DayBar& day)
{
    return {static_cast<std::uint32_t>(day.date),
            day.open,
            day.high,
            day.low,
            day.close,
            Clamp32(day.amount / 1000.0),
            ClampU32(std::floor(static_cast<double>(day.volume) / BarVolumeUnit(def)))};
}

// Folds the next bar into one that spans both.
void Fold(ChartBar& into, const ChartBar& next)
{
    into.high = std::max(into.high, next.high);
    into.low = std::min(into.low, next.low);
    into.close = next.close;
    into.date = next.date;
    into.money = Clamp32(double(into.money) + next.money);
    into.volume = ClampU32(double(into.volume) + next.volume);
}

// The day bars of a security, oldest first, with the prices before each
// payout raised unless adjusted prices are asked for.
std::vector<ChartBar> Days(const Market& market, const Security& security, int count, bool adjusted)
{
    std::vector<ChartBar> bars;
    const MarketDef& def = market.MarketOf(security);
    for (const DayBar& day : market.DayBars(security, count))
        bars.push_back(FromDay(def, day));
    if (adjusted)
        return bars;
    double factor = 1;
    for (auto it = bars.rbegin(); it != bars.rend(); ++it)
    {
        if (factor != 1)
        {
            it->open = Clamp32(it->open * factor);
            it->high = Clamp32(it->high * factor);
            it->low = Clamp32(it->low * factor);
            it->close = Clamp32(it->close * factor);
            it->volume = ClampU32(it->volume / factor);
        }
        if (IsExRightsDay(market, security, static_cast<int>(it->date)))
            factor *= kExRightsFactor;
    }
    return bars;
}

// Week (by ISO week) or month bars from day bars.
std::vector<ChartBar> Gather(const std::vector<ChartBar>& days, bool month)
{
    std::vector<ChartBar> out;
    int lastKey = -1;
    for (const ChartBar& day : days)
    {
        const QDate date = DateOf(static_cast<int>(day.date));
        int year = 0;
        const int week = date.weekNumber(&year);
        const int key = month ? date.year() * 100 + date.month() : year * 100 + week;
        if (key != lastKey)
            out.push_back(day);
        else
            Fold(out.back(), day);
        lastKey = key;
    }
    return out;
}

// The off-exchange funds carry their changes in the volume and amount
// fields: week and month change, or the money-market fund's daily yield per
// 10,000 units as its price and the seven-day yield, all x 10000.
void FundFigures(const Security& security, std::vector<ChartBar>& bars)
{
    const bool moneyMarket = (security.type & 0x000F) == 4;
    for (std::size_t i = 0; i < bars.size(); ++i)
    {
        ChartBar& bar = bars[i];
        if (moneyMarket)
        {
            const auto h = Hash({kMinuteSalt, static_cast<std::uint64_t>(security.index), bar.date});
            const std::int32_t yield = 4000 + static_cast<std::int32_t>(Below(h, 8000));
            bar.open = bar.high = bar.low = bar.close = yield;
            bar.volume = SignMagnitude(15000 + 20000 * Unit(Mix(h)));
            bar.money = 0;
            continue;
        }
        const auto change = [&](std::size_t back)
        {
            const ChartBar& from = bars[i >= back ? i - back : 0];
            return from.close > 0 ? (double(bar.close) / from.close - 1) * 100 * 10000 : 0.0;
        };
        bar.volume = SignMagnitude(change(5));
        bar.money = static_cast<std::int32_t>(SignMagnitude(change(22)));
    }
}

std::uint32_t MinuteDate(int yyyymmdd, int hhmm)
{
    const int year = yyyymmdd / 10000;
    const int mmdd = yyyymmdd % 10000;
    return static_cast<std::uint32_t>(year % 20) * 100000000u + static_cast<std::uint32_t>(mmdd * 10000 + hhmm);
}

// One-minute bars of a past day: a path from the open to the close that
// touches the day's high and low.
// A random walk over the day's minutes, bridged so that it ends where it
// began.
std::vector<double> MinuteWalk(const Security& security, const ChartBar& day, int minutes)
{
    std::vector<double> path(static_cast<std::size_t>(minutes) + 1);
    double walk = 0;
    for (int i = 0; i <= minutes; ++i)
    {
        const auto h =
            Hash({kMinuteSalt, static_cast<std::uint64_t>(security.index), day.date, static_cast<std::uint64_t>(i)});
        walk += Normal(h);
        path[std::size_t(i)] = walk;
    }
    const double end = path.back();
    for (int i = 0; i <= minutes; ++i)
        path[std::size_t(i)] = path[std::size_t(i)] - end * i / minutes;
    return path;
}

// The walk laid from the open to the close, stretched to the high and low.
std::vector<std::int32_t> MinutePrices(const MarketDef& def, const ChartBar& day, const std::vector<double>& path)
{
    const int minutes = int(path.size()) - 1;
    const auto [lo, hi] = std::minmax_element(path.begin(), path.end());
    const double span = std::max(1e-9, *hi - *lo);
    const double step = std::max(1, def.step);
    std::vector<std::int32_t> price(path.size());
    for (int i = 0; i <= minutes; ++i)
    {
        const double t = double(i) / minutes;
        const double base = day.open + (day.close - day.open) * t;
        const double shape = (path[std::size_t(i)] - *lo) / span; // 0 .. 1
        // Mostly the walk, partly the drift from open to close: both lie
        // within the day's range, so the path reaches its high and low at
        // the walk's extremes rather than in a lone spike.
        const double level = day.low + shape * (day.high - day.low) * 0.7 + (base - day.low) * 0.3;
        price[std::size_t(i)] =
            static_cast<std::int32_t>(std::clamp(std::round(level / step) * step, double(day.low), double(day.high)));
    }
    price.front() = day.open;
    price.back() = day.close;
    return price;
}

// Each minute's part of the day's volume: busier at the open and the close,
// and uneven from minute to minute.
std::vector<double> MinuteWeights(const Security& security, const ChartBar& day, int minutes)
{
    std::vector<double> weight(static_cast<std::size_t>(minutes));
    for (int i = 0; i < minutes; ++i)
    {
        const double t = (i + 0.5) / minutes;
        const auto h = Hash({kMinuteSalt, static_cast<std::uint64_t>(security.index), day.date,
                             static_cast<std::uint64_t>(i), 0x564F4C});
        weight[std::size_t(i)] = (1.0 + 3.0 * (t - 0.5) * (t - 0.5) * 4) * (0.4 + 1.2 * Unit(h));
    }
    return weight;
}

std::vector<ChartBar> PastMinutes(const MarketDef& def, const Security& security, const ChartBar& day)
{
    const int minutes = def.TotalMinutes();
    std::vector<ChartBar> out;
    if (minutes <= 0)
        return out;
    const std::vector<double> path = MinuteWalk(security, day, minutes);
    const std::vector<std::int32_t> price = MinutePrices(def, day, path);
    // The minutes that carry the day's high and low: those ending nearest
    // the walk's top and bottom.
    const auto [lo, hi] = std::minmax_element(path.begin(), path.end());
    const int highAt = std::clamp(int(hi - path.begin()), 1, minutes);
    const int lowAt = std::clamp(int(lo - path.begin()), 1, minutes);
    const std::vector<double> weight = MinuteWeights(security, day, minutes);
    double weights = 0;
    for (const double w : weight)
        weights += w;
    // Each minute takes the whole hands and thousands of the running share
    // less those before it, so that the minutes add up to the day's bar.
    double share = 0;
    double volumeBefore = 0;
    double moneyBefore = 0;
    for (int i = 1; i <= minutes; ++i)
    {
        ChartBar bar;
        bar.date = MinuteDate(static_cast<int>(day.date), def.PointTime(i));
        bar.open = price[std::size_t(i - 1)];
        bar.close = price[std::size_t(i)];
        bar.high = std::max(bar.open, bar.close);
        bar.low = std::min(bar.open, bar.close);
        if (i == highAt)
            bar.high = day.high;
        if (i == lowAt)
            bar.low = day.low;
        bar.high = std::max({bar.high, bar.open, bar.close});
        bar.low = std::min({bar.low, bar.open, bar.close});
        share = i == minutes ? 1.0 : share + weight[std::size_t(i - 1)] / weights;
        const double volume = std::floor(day.volume * share);
        const double money = std::floor(day.money * share);
        bar.volume = ClampU32(volume - volumeBefore);
        bar.money = Clamp32(money - moneyBefore);
        volumeBefore = volume;
        moneyBefore = money;
        out.push_back(bar);
    }
    return out;
}

// One-minute bars of today, from the trend.
std::vector<ChartBar> TodayMinutes(const Market& market, const MarketDef& def, const Security& security, int date)
{
    std::vector<ChartBar> out;
    const auto trend = market.Trend(security);
    // Each minute's hands are the whole hands of the running total less
    // those before it, as the intraday trend counts them: the minutes add up
    // to the day's bar.
    const double unit = BarVolumeUnit(def);
    double total = 0;
    double counted = 0;
    for (std::size_t i = 0; i < trend.size(); ++i)
    {
        const TrendPoint& p = trend[i];
        total += p.volume;
        if (i == 0 && trend.size() > 1)
            continue; // the opening auction joins the first minute
        const double hands = std::floor(total / unit);
        ChartBar bar{MinuteDate(date, p.time), p.open, p.high, p.low, p.price, Clamp32(p.amount / 1000.0),
                     ClampU32(hands - counted)};
        counted = hands;
        out.push_back(bar);
    }
    return out;
}

// Groups consecutive bars of one day n at a time.
std::vector<ChartBar> Group(const std::vector<ChartBar>& bars, int n)
{
    if (n <= 1)
        return bars;
    std::vector<ChartBar> out;
    int inGroup = 0;
    std::uint32_t day = 0;
    for (const ChartBar& bar : bars)
    {
        const std::uint32_t thisDay = bar.date / 10000;
        if (inGroup == 0 || thisDay != day || inGroup == n)
        {
            out.push_back(bar);
            inGroup = 1;
            day = thisDay;
        }
        else
        {
            Fold(out.back(), bar);
            ++inGroup;
        }
    }
    return out;
}

// Takes count bars ending begin bars before the newest.
std::vector<ChartBar> Window(const std::vector<ChartBar>& bars, int begin, int count)
{
    const int end = std::max(0, static_cast<int>(bars.size()) - begin);
    const int start = std::max(0, end - count);
    return {bars.begin() + start, bars.begin() + end};
}

// The 39 figures of a company's finance record (positions as the client's
// finance table numbers them): share counts in 10,000 shares, amounts in
// thousands of yuan. The balance sheet and the income statement are worked
// out from the company's few figures, so that they agree with each other:
// assets are equity and debts, and the pre-tax profit is the net profit
// before a quarter's tax.
std::vector<float> FinanceFigures(const Finance& f, int seed)
{
    constexpr double kThousands = 10; // 10,000 yuan in thousands
    const double equity = f.navps * f.totalShares;
    const double equityRatio = 0.35 + 0.05 * (seed % 7);
    const double assets = equity / equityRatio;
    const double debts = assets - equity;
    const double preTax = f.profit / 0.75;
    std::vector<float> all(39, 0.0f);
    auto amount = [&all](int at, double tenThousands) { all[std::size_t(at)] = float(tenThousands * kThousands); };
    all[0] = float(f.eps);
    all[2] = float(f.totalShares);
    all[4] = float(f.totalShares - f.floatShares); // the founders' shares, not yet traded
    all[8] = float(f.floatShares);
    amount(11, assets);
    amount(12, assets * 0.48);
    amount(13, assets * 0.32);
    amount(14, assets * 0.06);
    amount(15, assets * 0.14);
    amount(16, debts * 0.68);
    amount(17, debts * 0.32);
    amount(18, equity * 0.35);
    all[19] = float(f.navps * 0.35);
    amount(20, equity);
    amount(21, f.revenue);
    amount(22, f.revenue * 0.22);
    amount(23, preTax * 0.02);
    amount(24, preTax * 0.92);
    amount(25, preTax * 0.05);
    amount(26, preTax * 0.02);
    amount(27, preTax * 0.01);
    amount(29, preTax);
    amount(30, f.profit);
    amount(31, f.profit);
    amount(32, equity * 0.3);
    all[33] = float(f.navps * 0.3);
    all[34] = float(f.eps);
    all[35] = float(f.navps);
    all[36] = float(f.navps);
    all[37] = float(equityRatio * 100);
    all[38] = float(f.roe);
    return all;
}
} // namespace

bool IsExRightsDay(const Market& market, const Security& security, int date)
{
    const MarketDef& def = market.MarketOf(security);
    if (def.board != Board::Stock || (security.type & 0x000F) == 0 || (security.type & 0x000F) == 14)
        return false;
    return Below(Hash({market.Seed(), kExRightsSalt, static_cast<std::uint64_t>(security.index),
                       static_cast<std::uint64_t>(date)}),
                 180) == 0;
}

std::vector<ChartBar> ChartBars(const Market& market, const Security& security, int periodType, int periodNum,
                                int begin, int count, bool adjusted)
{
    begin = std::max(0, begin);
    count = std::clamp(count, 1, kMaxBars);
    const MarketDef& def = market.MarketOf(security);
    const bool fund = (security.type & 0xFFF0) == kOutFund;
    if (periodType == kPeriodDay || fund)
    {
        const int per = periodNum >= 30 ? 23 : periodNum >= 7 ? 6 : 1;
        const int days = std::min(5000, (begin + count + 1) * per + 25);
        std::vector<ChartBar> bars = Days(market, security, days, adjusted);
        if (fund)
            FundFigures(security, bars);
        else if (periodNum >= 7)
            bars = Gather(bars, periodNum >= 30);
        return Window(bars, begin, count);
    }
    // Minute bars: five-minute bars are the base of 15, 30 and 60 minutes.
    const int perBar = periodType == kPeriodMinute ? 1 : 5 * std::max(1, int(periodNum));
    const int minutesPerDay = std::max(1, def.TotalMinutes());
    const int wanted = begin + count;
    const int daysNeeded = std::min(kMaxMinuteDays, wanted * perBar / minutesPerDay + 2);
    const std::vector<ChartBar> days = Days(market, security, daysNeeded, adjusted);
    std::vector<ChartBar> minutes;
    for (std::size_t i = 0; i + 1 < days.size(); ++i)
    {
        const auto past = PastMinutes(def, security, days[i]);
        minutes.insert(minutes.end(), past.begin(), past.end());
    }
    const auto today = TodayMinutes(market, def, security, market.QuoteOf(security).date);
    minutes.insert(minutes.end(), today.begin(), today.end());
    std::vector<ChartBar> bars =
        periodType == kPeriodMinute ? minutes : Group(Group(minutes, 5), std::max(1, int(periodNum)));
    (void)kPeriodFiveMinutes;
    return Window(bars, begin, count);
}

std::optional<PastDay> PastDayOf(const Market& market, const Security& security, int date)
{
    const auto stored = market.DayBars(security, kMaxMinuteDays);
    const auto traded = Days(market, security, kMaxMinuteDays, false);
    std::size_t i = 0;
    while (i < traded.size() && traded[i].date != static_cast<std::uint32_t>(date))
        ++i;
    if (i >= traded.size() || i >= stored.size())
        return std::nullopt;
    PastDay past;
    past.day = traded[i];
    past.prevClose = i > 0 ? traded[i - 1].close : traded[i].open;
    past.minutes = PastMinutes(market.MarketOf(security), security, traded[i]);
    // The prices before a payout stand higher and the volume lower by the
    // same factor.
    const double factor = stored[i].close > 0 ? double(traded[i].close) / stored[i].close : 1.0;
    past.volume = double(stored[i].volume) / std::max(factor, 1e-9);
    return past;
}

QByteArray DayDataReply(const Market& market, const QByteArray& request)
{
    qmv::WireReader reader(request);
    const auto head = reader.read<AskData>();
    const auto* ask = &head;
    if (!reader.ok() || request.size() < 40)
        return {};
    const std::int16_t periodNum = reader.i16();
    reader.u16();
    const std::int32_t begin = reader.i32();
    const std::uint16_t day = reader.u16();
    const std::int16_t periodType = reader.i16();
    const CodeInfo code = ask->m_nPrivateKey.m_pCode;
    qmv::WireWriter out;
    out.u16(QMVQuoteType::RT_TECHDATA_EX).u8(ask->m_nIndex).u8(0).u32(ask->m_lKey).put(code);
    const Security* security = market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode)));
    if (!security || !reader.ok())
    {
        out.i32(0);
        return out.take();
    }
    const int count = std::max(1, int(day) / std::max<int>(1, periodNum));
    const bool adjusted = (ask->m_nOption & kDayDataAdjusted) != 0;
    const auto bars = ChartBars(market, *security, periodType, periodNum, begin, count, adjusted);
    out.i32(static_cast<std::int32_t>(bars.size()));
    for (const ChartBar& bar : bars)
        out.u32(bar.date).i32(bar.open).i32(bar.high).i32(bar.low).i32(bar.close).i32(bar.money).u32(bar.volume).u32(0);
    return out.take();
}

QByteArray FinanceReply(const Market& market, const QByteArray& request)
{
    qmv::WireReader reader(request);
    const auto head = reader.read<AskData>();
    const auto* ask = &head;
    if (!reader.ok())
        return {};
    // The stock is named in the head, and again after it.
    CodeInfo code = ask->m_nPrivateKey.m_pCode;
    if (code.m_cCodeType == 0 && reader.need(sizeof(CodeInfo)))
        code = reader.read<CodeInfo>();
    qmv::WireWriter out;
    out.u16(QMVQuoteType::RT_FINANCE).u8(ask->m_nIndex).u8(0).u32(ask->m_lKey).put(code);
    // @16 the figures asked for: 0x7FFFFFFF all, else the one position (any
    // option that names none asks for the circulating shares).
    const bool one = ask->m_nSize != 9999;
    const int asked = int(std::uint16_t(~ask->m_nOption));
    const int position = asked < 39 ? asked : 8;
    out.u32(one ? std::uint32_t(position) : 0x7FFFFFFFu);
    const Security* security = market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode)));
    if (!security || !security->hasFinance)
    {
        out.u32(0);
        return out.take();
    }
    const std::vector<float> all = FinanceFigures(security->finance, security->index);
    std::vector<float> figures = all;
    if (one)
        figures = {all[std::size_t(position)]};
    out.u32(static_cast<std::uint32_t>(figures.size()));
    for (float v : figures)
        out.put(v);
    return out.take();
}

} // namespace sim
