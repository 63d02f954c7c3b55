#pragma once

#include "ui/QMVUIBaseView.h"

#include <vector>

struct CodeInfo;

class QMVUIBaseHQView;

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
    // The quote ticker at the bar's right end, whose stocks the quote lists
    // subscribe with theirs; null while the bar has none.
    virtual QMVUIBaseHQView* m_pHQScrol() const { return nullptr; }
    // Appends the ticker's stocks when the ticker setting is on and the bar
    // has a ticker with its window.
    void AddTickerCodes(std::vector<CodeInfo>& codes) const;
};
