/*
 * Holds one installable maker function and, when the information marks are tapped, has it build
 * the page for the current stock and hands that page to the top screen.
 */
#include "ui/QMVInfoMinePage.h"

#include "platform/Navigation.h"
#include "platform/Screen.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIGlobals.h"

namespace
{
QMVInfoMinePageMaker g_infoMinePageMaker = nullptr;
} // namespace

void QMVSetInfoMinePageMaker(QMVInfoMinePageMaker maker)
{
    g_infoMinePageMaker = maker;
}

QMVInfoMinePageMaker QMVGetInfoMinePageMaker()
{
    return g_infoMinePageMaker;
}

void QMVUIBaseHQView::OnInfoMine()
{
    // The cast gives null for a top screen of another type, and the tap then does nothing.
    auto* top = g_navigationController ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                                       : nullptr;
    if (!top || !g_infoMinePageMaker)
        return;
    top->PopViewControllerWithoutArrow(g_infoMinePageMaker(m_pStock), QRect(300, 310, 425, 40), 1);
}
