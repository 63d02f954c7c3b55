#pragma once

#include "screens/trade/QMVUIBaseBuySaleView.h"
#include "screens/trade/QMVUIBaseSearchView.h"

#include <QPointer>

// A query screen that carries the order ticket on its left and the holdings
// grid beside it; a chosen holdings row goes into the ticket.
class QMVUIBaseSearchViewBS : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    static constexpr int kFormWidth = 439;
    static constexpr int kFormHeight = 335;
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void LayoutSearchView(bool redraw) override;
    void setM_nBS(int bs);
    int m_nBS() const { return m_bs; }
    QMVUIBaseBuySaleView* m_pDateView() const { return m_form; }
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void ClearInterface() override;
    // The ticket tells the workspace of every code it inquires; a chosen
    // holdings row goes to the workspace instead of the ticket only as
    // configured: searchToTrade 0 on every order page, 2 on the buy page.
    void AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade) override;

private:
    int m_bs = 0;
    QPointer<QMVUIBaseBuySaleView> m_form;
};

// The buy page (3803): the ticket buys, the grid lists the holdings.
class QMVUIStockBuyView : public QMVUIBaseSearchViewBS
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewBS::QMVUIBaseSearchViewBS;
    void InitData() override;
    void InitComm() override;
};

// The sell page (3804).
class QMVUIStockSaleView : public QMVUIBaseSearchViewBS
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewBS::QMVUIBaseSearchViewBS;
    void InitData() override;
    void InitComm() override;
};
