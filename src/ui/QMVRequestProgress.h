#pragma once

#include "platform/Clock.h"

#include <QPointer>
#include <QRect>

class QProgressBar;

// The request time-out and progress bar of a screen or view: each tick of the
// timer advances the bar by 10 and the counted time by 0.2 (single precision),
// so m_nTimeOut reads in seconds for a tick of 0.2 seconds.
struct QMVRequestProgress
{
    enum class Tick
    {
        NoBar,   // no progress bar: nothing to show
        Running, // the bar moved on
        TimedOut // the counted time reached the time-out
    };

    explicit QMVRequestProgress(float timeOut)
        : m_nTimeOut(timeOut)
    {
    }

    Tick Advance();
    // The request has run out of time: says so and ends the ticks.
    void ReportTimeOut();
    // Tells the user that a request's answer did not come.
    static void ShowTimeOut();
    // Ends the ticks, when a tick timer runs.
    void StopTicks();
    // Places the bar at (0, h - 49, w, 10) and rescales the range to twice its
    // width, in tens, at least 100.
    void Reset(const QRect& frame);

    float m_maxPos = 100;
    float m_curPos = 0;
    QPointer<QProgressBar> m_progbar;
    QPointer<qmv::Timer> m_proTimer;
    float m_nCurTime = 0;
    float m_nTimeOut;
};
