/*
 * Counts ticks towards a time-out, moves the progress bar along and refits its range when the view
 * is resized.
 */
#include "ui/QMVRequestProgress.h"

#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"

#include <QProgressBar>

#include <algorithm>

QMVRequestProgress::Tick QMVRequestProgress::Advance()
{
    m_curPos += 10;
    m_nCurTime += 0.2f;
    if (!m_progbar)
        return Tick::NoBar;
    // With a time-out of 20 this is reached after about 100 ticks.
    if (m_nCurTime >= m_nTimeOut)
        return Tick::TimedOut;
    const float range = m_maxPos > 0 ? m_maxPos : 100;
    m_progbar->setRange(0, 1000);
    // The bar runs in thousandths: position 30 of 100 shows as 300.
    m_progbar->setValue(int(std::clamp(m_curPos / range, 0.0f, 1.0f) * 1000));
    if (m_curPos >= m_maxPos)
        m_curPos = 0;
    return Tick::Running;
}

void QMVRequestProgress::Reset(const QRect& frame)
{
    if (!m_progbar)
        return;
    m_progbar->setGeometry(0, frame.height() - 49, frame.width(), 10);
    const int range = std::max(100, int(2.0 * m_progbar->width()) / 10 * 10);
    // Scaled by the old maximum, so this must precede its change: at width 400 the range is 800
    // and position 50 of 100 becomes 400.
    if (m_maxPos > 0)
        m_curPos = m_curPos * range / m_maxPos;
    m_maxPos = float(range);
}

void QMVRequestProgress::ReportTimeOut()
{
    ShowTimeOut();
    StopTicks();
}

void QMVRequestProgress::ShowTimeOut()
{
    VugMsgBox("系统提示", "通信中断：本次通信可能中断，请重试。");
}

void QMVRequestProgress::StopTicks()
{
    if (m_proTimer)
        m_proTimer->stop();
}
