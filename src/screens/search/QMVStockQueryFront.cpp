#include "screens/search/QMVStockQueryFront.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/Navigation.h"
#include "platform/TabController.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

namespace
{
QMVUIReportViewController* FrontReport()
{
    return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
}
} // namespace

namespace QMVStockQueryFront
{

bool IsReport()
{
    return FrontReport() != nullptr;
}

void ReloadWatchList()
{
    if (auto* report = FrontReport())
        report->DownloadUserStockRecv(true);
}

void ShowIndex(const StockUserInfo& stock)
{
    if (auto* report = FrontReport())
    {
        const int returnTo = g_pSystermConfig ? g_pSystermConfig->m_bReturnQueryStock : 0;
        if (returnTo == 1)
            QMVUIOnMsg(QMVFunc::Trend, QMVMsgParam(&stock), 1);
        else if (returnTo == 2)
            QMVUIOnMsg(QMVFunc::StockDisplay, QMVMsgParam(&stock), 1);
        else
        {
            QMVCMsgWnd::AddRecentBrowse(&stock);
            report->SetStockAndSendPush(&stock, true);
        }
        return;
    }
    // The first tab comes forward, and shows the index when it is a quote list.
    qmv::TabController* tabs = g_navigationController ? g_navigationController->tabController() : nullptr;
    if (auto* shell = QMVGetUIShell(); shell && tabs && tabs->count() > 0 && tabs->screen(0))
        shell->ShowRootTab(tabs->screen(0)->title());
    if (auto* report = FrontReport())
    {
        QMVCMsgWnd::AddRecentBrowse(&stock);
        report->SetStockAndSendPush(&stock, true);
    }
}

} // namespace QMVStockQueryFront
