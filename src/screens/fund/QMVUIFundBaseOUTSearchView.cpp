/*
 * Sets up the off-exchange fund pages in the same way as the on-exchange ones. The trade type left
 * by InitData decides which form MakeForm creates at the first layout, so it has to be settled by
 * then. InitComm requests the fund shares for the grid, and AttachWorkspace links the form and, by
 * the setting, the page to the workspace.
 */
#include "screens/fund/QMVUIFundBaseOUTSearchView.h"

#include "screens/trade/QMVUIBaseJYClientList.h"
#include "ui/QMVUIGlobals.h"

void QMVUIFundBaseOUTSearchView::InitData()
{
    QMVUIFundBaseSearchPage::InitData();
    m_nTradeType = QMVFundPage::OutSubscribe;
}

void QMVUIFundOUTRenGouView::InitData()
{
    QMVUIFundBaseOUTSearchView::InitData();
    m_nTradeType = QMVFundPage::OutSubscribe;
}

void QMVUIFundOUTShenGouView::InitData()
{
    QMVUIFundBaseOUTSearchView::InitData();
    // Follows the base call, which would otherwise put the subscription type back.
    m_nTradeType = QMVFundPage::OutPurchase;
}

void QMVUIFundOUTShuHuiView::InitData()
{
    QMVUIFundBaseOUTSearchView::InitData();
    m_nTradeType = QMVFundPage::OutRedeem;
}

void QMVUIFundBaseOUTSearchView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (!m_pJYSearchComm)
        return;
    m_pJYSearchComm->setM_nPageType(int(g_nPageType));
    m_pJYSearchComm->SetSearchSimple("137");
}

QMVUIFundBaseOrderForm* QMVUIFundBaseOUTSearchView::MakeForm()
{
    switch (m_nTradeType)
    {
    case QMVFundPage::OutPurchase:
        return qmv::make<QMVUIFundBaseOUTShenGouView>(this);
    case QMVFundPage::OutRedeem:
        return qmv::make<QMVUIFundBaseOUTShuHuiView>(this);
    // Any type other than purchase and redemption gets the subscription form.
    default:
        return qmv::make<QMVUIFundBaseOUTView>(this);
    }
}

void QMVUIFundBaseOUTSearchView::AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade)
{
    if (m_form)
        m_pDateView()->setDelegate(workspace);
    if (ReportsToWorkspace(searchToTrade, kRedeemPage))
        setDelegate(workspace);
}
