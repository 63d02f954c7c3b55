#pragma once

#include "quote/core/QMVCBase.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The scale object of a chart pane: the drawing rectangle, the value range
// and its unit per cell, the x of each time point and the y of each grid
// line, and the curve, bar and axis drawers that the panes share.
class QMVCDrawBase : public QMVCBase
{
public:
    // A missing value in a series.
    static constexpr int32_t kNoValue = 2147483647;

    // An empty rectangle, no range, 4 cells of 18 pixels, 241 time points,
    // divisor 1000 with 2 decimals, price unit 1000 and lots of 100.
    explicit QMVCDrawBase(QMVCMsgWnd* pMsgWnd);

    const QMVCVugRect& GetDrawRect() const { return m_rectDraw; }
    // Takes the rectangle and recomputes the positions.
    void SetDrawRect(const QMVCVugRect& rect);
    // The x of every time point, spread from left + 1 over width - 2, and
    // the y of the grid lines: with a fixed cell count the cell height is
    // height / count, otherwise the count is height / cell height.
    void RecalAxisScalePos();
    // Time points from the current stock's market (its minutes + 1; 241 for
    // market 0); recomputes when they changed.
    void AutoSetRecalAxisScalePos();
    // Sets the unit per cell from the range; the range unchanged.
    int32_t RecalUnitMaxValue(int32_t range);
    void SetDivide(int nDivide, int nDecimal);

    // The time point under x, -1 without points.
    int GetHoriPos(QMVCVugPoint point) const;
    // The x of a time point, -1 out of range.
    int32_t GetMinutePos(int index) const;
    // The y of a grid line, -1 out of range.
    int32_t GetVoriPos(int index) const;
    // "HH:MM" of a time point in the current stock's market, "" out of range.
    std::string GetPosTime(int index) const;

    // The largest |value - reference| over [start, end), at least old; 0 and
    // missing values skipped.
    static int32_t GetMaxDiff(std::span<const int32_t> values, int nStart, int nEnd, int32_t lReference,
                              int32_t lOldMaxDiff);
    // The maximum (bMax) or minimum over [start, end) from the old ones,
    // missing values skipped; both are kept as the range.
    int32_t GetMaxMinValue(std::span<const int32_t> values, int nStart, int nEnd, int32_t lOldMaxValue,
                           int32_t lOldMinValue, bool bMax);

    // A polyline of the values between minimum (bottom) and maximum (top);
    // a leading run without values is not drawn, a later one repeats the
    // previous point.
    void DrawCurveStyle1(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> values,
                         int32_t lMaxValue, int32_t lMinValue, int nValueNum) const;
    // A small circle of the given diameter at each value.
    void DrawCurveStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> values,
                         int32_t lMaxValue, int32_t lMinValue, int nValueNum) const;
    // A bar per value from the base y: up in the rise colour for positive
    // values, down in the fall colour for negative ones.
    void DrawBarStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crRise, int32_t crDown, std::span<const int32_t> values,
                       int32_t lMaxDiff, int32_t nRefPos, int nValueNum) const;
    // A line per minute from the bottom up to the volume, in the down colour
    // where the price fell from the minute before.
    void DrawVolumeBar(QMVCVugCDC& dc, int nLineWidth, std::span<const int32_t> volumes,
                       std::span<const int32_t> prices, int32_t lMaxValue, int32_t lMinValue, int nValueNum) const;
    // Column lines (even solid, odd dashed) and the session times along the
    // bottom; none for the overseas family.
    void DrawHAxis(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int nXGridCount,
                   int nYGridCount, int32_t lineColor);
    // Row lines (even solid, odd dashed; none in mode 2) and, unless in mode
    // 1, the labels minimum + k x unit at the even lines.
    void DrawHAxisStyle1(QMVCVugCDC& dc, int32_t lMinValue, float fUnitValue, int nDiv, int nDecimal, int32_t lineColor,
                         int32_t strColor, int nMode, int nType) const;
    // The text of a scale value (already divided): fixed with the decimals.
    virtual std::string AxisLabel(double value, int nDecimal) const;
    void Delete() override;

    void setM_bVertCellNumFixed(bool fixed) { m_bVertCellNumFixed = fixed; }
    void setM_nVertCellNum(int count) { m_nVertCellNum = count; }
    void setM_nAxisStyle(int style) { m_nAxisStyle = style; }
    void setM_nUint(int unit) { m_nUint = unit; }
    void setM_nDecimal(int decimal) { m_nDecimal = decimal; }
    void setM_nDivide(int divide) { m_nDivide = divide; }
    void setM_fUnitValue(double unit) { m_fUnitValue = unit; }
    void setM_lMaxValue(int32_t value) { m_lMaxValue = value; }
    void setM_lMinValue(int32_t value) { m_lMinValue = value; }
    void setM_nHoriPoints(int points) { m_nHoriPoints = points; }

    double m_fUnitValue = 0;
    int32_t m_lMaxValue = 0;
    int32_t m_lMinValue = 0;
    int m_nVertCellHeight = 18;
    int m_nVertCellNum = 4;
    bool m_bVertCellNumFixed = false;
    int m_nHoriPoints = 241;
    int m_nHoriCellNum = 0;
    std::vector<int32_t> m_pVertScalePos;
    std::vector<int32_t> m_pPointPos;
    int m_nAxisLineWidth = 1;
    int m_nAxisStyle = 1;
    int m_nDivide = 1000;
    int m_nDecimal = 2;
    QMVCVugRect m_rectDraw{};
    int m_nUint = 1000;
    int m_nHand = 100;

private:
    // The y of a value between the minimum (bottom) and maximum (top),
    // clamped to the rectangle.
    int32_t ValueY(int32_t value, int32_t lMax, int32_t lMin) const;
    uint16_t MarketType() const;
};
