#include "ui/QMVUIShell.h"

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
