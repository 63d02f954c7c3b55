#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Clock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVScreenPush.h"
#include "ui/QMVUINewsBar.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// A row record names no stock when it has neither market nor code.
bool HasStock(const QMVUserNewReportData& row)
{
    const CodeInfo& code = row.Stock.m_ciStockCode;
    return code.m_cCodeType != 0 ||
           std::any_of(std::begin(code.m_cCode), std::end(code.m_cCode), [](char c) { return c != 0; });
}

} // namespace

qmv::Timer* QMVUIReportViewController::DelayTimer(int nTimer) const
{
    switch (nTimer)
    {
    case RequestTimer:
        return m_pDelayRequestTimer;
    case PushTimer:
        return m_pDelayAutoPushTimer;
    default:
        return nullptr;
    }
}

void QMVUIReportViewController::OpenAndCloseTimer(int nTimer, bool bOpen, bool bRestart, double seconds)
{
    qmv::Timer* timer = DelayTimer(nTimer);
    if (!timer)
        return;
    if (bRestart || !bOpen)
        timer->stop();
    // A pending timer keeps its own time.
    if (!bOpen || timer->isActive())
        return;
    timer->start(int(std::lround(std::max(seconds, kMinDelay) * 1000)), false);
}

bool QMVUIReportViewController::TimerPending(int nTimer) const
{
    const qmv::Timer* timer = DelayTimer(nTimer);
    return timer && timer->isActive();
}

void QMVUIReportViewController::OnDealTimer(int nTimer)
{
    qmv::Timer* timer = DelayTimer(nTimer);
    if (!timer)
        return;
    timer->stop();
    if (nTimer == RequestTimer)
        SendRequest();
    else
        SendAutoPush();
}

void QMVUIReportViewController::SendRequest()
{
    OnReflush();
}

// The link's subscription is that of every quote view on show: the list's
// rows, the container's panes and the news bar's ticker among them.
void QMVUIReportViewController::SendAutoPush()
{
    QMVScreenPush::SendLater();
}

void QMVUIReportViewController::ForceReloadData()
{
    QMVCMsgWnd* window = GetMsgWnd();
    if (!window)
        return;
    if (auto* report = ReportView() ? ReportView()->ReportPage() : nullptr)
        report->LoadReportInfo(window->m_ReportInfo, 0);
    qmv::Timer::singleShot(this, kReloadDelayMs, [this] { OnReflush(); });
}

std::optional<QMVReportPage> QMVUIReportViewController::MakeReportPage(const QMVReportGridData& data)
{
    const int rows = std::max(0, data.nPageRows);
    const int cols = std::max(0, data.nColCount);
    if (qint64(data.grid.size()) < qint64(rows) * cols)
        return std::nullopt;
    QMVReportPage page;
    page.stocks.reserve(size_t(rows));
    page.rows.reserve(size_t(rows));
    const bool haveRecords = !data.rows.empty();
    const bool whiteTheme = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    // The watch list is read from its file once for the page, not for each row.
    const StockUserInfo none{};
    if (g_ayUserStock.empty())
        QMVCMsgWnd::FindUserStock(0, &none, 0);
    for (int i = 0; i < rows; ++i)
    {
        StockUserInfo stock{};
        if (haveRecords)
        {
            if (i >= int(data.rows.size()) || !HasStock(data.rows[size_t(i)]))
                continue;
            stock = data.rows[size_t(i)].Stock;
        }
        const bool watched = !g_ayUserStock.empty() && QMVCMsgWnd::FindUserStock(0, &stock, 0) >= 0;
        page.stocks.push_back(stock);
        std::vector<QMVGridData> cells;
        cells.reserve(size_t(cols));
        for (int j = 0; j < cols; ++j)
        {
            const auto found = data.grid.constFind(QMVGridData::GetGridKey(i, j));
            if (found == data.grid.constEnd())
            {
                cells.emplace_back(QString(), QMVColour::White);
                continue;
            }
            cells.push_back(*found);
            if (j == 0 && watched)
                cells.back().SetColor(whiteTheme ? kWatchListAmber : kWatchListYellow);
        }
        page.rows.push_back(std::move(cells));
    }
    page.titles.reserve(size_t(cols));
    for (int j = 0; j < cols; ++j)
    {
        if (j < int(data.head.size()))
            page.titles.push_back(data.head[size_t(j)]);
        else
            page.titles.push_back(QMVColumnConfig{.m_nsName = QString()});
    }
    return page;
}

void QMVUIReportViewController::DealRecivedData(QMVReportGridData data, bool bComplete)
{
    auto page = MakeReportPage(data);
    // The grid formats the model's pending cells next: cells still shared
    // with this snapshot would be copied whole for the first of them.
    data.grid = {};
    if (!page)
        return;
    m_stockList = std::move(page->stocks);
    if (!m_grid)
        return;
    m_grid->setM_pReportBase(ReportView() ? ReportView()->ReportPage() : nullptr);
    // The grid formats the cells of pushed rows as they come into view.
    if (auto* model = m_grid->m_pReportBase())
        model->SetLazyCells(true);
    m_grid->startpos = data.nFirstRow + 1;
    m_grid->setNCurPage(data.nActivePage + 1);
    m_grid->setNPageCount(data.nPageCount);
    m_grid->curpos = data.nCurRow + 1;
    // A page that re-sorts keeps the mark on the stock on show, not on its
    // former row; a page that does not hold it marks none.
    const int shown = ShownStockRow();
    if (shown >= 0)
    {
        m_grid->curpos = m_grid->startpos + shown;
        if (auto* model = m_grid->m_pReportBase())
            model->SetCurRow(shown);
    }
    m_grid->setNMaxCount(data.nRowCount);
    m_grid->CreatePageData(std::move(page->rows), std::move(page->titles), bComplete ? 1 : 0, m_stockList,
                           shown != kNotOnPage);
}

void QMVUIReportViewController::ClearPage()
{
    m_stockList.clear();
    if (!m_grid)
        return;
    m_grid->CleanContent();
    m_grid->setNeedsDisplay();
}

void QMVUIReportViewController::QMVUIBaseHQViewSetData(QMVUIBaseHQView* sender, QMVReportGridData data)
{
    if (!sender)
    {
        ClearPage();
        return;
    }
    const bool complete = data.cSendAutoPush != 2;
    DealRecivedData(std::move(data), complete);
    refreshGrid();
    if (!complete)
        return;
    OpenAndCloseTimer(PushTimer, true, true, kMinDelay);
    // A page that holds the stock on show keeps it marked; one that does
    // not marks none.
    if (m_bGotoFirstLine && m_grid && ShownStockRow() == -1)
        m_grid->OnSelectFirstLine();
    if (!m_bFirst || !m_grid)
        return;
    // A stock wanted before the list came (tapped on another tab) is shown
    // and marked with the first list, even one with no row chosen.
    if (m_sViewChangeStock)
    {
        const StockUserInfo stock = *m_sViewChangeStock;
        m_sViewChangeStock.reset();
        SetStock(&stock);
        m_bFirst = false;
        m_bFirstShow = false;
        // A page that holds the linked stock marks its row, not the first.
        const auto at = std::find_if(m_stockList.begin(), m_stockList.end(),
                                     [&stock](const StockUserInfo& s)
                                     { return QMVComCodeInfo(&s.m_ciStockCode, &stock.m_ciStockCode) == 0; });
        if (at != m_stockList.end())
            m_grid->setSelectTableIndex(int(at - m_stockList.begin()));
        MarkShownStock();
        return;
    }
    if (m_grid->selectTableIndex < 0)
        return;
    m_bFirstShow = true;
    ShowListInfoView(m_grid->selectTableIndex);
    m_bFirst = false;
}

void QMVUIReportViewController::refreshGrid()
{
    // Redraws are posted and coalesced: a burst of pushes repaints once,
    // with the last page, and only what the pages changed.
    if (!m_grid || m_bRefreshPosted)
        return;
    m_bRefreshPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            m_bRefreshPosted = false;
            if (m_grid)
                m_grid->RedrawChanges();
        },
        Qt::QueuedConnection);
}

bool QMVUIReportViewController::OnTurnPageNext()
{
    if (auto* list = ReportView())
        list->OnMenuMsgID(QMVReportCmd::NextPage);
    if (m_grid)
        m_grid->scrollViewToFirstCol();
    return true;
}

bool QMVUIReportViewController::OnTurnPageBack()
{
    if (auto* list = ReportView())
        list->OnMenuMsgID(QMVReportCmd::PrevPage);
    if (m_grid)
        m_grid->scrollViewToFirstCol();
    return true;
}
