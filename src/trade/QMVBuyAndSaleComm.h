#pragma once

#include "foundation/QMVDecimal.h"
#include "trade/QMVBaseJYComm.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One holder account of a stock inquiry: its first three cells.
struct JYInquireAccountRow
{
    char m_szCell0[64];
    char m_szCell1[64];
    char m_szCell2[32]; // quantity
};

// What a stock inquiry before an order answers. m_aySlots holds slots 5 to
// 28: the ladder items of "BuySell" placed by their meaning; a missing item
// is empty.
struct JYInquireStockResult
{
    std::string m_strCode;  // slot 0: "StockCode"
    std::string m_strTitle; // slot 1: "Title", the name
    std::vector<JYInquireAccountRow> m_ayAccounts;
    int32_t m_nVolume = 0;                                // slot 3
    std::string m_strPrice;                               // slot 4
    std::array<std::optional<std::string>, 29> m_aySlots; // index = slot
};

// The requester of the order form: orders of every kind and the stock, fund
// and holdings inquiries before an order.
class QMVBuyAndSaleComm : public QMVBaseJYComm
{
public:
    QMVBuyAndSaleComm();

    void setM_BuyOrSell(bool buy) { m_BuyOrSell = buy ? 1 : 0; }
    bool IsBuy() const { return m_BuyOrSell != 0; }

    // Places an order; nothing for an empty code. False when nothing went
    // out (a refused value or no link), with the customer told why.
    bool OnSendBuySellData(std::string_view code, std::string_view account, std::string_view accountType,
                           const qmv::Decimal& price, const qmv::Decimal& amount, std::string_view conferNo,
                           std::string_view opposeatNo, int pageType);
    void InquireStockData(std::string_view code, int pageType);
    void InquireFund(int pageType);
    void OnSendQueryStock(int pageType);
    // The market type of a code from the local code tables, or negative: -1
    // no code, -4 no tables, -2 not found, -3 no record of its market.
    static int OnSearchStockType(std::string_view code);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    void DealBuyOrSellStockResult(const QMVCJyDataParse& reply);
    bool DealInquireStockData(const QMVCJyDataParse& reply);
    void DealInquireFundData(const QMVCJyDataParse& reply);
    void DealInquireCCData(const QMVCJyDataParse& reply);

    JYInquireStockData m_pJYInquireStockData{};
    JYBuyData m_pBuyData{};
    int8_t m_BuyOrSell = 0;
    GetQuestInfo m_pQuestInfo{};
    std::string m_nsCode;
};
