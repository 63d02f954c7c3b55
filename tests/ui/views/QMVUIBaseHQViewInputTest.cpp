// How touches, the wheel and the arrow keys of a quote view reach its window
// and its owner.
#include "QuoteViewSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "platform/Clock.h"
#include "platform/ScrollView.h"
#include "ui/controllers/QMVUIShellRecorder.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace
{

// The three helpers fill a touch in the order phase, present point, previous point, taps. A finger
// that has just landed or lifted has not moved, so both points are the same.
QMVTouch Began(QPointF at, int taps = 1)
{
    return {QMVTouchPhase::Began, at, at, taps};
}
QMVTouch Moved(QPointF from, QPointF to)
{
    // The present point comes first in the struct, so the arguments are swapped here to let
    // callers write from and to in reading order.
    return {QMVTouchPhase::Moved, to, from, 1};
}
QMVTouch Ended(QPointF at, int taps = 1)
{
    return {QMVTouchPhase::Ended, at, at, taps};
}

// An owner that keeps what the view tells it.
class Owner : public QObject, public QMVUIBaseHQViewDelegate
{
public:
    // The answer decides who handles the swipe: true keeps it from the window, false lets the view
    // pass it on.
    bool QMVUIBaseHQViewMoving(QMVUIBaseHQView*, unsigned dir) override
    {
        log.push_back("moving " + std::to_string(dir));
        return takeSwipes;
    }
    void QMVUIBaseHQViewClick(QMVUIBaseHQView*, bool) override { log.push_back("click"); }
    // Logs the flags and the present point; the reference point is dropped here and is checked in
    // the page's log instead.
    void OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint, bool, int) override
    {
        log.push_back("move " + std::to_string(nFlags) + " " + RecordingPage::Point(point));
    }
    void OnLButtonUp(unsigned nFlags, QMVCVugPoint point, bool, int) override
    {
        log.push_back("up " + std::to_string(nFlags) + " " + RecordingPage::Point(point));
    }
    void OnLButtonDown(unsigned nFlags, QMVCVugPoint point, bool, int) override
    {
        log.push_back("down " + std::to_string(nFlags) + " " + RecordingPage::Point(point));
    }
    bool takeSwipes = false;
    std::vector<std::string> log;
};

// Records long presses in place of the chart's own handling. With takePress left true the view
// counts the press as handled, so lifting the finger does nothing more.
class PressView : public ChartView
{
public:
    bool DealLongPress(QPointF point) override
    {
        presses.push_back(point);
        return takePress;
    }
    std::vector<QPointF> presses;
    bool takePress = true;
};

class QuoteViewInput : public QuoteViewFixture
{
protected:
    void SetUp() override
    {
        // Time stands still until a test calls advance, so long presses depend on exact numbers
        // and not on the speed of the machine. It is switched on before a view can start a timer.
        qmv::Clock::setManual(true);
        if (!g_pDefStyle)
        {
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
            m_ownStyle = true;
        }
        m_showStyle = g_pDefStyle->m_nShowStyle;
        // Style 1 is the starting point of these tests; those that need style 0 set it themselves,
        // and TearDown restores the saved value.
        g_pDefStyle->m_nShowStyle = 1;
    }
    void TearDown() override
    {
        g_pDefStyle->m_nShowStyle = m_showStyle;
        if (m_ownStyle)
            g_pDefStyle.reset();
        qmv::Clock::setManual(false);
    }
    template <class V = ChartView>
    std::unique_ptr<V> MakeView(int pageType, int menuId, bool described = true)
    {
        // Builds a view ready for touches. With described true it also gets the table that tracks
        // two fingers; with false it is a view made in code, which has none.
        std::unique_ptr<V> view(qmv::make<V>());
        if (described)
            view->InitFromDescription();
        view->setPageType(pageType);
        view->menuId = menuId;
        view->setFrame(QRect(0, 0, 400, 300));
        view->NewDispObject({0, 0, 400, 300}, false);
        // The owner is attached last, so nothing that the set-up does can reach its log.
        view->setDelegate(&m_owner);
        return view;
    }
    // Plays a whole one-finger drag with a single move, the lift being at the point of that move.
    void Drag(QMVUIBaseHQView& view, QPointF from, QPointF to)
    {
        view.touchesBegan({Began(from)}, 1);
        view.touchesMoved({Moved(from, to)}, 1);
        view.touchesEnded({Ended(to)}, 1);
    }

    // Views hold a plain pointer to this owner. They are locals of the test body, so they are gone
    // before it is.
    Owner m_owner;
    QMVUIShellRecorder m_shell;
    bool m_ownStyle = false;
    int m_showStyle = 0;
};

} // namespace

TEST_F(QuoteViewInput, SwipeCodesNeedTwentySixPointsAlongTheMainAxis)
{
    std::unique_ptr<ChartView> view(qmv::make<ChartView>());
    view->startTouchPosition = {100, 100};
    // The longer axis picks the direction: 37 left, 39 right, 38 down, 40 up. From 100,100 to
    // 70,95 is 30 left against 5 up, giving 37. A tie of 26 and 26 goes to the vertical, giving
    // 38. A distance of 25.9 still counts as 25, giving 0.
    const struct
    {
        QPointF to;
        unsigned code;
    } cases[] = {
        {{125, 110}, 0},  {{126, 126}, 38}, {{70, 95}, 37},  {{100, 60}, 40},
        {{100, 140}, 38}, {{140, 100}, 39}, {{100, 125}, 0}, {{125.9, 100}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view->GetMouseMoveType(c.to), c.code) << c.to.x() << "," << c.to.y();
}

TEST_F(QuoteViewInput, ATapReachesTheWindowAsATouchDownAndAButtonDownAtTheStart)
{
    auto view = MakeView(2, 1701);
    // Fractions are cut off, not rounded: 30.7 is reported as 30.
    view->touchesBegan({Began({30.7, 40.2})}, 1);
    // The lift is a little away from the start and still makes a tap, reported at 30,40 where the
    // finger landed.
    view->touchesEnded({Ended({31, 41})}, 1);
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"touch 30,40", "down 0 30,40"}));
    EXPECT_EQ(m_owner.log, (std::vector<std::string>{"down 0 30,40"}));
}

TEST_F(QuoteViewInput, ADragMovesTheCursorAndItsEndIsASwipe)
{
    auto view = MakeView(2, 1701);
    // The drag is 60 to the left and 10 down, so its code is 37.
    Drag(*view, {100, 100}, {40, 110});
    // The window turns the swipe to the left into a back message, not a page release.
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"touch 100,100", "move 0 40,110 100,100"}));
    // The release carries the swipe code and the start point, not the end point. The owner is
    // asked about the swipe before it gets the release.
    EXPECT_EQ(m_owner.log, (std::vector<std::string>{"move 0 40,110", "moving 37", "up 37 100,100"}));
    EXPECT_EQ(view->iMouseMove, 0);

    // A short drag is a release of code 0 at its end point.
    m_owner.log.clear();
    view->Page()->log.clear();
    // Only 20 along the main axis, short of the 26 a swipe needs.
    Drag(*view, {100, 100}, {120, 110});
    EXPECT_EQ(view->Page()->log.back(), "up 0 120,110");

    // The owner takes the swipe: the window hears nothing of it.
    m_owner.log.clear();
    // With the owner answering true, neither side gets a release: the owner's log ends with the
    // question itself.
    m_owner.takeSwipes = true;
    Drag(*view, {100, 100}, {40, 110});
    EXPECT_EQ(m_owner.log, (std::vector<std::string>{"move 0 40,110", "moving 37"}));
}

TEST_F(QuoteViewInput, AMoveTheWindowTakesMovesTheReferencePoint)
{
    auto view = MakeView(2, 1701);
    // The page now reports each move as taken, which makes the view measure the next move from the
    // last point instead of from the first touch.
    view->Page()->takeMoves = true;
    view->touchesBegan({Began({100, 100})}, 1);
    view->touchesMoved({Moved({100, 100}, {150, 100})}, 1);
    // The second move is measured from 150,100, the end of the first, and leaves the reference at
    // 160,100.
    view->touchesMoved({Moved({150, 100}, {160, 100})}, 1);
    EXPECT_EQ(view->Page()->log.back(), "move 0 160,100 150,100");
    EXPECT_EQ(view->startTouchPosition, QPointF(160, 100));
    // A taken drag on a non-zero display style ends the intraday touch as a swipe.
    view->touchesEnded({Ended({160, 100})}, 1);
    // The reference has followed the finger to 160,100, so the distance at the lift is 0 and the
    // release has code 0.
    EXPECT_EQ(view->Page()->log.back(), "up 0 160,100");

    // With display style 0 a taken drag ends in nothing.
    g_pDefStyle->m_nShowStyle = 0;
    view->Page()->log.clear();
    Drag(*view, {100, 100}, {200, 100});
    // The drag of 100 to the right would be a swipe, but the move is still the last entry, so the
    // lift added nothing.
    EXPECT_EQ(view->Page()->log.back(), "move 0 200,100 100,100");
}

TEST_F(QuoteViewInput, OnTheKLineAVerticalDragIsDroppedExceptTheFirstMoveAfterATouchEnd)
{
    auto view = MakeView(1, 2676);
    view->touchesBegan({Began({100, 100})}, 1);
    // 40 down and 0 across is a vertical drag, and no touch has ended on this view yet, so the
    // page is not told.
    view->touchesMoved({Moved({100, 100}, {100, 140})}, 1);
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"touch 100,100"})) << "a new view drops it";
    // The dropped move did not shift the reference, so this one is measured from 100,100: 30
    // across and 0 down, a horizontal drag, sent with flag 256.
    view->touchesMoved({Moved({100, 140}, {130, 100})}, 1);
    EXPECT_EQ(view->Page()->log.back(), "move 256 130,100 100,100");
    view->touchesEnded({Ended({130, 100})}, 1);

    view->Page()->log.clear();
    view->touchesBegan({Began({100, 100})}, 1);
    view->touchesMoved({Moved({100, 100}, {100, 140})}, 1);
    // The touch that ended above lets one vertical move through, this time with flag 0.
    EXPECT_EQ(view->Page()->log.back(), "move 0 100,140 100,100");
}

TEST_F(QuoteViewInput, DoubleTapsOpenTheStockScreenByPageType)
{
    // Pages 1, 2 and 3 send the shell command 3470, pages 10 and 15 give the owner a click, and
    // page 4 passes the double tap to the window.
    const struct
    {
        int page;
        int menu;
        std::vector<int> commands;
        uint32_t lParam;
        bool click;
        bool toWindow;
    } cases[] = {
        {1, 2676, {3470}, 1, false, false}, {2, 1701, {3470}, 2, false, false}, {3, 1701, {3470}, 2, false, false},
        {10, 2676, {}, 0, true, false},     {15, 1701, {}, 0, true, false},     {4, 1701, {}, 0, false, true},
    };
    for (const auto& c : cases)
    {
        m_shell.commands.clear();
        m_owner.log.clear();
        auto view = MakeView(c.page, c.menu);
        // A real double tap begins with a single one, so that is played first. Both logs are then
        // cleared to leave only what the second tap causes.
        view->touchesBegan({Began({50, 60})}, 1);
        view->touchesEnded({Ended({50, 60})}, 1);
        view->Page()->log.clear();
        m_owner.log.clear();
        view->touchesBegan({Began({50, 60}, 2)}, 1);
        view->touchesEnded({Ended({50, 60}, 2)}, 1);
        EXPECT_EQ(m_shell.Numbers(), c.commands) << c.page;
        if (!c.commands.empty())
        {
            // Compared by address: the command carries the view's own stock record.
            EXPECT_EQ(m_shell.commands.back().stock, view->GetStock());
        }
        // The test for an empty log comes first because front() on an empty vector is undefined.
        EXPECT_EQ(!m_owner.log.empty() && m_owner.log.front() == "click", c.click) << c.page;
        EXPECT_EQ(!view->Page()->log.empty() && view->Page()->log.front() == "dbl 2 50,60", c.toWindow) << c.page;
    }
    // Style 0 opens the paging stock screen from a double tap on page 10.
    g_pDefStyle->m_nShowStyle = 0;
    m_shell.commands.clear();
    // Page 10 gave a click and no command under style 1; under style 0 the same double tap sends
    // 3401.
    auto view = MakeView(10, 2676);
    view->touchesBegan({Began({50, 60}, 2)}, 1);
    view->touchesEnded({Ended({50, 60}, 2)}, 1);
    EXPECT_EQ(m_shell.Numbers(), (std::vector<int>{3401}));
}

TEST_F(QuoteViewInput, AHeldTouchIsOneLongPressAndAMoveCancelsIt)
{
    auto view = MakeView<PressView>(2, 1701);
    view->touchesBegan({Began({20, 30})}, 1);
    // One millisecond short of half a second is not yet a long press.
    qmv::Clock::advance(499);
    EXPECT_TRUE(view->presses.empty());
    // The finger has now been down for 1099 ms and there is one press, so holding on does not
    // repeat it.
    qmv::Clock::advance(600);
    ASSERT_EQ(view->presses.size(), 1u);
    EXPECT_EQ(view->presses[0], QPointF(20, 30));
    // The press was taken: its end does nothing.
    view->Page()->log.clear();
    view->touchesEnded({Ended({20, 30})}, 1);
    EXPECT_TRUE(view->Page()->log.empty());

    view->touchesBegan({Began({20, 30})}, 1);
    qmv::Clock::advance(300);
    // The move of 40 comes before the press is due and stops the timer, so the further 1000 ms
    // leave the count at the one press from before.
    view->touchesMoved({Moved({20, 30}, {60, 30})}, 1);
    qmv::Clock::advance(1000);
    EXPECT_EQ(view->presses.size(), 1u);
    EXPECT_EQ(view->timerLongPress(), nullptr);
}

// A swipe that the chart pager takes to turn its page is no long press of
// the chart under it, however long the drag lasts.
TEST_F(QuoteViewInput, ATouchThePagerTakesIsNoLongPress)
{
    qmv::ScrollView pager;
    pager.resize(400, 300);
    // Scroll bars would take room from the viewport. Without them it stays 400 wide, the width of
    // one chart, and the content of 800 makes two pages.
    pager.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pager.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pager.setPagingEnabled(true);
    auto* content = new QWidget;
    content->resize(800, 300);
    auto view = MakeView<PressView>(1, 2676);
    // The content becomes the parent widget so that the pager sees the chart's mouse events; the
    // unique_ptr goes on owning the view.
    view->setParent(content);
    view->setFrame(QRect(0, 0, 400, 300));
    pager.setWidget(content);
    pager.show();
    // Showing and layout are done before the first mouse event, so the positions below refer to
    // the final geometry.
    QApplication::processEvents();

    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(view.get(), QPoint(260, 150));
    QTest::mouseMove(view.get(), QPoint(100, 150));
    // The button is still held here. If the chart's timer had outlived the pager taking the drag,
    // it would fire now.
    qmv::Clock::advance(1000);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(100, 150));
    qmv::Clock::advance(1000);
    EXPECT_TRUE(view->presses.empty());
    EXPECT_EQ(view->timerLongPress(), nullptr);
    // The message after the check is built only when the check fails, so front() is not called on
    // an empty log.
    EXPECT_TRUE(m_owner.log.empty()) << m_owner.log.front();

    // The finger left the two-finger table: a press held still on the chart
    // is one finger, and a long press again.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(120, 150), 1000);
    // The new press must sit in slot 0. A finger left over from the paged drag would have pushed
    // it into slot 1 and made it part of a pair.
    EXPECT_FALSE((*view->nstouchArray)[1].has_value());
    qmv::Clock::advance(600);
    EXPECT_EQ(view->presses.size(), 1u);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(120, 150));
    // Takes the view out of the content, which the pager owns and deletes, and leaves the
    // unique_ptr as its only owner.
    view->setParent(nullptr);
}

TEST_F(QuoteViewInput, APinchZoomsTheKLineOneStepForEachTwentyFivePoints)
{
    auto view = MakeView(1, 2676, false);
    // One finger stays at 100,100 and the other lies gap to its right, so the gap is exactly the
    // distance the view measures.
    auto fingers = [](float gap)
    {
        return QMVTouchSet{{QMVTouchPhase::Moved, {100, 100}, {100, 100}, 1},
                           {QMVTouchPhase::Moved, {100 + gap, 100}, {100 + gap, 100}, 1}};
    };
    view->touchesBegan({Began({100, 100}), Began({200, 100})}, 2);
    EXPECT_FLOAT_EQ(view->initialDistance, 100);
    view->Page()->log.clear();
    view->touchesMoved(fingers(125), 2);
    EXPECT_EQ(view->Page()->log.size(), 1u) << "25 points are not a step, only a move";
    view->Page()->log.clear();
    // Even counted from the last gap of 125 this is 61 wider, more than two steps of 25, yet one
    // key goes out. The reference distance then jumps to 186.
    view->touchesMoved(fingers(186), 2);
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"key 38"})) << "one step, however far";
    EXPECT_FLOAT_EQ(view->initialDistance, 186);
    // 150 is 36 less than the new reference of 186, so closing the fingers gives key 40, the
    // opposite of 38.
    view->touchesMoved(fingers(150), 2);
    EXPECT_EQ(view->Page()->log.back(), "key 40");
    view->touchesEnded({Ended({100, 100}), Ended({250, 100})}, 2);
    EXPECT_EQ(view->initialDistance, 0);
}

TEST_F(QuoteViewInput, TwoFingersAreTrackedInTheTableUntilTheyLift)
{
    auto view = MakeView(2, 1701);
    view->touchesBegan({Began({10, 10})}, 1);
    // The set holds only the finger that landed; the first one comes from the table, which is how
    // the window still hears of both.
    view->touchesBegan({Began({50, 50})}, 2);
    EXPECT_EQ(view->Page()->log.back(), "two 10,10 50,50");
    // Only the moved finger is passed. Its previous point, 50,50, is what slot 1 holds, and that
    // slot takes the new point.
    view->touchesMoved({Moved({50, 50}, {60, 55})}, 2);
    EXPECT_EQ(view->Page()->log.back(), "two 10,10 60,55");
    // Lifting the first finger empties slot 0, and the other keeps its place in slot 1 instead of
    // moving down.
    view->touchesEnded({Ended({10, 10})}, 2);
    EXPECT_FALSE((*view->nstouchArray)[0].has_value());
    ASSERT_TRUE((*view->nstouchArray)[1].has_value());
    EXPECT_EQ((*view->nstouchArray)[1]->location, QPointF(60, 55));
    view->ClearTouchPoint();
    EXPECT_FALSE((*view->nstouchArray)[1].has_value());

    // A view made in code has no table: the window always hears no finger.
    auto coded = MakeView(2, 1701, false);
    coded->touchesBegan({Began({10, 10}), Began({50, 50})}, 2);
    // rfind with position 0 looks at the start of the text only, so the check fails just for
    // entries that begin with "two".
    for (const auto& entry : coded->Page()->log)
        EXPECT_NE(entry.rfind("two", 0), 0u) << entry;
}

TEST_F(QuoteViewInput, TheMouseDrivesTheViewThroughItsGestures)
{
    auto view = MakeView(2, 1701);
    view->show();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(view.get(), QPoint(150, 104));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(170, 104));
    // The release is 20 further on than the last move, so it first gives a move of its own. Both
    // moves are measured from 100,100, because the page does not take them.
    const std::vector<std::string> page{"touch 100,100", "move 0 150,104 100,100", "move 0 170,104 100,100"};
    EXPECT_EQ(view->Page()->log, page);
    // 70 to the right and 4 down is code 39, again reported at the start point.
    EXPECT_EQ(m_owner.log.back(), "up 39 100,100");
    EXPECT_FALSE((*view->nstouchArray)[0].has_value()) << "the finger has left the table";

    // The wheel zooms the K-line; the arrow keys are the window's key commands.
    auto tech = MakeView(1, 2676);
    // Wheeling up sends the same key 38 as spreading two fingers.
    EXPECT_TRUE(tech->OnWheel({0, 120}));
    EXPECT_TRUE(tech->OnArrowKey(37));
    EXPECT_EQ(tech->Page()->log, (std::vector<std::string>{"key 38", "key 37"}));
    // On this page type the wheel is not used, and false says so.
    EXPECT_FALSE(view->OnWheel({0, 120}));
}
