/*
 * Requests the dated deals for the current global page type.
 */
#include "screens/fund/QMVUIFundSearchLSCJView.h"

#include "ui/QMVUIGlobals.h"

void QMVUIFundSearchLSCJView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestLSCJ(int(g_nPageType));
}
