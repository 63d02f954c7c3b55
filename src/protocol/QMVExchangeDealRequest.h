#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "protocol/QMVTradeRecords.h"

#include <QImage>
#include <QString>

#include <string>
#include <string_view>

namespace qmv
{
class RequestText;
}

// What sends a finished trading text; the trading link implements it. The
// builders that send at once use the registered one.
class QMVTradeSender
{
public:
    virtual ~QMVTradeSender() = default;
    // Sends a request text; the number of bytes handed to the link, 0 when
    // nothing went out.
    virtual int SendData(const char* data, int size) = 0;
    // Connects the link to its current address when it is not connected.
    virtual void EnsureConnected() {}
};

// The values that the request headers carry besides the key.
struct QMVTradeHeaderInfo
{
    std::string m_strCFrom = "qmv.iphone"; // channel ("cfrom")
    std::string m_strTFrom;                // terminal channel ("tfrom")
    std::string m_strVersion;              // client version
    std::string m_strMobileType;           // device model ("MobileType")
    std::string m_strDeviceId;             // persistent device identifier
    std::string m_strToken;                // token of the login that trades (stock or futures); never logged
    std::string m_strRZToken;              // token of the current margin login; never logged
    std::string m_strJYToken;              // token of the stock-trading login in force; never logged
    int m_nTokenSlot = 0;                  // token slot of the current login, 0 to 9
};

// The trading request builders. Each appends its lines, every line ended by
// CR LF, then a header, to the given buffer, and returns the buffer's length;
// a builder that sends at once returns 0 when the text did not go out. A
// value holding CR, LF or NUL is never written: the builder then appends
// nothing, sends nothing and returns 0.
class QMVExchangeDealRequest
{
public:
    static QMVTradeHeaderInfo& HeaderInfo();
    // Takes the channel and version texts of the channel file (g_pQMVfrom);
    // the tokens stay.
    static void LoadHeaderInfo();
    // The link the sending builders use (none: they only build).
    static void SetSender(QMVTradeSender* sender);
    static QMVTradeSender* Sender();

    // "Reqno=" and the next request number: counter × 10 + token slot; the
    // margin numbers start at 1,000,000.
    static std::string GetReno();
    static std::string GetRenoRZ();
    // The request number on a request text's "Reqno" line; 0 without one.
    static int ReqnoOf(std::string_view text);

    static int AddHeader(int key, QMVCHqDataBuffer* retStr);
    static int AddRZRQHeader(int key, QMVCHqDataBuffer* retStr);
    static int AddHeaderInfo(int key, QMVCHqDataBuffer* retStr);
    // The header parts as lines of a text being built.
    static void WriteHeader(qmv::RequestText& text, int key, bool withToken);
    static void WriteRZRQHeader(qmv::RequestText& text, int key);
    static void WriteHeaderInfo(qmv::RequestText& text, int key);

    static bool IsExitError(int errorNo);
    static bool IsDigtalChar(const char* text);

    // Queries.
    static int GetQuestDate(const GetQuestInfo& info, QMVCHqDataBuffer* retStr, int nFlag);
    static int GetQuestDateEx(const GetQuestInfo& info, QMVCHqDataBuffer* retStr, int nFlag);
    static int GetSimpleQuest(const char* action, int key, QMVCHqDataBuffer* retStr);

    // Logins and accounts.
    static int JYLogin(const JYLoginData& data, QMVCHqDataBuffer* retStr);
    static int RZRQLogin(const JYLoginData& data, QMVCHqDataBuffer* retStr);
    static int JYMLogin(const JYLoginData& data, QMVCHqDataBuffer* retStr);
    static int GetAccount(int key, QMVCHqDataBuffer* retStr);
    static int GetQSList(int key, QMVCHqDataBuffer* retStr);
    static int GetYYBList(const GetYYBListData& data, QMVCHqDataBuffer* retStr);
    static int AddAccount(const AddAccountData& data, QMVCHqDataBuffer* retStr);
    static int DelAccount(const DelAccountData& data, QMVCHqDataBuffer* retStr);
    static int InquireMoreAccount(int key, QMVCHqDataBuffer* retStr, int nID);
    static int TokeyApply(const JYLoginData& data, QMVCHqDataBuffer* retStr);
    static int TokenUpdate(const JYLoginData& data, QMVCHqDataBuffer* retStr);
    static int TokeyCancel(const JYLoginData& data, QMVCHqDataBuffer* retStr);
    static int GetChangePWData(const ChangePWData& data, QMVCHqDataBuffer* retStr);

    // The server watch list.
    static int GetUserStockByServer(const GetUserStockData& data, QMVCHqDataBuffer* retStr);
    static int AddDelUserStockByServer(const AddDelUserStockData& data, QMVCHqDataBuffer* retStr);

    // Orders, inquiries and withdrawals.
    static int BuyData(const JYBuyData& data, QMVCHqDataBuffer* retStr);
    static int SellData(const JYBuyData& data, QMVCHqDataBuffer* retStr);
    static int InquireBuyStock(const JYInquireStockData& data, QMVCHqDataBuffer* retStr);
    static int InquireSellStock(const JYInquireStockData& data, QMVCHqDataBuffer* retStr);
    static int GetBatchWithdraw(const BatchWithdraw* records, int nCount, QMVCHqDataBuffer* retStr);

    // Funds.
    static int JJWithdraw(const JJWithDrawData& data, QMVCHqDataBuffer* retStr);
    static int JJRG(const JJTradeOutData& data, QMVCHqDataBuffer* retStr);
    static int JJApply(const JJTradeOutData& data, QMVCHqDataBuffer* retStr);
    static int JJRedeem(const JJTradeOutData& data, QMVCHqDataBuffer* retStr);
    static int JJRGEx(const JJTradeInData& data, QMVCHqDataBuffer* retStr);
    static int JJApplyEx(const JJTradeInData& data, QMVCHqDataBuffer* retStr);
    static int JJRedeemEx(const JJTradeInData& data, QMVCHqDataBuffer* retStr);
    static int JJInZhuCeAccount(const JJOpenAccountData& data, QMVCHqDataBuffer* retStr);
    static int JJFHTypeChange(const JJFHTypeData& data, QMVCHqDataBuffer* retStr);
    static int JJInquireFundEx(const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr);
    static int JJInquireFundBuy(const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr);
    static int JJInquireFundSale(const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr);
    static int JJInquireFundYuE(QMVCHqDataBuffer* retStr, int key);
    static int JJInquireMoney(QMVCHqDataBuffer* retStr, int key);

    // Futures.
    static int GetFuturesCodeCheck(const FuturesCodeCheck& data, QMVCHqDataBuffer* retStr);
    static int GetFuturesEntrust(const FuturesEntrust& data, QMVCHqDataBuffer* retStr);
    static int GetFuturesEntrustPrice(const FuturesEntrustPrice& data, QMVCHqDataBuffer* retStr);

    // Messages, information and services.
    static int GetMsgData(const MsgData& data, QMVCHqDataBuffer* retStr);
    static int GetMsgLevelData(const MsgLevelData& data, QMVCHqDataBuffer* retStr);
    static int GetSendQuestion(const SendQuestionData& data, QMVCHqDataBuffer* retStr);
    static int GetScrollerNews(int kind, QMVCHqDataBuffer* retStr, int key);
    static int GetKuHuJingLi(int key, QMVCHqDataBuffer* retStr);
    // The load-balancing request to a directory server.
    static int OnSysJhAction(QMVCHqDataBuffer* retStr, int key);
    // Builds and sends the push device token; false for an empty token or
    // when it did not go out.
    static bool OnSendPushDeviceToken(const std::string& token, int key);

    // A replacement image saved for a file name: the user default under the
    // name is a list whose second entry is the image's path; null without
    // one or when the file does not load.
    static QImage getImageForFile(const QString& name);

private:
    static int Finish(const qmv::RequestText& text, QMVCHqDataBuffer* retStr, bool send);
};
