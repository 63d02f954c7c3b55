/*
 * Sits between a list model and its quote window and forwards calls both ways. Requests, replies
 * and menu commands go down into m_report; the model calls back through the QMVReportWindow side
 * of the same object, which hands the call to m_pMsgWnd or its view. The window pointer may be
 * null, so the upward calls test it and fall back to a fixed answer or do nothing. Delete cuts the
 * model off first, then the queued reload, and only then runs the base class's own Delete.
 */
#include "quote/lists/QMVCReportPage.h"

#include "net/QMVCommEvents.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QMetaObject>

QMVCReportPage::QMVCReportPage(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCReportPage(rect, pMsgWnd, nullptr)
{
}

QMVCReportPage::QMVCReportPage(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, std::unique_ptr<QMVCReportBase> model)
    : QMVCBase(rect, pMsgWnd, nullptr)
    , m_report(model ? std::move(model) : std::make_unique<QMVCReportBase>(nullptr))
{
    // The model calls back through this pointer, so it is set before the page can pass on any
    // request. m_report is never null here, since a null model was replaced by a plain one.
    m_report->m_pMsgWnd = this;
}

QMVCReportPage::~QMVCReportPage() = default;

void QMVCReportPage::Install()
{
    QMVCFenShiObj::SetPageFactory(QMVPageRole::Report,
                                  [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj* container)
                                  {
                                      (void)container;
                                      return std::make_unique<QMVCReportPage>(rect, wnd);
                                  });
}

QMVCReportPage* QMVCReportPage::Of(const QMVCMsgWnd* wnd)
{
    const QMVCFenShiObj* container = wnd ? wnd->GetFenShiObj() : nullptr;
    return container ? container->PageAs<QMVCReportPage>(QMVPageRole::Report) : nullptr;
}

bool QMVCReportPage::RequestData(const StockUserInfo* stock)
{
    (void)stock;
    if (!m_pMsgWnd)
        return false;
    m_report->RequestData();
    return true;
}

void QMVCReportPage::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    (void)stock;
    m_report->GetRequestData(nPacketIndex, list);
}

bool QMVCReportPage::OnUpdateData(const QByteArray& packet)
{
    return m_report->OnUpdateData(packet);
}

bool QMVCReportPage::OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
{
    (void)stock;
    return m_report->OnMenuMsg(int(nCmd));
}

void QMVCReportPage::GetStockList(std::vector<StockUserInfo>& list) const
{
    const auto page = m_report->ActivePage();
    if (!page)
        return;
    // Rows are read from index 0 and capped by what the model holds: nFirst 10 and nLast 19 with 7
    // rows held give 7 stocks. A reversed range gives a count of zero or less and adds none.
    const int n = std::min(page->nLast - page->nFirst + 1, int(m_report->m_pData.size()));
    for (int i = 0; i < n; ++i)
        list.push_back(m_report->m_pData[size_t(i)].Stock);
}

void QMVCReportPage::SetAscending(bool bAscending)
{
    m_report->SetAscending(bAscending ? 1 : 0);
}

void QMVCReportPage::Delete()
{
    m_report->m_pMsgWnd = nullptr;
    // Destroying the context object drops a reload still queued on it, whose lambda holds this
    // page's raw pointer; LoadDataLater then refuses new ones.
    m_context.reset();
    QMVCBase::Delete();
}

void QMVCReportPage::RefreshCtrl()
{
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl();
}

bool QMVCReportPage::SendData(const QByteArray& packet, bool bStart)
{
    return m_pMsgWnd && m_pMsgWnd->SendData(packet.constData(), int(packet.size()), bStart);
}

uint32_t QMVCReportPage::ReportKey() const
{
    return m_pMsgWnd ? uint32_t(m_pMsgWnd->m_nKey) : 0;
}

uint32_t QMVCReportPage::NewReportKey()
{
    if (!m_pMsgWnd)
        return 0;
    return uint32_t(m_pMsgWnd->NewKey());
}

bool QMVCReportPage::IsOnShow() const
{
    const QMVMsgWndView* view = m_pMsgWnd ? m_pMsgWnd->m_pView() : nullptr;
    // A window without a view counts as shown.
    return !view || view->IsOnShow();
}

void QMVCReportPage::OnBackMsg(int nMsg, int wParam)
{
    if (m_pMsgWnd)
        m_pMsgWnd->OnBackMsg(nMsg, uint32_t(wParam), 0u);
}

void QMVCReportPage::SetStockOtherData(const StockOtherData* data)
{
    if (m_pMsgWnd)
        m_pMsgWnd->SetStockOtherData(data);
}

void QMVCReportPage::LoadData()
{
    if (QMVMsgWndView* view = m_pMsgWnd ? m_pMsgWnd->m_pView() : nullptr)
        view->LoadData();
}

void QMVCReportPage::LoadDataLater()
{
    // However many pushes arrive before it runs, the view reloads once.
    if (m_bLoadPending || !m_context)
        return;
    m_bLoadPending = true;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this]
        {
            // Cleared before the reload, so a push that arrives during LoadData can queue another
            // one.
            m_bLoadPending = false;
            LoadData();
        },
        Qt::QueuedConnection);
}

void QMVCReportPage::HandleReportData(const QByteArray& record, int nIndex)
{
    if (QMVMsgWndView* view = m_pMsgWnd ? m_pMsgWnd->m_pView() : nullptr)
        view->HandleReportData(record, nIndex);
}

QMVReportInfo* QMVCReportPage::ReportInfo()
{
    return m_pMsgWnd ? &m_pMsgWnd->m_ReportInfo : nullptr;
}

int QMVCReportPage::GetStockHKHand(const CodeInfo& code)
{
    return m_pMsgWnd ? m_pMsgWnd->GetStockHKHand(&code, 0) : 1;
}
