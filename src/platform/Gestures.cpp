#include "platform/Gestures.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qmv
{

namespace
{

constexpr int kSwipeAllowance = 25;

bool near(QPoint a, QPoint b, int allowance)
{
    return std::abs(a.x() - b.x()) <= allowance && std::abs(a.y() - b.y()) <= allowance;
}

// The last left release in the application and the widget it went to: the
// first click of a double click, whose second press the platform may hand
// to another widget (one that the first click brought up under the pointer).
class ReleaseWatch : public QObject
{
public:
    using QObject::QObject;

    static ReleaseWatch* instance()
    {
        static QPointer<ReleaseWatch> watch;
        if (!watch && qApp)
        {
            watch = new ReleaseWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    // Whether a press is the second click of a double click whose first
    // click went to a widget outside the target.
    bool secondClickOfAnother(const QWidget* target, const QMouseEvent* press) const
    {
        if (!m_have || !target || (m_widget && (m_widget == target || target->isAncestorOf(m_widget))))
            return false;
        const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        const int distance = std::max(QGuiApplication::styleHints()->mouseDoubleClickDistance(), Gestures::kJitter);
        return press->timestamp() >= m_time && press->timestamp() - m_time <= interval &&
               near(press->globalPosition().toPoint(), m_global, distance);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType())
            return false;
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A release handed on to a parent stays the release of the widget
        // it went to first.
        if (m_have && m_time == e->timestamp() && m_widget && widget->isAncestorOf(m_widget))
            return false;
        m_have = true;
        m_widget = widget;
        m_global = e->globalPosition().toPoint();
        m_time = e->timestamp();
        return false;
    }

private:
    bool m_have = false;
    QPointer<QWidget> m_widget;
    QPoint m_global;
    quint64 m_time = 0;
};

} // namespace

int swipeCode(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (std::abs(dy) >= std::abs(dx))
    {
        if (std::abs(dy) <= kSwipeAllowance)
            return kArrowNone;
        return dy > 0 ? kArrowUp : kArrowDown;
    }
    if (std::abs(dx) <= kSwipeAllowance)
        return kArrowNone;
    return dx > 0 ? kArrowRight : kArrowLeft;
}

int arrowCode(int qtKey)
{
    switch (qtKey)
    {
    case Qt::Key_Left:
        return kArrowLeft;
    case Qt::Key_Up:
        return kArrowUp;
    case Qt::Key_Right:
        return kArrowRight;
    case Qt::Key_Down:
        return kArrowDown;
    default:
        return kArrowNone;
    }
}

Gestures::Gestures(QWidget* target)
    : QObject(target)
    , m_target(target)
{
    connect(&m_longPress, &Timer::timeout, this, &Gestures::longPressFired);
    ReleaseWatch::instance();
    if (target)
        target->installEventFilter(this);
}

bool Gestures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target)
        return false;
    if (m_foreign && filterForeign(event))
        return true;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        if (!doubleClick && !m_down)
        {
            const ReleaseWatch* watch = ReleaseWatch::instance();
            if (watch && watch->secondClickOfAnother(m_target, e))
            {
                // The rest of a double click begun on another widget: the
                // press, its double click and its release do nothing here.
                m_foreign = true;
                m_haveRelease = false;
                return true;
            }
        }
        const bool alone = doubleClick && !m_down;
        press(e, doubleClick);
        // A double click that no press came before (as test tools send it)
        // is a whole double tap in itself.
        if (alone)
            release(e);
        return true;
    }
    case QEvent::MouseMove:
    {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!m_down || !(e->buttons() & Qt::LeftButton))
            return false;
        move(e);
        return true;
    }
    case QEvent::MouseButtonRelease:
    {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || !m_down)
            return false;
        release(e);
        return true;
    }
    case QEvent::Wheel:
    {
        auto* e = static_cast<QWheelEvent*>(event);
        // 120 units of a wheel notch are a travel of 40 points.
        const QPoint delta = e->pixelDelta().isNull() ? e->angleDelta() / 3 : e->pixelDelta();
        return onWheel && onWheel(delta);
    }
    case QEvent::KeyPress:
    {
        const int code = arrowCode(static_cast<QKeyEvent*>(event)->key());
        return code != kArrowNone && onArrow && onArrow(code);
    }
    case QEvent::Hide:
        m_longPress.stop();
        if (std::exchange(m_down, false) && onCancel)
            onCancel();
        return false;
    default:
        return false;
    }
}

bool Gestures::filterForeign(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseMove:
        return (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) != 0;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_foreign = false;
        return true;
    // A new press (the swallowed one's release went elsewhere) or a hide
    // ends the swallowing.
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        m_foreign = false;
        return false;
    default:
        return false;
    }
}

void Gestures::press(QMouseEvent* event, bool doubleClick)
{
    const QPoint p = event->position().toPoint();
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (doubleClick && m_down && near(p, m_start, kJitter))
    {
        // The platform reports the second press twice: as a press and as a
        // double click. It is one touch with a tap count of at least 2.
        m_tapCount = std::max(m_tapCount, 2);
        m_longPress.stop();
        return;
    }
    const bool again = m_haveRelease && near(p, m_lastRelease, kJitter) && event->timestamp() >= m_lastReleaseTime &&
                       event->timestamp() - m_lastReleaseTime <= interval;
    m_tapCount = doubleClick ? std::max(2, m_tapCount + 1) : (again ? m_tapCount + 1 : 1);
    m_down = true;
    m_moved = false;
    m_longPressTaken = false;
    m_start = p;
    m_last = p;
    if (m_tapCount == 1)
        m_longPress.start(m_longPressMs, false);
    else
        m_longPress.stop();
    if (onTouch)
        onTouch(Touch{TouchPhase::Began, p, p, p, m_tapCount, false, 1});
}

void Gestures::move(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (!m_moved && near(p, m_start, kJitter))
        return;
    m_moved = true;
    m_longPress.stop();
    const QPoint previous = m_last;
    m_last = p;
    if (onTouch)
        onTouch(Touch{TouchPhase::Moved, p, m_start, previous, m_tapCount, true, 1});
}

void Gestures::release(QMouseEvent* event)
{
    m_longPress.stop();
    m_down = false;
    // A release far from a touch that never moved is the touch taken away
    // (a scroll view began to drag): it ends in nothing.
    const QPoint at = event->position().toPoint();
    if (!m_moved && !near(at, m_start, kJitter))
    {
        if (m_target && !m_target->rect().contains(at))
        {
            if (onCancel)
                onCancel();
            return;
        }
        m_moved = true;
    }
    // Within the allowance the release counts where the press was.
    const QPoint p = m_moved ? event->position().toPoint() : m_start;
    m_haveRelease = true;
    m_lastRelease = m_start;
    m_lastReleaseTime = event->timestamp();
    QPointer<Gestures> alive(this);
    if (onTouch)
        onTouch(Touch{TouchPhase::Ended, p, m_start, m_last, m_tapCount, m_moved, 1});
    if (!alive || m_longPressTaken)
        return;
    if (!m_moved)
    {
        if (m_tapCount >= 2)
        {
            if (onDoubleTap)
                onDoubleTap(m_start);
        }
        else if (onTap)
        {
            onTap(m_start);
        }
        return;
    }
    const int code = swipeCode(m_start, p);
    if (code != kArrowNone && onSwipe)
        onSwipe(code, m_start, p);
}

void Gestures::longPressFired()
{
    if (!m_down || m_moved)
        return;
    m_longPressTaken = onLongPress && onLongPress(m_start);
}

} // namespace qmv
