#pragma once

#include "ui/QMVUIBaseHQView.h"

#include <cstdint>

// The menu ids and display modes the chart and panel views give their window.
namespace QMVQuoteMenu
{
inline constexpr uint32_t Trend = 2675;     // intraday and quote panels
inline constexpr uint32_t Tech = 2676;      // K-line with indicators
inline constexpr uint32_t Finance = 2674;   // finance figures
inline constexpr uint32_t ScrolList = 2673; // scrolling quote list
inline constexpr uint32_t LevelList = 2690; // Level-2 list
} // namespace QMVQuoteMenu

// A quote view that builds its window once: the display mode and menu id the
// subclass settles, created over the rectangle without drawing, and asked
// for data when bRefresh.
class QMVUIQuoteChartView : public QMVUIBaseHQView
{
    Q_OBJECT
public:
    using QMVUIBaseHQView::QMVUIBaseHQView;

protected:
    // Builds the window unless there is one; false when there was one.
    bool BuildWindow(const QMVCVugRect& rect, bool bRefresh, uint16_t mode, uint32_t menuId, bool viewFirst = false);
};

// The quote-panel view: the window's quote panels in the display mode it was
// given (the now-price panel at first); the base of the finance view.
class QMVUIStockDetailView : public QMVUIQuoteChartView
{
    Q_OBJECT
public:
    using QMVUIQuoteChartView::QMVUIQuoteChartView;
    ~QMVUIStockDetailView() override;

    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    uint32_t nMenuID() const { return m_nMenuID; }
    void setNMenuID(uint32_t id) { m_nMenuID = id; }
    uint32_t m_ShowNowAndTrace() const { return m_mode; }
    void setM_ShowNowAndTrace(uint32_t mode) { m_mode = mode; }

protected:
    uint32_t m_nMenuID = 0;
    uint32_t m_mode = 2;
};

// The scrolling quote ticker's view.
class QMVUIScrolReportView : public QMVUIStockDetailView
{
    Q_OBJECT
public:
    using QMVUIStockDetailView::QMVUIStockDetailView;
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    // (Re)loads the ticker page's stocks; nothing while there is no window.
    void InitData() override;
    // The ticker's request; the quote list on show then renews its push
    // subscription, which takes in the ticker's stocks.
    void RequestData(const StockUserInfo* stock) override;
    // The ticker shows no loading animation: it refreshes in place, and its
    // requests raise no busy overlay over the screen it runs along.
    void StartProcess() override {}
    void StopProcess() override {}
    // The ticker page's background colour (0x00RRGGBB) where there is no
    // background artwork.
    void SetBackColor(int32_t colour);
};

// The now panel with its tick list.
class QMVUIDetailView : public QMVUIQuoteChartView
{
    Q_OBJECT
public:
    using QMVUIQuoteChartView::QMVUIQuoteChartView;
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    uint32_t nMenuID() const { return m_nMenuID; }
    void setNMenuID(uint32_t id) { m_nMenuID = id; }

private:
    uint32_t m_nMenuID = 0;
};

// A past day's intraday chart.
class QMVUIHistoryTrendView : public QMVUIQuoteChartView
{
    Q_OBJECT
public:
    using QMVUIQuoteChartView::QMVUIQuoteChartView;
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    uint32_t nMenuID() const { return m_nMenuID; }
    void setNMenuID(uint32_t id) { m_nMenuID = id; }

private:
    uint32_t m_nMenuID = 0;
};
