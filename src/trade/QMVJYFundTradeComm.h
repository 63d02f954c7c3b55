#pragma once

#include "trade/QMVBaseJYComm.h"

#include <string>
#include <string_view>

// The results of the fund requester beside the inquiry (QMVTradeCode::
// StockInquiry) and the query page.
namespace QMVFundTradeCode
{
inline constexpr int RiskLevel = 0x1000f;     // stored on the current login
inline constexpr int UserInfo = 0x10010;      // texts: postcode, address, "", telephone, e-mail
inline constexpr int HoldingUsable = 0x10014; // text: the usable quantity of the fund among the holdings
inline constexpr int FundCash = 0x10015;      // text: the usable money
inline constexpr int FundShares = 0x10016;    // text: the usable fund shares
} // namespace QMVFundTradeCode

// Page ids of the fund forms.
namespace QMVFundPage
{
inline constexpr int OutSubscribe = 4001;
inline constexpr int OutPurchase = 4002;
inline constexpr int OutRedeem = 4003;
inline constexpr int InSubscribe = 4004;
inline constexpr int InPurchase = 4005;
inline constexpr int InRedeem = 4006;
inline constexpr int ProductSubscribe = 4051;
inline constexpr int ProductPurchase = 4052;
inline constexpr int ProductRedeem = 4053;
} // namespace QMVFundPage

// The requester of the fund forms: subscriptions, purchases and redemptions
// off the exchange (through the fund company) and on it (with a holder
// account), fund account registration, the dividend mode, the customer's
// fund risk level and data, and the inquiries a form makes before an order.
//
// The fund inquiry (QMVTradeCode::StockInquiry) reports in m_ayTexts the
// name, the net value or price, the state, the company code, the risk
// level's name and the fund's code as the reply names it, in m_ayNumbers the risk level (-1 when empty), and, for an
// inquiry on the exchange only, the holder accounts in m_pRows (account,
// account type, usable amount).
class QMVJYFundTradeComm : public QMVBaseJYComm
{
public:
    QMVJYFundTradeComm();

    // An order off the exchange: amount is money for a subscription or
    // purchase, shares for a redemption. False when nothing went out.
    bool JJFundOUTTrade(std::string_view code, std::string_view company, std::string_view volume, int msgType);
    // An order on the exchange.
    bool JJFundINTrade(std::string_view code, std::string_view price, std::string_view volume, std::string_view account,
                       std::string_view accountType, int msgType);
    // Registers a fund company account: actionIn 1 an existing account, any
    // other a new one.
    bool JJOpenAccount(std::string_view company, std::string_view account, int actionIn);
    // Changes the dividend mode (0 shares, 1 cash); the change kind is not sent.
    bool JJFHTypeChange(std::string_view code, std::string_view company, int mode, int changeType);
    void JJInquireFundCode(std::string_view code, std::string_view company, int msgType, bool fundIn);
    void JJInquireFundCanUse(std::string_view code, int msgType);
    void SearchJJFXJB();
    void GetUserInfo();

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    void DealWithJJInquireFundEx(const QMVCJyDataParse& reply);
    void DealWithJJInquireFund(const QMVCJyDataParse& reply);
    void DealWithJJInquireMoney(const QMVCJyDataParse& reply);
    void DealWithJJInquireFundYuE(const QMVCJyDataParse& reply);
    void DealWithJJInquireChiCang(const QMVCJyDataParse& reply);
    void DealWithJJFXJB(const QMVCJyDataParse& reply);
    void DealWithJJUserInfo(const QMVCJyDataParse& reply);

    // The fund of the last usable-amount inquiry.
    std::string m_strFundCode;
    // Columns of the last fund code reply.
    int m_nJJGSDM = -1;
    int m_nJJGSMC = -1;
    int m_nJJDMIndex = -1;
    int m_nJJMCIndex = -1;
    int m_nJJStateIndex = -1;
    int m_nPriceIndex = -1;
    int m_nJJSFFSIndex = -1;

private:
    // Sends what m_strSending holds once the link is ready; false, with the
    // customer told, when the text could not be written.
    bool Send(int built, bool money);
};
