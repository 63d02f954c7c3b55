#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"

void QMVUIStockRZRQBankCardTrans::viewDidDisappear(bool animated)
{
    // The requester stays registered: only the base's hiding happens here.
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
