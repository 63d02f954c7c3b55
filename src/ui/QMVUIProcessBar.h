#pragma once

#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

class QWidget;

// The one busy overlay with its nesting count, as the screen and view bases
// drive it. The first start lays the overlay over the application window and
// makes the caller its delegate; later starts count up; a stop counts down and
// hides it when the count is below 1; a hidden or tapped overlay tells its
// delegate, which removes it. An overlay that a start whose stop never came
// keeps up goes by itself after QMVUIProgressView::kStuckMs.
namespace QMVUIProcessBar
{
// The window the overlay covers: the client window on show, else the window
// of the given view.
QWidget* HostWindow(QWidget* fallback);

template <class T>
void Start(T* caller, QWidget* fallbackHost)
{
    if (g_pNewProgress && !g_pNewProgress->IsDone())
    {
        ++g_pNewProgress->m_nCount;
        return;
    }
    QMVUIProgressView* overlay = QMVUIProgressView::initWithView(HostWindow(fallbackHost));
    if (!overlay)
        return;
    g_pNewProgress = overlay;
    overlay->setM_pDelegate(caller);
    overlay->show(false);
}

void Stop();
// The delegate's answer to a finished overlay: removes it and empties
// g_pNewProgress.
void Remove();
} // namespace QMVUIProcessBar
