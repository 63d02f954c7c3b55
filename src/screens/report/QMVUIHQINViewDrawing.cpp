#include "screens/report/QMVUIHQINViewDrawing.h"

#include "platform/Images.h"
#include "platform/Theme.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace qmv::hqin
{

bool SameCell(const QMVGridData& a, const QMVGridData& b)
{
    return a.nsName == b.nsName && a.clColor == b.clColor && a.cChanged == b.cChanged && a.ulColor == b.ulColor &&
           a.cPending == b.cPending;
}

bool SameCells(const std::vector<QMVGridData>& a, const std::vector<QMVGridData>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameCell);
}

bool SameColumn(const QMVColumnConfig& a, const QMVColumnConfig& b)
{
    return a.m_nColCode == b.m_nColCode && a.m_nsName == b.m_nsName && a.m_ulColor == b.m_ulColor &&
           a.m_nFontSize == b.m_nFontSize && a.m_nWidth == b.m_nWidth && a.m_cShow == b.m_cShow &&
           a.m_bCanSort == b.m_bCanSort;
}

bool SameColumns(const std::vector<QMVColumnConfig>& a, const std::vector<QMVColumnConfig>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameColumn);
}

CellFont::CellFont(int pixelSize, bool bold)
    : m_font(qmv::Theme::font(std::max(1, pixelSize), bold))
    , m_metrics(m_font)
    , m_size(std::max(1, pixelSize))
{
    const qreal glyphs = m_metrics.ascent() + m_metrics.descent();
    m_baseline = (LineHeight() - glyphs) / 2 + m_metrics.ascent();
}

qreal CellFont::Width(const QString& text) const
{
    constexpr qsizetype kLimit = 16384;
    const auto it = m_widths.constFind(text);
    if (it != m_widths.constEnd())
        return *it;
    if (m_widths.size() > kLimit)
        m_widths.clear();
    qreal width = FiguresWidth(text);
    if (width < 0)
        width = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

namespace
{

constexpr qsizetype kFiguresLimit = 256; // longer texts take the ordinary path

} // namespace

const CellFont::Figures* CellFont::FiguresOf() const
{
    if (m_figures)
        return m_figures->has_value() ? &**m_figures : nullptr;
    m_figures.emplace();
    // Each character as the shaper gives it, laid out once side by side,
    // from the engine that draws the digits: a character the font lacks
    // comes from another font and is left to the ordinary path.
    const QString chars = QString::fromUtf16(kFigureChars, qsizetype(kFigureCount));
    QTextLayout single(chars, m_font);
    single.beginLayout();
    const QTextLine line = single.createLine();
    single.endLayout();
    Figures figures;
    for (std::size_t k = 0; k < kFigureCount; ++k)
    {
        const QList<QGlyphRun> runs = single.glyphRuns(int(k), 1);
        if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1 || runs.front().glyphIndexes().front() == 0)
        {
            if (k == 0)
                return nullptr;
            continue;
        }
        if (k == 0)
            figures.font = runs.front().rawFont();
        else if (runs.front().rawFont() != figures.font)
            continue;
        figures.glyphs[k] = runs.front().glyphIndexes().front();
        figures.advances[k] = line.cursorToX(int(k) + 1) - line.cursorToX(int(k));
        figures.shaped[k] = true;
    }
    if (!figures.font.isValid())
        return nullptr;
    // Every pair of them, shaped as one text, must be the glyphs side by side
    // at their advances: no kerning, ligature or other form between them.
    QString pairs;
    std::vector<std::size_t> order;
    for (std::size_t a = 0; a < kFigureCount; ++a)
        for (std::size_t b = 0; b < kFigureCount; ++b)
            if (figures.shaped[a] && figures.shaped[b])
            {
                pairs += QChar(kFigureChars[a]);
                pairs += QChar(kFigureChars[b]);
                order.push_back(a);
                order.push_back(b);
            }
    QTextLayout joined(pairs, m_font);
    joined.beginLayout();
    joined.createLine();
    joined.endLayout();
    std::vector<std::pair<quint32, qreal>> laid;
    for (const QGlyphRun& run : joined.glyphRuns())
    {
        if (run.rawFont() != figures.font)
            return nullptr;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g)
            laid.emplace_back(glyphs[g], positions[g].x());
    }
    if (laid.size() != order.size())
        return nullptr;
    qreal x = laid.empty() ? 0 : laid.front().second;
    for (std::size_t g = 0; g < laid.size(); ++g)
    {
        if (laid[g].first != figures.glyphs[order[g]] || laid[g].second != x)
            return nullptr;
        x += figures.advances[order[g]];
    }
    m_figures->emplace(std::move(figures));
    return &**m_figures;
}

namespace
{

int FigureSlot(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    switch (u)
    {
    case u'.':
        return 10;
    case u',':
        return 11;
    case u'+':
        return 12;
    case u'-':
        return 13;
    case u'%':
        return 14;
    case u'\u4E07':
        return 15;
    case u'\u4EBF':
        return 16;
    default:
        return -1;
    }
}

} // namespace

qreal CellFont::FiguresWidth(const QString& text) const
{
    if (text.isEmpty() || text.size() > kFiguresLimit)
        return -1;
    const Figures* figures = FiguresOf();
    if (!figures)
        return -1;
    qreal width = 0;
    for (const QChar c : text)
    {
        const int slot = FigureSlot(c);
        if (slot < 0 || !figures->shaped[std::size_t(slot)])
            return -1;
        width += figures->advances[std::size_t(slot)];
    }
    return width;
}

bool CellFont::DrawFigures(QPainter& painter, const QString& text, QPointF baseline) const
{
    // Only where the glyphs become pixels: another engine (a printer, or one
    // that records the texts drawn) is given the text itself.
    const QPaintEngine* engine = painter.paintEngine();
    if (text.isEmpty() || text.size() > kFiguresLimit || !engine || engine->type() != QPaintEngine::Raster)
        return false;
    // Only where the text path would set the glyphs left to right at their
    // own size: a right-to-left painter reorders a text such as "-0.35" (one
    // whose direction comes from the text sets figures left to right), and a
    // scale, a rotation or a device of another pixel ratio shapes and hints
    // the glyphs at another size.
    const QPaintDevice* device = painter.device();
    if (painter.layoutDirection() == Qt::RightToLeft || !device || device->devicePixelRatio() != 1 ||
        painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    const Figures* figures = FiguresOf();
    if (!figures)
        return false;
    m_runGlyphs.clear();
    m_runPositions.clear();
    qreal x = 0;
    for (const QChar c : text)
    {
        const int slot = FigureSlot(c);
        if (slot < 0 || !figures->shaped[std::size_t(slot)])
            return false;
        m_runGlyphs.push_back(figures->glyphs[std::size_t(slot)]);
        m_runPositions.emplace_back(x, 0);
        x += figures->advances[std::size_t(slot)];
    }
    if (m_run.rawFont() != figures->font)
        m_run.setRawFont(figures->font);
    m_run.setRawData(m_runGlyphs.data(), m_runPositions.data(), int(m_runGlyphs.size()));
    painter.drawGlyphRun(baseline, m_run);
    return true;
}

namespace
{

// Fonts are made and used on the main thread only.
std::map<std::pair<int, bool>, CellFont>& Fonts()
{
    static std::map<std::pair<int, bool>, CellFont> fonts;
    return fonts;
}

// The fonts, their engines and glyphs go with the application, while its font
// system is still there to take them back.
void ReleaseFonts()
{
    Fonts().clear();
}

} // namespace

const CellFont& FontOf(int pixelSize, bool bold)
{
    auto& fonts = Fonts();
    if (fonts.empty())
        qAddPostRoutine(ReleaseFonts);
    const auto key = std::make_pair(std::max(1, pixelSize), bold);
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.emplace(key, CellFont(key.first, bold)).first;
    return it->second;
}

int TextOffset(qreal boxHeight, qreal textHeight)
{
    return qRound((boxHeight - textHeight) / 2);
}

int FitSize(const QString& text, int start, int minimum, qreal width, bool bold)
{
    int size = start;
    while (size > minimum && FontOf(size, bold).Width(text) > width)
        --size;
    return std::max(size, std::min(start, minimum));
}

namespace
{

// The text's lines wrapped at characters to the width: start and length.
std::vector<std::pair<int, int>> WrapLines(const CellFont& font, const QString& text, qreal width)
{
    std::vector<std::pair<int, int>> lines;
    if (text.isEmpty())
        return lines;
    if (width <= 0 || font.Width(text) <= width)
        return {{0, int(text.size())}};
    QTextLayout layout(text, font.m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(width);
        lines.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

int CellFont::Lines(const QString& text, qreal width) const
{
    constexpr int kLimit = 4096;
    auto& byText = m_lines[int(width)];
    const auto it = byText.constFind(text);
    if (it != byText.constEnd())
        return *it;
    if (byText.size() > kLimit)
        byText.clear();
    const int lines = int(WrapLines(*this, text, width).size());
    byText.insert(text, lines);
    return lines;
}

qreal WrappedHeight(const CellFont& font, const QString& text, qreal width, qreal height)
{
    const qreal line = font.LineHeight();
    const int lines = font.Lines(text, width);
    // Only whole lines that fit the box count; one line at least.
    const int fit = std::max(1, int(height / line));
    return line * std::min(std::max(1, lines), fit);
}

void DrawWrapped(QPainter& painter, const CellFont& font, const QString& text, const QRectF& box, TextCache* cache)
{
    if (!cache)
        painter.setFont(font.m_font);
    qreal top = box.top();
    for (const auto& [start, length] : WrapLines(font, text, box.width()))
    {
        if (top + font.LineHeight() > box.bottom() + 0.5 && top > box.top())
            break;
        const QString line = length == text.size() ? text : text.mid(start, length);
        const QPointF baseline(box.left() + (box.width() - font.Width(line)) / 2, top + font.Baseline());
        if (cache)
            cache->Draw(painter, font, line, baseline);
        else
            painter.drawText(baseline, line);
        top += font.LineHeight();
    }
}

void TextCache::Draw(QPainter& painter, const CellFont& font, const QString& text, QPointF baseline)
{
    // Every text of a pass goes through the cache, so it knows the painter's font.
    if (m_font != &font.m_font)
    {
        painter.setFont(font.m_font);
        m_font = &font.m_font;
    }
    // A number text is drawn from its font's glyphs, shaped once: each push
    // brings new ones, which would be shaped anew.
    if (font.DrawFigures(painter, text, baseline))
        return;
    auto& now = m_now[&font].texts;
    auto it = now.find(text);
    if (it == now.end())
    {
        // A text seen for the first time is drawn plainly, as a changing value
        // would gain nothing from a layout kept; from its second pass on it is
        // laid out once and reused.
        auto& last = m_last[&font].texts;
        const auto old = last.constFind(text);
        if (old == last.constEnd())
        {
            now.insert(text, std::nullopt);
            painter.drawText(baseline, text);
            return;
        }
        if (old->has_value())
            it = now.insert(text, *old);
        else
        {
            QStaticText laid(text);
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), font.m_font);
            it = now.insert(text, laid);
        }
    }
    else if (!it->has_value())
    {
        // Twice in one pass: worth its layout.
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font.m_font);
        *it = laid;
    }
    painter.drawStaticText(QPointF(baseline.x(), baseline.y() - font.m_metrics.ascent()), **it);
}

void TextCache::EndPass()
{
    m_last = std::move(m_now);
    m_now.clear();
    m_font = nullptr;
}

QPixmap Image(const char* name)
{
    return qmv::Images::pixmap(QString::fromLatin1(name));
}

QPixmap Image(const char* name, QSize size)
{
    if (size.isEmpty())
        return {};
    return qmv::Images::pixmap(QString::fromLatin1(name), size);
}

bool SetOpaque(QWidget& pane, bool covers)
{
    if (covers == pane.testAttribute(Qt::WA_OpaquePaintEvent))
        return false;
    pane.setAttribute(Qt::WA_OpaquePaintEvent, covers);
    return true;
}

bool IsOpaque(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb point) { return qAlpha(point) == 255; }))
            return false;
    }
    return true;
}

bool StripArt::Opaque(const QPixmap& strip)
{
    if (strip.cacheKey() == m_key)
        return m_opaque;
    m_key = strip.cacheKey();
    m_opaque = IsOpaque(strip);
    m_copy = QPixmap();
    if (m_opaque)
    {
        QImage image = strip.toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(strip.devicePixelRatio());
        m_copy = QPixmap::fromImage(std::move(image));
    }
    return m_opaque;
}

const QPixmap& StripArt::Drawn(const QPixmap& strip)
{
    return Opaque(strip) && !m_copy.isNull() ? m_copy : strip;
}

} // namespace qmv::hqin
