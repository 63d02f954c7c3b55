#pragma once

#include "app/QMVUIBaseTabBarViewController.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVVugMsgBox.h"
#include "quote/core/QMVQuoteHost.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "ui/QMVServerUserStockDelegate.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <vector>

class QMVNSAutoLogin;

namespace qmv
{
class Screen;
class Window;
struct Notification;
} // namespace qmv

// The application delegate: it starts the client behind the start-up screen,
// builds the main screen when start-up ends, follows minimising and
// restoring, reacts to the loss of the network, gates the trading tabs on
// their logins, keeps the watch list in step with the trading server and
// receives the push token and notifications. One lives for the whole run.
class VelmoAppDelegate : public QObject,
                         public QMVUITabBarControllerDelegate,
                         public QMVAlertViewDelegate,
                         public QMVTradeShell,
                         public QMVServerUserStockDelegate
{
    Q_OBJECT
public:
    VelmoAppDelegate();
    ~VelmoAppDelegate() override;

    // The delegate of the run, or null.
    static VelmoAppDelegate* instance();

    // Launch: the start-up screen in a plain navigation stack as the window's
    // root, and the registration for push notifications. True.
    bool didFinishLaunchingWithOptions(qmv::Window* window);
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& token);
    void didFailToRegisterForRemoteNotificationsWithError(const QString& error);
    void didReceiveRemoteNotification(const QVariantMap& payload);
    void reachabilityChanged(const qmv::Notification& notification);

    // The full trading gate of a tab, and the short one of the custom bar.
    bool tabBarControllerShouldSelectViewController(QMVUIBaseTabBarViewController* controller, qmv::Screen* tab);
    bool cusTabBarControllerShouldSelectViewController(QMVUIBaseTabBarViewController* controller, qmv::Screen* tab);
    bool tabBarControllerShouldSelect(QMVUIBaseTabBarViewController* controller, qmv::Screen* tab) override;
    void tabBarControllerDidSelect(QMVUIBaseTabBarViewController* controller, qmv::Screen* tab) override;
    // The answer to the message asking to log out of the other trading first.
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;

    // Selects the tab when the full gate lets it.
    void ShowViewController(qmv::Screen* tab) override;
    // The first tab whose root screen is a trading workspace, or null.
    qmv::Screen* FindJYViewController() const;
    // QMVTradeShell: the trading tab forward.
    void ShowJYViewController() override;
    bool IsNeedLoginJY(const qmv::Screen* tab) const;
    bool IsMoreVC(const qmv::Screen* tab) const override;

    // Builds the main screen from the tab profile in place of the start-up screen.
    void InitApplication();
    void makeTabBarViewController();
    // A change of layout style; the screens follow it themselves.
    void OnShowStyleChanged(const qmv::Notification& notification);
    // A request to connect again: the quote list moves to its next address
    // unless the user fixed the server; without a server list start-up is
    // asked to begin again.
    void OnAutoConnect(const qmv::Notification& notification);

    // Watch-list synchronisation. One change of watch list group reaches the
    // server, while the stock trading login is in force (the server keeps
    // the list of the account logged in).
    void AddDelStock(const StockUserInfo* stock, int direction, int pos, int group);
    // The server's list replaced the local one: the shared list is read
    // again and the screen in front reloads it when it answers.
    void DownloadUserStockRecv(bool succ) override;
    void AddDelUserStockRecv(bool succ) override { (void)succ; }
    // A stock trading login was accepted: the server's list comes down.
    void LoginSucc();

    bool bContinueCheckHost = true;
    QPointer<qmv::Window> window;
    QPointer<QMVUIBaseTabBarViewController> rootTabBarController;
    QPointer<qmv::Screen> shouldLoginedViewContrl;
    std::vector<QPointer<qmv::Screen>> ayJYViewControl;
    std::vector<QPointer<qmv::Screen>> ayMoreViewControl;
    std::unique_ptr<QMVNSAutoLogin> autoLogin;

private:
    // The page id of a tab's root screen; 0 when it has none.
    static uint32_t PageTypeOf(const qmv::Screen* tab);
    void AskLogin(qmv::Screen* tab, uint32_t kind);
    void ReopenQuoteLink();

    // What the quote engine's watch-list changes reach.
    class QuoteHost : public QMVQuoteHost
    {
    public:
        explicit QuoteHost(VelmoAppDelegate& owner)
            : m_owner(owner)
        {
        }
        void AddDelStock(const StockUserInfo& stock, int direction, int pos, int group) override
        {
            m_owner.AddDelStock(&stock, direction, pos, group);
        }

    private:
        VelmoAppDelegate& m_owner;
    };
    QuoteHost m_quoteHost{*this};
};

// The delegate of the run, set at launch and again when the main screen is built.
extern QPointer<VelmoAppDelegate> g_pAppDelegate;

// Whether the system's HTTP proxy is switched on; the host and port are
// cleared on a NO answer. False without both outputs.
bool GetHTTPSProxySetting(QString* host, uint16_t* port);
