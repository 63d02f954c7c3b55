// The dispatcher's watch-list and index commands: the quote view on top asks
// first, and its answers come back to the dispatcher.
#include "app/QMVUIBaseMessage.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Window.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportPage.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace
{

// Value-initialised, so everything but the code type and the code text is zero.
StockUserInfo Stock(uint16_t type, const char* code)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = type;
    SetCodeText(stock.m_ciStockCode, code);
    return stock;
}

// A null stock becomes an empty string, so a missing stock shows as a failed comparison instead of
// a crash.
std::string CodeOf(const StockUserInfo* stock)
{
    return stock ? std::string(CodeText(stock->m_ciStockCode)) : std::string();
}

// Commands enter through the static OnMsg and find their surroundings in globals, so the fixture
// puts the window, shell, navigation, configuration and watch list in place for each test and
// takes them down again. The list starts with m_held at position 0, which makes 1 the first
// position for an added stock.
class WatchListCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.show();
        // Questions appear on this canvas, the same one Question() and TearDown search.
        SetVugMsgBoxHost(m_window.canvas());
        QMVSetUIShell(QMVUIBaseMessage::Shell());
        m_nav = std::make_unique<qmv::NavigationController>(std::make_unique<QMVUIBaseIPadViewController>());
        // The global only points at the controller; m_nav owns it. Its root screen counts, so
        // count() is 1 before anything is pushed.
        g_navigationController = m_nav.get();
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        // Never empty: an empty list is read again from its file.
        QMVCMsgWnd::SetUserStock(0, {m_held});
        g_ayUserStock = {m_held};
    }
    void TearDown() override
    {
        // A question left open by a failed test is answered with its cancel button before the
        // screens behind it go.
        for (qmv::Alert* alert : m_window.canvas()->findChildren<qmv::Alert*>())
            alert->answer(alert->cancelIndex());
        // The globals are cleared before m_nav is destroyed, so code running during that
        // destruction finds no half-destroyed controller through them.
        g_navigationController = nullptr;
        g_pCurrentShowVC = nullptr;
        m_nav.reset();
        g_pSystermConfig.reset();
        QMVSetUIShell(nullptr);
        SetVugMsgBoxHost(nullptr);
        // No event loop runs here, so objects handed to deleteLater are destroyed now, while
        // m_window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without a stock the parameter is the number 0, not a null stock pointer. Deferred deletions
    // run straight after the command, so closed views are gone before the test looks for a
    // question.
    static void Send(int number, const StockUserInfo* stock, uint32_t l = 0)
    {
        QMVUIBaseMessage::OnMsg(number, stock ? QMVMsgParam(stock) : QMVMsgParam(0u), l);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives null when nothing lies over the canvas or the topmost overlay is not an alert; tests
    // assert it before answering.
    qmv::Alert* Question() { return qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_window.canvas())); }
    // A chart screen on top, whose quote view has its quote window.
    QMVUIBaseHQView* PushChart()
    {
        // Pushed without animation, and looked up as the top screen right after.
        m_nav->push(std::make_unique<QMVUIStockFenShiViewController>(), false);
        auto* chart = qobject_cast<QMVUIStockFenShiViewController*>(m_nav->topScreen());
        if (!chart)
            return nullptr;
        chart->view(); // loads it
        return chart->HQView();
    }

    qmv::Window m_window;
    std::unique_ptr<qmv::NavigationController> m_nav;
    const StockUserInfo m_held = Stock(0x1101, "600010");
    const StockUserInfo m_share = Stock(0x1101, "600000");
    const StockUserInfo m_other = Stock(0x1201, "000001");
};

} // namespace

// The same command toggles: sent once it adds the stock behind m_held, at position 1, and sent
// again it removes it, so the search gives -1. With neither a stock nor a quote view to supply
// one, the list keeps its single entry.
TEST_F(WatchListCommands, WithoutAQuoteViewOnTopTheStockChangesAtOnce)
{
    Send(QMVFunc::SelfSelection, &m_share);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &m_share, 0), 1);
    Send(QMVFunc::SelfSelection, &m_share);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &m_share, 0), -1);
    Send(QMVFunc::SelfSelection, nullptr);
    EXPECT_EQ(g_ayUserStock.size(), 1u);
}

// With a chart on top the command only opens a question, and the list changes when button 0 is
// answered. The steps build on each other: the positions 1 and 2 and the size 3 hold only in this
// order.
TEST_F(WatchListCommands, TheQuoteViewOnTopAsksAndItsAnswersReachTheWatchList)
{
    QMVUIBaseHQView* view = PushChart();
    ASSERT_TRUE(view && view->m_pMsgDraw());

    // Adding or removing: asked first, done on "确定".
    Send(QMVFunc::SelfSelection, &m_share);
    ASSERT_TRUE(Question());
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &m_share, 0), -1) << "nothing before the answer";
    Question()->answer(0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &m_share, 0), 1);

    // The found stock, once the user confirmed it.
    view->SetFindStock(&m_other);
    // No stock is passed; the one added is the view's found stock, and the 1 marks it as
    // confirmed.
    Send(QMVFunc::AddFoundStock, nullptr, 1);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &m_other, 0), 2);

    // Emptying: the view asks, and its "确定" comes back as 3458.
    Send(QMVFunc::AskClearUserStock, nullptr);
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->message(), QStringLiteral("确定删除所有自选股？"));
    EXPECT_EQ(g_ayUserStock.size(), 3u);
    Question()->answer(0);
    EXPECT_TRUE(g_ayUserStock.empty());
}

TEST_F(WatchListCommands, AnIndexKeyShowsItsIndexAsAChosenStock)
{
    // On the chart screen on top.
    QMVUIBaseHQView* view = PushChart();
    ASSERT_TRUE(view);
    // The count stays at 2, root and chart, because the chart on top takes the index itself and no
    // screen is pushed.
    Send(QMVFunc::ShanghaiLead, nullptr);
    EXPECT_EQ(m_nav->count(), 2);
    EXPECT_EQ(CodeOf(view->GetStock()), "1A0001");

    // Elsewhere on a new chart screen.
    m_nav->popToRoot(false);
    Send(QMVFunc::ShenzhenLead, nullptr);
    auto* paging = qobject_cast<QMVUIScrollerStockInfoViewControl*>(m_nav->topScreen());
    ASSERT_TRUE(paging);
    EXPECT_EQ(CodeOf(paging->GetStock()), "2A01");

    // A number without an index code shows nothing.
    m_nav->popToRoot(false);
    // The count of 1 means that nothing was pushed over the root.
    Send(QMVFunc::IndexFirst + 8, nullptr);
    EXPECT_EQ(m_nav->count(), 1);
}

TEST_F(WatchListCommands, WithoutAStockGivenTheTopQuoteViewsStockServes)
{
    EXPECT_EQ(QMVUIBaseMessage::GetTopViewStock(nullptr), nullptr) << "no quote view on top";
    QMVUIBaseHQView* view = PushChart();
    ASSERT_TRUE(view);
    view->SetStock(&m_other);
    EXPECT_EQ(CodeOf(QMVUIBaseMessage::GetTopViewStock(nullptr)), "000001");
    // A stock passed in wins over the view's own and comes back as the same pointer, not as a
    // copy.
    EXPECT_EQ(QMVUIBaseMessage::GetTopViewStock(&m_share), &m_share);
}

TEST_F(WatchListCommands, TheRecentListIsShownOnlyWhenItHoldsStocks)
{
    QMVCReportPage::Install();
    auto list = std::unique_ptr<QMVUIReportViewController>(qmv::make<QMVUIReportViewController>());
    list->SetMainReport(false, QMVUIReportViewController::PageStockMarket);
    list->view();
    // Makes the list the screen the command acts on. The pointer does not own it and has to be
    // cleared before the local list is destroyed at the end of the test.
    g_pCurrentShowVC = list.get();
    const QString market = list->m_ReportInfo().m_strPageName;

    // The recent list is static and outlives a test, so it is emptied before use and again
    // afterwards.
    QMVCMsgWnd::ClearRecentList();
    Send(QMVFunc::RecentList, nullptr);
    // With nothing to show, the report stays on the page it had.
    EXPECT_EQ(list->m_ReportInfo().m_strPageName, market);

    QMVCMsgWnd::AddRecentBrowse(&m_share);
    Send(QMVFunc::RecentList, nullptr);
    EXPECT_TRUE(list->m_ReportInfo().IsRecentBrowse());
    QMVCMsgWnd::ClearRecentList();
    g_pCurrentShowVC = nullptr;
}
