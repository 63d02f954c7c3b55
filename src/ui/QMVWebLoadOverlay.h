#pragma once

#include <functional>
#include <utility>

// The busy overlay of one web view's page loads. A load raises it once, even
// when the engine reports its start again (a redirect, or a link followed
// before the page was in), and lowers it once however it ends: finished,
// failed or stopped. Where something else already took the overlay down (a
// cancel, the screen leaving), Dropped forgets the load so that its end does
// not lower an overlay another request raised since. With a held check, a
// load whose overlay was tapped away or replaced meanwhile (the screen holds
// no start on the overlay on show) raises it again at its next start.
class QMVWebLoadOverlay
{
public:
    QMVWebLoadOverlay(std::function<void()> raise, std::function<void()> lower, std::function<bool()> held = {})
        : m_raise(std::move(raise))
        , m_lower(std::move(lower))
        , m_held(std::move(held))
    {
    }

    void Started()
    {
        if (m_raised && (!m_held || m_held()))
            return;
        m_raised = true;
        if (m_raise)
            m_raise();
    }
    void Ended()
    {
        if (!m_raised)
            return;
        m_raised = false;
        if (m_lower)
            m_lower();
    }
    void Dropped() { m_raised = false; }
    bool IsRaised() const { return m_raised; }

private:
    std::function<void()> m_raise;
    std::function<void()> m_lower;
    std::function<bool()> m_held;
    bool m_raised = false;
};
