#pragma once

#include "screens/trade/QMVUIBaseSearchViewBS.h"

// The margin order pages are the stock buy and sell pages under a margin page
// id: the id gives the ticket its credit type, its margin inquiry and order
// actions, and the holdings grid its credit query.

// Buys: 4552 "普通买入", 4554 "融资买入", 4556 "买券还券".
class QMVUIStockRZRQBuyView : public QMVUIStockBuyView
{
    Q_OBJECT
public:
    using QMVUIStockBuyView::QMVUIStockBuyView;
};

// Sells: 4553 "普通卖出", 4555 "融券卖出", 4557 "卖券还款".
class QMVUIStockRZRQSaleView : public QMVUIStockSaleView
{
    Q_OBJECT
public:
    using QMVUIStockSaleView::QMVUIStockSaleView;
};

// The stock return (4559): borrowed shares given back from the collateral,
// in the buy direction; the ticket takes no price of its own there.
class QMVUIStockRZRQStockReturnView : public QMVUIStockBuyView
{
    Q_OBJECT
public:
    using QMVUIStockBuyView::QMVUIStockBuyView;
};
