// The list-and-stock screen against the simulator: a stock chosen in the list
// fills the stock beside it, the splitter moves between the three
// arrangements, and the watch list is edited in place and kept across a
// restart.
#include "SimBundle.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "platform/TableView.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/info/QMVUIInformationViewController.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstring>

namespace
{

std::string Code(const StockUserInfo& stock)
{
    return std::string(CodeText(stock.m_ciStockCode));
}

} // namespace

class ReportStockJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0);
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        Start();
    }
    void TearDown() override
    {
        Stop();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }
    void Start()
    {
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
    }
    void Stop()
    {
        window().setRootScreen(nullptr);
        settle();
        delegate.reset();
        g_pDealInitStock.reset();
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        QMVIPadAppObj::ResetForTests();
        g_ayUserStock.clear();
    }

    void ShowTab(const QString& title)
    {
        // The busy overlay of a request still out would hold the touch back.
        ASSERT_TRUE(Idle());
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        for (const auto& item : bar->itemList())
            if (item->title == title)
            {
                click(bar, item->drawRect.center());
                break;
            }
        ASSERT_TRUE(waitUntil([this, title] { return Screen() && Screen()->title() == title; }));
    }
    QMVUIReportStockViewController* Screen() const
    {
        return qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
    }
    QMVUIReportGridView* Grid() const { return Screen() ? Screen()->m_pGridView() : nullptr; }
    bool HasRows(int rows)
    {
        return waitUntil([this, rows] { return Grid() && int(Grid()->m_ayNameData.size()) >= rows; }, 20000);
    }

    // Touches the left-menu row that reads the text.
    bool ChooseMenu(const QString& text)
    {
        QMVMyMenuView* menu = Screen()->m_pLeftView.data();
        if (!menu)
            return false;
        for (int row = 0; row < menu->m_tvMenu()->rowCount(0); ++row)
            if (menu->RowText(row).trimmed().endsWith(text))
            {
                qmv::TableView* table = menu->m_tvMenu();
                table->scrollToRow({0, row});
                settle();
                if (QWidget* cell = table->cellAt({0, row}))
                {
                    // A request's busy overlay would take the touch.
                    waitUntil([] { return !(g_pNewProgress && g_pNewProgress->isVisible()); }, 20000);
                    click(cell);
                    return true;
                }
            }
        return false;
    }
    // Taps a row of the list by its name.
    void TapRow(int row)
    {
        QMVUIHQINLeftView* names = Grid()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
    }
    QMVCFenshiAnalysis* Trend() const
    {
        QMVUIBaseHQView* main =
            Screen() && Screen()->m_pStockView() ? Screen()->m_pStockView()->hqViewMain.data() : nullptr;
        QMVCMsgWnd* window = main ? main->GetMsgWnd() : nullptr;
        return window ? window->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi) : nullptr;
    }
    // Waits for the stock's day on the intraday chart beside the list.
    bool ShowsDay(const StockUserInfo& stock)
    {
        const sim::Security* security = market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock));
        if (!security)
            return false;
        const auto trend = market.Trend(*security);
        return waitUntil(
            [&]
            {
                const QMVCFenshiAnalysis* page = Trend();
                return page && Code(page->m_stockInfo) == Code(stock) && page->m_nValueNum == int(trend.size()) &&
                       page->m_pPriceValues[trend.size() - 1] == trend.back().price;
            },
            20000);
    }
    std::vector<std::string> Stored() const
    {
        std::vector<StockUserInfo> list;
        QMVCMsgWnd::GetUserStock(0, &list);
        std::vector<std::string> codes;
        for (const auto& stock : list)
            codes.push_back(Code(stock));
        return codes;
    }
    // The busy overlay holds back every touch until the replies are in.
    bool Idle()
    {
        const auto busy = [] { return g_pNewProgress && g_pNewProgress->isVisible(); };
        for (int round = 0; round < 10; ++round)
        {
            if (!waitUntil([&] { return !busy(); }, 20000))
                return false;
            // The news pane's request meets a trading server without a login,
            // whose refusal stands as an alert over the screen.
            settle();
            QWidget* ok = find(QStringLiteral("确定"));
            if (!ok && !busy())
                return true;
            if (ok)
                click(ok);
        }
        return false;
    }
    QWidget* Splitter() const { return Screen()->m_pReportBGView()->Splitter(); }
    // The list's collapse handle keeps clear of the chart and its labels.
    bool HandleClearOfTheChart() const
    {
        const QWidget* handle = Screen()->m_pReportBGView()->CollapseButton();
        const QWidget* chart = Screen()->m_pStockView()->hqViewMain;
        if (!handle || handle->isHidden() || !chart)
            return false;
        const QRect a(handle->mapToGlobal(QPoint()), handle->size());
        const QRect b(chart->mapToGlobal(QPoint()), chart->size());
        return !a.intersects(b);
    }

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

TEST_F(ReportStockJourney, AStockChosenInTheListFillsTheStockBeside)
{
    ShowTab(QStringLiteral("股票市场"));
    ASSERT_TRUE(HasRows(1));
    ASSERT_TRUE(ChooseMenu(QStringLiteral("上证A股")));
    ASSERT_TRUE(waitUntil([this] { return Screen()->m_ReportInfo().m_strPageName == QStringLiteral("上证A股"); }));
    // The rows of the new list, Shanghai A shares, not those of the indices before.
    ASSERT_TRUE(waitUntil(
        [this]
        {
            const auto& rows = Screen()->m_pStockList();
            return rows.size() >= 20 && rows.front().m_ciStockCode.m_cCodeType == 0x1101 && HasRows(20);
        },
        20000));
    // The list stands beside the stock, two value columns wide.
    ASSERT_TRUE(Screen()->m_pStockView());
    ASSERT_TRUE(Idle());
    TapRow(3);
    const StockUserInfo chosen = Screen()->m_pStockList()[3];
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == Code(chosen); }));
    EXPECT_EQ(Screen()->m_nLeftViewState, QMVUIReportStockViewController::ListBeside);
    EXPECT_TRUE(Screen()->m_pStockView()->isVisible());
    EXPECT_FALSE(Screen()->m_pLeftBaseView->isVisible()) << "the menu gives way to the stock";
    EXPECT_EQ(Grid()->getShowColNum(), 2);
    EXPECT_TRUE(ShowsDay(chosen));
    const QString title = Screen()->plblTitle()->text();
    EXPECT_TRUE(title.endsWith(QString::fromStdString(Code(chosen)))) << title.toStdString();

    // The next arrow steps to the row below.
    ASSERT_TRUE(Idle());
    click(Screen()->pButtonRight());
    const StockUserInfo next = Screen()->m_pStockList()[4];
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == Code(next); }));
    EXPECT_TRUE(ShowsDay(next));
    EXPECT_EQ(Grid()->selectTableIndex, 4);
}

TEST_F(ReportStockJourney, TheSplitterMovesBetweenTheThreeArrangements)
{
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(HasRows(2));
    auto* screen = Screen();
    ASSERT_TRUE(waitUntil([screen] { return screen->m_pStockView() && screen->m_pReportBGView(); }));
    EXPECT_EQ(screen->m_nLeftViewState, QMVUIReportStockViewController::ListBeside);
    EXPECT_TRUE(HandleClearOfTheChart());
    QWidget* splitter = Splitter();
    ASSERT_TRUE(splitter);

    // A tap on the splitter spreads the list over the whole width.
    ASSERT_TRUE(Idle());
    click(screen->m_pReportBGView(), splitter->geometry().center());
    ASSERT_TRUE(waitUntil([screen] { return screen->m_nLeftViewState == QMVUIReportStockViewController::ListFull; }));
    EXPECT_FALSE(screen->m_pStockView()->isVisible());
    EXPECT_NE(Grid()->getShowColNum(), 2) << "every column";
    EXPECT_GE(screen->m_pReportBGView()->width(), screen->view()->width());

    // Another brings it back beside the stock.
    ASSERT_TRUE(Idle());
    click(screen->m_pReportBGView(), Splitter()->geometry().center());
    ASSERT_TRUE(waitUntil([screen] { return screen->m_nLeftViewState == QMVUIReportStockViewController::ListBeside; }));
    EXPECT_TRUE(screen->m_pStockView()->isVisible());

    // A drag to the left pushes the list aside: the stock takes the width.
    const QPoint from = Splitter()->geometry().center();
    ASSERT_TRUE(Idle());
    drag(screen->m_pReportBGView(), from, from - QPoint(60, 0));
    ASSERT_TRUE(waitUntil([screen] { return screen->m_nLeftViewState == QMVUIReportStockViewController::StockFull; }));
    ASSERT_TRUE(waitUntil([screen] { return screen->m_pStockView()->x() <= 0; }));
    EXPECT_EQ(screen->m_pStockView()->width(), screen->view()->width());
    EXPECT_TRUE(HandleClearOfTheChart());
    EXPECT_TRUE(ShowsDay(*screen->GetStock()));
    // The news pane under the chart has its headlines too.
    EXPECT_TRUE(waitUntil(
        [screen]
        {
            const auto* news = qobject_cast<QMVUIBaseInfoView*>(screen->m_pStockView()->pInfoView.data());
            return news && news->isVisible() && news->InfoList() && !news->InfoList()->m_myarray.empty();
        },
        20000));
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-full-width"));

    // The show/hide button brings the list back.
    ASSERT_TRUE(Idle());
    click(screen->showHideButton());
    ASSERT_TRUE(waitUntil([screen] { return screen->m_nLeftViewState == QMVUIReportStockViewController::ListBeside; }));
    EXPECT_EQ(screen->m_pReportBGView()->x(), 0);
}

TEST_F(ReportStockJourney, TheWatchListIsEditedInPlaceAndKeptAfterARestart)
{
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(HasRows(3));
    const std::vector<std::string> before = Stored();
    ASSERT_GE(before.size(), 3u);
    ASSERT_TRUE(waitUntil([this] { return Screen()->buttonEdit() && Screen()->buttonEdit()->isVisible(); }));
    ASSERT_TRUE(Idle());
    click(Screen()->buttonEdit());
    ASSERT_TRUE(Screen()->bEditStock);
    QMVUIEditStockView* editor = Grid()->pEditView();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(Screen()->buttonEdit()->text(), QStringLiteral("完成"));
    EXPECT_FALSE(Screen()->m_pStockView()->isVisible());
    qmv::TableView* table = editor->m_tvMenu();
    table->layoutIfNeeded();
    ASSERT_EQ(table->rowCount(0), int(before.size()));

    // Away on another tab while editing, a stock joins the watch list.
    ASSERT_TRUE(Idle());
    ShowTab(QStringLiteral("股票市场"));
    StockUserInfo added{};
    added.m_ciStockCode.m_cCodeType = 0x1101;
    SetCodeText(added.m_ciStockCode, "600900");
    SetStockInfoName("长江电力", &added);
    ASSERT_EQ(QMVCMsgWnd::AddUserStock(0, &added, 0, 1), 1);
    ASSERT_TRUE(Idle());
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(Screen()->bEditStock);
    ASSERT_TRUE(editor->isVisible());
    table->layoutIfNeeded();
    ASSERT_EQ(table->rowCount(0), int(before.size()) + 1) << "the editor shows the stock added meanwhile";

    // The first row is dragged by its handle onto the third.
    QWidget* handle = table->cellAt({0, 0})->findChild<QWidget*>(QStringLiteral("qmvMove"));
    ASSERT_TRUE(handle && handle->isVisible());
    QWidget* third = table->cellAt({0, 2});
    const QPoint drop = handle->mapFromGlobal(third->mapToGlobal(third->rect().center()));
    ASSERT_TRUE(Idle());
    // The row follows the pointer, so the drop point is taken before it moves.
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    QTest::mouseRelease(handle, Qt::LeftButton, {}, drop);
    settle();
    std::vector<std::string> moved = before;
    moved.erase(moved.begin());
    moved.insert(moved.begin() + 2, before.front());
    auto expected = moved;
    expected.push_back("600900");
    ASSERT_TRUE(waitUntil([&] { return Stored() == expected; }))
        << Stored().size() << " of " << expected.size() << ", first " << Stored().front();

    // The second row is deleted with its own control.
    auto* del = table->cellAt({0, 1})->findChild<QAbstractButton*>(QStringLiteral("qmvDelete"));
    ASSERT_TRUE(del && del->isVisible());
    ASSERT_TRUE(Idle());
    click(del);
    expected.erase(expected.begin() + 1);
    ASSERT_TRUE(waitUntil([&] { return Stored() == expected; }));
    settle();
    shot(QStringLiteral("watch-edit"));

    // Leaving edit mode keeps every change and the stock added meanwhile.
    ASSERT_TRUE(Idle());
    click(Screen()->buttonEdit());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Screen()->buttonEdit()->text(), QStringLiteral("编辑"));
    EXPECT_EQ(Stored(), expected);
    ASSERT_TRUE(waitUntil([&] { return Screen()->m_pStockList().size() == expected.size(); }, 20000));

    Stop();
    Start();
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(HasRows(int(expected.size())));
    ASSERT_TRUE(waitUntil([&] { return Screen()->m_pStockList().size() == expected.size(); }, 20000));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Code(Screen()->m_pStockList()[i]), expected[i]) << "row " << i;
}
