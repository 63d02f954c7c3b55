// A scroll view keeps no scroll bar: a thin bar shows where it stands for a
// moment after its content moves.
#include "platform/ScrollIndicator.h"

#include "platform/Clock.h"
#include "platform/ScrollView.h"

#include <QScrollBar>
#include <gtest/gtest.h>

TEST(ScrollIndicator, StandsWhereTheViewIsAndGoesAfterAMoment)
{
    qmv::Clock::setManual(true);
    {
        qmv::ScrollView view;
        view.resize(200, 100);
        auto* content = new QWidget;
        content->resize(200, 400);
        view.setWidget(content);
        view.show();
        EXPECT_EQ(view.viewport()->width(), 200) << "no bar takes room from the content";
        auto* bar = view.findChild<qmv::ScrollIndicator*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isVisible());

        view.setContentOffset({0, 300}); // the end
        ASSERT_TRUE(bar->isVisible());
        EXPECT_GE(bar->geometry().left(), 190);
        EXPECT_NEAR(bar->geometry().bottom(), 97, 1);
        EXPECT_LT(bar->height(), 50);
        qmv::Clock::advance(qmv::ScrollIndicator::kShownMs + 1);
        EXPECT_FALSE(bar->isVisible());
    }
    qmv::Clock::setManual(false);
}

TEST(ScrollIndicator, ItsLengthFollowsTheShareOnShow)
{
    struct Case
    {
        int length, value, max;
        std::pair<int, int> place;
    };
    for (const Case& c : {
             Case{100, 0, 300, {2, 24}},    // a quarter on show: 25, within the insets
             Case{100, 300, 300, {74, 24}}, // at the end
             Case{100, 50, 100, {26, 48}},  // half on show, half way
             Case{100, 0, 10000, {2, 24}},  // never shorter than 24
             Case{10, 5, 10, {2, 6}},       // a short view: the whole track
         })
        EXPECT_EQ(qmv::ScrollIndicator::Place(c.length, c.value, c.max), c.place) << c.length << " " << c.value;
}
