#pragma once

#include "foundation/QMVCVugRect.h"

#include <QString>

#include <cstdint>
#include <span>

class QMVCVugCDC;

// The colours and chart settings an indicator is shaped and drawn with, as the
// display style and its settings store hold them. The defaults are the
// style's own.
struct QMVTechStyle
{
    int32_t m_clAvg1 = 0xFFFFFF; // first to fifth curve
    int32_t m_clAvg2 = 0xFFFF00;
    int32_t m_clAvg3 = 0xFF00FF;
    int32_t m_clAvg4 = 0x00FF80;
    int32_t m_clAvg5 = 0x0080FF;
    int32_t m_UpColor = 0xFF0000;
    int32_t m_DownColor = 0x00B400;
    int32_t m_FixTextColor = 0xF4F4F4;
    int32_t m_ParamBarBack = 0x181818;
    int32_t m_InSideGrid = 0x2B2B2B;
    // Periods of the three K-line moving averages; 0 switches a line off.
    int32_t m_nKLineAvg[3] = {5, 10, 15};
    int32_t m_nCommFontSize = 15;
};

// The indicator style of the display style g_pDefStyle; the defaults before
// it exists.
QMVTechStyle QMVTechStyleFromDefStyle();

// What an indicator asks of the quote window that shows it.
class QMVCTechWnd
{
public:
    virtual ~QMVCTechWnd() = default;
    virtual QMVTechStyle GetTechStyle() const { return QMVTechStyleFromDefStyle(); }
    // The chart font's family name.
    virtual QString GetChartFont() const = 0;
    // True while the page container is in its compact state.
    virtual bool GetOtherState() const = 0;
    // The previous close of the window's stock, 0 without one.
    virtual int32_t GetPrevClose() const = 0;
};

// The K-line pane as an indicator sees it: the range routines over the
// pane's own bars and the drawing routines scaled to its rectangle.
class QMVCTechPane
{
public:
    virtual ~QMVCTechPane() = default;

    // The range family: each folds the pane's records from nStart to nEnd - 1
    // into the given maximum and minimum, keeps both as the pane's range and
    // answers the maximum.
    virtual int32_t GetMaxMinPrice(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) = 0;
    virtual int32_t GetMaxMinVolume(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) = 0;
    virtual int32_t GetMaxMinVolume_QSLC(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) = 0;
    virtual int32_t GetMaxMinVolumeOutFund(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) = 0;
    virtual int32_t GetMaxMinVolumeOutFundHB(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue) = 0;
    // The pane's current range.
    virtual int32_t GetMaxValue() const = 0;
    virtual int32_t GetMinValue() const = 0;
    // The divisor and decimals of the pane's axis and explanation line.
    virtual void SetDivide(int32_t nDivide, int16_t nDecimal) = 0;

    virtual QMVCVugRect GetRect() const = 0;
    virtual float GetKLineWidth() const = 0;
    // The y of a value in the pane's current range.
    virtual int32_t LongToVertPos(int32_t value) const = 0;

    virtual void DrawKLine(QMVCVugCDC& dc, int nStart, int nValueNum) = 0;
    virtual void DrawAmericaKLine(QMVCVugCDC& dc, int nStart, int nValueNum) = 0;
    virtual void DrawVolume(QMVCVugCDC& dc, int nStart, int nValueNum) = 0;
    virtual void DrawVolume_QSLC(QMVCVugCDC& dc, int nStart, int nValueNum) = 0;
    // A polyline of the values scaled between the minimum and the maximum.
    virtual void DrawCurveStyle1(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> pValues,
                                 int32_t lMaxValue, int32_t lMinValue, int nValueNum) = 0;
    // A dot of diameter nLineWidth at each value.
    virtual void DrawCurveStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> pValues,
                                 int32_t lMaxValue, int32_t lMinValue, int nValueNum) = 0;
    // One bar per value from the line at y = nRefPos, of length value x
    // height / lMaxDiff: up in the rise colour, down in the fall colour.
    virtual void DrawBarStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineRiseColor, int32_t crLineDownColor,
                               std::span<const int32_t> pValues, int32_t lMaxDiff, int32_t nRefPos, int nValueNum) = 0;
};
