/*
 * Holds two panes made by the chart view factory and hands stocks, data requests and connection
 * calls on to both. The panes are made in setFrame, so a call that comes before the first layout
 * reaches none; SetStock still keeps its own copy of the stock, which GetStockList and
 * ForceRequestTechData use. A pane that has gone, or that the factory did not give, is tried again
 * at the next setFrame.
 */
#include "screens/report/QMVUIReportStockPane.h"

#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVUIBaseHQView.h"

namespace
{

// Null for a pane that is not a quote view as well as for no pane, so callers test the result.
QMVUIBaseHQView* Quote(QMVUIBaseView* view)
{
    return qobject_cast<QMVUIBaseHQView*>(view);
}

} // namespace

QMVUIReportStockPane::QMVUIReportStockPane(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

QMVUIBaseHQView* QMVUIReportStockPane::hqViewMain() const
{
    return Quote(m_main);
}

QMVUIBaseHQView* QMVUIReportStockPane::hqViewPanel() const
{
    return Quote(m_panel);
}

void QMVUIReportStockPane::setFrame(const QRect& frame)
{
    QMVUIBaseView::setFrame(frame);
    MakePanes();
    // The panel gets 260 or half the width, whichever is less: a frame 1000 wide leaves the chart
    // 740, one 400 wide gives each 200.
    const int panel = std::min(kPanelWidth, frame.width() / 2);
    const QRect mainRect(0, 0, frame.width() - panel, frame.height());
    // QRect::right() is the last column inside, hence the 1: a chart 740 wide ends at 739 and the
    // panel starts at 740.
    const QRect panelRect(mainRect.right() + 1, 0, panel, frame.height());
    if (m_main)
        m_main->setFrame(mainRect);
    if (m_panel)
        m_panel->setFrame(panelRect);
}

void QMVUIReportStockPane::MakePanes()
{
    if (!m_main)
        if (auto made = QMVUIMutilHQViews::GetBaseView(kMainPageType, QRect(QPoint(0, 0), size())))
        {
            m_main = made.release();
            addSubview(m_main);
            m_main->show();
        }
    if (!m_panel)
        if (auto made = QMVUIMutilHQViews::GetBaseView(kPanelPageType, QRect(QPoint(0, 0), size())))
        {
            m_panel = made.release();
            addSubview(m_panel);
            m_panel->show();
        }
}

void QMVUIReportStockPane::SetStock(const StockUserInfo* stock)
{
    if (!stock)
        return;
    m_stock = *stock;
    m_bHaveStock = true;
    for (QMVUIBaseView* pane : {m_main.data(), m_panel.data()})
        if (pane)
            pane->SetStock(stock);
}

void QMVUIReportStockPane::RequestData(const StockUserInfo* stock)
{
    for (QMVUIBaseView* pane : {m_main.data(), m_panel.data()})
        if (pane)
            pane->RequestData(stock);
}

void QMVUIReportStockPane::GetStockList(std::vector<CodeInfo>& codes) const
{
    if (m_bHaveStock)
        codes.push_back(m_stock.m_ciStockCode);
}

void QMVUIReportStockPane::ForceRequestTechData()
{
    if (m_main && m_bHaveStock)
        m_main->RequestData(&m_stock);
}

void QMVUIReportStockPane::AddComm()
{
    for (QMVUIBaseHQView* pane : {hqViewMain(), hqViewPanel()})
        if (pane)
            pane->AddComm();
}

void QMVUIReportStockPane::RemoveComm()
{
    for (QMVUIBaseHQView* pane : {hqViewMain(), hqViewPanel()})
        if (pane)
            pane->RemoveComm();
}

void QMVUIReportStockPane::RefreshMain()
{
    if (auto* main = hqViewMain(); main && main->GetMsgWnd())
        main->GetMsgWnd()->RefreshCtrl(nullptr);
}
