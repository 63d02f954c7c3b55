/*
 * Runs the client's links to the quote, trade and margin servers: connecting, login, heartbeat,
 * retry, sending, and passing replies to the registered requesters. Each link is one manager
 * around a QMVCommSession, whose signals drive it: OnOpened leads to BecomeReady, for quotes after
 * a login answer, OnFrame unpacks to DeliverPacket, and failures end in Lost, which may schedule
 * Retry. m_bReady says that data may flow, and m_bWanted that the link should be kept up. The
 * static functions at the end create, connect and release the links, which Globals owns and the
 * g_p pointers expose.
 */
#include "net/QMVCCommDataManager.h"

#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVCommSession.h"
#include "net/QMVNetNotify.h"
#include "net/QMVServerList.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Secret.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVInflate.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVScramble.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"

#include <QHostAddress>
#include <QPointer>

#include <algorithm>

// These pointers own nothing. They are null until the Init functions create the links, and null
// again after ReleaseAllComm, so users must test them.
QMVCCommDataManager* g_pComm = nullptr;
QMVCCommDataManager* g_pExchangeCommManager = nullptr;
QMVCCommDataManager* g_pExchangeCommManagerRZ = nullptr;
QMVCExchangeComm* g_pExchangeComm = nullptr;
QMVCExchangeComm* g_pExchangeCommRZ = nullptr;
// When set, ProxyFor looks for the system's HTTP proxy; otherwise links go direct unless a
// resolver is installed.
bool g_bUseWap = false;
// While not 0, SendData refuses on all links and a lost quote link is not scheduled for a retry.
int g_nQMVBack = 0;
// 0 means no network: ConnectSession then reports NoNetwork without trying the server.
int g_remoteHostStatus = 1;
double g_nRecieve = 0;
double g_nSend = 0;
// Bytes both ways, carried over between runs by RestoreTrafficCount and SaveTrafficCount; the two
// counters above start from 0.
double g_nRecSendCount = 0;

namespace
{

// The configured key of the trading link; the built-in one without a configuration.
std::string TradeScrambleKey()
{
    if (g_pSystermConfig && !g_pSystermConfig->m_strJYScrambleKey.IsEmpty())
        return g_pSystermConfig->m_strJYScrambleKey.m_lpszBuffer();
    return std::string(qmv::kDefaultScrambleKey);
}

// When set, it decides the proxy alone, for all links.
QMVCCommDataManager::ProxyResolver s_proxyResolver;
// Not owned: whoever sets it must set it back to null before the watcher is destroyed.
QMVPushWatcher* s_pushWatcher = nullptr;

// The quote types a requester may take; any other reply is dropped.
bool IsKnownQuoteType(uint16_t type)
{
    switch (type)
    {
    case QMVQuoteType::RT_INITIALINFO:
    case QMVQuoteType::RT_MARKETINFO:
    case QMVQuoteType::RT_SERVERFILEINFO:
    case QMVQuoteType::RT_REALTIME:
    case QMVQuoteType::RT_REPORTSORT:
    case QMVQuoteType::RT_GENERALSORT_EX:
    case QMVQuoteType::RT_LEVEL_REALTIME:
    case QMVQuoteType::RT_TREND:
    case QMVQuoteType::RT_BUYSELLPOWER:
    case QMVQuoteType::RT_HISTREND:
    case QMVQuoteType::RT_HISTREND_INDEX:
    case QMVQuoteType::RT_TECHDATA_EX:
    case QMVQuoteType::RT_FINANCE:
    case QMVQuoteType::RT_CURRENTFINANCEDATA:
    case QMVQuoteType::RT_AUTOPUSH:
    case QMVQuoteType::RT_LEVEL_AUTOPUSH:
    case QMVQuoteType::RT_LEVEL_ORDERQUEUE:
    case QMVQuoteType::RT_BLOCKSORT:
    case QMVQuoteType::RT_BLOCKSORT_DONE:
    case QMVQuoteType::RT_SEARCHCODE:
    case QMVQuoteType::RT_LEVEL2_EX:
    case 0x030A:
    case 0x030B:
    case 0x030C:
    case 0x0603:
    case 0x060B:
    case 0x060C:
    case 0x0702:
    case 0x0703:
    case 0x0704:
    case 0x0705:
    case 0x0706:
    case 0x0B08:
    case 0x0B09:
        return true;
    default:
        return false;
    }
}

struct Globals
{
    // At exit the links go before later holders of requesters: none of
    // them may find a pointer to a link that is gone.
    ~Globals()
    {
        g_pExchangeComm = nullptr;
        g_pExchangeCommRZ = nullptr;
        g_pComm = nullptr;
        g_pExchangeCommManager = nullptr;
        g_pExchangeCommManagerRZ = nullptr;
    }

    // Members are destroyed in reverse order, so the two fronts, which were built with a pointer
    // to their manager, go before the managers. Keep the fronts declared last.
    std::unique_ptr<QMVCCommDataManager> quote;
    std::unique_ptr<QMVCCommDataManager> trade;
    std::unique_ptr<QMVCCommDataManager> margin;
    std::unique_ptr<QMVCExchangeComm> tradeFront;
    std::unique_ptr<QMVCExchangeComm> marginFront;
};

Globals& TheGlobals()
{
    static Globals globals;
    return globals;
}

} // namespace

QMVCCommDataManager::QMVCCommDataManager(int transType, QObject* parent)
    : QObject(parent)
    , m_nTransType(transType)
    , m_pSession(std::make_unique<QMVCommSession>())
    , m_heartbeat(new qmv::Timer(this))
    , m_retry(new qmv::Timer(this))
    , m_loginTimeout(new qmv::Timer(this))
{
    connect(m_pSession.get(), &QMVCommSession::opened, this, &QMVCCommDataManager::OnOpened);
    connect(m_pSession.get(), &QMVCommSession::failed, this, &QMVCCommDataManager::OnFailed);
    connect(m_pSession.get(), &QMVCommSession::closed, this, &QMVCCommDataManager::OnClosed);
    connect(m_pSession.get(), &QMVCommSession::frameReceived, this, &QMVCCommDataManager::OnFrame);
    connect(m_pSession.get(), &QMVCommSession::traffic, this, &QMVCCommDataManager::OnTraffic);
    connect(m_heartbeat, &qmv::Timer::timeout, this, &QMVCCommDataManager::SendHeartbeat);
    connect(m_retry, &qmv::Timer::timeout, this, &QMVCCommDataManager::Retry);
    // Runs out when the quote server accepts the connection but does not answer the login.
    // OnOpened starts this timer for quote links alone, and BecomeReady and Lost stop it.
    connect(m_loginTimeout, &qmv::Timer::timeout, this,
            [this]
            {
                m_pSession->Disconnect();
                Lost(QMVCommEvent::ConnectFailed, QMVCommStatus::Timeout, true);
            });
}

QMVCCommDataManager::~QMVCCommDataManager()
{
    // Signals are cut first, so that nothing the session emits while it is torn down reaches a
    // manager already being destroyed.
    m_pSession->disconnect(this);
}

void QMVCCommDataManager::SetIntervals(int heartbeatMs, int retryFirstMs, int retryMaxMs, int loginTimeoutMs,
                                       int modeSwitchMs)
{
    // Zero or negative intervals are raised to 1 ms, and the retry limit to at least the first
    // delay: 500 and 100 give 500 and 500. The mode switch may be 0, meaning no wait.
    m_nHeartbeatMs = std::max(1, heartbeatMs);
    m_nRetryFirstMs = std::max(1, retryFirstMs);
    m_nRetryMaxMs = std::max(m_nRetryFirstMs, retryMaxMs);
    m_nLoginTimeoutMs = std::max(1, loginTimeoutMs);
    m_nModeSwitchMs = std::max(0, modeSwitchMs);
    m_nRetryDelay = m_nRetryFirstMs;
}

void QMVCCommDataManager::Add(CCommMsg* requester)
{
    // A requester added to a quote link is asked for its request at once. If the link is not
    // ready, SendData refuses it, and the SessionReady broadcast later gives the requester another
    // turn. Trade and margin links leave the start to the requester.
    if (m_ayList.Add(requester) && IsQuote())
    {
        requester->RequestData();
        TellPushWatcher();
    }
}

void QMVCCommDataManager::Remove(CCommMsg* requester)
{
    if (m_ayList.Remove(requester) && IsQuote())
        TellPushWatcher();
}

void QMVCCommDataManager::SetPushWatcher(QMVPushWatcher* watcher)
{
    s_pushWatcher = watcher;
}

void QMVCCommDataManager::TellPushWatcher() const
{
    if (s_pushWatcher && IsQuote())
        s_pushWatcher->PushChanged();
}

void QMVCCommDataManager::NoteSubscription(const QByteArray& payload)
{
    // A pack can hold a subscription among other requests, so its parts are looked at one by one.
    // A pack inside a pack is skipped, which limits the recursion to one level.
    if (qmv::IsUnionPack(payload))
    {
        if (const auto parts = qmv::SplitUnionPack(payload))
            for (const QByteArray& part : *parts)
                if (!qmv::IsUnionPack(part))
                    NoteSubscription(part);
        return;
    }
    // Other request types leave the noted subscription alone.
    const auto head = qmv::ReadDataHead(payload);
    if (!head || head->m_nType != QMVQuoteType::RT_AUTOPUSH)
        return;
    const auto ask = qmv::ReadAskData(payload);
    // A new subscription replaces the whole earlier list and does not add to it. An empty or
    // unreadable list of codes leaves nothing noted.
    m_standingPush = ask ? ask->codes : std::vector<CodeInfo>();
    TellPushWatcher();
}

bool QMVCCommDataManager::IsRegistered(const CCommMsg* requester) const
{
    return m_ayList.Contains(requester);
}

int QMVCCommDataManager::GetCount() const
{
    return m_ayList.Count();
}

void QMVCCommDataManager::Broadcast(const CNI_General& event, bool requestData)
{
    // A requester may end the whole connection from its handler.
    QPointer<QMVCCommDataManager> self(this);
    // Handlers may remove requesters or delete this link, so both are tested again before each
    // further call. On a new session the order for each requester is OnNotify, OnRequestData,
    // OnCommNotify.
    const bool alive = m_ayList.ForEach(
        [&](CCommMsg* requester, const auto& stillThere)
        {
            if (requestData)
            {
                requester->OnNotify(0, &event);
                if (self && stillThere())
                    requester->OnRequestData(0, &event);
            }
            if (self && stillThere())
                requester->OnCommNotify(nullptr, &event);
            return !self.isNull();
        });
    // After a handler has deleted the link, the signal must not be emitted from it.
    if (alive)
        emit commEvent(event.m_nEvent, event.m_nStatus);
}

bool QMVCCommDataManager::IsProxyException(const QString& host)
{
    // The proxy cannot reach this machine's own addresses.
    const QHostAddress address(host);
    if (host.compare("localhost", Qt::CaseInsensitive) == 0 || (!address.isNull() && address.isLoopback()))
        return true;
    // The lower-case variable wins; the upper-case one is read only when the first is unset or
    // empty.
    QString list = qEnvironmentVariable("no_proxy");
    if (list.isEmpty())
        list = qEnvironmentVariable("NO_PROXY");
    for (QString entry : list.split(',', Qt::SkipEmptyParts))
    {
        entry = entry.trimmed();
        if (entry == "*")
            return true;
        // ".lan" and "lan" mean the same. Either matches "lan" and "a.lan" but not "wlan", because
        // the ending is compared with the dot in front.
        if (entry.startsWith('.'))
            entry.remove(0, 1);
        if (entry.isEmpty())
            continue;
        if (host.compare(entry, Qt::CaseInsensitive) == 0 || host.endsWith("." + entry, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QNetworkProxy QMVCCommDataManager::ProxyFor(const QString& host, int port)
{
    // The resolver comes before the exceptions, so it is asked even for this machine's own
    // addresses.
    if (s_proxyResolver)
        return s_proxyResolver(host, port);
    if (!g_bUseWap || IsProxyException(host))
        return QNetworkProxy::NoProxy;
    const auto proxy = qmv::SystemProxy::httpProxy();
    // A proxy setting without a host or port counts as none, and the link goes direct.
    if (!proxy || proxy->host.isEmpty() || proxy->port == 0)
        return QNetworkProxy::NoProxy;
    return QNetworkProxy(QNetworkProxy::HttpProxy, proxy->host, proxy->port);
}

void QMVCCommDataManager::SetProxyResolver(ProxyResolver resolver)
{
    s_proxyResolver = std::move(resolver);
}

void QMVCCommDataManager::ConnectTo(const QString& host, int port)
{
    m_strHost = host;
    m_nPort = port;
    // Marks the link as one to keep up: from here on losses lead to retries until Disconnect
    // clears the flag.
    m_bWanted = true;
    m_nRetryDelay = m_nRetryFirstMs;
    // A retry still waiting would otherwise fire later and restart the connection being made now.
    m_retry->stop();
    ConnectSession();
}

void QMVCCommDataManager::ConnectSession()
{
    m_bReady = false;
    m_heartbeat->stop();
    m_loginTimeout->stop();
    CNI_General event;
    event.m_pSender = this;
    // The attempt counts as a failed one and is retried, so the link comes back by itself some
    // time after the status changes.
    if (!g_remoteHostStatus)
    {
        m_pSession->Disconnect();
        Lost(QMVCommEvent::ConnectFailed, QMVCommStatus::NoNetwork, true);
        return;
    }
    // The range is checked before the cast to 16 bits below, where 65536 would turn into port 0.
    if (m_strHost.isEmpty() || m_nPort < 1 || m_nPort > 65535)
    {
        m_pSession->Disconnect();
        Lost(QMVCommEvent::ConnectFailed, QMVCommStatus::Refused, true);
        return;
    }
    event.m_nEvent = QMVCommEvent::Connecting;
    Broadcast(event, false);
    // The proxy is looked up anew for each attempt, so a changed setting takes effect at the next
    // connect.
    m_pSession->Connect(m_strHost, quint16(m_nPort), ProxyFor(m_strHost, m_nPort));
}

void QMVCCommDataManager::Disconnect()
{
    const bool wasUp = m_bReady;
    // Cleared before the session is closed: Lost, Retry and the delayed mode switch test this
    // flag, and none of them may bring the link up again.
    m_bWanted = false;
    m_retry->stop();
    m_heartbeat->stop();
    m_loginTimeout->stop();
    m_pSession->Disconnect();
    m_bReady = false;
    m_standingPush.clear();
    // Requesters hear of the end only if the link had been ready; giving up an attempt in progress
    // is silent.
    if (wasUp)
    {
        CNI_General event;
        event.m_pSender = this;
        event.m_nEvent = QMVCommEvent::Disconnected;
        Broadcast(event, false);
    }
}

void QMVCCommDataManager::EndSession(int status)
{
    // Unlike Disconnect this leaves m_bWanted alone, so Lost schedules a new connection. With
    // nothing open it does nothing, and the status is not reported.
    if (!m_pSession->IsOpen() && !m_bReady)
        return;
    m_pSession->Disconnect();
    Lost(QMVCommEvent::Disconnected, status, true);
}

bool QMVCCommDataManager::IsConnectedTo(const QString& host, int port) const
{
    // The address alone is not enough, because m_strHost and m_nPort are set as soon as an attempt
    // starts.
    return m_bReady && host == m_strHost && port == m_nPort;
}

bool QMVCCommDataManager::IsTunnelled() const
{
    return m_pSession->IsTunnelled();
}

void QMVCCommDataManager::OnOpened()
{
    // Trade and margin links can be used as soon as the session is open. A quote link sends its
    // login first and becomes ready in DeliverPacket when the answer comes.
    if (!IsQuote())
    {
        BecomeReady();
        return;
    }
    const auto& info = QMVExchangeDealRequest::HeaderInfo();
    m_pSession->SendFrame(qmv::MakeFrame(qmv::MakeQuoteLogin(info.m_strCFrom, info.m_strVersion, info.m_strDeviceId)));
    m_loginTimeout->start(m_nLoginTimeoutMs, false);
}

void QMVCCommDataManager::BecomeReady()
{
    m_loginTimeout->stop();
    // Set before the broadcast, because requesters send from their handlers and SendData refuses
    // while this is false.
    m_bReady = true;
    // A session that worked ends the backoff, so the next loss is retried after the first delay
    // again.
    m_nRetryDelay = m_nRetryFirstMs;
    // A new session starts with no subscription on the server.
    m_standingPush.clear();
    StartHeartbeat();
    CNI_General event;
    event.m_pSender = this;
    event.m_nEvent = QMVCommEvent::SessionReady;
    // Comes after the clearing above: subscriptions sent by the handlers are noted by SendData and
    // would be wiped if the order were turned round.
    Broadcast(event, true);
    TellPushWatcher();
    // Only the client's own quote link announces this, not another manager of the same type.
    if (IsQuote() && this == g_pComm)
        QMVNetPost("QMV_OnInitFinish", "5000");
}

void QMVCCommDataManager::OnFailed(int status, bool modeRefused)
{
    // A refused tunnel mode does not go through Lost: the backoff delay is neither used nor
    // doubled, and the next attempt follows after m_nModeSwitchMs in the other mode. Two refusals
    // in a row lead back to the first mode.
    if (modeRefused)
    {
        m_bReady = false;
        m_heartbeat->stop();
        m_loginTimeout->stop();
        CNI_General event;
        event.m_pSender = this;
        event.m_nEvent = QMVCommEvent::ConnectFailed;
        event.m_nStatus = status;
        Broadcast(event, false);
        if (!m_bWanted)
            return;
        // The proxy refused this tunnel mode: try the other one, same server.
        const auto next =
            m_pSession->Mode() == qmv::TunnelMode::Connect ? qmv::TunnelMode::Post : qmv::TunnelMode::Connect;
        // Otherwise a waiting retry could start a second attempt beside the mode switch.
        m_retry->stop();
        qmv::Timer::singleShot(this, m_nModeSwitchMs,
                               [this, next]
                               {
                                   // Tested again because Disconnect may have been called during
                                   // the wait.
                                   if (!m_bWanted)
                                       return;
                                   m_pSession->SetMode(next);
                                   ConnectSession();
                               });
        return;
    }
    Lost(QMVCommEvent::ConnectFailed, status, true);
}

void QMVCCommDataManager::OnClosed()
{
    Lost(QMVCommEvent::Disconnected, QMVCommStatus::None, true);
}

void QMVCCommDataManager::Lost(int eventCode, int status, bool retry)
{
    // The state is reset before anyone is told, so a handler that tries to send gets false instead
    // of writing to a dead session.
    m_bReady = false;
    m_standingPush.clear();
    m_heartbeat->stop();
    m_loginTimeout->stop();
    CNI_General event;
    event.m_pSender = this;
    event.m_nEvent = eventCode;
    event.m_nStatus = status;
    Broadcast(event, false);
    // m_bWanted is read after the broadcast, so a requester that calls Disconnect from its handler
    // prevents the retry.
    if (retry && m_bWanted && !(IsQuote() && g_nQMVBack))
        ScheduleRetry();
}

void QMVCCommDataManager::ScheduleRetry()
{
    // Several losses reported during one wait count once and do not lengthen the delay.
    if (m_retry->isActive())
        return;
    m_retry->start(m_nRetryDelay, false);
    // The delay doubles up to the limit: with a first delay of 1000 and a maximum of 5000 the
    // waits are 1000, 2000, 4000, 5000 and then 5000 again.
    m_nRetryDelay = std::min(m_nRetryDelay * 2, m_nRetryMaxMs);
}

void QMVCCommDataManager::Retry()
{
    if (!m_bWanted)
        return;
    // Fail over to the next offered address unless the user fixed a server.
    if (g_pServerList && !g_pServerList->m_bForce && !g_pServerList->m_ayAddList.empty())
    {
        // The server list's address kinds: 1 for quotes, 0 for trade. Margin links get 3, for
        // which no next address is asked, so they retry the same host.
        const int kind = IsQuote() ? 1 : m_nTransType == QMVTransType::Trade ? 0 : 3;
        if (kind != 3 && g_pServerList->GetNextAddress(kind, false))
            m_strHost = kind == 1 ? g_pServerList->m_strHQAdd : g_pServerList->m_strJYAdd;
    }
    ConnectSession();
}

void QMVCCommDataManager::StartHeartbeat()
{
    // Tunnelled sessions get no heartbeat; SendHeartbeat tests the same thing again before it
    // sends.
    if (m_pSession->IsTunnelled())
        return;
    m_heartbeat->start(m_nHeartbeatMs, true);
}

void QMVCCommDataManager::SendHeartbeat()
{
    if (!m_bReady || m_pSession->IsTunnelled())
        return;
    // The quote heartbeat is a packet of its own kind. On the other links it is an ordinary
    // request text, so it has to be scrambled like the rest of their traffic.
    if (IsQuote())
        m_pSession->SendFrame(qmv::MakeFrame(qmv::MakeHeartbeat()));
    else
        m_pSession->SendFrame(qmv::MakeFrame(qmv::Scramble(QByteArray("Action=46\r\n"), TradeScrambleKey())));
}

bool QMVCCommDataManager::SendData(const char* data, int size)
{
    // False means that nothing was sent and nothing is queued here; the caller has to ask again,
    // usually on SessionReady.
    if (g_nQMVBack || !data || size < 1 || !m_bReady)
        return false;
    // A trading text carries passwords and the token: its scrambled copy and
    // the frame are overwritten once the socket has taken the bytes.
    QByteArray payload =
        IsQuote() ? QByteArray(data, size) : qmv::Scramble(QByteArray::fromRawData(data, size), TradeScrambleKey());
    // The plain trading text is read in place from the caller's buffer, without a further copy.
    // That buffer stays the caller's to overwrite.
    QByteArray frame = qmv::MakeFrame(payload);
    const bool sent = m_pSession->SendFrame(frame);
    qmv::Wipe(frame);
    if (sent && IsQuote())
        NoteSubscription(payload);
    // Only now, since NoteSubscription still had to read the payload.
    qmv::Wipe(payload);
    if (sent)
    {
        // Sending is announced by the signal alone; the registered requesters are not called.
        CNI_General event;
        event.m_pSender = this;
        event.m_nEvent = QMVCommEvent::DataSent;
        emit commEvent(event.m_nEvent, 0);
    }
    return sent;
}

bool QMVCCommDataManager::HqEmptyAutoPush()
{
    if (!IsQuote() || !m_bReady)
        return false;
    // An empty list of codes replaces the standing subscription. It goes through SendData, so the
    // noted list is emptied and the watcher told as with other subscriptions.
    const QByteArray request = qmv::MakeAskData(QMVQuoteType::RT_AUTOPUSH, QMVPacketIndex(1), 0, {});
    return SendData(request.constData(), int(request.size()));
}

void QMVCCommDataManager::OnTraffic(qint64 received, qint64 sent)
{
    // The counters are shared by all links.
    g_nRecieve += double(received);
    g_nSend += double(sent);
    g_nRecSendCount += double(received + sent);
}

void QMVCCommDataManager::OnFrame(const qmv::Frame& frame)
{
    // A stream that does not inflate as stated ends this connection.
    const auto badStream = [this]
    {
        m_pSession->Disconnect();
        Lost(QMVCommEvent::Disconnected, QMVCommStatus::BadData, true);
    };
    if (!IsQuote())
    {
        // A trading reply may carry the token: the plain copies are
        // overwritten once the requesters have read it.
        QByteArray payload = qmv::Descramble(frame.payload, TradeScrambleKey());
        if (frame.compressed())
        {
            auto inflated = qmv::Inflate(payload, frame.rawLength, qmv::kMaxFrameLength);
            // Wiped before the inflated text is moved in, because the assignment below would let
            // go of the old bytes without overwriting them.
            qmv::Wipe(payload);
            if (!inflated)
            {
                badStream();
                return;
            }
            payload = std::move(*inflated);
        }
        // The trading heartbeat's echo carries nothing for the requesters.
        if (m_bReady)
            DeliverPacket(payload);
        qmv::Wipe(payload);
        return;
    }
    QByteArray payload = frame.payload;
    if (frame.compressed())
    {
        // The stated raw length comes from the frame, so the frame limit is passed along as an
        // upper bound.
        auto inflated = qmv::Inflate(payload, frame.rawLength, qmv::kMaxFrameLength);
        if (!inflated)
        {
            badStream();
            return;
        }
        payload = std::move(*inflated);
    }
    if (qmv::IsUnionPack(payload))
    {
        const auto parts = qmv::SplitUnionPack(payload);
        // A pack that cannot be split is dropped and the link stays up, unlike a stream that fails
        // to inflate.
        if (!parts)
            return;
        QPointer<QMVCCommDataManager> self(this);
        for (const QByteArray& part : *parts)
        {
            if (!qmv::IsUnionPack(part))
                DeliverPacket(part);
            // A handler may have deleted this link while reading the part, and the next
            // DeliverPacket would run on a dead object.
            if (!self)
                return;
        }
        return;
    }
    DeliverPacket(payload);
}

void QMVCCommDataManager::DeliverPacket(const QByteArray& packet)
{
    // Quote packets are sorted by their head: the login answer is used up here, and other types
    // pass only when the link is ready and the type is known. Trading replies go to the requesters
    // unread.
    if (IsQuote())
    {
        const auto head = qmv::ReadDataHead(packet);
        if (!head)
        {
            if (packet.size() == 4) // heartbeat echo
                return;
            return;
        }
        if (head->m_nType == QMVQuoteType::RT_LOGIN)
        {
            // The head is read again only to move the reader on to the answer behind it.
            qmv::WireReader r(packet);
            r.read<DataHead>();
            const auto answer = r.read<qmv::QMVQuoteLoginAnswer>();
            // A second login answer is ignored; otherwise the requesters would be told of a new
            // session and the noted subscription lost.
            if (m_bReady)
                return;
            // A packet too short for the answer fails r.ok() and is treated like a refusal.
            if (r.ok() && answer.m_nResult >= 0)
                BecomeReady();
            else
            {
                m_pSession->Disconnect();
                Lost(QMVCommEvent::ConnectFailed, QMVCommStatus::Refused, true);
            }
            return;
        }
        if (!m_bReady || !IsKnownQuoteType(head->m_nType))
            return;
    }
    CNI_ReceiveData event;
    event.m_nSize = sizeof(CNI_ReceiveData);
    event.m_pSender = this;
    event.m_nEvent = QMVCommEvent::DataReceived;
    event.m_nLength = int32_t(packet.size());
    event.m_data = packet;
    Broadcast(event, false);
}

void QMVCCommDataManager::InitAllComm()
{
    // Creates just what is missing and connects nothing, so it can be called repeatedly without
    // disturbing links in use. The margin link is left to InitExchangeCommRZ.
    Globals& g = TheGlobals();
    if (!g.quote)
    {
        g.quote = std::make_unique<QMVCCommDataManager>(QMVTransType::Quote);
        g_pComm = g.quote.get();
    }
    if (!g.trade)
    {
        g.trade = std::make_unique<QMVCCommDataManager>(QMVTransType::Trade);
        g_pExchangeCommManager = g.trade.get();
    }
    // Has to follow the trade link, whose pointer the front is built with.
    if (!g.tradeFront)
    {
        g.tradeFront = std::make_unique<QMVCExchangeComm>(g_pExchangeCommManager, false);
        g_pExchangeComm = g.tradeFront.get();
    }
}

int QMVCCommDataManager::InitComm(const QString& address, int port, bool /*force*/)
{
    Globals& g = TheGlobals();
    if (!g.quote)
    {
        g.quote = std::make_unique<QMVCCommDataManager>(QMVTransType::Quote);
        g_pComm = g.quote.get();
    }
    QString host = address;
    // An empty address or a port below 1 is filled in from the server list; without a list the
    // port falls back to the built-in one, while the host stays empty and the attempt is reported
    // as Refused.
    if (host.isEmpty() && g_pServerList)
        host = g_pServerList->m_strHQAdd;
    if (port < 1)
        port = g_pServerList ? g_pServerList->m_nHQPort : 8001;
    // Reconnects even when the link is already up at this address, unlike the trade and margin
    // counterparts, which then only announce that they are ready.
    g_pComm->ConnectTo(host, port);
    return 0;
}

bool QMVCCommDataManager::InitExchangeComm(const QString& address, int port, bool /*force*/)
{
    InitAllComm();
    QString host = address;
    if (host.isEmpty() && g_pServerList)
        host = g_pServerList->m_strJYAdd;
    if (port < 1)
        port = g_pServerList ? g_pServerList->m_nJYPort : 7778;
    if (g_pExchangeCommManager->IsConnectedTo(host, port))
    {
        // Already up: the requesters send what they hold at once.
        g_pExchangeComm->AnnounceReady();
        return true;
    }
    g_pExchangeComm->NoteAddress(host);
    g_pExchangeCommManager->ConnectTo(host, port);
    return true;
}

bool QMVCCommDataManager::InitExchangeCommRZ(const QString& address, int port, bool /*force*/)
{
    // The margin link and its front are created at the first call.
    Globals& g = TheGlobals();
    if (!g.margin)
    {
        g.margin = std::make_unique<QMVCCommDataManager>(QMVTransType::Margin);
        g_pExchangeCommManagerRZ = g.margin.get();
    }
    if (!g.marginFront)
    {
        g.marginFront = std::make_unique<QMVCExchangeComm>(g_pExchangeCommManagerRZ, true);
        g_pExchangeCommRZ = g.marginFront.get();
    }
    QString host = address;
    if (host.isEmpty() && g_pServerList)
        host = g_pServerList->m_strRZAdd;
    if (port < 1)
        port = g_pServerList ? g_pServerList->m_nRZPort : 7778;
    if (g_pExchangeCommManagerRZ->IsConnectedTo(host, port))
    {
        g_pExchangeCommRZ->AnnounceReady();
        return true;
    }
    g_pExchangeCommManagerRZ->ConnectTo(host, port);
    return true;
}

void QMVCCommDataManager::DisAllCom()
{
    // Ends the connections but keeps the objects and their requesters, so the links can be
    // connected again.
    for (QMVCCommDataManager* manager : {g_pComm, g_pExchangeCommManager, g_pExchangeCommManagerRZ})
        if (manager)
            manager->Disconnect();
}

void QMVCCommDataManager::ReleaseAllComm()
{
    // Disconnecting comes first, while the pointers are still set, so that requesters can hear of
    // the end. Then each pointer is cleared before its object goes, and the fronts go before the
    // managers they were built with. A later Init call creates everything anew.
    DisAllCom();
    Globals& g = TheGlobals();
    g_pExchangeComm = nullptr;
    g_pExchangeCommRZ = nullptr;
    g.tradeFront.reset();
    g.marginFront.reset();
    g_pComm = nullptr;
    g_pExchangeCommManager = nullptr;
    g_pExchangeCommManagerRZ = nullptr;
    g.quote.reset();
    g.trade.reset();
    g.margin.reset();
}

void QMVCCommDataManager::RestoreTrafficCount()
{
    // Without a stored value the total starts at 0.
    g_nRecSendCount = qmv::UserDefaults::value("QMVReceSendCount", 0.0).toDouble();
    g_nRecieve = 0;
    g_nSend = 0;
}

bool QMVCCommDataManager::SaveTrafficCount()
{
    // Only the combined total is stored; what was received and sent separately counts for this run
    // alone.
    return qmv::UserDefaults::setValue("QMVReceSendCount", g_nRecSendCount);
}
