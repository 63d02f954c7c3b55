#pragma once

#include "screens/trade/QMVChosenRow.h"
#include "screens/trade/QMVUIBaseSearchView.h"

#include <optional>

// Today's orders (page 3823) with the withdrawal of the chosen one.
class QMVUISearchDRWTView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    static constexpr int kWithdrawTag = 0x55;
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void InitComm() override;
    std::vector<qmv::BarItem> ToolbarItems() override;
    // "撤单": checks the chosen row and asks for the confirmation.
    void Operator();
    // Mode 0 checks the chosen row, marks its order and writes the
    // confirmation into text; any other mode withdraws the order marked
    // then, once: through the requester, or, given a text and a key, by
    // writing the request under that key into the text.
    bool GetOperatorAndShowMessage(int mode, QMVCHqDataBuffer* text, int32_t key = 0) override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    // Takes a query result into the grid, with the requester's account,
    // order-number and withdrawable-flag columns.
    // The order chosen stays chosen when the list comes again with it, at
    // whatever row: a reload under the customer's hand moves no mark to
    // another order.
    void DealGetSearchDataSucc(const QMVBaseJYComm& requester);
    using QMVUIBaseSearchView::OnSelectLine;
    void OnSelectLine(QObject* sender, int row) override;
    void OnDealOtherDataSucc();
    // The account changed: an order marked for withdrawal under the former
    // account is not withdrawn.
    void ClearInterface() override;

    QMVJYSearchDRWTComm* WithdrawRequester() const;
    qmv::Alert* confirmation() const { return m_confirm; }

    int m_nDrawIndex = -1;
    int m_nContactIndex = -1;
    int m_nAccountIndex = -1;

protected:
    void OnAlertAnswer(int tag, int buttonIndex) override;
    // The record of the chosen row, or nothing when it cannot be withdrawn.
    std::optional<BatchWithdraw> ChosenOrder() const;

private:
    std::optional<BatchWithdraw> m_marked;
    QMVChosenRow m_chosen; // by its order number
    QPointer<qmv::Alert> m_confirm;
};

// The withdrawable orders (page 3805).
class QMVUISearchWithdrawView : public QMVUISearchDRWTView
{
    Q_OBJECT
public:
    using QMVUISearchDRWTView::QMVUISearchDRWTView;
    void InitComm() override;
};
