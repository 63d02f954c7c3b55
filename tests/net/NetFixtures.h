#pragma once

// Small servers over real loopback sockets for the connection scenarios: a
// quote or trading server that answers logins and records what it received,
// and an HTTP proxy that speaks both tunnel modes and can refuse one.
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVFrame.h"
#include "protocol/QMVHttpTunnel.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVScramble.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace nettest
{

// A server of frames. Quote servers answer the login; trading servers
// answer each text through the reply hook (descrambled in, scrambled out).
class FrameServer : public QObject
{
public:
    explicit FrameServer(bool trading)
        : m_trading(trading)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this,
                         [this]
                         {
                             while (QTcpSocket* socket = m_server.nextPendingConnection())
                             {
                                 ++connections;
                                 m_readers[socket] = std::make_unique<qmv::FrameReader>();
                                 QObject::connect(socket, &QTcpSocket::readyRead, this,
                                                  [this, socket] { Read(socket); });
                                 QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                                 m_last = socket;
                             }
                         });
    }
    quint16 port() const { return m_server.serverPort(); }

    // Sends a payload as one frame to the newest connection.
    void Send(const QByteArray& payload)
    {
        if (m_last)
            m_last->write(qmv::MakeFrame(m_trading ? qmv::Scramble(payload) : payload));
    }
    void SendRaw(const QByteArray& bytes)
    {
        if (m_last)
            m_last->write(bytes);
    }
    void DropConnection()
    {
        if (m_last)
            m_last->abort();
    }

    int connections = 0;
    std::vector<QByteArray> received; // payloads, descrambled
    int heartbeats = 0;
    bool acceptLogin = true;
    std::function<QByteArray(const QMVCJyDataParse&)> reply; // trading answers, empty: none

private:
    void Read(QTcpSocket* socket)
    {
        std::vector<qmv::Frame> frames;
        m_readers[socket]->Feed(socket->readAll(), frames);
        for (const qmv::Frame& frame : frames)
        {
            const QByteArray payload = m_trading ? qmv::Descramble(frame.payload) : frame.payload;
            if (m_trading)
            {
                if (payload == "Action=46\r\n")
                {
                    ++heartbeats;
                    continue;
                }
                received.push_back(payload);
                if (reply)
                {
                    const QByteArray answer = reply(QMVCJyDataParse(payload));
                    if (!answer.isEmpty())
                        socket->write(qmv::MakeFrame(qmv::Scramble(answer)));
                }
                continue;
            }
            if (payload == qmv::MakeHeartbeat())
            {
                ++heartbeats;
                continue;
            }
            received.push_back(payload);
            const auto ask = qmv::ReadAskData(payload);
            if (ask && ask->head.m_nType == QMVQuoteType::RT_LOGIN)
                socket->write(qmv::MakeFrame(qmv::MakeQuoteLoginAnswer(acceptLogin ? 0 : -1, 20261228, 93000)));
        }
    }

    bool m_trading;
    QTcpServer m_server;
    std::map<QTcpSocket*, std::unique_ptr<qmv::FrameReader>> m_readers;
    QPointer<QTcpSocket> m_last;
};

// An HTTP proxy: CONNECT opens a byte pipe; POST forwards the body to the
// server named in the request line and returns what the server answers
// within a short while as the answer's body. A refused mode answers 306.
class TunnelProxy : public QObject
{
public:
    TunnelProxy()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this,
                         [this]
                         {
                             while (QTcpSocket* client = m_server.nextPendingConnection())
                                 Serve(client);
                         });
    }
    quint16 port() const { return m_server.serverPort(); }

    bool refuseConnect = false;
    int refusals = 0;
    int connects = 0;
    int posts = 0;

private:
    struct Link
    {
        QByteArray buffer;
        QPointer<QTcpSocket> upstream;
        QByteArray pending; // upstream bytes not yet answered
        bool piping = false;
    };

    void Serve(QTcpSocket* client)
    {
        auto link = std::make_shared<Link>();
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, this,
                         [this, client, link]
                         {
                             if (link->piping)
                             {
                                 if (link->upstream)
                                     link->upstream->write(client->readAll());
                                 return;
                             }
                             link->buffer += client->readAll();
                             Handle(client, link);
                         });
    }

    void Handle(QTcpSocket* client, const std::shared_ptr<Link>& link)
    {
        const qsizetype end = link->buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = link->buffer.left(end);
        const QList<QByteArray> words = head.split('\n').first().trimmed().split(' ');
        if (words.size() < 2)
            return;
        if (words[0] == "CONNECT")
        {
            if (refuseConnect)
            {
                ++refusals;
                client->write("HTTP/1.1 306 Use another mode\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            ++connects;
            link->buffer.remove(0, end + 4);
            link->piping = true;
            const QList<QByteArray> hostPort = words[1].split(':');
            auto* upstream = new QTcpSocket(client);
            link->upstream = upstream;
            QObject::connect(upstream, &QTcpSocket::connected, client,
                             [client] { client->write("HTTP/1.1 200 Connection established\r\n\r\n"); });
            QObject::connect(upstream, &QTcpSocket::readyRead, client,
                             [client, upstream] { client->write(upstream->readAll()); });
            QObject::connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
            upstream->connectToHost(QString::fromLatin1(hostPort[0]), hostPort[1].toUShort());
            return;
        }
        if (words[0] != "POST")
            return;
        const auto length = [&head]
        {
            for (const QByteArray& line : head.split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    return line.mid(15).trimmed().toInt();
            return 0;
        }();
        if (link->buffer.size() < end + 4 + length)
            return;
        ++posts;
        const QByteArray body = link->buffer.mid(end + 4, length);
        link->buffer.remove(0, end + 4 + length);
        // "http://host:port/"
        const QByteArray authority = words[1].mid(7, words[1].size() - 8);
        const QList<QByteArray> hostPort = authority.split(':');
        if (!link->upstream)
        {
            auto* upstream = new QTcpSocket(client);
            link->upstream = upstream;
            QObject::connect(upstream, &QTcpSocket::readyRead, client,
                             [link, upstream] { link->pending += upstream->readAll(); });
            upstream->connectToHost(QString::fromLatin1(hostPort[0]), hostPort[1].toUShort());
        }
        link->upstream->write(body);
        // What the server answers within a short while is this request's answer.
        QTimer::singleShot(150, client,
                           [client, link]
                           {
                               const QByteArray answer = std::exchange(link->pending, {});
                               client->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(answer.size()) +
                                             "\r\n\r\n" + answer);
                           });
        if (!link->buffer.isEmpty())
            Handle(client, link);
    }

    QTcpServer m_server;
};

} // namespace nettest
