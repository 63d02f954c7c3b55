#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sim
{

// Which real-time block a market's securities carry on the wire.
enum class Board
{
    Index,    // 80-byte index block
    Stock,    // 112-byte Shanghai/Shenzhen block
    HongKong, // 108-byte Hong Kong block
    Futures,  // 96-byte futures and overseas block
    Forex,    // 24-byte foreign-exchange block
};

struct Session
{
    int open = 0;  // HHMM
    int close = 0; // HHMM
};

struct MarketDef
{
    std::uint16_t type = 0;
    QString name;
    Board board = Board::Stock;
    int priceUnit = 1000; // divisor of the stored integer prices
    int step = 10;        // price step in stored units; 0 uses the Hong Kong bands
    int lot = 100;        // shares per hand
    int decimals = 2;
    double limit = 0; // daily move limit as a fraction of the previous close, 0 for none
    std::vector<Session> sessions;

    // Trading minutes of the day; the day has one more trend point (the open).
    int TotalMinutes() const;
    // HHMM of trend point i (0 is the open), -1 outside the day.
    int PointTime(int point) const;
};

struct Finance
{
    double totalShares = 0; // 10,000 shares
    double floatShares = 0; // 10,000 shares: the circulating share capital
    double eps = 0;         // earnings per share, yuan
    double navps = 0;       // net assets per share, yuan
    double revenue = 0;     // 10,000 yuan
    double profit = 0;      // 10,000 yuan
    double roe = 0;         // percent
    int reportDate = 0;     // yyyymmdd
};

struct Security
{
    int index = 0;
    int market = 0; // index into Market::Markets()
    std::uint16_t type = 0;
    std::string code; // at most 6 characters
    QString name;
    std::string pinyin;             // initials, upper case
    std::int32_t basePrevClose = 0; // close of the day before the first simulated day
    std::int64_t dayVolume = 0;     // typical shares traded in a day
    std::vector<int> blocks;
    bool hasFinance = false;
    Finance finance;
    // An index: the price in yuan, at its base level, of the shares its
    // volume is made of (Market::Turnover).
    double memberPrice = 0;
};

struct Quote
{
    int day = 0;   // simulated day, 0 the first
    int date = 0;  // yyyymmdd
    int point = 0; // current trend point of the day
    int time = 0;  // HHMMSS of the latest tick
    int ticks = 0; // ticks traded today
    std::int32_t prevClose = 0;
    std::int32_t open = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t price = 0;
    std::uint64_t volume = 0; // shares
    double amount = 0;        // currency units
    std::uint32_t lastVolume = 0;
    std::uint64_t outside = 0; // volume traded at the ask
    std::uint64_t inside = 0;  // volume traded at the bid
    std::array<std::int32_t, 10> bid{};
    std::array<std::int32_t, 10> ask{};
    std::array<std::uint32_t, 10> bidVolume{};
    std::array<std::uint32_t, 10> askVolume{};
};

struct TrendPoint
{
    int time = 0; // HHMM
    std::int32_t open = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t price = 0; // close of the minute
    std::int32_t average = 0;
    std::uint32_t volume = 0;
    double amount = 0;
};

struct Tick
{
    int time = 0; // HHMMSS
    int point = 0;
    std::int32_t price = 0;
    std::uint32_t volume = 0;
    std::int32_t bid = 0;
    std::int32_t ask = 0;
    bool buy = false; // traded at the ask
};

struct DayBar
{
    int date = 0; // yyyymmdd
    std::int32_t open = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t close = 0;
    std::uint64_t volume = 0;
    double amount = 0;
};

struct Block
{
    QString group; // "行业板块", "地区板块", "概念板块", "港股板块"
    QString name;
    std::vector<int> members; // security indices
};

enum class SortKey
{
    Rise, // change against the previous close, per mille
    Price,
    Volume,
    Amount,
    Amplitude, // (high - low) against the previous close
};

// The simulated market: deterministic from its seed. Every view of a
// security (quote, ladder, ticks, minute trend, day bars, rankings) comes from
// one price path, so they agree with one another. Time is counted in
// simulated seconds from the moment the market was made; each market starts
// part way into its trading day and trades on without closing, a new day
// following the last minute of the old one.
class Market
{
public:
    static constexpr int kTickSeconds = 10;
    static constexpr int kTicksPerPoint = 6;

    explicit Market(std::uint64_t seed, QDate today = QDate::currentDate(), int count = 10000);

    std::uint64_t Seed() const { return m_seed; }
    QDate Today() const { return m_today; }
    const std::vector<MarketDef>& Markets() const { return m_markets; }
    const MarketDef* FindMarket(std::uint16_t type) const;
    const std::vector<Security>& Securities() const { return m_securities; }
    const std::vector<Block>& Blocks() const { return m_blocks; }
    const MarketDef& MarketOf(const Security& security) const { return m_markets[security.market]; }

    const Security* Find(std::uint16_t type, std::string_view code) const;
    // The first security of any market with that code.
    const Security* FindCode(std::string_view code) const;
    // Securities whose code begins with the text or, for a text that starts
    // with a letter, whose pinyin initials begin with it (either case).
    std::vector<const Security*> Search(std::string_view text, std::size_t max) const;

    std::int64_t Now() const { return m_now; }
    void SetNow(std::int64_t seconds);

    Quote QuoteOf(const Security& security) const;
    // The reference price of today and the volume of the five days before,
    // as the code tables carry them.
    std::int32_t PrevCloseOf(const Security& security) const;
    std::uint64_t FiveDayVolume(const Security& security) const;
    std::vector<TrendPoint> Trend(const Security& security) const;
    std::vector<Tick> Ticks(const Security& security) const;
    // The bid and the ask volume of the five best levels after each of
    // today's ticks, as a quote read at that tick carries them.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> BookVolumes(const Security& security) const;
    // The last count day bars, oldest first, ending with today's.
    std::vector<DayBar> DayBars(const Security& security, int count) const;
    // The securities of the markets matching the filter (a full type, or a
    // family or exchange prefix such as 0x1000 or 0x1100), sorted by the key.
    std::vector<const Security*> Ranking(std::uint16_t filter, SortKey key, bool descending) const;
    static double SortValue(const Quote& quote, SortKey key);

    // The security trades at this price from the current tick on.
    void ScriptPrice(const Security& security, std::int32_t price);
    // The security is suspended for the day: it keeps its previous close but
    // has no trade, no price and no book; its tick list and trend are empty.
    void Suspend(const Security& security);
    bool IsSuspended(const Security& security) const { return m_suspended.count(security.index) != 0; }

    // What a volume traded at a price (stored units) comes to, in currency
    // units. An index's volume is that of its exchange's shares, so it trades
    // at their price, weighted by their volumes, which moves with the
    // index's level: the level itself is no price anyone pays.
    double Turnover(const Security& security, double volume, double price) const;

    // The price step at a price, in stored units.
    int StepAt(const Security& security, std::int32_t price) const;
    // Trend point and day of the security's market at the current time.
    int PointNow(const Security& security) const;
    int DateOfDay(int day) const;
    bool MatchesFilter(std::uint16_t type, std::uint16_t filter) const;

private:
    struct PathState
    {
        bool valid = false;
        std::int64_t tick = -1; // absolute tick reached
        double level = 0;       // unrounded price
        bool lastBuy = false;   // the latest trade was at the ask
        Quote quote;
        std::vector<DayBar> finished; // days before quote.day
    };

    struct SecurityBuilder;
    void BuildMarkets();
    void BuildSecurities(int count);
    // The day's volume and, for a share, the company's figures.
    void AddFigures(Security& security);
    void AddCompanyFigures(Security& security, std::uint64_t h) const;
    void SetMemberPrices();
    void BuildBlocks();
    int TicksPerDay(const Security& security) const;
    int DayNow(const Security& security) const;
    void SetTime(const Security& security, Quote& quote) const;
    std::int64_t AbsoluteTick(const Security& security) const;
    std::int32_t Round(const Security& security, double level) const;
    void StartDay(const Security& security, PathState& state, int day, std::int32_t prevClose) const;
    bool MoveLevel(const Security& security, PathState& state, std::int64_t tick) const;
    std::int32_t LimitedPrice(const Security& security, const Quote& q, double level, bool scripted) const;
    void StepTick(const Security& security, PathState& state, std::int64_t tick, Tick* out) const;
    const PathState& Advance(const Security& security) const;
    void FillLadder(const Security& security, Quote& quote, std::int64_t tick, bool buy) const;
    DayBar HistoryBar(const Security& security, int daysBack) const;

    std::uint64_t m_seed;
    QDate m_today;
    std::int64_t m_now = 0;
    std::vector<MarketDef> m_markets;
    std::vector<Security> m_securities;
    std::vector<Block> m_blocks;
    std::vector<int> m_ticksPerDay; // by market
    std::map<std::pair<std::uint16_t, std::string>, int> m_byCode;
    std::map<int, std::map<std::int64_t, std::int32_t>> m_scripted; // security -> tick -> price
    std::set<int> m_suspended;                                      // security indices
    mutable std::vector<PathState> m_paths;
    mutable std::vector<std::vector<DayBar>> m_history; // cached bars before the first day, newest first
};

} // namespace sim
