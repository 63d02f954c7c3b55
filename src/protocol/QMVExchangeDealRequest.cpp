/*
 * Builds the text of trading requests as key and value lines, and sends some of them through a
 * shared sender. A typical builder writes its Action and fields into a RequestText, adds a stock
 * or margin header with a fresh request number, and ends in Finish, which fills the caller's
 * buffer and sends it if asked. The header values, the request counter and the sender are
 * process-wide, so they must be set up before the requests that rely on them. Builders return the
 * length of the text, or 0 when nothing was built or a send failed.
 */
#include "protocol/QMVExchangeDealRequest.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVfrom.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVRequestText.h"
#include "protocol/QMVWireReader.h"

#include <algorithm>
#include <cctype>

using qmv::FieldText;
using qmv::RequestText;

namespace
{

// Held but not owned: nothing here deletes it, so whoever sets it must keep it alive or set null
// before destroying it.
QMVTradeSender* s_sender = nullptr;
// Stock and margin requests draw from this one counter; they differ by the base added in
// GetRenoRZ.
int s_reqCounter = 0;

int NextRequestCounter()
{
    // Stays below 100,000 so that stock numbers stay below the margin base.
    s_reqCounter = s_reqCounter >= 99999 ? 1 : s_reqCounter + 1;
    return s_reqCounter;
}

int TokenSlot()
{
    // The slot becomes the last decimal digit of the request number. A value outside 0 to 9 would
    // spill into the counter's digits, so it falls back to 0.
    const int slot = QMVExchangeDealRequest::HeaderInfo().m_nTokenSlot;
    return slot >= 0 && slot <= 9 ? slot : 0;
}

// The largest stock number is 99999 * 10 + 9 = 999999, one below this base, so the two ranges
// cannot overlap.
constexpr int kMarginReqnoBase = 1000000;

// Common body of JJRG, JJApply and JJRedeem. The same m_szAmount field goes out under the key
// given by amountKey, which is "MONEY" for the first two and "Price" for the last.
void WriteJJOut(RequestText& text, const char* action, const JJTradeOutData& data, const char* amountKey)
{
    text.Line("Action", action)
        .Line("FUNDCODE", FieldText(data.m_szFundCode))
        .Line("JJDJGSDM", FieldText(data.m_szCompany))
        .Line(amountKey, FieldText(data.m_szAmount));
    QMVExchangeDealRequest::WriteHeader(text, data.m_nKey, true);
}

// Common body of JJRGEx, JJApplyEx and JJRedeemEx; only JJRGEx asks for the PRICE line, so
// m_szPrice is ignored for the other two.
void WriteJJIn(RequestText& text, const char* action, const JJTradeInData& data, bool withPrice)
{
    text.Line("Action", action)
        .Line("FUNDCODE", FieldText(data.m_szFundCode))
        .Line("WTAccountType", FieldText(data.m_szAccountType))
        .Line("WTAccount", FieldText(data.m_szAccount));
    if (withPrice)
        text.Line("PRICE", FieldText(data.m_szPrice));
    text.Line("VOLUME", FieldText(data.m_szVolume));
    QMVExchangeDealRequest::WriteHeader(text, data.m_nKey, true);
}

const char* FuturesDirection(int direction)
{
    // Values other than 0, 2 and 3, among them 1 and negative ones, give "PC".
    switch (direction)
    {
    case 0:
        return "KC";
    case 2:
        return "PJ";
    case 3:
        return "JG";
    default:
        return "PC";
    }
}

// Builds a buy or sell order and, when a sender is set, sends it at once. The kind picks the
// action and its extra lines, and the fields common to the kinds follow.
int OrderText(const JYBuyData& data, QMVCHqDataBuffer* retStr, bool buy)
{
    RequestText text;
    const auto priceType = FieldText(data.m_PRICETYPE);
    switch (data.m_nKind)
    {
    // Kinds 2 and 5 share action 400 but use m_PRICETYPE differently: kind 2 sends it as
    // CREDITTYPE, while kind 5 sends it as PRICETYPE and fixes CREDITTYPE at 2.
    case 2:
        text.Line("Action", "400").Line("CREDITTYPE", priceType);
        break;
    case 5:
        text.Line("Action", "400").Line("PRICETYPE", priceType).Line("CREDITTYPE", "2");
        break;
    // This kind names the account twice, as STOCKACCOUNT here and as WTAccount with the common
    // fields below.
    case 3:
        text.Line("Action", "178")
            .Line("STOCKACCOUNT", FieldText(data.m_account))
            .Line("PRICETYPE", priceType)
            .Line("OPPOSEATNO", FieldText(data.m_OPPOSEATNO))
            .Line("CONFERNO", FieldText(data.m_CONFERNO));
        break;
    case 4:
        text.Line("Action", "422");
        break;
    // Kinds 6 and 7 differ from a plain order only when selling, where 350 or 351 replaces 110.
    // Kind 8 is the reverse: its buy uses 440 and its sale the plain 110.
    case 6:
        text.Line("Action", buy ? "110" : "350");
        break;
    case 7:
        text.Line("Action", buy ? "110" : "351");
        break;
    case 8:
        text.Line("Action", buy ? "440" : "110");
        break;
    default:
        text.Line("Action", "110");
        break;
    }
    // A kind 8 buy carries neither Direction nor NeedCheck; a kind 8 sale carries both, like the
    // other orders.
    const bool buyKind8 = buy && data.m_nKind == 8;
    if (!buyKind8)
        text.Line("Direction", buy ? "B" : "S");
    text.Line("StockCode", FieldText(data.m_stockcode))
        .Line("WTAccountType", FieldText(data.m_accountType))
        .Line("WTAccount", FieldText(data.m_account));
    text.Line("Price", FieldText(data.m_price)).Line("Volume", FieldText(data.m_amount));
    if (!buyKind8)
        text.Line("NeedCheck", data.m_nNeedCheck);
    // Kinds 2, 4 and 5 need the margin header, with its own number range and token. A new kind
    // that trades on margin has to be added here as well as in the switch above.
    if (data.m_nKind == 2 || data.m_nKind == 4 || data.m_nKind == 5)
        QMVExchangeDealRequest::WriteRZRQHeader(text, data.m_nKey);
    else
        QMVExchangeDealRequest::WriteHeader(text, data.m_nKey, true);
    const int length = text.AppendTo(retStr);
    if (length == 0)
        return 0;
    // Without a sender the text stays in retStr and its length is returned, so a non-zero result
    // does not prove that the order went out.
    QMVTradeSender* sender = QMVExchangeDealRequest::Sender();
    if (!sender)
        return length;
    // The whole content of retStr is sent, and a send that reports 0 or less turns the result into
    // 0 although the text remains in the buffer.
    return sender->SendData(retStr->m_lpszBuffer(), retStr->GetLength()) > 0 ? length : 0;
}

// Asks about a stock before a buy or a sale, following the same sending rule as OrderText. Kind 2
// goes to the margin actions 428 and 429 with a CREDITTYPE line; other kinds use 150 and 151.
int InquireText(const JYInquireStockData& data, QMVCHqDataBuffer* retStr, bool buy)
{
    RequestText text;
    if (data.m_nKind == 2)
        text.Line("Action", buy ? "428" : "429").Line("CREDITTYPE", FieldText(data.m_PRICETYPE));
    else
        text.Line("Action", buy ? "150" : "151");
    text.Line("Direction", buy ? "B" : "S")
        .Line("StockCode", FieldText(data.m_stockcode))
        .Line("StartPos", data.m_nStartPos)
        .Line("MaxCount", data.m_nMaxCount)
        .Line("NeedCheck", data.m_nNeedCheck);
    // The header must follow the same test as the action above, or a margin inquiry would carry a
    // stock number and token.
    if (data.m_nKind == 2)
        QMVExchangeDealRequest::WriteRZRQHeader(text, data.m_nKey);
    else
        QMVExchangeDealRequest::WriteHeader(text, data.m_nKey, true);
    const int length = text.AppendTo(retStr);
    if (length == 0)
        return 0;
    QMVTradeSender* sender = QMVExchangeDealRequest::Sender();
    if (!sender)
        return length;
    return sender->SendData(retStr->m_lpszBuffer(), retStr->GetLength()) > 0 ? length : 0;
}

} // namespace

// Returns the one shared instance, created on first use. A change made through the reference shows
// in the headers written afterwards, not in texts already built.
QMVTradeHeaderInfo& QMVExchangeDealRequest::HeaderInfo()
{
    static QMVTradeHeaderInfo info;
    return info;
}

void QMVExchangeDealRequest::LoadHeaderInfo()
{
    // With no source object the header keeps what it held, so a call made too early leaves the
    // values unset and has to be repeated later.
    if (!g_pQMVfrom)
        return;
    QMVTradeHeaderInfo& info = HeaderInfo();
    // Copies are taken, so later changes in g_pQMVfrom reach the headers only through another
    // call. Only these three strings are loaded; the tokens, device fields and token slot are left
    // alone.
    info.m_strCFrom = std::string(g_pQMVfrom->m_strcfrom.View());
    info.m_strTFrom = std::string(g_pQMVfrom->m_strfromver.View());
    info.m_strVersion = std::string(g_pQMVfrom->m_strsysver.View());
}

void QMVExchangeDealRequest::SetSender(QMVTradeSender* sender)
{
    s_sender = sender;
}

QMVTradeSender* QMVExchangeDealRequest::Sender()
{
    return s_sender;
}

// Gives a complete line and uses up a number on each call. Counter 12 with slot 3 gives
// "Reqno=123" followed by CR LF.
std::string QMVExchangeDealRequest::GetReno()
{
    return "Reqno=" + std::to_string(NextRequestCounter() * 10 + TokenSlot()) + "\r\n";
}

// Counter 12 with slot 3 gives 1000123 here; the base keeps the last digit, so the slot can still
// be read from it.
std::string QMVExchangeDealRequest::GetRenoRZ()
{
    return "Reqno=" + std::to_string(kMarginReqnoBase + NextRequestCounter() * 10 + TokenSlot()) + "\r\n";
}

// Finds the request number in a built text, for instance to match a reply to it. Gives 0 when
// there is no such line or its number cannot be parsed, a value that GetReno and GetRenoRZ never
// produce.
int QMVExchangeDealRequest::ReqnoOf(std::string_view text)
{
    constexpr std::string_view key = "Reqno=";
    for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1))
    {
        // Only a match at the start of a line counts, so "Reqno=" inside another key or a value is
        // passed over and the search goes on.
        if (at != 0 && text[at - 1] != '\n')
            continue;
        const std::size_t from = at + key.size();
        // Without a closing CR LF, find gives npos and min cuts it to the end of the text. In
        // "Action=100\r\nReqno=123\r\n" the key is at 12, so from is 18, end is 21 and the digits
        // are "123".
        const std::size_t end = std::min(text.find("\r\n", from), text.size());
        int32_t value = 0;
        // The first line that starts with the key decides; a bad number there does not lead to a
        // look at later ones.
        return qmv::ParseInt(text.substr(from, end - from), value) ? value : 0;
    }
    return 0;
}

// Adds the stock header. Each call takes a new request number, so a request should have its header
// written once. Logins pass withToken as false, which leaves out a token still held from an
// earlier session.
void QMVExchangeDealRequest::WriteHeader(RequestText& text, int key, bool withToken)
{
    const QMVTradeHeaderInfo& info = HeaderInfo();
    text.Line("IphoneKey", key);
    const std::string reqno = GetReno();
    // GetReno ends its line with CR LF; the last two characters are cut off before the line is
    // handed to Raw.
    text.Raw(std::string_view(reqno).substr(0, reqno.size() - 2));
    if (withToken && !info.m_strToken.empty())
        text.Line("Token", info.m_strToken);
    text.Line("cfrom", info.m_strCFrom)
        .Line("tfrom", info.m_strTFrom)
        .Line("Version", info.m_strVersion)
        .Line("DeviceType", 0)
        .Line("MobileType", info.m_strMobileType)
        .Line("DeviceID", info.m_strDeviceId);
}

// Margin counterpart of WriteHeader: the number comes from the margin range, and the token may
// fall back to the stock one.
void QMVExchangeDealRequest::WriteRZRQHeader(RequestText& text, int key)
{
    const QMVTradeHeaderInfo& info = HeaderInfo();
    text.Line("IphoneKey", key);
    const std::string reqno = GetRenoRZ();
    text.Raw(std::string_view(reqno).substr(0, reqno.size() - 2));
    // A credit account logged in through the stock login has no margin
    // token of its own: its margin requests go under the stock login's.
    const std::string& token = info.m_strRZToken.empty() ? info.m_strToken : info.m_strRZToken;
    // With both tokens empty the line is left out altogether, as in WriteHeader, rather than sent
    // with no value.
    if (!token.empty())
        text.Line("Token", token);
    text.Line("cfrom", info.m_strCFrom)
        .Line("tfrom", info.m_strTFrom)
        .Line("Version", info.m_strVersion)
        .Line("DeviceType", 0)
        .Line("MobileType", info.m_strMobileType)
        .Line("DeviceID", info.m_strDeviceId);
}

// Short header without Reqno or Token. It leaves the request counter untouched, and ReqnoOf finds
// no number in it.
void QMVExchangeDealRequest::WriteHeaderInfo(RequestText& text, int key)
{
    const QMVTradeHeaderInfo& info = HeaderInfo();
    text.Line("DeviceType", 0)
        .Line("MobileType", info.m_strMobileType)
        .Line("cfrom", info.m_strCFrom)
        .Line("tfrom", info.m_strTFrom)
        .Line("IphoneKey", key)
        .Line("ZLIB", 3);
}

// The three Add functions give a header on its own. They only fill retStr and never send, yet the
// first two still use up a request number.
int QMVExchangeDealRequest::AddHeader(int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteHeader(text, key, true);
    return text.AppendTo(retStr);
}

int QMVExchangeDealRequest::AddRZRQHeader(int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteRZRQHeader(text, key);
    return text.AppendTo(retStr);
}

int QMVExchangeDealRequest::AddHeaderInfo(int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteHeaderInfo(text, key);
    return text.AppendTo(retStr);
}

// Last step of most builders. The length comes back when sending was not asked for or no sender is
// set; 0 means that no text was produced or that the send failed.
int QMVExchangeDealRequest::Finish(const RequestText& text, QMVCHqDataBuffer* retStr, bool send)
{
    const int length = text.AppendTo(retStr);
    if (length == 0 || !send || !s_sender)
        return length;
    return s_sender->SendData(retStr->m_lpszBuffer(), retStr->GetLength()) > 0 ? length : 0;
}

bool QMVExchangeDealRequest::IsExitError(int errorNo)
{
    // An exact match on three codes. The -1 that QMVCJyDataParse::GetErrorNo gives for an
    // unreadable number is not among them.
    return errorNo == -207001 || errorNo == -204009 || errorNo == -204007;
}

// Accepts ASCII letters as well as digits: "A12" passes, while "1.5", an empty string and null do
// not.
bool QMVExchangeDealRequest::IsDigtalChar(const char* text)
{
    if (!text || !*text)
        return false;
    for (const char* p = text; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) || static_cast<unsigned char>(*p) > 127)
            return false;
    return true;
}

// General paged query. A non-zero nFlag sends it; with 0 the text is only left in retStr.
int QMVExchangeDealRequest::GetQuestDate(const GetQuestInfo& info, QMVCHqDataBuffer* retStr, int nFlag)
{
    RequestText text;
    // MaxCount and Volume both go out, and a server may page by either, which is why
    // QMVAskedGridRows takes the larger of the two when it reads the reply.
    text.Line("Action", FieldText(info.m_action))
        .Line("StartPos", info.m_nStartPos)
        .Line("MaxCount", info.m_nMaxCount)
        .Line("Volume", info.m_nVolume);
    if (info.m_nKind == 2)
        WriteRZRQHeader(text, info.m_nKey);
    else
        WriteHeader(text, info.m_nKey, true);
    return Finish(text, retStr, nFlag != 0);
}

// Query with a date range. Unlike GetQuestDate it does not read m_nKind, so the header is the
// stock one.
int QMVExchangeDealRequest::GetQuestDateEx(const GetQuestInfo& info, QMVCHqDataBuffer* retStr, int nFlag)
{
    RequestText text;
    text.Line("Action", FieldText(info.m_action))
        .Line("BeginDate", info.m_nBegDate)
        .Line("EndDate", info.m_nEndDate)
        .Line("MaxCount", info.m_nMaxCount)
        .Line("StartPos", info.m_nStartPos)
        .Line("Volume", info.m_nVolume);
    WriteHeader(text, info.m_nKey, true);
    return Finish(text, retStr, nFlag != 0);
}

// Query with no fields beyond its action. It is sent as soon as it is built, if there is a sender.
int QMVExchangeDealRequest::GetSimpleQuest(const char* action, int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", action);
    WriteHeader(text, key, true);
    return Finish(text, retStr, true);
}

// Builds a login but does not send it; the caller has to pass retStr on.
int QMVExchangeDealRequest::JYLogin(const JYLoginData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    // Login type 4 gives 101, 16 gives 104 and other values 100. The reply checks IsQHLogin,
    // IsRZRQLogin and IsJYLogin test for the same three codes, so both sides must change together.
    text.Line("Action", data.m_nLoginType == 4    ? "101"
                        : data.m_nLoginType == 16 ? "104"
                                                  : "100")
        .Line("account", FieldText(data.m_account))
        .Line("accounttype", FieldText(data.m_accountType))
        .Line("YybCode", FieldText(data.m_cellIndex))
        .Line("MaxCount", 10)
        .Line("password", FieldText(data.m_strPwd))
        .Line("ComPassword", FieldText(data.m_strCommPwd))
        .Line("DtPassword", FieldText(data.m_strDtPwd))
        .Line("DtklUserReconnect", 1);
    // No token line: the login is what starts a session, so one left from before must not go with
    // it.
    WriteHeader(text, data.m_nKey, false);
    return Finish(text, retStr, false);
}

// Margin login. It carries the stock session's JYToken in its body, so the stock login's value has
// to be in HeaderInfo before this is called.
int QMVExchangeDealRequest::RZRQLogin(const JYLoginData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "104")
        .Line("account", FieldText(data.m_account))
        .Line("accounttype", FieldText(data.m_accountType))
        .Line("YybCode", FieldText(data.m_cellIndex))
        .Line("password", FieldText(data.m_strPwd))
        .Line("ComPassword", FieldText(data.m_strCommPwd))
        // The stock session's own: a futures login that trades meanwhile
        // holds a session of its own, which is no stock login's.
        .Line("JYToken", HeaderInfo().m_strJYToken);
    // Unlike the other logins this one can carry a Token line, the margin token if held and
    // otherwise the stock one.
    WriteRZRQHeader(text, data.m_nKey);
    return Finish(text, retStr, false);
}

// Like JYLogin, but the action is 100 whatever m_nLoginType says, and Direction takes the place of
// DtklUserReconnect.
int QMVExchangeDealRequest::JYMLogin(const JYLoginData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "100")
        .Line("account", FieldText(data.m_account))
        .Line("accounttype", FieldText(data.m_accountType))
        .Line("YybCode", FieldText(data.m_cellIndex))
        .Line("MaxCount", 10)
        .Line("password", FieldText(data.m_strPwd))
        .Line("ComPassword", FieldText(data.m_strCommPwd))
        .Line("DtPassword", FieldText(data.m_strDtPwd))
        .Line("Direction", 1);
    WriteHeader(text, data.m_nKey, false);
    return Finish(text, retStr, false);
}

// This and the account and list requests below only build text; their replies are recognised by
// the matching checks of QMVCJyDataParse, here IsGetAccount with 207.
int QMVExchangeDealRequest::GetAccount(int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "207");
    WriteHeader(text, key, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::GetQSList(int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "200");
    WriteHeader(text, key, true);
    return Finish(text, retStr, false);
}

// m_cellIndex goes out as YybCode, the same key under which the logins and the account requests
// send theirs.
int QMVExchangeDealRequest::GetYYBList(const GetYYBListData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "201").Line("YybCode", FieldText(data.m_cellIndex));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

// Carries the same account fields as a login but needs the running session, so the header includes
// the token.
int QMVExchangeDealRequest::AddAccount(const AddAccountData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "208")
        .Line("account", FieldText(data.m_account))
        .Line("accounttype", FieldText(data.m_accountType))
        .Line("YybCode", FieldText(data.m_cellIndex))
        .Line("password", FieldText(data.m_strPwd))
        .Line("ComPassword", FieldText(data.m_strCommPwd));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

// No password is sent: the account is named by its number, type and YybCode, and the token speaks
// for the session.
int QMVExchangeDealRequest::DelAccount(const DelAccountData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "209")
        .Line("account", FieldText(data.m_account))
        .Line("accounttype", FieldText(data.m_accountType))
        .Line("YybCode", FieldText(data.m_cellIndex));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::InquireMoreAccount(int key, QMVCHqDataBuffer* retStr, int nID)
{
    RequestText text;
    // An nID of 1 selects 194; other values select 340.
    text.Line("Action", nID == 1 ? "194" : "340");
    WriteHeader(text, key, true);
    return Finish(text, retStr, false);
}

namespace
{
// Shared body of the three token requests below. It stops at AppendTo, so none of them is sent
// from here.
int TokenText(const char* action, const JYLoginData& data, QMVCHqDataBuffer* retStr, bool withBranch)
{
    RequestText text;
    text.Line("Action", action)
        .Line("account", FieldText(data.m_account))
        .Line("accounttype", FieldText(data.m_accountType))
        .Line("YybCode", FieldText(data.m_cellIndex))
        .Line("password", FieldText(data.m_strPwd));
    if (withBranch)
        text.Line("khbranch", FieldText(data.m_strDtPwd));
    QMVExchangeDealRequest::WriteHeader(text, data.m_nKey, true);
    return text.AppendTo(retStr);
}
} // namespace

int QMVExchangeDealRequest::TokeyApply(const JYLoginData& data, QMVCHqDataBuffer* retStr)
{
    return TokenText("395", data, retStr, false);
}

int QMVExchangeDealRequest::TokenUpdate(const JYLoginData& data, QMVCHqDataBuffer* retStr)
{
    return TokenText("397", data, retStr, true);
}

int QMVExchangeDealRequest::TokeyCancel(const JYLoginData& data, QMVCHqDataBuffer* retStr)
{
    return TokenText("396", data, retStr, false);
}

// Turns the kind word into an action, an optional password type and a choice of header. For
// example, 0x102 gives action 112 with type 2, 0x201 gives 173 with type 1, and 0x800 gives 432
// with type 1 under the margin header.
int QMVExchangeDealRequest::GetChangePWData(const ChangePWData& data, QMVCHqDataBuffer* retStr)
{
    // The kind word: 0xFF00 communication password; 0x100 (stock) or 0x200
    // (futures) plus 2 for the trade and 1 for the funds password; 0x400 and
    // 0x800 the margin trade and funds passwords; 4 the service password.
    const char* action = nullptr;
    const char* passwordType = nullptr;
    bool margin = false;
    const int kind = data.m_nType;
    // The exact values are compared first and the masked ones last. The ranges do not overlap:
    // 0xFF00, 0x400 and 0x800 keep their high byte under the mask, and 4 masks to 0.
    if (kind == 0xFF00)
        action = "205";
    else if (kind == 4)
        action = "186";
    else if (kind == 0x400 || kind == 0x800)
    {
        action = "432";
        passwordType = kind == 0x400 ? "2" : "1";
        margin = true;
    }
    else if ((kind & 0xFF00) == 0x100 || (kind & 0xFF00) == 0x200)
    {
        action = (kind & 0xFF00) == 0x100 ? "112" : "173";
        // Other low bytes, as in 0x100, leave passwordType null, and the request then goes without
        // a PASSWORDTYPE line.
        if ((kind & 0xFF) == 2)
            passwordType = "2";
        else if ((kind & 0xFF) == 1)
            passwordType = "1";
    }
    // An unknown kind such as 0x300 ends here with retStr untouched and no request number used.
    if (!action)
        return 0;
    RequestText text;
    text.Line("Action", action);
    if (passwordType)
        text.Line("PASSWORDTYPE", passwordType);
    text.Line("password", FieldText(data.m_strOldPwd)).Line("NewPassword", FieldText(data.m_strNewPwd));
    if (margin)
        WriteRZRQHeader(text, data.m_nKey);
    else
        WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::GetUserStockByServer(const GetUserStockData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    // The protocol's general keys carry other things here: Volume holds m_szCRC and errorno the
    // group number.
    text.Line("Action", "59")
        .Line("StartPos", data.m_nStart)
        .Line("MaxCount", data.m_nMaxCount)
        .Line("Volume", FieldText(data.m_szCRC));
    // Only the multi-group form names a group; the plain one says StockIndex 0 and omits errorno.
    if (data.m_cMulti)
        text.Line("StockIndex", 1).Line("errorno", int(data.m_cGroup));
    else
        text.Line("StockIndex", 0);
    text.Line("Direction", 1);
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::AddDelUserStockByServer(const AddDelUserStockData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    // With groups the action is 47 and the group goes in errorno; without them it is 45 and no
    // group is sent.
    if (data.m_cMulti)
        text.Line("Action", "47").Line("errorno", int(data.m_cGroup));
    else
        text.Line("Action", "45");
    // The position passes through uint8_t so that a signed char does not turn negative: a stored
    // -56 goes out as 200.
    text.Line("Direction", int(data.m_cDirection))
        .Line("StockCode", FieldText(data.m_szCode, 15))
        .Line("Volume", int(uint8_t(data.m_cPos))); // one byte, 0 to 255
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

// BuyData and SellData send the order themselves when a sender is set, so a caller must not send
// retStr again.
int QMVExchangeDealRequest::BuyData(const JYBuyData& data, QMVCHqDataBuffer* retStr)
{
    return OrderText(data, retStr, true);
}

int QMVExchangeDealRequest::SellData(const JYBuyData& data, QMVCHqDataBuffer* retStr)
{
    return OrderText(data, retStr, false);
}

// These two inquiries are also sent at once if a sender is set, unlike JJInquireFundBuy and
// JJInquireFundSale, which use the same actions 150 and 151.
int QMVExchangeDealRequest::InquireBuyStock(const JYInquireStockData& data, QMVCHqDataBuffer* retStr)
{
    return InquireText(data, retStr, true);
}

int QMVExchangeDealRequest::InquireSellStock(const JYInquireStockData& data, QMVCHqDataBuffer* retStr)
{
    return InquireText(data, retStr, false);
}

// Builds one request that withdraws several orders. The first record decides the action, the
// CONTACTID and the key for the whole batch, so records of different kinds must not be mixed.
int QMVExchangeDealRequest::GetBatchWithdraw(const BatchWithdraw* records, int nCount, QMVCHqDataBuffer* retStr)
{
    // A count of 0 is allowed even with null records: it gives a BATCHWITHDRAW text with MaxCount
    // 0, no CONTACTID, an empty list and key 0.
    if (nCount < 0 || (nCount > 0 && !records))
        return 0;
    const int kind = nCount >= 1 ? records[0].m_nKind : 0;
    RequestText text;
    text.Line("Action", kind == 4 ? "431" : kind == 2 ? "401" : kind == 3 ? "198" : "BATCHWITHDRAW");
    if (nCount >= 1)
        text.Line("CONTACTID", FieldText(records[0].m_contact));
    text.Line("StartPos", 0).Line("MaxCount", nCount);
    std::string entries;
    for (int i = 0; i < nCount; ++i)
    {
        // Each entry starts with a comma and ends with a semicolon: accounts A1 and A2 with
        // contacts 55 and 56 give ",A1,55;,A2,56;".
        entries.append(",").append(FieldText(records[i].m_account)).append(",");
        entries.append(FieldText(records[i].m_contact)).append(";");
    }
    text.Line("CommBatchEntrustInfo", entries);
    WriteHeader(text, nCount >= 1 ? records[0].m_nKey : 0, true);
    return Finish(text, retStr, false);
}

// The order is identified by contact number, entrust date and company together; the text is left
// for the caller to send.
int QMVExchangeDealRequest::JJWithdraw(const JJWithDrawData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "141")
        .Line("ContactID", FieldText(data.m_szContact))
        .Line("ENTRUSTDATE", FieldText(data.m_szEntrustDate))
        .Line("JJDJGSDM", FieldText(data.m_szCompany));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJRG(const JJTradeOutData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteJJOut(text, "144", data, "MONEY");
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJApply(const JJTradeOutData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteJJOut(text, "139", data, "MONEY");
    return Finish(text, retStr, false);
}

// Here the amount goes out under "Price" rather than "MONEY", so the key must not be made uniform
// with the two functions above.
int QMVExchangeDealRequest::JJRedeem(const JJTradeOutData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteJJOut(text, "140", data, "Price");
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJRGEx(const JJTradeInData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteJJIn(text, "146", data, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJApplyEx(const JJTradeInData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteJJIn(text, "147", data, false);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJRedeemEx(const JJTradeInData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    WriteJJIn(text, "148", data, false);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJInZhuCeAccount(const JJOpenAccountData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "153")
        .Line("JJDJGSDM", FieldText(data.m_szCompany))
        .Line("ACTION_IN", int(data.m_cActionIn))
        .Line("JJTADM", FieldText(data.m_szTAAccount));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJFHTypeChange(const JJFHTypeData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "142")
        .Line("JJDJGSDM", FieldText(data.m_szCompany))
        .Line("FUNDCODE", FieldText(data.m_szFundCode))
        .Line("FHTYPE", int(data.m_cFHType));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::JJInquireFundEx(const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "145")
        .Line("FUNDCODE", FieldText(data.m_szFundCode))
        .Line("JJDJGSDM", FieldText(data.m_szCompany));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

namespace
{
// Asks for the first 200 rows only; there is no parameter for a later page. The fund code travels
// as StockCode, and the text is not sent from here.
int FundSideInquiry(const char* action, const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", action)
        .Line("StockCode", FieldText(data.m_szFundCode))
        .Line("StartPos", 0)
        .Line("MaxCount", 200);
    QMVExchangeDealRequest::WriteHeader(text, data.m_nKey, true);
    return text.AppendTo(retStr);
}

// Same fixed page of 200 rows, but with no fund named, so the reply is not narrowed to one.
int FundListInquiry(const char* action, QMVCHqDataBuffer* retStr, int key)
{
    RequestText text;
    text.Line("Action", action).Line("StartPos", 0).Line("MaxCount", 200);
    QMVExchangeDealRequest::WriteHeader(text, key, true);
    return text.AppendTo(retStr);
}
} // namespace

int QMVExchangeDealRequest::JJInquireFundBuy(const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr)
{
    return FundSideInquiry("150", data, retStr);
}

int QMVExchangeDealRequest::JJInquireFundSale(const JJInquireFundCodeData& data, QMVCHqDataBuffer* retStr)
{
    return FundSideInquiry("151", data, retStr);
}

int QMVExchangeDealRequest::JJInquireFundYuE(QMVCHqDataBuffer* retStr, int key)
{
    return FundListInquiry("137", retStr, key);
}

int QMVExchangeDealRequest::JJInquireMoney(QMVCHqDataBuffer* retStr, int key)
{
    return FundListInquiry("132", retStr, key);
}

// This and the two futures requests that follow go out at once through Finish when a sender is
// set, unlike the fund requests above.
int QMVExchangeDealRequest::GetFuturesCodeCheck(const FuturesCodeCheck& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "171")
        .Line("futu_exch_type", FieldText(data.m_szExchType))
        .Line("contract_code", FieldText(data.m_szCode));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, true);
}

int QMVExchangeDealRequest::GetFuturesEntrust(const FuturesEntrust& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    // An m_nBS of 1 means "B" and other values, 0 included, mean "S", so the caller must set it
    // explicitly for a buy.
    text.Line("Action", "168")
        .Line("futu_exch_type", FieldText(data.m_szExchType))
        .Line("contract_code", FieldText(data.m_szCode))
        .Line("futu_entrust_price", FieldText(data.m_szPrice))
        .Line("entrust_amount", FieldText(data.m_szAmount))
        .Line("entrust_bs", data.m_nBS == 1 ? "B" : "S")
        .Line("futures_direction", FuturesDirection(data.m_nDirection));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, true);
}

int QMVExchangeDealRequest::GetFuturesEntrustPrice(const FuturesEntrustPrice& data, QMVCHqDataBuffer* retStr)
{
    // Close to GetFuturesEntrust, but it names the fund account and sends no entrust_amount.
    RequestText text;
    text.Line("Action", "160")
        .Line("futu_exch_type", FieldText(data.m_szExchType))
        .Line("FUNDACCOUNT", FieldText(data.m_szFundAccount))
        .Line("contract_code", FieldText(data.m_szCode))
        .Line("futu_entrust_price", FieldText(data.m_szPrice))
        .Line("entrust_bs", data.m_nBS == 1 ? "B" : "S")
        .Line("futures_direction", FuturesDirection(data.m_nDirection));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, true);
}

int QMVExchangeDealRequest::GetMsgData(const MsgData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "10113")
        .Line("Level", FieldText(data.m_szLevel))
        .Line("CellIndex", FieldText(data.m_szCellIndex))
        .Line("account", FieldText(data.m_szAccount))
        .Line("BankVolume", FieldText(data.m_szBankVolume))
        .Line("Stockcode", FieldText(data.m_szStockCode));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::GetMsgLevelData(const MsgLevelData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "20107")
        .Line("CellIndex", FieldText(data.m_szCellIndex))
        .Line("account", FieldText(data.m_szAccount));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::GetSendQuestion(const SendQuestionData& data, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    // m_cType is a single character with no terminator, so a view of length 1 is made over it; a
    // zero character gives an empty value instead.
    text.Line("Action", "220")
        .Line("Qt_type", std::string_view(&data.m_cType, data.m_cType ? 1 : 0))
        .Line("Qt_title", FieldText(data.m_szTitle))
        .Line("Question", FieldText(data.m_szContent));
    WriteHeader(text, data.m_nKey, true);
    return Finish(text, retStr, false);
}

// Uses the short header, so the text has no Reqno and no Token, and ReqnoOf returns 0 for it.
int QMVExchangeDealRequest::GetScrollerNews(int kind, QMVCHqDataBuffer* retStr, int key)
{
    RequestText text;
    text.Line("Action", "Getspecialinfo").Line("HsString", kind == 0 ? "PMD" : "ZSPMD").End();
    WriteHeaderInfo(text, key);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::GetKuHuJingLi(int key, QMVCHqDataBuffer* retStr)
{
    RequestText text;
    text.Line("Action", "63");
    WriteHeader(text, key, true);
    return Finish(text, retStr, false);
}

int QMVExchangeDealRequest::OnSysJhAction(QMVCHqDataBuffer* retStr, int key)
{
    RequestText text;
    // Version is written here in the body and again by WriteHeader, both times from the same
    // HeaderInfo field.
    text.Line("ACTION", 2).Line("Version", HeaderInfo().m_strVersion);
    WriteHeader(text, key, true);
    return Finish(text, retStr, false);
}

// Builds and sends in one step, using a buffer of its own. True means that SendData reported more
// than 0, not that a reply came.
bool QMVExchangeDealRequest::OnSendPushDeviceToken(const std::string& token, int key)
{
    if (token.empty())
        return false;
    RequestText text;
    text.Line("Action", "10120").Line("devicetype", 1).Line("certtype", 3).Line("devicetoken", token);
    WriteHeader(text, key, true);
    QMVCHqDataBuffer buffer;
    // The text is built before the sender is looked at, so a request number is used up even when
    // there is none.
    if (text.AppendTo(&buffer) == 0 || !s_sender)
        return false;
    // The connection is asked for first because this request may be made while none is open; the
    // result still rests on SendData alone.
    s_sender->EnsureConnected();
    return s_sender->SendData(buffer.m_lpszBuffer(), buffer.GetLength()) > 0;
}

// Loads the picture whose path is stored in the user defaults under name. Each failure gives a
// null image, so callers should test isNull.
QImage QMVExchangeDealRequest::getImageForFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    // A missing entry, or one that is not a list, converts to an empty list and is caught by the
    // size test. The path is the second item; the first is not used.
    const QVariantList entry = qmv::UserDefaults::value(name).toList();
    if (entry.size() < 2)
        return {};
    const QString path = entry.at(1).toString();
    if (path.isEmpty())
        return {};
    // QImage yields a null image when the file is absent or cannot be decoded, so no separate
    // check is needed.
    return QImage(path);
}
