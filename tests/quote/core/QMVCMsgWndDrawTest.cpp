// The quote window's value drawers.
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <tuple>

namespace
{
// Whether any pixel of the image is near the colour 0x00RRGGBB.
bool HasColour(const QImage& image, int32_t colour)
{
    const QColor want((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by up to 29, which takes in slightly blended text edges and
            // still keeps the red, green and white used here apart.
            if (std::abs(c.red() - want.red()) < 30 && std::abs(c.green() - want.green()) < 30 &&
                std::abs(c.blue() - want.blue()) < 30)
                return true;
        }
    return false;
}

// A black image with a painter and a drawing context on it. The painter is declared after the
// image and so is destroyed before it, as Qt requires of a painter and its device.
struct Canvas
{
    Canvas()
        : image(200, 40, QImage::Format_RGB32)
    {
        image.fill(Qt::black);
        painter.begin(&image);
        dc.InitDC(&painter);
        dc.SelectObjectFont(QMVCMacFont::CreateFontName("", 16));
    }
    QImage image;
    QPainter painter;
    QMVCVugCDC dc;
};
} // namespace

// The value is compared with the reference 10000 for its colour and divided by 1000 for the cell,
// so 10500 is red and leaves 10.5 behind.
TEST(QuoteWindowDrawing, AValueIsColouredBySignOrByItsReference)
{
    const QMVCMsgWnd wnd;
    const struct
    {
        int32_t value;
        int32_t mask;
        int32_t colour;
    } cases[] = {
        {10500, 0, 0xFF0000},  // '+' rises
        {9500, 0, 0x00B400},   // '-' falls
        {9500, 0x2, 0x00B400}, // the blanked minus still falls by the reference
        {10000, 0, 0xFFFFFF},  // equal
    };
    for (const auto& c : cases)
    {
        Canvas canvas;
        QMVCMsgWnd::PriceCell cell;
        const int32_t width =
            wnd.DrawText(canvas.dc, c.value, 10000, 1000, 2, 20, 5, -1, false, true, false, false, 0, c.mask, &cell);
        // Painting is ended before the pixels are read.
        canvas.painter.end();
        EXPECT_GT(width, 0);
        EXPECT_TRUE(HasColour(canvas.image, c.colour)) << c.value << " " << c.mask;
        EXPECT_DOUBLE_EQ(cell.m_dPrice, c.value / 1000.0);
        // Left-aligned text starts at x, and the cell spans exactly the returned width.
        EXPECT_EQ(cell.m_rcPrice.left, 20);
        EXPECT_EQ(cell.m_rcPrice.right, 20 + width);
    }
}

// A change that rounds to zero shows "0.00" without a sign, in the colour of
// its direction.
TEST(QuoteWindowDrawing, AChangeTooSmallForItsDecimalsKeepsItsColour)
{
    const QMVCMsgWnd wnd;
    // A change of -1 is -0.001, which two decimals show as 0.00. Each entry also names a colour
    // that must not appear, so a sign lost in rounding cannot turn up as the wrong direction.
    for (const auto& [change, colour, other] :
         {std::tuple{-1, 0x00B400, 0xFF0000}, std::tuple{1, 0xFF0000, 0x00B400}, std::tuple{0, 0xFFFFFF, 0x00B400}})
    {
        Canvas canvas;
        QMVCMsgWnd::PriceCell cell;
        wnd.DrawText(canvas.dc, change, 0, 1000, 2, 20, 5, -1, true, true, false, false, 0, 0, &cell);
        canvas.painter.end();
        EXPECT_TRUE(HasColour(canvas.image, colour)) << change;
        EXPECT_FALSE(HasColour(canvas.image, other)) << change;
    }
}

TEST(QuoteWindowDrawing, TheSignShowsOnlyWhenAskedAndAnEmptyTextDrawsNothing)
{
    const QMVCMsgWnd wnd;
    Canvas canvas;
    // The two calls differ in one flag only, so the greater width can only come from the sign.
    const int32_t bare = wnd.DrawText(canvas.dc, 10500, 10000, 1000, 2, 100, 5, -1, false, false, false, false, 0);
    const int32_t signed_ = wnd.DrawText(canvas.dc, 10500, 10000, 1000, 2, 100, 5, -1, false, false, true, false, 0);
    EXPECT_GT(signed_, bare);
    // The cell starts with stale figures, so the checks below show that the call has overwritten
    // them.
    QMVCMsgWnd::PriceCell cell{{1, 2, 3, 4}, 9};
    // A value of 0 shows the empty mark, which is no figure.
    EXPECT_EQ(wnd.DrawText(canvas.dc, 0, 10000, 1000, 2, 100, 5, -1, false, true, false, true, 0, 0, &cell),
              canvas.dc.GetTextExtent("—").width);
    EXPECT_EQ(cell.m_dPrice, 0);
    // Right-aligned text ends one pixel left of x.
    EXPECT_EQ(cell.m_rcPrice.right, 99);
    // An empty text takes no width.
    EXPECT_EQ(QMVCMsgWnd::DrawText3(canvas.dc, "", 0, 0, -1, false, true, true, false, 0), 0);
    canvas.painter.end();
}
