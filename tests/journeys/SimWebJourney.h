#pragma once
// The whole client against the simulator and its web server, with the
// bundle's web addresses pointed at this run's server: the ground of the
// journeys through web pages.
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "quote/core/QMVCDealInitStock.h"
#include "sim/Server.h"
#include "sim/WebServer.h"
#include "support/Journey.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIGlobals.h"

#include <QFile>

class SimWebJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        ASSERT_TRUE(web.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        ASSERT_TRUE(PointPagesAtThisRun());
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil([] { return g_navigationController && g_pCurrentShowVC; }, 20000));
    }
    void TearDown() override
    {
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }
    // Hook: further changes to the settings file before the client starts.
    virtual void AdjustSettings(QString& text) { (void)text; }

    QString Address(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(web.Port()).arg(path);
    }
    // Brings forward the tab of the title, which stands behind "更多" on the bar.
    void OpenMoreTab(const QString& title)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        bar->UpdateItemRects();
        click(bar, bar->itemList().back()->drawRect.center());
        auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(g_tbTabBarController->popoverContent());
        ASSERT_TRUE(more);
        for (const auto& item : more->ayMoreItems)
            if (item->title == title)
                return click(more->moreView(), item->drawRect.center());
        ADD_FAILURE() << "no tab " << title.toStdString();
    }

    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    sim::WebServer web{market};
    std::unique_ptr<VelmoAppDelegate> delegate;

private:
    // The bundle's pages on this run's web server.
    bool PointPagesAtThisRun()
    {
        QFile file(dataFolder() + QStringLiteral("/bundle/config/QMVSystermSetting.ini"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.replace(QStringLiteral("127.0.0.1:8090"), QStringLiteral("127.0.0.1:%1").arg(web.Port()));
        AdjustSettings(text);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }
};
