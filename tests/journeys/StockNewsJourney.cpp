// The news pane of the stock beside the list against the simulator: it holds
// the chosen stock's news and follows a change of stock, a pull past its end
// turns the page, and a tapped headline opens its article over the screen.
#include "StockScreenJourney.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "platform/Popover.h"
#include "platform/TableView.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVScrolReport.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/info/QMVUIInfoContentViewController.h"
#include "screens/news/QMVUIScrollerNews.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>

namespace
{

// The quote ticker at the foot rests on a row between its scrolls: a picture
// then shows it whole.
bool TickerResting()
{
    auto* bar = qobject_cast<QMVUIScrollerNews*>(g_pScrollNews.data());
    QMVScrolReport* page = bar && bar->HQScrol() ? QMVScrolReport::Of(bar->HQScrol()->GetMsgWnd()) : nullptr;
    return !page || page->TimerRunning(QMVScrolReport::kPauseTimer);
}

} // namespace

class StockNewsJourney : public StockScreenJourney
{
protected:
    bool Idle()
    {
        return waitUntil([] { return !(g_pNewProgress && g_pNewProgress->isVisible()); }, 20000);
    }
    void ShowTab(const QString& title)
    {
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
    QMVUIBaseInfoView* Pane() const
    {
        QMVUIStockDisplayView* stock = Screen() ? Screen()->m_pStockView() : nullptr;
        return stock ? qobject_cast<QMVUIBaseInfoView*>(stock->pInfoView.data()) : nullptr;
    }
    QMVUIInformationViewController* List() const { return Pane() ? Pane()->InfoList() : nullptr; }
    // The stock's name as the simulator writes it before its headlines.
    QString NameOf(const StockUserInfo& stock) const
    {
        const sim::Security* security = market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock));
        return security ? security->name.trimmed() : QString();
    }
    // Every row of the pane is a headline of the stock, and the pane shows it.
    bool ShowsNewsOf(const StockUserInfo& stock, std::size_t rows = 19)
    {
        const QString mark = NameOf(stock) + QStringLiteral("：");
        return !mark.startsWith(QStringLiteral("：")) &&
               waitUntil(
                   [&]
                   {
                       const auto* list = List();
                       if (!list || list->m_myarray.size() != rows || !Pane()->isVisible())
                           return false;
                       for (const QMVImforItem& item : list->m_myarray)
                           if (!item.m_newscontent.startsWith(mark))
                               return false;
                       return true;
                   },
                   20000);
    }
    // The information requests the server received for the stock's hot news.
    std::vector<sim::Received> NewsRequests(const StockUserInfo& stock) const
    {
        std::vector<sim::Received> found;
        for (const sim::Received& request : server.RequestsOf(sim::Link::Trade))
            if (request.Field("ACTION") == "82" && request.Field("HSSTRING") == "000" &&
                request.Field("STOCKCODE") == Code(stock))
                found.push_back(request);
        return found;
    }
    // The ladder beside the chart shows the stock's prices.
    bool LadderFilled() const
    {
        QMVUIStockDisplayView* stock = Screen() ? Screen()->m_pStockView() : nullptr;
        QMVCMsgWnd* wnd = stock && stock->hqViewMaiMai ? stock->hqViewMaiMai->GetMsgWnd() : nullptr;
        const auto* panel = wnd ? dynamic_cast<const QMVCNowAndTrace*>(wnd->GetNowAndTrace()) : nullptr;
        if (!panel)
            return false;
        for (const ClickMaiMaiPrice& cell : panel->m_MaiMaiPrice())
            if (cell.m_dPrice > 0)
                return true;
        return false;
    }
    void TapRow(int row)
    {
        QMVUIHQINLeftView* names = Screen()->m_pGridView()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
    }
};

TEST_F(StockNewsJourney, TheNewsPaneFollowsTheStockPagesAndOpensAnArticle)
{
    ShowTab(QStringLiteral("股票市场"));
    // The market groups come with the code tables.
    ASSERT_TRUE(waitUntil([this] { return ChooseMenu(QStringLiteral("上证A股")); }, 20000));
    ASSERT_TRUE(waitUntil(
        [this]
        {
            const auto& rows = Screen()->m_pStockList();
            return rows.size() >= 20 && rows.front().m_ciStockCode.m_cCodeType == 0x1101 &&
                   Screen()->m_pGridView()->m_ayNameData.size() >= 20;
        },
        20000));
    ASSERT_TRUE(Idle());
    TapRow(2);
    const StockUserInfo first = Screen()->m_pStockList()[2];
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == Code(first); }));
    ASSERT_TRUE(ShowsNewsOf(first));
    EXPECT_FALSE(NewsRequests(first).empty());

    // Another stock: only its news, whatever the first stock's replies.
    ASSERT_TRUE(Idle());
    click(Screen()->pButtonRight());
    const StockUserInfo second = Screen()->m_pStockList()[3];
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == Code(second); }));
    ASSERT_TRUE(ShowsNewsOf(second));
    EXPECT_FALSE(NewsRequests(second).empty());
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(waitUntil([this] { return LadderFilled(); }, 20000));
    ASSERT_TRUE(waitUntil(TickerResting, 20000));
    settle();
    shot(QStringLiteral("stock-news"));

    // Rolling on past the end of the list turns to the next 19 headlines.
    qmv::TableView* table = List()->m_tableView;
    ASSERT_TRUE(table);
    const QString firstKey = QString::fromUtf8(List()->m_myarray.front().m_nIndex.View());
    for (int round = 0; round < 6 && table->verticalScrollBar()->value() < table->verticalScrollBar()->maximum();
         ++round)
        wheel(table->viewport(), -3);
    wheel(table->viewport(), -3);
    ASSERT_TRUE(waitUntil(
        [&]
        {
            return List()->m_pInfoBase->m_nStartPos == 19 && !List()->m_myarray.empty() &&
                   QString::fromUtf8(List()->m_myarray.front().m_nIndex.View()) != firstKey;
        },
        20000));
    ASSERT_TRUE(ShowsNewsOf(second));
    EXPECT_EQ(NewsRequests(second).back().Field("STARTPOS"), "19");

    // A tapped headline opens its article over the screen; "关闭" closes it.
    ASSERT_TRUE(Idle());
    table->scrollToRow({0, 1});
    settle();
    const QString headline = List()->m_myarray[1].m_newscontent;
    click(table->cellAt({0, 1}));
    QMVUIInfoContentViewController* article = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            auto* navigation = qobject_cast<qmv::NavigationController*>(Screen()->PopoverContent());
            article = navigation ? qobject_cast<QMVUIInfoContentViewController*>(navigation->rootScreen()) : nullptr;
            return article && article->tvContent && article->tvContent->isVisible() &&
                   article->tvContent->toPlainText().contains(headline);
        },
        20000));
    ASSERT_TRUE(Idle());
    settle();
    shot(QStringLiteral("stock-news-article"));
    auto* close = qobject_cast<QAbstractButton*>(
        QMVViewWithTag(article->navigationItem()->titleView(), QMVUIInfoContentViewController::kCloseButtonTag));
    ASSERT_TRUE(close);
    click(close);
    ASSERT_TRUE(waitUntil([this] { return Screen()->PopoverContent() == nullptr; }));
    EXPECT_TRUE(Pane()->isVisible());
}
