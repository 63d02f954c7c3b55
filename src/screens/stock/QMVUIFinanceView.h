#pragma once

#include "quote/panels/QMVFinanceShow.h"
#include "screens/stock/QMVUIStockDetailView.h"

#include <QPointer>
#include <QStringList>

namespace qmv
{
class ScrollView;
}

// The table of a company's finance figures: 37 rows of label and value, each
// value scaled to its unit.
class QMVUIFinanceINView : public QMVUIBaseView
{
    Q_OBJECT
public:
    static constexpr int kRows = 37;
    static constexpr int kRowHeight = 20;
    static constexpr int kTextInset = 6; // from the left and right edges
    static constexpr int kTableHeight = 798;

    explicit QMVUIFinanceINView(QWidget* parent = nullptr);
    void setUp() override;

    void drawRect(QPainter& painter, const QRectF& rect);

    // The unit of a row's value: the divisor goes to *pUnit and the unit text
    // to *strUnit. Nothing without either.
    static void AutoAdjustUnit(uint16_t nRow, double dbData, QString* strUnit, int32_t* pUnit);
    // The value text of a row: empty below 0.0001 in magnitude.
    static QString ValueText(uint16_t nRow, double dbData);
    static QString RowTitle(int nRow);

    const QMVFinanceData* m_pFinance() const { return m_finance ? &*m_finance : nullptr; }
    void setM_pFinance(const QMVFinanceData* finance);
    const QStringList& m_ayTitle() const { return m_titles; }
    bool haveFinance = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The record is packed; its figures are read as floats, so it is kept aligned.
    alignas(8) std::optional<QMVFinanceData> m_finance;
    QStringList m_titles;
};

// The finance view of page type 5: a scroll view over the figures table,
// which it hands the window's finance record whenever it redraws or the stock
// changes. Indices and instruments outside Shanghai and Shenzhen have none.
class QMVUIFinanceView : public QMVUIStockDetailView
{
    Q_OBJECT
public:
    using QMVUIStockDetailView::QMVUIStockDetailView;

    void setFrame(const QRect& frame) override;
    void SetStock(const StockUserInfo* stock) override;
    void RequestData(const StockUserInfo* stock) override;
    void RefreshView() override;
    void setNeedsDisplay();

    qmv::ScrollView* m_pScrolView() const { return m_scroll; }
    QMVUIFinanceINView* m_pINView() const { return m_inView; }

private:
    void HandFinance();

    QPointer<qmv::ScrollView> m_scroll;
    QPointer<QMVUIFinanceINView> m_inView;
};
