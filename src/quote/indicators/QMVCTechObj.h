#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCVugRect.h"
#include "quote/indicators/QMVCTechPane.h"
#include "quote/indicators/QMVDayDataRecords.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// A curve position without a value: range search skips it, curves are not
// drawn through it and the explanation line leaves its label out.
constexpr int32_t kTechNoValue = 2147483647;
// The empty range.
constexpr int32_t kTechEmptyMax = INT32_MIN;
constexpr int32_t kTechEmptyMin = INT32_MAX;

// One text of an explanation line, placed by its top-left corner.
struct QMVTechTextItem
{
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    int32_t colour = 0;
};

// What an explanation line draws: an optional filled band, outlined cells and
// texts, all in the chart font at one size.
struct QMVTechExplainLayout
{
    bool bFillBand = false;
    QMVCVugRect band;
    int32_t bandColour = 0;
    std::vector<QMVCVugRect> cells;
    int32_t cellColour = 0;
    std::vector<QMVTechTextItem> texts;
    float size = 0;
    int nFormat = 0;
};

// The size of a text in the chart font at a size, as the drawing context
// measures it.
using QMVTechMeasure = std::function<QMVCVugSize(const std::string& text, float size)>;

// One technical indicator as a chart pane holds it: a name, integer
// parameters, curves with one value array, label and colour each, reference
// levels and the value range over the stretch last examined. Values are
// 32-bit integers in the fixed-point units of the data they come from.
// QMVCTechMasterObj fills it for each indicator type and overrides the
// calculation, range and drawing.
class QMVCTechObj
{
public:
    // The window is not owned; without one the style's defaults are used.
    explicit QMVCTechObj(const QMVCTechWnd* pMsgWnd = nullptr);
    virtual ~QMVCTechObj() = default;
    QMVCTechObj(const QMVCTechObj&) = delete;
    QMVCTechObj& operator=(const QMVCTechObj&) = delete;

    // Empties the object, then shapes it: the name, nParamNum parameters (the
    // caller fills them), nCurves curves with empty labels, no values and the
    // style's curve colours by position, and nDefLines reference levels. A
    // count below 1 leaves that part empty.
    void Create(const char* name, int nParamNum, int nCurves, int nDefLines);
    // Gives every curve n values, keeping those it had and zeroing the rest;
    // 0 or less frees them.
    void SetValueNumber(int n);
    // Frees parameters, curves and levels; keeps the name, the axis style, the
    // band count and the window.
    void DestroyObj();

    const char* GetName() const { return m_strName; }
    // The name begins with "Vol" (any case): the values are volumes, written
    // in 万 and 亿.
    bool IsVolume() const;
    int32_t GetMaxValue() const { return m_lMaxValue; }
    int32_t GetMinValue() const { return m_lMinValue; }
    uint8_t GetAxisStyle() const { return m_nAxisStyle; }
    int32_t GetVertCellNum() const { return m_nVertCellNum; }
    // The bars needed before the first visible one: the largest parameter,
    // at least 0.
    virtual int GetMaxParam() const;
    // False for the chart series whose name the pane does not draw.
    bool IsDrawName() const;
    bool IsDrawBoxEx() const { return true; }

    // Rounds to the nearest integer, halves away from zero.
    static int32_t trimdouble(double value);

    // Fills the curves for bar positions nBegin to nEnd - 1.
    virtual void CalculateValue(std::span<const StockCompDayDataEx> bars, int nBegin, int nEnd);
    // The same over the records of the wealth-product series.
    virtual void CalculateValue(std::span<const KWQSLC> records, int nBegin, int nEnd);
    // The value labels of the curves at nPos, along the top of the rectangle:
    // draws the explanation layout measured in the window's chart font.
    void DrawExplainText(QMVCVugCDC& dc, const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                         const QMVCTechPane* pPK);
    // Where each text of the explanation line for nPos goes.
    virtual QMVTechExplainLayout ExplainLayout(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                               const QMVCTechPane* pPK, const QMVTechMeasure& measure) const;
    // Draws the curves for positions nStart to nStart + nValueNum - 1.
    virtual void Draw(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum);
    // Sets the range over positions nStart to nEnd - 1.
    virtual void CalcMaxMinValue(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh);

    const QMVCTechWnd* m_pMsgWnd() const { return m_pWnd; }
    void setM_pMsgWnd(const QMVCTechWnd* pMsgWnd) { m_pWnd = pMsgWnd; }
    int32_t m_iDiv() const { return m_nDiv; }
    // The volume divisor is never 0: 0 sets 1.
    void setM_iDiv(int32_t iDiv) { m_nDiv = iDiv == 0 ? 1 : iDiv; }
    // The curve values are the indicator's figures divided by this power of
    // ten: 1 unless a figure of the series passes 32 bits, as a cumulative or
    // volume-weighted figure of an index does. The texts multiply it back.
    int64_t ValueScale() const { return m_lValueScale; }
    // A curve value as the indicator's figure divided by the pane's divisor.
    double FigureOf(int32_t value, int32_t nDiv) const;

    // 1 counts the axis labels from the minimum, 0 from the maximum, 2 draws
    // no value axis.
    uint8_t m_nAxisStyle = 0;
    int32_t m_nVertCellNum = 0;
    char m_strName[256] = {};
    std::vector<QMVCHqDataBuffer> m_strCurvesName;
    int32_t m_nParams = 0;
    std::vector<int32_t> m_pParamValue;
    int32_t m_nValueNum = 0;
    int32_t m_nCurves = 0;
    // One array per curve, empty until SetValueNumber gives it m_nValueNum
    // values.
    std::vector<std::vector<int32_t>> m_ppCurveValue;
    std::vector<int32_t> m_pColorValue;
    int32_t m_nDefLines = 0;
    std::vector<int32_t> m_plDefValue;
    int32_t m_lMaxValue = 0;
    int32_t m_lMinValue = 0;

protected:
    QMVTechStyle Style() const;
    QString ChartFont() const;
    bool IsOtherState() const;
    // True when 0 <= nStart < nEnd <= m_nValueNum.
    bool IsValidStretch(int nStart, int nEnd) const;
    void SetEmptyRange(int32_t lMin = kTechEmptyMin);
    // Widens the range with curve i over [nStart, nEnd), skipping positions
    // without a value.
    void WidenByCurve(int i, int nStart, int nEnd);
    // The base forms of the range, the drawing and the explanation line.
    void CalcMaxMinValueBase(int nStart, int nEnd);
    void DrawBase(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum);
    QMVTechExplainLayout ExplainLayoutBase(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                           const QMVTechMeasure& measure) const;
    // The value of curve i at nPos; no value without an array.
    int32_t ValueAt(int i, int nPos) const;
    // True when the curve can be drawn for nValueNum positions from nStart.
    bool CanDrawCurves(int nStart, int nValueNum) const;
    std::span<const int32_t> CurveFrom(int i, int nStart, int nValueNum) const;
    // Stores figures[p] for p in [nFirst, nEnd) into curve i, all divided by
    // the least power of ten that brings every one within 32 bits (toward
    // zero), and keeps that scale for the object (whose one curve it is); a
    // figure that is not a finite number stores no value.
    void StoreFigures(int i, const std::vector<double>& figures, int nFirst, int nEnd);

    int64_t m_lValueScale = 1;

private:
    const QMVCTechWnd* m_pWnd = nullptr;
    int32_t m_nDiv = 1;
};

// The label of a curve in the explanation line: the curve name, a colon and
// the value text with its sign dropped, a minus kept ("DIF:-0.23").
std::string QMVTechExplainLabel(const char* name, const std::string& valueText);
