// The K-line pane on its own: cells, positions, ranges and the bar drawers.
#include "KLineSupport.h"
#include "foundation/QMVCVugCDC.h"
#include "quote/indicators/QMVTechNumberText.h"
#include "support/TextRecorder.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

using kline::DayBars;

namespace
{
class PaneTest : public ::testing::Test
{
protected:
    // The zoom index lives outside the fixture and the panes, so it is set before a pane is made
    // and put back to 2 for the tests that follow. Index 4 gives the cells of 11 pixels that the
    // numbers below rest on.
    void SetUp() override { m_nZoomIndex = 4; }
    void TearDown() override { m_nZoomIndex = 2; }
    // A pane of the type over a rectangle 500 wide, given the bars.
    static std::unique_ptr<QMVCDrawPKLine> Pane(int32_t type, const std::vector<StockCompDayDataEx>& bars)
    {
        // The pane has no parent here. It gets its type and rectangle before the bars, and an
        // empty list skips OnUpdate, leaving a pane without a series.
        auto pane = std::make_unique<QMVCDrawPKLine>(nullptr);
        pane->SetTechType(type);
        pane->SetDrawRect({100, 50, 605, 450});
        if (!bars.empty())
            pane->OnUpdate(bars, 0, int(bars.size()));
        return pane;
    }
};
} // namespace

TEST_F(PaneTest, CellsCandlesAndPositionsFollowTheZoomWidth)
{
    const auto bars = DayBars(300);
    auto pane = Pane(TECH_PKLINE, bars);
    EXPECT_EQ(QMVWidth(pane->m_rectDraw), 500);
    // 500 / 11 leaves 45 whole cells, so of 300 bars the first one shown is 300 - 45 = 255.
    EXPECT_EQ(pane->GetHoriCellNum(), 45);
    EXPECT_EQ(pane->GetKLineWidth(), 7);
    EXPECT_EQ(pane->GetFirstPoint(), 255) << "a new list shows its newest bars";
    // Bar 255 stands in the middle of the first cell, 5 pixels in from the left edge at 100. Bar
    // 254 is scrolled out and has the position -1.
    EXPECT_EQ(pane->GetDataPos(255), 105);
    EXPECT_EQ(pane->GetDataPos(254), -1);
    // A point left of the pane gives the first visible bar and one right of it the last; x = 138
    // lies three cells on from 105, hence bar 258.
    EXPECT_EQ(pane->GetHoriPos({0, 100}), 255);
    EXPECT_EQ(pane->GetHoriPos({2000, 100}), 299);
    EXPECT_EQ(pane->GetHoriPos({105 + 11 * 3, 100}), 258);
    for (const auto& [width, candle] :
         std::vector<std::pair<float, int>>{{1, 1}, {3, 1}, {5, 3}, {7, 5}, {11, 7}, {20, 11}, {40, 20}})
    {
        pane->SetHoriCellWidth(width);
        EXPECT_EQ(pane->GetKLineWidth(), candle) << width;
    }
    EXPECT_EQ(pane->SetHoriCellWidth(0), 0);
}

TEST_F(PaneTest, APaneNarrowerThanItsRequestKeepsTheNewestBarAtTheRightEdge)
{
    QImage image(700, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    QMVCVugCDC dc(&painter);
    for (const auto& [count, first] : std::vector<std::pair<int, int>>{{300, 255}, {30, 0}})
    {
        const auto bars = DayBars(count);
        auto pane = Pane(TECH_PKLINE, bars);
        // The request was sized for 9 cells more than the pane now has.
        pane->setM_nRequestHoriCellNum(pane->GetHoriCellNum() + 9);
        // With 300 bars this scrolls to 300 - 45 - 9 = 246, which would leave the nine newest bars
        // outside the 45 cells. Draw moves the first bar on to 255 and clears the request count,
        // so the shift happens once. With 30 bars the start is 0 and stays there.
        pane->ScrollTo(std::max(0, count - pane->GetHoriCellNum() - 9));
        pane->Draw(dc);
        EXPECT_EQ(pane->GetFirstPoint(), first) << count;
        EXPECT_EQ(pane->m_nRequestHoriCellNum, 0);
    }
}

TEST_F(PaneTest, APaneLaidOutAnewWhileItShowsTheNewestBarKeepsItAtTheRightEdge)
{
    const auto bars = DayBars(300);
    struct Case
    {
        int right;  // of the new rectangle
        int cells;  // it holds
        int scroll; // the first bar before the layout, -1 for the newest bars
        int first;  // after it
    };
    // The widths work out as 300 / 11 = 27 and 700 / 11 = 63 cells, so the newest bars start at
    // 300 - 27 = 273 and 300 - 63 = 237.
    const Case cases[] = {
        {405, 27, -1, 273},  // narrower: the bars laid out for more cells move left
        {805, 63, -1, 237},  // wider: older bars come in at the left
        {405, 27, 100, 100}, // scrolled back: the first bar stays
    };
    for (const Case& c : cases)
    {
        auto pane = Pane(TECH_PKLINE, bars);
        if (c.scroll >= 0)
            pane->ScrollTo(c.scroll);
        pane->SetDrawRect({100, 50, c.right, 450});
        ASSERT_EQ(pane->GetHoriCellNum(), c.cells) << c.right;
        EXPECT_EQ(pane->GetFirstPoint(), c.first) << c.right;
        // The range is that of the bars now on show.
        int32_t high = 0;
        // GetLastPoint is one past the last visible bar, so the loop leaves it out.
        for (int i = pane->GetFirstPoint(); i < pane->GetLastPoint(); ++i)
            high = std::max(high, bars[std::size_t(i)].m_lMaxPrice);
        EXPECT_GE(pane->GetMaxValue(), high) << c.right;
    }
    // A series shorter than the pane keeps its oldest bar at the left.
    const auto few = DayBars(20);
    auto pane = Pane(TECH_PKLINE, few);
    pane->SetDrawRect({100, 50, 405, 450});
    EXPECT_EQ(pane->GetFirstPoint(), 0);
}

TEST_F(PaneTest, NewAveragePeriodsKeepTheVolumeDivisor)
{
    const auto bars = DayBars(30);
    auto pane = Pane(TECH_VOLUME, bars);
    pane->m_pTechObj()->setM_iDiv(100);
    pane->OnUpdate(bars, 0, 30);
    // Setting the type a second time must not lose the divisor. With a divisor of 1 the value
    // checked below would be about 1027 instead of 10.
    pane->SetTechType(TECH_VOLUME);
    EXPECT_EQ(pane->m_pTechObj()->m_iDiv(), 100);
    // Volumes 1025 to 1029, each 10 in hundreds.
    EXPECT_EQ(pane->m_pTechObj()->m_ppCurveValue[0][29], 10);
}

TEST_F(PaneTest, TheMaximumMapsInsideTheTopAndTheSeriesFillsThePane)
{
    auto pane = Pane(TECH_PKLINE, DayBars(40));
    EXPECT_EQ(pane->LongToVertPos(pane->m_lMaxValue), pane->m_rectDraw.top + 1);
    EXPECT_EQ(pane->LongToVertPos(pane->m_lMinValue), pane->m_rectDraw.bottom - 1);
    // Values far outside the range stay at the edges.
    EXPECT_EQ(pane->LongToVertPos(INT32_MIN), pane->m_rectDraw.bottom - 1);
    EXPECT_EQ(pane->LongToVertPos(INT32_MAX), pane->m_rectDraw.top + 1);
    QImage image(700, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    QMVCVugCDC dc(&painter);
    // The values lie near both ends of int32_t, where a plain subtraction of the range would
    // overflow. No pixel is checked: the two drawers just have to get through them.
    const int32_t far[] = {INT32_MIN + 1, 9, INT32_MAX - 1};
    pane->DrawCurveStyle1(dc, 1, 0xFFFFFF, far, 10, 9, 3);
    pane->DrawCurveStyle2(dc, 7, 0xFFFFFF, far, 10, 9, 3);
    int32_t high = 0;
    for (const auto& bar : DayBars(40))
        high = std::max(high, bar.m_lMaxPrice);
    EXPECT_GE(pane->m_lMaxValue, high);
}

TEST_F(PaneTest, TheWealthProductRangeTakesEveryValueAsBothEnds)
{
    auto pane = Pane(TECH_QSLC, {});
    const std::vector<KWQSLC> records = {{20250101, 10000, 12000}};
    pane->UpdateQSLCEx(records, 1, 0, 1);
    // The search starts from INT32_MIN and INT32_MAX. Since a value counts for both ends, the
    // single record replaces both limits and gives the range 10000 to 12000.
    EXPECT_EQ(pane->GetMaxMinVolume_QSLC(0, 1, INT32_MIN, INT32_MAX), 12000);
    EXPECT_EQ(pane->m_lMinValue, 10000);
}

namespace
{
// The colour at a point of a pane drawn by one of its bar drawers.
QImage DrawBars(QMVCDrawPKLine& pane, void (QMVCDrawPKLine::*drawer)(QMVCVugCDC&, int, int))
{
    QImage image(700, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Without antialiasing a line keeps its exact colour, which the pixel comparisons of the tests
    // need.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QMVCVugCDC dc(&painter);
    (pane.*drawer)(dc, pane.GetFirstPoint(), pane.GetLastPoint() - pane.GetFirstPoint());
    return image;
}
} // namespace

TEST_F(PaneTest, BarTicksStandAtTheOpenOnTheLeftAndTheCloseOnTheRight)
{
    // A rising bar between two flat ones sets the range.
    std::vector<StockCompDayDataEx> bars = DayBars(3);
    // The fields run date, open, high, low, close: the bar after this one opens at 9500 and closes
    // at 11000.
    bars[0] = {20250101, 10000, 12000, 9000, 10000, 1, 1, 0, 0};
    bars[1] = {20250102, 9500, 11500, 9200, 11000, 1, 1, 0, 0};
    bars[2] = {20250103, 10000, 10000, 10000, 10000, 1, 1, 0, 0};
    auto pane = Pane(TECH_BOLL, bars);
    const QImage image = DrawBars(*pane, &QMVCDrawPKLine::DrawAmericaKLine);
    const int32_t x = pane->GetDataPos(1);
    const int32_t yOpen = pane->LongToVertPos(9500);
    const int32_t yClose = pane->LongToVertPos(11000);
    const QRgb up = QColor(0xFF, 0, 0).rgb();
    // Two pixels to either side of the centre are clear of the wick. The two checks for another
    // colour catch ticks that are swapped or drawn across both sides.
    EXPECT_EQ(image.pixel(x - 2, yOpen), up);
    EXPECT_EQ(image.pixel(x + 2, yClose), up);
    EXPECT_NE(image.pixel(x - 2, yClose), up);
    EXPECT_NE(image.pixel(x + 2, yOpen), up);
}

TEST_F(PaneTest, AFlatBarAfterAHigherCloseIsAFlatDownLineWithoutWick)
{
    std::vector<StockCompDayDataEx> bars = DayBars(3);
    // A flat bar has no direction of its own, so the close before it decides: 10000 after 11000 is
    // down, 10500 after 10000 is up.
    bars[0] = {20250101, 10000, 12000, 9000, 11000, 1, 1, 0, 0};
    bars[1] = {20250102, 10000, 10000, 10000, 10000, 1, 1, 0, 0};
    bars[2] = {20250103, 10500, 10500, 10500, 10500, 1, 1, 0, 0};
    auto pane = Pane(TECH_PKLINE, bars);
    const QImage image = DrawBars(*pane, &QMVCDrawPKLine::DrawKLine);
    const QRgb solid = QColor(0, 0xFF, 0xFF).rgb();
    const QRgb up = QColor(0xFF, 0, 0).rgb();
    const int32_t y1 = pane->LongToVertPos(10000);
    EXPECT_EQ(image.pixel(pane->GetDataPos(1), y1), solid);
    EXPECT_NE(image.pixel(pane->GetDataPos(1), y1 - 3), solid) << "no wick";
    EXPECT_EQ(image.pixel(pane->GetDataPos(2), pane->LongToVertPos(10500)), up) << "after a lower close: up";
    EXPECT_EQ(pane->GetVoriPos(1), y1);
}

TEST_F(PaneTest, TheVolumeScaleIsWrittenInTenThousands)
{
    auto bars = DayBars(60);
    for (auto& bar : bars)
        bar.m_lTotal = 4382121;
    for (const int32_t type : {TECH_VOLUME, TECH_PKLINE})
    {
        auto pane = Pane(type, bars);
        pane->SetDivide(1, 0);
        pane->m_nCurPoint = -1; // no value title, only the scale
        TextRecorder recorder(1024, 768);
        QPainter painter(&recorder);
        QMVCVugCDC dc(&painter);
        pane->Draw(dc);
        // The filter keeps bare numbers with or without a unit and drops other text. The list must
        // not be empty, or the loop below would pass without checking a label.
        const QStringList labels = recorder.Texts().filter(QRegularExpression("^[0-9.]+(万|亿)?$"));
        ASSERT_FALSE(labels.isEmpty()) << type;
        for (const QString& label : labels)
            if (type == TECH_VOLUME)
                EXPECT_TRUE(label == "0" || label.endsWith(QStringLiteral("万"))) << label.toStdString();
            else
                EXPECT_FALSE(label.endsWith(QStringLiteral("万"))) << label.toStdString();
        if (type == TECH_VOLUME)
        {
            // On the volume pane the axis text and the width kept for it at the left are measured
            // from the same maximum, though by two different text functions.
            EXPECT_EQ(pane->AxisLabel(pane->m_lMaxValue, 0), VolumeAxisText(pane->m_lMaxValue));
            EXPECT_EQ(pane->GetLeftMaxWidth(dc), dc.GetTextExtent(VolumeText(pane->m_lMaxValue).c_str()).width);
        }
    }
}
