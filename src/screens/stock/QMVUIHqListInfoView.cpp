/*
 * Shows pages of a quote list in a report grid. NewDispObject builds the quote window and, on the
 * first call, the grid; the other methods leave the grid alone until it exists. LoadData reads the
 * rows from the window's page and passes them to QMVUIBaseViewSetData, which works out position,
 * page numbers and column widths before the grid takes them. Page turns go out as menu commands.
 */
#include "screens/stock/QMVUIHqListInfoView.h"

#include "quote/core/QMVCMsgWnd.h"
#include "ui/grids/QMVUIScrollView.h"

#include <algorithm>

namespace
{
constexpr unsigned kNextPage = 2204;
constexpr unsigned kPrevPage = 2205;
constexpr int kPageSize = 10;
// Past this many rows the grid shows the newest, at its end.
constexpr int kScrollFrom = 7;
constexpr int kCellWidth = 85;
constexpr int kMinCellWidth = 64;

int Pages(int count, int size)
{
    // Rounds up: 20 rows in tens make 2 pages, 21 make 3.
    return count / size + (count % size > 0 ? 1 : 0);
}
} // namespace

QMVUIHqListInfoView::~QMVUIHqListInfoView()
{
    RemoveComm();
}

void QMVUIHqListInfoView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    if (BuildWindow(rect, bRefresh, uint16_t(m_mode), QMVQuoteMenu::LevelList))
        m_nMenuID = QMVQuoteMenu::LevelList;
    // The window is built on every call, but the grid only once; later size changes reach it
    // through setRect.
    if (m_grid)
        return;
    auto* grid = qmv::make<QMVUIReportGridView>(this);
    grid->setFrame(QRect(0, 0, rect.right - rect.left, rect.bottom - rect.top));
    grid->setM_bHqInfoList(true);
    grid->setDelegate(this);
    grid->show();
    m_grid = grid;
}

void QMVUIHqListInfoView::setFrame(const QRect& frame)
{
    QMVUIQuoteChartView::setFrame(frame);
    setRect(QRect(0, 0, frame.width(), frame.height()));
}

void QMVUIHqListInfoView::setRect(const QRect& rect)
{
    // An unchanged frame returns early, which saves laying the grid out again.
    if (!m_grid || m_grid->frame() == rect)
        return;
    m_grid->setNewView(rect);
    m_grid->setNeedsDisplay();
}

void QMVUIHqListInfoView::drawDetail(QPainter& painter)
{
    if (GetMsgWnd())
        drawContect(painter);
}

void QMVUIHqListInfoView::LoadData()
{
    if (QMVHqInfoBase* page = QMVHqInfoBase::Of(GetMsgWnd()))
        QMVUIBaseViewSetData(this, page->GetGridData());
    if (!m_grid)
        return;
    m_grid->OnSelectFirstLine();
    if (m_grid->nMaxCount() > kScrollFrom)
    {
        // The newest orders stand last: the body scrolls to show them.
        QMVUIScrollView* body = m_grid->m_pCenterView();
        // The offset is the height of the loaded rows less the visible height, and 0 when they all
        // fit.
        const int rows = int(m_grid->m_ayGriddata.size());
        const int visible = body ? body->height() : 0;
        if (body)
            body->setContentOffset(QPoint(0, std::max(0, kRowHeight * rows - visible)));
    }
    update();
}

void QMVUIHqListInfoView::QMVUIBaseViewSetData(QObject* sender, const std::optional<QMVHqInfoGridData>& data)
{
    if (!sender || !data || !m_grid)
        return;
    const int rows = int(data->rows.size());
    int start = 1;
    int maxCount = rows;
    // Outside kModeAllStocks the page holds at least all the rows, so 25 rows make a page of 25
    // and the count stays at 1.
    int pageSize = rows > kPageSize ? rows : kPageSize;
    if (m_mode == kModeAllStocks)
    {
        // nBegin counts from 0 and startpos from 1: nBegin 10 gives start 11, which Pages below
        // puts on page 2.
        start = data->nBegin + 1;
        maxCount = data->nTotal;
        pageSize = kPageSize;
    }
    m_grid->setM_pReportBase(nullptr);
    m_grid->startpos = start;
    m_grid->setNMaxCount(maxCount);
    m_grid->setNCurPage(1);
    m_grid->setNPageCount(1);
    if (maxCount > pageSize)
    {
        m_grid->setNPageCount(Pages(maxCount, pageSize));
        m_grid->setNCurPage(Pages(start, pageSize));
    }
    // The value columns share the width beside the names, so that a narrow
    // band shows them all.
    const int values = std::max(1, int(data->titles.size()) - 1);
    const int cell = std::clamp((m_grid->width() - m_grid->m_nNameFieldWidth()) / values, kMinCellWidth, kCellWidth);
    std::vector<QMVColumnConfig> titles;
    for (const QString& title : data->titles)
    {
        QMVColumnConfig column;
        column.m_nsName = title;
        column.m_nWidth = cell;
        titles.push_back(column);
    }
    m_grid->CreatePageData(data->rows, std::move(titles), 1);
    // Taking the page lays the information grid out afresh; the page's place
    // in the whole list stays.
    m_grid->startpos = start;
    m_grid->setNeedsDisplay();
}

void QMVUIHqListInfoView::ClearData()
{
    if (m_grid)
    {
        m_grid->CleanContent(0);
        m_grid->setNeedsDisplay();
    }
    // LoadData fills the grid from the window's page, so that page is cleared along with the grid.
    if (QMVHqInfoBase* page = QMVHqInfoBase::Of(GetMsgWnd()))
        page->ClearCurrentData();
}

void QMVUIHqListInfoView::OnSelectLine(QObject*, int, int) {}

bool QMVUIHqListInfoView::OnTurnPageNext()
{
    // Only sends the command; the grid's rows and page number are set in QMVUIBaseViewSetData.
    OnMenuMsgID(kNextPage);
    return true;
}

bool QMVUIHqListInfoView::OnTurnPageBack()
{
    OnMenuMsgID(kPrevPage);
    return true;
}
