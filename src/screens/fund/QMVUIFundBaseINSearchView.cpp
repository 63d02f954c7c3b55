/*
 * Sets up the on-exchange fund pages around one trade type. InitData picks the type and MakeForm
 * reads it at the first layout to choose the order form, so a type set later no longer changes the
 * form. InitComm requests the grid's rows, and AttachWorkspace ties the form and, by the setting,
 * the page to the workspace.
 */
#include "screens/fund/QMVUIFundBaseINSearchView.h"

#include "screens/trade/QMVUIBaseJYClientList.h"
#include "ui/QMVUIGlobals.h"

namespace
{
constexpr int kPositionsPage = 3822;
}

void QMVUIFundBaseINSearchView::InitData()
{
    QMVUIFundBaseSearchPage::InitData();
    m_nTradeType = QMVFundPage::InSubscribe;
}

void QMVUIFundINRenGouView::InitData()
{
    QMVUIFundBaseINSearchView::InitData();
    m_nTradeType = QMVFundPage::InSubscribe;
}

void QMVUIFundINShenGouView::InitData()
{
    QMVUIFundBaseINSearchView::InitData();
    // Written after the base call, which sets the subscription type and would overwrite it.
    m_nTradeType = QMVFundPage::InPurchase;
}

void QMVUIFundINShuHuiView::InitData()
{
    QMVUIFundBaseINSearchView::InitData();
    m_nTradeType = QMVFundPage::InRedeem;
}

void QMVUIFundBaseINSearchView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (!m_pJYSearchComm)
        return;
    m_pJYSearchComm->setM_nPageType(int(g_nPageType));
    m_pJYSearchComm->RequestStock(kPositionsPage);
}

QMVUIFundBaseOrderForm* QMVUIFundBaseINSearchView::MakeForm()
{
    switch (m_nTradeType)
    {
    case QMVFundPage::InPurchase:
        return qmv::make<QMVUIFundBaseINShenGouView>(this);
    case QMVFundPage::InRedeem:
        return qmv::make<QMVUIFundBaseINShuHuiView>(this);
    default:
        return qmv::make<QMVUIFundBaseINView>(this);
    }
}

void QMVUIFundBaseINSearchView::AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade)
{
    // The form exists only after the first layout; until then m_pDateView() is null.
    if (m_form)
        m_pDateView()->setDelegate(workspace);
    if (ReportsToWorkspace(searchToTrade, kRedeemPage))
        setDelegate(workspace);
}
