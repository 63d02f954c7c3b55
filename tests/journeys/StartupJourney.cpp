// The client starts against the simulator: the splash with its tips, load
// balancing, the start-up data and the tab bar; a second start the same day,
// a dead directory address, minimising and restoring, and a lost network.
#include "SimBundle.h"
#include "app/QMVInitViewController.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Navigation.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVQuoteTypes.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace
{

// 45,400 ms: one move of the manual clock by this much carries a waiting step past its time-out.
constexpr int kTimeOutMs = 150 * 300 + 400;

} // namespace

class StartupJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        // The directory hands out this text as its server list, which leads the client to this
        // run's quote port. The first-start test finds the same text in the user defaults.
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        WriteBundle(QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        // The client goes down first, while the clock and overlay it ran with still stand. Both
        // are process-wide and would otherwise carry over into the next test.
        Stop();
        qmv::Clock::setManual(false);
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The simulator's bundle with this run's ports and the directory list.
    void WriteBundle(const QString& directories)
    {
        ASSERT_TRUE(
            WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort(), directories));
    }

    // Starts the client as the application does and keeps hold of its splash screen. The tips are
    // connected only once the launch call has returned, so they are gathered from what the event
    // loop brings afterwards, beginning with settle().
    void Launch()
    {
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        auto* nav = qobject_cast<qmv::NavigationController*>(window().rootScreen());
        ASSERT_NE(nav, nullptr);
        start = qobject_cast<QMVInitViewController*>(nav->rootScreen());
        ASSERT_NE(start.data(), nullptr);
        QObject::connect(start, &QMVInitViewController::tipShown, [this](const QString& tip) { tips << tip; });
        settle();
    }

    // What ends the process's run: the window's screens and the global objects.
    void Stop()
    {
        // Resetting an empty pointer does nothing, so TearDown may call Stop again after a test
        // that has already stopped the client. The server and the data folder are left as they
        // are, ready for another Launch.
        delegate.reset();
        settle();
    }

    bool OnTabs()
    {
        // The controller can exist before it has tabs, so both are asked for.
        return waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000);
    }
    int Requests(sim::Link link, uint16_t type = 0) const { return int(server.RequestsOf(link, type).size()); }

    // Members are built in this order and destroyed in reverse: the server needs the market and
    // the broker, and the client goes before the server it talks to.
    sim::Market market{7, QDate::currentDate(), 2000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
    // Becomes null by itself when the splash screen is deleted, so waits that use it test it
    // first.
    QPointer<QMVInitViewController> start;
    QStringList tips;
};

TEST_F(StartupJourney, FirstStartShowsEachTipInOrderAndLandsOnTheTabBar)
{
    Launch();
    shot(QStringLiteral("splash"));
    ASSERT_TRUE(OnTabs());
    const QStringList expected{QStringLiteral("正在初始化数据..."), QStringLiteral("正在连接服务器..."),
                               QStringLiteral("正在初始化行情数据..."), QStringLiteral("正在初始化系统板块数据..."),
                               QStringLiteral("正在初始化财务数据...")};
    // Comparing whole lists also catches a tip that is repeated, missing or out of order.
    EXPECT_EQ(tips, expected);
    EXPECT_EQ(Requests(sim::Link::Directory), 1);
    EXPECT_EQ(Requests(sim::Link::Quote, QMVQuoteType::RT_INITIALINFO), 1);
    // The directory's list is kept for the next start.
    EXPECT_EQ(qmv::UserDefaults::value(QStringLiteral("qmvServer")).toString(),
              QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
    EXPECT_TRUE(reads(QStringLiteral("我的自选")) || g_tbTabBarController->count() > 0);
}

TEST_F(StartupJourney, SecondStartThatDayAsksForNoData)
{
    Launch();
    ASSERT_TRUE(OnTabs());
    Stop();
    // Without clearing, the requests of the first start would be counted against the second.
    server.ClearRequests();
    tips.clear();

    Launch();
    ASSERT_TRUE(OnTabs());
    EXPECT_EQ(Requests(sim::Link::Quote, QMVQuoteType::RT_INITIALINFO), 0);
    EXPECT_EQ(Requests(sim::Link::Quote, QMVQuoteType::RT_SERVERFILEINFO), 0);
    EXPECT_EQ(Requests(sim::Link::Quote, QMVQuoteType::RT_CURRENTFINANCEDATA), 0);
    EXPECT_FALSE(tips.contains(QStringLiteral("正在初始化行情数据...")));
}

TEST_F(StartupJourney, DeadFirstDirectoryAddressIsPassedByItsTimeOut)
{
    // Nothing listens on the first address: its attempt ends by the time-out.
    WriteBundle(QStringLiteral("127.0.0.1:1&127.0.0.1"));
    // The clock is stopped before the launch so that no time-out can run down in real time.
    qmv::Clock::setManual(true);
    Launch();
    qmv::Clock::advance(1);
    settle();
    // The dead address is still being tried, so the second one has not been asked yet.
    EXPECT_EQ(Requests(sim::Link::Directory), 0);
    qmv::Clock::advance(kTimeOutMs);
    ASSERT_TRUE(waitUntil([this] { return Requests(sim::Link::Directory) == 1; }));
    ASSERT_TRUE(waitUntil([this] { return start && start->IsBalanced(); }));
    // Real time returns only after balancing is done; the remaining start-up steps run on it.
    qmv::Clock::setManual(false);
    ASSERT_TRUE(OnTabs());
}

TEST_F(StartupJourney, MinimiseClosesTheQuoteLinkAndRestoreReopensIt)
{
    Launch();
    ASSERT_TRUE(OnTabs());
    // The link has to be seen open first, otherwise the later wait for 0 connections could pass
    // with nothing having been closed.
    ASSERT_TRUE(waitUntil([this] { return server.OpenConnections(sim::Link::Quote) == 1; }));
    window().enterBackground();
    EXPECT_EQ(g_nQMVBack, 1);
    ASSERT_TRUE(waitUntil([this] { return server.OpenConnections(sim::Link::Quote) == 0; }));
    window().enterForeground();
    EXPECT_EQ(g_nQMVBack, 0);
    ASSERT_TRUE(waitUntil([] { return g_pComm && g_pComm->IsReady(); }));
    EXPECT_EQ(server.OpenConnections(sim::Link::Quote), 1);
}

TEST_F(StartupJourney, OneMessageForOneLossOfTheNetwork)
{
    Launch();
    ASSERT_TRUE(OnTabs());
    auto messages = [this]
    {
        int n = 0;
        // Only visible alerts count, so a message already answered does not add to the next loss
        // even if its object still exists.
        for (auto* alert : window().findChildren<qmv::Alert*>())
            if (alert->isVisible() && alert->message() == QStringLiteral("网络故障，网络连接中断!"))
                ++n;
        return n;
    };
    qmv::NetworkMonitor::instance().setReachable(false);
    // The repeated report is the point here: unreachable twice in a row is one loss and gives one
    // message.
    qmv::NetworkMonitor::instance().setReachable(false);
    settle();
    EXPECT_EQ(messages(), 1);
    shot(QStringLiteral("network-lost"));
    for (auto* alert : window().findChildren<qmv::Alert*>())
        alert->answer(0);
    settle();
    qmv::NetworkMonitor::instance().setReachable(true);
    // Once the link is back, the next loss is a new one and gets a message of its own.
    ASSERT_TRUE(waitUntil([] { return g_pComm && g_pComm->IsReady(); }));
    qmv::NetworkMonitor::instance().setReachable(false);
    settle();
    EXPECT_EQ(messages(), 1);
}

namespace
{

// A step whose answer the simulator drops once: the directory, the code
// tables, the system block file or the finance data.
struct LostAnswer
{
    const char* name;
    sim::Link link;
    // 0 matches any request on the link, as for the directory.
    uint16_t type;
};

constexpr LostAnswer kLostAnswers[] = {
    {"directory", sim::Link::Directory, 0},
    {"codeTables", sim::Link::Quote, QMVQuoteType::RT_INITIALINFO},
    {"sysBlock", sim::Link::Quote, QMVQuoteType::RT_SERVERFILEINFO},
    {"finance", sim::Link::Quote, QMVQuoteType::RT_CURRENTFINANCEDATA},
};

} // namespace

// The start-up fixture is already a test class, so only the parameter interface is added to it.
class StartupLostAnswerJourney : public StartupJourney, public ::testing::WithParamInterface<LostAnswer>
{
};

TEST_P(StartupLostAnswerJourney, ALostAnswerIsPassedByItsTimeOut)
{
    const LostAnswer lost = GetParam();
    // Requests go on arriving after the test's body, while the application
    // closes: the flag lives as long as the connection.
    auto dropped = std::make_shared<bool>(false);
    QObject::connect(&server, &sim::Server::RequestReceived, &server,
                     [this, lost, dropped](const sim::Received& request)
                     {
                         // Steps before the chosen one are answered normally. With "finance", for
                         // example, the code tables and block file requests pass untouched, and
                         // the first finance request sets the flag. Later requests no longer
                         // match, so a repeat is not dropped by this handler.
                         if (!*dropped && request.link == lost.link && (lost.type == 0 || request.type == lost.type))
                         {
                             *dropped = true;
                             server.FaultsOf(lost.link).dropReplies = 1;
                         }
                     });
    qmv::Clock::setManual(true);
    Launch();
    qmv::Clock::advance(1);
    ASSERT_TRUE(waitUntil([&] { return *dropped; }));
    settle();
    // With the clock standing still the lost step cannot time out, so the tab bar must not be
    // there yet.
    EXPECT_FALSE(g_tbTabBarController);
    // The splash stays with its tip until the time-out moves the sequence on.
    for (int i = 0; i < 4 && !(g_tbTabBarController && g_tbTabBarController->count() > 0); ++i)
    {
        // At most four rounds, 4 x 45,400 = 181,600 ms of manual time, since steps after the lost
        // one may wait on the clock too. The pause after each move leaves the server time to
        // answer, and the loop ends as soon as the tabs are up.
        qmv::Clock::advance(kTimeOutMs);
        waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 3000);
    }
    EXPECT_TRUE(g_tbTabBarController && g_tbTabBarController->count() > 0);
    EXPECT_GE(Requests(lost.link, lost.type), 1);
}

// The step's name becomes the end of the test's name, as in
// EachStep/StartupLostAnswerJourney.ALostAnswerIsPassedByItsTimeOut/finance. GoogleTest wants
// these names unique and made of letters, digits and underscores, so names in the table take no
// spaces.
INSTANTIATE_TEST_SUITE_P(EachStep, StartupLostAnswerJourney, ::testing::ValuesIn(kLostAnswers),
                         [](const ::testing::TestParamInfo<LostAnswer>& step) { return std::string(step.param.name); });
