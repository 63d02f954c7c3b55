#pragma once

#include "platform/Secret.h"
#include "protocol/QMVFrame.h"
#include "protocol/QMVHttpTunnel.h"

#include <QNetworkProxy>
#include <QObject>
#include <QTcpSocket>

#include <vector>

namespace qmv
{
class Timer;
}

// One TCP connection to a server, direct or through an HTTP proxy, that
// sends and receives whole frames. It never sends anything again by itself
// and forgets what it held when the connection ends. A frame (or a proxy's
// answer) begun and not finished within kPartialLimitMs ends the connection
// as a cut would: a server that stalls part way cannot hold the link open.
class QMVCommSession : public QObject
{
    Q_OBJECT
public:
    // A healthy server writes a reply at once: a 512 kbit/s mobile link
    // carries even the largest start-up reply (about 1 MB) in about 16 s.
    static constexpr int kPartialLimitMs = 30000;

    explicit QMVCommSession(QObject* parent = nullptr);
    ~QMVCommSession() override;

    // Connects to host:port, through proxy when it is an HTTP proxy; a
    // session already open is closed first (without a disconnected signal).
    void Connect(const QString& host, quint16 port, const QNetworkProxy& proxy = QNetworkProxy::NoProxy);
    void Disconnect();
    bool IsOpen() const { return m_state == State::Open; }
    bool IsTunnelled() const { return m_tunnelled; }
    qmv::TunnelMode Mode() const { return m_mode; }
    void SetMode(qmv::TunnelMode mode) { m_mode = mode; }
    const QString& Host() const { return m_host; }
    quint16 Port() const { return m_port; }

    // Sends one framed packet; false when the session is not open or the
    // bytes did not go to the socket.
    bool SendFrame(const QByteArray& frame);

signals:
    void opened();
    // The attempt failed (status, QMVCommStatus) or the proxy refused the
    // tunnel mode (modeRefused true).
    void failed(int status, bool modeRefused);
    void closed();
    void frameReceived(const qmv::Frame& frame);
    // Bytes that went to or came from the network, for the traffic counter.
    void traffic(qint64 received, qint64 sent);

private:
    enum class State
    {
        Idle,
        Connecting,
        Tunnelling, // waiting for the proxy's answer to CONNECT
        Open,
    };
    void OnConnected();
    void OnReadyRead();
    void ReadBytes();
    void OnError();
    void OnDisconnected();
    void Fail(int status, bool modeRefused = false);
    void TakeFrames(const char* data, std::size_t size);
    void ReadPostAnswers();
    void Reset();
    // Starts the limit when bytes of an unfinished frame or answer are held
    // (again, with restart, since one was finished: the next one begins),
    // and stops it when none are.
    void WatchPartial(bool restart);

    QTcpSocket* m_socket = nullptr;
    qmv::Timer* m_partial;
    qmv::FrameReader m_reader;
    qmv::SecretBytes m_http; // unread bytes of proxy answers
    int m_nPostsOwed = 0;    // POST requests whose answer has not come in whole
    quint64 m_nFinished = 0; // frames and POST answers read whole
    State m_state = State::Idle;
    QString m_host;
    quint16 m_port = 0;
    bool m_tunnelled = false;
    qmv::TunnelMode m_mode = qmv::TunnelMode::Connect;
};
