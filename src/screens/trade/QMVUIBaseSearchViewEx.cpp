/*
 * Adds a date bar to the query grid and ties its range to the first-page request. Layout reserves
 * the bar's height before the base places the grid and toolbar, and LoadPage hands the range to
 * the requester before asking. The concrete screens differ only in the query they choose in
 * InitComm.
 */
#include "screens/trade/QMVUIBaseSearchViewEx.h"

#include "ui/QMVUIGlobals.h"

void QMVUIBaseSearchViewEx::InitData()
{
    QMVUIBaseSearchView::InitData();
    m_nExtendViewFlag = 1;
    m_nGridViewYPos = QMVUIBaseDateView::kBarHeight;
}

void QMVUIBaseSearchViewEx::LayoutSearchView(bool redraw)
{
    m_nGridViewYPos = QMVUIBaseDateView::kBarHeight;
    QRect bar(0, 0, width(), m_nGridViewYPos);
    // In this layout the bar lies under the toolbar, in the strip that the base layout leaves free
    // at the bottom.
    if ((m_nExtendViewFlag & 0x0F) == 2)
        bar.moveTop(height() - m_nGridViewYPos);
    if (!m_pDateView)
    {
        m_pDateView = qmv::make<QMVUIBaseDateView>(this);
        m_pDateView->setDelegate(this);
        m_pDateView->setFrame(bar);
        m_pDateView->setVisible(m_nExtendViewFlag != 0);
    }
    else
        m_pDateView->setFrame(bar);
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIBaseSearchViewEx::LoadPage()
{
    if (!IsCanTrade(false, nullptr) || !m_pJYSearchComm)
        return;
    // Only LoadPage reads the bar. The inherited NextPage and BackPage pass no dates, so a changed
    // range takes effect at the next LoadPage.
    if (m_pDateView && !m_pJYSearchComm->SetSearchDate(m_pDateView->nBegDateNum, m_pDateView->nEndDateNum))
        return;
    m_pJYSearchComm->LoadPage();
}

void QMVUISearchLSCJView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestLSCJ(int(g_nPageType));
}

void QMVUISearchPHView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestPH(int(g_nPageType));
}

void QMVUISearchFundLSView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestFundLS(int(g_nPageType));
}

void QMVUISearchJGView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestJG(int(g_nPageType));
}
