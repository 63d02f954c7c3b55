#include "platform/Device.h"

#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

#include <QApplication>
#include <QNetworkInformation>
#include <QTimer>
#include <QUuid>

namespace qmv
{
namespace
{

constexpr const char* kDeviceKey = "qmv.deviceIdentifier";

Push::Handlers& handlers()
{
    static Push::Handlers value;
    return value;
}

int g_badge = 0;

} // namespace

QString deviceIdentifier()
{
    QString stored = UserDefaults::value(QString::fromLatin1(kDeviceKey)).toString();
    if (!stored.isEmpty())
        return stored;
    // One identifier for the run, even while it cannot be stored (a full
    // disk): the next start makes another.
    static const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    UserDefaults::setValue(QString::fromLatin1(kDeviceKey), made);
    return made;
}

NetworkMonitor& NetworkMonitor::instance()
{
    static NetworkMonitor* monitor = new NetworkMonitor;
    return *monitor;
}

void NetworkMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance())
        return;
    auto* info = QNetworkInformation::instance();
    auto judge = [](QNetworkInformation::Reachability r)
    { return r != QNetworkInformation::Reachability::Disconnected; };
    if (info->reachability() != QNetworkInformation::Reachability::Unknown)
        m_reachable = judge(info->reachability());
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this, judge](QNetworkInformation::Reachability r)
            {
                if (r != QNetworkInformation::Reachability::Unknown)
                    setReachable(judge(r));
            });
}

void NetworkMonitor::setReachable(bool reachable)
{
    m_reachable = reachable;
    NotificationCenter::instance().post(QString::fromLatin1(kReachabilityChanged),
                                        QVariant::fromValue(static_cast<QObject*>(this)));
}

void Push::setHandlers(Handlers value)
{
    handlers() = std::move(value);
}

void Push::registerForNotifications(int /*kinds*/)
{
    QTimer::singleShot(0, QCoreApplication::instance(),
                       []
                       {
                           if (handlers().failed)
                               handlers().failed(
                                   QStringLiteral("remote notifications are not available on this system"));
                       });
}

void Push::deliverToken(const QByteArray& token)
{
    if (handlers().token)
        handlers().token(token);
}

void Push::deliverNotification(const QVariantMap& payload)
{
    if (handlers().notification)
        handlers().notification(payload);
}

QString Push::tokenDescription(const QByteArray& token)
{
    QString text = QStringLiteral("<");
    const QByteArray hex = token.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 8)
    {
        if (i > 0)
            text += QLatin1Char(' ');
        text += QString::fromLatin1(hex.mid(i, 8));
    }
    return text + QLatin1Char('>');
}

void Push::setBadgeNumber(int number)
{
    g_badge = number;
    if (Window* window = Window::instance())
        window->setWindowTitle(number > 0 ? QStringLiteral("QMV (%1)").arg(number) : QStringLiteral("QMV"));
}

int Push::badgeNumber()
{
    return g_badge;
}

void Push::playAlertSound()
{
    QApplication::beep();
}

} // namespace qmv
