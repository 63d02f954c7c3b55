#pragma once

#include "foundation/QMVGridData.h"
#include "foundation/QMVSysColumn.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPixmap>
#include <QRawFont>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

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
    // The lines of the text wrapped at characters to the width; remembered.
    int Lines(const QString& text, qreal width) const;
    // Draws a text made only of the figures' characters (digits, '.', ',',
    // '+', '-', '%' and the units 万 and 亿) from glyphs shaped once for the
    // font, with its baseline at the point, in the painter's pen: the pixels
    // the ordinary text path draws. False, drawing nothing, for any other text,
    // where the font shapes them otherwise than one by one, on a painter
    // that does not raster (a recorder of texts is given the text itself),
    // and on one that lays out right to left, scales, rotates or draws on a
    // device whose pixel ratio is not 1.
    bool DrawFigures(QPainter& painter, const QString& text, QPointF baseline) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    int m_size;
    qreal m_baseline;

private:
    // The figures' characters, in the order of their slots.
    static constexpr char16_t kFigureChars[] = u"0123456789.,+-%\u4E07\u4EBF";
    static constexpr std::size_t kFigureCount = std::size(kFigureChars) - 1;
    static_assert(kFigureCount == 17, "FigureSlot numbers the characters in this order");
    struct Figures
    {
        QRawFont font;
        std::array<quint32, kFigureCount> glyphs{};
        std::array<qreal, kFigureCount> advances{};
        std::array<bool, kFigureCount> shaped{}; // drawn from this font's own glyphs
    };
    // Shaped at the first use: null where the font shapes a pair of them
    // otherwise than its two glyphs side by side.
    const Figures* FiguresOf() const;
    // The width of a text of figures from their advances; negative otherwise.
    qreal FiguresWidth(const QString& text) const;

    mutable std::optional<std::optional<Figures>> m_figures;
    mutable std::vector<quint32> m_runGlyphs;
    mutable std::vector<QPointF> m_runPositions;
    mutable QGlyphRun m_run;
    mutable QHash<QString, qreal> m_widths;
    mutable QHash<int, QHash<QString, int>> m_lines; // by width, then text
};

// Whether two cells show the same: text, colour and change mark.
bool SameCell(const QMVGridData& a, const QMVGridData& b);
bool SameCells(const std::vector<QMVGridData>& a, const std::vector<QMVGridData>& b);
// Whether two column titles are drawn the same.
bool SameColumn(const QMVColumnConfig& a, const QMVColumnConfig& b);
bool SameColumns(const std::vector<QMVColumnConfig>& a, const std::vector<QMVColumnConfig>& b);

// Made once per size and weight for the life of the application: they go
// when it ends, and are made again for one started after it.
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
// Whether every point of the picture is opaque; false for a null one.
bool IsOpaque(const QPixmap& pixmap);

// A pane's row strip, checked once for each artwork: whether it is opaque,
// and what to draw for it. An opaque strip is drawn from a copy without an
// alpha channel, which the raster engine copies where it would otherwise
// blend; its pixels are the same.
class StripArt
{
public:
    bool Opaque(const QPixmap& strip);
    const QPixmap& Drawn(const QPixmap& strip);

private:
    qint64 m_key = 0;
    bool m_opaque = false;
    QPixmap m_copy;
};
// Marks the pane opaque while its strips cover it: it then paints every point
// of what it repaints, and the panes under it need not paint there first.
// True when the mark changed.
bool SetOpaque(QWidget& pane, bool covers);

// Laid-out texts kept from one drawing pass to the next: a text drawn again
// is not shaped again. What a pass does not draw is forgotten after it.
class TextCache
{
public:
    // Draws the text on one line with its baseline at the point, in the
    // painter's pen, in the font (which it sets on the painter).
    void Draw(QPainter& painter, const CellFont& font, const QString& text, QPointF baseline);
    // Ends a pass: texts not drawn in it are dropped.
    void EndPass();

private:
    struct Generation
    {
        QHash<QString, std::optional<QStaticText>> texts; // empty until drawn twice
    };
    // By font: this pass's texts and the last pass's.
    QHash<const CellFont*, Generation> m_now;
    QHash<const CellFont*, Generation> m_last;
    const QFont* m_font = nullptr;
};

// Draws text wrapped at characters to the box's width, each line centred,
// from the box's top; lines below the box are cut.
void DrawWrapped(QPainter& painter, const CellFont& font, const QString& text, const QRectF& box,
                 TextCache* cache = nullptr);

} // namespace qmv::hqin
