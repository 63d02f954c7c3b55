#pragma once

#include "screens/trade/QMVUIBaseSearchAccountListView.h"
#include "screens/trade/QMVUIStockBankCardTrans.h"

// The margin account's bank-securities transfer: the stock form on the
// login's margin model, with rows of its own (no fund account, available
// amount or accounts; both password rows always on show) and a bank list of
// every bank of the login, whatever the currency. Page 4580 moves money from
// the bank to the margin account. Its requester stays on the link while the
// form lives, so that the answer to a transfer is shown even after the
// customer has turned to another page.
class QMVUIStockRZRQBankCardTrans : public QMVUIStockBankCardTrans
{
    Q_OBJECT
public:
    using QMVUIStockBankCardTrans::QMVUIStockBankCardTrans;
    void viewDidDisappear(bool animated) override;
};

// Page 4581: from the margin account to the bank.
class QMVUIStockRZRQBankCardTransDealer : public QMVUIStockRZRQBankCardTrans
{
    Q_OBJECT
public:
    using QMVUIStockRZRQBankCardTrans::QMVUIStockRZRQBankCardTrans;
    void InitData() override;
};

// Page 4583: the bank's balance.
class QMVUIStockRZRQBankCardTransBalance : public QMVUIStockRZRQBankCardTrans
{
    Q_OBJECT
public:
    using QMVUIStockRZRQBankCardTrans::QMVUIStockRZRQBankCardTrans;
    void InitData() override;
};

// Page 4582: the margin account's transfer history ("426"), asked by date as
// the stock account's is.
class QMVUIStockRZRQBankCardTransHistory : public QMVUIStockBankCardTransHistory
{
    Q_OBJECT
public:
    using QMVUIStockBankCardTransHistory::QMVUIStockBankCardTransHistory;
};
