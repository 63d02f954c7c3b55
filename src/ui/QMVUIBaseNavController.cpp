#include "ui/QMVUIBaseNavController.h"

#include "foundation/QMVVugColor.h"
#include "ui/QMVUIBaseIPadViewController.h"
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
