#pragma once

#include "quote/core/QMVCBase.h"
#include "quote/core/QMVTraceBoxFill.h"

#include <cstdint>
#include <functional>
#include <string>

// The strip above a stock's charts that shows, in one row, what lies under
// the chart cursor: on the intraday page time, price, change, percentage,
// average and volume of the minute; on the K-line page date, open, high, low,
// close, percentage and volume of the bar, or the statistics of a selected
// interval; in the compact state of the small home-page charts the latest
// value. The charts write its values; the box formats and draws them.
class QMVCTraceBox : public QMVCBase, public QMVTraceBoxFill
{
public:
    QMVCTraceBox(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);

    // Installs the box's maker in the quote window.
    static void Install();

    // The box is always on show.
    void Show(bool bShow)
    {
        (void)bShow;
        m_bShow = true;
    }
    void SetSize(const QMVCVugRect& rect) override { m_DrawRect = rect; }
    bool m_nShowVer() const { return m_bShowVer; }
    void setM_nShowVer(bool value) { m_bShowVer = value; }
    bool m_bShowLeft() const { return m_bLeft; }
    void setM_bShowLeft(bool value) { m_bLeft = value; }
    const std::string& m_lTime() const { return m_time; }
    void setM_lTime(std::string text) { m_time = std::move(text); }
    const Values7& m_pValues() const { return m_values; }

    // What the chart pages write.
    QMVTraceBoxFill* TraceBoxFill() override { return this; }
    void SetTimeText(const std::string& text) override { m_time = text; }
    const std::string& TimeText() const override { return m_time; }
    void SetValues(const Values7& values) override { m_values = values; }
    const Values7& Values() const override { return m_values; }
    void SetShowLeft(bool bLeft) override
    {
        m_bLeft = bLeft;
        m_bShowVer = true;
    }
    bool ShowLeft() const override { return m_bLeft; }
    void setM_nMode(int mode) override { m_mode = mode; }
    int m_nMode() const override { return m_mode; }

    void Draw(QMVCVugCDC& dc) override;
    // The normal row and the interval-statistics row.
    void DrawGridBox(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid, int32_t lineCol);
    void DrawGridBoxEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid,
                       int32_t lineCol);
    int DrawGirdBoxTrend(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference);
    int DrawGirdBoxIndexTrend(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference);
    int DrawGirdBoxTech(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference);
    void DrawGirdBoxIndexEX(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference);
    void Empty();
    // A rectangle frame in the colour (the ladders frame their parts so).
    static void DrawBox(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol);

private:
    struct Row;
    void DrawFitted(QMVCVugCDC& dc, int left, int right, int y,
                    const std::function<int(QMVCVugCDC&, int)>& drawRow) const;
    int DrawPrice(QMVCVugCDC& dc, const Row& row, int x, int32_t value, int32_t lMask) const;
    int DrawChange(QMVCVugCDC& dc, const Row& row, int x, int32_t change) const;
    int DrawReference(QMVCVugCDC& dc, const Row& row, int x, int32_t value) const;
    int DrawPercent(QMVCVugCDC& dc, const Row& row, int x, int32_t price, int32_t change) const;
    int DrawCount(QMVCVugCDC& dc, const Row& row, int x, int32_t value) const;
    int DrawTime(QMVCVugCDC& dc, const Row& row, int x) const;
    int DrawVolume(QMVCVugCDC& dc, const Row& row, int x, int32_t volume) const;
    int DrawLabel(QMVCVugCDC& dc, const Row& row, int x, const char* label, int32_t colour) const;
    // The intraday price pane's display type: 0 a stock, 1 or 2 an index.
    int PriceStockType() const;

    std::string m_time;
    Values7 m_values{};
    int m_mode = 0;         // 0 the normal layouts, else the interval statistics
    bool m_bShowVer = true; // reset by every normal row
    bool m_bLeft = true;
};
