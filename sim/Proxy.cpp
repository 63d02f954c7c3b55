/*
 * Relays bytes between a client on loopback and a loopback server, with one Session for each
 * accepted socket. Client bytes gather in m_buffer until TakeRequest finds a whole request there,
 * which either turns the session into a tunnel or is rewritten and passed on. Open starts the
 * upstream socket, and Upstream holds bytes in m_waiting until that socket is connected. The loss
 * of either socket closes the other, and the end of the client's socket deletes the session.
 */
#include "sim/Proxy.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace sim
{
namespace
{

// Tested only while the blank line that ends a head has not come, so it bounds how much of an
// unfinished head is kept.
constexpr qsizetype kMaxHead = qsizetype{8} * 1024;
constexpr qint64 kMaxBody = qint64{16} * 1024 * 1024;

// Looks nothing up: a name other than localhost does not parse as an address and gives false.
bool IsLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QByteArray Status(int status, const char* reason)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// The length a request's head gives its body, 0 without one.
qint64 ContentLength(const QList<QByteArray>& lines)
{
    // The last such line wins, and text that is no number counts as 0. A negative value goes back
    // to the caller, which refuses it.
    qint64 length = 0;
    for (const QByteArray& line : lines)
        if (line.trimmed().toLower().startsWith("content-length:"))
            length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return length;
}

// The head of a request passed on: its path alone, without the proxy's
// own lines.
QByteArray ForwardedHead(const QList<QByteArray>& request, const QUrl& url, const QList<QByteArray>& lines)
{
    // An address with path /a and query b=1 becomes "GET /a?b=1 HTTP/1.1".
    QByteArray head = request[0] + ' ' + url.path(QUrl::FullyEncoded).toLatin1();
    // An address without a path leaves the space at the end, and a request line needs at least
    // "/".
    if (head.endsWith(' '))
        head += '/';
    if (url.hasQuery())
        head += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    head += ' ' + request[2] + "\r\n";
    // Starts at 1 because the request line is already rebuilt. Trimming takes off the '\r' that
    // splitting at '\n' left; the caller adds the blank line.
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().toLower().startsWith("proxy-"))
            head += lines[i].trimmed() + "\r\n";
    return head;
}

} // namespace

class Proxy::Session : public QObject
{
public:
    Session(Proxy& proxy, QTcpSocket* client)
        : m_proxy(proxy)
        , m_client(client)
    {
        // Taken from the QTcpServer that made it, so that the socket is deleted with the session.
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this] { OnClient(); });
        connect(client, &QTcpSocket::disconnected, this, [this] { End(); });
    }

private:
    void OnClient()
    {
        m_buffer += m_client->readAll();
        if (m_tunnel)
        {
            Upstream(std::exchange(m_buffer, {}));
            return;
        }
        // One read may hold several requests or part of one, so this goes on until TakeRequest
        // wants more bytes, refuses or starts a tunnel.
        while (!m_ended && TakeRequest())
        {
        }
    }

    // Takes one whole request from the buffer: the start of a tunnel, or a
    // request passed on. Whether another may follow it.
    bool TakeRequest()
    {
        const auto end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
        {
            if (m_buffer.size() > kMaxHead)
                Refuse(400, "Bad Request");
            return false;
        }
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        const QList<QByteArray> request = lines.front().trimmed().split(' ');
        if (request.size() != 3)
        {
            Refuse(400, "Bad Request");
            return false;
        }
        if (request[0] == "CONNECT")
        {
            m_buffer.remove(0, end + 4);
            StartTunnel(request[1]);
            return false;
        }
        const qint64 length = ContentLength(lines);
        if (length < 0 || length > kMaxBody)
        {
            Refuse(400, "Bad Request");
            return false;
        }
        // The request stays in the buffer and is parsed again from its head when more bytes come.
        if (m_buffer.size() < end + 4 + length)
            return false;
        const QUrl url(QString::fromLatin1(request[1]));
        // Tested before the address, so a set status wins over the 403 below.
        if (m_proxy.m_refusePost != 0)
        {
            Refuse(m_proxy.m_refusePost, "Mode Refused");
            return false;
        }
        // QUrl gives -1 for an address without a port, so the port has to be written out, even
        // when it is 80.
        if (url.scheme() != QLatin1String("http") || !IsLoopback(url.host()) || url.port() <= 0)
        {
            Refuse(403, "Forbidden");
            return false;
        }
        const QByteArray forwarded = ForwardedHead(request, url, lines) + "\r\n" + m_buffer.mid(end + 4, length);
        m_buffer.remove(0, end + 4 + length);
        ++m_proxy.m_forwards;
        Open(url.host(), quint16(url.port()), false);
        Upstream(forwarded);
        return true;
    }

    void StartTunnel(const QByteArray& target)
    {
        const auto colon = target.lastIndexOf(':');
        const QString host = QString::fromLatin1(target.left(colon));
        // "localhost:7000" gives port 7000. Without a colon, or with text that is no number, the
        // port is 0 and is refused below.
        const int port = colon > 0 ? target.mid(colon + 1).toInt() : 0;
        if (m_proxy.m_refuseConnect != 0)
        {
            Refuse(m_proxy.m_refuseConnect, "Mode Refused");
            return;
        }
        if (!IsLoopback(host) || port <= 0 || port > 65535)
        {
            Refuse(403, "Forbidden");
            return;
        }
        ++m_proxy.m_tunnels;
        m_tunnel = true;
        Open(host, quint16(port), true);
    }

    void Open(const QString& host, quint16 port, bool answerConnect)
    {
        if (m_upstream)
            return;
        m_upstream = new QTcpSocket(this);
        connect(m_upstream, &QTcpSocket::connected, this,
                [this, answerConnect]
                {
                    // Written only once the server is reached, so a client that reads this 200 has
                    // a working tunnel.
                    if (answerConnect)
                        m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                    m_upstream->write(std::exchange(m_waiting, {}));
                });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { m_client->write(m_upstream->readAll()); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] { m_client->disconnectFromHost(); });
        connect(m_upstream, &QTcpSocket::errorOccurred, this,
                [this, answerConnect](QAbstractSocket::SocketError)
                {
                    if (m_upstream->state() != QAbstractSocket::ConnectedState)
                    {
                        // Only a CONNECT gets a 502; the sender of a passed-on request just sees
                        // its connection close.
                        if (answerConnect)
                            m_client->write(Status(502, "Bad Gateway"));
                        m_client->disconnectFromHost();
                    }
                });
        m_upstream->connectToHost(host, port);
    }

    void Upstream(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        if (m_upstream && m_upstream->state() == QAbstractSocket::ConnectedState)
            m_upstream->write(bytes);
        else
            m_waiting += bytes;
    }

    void Refuse(int status, const char* reason)
    {
        m_client->write(Status(status, reason));
        // Qt sends what is already written before it disconnects, so the status still goes out.
        // m_ended then stops the loop in OnClient.
        m_client->disconnectFromHost();
        m_ended = true;
    }

    void End()
    {
        if (m_upstream)
            m_upstream->disconnectFromHost();
        m_ended = true;
        // This runs inside a signal of the client socket, a child of this object, so the deletion
        // has to wait for the event loop.
        deleteLater();
    }

    Proxy& m_proxy;
    QTcpSocket* m_client;
    QPointer<QTcpSocket> m_upstream;
    QByteArray m_buffer;
    QByteArray m_waiting;
    bool m_tunnel = false;
    bool m_ended = false;
};

Proxy::Proxy(QObject* parent)
    : QObject(parent)
{
}

// Defined here because the header only declares QTcpServer, and unique_ptr needs the full type to
// delete it.
Proxy::~Proxy() = default;

bool Proxy::Listen(std::uint16_t port, QString* why)
{
    m_server = std::make_unique<QTcpServer>();
    if (!m_server->listen(QHostAddress::LocalHost, port))
    {
        if (why)
            *why = QStringLiteral("the proxy port %1: %2").arg(port).arg(m_server->errorString());
        return false;
    }
    connect(m_server.get(), &QTcpServer::newConnection, this, [this] { Accept(); });
    return true;
}

std::uint16_t Proxy::Port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void Proxy::Accept()
{
    while (m_server->hasPendingConnections())
        (new Session(*this, m_server->nextPendingConnection()))->setParent(this);
}

} // namespace sim
