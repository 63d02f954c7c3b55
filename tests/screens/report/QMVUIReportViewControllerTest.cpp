/*
 * Checks the list screen from the page data it receives to the grid, current stock, delay timers
 * and commands that follow from it. Small pages are handed straight to QMVUIBaseHQViewSetData,
 * while the drawing tests fill a real list model, push new prices into it and let LoadData carry
 * the result to the grid. Commands end in a recording shell, and the timer tests run on a clock
 * moved by hand. The watch list, the style, the configuration and the screen on show are globals,
 * so a test that sets one puts it back or clears it before it ends. Where painting matters, the
 * event loop has to turn before the result is read.
 */
#include "screens/report/QMVUIReportViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "platform/ActionSheet.h"
#include "platform/Clock.h"
#include "platform/Gestures.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVCReportPage.h"
#include "quote/lists/QMVPaimingItem.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINViewDrawing.h"
#include "screens/report/QMVUIReportGridView.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVMyMenuActionSheet.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace
{

// The record is zeroed first and at most six bytes of the code are copied, without a terminator. A
// six-character code therefore has to be read with its length given, as in QByteArray(m_cCode, 6),
// while a shorter one is followed by zeros.
StockUserInfo Stock(uint16_t market, const char* code)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = market;
    std::memcpy(stock.m_ciStockCode.m_cCode, code, std::min<size_t>(6, std::strlen(code)));
    return stock;
}

// A page of rows x cols cells "r-c", one record per row, titles "T0".."Tn".
QMVReportGridData Page(int rows, int cols)
{
    // Cells are kept by row and column, apart from the records in rows. A test that swaps two
    // records therefore moves the stocks only: after swapping rows[0] and rows[2] the first row is
    // 600002, yet its cells still read "0-0", "0-1" and so on.
    QMVReportGridData data;
    data.nPageRows = rows;
    data.nColCount = cols;
    for (int r = 0; r < rows; ++r)
    {
        QMVUserNewReportData row;
        row.Stock = Stock(0x1101, QByteArray::number(600000 + r).constData());
        data.rows.push_back(row);
        for (int c = 0; c < cols; ++c)
            data.grid.insert(QMVGridData::GetGridKey(r, c),
                             QMVGridData(QStringLiteral("%1-%2").arg(r).arg(c), 0x00FF00));
    }
    for (int c = 0; c < cols; ++c)
        data.head.push_back(
            QMVColumnConfig{.m_nColCode = int16_t(10000 + c), .m_nsName = QStringLiteral("T%1").arg(c)});
    return data;
}

// Counts what the delay timers send instead of sending it.
class CountingScreen : public QMVUIReportViewController
{
public:
    void SendRequest() override { ++requests; }
    void SendAutoPush() override { ++pushes; }
    int requests = 0;
    int pushes = 0;
};

// The manual clock stands still until a test advances it, so delays can be checked to the
// millisecond without waiting. The setting belongs to the whole process, hence the return to the
// real clock in TearDown.
class QMVUIReportDelayTimers : public ::testing::Test
{
protected:
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override { qmv::Clock::setManual(false); }
};

} // namespace

TEST(QMVUIReportViewController, StandardDefinitions)
{
    struct Case
    {
        QMVReportInfo info;
        const char* name = nullptr;
        uint16_t market = 0;
        int column = 0;
        int kind = 0;
    };
    // The null name must come out as an empty text, not as a failure. Numbers 79, 80, 90 and 91
    // try both ends of the special lists: 80 and 90 give a name and a market, their outer
    // neighbours an empty name and market 0.
    const Case cases[] = {
        {QMVUIReportViewController::GetUserStockReportInfo(), "我的自选", 0, 10058, QMVReportKind::UserStock},
        {QMVUIReportViewController::GetRecentReportInfo(), "最近浏览", 0, 10058, QMVReportKind::RecentBrowse},
        {QMVUIReportViewController::GetDPIndexReportInfo(), "DaPanIndex", 0, 10058, QMVReportKind::LocBlock},
        {QMVUIReportViewController::GetGUOJIIndexReportInfo(), "GuoJiIndex", 0, 10058, QMVReportKind::LocBlock},
        {QMVUIReportViewController::GetPaimingReportInfo("上证A股", 0x1101, 3), "上证A股", 0x1101, 3,
         QMVReportKind::Paiming},
        {QMVUIReportViewController::GetPaimingReportInfo(nullptr, 0x1201, 0), "", 0x1201, 0, QMVReportKind::Paiming},
        {QMVUIReportViewController::GetSysBlockPaimingReportInfo("银行", 2), "银行", 0x400, 2, QMVReportKind::Paiming},
        {QMVUIReportViewController::GetSpecialReportInfo(80), "沪深A股综合排名", 0x1301, 9, QMVReportKind::Special},
        {QMVUIReportViewController::GetSpecialReportInfo(90), "创业板综合排名", 0x120B, 9, QMVReportKind::Special},
        {QMVUIReportViewController::GetSpecialReportInfo(79), "", 0, 9, QMVReportKind::Special},
        {QMVUIReportViewController::GetSpecialReportInfo(91), "", 0, 9, QMVReportKind::Special},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.info.m_strPageName, QString::fromUtf8(c.name));
        EXPECT_EQ(c.info.m_strTitleName, QString::fromUtf8(c.name));
        EXPECT_EQ(c.info.m_nReportType, c.market);
        EXPECT_EQ(c.info.m_nSortColumn, c.column);
        EXPECT_EQ(c.info.m_nCurReportType, c.kind);
    }
    EXPECT_FALSE(QMVUIReportViewController::GetUserBlockReportInfo("板块").has_value());
    // The definition for 79 is still returned, but its empty page name makes it invalid, so a
    // caller has to ask IsValid() before using it.
    EXPECT_FALSE(QMVUIReportViewController::GetSpecialReportInfo(79).IsValid());
}

TEST(QMVUIReportViewController, PageRowsComeFromTheCellsAndRecords)
{
    // MakeReportPage looks the page's stocks up in this global list. The one entry is the stock of
    // row 2, so only that row may change colour.
    g_ayUserStock = {Stock(0x1101, "600002")};
    const auto page = QMVUIReportViewController::MakeReportPage(Page(4, 3));
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->rows.size(), 4u);
    ASSERT_EQ(page->stocks.size(), 4u);
    EXPECT_EQ(page->rows[1][2].nsName, QStringLiteral("1-2"));
    EXPECT_EQ(QByteArray(page->stocks[3].m_ciStockCode.m_cCode, 6), QByteArray("600003"));
    // The watched stock's name is yellow, its other cells keep their colour.
    EXPECT_EQ(page->rows[2][0].ulColor, QMVUIReportViewController::kWatchListYellow);
    EXPECT_EQ(page->rows[2][1].ulColor, 0x00FF00u);
    EXPECT_EQ(page->rows[1][0].ulColor, 0x00FF00u);
    ASSERT_EQ(page->titles.size(), 3u);
    EXPECT_EQ(page->titles[2].m_nsName, QStringLiteral("T2"));
    // On the white theme's ground it is amber.
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    g_pDefStyle->m_nBackStyle = 1;
    // The result is used without a check because a page of the same size was taken above. Only the
    // style object differs: there was none for the yellow name, and one with m_nBackStyle 1 gives
    // amber.
    EXPECT_EQ(QMVUIReportViewController::MakeReportPage(Page(4, 3))->rows[2][0].ulColor,
              QMVUIReportViewController::kWatchListAmber);
    g_pDefStyle.reset();
    g_ayUserStock.clear();
}

TEST(QMVUIReportViewController, PagesWithGapsOrTooFewCells)
{
    // No page below reaches code 999999, so the colouring of watched stocks plays no part in this
    // test.
    g_ayUserStock = {Stock(0x1101, "999999")};
    // Too few cells for rows by columns: the page is not taken.
    QMVReportGridData shortPage = Page(20, 12);
    for (int r = 16; r < 20; ++r)
        for (int c = 0; c < 12; ++c)
            shortPage.grid.remove(QMVGridData::GetGridKey(r, c));
    // 20 rows by 12 columns need 240 cells. Four rows of 12 were removed, which leaves 192, so the
    // counts promise more than the page holds.
    ASSERT_EQ(shortPage.grid.size(), 192);
    EXPECT_FALSE(QMVUIReportViewController::MakeReportPage(shortPage).has_value());

    // A row without a stock record is dropped and the rows after it move up.
    QMVReportGridData gap = Page(10, 3);
    // A zeroed record counts as no stock. Of ten rows nine are left, and place 3 now shows the
    // cells of the old row 4; stocks and rows must shrink together so that an index means the same
    // in both.
    gap.rows[3].Stock = StockUserInfo{};
    auto page = QMVUIReportViewController::MakeReportPage(gap);
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->rows.size(), 9u);
    EXPECT_EQ(page->stocks.size(), 9u);
    EXPECT_EQ(page->rows[3][0].nsName, QStringLiteral("4-0"));

    // A missing cell is an empty white text; missing titles are empty.
    QMVReportGridData holes = Page(2, 3);
    holes.grid.remove(QMVGridData::GetGridKey(0, 1));
    // The extra entry keeps the number of cells at 2 x 3 = 6 after one was removed. Without it the
    // page would be refused for having too few cells, and the handling of a single missing cell
    // would not be reached.
    holes.grid.insert(QStringLiteral("extra"), QMVGridData());
    // Two titles are left for three columns, so the last one has to be filled with an empty title.
    holes.head.pop_back();
    page = QMVUIReportViewController::MakeReportPage(holes);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->rows[0][1].nsName.isEmpty());
    EXPECT_EQ(page->rows[0][1].ulColor, 0xFFFFFFu);
    EXPECT_TRUE(page->titles[2].m_nsName.isEmpty());

    // More records than rows, or none at all, still give one row per count.
    QMVReportGridData noRecords = Page(3, 2);
    noRecords.rows.clear();
    // This differs from the row with an empty record above: when there are no records at all,
    // every row is kept and gets an empty stock, whose market is 0.
    page = QMVUIReportViewController::MakeReportPage(noRecords);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->rows.size(), 3u);
    EXPECT_EQ(page->stocks[0].m_ciStockCode.m_cCodeType, 0);

    // Counts that do not fit the page are not trusted.
    QMVReportGridData negative = Page(2, 2);
    // A negative count is taken as no rows. The page is still accepted, but it is empty.
    negative.nPageRows = -5;
    page = QMVUIReportViewController::MakeReportPage(negative);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->rows.empty());
    QMVReportGridData huge = Page(2, 2);
    // The two counts multiply to 2 to the power of 60, which does not fit a 32-bit int, while the
    // page holds four cells. The comparison has to survive that size and refuse the page.
    huge.nPageRows = 1 << 30;
    huge.nColCount = 1 << 30;
    EXPECT_FALSE(QMVUIReportViewController::MakeReportPage(huge).has_value());
    g_ayUserStock.clear();
}

TEST_F(QMVUIReportDelayTimers, DelayTimersCoalesceARequestBurst)
{
    // Both ways of opening a pending timer again must end in one request. The five openings fall
    // at 0, 10, 20, 30 and 40 ms, and the clock stands at 50 ms after the loop, before even the
    // first delay of 100 ms has run out.
    for (const bool restart : {false, true})
    {
        SCOPED_TRACE(restart);
        CountingScreen screen;
        for (int i = 0; i < 5; ++i)
        {
            screen.OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, true, restart, 0);
            qmv::Clock::advance(10);
        }
        EXPECT_EQ(screen.requests, 0);
        // The clock now stands at 150 ms. Even a delay started anew by the last opening at 40 ms
        // has ended, at 140 ms, so one advance serves both cases.
        qmv::Clock::advance(100);
        EXPECT_EQ(screen.requests, 1);
        EXPECT_FALSE(screen.TimerPending(QMVUIReportViewController::RequestTimer));
        // The timer fires once and does not repeat: another second brings no further request.
        qmv::Clock::advance(1000);
        EXPECT_EQ(screen.requests, 1);
        EXPECT_EQ(screen.pushes, 0);
    }
}

TEST_F(QMVUIReportDelayTimers, DelaysAreAtLeastOneTenthOfASecond)
{
    struct Case
    {
        double seconds;
        int waitMs;
    };
    // A delay of 0.05 s or 0 is raised to 100 ms, while 0.5 s is above the least delay and stays
    // 500 ms.
    for (const Case c : {Case{0.05, 100}, Case{0.5, 500}, Case{0, 100}})
    {
        SCOPED_TRACE(c.seconds);
        CountingScreen screen;
        screen.OpenAndCloseTimer(QMVUIReportViewController::PushTimer, true, false, c.seconds);
        // Stopping one millisecond short and then adding it pins the delay exactly; a timer that
        // fires early fails the first check and a late one the second.
        qmv::Clock::advance(c.waitMs - 1);
        EXPECT_EQ(screen.pushes, 0);
        qmv::Clock::advance(1);
        EXPECT_EQ(screen.pushes, 1);
    }
    // A pending timer keeps its own time when opened again with another delay.
    CountingScreen screen;
    screen.OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, true, false, 0.5);
    // The shorter delay does not replace the pending 500 ms, since the restart argument is false:
    // nothing is sent at 100 ms, and the request comes at 500 ms.
    screen.OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, true, false, 0.1);
    qmv::Clock::advance(100);
    EXPECT_EQ(screen.requests, 0);
    qmv::Clock::advance(400);
    EXPECT_EQ(screen.requests, 1);
}

TEST_F(QMVUIReportDelayTimers, ClosingATimerStopsWhatItHeld)
{
    CountingScreen screen;
    screen.OpenAndCloseTimer(QMVUIReportViewController::PushTimer, true, false, 0);
    screen.OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, true, false, 0);
    // A false second argument closes a timer. Only the push timer is closed here, so the request
    // timer must still fire, which shows that the two are held apart.
    screen.OpenAndCloseTimer(QMVUIReportViewController::PushTimer, false, false, 0);
    screen.OpenAndCloseTimer(7, true, true, 0); // no such timer
    qmv::Clock::advance(200);
    EXPECT_EQ(screen.pushes, 0);
    EXPECT_EQ(screen.requests, 1);
}

namespace
{

// Records the commands the screen sends.
class Recorder : public QMVUIShell
{
public:
    // The object makes itself the program's shell for as long as it lives and clears the pointer
    // at the end, so only one Recorder may exist at a time.
    Recorder() { QMVSetUIShell(this); }
    ~Recorder() override { QMVSetUIShell(nullptr); }
    void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam) override
    {
        // The stock is copied at once, so a recorded command does not depend on the sender's
        // record. A command that carries no stock is kept with a zeroed one, so that its number
        // and lParam can still be checked.
        const auto* stock = wParam.Record<StockUserInfo>();
        commands.push_back({nMsg, stock ? *stock : StockUserInfo{}, lParam.Value()});
    }
    struct Command
    {
        int nMsg;
        StockUserInfo stock;
        uint32_t lParam;
    };
    std::vector<Command> commands;
};

// A list screen of the stock market tab, laid out on the canvas's size.
class MarketScreen : public QMVUIReportViewController
{
protected:
    void viewDidLoad() override
    {
        // The size is set before the base version runs, so that the parts it makes are laid out in
        // 1024 by 655 from the start.
        view()->resize(1024, 655);
        QMVUIReportViewController::viewDidLoad();
    }
};

class QMVUIReportScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMVCReportPage::Install();
        NewScreen();
    }
    void NewScreen()
    {
        // The old screen is destroyed before the new one is made. A single reset with the new
        // pointer would build the new screen first and leave two alive for a moment.
        screen.reset();
        screen.reset(qmv::make<MarketScreen>());
        screen->SetMainReport(false, QMVUIReportViewController::PageStockMarket);
        // Called for its effect: asking for the view loads the screen and so runs viewDidLoad.
        screen->view();
    }
    // A ranking page of 20 stocks under more columns than the grid shows at
    // once, sorted by the latest price, shown and taken by the grid. Row r
    // holds stockOf(r), by default the Shanghai share 600000 + r.
    QMVCReportBase* ShowRankingPage(std::vector<QMVUserNewReportData>& rows,
                                    const std::function<StockUserInfo(int)>& stockOf = {})
    {
        screen->view()->show();
        screen->refreshViewWithMarketType(0x1101, 2207, QStringLiteral("排名"));
        // The refresh leaves a request pending. It is closed because the rows are put into the
        // model by hand below, and a request during the test would interfere with them.
        screen->OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, false, false, 0);
        QMVCReportBase* model = screen->ReportView() ? screen->ReportView()->ReportPage() : nullptr;
        // The null result lets the calling test stop with its own ASSERT, which cannot be used in
        // a function that returns a value.
        if (!model)
            return nullptr;
        rows.assign(20, QMVUserNewReportData{});
        for (int r = 0; r < 20; ++r)
        {
            rows[size_t(r)].Stock = stockOf ? stockOf(r) : Stock(0x1101, QByteArray::number(600000 + r).constData());
            // Prices rise with the row from a previous close of 10000: row 3 stands at 10030 and
            // row 19 at 10190. Sorting by price therefore gives a known order.
            rows[size_t(r)].Stock.m_lPrevClose = 10000;
            // Called for its effect, since the result is dropped; the next line goes through
            // pShare.
            rows[size_t(r)].Data();
            auto& d = rows[size_t(r)].pShare->m_nowData;
            d.m_lNewPrice = 10000 + 10 * r;
            d.m_lOpen = 10000;
            d.m_lBuyPrice5 = d.m_lSellPrice5 = d.m_lNewPrice;
        }
        model->m_pData = rows;
        model->m_nRowCount = 20;
        model->m_nPageCount = 1;
        // One page from row 0 to row 19, both included. It has to agree with the row count of 20,
        // the page count of 1 and the active page 0 set around it.
        model->m_PageInfo = {{0, 19}};
        model->m_nActivePage = 0;
        model->m_cReceiveData = 1;
        // Column 10049 holds the latest price, and with m_bAscending at 0 the highest price leads
        // once the page is sorted.
        model->m_nSortColumn = 10049;
        model->m_bAscending = 0;
        model->m_strHeadName.clear();
        for (int code : kRankingColumns)
            model->m_strHeadName.push_back(
                QMVColumnConfig{.m_nColCode = int16_t(code), .m_nsName = QString::number(code)});
        // The column count has to match the head names just filled in, here 19, because the
        // model's cells are made from both.
        model->m_nDataCol = int(kRankingColumns.size());
        model->m_cSendAutoPush = 1;
        // The order matters: the model makes its cells from the rows and heads set above, and only
        // then does LoadData hand the page to the screen and its grid.
        model->SetALLGridData();
        screen->ReportView()->LoadData();
        // A few turns of the event loop let layout and paint events that are still queued reach
        // the grid before a test looks at it.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return model;
    }
    // A push of every row: price(r) is row r's new latest price.
    static void Push(QMVCReportBase& model, const std::vector<QMVUserNewReportData>& rows,
                     const std::function<int32_t(int)>& price, int32_t spread)
    {
        std::vector<qmv::RealTimeRow> pushed;
        for (int r = 0; r < int(rows.size()); ++r)
        {
            qmv::RealTimeRow push;
            // Each pushed row is found by its stock's code. The rows passed in keep the order in
            // which they were made, although the model may have sorted its own, so price(r) goes
            // on meaning the stock first put in row r.
            push.head.m_ciStockCode = rows[size_t(r)].Stock.m_ciStockCode;
            // Starts from a copy of the row's first figures, so successive pushes do not build on
            // each other; only the latest price and the fifth buy and sell levels differ.
            push.block = *rows[size_t(r)].pShare;
            push.block.m_nowData.m_lNewPrice = price(r);
            push.block.m_nowData.m_lBuyPrice5 = push.block.m_nowData.m_lSellPrice5 = price(r) + spread;
            pushed.push_back(push);
        }
        // The value 2 marks the data as a push, where ShowRankingPage sets 1 for a complete page.
        // The rows are updated and sorted before SetGirdDataAutoPush renews the cells from them.
        model.m_cSendAutoPush = 2;
        model.UpdateAutoPaiming(pushed);
        model.SetGirdDataAutoPush();
    }
    // The first column does not belong to the grid's scrolling body: body column j is model column
    // j + 1, which is why the tests below ask the model for j + 1.
    inline static const std::vector<int> kRankingColumns{10047, 10049, 10048, 10050, 10057, 10059, 10051,
                                                         10067, 10102, 10103, 10104, 10105, 10106, 10107,
                                                         10108, 10109, 10110, 10111, 10058};
    // Declared before the recorder, the screen is destroyed after it, when no shell is set any
    // more. SetUp makes the screen once both members exist, so its commands are recorded from the
    // beginning.
    std::unique_ptr<MarketScreen> screen;
    Recorder shell;
};

} // namespace

TEST_F(QMVUIReportScreen, RankingCommandsSortByTheColumnTheirLabelsName)
{
    struct Case
    {
        int command;
        uint16_t market;
        int item;
        int column;
    };
    // The screen and the model hold the number of the ranking, not the column code; GetPaimingCol
    // turns it into a column for the market. The number is not the command less a constant: 2207
    // gives 0, but 2212 gives 4.
    const Case cases[] = {
        {2207, 0x1101, 0, 10057}, // "涨幅"
        {2212, 0x4201, 4, 10172}, // "总持仓" of futures
        {2213, 0x1101, 5, 10071}, // "委比"
        {2214, 0x1101, 6, 10122}, // "换手率"
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        screen->refreshViewWithMarketType(c.market, c.command, QStringLiteral("排名"));
        EXPECT_EQ(screen->m_ReportInfo().m_nSortColumn, c.item);
        EXPECT_EQ(screen->m_ReportInfo().m_nReportType, c.market);
        ASSERT_TRUE(screen->ReportView()->ReportPage());
        EXPECT_EQ(screen->ReportView()->ReportPage()->m_nSortColumn, c.item);
        EXPECT_EQ(QMVPaimingItem::GetPaimingCol(c.item, c.market), c.column);
        EXPECT_TRUE(screen->TimerPending(QMVUIReportViewController::RequestTimer));
    }
    // A negative command loads nothing.
    screen->refreshViewWithMarketType(0x1201, -1, QStringLiteral("深证A股"));
    // The market is still that of the last case in the table, not the 0x1201 just passed.
    EXPECT_EQ(screen->m_ReportInfo().m_nReportType, 0x1101);
}

namespace
{

// The bounding box of every area a widget was painted in.
struct PaintedArea : QObject
{
    QRect area;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            area |= static_cast<QPaintEvent*>(event)->region().boundingRect();
        // False lets the event go on to the widget, so that watching does not stop the painting.
        return false;
    }
};

} // namespace

TEST_F(QMVUIReportScreen, RowsThatComeInRepaintTheGridAndNotTheWholeScreen)
{
    QWidget* view = screen->view();
    view->show();
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), Page(3, 3));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    auto* grid = screen->m_pGridView();
    ASSERT_TRUE(grid);
    // The filters are installed only now, after the first full paint has been worked off, so that
    // they see nothing but what the push causes.
    PaintedArea screenArea;
    PaintedArea gridArea;
    view->installEventFilter(&screenArea);
    grid->m_pINCenterView()->installEventFilter(&gridArea);

    // As a push arrives: the list's window asks its view to redraw, and the
    // rows go to the screen.
    screen->ReportView()->RefreshView();
    QMVReportGridData pushed = Page(3, 3);
    pushed.cSendAutoPush = 2;
    // Grid key (0, 1) is the second column of the page, which becomes column 0 of the grid's body
    // in the check below.
    pushed.grid[QMVGridData::GetGridKey(0, 1)].nsName = QStringLiteral("9.99");
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), pushed);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    // Guards the check on the screen's area, which would also pass if nothing had been painted at
    // all.
    EXPECT_FALSE(gridArea.area.isEmpty());
    EXPECT_EQ(grid->m_ayGriddata[0][0].nsName, QStringLiteral("9.99"));
    // The screen itself is painted at most under the grid.
    const QRect gridOnScreen(grid->mapTo(view, QPoint(0, 0)), grid->size());
    EXPECT_TRUE(gridOnScreen.contains(screenArea.area) || screenArea.area.isEmpty())
        << screenArea.area.x() << "," << screenArea.area.y() << " " << screenArea.area.width() << "x"
        << screenArea.area.height();
    view->hide();
}

TEST_F(QMVUIReportScreen, CellsScrolledIntoViewAfterPushesShowTheNewestValues)
{
    QWidget* view = screen->view();
    std::vector<QMVUserNewReportData> rows;
    QMVCReportBase* model = ShowRankingPage(rows);
    ASSERT_TRUE(model);
    const std::vector<int>& columns = kRankingColumns;
    auto* grid = screen->m_pGridView();
    ASSERT_TRUE(grid);
    QMVUIHQINCenterView* body = grid->m_pINCenterView();
    // The test has a meaning only when the model puts off formatting its cells until they are
    // seen; otherwise no cell would be found waiting below.
    ASSERT_TRUE(model->LazyCells());

    // Three pushes of every row move every price, the order and the last
    // level, as the rows of a ranking come.
    for (int round = 1; round <= 3; ++round)
    {
        // Since 7 and 20 share no factor, the remainder differs for each of the 20 rows and no two
        // prices are equal. In round 1 row 0 gets 10000 + 50 + 1 = 10051 and row 1 gets 10121;
        // every round moves all the prices and the order.
        Push(
            *model, rows, [round](int r) { return 10000 + 10 * ((r * 7 + round * 5) % 20) + round; }, round);
        screen->ReportView()->LoadData();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The cells off the screen wait to be formatted; those on it do not.
    const QRect shown = body->visibleRegion().boundingRect();
    ASSERT_FALSE(shown.isEmpty());
    // Finds the place of a cell in the body as the test expects it to be drawn: the widths of the
    // columns before it are added up, a column with m_cShow set counting its own width and any
    // other the common cellWidth.
    const auto cellRect = [&](int i, int j)
    {
        int x = 0;
        for (int k = 0; k < j; ++k)
            x += body->ayHeaderNameString[size_t(k)].m_cShow ? body->ayHeaderNameString[size_t(k)].m_nWidth
                                                             : body->cellWidth;
        const int w = body->ayHeaderNameString[size_t(j)].m_cShow ? body->ayHeaderNameString[size_t(j)].m_nWidth
                                                                  : body->cellWidth;
        return QRect(x, i * body->cellHeight, w, body->cellHeight);
    };
    int offScreen = 0;
    for (int i = 0; i < int(body->ayGridData.size()); ++i)
        for (int j = 0; j < int(body->ayGridData[size_t(i)].size()); ++j)
        {
            const bool on = cellRect(i, j).intersects(shown);
            // A cell that is even partly visible must be formatted. Cells off the screen may be
            // either way, so they are only counted, and at least one still waiting is enough.
            if (on)
                EXPECT_EQ(body->ayGridData[size_t(i)][size_t(j)].cPending, 0) << i << "-" << j;
            else if (body->ayGridData[size_t(i)][size_t(j)].cPending)
                ++offScreen;
        }
    EXPECT_GT(offScreen, 0);

    // Every way of scrolling shows what formatting every cell at every push
    // gave: right a pane, down a pane, back left.
    QMVCReportBase eager(nullptr);
    // A second model with the same rows, heads and order as after the last push. It formats all
    // its cells in one go further down and serves as the measure for the model that formats them
    // piece by piece.
    eager.m_pData = model->m_pData;
    eager.m_nRowCount = 20;
    eager.m_nPageCount = 1;
    eager.m_PageInfo = {{0, 19}};
    eager.m_nActivePage = 0;
    eager.m_strHeadName = model->m_strHeadName;
    eager.m_nDataCol = model->m_nDataCol;
    int flashed = 0;
    for (const int event : {int(qmv::kArrowLeft), int(qmv::kArrowDown), int(qmv::kArrowRight)})
    {
        // Going by the order described above, kArrowLeft brings the columns further right into
        // view and kArrowRight goes back, as a finger's swipe would.
        grid->OnPageEvent(event, true);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QRect now = body->visibleRegion().boundingRect();
        ASSERT_FALSE(now.isEmpty());
        int checked = 0;
        for (int i = 0; i < int(body->ayGridData.size()); ++i)
            for (int j = 0; j < int(body->ayGridData[size_t(i)].size()); ++j)
            {
                if (!cellRect(i, j).intersects(now))
                    continue;
                const QMVGridData& cell = body->ayGridData[size_t(i)][size_t(j)];
                EXPECT_EQ(cell.cPending, 0) << event << ": " << i << "-" << j;
                // The row's figures are those of the stock it shows.
                ASSERT_LT(size_t(i), screen->m_pStockList().size());
                // The grid took the page after the last push, so the stock shown in row i must
                // stand in row i of the model as well.
                EXPECT_EQ(model->RowOfCode(screen->m_pStockList()[size_t(i)].m_ciStockCode, i), i);
                // The model's cell once formatted is what the grid shows.
                model->FreshenCells(i, j + 1, j + 1);
                const QMVGridData* wanted = model->Cell(i, j + 1);
                ASSERT_TRUE(wanted);
                EXPECT_EQ(cell.nsName, wanted->nsName) << event << ": " << i << "-" << j;
                EXPECT_EQ(cell.ulColor, wanted->ulColor) << event << ": " << i << "-" << j;
                EXPECT_EQ(cell.cChanged, wanted->cChanged) << event << ": " << i << "-" << j;
                ++checked;
                flashed += cell.cChanged;
            }
        // Makes sure that a good number of cells was compared; with few or none visible the loop
        // would pass without proving anything.
        EXPECT_GT(checked, 8) << event;
    }
    // Values the last push changed show their box when they come into view.
    EXPECT_GT(flashed, 0);
    // And the newest texts are those of the last push.
    eager.m_cSendAutoPush = 1;
    eager.SetALLGridData();
    // Cells that never came into view are still waiting, so the rest are formatted here before the
    // whole page is compared.
    model->FreshenAllCells();
    // Model columns 1 to 17 of the 19 are compared; the first column and the last, 10058, are left
    // out.
    for (int i = 0; i < 20; ++i)
        for (int j = 1; j + 1 < int(columns.size()); ++j)
        {
            EXPECT_EQ(model->Cell(i, j)->nsName, eager.Cell(i, j)->nsName) << i << "-" << j;
            EXPECT_EQ(model->Cell(i, j)->ulColor, eager.Cell(i, j)->ulColor) << i << "-" << j;
        }
    view->hide();
}

TEST_F(QMVUIReportScreen, APaintBeforeTheGridTakesAReSortedPageShowsEachRowItsOwnStocksFigures)
{
    struct Case
    {
        const char* name;
        std::function<StockUserInfo(int)> stockOf; // empty: the shares 600000 + r
        std::function<int32_t(int)> second;        // the latest prices of the push painted early
        std::vector<int> rows;                     // grid rows the push gives another stock
    };
    // The first push prices row r at 10001 + 10r, so that the highest row
    // leads and rows 0 and 1 end the page.
    const std::vector<Case> cases{
        {"the order reversed", {}, [](int r) { return 10500 - 10 * r; }, {0, 9, 18, 19}},
        // The Shanghai index and the Shenzhen share of one code end the page
        // and swap places: the codes the grid shows read the same.
        {"one code in two markets swapped",
         [](int r)
         {
             // The first push gives stock 0 a price of 10001 and stock 1 one of 10011, so they
             // take grid rows 19 and 18. The second gives them 10013 and 10002, with 10022 the
             // next price above, so they change places and the other rows stay put.
             return r == 0   ? Stock(QMVMarket::ShanghaiStock | QMVMarket::KindIndex, "000001")
                    : r == 1 ? Stock(QMVMarket::ShenzhenStock | QMVMarket::KindA, "000001")
                             : Stock(0x1101, QByteArray::number(600000 + r).constData());
         },
         [](int r) { return r == 0   ? 10013
                            : r == 1 ? 10002
                                     : 10002 + 10 * r; },
         {18, 19}},
    };
    // The row of a page that holds a stock, code and market.
    const auto rowOf = [](const std::vector<QMVUserNewReportData>& page, const CodeInfo& code)
    {
        // The comparison yields 0 only when code and market both agree, which keeps the index
        // 000001 and the share 000001 apart. A stock that is not on the page gives -1.
        for (int r = 0; r < int(page.size()); ++r)
            if (QMVComCodeInfo(&page[size_t(r)].Stock.m_ciStockCode, &code) == 0)
                return r;
        return -1;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NewScreen();
        std::vector<QMVUserNewReportData> rows;
        QMVCReportBase* model = ShowRankingPage(rows, c.stockOf);
        ASSERT_TRUE(model);
        auto* grid = screen->m_pGridView();
        ASSERT_TRUE(grid);
        QMVUIHQINCenterView* body = grid->m_pINCenterView();
        // This is a reference to the screen's own list, so after the grid takes the next page it
        // shows the new order without being fetched again.
        const std::vector<StockUserInfo>& shown = screen->m_pStockList();
        const int last = int(kRankingColumns.size()) - 1;
        // Every row pushed once and taken: the highest row leads.
        Push(
            *model, rows, [](int r) { return 10001 + 10 * r; }, 1);
        screen->ReportView()->LoadData();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 20U);
        ASSERT_EQ(rowOf(rows, shown.front().m_ciStockCode), 19);
        // A push that re-sorts the page, painted before the grid takes it.
        Push(*model, rows, c.second, 2);
        // Confirms that the second push really changes the rows named in the case. In the reversed
        // order grid row 9 shows stock 10, since the first push put stock 19 on top; afterwards
        // stock 0 leads and row 9 of the model holds stock 9.
        for (const int i : c.rows)
            ASSERT_NE(rowOf(model->m_pData, shown[size_t(i)].m_ciStockCode), i) << i;
        QMVCReportBase eager(nullptr);
        eager.m_pData = model->m_pData;
        eager.m_nRowCount = 20;
        eager.m_nPageCount = 1;
        eager.m_PageInfo = {{0, 19}};
        eager.m_nActivePage = 0;
        eager.m_strHeadName = model->m_strHeadName;
        eager.m_nDataCol = model->m_nDataCol;
        eager.m_cSendAutoPush = 1;
        eager.SetALLGridData();
        // A copy, because painting formats waiting cells in ayGridData itself and the earlier
        // state would be lost.
        const std::vector<QMVGridRow> before = body->ayGridData;
        // The widget is drawn at once, without the event loop, just between the model's new order
        // and the grid's taking of it.
        body->grab();
        std::vector<int> formatted(body->ayGridData.size(), 0);
        for (int i = 0; i < int(body->ayGridData.size()) && i < int(shown.size()); ++i)
        {
            // The row where the shown stock stands now, which need not be row i. With the order
            // reversed, grid row 0 still shows stock 19, whose figures are now in row 19 of the
            // model; reading row 0 would show another stock's prices.
            const int at = rowOf(eager.m_pData, shown[size_t(i)].m_ciStockCode);
            ASSERT_GE(at, 0) << i;
            for (int j = 0; j < int(body->ayGridData[size_t(i)].size()); ++j)
            {
                const QMVGridData& cell = body->ayGridData[size_t(i)][size_t(j)];
                // Cells formatted when the grid took the page keep those
                // figures; the others show the last push's figures of the
                // stock the row shows.
                if (!before[size_t(i)][size_t(j)].cPending)
                {
                    EXPECT_TRUE(qmv::hqin::SameCell(cell, before[size_t(i)][size_t(j)])) << i << "-" << j;
                    continue;
                }
                EXPECT_EQ(cell.cPending, 0) << i << "-" << j;
                EXPECT_EQ(cell.nsName, eager.Cell(at, j + 1)->nsName) << "row " << i << " col " << j;
                EXPECT_EQ(cell.ulColor, eager.Cell(at, j + 1)->ulColor) << i << "-" << j;
                ++formatted[size_t(i)];
            }
        }
        // Each row that changes stock must have had several cells formatted by this paint, or the
        // comparison above would not have tested the mix-up.
        for (const int i : c.rows)
            EXPECT_GT(formatted[size_t(i)], 3) << i;
        // Once the grid takes the page its rows follow the new order.
        screen->ReportView()->LoadData();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        body->grab();
        for (const int i : c.rows)
        {
            // From here on grid row i and model row i hold the same stock again, so the expected
            // cells are read from row i directly.
            ASSERT_EQ(rowOf(model->m_pData, shown[size_t(i)].m_ciStockCode), i) << i;
            for (int j = 0; j + 1 < last; ++j)
            {
                const QMVGridData& cell = body->ayGridData[size_t(i)][size_t(j)];
                EXPECT_EQ(cell.cPending, 0) << i << "-" << j;
                EXPECT_EQ(cell.nsName, eager.Cell(i, j + 1)->nsName) << i << "-" << j;
            }
        }
        screen->view()->hide();
    }
}

TEST_F(QMVUIReportScreen, APageBecomesRowsAndItsFirstRowTheStock)
{
    screen->m_bGotoFirstLine = true;
    QMVReportGridData data = Page(3, 3);
    // The page counts from 0 and the grid from 1: active page 1 becomes nCurPage 2, and first row
    // 20 becomes startpos 21. All 43 rows of the list are reported as the maximum, though the page
    // brings only three.
    data.nRowCount = 43;
    data.nPageCount = 3;
    data.nActivePage = 1;
    data.nFirstRow = 20;
    data.nCurRow = 20;
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), data);
    auto* grid = screen->m_pGridView();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->m_ayNameData.size(), 3u);
    EXPECT_EQ(grid->startpos, 21);
    EXPECT_EQ(grid->nCurPage, 2);
    EXPECT_EQ(grid->nPageCount, 3);
    EXPECT_EQ(grid->nMaxCount(), 43);
    EXPECT_EQ(screen->m_pStockList().size(), 3u);
    EXPECT_EQ(QByteArray(screen->GetStock()->m_ciStockCode.m_cCode, 6), QByteArray("600000"));
    EXPECT_TRUE(screen->m_bFirstShow);
    EXPECT_TRUE(screen->TimerPending(QMVUIReportViewController::PushTimer));

    // A push refills the rows and changes neither the stock nor the timers.
    screen->OpenAndCloseTimer(QMVUIReportViewController::PushTimer, false, false, 0);
    QMVReportGridData pushed = Page(3, 3);
    pushed.cSendAutoPush = 2;
    pushed.grid[QMVGridData::GetGridKey(1, 1)].nsName = QStringLiteral("9.99");
    // The first record is now 600002. If a push chose its first row as a complete page does, the
    // current stock would change from 600000, which the checks below rule out.
    std::swap(pushed.rows[0], pushed.rows[2]);
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), pushed);
    EXPECT_EQ(grid->m_ayGriddata[1][0].nsName, QStringLiteral("9.99"));
    EXPECT_EQ(QByteArray(screen->GetStock()->m_ciStockCode.m_cCode, 6), QByteArray("600000"));
    EXPECT_FALSE(screen->TimerPending(QMVUIReportViewController::PushTimer));

    // A tap shows a row's stock; a double tap opens it.
    grid->setSelectTableIndex(1);
    screen->OnSelectLine(grid, 1, 1);
    EXPECT_EQ(QByteArray(screen->GetStock()->m_ciStockCode.m_cCode, 6), QByteArray("600001"));
    EXPECT_TRUE(shell.commands.empty());
    grid->setSelectTableIndex(0);
    // The last argument tells the kind of choice: 1 for a tap, 2 for a double tap. Row 0 opens
    // 600002 and not 600000, because the push above swapped the records.
    screen->OnSelectLine(grid, 0, 2);
    ASSERT_EQ(shell.commands.size(), 1u);
    EXPECT_EQ(shell.commands[0].nMsg, QMVFunc::Trend);
    EXPECT_EQ(QByteArray(shell.commands[0].stock.m_ciStockCode.m_cCode, 6), QByteArray("600002"));

    // No page to show: no stocks and an empty grid.
    screen->QMVUIBaseHQViewSetData(nullptr, data);
    EXPECT_TRUE(screen->m_pStockList().empty());
    EXPECT_TRUE(grid->m_ayNameData.empty());
}

// The watch list chosen on another tab: a tap shows the tapped stock on the
// watch-list tab, found there by its code, and only a tap makes it recently
// viewed.
TEST_F(QMVUIReportScreen, ATapOnTheWatchListOfAnotherTabShowsAndNotesThatStockThere)
{
    const auto code = [](const StockUserInfo* stock)
    { return stock ? QByteArray(stock->m_ciStockCode.m_cCode, 6) : QByteArray(); };
    QMVCMsgWnd::ClearRecentList();
    screen->m_nZixuanID = QMVFunc::UserStock;
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), Page(3, 3));
    auto* grid = screen->m_pGridView();
    ASSERT_TRUE(grid);
    ASSERT_EQ(screen->m_pStockList().size(), 3u);

    // The watch-list tab's own list, in its own order: 600002 is its first row.
    std::unique_ptr<MarketScreen> watch(qmv::make<MarketScreen>());
    watch->SetMainReport(false, QMVUIReportViewController::PageUserStock);
    watch->view();
    QMVReportGridData own = Page(3, 3);
    std::swap(own.rows[0], own.rows[2]);
    watch->QMVUIBaseHQViewSetData(watch->ReportView(), own);
    ASSERT_EQ(code(&watch->m_pStockList()[0]), QByteArray("600002"));
    // The screen on show is where a tapped stock is sent, so this global decides which tab
    // receives the taps below.
    g_pCurrentShowVC = watch.get();

    // A row merely chosen (a hot key, another ranking) is not viewed.
    grid->setSelectTableIndex(0);
    screen->OnSelectLine(grid, 0, 0);
    QMVCMsgWnd::GetRecentBrowseCount(false);
    EXPECT_TRUE(g_ayRecentBrowse.empty());

    // 600002 is row 2 here but row 0 on the watch-list tab. A row number carried over would mark
    // the wrong line there, so the stock has to be looked up by its code.
    grid->setSelectTableIndex(2);
    screen->OnSelectLine(grid, 2, 1);
    EXPECT_EQ(code(watch->GetStock()), QByteArray("600002"));
    EXPECT_EQ(watch->m_pGridView()->selectTableIndex, 0);
    ASSERT_FALSE(g_ayRecentBrowse.empty());
    EXPECT_EQ(code(&g_ayRecentBrowse.front()), QByteArray("600002"));

    // A watch-list tab not loaded yet shows the stock tapped all the same.
    std::unique_ptr<MarketScreen> unloaded(qmv::make<MarketScreen>());
    unloaded->SetMainReport(false, QMVUIReportViewController::PageUserStock);
    unloaded->view();
    g_pCurrentShowVC = unloaded.get();
    grid->setSelectTableIndex(1);
    screen->OnSelectLine(grid, 1, 2);
    EXPECT_EQ(code(unloaded->GetStock()), QByteArray("600001"));
    // The newest stock stands first, and the earlier one is kept behind it, which makes two
    // entries.
    EXPECT_EQ(code(&g_ayRecentBrowse.front()), QByteArray("600001"));
    EXPECT_EQ(g_ayRecentBrowse.size(), 2u);
    // Its list, when it comes, marks that stock's row and uses it up.
    unloaded->QMVUIBaseHQViewSetData(unloaded->ReportView(), Page(3, 3));
    // The tab had only remembered the stock until now. Its first page holds 600001 in row 1, so
    // that row is marked, and the remembered stock is cleared so that it does not act on a later
    // page.
    EXPECT_EQ(unloaded->m_pGridView()->selectTableIndex, 1);
    EXPECT_EQ(code(unloaded->GetStock()), QByteArray("600001"));
    EXPECT_FALSE(unloaded->m_sViewChangeStock.has_value());
    // Both tabs are local to this test, so the global pointer is cleared before they are
    // destroyed.
    g_pCurrentShowVC = nullptr;
    QMVCMsgWnd::ClearRecentList();
}

TEST_F(QMVUIReportScreen, TheCurrentStockIsNewOnlyAfterAMemoryWarning)
{
    const StockUserInfo stock = Stock(0x1101, "600036");
    EXPECT_TRUE(screen->SetStock(&stock));
    EXPECT_FALSE(screen->SetStock(&stock));
    // A zeroed stock and a null pointer are both refused. Neither replaces the current stock; what
    // makes the same stock count as new again at the end is the memory warning.
    const StockUserInfo none{};
    EXPECT_FALSE(screen->SetStock(&none));
    EXPECT_FALSE(screen->SetStock(nullptr));
    screen->didReceiveMemoryWarning();
    EXPECT_TRUE(screen->SetStock(&stock));
}

TEST_F(QMVUIReportScreen, AViewChangeStockTakesThePlaceOfTheFirstRowOnce)
{
    // The stock is not on the page that follows, so it can only have come from SetViewChangeStock.
    StockUserInfo wanted = Stock(0x1201, "000001");
    wanted.m_lPrevClose = 4380;
    screen->SetViewChangeStock(&wanted);
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), Page(3, 3));
    EXPECT_EQ(QByteArray(screen->GetStock()->m_ciStockCode.m_cCode, 6), QByteArray("000001"));
    // With its previous close, which its figures reckon against.
    const int32_t prevClose = screen->GetStock()->m_lPrevClose; // a copy: the record is packed
    EXPECT_EQ(prevClose, 4380);
    EXPECT_FALSE(screen->m_sViewChangeStock.has_value());
    // An ordinary first page leaves this flag set, as the test of the first row shows; a stock
    // taken from another view leaves it clear.
    EXPECT_FALSE(screen->m_bFirstShow);
}

TEST_F(QMVUIReportScreen, ALongPressOnARankingOffersItsRankings)
{
    screen->refreshViewWithMarketType(0x1101, 2207, QStringLiteral("上证A股"));
    ASSERT_TRUE(screen->DealLongPress(QPoint(40, 40)));
    auto* sheet = screen->view()->findChild<QMVMyMenuActionSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(screen->m_cOpenOptional, 1);
    QCoreApplication::processEvents(); // the sheet is made on the next turn of the loop
    ASSERT_TRUE(sheet->m_baseSheet());
    EXPECT_EQ(sheet->m_baseSheet()->title(), QStringLiteral("排名选项"));
    const QStringList names = sheet->m_baseSheet()->buttons();
    for (const char* name : {"逆序", "涨幅", "委比", "换手率"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;

    // "换手率" sorts by turnover, "逆序" reverses.
    screen->OnMenu(0xFFFFFFFF, std::make_unique<QMVTMenuViewData>(0u, 2214u, QStringLiteral("换手率")).get());
    QMVCReportBase* report = screen->ReportView()->ReportPage();
    ASSERT_TRUE(report);
    // Here the model holds the column code 10122 itself. The same command 2214 given through
    // refreshViewWithMarketType would leave the ranking's number, 6, in this field.
    EXPECT_EQ(report->m_nSortColumn, 10122);
    // Read before the reversal as a plain value, so that the check needs only a change and does
    // not depend on the direction the ranking began with.
    const int8_t ascending = report->GetAscending();
    screen->OnMenu(0xFFFFFFFF, std::make_unique<QMVTMenuViewData>(0u, 3416u, QStringLiteral("逆序")).get());
    EXPECT_NE(report->GetAscending(), ascending);
    EXPECT_EQ(screen->m_cOpenOptional, 0);

    // The watch list and the recently viewed list have no rankings to offer.
    for (const uint32_t page : {QMVUIReportViewController::PageUserStock, QMVUIReportViewController::PageRecent})
    {
        MarketScreen other;
        other.SetMainReport(false, page);
        other.view();
        EXPECT_FALSE(other.DealLongPress(QPoint(40, 40)));
        EXPECT_FALSE(other.view()->findChild<QMVMyMenuActionSheet*>());
    }
    // Nor does a block.
    screen->RequestDataWithHotKey(0x400, 0, QStringLiteral("银行"), QMVReportKind::SysBlock, 0);
    // The first sheet is deleted so that findChild can only meet one made by the next call.
    delete sheet;
    screen->OpenReportItemMenu();
    EXPECT_FALSE(screen->view()->findChild<QMVMyMenuActionSheet*>());
}

TEST_F(QMVUIReportScreen, APaneTakenOutOpensItsStockOnTheScreenItNames)
{
    // The program's configuration is set aside and moved back at the end, so that the values tried
    // here do not reach other tests.
    auto saved = std::move(g_pSystermConfig);
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    const StockUserInfo stock = Stock(0x1101, "600036");
    screen->SetStock(&stock);
    struct Case
    {
        int pageType;
        int returnTo; // m_bReturnQueryStock
        int nMsg;     // 0: nothing is opened
        uint32_t lParam;
        const char* code;
    };
    // With m_bReturnQueryStock at 0 the pane type picks the command and lParam is 1; with 2 the
    // command is StockDisplay and lParam carries the pane type. Types 8 and 9 open an index in
    // place of the current stock, and type 4 opens nothing.
    const Case cases[] = {
        {1, 0, QMVFunc::Tech, 1, "600036"},
        {2, 0, QMVFunc::Trend, 1, "600036"},
        {3, 0, QMVFunc::StockScreen, 1, "600036"},
        {8, 0, QMVFunc::Trend, 1, "1A0001"},
        {9, 2, QMVFunc::StockDisplay, 9, "2A01"},
        {3, 2, QMVFunc::StockDisplay, 3, "600036"},
        {4, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pageType);
        shell.commands.clear();
        g_pSystermConfig->m_bReturnQueryStock = c.returnTo;
        screen->OpenViewController(c.pageType);
        if (c.nMsg == 0)
        {
            EXPECT_TRUE(shell.commands.empty());
            continue;
        }
        ASSERT_EQ(shell.commands.size(), 1u);
        EXPECT_EQ(shell.commands[0].nMsg, c.nMsg);
        EXPECT_EQ(shell.commands[0].lParam, c.lParam);
        const CodeInfo& code = shell.commands[0].stock.m_ciStockCode;
        // A code may be shorter than six characters, as 2A01 is, so its length is measured, but
        // never beyond the six bytes looked at.
        EXPECT_EQ(QByteArray(code.m_cCode, int(::strnlen(code.m_cCode, 6))), QByteArray(c.code));
    }
    g_pSystermConfig = std::move(saved);
}

namespace
{

// A screen's owner that asks to hear of pane taps.
class PaneListener : public QObject, public QMVUIBaseHQViewControllerDelegate, public QMVUIReportViewControllerDelegate
{
public:
    void QMVUIReportViewControllerClickedViewPageType(QMVUIReportViewController* from, int pageType,
                                                      const StockUserInfo* stock, bool doubleClicked) override
    {
        // The code is copied out of the record, so the list of taps holds no pointer to the
        // caller's stock. A tap without a stock is kept with an empty code.
        taps.push_back(
            {from, pageType, stock ? QByteArray(stock->m_ciStockCode.m_cCode, 6) : QByteArray(), doubleClicked});
    }
    struct Tap
    {
        QMVUIReportViewController* screen;
        int pageType;
        QByteArray code;
        bool doubleClicked;
    };
    std::vector<Tap> taps;
};

} // namespace

TEST_F(QMVUIReportScreen, APaneTapReachesAnOwnerThatAsksForIt)
{
    QObject container;
    const StockUserInfo stock = Stock(0x1201, "000001");
    // No owner, or no container: nothing to tell, and still taken.
    EXPECT_TRUE(screen->QMVUIMutilHQViewsClick(&container, 2, &stock, false));
    PaneListener owner;
    screen->setDelegate(&owner);
    // An owner alone is not enough: without the container the tap is still answered with true, but
    // nothing is passed on.
    EXPECT_TRUE(screen->QMVUIMutilHQViewsClick(nullptr, 2, &stock, false));
    EXPECT_TRUE(owner.taps.empty());
    EXPECT_TRUE(screen->QMVUIMutilHQViewsClick(&container, 3, &stock, true));
    ASSERT_EQ(owner.taps.size(), 1u);
    EXPECT_EQ(owner.taps[0].screen, screen.get());
    EXPECT_EQ(owner.taps[0].pageType, 3);
    EXPECT_EQ(owner.taps[0].code, QByteArray("000001"));
    EXPECT_TRUE(owner.taps[0].doubleClicked);
}

TEST_F(QMVUIReportScreen, WithTheQuoteContainerTheGridKeepsTheWholeCentreWidthInEveryStyle)
{
    // The style is a global that the screens read while they are built, so each screen in this
    // test is made only after m_nShowStyle has its value.
    auto saved = std::move(g_pDefStyle);
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    for (const int style : {0, 1})
    {
        SCOPED_TRACE(style);
        g_pDefStyle->m_nShowStyle = style;
        MarketScreen list;
        list.SetMainReport(false, QMVUIReportViewController::PageStockMarket);
        list.view();
        ASSERT_TRUE(list.m_pGridView() && list.m_pHQView);
        // The grid above, the container of 305 points under it, both as wide as the centre.
        const QRect centre = list.m_pCenterView->frame();
        const int h = QMVUIReportViewController::kHQViewHeight;
        EXPECT_EQ(list.m_pGridView()->frame(), QRect(centre.x(), centre.y(), centre.width(), centre.height() - h));
        // QRect::bottom() is the last row inside the rectangle, so 1 is added before the height is
        // taken off. For a centre of height 655 at y 0 that gives 654 + 1 - 305 = 350, just below
        // the grid.
        EXPECT_EQ(list.m_pHQView->frame(), QRect(centre.x(), centre.bottom() + 1 - h, centre.width(), h));
    }
    // Without it, a non-zero style makes the narrow list along the left.
    MarketScreen narrow;
    // The style is still 1 from the last turn of the loop. No SetMainReport call is made here, so
    // this screen has no quote container.
    narrow.view();
    ASSERT_TRUE(narrow.m_pGridView());
    EXPECT_EQ(narrow.m_pGridView()->frame().width(), QMVUIReportViewController::kNarrowWidth);
    EXPECT_EQ(narrow.m_pGridView()->frame().height(), narrow.m_pCenterView->frame().height());
    g_pDefStyle = std::move(saved);
}

TEST_F(QMVUIReportScreen, MenuChoicesBecomeListsOrCommands)
{
    const auto choose = [this](uint32_t menuType, int32_t id, const char* name)
    {
        const QMVTMenuViewData item(0u, uint32_t(id), QString::fromUtf8(name));
        screen->OnMenu(menuType, &item);
    };
    struct Case
    {
        bool leftMenu; // else menu type 0
        int32_t id;
        const char* name;
        uint16_t market;
        int kind;
    };
    const Case lists[] = {
        {false, -0x300005, "银行", 0x400, QMVReportKind::SysBlock},
        {true, 0x1201, "深证A股", 0x1201, QMVReportKind::Paiming},
    };
    for (const auto& c : lists)
    {
        SCOPED_TRACE(c.name);
        // The timer is closed before each choice, so finding it pending afterwards shows that this
        // very choice asked for the list.
        screen->OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, false, false, 0);
        choose(c.leftMenu ? screen->LeftMenuType() : 0, c.id, c.name);
        EXPECT_EQ(screen->m_ReportInfo().m_strPageName, QString::fromUtf8(c.name));
        EXPECT_EQ(screen->m_ReportInfo().m_nReportType, c.market);
        EXPECT_EQ(screen->m_ReportInfo().m_nCurReportType, c.kind);
        EXPECT_EQ(screen->m_ReportInfo().m_nSortColumn, 0);
        EXPECT_TRUE(screen->TimerPending(QMVUIReportViewController::RequestTimer));
    }
    // The last choice from the left menu is remembered by its id; the block before it came through
    // menu type 0.
    EXPECT_EQ(screen->m_nZixuanID, 0x1201);

    // The standard lists of the left menu go to the dispatcher; -1 is no choice.
    shell.commands.clear();
    choose(screen->LeftMenuType(), QMVFunc::RecentList, "最近浏览");
    choose(screen->LeftMenuType(), -1, "");
    ASSERT_EQ(shell.commands.size(), 1u);
    EXPECT_EQ(shell.commands[0].nMsg, QMVFunc::RecentList);
    EXPECT_EQ(screen->m_nZixuanID, QMVFunc::RecentList);
    // The shell here only records the command and opens no list, so the screen keeps the
    // definition of the last choice it handled itself.
    EXPECT_EQ(screen->m_ReportInfo().m_nReportType, 0x1201);
}

TEST_F(QMVUIReportScreen, ADoubleTapOpensTheScreenTheConfigurationNames)
{
    auto saved = std::move(g_pSystermConfig);
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    screen->QMVUIBaseHQViewSetData(screen->ReportView(), Page(3, 3));
    // With 0 a double tap opens the trend with lParam 1, with 2 the stock display with lParam 2.
    // The stock is the same in both cases, since row 2 of the page is 600002.
    for (const auto& [returnTo, nMsg, lParam] : {std::tuple{0, QMVFunc::Trend, 1u}, {2, QMVFunc::StockDisplay, 2u}})
    {
        SCOPED_TRACE(returnTo);
        shell.commands.clear();
        g_pSystermConfig->m_bReturnQueryStock = returnTo;
        screen->ShowListInfoView(2, true);
        ASSERT_EQ(shell.commands.size(), 1u);
        EXPECT_EQ(shell.commands[0].nMsg, nMsg);
        EXPECT_EQ(shell.commands[0].lParam, lParam);
        EXPECT_EQ(QByteArray(shell.commands[0].stock.m_ciStockCode.m_cCode, 6), QByteArray("600002"));
    }
    // A row outside the page opens nothing.
    shell.commands.clear();
    // Three rows have the indexes 0 to 2, so 3 is the first one outside the page.
    screen->ShowListInfoView(3, true);
    EXPECT_TRUE(shell.commands.empty());
    g_pSystermConfig = std::move(saved);
}

namespace
{

// Makes viewDidAppear callable from the test, which has to decide itself when the screen appears
// and what was in front of it.
class ShownScreen : public MarketScreen
{
public:
    using QMVUIReportViewController::viewDidAppear;
};

} // namespace

TEST_F(QMVUIReportScreen, TheWatchListTabAsksAgainOnAppearingUnlessAPopUpWasInFront)
{
    ShownScreen watch;
    watch.SetMainReport(false, QMVUIReportViewController::PageUserStock);
    watch.view();
    // Puts another list on the tab, so that a return to the watch list can be seen in the page
    // name. The request this causes is closed on the next line, or it would be mistaken for one
    // made on appearing.
    watch.refreshViewWithMarketType(0x1101, 2207, QStringLiteral("上证A股"));
    watch.OpenAndCloseTimer(QMVUIReportViewController::RequestTimer, false, false, 0);

    // Back from a pop-up screen the list stays as it was.
    QMVUIBasePopEmpytViewController popUp;
    // The screen that was in front is known from this global, so it has to be set before
    // viewDidAppear, which then puts the tab itself there.
    g_pCurrentShowVC = &popUp;
    g_bIsUserStockChanged = true;
    watch.viewDidAppear(false);
    EXPECT_EQ(g_pCurrentShowVC, &watch);
    EXPECT_EQ(watch.m_ReportInfo().m_strPageName, QStringLiteral("上证A股"));
    EXPECT_FALSE(watch.TimerPending(QMVUIReportViewController::RequestTimer));
    // The change has not been dealt with yet, so the flag must stay set for the next time the tab
    // appears.
    EXPECT_TRUE(g_bIsUserStockChanged);

    // From anywhere else the watch list comes back, read again when it changed.
    g_pCurrentShowVC = nullptr;
    watch.viewDidAppear(false);
    EXPECT_EQ(watch.m_ReportInfo().m_strPageName, QStringLiteral("我的自选"));
    EXPECT_EQ(watch.m_nZixuanID, QMVFunc::UserStock);
    EXPECT_TRUE(watch.TimerPending(QMVUIReportViewController::RequestTimer));
    // The flag is used up together with the new request, so a later appearance does not take the
    // same change for a new one.
    EXPECT_FALSE(g_bIsUserStockChanged);
    // The global still points at the local screen, which is destroyed when the test returns.
    g_pCurrentShowVC = nullptr;
}
