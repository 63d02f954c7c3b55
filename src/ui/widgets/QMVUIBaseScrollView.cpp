/*
 * Keeps nine page-wide slots side by side on one content widget and lets paging seem endless by
 * returning to the middle three. Call initWithFrame first: it sizes the slots and starts on slot
 * index 3. Setting a group fills its slots at the current page width, and setFrame lays them out
 * again when that width changes. At the end of a swipe, the settled signal updates position, which
 * counts from 1 while slot indexes count from 0.
 */
#include "ui/widgets/QMVUIBaseScrollView.h"

#include <QScrollBar>

#include <algorithm>

QMVUIBaseScrollView::QMVUIBaseScrollView(QWidget* parent)
    : qmv::ScrollView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPullEnabled(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("qmvRingContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->resize(0, 0);
    setWidget(content);
    connect(this, &qmv::ScrollView::settled, this, &QMVUIBaseScrollView::scrollViewDidEndDecelerating);
}

void QMVUIBaseScrollView::initWithFrame(const QRect& frame, int)
{
    setFrame(frame);
    scroll_width = frame.width();
    scroll_hight = frame.height();
    count = 3;
    setPagingEnabled(true);
    widget()->setStyleSheet(QStringLiteral("#qmvRingContent { background: white; }"));
    // Set after setFrame, which turns a position of 0 into 1. With count 3 this gives 4, the slot
    // at index 3, matching the offset below.
    position = count + 1;
    widget()->resize(kSlots * scroll_width, scroll_hight);
    SetOffset(3 * scroll_width);
}

void QMVUIBaseScrollView::SetOffset(int x)
{
    // A hidden scroll view learns its range only when shown: set it here.
    horizontalScrollBar()->setRange(0, std::max(0, widget()->width() - scroll_width));
    verticalScrollBar()->setRange(0, 0);
    setContentOffset(QPoint(x, 0));
}

void QMVUIBaseScrollView::setFrame(const QRect& frame)
{
    setGeometry(frame);
    scroll_width = frame.width();
    scroll_hight = frame.height();
    for (int k = 0; k < kSlots; ++k)
        if (m_views[size_t(k)])
            m_views[size_t(k)]->setGeometry(k * scroll_width, 0, scroll_width, scroll_hight);
    if (position == 0)
        position = 1;
    // The content is resized before SetOffset, which works out the scroll range from its width. At
    // position 5 and a new width of 400, the offset becomes 1600.
    widget()->resize(kSlots * scroll_width, scroll_hight);
    SetOffset((position - 1) * scroll_width);
}

void QMVUIBaseScrollView::AddGroup(int group, QWidget* view1, QWidget* view2, QWidget* view3)
{
    QWidget* views[] = {view1, view2, view3};
    for (int k = 0; k < 3; ++k)
    {
        // Group 2 with k 1 gives slot 4, the centre of the nine.
        const int slot = 3 * (group - 1) + k;
        QWidget* view = views[k];
        m_views[size_t(slot)] = view;
        if (!view)
            continue;
        view->setParent(widget());
        view->setGeometry(slot * scroll_width, 0, scroll_width, scroll_hight);
        // Qt hides a widget when its parent changes, so it must be shown again.
        view->show();
    }
}

void QMVUIBaseScrollView::addMySubview1(QWidget* view1, QWidget* view2, QWidget* view3)
{
    AddGroup(1, view1, view2, view3);
}

void QMVUIBaseScrollView::addMySubview2(QWidget* view1, QWidget* view2, QWidget* view3)
{
    AddGroup(2, view1, view2, view3);
}

void QMVUIBaseScrollView::addMySubview3(QWidget* view1, QWidget* view2, QWidget* view3)
{
    AddGroup(3, view1, view2, view3);
}

QWidget* QMVUIBaseScrollView::ViewInSlot(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_views[size_t(slot)].data() : nullptr;
}

void QMVUIBaseScrollView::scrollViewDidEndDecelerating()
{
    if (scroll_width <= 0)
        return;
    const int i = contentOffset().x() / scroll_width;
    position = i + 1;
    // At width 320, resting at 2240 gives i 7: the offset becomes 1280 and position 5, the same
    // column of the middle group. From i 1 the other branch reaches the same place.
    if (i >= 6)
    {
        SetOffset((i - 3) * scroll_width);
        position = i - 2;
    }
    else if (i <= 2)
    {
        SetOffset((i + 3) * scroll_width);
        position = i + 4;
    }
}
