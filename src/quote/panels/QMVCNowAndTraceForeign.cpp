// The now-price panels of foreign-exchange rates.
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVPanelRows.h"
#include "quote/panels/QMVPanelText.h"

#include <algorithm>

namespace
{
constexpr const char* kNoDetail = "无相关明细数据";

// Taking the field as a template argument makes each record field its own plain function, which
// the constexpr cell tables below can hold. Every figure is drawn against ctx.p.
template <int32_t HSWHRealTime::*Field>
int Price(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.WH(), Field), ctx.p, x, y);
}
// The high and low against 0: in the rise colour whenever they trade.
template <int32_t HSWHRealTime::*Field>
int Extreme(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.WH(), Field), 0, x, y);
}
int PrevClose(QMVPanelContext& ctx, int x, int y)
{
    // The close is compared with itself, so it can be neither above nor below its reference.
    return ctx.Price(ctx.p, ctx.p, x, y);
}
int Amplitude(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Amplitude(ctx.WH().m_lMaxPrice, ctx.WH().m_lMinPrice, x, y);
}
// The cell's x is ignored, since the big rate starts at the panel's left edge. ctx.gap must be set
// before the values are drawn.
int BigPrice(QMVPanelContext& ctx, int, int y)
{
    return ctx.BigPrice(ctx.WH().m_lNewPrice, ctx.h, 6, ctx.left, y + ctx.gap, nullptr);
}
int Change(QMVPanelContext& ctx, int, int y)
{
    // The cell stands in row 1, which the big rate also covers, so the change goes one row height
    // lower and shares row 2 with the percentage.
    return ctx.Change(ctx.WH().m_lNewPrice, ctx.left + m_szFont.width + 4, int(float(y) + ctx.h));
}
int ChangePercent(QMVPanelContext& ctx, int, int y)
{
    const int32_t price = ctx.WH().m_lNewPrice;
    // With a newest price of zero or less there is nothing to compare, so a plain 0 is drawn, one
    // character width left of where a percentage would start.
    if (price < 1)
        return ctx.wnd.DrawText(ctx.dc, 0, 0, ctx.u, ctx.decimals, int(float(ctx.left) + ctx.w * 0.5f), y, -1, false,
                                true, false, false, 0);
    return ctx.ChangePercent(price, int(float(ctx.left) + ctx.w * 0.5f + float(m_szFont.width)), y);
}

// A label, then a blank value cell: only the first eight rows are drawn.
constexpr QMVPanelCell kReport[] = {
    {"开盘"}, {"     ", Price<&HSWHRealTime::m_lOpen>},
    {"最高"}, {"     ", Extreme<&HSWHRealTime::m_lMaxPrice>},
    {"最低"}, {"     ", Extreme<&HSWHRealTime::m_lMinPrice>},
    {"昨收"}, {"     ", PrevClose},
    {"卖出"}, {"     ", Price<&HSWHRealTime::m_lSellPrice>},
    {"买入"}, {"     ", Price<&HSWHRealTime::m_lBuyPrice>},
    {"均价"}, {"     "},
    {"振幅"}, {"     ", Amplitude},
    {"总手"}, {"     "},
    {"现手"}, {"     "},
    {"换手"}, {"     "},
    {"总额"}, {"     "},
    {"量比"}, {"     "},
    {"涨停"}, {"     "},
    {"跌停"}, {"     "},
    {"内盘"}, {"     "},
    {"外盘"}, {"     "},
};

// Two cells a row: the big rate over rows 0 and 1 of the left column.
constexpr QMVPanelCell kClassic[] = {
    {"    ", BigPrice},
    {"最高 ", Extreme<&HSWHRealTime::m_lMaxPrice>},
    {"    ", Change},
    {"最低 ", Extreme<&HSWHRealTime::m_lMinPrice>},
    {"    ", ChangePercent},
    {"开盘 ", Price<&HSWHRealTime::m_lOpen>},
    {"振幅 ", Amplitude},
    {"昨收 ", PrevClose},
    {"    "},
    {"    "},
    {"卖① "},
    {"    ", Price<&HSWHRealTime::m_lSellPrice>},
    {"买① "},
    {"    ", Price<&HSWHRealTime::m_lBuyPrice>},
    {"     "},
    {" "},
    {"     "},
    {" "},
    {"     "},
    {" "},
};

bool IsForex(const StockUserInfo* stock)
{
    return stock && MakeMarket(stock->m_ciStockCode.m_cCodeType) == QMVMarket::Forex;
}

// A row never gets lower than the font height less one. With a font height of 20, 340 pixels over
// 17 rows give exactly 20, which becomes 19; 170 pixels give 10, also raised to 19, and the rows
// then need more height than the panel has.
float RowHeight(int top, int bottom, int rows)
{
    const float h = float(bottom - top) / float(rows);
    return h <= float(m_szFont.height) ? float(m_szFont.height - 1) : h;
}

// The font of the frame: the character cell, larger rows in the newest-price
// layout, narrower than an eighth of a column.
void SelectPanelFont(QMVPanelText::FontScope& fonts, uint16_t mode, float h, float w)
{
    const int H = m_szFont.height;
    // With a character height of 20, newest-price rows of 40 pixels give a font of 32, while rows
    // of 24 would give 16 and stay at 20.
    fonts.SelectChinese(mode == QMVShowMode::NewPrice ? std::max(int(h) - 8, H) : H, int(w / 8));
}
} // namespace

void QMVCNowAndTrace::DrawGridReportDataForeignEx(QMVCVugCDC& dc, int left, int top, int right, int bottom,
                                                  int32_t lineCol, int nType)
{
    (void)lineCol;
    if (!m_pMsgWnd || !IsForex(m_pMsgWnd->GetCurrentStock()) || nType != 0)
        return;
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    // Leaving here keeps the paging fields as the previous drawing set them.
    if (mode == QMVShowMode::TraceAndNow)
        return;
    QMVPanelContext ctx(*this, dc, left, top, right, bottom);
    m_cCount = 34;
    m_cRow = 8;
    m_cPos = 0;
    // The height is shared out for all 17 rows of the table although m_cRow lets only 8 be drawn,
    // so cells 0 to 15 fill the upper part of the panel.
    ctx.h = RowHeight(top, bottom, 17);
    ctx.w = float(right - left) / 2;
    // Measured before the panel font is selected, so this spacing follows the font the dc arrived
    // with. Moving it below the selection could shift the values.
    const int reference = dc.GetTextExtent("开盘").width;
    QMVPanelText::FontScope fonts(dc);
    SelectPanelFont(fonts, mode, ctx.h, ctx.w);
    // Half the spare height centres the text: a row of 30 with a font height of 16 gives 7. Rows
    // lower than the font clamp to 0.
    const int v = std::max(0, int((ctx.h - float(fonts.SavedHeight())) * 0.5f));

    QMVPanelGrid grid;
    grid.rows = m_cRow;
    grid.quoteRows = m_cRow;
    grid.columns = 2;
    grid.cellCount = m_cCount;
    grid.rowHeight = ctx.h;
    grid.labelX = {left + 4, int(float(left) + ctx.w) + 4, 0};
    grid.labelDy = v;
    grid.valueDy = v;
    grid.tickLines = false;
    // The lowest top at which a row still fits whole above the bottom edge.
    grid.lastY = int(float(bottom) - ctx.h);
    auto rows = QMVGridRows(ctx, grid);
    if (mode != QMVShowMode::LevelTrace)
        QMVDrawPanelLabels(ctx, kReport, rows);
    // The widest label is measured even when level-trace mode has skipped the labels, so the
    // values keep their column. With left 0, a column of 100, a label of 30 and a reference of 32,
    // they start at 162.
    const int x0 = left + QMVWidestLabel(ctx, kReport, rows) + reference;
    for (auto& row : rows)
        row.places[1].valueX = int(float(x0) + ctx.w);
    QMVDrawPanelValues(ctx, kReport, rows);
}

namespace
{
// The classic panel; its other form centres its texts in their rows as the
// report layout does and draws no tick notice.
void DrawForeignClassic(QMVCNowAndTrace& panel, QMVCVugCDC& dc, int left, int top, int right, int bottom, bool centred)
{
    // Built before the mode check because the notice takes its colour from the context. The window
    // is used without a null test, so callers check it first.
    QMVPanelContext ctx(panel, dc, left, top, right, bottom);
    const uint16_t mode = ctx.wnd.m_ShowNowAndTrace;
    // The centred form leaves silently in the tick-only mode but goes on in level-trace mode,
    // where it draws values without labels.
    if (mode == QMVShowMode::TraceAndNow || (mode == QMVShowMode::LevelTrace && !centred))
    {
        if (!centred)
            dc.DrawText(kNoDetail, {left, top, right, top + 40}, 5, ctx.style.m_clWhite);
        return;
    }
    panel.m_cCount = 20;
    panel.m_cRow = 10;
    panel.m_cPos = 0;
    ctx.h = RowHeight(top, bottom, 10);
    ctx.w = float(right - left) / 2;
    const int reference = dc.GetTextExtent("    ").width;
    QMVPanelText::FontScope fonts(dc);
    SelectPanelFont(fonts, mode, ctx.h, ctx.w);
    const int v = centred ? std::max(0, int((ctx.h - float(fonts.SavedHeight())) * 0.5f)) : 4;

    QMVPanelGrid grid;
    grid.rows = panel.m_cRow;
    grid.quoteRows = panel.m_cRow;
    grid.columns = 2;
    grid.cellCount = panel.m_cCount;
    grid.rowHeight = ctx.h;
    grid.labelX = {left + 4, int(float(left) + ctx.w) + 4, 0};
    grid.labelDy = v;
    grid.valueDy = v;
    grid.tickLines = false;
    grid.lastY = int(float(bottom) - ctx.h);
    auto rows = QMVGridRows(ctx, grid);
    // Lines over rows 1 to 3 right of the big rate, over the later ones
    // across the panel.
    for (size_t r = 1; r < rows.size(); ++r)
        rows[r].lineFrom = r <= 3 ? int(float(left) + ctx.w) : left;
    if (mode != QMVShowMode::LevelTrace)
        QMVDrawPanelLabels(ctx, kClassic, rows);
    // Only the first seven rows, cells 0 to 13, decide the label width; the blank rows after them
    // have no say. The minimum keeps the copy inside a shorter grid.
    const std::vector<QMVPanelRow> upper(rows.begin(), rows.begin() + std::min<ptrdiff_t>(7, rows.size()));
    const int x0 = left + QMVWidestLabel(ctx, kClassic, upper) + reference;
    for (auto& row : rows)
    {
        // In the left column only the amplitude uses this x; the rate, its change and its
        // percentage place themselves from the panel's left edge.
        row.places[0].valueX = x0;
        row.places[1].valueX = int(float(x0) + ctx.w);
    }
    ctx.gap = centred ? 0 : 2; // the big rate stands 2 pixels below the row's text line
    QMVDrawPanelValues(ctx, kClassic, rows);
}
} // namespace

void QMVCNowAndTrace::DrawGridNowDataForeign(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                             int nType)
{
    (void)lineCol;
    // The window and stock are tested here because the drawing function relies on both.
    if (m_pMsgWnd && IsForex(m_pMsgWnd->GetCurrentStock()) && nType == 0)
        DrawForeignClassic(*this, dc, left, top, right, bottom, false);
}

void QMVCNowAndTrace::DrawGridReportDataForeign(QMVCVugCDC& dc, int left, int top, int right, int bottom,
                                                int32_t lineCol, int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && IsForex(m_pMsgWnd->GetCurrentStock()) && nType == 0)
        DrawForeignClassic(*this, dc, left, top, right, bottom, true);
}
