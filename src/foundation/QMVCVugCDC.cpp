/*
 * Draws lines, shapes and text through a borrowed QPainter, turning integer pixel coordinates into
 * positions that cover whole pixels. Straight strokes take their pen from StrokePen, pass through
 * SetStrokePen for opacity and end in DrawStrokes, while text drawn at a point goes through
 * DrawTextAt. The selected font and pen, and the current point used by LineTo, persist between
 * calls. Drawing methods that alter the painter do so between save and restore, so the caller's
 * painter state survives. The painter must stay valid while it is set; with a null one the drawing
 * calls paint nothing.
 */
#include "foundation/QMVCVugCDC.h"

#include "foundation/QMVVugColor.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// One-pixel strokes sit on pixel centres so that they stay one pixel wide.
QPointF PixelCentre(int32_t x, int32_t y)
{
    return {x + 0.5, y + 0.5};
}

QString Text(const char* text)
{
    // Null gives a null string, which also counts as empty, so callers need one isEmpty test for
    // both null and "".
    return text ? QString::fromUtf8(text) : QString();
}

int32_t Ceil(qreal value)
{
    // The small subtraction keeps rounding noise from adding a pixel: 12.0000001 gives 12, while
    // 12.3 gives 13.
    return int32_t(std::ceil(value - 1e-6));
}

// Takes a stroke's pen, its colour carrying the painter's opacity: the raster
// engine strokes a translucent pen at full opacity on its fast path, but
// strokes any pen under a lower opacity as a filled outline, many times
// slower, for the same pixels.
void SetStrokePen(QPainter& painter, QPen pen)
{
    // Callers must save the painter first and restore it afterwards, since the opacity is set to 1
    // here. A pen alpha of 0.8 under opacity 0.5 becomes 0.4, and leaving the opacity in place
    // would apply it twice.
    const qreal opacity = painter.opacity();
    if (opacity < 1.0)
    {
        QColor colour = pen.color();
        colour.setAlphaF(colour.alphaF() * opacity);
        pen.setColor(colour);
        painter.setOpacity(1.0);
    }
    painter.setPen(pen);
}

// The pixels of a translucent one-pixel line that runs along a row or a
// column, as a rectangle (the line from centre to centre with square caps
// covers both end pixels). The raster engine blends a translucent stroke
// pixel by pixel, a rectangle row by row.
std::optional<QRect> AxisRun(const QPainter& painter, const QLineF& line)
{
    const QPen& pen = painter.pen();
    // Dashed pens are excluded because a filled rectangle would close the gaps. Under a scaling or
    // rotating transform the line need not fall on whole device pixels, so such lines are stroked
    // normally.
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1.0 || pen.color().alpha() == 255 ||
        painter.transform().type() > QTransform::TxTranslate)
        return std::nullopt;
    // Takes back the half-pixel shift of PixelCentre, so that whole numbers here mean the line
    // runs between pixel centres.
    const QPointF a = line.p1() - QPointF(0.5, 0.5);
    const QPointF b = line.p2() - QPointF(0.5, 0.5);
    const bool whole = a.x() == std::floor(a.x()) && a.y() == std::floor(a.y()) && b.x() == std::floor(b.x()) &&
                       b.y() == std::floor(b.y());
    if (!whole || (a.x() != b.x() && a.y() != b.y()))
        return std::nullopt;
    // Both corner points of this QRect constructor are inclusive: a run along a row from pixel 2
    // to pixel 6 is 5 wide and 1 high. A line of zero length gives a single pixel.
    return QRect(QPoint(int(std::min(a.x(), b.x())), int(std::min(a.y(), b.y()))),
                 QPoint(int(std::max(a.x(), b.x())), int(std::max(a.y(), b.y()))));
}

// Draws the lines in the painter's pen, translucent runs along rows and
// columns as rectangles.
void DrawStrokes(QPainter& painter, const QVector<QLineF>& lines)
{
    QVector<QLineF> rest;
    for (const QLineF& line : lines)
    {
        if (const auto run = AxisRun(painter, line))
            painter.fillRect(*run, painter.pen().color());
        else
            rest.append(line);
    }
    // Whatever is not a run is collected and drawn in one call, with the pen the caller has
    // already set.
    if (!rest.isEmpty())
        painter.drawLines(rest);
}

} // namespace

// Starts with a font of size 15, so text can be drawn before one is selected.
QMVCVugCDC::QMVCVugCDC(QPainter* painter)
    : m_painter(painter)
    , m_font(QMVCMacFont::Create({}, 15))
{
}

void QMVCVugCDC::InitDC(QPainter* painter)
{
    m_painter = painter;
    // The new painter starts with the current point at its default. The selected font, pen and
    // brush carry over.
    m_ptCurrent = {};
}

// Hands back the font that was selected before, so a caller can put it back later. A null argument
// changes nothing and only reads the current font; the pen and brush versions work the same way.
std::shared_ptr<QMVCMacFont> QMVCVugCDC::SelectObjectFont(std::shared_ptr<QMVCMacFont> font)
{
    if (!font)
        return m_font;
    return std::exchange(m_font, std::move(font));
}

std::shared_ptr<QMVCMacPen> QMVCVugCDC::SelectObjectPen(std::shared_ptr<QMVCMacPen> pen)
{
    if (!pen)
        return m_pen;
    return std::exchange(m_pen, std::move(pen));
}

std::shared_ptr<QMVCMacBrush> QMVCVugCDC::SelectObjectBrush(std::shared_ptr<QMVCMacBrush> brush)
{
    if (!brush)
        return m_brush;
    return std::exchange(m_brush, std::move(brush));
}

void QMVCVugCDC::SetDCAlpha(float alpha)
{
    // The opacity is stored in the painter itself, not in this object, so it affects every later
    // call on that painter until it is changed or a restore undoes it.
    if (m_painter)
        m_painter->setOpacity(std::clamp(qreal(alpha), 0.0, 1.0));
}

QPen QMVCVugCDC::StrokePen(int32_t colour) const
{
    if (m_pen)
        return m_pen->ToPen(colour);
    // The default pen has square caps, which extend a line between two pixel centres by half a
    // pixel at each end, so both end pixels are covered in full.
    return QPen(colorByCOLORREF(uint32_t(colour)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void QMVCVugCDC::Stroke(const QPointF& from, const QPointF& to, int32_t colour, bool dashed)
{
    if (!m_painter)
        return;
    QPen pen = StrokePen(colour);
    if (dashed)
    {
        // Square caps would lengthen every dash by half the pen width at both ends and eat into
        // the gaps.
        pen.setCapStyle(Qt::FlatCap);
        // Qt measures dash patterns in pen widths, so 3 is divided by the width to get 3 pixels on
        // and 3 off: a pen of width 2 gets 1.5 units. Widths below 1 are treated as 1, which also
        // avoids dividing by zero.
        const qreal unit = 3.0 / std::max(pen.widthF(), 1.0);
        pen.setDashPattern({unit, unit});
    }
    m_painter->save();
    SetStrokePen(*m_painter, pen);
    DrawStrokes(*m_painter, {QLineF(from, to)});
    m_painter->restore();
}

QMVCVugPoint QMVCVugCDC::MoveTo(int32_t x, int32_t y, int32_t /*colour*/)
{
    // Nothing is drawn. The earlier point is returned so that a caller can go back to it.
    return std::exchange(m_ptCurrent, QMVCVugPoint{x, y});
}

void QMVCVugCDC::LineTo(int32_t x, int32_t y, int32_t colour)
{
    Stroke(PixelCentre(m_ptCurrent.x, m_ptCurrent.y), PixelCentre(x, y), colour, false);
    // The point advances even when there is no painter, so a chain of LineTo calls stays
    // consistent.
    m_ptCurrent = {x, y};
}

void QMVCVugCDC::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour)
{
    Stroke(PixelCentre(x1, y1), PixelCentre(x2, y2), colour, false);
}

void QMVCVugCDC::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool /*bUser*/, int32_t colour)
{
    // A flat-capped dash from a pixel centre would cover half of the first
    // pixel; the line is stretched half a pixel at both ends so that each
    // dash covers whole pixels.
    const QPointF from = PixelCentre(x1, y1);
    const QPointF to = PixelCentre(x2, y2);
    const QPointF delta = to - from;
    const qreal length = std::hypot(delta.x(), delta.y());
    // For a row from x = 0.5 to 10.5 the length is 10 and the half step is 0.5, so the dashes
    // start at 0 and the line ends at 11, covering 11 whole pixels. Equal end points get no
    // stretch, which avoids dividing by zero.
    const QPointF half = length > 0 ? delta * (0.5 / length) : QPointF();
    Stroke(from - half, to + half, colour, true);
}

void QMVCVugCDC::Lines(const std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>>& lines, int32_t colour)
{
    if (!m_painter || lines.empty())
        return;
    QVector<QLineF> strokes;
    strokes.reserve(qsizetype(lines.size()));
    for (const auto& [from, to] : lines)
        strokes.append(QLineF(PixelCentre(from.x, from.y), PixelCentre(to.x, to.y)));
    // One save, one pen and one restore serve the whole batch, which is cheaper than a Line call
    // for each pair. The current point is not touched.
    m_painter->save();
    SetStrokePen(*m_painter, StrokePen(colour));
    DrawStrokes(*m_painter, strokes);
    m_painter->restore();
}

void QMVCVugCDC::Polyline(const std::vector<QMVCVugPoint>& points, int32_t colour)
{
    if (!m_painter || points.size() < 2)
        return;
    QPolygonF line;
    line.reserve(qsizetype(points.size()));
    for (const QMVCVugPoint& point : points)
        line.append(PixelCentre(point.x, point.y));
    m_painter->save();
    SetStrokePen(*m_painter, StrokePen(colour));
    // The points are drawn as one connected open line, without the rectangle shortcut of
    // DrawStrokes. The last point is not joined to the first.
    m_painter->drawPolyline(line);
    m_painter->restore();
}

void QMVCVugCDC::Rectangles(const std::vector<QMVCVugRect>& rects, int32_t colour)
{
    if (!m_painter || rects.empty())
        return;
    QVector<QRectF> outlines;
    outlines.reserve(qsizetype(rects.size()));
    for (const QMVCVugRect& rect : rects)
        if (!QMVIsRectEmpty(&rect))
            outlines.append(QRectF(rect.left + 0.5, rect.top + 0.5, qreal(rect.right) - rect.left - 1,
                                   qreal(rect.bottom) - rect.top - 1));
    m_painter->save();
    m_painter->setPen(StrokePen(colour));
    // Without this the painter's present brush would fill the outlines.
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRects(outlines);
    m_painter->restore();
}

void QMVCVugCDC::Rectangle(const QMVCVugRect& rect, int32_t colour)
{
    if (!m_painter || QMVIsRectEmpty(&rect))
        return;
    m_painter->save();
    m_painter->setPen(StrokePen(colour));
    m_painter->setBrush(Qt::NoBrush);
    // The outline lies on the rectangle's outer pixels.
    m_painter->drawRect(
        QRectF(rect.left + 0.5, rect.top + 0.5, qreal(rect.right) - rect.left - 1, qreal(rect.bottom) - rect.top - 1));
    m_painter->restore();
}

void QMVCVugCDC::FillRect(const QMVCVugRect& rect, int32_t colour)
{
    if (!m_painter || QMVIsRectEmpty(&rect))
        return;
    // This fillRect overload uses neither the painter's pen nor its brush, so no save and restore
    // are needed.
    m_painter->fillRect(QMVCVugRectMakeCG(rect), colorByCOLORREF(uint32_t(colour)));
}

void QMVCVugCDC::FillRectangle(const QMVCVugRect& rect, int32_t colour, int nFormat)
{
    if (!m_painter)
        return;
    m_painter->save();
    // From 0 upwards nFormat is an opacity in percent, applied on top of the present one: 50 under
    // an opacity of 0.5 gives 0.25. Values above 100 count as 100, and a negative value leaves the
    // opacity alone.
    if (nFormat >= 0)
        m_painter->setOpacity(m_painter->opacity() * std::min(nFormat, 100) / 100.0);
    // The fill goes first so that the outline, which lies on the rectangle's outer pixels, stays
    // visible when the selected pen differs from the fill.
    FillRect(rect, colour);
    Rectangle(rect, colour);
    m_painter->restore();
}

void QMVCVugCDC::FillRoundRect(const QMVCVugRect& rect, int32_t colour)
{
    if (!m_painter || QMVIsRectEmpty(&rect))
        return;
    // The 8-pixel round-joined stroke rounds the corners of the inset fill.
    const qreal inset = std::min({4.0, std::abs(QMVWidth(rect)) / 2.0, std::abs(QMVHeight(rect)) / 2.0});
    // The fill shrinks by half the pen width and the stroke grows it back to the original edges. A
    // 100 by 20 rectangle has an inset of 4 and a pen of 8. One of 100 by 6 has an inset of 3 and
    // a pen of 6, so the inset fill never gets a negative height.
    const QRectF area = QMVCVugRectMakeCG(rect).normalized().adjusted(inset, inset, -inset, -inset);
    const QColor fill = colorByCOLORREF(uint32_t(colour));
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(QPen(fill, 2 * inset, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->setBrush(fill);
    m_painter->drawRect(area);
    m_painter->restore();
}

void QMVCVugCDC::DrawTriangle(int32_t x, int32_t y, int32_t radius, int32_t colour, bool bUp)
{
    if (!m_painter || radius <= 0)
        return;
    const qreal r = radius;
    // The point given is the middle of the base, not the centre, and y grows downwards. For (10,
    // 20) with radius 5 the base runs from (5, 20) to (15, 20), with the tip at (10, 15) when up
    // and (10, 25) when down.
    const qreal tip = bUp ? y - r : y + r;
    const QPolygonF triangle{QPointF(x, tip), QPointF(x - r, y), QPointF(x + r, y)};
    const QColor fill = colorByCOLORREF(uint32_t(colour));
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(fill);
    m_painter->drawPolygon(triangle);
    m_painter->restore();
}

void QMVCVugCDC::DrawPie(QMVCVugPoint centre, float radius, const std::vector<std::pair<float, int32_t>>& values)
{
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!m_painter || values.empty() || !(radius > 0))
        return;
    double sum = 0;
    // Values that are negative, zero or not finite are left out here and again in the drawing
    // loop. Both tests must agree, or the slices would not add up to a full circle.
    for (const auto& [value, colour] : values)
        sum += std::isfinite(value) && value > 0 ? value : 0;
    if (sum <= 1e-6)
        return;
    const QRectF box(centre.x - radius, centre.y - radius, 2.0 * radius, 2.0 * radius);
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(Qt::NoPen);
    double start = 0; // degrees, clockwise from 3 o'clock
    for (const auto& [value, colour] : values)
    {
        if (!std::isfinite(value) || value <= 0)
            continue;
        // Values 1 and 3 have the sum 4 and get 90 and 270 degrees. The start angle adds up
        // unrounded spans, so rounding to sixteenths does not accumulate from slice to slice.
        const double span = 360.0 * value / sum;
        m_painter->setBrush(colorByCOLORREF(uint32_t(colour)));
        // Qt turns counter-clockwise in 1/16 degree.
        m_painter->drawPie(box, int(std::lround(-start * 16)), int(std::lround(-span * 16)));
        start += span;
    }
    m_painter->restore();
}

void QMVCVugCDC::Polygon(const std::vector<QMVCVugPoint>& points, int32_t colour, bool fill)
{
    if (!m_painter || points.size() < 2)
        return;
    QPolygonF polygon;
    // A filled shape has its corners on the pixel grid lines, while an outline runs through pixel
    // centres like the other strokes.
    for (const auto& point : points)
        polygon << (fill ? QPointF(point.x, point.y) : PixelCentre(point.x, point.y));
    m_painter->save();
    if (fill)
    {
        m_painter->setPen(Qt::NoPen);
        m_painter->setBrush(colorByCOLORREF(uint32_t(colour)));
        m_painter->drawPolygon(polygon);
    }
    else
    {
        m_painter->setPen(StrokePen(colour));
        // The outline is left open: a caller who wants it closed must repeat the first point at
        // the end. The filled form is closed by drawPolygon.
        m_painter->drawPolyline(polygon);
    }
    m_painter->restore();
}

int32_t QMVCVugCDC::DrawTextAt(const QMVCMacFont& font, int32_t x, int32_t y, const char* text, int32_t colour,
                               qreal alpha)
{
    const QString string = Text(text);
    if (!m_painter || string.isEmpty())
        return 0;
    m_painter->save();
    m_painter->setFont(font.m_hFont());
    m_painter->setPen(colorByCOLORREF(uint32_t(colour), alpha));
    // QPainter places text by its baseline, while y here is the top of the text, so the font's
    // baseline offset is added.
    m_painter->drawText(QPointF(x, y + font.BaselineOffset()), string);
    m_painter->restore();
    // The width is rounded up as in GetTextExtent, so measuring a text beforehand gives the same
    // number with the same font. Zero means nothing was drawn.
    return Ceil(font.TextWidth(string));
}

int32_t QMVCVugCDC::TextOut(int32_t x, int32_t y, const char* text, int32_t colour, int nFormat)
{
    return TextOut(x, y, text, colour, nFormat, 1.0F);
}

int32_t QMVCVugCDC::TextOut(int32_t x, int32_t y, const char* text, int32_t colour, int /*nFormat*/, float alpha)
{
    if (!m_font)
        return 0;
    // An alpha of zero or below stands for full opacity, not for invisible text. Values above 1
    // are cut to 1.
    const qreal opacity = alpha <= 0.000001F ? 1.0 : std::min(1.0F, alpha);
    return DrawTextAt(*m_font, x, y, text, colour, opacity);
}

// Builds a font without changing the selection. A null or empty family, or a size below 1, is
// taken from the selected font.
std::shared_ptr<QMVCMacFont> QMVCVugCDC::Derived(const char* family, float size) const
{
    const QString name = family && *family ? QString::fromUtf8(family) : (m_font ? m_font->Family() : QString());
    const qreal points = size >= 1.0F ? qreal(size) : (m_font ? m_font->PointSize() : 0.0);
    return QMVCMacFont::Create(name, points);
}

QMVCVugSize QMVCVugCDC::TextChinese(int32_t x, int32_t y, const char* text, int32_t colour, float size, int /*nFormat*/,
                                    const char* family)
{
    const auto font = Derived(family, size);
    if (!font || !m_painter)
        return {};
    const int32_t width = DrawTextAt(*font, x, y, text, colour, 1.0);
    // The height is zero whenever the width is, so empty text takes up no space.
    return {width, width > 0 ? font->GetFontHeight() : 0};
}

int32_t QMVCVugCDC::DrawText(const char* text, const QMVCVugRect& rect, int nFormat, int32_t colour)
{
    const QString string = Text(text);
    if (!m_painter || !m_font || string.isEmpty())
        return 0;
    QRectF area = QMVCVugRectMakeCG(rect);
    // Bit 4 centres vertically for a single line, using the point size as its height: a rectangle
    // 40 high with a font of 16 moves its top down by 12. The bottom edge stays, and wrapped lines
    // run on downwards from that top.
    if (nFormat & 4)
        area.setTop(area.top() + (area.height() - m_font->PointSize()) / 2);
    Qt::Alignment align = Qt::AlignLeft;
    // Bit 1 centres and bit 2 aligns right. When both are set, centring wins.
    if (nFormat & 1)
        align = Qt::AlignHCenter;
    else if (nFormat & 2)
        align = Qt::AlignRight;
    const int flags = int(align | Qt::AlignTop) | Qt::TextWordWrap;
    QRectF drawn;
    m_painter->save();
    m_painter->setFont(m_font->m_hFont());
    m_painter->setPen(colorByCOLORREF(uint32_t(colour)));
    m_painter->drawText(area, flags, string, &drawn);
    m_painter->restore();
    // This is the width of the bounding box Qt reports for the laid-out text, not that of the
    // whole string on one line.
    return Ceil(drawn.width());
}

QMVCVugSize QMVCVugCDC::GetTextExtent(const char* text) const
{
    const QString string = Text(text);
    // Measuring needs a font but no painter, so it works before InitDC.
    if (!m_font || string.isEmpty())
        return {};
    return {Ceil(m_font->TextWidth(string)), m_font->GetFontHeight()};
}

QMVCVugSize QMVCVugCDC::GetChineseTextExtent(const char* text, const char* family, float size) const
{
    const auto font = Derived(family, size);
    const QString string = Text(text);
    if (!font || string.isEmpty())
        return {};
    return {Ceil(font->TextWidth(string)), font->GetFontHeight()};
}

std::shared_ptr<QMVCMacFont> QMVCVugCDC::FitFont(int size, int width, const char* probe, qreal* probeWidth,
                                                 int* chosenSize) const
{
    *probeWidth = 0;
    *chosenSize = 0;
    if (size <= 0)
        return nullptr;
    const QString family = m_font ? m_font->Family() : QString();
    const QString text = QString::fromUtf8(probe);
    // The search steps down one point at a time from the smaller of size and 60, so the first font
    // that fits is the largest one tried. Both output pointers must be valid.
    int points = std::min(size, 60);
    for (int tries = 0; tries < size && points >= 1; ++tries, --points)
    {
        auto font = QMVCMacFont::Create(family, points);
        const qreal w = font->TextWidth(text);
        const qreal h = font->LineHeight();
        // Both limits are strict: a font whose line height equals size, or whose probe is exactly
        // width wide, is passed over for a smaller one. If none fits, the outputs stay 0 and the
        // result is null.
        if (h < size && w < width)
        {
            *probeWidth = w;
            *chosenSize = points;
            return font;
        }
    }
    return nullptr;
}

std::shared_ptr<QMVCMacFont> QMVCVugCDC::GetChineseObjeceFont(int size, int width, int* charWidth) const
{
    qreal w = 0;
    int chosen = 0;
    auto font = FitFont(size, width, kChineseProbe, &w, &chosen);
    if (charWidth)
        *charWidth = int(w);
    return font;
}

std::shared_ptr<QMVCMacFont> QMVCVugCDC::GetChineseObjeceFont(int size, int width, QMVCVugSize* chosen) const
{
    qreal w = 0;
    int points = 0;
    auto font = FitFont(size, width, kChineseProbe, &w, &points);
    if (chosen)
        *chosen = {int32_t(w), points};
    return font;
}

std::shared_ptr<QMVCMacFont> QMVCVugCDC::GetTextObjeceFont(int size, int width, int* charWidth) const
{
    qreal w = 0;
    int chosen = 0;
    // Same search as for Chinese text, but with the digit "1" as the probe, so the width limit
    // applies to that one character.
    auto font = FitFont(size, width, "1", &w, &chosen);
    if (charWidth)
        *charWidth = int(w);
    return font;
}

QMVCMacDC& QMVCMacDC::InitDC(QPainter* painter)
{
    m_painter = painter;
    // Returns the object itself so that calls can be chained. The stroke and fill set earlier are
    // kept.
    return *this;
}

void QMVCMacDC::SelectObjectPen(const QMVCMacPen* pen)
{
    if (pen)
        m_stroke = pen->ToPen();
}

void QMVCMacDC::SelectObjectBrush(const QMVCMacBrush* brush)
{
    if (!brush)
        return;
    m_fill = colorByCOLORREF(uint32_t(brush->m_clColor));
    // Selecting a brush also recolours the stroke, so FillRect gets an edge in the fill colour.
    // The order of selection matters: a pen selected afterwards brings its own colour, while a
    // brush selected after a pen keeps only the pen's width and style.
    m_stroke.setColor(m_fill);
}

void QMVCMacDC::DrawRect(const QRectF& rect)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setPen(m_stroke);
    m_painter->setBrush(Qt::NoBrush);
    // Coordinates go to Qt unchanged, without the half-pixel shift used in QMVCVugCDC, so callers
    // wanting sharp one-pixel edges have to pass pixel centres.
    m_painter->drawRect(rect);
    m_painter->restore();
}

void QMVCMacDC::FillRect(const QRectF& rect)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setPen(m_stroke);
    m_painter->setBrush(m_fill);
    // The stroke is centred on the edge, so the painted area reaches half the pen width beyond the
    // rectangle on every side: 1 pixel for a pen of width 2.
    m_painter->drawRect(rect);
    m_painter->restore();
}

void QMVCMacDC::DrawLine(const QPointF& from, const QPointF& to)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setPen(m_stroke);
    m_painter->drawLine(from, to);
    m_painter->restore();
}
