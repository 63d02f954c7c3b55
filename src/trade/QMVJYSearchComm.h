#pragma once

#include "trade/QMVBaseJYComm.h"

#include <string>
#include <string_view>

// The requester of the trading query screens: the action of each query by
// page, and the fund columns of the replies.
class QMVJYSearchComm : public QMVBaseJYComm
{
public:
    QMVJYSearchComm();

    // Each prepares its query for the page (LoadPage sends it); a page
    // without that query leaves the requester as it was.
    void RequestStock(int page);
    void RequestFund(int page);
    void RequestDRWT(int page);
    void RequestDRCJ(int page);
    void RequestWithDraw(int page);
    void RequestLSWT(int page);
    void RequestLSCJ(int page);
    void RequestFundLS(int page);
    void RequestPH(int page);
    void RequestJG(int page);
    void RequestGDZL(int page);
    void RequestBankHis(int page);
    void RequestQuestion(int page);
    void RequestRZRQFinanceBDQ(int page);
    void RequestRZRQCreditStock(int page);
    void RequestRZRQCreditContact(int page);
    void RequestRZRQCreditAsset(int page);
    void RequestRZRQDBP(int page);
    void RequestBJHGXZZZ(int page);
    void RequestBJHGDEYY(int page);
    void RequestBJHGYYZZ(int page);
    void RequestBJHGZQHY(int page);
    void RequestBJHGWDQ(int page);
    void RequestBJHGTQZZ(int page);
    void RequestFundAccount(int /*page*/) {}

    void DealOtherSearchData(const QMVCJyDataParse& reply) override;
    void DealOtherData(const QMVCJyDataParse& /*reply*/) override {}
    // The fund collection request for a row of the funds grid.
    void MakeStrGuiJiData(int row);

    int m_nJJGSMC = -1;
    int m_nJJGSDM = -1;
    int m_nJJDMIndex = -1;
    int m_nJJMCIndex = -1;
    int m_nJJStateIndex = -1;
    int m_nPriceIndex = -1;
    int m_nJJSFFSIndex = -1;
    int m_nFHTypeIndex = -1;
    int m_nJJNumIndex = -1;
    int m_nJJKYIndex = -1;
    int m_nJJGSDMIndex = -1;
    int m_nJJGSMCIndex = -1;
    // The fund account whose transfers the multi-bank history (page 3819)
    // asks for; none asks for the login's own.
    std::string m_strFundAccount;

protected:
    std::vector<int> ColumnState() const override;
    void AddQueryLines(QMVCHqDataBuffer& text) const override;
    void SetColumnState(const std::vector<int>& state) override;
    void Simple(const char* action) { SetSearchSimple(action); }
    void Dated(const char* action) { SetSearchExtand(action, 0, 0); }
};

// Today's orders with the withdrawal of one, and the quoted bond-repo
// entrust and withdrawal.
class QMVJYSearchDRWTComm : public QMVJYSearchComm
{
public:
    void setM_pBatchWithDraw(const BatchWithdraw& record);
    // Withdraws the stored order; false when nothing was sent.
    bool RequestWithDraw();
    using QMVJYSearchComm::RequestWithDraw;
    // Withdraws the order of a table row as it stands now: the row is read
    // when the customer asks, never after a confirmation.
    bool SetWithDrawRow(int row, int kind);
    void doRequestBJHGWithDraw(std::string_view accountType, std::string_view account, std::string_view contact,
                               std::string_view beginDate, int page);
    void doRequestBJHGEntrust(std::string_view accountType, std::string_view account, std::string_view contact,
                              std::string_view direction, std::string_view beginDate);

    void DealOtherSearchData(const QMVCJyDataParse& reply) override;
    void DealOtherData(const QMVCJyDataParse& reply) override;

    BatchWithdraw m_pBatchWithDraw{};
};

// Today's fund orders with the withdrawal of one.
class QMVJYFundSearchDRWTComm : public QMVJYSearchComm
{
public:
    QMVJYFundSearchDRWTComm();
    bool RequestJJWithDraw(std::string_view value, std::string_view contact, std::string_view entrustDate,
                           std::string_view company);
    void DealOtherSearchData(const QMVCJyDataParse& reply) override;
    void DealOtherData(const QMVCJyDataParse& reply) override;

    int m_nJJAccountIndex = -1;
    int m_nAmountIndex = -1;
    int m_nFEAmountIndex = -1;
    int m_nDateIndex = -1;
    int m_nIsJERG = -1;
    JJWithDrawData m_withDraw{};
};
