/*
 * Connects a test to a local port, writes framed or raw bytes and gathers what comes back. Read()
 * runs on the socket's readyRead signal, mostly while WaitFor() or WaitForClose() turns the event
 * loop. It feeds the one FrameReader and appends decoded payloads to packets, which tests read
 * directly.
 */
#pragma once

#include "protocol/QMVFrame.h"
#include "protocol/QMVInflate.h"
#include "protocol/QMVScramble.h"

#include <QTcpSocket>
#include <QTest>

#include <vector>

// A bare client of the simulator's links for scenario tests: frames out,
// inflated payloads in.
class SimClient
{
public:
    // A client of the trading or directory link: payloads are scrambled.
    explicit SimClient(bool scrambled = false)
        : m_scrambled(scrambled)
    {
    }

    bool Connect(std::uint16_t port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { Read(); });
        return m_socket.waitForConnected(5000);
    }
    void Send(const QByteArray& payload) { m_socket.write(qmv::MakeFrame(payload)); }
    void SendRaw(const QByteArray& bytes) { m_socket.write(bytes); }

    // Waits until n packets have arrived in all.
    bool WaitFor(std::size_t n)
    {
        // The count covers every packet since construction: after two replies, a test that waits
        // for one more passes 3. A bad length ends the wait early, and the result is then true
        // only if n packets had already come.
        return QTest::qWaitFor([&] { return packets.size() >= n || badLength; }, 30000) && packets.size() >= n;
    }
    bool WaitForClose()
    {
        return QTest::qWaitFor([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, 30000);
    }
    QTcpSocket& Socket() { return m_socket; }

    std::vector<QByteArray> packets;
    int reads = 0;
    bool badLength = false;
    QByteArray raw; // every byte received

private:
    void Read()
    {
        const QByteArray bytes = m_socket.readAll();
        ++reads;
        raw += bytes;
        std::vector<qmv::Frame> frames;
        if (m_reader.Feed(bytes, frames) != qmv::FrameReader::Status::Ok)
            badLength = true;
        for (const auto& frame : frames)
        {
            // Descrambling comes first, since inflating works on the descrambled bytes. A payload
            // that fails to inflate still adds a placeholder, so packets keeps one entry per frame
            // and WaitFor() counts stay in step.
            const QByteArray payload = m_scrambled ? qmv::Descramble(frame.payload) : frame.payload;
            if (!frame.compressed())
                packets.push_back(payload);
            else if (auto inflated = qmv::Inflate(payload, frame.rawLength, qmv::kMaxFrameLength))
                packets.push_back(*inflated);
            else
                packets.push_back("<bad inflate>");
        }
    }

    bool m_scrambled = false;
    QTcpSocket m_socket;
    qmv::FrameReader m_reader;
};
