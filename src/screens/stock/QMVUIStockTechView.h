#pragma once

#include "platform/ActionSheet.h"
#include "screens/stock/QMVKLineAvgViewController.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "ui/widgets/QMVComSlidDownView.h"

#include <QPointer>
#include <QRect>
#include <QStringList>

namespace qmv
{
class PickerWheel;
} // namespace qmv

// The K-line chart view. The page's labels open lists of periods, indicators
// and ex-rights modes beside them, its moving-average label the average
// editor and its intraday button the owner's chart switch; a long press
// opens a sheet with an indicator wheel and a period wheel. Every choice
// reaches the window as its text.
class QMVUIStockTechView : public QMVUIQuoteChartView, public QMVComSlidDownViewDelegate, public QMVKLineAvgDelegate
{
    Q_OBJECT
public:
    using QMVUIQuoteChartView::QMVUIQuoteChartView;
    ~QMVUIStockTechView() override;

    static const QStringList& Periods();
    static const QStringList& Indicators();
    static const QStringList& ExRights();
    static constexpr int kDayRow = 5; // "日线"

    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;

    // The K-line page's labels and buttons.
    void OnChangeTime(const QRect& rect) override;
    void OnChangeObj(const QRect& rect) override;
    void OnChangeChuQuan(const QRect& rect) override;
    void OnSetJunXian() override;
    void OnF5() override;
    // A row of one of the lists.
    void OnComboxSel(uint32_t sender, int nSel, const QString& text) override;
    // The average editor changed the periods.
    void OnRefreshView() override;

    bool DealLongPress(QPointF point) override;
    void showZhouqiEx(QPointF point) { showZhouqi(point); }
    void showZhouqi(QPointF point);
    // The sheet's answer: "确定" (4) sends the rows turned to.
    void actionSheetClickedButtonAtIndex(int index);
    void OnZoomIn();
    void OnZoomOut();

    // The name of the indicator on show, empty without the display style.
    QString GetZhiBiaoName() const;
    // Its row in the indicator list, -1 when it is not there.
    int FindSaveZhiBiao() const;

    const QStringList& ayZhouQi() const { return m_periods; }
    const QStringList& ayZhiBiao() const { return m_indicators; }
    const QStringList& ayChuQuan() const { return m_exRights; }
    QMVComSlidDownView* SliderDown() const { return m_slider; }
    qmv::ActionSheet* m_subSheet() const { return m_sheet; }
    std::array<qmv::PickerWheel*, 2> m_PickerView() const { return m_wheels; }
    QRect showRect;
    int Row_zhibiao = -1;
    int Row_zhouqi = kDayRow;
    int m_nNewZhiBiaoIndex = -1;
    int m_nNewZhouQiIndex = kDayRow;

    void drawRect(QPainter& painter) override;

private:
    void ShowList(const QRect& rect, const QStringList& texts, bool upwards);
    // The rows the chart shows now: its indicator and its period.
    int ShownPeriodRow() const;

    QStringList m_periods;
    QStringList m_indicators;
    QStringList m_exRights;
    QPointer<QMVComSlidDownView> m_slider;
    QPointer<qmv::ActionSheet> m_sheet;
    std::array<qmv::PickerWheel*, 2> m_wheels{};
};
