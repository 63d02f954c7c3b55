/*
 * Checks the platform's network services against a small HTTP server in the same process and
 * thread. Client and server share one event loop, so a test starts requests and then runs the loop
 * in waitFor() until the callbacks have come. The proxy, user defaults, push handlers and network
 * monitor are shared by the process, so several tests put back what they set.
 */
#include "platform/Device.h"
#include "platform/HtmlView.h"
#include "platform/Http.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{

// Keeps events flowing instead of blocking, as the local server could not answer otherwise. It
// gives up after ten seconds; the condition is tested once more at the end, so a success in the
// last round still counts.
bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Answers each GET on loopback with the body registered for its path, or 404.
class LocalServer : public QObject
{
public:
    QHash<QByteArray, QByteArray> bodies;
    QStringList paths;
    // While set, requests are recorded but answered only by release().
    bool hold = false;

    LocalServer()
    {
        // No port is given, so the system picks a free one, which url() then reads back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this,
                [this]
                {
                    // One signal may stand for several waiting connections, so all are taken. Each
                    // handler has its socket as context and is dropped with it.
                    while (QTcpSocket* socket = server.nextPendingConnection())
                        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    void release()
    {
        // Cleared first, so that requests arriving from now on are answered directly.
        hold = false;
        // A socket may have been deleted while its request was held; its pointer is then null and
        // the entry is skipped.
        for (const auto& [socket, path] : held)
            if (socket)
                reply(socket, path);
        held.clear();
    }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        // The second word of the request line: "GET /ok HTTP/1.1" gives "/ok".
        const QByteArray path = request.split(' ').value(1);
        // Recorded before the hold check, so a test can wait for a request to arrive although no
        // answer goes out.
        paths.append(QString::fromLatin1(path));
        if (hold)
            held.emplace_back(socket, path);
        else
            reply(socket, path);
    }
    void reply(QTcpSocket* socket, const QByteArray& path)
    {
        // Decided by the key, not by the content, so a path registered with an empty body still
        // gets 200.
        const bool found = bodies.contains(path);
        const QByteArray body = found ? bodies.value(path) : QByteArray("missing");
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Length: ") +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the written bytes have gone out, so the answer is not cut short.
        socket->disconnectFromHost();
    }
    QTcpServer server;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> held;
};

} // namespace

TEST(Http, GetDeliversBodyStatusAndErrors)
{
    LocalServer server;
    server.bodies.insert("/ok", "hello");
    server.bodies.insert("/big", QByteArray(5000, 'x'));
    QObject owner;
    // Sized in advance, so each callback fills its own slot in whatever order the answers come.
    std::vector<qmv::HttpReply> replies(4);
    int done = 0;
    qmv::Http::get(server.url("/ok"), &owner, [&](const qmv::HttpReply& r) { replies[0] = r, ++done; });
    qmv::Http::get(server.url("/none"), &owner, [&](const qmv::HttpReply& r) { replies[1] = r, ++done; });
    // The last argument limits the body: 5000 bytes against 1000 fails, and no partial body is
    // handed over.
    qmv::Http::get(
        server.url("/big"), &owner, [&](const qmv::HttpReply& r) { replies[2] = r, ++done; }, 1000);
    // A scheme other than HTTP is refused, yet the callback still runs; without it the count would
    // never reach 4.
    qmv::Http::get(QUrl("file:///etc/passwd"), &owner, [&](const qmv::HttpReply& r) { replies[3] = r, ++done; });
    ASSERT_TRUE(waitFor([&] { return done == 4; }));
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, "hello");
    EXPECT_FALSE(replies[1].ok);
    EXPECT_EQ(replies[1].status, 404);
    EXPECT_FALSE(replies[2].ok);
    EXPECT_TRUE(replies[2].body.isEmpty());
    EXPECT_FALSE(replies[3].ok);
    EXPECT_TRUE(replies[3].body.isEmpty());
}

TEST(Http, NoAnswerAfterTheOwnerHasGone)
{
    LocalServer server;
    server.bodies.insert("/ok", "hello");
    server.hold = true;
    int calls = 0;
    {
        QObject owner;
        qmv::Http::get(server.url("/ok"), &owner, [&](const qmv::HttpReply&) { ++calls; });
        // The owner goes only once the request is on the server, so that what
        // is tested is an answer arriving late, not a request never sent.
        ASSERT_TRUE(waitFor([&] { return server.paths.size() == 1; }));
    }
    server.release();
    // No event marks a callback that does not come, so the loop gets twenty rounds in which a late
    // answer could show itself.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(SystemProxy, OverrideAndEnvironment)
{
    qmv::SystemProxy::setOverride(qmv::ProxySetting{"10.0.0.172", 80});
    ASSERT_TRUE(qmv::SystemProxy::isHttpProxyEnabled());
    EXPECT_EQ(qmv::SystemProxy::httpProxy()->port, 80);
    // An override holding no value means that no proxy is used; reset() below removes the override
    // itself, and the environment is consulted again.
    qmv::SystemProxy::setOverride(std::nullopt);
    EXPECT_FALSE(qmv::SystemProxy::isHttpProxyEnabled());
    qmv::SystemProxy::reset();
    // Set after the reset, which shows that the variable is read when the proxy is asked for.
    qputenv("http_proxy", "http://proxy.example:3128");
    ASSERT_TRUE(qmv::SystemProxy::httpProxy().has_value());
    EXPECT_EQ(qmv::SystemProxy::httpProxy()->host, "proxy.example");
    EXPECT_EQ(qmv::SystemProxy::httpProxy()->port, 3128);
    qunsetenv("http_proxy");
}

TEST(HtmlView, FetchesPicturesOverHttpOnlyAndReportsLinks)
{
    LocalServer server;
    // An odd size, 4 by 3, by which the picture is recognised once it has been through the server
    // and the view.
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    server.bodies.insert("/red.png", png);

    QTemporaryDir dir;
    qmv::HtmlView view;
    QUrl clicked;
    QObject::connect(&view, &qmv::HtmlView::linkClicked, [&](const QUrl& url) { clicked = url; });
    // One picture over HTTP, one by a file URL and one by a relative name; only the first may lead
    // to a request. The script must neither run nor show up as text.
    view.setPage(QStringLiteral("<p>公告<img src=\"%1\"><img src=\"file://%2/secret.png\"><img src=\"local.png\">"
                                "<script>document.write('ran')</script><a href=\"http://x.test/a\">link</a></p>")
                     .arg(server.url("/red.png").toString(), dir.path()));
    ASSERT_TRUE(waitFor([&] { return view.pendingImages() == 0; }));
    EXPECT_EQ(server.paths, QStringList{"/red.png"}); // one fetch; nothing local asked for
    EXPECT_FALSE(view.toPlainText().contains("ran"));
    // A fetched picture is kept as a resource of the document under its full URL.
    const QVariant image = view.document()->resource(QTextDocument::ImageResource, server.url("/red.png"));
    EXPECT_EQ(image.value<QImage>().size(), QSize(4, 3));

    view.setSource(QUrl("file:///etc/passwd"));
    EXPECT_FALSE(view.toPlainText().contains("root:"));
    // Emitted by hand in place of a click; the view must pass the URL on as linkClicked.
    emit view.anchorClicked(QUrl("http://x.test/a"));
    EXPECT_EQ(clicked, QUrl("http://x.test/a"));
}

TEST(Device, IdentifierPersistsAndPushRegistrationFails)
{
    QTemporaryDir dir;
    qmv::UserDefaults::open(dir.filePath("UserDefaults.ini"));
    const QString id = qmv::deviceIdentifier();
    EXPECT_FALSE(id.isEmpty());
    // Opening the same file again makes the identifier come from what was stored, not from a value
    // held in memory.
    qmv::UserDefaults::open(dir.filePath("UserDefaults.ini"));
    EXPECT_EQ(qmv::deviceIdentifier(), id);
    // The temporary directory goes at the end of the test, so the defaults must not stay on its
    // file.
    qmv::UserDefaults::open({});

    QString failure;
    QByteArray token;
    QVariantMap payload;
    qmv::Push::setHandlers({[&](const QByteArray& t) { token = t; }, [&](const QString& e) { failure = e; },
                            [&](const QVariantMap& p) { payload = p; }});
    qmv::Push::registerForNotifications(7);
    EXPECT_TRUE(failure.isEmpty()); // reported from the event loop, not inside the call
    ASSERT_TRUE(waitFor([&] { return !failure.isEmpty(); }));
    qmv::Push::deliverToken(QByteArray::fromHex("0a1b2c3d4e5f6071"));
    // Four bytes to a group, in hex between angle brackets: eight bytes make two groups.
    EXPECT_EQ(qmv::Push::tokenDescription(token), "<0a1b2c3d 4e5f6071>");
    qmv::Push::deliverNotification({{"aps", QVariantMap{{"badge", 3}}}});
    EXPECT_EQ(payload.value("aps").toMap().value("badge").toInt(), 3);
    // The handlers hold references to this test's local variables, so they must be removed before
    // those go.
    qmv::Push::setHandlers({});
}

TEST(NetworkMonitor, ReachableWithoutABackendAndPostsChanges)
{
    auto& monitor = qmv::NetworkMonitor::instance();
    monitor.start();
    QObject owner;
    std::vector<int> statuses;
    qmv::NotificationCenter::instance().addObserver(&owner, qmv::kReachabilityChanged,
                                                    [&](const qmv::Notification& n)
                                                    {
                                                        EXPECT_EQ(n.object.value<QObject*>(), &monitor);
                                                        // Read inside the observer, so the monitor must have
                                                        // taken on the new status before it posts the
                                                        // change.
                                                        statuses.push_back(monitor.status());
                                                    });
    // The monitor starts out reachable, so both calls are real changes and each posts once: 0,
    // then 1.
    monitor.setReachable(false);
    monitor.setReachable(true);
    EXPECT_EQ(statuses, (std::vector<int>{0, 1}));
}
