/*
 * Finds root tabs through the shell by title and passes a menu entry or stock to a tab's list
 * screen before bringing the tab forward; without a shell or a matching tab, nothing happens.
 */
#include "screens/home/QMVUIHomeTabs.h"

#include "platform/Navigation.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/QMVUIShell.h"

namespace QMVHomeTabs
{

QMVUIReportViewController* ListScreenOfTab(const QString& title)
{
    QMVUIShell* shell = QMVGetUIShell();
    // Each cast gives null on a different kind of object, so callers need only one null test.
    auto* tab = shell ? qobject_cast<qmv::NavigationController*>(shell->RootTab(title)) : nullptr;
    return tab ? qobject_cast<QMVUIReportViewController*>(tab->rootScreen()) : nullptr;
}

bool HaveTab(const QString& title)
{
    QMVUIShell* shell = QMVGetUIShell();
    return shell && shell->RootTab(title);
}

void ShowTab(const QString& title)
{
    if (QMVUIShell* shell = QMVGetUIShell(); shell && shell->RootTab(title))
        shell->ShowRootTab(title);
}

void OpenMarketMenu(uint32_t menuID)
{
    if (!HaveTab(kMarket))
        return;
    // The entry is handed over before the tab is shown; with 0, or no list screen, the tab still
    // opens.
    if (menuID != 0)
        if (QMVUIReportViewController* list = ListScreenOfTab(kMarket))
            list->SetViewChangeMenuID(menuID);
    ShowTab(kMarket);
}

void OpenUserStock(const StockUserInfo& stock)
{
    if (!HaveTab(kUserStock))
        return;
    // Recorded only once the tab is known to exist, even if its root is not a list screen.
    QMVCMsgWnd::AddRecentBrowse(&stock);
    if (QMVUIReportViewController* list = ListScreenOfTab(kUserStock))
        list->SetViewChangeStock(&stock);
    ShowTab(kUserStock);
}

} // namespace QMVHomeTabs
