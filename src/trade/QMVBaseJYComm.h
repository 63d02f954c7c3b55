#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "net/QMVCommEvents.h"
#include "protocol/QMVTradeRecords.h"

#include <QMetaObject>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMVBaseJYComm;
class QMVCExchangeComm;
class QMVCJyDataParse;
class QMVJYLoginInfo;
struct JYInquireStockResult;

// The codes of a trade result.
namespace QMVTradeCode
{
inline constexpr int QueryPage = 0x10000;
inline constexpr int JYLogin = 0x10001;
inline constexpr int RZRQLogin = 0x10002;
inline constexpr int QHLogin = 0x10003; // futures login accepted
inline constexpr int DynKey = 0x10004;  // the account's dynamic key answered
inline constexpr int YYBList = 0x10005;
inline constexpr int ZQGSList = 0x10006;
inline constexpr int AccountList = 0x10007;
inline constexpr int AccountAdded = 0x10008;
inline constexpr int AccountDeleted = 0x10009;
inline constexpr int MoreAccount = 0x1000a;
inline constexpr int CCSummary = 0x1000b;
inline constexpr int StockInquiry = 0x1000c;
inline constexpr int FundInquiry = 0x1000d;
inline constexpr int OrderAnswer = 0x1000e;
inline constexpr int Withdrawn = 0x10011;
inline constexpr int TransQuery = 0x10012;
inline constexpr int BankBalance = 0x10013;
inline constexpr int InfoList = 0x10017;
inline constexpr int MsgLevel = 0x10018;
inline constexpr int MsgData = 0x10019;
inline constexpr int UserStockLoaded = 0x1001a;
inline constexpr int UserStockChanged = 0x1001b;
inline constexpr int TokenAnswer = 0x1001c;
inline constexpr int TokenCancelled = 0x1001d;
} // namespace QMVTradeCode

// One outcome a requester reports to its screen. The pointers belong to the
// sender and are valid only during DealGetTradeDataSucc; a screen copies what
// it keeps.
struct QMVTradeResult
{
    int m_nCode = 0;
    QMVBaseJYComm* m_pSender = nullptr;
    std::vector<double> m_ayNumbers;                // payload numbers, in order
    std::vector<const QMVCHqDataBuffer*> m_ayTexts; // payload texts, in order
    const std::vector<std::string>* m_pCells = nullptr;
    const std::vector<std::vector<std::string>>* m_pRows = nullptr;
    const JYInquireStockResult* m_pInquire = nullptr;
    const QMVJYLoginInfo* m_pLogin = nullptr;
};

// What a trading requester tells its screen; every operation is optional.
class CJYBaseMSg
{
public:
    CJYBaseMSg() = default;
    CJYBaseMSg(const CJYBaseMSg&) = delete;
    CJYBaseMSg& operator=(const CJYBaseMSg&) = delete;
    virtual ~CJYBaseMSg() { *m_alive = false; }

    virtual void OnRecvDataStatus() {}
    virtual void OnSendDataStatus(bool /*reconnect*/) {}
    virtual void DealGetTradeDataSucc(const QMVTradeResult& /*result*/) {}
    // Progress of a request (the busy overlay).
    virtual void StarProcessBar(int /*kind*/) {}
    virtual void StopProcessBar() {}
    // Whether a start the requester raised still stands on the busy overlay
    // on show; a screen without one says yes.
    virtual bool HoldsProcessBar() const { return true; }
    // A refused request; the requester returns the answer.
    virtual unsigned OnDealError(int /*errorNo*/) { return 0; }
    // The server ended the trading login: the screen logs the customer out.
    virtual void OnNeedLoginout(bool /*need*/) {}
    // The kind of login the screen is for (1 stock, 4 futures, 16 margin).
    virtual int GetLoginType() { return 1; }

    std::shared_ptr<const bool> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Messages of the trading requesters.
namespace QMVTradeText
{
inline constexpr const char* Title = "系统提示";
inline constexpr const char* LinkLost = "通信中断：本次通信可能中断，请重试。";
inline constexpr const char* MayHaveGone = "委托、撤单或转账可能已经成功，请先查询确认，再决定是否重试。";
inline constexpr const char* BadChars = "输入内容含有回车、换行等非法字符，本次请求未发送。";
inline constexpr const char* TooLong = "输入内容过长，本次请求未发送。";
inline constexpr const char* LoggedOut = "交易已经登出，请重新登录交易。";
inline constexpr const char* BadDate = "选择日期错误:结束日期小于开始日期!";
inline constexpr const char* LastPage = "最后一页！";
inline constexpr const char* FirstPage = "第一页！";
} // namespace QMVTradeText

// Shows a message in a "系统提示" box.
void QMVTradeMessage(std::string_view text);
// Shows why a request was refused: its "ErrorMessage", or, without one, that
// it failed with its "ErrorNo".
void QMVShowRefusal(const QMVCJyDataParse& reply);
// A value may enter a request line: no CR, LF or NUL.
bool QMVTradeValueSafe(std::string_view value);

// The base of every trading requester: registers on a trading link, sends
// its request text when the link is ready, accepts only the replies that
// carry its own key, turns a query grid into table data, pages, and reports
// every outcome to its delegate.
class QMVBaseJYComm : public CCommMsg, public CJYBaseMSg
{
public:
    QMVBaseJYComm();
    ~QMVBaseJYComm() override;

    int32_t CommKey() const override { return m_nKey; }

    // Registration on the stock-trading link, or the margin link when
    // m_bCommEx is set.
    void AddComm();
    // Leaves the link; what waits to be sent is dropped and no reply is
    // awaited any longer.
    void RemoveComm();
    QMVCExchangeComm* Link() const;
    // Nothing sent can be answered any longer: what a requester kept for an
    // answer goes. linkDropped tells a dropped link (no answer reaches
    // anyone) from the requester leaving a link that stays up.
    virtual void OnAnswersLost(bool linkDropped) { (void)linkDropped; }

    void setm_pDelegate(CJYBaseMSg* delegate);
    CJYBaseMSg* Delegate() const;
    void setM_nPageType(int pageType) { m_nPageType = pageType; }

    // CJYBaseMSg: the send and receive marks.
    void OnRecvDataStatus() override;
    // Marks the text of m_strSending as waiting and, with reconnect, opens
    // or reuses the link. Without reconnect the text has already gone out:
    // only the wait for the answer starts.
    void OnSendDataStatus(bool reconnect) override;
    void DealGetTradeDataSucc(const QMVTradeResult& /*result*/) override {}

    // CCommMsg
    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    // The request's time-out ran out: the wait ends, the unsent text goes.
    void OnTimeOut();

    // Queries and paging.
    void SetAction(const char* action);
    bool SetSearchDate(int32_t begin, int32_t end);
    void SetSearchSimple(const char* action);
    void SetGGSearchSimple(const char* action);
    void SetRZRQSearchSimple(const char* action);
    void SetSBSearchSimple(const char* action);
    virtual void SetSearchExtand(const char* action, int32_t begin, int32_t end);
    void LoadPage();
    void NextPage();
    void BackPage();
    // True at the edge: no next (next) or previous page.
    bool HavePageInfo(bool next) const;
    void SearchInfo(int searchType);
    void InitSearch();
    void RequestStockCC();
    bool IsNeedFilterQuest() const;
    static bool IsNeedFilter(const char* code);

    // Further requests.
    void RequestMessageData(std::string_view account, std::string_view cellIndex, std::string_view level,
                            std::string_view price, std::string_view codes, int value);
    void RequestMessageLevel(std::string_view account, std::string_view cellIndex);
    void RequestPMD(int kind, bool sendRegistData, bool commEx);

    // Reply handling, for subclasses.
    virtual void DealOtherData(const QMVCJyDataParse& /*reply*/) {}
    virtual void DealOtherSearchData(const QMVCJyDataParse& reply);
    // Replaces the table data from the reply's grid; false, everything as it
    // was, when a row is ragged.
    bool CreateGridData(const QMVCJyDataParse& reply);
    int CheckValidRow(const std::vector<QMVCHqDataBuffer>* row, int rowIndex) const;
    bool GetArrayDataFromReceivedData();
    // The reply's grid as rows of texts.
    static std::vector<std::vector<std::string>> GridRows(const QMVCJyDataParse& reply);
    void dealWithMessageData(const QMVCJyDataParse& reply);
    void dealWithMessageLevelData(const QMVCJyDataParse& reply);
    void DealWithPWDData(const QMVCJyDataParse& reply);

    // Sends a result to the delegate (code and sender are filled in).
    void SendResult(QMVTradeResult result);
    // Whether an order, withdrawal or transfer has gone out without its
    // answer: a lost answer may hide a done deal.
    bool WaitIsMoney() const { return m_bMoneyWait; }

    int32_t m_nKey;
    QMVCHqDataBuffer m_strSending;
    char m_cSend = 0;
    int m_nPageType = -1;
    GetQuestInfo m_QuestInfo{};
    int m_nRequestRows = 0;
    // A request made in the background (the news bar's poll): a lost link or
    // a time-out ends its wait without a message.
    bool m_bQuiet = false;
    int m_nStartPos = 0;
    int m_nMaxCount = 0;
    int m_nSearchType = 0;
    int m_nQuestType = 0;
    char m_cWaitRecvData = 0;
    std::vector<std::vector<std::string>> m_ayGridData;
    std::vector<std::string> m_ayTitleData;
    std::string m_nsTopLeftData;
    std::vector<std::vector<std::string>> m_ayScrollerData;
    std::vector<std::string> m_ayHeaderData;
    std::vector<std::string> m_ayFirstColData;
    int m_nCodeIndex = 0;
    int m_nDrawInFirstCol = 0;
    int m_nNotDrawIndex = 0;
    int m_nYingKui = 0;
    int m_nKYIndex = 0;
    int m_nStockNumIndex = 0;
    int m_nAccountIndex = 0;
    int m_nContactIndex = 0;
    int m_nDrawIndex = 0;
    int m_nDealNoIndex = 0;
    int m_nDealDateIndex = 0;
    int m_nProductCodeIndex = 0;
    char m_bCommEx = 0;
    int m_nNotDrawInFirstColIndex = 0;

protected:
    // The column indexes a fresh reply may change, to put back when it is
    // refused; subclasses add theirs.
    virtual std::vector<int> ColumnState() const;
    // Lines a query of the page adds after its own, before it goes out.
    virtual void AddQueryLines(QMVCHqDataBuffer& text) const { (void)text; }
    virtual void SetColumnState(const std::vector<int>& state);
    // Ends the wait for an answer and drops what waits to be sent; with
    // message, tells the customer the exchange may have broken off.
    void EndWait(bool message);
    // An order, withdrawal or transfer has just been sent, or marked to go
    // with the next ready link: its wait ends only with its own answer (the
    // reply that carries the request number of m_strSending) or the end of
    // the wait, not with the answer to a query meanwhile, nor with the late
    // answer to an earlier one that timed out.
    void MarkMoneyWait();
    // The wait for the order, withdrawal or transfer is over.
    void AnswerMoneyWait()
    {
        m_bMoneyWait = m_bMoneyUnsent = false;
        m_nMoneyReqno = 0;
    }
    // A money reply: the wait ends when it answers the request waited for.
    void AnswerMoneyWait(const QMVCJyDataParse& reply);
    // After a builder that sends its text at once (sent > 0 when it went
    // out): refused input or a lost link is said, else the answer is awaited,
    // as an order's with money. The text never waits to be sent again.
    bool SentAtOnce(int sent, bool money);
    // A request sent at once without progress (the order ticket's stock
    // inquiry) awaits its answer: a link lost meanwhile is said, as for a
    // request with progress. The answer's handler clears it.
    bool m_bAnswerDue = false;
    // A refusal that ended the server's trading login (an exit error): the
    // delegate logs the customer out.
    void LogoutOnExitError(int errorNo);
    // Says why the request was refused, then logs out on an exit error.
    void Refused(const QMVCJyDataParse& reply);
    static int ReadInt(const QMVCJyDataParse& reply, const char* key, int fallback);

private:
    void OnLinkEvent(int event);

    CJYBaseMSg* m_pDelegate = nullptr;
    std::weak_ptr<const bool> m_delegateAlive;
    QMetaObject::Connection m_linkWatch;
    bool m_bRegistered = false;
    bool m_bMoneyWait = false;
    bool m_bMoneyUnsent = false; // the money request still waits in m_strSending
    int m_nMoneyReqno = 0;       // its request number, 0 when it has none
};
