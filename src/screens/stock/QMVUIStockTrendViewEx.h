#pragma once

#include "screens/stock/QMVUIStockDetailView.h"
#include "ui/widgets/QMVComSlidDownView.h"

#include <QPointer>
#include <QStringList>

#include <vector>

// The intraday chart view. The page's indicator button opens a list of the
// lower panes that fit the stock (shares and the two main indices have their
// own); its K-line button hands the chart switch to the view's owner.
class QMVUIStockTrendViewEx : public QMVUIQuoteChartView, public QMVComSlidDownViewDelegate
{
    Q_OBJECT
public:
    using QMVUIQuoteChartView::QMVUIQuoteChartView;

    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    uint32_t nMenuID() const { return m_nMenuID; }
    void setNMenuID(uint32_t id) { m_nMenuID = id; }

    // The page's indicator button: the list of lower panes beside it.
    void showZhiBiao(int nType, const QRect& rcFrom) override;
    // The page's K-line button.
    void OnF5() override;
    // A row of the list was chosen.
    void OnComboxSel(uint32_t sender, int nSel, const QString& text) override;

    // The command of a lower-pane type for a main market.
    static unsigned CommandOfType(int type, uint16_t mainMarket);

    const QStringList& m_arrayName() const { return m_names; }
    const std::vector<int>& m_arrayType() const { return m_types; }
    QMVComSlidDownView* SliderDown() const { return m_slider; }

    void drawRect(QPainter& painter) override;

private:
    uint32_t m_nMenuID = 0;
    QStringList m_names;
    std::vector<int> m_types;
    QPointer<QMVComSlidDownView> m_slider;
};
