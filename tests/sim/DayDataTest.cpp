// The chart bars the simulator answers: periods gathered from day and minute
// bars, history windows and the dates of minute bars.
#include "sim/DayData.h"

#include "sim/StartupData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{

// Each market here is built for this date. The year check on minute bars counts on it: the bars of
// the newest days must all fall in 2026, so moving the date to early January would bring the year
// before into the window.
const QDate kToday(2026, 12, 28);

// Gives the first security of type 0x1101 in the market's own order, or the first of any type if
// there is none. The list must not be empty, and the reference points into the market, which has
// to outlive it.
const sim::Security& Share(const sim::Market& market)
{
    for (const auto& s : market.Securities())
        if (s.type == 0x1101)
            return s;
    return market.Securities().front();
}

// Folds consecutive bars that share a key, as a period bar spans them.
std::vector<sim::ChartBar> Folded(const std::vector<sim::ChartBar>& bars,
                                  const std::function<bool(const sim::ChartBar&, const sim::ChartBar&, int)>& same)
{
    // Rebuilds period bars independently of the simulator's own grouping. Input must run oldest
    // first, because a bar is only ever compared with the newest group.
    std::vector<sim::ChartBar> out;
    int inGroup = 0;
    for (const auto& bar : bars)
    {
        // The predicate sees the group gathered so far, not its first bar, plus the number of bars
        // already in it. With a limit of 5, the fifth bar arrives with inGroup 4 and joins; the
        // sixth arrives with 5 and opens a new group.
        if (!out.empty() && same(out.back(), bar, inGroup))
        {
            sim::ChartBar& into = out.back();
            into.high = std::max(into.high, bar.high);
            into.low = std::min(into.low, bar.low);
            into.close = bar.close;
            // A period bar is dated by its last day or minute. The open stays that of the first
            // bar, copied when the group began; money is not summed, and ExpectSameBars does not
            // compare it.
            into.date = bar.date;
            into.volume += bar.volume;
            ++inGroup;
            continue;
        }
        out.push_back(bar);
        inGroup = 1;
    }
    return out;
}

// Lines the two series up at their newest end, since a chart request returns only the latest bars.
// With 20 bars got and 80 wanted, skip is 60 and got[0] is held against want[60].
void ExpectSameBars(const std::vector<sim::ChartBar>& got, const std::vector<sim::ChartBar>& want)
{
    ASSERT_FALSE(got.empty());
    // Must stay fatal: with fewer bars wanted than got, the unsigned subtraction below would wrap
    // and index far outside the vector.
    ASSERT_GE(want.size(), got.size());
    const size_t skip = want.size() - got.size();
    for (size_t i = 0; i < got.size(); ++i)
    {
        const auto& a = got[i];
        const auto& b = want[skip + i];
        EXPECT_EQ(a.date, b.date) << i;
        EXPECT_EQ(a.open, b.open) << a.date;
        EXPECT_EQ(a.high, b.high) << a.date;
        EXPECT_EQ(a.low, b.low) << a.date;
        EXPECT_EQ(a.close, b.close) << a.date;
        EXPECT_EQ(a.volume, b.volume) << a.date;
    }
}

// Splits a decimal date: 20261228 gives 2026, then 202612 % 100 = 12, then 28. Only day bars carry
// this form; minute bars pack their date differently.
QDate DayOf(uint32_t yyyymmdd)
{
    return QDate(int(yyyymmdd / 10000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100));
}
} // namespace

TEST(SimDayData, WeekAndMonthBarsGatherTheDaysOfTheirCalendarWeekAndMonth)
{
    const sim::Market market(42, kToday, 400);
    const auto& share = Share(market);
    const auto days = sim::ChartBars(market, share, 16, 1, 0, 400, false);
    const auto weeks = Folded(days,
                              [](const sim::ChartBar& a, const sim::ChartBar& b, int)
                              {
                                  int ya = 0, yb = 0;
                                  // weekNumber also yields the year the ISO week belongs to, which
                                  // may differ from the calendar year. 31 December 2025 and 2
                                  // January 2026 are both in week 1 of 2026, so comparing calendar
                                  // years would split that week in two.
                                  const int wa = DayOf(a.date).weekNumber(&ya), wb = DayOf(b.date).weekNumber(&yb);
                                  return ya == yb && wa == wb;
                              });
    const auto months =
        Folded(days, [](const sim::ChartBar& a, const sim::ChartBar& b, int) { return a.date / 100 == b.date / 100; });
    ExpectSameBars(sim::ChartBars(market, share, 16, 7, 0, 20, false), weeks);
    ExpectSameBars(sim::ChartBars(market, share, 16, 30, 0, 6, false), months);
}

TEST(SimDayData, MinuteBarsCarryTheYearAndGroupWithinADay)
{
    const sim::Market market(42, kToday, 400);
    const auto& share = Share(market);
    const auto ones = sim::ChartBars(market, share, 192, 1, 0, 2000, false);
    ASSERT_GT(ones.size(), 480u);
    // Drops the HHMM digits: 612280931 becomes 61228, the year digit followed by month and day,
    // which is unique per day within the window.
    const auto day = [](uint32_t date) { return date / 10000; };
    for (const auto& bar : ones)
    {
        // The year modulo 20 above MMDDHHMM: 2026 gives 6.
        EXPECT_EQ(bar.date / 100000000, 6u) << bar.date;
        EXPECT_LE(bar.date % 100000000 / 1000000, 12u) << bar.date;
    }
    // Strictly rising dates rule out repeated minutes as well as wrong order, across day
    // boundaries too, as month and day stand above the time.
    for (size_t i = 1; i < ones.size(); ++i)
        EXPECT_LT(ones[i - 1].date, ones[i].date) << i;
    // Makes a predicate that closes a group after n bars or at the end of a day, whichever comes
    // first. The inner lambda copies n, since it is used after this call has returned.
    const auto inGroupsOf = [&](int n)
    {
        return [=](const sim::ChartBar& a, const sim::ChartBar& b, int inGroup)
        { return day(a.date) == day(b.date) && inGroup < n; };
    };
    // Grouping counts from the oldest bar held, so a day cut off by the 2000-bar window could be
    // out of step. The requests below stay clear of it: 200 five-minute bars span at most 1000
    // minutes, 60 of fifteen 900, and 20 of sixty 1200.
    const auto fives = Folded(ones, inGroupsOf(5));
    ExpectSameBars(sim::ChartBars(market, share, 48, 1, 0, 200, false), fives);
    ExpectSameBars(sim::ChartBars(market, share, 48, 3, 0, 60, false), Folded(fives, inGroupsOf(3)));
    ExpectSameBars(sim::ChartBars(market, share, 48, 12, 0, 20, false), Folded(fives, inGroupsOf(12)));
}

TEST(SimDayData, MinuteBarsReachTheDaysHighAndLowWithoutLoneSpikes)
{
    const sim::Market market(42, kToday, 400);
    const auto& share = Share(market);
    const auto ones = sim::ChartBars(market, share, 192, 1, 0, 2000, false);
    ASSERT_GT(ones.size(), 480u);
    // A day's range from its own minutes; no minute's wick may run more than
    // half of it past the minute's body.
    std::map<uint32_t, std::pair<int32_t, int32_t>> range;
    for (const auto& bar : ones)
    {
        // try_emplace stores the low and high only for a day's first bar; for later ones it
        // returns the entry already there, which the next line widens.
        auto [it, fresh] = range.try_emplace(bar.date / 10000, bar.low, bar.high);
        it->second = {std::min(it->second.first, bar.low), std::max(it->second.second, bar.high)};
    }
    for (const auto& bar : ones)
    {
        const auto [low, high] = range[bar.date / 10000];
        // For a day between 1000 and 1040, half is 20: a minute whose body tops out at 1010 may
        // reach 1030 but not 1031.
        const int32_t half = (high - low) / 2;
        EXPECT_LE(bar.high - std::max(bar.open, bar.close), half) << bar.date;
        EXPECT_LE(std::min(bar.open, bar.close) - bar.low, half) << bar.date;
    }
}

TEST(SimDayData, APastDayTradesAlongItsMinuteBarsWithinItsDayBar)
{
    const sim::Market market(42, kToday, 400);
    const auto& share = Share(market);
    const auto days = sim::ChartBars(market, share, 16, 1, 0, 10, false);
    // Exactly ten bars, oldest first, so that index 6 is a finished day three bars before the
    // newest and index 5 is the day whose close precedes it.
    ASSERT_EQ(days.size(), 10u);
    const sim::ChartBar& day = days[6];
    const auto past = sim::PastDayOf(market, share, int(day.date));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->day.date, day.date);
    EXPECT_EQ(past->prevClose, days[5].close);
    ASSERT_FALSE(past->minutes.empty());
    EXPECT_EQ(past->minutes.front().open, day.open);
    EXPECT_EQ(past->minutes.back().close, day.close);
    // The limits start reversed so that the first minute replaces both.
    int32_t high = INT32_MIN, low = INT32_MAX;
    for (const auto& m : past->minutes)
        high = std::max(high, m.high), low = std::min(low, m.low);
    EXPECT_EQ(high, day.high);
    EXPECT_EQ(low, day.low);
    // The day's volume in shares; its bar counts hands, which its minutes
    // share out whole.
    const double lot = market.MarketOf(share).lot;
    // Allows a thousandth of the volume plus one lot. At 100 shares a lot, 50000 hands make
    // 5000000 shares, give or take 5100. The sums over the minutes below get no such tolerance.
    EXPECT_NEAR(past->volume, double(day.volume) * lot, double(day.volume) * lot * 1e-3 + lot);
    uint64_t hands = 0;
    int64_t money = 0;
    for (const auto& m : past->minutes)
        hands += m.volume, money += m.money;
    EXPECT_EQ(hands, day.volume);
    EXPECT_EQ(money, day.money);

    // The one-minute chart shows the same minutes for that day.
    const auto ones = sim::ChartBars(market, share, 192, 1, 0, 2000, false);
    // Turns the day bar's date into the prefix of minute dates: 20261223 gives 2026 % 20 = 6, then
    // 6 * 10000 + 1223 = 61223.
    const uint32_t key = (day.date / 10000 % 20) * 10000 + day.date % 10000;
    std::vector<int32_t> charted;
    for (const auto& bar : ones)
        if (bar.date / 10000 == key)
            charted.push_back(bar.close);
    ASSERT_EQ(charted.size(), past->minutes.size());
    for (size_t i = 0; i < charted.size(); ++i)
        EXPECT_EQ(charted[i], past->minutes[i].close) << i;

    EXPECT_FALSE(sim::PastDayOf(market, share, 19000102)) << "a day without a bar";
}

TEST(SimDayData, OlderBarsEndWhereTheBarsHeldBegin)
{
    const sim::Market market(42, kToday, 400);
    const auto& share = Share(market);
    for (const auto& [type, num] : {std::pair{16, 1}, std::pair{16, 7}, std::pair{48, 3}})
    {
        const auto all = sim::ChartBars(market, share, type, num, 0, 150, false);
        // Skips the newest 50 bars and asks for the 100 before them, so the answer must end at
        // all[99], just before the oldest of the newest 50 at all[100].
        const auto older = sim::ChartBars(market, share, type, num, 50, 100, false);
        ASSERT_EQ(all.size(), 150u) << type << " " << num;
        ExpectSameBars(older, std::vector<sim::ChartBar>(all.begin(), all.begin() + 100));
    }
}

TEST(SimDayData, BarsCountTheVolumeInTheHandsOfTheSecuritysQuote)
{
    // Today's bar and its minutes hold the day's volume in the units the
    // quote's total is shown in: its total over the shares per hand the
    // quote carries (an index's total is in hands already, one to the hand).
    // Bonds and Hong Kong come after the shares: the market holds them all.
    const sim::Market market(42, kToday, 10000);
    struct Case
    {
        std::uint16_t type;
        const char* what;
    };
    const Case cases[] = {{0x1100, "index"},
                          {0x1101, "share"},
                          {0x1103, "bond, 10 to the hand"},
                          {0x2101, "Hong Kong, 1000 to the lot"},
                          {0x4201, "futures contract"}};
    for (const Case& c : cases)
    {
        const auto found = std::find_if(market.Securities().begin(), market.Securities().end(),
                                        [&](const sim::Security& s) { return s.type == c.type; });
        ASSERT_NE(found, market.Securities().end()) << c.what;
        const sim::Security& s = *found;
        const qmv::RealTimeRow row = sim::RealTimeRowOf(market, s);
        std::uint32_t total = 0;
        std::int32_t hand = 0;
        // The top hex digit of the type selects which block of the quote row is read; indices
        // share 0x1000 with shares and bonds but have a block of their own.
        switch (c.type & 0xF000)
        {
        case 0x1000:
            total = c.type == 0x1100 ? row.block.m_indData.m_lTotal : row.block.m_nowData.m_lTotal;
            hand = c.type == 0x1100 ? row.block.m_indData.m_nHand : row.block.m_nowData.m_nHand;
            break;
        case 0x2000:
            total = row.block.m_hkData.m_lTotal;
            // For Hong Kong the shares per lot are read from m_lMatchType, where the other blocks
            // use m_nHand.
            hand = row.block.m_hkData.m_lMatchType;
            break;
        default:
            total = row.block.m_qhData.m_lTotal;
            hand = row.block.m_qhData.m_nHand;
        }
        // Comes before the division, which a hand of zero would break. The next check keeps the
        // comparison from passing as zero against zero.
        ASSERT_GE(hand, 1) << c.what;
        ASSERT_GT(total / std::uint32_t(hand), 0u) << c.what;
        const auto days = sim::ChartBars(market, s, 16, 1, 0, 400, false);
        ASSERT_FALSE(days.empty()) << c.what;
        const sim::ChartBar& today = days.back();
        // Whole hands only: a total of 1234567 at 100 to the hand gives 12345, and the minutes
        // must add up to that rounded figure.
        EXPECT_EQ(today.volume, total / std::uint32_t(hand)) << c.what;

        // The one-minute bars of the day add up to it.
        const auto ones = sim::ChartBars(market, s, 192, 1, 0, 2000, false);
        const std::uint32_t key = (today.date / 10000 % 20) * 10000 + today.date % 10000;
        std::uint64_t minutes = 0;
        for (const auto& bar : ones)
            if (bar.date / 10000 == key)
                minutes += bar.volume;
        EXPECT_EQ(minutes, today.volume) << c.what;
    }

    // An index trades more shares in a day than a signed 32-bit figure
    // holds; its hands stay well inside one, over every day and week.
    const sim::Security* index = market.Find(0x1100, "1A0001");
    ASSERT_TRUE(index);
    for (const int period : {1, 7})
    {
        const auto bars = sim::ChartBars(market, *index, 16, period, 0, 400, false);
        ASSERT_FALSE(bars.empty());
        const auto most = std::max_element(bars.begin(), bars.end(),
                                           [](const auto& a, const auto& b) { return a.volume < b.volume; });
        // A quarter of INT32_MAX is 536870911 hands, which leaves room even for the busiest week.
        EXPECT_LT(most->volume, std::uint32_t(INT32_MAX) / 4) << period;
        if (period == 7)
        {
            // Shows that the limit matters: above 21474836 hands, the same week counted in shares
            // at 100 to the hand no longer fits a signed 32-bit number.
            EXPECT_GT(double(most->volume) * 100, double(INT32_MAX)) << "in shares";
        }
    }
}
