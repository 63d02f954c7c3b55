#pragma once

#include "quote/core/QMVCDrawBase.h"
#include "quote/indicators/QMVCTechMasterObj.h"
#include "quote/indicators/QMVDayDataRecords.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Cell widths of the zoom steps, in pixels; the zoom index picks one. The
// index is shared by every K-line page.
inline constexpr float KLineWidth[] = {1, 3, 5, 7, 11, 20, 40};
inline constexpr int KLineWidth_len = 7;
extern int16_t m_nZoomIndex;

// One pane of the K-line page: the price pane with its candles, the volume
// pane or the indicator pane. It shows one indicator over a window of the
// page's bars laid out in cells of the zoom's width, keeps the first visible
// bar, the cursor bar and a second bar, and turns values into y positions
// and back. The bars and wealth-product records stay the page's: the page
// hands the pane a new view of them whenever it replaces or frees them.
class QMVCDrawPKLine : public QMVCDrawBase, public QMVCTechPane
{
public:
    // Four fixed vertical cells, no bars, no indicator, title and name on.
    explicit QMVCDrawPKLine(QMVCMsgWnd* pMsgWnd, const QMVCTechWnd* pTechWnd = nullptr);
    ~QMVCDrawPKLine() override;

    void Delete() override;
    // Without an indicator: a new one of the type. With one: types 21 and 22
    // are shaped anew (they reread the moving-average periods); others stay.
    void SetTechType(int32_t nType);
    // Takes an indicator; false without one, without bars or when it has the
    // current one's name.
    bool SetTechAnaObj(std::unique_ptr<QMVCTechMasterObj> obj, int16_t nPriceUnit, int16_t nDecimal);
    QMVCTechMasterObj* m_pTechObj() const { return m_techObj.get(); }

    // The rectangle; outside split layouts the value strip moves above it.
    void SetDrawRect(const QMVCVugRect& rect);
    // A cell width; the bars the pane now needs beyond those it has, 0 for a
    // width of 0 or less.
    int32_t SetHoriCellWidth(float width);
    // Cells, their centres and the grid lines.
    void RecalAxisScalePos();
    // The number of bars; 0 forgets them.
    void SetHoriPoints(int nCount);
    // New bars (nAdd -1: a new list, scrolled to the newest) or the list
    // with older bars merged in front (the first visible bar stays).
    void OnUpdate(std::span<const StockCompDayDataEx> bars, int nStart, int nSize, int nAdd = -1);
    void UpdateQSLCEx(std::span<const KWQSLC> records, int nSize, int nStart, int nEnd);
    void ScrollTo(int nFirst);
    // The cursor bar; a shift moves the first visible bar with it, else the
    // view follows the cursor. With a context the value title is drawn.
    void SetCurrentPoint(int nPoint, QMVCVugCDC* pDC, int nMove = 0);

    // The bar under x: the first visible left of the pane, the last visible
    // right of it; -1 without cells.
    int GetHoriPos(QMVCVugPoint point) const;
    // The x of a visible bar, -1 outside the visible cells.
    int32_t GetDataPos(int nIndex) const;
    // The y the candles kept for a bar, -1 without.
    int32_t GetVoriPos(int nIndex) const;
    int32_t LongToVertPos(int32_t value) const override;
    // The value at y as text in the pane's divisor and decimals.
    std::string GetVerticalValue(int32_t y) const;
    int32_t GetLeftMaxWidth(QMVCVugCDC& dc) const;
    // A volume pane writes its scale in 万 and 亿, as its values are written.
    std::string AxisLabel(double value, int nDecimal) const override;

    int GetFirstPoint() const { return m_nFirstPoint; }
    int GetLastPoint() const;
    int GetHoriCellNum() const { return m_nHoriCellNum; }
    int GetHoriCellWidth() const { return int(m_nHoriCellWidth); }
    float GetKLineWidth() const override { return float(m_nKLineWidth); }
    int GetScreenNeedDataNumber() const { return m_nHoriCellNum - m_nHoriPoints; }
    int GetNeedDataNumber() const;
    const char* GetTechName() const;
    void RefreshValueRect();
    void SetDrawTitle(bool b) { m_bIsDrawTitle = b; }
    void SetDrawName(bool b) { m_bIsDrawName = b; }
    // The x at which buttons stand in the title band: the line of labels
    // ends before it (INT32_MAX: at the pane's right).
    void SetTitleRight(int32_t x) { m_nTitleRight = x; }

    void Draw(QMVCVugCDC& dc) override;

    // QMVCTechPane.
    int32_t GetMaxMinPrice(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) override;
    int32_t GetMaxMinVolume(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) override;
    int32_t GetMaxMinVolume_QSLC(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) override;
    int32_t GetMaxMinVolumeOutFund(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) override;
    int32_t GetMaxMinVolumeOutFundHB(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) override;
    int32_t GetMaxValue() const override { return m_lMaxValue; }
    int32_t GetMinValue() const override { return m_lMinValue; }
    void SetDivide(int32_t nDivide, int16_t nDecimal) override { QMVCDrawBase::SetDivide(nDivide, nDecimal); }
    QMVCVugRect GetRect() const override { return m_rectDraw; }
    void DrawKLine(QMVCVugCDC& dc, int nStart, int nValueNum) override;
    void DrawAmericaKLine(QMVCVugCDC& dc, int nStart, int nValueNum) override;
    void DrawVolume(QMVCVugCDC& dc, int nStart, int nValueNum) override;
    void DrawVolume_QSLC(QMVCVugCDC& dc, int nStart, int nValueNum) override
    {
        (void)dc, (void)nStart, (void)nValueNum;
    }
    // As the chart base draws it, as one polyline.
    void DrawCurveStyle1(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> pValues,
                         int32_t lMaxValue, int32_t lMinValue, int nValueNum) override;
    void DrawCurveStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> pValues,
                         int32_t lMaxValue, int32_t lMinValue, int nValueNum) override
    {
        QMVCDrawBase::DrawCurveStyle2(dc, nLineWidth, crLineColor, pValues, lMaxValue, lMinValue, nValueNum);
    }
    // As the chart base draws them, stroked together by colour.
    void DrawBarStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineRiseColor, int32_t crLineDownColor,
                       std::span<const int32_t> pValues, int32_t lMaxDiff, int32_t nRefPos, int nValueNum) override;
    // A line across the pane at each value.
    void DrawDefineLine(QMVCVugCDC& dc, std::span<const int32_t> values, int nValueNum, int32_t cl);
    // The value titles of the fund and wealth-product series.
    void DrawVolume_OUTFundTitle(QMVCVugCDC& dc);
    void DrawVolume_OUTFundHBTitle(QMVCVugCDC& dc) { DrawVolume_OUTFundTitle(dc); }
    void DrawVolume_QSLCTitle(QMVCVugCDC& dc);

    std::span<const StockCompDayDataEx> m_pData;
    std::span<const KWQSLC> m_lpQSLCData;
    int m_nQSLCSize = 0;
    int m_nCurPoint = 0;
    int m_nFirstPoint = 0;
    float m_nHoriCellWidth = 0;
    int m_nKLineWidth = 0;
    QMVCVugRect m_rectValue{};
    bool m_bIsDrawTitle = true;
    bool m_bIsDrawName = true;
    int32_t m_nTitleRight = INT32_MAX;
    int m_nSecondPoint = -1;
    int m_bScroll = 1;
    int m_nRequestHoriCellNum = 0;
    // The y of each bar, kept by the candles for the page's cursor.
    std::vector<int32_t> m_pVertPointPos;
    void setM_nSecondPoint(int n) { m_nSecondPoint = n; }
    void setM_nRequestHoriCellNum(int n) { m_nRequestHoriCellNum = n; }

private:
    // The cell centre of visible cell i.
    float CellX(int i) const;
    // Whether bar i is drawn as a rise: close above open, or flat after a
    // close not above its open.
    bool DrawnUp(int i) const;
    bool CanDrawBars(int nStart, int nValueNum) const;
    int32_t Divided(uint32_t value) const;
    // The y of a value between a minimum (bottom) and a maximum (top).
    int32_t ValueY(int32_t value, int32_t lMax, int32_t lMin) const;
    void RangeAfterScroll();
    // Draws a bar's date and curve values from x on; answers the x reached.
    int32_t DrawSeriesTitle(QMVCVugCDC& dc, int32_t x, int32_t date, int nPos);

    const QMVCTechWnd* m_pTechWnd = nullptr;
    std::unique_ptr<QMVCTechMasterObj> m_techObj;
};
