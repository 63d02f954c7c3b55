// The chart and panel views: what the factory makes by page type, the window
// each builds, and the lists of the intraday and K-line views.
#include "../quote/charts/KLineSupport.h"
#include "../quote/core/QuoteWindowSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "platform/ActionSheet.h"
#include "platform/Picker.h"
#include "platform/Theme.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIStockTrendViewEx.h"
#include "support/TextRecorder.h"
#include "ui/QMVBaseTimerView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QFontMetrics>
#include <QTemporaryDir>

namespace
{
// Adds the display settings to the quote window fixture, from a file in a temporary folder, so a
// theme changed by one test does not reach the next.
class ChartViews : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        QuoteWindowFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        ASSERT_TRUE(g_pDefStyle->Init(m_dir.filePath(QStringLiteral("SysParam.cfg"))));
    }
    // Undoes SetUp in reverse: the settings go first, then what the base fixture made.
    void TearDown() override
    {
        g_pDefStyle.reset();
        QuoteWindowFixture::TearDown();
    }
    // A K-line chart view on 600000 whose window keeps the last request it
    // sends; it stays where it is made, for the sender holds its address.
    struct KLineChart
    {
        KLineChart()
            : stock(Stock(0x1101, "600000"))
        {
            // The K-line page class is installed before NewDispObject builds the window; the tests
            // that look the page up as a QMVCTechAnalysis keep this order.
            QMVCTechAnalysis::Install();
            view->SetStock(&stock);
            view->NewDispObject({0, 0, 600, 400}, false);
            wnd = view->GetMsgWnd();
            // Nothing goes out on a network. Each packet overwrites the one before, and the true
            // tells the window that it was sent. A test builds its reply from the packet kept
            // here.
            wnd->SetSender(
                [this](const QByteArray& packet)
                {
                    request = packet;
                    return true;
                });
        }
        // The members die in reverse order, the request before the view. Without this reset a
        // packet sent while the view is being destroyed would be written into a dead array.
        ~KLineChart() { wnd->SetSender({}); }
        // The sender holds the address of this object, so a copy would leave the window writing
        // into the original.
        KLineChart(const KLineChart&) = delete;
        KLineChart& operator=(const KLineChart&) = delete;

        std::unique_ptr<QMVUIStockTechView> view{qmv::make<QMVUIStockTechView>()};
        StockUserInfo stock;
        QMVCMsgWnd* wnd = nullptr;
        QByteArray request;
    };
    // Makes a view through the factory and checks its class at once: the result is null when the
    // factory gave nothing or a view of another class.
    template <class T>
    static std::unique_ptr<T> Made(int pageType)
    {
        auto view = QMVUIMutilHQViews::GetBaseView(pageType, {0, 0, 600, 400});
        return std::unique_ptr<T>(dynamic_cast<T*>(view.release()));
    }
    // The cast is unchecked, so this is only for a view whose current page is a RowPage.
    static RowPage* Page(QMVUIBaseHQView& view)
    {
        return static_cast<RowPage*>(view.GetMsgWnd()->GetFenShiObj()->CurrentPage());
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(ChartViews, TheFactoryMakesAViewForEachPageType)
{
    // The class, the page type and the window's own idea of its page are checked together, since
    // they have to agree: 10 is the K-line view, 11 the intraday one.
    const auto tech = Made<QMVUIStockTechView>(10);
    ASSERT_TRUE(tech);
    EXPECT_EQ(tech->pageType(), 10);
    EXPECT_TRUE(tech->GetMsgWnd()->IsTechPage());
    const auto trend = Made<QMVUIStockTrendViewEx>(11);
    ASSERT_TRUE(trend);
    EXPECT_EQ(trend->nMenuID(), QMVQuoteMenu::Trend);
    EXPECT_TRUE(trend->GetMsgWnd()->IsFenShiPage());

    // Some page types bring a stock with them: 8 opens on the Shanghai index and 17 on the
    // Shenzhen one, without a SetStock call.
    const auto shanghai = Made<QMVUIStockTrendViewEx>(8);
    ASSERT_TRUE(shanghai);
    EXPECT_EQ(shanghai->GetStock()->m_ciStockCode.m_cCodeType, 0x1100);
    EXPECT_EQ(CodeText(shanghai->GetStock()->m_ciStockCode), "1A0001");
    const auto shenzhen = Made<QMVUIStockTechView>(17);
    ASSERT_TRUE(shenzhen);
    EXPECT_EQ(CodeText(shenzhen->GetStock()->m_ciStockCode), "2A01");

    const auto detail = Made<QMVUIStockDetailView>(12);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->m_ShowNowAndTrace(), 9u);
    EXPECT_TRUE(detail->hiddenTimerView());
    // Types 12 and 14 give the same class. They differ in the mode handed to the window and in
    // whether the timer view is hidden.
    const auto report = Made<QMVUIStockDetailView>(14);
    EXPECT_FALSE(report->hiddenTimerView());
    EXPECT_EQ(report->GetMsgWnd()->m_ShowNowAndTrace, QMVShowMode::NewPrice);
    EXPECT_TRUE(report->GetMsgWnd()->m_bDrawNewReport);

    // Zero, a negative number and numbers without a view all give null, so a caller has to check
    // the result.
    for (int pageType : {0, -1, 18, 49, 56})
        EXPECT_EQ(QMVUIMutilHQViews::GetBaseView(pageType, {}), nullptr) << pageType;
    // An index outside the list, on either side, falls back to the Shenzhen index instead of
    // failing.
    for (int index : {5, -1})
        EXPECT_EQ(CodeText(QMVUIMutilHQViews::GetFixedStockUserInfo(index).m_ciStockCode), "2A01");
    EXPECT_EQ(QMVUIMutilHQViews::GetFixedStockUserInfo(0).m_cShortPyjc, std::string("SZZS"));
}

TEST_F(ChartViews, TheSplitPanelLayoutTakesTheKLinePageAndTheWindowIsBuiltOnce)
{
    auto* split = qmv::make<QMVUIStockDetailView>();
    std::unique_ptr<QMVUIStockDetailView> owned(split);
    // The menu id and the mode are set before the window is built, because NewDispObject decides
    // from them: with 1701 and mode 7 the id ends as the K-line page's.
    split->setNMenuID(1701);
    split->setM_ShowNowAndTrace(7);
    split->NewDispObject({0, 0, 300, 200}, false);
    EXPECT_EQ(split->nMenuID(), QMVQuoteMenu::Tech);
    QMVCMsgWnd* wnd = split->GetMsgWnd();
    // A second call, even with the other flag, must keep the window; a new one would leave
    // pointers taken earlier dangling.
    split->NewDispObject({0, 0, 300, 200}, true);
    EXPECT_EQ(split->GetMsgWnd(), wnd);

    std::unique_ptr<QMVUIDetailView> detail(qmv::make<QMVUIDetailView>());
    // The 7 is replaced by the intraday id when the window is built, while the history view below
    // keeps its 0.
    detail->setNMenuID(7);
    detail->NewDispObject({0, 0, 300, 200}, false);
    EXPECT_EQ(detail->nMenuID(), QMVQuoteMenu::Trend);
    std::unique_ptr<QMVUIHistoryTrendView> history(qmv::make<QMVUIHistoryTrendView>());
    history->NewDispObject({0, 0, 300, 200}, false);
    EXPECT_EQ(history->nMenuID(), 0u);
    EXPECT_EQ(history->pageType(), QMVUIBaseHQView::kHistoryTrend);
    EXPECT_TRUE(history->GetMsgWnd()->ShowHistoryTrend());
}

TEST_F(ChartViews, TheLowerPaneListFitsTheStock)
{
    // Each row gives a stock, the list it should get, the row to choose and the command that row
    // sends. For 000001 row 2 is "量比指标", which must send 1703; the two indices have the same
    // layout of four rows but commands of their own. 000300 gets the intraday row alone.
    const struct
    {
        uint16_t type;
        const char* code;
        QStringList names;
        int row;
        unsigned command;
    } cases[] = {
        {0x1201, "000001", {"分时走势", "买卖力道", "量比指标"}, 2, 1703},
        {0x1100, "1A0001", {"分时走势", "上证ＡＤＬ指标", "上证多空指标", "上证买卖力道"}, 2, 2106},
        {0x1200, "2A01", {"分时走势", "深证ＡＤＬ指标", "深证多空指标", "深证买卖力道"}, 2, 2115},
        {0x110E, "000300", {"分时走势"}, 0, 1701},
    };
    for (const auto& c : cases)
    {
        // A new view for each stock, so the commands kept by its page come from this case only.
        std::unique_ptr<QMVUIStockTrendViewEx> view(qmv::make<QMVUIStockTrendViewEx>());
        const StockUserInfo stock = Stock(c.type, c.code);
        view->SetStock(&stock);
        view->NewDispObject({0, 0, 600, 400}, false);
        // The button is 60 wide but the list must come out 100 wide, and it opens upwards because
        // the button stands near the foot of the 400 high view.
        view->showZhiBiao(0, QRect(20, 300, 60, 25));
        EXPECT_EQ(view->m_arrayName(), c.names) << c.code;
        ASSERT_TRUE(view->SliderDown());
        EXPECT_EQ(view->SliderDown()->width(), 100);
        EXPECT_TRUE(view->SliderDown()->m_bShowFromBottom);
        view->OnComboxSel(0, c.row, {});
        view->OnComboxSel(0, 9, {}); // outside the list: nothing
        // One command in the list shows both that the chosen row was sent and that row 9 sent
        // nothing.
        EXPECT_EQ(Page(*view)->m_ayCmds, std::vector<unsigned>{c.command}) << c.code;
    }
}

TEST_F(ChartViews, TheKLineListsAndThePickerTakeWhatTheChartShows)
{
    QMVCTechAnalysis::Install();
    std::unique_ptr<QMVUIStockTechView> view(qmv::make<QMVUIStockTechView>());
    const StockUserInfo stock = Stock(0x1101, "600000");
    view->SetStock(&stock);
    view->NewDispObject({0, 0, 600, 400}, false);
    const auto* page = view->GetMsgWnd()->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(view->Row_zhouqi, QMVUIStockTechView::kDayRow);

    view->OnChangeTime(QRect(10, 10, 60, 25));
    // Each period, centred in its row, stands clear of the chosen mark.
    const QMVComSlidDownView* list = view->SliderDown();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->x(), 10);
    const QFontMetrics metrics(qmv::Theme::font(list->m_nFontSize));
    // Half of what the text leaves free is the margin on its left, where the mark is drawn. A text
    // 40 wide in a list 100 wide, say, would leave 30, and that must be at least kMarkRoom.
    for (const QString& period : QMVUIStockTechView::Periods())
        EXPECT_GE((list->width() - metrics.horizontalAdvance(period)) / 2, QMVComSlidDownView::kMarkRoom)
            << period.toStdString();
    // Row 6 is the week, and the page's period type takes the same number.
    view->OnComboxSel(0, 6, QStringLiteral("周线"));
    EXPECT_EQ(page->m_nPKLineType, 6);
    view->OnChangeObj(QRect(80, 10, 60, 25)); // the same list, moved and refilled
    EXPECT_EQ(view->SliderDown()->tableData, QMVUIStockTechView::Indicators());
    EXPECT_TRUE(view->SliderDown()->m_bShowFromBottom);

    // The sheet opens on the period on show; confirming unturned sends nothing.
    view->showZhouqi({100, 100});
    ASSERT_TRUE(view->m_subSheet());
    // Wheel 0 holds the indicators and wheel 1 the periods. The period wheel must start on the
    // week chosen from the list above.
    EXPECT_EQ(view->m_PickerView()[1]->selectedRow(), 6);
    // 4 is the button index that confirms the sheet.
    view->actionSheetClickedButtonAtIndex(4);
    EXPECT_EQ(page->m_nPKLineType, 6);
    // Turning back to the day and confirming sends "日线".
    view->showZhouqi({100, 100});
    view->m_PickerView()[1]->setSelectedRow(5);
    // The signal is emitted by hand, as a turn of the wheel by the user would do, so the view
    // learns of the row before the sheet is confirmed.
    emit view->m_PickerView()[1]->rowSelected(5);
    view->actionSheetClickedButtonAtIndex(4);
    EXPECT_EQ(page->m_nPKLineType, 5);
}

TEST_F(ChartViews, ThePickerOpensOnTheIndicatorChosenInTheList)
{
    KLineChart chart;
    auto& view = chart.view;
    QMVCMsgWnd* wnd = chart.wnd;
    // The request has to go first: the reply below is built from the packet that the chart's
    // sender kept.
    wnd->RequestData(&chart.stock);
    ASSERT_TRUE(wnd->OnRecvData(kline::Reply(chart.request, kline::DayBars(40))));
    const auto* page = wnd->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech);
    ASSERT_NE(page, nullptr);

    // Williams %R goes by "W%R" in the chart and "WR" in the list.
    view->OnComboxSel(0, 12, QStringLiteral("WR"));
    // The row must be found although the two names differ; a plain comparison of the texts would
    // miss it.
    EXPECT_EQ(view->FindSaveZhiBiao(), 12);
    view->OnComboxSel(0, 1, QStringLiteral("MACD"));
    ASSERT_EQ(view->GetZhiBiaoName(), QStringLiteral("MACD"));
    view->showZhouqi({100, 100});
    EXPECT_EQ(view->m_PickerView()[0]->selectedRow(), 1);
    // The pending index has to follow the wheel as the sheet opens, or confirming without a turn
    // would apply an older choice.
    EXPECT_EQ(view->m_nNewZhiBiaoIndex, 1);
    // Confirming unturned keeps the indicator chosen in the list.
    view->actionSheetClickedButtonAtIndex(4);
    EXPECT_EQ(view->GetZhiBiaoName(), QStringLiteral("MACD"));
}

// The live chart under a trading form ends only its own start: its answer,
// a late second answer, a push and its leaving the link leave the busy
// overlay of the order sent from the form up until the order's answer.
TEST_F(ChartViews, ALiveChartLeavesTheOverlayOfAnOrderInFlightUp)
{
    // The chart object clears its sender when it goes, so it stays in scope for the whole test.
    KLineChart live;
    const auto& chart = live.view;
    const StockUserInfo& stock = live.stock;
    QMVCMsgWnd* wnd = live.wnd;
    const QByteArray& request = live.request;
    QMVBaseTimerView form;
    form.resize(1024, 768);
    ASSERT_TRUE(wnd->RequestData(&stock));
    form.StarProcessBar(true);
    ASSERT_TRUE(g_pNewProgress);
    // Two starts are open here, the chart's request and the form's order, and the count reads 1;
    // with one start left it reads 0. An existing overlay with count 0 therefore still waits for
    // one answer.
    EXPECT_EQ(g_pNewProgress->m_nCount, 1);
    EXPECT_TRUE(wnd->OnRecvData(kline::Reply(request, kline::DayBars(40))));
    ASSERT_TRUE(g_pNewProgress);
    EXPECT_EQ(g_pNewProgress->m_nCount, 0);
    // This reply answers a request already settled. It must not take off the order's start, the
    // only one left.
    wnd->OnRecvData(kline::Reply(request, kline::DayBars(40)));
    qmv::RealTimeRow row;
    row.head.m_ciStockCode = stock.m_ciStockCode;
    row.blockSize = 112;
    wnd->OnRecvData(qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, {row}));
    // Leaving the link must not end a start either, for the chart's own was ended by its first
    // answer.
    chart->RemoveComm();
    ASSERT_TRUE(g_pNewProgress) << "the order's answer is still owed";
    EXPECT_EQ(g_pNewProgress->m_nCount, 0);
    // The form ends the last open start, and only now may the overlay go.
    form.StopProcessBar();
    EXPECT_FALSE(g_pNewProgress);
}

TEST_F(ChartViews, TheKLineDrawsOverAGroundPassAndTradingPanesCaptionTheStockReadablyInEitherTheme)
{
    QColor colour;
    // Draws the view into a recorder and returns the x of the caption, or -1 when there is none.
    // The caption is known by its end, two spaces and the code. The colour is left in the captured
    // variable, so it has to be read after the call.
    const auto caption = [&colour](QMVUIBaseHQView& view)
    {
        TextRecorder texts(600, 400);
        QPainter painter(&texts);
        view.drawRect(painter);
        for (const auto& run : texts.Runs())
            if (run.text.endsWith(QStringLiteral("  600000")))
            {
                colour = run.colour;
                return run.point.x();
            }
        return -1.0;
    };
    StockUserInfo stock = Stock(0x1101, "600000");
    // The name goes into the stock before the views receive it.
    SetStockInfoName("浦发银行", &stock);
    std::unique_ptr<QMVUIStockTechView> tech(qmv::make<QMVUIStockTechView>());
    std::unique_ptr<QMVUIStockTrendViewEx> trend(qmv::make<QMVUIStockTrendViewEx>());
    for (QMVUIQuoteChartView* view : std::initializer_list<QMVUIQuoteChartView*>{tech.get(), trend.get()})
    {
        view->setGeometry(0, 0, 600, 400);
        view->SetStock(&stock);
        view->NewDispObject({0, 0, 600, 400}, false);
        EXPECT_LT(caption(*view), 0) << "none on the stock screens";
    }
    // A pass that the base gives to the ground alone still shows the chart.
    QMVCTechAnalysis::Install();
    std::unique_ptr<QMVUIStockTechView> chart(qmv::make<QMVUIStockTechView>());
    chart->setGeometry(0, 0, 600, 400);
    chart->SetStock(&stock);
    chart->NewDispObject({0, 0, 600, 400}, false);
    // Asks for the pass that paints the ground. The drawing must still yield texts and must clear
    // the flag, so the next pass is an ordinary one.
    chart->setBDrawBack(true);
    TextRecorder ground(600, 400);
    QPainter painter(&ground);
    chart->drawRect(painter);
    EXPECT_FALSE(ground.Texts().isEmpty());
    EXPECT_FALSE(chart->bDrawBack());

    // The caption belongs to these two page types. The views stay the same ones that drew none
    // above, so the type must be looked up while drawing.
    tech->setPageType(QMVUIBaseHQView::kChartPage21);
    trend->setPageType(QMVUIBaseHQView::kChartPage22);
    // Right-aligned 90 points in from the right edge, the same on both.
    const double x = caption(*tech);
    // The right end is at 600 - 90 = 510, so a start between 300 and 420 allows for a caption 90
    // to 210 wide, whatever the font of the machine.
    EXPECT_GT(x, 300);
    EXPECT_LT(x, 420);
    EXPECT_EQ(caption(*trend), x);
    // Light on the dark ground, near-black on the white one.
    EXPECT_EQ(colour.rgb() & 0xFFFFFF, 0xE1E1E1u);
    // The theme changes under finished views, so the colour has to be chosen at each drawing and
    // not kept from the first.
    g_pDefStyle->m_nBackStyle = 1;
    EXPECT_EQ(caption(*trend), x);
    EXPECT_EQ(colour.rgb() & 0xFFFFFF, 0x161616u);
    EXPECT_EQ(caption(*tech), x);
    EXPECT_EQ(colour.rgb() & 0xFFFFFF, 0x161616u);
}

TEST_F(ChartViews, TheTickerRenewsThePushOfTheListOnShow)
{
    // Counts the renewals instead of sending them. It is declared before the ticker and so
    // outlives it.
    struct CountingList : QMVUIReportViewController
    {
        void SendAutoPush() override { ++pushes; }
        int pushes = 0;
    } list;
    std::unique_ptr<QMVUIScrolReportView> ticker(qmv::make<QMVUIScrolReportView>());
    ticker->NewDispObject({0, 0, 600, 30}, false);
    EXPECT_EQ(ticker->nMenuID(), QMVQuoteMenu::ScrolList);
    EXPECT_EQ(ticker->GetMsgWnd()->m_ShowNowAndTrace, 13);
    // The list is not on show yet, so this request must not reach it; only the one after the
    // assignment may count.
    ticker->RequestData(nullptr);
    g_pCurrentShowVC = &list;
    ticker->RequestData(nullptr);
    // The global must not keep the address of a local list after the test.
    g_pCurrentShowVC = nullptr;
    EXPECT_EQ(list.pushes, 1);
}
