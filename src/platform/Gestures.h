#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QWidget;
class QMouseEvent;

namespace qmv
{

// Arrow keys and swipe directions as the quote windows know them.
enum ArrowCode : int
{
    kArrowNone = 0,
    kArrowLeft = 37,
    kArrowUp = 38,
    kArrowRight = 39,
    kArrowDown = 40,
};

// The code of a travel from one point to another: the main axis decides (a
// tie is vertical) and a travel of 25 points or less is none. A finger
// moving down gives kArrowUp and moving up gives kArrowDown, as the charts
// page that way; right gives kArrowRight and left kArrowLeft.
int swipeCode(QPoint from, QPoint to);
// The arrow code of a Qt key, kArrowNone for any other key.
int arrowCode(int qtKey);

enum class TouchPhase
{
    Began,
    Moved,
    Ended,
};

// One step of a touch: the mouse pressed, moved or released.
struct Touch
{
    TouchPhase phase = TouchPhase::Began;
    QPoint position;    // in the widget's own coordinates
    QPoint start;       // where the touch began
    QPoint previous;    // the position of the step before
    int tapCount = 1;   // 2 for the second press of a double click
    bool moved = false; // the touch left the jitter allowance
    int fingers = 1;
};

// Turns the mouse, wheel and arrow keys on a widget into touches and
// gestures. Press, move and release are a touch; a move that stays within a
// few points of the press leaves it a tap. A second press soon after and
// near the first is a double tap; a press held still for half a second is a
// long press, after which the release is no tap. A press that is the second
// click of a double click begun on another widget is no touch at all. Each
// hook is optional and answers whether it took the event (a hook that took a
// touch's press keeps the touch from the widget). The gestures die with the
// widget.
class Gestures : public QObject
{
    Q_OBJECT
public:
    explicit Gestures(QWidget* target);

    static constexpr int kJitter = 4; // points a click may wander
    static constexpr int kLongPressMs = 500;

    std::function<void(const Touch&)> onTouch;
    // A touch that ends in nothing: a scroll view took it to drag, or the
    // widget hid while it was down. No Ended step follows.
    std::function<void()> onCancel;
    std::function<void(QPoint)> onTap;
    std::function<void(QPoint)> onDoubleTap;
    // Answers whether the press was taken: a taken press ends in nothing.
    std::function<bool(QPoint)> onLongPress;
    std::function<void(int code, QPoint start, QPoint end)> onSwipe;
    // Wheel travel in points, positive up or left; answers whether taken.
    std::function<bool(QPoint delta)> onWheel;
    // Arrow keys 37 to 40 while the widget has focus; answers whether taken.
    std::function<bool(int code)> onArrow;

    void setLongPressDelay(int ms) { m_longPressMs = ms; }
    bool touching() const { return m_down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QMouseEvent* event, bool doubleClick);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    void longPressFired();
    // Swallows the steps of a press taken as the rest of another widget's
    // double click; answers whether the event was one of them.
    bool filterForeign(QEvent* event);

    QPointer<QWidget> m_target;
    Timer m_longPress{this};
    int m_longPressMs = kLongPressMs;
    bool m_down = false;
    bool m_moved = false;
    bool m_longPressTaken = false;
    int m_tapCount = 0;
    QPoint m_start;
    QPoint m_last;
    QPoint m_lastRelease;
    quint64 m_lastReleaseTime = 0;
    bool m_haveRelease = false;
    bool m_foreign = false;
};

} // namespace qmv
