/*
 * Gives each credit query screen its request. InitComm runs the inherited set-up first and then
 * calls one request method on the screen's requester, passing the current page id. A screen that
 * serves several pages, such as the funds view, therefore needs no code of its own for each id,
 * but g_nPageType must already hold the right page when InitComm runs.
 */
#include "screens/margin/QMVUISearchRZRQViews.h"

#include "ui/QMVUIGlobals.h"

namespace
{
using Request = void (QMVJYSearchComm::*)(int);

// Takes the request as a member pointer, so the null test and the page id conversion stand in one
// place. Without a requester nothing is asked.
void Choose(QMVJYSearchComm* requester, Request request)
{
    if (requester)
        (requester->*request)(int(g_nPageType));
}
} // namespace

void QMVUISearchRZRQCreditAssetView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestRZRQCreditAsset);
}

void QMVUISearchRZRQCreditContactView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestRZRQCreditContact);
}

void QMVUISearchRZRQCreditStockView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestRZRQCreditStock);
}

void QMVUISearchRZRQDBPView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestRZRQDBP);
}

void QMVUISearchRZRQFinanceBDQView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestRZRQFinanceBDQ);
}

void QMVUISearchRZRQDRCJView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestDRCJ);
}

void QMVUISearchRZRQFundView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestFund);
}

void QMVUISearchRZRQFundViewEX::InitComm()
{
    // The qualified call names QMVUIBaseSearchView although the direct base is
    // QMVUIBaseSearchViewEx, so an InitComm declared in the latter would not run here.
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestFund);
}

void QMVUISearchRZRQGDZLView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestGDZL);
}

void QMVUISearchRZRQLSCJView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestLSCJ);
}

void QMVUISearchRZRQStockView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestStock);
}

void QMVUISearchRZRQWithdrawView::InitComm()
{
    // Set-up goes through the orders view this screen extends; RequestWithDraw comes after it, so
    // it is the last request made on the shared requester.
    QMVUISearchRZRQDRWTView::InitComm();
    Choose(m_pJYSearchComm.get(), &QMVJYSearchComm::RequestWithDraw);
}
