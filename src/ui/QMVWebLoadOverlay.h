#pragma once

#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QPointer>

#include <functional>
#include <utility>

// The busy overlay of one web view's page loads. A load raises it once, even
// when the engine reports its start again (a redirect, or a link followed
// before the page was in), and lowers it once however it ends: finished,
// failed or stopped. The load remembers the overlay it raised: when that one
// was tapped away or replaced meanwhile (by another request's, the screen's
// own included), the load's next start raises the overlay again, and its end
// lowers nothing on an overlay it did not raise, only forgets the load. Where
// something else already took the overlay down (a cancel, the screen
// leaving), Dropped forgets the load likewise.
class QMVWebLoadOverlay
{
public:
    QMVWebLoadOverlay(std::function<void()> raise, std::function<void()> lower)
        : m_raise(std::move(raise))
        , m_lower(std::move(lower))
    {
    }

    void Started()
    {
        if (m_raised && OnShow())
            return;
        m_raised = true;
        if (m_raise)
            m_raise();
        m_overlay = g_pNewProgress;
    }
    void Ended()
    {
        if (!m_raised)
            return;
        const bool lower = OnShow();
        Dropped();
        if (lower && m_lower)
            m_lower();
    }
    void Dropped()
    {
        m_raised = false;
        m_overlay.clear();
    }
    bool IsRaised() const { return m_raised; }
    // Whether the overlay this load raised is still the one on show.
    bool OnShow() const { return m_overlay && m_overlay == g_pNewProgress && !m_overlay->IsDone(); }

private:
    std::function<void()> m_raise;
    std::function<void()> m_lower;
    QPointer<QMVUIProgressView> m_overlay;
    bool m_raised = false;
};
