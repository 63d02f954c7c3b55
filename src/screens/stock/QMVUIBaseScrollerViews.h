#pragma once

#include "platform/ScrollView.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/widgets/QMVMutilScrollView.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QWidget;

// The chart pager of a stock: three full-size quote pages (K-line chart,
// intraday chart and quote panel) in a ring, paged sideways with dots under
// them. The scroll view holds three copies of the pages; after each swipe
// it jumps back to the middle copy, so the user swipes on for ever in both
// directions. Each page is a quote view with its own window, made the first
// time it is laid out and registered on the quote connection until the
// pager goes; the page on show asks for its data each time it is laid out.
//
// The pager has no quote window of its own.
class QMVUIBaseScrollerViews : public QMVUIBaseHQView
{
    Q_OBJECT
public:
    static constexpr unsigned kPages = 3;  // from the first stock on
    static constexpr unsigned kCopies = 3; // copies of the pages in loop mode
    static constexpr int kDotsHeight = 20;

    explicit QMVUIBaseScrollerViews(QWidget* parent = nullptr);
    ~QMVUIBaseScrollerViews() override;

    void setFrame(const QRect& frame) override;
    void SetStock(const StockUserInfo* stock) override;

    // Slots of the scroll view and pages.
    unsigned physicalPageIndex() const;
    void setPhysicalPageIndex(unsigned slot);
    // The slot of a page (below pageCount): the middle copy in loop mode.
    unsigned physicalPageForPage(unsigned page) const;
    unsigned pageForPhysicalPage(unsigned slot) const;

    // A new page view of the kind at the position for the pager's page type,
    // its window made and registered.
    std::unique_ptr<QMVUIBaseView> GetScrollerViewByPos(int position) const;
    // The page type at a position: the pager's own kind first (1 K-line,
    // 2 intraday, 3 quote panel; any other value starts with the K-line).
    int PageTypeAt(int position) const;
    // Makes the page's view in the scroll view, with the pager's stock, and
    // asks for its data.
    QMVUIBaseView* loadViewForPage(unsigned page);
    // The page's view, loaded when needed; the page on show is brought up
    // to date. Null for a page outside the list.
    QMVUIBaseView* viewForPhysicalPage(unsigned page);
    bool isPhysicalPageLoaded(unsigned page) const;
    // Places the view of the slot's page in the slot.
    void layoutPhysicalPage(unsigned slot);
    // Lays out the slot on show and its neighbours and moves the dots.
    void currentPageIndexDidChange();
    // The dots and the scroll view's content size for the page count.
    void layoutPages();
    // The view's width, centred in the rectangle, with its y and height.
    static QRect alignView(const QWidget* view, const QRect& rect);
    // Unloads the pages at or beyond the page count.
    void PageViewsremoveFromSuperview();

    // The scroll view's reports.
    void scrollViewDidScroll();
    void scrollViewDidEndDecelerating();

    qmv::ScrollView* scrollView() const { return m_scrollView; }
    QMVPageDots* pageControl() const { return m_pageControl; }
    // One entry a page: its view once loaded, null before.
    const std::vector<QPointer<QMVUIBaseView>>& pageViews() const { return m_pageViews; }
    unsigned pageCount() const { return m_pageCount; }
    bool pageLoopEnabled() const { return m_pageLoopEnabled; }
    unsigned currentPhysicalPageIndex() const { return m_currentPhysicalPageIndex; }

    // The page shown; setting it moves nothing until the next frame or stock.
    unsigned currentPageIndex = 0;

private:
    unsigned SlotCount() const { return m_pageCount * (m_pageLoopEnabled ? kCopies : 1); }
    QWidget* Content() const;
    // The content offset, with the scroll range set for the content first:
    // a hidden scroll view learns its range only when shown.
    void SetOffset(int x);
    void ShowCurrent();
    // Makes the page on show the pager's focus proxy, giving it keys that the
    // pager or the page before held.
    void PassKeysToCurrentPage();

    QPointer<qmv::ScrollView> m_scrollView;
    QPointer<QMVPageDots> m_pageControl;
    std::vector<QPointer<QMVUIBaseView>> m_pageViews;
    unsigned m_currentPhysicalPageIndex = 0;
    unsigned m_pageCount = 1;
    bool m_pageLoopEnabled = true;
    QSize szView;
};
