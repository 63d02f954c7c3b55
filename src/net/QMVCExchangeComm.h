#pragma once

#include "net/QMVCommEvents.h"
#include "net/QMVRequesterList.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVTradeRecords.h"

#include <QObject>
#include <QString>

#include <deque>
#include <list>
#include <vector>

class QMVCCommDataManager;
namespace qmv
{
class Timer;
}

// The front of a trading link: sends request texts through its manager,
// parses every reply, keeps each login's token, repeats the accepted login
// after a reconnection and hands replies to its registered requesters. It
// keeps the login record on show (g_pJyLoginInfo): the newest login sent
// while its answer is awaited, else the login it last accepted, which it
// puts back when a login is refused or its answer can no longer come,
// whichever requester sent it. A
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
    // Forgets the accepted login, its tokens and the logins awaiting their
    // answers (logout).
    void ClearLogin();
    // A requester sends login (keyed by the requester) in the request
    // numbered reqno: it goes on show until its answer comes, and is filed
    // as accepted when that answer accepts it. A login whose text does not
    // go out once the link is ready goes as a refused one does.
    void LoginSent(const JYLoginData& login, int reqno);
    bool HasAcceptedLogin() const { return m_bHaveLogin; }
    // Makes login the one a reconnection repeats: the login that trades
    // after a switch of account.
    void SetAcceptedLogin(const JYLoginData& login);

    int32_t CommKey() const override { return m_nKey; }
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

private:
    void OnReply(const CNI_ReceiveData& event);
    void RepeatLogin();
    // The answer to a requester's login came: accepted, it becomes the login
    // the link repeats; either way the record on show follows.
    void LoginAnswered(const QMVCJyDataParse& reply, bool accepted);
    // No login sent can be answered any longer (all), or those whose texts
    // did not go out when the link was ready (only the unsent).
    void DropPendingLogins(bool unsentOnly);
    // Puts on show the newest login awaiting its answer, else the accepted
    // one (nothing without one), keeping the re-login state.
    void ShowLogin();
    // The answer to the request numbered reqno came (0: a reply without a
    // number, taken as the answer to the oldest request).
    void Answered(int reqno);
    void ArmAnswerLimit();
    void AnswerOverdue();

    struct PendingLogin
    {
        JYLoginData login{};
        int reqno = 0;
        bool goneOut = false;
    };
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
    // The logins sent and not yet answered, oldest first; nodes stay in
    // place, so each copy is wiped where it lies.
    std::list<PendingLogin> m_ayPendingLogins;
    std::deque<Owed> m_ayOwed; // requests sent on this connection and not yet answered, oldest first
    qmv::Timer* m_answerDue;
};

// The login record on show: the newest login sent while it awaits its
// answer, else the accepted one, which the link repeats.
extern JYLoginData* g_pJyLoginInfo;
