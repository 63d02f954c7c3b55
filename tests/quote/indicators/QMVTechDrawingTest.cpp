// Range, drawing and explanation lines against a pane that records what it
// is asked to do.
#include "TechTestSupport.h"
#include "foundation/QMVCVugCDC.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace techtest;

namespace
{
// Stands in for the pane in both of its roles. Range queries fold the bars given by the test and
// keep the result for GetMaxValue and GetMinValue, while each drawing call appends one line of
// text to calls. Because the lines keep their order, a test can check what was drawn, with which
// arguments and in which sequence. Nothing is painted, so the context argument is ignored.
class RecordingPane : public QMVCTechPane
{
public:
    std::vector<StockCompDayDataEx> bars;
    std::vector<KWQSLC> records;
    int32_t divisor = 1;
    int32_t maxValue = 0, minValue = 0;
    int32_t divide = 0, decimal = 0;
    QMVCVugRect rect{0, 100, 700, 300};
    std::vector<std::string> calls;

    // Starts from the limits passed in, so a range can widen but not shrink, and an empty interval
    // hands the limits back unchanged. Only the maximum is returned; the minimum has to be fetched
    // through GetMinValue, which is why both are stored. The bars must reach up to nEnd, as the
    // index is not checked.
    int32_t Fold(int nStart, int nEnd, int32_t lMax, int32_t lMin, int32_t (*value)(const StockCompDayDataEx&))
    {
        for (int p = nStart; p < nEnd; ++p)
        {
            lMax = std::max(lMax, value(bars[std::size_t(p)]));
            lMin = std::min(lMin, value(bars[std::size_t(p)]));
        }
        maxValue = lMax;
        minValue = lMin;
        return lMax;
    }
    // Cannot go through Fold, since the maximum and the minimum come from two different fields of
    // the bar.
    int32_t GetMaxMinPrice(int nStart, int nEnd, int32_t lMax, int32_t lMin) override
    {
        for (int p = nStart; p < nEnd; ++p)
        {
            lMax = std::max(lMax, bars[std::size_t(p)].m_lMaxPrice);
            lMin = std::min(lMin, bars[std::size_t(p)].m_lMinPrice);
        }
        maxValue = lMax;
        minValue = lMin;
        return lMax;
    }
    int32_t GetMaxMinVolume(int nStart, int nEnd, int32_t lMax, int32_t lMin) override
    {
        // The cast keeps its value up to 2147483647, so bars folded here need volumes below 2^31.
        return Fold(nStart, nEnd, lMax, lMin, [](const StockCompDayDataEx& b) { return int32_t(b.m_lTotal); });
    }
    int32_t GetMaxMinVolume_QSLC(int nStart, int nEnd, int32_t lMax, int32_t lMin) override
    {
        calls.push_back("qslc range");
        return Fold(nStart, nEnd, lMax, lMin, [](const StockCompDayDataEx& b) { return b.m_lClosePrice; });
    }
    int32_t GetMaxMinVolumeOutFund(int nStart, int nEnd, int32_t lMax, int32_t lMin) override
    {
        return Fold(nStart, nEnd, lMax, lMin, [](const StockCompDayDataEx& b) { return b.m_lClosePrice; });
    }
    int32_t GetMaxMinVolumeOutFundHB(int nStart, int nEnd, int32_t lMax, int32_t lMin) override
    {
        return Fold(nStart, nEnd, lMax, lMin, [](const StockCompDayDataEx& b) { return b.m_lClosePrice; });
    }
    int32_t GetMaxValue() const override { return maxValue; }
    int32_t GetMinValue() const override { return minValue; }
    // Only stores its arguments. Tests put a known number into divide beforehand, such as 0 or 7,
    // to tell whether this was called at all.
    void SetDivide(int32_t nDivide, int16_t nDecimal) override
    {
        divide = nDivide;
        decimal = nDecimal;
    }
    QMVCVugRect GetRect() const override { return rect; }
    // The fraction is deliberate test data: the SAR dots are expected as "w7", which shows that
    // 7.9 is cut and not rounded to 8.
    float GetKLineWidth() const override { return 7.9f; }
    // Larger values lie higher up, and zero falls on 200. That is the "ref 200" expected of the
    // MACD bars.
    int32_t LongToVertPos(int32_t value) const override { return 200 - value; }
    void DrawKLine(QMVCVugCDC&, int nStart, int nValueNum) override { Call("candles", nStart, nValueNum); }
    void DrawAmericaKLine(QMVCVugCDC&, int nStart, int nValueNum) override { Call("ohlc", nStart, nValueNum); }
    void DrawVolume(QMVCVugCDC&, int nStart, int nValueNum) override { Call("volume", nStart, nValueNum); }
    void DrawVolume_QSLC(QMVCVugCDC&, int nStart, int nValueNum) override { Call("qslc", nStart, nValueNum); }
    void DrawCurveStyle1(QMVCVugCDC&, int nLineWidth, int32_t colour, std::span<const int32_t> values, int32_t lMax,
                         int32_t lMin, int nValueNum) override
    {
        Curve("line", nLineWidth, colour, values, lMax, lMin, nValueNum);
    }
    void DrawCurveStyle2(QMVCVugCDC&, int nLineWidth, int32_t colour, std::span<const int32_t> values, int32_t lMax,
                         int32_t lMin, int nValueNum) override
    {
        Curve("dots", nLineWidth, colour, values, lMax, lMin, nValueNum);
    }
    // Records the spread and the reference position instead of a minimum and maximum, because bars
    // are placed by their distance from a reference line. An empty span is written as "first -1",
    // so values[0] is not read.
    void DrawBarStyle2(QMVCVugCDC&, int nLineWidth, int32_t rise, int32_t down, std::span<const int32_t> values,
                       int32_t lMaxDiff, int32_t nRefPos, int nValueNum) override
    {
        calls.push_back("bars w" + std::to_string(nLineWidth) + " " + Hex(rise) + "/" + Hex(down) + " first " +
                        std::to_string(values.empty() ? -1 : values[0]) + " spread " + std::to_string(lMaxDiff) +
                        " ref " + std::to_string(nRefPos) + " n" + std::to_string(nValueNum));
    }

private:
    // Six digits with leading zeros keep the colour texts equal in length, so green reads 00B400
    // and prefix comparisons work.
    static std::string Hex(int32_t colour)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%06X", unsigned(colour));
        return text;
    }
    // Writes start and count, so "candles 10+50" means 50 bars from position 10, not positions 10
    // to 50.
    void Call(const char* what, int nStart, int nValueNum)
    {
        calls.push_back(std::string(what) + " " + std::to_string(nStart) + "+" + std::to_string(nValueNum));
    }
    // The span's size and nValueNum are recorded separately, as the span may run on past the
    // values to be drawn. A text reads like "line w1 FFFFFF first 12 size 20 -100..300 n20", with
    // the minimum before the maximum.
    void Curve(const char* what, int width, int32_t colour, std::span<const int32_t> values, int32_t lMax, int32_t lMin,
               int nValueNum)
    {
        calls.push_back(std::string(what) + " w" + std::to_string(width) + " " + Hex(colour) + " first " +
                        std::to_string(values.empty() ? -1 : values[0]) + " size " + std::to_string(values.size()) +
                        " " + std::to_string(lMin) + ".." + std::to_string(lMax) + " n" + std::to_string(nValueNum));
    }
};

// A window whose answers are plain fields, so a test can change the style, the compact state or
// the previous close. The indicator objects receive its address, so it is declared before them and
// outlives them.
class TestWnd : public QMVCTechWnd
{
public:
    QMVTechStyle style;
    bool compact = false;
    int32_t prevClose = 0;
    QMVTechStyle GetTechStyle() const override { return style; }
    QString GetChartFont() const override { return {}; }
    bool GetOtherState() const override { return compact; }
    int32_t GetPrevClose() const override { return prevClose; }
};

// Ten pixels a byte, twenty high.
QMVCVugSize Measure(const std::string& text, float)
{
    // Counts bytes, not characters: a Chinese character takes three in UTF-8, so "项目" is 60 wide.
    // The font size is ignored, so choosing a smaller one gains no room with this measure.
    return {int32_t(text.size()) * 10, 20};
}

std::vector<std::string> Texts(const QMVTechExplainLayout& layout)
{
    std::vector<std::string> texts;
    for (const auto& item : layout.texts)
        texts.push_back(item.text);
    return texts;
}
} // namespace

TEST(QMVTechRange, OscillatorsShowHundredthsEvenWhenTheRangeStays)
{
    RecordingPane pane;
    const auto bars = WavyBars(60);
    auto rsi = Calculated(TECH_RSI, bars);
    rsi->CalcMaxMinValue(&pane, 0, 60, false);
    EXPECT_EQ(pane.divide, 100);
    EXPECT_EQ(pane.decimal, 2);
    int32_t lo = INT32_MAX, hi = INT32_MIN;
    // The expected range is worked out by hand from all three curves. Gaps hold kTechNoValue,
    // which counted as a value would become the maximum, so they are skipped here and must be
    // skipped by CalcMaxMinValue too.
    for (int i = 0; i < 3; ++i)
        for (int p = 6; p < 60; ++p)
            if (At(*rsi, i, p) != kTechNoValue)
                lo = std::min(lo, At(*rsi, i, p)), hi = std::max(hi, At(*rsi, i, p));
    EXPECT_EQ(rsi->GetMinValue(), lo);
    EXPECT_EQ(rsi->GetMaxValue(), hi);

    pane.divide = 0;
    // Positions 70 to 80 lie past the 60 values, so there is nothing to fold and the range stays.
    // The divisor was cleared just before, so finding 100 again proves it is set even then.
    rsi->CalcMaxMinValue(&pane, 70, 80, false);
    EXPECT_EQ(pane.divide, 100);
    EXPECT_EQ(rsi->GetMaxValue(), hi);

    // MACD keeps the pane's divisor.
    pane.divide = 7;
    Calculated(TECH_MACD, bars)->CalcMaxMinValue(&pane, 0, 60, true);
    EXPECT_EQ(pane.divide, 7);
}

TEST(QMVTechRange, PriceRangesFoldBarsAndCurvesAndWidenUntilRefreshed)
{
    RecordingPane pane;
    pane.bars = WavyBars(60);
    auto kline = Calculated(TECH_PKLINE, pane.bars);
    kline->CalcMaxMinValue(&pane, 40, 60, true);
    // The expectation comes from the highs and lows of the bars alone, so the average curves must
    // not push the range beyond them for this data.
    int32_t hi = INT32_MIN, lo = INT32_MAX;
    for (int p = 40; p < 60; ++p)
        hi = std::max(hi, pane.bars[std::size_t(p)].m_lMaxPrice),
        lo = std::min(lo, pane.bars[std::size_t(p)].m_lMinPrice);
    EXPECT_EQ(kline->GetMaxValue(), hi);
    EXPECT_EQ(kline->GetMinValue(), lo);

    // Without refresh the range only widens; with it, it starts afresh.
    kline->m_lMaxValue = hi + 1000;
    // The stored maximum serves as the starting limit here, so the artificial hi + 1000 survives
    // although no bar reaches it.
    kline->CalcMaxMinValue(&pane, 40, 60, false);
    EXPECT_EQ(kline->GetMaxValue(), hi + 1000);
    kline->CalcMaxMinValue(&pane, 40, 60, true);
    EXPECT_EQ(kline->GetMaxValue(), hi);

    // SAR takes its value curve but not its direction flags.
    auto sar = Calculated(TECH_SAR, pane.bars);
    // The bars are swapped for flat ones at 5000 after SAR was calculated. Anything in the range
    // other than 5000 can then only come from the curve, and a direction flag taken for a price
    // would pull the minimum down to about 1.
    pane.bars.assign(60, MakeBars({{5000, 5000, 5000, 5000}})[0]);
    sar->CalcMaxMinValue(&pane, 10, 60, true);
    int32_t sarLow = INT32_MAX;
    for (int p = 10; p < 60; ++p)
        sarLow = std::min(sarLow, At(*sar, 0, p));
    EXPECT_EQ(sar->GetMinValue(), std::min(sarLow, 5000));
    EXPECT_GT(sar->GetMinValue(), 1);

    // EXPMA looks at prices only.
    auto expma = Calculated(TECH_EXPMA, WavyBars(60));
    // The curves were calculated from wavy bars, but the pane still holds the flat ones, so a
    // range of exactly 5000 to 5000 shows that the curves were left out.
    expma->CalcMaxMinValue(&pane, 0, 60, true);
    EXPECT_EQ(expma->GetMaxValue(), 5000);
    EXPECT_EQ(expma->GetMinValue(), 5000);
}

TEST(QMVTechRange, SeriesEmptyRangesAndPlaceholders)
{
    RecordingPane pane;
    for (int32_t type : {TECH_OUTFUND, TECH_OUTFUND_HB, TECH_QSLC})
    {
        QMVCTechMasterObj obj(nullptr, type);
        // With no bars to fold, a refreshed range keeps its starting limits. The minimum starts
        // very high so that the first real value replaces it; a volume range differs and starts
        // its minimum at 0, as checked below.
        obj.CalcMaxMinValue(&pane, 0, 0, true);
        EXPECT_EQ(obj.GetMaxValue(), kTechEmptyMax) << type;
        EXPECT_EQ(obj.GetMinValue(), 1879048192) << type;
    }
    QMVCTechMasterObj volume(nullptr, TECH_VOLUME);
    volume.CalcMaxMinValue(&pane, 0, 0, true);
    EXPECT_EQ(volume.GetMinValue(), 0);

    // Volumes start from 0 when refreshed.
    pane.bars = MakeBars({{1, 1, 1, 1, 500}, {1, 1, 1, 1, 900}});
    // The smallest volume is 500, yet the minimum must remain 0.
    volume.SetValueNumber(2);
    volume.CalcMaxMinValue(&pane, 0, 2, true);
    EXPECT_EQ(volume.GetMinValue(), 0);
    EXPECT_EQ(volume.GetMaxValue(), 900);

    // The pane's stored range is preset to 77 and 11 without any folding. The placeholder takes
    // just the minimum from it and keeps its own maximum, 50 at first and kTechEmptyMax after a
    // refresh, whereas TECH_RPXN_DH takes both figures.
    pane.maxValue = 77;
    pane.minValue = 11;
    QMVCTechMasterObj placeholder(nullptr, TECH_PKLINE_RPXN);
    placeholder.SetValueNumber(5);
    placeholder.m_lMaxValue = 50;
    placeholder.CalcMaxMinValue(&pane, 0, 5, false);
    EXPECT_EQ(placeholder.GetMaxValue(), 50);
    EXPECT_EQ(placeholder.GetMinValue(), 11);
    placeholder.CalcMaxMinValue(&pane, 0, 5, true);
    EXPECT_EQ(placeholder.GetMaxValue(), kTechEmptyMax);
    QMVCTechMasterObj investors(nullptr, TECH_RPXN_DH);
    investors.SetValueNumber(5);
    investors.CalcMaxMinValue(&pane, 0, 5, true);
    EXPECT_EQ(investors.GetMaxValue(), 77);
    EXPECT_EQ(investors.GetMinValue(), 11);

    auto mike = Calculated(TECH_MIKE, WavyBars(40));
    // An arbitrary range of 2 to 3 is planted to show that CalcMaxMinValue leaves MIKE alone, even
    // when asked to refresh.
    mike->m_lMaxValue = 3;
    mike->m_lMinValue = 2;
    mike->CalcMaxMinValue(&pane, 0, 40, true);
    EXPECT_EQ(mike->GetMaxValue(), 3);
    EXPECT_EQ(mike->GetMinValue(), 2);
}

TEST(QMVTechDrawing, EachTypeDrawsItsBarsThenItsCurves)
{
    QMVCVugCDC dc;
    const auto bars = WavyBars(60);
    struct Case
    {
        int32_t type;
        std::vector<std::string> prefixes;
    };
    // Each entry lists the expected calls in drawing order, since later calls paint over earlier
    // ones. A bare "line" leaves width and colour open, and the empty list for MIKE means that
    // Draw must not touch the pane.
    const Case cases[] = {
        {TECH_PKLINE, {"candles 10+50", "line w1 FFFFFF", "line w1 FFFF00", "line w1 FF00FF"}},
        {TECH_EXPMA, {"candles 10+50", "line w1 FFFFFF", "line w1 FFFF00"}},
        {TECH_BOLL, {"ohlc 10+50", "line", "line", "line"}},
        {TECH_VOLUME, {"volume 10+50", "line", "line", "line"}},
        {TECH_MACD, {"bars w1 FF0000/00B400", "line w1 FFFFFF", "line w1 FFFF00"}},
        {TECH_DMA, {"line w1 FFFFFF", "line w1 FFFF00"}},
        {TECH_SAR, {"ohlc 10+50", "dots w7 FF0000", "dots w7 00B400"}},
        {TECH_MIKE, {}},
        {TECH_KDJ, {"line", "line", "line"}},
    };
    for (const Case& c : cases)
    {
        // A new pane for each type starts with an empty call list. The range has to be calculated
        // before Draw, because curves are not drawn while maximum and minimum are equal.
        RecordingPane pane;
        pane.bars = bars;
        auto obj = Calculated(c.type, bars);
        obj->CalcMaxMinValue(&pane, 10, 60, true);
        obj->Draw(dc, pane, 10, 50);
        // The sizes must match before the loop indexes both lists, hence ASSERT. Inside the loop,
        // rfind with position 0 tests whether the call begins with the prefix.
        ASSERT_EQ(pane.calls.size(), c.prefixes.size()) << c.type;
        for (std::size_t i = 0; i < c.prefixes.size(); ++i)
            EXPECT_EQ(pane.calls[i].rfind(c.prefixes[i], 0), 0u) << c.type << ": " << pane.calls[i];
    }

    // The curves start at nStart and carry the range; MACD's bars stand on
    // the zero line with the spread of the range.
    RecordingPane pane;
    auto macd = Calculated(TECH_MACD, bars);
    // The range is planted by hand so that the results are round: the spread is 300 - (-100) =
    // 400, and zero lies at 200 - 0 = 200. Drawing 20 values from 40 leaves a span of 60 - 40 =
    // 20.
    macd->m_lMaxValue = 300;
    macd->m_lMinValue = -100;
    macd->Draw(dc, pane, 40, 20);
    EXPECT_EQ(pane.calls[0],
              "bars w1 FF0000/00B400 first " + std::to_string(At(*macd, 2, 40)) + " spread 400 ref 200 n20");
    EXPECT_EQ(pane.calls[1], "line w1 FFFFFF first " + std::to_string(At(*macd, 0, 40)) + " size 20 -100..300 n20");
}

TEST(QMVTechDrawing, GuardsAndTheCompactColours)
{
    QMVCVugCDC dc;
    const auto bars = WavyBars(30);
    RecordingPane pane;
    auto kline = Calculated(TECH_PKLINE, bars);
    // A range of no height gives the curves nothing to scale by, so only the candle call may
    // remain.
    kline->m_lMaxValue = kline->m_lMinValue = 5;
    kline->Draw(dc, pane, 0, 30);
    // The pane's candles follow the pane's own checks; the curves need a range.
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"candles 0+30"}));

    // The three cases are a start before the first value, a count of zero, and 10 + 21 = 31 values
    // where only 30 exist. KDJ finds its range from its own curves, so it can do without a pane.
    for (auto [start, count] : {std::pair{-1, 5}, {0, 0}, {10, 21}})
    {
        RecordingPane other;
        auto kdj = Calculated(TECH_KDJ, bars);
        kdj->CalcMaxMinValue(nullptr, 0, 30, true);
        kdj->Draw(dc, other, start, count);
        EXPECT_TRUE(other.calls.empty()) << start << "+" << count;
    }

    TestWnd wnd;
    wnd.compact = true;
    auto kdj = Calculated(TECH_KDJ, bars, &wnd);
    kdj->CalcMaxMinValue(nullptr, 0, 30, true);
    RecordingPane compact;
    kdj->Draw(dc, compact, 0, 30);
    EXPECT_EQ(compact.calls[0].rfind("line w1 0080FF", 0), 0u);
    EXPECT_EQ(compact.calls[1].rfind("line w1 00B400", 0), 0u);
    // The new colour also ends up in the object's own table, so it outlasts the drawing call.
    EXPECT_EQ(kdj->m_pColorValue[0], wnd.style.m_clAvg5);
    // MACD is not recoloured.
    auto macd = Calculated(TECH_MACD, WavyBars(60), &wnd);
    macd->CalcMaxMinValue(nullptr, 0, 60, true);
    RecordingPane macdPane;
    macd->Draw(dc, macdPane, 0, 60);
    // Index 1 is the first curve, as call 0 holds the bars.
    EXPECT_EQ(macdPane.calls[1].rfind("line w1 FFFFFF", 0), 0u);
}

TEST(QMVTechExplain, LabelsKeepNamesAndSigns)
{
    QMVCTechMasterObj macd(nullptr, TECH_MACD);
    macd.SetValueNumber(3);
    macd.m_ppCurveValue[0][1] = 23;
    macd.m_ppCurveValue[1][1] = -23;
    macd.m_ppCurveValue[2][1] = kTechNoValue;
    const QMVCVugRect rect{100, 50, 600, 70};
    auto layout = macd.ExplainLayout(rect, 1, 100, 2, nullptr, Measure);
    // A positive value is written without a plus while a negative one keeps its minus. The third
    // curve has kTechNoValue at this position and gets no label at all, unlike a zero, which is
    // shown as a dash further down.
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"DIF:0.23", "DEA:-0.23"}));
    EXPECT_EQ(layout.texts[0].x, 101);
    EXPECT_EQ(layout.texts[0].y, 51);
    // Labels start one pixel inside the rectangle. "DIF:0.23" is 8 bytes, so 80 wide, and a gap of
    // 2 follows before the next label at 183.
    EXPECT_EQ(layout.texts[1].x, 101 + 80 + 2);
    EXPECT_EQ(layout.size, 15);

    QMVCTechMasterObj dmi(nullptr, TECH_DMI);
    dmi.SetValueNumber(1);
    // The four curves cover the cases in turn: two ordinary values, a zero that becomes "ADX:—",
    // and a missing value whose label is dropped.
    dmi.m_ppCurveValue = {{2500}, {1200}, {0}, {kTechNoValue}};
    EXPECT_EQ(Texts(dmi.ExplainLayout(rect, 0, 100, 2, nullptr, Measure)),
              (std::vector<std::string>{"+DI:25.00", "-DI:12.00", "ADX:—"}));

    // Outside the values or in an empty rectangle: nothing.
    EXPECT_TRUE(dmi.ExplainLayout(rect, 1, 100, 2, nullptr, Measure).texts.empty());
    // Left and right are both 5, so the rectangle has no width although its height is 4.
    EXPECT_TRUE(dmi.ExplainLayout({5, 5, 5, 9}, 0, 100, 2, nullptr, Measure).texts.empty());
}

TEST(QMVTechExplain, VolumeLabelsFollowTheAverageSettingsAndUnits)
{
    TestWnd wnd;
    // A period of 0 switches the second average off, so its label must disappear even though its
    // curve holds 77.
    wnd.style.m_nKLineAvg[1] = 0;
    QMVCTechMasterObj vol(&wnd, TECH_VOLUME);
    vol.SetValueNumber(1);
    // 12345 / 10000 is 1.2345, shown as 1.23万, and 123456789 / 100000000 is shown as 1.23亿. The
    // 9999 used afterwards stays below the first unit and is written in full.
    vol.m_ppCurveValue = {{12345}, {77}, {123456789}};
    EXPECT_EQ(Texts(vol.ExplainLayout({0, 0, 900, 20}, 0, 0, 0, nullptr, Measure)),
              (std::vector<std::string>{"MA5 :1.23万", "MA15 :1.23亿"}));
    vol.m_ppCurveValue = {{9999}, {77}, {0}};
    EXPECT_EQ(Texts(vol.ExplainLayout({0, 0, 900, 20}, 0, 0, 0, nullptr, Measure)),
              (std::vector<std::string>{"MA5 :9999", "MA15 :—"}));
}

TEST(QMVTechExplain, ALabelThatDoesNotFitEndsTheLine)
{
    QMVCTechMasterObj cr(nullptr, TECH_CR);
    cr.SetValueNumber(1);
    cr.m_ppCurveValue = {{100}, {123456789}, {1}, {1}, {1}};
    // "CR:1.00" is 70 wide; "A:1234567.89" 120 does not fit in what is left.
    auto layout = cr.ExplainLayout({0, 0, 150, 20}, 0, 100, 2, nullptr, Measure);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"CR:1.00"}));
}

TEST(QMVTechExplain, ALineTooLongForItsPaneIsSetSmallerBeforeALabelIsLeftOff)
{
    TestWnd wnd;
    QMVCTechMasterObj ma(&wnd, TECH_VOLUME);
    ma.SetValueNumber(1);
    ma.m_ppCurveValue = {{12345}, {23456}, {34567}};
    // A byte is half the font size wide: the three labels take 3 x 11 bytes.
    const auto measure = [](const std::string& text, float size) {
        // Unlike Measure, this width depends on the font size, which is what lets a smaller size
        // make room.
        return QMVCVugSize{int32_t(text.size() * size / 2), 20};
    };
    struct Case
    {
        int32_t width;
        float size;
        std::size_t labels;
    };
    // 400 has room at the full size of 15, 260 needs 13 and 200 needs 10. Size 10 is the lower
    // limit: at 150 the size stays there and the third label is given up instead.
    for (const Case c : {Case{400, 15, 3}, Case{260, 13, 3}, Case{200, 10, 3}, Case{150, 10, 2}})
    {
        const auto layout = ma.ExplainLayout({0, 0, c.width, 20}, 0, 0, 0, nullptr, measure);
        EXPECT_EQ(layout.size, c.size) << c.width;
        EXPECT_EQ(layout.texts.size(), c.labels) << c.width;
    }
}

TEST(QMVTechExplain, WrBandShowsTheValueInThePaneUnit)
{
    QMVCTechMasterObj wr(nullptr, TECH_WR);
    wr.SetValueNumber(2);
    wr.m_ppCurveValue = {{kTechNoValue, 5012}, {kTechNoValue, kTechNoValue}, {1, 1}};
    wr.m_strCurvesName[2].CopyStr("X");
    const QMVCVugRect rect{10, 20, 400, 40};
    auto layout = wr.ExplainLayout(rect, 1, 100, 2, nullptr, Measure);
    EXPECT_TRUE(layout.bFillBand);
    // The band is the rectangle drawn in by 2 on each side, while the text begins at the
    // rectangle's own corner.
    EXPECT_EQ(layout.band, (QMVCVugRect{12, 22, 398, 38}));
    EXPECT_EQ(layout.bandColour, QMVTechStyle{}.m_ParamBarBack);
    // WR writes signs in full, plus included, directly after the curve's name. The renamed third
    // curve gives 1 / 100 as "X+0.01".
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"10WR+50.12", "X+0.01"}));
    EXPECT_EQ(layout.texts[0].x, 10);
    EXPECT_EQ(layout.texts[0].y, 20);
    // The missing value of " " still takes its room: " +21474836.47".
    EXPECT_EQ(layout.texts[1].x, 10 + 100 + 2 + 130 + 2);
}

TEST(QMVTechExplain, MikeTableWithAndWithoutValues)
{
    TestWnd wnd;
    wnd.prevClose = 1000;
    QMVCTechMasterObj mike(&wnd, TECH_MIKE);
    mike.SetValueNumber(1);
    // The first three curves are the pressure levels and the next three the support levels, each
    // from weak to strong. The seventh does not appear in the table.
    mike.m_ppCurveValue = {{1200}, {1000}, {1500}, {900}, {800}, {700}, {1000}};
    RecordingPane pane;
    pane.rect = {0, 100, 720, 410};
    const QMVCVugRect title{0, 80, 720, 100};

    // Position 5 lies outside the single value, so all twelve cells stay but only the six headings
    // are filled in.
    auto outside = mike.ExplainLayout(title, 5, 1000, 2, &pane, Measure);
    EXPECT_EQ(outside.cells.size(), 12u);
    EXPECT_EQ(Texts(outside), (std::vector<std::string>{"项目", "压力", "支撑", "初 级", "中 级", "强 力"}));
    // Area: 10..710 across, 125..405 down: rows of 93, units of 100.
    EXPECT_EQ(outside.cells[0], (QMVCVugRect{10, 125, 110, 218}));
    // Cells run column by column: 0 to 2 are the heading column, and 3 is the top of the next one.
    // The four columns share 700 pixels as 1 + 2 + 2 + 2 units, so a value column is 200 wide.
    EXPECT_EQ(outside.cells[3], (QMVCVugRect{110, 125, 310, 218}));
    EXPECT_EQ(outside.texts[0].x, 10 + (100 - 60) / 2);
    EXPECT_EQ(outside.texts[0].y, 125 + (93 - 20) / 2 - 4);
    EXPECT_EQ(outside.nFormat, 0x20000000);
    EXPECT_EQ(outside.size, 10);

    auto inside = mike.ExplainLayout(title, 0, 1000, 2, &pane, Measure);
    // The sign tells how a level compares with the previous close of 1000, not whether it is
    // negative: 900 reads "-0.90". A level equal to the close gets a blank, and takes the rise
    // colour.
    EXPECT_EQ(Texts(inside), (std::vector<std::string>{"项目", "压力", "支撑", "初 级", "+1.20", "-0.90", "中 级",
                                                       " 1.00", "-0.80", "强 力", "+1.50", "-0.70"}));
    QMVTechStyle style;
    EXPECT_EQ(inside.texts[4].colour, style.m_UpColor);
    EXPECT_EQ(inside.texts[5].colour, style.m_DownColor);
    EXPECT_EQ(inside.texts[7].colour, style.m_UpColor);
    EXPECT_EQ(inside.texts[0].colour, style.m_FixTextColor);
    // A level too small for the decimals shows no minus, but stays in the
    // fall colour below the previous close.
    mike.m_ppCurveValue[3][0] = 4;
    const auto tiny = mike.ExplainLayout(title, 0, 1000, 2, &pane, Measure);
    ASSERT_EQ(tiny.texts.size(), inside.texts.size());
    EXPECT_EQ(tiny.texts[5].text, " 0.00");
    EXPECT_EQ(tiny.texts[5].colour, style.m_DownColor);

    // The table is laid out in the pane's rectangle, so without a pane there are no cells.
    EXPECT_TRUE(mike.ExplainLayout(title, 0, 1000, 2, nullptr, Measure).cells.empty());
}

TEST(QMVTechExplain, DrawsThroughTheContext)
{
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QMVCVugCDC dc(&painter);
    QMVCTechMasterObj wr(nullptr, TECH_WR);
    wr.SetValueNumber(1);
    wr.m_ppCurveValue[0][0] = 5012;
    wr.DrawExplainText(dc, {0, 0, 400, 40}, 0, 100, 2, nullptr);
    painter.end();
    // This point lies inside the band and far from the text, so it shows the plain band colour.
    EXPECT_EQ(image.pixel(200, 30), QColor(0x18, 0x18, 0x18).rgb());
    bool drawn = false;
    // Glyph shapes depend on the installed font, so the test only looks for one bright pixel where
    // the text should be.
    for (int x = 0; x < 120 && !drawn; ++x)
        for (int y = 0; y < 20 && !drawn; ++y)
            drawn = QColor(image.pixel(x, y)).red() > 128;
    EXPECT_TRUE(drawn);
}
