// The oscillators, the volume indicators and the support and resistance
// levels. Oscillator values are in hundredths: 10000 stands for 100.00.
#include "quote/indicators/QMVCTechMasterObj.h"
#include "quote/indicators/QMVTechArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace qmv::tech;

namespace
{
// The highest high and lowest low of bars first to last.
void HighLow(std::span<const StockCompDayDataEx> bars, int first, int last, int32_t& highest, int32_t& lowest)
{
    // Starts from the first bar rather than from 0, so the lowest low is a real price. The window
    // must hold at least one bar.
    highest = bars[std::size_t(first)].m_lMaxPrice;
    lowest = bars[std::size_t(first)].m_lMinPrice;
    for (int k = first + 1; k <= last; ++k)
    {
        highest = std::max(highest, bars[std::size_t(k)].m_lMaxPrice);
        lowest = std::min(lowest, bars[std::size_t(k)].m_lMinPrice);
    }
}

// x where it is above zero, else zero.
double Positive(double x)
{
    return x > 0 ? x : 0;
}

// Sums over a sliding window of bars, one for each share a bar adds.
template <std::size_t N>
struct WindowSums
{
    std::array<double, N> values{};

    // Add and Remove cancel out exactly only while the shares are whole numbers that a double
    // holds exactly; fractions would leave a growing error in the sums.
    void Add(const std::array<double, N>& share)
    {
        for (std::size_t i = 0; i < N; ++i)
            values[i] += share[i];
    }
    void Remove(const std::array<double, N>& share)
    {
        for (std::size_t i = 0; i < N; ++i)
            values[i] -= share[i];
    }
};
} // namespace

void QMVCTechMasterObj::CalculateValueRSI(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 0, true))
        return;
    // Recomputed from the first bar: the totals carry from there.
    for (int i = 0; i < std::min(m_nCurves, m_nParams); ++i)
    {
        // The first n changes are summed to seed the averages a and b, and from then on each new
        // change is blended in with weight 1/n. The first value therefore stands at bar n, as bar
        // 0 has no change.
        const int n = m_pParamValue[std::size_t(i)];
        int32_t* curve = Curve(i);
        double rising = 0, falling = 0, a = 0, b = 0;
        curve[0] = kTechNoValue;
        for (int p = 1; p < nEnd; ++p)
        {
            const double c = double(bars[std::size_t(p)].m_lClosePrice) - bars[std::size_t(p - 1)].m_lClosePrice;
            if (p <= n)
            {
                if (c > 0)
                    rising += c;
                // Falls are added as positive amounts, so rising + falling is the total movement.
                if (c < 0)
                    falling -= c;
                if (p < n)
                {
                    curve[p] = kTechNoValue;
                    continue;
                }
                // The averages are kept in tenths of a price unit, which is why later changes are
                // multiplied by 10 before they are blended in.
                a = rising * 10 / n;
                b = falling * 10 / n;
                // Curve 1 starts from whole averages, and the cut carries on into its later
                // values.
                if (i == 1)
                {
                    a = std::trunc(a);
                    b = std::trunc(b);
                }
                // The extra digit and the 5 round to the nearest hundredth. With 30 rising and 10
                // falling, 3000000 / 40 = 75000, then 75005 / 10 is cut to 7500, or 75.00. No
                // movement gives 0 instead of a division by zero.
                curve[p] = a + b == 0 ? 0 : Trunc((rising * 100000 / (rising + falling) + 5) / 10);
                continue;
            }
            if (c > 0)
            {
                // With n = 6, a = 50 and b = 30, a rise of 12 gives a = (250 + 120) / 6 = 61.67
                // and b = 150 / 6 = 25, so the curve gets 7115. The side that did not move still
                // decays.
                a = (a * (n - 1) + c * 10) / n;
                b = b * (n - 1) / n;
            }
            else if (c < 0)
            {
                b = (b * (n - 1) - c * 10) / n;
                a = a * (n - 1) / n;
            }
            else
            {
                a = a * (n - 1) / n;
                b = b * (n - 1) / n;
            }
            curve[p] = a + b == 0 ? 0 : Trunc((a * 100000 / (a + b) + 5) / 10);
        }
    }
}

void QMVCTechMasterObj::CalculateValueWR(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, false))
        return;
    for (int i = 0; i < std::min(m_nCurves, m_nParams); ++i)
    {
        const int n = m_pParamValue[std::size_t(i)];
        int32_t* curve = Curve(i);
        for (int p = nStart; p < nEnd; ++p)
        {
            // The period is tested here as well, since a window of less than one bar would break
            // HighLow. The first full window ends at bar n - 1.
            if (n < 1 || p < n - 1)
            {
                curve[p] = kTechNoValue;
                continue;
            }
            int32_t highest = 0, lowest = 0;
            HighLow(bars, p - n + 1, p, highest, lowest);
            // Measures how far the close lies below the highest high: 0 at the top of the window,
            // 10000 at the bottom. A high of 1200, a low of 1000 and a close of 1050 give 150 *
            // 10000 / 200 = 7500. A flat window gives 0.
            curve[p] = highest == lowest ? 0
                                         : Trunc((double(highest) - bars[std::size_t(p)].m_lClosePrice) * 10000 /
                                                 (double(highest) - lowest));
        }
    }
}

void QMVCTechMasterObj::CalculateValueKDJ(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 3, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* k = Curve(0);
    int32_t* d = Curve(1);
    int32_t* j = Curve(2);
    // K and D build on the bar before, so a start past the first bars relies on the values an
    // earlier run left just before nStart.
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n - 1)
        {
            k[p] = d[p] = j[p] = kTechNoValue;
            continue;
        }
        if (p == n - 1)
        {
            // The middle of the scale is the seed, and the bar after it is the first to use
            // prices.
            k[p] = d[p] = j[p] = 5000;
            continue;
        }
        int32_t highest = 0, lowest = 0;
        HighLow(bars, p - n + 1, p, highest, lowest);
        const int64_t rsv = highest == lowest ? 0
                                              : (int64_t(bars[std::size_t(p)].m_lClosePrice) - lowest) * 10000 /
                                                    (int64_t(highest) - lowest);
        // Two thirds of the old value and one third of the new. From 5000 with rsv 7500, K is
        // 17500 / 3 = 5833, D is 15833 / 3 = 5277 and J is 17499 - 10554 = 6945.
        const int64_t kValue = (2 * int64_t(k[p - 1]) + rsv) / 3;
        const int64_t dValue = (2 * int64_t(d[p - 1]) + kValue) / 3;
        k[p] = Saturate(kValue);
        d[p] = Saturate(dValue);
        // Worked out from the 64-bit values before they are limited. J can leave the range 0 to
        // 10000 when K and D are far apart.
        j[p] = Saturate(3 * kValue - 2 * dValue);
    }
}

void QMVCTechMasterObj::CalculateValueCCI(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* cci = Curve(0);
    const auto sumOf = [&](int k)
    {
        // Added in 64 bits, since four prices together can pass 32.
        const StockCompDayDataEx& bar = bars[std::size_t(k)];
        return int64_t(bar.m_lOpenPrice) + bar.m_lMaxPrice + bar.m_lMinPrice + bar.m_lClosePrice;
    };
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n - 1)
        {
            cci[p] = kTechNoValue;
            continue;
        }
        double typicalSum = 0;
        for (int k = p - n + 1; k <= p; ++k)
        {
            const auto typical = sumOf(k) / 4; // truncated, as the price units are
            typicalSum += double(typical);
        }
        const double ma = typicalSum / n;
        double deviation = 0;
        for (int k = p - n + 1; k <= p; ++k)
            deviation += std::fabs(std::trunc(double(sumOf(k)) * 0.25 - ma));
        const double md = deviation / n;
        // Dividing by md * 15 after multiplying by 100000 is the usual 0.015 factor in hundredths:
        // 30 above the mean with a deviation of 20 gives 3000000 / 300 = 10000. A window without
        // deviation gives 0.
        cci[p] = md > 0 ? Trunc((double(sumOf(p)) * 0.25 - ma) * 100000 / (md * 15)) : 0;
    }
}

void QMVCTechMasterObj::CalculateValueROC(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* roc = Curve(0);
    for (int p = nStart; p < nEnd; ++p)
    {
        // The period is tested before the index is used, as p - n would be negative. A price of 0
        // there has no rate of change and is treated as missing.
        const int64_t before = p < n ? 0 : bars[std::size_t(p - n)].m_lClosePrice;
        if (p < n || before == 0)
        {
            roc[p] = kTechNoValue;
            continue;
        }
        // From 1000 to 1100 gives 100 * 10000 / 1000 = 1000, or 10.00 percent.
        roc[p] = Saturate((int64_t(bars[std::size_t(p)].m_lClosePrice) - before) * 10000 / before);
    }
}

void QMVCTechMasterObj::CalculateValueBRAR(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 2, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* br = Curve(0);
    int32_t* ar = Curve(1);
    for (int p = nStart; p < std::min(n, nEnd); ++p)
        br[p] = ar[p] = kTechNoValue;
    // Each share needs the close of the bar before, so the first full window covers bars 1 to n
    // and ends at n.
    const int first = std::max(nStart, n);
    // Without this return the loop that fills the window could read bars at or beyond nEnd.
    if (first >= nEnd)
        return;
    // The four sums move with the window: each bar's share enters once and
    // leaves once. Every share is a whole number of price units, so the sums
    // are exact and the same as summing the window afresh.
    WindowSums<4> sums;
    const auto share = [&](int k)
    {
        const StockCompDayDataEx& bar = bars[std::size_t(k)];
        const double cp = bars[std::size_t(k - 1)].m_lClosePrice;
        const double h = bar.m_lMaxPrice, l = bar.m_lMinPrice, o = bar.m_lOpenPrice;
        return std::array<double, 4>{Positive(h - cp), Positive(cp - l), Positive(h - o), Positive(o - l)};
    };
    // Puts in n - 1 bars; the main loop adds the last. With n = 26 and a start at 26, bars 1 to 25
    // go in here, then 26. At 27, bar 27 enters and bar 1 leaves.
    for (int k = first - n + 1; k < first; ++k)
        sums.Add(share(k));
    for (int p = first; p < nEnd; ++p)
    {
        sums.Add(share(p));
        if (p > first)
            sums.Remove(share(p - n));
        const auto& [brUp, brDown, arUp, arDown] = sums.values;
        // A ratio with nothing on either side is stored as 0, which also avoids dividing by zero.
        br[p] = brUp != 0 && brDown != 0 ? Trunc(brUp * 20000 / brDown) : 0;
        ar[p] = arUp != 0 && arDown != 0 ? Trunc(arUp * 20000 / arDown) : 0;
    }
}

void QMVCTechMasterObj::CalculateValueCR(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 5, true) || m_nParams < 5)
        return;
    const int n = m_pParamValue[0];
    // Filled from bar 0 even when nStart is later, because the first window reaches back before
    // nStart.
    std::vector<double> mid(static_cast<std::size_t>(nEnd));
    for (int k = 0; k < nEnd; ++k)
    {
        const StockCompDayDataEx& bar = bars[std::size_t(k)];
        const int64_t typical = (int64_t(bar.m_lMaxPrice) + bar.m_lMinPrice + bar.m_lClosePrice) / 3; // truncated
        mid[std::size_t(k)] = double(typical);
    }
    int32_t* cr = Curve(0);
    for (int p = nStart; p < std::min(n, nEnd); ++p)
        for (int i = 0; i < 5; ++i)
            Curve(i)[p] = kTechNoValue;
    // The window's two sums move with it, exactly: every share is a whole
    // number of price units.
    const int first = std::max(nStart, n);
    WindowSums<2> sums;
    const auto share = [&](int k)
    {
        const double before = mid[std::size_t(k - 1)];
        return std::array<double, 2>{Positive(bars[std::size_t(k)].m_lMaxPrice - before),
                                     Positive(before - bars[std::size_t(k)].m_lMinPrice)};
    };
    // The end is limited to nEnd, since first can lie beyond it when there are fewer bars than the
    // period.
    for (int k = first - n + 1; k < std::min(first, nEnd); ++k)
        sums.Add(share(k));
    for (int p = first; p < nEnd; ++p)
    {
        sums.Add(share(p));
        if (p > first)
            sums.Remove(share(p - n));
        const auto& [up, down] = sums.values;
        // Upward reach of 300 against 200 downward gives 1.5 * 10000 = 15000.
        cr[p] = down != 0 ? Trunc(up / down * 10000) : 0;
    }
    // Lines A to D: the mean of CR over M positions, moved M / 2.5 + 1 on.
    for (int i = 1; i < 5; ++i)
    {
        const int m = m_pParamValue[std::size_t(i)];
        // The fraction is cut: M = 10 gives 5, and M = 6 gives 3.4, so 3.
        const int shift = int(float(m) / 2.5f + 1);
        int32_t* line = Curve(i);
        for (int p = std::max(nStart, n); p < nEnd; ++p)
        {
            const int q = p - shift;
            // Keeps the mean clear of the missing CR values before bar n. With n = 26 and M = 10,
            // q must reach 35, so the line starts at bar 40 with the mean of CR 26 to 35.
            if (q < n + m - 1)
            {
                line[p] = kTechNoValue;
                continue;
            }
            float sum = 0;
            // Can reach CR values before nStart, which must still be there from an earlier run.
            for (int k = q - m + 1; k <= q; ++k)
                sum += float(cr[k]);
            line[p] = Trunc(sum / float(m));
        }
    }
}

void QMVCTechMasterObj::CalculateValueVR(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* vr = Curve(0);
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n)
        {
            vr[p] = kTechNoValue;
            continue;
        }
        double up = 0, down = 0, even = 0;
        for (int k = p - n + 1; k <= p; ++k)
        {
            const double v = DivVolume(bars[std::size_t(k)].m_lTotal, m_iDiv());
            // The close against the one before picks the sum that takes this bar's volume. As p is
            // at least n, k - 1 does not fall below 0.
            const int32_t c = bars[std::size_t(k)].m_lClosePrice, cp = bars[std::size_t(k - 1)].m_lClosePrice;
            (c > cp ? up : c < cp ? down : even) += v;
        }
        // Volume of unchanged days counts half for each side. With 600 up, 300 down and 200 even,
        // the result is 700 * 10000 / 400 = 17500.
        const double den = down + even * 0.5;
        vr[p] = den != 0 ? Trunc((up + even * 0.5) * 10000 / den) : 0;
    }
}

void QMVCTechMasterObj::CalculateValueOBV(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, false))
        return;
    // One divisor for the whole series, so that a bar's weight does not
    // depend on whether its own product happens to pass 32 bits.
    double divisor = 1000000;
    // One large bar moves the whole series to the larger divisor: a volume of 3000000 at a close
    // of 1000 makes 3000000000, which then counts as 30.
    for (int p = 0; p < nEnd; ++p)
        if (double(bars[std::size_t(p)].m_lTotal) * bars[std::size_t(p)].m_lClosePrice > 2147483647.0)
            divisor = 100000000;
    // Recomputed from the first bar, since a new bar can change the divisor
    // and the scale. The running total is kept whole: an index's passes 32
    // bits within weeks.
    std::vector<double> figures(static_cast<std::size_t>(nEnd));
    int64_t total = 0;
    for (int p = 1; p < nEnd; ++p)
    {
        const int32_t c = bars[std::size_t(p)].m_lClosePrice, cp = bars[std::size_t(p - 1)].m_lClosePrice;
        const auto x = int64_t(std::trunc(double(bars[std::size_t(p)].m_lTotal) * c / divisor));
        // A rise adds the bar's weight, a fall takes it off and an unchanged close leaves the
        // total. Bar 0 has no close before it and keeps the starting 0.
        total += c > cp ? x : c < cp ? -x : 0;
        figures[std::size_t(p)] = double(total);
    }
    StoreFigures(0, figures, 0, nEnd);
}

void QMVCTechMasterObj::CalculateValueASI(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, false))
        return;
    // Recomputed from the first bar, since a new bar can change the scale.
    std::vector<double> figures(static_cast<std::size_t>(nEnd), std::nan(""));
    // A running total, so a bar's figure includes the swings before it. Bar 0 has nothing to
    // compare with and stays NaN.
    int64_t total = 0;
    for (int p = 1; p < nEnd; ++p)
    {
        const StockCompDayDataEx& bar = bars[std::size_t(p)];
        const StockCompDayDataEx& before = bars[std::size_t(p - 1)];
        const int64_t h = bar.m_lMaxPrice, l = bar.m_lMinPrice, c = bar.m_lClosePrice, o = bar.m_lOpenPrice;
        const int64_t cp = before.m_lClosePrice, lp = before.m_lMinPrice, op = before.m_lOpenPrice;
        const int64_t a = std::llabs(h - cp), b = std::llabs(l - cp), e = std::llabs(h - lp), f = std::llabs(cp - op);
        const int64_t k = std::max(a, b);
        const int64_t x = (c - cp) + (cp - op) + (c - o) / 2;
        int64_t r = 0;
        // The largest of the three distances picks the formula for r; on a tie with the others, a
        // comes first, then b.
        if (a >= b && a >= e)
            r = a + b / 2 + f / 4;
        else if (b >= a && b >= e)
            r = b + a / 2 + f / 4;
        else
            r = e + f / 4;
        // With x = 75, k = 50 and r = 85 the bar adds 187500 / 3230 = 58. Multiplying first keeps
        // the precision that whole-number division would lose. When r is 0 the total is carried on
        // unchanged.
        if (r * 38 != 0)
            total += x * k * 50 / (r * 38);
        figures[std::size_t(p)] = double(total);
    }
    StoreFigures(0, figures, 0, nEnd);
}

void QMVCTechMasterObj::CalculateValueEMV(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 2, true) || m_nParams < 2)
        return;
    const int n = m_pParamValue[0];
    const int m = m_pParamValue[1];
    int32_t* emv = Curve(0);
    int32_t* emva = Curve(1);
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n)
            emv[p] = kTechNoValue;
        else
        {
            double sum = 0;
            for (int k = p - n + 1; k <= p; ++k)
            {
                const StockCompDayDataEx& bar = bars[std::size_t(k)];
                const StockCompDayDataEx& before = bars[std::size_t(k - 1)];
                const int64_t h = bar.m_lMaxPrice, l = bar.m_lMinPrice;
                // The volume is unsigned: a main index's day passes 2^31.
                const uint32_t volume = bar.m_lTotal;
                // Both would make the box zero or its divisor zero. A skipped bar adds nothing but
                // still counts in the division by n.
                if (h == l || volume == 0)
                    continue;
                const int64_t tp = (h + l + 2 * int64_t(bar.m_lClosePrice)) / 4;
                const double box = double(volume) * double(tp) / double(h - l);
                if (box == 0)
                    continue;
                const int64_t move = (h + l) / 2 - (int64_t(before.m_lMaxPrice) + before.m_lMinPrice) / 2;
                // With a high of 1020, a low of 1000, a close of 1010 and a volume of 1000000, the
                // box is 1000000 * 1010 / 20 = 50500000. A midpoint 10 above the previous one then
                // adds about 198.
                sum += double(move) * 1000000000.0 / box;
            }
            emv[p] = Trunc(sum / n);
        }
        // The mean needs m values of the first curve, which begin at bar n. Those before nStart
        // come from an earlier run.
        if (p < n + m - 1)
        {
            emva[p] = kTechNoValue;
            continue;
        }
        double sum = 0;
        for (int k = p - m + 1; k <= p; ++k)
            sum += emv[k];
        emva[p] = Trunc(sum / m);
    }
}

void QMVCTechMasterObj::CalculateValueWVAD(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, true))
        return;
    const int n = m_pParamValue[0];
    // Recomputed from the first value, since a new bar can change the scale:
    // the sum x 100 of a main index's day volumes passes 32 bits.
    std::vector<double> figures(static_cast<std::size_t>(nEnd), std::nan(""));
    // A bar's share uses its own prices alone, so the first window can begin at bar 0 and end at n
    // - 1.
    for (int p = n - 1; p < nEnd; ++p)
    {
        double sum = 0;
        for (int k = p - n + 1; k <= p; ++k)
        {
            const StockCompDayDataEx& bar = bars[std::size_t(k)];
            const uint32_t v = DivVolume(bar.m_lTotal, m_iDiv());
            if (bar.m_lMaxPrice == bar.m_lMinPrice || v == 0)
                continue;
            // Weights the volume by the body's part of the day's range, with the sign of the body:
            // open 1000, close 1010, high 1020, low 1000 and volume 500 give 10 * 500 / 20 = 250.
            sum += (double(bar.m_lClosePrice) - bar.m_lOpenPrice) * v / (double(bar.m_lMaxPrice) - bar.m_lMinPrice);
        }
        figures[std::size_t(p)] = std::trunc(sum * 100 / n);
    }
    StoreFigures(0, figures, 0, nEnd);
}

void QMVCTechMasterObj::CalculateValueMIKE(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 7, true))
        return;
    // Held in 64 bits so that the products with prices below are too.
    const int64_t n = m_pParamValue[0];
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n)
        {
            // The seven curves hold 0 here, not kTechNoValue, until n earlier bars exist.
            for (int i = 0; i < 7; ++i)
                Curve(i)[p] = 0;
            continue;
        }
        // The window ends with the bar before p.
        int32_t highest = 0, lowest = 0;
        HighLow(bars, int(p - n), p - 1, highest, lowest);
        int64_t s = 0;
        for (int k = int(p - n); k < p; ++k)
        {
            const StockCompDayDataEx& bar = bars[std::size_t(k)];
            s += (int64_t(bar.m_lMaxPrice) + bar.m_lMinPrice + bar.m_lClosePrice) / 3;
        }
        const int64_t hh = highest, ll = lowest;
        // The six levels come from the mean typical price s / n, the highest high and the lowest
        // low, multiplied out so that the final division cuts once. With n = 10, s = 10500, a high
        // of 1100 and a low of 1000, curves 0 to 2 are 1100, 1150 and 1200, and curves 3 to 5 are
        // 1000, 950 and 900.
        Curve(0)[p] = Saturate((2 * s - ll * n) / n);
        Curve(1)[p] = Saturate(((hh - ll) * n + s) / n);
        Curve(2)[p] = Saturate((2 * n * hh - ll * n) / n);
        Curve(3)[p] = Saturate((2 * s - hh * n) / n);
        Curve(4)[p] = Saturate((s - n * (hh - ll)) / n);
        Curve(5)[p] = Saturate((2 * n * ll - hh * n) / n);
        Curve(6)[p] = bars[std::size_t(p)].m_lClosePrice;
    }
}
