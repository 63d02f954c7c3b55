#pragma once

#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QPointer>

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

// The starts one caller holds open on the overlay. Each start is ended once,
// by the same caller: its stop counts the overlay down only while the caller
// still holds a start, so a late answer, a second stop or a stop of a caller
// that raised nothing never takes a start that another caller's answer still
// owes. A caller that can no longer hear the answers it waits for (it goes)
// lowers what it raised, so the overlay never stays up on its account.
class Held
{
public:
    template <class T>
    void Start(T* caller, QWidget* fallbackHost)
    {
        QMVUIProcessBar::Start(caller, fallbackHost);
        if (!g_pNewProgress)
            return;
        if (m_overlay != g_pNewProgress)
        {
            m_overlay = g_pNewProgress;
            m_starts = 0;
        }
        ++m_starts;
    }
    // Ends one of the starts held on the overlay on show; nothing when none
    // is held.
    void Stop();
    // Ends every start still held on the overlay on show, from the event
    // loop, for a caller being torn down: hiding the overlay moves the focus,
    // which must not land in a half-destroyed view.
    void ReleaseLater();
    int Starts() const { return m_overlay && m_overlay == g_pNewProgress ? m_starts : 0; }

private:
    QPointer<QMVUIProgressView> m_overlay;
    int m_starts = 0;
};
} // namespace QMVUIProcessBar
