// The quote panel's frame: which panel a drawing shows, the figure texts,
// paging, the tappable prices and the ladders.
#include "PanelSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/panels/QMVPanelText.h"

#include <QImage>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

namespace
{
const auto& Style()
{
    return QMVPanelText::Style();
}

void FillShare(QMVCMsgWnd& wnd)
{
    HSStockRealTime& now = wnd.m_nowData.m_nowData;
    now.m_lOpen = 10010;
    now.m_lMaxPrice = 10500;
    now.m_lMinPrice = 9900;
    now.m_lNewPrice = 10350;
    now.m_lTotal = 1234500;
    now.m_fAvgPrice = 123456789.0f;
    now.m_nHand = 100;
    // The records are packed: their fields are written by copy.
    const auto set = [](void* first, int k, int32_t value)
    { std::memcpy(static_cast<char*>(first) + 4 * std::ptrdiff_t(k), &value, 4); };
    for (int k = 0; k < 5; ++k)
    {
        set(&now.m_lBuyPrice1, 2 * k, 10340 - 10 * k);
        set(&now.m_lBuyPrice1, 2 * k + 1, 60000); // 3000 hands on the bid side
        set(&now.m_lSellPrice1, 2 * k, 10350 + 10 * k);
        set(&now.m_lSellPrice1, 2 * k + 1, 20000);
    }
}

// The count of ladder level k (0 to 4) of a side given by its first price.
void SetCount(void* firstPrice, int k, int32_t shares)
{
    std::memcpy(static_cast<char*>(firstPrice) + 4 * std::ptrdiff_t(2 * k + 1), &shares, 4);
}
} // namespace

class NowAndTraceTest : public PanelFixture
{
};

TEST_F(NowAndTraceTest, EachFamilyDrawsItsOwnPanel)
{
    struct Case
    {
        uint16_t type;
        const char* code;
        uint16_t mode;
        const char* shown;
        const char* absent;
    };
    const Case cases[] = {
        {0x1101, "600000", QMVShowMode::NewPrice, "卖⑤ ", "上涨家数"},         // a share: the ladder
        {0x1100, "000001", QMVShowMode::NewPrice, "上涨家数", "卖⑤ "},         // an index: its constituents
        {0x2100, "00700", QMVShowMode::NewPrice, "IEP ", "现结算 "},           // Hong Kong
        {0x4301, "IF2612", QMVShowMode::NewPrice, "现结算 ", "IEP "},          // futures
        {0x5101, "CL", QMVShowMode::TraceAndNow, "无相关明细数据", "现结算 "}, // overseas: no tick list
        {0x8100, "USDCNY", QMVShowMode::NewPrice, "振幅 ", "现结算 "},         // foreign exchange
        {0x1101, "600000", QMVShowMode::Report, "市盈率  ", "卖⑤ "},           // the report layout
        {0x1101, "600000", QMVShowMode::DuiLie, "委卖队列", "卖⑤ "},           // a Level-2 panel
    };
    for (const auto& c : cases)
    {
        Open(Stock(c.type, c.code, 10000), c.mode);
        Draw();
        EXPECT_TRUE(Shows(QString::fromUtf8(c.shown))) << c.code << " " << c.mode;
        EXPECT_FALSE(Shows(QString::fromUtf8(c.absent))) << c.code << " " << c.mode;
    }
}

TEST_F(NowAndTraceTest, APanelThatFillsTheWindowHasNoChartUnderIt)
{
    // The intraday page marks its time axis from 09:30; none of these panels
    // draws that time while the window holds no ticks.
    const struct
    {
        uint16_t mode;
        bool chart;
    } cases[] = {
        {QMVShowMode::HistoryTrend, true}, {QMVShowMode::MaiMai, false},     {QMVShowMode::TraceAndNow, false},
        {QMVShowMode::NewPrice, false},    {QMVShowMode::LevelTrace, false}, {QMVShowMode::DaDan, false},
        {QMVShowMode::DuiLie, false},
    };
    for (const auto& c : cases)
    {
        // The history chart's window is made as a ladder's, so that it holds
        // a panel, which draws nothing in that mode.
        Open(Stock(0x1101, "600000", 12340), c.chart ? QMVShowMode::MaiMai : c.mode, {0, 0, 240, 300});
        m_wnd->setM_ShowNowAndTrace(c.mode);
        Record([this](QMVCVugCDC& dc) { m_wnd->Draw(dc); });
        EXPECT_EQ(Shows("09:30"), c.chart) << c.mode;
    }
}

TEST_F(NowAndTraceTest, HistoryModeDrawsNothingAndAnEmptyRectangleIsIgnored)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::NewPrice);
    m_wnd->setM_ShowNowAndTrace(QMVShowMode::HistoryTrend);
    EXPECT_TRUE(Draw().Texts().isEmpty());
    Panel().SetSize({});
    EXPECT_EQ(Panel().GetRect().right, 300);
    Panel().SetPanauision(false);
    Panel().SetSize({});
    EXPECT_EQ(Panel().m_cPage, 10);
}

TEST_F(NowAndTraceTest, FigureTexts)
{
    QMVCHqDataBuffer text;
    const auto ratio = [&](int64_t buy, int64_t sell)
    {
        const int32_t colour = QMVCNowAndTrace::GetWeiBiString(buy, sell, &text);
        return std::pair<QString, int32_t>(QString::fromUtf8(text.m_lpszBuffer()), colour);
    };
    EXPECT_EQ(ratio(300, 100), std::pair(QStringLiteral("+50.00%"), Style().m_UpColor));
    EXPECT_EQ(ratio(100, 300), std::pair(QStringLiteral("-50.00%"), Style().m_DownColor));
    EXPECT_EQ(ratio(200, 200), std::pair(QStringLiteral(" —"), Style().m_clWhite));
    EXPECT_EQ(ratio(0, 0), std::pair(QStringLiteral(" —"), Style().m_clWhite));
    EXPECT_EQ(ratio(20001, 20000), std::pair(QStringLiteral(" —%"), Style().m_clWhite));

    const std::pair<int64_t, const char*> volumes[] = {
        {10000, "+10000"},      {10001, "+1.00万"}, {100000000, "+10000.00万"},
        {100000001, "+1.00亿"}, {0, " —"},          {int64_t(5000000000), "+50.00亿"}, // beyond 32 bits
    };
    for (const auto& [total, expected] : volumes)
    {
        QMVCNowAndTrace::GetTotalHandString(total, &text);
        EXPECT_STREQ(text.m_lpszBuffer(), expected) << total;
    }
    const std::tuple<double, int, const char*> amounts[] = {
        {50, 100, "+5000"}, {150, 100, "+1万"}, {2500000, 100, "+2.50亿"}, {50, 0, "+50"}};
    for (const auto& [value, hand, expected] : amounts)
    {
        QMVCNowAndTrace::GetAvgPriceString(value, hand, 0, &text);
        EXPECT_STREQ(text.m_lpszBuffer(), expected) << value;
    }
}

TEST_F(NowAndTraceTest, PagingWrapsAndTraceRowsFitTheRectangle)
{
    QMVCMsgWnd wnd;
    QMVCNowAndTrace panel({0, 0, 100, 170}, &wnd);
    panel.m_cRow = 8;
    panel.TurnUp();
    EXPECT_EQ(panel.m_cPos, 7);
    panel.TurnDown();
    EXPECT_EQ(panel.m_cPos, 0);
    EXPECT_EQ(panel.GetCanShowTraceCount(), 10);
    QMVCNowAndTrace empty({}, &wnd);
    EXPECT_EQ(empty.GetCanShowTraceCount(), 0);
}

TEST_F(NowAndTraceTest, ShareClassicFigures)
{
    Open(Stock(0x1101, "600000", 10000, 50000));
    FillShare(*m_wnd);
    m_wnd->m_othData.m_nTime = 119;
    m_wnd->m_othData.m_lOutside = 0;
    m_wnd->m_othData.m_lInside = 50000;
    m_wnd->m_fCaiWuLiuTong = 50000;
    Draw();
    EXPECT_EQ(Colour("10.350"), QColor()); // three decimals would be a wrong unit
    EXPECT_EQ(Colour(" 0.35"), Rgb(Style().m_UpColor));
    EXPECT_EQ(Colour(" 3.50%"), Rgb(Style().m_UpColor));
    EXPECT_EQ(Colour("50.00%"), Rgb(Style().m_UpColor)); // 委比
    EXPECT_EQ(Colour("2000"), Rgb(Style().m_UpColor));   // 委差 in hands
    EXPECT_TRUE(Shows("1.23万"));                        // 总手
    EXPECT_TRUE(Shows("1.23亿"));                        // 金额
    EXPECT_TRUE(Shows("0.25%"));                         // 换手
    EXPECT_EQ(Colour("500"), Rgb(Style().m_DownColor));  // 内盘
    EXPECT_EQ(Colour("10.00"), Rgb(Style().m_clWhite));  // 昨收
}

// 委比 and 委差 take the colour of their sign in both layouts and are drawn
// without it: green text stands for more asks than bids.
TEST_F(NowAndTraceTest, OrderRatioAndDifferenceAreColouredByTheirSignInBothLayouts)
{
    struct Case
    {
        int32_t bid, ask; // shares at each of the five levels
        const char *classic, *report, *difference;
        int32_t colour;
    };
    const Case cases[] = {
        {60000, 20000, "50.00%", "50.00%", "2000", Style().m_UpColor},
        {20000, 60000, "50.00%", "50.00%", "2000", Style().m_DownColor},
        {20000, 20000, "—", "—", "—", Style().m_clWhite},
        // 620 hands bid against 820 asked: -13.888...%, rounded in the classic
        // layout, truncated in the report one.
        {12400, 16400, "13.89%", "13.88%", "200", Style().m_DownColor},
        {16400, 12400, "13.89%", "13.88%", "200", Style().m_UpColor},
    };
    // The first text drawn right of a label on its line.
    const auto valueAfter = [this](const char* label)
    {
        const auto labels = RunsOf(QString::fromUtf8(label));
        if (labels.size() != 1)
            return TextRecorder::Run{};
        const QPointF at = labels[0].point;
        TextRecorder::Run nearest{};
        for (const auto& run : m_recorder->Runs())
            if (!run.text.trimmed().isEmpty() && std::abs(run.point.y() - at.y()) < 8 && run.point.x() > at.x() &&
                (nearest.text.isEmpty() || run.point.x() < nearest.point.x()))
                nearest = run;
        return nearest;
    };
    for (const auto& c : cases)
        for (const bool report : {false, true})
        {
            Open(Stock(0x1101, "600000", 10000), report ? QMVShowMode::Report : QMVShowMode::NewPrice);
            FillShare(*m_wnd);
            HSStockRealTime& now = m_wnd->m_nowData.m_nowData;
            for (int k = 0; k < 5; ++k)
            {
                SetCount(&now.m_lBuyPrice1, k, c.bid);
                SetCount(&now.m_lSellPrice1, k, c.ask);
            }
            Draw();
            const auto ratio = valueAfter(report ? "委比    " : "委比 ");
            const auto difference = valueAfter(report ? "委差    " : "委差 ");
            const std::string where = std::to_string(c.bid) + "/" + std::to_string(c.ask) + (report ? " report" : "");
            EXPECT_EQ(ratio.text, QString::fromUtf8(report ? c.report : c.classic)) << where;
            EXPECT_EQ(ratio.colour, Rgb(c.colour)) << where;
            EXPECT_EQ(difference.text, QString::fromUtf8(c.difference)) << where;
            EXPECT_EQ(difference.colour, Rgb(c.colour)) << where;
        }
}

TEST_F(NowAndTraceTest, ShareLadderCellsProposeOrdersWhenTapped)
{
    Open(Stock(0x1101, "600000", 10000));
    FillShare(*m_wnd);
    Draw();
    const auto& cells = Panel().m_MaiMaiPrice();
    EXPECT_EQ(cells[6].m_cBuySell, 1); // the best ask proposes a buy
    EXPECT_EQ(cells[1].m_cBuySell, 2); // the best bid a sell
    EXPECT_DOUBLE_EQ(cells[1].m_dPrice, 10.34);
    const QMVCVugRect ask = cells[6].m_rcPrice;
    EXPECT_TRUE(m_wnd->OnLButtonDblClk(0, {ask.right, ask.bottom}));
    ASSERT_EQ(m_view.messages.size(), 1u);
    EXPECT_EQ(m_view.messages[0], kMsgClickPrice);
    EXPECT_EQ(Panel().IsClickPrice(0, {-50, -50}), 0);
}

TEST_F(NowAndTraceTest, ShareReportFigures)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::Report);
    FillShare(*m_wnd);
    m_wnd->m_nowData.m_nowData.m_lNewPrice = 10000;
    m_wnd->m_fCaiWuStockFY = 0.5f;
    Draw();
    EXPECT_EQ(Colour("20.00"), Rgb(Style().m_UpColor)); // 市盈率
    EXPECT_TRUE(Shows("50.00%"));
    m_wnd->m_fCaiWuStockFY = -0.2f;
    Draw();
    EXPECT_FALSE(Shows("20.00"));
}

TEST_F(NowAndTraceTest, IndexPanels)
{
    Open(Stock(0x1100, "000001", 3075000));
    HSIndexRealTime& index = m_wnd->m_ABprice.m_indData;
    index.m_lMaxPrice = 3100000;
    index.m_lMinPrice = 3050000;
    index.m_lNewPrice = 3080000;
    index.m_nRiseCount = 600;
    index.m_nFallCount = 300;
    index.m_nTotalStock2 = 1000;
    index.m_lBuyCount = 300000;
    index.m_lSellCount = 100000;
    index.m_nHand = 1;
    // The intraday page shows an index layout: the panel's page kind 2.
    m_wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi)->SetStock(&m_stock, -1);
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridNowDataIndex(dc, 0, 0, 300, 400, 0, 2); });
    EXPECT_EQ(Colour("1.63%"), Rgb(Style().m_UpColor)); // 振幅
    EXPECT_TRUE(Shows("100"));                          // 平盘家数
    EXPECT_TRUE(Shows("200000"));                       // 委差
    index.m_nTotalStock2 = 0;
    index.m_nTotalStock1 = 800;
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridNowDataIndex(dc, 0, 0, 300, 400, 0, 2); });
    EXPECT_TRUE(Shows("—")); // a negative unchanged count shows 0, the dash

    // The report panel: one column in a tall area, two in a wide one.
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridReportDataIndex(dc, 0, 0, 200, 400, 0, 2); });
    EXPECT_EQ(Panel().m_cCount, 13);
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridReportDataIndex(dc, 0, 0, 300, 200, 0, 2); });
    EXPECT_EQ(Panel().m_cCount, 16);
}

// The fall mark before the change stays inside the panel, whatever the size
// of the font the panel's rows choose against the character cell: a wide and
// tall share panel draws its figures larger than the cell.
TEST_F(NowAndTraceTest, TheChangesMarkStaysInsideThePanel)
{
    constexpr int kLeft = 60;
    const QRgb down = Rgb(Style().m_DownColor).rgb();
    for (const auto& [width, height] : {std::pair{300, 400}, {600, 400}, {600, 700}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Open(Stock(0x1101, "600000", 10000, 50000), QMVShowMode::NewPrice, {kLeft, 0, kLeft + width, height});
        FillShare(*m_wnd);
        m_wnd->m_nowData.m_nowData.m_lNewPrice = 9800;
        QImage image(kLeft + width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            QMVCVugCDC dc(&painter);
            dc.SelectObjectFont(QMVCMacFont::Create(QString(), 15));
            Panel().Draw(dc);
        }
        int first = image.width();
        for (int c = 0; c < image.width() && first == image.width(); ++c)
            for (int r = 0; r < height; ++r)
                if (image.pixel(c, r) == down)
                {
                    first = c;
                    break;
                }
        ASSERT_LT(first, image.width()) << "no fall drawn";
        EXPECT_GE(first, kLeft);
    }
}

TEST_F(NowAndTraceTest, TickListsEndWithTheNewestTrade)
{
    // Nine ticks in a pane of 170 points: the rows under the heading end
    // with tick 8, the newest, for an index and a Hong Kong stock alike.
    for (const auto& [type, code] : {std::pair{uint16_t(0x1100), "000001"}, std::pair{uint16_t(0x2100), "00700"}})
    {
        Open(Stock(type, code, 3000000), QMVShowMode::TraceAndNow, {0, 0, 240, 170});
        auto* page = m_wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi);
        if (type == 0x1100)
            page->m_pPrice->SetStockType(1); // an index display
        page->m_uTraceCount = 9;
        for (int i = 0; i < 9; ++i)
            m_wnd->m_ptraData[size_t(i)] = {int16_t(i), 0, 0, 3000000 + 1000 * i, uint32_t(100 * (i + 1)), 0, 0, 0};
        m_wnd->m_nCurTraceDataCount = 9;
        Draw();
        const char* newest = type == 0x1100 ? "3008.00" : "3008.000";
        const char* first = type == 0x1100 ? "3000.00" : "3000.000";
        EXPECT_TRUE(Shows(newest)) << code;
        EXPECT_FALSE(Shows(first)) << code << ": the first tick of the day is never a row";
        for (const auto& run : m_recorder->Runs())
            EXPECT_LE(run.point.y(), 170 - 4) << code << " " << run.text.toStdString() << ": a row wholly inside";
    }
}

TEST_F(NowAndTraceTest, SplitLadders)
{
    // A Hong Kong ladder derives its deeper levels from the price grid; a side
    // without a best price shows dashes, not prices near 0.
    Open(Stock(0x2100, "00700", 5000), QMVShowMode::MaiMai, {0, 0, 300, 300});
    HSHKStockRealTime& hk = m_wnd->m_nowData.m_hkData;
    hk.m_lBuyPrice = 5000;
    hk.m_lSellPrice = 5050;
    Draw();
    for (const char* price : {"5.000", "4.975", "4.950", "4.925", "4.900", "5.050", "5.100", "5.250"})
        EXPECT_TRUE(Shows(price)) << price;
    hk.m_lBuyPrice = 0;
    Draw();
    EXPECT_FALSE(Shows("0.001"));
    EXPECT_FALSE(Shows("-0.025"));
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_DOUBLE_EQ(Panel().m_MaiMaiPrice()[size_t(slot)].m_dPrice, 0) << slot;
    EXPECT_EQ(Panel().m_MaiMaiPrice()[6].m_cBuySell, 1);

    // An index has no ladder.
    Open(Stock(0x1100, "000001", 3000000), QMVShowMode::MaiMai);
    Draw();
    EXPECT_TRUE(Shows("无买卖盘数据"));
    EXPECT_EQ(Panel().IsClickPrice(0, {5, 5}), 0);
}

TEST_F(NowAndTraceTest, TickRows)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::TraceAndNow);
    auto& ticks = m_wnd->m_ptraData;
    // Tick 0 is the day's first and never a row; the next trade at the
    // previous bid falls, at the previous ask rises.
    ticks[0] = {0, 0, 0, 10000, 100, 9990, 10010, 0};
    ticks[1] = {1, 0, 0, 10010, 600, 10000, 10020, 0};
    ticks[2] = {2, 0, 0, 10000, 700, 9990, 10010, 0};
    // The day's count began again: tick 3's total is no trade of its own.
    ticks[3] = {3, 0, 0, 10000, 50, 9990, 10010, 0};
    m_wnd->m_nCurTraceDataCount = 4;
    Record(
        [this](QMVCVugCDC& dc)
        {
            Panel().DrawTrace(dc, 0, 300, 0, -1, 0x1101, 10000, 1000, 2, 100, 4);
            Panel().DrawTrace(dc, 0, 300, 20, 0, 0x1101, 10000, 1000, 2, 100, 4);
            Panel().DrawTrace(dc, 0, 300, 40, 3, 0x1101, 10000, 1000, 2, 100, 4);
        });
    EXPECT_EQ(RunsOf("09:31").size(), 1u);
    EXPECT_EQ(Colour("10.01"), Rgb(Style().m_UpColor));
    EXPECT_TRUE(Shows(" 0.01")); // the change shows no plus sign
    EXPECT_TRUE(Shows("5"));     // 500 shares in hands
    Record([this](QMVCVugCDC& dc) { Panel().DrawTrace(dc, 0, 300, 0, 2, 0x1101, 10000, 1000, 2, 100, 4); });
    ASSERT_EQ(RunsOf("09:33").size(), 1u);
    EXPECT_EQ(m_recorder->Runs().back().text, QStringLiteral("—")); // the hand, the row's last text
}

TEST_F(NowAndTraceTest, ATickMarkerInALargerFontStandsClearOfTheChange)
{
    // Hong Kong ticks are drawn in a font larger than the panel's own. A trade
    // at the previous ask rises while the price stays under the previous
    // close: the marker has the rise's colour, the change the fall's.
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::TraceAndNow);
    auto& ticks = m_wnd->m_ptraData;
    ticks[0] = {0, 0, 0, 9990, 100, 9980, 9990, 0};
    ticks[1] = {1, 0, 0, 9990, 600, 9980, 9990, 0};
    m_wnd->m_nCurTraceDataCount = 2;
    constexpr int kWidth = 220, kHeight = 60;
    const auto draw = [this](QMVCVugCDC& dc)
    {
        dc.SelectObjectFont(QMVCMacFont::Create(QString(), 28));
        Panel().DrawTrace(dc, 0, kWidth, 10, 0, 0x1101, 10000, 1000, 2, 100, 4);
    };
    Record(draw);
    const auto change = RunsOf("-0.01");
    const auto volume = RunsOf("5");
    ASSERT_EQ(change.size(), 1u);
    ASSERT_EQ(volume.size(), 1u);

    QImage image(kWidth + 100, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        QMVCVugCDC dc(&painter);
        draw(dc);
    }
    const QRgb up = Rgb(Style().m_UpColor).rgb(), down = Rgb(Style().m_DownColor).rgb();
    int lastDown = -1, firstUp = image.width();
    for (int c = int(change[0].point.x()); c < int(volume[0].point.x()); ++c)
        for (int r = 0; r < kHeight; ++r)
        {
            if (image.pixel(c, r) == down)
                lastDown = c;
            if (image.pixel(c, r) == up)
                firstUp = std::min(firstUp, c);
        }
    ASSERT_GE(lastDown, 0);
    ASSERT_LT(firstUp, image.width());
    EXPECT_GT(firstUp, lastDown);
}

TEST_F(NowAndTraceTest, TenLevelLadderTakesTheDeepLevelsFromTheLevel2Book)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::MaiMai, {0, 0, 300, 600});
    FillShare(*m_wnd);
    m_wnd->m_DataLevel.m_lBuyPrice10 = 10250;
    m_wnd->m_DataLevel.m_lSellPrice10 = 10440;
    Record([this](QMVCVugCDC& dc) { Panel().DrawGridMaimaiStockEx(dc, {0, 0, 300, 600}, 0, 0); });
    EXPECT_TRUE(Shows("卖⑩ "));
    EXPECT_EQ(Panel().m_cCount, 60);
    const auto& cells = Panel().m_MaiMaiPrice();
    EXPECT_EQ(cells[20].m_cBuySell, 1); // ask 10 proposes a buy
    EXPECT_DOUBLE_EQ(cells[20].m_dPrice, 10.44);
    EXPECT_EQ(cells[10].m_cBuySell, 2); // bid 10 a sell
    EXPECT_DOUBLE_EQ(cells[10].m_dPrice, 10.25);
    const QMVCVugRect bid = cells[10].m_rcPrice, ask = cells[20].m_rcPrice;
    EXPECT_GT(bid.top, ask.top);
}

TEST_F(NowAndTraceTest, AValueTooWideForItsPlaceIsDrawnSmallerBeforeTheNextLabel)
{
    Open(Stock(0x1101, "600000", 10000), QMVShowMode::NewPrice, {0, 0, 240, 420});
    FillShare(*m_wnd);
    m_wnd->m_nowData.m_nowData.m_lTotal = 123456700; // 总手 123.46万, wider than its column
    Draw();
    const auto label = RunsOf("委差 ");
    ASSERT_EQ(label.size(), 1u);
    ASSERT_EQ(RunsOf("123.46万").size(), 1u);

    QImage image(240, 420, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        QMVCVugCDC dc(&painter);
        dc.SelectObjectFont(QMVCMacFont::Create(QString(), 15));
        Panel().Draw(dc);
    }
    // No pixel of the total's colour reaches the label of the next column.
    const QRgb total = Rgb(Style().m_clTotalHand).rgb();
    const int y = int(label[0].point.y());
    int reaching = 0;
    for (int r = std::max(0, y - 20); r < std::min(420, y + 10); ++r)
        for (int c = int(label[0].point.x()) - 1; c < 240; ++c)
            reaching += image.pixel(c, r) == total ? 1 : 0;
    EXPECT_EQ(reaching, 0);
}

// Under the white theme the style's white is a dark ink: the figures that
// are neither up nor down (a share not traded yet, an even order book, the
// time) are drawn in it, never in a white that would vanish on the ground.
TEST_F(NowAndTraceTest, NeutralFiguresTakeTheStylesWhite)
{
    auto saved = std::move(g_pDefStyle);
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    constexpr int32_t kInk = 0x303030;
    g_pDefStyle->m_clWhite = kInk;
    for (const uint16_t mode : {QMVShowMode::NewPrice, QMVShowMode::Report})
    {
        Open(Stock(0x1101, "600000", 10000), mode);
        FillShare(*m_wnd);
        // Not traded yet, and as much bid as asked (the packed record is
        // written by copy).
        HSStockRealTime& now = m_wnd->m_nowData.m_nowData;
        now.m_lNewPrice = 0;
        const int32_t even = 20000;
        for (int k = 0; k < 5; ++k)
            std::memcpy(reinterpret_cast<char*>(&now.m_lBuyPrice1) + 8 * std::ptrdiff_t(k) + 4, &even, 4);
        Draw();
        for (const auto& run : m_recorder->Runs())
            EXPECT_NE(run.colour, Rgb(0xFFFFFF)) << mode << " \"" << run.text.toStdString() << "\"";
    }
    g_pDefStyle = std::move(saved);
}
