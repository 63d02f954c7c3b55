/*
 * Draws a whole market from a seed, a date and a count, then moves each security's price tick by
 * tick as the clock runs. The constructor builds markets, securities and blocks in that order,
 * since each step reads what the one before left. A query turns the clock into a tick number,
 * Advance brings the security's cached path up to it, and quotes, ticks, trend points and day bars
 * are read from that path. Draws are hashes of the seed, a stream tag and the security or tick, so
 * walking a day again gives the same prices. The path and history caches are written even by const
 * methods.
 */
#include "sim/Market.h"

#include "sim/Names.h"
#include "sim/Random.h"

#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <set>

namespace sim
{
namespace
{

// Draw streams: each kind of draw has its own tag so that they never collide.
enum Stream : std::uint64_t
{
    // The numbers themselves go into the hashes, so renumbering these or putting a new one in the
    // middle changes the market that a given seed yields.
    kName = 1,
    kPrice,
    kVolume,
    kTick,
    kTickVolume,
    kLadder,
    kDrift,
    kGap,
    kHistory,
    kFinance,
    kBlock,
    kLot,
};

// Clock times must become minutes before they are subtracted: 1130 gives 690 and 930 gives 570, a
// difference of 120.
int Minutes(int hhmm)
{
    return hhmm / 100 * 60 + hhmm % 100;
}

// The inverse of Minutes: 690 gives 1130.
int Hhmm(int minutes)
{
    return minutes / 60 * 100 + minutes % 60;
}

// Sessions stand in time order and don't overlap, because PointTime uses them up one after
// another. These two make 120 + 120 = 240 minutes.
const std::vector<Session> kShSz = {{930, 1130}, {1300, 1500}};
const std::vector<Session> kHongKong = {{930, 1200}, {1300, 1600}};
const std::vector<Session> kCommodity = {{900, 1015}, {1030, 1130}, {1330, 1500}};
const std::vector<Session> kOverseas = {{900, 1700}};
// One session of 1439 minutes, which with the opening point makes 1440 points, one for each minute
// of the day.
const std::vector<Session> kAllDay = {{0, 2359}};

// Counts encoded bytes, not characters: a common Chinese character takes two and an ASCII one
// takes one, so the limit of 16 in Unique is eight such characters.
int GbkLength(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return static_cast<int>(QByteArray(encoder(text)).size());
}

// Moves at least one day, then on past Saturday and Sunday: Friday with direction 1 gives Monday.
// The direction is 1 or -1; with 0 a weekend date would loop for ever.
QDate NextWeekday(QDate date, int direction)
{
    do
        date = date.addDays(direction);
    while (date.dayOfWeek() > 5);
    return date;
}

// 5 January 2026 gives 20260105, a form that HistoryBar takes apart again.
int DateNumber(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// The size of a typical day's move as a fraction of the price. MoveLevel scales it down to one
// tick, and HistoryBar uses it for whole days.
double DailyVolatility(const MarketDef& market)
{
    switch (market.board)
    {
    case Board::Index:
        return 0.012;
    case Board::HongKong:
        return 0.02;
    case Board::Futures:
        return 0.015;
    case Board::Forex:
        return 0.004;
    case Board::Stock:
        break;
    }
    // The low digit of the type is the kind of security: 0x1103 and 0x1203 are bonds, 0x1104 and
    // 0x1204 funds, and the rest of the stock board takes the default.
    switch (market.type & 0x000F)
    {
    case 3:
        return 0.003; // bonds
    case 4:
        return 0.012; // funds
    default:
        return 0.025;
    }
}

// Commodities of a futures or overseas exchange: name, letters, price in
// currency units, price step.
struct Commodity
{
    const char* name;
    const char* initials;
    // A contract's code is these letters followed by a four-digit year and month, and StepAt finds
    // the commodity again from that form.
    const char* letters;
    double price;
    // In currency units like the price; StepAt multiplies it by the market's price unit, so 0.02
    // at 1000 units becomes a step of 20.
    double step;
};

// The lists are built once and live as long as the program, so the returned reference stays valid.
// Their order fixes the order of the contracts, and with it the index each security gets.
const std::vector<Commodity>& CommoditiesOf(std::uint16_t type)
{
    static const std::vector<Commodity> dalian = {{"豆一", "DY", "A", 4500, 1}, {"豆粕", "DP", "M", 3300, 1},
                                                  {"玉米", "YM", "C", 2600, 1}, {"棕油", "ZY", "P", 7800, 2},
                                                  {"塑料", "SL", "L", 8200, 5}, {"铁矿", "TK", "I", 820, 0.5}};
    static const std::vector<Commodity> shanghai = {{"沪铜", "HT", "CU", 68000, 10}, {"沪铝", "HL", "AL", 19000, 5},
                                                    {"沪锌", "HX", "ZN", 22000, 5},  {"沪金", "HJ", "AU", 450, 0.02},
                                                    {"螺纹", "LW", "RB", 3700, 1},   {"橡胶", "XJ", "RU", 14000, 5}};
    static const std::vector<Commodity> zhengzhou = {{"白糖", "BT", "SR", 6300, 1}, {"棉花", "MH", "CF", 15500, 5},
                                                     {"菜油", "CY", "OI", 8900, 1}, {"强麦", "QM", "WH", 2900, 1},
                                                     {"甲醇", "JC", "MA", 2500, 1}, {"玻璃", "BL", "FG", 1600, 1}};
    static const std::vector<Commodity> financial = {{"股指", "GZ", "IF", 3800, 0.2},  {"上证", "SZ", "IH", 2600, 0.2},
                                                     {"中证", "ZZ", "IC", 5600, 0.2},  {"二债", "ED", "TS", 101, 0.002},
                                                     {"五债", "WZ", "TF", 102, 0.005}, {"十债", "SZ", "T", 103, 0.005}};
    static const std::vector<Commodity> overseas = {{"原油", "YY", "CL", 78, 0.01},   {"黄金", "HJ", "GC", 2000, 0.1},
                                                    {"白银", "BY", "SI", 24, 0.005},  {"铜", "T", "HG", 3.8, 0.0005},
                                                    {"大豆", "DD", "ZS", 1300, 0.25}, {"玉米", "YM", "ZC", 480, 0.25},
                                                    {"小麦", "XM", "ZW", 600, 0.25},  {"原糖", "YT", "SB", 24, 0.01}};
    switch (type)
    {
    case 0x4101:
        return dalian;
    case 0x4201:
        return shanghai;
    case 0x4301:
        return zhengzhou;
    case 0x4501:
        return financial;
    // The overseas list also answers for a type that has no case of its own, 0x5201 among them.
    default:
        return overseas;
    }
}

struct Currency
{
    const char* code;
    const char* name;
    const char* initials;
    // How much of the currency one dollar buys. A cross rate is the quotient of two of these: one
    // euro in yuan is 7.1 / 0.92, about 7.72.
    double perDollar;
};

// Eleven currencies make 11 * 10 = 110 ordered pairs, 20 of them with the dollar. AddCurrencies
// walks them in this order.
const std::vector<Currency> kCurrencies = {
    {"USD", "美元", "MY", 1.0},   {"CNY", "人民币", "RMB", 7.1}, {"EUR", "欧元", "OY", 0.92},
    {"JPY", "日元", "RY", 145.0}, {"GBP", "英镑", "YB", 0.79},   {"HKD", "港币", "GB", 7.8},
    {"AUD", "澳元", "AY", 1.5},   {"CAD", "加元", "JY", 1.36},   {"CHF", "瑞郎", "RL", 0.88},
    {"NZD", "纽元", "NY", 1.65},  {"SGD", "新元", "XY", 1.34},
};

// A tick's volume: around the day's mean, in whole lots.
std::uint32_t TickVolume(const Security& security, const MarketDef& market, int perDay, std::uint64_t h)
{
    // Currencies and open-end funds have no day volume, so their ticks carry a price but no trade
    // size.
    if (security.dayVolume <= 0)
        return 0;
    const double mean = static_cast<double>(security.dayVolume) / perDay;
    const int lot = std::max(1, market.lot);
    // Subtracting 0.245, which is 0.7 * 0.7 / 2, keeps the mean of the log-normal factor at one
    // for a standard normal draw, so ticks average out at the wanted mean.
    const double drawn = mean * std::exp(0.7 * Normal(h) - 0.245);
    // With a lot of 100, a draw of 230 becomes 200, and a draw of 30 would round to nothing and is
    // raised to one lot.
    return static_cast<std::uint32_t>(std::max<double>(lot, std::round(drawn / lot) * lot));
}

// A number written with at least the given count of digits.
std::string Digits(int value, int width)
{
    // Digits(7, 4) gives 0007, while a number that is already longer than the width is left whole.
    std::string text = std::to_string(value);
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') + text;
}

// A run of securities of one market: codes from the first on, prices drawn
// between low and high.
struct Plan
{
    std::uint16_t type;
    int first;
    int count;
    // Codes are padded with zeros to this width: first 1 and width 6 start the run at 000001.
    int width;
    double low;
    double high;
};

// The day's volume of a security without company figures.
double DayVolume(const MarketDef& market, const Security& security, std::uint64_t h)
{
    switch (market.board)
    {
    case Board::Index:
        return 2e9 * (0.2 + Unit(h));
    case Board::Stock:
        return 5e6 * (0.1 + Unit(h)); // bonds and funds
    case Board::HongKong:
        return 1e7 * (0.05 + Unit(h));
    case Board::Futures:
        // Types 0x46xx are the open-end funds, which share the futures board but have no traded
        // volume.
        return (security.type & 0xFF00) == 0x4600 ? 0 : 2e5 * (0.05 + Unit(h));
    case Board::Forex:
        break;
    }
    return 0;
}

} // namespace

// Counts trading time only, so the breaks between sessions are left out. A day has one point more
// than this, since the opening minute is point 0.
int MarketDef::TotalMinutes() const
{
    int total = 0;
    for (const auto& s : sessions)
        total += Minutes(s.close) - Minutes(s.open);
    return total;
}

// The time as hhmm, or -1 for a point outside the day. With sessions 930-1130 and 1300-1500, point
// 0 is 930, point 120 is 1130, point 121 is 1301, point 240 is 1500, and 241 gives -1.
int MarketDef::PointTime(int point) const
{
    if (point < 0 || sessions.empty())
        return -1;
    int rest = point;
    for (std::size_t i = 0; i < sessions.size(); ++i)
    {
        const int length = Minutes(sessions[i].close) - Minutes(sessions[i].open);
        // With <= the closing minute belongs to the session it ends, so the next session's opening
        // minute gets no point of its own and the day stays at TotalMinutes() + 1 points.
        if (rest <= length)
            return Hhmm(Minutes(sessions[i].open) + rest);
        rest -= length;
    }
    return -1;
}

Market::Market(std::uint64_t seed, QDate today, int count)
    : m_seed(seed)
    , m_today(today.isValid() ? today : QDate(2026, 1, 5))
{
    // Markets come first because pricing a security reads its market's price unit and step.
    BuildMarkets();
    // The extra point is the opening minute; without it the last minute of the day would have no
    // ticks.
    for (const auto& market : m_markets)
        m_ticksPerDay.push_back((market.TotalMinutes() + 1) * kTicksPerPoint);
    BuildSecurities(std::max(count, 0));
    BuildBlocks();
    // Both caches are indexed by Security::index, so they are sized once the list of securities is
    // complete.
    m_paths.resize(m_securities.size());
    m_history.resize(m_securities.size());
}

// Fills the table that the other code looks up by position or type. Prices are whole numbers of
// 1/unit, so 3.25 at 1000 is 3250. A step of 0 means that StepAt works the step out from the price
// or the commodity, and a limit of 0 means no daily limit.
void Market::BuildMarkets()
{
    auto add = [this](std::uint16_t type, const char* name, Board board, int unit, int step, int lot, int decimals,
                      double limit, const std::vector<Session>& sessions) {
        m_markets.push_back({type, QString::fromUtf8(name), board, unit, step, lot, decimals, limit, sessions});
    };
    add(0x1100, "上证指数", Board::Index, 1000, 10, 100, 2, 0, kShSz);
    add(0x1101, "上证A股", Board::Stock, 1000, 10, 100, 2, 0.1, kShSz);
    add(0x1102, "上证B股", Board::Stock, 1000, 1, 100, 3, 0.1, kShSz);
    add(0x1103, "上证债券", Board::Stock, 1000, 1, 10, 3, 0.1, kShSz);
    add(0x1104, "上证基金", Board::Stock, 1000, 1, 100, 3, 0.1, kShSz);
    add(0x1200, "深证指数", Board::Index, 1000, 10, 100, 2, 0, kShSz);
    add(0x1201, "深证A股", Board::Stock, 1000, 10, 100, 2, 0.1, kShSz);
    add(0x1202, "深证B股", Board::Stock, 1000, 10, 100, 2, 0.1, kShSz);
    add(0x1203, "深证债券", Board::Stock, 1000, 1, 10, 3, 0.1, kShSz);
    add(0x1204, "深证基金", Board::Stock, 1000, 1, 100, 3, 0.1, kShSz);
    add(0x1206, "中小板", Board::Stock, 1000, 10, 100, 2, 0.1, kShSz);
    add(0x120B, "创业板", Board::Stock, 1000, 10, 100, 2, 0.2, kShSz);
    add(0x2100, "港股指数", Board::HongKong, 1000, 10, 1, 2, 0, kHongKong);
    add(0x2101, "港股主板", Board::HongKong, 1000, 0, 1000, 3, 0, kHongKong);
    add(0x2201, "港股创业板", Board::HongKong, 1000, 0, 1000, 3, 0, kHongKong);
    add(0x4101, "大连商品", Board::Futures, 1000, 0, 1, 0, 0.06, kCommodity);
    add(0x4201, "上海商品", Board::Futures, 1000, 0, 1, 0, 0.06, kCommodity);
    add(0x4301, "郑州商品", Board::Futures, 1000, 0, 1, 0, 0.06, kCommodity);
    add(0x4501, "中金所", Board::Futures, 1000, 0, 1, 1, 0.1, kShSz);
    // The open-end funds follow the order of the kinds in AddOpenEndFunds, which counts its types
    // up from 0x4601.
    add(0x4601, "股票型基金", Board::Futures, 10000, 1, 1, 4, 0, kShSz);
    add(0x4602, "债券型基金", Board::Futures, 10000, 1, 1, 4, 0, kShSz);
    add(0x4603, "混合型基金", Board::Futures, 10000, 1, 1, 4, 0, kShSz);
    add(0x4604, "货币型基金", Board::Futures, 10000, 1, 1, 4, 0, kShSz);
    add(0x5101, "国际指数", Board::Futures, 1000, 10, 1, 2, 0, kOverseas);
    add(0x5201, "外盘期货", Board::Futures, 1000, 0, 1, 2, 0, kOverseas);
    add(0x5400, "国际原油", Board::Futures, 1000, 10, 1, 2, 0, kOverseas);
    add(0x5900, "国际贵金属", Board::Futures, 1000, 10, 1, 2, 0, kOverseas);
    add(0x8100, "基本汇率", Board::Forex, 10000, 1, 1, 4, 0, kAllDay);
    add(0x8200, "交叉汇率", Board::Forex, 10000, 1, 1, 4, 0, kAllDay);
}

// Matches the whole type, not a prefix, and returns null when there is no such market; prefixes
// are the business of MatchesFilter.
const MarketDef* Market::FindMarket(std::uint16_t type) const
{
    for (const auto& market : m_markets)
        if (market.type == type)
            return &market;
    return nullptr;
}

// Makes the market's securities in their fixed order, each with a name not
// given before, until the count is reached.
struct Market::SecurityBuilder
{
    Market& market;
    // A cap on the whole market, not on one kind: once it is reached, Push drops whatever else it
    // is given.
    const int count;
    // Shared by all the Add methods, so a name is unique across markets and not just within one.
    std::set<QString> names;

    int MarketIndex(std::uint16_t type) const
    {
        for (std::size_t i = 0; i < market.m_markets.size(); ++i)
            if (market.m_markets[i].type == type)
                return static_cast<int>(i);
        // An unknown type falls to the first market and its rules, so a type given to Push has to
        // be in BuildMarkets.
        return 0;
    }

    // A name not given before: the draw is repeated, then a digit is added.
    template <class Make>
    Name Unique(Make make, std::uint64_t hash)
    {
        // Each attempt number goes into the hash, so a retry draws another name but the same one
        // on each run. After 24 failures the last draw is kept, even if it is over the length
        // limit.
        Name name;
        for (int attempt = 0; attempt < 24; ++attempt)
        {
            name = make(Hash({hash, static_cast<std::uint64_t>(attempt)}));
            if (!names.contains(name.text) && GbkLength(name.text) <= 16)
                break;
        }
        // Digits pile up, since each round adds to the name of the round before: X, then X1, then
        // X12. Makers that ignore the hash reach this loop whenever their name is taken.
        for (int digit = 1; names.contains(name.text); ++digit)
            name = Join(name, Plain(std::to_string(digit % 10).c_str(), std::to_string(digit % 10).c_str()));
        names.insert(name.text);
        return name;
    }

    // A name given as it stands, made unique like any other.
    Name Fixed(const char* text, const char* initials)
    {
        // The maker returns the same text on each attempt, so the hash plays no part and a clash
        // is settled by digits alone.
        return Unique([&](std::uint64_t) { return Plain(text, initials); }, 0);
    }

    // The callers draw the name before the cap is tested, so a smaller count gives the same first
    // codes, names and prices as a larger one.
    void Push(std::uint16_t type, std::string code, const Name& name, double price)
    {
        if (static_cast<int>(market.m_securities.size()) >= count)
            return;
        Security security;
        // The position in the list is also the key into the path and history caches, the scripted
        // prices and the suspensions, and it goes into the hashes. Reordering the securities
        // therefore changes their prices.
        security.index = static_cast<int>(market.m_securities.size());
        security.market = MarketIndex(type);
        security.type = type;
        security.code = std::move(code);
        security.name = name.text;
        // The initials the client derives from the name, so that a search by
        // initials finds the same securities on both sides.
        QStringEncoder encoder("GB18030");
        security.pinyin = InitialsOf(encoder(name.text));
        // Market, type and code must be set by now, because StepAt reads them.
        const MarketDef& def = market.m_markets[security.market];
        const double units = price * def.priceUnit;
        const int step = market.StepAt(security, static_cast<std::int32_t>(units));
        // Puts the price on the grid: 3.257 at 1000 units with step 10 gives 326 * 10 = 3260. It
        // is at least one step, so a price is never zero.
        security.basePrevClose =
            std::max<std::int32_t>(step, static_cast<std::int32_t>(std::llround(units / step)) * step);
        // The code is copied into the lookup before the next line moves the security away. If a
        // type and code come twice, the lookup keeps the first.
        market.m_byCode.emplace(std::make_pair(type, security.code), security.index);
        market.m_securities.push_back(std::move(security));
    }

    // Spreads prices evenly on a logarithmic scale, so low ones are as common as in a real list:
    // between 3 and 80 a draw of 0.5 gives about 15.5, not 41.5. The low end must be above zero.
    double StockPrice(std::uint64_t tag, double low, double high) const
    {
        const double u = Unit(Hash({market.m_seed, kPrice, tag}));
        return low * std::pow(high / low, u);
    }

    std::uint64_t NameHash(std::uint64_t type, int i) const
    {
        return Hash({market.m_seed, kName, type, static_cast<std::uint64_t>(i)});
    }

    void AddIndices();
    void AddShares();
    void AddBondsAndFunds();
    void AddHongKongIndices();
    void AddFutures();
    void AddOpenEndFunds();
    void AddOverseas();
    void AddCurrencies();
    // Hong Kong companies fill the count.
    void AddHongKongShares();
};

void Market::BuildSecurities(int count)
{
    // The order of these calls fixes the index of each security. The ones before the Hong Kong
    // shares make 8450 securities in all, so those shares appear only when the count is higher.
    SecurityBuilder builder{*this, count, {}};
    builder.AddIndices();
    builder.AddShares();
    builder.AddBondsAndFunds();
    builder.AddHongKongIndices();
    builder.AddFutures();
    builder.AddOpenEndFunds();
    builder.AddOverseas();
    builder.AddCurrencies();
    builder.AddHongKongShares();
    // Volumes and company figures follow from the price.
    for (auto& security : m_securities)
        AddFigures(security);
    // Runs after the loop because it needs the day volumes of all the shares, which AddFigures has
    // just set.
    SetMemberPrices();
}

// The shares of an index are those of its exchange (all shares when the
// market has none there): their prices weighted by their typical day's volume.
void Market::SetMemberPrices()
{
    struct Day
    {
        double turnover = 0;
        double volume = 0;
        // A mean weighted by volume: 100 shares at 10 and 300 at 20 give 7000 / 400 = 17.5.
        double Price() const { return volume > 0 ? turnover / volume : 0; }
    };
    std::map<std::uint16_t, Day> exchanges;
    Day all;
    // Company figures mark the shares, so bonds and funds of the same exchange are left out.
    for (const Security& share : m_securities)
        if (share.hasFinance && share.dayVolume > 0)
        {
            const double volume = static_cast<double>(share.dayVolume);
            const double turnover = volume * share.basePrevClose / MarketOf(share).priceUnit;
            // Dropping the low byte groups by exchange: 0x1101 and 0x1102 both go under 0x1100,
            // which is also the type of that exchange's indices.
            Day& exchange = exchanges[static_cast<std::uint16_t>(share.type & 0xFF00)];
            exchange.turnover += turnover;
            exchange.volume += volume;
            all.turnover += turnover;
            all.volume += volume;
        }
    for (Security& index : m_securities)
    {
        if (MarketOf(index).board != Board::Index)
            continue;
        const auto it = exchanges.find(static_cast<std::uint16_t>(index.type & 0xFF00));
        // A small count can leave an exchange without shares, and then the mean of all shares
        // stands in. With no shares anywhere this is 0, and so is the index's turnover.
        index.memberPrice = it != exchanges.end() ? it->second.Price() : all.Price();
    }
}

// Money traded, in currency units, for a price in price units. An index level is not a price per
// share, so the mean member price is scaled by the index's move: a member price of 15 with the
// index 2% above its base counts as 15.3.
double Market::Turnover(const Security& security, double volume, double price) const
{
    const MarketDef& market = MarketOf(security);
    if (market.board != Board::Index)
        return volume * price / market.priceUnit;
    return security.basePrevClose > 0 ? volume * security.memberPrice * price / security.basePrevClose : 0;
}

// Built-in indices first, with the system's own names.
void Market::SecurityBuilder::AddIndices()
{
    struct FixedIndex
    {
        const char* code;
        const char* name;
        const char* initials;
        double level;
    };
    const FixedIndex shIndices[] = {{"1A0001", "上证指数", "SZZS", 3200},
                                    {"1A0002", "上证A指", "SZAZ", 3350},
                                    {"1A0003", "上证B指", "SZBZ", 260},
                                    {"1B0007", "上证成份", "SZCF", 8600},
                                    {"1A0300", "沪深综合", "HSZH", 3800}};
    const FixedIndex szIndices[] = {{"2A01", "深证成指", "SZCZ", 10500},
                                    {"2A02", "深证A指", "SZAZ", 2100},
                                    {"2A03", "深证B指", "SZBZ", 1150},
                                    {"2C01", "深证综指", "SZZZ", 1950}};
    const auto& industries = Industries();
    for (const auto& f : shIndices)
        Push(0x1100, f.code, Fixed(f.name, f.initials), f.level);
    // Codes run from 1B0010 to 1B0044, clear of 1B0007 above. The industries start over when they
    // run out, and Unique adds a digit to a name that comes again.
    for (int i = 0; i < 35; ++i)
    {
        const Word& w = industries[static_cast<std::size_t>(i) % industries.size()];
        const char* kind = i < 20 ? "指数" : "综指";
        Push(0x1100, "1B" + Digits(10 + i, 4),
             Unique([&](std::uint64_t) { return Join(Plain(w.text, w.initials), Plain(kind, "ZS")); }, 0),
             StockPrice(0x1100u * 100 + i, 800, 6000));
    }
    for (const auto& f : szIndices)
        Push(0x1200, f.code, Fixed(f.name, f.initials), f.level);
    for (int i = 0; i < 26; ++i)
    {
        // The first twelve are regions and the other fourteen industries, so the lists must hold
        // at least that many words.
        const Word& w = i < 12 ? Regions()[static_cast<std::size_t>(i)] : industries[static_cast<std::size_t>(i - 12)];
        Push(0x1200, "2B" + Digits(i + 1, 2),
             Unique([&](std::uint64_t) { return Join(Plain(w.text, w.initials), Plain("成指", "CZ")); }, 0),
             StockPrice(0x1200u * 100 + i, 800, 9000));
    }
}

void Market::SecurityBuilder::AddShares()
{
    // The runs of codes don't meet: 0x1201 ends at 001800 and 0x1206 starts at 002001.
    const Plan shares[] = {{0x1101, 600000, 2500, 6, 3, 80}, {0x1201, 1, 1800, 6, 3, 80},
                           {0x1206, 2001, 900, 6, 5, 90},    {0x120B, 300001, 700, 6, 8, 120},
                           {0x1102, 900901, 50, 6, 0.3, 2},  {0x1202, 200001, 50, 6, 2, 15}};
    const auto& industries = Industries();
    for (const auto& plan : shares)
        for (int i = 0; i < plan.count; ++i)
        {
            // A company's name: a brand and its industry.
            auto company = [&, type = plan.type, i](std::uint64_t h)
            {
                // The industry is drawn from the type and number, not from the attempt, so a
                // repeated draw changes the brand only. It stands at the end of the name, where
                // BuildBlocks looks for it.
                const auto industry = Below(Hash({market.m_seed, kBlock, type, static_cast<std::uint64_t>(i)}), 20);
                return Join(Brand(h), industries[industry]);
            };
            const auto h = NameHash(plan.type, i);
            // Kind 2 is the B shares, whose names end in a fixed suffix in place of an industry.
            const Name name = (plan.type & 0x000F) == 2 ? Unique(
                                                              [](std::uint64_t g) {
                                                                  return Join(Brand(g), Word{"B股", "BG"});
                                                              },
                                                              h)
                                                        : Unique(company, h);
            Push(plan.type, Digits(plan.first + i, plan.width), name,
                 StockPrice(Hash({plan.type, static_cast<std::uint64_t>(i)}), plan.low, plan.high));
        }
}

void Market::SecurityBuilder::AddBondsAndFunds()
{
    const Plan bondsAndFunds[] = {{0x1103, 122001, 400, 6, 95, 110},
                                  {0x1203, 112001, 300, 6, 95, 110},
                                  {0x1104, 510010, 300, 6, 0.8, 4},
                                  {0x1204, 159001, 300, 6, 0.8, 4}};
    for (const auto& plan : bondsAndFunds)
        for (int i = 0; i < plan.count; ++i)
        {
            const bool bond = (plan.type & 0x000F) == 3;
            // Runs through 10 to 25 and starts again, so bonds with the same brand can still
            // differ by year.
            const std::string year = Digits(10 + i % 16, 2);
            auto make = [&](std::uint64_t h)
            {
                return bond ? Join(Join(Plain(year.c_str(), year.c_str()), Brand(h)), Word{"债", "Z"})
                            : Join(Brand(h), Word{i % 3 == 0 ? "ETF" : "基金", i % 3 == 0 ? "ETF" : "JJ"});
            };
            Push(plan.type, Digits(plan.first + i, plan.width), Unique(make, NameHash(plan.type, i)),
                 StockPrice(Hash({plan.type, static_cast<std::uint64_t>(i)}), plan.low, plan.high));
        }
}

void Market::SecurityBuilder::AddHongKongIndices()
{
    const char* hkIndexNames[][2] = {
        {"港股综指", "GGZZ"}, {"港股金融", "GGJR"}, {"港股地产", "GGDC"}, {"港股公用", "GGGY"}, {"港股工商", "GGGS"},
        {"港股科技", "GGKJ"}, {"港股国企", "GGGQ"}, {"港股红筹", "GGHC"}, {"港股小型", "GGXX"}, {"港股中型", "GGZX"}};
    for (int i = 0; i < 10; ++i)
        Push(0x2100, "HKI" + Digits(i + 1, 2), Fixed(hkIndexNames[i][0], hkIndexNames[i][1]),
             StockPrice(0x2100u * 100 + i, 2000, 25000));
}

// Futures: every commodity in the twelve months from next month.
void Market::SecurityBuilder::AddFutures()
{
    const std::uint16_t futures[] = {0x4101, 0x4201, 0x4301, 0x4501};
    for (const auto type : futures)
        for (const auto& c : CommoditiesOf(type))
            for (int m = 1; m <= 12; ++m)
            {
                // From 5 January 2026 the contracts run from 2602 to 2701.
                const QDate month = market.m_today.addMonths(m);
                // Two digits of the year and two of the month. The zero padding matters, because
                // StepAt expects exactly four digits after the letters.
                const std::string yymm = Digits(month.year() % 100 * 100 + month.month(), 4);
                Push(type, std::string(c.letters) + yymm,
                     Fixed((std::string(c.name) + yymm).c_str(), (std::string(c.initials) + yymm).c_str()),
                     c.price * (1 + 0.004 * m));
            }
}

void Market::SecurityBuilder::AddOpenEndFunds()
{
    const char* fundKinds[][2] = {{"成长", "CZ"}, {"债券", "ZQ"}, {"混合", "HH"}, {"货币", "HB"}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 150; ++i)
        {
            // The kind's position gives the type, so fundKinds has to keep the order of types
            // 0x4601 to 0x4604.
            const auto type = static_cast<std::uint16_t>(0x4601 + k);
            auto make = [&](std::uint64_t h) { return Join(Brand(h), Plain(fundKinds[k][0], fundKinds[k][1])); };
            // Each kind starts 10000 codes after the last: 050001, 060001 and so on. The fourth
            // kind starts at 1.0, and MoveLevel keeps it nearly still.
            Push(type, Digits(50001 + k * 10000 + i, 6), Unique(make, NameHash(type, i)),
                 k == 3 ? 1.0 : StockPrice(Hash({type, static_cast<std::uint64_t>(i)}), 0.8, 3.5));
        }
}

void Market::SecurityBuilder::AddOverseas()
{
    const char* regions[][2] = {{"北美", "BM"}, {"南美", "NM"}, {"西欧", "XO"}, {"北欧", "BO"}, {"东欧", "DO"},
                                {"中东", "ZD"}, {"非洲", "FZ"}, {"东亚", "DY"}, {"南亚", "NY"}, {"大洋", "DY"}};
    const char* indexKinds[][2] = {{"综合", "ZH"}, {"科技", "KJ"}, {"工业", "GY"}};
    for (int i = 0; i < 30; ++i)
    {
        // Remainder and quotient together give each of the 10 * 3 pairs of region and kind once.
        const auto* region = regions[i % 10];
        const auto* kind = indexKinds[i / 10];
        Push(0x5101, "GJ" + Digits(i + 1, 4),
             Unique([&](std::uint64_t) { return Join(Plain(region[0], region[1]), Plain(kind[0], kind[1])); }, 0),
             StockPrice(0x5101u * 100 + i, 1000, 30000));
    }
    for (const auto& c : CommoditiesOf(0x5201))
        for (int m = 1; m <= 5; ++m)
        {
            const QDate month = market.m_today.addMonths(m);
            const std::string yymm = Digits(month.year() % 100 * 100 + month.month(), 4);
            // The prefix in the name keeps an overseas contract apart from the domestic one for
            // the same commodity and month, which exists for corn; otherwise Unique would add a
            // digit.
            Push(0x5201, std::string(c.letters) + yymm,
                 Fixed((std::string("外") + c.name + yymm).c_str(), (std::string("W") + c.initials + yymm).c_str()),
                 c.price * (1 + 0.003 * m));
        }
    // The US crude oil index and London gold of the home page's index chart.
    Push(0x5400, "633", Fixed("美原油指", "MYYZ"), 78);
    Push(0x5900, "60881", Fixed("伦敦金", "LDJ"), 2000);
}

void Market::SecurityBuilder::AddCurrencies()
{
    for (const auto& base : kCurrencies)
        for (const auto& quoted : kCurrencies)
        {
            // Both loops run over the same vector, so equal addresses mean the same currency.
            if (&base == &quoted)
                continue;
            // A pair with the dollar on either side is a basic rate, the others are cross rates.
            // The price is how much quoted currency one unit of the base buys: JPY against USD is
            // 1 / 145, stored as 69 at 10000 units.
            const bool dollar = std::string_view(base.code) == "USD" || std::string_view(quoted.code) == "USD";
            Push(dollar ? 0x8100 : 0x8200, std::string(base.code) + quoted.code,
                 Unique([&](std::uint64_t)
                        { return Join(Plain(base.name, base.initials), Plain(quoted.name, quoted.initials)); },
                        0),
                 quoted.perDollar / base.perDollar);
        }
}

void Market::SecurityBuilder::AddHongKongShares()
{
    const Word hkWords[] = {{"控股", "KG"}, {"集团", "JT"}, {"国际", "GJ"},
                            {"实业", "SY"}, {"电讯", "DX"}, {"能源", "NY"}};
    // Each pass adds one security, so the loop ends at the count, or does nothing if the count is
    // already reached.
    for (int i = 0; static_cast<int>(market.m_securities.size()) < count; ++i)
    {
        // One in eight goes to the second board. Taking i / 8 off keeps the main board's codes
        // without gaps: i = 6 is 00007, i = 7 is 08001 and i = 8 is 00008.
        const bool gem = i % 8 == 7;
        const auto type = static_cast<std::uint16_t>(gem ? 0x2201 : 0x2101);
        // The second word is drawn from a remixed hash, so that it isn't tied to the brand.
        auto make = [&](std::uint64_t h) { return Join(Brand(h), hkWords[Below(Mix(h), 6)]); };
        Push(type, Digits(gem ? 8001 + i / 8 : 1 + i - i / 8, 5), Unique(make, NameHash(0x2000, i)),
             StockPrice(Hash({0x2000u, static_cast<std::uint64_t>(i)}), 0.3, 300));
    }
}

void Market::AddFigures(Security& security)
{
    const MarketDef& market = m_markets[security.market];
    const auto h = Hash({m_seed, kFinance, static_cast<std::uint64_t>(security.index)});
    // Only shares get company figures; bonds (kind 3) and funds (kind 4) sit on the stock board
    // too, but get a plain volume.
    const bool share = market.board == Board::Stock && (security.type & 0x000F) != 3 && (security.type & 0x000F) != 4;
    if (share)
        AddCompanyFigures(security, h);
    else
        security.dayVolume = static_cast<std::int64_t>(DayVolume(market, security, h));
    // Cut down to whole lots: with a lot of 100, 12345 becomes 12300.
    if (market.lot > 1)
        security.dayVolume = security.dayVolume / market.lot * market.lot;
}

// Figures hang together because each follows from the price or from one before it, so the order of
// the statements matters. Share counts, profit and revenue are in ten thousands.
void Market::AddCompanyFigures(Security& security, std::uint64_t h) const
{
    const MarketDef& market = m_markets[security.market];
    const double price = static_cast<double>(security.basePrevClose) / market.priceUnit;
    Finance& f = security.finance;
    // From 10,000 to 1,000,000 ten-thousands, that is 100 million to 10 billion shares, spread
    // evenly on a logarithmic scale.
    f.totalShares = std::round(std::pow(10.0, 4 + 2 * Unit(h)));
    f.floatShares = std::round(f.totalShares * (0.3 + 0.7 * Unit(Mix(h))));
    // About one company in ten makes a loss of 2% of its price; the others earn between 2% and 8%
    // of it.
    const double earningYield = Unit(Mix(h + 1)) < 0.1 ? -0.02 : 0.02 + 0.06 * Unit(Mix(h + 2));
    f.eps = std::round(price * earningYield * 1000) / 1000;
    f.navps = std::round(price / (1 + 4 * Unit(Mix(h + 3))) * 100) / 100;
    f.profit = std::round(f.eps * f.totalShares);
    f.revenue = std::round(std::abs(f.profit) * (5 + 10 * Unit(Mix(h + 4))));
    // A percentage with two decimals: earnings of 0.5 on assets of 4 give 12.5. Rounding can bring
    // the assets per share of a very cheap share to 0, hence the test.
    f.roe = f.navps > 0 ? std::round(f.eps / f.navps * 10000) / 100 : 0;
    // The first day of the current quarter, so that the day before it is the last quarter's end:
    // May 2026 gives 1 April and a report date of 20260331.
    const QDate quarter(m_today.year(), (m_today.month() - 1) / 3 * 3 + 1, 1);
    f.reportDate = DateNumber(quarter.addDays(-1));
    security.hasFinance = true;
    // Between 0.3% and 3% of the floating shares change hands in a day; the factor 10000 turns
    // ten-thousands into shares.
    security.dayVolume = static_cast<std::int64_t>(f.floatShares * 10000 * (0.003 + 0.027 * Unit(Mix(h + 5))));
}

void Market::BuildBlocks()
{
    auto group = [this](const char* groupName, const std::vector<Word>& words)
    {
        // The group's blocks follow one another from this position, so word k of the group is
        // block first + k, which the code below relies on.
        const std::size_t first = m_blocks.size();
        for (const auto& w : words)
            m_blocks.push_back({QString::fromUtf8(groupName), QString::fromUtf8(w.text), {}});
        return first;
    };
    const std::size_t industries = group("行业板块", Industries());
    const std::size_t regions = group("地区板块", Regions());
    const std::size_t concepts = group("概念板块", Concepts());
    const std::vector<Word> hk = {{"蓝筹股", "LCG"}, {"红筹股", "HCG"}, {"国企股", "GQG"}, {"科技股", "KJG"}};
    const std::size_t hkBlocks = group("港股板块", hk);

    for (auto& security : m_securities)
    {
        const auto i = static_cast<std::uint64_t>(security.index);
        // Shares with company figures get a region, the industry their name shows, and in two
        // cases out of three a concept. About a quarter of the Hong Kong main board gets one of
        // its own four blocks.
        if (security.hasFinance)
        {
            // The industry is the trade word the name ends with.
            for (std::size_t k = 0; k < Industries().size(); ++k)
                if (security.name.endsWith(QString::fromUtf8(Industries()[k].text)))
                    security.blocks.push_back(static_cast<int>(industries + k));
            // The 12 here and the 8 for the concepts must not exceed the length of their word
            // lists, or a security would land in the next group.
            security.blocks.push_back(static_cast<int>(regions + Below(Hash({m_seed, kBlock, i, 1}), 12)));
            const auto c = Hash({m_seed, kBlock, i, 2});
            if (Below(c, 3) > 0)
                security.blocks.push_back(static_cast<int>(concepts + Below(Mix(c), 8)));
        }
        else if (security.type == 0x2101 && Below(Hash({m_seed, kBlock, i, 3}), 4) == 0)
            security.blocks.push_back(static_cast<int>(hkBlocks + Below(Hash({m_seed, kBlock, i, 4}), 4)));
        // Both directions of the link are written together, and the members stay in index order
        // because the outer loop runs in it.
        for (const int b : security.blocks)
            m_blocks[static_cast<std::size_t>(b)].members.push_back(security.index);
    }
}

// Needs the exact type and the code in its exact case, and gives null when there is none. The list
// doesn't grow after construction, so the pointer lasts as long as the market stays in place.
const Security* Market::Find(std::uint16_t type, std::string_view code) const
{
    const auto it = m_byCode.find({type, std::string(code)});
    return it == m_byCode.end() ? nullptr : &m_securities[static_cast<std::size_t>(it->second)];
}

// Looks through all markets in index order, so if two of them share a code the earlier security
// wins.
const Security* Market::FindCode(std::string_view code) const
{
    for (const auto& security : m_securities)
        if (security.code == code)
            return &security;
    return nullptr;
}

std::vector<const Security*> Market::Search(std::string_view text, std::size_t max) const
{
    std::vector<const Security*> found;
    // An empty text would be a prefix of everything, so it finds nothing.
    if (text.empty() || max == 0)
        return found;
    std::string upper(text);
    // Going through unsigned char matters, since toupper is undefined for the negative values that
    // a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // A text that starts with a digit is compared with codes alone; any other is compared with
    // both codes and initials.
    const bool byInitials = !std::isdigit(static_cast<unsigned char>(upper[0]));
    for (const auto& security : m_securities)
    {
        std::string code = security.code;
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
        const bool match =
            code.starts_with(upper) || (byInitials && std::string_view(security.pinyin).starts_with(upper));
        if (match)
        {
            found.push_back(&security);
            if (found.size() >= max)
                break;
        }
    }
    return found;
}

void Market::SetNow(std::int64_t seconds)
{
    // A negative time counts as the start. The clock may also go back, in which case Advance walks
    // the path again.
    m_now = std::max<std::int64_t>(0, seconds);
}

// The smallest price move in price units, at least 1. A fixed step of the market comes first, then
// the commodity's own step, then the Hong Kong bands, where the given price decides.
int Market::StepAt(const Security& security, std::int32_t price) const
{
    const MarketDef& market = m_markets[static_cast<std::size_t>(security.market)];
    if (market.step > 0)
        return market.step;
    if (market.board == Board::Futures)
    {
        // The length test keeps a short letter code from matching a longer one: T would otherwise
        // be a prefix of TS2603, whatever the order of the list.
        for (const auto& c : CommoditiesOf(security.type))
            if (security.code.starts_with(c.letters) && security.code.size() == std::string_view(c.letters).size() + 4)
                return std::max(1, static_cast<int>(std::lround(c.step * market.priceUnit)));
        return 1;
    }
    // Hong Kong price bands, in currency units.
    static const double bounds[] = {0.25, 0.5, 2, 5, 30, 50, 100, 200, 1000, 9995};
    // A step holds up to and including the bound at the same position: 0.30 is over 0.25 but not
    // over 0.5, so it takes 0.005, which is 5 at 1000 units.
    static const double steps[] = {0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5};
    const double value = static_cast<double>(price) / market.priceUnit;
    for (int i = 0; i < 10; ++i)
        if (value <= bounds[i])
            return std::max(1, static_cast<int>(std::lround(steps[i] * market.priceUnit)));
    // The last step, 2.5, carried on above the highest bound at 1000 units.
    return 2500;
}

int Market::TicksPerDay(const Security& security) const
{
    return m_ticksPerDay[static_cast<std::size_t>(security.market)];
}

void Market::SetTime(const Security& security, Quote& quote) const
{
    // ticks is a count, so the latest tick is one less; a quote without ticks takes the time of
    // the opening.
    const int t = std::max(0, quote.ticks - 1);
    quote.point = t / kTicksPerPoint;
    // Adds seconds to hhmm: 931 and 30 seconds make 93130.
    quote.time = MarketOf(security).PointTime(quote.point) * 100 + t % kTicksPerPoint * kTickSeconds;
}

int Market::DayNow(const Security& security) const
{
    return static_cast<int>(AbsoluteTick(security) / TicksPerDay(security));
}

std::int32_t Market::PrevCloseOf(const Security& security) const
{
    // The first day's reference is known without walking the day.
    return DayNow(security) == 0 ? security.basePrevClose : QuoteOf(security).prevClose;
}

std::uint64_t Market::FiveDayVolume(const Security& security) const
{
    std::uint64_t sum = 0;
    // On the first day no day has been finished yet, so the five before it come from the history
    // and no path has to be walked.
    if (DayNow(security) == 0)
    {
        for (int back = 0; back < 5; ++back)
            sum += HistoryBar(security, back).volume;
        return sum;
    }
    const auto bars = DayBars(security, 6);
    for (std::size_t i = 0; i + 1 < bars.size(); ++i)
        sum += bars[i].volume;
    return sum;
}

std::int64_t Market::AbsoluteTick(const Security& security) const
{
    // Each market starts six tenths into its day.
    const std::int64_t perDay = TicksPerDay(security);
    // Ticks since the opening of day 0, with no gap between days. With 1000 ticks a day the clock
    // starts at tick 600, and 400 ticks later tick 1000 is the opening of day 1.
    return perDay * 6 / 10 + m_now / kTickSeconds;
}

int Market::PointNow(const Security& security) const
{
    return static_cast<int>(AbsoluteTick(security) % TicksPerDay(security) / kTicksPerPoint);
}

// Day 0 is the start date itself and each later day is the next weekday: from Monday 5 January
// 2026, day 5 is Monday the 12th.
int Market::DateOfDay(int day) const
{
    QDate date = m_today;
    for (int i = 0; i < day; ++i)
        date = NextWeekday(date, 1);
    return DateNumber(date);
}

std::int32_t Market::Round(const Security& security, double level) const
{
    // The level is capped first, since converting a double beyond the range of a 32-bit integer is
    // undefined.
    const int step = StepAt(security, static_cast<std::int32_t>(std::min(level, 2.0e9)));
    const double rounded = std::round(level / step) * step;
    // At least one step, so a falling price stops there and never reaches zero.
    return static_cast<std::int32_t>(std::clamp(rounded, static_cast<double>(step), 2.0e9));
}

// Clears the day's quote but leaves the finished bars and the tick counter alone. MoveLevel reads
// the day and the previous close set here, so this has to run before a day's first tick.
void Market::StartDay(const Security&, PathState& state, int day, std::int32_t prevClose) const
{
    state.quote = Quote{};
    state.quote.day = day;
    state.quote.date = DateOfDay(day);
    state.quote.prevClose = prevClose;
    state.level = prevClose;
}

// Moves the path's level to the tick: a gap at the day's first tick, then a
// walk; a scripted price replaces it. Whether it was scripted.
bool Market::MoveLevel(const Security& security, PathState& state, std::int64_t tick) const
{
    const MarketDef& market = MarketOf(security);
    const Quote& q = state.quote;
    const int perDay = TicksPerDay(security);
    const int t = static_cast<int>(tick % perDay);
    const auto index = static_cast<std::uint64_t>(security.index);
    const auto day = static_cast<std::uint64_t>(q.day);
    // Type 0x4604, the money-market funds, moves at a hundredth of the usual volatility.
    const double volatility = DailyVolatility(market) * ((security.type & 0xFF0F) == 0x4604 ? 0.01 : 1.0);
    if (t == 0)
    {
        // Overnight moves get three tenths of a day's volatility.
        state.level = q.prevClose * std::exp(volatility * 0.3 * Normal(Hash({m_seed, kGap, index, day})));
    }
    else
    {
        // A walk that leans toward the day's drift line, so some securities
        // rise and some fall over the day while none wanders off.
        const double drift = volatility * 0.8 * Normal(Hash({m_seed, kDrift, index, day}));
        // The drift line at this tick: it starts at the previous close and takes on the day's
        // drift in proportion to the time gone by.
        const double anchor = q.prevClose * std::exp(drift * t / perDay);
        // Divided by the square root because independent steps add up by their squares, so a full
        // day of ticks comes to one day's volatility.
        const double sigma = volatility / std::sqrt(static_cast<double>(perDay));
        const double z = Normal(Hash({m_seed, kTick, index, static_cast<std::uint64_t>(tick)}));
        // Beside the random step, each tick takes back 0.4% of the logarithmic distance to the
        // drift line. This gentle pull keeps a long walk near it.
        state.level *= std::exp(sigma * z - 0.004 * std::log(state.level / anchor));
    }
    // Scripted prices are kept by absolute tick, so a path walked again from the start of a day
    // meets them at the same place.
    if (const auto it = m_scripted.find(security.index); it != m_scripted.end())
        if (const auto at = it->second.find(tick); at != it->second.end())
        {
            // The level itself is replaced, so the walk goes on from the scripted price and
            // doesn't jump back at the next tick.
            state.level = at->second;
            return true;
        }
    return false;
}

// The level on the price grid, within the day's limits unless scripted.
std::int32_t Market::LimitedPrice(const Security& security, const Quote& q, double level, bool scripted) const
{
    const MarketDef& market = MarketOf(security);
    std::int32_t price = Round(security, level);
    if (market.limit > 0 && !scripted)
    {
        const int step = StepAt(security, q.prevClose);
        // Rounding goes inward, so that neither limit exceeds the percentage: from 3250 with step
        // 10 and 10%, the upper one is 3570 rather than 3575 and the lower one 2930 rather than
        // 2925.
        const auto up = static_cast<std::int32_t>(std::floor(q.prevClose * (1 + market.limit) / step) * step);
        const auto down = static_cast<std::int32_t>(std::ceil(q.prevClose * (1 - market.limit) / step) * step);
        // Only the price is held at the limit; the level may run past it, and the price stays
        // there until the level comes back.
        price = std::clamp(price, std::max(step, down), std::max(step, up));
    }
    return price;
}

// Adds one tick to the day's quote. Ticks must come in order without gaps, since high, low, volume
// and amount build up. Without an out pointer the time isn't worked out, which spares the work
// when whole days are walked; Advance sets it once at the end.
void Market::StepTick(const Security& security, PathState& state, std::int64_t tick, Tick* out) const
{
    const MarketDef& market = MarketOf(security);
    Quote& q = state.quote;
    const int perDay = TicksPerDay(security);
    const int t = static_cast<int>(tick % perDay);
    const bool scripted = MoveLevel(security, state, tick);
    const std::int32_t price = LimitedPrice(security, q, state.level, scripted);
    const auto h =
        Hash({m_seed, kTickVolume, static_cast<std::uint64_t>(security.index), static_cast<std::uint64_t>(tick)});
    // A rise counts as a buy and a fall as a sell. The day's first tick has no earlier price to
    // compare with and an unchanged price says nothing, so the top bit of the hash decides.
    const bool buy = t == 0 ? (h >> 63) != 0 : price > q.price ? true : price < q.price ? false : (h >> 63) != 0;
    const std::uint32_t volume = TickVolume(security, market, perDay, h);
    if (t == 0)
    {
        q.open = q.high = q.low = price;
    }
    q.high = std::max(q.high, price);
    q.low = std::min(q.low, price);
    q.price = price;
    q.ticks = t + 1;
    if (out)
        SetTime(security, q);
    q.volume += volume;
    q.amount += Turnover(security, volume, price);
    q.lastVolume = volume;
    (buy ? q.outside : q.inside) += volume;
    // Kept for FillLadder, so that the ladder of a quote puts the last trade on the same side.
    state.lastBuy = buy;
    if (out)
    {
        // The best prices around the trade; the full ladder is filled only
        // when a quote is read.
        const int step = StepAt(security, price);
        *out = Tick{q.time, q.point, price, volume, buy ? price - step : price, buy ? price : price + step, buy};
    }
}

// Builds ten levels on each side of the last price. The volumes depend only on the security and
// the tick, so reading the same tick twice gives the same ladder.
void Market::FillLadder(const Security& security, Quote& quote, std::int64_t tick, bool buy) const
{
    const MarketDef& market = MarketOf(security);
    quote.bid.fill(0);
    quote.ask.fill(0);
    quote.bidVolume.fill(0);
    quote.askVolume.fill(0);
    if (market.board == Board::Index)
        return;
    const int step = StepAt(security, quote.price);
    // A buy trades at the best ask and a sell at the best bid: at 3250 with step 10, a buy gives
    // 3240 / 3250 and a sell 3250 / 3260.
    const std::int32_t bid1 = buy ? quote.price - step : quote.price;
    const std::int32_t ask1 = buy ? quote.price : quote.price + step;
    const int lot = std::max(1, market.lot);
    const auto seed =
        Hash({m_seed, kLadder, static_cast<std::uint64_t>(security.index), static_cast<std::uint64_t>(tick)});
    for (int k = 0; k < 10; ++k)
    {
        const std::int32_t bid = bid1 - k * step;
        // Bids under one step don't exist and stay 0, as they were cleared above; the ask side has
        // no such end.
        if (bid >= step)
        {
            quote.bid[k] = bid;
            // Even numbers seed the bids and odd ones the asks, so no two levels share a draw.
            quote.bidVolume[k] = static_cast<std::uint32_t>(lot * (1 + Below(Hash({seed, std::uint64_t{2} * k}), 300)));
        }
        quote.ask[k] = ask1 + k * step;
        quote.askVolume[k] = static_cast<std::uint32_t>(lot * (1 + Below(Hash({seed, 2u * k + 1}), 300)));
    }
}

// Brings the cached path to the clock and returns a reference into the cache, which a later call
// for the same security may change. Usually only the ticks since the last call are walked.
const Market::PathState& Market::Advance(const Security& security) const
{
    PathState& state = m_paths[static_cast<std::size_t>(security.index)];
    const std::int64_t target = AbsoluteTick(security);
    const int perDay = TicksPerDay(security);
    // Ticks can't be taken back, so an earlier clock or a newly scripted price means starting over
    // from day 0.
    if (!state.valid || state.tick > target)
    {
        state = PathState{};
        state.valid = true;
        // One tick before the current day begins, so the loop below starts at its opening: with
        // 1000 ticks a day and target 2345 this is 1999.
        state.tick = target / perDay * perDay - 1;
        // Days before the current one are walked in full for their closes.
        std::int32_t prevClose = security.basePrevClose;
        for (std::int64_t day = 0; day < target / perDay; ++day)
        {
            StartDay(security, state, static_cast<int>(day), prevClose);
            for (int t = 0; t < perDay; ++t)
                StepTick(security, state, day * perDay + t, nullptr);
            const Quote& q = state.quote;
            state.finished.push_back({q.date, q.open, q.high, q.low, q.price, q.volume, q.amount});
            prevClose = q.price;
        }
        StartDay(security, state, static_cast<int>(target / perDay), prevClose);
    }
    for (std::int64_t tick = state.tick + 1; tick <= target; ++tick)
    {
        // A new day closes the one before. After a rebuild the day has just been started and has
        // no ticks, and the last test keeps an empty bar from being stored for it.
        if (tick % perDay == 0 && tick > 0 && state.quote.ticks > 0)
        {
            const Quote& q = state.quote;
            state.finished.push_back({q.date, q.open, q.high, q.low, q.price, q.volume, q.amount});
            // Day and price are passed by value, so StartDay can clear the quote that q refers to.
            StartDay(security, state, q.day + 1, q.price);
        }
        StepTick(security, state, tick, nullptr);
    }
    state.tick = target;
    SetTime(security, state.quote);
    return state;
}

Quote Market::QuoteOf(const Security& security) const
{
    const PathState& state = Advance(security);
    if (IsSuspended(security))
    {
        // A suspended security shows its day, date and previous close with no trade, while its
        // path goes on underneath.
        Quote idle;
        idle.day = state.quote.day;
        idle.date = state.quote.date;
        idle.prevClose = state.quote.prevClose;
        return idle;
    }
    // The ladder is filled in a copy, so the cached path doesn't carry it.
    Quote quote = state.quote;
    if (quote.ticks > 0)
        FillLadder(security, quote, state.tick, state.lastBuy);
    return quote;
}

// The cache holds only the running totals, so today's ticks are made again on a separate path. It
// starts from the same previous close and draws by the same tick numbers, and so ends at the
// cached quote.
std::vector<Tick> Market::Ticks(const Security& security) const
{
    const PathState& now = Advance(security);
    if (IsSuspended(security))
        return {};
    const int perDay = TicksPerDay(security);
    PathState walk;
    walk.valid = true;
    StartDay(security, walk, now.quote.day, now.quote.prevClose);
    std::vector<Tick> ticks;
    ticks.reserve(static_cast<std::size_t>(now.quote.ticks));
    const std::int64_t first = static_cast<std::int64_t>(now.quote.day) * perDay;
    for (int t = 0; t < now.quote.ticks; ++t)
    {
        Tick tick;
        StepTick(security, walk, first + t, &tick);
        ticks.push_back(tick);
    }
    return ticks;
}

// The sums of the bid and ask volumes after each tick of the day, one pair per tick, in step with
// the list from Ticks.
std::vector<std::pair<std::uint64_t, std::uint64_t>> Market::BookVolumes(const Security& security) const
{
    const PathState& now = Advance(security);
    if (IsSuspended(security))
        return {};
    const int perDay = TicksPerDay(security);
    PathState walk;
    walk.valid = true;
    StartDay(security, walk, now.quote.day, now.quote.prevClose);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
    out.reserve(static_cast<std::size_t>(now.quote.ticks));
    const std::int64_t first = static_cast<std::int64_t>(now.quote.day) * perDay;
    for (int t = 0; t < now.quote.ticks; ++t)
    {
        Tick tick;
        StepTick(security, walk, first + t, &tick);
        Quote book = walk.quote;
        // Given the tick number and side that QuoteOf would use at that moment, so the sums agree
        // with the quote shown then.
        FillLadder(security, book, first + t, tick.buy);
        std::uint64_t bid = 0, ask = 0;
        // Only the best five of the ten levels are counted.
        for (std::size_t k = 0; k < 5; ++k)
        {
            bid += book.bidVolume[k];
            ask += book.askVolume[k];
        }
        out.emplace_back(bid, ask);
    }
    return out;
}

std::vector<TrendPoint> Market::Trend(const Security& security) const
{
    const MarketDef& market = MarketOf(security);
    std::vector<TrendPoint> points;
    double amount = 0;
    std::uint64_t volume = 0;
    for (const Tick& tick : Ticks(security))
    {
        // The first tick of a minute opens its point, with all four prices set to the tick's own.
        if (points.empty() || points.back().time != market.PointTime(tick.point))
            points.push_back({market.PointTime(tick.point), tick.price, tick.price, tick.price, tick.price, 0, 0, 0});
        TrendPoint& p = points.back();
        p.high = std::max(p.high, tick.price);
        p.low = std::min(p.low, tick.price);
        p.price = tick.price;
        p.volume += tick.volume;
        p.amount += Turnover(security, tick.volume, tick.price);
        // These totals run from the opening and not per point, so the average is the day's so far:
        // 100 at 3000 and 300 at 3040 give 3030.
        amount += static_cast<double>(tick.volume) * tick.price;
        volume += tick.volume;
        // Without volume, as with currencies, the average is simply the price.
        p.average =
            volume > 0 ? static_cast<std::int32_t>(std::llround(amount / static_cast<double>(volume))) : p.price;
    }
    return points;
}

DayBar Market::HistoryBar(const Security& security, int daysBack) const
{
    // Walks back from the close before the first day: bar 0 is yesterday's.
    auto& bars = m_history[static_cast<std::size_t>(security.index)];
    const MarketDef& market = MarketOf(security);
    const double volatility = DailyVolatility(market);
    const auto index = static_cast<std::uint64_t>(security.index);
    QDate date = bars.empty() ? NextWeekday(m_today, -1) : QDate();
    // Missing bars are made one by one, because each close comes from the open of the day after
    // it. Once made they stay in the cache.
    while (static_cast<int>(bars.size()) <= daysBack)
    {
        if (!bars.empty())
        {
            const int last = bars.back().date;
            date = NextWeekday(QDate(last / 10000, last / 100 % 100, last % 100), -1);
        }
        const auto k = static_cast<std::uint64_t>(bars.size());
        const auto h = Hash({m_seed, kHistory, index, k});
        // Undoes an overnight gap: the close is the later day's open divided by the gap's factor.
        // The latest bar closes at the first day's reference price, so history and live path join
        // up.
        const double close =
            bars.empty() ? security.basePrevClose : bars.back().open / std::exp(volatility * 0.3 * Normal(Mix(h + 9)));
        const double open = close / std::exp(volatility * Normal(h));
        const double top = std::max(open, close) * (1 + volatility * 0.5 * Unit(Mix(h + 1)));
        const double bottom = std::min(open, close) * (1 - volatility * 0.5 * Unit(Mix(h + 2)));
        DayBar bar;
        bar.date = DateNumber(date);
        bar.close = Round(security, close);
        bar.open = Round(security, open);
        // Rounding to the grid could leave the high under the open or close, or the low above
        // them, so each is compared again after rounding.
        bar.high = std::max({Round(security, top), bar.open, bar.close});
        bar.low = std::min({Round(security, bottom), bar.open, bar.close});
        // Taking off 0.08, which is 0.4 * 0.4 / 2, keeps the mean volume at the typical day's.
        bar.volume = static_cast<std::uint64_t>(static_cast<double>(security.dayVolume) *
                                                std::exp(0.4 * Normal(Mix(h + 3)) - 0.08));
        bar.amount = Turnover(security, static_cast<double>(bar.volume), (bar.open + bar.close) / 2.0);
        bars.push_back(bar);
    }
    return bars[static_cast<std::size_t>(daysBack)];
}

// Collects bars from the newest back, from three sources: today's unfinished bar, the days the
// path has finished, and the history before the first day. The result is turned round at the end,
// oldest first.
std::vector<DayBar> Market::DayBars(const Security& security, int count) const
{
    std::vector<DayBar> bars;
    if (count <= 0)
        return bars;
    const PathState& state = Advance(security);
    const Quote& q = state.quote;
    if (!IsSuspended(security))
        bars.push_back({q.date, q.open, q.high, q.low, q.price, q.volume, q.amount});
    for (int k = static_cast<int>(state.finished.size()) - 1; k >= 0 && static_cast<int>(bars.size()) < count; --k)
        bars.push_back(state.finished[static_cast<std::size_t>(k)]);
    // The limit of 5000 bounds the work for a very large count, and the caller then gets fewer
    // bars than it asked for.
    for (int back = 0; static_cast<int>(bars.size()) < count && back < 5000; ++back)
        bars.push_back(HistoryBar(security, back));
    std::reverse(bars.begin(), bars.end());
    return bars;
}

// The tests go from special to general, and their order matters: 0x1301 is first rewritten for the
// security's own exchange, so that type 0x1201 is compared with 0x1201.
bool Market::MatchesFilter(std::uint16_t type, std::uint16_t filter) const
{
    if (filter == 0)
        return true;
    // Exchange bits 0x0300 stand for Shanghai and Shenzhen together: 0x1301 is
    // the A shares of both.
    if ((filter & 0x0F00) == 0x0300 && (type & 0xF000) == (filter & 0xF000) &&
        ((type & 0x0F00) == 0x0100 || (type & 0x0F00) == 0x0200))
        return MatchesFilter(type, std::uint16_t((filter & 0xF0FF) | (type & 0x0F00)));
    // Kind 0xF stands for every kind of the exchange but its indices (kind
    // 0): the Hong Kong main board, 0x210F, is the shares of 0x21xx.
    if ((filter & 0x000F) == 0x000F)
        return (type & 0xFF00) == (filter & 0xFF00) && (type & 0x000F) != 0;
    // A plain kind asks for one market exactly, so 0x1101 takes only that type.
    if ((filter & 0x000F) != 0)
        return type == filter;
    // Without a kind the whole exchange matches: 0x1100 takes its indices, shares, bonds and
    // funds.
    if ((filter & 0x0F00) != 0)
        return (type & 0xFF00) == (filter & 0xFF00);
    // With neither kind nor exchange, 0x1000 takes the whole family 0x1xxx.
    return (type & 0xF000) == (filter & 0xF000);
}

double Market::SortValue(const Quote& quote, SortKey key)
{
    // Stands in for a missing previous close, so that the divisions below are defined.
    const double prev = quote.prevClose > 0 ? quote.prevClose : 1;
    switch (key)
    {
    case SortKey::Rise:
        // A security without a price counts as unchanged; the formula would show it as a fall of
        // 100%.
        return quote.price > 0 ? (quote.price - quote.prevClose) / prev : 0;
    case SortKey::Price:
        return quote.price;
    case SortKey::Volume:
        return static_cast<double>(quote.volume);
    case SortKey::Amount:
        return quote.amount;
    case SortKey::Amplitude:
        return (quote.high - quote.low) / prev;
    }
    return 0;
}

std::vector<const Security*> Market::Ranking(std::uint16_t filter, SortKey key, bool descending) const
{
    // Each quote is read once, before sorting, since reading one advances the security's path and
    // may be costly.
    std::vector<std::pair<double, const Security*>> rows;
    for (const auto& security : m_securities)
        if (MatchesFilter(security.type, filter))
            rows.emplace_back(SortValue(QuoteOf(security), key), &security);
    // Equal values keep the order of the security list in both directions, which is why the
    // comparison is switched instead of the result reversed.
    std::stable_sort(rows.begin(), rows.end(),
                     [descending](const auto& a, const auto& b)
                     { return descending ? a.first > b.first : a.first < b.first; });
    std::vector<const Security*> sorted;
    sorted.reserve(rows.size());
    for (const auto& row : rows)
        sorted.push_back(row.second);
    return sorted;
}

void Market::ScriptPrice(const Security& security, std::int32_t price)
{
    // Brings the path to the present first, so the price is pinned to the tick now showing; a
    // second call at the same tick replaces the first.
    const std::int64_t tick = Advance(security).tick;
    m_scripted[security.index][tick] = std::max<std::int32_t>(1, price);
    m_paths[static_cast<std::size_t>(security.index)].valid = false; // walked again with the new price
}

void Market::Suspend(const Security& security)
{
    // Marks the security only. Advance goes on walking its path, and the readers leave out today's
    // trading.
    m_suspended.insert(security.index);
}

} // namespace sim
