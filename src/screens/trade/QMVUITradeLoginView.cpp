#include "screens/trade/QMVUITradeLoginView.h"

#include "platform/Navigation.h"
#include "screens/trade/QMVLoginViewController.h"
#include "ui/QMVUIGlobals.h"

#include <QApplication>
#include <QMouseEvent>

QMVUITradeLoginView::QMVUITradeLoginView(QWidget* parent)
    : qmv::View(parent)
{
    setBackgroundColor(QColor());
}

void QMVUITradeLoginView::mouseReleaseEvent(QMouseEvent* event)
{
    qmv::View::mouseReleaseEvent(event);
    if (auto* login = g_navigationController
                          ? qobject_cast<QMVLoginViewController*>(g_navigationController->topScreen())
                          : nullptr)
        login->OnCloseKeybord();
    // The login sheet stands in a stack of its own: the view the backdrop
    // lies in closes its keyboard as well.
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* owner = parentWidget(); owner && focus && owner->isAncestorOf(focus))
        focus->clearFocus();
}
