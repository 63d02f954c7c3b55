/*
 * Draws the intraday price and average curves on a grid that is symmetrical about a reference
 * price, with prices on the left and percentages on the right. SetUnitValue keeps the addresses of
 * the caller's series and finds the largest distance from the reference; RecalUnit turns that into
 * the value of one grid cell. Draw lays the grid first, then derives the top and bottom values
 * from the same cell value and draws the curves between them. The cursor methods read the range
 * that Draw left in m_pPrice, so they match the picture only after a drawing. A compact form
 * leaves a strip on the right and at the bottom.
 */
#include "quote/charts/QMVCPriceAVG.h"

#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVThemeColours.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStockTypeEx.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Margin of the compact chart's right and bottom strips.
constexpr int kCompactMargin = 20;
// Size of the compact chart's labels.
constexpr int kCompactFont = 12;

// The view may be shorter than the count asked for. Draw passes m_nValueNum to the curve methods
// beside it, so the two lengths can differ.
std::span<const int32_t> Series(const std::vector<int32_t>* values, int count)
{
    if (!values)
        return {};
    return std::span<const int32_t>(*values).first(size_t(std::clamp(count, 0, int(values->size()))));
}
} // namespace

const QMVCDisStyleObj& QMVFenshi::Style()
{
    // Built on the first call and used while no global style is set, so callers always get a valid
    // reference and need no null test.
    static const QMVCDisStyleObj defaults;
    return g_pDefStyle ? *g_pDefStyle : defaults;
}

QMVCPriceAVG::QMVCPriceAVG(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
    , m_pPrice(std::make_unique<QMVCDrawBase>(pMsgWnd))
{
    m_pPrice->setM_bVertCellNumFixed(true);
    m_pPrice->setM_nAxisStyle(2);
}

QMVCPriceAVG::~QMVCPriceAVG() = default;

void QMVCPriceAVG::Delete()
{
    // The drawing object is told to release its own things before it is destroyed, and the base
    // class follows last. Most methods here test m_pPrice and return early afterwards.
    if (m_pPrice)
        m_pPrice->Delete();
    m_pPrice.reset();
    QMVCBase::Delete();
}

bool QMVCPriceAVG::IsCompact() const
{
    // Asked anew on each call, so a change of state shows at the next SetSize or Draw without
    // being passed on.
    return m_pMsgWnd && m_pMsgWnd->GetFenShiObj() && m_pMsgWnd->GetFenShiObj()->GetOtherState();
}

void QMVCPriceAVG::RecalUnit()
{
    // The distance is doubled because the grid covers it both above and below the reference: a
    // distance of 50 needs a span of 100.
    if (m_pPrice && m_pPrice->m_nVertCellNum > 0)
        m_pPrice->RecalUnitMaxValue(int32_t(std::min<int64_t>(int64_t(m_lMaxDiff) * 2, INT32_MAX)));
}

void QMVCPriceAVG::SetUnitValue(const std::vector<int32_t>* pPrice, const std::vector<int32_t>* pPriceAVE, int nStart,
                                int nSize, int32_t lMaxPrice, int32_t lMinPrice, int32_t lReference)
{
    (void)nStart;
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    // Leaves before anything is changed, so a call without a stock or a series keeps the earlier
    // chart.
    if (!m_pPrice || !pPrice || !pPriceAVE || !stock)
        return;
    const uint16_t type = stock->m_ciStockCode.m_cCodeType;
    m_pPrice->setM_nDecimal(QMVCMsgWnd::GetStockPriceDecimal2(type, 0));
    m_pPrice->setM_nUint(QMVCMsgWnd::GetStockPriceUnit(type));
    m_pPrice->setM_nDivide(QMVCMsgWnd::GetStockPriceUnit(type));
    // An empty rectangle means keep the present one. The call applies it to m_pPrice again, in
    // case the compact state has changed, and must precede the reading of the cell count below.
    // The unit it computes still rests on the old distance; the RecalUnit at the end replaces it.
    SetSize(QMVCVugRect{});
    // With no points the series addresses are dropped, which makes Draw leave out the curves and
    // frees the caller to discard the vectors.
    if (nSize <= 0)
    {
        m_nValueNum = 0;
        m_lMaxDiff = 0;
        m_lReference = 0;
        m_pPriceValues = m_pAvePriceValues = nullptr;
        m_pPrice->setM_fUnitValue(0.0);
        return;
    }
    m_nValueNum = nSize;
    m_pPriceValues = pPrice;
    m_pAvePriceValues = pPriceAVE;
    m_lReference = lReference;
    const int d = m_pPrice->m_nDecimal;
    const int cells = m_pPrice->m_nVertCellNum;
    const int64_t ref = lReference;
    // At least half the cells' worth of price steps; a reference at the top
    // of the range keeps the top within it.
    int64_t mn = 0;
    if (d > 0)
    {
        const int halfCells = cells / 2;
        // Gives each cell at least one step of the last decimal shown, as otherwise neighbouring
        // lines would carry the same price. With a divisor of 1000, two decimals and 4 cells this
        // is 2 * 1000 / 100 = 20, so a reference of 10000 gets a top of at least 10020.
        const double top =
            std::trunc(double(lReference) + double(halfCells) * m_pPrice->m_nDivide / std::pow(10.0, d) + 0.5);
        mn = int64_t(std::clamp(top, double(INT32_MIN), double(INT32_MAX))) - ref;
    }
    int64_t diff = 0;
    // Equal limits are taken as no usable range, and the distance is then searched for in the
    // prices themselves. Otherwise the farther limit counts: with a reference of 1000, a high of
    // 1030 and a low of 950 it is 50. The average is included because its curve must fit the grid
    // too.
    if (lMaxPrice == lMinPrice)
        diff = QMVCDrawBase::GetMaxDiff(Series(pPrice, nSize), 0, nSize, lReference, 0);
    else
        diff = std::max({int64_t(lMaxPrice) - ref, ref - lMinPrice,
                         int64_t(QMVCDrawBase::GetMaxDiff(Series(pPriceAVE, nSize), 0, nSize, lReference, 0))});
    // Capped at half the int32 range so that RecalUnit can double it.
    m_lMaxDiff = int32_t(std::clamp<int64_t>(std::max<int64_t>(diff, mn), 0, INT32_MAX / 2));
    RecalUnit();
}

void QMVCPriceAVG::SetSize(const QMVCVugRect& rect)
{
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
    if (!m_pPrice)
        return;
    const QMVCVugRect& r = m_DrawRect;
    // Draw passes the same edges to DrawGridPrice. The two must be changed together, or the curves
    // no longer line up with the grid.
    if (IsCompact())
        m_pPrice->SetDrawRect({r.left, r.top + 1, r.right - kCompactMargin, r.bottom - kCompactMargin});
    else
        m_pPrice->SetDrawRect({r.left, r.top + 1, r.right, r.bottom});
    if (m_pPrice->m_nVertCellNum > 0)
        RecalUnit();
}

void QMVCPriceAVG::Clear()
{
    // The rectangle and m_pPrice stay, so the chart can be filled again without a new SetSize.
    m_lMaxDiff = m_lReference = m_nValueNum = m_nRefPos = 0;
    m_StockType = 0;
    m_pPriceValues = m_pAvePriceValues = m_pTrendValues = nullptr;
    m_fUnitValue = 0.0;
    m_nCurveWidth = 1;
    m_bShowRate = 0;
    m_bShowRateLeft = false;
}

void QMVCPriceAVG::Draw(QMVCVugCDC& dc)
{
    if (!m_pPrice || !m_pMsgWnd)
        return;
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    const QMVCVugRect& r = m_DrawRect;
    const bool compact = IsCompact();
    int rows = m_pPrice->m_nVertCellNum;
    // The count is made even so that one line falls exactly in the middle, where the reference
    // belongs; 5 rows become 4.
    if (rows % 2)
        m_pPrice->setM_nVertCellNum(--rows);
    if (rows == 0)
    {
        // Without a cell count, rows of about 100 pixels are used, again an even number: a height
        // of 350 gives 3, then 2.
        rows = QMVHeight(r) / 100;
        rows -= rows % 2;
    }
    else
        RecalUnit();
    if (compact)
    {
        DrawGridPrice(dc, r.left, r.top + 1, r.right - kCompactMargin, r.bottom - kCompactMargin, 4, rows,
                      style.m_GridColor);
        // Comes before the curves, since it may set a new number of horizontal points in m_pPrice
        // and recompute the axis positions.
        DrawTime(dc, r.left, r.top + 1, r.right - kCompactMargin, r.bottom - kCompactMargin, 4,
                 QMVGridTextColour(style.m_GridColor, style.m_nBackStyle != 0));
    }
    else
        DrawGridPrice(dc, r.left, r.top + 1, r.right, r.bottom, 8, rows, style.m_GridColor);

    m_pPrice->AutoSetRecalAxisScalePos();
    const int cells = m_pPrice->m_nVertCellNum;
    const double unit = m_pPrice->m_fUnitValue;
    const auto clamp32 = [](double v) { return int32_t(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0)); };
    const int halfCells = cells / 2;
    // The curves get the very range the grid shows. A reference of 1000 with 4 cells of 25 gives
    // 1050 and 950; the added 0.5 rounds before the fraction is cut off. GetLeftVerticalValue and
    // getRightVerticalValue read these limits later.
    m_pPrice->setM_lMaxValue(clamp32(m_lReference + halfCells * unit + 0.5));
    m_pPrice->setM_lMinValue(clamp32(m_lReference - halfCells * unit + 0.5));
    const int32_t top = m_pPrice->m_lMaxValue;
    const int32_t low = m_pPrice->m_lMinValue;

    QPainter* painter = dc.m_hDC();
    // The painter's smoothing is remembered, turned off for the curves and put back at the end, so
    // later drawing on the same context is unaffected.
    const bool smooth = painter && painter->testRenderHint(QPainter::Antialiasing);
    if (painter)
        painter->setRenderHint(QPainter::Antialiasing, false);
    const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock();
    const uint16_t type =
        stock && stock->m_ciStockCode.m_cCodeType ? stock->m_ciStockCode.m_cCodeType : QMVMarket::Stock;
    const auto average = Series(m_pAvePriceValues, m_nValueNum);
    // This test wins over the next one: a type with a sub-market gets the plain average line even
    // when m_StockType is MajorIndex. Within it, markets outside the three families get no average
    // at all.
    if ((m_StockType == 0 || MakeSubMarket(type) != 0) && m_pAvePriceValues)
    {
        const int family = MakeMarket(type);
        if (family == QMVMarket::Stock || family == QMVMarket::HongKong || family == QMVMarket::Futures)
            m_pPrice->DrawCurveStyle1(dc, 1, style.m_clAvgPrice, average, top, low, m_nValueNum);
    }
    else if (m_StockType == QMVFenshiStockType::MajorIndex && m_pAvePriceValues && !compact)
    {
        // The bars start from m_nRefPos, which DrawReferenceLine set while the grid was drawn, so
        // the grid has to come first.
        if (m_pTrendValues)
            m_pPrice->DrawBarStyle2(dc, 1, style.m_UpColor, style.m_DownColor, Series(m_pTrendValues, m_nValueNum), 200,
                                    m_nRefPos, m_nValueNum);
        m_pPrice->DrawCurveStyle1(dc, 1, style.m_clAvgPrice, average, top, low, m_nValueNum);
    }
    // Drawn last, so the price lies over the average and the bars.
    if (m_pPriceValues)
        m_pPrice->DrawCurveStyle1(dc, 1, compact ? style.m_clAvg5 : style.m_clWhite,
                                  Series(m_pPriceValues, m_nValueNum), top, low, m_nValueNum);
    if (painter)
        painter->setRenderHint(QPainter::Antialiasing, smooth);
}

std::string QMVCPriceAVG::PercentText(double value) const
{
    char text[32];
    // The sign is dropped, so 25 and -25 against a reference of 1000 both read 2.50%; in the grid
    // the colour tells rise from fall. A reference of zero gives 0.00% in place of a division by
    // zero.
    const double percent = m_lReference == 0 ? 0.0 : std::fabs(value / m_lReference) * 100.0;
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}

void QMVCPriceAVG::DrawLabel(QMVCVugCDC& dc, int32_t price, double percent, int32_t x, int32_t y, int32_t colour,
                             bool right) const
{
    // Despite its name, the percent argument is a distance in price units, which PercentText turns
    // into a percentage. Right labels always show the rate, left ones only with m_bShowRateLeft.
    // Both m_pMsgWnd and m_pPrice must exist, which DrawGridPrice has checked.
    const bool outside = QMVFenshi::Style().m_nDrawVerScale != 0;
    if (right || m_bShowRateLeft)
    {
        const std::string text = PercentText(percent);
        QMVCMsgWnd::DrawText3(dc, text.c_str(), x, y, colour, false, true, true, outside || right, 0);
        return;
    }
    m_pMsgWnd->DrawText(dc, price, 0, m_pPrice->m_nUint, m_pPrice->m_nDecimal, x, y, colour, false, true, false,
                        outside, 0);
}

void QMVCPriceAVG::DrawGridPrice(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int nXGridCount, int nYGridCount, int32_t lineColor)
{
    if (nYGridCount <= 0 || nXGridCount <= 0 || !m_pMsgWnd || !m_pPrice)
        return;
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    const bool compact = IsCompact();
    const double dx = double(right - left) / nXGridCount;
    const double dy = double(bottom - top) / nYGridCount;
    DrawTimeLines(dc, {left, top, right, bottom}, nXGridCount, dx, lineColor);
    const int32_t digit = dc.GetTextExtent("0").height;
    const int32_t h = digit / 2;
    std::shared_ptr<QMVCMacFont> previous;
    // The caller's font is held here while the compact labels use their own size, and is selected
    // again before returning.
    if (compact && dc.m_pFont())
        previous = dc.SelectObjectFont(QMVCMacFont::Create(dc.m_pFont()->Family(), kCompactFont));
    const double unit = m_pPrice->m_fUnitValue;
    const int half = nYGridCount / 2;
    const int q1 = nYGridCount / 4;
    const int q3 = 3 * nYGridCount / 4;
    const bool left_ = QMVFenshi::ShowLeftPrice();
    const bool right_ = QMVFenshi::ShowRightRate() && !compact;
    for (int k = 0; k <= nYGridCount; ++k)
    {
        // Worked out from the top for each line, so cut-off fractions do not add up down the grid.
        const int32_t y = top + int32_t(k * dy);
        const int n = k < half ? half - k : k - half;
        // The distance is counted in whole cells from the middle and truncated once: three cells
        // of 12.5 give 37.
        const double step = std::trunc(unit * n);
        if (k == half)
        {
            DrawReferenceLine(dc, left, right, y, y - h, lineColor, left_, right_);
            continue;
        }
        if (compact && k != 0 && k != nYGridCount)
        {
            dc.SetDCAlpha(0.5f);
            dc.DrawLine(left, y, right, y, false, lineColor);
            dc.SetDCAlpha(1.0f);
        }
        else
            dc.Line(left, y, right, y, lineColor);
        // A zero unit means there is no scale, so the lines are drawn without prices; the
        // reference line above keeps its labels.
        if (unit == 0)
            continue;
        const bool above = k < half;
        if (above ? (k != 0 && k != q1) : (k != q3 && k != nYGridCount))
            continue;
        // Labels sit centred on their line, except that the top one hangs below its line and the
        // bottom one stands above it, to stay inside the grid. With a text height of 12 the
        // offsets are 0, -6 and -12.
        const int32_t labelY = k == 0 ? top : k == nYGridCount ? y - digit : y - h;
        const int32_t price = int32_t(std::clamp(m_lReference + (above ? step : -step), -2147483648.0, 2147483647.0));
        const int32_t colour = above ? style.m_UpColor : style.m_DownColor;
        if (!compact)
            dc.SetDCAlpha(QMVScaleLabelAlpha(style.m_nBackStyle != 0));
        if (left_)
            DrawLabel(dc, price, step, left, labelY, colour, false);
        if (right_)
            DrawLabel(dc, price, step, right, labelY, colour, true);
        dc.SetDCAlpha(1.0f);
    }
    if (previous)
        dc.SelectObjectFont(previous);
}

// The vertical lines of the time grid; the compact chart's, but the first,
// are faint.
void QMVCPriceAVG::DrawTimeLines(QMVCVugCDC& dc, const QMVCVugRect& rect, int count, double dx, int32_t lineColor)
{
    const bool compact = IsCompact();
    if (compact)
        dc.SetDCAlpha(0.5f);
    // The line at the right edge is left out: a width of 240 in 4 parts gives lines at 0, 60, 120
    // and 180 from the left.
    for (int i = 0; i < count; ++i)
    {
        const int32_t x = rect.left + int32_t(i * dx);
        if (compact && i > 0)
            dc.DrawLine(x, rect.top, x, rect.bottom, false, lineColor);
        else
            dc.Line(x, rect.top, x, rect.bottom, lineColor);
    }
    if (compact)
        dc.SetDCAlpha(1.0f);
}

// The line of the reference price at row y, with the price on the left and
// "0.00%" on the right, their text at labelY.
void QMVCPriceAVG::DrawReferenceLine(QMVCVugCDC& dc, int32_t left, int32_t right, int32_t y, int32_t labelY,
                                     int32_t lineColor, bool leftLabel, bool rightLabel)
{
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    const bool compact = IsCompact();
    if (compact)
        dc.SetDCAlpha(0.3f);
    dc.FillRect({left, y, right, y + 1}, style.m_GridColor);
    dc.SetDCAlpha(1.0f);
    // Kept for Draw, which uses this row as the foot of the trend bars.
    m_nRefPos = y;
    if (!compact)
        dc.SetDCAlpha(QMVScaleLabelAlpha(style.m_nBackStyle != 0));
    const int32_t colour = compact ? QMVGridTextColour(lineColor, style.m_nBackStyle != 0) : style.m_clFenshiMid;
    // A distance of 0 makes the left label read 0.00% when it shows rates.
    if (leftLabel)
        DrawLabel(dc, m_lReference, 0, left, labelY, colour, false);
    if (rightLabel)
        QMVCMsgWnd::DrawText3(dc, "0.00%", right, labelY, style.m_clFenshiMid, false, true, true, true, 0);
    dc.SetDCAlpha(1.0f);
}

void QMVCPriceAVG::DrawTime(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int nXGridCount,
                            int32_t color)
{
    (void)top;
    if (!QMVFenshi::Param() || !QMVFenshi::ShowClock() || nXGridCount == 0 || !m_pPrice)
        return;
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    const uint16_t type =
        stock && stock->m_ciStockCode.m_cCodeType ? stock->m_ciStockCode.m_cCodeType : QMVMarket::Stock;
    const StockType* market = QMVStockTypes().Get(type);
    if (!market || market->m_nTotalTime < 1)
        return;
    const int total = market->m_nTotalTime;
    const double dx = double(right - left) / total;
    // A day of 240 minutes has 241 points, as both ends count. This is done before the Overseas
    // test, so such a market gets its points although no times are written.
    if (m_pPrice->m_nHoriPoints != total + 1)
    {
        m_pPrice->setM_nHoriPoints(total + 1);
        m_pPrice->RecalAxisScalePos();
    }
    if (MakeMarket(type) == QMVMarket::Overseas)
        return;
    // Half the width of a five-character time; with digits 8 wide it is 20. The tests below
    // measure free room in multiples of it.
    int u = 5 * dc.GetTextExtent("0").width / 2;
    if (u < 0)
        u = 10;
    // Holds where the last label ended. A label that would start before it is skipped, and 0 means
    // nothing has been written yet, so the first opening time always appears.
    int32_t last = 0;
    int acc = 0;
    const auto text = [](int minute)
    {
        char buffer[16];
        // The hour wraps at 24, so minute 1440 reads 00:00.
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", (minute / 60) % 24, minute % 60);
        return std::string(buffer);
    };
    const int sessions = QMVStockTypeEx::SessionCount(*market);
    // Sessions are laid end to end by trading minutes, so a break takes no width: after a first
    // session of 120 minutes the second starts at minute 120 of the axis, whatever the clock says.
    for (int s = 0; s < sessions && acc < total; ++s)
    {
        HSTypeTime session = market->m_nNewTimes[s];
        // A market open practically all day is treated as a single session from 0 to 1440.
        if (total + 1 >= 1440)
            session = {0, 1440};
        int len = session.m_nCloseTime - session.m_nOpenTime;
        // A session that passes midnight closes at a smaller minute than it opens: 1260 to 150
        // gives -1110, corrected to 330.
        if (len < 0)
            len += 1440;
        const int32_t x0 = left + int32_t(dx * acc);
        if ((x0 > last && len * dx >= 5 * u) || last == 0)
        {
            const std::string open = text(session.m_nOpenTime);
            dc.SetDCAlpha(0.8f);
            const int32_t w = dc.TextOut(x0 - 20, bottom, open.c_str(), color, 0);
            dc.SetDCAlpha(1.0f);
            last = x0 + w;
        }
        // Only a long session with room to spare gets a time in its middle. One from 540 to 900
        // has 360 minutes, so the label reads 540 + 180 = 720, that is 12:00.
        if (len >= 240 && len * dx > 5 * u)
        {
            const int32_t xm = x0 + int32_t(dx * (len + 1) / 2) - u;
            if (xm > last)
                last = xm + dc.TextOut(xm, bottom, text(session.m_nOpenTime + (len + 1) / 2).c_str(), color, 0);
        }
        // Advanced before the closing label is placed, since that label belongs to the end of this
        // session.
        acc += len;
        const int32_t xe = left + int32_t(dx * acc) - 2 * u;
        if (xe > last)
            last = xe + dc.TextOut(xe + 25, bottom, text(session.m_nCloseTime).c_str(), color, 0);
    }
}

std::string QMVCPriceAVG::GetLeftVerticalValue(int32_t y) const
{
    if (!m_pPrice)
        return {};
    const double value = [&]
    {
        const double cell = m_pPrice->m_nVertCellHeight > 0 ? m_pPrice->m_nVertCellHeight : 1;
        // The row just above the bottom edge stands for the lowest value. With a minimum of 950, a
        // unit of 25 and cells 50 pixels high, a row 100 pixels further up gives 950 + 100 * 0.5 =
        // 1000.
        const double v =
            m_pPrice->m_lMinValue + (m_pPrice->GetDrawRect().bottom - 1 - y) * (m_pPrice->m_fUnitValue / cell);
        // std::clamp needs its lower limit not to exceed the upper one, hence the max().
        return std::clamp(v, double(m_pPrice->m_lMinValue),
                          double(std::max(m_pPrice->m_lMinValue, m_pPrice->m_lMaxValue)));
    }();
    return qmv::FormatFixed(value / std::max(1, m_pPrice->m_nDivide), std::clamp(m_pPrice->m_nDecimal, 0, 9));
}

std::string QMVCPriceAVG::getRightVerticalValue(int32_t y) const
{
    if (!m_pPrice)
        return {};
    const double cell = m_pPrice->m_nVertCellHeight > 0 ? m_pPrice->m_nVertCellHeight : 1;
    double v = m_pPrice->m_lMinValue + (m_pPrice->GetDrawRect().bottom - 1 - y) * (m_pPrice->m_fUnitValue / cell);
    v = std::clamp(v, double(m_pPrice->m_lMinValue), double(std::max(m_pPrice->m_lMinValue, m_pPrice->m_lMaxValue)));
    // Only the distance from the reference is shown, without a sign: 950 and 1050 against 1000
    // both read 5.00%.
    return PercentText(v - m_lReference);
}

int32_t QMVCPriceAVG::GetLeftMaxWidth(QMVCVugCDC& dc) const
{
    if (!m_pPrice)
        return 0;
    QMVCHqDataBuffer buffer;
    const int halfCells = m_pPrice->m_nVertCellNum / 2;
    // Measures the price at the top of the grid, so the unit, decimals and cell count must have
    // been set by SetUnitValue first.
    const double top = m_lReference + std::trunc(m_pPrice->m_fUnitValue * halfCells);
    const int32_t value = int32_t(std::clamp(top, -2147483648.0, 2147483647.0));
    const char* text = QMVCMsgWnd::LongToString(value, 0, m_pPrice->m_nUint, m_pPrice->m_nDecimal, &buffer, 0);
    return dc.GetTextExtent(text).width;
}
