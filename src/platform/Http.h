#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qmv
{

struct HttpReply
{
    bool ok = false; // a 2xx status with the whole body
    int status = 0;  // HTTP status, 0 when no answer came
    QByteArray body; // at most the limit given to get()
    QString error;   // empty when ok
};

// HTTP GET for pages, pictures and small downloads, through the system proxy.
// The answer is delivered from the event loop, and only while the owner lives.
class Http
{
public:
    static constexpr qint64 kDefaultLimit = qint64{8} * 1024 * 1024; // bytes
    static constexpr int kTimeoutMs = 30000;

    // Only http and https addresses are fetched; others fail.
    static void get(const QUrl& url, QObject* owner, std::function<void(const HttpReply&)> done,
                    qint64 limit = kDefaultLimit);
    static QNetworkAccessManager& manager();
};

// The system's HTTP proxy, when one is set: the desktop's settings, or the
// http_proxy variables of the environment.
struct ProxySetting
{
    QString host;
    quint16 port = 0;
};

class SystemProxy
{
public:
    static std::optional<ProxySetting> httpProxy();
    static bool isHttpProxyEnabled() { return httpProxy().has_value(); }
    // Tests: replaces what the system says (nullopt for "no proxy"); reset() undoes it.
    static void setOverride(std::optional<ProxySetting> proxy);
    static void reset();
};

} // namespace qmv
