/*
 * Turns a list of page views into an endless ring by moving a few of them between three slots of a
 * scroll view. setFrame is the one layout step: new pages, a chosen index and a finished swipe all
 * end there, and it places pages around currentPageIndex and returns to the middle slot. During a
 * drag the neighbour on the side being uncovered is put in place; when the scroll settles, the
 * index turns and one page leaves the slots. A page's tag records whether it stands in a slot, so
 * tag and parent have to change together. The dots paint themselves from a count and an index.
 */
#include "ui/widgets/QMVMutilScrollView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/ScrollView.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

QMVMutilScrollView::QMVMutilScrollView(QWidget* parent)
    : qmv::View(parent)
{
    initData();
}

QMVMutilScrollView::~QMVMutilScrollView() = default;

void QMVMutilScrollView::initData()
{
    currentPageIndex = 0;
    m_delegate = nullptr;
}

// Null until the first setFrame has made the scroll view, so callers check it.
QWidget* QMVMutilScrollView::Content() const
{
    return m_scroll ? m_scroll->widget() : nullptr;
}

void QMVMutilScrollView::setPageViews(const std::vector<qmv::View*>& views)
{
    if (views.empty())
        return;
    // The pages of the former list leave the slots, and the pager, which
    // owned them, unless the new list holds them too: a page's tag names its
    // place in the old list, so a kept page is placed again by its new one.
    for (const QPointer<qmv::View>& old : m_pageViews)
    {
        if (!old)
            continue;
        old->hide();
        old->setTag(0);
        if (std::find(views.begin(), views.end(), old.data()) != views.end())
        {
            old->setParent(this);
            continue;
        }
        // Detaching empties the slot at once, while deleteLater lets a handler of this page that
        // is still running finish first.
        old->setParent(nullptr);
        old->deleteLater();
    }
    m_pageViews.clear();
    for (qmv::View* view : views)
        m_pageViews.emplace_back(view);
    // The pages belong to the pager; the ones standing in no slot wait
    // hidden under it.
    for (const QPointer<qmv::View>& page : m_pageViews)
    {
        // A page that came with another parent keeps it until PlacePage moves it into the content.
        if (page && !page->parent())
            page->setParent(this);
        if (page && page->parent() == this)
            page->hide();
    }
    // Setting the same rectangle again serves as the relayout; it places the new pages.
    setFrame(frame());
}

void QMVMutilScrollView::setFrame(const QRect& rect)
{
    qmv::View::setFrame(rect);
    const int w = rect.width();
    const int h = rect.height();
    if (!m_scroll)
    {
        m_scroll = new qmv::ScrollView(this);
        m_scroll->setGeometry(0, 0, w, h);
        m_scroll->setPagingEnabled(true);
        m_scroll->setPullEnabled(false);
        // The page dots tell where the ring stands.
        m_scroll->setShowsIndicator(false);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget;
        content->resize(0, 0);
        m_scroll->setWidget(content);
        m_scroll->show();
        m_scroll->installEventFilter(this);
        connect(m_scroll, &qmv::ScrollView::dragBegan, this, &QMVMutilScrollView::scrollViewWillBeginDragging);
        connect(m_scroll, &qmv::ScrollView::scrolled, this, &QMVMutilScrollView::scrollViewDidScroll);
        connect(m_scroll, &qmv::ScrollView::settled, this, &QMVMutilScrollView::scrollViewDidEndDecelerating);
    }
    else
    {
        m_scroll->setGeometry(0, 0, w, h);
        Content()->resize(3 * w, h);
    }
    const int n = PageCount();
    if (n <= 1)
        return;
    m_scroll->setContentOffset({w, 0});
    // The order matters with two pages, where left and right are the same page. With page 0
    // current, page 1 is put on the left and then moved to the right slot, where it waits until a
    // drag uncovers the left side.
    setLeftViewFrame({0, 0, w, h - 10});
    setCurrentViewFrame({w, 0, w, h - 10});
    setRightViewFrame({2 * w, 0, w, h - 10});
    // The bottom 10 points are kept free of pages for the dots. At a width of 320 the strip starts
    // at x 105.
    const QRect dots((w - 110) / 2, h - 10, 110, 10);
    if (!m_dots)
    {
        m_dots = new QMVPageDots(this);
        m_dots->setNumberOfPages(n);
        m_dots->setFrame(dots);
        m_dots->show();
    }
    else
    {
        m_dots->setFrame(dots);
        m_dots->setNumberOfPages(n);
        m_dots->setCurrentPage(currentPageIndex);
    }
    m_dots->raise();
}

bool QMVMutilScrollView::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden scroll view learns its size, and so its scroll range, only
    // when shown: the middle slot is put on show again then.
    if (watched == m_scroll && (event->type() == QEvent::Show || event->type() == QEvent::Resize) && PageCount() > 1 &&
        !m_scroll->dragging())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued because a filter sees the event before the scroll view has handled it.
                // The width is read when the call runs, so it is the new one.
                m_scroll->setContentOffset({m_scroll->width(), 0});
            },
            Qt::QueuedConnection);
    return qmv::View::eventFilter(watched, event);
}

void QMVMutilScrollView::showViewWithIndex(int index)
{
    if (index < 0 || index >= PageCount() || index == currentPageIndex)
        return;
    currentPageIndex = index;
    setFrame(frame());
}

qmv::View* QMVMutilScrollView::PageInSlots(int index)
{
    QWidget* content = Content();
    if (!content)
        return nullptr;
    // Direct children only: a view nested inside a page could carry a matching tag of its own.
    for (qmv::View* view : content->findChildren<qmv::View*>(Qt::FindDirectChildrenOnly))
        if (view->tag() == kPageTag + index)
            return view;
    return nullptr;
}

void QMVMutilScrollView::PlacePage(int index, const QRect& rect)
{
    if (index < 0 || index >= PageCount())
        return;
    // A page already in a slot is only moved, which makes repeated layouts cheap and lets one page
    // change sides.
    if (qmv::View* found = PageInSlots(index))
    {
        found->setFrame(rect);
        return;
    }
    qmv::View* page = m_pageViews[std::size_t(index)];
    QWidget* content = Content();
    if (!page || !content)
        return;
    // The tag is what PageInSlots finds the page by later. Qt hides a widget when its parent
    // changes, hence the show at the end.
    page->setTag(kPageTag + index);
    page->setParent(content);
    page->setFrame(rect);
    page->show();
}

void QMVMutilScrollView::setLeftViewFrame(const QRect& rect)
{
    PlacePage(currentPageIndex == 0 ? PageCount() - 1 : currentPageIndex - 1, rect);
}

void QMVMutilScrollView::setCurrentViewFrame(const QRect& rect)
{
    PlacePage(currentPageIndex, rect);
}

void QMVMutilScrollView::setRightViewFrame(const QRect& rect)
{
    PlacePage(currentPageIndex == PageCount() - 1 ? 0 : currentPageIndex + 1, rect);
}

void QMVMutilScrollView::viewDidAppear(bool)
{
    if (m_delegate)
        m_delegate->QMVMutilPageViewDidAppear(currentPageIndex);
}

void QMVMutilScrollView::viewDidDisappear(bool)
{
    if (m_delegate)
        m_delegate->QMVMutilPageViewDidDisappear(currentPageIndex);
}

// Forgets the side last prepared, so the first movement of a new drag places its neighbour again.
void QMVMutilScrollView::scrollViewWillBeginDragging()
{
    shouldReflush = 0;
}

void QMVMutilScrollView::scrollViewDidScroll()
{
    if (!m_scroll)
        return;
    const int x = m_scroll->contentOffset().x();
    const int w = m_scroll->width();
    const int h = m_scroll->height();
    // shouldReflush holds the side already prepared, -1 for left and 1 for right, so a neighbour
    // is placed once per side and not on every scroll step. At a width of 320, x 300 uncovers the
    // left slot and x 340 the right one. With two pages this is what carries the single neighbour
    // across.
    if (x < w && shouldReflush != -1)
    {
        setLeftViewFrame({0, 0, w, h - 10});
        shouldReflush = -1;
    }
    else if (x > w && x < 2 * w && shouldReflush != 1)
    {
        setRightViewFrame({2 * w, 0, w, h - 10});
        shouldReflush = 1;
    }
    else if (x == w)
        shouldReflush = 0;
}

void QMVMutilScrollView::scrollViewDidEndDecelerating()
{
    const int n = PageCount();
    if (!m_scroll || n < 1)
        return;
    const double w = m_scroll->width();
    const double x = m_scroll->contentOffset().x();
    if (w <= 0)
        return;
    // Rounds to the nearest slot. At a width of 320, x 0 gives 0, x 320 gives 1 and x 640 gives 2;
    // slot 1 means the swipe fell back and the page stays.
    const int slot = int(std::floor((x - w / 2) / w)) + 1;
    if (slot == 1)
        return;
    const int old = currentPageIndex;
    int dropped = 0;
    if (slot == 0)
    {
        // The page dropped is the neighbour on the far side. With five pages and page 0 current, a
        // move to the left slot makes page 4 current and drops page 1.
        currentPageIndex = old - 1 < 0 ? n - 1 : old - 1;
        dropped = old + 1 >= n ? 0 : old + 1;
        qInfo().noquote() << QStringLiteral("向右滑动");
    }
    else
    {
        currentPageIndex = old + 1 >= n ? 0 : old + 1;
        dropped = old - 1 < 0 ? n - 1 : old - 1;
    }
    // This has to come before setFrame. With three pages the dropped page is also the new
    // neighbour on the other side, so setFrame puts it straight back; dropping it afterwards would
    // empty that slot.
    if (qmv::View* gone = PageInSlots(dropped))
    {
        gone->hide();
        gone->setParent(this);
        gone->setTag(0);
        if (m_delegate)
            m_delegate->QMVMutilPageViewDidDisappear(dropped);
    }
    setFrame(frame());
    m_scroll->setContentOffset({width(), 0});
    if (m_delegate)
        m_delegate->QMVMutilPageViewDidAppear(currentPageIndex);
}

void QMVPageDots::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
    update();
}

// The index is not checked against the count; one outside it leaves no dot highlighted.
void QMVPageDots::setCurrentPage(int page)
{
    m_current = page;
    update();
}

QColor QMVPageDots::Ground() const
{
    // The walk starts at the dots themselves and passes over views whose colour is invalid,
    // meaning none was set.
    for (const QWidget* w = this; w; w = w->parentWidget())
        if (const auto* view = qobject_cast<const qmv::View*>(w); view && view->backgroundColor().isValid())
            return view->backgroundColor();
    // Without a style object the ground counts as black, which gives light dots.
    const bool white = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    return white ? QColor(Qt::white) : QColor(Qt::black);
}

void QMVPageDots::paintEvent(QPaintEvent* event)
{
    qmv::View::paintEvent(event);
    if (m_pages < 2)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr int kDot = 6;
    constexpr int kGap = 10;
    // Five pages take 5 * 6 + 4 * 10 = 70 points, so in a strip of 110 the first dot starts at x
    // 20. Seven pages take 102.
    const int total = m_pages * kDot + (m_pages - 1) * kGap;
    int x = (width() - total) / 2;
    const int y = (height() - kDot) / 2;
    // The page on show is the dot that stands out from the ground the dots
    // are drawn on: light on a dark or coloured ground, dark on a light one.
    const bool lightGround = Ground().lightness() > 160;
    // Lightness runs from 0 to 255, so a white ground gets a dark current dot and a black one a
    // light current dot.
    const QColor current = lightGround ? QColor(0x40, 0x40, 0x40) : QColor(0xE0, 0xE0, 0xE0);
    const QColor other = lightGround ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x70, 0x70, 0x70);
    for (int i = 0; i < m_pages; ++i, x += kDot + kGap)
    {
        painter.setBrush(i == m_current ? current : other);
        painter.drawEllipse(x, y, kDot, kDot);
    }
}
