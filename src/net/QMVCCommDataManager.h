#pragma once

#include "foundation/QMVStockRecords.h"
#include "net/QMVCommEvents.h"
#include "net/QMVRequesterList.h"
#include "protocol/QMVFrame.h"

#include <QNetworkProxy>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QMVCommSession;
class QMVCExchangeComm;
namespace qmv
{
class Timer;
}

// Transport types of the managers.
namespace QMVTransType
{
inline constexpr int Quote = 0;
inline constexpr int Trade = 0x2000;
inline constexpr int Margin = 0x6000;
} // namespace QMVTransType

// Told when the quote link's push subscription may no longer be that of the
// quote views on show: a quote requester came or went, a subscription went
// out, or the link came up or went down. Implemented by the one owner of the
// subscription above this layer.
class QMVPushWatcher
{
public:
    virtual ~QMVPushWatcher() = default;
    virtual void PushChanged() = 0;
};

// The manager of one server connection: owns its socket session, the list
// of registered requesters, reconnection with back-off, failover over the
// server list and the heartbeat. Quote sessions log in first; trading
// payloads are scrambled. Every event and reply goes to every registered
// requester, which filters what is addressed to it.
class QMVCCommDataManager : public QObject
{
    Q_OBJECT
public:
    explicit QMVCCommDataManager(int transType, QObject* parent = nullptr);
    ~QMVCCommDataManager() override;

    int TransType() const { return m_nTransType; }
    bool IsQuote() const { return m_nTransType == QMVTransType::Quote; }

    // Registers once (null and repeats ignored); a quote requester is asked
    // for its data at once.
    void Add(CCommMsg* requester);
    // Unregisters (null ignored). On the quote link the push watcher is told,
    // so that the subscription left standing is that of the views still on
    // show, never an empty one that would freeze them.
    void Remove(CCommMsg* requester);
    bool IsRegistered(const CCommMsg* requester) const;
    int GetCount() const;

    // (Re)connects to host:port; a reconnection started by the manager
    // itself may move on to the next address of the server list.
    void ConnectTo(const QString& host, int port);
    // Closes the connection; nothing reconnects until the next ConnectTo.
    void Disconnect();
    // Ends a connection that the server has stopped serving exactly as a cut
    // one ends: the requesters hear of a disconnection and it reconnects.
    void EndSession(int status);
    bool IsReady() const { return m_bReady; }
    // False once the owner has closed the connection on purpose (a logout
    // ends every session on the trading link): the requesters it cut off
    // lost their answers to no fault of the link.
    bool IsWanted() const { return m_bWanted; }
    bool IsConnectedTo(const QString& host, int port) const;
    bool IsTunnelled() const;
    const QString& Host() const { return m_strHost; }
    int Port() const { return m_nPort; }

    // Sends one request packet (a quote packet or a trading text). False,
    // with nothing queued, while in the background, before the session is
    // ready or when the bytes did not go out.
    bool SendData(const char* data, int size);
    // The empty push subscription, which cancels the server's auto-push.
    bool HqEmptyAutoPush();
    // The codes of the last push subscription sent since the link came up,
    // as they went out; empty when none stands.
    const std::vector<CodeInfo>& StandingPush() const { return m_standingPush; }
    // The one watcher of the quote links' subscriptions (none: nothing told).
    static void SetPushWatcher(QMVPushWatcher* watcher);

    // Intervals in milliseconds: heartbeat, the first and the longest wait
    // before reconnecting, the wait for the quote login's answer, the mode
    // switch after the proxy refused a tunnel mode.
    void SetIntervals(int heartbeatMs, int retryFirstMs, int retryMaxMs, int loginTimeoutMs, int modeSwitchMs);
    int RetryDelay() const { return m_nRetryDelay; }

    // The proxy for a connection: the system's HTTP proxy while g_bUseWap is
    // set, except for this machine's addresses and the hosts of "no_proxy";
    // none otherwise.
    using ProxyResolver = std::function<QNetworkProxy(const QString& host, int port)>;
    static void SetProxyResolver(ProxyResolver resolver);
    static QNetworkProxy ProxyFor(const QString& host, int port);
    static bool IsProxyException(const QString& host);

    // The global connection objects.
    static void InitAllComm();
    static int InitComm(const QString& address, int port, bool force = false);
    static bool InitExchangeComm(const QString& address, int port, bool force = false);
    static bool InitExchangeCommRZ(const QString& address, int port, bool force = false);
    static void DisAllCom();
    // Closes and frees the connection objects (end of the process).
    static void ReleaseAllComm();
    // The traffic total kept across runs (user default "QMVReceSendCount").
    static void RestoreTrafficCount();
    static bool SaveTrafficCount();

signals:
    // Every event delivered, for observers outside the requester list.
    void commEvent(int event, int status);

private:
    void OnOpened();
    void OnFailed(int status, bool modeRefused);
    void OnClosed();
    void OnFrame(const qmv::Frame& frame);
    void OnTraffic(qint64 received, qint64 sent);
    void DeliverPacket(const QByteArray& packet);
    void BecomeReady();
    void Lost(int event, int status, bool retry);
    void ScheduleRetry();
    void Retry();
    void StartHeartbeat();
    void SendHeartbeat();
    void ConnectSession();
    void Broadcast(const CNI_General& event, bool requestData);
    // Notes the subscription a quote packet (or a union of them) carries.
    void NoteSubscription(const QByteArray& payload);
    void TellPushWatcher() const;

    int m_nTransType;
    std::unique_ptr<QMVCommSession> m_pSession;
    QMVRequesterList m_ayList;
    QString m_strHost;
    int m_nPort = 0;
    bool m_bReady = false;
    bool m_bWanted = false; // the owner wants the connection up
    qmv::Timer* m_heartbeat;
    qmv::Timer* m_retry;
    qmv::Timer* m_loginTimeout;
    int m_nHeartbeatMs = 60000;
    int m_nRetryFirstMs = 1000;
    int m_nRetryMaxMs = 30000;
    int m_nLoginTimeoutMs = 15000;
    int m_nModeSwitchMs = 2000;
    int m_nRetryDelay = 1000;
    std::vector<CodeInfo> m_standingPush;
};

// The global connection objects and flags.
extern QMVCCommDataManager* g_pComm;                  // quotes
extern QMVCCommDataManager* g_pExchangeCommManager;   // stock trading
extern QMVCCommDataManager* g_pExchangeCommManagerRZ; // margin trading
extern QMVCExchangeComm* g_pExchangeComm;
extern QMVCExchangeComm* g_pExchangeCommRZ;
extern bool g_bUseWap;         // connections are tunnelled through the system's HTTP proxy
extern int g_nQMVBack;         // in the background: nothing is sent
extern int g_remoteHostStatus; // 0 while the network is down
// Traffic: bytes received and sent this run, and the total kept across runs.
extern double g_nRecieve;
extern double g_nSend;
extern double g_nRecSendCount;
