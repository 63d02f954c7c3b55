// The scale object of the chart panes.
#include "quote/core/QMVCDrawBase.h"

#include "QuoteWindowSupport.h"
#include "foundation/QMVCVugCDC.h"
#include "quote/core/QMVStockTypeEx.h"

#include <QImage>
#include <QPainter>

#include <array>

TEST(DrawBase, PositionsSpreadOverTheRectangle)
{
    QMVCDrawBase scale(nullptr);
    scale.setM_nHoriPoints(5);
    scale.SetDrawRect({10, 0, 112, 72});
    // One pixel stays free at each side: 11 to 111 is 100 pixels, and four steps between five
    // points make 25 each.
    EXPECT_EQ(scale.m_pPointPos, (std::vector<int32_t>{11, 36, 61, 86, 111}));
    EXPECT_EQ(scale.m_nVertCellNum, 4); // 72 / 18
    EXPECT_EQ(scale.GetVoriPos(4), 72);
    EXPECT_EQ(scale.GetVoriPos(5), -1);
    EXPECT_EQ(scale.GetMinutePos(4), 111);
    EXPECT_EQ(scale.GetMinutePos(5), -1);
    EXPECT_EQ(scale.GetMinutePos(-1), -1);
    // Positions outside the points are clamped to the first or the last one, while x = 40 belongs
    // to the point at 36.
    EXPECT_EQ(scale.GetHoriPos({0, 0}), 0);
    EXPECT_EQ(scale.GetHoriPos({40, 0}), 1);
    EXPECT_EQ(scale.GetHoriPos({300, 0}), 4);

    scale.setM_bVertCellNumFixed(true);
    scale.setM_nVertCellNum(3);
    // With the cell count fixed at 3, the height follows from it: 72 / 3 = 24. A maximum of 900
    // then makes 300 a cell.
    scale.RecalAxisScalePos();
    EXPECT_EQ(scale.m_nVertCellHeight, 24);
    EXPECT_EQ(scale.RecalUnitMaxValue(900), 900);
    EXPECT_DOUBLE_EQ(scale.m_fUnitValue, 300);

    QMVCDrawBase empty(nullptr);
    // Without any points there is no index to give.
    EXPECT_EQ(empty.GetHoriPos({1, 1}), -1);
}

TEST(DrawBase, RangesSkipMissingValues)
{
    constexpr int32_t none = QMVCDrawBase::kNoValue;
    const std::array<int32_t, 6> values{1000, 0, none, 1300, 800, 5000};
    // The range covers the first five values, so 5000 is left out. The 0 counts as missing too, or
    // the difference would be 1000 and not 300.
    EXPECT_EQ(QMVCDrawBase::GetMaxDiff(values, 0, 5, 1000, 0), 300);
    EXPECT_EQ(QMVCDrawBase::GetMaxDiff(values, 0, 5, 1000, 400), 400);
    EXPECT_EQ(QMVCDrawBase::GetMaxDiff(values, -3, 99, 1000, 0), 4000); // the range is clamped
    QMVCDrawBase scale(nullptr);
    // Here 0 is a real value and becomes the minimum; only kNoValue is skipped.
    EXPECT_EQ(scale.GetMaxMinValue(values, 0, 5, INT32_MIN, INT32_MAX, true), 1300);
    EXPECT_EQ(scale.m_lMinValue, 0);
    // An empty input returns 0 and leaves the earlier maximum standing.
    EXPECT_EQ(scale.GetMaxMinValue({}, 0, 5, 1, 2, true), 0);
    EXPECT_EQ(scale.m_lMaxValue, 1300);
}

TEST_F(QuoteWindowFixture, TimePointsFollowTheStocksMarket)
{
    QMVCMsgWnd wnd;
    wnd.Create({0, 0, 400, 300}, 1701, nullptr);
    QMVCDrawBase scale(&wnd);
    scale.SetDrawRect({0, 0, 300, 100});
    scale.setM_nHoriPoints(10);
    scale.AutoSetRecalAxisScalePos();
    // Without a stock the scale falls back to 241 points.
    EXPECT_EQ(scale.m_nHoriPoints, 241);
    const StockUserInfo stock = Stock(0x1101, "600000");
    wnd.SetStock(&stock);
    scale.AutoSetRecalAxisScalePos();
    const StockType* market = QMVStockTypes().Get(0x1101);
    ASSERT_NE(market, nullptr);
    // One point more than the market's minutes, since both ends of the day have one.
    EXPECT_EQ(scale.m_nHoriPoints, market->m_nTotalTime + 1);
    EXPECT_EQ(scale.GetPosTime(0), "09:30");
    EXPECT_EQ(scale.GetPosTime(scale.m_nHoriPoints), "");
}

TEST(DrawBase, ACurveStartsAtItsFirstValue)
{
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QMVCVugCDC dc(&painter);
    QMVCDrawBase scale(nullptr);
    scale.setM_nHoriPoints(5);
    scale.SetDrawRect({0, 0, 98, 50});
    constexpr int32_t none = QMVCDrawBase::kNoValue;
    // The points lie at x = 1, 25, 49, 73 and 97, so nothing may be drawn left of 49. Column 73
    // has no value of its own and is covered only if the line bridges the gap from 49 to 97.
    const std::array<int32_t, 5> values{none, none, 10, none, 20};
    scale.DrawCurveStyle1(dc, 1, 0xFFFFFF, values, 20, 0, 5);
    scale.DrawCurveStyle1(dc, 1, 0xFFFFFF, values, 5, 5, 5); // no range: nothing
    painter.end();
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 50; ++y)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    bool drawn = false;
    for (int y = 0; y < 50; ++y)
        drawn = drawn || image.pixelColor(73, y) != QColor(Qt::black);
    EXPECT_TRUE(drawn);
}
