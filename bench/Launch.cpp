// Launching to the tab bar with the code tables of 10,000 securities already
// stored (so start-up asks the simulator for no data), against showing an
// empty window of the same libraries.
#include "Harness.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Bundle.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"
#include "quote/core/QMVCDealInitStock.h"
#include "sim/Server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// The simulator and a data folder that a first start has filled.
struct Fixture
{
    QTemporaryDir data;
    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    bool ready = false;

    Fixture()
    {
        if (!data.isValid() || !server.Listen())
            return;
        QMVCMacFilePath::SetDataFolder(data.path());
        qmv::UserDefaults::open(data.filePath(QStringLiteral("UserDefaults.ini")));
        WriteBundle();
        ready = Launch() && Refreshed();
    }

    // The code tables were stored today: the next start asks for none.
    static bool Refreshed() { return QMVServerListDeal::GetCount() != 0; }

    void WriteBundle()
    {
        QFile source(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                     QStringLiteral("/../sim/bundle/config/QMVSystermSetting.ini"));
        if (!source.open(QIODevice::ReadOnly))
            return;
        QStringList lines;
        for (QString line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n')))
        {
            if (line.startsWith(QLatin1String("qmvJHPort=")))
                line = QStringLiteral("qmvJHPort=%1").arg(server.DirectoryPort());
            else if (line.startsWith(QLatin1String("JYServerPort=")))
                line = QStringLiteral("JYServerPort=%1").arg(server.TradePort());
            else if (line.startsWith(QLatin1String("HQServerPort=")))
                line = QStringLiteral("HQServerPort=%1").arg(server.QuotePort());
            lines << line;
        }
        QDir().mkpath(data.filePath(QStringLiteral("bundle/config")));
        QFile target(data.filePath(QStringLiteral("bundle/config/QMVSystermSetting.ini")));
        if (target.open(QIODevice::WriteOnly))
            target.write(lines.join(QLatin1Char('\n')).toUtf8());
        target.close();
        qmv::Bundle::setOverlay(data.filePath(QStringLiteral("bundle")));
    }

    // One start of the client up to its tab bar, then the end of the run.
    bool Launch()
    {
        bool reached = false;
        {
            qmv::Window window;
            VelmoAppDelegate delegate;
            delegate.didFinishLaunchingWithOptions(&window);
            window.show();
            QElapsedTimer bound;
            bound.start();
            while (!(g_tbTabBarController && g_tbTabBarController->count() > 0) && bound.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            reached = g_tbTabBarController && g_tbTabBarController->count() > 0;
            window.setRootScreen(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pDealInitStock.reset();
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        QMVIPadAppObj::ResetForTests();
        return reached;
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

void LaunchToTabBar(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    if (!fixture.ready)
    {
        state.SkipWithError("the first start did not store the code tables");
        return;
    }
    for (auto _ : state)
        if (!fixture.Launch())
            state.SkipWithError("the tab bar was not reached");
}

void EmptyWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        qmv::Window window;
        window.setRootScreen(std::make_unique<qmv::Screen>());
        window.show();
        QCoreApplication::processEvents();
        window.setRootScreen(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QMV_BENCHMARK_PAIR("app: launch to tab bar vs empty window", 4.0, LaunchToTabBar, EmptyWindow);

} // namespace
