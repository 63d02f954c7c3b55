// The drawing context on one page: every operation it offers, drawn as the
// charts use them, saved as the picture "drawing".
#include "foundation/QMVCMacImage.h"
#include "foundation/QMVCVugCDC.h"
#include "support/Journey.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{

// Paints a 4 by 4 page of labelled samples through one drawing context and checks the pixels of
// the result. Two parallel tables, captions and painter functions, are walked by the same index,
// and that index also fixes the cell's place. The page's paint handler clears the ground, draws
// frame and caption, selects the body font and hands the context to the painter. The painters
// share that context, so state one of them changes, such as its alpha, carries over to the next.
// The test then grabs the page and looks inside each cell for a pixel that differs from the
// ground.
constexpr int32_t kGround = 0x0B0E11;
constexpr int32_t kGrid = 0x2B2B2B;
constexpr int32_t kLabel = 0xC8CDD2;
constexpr int32_t kRise = 0xFF3B30;
constexpr int32_t kFall = 0x00B400;
constexpr int32_t kAccent = 0x2F8CFF;
constexpr int32_t kYellow = 0xFFD60A;

// One cell of the page: a frame with a caption naming the operation.
struct Cell
{
    QMVCVugRect rect;
    const char* caption;
};

constexpr int kCols = 4;
constexpr int kCellWidth = 1024 / kCols;
constexpr int kCellHeight = 768 / 4;

// Entry i captions the sample drawn by entry i of kPainters, so both tables must be reordered or
// extended together.
constexpr std::array<const char*, 16> kCaptions = {
    "MoveTo / LineTo 折线",   "Line 实线 / DrawLine 虚线", "Rectangle 边框",        "FillRect 填充",
    "FillRectangle 半透明",   "FillRoundRect 圆角",        "DrawTriangle 涨跌标记", "DrawPie 饼图",
    "Polygon 多边形",         "TextOut 文字与透明度",      "TextChinese 字号字体",  "DrawText 换行与对齐",
    "GetTextExtent 文字尺寸", "GetChineseObjeceFont 适配", "SetDCAlpha 整体透明",   "QMVDrawImage 图片",
};

// Cells run row by row. Index 5 gives column 1, row 1, hence the rectangle 256, 192, 512, 384. The
// index must stay below 16, as the caption lookup has no bounds check.
Cell CellAt(int index)
{
    const int left = (index % kCols) * kCellWidth;
    const int top = (index / kCols) * kCellHeight;
    return {{left, top, left + kCellWidth, top + kCellHeight}, kCaptions[std::size_t(index)]};
}

// The inside of a cell under its caption.
QMVCVugRect Body(const Cell& cell)
{
    // Leaves 232 by 146 pixels. Starting 34 below the cell's top keeps the caption at 9 and its
    // rule at 28 outside, so neither can count as ink when the test scans this rectangle.
    return {cell.rect.left + 12, cell.rect.top + 34, cell.rect.right - 12, cell.rect.bottom - 12};
}

void DrawPolyline(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    const std::array<int, 9> values = {40, 55, 48, 70, 62, 85, 78, 95, 88};
    // Nine values make eight gaps: 232 / 8 = 29, which divides evenly, so the last point lands on
    // the right edge.
    const int step = QMVWidth(r) / int(values.size() - 1);
    // Values are percentages of the height, subtracted from the bottom because y grows downwards:
    // 40 becomes 40 * 146 / 100 = 58 pixels above it.
    dc.MoveTo(r.left, r.bottom - values[0] * QMVHeight(r) / 100, 0);
    for (std::size_t i = 1; i < values.size(); ++i)
        dc.LineTo(r.left + int(i) * step, r.bottom - values[i] * QMVHeight(r) / 100, kRise);
}

void DrawLines(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    for (int i = 0; i < 4; ++i)
    {
        const int y = r.top + 10 + i * 34;
        dc.Line(r.left, y, r.left + QMVWidth(r) / 2 - 8, y, kLabel);
        dc.DrawLine(r.left + QMVWidth(r) / 2 + 8, y, r.right, y, false, kAccent);
    }
    // Runs down the 16 pixel gap left between the two columns of lines. The sum lightens the grid
    // grey to 0x6B6B6B; no colour channel overflows into its neighbour.
    dc.DrawLine(r.left + QMVWidth(r) / 2, r.top, r.left + QMVWidth(r) / 2, r.bottom, false, kGrid + 0x404040);
}

void DrawFrames(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    for (int i = 0; i < 4; ++i)
        dc.Rectangle({r.left + i * 14, r.top + i * 14, r.right - i * 14, r.bottom - i * 14}, i % 2 ? kAccent : kLabel);
}

void DrawFills(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    const int w = QMVWidth(r) / 4;
    const std::array<int32_t, 4> colours = {kRise, kFall, kAccent, kYellow};
    for (int i = 0; i < 4; ++i)
    {
        // The bars grow from two sixths to five sixths of the height: 48, 73, 97 and 121 pixels of
        // 146.
        const int h = QMVHeight(r) * (i + 2) / 6;
        dc.FillRect({r.left + i * w + 4, r.bottom - h, r.left + (i + 1) * w - 4, r.bottom}, colours[std::size_t(i)]);
    }
}

void DrawTranslucent(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    // The three rectangles overlap, so their order matters: each later one is laid over the
    // earlier ones, with a last argument falling from 100 to 25.
    dc.FillRectangle({r.left, r.top, r.left + 130, r.top + 90}, kRise, 100);
    dc.FillRectangle({r.left + 50, r.top + 30, r.left + 180, r.top + 120}, kAccent, 50);
    dc.FillRectangle({r.left + 100, r.top + 60, r.right, r.bottom}, kYellow, 25);
}

void DrawRounded(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    dc.FillRoundRect({r.left, r.top + 10, r.left + 100, r.top + 50}, kAccent);
    dc.FillRoundRect({r.left + 120, r.top + 10, r.right, r.top + 50}, kRise);
    dc.FillRoundRect({r.left, r.top + 80, r.right, r.top + 130}, kGrid + 0x202020);
}

void DrawMarks(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    for (int i = 0; i < 4; ++i)
    {
        const int x = r.left + 24 + i * 56;
        dc.DrawTriangle(x, r.top + 40, 6 + i * 3, kRise, true);
        dc.DrawTriangle(x, r.top + 90, 6 + i * 3, kFall, false);
    }
}

void DrawPieChart(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    // The shares add up to 100, and the radius of 62 stays within half the body's height, 73.
    dc.DrawPie({r.left + QMVWidth(r) / 2, r.top + QMVHeight(r) / 2}, 62.0F,
               {{45.0F, kRise}, {25.0F, kFall}, {20.0F, kAccent}, {10.0F, kYellow}});
}

void DrawPolygons(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    // The two bottom corners close the shape under the curve, so the fill reaches down to the
    // body's lower edge.
    std::vector<QMVCVugPoint> area{{r.left, r.bottom}};
    for (int i = 0; i <= 8; ++i)
        area.push_back({r.left + i * QMVWidth(r) / 8, r.top + 30 + int(40 * std::sin(i * 0.8)) + (i % 2) * 10});
    area.push_back({r.right, r.bottom});
    dc.Polygon(area, 0x123A66, true);
    // With both corners removed after the fill, only the nine curve points remain, and the yellow
    // outline follows the top without the sides.
    area.erase(area.begin());
    area.pop_back();
    dc.Polygon(area, kYellow, false);
}

void DrawTexts(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    dc.TextOut(r.left, r.top, "浦发银行 600000", kLabel, 0);
    dc.TextOut(r.left, r.top + 24, "最新 10.52  +1.25%", kRise, 0);
    dc.TextOut(r.left, r.top + 48, "成交量 128.6万手", kYellow, 0, 0.6F);
    dc.TextOut(r.left, r.top + 72, "半透明 30%", kLabel, 0, 0.3F);
}

void DrawSizedTexts(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    int y = r.top;
    for (const float size : {12.0F, 16.0F, 20.0F, 26.0F})
    {
        const auto drawn = dc.TextChinese(r.left, y, "行情 123", kLabel, size, 0, nullptr);
        // The next line starts below the height reported for this one, so larger sizes do not run
        // into each other.
        y += drawn.height + 2;
    }
    dc.TextChinese(r.left + 130, r.top, "Serif", kYellow, 18.0F, 0, "Noto Serif CJK SC");
}

void DrawWrapped(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    const QMVCVugRect left{r.left, r.top, r.left + 110, r.bottom};
    const QMVCVugRect right{r.left + 122, r.top, r.right, r.top + 60};
    const QMVCVugRect centred{r.left + 122, r.top + 70, r.right, r.bottom};
    dc.Rectangle(left, kGrid + 0x303030);
    dc.Rectangle(right, kGrid + 0x303030);
    dc.Rectangle(centred, kGrid + 0x303030);
    // Takes the rectangle by value, so the inset applies to a copy and the frames drawn above keep
    // their full size.
    const auto inside = [](QMVCVugRect rect)
    {
        QMVDeflateRect(&rect, 5, 4, 5, 4);
        return rect;
    };
    dc.DrawText("委托已提交，请在当日委托中查看成交情况。", inside(left), 0, kLabel);
    dc.DrawText("右对齐", inside(right), 2, kYellow);
    dc.DrawText("居中", inside(centred), 1 | 4, kAccent);
}

void DrawExtents(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    int y = r.top;
    for (const char* text : {"代码", "深发展A", "1234567.89"})
    {
        const auto size = dc.GetTextExtent(text);
        // The frame uses the measured size and the text is drawn at the same corner with the same
        // selected font, so a wrong measurement shows as text that does not fit its frame.
        dc.Rectangle({r.left, y, r.left + size.width, y + size.height}, kAccent);
        dc.TextOut(r.left, y, text, kLabel, 0);
        y += size.height + 12;
    }
}

void DrawFitted(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    int x = r.left;
    for (const int box : {14, 22, 32, 44})
    {
        int charWidth = 0;
        const auto font = dc.GetChineseObjeceFont(box, box + 4, &charWidth);
        dc.Rectangle({x, r.top, x + box + 4, r.top + box}, kGrid + 0x404040);
        // Without a font the frame is still drawn and only the character is left out.
        if (font)
        {
            const auto previous = dc.SelectObjectFont(font);
            // Half of the space left over on each axis centres the character in its frame, which
            // is 4 pixels wider than it is high.
            dc.TextOut(x + (box + 4 - charWidth) / 2, r.top + (box - font->GetFontHeight()) / 2, "新", kYellow, 0);
            dc.SelectObjectFont(previous);
        }
        x += box + 16;
    }
    int digitWidth = 0;
    const auto digits = dc.GetTextObjeceFont(30, 14, &digitWidth);
    if (digits)
    {
        const auto previous = dc.SelectObjectFont(digits);
        dc.TextOut(r.left, r.top + 70, "1111", kRise, 0);
        dc.SelectObjectFont(previous);
    }
}

void DrawFaded(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    const int w = QMVWidth(r) / 4;
    for (int i = 0; i < 4; ++i)
    {
        // Alpha falls through 1.0, 0.78, 0.56 and 0.34, and applies to both the bar and the text
        // below it.
        dc.SetDCAlpha(1.0F - 0.22F * float(i));
        dc.FillRect({r.left + i * w + 3, r.top, r.left + (i + 1) * w - 3, r.top + 80}, kAccent);
        dc.TextOut(r.left + i * w + 6, r.top + 90, "透明", kLabel, 0);
    }
    // The context goes on to the next painter, and the page does not reset alpha between cells;
    // without this line the pictures would be drawn faded.
    dc.SetDCAlpha(1.0F);
}

void DrawImages(QMVCVugCDC& dc, const QMVCVugRect& r)
{
    const auto image = QMVCMacImage::CreateImageName("QMVIcon.png");
    const auto size = image->GetImageSize();
    QMVDrawImage(&dc, r.left, r.top, r.left + size.width, r.top + size.height, image.get(), 0, 0);
    // The target is twice the picture's size in both directions, which exercises scaling; the
    // calls before and after it keep the original size.
    QMVDrawImage(&dc, r.left + 64, r.top, r.left + 64 + 2 * size.width, r.top + 2 * size.height, image.get(), 0, 0);
    QMVDrawImage(&dc, r.left + 176, r.top, r.left + 176 + size.width, r.top + size.height, image.get(), 0, 0.4F);
}

using Painter = void (*)(QMVCVugCDC&, const QMVCVugRect&);
// The array size is fixed at 16. A missing entry would compile as a null pointer and crash when
// the page calls it.
constexpr std::array<Painter, 16> kPainters = {
    DrawPolyline, DrawLines, DrawFrames,     DrawFills,   DrawTranslucent, DrawRounded, DrawMarks, DrawPieChart,
    DrawPolygons, DrawTexts, DrawSizedTexts, DrawWrapped, DrawExtents,     DrawFitted,  DrawFaded, DrawImages,
};

class DrawingPage : public QWidget
{
public:
    explicit DrawingPage(QWidget* parent)
        : QWidget(parent)
    {
        setGeometry(0, 0, qmv::Window::kWidth, qmv::Window::kHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QMVCVugCDC dc(&painter);
        // Has to come first: it covers the whole widget with the exact colour that HasInk treats
        // as empty.
        dc.FillRect({0, 0, width(), height()}, kGround);
        const auto caption = QMVCMacFont::CreateFontString("", 14);
        const auto body = QMVCMacFont::CreateFontString("", 15);
        for (int i = 0; i < int(kPainters.size()); ++i)
        {
            const Cell cell = CellAt(i);
            dc.Rectangle(cell.rect, kGrid);
            dc.SelectObjectFont(caption);
            dc.TextOut(cell.rect.left + 12, cell.rect.top + 9, cell.caption, kLabel, 0);
            dc.Line(cell.rect.left + 12, cell.rect.top + 28, cell.rect.right - 12, cell.rect.top + 28, kGrid);
            // Selected anew for each cell, so a painter starts with the body font whatever the
            // caption or the previous painter had selected.
            dc.SelectObjectFont(body);
            kPainters[std::size_t(i)](dc, Body(cell));
        }
    }
};

// True when the rectangle holds a pixel other than the ground.
bool HasInk(const QImage& image, const QMVCVugRect& r)
{
    // The colour constant carries no alpha, while pixels of an RGB32 image read as opaque, so
    // 0x0B0E11 is compared as 0xFF0B0E11. Right and bottom edges are excluded from the scan.
    const QRgb ground = 0xFF000000U | uint32_t(kGround);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (image.pixel(x, y) != ground)
                return true;
    return false;
}

} // namespace

class DrawingJourney : public qmv::test::Journey
{
};

TEST_F(DrawingJourney, EveryOperationOfTheDrawingContext)
{
    // The canvas, as Qt parent, owns the page and deletes it.
    auto* page = new DrawingPage(window().canvas());
    page->show();
    settle();
    const QImage picture = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Stops the test on a different size, since the cell rectangles are fixed to 1024 by 768 and
    // HasInk reads pixels without checking bounds.
    ASSERT_EQ(picture.size(), QSize(1024, 768));
    // Expectations rather than assertions, so one blank cell does not hide others, and each
    // failure names its operation by caption.
    for (int i = 0; i < int(kPainters.size()); ++i)
        EXPECT_TRUE(HasInk(picture, Body(CellAt(i)))) << CellAt(i).caption;
    EXPECT_FALSE(QMVCMacImage::CreateImageName("QMVIcon.png")->m_hImage().isNull());
    shot(QStringLiteral("drawing"));
}
