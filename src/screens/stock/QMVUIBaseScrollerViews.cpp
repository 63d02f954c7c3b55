/*
 * Maps the scroll offset to a slot, and the slot to a page by remainder. There is one view per
 * page, not per slot, so laying out a slot moves the page's view there from wherever it stood. A
 * scroll report that reaches a new slot updates both indices and lays out that slot and its
 * neighbours; a settled report only moves the offset to the middle copy. setFrame builds the
 * scroll view and the dots, SetStock sets the page count, and both end in ShowCurrent. No page can
 * be loaded before setFrame has made the content widget.
 */
#include "screens/stock/QMVUIBaseScrollerViews.h"

#include "foundation/QMVCVugRect.h"
#include "platform/ScrollView.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/widgets/QMVMutilScrollView.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace
{

// The ring of page types, from the K-line chart.
constexpr int kRing[] = {1, 2, 3};

} // namespace

QMVUIBaseScrollerViews::QMVUIBaseScrollerViews(QWidget* parent)
    : QMVUIBaseHQView(parent)
{
}

QMVUIBaseScrollerViews::~QMVUIBaseScrollerViews()
{
    // The list holds guarded pointers only: the views are children of the content widget and are
    // destroyed with it.
    m_pageViews.clear();
}

QWidget* QMVUIBaseScrollerViews::Content() const
{
    return m_scrollView ? m_scrollView->widget() : nullptr;
}

void QMVUIBaseScrollerViews::setFrame(const QRect& frame)
{
    QMVUIBaseHQView::setFrame(frame);
    const int w = frame.width();
    // The pages stand above the strip of the dots, which so cover none of
    // their figures (the intraday chart's time axis runs along its foot).
    const int h = std::max(0, frame.height() - kDotsHeight);
    // Every slot position and page size is worked out from szView, so it is set before anything is
    // laid out.
    szView = QSize(w, h);
    if (!m_scrollView)
    {
        auto* scroll = new qmv::ScrollView(this);
        scroll->setPagingEnabled(true);
        scroll->setPullEnabled(false);
        // The dots tell the page: a bar would cross the chart's time axis.
        scroll->setShowsIndicator(false);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(QStringLiteral("background: transparent;"));
        auto* content = new QWidget;
        content->resize(0, 0);
        scroll->setWidget(content);
        scroll->show();
        connect(scroll, &qmv::ScrollView::scrolled, this, &QMVUIBaseScrollerViews::scrollViewDidScroll);
        connect(scroll, &qmv::ScrollView::settled, this, &QMVUIBaseScrollerViews::scrollViewDidEndDecelerating);
        m_scrollView = scroll;
    }
    m_scrollView->setGeometry(0, 0, w, h);

    // The dots take the middle two thirds of the width: at 300 they are 200 wide and start at x
    // 50.
    const QRect dots((w - 2 * w / 3) / 2, h, 2 * w / 3, kDotsHeight);
    if (!m_pageControl)
    {
        m_pageControl = new QMVPageDots(this);
        m_pageControl->setNumberOfPages(int(m_pageCount));
        m_pageControl->setCurrentPage(int(currentPageIndex));
        m_pageControl->show();
    }
    m_pageControl->setFrame(dots);
    m_pageControl->raise();

    if (QWidget* content = Content())
        for (auto* page : content->findChildren<QMVUIBaseHQView*>(Qt::FindDirectChildrenOnly))
        {
            // alignView keeps a view's own width, so a page already made must take the new width
            // here; layoutPhysicalPage then gives it its slot.
            page->setFrame(QRect(0, 0, w, h));
            if (QMVCMsgWnd* window = page->GetMsgWnd())
                window->SetRect(QMVCVugRectFromCG(QRectF(0, 0, w, h)));
            page->update();
        }
    ShowCurrent();
}

void QMVUIBaseScrollerViews::ShowCurrent()
{
    setPhysicalPageIndex(currentPageIndex);
    layoutPages();
    layoutPhysicalPage(m_currentPhysicalPageIndex);
}

void QMVUIBaseScrollerViews::SetStock(const StockUserInfo* stock)
{
    QMVUIBaseHQView::SetStock(stock);
    m_pageLoopEnabled = true;
    const bool changed = m_pageCount != kPages;
    m_pageCount = kPages;
    if (currentPageIndex >= kPages)
        currentPageIndex %= kPages;
    if (changed)
    {
        PageViewsremoveFromSuperview();
        // The list grows before ShowCurrent, because viewForPhysicalPage replaces a list that is
        // too short with empty entries and would lose track of a page already loaded.
        while (m_pageViews.size() < m_pageCount)
            m_pageViews.emplace_back();
    }
    if (QWidget* content = Content())
        for (auto* page : content->findChildren<QMVUIBaseHQView*>(Qt::FindDirectChildrenOnly))
            page->SetStock(&m_pStock);
    ShowCurrent();
}

unsigned QMVUIBaseScrollerViews::physicalPageIndex() const
{
    if (!m_scrollView || szView.width() <= 0)
        return 0;
    const int w = szView.width();
    // Adding half a width rounds to the nearest slot: at width 300, offset 449 gives slot 1 and
    // 450 gives slot 2.
    return unsigned(std::max(0, (m_scrollView->contentOffset().x() + w / 2) / w));
}

void QMVUIBaseScrollerViews::SetOffset(int x)
{
    QWidget* content = Content();
    if (!m_scrollView || !content)
        return;
    QScrollBar* bar = m_scrollView->horizontalScrollBar();
    // The bar clamps its value to its range, so the range comes first. Nine slots of 300 make
    // 2700, which leaves offsets 0 to 2400.
    bar->setRange(0, std::max(0, content->width() - szView.width()));
    m_scrollView->verticalScrollBar()->setRange(0, 0);
    bar->setValue(x);
}

void QMVUIBaseScrollerViews::setPhysicalPageIndex(unsigned slot)
{
    if (!m_scrollView)
        return;
    SetOffset(int(slot) * szView.width());
}

unsigned QMVUIBaseScrollerViews::physicalPageForPage(unsigned page) const
{
    // The middle copy starts at slot m_pageCount: with three pages, page 1 has slot 4.
    return m_pageLoopEnabled ? m_pageCount + page : page;
}

unsigned QMVUIBaseScrollerViews::pageForPhysicalPage(unsigned slot) const
{
    return m_pageCount == 0 ? 0 : slot % m_pageCount;
}

int QMVUIBaseScrollerViews::PageTypeAt(int position) const
{
    const int start = pageType() == 2 ? 1 : pageType() == 3 ? 2 : 0;
    // The remainder of a negative number is negative in C++, so 3 is added before the second one:
    // position -1 becomes 2. For page type 2, positions 0, 1 and 2 give types 2, 3 and 1.
    const int at = ((position % 3) + 3) % 3;
    return kRing[(start + at) % 3];
}

std::unique_ptr<QMVUIBaseView> QMVUIBaseScrollerViews::GetScrollerViewByPos(int position) const
{
    return QMVUIMutilHQViews::GetBaseView(PageTypeAt(position), QRect(QPoint(0, 0), szView));
}

QMVUIBaseView* QMVUIBaseScrollerViews::loadViewForPage(unsigned page)
{
    QWidget* content = Content();
    auto made = GetScrollerViewByPos(int(page));
    // Until release, the unique_ptr destroys the view if there is no content to hold it;
    // afterwards the content widget owns it. A null result leaves the entry empty, so the next
    // layout tries again.
    if (!content || !made)
        return nullptr;
    QMVUIBaseView* view = made.release();
    view->setParent(content);
    view->setFrame(QRect(QPoint(0, 0), szView));
    view->SetStock(&m_pStock);
    view->RequestData(&m_pStock);
    view->show();
    return view;
}

QMVUIBaseView* QMVUIBaseScrollerViews::viewForPhysicalPage(unsigned page)
{
    if (m_pageViews.size() < m_pageCount || m_pageViews.size() < page)
    {
        m_pageViews.assign(m_pageCount, nullptr);
        layoutPages();
    }
    if (page >= m_pageViews.size())
        return nullptr;
    QPointer<QMVUIBaseView>& entry = m_pageViews[page];
    // An entry is empty before the first load and also after its view was destroyed. A fresh view
    // has its stock and its request from loadViewForPage, so it is returned at once and not asked
    // twice.
    if (!entry)
    {
        entry = loadViewForPage(page);
        return entry;
    }
    // Neighbours are laid out too, but only the page on show asks for its data again.
    if (page == currentPageIndex && qobject_cast<QMVUIBaseHQView*>(entry.data()))
    {
        entry->SetStock(&m_pStock);
        entry->RequestData(&m_pStock);
    }
    return entry;
}

bool QMVUIBaseScrollerViews::isPhysicalPageLoaded(unsigned page) const
{
    return page < m_pageViews.size() && m_pageViews[page];
}

void QMVUIBaseScrollerViews::layoutPhysicalPage(unsigned slot)
{
    if (m_pageCount == 0)
        return;
    // Slot 4 at width 300 stands at x 1200 and takes page 4 % 3 = 1.
    const QRect place(int(slot) * szView.width(), 0, szView.width(), szView.height());
    if (QMVUIBaseView* view = viewForPhysicalPage(slot % m_pageCount))
        view->setFrame(alignView(view, place));
    PassKeysToCurrentPage();
}

void QMVUIBaseScrollerViews::currentPageIndexDidChange()
{
    const unsigned p = m_currentPhysicalPageIndex;
    layoutPhysicalPage(p);
    // Three slots in a row hold three different pages, so no view is needed in two places at once.
    // With nine slots, slot 8 has no right neighbour and slot 0 no left one.
    if (p + 1 < unsigned(m_pageViews.size()) * (m_pageLoopEnabled ? kCopies : 1))
        layoutPhysicalPage(p + 1);
    if (p > 0)
        layoutPhysicalPage(p - 1);
    if (m_pageControl)
        m_pageControl->setCurrentPage(int(currentPageIndex));
}

void QMVUIBaseScrollerViews::PassKeysToCurrentPage()
{
    // The keys go to the page on show: the pager hands its focus on, and
    // keys on the page before pass to the one that takes its place.
    QWidget* page = currentPageIndex < m_pageViews.size() ? m_pageViews[currentPageIndex].data() : nullptr;
    if (focusProxy() == page)
        return;
    // hasFocus follows the focus proxy, so it must be read while the page before is still the
    // proxy.
    const bool keys = hasFocus() || isAncestorOf(QApplication::focusWidget());
    setFocusProxy(page);
    if (page && keys)
        page->setFocus(Qt::OtherFocusReason);
}

void QMVUIBaseScrollerViews::layoutPages()
{
    if (!m_pageControl)
        return;
    m_pageControl->setNumberOfPages(int(m_pageCount));
    m_pageControl->setCurrentPage(int(currentPageIndex));
    if (QWidget* content = Content())
    {
        content->resize(int(SlotCount()) * szView.width(), szView.height());
        // The offset stays the same, but setting it again fits the scroll range to the new content
        // width.
        SetOffset(m_scrollView->contentOffset().x());
    }
}

QRect QMVUIBaseScrollerViews::alignView(const QWidget* view, const QRect& rect)
{
    const int w = view ? view->width() : 0;
    return QRect(rect.x() + (rect.width() - w) / 2, rect.y(), w, rect.height());
}

void QMVUIBaseScrollerViews::PageViewsremoveFromSuperview()
{
    // The entries stay in the list as null; deleteLater puts off the destruction until control is
    // back in the event loop.
    for (size_t i = m_pageCount; i < m_pageViews.size(); ++i)
        if (QPointer<QMVUIBaseView> view = m_pageViews[i])
        {
            m_pageViews[i] = nullptr;
            view->hide();
            view->deleteLater();
        }
}

void QMVUIBaseScrollerViews::scrollViewDidScroll()
{
    const unsigned p = physicalPageIndex();
    if (p == m_currentPhysicalPageIndex)
        return;
    // Both indices must be set before the layout, which reads the slot to place views and the page
    // to choose which one to refresh.
    m_currentPhysicalPageIndex = p;
    currentPageIndex = pageForPhysicalPage(p);
    currentPageIndexDidChange();
}

void QMVUIBaseScrollerViews::scrollViewDidEndDecelerating()
{
    const unsigned p = physicalPageIndex();
    // A swipe from slot 5 to slot 6 shows page 0, whose middle slot is 3. From slots 3 to 5 there
    // are at least three slots free on either side.
    const unsigned q = physicalPageForPage(pageForPhysicalPage(p));
    if (p != q)
        setPhysicalPageIndex(q);
}
