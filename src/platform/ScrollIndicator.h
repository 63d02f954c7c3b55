#pragma once

#include <QWidget>

#include <utility>

class QAbstractScrollArea;

namespace qmv
{

class Timer;

// The thin bar that shows, for a moment after the content moves, where the
// view stands in its content: a scroll area keeps no scroll bar of its own.
// It lies over the area's right (or bottom) edge and takes no input.
class ScrollIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit ScrollIndicator(QAbstractScrollArea* area);

    static constexpr int kThickness = 3;
    static constexpr int kShownMs = 700;

    // Where the bar stands in an area of the given length for a content that
    // scrolls by max, now at value: its start and length along the edge.
    static std::pair<int, int> Place(int length, int value, int max);

private:
    void Flash(Qt::Orientation orientation);
    void paintEvent(QPaintEvent* event) override;

    QAbstractScrollArea* m_area;
    Timer* m_hide;
};

} // namespace qmv
