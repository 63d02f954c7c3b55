#pragma once

#include "trade/QMVBaseJYComm.h"

#include <string>
#include <string_view>

// The results of the futures requester.
namespace QMVFuturesTradeCode
{
// The contract check's answer: m_ayTexts "StockCode", "account", "Volume"
// (the contract's price decimals), each empty when the reply lacks it.
inline constexpr int CodeCheck = 0x10030;
// The tradable quantity: m_ayNumbers[0], -1 after a refusal.
inline constexpr int CanCount = 0x10031;
// The order's answer, accepted or refused (already shown to the customer).
inline constexpr int OrderAnswer = 0x10032;
} // namespace QMVFuturesTradeCode

// Page id of the futures order form.
inline constexpr int QMVFuturesOrderPage = 4204;
// The exchange type every futures request names.
inline constexpr const char* QMVFuturesExchType = "F4";

// The requester of the futures order form: the contract check (action 171),
// the tradable quantity (160), the order (168) and the funds query (164).
// A refusal shows the server's words; one that ends the login reaches the
// delegate's OnNeedLoginout. The order's answer is shown as the server words
// it, whatever its sign.
class QMVJYFuturesTradeComm : public QMVBaseJYComm
{
public:
    QMVJYFuturesTradeComm();

    // False when nothing went out (the customer has been told why).
    bool CheckCode(std::string_view code);
    bool SearchCanCount(std::string_view account, std::string_view code, std::string_view price, int bs, int direction);
    // bs: 1 buy, 0 sell; direction: 0 open, 1 close, 2 close today.
    bool Entrust(std::string_view code, std::string_view price, std::string_view amount, int bs, int direction);
    bool SearchFund();

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    int GetLoginType() override { return 4; }
};
