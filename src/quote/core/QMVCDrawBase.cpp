/*
 * Turns a pane's rectangle and its series of integer values into pixels. SetDrawRect and
 * AutoSetRecalAxisScalePos both lead to RecalAxisScalePos, which fills two shared arrays: the x of
 * the time points and the y of the grid lines. The position lookups, the curve and bar drawers and
 * the axis drawers read these arrays, so the rectangle and the number of time points have to be
 * set before anything is drawn. The range passes from GetMaxMinValue or GetMaxDiff through the
 * caller into the drawers, which take it as arguments. Where a vertical place comes from a range,
 * ValueY works it out.
 */
#include "quote/core/QMVCDrawBase.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVThemeColours.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStockTypeEx.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// Sessions at least this long are marked in their middle too.
constexpr int kLongSession = 240;
// Room between the pane's left edge and the first time, which keeps it clear
// of the indicator button standing left of the pane along the same row.
constexpr int kTimeAxisInset = 4;

// Bounds a start, end or count to [0, size], so a negative index or one past the series shortens
// the loop instead of reading outside it.
int Clamp(int n, size_t size)
{
    return std::clamp(n, 0, int(size));
}

// The hour wraps at 24, so a session that runs past midnight can keep counting minutes: 1530 gives
// "01:30".
std::string HourMinute(int minutes)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 24, minutes % 60);
    return text;
}
} // namespace

QMVCDrawBase::QMVCDrawBase(QMVCMsgWnd* pMsgWnd)
    : QMVCBase({}, pMsgWnd, nullptr)
{
}

// 0 stands for no window or no current stock; callers take it as "market unknown" and fall back to
// their defaults.
uint16_t QMVCDrawBase::MarketType() const
{
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    return stock ? stock->m_ciStockCode.m_cCodeType : 0;
}

void QMVCDrawBase::SetDrawRect(const QMVCVugRect& rect)
{
    m_rectDraw = rect;
    RecalAxisScalePos();
}

// An empty rectangle or a count of no points leaves the former positions as they were.
void QMVCDrawBase::RecalAxisScalePos()
{
    if (QMVIsRectEmpty(&m_rectDraw) || m_nHoriPoints <= 0)
        return;
    const int32_t width = QMVWidth(m_rectDraw) - 2;
    // The fill already gives a single point its place; the spread below divides by the count less
    // one and so needs at least two.
    m_pPointPos.assign(size_t(m_nHoriPoints), m_rectDraw.left + 1);
    if (m_nHoriPoints > 1)
        for (int i = 0; i < m_nHoriPoints; ++i)
            m_pPointPos[size_t(i)] = m_rectDraw.left + 1 + int32_t(int64_t(i) * width / (m_nHoriPoints - 1));

    // A fixed count sets the cell height and a given cell height sets the count. A fixed count of
    // 0 drops to the second case, so it is replaced by the number of cells that fit.
    const int32_t height = QMVHeight(m_rectDraw);
    if (m_bVertCellNumFixed && m_nVertCellNum > 0)
        m_nVertCellHeight = std::max(1, height / m_nVertCellNum);
    else if (m_nVertCellHeight > 0)
        m_nVertCellNum = std::max(1, height / m_nVertCellHeight);
    // One line more than there are cells, because both the top and the bottom edge count as lines.
    m_pVertScalePos.resize(size_t(m_nVertCellNum) + 1);
    // With a fixed count each line is worked out from the whole height, so rounding does not add
    // up: 4 cells in 103 pixels lie at 0, 25, 51, 77 and 103. With a given cell height the
    // remainder stays below the last line: 18-pixel cells in 100 pixels end at 90.
    for (int i = 0; i <= m_nVertCellNum; ++i)
        m_pVertScalePos[size_t(i)] = m_bVertCellNumFixed
                                         ? m_rectDraw.top + int32_t(int64_t(i) * height / m_nVertCellNum)
                                         : m_rectDraw.top + i * m_nVertCellHeight;
}

void QMVCDrawBase::AutoSetRecalAxisScalePos()
{
    const uint16_t type = MarketType();
    int points = 241;
    if (type != 0)
        if (const StockType* market = QMVStockTypes().Get(type); market && market->m_nTotalTime > 0)
            points = market->m_nTotalTime + 1;
    // An equal count is not enough to skip the work: after Delete the positions are gone and have
    // to be built again.
    if (points == m_nHoriPoints && !m_pPointPos.empty())
        return;
    m_nHoriPoints = points;
    RecalAxisScalePos();
}

// A range of 1000 over 4 cells gives a unit of 250. Without cells the former unit stays.
int32_t QMVCDrawBase::RecalUnitMaxValue(int32_t range)
{
    if (m_nVertCellNum > 0)
        m_fUnitValue = double(range) / m_nVertCellNum;
    return range;
}

void QMVCDrawBase::SetDivide(int nDivide, int nDecimal)
{
    m_nDivide = nDivide;
    m_nDecimal = nDecimal;
}

// Finds the nearest point by binary search, which relies on the positions ascending from left to
// right. An x outside the points gives the first or the last one.
int QMVCDrawBase::GetHoriPos(QMVCVugPoint point) const
{
    if (m_pPointPos.empty())
        return -1;
    const auto it = std::lower_bound(m_pPointPos.begin(), m_pPointPos.end(), point.x);
    if (it == m_pPointPos.end())
        return int(m_pPointPos.size()) - 1;
    const int index = int(it - m_pPointPos.begin());
    // With points at 11 and 15, an x of 12 goes to the left one (1 < 3), while 13 lies halfway and
    // goes to the right one.
    if (index > 0 && point.x - m_pPointPos[size_t(index - 1)] < *it - point.x)
        return index - 1;
    return index;
}

int32_t QMVCDrawBase::GetMinutePos(int index) const
{
    // Both bounds are needed, since setM_nHoriPoints changes the count without rebuilding the
    // positions.
    if (index < 0 || index >= int(m_pPointPos.size()) || index >= m_nHoriPoints)
        return -1;
    return m_pPointPos[size_t(index)];
}

int32_t QMVCDrawBase::GetVoriPos(int index) const
{
    if (index < 0 || index >= int(m_pVertScalePos.size()))
        return -1;
    return m_pVertScalePos[size_t(index)];
}

std::string QMVCDrawBase::GetPosTime(int index) const
{
    if (index < 0 || index >= m_nHoriPoints)
        return {};
    const int minute = QMVStockTypes().GetPosMinute(index, MarketType(), false);
    // A negative minute means that the market has no time for this point, and the text stays
    // empty.
    return minute < 0 ? std::string() : HourMinute(minute);
}

// Starting from the old result lets a caller chain calls over several series to get one common
// scale.
int32_t QMVCDrawBase::GetMaxDiff(std::span<const int32_t> values, int nStart, int nEnd, int32_t lReference,
                                 int32_t lOldMaxDiff)
{
    int64_t best = lOldMaxDiff;
    for (int i = Clamp(nStart, values.size()); i < Clamp(nEnd, values.size()); ++i)
    {
        const int32_t v = values[size_t(i)];
        if (v == 0 || v == kNoValue)
            continue;
        // The difference is taken in 64 bits because two 32-bit values can lie up to twice the
        // 32-bit range apart; the result is capped on return.
        best = std::max<int64_t>(best, std::llabs(int64_t(v) - lReference));
    }
    return int32_t(std::min<int64_t>(best, INT32_MAX));
}

// Unlike in GetMaxDiff, a 0 counts as a value here. An empty series returns 0 and leaves the kept
// range alone; a series of missing values stores and returns the old bounds.
int32_t QMVCDrawBase::GetMaxMinValue(std::span<const int32_t> values, int nStart, int nEnd, int32_t lOldMaxValue,
                                     int32_t lOldMinValue, bool bMax)
{
    if (values.empty())
        return 0;
    int32_t high = lOldMaxValue;
    int32_t low = lOldMinValue;
    for (int i = Clamp(nStart, values.size()); i < Clamp(nEnd, values.size()); ++i)
    {
        const int32_t v = values[size_t(i)];
        if (v == kNoValue)
            continue;
        high = std::max(high, v);
        low = std::min(low, v);
    }
    m_lMaxValue = high;
    m_lMinValue = low;
    return bMax ? high : low;
}

// In a rectangle from 0 to 100 with a range of 1000 to 2000, the value 1250 has an offset of 25
// and lies at y 75. An empty range gives the bottom edge, which also avoids dividing by zero.
int32_t QMVCDrawBase::ValueY(int32_t value, int32_t lMax, int32_t lMin) const
{
    const int64_t range = int64_t(lMax) - lMin;
    if (range == 0)
        return m_rectDraw.bottom;
    // 64 bits and a bounded offset: a value far outside the range lies at an edge.
    const double offset = std::clamp(double(int64_t(value) - lMin) / double(range) * QMVHeight(m_rectDraw), -1e9, 1e9);
    const int64_t y = int64_t(m_rectDraw.bottom) - std::llround(offset);
    return int32_t(std::clamp<int64_t>(y, m_rectDraw.top, m_rectDraw.bottom));
}

void QMVCDrawBase::DrawCurveStyle1(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> values,
                                   int32_t lMaxValue, int32_t lMinValue, int nValueNum) const
{
    (void)nLineWidth;
    if (values.empty() || lMaxValue == lMinValue)
        return;
    const int n = std::min({Clamp(nValueNum, values.size()), int(m_pPointPos.size())});
    bool started = false;
    QMVCVugPoint last{};
    // One stroke of all the segments: a curve of a whole day costs one call.
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> segments;
    segments.reserve(size_t(std::max(0, n)));
    for (int i = 0; i < n; ++i)
    {
        const int32_t v = values[size_t(i)];
        // A 0 counts as missing only when the minimum is above zero, as in a price series, where
        // it would pull the line down to the bottom edge. With a minimum of 0 or less it is a real
        // value.
        const bool missing = v == kNoValue || (v == 0 && lMinValue > 0);
        if (missing && !started)
            continue;
        const QMVCVugPoint point{m_pPointPos[size_t(i)], missing ? last.y : ValueY(v, lMaxValue, lMinValue)};
        if (started)
            segments.emplace_back(last, point);
        started = true;
        last = point;
    }
    dc.Lines(segments, crLineColor);
    // Before the first value there is no real last point, so the position is moved only once the
    // curve has started.
    if (started)
        dc.MoveTo(last.x, last.y, crLineColor);
}

// Here only kNoValue is skipped: a 0 below the minimum still gets its circle, which ValueY places
// on the bottom edge.
void QMVCDrawBase::DrawCurveStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crLineColor, std::span<const int32_t> values,
                                   int32_t lMaxValue, int32_t lMinValue, int nValueNum) const
{
    if (values.empty() || lMaxValue == lMinValue)
        return;
    const double radius = std::max(1, nLineWidth) / 2.0;
    const int n = std::min(Clamp(nValueNum, values.size()), int(m_pPointPos.size()));
    for (int i = 0; i < n; ++i)
    {
        const int32_t v = values[size_t(i)];
        if (v == kNoValue)
            continue;
        const int32_t x = m_pPointPos[size_t(i)];
        const int32_t y = ValueY(v, lMaxValue, lMinValue);
        std::vector<QMVCVugPoint> circle;
        // The circle is a filled polygon of twelve corners 30 degrees apart, rounded to whole
        // pixels.
        for (int k = 0; k < 12; ++k)
        {
            const double a = k * M_PI / 6;
            circle.push_back(
                {x + int32_t(std::lround(radius * std::cos(a))), y + int32_t(std::lround(radius * std::sin(a)))});
        }
        dc.Polygon(circle, crLineColor, true);
    }
}

void QMVCDrawBase::DrawBarStyle2(QMVCVugCDC& dc, int nLineWidth, int32_t crRise, int32_t crDown,
                                 std::span<const int32_t> values, int32_t lMaxDiff, int32_t nRefPos,
                                 int nValueNum) const
{
    (void)nLineWidth;
    if (values.empty() || lMaxDiff == 0)
        return;
    const int32_t height = QMVHeight(m_rectDraw);
    const int n = std::min(Clamp(nValueNum, values.size()), int(m_pPointPos.size()));
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> rising, falling;
    for (int i = 0; i < n; ++i)
    {
        const int32_t v = values[size_t(i)];
        if (v == 0 || v == kNoValue)
            continue;
        // The full lMaxDiff spans the whole height, wherever the base lies. With a height of 100,
        // lMaxDiff 200 and the base at 60, a value of 50 reaches up to 35 and -50 down to 85;
        // longer bars are cut at the rectangle.
        const int32_t length = int32_t(std::lround(double(v) * height / lMaxDiff));
        const int32_t y = std::clamp(nRefPos - length, m_rectDraw.top, m_rectDraw.bottom);
        (v > 0 ? rising : falling).push_back({{m_pPointPos[size_t(i)], nRefPos}, {m_pPointPos[size_t(i)], y}});
    }
    dc.Lines(rising, crRise);
    dc.Lines(falling, crDown);
}

void QMVCDrawBase::DrawVolumeBar(QMVCVugCDC& dc, int nLineWidth, std::span<const int32_t> volumes,
                                 std::span<const int32_t> prices, int32_t lMaxValue, int32_t lMinValue,
                                 int nValueNum) const
{
    (void)nLineWidth;
    if (volumes.empty() || lMaxValue == lMinValue)
        return;
    const int32_t up = g_pDefStyle ? g_pDefStyle->m_UpColor : QMVCDisStyleObj::VugRGB(255, 0, 0);
    const int32_t down = g_pDefStyle ? g_pDefStyle->m_DownColor : QMVCDisStyleObj::VugRGB(0, 180, 0);
    // Smoothing is switched off so that the vertical lines stay sharp, and is put back at the end
    // because the caller goes on using the same painter.
    QPainter* painter = dc.m_hDC();
    const bool smooth = painter && painter->testRenderHint(QPainter::Antialiasing);
    if (painter)
        painter->setRenderHint(QPainter::Antialiasing, false);
    const int n = std::min(Clamp(nValueNum, volumes.size()), int(m_pPointPos.size()));
    // The rising and the falling bars, each colour in one stroke.
    std::vector<std::pair<QMVCVugPoint, QMVCVugPoint>> rising, falling;
    for (int i = 0; i < n; ++i)
    {
        const int32_t v = volumes[size_t(i)];
        if (v == lMinValue || v == kNoValue)
            continue;
        // The first bar, an unchanged price and a minute without a price all count as rising.
        const bool fell = i > 0 && size_t(i) < prices.size() && prices[size_t(i)] < prices[size_t(i - 1)];
        const int32_t x = m_pPointPos[size_t(i)];
        (fell ? falling : rising).push_back({{x, m_rectDraw.bottom}, {x, ValueY(v, lMaxValue, lMinValue)}});
    }
    dc.Lines(rising, up);
    dc.Lines(falling, down);
    if (painter)
        painter->setRenderHint(QPainter::Antialiasing, smooth);
}

void QMVCDrawBase::DrawHAxis(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int nXGridCount,
                             int nYGridCount, int32_t lineColor)
{
    (void)nYGridCount;
    const uint16_t type = MarketType();
    if (MakeMarket(type) == QMVMarket::Overseas) // the overseas family draws no time axis
        return;
    if (g_pDefStyle && g_pDefStyle->m_pParam && g_pDefStyle->m_pParam->GetGifClock() == 0)
        return;
    const StockType* market = QMVStockTypes().Get(type);
    // The positions must match the market's minutes before the session times are placed, since
    // GetMinutePos reads them below. This is why the method is not const.
    if (market && market->m_nTotalTime > 0 && market->m_nTotalTime + 1 != m_nHoriPoints)
    {
        m_nHoriPoints = market->m_nTotalTime + 1;
        RecalAxisScalePos();
    }
    for (int k = 1; k < nXGridCount; ++k)
    {
        const int32_t x = left + int32_t(int64_t(k) * (right - left) / nXGridCount);
        if (k % 2 == 0)
            dc.Line(x, top, x, bottom, lineColor);
        else
            dc.DrawLine(x, top, x, bottom, false, lineColor);
    }
    // Without a market record the grid lines stand alone, as there are no sessions to take times
    // from.
    if (!market)
        return;
    // Session times: each opening, the middle of a long session, the close.
    std::vector<std::pair<int, int>> marks; // time point, minute of the day
    // Counts trading minutes without the breaks. Two 120-minute sessions opening at 09:30 and
    // 13:00 give marks at points 0, 120 and 240; the close of the first shares point 120 with the
    // second opening and is not written.
    int pos = 0;
    const int sessions = QMVStockTypeEx::SessionCount(*market);
    for (int s = 0; s < sessions; ++s)
    {
        const HSTypeTime& session = market->m_nNewTimes[s];
        const int length = QMVStockTypeEx::SessionLength(session);
        marks.push_back({pos, session.m_nOpenTime});
        // A 390-minute session from 09:30 gets its middle mark 195 points in, at 12:45.
        if (length >= kLongSession)
            marks.push_back({pos + length / 2, session.m_nOpenTime + length / 2});
        pos += length;
        if (s == sessions - 1)
            marks.push_back({pos, session.m_nCloseTime});
    }
    // The times are written in the grid colour, in a grey that reads on the
    // white theme's pale grid.
    const int32_t textColour = QMVGridTextColour(lineColor, g_pDefStyle && g_pDefStyle->m_nBackStyle != 0);
    int32_t lastRight = INT32_MIN;
    for (const auto& [point, minute] : marks)
    {
        const int32_t x = GetMinutePos(point);
        if (x < 0)
            continue;
        const std::string text = HourMinute(minute);
        const int32_t width = dc.GetTextExtent(text.c_str()).width;
        const int32_t first = left + kTimeAxisInset;
        // Keeps the text between the inset and the right edge. The inner maximum holds the upper
        // bound at or above the lower one, which std::clamp requires, when the axis is narrower
        // than the text.
        const int32_t textLeft = std::clamp(x - width / 2, first, std::max(first, right - width));
        // A time that would touch the one before it is left out, so in a narrow pane the earlier
        // marks win.
        if (textLeft <= lastRight)
            continue;
        dc.TextOut(textLeft, bottom + 1, text.c_str(), textColour, 0);
        lastRight = textLeft + width;
    }
}

void QMVCDrawBase::DrawHAxisStyle1(QMVCVugCDC& dc, int32_t lMinValue, float fUnitValue, int nDiv, int nDecimal,
                                   int32_t lineColor, int32_t strColor, int nMode, int nType) const
{
    (void)nType;
    // Labels stand left of the rectangle only when the style asks for it and m_nForceInner is 0;
    // otherwise they are written just inside.
    const bool outside = m_nForceInner == 0 && g_pDefStyle && g_pDefStyle->m_nDrawVerScale;
    int32_t lastBottom = INT32_MIN;
    for (int k = 0; k < int(m_pVertScalePos.size()); ++k)
    {
        const int32_t y = m_pVertScalePos[size_t(k)];
        if (nMode != 2)
        {
            if (k % 2 == 0)
                dc.Line(m_rectDraw.left, y, m_rectDraw.right, y, lineColor);
            else
                dc.DrawLine(m_rectDraw.left, y, m_rectDraw.right, y, false, lineColor);
        }
        // Even lines are counted from the top, so the bottom line has a label only when the number
        // of cells is even.
        if (nMode == 1 || k % 2 != 0)
            continue;
        // Lines count from the top; their values from the bottom.
        const int row = int(m_pVertScalePos.size()) - 1 - k;
        // With five lines, a minimum of 1000, a unit of 250 and a divisor of 1000, the top line is
        // row 4 and reads 2.00, the middle one 1.50 and the bottom one 1.00.
        double value = lMinValue + double(row) * fUnitValue;
        if (nDiv != 0)
            value /= nDiv;
        const std::string label = AxisLabel(value, nDecimal);
        const char* text = label.c_str();
        const QMVCVugSize size = dc.GetTextExtent(text);
        // Centres the label on its line but moves the outermost ones inside the rectangle.
        const int32_t top = std::clamp(y - size.height / 2, m_rectDraw.top, m_rectDraw.bottom - size.height);
        if (top < lastBottom)
            continue;
        const int32_t x = outside ? m_rectDraw.left - size.width - 2 : m_rectDraw.left + 2;
        dc.TextOut(x, top, text, strColor, 0);
        lastBottom = top + size.height;
    }
}

// Virtual, so a derived pane can write its scale differently while DrawHAxisStyle1 keeps the
// placing.
std::string QMVCDrawBase::AxisLabel(double value, int nDecimal) const
{
    return qmv::FormatFixed(value, std::clamp(nDecimal, 0, 8));
}

// Once the positions are cleared, the position lookups answer -1 and the curve drawers have no
// points to draw until the next recalculation.
void QMVCDrawBase::Delete()
{
    m_pPointPos.clear();
    m_pVertScalePos.clear();
    QMVCBase::Delete();
}
