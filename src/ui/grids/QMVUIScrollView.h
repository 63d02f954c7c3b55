#pragma once

#include "platform/ScrollView.h"

#include <QPointer>
#include <QSize>

#include <vector>

// The scroll view of a grid's panes. With the single-direction lock on, a
// drag that has started along one axis stays on it until the drag ends: the
// first movement after CatchStarPoint decides by the larger travel (a tie is
// horizontal). A negative horizontal offset is always set as 0.
class QMVUIScrollView : public qmv::ScrollView
{
    Q_OBJECT
public:
    enum Lock
    {
        kIdle = 0,
        kCaught = -1,
        kHorizontal = 1,
        kVertical = 2,
    };

    explicit QMVUIScrollView(QWidget* parent = nullptr);

    bool supportSingleScroll() const { return m_supportSingleScroll; }
    void setSupportSingleScroll(bool lock) { m_supportSingleScroll = lock; }
    int nScrollHor() const { return m_nScrollHor; }
    QPoint starPoint() const { return m_starPoint; }

    void SetStarPoint(QPoint offset);
    void CatchStarPoint();
    void ReleaseStarPoint();
    // Every move of the pane, by a drag or by the program, passes here.
    void setContentOffset(QPoint offset);
    // The offset with the pull past an end: above the top it is negative,
    // past the bottom it exceeds the scrollable range.
    QPoint pulledOffset() const;

    QSize contentSize() const { return m_contentSize; }
    void setContentSize(QSize size);
    // Holds the pane's cells.
    QWidget* contentView() const { return m_content; }
    // Whether the user may scroll the pane by hand.
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool scrollEnabled() const { return m_scrollEnabled; }

    // A widget shown beside the content at a frame in content coordinates,
    // also outside the content (above its top or under its bottom).
    void addOverhang(QWidget* widget, const QRect& contentFrame);
    void setOverhangFrame(QWidget* widget, const QRect& contentFrame);
    QRect overhangFrame(const QWidget* widget) const;

signals:
    void willBeginDragging();
    void didEndDragging();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint Locked(QPoint offset);
    void PlaceOverhangs();
    void UpdateRanges();

    struct Overhang
    {
        QPointer<QWidget> widget;
        QRect frame;
    };

    bool m_supportSingleScroll = false;
    int m_nScrollHor = kIdle;
    QPoint m_starPoint;
    QSize m_contentSize;
    bool m_scrollEnabled = true;
    bool m_correcting = false;
    std::vector<Overhang> m_overhangs;
    // Made last: the application-wide event filter sees its creation.
    QWidget* m_content;
};
