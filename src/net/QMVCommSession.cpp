/*
 * Carries whole frames over one TCP socket, either straight to the server or through an HTTP proxy
 * by CONNECT or by POST requests. Connect builds a fresh socket, OnConnected opens the session or
 * asks the proxy for a tunnel, and ReadBytes passes what arrives through the proxy parsing to
 * TakeFrames, which emits the frames. Trouble ends in Fail, which resets the state before it emits
 * a single signal. A receiver may close the session from within a signal, so the socket is checked
 * again before reading goes on.
 */
#include "net/QMVCommSession.h"

#include "net/QMVCommEvents.h"
#include "platform/Clock.h"
#include "platform/Secret.h"

#include <QPointer>

#include <algorithm>

namespace
{
// Bytes held by the session, read where they are.
QByteArray InPlace(const qmv::SecretBytes& bytes)
{
    // fromRawData makes no copy, so there is no second block to wipe. The array is valid only
    // while the bytes stay unchanged, so it must not outlive the call it is passed to.
    return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
}
} // namespace

QMVCommSession::QMVCommSession(QObject* parent)
    : QObject(parent)
    , m_partial(new qmv::Timer(this))
{
    // One timer serves both unfinished frames and proxy answers. Through Fail, an open session
    // ends with closed() and one still tunnelling with failed(Timeout).
    connect(m_partial, &qmv::Timer::timeout, this, [this] { Fail(QMVCommStatus::Timeout); });
}

QMVCommSession::~QMVCommSession()
{
    Reset();
}

void QMVCommSession::Reset()
{
    if (m_socket)
    {
        // Cut the signals first: abort() can emit disconnected() at once, which would run
        // OnDisconnected and Fail from inside Reset.
        m_socket->disconnect(this);
        m_socket->abort();
        // Reset may run inside one of the socket's own signals, where deleting it directly would
        // destroy the sender while it is still emitting.
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_partial->stop();
    m_nPostsOwed = 0;
    m_reader.Reset();
    qmv::Wipe(m_http);
    m_state = State::Idle;
}

void QMVCommSession::WatchPartial(bool restart)
{
    if (!m_socket)
        return;
    // While tunnelling, the proxy owes the answer to CONNECT from the start.
    // In the POST mode every request is owed its HTTP answer.
    const bool held = m_state == State::Tunnelling || m_nPostsOwed > 0 || !m_http.empty() || m_reader.Pending() > 0;
    // A running timer is left alone unless restart is set, so a trickle of bytes does not extend
    // the limit. A frame begun at 0 s that gets more bytes at 20 s still ends the connection at 30
    // s unless it is finished by then.
    if (!held)
        m_partial->stop();
    else if (restart || !m_partial->isActive())
        m_partial->start(kPartialLimitMs, false);
}

void QMVCommSession::Connect(const QString& host, quint16 port, const QNetworkProxy& proxy)
{
    Reset();
    m_host = host;
    m_port = port;
    // Only an HTTP proxy is used; any other proxy type leads to a direct connection.
    m_tunnelled = proxy.type() == QNetworkProxy::HttpProxy;
    m_socket = new QTcpSocket(this);
    // The tunnel is spoken here, so the socket itself never uses a proxy.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, &QMVCommSession::OnConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &QMVCommSession::OnReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &QMVCommSession::OnError);
    connect(m_socket, &QTcpSocket::disconnected, this, &QMVCommSession::OnDisconnected);
    m_state = State::Connecting;
    if (m_tunnelled)
        m_socket->connectToHost(proxy.hostName(), proxy.port());
    else
        m_socket->connectToHost(host, port);
}

void QMVCommSession::Disconnect()
{
    Reset();
}

void QMVCommSession::OnConnected()
{
    // POST mode needs no opening exchange with the proxy, because SendFrame wraps each frame in
    // its own request.
    if (!m_tunnelled || m_mode == qmv::TunnelMode::Post)
    {
        m_state = State::Open;
        emit opened();
        return;
    }
    const QByteArray request = qmv::MakeConnectRequest(m_host.toStdString(), m_port);
    if (request.isEmpty())
    {
        Fail(QMVCommStatus::Refused);
        return;
    }
    m_state = State::Tunnelling;
    m_socket->write(request);
    emit traffic(0, request.size());
    // Tunnelling counts as waiting even before a byte has come, so this starts the limit for the
    // proxy's answer.
    WatchPartial(false);
}

void QMVCommSession::Fail(int status, bool modeRefused)
{
    // Read before Reset, which sets the state to Idle. An open session reports closed() and its
    // status is dropped; a refused mode is reported by failed() even when open, as happens when a
    // POST answer asks for the switch.
    const bool wasOpen = m_state == State::Open;
    Reset();
    if (wasOpen && !modeRefused)
        emit closed();
    else
        emit failed(status, modeRefused);
}

void QMVCommSession::OnError()
{
    if (!m_socket)
        return;
    const auto error = m_socket->error();
    // While connecting or tunnelling, the same error goes on to Fail and counts as Refused.
    if (error == QAbstractSocket::RemoteHostClosedError && m_state == State::Open)
        return; // disconnected() follows
    Fail(error == QAbstractSocket::SocketTimeoutError ? QMVCommStatus::Timeout : QMVCommStatus::Refused);
}

void QMVCommSession::OnDisconnected()
{
    if (!m_socket)
        return;
    Fail(QMVCommStatus::Refused);
}

void QMVCommSession::OnReadyRead()
{
    QPointer<QMVCommSession> self(this);
    const quint64 finished = m_nFinished;
    ReadBytes();
    // A changed count means that at least one frame or POST answer was completed in this read, so
    // bytes left over belong to a newer one and get a full limit.
    if (self)
        WatchPartial(m_nFinished != finished);
}

void QMVCommSession::ReadBytes()
{
    if (!m_socket)
        return;
    // What came from a trading server may hold the token: it is read into
    // one block of the session's own, overwritten when it goes (readAll
    // grows its array and lets the blocks it outgrows go as they are).
    qmv::SecretBytes bytes(std::size_t(std::max<qint64>(0, m_socket->bytesAvailable())));
    const qint64 got = bytes.empty() ? 0 : m_socket->read(bytes.data(), qint64(bytes.size()));
    // read() gives -1 on failure, which is taken as no bytes.
    bytes.resize(std::size_t(std::max<qint64>(0, got)));
    emit traffic(qint64(bytes.size()), 0);
    if (m_state == State::Tunnelling)
    {
        m_http.insert(m_http.end(), bytes.begin(), bytes.end());
        // A head that is not yet complete stays in m_http, and the next read appends to it.
        const auto head = qmv::ReadHttpHead(InPlace(m_http));
        if (!head)
            return;
        if (qmv::IsTunnelModeSwitch(head->status))
        {
            Fail(QMVCommStatus::Refused, true);
            return;
        }
        if (head->status < 200 || head->status > 299)
        {
            Fail(QMVCommStatus::Refused);
            return;
        }
        // Bytes behind the proxy's head already belong to the server's frames. They are copied out
        // before m_http is wiped and handed on after opened(), so receivers learn of the session
        // before its first frame.
        qmv::SecretBytes rest(m_http.begin() + std::ptrdiff_t(head->headSize), m_http.end());
        qmv::Wipe(m_http);
        m_state = State::Open;
        emit opened();
        if (!rest.empty() && m_socket)
            TakeFrames(rest.data(), rest.size());
        return;
    }
    if (m_state != State::Open)
        return;
    if (m_tunnelled && m_mode == qmv::TunnelMode::Post)
    {
        m_http.insert(m_http.end(), bytes.begin(), bytes.end());
        ReadPostAnswers();
        return;
    }
    TakeFrames(bytes.data(), bytes.size());
}

void QMVCommSession::ReadPostAnswers()
{
    // One read may bring several answers, or only part of one.
    while (m_socket && !m_http.empty())
    {
        const auto head = qmv::ReadHttpHead(InPlace(m_http));
        if (!head)
            return;
        if (qmv::IsTunnelModeSwitch(head->status))
        {
            Fail(QMVCommStatus::Refused, true);
            return;
        }
        // An answer must state its length, and at most one largest frame with its head is
        // accepted. This also bounds how much m_http collects while waiting for a body.
        if (head->status < 200 || head->status > 299 || head->contentLength < 0 ||
            head->contentLength > qint64(qmv::kMaxFrameLength) + qint64(qmv::kFrameHeadSize))
        {
            Fail(QMVCommStatus::BadData);
            return;
        }
        // With a head of 120 bytes and a body of 80, total is 200; if only 150 bytes are held, the
        // method returns and waits for more.
        const std::size_t total = head->headSize + std::size_t(head->contentLength);
        if (m_http.size() < total)
            return;
        const auto begin = m_http.begin() + std::ptrdiff_t(head->headSize);
        const qmv::SecretBytes body(begin, begin + std::ptrdiff_t(head->contentLength));
        // The answer just read is overwritten where it was.
        qmv::EraseFront(m_http, total);
        // Held at zero, so that a surplus answer cannot cancel out a request sent later.
        m_nPostsOwed = std::max(0, m_nPostsOwed - 1);
        ++m_nFinished;
        TakeFrames(body.data(), body.size());
    }
}

void QMVCommSession::TakeFrames(const char* data, std::size_t size)
{
    std::vector<qmv::Frame> frames;
    // When the reader reports bad data, the frames it completed from the same bytes are not handed
    // on either.
    if (m_reader.Feed(data, size, frames) != qmv::FrameReader::Status::Ok)
    {
        Fail(QMVCommStatus::BadData);
        return;
    }
    // A receiver may close the session while frames are handed on.
    QPointer<QMVCommSession> self(this);
    // A receiver may disconnect or connect anew, which changes m_socket. The frames left over
    // belong to the old connection and must not be emitted on the new one.
    QTcpSocket* socket = m_socket;
    m_nFinished += frames.size();
    for (qmv::Frame& frame : frames)
    {
        emit frameReceived(frame);
        // The payload is overwritten as soon as the signal returns, so a receiver must copy what
        // it wants to keep.
        qmv::Wipe(frame.payload);
        if (!self || m_socket != socket)
            break;
    }
    // Covers the frames skipped by the break. The vector is local, so this works even when the
    // session has been deleted.
    for (qmv::Frame& frame : frames)
        qmv::Wipe(frame.payload);
}

bool QMVCommSession::SendFrame(const QByteArray& frame)
{
    if (m_state != State::Open || !m_socket)
        return false;
    const bool post = m_tunnelled && m_mode == qmv::TunnelMode::Post;
    QByteArray request = post ? qmv::MakePostRequest(m_host.toStdString(), m_port, frame) : QByteArray();
    const QByteArray& bytes = post ? request : frame;
    // Written as bytes, the socket copies them: a shared block would stay in
    // its queue past the caller's wipe.
    const qint64 size = bytes.size();
    const bool written = size > 0 && m_socket->write(bytes.constData(), size) == size;
    // Only the wrapped copy is wiped here; the caller's frame is left to the caller.
    qmv::Wipe(request);
    if (!written)
        return false;
    if (post)
    {
        ++m_nPostsOwed;
        // Without restart, a request sent while others are unanswered does not extend the limit
        // already running.
        WatchPartial(false);
    }
    // Uses the size taken before the write, since in POST mode bytes refers to the request that
    // has just been wiped.
    emit traffic(0, size);
    return true;
}
