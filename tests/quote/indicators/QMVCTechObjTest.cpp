#include "quote/indicators/QMVCTechObj.h"

#include <gtest/gtest.h>

#include <string>

TEST(QMVCTechObj, SetValueNumberKeepsGrowsShrinksAndFrees)
{
    QMVCTechObj obj;
    obj.Create("TEST", 1, 2, 0);
    EXPECT_TRUE(obj.m_ppCurveValue[0].empty());
    obj.SetValueNumber(100);
    for (int p = 0; p < 100; ++p)
        obj.m_ppCurveValue[1][std::size_t(p)] = p + 1;

    obj.SetValueNumber(100);
    EXPECT_EQ(obj.m_ppCurveValue[1][99], 100);

    obj.SetValueNumber(150);
    ASSERT_EQ(obj.m_ppCurveValue[1].size(), 150u);
    EXPECT_EQ(obj.m_ppCurveValue[1][99], 100);
    EXPECT_EQ(obj.m_ppCurveValue[1][100], 0);
    EXPECT_EQ(obj.m_ppCurveValue[1][149], 0);

    obj.SetValueNumber(10);
    ASSERT_EQ(obj.m_ppCurveValue[1].size(), 10u);
    EXPECT_EQ(obj.m_ppCurveValue[1][9], 10);

    obj.SetValueNumber(0);
    EXPECT_EQ(obj.m_nValueNum, 0);
    EXPECT_TRUE(obj.m_ppCurveValue[0].empty());
    EXPECT_TRUE(obj.m_ppCurveValue[1].empty());
}

TEST(QMVCTechObj, CreateShapesAndDestroyEmpties)
{
    QMVTechStyle style;
    QMVCTechObj obj;
    obj.Create("ABC", 2, 6, 1);
    EXPECT_STREQ(obj.GetName(), "ABC");
    EXPECT_EQ(obj.m_nParams, 2);
    EXPECT_EQ(obj.m_nCurves, 6);
    EXPECT_EQ(obj.m_nDefLines, 1);
    EXPECT_EQ(obj.m_nValueNum, 0);
    const int32_t colours[] = {style.m_clAvg1, style.m_clAvg2, style.m_clAvg3,
                               style.m_clAvg4, style.m_clAvg5, style.m_clAvg5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(obj.m_pColorValue[std::size_t(i)], colours[i]) << i;

    obj.setM_iDiv(0);
    EXPECT_EQ(obj.m_iDiv(), 1);
    obj.setM_iDiv(100);
    obj.m_nAxisStyle = 2;
    obj.DestroyObj();
    obj.DestroyObj();
    EXPECT_EQ(obj.m_nCurves, 0);
    EXPECT_EQ(obj.m_nParams, 0);
    EXPECT_EQ(obj.m_iDiv(), 1);
    EXPECT_STREQ(obj.GetName(), "ABC");
    EXPECT_EQ(obj.m_nAxisStyle, 2);

    // A name of 256 bytes or more is cut so that it stays a C string.
    obj.Create(std::string(300, 'x').c_str(), 0, 0, 0);
    EXPECT_EQ(std::string(obj.GetName()).size(), 255u);
}

TEST(QMVCTechObj, MaxParamIsTheLargestParameterAtLeastZero)
{
    QMVCTechObj obj;
    obj.Create("T", 2, 0, 0);
    obj.m_pParamValue = {0, -3};
    EXPECT_EQ(obj.GetMaxParam(), 0);
    obj.m_pParamValue = {12, 26};
    EXPECT_EQ(obj.GetMaxParam(), 26);
    QMVCTechObj empty;
    EXPECT_EQ(empty.GetMaxParam(), 0);
}

TEST(QMVCTechObj, TrimdoubleRoundsHalvesAwayFromZero)
{
    const std::pair<double, int32_t> cases[] = {
        {2.5, 3}, {-2.5, -3}, {0.4, 0}, {-0.5, -1}, {0.0, 0}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {NAN, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(QMVCTechObj::trimdouble(value), expected) << value;
}

TEST(QMVCTechObj, NameDrawnExceptForTheChartSeries)
{
    const std::pair<const char*, bool> cases[] = {
        {"KLINE", false},     {"kline", false},  {"QSLC", false}, {"OutFund", false},
        {"OutFundHB", false}, {"OUTFUN", false}, {"MACD", true},  {"VOL", true},
    };
    for (const auto& [name, drawn] : cases)
    {
        QMVCTechObj obj;
        obj.Create(name, 0, 0, 0);
        EXPECT_EQ(obj.IsDrawName(), drawn) << name;
    }
}

TEST(QMVCTechObj, BaseRangeSkipsMissingValuesAndKeepsItOutsideTheArrays)
{
    QMVCTechObj obj;
    obj.Create("T", 0, 2, 0);
    obj.CalcMaxMinValue(nullptr, 0, 0, true);
    EXPECT_EQ(obj.GetMaxValue(), kTechEmptyMax);
    EXPECT_EQ(obj.GetMinValue(), kTechEmptyMin);

    obj.SetValueNumber(4);
    obj.m_ppCurveValue[0] = {kTechNoValue, 5, -7, kTechNoValue};
    obj.m_ppCurveValue[1] = {100, kTechNoValue, 3, 2};
    obj.CalcMaxMinValue(nullptr, 1, 4, false);
    EXPECT_EQ(obj.GetMaxValue(), 5);
    EXPECT_EQ(obj.GetMinValue(), -7);

    for (auto [start, end] : {std::pair{-1, 2}, {2, 2}, {0, 5}})
    {
        obj.CalcMaxMinValue(nullptr, start, end, true);
        EXPECT_EQ(obj.GetMaxValue(), 5) << start << "," << end;
        EXPECT_EQ(obj.GetMinValue(), -7);
    }

    // Only missing values over the stretch: the empty range.
    obj.m_ppCurveValue[0] = {kTechNoValue, kTechNoValue, kTechNoValue, kTechNoValue};
    obj.m_ppCurveValue[1] = obj.m_ppCurveValue[0];
    obj.CalcMaxMinValue(nullptr, 0, 4, false);
    EXPECT_EQ(obj.GetMaxValue(), kTechEmptyMax);
    EXPECT_EQ(obj.GetMinValue(), kTechEmptyMin);
}

TEST(QMVCTechObj, ExplainLabelKeepsTheNameAndTheMinus)
{
    EXPECT_EQ(QMVTechExplainLabel("DIF", "+0.23"), "DIF:0.23");
    EXPECT_EQ(QMVTechExplainLabel("DIF", "-0.23"), "DIF:-0.23");
    EXPECT_EQ(QMVTechExplainLabel("+DI", "+25.00"), "+DI:25.00");
    EXPECT_EQ(QMVTechExplainLabel("-DI", "+12.00"), "-DI:12.00");
    EXPECT_EQ(QMVTechExplainLabel("MA5 ", " —"), "MA5 :—");
}
