#pragma once

#include "quote/indicators/QMVCTechMasterObj.h"

#include <cmath>
#include <memory>
#include <vector>

namespace techtest
{
struct Ohlcv
{
    int32_t o, h, l, c;
    uint32_t v = 0;
};

inline std::vector<StockCompDayDataEx> MakeBars(const std::vector<Ohlcv>& rows)
{
    std::vector<StockCompDayDataEx> bars;
    uint32_t date = 20260101;
    for (const Ohlcv& row : rows)
    {
        StockCompDayDataEx bar;
        bar.m_lDate = date++;
        bar.m_lOpenPrice = row.o;
        bar.m_lMaxPrice = row.h;
        bar.m_lMinPrice = row.l;
        bar.m_lClosePrice = row.c;
        bar.m_lTotal = row.v;
        bars.push_back(bar);
    }
    return bars;
}

// Bars with the given closes; open = close, high = close + 10, low = close - 10.
inline std::vector<StockCompDayDataEx> BarsFromCloses(const std::vector<int32_t>& closes, uint32_t volume = 1000)
{
    std::vector<Ohlcv> rows;
    for (int32_t c : closes)
        rows.push_back({c, c + 10, c - 10, c, volume});
    return MakeBars(rows);
}

// A deterministic wavy series of n bars around base, with highs, lows and
// volumes that differ from bar to bar.
inline std::vector<StockCompDayDataEx> WavyBars(int n, int32_t base = 10000)
{
    std::vector<Ohlcv> rows;
    for (int i = 0; i < n; ++i)
    {
        const int32_t c = base + int32_t(std::lround(800 * std::sin(i * 0.37) + 300 * std::cos(i * 1.3) + 7 * i));
        const int32_t o = c - int32_t(std::lround(120 * std::sin(i * 2.1)));
        const int32_t h = std::max(o, c) + 40 + (i * 37) % 90;
        const int32_t l = std::min(o, c) - 30 - (i * 53) % 70;
        rows.push_back({o, h, l, c, uint32_t(50000 + (i * 7919) % 40000)});
    }
    return MakeBars(rows);
}

// An indicator of the type sized to the bars and calculated over all of them.
inline std::unique_ptr<QMVCTechMasterObj> Calculated(int32_t type, const std::vector<StockCompDayDataEx>& bars,
                                                     const QMVCTechWnd* wnd = nullptr)
{
    auto obj = std::make_unique<QMVCTechMasterObj>(wnd, type);
    obj->SetValueNumber(int(bars.size()));
    obj->CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, int(bars.size()));
    return obj;
}

inline int32_t At(const QMVCTechObj& obj, int curve, int p)
{
    return obj.m_ppCurveValue[std::size_t(curve)][std::size_t(p)];
}
} // namespace techtest
