// The chart series and the trend indicators against hand-worked values and
// plain floating-point references.
#include "TechTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace techtest;

namespace
{
// Provides a stub chart window and small reference helpers, then compares the chart series and
// trend indicators with exact integers. The price and volume averages take their periods from the
// style that the window returns, so those two tests build a PeriodsWnd; the others pass no window.
// Signal lines are computed from the main line of the same indicator and therefore start later, as
// DMA does at bar 59 and its average at bar 68. The references mix doubles, floats and integers on
// purpose of exactness: where a fraction is dropped is part of the expected result.
class PeriodsWnd : public QMVCTechWnd
{
public:
    explicit PeriodsWnd(int a, int b, int c)
    {
        // A period of 0 switches its average off; the tests below leave the third one at 0.
        style.m_nKLineAvg[0] = a, style.m_nKLineAvg[1] = b, style.m_nKLineAvg[2] = c;
    }
    QMVTechStyle style;
    QMVTechStyle GetTechStyle() const override { return style; }
    QString GetChartFont() const override { return {}; }
    bool GetOtherState() const override { return false; }
    int32_t GetPrevClose() const override { return 0; }
};

std::vector<double> Closes(const std::vector<StockCompDayDataEx>& bars)
{
    std::vector<double> closes;
    for (const auto& bar : bars)
        closes.push_back(bar.m_lClosePrice);
    return closes;
}

// Rounds to nearest with halves away from zero, since the cast cuts towards zero: 2.5 gives 3,
// -2.5 gives -3, and -0.4 becomes -0.9 and then 0.
int32_t Round(double value)
{
    return int32_t(value > 0 ? value + 0.5 : value - 0.5);
}
} // namespace

TEST(QMVTechSeries, PriceMovingAveragesSumWholeWindows)
{
    PeriodsWnd wnd(5, 10, 0);
    std::vector<int32_t> closes;
    // The i % 3 part keeps the sums from dividing evenly: the first five add up to 1506, and 1506
    // / 5 = 301.2.
    for (int i = 1; i <= 12; ++i)
        closes.push_back(i * 100 + (i % 3));
    const auto bars = BarsFromCloses(closes);
    auto obj = Calculated(TECH_PKLINE, bars, &wnd);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(At(*obj, 0, p), kTechNoValue);
    // (101 + 202 + 300 + 401 + 502) / 5, remainder dropped
    EXPECT_EQ(At(*obj, 0, 4), 301);
    EXPECT_EQ(At(*obj, 1, 8), kTechNoValue);
    // closes 1..10: 5500 + (1+2+0)*3 + 1 = 5510
    EXPECT_EQ(At(*obj, 1, 9), 551);
    // The third period is 0, so this curve has no value even where the window would be full.
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(At(*obj, 2, p), kTechNoValue);
}

TEST(QMVTechSeries, VolumeAveragesDivideEachBarByTheDivisor)
{
    PeriodsWnd wnd(2, 3, 0);
    const auto bars = MakeBars({{10, 10, 10, 10, 1009}, {10, 10, 10, 10, 2019}, {10, 10, 10, 10, 4000000000u}});
    QMVCTechMasterObj obj(&wnd, TECH_VOLUME);
    obj.setM_iDiv(10);
    obj.SetValueNumber(3);
    // The marker values go in after SetValueNumber, which sizes the curves, and before
    // CalculateValue, so any write to this curve would be seen.
    obj.m_ppCurveValue[2] = {7, 7, 7};
    obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 3);
    EXPECT_EQ(At(obj, 0, 0), kTechNoValue);
    // The divisor is applied to each bar and its remainder dropped before summing: 100 + 201 =
    // 301, halved to 150. Summing first would give 3028 / 10 = 302 and then 151.
    EXPECT_EQ(At(obj, 0, 1), (100 + 201) / 2);
    // 64-bit sums: a window of large volumes does not wrap.
    EXPECT_EQ(At(obj, 0, 2), (201 + 400000000) / 2);
    EXPECT_EQ(At(obj, 1, 2), (100 + 201 + 400000000) / 3);
    // A period of 0 leaves its curve as it was.
    EXPECT_EQ(obj.m_ppCurveValue[2], (std::vector<int32_t>{7, 7, 7}));
}

TEST(QMVTechSeries, FundAndMoneyMarketSeries)
{
    auto bars = MakeBars({{1, 1, 1, 12345, 5}, {1, 1, 1, 0x10000005, 0x20000007u}});
    auto fund = Calculated(TECH_OUTFUND, bars);
    EXPECT_EQ(At(*fund, 0, 0), 12345);
    auto hb = Calculated(TECH_OUTFUND_HB, bars);
    EXPECT_EQ(At(*hb, 0, 0), 12345);
    EXPECT_EQ(At(*hb, 1, 0), 5);
    // 0x10000000 in the close marks a negative amount and the remaining bits are its size:
    // 0x10000005 reads as -5. In the volume field the mark is 0x20000000, so 0x20000007 reads as
    // -7.
    EXPECT_EQ(At(*hb, 0, 1), -5);
    EXPECT_EQ(At(*hb, 1, 1), -7);

    const KWQSLC records[] = {{20260101, 10000, 12000}, {20260102, 10010, 12020}};
    QMVCTechMasterObj qslc(nullptr, TECH_QSLC);
    qslc.SetValueNumber(2);
    qslc.CalculateValue(std::span<const KWQSLC>(records), 0, 2);
    // Curve 0 takes the second field of each record and curve 1 the third.
    EXPECT_EQ(At(qslc, 0, 1), 10010);
    EXPECT_EQ(At(qslc, 1, 0), 12000);
    // Bars do not feed the wealth-product series, nor records the others.
    qslc.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 2);
    // The second bar closes at 0x10000005, so finding 10010 still in place shows that the call
    // with bars did not overwrite it.
    EXPECT_EQ(At(qslc, 0, 1), 10010);
}

TEST(QMVTechSeries, MacdSeedsAndSmoothsWithFixedFactors)
{
    // The difference line needs 26 prices and so starts at bar 25. Its average needs nine of
    // those, bars 25 to 33, which is one bar more than this series has.
    const auto shortBars = WavyBars(33);
    auto shortObj = Calculated(TECH_MACD, shortBars);
    EXPECT_EQ(At(*shortObj, 0, 24), kTechNoValue);
    EXPECT_NE(At(*shortObj, 0, 25), kTechNoValue);
    for (int p = 0; p < 33; ++p)
    {
        EXPECT_EQ(At(*shortObj, 1, p), kTechNoValue) << p;
        EXPECT_EQ(At(*shortObj, 2, p), kTechNoValue) << p;
    }

    const auto bars = WavyBars(80);
    auto obj = Calculated(TECH_MACD, bars);
    // Reference: seeds are plain means, then the fixed factors.
    std::vector<double> price;
    // The close counts twice, and the factor 2.0 keeps the quarter fractions that an integer
    // division would drop.
    for (const auto& b : bars)
        price.push_back((b.m_lMaxPrice + b.m_lMinPrice + 2.0 * b.m_lClosePrice) / 4);
    // Each average starts at bar seed - 1 with a plain mean; the slots before it stay 0 and must
    // not be read as values.
    const auto ema = [&](int seed, double factor)
    {
        std::vector<double> out(price.size(), 0);
        double sum = 0;
        for (int i = 0; i < seed; ++i)
            sum += price[std::size_t(i)];
        out[std::size_t(seed - 1)] = sum / seed;
        for (std::size_t i = std::size_t(seed); i < price.size(); ++i)
            out[i] = out[i - 1] + factor * (price[i] - out[i - 1]);
        return out;
    };
    // The factors are 2 / 13 and 2 / 27 cut to four decimals. Using the exact fractions would move
    // the averages slightly and could change a rounded result.
    const auto fast = ema(12, 0.1538), slow = ema(26, 0.0741);
    std::vector<double> dif(price.size());
    // Both averages exist from bar 25, where the 26-bar one is seeded.
    for (std::size_t i = 25; i < price.size(); ++i)
        dif[i] = fast[i] - slow[i];
    double difSum = 0;
    for (int i = 25; i <= 33; ++i)
        difSum += dif[std::size_t(i)];
    double dea = difSum / 9;
    for (int p = 25; p < 80; ++p)
    {
        EXPECT_EQ(At(*obj, 0, p), Round(dif[std::size_t(p)])) << p;
        if (p < 33)
            continue;
        // Bar 33 shows the seed itself. Smoothing there too would count its difference twice.
        if (p > 33)
            dea = dea + 0.2 * (dif[std::size_t(p)] - dea);
        EXPECT_EQ(At(*obj, 1, p), Round(dea)) << p;
        // The bar is twice the unrounded gap. With 10.4 and 10.1 it is 0.6 and rounds to 1, while
        // the two rounded lines would give 0.
        EXPECT_EQ(At(*obj, 2, p), Round(2 * (dif[std::size_t(p)] - dea))) << p;
    }
}

TEST(QMVTechSeries, DmaSwapsItsPeriodsAndAveragesTheDifference)
{
    const auto bars = WavyBars(90);
    QMVCTechMasterObj obj(nullptr, TECH_DMA);
    obj.m_pParamValue = {60, 10};
    obj.SetValueNumber(90);
    obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 90);
    // The periods were given as 60 and 10; CalculateValue puts the shorter first and writes the
    // new order back to the object.
    EXPECT_EQ(obj.m_pParamValue, (std::vector<int32_t>{10, 60}));
    const auto closes = Closes(bars);
    const auto mean = [&](int p, int n)
    {
        double sum = 0;
        for (int k = p - n + 1; k <= p; ++k)
            sum += closes[std::size_t(k)];
        return sum / n;
    };
    EXPECT_EQ(At(obj, 0, 58), kTechNoValue);
    std::vector<int32_t> dma(90, 0);
    for (int p = 59; p < 90; ++p)
    {
        // The fraction is dropped once, from the difference: 10.7 - 5.9 = 4.8 gives 4, while
        // truncating both means first would give 10 - 5 = 5.
        dma[std::size_t(p)] = int32_t(mean(p, 10) - mean(p, 60));
        EXPECT_EQ(At(obj, 0, p), dma[std::size_t(p)]) << p;
    }
    EXPECT_EQ(At(obj, 1, 67), kTechNoValue);
    // Ten values of the difference are needed, and the first is at bar 59, hence 59 + 9 = 68. The
    // average is taken over the truncated values.
    for (int p = 68; p < 90; ++p)
    {
        double sum = 0;
        for (int k = p - 9; k <= p; ++k)
            sum += dma[std::size_t(k)];
        EXPECT_EQ(At(obj, 1, p), int32_t(sum / 10)) << p;
    }
}

TEST(QMVTechSeries, ExpmaInIntegerSteps)
{
    const auto bars = BarsFromCloses({1000, 1100, 1000});
    auto obj = Calculated(TECH_EXPMA, bars);
    // The first close is the starting value, so this indicator has a value from bar 0 on.
    EXPECT_EQ(At(*obj, 0, 0), 1000);
    EXPECT_EQ(At(*obj, 0, 1), 1015); // 1000 + 200 / 13
    EXPECT_EQ(At(*obj, 0, 2), 1013); // 1015 - 30 / 13
    EXPECT_EQ(At(*obj, 1, 1), 1003); // 1000 + 200 / 51
    // The step is cut towards zero, so a small gap moves nothing: twice a gap of 25 is 50, and 50
    // / 51 is 0. The line can therefore stay short of a steady close.
    EXPECT_EQ(At(*obj, 1, 2), 1003); // 1003 - 6 / 51
}

TEST(QMVTechSeries, TrixSwapsItsPeriodsAndStartsLate)
{
    const auto bars = WavyBars(60);
    auto obj = Calculated(TECH_TRIX, bars);
    // The longer period ends up first here, the reverse of the order in DMA. It drives the
    // smoothing, and 12 is the length of the averaged line.
    EXPECT_EQ(obj->m_pParamValue, (std::vector<int32_t>{20, 12}));
    for (int p = 0; p < 19; ++p)
        EXPECT_EQ(At(*obj, 0, p), kTechNoValue) << p;
    // Twelve values are needed from bar 19 on, so the second curve begins at 19 + 11 = 30.
    for (int p = 0; p < 30; ++p)
        EXPECT_EQ(At(*obj, 1, p), kTechNoValue) << p;

    // Reference in single precision, the smoothed value kept as an integer.
    std::vector<int32_t> t(60);
    // All three smoothing stages start from the first close.
    float e1 = float(bars[0].m_lClosePrice), e2 = e1;
    t[0] = int32_t(e1);
    for (int p = 1; p < 60; ++p)
    {
        // The factor is 2 / (20 + 1), applied as a multiplication followed by a division. In
        // single precision the order of these steps affects the last bits, so it should stay as
        // written.
        e1 = e1 + (float(bars[std::size_t(p)].m_lClosePrice) - e1) * 2.0f / 21.0f;
        e2 = e2 + (e1 - e2) * 2.0f / 21.0f;
        // The third stage loses its fraction at every bar, and the next bar continues from the
        // truncated number, so the loss carries forward.
        t[std::size_t(p)] = int32_t(float(t[std::size_t(p - 1)]) + (e2 - float(t[std::size_t(p - 1)])) * 2.0f / 21.0f);
    }
    std::vector<int32_t> trix(60);
    for (int p = 19; p < 60; ++p)
    {
        // The change is taken between two integers and divided by the earlier one. The scale is
        // 100000, so a rise from 10000 to 10010 gives about 100.
        trix[std::size_t(p)] =
            int32_t(float(t[std::size_t(p)] - t[std::size_t(p - 1)]) / float(t[std::size_t(p - 1)]) * 100000.0f);
        EXPECT_EQ(At(*obj, 0, p), trix[std::size_t(p)]) << p;
    }
    for (int p = 30; p < 60; ++p)
    {
        double sum = 0;
        for (int k = p - 11; k <= p; ++k)
            sum += trix[std::size_t(k)];
        EXPECT_EQ(At(*obj, 1, p), int32_t(sum / 12)) << p;
    }
}

TEST(QMVTechSeries, BollBandsAroundTheMean)
{
    auto flat = Calculated(TECH_BOLL, BarsFromCloses(std::vector<int32_t>(20, 5000)));
    EXPECT_EQ(At(*flat, 0, 18), kTechNoValue);
    EXPECT_EQ(At(*flat, 0, 19), 5000);
    // With equal closes the deviation is 0 and both bands fall on the mean.
    EXPECT_EQ(At(*flat, 1, 19), 5000);
    EXPECT_EQ(At(*flat, 2, 19), 5000);

    const auto bars = WavyBars(40);
    auto obj = Calculated(TECH_BOLL, bars);
    const auto closes = Closes(bars);
    for (int p = 19; p < 40; ++p)
    {
        double sum = 0;
        for (int k = p - 19; k <= p; ++k)
            sum += closes[std::size_t(k)];
        // The mean is truncated first, and the deviations below are measured from that truncated
        // number, not from the exact mean.
        const int32_t mb = int32_t(sum / 20);
        double squares = 0;
        for (int k = p - 19; k <= p; ++k)
            squares += (closes[std::size_t(k)] - mb) * (closes[std::size_t(k)] - mb);
        // The squares are divided by 20, not 19, and the fraction is dropped after doubling: a
        // deviation of 3.7 gives 7, not 6.
        const int32_t s = int32_t(std::sqrt(squares / 20) * 2);
        EXPECT_EQ(At(*obj, 0, p), mb) << p;
        EXPECT_EQ(At(*obj, 1, p), mb + s) << p;
        EXPECT_EQ(At(*obj, 2, p), mb - s) << p;
    }
}

TEST(QMVTechSeries, SarStartsAtTheLowestLowRising)
{
    const auto bars = MakeBars({{100, 110, 95, 105},
                                {105, 120, 100, 118},
                                {118, 125, 90, 120},
                                {120, 130, 115, 128},
                                {128, 140, 125, 138},
                                {138, 150, 135, 148},
                                {148, 160, 145, 158}});
    auto obj = Calculated(TECH_SAR, bars);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(At(*obj, 0, p), kTechNoValue);
    // Bars 0 to 3 form the starting window, and 90 is the low of bar 2, the lowest of the four.
    EXPECT_EQ(At(*obj, 0, 4), 90);
    // Curve 1 holds the direction and reads 1 while the trend is rising.
    EXPECT_EQ(At(*obj, 1, 4), 1);
    // p = 5: the highest high of bars 0 to 3 is 130, equal to EP: AF 0 is
    // raised to 0.02; 90 + 0.02 x 40 = 90.8.
    EXPECT_EQ(At(*obj, 0, 5), 90);
    EXPECT_EQ(At(*obj, 1, 5), 1);
    // p = 6: X = 140 differs: AF 0.04; 90 + 0.04 x 50 = 92.
    EXPECT_EQ(At(*obj, 0, 6), 92);
    // Rising: the rising half carries the value, the falling half none.
    EXPECT_EQ(At(*obj, 2, 6), 92);
    EXPECT_EQ(At(*obj, 3, 6), kTechNoValue);
    // The split curves have no value during the starting window, just like curve 0.
    EXPECT_EQ(At(*obj, 2, 3), kTechNoValue);
}

TEST(QMVTechSeries, DmiOverFlatBarsIsZero)
{
    auto obj = Calculated(TECH_DMI, BarsFromCloses(std::vector<int32_t>(30, 1000)));
    // Equal highs and lows: no movement, only the true range of 20.
    EXPECT_EQ(At(*obj, 0, 6), kTechNoValue);
    // Seven bars, each compared with the one before, put the first value at bar 7. The two other
    // lines follow at 14 and 21.
    EXPECT_EQ(At(*obj, 0, 7), 0);
    EXPECT_EQ(At(*obj, 1, 7), 0);
    EXPECT_EQ(At(*obj, 2, 13), kTechNoValue);
    // Both directional lines are 0, so their sum cannot serve as a divisor; the result is 0
    // instead.
    EXPECT_EQ(At(*obj, 2, 14), 0);
    EXPECT_EQ(At(*obj, 3, 20), kTechNoValue);
    EXPECT_EQ(At(*obj, 3, 21), 0);

    // Truly flat bars: no true range either.
    const auto still = MakeBars(std::vector<Ohlcv>(30, {1000, 1000, 1000, 1000, 10}));
    // Here the true range is 0 as well, so the first two curves meet a zero divisor of their own
    // and also give 0.
    auto zero = Calculated(TECH_DMI, still);
    EXPECT_EQ(At(*zero, 0, 7), 0);
    EXPECT_EQ(At(*zero, 2, 14), 0);
    EXPECT_EQ(At(*zero, 2, 29), 0);
}

TEST(QMVTechSeries, DmiDirectionalMovementReference)
{
    const auto bars = WavyBars(40);
    auto obj = Calculated(TECH_DMI, bars);
    const int n = 7;
    std::vector<int64_t> plus(40), minus(40), adx(40);
    for (int p = n; p < 40; ++p)
    {
        double tr = 0, up = 0, down = 0;
        for (int k = p - n + 1; k <= p; ++k)
        {
            const auto &b = bars[std::size_t(k)], &a = bars[std::size_t(k - 1)];
            // The true range includes the gap to the previous close, so a bar that jumps away from
            // it counts for more than its own height.
            tr += std::max({std::abs(b.m_lMaxPrice - b.m_lMinPrice), std::abs(b.m_lMaxPrice - a.m_lClosePrice),
                            std::abs(b.m_lMinPrice - a.m_lClosePrice)});
            // Just the larger of the two moves counts for a bar: 30 up and 20 down adds 30 and 0.
            // Equal moves add nothing to either side.
            const int u = std::max(b.m_lMaxPrice - a.m_lMaxPrice, 0), d = std::max(a.m_lMinPrice - b.m_lMinPrice, 0);
            up += u > d ? u : 0;
            down += d > u ? d : 0;
        }
        // These are plain window sums without smoothing, and the truncated results feed the next
        // stage.
        plus[std::size_t(p)] = int64_t(up * 10000 / tr);
        minus[std::size_t(p)] = int64_t(down * 10000 / tr);
        EXPECT_EQ(At(*obj, 0, p), plus[std::size_t(p)]) << p;
        EXPECT_EQ(At(*obj, 1, p), minus[std::size_t(p)]) << p;
    }
    const auto dx = [&](int k)
    {
        return std::abs(plus[std::size_t(k)] - minus[std::size_t(k)]) * 10000 /
               (plus[std::size_t(k)] + minus[std::size_t(k)]);
    };
    int64_t sum = 0;
    // The seed averages bars 8 to 14; the value at bar 7 exists but is left out.
    for (int k = 8; k <= 14; ++k)
        sum += dx(k);
    adx[14] = sum / 7;
    // From here on the old value weighs 6 and the new one 1, in integer arithmetic, so each bar
    // drops its remainder before the next uses it.
    for (int p = 15; p < 40; ++p)
        adx[std::size_t(p)] = (adx[std::size_t(p - 1)] * 6 + dx(p)) / 7;
    for (int p = 14; p < 40; ++p)
        EXPECT_EQ(At(*obj, 2, p), adx[std::size_t(p)]) << p;
    // The last curve averages a value with the one seven bars earlier. The earliest of those is at
    // bar 14, which makes bar 21 the first.
    for (int p = 21; p < 40; ++p)
        EXPECT_EQ(At(*obj, 3, p), int32_t((adx[std::size_t(p)] + adx[std::size_t(p - 7)]) * 0.5)) << p;
}
