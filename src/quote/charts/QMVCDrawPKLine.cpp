/*
 * Keeps one pane's bar series, scroll position and value range, and draws its bars, curves, axes
 * and titles. OnUpdate or UpdateQSLCEx takes a view of the caller's data and has the indicator
 * object calculate from it. ScrollTo then ranges the bars in view, and RangeAfterScroll settles
 * m_lMinValue and m_lMaxValue. Drawing turns bar indexes into x through CellX or m_pPointPos, and
 * values into y through LongToVertPos or ValueY, so layout, data and range must be in place first.
 * The data is viewed, not copied, and must stay alive while the pane holds it.
 */
#include "quote/charts/QMVCDrawPKLine.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVThemeColours.h"
#include "foundation/QMVVugColor.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

// A global, not a member, in spite of its prefix. SetDrawRect clamps it to the KLineWidth table
// and takes the cell width from it, so a new zoom takes effect there when the pane is laid out
// again.
int16_t m_nZoomIndex = 2;

namespace
{
// The dates of the series titles.
constexpr int32_t kTitleDateColour = 0xFF6464;
// A fund figure above this is a fall whose size is its low 28 bits.
constexpr uint32_t kSignMagnitude = 0x0FFFFFFF;

int32_t Clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// 0x10000005 is above the limit, so its low 28 bits, 5, come back as -5; 0x0FFFFFFF itself still
// counts as positive.
int32_t SignMagnitude(uint32_t v)
{
    return v > kSignMagnitude ? -int32_t(v & kSignMagnitude) : int32_t(v);
}

bool StartsWithNoCase(const char* text, const char* prefix)
{
    return text && qstrnicmp(text, prefix, uint(std::strlen(prefix))) == 0;
}

const QMVCDisStyleObj* Style()
{
    return g_pDefStyle.get();
}
} // namespace

QMVCDrawPKLine::QMVCDrawPKLine(QMVCMsgWnd* pMsgWnd, const QMVCTechWnd* pTechWnd)
    : QMVCDrawBase(pMsgWnd)
    , m_pTechWnd(pTechWnd)
{
    // With the row count fixed, RecalAxisScalePos derives the row height from it; otherwise it
    // derives the count from the height.
    m_bVertCellNumFixed = true;
    m_nVertCellNum = 4;
    m_nHoriPoints = 0;
}

QMVCDrawPKLine::~QMVCDrawPKLine() = default;

void QMVCDrawPKLine::Delete()
{
    // The pane stays the window's: the page gives it a new indicator after.
    m_pVertPointPos.clear();
    if (m_techObj)
        m_techObj->DestroyObj();
    m_techObj.reset();
}

// The first call creates the object for whatever type is given. Once there is one, only
// TECH_PKLINE and TECH_VOLUME reshape it in place; other types leave it alone.
void QMVCDrawPKLine::SetTechType(int32_t nType)
{
    if (!m_techObj)
        m_techObj = std::make_unique<QMVCTechMasterObj>(m_pTechWnd, nType);
    else if (nType == TECH_PKLINE || nType == TECH_VOLUME)
    {
        // Reshaped for new moving-average periods, the volumes stay in the
        // units of the bars held (hundreds for index weeks and months).
        const int32_t div = m_techObj->m_iDiv();
        m_techObj->CTechMasterObj(m_pTechWnd, nType);
        m_techObj->setM_iDiv(div);
    }
    else
        return;
    // A new object has no values yet: give it the bars the pane holds.
    if (m_nHoriPoints > 0)
    {
        m_techObj->SetValueNumber(m_nHoriPoints);
        // At most one of the two sources holds data, because OnUpdate and UpdateQSLCEx each empty
        // the other's view.
        if (!m_pData.empty())
            m_techObj->CalculateValue(m_pData, 0, m_nHoriPoints);
        else if (!m_lpQSLCData.empty())
            m_techObj->CalculateValue(m_lpQSLCData, 0, m_nHoriPoints);
        ScrollTo(m_nFirstPoint);
    }
}

// Puts a ready-made indicator in place of the present one and recalculates it from the bars held.
// The object is taken by value, so one that is refused is destroyed with the call and does not go
// back to the caller.
bool QMVCDrawPKLine::SetTechAnaObj(std::unique_ptr<QMVCTechMasterObj> obj, int16_t nPriceUnit, int16_t nDecimal)
{
    if (!obj || m_nHoriPoints <= 0 || m_pData.empty())
        return false;
    if (m_techObj)
    {
        const char* current = m_techObj->GetName();
        if (qstrnicmp(current, obj->GetName(), uint(std::strlen(current))) == 0)
            return false;
        m_techObj->DestroyObj();
    }
    m_techObj = std::move(obj);
    // The new object brings its own row count, which is why the grid is rebuilt below before the
    // range is taken.
    m_nVertCellNum = std::max(1, int(m_techObj->GetVertCellNum()));
    SetDivide(nPriceUnit, nDecimal);
    m_techObj->SetValueNumber(m_nHoriPoints);
    m_techObj->CalculateValue(m_pData, 0, m_nHoriPoints);
    RecalAxisScalePos();
    // Ranged afresh, so the minimum is the lowest value shown and not the
    // object's initial 0.
    ScrollTo(m_nFirstPoint);
    return true;
}

void QMVCDrawPKLine::SetDrawRect(const QMVCVugRect& rect)
{
    // Whether the newest bar stands in the last cell (or a short series
    // fills the pane from its left), before the cells change.
    const bool newestShown = m_nHoriPoints > 0 && m_nFirstPoint >= 0 && m_nFirstPoint + m_nHoriCellNum >= m_nHoriPoints;
    const int cells = m_nHoriCellNum;
    m_rectValue = rect;
    m_DrawRect = rect;
    m_rectDraw = rect;
    m_rectDraw.right -= 5;
    if (!m_pMsgWnd || !m_pMsgWnd->ShowSplit())
    {
        // Without a split the title gets a strip that ends at the pane's top edge. A font 15 high
        // gives top + 5 - 25, a strip 20 pixels high; with a split m_rectValue stays the whole
        // rectangle.
        m_rectValue.top = m_rectDraw.top + (25 - m_szFont.height) / 2 - std::max(25, int(m_szFont.height));
        m_rectValue.bottom = m_rectDraw.top;
    }
    const int zoom = std::clamp(int(m_nZoomIndex), 0, KLineWidth_len - 1);
    SetHoriCellWidth(KLineWidth[zoom]);
    // A pane laid out narrower or wider while it shows the newest bar keeps
    // it at its right edge, whatever width the bars were scrolled for; one
    // scrolled back into the past keeps its first bar.
    if (newestShown && m_nHoriCellNum != cells)
        ScrollTo(std::max(0, m_nHoriPoints - m_nHoriCellNum));
}

// Sets the cell width, rebuilds the layout and returns how many bars are still missing: cells plus
// the indicator's longest parameter, less the bars held. 100 cells, a parameter of 60 and 120 bars
// give 40; a negative result means more bars than needed. A width of 0 or less changes nothing and
// returns 0.
int32_t QMVCDrawPKLine::SetHoriCellWidth(float width)
{
    if (width <= 0)
        return 0;
    m_nHoriCellWidth = width;
    int i = 0;
    // Stops at the first table entry that is not below the cell width. The bar gets the entry
    // before it, so it is narrower than its cell and a gap remains; at the first entry there is
    // none before, so that one is used itself.
    while (i < KLineWidth_len && KLineWidth[i] < width)
        ++i;
    m_nKLineWidth = int(KLineWidth[i == 0 ? 0 : i - 1]);
    RecalAxisScalePos();
    const int param = m_techObj ? m_techObj->GetMaxParam() : 0;
    return m_nHoriCellNum + param - m_nHoriPoints;
}

// The x of the middle of cell i, counted from the first bar in view. With left 10, a bar 5 wide
// and cells of 7.5, cell 4 lies at 10 + 2 + 2 + 30 = 44. Multiplying as a float keeps rounding
// from adding up along the pane.
float QMVCDrawPKLine::CellX(int i) const
{
    const int halfBar = m_nKLineWidth / 2;
    return float(m_rectDraw.left + halfBar + 2) + float(i) * m_nHoriCellWidth;
}

// Rebuilds the x of each cell and the y of each grid line from m_rectDraw and the cell width. It
// has to run after a change of either, or of the row count, since the drawers and hit tests read
// its results.
void QMVCDrawPKLine::RecalAxisScalePos()
{
    m_pPointPos.clear();
    const int32_t width = QMVWidth(m_rectDraw) - 2;
    // The 2 pixels taken off match the inset in CellX. A pane 602 wide with cells of 7.5 holds 600
    // / 7.5 = 80 cells; a part of a cell is dropped.
    m_nHoriCellNum = m_nHoriCellWidth > 0 && width > 0 ? int(float(width) / m_nHoriCellWidth) : 0;
    if (m_nHoriCellNum < 1)
    {
        // When no cell fits, m_pPointPos stays empty, so the curve drawers have nothing to loop
        // over. The grid lines keep their former values.
        m_nHoriCellNum = 0;
        return;
    }
    m_pPointPos.reserve(size_t(m_nHoriCellNum) + 1);
    for (int i = 0; i < m_nHoriCellNum; ++i)
        m_pPointPos.push_back(int32_t(CellX(i)));
    // One entry more than there are cells: the pane's right edge closes the list.
    m_pPointPos.push_back(m_rectDraw.right);

    const int32_t height = QMVHeight(m_rectDraw);
    if (m_bVertCellNumFixed && m_nVertCellNum > 0)
        m_nVertCellHeight = std::max(1, height / m_nVertCellNum);
    else if (m_nVertCellHeight > 0)
        m_nVertCellNum = std::max(1, height / m_nVertCellHeight);
    // Grid lines from the top down, as the axis drawer reads them.
    m_pVertScalePos.assign(size_t(m_nVertCellNum) + 1, m_rectDraw.top);
    const float step = float(height) / float(std::max(1, m_nVertCellNum));
    for (int k = 1; k < m_nVertCellNum; ++k)
        m_pVertScalePos[size_t(m_nVertCellNum - k)] = qRound(float(m_rectDraw.bottom) - float(k) * step);
    m_pVertScalePos[size_t(m_nVertCellNum)] = m_rectDraw.bottom;
}

// Sets the number of bars and sizes the layout and the indicator's values to it. It calculates
// nothing: a caller with new data runs CalculateValue afterwards. A count of 0 or less also drops
// both data views and the scroll position.
void QMVCDrawPKLine::SetHoriPoints(int nCount)
{
    m_nHoriPoints = std::max(0, nCount);
    if (m_nHoriPoints == 0)
    {
        // The page's list is gone: nothing may be drawn from it.
        m_pData = {};
        m_lpQSLCData = {};
        m_nQSLCSize = 0;
        m_pVertPointPos.clear();
        m_nFirstPoint = 0;
        m_nCurPoint = 0;
    }
    RecalAxisScalePos();
    if (!m_techObj)
        return;
    m_techObj->SetValueNumber(m_nHoriPoints);
    // Ranged here directly, because ScrollTo returns before ranging when there are no bars.
    if (m_nHoriPoints == 0)
        m_techObj->CalcMaxMinValue(this, 0, 0, true);
}

// Takes a new view of the bars, recalculates the indicator from nStart on and ranges the bars in
// view. An empty update returns at once and leaves the former view in place. An nAdd of -1 moves
// to the newest bars.
void QMVCDrawPKLine::OnUpdate(std::span<const StockCompDayDataEx> bars, int nStart, int nSize, int nAdd)
{
    // The count given is cut to the span, so the view never reaches past the caller's bars.
    nSize = std::min<int>(nSize, int(bars.size()));
    if (nSize <= 0)
        return;
    m_lpQSLCData = {};
    m_nQSLCSize = 0;
    m_pData = bars.first(size_t(nSize));
    if (nSize != m_nHoriPoints)
        SetHoriPoints(nSize);
    if (m_techObj)
    {
        // The object may still be sized for another number of bars, even when the pane's own count
        // has not changed.
        if (m_techObj->m_nValueNum != m_nHoriPoints)
            m_techObj->SetValueNumber(m_nHoriPoints);
        m_techObj->CalculateValue(m_pData, std::max(0, nStart), nSize);
    }
    if (nAdd == -1)
        ScrollTo(m_nHoriPoints - m_nHoriCellNum);
    else
        ScrollTo(m_nFirstPoint); // the same bars stay in view; the range is taken again
}

// The counterpart of OnUpdate for KWQSLC records: it makes them the pane's data in place of the
// bars. With no records it returns before the bars are dropped or the count changes.
void QMVCDrawPKLine::UpdateQSLCEx(std::span<const KWQSLC> records, int nSize, int nStart, int nEnd)
{
    nSize = std::min<int>(nSize, int(records.size()));
    m_lpQSLCData = records.first(size_t(std::max(0, nSize)));
    m_nQSLCSize = std::max(0, nSize);
    if (m_nQSLCSize < 1)
        return;
    m_pData = {};
    SetHoriPoints(m_nQSLCSize);
    if (m_techObj)
        m_techObj->CalculateValue(m_lpQSLCData, std::max(0, nStart), std::clamp(nEnd, 0, m_nQSLCSize));
    // A load from the first record moves to the newest ones. A later start leaves the scroll
    // position and the value range as they are.
    if (nStart == 0)
        ScrollTo(m_nHoriPoints - m_nHoriCellNum);
}

// Moves the first bar in view and takes the value range again, so it is also called with an
// unchanged position when only the values are new. Positions are bounded to the bars held; with no
// bars the result is -1, which Draw tests for.
void QMVCDrawPKLine::ScrollTo(int nFirst)
{
    m_nFirstPoint = nFirst < 0 ? 0 : nFirst;
    if (m_nFirstPoint >= m_nHoriPoints)
        m_nFirstPoint = m_nHoriPoints - 1;
    if (!m_techObj || m_nFirstPoint < 0)
        return;
    // The end is exclusive: first bar 90, 30 cells and 100 bars range 90 to 99. A pane without
    // cells still ranges one bar, so that the stretch is not empty.
    const int end = std::min(m_nFirstPoint + m_nHoriCellNum, m_nHoriPoints);
    m_techObj->CalcMaxMinValue(this, m_nFirstPoint, std::max(end, m_nFirstPoint + 1), true);
    RangeAfterScroll();
}

// Turns the object's extremes into the pane's scale. The work is done in 64 bits because the
// padding and the span can pass the 32-bit range.
void QMVCDrawPKLine::RangeAfterScroll()
{
    int64_t high = m_techObj->GetMaxValue();
    int64_t low = m_techObj->GetMinValue();
    if (high < low)
    {
        // Nothing to range: an empty scale.
        m_lMinValue = m_lMaxValue = 0;
        RecalUnitMaxValue(0);
        return;
    }
    // A series flat at 1000 gets 20 on each side, 980 to 1020; one at 10 gets the least padding of
    // 1, 9 to 11.
    if (high == low)
    {
        // A flat series gets a band around its value, so that it is drawn
        // across the middle of the pane.
        const int64_t pad = std::max<int64_t>(1, std::llabs(high) / 50);
        high += pad;
        low -= pad;
    }
    m_lMinValue = Clamp32(low);
    // The top is the minimum plus the span that RecalUnitMaxValue returns, so it need not equal
    // the highest value.
    m_lMaxValue = Clamp32(int64_t(m_lMinValue) + RecalUnitMaxValue(Clamp32(high - m_lMinValue)));
    // The object gets the adjusted range back, so that it and the pane's axis work from the same
    // two ends.
    m_techObj->m_lMinValue = m_lMinValue;
    m_techObj->m_lMaxValue = m_lMaxValue;
}

// Moves the cursor to a bar. With nMove set the view travels with it; otherwise the view moves
// only when the bar lies outside it. Given a device, it also draws the bar's figures in the title.
void QMVCDrawPKLine::SetCurrentPoint(int nPoint, QMVCVugCDC* pDC, int nMove)
{
    if (nMove != 0)
    {
        // Uses the former m_nCurPoint, so it must come before the assignment. From bar 60 to 63 a
        // first bar of 50 becomes 53 and the cursor keeps its cell, unless ScrollTo hits an end.
        ScrollTo(m_nFirstPoint + nPoint - m_nCurPoint);
        m_nCurPoint = nPoint;
        RefreshValueRect();
    }
    else
    {
        m_nCurPoint = nPoint;
        if (nPoint < m_nFirstPoint)
        {
            ScrollTo(nPoint);
            RefreshValueRect();
        }
        else if (m_nHoriCellNum > 0 && nPoint >= m_nFirstPoint + m_nHoriCellNum)
        {
            // Makes the bar the last one in view: with 30 cells, bar 100 gives a first bar of 71.
            ScrollTo(nPoint + 1 - m_nHoriCellNum);
            RefreshValueRect();
        }
    }
    if (m_nCurPoint >= 0 && pDC && m_techObj)
        m_techObj->DrawExplainText(*pDC, m_rectValue, m_nCurPoint, m_nDivide, m_nDecimal, this);
}

// Finds the bar under a point; points left or right of the pane give the first or last cell. The
// result is not checked against m_nHoriPoints, so in a short series it can lie past the last bar.
// Before a layout with cells it is -1.
int QMVCDrawPKLine::GetHoriPos(QMVCVugPoint point) const
{
    if (m_pPointPos.empty() || m_nKLineWidth <= 0 || m_nHoriCellNum < 1)
        return -1;
    if (point.x < m_rectDraw.left)
        return m_nFirstPoint;
    if (point.x > m_rectDraw.right)
        return m_nFirstPoint + m_nHoriCellNum - 1;
    const int half = m_nKLineWidth / 2;
    // Starts about a cell too early and lets the loop walk forward to the first cell whose right
    // edge reaches the point. With CellX(0) at 14, cells of 7.5 and bars 5 wide, x = 44 gives 28 /
    // 7.5 - 1, cut to 2; cells 2 and 3 end at 31 and 38.5, cell 4 at 46, so the answer is 4. The
    // gap after a bar thus belongs to the next bar.
    const int estimate = int((float(point.x) - CellX(0) - float(half)) / m_nHoriCellWidth - 1);
    if (estimate < 0)
        return m_nFirstPoint;
    int cell = m_nHoriCellNum - 1;
    for (int i = std::min(estimate, m_nHoriCellNum - 1); i < m_nHoriCellNum; ++i)
        if (float(point.x) <= CellX(i) + float(half))
        {
            cell = i;
            break;
        }
    return m_nFirstPoint + cell;
}

// The reverse of GetHoriPos: the middle x of a bar, or -1 when it is out of view or does not
// exist.
int32_t QMVCDrawPKLine::GetDataPos(int nIndex) const
{
    const int cell = nIndex - m_nFirstPoint;
    if (cell < 0 || cell >= m_nHoriCellNum || nIndex >= m_nHoriPoints)
        return -1;
    return int32_t(CellX(cell));
}

// Reads the y that the last DrawKLine stored for a bar. Bars that were out of view then hold -1,
// the same answer as for an index out of range.
int32_t QMVCDrawPKLine::GetVoriPos(int nIndex) const
{
    if (nIndex < 0 || nIndex >= int(m_pVertPointPos.size()))
        return -1;
    return m_pVertPointPos[size_t(nIndex)];
}

// Maps a value linearly onto the pane. With a range of 980 to 1020 and a pane from 100 to 300,
// 1010 lies at 300 - 200 * 30 / 40 = 150.
int32_t QMVCDrawPKLine::LongToVertPos(int32_t value) const
{
    const int64_t range = int64_t(m_lMaxValue) - m_lMinValue;
    const int32_t height = QMVHeight(m_rectDraw);
    // 64 bits: a value far outside the range lies far outside the pane.
    int64_t y = m_rectDraw.bottom;
    if (range != 0)
        y -= qRound64(double(height) * double(int64_t(value) - m_lMinValue) / double(range));
    // Values on or past an edge are drawn one axis line width inside it, which keeps them off the
    // frame.
    if (y <= m_rectDraw.top)
        return m_rectDraw.top + m_nAxisLineWidth;
    if (y >= m_rectDraw.bottom)
        return m_rectDraw.bottom - m_nAxisLineWidth;
    return int32_t(y);
}

// The reverse of LongToVertPos, for a label at height y: m_fUnitValue is the value of one row and
// m_nVertCellHeight its pixels. With minimum 980, 10 a row, rows of 50 and y 100 above the bottom,
// the value is 1000; a divisor of 100 and 2 decimals show 10.00.
std::string QMVCDrawPKLine::GetVerticalValue(int32_t y) const
{
    double value = m_lMinValue;
    if (m_nVertCellHeight > 0)
        value += double(m_rectDraw.bottom - y) * m_fUnitValue / m_nVertCellHeight;
    if (m_nDivide != 0)
        value /= m_nDivide;
    return qmv::FormatFixed(value, std::clamp(m_nDecimal, 0, 8));
}

int32_t QMVCDrawPKLine::GetLeftMaxWidth(QMVCVugCDC& dc) const
{
    if (m_techObj && m_techObj->IsVolume())
        return dc.GetTextExtent(VolumeText(double(m_lMaxValue) / (m_nDivide != 0 ? m_nDivide : 1)).c_str()).width;
    if (m_techObj && m_techObj->ValueScale() > 1)
    {
        const auto widthOf = [&](int32_t value)
        { return dc.GetTextExtent(LargeFigureAxisText(m_techObj->FigureOf(value, m_nDivide)).c_str()).width; };
        // Both ends are measured, since a negative low can be longer than the high.
        return std::max(widthOf(m_lMaxValue), widthOf(m_lMinValue));
    }
    QMVCHqDataBuffer buffer;
    const char* text = QMVCMsgWnd::LongToString(m_lMaxValue, 0, m_nDivide, m_nDecimal, &buffer, 0);
    return dc.GetTextExtent(text).width;
}

// Chooses the same kinds of text as GetLeftMaxWidth measures: volumes, scaled large figures, or
// the base class's form for the rest.
std::string QMVCDrawPKLine::AxisLabel(double value, int nDecimal) const
{
    if (m_techObj && m_techObj->IsVolume())
        return VolumeAxisText(value);
    if (m_techObj && m_techObj->ValueScale() > 1)
        return LargeFigureAxisText(value * double(m_techObj->ValueScale()));
    return QMVCDrawBase::AxisLabel(value, nDecimal);
}

// One past the last bar in view, not its index: first bar 90, 30 cells and 100 bars give 100.
int QMVCDrawPKLine::GetLastPoint() const
{
    return std::min(m_nFirstPoint + m_nHoriCellNum, m_nHoriPoints);
}

int QMVCDrawPKLine::GetNeedDataNumber() const
{
    const int param = m_techObj ? m_techObj->GetMaxParam() : 0;
    return std::abs(m_nHoriCellNum + param - m_nHoriPoints);
}

const char* QMVCDrawPKLine::GetTechName() const
{
    return m_techObj ? m_techObj->GetName() : " ";
}

void QMVCDrawPKLine::RefreshValueRect()
{
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl(&m_rectValue);
}

// Draws from back to front: frame, name, axis pass 1, the indicator itself, axis pass 2, then the
// titles. Without bars only the frame and the name appear.
void QMVCDrawPKLine::Draw(QMVCVugCDC& dc)
{
    if (!m_techObj || !IsShow() || !IsDraw())
        return;
    const QMVCDisStyleObj* style = Style();
    const int32_t grid = style ? style->m_GridColor : 0x2B2B2B;
    const bool compact = m_pTechWnd && m_pTechWnd->GetOtherState();
    dc.Rectangle(m_rectDraw, grid);

    if (m_bIsDrawName && m_techObj->IsDrawName())
    {
        const float size = float(m_techObj->m_pMsgWnd() ? m_techObj->m_pMsgWnd()->GetTechStyle().m_nCommFontSize : 15);
        dc.TextChinese(m_rectValue.left, m_rectValue.top + 1, m_techObj->GetName(),
                       style ? style->m_TechText : QMVColour::Yellow, size, 0, nullptr);
    }
    // A request for more cells than the pane holds is met by moving the first bar on by the
    // difference. With 100 asked for, 80 cells, first bar 200 and 300 bars, it becomes 220 and the
    // view ends at bar 299. Clearing the request makes this happen once.
    if (m_nRequestHoriCellNum > m_nHoriCellNum)
    {
        // The newest bar stays at the right edge; a series shorter than the
        // pane keeps its oldest bar at the left.
        ScrollTo(std::min(m_nFirstPoint + m_nRequestHoriCellNum - m_nHoriCellNum,
                          std::max(0, m_nHoriPoints - m_nHoriCellNum)));
        m_nRequestHoriCellNum = 0;
    }
    if (m_nFirstPoint < 0 || m_nHoriPoints <= 0)
        return;
    const int visible = std::min(m_nHoriCellNum, m_nHoriPoints - m_nFirstPoint);
    const int32_t coordinate = style ? style->m_CoordinateColor : QMVColour::Red;
    const bool axis = m_techObj->GetAxisStyle() != 2;
    // Pass 1 comes before the curves and pass 2 after them, so what pass 2 draws lies on top. An
    // axis style of 2 leaves out both.
    if (axis)
        DrawHAxisStyle1(dc, m_lMinValue, float(m_fUnitValue), m_nDivide, m_nDecimal, grid, coordinate, 1, -1);

    // Curves and bars are drawn on whole pixels; the painter's own setting
    // comes back after.
    QPainter* painter = dc.m_hDC();
    const bool smooth = painter && painter->testRenderHint(QPainter::Antialiasing);
    if (painter)
        painter->setRenderHint(QPainter::Antialiasing, false);
    // The object is given the pane itself and draws through it, with m_nFirstPoint as its first
    // bar.
    m_techObj->Draw(dc, *this, m_nFirstPoint, visible);
    if (painter)
        painter->setRenderHint(QPainter::Antialiasing, smooth);

    if (axis)
    {
        if (compact)
        {
            const auto previous = dc.m_pFont();
            dc.setM_pFont(QMVCMacFont::CreateFontString("Arial", 12));
            DrawHAxisStyle1(dc, m_lMinValue, float(m_fUnitValue), m_nDivide, m_nDecimal, grid, coordinate, 2, -1);
            dc.setM_pFont(previous);
        }
        else
        {
            // The alpha belongs to the shared device, so it is set back to 1 before the titles are
            // drawn.
            dc.SetDCAlpha(QMVScaleLabelAlpha(style && style->m_nBackStyle != 0));
            DrawHAxisStyle1(dc, m_lMinValue, float(m_fUnitValue), m_nDivide, m_nDecimal, grid, coordinate, 2, -1);
            dc.SetDCAlpha(1.0f);
        }
    }
    if (m_nCurPoint >= 0 && m_bIsDrawTitle && !compact)
    {
        QMVCVugRect title = m_rectValue;
        // Leaves room for the indicator's name, drawn from the same left edge: a font 8 wide moves
        // the figures 42 pixels to the right.
        title.left += 4 * m_szFont.width + 10;
        title.right = std::max(title.left, std::min(title.right, m_nTitleRight));
        m_techObj->DrawExplainText(dc, title, m_nCurPoint, m_nDivide, m_nDecimal, this);
    }
    const char* name = m_techObj->GetName();
    // The order matters: "OutFund" is also the start of "OutFundHB", so the longer name has to be
    // tested first.
    if (StartsWithNoCase(name, "QSLC"))
        DrawVolume_QSLCTitle(dc);
    else if (StartsWithNoCase(name, "OutFundHB"))
        DrawVolume_OUTFundHBTitle(dc);
    else if (StartsWithNoCase(name, "OutFund"))
        DrawVolume_OUTFundTitle(dc);
}

// The condition for drawing bar by bar. It proves that each index from nStart to nStart +
// nValueNum - 1 lies inside m_pData, so the loops read it unchecked. The sum is taken in 64 bits
// so that large arguments cannot wrap.
bool QMVCDrawPKLine::CanDrawBars(int nStart, int nValueNum) const
{
    return !QMVIsRectEmpty(&m_rectDraw) && !m_pData.empty() && m_lMaxValue != m_lMinValue && nStart >= 0 &&
           nValueNum > 0 && int64_t(nStart) + nValueNum <= m_nHoriPoints && m_nHoriPoints <= int(m_pData.size());
}

// Decides a bar's colour. When open and close are equal, the previous close decides: at 1000 after
// a close of 990 the bar is up, after 1005 it is down. The first bar has no predecessor and counts
// as down.
bool QMVCDrawPKLine::DrawnUp(int i) const
{
    const StockCompDayDataEx& bar = m_pData[size_t(i)];
    if (bar.m_lClosePrice != bar.m_lOpenPrice)
        return bar.m_lClosePrice > bar.m_lOpenPrice;
    if (i == 0)
        return false;
    return m_pData[size_t(i - 1)].m_lClosePrice <= bar.m_lOpenPrice;
}

// Brings a volume into the indicator's units, with a divisor of 0 taken as 1. A volume of
// 4,000,000,000 does not fit int32_t: divided by 100 it is 40,000,000, undivided it is held at
// 2,147,483,647.
int32_t QMVCDrawPKLine::Divided(uint32_t value) const
{
    const int32_t div = m_techObj && m_techObj->m_iDiv() != 0 ? m_techObj->m_iDiv() : 1;
    return Clamp32(int64_t(value) / div);
}

// Draws candles and records a y for each one in m_pVertPointPos, which GetVoriPos reads.
void QMVCDrawPKLine::DrawKLine(QMVCVugCDC& dc, int nStart, int nValueNum)
{
    if (!CanDrawBars(nStart, nValueNum))
        return;
    const QMVCDisStyleObj* style = Style();
    const bool compact = m_pTechWnd && m_pTechWnd->GetOtherState();
    const int32_t up = style ? style->m_UpColor : QMVColour::Red;
    const int32_t solid = style ? style->m_solidPKline : 0x00FFFF;
    // Rising bodies are filled with this colour and outlined in the up colour, falling ones are
    // filled solid. A compact pane uses white here and for the falling outline.
    const int32_t inside = compact ? QMVColour::White : (style ? style->m_InSideBack : 0);
    const int32_t downOutline = compact ? QMVColour::White : solid;
    // Sized for the whole series, not the view, because GetVoriPos looks up by bar index.
    m_pVertPointPos.assign(size_t(m_nHoriPoints), -1);
    // Strokes of each colour are gathered and drawn together.
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> upLines, downLines;
    std::vector<QMVCVugRect> upBodies, downBodies;
    const int end = std::min(nStart + nValueNum, m_nHoriPoints);
    for (int i = std::max(nStart, m_nFirstPoint); i < end; ++i)
    {
        const int cell = i - m_nFirstPoint;
        if (cell >= m_nHoriCellNum)
            break;
        const StockCompDayDataEx& bar = m_pData[size_t(i)];
        const float cx = CellX(cell);
        const int32_t x = int32_t(cx);
        const int32_t left = int32_t(cx - float(m_nKLineWidth) / 2);
        const int32_t yOpen = LongToVertPos(bar.m_lOpenPrice);
        const int32_t yClose = LongToVertPos(bar.m_lClosePrice);
        const int32_t yHigh = LongToVertPos(bar.m_lMaxPrice);
        const int32_t yLow = LongToVertPos(bar.m_lMinPrice);
        const bool drawnUp = DrawnUp(i);
        auto& lines = drawnUp ? upLines : downLines;
        // A bar with a single price all day has no high-low stroke; the flat body below is its
        // whole mark.
        if (!(bar.m_lOpenPrice == bar.m_lClosePrice && bar.m_lMaxPrice == bar.m_lMinPrice))
            lines.push_back({{x, yHigh}, {x, yLow}});
        const QMVCVugRect body{left, std::min(yOpen, yClose), left + std::max(1, m_nKLineWidth) - 1,
                               std::max(yOpen, yClose)};
        // An equal open and close, or a bar one pixel wide, leaves no area to fill, so the body
        // becomes a stroke.
        if (body.top == body.bottom || body.left == body.right)
            lines.push_back({{body.left, body.top}, {body.right, body.bottom}});
        else
        {
            dc.FillRect(body, drawnUp ? inside : solid);
            (drawnUp ? upBodies : downBodies).push_back(body);
        }
        m_pVertPointPos[size_t(i)] = drawnUp ? yHigh : yClose;
    }
    dc.Lines(upLines, up);
    dc.Lines(downLines, solid);
    dc.Rectangles(upBodies, up);
    dc.Rectangles(downBodies, downOutline);
}

// Draws each bar as a high-low stroke with two ticks. It does not touch m_pVertPointPos.
void QMVCDrawPKLine::DrawAmericaKLine(QMVCVugCDC& dc, int nStart, int nValueNum)
{
    if (!CanDrawBars(nStart, nValueNum))
        return;
    const QMVCDisStyleObj* style = Style();
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> upLines, downLines;
    const int end = std::min(nStart + nValueNum, m_nHoriPoints);
    for (int i = std::max(nStart, m_nFirstPoint); i < end; ++i)
    {
        const int cell = i - m_nFirstPoint;
        if (cell >= m_nHoriCellNum)
            break;
        const StockCompDayDataEx& bar = m_pData[size_t(i)];
        // Unlike DrawnUp, an equal open and close counts as up here, whatever the previous close
        // was.
        auto& lines = bar.m_lClosePrice < bar.m_lOpenPrice ? downLines : upLines;
        const float cx = CellX(cell);
        const int32_t x = int32_t(cx);
        const int32_t left = int32_t(cx - float(m_nKLineWidth) / 2);
        const int32_t right = left + m_nKLineWidth;
        // The extra pixel gives the stroke a length even when high and low are equal.
        lines.push_back({{x, LongToVertPos(bar.m_lMaxPrice)}, {x, LongToVertPos(bar.m_lMinPrice) + 1}});
        // The open's tick to the left, the close's to the right.
        const int32_t yOpen = LongToVertPos(bar.m_lOpenPrice);
        const int32_t yClose = LongToVertPos(bar.m_lClosePrice);
        lines.push_back({{left, yOpen}, {x, yOpen}});
        lines.push_back({{x, yClose}, {right, yClose}});
    }
    dc.Lines(upLines, style ? style->m_UpColor : QMVColour::Red);
    dc.Lines(downLines, style ? style->m_DownColor : 0x00B400);
}

// Draws volume columns standing on the y of the range's minimum, coloured by DrawnUp like the
// candles of the same bars.
void QMVCDrawPKLine::DrawVolume(QMVCVugCDC& dc, int nStart, int nValueNum)
{
    if (!CanDrawBars(nStart, nValueNum))
        return;
    const QMVCDisStyleObj* style = Style();
    const int32_t up = style ? style->m_UpColor : QMVColour::Red;
    const int32_t solid = style ? style->m_solidPKline : 0x00FFFF;
    const int32_t inside = style ? style->m_InSideBack : 0;
    const int32_t base = LongToVertPos(m_lMinValue);
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> upLines, downLines;
    std::vector<QMVCVugRect> upBodies, downBodies;
    const int end = std::min(nStart + nValueNum, m_nHoriPoints);
    for (int i = std::max(nStart, m_nFirstPoint); i < end; ++i)
    {
        const int cell = i - m_nFirstPoint;
        if (cell >= m_nHoriCellNum)
            break;
        const StockCompDayDataEx& bar = m_pData[size_t(i)];
        // Divided is also what GetMaxMinVolume uses, so the columns and the range share one unit.
        const int32_t top = LongToVertPos(Divided(bar.m_lTotal));
        if (top >= base)
            continue; // no volume
        const float cx = CellX(cell);
        const int32_t left = int32_t(cx - float(m_nKLineWidth) / 2);
        const QMVCVugRect body{left, top, left + std::max(1, m_nKLineWidth) - 1, base};
        const bool drawnUp = DrawnUp(i);
        if (body.left == body.right)
        {
            (drawnUp ? upLines : downLines).push_back({{body.left, body.top}, {body.left, body.bottom}});
            continue;
        }
        dc.FillRect(body, drawnUp ? inside : solid);
        (drawnUp ? upBodies : downBodies).push_back(body);
    }
    dc.Lines(upLines, up);
    dc.Lines(downLines, solid);
    dc.Rectangles(upBodies, up);
    dc.Rectangles(downBodies, solid);
}

// Like LongToVertPos, but for a range given by the caller, and values outside it land exactly on
// the pane's edge. An empty range gives the bottom.
int32_t QMVCDrawPKLine::ValueY(int32_t value, int32_t lMax, int32_t lMin) const
{
    const int64_t range = int64_t(lMax) - lMin;
    if (range == 0)
        return m_rectDraw.bottom;
    // 64 bits and a bounded offset: a value far outside the range lies at an edge.
    const double offset = std::clamp(double(int64_t(value) - lMin) / double(range) * QMVHeight(m_rectDraw), -1e9, 1e9);
    const int64_t y = int64_t(m_rectDraw.bottom) - std::llround(offset);
    return int32_t(std::clamp<int64_t>(y, m_rectDraw.top, m_rectDraw.bottom));
}

// Joins the values with a line. The first value belongs to the first cell, so the span must start
// at the first bar in view and not at the start of the series.
void QMVCDrawPKLine::DrawCurveStyle1(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor,
                                     std::span<const int32_t> pValues, int32_t lMaxValue, int32_t lMinValue,
                                     int nValueNum)
{
    (void)nLineWidth;
    if (pValues.empty() || lMaxValue == lMinValue)
        return;
    const int n = std::min({nValueNum, int(pValues.size()), int(m_pPointPos.size())});
    // A leading run without values is left out; a later one holds the
    // previous point.
    std::vector<QMVCVugPoint> points;
    points.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
    {
        const int32_t v = pValues[size_t(i)];
        // A 0 also counts as missing when the whole range lies above it, as in 980 to 1020;
        // otherwise the line would drop to the bottom. For none, 1000, none, 1010 the line starts
        // at the second cell and stays level to the third.
        const bool missing = v == kNoValue || (v == 0 && lMinValue > 0);
        if (missing && points.empty())
            continue;
        points.push_back({m_pPointPos[size_t(i)], missing ? points.back().y : ValueY(v, lMaxValue, lMinValue)});
    }
    dc.Polyline(points, crLineColor);
}

// Draws a stroke for each value up or down from nRefPos, a y in pixels. lMaxDiff is the difference
// that fills the pane's height: with 400 over 200 pixels, a value of 100 reaches 50 pixels up and
// -100 reaches 50 down.
void QMVCDrawPKLine::DrawBarStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineRiseColor, int32_t crLineDownColor,
                                   std::span<const int32_t> pValues, int32_t lMaxDiff, int32_t nRefPos, int nValueNum)
{
    (void)nLineWidth;
    if (pValues.empty() || lMaxDiff == 0)
        return;
    const int32_t height = QMVHeight(m_rectDraw);
    const int n = std::min({nValueNum, int(pValues.size()), int(m_pPointPos.size())});
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> rise, fall;
    for (int i = 0; i < n; ++i)
    {
        const int32_t v = pValues[size_t(i)];
        // Neither a 0 nor a missing value leaves a mark on the reference line.
        if (v == 0 || v == kNoValue)
            continue;
        const int64_t length = std::llround(double(v) * height / lMaxDiff);
        const auto y = int32_t(std::clamp<int64_t>(nRefPos - length, m_rectDraw.top, m_rectDraw.bottom));
        const int32_t x = m_pPointPos[size_t(i)];
        (v > 0 ? rise : fall).push_back({{x, nRefPos}, {x, y}});
    }
    dc.Lines(rise, crLineRiseColor);
    dc.Lines(fall, crLineDownColor);
}

// Draws level lines across the pane at fixed values. One outside the range still shows, just
// inside the nearer edge, because LongToVertPos bounds it.
void QMVCDrawPKLine::DrawDefineLine(QMVCVugCDC& dc, std::span<const int32_t> values, int nValueNum, int32_t cl)
{
    if (QMVIsRectEmpty(&m_rectDraw) || nValueNum < 1)
        return;
    for (int i = 0; i < std::min<int>(nValueNum, int(values.size())); ++i)
    {
        const int32_t y = LongToVertPos(values[size_t(i)]);
        dc.Line(m_rectDraw.left, y, m_rectDraw.right, y, cl);
    }
}

// Widens the given range by the bars from nStart up to, not including, nEnd. Both ends go into
// m_lMaxValue and m_lMinValue, but only the high is returned. The values passed in take part, so a
// range of the bars alone needs a very low maximum and a very high minimum to start from.
int32_t QMVCDrawPKLine::GetMaxMinPrice(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue)
{
    int32_t high = lOldMaxValue;
    int32_t low = lMinValue;
    for (int i = std::max(0, nStart); i < std::min<int>(nEnd, int(m_pData.size())); ++i)
    {
        high = std::max(high, m_pData[size_t(i)].m_lMaxPrice);
        low = std::min(low, m_pData[size_t(i)].m_lMinPrice);
    }
    m_lMaxValue = high;
    m_lMinValue = low;
    return high;
}

int32_t QMVCDrawPKLine::GetMaxMinVolume(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue)
{
    int32_t high = lOldMaxValue;
    int32_t low = lMinValue;
    for (int i = std::max(0, nStart); i < std::min<int>(nEnd, int(m_pData.size())); ++i)
    {
        // Ranged in the indicator's units, as DrawVolume draws them.
        const int32_t v = Divided(m_pData[size_t(i)].m_lTotal);
        high = std::max(high, v);
        low = std::min(low, v);
    }
    m_lMaxValue = high;
    m_lMinValue = low;
    return high;
}

int32_t QMVCDrawPKLine::GetMaxMinVolumeOutFund(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue)
{
    int32_t high = lOldMaxValue;
    int32_t low = lMinValue;
    for (int i = std::max(0, nStart); i < std::min<int>(nEnd, int(m_pData.size())); ++i)
    {
        // Here the bar's close field holds the figure to be ranged, and the divisor is kept at 1
        // or more.
        const int32_t v = m_pData[size_t(i)].m_lClosePrice / std::max(1, m_techObj ? m_techObj->m_iDiv() : 1);
        high = std::max(high, v);
        low = std::min(low, v);
    }
    m_lMaxValue = high;
    m_lMinValue = low;
    return high;
}

// Each bar gives two figures, from its close and total fields, and one range covers both.
int32_t QMVCDrawPKLine::GetMaxMinVolumeOutFundHB(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue)
{
    int32_t high = lOldMaxValue;
    int32_t low = lMinValue;
    const int32_t div = std::max(1, m_techObj ? m_techObj->m_iDiv() : 1);
    for (int i = std::max(0, nStart); i < std::min<int>(nEnd, int(m_pData.size())); ++i)
        for (uint32_t raw : {uint32_t(m_pData[size_t(i)].m_lClosePrice), m_pData[size_t(i)].m_lTotal})
        {
            // The sign has to be decoded before dividing: 0x100003E8 is -1000 and with a divisor
            // of 100 gives -10, while the raw number would be a huge rise.
            const int32_t v = SignMagnitude(raw) / div;
            high = std::max(high, v);
            low = std::min(low, v);
        }
    m_lMaxValue = high;
    m_lMinValue = low;
    return high;
}

// Ranges both figures of each record on one scale. Without records it returns the old maximum and
// leaves the pane's range untouched.
int32_t QMVCDrawPKLine::GetMaxMinVolume_QSLC(int nStart, int nEnd, int32_t lOldMaxValue, int32_t lMinValue)
{
    if (m_lpQSLCData.empty())
        return lOldMaxValue;
    int32_t high = lOldMaxValue;
    int32_t low = lMinValue;
    for (int i = std::max(0, nStart); i < std::min<int>(nEnd, int(m_lpQSLCData.size())); ++i)
        for (int32_t v : {m_lpQSLCData[size_t(i)].lFejz, m_lpQSLCData[size_t(i)].lLjjz})
        {
            // Every value is tried as both ends: a rising series sets both.
            high = std::max(high, v);
            low = std::min(low, v);
        }
    m_lMaxValue = high;
    m_lMinValue = low;
    return high;
}

// Writes the date and then each named curve's value at bar nPos, and returns the x after the last
// text so that a caller can go on along the same line. It uses m_techObj unchecked, so callers
// test it first.
int32_t QMVCDrawPKLine::DrawSeriesTitle(QMVCVugCDC& dc, int32_t x, int32_t date, int nPos)
{
    const int32_t right = m_rectValue.right;
    const int32_t top = m_rectValue.top - 1;
    const int32_t bottom = m_rectValue.bottom;
    const std::string dateText = std::to_string(date);
    x += dc.DrawText(dateText.c_str(), {x, top, right, bottom}, 0x20, kTitleDateColour);
    QMVCHqDataBuffer buffer;
    for (int i = 0; i < m_techObj->m_nCurves; ++i)
    {
        const char* name = m_techObj->m_strCurvesName[size_t(i)].m_lpszBuffer();
        if (!name || !*name)
            continue;
        x += 2;
        // Curves that would start beyond the right edge are left out.
        if (x > right)
            return x;
        const auto& curve = m_techObj->m_ppCurveValue[size_t(i)];
        // Curves are indexed by bar over the whole series, not by cell. A position outside the
        // curve reads as no value.
        const int32_t value = nPos >= 0 && nPos < int(curve.size()) ? curve[size_t(nPos)] : kTechNoValue;
        const int unit = m_nDivide != 0 ? m_nDivide : 1;
        std::string text = name;
        text += QMVCMsgWnd::LongToString(value, 0, unit, m_nDecimal, &buffer, m_lpQSLCData.empty() ? 1 : 0);
        const int32_t colour = m_techObj->m_pColorValue[size_t(i)];
        // A missing value is not drawn, but its width is still added, so its place on the line
        // stays blank.
        if (value == kTechNoValue)
            x += dc.GetTextExtent(text.c_str()).width;
        else
            x += dc.DrawText(text.c_str(), {x, top, right, bottom}, 0x20, colour);
    }
    return x;
}

void QMVCDrawPKLine::DrawVolume_OUTFundTitle(QMVCVugCDC& dc)
{
    // The title needs the strip above the pane, which SetDrawRect lays out only when there is no
    // split.
    if ((m_pMsgWnd && m_pMsgWnd->ShowSplit()) || m_pData.empty() || m_nCurPoint < 0 ||
        m_nCurPoint >= int(m_pData.size()) || QMVIsRectEmpty(&m_rectValue) || !m_techObj)
        return;
    const int32_t x = DrawSeriesTitle(dc, 0, int32_t(m_pData[size_t(m_nCurPoint)].m_lDate), m_nCurPoint);
    // The second bar's figures follow the cursor bar's on the same line.
    if (m_nSecondPoint >= 0 && m_nSecondPoint < int(m_pData.size()) && x + 4 <= m_rectValue.right)
        DrawSeriesTitle(dc, x + 4, int32_t(m_pData[size_t(m_nSecondPoint)].m_lDate), m_nSecondPoint);
}

void QMVCDrawPKLine::DrawVolume_QSLCTitle(QMVCVugCDC& dc)
{
    // The cursor is checked against the records themselves, since the date is read straight from
    // them.
    if (m_lpQSLCData.empty() || m_nCurPoint < 0 || m_nCurPoint >= int(m_lpQSLCData.size()) || !m_techObj ||
        QMVIsRectEmpty(&m_rectValue))
        return;
    DrawSeriesTitle(dc, m_rectValue.left, m_lpQSLCData[size_t(m_nCurPoint)].nDate, m_nCurPoint);
}
