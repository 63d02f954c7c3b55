/*
 * Scrolls one pane of a grid, holds a drag to a single axis and keeps the overhang widgets in step
 * with the content. Program moves enter through setContentOffset and bar moves through
 * scrollContentsBy; both take their offset from Locked, and m_correcting keeps a move that is
 * already locked from being locked again. The lock works only between CatchStarPoint, which arms
 * it, and ReleaseStarPoint. After a move, a pull or a change of content size, PlaceOverhangs sets
 * the overhangs from the content's position.
 */
#include "ui/grids/QMVUIScrollView.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

QMVUIScrollView::QMVUIScrollView(QWidget* parent)
    : qmv::ScrollView(parent)
    , m_content(new QWidget)
{
    setWidgetResizable(false);
    m_content->setAutoFillBackground(false);
    setWidget(m_content);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panes are see-through: the grid and its cells give the colours.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette clear = palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    viewport()->setPalette(clear);
    // A pull shifts the content past its end without a bar value to show for it, so the overhangs
    // must follow this signal too.
    connect(this, &qmv::ScrollView::pulling, this, [this](Edge, int) { PlaceOverhangs(); });
}

void QMVUIScrollView::SetStarPoint(QPoint offset)
{
    if (!m_supportSingleScroll)
        return;
    const int dx = std::abs(offset.x() - m_starPoint.x());
    const int dy = std::abs(offset.y() - m_starPoint.y());
    // The axis is chosen once per catch. From (0,100) to (3,110) the travel is 3 against 10, which
    // gives kVertical; later offsets no longer change it.
    if (m_nScrollHor == kCaught)
        m_nScrollHor = dx < dy ? kVertical : kHorizontal;
}

void QMVUIScrollView::CatchStarPoint()
{
    m_nScrollHor = kCaught;
    m_starPoint = contentOffset();
}

void QMVUIScrollView::ReleaseStarPoint()
{
    m_nScrollHor = kIdle;
    m_starPoint = contentOffset();
}

QPoint QMVUIScrollView::Locked(QPoint offset)
{
    if (offset.x() < 0)
        offset.setX(0);
    if (!m_supportSingleScroll)
        return offset;
    // The offset that picks the axis is already held to it: caught at (40,100), an offset of
    // (43,120) comes back as (40,120).
    if (m_nScrollHor == kCaught)
        SetStarPoint(offset);
    if (m_nScrollHor == kHorizontal)
        offset.setY(m_starPoint.y());
    else if (m_nScrollHor == kVertical)
        offset.setX(m_starPoint.x());
    return offset;
}

void QMVUIScrollView::setContentOffset(QPoint offset)
{
    const QPoint locked = Locked(offset);
    // Moving the bars re-enters scrollContentsBy, perhaps with one axis set and the other still
    // old; the flag keeps Locked from judging such a half-made move.
    m_correcting = true;
    qmv::ScrollView::setContentOffset(locked);
    m_correcting = false;
    PlaceOverhangs();
}

void QMVUIScrollView::scrollContentsBy(int dx, int dy)
{
    if (!m_correcting)
    {
        // A drag moved the bars: hold the axis it is locked to.
        const QPoint now = contentOffset();
        const QPoint locked = Locked(now);
        if (locked != now)
        {
            m_correcting = true;
            horizontalScrollBar()->setValue(locked.x());
            verticalScrollBar()->setValue(locked.y());
            m_correcting = false;
        }
    }
    qmv::ScrollView::scrollContentsBy(dx, dy);
    PlaceOverhangs();
}

QPoint QMVUIScrollView::pulledOffset() const
{
    // The content stands at minus the offset, shifted by the pull.
    return -m_content->pos();
}

void QMVUIScrollView::setContentSize(QSize size)
{
    m_contentSize = size;
    m_content->resize(size.expandedTo(QSize(0, 0)));
    UpdateRanges();
    PlaceOverhangs();
}

void QMVUIScrollView::UpdateRanges()
{
    // The ranges follow the sizes at once, also while the pane is hidden.
    const QSize view = viewport()->size();
    // Content 500 wide in a view of 300 gives 0 to 200; content that fits gives 0 to 0 and cannot
    // scroll.
    horizontalScrollBar()->setRange(0, std::max(0, m_contentSize.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_contentSize.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

void QMVUIScrollView::resizeEvent(QResizeEvent* event)
{
    qmv::ScrollView::resizeEvent(event);
    UpdateRanges();
}

void QMVUIScrollView::addOverhang(QWidget* widget, const QRect& contentFrame)
{
    // The viewport as parent lets a frame outside the content stay visible, and as setParent hides
    // a widget, show() has to follow.
    widget->setParent(viewport());
    m_overhangs.push_back({widget, contentFrame});
    widget->show();
    PlaceOverhangs();
}

void QMVUIScrollView::setOverhangFrame(QWidget* widget, const QRect& contentFrame)
{
    for (auto& overhang : m_overhangs)
        if (overhang.widget == widget)
            overhang.frame = contentFrame;
    PlaceOverhangs();
}

QRect QMVUIScrollView::overhangFrame(const QWidget* widget) const
{
    for (const auto& overhang : m_overhangs)
        if (overhang.widget == widget)
            return overhang.frame;
    return {};
}

void QMVUIScrollView::PlaceOverhangs()
{
    const QPoint origin = m_content->pos();
    for (const auto& overhang : m_overhangs)
        if (overhang.widget)
        {
            // With the content at y -100, a frame at y -40 lands at -140; a pull that puts the
            // content at 60 brings it to 20.
            overhang.widget->setGeometry(overhang.frame.translated(origin));
            overhang.widget->raise();
        }
}

bool QMVUIScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_scrollEnabled)
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): a list that does not scroll takes no drag
        return QScrollArea::eventFilter(watched, event);
    // Comparing the state before and after the base class reports the start and the end of a drag
    // once, whatever event caused them.
    const bool was = dragging();
    const bool taken = qmv::ScrollView::eventFilter(watched, event);
    const bool now = dragging();
    if (!was && now)
        emit willBeginDragging();
    else if (was && !now)
    {
        PlaceOverhangs();
        emit didEndDragging();
    }
    return taken;
}

void QMVUIScrollView::wheelEvent(QWheelEvent* event)
{
    if (!m_scrollEnabled)
    {
        // An ignored wheel event goes on to the parent, which may scroll instead.
        event->ignore();
        return;
    }
    qmv::ScrollView::wheelEvent(event);
}
