/*
 * Draws a volume pane as bars from one series and a curve from a second, each scaled by its own
 * drawer, over a labelled grid. SetSize has to come first, because the value setters ignore data
 * while the drawers' rectangles are empty. The setters keep pointers to the caller's vectors and
 * work out the maxima, and Draw later reads through those pointers, so the vectors must outlive
 * their use here. The price series is shared by bars and curve, and whichever setter ran last
 * decides it. Axis labels and the text for a cursor height use the same divisor, so they agree on
 * the unit.
 */
#include "quote/charts/QMVCVolume.h"

#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVThemeColours.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Views the first count values without copying. A count beyond the data is cut to its size, so 240
// asked of 120 values gives 120; a null vector or negative count gives an empty view.
std::span<const int32_t> Series(const std::vector<int32_t>* values, int count)
{
    if (!values)
        return {};
    return std::span<const int32_t>(*values).first(size_t(std::clamp(count, 0, int(values->size()))));
}
} // namespace

QMVCVolume::QMVCVolume(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, QMVCPriceAVG* pPrice)
    : QMVCBase(rect, pMsgWnd, pPrice)
    , m_pVolume(std::make_unique<QMVCDrawBase>(pMsgWnd))
    , m_pTotal(std::make_unique<QMVCDrawBase>(pMsgWnd))
    , m_pPriceAVG(pPrice)
{
    // The bars are fixed at two rows, and Rows() takes the grid's row count from the same drawer.
    m_pVolume->setM_bVertCellNumFixed(true);
    m_pVolume->setM_nVertCellNum(2);
    m_pTotal->setM_bVertCellNumFixed(true);
}

// Defined here, where QMVCDrawBase is a complete type, as deleting through unique_ptr requires.
QMVCVolume::~QMVCVolume() = default;

void QMVCVolume::Delete()
{
    // The other methods test these pointers, so a later Draw finds them null and does nothing.
    m_pVolume.reset();
    m_pTotal.reset();
    QMVCBase::Delete();
}

QMVCPriceAVG* QMVCVolume::Price() const
{
    return m_pPriceAVG;
}

void QMVCVolume::SetSize(const QMVCVugRect& rect)
{
    // An empty rectangle keeps the old one, which is still handed to the drawers again.
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
    if (m_pVolume && m_pTotal)
    {
        // One unit lower at the top, matching the grid's top line in Draw.
        const QMVCVugRect inner{m_DrawRect.left, m_DrawRect.top + 1, m_DrawRect.right, m_DrawRect.bottom};
        m_pVolume->SetDrawRect(inner);
        m_pTotal->SetDrawRect(inner);
    }
}

void QMVCVolume::SetUnitValue(const std::vector<int32_t>* pValues, const std::vector<int32_t>* pPriceValues, int nStart,
                              int nSize)
{
    if (!pValues || !pPriceValues || !m_pVolume || QMVIsRectEmpty(&m_pVolume->GetDrawRect()))
        return;
    m_nValueNum = std::max(0, nSize);
    // An empty series drops the price pointer too, and without it Draw skips both bars and curve.
    if (m_nValueNum == 0)
    {
        m_lMaxValue = 0;
        m_pValues = m_pPriceValues = nullptr;
        return;
    }
    m_pValues = pValues;
    m_pPriceValues = pPriceValues;
    const int32_t old = m_lMaxValue;
    // A start of 0 begins the maximum afresh; any other start passes in the old one, so values
    // seen earlier still count.
    m_lMaxValue = m_pVolume->GetMaxMinValue(*pValues, nStart, nStart + nSize, nStart != 0 ? m_lMaxValue : 0, 0, true);
    if (m_lMaxValue != old)
        m_pVolume->RecalUnitMaxValue(m_lMaxValue);
}

void QMVCVolume::SetTotalValue(const std::vector<int32_t>* pValues, const std::vector<int32_t>* pPriceValues,
                               int nStart, int nSize)
{
    if (!pValues || !pPriceValues || !m_pTotal || QMVIsRectEmpty(&m_pTotal->GetDrawRect()))
        return;
    m_nTotalNum = std::max(0, nSize);
    if (m_nTotalNum == 0)
    {
        m_lMaxTotalValue = 0;
        m_pTotalValues = nullptr;
        return;
    }
    m_pTotalValues = pValues;
    m_pPriceValues = pPriceValues;
    // The value at nStart is passed where the bars pass 0; a start outside the series gives 0
    // instead of reading past it.
    const int32_t first = nStart >= 0 && size_t(nStart) < pValues->size() ? (*pValues)[size_t(nStart)] : 0;
    const int32_t old = m_lMaxTotalValue;
    m_lMaxTotalValue =
        m_pTotal->GetMaxMinValue(*pValues, nStart, nStart + nSize, nStart != 0 ? m_lMaxTotalValue : 0, first, true);
    if (m_lMaxTotalValue != old)
        m_pTotal->RecalUnitMaxValue(m_lMaxTotalValue);
}

// Puts a further series on the bars' scale. It must follow SetUnitValue, which supplies the count
// tested here and the maximum the search begins with, and which starts that maximum over when
// called from 0.
void QMVCVolume::SetHoldValue(const std::vector<int32_t>* pValues, int nStart, int nSize)
{
    if (!pValues || m_nValueNum == 0 || !m_pVolume || QMVIsRectEmpty(&m_pVolume->GetDrawRect()))
    {
        m_pHoldValues = nullptr;
        return;
    }
    m_pHoldValues = pValues;
    const int32_t old = m_lMaxValue;
    m_lMaxValue = m_pVolume->GetMaxMinValue(*pValues, nStart, nStart + nSize, m_lMaxValue, 0, true);
    if (m_lMaxValue != old)
        m_pVolume->RecalUnitMaxValue(m_lMaxValue);
}

void QMVCVolume::RecalAxisScalePos()
{
    // The point counts are divisors below, so nothing is computed until both are set.
    if (!m_pVolume || !m_pTotal || QMVIsRectEmpty(&m_pVolume->GetDrawRect()) ||
        QMVIsRectEmpty(&m_pTotal->GetDrawRect()) || m_pVolume->m_nHoriPoints == 0 || m_pTotal->m_nHoriPoints == 0)
        return;
    m_pVolume->RecalAxisScalePos();
    m_pTotal->RecalAxisScalePos();
    // Whole units per point, at least 1: a width of 960 for 240 points gives 4, and 100 for 240
    // would give 0 and becomes 1.
    m_nPixelsPerPoint = std::max(1, QMVWidth(m_pVolume->GetDrawRect()) / m_pVolume->m_nHoriPoints);
    m_nTotalPixelsPerPoint = std::max(1, QMVWidth(m_pTotal->GetDrawRect()) / m_pTotal->m_nHoriPoints);
    if (m_pVolume->m_nVertCellNum > 0)
        m_pVolume->RecalUnitMaxValue(m_lMaxValue);
    if (m_pTotal->m_nVertCellNum > 0)
        m_pTotal->RecalUnitMaxValue(m_lMaxTotalValue);
}

// Uses the drawer's row count, or one row per 20 units of height if it is 0, rounded up to even so
// that a line falls in the middle: a height of 70 gives 3, then 4.
int QMVCVolume::Rows() const
{
    int rows = m_pVolume ? m_pVolume->m_nVertCellNum : 0;
    if (rows == 0)
        rows = QMVHeight(m_DrawRect) / 20;
    return rows + rows % 2;
}

void QMVCVolume::Draw(QMVCVugCDC& dc)
{
    if (!IsShow() || !m_pVolume || !m_pTotal)
        return;
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    const int rows = Rows();
    // Both scales are brought up to date before anything is drawn with them, and the grid goes
    // first so that bars and curve lie over it.
    m_pTotal->AutoSetRecalAxisScalePos();
    m_pVolume->AutoSetRecalAxisScalePos();
    const QMVCVugRect& r = m_DrawRect;
    if (!m_pMsgWnd || !m_pMsgWnd->ShowSplit())
        DrawGridVolume(dc, r.left, r.top + 1, r.right - 1, r.bottom, 8, rows, style.m_GridColor);
    if (m_pValues && m_pPriceValues)
        m_pVolume->DrawVolumeBar(dc, 1, Series(m_pValues, m_nValueNum), Series(m_pPriceValues, m_nValueNum),
                                 m_lMaxValue, 0, m_nValueNum);
    if (m_pTotalValues && m_pPriceValues)
        m_pTotal->DrawCurveStyle1(dc, m_nTotalPixelsPerPoint, style.m_clWhite, Series(m_pTotalValues, m_nTotalNum),
                                  m_pTotal->m_lMaxValue, m_pTotal->m_lMinValue, m_nTotalNum);
}

void QMVCVolume::DrawGridVolume(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                int nXGridCount, int nYGridCount, int32_t lineColor)
{
    if (nYGridCount <= 0 || !m_pVolume)
        return;
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    if (!Price() || !Price()->IsLiangBi())
        m_pVolume->DrawHAxis(dc, left, top, right, bottom, nXGridCount, nYGridCount, lineColor);
    const int32_t step = LabelStep(nYGridCount);
    for (int k = 0; k <= nYGridCount; ++k)
    {
        // Worked out from the top for each line, so rounding doesn't add up: four rows over 50
        // units fall at 0, 12, 25, 37 and 50.
        const int32_t y = top + int32_t(double(k) * (bottom - top) / nYGridCount);
        dc.Line(left, y, right, y, lineColor);
        // Only the second, middle and last but one lines carry labels: 1, 4 and 7 of eight rows,
        // or just 1 of two. A step of 0 leaves the lines bare.
        if (step <= 0 || (k != 1 && k != nYGridCount / 2 && k != nYGridCount - 1))
            continue;
        // Values grow upwards while k grows downwards. A maximum of 80,000 with two rows and a
        // divisor of 100 gives a step of 400, so the middle line reads 400.
        const std::string label = VolumeAxisText(double(step) * (nYGridCount - k));
        const char* text = label.c_str();
        dc.SetDCAlpha(QMVScaleLabelAlpha(style.m_nBackStyle != 0));
        if (style.m_nDrawVerScale)
            QMVCMsgWnd::DrawText3(dc, text, left, y, style.m_clVolumeAxis, false, true, true, true, 0);
        else
            dc.TextOut(left, y, text, style.m_clVolumeAxis, 0);
        // Restores full opacity, or the following lines would be drawn with the label's alpha.
        dc.SetDCAlpha(1.0f);
    }
    dc.Line(left, top, right, top, lineColor);
    dc.Line(left, bottom, right, bottom, lineColor);
    dc.Line(right, top, right, bottom, lineColor);
}

// Turns a height on screen into a value by the distance from the bottom edge, taken as at least 1.
// With a minimum of 0, 1,000 per cell and cells 50 high, a point 25 above the bottom gives 500.
int32_t QMVCVolume::GetVerticalValue(int32_t y) const
{
    if (!m_pVolume)
        return 0;
    const int32_t f = std::max(1, m_pVolume->GetDrawRect().bottom - y);
    // A cell height of 0 becomes 1 to avoid dividing by zero.
    const double cell = m_pVolume->m_nVertCellHeight > 0 ? m_pVolume->m_nVertCellHeight : 1;
    const double v = m_pVolume->m_lMinValue + f * (m_pVolume->m_fUnitValue / cell);
    return int32_t(std::clamp(std::max(v, double(m_pVolume->m_lMinValue)), -2147483648.0, 2147483647.0));
}

int32_t QMVCVolume::GetLeftMaxWidth(QMVCVugCDC* dc) const
{
    if (!dc)
        return 0;
    int n = QMVHeight(m_DrawRect) / 20;
    n = std::max(2, n + n % 2);
    char text[24];
    // A width that depends only on the pane's height, so the column has room before there is data:
    // a height of 100 gives 5 rows, made 6, and measures "30".
    std::snprintf(text, sizeof text, "%i", n * (n - 1));
    int32_t width = dc->GetTextExtent(text).width;
    const int rows = Rows();
    // The highest label sits one row below the top, hence rows - 1.
    if (const int32_t step = LabelStep(rows); rows > 1 && step > 0)
        width = std::max(width, dc->GetTextExtent(VolumeAxisText(double(step) * (rows - 1)).c_str()).width);
    return width;
}

int32_t QMVCVolume::LabelDivisor() const
{
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    // No stock, or one with a code type of 0, is treated as QMVMarket::Stock.
    const uint16_t type =
        stock && stock->m_ciStockCode.m_cCodeType ? stock->m_ciStockCode.m_cCodeType : QMVMarket::Stock;
    const int kind = MakeSubMarket(type);
    return MakeMarket(type) == QMVMarket::Stock && kind != 0 && kind != QMVMarket::KindBond ? 100
                                                                                            : 1; // hands of 100 shares
}

// Both divisions drop the remainder: 1,999 over two rows gives 999, then 9 with a divisor of 100.
// A small maximum such as 150 gives 0, which turns the labels off.
int32_t QMVCVolume::LabelStep(int nYGridCount) const
{
    return nYGridCount > 0 ? m_lMaxValue / nYGridCount / LabelDivisor() : 0;
}

std::string QMVCVolume::GetVerticalText(int32_t y) const
{
    // Integer division drops part of a hand: 12,345 shares become 123.
    const int32_t labelled = GetVerticalValue(y) / LabelDivisor(); // in whole hands
    return VolumeAxisText(double(labelled));
}
