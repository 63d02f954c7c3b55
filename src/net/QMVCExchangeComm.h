#pragma once

#include "net/QMVCommEvents.h"
#include "net/QMVRequesterList.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVTradeRecords.h"

#include <QObject>
#include <QString>

#include <deque>
#include <vector>

class QMVCCommDataManager;
namespace qmv
{
class Timer;
}

// The front of a trading link: sends request texts through its manager,
// parses every reply, keeps each login's token, repeats the accepted login
// after a reconnection and hands replies to its registered requesters. A
// request whose answer has not come within kAnswerLimitMs ends the session as
// a cut link would: a server that reads and never answers cannot hold the
// requesters waiting on a link that looks up.
class QMVCExchangeComm : public QObject, public CCommMsg, public QMVTradeSender
{
    Q_OBJECT
public:
    // Longer than the screens' 55-second wait, so that the customer is told
    // of a lost answer as before; a healthy broker answers in seconds.
    static constexpr int kAnswerLimitMs = 60000;

    QMVCExchangeComm(QMVCCommDataManager* manager, bool margin, QObject* parent = nullptr);
    ~QMVCExchangeComm() override;

    // Registers once (null and repeats ignored) / unregisters (null ignored).
    void Add(CCommMsg* requester);
    void Remove(CCommMsg* requester);
    bool IsRegistered(const CCommMsg* requester) const;

    // Sends a request text; 0 while in the background, without a manager or
    // for an empty text, and when it did not go out.
    int SendData(const char* data, int size) override;
    void EnsureConnected() override;

    void setM_bIsJYConnect(bool connected) { m_bIsJYConnect = connected; }
    bool m_bIsJYConnect = false;
    void setM_bIsJHConnect(bool directory) { m_bIsJHConnect = directory; }
    bool m_bIsJHConnect = false;

    // Tells the requesters that the link is ready (OnNotify, OnRequestData).
    void AnnounceReady();
    // The link is about to connect to host: a different trading address than
    // the previous one marks a re-login pending.
    void NoteAddress(const QString& host);
    // Forgets the accepted login and its tokens (logout).
    void ClearLogin();
    bool HasAcceptedLogin() const { return m_bHaveLogin; }
    // Makes login the one a reconnection repeats: the login that trades
    // after a switch of account.
    void SetAcceptedLogin(const JYLoginData& login);

    int32_t CommKey() const override { return m_nKey; }
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

private:
    void OnReply(const CNI_ReceiveData& event);
    void RepeatLogin();
    // The answer to the request numbered reqno came (0: a reply without a
    // number, taken as the answer to the oldest request).
    void Answered(int reqno);
    void ArmAnswerLimit();
    void AnswerOverdue();

    struct Owed
    {
        int reqno = 0;
        qint64 sentMs = 0;
    };

    QMVCCommDataManager* m_pManager;
    bool m_bMargin;
    int32_t m_nKey;
    QMVRequesterList m_ayList;
    QString m_strPrevAddress;
    bool m_bEverReady = false;
    bool m_bHaveLogin = false;
    JYLoginData m_acceptedLogin{};
    std::deque<Owed> m_ayOwed; // requests sent on this connection and not yet answered, oldest first
    qmv::Timer* m_answerDue;
};

// The last login record a screen sent; the link repeats the accepted one.
extern JYLoginData* g_pJyLoginInfo;
