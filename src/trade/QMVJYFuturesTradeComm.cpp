/*
 * Sends the futures form's requests and turns the replies into results for the delegate. Each
 * sender with customer text checks it first, fills a zeroed struct, has the request written into
 * m_strSending and hands the outcome to SentAtOnce. The answers come back later through
 * OnCommNotify, which takes only replies carrying this requester's key and tells them apart by
 * action number. All senders share m_strSending, so each empties it before building.
 */
#include "trade/QMVJYFuturesTradeComm.h"

#include "foundation/QMVTextUtil.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace
{
// Cuts the text to N - 1 bytes, so the field ends in a zero byte whatever comes in: an 8-byte
// field keeps 7 bytes of a longer text.
template <std::size_t N>
void CopyText(char (&field)[N], std::string_view text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N - 1, text.size()));
}

// Stops at the first bad value, so the customer gets one message however many are bad.
bool AllSafe(std::initializer_list<std::string_view> values)
{
    for (std::string_view value : values)
        if (!QMVTradeValueSafe(value))
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
    return true;
}

// A missing field and an empty one both read as an empty view. The view must not outlive the
// reply.
std::string_view Value(const QMVCJyDataParse& reply, const char* key)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    return value ? value->View() : std::string_view();
}
} // namespace

QMVJYFuturesTradeComm::QMVJYFuturesTradeComm() = default;

bool QMVJYFuturesTradeComm::CheckCode(std::string_view code)
{
    if (code.empty() || !AllSafe({code}))
        return false;
    FuturesCodeCheck data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szExchType, QMVFuturesExchType);
    CopyText(data.m_szCode, code);
    m_strSending.Empty();
    return SentAtOnce(QMVExchangeDealRequest::GetFuturesCodeCheck(data, &m_strSending), false);
}

bool QMVJYFuturesTradeComm::SearchCanCount(std::string_view account, std::string_view code, std::string_view price,
                                           int bs, int direction)
{
    if (code.empty() || !AllSafe({account, code, price}))
        return false;
    FuturesEntrustPrice data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szExchType, QMVFuturesExchType);
    CopyText(data.m_szFundAccount, account);
    CopyText(data.m_szCode, code);
    CopyText(data.m_szPrice, price);
    data.m_nBS = bs;
    data.m_nDirection = direction;
    m_strSending.Empty();
    return SentAtOnce(QMVExchangeDealRequest::GetFuturesEntrustPrice(data, &m_strSending), false);
}

bool QMVJYFuturesTradeComm::Entrust(std::string_view code, std::string_view price, std::string_view amount, int bs,
                                    int direction)
{
    if (code.empty() || !AllSafe({code, price, amount}))
        return false;
    FuturesEntrust data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szExchType, QMVFuturesExchType);
    CopyText(data.m_szCode, code);
    CopyText(data.m_szPrice, price);
    CopyText(data.m_szAmount, amount);
    data.m_nBS = bs;
    data.m_nDirection = direction;
    m_strSending.Empty();
    // The only request sent with true here; its answer is the one OnCommNotify passes to
    // AnswerMoneyWait.
    return SentAtOnce(QMVExchangeDealRequest::GetFuturesEntrust(data, &m_strSending), true);
}

bool QMVJYFuturesTradeComm::SearchFund()
{
    m_strSending.Empty();
    return SentAtOnce(QMVExchangeDealRequest::GetSimpleQuest("164", m_nKey, &m_strSending), false);
}

unsigned QMVJYFuturesTradeComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    const bool order = reply->IsAction("168");
    // While an order waits, only its own answer ends the wait.
    if (order)
        AnswerMoneyWait(*reply);
    OnRecvDataStatus();
    // The session token the server hands on with an answer.
    if (const std::string_view token = Value(*reply, "Token"); !token.empty() && QMVTradeValueSafe(token))
        qmv::AssignSecret(QMVExchangeDealRequest::HeaderInfo().m_strToken, token.substr(0, 63));
    // Negative means refused; zero and above count as accepted.
    const int errorNo = reply->GetErrorNo();
    // Handled ahead of the general refusal below, because a refused order must still produce an
    // OrderAnswer.
    if (order)
    {
        // Accepted or refused, the order's answer is said as the server words it.
        if (errorNo < 0)
            QMVShowRefusal(*reply);
        else if (const char* message = reply->GetErrorMessage())
            QMVTradeMessage(message);
        else
            QMVTradeMessage("委托已提交");
        QMVTradeResult result{QMVFuturesTradeCode::OrderAnswer};
        result.m_ayNumbers.push_back(errorNo);
        SendResult(std::move(result));
        // This branch returns without reaching Refused, so an error that ends the login has to be
        // looked for here.
        LogoutOnExitError(errorNo);
        return 1;
    }
    if (errorNo < 0)
    {
        if (reply->IsAction("160"))
        {
            // Tells the form that no quantity is known; the refusal itself is still shown by
            // Refused.
            QMVTradeResult result{QMVFuturesTradeCode::CanCount};
            result.m_ayNumbers.push_back(-1);
            SendResult(std::move(result));
        }
        Refused(*reply);
        return 1;
    }
    if (reply->IsAction("171"))
    {
        if (reply->m_ayMap.GetCount() == 0)
            return 1;
        QMVCHqDataBuffer code, account, volume;
        code.CopyStr(Value(*reply, "StockCode"));
        account.CopyStr(Value(*reply, "account"));
        volume.CopyStr(Value(*reply, "Volume"));
        QMVTradeResult result{QMVFuturesTradeCode::CodeCheck};
        // The result holds the addresses of these local buffers, which end with this block: a
        // receiver that needs the texts later has to copy them.
        result.m_ayTexts = {&code, &account, &volume};
        SendResult(std::move(result));
    }
    else if (reply->IsAction("160"))
    {
        int32_t count = 0;
        // The quantity arrives in the field named "Price". "12" gives 12, while an empty,
        // unreadable or negative text gives 0, which keeps -1 for refusals.
        const std::string_view text = Value(*reply, "Price");
        if (text.empty() || !qmv::ParseInt(text, count) || count < 0)
            count = 0;
        QMVTradeResult result{QMVFuturesTradeCode::CanCount};
        result.m_ayNumbers.push_back(count);
        SendResult(std::move(result));
    }
    return 1;
}
