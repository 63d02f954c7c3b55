#pragma once

#include "ui/QMVUIBaseView.h"

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <vector>

class QPainter;

// A nine-piece picture frame: four corners, four edges and a centre, with an
// optional content view kept inside the frame. The frame's pictures come in
// styles chosen by number; the edge widths and heights follow the pictures.
// Nothing is loaded or drawn while userImgFrame is 0.
class QMVUIFrameImageView : public QMVUIBaseView
{
    Q_OBJECT
public:
    using QMVUIBaseView::QMVUIBaseView;
    ~QMVUIFrameImageView() override;

    // Loads the pictures of the style (a negative style keeps the current
    // one; style 4 keeps the pictures and only takes the edge sizes again).
    void LoadAllImage(int32_t style);
    // Takes the edge sizes from the pictures and places the content view.
    void ResetMargin();
    // The rectangle inside the frame, in the view's own coordinates; the
    // view's frame itself while the frame is not used.
    QRectF GetContentRect() const;
    void setFrame(const QRect& frame) override;
    // Draws the frame for the area being drawn.
    void OnDrawRect(QPainter& painter, const QRectF& area) const;

    // One picture and where it goes.
    struct Piece
    {
        const QPixmap* image;
        QRectF rect;
    };
    // What OnDrawRect draws, in order: the centre's tiles (or the one
    // stretched centre), then the corners and edges. Pieces without a
    // picture are left out.
    std::vector<Piece> DrawPlan(const QRectF& area) const;

    // The picture names of a style's pieces, in the order of the fields.
    static QString PictureName(int32_t style, int piece);

    void setViewCenter(QWidget* view);
    QWidget* viewCenter() const { return m_viewCenter; }

    int32_t userImgFrame = 0;
    QSizeF frameSize{0, 0};   // width of the left edge, height of the top edge
    QSizeF frameSizeEx{0, 0}; // width of the right edge, height of the bottom edge
    int32_t topMargin = 0;
    QPixmap imgLeftTop;
    QPixmap imgLeftBottom;
    QPixmap imgRightTop;
    QPixmap imgRightBottom;
    QPixmap imgTop;
    QPixmap imgBottom;
    QPixmap imgLeft;
    QPixmap imgRight;
    QPixmap imgCenter;
    int32_t frameStyle = 0;
    int32_t frameFill = 0;  // edges stretched along the content
    int32_t centerFill = 0; // the centre stretched over the content, not tiled

private:
    QPointer<QWidget> m_viewCenter;
};
