#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// Fonts, images and text placement shared by the quote grid's panes.
namespace qmv::hqin
{

// A font of the panes, sized in pixels, with the line height of the drawing
// context (1.15 x the size) and the glyphs centred in it.
struct CellFont
{
    CellFont(int pixelSize, bool bold);
    qreal LineHeight() const { return m_size * 1.15; }
    // From the top of a line to the baseline of its centred glyphs.
    qreal Baseline() const { return m_baseline; }
    // Remembered per text: the panes measure the same texts at every pass.
    qreal Width(const QString& text) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    int m_size;
    qreal m_baseline;

private:
    mutable QHash<QString, qreal> m_widths;
};

// Made once per size and weight for the life of the process.
const CellFont& FontOf(int pixelSize, bool bold = true);

// The vertical offset of a text h high in a box H high: (H - h) / 2 + 0.5,
// truncated.
int TextOffset(qreal boxHeight, qreal textHeight);

// The size, from start down to no less than minimum, at which the text fits
// the width; minimum when it never fits.
int FitSize(const QString& text, int start, int minimum, qreal width, bool bold = true);

// The height of a text in the font laid out in a box of the width, wrapping at
// characters, and cut to the whole lines that fit the height.
qreal WrappedHeight(const CellFont& font, const QString& text, qreal width, qreal height);

// A picture of the bundle at its own size, null when it has no artwork.
QPixmap Image(const char* name);
// The same drawn to the size in points (cached per size), null for an empty size.
QPixmap Image(const char* name, QSize size);

// Draws text on one line from the left edge at the top of a line, its glyphs
// centred on the line.
void DrawLine(QPainter& painter, const CellFont& font, const QString& text, QPointF topLeft);

// Draws text wrapped at characters to the box's width, each line centred,
// from the box's top; lines below the box are cut.
void DrawWrapped(QPainter& painter, const CellFont& font, const QString& text, const QRectF& box);

} // namespace qmv::hqin
