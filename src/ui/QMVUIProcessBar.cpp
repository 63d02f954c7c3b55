#include "ui/QMVUIProcessBar.h"

#include "platform/Window.h"
#include "ui/QMVUIGlobals.h"

QPointer<QMVUIProgressView> g_pNewProgress;

QWidget* QMVUIProcessBar::HostWindow(QWidget* fallback)
{
    if (auto* window = qmv::Window::instance())
        return window;
    return fallback ? fallback->window() : nullptr;
}

void QMVUIProcessBar::Stop()
{
    if (!g_pNewProgress)
        return;
    if (g_pNewProgress->m_nCount < 1)
        g_pNewProgress->hidden(false);
    else
        --g_pNewProgress->m_nCount;
}

void QMVUIProcessBar::Remove()
{
    if (!g_pNewProgress)
        return;
    QMVUIProgressView* overlay = g_pNewProgress;
    g_pNewProgress = nullptr;
    overlay->close();
}

void QMVUIProcessBar::Held::Stop()
{
    if (Starts() == 0)
        return;
    --m_starts;
    QMVUIProcessBar::Stop();
}

void QMVUIProcessBar::Held::ReleaseLater()
{
    const int held = Starts();
    m_starts = 0;
    if (held == 0)
        return;
    QMetaObject::invokeMethod(
        m_overlay.data(),
        [overlay = m_overlay, held]
        {
            for (int stop = 0; stop < held && overlay && overlay == g_pNewProgress; ++stop)
                QMVUIProcessBar::Stop();
        },
        Qt::QueuedConnection);
}
