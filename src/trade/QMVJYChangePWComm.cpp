/*
 * Sends a password change and handles its answer. ChangePW checks both texts, fills a fixed-size
 * record, has the builder write the request into m_strSending and starts the send. OnCommNotify
 * later matches the answer by key and reads m_nPWType, stored before sending, to decide whether
 * the customer must log in again.
 */
#include "trade/QMVJYChangePWComm.h"

#include "foundation/QMVMarketType.h"
#include "platform/Secret.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVTradePageKind.h"

#include <cstring>

namespace
{

void CopyText(char (&field)[64], std::string_view text)
{
    std::memset(field, 0, sizeof field);
    // At most 63 of the 64 bytes are copied, so the zeroed last byte ends the text.
    std::memcpy(field, text.data(), std::min(sizeof field - 1, text.size()));
}

} // namespace

int QMVJYChangePWComm::KindWord(int kind, int market, int pageType)
{
    if (kind == QMVPasswordKind::Communication)
        return 0xFF00;
    if (kind == QMVPasswordKind::Service)
        return 4;
    if (QMVTradePageKind::IsRZRQMsgType(pageType))
        return kind == QMVPasswordKind::Trade ? 0x400 : kind == QMVPasswordKind::Funds ? 0x800 : 0;
    // The market bit joins the password bit: a stock trade password gives 0x100 | 2 = 0x102, a
    // futures funds password 0x200 | 1 = 0x201. Another market adds no bit and leaves plain 2 or
    // 1.
    const int bit = market == QMVMarket::Futures ? 0x200 : market == QMVMarket::Stock ? 0x100 : 0;
    if (kind == QMVPasswordKind::Trade)
        return bit | 2;
    if (kind == QMVPasswordKind::Funds)
        return bit | 1;
    return bit;
}

bool QMVJYChangePWComm::ChangePW(std::string_view oldPassword, std::string_view newPassword, int kind, int market,
                                 int pageType)
{
    if (!QMVTradeValueSafe(oldPassword) || !QMVTradeValueSafe(newPassword))
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    ChangePWData data{};
    // Set up before any password is copied in, so the early returns below pass through it too.
    const qmv::ScopedWipe wipeData(data);
    // A new password cut to fit would not be the one the customer typed.
    if (oldPassword.size() >= sizeof data.m_strOldPwd || newPassword.size() >= sizeof data.m_strNewPwd)
    {
        QMVTradeMessage(QMVTradeText::TooLong);
        return false;
    }
    data.m_nKey = m_nKey;
    if (!oldPassword.empty())
        CopyText(data.m_strOldPwd, oldPassword);
    if (!newPassword.empty())
        CopyText(data.m_strNewPwd, newPassword);
    data.m_nType = KindWord(kind, market, pageType);
    // The answer is judged by this kind, as OnCommNotify does not read it from the reply.
    m_nPWType = kind;
    m_strSending.Empty();
    const int built = QMVExchangeDealRequest::GetChangePWData(data, &m_strSending);
    // The passwords live on only in the text that waits to be sent.
    qmv::WipeRecord(data);
    if (built <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    OnSendDataStatus(true);
    return true;
}

unsigned QMVJYChangePWComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    OnRecvDataStatus();
    const int errorNo = reply->GetErrorNo();
    CJYBaseMSg* delegate = Delegate();
    // Zero counts as accepted; only a negative number goes on to Refused.
    if (errorNo >= 0)
    {
        if (const char* message = reply->GetErrorMessage())
            QMVTradeMessage(message);
        // The trade password changed: the customer logs in again with it.
        if (m_nPWType == QMVPasswordKind::Trade && delegate)
            delegate->OnNeedLoginout(true);
        return 1;
    }
    // A refusal always says so, with its number when the server gives no
    // message.
    Refused(*reply);
    return 0;
}
