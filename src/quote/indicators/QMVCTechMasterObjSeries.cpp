// The chart series of the K-line page and the trend indicators.
#include "quote/indicators/QMVCTechMasterObj.h"
#include "quote/indicators/QMVTechArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace qmv::tech;

// Stores in curve i the mean close over m_pParamValue[i] bars. Each window is summed afresh from
// the bars, so a stretch can be calculated without the positions before it having been filled.
void QMVCTechMasterObj::CalculateValuePKLine(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 0, false))
        return;
    for (int i = 0; i < std::min(m_nCurves, m_nParams); ++i)
    {
        const int n = m_pParamValue[std::size_t(i)];
        int32_t* curve = Curve(i);
        for (int p = nStart; p < nEnd; ++p)
        {
            // A period of 5 has its first full window at position 4. The test for n < 1 also keeps
            // the division below from dividing by 0.
            if (n < 1 || p < n - 1)
            {
                curve[p] = kTechNoValue;
                continue;
            }
            // 64 bits: a long window of an index's closes passes 32 bits.
            int64_t sum = 0;
            for (int k = p - n + 1; k <= p; ++k)
                sum += bars[std::size_t(k)].m_lClosePrice;
            curve[p] = Saturate(sum / n);
        }
    }
}

// Works like CalculateValuePKLine, but over volumes that DivVolume reduces by m_iDiv() bar by bar
// before they are summed.
void QMVCTechMasterObj::CalculateValueVolume(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 0, false))
        return;
    for (int i = 0; i < std::min(m_nCurves, m_nParams); ++i)
    {
        const int n = m_pParamValue[std::size_t(i)];
        // A period below 1 leaves the curve's stored values as they were; no markers are written.
        if (n < 1)
            continue;
        int32_t* curve = Curve(i);
        for (int p = nStart; p < nEnd; ++p)
        {
            if (p < n - 1)
            {
                curve[p] = kTechNoValue;
                continue;
            }
            // 64 bits: a window of index volumes passes 32 bits.
            uint64_t sum = 0;
            for (int k = p - n + 1; k <= p; ++k)
                sum += DivVolume(bars[std::size_t(k)].m_lTotal, m_iDiv());
            curve[p] = Saturate(int64_t(sum / uint64_t(n)));
        }
    }
}

void QMVCTechMasterObj::CalculateValueVolume_QSLC(std::span<const KWQSLC> records, int nStart, int nEnd)
{
    // The records are indexed by bar position, so they must reach nEnd, and both curves must exist
    // before either is written.
    if (!IsValidStretch(nStart, nEnd) || records.empty() || int64_t(records.size()) < nEnd || m_nCurves < 2)
        return;
    for (int p = nStart; p < nEnd; ++p)
    {
        Curve(0)[p] = records[std::size_t(p)].lFejz;
        Curve(1)[p] = records[std::size_t(p)].lLjjz;
    }
}

void QMVCTechMasterObj::CalculateValueVolume_OutFund(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 1, false))
        return;
    for (int p = nStart; p < nEnd; ++p)
        Curve(0)[p] = bars[std::size_t(p)].m_lClosePrice;
}

// Hands both fields to SignMagnitude as 32-bit patterns. The cast on the close price changes its
// type, not its bits, and m_lTotal feeds a curve of its own here instead of a volume.
void QMVCTechMasterObj::CalculateValueVolume_OutFund_HB(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 2, false))
        return;
    for (int p = nStart; p < nEnd; ++p)
    {
        Curve(0)[p] = SignMagnitude(uint32_t(bars[std::size_t(p)].m_lClosePrice));
        Curve(1)[p] = SignMagnitude(bars[std::size_t(p)].m_lTotal);
    }
}

// Ignores nStart beyond the check and rebuilds all three curves up to nEnd. The parameters set how
// many bars seed each average; after that the steps use fixed weights. With 12, 26 and 9, DIF
// starts at position 25 and DEA and MACD at 33.
void QMVCTechMasterObj::CalculateValueMACD(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 3, true) || m_nParams < 3)
        return;
    const int s = m_pParamValue[0];
    const int l = m_pParamValue[1];
    const int m = m_pParamValue[2];
    int32_t* dif = Curve(0);
    int32_t* dea = Curve(1);
    int32_t* macd = Curve(2);
    double sumShort = 0, sumLong = 0, avgShort = 0, avgLong = 0, difSum = 0, deaValue = 0;
    // Recomputed from the first bar: the averages carry from there.
    for (int p = 0; p < nEnd; ++p)
    {
        const StockCompDayDataEx& bar = bars[std::size_t(p)];
        // The close counts twice: high 110, low 90 and close 104 give (110 + 90 + 208) * 0.25 =
        // 102.
        const double price = (double(bar.m_lMaxPrice) + bar.m_lMinPrice + 2.0 * bar.m_lClosePrice) * 0.25;
        // The first s - 1 prices are only summed; position s - 1 turns the sum into a plain mean,
        // which seeds the running average. The long average below does the same with l.
        if (p < s - 1)
            sumShort += price;
        else if (p == s - 1)
            avgShort = (sumShort + price) / s;
        else
            avgShort += 0.1538 * (price - avgShort);
        if (p < l - 1)
            sumLong += price;
        else if (p == l - 1)
            avgLong = (sumLong + price) / l;
        else
            avgLong += 0.0741 * (price - avgLong);

        // DIF starts as soon as the long average is seeded. This relies on s not exceeding l,
        // since avgShort is still 0 before position s - 1.
        if (p < l - 1)
        {
            dif[p] = dea[p] = macd[p] = kTechNoValue;
            continue;
        }
        const double difValue = avgShort - avgLong;
        dif[p] = trimdouble(difValue);
        // Collects the m - 1 differences before the seed of DEA. With l = 26 and m = 9 these are
        // positions 25 to 32, and position 33 adds the ninth.
        if (p < l + m - 2)
        {
            difSum += difValue;
            dea[p] = macd[p] = kTechNoValue;
            continue;
        }
        if (p == l + m - 2)
            deaValue = (difSum + difValue) / m;
        else
            deaValue += 0.2 * (difValue - deaValue);
        dea[p] = trimdouble(deaValue);
        // Taken from the unrounded doubles, so the rounding of the stored DIF and DEA does not
        // enter it or carry into later bars.
        macd[p] = trimdouble(2 * (difValue - deaValue));
    }
}

// DMA is the short mean close minus the long one, and AMA is the mean of the last n1 stored DMA
// values. A start after position 0 therefore needs the DMA values just before it to be in place.
void QMVCTechMasterObj::CalculateValueDMA(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 2, true) || m_nParams < 2)
        return;
    // The swap is made in the stored parameters, so the object keeps the shorter period first from
    // here on.
    if (m_pParamValue[1] < m_pParamValue[0])
        std::swap(m_pParamValue[0], m_pParamValue[1]);
    const int n1 = m_pParamValue[0];
    const int n2 = m_pParamValue[1];
    int32_t* dma = Curve(0);
    int32_t* ama = Curve(1);
    const auto meanClose = [&](int p, int n)
    {
        double sum = 0;
        for (int k = p - n + 1; k <= p; ++k)
            sum += bars[std::size_t(k)].m_lClosePrice;
        return sum / n;
    };
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n2 - 1)
        {
            dma[p] = ama[p] = kTechNoValue;
            continue;
        }
        dma[p] = Trunc(meanClose(p, n1) - meanClose(p, n2));
        // AMA needs n1 values of DMA, the first of which lies at n2 - 1. With 10 and 50, DMA
        // begins at 49 and AMA at 58, whose window is 49 to 58.
        if (p < n1 + n2 - 2)
        {
            ama[p] = kTechNoValue;
            continue;
        }
        double sum = 0;
        for (int k = p - n1 + 1; k <= p; ++k)
            sum += dma[k];
        ama[p] = Trunc(sum / n1);
    }
}

// Each value builds on the stored one before it, so a start above 0 is right only if position
// nStart - 1 was already calculated with the same bars and periods.
void QMVCTechMasterObj::CalculateValueEXPMA(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 2, true) || m_nParams < 2)
        return;
    for (int i = 0; i < 2; ++i)
    {
        const int64_t n = m_pParamValue[std::size_t(i)];
        int32_t* curve = Curve(i);
        for (int p = nStart; p < nEnd; ++p)
        {
            const int64_t close = bars[std::size_t(p)].m_lClosePrice;
            // The first bar has no predecessor, so its close seeds the average and no position is
            // left without a value.
            if (p == 0)
            {
                curve[p] = int32_t(close);
                continue;
            }
            const int64_t previous = curve[p - 1];
            // Multiplying before dividing keeps the integer precision. For n = 12, previous 1000
            // and close 1020 the step is 20 * 2 / 13 = 3, giving 1003; a step below one unit
            // becomes 0.
            curve[p] = Saturate(previous + (close - previous) * 2 / (n + 1));
        }
    }
}

// Smooths the close three times and stores the relative change of the result, then its mean over m
// positions. Both curves are rebuilt from the first bar, whatever nStart is.
void QMVCTechMasterObj::CalculateValueTRIX(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 2, true) || m_nParams < 2)
        return;
    // Here the longer period goes first, the reverse of the order in CalculateValueDMA, and the
    // stored parameters change with it.
    if (m_pParamValue[0] < m_pParamValue[1])
        std::swap(m_pParamValue[0], m_pParamValue[1]);
    const int n = m_pParamValue[0];
    const int m = m_pParamValue[1];
    int32_t* trix = Curve(0);
    int32_t* tma = Curve(1);

    // The triple-smoothed close, in single precision, from the first bar on.
    std::vector<int32_t> smoothed(static_cast<std::size_t>(nEnd));
    float e1 = float(bars[0].m_lClosePrice);
    float e2 = e1;
    smoothed[0] = Trunc(e1);
    const float periods = float(n + 1);
    for (int p = 1; p < nEnd; ++p)
    {
        const float close = float(bars[std::size_t(p)].m_lClosePrice);
        e1 = e1 + (close - e1) * 2.0f / periods;
        e2 = e2 + (e1 - e2) * 2.0f / periods;
        const float previous = float(smoothed[std::size_t(p - 1)]);
        // The first two stages stay in float, but the third continues from its truncated integer,
        // so the fraction is dropped at every bar. Each stage uses the value the stage above has
        // just updated.
        smoothed[std::size_t(p)] = Trunc(previous + (e2 - previous) * 2.0f / periods);
    }
    for (int p = 0; p < nEnd; ++p)
    {
        const int32_t previous = p > 0 ? smoothed[std::size_t(p - 1)] : 0;
        // A previous value of 0 would be a zero divisor, so that position gets no value even after
        // the first n - 1 bars.
        if (p < n - 1 || p == 0 || previous == 0)
        {
            trix[p] = kTechNoValue;
            continue;
        }
        const float change = float(int64_t(smoothed[std::size_t(p)]) - previous);
        // The ratio is scaled by 100000: a move from 1600 to 1650 is 50 / 1600 = 0.03125 and is
        // stored as 3125.
        trix[p] = Trunc(change / float(previous) * 100000.0f);
    }
    for (int p = 0; p < nEnd; ++p)
    {
        tma[p] = kTechNoValue;
        if (p < n + m - 2)
            continue;
        double sum = 0;
        bool complete = true;
        // Stops at the first missing value. The marker has then been added to sum, but the sum is
        // dropped because complete is false.
        for (int k = p - m + 1; k <= p && complete; ++k)
        {
            complete = trix[k] != kTechNoValue;
            sum += trix[k];
        }
        // A window with a missing value has no mean.
        if (complete)
            tma[p] = Trunc(sum / m);
    }
}

// The middle curve is the mean close over n bars, and the outer two lie k standard deviations
// above and below it. For closes 100, 102, 104 and 106 with k = 2 the middle is 103, the squares
// sum to 20, and sqrt(5) * 2 = 4.47 gives a spread of 4: 107 and 99.
void QMVCTechMasterObj::CalculateValueBOLL(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 3, true) || m_nParams < 2)
        return;
    const int n = m_pParamValue[0];
    const int k = m_pParamValue[1];
    int32_t* mb = Curve(0);
    int32_t* up = Curve(1);
    int32_t* down = Curve(2);
    for (int p = nStart; p < nEnd; ++p)
    {
        if (p < n - 1)
        {
            mb[p] = up[p] = down[p] = kTechNoValue;
            continue;
        }
        double sum = 0;
        for (int j = p - n + 1; j <= p; ++j)
            sum += bars[std::size_t(j)].m_lClosePrice;
        const int32_t middle = Trunc(sum / n);
        double squares = 0;
        for (int j = p - n + 1; j <= p; ++j)
        {
            // Measured from the truncated middle, the value that is stored, and not from the exact
            // mean.
            const double deviation = double(bars[std::size_t(j)].m_lClosePrice) - middle;
            squares += deviation * deviation;
        }
        // Held in 64 bits so that adding it to the middle cannot overflow before Saturate brings
        // the result back to 32.
        const int64_t spread = Trunc(std::sqrt(squares / n) * k);
        mb[p] = middle;
        up[p] = Saturate(middle + spread);
        down[p] = Saturate(middle - spread);
    }
}

// Runs a small state machine from the first bar: af, ep and direction carry from bar to bar, so a
// later start could not resume them. Curve 0 gets the value, curve 1 the trend flag, and curves 2
// and 3 the rising and falling parts.
void QMVCTechMasterObj::CalculateValueSAR(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 4, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* sar = Curve(0);
    int32_t* rising = Curve(1);
    double af = -1; // below 0: the next position starts a trend
    int32_t ep = 0;
    int32_t direction = 1;
    for (int p = 0; p < nEnd; ++p)
    {
        if (p < n)
        {
            sar[p] = rising[p] = kTechNoValue;
            continue;
        }
        // Starts a trend from the n bars before p, without p itself: a rising one at their lowest
        // low, a falling one at their highest high. Setting af to 0 ends the start state, so the
        // next bar takes the moving branch.
        if (af < 0)
        {
            int32_t highest = bars[std::size_t(p - n)].m_lMaxPrice;
            int32_t lowest = bars[std::size_t(p - n)].m_lMinPrice;
            for (int k = p - n; k < p; ++k)
            {
                highest = std::max(highest, bars[std::size_t(k)].m_lMaxPrice);
                lowest = std::min(lowest, bars[std::size_t(k)].m_lMinPrice);
            }
            rising[p] = direction;
            sar[p] = direction == 1 ? lowest : highest;
            ep = highest;
            af = 0;
            continue;
        }
        int32_t x = 0;
        // Covers at most n bars, ending two before p. Right after a start this is the window the
        // start used, so x normally equals ep and af is still 0.
        for (int k = std::max(0, p - n - 1); k <= p - 2; ++k)
            x = std::max(x, bars[std::size_t(k)].m_lMaxPrice);
        if (x != ep)
        {
            af += 0.02;
            ep = x;
        }
        // The step grows by 0.02 each time x changes, is at least 0.02 while rising, and stops at
        // 0.2. The limited value is stored back, so af does not run on past the cap.
        double used = af;
        if (direction == 1 && used < 0.02)
            used = 0.02;
        used = std::min(used, 0.2);
        af = used;
        const double previous = sar[p - 1];
        sar[p] = Trunc(previous + used * (double(ep) - previous));
        rising[p] = bars[std::size_t(p - 1)].m_lClosePrice >= sar[p] ? 1 : 0;
        // The turning bar keeps the value just calculated; only the next one restarts on the other
        // side. Direction must be updated first, because the start reads it.
        if (rising[p] != direction)
        {
            direction = rising[p];
            af = -1;
        }
    }
    // The rising and falling halves, over every position.
    int32_t* up = Curve(2);
    int32_t* down = Curve(3);
    // A position goes to one half only, so the two can be drawn apart; SAR values below 1 go to
    // neither.
    for (int p = 0; p < m_nValueNum; ++p)
    {
        up[p] = down[p] = sar[p];
        if (sar[p] == kTechNoValue || rising[p] == kTechNoValue || sar[p] < 1)
            up[p] = down[p] = kTechNoValue;
        else if (rising[p] == 0)
            up[p] = kTechNoValue;
        else if (rising[p] == 1)
            down[p] = kTechNoValue;
    }
}

// Builds each curve from the one before: the DI pair from the bars, ADX from the DI pair, ADXR
// from ADX. With n = 14 they begin at positions 14, 28 and 42. A start above 0 needs the earlier
// values already stored.
void QMVCTechMasterObj::CalculateValueDMI(Bars bars, int nStart, int nEnd)
{
    if (!CanCalculate(bars, nStart, nEnd, 4, true))
        return;
    const int n = m_pParamValue[0];
    int32_t* plusDI = Curve(0);
    int32_t* minusDI = Curve(1);
    int32_t* adx = Curve(2);
    int32_t* adxr = Curve(3);
    // DX of a position; false when +DI + -DI is 0.
    const auto dx = [&](int k, int64_t& value)
    {
        const int64_t sum = int64_t(plusDI[k]) + minusDI[k];
        if (sum == 0)
            return false;
        // Scaled so that 10000 is 100.00: +DI 3000 and -DI 1000 give 2000 * 10000 / 4000 = 5000,
        // shown as 50.00 with the divisor 100 set in CalcMaxMinValue.
        value = std::llabs(int64_t(plusDI[k]) - minusDI[k]) * 10000 / std::llabs(sum);
        return true;
    };
    for (int p = nStart; p < nEnd; ++p)
    {
        // Each bar is compared with the one before it, so a window of n bars needs n + 1 and the
        // first fits at position n.
        if (p < n)
            plusDI[p] = minusDI[p] = kTechNoValue;
        else
        {
            double sumTR = 0, sumUp = 0, sumDown = 0;
            for (int k = p - n + 1; k <= p; ++k)
            {
                const StockCompDayDataEx& bar = bars[std::size_t(k)];
                const StockCompDayDataEx& before = bars[std::size_t(k - 1)];
                const int64_t h = bar.m_lMaxPrice, l = bar.m_lMinPrice, cp = before.m_lClosePrice;
                sumTR += double(std::max({std::llabs(h - l), std::llabs(h - cp), std::llabs(l - cp)}));
                const int64_t up = std::max<int64_t>(h - before.m_lMaxPrice, 0);
                const int64_t down = std::max<int64_t>(before.m_lMinPrice - l, 0);
                // Only the larger move of a bar counts: 5 up and 3 down add 5 to sumUp and nothing
                // to sumDown, and equal moves add nothing.
                if (up > down)
                    sumUp += double(up);
                else if (down > up)
                    sumDown += double(down);
            }
            // A window without any movement has no true range to divide by, so both DIs are 0 and
            // dx() then reports false.
            if (sumTR == 0)
                plusDI[p] = minusDI[p] = 0;
            else
            {
                plusDI[p] = Trunc(sumUp * 10000 / sumTR);
                minusDI[p] = Trunc(sumDown * 10000 / sumTR);
            }
        }

        // ADX is seeded at 2n with the mean DX of positions n + 1 to 2n. A position where dx()
        // fails adds 0, but the divisor stays n.
        if (p < 2 * n)
            adx[p] = kTechNoValue;
        else if (p == 2 * n)
        {
            int64_t sum = 0;
            for (int k = p - n + 1; k <= p; ++k)
            {
                int64_t value = 0;
                if (dx(k, value))
                    sum += value;
            }
            adx[p] = Saturate(sum / n);
        }
        else
        {
            int64_t value = 0;
            dx(p, value);
            // The old value weighs n - 1 parts and the new DX one: for n = 14, 2000 and 3400 give
            // (26000 + 3400) / 14 = 2100. If dx() fails, value is still 0 and pulls the average
            // down.
            adx[p] = Saturate((int64_t(adx[p - 1]) * (n - 1) + value) / n);
        }

        // ADXR averages ADX with its value n bars earlier, which exists from 2n on, hence the
        // start at 3n.
        if (p < 3 * n)
            adxr[p] = kTechNoValue;
        else
            adxr[p] = Trunc((double(adx[p]) + adx[p - n]) * 0.5);
    }
}
