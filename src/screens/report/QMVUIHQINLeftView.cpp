/*
 * Draws the frozen column of row numbers, names and codes, and turns touches on it into row
 * selections or page changes. Each row owns three consecutive entries in m_labels: CreateTextView
 * sets their geometry, drawLabelInView copies the data in on every pass, and drawRect paints
 * strips, selection and text in that order. Selection is held in selectRow, curIndexRow and
 * preIndexRow; taps made here are passed to the body pane and then to the delegate, while taps
 * reported by the body arrive through tapOnviewSelectRow. The delegate may destroy this pane
 * during a call, so members are touched afterwards only behind a QPointer check.
 */
#include "screens/report/QMVUIHQINLeftView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugColor.h"
#include "platform/Gestures.h"
#include "screens/report/QMVUIHQINViewDrawing.h"
#include "screens/report/QMVUIReportGridView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int kDefaultRows = 20;
constexpr int kIndexWidth = 20;
constexpr int kIndexFontSize = 13;
constexpr int kMinLabelFont = 8;
constexpr int kTextInset = 4;

// The style's report size is raised to at least 8; without a style the size is 16, which
// CreateTextView turns into 16 for names and 12 for codes.
int ReportFontSize()
{
    return g_pDefStyle ? std::max(8, int(g_pDefStyle->m_nReportFontSize)) : 16;
}

QColor StyleColour(int32_t QMVCDisStyleObj::*field, uint32_t fallback)
{
    return colorByCOLORREF(g_pDefStyle ? uint32_t((*g_pDefStyle).*field) : fallback);
}

} // namespace

QMVUIHQINLeftView::QMVUIHQINLeftView(QWidget* parent)
    : qmv::View(parent)
    , m_gestures(new qmv::Gestures(this))
{
    m_gestures->onTouch = [this](const qmv::Touch& touch)
    {
        switch (touch.phase)
        {
        case qmv::TouchPhase::Began:
            touchesBegan(touch.position);
            break;
        case qmv::TouchPhase::Moved:
            touchesMoved();
            break;
        case qmv::TouchPhase::Ended:
            touchesEnded(touch.position, touch.tapCount);
            break;
        }
    };
}

QMVUIHQINLeftView::~QMVUIHQINLeftView() = default;

void QMVUIHQINLeftView::setDelegate(OnHQScrollViewSelectDelegate* delegate)
{
    m_delegate = delegate;
    m_delegateAlive = delegate ? delegate->AliveToken() : std::weak_ptr<const bool>();
}

// Gives null once the token has expired or reads false, so callers must test the result on every
// use. The flag has to be read as well, because a token still held elsewhere can be locked after
// it was set to false.
OnHQScrollViewSelectDelegate* QMVUIHQINLeftView::delegate() const
{
    const auto alive = m_delegateAlive.lock();
    return alive && *alive ? m_delegate : nullptr;
}

void QMVUIHQINLeftView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The region, not its bounding rectangle: a push repaints the rows whose
    // stock changed, which lie apart.
    painter.setClipRegion(event->region());
    drawRect(painter);
}

// A nested call returns at once while a pass is running. Labels are built on the first pass if
// nothing has built them yet, and their text is refreshed on every pass, so new data needs only a
// repaint. The selection is drawn only when both names and codes are present.
void QMVUIHQINLeftView::drawRect(QPainter& painter)
{
    if (m_bInDraw)
        return;
    m_bInDraw = true;
    if (!m_nInitLable)
        CreateTextView();
    DrawBackground(painter, maxRowCount);
    if (!ayNameData.empty() && !ayCodeData.empty())
        DrawSelectBG(painter, selectRow);
    drawLabelInView();
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() : QRegion();
    const QRect bounds = clip.boundingRect();
    // Row numbers, then names, then codes: one font change for each kind.
    for (std::size_t kind = 0; kind < 3; ++kind)
        for (std::size_t i = kind; i < m_labels.size(); i += 3)
        {
            const QMVRowLabel& label = m_labels[i];
            if (label.hidden || label.text.isEmpty() || label.frame.isEmpty())
                continue;
            // The text keeps a little distance from the column's edge.
            const QRect box = label.frame.adjusted(kTextInset, 0, 0, 0);
            // A cheap test made before any font fitting. The box is widened by its own height
            // above and below because a line of text can be taller than its label; the exact test
            // against the region follows once the font is known.
            if (!clip.isEmpty() && !bounds.intersects(box.adjusted(0, -box.height(), 0, box.height())))
                continue;
            const int size =
                label.shrinks ? qmv::hqin::FitSize(label.text, label.fontSize, kMinLabelFont, box.width(), label.bold)
                              : label.fontSize;
            const auto& font = qmv::hqin::FontOf(size, label.bold);
            const qreal top = box.top() + (box.height() - font.LineHeight()) / 2;
            // A text whose line lies wholly outside the repainted rows (those of
            // other stocks after a push re-sorted the list) is left as it stands.
            if (!clip.isEmpty() &&
                !clip.intersects(QRectF(box.left(), top, box.width(), font.LineHeight()).toAlignedRect()))
                continue;
            QString text = label.text;
            if (!label.shrinks && font.Width(text) > box.width())
                text = font.m_metrics.elidedText(text, Qt::ElideRight, box.width());
            // Shrunk or cut, the text fits its label: it needs no clip of its own.
            painter.setPen(label.color);
            m_texts.Draw(painter, font, text, QPointF(box.left(), top + font.Baseline()));
        }
    m_texts.EndPass();
    m_bInDraw = false;
    // A field written directly (the row height) is caught up here; what lies
    // outside the strips then shows the panes under it in the next pass.
    if (qmv::hqin::SetOpaque(*this, m_bStripsCover) && !m_bStripsCover)
        update();
}

// Has to run whenever the width, height, skin or row count changes, since each of these can alter
// whether the strips cover the pane.
void QMVUIHQINLeftView::DecideOpaque()
{
    if (qmv::hqin::SetOpaque(*this, StripsCover(Strip())))
        update();
}

void QMVUIHQINLeftView::resizeEvent(QResizeEvent* event)
{
    qmv::View::resizeEvent(event);
    DecideOpaque();
}

void QMVUIHQINLeftView::setM_bIsOtherBG(bool light)
{
    m_bIsOtherBG = light;
    DecideOpaque();
}

QPixmap QMVUIHQINLeftView::Strip()
{
    const char* name = m_bIsOtherBG ? "QMVUIHomePageContentBG.png" : "QMVReportContentBG.png";
    // A row height below 1 is replaced here by the natural height of the strip image, at least 1.
    // Callers therefore fetch the strip before they compute with cellHeight.
    if (cellHeight < 1)
        cellHeight = std::max(1, qmv::hqin::Image(name).height());
    return qmv::hqin::Image(name, QSize(width(), cellHeight));
}

bool QMVUIHQINLeftView::StripsCover(const QPixmap& strip)
{
    if (strip.isNull() || maxRowCount < 1 || width() < 1 || height() < 1)
        return false;
    // The strip is measured in device-independent units so that it compares with widget sizes on
    // high-density screens. With 20 rows of 43 the strips reach 860, enough for a pane 800 high
    // but not for one of 900. The product is taken in 64 bits so that a large row count cannot
    // overflow.
    const QSizeF size = strip.deviceIndependentSize();
    if (size.width() < width() || size.height() < cellHeight || qint64(maxRowCount) * cellHeight < height())
        return false;
    return m_stripArt.Opaque(strip);
}

// Lays out three labels per row: number, name, code. With codes shown and a row height of 42, c is
// 14: the name gets the upper 28 and the code starts at 28 with height 14. A number column or code
// line that is switched off gets a frame of zero width or height, which drawRect skips.
void QMVUIHQINLeftView::CreateTextView()
{
    const int w = width();
    const int h = cellHeight;
    const int x0 = haveIndex ? kIndexWidth : 0;
    const int c = haveCode ? h / 3 : 0;
    const int rows = std::max(0, maxRowCount);
    const int fontSize = ReportFontSize();
    m_labels.resize(std::size_t(rows) * 3);
    for (int r = 0; r < rows; ++r)
    {
        const int y = r * h;
        QMVRowLabel* row = &m_labels[std::size_t(r) * 3];
        // Tag 0 marks a label that has not been laid out yet. Only such rows take the style's
        // default colours; a later rebuild changes the geometry and leaves the colours from
        // FillLabel in place.
        const bool fresh = row[0].tag == 0;
        row[0].tag = kTagBase + 3 * r;
        row[0].frame = QRect(0, y, x0, h);
        row[0].fontSize = kIndexFontSize;
        row[0].shrinks = true;
        row[1].tag = kTagBase + 3 * r + 1;
        row[1].frame = QRect(x0, y, w - x0, h - c);
        row[1].fontSize = fontSize;
        row[1].bold = true;
        row[1].shrinks = true;
        row[2].tag = kTagBase + 3 * r + 2;
        row[2].frame = QRect(x0, y + 2 * (h / 3), w - x0, c);
        row[2].fontSize = fontSize - 4;
        if (fresh)
        {
            row[0].color = StyleColour(&QMVCDisStyleObj::m_nReportName, QMVColour::White);
            row[1].color = row[0].color;
            row[2].color = StyleColour(&QMVCDisStyleObj::m_nReportCode, 0xF4F4F4);
        }
    }
    m_nInitLable = true;
}

// Reverses the numbering of CreateTextView: kTagBase + 7 is 3 * 2 + 1, the name label of row 2.
// The pointer refers into m_labels, so do not keep it across a change of the row count.
const QMVRowLabel* QMVUIHQINLeftView::Label(int tag) const
{
    const int index = tag - kTagBase;
    if (index < 0 || index >= int(m_labels.size()))
        return nullptr;
    return &m_labels[std::size_t(index)];
}

void QMVUIHQINLeftView::FillLabel(QMVRowLabel& label, const QMVGridData& cell)
{
    label.text = cell.nsName;
    label.color = m_bIsOtherBG ? colorByCOLORREF(kLightText) : cell.clColor;
    label.hidden = false;
}

// Shows no rows at all when names and codes differ in number, since a row's name and code are
// paired by index. Rows past the data are hidden and emptied, so a shorter list leaves no old text
// behind.
void QMVUIHQINLeftView::drawLabelInView()
{
    int shown = ayNameData.size() == ayCodeData.size() ? int(ayCodeData.size()) : 0;
    shown = std::min(shown, std::min(maxRowCount, int(m_labels.size() / 3)));
    for (int r = 0; r < shown; ++r)
    {
        QMVRowLabel* row = &m_labels[std::size_t(r) * 3];
        if (haveIndex)
        {
            row[0].text = QString::asprintf("%3d", indexStarPos + r);
            row[0].hidden = false;
        }
        FillLabel(row[1], ayNameData[std::size_t(r)]);
        if (haveCode)
            FillLabel(row[2], ayCodeData[std::size_t(r)]);
    }
    for (int r = shown; r < int(m_labels.size() / 3); ++r)
        for (int k = 0; k < 3; ++k)
        {
            m_labels[std::size_t(r) * 3 + std::size_t(k)].hidden = true;
            m_labels[std::size_t(r) * 3 + std::size_t(k)].text.clear();
        }
}

void QMVUIHQINLeftView::DrawBackground(QPainter& painter, int n)
{
    const QPixmap strip = Strip();
    const int rows = (n < 1 || n >= maxRowCount) ? maxRowCount : n;
    // Only a pass that draws all the rows may claim cover; drawRect uses the result afterwards to
    // set the opaque attribute.
    m_bStripsCover = rows == maxRowCount && StripsCover(strip);
    if (strip.isNull())
        return;
    const QPixmap& drawn = m_stripArt.Drawn(strip);
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() : QRegion();
    for (int i = 0; i < rows; ++i)
    {
        const QRect row(QPoint(0, i * cellHeight), strip.deviceIndependentSize().toSize());
        // An empty clip means no limit here, so every row is drawn.
        if (clip.isEmpty() || clip.intersects(row))
            painter.drawPixmap(row.topLeft(), drawn);
    }
}

void QMVUIHQINLeftView::DrawSelectBG(QPainter& painter, const std::vector<int>& rows)
{
    const QPixmap select = qmv::hqin::Image("QMVReportContentSelect.png", QSize(width(), cellHeight + 2));
    for (const int row : rows)
    {
        // ClearSelection leaves -1 in the list to mean that no row is marked.
        if (row < 0)
            continue;
        if (!select.isNull())
            painter.drawPixmap(QPoint(0, row * cellHeight), select);
        else
        {
            const int at = inScrollView ? inScrollView->nSelectRowPos : row;
            painter.fillRect(QRect(0, at * cellHeight, width(), cellHeight),
                             StyleColour(&QMVCDisStyleObj::m_nReportSelected, 0x00A0D2));
        }
    }
}

void QMVUIHQINLeftView::setHaveIndex(int n)
{
    const bool changed = n != haveIndex;
    haveIndex = n;
    if (changed)
        CreateTextView();
}

void QMVUIHQINLeftView::setHaveCode(int n)
{
    const bool changed = n != haveCode;
    haveCode = n;
    if (changed)
        CreateTextView();
}

void QMVUIHQINLeftView::ChangeMaxRowCount(int n)
{
    if (n < 1)
        n = kDefaultRows;
    if (n == maxRowCount)
        return;
    maxRowCount = n;
    CreateTextView();
    DecideOpaque();
}

// Compares the data on show with the data given, row by row, and returns the full-width area to
// repaint. If one side's names and codes differ in number, that side counts as having no rows, so
// every row of the other side is reported.
QRegion QMVUIHQINLeftView::ChangedRows(const std::vector<QMVGridData>& names,
                                       const std::vector<QMVGridData>& codes) const
{
    // As drawLabelInView shows them: no rows unless names and codes agree.
    const auto shown = [](const std::vector<QMVGridData>& n, const std::vector<QMVGridData>& c)
    { return n.size() == c.size() ? n.size() : 0; };
    const std::size_t before = shown(ayNameData, ayCodeData);
    const std::size_t after = shown(names, codes);
    std::vector<QRect> rects;
    for (std::size_t r = 0; r < std::max(before, after); ++r)
    {
        const bool same = r < before && r < after && qmv::hqin::SameCell(ayNameData[r], names[r]) &&
                          qmv::hqin::SameCell(ayCodeData[r], codes[r]);
        if (same)
            continue;
        // With a row height of 43, changed rows 2 and 3 span 86 to 128 and 129 to 171; they touch
        // and become one rectangle from 86 to 171. Rows are visited top to bottom, which gives
        // setRects the sorted, non-overlapping rectangles it requires.
        const QRect row(0, int(r) * cellHeight, width(), cellHeight);
        // Rows that meet make one rectangle.
        if (!rects.empty() && rects.back().bottom() + 1 >= row.top())
            rects.back().setBottom(row.bottom());
        else
            rects.push_back(row);
    }
    QRegion changed;
    changed.setRects(rects.data(), int(rects.size()));
    return changed;
}

// Marks a row from code without telling the body pane or the delegate. Negative values are
// ignored; use ClearSelection to unmark.
void QMVUIHQINLeftView::setSelectedIndex(int i)
{
    if (i < 0)
        return;
    // A page that keeps the marked row leaves the pane as it is.
    const bool same = curIndexRow == i && selectRow.size() == 1 && selectRow.front() == i;
    preIndexRow = curIndexRow;
    curIndexRow = i;
    selectRow.assign(1, i);
    if (!same)
        update();
}

void QMVUIHQINLeftView::ClearSelection()
{
    const bool same = curIndexRow < 0 && selectRow.size() == 1 && selectRow.front() < 0;
    preIndexRow = curIndexRow;
    curIndexRow = -1;
    // Not empty: the pane still takes taps, which need a selection list.
    selectRow.assign(1, -1);
    if (!same)
        update();
}

// Takes a tap reported by the body pane, so the mark is not sent back to it. A single tap is
// passed on only if the row changes: with row 3 marked, a tap on 5 is reported and a second single
// tap on 5 is not. A double tap is passed on regardless.
void QMVUIHQINLeftView::tapOnviewSelectRow(QObject* /*sender*/, const std::vector<int>& rows, int clicked)
{
    if (selectRow.empty() || rows.empty())
        return;
    const int r = rows.front();
    preIndexRow = curIndexRow;
    curIndexRow = r;
    selectRow.assign(1, r);
    QPointer<QMVUIHQINLeftView> alive(this);
    if (clicked == 1 && r != preIndexRow)
    {
        if (auto* grid = delegate())
            grid->OnSelectLine(this, r, 1);
        if (alive)
            update();
    }
    else if (clicked == 2)
    {
        if (auto* grid = delegate())
            grid->OnSelectLine(this, r, 2);
    }
}

// Classifies a drag by its longer axis, equal distances counting as vertical. Past kSwipe, a drag
// to the left gives 37, right 39, up 40 and down 38; anything shorter gives 0.
int QMVUIHQINLeftView::GetMouseMoveType(QPoint point) const
{
    const int dx = point.x() - startTouchPosition.x();
    const int dy = point.y() - startTouchPosition.y();
    if (std::abs(dy) < std::abs(dx))
    {
        if (std::abs(dx) > kSwipe)
            return dx < 1 ? 37 : 39;
        return 0;
    }
    if (std::abs(dy) > kSwipe)
        return dy < 1 ? 40 : 38;
    return 0;
}

void QMVUIHQINLeftView::DealMovingEvent(int pageEvent)
{
    if (auto* grid = delegate())
        grid->OnPageChanged(this, pageEvent);
}

void QMVUIHQINLeftView::touchesBegan(QPoint point)
{
    startTouchPosition = point;
    iMouseMove = 0;
}

void QMVUIHQINLeftView::touchesMoved()
{
    // Only zero or non-zero matters to touchesEnded; touchesBegan resets it for the next touch.
    iMouseMove = 4096;
}

// Both comparisons are strict, so a touch exactly on a boundary hits nothing: with a row height of
// 43, y 43 gives -1 and y 44 gives row 1. Only rows that have a name can be hit.
int QMVUIHQINLeftView::HitRow(qreal y) const
{
    const int at = int(y);
    for (int i = 0; i < int(ayNameData.size()); ++i)
        if (i * cellHeight < at && at < (i + 1) * cellHeight)
            return i;
    return -1;
}

// A swipe ends in a page change and never selects. A movement too short for a swipe falls through
// and is handled as a tap.
void QMVUIHQINLeftView::touchesEnded(QPoint point, int tapCount)
{
    if (ayNameData.empty() || selectRow.empty())
        return;
    if (iMouseMove)
    {
        const int pageEvent = GetMouseMoveType(point);
        if (pageEvent != 0)
        {
            iMouseMove = 0;
            DealMovingEvent(pageEvent);
            return;
        }
    }
    const int row = HitRow(point.y());
    if (row < 0)
        return;
    preIndexRow = curIndexRow;
    // A second tap counts as double only on the row already marked; if it lands on another row, it
    // selects that row like a single tap.
    if (tapCount == 2 && row == curIndexRow)
        doubleTap();
    else
        singleTap(row);
}

// The body pane is marked before the delegate is told, so both panes agree when OnSelectLine runs.
// Unlike tapOnviewSelectRow, this also reports a tap on the row already marked.
void QMVUIHQINLeftView::singleTap(int row)
{
    curIndexRow = row;
    selectRow.assign(1, row);
    if (inScrollView)
        inScrollView->DoselectRow(selectRow);
    QPointer<QMVUIHQINLeftView> alive(this);
    if (auto* grid = delegate())
        grid->OnSelectLine(this, row, 1);
    if (!alive)
        return;
    // Set only after the delegate call, so preIndexRow still holds the earlier row while
    // OnSelectLine runs.
    preIndexRow = row;
    update();
}

// Acts only when the previous and current rows agree, which touchesEnded arranges by copying
// curIndexRow just before the call.
void QMVUIHQINLeftView::doubleTap()
{
    if (preIndexRow != curIndexRow)
        return;
    if (inScrollView)
        inScrollView->DoselectRow(std::vector<int>{curIndexRow});
    QPointer<QMVUIHQINLeftView> alive(this);
    if (auto* grid = delegate())
        grid->OnSelectLine(this, curIndexRow, 2);
    if (alive)
        update();
}
