// The oscillators and volume indicators against hand-worked values and plain
// floating-point references.
#include "TechTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace techtest;

// Runs single indicator objects over built bar series and compares their integer curves, by curve
// and bar index, with exact expected numbers. The Calculated helper constructs, sizes and
// calculates in one call; the tests that change a parameter or the divisor take those steps by
// hand, with the change made before CalculateValue. Percentages such as RSI, WR and ROC are
// integers with two implied decimals, so 10000 is 100 percent. The comparisons are exact, so the
// references truncate and round at chosen steps, and moving one of those steps can shift a result
// by one.
TEST(QMVTechOscillators, RsiOfFlatAndRisingCloses)
{
    auto flat = Calculated(TECH_RSI, BarsFromCloses(std::vector<int32_t>(30, 1000)));
    std::vector<int32_t> rising;
    rising.reserve(30);
    for (int i = 0; i < 30; ++i)
        rising.push_back(1000 + 10 * i);
    auto up = Calculated(TECH_RSI, BarsFromCloses(rising));
    const int periods[] = {6, 12, 24};
    // The first value of a period n stands at bar n, not n - 1, because n moves need n + 1 closes.
    for (int i = 0; i < 3; ++i)
    {
        for (int p = 0; p < periods[i]; ++p)
            EXPECT_EQ(At(*flat, i, p), kTechNoValue) << i << " " << p;
        for (int p = periods[i]; p < 30; ++p)
        {
            // With no moves at all the ratio would be 0 / 0; the expected result is 0, not 50
            // percent and not kTechNoValue.
            EXPECT_EQ(At(*flat, i, p), 0) << i << " " << p;
            EXPECT_EQ(At(*up, i, p), 10000) << i << " " << p;
        }
    }
}

TEST(QMVTechOscillators, RsiSmoothsTheAverageMoves)
{
    const auto bars = WavyBars(50);
    auto obj = Calculated(TECH_RSI, bars);
    const int periods[] = {6, 12, 24};
    for (int i = 0; i < 3; ++i)
    {
        const int n = periods[i];
        double u = 0, d = 0;
        for (int p = 1; p <= n; ++p)
        {
            const double c = bars[std::size_t(p)].m_lClosePrice - bars[std::size_t(p - 1)].m_lClosePrice;
            (c > 0 ? u : d) += std::fabs(c);
        }
        // The averages carry a factor of 10. It cancels in the ratio, but it decides how much the
        // truncation of the second period below cuts off.
        double a = u * 10 / n, b = d * 10 / n;
        // Of the three periods, just the 12-bar one starts its smoothing from truncated averages:
        // a sum of 100 gives 1000 / 12 = 83.33, kept as 83. Without this the later values of that
        // curve could be off by one.
        if (i == 1)
            a = std::trunc(a), b = std::trunc(b);
        // The first value comes from the raw sums, so the truncated seeds do not touch it. Scaling
        // to 100000, adding 5 and dividing by 10 rounds to the nearest hundredth of a percent:
        // 56789 becomes 56794 / 10 = 5679.
        EXPECT_EQ(At(*obj, i, n), int32_t((u * 100000 / (u + d) + 5) / 10)) << i;
        for (int p = n + 1; p < 50; ++p)
        {
            const double c = bars[std::size_t(p)].m_lClosePrice - bars[std::size_t(p - 1)].m_lClosePrice;
            // The old average keeps a weight of n - 1 and the new move gets 1. On a falling bar
            // the gain is 0, so this average still decays.
            a = (a * (n - 1) + std::max(c, 0.0) * 10) / n;
            b = (b * (n - 1) + std::max(-c, 0.0) * 10) / n;
            EXPECT_EQ(At(*obj, i, p), int32_t((a * 100000 / (a + b) + 5) / 10)) << i << " " << p;
        }
    }
}

TEST(QMVTechOscillators, WrAndKdjOverTheWindow)
{
    // Window of 10: high 200, low 100.
    std::vector<Ohlcv> rows(12, {150, 160, 140, 150});
    // The extremes sit in bars 2 and 3, so they are inside the 10-bar window ending at bar 9 or 10
    // and also inside the 9-bar window that KDJ uses.
    rows[2] = {150, 200, 140, 150};
    rows[3] = {150, 160, 100, 150};
    rows[9] = {150, 160, 140, 175};
    rows[10] = {150, 160, 140, 200};
    const auto bars = MakeBars(rows);
    auto wr = Calculated(TECH_WR, bars);
    EXPECT_EQ(At(*wr, 0, 8), kTechNoValue);
    EXPECT_EQ(At(*wr, 0, 9), 2500); // (200 - 175) / 100
    EXPECT_EQ(At(*wr, 0, 10), 0);
    // Twelve bars do not fill the window of the second curve, so it has no value anywhere.
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(At(*wr, 1, p), kTechNoValue);

    // High and low are equal across the window, which would make the divisor 0; the result is then
    // 0.
    auto flat = Calculated(TECH_WR, MakeBars(std::vector<Ohlcv>(10, {5, 5, 5, 5})));
    EXPECT_EQ(At(*flat, 0, 9), 0);

    auto kdj = Calculated(TECH_KDJ, bars);
    EXPECT_EQ(At(*kdj, 0, 7), kTechNoValue);
    // The first KDJ bar is 8, and K, D and J all stand at 5000 there. The step to bar 9 builds on
    // these values.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(At(*kdj, c, 8), 5000);
    // p = 9: RSV 7500; K = (10000 + 7500) / 3 = 5833, D = (10000 + 5833) / 3 = 5277
    EXPECT_EQ(At(*kdj, 0, 9), 5833);
    EXPECT_EQ(At(*kdj, 1, 9), 5277);
    // J is taken from the already truncated K and D: 17499 - 10554 = 6945.
    EXPECT_EQ(At(*kdj, 2, 9), 3 * 5833 - 2 * 5277);
    // p = 10 closes at the window's high: K = (2 K' + 10000) / 3.
    EXPECT_EQ(At(*kdj, 0, 10), (2 * 5833 + 10000) / 3);
}

TEST(QMVTechOscillators, CciAgainstTypicalPrices)
{
    const auto bars = WavyBars(30);
    auto obj = Calculated(TECH_CCI, bars);
    EXPECT_EQ(At(*obj, 0, 12), kTechNoValue);
    // The window is 14 bars and needs no earlier bar, so the first value is at bar 13.
    for (int p = 13; p < 30; ++p)
    {
        double ma = 0, md = 0;
        const auto typical = [&](int k)
        {
            const auto& b = bars[std::size_t(k)];
            return double(b.m_lOpenPrice) + b.m_lMaxPrice + b.m_lMinPrice + b.m_lClosePrice;
        };
        // Each bar's mean price loses its fraction before it enters the average, while the average
        // itself keeps its own.
        for (int k = p - 13; k <= p; ++k)
            ma += std::floor(typical(k) / 4);
        ma /= 14;
        // Each deviation is truncated before summing: 12.9 counts as 12. The final formula, in
        // contrast, uses the unrounded mean price of bar p.
        for (int k = p - 13; k <= p; ++k)
            md += std::fabs(std::trunc(typical(k) / 4 - ma));
        md /= 14;
        // Dividing by md x 15 after multiplying by 100000 is the usual 0.015 factor with the
        // result scaled by 100.
        EXPECT_EQ(At(*obj, 0, p), int32_t((typical(p) / 4 - ma) * 100000 / (md * 15))) << p;
    }
    auto flat = Calculated(TECH_CCI, MakeBars(std::vector<Ohlcv>(20, {5, 5, 5, 5})));
    // The mean deviation is 0 here, and the result is 0 instead of a division by it.
    EXPECT_EQ(At(*flat, 0, 19), 0);
}

TEST(QMVTechOscillators, RocBrarAndTheirZeroCases)
{
    std::vector<int32_t> closes(14, 1000);
    closes[13] = 1234;
    auto roc = Calculated(TECH_ROC, BarsFromCloses(closes));
    EXPECT_EQ(At(*roc, 0, 11), kTechNoValue);
    EXPECT_EQ(At(*roc, 0, 12), 0);
    // Bar 13 is compared with bar 1, twelve back: (1234 - 1000) x 10000 / 1000 = 2340.
    EXPECT_EQ(At(*roc, 0, 13), 2340);

    // A close of 0 twelve bars back: no value rather than a division by zero.
    QMVCTechMasterObj zero(nullptr, TECH_ROC);
    auto bars = BarsFromCloses(std::vector<int32_t>(13, 1000));
    bars[0].m_lClosePrice = 0;
    zero.SetValueNumber(13);
    zero.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 13);
    EXPECT_EQ(At(zero, 0, 12), kTechNoValue);

    // Symmetric bars: up sums equal down sums.
    auto brar = Calculated(TECH_BRAR, BarsFromCloses(std::vector<int32_t>(30, 1000)));
    // The window is 26 bars and each bar needs the close before it, so bar 25 has no value yet.
    EXPECT_EQ(At(*brar, 0, 25), kTechNoValue);
    EXPECT_EQ(At(*brar, 0, 26), 20000);
    EXPECT_EQ(At(*brar, 1, 26), 20000);
    auto still = Calculated(TECH_BRAR, MakeBars(std::vector<Ohlcv>(30, {5, 5, 5, 5})));
    // Without any range both sums are 0, and the ratio is reported as 0.
    EXPECT_EQ(At(*still, 0, 29), 0);
}

TEST(QMVTechOscillators, BrarSumsEachWindowOfItsBars)
{
    // Share-sized and index-sized prices, the window at its default and at 1.
    for (const int32_t base : {1000, 40000000})
        for (const int n : {26, 1})
        {
            const auto bars = WavyBars(120, base);
            QMVCTechMasterObj obj(nullptr, TECH_BRAR);
            // The window length has to be in place before CalculateValue runs.
            obj.m_pParamValue[0] = n;
            obj.SetValueNumber(120);
            obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 120);
            for (int p = 0; p < n; ++p)
                EXPECT_EQ(At(obj, 0, p), kTechNoValue) << base << " " << n << " " << p;
            for (int p = n; p < 120; ++p)
            {
                double brUp = 0, brDown = 0, arUp = 0, arDown = 0;
                for (int k = p - n + 1; k <= p; ++k)
                {
                    const auto& bar = bars[std::size_t(k)];
                    const double cp = bars[std::size_t(k - 1)].m_lClosePrice;
                    // Curve 0 measures highs and lows from the previous close, curve 1 from the
                    // bar's own open. A negative distance counts as 0 and does not reduce the sum.
                    brUp += std::max(bar.m_lMaxPrice - cp, 0.0);
                    brDown += std::max(cp - bar.m_lMinPrice, 0.0);
                    arUp += std::max(double(bar.m_lMaxPrice) - bar.m_lOpenPrice, 0.0);
                    arDown += std::max(double(bar.m_lOpenPrice) - bar.m_lMinPrice, 0.0);
                }
                // A zero on either side gives 0. The one-bar window makes this case reachable, for
                // example when a low stays above the previous close.
                const auto ratio = [](double up, double down)
                { return up != 0 && down != 0 ? int32_t(up * 20000 / down) : 0; };
                EXPECT_EQ(At(obj, 0, p), ratio(brUp, brDown)) << base << " " << n << " " << p;
                EXPECT_EQ(At(obj, 1, p), ratio(arUp, arDown)) << base << " " << n << " " << p;
            }
        }
}

TEST(QMVTechOscillators, CrAndItsShiftedLines)
{
    const auto bars = WavyBars(120);
    auto obj = Calculated(TECH_CR, bars);
    std::vector<double> mid;
    mid.reserve(bars.size());
    for (const auto& b : bars)
    {
        // The mean price is truncated as an integer, and the sum is widened to 64 bits first, so
        // three large prices cannot overflow it.
        const int64_t typical = (int64_t(b.m_lMaxPrice) + b.m_lMinPrice + b.m_lClosePrice) / 3; // truncated
        mid.push_back(double(typical));
    }
    std::vector<int32_t> cr(120, 0);
    for (int p = 26; p < 120; ++p)
    {
        double up = 0, down = 0;
        for (int k = p - 25; k <= p; ++k)
        {
            // Each bar is measured against the mean price of the bar before it, so 26 bars of
            // window start no earlier than bar 26.
            up += std::max(bars[std::size_t(k)].m_lMaxPrice - mid[std::size_t(k - 1)], 0.0);
            down += std::max(mid[std::size_t(k - 1)] - bars[std::size_t(k)].m_lMinPrice, 0.0);
        }
        cr[std::size_t(p)] = int32_t(up / down * 10000);
        EXPECT_EQ(At(*obj, 0, p), cr[std::size_t(p)]) << p;
    }
    const int periods[] = {10, 20, 40, 62};
    const int shifts[] = {5, 9, 17, 25};
    for (int i = 0; i < 4; ++i)
    {
        // The first CR is at bar 26, m of them are needed, and the average is drawn later by the
        // shift: 26 + 9 + 5 = 40 for the first line, then 54, 82 and 112.
        const int m = periods[i], first = 26 + m - 1 + shifts[i];
        if (first >= 120)
            continue;
        EXPECT_EQ(At(*obj, i + 1, first - 1), kTechNoValue) << i;
        for (int p = first; p < 120; ++p)
        {
            // The sum is kept in single precision, oldest value first. Past 2^24 each addition may
            // round, so another order or a double could truncate to a different integer.
            float sum = 0;
            for (int k = p - shifts[i] - m + 1; k <= p - shifts[i]; ++k)
                sum += float(cr[std::size_t(k)]);
            EXPECT_EQ(At(*obj, i + 1, p), int32_t(sum / float(m))) << i << " " << p;
        }
    }
    EXPECT_EQ(At(*obj, 1, 39), kTechNoValue);
    EXPECT_NE(At(*obj, 1, 40), kTechNoValue);
}

TEST(QMVTechOscillators, VrSplitsVolumeByDirection)
{
    std::vector<Ohlcv> rows;
    rows.reserve(5);
    const int32_t closes[] = {100, 110, 105, 105, 120};
    const uint32_t volumes[] = {999, 1000, 3000, 2000, 4000};
    for (int i = 0; i < 5; ++i)
        rows.push_back({closes[i], closes[i], closes[i], closes[i], volumes[i]});
    QMVCTechMasterObj obj(nullptr, TECH_VR);
    // The counted volumes are all multiples of 10, so the divisor cancels in the ratio. Bar 0
    // gives its close for comparison, and its volume of 999 stays out of the sums.
    obj.m_pParamValue = {4};
    obj.setM_iDiv(10);
    obj.SetValueNumber(5);
    const auto bars = MakeBars(rows);
    obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 5);
    EXPECT_EQ(At(obj, 0, 3), kTechNoValue);
    // up 100 + 400, down 300, even 200: (500 + 100) x 10000 / (300 + 100)
    EXPECT_EQ(At(obj, 0, 4), 15000);
}

TEST(QMVTechOscillators, ObvUsesOneDivisorForTheSeries)
{
    // 1000 x 2000000 = 2000000000 fits 32 bits; 1000 x 3000000 does not: the
    // whole series is then divided by 100000000.
    const auto bars = MakeBars({{1, 1, 1, 1000000, 1000},
                                {1, 1, 1, 2000000, 1000},
                                {1, 1, 1, 3000000, 1000},
                                {1, 1, 1, 3000000, 1000},
                                {1, 1, 1, 2000000, 1000}});
    auto obj = Calculated(TECH_OBV, bars);
    EXPECT_EQ(At(*obj, 0, 0), 0);
    // With the common divisor, bar 1 adds 20 though its own product would have fitted; bar 2 adds
    // 30, the unchanged close of bar 3 adds nothing, and the fall in bar 4 takes 20 away.
    EXPECT_EQ(At(*obj, 0, 1), 20);
    EXPECT_EQ(At(*obj, 0, 2), 50);
    EXPECT_EQ(At(*obj, 0, 3), 50);
    EXPECT_EQ(At(*obj, 0, 4), 30);

    const auto small = MakeBars({{1, 1, 1, 3000, 1000}, {1, 1, 1, 3001, 1000}, {1, 1, 1, 3000, 1000}});
    auto plain = Calculated(TECH_OBV, small);
    // The rise to 3001 is worth 3001 x 1000 = 3001000 and shows as 3; the divisor of the large
    // series would have left 0. The fall in bar 2 then takes 3 away again.
    EXPECT_EQ(At(*plain, 0, 1), 3);
    EXPECT_EQ(At(*plain, 0, 2), 0);
}

TEST(QMVTechOscillators, AsiAccumulatesSwingIndex)
{
    const auto bars = MakeBars({{100, 110, 90, 105}, {106, 120, 100, 115}, {115, 118, 95, 100}});
    auto obj = Calculated(TECH_ASI, bars);
    EXPECT_EQ(At(*obj, 0, 0), kTechNoValue);
    // p = 1: A 15, B 5, E 30, F 5, K 15; X = 10 + 5 + 4 = 19; R = 30 + 1 = 31
    // SI = 19 x 15 x 50 / (31 x 38) = 14250 / 1178 = 12
    EXPECT_EQ(At(*obj, 0, 1), 12);
    // p = 2: A 3, B 20, E 18, F 9, K 20; X = -15 + 9 - 7 = -13; R = 20 + 1 + 2 = 23
    // SI = -13 x 20 x 50 / 874 = -14
    EXPECT_EQ(At(*obj, 0, 2), 12 - 14);
}

TEST(QMVTechOscillators, EmvAndWvadOverTheWindow)
{
    const auto bars = WavyBars(40);
    auto emv = Calculated(TECH_EMV, bars);
    std::vector<int32_t> values(40);
    // Each of the 14 bars needs its predecessor's middle price, which makes bar 14 the first with
    // a value.
    for (int p = 14; p < 40; ++p)
    {
        double sum = 0;
        for (int k = p - 13; k <= p; ++k)
        {
            const auto &b = bars[std::size_t(k)], &a = bars[std::size_t(k - 1)];
            // Truncated, as the price units are.
            const int32_t typical = (b.m_lMaxPrice + b.m_lMinPrice + 2 * b.m_lClosePrice) / 4;
            // Both middles are halved and truncated before the subtraction: middles of 10.5 and
            // 9.5 give 10 - 9 = 1, and 10.5 and 10 give 0.
            const int32_t move = (b.m_lMaxPrice + b.m_lMinPrice) / 2 - (a.m_lMaxPrice + a.m_lMinPrice) / 2;
            // WavyBars places each high at least 70 above its low, so the range is never 0 here.
            const double box = double(b.m_lTotal) * double(typical) / (b.m_lMaxPrice - b.m_lMinPrice);
            sum += double(move) * 1e9 / box;
        }
        values[std::size_t(p)] = int32_t(sum / 14);
        EXPECT_EQ(At(*emv, 0, p), values[std::size_t(p)]) << p;
    }
    EXPECT_EQ(At(*emv, 1, 21), kTechNoValue);
    double mean = 0;
    // The second curve averages nine truncated values of the first, bars 14 to 22, so it starts
    // eight bars later.
    for (int k = 14; k <= 22; ++k)
        mean += values[std::size_t(k)];
    EXPECT_EQ(At(*emv, 1, 22), int32_t(mean / 9));

    auto wvad = Calculated(TECH_WVAD, bars);
    EXPECT_EQ(At(*wvad, 0, 4), kTechNoValue);
    double sum = 0;
    // No earlier bar is needed, so the six-bar window is already full at bar 5.
    for (int k = 0; k <= 5; ++k)
    {
        const auto& b = bars[std::size_t(k)];
        sum += double(b.m_lClosePrice - b.m_lOpenPrice) * b.m_lTotal / (b.m_lMaxPrice - b.m_lMinPrice);
    }
    EXPECT_EQ(At(*wvad, 0, 5), int32_t(sum * 100 / 6));
}

TEST(QMVTechOscillators, MikeLevelsFromTheBarsBefore)
{
    QMVCTechMasterObj obj(nullptr, TECH_MIKE);
    obj.m_pParamValue = {2};
    obj.SetValueNumber(3);
    const auto bars = MakeBars({{10, 12, 8, 10}, {10, 16, 9, 13}, {13, 14, 11, 12}});
    obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 3);
    // Before the window is filled these curves hold 0, not kTechNoValue as in the other indicators
    // here.
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(At(obj, c, 1), 0) << c;
    // HH 16, LL 8, S = 10 + 12 = 22 (30 / 3 and 38 / 3), N = 2
    EXPECT_EQ(At(obj, 0, 2), (44 - 16) / 2);
    // The low of 8 belongs to bar 0, so the two-bar window at p = 2 ends at bar 1. All levels are
    // put over N before dividing: 16 here is 2 x (16 - 8), in curve 0 it is 2 x 8, and 32 in curve
    // 3 is 2 x 16.
    EXPECT_EQ(At(obj, 1, 2), (16 + 22) / 2);
    EXPECT_EQ(At(obj, 2, 2), (64 - 16) / 2);
    EXPECT_EQ(At(obj, 3, 2), (44 - 32) / 2);
    EXPECT_EQ(At(obj, 4, 2), (22 - 16) / 2);
    EXPECT_EQ(At(obj, 5, 2), (32 - 32) / 2);
    EXPECT_EQ(At(obj, 6, 2), 12);
}
