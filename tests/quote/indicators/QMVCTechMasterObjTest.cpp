#include "TechTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace techtest;

namespace
{
class SettingsWnd : public QMVCTechWnd
{
public:
    QMVTechStyle style;
    QMVTechStyle GetTechStyle() const override { return style; }
    QString GetChartFont() const override { return {}; }
    bool GetOtherState() const override { return false; }
    int32_t GetPrevClose() const override { return 0; }
};

std::string Label(const QMVCTechObj& obj, int i)
{
    return std::string(obj.m_strCurvesName[std::size_t(i)].View());
}
} // namespace

TEST(QMVCTechMasterObj, CatalogueShapesEachType)
{
    struct Row
    {
        int32_t type;
        const char* name;
        int bands, axis, params, curves, levels;
        const char* firstLabel;
        const char* lastLabel;
    };
    const Row rows[] = {
        {TECH_VOLUME, "VOL", 2, 1, 3, 3, 2, "MA5 ", "MA15 "},
        {TECH_QSLC, "QSLC", 4, 1, 2, 2, 0, "份额", "累计"},
        {TECH_PKLINE_RPXN, " ", 3, 1, 0, 0, 0, nullptr, nullptr},
        {TECH_RPXN_ZL, "主力", 2, 1, 0, 0, 0, nullptr, nullptr},
        {TECH_OUTFUND_HB, "OutFundHB", 4, 1, 2, 2, 0, "万份", "七日"},
        {TECH_MACD, "MACD", 2, 1, 3, 3, 2, "DIF", "MACD"},
        {TECH_DMI, "DMI", 2, 1, 1, 4, 2, "+DI", "ADXR"},
        {TECH_WR, "W%R", 2, 0, 3, 3, 3, "10WR", " "},
        {TECH_MIKE, "MIKE", 0, 2, 1, 7, 2, "MIKE", ""},
        {TECH_SAR, "SAR", 2, 1, 1, 4, 2, "SAR", ""},
        {TECH_CR, "CR", 2, 1, 5, 5, 2, "CR", "D"},
        {TECH_EXPMA, "EXPMA", 2, 1, 2, 2, 2, "12EXPMA", "50EXPMA"},
    };
    for (const Row& row : rows)
    {
        QMVCTechMasterObj obj(nullptr, row.type);
        EXPECT_STREQ(obj.GetName(), row.name) << row.type;
        EXPECT_EQ(obj.GetVertCellNum(), row.bands) << row.type;
        EXPECT_EQ(obj.GetAxisStyle(), row.axis) << row.type;
        EXPECT_EQ(obj.m_nParams, row.params) << row.type;
        EXPECT_EQ(obj.m_nCurves, row.curves) << row.type;
        EXPECT_EQ(obj.m_nDefLines, row.levels) << row.type;
        EXPECT_EQ(obj.m_iDiv(), 1);
        if (row.firstLabel)
        {
            EXPECT_EQ(Label(obj, 0), row.firstLabel) << row.type;
            EXPECT_EQ(Label(obj, row.curves - 1), row.lastLabel) << row.type;
        }
    }
}

TEST(QMVCTechMasterObj, LevelsColoursAndInitialRanges)
{
    QMVTechStyle style;
    QMVCTechMasterObj dmi(nullptr, TECH_DMI);
    EXPECT_EQ(dmi.m_plDefValue, (std::vector<int32_t>{2000, 5000}));
    QMVCTechMasterObj cci(nullptr, TECH_CCI);
    EXPECT_EQ(cci.m_plDefValue, (std::vector<int32_t>{10000, -10000}));

    QMVCTechMasterObj sar(nullptr, TECH_SAR);
    EXPECT_EQ(sar.m_pColorValue[2], style.m_UpColor);
    EXPECT_EQ(sar.m_pColorValue[3], style.m_DownColor);

    for (int32_t type : {TECH_RSI, TECH_WR, TECH_KDJ})
    {
        QMVCTechMasterObj obj(nullptr, type);
        EXPECT_EQ(obj.GetMinValue(), 0) << type;
        EXPECT_EQ(obj.GetMaxValue(), 10000) << type;
    }
    // After the first range computation the range is the data's.
    const auto bars = WavyBars(60);
    auto rsi = Calculated(TECH_RSI, bars);
    rsi->CalcMaxMinValue(nullptr, 0, 60, false);
    EXPECT_LT(rsi->GetMaxValue(), 10000);
    EXPECT_GT(rsi->GetMinValue(), 0);
}

TEST(QMVCTechMasterObj, MaxParamOfTheTypes)
{
    const std::pair<int32_t, int> cases[] = {
        {TECH_MACD, 38}, {TECH_DMA, 60}, {TECH_EMV, 23}, {TECH_RSI, 24}, {TECH_CR, 62}, {TECH_OBV, 0},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(QMVCTechMasterObj(nullptr, type).GetMaxParam(), expected) << type;
}

TEST(QMVCTechMasterObj, MovingAveragesFollowTheSettings)
{
    SettingsWnd wnd;
    wnd.style.m_nKLineAvg[0] = 5;
    wnd.style.m_nKLineAvg[1] = 10;
    wnd.style.m_nKLineAvg[2] = 0;
    QMVCTechMasterObj obj(&wnd, TECH_PKLINE);
    EXPECT_STREQ(obj.GetName(), "KLINE");
    EXPECT_EQ(Label(obj, 0), "MA5 ");
    EXPECT_EQ(Label(obj, 1), "MA10 ");
    EXPECT_EQ(Label(obj, 2), "MA0 ");
    EXPECT_EQ(obj.m_pParamValue, (std::vector<int32_t>{5, 10, 0}));

    // Shaped again after the settings change, from nothing.
    obj.SetValueNumber(20);
    wnd.style.m_nKLineAvg[2] = 30;
    obj.CTechMasterObj(&wnd, TECH_PKLINE);
    EXPECT_EQ(obj.m_nValueNum, 0);
    EXPECT_EQ(Label(obj, 2), "MA30 ");
}

TEST(QMVCTechMasterObj, UnshapedAndUnknownTypesDoNothing)
{
    const auto bars = WavyBars(10);
    for (int32_t type : {int32_t(TECH_VOLUME_PLAIN), 4711})
    {
        QMVCTechMasterObj obj(nullptr, type);
        EXPECT_STREQ(obj.GetName(), "") << type;
        EXPECT_EQ(obj.m_nCurves, 0);
        obj.SetValueNumber(10);
        obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 10);
        obj.CalcMaxMinValue(nullptr, 0, 10, true);
        EXPECT_EQ(obj.m_nValueNum, 10);
    }
    EXPECT_EQ(QMVCTechMasterObj(nullptr, TECH_VOLUME_PLAIN).GetVertCellNum(), 2);
}

namespace
{
constexpr int32_t kAllIndicators[] = {
    TECH_PKLINE, TECH_VOLUME, TECH_OUTFUND, TECH_OUTFUND_HB, TECH_MACD, TECH_DMI,  TECH_DMA, TECH_TRIX,
    TECH_BRAR,   TECH_VR,     TECH_OBV,     TECH_ASI,        TECH_EMV,  TECH_WVAD, TECH_RSI, TECH_WR,
    TECH_KDJ,    TECH_CCI,    TECH_ROC,     TECH_BOLL,       TECH_MIKE, TECH_SAR,  TECH_CR,  TECH_EXPMA,
};
} // namespace

TEST(QMVCTechMasterObj, ExtendingTheBarsGivesTheValuesOfOneCalculation)
{
    const auto bars = WavyBars(150);
    for (int32_t type : kAllIndicators)
    {
        auto whole = Calculated(type, bars);
        QMVCTechMasterObj parts(nullptr, type);
        parts.SetValueNumber(100);
        parts.CalculateValue(std::span<const StockCompDayDataEx>(bars).first(100), 0, 100);
        parts.SetValueNumber(150);
        parts.CalculateValue(std::span<const StockCompDayDataEx>(bars), 100, 150);
        for (int i = 0; i < whole->m_nCurves; ++i)
            EXPECT_EQ(parts.m_ppCurveValue[std::size_t(i)], whole->m_ppCurveValue[std::size_t(i)])
                << type << " curve " << i;
    }
}

TEST(QMVCTechMasterObj, BadStretchesAndShortInputChangeNothing)
{
    const auto bars = WavyBars(40);
    for (int32_t type : kAllIndicators)
    {
        QMVCTechMasterObj obj(nullptr, type);
        // No values yet: nothing to write into.
        obj.CalculateValue(std::span<const StockCompDayDataEx>(bars), 0, 40);
        obj.SetValueNumber(40);
        for (int i = 0; i < obj.m_nCurves; ++i)
            obj.m_ppCurveValue[std::size_t(i)].assign(40, -99);
        const auto before = obj.m_ppCurveValue;
        const std::span<const StockCompDayDataEx> all(bars);
        obj.CalculateValue(all, -1, 10);
        obj.CalculateValue(all, 10, 10);
        obj.CalculateValue(all, 0, 41);
        // Fewer bars than the stretch asks for.
        obj.CalculateValue(all.first(20), 0, 40);
        obj.CalculateValue(std::span<const StockCompDayDataEx>(), 0, 40);
        EXPECT_EQ(obj.m_ppCurveValue, before) << type;
    }
}

TEST(QMVCTechMasterObj, OneBarFlatPricesAndIndexSizedValuesStaySound)
{
    const auto one = MakeBars({{1000, 1000, 1000, 1000, 0}});
    // Index-sized prices and volumes at the edge of 32 bits.
    std::vector<Ohlcv> rows;
    for (int i = 0; i < 80; ++i)
    {
        const int32_t c = 2000000000 - (i % 7) * 30000000;
        rows.push_back({c, c + 100000000 * (i % 2), c - 900000000, c, 4294967295u});
    }
    const auto huge = MakeBars(rows);
    for (int32_t type : kAllIndicators)
    {
        auto single = Calculated(type, one);
        for (int i = 0; i < single->m_nCurves; ++i)
            EXPECT_EQ(single->m_ppCurveValue[std::size_t(i)].size(), 1u);
        auto big = Calculated(type, huge);
        big->CalcMaxMinValue(nullptr, 0, 80, true);
        EXPECT_LE(big->GetMinValue(), big->GetMaxValue() == kTechEmptyMax ? kTechEmptyMin : big->GetMaxValue()) << type;
    }
    // The no-value marker never appears as a computed value.
    auto volume = Calculated(TECH_VOLUME, huge);
    EXPECT_EQ(At(*volume, 0, 79), kTechNoValue - 1);
}
