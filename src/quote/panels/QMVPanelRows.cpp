/*
 * Turns a stock's quote figures into rows of labels and values and paints them. QMVPanelContext
 * takes the stock, price unit and decimals at construction, while the row and column sizes and L
 * keep their defaults until a caller sets them. QMVGridRows builds rows that the label and value
 * drawers walk, the latter calling the function stored in each cell. Change leaves its end
 * position in the context for ChangePercent, so it must be drawn first when both share a line.
 * Values are usually measured off screen before painting, so a cell's function may run several
 * times for one paint.
 */
#include "quote/panels/QMVPanelRows.h"

#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVPanelText.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr const char* kTickHeading[] = {"时间", "最新 ", "涨跌 ", "现手 "};
} // namespace

int32_t QMVToInt32(double value)
{
    // NaN and the infinities become 0. The clamp below comes before the cast because casting an
    // out-of-range double is undefined: 3e9 gives 2147483647, and -2.7 truncates to -2.
    if (!std::isfinite(value))
        return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp(value, lo, hi));
}

QMVPanelContext::QMVPanelContext(QMVCNowAndTrace& panel_, QMVCVugCDC& dc_, int left_, int top_, int right_, int bottom_)
    : panel(panel_)
    , wnd(*panel_.m_pMsgWnd)
    , dc(dc_)
    , style(QMVPanelText::Style())
    , stock(panel_.m_pMsgWnd->GetCurrentStock())
    , left(left_)
    , top(top_)
    , right(right_)
    , bottom(bottom_)
{
    // Without a stock the type, reference, unit and decimals keep the defaults of their
    // declarations.
    if (!stock)
        return;
    type = stock->m_ciStockCode.m_cCodeType;
    p = stock->m_lPrevClose;
    u = QMVCMsgWnd::GetStockPriceUnit(type);
    decimals = QMVCMsgWnd::GetStockPriceDecimal(stock, 0);
}

const HSStockRealTime& QMVPanelContext::Stock() const
{
    return wnd.m_nowData.m_nowData;
}

const HSIndexRealTime& QMVPanelContext::Index() const
{
    return wnd.m_ABprice.m_indData;
}

const HSHKStockRealTime& QMVPanelContext::HK() const
{
    return wnd.m_nowData.m_hkData;
}

const HSQHRealTime& QMVPanelContext::QH() const
{
    return wnd.m_nowData.m_qhData;
}

const HSWHRealTime& QMVPanelContext::WH() const
{
    return wnd.m_nowData.m_whData;
}

const StockOtherData& QMVPanelContext::Other() const
{
    return wnd.m_othData;
}

const QMVCFenshiAnalysis* QMVPanelContext::Intraday() const
{
    const QMVCFenShiObj* container = wnd.GetFenShiObj();
    // The cast gives null when the selected page is of another kind, and the two tick counts then
    // answer 0.
    return container ? dynamic_cast<const QMVCFenshiAnalysis*>(container->m_pFenSelObj()) : nullptr;
}

int QMVPanelContext::TraceCount() const
{
    const QMVCFenshiAnalysis* page = Intraday();
    return page ? std::clamp(page->GetTraceCount(), 0, 100) : 0;
}

int QMVPanelContext::LevelTraceCount() const
{
    const QMVCFenshiAnalysis* page = Intraday();
    return page ? std::clamp(page->GetLevelTraceCount(), 0, 100) : 0;
}

int QMVPanelContext::Price(int32_t value, int32_t reference, int x, int y, bool bPre) const
{
    return wnd.DrawText(dc, value, reference, u, decimals, x, y, -1, false, true, false, bPre, 0);
}

int QMVPanelContext::Count(int64_t value, int32_t unit, int32_t colour, int x, int y, bool bPre) const
{
    // The value is clamped to 32 bits rather than wrapped, and a unit of 0 is raised to 1 because
    // it divides the value.
    return wnd.DrawText(dc, QMVToInt32(double(value)), 0, std::max(1, unit), 0, x, y, colour, false, true, false, bPre,
                        0);
}

int QMVPanelContext::Text(int x, int y, const char* text, int32_t colour) const
{
    return dc.TextOut(x, y, text, colour, 0);
}

int QMVPanelContext::TextAfterSign(int x, int y, const char* text, int32_t colour, bool bPre) const
{
    // The first byte is the sign position, so the text must start with a one-byte character:
    // "-1.25" is drawn as "1.25". An empty text draws nothing and has width 0.
    if (!text || !*text)
        return 0;
    if (bPre)
        return wnd.DrawTextString(dc, text, x, y, colour, false, true, false, true, 0);
    return dc.TextOut(x, y, text + 1, colour, 0);
}

int QMVPanelContext::Change(int32_t price, int x, int y)
{
    // The rise or fall mark stands left of the figure, as wide as the
    // panel's font is high; a font larger than the character cell moves the
    // figure right so that the mark stays inside the panel.
    if (price > 0)
    {
        // Half the font width serves as the mark's radius: with left 0 and a font width of 12, x
        // is at least 14.
        const int radius = dc.m_pFont() ? std::max(1, dc.m_pFont()->GetFontWidth() / 2) : 4;
        x = std::max(x, left + 2 * radius + 2);
    }
    // The previous close is subtracted in double, so the difference cannot overflow before it is
    // clamped.
    const int width = price > 0 ? wnd.DrawText(dc, QMVToInt32(double(price) - p), 0, u, decimals, x, y, -1, true, true,
                                               true, false, 0, 0x1F1)
                                : wnd.DrawText(dc, 0, 0, u, decimals, x, y, -1, false, true, false, false, 0);
    // Also recorded for the dash, so a percent on the same line stays clear of it too.
    changeEnd = {x + width, y};
    return width;
}

// The test for the smallest int comes first, as it means no change was drawn and subtracting y
// from it could overflow. Lines within 2 pixels count as the same: a change ending at 90 puts the
// percent at 94 or further right.
int QMVPanelContext::ChangePercent(int32_t price, int x, int y) const
{
    // On the change's line the percent stands after it.
    if (changeEnd.second != std::numeric_limits<int>::min() && std::abs(changeEnd.second - y) <= 2)
        x = std::max(x, changeEnd.first + 4);
    QMVCHqDataBuffer text;
    if (price <= 0)
    {
        QMVCMsgWnd::LongToString(0, 0, p, 2, &text);
        return dc.TextOut(x, y, text.m_lpszBuffer(), style.m_clWhite, 0);
    }
    QMVPanelText::Percent(int64_t(price) - p, p, 0x1F1, &text);
    text.AddStr("%");
    const int32_t colour = price > p ? style.m_UpColor : price < p ? style.m_DownColor : style.m_clWhite;
    return dc.TextOut(x, y, text.m_lpszBuffer(), colour, 0);
}

int QMVPanelContext::Amplitude(int32_t high, int32_t low, int x, int y) const
{
    if (high <= 0)
        return wnd.DrawText(dc, 0, 0, u, decimals, x, y, -1, false, true, false, false, 0);
    QMVCHqDataBuffer text;
    // The range is measured against the previous close, not the low: high 1050, low 1000 and close
    // 1000 give 5.00%.
    QMVPanelText::Percent(int64_t(high) - low, p, 0, &text);
    text.AddStr("%");
    const char* t = text.m_lpszBuffer();
    const int direction = DirectionOfText(t, double(high) - low, 0);
    const int32_t colour = direction > 0 ? style.m_UpColor : direction < 0 ? style.m_DownColor : style.m_clWhite;
    return dc.TextOut(x, y, t + 1, colour, 0);
}

int QMVPanelContext::BigPrice(int32_t price, float rowHeight, int minChars, int x0, int y, ClickMaiMaiPrice* cell) const
{
    QMVCHqDataBuffer text;
    const int length = int(QMVCMsgWnd::LongToString(price, p, u, decimals, &text) ? text.GetLength() : 0);
    // A short price is fitted as if it had minChars characters, so the font doesn't grow with
    // every digit lost. minChars must be above 0, since k divides below and the length can be 0.
    const int k = std::max(length, minChars);
    int digit = 0;
    const auto saved = dc.m_pFont();
    if (auto font = dc.GetTextObjeceFont(2 * qRound(rowHeight) - 4, int((double(w) + 0.5) * 100 / k / 100), &digit))
        dc.SelectObjectFont(std::move(font));
    // Centres k digit widths in the column: w 120, k 6 and a digit of 18 leave 12 pixels, so the
    // text starts 6 to the right of x0.
    const int x = x0 + int((w - float(k * digit)) * 0.5f);
    QMVCMsgWnd::PriceCell drawn;
    const int width =
        wnd.DrawText(dc, price, p, u, decimals, x, y, -1, false, true, false, false, 0, 0, cell ? &drawn : nullptr);
    if (cell)
    {
        cell->m_rcPrice = drawn.m_rcPrice;
        cell->m_dPrice = drawn.m_dPrice;
    }
    // The large font is for this figure only; the next drawer expects the font it had before.
    dc.setM_pFont(saved);
    return width;
}

int QMVPanelContext::VolumeRatio(uint32_t total, int x, int y) const
{
    if (!stock || stock->m_l5DayVol == 0)
        return wnd.DrawText(dc, 0, 0, 1, 0, x, y, -1, false, true, false, false, 0);
    // The added 1 keeps the divisor above 0 when m_nTime is 0.
    const float minutes = float(uint32_t(stock->m_l5DayVol)) * float(uint32_t(Other().m_nTime) + 1);
    // The ratio is scaled by L twice, once here and once in the unit it is drawn with. With L 100,
    // total 1200000, m_l5DayVol 10000 and m_nTime 119 it is 24000, shown over 10000 as 2.40.
    const int32_t ratio = QMVToInt32(float(total) * float(L) * 240.0f / minutes);
    return wnd.DrawText(dc, ratio, 0, QMVToInt32(double(L) * L), 2, x, y, -1, false, true, false, false, 0);
}

int QMVPanelContext::OrderRatio(int64_t bids, int64_t asks, int x, int y) const
{
    QMVCHqDataBuffer text;
    int32_t colour = style.m_clWhite;
    if (bids + asks == 0 || bids == asks)
        QMVCMsgWnd::LongToString(0, 0, 0, 2, &text);
    else
    {
        // Hundredths of a percent: bids 100 and asks 200 give -3333.3, rounded to -3333 and drawn
        // as 33.33%. The sign is skipped, so only the colour tells the direction. Equal sums, both
        // 0 included, never reach this division.
        const double r = double(bids - asks) * 10000.0 / double(bids + asks);
        const int32_t rounded = QMVToInt32(r > 0 ? r + 0.5 : r - 0.5);
        colour = r > 0 ? style.m_UpColor : style.m_DownColor;
        QMVCMsgWnd::LongToString(rounded, 0, 100, 2, &text);
        text.AddStr("%");
    }
    return TextAfterSign(x, y, text.m_lpszBuffer(), colour);
}

int QMVPanelContext::Turnover(uint32_t total, int x, int y) const
{
    QMVCHqDataBuffer text;
    // The rate is in hundredths of a percent, rounded by the added half: a total of 3000000 over a
    // base of 10000 gives 300, shown as 3.00%. A base of 1 or less counts as none.
    const int32_t rate = wnd.m_fCaiWuLiuTong > 1.0f ? QMVToInt32(float(total) / wnd.m_fCaiWuLiuTong + 0.5f) : 0;
    // A rate of 0 (no volume yet) is the dash alone, as without a base.
    if (rate != 0)
    {
        QMVCMsgWnd::LongToString(rate, 0, 100, 2, &text);
        text.AddStr("%");
    }
    else
        QMVCMsgWnd::LongToString(0, 0, 0, 2, &text);
    return TextAfterSign(x, y, text.m_lpszBuffer(), style.m_clTotalHand);
}

int QMVPanelContext::Volume(uint64_t shares, int32_t colour, int x, int y, bool bPre) const
{
    if (shares == 0)
        return Count(0, L, colour, x, y, bPre);
    QMVCHqDataBuffer text;
    // Whole hands only, the remainder dropped: 12345 shares at 100 per hand are 123.
    QMVCNowAndTrace::GetTotalHandString(int64_t(shares / uint64_t(std::max(1, L))), &text);
    return TextAfterSign(x, y, text.m_lpszBuffer(), colour, bPre);
}

int QMVPanelContext::Amount(double amount, int x, int y, bool bPre) const
{
    QMVCHqDataBuffer text;
    QMVCNowAndTrace::GetAvgPriceString(amount / 100, 100, p, &text);
    return TextAfterSign(x, y, text.m_lpszBuffer(), style.m_clJinE, bPre);
}

int32_t QMVPanelContext::AveragePrice(float amount, uint32_t total) const
{
    if (total == 0)
        return 0;
    // An amount of 1050000 over a total of 100000, with u 1000 and L 100, gives 10500 price units,
    // or 10.5. The zero total is turned away above because it divides here.
    double average = double(amount) * u / (double(total) * 100 / std::max(1, L));
    if (MakeSubMarket(type) == QMVMarket::KindBond)
        average *= MakeMidMarket(type) == QMVMarket::Shanghai ? 10 : 100;
    return QMVToInt32(average);
}

std::array<int, 3> QMVColumnX(int left, float width)
{
    std::array<int, 3> x{};
    x[0] = left;
    // Each column starts from the truncated x before it, so fractions don't add up: left 10 and
    // width 33.7 give 10, 43 and 76, not 77.
    for (size_t c = 1; c < x.size(); ++c)
        x[c] = int(float(x[c - 1]) + width);
    return x;
}

std::vector<QMVPanelRow> QMVGridRows(const QMVPanelContext& ctx, const QMVPanelGrid& grid)
{
    (void)ctx;
    std::vector<QMVPanelRow> rows;
    int cell = grid.firstCell;
    int tick = grid.firstTick;
    float y = float(ctx.top);
    for (int r = 0; r < grid.rows && y <= float(grid.lastY); ++r)
    {
        QMVPanelRow row;
        row.y = int(y);
        row.labelY = row.y + grid.labelDy;
        row.valueY = row.y + grid.valueDy;
        if (r < grid.quoteRows)
        {
            // Running out of cells ends the whole grid, tick rows included. Five cells in two
            // columns fill rows of 2, 2 and 1, and a fourth quote row is not made.
            if (cell >= grid.cellCount)
                break;
            row.lineFrom = r > 0 ? grid.lineFrom : -1;
            // A row has three places, so columns must not exceed 3.
            for (int c = 0; c < grid.columns && cell < grid.cellCount; ++c, ++cell)
                row.places[size_t(row.count++)] = {cell, grid.labelX[size_t(c)], grid.valueX[size_t(c)]};
        }
        else
        {
            row.lineFrom = grid.tickLines ? ctx.left : -1;
            row.tick = tick++;
        }
        rows.push_back(row);
        // Truncated at every step, as the tick heading does for its lines, so that both fall on
        // the same pixels for the same top and row height.
        y = float(int(y + grid.rowHeight));
    }
    return rows;
}

void QMVDrawPanelLabels(QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, std::span<const QMVPanelRow> rows)
{
    for (const QMVPanelRow& row : rows)
    {
        // Only a negative start means no line; 0 is a valid left edge.
        if (row.lineFrom >= 0)
            ctx.dc.Line(row.lineFrom, row.y, ctx.right, row.y, ctx.style.m_GridColor);
        for (int i = 0; i < row.count; ++i)
        {
            const QMVPanelSlot& slot = row.places[size_t(i)];
            // Slots may point outside the table, and labels starting at or past the right edge are
            // left out.
            if (slot.cell >= 0 && size_t(slot.cell) < cells.size() && slot.labelX < ctx.right)
                ctx.Text(slot.labelX, row.labelY, cells[size_t(slot.cell)].label, ctx.style.m_FixTextColor);
        }
    }
}

namespace
{
bool IsBlank(const char* text)
{
    for (; text && *text; ++text)
        if (*text != ' ' && *text != '\t')
            return false;
    return true;
}

// Where a value of the row must end: before the next label or value that
// shows, else before the right edge.
int ValueLimit(const QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, const QMVPanelRow& row, int i)
{
    const int x = row.places[size_t(i)].valueX;
    for (int j = i + 1; j < row.count; ++j)
    {
        const QMVPanelSlot& next = row.places[size_t(j)];
        if (next.cell < 0 || size_t(next.cell) >= cells.size())
            continue;
        // A neighbour that shows nothing, or stands at or left of this value, sets no limit and
        // the one after it is tried. With a value at 40 and the next label at 100, the limit is
        // 97.
        int limit = std::numeric_limits<int>::max();
        if (!IsBlank(cells[size_t(next.cell)].label) && next.labelX > x)
            limit = next.labelX;
        if (cells[size_t(next.cell)].value && next.valueX > x)
            limit = std::min(limit, next.valueX);
        if (limit != std::numeric_limits<int>::max())
            return limit - 3;
    }
    return ctx.right - 4;
}

// Draws a value off screen and answers the right end of what it drew, or
// the smallest int when it drew nothing.
class ValueMeter
{
public:
    // The image is 64 pixels wider than the panel, so that a value running over the right edge is
    // still seen. Its height comes from ctx.h, which must be set before.
    explicit ValueMeter(const QMVPanelContext& ctx)
        : m_left(ctx.left)
        , m_band(std::max(24, int(ctx.h * 3) + 8))
        , m_image(std::max(1, ctx.right - ctx.left + 64), m_band, QImage::Format_ARGB32_Premultiplied)
    {
    }
    int RightEnd(QMVPanelContext& ctx, QMVCellDraw draw, int x, int y)
    {
        QPainter* screen = ctx.dc.m_hDC();
        // A third of the band lies above y and the rest below, leaving room for figures that start
        // higher or span two rows.
        const int top = y - m_band / 3;
        m_image.fill(Qt::transparent);
        {
            QPainter painter(&m_image);
            // Shifted so that the cell's function gets the same coordinates as on screen.
            painter.translate(-m_left, -top);
            ctx.dc.InitDC(&painter);
            draw(ctx, x, y);
            // The screen painter goes back before the local one is destroyed, or the context would
            // keep a dangling pointer.
            ctx.dc.InitDC(screen);
        }
        int last = -1;
        for (int r = 0; r < m_image.height(); ++r)
        {
            const auto* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(r));
            // Each line is searched from the right, and only beyond the furthest pixel found so
            // far.
            for (int c = m_image.width() - 1; c > last; --c)
                if (qAlpha(line[c]) != 0)
                {
                    last = c;
                    break;
                }
        }
        return last < 0 ? std::numeric_limits<int>::min() : m_left + last + 1;
    }

private:
    int m_left;
    int m_band;
    QImage m_image;
};

// Draws a value, in a smaller font when it would run past its limit.
int DrawFitted(QMVPanelContext& ctx, ValueMeter& meter, QMVCellDraw draw, int x, int y, int limit)
{
    const auto font = ctx.dc.m_pFont();
    // Values that end at their x don't grow to the right, so they are drawn without measuring.
    if (!font || !ctx.dc.m_hDC() || ctx.valuesEnd)
        return draw(ctx, x, y);
    int end = meter.RightEnd(ctx, draw, x, y);
    if (end <= limit || end == std::numeric_limits<int>::min())
        return draw(ctx, x, y);
    // Smaller sizes until the value fits; 9 points at least.
    ctx.fitting = true;
    // If no size fits, the last one tried stays selected. A font already below 10 points is not
    // reduced.
    for (qreal size = font->PointSize() - 1; size >= 9; size -= 1)
    {
        ctx.dc.SelectObjectFont(QMVCMacFont::Create(font->Family(), size));
        end = meter.RightEnd(ctx, draw, x, y);
        if (end <= limit)
            break;
    }
    // The visible drawing comes last, so positions stored in the context, such as changeEnd, are
    // those on screen.
    const int width = draw(ctx, x, y);
    ctx.fitting = false;
    ctx.dc.setM_pFont(font);
    return width;
}
} // namespace

void QMVDrawPanelValues(QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, std::span<const QMVPanelRow> rows)
{
    if (!ctx.stock)
        return;
    // One meter, and so one image, serves all rows of this paint.
    ValueMeter meter(ctx);
    for (const QMVPanelRow& row : rows)
    {
        if (row.tick >= 0)
        {
            const int left = ctx.tickLeft >= 0 ? ctx.tickLeft : ctx.left;
            ctx.panel.DrawTrace(ctx.dc, left, ctx.right, row.valueY, row.tick, ctx.type, ctx.p, ctx.u, ctx.decimals,
                                ctx.L, ctx.tickParts);
            // The right column shows the tick tickShift2 positions further on: row tick 3 with a
            // shift of 20 shows 23.
            if (ctx.tickLeft2 >= 0)
                ctx.panel.DrawTrace(ctx.dc, ctx.tickLeft2, ctx.right, row.valueY, row.tick + ctx.tickShift2, ctx.type,
                                    ctx.p, ctx.u, ctx.decimals, ctx.L, 4);
            continue;
        }
        // A value wider than its column pushes the next one right rather
        // than under it.
        int end = std::numeric_limits<int>::min();
        for (int i = 0; i < row.count; ++i)
        {
            const QMVPanelSlot& slot = row.places[size_t(i)];
            if (slot.cell < 0 || size_t(slot.cell) >= cells.size())
                continue;
            QMVCellDraw draw = cells[size_t(slot.cell)].value;
            if (!draw)
                continue;
            // If the value before ended at 110 and this slot starts at 100, it is drawn at 112.
            const int x = end == std::numeric_limits<int>::min() ? slot.valueX : std::max(slot.valueX, end + 2);
            const int width = DrawFitted(ctx, meter, draw, x, row.valueY, ValueLimit(ctx, cells, row, i));
            // A value that drew nothing leaves the end as it was, so it pushes no neighbour.
            if (width > 0)
                end = x + width;
        }
    }
}

int QMVWidestLabel(const QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, std::span<const QMVPanelRow> rows)
{
    int widest = 0;
    for (const QMVPanelRow& row : rows)
        for (int i = 0; i < row.count; ++i)
        {
            const int cell = row.places[size_t(i)].cell;
            if (cell >= 0 && size_t(cell) < cells.size())
                widest = std::max(widest, int(ctx.dc.GetTextExtent(cells[size_t(cell)].label).width));
        }
    return widest;
}

int QMVDrawTickHeading(QMVPanelContext& ctx, float rowHeight, int parts, int v, bool lines)
{
    // With lines on, rowHeight must be at least 1, since a smaller step is truncated away and y
    // would never advance.
    if (lines)
        for (float y = float(int(float(ctx.top) + rowHeight)); y <= float(ctx.bottom) - rowHeight;
             y = float(int(y + rowHeight)))
            ctx.dc.Line(ctx.left, int(y), ctx.right, int(y), ctx.style.m_GridColor);
    if (ctx.left < ctx.right)
    {
        const float step = float(ctx.right - ctx.left) / float(std::max(1, parts));
        float x = float(ctx.left);
        for (int i = 0; i < parts; ++i)
        {
            // The first heading is inset by 4 pixels, and the four texts repeat when there are
            // more parts.
            ctx.Text(i == 0 ? ctx.left + 4 : int(x), ctx.top + v / 2, kTickHeading[i % 4], ctx.style.m_TitleColor);
            x = float(int(x + step));
            if (int(x) >= ctx.right)
                break;
        }
    }
    const int halfOffset = v / 2;
    return int(float(ctx.top) + rowHeight - float(halfOffset));
}
