/*
 * Draws and handles a row of equal segments as one widget, with no child widget per segment.
 * segmentRect() gives painting the place of a segment, and segmentAt() turns a mouse point back
 * into an index. A press only marks a segment; a release over the same one, or an arrow key, goes
 * on to choose(), the one place that sends changed(). Changes made from code set the selection
 * silently.
 */
#include "platform/SegmentedControl.h"

#include "platform/PanelButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qmv
{

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent)
    , m_titles(titles)
{
    setFocusPolicy(Qt::StrongFocus);
    setSelectedIndex(titles.isEmpty() ? -1 : 0);
}

void SegmentedControl::setTitles(const QStringList& titles)
{
    m_titles = titles;
    // The choice is kept by index, not by title; one that no longer exists is dropped without a
    // signal.
    if (m_selected >= count())
        m_selected = -1;
    updateGeometry();
    update();
}

void SegmentedControl::setSelectedIndex(int index)
{
    m_selected = index >= 0 && index < count() ? index : -1;
    update();
}

QRect SegmentedControl::segmentRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const int w = width();
    // Multiplying before dividing spreads the leftover pixels: width 100 with 3 segments gives
    // edges 0, 33, 66 and 100, so neighbours meet and the last ends at the border.
    const int left = w * index / count();
    const int right = w * (index + 1) / count();
    return {left, 0, right - left, height()};
}

int SegmentedControl::segmentAt(QPoint point) const
{
    if (count() == 0 || !rect().contains(point))
        return -1;
    return std::min(count() - 1, point.x() * count() / std::max(1, width()));
}

QSize SegmentedControl::sizeHint() const
{
    int widest = 0;
    for (const QString& t : m_titles)
        widest = std::max(widest, fontMetrics().horizontalAdvance(t));
    return {std::max(1, count()) * (widest + 24), 30};
}

void SegmentedControl::choose(int index)
{
    if (index < 0 || index >= count())
        return;
    // A momentary control leaves m_selected alone. changed() is sent even when the segment was
    // already chosen.
    if (!m_momentary)
        m_selected = index;
    update();
    emit changed(index);
}

void SegmentedControl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = segmentAt(event->position().toPoint());
    update();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = segmentAt(event->position().toPoint());
    // The mark is cleared before choose(), so listeners find the control released. Both indexes
    // are -1 for a press and release outside, hence the test for index >= 0.
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (index >= 0 && index == pressed)
        choose(index);
}

void SegmentedControl::keyPressEvent(QKeyEvent* event)
{
    // With nothing chosen (-1), Right chooses segment 0 and Left falls through to QWidget, as do
    // both keys at the ends.
    if (event->key() == Qt::Key_Left && m_selected > 0)
        choose(m_selected - 1);
    else if (event->key() == Qt::Key_Right && m_selected + 1 < count())
        choose(m_selected + 1);
    else
        QWidget::keyPressEvent(event);
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PanelColors c = PanelColors::of(this);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal radius = PanelColors::kRadius;
    QPainterPath outline;
    outline.addRoundedRect(frame, radius, radius);
    p.setClipPath(outline);
    for (int i = 0; i < count(); ++i)
    {
        const QRect r = segmentRect(i);
        const bool on = i == m_selected || i == m_pressed;
        if (on)
            p.fillRect(r, i == m_selected ? c.accent : c.divider);
        p.setPen(i == m_selected ? c.accentText : c.text);
        const QString title = fontMetrics().elidedText(m_titles[i], Qt::ElideRight, r.width() - 8);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, title);
        if (i > 0)
        {
            p.setPen(c.accent);
            p.drawLine(QPointF(r.left() + 0.5, 0), QPointF(r.left() + 0.5, height()));
        }
    }
    // The outline comes last and unclipped; the clip would cut off the outer half of its line.
    p.setClipping(false);
    p.setPen(QPen(c.accent, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

} // namespace qmv
