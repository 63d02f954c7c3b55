#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace qmv
{

// A persistent identifier of this installation: made once, kept in the user
// defaults, the same on every start.
QString deviceIdentifier();

// Names of the network monitor's notification; its object is the monitor.
inline constexpr const char* kReachabilityChanged = "qmv.network.reachabilityChanged";

// Whether the network can be reached, from the system's network information.
// Without a backend to ask, the network counts as reachable.
class NetworkMonitor : public QObject
{
    Q_OBJECT
public:
    static NetworkMonitor& instance();

    // Starts following the system; each change posts kReachabilityChanged.
    void start();
    bool isReachable() const { return m_reachable; }
    // 0 not reachable, 1 reachable.
    int status() const { return m_reachable ? 1 : 0; }

    // Tests: reports a change as the system would.
    void setReachable(bool reachable);

private:
    NetworkMonitor() = default;
    bool m_reachable = true;
    bool m_started = false;
};

// The push seam. A desktop has no push service: registration is reported as
// failed. A test delivers a token or a notification through it as the
// service would.
class Push
{
public:
    struct Handlers
    {
        std::function<void(const QByteArray& token)> token;
        std::function<void(const QString& error)> failed;
        std::function<void(const QVariantMap& payload)> notification;
    };

    static void setHandlers(Handlers handlers);
    // Asks for notifications of the given kinds (badge 1, sound 2, alert 4);
    // the failure arrives from the event loop.
    static void registerForNotifications(int kinds);
    static void deliverToken(const QByteArray& token);
    static void deliverNotification(const QVariantMap& payload);

    // The token as the platform describes it: "<" groups of 8 hex digits
    // separated by blanks ">".
    static QString tokenDescription(const QByteArray& token);

    // The badge number shows in the window title while it is not 0.
    static void setBadgeNumber(int number);
    static int badgeNumber();
    static void playAlertSound();
};

} // namespace qmv
