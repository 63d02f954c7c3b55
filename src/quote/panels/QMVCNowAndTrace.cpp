// The quote panel's frame: construction, the choice of what a drawing shows,
// the tappable price cells and the figure texts the panels share.
#include "quote/panels/QMVCNowAndTrace.h"

#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCTraceBox.h"
#include "quote/panels/QMVPanelRows.h"
#include "quote/panels/QMVPanelText.h"

#include <algorithm>

QMVCNowAndTrace::QMVCNowAndTrace(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
{
}

void QMVCNowAndTrace::Install()
{
    QMVCMsgWnd::SetPanelFactory(QMVPanelRole::NowAndTrace,
                                [](const QMVCVugRect& rect, QMVCMsgWnd* wnd)
                                {
                                    auto panel = std::make_unique<QMVCNowAndTrace>(rect, wnd);
                                    // The report style is taken once, when the panel is made; a
                                    // window pointer of null gives the classic panels.
                                    panel->setM_bDrawNewReport(wnd && wnd->m_bDrawNewReport);
                                    return panel;
                                });
}

// Passing the top wraps to the last row rather than to a page start: with 12 rows and a page of
// 10, position 0 goes to -10 and then to 11.
void QMVCNowAndTrace::TurnUp()
{
    m_cPos -= m_cPage;
    if (m_cPos < 0)
        m_cPos = m_cRow - 1;
}

void QMVCNowAndTrace::TurnDown()
{
    m_cPos += m_cPage;
    // With the same 12 rows, 0 goes to 10, and the next step to 20 wraps to 0.
    if (m_cPos >= m_cRow)
        m_cPos = 0;
}

int QMVCNowAndTrace::GetCanShowTraceCount() const
{
    // The height test also guards the division below against a font that has not been set.
    if (QMVIsRectEmpty(&m_DrawRect) || m_szFont.height <= 0)
        return 0;
    return QMVHeight(m_DrawRect) / m_szFont.height;
}

void QMVCNowAndTrace::SetSize(const QMVCVugRect& rect)
{
    // An empty rectangle keeps the last area, but the page step is still renewed.
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
    m_cPage = IsPanauision() ? 2 : 10;
}

void QMVCNowAndTrace::Draw(QMVCVugCDC& dc)
{
    if (!m_bShow || !m_pMsgWnd || m_pMsgWnd->ShowHistoryTrend() || QMVIsRectEmpty(&m_DrawRect))
        return;
    const auto& style = QMVPanelText::Style();
    const auto& r = m_DrawRect;
    QMVCTraceBox::DrawBox(dc, r.left, r.top, r.right - 1, r.bottom - 1, style.m_GridColor);
    // The panels get 1 on a technical page. Elsewhere they get 0 when no page is selected or its
    // stock type is 0, and 2 for other types.
    int nType = 1;
    if (!m_pMsgWnd->IsTechPage())
    {
        const QMVCFenShiObj* container = m_pMsgWnd->GetFenShiObj();
        const QMVCBase* page = container ? container->m_pFenSelObj() : nullptr;
        nType = !page || page->GetStockType() == 0 ? 0 : 2;
    }
    if (m_pMsgWnd->ShowSplit())
        DrawGridMaimaiData(dc, r, style.m_GridColor, nType);
    else
        DrawGridNowData(dc, r.left + 2, r.top + 4, r.right, r.bottom, style.m_GridColor, nType);
}

void QMVCNowAndTrace::ResetCells()
{
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    if (!stock)
        return;
    for (ClickMaiMaiPrice& cell : m_cells)
    {
        // Clearing sets the side to 0, which IsClickPrice passes over, so a cell can be tapped
        // only after Cell has given it a side in the current drawing.
        cell = {};
        cell.m_StockInfo = *stock;
    }
}

// Hands out a cell for a price about to be drawn and marks it with its place and side. The index
// must lie below both the range in use and the array size; otherwise the result is null, which
// DrawCellPrice accepts.
ClickMaiMaiPrice* QMVCNowAndTrace::Cell(int index, int nCellPos, int8_t side)
{
    if (index < 0 || index >= std::min(m_nMaiMaiRang, kCellCount))
        return nullptr;
    ClickMaiMaiPrice& cell = m_cells[size_t(index)];
    cell.m_nCellPos = nCellPos;
    cell.m_cBuySell = side;
    return &cell;
}

// Draws the price in any case and, when there is a cell, stores where it was drawn and its value.
// IsClickPrice later tests taps against that rectangle.
int32_t QMVCNowAndTrace::DrawCellPrice(QMVPanelContext& ctx, ClickMaiMaiPrice* cell, int32_t value, int32_t reference,
                                       int x, int y)
{
    QMVCMsgWnd::PriceCell drawn;
    const int32_t width = m_pMsgWnd->DrawText(ctx.dc, value, reference, ctx.u, ctx.decimals, x, y, -1, false, true,
                                              false, false, 0, 0, &drawn);
    if (cell)
    {
        cell->m_rcPrice = drawn.m_rcPrice;
        cell->m_dPrice = drawn.m_dPrice;
    }
    return width;
}

void QMVCNowAndTrace::DrawGridNowData(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                      int nType)
{
    if (!m_pMsgWnd)
        return;
    // This comes before the special views as well, so that no tappable price of an earlier panel
    // stays active beneath them.
    ResetCells();
    using Panel = void (QMVCNowAndTrace::*)(QMVCVugCDC&, int, int, int, int, int32_t, int);
    // The first view that is switched on wins and replaces the market panels altogether.
    if (m_pMsgWnd->ShowDuiLieDeail())
        return DrawGridLevel2OrderQueue(dc, left, top, right, bottom, lineCol, nType);
    if (m_pMsgWnd->ShowDadanJiankong())
        return DrawDadanJiankong(dc, left, top, right, bottom, lineCol, nType);
    if (m_pMsgWnd->ShowZijinLiuxiang())
        return DrawZijinLiuxiang(dc, left, top, right, bottom, lineCol, nType);
    if (m_pMsgWnd->ShowTljStock())
        return DrawLevelTractor(dc, left, top, right, bottom, lineCol, nType);
    // Each panel draws only for its own market family.
    static constexpr Panel kClassic[] = {
        &QMVCNowAndTrace::DrawGridNowDataIndex,   &QMVCNowAndTrace::DrawGridNowDataStock,
        &QMVCNowAndTrace::DrawGridNowDataFutures, &QMVCNowAndTrace::DrawGridNowDataWP,
        &QMVCNowAndTrace::DrawGridNowDataForeign, &QMVCNowAndTrace::DrawGridNowDataHK,
    };
    static constexpr Panel kReport[] = {
        &QMVCNowAndTrace::DrawGridReportDataIndex,     &QMVCNowAndTrace::DrawGridReportDataStock,
        &QMVCNowAndTrace::DrawGridReportDataFuturesEx, &QMVCNowAndTrace::DrawGridReportDataWPEx,
        &QMVCNowAndTrace::DrawGridReportDataForeignEx, &QMVCNowAndTrace::DrawGridReportDataHKEx,
    };
    // All six are called in turn without a choice by market here, so a new panel in either table
    // has to return at once for other families.
    for (Panel panel : m_bDrawNewReport ? std::span<const Panel>(kReport) : std::span<const Panel>(kClassic))
        (this->*panel)(dc, left, top, right, bottom, lineCol, nType);
}

int QMVCNowAndTrace::IsClickPrice(unsigned nFlags, QMVCVugPoint point)
{
    (void)nFlags;
    const int count = std::min(m_nMaiMaiRang, kCellCount);
    for (int i = 0; i < count; ++i)
    {
        const ClickMaiMaiPrice& cell = m_cells[size_t(i)];
        const QMVCVugRect rect = cell.m_rcPrice; // the record is packed
        if (cell.m_cBuySell == 0 || !QMVPtInRect(rect, point))
            continue;
        // The message carries a pointer to the panel's own cell, which the next drawing
        // overwrites.
        if (m_pMsgWnd)
            m_pMsgWnd->OnBackMsg(kMsgClickPrice, QMVWndArg(&cell), QMVWndArg(uint32_t(0)));
        // Counted from 1, because 0 means that no price was hit; OnDblClk relies on this.
        return i + 1;
    }
    return 0;
}

bool QMVCNowAndTrace::OnDblClk(unsigned nFlags, QMVCVugPoint point)
{
    if (!m_pMsgWnd || !m_pMsgWnd->ShowNow())
        return false;
    return IsClickPrice(nFlags, point) != 0;
}

// Returns the colour for the order ratio and also writes its text when str is given, so a caller
// may ask for the colour alone.
int32_t QMVCNowAndTrace::GetWeiBiString(int64_t buyCount, int64_t sellCount, QMVCHqDataBuffer* str)
{
    const auto& style = QMVPanelText::Style();
    const int64_t sum = buyCount + sellCount;
    // Without orders on either side the ratio would divide by zero; the text is then a zero
    // without the percent sign.
    if (sum == 0)
    {
        if (str)
            QMVCMsgWnd::LongToString(0, 0, 100, 2, str);
        return style.m_clWhite;
    }
    // The ratio is in hundredths of a percent: 700 against 300 gives 4000, shown as 40.00%. The
    // colour follows this whole number, so 100,001 against 100,000 is still white.
    const int32_t r = QMVToInt32(double(buyCount - sellCount) * 10000.0 / double(sum));
    const int32_t colour = r > 0 ? style.m_UpColor : r < 0 ? style.m_DownColor : style.m_clWhite;
    if (str)
    {
        if (buyCount == sellCount)
            QMVCMsgWnd::LongToString(0, 0, 100, 2, str);
        else
        {
            QMVCMsgWnd::LongToString(r, 0, 100, 2, str);
            str->AddStr("%");
        }
    }
    return colour;
}

void QMVCNowAndTrace::GetAvgPriceString(double value, int hand, int32_t preClose, QMVCHqDataBuffer* str)
{
    if (!str)
        return;
    // A hand of 0 or less counts as 1, which keeps the divisions below valid.
    const int h = std::max(1, hand);
    // The limits in lots, truncated.
    const int hundredMillion = 100000000 / h;
    const int tenThousand = 10000 / h;
    // With hand 100 the limits are 1,000,000 and 100: a value of 2,500,000 reads 2.50亿, 5,000
    // reads 50万, and 50 is multiplied back to 5000. A value equal to a limit falls to the smaller
    // form.
    if (value > double(hundredMillion))
    {
        QMVCMsgWnd::LongToString3(value, 0, 1000000, 2, str, 0);
        str->AddStr("亿");
    }
    else if (value > double(tenThousand))
    {
        QMVCMsgWnd::LongToString(QMVToInt32(value), 0, 100, 0, str);
        str->AddStr("万");
    }
    else
        QMVCMsgWnd::LongToString(QMVToInt32(double(h) * value), preClose, 1, 0, str);
}

// Shortens a volume by its size: 10,000 is still written whole, 12,345 becomes 1.23万 and
// 250,000,000 becomes 2.50亿.
void QMVCNowAndTrace::GetTotalHandString(int64_t total, QMVCHqDataBuffer* str)
{
    if (!str)
        return;
    if (total <= 10000)
        QMVCMsgWnd::LongToString(QMVToInt32(double(total)), 0, 1, 0, str);
    else if (total <= 100000000)
    {
        // The cast can't overflow, as this branch ends at 100,000,000; larger totals go through
        // the double version below.
        QMVCMsgWnd::LongToString(int32_t(total), 0, 10000, 2, str);
        str->AddStr("万");
    }
    else
    {
        QMVCMsgWnd::LongToString3(double(total), 0, 100000000, 2, str, 0);
        str->AddStr("亿");
    }
}
