// The Level-2 panels: order queue, big-order monitor, money flow and the
// heading of the tractor orders, with their rows.
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVCVugTime.h"
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVLevelRight.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVPanelRows.h"
#include "quote/panels/QMVPanelText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr const char* kTractorHeadings[] = {"序号", "名称", "价格", "买卖", "笔数", "手数", "总手"};
constexpr const char* kFlowHeadings[] = {"时间 ", "净额(万) ", "主力(万) ", "大户(万) ", "中户(万) ", "散户(万) "};
constexpr const char* kClassLabels[] = {"特大 ", "大单 ", "中单 ", "小单 "};
constexpr const char* kSquare = "■ ";
// Slices: buy super, big, middle, small, then the sell classes.
constexpr int32_t kClassColours[] = {0x500F2A, 0x811C40, 0xB53068, 0xD84383, 0x083531, 0x156A66, 0x21A89D, 0x2DCEBA};
constexpr int kFlowSlots = 241;
constexpr int kQueueOrders = 50; // sizes a level lists
constexpr int kQueueLines = 7;
constexpr int8_t kLevel2Trade = 0x33; // a Level-2 tick that is no trade

// The Level-2 panels draw for Shanghai and Shenzhen securities on the
// intraday and K-line pages; all but the order queue only for Level-2
// markets.
bool Level2Entry(const QMVCMsgWnd* wnd, int nType, bool needLevelMarket)
{
    const StockUserInfo* stock = wnd ? wnd->GetCurrentStock() : nullptr;
    if (!stock || MakeMarket(stock->m_ciStockCode.m_cCodeType) != QMVMarket::Stock || (nType != 0 && nType != 1))
        return false;
    const uint16_t type = stock->m_ciStockCode.m_cCodeType;
    return needLevelMarket ? MakeLevelMarket(type) : !MakeIndexMarket(type);
}

// Lots of a Level-2 panel: 100 for the Shanghai market traded by the share, else by the stock.
int32_t Level2Lot(const StockUserInfo& stock, int nHand)
{
    const uint16_t type = stock.m_ciStockCode.m_cCodeType;
    if (type == QMVMarket::ShanghaiByShare)
        return 100;
    return std::max(1, QMVCMsgWnd::GetStockHand2(&stock.m_ciStockCode, nHand));
}

// Volumes in lots, in 万 above 10000 lots.
void LotText(double shares, int32_t lot, QMVCHqDataBuffer* text)
{
    const double lots = shares / lot;
    if (lots > 10000)
    {
        QMVCMsgWnd::LongToString3(lots / 10000, 0, 1, 2, text, 0);
        text->AddStr("万");
    }
    else
        QMVCMsgWnd::LongToString3(double(QMVToInt32(lots)), 0, 1, 0, text, 0);
}

// Smaller fonts while fits() says no, down to 9 points.
template <class Fits>
void ShrinkUntil(QMVCVugCDC& dc, Fits fits)
{
    const auto font = dc.m_pFont();
    if (!font)
        return;
    for (qreal size = font->PointSize() - 1; size >= 9 && !fits(); size -= 1)
        dc.SelectObjectFont(QMVCMacFont::Create(font->Family(), size));
}

// A server that withholds the user's Level-2 data leaves the records empty:
// the panel says so in place of an empty form. The window holds a right once
// the server has answered for it.
bool Level2Denied(QMVCVugCDC& dc, const QMVCMsgWnd& wnd, int left, int top, int right, int bottom)
{
    const auto& level = wnd.m_pLevelRight();
    if (!level || level->MakeHaveRight() != 0)
        return false;
    constexpr const char* kDenied = "无Level-2行情权限";
    const QMVCVugSize size = dc.GetTextExtent(kDenied);
    dc.TextOut(left + std::max(0, (right - left - size.width) / 2), top + std::max(0, (bottom - top - size.height) / 2),
               kDenied, QMVPanelText::Style().m_FixTextColor, 0);
    return true;
}

// Whether a Level-2 panel draws its figures: it is one for the window's
// stock and page, and its data is not withheld (which it says in place).
bool Level2Shown(QMVCVugCDC& dc, const QMVCMsgWnd* wnd, int nType, bool needLevelMarket, int left, int top, int right,
                 int bottom)
{
    return Level2Entry(wnd, nType, needLevelMarket) && !Level2Denied(dc, *wnd, left, top, right, bottom);
}

void ShareText(double part, double total, QMVCHqDataBuffer* text)
{
    if (total > 0)
    {
        QMVCMsgWnd::LongToString3(part * 100 / total, 0, 1, 2, text, 0);
        text->AddStr("%");
    }
    else
        QMVCMsgWnd::LongToString(0, 0, 0, 2, text);
}
} // namespace

void QMVCNowAndTrace::DrawLevelTractor(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                       int nType)
{
    (void)bottom, (void)lineCol;
    if (!Level2Shown(dc, m_pMsgWnd, nType, true, left, top, right, bottom))
        return;
    m_cRow = 10;
    const auto& style = QMVPanelText::Style();
    const int c = (right - left) / 9;
    for (int i = 0; i < 9 && i < int(std::size(kTractorHeadings)); ++i)
        dc.TextOut(i == 0 ? left + 4 : int(float(left - 4) + float(i * c)), top + 3, kTractorHeadings[i],
                   style.m_FixTextColor, 0);
}

void QMVCNowAndTrace::DrawZijinLiuxiang(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                        int nType)
{
    (void)lineCol;
    if (!Level2Shown(dc, m_pMsgWnd, nType, true, left, top, right, bottom))
        return;
    m_cRow = 10;
    const auto& style = QMVPanelText::Style();
    const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock();
    const int rowHeight = (bottom - top) / (m_cRow + 1); // whole pixels
    const float h = float(rowHeight);
    const int c = (right - left) / 6;
    // The rows stand one row height apart: a taller font would run into
    // the row under it.
    QMVPanelText::FontScope fonts(dc);
    ShrinkUntil(dc, [&] { return dc.m_pFont()->GetFontHeight() <= int(h) - 1; });
    for (int i = 0; i < 6; ++i)
        dc.TextOut(i == 0 ? left + 4 : left - 4 + i * c, top + 3, kFlowHeadings[i], style.m_FixTextColor, 0);
    m_pMsgWnd->m_nCurPhoneTrend = std::clamp(m_pMsgWnd->m_nCurPhoneTrend, 0, kFlowSlots - 1);
    m_pMsgWnd->m_nShowPhoneTrend = m_cRow - 1;
    const auto& flow = m_pMsgWnd->m_pLevelPhoneTrend;
    // The latest nine minutes with data, oldest first.
    int start = 0;
    int k = 1;
    for (int s = m_pMsgWnd->m_nCurPhoneTrend; s >= 0; --s)
    {
        if (flow[size_t(s)].m_lTime == 0)
            continue;
        dc.Line(left, int(float(top + 6) + float(k) * h), right, int(float(top + 6) + float(k) * h), style.m_GridColor);
        start = s;
        if (++k >= m_cRow)
            break;
    }
    if (k < m_cRow)
        start = 0;
    const int32_t unit = QMVCMsgWnd::GetStockPriceUnit(stock->m_ciStockCode.m_cCodeType) * 10000;
    int row = 1;
    for (int s = start; s < kFlowSlots && row < m_cRow; ++s)
    {
        if (flow[size_t(s)].m_lTime == 0)
            continue;
        DrawZijinliuxiangTrace(dc, left, right, int(float(top + 3) + float(row) * h), s, unit);
        ++row;
    }
    dc.Line(left, int(float(top + 6) + float(row) * h), right, int(float(top + 6) + float(row) * h), style.m_GridColor);
}

void QMVCNowAndTrace::DrawZijinliuxiangTrace(QMVCVugCDC& dc, int left, int right, int top, int nPos, int iUnit)
{
    if (!m_pMsgWnd || nPos < 0 || nPos >= kFlowSlots)
        return;
    const LevelPhoneTrend& point = m_pMsgWnd->m_pLevelPhoneTrend[size_t(nPos)];
    if (point.m_lTime == 0)
        return;
    const auto& style = QMVPanelText::Style();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02ld:%02ld", long(point.m_lTime / 10000), long((point.m_lTime / 100) % 100));
    int x = left + 4;
    int width = dc.TextOut(x, top + 4, clock, style.m_clXianShou, 0);
    const float c = float(right - left) / 6.0f;
    const float figures[] = {point.m_fRetailMain + point.m_fRetailLarge, point.m_fRetailMain, point.m_fRetailLarge,
                             point.m_fRetailMidHold, point.m_fRetailSmall};
    for (float figure : figures)
    {
        x = int(float(x) + std::max(float(width + 4), c));
        width = m_pMsgWnd->DrawFloat(dc, figure, 0, float(iUnit), 2, x, top + 4, -1);
    }
}

namespace
{

// The main buys and sells of the four order classes, largest first.
struct ClassVolumes
{
    float buy[4] = {};
    float sell[4] = {};
    int32_t lot = 100;
    double B = 0; // all buys
    double S = 0; // all sells
};

// The pie's radius and the height of its centre. In a narrow panel the pie
// gives up width to the table, down to a radius of 20, and stands in the
// middle of the height.
std::pair<int, int> PieCircle(QMVCVugCDC& dc, int left, int top, int right, int bottom)
{
    const int halfWidth = (right - left) / 2;
    const int halfHeight = (bottom - top) / 2;
    int r = std::min(halfWidth - 2, halfHeight - 2);
    int cy = top + r + 2;
    const auto width = [&](const char* t) { return int(dc.GetTextExtent(t).width); };
    const int half = dc.GetChineseTextExtent(kSquare, nullptr, 14).width + width("特大 ") + width("000.00万") +
                     width("100.00%") + 13;
    const int most = (right - left - 10 - 2 * half) / 2;
    if (most < r)
    {
        r = std::max(20, most);
        cy = top + (bottom - top) / 2;
    }
    return {r, cy};
}

// The pie of the eight classes, the buys' four colours then the sells'.
void DrawClassPie(QMVCVugCDC& dc, const ClassVolumes& v, int left, int r, int cy)
{
    std::vector<std::pair<float, int32_t>> slices;
    for (int k = 0; k < 4; ++k)
        if (v.buy[k] > 0)
            slices.push_back({v.buy[k], kClassColours[k]});
    for (int k = 0; k < 4; ++k)
        if (v.sell[k] > 0)
            slices.push_back({v.sell[k], kClassColours[4 + k]});
    if (r > 0)
        dc.DrawPie({left + r + 2, cy}, float(r), slices);
}

// Whether every class's label, volume and share, and both totals, stay
// inside their half of the table (of width 2 half, c6 a sixth of it) in the
// font of the moment.
bool ClassTableFits(QMVCVugCDC& dc, const ClassVolumes& v, int half, int c6, int square)
{
    QMVCHqDataBuffer text;
    const auto width = [&](const char* t) { return int(dc.GetTextExtent(t).width); };
    int label = 0, volume = 0, share = 0;
    for (int k = 0; k < 4; ++k)
        label = std::max(label, width(kClassLabels[k]));
    for (int k = 0; k < 4; ++k)
        for (double value : {double(v.buy[k]), double(v.sell[k])})
        {
            LotText(value, v.lot, &text);
            volume = std::max(volume, width(text.m_lpszBuffer() + 1));
            ShareText(value, v.B + v.S, &text);
            share = std::max(share, width(text.m_lpszBuffer() + 1));
        }
    const int o = std::max(square + label + 6, c6);
    const int o2 = std::max(o + volume + 3, 2 * c6);
    int total = 0;
    for (double value : {v.B, v.S})
    {
        LotText(value, v.lot, &text);
        total = std::max(total, width("共 ") + width(text.m_lpszBuffer() + 1));
    }
    return o2 + share <= half - 4 && total <= 2 * c6 - 3;
}

// The table of the classes from x0 rightwards: the buys' half and the sells',
// a title row, the totals, then a row for each class with its volume and
// share. A narrow table takes a smaller font.
void DrawClassTable(QMVCVugCDC& dc, const ClassVolumes& v, int x0, int top, int right, int bottom)
{
    const auto& style = QMVPanelText::Style();
    const int xm = x0 + (right - x0) / 2;
    const float step = float(bottom - top) / 6.0f;
    const int y1 = int(float(top) + step);
    dc.Line(x0, top, x0, bottom, style.m_GridColor);
    dc.Line(xm, top, xm, bottom, style.m_GridColor);
    dc.Line(x0, y1, right, y1, style.m_GridColor);
    const int half = (right - x0) / 2;
    const int c6 = (right - x0) / 6;
    const int square = dc.GetChineseTextExtent(kSquare, nullptr, 14).width;
    QMVPanelText::FontScope fonts(dc);
    ShrinkUntil(dc, [&] { return ClassTableFits(dc, v, half, c6, square); });
    dc.TextOut(x0 + (half - square) / 2, top + 3, "主买(手)", style.m_FixTextColor, 0);
    dc.TextOut(x0 + half + (half - square) / 2, top + 3, "主卖(手)", style.m_FixTextColor, 0);
    QMVCHqDataBuffer text;
    const auto figure = [&](int x, int y, double value, bool share)
    {
        if (share)
            ShareText(value, v.B + v.S, &text);
        else
            LotText(value, v.lot, &text);
        return dc.TextOut(x, y, text.m_lpszBuffer() + 1, style.m_TitleColor, 0);
    };
    for (int side = 0; side < 2; ++side)
    {
        const int x = side == 0 ? x0 : xm;
        const int w = dc.TextOut(x, y1 + 3, "共 ", style.m_FixTextColor, 0);
        figure(x + w, y1 + 3, side == 0 ? v.B : v.S, false);
        figure(x + 2 * c6, y1 + 3, side == 0 ? v.B : v.S, true);
    }
    int y = y1;
    for (int k = 0; k < 4; ++k)
    {
        y = int(float(y) + step);
        dc.TextOut(x0, y + 3, kSquare, kClassColours[k], 0);
        dc.TextOut(xm, y + 3, kSquare, kClassColours[4 + k], 0);
        const int wl = std::max(dc.TextOut(x0 + square + 3, y + 3, kClassLabels[k], style.m_TitleColor, 0),
                                dc.TextOut(xm + square + 3, y + 3, kClassLabels[k], style.m_TitleColor, 0));
        const int o = std::max(square + wl + 6, c6);
        const int wv = std::max(figure(x0 + o, y + 3, v.buy[k], false), figure(xm + o, y + 3, v.sell[k], false));
        const int o2 = std::max(o + wv + 3, 2 * c6);
        figure(x0 + o2, y + 3, v.buy[k], true);
        figure(xm + o2, y + 3, v.sell[k], true);
        dc.Line(x0, y, right, y, style.m_GridColor);
    }
    // The last row closes on the panel's foot, as the others on the row under them.
    dc.Line(x0, bottom - 1, right, bottom - 1, style.m_GridColor);
}

} // namespace

void QMVCNowAndTrace::DrawDadanJiankong(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                        int nType)
{
    (void)lineCol;
    if (!Level2Shown(dc, m_pMsgWnd, nType, true, left, top, right, bottom))
        return;
    const StockUserInfo& stock = *m_pMsgWnd->GetCurrentStock();
    const VolStatistics& s = m_pMsgWnd->m_VolStatistics;
    ClassVolumes v{{s.m_BuyVOL.m_fSuper, s.m_BuyVOL.m_fBig, s.m_BuyVOL.m_fMiddle, s.m_BuyVOL.m_fSmall},
                   {s.m_SellVOL.m_fSuper, s.m_SellVOL.m_fBig, s.m_SellVOL.m_fMiddle, s.m_SellVOL.m_fSmall},
                   Level2Lot(stock, 100)};
    for (int k = 0; k < 4; ++k)
        v.B += v.buy[k], v.S += v.sell[k];
    const auto [r, cy] = PieCircle(dc, left, top, right, bottom);
    DrawClassPie(dc, v, left, r, cy);
    DrawClassTable(dc, v, left + 2 * std::max(r, 0) + 10, top, right, bottom);
}

int QMVCNowAndTrace::DrawGridOrder(QMVCVugCDC& dc, int left, int right, int top, int nPos, int nCol, float fValue,
                                   int nHand, int32_t lColor)
{
    (void)right, (void)nPos, (void)nCol;
    QMVCHqDataBuffer text;
    QMVCMsgWnd::LongToString(QMVToInt32(fValue), 0, std::max(1, nHand), 0, &text);
    return dc.TextOut(left, top, text.m_lpszBuffer() + 1, lColor, 0);
}

void QMVCNowAndTrace::DrawGridLevel2OrderQueue(QMVCVugCDC& dc, int left, int top, int right, int bottom,
                                               int32_t lineCol, int nType)
{
    (void)lineCol;
    if (!Level2Shown(dc, m_pMsgWnd, nType, false, left, top, right, bottom))
        return;
    m_cRow = 10;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    const auto& style = ctx.style;
    const float h = float(bottom - top) / 10.0f;
    const int half = (right - left) / 2;
    const float w = (float(half) - 2) / 8.0f;
    const int xm = int(float(left) + float(right - left) * 0.5f);
    QMVPanelText::FontScope fonts(dc);
    fonts.SelectChinese(m_szFont.height, int(w));
    ctx.L = Level2Lot(*ctx.stock, ctx.Stock().m_nHand & 0xFFFF);
    dc.Line(xm, top, xm, bottom, style.m_GridColor);
    DrawQueueOrders(ctx, m_pMsgWnd->m_LevelOrderSell, left, xm, style.m_DownColor, h, w);
    DrawQueueOrders(ctx, m_pMsgWnd->m_LevelOrderBuy, xm, right, style.m_UpColor, h, w);
    const int y1 = int(float(top) + h);
    const int y2 = int(float(y1) + h);
    DrawQueueHead(ctx, m_pMsgWnd->m_LevelOrderSell, left, top, y1, "委卖队列", "卖一 ");
    dc.Line(left, y2, xm, y2, style.m_GridColor);
    DrawQueueHead(ctx, m_pMsgWnd->m_LevelOrderBuy, xm, int(float(y2) - 2 * h), y1, "委买队列", "买一 ");
    dc.Line(xm, y2, right, y2, style.m_GridColor);
    DrawBookTotals(ctx, int(float(bottom) - h));
}

// The orders waiting at the best price of one side, line by line from the
// third row, each cell w wide at least (h the row height).
void QMVCNowAndTrace::DrawQueueOrders(QMVPanelContext& ctx, const LevelOrderQueue& queue, int from, int to,
                                      int32_t colour, float h, float cell)
{
    if (queue.m_nSize < 1)
        return;
    QMVCVugCDC& dc = ctx.dc;
    const int w = int(cell);
    const LevelOrderQueue_Item& level = queue.data[0];
    const int n = std::clamp(int(level.NumOrders), 0, kQueueOrders);
    int i = 0;
    float y = float(int(float(ctx.top) + 2 * h));
    for (int line = 0; line < kQueueLines && y < float(ctx.bottom) && i < n; ++line, y = float(int(y + h)))
    {
        int x = from;
        while (i < n && x < to)
        {
            QMVCHqDataBuffer text;
            QMVCMsgWnd::LongToString(QMVToInt32(level.OrderQty[i]), 0, ctx.L, 0, &text);
            const int cellWidth = std::max(w, int(dc.GetTextExtent(text.m_lpszBuffer() + 1).width));
            if (x + cellWidth > to)
                break;
            const int drawn = DrawGridOrder(dc, x, to, int(y), line, i, level.OrderQty[i], ctx.L, colour);
            x += std::max(w, drawn + 4);
            ++i;
        }
    }
}

// A side's head: its title and time, then on the second row the best price,
// its volume and its count of orders.
void QMVCNowAndTrace::DrawQueueHead(QMVPanelContext& ctx, const LevelOrderQueue& queue, int x, int titleY, int y1,
                                    const char* title, const char* best)
{
    QMVCVugCDC& dc = ctx.dc;
    const auto& style = ctx.style;
    ClickMaiMaiPrice* cell = &m_cells[size_t(kOrderQueueCell)];
    int at = x + dc.TextOut(x, titleY, title, style.m_TitleColor, 0) + 4;
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d", queue.DataTimeStamp / 10000, (queue.DataTimeStamp / 100) % 100,
                  queue.DataTimeStamp % 100);
    dc.TextOut(at, titleY, stamp, style.m_TitleColor, 0);
    at = x + dc.TextOut(x, y1, best, style.m_clWhite, 0) + 4;
    const bool present = queue.m_nSize >= 1;
    const int32_t price = present ? QMVToInt32(double(queue.data[0].Price) * ctx.u) : 0;
    at += DrawCellPrice(ctx, cell, price, ctx.p, at, y1) + 4;
    at += ctx.Count(present ? queue.DataStatus : 0, ctx.L, style.m_clXianShou, at, y1) + 4;
    ctx.Count(present ? queue.data[0].NumOrders : 0, 1, style.m_clXianShou, at, y1);
}

// The foot: the totals and average prices of the whole book and their
// difference, on the row from y3.
void QMVCNowAndTrace::DrawBookTotals(QMVPanelContext& ctx, int y3)
{
    QMVCVugCDC& dc = ctx.dc;
    const auto& style = ctx.style;
    ClickMaiMaiPrice* cell = &m_cells[size_t(kOrderQueueCell)];
    const LevelRealTime& book = m_pMsgWnd->m_DataLevel;
    const int left = ctx.left;
    dc.Line(left, y3, ctx.right, y3, style.m_GridColor);
    const float c = float(ctx.right - left) / 10.0f;
    const int w0 = dc.GetTextExtent("总卖 ").width;
    const float d = 2 * c - float(w0);
    dc.TextOut(left, y3, "总卖 ", style.m_TitleColor, 0);
    ctx.Count(QMVToInt32(book.m_fSellTotal), ctx.L, style.m_clXianShou, left + w0, y3);
    const int x1 = int(float(left + w0) + d);
    dc.TextOut(x1, y3, "均价 ", style.m_TitleColor, 0);
    DrawCellPrice(ctx, cell, QMVToInt32(book.WeightedAvgOfferPx), ctx.p, x1 + w0, y3);
    const int x2 = int(float(x1 + w0) + c);
    dc.TextOut(x2, y3, "总买 ", style.m_TitleColor, 0);
    ctx.Count(QMVToInt32(book.m_fBuyTotal), ctx.L, style.m_clXianShou, x2 + w0, y3);
    const int x3 = int(float(x2 + w0) + d);
    dc.TextOut(x3, y3, "均价 ", style.m_TitleColor, 0);
    DrawCellPrice(ctx, cell, QMVToInt32(book.WeightedAvgBidPx), ctx.p, x3 + w0, y3);
    const int x4 = int(float(x3 + w0) + c);
    dc.TextOut(x4, y3, "单差 ", style.m_TitleColor, 0);
    ctx.Count(QMVToInt32(double(book.m_fSellTotal) - QMVToInt32(book.m_fBuyTotal)), ctx.L, style.m_clXianShou, x4 + w0,
              y3);
}

void QMVCNowAndTrace::DrawGridDataZhubi(QMVCVugCDC& dc, int left, int right, int top, int nPos, uint16_t cCodeType,
                                        int32_t lPreClose, int iUnit, int sDecimal, int nHand, int cTraceLine)
{
    if (!m_pMsgWnd || nPos < 0)
        return;
    const int count = std::min<int>(m_pMsgWnd->m_nCurLevelTraceDataCount, int(m_pMsgWnd->m_pLeveltraData.size()));
    if (nPos >= count)
        return;
    const auto& ticks = m_pMsgWnd->m_pLeveltraData;
    const StockTick& tick = ticks[size_t(nPos)];
    const int64_t when = int64_t(QMVCMsgWnd::GetTimer(cCodeType, tick.m_nTime, false));
    if (when == 0 || tick.m_nBuyOrSell == kLevel2Trade)
        return;
    const auto& style = QMVPanelText::Style();
    const float c = float(right - left) / float(std::max(1, cTraceLine));
    const QMVCVugTime time(when);
    const int previousMinute = nPos > 0 ? ticks[size_t(nPos - 1)].m_nTime : 0;
    const int seconds = uint8_t(tick.m_cReserved);
    char clock[16];
    if (previousMinute == tick.m_nTime && seconds != 0)
        std::snprintf(clock, sizeof clock, "%4s.%02d", " ", seconds);
    else
        std::snprintf(clock, sizeof clock, "%02d:%02d", time.GetHour(), time.GetMinute());
    const int wT = dc.TextOut(left + 4, top, clock, style.m_clFenshiBottomHor, 0);
    const int x1 = int(std::max(float(left + wT + m_szFont.width + 8), float(left) + c));
    const int wP = m_pMsgWnd->DrawText(dc, tick.m_lNewPrice, lPreClose, iUnit, sDecimal, x1, top, -1, false, true,
                                       false, false, 0);
    const int x2 = int(std::max(float(x1 + wP + m_szFont.width + 2), float(left) + 2 * c));
    const StockTick& before = ticks[size_t(nPos > 0 ? nPos - 1 : nPos)];
    const int direction = tick.m_lNewPrice <= before.m_lBuyPrice ? -1 : tick.m_lNewPrice >= before.m_lSellPrice ? 1 : 0;
    m_pMsgWnd->DrawText(dc, direction, 0, 1, 0, x2, top, -1, true, false, false, false, 0);
    QMVCHqDataBuffer volume;
    QMVCMsgWnd::LongToString(QMVToInt32(double(tick.m_lCurrent)), 0, std::max(1, nHand), 0, &volume);
    dc.TextOut(x2 + 4, top, volume.m_lpszBuffer() + 1, style.m_clXianShou, 0);
}
