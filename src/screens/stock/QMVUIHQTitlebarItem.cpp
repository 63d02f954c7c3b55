/*
 * Keeps a tab's resting place, m_drawRect, apart from its frame, which leaves that place while the
 * tab is dragged or slides home. Methods that set the frame stop a running slide first, or the
 * animation would go on moving the tab. Painting uses the size of the resting place and the tab's
 * own coordinates, so it is the same wherever the tab stands.
 */
#include "screens/stock/QMVUIHQTitlebarItem.h"

#include "foundation/QMVVugColor.h"
#include "platform/SlideAnimation.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

QMVUIHQTitlebarItem::QMVUIHQTitlebarItem(QWidget* parent)
    : QMVUIBaseView(parent)
{
    // The container tracks every touch on its tabs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QMVUIHQTitlebarItem::initWithTitle(const QString& text, const QPixmap& image)
{
    setTag(0);
    title = text;
    unselectedImage = image;
    selectedColor = colorByCOLORREF(kSelectedColour);
    unselectedColor = colorByCOLORREF(kUnselectedColour);
    m_selected = false;
    m_moving = false;
    canMove = 0;
    m_movingPoint = {};
    // m_moving must be false by now: setDrawRect gives a moving tab no new frame.
    setDrawRect(QRect(0, 0, 66, 27));
}

void QMVUIHQTitlebarItem::StopSlide()
{
    if (m_slide)
        m_slide->stop();
}

bool QMVUIHQTitlebarItem::Sliding() const
{
    return m_slide && m_slide->state() == QAbstractAnimation::Running;
}

void QMVUIHQTitlebarItem::setDrawRect(const QRect& rect)
{
    m_drawRect = rect;
    // A moving tab only notes its new place; setMoving(false) or ClearsState takes it there.
    if (m_moving)
        return;
    StopSlide();
    m_movingPoint = rect.topLeft();
    setFrame(rect);
}

void QMVUIHQTitlebarItem::setMovingPoint(QPoint point)
{
    m_movingPoint = point;
    if (!m_moving)
        return;
    StopSlide();
    const QSize size = m_drawRect.size();
    // A tab of 66 x 27 with its point at (100, 50) gets its corner at (67, 37), as half of 27 is
    // cut to 13.
    setFrame(QRect(point.x() - size.width() / 2, point.y() - size.height() / 2, size.width(), size.height()));
}

void QMVUIHQTitlebarItem::setMoving(bool moving)
{
    if (m_moving == moving)
        return;
    m_moving = moving;
    StopSlide();
    // The tab goes to its place at once, whether picked up or put down; only ClearsState slides
    // it.
    setFrame(m_drawRect);
}

void QMVUIHQTitlebarItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void QMVUIHQTitlebarItem::ClearsState(bool animated)
{
    m_selected = false;
    // The flag is cleared directly, as setMoving would put the tab in its place at once and leave
    // no way to slide.
    m_moving = false;
    StopSlide();
    if (animated && frame().topLeft() != m_drawRect.topLeft())
    {
        // The slide is given only a corner to move to, so the size is put right first.
        resize(m_drawRect.size());
        m_slide = qmv::slideTo(this, m_drawRect.topLeft(), kHomeMs);
    }
    else
    {
        setFrame(m_drawRect);
    }
    update();
}

void QMVUIHQTitlebarItem::DrawInPoint(QPoint point)
{
    m_movingPoint = point;
    update();
}

void QMVUIHQTitlebarItem::DrawInRect(const QRect& rect, bool selected)
{
    m_movingPoint = rect.topLeft();
    m_selected = selected;
    update();
}

void QMVUIHQTitlebarItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame already places the tab in its parent, so it is painted from its own origin and not
    // from m_movingPoint.
    DrawInPoint(painter, QPoint(0, 0), m_selected);
}

namespace
{
void DrawCentred(QPainter& painter, const QPixmap& image, const QRect& r)
{
    if (image.isNull())
        return;
    // The size is in logical pixels: an image of 60 x 40 at a ratio of 2 counts as 30 x 20.
    const QSizeF size = image.deviceIndependentSize();
    painter.drawPixmap(QPointF(r.x() + (r.width() - size.width()) / 2, r.y() + (r.height() - size.height()) / 2),
                       image);
}
} // namespace

void QMVUIHQTitlebarItem::DrawInPoint(QPainter& painter, QPoint point, bool selected) const
{
    const QRect r(point, m_drawRect.size());
    if (selected)
    {
        // The highlight goes first, stretched over the whole tab, so that the selected image lies
        // on top of it.
        if (!hightImage.isNull())
            painter.drawPixmap(r, hightImage);
        DrawCentred(painter, selectedImage, r);
    }
    else
    {
        DrawCentred(painter, unselectedImage, r);
    }
    DrawTitle(painter, r, selected ? selectedColor : unselectedColor);
}

void QMVUIHQTitlebarItem::DrawTitle(QPainter& painter, const QRect& rect, const QColor& color) const
{
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(kTitlePixels);
    painter.setFont(font);
    painter.setPen(color.isValid() ? color : colorByCOLORREF(kNoColour));
    const QRect measured = painter.fontMetrics().boundingRect(rect, Qt::AlignHCenter | Qt::TextWrapAnywhere, title);
    // Centres the wrapped title, rounding halves up: a title 20 high in a tab of 27 gives 3.5 +
    // 0.5, so it moves down by 4.
    const int offset = int(std::trunc((rect.height() - measured.height()) / 2.0 + 0.5));
    painter.drawText(rect.translated(0, offset), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, title);
    painter.restore();
}
