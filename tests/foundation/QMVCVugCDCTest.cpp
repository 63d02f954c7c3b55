/*
 * Draws through the contexts into a small in-memory picture and reads pixels back, so the checks
 * state which pixels a call covers and which it leaves alone. Most tests build a black Canvas,
 * draw on it, end the painter and then compare. Text is checked by its measured size and by
 * scanning for pixels that differ from the ground. The rest covers fitted fonts, selection of
 * fonts and pens, calls made without a painter, and QMVCMacDC, which paints with the brush and pen
 * selected into it.
 */
#include "foundation/QMVCVugCDC.h"

#include "foundation/QMVCMacImage.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

constexpr int32_t kRed = 0xFF0000;
constexpr int32_t kBlue = 0x0000FF;
// A QRgb carries its alpha in the top byte, so this is opaque black. The two colours above are
// plain 24-bit values, as the drawing calls take them.
constexpr QRgb kGround = 0xFF000000;

// A black picture with a context drawing on it.
struct Canvas
{
    Canvas()
        : image(120, 80, QImage::Format_ARGB32)
    {
        image.fill(kGround);
        painter.begin(&image);
        // The context gets the address of the member painter, which must already be active on the
        // image and must stay in place while the context draws.
        dc.InitDC(&painter);
    }
    QRgb At(int x, int y) const { return image.pixel(x, y); }
    // Puts an opaque alpha byte on a 24-bit colour so that it can equal a stored pixel: 0xFF0000
    // becomes 0xFFFF0000.
    QRgb Colour(int32_t c) const { return 0xFF000000U | uint32_t(c); }
    void Finish() { painter.end(); }

    // Declared before the painter, hence destroyed after it: a paint device must outlive the
    // painter working on it.
    QImage image;
    QPainter painter;
    QMVCVugCDC dc;
};

} // namespace

TEST(QMVCVugCDC, LinesAndRectanglesCoverExactlyTheirPixels)
{
    Canvas canvas;
    auto& dc = canvas.dc;
    dc.MoveTo(0, 5, 0);
    dc.LineTo(9, 5, kRed);
    // MoveTo returns the position it leaves. Getting (9, 5) shows that LineTo moved the current
    // position to its end point.
    EXPECT_EQ(dc.MoveTo(50, 50, 0), (QMVCVugPoint{9, 5}));
    dc.FillRect({10, 10, 20, 20}, kBlue);
    dc.Rectangle({30, 10, 40, 20}, kRed);
    dc.DrawLine(0, 30, 11, 30, false, kRed);
    canvas.Finish();

    // Both end points belong to the line, so 0 to 9 is ten pixels. The rows above and below must
    // stay black, which rules out a thicker or smoothed line.
    for (int x = 0; x <= 9; ++x)
        EXPECT_EQ(canvas.At(x, 5), canvas.Colour(kRed)) << x;
    EXPECT_EQ(canvas.At(5, 4), kGround);
    EXPECT_EQ(canvas.At(5, 6), kGround);

    // The right and bottom edges are exclusive: a fill from 10 to 20 ends at pixel 19.
    EXPECT_EQ(canvas.At(10, 10), canvas.Colour(kBlue));
    EXPECT_EQ(canvas.At(19, 19), canvas.Colour(kBlue));
    EXPECT_EQ(canvas.At(20, 20), kGround);

    EXPECT_EQ(canvas.At(30, 10), canvas.Colour(kRed));
    EXPECT_EQ(canvas.At(39, 19), canvas.Colour(kRed));
    // Rectangle paints an outline, so its inside keeps the ground. The right border lies on column
    // 39, not on the edge value 40.
    EXPECT_EQ(canvas.At(35, 15), kGround);
    EXPECT_EQ(canvas.At(40, 15), kGround);

    // 3 on, 3 off.
    for (const int x : {0, 1, 2, 6, 7, 8})
        EXPECT_EQ(canvas.At(x, 30), canvas.Colour(kRed)) << x;
    for (const int x : {3, 4, 5, 9, 10})
        EXPECT_EQ(canvas.At(x, 30), kGround) << x;
}

TEST(QMVCVugCDC, BatchedStrokesCoverTheSamePixelsAsSingleOnes)
{
    Canvas single;
    // These separate calls produce the expected picture. The batched calls below use the same
    // coordinates, with the MoveTo and LineTo chain becoming one polyline.
    single.dc.Line(3, 4, 3, 40, kRed);
    single.dc.Line(10, 10, 60, 10, kRed);
    single.dc.MoveTo(5, 70, kBlue);
    single.dc.LineTo(30, 50, kBlue);
    single.dc.LineTo(60, 65, kBlue);
    single.dc.Rectangle({70, 5, 90, 30}, kRed);
    single.dc.Rectangle({95, 5, 110, 20}, kRed);
    single.Finish();
    Canvas batched;
    batched.dc.Lines({{{3, 4}, {3, 40}}, {{10, 10}, {60, 10}}}, kRed);
    batched.dc.Polyline({{5, 70}, {30, 50}, {60, 65}}, kBlue);
    batched.dc.Rectangles({{70, 5, 90, 30}, {95, 5, 110, 20}}, kRed);
    batched.Finish();
    // Image equality takes in the whole picture, so a stray or missing pixel anywhere fails.
    EXPECT_EQ(single.image, batched.image);
}

TEST(QMVCVugCDC, TranslucentStrokesCoverTheirPixelsAtTheirStrength)
{
    // At half opacity lines along a row or a column, alone or batched, and a
    // slanted one cover their pixels at half strength and nothing beside.
    Canvas canvas;
    // The opacity stays on the context for the calls that follow, until it is set back to 1 before
    // the last line.
    canvas.dc.SetDCAlpha(0.5f);
    canvas.dc.Line(10, 5, 60, 5, 0xFFFFFF);
    // The second segment starts and ends at (70, 20). A segment without length must still paint
    // its one pixel.
    canvas.dc.Lines({{{5, 10}, {5, 40}}, {{70, 20}, {70, 20}}}, 0xFFFFFF);
    canvas.dc.Line(20, 20, 40, 40, 0xFFFFFF);
    canvas.dc.SetDCAlpha(1.0f);
    canvas.dc.Line(80, 5, 90, 5, 0xFFFFFF);
    canvas.Finish();
    // Half-opaque white on black gives about 128 in each channel; the 2 allows for rounding. A
    // pixel painted twice would reach about 191 and fail, so overlap within a stroke shows up too.
    const auto half = [&](int x, int y) { return std::abs(qRed(canvas.At(x, y)) - 128) <= 2; };
    for (int x = 10; x <= 60; ++x)
        EXPECT_TRUE(half(x, 5)) << x;
    for (int y = 10; y <= 40; ++y)
        EXPECT_TRUE(half(5, y)) << y;
    EXPECT_TRUE(half(70, 20));
    EXPECT_TRUE(half(30, 30));
    // Neighbours just past the ends of the straight lines and directly beside them, where
    // smoothing would leave a grey trace.
    for (const auto& [x, y] : {std::pair{9, 5}, {61, 5}, {10, 4}, {10, 6}, {5, 9}, {5, 41}, {4, 20}, {71, 20}})
        EXPECT_EQ(canvas.At(x, y), kGround) << x << "," << y;
    EXPECT_EQ(canvas.At(85, 5), 0xFFFFFFFFU);
}

TEST(QMVCVugCDC, FillRectangleTakesTheOpacityInPercent)
{
    Canvas canvas;
    canvas.dc.FillRectangle({0, 0, 10, 10}, 0xFFFFFF, 50);
    // An opacity of -1 paints at full strength instead of counting as a percentage.
    canvas.dc.FillRectangle({20, 0, 30, 10}, 0xFFFFFF, -1);
    canvas.Finish();
    EXPECT_NEAR(qRed(canvas.At(5, 5)), 128, 2);
    EXPECT_EQ(canvas.At(25, 5), 0xFFFFFFFFU);
}

TEST(QMVCVugCDC, PieSectorsTurnClockwiseFromThreeOClock)
{
    Canvas canvas;
    canvas.dc.DrawPie({60, 40}, 30, {});
    canvas.dc.DrawPie({60, 40}, 30, {{0.0F, kRed}, {-1.0F, kRed}});
    // Neither an empty list nor weights without a positive sum may paint. This is read before
    // Finish because the next pie covers the same pixel.
    EXPECT_EQ(canvas.image.pixel(60, 60), kGround);
    // Equal weights give each sector 180 degrees. The first runs clockwise from the right through
    // the bottom, so (60, 60), 20 below the centre and inside the radius of 30, is red.
    canvas.dc.DrawPie({60, 40}, 30, {{1.0F, kRed}, {1.0F, kBlue}});
    canvas.Finish();
    EXPECT_EQ(canvas.At(60, 60), canvas.Colour(kRed)); // below the centre: the first half
    EXPECT_EQ(canvas.At(60, 20), canvas.Colour(kBlue));
}

TEST(QMVCVugCDC, TextSitsInItsOwnLineHeight)
{
    Canvas canvas;
    auto& dc = canvas.dc;
    const auto font = QMVCMacFont::CreateFontString("", 15);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetFontHeight(), 17);
    EXPECT_EQ(font->GetFontWidth(), 15);
    dc.SelectObjectFont(font);
    const auto extent = dc.GetTextExtent("国元8");
    EXPECT_EQ(extent.height, 17);
    // Two full-width characters of 15 already take 30, and the digit adds to that.
    EXPECT_GT(extent.width, 30);
    EXPECT_EQ(dc.TextOut(10, 20, "国元8", 0xFFFFFF, 0), extent.width);
    EXPECT_EQ(dc.TextOut(10, 20, nullptr, 0xFFFFFF, 0), 0);
    // TextChinese takes its own size, 20 here, and returns the extent of the text, so the selected
    // font of 15 must not influence the result.
    const auto bigger = dc.TextChinese(10, 50, "新", 0xFFFFFF, 20, 0, nullptr);
    EXPECT_EQ(bigger, dc.GetChineseTextExtent("新", nullptr, 20));
    EXPECT_EQ(bigger.height, 23);
    canvas.Finish();

    int top = canvas.image.height(), bottom = -1;
    // Stops at row 45 so that the second text, drawn at 50, does not widen the measured range.
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < canvas.image.width(); ++x)
            if (canvas.At(x, y) != kGround)
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(top, 20);
    EXPECT_LT(bottom, 20 + 17);
}

TEST(QMVCVugCDC, DrawTextWrapsInsideTheRectangleAndAligns)
{
    Canvas canvas;
    auto& dc = canvas.dc;
    dc.SelectObjectFont(QMVCMacFont::CreateFontString(nullptr, 12));
    EXPECT_EQ(dc.DrawText(nullptr, {0, 0, 100, 40}, 0, kRed), 0);
    const int32_t right = dc.DrawText("8", {0, 0, 100, 20}, 2, kRed);
    EXPECT_GT(right, 0);
    dc.DrawText("1111 1111 1111 1111", {0, 30, 40, 80}, 0, kRed);
    canvas.Finish();
    bool rightAligned = false;
    // An alignment of 2 must bring the digit into the last ten columns of the 100 wide box.
    for (int x = 90; x < 100; ++x)
        for (int y = 0; y < 20; ++y)
            rightAligned = rightAligned || canvas.At(x, y) != kGround;
    EXPECT_TRUE(rightAligned);
    bool wrapped = false;
    for (int x = 0; x < 40; ++x)
        for (int y = 30 + 16; y < 30 + 28; ++y) // the second row
            wrapped = wrapped || canvas.At(x, y) != kGround;
    EXPECT_TRUE(wrapped);
    // Column 45 lies past the right edge at 40, so the long text must break there and not run on.
    for (int y = 30; y < 80; ++y)
        EXPECT_EQ(canvas.At(45, y), kGround);
}

TEST(QMVCVugCDC, FittedFontsStayInsideTheirBox)
{
    const QMVCVugCDC dc;
    // Starts at -1 so that the 0 expected after a refused request proves the output was written.
    int width = -1;
    EXPECT_FALSE(dc.GetChineseObjeceFont(0, 100, &width));
    EXPECT_EQ(width, 0);
    EXPECT_FALSE(dc.GetChineseObjeceFont(20, 0, &width));
    const auto font = dc.GetChineseObjeceFont(20, 100, &width);
    ASSERT_TRUE(font);
    EXPECT_LT(font->GetFontHeight(), 20);
    EXPECT_GT(width, 0);
    QMVCVugSize chosen;
    EXPECT_TRUE(dc.GetChineseObjeceFont(200, 500, &chosen));
    // Even with this much room the chosen height is limited to 60.
    EXPECT_LE(chosen.height, 60);
    const auto digits = dc.GetTextObjeceFont(18, 8, &width);
    ASSERT_TRUE(digits);
    EXPECT_LT(width, 8);
}

TEST(QMVCVugCDC, SelectionReturnsThePreviousObjectAndNullKeepsIt)
{
    QMVCVugCDC dc;
    const auto first = dc.m_pFont();
    const auto second = QMVCMacFont::CreateFontName("ignored", 12);
    EXPECT_EQ(dc.SelectObjectFont(second), first);
    // Selecting null returns the current font without replacing it, so callers can pass on a
    // missing font and still draw.
    EXPECT_EQ(dc.SelectObjectFont(nullptr), second);
    EXPECT_EQ(dc.m_pFont(), second);
    auto pen = std::make_shared<QMVCMacPen>();
    EXPECT_EQ(dc.SelectObjectPen(pen), nullptr);
    EXPECT_EQ(dc.SelectObjectPen(nullptr), pen);
    EXPECT_FALSE(QMVCMacFont::CreateFontString("", 0));
}

TEST(QMVCVugCDC, WithoutPainterNothingIsDrawnAndZeroIsRead)
{
    // No InitDC here: drawing calls must do nothing, and calls that return a size or an extent
    // must give zero.
    QMVCVugCDC dc;
    dc.LineTo(5, 5, kRed);
    dc.FillRect({0, 0, 5, 5}, kRed);
    dc.FillRoundRect({0, 0, 5, 5}, kRed);
    dc.DrawTriangle(3, 3, 2, kRed, true);
    dc.DrawPie({3, 3}, 2, {{1.0F, kRed}});
    dc.SetDCAlpha(0.5F);
    EXPECT_EQ(dc.TextOut(0, 0, "x", kRed, 0), 0);
    EXPECT_EQ(dc.TextChinese(0, 0, "x", kRed, 12, 0, nullptr), QMVCVugSize{});
    EXPECT_EQ(dc.DrawText("x", {0, 0, 9, 9}, 0, kRed), 0);
    QMVDrawImage(&dc, 0, 0, 9, 9, nullptr, 0, 0);
    QMVDrawImage(nullptr, 0, 0, 9, 9, nullptr, 0, 0);
    const auto missing = QMVCMacImage::CreateImageName("NoSuchArtwork.png");
    // A missing picture yields an object holding a null image, not a null pointer, so its size can
    // be asked for.
    EXPECT_TRUE(missing->m_hImage().isNull());
    EXPECT_EQ(missing->GetImageSize(), QMVCVugSize{});
}

TEST(QMVCMacDC, PenAndBrushColourTheShapes)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(kGround);
    QPainter painter(&image);
    QMVCMacDC dc;
    dc.FillRect(QRectF(0, 0, 5, 5)); // no painter yet: nothing
    dc.InitDC(&painter);
    QMVCMacBrush brush;
    brush.SetVCColor(0, 0, 255);
    dc.SelectObjectBrush(&brush);
    // Null must keep the blue brush; the fill that follows proves it, as the line does for the
    // pen.
    dc.SelectObjectBrush(nullptr);
    dc.FillRect(QRectF(2, 2, 10, 10));
    QMVCMacPen pen;
    pen.SetVCColor(kRed);
    dc.SelectObjectPen(&pen);
    dc.SelectObjectPen(nullptr);
    // Half coordinates run through pixel centres, so 10.5 paints row 10.
    dc.DrawLine(QPointF(20.5, 10.5), QPointF(35.5, 10.5));
    painter.end();
    EXPECT_EQ(image.pixel(7, 7), 0xFF0000FFU);
    EXPECT_EQ(image.pixel(28, 10), 0xFFFF0000U);
    EXPECT_EQ(image.pixel(28, 5), kGround);
}
