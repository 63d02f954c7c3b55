/*
 * Lays nine views in three groups of three and checks that a swipe ending in an outer group lands
 * on the same place in the middle group, slots 3 to 5.
 */
#include "ui/widgets/QMVUIBaseScrollView.h"

#include <gtest/gtest.h>

// Nine views 200 wide: where a swipe comes to rest, and where it ends up.
TEST(QMVUIBaseScrollView, ASwipeEndingInAnOuterGroupJumpsToTheMiddleOne)
{
    QMVUIBaseScrollView ring;
    ring.initWithFrame(QRect(0, 0, 200, 100), 3);
    QWidget* views[9];
    for (auto*& view : views)
        view = new QWidget;
    ring.addMySubview1(views[0], views[1], views[2]);
    ring.addMySubview2(views[3], views[4], views[5]);
    ring.addMySubview3(views[6], views[7], views[8]);
    // Slots count from 0 and position from 1: offset 600 is slot 3, position 4.
    EXPECT_EQ(ring.position, 4);
    EXPECT_EQ(ring.contentOffset(), QPoint(600, 0));
    EXPECT_EQ(ring.ViewInSlot(7), views[7]);
    EXPECT_EQ(views[7]->geometry(), QRect(1400, 0, 200, 100));

    struct Case
    {
        int slot;
        int endSlot;
        int position;
    };
    // The end slot is 3 + slot % 3: slot 7 gives 4, and position 5.
    const Case cases[] = {{7, 4, 5}, {0, 3, 4}, {5, 5, 6}, {8, 5, 6}, {2, 5, 6}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slot);
        ring.setContentOffset(QPoint(c.slot * 200, 0));
        ring.scrollViewDidEndDecelerating();
        EXPECT_EQ(ring.contentOffset(), QPoint(c.endSlot * 200, 0));
        EXPECT_EQ(ring.position, c.position);
    }
    // A new frame keeps the slot shown.
    ring.setFrame(QRect(0, 0, 300, 120));
    // Slot 5 is left from the last case; its offset grows from 1000 to 1500 with the width.
    EXPECT_EQ(ring.contentOffset(), QPoint(5 * 300, 0));
    EXPECT_EQ(views[8]->geometry(), QRect(2400, 0, 300, 120));
}
