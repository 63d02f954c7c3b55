// The chart bars the simulator answers: periods gathered from day and minute
// bars, history windows and the dates of minute bars.
#include "sim/DayData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{

const QDate kToday(2026, 12, 28);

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
    std::vector<sim::ChartBar> out;
    int inGroup = 0;
    for (const auto& bar : bars)
    {
        if (!out.empty() && same(out.back(), bar, inGroup))
        {
            sim::ChartBar& into = out.back();
            into.high = std::max(into.high, bar.high);
            into.low = std::min(into.low, bar.low);
            into.close = bar.close;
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

void ExpectSameBars(const std::vector<sim::ChartBar>& got, const std::vector<sim::ChartBar>& want)
{
    ASSERT_FALSE(got.empty());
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
    const auto day = [](uint32_t date) { return date / 10000; };
    for (const auto& bar : ones)
    {
        // The year modulo 20 above MMDDHHMM: 2026 gives 6.
        EXPECT_EQ(bar.date / 100000000, 6u) << bar.date;
        EXPECT_LE(bar.date % 100000000 / 1000000, 12u) << bar.date;
    }
    for (size_t i = 1; i < ones.size(); ++i)
        EXPECT_LT(ones[i - 1].date, ones[i].date) << i;
    const auto inGroupsOf = [&](int n)
    {
        return [=](const sim::ChartBar& a, const sim::ChartBar& b, int inGroup)
        { return day(a.date) == day(b.date) && inGroup < n; };
    };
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
        auto [it, fresh] = range.try_emplace(bar.date / 10000, bar.low, bar.high);
        it->second = {std::min(it->second.first, bar.low), std::max(it->second.second, bar.high)};
    }
    for (const auto& bar : ones)
    {
        const auto [low, high] = range[bar.date / 10000];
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
    ASSERT_EQ(days.size(), 10u);
    const sim::ChartBar& day = days[6];
    const auto past = sim::PastDayOf(market, share, int(day.date));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->day.date, day.date);
    EXPECT_EQ(past->prevClose, days[5].close);
    ASSERT_FALSE(past->minutes.empty());
    EXPECT_EQ(past->minutes.front().open, day.open);
    EXPECT_EQ(past->minutes.back().close, day.close);
    int32_t high = INT32_MIN, low = INT32_MAX;
    for (const auto& m : past->minutes)
        high = std::max(high, m.high), low = std::min(low, m.low);
    EXPECT_EQ(high, day.high);
    EXPECT_EQ(low, day.low);
    EXPECT_NEAR(past->volume, double(day.volume), double(day.volume) * 1e-3 + 1);

    // The one-minute chart shows the same minutes for that day.
    const auto ones = sim::ChartBars(market, share, 192, 1, 0, 2000, false);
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
        const auto older = sim::ChartBars(market, share, type, num, 50, 100, false);
        ASSERT_EQ(all.size(), 150u) << type << " " << num;
        ExpectSameBars(older, std::vector<sim::ChartBar>(all.begin(), all.begin() + 100));
    }
}
