// The now-price panels of Hong Kong stocks.
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVPanelRows.h"
#include "quote/panels/QMVPanelText.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Draws three layouts of the quote panel for a Hong Kong stock: a classic grid with a five-level
// ladder, a 17-row sheet with labels and values in separate cells, and a two-column grid with the
// value beside its label. Tables pair a label with a drawing function. The panel methods choose
// row height and font, place the rows and draw the labels; with a stock selected they then put its
// lot into the panel context and draw the values. The cell functions take lot, gap and previous
// close from that shared context, so it must be filled before the value pass.
constexpr int kItems = 27;
// Index of 委差 in kHKCells. From here on two cells share a row, which puts the bid and the ask of
// one level side by side.
constexpr int kFirstShifted = 16; // from here a row's second cell moves right

// The average price in price units: the turnover over the volume, whatever
// the lot; without a volume the latest price, or nothing.
int32_t Average(const QMVPanelContext& ctx, bool latestWithoutVolume)
{
    const HSHKStockRealTime& hk = ctx.HK();
    // The volume is the divisor below, so zero leaves here.
    if (hk.m_lTotal == 0)
        return latestWithoutVolume ? hk.m_lNewPrice : 0;
    // Worked in double, so turnover times unit cannot overflow an integer. A turnover of 1000000
    // over 20000 shares with a unit of 1000 gives 50000, that is 50.000.
    return QMVToInt32(double(hk.m_fAvgPrice) * ctx.u / double(hk.m_lTotal));
}

int64_t BidSum(const HSHKStockRealTime& hk)
{
    // Widening the first count makes the whole chain of additions 64-bit, so five large queues
    // cannot overflow.
    return int64_t(hk.m_lBuyCount1) + hk.m_lBuyCount2 + hk.m_lBuyCount3 + hk.m_lBuyCount4 + hk.m_lBuyCount5;
}

int64_t AskSum(const HSHKStockRealTime& hk)
{
    return int64_t(hk.m_lSellCount1) + hk.m_lSellCount2 + hk.m_lSellCount3 + hk.m_lSellCount4 + hk.m_lSellCount5;
}

// Serves the plain price cells: the table names the field as a template argument, so another such
// row needs an entry but no new function.
template <int32_t HSHKStockRealTime::*Field>
int Price(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.HK(), Field), ctx.p, x, y);
}
int PrevClose(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.p, ctx.p, x, y);
}
int ClassicAverage(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(Average(ctx, false), ctx.p, x, y);
}
int ReportAverage(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(Average(ctx, true), ctx.p, x, y);
}
int ChangePercent(QMVPanelContext& ctx, int x, int y)
{
    return ctx.ChangePercent(ctx.HK().m_lNewPrice, x, y);
}
int ChangeWith(QMVPanelContext& ctx, int x, int y, bool bArrow)
{
    const int32_t price = ctx.HK().m_lNewPrice;
    // Without a latest price the difference would come out as minus the whole previous close. A 0
    // is drawn instead, with the arrow off whatever the caller asked for.
    if (price <= 0)
        return ctx.wnd.DrawText(ctx.dc, 0, ctx.p, ctx.u, ctx.decimals, x + 4, y, -1, false, true, false, false, 0);
    // Subtracting in double avoids integer overflow before the result is narrowed. The reference
    // is 0, so the sign of the change tells rise from fall: 5020 against 5000 is passed as 20.
    return ctx.wnd.DrawText(ctx.dc, QMVToInt32(double(price) - ctx.p), 0, ctx.u, ctx.decimals, x + 4, y, -1, bArrow,
                            true, false, false, 0);
}
int Change(QMVPanelContext& ctx, int x, int y)
{
    return ChangeWith(ctx, x, y, true);
}
int ReportChange(QMVPanelContext& ctx, int x, int y)
{
    return ChangeWith(ctx, x, y, false);
}
int Total(QMVPanelContext& ctx, int x, int y)
{
    // A lot of zero or less counts as 1, which keeps the divisor positive. Odd shares are dropped:
    // 125700 shares in lots of 400 make 314.
    return ctx.Count(ctx.HK().m_lTotal / uint32_t(std::max(1, ctx.L)), 1, ctx.style.m_FixTextColor, x, y);
}
int Amount(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Amount(ctx.HK().m_fAvgPrice, x, y);
}
int VolumeRatio(QMVPanelContext& ctx, int x, int y)
{
    return ctx.VolumeRatio(ctx.HK().m_lTotal, x, y);
}
int Current(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Other().m_lCurrent / uint32_t(std::max(1, ctx.L)), 1, ctx.style.m_clXianShou, x, y);
}
int Equilibrium(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.HK().m_lIEP, 0, x, y);
}
int EquilibriumVolume(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.HK().m_lIEV, 0, x, y);
}
int Lot(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.HK().m_lMatchType, 1, ctx.style.m_clXianShou, x, y);
}
int OrderRatio(QMVPanelContext& ctx, int x, int y)
{
    // The sums go in undivided, since a ratio does not depend on the lot.
    return ctx.OrderRatio(BidSum(ctx.HK()), AskSum(ctx.HK()), x, y);
}
int OrderDifference(QMVPanelContext& ctx, int x, int y)
{
    // The difference is taken before the division, so the remainders of the two sides are not
    // dropped separately. 9000 bid against 12000 asked in lots of 400 is -3000 / 400, cut toward
    // zero to -7.
    return ctx.Count((BidSum(ctx.HK()) - AskSum(ctx.HK())) / std::max(1, ctx.L), 1, -1, x, y);
}

// A ladder level (1 to 5) of one side: the price that many grid steps from
// the best one (none without a best price), measured against
// the equilibrium price, then the quantity in lots and the order count.
template <int Level, bool Bid>
int Ladder(QMVPanelContext& ctx, int x, int y)
{
    const HSHKStockRealTime& hk = ctx.HK();
    const int32_t best = Bid ? hk.m_lBuyPrice : hk.m_lSellPrice;
    const int32_t price = QMVCDealInitStock::GetBSPriceLevel(best, Level, Bid, ctx.u, ctx.type);
    // Read by offset from the first count, so this depends on the five counts standing side by
    // side as 32-bit fields. The order counts below are read the same way as 16-bit fields.
    const int32_t quantity = QMVFieldAt(Bid ? &hk.m_lBuyCount1 : &hk.m_lSellCount1, Level - 1);
    const int orders = QMVFieldAt<uint16_t>(Bid ? &hk.m_lBuyOrder1 : &hk.m_lSellOrder1, Level - 1);
    // Bids take the cells 0, 1, 4, 5, 8; asks 2, 3, 6, 7, 9.
    static constexpr int kBidCell[] = {0, 1, 4, 5, 8};
    static constexpr int kAskCell[] = {2, 3, 6, 7, 9};
    // The index of this entry in kHKCells: 17 for the first bid, 18 for the first ask, 26 for the
    // fifth ask. Moving the ladder entries in the table means changing this sum.
    const int item = 15 + 2 * Level + (Bid ? 0 : 1);
    // The two lists above share no number, so the ten ladder prices take ten different cells.
    ClickMaiMaiPrice* cell = ctx.panel.Cell((Bid ? kBidCell : kAskCell)[Level - 1], item, Bid ? 1 : 2);
    const int priceWidth = ctx.panel.DrawCellPrice(ctx, cell, price, hk.m_lIEP, x, y);
    char text[32];
    std::snprintf(text, sizeof text, " %4d/%2d", quantity / std::max(1, ctx.L), orders);
    // The quantity stands after a price wider than its place.
    const int gap = ctx.fitting ? priceWidth + 4 : std::max(ctx.gap, priceWidth + 4);
    // The gap is added so that the result covers price and quantity together, measured from x.
    return gap + ctx.wnd.DrawTextString(ctx.dc, text, x + gap, y, ctx.style.m_TitleColor, false, true, false, false, 0);
}

// The order of the entries matters: Ladder computes its index from it, kFirstShifted points into
// it, and the two-column panel copies entries by number. 17 quote figures and ten ladder entries
// make up kItems.
constexpr QMVPanelCell kHKCells[kItems] = {
    {"最新 ", Price<&HSHKStockRealTime::m_lNewPrice>},
    {"开盘 ", Price<&HSHKStockRealTime::m_lOpen>},
    {"均价 ", ClassicAverage},
    {"涨幅 ", ChangePercent},
    {"涨跌 ", Change},
    {"昨收 ", PrevClose},
    {"总手 ", Total},
    {"金额 ", Amount},
    {"量比 ", VolumeRatio},
    {"现手 ", Current},
    {"最高 ", Price<&HSHKStockRealTime::m_lMaxPrice>},
    {"最低 ", Price<&HSHKStockRealTime::m_lMinPrice>},
    {"IEP ", Equilibrium},
    {"IEV ", EquilibriumVolume},
    {"手数 ", Lot},
    {"委比 ", OrderRatio},
    {"委差 ", OrderDifference},
    {"买① ", Ladder<1, true>},
    {"卖① ", Ladder<1, false>},
    {"买② ", Ladder<2, true>},
    {"卖② ", Ladder<2, false>},
    {"买③ ", Ladder<3, true>},
    {"卖③ ", Ladder<3, false>},
    {"买④ ", Ladder<4, true>},
    {"卖④ ", Ladder<4, false>},
    {"买⑤ ", Ladder<5, true>},
    {"卖⑤ ", Ladder<5, false>},
};

// A label, then its value in the next cell.
constexpr QMVPanelCell kHKReportCells[] = {
    {"最新 "}, {"    ", Price<&HSHKStockRealTime::m_lNewPrice>},
    {"开盘 "}, {"    ", Price<&HSHKStockRealTime::m_lOpen>},
    {"均价 "}, {"    ", ReportAverage},
    {"涨幅 "}, {"    ", ChangePercent},
    {"涨跌 "}, {"    ", ReportChange},
    {"昨收 "}, {"    ", PrevClose},
    {"总手 "}, {"    ", Total},
    {"金额 "}, {"    ", Amount},
    {"量比 "}, {"    ", VolumeRatio},
    {"现手 "}, {"    ", Current},
    {"最高 "}, {"    ", Price<&HSHKStockRealTime::m_lMaxPrice>},
    {"最低 "}, {"    ", Price<&HSHKStockRealTime::m_lMinPrice>},
    {"IEP "},  {"    ", Equilibrium},
    {"IEV "},  {"    ", EquilibriumVolume},
    {"手数 "}, {"    ", Lot},
    {"委比 "}, {"    ", OrderRatio},
    {"委差 "}, {"    ", OrderDifference},
};

// No stock gives false, so callers that still want bare labels without one test the pointer first.
bool IsHongKong(const StockUserInfo* stock)
{
    return stock && MakeMarket(stock->m_ciStockCode.m_cCodeType) == QMVMarket::HongKong;
}

// The rows of the classic panel: three cells a row up to 委比, then two, the
// second moved right by the widest label (labels) or by 1.5 times it
// (values).
std::vector<QMVPanelRow> HKRows(const QMVPanelContext& ctx, int first, int count, int rows, int columns, int v,
                                int valueDy, int& widest)
{
    std::vector<QMVPanelRow> list;
    int item = first;
    // Set to two at the first shifted cell and not set back. Starting from item 0, five rows take
    // items 0 to 14, the sixth takes 15 and 16, and the next five take one ladder level each.
    int limit = 3;
    float y = float(ctx.top);
    widest = 0;
    // The widest label drawn so far moves the second cells: the label pass
    // fixes it, the value pass then uses its final value.
    struct Pending
    {
        int item;
        float x;
        bool shifted;
    };
    // Remembers which cells were shifted and where they began, because the value positions can be
    // worked out only after the last label is measured.
    std::vector<std::vector<Pending>> layout;
    // A row is laid out only if its full height fits above the bottom, so a low panel loses its
    // last rows instead of cutting one through.
    for (int r = 0; r < rows && y <= float(ctx.bottom) - ctx.h && item < count; ++r)
    {
        QMVPanelRow row;
        row.y = int(y);
        row.labelY = row.y + v;
        row.valueY = row.y + valueDy;
        std::vector<Pending> cells;
        float x = float(ctx.left);
        for (int c = 0; x < float(ctx.right) && item < count && c < limit; ++c, ++item)
        {
            // The first cell of a row stays at the left edge whatever its item.
            const bool shifted = int(x) != ctx.left && item >= kFirstShifted;
            if (shifted)
                limit = 2;
            const int shift = shifted ? widest : 0;
            const int width = ctx.dc.GetTextExtent(kHKCells[item].label).width;
            row.places[size_t(row.count++)] = {item, int(x) + shift + 4, 0};
            cells.push_back({item, x, shifted});
            widest = std::max(widest, width);
            // Cut to whole pixels, as in the value loop below. With a cell width of 106.7 the
            // unshifted columns begin at 0, 106 and 212; rounding differently in one loop would
            // part values from labels.
            x = float(int(x + float(shift) + ctx.w));
        }
        list.push_back(row);
        layout.push_back(cells);
        y = float(int(y + ctx.h));
    }
    // Taken after the loop, when widest covers the labels laid out. With a widest label of 40
    // pixels the first value stands at left + 60, and a shifted one moves 60 further.
    const int X = widest * 3 / 2;
    for (size_t r = 0; r < list.size(); ++r)
    {
        float x = float(ctx.left + X);
        for (int c = 0; c < list[r].count; ++c)
        {
            const int shift = layout[r][size_t(c)].shifted ? X : 0;
            list[r].places[size_t(c)].valueX = int(x) + shift;
            x = float(int(x + float(shift) + ctx.w));
        }
    }
    (void)columns;
    return list;
}
} // namespace

void QMVCNowAndTrace::DrawGridNowDataHK(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                        int nType)
{
    (void)lineCol;
    if (!m_pMsgWnd)
        return;
    const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock();
    // Without a stock the method goes on and draws the labels alone. A stock of another market is
    // turned away because the cells read the Hong Kong record.
    if ((stock && !IsHongKong(stock)) || nType != 0)
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    const bool ticks = mode == QMVShowMode::TraceAndNow;
    const int T = ctx.TraceCount();
    m_cCount = kItems;
    m_cRow = 9;
    int rows = 3;
    // These modes show the panel from its start, so the scroll position is reset. Other modes keep
    // m_cPos and lay out up to three rows from there.
    if (mode == QMVShowMode::NewPrice || ticks)
    {
        m_cPos = 0;
        rows = 14;
        if (ticks)
            m_cCount = kItems + T;
    }
    const int H = m_szFont.height;
    float h = float(bottom - top) / float(rows);
    // Rows too low for the text get the font height plus 3, and fewer of them fit. With a font
    // height of 14 and 150 pixels for 14 rows, 10.7 becomes 17 and the grid shows eight rows.
    if (h <= float(H + 4))
        h = float(H + 3);
    const int columns = ticks ? 1 : 3;
    ctx.h = h;
    ctx.w = float(right - left) / float(columns);

    QMVPanelText::FontScope fonts(dc);
    const int size = mode == QMVShowMode::NewPrice ? qRound(h) - 4 : ticks ? qRound(h) : H + 4;
    if (ticks || mode == QMVShowMode::LevelTrace)
        fonts.SelectChineseSize(size, int(ctx.w * 100 / float(rows) / 100));
    else
        fonts.SelectChinese(size, int(ctx.w * 100 / 6 / 100));
    // Centres the text in the row; the clamp keeps it from starting above the row when the font is
    // taller.
    const int v = std::max(0, int((h - float(fonts.SavedHeight())) * 0.5f));

    if (ticks)
    {
        ctx.top = QMVDrawTickHeading(ctx, h, 4, v, true);
        if (!stock)
            return;
        // Needs the stock code, so it stands after the null test and before the ticks, whose
        // volumes are counted in lots.
        ctx.L = m_pMsgWnd->GetStockHKHand(&stock->m_ciStockCode, 0);
        // Rows whose text stands wholly inside the panel, ending with the
        // newest tick: as many of the oldest are passed over as do not fit.
        const int halfOffset = v / 2;
        const float first = float(ctx.top + v + halfOffset);
        const float last = float(bottom - m_szFont.height);
        int fitting = 0;
        // Steps y exactly as the drawing loop does, whole pixels included, so the count matches
        // the rows drawn there.
        for (float y = first; y <= last && fitting < rows; y = float(int(y + h)))
            ++fitting;
        // DrawTrace draws the tick after the index it gets, hence the extra 1. With T at 30 and
        // eight fitting rows, indexes 21 to 28 show ticks 22 to 29. With few ticks the start is 0,
        // and DrawTrace turns away an index past the data.
        const int start = std::max(0, T - 1 - fitting);
        float y = first;
        for (int r = 0; r < fitting && start + r <= T; ++r, y = float(int(y + h)))
            DrawTrace(dc, left, right, int(y), start + r, ctx.type, ctx.p, ctx.u, ctx.decimals, ctx.L, 4);
        return;
    }
    int widest = 0;
    // m_cPos counts rows of three, so position 5 starts at item 15.
    const auto rowList = HKRows(ctx, m_cPos * columns, kItems, rows, columns, v, v + v / 2, widest);
    QMVDrawPanelLabels(ctx, kHKCells, rowList);
    if (!stock)
        return;
    ctx.L = m_pMsgWnd->GetStockHKHand(&stock->m_ciStockCode, 0);
    // Ladder reads this gap to line up its quantities, so it must be set before the value pass.
    ctx.gap = widest * 3 / 2;
    QMVDrawPanelValues(ctx, kHKCells, rowList);
}

void QMVCNowAndTrace::DrawGridReportDataHKEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                             int nType)
{
    (void)lineCol;
    if (!m_pMsgWnd)
        return;
    const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock();
    if ((stock && !IsHongKong(stock)) || nType != 0)
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    const bool ticks = mode == QMVShowMode::TraceAndNow;
    m_cPos = 0;
    m_cCount = 34;
    m_cRow = 17;
    const int H = m_szFont.height;
    float h = float(bottom - top) / 17;
    if (h <= float(H))
        h = float(H - 1);
    ctx.h = h;
    ctx.w = float(right - left) / 2;
    // Measured before the font is changed below, so this is the width in the font the dc came
    // with.
    const int E = dc.GetTextExtent("最新 ").width;

    QMVPanelText::FontScope fonts(dc);
    fonts.SelectChinese(mode == QMVShowMode::NewPrice ? std::max(int(h) - 8, H) : H, int(ctx.w * 100 * 0.125f / 100));
    const int v = std::max(0, int((h - float(fonts.SavedHeight())) * 0.5f));

    QMVPanelGrid grid;
    grid.rows = 17;
    grid.quoteRows = 17;
    grid.columns = 2;
    grid.cellCount = 34;
    grid.rowHeight = h;
    grid.labelX = {left + 4, int(float(left) + ctx.w) + 4, 0};
    grid.labelDy = v;
    grid.valueDy = v;
    grid.tickLines = false;
    grid.lastY = int(float(bottom) - h);
    int widest = 0;
    if (ticks)
    {
        ctx.top = QMVDrawTickHeading(ctx, h, 4, v, true);
        // Cells come in pairs of label and value, so a row must start at an even index; 18 is the
        // 现手 pair.
        grid.firstCell = 18;
    }
    else
    {
        const auto labelRows = QMVGridRows(ctx, grid);
        QMVDrawPanelLabels(ctx, kHKReportCells, labelRows);
        // The first 14 rows, up to IEV, decide the width. The minimum keeps the end of the range
        // inside the vector when fewer rows fit.
        const std::vector<QMVPanelRow> widestRows(labelRows.begin(),
                                                  labelRows.begin() + std::min<ptrdiff_t>(14, labelRows.size()));
        widest = QMVWidestLabel(ctx, kHKReportCells, widestRows);
    }
    if (!stock)
        return;
    ctx.L = m_pMsgWnd->GetStockHKHand(&stock->m_ciStockCode, 0);
    // The value column: from left + widest + E, one column width on, 20
    // pixels back each step.
    const int x0 = left + widest + E;
    // With left 0, widest and E both 40 and a column of 160, x0 is 80 and the positions are 60 and
    // 200. The label cells have no drawing function, so the figures belong to the second position.
    grid.valueX = {x0 - 20, int(float(x0 - 20) + ctx.w) - 20, 0};
    QMVDrawPanelValues(ctx, kHKReportCells, QMVGridRows(ctx, grid));
}

namespace
{
// Each cell a label with its value beside it.
constexpr QMVPanelCell kHKVariantCells[] = {
    kHKCells[0],  kHKCells[1],  {"均价 ", ReportAverage},
    kHKCells[3],  kHKCells[4],  kHKCells[5],
    kHKCells[6],  kHKCells[7],  kHKCells[8],
    kHKCells[9],  kHKCells[10], kHKCells[11],
    kHKCells[12], kHKCells[13], kHKCells[14],
    kHKCells[15], kHKCells[16], {" "},
};
} // namespace

void QMVCNowAndTrace::DrawGridReportDataHK(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                           int nType)
{
    (void)lineCol;
    if (!m_pMsgWnd)
        return;
    const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock();
    if ((stock && !IsHongKong(stock)) || nType != 0)
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    const bool ticks = mode == QMVShowMode::TraceAndNow;
    // The blank last entry pads the 17 figures to 18, which makes nine full rows of two.
    const int cells = int(std::size(kHKVariantCells));
    m_cCount = cells;
    m_cRow = 9;
    int rows = 3;
    if (mode == QMVShowMode::NewPrice || ticks)
    {
        m_cPos = 0;
        rows = 9;
        if (ticks)
            m_cCount = cells + ctx.TraceCount();
    }
    const int H = m_szFont.height;
    float h = 0;
    if (IsPanauision())
        h = float(bottom - top) / float(rows);
    else
    {
        // The height is divided by the number of cells, not of rows: 360 pixels for 18 cells give
        // 20 each, if the font allows it, and the nine rows of two take the upper half.
        h = float(bottom - top) / float(std::max<int>(1, m_cCount));
        if (h <= float(H + 4))
            h = float(H + 3);
        rows = m_cCount;
    }
    ctx.h = h;
    ctx.w = float(right - left) / 2;

    QMVPanelText::FontScope fonts(dc);
    const int size = mode == QMVShowMode::NewPrice ? qRound(h) - 4 : ticks ? qRound(h) : H + 4;
    if (ticks)
        fonts.Select(size, int(ctx.w * 100 / 4 / 100));
    else
        fonts.SelectChinese(size, int(ctx.w * 100 / 6 / 100));
    if (ticks)
    {
        // The heading and its lines only: the ticks are not drawn here.
        QMVDrawTickHeading(ctx, h, 4, 2, true);
        return;
    }
    QMVPanelGrid grid;
    grid.rows = rows;
    grid.quoteRows = rows;
    grid.columns = 2;
    // The scroll position counts rows of two cells.
    grid.firstCell = m_cPos * 2;
    grid.cellCount = cells;
    grid.rowHeight = h;
    grid.labelX = QMVColumnX(left, ctx.w);
    grid.labelDy = 2;
    grid.tickLines = false;
    grid.lastY = int(float(bottom) - h);
    auto rowList = QMVGridRows(ctx, grid);
    QMVDrawPanelLabels(ctx, kHKVariantCells, rowList);
    if (!stock)
        return;
    // Measured in the font selected above and used for both columns, so that the values clear the
    // longest label. The rows were built without value positions, which the loop below fills in.
    const int widest = QMVWidestLabel(ctx, kHKVariantCells, rowList);
    for (auto& row : rowList)
        for (int c = 0; c < row.count; ++c)
            row.places[size_t(c)].valueX = c == 0 ? left + widest : int(float(left + widest) + ctx.w);
    ctx.L = m_pMsgWnd->GetStockHKHand(&stock->m_ciStockCode, 0);
    QMVDrawPanelValues(ctx, kHKVariantCells, rowList);
}
