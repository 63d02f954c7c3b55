#pragma once

#include "platform/Alert.h"
#include "screens/trade/QMVChosenRow.h"
#include "screens/trade/QMVUIBaseSearchView.h"

#include <optional>
#include <string>

// Today's fund orders (page 4007) with the withdrawal of the chosen one;
// its fund order requester reads the columns a withdrawal needs.
class QMVUIFundSearchDRWTView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    static constexpr int kWithdrawTag = 4;
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    // The order the confirmation is about, as its row stood when "撤单" was
    // pressed.
    struct MarkedOrder
    {
        std::string m_account;
        std::string m_contact;
        std::string m_date;
        std::string m_company;
    };

    void InitData() override;
    void InitComm() override;
    std::vector<qmv::BarItem> ToolbarItems() override;
    void Operator() { Withdraw(); }
    // "撤单": checks the chosen order and asks for the confirmation.
    void Withdraw();
    // Sends the withdrawal of the order marked by "撤单", once.
    void OnWithdraw();
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    // Fills the grid; the order chosen stays chosen when the list comes
    // again with it, at whatever row.
    void DealGetSearchDataSucc(const QMVBaseJYComm& requester);
    using QMVUIBaseSearchView::OnSelectLine;
    void OnSelectLine(QObject* sender, int row) override;
    void OnDealOtherDataSucc();
    // The account changed: an order marked under the former account is not
    // withdrawn.
    void ClearInterface() override;

    QMVJYFundSearchDRWTComm* FundRequester() const;
    qmv::Alert* confirmation() const { return m_confirm; }

    int m_nContactIndex = -1;
    int m_nDrawIndex = -1;
    int m_nJJAccountIndex = -1;
    int m_nAmountIndex = -1;
    int m_nFEAmountIndex = -1;
    int m_nDateIndex = -1;
    int m_nIsJERG = -1;
    int m_nJJDMIndex = -1;
    int m_nJJMCIndex = -1;
    int m_nJJGSDMIndex = -1;

protected:
    void OnAlertAnswer(int tag, int buttonIndex) override;

private:
    std::optional<MarkedOrder> m_marked;
    QMVChosenRow m_chosen; // by its order number
    QPointer<qmv::Alert> m_confirm;
};

// The fund orders that can still be withdrawn (page 4008).
class QMVUIFundSearchWithdrawView : public QMVUIFundSearchDRWTView
{
    Q_OBJECT
public:
    using QMVUIFundSearchDRWTView::QMVUIFundSearchDRWTView;
    void InitComm() override;
};

// Fills a query screen's grid from the requester without its code column,
// drawing flags, profit column or record total: a tap only chooses a row.
void QMVFundFillGrid(QMVUIBaseSearchView& view, const QMVBaseJYComm& requester);
