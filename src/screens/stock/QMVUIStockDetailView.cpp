/*
 * Gives several quote views their chart window, built lazily and once per view. A NewDispObject
 * override settles the menu id and display mode and passes them to BuildWindow, which creates the
 * window, requests data if asked and then attaches the view. Later calls find the window and leave
 * it alone, so the id and mode have to be set before the first one. The ticker view adds
 * page-level calls that reach its report page through the same window.
 */
#include "screens/stock/QMVUIStockDetailView.h"

#include "net/QMVCCommDataManager.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVScrolReport.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/QMVUIGlobals.h"

bool QMVUIQuoteChartView::BuildWindow(const QMVCVugRect& rect, bool bRefresh, uint16_t mode, uint32_t menuId,
                                      bool viewFirst)
{
    // The false result tells a caller that its mode and menu id were not applied; the history view
    // then leaves its page type alone.
    if (GetMsgWnd())
        return false;
    setM_pMsgDraw(std::make_unique<QMVCMsgWnd>());
    QMVCMsgWnd* wnd = GetMsgWnd();
    // With viewFirst the window knows its view during Create; otherwise it is attached after
    // Create and the first request.
    if (viewFirst)
        wnd->SetView(this);
    wnd->SetCommDataManager(g_pComm);
    wnd->setM_ShowNowAndTrace(mode);
    // Mask 1: the window does not draw while it is made.
    wnd->Create(rect, int(menuId), &m_pStock, nullptr, 0, 1);
    if (bRefresh)
        wnd->RequestData(&m_pStock);
    wnd->SetView(this);
    return true;
}

QMVUIStockDetailView::~QMVUIStockDetailView()
{
    RemoveComm();
}

void QMVUIStockDetailView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    QMVUIQuoteChartView::NewDispObject(rect, bRefresh);
    // Tested after the base call, so a window that exists by then is kept whoever made it.
    if (GetMsgWnd())
        return;
    if (m_nMenuID == 0)
        m_nMenuID = QMVQuoteMenu::Trend;
    // Mode 7 overrules an id set beforehand: Finance with mode 7 still opens as Tech.
    if (m_mode == 7) // the split panel layout goes with the K-line page
        m_nMenuID = QMVQuoteMenu::Tech;
    BuildWindow(rect, bRefresh, uint16_t(m_mode), m_nMenuID);
}

void QMVUIScrolReportView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    if (GetMsgWnd())
        return;
    // The ticker's now panel; the view's own display mode stays as it is.
    m_nMenuID = QMVQuoteMenu::ScrolList;
    BuildWindow(rect, bRefresh, 13, m_nMenuID);
}

void QMVUIScrolReportView::InitData()
{
    if (QMVScrolReport* page = QMVScrolReport::Of(GetMsgWnd()))
        page->InitData();
}

void QMVUIScrolReportView::SetBackColor(int32_t colour)
{
    if (QMVScrolReport* page = QMVScrolReport::Of(GetMsgWnd()))
        page->SetBackgroundColor(colour);
}

void QMVUIScrolReportView::RequestData(const StockUserInfo* stock)
{
    QMVUIStockDetailView::RequestData(stock);
    // The cast gives null when another kind of screen, or none, is in front, and no subscription
    // is renewed.
    if (auto* list = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data()))
        list->SendAutoPush();
}

void QMVUIDetailView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    QMVUIQuoteChartView::NewDispObject(rect, bRefresh);
    if (GetMsgWnd())
        return;
    if (m_nMenuID != 0)
        m_nMenuID = QMVQuoteMenu::Trend;
    BuildWindow(rect, bRefresh, 15, m_nMenuID);
}

void QMVUIHistoryTrendView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    QMVUIQuoteChartView::NewDispObject(rect, bRefresh);
    if (GetMsgWnd())
        return;
    if (m_nMenuID != 0)
        m_nMenuID = QMVQuoteMenu::Trend;
    if (BuildWindow(rect, bRefresh, 5, m_nMenuID))
        setPageType(kHistoryTrend);
}
