/*
 * Checks the simulated market by itself, with no server or socket around it. A test builds a
 * market from a seed, a date and, where it wants fewer than the default, a number of securities,
 * then moves the clock with SetNow and compares what the views say. The clock is set to a count of
 * seconds since the market was made, and a view is asked for again after it moves. Quoted prices
 * are whole thousandths of a yuan, so 10 is one fen.
 */
#include "sim/Market.h"

#include "sim/DayData.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include <set>

namespace
{

// A Monday, so the day that follows it in these tests, 20261229, is a trading day as well.
const QDate kToday(2026, 12, 28);

TEST(SimMarket, TenThousandSecuritiesOverEveryMarket)
{
    const sim::Market market(7, kToday);
    ASSERT_EQ(market.Securities().size(), 10000u);
    std::set<std::pair<std::uint16_t, std::string>> keys;
    std::set<QString> names;
    std::set<std::uint16_t> types;
    QStringEncoder gbk("GB18030");
    for (const auto& s : market.Securities())
    {
        EXPECT_TRUE(keys.insert({s.type, s.code}).second) << s.code;
        EXPECT_TRUE(names.insert(s.name).second) << s.name.toStdString();
        // The limit is in encoded bytes, not characters: a common Chinese character takes two
        // bytes in GB18030, so eight of them fill the 16.
        EXPECT_LE(QByteArray(gbk(s.name)).size(), 16) << s.name.toStdString();
        EXPECT_FALSE(s.pinyin.empty());
        EXPECT_EQ(s.pinyin.find('?'), std::string::npos) << s.name.toStdString(); // every name has initials
        EXPECT_LE(s.pinyin.size(), 16u);
        EXPECT_FALSE(s.code.empty());
        EXPECT_LE(s.code.size(), 6u);
        EXPECT_GT(s.basePrevClose, 0);
        types.insert(s.type);
    }
    for (const auto& m : market.Markets())
        EXPECT_TRUE(types.contains(m.type)) << std::hex << m.type;
    ASSERT_NE(market.Find(0x1100, "1A0001"), nullptr);
    EXPECT_EQ(market.Find(0x1100, "1A0001")->name, QString::fromUtf8("上证指数"));
    EXPECT_EQ(market.Find(0x1100, "1A0001")->pinyin, "SZZS");
    ASSERT_NE(market.Find(0x1101, "600000"), nullptr);
    ASSERT_NE(market.Find(0x1200, "2A01"), nullptr);
    // The overseas instruments of the home page's index chart.
    ASSERT_NE(market.Find(0x5900, "60881"), nullptr);
    EXPECT_EQ(market.Find(0x5900, "60881")->name, QString::fromUtf8("伦敦金"));
    ASSERT_NE(market.Find(0x5400, "633"), nullptr);
    EXPECT_EQ(market.Find(0x5400, "633")->name, QString::fromUtf8("美原油指"));
    for (const auto& block : market.Blocks())
        EXPECT_FALSE(block.members.empty()) << block.name.toStdString();
}

TEST(SimMarket, SameSeedSameMarketOtherSeedAnother)
{
    sim::Market a(11, kToday, 300);
    sim::Market b(11, kToday, 300);
    sim::Market c(12, kToday, 300);
    a.SetNow(3600);
    b.SetNow(3600);
    c.SetNow(3600);
    const auto& sa = a.Securities()[200];
    EXPECT_EQ(sa.name, b.Securities()[200].name);
    EXPECT_EQ(a.QuoteOf(sa).price, b.QuoteOf(b.Securities()[200]).price);
    int differ = 0;
    // Compares the 200 positions from 100 to 299. Two seeds may give some equal prices by chance,
    // so more than half must differ, not all of them.
    for (int i = 100; i < 300; ++i)
        differ += a.QuoteOf(a.Securities()[i]).price != c.QuoteOf(c.Securities()[i]).price;
    EXPECT_GT(differ, 100);
}

// Quote, ticks, minute trend, ladder and day bars come from one path.
TEST(SimMarket, ViewsOfOneSecurityAgree)
{
    sim::Market market(3, kToday, 400);
    // At ten seconds a tick this is 123 whole ticks and four seconds, so the views have to agree
    // at a moment between two ticks.
    market.SetNow(1234);
    for (int i : {0, 80, 250, 399})
    {
        const auto& s = market.Securities()[static_cast<std::size_t>(i)];
        const auto q = market.QuoteOf(s);
        const auto ticks = market.Ticks(s);
        const auto trend = market.Trend(s);
        ASSERT_EQ(static_cast<int>(ticks.size()), q.ticks);
        ASSERT_FALSE(trend.empty());
        // point counts the day's minute points from zero, so the trend holds one more entry than
        // its value.
        EXPECT_EQ(static_cast<int>(trend.size()), q.point + 1);
        std::uint64_t volume = 0;
        std::int32_t high = 0, low = INT32_MAX;
        for (const auto& p : trend)
        {
            volume += p.volume;
            high = std::max(high, p.high);
            low = std::min(low, p.low);
        }
        EXPECT_EQ(volume, q.volume);
        EXPECT_EQ(high, q.high);
        EXPECT_EQ(low, q.low);
        EXPECT_EQ(trend.front().open, q.open);
        EXPECT_EQ(trend.back().price, q.price);
        EXPECT_EQ(ticks.back().price, q.price);
        EXPECT_EQ(ticks.back().time, q.time);
        EXPECT_EQ(trend.front().time, 930);

        // Bars run from oldest to newest and the last is the day in progress. Of 30, bars[29] must
        // match the quote and bars[28] is the day before, whose close the quote carries as
        // prevClose.
        const auto bars = market.DayBars(s, 30);
        ASSERT_EQ(bars.size(), 30u);
        EXPECT_EQ(bars.back().close, q.price);
        EXPECT_EQ(bars.back().volume, q.volume);
        EXPECT_EQ(bars.back().date, 20261228);
        EXPECT_EQ(bars[28].close, q.prevClose);
        for (std::size_t k = 1; k < bars.size(); ++k)
        {
            EXPECT_LT(bars[k - 1].date, bars[k].date);
            EXPECT_LE(bars[k].low, std::min(bars[k].open, bars[k].close));
            EXPECT_GE(bars[k].high, std::max(bars[k].open, bars[k].close));
        }
        if (market.MarketOf(s).board != sim::Board::Index)
        {
            // The last price may equal the best bid or the best ask but not both, as the bid must
            // stay below the ask. From there bids fall and asks rise strictly over the ten levels.
            EXPECT_LE(q.bid[0], q.price);
            EXPECT_GE(q.ask[0], q.price);
            EXPECT_LT(q.bid[0], q.ask[0]);
            for (int k = 1; k < 10; ++k)
            {
                EXPECT_LT(q.bid[k], q.bid[k - 1]);
                EXPECT_GT(q.ask[k], q.ask[k - 1]);
            }
        }
    }
}

TEST(SimMarket, SharesStayWithinTheirDailyLimit)
{
    sim::Market market(5, kToday, 500);
    market.SetNow(2 * 3600);
    for (const auto* s : market.Ranking(0x1101, sim::SortKey::Rise, true))
    {
        const auto q = market.QuoteOf(*s);
        // The slack of 10 is one fen, for a limit rounded to a whole fen. From a close of 9870 the
        // upper limit is 10857; a high of 10860 passes, 10870 does not.
        EXPECT_LE(q.high, q.prevClose * 1.1 + 10);
        EXPECT_GE(q.low, q.prevClose * 0.9 - 10);
    }
}

TEST(SimMarket, TimeMovesQuotesAndANewDayStartsFromTheLastClose)
{
    sim::Market market(9, kToday, 200);
    // Relies on 600010 being among the 200 securities, as the pointer is used unchecked. The
    // reference stays in use while the clock moves; the quotes are held by value and keep their
    // moment.
    const auto& s = *market.Find(0x1101, "600010");
    const auto before = market.QuoteOf(s);
    market.SetNow(600);
    const auto later = market.QuoteOf(s);
    // 600 seconds at ten a tick make 60 ticks, and the first day still has 5784 seconds to go, so
    // no change of day interferes.
    EXPECT_EQ(later.ticks, before.ticks + 60);
    EXPECT_GE(later.volume, before.volume);
    // 40% of the 241-point day is left: run past its end.
    market.SetNow(241 * 60 * 4 / 10 + 120);
    // 241 * 60 * 4 / 10 is 5784 seconds, the rest of the first day; the extra 120 land two minutes
    // into day 1, days being counted from 0.
    const auto next = market.QuoteOf(s);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(next.date, 20261229);
    const auto bars = market.DayBars(s, 3);
    EXPECT_EQ(bars[1].date, 20261228);
    EXPECT_EQ(next.prevClose, bars[1].close);
    // Walking the same time afresh gives the same answer.
    sim::Market fresh(9, kToday, 200);
    // One jump here against two steps above: the state must depend on the time reached and not on
    // the calls that led there.
    fresh.SetNow(market.Now());
    EXPECT_EQ(fresh.QuoteOf(*fresh.Find(0x1101, "600010")).price, next.price);
}

TEST(SimMarket, RankingsAreSortedByTheirKey)
{
    sim::Market market(4, kToday, 600);
    market.SetNow(900);
    for (const auto key : {sim::SortKey::Rise, sim::SortKey::Volume, sim::SortKey::Amount, sim::SortKey::Price})
    {
        const auto rows = market.Ranking(0x1100, key, true);
        ASSERT_GT(rows.size(), 100u);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(sim::Market::SortValue(market.QuoteOf(*rows[i - 1]), key),
                      sim::Market::SortValue(market.QuoteOf(*rows[i]), key));
    }
    EXPECT_EQ(market.Ranking(0x1100, sim::SortKey::Rise, false).size(),
              market.Ranking(0x1100, sim::SortKey::Rise, true).size());
}

TEST(SimMarket, ExchangeBitsThreeStandForShanghaiAndShenzhenTogether)
{
    const sim::Market market(4, kToday, 600);
    const struct
    {
        std::uint16_t type;
        bool matches;
    } cases[] = {{0x1101, true}, {0x1201, true}, {0x1102, false}, {0x1100, false}, {0x2101, false}, {0x1301, true}};
    // 0x1301 is the filter. Its exchange digit 3 is 1 and 2 joined, so 0x1101 and 0x1201 match;
    // 0x1102 and 0x1100 differ in the low byte and 0x2101 in the top digit.
    for (const auto& c : cases)
        EXPECT_EQ(market.MatchesFilter(c.type, 0x1301), c.matches) << std::hex << c.type;
    const auto both = market.Ranking(0x1301, sim::SortKey::Rise, true);
    EXPECT_EQ(both.size(), market.Ranking(0x1101, sim::SortKey::Rise, true).size() +
                               market.Ranking(0x1201, sim::SortKey::Rise, true).size());
}

TEST(SimMarket, SearchByCodePrefixOrInitials)
{
    const sim::Market market(1, kToday);
    const auto byCode = market.Search("6000", 11);
    ASSERT_EQ(byCode.size(), 11u);
    for (const auto* s : byCode)
        EXPECT_TRUE(s->code.starts_with("6000"));
    const auto& someone = *market.Find(0x1201, "000100");
    // Initials are stored in capitals, as in SZZS; the lower-case text checks that the search
    // ignores case.
    const auto initials = QString::fromStdString(someone.pinyin).toLower().toStdString();
    const auto byName = market.Search(initials, 50);
    EXPECT_NE(std::find(byName.begin(), byName.end(), &someone), byName.end());
    EXPECT_TRUE(market.Search("", 5).empty());
    EXPECT_TRUE(market.Search("999999", 5).empty());
}

TEST(SimMarket, ScriptedPriceHoldsInEveryView)
{
    sim::Market market(2, kToday, 300);
    market.SetNow(100);
    const auto& s = *market.Find(0x1101, "600001");
    const auto q = market.QuoteOf(s);
    // Worked from left to right in whole numbers, the last two steps cutting to a whole fen: 9870
    // gives 12831 and then 12830.
    const std::int32_t target = q.prevClose * 13 / 10 / 10 * 10; // beyond the limit: a script may go there
    market.ScriptPrice(s, target);
    EXPECT_EQ(market.QuoteOf(s).price, target);
    EXPECT_EQ(market.Trend(s).back().price, target);
    EXPECT_EQ(market.Ticks(s).back().price, target);
    EXPECT_EQ(market.QuoteOf(s).high, std::max(q.high, target));
}

// An index's turnover is its volume at the prices of its exchange's shares,
// in the quote, the trend, the day bars and the K-line's day bar alike: a
// few hundred 亿 a day for the Shanghai composite, never its level times its
// volume.
TEST(SimMarket, AnIndexTradesAtThePricesOfItsShares)
{
    sim::Market market(7, kToday);
    for (const auto& [type, code] : {std::pair<std::uint16_t, const char*>{0x1100, "1A0001"}, {0x1200, "2A01"}})
    {
        SCOPED_TRACE(code);
        const sim::Security* index = market.Find(type, code);
        ASSERT_TRUE(index);
        double lowest = 1e9, highest = 0;
        for (const auto& share : market.Securities())
            if (share.hasFinance && (share.type & 0xFF00) == type)
            {
                const double price = share.basePrevClose / 1000.0;
                lowest = std::min(lowest, price);
                highest = std::max(highest, price);
            }
        EXPECT_GT(index->memberPrice, lowest);
        EXPECT_LT(index->memberPrice, highest);

        // A trading day on, part way into the next one.
        const int ticksPerDay = (market.MarketOf(*index).TotalMinutes() + 1) * sim::Market::kTicksPerPoint;
        // One whole day: 241 points of 60 seconds are 14460 seconds, which puts the clock at the
        // same part of the next day.
        market.SetNow(std::int64_t(ticksPerDay) * sim::Market::kTickSeconds);
        const sim::Quote q = market.QuoteOf(*index);
        ASSERT_GT(q.volume, 0u);
        const double perShare = q.amount / double(q.volume);
        EXPECT_GT(perShare, index->memberPrice * 0.8);
        EXPECT_LT(perShare, index->memberPrice * 1.25);

        double minutes = 0;
        for (const sim::TrendPoint& p : market.Trend(*index))
            minutes += p.amount;
        EXPECT_NEAR(minutes, q.amount, q.amount * 1e-9);
        const auto bars = market.DayBars(*index, 40);
        ASSERT_EQ(bars.size(), 40u);
        EXPECT_DOUBLE_EQ(bars.back().amount, q.amount);
        // The whole day before, walked tick by tick.
        EXPECT_GT(bars[38].amount, 10e8);
        // bars[39] is the running day, so bars[38] is the last complete one. The bounds are one
        // billion and 300 billion yuan.
        EXPECT_LT(bars[38].amount, 3000e8);
        for (const sim::DayBar& bar : bars)
        {
            // Asserted first because the volume is the divisor below. These bars get a wider band,
            // half to double, than the 0.8 to 1.25 allowed for the quote.
            ASSERT_GT(bar.volume, 0u);
            EXPECT_GT(bar.amount / double(bar.volume), index->memberPrice * 0.5) << bar.date;
            EXPECT_LT(bar.amount / double(bar.volume), index->memberPrice * 2) << bar.date;
        }
        // The K-line carries it in thousands of yuan.
        const auto days = sim::ChartBars(market, *index, 16, 1, 0, 1, false);
        ASSERT_EQ(days.size(), 1u);
        EXPECT_NEAR(days.back().money, q.amount / 1000, 1);
    }
}

} // namespace
