/*
 * Checks the home screen and its panes by building the real views, calling their handlers directly
 * and comparing frames, texts, lists and the tabs they ask for. The fixture points the data folder
 * at a temporary directory, stores two stocks before a test body runs and empties the global watch
 * list afterwards. Panes that open other tabs reach them through a globally registered shell, so
 * those tests first install a recording one, then read back which tab was requested and what its
 * list screen received. Delayed paging runs on a manual clock instead of real waiting.
 */
#include "foundation/QMVCMacFilePath.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportPage.h"
#include "screens/home/QMVUIHomePageInfoView.h"
#include "screens/home/QMVUIHomePageLeftView.h"
#include "screens/home/QMVUIHomePageReportGridView.h"
#include "screens/home/QMVUIHomePageSZIndexView.h"
#include "screens/home/QMVUINewHomePageViewController.h"
#include "screens/report/QMVUIEditStockTableCell.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{

StockUserInfo Stock(uint16_t market, const char* code)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = market;
    SetCodeText(stock.m_ciStockCode, code);
    return stock;
}

// Puts market and code into one string, because the same digits can occur in two markets. The
// market is printed in decimal: 0x1101 with 600000 gives "4353:600000".
std::string Code(const CodeInfo& code)
{
    return std::to_string(code.m_cCodeType) + ":" + std::string(CodeText(code));
}

// A page of rows x cols cells, one record per row.
QMVReportGridData Page(int rows, int cols)
{
    QMVReportGridData data;
    data.nPageRows = rows;
    data.nColCount = cols;
    for (int r = 0; r < rows; ++r)
    {
        QMVUserNewReportData row;
        // Codes count up from 600000, so a row can be recognised by its stock: row 2 carries
        // 600002, which the double-tap check relies on. The temporary byte array lives until the
        // statement ends, long enough for Stock to read the pointer.
        row.Stock = Stock(0x1101, QByteArray::number(600000 + r).constData());
        data.rows.push_back(row);
        for (int c = 0; c < cols; ++c)
            data.grid.insert(QMVGridData::GetGridKey(r, c),
                             QMVGridData(QStringLiteral("%1-%2").arg(r).arg(c), 0xFF0000));
    }
    for (int c = 0; c < cols; ++c)
        data.head.push_back(
            QMVColumnConfig{.m_nColCode = int16_t(10000 + c), .m_nsName = QStringLiteral("T%1").arg(c)});
    return data;
}

// Tabs by title, each a stack whose root is a list screen; records the tabs
// brought forward.
class TabShell : public QMVUIShell
{
public:
    // The shell is reached through a global, so constructing one registers it and destroying it
    // unregisters it. Tests declare it before the panes, which are therefore destroyed while the
    // shell is still registered.
    TabShell() { QMVSetUIShell(this); }
    ~TabShell() override { QMVSetUIShell(nullptr); }

    void OnMsg(int, const QMVMsgParam&, const QMVMsgParam&) override {}
    void ShowRootTab(const QString& title) override { shown.push_back(title); }
    qmv::Screen* RootTab(const QString& title) override
    {
        auto found = tabs.find(title);
        return found == tabs.end() ? nullptr : found->second.get();
    }
    QMVUIReportViewController* AddListTab(const QString& title)
    {
        // The navigation stack owns the new screen; the returned pointer stays valid until the
        // entry in tabs is replaced or cleared.
        auto* list = qmv::make<QMVUIReportViewController>();
        tabs[title] = std::make_unique<qmv::NavigationController>(std::unique_ptr<qmv::Screen>(list));
        return list;
    }

    std::map<QString, std::unique_ptr<qmv::NavigationController>> tabs;
    std::vector<QString> shown;
};

class HomePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QMVCMacFilePath::SetDataFolder(m_dir.path());
        QMVCReportPage::Install();
        ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, {Stock(0x1101, "600000"), Stock(0x1201, "000001")}), 0);
        QMVCMsgWnd::GetUserStock(0, true);
    }
    // g_ayUserStock is global and would carry this test's stocks into the next one.
    void TearDown() override { g_ayUserStock.clear(); }

    QTemporaryDir m_dir;
};

// Logs the order of the appearance's steps.
class LoggingHome : public QMVUINewHomePageViewController
{
public:
    void LoadPageData() override
    {
        log += "load ";
        QMVUINewHomePageViewController::LoadPageData();
    }
    void SendAutoPush() override
    {
        log += "push ";
        QMVUINewHomePageViewController::SendAutoPush();
    }
    std::string log;
};

} // namespace

TEST_F(HomePage, PanesSitInTheirColumnsAndAreMadeOnce)
{
    std::unique_ptr<QMVUINewHomePageViewController> home(qmv::make<QMVUINewHomePageViewController>());
    home->view()->setFrame(QRect(0, 0, 1024, 719));
    ASSERT_TRUE(home->m_pUserStock() && home->m_pSZIndex() && home->m_pScrollView() && home->m_pNewInfoView() &&
                home->m_pNewLeftView());
    const auto check = [&]
    {
        // For a 1024 wide view the columns follow from left to right: 10 + 188 ends at 198 and the
        // next starts at 209; 209 + 265 = 474 and 479 + 265 = 744 both leave a gap of 5; the pager
        // ends at 749 + 265 = 1014. The news pane starts at 312, two below the pager's end at 310.
        EXPECT_EQ(home->m_pNewLeftView()->frame(), QRect(10, 5, 188, 662));
        EXPECT_EQ(home->m_pUserStock()->frame(), QRect(209, 5, 265, 295));
        EXPECT_EQ(home->m_pSZIndex()->frame(), QRect(479, 5, 265, 295));
        EXPECT_EQ(home->m_pScrollView()->frame(), QRect(749, 5, 265, 305));
        EXPECT_EQ(home->m_pNewInfoView()->frame(), QRect(209, 312, 810, 351));
    };
    check();
    // The pager holds the two lists, in order.
    ASSERT_EQ(home->m_pScrollView()->pageViews().size(), 2u);
    EXPECT_EQ(home->m_pScrollView()->pageViews()[0].data(), home->m_pGuoJiIndex());
    EXPECT_EQ(home->m_pScrollView()->pageViews()[1].data(), home->m_pHuShenAStock());
    EXPECT_EQ(home->m_pGuoJiIndex()->m_lbTitle()->text(), QStringLiteral("国际指数"));
    EXPECT_EQ(home->m_pHuShenAStock()->m_lbTitle()->text(), QStringLiteral("沪深A股"));
    EXPECT_EQ(home->m_pUserStock()->m_lbTitle()->text(), QStringLiteral("我的自选"));
    // Every pane's title is drawn at the index pane's 20 pixels (the label's
    // sheet states the size it is drawn at).
    for (QLabel* title : {home->m_pUserStock()->m_lbTitle(), home->m_pGuoJiIndex()->m_lbTitle(),
                          home->m_pHuShenAStock()->m_lbTitle(), home->m_pSZIndex()->m_lbTitle()})
    {
        // Qt applies a style sheet's font when the widget is polished; without this call a label
        // not yet shown could still report its earlier font.
        title->ensurePolished();
        EXPECT_EQ(title->font().pixelSize(), 20) << title->text().toStdString();
    }
    EXPECT_FALSE(home->m_pGuoJiIndex()->m_btEditStock() || home->m_pGuoJiIndex()->m_pEditStock());
    EXPECT_FALSE(home->m_pUserStock()->m_btEditStock()->isHidden());

    // Counted before the repeated layouts; a layout that built new panes instead of placing the
    // existing ones would raise these numbers.
    const auto panes = home->view()->findChildren<QMVUIHomePageReportGridView*>().size();
    const auto grids = home->view()->findChildren<QMVUIReportGridView*>().size();
    home->LoadLayoutMutilViews(0, 0);
    home->LoadLayoutMutilViews(14, uint32_t(-1));
    check();
    EXPECT_EQ(home->view()->findChildren<QMVUIHomePageReportGridView*>().size(), panes);
    EXPECT_EQ(home->view()->findChildren<QMVUIReportGridView*>().size(), grids);
    EXPECT_EQ(home->view()->findChildren<QMVUIImageView*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(HomePage, EveryAppearanceReloadsThenSubscribesAgain)
{
    std::unique_ptr<LoggingHome> home(qmv::make<LoggingHome>());
    home->view()->setFrame(QRect(0, 0, 1024, 719));
    // Building and sizing the view has already subscribed once, without loading page data; the log
    // is therefore cleared before the visits.
    EXPECT_EQ(home->log, "push ");
    for (int visit = 0; visit < 2; ++visit)
    {
        home->log.clear();
        home->sendAppear(false);
        EXPECT_EQ(home->log, "load push ");
        EXPECT_EQ(g_pCurrentShowVC.data(), home.get());
        home->sendDisappear(false);
    }
    g_pCurrentShowVC = nullptr;
}

TEST_F(HomePage, SubscriptionCarriesTheWatchListThenTheFourInstruments)
{
    std::unique_ptr<QMVUINewHomePageViewController> home(qmv::make<QMVUINewHomePageViewController>());
    home->view()->setFrame(QRect(0, 0, 1024, 719));
    std::vector<std::string> codes;
    for (const CodeInfo& code : home->PushCodes())
        codes.push_back(Code(code));
    ASSERT_GE(codes.size(), 6u);
    const std::vector<std::string> head(codes.begin(), codes.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{
                        Code(Stock(0x1101, "600000").m_ciStockCode), Code(Stock(0x1201, "000001").m_ciStockCode),
                        Code(Stock(0x1100, "1A0001").m_ciStockCode), Code(Stock(0x1200, "2A01").m_ciStockCode),
                        Code(Stock(0x5900, "60881").m_ciStockCode), Code(Stock(0x5400, "633").m_ciStockCode)}));
}

TEST(HomeIndexPanel, ShowsTheChosenInstrumentInBothCharts)
{
    std::unique_ptr<QMVUIHomePageSZIndexView> panel(QMVMakeView<QMVUIHomePageSZIndexView>(QRect(0, 0, 265, 295)));
    ASSERT_TRUE(panel->m_bHQSZIndexFenShi() && panel->m_bHQSZIndexTech());
    EXPECT_EQ(panel->m_lbTitle()->text(), QStringLiteral("上证指数"));
    EXPECT_TRUE(panel->m_bIsFenShiView());
    // The button offers the other kind from the first layout on.
    EXPECT_EQ(panel->m_btChangView()->text(), QStringLiteral("K线"));
    EXPECT_FALSE(panel->m_bHQSZIndexFenShi()->isHidden());
    EXPECT_TRUE(panel->m_bHQSZIndexTech()->isHidden());
    EXPECT_EQ(panel->m_bHQSZIndexFenShi()->frame(), QRect(2, 100, 255, 193));
    // The hidden chart must carry the instrument too, otherwise a switch of kind would bring up a
    // different one.
    for (QMVUIBaseHQView* chart : {panel->m_bHQSZIndexFenShi(), panel->m_bHQSZIndexTech()})
        EXPECT_EQ(Code(chart->GetStock()->m_ciStockCode), Code(Stock(0x1100, "1A0001").m_ciStockCode));

    // The handler is called by hand with the segment control as sender. Index 2 is the third
    // instrument, the same place it has among the four in the subscription.
    panel->m_segStockView()->setSelectedIndex(2);
    panel->OnChangeStock(panel->m_segStockView());
    EXPECT_EQ(panel->m_lbTitle()->text(), QStringLiteral("伦敦金"));
    for (QMVUIBaseHQView* chart : {panel->m_bHQSZIndexFenShi(), panel->m_bHQSZIndexTech()})
        EXPECT_EQ(Code(chart->GetStock()->m_ciStockCode), Code(Stock(0x5900, "60881").m_ciStockCode));
    // Another sender changes nothing.
    panel->m_segStockView()->setSelectedIndex(3);
    // The segment now stands at 3, but the sender is the panel itself, so the title has to stay
    // with the instrument of index 2.
    panel->OnChangeStock(panel.get());
    EXPECT_EQ(panel->m_lbTitle()->text(), QStringLiteral("伦敦金"));

    panel->ChangeViewState();
    EXPECT_TRUE(panel->m_bHQSZIndexFenShi()->isHidden());
    EXPECT_FALSE(panel->m_bHQSZIndexTech()->isHidden());
    EXPECT_EQ(panel->m_btChangView()->text(), QStringLiteral("分时"));
    panel->ChangeViewState();
    EXPECT_FALSE(panel->m_bHQSZIndexFenShi()->isHidden());
    EXPECT_EQ(panel->m_btChangView()->text(), QStringLiteral("K线"));
    // A later layout keeps the button on show and the chart kind.
    panel->setFrame(QRect(0, 0, 265, 295));
    EXPECT_FALSE(panel->m_btChangView()->isHidden());
    EXPECT_EQ(panel->m_btChangView()->text(), QStringLiteral("K线"));
}

TEST_F(HomePage, ListPaneTakesThePageAndOpensTheOtherTabs)
{
    TabShell shell;
    QMVUIReportViewController* market = shell.AddListTab(QStringLiteral("股票市场"));
    QMVUIReportViewController* watch = shell.AddListTab(QStringLiteral("我的自选"));
    std::unique_ptr<QMVUIHomePageReportGridView> pane(QMVMakeView<QMVUIHomePageReportGridView>(QRect(0, 0, 265, 295)));
    pane->setM_npagetype(QMVUIHomePageReportGridView::PageHuShenAStock);
    pane->ViewDidLoad();
    ASSERT_TRUE(pane->m_pReportGrid());
    // 265 less 2 on both sides gives 261; 295 less the 40 above and 2 below gives 253.
    EXPECT_EQ(pane->m_pReportGrid()->frame(), QRect(2, 40, 261, 253));

    QMVReportGridData data = Page(20, 6);
    // This is the third page of 20: index 2 starts at row 2 times 20 = 40, and 93 rows need five
    // pages, the last with 13.
    data.nFirstRow = 40;
    data.nActivePage = 2;
    data.nPageCount = 5;
    data.nCurRow = 41;
    data.nRowCount = 93;
    pane->DealRecivedData(data);
    QMVUIReportGridView* grid = pane->m_pReportGrid();
    ASSERT_EQ(grid->m_ayGriddata.size(), 20u);
    // Incoming positions count from 0, the grid's from 1: first row 40 becomes 41 and current row
    // 41 becomes 42. The total of 93 is taken over as it is.
    EXPECT_EQ(grid->startpos, 41);
    EXPECT_EQ(grid->curpos, 42);
    EXPECT_EQ(grid->nMaxCount(), 93);
    ASSERT_EQ(pane->m_pStockList().size(), 20u);
    // Too few cells for the rows leave the page as it was.
    QMVReportGridData broken = Page(2, 6);
    // Two rows of six columns call for 12 cells and none is left, while the two records remain.
    // Had the page been taken over, the stock list would have shrunk from 20 to 2.
    broken.grid.clear();
    pane->DealRecivedData(broken);
    EXPECT_EQ(pane->m_pStockList().size(), 20u);

    // A single tap opens nothing; a double tap the row's stock in the watch-list tab.
    grid->setSelectTableIndex(2);
    pane->OnSelectLine(grid, 2, 1);
    EXPECT_TRUE(shell.shown.empty());
    pane->OnSelectLine(grid, 2, 2);
    ASSERT_EQ(shell.shown, std::vector<QString>{QStringLiteral("我的自选")});
    ASSERT_TRUE(watch->m_sViewChangeStock.has_value());
    EXPECT_EQ(std::string(CodeText(watch->m_sViewChangeStock->m_ciStockCode)), "600002");

    // The full-screen buttons open the market tab at their lists.
    const std::pair<int32_t, uint32_t> entries[] = {{0, 3404}, {1, 3425}, {2, 0x1301}};
    // The kind changes on one and the same pane, so the entry has to follow the kind at the time
    // of the call.
    for (const auto& [type, entry] : entries)
    {
        SCOPED_TRACE(type);
        shell.shown.clear();
        pane->setM_npagetype(type);
        pane->ChangeFullScreenView();
        EXPECT_EQ(market->m_nViewChangeLeftMenuID, entry);
        EXPECT_EQ(shell.shown, std::vector<QString>{QStringLiteral("股票市场")});
    }
    // Without the tab nothing happens.
    shell.tabs.clear();
    // Clearing the map destroyed both stacks, so market and watch point at deleted screens from
    // here on and must not be used below.
    shell.shown.clear();
    pane->ChangeFullScreenView();
    pane->OnSelectLine(grid, 2, 2);
    EXPECT_TRUE(shell.shown.empty());
}

TEST_F(HomePage, WatchListPaneEditsInPlaceAndStoresNothingOnLeaving)
{
    std::unique_ptr<QMVUIHomePageReportGridView> pane(QMVMakeView<QMVUIHomePageReportGridView>(QRect(0, 0, 265, 295)));
    pane->ViewDidLoad();
    ASSERT_TRUE(pane->m_pEditStock() && pane->m_btEditStock());
    EXPECT_EQ(pane->m_btEditStock()->text(), QStringLiteral("编辑"));
    // The call is a toggle: this one opens the editor in place of the list and the one further
    // down closes it, with button text and visibility changing along.
    pane->ShowEditStockView();
    EXPECT_TRUE(pane->m_bIsEdit());
    EXPECT_FALSE(pane->m_pEditStock()->isHidden());
    EXPECT_TRUE(pane->m_pReportGrid()->isHidden());
    EXPECT_EQ(pane->m_btEditStock()->text(), QStringLiteral("完成"));
    // A stock added meanwhile elsewhere survives the editor's close.
    ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, {Stock(0x1101, "600000"), Stock(0x1201, "000001"), Stock(0x1101, "600519")}),
              0);
    pane->ShowEditStockView();
    EXPECT_FALSE(pane->m_bIsEdit());
    EXPECT_FALSE(pane->m_pReportGrid()->isHidden());
    std::vector<StockUserInfo> stored;
    // The editor was opened on two stocks; writing its own copy back on closing would bring the
    // count down to 2 and lose 600519.
    QMVCMsgWnd::GetUserStock(0, &stored);
    EXPECT_EQ(stored.size(), 3u);
    // Every layout reloads the editor from the stored list.
    pane->ViewDidLoad();
    EXPECT_EQ(pane->m_pEditStock()->ayStockList().size(), 3u);
    // The white editor's rows are parted by light grey lines.
    ASSERT_TRUE(pane->m_pEditStock()->m_tvMenu());
    std::unique_ptr<qmv::TableCell> cell(
        pane->m_pEditStock()->cellForRow(*pane->m_pEditStock()->m_tvMenu(), qmv::IndexPath{0, 0}));
    auto* row = qobject_cast<QMVUIEditStockTableCell*>(cell.get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->separatorColor(), 0xDCDCDCu);
}

TEST(HomeNewsPanel, TilesFollowTheItemsInTwoColumns)
{
    std::unique_ptr<QMVUIHomePageInfoView> panel(qmv::make<QMVUIHomePageInfoView>());
    panel->setFrame(QRect(0, 0, 810, 351));
    // Two columns share the width: 810 / 2 = 405. Two rows of 143 below an offset of 5 make 291,
    // the height of the scroll area.
    EXPECT_EQ(panel->cellSize(), QSize(405, 143));
    EXPECT_EQ(panel->m_scorllInfoView()->geometry(), QRect(0, 55, 810, 291));
    EXPECT_EQ(panel->m_lblTitle()->text(), QStringLiteral("最新要闻"));
    // Builds n items whose texts tell their position. i % 10 keeps the minute at two digits, so
    // items 6 and 16 both end in 15:06; the key counts from 1.
    auto items = [](int n)
    {
        std::vector<QMVImforItem> list(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            list[std::size_t(i)].m_newscontent = QStringLiteral("<b>标题%1</b>").arg(i);
            list[std::size_t(i)].m_newsSubCount = QStringLiteral("2026-12-29 15:0%1").arg(i % 10);
            list[std::size_t(i)].m_nIndex.CopyStr(QByteArray("AN-" + QByteArray::number(i + 1)).constData());
        }
        return list;
    };
    panel->m_pInfomation()->m_ayData = items(20);
    panel->GetInfoDataSucc();
    ASSERT_EQ(panel->m_ArrayView().size(), 20u);
    panel->m_pInfomation()->m_ayData = items(7);
    panel->GetInfoDataSucc();
    ASSERT_EQ(panel->m_ArrayView().size(), 7u);
    QMVUIInfoView* seventh = panel->m_ArrayView()[6];
    // Index 6 is row 6 / 2 = 3, column 6 % 2 = 0, so it sits at x 0 and y 5 + 429 = 434. Index 1
    // is in the second column, at 405.
    EXPECT_EQ(seventh->frame(), QRect(0, 5 + 3 * 143, 405, 143));
    EXPECT_EQ(panel->m_ArrayView()[1]->frame().x(), 405);
    // Markup in a headline shows as text.
    EXPECT_EQ(seventh->m_lblContent()->text(), QStringLiteral("<b>标题6</b>"));
    EXPECT_EQ(seventh->m_lblContent()->textFormat(), Qt::PlainText);
    EXPECT_EQ(seventh->m_lblTitle()->text(), QStringLiteral("2026-12-29 15:06"));
    // The button leaves the rightmost 40 points.
    EXPECT_EQ(seventh->m_btnContent()->geometry(), QRect(0, 0, 365, 143));
    panel->m_pInfomation()->m_ayData.clear();
    panel->GetInfoDataSucc();
    EXPECT_TRUE(panel->m_ArrayView().empty());
}

TEST(HomeNewsPanel, PullsPastSixtyPointsTurnThePage)
{
    // Turning a page is put off after the release, so the test moves time itself. The clock is
    // shared, hence the switch back at the end.
    qmv::Clock::setManual(true);
    std::unique_ptr<QMVUIHomePageInfoView> panel(qmv::make<QMVUIHomePageInfoView>());
    panel->setFrame(QRect(0, 0, 810, 351));
    QMVCInfoBase* info = panel->m_pInfomation();
    // First page: a pull down shows the release hint but pages nothing.
    panel->scrollViewDidPull(-60);
    EXPECT_EQ(panel->m_nState(), 1);
    EXPECT_EQ(panel->backPage()->text(), QStringLiteral("释放立即翻页..."));
    panel->scrollViewWillBeginDecelerating(-60);
    qmv::Clock::advance(400);
    EXPECT_EQ(info->m_nStartPos, 0);

    info->m_nHaveMax = 45;
    const struct
    {
        int pull;
        int state;
        int start;
    } cases[] = {{59, 3, 0}, {60, 4, 19}, {60, 4, 38}, {60, 4, 38}, {-59, 2, 38}, {-60, 1, 19}};
    // The panel keeps its position between cases. The start goes 0, 19, 38; a further 19 would
    // give 57, beyond the 45 items, so it stays at 38, and a pull of -60 goes back to 19. Pulls of
    // 59 and -59 change the state but turn nothing, so 60 itself already counts.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pull);
        panel->scrollViewDidPull(c.pull);
        EXPECT_EQ(panel->m_nState(), c.state);
        panel->scrollViewWillBeginDecelerating(c.pull);
        qmv::Clock::advance(299);
        qmv::Clock::advance(1);
        EXPECT_EQ(info->m_nStartPos, c.start);
    }
    // 20 items are asked for while the start moves by 19, so neighbouring pages share one item: 0
    // to 19, then 19 to 38.
    EXPECT_EQ(info->m_nMaxCount, 20);
    qmv::Clock::setManual(false);
}

TEST(HomeNewsPanel, AnItemThatOpensNothingStaysClosed)
{
    QMVUIInfoView tile;
    QMVImforItem refused;
    refused.m_newscontent = QStringLiteral("没有找到相关资讯");
    refused.m_nIsIndex = -1;
    tile.setFrame(QRect(0, 0, 405, 143));
    tile.SetInformation(&refused);
    tile.OnRequestInfoDetail(); // no top screen, no item key: nothing opens
    EXPECT_EQ(tile.m_lblContent()->text(), QStringLiteral("没有找到相关资讯"));
    tile.SetInformation(nullptr);
    EXPECT_EQ(tile.m_CurInfoItem().m_nIsIndex, -1);
}

TEST(HomeShortcuts, SixShortcutsGoWhereTheySay)
{
    TabShell shell;
    QMVUIReportViewController* market = shell.AddListTab(QStringLiteral("股票市场"));
    shell.AddListTab(QStringLiteral("股票交易"));
    std::unique_ptr<QMVUIHomePageLeftView> panel(QMVMakeView<QMVUIHomePageLeftView>(QRect(10, 5, 188, 662)));
    // The entry is the menu id expected in the market screen after the click. For the trade
    // shortcut it is 0, the value set before the click, as that shortcut goes to another tab.
    const struct
    {
        int index;
        const char* title;
        const char* tab;
        uint32_t entry;
    } cases[] = {{0, "我的自选", "股票市场", 3404},
                 {1, "综合排名", "股票市场", 0},
                 {2, "委托交易", "股票交易", 0},
                 {3, "期货市场", "股票市场", 0x4201}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // Without the reset, the 3404 of the first case could carry over into the later ones that
        // expect 0.
        market->m_nViewChangeLeftMenuID = 0;
        shell.shown.clear();
        ASSERT_TRUE(panel->button(c.index));
        EXPECT_EQ(panel->button(c.index)->text(), QString::fromUtf8(c.title));
        panel->button(c.index)->click();
        EXPECT_EQ(shell.shown, std::vector<QString>{QString::fromUtf8(c.tab)});
        EXPECT_EQ(market->m_nViewChangeLeftMenuID, c.entry);
    }
    EXPECT_EQ(panel->button(4)->text(), QStringLiteral("追踪操盘手"));
    EXPECT_EQ(panel->button(5)->text(), QStringLiteral("新股申购"));
    // A column of 100 × 40 buttons, 50 points apart.
    EXPECT_EQ(panel->m_btnUserStock()->geometry(), QRect(30, 200, 100, 40));
    // Six buttons from 200 on: the last is at 200 + 5 times 50 = 450, with 10 points free between
    // neighbours.
    EXPECT_EQ(panel->m_btnNewStock()->geometry(), QRect(30, 450, 100, 40));
    // Laid out again, the panel keeps one field and six buttons.
    panel->setFrame(QRect(10, 5, 188, 662));
    EXPECT_EQ(panel->findChildren<QMVUIImageButton*>().size(), 6);
    EXPECT_EQ(panel->findChildren<QLineEdit*>().size(), 1);
    EXPECT_TRUE(panel->m_searchBar()->isReadOnly());
}
