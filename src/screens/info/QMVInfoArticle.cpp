/*
 * Takes down an article whichever way it was put up: a pop-up host that holds it is asked first,
 * and the shell's modal dismissal is the fallback.
 */
#include "screens/info/QMVInfoArticle.h"

#include "platform/Navigation.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

namespace QMVInfoArticle
{

void CloseArticle(qmv::Screen* article)
{
    if (!article)
        return;
    // Inside a navigation controller, that controller is what the host holds, so the comparison
    // uses it rather than the article.
    qmv::Screen* holder = article->navigationController() ? article->navigationController() : article;
    // The pop-up: shown by the tab's top screen or by the screen in front.
    for (qmv::Screen* candidate :
         {g_navigationController ? g_navigationController->topScreen() : nullptr, g_pCurrentShowVC.data()})
        if (auto* host = qobject_cast<QMVUIBaseIPadViewController*>(candidate);
            host && host->PopoverContent() == holder)
        {
            host->PushViewController(nullptr, 0);
            return;
        }
    if (auto* shell = QMVGetUIShell())
        shell->DismissModal(holder, true);
}

} // namespace QMVInfoArticle
