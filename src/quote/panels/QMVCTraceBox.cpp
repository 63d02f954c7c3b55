#include "quote/panels/QMVCTraceBox.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVThemeColours.h"
#include "foundation/QMVVugColor.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"
#include "quote/panels/QMVPanelText.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace
{
constexpr int kGap = 2;               // between a value and the next label
constexpr qreal kLeastRowPoints = 10; // the smallest font a row is fitted in
constexpr qreal kRowPointStep = 0.5;  // the steps down to it

// The working values of a drawing: taken from the window's stock at the start
// of each draw, and kept from the draw before when there is none. All boxes
// share them, as they are drawn one after the other on the main thread.
struct Working
{
    int32_t unit = 1000;
    int decimals = 2;
    int32_t reference = 0;
};
Working g_working;

// The text without its first (sign) character.
const char* WithoutSign(const char* text)
{
    return text && *text ? text + 1 : "";
}
} // namespace

// One row being drawn: where, in which unit, against which reference.
struct QMVCTraceBox::Row
{
    int y = 0;
    int unit = 1;
    int decimals = 2;
    int32_t reference = 0;
};

QMVCTraceBox::QMVCTraceBox(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
{
    m_bShow = true;
}

void QMVCTraceBox::Install()
{
    QMVCMsgWnd::SetPanelFactory(QMVPanelRole::TraceBox, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd)
                                { return std::make_unique<QMVCTraceBox>(rect, wnd); });
}

void QMVCTraceBox::Empty()
{
    m_time.clear();
    m_values.fill(0);
}

int QMVCTraceBox::PriceStockType() const
{
    const QMVCFenShiObj* container = m_pMsgWnd ? m_pMsgWnd->GetFenShiObj() : nullptr;
    const QMVCBase* page = container ? container->m_pFenSelObj() : nullptr;
    return page ? page->GetStockType() : 0;
}

void QMVCTraceBox::Draw(QMVCVugCDC& dc)
{
    const QMVCFenShiObj* container = m_pMsgWnd ? m_pMsgWnd->GetFenShiObj() : nullptr;
    if (!m_bShow || QMVIsRectEmpty(&m_DrawRect) || !container)
        return;
    const auto& style = QMVPanelText::Style();
    const auto& r = m_DrawRect;
    if (!container->GetOtherState())
    {
        dc.Line(r.left, r.top, r.right, r.top, style.m_GridColor);
        dc.Line(r.left, r.top, r.left, r.bottom, style.m_GridColor);
        dc.Line(r.right, r.top, r.right, r.bottom, style.m_GridColor);
    }
    if (!container->IsTechPage() && !container->IsFenShiPage())
        return;
    const int nYGrid = container->IsFenShiPage() && PriceStockType() == 0 ? 6 : 5;
    if (m_mode == 0)
        DrawGridBox(dc, r.left + 5, r.top, r.right, r.bottom, 1, nYGrid, style.m_GridColor);
    else
        DrawGridBoxEx(dc, r.left + 5, r.top, r.right, r.bottom, 1, nYGrid, style.m_GridColor);
}

void QMVCTraceBox::DrawGridBox(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid,
                               int32_t lineCol)
{
    (void)nXGrid, (void)nYGrid;
    const QMVCFenShiObj* container = m_pMsgWnd ? m_pMsgWnd->GetFenShiObj() : nullptr;
    if (!container)
        return;
    if (const StockUserInfo* stock = m_pMsgWnd->GetCurrentStock())
    {
        const uint16_t type = stock->m_ciStockCode.m_cCodeType;
        g_working = {QMVCMsgWnd::GetStockPriceUnit(type), QMVCMsgWnd::GetStockPriceDecimal2(type, stock->m_lPrevClose),
                     stock->m_lPrevClose};
    }
    const int y = top + (bottom - top - m_szFont.height) / 2;
    int32_t reference = g_working.reference;
    const bool tech = container->GetPageType() == QMVPageType::Tech;
    if (tech)
        reference = m_values[6];
    else if (reference == 0 && m_values[0] != 0)
        // A stock record without its previous close (the fixed indices): the
        // intraday page wrote the change against the one its reply carried.
        reference = m_values[0] - m_values[1];
    if (container->GetOtherState())
    {
        DrawGirdBoxIndexEX(dc, left, y, g_working.unit, g_working.decimals, reference);
        return;
    }
    const int type = PriceStockType();
    const auto drawRow = [&](QMVCVugCDC& target, int rowY)
    {
        if (tech)
            return DrawGirdBoxTech(target, left, rowY, g_working.unit, g_working.decimals, reference);
        if (type == 1 || type == 2)
            return DrawGirdBoxIndexTrend(target, left, rowY, g_working.unit, g_working.decimals, reference);
        return DrawGirdBoxTrend(target, left, rowY, g_working.unit, g_working.decimals, reference);
    };
    DrawFitted(dc, left, right, y, drawRow);
    dc.Line(left, top, left, bottom, lineCol);
    dc.Line(left, top, right, top, lineCol);
    dc.Line(right, top, right, bottom, lineCol);
}

// A row too long for the box is drawn in a smaller font, so that its last
// figures are not cut off at the box's edge.
void QMVCTraceBox::DrawFitted(QMVCVugCDC& dc, int left, int right, int y,
                              const std::function<int(QMVCVugCDC&, int)>& drawRow) const
{
    const std::shared_ptr<QMVCMacFont> font = dc.m_pFont();
    // The row's width in a font, drawn where nothing shows.
    const auto widthIn = [&](const std::shared_ptr<QMVCMacFont>& probeFont)
    {
        QPicture unseen;
        QPainter painter(&unseen);
        QMVCVugCDC probe(&painter);
        probe.setM_pFont(probeFont);
        return drawRow(probe, y) - left;
    };
    const int room = right - kGap - left;
    // A box with no room draws the row as it is.
    const int natural = font && room > 0 ? widthIn(font) : 0;
    if (room <= 0 || natural <= room)
    {
        drawRow(dc, y);
        return;
    }
    // Glyphs are set on whole pixels, so a size in proportion may still be a
    // little too wide: smaller steps follow until the row fits or the
    // smallest size is reached.
    qreal points = std::max(kLeastRowPoints, font->PointSize() * room / qreal(natural));
    std::shared_ptr<QMVCMacFont> smaller = QMVCMacFont::Create(font->Family(), points);
    while (smaller && points > kLeastRowPoints && widthIn(smaller) > room)
    {
        points = std::max(kLeastRowPoints, points - kRowPointStep);
        smaller = QMVCMacFont::Create(font->Family(), points);
    }
    if (!smaller)
    {
        drawRow(dc, y);
        return;
    }
    const auto saved = dc.SelectObjectFont(smaller);
    drawRow(dc, y + (font->GetFontHeight() - smaller->GetFontHeight()) / 2);
    dc.SelectObjectFont(saved);
}

// Value forms.

int QMVCTraceBox::DrawLabel(QMVCVugCDC& dc, const Row& row, int x, const char* label, int32_t colour) const
{
    return x + dc.TextOut(x, row.y, label, colour, 0);
}

int QMVCTraceBox::DrawTime(QMVCVugCDC& dc, const Row& row, int x) const
{
    return x + dc.TextOut(x, row.y, m_time.c_str(), QMVPanelText::Style().m_clFenshiBottomHor, 0) + kGap;
}

int QMVCTraceBox::DrawPrice(QMVCVugCDC& dc, const Row& row, int x, int32_t value, int32_t lMask) const
{
    return x +
           m_pMsgWnd->DrawText(dc, value, row.reference, row.unit, row.decimals, x, row.y, -1, false, true, false,
                               false, 0, lMask) +
           kGap;
}

// The change is drawn without its sign; its colour tells the direction.
int QMVCTraceBox::DrawChange(QMVCVugCDC& dc, const Row& row, int x, int32_t change) const
{
    return x + m_pMsgWnd->DrawText(dc, change, 0, row.unit, row.decimals, x, row.y, -1, false, true, false, false, 0) +
           kGap;
}

int QMVCTraceBox::DrawReference(QMVCVugCDC& dc, const Row& row, int x, int32_t value) const
{
    return DrawPrice(dc, row, x, value, 0);
}

int QMVCTraceBox::DrawPercent(QMVCVugCDC& dc, const Row& row, int x, int32_t price, int32_t change) const
{
    if (price < 1 || row.reference == 0 || price == row.reference)
        return DrawChange(dc, row, x, 0);
    const auto& style = QMVPanelText::Style();
    QMVCHqDataBuffer text;
    QMVPanelText::Percent(change, row.reference, 0x10, &text);
    text.AddStr("%");
    const char* shown = text.m_lpszBuffer();
    // The colour is the change's: a fall too small for the decimals shows
    // no minus but stays in the fall colour.
    const int direction = DirectionOfText(shown, change, 0);
    const int32_t colour = direction > 0 ? style.m_UpColor : direction < 0 ? style.m_DownColor : QMVColour::White;
    if (shown[0] != '-')
        ++shown;
    return x + dc.TextOut(x, row.y, shown, colour, 0) + kGap;
}

int QMVCTraceBox::DrawCount(QMVCVugCDC& dc, const Row& row, int x, int32_t value) const
{
    return x + m_pMsgWnd->DrawText(dc, value, 1, 1, 0, x, row.y, -1, false, true, false, false, 0) + kGap;
}

int QMVCTraceBox::DrawVolume(QMVCVugCDC& dc, const Row& row, int x, int32_t volume) const
{
    const std::string text = VolumeText(volume);
    return x + dc.TextOut(x, row.y, WithoutSign(text.c_str()), QMVPanelText::Style().m_clTotalHand, 0) + kGap;
}

// The rows.

int QMVCTraceBox::DrawGirdBoxTrend(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference)
{
    m_bShowVer = false;
    const Row row{y, unit, decimals, reference};
    const int32_t label = QMVPanelText::Style().m_FixTextColor;
    const auto& v = m_values;
    x = DrawTime(dc, row, DrawLabel(dc, row, x, "时", label));
    // Before the first trade (a suspended share) the price and its change
    // are dashes, not a 0 and the whole previous close.
    x = DrawPrice(dc, row, DrawLabel(dc, row, x, "价", label), v[0], v[0] > 0 ? 0x11 : 0);
    x = DrawChange(dc, row, DrawLabel(dc, row, x, "涨", label), v[0] > 0 ? v[0] - reference : 0);
    x = DrawPercent(dc, row, DrawLabel(dc, row, x, "幅", label), v[0], v[1]);
    x = DrawReference(dc, row, DrawLabel(dc, row, x, "均", label), v[3]);
    return DrawCount(dc, row, DrawLabel(dc, row, x, "手", label), v[4]);
}

int QMVCTraceBox::DrawGirdBoxIndexTrend(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference)
{
    m_bShowVer = false;
    const Row row{y, unit, decimals, reference};
    const int32_t label = QMVPanelText::Style().m_FixTextColor;
    const auto& v = m_values;
    x = DrawTime(dc, row, DrawLabel(dc, row, x, "时", label));
    // Before the first trade (a suspended share) the price and its change
    // are dashes, not a 0 and the whole previous close.
    x = DrawPrice(dc, row, DrawLabel(dc, row, x, "指", label), v[0], v[0] > 0 ? 0x11 : 0);
    x = DrawChange(dc, row, DrawLabel(dc, row, x, "涨", label), v[0] > 0 ? v[0] - reference : 0);
    x = DrawPercent(dc, row, DrawLabel(dc, row, x, "幅", label), v[0], v[1]);
    return DrawCount(dc, row, DrawLabel(dc, row, x, "手", label), v[3]);
}

int QMVCTraceBox::DrawGirdBoxTech(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference)
{
    m_bShowVer = false;
    const Row row{y, unit, decimals, reference};
    const int32_t label = QMVPanelText::Style().m_FixTextColor;
    const auto& v = m_values;
    static constexpr const char* kPrices[] = {"开", "高", "低", "收"};
    x = DrawTime(dc, row, DrawLabel(dc, row, x, "", label));
    for (size_t i = 0; i < 4; ++i)
        x = DrawPrice(dc, row, DrawLabel(dc, row, x, kPrices[i], label), v[i], 0x11);
    x = DrawPercent(dc, row, DrawLabel(dc, row, x, "涨幅", label), v[3], v[3] - reference);
    return DrawVolume(dc, row, DrawLabel(dc, row, x, "量", label), v[4]);
}

void QMVCTraceBox::DrawGirdBoxIndexEX(QMVCVugCDC& dc, int x, int y, int unit, int decimals, int32_t reference)
{
    const Row row{y, unit, decimals, reference};
    const auto& style = QMVPanelText::Style();
    const int32_t label = QMVGridTextColour(style.m_GridColor, style.m_nBackStyle != 0);
    const auto& v = m_values;
    const bool tech = m_pMsgWnd->GetFenShiObj() && m_pMsgWnd->GetFenShiObj()->IsTechPage();
    const int32_t price = tech ? v[3] : v[0];
    const int32_t change = tech ? v[3] - reference : v[1];
    x = DrawPrice(dc, row, DrawLabel(dc, row, x, "最新:", label), price, 0x11);
    x = DrawChange(dc, row, DrawLabel(dc, row, x, " ", label), price - reference);
    DrawPercent(dc, row, DrawLabel(dc, row, x, " ", label), price, change);
}

void QMVCTraceBox::DrawGridBoxEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int nXGrid, int nYGrid,
                                 int32_t lineCol)
{
    (void)right, (void)nXGrid, (void)lineCol;
    const auto& style = QMVPanelText::Style();
    const auto& v = m_values;
    if (const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr)
    {
        const uint16_t type = stock->m_ciStockCode.m_cCodeType;
        g_working = {QMVCMsgWnd::GetStockPriceUnit(type), QMVCMsgWnd::GetStockPriceDecimal2(type, v[4]), v[4]};
    }
    if (!m_pMsgWnd)
        return;
    const Row row{top + (bottom - top - m_szFont.height) / 2, g_working.unit, g_working.decimals, g_working.reference};
    const bool measured = v[0] > 0 && row.reference != 0;
    const int32_t colour = v[3] > row.reference   ? style.m_UpColor
                           : v[3] < row.reference ? style.m_DownColor
                                                  : style.m_clWhite;
    // A percentage of the interval: the fall keeps its minus.
    auto percent = [&](int x, int64_t amount)
    {
        if (!measured)
            return x +
                   m_pMsgWnd->DrawText(dc, 0, 0, row.unit, row.decimals, x, row.y, -1, false, true, false, false, 0,
                                       0x10) +
                   kGap;
        QMVCHqDataBuffer text;
        QMVPanelText::Percent(amount, row.reference, 0x10, &text);
        text.AddStr("%");
        const char* shown = text.m_lpszBuffer();
        if (!(colour == style.m_DownColor && shown[0] == '-'))
            shown = WithoutSign(shown);
        return x + dc.TextOut(x, row.y, shown, colour, 0) + kGap;
    };
    static constexpr const char* kLabels[] = {"最高", "最低", "涨幅", "振幅", "换手"};
    int x = left;
    for (int i = 0; i < nYGrid && i < int(std::size(kLabels)); ++i)
    {
        x = DrawLabel(dc, row, x, kLabels[i], style.m_FixTextColor) + kGap;
        switch (i)
        {
        case 0:
            x = DrawReference(dc, row, x, v[1]);
            break;
        case 1:
            x = DrawReference(dc, row, x, v[2]);
            break;
        case 2:
            x = percent(x, int64_t(v[3]) - row.reference);
            break;
        case 3:
            x = percent(x, int64_t(v[1]) - v[2]);
            break;
        default: // turnover in hundredths of a percent
            x += m_pMsgWnd->DrawText(dc, v[5], 0, 100, 2, x, row.y, style.m_clTotalHand, false, true, false, false, 0,
                                     4) +
                 kGap;
            break;
        }
    }
}

void QMVCTraceBox::DrawBox(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol)
{
    dc.Line(left, top, left, bottom + 1, lineCol);
    dc.Line(left, top, right, top, lineCol);
    dc.Line(right, top, right, bottom, lineCol);
    dc.Line(right, bottom, left, bottom, lineCol);
}
