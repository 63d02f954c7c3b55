#pragma once

#include "platform/View.h"

#include <QPointer>

#include <vector>

namespace qmv
{
class ScrollView;
}
class QMVPageDots;

// What the owner of a circular pager hears; both are optional.
class QMVMutilScrollViewDelegate
{
public:
    virtual ~QMVMutilScrollViewDelegate() = default;
    virtual void QMVMutilPageViewDidAppear(int /*index*/) {}
    virtual void QMVMutilPageViewDidDisappear(int /*index*/) {}
};

// Pages horizontally through the owner's page views and wraps around at both
// ends. Only the page on show and its two neighbours stand in the scroll
// view, in three slots of one page width; after every swipe the ring turns
// and the view returns to the middle slot. Dots under the pages show which
// page is on show.
class QMVMutilScrollView : public qmv::View
{
    Q_OBJECT
public:
    // A page view carries this tag plus its index once it stands in a slot.
    static constexpr int kPageTag = 65537;

    explicit QMVMutilScrollView(QWidget* parent = nullptr);
    ~QMVMutilScrollView() override;

    void initData();
    // Installs the pages (an empty list changes nothing). The pager owns
    // them: the pages of a list it replaces are deleted.
    void setPageViews(const std::vector<qmv::View*>& views);
    const std::vector<QPointer<qmv::View>>& pageViews() const { return m_pageViews; }
    void setFrame(const QRect& frame) override;
    void showViewWithIndex(int index);
    void setLeftViewFrame(const QRect& frame);
    void setCurrentViewFrame(const QRect& frame);
    void setRightViewFrame(const QRect& frame);
    void viewDidAppear(bool animated);
    void viewDidDisappear(bool animated);

    // The scroll view's events.
    void scrollViewWillBeginDragging();
    void scrollViewDidScroll();
    void scrollViewDidEndDecelerating();

    void setDelegate(QMVMutilScrollViewDelegate* delegate) { m_delegate = delegate; }
    QMVMutilScrollViewDelegate* delegate() const { return m_delegate; }

    int currentPageIndex = 0;
    int shouldReflush = 0;
    qmv::ScrollView* mutilScrollView() const { return m_scroll; }
    // The dots; null until laid out with two pages or more.
    QMVPageDots* pageControl() const { return m_dots; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int PageCount() const { return int(m_pageViews.size()); }
    // Puts page index into the slot frame, adding it when it stands in none.
    void PlacePage(int index, const QRect& frame);
    qmv::View* PageInSlots(int index);
    QWidget* Content() const;

    qmv::ScrollView* m_scroll = nullptr;
    QMVPageDots* m_dots = nullptr;
    std::vector<QPointer<qmv::View>> m_pageViews;
    QMVMutilScrollViewDelegate* m_delegate = nullptr; // the owner
};

// The dots under a pager's pages.
class QMVPageDots : public qmv::View
{
    Q_OBJECT
public:
    using qmv::View::View;
    void setNumberOfPages(int pages);
    void setCurrentPage(int page);
    int numberOfPages() const { return m_pages; }
    int currentPage() const { return m_current; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The colour behind the dots: the nearest view's own ground, else the theme's.
    QColor Ground() const;
    int m_pages = 0;
    int m_current = 0;
};
