// The list-and-stock screen against the simulator: a stock chosen in the list
// fills the stock beside it, the splitter moves between the three
// arrangements, and the watch list is edited in place and kept across a
// restart.
#include "StockScreenJourney.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "platform/Popover.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/info/QMVUIInformationViewController.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <utility>

namespace
{

} // namespace

class ReportStockJourney : public StockScreenJourney
{
protected:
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

    // The keys are on the chart; a tap on the splitter spreads the list over
    // the whole width and gives them to it, so that they scroll it at once.
    // A busy box or an alert that comes up just after a tap (the news pane's
    // request, or its refusal) holds the keys while it stands and hands them
    // back as it goes: the keys are looked for once nothing stands.
    const auto focusName = []
    { return QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing"; };
    ASSERT_TRUE(Idle());
    click(screen->m_pStockView()->hqViewMain);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(QApplication::focusWidget(), screen->m_pStockView()->hqViewMain.data()) << focusName();
    click(screen->m_pReportBGView(), splitter->geometry().center());
    ASSERT_TRUE(waitUntil([screen] { return screen->m_nLeftViewState == QMVUIReportStockViewController::ListFull; }));
    EXPECT_FALSE(screen->m_pStockView()->isVisible());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), Grid()) << focusName();
    EXPECT_NE(Grid()->getShowColNum(), 2) << "every column";
    EXPECT_GE(screen->m_pReportBGView()->width(), screen->view()->width());
    // The collapse button inside the list covers no figure of its last
    // column, nor the full-screen button the search at the title's end.
    const QWidget* collapse = screen->m_pReportBGView()->CollapseButton();
    ASSERT_TRUE(collapse && collapse->isVisible());
    EXPECT_FALSE(
        QRect(Grid()->mapTo(screen->m_pReportBGView(), QPoint()), Grid()->size()).intersects(collapse->geometry()));
    ASSERT_TRUE(screen->btnFullScreen() && screen->btnFullScreen()->isVisible());
    EXPECT_FALSE(screen->btnFullScreen()->geometry().intersects(screen->m_pNavTitleView()->geometry()));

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

TEST_F(ReportStockJourney, TheKLineThatTakesThePlaceOfAClickedChartTakesTheKeys)
{
    ShowTab(QStringLiteral("股票市场"));
    ASSERT_TRUE(HasRows(4));
    ASSERT_TRUE(Idle());
    TapRow(3);
    const StockUserInfo chosen = Screen()->m_pStockList()[3];
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == Code(chosen); }));
    ASSERT_TRUE(ShowsDay(chosen));
    ASSERT_TRUE(Idle());
    const auto focusName = []
    { return QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing"; };
    auto* view = Screen()->m_pStockView();
    const auto tech = [view]() -> QMVCTechAnalysis*
    {
        const auto* quote = qobject_cast<const QMVUIBaseHQView*>(view->hqViewMain.data());
        QMVCMsgWnd* wnd = quote ? quote->GetMsgWnd() : nullptr;
        return wnd && wnd->GetFenShiObj() ? wnd->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech) : nullptr;
    };
    const auto kLineShown = [&]
    {
        return waitUntil(
            [&]
            {
                return view->hqViewMain && view->hqViewMain->pageType() == 10 && tech() && tech()->m_nValueNum > 30 &&
                       tech()->m_pKLineObj;
            },
            20000);
    };
    const auto bars = [&] { return tech()->m_pKLineObj->GetLastPoint() - tech()->m_pKLineObj->GetFirstPoint(); };
    // Up zooms the K-line in at once, with no click on it first.
    const auto upZooms = [&]
    {
        const int wide = bars();
        typeKey(Qt::Key_Up);
        return bars() < wide;
    };
    const auto switchChart = [&]
    {
        ASSERT_TRUE(Idle());
        click(view->pBtnTrendTechSwitch);
    };

    // A tap on the intraday chart gives it the keys, and the K-line that the
    // switch puts in its place takes them over.
    click(view->hqViewMain);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    switchChart();
    ASSERT_TRUE(kLineShown());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    EXPECT_TRUE(upZooms()) << "after a tap on the chart: " << focusName();

    // The switch is worked on the chart: it takes the keys from the list,
    // both ways, and Up zooms the K-line just opened.
    Grid()->setFocus(Qt::OtherFocusReason);
    switchChart();
    ASSERT_TRUE(waitUntil([view] { return view->hqViewMain && view->hqViewMain->pageType() != 10; }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    Grid()->setFocus(Qt::OtherFocusReason);
    switchChart();
    ASSERT_TRUE(kLineShown());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(upZooms()) << "after the switch from the list: " << focusName();

    // A stock opened by the search leaves the keys with the chart that had
    // them: the pop-over, and the busy panels over it, give them back.
    QLineEdit* bar = Screen()->m_pNavTitleView() ? Screen()->m_pNavTitleView()->m_searchBar() : nullptr;
    ASSERT_TRUE(bar && bar->isVisible());
    const StockUserInfo before = *Screen()->GetStock();
    click(bar);
    ASSERT_TRUE(
        waitUntil([] { return qobject_cast<qmv::Popover*>(qmv::Overlay::holding(QApplication::focusWidget())); }));
    const QString wanted = Code(before) == "000001" ? QStringLiteral("600000") : QStringLiteral("000001");
    for (const QChar digit : wanted)
        typeKey(Qt::Key_0 + digit.digitValue());
    ASSERT_TRUE(waitUntil([&] { return QString::fromStdString(Code(*Screen()->GetStock())) == wanted; }, 20000));
    ASSERT_TRUE(kLineShown());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << "after the search: " << focusName();
    EXPECT_TRUE(upZooms()) << "after the search: " << focusName();

    // Keys the list holds stay with it: Down moves its rows.
    switchChart();
    ASSERT_TRUE(waitUntil([view] { return view->hqViewMain && view->hqViewMain->pageType() != 10; }));
    ASSERT_TRUE(Idle());
    Grid()->setFocus(Qt::OtherFocusReason);
    const auto rows = [this] { return std::pair(Grid()->nCurPage, Grid()->m_pCenterView()->contentOffset().y()); };
    const auto listed = rows();
    typeKey(Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] { return rows() != listed; })) << "down moves the list's rows";

    // A tap on a lower-pane tab leaves the keys with the chart that had them.
    click(view->hqViewMain);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    qmv::SegmentedControl* tabs = view->seg_MidTitle;
    ASSERT_TRUE(tabs && tabs->isVisible() && tabs->count() > 0);
    click(tabs, tabs->segmentRect(0).center());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    // So does a tap on the tab of the column beside the chart.
    qmv::SegmentedControl* side = view->seg_hqInfo;
    ASSERT_TRUE(side && side->isVisible() && side->count() > 0);
    click(side, side->segmentRect(0).center());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    switchChart();
    ASSERT_TRUE(kLineShown());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(upZooms()) << "after a tap on a lower tab: " << focusName();

    // The list pushed aside gives its keys to the stock that fills the screen.
    Grid()->setFocus(Qt::OtherFocusReason);
    const QPoint from = Splitter()->geometry().center();
    ASSERT_TRUE(Idle());
    drag(Screen()->m_pReportBGView(), from, from - QPoint(60, 0));
    ASSERT_TRUE(waitUntil([this] { return Screen()->m_nLeftViewState == QMVUIReportStockViewController::StockFull; }));
    ASSERT_TRUE(waitUntil([view] { return view->x() <= 0; }));
    ASSERT_TRUE(kLineShown());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), view->hqViewMain.data()) << focusName();
    EXPECT_TRUE(upZooms()) << "with the stock full screen: " << focusName();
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

// A stock is viewed by every road that shows it: a tap on a row, a double tap
// that widens it, a title arrow. Each comes to the top of the recently viewed
// stocks and of their file.
TEST_F(ReportStockJourney, EveryStockChosenFromAListIsRecentlyViewed)
{
    const auto recent = []
    {
        QMVCMsgWnd::GetRecentBrowseCount(true); // as stored
        std::vector<std::string> codes;
        for (const auto& stock : g_ayRecentBrowse)
            codes.push_back(Code(stock));
        return codes;
    };
    ShowTab(QStringLiteral("股票市场"));
    ASSERT_TRUE(HasRows(1));
    ASSERT_TRUE(ChooseMenu(QStringLiteral("上证A股")));
    ASSERT_TRUE(waitUntil(
        [this]
        {
            const auto& rows = Screen()->m_pStockList();
            return Screen()->m_ReportInfo().m_strPageName == QStringLiteral("上证A股") && rows.size() >= 20 &&
                   rows.front().m_ciStockCode.m_cCodeType == 0x1101 && HasRows(20);
        },
        20000));
    EXPECT_TRUE(recent().empty()) << "a list shown by itself views nothing";
    const auto rowCode = [this](int row) { return Code(Screen()->m_pStockList()[std::size_t(row)]); };

    ASSERT_TRUE(Idle());
    TapRow(3);
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == rowCode(3); }));
    EXPECT_EQ(recent(), (std::vector<std::string>{rowCode(3)}));

    ASSERT_TRUE(Idle());
    click(Screen()->pButtonRight());
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == rowCode(4); }));
    EXPECT_EQ(recent(), (std::vector<std::string>{rowCode(4), rowCode(3)}));

    ASSERT_TRUE(Idle());
    QMVUIHQINLeftView* names = Grid()->m_pINLeftView();
    doubleClick(names, QPoint(names->width() / 2, 6 * names->cellHeight + names->cellHeight / 2));
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == rowCode(6); }));
    EXPECT_EQ(recent(), (std::vector<std::string>{rowCode(6), rowCode(4), rowCode(3)}));
}
