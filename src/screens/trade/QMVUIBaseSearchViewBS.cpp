/*
 * Puts an order ticket beside the query grid and feeds it from the chosen row. The first layout
 * makes the ticket and sets it as the selection delegate; AttachWorkspace may later point the
 * selection at the workspace instead. Appearing, disappearing and clearing are passed on to the
 * ticket. The buy and sell pages set the side in InitData, before the ticket exists, so it is kept
 * in m_bs and handed over at creation.
 */
#include "screens/trade/QMVUIBaseSearchViewBS.h"

#include "screens/trade/QMVUIBaseJYClientList.h"
#include "ui/QMVUIGlobals.h"

void QMVUIBaseSearchViewBS::InitData()
{
    QMVUIBaseSearchView::InitData();
    // Set after the base InitData, which zeroes these fields. The grid's x position equals the
    // ticket's width, so the grid starts where the ticket ends.
    m_nExtendViewFlag = 0x10;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = kFormWidth;
    m_bs = 0;
}

void QMVUIBaseSearchViewBS::setM_nBS(int bs)
{
    m_bs = bs;
    if (m_form)
        m_form->setM_nBS(bs);
}

void QMVUIBaseSearchViewBS::LayoutSearchView(bool redraw)
{
    QRect rect(0, 0, kFormWidth, kFormHeight);
    // A ticket on the right ends at the view's edge: in a view 1000 wide its left is 1000 - 439 =
    // 561.
    if ((m_nExtendViewFlag & 0xF0) != 0x10)
        rect.moveLeft(width() - kFormWidth);
    if ((m_nExtendViewFlag & 0x0F) == 2)
        rect.moveTop(m_nGridViewYPos);
    if (!m_form)
    {
        // Made while g_nPageType names the page, which gives the ticket its
        // layout.
        m_form = QMVMakeView<QMVUIBaseBuySaleView>(rect);
        m_form->setM_nBS(m_bs);
        setDelegate(m_form.data());
        // With no layout flag the ticket is still made and still receives the chosen code, but
        // stays hidden.
        if (m_nExtendViewFlag != 0)
        {
            m_form->setParent(this);
            m_form->setFrame(rect);
            m_form->show();
        }
        else
        {
            m_form->setParent(this);
            m_form->hide();
        }
    }
    else
    {
        m_form->setM_nBS(m_bs);
        m_form->setFrame(rect);
    }
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIBaseSearchViewBS::AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade)
{
    // Call this after the first layout. Before it there is no ticket to receive the workspace, and
    // making the ticket later would take over the selection delegate.
    if (m_form && workspace)
        m_form->setM_pDelegate(workspace);
    if (searchToTrade == 0 || (searchToTrade == 2 && pageType() == 3803))
        setDelegate(workspace);
}

void QMVUIBaseSearchViewBS::viewDidAppear(bool animated)
{
    QMVUIBaseSearchView::viewDidAppear(animated);
    if (m_form)
    {
        // The page type goes in first, so that the ticket's own viewDidAppear already finds it.
        m_form->setPageType(pageType());
        m_form->viewDidAppear(animated);
    }
}

void QMVUIBaseSearchViewBS::viewDidDisappear(bool animated)
{
    if (m_form)
        m_form->viewDidDisappear(animated);
    QMVUIBaseSearchView::viewDidDisappear(animated);
}

void QMVUIBaseSearchViewBS::ClearInterface()
{
    QMVUIBaseSearchView::ClearInterface();
    if (m_form)
        m_form->ClearInterface();
}

void QMVUIStockBuyView::InitData()
{
    QMVUIBaseSearchViewBS::InitData();
    // Must follow the base InitData, which resets the side to 0.
    setM_nBS(1);
}

void QMVUIStockBuyView::InitComm()
{
    QMVUIBaseSearchViewBS::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestStock(int(g_nPageType));
}

void QMVUIStockSaleView::InitData()
{
    QMVUIBaseSearchViewBS::InitData();
    setM_nBS(0);
}

void QMVUIStockSaleView::InitComm()
{
    QMVUIBaseSearchViewBS::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestStock(int(g_nPageType));
}
