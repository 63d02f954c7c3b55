/*
 * Draws a picture frame of nine pieces around an optional content widget. LoadAllImage fills the
 * picture fields and ends in ResetMargin, which turns picture sizes into edge sizes;
 * GetContentRect takes those edges off the view's frame, and both the content widget and DrawPlan
 * are placed by its result. OnDrawRect paints what DrawPlan lists, in that order. userImgFrame
 * must be non-zero before LoadAllImage is called, or neither the style nor the pictures are taken.
 */
#include "ui/widgets/QMVUIFrameImageView.h"

#include "platform/Images.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace
{

// The pieces in the order of the picture fields.
enum Piece
{
    LeftTop,
    LeftBottom,
    RightTop,
    RightBottom,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    PieceCount,
};

// Every style shares the corners, the sides and the centre; styles 2 and 3
// have top and bottom edges of their own.
constexpr std::array<const char*, PieceCount> kShared = {
    "行情左边小图_左上.png", "行情左边小图_左下.png",   "行情左边小图_右上.png",
    "行情左边小图_右下.png", "QMVFrameView_Center.png", "行情左边小图_上.png",
    "行情左边小图_下.png",   "行情左边小图_左.png",     "行情左边小图_右.png",
};

// In points, not pixels: a 64-pixel picture with a device ratio of 2 measures 32. A null picture
// gives the invalid size of -1 by -1, which must not end up as an edge size.
QSizeF PointSize(const QPixmap& image)
{
    return image.isNull() ? QSizeF() : image.deviceIndependentSize();
}

// How many tiles of the length cover the span: the whole number of tiles,
// and one more when the span's whole points leave a remainder.
int TileCount(double span, double tile)
{
    // A span of 100 with tiles of 30 gives 3, and the remainder of 10 adds one: 4 tiles. A span of
    // 90.5 gives 3, as the half point is dropped. A tile under one point makes whole 0, and the
    // test then avoids a division by zero.
    const int count = int(span / tile);
    const int whole = int(tile);
    return count + (whole > 0 && int(span) % whole != 0 ? 1 : 0);
}

} // namespace

QMVUIFrameImageView::~QMVUIFrameImageView() = default;

QString QMVUIFrameImageView::PictureName(int32_t style, int piece)
{
    // The piece indexes kShared below, so a number outside the enumerators has to stop here.
    if (piece < 0 || piece >= PieceCount)
        return {};
    if (style == 2 && piece == Top)
        return QStringLiteral("行情右边小图1_上中.png");
    if (style == 2 && piece == Bottom)
        return QStringLiteral("行情右边小图1_下中.png");
    if (style == 3 && piece == Top)
        return QStringLiteral("行情右边小图2_中上边.png");
    if (style == 3 && piece == Bottom)
        return QStringLiteral("行情右边小图2_中下边.png");
    return QString::fromUtf8(kShared[std::size_t(piece)]);
}

void QMVUIFrameImageView::LoadAllImage(int32_t style)
{
    if (userImgFrame == 0)
        return;
    if (style < 0)
    {
        if (frameStyle < 0)
            frameStyle = 0;
        style = frameStyle;
    }
    frameStyle = style;
    if (frameStyle != 4)
    {
        // The same index picks the name and the field it is loaded into, so this order must match
        // the enumerators.
        QPixmap* fields[PieceCount] = {&imgLeftTop, &imgLeftBottom, &imgRightTop, &imgRightBottom, &imgCenter,
                                       &imgTop,     &imgBottom,     &imgLeft,     &imgRight};
        for (int piece = 0; piece < PieceCount; ++piece)
            *fields[piece] = qmv::Images::pixmap(PictureName(frameStyle, piece));
    }
    ResetMargin();
}

void QMVUIFrameImageView::ResetMargin()
{
    // A null picture leaves its edge size as it was.
    if (!imgTop.isNull())
        frameSize.setHeight(PointSize(imgTop).height());
    if (!imgLeft.isNull())
        frameSize.setWidth(PointSize(imgLeft).width());
    // The content is placed before the right and bottom sizes are taken: after
    // a change of style it keeps the former ones until the next setFrame.
    if (m_viewCenter)
        m_viewCenter->setGeometry(GetContentRect().toRect());
    if (!imgRight.isNull())
        frameSizeEx.setWidth(PointSize(imgRight).width());
    if (!imgBottom.isNull())
        frameSizeEx.setHeight(PointSize(imgBottom).height());
}

QRectF QMVUIFrameImageView::GetContentRect() const
{
    const QRectF frame = geometry();
    const double left = frameSize.width();
    const double top = frameSize.height();
    if (left < 0 || top < 0 || userImgFrame == 0)
        return frame;
    // A 200 by 100 frame with side edges of 10, top and bottom edges of 8 and a topMargin of 4
    // gives x 10, y 12, width 180 and height 80.
    return {left, top + topMargin, frame.width() - left - frameSizeEx.width(),
            frame.height() - top - frameSizeEx.height() - topMargin};
}

void QMVUIFrameImageView::setFrame(const QRect& frame)
{
    // The base goes first, because GetContentRect measures from geometry().
    QMVUIBaseView::setFrame(frame);
    if (m_viewCenter)
        m_viewCenter->setGeometry(GetContentRect().toRect());
}

void QMVUIFrameImageView::setViewCenter(QWidget* view)
{
    // Only a guarded reference is kept; the widget gets its place at the next setFrame or
    // ResetMargin.
    m_viewCenter = view;
}

std::vector<QMVUIFrameImageView::Piece> QMVUIFrameImageView::DrawPlan(const QRectF& area) const
{
    // Each entry points at a picture field of this view, so a plan must not outlive the view.
    std::vector<Piece> plan;
    if (userImgFrame == 0)
        return plan;
    const QRectF content = GetContentRect();
    const double left = frameSize.width();
    const double top = frameSize.height();
    const double margin = topMargin;
    if (!imgCenter.isNull())
    {
        const QSizeF tile = PointSize(imgCenter);
        if (centerFill == 0 && tile.width() > 0 && tile.height() > 0)
        {
            // The counts come from the area being drawn, but the tiles start at the content's
            // corner, so they can run under the right and bottom edges, which are painted later.
            const int rows = TileCount(area.height(), tile.height());
            const int columns = TileCount(area.width(), tile.width());
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    plan.push_back({&imgCenter, QRectF(QPointF(content.x() + column * tile.width(),
                                                               content.y() + row * tile.height()),
                                                       tile)});
        }
        else
        {
            plan.push_back({&imgCenter, content});
        }
    }
    // Where the bottom and right edges begin: with the numbers used in GetContentRect, 8 + 80 + 4
    // = 92 and 10 + 180 = 190.
    const double bottomY = top + content.height() + margin;
    const double rightX = left + content.width();
    auto own = [](const QPixmap& image, double x, double y) { return QRectF(QPointF(x, y), PointSize(image)); };
    auto along = [&](const QPixmap& image, double x, double y, bool horizontal)
    {
        QRectF rect = own(image, x, y);
        // Only the length is stretched; the thickness stays that of the picture.
        if (frameFill != 0)
        {
            if (horizontal)
                rect.setWidth(content.width());
            else
                rect.setHeight(content.height());
        }
        return rect;
    };
    const std::array<Piece, 8> pieces = {{
        {&imgLeftTop, own(imgLeftTop, 0, margin)},
        {&imgTop, along(imgTop, left, margin, true)},
        {&imgLeft, along(imgLeft, 0, top + margin, false)},
        {&imgLeftBottom, own(imgLeftBottom, 0, bottomY)},
        {&imgBottom, along(imgBottom, left, bottomY, true)},
        {&imgRightBottom, own(imgRightBottom, rightX, bottomY)},
        {&imgRight, along(imgRight, rightX, top + margin, false)},
        {&imgRightTop, own(imgRightTop, rightX, margin)},
    }};
    for (const Piece& piece : pieces)
        if (!piece.image->isNull())
            plan.push_back(piece);
    return plan;
}

void QMVUIFrameImageView::OnDrawRect(QPainter& painter, const QRectF& area) const
{
    if (userImgFrame == 0)
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(0, 0, width(), height()));
    // The source rectangle is in the picture's pixels and the target in points, so pictures of a
    // higher device ratio are scaled down to their proper size.
    for (const Piece& piece : DrawPlan(area))
        painter.drawPixmap(piece.rect, *piece.image, QRectF(QPointF(), piece.image->size()));
    painter.restore();
}
