// Each indicator over ten times the bars against the same indicator over a
// tenth of them: the calculation must stay linear in the number of bars.
#include "Harness.h"
#include "quote/indicators/QMVCTechMasterObj.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kBars = 2000;

std::vector<StockCompDayDataEx> MakeBars(int n)
{
    std::vector<StockCompDayDataEx> bars(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        StockCompDayDataEx& bar = bars[std::size_t(i)];
        const int32_t close = 10000 + int32_t(std::lround(900 * std::sin(i * 0.21) + 250 * std::cos(i * 1.7)));
        bar.m_lDate = uint32_t(20000101 + i);
        bar.m_lOpenPrice = close - 35 + (i * 13) % 70;
        bar.m_lMaxPrice = std::max(bar.m_lOpenPrice, close) + 20 + (i * 7) % 60;
        bar.m_lMinPrice = std::min(bar.m_lOpenPrice, close) - 20 - (i * 11) % 50;
        bar.m_lClosePrice = close;
        bar.m_lTotal = uint32_t(100000 + (i * 7919) % 90000);
    }
    return bars;
}

void Run(benchmark::State& state, int32_t type, int n)
{
    const auto bars = MakeBars(n);
    for (auto _ : state)
    {
        QMVCTechMasterObj obj(nullptr, type);
        obj.SetValueNumber(n);
        obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, n);
        obj.CalcMaxMinValue(nullptr, 0, n, true);
        benchmark::DoNotOptimize(obj.m_ppCurveValue.data());
    }
}

const bool registered = []
{
    const int32_t types[] = {
        TECH_PKLINE, TECH_VOLUME, TECH_OUTFUND_HB, TECH_MACD, TECH_DMI,  TECH_DMA, TECH_TRIX,  TECH_BRAR,
        TECH_VR,     TECH_OBV,    TECH_ASI,        TECH_EMV,  TECH_WVAD, TECH_RSI, TECH_WR,    TECH_KDJ,
        TECH_CCI,    TECH_ROC,    TECH_BOLL,       TECH_MIKE, TECH_SAR,  TECH_CR,  TECH_EXPMA,
    };
    for (int32_t type : types)
    {
        const std::string name = QMVCTechMasterObj(nullptr, type).GetName();
        // Five runs of a tenth of a second a side, the median taken: the line
        // takes as long as one run of half a second, and a pause of the
        // process in one run leaves the figure as it is.
        qmv::bench::Pair pair{"indicator " + name + ": 20000 bars vs 2000", 12.0,
                              [type](benchmark::State& state) { Run(state, type, kBars * 10); },
                              [type](benchmark::State& state) { Run(state, type, kBars); }};
        pair.repetitions = 5;
        pair.minTime = 0.1;
        qmv::bench::Register(std::move(pair));
    }
    return true;
}();
} // namespace
