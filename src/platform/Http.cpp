#include "platform/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace qmv
{
namespace
{

struct ProxyOverride
{
    bool set = false;
    std::optional<ProxySetting> value;
};

ProxyOverride& proxyOverride()
{
    static ProxyOverride value;
    return value;
}

void deliverLater(QObject* owner, std::function<void(const HttpReply&)> done, HttpReply reply)
{
    QPointer<QObject> guard(owner);
    QTimer::singleShot(0, owner,
                       [guard, done = std::move(done), reply = std::move(reply)]
                       {
                           if (guard && done)
                               done(reply);
                       });
}

std::optional<ProxySetting> proxyFromEnvironment()
{
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
    {
        const QString text = qEnvironmentVariable(name);
        if (text.isEmpty())
            continue;
        const QUrl url = QUrl::fromUserInput(text);
        if (url.host().isEmpty())
            continue;
        return ProxySetting{url.host(), quint16(url.port(8080))};
    }
    return std::nullopt;
}

} // namespace

QNetworkAccessManager& Http::manager()
{
    static QNetworkAccessManager* shared = []
    {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        auto* nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return nam;
    }();
    return *shared;
}

void Http::get(const QUrl& url, QObject* owner, std::function<void(const HttpReply&)> done, qint64 limit)
{
    if (!owner)
        return;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    {
        deliverLater(owner, std::move(done), {false, 0, {}, QStringLiteral("not an http address")});
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = manager().get(request);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply, body, tooLarge, limit]
                     {
                         body->append(reply->readAll());
                         if (body->size() > limit)
                         {
                             *tooLarge = true;
                             reply->abort();
                         }
                     });
    // An answer nobody waits for is not fetched to its end.
    QObject::connect(owner, &QObject::destroyed, reply, &QNetworkReply::abort);
    QPointer<QObject> guard(owner);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, body, tooLarge, guard, done = std::move(done), limit]
                     {
                         reply->deleteLater();
                         if (!*tooLarge)
                             body->append(reply->readAll());
                         HttpReply result;
                         result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         if (*tooLarge || body->size() > limit)
                             result.error = QStringLiteral("the answer is larger than %1 bytes").arg(limit);
                         else if (reply->error() != QNetworkReply::NoError)
                             result.error = reply->errorString();
                         else if (result.status < 200 || result.status > 299)
                             result.error = QStringLiteral("HTTP status %1").arg(result.status);
                         result.ok = result.error.isEmpty();
                         if (result.ok)
                             result.body = std::move(*body);
                         if (guard && done)
                             done(result);
                     });
}

std::optional<ProxySetting> SystemProxy::httpProxy()
{
    if (proxyOverride().set)
        return proxyOverride().value;
    if (auto fromEnvironment = proxyFromEnvironment())
        return fromEnvironment;
    const auto proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://qmv.invalid/"))));
    for (const auto& proxy : proxies)
        if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.hostName().isEmpty())
            return ProxySetting{proxy.hostName(), proxy.port()};
    return std::nullopt;
}

void SystemProxy::setOverride(std::optional<ProxySetting> proxy)
{
    proxyOverride() = {true, std::move(proxy)};
}

void SystemProxy::reset()
{
    proxyOverride() = {};
}

} // namespace qmv
