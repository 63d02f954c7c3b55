#pragma once

#include "foundation/QMVStockRecords.h"
#include "platform/SegmentedControl.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPointer>

#include <vector>

// The home page's index chart panel: one of four fixed instruments (the
// Shanghai composite, the Shenzhen component, London gold, the US crude oil
// index), chosen by a four-way segment control and named in the title, as a
// live compact intraday chart that a button swaps for the K-line chart and
// back.
class QMVUIHomePageSZIndexView : public QMVUIBaseView, public QMVUIBaseHQViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kIntradayPage = 11;
    static constexpr int kKLinePage = 10;

    explicit QMVUIHomePageSZIndexView(QWidget* parent = nullptr);
    ~QMVUIHomePageSZIndexView() override;

    void setFrame(const QRect& frame) override;
    // Builds the parts on the first call, frames them afterwards.
    void GreatView();
    // The chart-kind button: intraday and K-line swap.
    void ChangeViewState();
    // The segment control chose an instrument; a sender other than the
    // panel's own control does nothing.
    void OnChangeStock(QObject* sender);
    // The four instruments in segment order, each a new record.
    static std::vector<StockUserInfo> GreatStockArray();

    const std::vector<StockUserInfo>& m_aryStock() const { return m_stocks; }
    QLabel* m_lbTitle() const { return m_title; }
    QMVUIImageView* m_uImageViewBG() const { return m_background; }
    QMVUIBaseHQView* m_bHQSZIndexTech() const { return m_tech; }
    QMVUIBaseHQView* m_bHQSZIndexFenShi() const { return m_trend; }
    QMVUIImageButton* m_btChangView() const { return m_change; }
    qmv::SegmentedControl* m_segStockView() const { return m_segment; }
    bool m_bIsFenShiView() const { return m_isTrend; }

private:
    // The steps of GreatView.
    void PlaceTitle();
    void PlaceChangeButton();
    QMVUIBaseHQView* MakeChart(int pageType, const QRect& chart);
    void PlaceCharts(const QRect& chart);
    void PlaceSegments(const QRect& segmentRect);

    QPointer<QLabel> m_title;
    QPointer<QMVUIBaseHQView> m_tech;
    QPointer<QMVUIBaseHQView> m_trend;
    QPointer<QMVUIImageView> m_background;
    QPointer<QMVUIImageButton> m_change;
    QPointer<qmv::SegmentedControl> m_segment;
    bool m_isTrend = false;
    std::vector<StockUserInfo> m_stocks;
};
