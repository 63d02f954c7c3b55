#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"

void QMVUIStockRZRQBankCardTrans::viewDidDisappear(bool animated)
{
    // A margin form has no available-money row, so no balance query waits to
    // go that the stock form's hiding would stop.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the requester stays registered
    QMVUIBaseTradeView::viewDidDisappear(animated);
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
