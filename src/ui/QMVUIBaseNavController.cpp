/*
 * Wraps a root screen in a navigation stack with a skin-coloured bar. A root of the split layout
 * is given the stack before it is pushed, so it can already use it while it loads.
 * RestViewControllerBox later passes a new box down to the information screens.
 */
#include "ui/QMVUIBaseNavController.h"

#include "foundation/QMVVugColor.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIBaseInformationViewController.h"
#include "ui/QMVUIGlobals.h"

QMVUIBaseNavController::QMVUIBaseNavController(std::unique_ptr<qmv::Screen> root, QObject* parent)
    : qmv::NavigationController(parent)
{
    m_rootVC = root.get();
    if (auto* split = qobject_cast<QMVUIBaseIPadViewController*>(root.get()))
        split->SetNavController(this);
    if (root)
        push(std::move(root), false);
}

void QMVUIBaseNavController::viewDidLoad()
{
    qmv::NavigationController::viewDidLoad();
    navigationBar()->setBackgroundColor(BarTint());
}

QMVUIBaseNavController::~QMVUIBaseNavController()
{
    m_rootVC = nullptr;
}

QColor QMVUIBaseNavController::BarTint() const
{
    return g_nQMVBlackTitle == 1 ? QColor(Qt::black) : colorByCOLORREF(0xD52609);
}

void QMVUIBaseNavController::RestViewControllerBox(const QRectF& rect, bool landScape)
{
    // A copy: a screen may change the stack while it takes the box.
    const std::vector<qmv::Screen*> stack = screens();
    for (qmv::Screen* screen : stack)
        if (auto* info = qobject_cast<QMVUIBaseInformationViewController*>(screen))
        {
            info->ResetViewBox(rect);
            // Set after the box, since a layout run by ResetViewBox would recompute bLandScape
            // from the view's shape.
            info->bLandScape = landScape;
        }
}
