// The recently viewed list with the three-pane quote container under it: a
// row shows its stock in the panes, a tab dragged onto a pane makes it show
// that page, an index tab brings the index with its own push, a swipe steps a
// pane through its charts, and a double click opens the paging screen from a
// row and the stock screen from a pane.
#include "StockScreenJourney.h"
#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "app/QMVUITabBar.h"
#include "platform/Navigation.h"
#include "protocol/QMVQuoteTypes.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/stock/QMVUIFinanceView.h"
#include "screens/stock/QMVUIHQTitlebarItem.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockDisplayNewViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUINavigationItem.h"

#include <QLabel>

#include <algorithm>
#include <cstring>

namespace
{

StockUserInfo RecordOf(const sim::Security& security)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = security.type;
    SetCodeText(stock.m_ciStockCode, security.code);
    SetStockInfoName(security.name.toUtf8().constData(), &stock);
    return stock;
}

} // namespace

class ThreePanesJourney : public StockScreenJourney
{
protected:
    QMVUIReportViewController* List() const
    {
        return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
    }
    QMVUIMutilHQViews* Panes() const { return List() ? List()->m_pHQView.data() : nullptr; }
    QMVUIReportGridView* ListGrid() const { return List() ? List()->m_pGridView() : nullptr; }
    bool HasRowsOf(int rows)
    {
        return waitUntil([this, rows] { return ListGrid() && int(ListGrid()->m_ayNameData.size()) >= rows; }, 20000);
    }
    void TapRowOf(int row)
    {
        QMVUIHQINLeftView* names = ListGrid()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
    }

    // The tab sits behind "更多" on the bar.
    void OpenRecentTab()
    {
        ASSERT_TRUE(Idle());
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        bar->UpdateItemRects();
        click(bar, bar->itemList().back()->drawRect.center());
        auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(g_tbTabBarController->popoverContent());
        ASSERT_TRUE(more);
        for (const auto& item : more->ayMoreItems)
            if (item->title == QStringLiteral("最近浏览"))
            {
                click(more->moreView(), item->drawRect.center());
                ASSERT_TRUE(waitUntil([this] { return List() && List()->title() == QStringLiteral("最近浏览"); }));
                return;
            }
        FAIL() << "no recent tab";
    }
    QMVUIHQTitlebarItem* Tab(const QString& title) const
    {
        for (auto* item : Panes()->ayButtonList())
            if (item->title == title && item->canMove == 2)
                return item;
        return nullptr;
    }
    // The intraday page of the pane, when it is an intraday chart.
    static QMVCFenshiAnalysis* TrendOf(QMVUIBaseView* pane)
    {
        auto* quote = qobject_cast<QMVUIBaseHQView*>(pane);
        QMVCMsgWnd* window = quote ? quote->GetMsgWnd() : nullptr;
        return window && window->GetFenShiObj()
                   ? window->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi)
                   : nullptr;
    }
    // Waits for the security's whole day on the pane's intraday chart.
    bool PaneShowsDay(int pane, const sim::Security& security)
    {
        const auto trend = market.Trend(security);
        return waitUntil(
            [&]
            {
                const QMVCFenshiAnalysis* page = Panes() ? TrendOf(Panes()->Pane(pane)) : nullptr;
                return page && Code(page->m_stockInfo) == security.code && page->m_nValueNum == int(trend.size()) &&
                       page->m_pPriceValues[trend.size() - 1] == trend.back().price;
            },
            20000);
    }
    // The codes of the last push subscription the simulator received.
    std::vector<std::string> LastPushCodes() const
    {
        const auto pushes = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH);
        std::vector<std::string> codes;
        if (pushes.empty())
            return codes;
        const QByteArray& bytes = pushes.back().bytes;
        // The codes follow the 16-byte head and a count, 8 bytes each.
        for (int at = 20; at + 8 <= bytes.size(); at += 8)
            codes.emplace_back(bytes.constData() + at + 2, ::strnlen(bytes.constData() + at + 2, 6));
        return codes;
    }
};

TEST_F(ThreePanesJourney, ATabDraggedOntoAPaneShowsThatPage)
{
    const sim::Security* share = market.Find(0x1101, "600000");
    const sim::Security* other = market.Find(0x1201, "000001");
    ASSERT_TRUE(share && other && share->hasFinance);
    // Stocks viewed before.
    const StockUserInfo viewed[] = {RecordOf(*other), RecordOf(*share)};
    for (const auto& stock : viewed)
        QMVCMsgWnd::AddRecentBrowse(&stock);

    OpenRecentTab();
    QMVUIMutilHQViews* panes = Panes();
    ASSERT_TRUE(panes && panes->isVisible());
    ASSERT_TRUE(HasRowsOf(2));
    // The grid keeps the centre's width above the panes.
    EXPECT_EQ(List()->m_pGridView()->frame().bottom() + 1, panes->frame().top());
    EXPECT_EQ(List()->m_pGridView()->width(), panes->width());

    TapRowOf(0);
    ASSERT_TRUE(waitUntil([&] { return panes->lblCode()->text() == QStringLiteral("600000"); }));
    EXPECT_EQ(panes->lblName()->text(), share->name);
    ASSERT_TRUE(PaneShowsDay(1, *share));

    // "财务" dragged onto the intraday pane: it shows the company's figures.
    QMVUIHQTitlebarItem* finance = Tab(QStringLiteral("财务"));
    ASSERT_TRUE(finance && finance->isVisible());
    const QPoint target = panes->pView2()->frame().center();
    drag(panes, finance->drawRect().center(), target, 8);
    auto* figures = qobject_cast<QMVUIFinanceView*>(panes->pView2());
    ASSERT_TRUE(figures);
    EXPECT_EQ(Code(*figures->GetStock()), "600000");
    ASSERT_TRUE(waitUntil([&] { return figures->m_pINView() && figures->m_pINView()->haveFinance; }, 20000));
    // The tab is back in its place in the row.
    ASSERT_TRUE(waitUntil([&] { return finance->frame() == finance->drawRect(); }));

    // "深指" dropped on the K-line pane brings the Shenzhen index, pushed with the stock.
    drag(panes, Tab(QStringLiteral("深指"))->drawRect().center(), panes->pView1()->frame().center(), 8);
    ASSERT_EQ(panes->pView1()->pageType(), 9);
    const sim::Security* index = market.Find(0x1200, "2A01");
    ASSERT_TRUE(index);
    ASSERT_TRUE(PaneShowsDay(0, *index));
    ASSERT_TRUE(waitUntil(
        [&]
        {
            const auto codes = LastPushCodes();
            return std::count(codes.begin(), codes.end(), std::string("2A01")) == 1 &&
                   std::count(codes.begin(), codes.end(), std::string("600000")) >= 1;
        },
        20000));
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("three-panes"));
}

TEST_F(ThreePanesJourney, ARowOpensThePagingScreenAndASwipedPaneTheStockScreen)
{
    const sim::Security* share = market.Find(0x1101, "600000");
    ASSERT_TRUE(share);
    const StockUserInfo viewed = RecordOf(*share);
    QMVCMsgWnd::AddRecentBrowse(&viewed);
    OpenRecentTab();
    ASSERT_TRUE(HasRowsOf(1));
    QMVUIReportViewController* list = List();
    const auto top = [] { return g_navigationController ? g_navigationController->topScreen() : nullptr; };

    // A row: the paging screen of its stock, which "关闭" closes.
    QMVUIHQINLeftView* names = ListGrid()->m_pINLeftView();
    doubleClick(names, QPoint(names->width() / 2, names->cellHeight / 2));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<QMVUIScrollerStockInfoViewControl*>(top()); }));
    auto* paging = qobject_cast<QMVUIScrollerStockInfoViewControl*>(top());
    EXPECT_EQ(Code(*paging->GetStock()), "600000");
    ASSERT_TRUE(Idle());
    QWidget* close = paging->navigationItem()->rightBarButton();
    ASSERT_TRUE(close && close->isVisible());
    click(close);
    ASSERT_TRUE(waitUntil([&] { return top() == list && List() == list; }));

    // A swipe to the left on the quote panel makes it the K-line chart.
    QMVUIMutilHQViews* panes = Panes();
    ASSERT_TRUE(waitUntil([&] { return panes->lblCode()->text() == QStringLiteral("600000"); }));
    ASSERT_TRUE(Idle());
    const QPoint middle = panes->pView3()->rect().center();
    drag(panes->pView3(), middle + QPoint(100, 0), middle - QPoint(100, 0));
    ASSERT_TRUE(waitUntil([&] { return panes->pView3()->pageType() == 1; }));
    EXPECT_EQ(Code(*panes->pView3()->GetStock()), "600000");
    ASSERT_TRUE(Idle());
    // A double click on that pane: the stock screen of the container's stock.
    doubleClick(panes->pView3());
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<QMVUIStockDisplayNewViewController*>(top()); }));
    EXPECT_EQ(Code(*qobject_cast<QMVUIStockDisplayNewViewController*>(top())->GetStock()), "600000");
}

TEST_F(ThreePanesJourney, TheListShowsTheStocksViewedNewestFirstWheneverItIsShown)
{
    const sim::Security* share = market.Find(0x1101, "600000");
    const sim::Security* other = market.Find(0x1201, "000001");
    const sim::Security* third = market.Find(0x1101, "600036");
    ASSERT_TRUE(share && other && third);
    const auto codes = [this]
    {
        std::vector<std::string> out;
        if (List())
            for (const auto& stock : List()->m_pStockList())
                out.push_back(Code(stock));
        return out;
    };
    const auto showsCodes = [&](const std::vector<std::string>& wanted)
    { return waitUntil([&] { return codes() == wanted; }, 20000); };
    const StockUserInfo first = RecordOf(*other);
    QMVCMsgWnd::AddRecentBrowse(&first);
    OpenRecentTab();
    ASSERT_TRUE(showsCodes({"000001"}));
    QMVUIReportViewController* list = List();
    const auto top = [] { return g_navigationController ? g_navigationController->topScreen() : nullptr; };

    // Viewed on the stock screen opened over the list and closed again.
    const StockUserInfo viewed = RecordOf(*share);
    ASSERT_TRUE(Idle());
    QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, QMVMsgParam(&viewed), 2u);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<QMVUIStockDisplayNewViewController*>(top()); }));
    ASSERT_TRUE(Idle());
    g_navigationController->pop(false);
    ASSERT_TRUE(waitUntil([&] { return top() == list && List() == list; }));
    EXPECT_TRUE(showsCodes({"600000", "000001"}));

    // Viewed while another tab is in front: the list has it when it is shown again.
    ASSERT_TRUE(Idle());
    QMVUITabBar* bar = g_tbTabBarController->customTabBar();
    bar->UpdateItemRects();
    click(bar, bar->itemList().front()->drawRect.center());
    ASSERT_TRUE(waitUntil([&] { return List() != list; }));
    const StockUserInfo later = RecordOf(*third);
    QMVCMsgWnd::AddRecentBrowse(&later);
    OpenRecentTab();
    EXPECT_TRUE(showsCodes({"600036", "600000", "000001"}));

    // Viewed while the list is on show: it comes to the top at once.
    ASSERT_TRUE(Idle());
    QMVCMsgWnd::AddRecentBrowse(&first);
    EXPECT_TRUE(showsCodes({"000001", "600036", "600000"}));
}

// A row tapped in the recent list shows its stock and is stored as the newest,
// but the rows on show stay where they are under the customer's hand.
TEST_F(ThreePanesJourney, ARowTappedInTheListKeepsTheRowsInPlace)
{
    const char* const codes[] = {"600036", "600000", "000001"};
    for (const char* code : {"000001", "600000", "600036"})
    {
        const sim::Security* security = market.Find(code[0] == '6' ? 0x1101 : 0x1201, code);
        ASSERT_TRUE(security);
        const StockUserInfo stock = RecordOf(*security);
        QMVCMsgWnd::AddRecentBrowse(&stock);
    }
    OpenRecentTab();
    const auto shown = [this]
    {
        std::vector<std::string> out;
        if (List())
            for (const auto& stock : List()->m_pStockList())
                out.push_back(Code(stock));
        return out;
    };
    const std::vector<std::string> order(std::begin(codes), std::end(codes));
    ASSERT_TRUE(waitUntil([&] { return shown() == order && HasRowsOf(3); }, 20000));
    ASSERT_TRUE(Idle());
    TapRowOf(2);
    ASSERT_TRUE(waitUntil([&] { return List() && Code(*List()->GetStock()) == "000001"; }));
    settle();
    EXPECT_EQ(shown(), order);
    EXPECT_EQ(ListGrid()->selectTableIndex, 2);
    QMVCMsgWnd::GetRecentBrowseCount(true);
    ASSERT_FALSE(g_ayRecentBrowse.empty());
    EXPECT_EQ(Code(g_ayRecentBrowse.front()), "000001") << "stored newest first all the same";
}
