#pragma once

#include "quote/lists/QMVHqInfoBase.h"
#include "screens/report/QMVUIReportGridView.h"
#include "screens/stock/QMVUIStockDetailView.h"

#include <QPointer>

#include <optional>

// A Level-2 list in a quote grid: the tractor orders of the view's stock
// (display mode 21) or of all stocks (22, paged by ten). Its window runs the
// Level-2 list page; after new rows the view fills its grid from the page,
// and the grid's pulls past its last or first row turn the page.
class QMVUIHqListInfoView : public QMVUIQuoteChartView, public OnHQScrollViewSelectDelegate
{
    Q_OBJECT
public:
    static constexpr unsigned kModeStock = 21;
    static constexpr unsigned kModeAllStocks = 22;
    static constexpr int kRowHeight = 20;

    using QMVUIQuoteChartView::QMVUIQuoteChartView;
    ~QMVUIHqListInfoView() override;

    // Builds the window (menu 2690) and the grid, each once.
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    void setFrame(const QRect& frame) override;
    // The page has new rows.
    void LoadData() override;
    // Fills the grid from a page's grid; nothing for none, or without a grid.
    void QMVUIBaseViewSetData(QObject* sender, const std::optional<QMVHqInfoGridData>& data);
    // Empties the grid and the page's rows.
    void ClearData();
    // Moves the grid to the rectangle when it differs.
    void setRect(const QRect& rect);
    void drawDetail(QPainter& painter);

    // OnHQScrollViewSelectDelegate
    void OnSelectLine(QObject* sender, int row, int clicked) override;
    bool OnTurnPageNext() override;
    bool OnTurnPageBack() override;

    uint32_t nMenuID() const { return m_nMenuID; }
    void setNMenuID(uint32_t id) { m_nMenuID = id; }
    uint32_t m_ShowNowAndTrace() const { return m_mode; }
    void setM_ShowNowAndTrace(uint32_t mode) { m_mode = mode; }
    QMVUIReportGridView* m_pGridView() const { return m_grid; }

private:
    uint32_t m_nMenuID = 0;
    uint32_t m_mode = kModeStock;
    QPointer<QMVUIReportGridView> m_grid;
};
