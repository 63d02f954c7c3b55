#pragma once

#include "foundation/QMVDecimal.h"
#include "trade/QMVBaseJYComm.h"
#include "trade/QMVBuyAndSaleComm.h"

#include <string>
#include <string_view>
#include <vector>

// The requester of the margin forms that are not plain orders: the cash
// repayment of margin debt, the collateral transfer between the ordinary and
// the credit account, voting, and the queries these forms need (the credit
// holder accounts, the credit funds by currency, a stock's holder accounts
// and a holding's usable quantity). Each outcome reaches the delegate as a
// trade result:
//   AccountList (0x10007)  m_pInquire: the holder accounts (cell 0 the account,
//                          cell 1 its type, cell 2 the third column)
//   CCSummary (0x1000b)    m_ayTexts[0]: the usable quantity of the code
//   StockInquiry (0x1000c) m_ayNumbers[0]: 2 for the credit inquiry, else 0;
//                          m_pInquire: the name and the holder accounts
//   FundInquiry (0x1000d)  m_pRows: the funds rows; m_pCells: their currencies
class QMVRZRQTradeComm : public QMVBaseJYComm
{
public:
    QMVRZRQTradeComm();

    // A vote (an order of the given kind, 8 for the voting form): the price
    // goes with two decimals and the amount with six, exactly as typed;
    // nothing for an empty code, account or type. False when nothing went out.
    bool doVoting(std::string_view code, std::string_view account, std::string_view accountType,
                  const qmv::Decimal& price, const qmv::Decimal& amount, int kind);
    // The direct repayment of the amount in the currency; nothing unless all
    // three are given. False when nothing was sent.
    bool doFundReturn(std::string_view account, const qmv::Decimal& volume, std::string_view moneyType);
    // Moves a quantity of the code between the ordinary account (direction
    // 1, to the credit account) and the credit account (2, back); the holder
    // accounts and the counterpart fund account go only when given.
    bool doRequestRZRQHZ(std::string_view code, std::string_view account, std::string_view accountType,
                         std::string_view wtAccount, std::string_view pFundAccount, std::string_view pwtAccount,
                         std::string_view volume, int direction);
    // The credit holder accounts ("441") and the credit funds ("406").
    void doQueryAccount();
    void doQueryFundInfo(int page);
    // The holder accounts and name of a code: the ordinary sell-side inquiry
    // ("151"), or the credit one ("429", credit type "2"). An empty code
    // says so and sends nothing.
    void doInquireStock(std::string_view code);
    void doInquireStockEx(std::string_view code);
    // The holdings that list a code: type 1 the credit account's ("403"),
    // else the ordinary one's ("117").
    void doSendCCQueryStock(std::string_view code, int type);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    void dealQueryAccount(const QMVCJyDataParse& reply);
    void dealQueryFundInfo(const QMVCJyDataParse& reply);
    void dealInquireStockData(const QMVCJyDataParse& reply);
    void dealQueryCCNum(const QMVCJyDataParse& reply);

    // The usable quantity as the screens show it: a whole number up to
    // 100000000, above it in 亿 with four decimals.
    static std::string FormatQuantity(int64_t quantity);

    const std::string& m_nsCurCode() const { return m_strCurCode; }
    int m_nZJAccountIndex = -1;   // fund account column of the credit funds
    int m_nCurrencyIndex = -1;    // currency column
    int m_nMoneyUsableIndex = -1; // usable money column
    int m_nZFZIndex = -1;         // amount-due column
    int m_nMoneyType = -1;        // currency-code column ("MoneyTypeCode")

private:
    void Inquire(std::string_view code, bool credit);
    bool SendLines(const std::vector<std::pair<std::string, std::string>>& lines, std::size_t longest);

    std::string m_strCurCode;
};
