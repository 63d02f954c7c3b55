#pragma once

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVStockRecords.h"
#include "protocol/QMVQuoteRecords.h"
#include "quote/core/QMVClickPrice.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

class QMVCFenshiAnalysis;
class QMVCMsgWnd;
class QMVCNowAndTrace;
class QMVCVugCDC;

// What one drawing of a quote panel reads: the window's stock and records,
// the stock's reference price, price unit, decimals and lots, and the row
// and column size of the panel's grid. The figure drawers take it.
struct QMVPanelContext
{
    QMVPanelContext(QMVCNowAndTrace& panel, QMVCVugCDC& dc, int left, int top, int right, int bottom);

    QMVCNowAndTrace& panel;
    QMVCMsgWnd& wnd;
    QMVCVugCDC& dc;
    const QMVCDisStyleObj& style;
    const StockUserInfo* stock; // null: the panel draws its labels only
    int left, top, right, bottom;
    uint16_t type = 0;
    int32_t p = 0;    // previous close, the reference of the prices
    int32_t u = 1000; // price unit
    int decimals = 2;
    int32_t L = 100;  // shares per hand
    int32_t L2 = 100; // shares per hand of the ladder volumes
    float h = 0;      // row height
    float w = 0;      // column width
    // Tick rows: parts of a row, and in the two-column tick list the left
    // edge and the position offset of the right column (-1: none).
    int tickParts = 4;
    int tickLeft2 = -1;
    int tickShift2 = 0;
    int tickLeft = -1;      // the left edge of a tick row; -1 the panel's
    bool valuesEnd = false; // values end at their x instead of starting there
    int gap = 0;            // offset of a cell's second figure
    bool fitting = false;   // a value is drawn smaller to fit its place
    // Where the futures panels' forms put the big latest price (below the
    // row's text line), the change (its own row or the next) and the change
    // percent (below its row).
    int bigDy = 2;
    bool changeOwnRow = false;
    int percentDy = 0;
    std::pair<int, int> changeEnd{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}; // x, y

    const HSStockRealTime& Stock() const;
    const HSIndexRealTime& Index() const;
    const HSHKStockRealTime& HK() const;
    const HSQHRealTime& QH() const;
    const HSWHRealTime& WH() const;
    const StockOtherData& Other() const;
    // The window's intraday page, null without one.
    const QMVCFenshiAnalysis* Intraday() const;
    // Ticks the intraday page keeps, normal and Level-2.
    int TraceCount() const;
    int LevelTraceCount() const;

    // A price against the reference (rise colour above, fall colour below,
    // the neutral colour equal), without its sign; the width drawn.
    int Price(int32_t value, int32_t reference, int x, int y, bool bPre = false) const;
    // value / unit with no decimals in the colour (-1: by its sign against
    // 0), without its sign.
    int Count(int64_t value, int32_t unit, int32_t colour, int x, int y, bool bPre = false) const;
    int Text(int x, int y, const char* text, int32_t colour) const;
    // A figure text from its second character (its sign position skipped).
    int TextAfterSign(int x, int y, const char* text, int32_t colour, bool bPre = false) const;
    // The change with its arrow, a blank for a rise and '-' for a fall; the
    // dash when the price is not above 0.
    int Change(int32_t price, int x, int y);
    // The change percent, drawn whole with its sign position: the rise or
    // fall colour, white when unchanged; the empty text in white without a
    // price.
    int ChangePercent(int32_t price, int x, int y) const;
    // (high - low) / previous close in percent, coloured by its sign and
    // drawn after it; the empty text when the high is not above 0.
    int Amplitude(int32_t high, int32_t low, int x, int y) const;
    // The latest price in a large font spanning two rows of the column,
    // k the least number of characters the font is fitted to.
    int BigPrice(int32_t price, float rowHeight, int minChars, int x0, int y, ClickMaiMaiPrice* cell) const;
    // Volume ratio: the day's volume against the five-day average for the
    // minutes traded.
    int VolumeRatio(uint32_t total, int x, int y) const;
    // Order ratio of the summed bid and ask volumes, rounded half away from
    // zero, after its sign in its colour.
    int OrderRatio(int64_t bids, int64_t asks, int x, int y) const;
    // The day's turnover of the circulating shares.
    int Turnover(uint32_t total, int x, int y) const;
    // A volume in 万 or 亿 after its sign in the colour; a zero field shows
    // the dash.
    int Volume(uint64_t shares, int32_t colour, int x, int y, bool bPre = false) const;
    // An amount in currency units in 亿 or 万.
    int Amount(double amount, int x, int y, bool bPre = false) const;
    // The average price of a Shanghai or Shenzhen security in price units.
    int32_t AveragePrice(float amount, uint32_t total) const;
};

// The k-th of consecutive fields of a record from the first one; the
// records are packed, so their fields are read by copy.
template <class T = int32_t>
T QMVFieldAt(const void* first, int k)
{
    T value;
    std::memcpy(&value, static_cast<const char*>(first) + sizeof(T) * size_t(k), sizeof(T));
    return value;
}

// A field of a packed record, read by copy.
template <class R, class T>
T QMVRead(const R& record, T R::*field)
{
    T value;
    std::memcpy(&value, &(record.*field), sizeof value);
    return value;
}

// Clamps a float figure into the 32-bit range before truncating it.
int32_t QMVToInt32(double value);

// A cell of a panel's table: its label and what its value cell draws.
using QMVCellDraw = int (*)(QMVPanelContext& ctx, int x, int y);
struct QMVPanelCell
{
    const char* label = nullptr;
    QMVCellDraw value = nullptr;
};

// Where one cell of a row stands.
struct QMVPanelSlot
{
    int cell = 0;
    int labelX = 0;
    int valueX = 0;
};

// A row of a panel: the cells it shows, or a tick row.
struct QMVPanelRow
{
    int y = 0;
    int labelY = 0;
    int valueY = 0;
    int lineFrom = -1; // a grid line from there to the right edge at y
    int tick = -1;     // a tick row: the position it shows
    int count = 0;
    std::array<QMVPanelSlot, 3> places{};
};

// A uniform grid: rows of cells of the same height, then tick rows.
struct QMVPanelGrid
{
    int rows = 0;      // rows at most
    int quoteRows = 0; // rows of cells; later rows are tick rows
    int columns = 1;   // cells in a row
    int firstCell = 0; // the first cell shown (paging)
    int cellCount = 0; // cells of the table
    float rowHeight = 0;
    std::array<int, 3> labelX{}; // label and value x of each column
    std::array<int, 3> valueX{};
    int labelDy = 0;
    int valueDy = 0;
    int lineFrom = -1;     // grid line of quote rows after the first
    bool tickLines = true; // a full-width line over every tick row
    int firstTick = 0;     // position of the first tick row
    int lastY = 0;         // rows start while y <= lastY
};

// The rows of a uniform grid, from the panel's top.
std::vector<QMVPanelRow> QMVGridRows(const QMVPanelContext& ctx, const QMVPanelGrid& grid);
// x of the columns from the left edge, each step truncated.
std::array<int, 3> QMVColumnX(int left, float width);

// The one renderer of the panels: labels and grid lines, then, with a stock
// and bValues, the values and the tick rows.
void QMVDrawPanelLabels(QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, std::span<const QMVPanelRow> rows);
void QMVDrawPanelValues(QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, std::span<const QMVPanelRow> rows);
// The widest label of the cells of the rows, in the selected font.
int QMVWidestLabel(const QMVPanelContext& ctx, std::span<const QMVPanelCell> cells, std::span<const QMVPanelRow> rows);
// The heading of a tick list: grid lines every row height, the four texts
// in the title colour; the top of the first tick row.
int QMVDrawTickHeading(QMVPanelContext& ctx, float rowHeight, int parts, int v, bool lines);
