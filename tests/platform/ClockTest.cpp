/*
 * Drives timers by a clock that moves only through advance(), so due times are checked to the
 * millisecond without waiting. The fixture switches the shared clock to manual before each test
 * and back after it.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

struct ManualClock : ::testing::Test
{
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override { qmv::Clock::setManual(false); }
};

} // namespace

TEST_F(ManualClock, TimersFireInDueOrderAsTimeAdvances)
{
    QObject owner;
    std::vector<int> fired;
    qmv::Timer slow(&owner), fast(&owner), once(&owner);
    QObject::connect(&slow, &qmv::Timer::timeout, [&] { fired.push_back(300); });
    QObject::connect(&fast, &qmv::Timer::timeout, [&] { fired.push_back(100); });
    QObject::connect(&once, &qmv::Timer::timeout, [&] { fired.push_back(250); });
    slow.start(300);
    fast.start(100);
    once.start(250, false);
    const qint64 start = qmv::Clock::nowMs();

    qmv::Clock::advance(99);
    EXPECT_TRUE(fired.empty());
    // Moves from 99 to 600 in one call, stopping at each due time: 100, 200, 250, then 300, where
    // slow was armed at 0 and fast at 200, so 300 comes before 100. At 600 slow was armed at 300
    // and fast at 500, which gives the same order.
    qmv::Clock::advance(501);
    // Timers due at the same moment fire in the order they were last armed.
    EXPECT_EQ(fired, (std::vector<int>{100, 100, 250, 300, 100, 100, 100, 300, 100}));
    EXPECT_EQ(qmv::Clock::nowMs(), start + 600);
    EXPECT_FALSE(once.isActive());
    EXPECT_TRUE(fast.isActive());
}

TEST_F(ManualClock, StoppedOrDeletedTimersDoNotFire)
{
    int count = 0;
    auto owner = std::make_unique<QObject>();
    auto* timer = new qmv::Timer(owner.get());
    QObject::connect(timer, &qmv::Timer::timeout, [&] { ++count; });
    timer->start(10);
    qmv::Clock::advance(10);
    EXPECT_EQ(count, 1);
    timer->stop();
    qmv::Clock::advance(100);
    EXPECT_EQ(count, 1);
    timer->start(10);
    owner.reset(); // the timer dies with its owner
    qmv::Clock::advance(100);
    EXPECT_EQ(count, 1);
}

TEST_F(ManualClock, HandlerMayStopAnotherTimerAndRestartItself)
{
    QObject owner;
    qmv::Timer a(&owner), b(&owner);
    int aCount = 0, bCount = 0;
    QObject::connect(&a, &qmv::Timer::timeout,
                     [&]
                     {
                         ++aCount;
                         b.stop();
                         // The restart counts from the moment the timer was due, 10, not from the
                         // end of the advance, 65; so it fires again at 60, and next would be 110.
                         a.start(50, false);
                     });
    QObject::connect(&b, &qmv::Timer::timeout, [&] { ++bCount; });
    a.start(10, false);
    b.start(10);
    qmv::Clock::advance(65);
    EXPECT_EQ(aCount, 2); // at 10 and 60
    EXPECT_EQ(bCount, 0); // b was due at 10 too, but a started first and stopped it
}

TEST_F(ManualClock, SingleShotSkipsAnOwnerThatHasGone)
{
    int count = 0;
    {
        QObject owner;
        qmv::Timer::singleShot(&owner, 20, [&] { ++count; });
    }
    QObject owner;
    qmv::Timer::singleShot(&owner, 20, [&] { ++count; });
    qmv::Clock::advance(20);
    EXPECT_EQ(count, 1);
    qmv::Clock::advance(100);
    EXPECT_EQ(count, 1);
}

TEST_F(ManualClock, RunningTimerMovesOverToTheManualClock)
{
    // Undoes the fixture's SetUp so that the timer starts on real time. Its remaining time, at
    // most 60000, must carry over, so one full interval reaches it exactly once.
    qmv::Clock::setManual(false);
    QObject owner;
    qmv::Timer timer(&owner);
    int count = 0;
    QObject::connect(&timer, &qmv::Timer::timeout, [&] { ++count; });
    timer.start(60000);
    qmv::Clock::setManual(true);
    qmv::Clock::advance(60000);
    EXPECT_EQ(count, 1);
}
