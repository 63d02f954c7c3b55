#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"

void QMVUIStockRZRQBankCardTrans::viewDidDisappear(bool animated)
{
    // The requester stays registered, so the stock form's hiding is passed
    // over; a margin form has no available-money row, so no balance query
    // waits to go either.
    QMVUIBaseTradeView::viewDidDisappear(animated); // NOLINT(bugprone-parent-virtual-call)
}

void QMVUIStockRZRQBankCardTransDealer::InitData()
{
    QMVUIStockRZRQBankCardTrans::InitData();
    m_nTransferType = 4581;
}

void QMVUIStockRZRQBankCardTransBalance::InitData()
{
    QMVUIStockRZRQBankCardTrans::InitData();
    m_nTransferType = 4583;
}
