/*
 * Scrolls content by mouse drag and wheel, optionally page by page, and lets it be pulled past its
 * ends. An event filter on the application records a press, turns movement into scroll bar values
 * and ends the drag on release. The bars hold the offset: when they change, scrollContentsBy
 * places the content, adds the pull and reports the movement. During a drag page changes are held
 * back until settlePage has chosen the final page.
 */
#include "platform/ScrollView.h"

#include "platform/Gestures.h"
#include "platform/ScrollIndicator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace qmv
{

ScrollView::ScrollView(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    // No bar takes room from the content: a thin one shows while it moves.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new ScrollIndicator(this);
    // Filtering at the application sees mouse events before the widgets inside the content do, so
    // a drag may begin on top of a button.
    qApp->installEventFilter(this);
}

ScrollView::~ScrollView()
{
    qApp->removeEventFilter(this);
}

void ScrollView::setShowsIndicator(bool shown)
{
    // The indicator is kept as a child, not in a field. Searching direct children only leaves the
    // indicator of a nested scroll view alone.
    auto* bar = findChild<ScrollIndicator*>(QString(), Qt::FindDirectChildrenOnly);
    if (!shown)
        delete bar;
    else if (!bar)
        new ScrollIndicator(this);
}

QPoint ScrollView::contentOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ScrollView::setContentOffset(QPoint offset)
{
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
}

void ScrollView::setPagingEnabled(bool paging)
{
    m_paging = paging;
}

QSize ScrollView::pageSize() const
{
    return m_pageSize.isEmpty() ? viewport()->size() : m_pageSize;
}

// Picks the axis for paging, dragging and pulling. Content that fits both ways has no horizontal
// range either, and so counts as vertical.
bool ScrollView::vertical() const
{
    return horizontalScrollBar()->maximum() == 0;
}

int ScrollView::pageCount() const
{
    const QWidget* content = widget();
    if (!content)
        return 0;
    const QSize page = pageSize();
    const int extent = vertical() ? content->height() : content->width();
    const int step = std::max(1, vertical() ? page.height() : page.width());
    // Rounds up, so a partly filled last page counts: an extent of 1000 with a step of 300 gives
    // 4. Empty content still makes one page.
    return std::max(1, (extent + step - 1) / step);
}

int ScrollView::currentPage() const
{
    const QSize page = pageSize();
    const int step = std::max(1, vertical() ? page.height() : page.width());
    const int offset = vertical() ? contentOffset().y() : contentOffset().x();
    // Rounds to the nearest page: with a step of 300, offset 149 is page 0 and offset 150 is page
    // 1.
    return (offset + step / 2) / step;
}

void ScrollView::setCurrentPage(int page)
{
    // Without content pageCount() is 0, and the inner max keeps the upper bound from falling below
    // the lower one.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    const QSize size = pageSize();
    if (vertical())
        verticalScrollBar()->setValue(page * size.height());
    else
        horizontalScrollBar()->setValue(page * size.width());
}

void ScrollView::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // The base class has just put the content at its plain offset, so the pull must be added
    // again.
    applyPull();
    emit scrolled(contentOffset());
    const int page = currentPage();
    if (m_paging && page != m_lastPage && !m_dragging)
    {
        m_lastPage = page;
        emit pageChanged(page);
    }
}

// Going up the parents, an object in the content meets the viewport before the view itself. The
// indicator, a direct child of the view, meets the view first and is left out.
bool ScrollView::insideContent(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent())
    {
        if (o == viewport())
            return true;
        if (o == this)
            return false;
    }
    return false;
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QScrollArea::eventFilter(watched, event);
    // While m_cancelling is set, the made-up release passes through to its widget instead of
    // ending the drag. The qmvNoDrag property is read from the receiving widget alone, not from
    // its parents.
    if (m_cancelling || !insideContent(watched) || watched->property("qmvNoDrag").toBool())
        return QScrollArea::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint global = e->globalPosition().toPoint();
    switch (type)
    {
    case QEvent::MouseButtonPress:
        if (e->button() == Qt::LeftButton)
        {
            m_pressed = true;
            m_dragging = false;
            m_pressGlobal = global;
            m_lastGlobal = global;
            m_pressOffset = contentOffset();
        }
        // The press still reaches the widget, since it may turn out to be a click.
        return false;
    case QEvent::MouseMove:
        if (!m_pressed || !(e->buttons() & Qt::LeftButton))
            return false;
        if (!m_dragging)
        {
            const int dx = std::abs(global.x() - m_pressGlobal.x());
            const int dy = std::abs(global.y() - m_pressGlobal.y());
            if (dx <= Gestures::kJitter && dy <= Gestures::kJitter)
                return false;
            // A list that scrolls one way leaves drags the other way (a
            // swipe across a row) to the content.
            if (vertical() ? dx > dy : (verticalScrollBar()->maximum() == 0 && dy > dx))
            {
                // Forgetting the press leaves the rest of this gesture to the content, even if it
                // later turns along the scrolling axis.
                m_pressed = false;
                return false;
            }
            m_dragging = true;
            emit dragBegan();
            // The widget under the press loses it: a release far outside
            // cancels a button without clicking it.
            if (auto* w = qobject_cast<QWidget*>(watched); w && w != viewport())
            {
                QMouseEvent cancel(QEvent::MouseButtonRelease, QPointF(-100000, -100000), QPointF(-100000, -100000),
                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                m_cancelling = true;
                QApplication::sendEvent(w, &cancel);
                m_cancelling = false;
            }
        }
        dragTo(global);
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_pressed || e->button() != Qt::LeftButton)
            return false;
        m_pressed = false;
        if (!m_dragging)
            return false;
        endDrag();
        return true;
    default:
        return false;
    }
}

void ScrollView::dragTo(QPoint global)
{
    // Measured from the press, not from the last event: after a pull past an end, moving back
    // first undoes the pull before the content scrolls. With a press offset of 100, moving the
    // pointer up by 40 wants offset 140.
    const QPoint travel = global - m_pressGlobal;
    const QPoint wanted = m_pressOffset - travel;
    m_lastGlobal = global;
    auto* h = horizontalScrollBar();
    auto* v = verticalScrollBar();
    h->setValue(wanted.x());
    v->setValue(wanted.y());
    // What the bars could not take is a pull past an end, met with half the
    // travel and at most half the view.
    int pull = 0;
    Edge edge = m_pullEdge;
    if (vertical())
    {
        // Negative before the start, positive past the end, 0 in between. Wanting -90 from a
        // minimum of 0 gives a pull of 45 at the top, and a view 400 high caps the pull at 200.
        const int over = wanted.y() < v->minimum() ? wanted.y() - v->minimum() : std::max(0, wanted.y() - v->maximum());
        pull = std::min(std::abs(over) / 2, viewport()->height() / 2);
        edge = over < 0 ? Edge::Top : Edge::Bottom;
    }
    else
    {
        const int over = wanted.x() < h->minimum() ? wanted.x() - h->minimum() : std::max(0, wanted.x() - h->maximum());
        pull = std::min(std::abs(over) / 2, viewport()->width() / 2);
        edge = over < 0 ? Edge::Left : Edge::Right;
    }
    if (!m_pullEnabled)
        pull = 0;
    // A pull that falls back to 0 also comes through here, so that the content returns to its
    // place, but it sends no signal.
    if (pull != m_pull || edge != m_pullEdge)
    {
        m_pull = pull;
        m_pullEdge = edge;
        applyPull();
        if (pull > 0)
            emit pulling(edge, pull);
    }
}

void ScrollView::endDrag()
{
    // Cleared before settlePage, whose scrolling may then report the page change through
    // scrollContentsBy.
    m_dragging = false;
    // Kept aside because the content springs back, and any page settles, before pulled() is sent.
    const int pull = m_pull;
    const Edge edge = m_pullEdge;
    m_pull = 0;
    applyPull();
    if (m_paging)
        settlePage(m_lastGlobal - m_pressGlobal);
    if (pull > 0)
        emit pulled(edge, pull);
}

void ScrollView::settlePage(QPoint travel)
{
    // The page at the time of the press, not the present one, so that even a long drag turns one
    // page at most.
    const int start = [&]
    {
        const QSize page = pageSize();
        const int step = std::max(1, vertical() ? page.height() : page.width());
        const int offset = vertical() ? m_pressOffset.y() : m_pressOffset.x();
        return (offset + step / 2) / step;
    }();
    // A drag of a fifth of a page turns it; a shorter one springs back.
    const QSize page = pageSize();
    // Moving the pointer up or left goes forward, hence the sign. With pages 320 wide, a drag of
    // more than 64 turns the page: 70 to the left from page 1 aims at page 2, while 60 returns to
    // page 1.
    const int along = vertical() ? -travel.y() : -travel.x();
    const int step = vertical() ? page.height() : page.width();
    int target = start;
    if (along > step / 5)
        target = start + 1;
    else if (along < -step / 5)
        target = start - 1;
    setCurrentPage(target);
    const int now = currentPage();
    // If scrollContentsBy has reported this page already, m_lastPage matches and it is not
    // reported twice. When the drag itself had reached the exact offset, nothing scrolls and the
    // report is made here.
    if (now != m_lastPage)
    {
        m_lastPage = now;
        emit pageChanged(now);
    }
    emit settled();
}

void ScrollView::applyPull()
{
    QWidget* content = widget();
    if (!content)
        return;
    // Worked out afresh from the bars, so repeated calls do not add up. At offset 500, a pull of
    // 30 at the bottom puts the content at -530.
    const QPoint base(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QPoint shift;
    switch (m_pullEdge)
    {
    case Edge::Top:
        shift = {0, m_pull};
        break;
    case Edge::Bottom:
        shift = {0, -m_pull};
        break;
    case Edge::Left:
        shift = {m_pull, 0};
        break;
    case Edge::Right:
        shift = {-m_pull, 0};
        break;
    }
    content->move(base + (m_pull > 0 ? shift : QPoint()));
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    // Pixel deltas are used as they are; otherwise the angle is divided by 3, so a usual notch of
    // 120 moves 40 pixels.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 3 : event->pixelDelta();
    // An upright roll moves a view that scrolls both ways up and down; only a
    // view that cannot move so takes it sideways.
    const bool upright = vertical() || (delta.x() == 0 && verticalScrollBar()->maximum() > 0);
    const int amount = upright ? delta.y() : (delta.x() != 0 ? delta.x() : delta.y());
    QScrollBar* bar = upright ? verticalScrollBar() : horizontalScrollBar();
    if (amount == 0)
    {
        // Lets the event go on to the parent widget.
        event->ignore();
        return;
    }
    if (m_paging)
    {
        // One wheel event turns one page whatever its amount, and setCurrentPage bounds the
        // result.
        setCurrentPage(currentPage() + (amount < 0 ? 1 : -1));
        event->accept();
        return;
    }
    const int before = bar->value();
    bar->setValue(before - amount);
    // An unchanged value means that the bar stands at its end. The wheel sends pulled() directly,
    // without pulling() or a shift of the content; an amount of 40 is reported as 80.
    if (bar->value() == before && m_pullEnabled)
    {
        // Rolling on at an end is a pull past it: a notch is a full pull.
        const Edge edge = upright ? (amount > 0 ? Edge::Top : Edge::Bottom) : (amount > 0 ? Edge::Left : Edge::Right);
        emit pulled(edge, std::abs(amount) * 2);
    }
    // Accepted even when nothing moved, so an enclosing scroll view does not take over at the end.
    event->accept();
}

} // namespace qmv
