// Stepping quickly through stocks of every market family beside the list,
// faster than the replies come back: after every step the title, the stock
// view's name and the figures of every pane belong to the one security
// chosen, never to one chosen before it, and in the end each pane shows the
// simulator's figures of the last one.
#include "LeftMenuJourney.h"
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/Bundle.h"
#include "platform/TableView.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QLabel>

#include <functional>
#include <sstream>

namespace
{

std::string Code(const StockUserInfo& stock)
{
    return std::string(CodeText(stock.m_ciStockCode));
}

QString Name(const StockUserInfo& stock)
{
    return GetStockInfoName(&stock).GetNsString();
}

// Replies of the quote link are held this long, so that several steps go
// out before the first answer is in.
constexpr int kReplyDelayMs = 400;

} // namespace

class StockStepJourney : public WithLeftMenu<qmv::test::Journey>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0);
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
    }
    void TearDown() override
    {
        server.FaultsOf(sim::Link::Quote).delayMs = 0;
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    void ShowTab(const QString& title)
    {
        ClearTheWay();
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
    QMVUIStockDisplayView* View() const { return Screen() ? Screen()->m_pStockView() : nullptr; }

    // Alerts over the screen (the news pane's request meets a trading
    // server without a login) are answered, and the loading box is tapped
    // away, as a user in a hurry does.
    void ClearTheWay()
    {
        for (int round = 0; round < 5; ++round)
        {
            settle();
            if (QWidget* ok = find(QStringLiteral("确定")))
            {
                click(ok);
                continue;
            }
            if (g_pNewProgress && g_pNewProgress->isVisible())
            {
                click(g_pNewProgress.data());
                continue;
            }
            return;
        }
    }
    bool HasStockShown() const
    {
        return View() && View()->isVisible() && !Code(*View()->GetStock()).empty() &&
               Code(*View()->GetStock()) == Code(*Screen()->GetStock());
    }
    // Taps a row of the list by its name.
    void TapRow(int row)
    {
        ClearTheWay();
        QMVUIHQINLeftView* names = Screen()->m_pGridView()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
    }
    // A step with the title strip's next arrow; the stock it shows.
    StockUserInfo StepNext()
    {
        ClearTheWay();
        click(Screen()->pButtonRight());
        return *Screen()->GetStock();
    }

    const sim::Security* Security(const StockUserInfo& stock) const
    {
        return market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock));
    }
    // What differs between what the screen shows and the chosen security;
    // empty when the title, the stock view and every visible pane show that
    // security, each pane with its own figures or none yet. With complete,
    // every pane must have its figures.
    std::string Mismatch(const StockUserInfo& chosen, bool complete) const
    {
        std::ostringstream out;
        const std::string code = Code(chosen);
        const QString name = Name(chosen);
        const sim::Security* security = Security(chosen);
        if (!security)
            return "the simulator has no " + code;
        QMVUIStockDisplayView* view = View();
        if (!view || Code(*Screen()->GetStock()) != code || Code(*view->GetStock()) != code)
            return "the screen is on " + Code(*Screen()->GetStock()) + " and its stock view on " +
                   (view ? Code(*view->GetStock()) : "nothing") + ", not " + code;
        const QString title = Screen()->plblTitle() ? Screen()->plblTitle()->text() : QString();
        if (title != name + QLatin1Char(' ') + QString::fromStdString(code))
            out << "title reads " << title.toStdString() << "; ";
        const QString label = view->pLblStockName ? view->pLblStockName->text() : QString();
        if (label != name + QLatin1Char(' ') + QString::fromStdString(code))
            out << "stock view reads " << label.toStdString() << "; ";

        const sim::Quote quote = market.QuoteOf(*security);
        const std::pair<const char*, QMVUIBaseHQView*> panes[] = {
            {"latest price", view->hqViewNewPrice}, {"ladder", view->hqViewMaiMai},   {"report", view->hqViewReport},
            {"ticks", view->hqViewRight},           {"main chart", view->hqViewMain},
        };
        for (const auto& [role, pane] : panes)
        {
            if (!pane || pane->isHidden())
                continue;
            QMVCMsgWnd* window = pane->GetMsgWnd();
            const StockUserInfo* current = window ? window->GetCurrentStock() : nullptr;
            if (!current || Code(*current) != code)
            {
                out << role << " is on " << (current ? Code(*current) : "nothing") << "; ";
                continue;
            }
            // Every market's block starts with open, high, low and price; an
            // index's may stand in the index block instead.
            int32_t price = window->m_nowData.m_nowData.m_lNewPrice;
            if (price == 0 && MakeIndexMarket(chosen.m_ciStockCode.m_cCodeType))
                price = window->m_ABprice.m_indData.m_lNewPrice;
            if ((price != 0 || complete) && price != quote.price)
                out << role << " shows price " << price << " for " << quote.price << "; ";
        }
        const QMVCFenshiAnalysis* trend = Trend();
        if (trend)
        {
            const auto points = market.Trend(*security);
            if (Code(trend->m_stockInfo) != code)
                out << "intraday chart is on " << Code(trend->m_stockInfo) << "; ";
            else if (trend->m_nValueNum > 0 || complete)
            {
                if (points.empty() || trend->m_nValueNum != int(points.size()) ||
                    trend->m_pPriceValues[points.size() - 1] != points.back().price)
                    out << "intraday chart has " << trend->m_nValueNum << " points, not those of " << code << "; ";
            }
        }
        else if (complete)
            out << "no intraday chart; ";
        return out.str();
    }
    const QMVCFenshiAnalysis* Trend() const
    {
        QMVUIBaseHQView* main = View() ? View()->hqViewMain.data() : nullptr;
        QMVCMsgWnd* window = main ? main->GetMsgWnd() : nullptr;
        return window ? window->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi) : nullptr;
    }
    // Steps through the list several times per reply, checking after every
    // step, then waits for the last stock's own figures.
    void StepQuickly(int steps)
    {
        server.FaultsOf(sim::Link::Quote).delayMs = kReplyDelayMs;
        StockUserInfo shown{};
        for (int step = 0; step < steps; ++step)
        {
            const StockUserInfo before = *Screen()->GetStock();
            shown = StepNext();
            ASSERT_NE(Code(shown), Code(before)) << "step " << step;
            EXPECT_EQ(Mismatch(shown, false), "") << "step " << step << " to " << Code(shown);
            if (step % 3 == 1)
            {
                // A push for the stocks subscribed so far arrives mid-way.
                for (const StockUserInfo& moved : {before, shown})
                    if (const sim::Security* security = Security(moved))
                        market.ScriptPrice(*security, market.QuoteOf(*security).price + 1);
                server.PushNow();
                // The push is in once the panes show its prices; until then
                // they hold the stock's own figures from before.
                waitUntil([&] { return Mismatch(shown, false).empty(); }, 20000);
                EXPECT_EQ(Mismatch(shown, false), "") << "push after step " << step;
            }
        }
        server.FaultsOf(sim::Link::Quote).delayMs = 0;
        // Every late reply of the stocks before is in by the time the last
        // stock's figures are.
        std::string last;
        const bool complete = waitUntil(
            [&]
            {
                last = Mismatch(shown, true);
                return last.empty();
            },
            30000);
        EXPECT_TRUE(complete) << Code(shown) << ": " << last;
    }

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

// The watch list holds one security of each family; the arrows step through
// them in turn.
TEST_F(StockStepJourney, TheWatchListStepsAcrossEveryFamily)
{
    const std::function<bool(const sim::Security&)> families[] = {
        [](const sim::Security& s) { return s.type == 0x1101; },                     // Shanghai A share
        [](const sim::Security& s) { return s.code == "1A0001"; },                   // Shanghai index
        [](const sim::Security& s) { return (s.type & 0xF000) == 0x2000; },          // Hong Kong
        [](const sim::Security& s) { return s.type == 0x1201; },                     // Shenzhen A share
        [](const sim::Security& s) { return (s.type & 0xF000) == 0x4000; },          // futures
        [](const sim::Security& s) { return (s.type & 0xF000) == 0x8000; },          // foreign exchange
        [](const sim::Security& s) { return (s.type & 0xF000) == 0x5000; },          // overseas
        [](const sim::Security& s) { return s.type == 0x1200 && s.code != "2A01"; }, // Shenzhen index
    };
    std::vector<StockUserInfo> list;
    for (const auto& wanted : families)
        for (const sim::Security& security : market.Securities())
            if (wanted(security))
            {
                StockUserInfo stock{};
                stock.m_ciStockCode.m_cCodeType = security.type;
                SetCodeText(stock.m_ciStockCode, security.code);
                SetStockInfoName(security.name.toUtf8().constData(), &stock);
                list.push_back(stock);
                break;
            }
    ASSERT_EQ(list.size(), std::size(families));
    ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, list), 0);
    QMVCMsgWnd::GetUserStock(0, true);

    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(waitUntil([this, &list] { return Screen()->m_pStockList().size() == list.size() && View(); }, 20000));
    ASSERT_TRUE(waitUntil([this] { return HasStockShown(); }, 20000));
    StepQuickly(int(list.size()) * 2 + 1);
}

// The market tabs: in each family's market, the arrows step down its list.
TEST_F(StockStepJourney, TheMarketTabsStepThroughEachFamily)
{
    struct Choice
    {
        const char* group;
        const char* market; // in the group, or none for its first market
        uint16_t family;
    };
    constexpr Choice kChoices[] = {
        {"上证A股", nullptr, 0x1000},  {"港股市场", "港股主板", 0x2000}, {"大盘指数", nullptr, 0x1000},
        {"期货市场", nullptr, 0x4000}, {"外汇市场", nullptr, 0x8000},    {"外盘市场", nullptr, 0x5000},
    };
    for (const QString& tab : {QStringLiteral("股票市场"), QStringLiteral("综合排名")})
    {
        ShowTab(tab);
        ASSERT_TRUE(waitUntil([this] { return View() && !Screen()->m_pStockList().empty(); }, 20000))
            << tab.toStdString();
        for (const Choice& choice : kChoices)
        {
            SCOPED_TRACE(tab.toStdString() + " " + choice.group);
            if (!Screen()->bShowLeftMenu)
            {
                // The title strip's full-screen button brings the menu back.
                ClearTheWay();
                click(Screen()->btnFullScreen());
                ASSERT_TRUE(waitUntil([this] { return Screen()->bShowLeftMenu; }));
            }
            const std::string before = Screen()->m_pStockList().empty() ? "" : Code(Screen()->m_pStockList().front());
            server.FaultsOf(sim::Link::Quote).delayMs = kReplyDelayMs;
            ClearTheWay();
            const int group = MenuRow(QString::fromUtf8(choice.group));
            ASSERT_TRUE(ChooseMenu(QString::fromUtf8(choice.group)));
            if (choice.market)
            {
                ASSERT_TRUE(waitUntil([&] { return MenuRow(QString::fromUtf8(choice.market), group) >= 0; }));
                ClearTheWay();
                ASSERT_TRUE(ChooseMenu(QString::fromUtf8(choice.market), group));
            }
            // Before the new market's rows are in, the user takes a row of
            // the list still on show.
            ClearTheWay();
            if (Screen()->m_pStockList().size() > 1)
                TapRow(1);
            ASSERT_TRUE(waitUntil(
                [&]
                {
                    const auto& rows = Screen()->m_pStockList();
                    return rows.size() >= 4 && Code(rows.front()) != before &&
                           (rows.front().m_ciStockCode.m_cCodeType & 0xF000) == choice.family;
                },
                20000));
            // Whatever the list did meanwhile, the title and the stock beside
            // it name one security.
            if (View()->isVisible())
            {
                EXPECT_EQ(Mismatch(*Screen()->GetStock(), false), "") << "after the new list came in";
            }
            // The menu gives way to the list beside the stock once a row of
            // the new market is chosen.
            ClearTheWay();
            TapRow(0);
            ASSERT_TRUE(waitUntil(
                [this]
                {
                    if (!HasStockShown() || Screen()->bShowLeftMenu)
                        TapRow(0);
                    return HasStockShown() && !Screen()->bShowLeftMenu;
                },
                20000));
            StepQuickly(3);
        }
    }
}
