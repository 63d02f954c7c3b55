// The now-price panels of Hong Kong, futures, overseas and foreign-exchange
// quotes, and the Level-2 panels.
#include "PanelSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "quote/core/QMVLevelRight.h"
#include "quote/panels/QMVPanelText.h"

#include <QImage>

#include <array>
#include <cstring>

namespace
{
// Expected colours come from the style that the panels draw with, so the tests hold for whatever
// colours it contains.
const QMVCDisStyleObj& Style()
{
    return QMVPanelText::Style();
}

// Fields of the packed records are written by copy.
void SetAt(void* first, int k, int32_t value)
{
    // k counts steps of four bytes from the first field, so neighbouring counts can be reached
    // from one address. The copy works where a packed field is not aligned for an int32_t.
    std::memcpy(static_cast<char*>(first) + 4 * k, &value, 4);
}
} // namespace

// A test opens a window for a stock and a show mode, writes the record that the window holds, and
// draws the panel. Shows, Colour and RunsOf then answer from the texts recorded.
class NowPricePanelsTest : public PanelFixture
{
};

TEST_F(NowPricePanelsTest, HongKongAverageIsTurnoverOverVolumeAtAnyLot)
{
    // The average is 10250000 / 1000000 = 10.25 whatever the lot, because the volume is in shares.
    // A lot that slipped into the division would change the figure for at least two of the three.
    for (int32_t lot : {100, 500, 2000})
    {
        Open(Stock(0x2100, "00700", 10000));
        // The record belongs to the window that m_wnd points to, so the reference is taken again
        // after each Open.
        HSHKStockRealTime& hk = m_wnd->m_nowData.m_hkData;
        hk.m_lNewPrice = 10300;
        hk.m_lTotal = 1000000;
        hk.m_fAvgPrice = 10250000;
        hk.m_lMatchType = lot;
        Draw();
        EXPECT_EQ(Colour("10.250"), Rgb(Style().m_UpColor)) << lot;
        EXPECT_TRUE(Shows(QString::number(1000000 / lot))) << lot; // 总手 in lots
    }
    // The report layout: without a volume the latest price stands there.
    Open(Stock(0x2100, "00700", 12000), QMVShowMode::Report);
    HSHKStockRealTime& hk = m_wnd->m_nowData.m_hkData;
    hk.m_lTotal = 10000000;
    // 123450000 / 10000000 = 12.345, above the close of 12.000 and so in the rising colour.
    hk.m_fAvgPrice = 123450000;
    Draw();
    EXPECT_EQ(Colour("12.345"), Rgb(Style().m_UpColor));
    // With a volume of 0 the average cannot be divided out, and the latest price takes its place,
    // which is why 11.900 is then found twice.
    hk.m_lTotal = 0;
    hk.m_lNewPrice = 11900;
    Draw();
    EXPECT_EQ(RunsOf("11.900").size(), 2u); // 最新 and 均价
}

TEST_F(NowPricePanelsTest, HongKongLadderWithoutABestPriceShowsDashes)
{
    Open(Stock(0x2100, "00700", 5000), QMVShowMode::NewPrice, {0, 0, 400, 420});
    HSHKStockRealTime& hk = m_wnd->m_nowData.m_hkData;
    hk.m_lNewPrice = 5000;
    hk.m_lBuyPrice = 5000;
    // There is a bid but no ask. Four deeper bids follow from 5.000 in steps of 0.025, while the
    // ask side has no price to start from.
    hk.m_lSellPrice = 0;
    hk.m_lMatchType = 100;
    SetAt(&hk.m_lBuyCount1, 0, 3000);
    SetAt(&hk.m_lSellCount1, 0, 1000);
    Draw();
    for (const char* price : {"4.975", "4.950", "4.925", "4.900"})
        EXPECT_TRUE(Shows(price)) << price;
    // These are prices that steps counted up from an ask of 0 would give. None of them may be
    // drawn.
    for (const char* price : {"0.001", "0.002", "0.003", "0.004", "0.050"})
        EXPECT_FALSE(Shows(price)) << price;
    // The ratio is (3000 - 1000) / (3000 + 1000) = 50%.
    EXPECT_EQ(Colour("50.00%"), Rgb(Style().m_UpColor)); // 委比, rounded
    EXPECT_EQ(Panel().m_MaiMaiPrice()[0].m_cBuySell, 1);
    EXPECT_DOUBLE_EQ(Panel().m_MaiMaiPrice()[0].m_dPrice, 5.0);
    // Cell 3 belongs to the ask side in this layout. Its price stays 0, so a tap there has no
    // price to propose.
    EXPECT_DOUBLE_EQ(Panel().m_MaiMaiPrice()[3].m_dPrice, 0);
}

TEST_F(NowPricePanelsTest, HongKongLaddersOfBothLayoutsStayOnTheGridAndTapsProposeTheirPrices)
{
    // Best bid and ask, then the four deeper levels of each side, in dollars;
    // the lower bands crossed where a float step of 0.005 was 0.004.
    struct Case
    {
        // In thousandths of a dollar, as the record has them, while the expected levels are in
        // dollars.
        int32_t bid, ask;
        std::array<double, 4> bids, asks;
    };
    // Each case crosses a price at which the step changes: 0.500 from 0.005 to 0.010, 0.250 from
    // 0.001 to 0.005, 2.000 from 0.010 to 0.025 and 30.000 from 0.050 to 0.100. Going down from
    // 0.255 gives 0.250 and then 0.249, so the step has to be chosen anew at every level.
    const Case cases[] = {
        {500, 505, {0.495, 0.490, 0.485, 0.480}, {0.510, 0.520, 0.530, 0.540}},
        {255, 248, {0.250, 0.249, 0.248, 0.247}, {0.249, 0.250, 0.255, 0.260}},
        {2000, 1990, {1.990, 1.980, 1.970, 1.960}, {2.000, 2.025, 2.050, 2.075}},
        {30050, 29900, {30.000, 29.950, 29.900, 29.850}, {29.950, 30.000, 30.100, 30.200}},
    };
    struct Layout
    {
        uint16_t mode;
        QMVCVugRect rect;
        // The layouts number their cells differently. NewPrice mixes bids and asks, MaiMai has the
        // five bids at 1 to 5 and the asks at 6 to 10.
        std::array<int, 5> bidCells, askCells; // best first
    };
    const Layout layouts[] = {
        {QMVShowMode::NewPrice, {0, 0, 400, 420}, {0, 1, 4, 5, 8}, {2, 3, 6, 7, 9}},
        {QMVShowMode::MaiMai, {0, 0, 300, 300}, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
    };
    for (const Layout& layout : layouts)
        for (const Case& c : cases)
        {
            Open(Stock(0x2100, "00700", c.bid), layout.mode, layout.rect);
            HSHKStockRealTime& hk = m_wnd->m_nowData.m_hkData;
            hk.m_lNewPrice = c.bid;
            hk.m_lBuyPrice = c.bid;
            hk.m_lSellPrice = c.ask;
            hk.m_lMatchType = 100;
            Draw();
            const auto& cells = Panel().m_MaiMaiPrice();
            // k = 0 is the second level: k + 1 skips the best price, which comes from the record
            // and not from the steps.
            for (std::size_t k = 0; k < 4; ++k)
            {
                const ClickMaiMaiPrice& bid = cells[std::size_t(layout.bidCells[k + 1])];
                const ClickMaiMaiPrice& ask = cells[std::size_t(layout.askCells[k + 1])];
                EXPECT_DOUBLE_EQ(bid.m_dPrice, c.bids[k]) << layout.mode << " " << c.bid << " bid level " << k + 2;
                EXPECT_DOUBLE_EQ(ask.m_dPrice, c.asks[k]) << layout.mode << " " << c.ask << " ask level " << k + 2;
            }
            // A tap on the deepest bid proposes its grid price.
            const ClickMaiMaiPrice& deepest = cells[std::size_t(layout.bidCells[4])];
            // The point tapped lies one pixel inside the rectangle that the drawing stored in the
            // cell, so the panel must be drawn before a tap can be answered.
            const QMVCVugRect rect = deepest.m_rcPrice;
            EXPECT_NE(deepest.m_cBuySell, 0) << layout.mode;
            // The answer is the cell's index plus one.
            EXPECT_EQ(Panel().IsClickPrice(0, {rect.left + 1, rect.top + 1}), layout.bidCells[4] + 1) << layout.mode;
        }
}

TEST_F(NowPricePanelsTest, HongKongPagesItsRowsOutsideTheNewestPriceLayout)
{
    Open(Stock(0x2100, "00700", 5000), QMVShowMode::Trace, {0, 0, 400, 300});
    Draw();
    EXPECT_TRUE(Shows("最新 "));
    EXPECT_FALSE(Shows("最高 "));
    // The position survives the drawing and chooses the rows. At 4 the rows of the best bid and
    // ask are in view, while the second bid is still out of it.
    Panel().m_cPos = 4;
    Draw();
    for (const char* label : {"IEP ", "委比 ", "买① ", "卖① "})
        EXPECT_TRUE(Shows(label)) << label;
    EXPECT_FALSE(Shows("买② "));
}

TEST_F(NowPricePanelsTest, FuturesClassicDrawsAllThreeColumnsAtEveryWidth)
{
    // The left edge is 2, so the widths are 300 and 301. The second does not divide by three,
    // where a remainder could cost the last column. The classic form serves both families, hence
    // the third case.
    for (const auto& [type, right] : {std::pair<uint16_t, int>{0x4301, 302}, {0x4301, 303}, {0x5101, 302}})
    {
        Open(Stock(type, "IF2612", 3500000));
        HSQHRealTime& qh = m_wnd->m_nowData.m_qhData;
        qh.m_lNewPrice = 3520000;
        qh.m_lSellPrice1 = 3521000;
        qh.m_lSellCount1 = 25;
        qh.m_lBuyCount1 = 17;
        qh.m_nHand = 1;
        Record([&](QMVCVugCDC& dc) { Panel().DrawGridNowData(dc, 2, 0, right, 300, 0, 0); });
        EXPECT_EQ(Colour("25"), Rgb(Style().m_clXianShou)) << type << " " << right;
        EXPECT_TRUE(Shows("17")) << type << " " << right;
        // 3520000 is 20000 above 3500000, which is 0.57%. The space in front belongs to the drawn
        // text.
        EXPECT_TRUE(Shows(" 0.57%")) << type;
    }
}

TEST_F(NowPricePanelsTest, FuturesPagingStaysAcrossDrawings)
{
    Open(Stock(0x4301, "IF2612", 3500000), QMVShowMode::Trace);
    // Turning the page takes the first ask off the panel and brings 现手 into view. The second
    // drawing makes sure that drawing itself does not move the position back or on.
    Panel().TurnDown();
    Draw();
    EXPECT_FALSE(Shows("卖①   "));
    EXPECT_TRUE(Shows("现手   "));
    Draw();
    EXPECT_EQ(Panel().m_cPos, 2);
}

TEST_F(NowPricePanelsTest, AFallOfOpenInterestKeepsItsMinus)
{
    for (uint16_t type : {uint16_t(0x4301), uint16_t(0x5101)})
    {
        Open(Stock(type, "IF2612", 3500000), QMVShowMode::Report, {2, 0, 302, 400});
        HSQHRealTime& qh = m_wnd->m_nowData.m_qhData;
        // 1000 - 1200 is drawn as -200, with its minus, unlike changes that tell their direction
        // by colour alone. The rise to 1400 is drawn as 200 without a plus.
        qh.m_lChiCangLiang = 1000;
        qh.m_lPreCloseChiCang = 1200;
        qh.m_nHand = 1;
        Draw();
        EXPECT_EQ(Colour("-200"), Rgb(Style().m_clTotalHand)) << type;
        qh.m_lChiCangLiang = 1400;
        Draw();
        EXPECT_TRUE(Shows("200")) << type << ": a rise in line with the figures above it";
    }
}

TEST_F(NowPricePanelsTest, ReportValuePositions)
{
    // Futures: values 20 pixels left of their column, the ask volume not.
    Open(Stock(0x4301, "IF2612", 3500000), QMVShowMode::Report);
    HSQHRealTime& qh = m_wnd->m_nowData.m_qhData;
    qh.m_lOpen = 3510000;
    qh.m_lSellPrice1 = 3530000;
    qh.m_lSellCount1 = 25;
    qh.m_nHand = 1;
    // The form is called directly with edges of 2 and 302. The ask volume stands at 242, and
    // 3510.00 stands 20 to the left of that, at 222.
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridReportDataFuturesEx(dc, 2, 0, 302, 400, 0, 0); });
    EXPECT_EQ(RunsOf("3510.00")[0].point.x(), 222);
    EXPECT_EQ(RunsOf("3530.00")[0].point.x(), 162);
    EXPECT_EQ(RunsOf("25")[0].point.x(), 242);
    // Overseas: a third of the width; the previous close of the record.
    Open(Stock(0x5101, "CL", 3500000), QMVShowMode::Report);
    HSQHRealTime& wp = m_wnd->m_nowData.m_qhData;
    wp.m_lOpen = 3510000;
    wp.m_lSellPrice1 = 3530000;
    wp.m_lSellCount1 = 25;
    // The record's previous close is set apart from the stock's, so it is plain which of them is
    // drawn. 3600.00 is then coloured as a rise against the stock's 3500.00.
    wp.m_lPreClose = 3600000;
    wp.m_nHand = 1;
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridReportDataWPEx(dc, 2, 0, 302, 400, 0, 0); });
    // Two thirds of the width of 300 from the left edge of 2 is 202.
    EXPECT_EQ(RunsOf("3510.00")[0].point.x(), 202);
    EXPECT_EQ(RunsOf("3530.00")[0].point.x(), 132);
    EXPECT_EQ(RunsOf("25")[0].point.x(), 202);
    EXPECT_EQ(Colour("3600.00"), Rgb(Style().m_UpColor));
    EXPECT_EQ(Colour("3500.00"), Rgb(Style().m_clWhite));
}

TEST_F(NowPricePanelsTest, ForeignExchange)
{
    Open(Stock(0x8100, "USDCNY", 71000));
    // These prices have four decimals, so 71500 is 7.1500.
    HSWHRealTime& wh = m_wnd->m_nowData.m_whData;
    wh.m_lMaxPrice = 71500;
    wh.m_lMinPrice = 70800;
    Draw();
    EXPECT_EQ(Colour("7.1500"), Rgb(Style().m_UpColor)); // a high against 0
    // (71500 - 70800) / 71000 = 0.986%, rounded to 0.99%.
    EXPECT_TRUE(Shows("0.99%"));                         // 振幅
    EXPECT_GE(RunsOf("—").size(), 2u);                   // no trade: the rate and its change
    wh.m_lMaxPrice = 0;
    // In this mode a foreign-exchange quote has no list of trades, and a note stands in its place.
    m_wnd->setM_ShowNowAndTrace(QMVShowMode::TraceAndNow);
    Draw();
    EXPECT_TRUE(Shows("无相关明细数据"));
    Open(Stock(0x8100, "USDCNY", 71000), QMVShowMode::Report);
    m_wnd->setM_ShowNowAndTrace(QMVShowMode::TraceAndNow);
    // The report form, called directly in the same mode, draws nothing, not even the note.
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridReportDataForeignEx(dc, 0, 0, 300, 400, 0, 0); });
    EXPECT_TRUE(m_recorder->Texts().isEmpty());
}

TEST_F(NowPricePanelsTest, MoneyFlowShowsTheLatestMinutes)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::ZiJin);
    auto& flow = m_wnd->m_pLevelPhoneTrend;
    // The time is hours, minutes and seconds in one number, so the twelve entries run from 09:31
    // to 09:42.
    for (int s = 0; s < 12; ++s)
        flow[size_t(s)] = {93100 + 100 * s, 0, 0, 0, 0};
    flow[11] = {94200, 2e10f, -5e9f, 0, 0}; // 2000万 main, -500万 large, in price units
    // The drawing writes the clamped index back into the window, as the check for 240 shows. The
    // newest row is nevertheless 09:42, the last minute that was filled, and not an empty one at
    // the end of the day.
    m_wnd->m_nCurPhoneTrend = 500;          // beyond the day: clamped
    Draw();
    EXPECT_EQ(m_wnd->m_nCurPhoneTrend, 240);
    // From 09:34 to 09:42 there are nine minutes, and the earlier ones give way.
    EXPECT_FALSE(Shows("09:33"));
    for (const char* time : {"09:34", "09:42"})
        EXPECT_TRUE(Shows(time)) << time;
    // 2000 - 500 = 1500, in units of 万. The outflow is drawn as 500.00 without a minus and is told
    // by its colour.
    EXPECT_EQ(Colour("1500.00"), Rgb(Style().m_UpColor)); // the net
    EXPECT_EQ(Colour("500.00"), Rgb(Style().m_DownColor));
}

TEST_F(NowPricePanelsTest, BigOrdersAndOrderQueue)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::DaDan);
    Draw();
    EXPECT_GE(RunsOf("—").size(), 2u); // no volumes: the shares are empty
    VolStatistics& v = m_wnd->m_VolStatistics;
    // Buying is 300000 of 400000 shares in all, which is 75.00%, and 300000 / 100 makes 3000 lots.
    v.m_BuyVOL.m_fSuper = 300000;
    v.m_SellVOL.m_fSmall = 100000;
    Draw();
    EXPECT_TRUE(Shows("75.00%"));
    EXPECT_TRUE(Shows("3000")); // the buy total in lots

    Open(Stock(0x1101, "600000", 10000), QMVShowMode::DuiLie);
    // The lot size turns the queue's shares into lots: 100 * (1000 + i) is drawn as 1000 to 1049.
    m_wnd->m_nowData.m_nowData.m_nHand = 100;
    LevelOrderQueue queue{};
    queue.Side = 1;
    queue.m_nSize = 1;
    queue.data[0].Price = 10.05f;
    // More orders wait than the record lists. The total must come from this field and not from
    // counting the quantities.
    queue.data[0].NumOrders = 80;
    for (int i = 0; i < 50; ++i)
        queue.data[0].OrderQty[i] = float(100 * (1000 + i));
    m_wnd->SetLevelOrderQueue(&queue);
    Draw();
    EXPECT_TRUE(Shows("10.05"));
    EXPECT_TRUE(Shows("80")); // the orders waiting, of which 50 are listed
    int listed = 0;
    // The listed orders are the texts of four characters that begin with 10. The price 10.05 has
    // five and is not counted.
    for (const auto& run : m_recorder->Runs())
        listed += run.text.size() == 4 && run.text.startsWith("10") ? 1 : 0;
    // How many fit depends on the room in the panel, so the test asks for some and for no more
    // than the 50 given.
    EXPECT_GT(listed, 0);
    EXPECT_LE(listed, 50);
    EXPECT_DOUBLE_EQ(Panel().m_MaiMaiPrice()[QMVCNowAndTrace::kOrderQueueCell].m_dPrice, 0);

    // An index has no queue; a Hong Kong stock no Level-2 panel at all.
    Open(Stock(0x1100, "000001", 10000), QMVShowMode::DuiLie);
    EXPECT_TRUE(Draw().Texts().isEmpty());
    Open(Stock(0x2100, "00700", 10000), QMVShowMode::TljStock);
    EXPECT_TRUE(Draw().Texts().isEmpty());
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::TljStock);
    // Without data this panel draws the headings of its table and nothing else.
    EXPECT_EQ(Draw().Texts(), QStringList({"序号", "名称", "价格", "买卖", "笔数", "手数", "总手"}));
}

TEST_F(NowPricePanelsTest, ADeniedRightShowsANoteInPlaceOfEveryLevelTwoPanel)
{
    // A right that nothing was added to counts as denied. That differs from a window that was
    // given no right object, which draws its panel as usual.
    const auto denied = std::make_shared<QMVLevelRight>();
    for (uint16_t mode : {QMVShowMode::DaDan, QMVShowMode::ZiJin, QMVShowMode::DuiLie, QMVShowMode::TljStock})
    {
        Open(Stock(0x1101, "600000", 10000), mode);
        m_wnd->SetLevelRight(denied);
        // The texts are joined first, so the note may be drawn in several pieces. Equality also
        // rules out anything of the panel beside it.
        EXPECT_EQ(Draw().Texts().join(QString()), QStringLiteral("无Level-2行情权限")) << mode;
    }
    // A right held, or none asked about yet, draws the panel.
    const auto held = std::make_shared<QMVLevelRight>();
    held->AddMainRight();
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::DaDan);
    m_wnd->SetLevelRight(held);
    EXPECT_TRUE(Draw().Texts().contains("主买(手)"));
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::DaDan);
    EXPECT_TRUE(Draw().Texts().contains("主买(手)"));
}

TEST_F(NowPricePanelsTest, APanelWindowDrawsItsPanelWithNoChartUnderIt)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::DaDan);
    // This goes through the window's own drawing, where the choice between chart and panel is
    // made. Drawing the panel directly could not show a chart underneath.
    const QStringList drawn = Record([this](QMVCVugCDC& dc) { m_wnd->Draw(dc); }).Texts();
    EXPECT_TRUE(drawn.contains("主买(手)"));
    EXPECT_FALSE(drawn.contains("指标")) << "the intraday chart's button";
    // The window's chart page itself would draw it.
    EXPECT_TRUE(Record([this](QMVCVugCDC& dc) { m_wnd->GetFenShiObj()->Draw(dc); }).Texts().contains("指标"));

    // The money flow's window draws its table alone, not over the chart of
    // the day's flow.
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::ZiJin);
    m_wnd->m_pLevelPhoneTrend[0] = {93100, 2e10f, -5e9f, 0, 0};
    const QStringList table = Record([this](QMVCVugCDC& dc) { Panel().Draw(dc); }).Texts();
    EXPECT_TRUE(table.contains("09:31"));
    // The whole list is compared, so an additional text from the chart would fail, and so would a
    // different order.
    EXPECT_EQ(Record([this](QMVCVugCDC& dc) { m_wnd->Draw(dc); }).Texts(), table);
}

TEST_F(NowPricePanelsTest, LevelTwoTickRows)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::ZhuBi);
    auto& ticks = m_wnd->m_pLeveltraData;
    // All three ticks fall in minute 1. The third value is the second within it, and the 0x33 of
    // the last tick marks it as no trade.
    ticks[0] = {1, 0, 0, 10000, 500, 9990, 10010, 0};
    ticks[1] = {1, 0, 7, 10010, 300, 10000, 10020, 0};
    ticks[2] = {1, 0x33, 9, 10010, 300, 10000, 10020, 0}; // no trade
    m_wnd->m_nCurLevelTraceDataCount = 3;
    Record(
        [this](QMVCVugCDC& dc)
        {
            // Rows are drawn one by one, 20 pixels apart, with n choosing the tick.
            for (int n = 0; n < 3; ++n)
                Panel().DrawGridDataZhubi(dc, 0, 300, 20 * n, n, 0x1101, 10000, 1000, 2, 100, 3);
        });
    EXPECT_TRUE(Shows("09:31"));
    // The second tick repeats the minute of the one before and is marked by its second alone. The
    // .09 of the third would appear in the same way if the row were not left out.
    EXPECT_TRUE(Shows("    .07"));
    EXPECT_FALSE(Shows("    .09"));
}

TEST_F(NowPricePanelsTest, ReportFormsNoModeSelects)
{
    using Form = void (QMVCNowAndTrace::*)(QMVCVugCDC&, int, int, int, int, int32_t, int);
    struct Case
    {
        // The absent text is one that would betray a different form: each row names a text its
        // form draws and one it does not.
        uint16_t type;
        Form panel;
        const char* shown;
        const char* absent;
    };
    const Case cases[] = {
        {0x1101, &QMVCNowAndTrace::DrawGridReportDataStock_KW, "涨幅    ", "市盈率  "},
        {0x2100, &QMVCNowAndTrace::DrawGridReportDataHK, "手数 ", "买① "},
        {0x4301, &QMVCNowAndTrace::DrawGridReportDataFutures, "现结算 ", "日增"},
        {0x5101, &QMVCNowAndTrace::DrawGridReportDataWP, "现结算 ", "日增"},
        {0x8100, &QMVCNowAndTrace::DrawGridReportDataForeign, "振幅 ", "无相关明细数据"},
    };
    for (const auto& c : cases)
    {
        Open(Stock(c.type, "X", 10000));
        // No show mode leads to these forms, so they are called through a pointer to the member
        // function.
        Record([&](QMVCVugCDC& dc) { (Panel().*c.panel)(dc, 0, 0, 300, 400, 0, 0); });
        EXPECT_TRUE(Shows(QString::fromUtf8(c.shown))) << c.type;
        EXPECT_FALSE(Shows(QString::fromUtf8(c.absent))) << c.type;
        // Another family draws nothing.
        Open(Stock(c.type == 0x1101 ? 0x2100 : 0x1101, "X", 10000));
        Record([&](QMVCVugCDC& dc) { (Panel().*c.panel)(dc, 0, 0, 300, 400, 0, 0); });
        EXPECT_TRUE(m_recorder->Texts().isEmpty()) << c.type;
    }

    // The latest price's change and the amplitude, without signs.
    Open(Stock(0x1101, "600000", 10000));
    HSStockRealTime& now = m_wnd->m_nowData.m_nowData;
    // 10350 - 10000 gives 0.35 and 3.50%. The amplitude is (10500 - 9900) / 10000 = 6.00, written
    // without a percent sign.
    now.m_lNewPrice = 10350;
    now.m_lMaxPrice = 10500;
    now.m_lMinPrice = 9900;
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridReportDataStock_KW(dc, 0, 0, 300, 400, 0, 0); });
    EXPECT_EQ(Colour("0.35"), Rgb(Style().m_UpColor));
    EXPECT_EQ(Colour("3.50%"), Rgb(Style().m_UpColor));
    EXPECT_EQ(Colour("6.00"), Rgb(Style().m_UpColor));
}

TEST_F(NowPricePanelsTest, NarrowLevelTwoPanelsKeepTheirFiguresApart)
{
    // The big-order table of a narrow panel: the buy half's figures stay
    // left of the sell half.
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::DaDan, {0, 0, 360, 160});
    m_wnd->m_VolStatistics.m_BuyVOL = {1200000, 3400000, 5600000, 2100000, 0};
    m_wnd->m_VolStatistics.m_SellVOL = {1100000, 2900000, 4300000, 3800000, 0};
    Draw();
    const auto squares = RunsOf("■ ");
    // Four sizes of order on two sides make eight squares. They are drawn in pairs, buy before
    // sell, so the second one marks where the sell half begins.
    ASSERT_EQ(squares.size(), 8u);
    const int xm = int(squares[1].point.x()); // the sell half's first square
    // Positions alone do not tell how far a text reaches, so the panel is also drawn to real
    // pixels. On black, the title colour can only come from drawn text or lines.
    QImage image(360, 160, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        QMVCVugCDC dc(&painter);
        dc.SelectObjectFont(QMVCMacFont::Create(QString(), 15));
        Panel().Draw(dc);
    }
    const QRgb title = Rgb(Style().m_TitleColor).rgb();
    int crossing = 0;
    // The strip of eight columns around the sell half's edge is searched over the full height. A
    // buy figure that ran too far would leave pixels in it.
    for (int r = 0; r < 160; ++r)
        for (int c = xm - 2; c < xm + 6; ++c)
            crossing += image.pixel(c, r) == title ? 1 : 0;
    EXPECT_EQ(crossing, 0);

    // Money-flow rows 14 pixels apart take a font that fits them: no text
    // reaches below the panel.
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::ZiJin, {0, 0, 700, 160});
    // With more minutes than the panel has rows, the table is full down to its last row, which is
    // the one that could run over the bottom.
    for (int s = 0; s < 12; ++s)
        m_wnd->m_pLevelPhoneTrend[size_t(s)] = {93100 + 100 * s, 2e9f, 1e9f, 3e8f, -1e8f};
    m_wnd->m_nCurPhoneTrend = 11;
    QImage flow(700, 160, QImage::Format_RGB32);
    flow.fill(Qt::black);
    {
        QPainter painter(&flow);
        QMVCVugCDC dc(&painter);
        dc.SelectObjectFont(QMVCMacFont::Create(QString(), 15));
        Panel().Draw(dc);
    }
    // The last row's time stands clear of the panel's bottom line.
    const QRgb time = Rgb(Style().m_clXianShou).rgb();
    int low = 0;
    // The bottom four rows of pixels are searched, in the first 60 columns, where the times stand.
    // They have a colour of their own, so the panel's line is not taken for text.
    for (int r = 156; r < 160; ++r)
        for (int c = 0; c < 60; ++c)
            low += flow.pixel(c, r) == time ? 1 : 0;
    EXPECT_EQ(low, 0);
}
