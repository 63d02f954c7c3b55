#pragma once

#include "quote/core/QMVCBase.h"
#include "quote/core/QMVClickPrice.h"

#include <array>
#include <cstdint>
#include <memory>

class QMVCMacFont;

// The band under a stock's intraday chart: the latest price in large figures
// with its change and percentage and, on a past day's chart, the day's high,
// low and open. The latest price of an ordinary security is tappable and
// proposes a buy order.
class QMVCTraceBottomBox : public QMVCBase
{
public:
    QMVCTraceBottomBox(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);

    // Installs the box's maker in the quote window.
    static void Install();

    void Show(bool bShow) { m_bShow = bShow; }
    int m_nMode() const { return m_mode; }
    void setM_nMode(int mode) { m_mode = mode; }

    // Loads latest, highest, lowest and open price from the window's
    // real-time records; the stock's lot size, or 0 when its market has no
    // record the box reads.
    int32_t SetDataHand(const StockUserInfo* stock);
    void Draw(QMVCVugCDC& dc) override;
    // The normal and the history layout.
    void DrawGridBoxEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid,
                       int32_t lineCol);
    void DrawGridBox(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid, int32_t lineCol);
    // 1 when the point hit the tappable price, which then goes to the screen.
    int IsClickPrice(unsigned nFlags, QMVCVugPoint point);
    bool OnDblClk(unsigned nFlags, QMVCVugPoint point) override;
    void Empty() { m_pValues.fill(0); }
    void Delete() override;

    std::array<int32_t, 9> m_pValues{};
    // The tappable price cell of the last drawing, null after Delete.
    const ClickMaiMaiPrice* m_MaiMaiPrice() const { return m_cell.get(); }

private:
    struct Figures;
    // Takes the current stock into the cell; the height of one of the rows.
    double BeginRows(int top, int bottom, int rows);
    bool LoadFigures(Figures& figures);
    void DrawPrice(QMVCVugCDC& dc, const Figures& figures, double x, double y);
    void DrawChange(QMVCVugCDC& dc, const Figures& figures, double x, double y);
    void DrawPercent(QMVCVugCDC& dc, const Figures& figures, double x, double y);

    int m_mode = 0;
    std::unique_ptr<ClickMaiMaiPrice> m_cell;
};
