#include "screens/report/QMVUIHQINTopView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugColor.h"
#include "platform/Gestures.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIHQINViewDrawing.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace
{

const char* const kDarkSort = "QMVReportSort.png";
const char* const kLightSort = "QMVHomePageReportSort.png";

// The ground of a header or corner: the skin's picture, else the style's
// background colour.
void DrawTitleGround(QPainter& painter, QSize size, bool light)
{
    const QPixmap ground = qmv::hqin::Image(light ? "QMVUIHomePageTitleBG.png" : "QMVReportTitleBG.png", size);
    if (!ground.isNull())
    {
        painter.drawPixmap(0, 0, ground);
        return;
    }
    const QColor colour = colorByCOLORREF(g_pDefStyle ? uint32_t(g_pDefStyle->m_BackColor) : 0);
    painter.fillRect(QRect(QPoint(0, 0), size), colour);
    painter.setPen(colour);
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
}

} // namespace

QMVUIHQINTopView::QMVUIHQINTopView(QWidget* parent)
    : qmv::View(parent)
    , m_sortImage(QString::fromLatin1(kDarkSort))
    , btnImage(qmv::hqin::Image(kDarkSort))
    , m_gestures(new qmv::Gestures(this))
{
    m_gestures->onTouch = [this](const qmv::Touch& touch) { OnTouch(touch); };
    connect(&timerLongPress, &qmv::Timer::timeout, this, &QMVUIHQINTopView::OnDealTimer);
}

QMVUIHQINTopView::~QMVUIHQINTopView() = default;

void QMVUIHQINTopView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    drawRect(painter);
}

void QMVUIHQINTopView::drawRect(QPainter& painter)
{
    DrawBackground(painter);
    DrawGridLine(painter);
    DrawString(painter);
    m_texts.EndPass();
}

void QMVUIHQINTopView::DrawBackground(QPainter& painter)
{
    if (colCount == 0)
        return;
    DrawTitleGround(painter, size(), m_bIsOtherBG);
}

QMVUIHQINTopView::SortState QMVUIHQINTopView::GetSortState() const
{
    SortState state;
    if (!m_pReportBase)
        return state;
    // Every list the model sorts marks its sort column; a list in its stored
    // order is sorted by the code, which has no title here.
    state.marker = true;
    state.ascending = m_pReportBase->GetAscending() != 0;
    state.column = m_pReportBase->SortColumnCode();
    return state;
}

void QMVUIHQINTopView::DrawString(QPainter& painter)
{
    if (ayHeaderString.empty())
        return;
    if (m_bIsOtherBG && m_sortImage != QLatin1String(kLightSort))
    {
        m_sortImage = QString::fromLatin1(kLightSort);
        btnImage = qmv::hqin::Image(kLightSort);
    }
    const SortState sort = GetSortState();
    const int count = std::min(colCount, int(ayHeaderString.size()));
    const qreal H = height();
    const QRectF clip = painter.clipBoundingRect();
    // Only a pass over the whole of the header that can show has drawn the
    // marker wherever it is: a header wider than its strip is painted as far
    // as the strip shows it, and what a scroll brings into view is painted then.
    const QRect shown = isVisible() ? visibleRegion().boundingRect() : rect();
    if (clip.isEmpty() || clip.contains(QRectF(shown)))
        m_drawnSort = sort;
    qreal x = 0;
    for (int i = 0; i < count; ++i)
    {
        const QMVColumnConfig& column = ayHeaderString[std::size_t(i)];
        const qreal W = column.m_nWidth;
        const QRectF cell(x, 0, W, H);
        x += W;
        if (!clip.isEmpty() && !clip.intersects(cell))
            continue;
        const auto& font = qmv::hqin::FontOf(column.m_nFontSize);
        const QPixmap title = qmv::hqin::Image("QMVReportTitle.png", QSize(int(W), int(H)));
        if (!title.isNull())
            painter.drawPixmap(cell.topLeft(), title);
        const int offset = qmv::hqin::TextOffset(H, qmv::hqin::WrappedHeight(font, column.m_nsName, W, H));
        const bool sorted = sort.marker && int16_t(column.m_nColCode) == int16_t(sort.column);
        if (sorted && !btnImage.isNull())
        {
            const qreal iw = btnImage.width();
            painter.setCompositionMode(QPainter::CompositionMode_HardLight);
            painter.drawPixmap(QRectF(cell.left() + (W - iw) / 2, 0, iw, H), btnImage, QRectF(btnImage.rect()));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.setPen(m_bIsOtherBG ? QColor(Qt::black) : colorByCOLORREF(column.m_ulColor));
        qmv::hqin::DrawWrapped(painter, font, column.m_nsName, QRectF(cell.left(), offset, W, H), &m_texts);
        if (sorted)
        {
            const qreal iw = btnImage.isNull() ? 0 : btnImage.width();
            const qreal titleRight = cell.center().x() + std::min(W, font.Width(column.m_nsName)) / 2;
            const qreal left = MarkerLeft(cell, iw, titleRight, shown.left() + shown.width());
            const auto& markFont = qmv::hqin::FontOf(std::max(1, int(column.m_nFontSize) - 3));
            painter.setPen(colorByCOLORREF(sort.ascending ? kAscending : kDescending));
            qmv::hqin::DrawWrapped(painter, markFont, QString::fromUtf8(sort.ascending ? "▲" : "▼"),
                                   QRectF(left, offset, kMarkerWidth, H), &m_texts);
        }
    }
}

qreal QMVUIHQINTopView::MarkerLeft(const QRectF& cell, qreal plateWidth, qreal titleRight, qreal shownRight)
{
    const qreal W = cell.width();
    const qreal left =
        plateWidth > 0 ? cell.left() + (W - plateWidth) / 2 + plateWidth - kMarkerWidth : cell.left() + W - 25;
    // A cell that the header's edge cuts, as the last column of a list
    // narrower than its columns, would cut the marker too: it moves left
    // into view, as far as the end of the title.
    if (left + kMarkerWidth <= shownRight)
        return left;
    return std::max(left - (left + kMarkerWidth - shownRight), std::min(left, titleRight));
}

void QMVUIHQINTopView::OnTouch(const qmv::Touch& touch)
{
    switch (touch.phase)
    {
    case qmv::TouchPhase::Began:
        touchesBegan(touch.position, touch.tapCount);
        break;
    case qmv::TouchPhase::Moved:
        touchesMoved();
        break;
    case qmv::TouchPhase::Ended:
        touchesEnded(touch.position);
        break;
    }
}

void QMVUIHQINTopView::touchesBegan(QPoint point, int tapCount)
{
    starPoint = point;
    if (tapCount == 1)
        BegTimer(0, true);
}

void QMVUIHQINTopView::touchesMoved()
{
    EndTimer(0, true);
}

void QMVUIHQINTopView::touchesEnded(QPoint point)
{
    EndTimer(0, true);
    clickedAt(point);
}

void QMVUIHQINTopView::clickedAt(QPoint point)
{
    if (ayHeaderString.empty() || !m_pReportBase)
        return;
    const int index = GetClickedRow(point.x());
    m_pReportBase->OnClickHeadCol(ayHeaderString[std::size_t(index)]);
}

int QMVUIHQINTopView::GetClickedRow(int x) const
{
    int right = 0;
    for (int i = 0; i < int(ayHeaderString.size()); ++i)
    {
        if (!ayHeaderString[std::size_t(i)].m_cShow)
            continue;
        right += ayHeaderString[std::size_t(i)].m_nWidth;
        if (right > x)
            return i;
    }
    return 0;
}

void QMVUIHQINTopView::BegTimer(int /*kind*/, bool force)
{
    if (force)
        EndTimer(0, true);
    if (!timerLongPress.isActive())
        timerLongPress.start(kLongPressMs, false);
}

void QMVUIHQINTopView::EndTimer(int /*kind*/, bool /*force*/)
{
    timerLongPress.stop();
}

void QMVUIHQINTopView::OnDealTimer()
{
    timerLongPress.stop();
    DealLongPress(starPoint);
}

bool QMVUIHQINTopView::DealLongPress(QPoint /*point*/)
{
    // The quote-list model has no long-press action of its own: the press is
    // declined and its release still sorts.
    return false;
}
