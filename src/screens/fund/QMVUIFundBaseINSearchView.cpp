#include "screens/fund/QMVUIFundBaseINSearchView.h"

#include "screens/trade/QMVUIBaseJYClientList.h"
#include "ui/QMVUIGlobals.h"

namespace
{
constexpr int kPositionsPage = 3822;
}

void QMVUIFundBaseINSearchView::InitData()
{
    QMVUIBaseSearchView::InitData();
    m_nExtendViewFlag = 0x10;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = QMVFundForm::kWidth;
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

void QMVUIFundBaseINSearchView::LayoutSearchView(bool redraw)
{
    QRect rect(0, 0, QMVFundForm::kWidth, QMVFundForm::kHeight);
    if ((m_nExtendViewFlag & 0xF0) != 0x10)
        rect.moveLeft(width() - QMVFundForm::kWidth);
    if ((m_nExtendViewFlag & 0x0F) == 2)
        rect.moveTop(m_nGridViewYPos);
    if (!m_form)
    {
        switch (m_nTradeType)
        {
        case QMVFundPage::InPurchase:
            m_form = qmv::make<QMVUIFundBaseINShenGouView>(this);
            break;
        case QMVFundPage::InRedeem:
            m_form = qmv::make<QMVUIFundBaseINShuHuiView>(this);
            break;
        default:
            m_form = qmv::make<QMVUIFundBaseINView>(this);
            break;
        }
        // The form's requests pass the gate of the page it is made for.
        m_form->setPageType(int32_t(g_nPageType));
        m_form->setFrame(rect);
        setDelegate(m_form.data());
        if (m_nExtendViewFlag != 0)
            m_form->show();
    }
    else
    {
        m_form->setFrame(rect);
    }
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIFundBaseINSearchView::viewDidAppear(bool animated)
{
    QMVUIBaseSearchView::viewDidAppear(animated);
    if (m_form)
    {
        m_form->setPageType(pageType());
        m_form->viewDidAppear(animated);
    }
}

void QMVUIFundBaseINSearchView::viewDidDisappear(bool animated)
{
    if (m_form)
        m_form->viewDidDisappear(animated);
    QMVUIBaseSearchView::viewDidDisappear(animated);
}

void QMVUIFundBaseINSearchView::ClearInterface()
{
    QMVUIBaseSearchView::ClearInterface();
    if (m_form)
        m_form->ClearInterface();
}

void QMVUIFundBaseINSearchView::AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade)
{
    if (m_form)
        m_form->setDelegate(workspace);
    if (searchToTrade == 0 || (searchToTrade == 2 && pageType() != kRedeemPage))
        setDelegate(workspace);
}
