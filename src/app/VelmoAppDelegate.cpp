/*
 * Carries the client from launch to exit around one window: launch shows a start-up controller in
 * a navigation stack, InitApplication later swaps it for the tabbed main screen, and the
 * destructor takes the screens down first. Building the tabs also fills the list of trading tabs
 * that the login gate checks, so until then the gate holds nothing back. Network, activation and
 * push events come in through handlers registered at launch and act on the shared quote link.
 * Selecting a tab updates the globals for the screen in front and its navigation stack, which
 * later watch-list answers rely on.
 */
#include "app/VelmoAppDelegate.h"

#include "app/QMVIPadAppObj.h"
#include "app/QMVInitViewController.h"
#include "app/QMVPageFrameScreen.h"
#include "app/QMVPageTable.h"
#include "app/QMVTabBarProfile.h"
#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIPageProperty.h"
#include "app/QMVUITabBar.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Navigation.h"
#include "platform/Notifications.h"
#include "platform/Window.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/futures/QMVUIFuturesPageRows.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "screens/settings/QMVNSAutoLogin.h"
#include "screens/trade/QMVTradePopViewMaker.h"
#include "ui/QMVUIGlobals.h"

#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxyFactory>
#include <QUrl>

// A QPointer turns null by itself when the delegate is destroyed, so the destructor does not clear
// it.
QPointer<VelmoAppDelegate> g_pAppDelegate;

namespace
{

constexpr int kFuncFuturesLogout = 4205;
constexpr int kPushKinds = 7; // badge, sound and alert
constexpr int kOverflowFrom = 8;

// Returned by reference so that the constructor and destructor can assign the slot and not just
// read it.
VelmoAppDelegate*& Current()
{
    static VelmoAppDelegate* current = nullptr;
    return current;
}

void Log(const QString& text)
{
    QMVCMacFilePath::WriteLog(text);
}

// Logs "main screen painted" once the first frame that holds the tab bar has
// been drawn: its paint is seen here, and the line is written when that whole
// paint pass is over.
class FirstPaintLog : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
        {
            // Taken off at the first paint; otherwise a second paint could queue another log line
            // and another deleteLater.
            watched->removeEventFilter(this);
            // With the filter as the context object, the queued call is dropped if the tab bar,
            // its parent, is destroyed before the event loop gets to it.
            QMetaObject::invokeMethod(
                this,
                [this]
                {
                    Log(QStringLiteral("main screen painted"));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // False passes the paint on to the bar; true would swallow it and leave the bar undrawn.
        return false;
    }
};

} // namespace

bool GetHTTPSProxySetting(QString* host, uint16_t* port)
{
    if (!host || !port)
        return false;
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://www.example.com/"))));
    // A direct connection is also reported as an entry, of type NoProxy, so a list that is not
    // empty proves nothing. Only an HTTP entry with a host name counts.
    for (const QNetworkProxy& proxy : proxies)
        if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.hostName().isEmpty())
            return true;
    host->clear();
    *port = 0;
    return false;
}

VelmoAppDelegate::VelmoAppDelegate()
{
    Current() = this;
}

VelmoAppDelegate::~VelmoAppDelegate()
{
    // The run ends with its delegate: the screens it put in the window go at
    // once, while everything they use still stands, then the run's objects.
    if (window)
        window->takeRootScreen().reset();
    // The observers and push handlers hold lambdas that capture this, so both sets must go before
    // the object does.
    qmv::NotificationCenter::instance().removeObserver(this);
    qmv::Push::setHandlers({});
    // Each global slot is cleared only while it still points here, so a delegate or host installed
    // later keeps its place.
    if (Current() == this)
        Current() = nullptr;
    if (QMVGetTradeShell() == this)
        QMVSetTradeShell(nullptr);
    if (QMVGetQuoteHost() == &m_quoteHost)
        QMVSetQuoteHost(nullptr);
    QMVTradePopViewMaker::Uninstall();
    QMVIPadAppObj::ReleaseData();
}

VelmoAppDelegate* VelmoAppDelegate::instance()
{
    return Current();
}

// Sets up the shells, the quote host, the view makers and the observers before the start-up
// controller is made, because making it already runs code that may need them. The main screen is
// not built here; that waits for InitApplication.
bool VelmoAppDelegate::didFinishLaunchingWithOptions(qmv::Window* appWindow)
{
    window = appWindow;
    // main installs the handler before it creates the delegate, so this acts only if launch is
    // reached without it.
    if (!qmv::CrashHandler::isInstalled())
        qmv::CrashHandler::install();
    qmv::Push::setBadgeNumber(0);
    bContinueCheckHost = true;
    QString proxyHost;
    uint16_t proxyPort = 0;
    g_bUseWap = GetHTTPSProxySetting(&proxyHost, &proxyPort);
    QMVSetUIShell(QMVUIBaseMessage::Shell());
    QMVSetTradeShell(this);
    QMVSetQuoteHost(&m_quoteHost);
    QMVTradePopViewMaker::Install();
    QMVStockQueryViewController::InstallMaker();

    auto& center = qmv::NotificationCenter::instance();
    center.addObserver(this, QString::fromLatin1(qmv::kReachabilityChanged),
                       [this](const qmv::Notification& n) { reachabilityChanged(n); });
    center.addObserver(this, QString::fromLatin1(qmv::kApplicationWillResignActive),
                       [this](const qmv::Notification&) { applicationWillResignActive(); });
    center.addObserver(this, QString::fromLatin1(qmv::kApplicationDidBecomeActive),
                       [this](const qmv::Notification&) { applicationDidBecomeActive(); });

    // Making the start-up controller runs the global initialisation.
    auto* start = qmv::make<QMVInitViewController>();
    auto navigation = std::make_unique<qmv::NavigationController>(std::unique_ptr<qmv::Screen>(start));
    navigation->setNavigationBarHidden(true);
    // Taken before the move below, after which the local pointer is null and the window owns the
    // stack.
    g_navigationController = navigation.get();
    if (window)
        window->setRootScreen(std::move(navigation));
    g_pAppDelegate = this;

    // Set before registering, so that a token or an error that comes back at once finds its
    // handler.
    qmv::Push::setHandlers({
        [this](const QByteArray& token) { didRegisterForRemoteNotificationsWithDeviceToken(token); },
        [this](const QString& error) { didFailToRegisterForRemoteNotificationsWithError(error); },
        [this](const QVariantMap& payload) { didReceiveRemoteNotification(payload); },
    });
    qmv::Push::registerForNotifications(kPushKinds);
    qmv::Push::setBadgeNumber(0);
    return true;
}

// Shared by the return to the foreground and the return of the network. Either event can come
// during start-up, and then the checks below leave the first connection alone.
void VelmoAppDelegate::ReopenQuoteLink()
{
    // Only once start-up has chosen the quote server; the start-up
    // sequence makes the first connection itself.
    if (!g_pComm || !g_pDealInitStock || g_pComm->Host().isEmpty())
        return;
    // The manager asks every registered quote window for its data again
    // when the session is ready.
    QMVCCommDataManager::InitComm(QString(), 0);
}

// Drops the quote link, and also ends the stock trading session if the lock-screen setting asks
// for it. applicationDidBecomeActive reopens the link but does not restore the login. g_nQMVBack
// is 1 between the two calls.
void VelmoAppDelegate::applicationWillResignActive()
{
    g_nQMVBack = 1;
    if (g_pComm)
        g_pComm->Disconnect();
    if (g_pSystermConfig && g_pSystermConfig->m_bLockScreenTradeOut)
        QMVUIBaseMessage::OnMsg(QMVFunc::TradeLogout, 0, 0);
}

void VelmoAppDelegate::applicationDidBecomeActive()
{
    g_nQMVBack = 0;
    ReopenQuoteLink();
}

// The notification is only a trigger: the state is read from the monitor, where 0 is taken as no
// network. bContinueCheckHost limits the message to one for each outage. The reports lost, lost,
// back, lost show two boxes, because only a report with a network arms the flag again.
void VelmoAppDelegate::reachabilityChanged(const qmv::Notification& notification)
{
    (void)notification;
    if (qmv::NetworkMonitor::instance().status() == 0)
    {
        QMVCCommDataManager::DisAllCom();
        if (bContinueCheckHost)
        {
            // Cleared before the box opens, so a further report that comes in while it is up does
            // not open another.
            bContinueCheckHost = false;
            VugMsgBox("系统提示", "网络故障，网络连接中断!");
        }
    }
    else
    {
        bContinueCheckHost = true;
        ReopenQuoteLink();
    }
    g_remoteHostStatus = 1;
}

// Reads the root of the stack and not its top, so the answer stays the same when screens are
// pushed onto the tab. A null tab, a tab that is not a navigation stack and a root of another
// class all give 0.
uint32_t VelmoAppDelegate::PageTypeOf(const qmv::Screen* tab)
{
    const auto* nav = qobject_cast<const qmv::NavigationController*>(tab);
    if (!nav)
        return 0;
    const auto* frame = qobject_cast<const QMVUIBaseIPadViewController*>(nav->rootScreen());
    return frame ? frame->m_nPageType : 0;
}

void VelmoAppDelegate::AskLogin(qmv::Screen* tab, uint32_t kind)
{
    QMVUIBaseMessage::StockTradeLogin(tab, kind);
}

// Lets ordinary tabs through at once and a trading tab only when its own kind of login is in
// force. A refusal has already started the next step when it returns: either the login for that
// kind, or a message about the other trading session, whose answer goes to
// alertViewClickedButtonAtIndex.
bool VelmoAppDelegate::tabBarControllerShouldSelectViewController(QMVUIBaseTabBarViewController* /*controller*/,
                                                                  qmv::Screen* tab)
{
    if (!IsNeedLoginJY(tab))
        return true;
    const uint32_t page = PageTypeOf(tab);
    // Without a page id there is no telling which login the tab needs, so it passes.
    if (page == 0)
        return true;
    struct Gate
    {
        int conflict;        // a login kind in force that refuses the tab, 0 for none
        const char* message; // what the refusal says
        int kind;            // the login the tab needs
    };
    // The starting row serves each page that has no branch below, such as stock and fund trading.
    // The other and margin pages set the conflict to 0, so they go straight to their own login
    // check even while futures trading is logged in.
    Gate gate{QMVTradeLoginKind::Futures, "请先退出期货交易，再登录", QMVTradeLoginKind::Stock};
    if (page == QMVPageID::OtherTrade)
        gate = {0, nullptr, QMVTradeLoginKind::Other};
    else if (page == QMVPageID::MarginTrade)
        gate = {0, nullptr, QMVTradeLoginKind::Margin};
    else if (page == QMVPageID::FuturesTrade)
        gate = {QMVTradeLoginKind::Stock, "请先退出交易，再登录", QMVTradeLoginKind::Futures};
    // The conflict is tested before the tab's own login. With the stock login in force, a futures
    // tab has the conflict Stock, so the message is shown and no futures login opens.
    if (gate.conflict && QMVServerListDeal::IsTradeLogin(gate.conflict))
    {
        // The alert's answer carries no tab, so the refused one is kept here for
        // alertViewClickedButtonAtIndex to work out which session to end.
        shouldLoginedViewContrl = tab;
        VugMsgBox5(QStringLiteral("系统提示"), QString::fromUtf8(gate.message), this, nullptr, QMVTextAlignLeft);
        return false;
    }
    if (QMVServerListDeal::IsTradeLogin(gate.kind))
        return true;
    AskLogin(tab, uint32_t(gate.kind));
    // Asking for the login does not select the tab; this attempt ends as a refusal.
    return false;
}

// Judges each trading tab by the stock login alone, whatever its page. It looks for no conflict
// and leaves shouldLoginedViewContrl as it was.
bool VelmoAppDelegate::cusTabBarControllerShouldSelectViewController(QMVUIBaseTabBarViewController* /*controller*/,
                                                                     qmv::Screen* tab)
{
    if (!IsNeedLoginJY(tab))
        return true;
    if (QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock))
        return true;
    AskLogin(tab, QMVTradeLoginKind::Stock);
    return false;
}

bool VelmoAppDelegate::tabBarControllerShouldSelect(QMVUIBaseTabBarViewController* controller, qmv::Screen* tab)
{
    // A touched tab passes the full gate: a futures tab asks for the futures
    // login, and the stock and futures logins exclude each other.
    return tabBarControllerShouldSelectViewController(controller, tab);
}

void VelmoAppDelegate::tabBarControllerDidSelect(QMVUIBaseTabBarViewController* /*controller*/, qmv::Screen* tab)
{
    // Starts as the tab itself and is narrowed to the stack's root screen below.
    // DownloadUserStockRecv casts this pointer to its delegate interface, which the page may
    // implement and the stack around it would hide.
    g_pCurrentShowVC = tab;
    if (auto* nav = qobject_cast<qmv::NavigationController*>(tab))
    {
        // The overflow tabs are shown in place like the others, so their own
        // stack is the one commands push onto.
        g_navigationController = nav;
        g_pCurrentShowVC = nav->rootScreen();
    }
}

// Button 0 agrees to end the other trading session; any other button changes nothing. The refused
// tab tells which session that is: a refused futures tab ends the stock one, a refused stock or
// fund tab the futures one. The refused tab is not selected here. If it has been destroyed
// meanwhile, its page reads 0 and neither branch runs.
void VelmoAppDelegate::alertViewClickedButtonAtIndex(int /*tag*/, int buttonIndex)
{
    if (buttonIndex != 0)
        return;
    const uint32_t page = PageTypeOf(shouldLoginedViewContrl);
    auto findTab = [this](std::initializer_list<uint32_t> pages) -> qmv::Screen*
    {
        // The outer loop runs over the tabs, so their order decides and not the order of the
        // wanted pages: a fund tab standing before the stock tab is the one returned. Entries can
        // be null because a QPointer clears when its tab is deleted.
        for (const auto& tab : ayJYViewControl)
            for (uint32_t wanted : pages)
                if (tab && PageTypeOf(tab) == wanted)
                    return tab;
        return nullptr;
    };
    if (page == QMVPageID::FundTrade || page == QMVPageID::StockTrade)
    {
        if (qmv::Screen* futures = findTab({QMVPageID::FuturesTrade}))
            QMVUIBaseMessage::OnMsg(kFuncFuturesLogout, QMVMsgParam(static_cast<const qmv::Screen*>(futures)), 0);
    }
    else if (page == QMVPageID::FuturesTrade)
    {
        if (qmv::Screen* stock = findTab({QMVPageID::StockTrade, QMVPageID::FundTrade}))
            QMVUIBaseMessage::OnMsg(QMVFunc::TradeLogout, QMVMsgParam(static_cast<const qmv::Screen*>(stock)), 0);
    }
}

void VelmoAppDelegate::ShowViewController(qmv::Screen* tab)
{
    if (!tab || !rootTabBarController)
        return;
    if (!tabBarControllerShouldSelectViewController(rootTabBarController, tab))
        return;
    const int index = rootTabBarController->indexOf(tab);
    if (index < 0)
        return;
    rootTabBarController->setSelectedIndex(index);
    // Keeps the globals for the front screen and its stack in step with a switch made from code
    // and not by touch.
    tabBarControllerDidSelect(rootTabBarController, tab);
}

void VelmoAppDelegate::ShowJYViewController()
{
    if (qmv::Screen* tab = FindJYViewController())
        ShowViewController(tab);
}

// Follows the order of the tab bar, so with several trading tabs the tab profile decides which one
// comes forward.
qmv::Screen* VelmoAppDelegate::FindJYViewController() const
{
    if (!rootTabBarController)
        return nullptr;
    for (qmv::Screen* tab : rootTabBarController->viewControllers())
        if (IsNeedLoginJY(tab))
            return tab;
    return nullptr;
}

bool VelmoAppDelegate::IsNeedLoginJY(const qmv::Screen* tab) const
{
    // Without this check a null tab would match an entry whose screen has been destroyed, since
    // that entry reads null too.
    if (!tab)
        return false;
    for (const auto& entry : ayJYViewControl)
        if (entry == tab)
            return true;
    return false;
}

bool VelmoAppDelegate::IsMoreVC(const qmv::Screen* tab) const
{
    if (!tab)
        return false;
    for (const auto& entry : ayMoreViewControl)
        if (entry == tab)
            return true;
    return false;
}

// Fills screens and items in pairs, so that the same index in both means the same tab; a page that
// yields no controller is left out of both. The trading and overflow lists are only appended to,
// so the caller has to empty them first, as InitApplication does.
void VelmoAppDelegate::makeTabBarViewController()
{
    std::vector<std::unique_ptr<qmv::Screen>> screens;
    QMVTabItemList items;
    // Switched off first and on again only by a futures tab, so a rebuild without one does not
    // keep the earlier answer.
    QMVFuturesSetPagesOn(false);
    if (g_pQMVTabBarProfile && g_pQMVTabBarProfile->HaveTabBarItem())
    {
        const auto& pages = g_pQMVTabBarProfile->m_ayTabBarItem;
        const std::size_t n = pages.size();
        for (const auto& page : pages)
        {
            std::optional<QMVTabPage> made = GetTabBarViewControllerEx(0, page.get(), 1);
            if (!made || !made->controller)
                continue;
            // A plain pointer to the controller, because made gives up its ownership below while
            // the overflow list still needs the address.
            qmv::Screen* tab = made->controller.get();
            if (made->bTrading)
                ayJYViewControl.emplace_back(tab);
            if (PageTypeOf(tab) == QMVPageID::FuturesTrade)
                QMVFuturesSetPagesOn(true);
            screens.push_back(std::move(made->controller));
            items.push_back(made->item);
            const std::size_t k = screens.size();
            // k is the tab's place counted from 1, and n counts the profile's entries, including
            // those that gave no controller. With 8 entries the eighth tab is an ordinary one;
            // with 10, the eighth, ninth and tenth are all overflow.
            if (k > kOverflowFrom || (k == kOverflowFrom && n > kOverflowFrom))
                ayMoreViewControl.emplace_back(tab);
        }
    }
    // Without a tab bar the screens are destroyed with the local vector, and the entries added to
    // the two lists turn null.
    if (rootTabBarController)
        rootTabBarController->setViewControllers(std::move(screens), std::move(items));
}

// Expects the globals that start-up prepares, above all the tab profile; without a profile the bar
// is built with no tabs. The lists are emptied first because makeTabBarViewController only adds to
// them.
void VelmoAppDelegate::InitApplication()
{
    shouldLoginedViewContrl = nullptr;
    ayJYViewControl.clear();
    ayMoreViewControl.clear();
    g_pAppDelegate = this;

    auto tabs = std::unique_ptr<QMVUIBaseTabBarViewController>(qmv::make<QMVUIBaseTabBarViewController>());
    if (g_pQMVTabBarProfile)
        tabs->maxDisplay = g_pQMVTabBarProfile->m_nMaxDisplay;
    rootTabBarController = tabs.get();
    makeTabBarViewController();
    // Attached after the tabs are in, so nothing the bar does while it is being filled is reported
    // here. The first tab is announced by hand further down.
    rootTabBarController->delegate = this;
    g_tbTabBarController = rootTabBarController;

    // The start-up stack goes; it is deleted later, since its controller is
    // the one that asked for the main screen.
    g_navigationController = nullptr;
    // The window takes ownership of the bar. With no window nobody would own it, so it is deleted
    // once control is back in the event loop, and the steps below can still use it.
    if (window)
        window->setRootScreen(std::move(tabs));
    else
        tabs.release()->deleteLater();
    // The filter is a child of the bar, so it is freed with it even if no paint ever comes.
    if (QMVUITabBar* bar = rootTabBarController ? rootTabBarController->customTabBar() : nullptr)
        bar->installEventFilter(new FirstPaintLog(bar));

    if (rootTabBarController && rootTabBarController->count() > 0)
    {
        qmv::Screen* first = rootTabBarController->screen(0);
        if (auto* nav = qobject_cast<qmv::NavigationController*>(first))
            g_navigationController = nav;
        tabBarControllerDidSelect(rootTabBarController, first);
    }
    g_bIsIPhone4OS = true;
    // Null until this point, which is why AddDelStock and LoginSucc test it before use.
    autoLogin = std::make_unique<QMVNSAutoLogin>(this);
    auto& center = qmv::NotificationCenter::instance();
    // Removed before it is added, so that building the main screen a second time leaves one
    // observer and not two.
    center.removeObserver(this, QStringLiteral("QMV_OnChangeShowStyle"));
    center.addObserver(this, QStringLiteral("QMV_OnChangeShowStyle"),
                       [this](const qmv::Notification& n) { OnShowStyleChanged(n); });
    Log(QStringLiteral("main screen built with %1 tabs").arg(rootTabBarController ? rootTabBarController->count() : 0));
}

void VelmoAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& token)
{
    QString text = qmv::Push::tokenDescription(token);
    // Strips angle brackets of either kind from both ends and leaves the inside alone: "<ab cd>"
    // becomes "ab cd", with its space.
    while (text.startsWith(QLatin1Char('<')) || text.startsWith(QLatin1Char('>')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('<')) || text.endsWith(QLatin1Char('>')))
        text.chop(1);
    g_nsdeviceToken = text;
    // The token is the device's secret: the log says only that it came.
    Log(QStringLiteral("deviceToken received"));
    // Posted after g_nsdeviceToken is set, because the notification carries a fixed text and not
    // the token.
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnSendDeviceToken"),
                                             QStringLiteral("SendDeviceToken"));
}

void VelmoAppDelegate::didFailToRegisterForRemoteNotificationsWithError(const QString& error)
{
    Log(QStringLiteral("Error in registration. Error: %1").arg(error));
}

// A payload without "aps" gives an empty map: no box and no badge change, but it is still logged
// and the sound still plays. An alert sent as a dictionary and not as text also reads as empty and
// shows no box.
void VelmoAppDelegate::didReceiveRemoteNotification(const QVariantMap& payload)
{
    const QVariantMap aps = payload.value(QStringLiteral("aps")).toMap();
    const QString alert = aps.value(QStringLiteral("alert")).toString();
    if (!alert.isEmpty())
        VugMsgBox("系统提示", alert.toUtf8().constData());
    Log(QStringLiteral("remote notification: %1")
            .arg(
                QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact))));
    // Tested for presence and not for value, so a missing badge leaves the number alone while a
    // badge of 0 sets it to 0.
    if (aps.contains(QStringLiteral("badge")))
        qmv::Push::setBadgeNumber(aps.value(QStringLiteral("badge")).toInt());
    qmv::Push::playAlertSound();
}

void VelmoAppDelegate::OnShowStyleChanged(const qmv::Notification& /*notification*/)
{
    // The screens follow a change of layout style themselves.
}

void VelmoAppDelegate::OnAutoConnect(const qmv::Notification& notification)
{
    if (notification.name != QLatin1String("QMV_OnAutoConnect") ||
        notification.object.toString() != QLatin1String("1000"))
        return;
    if (!g_pServerList)
        qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnInitFinish"), QStringLiteral("1000"));
    else if (!g_pServerList->m_bForce)
        g_pServerList->GetNextAddress(0, false);
}

// Reached from the quote engine through m_quoteHost. A change made without the stock login is
// dropped here and not kept for later.
void VelmoAppDelegate::AddDelStock(const StockUserInfo* stock, int direction, int pos, int group)
{
    if (!stock || !autoLogin || !QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock))
        return;
    // The 6 code characters after the market type, in a zero-filled text.
    char code[17] = {};
    const std::string_view text = CodeText(stock->m_ciStockCode).substr(0, 6);
    // At most 6 of the 17 zeroed bytes are written, so the text is always terminated and the view
    // built from it stops at the first zero: "600000" goes out as 6 characters, a 5-character code
    // as 5.
    std::copy(text.begin(), text.end(), code);
    autoLogin->AddDelUserStockByServer(QMVCHqDataBuffer(std::string_view(code)), direction, pos, group);
}

void VelmoAppDelegate::DownloadUserStockRecv(bool /*succ*/)
{
    QMVCMsgWnd::GetUserStock(0, true);
    // Raised before the front screen is called, so the flag already stands when that screen
    // reloads.
    g_bIsUserStockChanged = true;
    // A cross-cast from the screen to the delegate interface: it gives null for a screen that does
    // not implement it, and for no screen at all.
    if (auto* front = dynamic_cast<QMVServerUserStockDelegate*>(g_pCurrentShowVC.data()))
        front->DownloadUserStockRecv(true);
}

void VelmoAppDelegate::LoginSucc()
{
    if (!autoLogin)
        return;
    autoLogin->viewDidAppear(true);
    autoLogin->OnDownloadStock();
}
