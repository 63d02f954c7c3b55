/*
 * Runs the base search page with its requester set to one query.
 */
#include "screens/fund/QMVUIFundSearchAccountView.h"

void QMVUIFundSearchAccountView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->SetSearchSimple("149");
}
