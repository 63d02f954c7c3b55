/*
 * Runs the application delegate in a real window: how it builds tabs from a profile, which tabs it
 * lets the user select, and how it handles push data, proxy settings and reconnect requests.
 * MainScreen tests call Build first, which fills the global profile and then lets InitApplication
 * create the tab bar from it. The login flag, profile, style, server list and badge are globals,
 * so each test that changes one puts it back. The plain tests at the end need no tab bar and use a
 * delegate of their own.
 */
#include "app/VelmoAppDelegate.h"

#include "app/QMVTabBarProfile.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace
{

// The main screen built from a profile of the given page ids, in a window.
class MainScreen : public ::testing::Test
{
protected:
    // Each string is one page entry of the profile. The profile and the window must both be set
    // before InitApplication, which creates the tabs from them.
    void Build(std::initializer_list<const char*> pages)
    {
        g_pQMVTabBarProfile = std::make_unique<QMVTabBarProfile>();
        for (const char* page : pages)
            g_pQMVTabBarProfile->m_ayTabBarItem.push_back(QMVPageInfoItem::CreateByString(page));
        window.show();
        delegate.window = &window;
        delegate.InitApplication();
        ASSERT_TRUE(delegate.rootTabBarController);
    }
    void TearDown() override
    {
        // The flag is global; left set, it would log the next test in.
        g_nJYLoginFlag = 0;
        for (auto* alert : window.findChildren<qmv::Alert*>())
            alert->answer(1);
        // The window lets go of the root screen first, then the pending deletions run, and the
        // profile the tabs were built from goes last.
        window.setRootScreen(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pQMVTabBarProfile.reset();
    }
    qmv::Screen* Tab(int index) const { return delegate.rootTabBarController->screen(index); }
    // Filters by visibility, because a closed alert can remain a child of the window until its
    // deletion runs.
    QStringList Messages() const
    {
        QStringList texts;
        for (auto* alert : window.findChildren<qmv::Alert*>())
            if (alert->isVisible())
                texts << alert->message();
        return texts;
    }

    qmv::Window window;
    VelmoAppDelegate delegate;
};

TEST_F(MainScreen, OverflowListCountsThePagesOfTheProfile)
{
    // Nine pages, one of which (0x80) gets no tab: eight tabs, and the
    // eighth overflows since the profile has more than eight pages.
    Build({"14|||首页", "1|||我的自选|1", "4|||股票市场", "80|||无", "100|||股票交易", "1000|||资讯中心|1",
           "4000|||服务中心", "2|||最近浏览|0", "2000|||网页"});
    EXPECT_EQ(delegate.rootTabBarController->count(), 8);
    ASSERT_EQ(delegate.ayMoreViewControl.size(), 1u);
    EXPECT_EQ(delegate.ayMoreViewControl.front(), Tab(7));
    // The trading page is fifth in the profile but sits at tab 3, since the page without a tab
    // shifts those behind it by one.
    ASSERT_EQ(delegate.ayJYViewControl.size(), 1u);
    EXPECT_EQ(delegate.FindJYViewController(), Tab(3));
    EXPECT_TRUE(delegate.IsMoreVC(Tab(7)));
    EXPECT_FALSE(delegate.IsMoreVC(nullptr));
    EXPECT_EQ(g_tbTabBarController, delegate.rootTabBarController);
}

// The same pages without the one that gets no tab. There are eight tabs in both tests, so the
// overflow depends on the number of profile pages, not of tabs.
TEST_F(MainScreen, ExactlyEightPagesOverflowNothing)
{
    Build({"14|||首页", "1|||我的自选|1", "4|||股票市场", "100|||股票交易", "1000|||资讯中心|1", "4000|||服务中心",
           "2|||最近浏览|0", "2000|||网页"});
    EXPECT_EQ(delegate.rootTabBarController->count(), 8);
    EXPECT_TRUE(delegate.ayMoreViewControl.empty());
}

TEST_F(MainScreen, EmptyProfileGivesABarWithoutTabs)
{
    Build({});
    EXPECT_EQ(delegate.rootTabBarController->count(), 0);
    EXPECT_EQ(delegate.FindJYViewController(), nullptr);
}

TEST_F(MainScreen, TheLogSaysOnceWhenTheFirstFrameOfTheTabBarIsPainted)
{
    QTemporaryDir dir;
    const QString previous = QMVCMacFilePath::DataFolder();
    // The log goes to a temporary folder, so only lines of this run are counted. Folder and style
    // have to be in place before Build.
    ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(dir.path() + QStringLiteral("/data")));
    auto savedStyle = std::move(g_pDefStyle);
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    g_pDefStyle->m_nDebugInfo = 1;
    // Counts every occurrence, so that a line written again by the second frame would show as 2.
    const auto painted = []
    {
        const std::string log(QMVCMacFilePath::ShowLog().View());
        int count = 0;
        for (std::size_t at = log.find("main screen painted"); at != std::string::npos;
             at = log.find("main screen painted", at + 1))
            ++count;
        return count;
    };
    Build({"2|||最近浏览|0"});
    EXPECT_EQ(painted(), 0); // built, not yet painted
    for (int frame = 0; frame < 2; ++frame)
    {
        (void)window.grabCanvas();
        // Delivers whatever painting has queued before the log is read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(painted(), 1) << frame;
    }
    g_pDefStyle = std::move(savedStyle);
    // The folder is set back only if there was one before.
    if (!previous.isEmpty())
        QMVCMacFilePath::SetDataFolder(previous);
}

TEST_F(MainScreen, TradingTabsWaitForTheirLogin)
{
    Build({"14|||首页", "100|||股票交易", "400|||期货交易"});
    qmv::Screen* home = Tab(0);
    qmv::Screen* stock = Tab(1);
    qmv::Screen* futures = Tab(2);
    auto* tabs = delegate.rootTabBarController.data();

    // An ordinary page needs no login.
    EXPECT_TRUE(delegate.tabBarControllerShouldSelectViewController(tabs, home));
    // No login: the tab is refused (the login is asked for instead).
    EXPECT_FALSE(delegate.cusTabBarControllerShouldSelectViewController(tabs, stock));
    // Both selection callbacks refuse a trading tab in the same way.
    EXPECT_FALSE(delegate.tabBarControllerShouldSelectViewController(tabs, futures));

    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    EXPECT_TRUE(delegate.tabBarControllerShouldSelectViewController(tabs, stock));
    EXPECT_TRUE(Messages().isEmpty());
    // The stock login stands in the way of the futures tab.
    EXPECT_FALSE(delegate.tabBarControllerShouldSelectViewController(tabs, futures));
    // Exact equality holds because the granted stock tab raised no message. The refused tab is
    // remembered in shouldLoginedViewContrl.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("请先退出交易，再登录")});
    EXPECT_EQ(delegate.shouldLoginedViewContrl, futures);

    // Both logins: the conflict test comes first.
    g_nJYLoginFlag = QMVTradeLoginKind::Stock | QMVTradeLoginKind::Futures;
    // The stock login is present, yet the futures login beside it is enough to refuse the stock
    // tab.
    EXPECT_FALSE(delegate.tabBarControllerShouldSelectViewController(tabs, stock));
    EXPECT_TRUE(Messages().contains(QStringLiteral("请先退出期货交易，再登录")));

    // A selected tab becomes the navigation and the screen in front.
    delegate.ShowViewController(home);
    EXPECT_EQ(tabs->selectedScreen(), home);
}

TEST(AppDelegatePush, TokenLosesItsBracketsAndNotificationsSetTheBadge)
{
    qmv::Window window;
    VelmoAppDelegate delegate;
    delegate.didRegisterForRemoteNotificationsWithDeviceToken(QByteArray::fromHex("0123456789abcdef01234567"));
    // Twelve bytes give 24 hex digits in groups of eight, parted by blanks and without brackets.
    EXPECT_EQ(g_nsdeviceToken, QStringLiteral("01234567 89abcdef 01234567"));
    g_nsdeviceToken.clear();

    // The alert text is empty, so the badge changes to 3 but no alert opens.
    delegate.didReceiveRemoteNotification(
        {{QStringLiteral("aps"), QVariantMap{{QStringLiteral("badge"), 3}, {QStringLiteral("alert"), ""}}}});
    EXPECT_EQ(qmv::Push::badgeNumber(), 3);
    EXPECT_TRUE(window.findChildren<qmv::Alert*>().isEmpty());
    qmv::Push::setBadgeNumber(0);
}

TEST(AppDelegateProxy, OutputsAreRequired)
{
    EXPECT_FALSE(GetHTTPSProxySetting(nullptr, nullptr));
    // Filled with values that must disappear: when no proxy is found, both outputs have to be
    // cleared. On a machine with a proxy the call succeeds and this part is skipped.
    QString host = QStringLiteral("x");
    uint16_t port = 9;
    if (!GetHTTPSProxySetting(&host, &port))
    {
        EXPECT_TRUE(host.isEmpty());
        EXPECT_EQ(port, 0);
    }
}

// The observer collects the restart notifications. Only the object "1000" has an effect: without a
// server list it leads to a restart, with one it moves the trading address to the next entry, and
// with the force flag set the address stays.
TEST(AppDelegateAutoConnect, MovesTheTradingAddressOnUnlessTheServerIsFixed)
{
    VelmoAppDelegate delegate;
    QStringList restarts;
    QObject observer;
    auto& center = qmv::NotificationCenter::instance();
    center.addObserver(&observer, QStringLiteral("QMV_OnInitFinish"),
                       [&](const qmv::Notification& n) { restarts << n.object.toString(); });
    auto request = [&](const char* object) {
        delegate.OnAutoConnect({QStringLiteral("QMV_OnAutoConnect"), QString::fromLatin1(object)});
    };

    QMVServerList* const saved = g_pServerList;
    g_pServerList = nullptr;
    request("2000");
    request("1000");
    EXPECT_EQ(restarts, QStringList{QStringLiteral("1000")});

    QMVServerList list;
    list.m_ayAddList = {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
    list.m_strJYAdd = QStringLiteral("10.0.0.1");
    g_pServerList = &list;
    request("1000");
    EXPECT_EQ(list.m_strJYAdd, QStringLiteral("10.0.0.2"));
    list.setM_bForce(true);
    request("1000");
    EXPECT_EQ(list.m_strJYAdd, QStringLiteral("10.0.0.2"));
    // Still the one restart from the time without a list; the later requests posted none.
    EXPECT_EQ(restarts.size(), 1);
    // The list is a local, so the global pointer is put back before it is destroyed.
    g_pServerList = saved;
    center.removeObserver(&observer);
}

} // namespace
