#pragma once
// The ground of the journeys on the watch-list and market tabs: the client
// started against the simulator, the tab and menu chosen by touch, the list
// and the stock beside it read back.
#include "LeftMenuJourney.h"
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Overlay.h"
#include "platform/TableView.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::string Code(const StockUserInfo& stock)
{
    return std::string(CodeText(stock.m_ciStockCode));
}

class StockScreenJourney : public WithLeftMenu<qmv::test::Journey>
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
        EditBundle();
        Start();
    }
    // Hook: a journey changes the bundle's settings before the start.
    virtual void EditBundle() {}
    void TearDown() override
    {
        for (const QString& text : alerts)
            EXPECT_TRUE(expectedAlerts.contains(text)) << "an alert stood: " << text.toStdString();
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
        delegate.reset();
        settle();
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
        ASSERT_TRUE(waitUntil([this, title] { return List() && List()->title() == title; }));
    }
    QMVUIReportStockViewController* Screen() const
    {
        return qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
    }
    // The quote list in front, with or without the stock beside it.
    QMVUIReportViewController* List() const
    {
        return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
    }
    QMVUIReportGridView* Grid() const { return List() ? List()->m_pGridView() : nullptr; }
    bool HasRows(int rows)
    {
        return waitUntil([this, rows] { return Grid() && int(Grid()->m_ayNameData.size()) >= rows; }, 20000);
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
    // The busy overlay holds back every touch until the replies are in. An
    // alert standing over the screen is answered and its text kept in
    // `alerts`; one that the journey has not named in `expectedAlerts` fails
    // the wait with its text.
    testing::AssertionResult Idle()
    {
        const auto busy = [] { return g_pNewProgress && g_pNewProgress->isVisible(); };
        for (int round = 0; round < 10; ++round)
        {
            if (!waitUntil([&] { return !busy(); }, 20000))
                return testing::AssertionFailure() << "the busy box still stands";
            settle();
            auto* alert = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window().canvas()));
            if (!alert && !busy())
                return testing::AssertionSuccess();
            if (!alert)
                continue;
            const QString text = alert->title() + QStringLiteral(" / ") + alert->message();
            alerts << text;
            alert->answer(0);
            if (!expectedAlerts.contains(text))
                return testing::AssertionFailure() << "an alert stood: " << text.toStdString();
        }
        return testing::AssertionFailure() << "the screen never came to rest";
    }
    QWidget* Splitter() const { return Screen()->m_pReportBGView()->Splitter(); }

    // The alerts that Idle() answered, and those a journey waits for.
    QStringList alerts;
    QStringList expectedAlerts;

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};
