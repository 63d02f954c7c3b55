#pragma once

#include "foundation/QMVCVugRect.h"
#include "foundation/QMVStockRecords.h"

#include <cstdint>
#include <vector>

class QMVCMsgWnd;
class QMVCVugCDC;

// The information-mine marks of a stock on its intraday chart: a small mark
// above each minute that has news. The marks are placed along the top of the
// chart area; a tap inside their strip opens the stock's information page.
class QMVInfoMine
{
public:
    void SetMsgWnd(QMVCMsgWnd* wnd) { m_pMsgWnd = wnd; }
    // Asks for the marks of the stock. No quote or trading message carries
    // them yet, so the marks stay as they are.
    void RequestData(const StockUserInfo* stock);
    // The marks at these minutes of the day, replacing any before.
    void SetMarks(std::vector<int> minutes);
    // Inside the strip of the marks, edges included; never without marks.
    bool InInfoMineArea(QMVCVugPoint point) const;
    void setM_rectFenshi(const QMVCVugRect& rect) { m_rectFenshi = rect; }
    void setM_nLeftMargin(int32_t margin) { m_nLeftMargin = margin; }
    int m_count() const { return int(m_marks.size()); }
    void clearData() { m_marks.clear(); }
    void Draw(QMVCVugCDC& dc) const;

    // Height of the strip of marks, in pixels.
    static constexpr int kMarkHeight = 8;

private:
    int32_t MarkX(int minute) const;

    QMVCMsgWnd* m_pMsgWnd = nullptr;
    QMVCVugRect m_rectFenshi{};
    int32_t m_nLeftMargin = 0;
    std::vector<int> m_marks; // minute index of each mark
    StockUserInfo m_stock{};
};
