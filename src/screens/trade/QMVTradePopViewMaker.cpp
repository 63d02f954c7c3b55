/*
 * Builds the order form and the workspace pages for the pop-up container and registers one
 * file-wide maker with it.
 */
#include "screens/trade/QMVTradePopViewMaker.h"

#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseBuySaleView.h"
#include "screens/trade/QMVUIBaseTradeView.h"

namespace
{
QMVTradePopViewMaker g_maker;
}

QMVUIBaseView* QMVTradePopViewMaker::MakeOrderForm(int32_t pageId, int bs, const QRect& frame, const QString& code)
{
    auto* form = QMVMakeView<QMVUIBaseBuySaleView>(frame);
    form->setPageType(pageId);
    form->setM_nBS(bs);
    // Inquired when the form is shown.
    if (code.size() == 6)
        form->m_nsCurCode = code.toStdString();
    return form;
}

QMVUIBaseView* QMVTradePopViewMaker::MakeWorkspaceView(int32_t pageId, const QRect& frame)
{
    // The caller receives a bare pointer and with it the ownership of the page.
    return QMVTradeMakePage(pageId, frame).release();
}

void QMVTradePopViewMaker::Install()
{
    QMVSetPopViewMaker(&g_maker);
}

void QMVTradePopViewMaker::Uninstall()
{
    // A different maker installed in the meantime is left in place.
    if (QMVGetPopViewMaker() == &g_maker)
        QMVSetPopViewMaker(nullptr);
}
