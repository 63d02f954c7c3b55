/*
 * Shows the overflow tabs in a pop-over and passes a touched one on. The screen sizes its view
 * from the item count, creates the grid and gives it the list, the orientation flag and itself as
 * delegate; a touch then runs from the grid through the screen to the screen's own delegate.
 * Layout, hit testing and drawing share the items' drawRect, so cells must be laid out before a
 * point is looked up.
 */
#include "app/QMVUIDisplayMoreTabBarItem.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

void QMVUIMoreItemView::LayoutCells()
{
    const int n = static_cast<int>(ayMoreItems.size());
    if (n == 0)
        return;
    const int w = width();
    const int h = height();
    auto place = [this](int index, int x, int y)
    {
        if (const auto& item = ayMoreItems[static_cast<std::size_t>(index)])
            item->drawRect = QRect(x, y, kCellWidth, kCellHeight);
    };
    if (!m_bShowLand)
    {
        // The free height is split into n + 1 equal gaps. Three items in a 120 x 512 view give
        // left 17 and gap (512 - 147) / 4 = 91, so the cells start at y 91, 231 and 371.
        const int left = static_cast<int>((w - kCellWidth) / 2.0);
        const int gap = static_cast<int>(static_cast<double>(h - n * kCellHeight) / (n + 1));
        for (int k = 0; k < n; ++k)
            place(k, left, gap + k * (gap + kCellHeight));
        return;
    }
    // At least one column, or a view narrower than a cell would cause a division by zero below.
    const int columns = std::max(1, w / kCellWidth);
    const int rows = n / columns + (n % columns != 0 ? 1 : 0);
    const int gapX = static_cast<int>(static_cast<double>(w - columns * kCellWidth) / (columns + 1));
    const int gapY = static_cast<int>(static_cast<double>(h - rows * kCellHeight) / (rows + 1));
    for (int k = 0; k < n; ++k)
        place(k, gapX + (k % columns) * (gapX + kCellWidth), gapY + (k / columns) * (gapY + kCellHeight));
}

int QMVUIMoreItemView::GetPointAtIndex(QPoint point) const
{
    for (std::size_t k = 0; k < ayMoreItems.size(); ++k)
    {
        const auto& item = ayMoreItems[k];
        if (!item)
            continue;
        const QRect& cell = item->drawRect;
        if (point.x() >= cell.left() && point.x() <= cell.left() + cell.width() && point.y() >= cell.top() &&
            point.y() <= cell.top() + cell.height())
            return static_cast<int>(k);
    }
    return -1;
}

void QMVUIMoreItemView::TouchAt(QPoint point)
{
    const int index = GetPointAtIndex(point);
    if (index < 0 || index >= static_cast<int>(ayMoreItems.size()) || !delegate)
        return;
    // The report closes the pop-over that holds this view; the item is held for the call.
    const auto item = ayMoreItems[static_cast<std::size_t>(index)];
    delegate->tabBarItemClicked(item);
}

void QMVUIMoreItemView::mousePressEvent(QMouseEvent* event)
{
    TouchAt(event->position().toPoint());
}

void QMVUIMoreItemView::paintEvent(QPaintEvent*)
{
    // Laid out again before drawing, because drawRect lives in the item and a tab bar holding the
    // same item writes it too.
    LayoutCells();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& item : ayMoreItems)
        if (item)
            item->DrawInRect(painter, 0, item->drawRect, false);
}

QSize QMVUIDisplayMoreTabBarItem::ContentSize() const
{
    return {kWidth, (static_cast<int>(ayMoreItems.size()) + 1) * kRowHeight};
}

void QMVUIDisplayMoreTabBarItem::LoadLayout()
{
    const QSize size = ContentSize();
    view()->resize(size);
    m_moreView = new QMVUIMoreItemView(view());
    // The list, delegate and flag are taken once, so the screen's fields must be set before its
    // view loads.
    m_moreView->ayMoreItems = ayMoreItems;
    m_moreView->delegate = this;
    m_moreView->m_bShowLand = m_bShowLand;
    m_moreView->setFrame(QRect(QPoint(0, 0), size));
    m_moreView->show();
    view()->installEventFilter(this);
}

bool QMVUIDisplayMoreTabBarItem::eventFilter(QObject* watched, QEvent* event)
{
    // The QPointer turns null when the grid is deleted with its parent view, so a late resize is
    // ignored.
    if (event->type() == QEvent::Resize && m_moreView && watched == m_moreView->parentWidget())
    {
        m_moreView->setFrame(QRect(QPoint(0, 0), m_moreView->parentWidget()->size()));
        m_moreView->update();
    }
    return Screen::eventFilter(watched, event);
}

void QMVUIDisplayMoreTabBarItem::tabBarItemClicked(const std::shared_ptr<QMVUITabBarItem>& item)
{
    if (delegate)
        delegate->tabBarItemClicked(item);
}
