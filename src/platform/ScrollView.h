#pragma once

#include <QScrollArea>

namespace qmv
{

// A scroll area that scrolls by touch: a press anywhere on its content
// followed by a drag beyond the jitter allowance moves the content (the
// widget under the press then sees its press cancelled). With paging on it
// comes to rest on whole pages. Dragging beyond an end pulls the content past
// it, up to half the view, and springs back on release with pulled(); the
// wheel at an end counts as a pull too, so it turns the page of a list.
class ScrollView : public QScrollArea
{
    Q_OBJECT
public:
    enum class Edge
    {
        Top,
        Bottom,
        Left,
        Right,
    };

    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // The content's offset: the point of the content at the view's top left.
    QPoint contentOffset() const;
    void setContentOffset(QPoint offset);

    void setPagingEnabled(bool paging);
    bool pagingEnabled() const { return m_paging; }
    // Pages are the size of the view unless set.
    void setPageSize(QSize size) { m_pageSize = size; }
    QSize pageSize() const;
    int currentPage() const;
    int pageCount() const;
    void setCurrentPage(int page);

    // How far the content is pulled past an end now, in points (0 at rest).
    int pullDistance() const { return m_pull; }
    void setPullEnabled(bool enabled) { m_pullEnabled = enabled; }
    // Whether the thin bar shows where the view stands while the content
    // moves (on by default; a pager shows its dots instead).
    void setShowsIndicator(bool shown);

    // Whether a drag is moving the content.
    bool dragging() const { return m_dragging; }

signals:
    void scrolled(QPoint offset);
    void pageChanged(int page);
    // A drag has begun moving the content.
    void dragBegan();
    // A paged drag has come to rest on a page, whether or not it changed.
    void settled();
    // While dragging past an end, and once more (pulled) on release.
    void pulling(qmv::ScrollView::Edge edge, int distance);
    void pulled(qmv::ScrollView::Edge edge, int distance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool insideContent(const QObject* object) const;
    void dragTo(QPoint global);
    void endDrag();
    void applyPull();
    void settlePage(QPoint velocityHint);
    bool vertical() const;

    bool m_paging = false;
    bool m_pullEnabled = true;
    QSize m_pageSize;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_cancelling = false;
    QPoint m_pressGlobal;
    QPoint m_pressOffset;
    QPoint m_lastGlobal;
    int m_pull = 0;
    Edge m_pullEdge = Edge::Top;
    int m_lastPage = 0;
};

} // namespace qmv
