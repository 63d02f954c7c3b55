/*
 * Shows content in a framed panel over a dimmed ground, either beside an anchor (Popover) or
 * centred (FormSheet). Each layoutPanel() works out the panel's rectangle from the wanted content
 * size, stores it and fits the content inside; painting then draws from the stored rectangle. The
 * overlay base asks for a new layout on every resize, and the setters here ask for one themselves.
 */
#include "platform/Popover.h"

#include "platform/PanelButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace qmv
{

namespace
{

constexpr int kRadius = PanelColors::kRadius;
constexpr int kArrow = 12;
constexpr int kEdge = 6;

// The side for the arrow is picked by comparing the tip with the panel's edges. A tip inside the
// panel would fall through to the right-hand case, so the caller passes none then.
void paintPanel(QWidget* w, const QRect& panel, std::optional<QPoint> tip)
{
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    const PanelColors c = PanelColors::of(w);
    QPainterPath path;
    path.addRoundedRect(panel, kRadius, kRadius);
    if (tip)
    {
        // A triangle from the nearest edge of the panel to the tip.
        QPolygon tri;
        if (tip->y() < panel.top())
            tri << QPoint(tip->x() - kArrow, panel.top() + 1) << *tip << QPoint(tip->x() + kArrow, panel.top() + 1);
        else if (tip->y() > panel.bottom())
            tri << QPoint(tip->x() - kArrow, panel.bottom() - 1) << *tip
                << QPoint(tip->x() + kArrow, panel.bottom() - 1);
        else if (tip->x() < panel.left())
            tri << QPoint(panel.left() + 1, tip->y() - kArrow) << *tip << QPoint(panel.left() + 1, tip->y() + kArrow);
        else
            tri << QPoint(panel.right() - 1, tip->y() - kArrow) << *tip << QPoint(panel.right() - 1, tip->y() + kArrow);
        QPainterPath arrow;
        arrow.addPolygon(tri);
        arrow.closeSubpath();
        // United into one outline, so no border line crosses the foot of the arrow. The foot lies
        // one pixel inside the panel to make the two shapes overlap.
        path = path.united(arrow);
    }
    p.setPen(QPen(c.divider, 1));
    p.setBrush(c.panel);
    p.drawPath(path);
}

} // namespace

QMargins Popover::frameMargins()
{
    // Both layouts grow the wanted size by these margins and take the same ones off again for the
    // content, so the two steps must keep using one source.
    return {1, kRadius / 2, 1, kRadius / 2};
}

Popover::Popover(QWidget* host, QWidget* content, const QRect& anchor, bool arrow, QSize size)
    : Overlay(host)
    , m_content(content)
    , m_anchor(anchor)
    , m_arrow(arrow)
    , m_size(size)
{
    setObjectName(QStringLiteral("qmvPopover"));
    setCloseOnGround(true);
    setDim(30);
    if (m_content)
    {
        // The content now belongs to the pop-over and is deleted with it unless given another
        // parent. setParent() hides a widget, hence the show() after it.
        m_content->setParent(this);
        m_content->show();
        // Without a size, the content's hint counts, but at least 200 by 100: a hint of 150 by 300
        // gives 200 by 300.
        if (m_size.isEmpty())
            m_size = m_content->sizeHint().expandedTo(QSize(200, 100));
    }
    // The layout run by the base constructor could not reach this class's layoutPanel(), as
    // virtual calls there stay in the base.
    relayout();
}

void Popover::setAnchor(const QRect& anchor)
{
    m_anchor = anchor;
    relayout();
}

void Popover::setContentSize(QSize size)
{
    m_size = size;
    relayout();
}

void Popover::groundClicked()
{
    // An unset shouldDismiss means yes. Escape comes through here as well, so it can be refused in
    // the same way.
    if (shouldDismiss && !shouldDismiss())
        return;
    close();
    // Sent after closed(), and not when code calls close() directly. The object is still alive
    // here because close() defers the deletion.
    emit dismissed();
}

bool Popover::overlayKey(QKeyEvent* event)
{
    // Repeats of a held key are passed over, so an Escape still down from before does not dismiss
    // the pop-over.
    if (!event->isAutoRepeat() && event->key() == Qt::Key_Escape)
        groundClicked();
    return true;
}

void Popover::layoutPanel(const QRect& area)
{
    const QRect room = area.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    // The panel holds the content with its rounded frame around it, so that
    // content of the size asked for is not cut at its last row.
    const QMargins frame = frameMargins();
    const QSize size = m_size.grownBy(frame).boundedTo(room.size());
    QRect panel({}, size);
    const int gap = m_arrow ? kArrow : 4;
    // Below the anchor when it fits, else above, else beside it.
    if (m_anchor.bottom() + gap + size.height() <= room.bottom())
    {
        // In an area 300 high the room ends at 293. An anchor ending at 119, a gap of 12 and a
        // panel 150 high reach 281, so the panel fits below with its top at 131.
        panel.moveTop(m_anchor.bottom() + gap);
        panel.moveLeft(m_anchor.center().x() - size.width() / 2);
        m_arrowTip = QPoint(m_anchor.center().x(), m_anchor.bottom());
    }
    else if (m_anchor.top() - gap - size.height() >= room.top())
    {
        panel.moveBottom(m_anchor.top() - gap);
        panel.moveLeft(m_anchor.center().x() - size.width() / 2);
        m_arrowTip = QPoint(m_anchor.center().x(), m_anchor.top());
    }
    else
    {
        // The left side is taken without a test of its own; the clamps further down bring the
        // panel back into the room, if need be over the anchor.
        const bool right = m_anchor.right() + gap + size.width() <= room.right();
        panel.moveLeft(right ? m_anchor.right() + gap : m_anchor.left() - gap - size.width());
        panel.moveTop(m_anchor.center().y() - size.height() / 2);
        m_arrowTip = QPoint(right ? m_anchor.right() : m_anchor.left(), m_anchor.center().y());
    }
    // Without an arrow, an anchor that holds the panel is the place it stands in.
    if (!m_arrow && m_anchor.width() >= m_size.width() && m_anchor.height() >= m_size.height())
        panel.moveCenter(m_anchor.center());
    // The max is needed for a panel as wide as the room: with a room from 6 to 393, 388 wide, the
    // upper bound would be 5, below the lower one. The arrow tip is not moved along, so it still
    // points at the anchor.
    panel.moveLeft(std::clamp(panel.left(), room.left(), std::max(room.left(), room.right() - size.width())));
    panel.moveTop(std::clamp(panel.top(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    m_panel = panel;
    if (m_content)
        m_content->setGeometry(panel.marginsRemoved(frame));
    update();
}

void Popover::paintEvent(QPaintEvent* event)
{
    // The dimming covers the whole overlay and has to be painted before the panel.
    Overlay::paintEvent(event);
    // A panel pushed over its anchor can cover the tip, and is then drawn without an arrow.
    const bool tipOutside = !m_panel.contains(m_arrowTip);
    paintPanel(this, m_panel, m_arrow && tipOutside ? std::optional<QPoint>(m_arrowTip) : std::nullopt);
}

FormSheet::FormSheet(QWidget* host, QWidget* content, QSize size)
    : Overlay(host)
    , m_content(content)
    , m_size(size.isEmpty() ? QSize(540, 620) : size)
{
    setObjectName(QStringLiteral("qmvFormSheet"));
    // Closing on a ground click is left off, so a click beside the sheet does nothing.
    setDim(120);
    if (m_content)
    {
        m_content->setParent(this);
        m_content->show();
    }
    relayout();
}

void FormSheet::setPanelSize(QSize size)
{
    if (size.isEmpty() || size == m_size)
        return;
    m_size = size;
    relayout();
}

FormSheet* FormSheet::holding(QWidget* widget)
{
    // Starts with the widget itself and walks past overlays of other kinds, where
    // Overlay::holding() would stop at the first one.
    for (QWidget* up = widget; up; up = up->parentWidget())
        if (auto* sheet = qobject_cast<FormSheet*>(up))
            return sheet;
    return nullptr;
}

bool FormSheet::overlayKey(QKeyEvent* event)
{
    if (m_escapeCloses && !event->isAutoRepeat() && event->key() == Qt::Key_Escape)
        close();
    return true;
}

void FormSheet::layoutPanel(const QRect& area)
{
    // As a pop-over's, the panel holds the content of the size asked for
    // with its frame around it.
    const QMargins frame = Popover::frameMargins();
    // In an area of 800 by 600, a sheet of 540 by 620 is cut to 588 high, which leaves kEdge free
    // above and below.
    const QSize size = m_size.grownBy(frame).boundedTo(area.size() - QSize(2 * kEdge, 2 * kEdge));
    m_panel = QRect({}, size);
    m_panel.moveCenter(area.center());
    if (m_content)
        m_content->setGeometry(m_panel.marginsRemoved(frame));
    update();
}

void FormSheet::paintEvent(QPaintEvent* event)
{
    Overlay::paintEvent(event);
    paintPanel(this, m_panel, std::nullopt);
}

} // namespace qmv
