// The now-price panels of futures and overseas contracts: both read the
// futures record and share their tables.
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
constexpr const char* kNoDetail = "无相关明细数据";
constexpr int kClassicCells = 27;
constexpr int kReportCells = 51;

template <int32_t HSQHRealTime::*Field>
int Price(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.QH(), Field), ctx.p, x, y);
}
// The same 20 pixels further left or right of the cell.
template <int32_t HSQHRealTime::*Field>
int PriceBack(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(QMVRead(ctx.QH(), Field), ctx.p, x - 20, y);
}
int PrevClose(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.p, ctx.p, x, y);
}
int RecordPrevClose(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Price(ctx.QH().m_lPreClose, ctx.p, x, y);
}
template <auto Field>
int Volume(QMVPanelContext& ctx, int x, int y, int32_t colour)
{
    return ctx.Count(int64_t(QMVRead(ctx.QH(), Field)), ctx.L, colour, x, y);
}
int BigPrice(QMVPanelContext& ctx, int, int y)
{
    return ctx.BigPrice(ctx.QH().m_lNewPrice, ctx.h, 4, ctx.left, y + ctx.bigDy, nullptr);
}
int Change(QMVPanelContext& ctx, int, int y)
{
    return ctx.Change(ctx.QH().m_lNewPrice, ctx.left + m_szFont.width + 4,
                      ctx.changeOwnRow ? y : int(float(y) + ctx.h));
}
int ChangePercent(QMVPanelContext& ctx, int x, int y)
{
    return ctx.ChangePercent(ctx.QH().m_lNewPrice, x + ctx.gap, y + ctx.percentDy);
}
int Time(QMVPanelContext& ctx, int x, int y)
{
    const QMVCFenshiAnalysis* page = ctx.Intraday();
    const std::string text = page ? page->GetNewTime() : std::string();
    return text.empty() ? 0 : ctx.Text(x, y, text.c_str(), ctx.style.m_clWhite);
}
int AskVolume(QMVPanelContext& ctx, int x, int y)
{
    return Volume<&HSQHRealTime::m_lSellCount1>(ctx, x, y, ctx.style.m_clXianShou);
}
int BidVolume(QMVPanelContext& ctx, int x, int y)
{
    return Volume<&HSQHRealTime::m_lBuyCount1>(ctx, x, y, ctx.style.m_clXianShou);
}
int Current(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Other().m_lCurrent, ctx.L, ctx.style.m_clXianShou, x, y);
}
int Total(QMVPanelContext& ctx, int x, int y)
{
    return Volume<&HSQHRealTime::m_lTotal>(ctx, x, y, ctx.style.m_clTotalHand);
}
int OpenInterest(QMVPanelContext& ctx, int x, int y)
{
    return Volume<&HSQHRealTime::m_lChiCangLiang>(ctx, x, y, ctx.style.m_clTotalHand);
}
// The day's change of open interest: a fall keeps its minus, a rise shows a
// blank in its place.
int InterestChange(QMVPanelContext& ctx, int x, int y)
{
    // A fall keeps its minus; a rise stands in line with the figures above
    // it, without a blank for its sign.
    const int32_t change = QMVToInt32(double(ctx.QH().m_lChiCangLiang) - ctx.QH().m_lPreCloseChiCang);
    return ctx.wnd.DrawText(ctx.dc, change, 0, std::max(1, ctx.L), 0, x, y, ctx.style.m_clTotalHand, false, true,
                            change < 0, false, 0, 0x1);
}
int Inside(QMVPanelContext& ctx, int x, int y)
{
    const uint32_t inside = ctx.Other().m_lInside;
    return ctx.Count(inside, ctx.L, inside != 0 ? ctx.style.m_DownColor : -1, x, y);
}
int Outside(QMVPanelContext& ctx, int x, int y)
{
    return ctx.Count(ctx.Other().m_lOutside, ctx.L, -1, x, y);
}

// Cell n stands in row n / 3, column n % 3.
constexpr QMVPanelCell kClassic[kClassicCells] = {
    {"\t   ", BigPrice},
    {"卖①   ", Price<&HSQHRealTime::m_lSellPrice1>},
    {" ", AskVolume},
    {"    ", Change},
    {"买①   ", Price<&HSQHRealTime::m_lBuyPrice1>},
    {" ", BidVolume},
    {"    ", ChangePercent},
    {"现手   ", Current},
    {" "},
    {"时间 ", Time},
    {"现结算 ", Price<&HSQHRealTime::m_lJieSuanPrice>},
    {" "},
    {"开盘 ", Price<&HSQHRealTime::m_lOpen>},
    {"昨结算 ", PrevClose},
    {" "},
    {"最高 ", Price<&HSQHRealTime::m_lMaxPrice>},
    {"最低   ", Price<&HSQHRealTime::m_lMinPrice>},
    {" "},
    {"总手 ", Total},
    {"涨停板 ", Price<&HSQHRealTime::m_lUPPER_LIM>},
    {" "},
    {"持仓 ", OpenInterest},
    {"跌停板 ", Price<&HSQHRealTime::m_lLOWER_LIM>},
    {" "},
    {"内盘 ", Inside},
    {"外盘   ", Outside},
    {" "},
};

constexpr const char* kBlank = "\t   ";
// One labelled row of three cells: the label, then the value cells.
#define QMV_ROW(label, second, third)                                                                                  \
    {label}, {kBlank, second},                                                                                         \
    {                                                                                                                  \
        kBlank, third                                                                                                  \
    }

// The cells of the report's ask and bid volumes.
constexpr int kAskVolumeCell = 14;
constexpr int kBidVolumeCell = 17;

constexpr QMVPanelCell kFuturesReport[kReportCells] = {
    QMV_ROW("开盘", nullptr, Price<&HSQHRealTime::m_lOpen>),
    QMV_ROW("最高", nullptr, Price<&HSQHRealTime::m_lMaxPrice>),
    QMV_ROW("最低", nullptr, Price<&HSQHRealTime::m_lMinPrice>),
    QMV_ROW("昨收", nullptr, PrevClose),
    QMV_ROW("卖出", Price<&HSQHRealTime::m_lSellPrice1>, AskVolume),
    QMV_ROW("买入", Price<&HSQHRealTime::m_lBuyPrice1>, BidVolume),
    QMV_ROW("均价", nullptr, nullptr),
    QMV_ROW("总手", nullptr, Total),
    QMV_ROW("现手", nullptr, Current),
    QMV_ROW("涨停", nullptr, Price<&HSQHRealTime::m_lUPPER_LIM>),
    QMV_ROW("跌停", nullptr, Price<&HSQHRealTime::m_lLOWER_LIM>),
    QMV_ROW("持仓", nullptr, OpenInterest),
    QMV_ROW("结算", nullptr, Price<&HSQHRealTime::m_lJieSuanPrice>),
    QMV_ROW("日增", nullptr, InterestChange),
    QMV_ROW("昨结", nullptr, Price<&HSQHRealTime::m_lPreJieSuanPrice>),
    QMV_ROW("内盘", nullptr, Inside),
    QMV_ROW("外盘", nullptr, Outside),
};

// The overseas report: the record's previous close, the stock's as the
// previous settlement, and the ask and bid prices 20 pixels left.
constexpr QMVPanelCell kOverseasReport[kReportCells] = {
    QMV_ROW("开盘", nullptr, Price<&HSQHRealTime::m_lOpen>),
    QMV_ROW("最高", nullptr, Price<&HSQHRealTime::m_lMaxPrice>),
    QMV_ROW("最低", nullptr, Price<&HSQHRealTime::m_lMinPrice>),
    QMV_ROW("昨收", nullptr, RecordPrevClose),
    QMV_ROW("卖出", PriceBack<&HSQHRealTime::m_lSellPrice1>, AskVolume),
    QMV_ROW("买入", PriceBack<&HSQHRealTime::m_lBuyPrice1>, BidVolume),
    QMV_ROW("均价", nullptr, nullptr),
    QMV_ROW("总手", nullptr, Total),
    QMV_ROW("现手", nullptr, Current),
    QMV_ROW("涨停", nullptr, Price<&HSQHRealTime::m_lUPPER_LIM>),
    QMV_ROW("跌停", nullptr, Price<&HSQHRealTime::m_lLOWER_LIM>),
    QMV_ROW("持仓", nullptr, OpenInterest),
    QMV_ROW("结算", nullptr, Price<&HSQHRealTime::m_lJieSuanPrice>),
    QMV_ROW("日增", nullptr, InterestChange),
    QMV_ROW("昨结", nullptr, PrevClose),
    QMV_ROW("内盘", nullptr, Inside),
    QMV_ROW("外盘", nullptr, Outside),
};
#undef QMV_ROW

bool OfFamily(const StockUserInfo* stock, uint16_t family)
{
    return stock && MakeMarket(stock->m_ciStockCode.m_cCodeType) == family;
}

// The value x of the three columns: the middle of the first, then one and a
// half and two column widths in.
std::array<int, 3> ValueX(int left, float C, int back)
{
    return {int(float(left) + C / 2) - back, int(float(left) + C + C / 2) - back, int(float(left) + 2 * C) - back};
}

struct Layout
{
    int rows = 0;
    int last = 0;
    int columns = 3;
    int parts = 4;
    bool ticks = false; // ticks only
};

// The forms of the nine-row block.
enum class Block
{
    Futures,        // the classic futures panel
    Overseas,       // the classic overseas panel: no tick-only list
    FuturesReport,  // the block placed as the report layout places its rows
    OverseasReport, // the same, with the change and percent as classic
};

// The height of each of the rows between top and bottom, at least the font's
// width less one.
float ContractRowHeight(int top, int bottom, int rows)
{
    const int size = m_szFont.width;
    const float h = float(bottom - top) / float(std::max(1, rows));
    return h <= float(size) ? float(size - 1) : h;
}

// How the block is cut up in a display mode, with T ticks to show; the
// panel's quote rows and cells are set to match.
Layout ClassicLayout(QMVCNowAndTrace& panel, uint16_t mode, bool report, int T)
{
    panel.m_cCount = kClassicCells;
    panel.m_cRow = kClassicCells / 3;
    Layout layout{9, kClassicCells};
    if (mode == QMVShowMode::Trace)
        layout.rows = T + 8, layout.last = T + kClassicCells - 1;
    else if (mode == QMVShowMode::TraceAndNow || (mode == QMVShowMode::LevelTrace && !report))
    {
        panel.m_cRow = 0;
        panel.m_cCount = 0;
        layout.last = T;
        layout.columns = 1;
        layout.ticks = true;
        layout.rows = mode == QMVShowMode::LevelTrace ? int8_t(T) / 2 : T;
        if (mode == QMVShowMode::LevelTrace)
            layout.parts = 8;
    }
    return layout;
}

// The block's font for rows of height H and columns of width C; the text's
// offset from a row's top.
int SelectClassicFont(QMVPanelText::FontScope& fonts, uint16_t mode, const Layout& layout, bool report, float H,
                      float C)
{
    const int size = m_szFont.width;
    const int F = mode == QMVShowMode::TraceAndNow ? qRound(H) : mode == QMVShowMode::NewPrice ? qRound(H) - 8 : size;
    if (layout.ticks)
        fonts.Select(F, int(C * 100 / float(layout.parts) / 100));
    else
        fonts.SelectChinese(F, int(C * 100 / 6 / 100));
    return report ? std::max(0, int((H - float(fonts.SavedHeight())) * 0.5f)) : 4;
}

QMVPanelGrid ClassicGrid(const QMVCNowAndTrace& panel, const Layout& layout, int left, int bottom, float H, float C,
                         int V)
{
    QMVPanelGrid grid;
    grid.rows = layout.rows;
    grid.quoteRows = panel.m_cRow;
    grid.columns = 3;
    grid.firstCell = 3 * panel.m_cPos;
    grid.cellCount = panel.m_cCount;
    grid.rowHeight = H;
    grid.labelX = QMVColumnX(left, C);
    for (auto& x : grid.labelX)
        x += 4;
    grid.valueX = ValueX(left, C, 0);
    grid.labelDy = V;
    grid.valueDy = V;
    grid.lineFrom = int(float(left) + C);
    grid.lastY = int(float(bottom) - H);
    return grid;
}

// Where each form puts its figures: the tick columns, the gap before the
// percent, and the report forms' big price and change rows.
void PlaceClassicFigures(QMVPanelContext& ctx, Block form, uint16_t mode, const Layout& layout, bool report, int left,
                         float H, float C)
{
    ctx.L = QMVCMsgWnd::GetStockHand(ctx.type, ctx.QH().m_nHand & 0xFFFF);
    ctx.tickParts = form == Block::Futures ? layout.parts : 4;
    ctx.gap = form == Block::Futures ? 4 : 0;
    if (report)
    {
        ctx.bigDy = 0;
        ctx.changeOwnRow = form == Block::FuturesReport;
        ctx.percentDy = form == Block::FuturesReport ? -int(H) : 0;
    }
    if (form == Block::Futures && mode == QMVShowMode::LevelTrace)
    {
        ctx.tickLeft2 = int(float(left) + C / 2);
        ctx.tickShift2 = layout.rows - 3;
    }
}

// The nine-row block of a futures or overseas contract.
void DrawClassic(QMVCNowAndTrace& panel, QMVCVugCDC& dc, int left, int top, int right, int bottom, Block form)
{
    QMVPanelContext ctx(panel, dc, left, top, right, bottom);
    const uint16_t mode = ctx.wnd.m_ShowNowAndTrace;
    const bool overseas = form == Block::Overseas;
    const bool report = form == Block::FuturesReport || form == Block::OverseasReport;
    if (overseas && (mode == QMVShowMode::TraceAndNow || mode == QMVShowMode::LevelTrace))
    {
        dc.DrawText(kNoDetail, {left, top, right, top + 40}, 5, ctx.style.m_clWhite);
        return;
    }
    const Layout layout = ClassicLayout(panel, mode, report, ctx.TraceCount());
    const float H = ContractRowHeight(top, bottom, layout.rows);
    const float C = layout.ticks ? float(right - left) : float(right - left) / 5 + float(right - left) / 5;
    ctx.h = H;
    ctx.w = C;

    QMVPanelText::FontScope fonts(dc);
    const int V = SelectClassicFont(fonts, mode, layout, report, H, C);
    const auto rows = QMVGridRows(ctx, ClassicGrid(panel, layout, left, bottom, H, C, V));
    if (!layout.ticks && mode != QMVShowMode::LevelTrace)
        QMVDrawPanelLabels(ctx, kClassic, rows);
    if (float(top) > float(bottom) - H || 3 * panel.m_cPos > layout.last || layout.rows < 1)
        return;
    PlaceClassicFigures(ctx, form, mode, layout, report, left, H, C);
    std::vector<QMVPanelRow> shown;
    for (const auto& row : rows)
        if (row.tick < 0 || (mode != QMVShowMode::NewPrice && ctx.wnd.ShowTrace()))
            shown.push_back(row);
    QMVDrawPanelValues(ctx, kClassic, shown);
}

// How the report panel is cut up in a display mode, with T ticks to show;
// the panel's quote rows and cells are set to match.
Layout ReportLayout(QMVCNowAndTrace& panel, uint16_t mode, int T)
{
    panel.m_cCount = kReportCells;
    panel.m_cRow = kReportCells / 3;
    Layout layout{17, kReportCells};
    if (mode == QMVShowMode::Trace)
        layout.rows = T + 16, layout.last = T + kReportCells - 1;
    else if (mode == QMVShowMode::TraceAndNow)
    {
        panel.m_cRow = 0;
        panel.m_cCount = 0;
        layout.last = T;
        layout.columns = 1;
        layout.ticks = true;
        layout.rows = T;
    }
    return layout;
}

// The report panel: seventeen labelled rows of one figure each.
void DrawReport(QMVCNowAndTrace& panel, QMVCVugCDC& dc, int left, int top, int right, int bottom, bool overseas)
{
    QMVPanelContext ctx(panel, dc, left, top, right, bottom);
    const uint16_t mode = ctx.wnd.m_ShowNowAndTrace;
    const Layout layout = ReportLayout(panel, mode, ctx.TraceCount());
    const int size = m_szFont.width;
    const float H = ContractRowHeight(top, bottom, layout.rows);
    const float W = float(right - left);
    const float C = layout.ticks ? W : overseas ? W / 6 + W / 6 : W / 5 + W / 5;
    ctx.h = H;
    ctx.w = C;

    QMVPanelText::FontScope fonts(dc);
    const int F = mode == QMVShowMode::NewPrice ? qRound(H) - 8 : layout.ticks ? qRound(H) : size;
    if (layout.ticks)
        fonts.Select(F, int(C * 100 / 4 / 100));
    else
        fonts.SelectChinese(F, int(C * 100 / 6 / 100));
    const int V = std::max(0, int((H - float(fonts.SavedHeight())) * 0.5f));

    QMVPanelGrid grid;
    grid.rows = layout.rows;
    grid.quoteRows = panel.m_cRow;
    grid.columns = 3;
    grid.firstCell = 3 * panel.m_cPos;
    grid.cellCount = panel.m_cCount;
    grid.rowHeight = H;
    grid.labelX = QMVColumnX(left, C);
    for (auto& x : grid.labelX)
        x += 4;
    grid.valueX = ValueX(left, C, overseas ? 0 : 20);
    grid.labelDy = V;
    grid.valueDy = V;
    grid.tickLines = false;
    grid.lastY = int(float(bottom) - H);
    const auto rows = QMVGridRows(ctx, grid);
    const std::span<const QMVPanelCell> cells = overseas ? kOverseasReport : kFuturesReport;
    if (!layout.ticks && mode != QMVShowMode::LevelTrace)
        QMVDrawPanelLabels(ctx, cells, rows);
    if (float(top) > float(bottom) - H || 3 * panel.m_cPos > layout.last || layout.rows < 1)
        return;
    ctx.L = QMVCMsgWnd::GetStockHand(ctx.type, ctx.QH().m_nHand & 0xFFFF);
    ctx.tickParts = 4;
    ctx.gap = overseas ? 0 : 20;
    std::vector<QMVPanelRow> shown;
    for (QMVPanelRow row : rows)
        if (row.tick < 0 || mode == QMVShowMode::Trace || layout.ticks)
        {
            // The ask and bid volumes stand at their column without the
            // offset of the other values: the price before them has room
            // up to there.
            for (int i = 0; i < row.count; ++i)
                if (row.places[size_t(i)].cell == kAskVolumeCell || row.places[size_t(i)].cell == kBidVolumeCell)
                    row.places[size_t(i)].valueX += ctx.gap;
            shown.push_back(row);
        }
    QMVDrawPanelValues(ctx, cells, shown);
}
} // namespace

void QMVCNowAndTrace::DrawGridNowDataFutures(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                             int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && OfFamily(m_pMsgWnd->GetCurrentStock(), QMVMarket::Futures) && nType == 0)
        DrawClassic(*this, dc, left, top, right, bottom, Block::Futures);
}

void QMVCNowAndTrace::DrawGridNowDataWP(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                        int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && OfFamily(m_pMsgWnd->GetCurrentStock(), QMVMarket::Overseas) && nType == 0)
        DrawClassic(*this, dc, left, top, right, bottom, Block::Overseas);
}

void QMVCNowAndTrace::DrawGridReportDataFuturesEx(QMVCVugCDC& dc, int left, int top, int right, int bottom,
                                                  int32_t lineCol, int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && OfFamily(m_pMsgWnd->GetCurrentStock(), QMVMarket::Futures) && nType == 0)
        DrawReport(*this, dc, left, top, right, bottom, false);
}

void QMVCNowAndTrace::DrawGridReportDataWPEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                             int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && OfFamily(m_pMsgWnd->GetCurrentStock(), QMVMarket::Overseas) && nType == 0)
        DrawReport(*this, dc, left, top, right, bottom, true);
}

void QMVCNowAndTrace::DrawGridReportDataFutures(QMVCVugCDC& dc, int left, int top, int right, int bottom,
                                                int32_t lineCol, int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && OfFamily(m_pMsgWnd->GetCurrentStock(), QMVMarket::Futures) && nType == 0)
        DrawClassic(*this, dc, left, top, right, bottom, Block::FuturesReport);
}

void QMVCNowAndTrace::DrawGridReportDataWP(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                           int nType)
{
    (void)lineCol;
    if (m_pMsgWnd && OfFamily(m_pMsgWnd->GetCurrentStock(), QMVMarket::Overseas) && nType == 0)
        DrawClassic(*this, dc, left, top, right, bottom, Block::OverseasReport);
}
