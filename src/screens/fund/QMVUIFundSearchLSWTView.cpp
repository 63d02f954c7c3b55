/*
 * Requests the dated orders for the current global page type.
 */
#include "screens/fund/QMVUIFundSearchLSWTView.h"

#include "ui/QMVUIGlobals.h"

void QMVUIFundSearchLSWTView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestLSWT(int(g_nPageType));
}
