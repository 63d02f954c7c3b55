// The now-price panels of Shanghai and Shenzhen securities and indices.
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVPanelRows.h"
#include "quote/panels/QMVPanelText.h"

#include <algorithm>

namespace
{
// The index report panel draws this text in place of its whole form when ticks are on and the mode
// is TraceAndNow.
constexpr const char* kNoTicks = "无分笔数据";

// A null stock fails this test and IsIndex alike, so both kinds of panel leave at once when no
// stock is current. An index is refused here even if its market maps to QMVMarket::Stock, which
// keeps a code from passing both tests.
bool IsSecurity(const StockUserInfo* stock)
{
    return stock && MakeMarket(stock->m_ciStockCode.m_cCodeType) == QMVMarket::Stock &&
           !MakeIndexMarket(stock->m_ciStockCode.m_cCodeType);
}

bool IsIndex(const StockUserInfo* stock)
{
    return stock && MakeIndexMarket(stock->m_ciStockCode.m_cCodeType);
}

// Shares the height evenly: 280 pixels over 14 rows give 20. When the share is no taller than the
// font, the row takes font height less 1 and the rows together can exceed the panel: 200 pixels
// over 14 rows with a 16 pixel font give 15, or 210 in all. Callers therefore also set a last y,
// one row above the bottom. Zero rows, as with no ticks, count as one.
float RowHeight(int top, int bottom, int rows)
{
    const float h = float(bottom - top) / float(std::max(1, rows));
    return h <= float(m_szFont.height) ? float(m_szFont.height - 1) : h;
}

// The cast on the first term makes the whole left-to-right sum 64-bit, so five large 32-bit counts
// cannot overflow. AskSum relies on the same order.
int64_t BidSum(const HSStockRealTime& now)
{
    return int64_t(now.m_lBuyCount1) + now.m_lBuyCount2 + now.m_lBuyCount3 + now.m_lBuyCount4 + now.m_lBuyCount5;
}

int64_t AskSum(const HSStockRealTime& now)
{
    return int64_t(now.m_lSellCount1) + now.m_lSellCount2 + now.m_lSellCount3 + now.m_lSellCount4 + now.m_lSellCount5;
}

// Cells of a Shanghai or Shenzhen security.

int BigPrice(QMVPanelContext& ctx, int, int y)
{
    // Tap cell 0 is the one the ladder leaves free, since its levels take 1 to 10. The second
    // argument is this entry's index in kStockCells, and the third is the side that the asks pass
    // too.
    ClickMaiMaiPrice* cell = ctx.panel.Cell(0, 0, 1);
    return ctx.BigPrice(ctx.Stock().m_lNewPrice, ctx.h, 4, ctx.left, y + 2, cell);
}
int Change(QMVPanelContext& ctx, int, int y)
{
    // This entry stands in row 1 but draws one row height lower, because the large price above it
    // reaches down from row 0. It so shares row 2 with ChangePercent. The x is taken from the
    // panel's left edge, not from the column's value position.
    return ctx.Change(ctx.Stock().m_lNewPrice, ctx.left + m_szFont.width + 4, int(float(y) + ctx.h));
}
int ChangePercent(QMVPanelContext& ctx, int x, int y)
{
    return ctx.ChangePercent(ctx.Stock().m_lNewPrice, x, y);
}
// In the style's white, which the white theme draws as a dark ink.
int Time(QMVPanelContext& ctx, int x, int y)
{
    // Without an intraday page, or before it has a time to give, nothing is drawn and the width
    // returned is 0.
    const QMVCFenshiAnalysis* page = ctx.Intraday();
    const std::string text = page ? page->GetNewTime() : std::string();
    return text.empty() ? 0 : ctx.Text(x, y, text.c_str(), ctx.style.m_clWhite);
}
// The field is a template argument, so each instance is a plain function with the signature that
// the cell tables hold. Open, high and low share this body, with the previous close passed as the
// reference price.
template <int32_t HSStockRealTime::*Field>
int Price(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.Stock(), Field), ctx.p, x, y);
}
int PrevClose(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.p, ctx.p, x, y);
}
int Average(QMVPanelContext& ctx, int x, int y)
{
    // The field m_fAvgPrice is not drawn as a price here: the average is worked out from it and
    // the total volume. The same field feeds the amount cells, so a change to its scaling touches
    // both figures.
    return ctx.Price(ctx.AveragePrice(ctx.Stock().m_fAvgPrice, ctx.Stock().m_lTotal), ctx.p, x, y);
}
int VolumeRatio(QMVPanelContext& ctx, int x, int y)
{
    return ctx.VolumeRatio(ctx.Stock().m_lTotal, x, y);
}
int Current(QMVPanelContext& ctx, int x, int y)
{
    // Divides by ctx.L, which the panel's draw method sets after the labels and before the values.
    // A value cell called earlier would work with a lot size that is not yet the stock's.
    return ctx.Count(ctx.Other().m_lCurrent, ctx.L, ctx.style.m_clXianShou, x, y);
}
int OrderRatio(QMVPanelContext& ctx, int x, int y)
{
    return ctx.OrderRatio(BidSum(ctx.Stock()), AskSum(ctx.Stock()), x, y);
}
int Total(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Volume(ctx.Stock().m_lTotal, ctx.style.m_clTotalHand, x, y);
}
int OrderDifference(QMVPanelContext& ctx, int x, int y)
{
    // The difference is taken in shares and then cut to whole lots: bids of 50000 against asks of
    // 30000 with 100 to the lot give 200. The division drops the fraction towards zero, so -150
    // shares give -1. The result is already in lots, hence the divisor 1 in Count, and the lower
    // bound of 1 covers a lot size of 0 in ctx.L2.
    return ctx.Count((BidSum(ctx.Stock()) - AskSum(ctx.Stock())) / std::max(1, ctx.L2), 1, -1, x, y);
}
int Turnover(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Turnover(ctx.Stock().m_lTotal, x, y);
}
int Outside(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Volume(ctx.Other().m_lOutside, ctx.style.m_UpColor, x, y);
}
int Inside(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Volume(ctx.Other().m_lInside, ctx.style.m_DownColor, x, y);
}
int Amount(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Amount(ctx.Stock().m_fAvgPrice, x, y);
}
// Ladder level k (1 to 5): asks take cells 11 - k, bids cells k; a tapped
// ask proposes a buy, a tapped bid a sell.
template <int Level, bool Bid>
int LadderPrice(QMVPanelContext& ctx, int x, int y)
{
    const HSStockRealTime& now = ctx.Stock();
    // Both ladder functions read the record by offset from level 1 of a side, where each level is
    // a price followed by its count. Level 3 thus has its price at offset 4 and its count at 5.
    // Reordering those members of HSStockRealTime would mix up levels without a compile error.
    const void* pairs = Bid ? &now.m_lBuyPrice1 : &now.m_lSellPrice1;
    // Asks run from level 5 in row 0 down to level 1 in row 4, and bids from level 1 in row 5 to
    // level 5 in row 9. The index row * 3 + 1 must agree with kStockCells: bid level 1 gives 5 * 3
    // + 1 = 16, where that table has its entry.
    const int row = Bid ? 4 + Level : 5 - Level;
    ClickMaiMaiPrice* cell = ctx.panel.Cell(Bid ? Level : 11 - Level, row * 3 + 1, Bid ? 2 : 1);
    return ctx.panel.DrawCellPrice(ctx, cell, QMVFieldAt(pairs, 2 * (Level - 1)), ctx.p, x, y);
}
template <int Level, bool Bid>
int LadderVolume(QMVPanelContext& ctx, int x, int y)
{
    const HSStockRealTime& now = ctx.Stock();
    const void* pairs = Bid ? &now.m_lBuyPrice1 : &now.m_lSellPrice1;
    // The odd offset picks the count that follows the level's price. It is shown in lots of
    // ctx.L2, the size the order difference uses, so the two agree on a market traded by the
    // share.
    return ctx.Count(QMVFieldAt(pairs, 2 * (Level - 1) + 1), ctx.L2, ctx.style.m_clXianShou, x, y);
}

// Price-earnings ratio: the latest price over the earnings per share.
int EarningsRatio(QMVPanelContext& ctx, int x, int y)
{
    x += 10;
    // The earnings are scaled by the price unit so that they can be divided into a price held as
    // an integer in that unit.
    float f = ctx.wnd.m_fCaiWuStockFY;
    if (f != 0)
        f *= float(ctx.u);
    // Without a trade yet (a suspended share) there is no ratio to show.
    const int32_t price = ctx.Stock().m_lNewPrice;
    // Earnings of zero or below take this path as well, so a company with a loss shows 0.00 and
    // not a negative ratio. It also keeps the division below from a zero divisor.
    if (price <= 0 || f <= 0)
        return ctx.wnd.DrawText(ctx.dc, 0, 0, 1, 2, x, y, ctx.style.m_UpColor, false, true, false, false, 0);
    // The quotient is multiplied by the price unit because the draw call takes it with that same
    // unit. With a unit of 100, a price of 1000 and earnings of 0.50 scaled to 50, the quotient 20
    // becomes 2000 and is drawn as 20.00.
    const int32_t ratio = QMVToInt32(float(price) / f * float(ctx.u));
    return ctx.wnd.DrawText(ctx.dc, ratio, 0, ctx.u, 2, x, y, ctx.style.m_UpColor, false, true, false, false, 0, 0x40);
}
int ReportOrderRatio(QMVPanelContext& ctx, int x, int y)
{
    QMVCHqDataBuffer text;
    // The call writes the text into the buffer and returns the colour that goes with it, so it has
    // to come before the draw.
    const int32_t colour = QMVCNowAndTrace::GetWeiBiString(BidSum(ctx.Stock()), AskSum(ctx.Stock()), &text);
    return ctx.TextAfterSign(x, y, text.m_lpszBuffer(), colour);
}
int ReportAmount(QMVPanelContext& ctx, int x, int y)
{
    // Passing through float keeps about seven significant digits, so the low digits can differ
    // from those of the Amount cell for the same turnover.
    return ctx.Amount(double(float(ctx.Stock().m_fAvgPrice / 100)) * 100, x, y);
}

// Cell n stands in row n / 3, column n % 3: the latest price block and the
// day's figures on the left, the ladder and the order figures on the right.
constexpr QMVPanelCell kStockCells[] = {
    {"    ", BigPrice},
    {"卖⑤ ", LadderPrice<5, false>},
    {" ", LadderVolume<5, false>},
    {"    ", Change},
    {"卖④ ", LadderPrice<4, false>},
    {" ", LadderVolume<4, false>},
    {"    ", ChangePercent},
    {"卖③ ", LadderPrice<3, false>},
    {" ", LadderVolume<3, false>},
    {"时间 ", Time},
    {"卖② ", LadderPrice<2, false>},
    {" ", LadderVolume<2, false>},
    {"开盘 ", Price<&HSStockRealTime::m_lOpen>},
    {"卖① ", LadderPrice<1, false>},
    {" ", LadderVolume<1, false>},
    {"昨收 ", PrevClose},
    {"买① ", LadderPrice<1, true>},
    {" ", LadderVolume<1, true>},
    {"最高 ", Price<&HSStockRealTime::m_lMaxPrice>},
    {"买② ", LadderPrice<2, true>},
    {" ", LadderVolume<2, true>},
    {"最低 ", Price<&HSStockRealTime::m_lMinPrice>},
    {"买③ ", LadderPrice<3, true>},
    {" ", LadderVolume<3, true>},
    {"均价 ", Average},
    {"买④ ", LadderPrice<4, true>},
    {" ", LadderVolume<4, true>},
    {"量比 ", VolumeRatio},
    {"买⑤ ", LadderPrice<5, true>},
    {" ", LadderVolume<5, true>},
    {"现手 ", Current},
    {"委比 "},
    {" ", OrderRatio},
    {"总手 ", Total},
    {"委差 "},
    {" ", OrderDifference},
    {"换手 ", Turnover},
    {"外盘 "},
    {" ", Outside},
    {"金额 ", Amount},
    {"内盘 "},
    {" ", Inside},
};

// Cell n stands in row n / 2, column n % 2.
constexpr QMVPanelCell kStockReportCells[] = {
    {"开盘    ", Price<&HSStockRealTime::m_lOpen>},
    {"最高    ", Price<&HSStockRealTime::m_lMaxPrice>},
    {"昨收    ", PrevClose},
    {"最低    ", Price<&HSStockRealTime::m_lMinPrice>},
    {"均价    ", Average},
    {"量比    ", VolumeRatio},
    {"现手    ", Current},
    {"总手    ", Total},
    {"换手    ", Turnover},
    {"金额    ", ReportAmount},
    {"委比    ", ReportOrderRatio},
    {"委差    ", OrderDifference},
    {"外盘    ", Outside},
    {"内盘    ", Inside},
    {"市盈率  ", EarningsRatio},
    {"       "},
};

// Cells of the report form with the latest price and its change.
int LatestPrice(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.Stock().m_lNewPrice, ctx.p, x, y);
}
int PlainChange(QMVPanelContext& ctx, int x, int y)
{
    // The subtraction is done in double, so it cannot overflow as 32-bit integers could. A latest
    // price of 1050 against a close of 1000 gives 50, which a unit of 100 turns into 0.50.
    return ctx.wnd.DrawText(ctx.dc, QMVToInt32(double(ctx.Stock().m_lNewPrice) - ctx.p), 0, ctx.u, ctx.decimals, x, y,
                            -1, false, true, false, false, 0);
}
int PlainPercent(QMVPanelContext& ctx, int x, int y)
{
    // The previous close serves as the unit of the draw call, which turns the difference into a
    // percentage: (1050 - 1000) * 100 = 5000, and over 1000 that is 5.00.
    const int32_t change = QMVToInt32((double(ctx.Stock().m_lNewPrice) - ctx.p) * 100);
    return ctx.wnd.DrawText(ctx.dc, change, 0, ctx.p, ctx.decimals, x, y, -1, false, true, false, false, 0, 0x4);
}
int PlainAmplitude(QMVPanelContext& ctx, int x, int y)
{
    // The day's range is measured against the previous close, not the open: a high of 1080 and a
    // low of 1010 over a close of 1000 give 7000 / 1000 = 7.00.
    const int32_t range = QMVToInt32((double(ctx.Stock().m_lMaxPrice) - ctx.Stock().m_lMinPrice) * 100);
    return ctx.wnd.DrawText(ctx.dc, range, ctx.p, ctx.p, ctx.decimals, x, y, -1, false, true, false, false, 0);
}

// Cell n stands in row n / 2, column n % 2, as in kStockReportCells. DrawStockReport lays out both
// tables with the same 8 rows and 16 cells, so they must keep the same length, and it takes the
// value offset of this one from the width of its first label.
constexpr QMVPanelCell kStockReportKWCells[] = {
    {"最新    ", LatestPrice},
    {"开盘    ", Price<&HSStockRealTime::m_lOpen>},
    {"涨跌    ", PlainChange},
    {"最高    ", Price<&HSStockRealTime::m_lMaxPrice>},
    {"涨幅    ", PlainPercent},
    {"最低    ", Price<&HSStockRealTime::m_lMinPrice>},
    {"振幅    ", PlainAmplitude},
    {"均价    ", Average},
    {"总手    ", Total},
    {"金额    ", ReportAmount},
    {"现手    ", Current},
    {"换手    ", Turnover},
    {"委比    ", ReportOrderRatio},
    {"量比    ", VolumeRatio},
    {"外盘    ", Outside},
    {"内盘    ", Inside},
};

// Cells of an index.

template <int32_t HSIndexRealTime::*Field>
int IndexPrice(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.Index(), Field), ctx.p, x, y, ctx.valuesEnd);
}
// DrawGridReportDataIndex sets the flag for its one-column form, where the value's x is the end of
// the text and not its start. The index cells pass it on so that one set of functions serves both
// layouts.
bool RightAligned(const QMVPanelContext& ctx)
{
    return ctx.valuesEnd;
}
int IndexPrevClose(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.p, ctx.p, x, y, RightAligned(ctx));
}
int IndexBigPrice(QMVPanelContext& ctx, int, int y)
{
    // No tap cell is passed, so unlike the price of a security this one proposes no order. The
    // size comes from the font height plus 4, which is the row pitch of the index now panel.
    return ctx.BigPrice(ctx.Index().m_lNewPrice, float(m_szFont.height + 4), 6, ctx.left, y + 2, nullptr);
}
int IndexChange(QMVPanelContext& ctx, int, int y)
{
    // Drawn one row pitch below its own row 1, past the large price, which puts it on row 2 beside
    // the percentage.
    return ctx.Change(ctx.Index().m_lNewPrice, ctx.left + m_szFont.width + 4, y + m_szFont.height + 4);
}
int IndexChangePercent(QMVPanelContext& ctx, int, int y)
{
    // With no latest price yet the cell stays blank, since a percentage worked out from 0 would
    // read as a total loss.
    if (ctx.Index().m_lNewPrice <= 0)
        return 0;
    // The x passed in is ignored on purpose: PlaceIndexValues moves the values of the first column
    // to the right of the widest label, while this figure belongs at half the column, next to the
    // change.
    return ctx.ChangePercent(ctx.Index().m_lNewPrice, int(float(ctx.left) + ctx.w * 0.5f), y);
}
int IndexTotal(QMVPanelContext& ctx, int x, int y)
{
    QMVCHqDataBuffer text;
    // With a 32-bit total the unsigned divisor makes the whole division unsigned, so a total with
    // its top bit set counts as a large volume and not as a negative one. The lower bound of 1
    // keeps the divisor from being zero.
    QMVCNowAndTrace::GetTotalHandString(ctx.Index().m_lTotal / uint32_t(std::max(1, ctx.L)), &text);
    return ctx.TextAfterSign(x, y, text.m_lpszBuffer(), ctx.style.m_clTotalHand, RightAligned(ctx));
}
int IndexAmount(QMVPanelContext& ctx, int x, int y)
{
    QMVCHqDataBuffer text;
    QMVCNowAndTrace::GetAvgPriceString(ctx.Index().m_fAvgPrice, 100, ctx.p, &text);
    return ctx.TextAfterSign(x, y, text.m_lpszBuffer(), ctx.style.m_clJinE, RightAligned(ctx));
}
int IndexAmplitude(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Amplitude(ctx.Index().m_lMaxPrice, ctx.Index().m_lMinPrice, x, y);
}
int IndexOrderRatio(QMVPanelContext& ctx, int x, int y)
{
    QMVCHqDataBuffer text;
    const int32_t colour = QMVCNowAndTrace::GetWeiBiString(ctx.Index().m_lBuyCount, ctx.Index().m_lSellCount, &text);
    return ctx.TextAfterSign(x, y, text.m_lpszBuffer(), colour, RightAligned(ctx));
}
int IndexOrderDifference(QMVPanelContext& ctx, int x, int y)
{
    // Widening the first count makes the subtraction 64-bit. The result is in whole lots already,
    // so Count gets the divisor 1, while the two cells for the bids and asks leave the division to
    // it.
    const int64_t difference = (int64_t(ctx.Index().m_lBuyCount) - ctx.Index().m_lSellCount) / std::max(1, ctx.L);
    return ctx.Count(difference, 1, -1, x, y, RightAligned(ctx));
}
int IndexBids(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Index().m_lBuyCount, ctx.L, -1, x, y, RightAligned(ctx));
}
int IndexAsks(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Index().m_lSellCount, ctx.L, -1, x, y, RightAligned(ctx));
}
int Rising(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Index().m_nRiseCount, 1, -1, x, y, RightAligned(ctx));
}
int Falling(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Index().m_nFallCount, 1, ctx.style.m_DownColor, x, y, RightAligned(ctx));
}
// Constituents neither rising nor falling.
int Unchanged(QMVPanelContext& ctx, int x, int y)
{
    const HSIndexRealTime& index = ctx.Index();
    // The second total wins when it is set; otherwise the low 16 bits of the first are read as a
    // signed number and its upper bits are ignored. With 1500 constituents, 900 up and 500 down,
    // 100 remain. The clamp below gives 0 when the total is absent or smaller than the two counts.
    const int total = index.m_nTotalStock2 != 0 ? index.m_nTotalStock2 : int16_t(index.m_nTotalStock1 & 0xFFFF);
    return ctx.Count(std::max(0, total - index.m_nFallCount - index.m_nRiseCount), 1, -1, x, y, RightAligned(ctx));
}

// Cell n stands in row n / 2, column n % 2, ten rows in all, matching the defaults of IndexShape.
// In the last three rows the left cell is a bare label and the right one holds its count. Adding
// rows above them would also upset the seven rows over which the now panel measures its labels.
constexpr QMVPanelCell kIndexCells[] = {
    {"    ", IndexBigPrice},
    {"最高 ", IndexPrice<&HSIndexRealTime::m_lMaxPrice>},
    {"    ", IndexChange},
    {"最低 ", IndexPrice<&HSIndexRealTime::m_lMinPrice>},
    {"    ", IndexChangePercent},
    {"开盘 ", IndexPrice<&HSIndexRealTime::m_lOpen>},
    {"总手 ", IndexTotal},
    {"昨收 ", IndexPrevClose},
    {"金额 ", IndexAmount},
    {"振幅 ", IndexAmplitude},
    {"委比 ", IndexOrderRatio},
    {"委差 ", IndexOrderDifference},
    {"委买 ", IndexBids},
    {"委卖 ", IndexAsks},
    {"上涨家数"},
    {" ", Rising},
    {"平盘家数"},
    {" ", Unchanged},
    {"下跌家数"},
    {" ", Falling},
};

// Two columns: cell n in row n / 2, column n % 2.
constexpr QMVPanelCell kIndexReportCells[] = {
    {"开盘 ", IndexPrice<&HSIndexRealTime::m_lOpen>},
    {"最高 ", IndexPrice<&HSIndexRealTime::m_lMaxPrice>},
    {"昨收 ", IndexPrevClose},
    {"最低 ", IndexPrice<&HSIndexRealTime::m_lMinPrice>},
    {"总手 ", IndexTotal},
    {"金额 ", IndexAmount},
    {"委比 ", IndexOrderRatio},
    {"委差 ", IndexOrderDifference},
    {"委买 ", IndexBids},
    {"委卖 ", IndexAsks},
    {"上涨家数"},
    {" ", Rising},
    {"平盘家数"},
    {" ", Unchanged},
    {"下跌家数"},
    {" ", Falling},
};
// One column: row n, the counts beside their labels.
constexpr QMVPanelCell kIndexReportColumn[] = {
    kIndexReportCells[0], kIndexReportCells[1],    kIndexReportCells[2],  kIndexReportCells[3], kIndexReportCells[4],
    kIndexReportCells[5], kIndexReportCells[6],    kIndexReportCells[7],  kIndexReportCells[8], kIndexReportCells[9],
    {"上涨家数", Rising}, {"平盘家数", Unchanged}, {"下跌家数", Falling},
};

// The width holds for the font selected at the moment of the call, so it matters whether a caller
// measures before or after it chooses the panel's font.
int TextWidth(const QMVCVugCDC& dc, const char* text)
{
    return dc.GetTextExtent(text).width;
}
} // namespace

namespace
{

// How the now panel of a security is cut up in a display mode: its rows,
// its cells, the cells of a quote row and the parts of a tick row; the quote
// rows and their cells (none when the panel shows only ticks).
struct StockShape
{
    // The defaults describe the panel with quotes alone: 14 rows of 3 cells, the 42 entries of
    // kStockCells.
    int rows = 14;
    int cells = 42;
    int tickColumns = 4;
    int columns = 3;
    int quoteRows = 14;
    int quoteCells = 42;
};

// Ticks can follow the quotes or replace them. In Trace mode the quote part keeps its 14 rows and
// 42 cells and the ticks add one row each, less one: 10 ticks give 23 rows and 51 cells. In the
// tick-only modes the quote counts drop to 0, which tells the grid and the panel that there is no
// form.
StockShape StockShapeOf(uint16_t mode, int ticks, int levelTicks)
{
    StockShape shape;
    if (mode == QMVShowMode::Trace)
        shape.rows = 14 + ticks - 1, shape.cells = 42 + ticks - 1;
    else if (mode == QMVShowMode::TraceAndNow || mode == QMVShowMode::LevelTrace || mode == QMVShowMode::ZhuBi)
    {
        const int count = mode == QMVShowMode::ZhuBi ? levelTicks : ticks;
        // LevelTrace sets two blocks of ticks side by side, so it needs half the rows (41 ticks
        // give 20) and has 8 parts to a row, two sets of the usual 4.
        shape.rows = mode == QMVShowMode::LevelTrace ? count / 2 : count;
        shape.cells = count;
        shape.tickColumns = mode == QMVShowMode::LevelTrace ? 8 : mode == QMVShowMode::ZhuBi ? 3 : 4;
        shape.columns = 1;
        shape.quoteRows = 0;
        shape.quoteCells = 0;
    }
    return shape;
}

// The panel's font for its row height h (H the font's own height); the
// text's offset from a row's top.
int SelectStockFont(QMVPanelText::FontScope& fonts, uint16_t mode, bool full, float h, int H, float w)
{
    if (!full)
    {
        // The width given is a sixth of the column, 20 for a column of 120. In the NewPrice mode
        // the font follows the row height, less 4 pixels of air; the other modes keep the normal
        // font height.
        fonts.SelectChinese(mode == QMVShowMode::NewPrice ? qRound(h) - 4 : H, int(w * 100 / 6 / 100));
        return 2;
    }
    const int height = mode == QMVShowMode::LevelTrace ? H : qRound(h) - (mode == QMVShowMode::NewPrice ? 4 : 0);
    // The factor 0.0625 allows a sixteenth of the panel's width, so a panel of 320 pixels gives
    // 20.
    const int size = fonts.SelectChineseSize(height, int(w * 100 * 0.0625f / 100));
    // Centres the text by the size actually selected and lowers it by one pixel: a row of 24 with
    // a size of 16 gives 4 + 1 = 5.
    return int((h - float(size)) * 0.5f + 1);
}

// The grid of the quote rows, three columns of label and value, then the
// tick rows from firstTick.
QMVPanelGrid StockGrid(const QMVPanelContext& ctx, const StockShape& shape, float h, int v, int firstTick,
                       bool tickOnly)
{
    const int left = ctx.left;
    QMVPanelGrid grid;
    grid.rows = shape.rows;
    grid.quoteRows = shape.quoteRows;
    grid.columns = shape.columns;
    grid.cellCount = shape.quoteRows > 0 ? 42 : 0;
    grid.rowHeight = h;
    grid.labelX = QMVColumnX(left, ctx.w);
    for (auto& x : grid.labelX)
        x += 4;
    // The caller sets the column width to two fifths of the panel, so for 500 pixels it is 200 and
    // the values start at 100, 300 and 400. The third column is the narrow one with the ladder's
    // volumes, which begin right at its edge.
    grid.valueX = {int(float(left) + ctx.w * 0.5f), int(float(left) + ctx.w + 0.5f * ctx.w),
                   int(float(left) + ctx.w + 2 * 0.5f * ctx.w)};
    grid.labelDy = v;
    grid.valueDy = v;
    // The separators begin at the second column and leave the block with the large price
    // undivided.
    grid.lineFrom = int(float(left) + ctx.w);
    grid.tickLines = !tickOnly;
    grid.firstTick = firstTick;
    // The last y at which a row of full height still ends inside the panel.
    grid.lastY = int(float(ctx.bottom) - h);
    return grid;
}

} // namespace

// Works in a fixed order: the shape for the display mode, row height, font, heading, grid, labels,
// lot sizes, values. Each step reads what the ones before it left in ctx or in the panel's row
// counters, so the steps cannot be swapped freely. Page types 0 and 1 both get the form, but its
// values are filled in for type 0.
void QMVCNowAndTrace::DrawGridNowDataStock(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                           int nType)
{
    (void)lineCol;
    if (!m_pMsgWnd || !IsSecurity(m_pMsgWnd->GetCurrentStock()) || (nType != 0 && nType != 1))
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    const int T = ctx.TraceCount();
    const StockShape shape = StockShapeOf(mode, T, mode == QMVShowMode::ZhuBi ? ctx.LevelTraceCount() : 0);
    m_cRow = shape.quoteRows;
    m_cPos = 0;
    m_cCount = shape.quoteCells;
    const bool tickOnly = mode == QMVShowMode::TraceAndNow || mode == QMVShowMode::LevelTrace;
    const bool full = tickOnly || mode == QMVShowMode::ZhuBi;
    const int W = right - left;
    const float h = RowHeight(top, bottom, shape.rows);
    ctx.h = h;
    // With quotes a column takes two fifths of the width, which leaves one fifth for the third. A
    // panel of ticks alone has one column over the full width.
    ctx.w = full ? float(W) : 2 * (float(W) / 5);
    QMVPanelText::FontScope fonts(dc);
    const int v = SelectStockFont(fonts, mode, full, h, m_szFont.height, ctx.w);
    int firstTick = 0;
    if (tickOnly)
    {
        // The ticks that do not fit in the height are passed over at the start. With 60 ticks, 400
        // pixels and rows of 15, 26.67 rows fit and 33 are skipped; the two-block mode cuts that
        // to 11.
        firstTick = std::max(0, int(float(shape.cells) - float(bottom - top) / h));
        if (mode == QMVShowMode::LevelTrace)
            firstTick /= 3;
        // The heading gets its lines when the panel has room for at least one more row under it
        // and there is more than one row to separate.
        const bool lines = !(int(float(top) + h) > float(bottom) - h || shape.rows <= 1);
        // From here ctx.top is the edge under the heading, while the parameter top remains the
        // panel's own edge. The grid and the check before the values depend on the moved one.
        ctx.top = QMVDrawTickHeading(ctx, h, shape.tickColumns, v, lines);
    }
    else if (mode == QMVShowMode::Trace)
    {
        // In the now panel with ticks below, the latest ticks that fit are shown.
        const int fitting = std::max(0, int(float(ctx.bottom - ctx.top) / h) - m_cRow);
        // With 30 ticks and room for 20 rows, 14 go to the quotes and 6 are left, so the first 23
        // ticks are passed over.
        firstTick = std::max(0, T - 1 - fitting);
    }
    const auto rowList = QMVGridRows(ctx, StockGrid(ctx, shape, h, v, firstTick, tickOnly));
    if (!tickOnly)
        QMVDrawPanelLabels(ctx, kStockCells, rowList);
    // The labels are already drawn at this point, so a page of type 1 keeps an empty form. The
    // height test uses the top moved by the heading and leaves when not even one row fits.
    if (nType != 0 || float(ctx.top) > float(bottom) - h || shape.rows < 1)
        return;
    const int hand = QMVCMsgWnd::GetStockHand2(&ctx.stock->m_ciStockCode, ctx.Stock().m_nHand & 0xFFFF);
    // Two lot sizes are kept. ctx.L falls back to 100 when the stock gives none and serves the
    // latest trade; ctx.L2 serves the ladder, the order difference and the Level-2 ticks, and is
    // 100 for the Shanghai market traded by the share whatever the stock says.
    ctx.L = hand >= 1 ? hand : 100;
    ctx.L2 = ctx.type == QMVMarket::ShanghaiByShare ? 100 : hand;
    ctx.tickParts = shape.tickColumns;
    if (mode == QMVShowMode::LevelTrace)
    {
        // The second block of four tick columns begins in the middle of the panel.
        ctx.tickLeft2 = int(float(left) + float(W) / 2);
        ctx.tickShift2 = shape.rows - 3;
    }
    if (mode == QMVShowMode::ZhuBi)
        DrawZhubiRows(ctx, shape.cells, h, v);
    else if (mode == QMVShowMode::NewPrice)
    {
        std::vector<QMVPanelRow> quoteRows;
        // A negative tick marks a row of quote cells; rows with a tick index are left out in this
        // mode.
        for (const auto& row : rowList)
            if (row.tick < 0)
                quoteRows.push_back(row);
        QMVDrawPanelValues(ctx, kStockCells, quoteRows);
    }
    else
        QMVDrawPanelValues(ctx, kStockCells, rowList);
}

// The Level-2 ticks one a row, each under a grid line.
void QMVCNowAndTrace::DrawZhubiRows(QMVPanelContext& ctx, int cells, float h, int v)
{
    // The y is cut to a whole pixel after each step, so the line and the text of a row agree. The
    // fractions are lost and not carried on: a row height of 17.5 steps 0, 17, 34, 51. The loop
    // ends when a full row no longer fits. A tick that DrawGridDataZhubi passes over still takes
    // up its row, which shows as a blank one under its line.
    float y = float(ctx.top);
    for (int n = 0; n < cells && y <= float(ctx.bottom) - h; ++n, y = float(int(y + h)))
    {
        ctx.dc.Line(ctx.left, int(y), ctx.right, int(y), ctx.style.m_GridColor);
        DrawGridDataZhubi(ctx.dc, ctx.left, ctx.right, int(y) + v, n, ctx.type, ctx.p, ctx.u, ctx.decimals, ctx.L2, 3);
    }
}

namespace
{
// The report panel of a security; its other form shows the latest price and
// its change in place of the previous close, earnings and order difference.
void DrawStockReport(QMVCNowAndTrace& panel, QMVCVugCDC& dc, int left, int top, int right, int bottom, int nType,
                     bool latest)
{
    if (!panel.m_pMsgWnd || !IsSecurity(panel.m_pMsgWnd->GetCurrentStock()))
        return;
    QMVPanelContext ctx(panel, dc, left, top, right, bottom);
    const uint16_t mode = panel.m_pMsgWnd->m_ShowNowAndTrace;
    const int T = ctx.TraceCount();
    // These counters are members shared with the other draw methods, so each call sets them anew.
    // The grid below reads m_cRow for its quote rows, which is why the tick-only branch must zero
    // it first.
    panel.m_cRow = 8;
    panel.m_cPos = 0;
    panel.m_cCount = 16;
    int rows = 8, columns = 2;
    // Of the display modes, TraceAndNow alone drops the form here; LevelTrace keeps the 8 quote
    // rows.
    const bool tickOnly = mode == QMVShowMode::TraceAndNow;
    if (mode == QMVShowMode::Trace)
        rows = 8 + T - 1;
    else if (tickOnly)
    {
        rows = T, columns = 1;
        panel.m_cRow = 0;
        panel.m_cCount = 0;
    }
    const int W = right - left;
    const int H = m_szFont.height;
    const float h = RowHeight(top, bottom, rows);
    ctx.h = h;
    // The two forms differ in column width: with 400 pixels the one with the latest price has its
    // second column 160 from the first, the other 200.
    ctx.w = tickOnly ? float(W) : latest ? 2 * (float(W) / 5) : 2 * (float(W) * 0.25f);
    // One label sets the offset of the values in both columns, which works because the labels are
    // padded with spaces. It is measured before the panel's own font is selected below.
    const int E = TextWidth(dc, latest ? "最新    " : "开盘    ");

    QMVPanelText::FontScope fonts(dc);
    if (tickOnly)
        fonts.Select(qRound(h), int(ctx.w * 100 / 4 / 100));
    else
        fonts.SelectChinese(mode == QMVShowMode::NewPrice ? qRound(h) - 4 : H, int(ctx.w * 100 / 6 / 100));
    // Centres the text in its row: a row of 24 with a font of 16 gives 4. The lower bound keeps a
    // font taller than the row from rising above the row's top.
    const int v = std::max(0, int((h - float(fonts.Height())) * 0.5f));
    if (tickOnly)
        ctx.top = QMVDrawTickHeading(ctx, h, 4, v, latest && rows > 1);

    QMVPanelGrid grid;
    grid.rows = rows;
    grid.quoteRows = panel.m_cRow;
    grid.columns = columns;
    grid.cellCount = panel.m_cRow > 0 ? 16 : 0;
    grid.rowHeight = h;
    grid.labelX = QMVColumnX(left, ctx.w);
    for (auto& x : grid.labelX)
        x += 4;
    grid.valueX = {left + E, int(float(left + E) + ctx.w), 0};
    grid.labelDy = v;
    grid.valueDy = v;
    grid.lineFrom = latest ? left : -1;
    grid.lastY = int(float(bottom) - h);
    const auto rowList = QMVGridRows(ctx, grid);
    const std::span<const QMVPanelCell> cells =
        latest ? std::span<const QMVPanelCell>(kStockReportKWCells) : std::span<const QMVPanelCell>(kStockReportCells);
    if (!tickOnly)
        QMVDrawPanelLabels(ctx, cells, rowList);
    // Any page type other than 0 ends here with the labels drawn and no values.
    if (nType != 0 || float(ctx.top) > float(bottom) - h)
        return;
    const int hand = QMVCMsgWnd::GetStockHand2(&ctx.stock->m_ciStockCode, ctx.Stock().m_nHand & 0xFFFF);
    ctx.L = hand >= 1 ? hand : 100;
    ctx.L2 = ctx.type == QMVMarket::ShanghaiByShare ? 100 : hand;
    std::vector<QMVPanelRow> shown;
    // Tick rows are passed on in the two modes that show ticks; in the others the quote rows alone
    // get values.
    for (const auto& row : rowList)
        if (row.tick < 0 || mode == QMVShowMode::Trace || tickOnly)
            shown.push_back(row);
    QMVDrawPanelValues(ctx, cells, shown);
}
} // namespace

void QMVCNowAndTrace::DrawGridReportDataStock(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                              int nType)
{
    (void)lineCol;
    DrawStockReport(*this, dc, left, top, right, bottom, nType, false);
}

void QMVCNowAndTrace::DrawGridReportDataStock_KW(QMVCVugCDC& dc, int left, int top, int right, int bottom,
                                                 int32_t lineCol, int nType)
{
    (void)lineCol;
    DrawStockReport(*this, dc, left, top, right, bottom, nType, true);
}

namespace
{

// How the now panel of an index is cut up: two columns of ten quote rows, or
// the ticks alone (T of them) in the tick-only display modes; the panel's
// quote rows and cells are set to match.
struct IndexShape
{
    int rows = 10;
    int cells = 20;
    int columns = 2;
    int tickColumns = 4;
};

// Besides returning the shape, this resets the panel's row and cell counters. IndexGrid reads
// those counters afterwards, so it has to be called later.
IndexShape IndexShapeOf(QMVCNowAndTrace& panel, uint16_t mode, int T)
{
    panel.m_cPos = 0;
    panel.m_cCount = 20;
    panel.m_cRow = 10;
    IndexShape shape;
    if (mode == QMVShowMode::TraceAndNow || mode == QMVShowMode::LevelTrace)
    {
        shape.rows = mode == QMVShowMode::LevelTrace ? T / 2 : T;
        shape.cells = T;
        shape.columns = 1;
        shape.tickColumns = mode == QMVShowMode::LevelTrace ? 8 : 4;
        panel.m_cRow = 0;
        panel.m_cCount = 0;
    }
    return shape;
}

// The heading of the tick-only modes, rows P apart; the ticks passed over at
// the top.
int DrawIndexTickHeading(QMVPanelContext& ctx, uint16_t mode, const IndexShape& shape, float P, int v)
{
    // Worked out from the height before the heading moves ctx.top. LevelTrace keeps a third of
    // this count, while TraceAndNow replaces it below.
    int hidden = std::max(0, int(float(shape.cells) - float(ctx.bottom - ctx.top) / P));
    if (mode == QMVShowMode::LevelTrace)
        hidden /= 3;
    ctx.top = QMVDrawTickHeading(ctx, P, shape.tickColumns, v, shape.rows > 1);
    // One column of ticks ends with the newest: as many of the oldest are
    // passed over as the rows under the heading leave out. (A count from
    // the whole height, the heading's row and a part row among it, would
    // leave the newest trade out.)
    if (mode == QMVShowMode::TraceAndNow)
    {
        const float last = float(ctx.bottom) - P;
        // Counts the rows whose top lies between the heading and the last usable y, both included.
        // With the heading's foot at 20, a bottom of 420 and rows of 20, that is 380 / 20 + 1 =
        // 20; 60 ticks then give 60 - 1 - 20 = 39 passed over.
        const int fitting = float(ctx.top) > last ? 0 : int((last - float(ctx.top)) / P) + 1;
        hidden = std::max(0, shape.cells - 1 - fitting);
    }
    return hidden;
}

QMVPanelGrid IndexGrid(const QMVCNowAndTrace& panel, const QMVPanelContext& ctx, const IndexShape& shape, bool tickOnly,
                       float P, int v, int hidden)
{
    // The value positions are not set here, because they depend on the widest label, which is
    // measured from the finished rows. PlaceIndexValues fills them in before the values are drawn.
    QMVPanelGrid grid;
    grid.rows = tickOnly ? shape.rows : panel.m_cRow;
    grid.quoteRows = panel.m_cRow;
    grid.columns = shape.columns;
    grid.cellCount = panel.m_cCount;
    grid.rowHeight = P;
    grid.labelX = QMVColumnX(ctx.left, ctx.w);
    for (auto& x : grid.labelX)
        x += 4;
    grid.labelDy = v;
    grid.valueDy = v;
    grid.tickLines = false;
    grid.firstTick = hidden;
    grid.lastY = int(float(ctx.bottom) - P);
    return grid;
}

// The values of both columns start at x0 and a column width later; a row
// whose second value would start past the right edge shows its first alone.
void PlaceIndexValues(std::vector<QMVPanelRow>& rows, int x0, float w, int right)
{
    for (auto& row : rows)
    {
        // With values from 60, a column width of 150 and a right edge of 200, the second would
        // start at 210, so the row is cut to one value. At a width of 100 it starts at 160 and
        // stays.
        row.places[0].valueX = x0;
        row.places[1].valueX = int(float(x0) + w);
        if (row.places[1].valueX >= right)
            row.count = std::min(row.count, 1);
    }
}

} // namespace

void QMVCNowAndTrace::DrawGridNowDataIndex(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                           int nType)
{
    (void)lineCol;
    if (!m_pMsgWnd || !IsIndex(m_pMsgWnd->GetCurrentStock()))
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    const int H = m_szFont.height;
    const float P = float(H + 4); // the row pitch of this panel
    const IndexShape shape = IndexShapeOf(*this, mode, ctx.TraceCount());
    const bool tickOnly = mode == QMVShowMode::TraceAndNow || mode == QMVShowMode::LevelTrace;
    const int W = right - left;
    // This height serves to centre the text in the tick-only modes. The rows themselves stand P
    // apart, however tall the panel is.
    const float h = RowHeight(top, bottom, shape.rows);
    ctx.w = mode == QMVShowMode::LevelTrace ? float(W) : float(W) / float(shape.columns);
    ctx.h = P;
    // Four spaces, in the font selected on entry, are the gap between the widest label and the
    // values.
    const int E = TextWidth(dc, "    ");

    QMVPanelText::FontScope fonts(dc);
    int v = 2;
    if (tickOnly)
        v = int((h - float(fonts.SelectChineseSize(H, int(ctx.w * 100 * 0.25f / 100)))) * 0.5f + 1);
    else
        fonts.SelectChinese(H, int(ctx.w * 100 / 6 / 100));
    // Must run before the grid is built, since it moves ctx.top below the heading and gives the
    // first tick to show.
    const int hidden = tickOnly ? DrawIndexTickHeading(ctx, mode, shape, P, v) : 0;
    auto rowList = QMVGridRows(ctx, IndexGrid(*this, ctx, shape, tickOnly, P, v, hidden));
    // Separators under rows 1 to 6, right of the latest-price block.
    for (size_t r = 1; r < rowList.size() && r < 7 && !tickOnly; ++r)
        rowList[r].lineFrom = int(float(left) + ctx.w);
    if (!tickOnly)
        QMVDrawPanelLabels(ctx, kIndexCells, rowList);
    // Rows 0 to 6 alone are measured. The rows after them hold the long labels of the rise and
    // fall counts, whose figures stand in the other column, and counting them in would push all
    // values to the right. A short panel can have fewer than seven rows, hence the minimum.
    std::vector<QMVPanelRow> widestRows(rowList.begin(), rowList.begin() + std::min<ptrdiff_t>(7, rowList.size()));
    const int D = QMVWidestLabel(ctx, kIndexCells, widestRows);
    // The values of an index are drawn for page type 2, unlike those of a security, which need
    // type 0. Other types keep the labels.
    if (nType != 2 || float(ctx.top) > float(bottom) - P)
        return;
    const int hand = QMVCMsgWnd::GetStockHand(ctx.type, ctx.Index().m_nHand & 0xFFFF);
    // A lot size of 0 becomes 1, so the volumes are then shown undivided.
    ctx.L = hand == 0 ? 1 : hand;
    ctx.tickParts = shape.tickColumns;
    if (mode == QMVShowMode::LevelTrace)
    {
        ctx.tickLeft2 = int(float(left) + float(W) / 2);
        ctx.tickShift2 = shape.rows - 3;
    }
    PlaceIndexValues(rowList, left + D + E, ctx.w, right);
    ctx.w = float(W) / float(shape.columns);
    QMVDrawPanelValues(ctx, kIndexCells, rowList);
}

void QMVCNowAndTrace::DrawGridReportDataIndex(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                              int nType)
{
    (void)lineCol, (void)nType;
    if (!m_pMsgWnd)
        return;
    const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock();
    // A window without a current stock passes this test and still gets the form with its labels; a
    // stock that is no index gets nothing.
    if (stock && !IsIndex(stock))
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    if (m_pMsgWnd->ShowTrace() && m_pMsgWnd->m_ShowNowAndTrace == QMVShowMode::TraceAndNow)
    {
        ctx.Text(left, top, kNoTicks, ctx.style.m_clWhite);
        return;
    }
    const int W = right - left;
    const int H = m_szFont.height;
    // A panel 200 pixels wide changes to one column when it is more than 300 high. That form needs
    // 13 rows, as each count stands beside its label; in two columns label and count fill a cell
    // each, 16 cells in 8 rows.
    const bool tall = double(bottom - top) > 1.5 * W;
    const int rows = tall ? 13 : 8;
    const int columns = tall ? 1 : 2;
    m_cPos = 0;
    m_cRow = rows;
    m_cCount = rows * columns;
    const float h = RowHeight(top, bottom, rows);
    // Caps the row height at 30, so 13 rows in 600 pixels stand 30 apart, not 46, and leave the
    // space under them empty.
    const float P = std::min(h, 30.0f);
    ctx.w = float(W) / float(columns);
    ctx.h = P;

    QMVPanelText::FontScope fonts(dc);
    // In the NewPrice mode the font grows with the row, less 8 pixels of air, but does not fall
    // below the normal font height.
    fonts.SelectChinese(m_pMsgWnd->m_ShowNowAndTrace == QMVShowMode::NewPrice ? std::max(int(P) - 8, H) : H,
                        int(ctx.w * 100 / 6 / 100));
    const int v = std::max(0, int((P - float(fonts.Height())) * 0.5f));
    const int E = TextWidth(dc, "开盘 ");

    QMVPanelGrid grid;
    grid.rows = rows;
    grid.quoteRows = rows;
    grid.columns = columns;
    grid.cellCount = rows * columns;
    grid.rowHeight = P;
    grid.labelX = QMVColumnX(left, ctx.w);
    for (auto& x : grid.labelX)
        x += 4;
    // Values start right of the labels; in one column they end at the
    // panel's right edge.
    const int X = tall ? int(ctx.w - float(3 * E) - 10) + left + 3 * E : left + E;
    // In one column this is where the values end, 4 pixels inside the right edge: a width of 200
    // from 0 with a label of 40 gives 70 + 120 = 190, plus 6. In two columns it is where they
    // start, a little right of the label.
    grid.valueX = {X + 6, int(float(X + 6) + ctx.w) + 6, 0};
    grid.labelDy = v;
    grid.valueDy = v;
    grid.lineFrom = left;
    grid.tickLines = false;
    grid.lastY = int(float(bottom) - P);
    const auto rowList = QMVGridRows(ctx, grid);
    const std::span<const QMVPanelCell> cells =
        tall ? std::span<const QMVPanelCell>(kIndexReportColumn) : std::span<const QMVPanelCell>(kIndexReportCells);
    QMVDrawPanelLabels(ctx, cells, rowList);
    // Everything from here on reads the index's record, so a window without a stock stops with the
    // empty form.
    if (!stock)
        return;
    const int hand = QMVCMsgWnd::GetStockHand(ctx.type, ctx.Index().m_nHand & 0xFFFF);
    ctx.L = hand == 0 ? 1 : hand;
    // Has to be set before the values are drawn, because the cells read it to decide whether x is
    // the start or the end of their text.
    ctx.valuesEnd = tall;
    QMVDrawPanelValues(ctx, cells, rowList);
}
