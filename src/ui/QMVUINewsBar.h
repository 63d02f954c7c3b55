#pragma once

#include "ui/QMVUIBaseView.h"

// The scrolling news bar at the foot of screens, as the screen bases move it
// from screen to screen.
class QMVUINewsBar : public QMVUIBaseView
{
    Q_OBJECT
public:
    using QMVUIBaseView::QMVUIBaseView;

    // YES starts the scrolling and request timers (restarting them when
    // forced); NO stops them.
    virtual void StarScroll(bool start, bool force) = 0;
};
