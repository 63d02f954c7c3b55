#include "screens/report/QMVUIHQINCenterView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "platform/Gestures.h"
#include "screens/report/QMVUIHQINViewDrawing.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr int kDefaultRows = 20;
constexpr int kDefaultStripHeight = 43;

int ReportFontSize()
{
    return g_pDefStyle ? std::max(8, int(g_pDefStyle->m_nReportFontSize)) : 16;
}

} // namespace

QMVUIHQINCenterView::QMVUIHQINCenterView(QWidget* parent)
    : qmv::View(parent)
    , btnImage(qmv::hqin::Image("QMVReportSort.png"))
    , btnImageUp(qmv::hqin::Image("MQRAReportUp.png"))
    , btnImageDown(qmv::hqin::Image("MQRAReportDown.png"))
    , m_gestures(new qmv::Gestures(this))
{
    storeTaps.reserve(30);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_gestures->onTouch = [this](const qmv::Touch& touch) { OnTouch(touch); };
}

QMVUIHQINCenterView::~QMVUIHQINCenterView() = default;

void QMVUIHQINCenterView::setDelegate(HQINScrollViewDelegate* delegate)
{
    m_delegate = delegate;
    m_delegateAlive = delegate ? delegate->AliveToken() : std::weak_ptr<const bool>();
}

HQINScrollViewDelegate* QMVUIHQINCenterView::delegate() const
{
    const auto alive = m_delegateAlive.lock();
    return alive && *alive ? m_delegate : nullptr;
}

void QMVUIHQINCenterView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The region, not its bounding rectangle: a push repaints the cells it
    // changed, which lie apart.
    painter.setClipRegion(event->region());
    // Cells scrolled into view since a push are formatted before they are
    // drawn; a box of one that reaches past the region is drawn next.
    const QRegion fresh = FreshenCells(ayGridData, event->region().boundingRect());
    drawRect(painter);
    if (const QRegion rest = fresh - event->region(); !rest.isEmpty())
        update(rest);
}

void QMVUIHQINCenterView::drawRect(QPainter& painter)
{
    if (m_bInDraw)
        return;
    m_bInDraw = true;
    DrawBackground(painter, -1);
    if (!ayGridData.empty())
    {
        if (storeTaps.empty())
            storeTaps.push_back(0);
        DrawSelectBG(painter, storeTaps);
    }
    DrawString(painter, ayGridData);
    m_texts.EndPass();
    m_bInDraw = false;
    // The flag is decided before a pass whenever what it depends on changes;
    // a field written directly is caught up here, and what lies outside the
    // strips then shows the panes under it in the next pass.
    if (qmv::hqin::SetOpaque(*this, m_bStripsCover) && !m_bStripsCover)
        update();
}

void QMVUIHQINCenterView::DecideOpaque()
{
    // Qt plans a paint with the flag: a pane that stops covering repaints
    // whole, over the panes under it, and one that starts covering paints
    // what its strips now cover, which Qt leaves to an opaque pane alone.
    if (qmv::hqin::SetOpaque(*this, StripsCover(Strip(), rowCount)))
        update();
}

void QMVUIHQINCenterView::resizeEvent(QResizeEvent* event)
{
    qmv::View::resizeEvent(event);
    DecideOpaque();
}

void QMVUIHQINCenterView::setM_bIsOtherBG(bool light)
{
    m_bIsOtherBG = light;
    DecideOpaque();
}

void QMVUIHQINCenterView::setColCount(int n)
{
    const int before = colCount;
    colCount = n;
    if (colCount != before)
        DecideOpaque();
}

QPixmap QMVUIHQINCenterView::Strip()
{
    if (colCount == 0)
        return {};
    const char* name = m_bIsOtherBG ? "QMVUIHomePageContentBG.png" : "QMVReportContentBG.png";
    if (cellHeight < 1)
    {
        cellHeight = qmv::hqin::Image(name).height();
        if (cellHeight < 1)
            cellHeight = kDefaultStripHeight;
    }
    return qmv::hqin::Image(name, QSize(width(), cellHeight));
}

bool QMVUIHQINCenterView::StripsCover(const QPixmap& strip, int rows)
{
    if (strip.isNull() || rows != rowCount || width() < 1 || height() < 1)
        return false;
    const QSizeF size = strip.deviceIndependentSize();
    return size.width() >= width() && size.height() >= cellHeight && qint64(rows) * cellHeight >= height() &&
           StripIsOpaque(strip);
}

bool QMVUIHQINCenterView::StripIsOpaque(const QPixmap& strip)
{
    return m_stripArt.Opaque(strip);
}

void QMVUIHQINCenterView::DrawBackground(QPainter& painter, int n)
{
    const QPixmap strip = Strip();
    const int rows = (n < 0 || n >= rowCount) ? rowCount : n;
    m_bStripsCover = StripsCover(strip, rows);
    if (strip.isNull())
        return;
    const QPixmap& drawn = m_stripArt.Drawn(strip);
    const QRect clip = painter.clipBoundingRect().toAlignedRect();
    for (int i = 0; i < rows; ++i)
    {
        const QRect row(0, i * cellHeight, width(), cellHeight);
        if (clip.isEmpty() || clip.intersects(row))
            painter.drawPixmap(row.topLeft(), drawn);
    }
}

void QMVUIHQINCenterView::DrawSelectBG(QPainter& painter, const std::vector<int>& rows)
{
    if (colCount == 0)
        return;
    const QPixmap select = qmv::hqin::Image("QMVReportContentSelect.png", QSize(width(), cellHeight + 2));
    for (const int row : rows)
    {
        if (row < 0)
            continue;
        if (!select.isNull())
            painter.drawPixmap(QPoint(0, row * cellHeight), select);
        else
        {
            const uint32_t colour = g_pDefStyle ? uint32_t(g_pDefStyle->m_nReportSelected) : 0x00A0D2;
            painter.fillRect(QRect(0, row * cellHeight, width(), cellHeight), colorByCOLORREF(colour));
            nSelectRowPos = row;
        }
    }
}

QColor QMVUIHQINCenterView::TextColor(const QMVGridData& cell) const
{
    if (m_bIsOtherBG && g_pDefStyle && cell.clColor == colorByCOLORREF(uint32_t(g_pDefStyle->m_clWhite)))
        return Qt::black;
    return cell.clColor;
}

QMVUIHQINCenterView::Fitted QMVUIHQINCenterView::Fit(const QString& text, const qmv::hqin::CellFont& font,
                                                     qreal width) const
{
    // Nearly every value fits at the text font.
    if (const qreal natural = font.Width(text); natural <= width)
        return {font.m_size, natural, &font};
    Fitted fitted;
    fitted.size = qmv::hqin::FitSize(text, font.m_size, kMinFontSize, width);
    fitted.font = &qmv::hqin::FontOf(fitted.size);
    fitted.width = fitted.font->Width(text);
    return fitted;
}

std::vector<QMVUIHQINCenterView::CellLayout> QMVUIHQINCenterView::LayoutRow(int i) const
{
    if (i < 0 || i >= int(ayGridData.size()))
        return {};
    return LayoutCells(ayGridData[std::size_t(i)], i, QRegion());
}

qreal QMVUIHQINCenterView::CellWidth(std::size_t j) const
{
    const bool described = j < ayHeaderNameString.size() && ayHeaderNameString[j].m_cShow;
    return described ? ayHeaderNameString[j].m_nWidth : cellWidth;
}

QRegion QMVUIHQINCenterView::ChangedCells(const std::vector<QMVGridRow>& rows) const
{
    // The changed-value box stands 3 points outside a text as wide as its
    // cell; in rows too low for it (and the line), it reaches the rows beside.
    constexpr int kBoxMargin = 3;
    const int line = int(std::ceil(qmv::hqin::FontOf(ReportFontSize() + 2).LineHeight()));
    const int over = line + 4 * kBoxMargin > cellHeight ? line / 2 + kBoxMargin : 0;
    // A run of changed cells of a row is one rectangle; runs that meet are
    // joined, so that rows of equal height make the bands of a region at once.
    std::vector<QRect> rects;
    const auto add = [&rects](QRect rect)
    {
        if (!rects.empty() && rects.back().top() == rect.top() && rects.back().right() + 1 >= rect.left())
            rects.back().setRight(std::max(rects.back().right(), rect.right()));
        else
            rects.push_back(rect);
    };
    const std::size_t count = std::max(rows.size(), ayGridData.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const int top = int(i) * cellHeight - over;
        const int height = cellHeight + 2 * over;
        if (i >= rows.size() || i >= ayGridData.size())
        {
            add(QRect(-kBoxMargin, top, width() + 2 * kBoxMargin, height));
            continue;
        }
        const QMVGridRow& now = ayGridData[i];
        const QMVGridRow& next = rows[i];
        qreal x = 0;
        for (std::size_t j = 0; j < std::max(now.size(), next.size()); ++j)
        {
            const qreal W = CellWidth(j);
            if (j >= now.size() || j >= next.size() || !qmv::hqin::SameCell(now[j], next[j]))
            {
                const int left = int(std::floor(x)) - kBoxMargin;
                add(QRect(QPoint(left, top), QPoint(int(std::ceil(x + W)) + kBoxMargin - 1, top + height - 1)));
            }
            x += W;
        }
    }
    QRegion changed;
    if (over == 0)
        changed.setRects(rects.data(), int(rects.size()));
    else
        for (const QRect& rect : rects)
            changed += rect;
    return changed;
}

QRegion QMVUIHQINCenterView::FreshenCells(std::vector<QMVGridRow>& rows, const QRect& area) const
{
    QRegion fresh;
    if (!freshen || area.isEmpty() || cellHeight < 1)
        return fresh;
    // As in ChangedCells: the box stands 3 points outside its cell, and in
    // rows too low for it reaches the rows beside.
    constexpr int kBoxMargin = 3;
    const int line = int(std::ceil(qmv::hqin::FontOf(ReportFontSize() + 2).LineHeight()));
    const int over = line + 4 * kBoxMargin > cellHeight ? line / 2 + kBoxMargin : 0;
    const QRect near = area.adjusted(-kBoxMargin, -kBoxMargin - over, kBoxMargin, kBoxMargin + over);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const int top = int(i) * cellHeight;
        if (top > near.bottom() || top + cellHeight <= near.top())
            continue;
        QMVGridRow& row = rows[i];
        std::size_t first = row.size();
        std::size_t last = 0;
        qreal x = 0;
        qreal left = 0;
        qreal right = 0;
        for (std::size_t j = 0; j < row.size(); ++j)
        {
            const qreal W = CellWidth(j);
            if (row[j].cPending && x <= near.right() && x + W > near.left())
            {
                if (first == row.size())
                {
                    first = j;
                    left = x;
                }
                last = j;
                right = x + W;
            }
            x += W;
        }
        if (first == row.size())
            continue;
        freshen(i, row, first, last);
        fresh += QRect(QPoint(int(std::floor(left)) - kBoxMargin, top - over),
                       QPoint(int(std::ceil(right)) + kBoxMargin - 1, top + cellHeight + over - 1));
    }
    return fresh;
}

std::vector<QMVUIHQINCenterView::CellLayout> QMVUIHQINCenterView::LayoutCells(const QMVGridRow& row, int i,
                                                                              const QRegion& clip) const
{
    std::vector<CellLayout> cells;
    const bool plates = g_pDefStyle && g_pDefStyle->m_nShowStyle != 0 && haveButton && !btnImage.isNull();
    const int fontSize = ReportFontSize();
    const auto& base = qmv::hqin::FontOf(fontSize);
    const auto& large = qmv::hqin::FontOf(fontSize + 2);
    const int top = i * cellHeight;
    qreal x = 0;
    cells.reserve(row.size());
    for (std::size_t j = 0; j < row.size(); ++j)
    {
        const QMVGridData& data = row[j];
        const qreal W = CellWidth(j);
        CellLayout cell;
        cell.cell = QRectF(x, top, W, cellHeight);
        x += W;
        // A column past the content's edge (a narrow list's later values) is
        // not drawn: its changed-value box would show at the edge.
        const bool beyond = cell.cell.left() >= width();
        if (beyond || (!clip.isEmpty() && !clip.intersects(cell.cell.toAlignedRect())))
        {
            cell.skipped = true;
            cells.push_back(std::move(cell));
            continue;
        }
        cell.textBox = cell.cell;
        cell.text = data.nsName;
        cell.color = TextColor(data);
        if (plates && j == 1)
        {
            if (cell.text.isEmpty())
                cell.text = QStringLiteral(" -");
            // 5 right and 3 down, 15 narrower and 6 lower.
            cell.plate = cell.cell.adjusted(5, 3, -10, -3);
            // A fall too small to show its minus still has the fall colour.
            const bool fallColour = g_pDefStyle && data.clColor == colorByCOLORREF(uint32_t(g_pDefStyle->m_DownColor));
            cell.fall =
                cell.text.startsWith(QLatin1Char('-')) || (fallColour && qmv::IsZeroFigure(cell.text.toStdString()));
            cell.textBox = cell.plate;
        }
        const qreal boxW = cell.textBox.width();
        const qreal boxH = cell.textBox.height();
        const qreal largeWidth = large.Width(cell.text);
        // The value is drawn on one line, however wide: it is placed as one
        // line, so that a value too wide for its cell stays centred in its row.
        const qreal h = large.LineHeight();
        const qreal textTop = cell.textBox.top() + qmv::hqin::TextOffset(boxH, h);
        Fitted fitted = Fit(cell.text, base, boxW);
        const auto& font = *fitted.font;
        if (fitted.width > boxW)
        {
            // Too wide even at the smallest size: cut, and marked as cut,
            // rather than drawn over the next column's value.
            cell.text = font.m_metrics.elidedText(cell.text, Qt::ElideRight, boxW);
            fitted.width = font.Width(cell.text);
        }
        cell.fontSize = fitted.size;
        cell.textWidth = fitted.width;
        // The fitted line is centred on the line of the measuring font.
        const qreal lineTop = textTop + (large.LineHeight() - font.LineHeight()) / 2;
        cell.baseline = QPointF(cell.textBox.left() + (boxW - fitted.width) / 2, lineTop + font.Baseline());
        if (data.cChanged)
        {
            const qreal tw = std::min(largeWidth, boxW);
            cell.highlight = QRectF(cell.textBox.left() + (boxW - tw) / 2 - 3, textTop - 3, tw + 6, h + 6);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

void QMVUIHQINCenterView::DrawString(QPainter& painter, const std::vector<QMVGridRow>& rows)
{
    if (rows.empty() || storeTaps.empty())
        return;
    const int selected = storeTaps.front();
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() : QRegion();
    const int count = std::min(int(rows.size()), rowCount);
    const QColor box = colorByCOLORREF((g_pDefStyle && g_pDefStyle->m_nBackStyle != 0) ? kHighlightWhite : kHighlight);
    for (int i = 0; i < count; ++i)
    {
        const QRect rowRect(0, i * cellHeight, width(), cellHeight);
        if (!clip.isEmpty() && !clip.intersects(rowRect))
            continue;
        for (const CellLayout& cell : LayoutCells(rows[std::size_t(i)], i, clip))
        {
            if (cell.skipped)
                continue;
            if (!cell.plate.isEmpty())
            {
                const QPixmap& plate = cell.fall ? btnImageDown : btnImageUp;
                if (!plate.isNull())
                {
                    // The fall plate of the selected row blends with the selection.
                    const bool blend = cell.fall && i == selected;
                    if (blend)
                        painter.setCompositionMode(QPainter::CompositionMode_HardLight);
                    painter.drawPixmap(cell.plate, plate, QRectF(plate.rect()));
                    if (blend)
                        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                }
            }
            if (!cell.highlight.isEmpty())
                DrawChangedBox(painter, cell.highlight, box);
            if (cell.text.isEmpty())
                continue;
            const auto& font = qmv::hqin::FontOf(cell.fontSize);
            // The text of a cell that the repainted area only touches (the
            // margin of a changed value's box beside it) would be laid out and
            // clipped away whole: it is left as it stands.
            if (!clip.isEmpty())
            {
                const qreal pad = font.m_size / 2.0; // glyphs that overhang their advance, and their edges
                const QRectF ink(cell.baseline.x() - pad, cell.baseline.y() - font.m_metrics.ascent() - pad,
                                 cell.textWidth + 2 * pad, font.m_metrics.height() + 2 * pad);
                if (!clip.intersects(ink.toAlignedRect()))
                    continue;
            }
            painter.setPen(cell.color);
            m_texts.Draw(painter, font, cell.text, cell.baseline);
        }
    }
}

void QMVUIHQINCenterView::DrawChangedBox(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // Three soft fills, each a point inside the last.
    constexpr qreal kAlphas[] = {0.1, 0.3, 0.5};
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::round(device.dx()) ||
        device.dy() != std::round(device.dy()))
    {
        for (int k = 0; k < 3; ++k)
        {
            painter.setOpacity(kAlphas[k]);
            painter.fillRect(box.adjusted(k, k, -k, -k), colour);
        }
        painter.setOpacity(1);
        return;
    }
    // The pixels each fill covers, as the raster engine rounds a rectangle:
    // every edge to the nearest pixel of the device.
    const QPointF shift(device.dx(), device.dy());
    std::array<QRect, 3> rings;
    for (int k = 0; k < 3; ++k)
    {
        const QRectF r = box.adjusted(k, k, -k, -k).translated(shift);
        const int x1 = qRound(r.left());
        const int y1 = qRound(r.top());
        rings[std::size_t(k)] = QRect(x1, y1, qRound(r.right()) - x1, qRound(r.bottom()) - y1);
    }
    if (rings[0].isEmpty())
        return;
    // Composed once for its size and the places of its inner fills, and
    // drawn as one picture: a push boxes most of the values it paints.
    const QPoint origin = rings[0].topLeft();
    BoxKey key{int(colour.rgba())};
    for (std::size_t k = 0; k < rings.size(); ++k)
    {
        const QRect& ring = rings[k];
        key[1 + 4 * k] = ring.x() - origin.x();
        key[2 + 4 * k] = ring.y() - origin.y();
        key[3 + 4 * k] = ring.width();
        key[4 + 4 * k] = ring.height();
    }
    auto it = m_boxes.find(key);
    if (it == m_boxes.end())
    {
        constexpr std::size_t kBoxLimit = 256;
        if (m_boxes.size() >= kBoxLimit)
            m_boxes.clear();
        QImage image(rings[0].size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter layers(&image);
        for (std::size_t k = 0; k < rings.size(); ++k)
            if (!rings[k].isEmpty())
            {
                layers.setOpacity(kAlphas[k]);
                layers.fillRect(rings[k].translated(-origin), colour);
            }
        layers.end();
        it = m_boxes.emplace(key, std::move(image)).first;
    }
    painter.drawImage(QPointF(origin) - shift, it->second);
}

void QMVUIHQINCenterView::DoselectRow(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    storeTaps.assign(1, rows.front());
    preIndexRow = curIndexRow;
    curIndexRow = rows.front();
    update();
}

void QMVUIHQINCenterView::setSelectedIndex(int i)
{
    if (i < 0)
        return;
    // A page that keeps the marked row leaves the pane as it is.
    const bool same = curIndexRow == i && storeTaps.size() == 1 && storeTaps.front() == i;
    preIndexRow = curIndexRow;
    curIndexRow = i;
    storeTaps.assign(1, i);
    if (!same)
        update();
}

void QMVUIHQINCenterView::ClearSelection()
{
    const bool same = curIndexRow < 0 && storeTaps.size() == 1 && storeTaps.front() < 0;
    preIndexRow = curIndexRow;
    curIndexRow = -1;
    storeTaps.assign(1, -1);
    if (!same)
        update();
}

void QMVUIHQINCenterView::ChangeMaxRowCount(int n)
{
    const int before = rowCount;
    rowCount = n < 1 ? kDefaultRows : n;
    if (rowCount != before)
        DecideOpaque();
}

int QMVUIHQINCenterView::HitRow(qreal y) const
{
    const int at = int(y);
    for (int i = 0; i < int(ayGridData.size()); ++i)
        if (i * cellHeight < at && at < (i + 1) * cellHeight)
            return i;
    return -1;
}

void QMVUIHQINCenterView::OnTouch(const qmv::Touch& touch)
{
    // A drag belongs to the scroll strip: only taps choose rows.
    if (touch.phase == qmv::TouchPhase::Ended && !touch.moved)
        touchesEnded(touch.position, touch.tapCount);
}

void QMVUIHQINCenterView::touchesEnded(QPoint point, int tapCount)
{
    preIndexRow = curIndexRow;
    const int row = HitRow(point.y());
    if (row < 0)
        return;
    if (tapCount == 2 && row == curIndexRow)
        doubleTap();
    else
        singleTap(row);
}

void QMVUIHQINCenterView::singleTap(int row)
{
    curIndexRow = row;
    storeTaps.assign(1, row);
    if (row == preIndexRow)
        return;
    if (auto* target = delegate())
        target->tapOnviewSelectRow(this, storeTaps, 1);
    preIndexRow = row;
    update();
}

void QMVUIHQINCenterView::doubleTap()
{
    storeTaps.assign(1, curIndexRow);
    if (curIndexRow != preIndexRow)
        return;
    if (auto* target = delegate())
        target->tapOnviewSelectRow(this, storeTaps, 2);
    update();
}
