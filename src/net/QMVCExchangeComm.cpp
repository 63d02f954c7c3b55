/*
 * Runs the trading side of a connection: it passes requests to the manager, tracks which numbered
 * ones still await an answer, and forwards replies to its own list of requesters. Events arrive in
 * OnCommNotify; received data goes on to OnReply, which settles the awaited entry, stores tokens
 * and either absorbs the answer to a repeated login or hands the reply on. An accepted login is
 * kept so that it can be sent again when the session is ready after a drop. The stock and margin
 * objects share g_pJyLoginInfo and the request header's tokens.
 */
#include "net/QMVCExchangeComm.h"

#include "net/QMVCCommDataManager.h"
#include "net/QMVNetNotify.h"
#include "platform/Clock.h"
#include "platform/Secret.h"
#include "protocol/QMVCJyDataParse.h"

#include <QPointer>

#include <algorithm>
#include <cstring>

namespace
{
JYLoginData s_loginInfo{};
constexpr int kMarginReqnoBase = 1000000;
} // namespace

JYLoginData* g_pJyLoginInfo = &s_loginInfo;

QMVCExchangeComm::QMVCExchangeComm(QMVCCommDataManager* manager, bool margin, QObject* parent)
    : QObject(parent)
    , m_pManager(manager)
    , m_bMargin(margin)
    , m_nKey(QMVNewCommKey())
    , m_answerDue(new qmv::Timer(this))
{
    connect(m_answerDue, &qmv::Timer::timeout, this, &QMVCExchangeComm::AnswerOverdue);
    if (m_pManager)
        m_pManager->Add(this);
    // Only a stock object takes the sender's place, and only while it is free; the destructor
    // gives it up only if this object still holds it.
    if (!m_bMargin && !QMVExchangeDealRequest::Sender())
        QMVExchangeDealRequest::SetSender(this);
}

QMVCExchangeComm::~QMVCExchangeComm()
{
    if (QMVExchangeDealRequest::Sender() == this)
        QMVExchangeDealRequest::SetSender(nullptr);
    if (m_pManager)
        m_pManager->Remove(this);
    ClearLogin();
}

void QMVCExchangeComm::Add(CCommMsg* requester)
{
    m_ayList.Add(requester);
}

void QMVCExchangeComm::Remove(CCommMsg* requester)
{
    m_ayList.Remove(requester);
}

bool QMVCExchangeComm::IsRegistered(const CCommMsg* requester) const
{
    return m_ayList.Contains(requester);
}

int QMVCExchangeComm::SendData(const char* data, int size)
{
    if (g_nQMVBack || !m_pManager || !data || size < 1)
        return 0;
    if (!m_pManager->SendData(data, size))
        return 0;
    // Only a request that carries a number is timed, and only once the manager has sent it.
    // Entries are appended in sending order, so the front is the oldest and one timer serves them
    // all.
    if (const int reqno = QMVExchangeDealRequest::ReqnoOf(std::string_view(data, std::size_t(size))); reqno != 0)
    {
        m_ayOwed.push_back({reqno, qmv::Clock::nowMs()});
        ArmAnswerLimit();
    }
    return size;
}

void QMVCExchangeComm::Answered(int reqno)
{
    if (m_ayOwed.empty())
        return;
    // A reply without a number settles the oldest request; a numbered one settles every entry with
    // that number, and none if nothing matches.
    if (reqno == 0)
        m_ayOwed.pop_front();
    else
        std::erase_if(m_ayOwed, [reqno](const Owed& owed) { return owed.reqno == reqno; });
    ArmAnswerLimit();
}

void QMVCExchangeComm::ArmAnswerLimit()
{
    if (m_ayOwed.empty())
    {
        m_answerDue->stop();
        return;
    }
    // The wait runs from the sending of the oldest request: if that was 4000 ms ago,
    // kAnswerLimitMs - 4000 remain. The clamp turns an overdue request into a wait of 0.
    const qint64 due = m_ayOwed.front().sentMs + kAnswerLimitMs - qmv::Clock::nowMs();
    m_answerDue->start(int(std::clamp<qint64>(due, 0, kAnswerLimitMs)), false);
}

void QMVCExchangeComm::AnswerOverdue()
{
    if (m_ayOwed.empty())
        return;
    if (m_ayOwed.front().sentMs + kAnswerLimitMs > qmv::Clock::nowMs())
    {
        ArmAnswerLimit();
        return;
    }
    // Emptied first, since ending the session brings a disconnection event back to the requesters,
    // this object included.
    m_ayOwed.clear();
    if (m_pManager)
        m_pManager->EndSession(QMVCommStatus::Timeout);
}

void QMVCExchangeComm::EnsureConnected()
{
    if (m_bMargin)
        QMVCCommDataManager::InitExchangeCommRZ(QString(), 0, false);
    else
        QMVCCommDataManager::InitExchangeComm(QString(), 0, false);
}

void QMVCExchangeComm::NoteAddress(const QString& host)
{
    // The first address is no change: the flag becomes 1 only when an earlier host is known and
    // differs. It then lets a kept login be repeated even if this object has never been ready.
    if (!m_strPrevAddress.isEmpty() && m_strPrevAddress != host)
        g_pJyLoginInfo->m_nChange = 1;
    else
        g_pJyLoginInfo->m_nChange = 0;
    m_strPrevAddress = host;
}

void QMVCExchangeComm::ClearLogin()
{
    qmv::WipeRecord(m_acceptedLogin);
    m_bHaveLogin = false;
    // The header is shared, so each kind of object wipes only the tokens of its own kind and
    // leaves the other's session alone.
    auto& info = QMVExchangeDealRequest::HeaderInfo();
    if (m_bMargin)
        qmv::Wipe(info.m_strRZToken);
    else
    {
        qmv::Wipe(info.m_strToken);
        qmv::Wipe(info.m_strJYToken);
    }
}

void QMVCExchangeComm::SetAcceptedLogin(const JYLoginData& login)
{
    m_acceptedLogin = login;
    m_bHaveLogin = login.m_account[0] != 0;
}

void QMVCExchangeComm::AnnounceReady()
{
    CNI_General event;
    event.m_pSender = m_pManager;
    event.m_nEvent = QMVCommEvent::SessionReady;
    // A requester may delete this object or unregister while it is notified, so both are checked
    // before the second call.
    QPointer<QMVCExchangeComm> self(this);
    m_ayList.ForEach(
        [&](CCommMsg* requester, const auto& stillThere)
        {
            requester->OnNotify(0, &event);
            if (self && stillThere())
                requester->OnRequestData(0, &event);
            return !self.isNull();
        });
}

unsigned QMVCExchangeComm::OnCommNotify(const QMVCJyDataParse* /*reply*/, const CNI_General* event)
{
    if (!event)
        return 0;
    // What a connection owed goes with it.
    if (event->m_nEvent == QMVCommEvent::SessionReady || event->m_nEvent == QMVCommEvent::ConnectFailed ||
        event->m_nEvent == QMVCommEvent::Disconnected)
    {
        m_ayOwed.clear();
        m_answerDue->stop();
    }
    switch (event->m_nEvent)
    {
    case QMVCommEvent::SessionReady:
        // After a drop, or at a new address, the accepted login is repeated
        // before anything else goes out.
        if (m_bHaveLogin && (m_bEverReady || g_pJyLoginInfo->m_nChange != 0))
            RepeatLogin();
        // Set after the test above, so that a first connection with no change of address repeats
        // nothing.
        m_bEverReady = true;
        AnnounceReady();
        break;
    case QMVCommEvent::ConnectFailed:
        g_pJyLoginInfo->m_nChange = 0;
        break;
    case QMVCommEvent::DataReceived:
        OnReply(static_cast<const CNI_ReceiveData&>(*event));
        break;
    default:
        break;
    }
    return 0;
}

void QMVCExchangeComm::RepeatLogin()
{
    // The record on show becomes the accepted login again: a later login
    // that was not accepted is not repeated.
    const int32_t change = g_pJyLoginInfo->m_nChange;
    *g_pJyLoginInfo = m_acceptedLogin;
    // The copy also overwrote the change flag with the value stored at login, so the current one
    // is put back.
    g_pJyLoginInfo->m_nChange = change;
    JYLoginData login = m_acceptedLogin;
    const qmv::ScopedWipe wipeLogin(login);
    // With this object's own key on the request, OnReply can recognise the answer and keep it from
    // the requesters.
    login.m_nKey = m_nKey;
    QMVCHqDataBuffer text;
    if (QMVExchangeDealRequest::JYLogin(login, &text) > 0)
        SendData(text.m_lpszBuffer(), text.GetLength());
}

void QMVCExchangeComm::OnReply(const CNI_ReceiveData& event)
{
    const QMVCJyDataParse reply(event.m_data);
    // The heartbeat's echo answers no request, though it carries no number.
    if (!reply.IsAction("46"))
        Answered(reply.GetReqno());
    const int errorNo = reply.GetErrorNo();
    const bool login = reply.IsJYLogin() || reply.IsQHLogin() || reply.IsRZRQLogin();
    // A token belongs to the login that an accepted reply answers (a token
    // in any other reply is not the session's): the request number tells a
    // margin login from a stock or futures one, and the action a stock login
    // from a futures one.
    const char* token = login ? reply.GetToken() : nullptr;
    if (errorNo >= 0 && token && *token)
    {
        auto& info = QMVExchangeDealRequest::HeaderInfo();
        // On a stock object, a reply numbered 1000005 sets the margin token and one numbered 5 the
        // others; on a margin object the number makes no difference.
        if (reply.GetReqno() >= kMarginReqnoBase || m_bMargin)
            qmv::AssignSecret(info.m_strRZToken, token);
        else
        {
            qmv::AssignSecret(info.m_strToken, token);
            if (reply.IsJYLogin())
                qmv::AssignSecret(info.m_strJYToken, token);
        }
    }
    if (reply.IsIphoneKey(m_nKey))
    {
        // The answer to a repeated login: it is the link's own.
        const bool marginLogin = reply.IsRZRQLogin();
        // After a stock login, an m_nPassType of 0x10 gives 2 and posts "CreditLogin", while 0x01
        // gives 0 and posts "JYLOGIN".
        if (errorNo >= 0)
        {
            // A margin login still to repeat is left to the observers.
            g_pJyLoginInfo->m_nChange = (!marginLogin && (m_acceptedLogin.m_nPassType & 0xF0)) ? 2 : 0;
            QMVNetPost("QMV_OnJyChangeAdd", g_pJyLoginInfo->m_nChange == 2 ? "CreditLogin" : "JYLOGIN");
        }
        else
        {
            // The login has ended: its passwords go with it.
            ClearLogin();
            qmv::WipeRecord(g_pJyLoginInfo->m_strPwd);
            qmv::WipeRecord(g_pJyLoginInfo->m_strCommPwd);
            qmv::WipeRecord(g_pJyLoginInfo->m_strDtPwd);
            g_pJyLoginInfo->m_nChange = 0;
            QMVNetPost("QMV_OnJyChangeAdd", marginLogin ? "RZRQLoginOut" : "JYLoginOut");
        }
        return;
    }
    // The record on show is taken as the login just accepted, unless its account is empty; this
    // copy is what RepeatLogin sends later.
    if (login && errorNo >= 0 && g_pJyLoginInfo->m_account[0] != 0)
    {
        m_acceptedLogin = *g_pJyLoginInfo;
        m_bHaveLogin = true;
    }
    QPointer<QMVCExchangeComm> self(this);
    m_ayList.ForEach(
        [&](CCommMsg* requester, const auto&)
        {
            // The parsed reply is local to this call, so a requester must copy whatever it wants
            // to keep.
            requester->OnCommNotify(&reply, &event);
            return !self.isNull();
        });
}
