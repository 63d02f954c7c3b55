#pragma once

#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCMacPen.h"
#include "foundation/QMVCVugRect.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The drawing context of the charts, panels and lists: lines, rectangles,
// text, polygons and images in integer coordinates and 0x00RRGGBB colours over
// a QPainter. Without a painter every operation draws nothing and reads 0.
class QMVCVugCDC
{
public:
    explicit QMVCVugCDC(QPainter* painter = nullptr);

    void InitDC(QPainter* painter);
    QPainter* m_hDC() const { return m_painter; }

    // Selection returns what was selected before; null selects nothing and
    // returns the current object.
    std::shared_ptr<QMVCMacFont> SelectObjectFont(std::shared_ptr<QMVCMacFont> font);
    std::shared_ptr<QMVCMacPen> SelectObjectPen(std::shared_ptr<QMVCMacPen> pen);
    std::shared_ptr<QMVCMacBrush> SelectObjectBrush(std::shared_ptr<QMVCMacBrush> brush);
    const std::shared_ptr<QMVCMacFont>& m_pFont() const { return m_font; }
    void setM_pFont(std::shared_ptr<QMVCMacFont> font) { m_font = std::move(font); }
    // The opacity of everything drawn after it (0-1).
    void SetDCAlpha(float alpha);

    // Makes (x, y) the current point and returns the one before; the colour
    // is not used.
    QMVCVugPoint MoveTo(int32_t x, int32_t y, int32_t colour);
    // A one-pixel line from the current point, which then becomes (x, y).
    void LineTo(int32_t x, int32_t y, int32_t colour);
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour);
    // A dashed line, 3 on and 3 off; the flag is not used.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool bUser, int32_t colour);

    // Many one-pixel lines, a polyline or rectangle outlines in one colour,
    // stroked together: a chart's candles and curves are hundreds of lines.
    void Lines(const std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>>& lines, int32_t colour);
    void Polyline(const std::vector<QMVCVugPoint>& points, int32_t colour);
    void Rectangles(const std::vector<QMVCVugRect>& rects, int32_t colour);

    void Rectangle(const QMVCVugRect& rect, int32_t colour);
    void FillRect(const QMVCVugRect& rect, int32_t colour);
    // Fills and strokes; an nFormat of 0 or more is the opacity in percent.
    void FillRectangle(const QMVCVugRect& rect, int32_t colour, int nFormat);
    void FillRoundRect(const QMVCVugRect& rect, int32_t colour);
    // A filled triangle of the radius pointing up or down from (x, y).
    void DrawTriangle(int32_t x, int32_t y, int32_t radius, int32_t colour, bool bUp);
    // One sector per (value, colour) pair, clockwise from 3 o'clock, each the
    // value's share of the sum; nothing when the sum is 1e-6 or less.
    void DrawPie(QMVCVugPoint centre, float radius, const std::vector<std::pair<float, int32_t>>& values);
    void Polygon(const std::vector<QMVCVugPoint>& points, int32_t colour, bool fill);

    // The text with its top-left corner at (x, y) in the selected font; the
    // width drawn. The format is not used; an alpha of 1e-6 or less is 1.
    int32_t TextOut(int32_t x, int32_t y, const char* text, int32_t colour, int nFormat);
    int32_t TextOut(int32_t x, int32_t y, const char* text, int32_t colour, int nFormat, float alpha);
    // The same in a copy of the selected font with another family (empty
    // keeps it) and size (below 1 keeps it); the size drawn.
    QMVCVugSize TextChinese(int32_t x, int32_t y, const char* text, int32_t colour, float size, int nFormat,
                            const char* family);
    // Word-wrapped inside the rectangle: format bit 1 centres, bit 2 aligns
    // right, bit 4 moves the top down by (height - size) / 2; the width drawn.
    int32_t DrawText(const char* text, const QMVCVugRect& rect, int nFormat, int32_t colour);

    QMVCVugSize GetTextExtent(const char* text) const;
    QMVCVugSize GetChineseTextExtent(const char* text, const char* family, float size) const;
    // The largest font of the selected family, from size down, in which "新"
    // is lower than size and narrower than width; its width goes to
    // *charWidth. Null (width 0) when none fits.
    std::shared_ptr<QMVCMacFont> GetChineseObjeceFont(int size, int width, int* charWidth) const;
    std::shared_ptr<QMVCMacFont> GetChineseObjeceFont(int size, int width, QMVCVugSize* chosen) const;
    // The same for the digit "1", which must fit strictly inside the box.
    std::shared_ptr<QMVCMacFont> GetTextObjeceFont(int size, int width, int* charWidth) const;

    static constexpr const char* kChineseProbe = "新";

private:
    void Stroke(const QPointF& from, const QPointF& to, int32_t colour, bool dashed);
    QPen StrokePen(int32_t colour) const;
    std::shared_ptr<QMVCMacFont> Derived(const char* family, float size) const;
    int32_t DrawTextAt(const QMVCMacFont& font, int32_t x, int32_t y, const char* text, int32_t colour, qreal alpha);
    std::shared_ptr<QMVCMacFont> FitFont(int size, int width, const char* probe, qreal* probeWidth,
                                         int* chosenSize) const;

    QPainter* m_painter = nullptr;
    QMVCVugPoint m_ptCurrent;
    std::shared_ptr<QMVCMacFont> m_font;
    std::shared_ptr<QMVCMacPen> m_pen;
    std::shared_ptr<QMVCMacBrush> m_brush;
};

// The small context over a painter used by the widgets: pen and brush state
// with rectangles and lines in the platform's floating-point geometry.
class QMVCMacDC
{
public:
    explicit QMVCMacDC(QPainter* painter = nullptr)
        : m_painter(painter)
    {
    }

    QMVCMacDC& InitDC(QPainter* painter);
    QPainter* m_hDC() const { return m_painter; }
    // Applies the pen's cap, join, width and colour to strokes; null is ignored.
    void SelectObjectPen(const QMVCMacPen* pen);
    // Fills, and strokes, in the brush's colour; null is ignored.
    void SelectObjectBrush(const QMVCMacBrush* brush);
    void DrawRect(const QRectF& rect);
    void FillRect(const QRectF& rect);
    void DrawLine(const QPointF& from, const QPointF& to);

private:
    QPainter* m_painter = nullptr;
    QPen m_stroke{QColor(Qt::white), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin};
    QColor m_fill{Qt::white};
};
