/*
 * Connects the definition of a quote list to the window that loads it, and carries the rows the
 * other way. A definition set before the window exists waits in the view's own copy; NewDispObject
 * copies it into the window, creates the window on the list page and has the page load it. Later
 * definitions take the same path through ReloadReportInfo. When rows come, LoadData takes the grid
 * data from the page and moves them to the delegate. Loading a definition asks for no rows, so
 * callers that want them follow it with RequestData.
 */
#include "screens/report/QMVUIReportListView.h"

#include "net/QMVCCommDataManager.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVCReportPage.h"
#include "ui/QMVScreenPush.h"

#include <utility>

QMVUIReportListView::QMVUIReportListView(QWidget* parent)
    : QMVUIBaseHQView(parent)
{
}

QMVUIReportListView::~QMVUIReportListView()
{
    m_reportInfo.reset();
}

void QMVUIReportListView::setUp()
{
    QMVUIBaseHQView::setUp();
    // A tap on something inside that takes no keys (a title button or a
    // label of the stock beside the list) would otherwise give them to the
    // view, which answers none: they stay with the grid or the chart.
    setFocusPolicy(Qt::NoFocus);
}

void QMVUIReportListView::InitFromDescription()
{
    QMVUIBaseHQView::InitFromDescription();
    if (!m_reportInfo)
        m_reportInfo = std::make_unique<QMVReportInfo>();
}

QMVCReportBase* QMVUIReportListView::ReportPage() const
{
    QMVCReportPage* page = QMVCReportPage::Of(GetMsgWnd());
    return page ? &page->Report() : nullptr;
}

void QMVUIReportListView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    // A second call returns here: the window made first stays, and the new rect and bRefresh have
    // no effect.
    if (GetMsgWnd())
        return;
    setM_pMsgDraw(std::make_unique<QMVCMsgWnd>());
    QMVCMsgWnd* wnd = GetMsgWnd();
    wnd->SetView(this);
    wnd->SetCommDataManager(g_pComm);
    // The definition goes in before Create. One that is not valid is not copied, so the window
    // keeps what it started with.
    if (m_reportInfo && m_reportInfo->IsValid())
        wnd->m_ReportInfo.CopyData(m_reportInfo.get());
    wnd->Create(rect, kReportMenuID, &m_pStock, nullptr, 0, 1);
    if (wnd->GetFenShiObj())
        ReloadReportInfo();
    if (bRefresh)
        wnd->RequestData(&m_pStock);
}

void QMVUIReportListView::ReloadReportInfo()
{
    QMVCMsgWnd* wnd = GetMsgWnd();
    // The window is read only once a page was found for it, so without a page nothing is loaded.
    if (QMVCReportBase* page = ReportPage())
        page->LoadReportInfo(wnd->m_ReportInfo, 0);
}

void QMVUIReportListView::setReportInfo(const QMVReportInfo* info)
{
    if (!info)
        return;
    if (!m_reportInfo)
        m_reportInfo = std::make_unique<QMVReportInfo>();
    m_reportInfo->SetData(info->m_strPageName, info->m_nReportType, info->m_nSortColumn, info->m_nCurReportType);
    QMVCMsgWnd* wnd = GetMsgWnd();
    if (!wnd)
        return;
    if (m_reportInfo->IsValid())
        wnd->m_ReportInfo.CopyData(m_reportInfo.get());
    if (wnd->GetFenShiObj())
        ReloadReportInfo();
}

void QMVUIReportListView::LoadData()
{
    // New rows on show change the link's subscription.
    QMVScreenPush::SendLater();
    QMVCReportBase* page = ReportPage();
    if (!page)
        return;
    auto data = page->GetGridData();
    if (!data)
        return;
    // Without an owner the data just fetched are dropped; with one they are moved, so nothing is
    // kept here.
    if (auto* owner = delegate())
        owner->QMVUIBaseHQViewSetData(this, std::move(*data));
}

void QMVUIReportListView::SetStock(const StockUserInfo* stock)
{
    SetOnlyStock(stock);
}

bool QMVUIReportListView::IsUserStock() const
{
    return m_reportInfo && m_reportInfo->IsUserStock();
}

bool QMVUIReportListView::IsRectBrowse() const
{
    return m_reportInfo && m_reportInfo->IsRecentBrowse();
}

void QMVUIReportListView::AddDelUserStock(int nKind, const StockUserInfo* stock, int nIdx, int nPrompt)
{
    QMVCMsgWnd* wnd = GetMsgWnd();
    if (!wnd)
        return;
    // Kind 0 is left to the base view and returns without a reload. The other kinds change the
    // stored list first, and the page is loaded and asked for again only when it shows the watch
    // list.
    if (nKind == 0)
    {
        QMVUIBaseHQView::AddDelUserStock(nKind, stock, nIdx, nPrompt);
        return;
    }
    QMVCMsgWnd::AddDelUserStock(nKind, stock, nIdx, nPrompt);
    if (!IsUserStock())
        return;
    // The watch list on show is rebuilt and asked for at once.
    wnd->SetView(this);
    ReloadReportInfo();
    wnd->RequestData(&m_pStock);
}

void QMVUIReportListView::ClearRecentList()
{
    // Runs before the window is tested, so the list is cleared even when this view has none to
    // reload.
    QMVCMsgWnd::ClearRecentList();
    QMVCMsgWnd* wnd = GetMsgWnd();
    if (!wnd || !IsRectBrowse())
        return;
    ReloadReportInfo();
    wnd->RequestData(&m_pStock);
    wnd->SetView(this);
}

void QMVUIReportListView::OnClickCol(const QMVColumnConfig& column)
{
    if (QMVCReportBase* page = ReportPage())
        page->OnClickHeadCol(column);
}

void QMVUIReportListView::refreshGrid()
{
    if (auto* owner = delegate())
        owner->refreshGrid();
}

int QMVUIReportListView::GetStockUserInfoList(std::vector<StockUserInfo>& list)
{
    if (auto* owner = delegate())
        return owner->GetStockUserInfoList(list);
    return 0;
}

bool QMVUIReportListView::DealLongPress(QPointF point)
{
    (void)point;
    return true;
}

void QMVUIReportListView::touchesEnded(const QMVTouchSet& touches, int nEventTouches)
{
    (void)touches, (void)nEventTouches;
}
