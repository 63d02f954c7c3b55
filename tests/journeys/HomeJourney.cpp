// The home page against the simulator: its lists, index chart and news filled
// with the simulator's figures and still moving after a visit to another tab;
// each shortcut; the news paged by pulls and an article opened from a tile.
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "platform/Popover.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/home/QMVUINewHomePageViewController.h"
#include "screens/info/QMVUIInfoContentViewController.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportViewController.h"
#include "sim/Information.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QAbstractButton>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

class HomeJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0); // pushes go out when the journey asks
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil([this] { return Home() != nullptr; }, 20000));
        // The page's first requests are answered and their busy overlay is down.
        ASSERT_TRUE(waitUntil([] { return !g_pNewProgress; }, 20000));
    }
    void TearDown() override
    {
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The home page while it is in front.
    QMVUINewHomePageViewController* Home() const
    {
        return qobject_cast<QMVUINewHomePageViewController*>(g_pCurrentShowVC.data());
    }
    QString ShownTab() const
    {
        auto* nav = qobject_cast<qmv::NavigationController*>(g_tbTabBarController->selectedScreen());
        return nav ? nav->title() : QString();
    }
    void TouchTab(const QString& name)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        bar->UpdateItemRects();
        for (const auto& item : bar->itemList())
            if (item->title == name)
                return click(bar, item->drawRect.center());
        ADD_FAILURE() << "no tab " << name.toStdString();
    }
    bool BackHome()
    {
        // The tab on show has its answers first: its busy overlay takes every touch.
        if (!waitUntil([] { return !g_pNewProgress; }, 20000))
        {
            std::string types;
            for (const auto& r : server.Requests())
                types += (r.link == sim::Link::Quote ? std::to_string(r.type) : "T" + r.Field("ACTION")) + " ";
            ADD_FAILURE() << "busy; asked " << types;
        }
        TouchTab(QStringLiteral("首页"));
        const bool home = waitUntil([this] { return Home() != nullptr && !g_pNewProgress; }, 20000);
        if (!home)
            ADD_FAILURE() << "tab " << ShownTab().toStdString() << ", in front "
                          << (g_pCurrentShowVC ? g_pCurrentShowVC->metaObject()->className() : "none");
        return home;
    }

    static int PriceColumn(const QMVUIReportGridView& grid)
    {
        for (std::size_t j = 0; j < grid.m_ayTitle.size(); ++j)
            if (grid.m_ayTitle[j].m_nsName == QStringLiteral("最新") ||
                grid.m_ayTitle[j].m_nsName == QStringLiteral("现价"))
                return int(j);
        return -1;
    }
    // Each row of the pane named and priced as the simulator has it.
    bool ListMatches(const QMVUIReportGridView* grid, const std::vector<StockUserInfo>& stocks, std::size_t rows,
                     std::string* why)
    {
        if (!grid || stocks.size() < rows || grid->m_ayGriddata.size() < rows)
        {
            *why = "rows " + std::to_string(stocks.size());
            return false;
        }
        for (std::size_t i = 0; i < stocks.size(); ++i)
        {
            const StockUserInfo& stock = stocks[i];
            const sim::Security* security =
                market.Find(stock.m_ciStockCode.m_cCodeType, std::string(CodeText(stock.m_ciStockCode)));
            if (!security)
            {
                *why = "not the simulator's: " + std::string(CodeText(stock.m_ciStockCode));
                return false;
            }
            const QString name = i < grid->m_ayNameData.size() ? grid->m_ayNameData[i].nsName.trimmed() : QString();
            if (name != security->name.trimmed())
            {
                *why = "row " + std::to_string(i) + " named " + name.toStdString();
                return false;
            }
            // The price column reads the simulator's latest price.
            const int column = PriceColumn(*grid);
            if (column < 0 || std::size_t(column) >= grid->m_ayGriddata[i].size())
            {
                *why = "no price column";
                return false;
            }
            const double shown = grid->m_ayGriddata[i][std::size_t(column)].nsName.trimmed().toDouble();
            const double price = double(market.QuoteOf(*security).price) / 1000.0;
            if (std::abs(shown - price) > 0.0051)
            {
                *why =
                    "row " + std::to_string(i) + " priced " + std::to_string(shown) + " not " + std::to_string(price);
                return false;
            }
        }
        return true;
    }
    bool ListShows(const QMVUIHomePageReportGridView* pane, std::size_t rows)
    {
        std::string why;
        const bool shown =
            waitUntil([&] { return ListMatches(pane->m_pReportGrid(), pane->m_pStockList(), rows, &why); }, 20000);
        if (!shown)
            ADD_FAILURE() << pane->m_lbTitle()->text().toStdString() << ": " << why;
        return shown;
    }
    QMVCFenshiAnalysis* IndexTrend() const
    {
        QMVUIHomePageSZIndexView* panel = Home() ? Home()->m_pSZIndex() : nullptr;
        QMVCMsgWnd* wnd = panel && panel->m_bHQSZIndexFenShi() ? panel->m_bHQSZIndexFenShi()->GetMsgWnd() : nullptr;
        return wnd && wnd->GetFenShiObj() ? wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi)
                                          : nullptr;
    }
    // The index chart holds the simulator's day, minute by minute.
    bool IndexShowsDay(const sim::Security& index)
    {
        const auto trend = market.Trend(index);
        return waitUntil(
            [&]
            {
                const QMVCFenshiAnalysis* page = IndexTrend();
                if (!page || page->m_nValueNum != int(trend.size()) || trend.empty())
                    return false;
                for (std::size_t i = 0; i < trend.size(); ++i)
                    if (page->m_pPriceValues[i] != trend[i].price)
                        return false;
                return true;
            },
            20000);
    }
    // The headlines of the news page at the start position, as the simulator serves them.
    QStringList Headlines(int start)
    {
        const auto reply =
            sim::InformationAnswer(41011, {{"STARTPOS", std::to_string(start)}, {"MAXCOUNT", "20"}}, market);
        QStringList titles;
        if (!reply)
            return titles;
        for (const QString& line : QString::fromStdString(reply->at("GRIDDATA")).split(QStringLiteral("\r\n")))
            if (const QStringList cells = line.split(QLatin1Char('|')); cells.size() >= 4)
                titles << cells[3];
        return titles;
    }
    QStringList Tiles() const
    {
        QStringList titles;
        if (QMVUIHomePageInfoView* news = Home() ? Home()->m_pNewInfoView() : nullptr)
            for (const auto& tile : news->m_ArrayView())
                if (tile)
                    titles << tile->m_CurInfoItem().m_newscontent;
        return titles;
    }
    bool NewsShows(int start)
    {
        const QStringList expected = Headlines(start);
        const bool shown = waitUntil([&] { return !expected.isEmpty() && Tiles() == expected; }, 20000);
        if (!shown)
            ADD_FAILURE() << "news at " << start << ": " << Tiles().join(QLatin1Char(',')).toStdString();
        return shown;
    }
    std::size_t Pushes() const { return server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size(); }
    // The codes of each push subscription from the given one on.
    std::vector<std::set<std::string>> SubscriptionsFrom(std::size_t first) const
    {
        std::vector<std::set<std::string>> subscriptions;
        const auto asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH);
        for (std::size_t i = first; i < asked.size(); ++i)
        {
            std::set<std::string>& codes = subscriptions.emplace_back();
            if (const auto ask = qmv::ReadAskData(asked[i].bytes))
                for (const CodeInfo& code : ask->codes)
                    codes.insert(std::string(CodeText(code)));
        }
        return subscriptions;
    }

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

TEST_F(HomeJourney, HomeIsFilledAndStaysLiveAfterAnotherTab)
{
    QMVUINewHomePageViewController* home = Home();
    ASSERT_TRUE(ListShows(home->m_pUserStock(), 2));
    ASSERT_TRUE(ListShows(home->m_pGuoJiIndex(), 2));
    ASSERT_TRUE(ListShows(home->m_pHuShenAStock(), 20));
    for (const StockUserInfo& stock : home->m_pHuShenAStock()->m_pStockList())
        EXPECT_TRUE(stock.m_ciStockCode.m_cCodeType == 0x1101 || stock.m_ciStockCode.m_cCodeType == 0x1201)
            << std::hex << stock.m_ciStockCode.m_cCodeType;
    const sim::Security* index = market.Find(0x1100, "1A0001");
    ASSERT_TRUE(index);
    ASSERT_TRUE(IndexShowsDay(*index));
    EXPECT_EQ(home->m_pSZIndex()->m_lbTitle()->text(), QStringLiteral("上证指数"));
    ASSERT_TRUE(NewsShows(0));
    EXPECT_TRUE(reads(QStringLiteral("最新要闻")));
    EXPECT_TRUE(reads(Headlines(0).front()));
    shot(QStringLiteral("home"));

    // Another tab subscribes its own list; back home, the page subscribes its stocks again.
    TouchTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(waitUntil(
        []
        {
            auto* list = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
            return list && list->m_pStockList().size() >= 2 && !g_pNewProgress;
        },
        20000));
    settle();
    const std::size_t before = Pushes();
    ASSERT_TRUE(BackHome());
    // The server keeps one subscription a link. The ranking's new rows come
    // with one of their own, without the index; the page's, with the index
    // and every pane's stocks, follows it.
    const std::string indexCode = "1A0001";
    ASSERT_TRUE(waitUntil(
        [&]
        {
            std::set<std::string> ranked;
            for (const StockUserInfo& stock : home->m_pHuShenAStock()->m_pStockList())
                ranked.insert(std::string(CodeText(stock.m_ciStockCode)));
            const auto holdsRanked = [&](const std::set<std::string>& codes)
            { return std::includes(codes.begin(), codes.end(), ranked.begin(), ranked.end()); };
            const auto subscriptions = SubscriptionsFrom(before);
            const auto alone =
                std::find_if(subscriptions.rbegin(), subscriptions.rend(),
                             [&](const auto& codes) { return holdsRanked(codes) && !codes.count(indexCode); });
            return !ranked.empty() && alone != subscriptions.rend() && alone != subscriptions.rbegin() &&
                   subscriptions.back().count(indexCode) && holdsRanked(subscriptions.back());
        },
        20000));

    // The index chart moves on with the next push.
    const int minutes = IndexTrend()->m_nValueNum;
    market.SetNow(market.Now() + 180);
    server.PushNow();
    ASSERT_TRUE(waitUntil([&] { return IndexTrend()->m_nValueNum > minutes; }, 20000));
    EXPECT_EQ(IndexTrend()->m_pPriceValues[std::size_t(IndexTrend()->m_nValueNum - 1)], market.QuoteOf(*index).price);

    // The overseas segments chart London gold and the US crude oil index.
    const std::pair<int, const char*> overseas[] = {{2, "60881"}, {3, "633"}};
    for (const auto& [segment, code] : overseas)
    {
        SCOPED_TRACE(code);
        qmv::SegmentedControl* segments = home->m_pSZIndex()->m_segStockView();
        click(segments, segments->segmentRect(segment).center());
        const sim::Security* instrument = market.Find(segment == 2 ? 0x5900 : 0x5400, code);
        ASSERT_TRUE(instrument);
        ASSERT_TRUE(IndexShowsDay(*instrument));
        EXPECT_EQ(home->m_pSZIndex()->m_lbTitle()->text(), instrument->name);
    }
}

// The server keeps one push subscription a link. A home pane keeps its
// quote window on the link while another tab is in front, and the ranking's
// sorted page can come back after the customer has left: it must not take
// the subscription of the list now in front.
TEST_F(HomeJourney, ALateHomeReplyLeavesTheFrontListMoving)
{
    QMVUINewHomePageViewController* home = Home();
    ASSERT_TRUE(ListShows(home->m_pHuShenAStock(), 20));
    const auto frontList = [] { return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data()); };
    TouchTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(
        waitUntil([&] { return frontList() && frontList()->m_pStockList().size() >= 2 && !g_pNewProgress; }, 20000));
    settle();

    // Back home the ranking's page is slow, and the market has moved on so
    // that its rows change; the customer leaves before the page comes.
    const std::uint16_t sortType = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_REPORTSORT).empty()
                                       ? QMVQuoteType::RT_BLOCKSORT
                                       : QMVQuoteType::RT_REPORTSORT;
    sim::Faults& faults = server.FaultsOf(sim::Link::Quote);
    faults.slowType = sortType;
    faults.slowMs = 1500;
    market.SetNow(market.Now() + 600);
    const std::size_t sorts = server.RequestsOf(sim::Link::Quote, sortType).size();
    TouchTab(QStringLiteral("首页"));
    ASSERT_TRUE(waitUntil([&] { return server.RequestsOf(sim::Link::Quote, sortType).size() > sorts; }, 20000));
    const std::size_t before = Pushes();
    TouchTab(QStringLiteral("我的自选"));
    QMVUIReportViewController* list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = frontList()) != nullptr && Pushes() > before; }, 20000));

    // The late page reaches the hidden ranking, and the list in front keeps
    // the subscription it sent.
    ASSERT_TRUE(ListShows(home->m_pHuShenAStock(), 20));
    settle();
    faults.slowType = 0;
    std::set<std::string> listed;
    for (const StockUserInfo& stock : list->m_pStockList())
        listed.insert(std::string(CodeText(stock.m_ciStockCode)));
    const auto subscriptions = SubscriptionsFrom(before);
    ASSERT_FALSE(subscriptions.empty());
    EXPECT_TRUE(std::includes(subscriptions.back().begin(), subscriptions.back().end(), listed.begin(), listed.end()))
        << "the last of " << subscriptions.size() << " subscriptions holds " << subscriptions.back().size() << " codes";

    // The list's figures move with the next push.
    market.SetNow(market.Now() + 180);
    server.PushNow();
    std::string why;
    EXPECT_TRUE(
        waitUntil([&] { return ListMatches(list->m_pGridView(), list->m_pStockList(), listed.size(), &why); }, 20000))
        << why;
    shot(QStringLiteral("watch-list-after-late-home-reply"));
}

// A row of a home list double tapped opens its stock in the watch-list tab,
// and the stock is among those recently viewed.
TEST_F(HomeJourney, AStockOpenedFromAHomeListIsRecentlyViewed)
{
    QMVUIHomePageReportGridView* pane = Home()->m_pHuShenAStock();
    ASSERT_TRUE(ListShows(pane, 20));
    const std::string code(CodeText(pane->m_pStockList()[2].m_ciStockCode));
    QMVUIHQINLeftView* names = pane->m_pReportGrid()->m_pINLeftView();
    ASSERT_TRUE(names);
    doubleClick(names, QPoint(names->width() / 2, 2 * names->cellHeight + names->cellHeight / 2));
    ASSERT_TRUE(waitUntil([&] { return ShownTab() == QStringLiteral("我的自选"); }));
    QMVCMsgWnd::GetRecentBrowseCount(true);
    ASSERT_FALSE(g_ayRecentBrowse.empty());
    EXPECT_EQ(std::string(CodeText(g_ayRecentBrowse.front().m_ciStockCode)), code);
}

TEST_F(HomeJourney, EachShortcutOpensWhatItNames)
{
    QMVUIHomePageLeftView* left = Home()->m_pNewLeftView();
    ASSERT_TRUE(left);

    // The web shortcuts push a full-screen page with its own bar to go back.
    const std::pair<int, QString> pages[] = {
        {4, QStringLiteral("http://127.0.0.1:8090/?filter=planList&op=new_free")},
        {5, QStringLiteral("http://127.0.0.1:8090/shuju.php?catid=26")},
    };
    for (const auto& [button, address] : pages)
    {
        SCOPED_TRACE(button);
        click(left->button(button));
        auto* page = qobject_cast<QMVUIBasePopEmpytViewController*>(g_navigationController->topScreen());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), left->button(button)->text());
        EXPECT_EQ(page->showURLData, address);
        EXPECT_FALSE(g_navigationController->isNavigationBarHidden());
        g_navigationController->pop(false);
        ASSERT_TRUE(waitUntil([this] { return Home() != nullptr && g_navigationController->count() == 1; }));
        settle();
        EXPECT_TRUE(g_navigationController->isNavigationBarHidden());
    }

    // The search field opens the search beside it; a chosen stock shows in the watch-list tab.
    click(left->m_searchBar());
    ASSERT_TRUE(waitUntil([left] { return left->popoverVC() && left->popoverContent(); }));
    EXPECT_TRUE(left->popoverVC()->isVisible());
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = 0x1101;
    SetCodeText(stock.m_ciStockCode, "600000");
    left->OnSelectStock(&stock);
    ASSERT_TRUE(waitUntil([&] { return ShownTab() == QStringLiteral("我的自选"); }));
    EXPECT_FALSE(left->popoverVC());
    ASSERT_TRUE(BackHome());

    // The tab shortcuts; the market tab opens the entry named.
    auto marketList = [] { return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data()); };
    struct Case
    {
        int button;
        const char* tab;
        const char* list; // the list the market tab then shows, or none
    };
    const Case cases[] = {
        {0, "股票市场", "我的自选"},
        {1, "股票市场", nullptr},
        {3, "股票市场", "上海商品"},
    };
    // The trading tab asks for its login first: the sheet opens over the home page.
    click(Home()->m_pNewLeftView()->button(2));
    ASSERT_TRUE(waitUntil([this] { return reads(QStringLiteral("交易登录")); }));
    EXPECT_EQ(ShownTab(), QStringLiteral("首页"));
    for (auto* sheet : window().findChildren<qmv::FormSheet*>())
        if (sheet->isVisible())
            key(sheet, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return !reads(QStringLiteral("交易登录")); }));
    settle();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Home());
        click(Home()->m_pNewLeftView()->button(c.button));
        ASSERT_TRUE(waitUntil([&] { return ShownTab() == QString::fromUtf8(c.tab); })) << ShownTab().toStdString();
        if (c.list)
        {
            EXPECT_TRUE(waitUntil(
                [&]
                {
                    auto* list = marketList();
                    return list && list->m_ReportInfo().m_strPageName.contains(QString::fromUtf8(c.list));
                },
                20000))
                << (marketList() ? marketList()->m_ReportInfo().m_strPageName.toStdString() : "no list");
        }
        if (&c != &cases[std::size(cases) - 1])
        {
            ASSERT_TRUE(BackHome());
        }
    }
}

TEST_F(HomeJourney, NewsPagesByPullAndOpensAnArticle)
{
    QMVUINewHomePageViewController* home = Home();
    ASSERT_TRUE(NewsShows(0));
    QMVUIHomePageInfoView* news = home->m_pNewInfoView();
    qmv::ScrollView* scroll = news->m_scorllInfoView();
    const QPoint middle(scroll->width() / 2, scroll->height() / 2);

    // On the first page a pull down past the top changes nothing.
    drag(scroll->viewport(), QPoint(middle.x(), 10), QPoint(middle.x(), scroll->height() - 10));
    settle();
    EXPECT_EQ(news->m_pInfomation()->m_nStartPos, 0);
    // At the end of the ten rows a pull up past it turns the page, which shows from its top.
    scroll->setContentOffset({0, news->m_vContentView()->height()});
    drag(scroll->viewport(), QPoint(middle.x(), scroll->height() - 10), QPoint(middle.x(), 10));
    ASSERT_TRUE(NewsShows(19));
    EXPECT_EQ(scroll->contentOffset().y(), 0);
    // A pull down past the top goes back.
    drag(scroll->viewport(), QPoint(middle.x(), 10), QPoint(middle.x(), scroll->height() - 10));
    ASSERT_TRUE(NewsShows(0));

    // A tile opens its article in a pop-over of the home page.
    QMVUIInfoView* tile = news->m_ArrayView()[1];
    ASSERT_TRUE(tile);
    const QString headline = tile->m_CurInfoItem().m_newscontent;
    scroll->setContentOffset({0, 0});
    settle();
    click(tile->m_btnContent());
    QMVUIInfoContentViewController* article = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            auto* stack = qobject_cast<qmv::NavigationController*>(home->PopoverContent());
            article = stack ? qobject_cast<QMVUIInfoContentViewController*>(stack->rootScreen()) : nullptr;
            return article && article->tvContent && article->tvContent->isVisible() &&
                   article->tvContent->toPlainText().contains(headline);
        },
        20000));
    EXPECT_TRUE(article->tvContent->toPlainText().contains(QStringLiteral("以下内容为模拟资讯")));
    const auto asked = server.RequestsOf(sim::Link::Trade);
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [&](const sim::Received& r)
                            { return r.Field("HSSTRING") == tile->m_CurInfoItem().m_nIndex.View(); }));
    shot(QStringLiteral("home-article"));

    // Its close button shuts the pop-over.
    auto* close = qobject_cast<QAbstractButton*>(
        QMVViewWithTag(article->navigationItem()->titleView(), QMVUIInfoContentViewController::kCloseButtonTag));
    ASSERT_TRUE(close);
    click(close);
    EXPECT_TRUE(waitUntil([home] { return !home->PopoverContent(); }));
}
