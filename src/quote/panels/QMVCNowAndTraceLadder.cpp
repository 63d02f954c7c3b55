// The bid/ask ladders of the split layouts and the rows of the tick list.
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVCVugTime.h"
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
// Draws the bid and ask ladder of the selected stock, five or ten levels deep, and single lines of
// the tick list. The entry method clears the price cells and picks a path by market. The paths
// check the stock again, print a short notice if it has no ladder, and otherwise share one drawing
// routine, which fetches both sides best first and gives each drawn price a cell. A tick line
// works apart from this: it needs the tick before it, from which it derives the traded volume and
// the direction.
constexpr const char* kNoLadder = "无买卖盘数据";
constexpr const char* kAskLabels[] = {"卖① ", "卖② ", "卖③ ", "卖④ ", "卖⑤ ", "卖⑥ ", "卖⑦ ", "卖⑧ ", "卖⑨ ", "卖⑩ "};
constexpr const char* kBidLabels[] = {"买① ", "买② ", "买③ ", "买④ ", "买⑤ ", "买⑥ ", "买⑦ ", "买⑧ ", "买⑨ ", "买⑩ "};
constexpr int8_t kProposeBuy = 1;
constexpr int8_t kProposeSell = 2;

struct Level
{
    int32_t price = 0;
    int32_t volume = 0;
};

// The levels of one side, best first: a security's own book (with the
// Level-2 book beyond the fifth), or a Hong Kong stock's best price and the
// grid prices below or above it. A side without a best price has no deeper
// levels either.
std::array<Level, 10> SideLevels(const QMVPanelContext& ctx, bool bid)
{
    // Zeroed first, since the Hong Kong branch fills five levels and leaves the deeper ones at 0.
    std::array<Level, 10> levels{};
    if (MakeMarket(ctx.type) == QMVMarket::HongKong)
    {
        const HSHKStockRealTime& hk = ctx.HK();
        const int32_t best = bid ? hk.m_lBuyPrice : hk.m_lSellPrice;
        const void* counts = bid ? &hk.m_lBuyCount1 : &hk.m_lSellCount1;
        for (int k = 0; k < 5; ++k)
        {
            levels[size_t(k)].price = QMVCDealInitStock::GetBSPriceLevel(best, k + 1, bid, ctx.u, ctx.type);
            levels[size_t(k)].volume = QMVFieldAt(counts, k);
        }
        return levels;
    }
    const HSStockRealTime& now = ctx.Stock();
    // Prices and volumes alternate in the record, so level k reads fields 2k and 2k + 1; the third
    // level (k = 2) reads 4 and 5. This depends on the fields keeping that order.
    const void* pairs = bid ? &now.m_lBuyPrice1 : &now.m_lSellPrice1;
    for (int k = 0; k < 5; ++k)
        levels[size_t(k)] = {QMVFieldAt(pairs, 2 * k), QMVFieldAt(pairs, 2 * k + 1)};
    // Levels six to ten come from a separate record. They are filled for the five-level ladder
    // too, which does not read them.
    const LevelRealTime& book = ctx.wnd.m_DataLevel;
    const void* deep = bid ? &book.m_lBuyPrice6 : &book.m_lSellPrice6;
    for (int k = 0; k < 5; ++k)
        levels[5 + size_t(k)] = {QMVFieldAt(deep, 2 * k), QMVFieldAt(deep, 2 * k + 1)};
    return levels;
}
} // namespace

void QMVCNowAndTrace::DrawGridMaimaiData(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType)
{
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    if (!stock)
        return;
    // Done before the market is looked at, so that a bare notice does not leave the cells of an
    // earlier ladder behind.
    ResetCells();
    switch (MakeMarket(stock->m_ciStockCode.m_cCodeType))
    {
    case QMVMarket::HongKong:
        return DrawGridMaimaiHK(dc, rect, lineCol, nType);
    case QMVMarket::Stock:
        return DrawGridMaimaiStock(dc, rect, lineCol, nType);
    default:
        dc.TextOut(rect.left, rect.top, kNoLadder, QMVPanelText::Style().m_clWhite, 0);
    }
}

void QMVCNowAndTrace::DrawGridMaimaiStock(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType)
{
    (void)lineCol, (void)nType;
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    // The market is tested again because the method can also be called without the dispatcher.
    // Indexes are turned away here too and get the notice.
    if (!stock || MakeMarket(stock->m_ciStockCode.m_cCodeType) != QMVMarket::Stock ||
        MakeIndexMarket(stock->m_ciStockCode.m_cCodeType))
    {
        dc.TextOut(rect.left, rect.top, kNoLadder, QMVPanelText::Style().m_clWhite, 0);
        return;
    }
    DrawLadder(dc, rect, 5);
}

void QMVCNowAndTrace::DrawGridMaimaiHK(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType)
{
    (void)lineCol, (void)nType;
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    if (!stock || MakeMarket(stock->m_ciStockCode.m_cCodeType) != QMVMarket::HongKong)
    {
        dc.TextOut(rect.left, rect.top, kNoLadder, QMVPanelText::Style().m_clWhite, 0);
        return;
    }
    DrawLadder(dc, rect, 5);
}

void QMVCNowAndTrace::DrawGridMaimaiStockEx(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType)
{
    (void)lineCol, (void)nType;
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    // The dispatcher above does not lead here, and this path does not reset the cells itself.
    if (!stock || MakeMarket(stock->m_ciStockCode.m_cCodeType) != QMVMarket::Stock ||
        MakeIndexMarket(stock->m_ciStockCode.m_cCodeType))
    {
        dc.TextOut(rect.left, rect.top, kNoLadder, QMVPanelText::Style().m_clWhite, 0);
        return;
    }
    DrawLadder(dc, rect, 10);
}

// Asks from the deepest level down to the best, then bids from the best;
// each row a label, the price (a tappable cell) and the volume in hands.
void QMVCNowAndTrace::DrawLadder(QMVCVugCDC& dc, const QMVCVugRect& rect, int levels)
{
    QMVPanelContext ctx(*this, dc, rect.left, rect.top, rect.right, rect.bottom);
    const int rows = 2 * levels;
    m_cRow = rows;
    m_cPos = 0;
    m_cCount = rows * 3;
    float h = float(rect.bottom - rect.top) / float(rows);
    // Rows too low for the font get its height less 1, and the loop below stops at the bottom
    // edge, so the deepest bids are lost first. With a font height of 16 and 100 pixels for ten
    // rows, h becomes 15 and six rows fit: five asks and the best bid.
    if (h <= float(m_szFont.height))
        h = float(m_szFont.height - 1);
    ctx.h = h;
    ctx.w = float(rect.right - rect.left) / 3.0f;
    const bool deep = levels > 5;

    QMVPanelText::FontScope fonts(dc);
    std::shared_ptr<QMVCMacFont> font =
        deep ? dc.GetTextObjeceFont(qRound(h) + 1, int(ctx.w * 100 * 0.25f / 100), nullptr)
             : dc.GetTextObjeceFont(qRound(h) - 4, int(ctx.w * 100 / 5 / 100), nullptr);
    // Half a row is the fallback when no font comes back. With a font the text is centred, and the
    // offset turns negative if the font is taller than the row.
    int t = int(h * 0.5f);
    if (font)
    {
        t = int((h - float(font->GetFontHeight())) * 0.5f);
        dc.SelectObjectFont(font);
    }

    const bool hk = MakeMarket(ctx.type) == QMVMarket::HongKong;
    // The ordinary stock record is read only when the stock is not from Hong Kong; of its hand the
    // low 16 bits count.
    const int32_t hand =
        hk ? QMVCMsgWnd::GetStockHand(ctx.type, 0) : QMVCMsgWnd::GetStockHand(ctx.type, ctx.Stock().m_nHand & 0xFFFF);
    // A hand below 1 is replaced, so the volumes are not counted with a zero or negative lot.
    const int32_t lot = hand < 1 ? 100 : hand;
    const auto asks = SideLevels(ctx, false);
    const auto bids = SideLevels(ctx, true);
    const auto columns = QMVColumnX(rect.left + 4, ctx.w);
    float y = float(rect.top);
    for (int r = 0; r < rows && y <= float(rect.bottom) - h; ++r)
    {
        // The ten-level ladder puts its bids 10 pixels lower, under the line.
        const int shift = deep && r >= levels ? 10 : 0;
        // Drawn on reaching the first bid row, so a panel with room for asks alone gets no line.
        // In the deep ladder it lies midway in the 10-pixel gap.
        if (r == levels)
            dc.Line(rect.left, int(y) + (deep ? 5 : 0), rect.right, int(y) + (deep ? 5 : 0), ctx.style.m_GridColor);
        const bool ask = r < levels;
        // With five levels, rows 0 to 4 give 4 down to 0 and rows 5 to 9 give 0 up to 4, so the
        // two best prices meet at the line.
        const int level = ask ? levels - 1 - r : r - levels; // 0 is the best
        const Level& figures = ask ? asks[size_t(level)] : bids[size_t(level)];
        const int yText = int(y) + t + shift;
        dc.TextOut(columns[0], yText, ask ? kAskLabels[level] : kBidLabels[level], ctx.style.m_FixTextColor, 0);
        // Follows side and level, not the row: with five levels bids take 1 to 5 and asks 6 to 10,
        // with ten levels 1 to 10 and 11 to 20. The item passed below is the row's middle cell, 13
        // for row 4.
        const int slot = ask ? levels + 1 + level : 1 + level;
        ClickMaiMaiPrice* cell = Cell(slot, r * 3 + 1, ask ? kProposeBuy : kProposeSell);
        DrawCellPrice(ctx, cell, figures.price, ctx.p, columns[1], yText);
        ctx.Count(figures.volume, lot, ctx.style.m_clXianShou, columns[2], yText);
        y = float(int(y + h));
    }
}

void QMVCNowAndTrace::DrawTrace(QMVCVugCDC& dc, int left, int right, int top, int nPos, uint16_t cCodeType,
                                int32_t lPreClose, int iUnit, int sDecimal, int nHand, int cTraceLine)
{
    if (!m_pMsgWnd)
        return;
    // The smaller of the counter and the vector size, so a counter ahead of the data cannot lead
    // past its end.
    const int count = std::min<int>(m_pMsgWnd->m_nCurTraceDataCount, int(m_pMsgWnd->m_ptraData.size()));
    const int i = nPos + 1;
    // nPos names the tick before the one drawn. The first tick has none before it and so gets no
    // line; a negative nPos ends here too.
    if (i < 1 || i >= count)
        return;
    const StockTick& tick = m_pMsgWnd->m_ptraData[size_t(i)];
    const StockTick& before = m_pMsgWnd->m_ptraData[size_t(nPos)];
    if (tick.m_lCurrent == 0)
        return;
    const auto& style = QMVPanelText::Style();
    const float slot = float(right - left) / float(std::max(1, cTraceLine));
    const int cw = m_szFont.width;
    if (m_pMsgWnd->m_ShowNowAndTrace == QMVShowMode::LevelTrace && left > 200)
        dc.Line(left - 5, top - 5, left - 5, top + m_szFont.height + 5, style.m_GridColor);
    // A time of 0 leaves the row without text, though the divider above may already be drawn.
    const int64_t when = int64_t(QMVCMsgWnd::GetTimer(cCodeType, tick.m_nTime, false));
    if (when == 0)
        return;
    const QMVCVugTime time(when);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", time.GetHour(), time.GetMinute());
    const int wT = dc.TextOut(left + 4, top, clock, style.m_clFenshiBottomHor, 0);

    // A column starts at its slot, or further right if the text before it runs over. With left 0
    // and slots of 100, a clock 86 wide and a font width of 14 put the price at 104.
    const int x2 = int(std::max(float(left + 4 + wT + cw), float(left) + slot));
    const int wP = m_pMsgWnd->DrawText(dc, tick.m_lNewPrice, lPreClose, iUnit, sDecimal, x2, top, -1, false, true,
                                       false, false, 0);
    const int halfCell = cw / 2;
    const int x3 = int(std::max(float(x2 + wP + halfCell), float(left) + 2 * slot));
    // Without a price the change is drawn as 0, since the difference would be minus the whole
    // previous close.
    const int wC = tick.m_lNewPrice > 0
                       ? m_pMsgWnd->DrawText(dc, QMVToInt32(double(tick.m_lNewPrice) - lPreClose), 0, iUnit, sDecimal,
                                             x3, top, -1, false, true, true, false, 0, 0x1F1)
                       : m_pMsgWnd->DrawText(dc, 0, 0, iUnit, sDecimal, x3, top, -1, false, true, false, false, 0);
    // The marker is drawn in the row's font, which may be larger than the
    // panel's own: its room after the change is measured in that font.
    const int marker = dc.m_pFont() ? 2 * std::max(1, dc.m_pFont()->GetFontWidth() / 2) + 3 : cw;
    const int x4 = int(std::max(float(x3 + wC + std::max(cw, marker) + 2), float(left) + 3 * slot));
    // Compares the price with the quotes of the tick before. With a bid of 1000 and an ask of
    // 1002, 1000 gives -1, 1002 gives 1 and 1001 gives 0. The bid is tested first and wins if both
    // conditions hold.
    const int direction = tick.m_lNewPrice <= before.m_lBuyPrice ? -1 : tick.m_lNewPrice >= before.m_lSellPrice ? 1 : 0;
    m_pMsgWnd->DrawText(dc, direction, 0, 1, 0, x4, top, -1, true, false, false, false, 0);

    // A running total below the one before it was counted afresh (a new day,
    // or a list that began again): it tells no hand of its own, and its
    // difference would show the whole count as one trade.
    const double hand = double(tick.m_lCurrent) - double(before.m_lCurrent);
    QMVCHqDataBuffer volume;
    QMVCMsgWnd::LongToString(hand > 0 ? QMVToInt32(hand) : 0, 0, std::max(1, nHand), 0, &volume);
    dc.TextOut(x4 + 4, top, volume.m_lpszBuffer() + 1, style.m_clXianShou, 0);
}
