// What a session reads from its server, frames cut across reads, direct or
// inside a proxy's answers, leaves no copy in the session's own blocks once
// it has been handed on: a trading frame carries the token, and its
// scramble key is a setting, so its bytes count as plain.
#include "net/QMVCommSession.h"
#include "platform/Secret.h"
#include "protocol/QMVFrame.h"
#include "support/ProcessMemory.h"

#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using testsupport::CountInMemory;
using testsupport::MakeMaskedSecret;
using testsupport::Unmask;

namespace
{

// A server on 127.0.0.1 that writes with plain socket calls: it keeps no
// buffer of what it sent, so a search of this process finds only the
// client's copies.
class RawServer
{
public:
    RawServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (m_listen >= 0 && ::bind(m_listen, any, size) == 0 && ::listen(m_listen, 1) == 0 &&
            ::getsockname(m_listen, any, &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~RawServer()
    {
        for (const int fd : {m_peer, m_listen})
            if (fd >= 0)
                ::close(fd);
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    quint16 Port() const { return m_port; }
    // The client's connection waits in the backlog once it has connected.
    bool Accept()
    {
        m_peer = ::accept(m_listen, nullptr, nullptr);
        return m_peer >= 0;
    }
    bool Send(const char* data, std::size_t size) { return ::send(m_peer, data, size, MSG_NOSIGNAL) == ssize_t(size); }

private:
    int m_listen = -1;
    int m_peer = -1;
    quint16 m_port = 0;
};

// A proxy's answer in the POST mode: the frame is its body.
QByteArray Answer(const QByteArray& frame)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(frame.size()) + "\r\n\r\n";
    QByteArray answer;
    answer.reserve(head.size() + frame.size());
    answer.append(head).append(frame);
    return answer;
}

} // namespace

TEST(QMVCommSessionMemory, WhatIsReadLeavesNoCopyOnceHandedOn)
{
    for (const bool post : {false, true})
    {
        const char* name = post ? "through a proxy's answers" : "direct";
        RawServer server;
        ASSERT_NE(server.Port(), 0);
        QMVCommSession session;
        bool open = false;
        int frames = 0;
        qint64 received = 0;
        QObject::connect(&session, &QMVCommSession::opened, [&] { open = true; });
        QObject::connect(&session, &QMVCommSession::frameReceived, [&](const qmv::Frame&) { ++frames; });
        QObject::connect(&session, &QMVCommSession::traffic, [&](qint64 in, qint64) { received += in; });
        if (post)
        {
            session.SetMode(qmv::TunnelMode::Post);
            session.Connect(QStringLiteral("trade.example"), 7778,
                            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.Port()));
        }
        else
            session.Connect(QStringLiteral("127.0.0.1"), server.Port());
        ASSERT_TRUE(QTest::qWaitFor([&] { return open; }, 20000)) << name;
        ASSERT_TRUE(server.Accept());
        // Each piece is sent once the session has read the one before.
        qint64 sent = 0;
        const auto feed = [&](const char* data, std::size_t size)
        {
            sent += qint64(size);
            return server.Send(data, size) && QTest::qWaitFor([&] { return received == sent; }, 20000);
        };

        const std::string masked = MakeMaskedSecret(24);
        {
            // The secret in the middle: the sanitiser writes its own marks
            // over the first bytes of a block it takes back.
            qmv::SecretString payload(std::string(32, '-'));
            payload.Append(Unmask(masked).View()).Append(std::string(40, '-'));
            QByteArray frame = qmv::MakeFrame(QByteArray::fromRawData(payload.Data(), qsizetype(payload.Size())));
            QByteArray wire = post ? Answer(frame) : frame;
            // Cut in the middle of the secret: the session holds it whole
            // once the second piece is in, and the socket's own buffer, which
            // each read fills from its start, never does.
            const std::size_t cut = std::size_t(wire.size()) - payload.Size() + 32 + masked.size() / 2;
            ASSERT_TRUE(feed(wire.constData(), cut)) << name;
            ASSERT_TRUE(feed(wire.constData() + cut, std::size_t(wire.size()) - cut)) << name;
            qmv::Wipe(wire);
            qmv::Wipe(frame);
        }
        ASSERT_EQ(frames, 1) << name;
        EXPECT_EQ(CountInMemory(masked), 0u) << name;
    }
}
