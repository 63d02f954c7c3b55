#include "screens/report/QMVUIHQINViewDrawing.h"

#include "platform/Images.h"
#include "platform/Theme.h"

#include <QPainter>
#include <QTextLayout>

#include <map>
#include <utility>
#include <vector>

namespace qmv::hqin
{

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
    const qreal width = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

const CellFont& FontOf(int pixelSize, bool bold)
{
    // Fonts are made and used on the main thread only.
    static std::map<std::pair<int, bool>, CellFont> fonts;
    const auto key = std::make_pair(std::max(1, pixelSize), bold);
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.emplace(key, CellFont(key.first, bold)).first;
    return it->second;
}

int TextOffset(qreal boxHeight, qreal textHeight)
{
    return int((boxHeight - textHeight) / 2 + 0.5);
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

qreal WrappedHeight(const CellFont& font, const QString& text, qreal width, qreal height)
{
    const qreal line = font.LineHeight();
    const int lines = int(WrapLines(font, text, width).size());
    // Only whole lines that fit the box count; one line at least.
    const int fit = std::max(1, int(height / line));
    return line * std::min(std::max(1, lines), fit);
}

void DrawWrapped(QPainter& painter, const CellFont& font, const QString& text, const QRectF& box)
{
    painter.setFont(font.m_font);
    qreal top = box.top();
    for (const auto& [start, length] : WrapLines(font, text, box.width()))
    {
        if (top + font.LineHeight() > box.bottom() + 0.5 && top > box.top())
            break;
        const QString line = text.mid(start, length);
        const qreal x = box.left() + (box.width() - font.Width(line)) / 2;
        painter.drawText(QPointF(x, top + font.Baseline()), line);
        top += font.LineHeight();
    }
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

void DrawLine(QPainter& painter, const CellFont& font, const QString& text, QPointF topLeft)
{
    painter.setFont(font.m_font);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + font.Baseline()), text);
}

} // namespace qmv::hqin
