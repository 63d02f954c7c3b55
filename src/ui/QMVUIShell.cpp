/*
 * Keeps the installed shell in one file-level pointer and forwards each command to it.
 */
#include "ui/QMVUIShell.h"

#include "platform/Navigation.h"
#include "platform/Screen.h"

namespace
{
QMVUIShell* g_pShell = nullptr;
}

QMVUIShell* QMVGetUIShell()
{
    return g_pShell;
}

void QMVSetUIShell(QMVUIShell* shell)
{
    g_pShell = shell;
}

void QMVUIOnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam)
{
    if (g_pShell)
        g_pShell->OnMsg(nMsg, wParam, lParam);
}

// Taking the pop-up by value, this default destroys it unshown on return.
void QMVUIShell::PresentSheet(qmv::Screen* presenting, std::unique_ptr<qmv::NavigationController> pop, int type)
{
    (void)presenting;
    (void)pop;
    (void)type;
}
