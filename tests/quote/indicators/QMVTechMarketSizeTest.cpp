// The indicators over a main index's real levels and day volumes, and over a
// share's: sums that pass 32 bits are neither wrapped nor pinned, and a
// series that fits keeps every figure of the formulas.
#include "TechTestSupport.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace techtest;

namespace
{
// An index from 30,000 to 45,000 points (price unit 1000) through 300 days
// of 300 to 500 million hands, one day beyond 2^31 hands; or a share near
// 10.00 with days of 50,000 to 90,000 hands.
std::vector<StockCompDayDataEx> IndexDays()
{
    std::vector<Ohlcv> rows;
    for (int i = 0; i < 300; ++i)
    {
        // The rise of 50000 a day adds about 15 million over the series, so 120 or more closes sum
        // to well over 2^31, while any single close still fits 32 bits.
        const int32_t c = 30000000 + int32_t(std::lround(1500000 * std::sin(i * 0.21))) + 50000 * i;
        const int32_t o = c - int32_t(std::lround(250000 * std::sin(i * 1.7)));
        const uint32_t v = i == 150 ? 2600000000u : uint32_t(300000000 + (i * 7919) % 200000000);
        // High and low are set apart from the body by fixed amounts, so their difference is at
        // least 380000 and a formula dividing by it does not meet zero.
        rows.push_back({o, std::max(o, c) + 200000, std::min(o, c) - 180000, c, v});
    }
    return MakeBars(rows);
}

std::vector<StockCompDayDataEx> ShareDays()
{
    return WavyBars(300, 10000);
}

// WVAD as the formula gives it, in double: trunc(sum x 100 / N).
double WvadFigure(const std::vector<StockCompDayDataEx>& bars, int p, int n)
{
    // The window is the n bars ending at p, so p must be at least n - 1. Days without a price span
    // or without volume add nothing, which also avoids dividing by zero.
    double sum = 0;
    for (int k = p - n + 1; k <= p; ++k)
    {
        const auto& b = bars[std::size_t(k)];
        if (b.m_lMaxPrice != b.m_lMinPrice && b.m_lTotal != 0)
            sum += (double(b.m_lClosePrice) - b.m_lOpenPrice) * b.m_lTotal / (double(b.m_lMaxPrice) - b.m_lMinPrice);
    }
    return std::trunc(sum * 100 / n);
}

// OBV's running total, whole.
std::vector<int64_t> ObvFigures(const std::vector<StockCompDayDataEx>& bars)
{
    // One divisor serves the whole series: a single day whose volume times close passes 2147483647
    // moves every day to 100 million. Otherwise the days would not add up in one unit.
    double divisor = 1000000;
    for (const auto& b : bars)
        if (double(b.m_lTotal) * b.m_lClosePrice > 2147483647.0)
            divisor = 100000000;
    std::vector<int64_t> totals(bars.size());
    for (std::size_t p = 1; p < bars.size(); ++p)
    {
        // Each day is cut to a whole number before it is added, so the order of cutting and
        // summing matters for equality. Position 0 has no previous close and stays 0.
        const int64_t x = int64_t(double(bars[p].m_lTotal) * bars[p].m_lClosePrice / divisor);
        const int32_t c = bars[p].m_lClosePrice, cp = bars[p - 1].m_lClosePrice;
        totals[p] = totals[p - 1] + (c > cp ? x : c < cp ? -x : 0);
    }
    return totals;
}
} // namespace

TEST(QMVTechMarketSize, LongMovingAveragesOfAnIndexAreTheMeansOfTheirCloses)
{
    const auto bars = IndexDays();
    // Five closes still fit a 32-bit sum, 120 and 250 do not, so both sides of the limit are
    // covered.
    for (const int n : {5, 120, 250})
    {
        QMVCTechMasterObj obj(nullptr, TECH_PKLINE);
        obj.m_pParamValue = {n, 0, 0};
        obj.SetValueNumber(int(bars.size()));
        obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, int(bars.size()));
        for (int p = n - 1; p < int(bars.size()); p += 7)
        {
            int64_t sum = 0;
            for (int k = p - n + 1; k <= p; ++k)
                sum += bars[std::size_t(k)].m_lClosePrice;
            EXPECT_EQ(At(obj, 0, p), sum / n) << n << " at " << p;
        }
    }
}

TEST(QMVTechMarketSize, WvadAndObvOfAnIndexTakeAScaleAndAShareKeepsItsFigures)
{
    const auto index = IndexDays();
    const auto share = ShareDays();
    const int last = int(index.size()) - 1;

    auto wvad = Calculated(TECH_WVAD, index);
    ASSERT_GT(wvad->ValueScale(), 1);
    int32_t largest = 0;
    for (int p = 5; p <= last; ++p)
    {
        const double figure = WvadFigure(index, p, 6);
        // FigureOf undoes the scale, but the digits lost in storing do not come back, so the
        // figure may be off by up to one step of the scale.
        EXPECT_NEAR(wvad->FigureOf(At(*wvad, 0, p), 1), figure, double(wvad->ValueScale())) << p;
        largest = std::max(largest, std::abs(At(*wvad, 0, p)));
    }
    EXPECT_LT(largest, kTechNoValue - 1);  // nothing pinned at the ceiling
    // If the largest stored number were below a tenth of the ceiling, a scale ten times smaller
    // would have fitted too.
    EXPECT_GT(largest, kTechNoValue / 10); // and no more scale than needed

    auto shareWvad = Calculated(TECH_WVAD, share);
    EXPECT_EQ(shareWvad->ValueScale(), 1);
    for (int p = 5; p <= last; ++p)
        EXPECT_EQ(At(*shareWvad, 0, p), int32_t(WvadFigure(share, p, 6))) << p;

    auto obv = Calculated(TECH_OBV, index);
    const auto totals = ObvFigures(index);
    // Confirms that the data really leaves the 32-bit range; without this the scale check would
    // prove nothing.
    ASSERT_GT(std::abs(totals[std::size_t(last)]), int64_t(INT32_MAX));
    ASSERT_GT(obv->ValueScale(), 1);
    for (int p = 0; p <= last; ++p)
        EXPECT_EQ(At(*obv, 0, p), totals[std::size_t(p)] / obv->ValueScale()) << p;

    auto shareObv = Calculated(TECH_OBV, share);
    const auto shareTotals = ObvFigures(share);
    EXPECT_EQ(shareObv->ValueScale(), 1);
    for (int p = 0; p <= last; ++p)
        EXPECT_EQ(At(*shareObv, 0, p), shareTotals[std::size_t(p)]) << p;

    // A new day that needs no scale brings the series back to its figures.
    auto again = Calculated(TECH_WVAD, index);
    // Recalculating on the same object shows that a scale from the earlier series is not carried
    // over.
    again->CalculateValue(std::span<const StockCompDayDataEx>(share), 0, int(share.size()));
    EXPECT_EQ(again->ValueScale(), 1);
    EXPECT_EQ(again->m_ppCurveValue, shareWvad->m_ppCurveValue);
}

TEST(QMVTechMarketSize, EmvCountsADayOfMoreThan2To31Hands)
{
    const auto index = IndexDays();
    auto emv = Calculated(TECH_EMV, index);
    // The window of position 160 holds the day of 2.6 billion hands.
    for (const int p : {149, 150, 160, 163})
    {
        double sum = 0;
        for (int k = p - 13; k <= p; ++k)
        {
            const auto &b = index[std::size_t(k)], &a = index[std::size_t(k - 1)];
            const int64_t tp = (int64_t(b.m_lMaxPrice) + b.m_lMinPrice + 2 * int64_t(b.m_lClosePrice)) / 4;
            // The volume goes straight to double, since 2600000000 would not survive a signed
            // 32-bit conversion.
            const double box = double(b.m_lTotal) * double(tp) / double(b.m_lMaxPrice - b.m_lMinPrice);
            sum += double((b.m_lMaxPrice + b.m_lMinPrice) / 2 - (a.m_lMaxPrice + a.m_lMinPrice) / 2) * 1e9 / box;
        }
        EXPECT_EQ(At(*emv, 0, p), int32_t(sum / 14)) << p;
    }
}

TEST(QMVTechMarketSize, ScaledFiguresAreWrittenInTheirUnits)
{
    auto wvad = Calculated(TECH_WVAD, IndexDays());
    // The expected text depends on this scale: -1234567890 x 10 / 100000000 is -123.456789,
    // written as -123.46亿.
    ASSERT_EQ(wvad->ValueScale(), 10);
    wvad->m_ppCurveValue[0][299] = -1234567890; // -12,345,678,900
    const auto layout = wvad->ExplainLayout({0, 0, 900, 20}, 299, 1, 0, nullptr,
                                            [](const std::string& text, float) {
                                                return QMVCVugSize{int32_t(text.size()) * 8, 15};
                                            });
    ASSERT_EQ(layout.texts.size(), 1u);
    EXPECT_EQ(layout.texts[0].text, "WVAD:-123.46亿");

    struct Case
    {
        double value;
        const char* text;
        const char* axis;
    };
    // The axis form differs in two ways: it drops the plus, and it writes zero as "0" where the
    // other gives a dash.
    const Case cases[] = {
        {12345678900.0, "+123.46亿", "123.46亿"},
        {-25000.0, "-2.50万", "-2.50万"},
        {-7.0, "-7", "-7"},
        {0.0, " —", "0"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(LargeFigureText(c.value), c.text) << c.value;
        EXPECT_EQ(LargeFigureAxisText(c.value), c.axis) << c.value;
    }
}
