/*
 * Feeds the touch-style widgets with synthetic keys, mouse events and input method commits, and
 * compares what their callbacks and signals report with an exact expected sequence. Comparing
 * whole sequences also catches reports that should not have come, such as a tap beside a double
 * tap. Time is either given in the events, moved by the manual clock, or skipped by setting an
 * animation's current time.
 */
#include "platform/Clock.h"
#include "platform/Gestures.h"
#include "platform/Picker.h"
#include "platform/SegmentedControl.h"
#include "platform/SlideAnimation.h"
#include "platform/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace
{

// One call of the edit filter, kept so that a whole edit can be compared at once; the defaulted
// comparison checks both the range and the replacement.
struct Edit
{
    qmv::EditRange range;
    QString replacement;
    bool operator==(const Edit&) const = default;
};

} // namespace

TEST(TextField, TheFilterSeesRangeAndReplacementOfEveryEdit)
{
    qmv::TextField field;
    field.show();
    std::vector<Edit> edits;
    // Digits only, at most six.
    field.setEditFilter(
        [&](qmv::EditRange range, const QString& replacement)
        {
            // Recorded before the verdict, so refused edits are in the list as well.
            edits.push_back({range, replacement});
            for (QChar ch : replacement)
            {
                // A deletion has an empty replacement, passes this loop untouched and is judged by
                // length alone.
                if (!ch.isDigit())
                    return false;
            }
            // The length the text would have after the edit. Pasting six digits over a selected
            // "60" gives 2 - 2 + 6 = 6 and passes; one more digit gives 6 - 0 + 1 = 7 and is
            // refused.
            return field.text().size() - range.length + replacement.size() <= 6;
        });
    // Four keys make four edits. The "a" is the third, offered at position 2 with nothing
    // replaced; it is refused, so the last "0" goes in at position 2 too.
    QTest::keyClicks(&field, "60a0");
    EXPECT_EQ(field.text(), "600");
    EXPECT_EQ(edits[2], (Edit{{2, 0}, "a"}));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(edits.back(), (Edit{{2, 1}, ""}));
    EXPECT_EQ(field.text(), "60");

    field.setSelection(0, 2);
    QGuiApplication::clipboard()->setText("000001");
    // Pasting over a selection reaches the filter as one edit, not as a deletion followed by an
    // insertion; a filter could otherwise accept one half and refuse the other.
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edits.back(), (Edit{{0, 2}, "000001"}));
    EXPECT_EQ(field.text(), "000001");
    field.insertText("9"); // the keypad's road: refused past six digits
    EXPECT_EQ(field.text(), "000001");
    field.setCursorPosition(0);
    field.deleteBackward(); // nothing before the cursor: no edit at all
    // The newest entry is still the refused "9", which proves that the filter was not asked about
    // the empty deletion.
    EXPECT_EQ(edits.back(), (Edit{{6, 0}, "9"}));
}

TEST(TextField, AnInputMethodCommitGoesThroughTheFilter)
{
    qmv::TextField field;
    QString seen;
    field.setEditFilter(
        [&](qmv::EditRange, const QString& r)
        {
            seen = r;
            return r != "拒";
        });
    QInputMethodEvent commit;
    commit.setCommitString("招商");
    QApplication::sendEvent(&field, &commit);
    EXPECT_EQ(field.text(), "招商");
    QInputMethodEvent refused;
    refused.setCommitString("拒");
    QApplication::sendEvent(&field, &refused);
    // Both checks are needed: this one shows that the filter was asked about the commit, the next
    // that its refusal was obeyed.
    EXPECT_EQ(seen, "拒");
    EXPECT_EQ(field.text(), "招商");
}

TEST(Gestures, SwipeCodesFollowTheMainAxis)
{
    struct Case
    {
        QPoint to;
        int code = 0;
    };
    // A move of 25 along the main axis is still none, while 26 counts. On a tie, as in 26 by 26,
    // the vertical axis wins. Widget y grows downwards, and a drag down gives the up code, a drag
    // up the down code.
    const Case cases[] = {
        {{25, 10}, qmv::kArrowNone}, {{26, 26}, qmv::kArrowUp}, {{-30, -5}, qmv::kArrowLeft},
        {{0, -40}, qmv::kArrowDown}, {{0, 40}, qmv::kArrowUp},  {{30, 0}, qmv::kArrowRight},
        {{0, 25}, qmv::kArrowNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qmv::swipeCode({100, 100}, QPoint(100, 100) + c.to), c.code) << c.to.x() << ',' << c.to.y();
    EXPECT_EQ(qmv::arrowCode(Qt::Key_Up), 38);
    // Keys other than the arrows give 0.
    EXPECT_EQ(qmv::arrowCode(Qt::Key_A), 0);
}

TEST(Gestures, JitterLeavesAClickAClickAndADragIsASwipe)
{
    QWidget target;
    target.resize(300, 300);
    target.show();
    qmv::Gestures gestures(&target);
    std::vector<QString> seen;
    gestures.onTap = [&](QPoint p) { seen.push_back(QString("tap %1,%2").arg(p.x()).arg(p.y())); };
    gestures.onDoubleTap = [&](QPoint) { seen.push_back("double"); };
    gestures.onSwipe = [&](int code, QPoint, QPoint) { seen.push_back(QString("swipe %1").arg(code)); };

    // Ends 3 and 2 pixels from where it began, which is still a tap, and the tap is reported at
    // the press point rather than at the release point.
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&target, QPoint(103, 102));
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(103, 102));
    // The delay of 1000 ms keeps this press apart from the tap before it. The drag runs 100 right
    // and 5 down, so it is a swipe with code 39 and no tap.
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(50, 200), 1000);
    QTest::mouseMove(&target, QPoint(120, 205));
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(150, 205));
    EXPECT_EQ(seen, (std::vector<QString>{"tap 100,100", "swipe 39"}));

    // The second press of a double click, as the system sends it: a press
    // soon after and near the first release, then the double click.
    seen.clear();
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(10, 10));
    const auto pressAgain = [&](QEvent::Type type)
    {
        QMouseEvent e(type, QPointF(11, 10), target.mapToGlobal(QPointF(11, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&target, &e);
    };
    // Both events arrive for the one physical press, so the pair must add a single double tap and
    // no second tap.
    pressAgain(QEvent::MouseButtonPress);
    pressAgain(QEvent::MouseButtonDblClick);
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(11, 10));
    EXPECT_EQ(seen, (std::vector<QString>{"tap 10,10", "double"}));
    seen.clear();
    QTest::mouseDClick(&target, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen, (std::vector<QString>{"double"}));
}

// A tap on a list row that brings a chart up under the pointer, and the
// second click of a double click on the row: the chart must not take it.
TEST(Gestures, TheSecondClickOfADoubleClickBegunOnAnotherWidgetIsNoTouch)
{
    QWidget window;
    window.resize(300, 300);
    QWidget list(&window);
    QWidget chart(&window);
    // Both widgets cover the same area, so whichever is visible and on top gets the events sent
    // through the window.
    list.setGeometry(0, 0, 300, 300);
    chart.setGeometry(0, 0, 300, 300);
    chart.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    qmv::Gestures rows(&list);
    qmv::Gestures chartGestures(&chart);
    std::vector<QString> seen;
    rows.onTap = [&](QPoint)
    {
        seen.push_back("row tap");
        // Runs while the first click is being delivered, so the second press of the same double
        // click already finds the chart under the pointer.
        chart.show();
        chart.raise();
    };
    rows.onDoubleTap = [&](QPoint) { seen.push_back("row double"); };
    chartGestures.onTouch = [&](const qmv::Touch& t) { seen.push_back(QString("chart touch %1").arg(int(t.phase))); };
    chartGestures.onTap = [&](QPoint) { seen.push_back("chart tap"); };
    chartGestures.onDoubleTap = [&](QPoint) { seen.push_back("chart double"); };

    // Through the window, as the platform sends a double click: press,
    // release, press, double click, release, a few milliseconds apart.
    QWindow* handle = window.windowHandle();
    ulong time = 1000;
    const auto send = [&](QEvent::Type type, QPoint at)
    {
        const bool up = type == QEvent::MouseButtonRelease;
        // On a release the button is already up, so the set of held buttons is empty, while the
        // button that caused the event is still named.
        QMouseEvent e(type, QPointF(at), QPointF(at), handle->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Steps of 30 ms keep the events of one double click close together in event time; the
        // larger jumps below set separate clicks apart.
        e.setTimestamp(time += 30);
        QApplication::sendEvent(handle, &e);
    };
    const auto click = [&](QPoint at)
    {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    };
    const auto doubleClick = [&](QPoint at)
    {
        click(at);
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonDblClick, at);
        send(QEvent::MouseButtonRelease, at);
    };
    doubleClick(QPoint(100, 100));
    // The second click counts for neither widget: the chart sees no touch, and the row, now
    // covered, gets no double tap.
    EXPECT_EQ(seen, (std::vector<QString>{"row tap"}));
    ASSERT_TRUE(chart.isVisible());

    // The chart's own clicks are touches again: a tap, then a double tap.
    seen.clear();
    time += 1000;
    click(QPoint(120, 100));
    EXPECT_EQ(seen, (std::vector<QString>{"chart touch 0", "chart touch 2", "chart tap"}));
    seen.clear();
    time += 1000;
    // Five events make only two pairs of touch phases, 0 and 2: the double click event that
    // follows the second press must not begin a third touch.
    doubleClick(QPoint(60, 60));
    EXPECT_EQ(seen, (std::vector<QString>{"chart touch 0", "chart touch 2", "chart tap", "chart touch 0",
                                          "chart touch 2", "chart double"}));
}

TEST(Gestures, AHeldPressIsALongPressAndNoTap)
{
    QWidget target;
    target.resize(100, 100);
    target.show();
    // The hold is timed by the clock, so the half second can be stepped to exactly: nothing at
    // 499, the long press at 500.
    qmv::Clock::setManual(true);
    qmv::Gestures gestures(&target);
    int longPresses = 0;
    int taps = 0;
    // Returns true, and the release that follows must then give no tap.
    gestures.onLongPress = [&](QPoint) { return ++longPresses > 0; };
    gestures.onTap = [&](QPoint) { ++taps; };
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(20, 20));
    qmv::Clock::advance(499);
    EXPECT_EQ(longPresses, 0);
    qmv::Clock::advance(1);
    EXPECT_EQ(longPresses, 1);
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(taps, 0);

    // A move before the half second cancels the long press.
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(50, 50), 1000);
    QTest::mouseMove(&target, QPoint(70, 50));
    // Twice the long press time, so a timer left running by the move would have fired here.
    qmv::Clock::advance(1000);
    QTest::mouseRelease(&target, Qt::LeftButton, {}, QPoint(70, 50));
    EXPECT_EQ(longPresses, 1);
    // There is no fixture to restore the clock, and later tests would find it standing still. The
    // checks above are EXPECT, which do not leave the test early, so this line is reached.
    qmv::Clock::setManual(false);
}

TEST(SegmentedControl, AClickOrAnArrowChoosesASegment)
{
    qmv::SegmentedControl control({"分时", "日K", "周K"});
    control.resize(300, 30);
    control.show();
    std::vector<int> changes;
    QObject::connect(&control, &qmv::SegmentedControl::changed, [&](int i) { changes.push_back(i); });
    EXPECT_EQ(control.selectedIndex(), 0);
    // With three segments in 300 pixels, x = 250 falls in the last one, index 2; the arrows then
    // step down to 0, where a further one reports no change.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(250, 15));
    QTest::keyClick(&control, Qt::Key_Left);
    QTest::keyClick(&control, Qt::Key_Left);
    QTest::keyClick(&control, Qt::Key_Left); // already at the first segment
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    // An index out of range clears the selection instead of being clamped.
    control.setSelectedIndex(7);
    EXPECT_EQ(control.selectedIndex(), -1);
    EXPECT_EQ(control.segmentAt(QPoint(400, 10)), -1);
}

TEST(PickerWheel, TurnsByWheelKeysAndClicksWithinItsRows)
{
    qmv::PickerWheel wheel;
    wheel.resize(120, 180);
    wheel.show();
    // Without rows there is no selection, and asking for a title gives an empty string rather than
    // failing.
    EXPECT_EQ(wheel.selectedRow(), -1);
    EXPECT_EQ(wheel.titleOf(0), "");
    wheel.setRows({"资金账号", "上海A股", "深圳A股"});
    std::vector<int> rows;
    QObject::connect(&wheel, &qmv::PickerWheel::rowSelected, [&](int r) { rows.push_back(r); });
    QTest::keyClick(&wheel, Qt::Key_Down);
    QTest::keyClick(&wheel, Qt::Key_Down);
    QTest::keyClick(&wheel, Qt::Key_Down); // past the last row
    // The selected row sits in the middle of the 180 pixel wheel, at 90, so one row height above
    // it is the previous row: from 2 to 1.
    QTest::mouseClick(&wheel, Qt::LeftButton, {}, QPoint(60, 90 - qmv::PickerWheel::kRowHeight));
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 1}));
    // Unlike the segmented control, the wheel clamps to its last row.
    wheel.setSelectedRow(99);
    EXPECT_EQ(wheel.selectedRow(), 2);
}

TEST(DatePicker, KeepsTheDateInRangeAndInTheMonth)
{
    qmv::DatePicker picker;
    picker.setRange(QDate(2020, 1, 1), QDate(2026, 12, 31));
    picker.setDate(QDate(2030, 5, 5));
    EXPECT_EQ(picker.date(), QDate(2026, 12, 31));
    picker.setDate(QDate(2024, 3, 31));
    std::vector<QDate> dates;
    QObject::connect(&picker, &qmv::DatePicker::dateChanged, [&](QDate d) { dates.push_back(d); });
    // Setting the row and then emitting the signal by hand stands for a user's turn of the wheel.
    // January keeps day 31; February 2024 has 29 days, so the day is cut to 29 and the day wheel
    // is shortened to match.
    picker.monthWheel()->setSelectedRow(0);
    emit picker.monthWheel()->rowSelected(0);
    picker.monthWheel()->setSelectedRow(1);
    emit picker.monthWheel()->rowSelected(1); // 31 March → February keeps its last day
    EXPECT_EQ(dates, (std::vector<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29)}));
    EXPECT_EQ(picker.dayWheel()->rows().size(), 29);
    picker.setRange(QDate(2026, 1, 1), QDate(2020, 1, 1)); // reversed: ignored
    EXPECT_EQ(picker.minimum(), QDate(2020, 1, 1));
}

TEST(SlideAnimation, EndsWhereItWasSentAndHidesOnTheWayOut)
{
    QWidget parent;
    parent.resize(400, 300);
    auto* panel = new QWidget(&parent);
    panel->setGeometry(100, 50, 200, 200);
    parent.show();
    int done = 0;
    // The panel's present position is the goal. The slide starts just outside the parent's right
    // edge, x = 400, with y unchanged.
    QPropertyAnimation* in = qmv::slideIn(panel, qmv::SlideEdge::Right, 300, [&] { ++done; });
    EXPECT_EQ(panel->pos(), QPoint(400, 50));
    // Jumping to the full duration ends the animation at once, so the final position and the
    // callback are checked without running the event loop.
    in->setCurrentTime(in->duration());
    EXPECT_EQ(panel->pos(), QPoint(100, 50));
    EXPECT_EQ(done, 1);
    // Once hidden, the panel is put back at its own position, not left below the parent, so a
    // later slide in would again find its goal there.
    QPropertyAnimation* out = qmv::slideOut(panel, qmv::SlideEdge::Bottom, 200, [&] { ++done; });
    out->setCurrentTime(out->duration());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(100, 50));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(qmv::slideTo(nullptr, {}, 10), nullptr);
}
