/*
 * Keeps what each end of a connection saw in public fields that a test reads afterwards. On the
 * server side, bytes from a socket go through that socket's own frame reader; heartbeats are only
 * counted, other payloads are stored and then perhaps answered. The trading flag decides whether
 * payloads are scrambled and which kind of answer applies. The server works from Qt signals, so it
 * accepts and answers only while the event loop runs.
 */
#pragma once

// Pieces of the connection scenarios: a requester that records what reaches
// it, and a small quote or trading server over a real loopback socket that
// answers logins, records what it received and sends what a test scripts
// (frames the simulator would never send).
#include "net/QMVCCommMsgBase.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVFrame.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVScramble.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nettest
{

// A requester that records what reaches it.
class Recorder : public QMVCCommMsgBase
{
public:
    // Notes each event, whatever its kind. A packet without a parsed reply adds to packets but not
    // to actions, so the two lists need not share indexes.
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override
    {
        events.push_back(event->m_nEvent);
        if (event->m_nEvent == QMVCommEvent::DataReceived)
        {
            packets.push_back(static_cast<const CNI_ReceiveData*>(event)->m_data);
            // A missing action is stored as an empty string, because a std::string must not be
            // built from a null pointer.
            if (reply)
                actions.push_back(reply->GetAction() ? reply->GetAction() : "");
        }
        // The hook runs last, so it already finds the new packet in the lists.
        if (onData && event->m_nEvent == QMVCommEvent::DataReceived)
            onData();
        return 0;
    }
    unsigned OnRequestData(int, const CNI_General*) override
    {
        ++readyCalls;
        return 0;
    }
    void RequestData() override { ++dataAsked; }
    int Count(int event) const { return int(std::count(events.begin(), events.end(), event)); }

    std::vector<int> events;
    std::vector<QByteArray> packets;
    std::vector<std::string> actions;
    int readyCalls = 0;
    int dataAsked = 0;
    std::function<void()> onData;
};

// A server of frames. Quote servers answer the login; trading servers
// answer each text through the reply hook (descrambled in, scrambled out).
class FrameServer : public QObject
{
public:
    // Listens on a free port chosen by the system; port() tells which. The key matters only to a
    // trading server.
    explicit FrameServer(bool trading, std::string key = std::string(qmv::kDefaultScrambleKey))
        : m_trading(trading)
        , m_key(std::move(key))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this,
                         [this]
                         {
                             // One signal may stand for several waiting connections, so the queue
                             // is emptied each time.
                             while (QTcpSocket* socket = m_server.nextPendingConnection())
                             {
                                 ++connections;
                                 // A frame can arrive in pieces, so each socket needs a reader
                                 // that keeps its own remainder. Assigning also replaces a reader
                                 // left under the same address by an earlier socket.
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
            m_last->write(qmv::MakeFrame(m_trading ? qmv::Scramble(payload, m_key) : payload));
    }
    // Writes the bytes as they are, neither framed nor scrambled, so a test can send broken or
    // partial frames.
    void SendRaw(const QByteArray& bytes)
    {
        if (m_last)
            m_last->write(bytes);
    }
    void DropConnection()
    {
        // abort() closes at once and discards data not yet written.
        if (m_last)
            m_last->abort();
    }

    // Counts every connection accepted and never goes down, so a client that reconnects once makes
    // it 2.
    int connections = 0;
    std::vector<QByteArray> received; // payloads, descrambled
    int heartbeats = 0;
    // Read at each login, so a test can change it between two attempts.
    bool acceptLogin = true;
    std::function<QByteArray(const QMVCJyDataParse&)> reply; // trading answers, empty: none

private:
    void Read(QTcpSocket* socket)
    {
        std::vector<qmv::Frame> frames;
        // One read may complete no frame, one or several.
        m_readers[socket]->Feed(socket->readAll(), frames);
        for (const qmv::Frame& frame : frames)
        {
            const QByteArray payload = m_trading ? qmv::Descramble(frame.payload, m_key) : frame.payload;
            if (m_trading)
            {
                if (payload == "Action=46\r\n")
                {
                    ++heartbeats;
                    continue;
                }
                // Stored before the reply hook runs, so the hook can already see the text in
                // received.
                received.push_back(payload);
                if (reply)
                {
                    const QByteArray answer = reply(QMVCJyDataParse(payload));
                    if (!answer.isEmpty())
                        socket->write(qmv::MakeFrame(qmv::Scramble(answer, m_key)));
                }
                continue;
            }
            if (payload == qmv::MakeHeartbeat())
            {
                ++heartbeats;
                continue;
            }
            received.push_back(payload);
            // A payload that cannot be read as a request stays recorded but gets no answer. The
            // same holds for requests other than a login, which a test answers through Send.
            const auto ask = qmv::ReadAskData(payload);
            if (ask && ask->head.m_nType == QMVQuoteType::RT_LOGIN)
                socket->write(qmv::MakeFrame(qmv::MakeQuoteLoginAnswer(acceptLogin ? 0 : -1, 20261228, 93000)));
        }
    }

    bool m_trading;
    std::string m_key;
    QTcpServer m_server;
    std::map<QTcpSocket*, std::unique_ptr<qmv::FrameReader>> m_readers;
    // Becomes null once the socket is deleted, which turns the sending methods into no-ops until
    // the next connection.
    QPointer<QTcpSocket> m_last;
};

} // namespace nettest
