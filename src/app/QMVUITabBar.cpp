/*
 * Draws the tab bar and its items, and turns a press into a selection, a bounce and a report to
 * the delegate. InitDrawRect derives the slots from the bar's width and the tab profile; layout,
 * hit testing and painting all start from it and have to stay in step. A press is matched to a
 * slot, selected, then reported, while a timer advances moveOffset, from which painting picks the
 * vertical shift of the touched item. Items draw themselves from their images and the profile,
 * with built-in defaults when there is no profile.
 */
#include "app/QMVUITabBar.h"

#include "app/QMVTabBarProfile.h"
#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/Theme.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kDefaultSlot = 64;

// Zero and negative values mean unset and give white, so black, which is 0 as a COLORREF, cannot
// be chosen.
QColor NameColor(int32_t colour)
{
    return colour > 0 ? colorByCOLORREF(static_cast<uint32_t>(colour)) : QColor(Qt::white);
}

// Top of an image of height imageHeight in the slot by a placement style;
// style 3 puts the image's bottom (bottomOnLine) or top on the line.
int PlaceTop(int style, const QRect& slot, int imageHeight, int line, bool bottomOnLine)
{
    switch (style)
    {
    case 3:
        return slot.y() + line - (bottomOnLine ? imageHeight : 0);
    case 2:
        return slot.y() + slot.height() - imageHeight;
    case 1:
        return slot.y();
    default:
        return slot.y() + (slot.height() - imageHeight) / 2;
    }
}

void DrawImage(QPainter& painter, const QString& name, int x, int width, int top)
{
    if (name.isEmpty())
        return;
    const QPixmap image = qmv::Images::pixmap(name);
    if (image.isNull())
        return;
    const QSize size = qmv::Images::naturalSize(name);
    // Drawn at natural size, not fitted to the slot: in a slot of 64 an image 30 wide starts 17
    // in, and one 80 wide sticks out 8 on both sides.
    painter.drawPixmap(QRect(QPoint(x + (width - size.width()) / 2, top), size), image);
}

} // namespace

QMVUITabBarItem::QMVUITabBarItem(const QString& itemTitle, const QString& image)
    : title(itemTitle)
    , unselectedImage(image)
    , selectedColor(Qt::white)
    , unselectedColor(Qt::white)
{
    // Read once, at construction. A profile loaded later changes the placement styles, which
    // drawing looks up each time, but not this item's colours or name switch.
    if (const auto* profile = g_pQMVTabBarProfile.get())
    {
        selectedColor = NameColor(profile->m_nDrawNameColorSel);
        unselectedColor = NameColor(profile->m_nDrawNameColor);
        // Just the low byte counts, so 0x100 leaves the name off.
        drawText = (profile->m_nDrawName & 0xFF) != 0;
    }
}

int QMVUITabBarItem::GetWidth() const
{
    if (g_pQMVTabBarProfile && g_pQMVTabBarProfile->m_nFixedIconWidth > 10)
        return g_pQMVTabBarProfile->m_nFixedIconWidth;
    return defaultWidth > 9 ? defaultWidth : kDefaultSlot;
}

void QMVUITabBarItem::DrawInRect(QPainter& painter, int offset, const QRect& rect, bool selected) const
{
    const auto* profile = g_pQMVTabBarProfile.get();
    const int line = profile ? profile->m_nDrawMiddleLine : 0;
    const int iconStyle = profile ? profile->m_nDrawIconStyle : 0;
    const int selectedStyle = profile ? profile->m_nDrawSelectedStyle : 0;
    const int x = rect.x();
    const int width = rect.width();

    // Layers go from back to front: background, highlight, icon, title. The offset acts in
    // opposite directions here and on the icon: at -6 the icon rises six points and the background
    // drops six, while highlight and title stay put.
    DrawImage(painter, backgroundImage, x, width, rect.y() + line - offset);
    // There is no fallback between the two: a selected item without a selectedImage shows no icon.
    const QString& icon = selected ? selectedImage : unselectedImage;
    if (selected && !hightImage.isEmpty())
        DrawImage(painter, hightImage, x, width,
                  PlaceTop(selectedStyle, rect, qmv::Images::naturalSize(hightImage).height(), line, false));
    if (!icon.isEmpty())
        DrawImage(painter, icon, x, width,
                  PlaceTop(iconStyle, rect, qmv::Images::naturalSize(icon).height(), line, true) + offset);
    if (drawText)
    {
        const int size = selected ? selectFont : unselectFont;
        DrawTitle(painter, QRect(x, rect.y() + rect.height() - size, width, size),
                  selected ? selectedColor : unselectedColor, size);
    }
}

void QMVUITabBarItem::DrawTitle(QPainter& painter, const QRect& rect, const QColor& color, int fontSize) const
{
    if (!drawText)
        return;
    // Saved and restored so that the pen and font do not carry over to the next item drawn with
    // this painter.
    painter.save();
    painter.setPen(color.isValid() ? color : QColor(Qt::white));
    painter.setFont(qmv::Theme::font(fontSize));
    // The title is measured with the font's own lines; a box that would run
    // past the bottom of the strip is lifted, so the last line is never cut
    // off by the edge of the bar or cell.
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect bounds = metrics.boundingRect(rect, Qt::AlignHCenter | Qt::TextWrapAnywhere, title);
    // Half a line is added to round to the nearest whole line: with lines of 20, a measured height
    // of 38 gives 48 / 20 = 2. An empty title still counts as one line.
    const int lines = std::max(1, (bounds.height() + metrics.height() / 2) / metrics.height());
    const int textHeight = lines * metrics.height();
    const int down = static_cast<int>(std::trunc((rect.height() - textHeight) / 2.0 - 0.5));
    // For a strip of 14 and one line of 20, down is -3 but the second bound is -6, so the box
    // starts 6 above the strip and ends at its bottom edge.
    const int top = std::min(rect.y() + down, rect.y() + rect.height() - textHeight);
    const QRect box(rect.x(), top, rect.width(), textHeight);
    // The wrap flag must match the one used for measuring, or the text could break into more lines
    // than the box was sized for.
    painter.drawText(box, Qt::AlignCenter | Qt::TextWrapAnywhere, title);
    painter.restore();
}

QMVUITabBar::QMVUITabBar(QWidget* parent)
    : View(parent)
    , m_movieTimer(new qmv::Timer(this))
{
    connect(m_movieTimer, &qmv::Timer::timeout, this, &QMVUITabBar::OnMoved);
}

QMVUITabBar::~QMVUITabBar()
{
    // The timer is a child of the bar and is deleted after this body, so it can still be stopped
    // here.
    EndMovieTimer();
}

void QMVUITabBar::SetItemList(QMVTabItemList list)
{
    // The selection and bounce indices are kept; a caller with a different list has to set them
    // itself.
    m_itemList = std::move(list);
    UpdateItemRects();
    update();
}

void QMVUITabBar::UpdateItemRects()
{
    int spacing = 0;
    int width = 0;
    QRect slot = InitDrawRect(&spacing, &width);
    const int n = GetDisplayCount();
    for (int k = 0; k < n; ++k)
    {
        if (const auto& item = m_itemList[static_cast<std::size_t>(k)])
            item->drawRect = slot;
        // Moves on even past a null item, so a slot's position depends on its index alone. Items
        // beyond the display count keep their old drawRect.
        slot.translate(spacing + width, 0);
    }
}

int QMVUITabBar::GetDisplayCount() const
{
    const int count = static_cast<int>(m_itemList.size());
    return maxDisplay >= 1 ? std::min(maxDisplay, count) : count;
}

QRect QMVUITabBar::InitDrawRect(int* spacing, int* width) const
{
    const int n = GetDisplayCount();
    const auto* profile = g_pQMVTabBarProfile.get();
    const int fixed = profile ? profile->m_nFixedIconWidth : 0;
    const int head = profile ? profile->m_nMarginHead : 0;
    const int tail = profile ? profile->m_nMarginTail : 0;
    const int slot = fixed > 9 ? fixed : kDefaultSlot;
    const int free = static_cast<int>(static_cast<double>(frame().width()) - head - tail);
    // Five items on a bar 400 wide without margins leave 400 - 320 = 80, split six ways into gaps
    // of 13; slots then start at 13, 90, 167 and so on. The n + 1 also avoids division by zero for
    // an empty list. When the slots do not fit, the gap is 0 and they run on to the right.
    const int gap = std::max(0, (free - n * slot) / (n + 1));
    if (spacing)
        *spacing = gap;
    if (width)
        *width = slot;
    return {head + gap, 0, slot, frame().height()};
}

int QMVUITabBar::GetPointAtIndex(QPoint point) const
{
    int spacing = 0;
    int width = 0;
    const QRect first = InitDrawRect(&spacing, &width);
    const int head = g_pQMVTabBarProfile ? g_pQMVTabBarProfile->m_nMarginHead : 0;
    for (int k = 0; k < static_cast<int>(m_itemList.size()); ++k)
    {
        const int left = first.x() + k * (spacing + width);
        // The first match wins, so no left edge is tested beyond the head margin. With gaps of 13
        // and slots of 64, x 82 still belongs to item 0 and x 83 to item 1, splitting the gap
        // between them. The height of the point is ignored.
        if (point.x() > head && point.x() < left + width + spacing / 2)
            return k;
    }
    return -1;
}

void QMVUITabBar::ChangeSelect(int index)
{
    // Repeating the current index must not overwrite preSelIndex, or UndoSelect would have nothing
    // to return to.
    if (index == selectIndex)
        return;
    preSelIndex = selectIndex;
    selectIndex = index;
    update();
}

void QMVUITabBar::UndoSelect()
{
    selectIndex = preSelIndex;
    update();
}

void QMVUITabBar::StarMovieTimer()
{
    EndMovieTimer();
    m_movieTimer->start(kStepMs, false);
}

void QMVUITabBar::EndMovieTimer()
{
    if (m_movieTimer->isActive())
        m_movieTimer->stop();
}

void QMVUITabBar::OnMoved()
{
    EndMovieTimer();
    ++moveOffset;
    update();
    // The timer is armed anew for every step, so the bounce ends by not restarting it. It stops at
    // step 51, three passes through the 17 offsets, after about 2.5 seconds.
    if (moveOffset > kSteps)
        moveOffset = 0;
    else
        StarMovieTimer();
}

void QMVUITabBar::OnTimer()
{
    ++m_nCount;
    update();
}

void QMVUITabBar::TouchAt(QPoint point)
{
    if (m_itemList.empty())
        return;
    const int k = GetPointAtIndex(point);
    if (k < 0 || k >= static_cast<int>(m_itemList.size()))
        return;
    // Recorded even when the same item is touched again, which is how IsSelectTheSameItem
    // recognises a repeat. Done before the report, so the delegate can check it or call
    // UndoSelect.
    preSelIndex = selectIndex;
    selectIndex = k;
    moveClick = k;
    update();
    // In this mode a press selects and sets the drag flags, but starts no bounce and sends no
    // report.
    if (g_pQMVTabBarProfile && g_pQMVTabBarProfile->m_nHandleMove != 0)
    {
        bDragged = true;
        bMoveing = false;
        return;
    }
    if (delegate)
    {
        moveOffset = 0;
        StarMovieTimer();
        // The report may change the list; the item is held for the call.
        const auto item = m_itemList[static_cast<std::size_t>(k)];
        delegate->tabBarItemClicked(item);
    }
}

void QMVUITabBar::mousePressEvent(QMouseEvent* event)
{
    TouchAt(event->position().toPoint());
}

void QMVUITabBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (qmv::Images::exists(QStringLiteral("QMVTabBarBG.png")))
        painter.drawPixmap(event->rect(), qmv::Images::pixmap(QStringLiteral("QMVTabBarBG.png"), event->rect().size()));
    int spacing = 0;
    int width = 0;
    QRect slot = InitDrawRect(&spacing, &width);
    if (qmv::Images::exists(QStringLiteral("QMVLogo.png")))
    {
        const QSize logo = qmv::Images::naturalSize(QStringLiteral("QMVLogo.png"));
        // Centred and then lowered by 3: a logo 29 high on a bar of 49 starts at 13. One as tall
        // as the bar or taller starts at 0.
        const int y = height() > logo.height() ? (height() - logo.height()) / 2 + 3 : 0;
        rectLogo = QRect(QPoint(10, y), logo);
        painter.drawPixmap(rectLogo, qmv::Images::pixmap(QStringLiteral("QMVLogo.png")));
    }
    const int n = GetDisplayCount();
    for (int k = 0; k < n; ++k)
    {
        if (const auto& item = m_itemList[static_cast<std::size_t>(k)])
        {
            item->drawRect = slot;
            // The step count runs past the table and wraps around: step 20 uses entry 3, which is
            // -3. Step 0 means at rest.
            const int offset = k == moveClick && moveOffset > 0
                                   ? MovePointArray[static_cast<std::size_t>(moveOffset) % MovePointArray.size()]
                                   : 0;
            item->DrawInRect(painter, offset, slot, k == selectIndex);
        }
        slot.translate(spacing + width, 0);
    }
}
