/*
 * Holds an indicator's parameters, curves and value range, and supplies the base forms of its
 * range search and drawing. Create shapes the object, SetValueNumber then gives the curves their
 * length, and a calculation fills them. The range search has to follow, because drawing scales the
 * curves by the stored maximum and minimum. Positions marked kTechNoValue are left out of the
 * range. The window supplies style and state, with defaults when there is none.
 */
#include "quote/indicators/QMVCTechObj.h"

#include <algorithm>
#include <cmath>
#include <cstring>

QMVCTechObj::QMVCTechObj(const QMVCTechWnd* pMsgWnd)
    : m_pWnd(pMsgWnd)
{
}

// A null name leaves the earlier one in place, since DestroyObj does not clear it. The curves have
// no values until SetValueNumber is called afterwards.
void QMVCTechObj::Create(const char* name, int nParamNum, int nCurves, int nDefLines)
{
    DestroyObj();
    if (name)
    {
        // The name stays zero-terminated: at most 255 bytes are kept.
        std::memset(m_strName, 0, sizeof m_strName);
        std::strncpy(m_strName, name, sizeof m_strName - 1);
    }
    if (nParamNum >= 1)
    {
        m_nParams = nParamNum;
        m_pParamValue.assign(std::size_t(nParamNum), 0);
    }
    if (nCurves >= 1)
    {
        const QMVTechStyle style = Style();
        const int32_t colours[] = {style.m_clAvg1, style.m_clAvg2, style.m_clAvg3, style.m_clAvg4, style.m_clAvg5};
        m_nCurves = nCurves;
        m_strCurvesName.assign(std::size_t(nCurves), QMVCHqDataBuffer());
        m_ppCurveValue.assign(std::size_t(nCurves), {});
        m_pColorValue.resize(std::size_t(nCurves));
        // Five colours are available; the sixth curve and later ones repeat the fifth.
        for (int i = 0; i < nCurves; ++i)
            m_pColorValue[std::size_t(i)] = colours[std::min(i, 4)];
    }
    if (nDefLines >= 1)
    {
        m_nDefLines = nDefLines;
        m_plDefValue.assign(std::size_t(nDefLines), 0);
    }
}

void QMVCTechObj::SetValueNumber(int n)
{
    if (n <= 0)
    {
        for (auto& values : m_ppCurveValue)
            values = {};
        m_nValueNum = 0;
        return;
    }
    // With an unchanged count the old values stay, so a caller cannot rely on this call to zero
    // them.
    if (n == m_nValueNum)
        return;
    // resize keeps the first min(old, n) values and zeroes any new ones.
    for (auto& values : m_ppCurveValue)
        values.resize(std::size_t(n), 0);
    m_nValueNum = n;
}

// Also sets the volume divisor and the value scale back to 1. As Create calls this first,
// setM_iDiv has to come after Create.
void QMVCTechObj::DestroyObj()
{
    m_pParamValue = {};
    m_pColorValue = {};
    m_plDefValue = {};
    m_ppCurveValue = {};
    m_strCurvesName = {};
    m_nParams = 0;
    m_nCurves = 0;
    m_nDefLines = 0;
    m_nValueNum = 0;
    m_nDiv = 1;
    m_lValueScale = 1;
    m_lMaxValue = 0;
    m_lMinValue = 0;
}

// Undoes the scaling of StoreFigures before dividing: 500000000 with scale 10 and divisor 100
// gives 50000000.
double QMVCTechObj::FigureOf(int32_t value, int32_t nDiv) const
{
    return double(value) * double(m_lValueScale) / (nDiv == 0 ? 1 : nDiv);
}

void QMVCTechObj::StoreFigures(int i, const std::vector<double>& figures, int nFirst, int nEnd)
{
    if (i < 0 || i >= m_nCurves || nFirst < 0 || nEnd > int(figures.size()) ||
        nEnd > int(m_ppCurveValue[std::size_t(i)].size()))
        return;
    // Only finite figures take part, as a single infinity would otherwise set the scale for the
    // whole series.
    double largest = 0;
    for (int p = nFirst; p < nEnd; ++p)
        if (std::isfinite(figures[std::size_t(p)]))
            largest = std::max(largest, std::fabs(std::trunc(figures[std::size_t(p)])));
    // Below the no-value marker, so that no figure is taken for a gap.
    constexpr double kLargestValue = double(kTechNoValue - 1);
    int64_t scale = 1;
    // A largest figure of 5000000000 passes the limit at scale 1 and fits at 10, where it is
    // stored as 500000000. The second test keeps the scale itself from overflowing.
    while (largest / double(scale) > kLargestValue && scale < INT64_MAX / 10)
        scale *= 10;
    m_lValueScale = scale;
    int32_t* curve = m_ppCurveValue[std::size_t(i)].data();
    for (int p = nFirst; p < nEnd; ++p)
    {
        const double figure = figures[std::size_t(p)];
        curve[p] = !std::isfinite(figure) ? kTechNoValue : int32_t(std::trunc(std::trunc(figure) / double(scale)));
    }
}

int QMVCTechObj::GetMaxParam() const
{
    int largest = 0;
    for (int32_t value : m_pParamValue)
        largest = std::max(largest, int(value));
    return largest;
}

namespace
{
bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
    {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (*text == '\0' || lower(*text) != lower(*prefix))
            return false;
    }
    return true;
}
} // namespace

bool QMVCTechObj::IsDrawName() const
{
    return !StartsWithNoCase(m_strName, "KLINE") && !StartsWithNoCase(m_strName, "QSLC") &&
           !StartsWithNoCase(m_strName, "OutFun");
}

int32_t QMVCTechObj::trimdouble(double value)
{
    if (value > 0)
        value += 0.5;
    else
        value -= 0.5;
    // NaN fails every comparison, so without this test it would pass both limits below and reach a
    // conversion with no defined result.
    if (std::isnan(value))
        return 0;
    // Out-of-range results saturate instead of overflowing the conversion.
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return int32_t(value);
}

void QMVCTechObj::CalculateValue(std::span<const StockCompDayDataEx>, int, int) {}

void QMVCTechObj::CalculateValue(std::span<const KWQSLC>, int, int) {}

void QMVCTechObj::CalcMaxMinValue(QMVCTechPane*, int nStart, int nEnd, bool)
{
    CalcMaxMinValueBase(nStart, nEnd);
}

QMVTechStyle QMVCTechObj::Style() const
{
    return m_pWnd ? m_pWnd->GetTechStyle() : QMVTechStyle{};
}

QString QMVCTechObj::ChartFont() const
{
    return m_pWnd ? m_pWnd->GetChartFont() : QString();
}

bool QMVCTechObj::IsOtherState() const
{
    return m_pWnd && m_pWnd->GetOtherState();
}

bool QMVCTechObj::IsValidStretch(int nStart, int nEnd) const
{
    return nStart >= 0 && nStart < nEnd && nEnd <= m_nValueNum;
}

void QMVCTechObj::SetEmptyRange(int32_t lMin)
{
    m_lMaxValue = kTechEmptyMax;
    m_lMinValue = lMin;
}

// Can only extend the range, so the caller sets the starting point: from the empty range the first
// real value becomes both ends. A curve shorter than nEnd is skipped whole.
void QMVCTechObj::WidenByCurve(int i, int nStart, int nEnd)
{
    if (i < 0 || i >= m_nCurves)
        return;
    const auto& values = m_ppCurveValue[std::size_t(i)];
    if (int(values.size()) < nEnd)
        return;
    for (int p = nStart; p < nEnd; ++p)
    {
        const int32_t value = values[std::size_t(p)];
        // The marker is the largest 32-bit integer and would become the maximum if it were not
        // skipped.
        if (value == kTechNoValue)
            continue;
        m_lMaxValue = std::max(m_lMaxValue, value);
        m_lMinValue = std::min(m_lMinValue, value);
    }
}

// Without values the range becomes empty; with an invalid stretch the last range stays.
void QMVCTechObj::CalcMaxMinValueBase(int nStart, int nEnd)
{
    if (m_nValueNum == 0)
    {
        SetEmptyRange();
        return;
    }
    if (!IsValidStretch(nStart, nEnd))
        return;
    SetEmptyRange();
    for (int i = 0; i < m_nCurves; ++i)
        WidenByCurve(i, nStart, nEnd);
}

// A range whose ends are equal has no height to scale the curves by, so nothing is drawn. The sum
// is made in 64 bits because nStart + nValueNum could overflow an int.
bool QMVCTechObj::CanDrawCurves(int nStart, int nValueNum) const
{
    return nStart >= 0 && nValueNum > 0 && int64_t(nStart) + nValueNum <= m_nValueNum && m_lMaxValue != m_lMinValue;
}

// Returns a view into the curve's array, which resizing or Create invalidates. The caller must
// keep i below m_nCurves; only the stretch is checked.
std::span<const int32_t> QMVCTechObj::CurveFrom(int i, int nStart, int nValueNum) const
{
    const auto& values = m_ppCurveValue[std::size_t(i)];
    if (nStart < 0 || nValueNum <= 0 || int64_t(nStart) + nValueNum > int64_t(values.size()))
        return {};
    return std::span<const int32_t>(values).subspan(std::size_t(nStart), std::size_t(nValueNum));
}

void QMVCTechObj::Draw(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum)
{
    DrawBase(dc, pPK, nStart, nValueNum);
}

void QMVCTechObj::DrawBase(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum)
{
    if (!CanDrawCurves(nStart, nValueNum) || m_nCurves < 1)
        return;
    for (int i = 0; i < m_nCurves; ++i)
    {
        // These colours replace the stored ones and are not put back here. They must be set before
        // colour i is read for the call below.
        if (IsOtherState())
        {
            const QMVTechStyle style = Style();
            m_pColorValue[0] = style.m_clAvg5;
            if (m_nCurves > 1)
                m_pColorValue[1] = style.m_DownColor;
        }
        pPK.DrawCurveStyle1(dc, 1, m_pColorValue[std::size_t(i)], CurveFrom(i, nStart, nValueNum), m_lMaxValue,
                            m_lMinValue, nValueNum);
    }
}

std::string QMVTechExplainLabel(const char* name, const std::string& valueText)
{
    std::string label = name ? name : "";
    label += ':';
    // front() needs at least one character, so an empty value ends here as the name and colon.
    if (valueText.empty())
        return label;
    // A leading '+' or pad space is dropped; a '-' stays with its number.
    if (valueText.front() == '+' || valueText.front() == ' ')
        label += valueText.substr(1);
    else
        label += valueText;
    return label;
}
