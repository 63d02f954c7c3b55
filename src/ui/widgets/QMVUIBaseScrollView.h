#pragma once

#include "platform/ScrollView.h"

#include <QPointer>
#include <QRect>

#include <array>

// A paging scroll view of nine slots: three groups of three views that the
// owner supplies. When a swipe comes to rest in the first or last group it
// jumps to the same place in the middle group, so three pages seem to repeat
// without end when the owner gives the groups the same content.
class QMVUIBaseScrollView : public qmv::ScrollView
{
    Q_OBJECT
public:
    static constexpr int kSlots = 9;

    // Scroll-view initialisation only.
    explicit QMVUIBaseScrollView(QWidget* parent = nullptr);

    // The set-up: paging on, a white ground and no indicators, on the first
    // view of the middle group.
    void initWithFrame(const QRect& frame, int number);
    // Lays the nine slots out for the frame, keeping the slot shown.
    void setFrame(const QRect& frame);
    // Group 1, 2 or 3: the three views in its slots.
    void addMySubview1(QWidget* view1, QWidget* view2, QWidget* view3);
    void addMySubview2(QWidget* view1, QWidget* view2, QWidget* view3);
    void addMySubview3(QWidget* view1, QWidget* view2, QWidget* view3);
    // A swipe came to rest: from an outer group, to the middle one.
    void scrollViewDidEndDecelerating();

    int scroll_width = 0;
    int scroll_hight = 0;
    int count = 3;    // views a group
    int position = 0; // slot shown, from 1

    // The view in slot k (0 to 8), or null.
    QWidget* ViewInSlot(int slot) const;

private:
    void AddGroup(int group, QWidget* view1, QWidget* view2, QWidget* view3);
    void SetOffset(int x);

    std::array<QPointer<QWidget>, kSlots> m_views;
};
