/*
 * Draws the price box at the bottom of a quote page and turns a double-click on its large price
 * into a message to the owning window. A drawing first clears the click cell, then picks one of
 * two layouts, loads the prices of the current stock and paints them as large price, change and
 * percentage. Loading and painting also refill the cell, so a later click is tested against what
 * was last painted. The four loaded prices and the cell are the state shared between these steps,
 * which is why loading must come before any figure is drawn.
 */
#include "quote/panels/QMVCTraceBottomBox.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVPanelText.h"

#include <algorithm>

namespace
{
// Value of m_cBuySell that makes the price clickable; zero means a click is ignored.
constexpr int kTappedBuy = 1;

} // namespace

// The figures of one drawing.
struct QMVCTraceBottomBox::Figures
{
    const StockUserInfo* stock = nullptr;
    // Previous close, the baseline for the change, the percentage and the percentage's colour.
    int32_t reference = 0;
    int32_t unit = 1;
    int decimals = 2;
    int digits = 4; // characters of the price text without its sign
};

// The cell starts zeroed, so clicks are refused until a drawing has filled it.
QMVCTraceBottomBox::QMVCTraceBottomBox(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
    , m_cell(std::make_unique<ClickMaiMaiPrice>())
{
    *m_cell = {};
}

void QMVCTraceBottomBox::Install()
{
    QMVCMsgWnd::SetPanelFactory(QMVPanelRole::TraceBottom, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd)
                                { return std::make_unique<QMVCTraceBottomBox>(rect, wnd); });
}

// Fills m_pValues in the fixed order latest, highest, lowest, open, which the drawing code relies
// on by index. A result of 0 means nothing was loaded, and LoadFigures uses the result purely as
// that test.
int32_t QMVCTraceBottomBox::SetDataHand(const StockUserInfo* stock)
{
    if (!stock || !m_pMsgWnd)
        return 0;
    const CodeInfo& code = stock->m_ciStockCode;
    const uint16_t type = code.m_cCodeType;
    const ShareRealTimeData& now = m_pMsgWnd->m_nowData;
    auto load = [this](const auto& record)
    {
        m_pValues[0] = record.m_lNewPrice;
        m_pValues[1] = record.m_lMaxPrice;
        m_pValues[2] = record.m_lMinPrice;
        m_pValues[3] = record.m_lOpen;
    };
    int hand = 0;
    // Indexes are tested before the market switch because their prices come from a different
    // record, m_ABprice. They also leave the click flag as it was, so an index price doesn't
    // respond to clicks after Draw has cleared it.
    if (MakeIndexMarket(type))
    {
        load(m_pMsgWnd->m_ABprice.m_indData);
        hand = QMVCMsgWnd::GetStockHand2(&code, m_pMsgWnd->m_ABprice.m_indData.m_nHand);
    }
    else
    {
        switch (MakeMarket(type))
        {
        case QMVMarket::Stock:
            load(now.m_nowData);
            hand = QMVCMsgWnd::GetStockHand2(&code, now.m_nowData.m_nHand);
            // No other branch sets this flag, so of all the markets here only this one gets a
            // clickable price.
            if (m_cell)
                m_cell->m_cBuySell = kTappedBuy;
            break;
        case QMVMarket::Futures:
        case QMVMarket::Overseas:
            load(now.m_qhData);
            hand = QMVCMsgWnd::GetStockHand2(&code, now.m_qhData.m_nHand);
            break;
        case QMVMarket::Forex:
            load(now.m_whData);
            hand = QMVCMsgWnd::GetStockHand2(&code, 0);
            break;
        case QMVMarket::HongKong:
            load(now.m_hkData);
            hand = m_pMsgWnd->GetStockHKHand(&code, 0);
            break;
        default:
            return 0;
        }
    }
    // A lot size of 0 becomes 1, which keeps 0 free to signal failure. Forex, for example, still
    // counts as loaded if its lookup yields 0.
    return hand == 0 ? 1 : hand;
}

void QMVCTraceBottomBox::Draw(QMVCVugCDC& dc)
{
    if (!m_bShow || !m_pMsgWnd || QMVIsRectEmpty(&m_DrawRect) || !m_pMsgWnd->GetFenShiObj())
        return;
    const auto& style = QMVPanelText::Style();
    const auto& r = m_DrawRect;
    dc.Line(r.left, r.top, r.right, r.top, style.m_GridColor);
    dc.Line(r.left, r.bottom, r.right, r.bottom, style.m_GridColor);
    dc.Line(r.left, r.top, r.left, r.bottom, style.m_GridColor);
    dc.Line(r.right, r.top, r.right, r.bottom, style.m_GridColor);
    // The frame is already painted at this point, so other pages still show an empty box.
    if (!m_pMsgWnd->GetFenShiObj()->IsFenShiPage())
        return;
    // Cleared before the layout runs, because a layout may stop early or not run at all. Without
    // this, the rectangle and flag of an earlier price would go on accepting clicks.
    if (m_cell)
    {
        m_cell->m_nCellPos = 0;
        m_cell->m_dPrice = 0;
        m_cell->m_rcPrice = {};
        m_cell->m_cBuySell = 0;
    }
    // With both the history trend and ShowZijinLiuxiang on, neither layout runs and the box stays
    // an empty frame.
    if (!m_pMsgWnd->ShowHistoryTrend())
        DrawGridBoxEx(dc, r.left, r.top, r.right, r.bottom, 2, 3, style.m_GridColor);
    else if (!m_pMsgWnd->ShowZijinLiuxiang())
        DrawGridBox(dc, r.left, r.top, r.right, r.bottom, 2, 3, style.m_GridColor);
}

bool QMVCTraceBottomBox::LoadFigures(Figures& figures)
{
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    if (!stock || SetDataHand(stock) == 0)
        return false;
    figures.stock = stock;
    figures.reference = stock->m_lPrevClose;
    figures.unit = QMVCMsgWnd::GetStockPriceUnit(stock->m_ciStockCode.m_cCodeType);
    figures.decimals = QMVCMsgWnd::GetStockPriceDecimal(stock, 0);
    QMVCHqDataBuffer text;
    const int length = QMVPanelText::CharCount(
        QMVCMsgWnd::LongToString(m_pValues[0], figures.reference, figures.unit, figures.decimals, &text));
    // One less than the length of the price text, so 6 characters give 5. The result is at least 1
    // because both layouts divide by it; an empty text counts as 4.
    figures.digits = length == 0 ? 4 : std::max(1, length - 1);
    return true;
}

// Copies the current stock into the click cell and returns the row height, kept fractional so that
// rows don't drift. A height of 50 in 3 rows gives 16.67, but with a font height of 20 the result
// is 19, and the rows then need more than the box offers.
double QMVCTraceBottomBox::BeginRows(int top, int bottom, int rows)
{
    const StockUserInfo* current = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    if (current && m_cell)
        m_cell->m_StockInfo = *current;
    const double row = double(bottom - top) / rows;
    return row < m_szFont.height ? m_szFont.height - 1 : row;
}

// Besides painting, this stores the rectangle and price reported by DrawText, which IsClickPrice
// later tests and sends on. LoadFigures must have succeeded first.
void QMVCTraceBottomBox::DrawPrice(QMVCVugCDC& dc, const Figures& figures, double x, double y)
{
    QMVCMsgWnd::PriceCell drawn;
    m_pMsgWnd->DrawText(dc, m_pValues[0], figures.reference, figures.unit, figures.decimals, int32_t(x), int32_t(y), -1,
                        false, true, false, false, 0, 0, &drawn);
    if (m_cell)
    {
        m_cell->m_rcPrice = drawn.m_rcPrice;
        m_cell->m_dPrice = drawn.m_dPrice;
    }
}

void QMVCTraceBottomBox::DrawChange(QMVCVugCDC& dc, const Figures& figures, double x, double y)
{
    // The difference is passed with a reference of 0: price 1050 against 1000 is drawn as 50
    // measured from zero. Without a positive price a plain 0 is drawn, since the subtraction would
    // show the whole previous close as a loss.
    if (m_pValues[0] > 0)
        m_pMsgWnd->DrawText(dc, m_pValues[0] - figures.reference, 0, figures.unit, figures.decimals, int32_t(x),
                            int32_t(y), -1, false, true, true, false, 0, 0x1F1);
    else
        m_pMsgWnd->DrawText(dc, 0, 0, figures.unit, figures.decimals, int32_t(x), int32_t(y), -1, false, true, false,
                            false, 0, 0);
}

void QMVCTraceBottomBox::DrawPercent(QMVCVugCDC& dc, const Figures& figures, double x, double y)
{
    const int32_t price = m_pValues[0];
    if (price <= 0)
    {
        m_pMsgWnd->DrawText(dc, 0, figures.reference, figures.unit, figures.decimals, int32_t(x), int32_t(y), -1, false,
                            true, false, false, 0);
        return;
    }
    const auto& style = QMVPanelText::Style();
    QMVCHqDataBuffer text;
    // Widened to 64 bits before subtracting, so that two distant prices can't overflow.
    QMVPanelText::Percent(int64_t(price) - figures.reference, figures.reference, 0x1F1, &text);
    text.AddStr("%");
    const int32_t colour = price > figures.reference   ? style.m_UpColor
                           : price < figures.reference ? style.m_DownColor
                                                       : QMVColour::White;
    dc.TextOut(int32_t(x), int32_t(y), text.m_lpszBuffer(), colour, 0);
}

void QMVCTraceBottomBox::DrawGridBoxEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid,
                                       int32_t lineCol)
{
    (void)nXGrid, (void)nYGrid, (void)lineCol;
    const auto& style = QMVPanelText::Style();
    const double width = right - left;
    const double row = BeginRows(top, bottom, 2);
    const double h = qRound(row);

    QMVPanelText::FontScope fonts(dc);
    // Must precede the offset, which centres a line of text in its row using the height of the
    // selected font.
    fonts.Select(h, width * 2 / 3 / 13);
    const double offset = (row - fonts.Height()) / 2;
    dc.Line(left, top, right, top, style.m_GridColor);

    Figures figures;
    if (!LoadFigures(figures))
        return;
    // The latest price fills the left two thirds; the canvas has one pixel
    // per point, so the figures are as high as the two rows they stand in.
    const int digit = fonts.Select(qRound(2 * row), width * 2 / 3 / figures.digits);
    // Centred from the digit width actually selected: with a width of 390 the price area is 260,
    // and 5 digits of 40 leave 60, so the text starts 30 from the left.
    DrawPrice(dc, figures, left + (width * 2 / 3 - figures.digits * digit) / 2, top + (2 * row - fonts.Height()) / 2);

    fonts.Select(h, width / 26);
    DrawChange(dc, figures, left + width * 2 / 3, bottom - 2 * row + offset);
    DrawPercent(dc, figures, left + width * 2 / 3, bottom - row + offset);
}

// Layout in two halves: labelled highest, lowest and open on the left, the large price over two
// rows on the right with change and percentage below it. Lines and labels are painted before the
// figures load, so they remain visible when there is no stock.
void QMVCTraceBottomBox::DrawGridBox(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid,
                                     int32_t lineCol)
{
    (void)nXGrid, (void)nYGrid, (void)lineCol;
    static constexpr const char* kLabels[] = {"最高 ", "最低 ", "开盘 "};
    const auto& style = QMVPanelText::Style();
    const double width = right - left;
    const double row = BeginRows(top, bottom, 3);
    const double h = qRound(row);
    const double middle = left + width / 2;

    QMVPanelText::FontScope fonts(dc);
    fonts.Select(h, width / 2 / 13);
    const double offset = (row - fonts.Height()) / 2;
    dc.Line(int32_t(middle), top, int32_t(middle), bottom, style.m_GridColor);
    dc.Line(left, top, right, top, style.m_GridColor);

    int32_t widest = 0;
    for (int k = 0; k < 3; ++k)
    {
        const double y = top + k * row;
        if (k > 0)
            dc.Line(int32_t(middle), int32_t(y), left, int32_t(y), style.m_GridColor);
        widest = std::max(
            widest, dc.TextOut(left + m_szFont.height / 2, int32_t(y + offset), kLabels[k], style.m_FixTextColor, 0));
    }
    // Values start at a quarter of the width, or further right if the widest label needs it. With
    // a width of 400 that is 100, unless a label measures 120.
    const double valueX = left + std::max(width / 4, double(widest));

    Figures figures;
    if (!LoadFigures(figures))
        return;
    const int digit = fonts.Select(2 * h, width / 2 / figures.digits);
    DrawPrice(dc, figures, left + width / 2 + (width / 2 - figures.digits * digit) / 2,
              top + (2 * row - fonts.Height()) / 2);

    fonts.Select(h, width / 2 / 13);
    const double third = bottom - row + offset;
    DrawChange(dc, figures, middle, third);
    DrawPercent(dc, figures, left + width * 3 / 4, third);
    for (int k = 0; k < 3; ++k)
        m_pMsgWnd->DrawText(dc, m_pValues[size_t(k) + 1], figures.reference, figures.unit, figures.decimals,
                            int32_t(valueX), int32_t(top + offset + k * row), -1, false, true, false, false, 0);
}

int QMVCTraceBottomBox::IsClickPrice(unsigned nFlags, QMVCVugPoint point)
{
    (void)nFlags;
    if (!m_cell || m_cell->m_cBuySell == 0 || !QMVPtInRect(m_cell->m_rcPrice, point) || !m_pMsgWnd)
        return 0;
    // The window receives a pointer to the box's own cell, not a copy. The next drawing overwrites
    // its contents and Delete frees it.
    m_pMsgWnd->OnBackMsg(kMsgClickPrice, QMVWndArg(m_cell.get()), QMVWndArg(uint32_t(0)));
    return 1;
}

bool QMVCTraceBottomBox::OnDblClk(unsigned nFlags, QMVCVugPoint point)
{
    return m_pMsgWnd && IsClickPrice(nFlags, point) == 1;
}

// Once the cell is gone, clicks are refused and the drawing code skips it through its null checks.
void QMVCTraceBottomBox::Delete()
{
    m_cell.reset();
    QMVCBase::Delete();
}
