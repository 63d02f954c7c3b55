/*
 * Checks how the framed view picks its nine pictures by style, derives the content rectangle from
 * their sizes, and plans what to draw. LoadAllImage takes the pictures and their sizes, setFrame
 * places the content inside them, and DrawPlan lists picture and rectangle pairs that a test can
 * read without painting.
 */
#include "ui/widgets/QMVUIFrameImageView.h"

#include "platform/Images.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// A plain picture of known size, so that the expected edges are round numbers instead of depending
// on the artwork.
QPixmap Picture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::red);
    return pixmap;
}

std::unique_ptr<QMVUIFrameImageView> Frame()
{
    auto view = std::unique_ptr<QMVUIFrameImageView>(qmv::make<QMVUIFrameImageView>());
    // Turns the frame on; it has to be set before LoadAllImage, which otherwise loads no pictures.
    view->userImgFrame = 1;
    return view;
}

} // namespace

TEST(QMVUIFrameImageView, StylesChooseTheTopAndBottomEdgesAndEveryPictureExists)
{
    struct Case
    {
        int32_t asked;
        int32_t kept; // frameStyle afterwards
        const char* top;
    };
    // A style of -1 is stored as 0, while 7 is kept as it is and shares the top picture of style
    // 0.
    const Case cases[] = {
        {-1, 0, "行情左边小图_上.png"},
        {2, 2, "行情右边小图1_上中.png"},
        {3, 3, "行情右边小图2_中上边.png"},
        {7, 7, "行情左边小图_上.png"},
    };
    for (const Case& c : cases)
    {
        auto view = Frame();
        view->LoadAllImage(c.asked);
        EXPECT_EQ(view->frameStyle, c.kept) << c.asked;
        EXPECT_EQ(QMVUIFrameImageView::PictureName(c.kept, 5), QString::fromUtf8(c.top)) << c.asked;
    }
    // Emptied first, so that the last check speaks only of the 27 names asked for here.
    qmv::Images::clearMissing();
    for (int32_t style : {0, 2, 3})
        for (int piece = 0; piece < 9; ++piece)
            EXPECT_TRUE(qmv::Images::exists(QMVUIFrameImageView::PictureName(style, piece))) << style << " " << piece;
    EXPECT_TRUE(qmv::Images::missing().isEmpty());
}

TEST(QMVUIFrameImageView, EdgesFollowThePicturesAndTheContentStaysInside)
{
    auto view = Frame();
    QWidget content(view.get());
    view->setViewCenter(&content);
    view->topMargin = 4;
    view->LoadAllImage(0);
    view->setFrame({10, 20, 200, 100});
    const QSizeF edge = qmv::Images::naturalSize(QMVUIFrameImageView::PictureName(0, 5));
    EXPECT_EQ(view->frameSize.height(), edge.height());
    // The content starts one left edge in and one top edge plus the margin of 4 down; what is left
    // of 200 by 100 after both edges and the margin is its size.
    EXPECT_EQ(view->GetContentRect(), QRectF(view->frameSize.width(), view->frameSize.height() + 4,
                                             200 - view->frameSize.width() - view->frameSizeEx.width(),
                                             100 - view->frameSize.height() - view->frameSizeEx.height() - 4));
    EXPECT_EQ(QRectF(content.geometry()), view->GetContentRect());

    // Style 4 keeps the pictures and takes the sizes again.
    view->imgTop = Picture(8, 30);
    // The new top picture is 30 high, and the frame height follows it without the picture being
    // loaded over.
    view->LoadAllImage(4);
    EXPECT_EQ(view->frameSize.height(), 30);
    EXPECT_EQ(view->frameStyle, 4);
}

TEST(QMVUIFrameImageView, WithoutTheFrameTheContentCoversTheViewAndNothingIsDrawn)
{
    auto view = std::unique_ptr<QMVUIFrameImageView>(qmv::make<QMVUIFrameImageView>());
    QWidget content(view.get());
    view->setViewCenter(&content);
    view->LoadAllImage(0);
    EXPECT_TRUE(view->imgTop.isNull());
    view->setFrame({10, 20, 200, 100});
    EXPECT_EQ(content.geometry(), QRect(10, 20, 200, 100));
    EXPECT_TRUE(view->DrawPlan(QRectF(0, 0, 200, 100)).empty());
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->OnDrawRect(painter, QRectF(0, 0, 200, 100));
    painter.end();
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));
}

TEST(QMVUIFrameImageView, TheCentreTilesCoverTheAreaAndTheEdgesStretchWhenAsked)
{
    auto view = Frame();
    view->setFrame({0, 0, 120, 60});
    view->imgCenter = Picture(10, 10);
    view->imgLeftTop = Picture(5, 5);
    view->imgTop = Picture(5, 5);
    view->imgLeft = Picture(5, 5);
    view->imgRightBottom = Picture(5, 5);
    // Takes the edge sizes from the pictures, so it comes after they are set; the right and bottom
    // sizes are then put in by hand.
    view->ResetMargin();
    view->frameSizeEx = QSizeF(5, 5);

    // 95 by 40: four rows of ten, the last column for the remainder.
    auto plan = view->DrawPlan(QRectF(0, 0, 95, 40));
    const auto tiles =
        std::count_if(plan.begin(), plan.end(), [&](const auto& p) { return p.image == &view->imgCenter; });
    EXPECT_EQ(tiles, 40);
    EXPECT_EQ(plan.front().rect, QRectF(5, 5, 10, 10));
    // Tiles start at 5,5, so the tenth column is at 5 + 9 x 10 = 95 and the fourth row at 5 + 3 x
    // 10 = 35; the last column keeps its full width.
    EXPECT_EQ(plan[39].rect, QRectF(95, 35, 10, 10));
    // Forty tiles and the four edge and corner pictures set above.
    EXPECT_EQ(plan.size(), 44u); // the missing pieces are left out

    view->frameFill = 1;
    view->centerFill = 1;
    plan = view->DrawPlan(QRectF(0, 0, 95, 40));
    ASSERT_EQ(plan.size(), 5u);
    // Stretching goes by the view's 120 by 60, not by the area passed in: 120 - 5 - 5 = 110 and 60
    // - 5 - 5 = 50.
    EXPECT_EQ(plan[0].rect, QRectF(5, 5, 110, 50)); // the centre stretched over the content
    EXPECT_EQ(plan[2].rect, QRectF(5, 0, 110, 5));  // the top along it
    EXPECT_EQ(plan[3].rect, QRectF(0, 5, 5, 50));   // and the left side
    EXPECT_EQ(plan[4].rect, QRectF(115, 55, 5, 5)); // a corner keeps its size
}
