/*
 * Lets the stock form build itself, then caps its two new-password fields at kNewLength, skipping
 * one that does not exist.
 */
#include "screens/margin/QMVUIStockTradeRZRQChangePWView.h"

void QMVUIStockTradeRZRQChangePWView::viewDidLoad()
{
    QMVUIStockTradeChangePWView::viewDidLoad();
    for (QMVUINumTextField* field : {tfNewPW.data(), tfAgain.data()})
        if (field)
            field->numOfLength = kNewLength;
}

void QMVUIStockTradeRZRQChangePWView::ChangeTitle()
{
    if (m_nPWType == QMVPasswordKind::Trade || m_nPWType == QMVPasswordKind::Funds)
        QMVUIStockTradeChangePWView::ChangeTitle();
}
