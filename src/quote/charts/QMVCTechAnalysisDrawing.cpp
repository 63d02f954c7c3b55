// The K-line page's layout and what it draws around its panes.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVThemeColours.h"
#include "foundation/QMVVugColor.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVTraceBoxFill.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Also the height of the strip LayoutArea keeps free at the foot for the scroll buttons.
constexpr int32_t kButtonHeight = 25;
constexpr int32_t kButtonFill = VugRGB(39, 74, 144);
constexpr int32_t kPriceLabelFill = VugRGB(47, 79, 79);
constexpr int32_t kCursorLine = 0xBABABA;
constexpr int32_t kSecondLine = 0xFFC131;
// A fund figure above this is a fall whose size is its low 28 bits.
constexpr uint32_t kSignMagnitude = 0x0FFFFFFF;

// Reads a colour through a pointer to member, so callers name the field and its fallback without
// testing the style themselves.
int32_t Colour(int32_t QMVCDisStyleObj::*field, int32_t fallback)
{
    return g_pDefStyle ? g_pDefStyle.get()->*field : fallback;
}

// The text on the chart's buttons and cursor tags, whose fills are dark
// blue under either theme.
int32_t ButtonText()
{
    return QMVOnDarkFillColour(MekKey::GifclWhite, Colour(&QMVCDisStyleObj::m_clWhite, QMVColour::White));
}

int32_t TagText()
{
    return QMVOnDarkFillColour(MekKey::ReportName, Colour(&QMVCDisStyleObj::m_nReportName, QMVColour::White));
}

int32_t SignMagnitude(uint32_t v)
{
    // 0x10000005 gives -5, while 0x0FFFFFFF is still positive.
    return v > kSignMagnitude ? -int32_t(v & kSignMagnitude) : int32_t(v);
}

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A button's artwork wider than its rectangle widens it to the right.
QMVCVugRect WidenedToImage(QMVCVugRect rect, const QMVCMacImage* image)
{
    // The left edge stays and the rectangle never shrinks: artwork narrower than it changes
    // nothing.
    if (image && !image->m_hImage().isNull())
        rect.right = std::max(rect.right, rect.left + image->GetImageSize().width);
    return rect;
}
} // namespace

// An empty rectangle means "lay out again where you are", which SyncLayout relies on. The area and
// buttons come first because the layouts build on them. At the end panes with points are scrolled
// back into range: with 200 points and 60 cells the first point can be 140 at most, and it never
// falls below 0.
void QMVCTechAnalysis::SetSize(const QMVCVugRect& rect)
{
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
    QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    const Area area = LayoutArea(box);
    PlaceButtons(area);
    // The split test comes before the horizontal one, so a page that is both gets the split
    // layout. There the period name takes the left scroll button's place at the foot.
    if (m_nKLineType == QMVKLineKind::Normal && IsSplit())
    {
        m_rcDrawZq = m_rcDrawLeft;
        if (m_pKLineObj)
            m_pKLineObj->SetDrawRect({area.R.left + area.M, area.R.top, area.R.right, area.bottom});
        m_rcDrawContent = {area.R.left + area.M, area.R.top + 2, area.R.right, area.bottom};
    }
    else if (m_nKLineType == QMVKLineKind::Normal && IsHorizontal())
        LayoutHorizontal(area, box);
    else if (m_nKLineType == QMVKLineKind::OutFund || m_nKLineType == QMVKLineKind::OutFundHB)
        LayoutOutFund(area, box);
    else if (m_nKLineType == QMVKLineKind::Normal)
        LayoutStacked(area);
    else
    {
        m_rcDrawZq = {area.R.left, area.R.top + 1, area.R.left + 4 * area.Fw, area.R.top + 26};
        m_rcDrawContent = {area.R.left + area.M, area.R.top + 27, area.R.right, area.bottom};
        if (m_pKLineObj)
            m_pKLineObj->SetDrawRect(m_rcDrawContent);
        if (m_pTechAnaObj)
        {
            // This line type has no indicator pane, so the pane is hidden and its rectangle
            // emptied.
            m_pTechAnaObj->Show(false);
            m_pTechAnaObj->SetDrawRect({});
        }
    }
    // LayoutStacked places the panes but not the content area, which is set here. The 27 pixels at
    // the top leave room for the button row, which ends at 26.
    if (m_nKLineType == QMVKLineKind::Normal && !IsSplit() && !IsHorizontal())
        m_rcDrawContent = {area.R.left + area.M, area.R.top + 27, area.R.right, area.bottom};
    // The newest bars fill the pane again at its new width.
    for (QMVCDrawPKLine* pane : Panes())
        if (pane->m_nHoriPoints > 0)
            pane->ScrollTo(std::max(0, std::min(pane->m_nFirstPoint, pane->m_nHoriPoints - pane->m_nHoriCellNum)));
}

QMVCTechAnalysis::Area QMVCTechAnalysis::LayoutArea(const QMVCBase* box)
{
    Area area;
    area.R = m_DrawRect;
    // The cursor box stands along the top; the chart and its buttons go
    // below it (the horizontal layout puts its period buttons inside it).
    m_nBoxBottom = box ? box->GetRect().bottom : INT32_MIN;
    // The clamp keeps the top inside the page even when the box reaches below it; the chart then
    // has no height rather than a negative one.
    if (box && !IsHorizontal() && !m_bIsOtherState && !QMVIsRectEmpty(&box->GetRect()))
        area.R.top = std::clamp(box->GetRect().bottom, area.R.top, area.R.bottom);
    area.Fw = m_szFont.width;
    const QMVCDisStyleObj* style = g_pDefStyle.get();
    area.M = m_nLeftMargin;
    // With the vertical scale switched on, the margin is at least what nLeftMargin gives for this
    // font, even if the measured one is smaller.
    if (style && style->m_nDrawVerScale && m_pKLineObj && m_pKLineObj->m_nForceInner == 0)
        area.M = std::max(area.M, nLeftMargin(area.Fw, 2));
    area.bottom = area.R.bottom - kButtonHeight;
    return area;
}

// The scroll buttons at the foot, and the rights and averages buttons at the
// top right.
void QMVCTechAnalysis::PlaceButtons(const Area& area)
{
    const QMVCVugRect& R = area.R;
    const int32_t Fw = area.Fw;
    // Emptied on each layout, as LayoutStacked alone gives it a place again.
    QMVSetRectEmpty(&m_rcDrawFs);
    m_rcDrawLeft = {R.left, R.bottom - kButtonHeight, R.left + 4 * Fw, R.bottom};
    m_rcDrawRight = {R.right - 4 * Fw, R.bottom - kButtonHeight, R.right, R.bottom};
    // The two top buttons are placed from the right, the second from the left edge of the first.
    // With R.right 400 and Fw 10 they span 350 to 390 and 320 to 340, and the averages' labels
    // must end at 336.
    m_rcDrawChuQuan = {R.right - 10 - 4 * Fw, R.top + 1, R.right - 10, R.top + 26};
    m_rcDrawKLineAvg = {m_rcDrawChuQuan.left - 10 - 2 * Fw, R.top + 1, m_rcDrawChuQuan.left - 10, R.top + 26};
    // The moving averages' labels stop short of the two buttons over the K-line pane.
    if (m_pKLineObj)
        m_pKLineObj->SetTitleRight(m_nKLineType == QMVKLineKind::Normal && !IsHorizontal() ? m_rcDrawKLineAvg.left - 4
                                                                                           : INT32_MAX);
}

// The period buttons inside the cursor box, or hidden without one.
void QMVCTechAnalysis::PlacePeriodButtons(const QMVCBase* box, int space)
{
    // The callers have already tested m_pPriodBtn, which is used here without a check.
    if (!box)
    {
        m_pPriodBtn->SetShow(0);
        return;
    }
    m_pPriodBtn->SetSpace(space);
    m_pPriodBtn->SetPriodIndex(1657 + m_nPKLineType);
    m_pPriodBtn->SetShow(1);
    m_pPriodBtn->SetSize(box->GetRect(), 2);
}

// The horizontal layout: the K-line over a fifth of indicator, no titles.
void QMVCTechAnalysis::LayoutHorizontal(const Area& area, const QMVCBase* box)
{
    if (m_pPriodBtn)
    {
        m_pPriodBtn->InitByMenuData(nullptr);
        PlacePeriodButtons(box, 5);
    }
    m_rcDrawContent = {area.R.left + area.M, area.R.top, area.R.right, area.bottom};
    const int32_t y = area.bottom - QMVHeight(m_rcDrawContent) / 5;
    if (m_pTechAnaObj)
    {
        m_pTechAnaObj->SetDrawRect({m_rcDrawContent.left, y, m_rcDrawContent.right, area.bottom});
        m_pTechAnaObj->Show(true);
        m_pTechAnaObj->SetDrawTitle(false);
        m_pTechAnaObj->SetDrawName(false);
    }
    if (m_pKLineObj)
    {
        m_pKLineObj->SetDrawRect({m_rcDrawContent.left, m_rcDrawContent.top, m_rcDrawContent.right, y - 1});
        m_pKLineObj->SetDrawTitle(false);
    }
}

// An off-exchange fund: its net-value line alone, with the fund's periods.
void QMVCTechAnalysis::LayoutOutFund(const Area& area, const QMVCBase* box)
{
    const QMVCVugRect& R = area.R;
    if (m_pPriodBtn)
    {
        m_pPriodBtn->InitOutFund();
        PlacePeriodButtons(box, 20);
    }
    m_rcDrawZq = {R.left, R.top + 1, R.left + 4 * area.Fw, R.top + 26};
    // The split layout gives up both the button row above and the 50 pixels below that otherwise
    // hold the fund's table.
    m_rcDrawContent = IsSplit() ? QMVCVugRect{R.left + area.M, R.top, R.right, area.bottom}
                                : QMVCVugRect{R.left + area.M, R.top + 27, R.right, area.bottom - 50};
    if (m_pKLineObj)
        m_pKLineObj->SetDrawRect(m_rcDrawContent);
    if (m_pTechAnaObj)
    {
        // The pane is hidden but still gets a rectangle, because Draw passes its m_rectDraw to
        // DrawOutFundInfo as the place for the table. Emptying it here would make the table
        // disappear.
        m_pTechAnaObj->Show(false);
        m_pTechAnaObj->SetDrawRect({0, m_rcDrawContent.bottom, m_rcDrawContent.right, m_rcDrawContent.bottom + 50});
    }
}

// The usual layout: the K-line over three fifths, then the volume and the
// indicator, each dropped when the display settings leave it out.
void QMVCTechAnalysis::LayoutStacked(const Area& area)
{
    // Places the panes as if both lower ones were wanted, then corrects that for the display
    // settings. With H = 400 the K-line gets 240 and the volume 400 / 4 - 400 / 16 = 75.
    const QMVCVugRect& R = area.R;
    m_rcDrawZq = {R.left, R.top + 1, R.left + 4 * area.Fw, R.top + 26};
    const int32_t l = R.left + area.M, t = R.top + 27, r = R.right, b = area.bottom;
    const int32_t H = b - t;
    QMVCVugRect kline{l, t, r, t + 3 * H / 5};
    if (m_bIsOtherState)
        kline = {l - 20, 23, R.right, R.bottom};
    if (m_pKLineObj)
        m_pKLineObj->SetDrawRect(kline);
    m_rcDrawZb = {kline.left, kline.bottom, kline.left + 4 * area.Fw, kline.bottom + kButtonHeight};
    // Without a volume pane V is 0, so the formulas below that add V still hold.
    const int32_t V = m_pVolumeObj ? H / 4 - H / 16 : 0;
    if (m_pVolumeObj)
    {
        m_pVolumeObj->SetDrawRect({l, kline.bottom, r, kline.bottom + V});
        m_pVolumeObj->Show(true);
    }
    if (m_pTechAnaObj)
    {
        // Without a volume pane, 27 pixels are left under the K-line for the indicator's 25-pixel
        // name button.
        const int32_t y0 = m_pVolumeObj ? kline.bottom + V : kline.bottom + 27;
        m_pTechAnaObj->SetDrawRect({l, y0, r, y0 + H - 25 - 3 * H / 5});
        m_pTechAnaObj->Show(true);
        // Only the top of this rectangle lasts: DrawFsName moves its sides to the cursor and sets
        // its bottom from the text.
        m_rcDrawFs = {l, y0, r, y0 + kButtonHeight};
    }
    const QMVCDisStyleObj* style = g_pDefStyle.get();
    // Missing style or settings count as "show", so both lower panes appear by default.
    const bool volume = !style || !style->m_pParam || style->m_pParam->GetGifVolume() != 0;
    const bool wantana = !style || !style->m_pParam || style->m_pParam->GetGifWantana() != 0;
    if (volume && !wantana)
    {
        if (m_pTechAnaObj)
            m_pTechAnaObj->Show(false);
        // The K-line takes over the volume's old band and the volume gets the rest down to b: with
        // H = 400, 315 and 85.
        if (m_pKLineObj)
            m_pKLineObj->SetDrawRect({l, t, r, t + 3 * H / 5 + V});
        if (m_pVolumeObj)
            m_pVolumeObj->SetDrawRect({l, t + 3 * H / 5 + V, r, b});
    }
    else if (!volume && wantana)
    {
        if (m_pVolumeObj)
            m_pVolumeObj->Show(false);
        // The indicator keeps the place it was given above, and the K-line grows down over the
        // band the volume has left.
        if (m_pKLineObj)
            m_pKLineObj->SetDrawRect({l, t, r, t + 3 * H / 5 + V});
    }
    else if (!volume && !wantana)
    {
        for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
            if (pane)
                pane->Show(false);
        // With neither lower pane wanted, the K-line has the whole height.
        if (m_pKLineObj)
            m_pKLineObj->SetDrawRect({l, t, r, b});
    }
}

void QMVCTechAnalysis::SyncLayout()
{
    // The window lays out its cursor box after its pages.
    const QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    // LayoutArea recorded the bottom edge it used, so a new layout is made only when the box has
    // moved since. The empty rectangle keeps the page's own.
    if (box && box->GetRect().bottom != m_nBoxBottom)
        SetSize({});
}

void QMVCTechAnalysis::ResetLeftMargin(QMVCVugCDC& dc)
{
    // Measures the widest scale text among the panes and lays the page out again when the margin
    // must change. Hidden panes don't count.
    if (!m_pKLineObj)
        return;
    // The price pane's scale counts even alone (the funds show no lower
    // pane), or its texts would run off the page's left edge.
    int32_t width = m_pKLineObj->GetLeftMaxWidth(dc);
    for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
        if (pane && pane->IsShow())
            width = std::max(width, pane->GetLeftMaxWidth(dc));
    // The comparison with the old margin keeps an ordinary redraw from laying out the page again.
    // A width below 1 leaves the margin alone.
    if (width >= 1 && width != m_nLeftMargin)
    {
        m_nLeftMargin = width;
        SetSize(m_DrawRect);
    }
}

void QMVCTechAnalysis::DrawFrame(QMVCVugCDC& dc)
{
    const QMVCVugRect& R = m_DrawRect;
    const int32_t grid = Colour(&QMVCDisStyleObj::m_GridColor, 0x2B2B2B);
    dc.Line(5, R.top + 1, 5, R.bottom - 2, grid);
    dc.Line(5, R.top + 1, R.right - 5, R.top + 1, grid);
    dc.Line(5, R.bottom - 5, R.right - 5, R.bottom - 5, grid);
    // The two sides are drawn only above and below the content area, not beside it.
    for (int32_t x : {m_rcDrawContent.left, R.right - 5})
    {
        dc.Line(x, R.top + 1, x, m_rcDrawContent.top, grid);
        dc.Line(x, m_rcDrawContent.bottom, x, R.bottom - 1, grid);
    }
}

void QMVCTechAnalysis::Draw(QMVCVugCDC& dc)
{
    // The helpers called below use m_pKLineObj without testing it again, so this guard must stay
    // ahead of them.
    if (QMVIsRectEmpty(&m_DrawRect) || !IsDraw() || !m_pKLineObj || !m_pMsgWnd)
        return;
    const bool compact = m_bIsOtherState;
    // SyncLayout and ResetLeftMargin may both move the panes, so they run before the K-line pane
    // is drawn and before its rectangle is taken for the cursor lines.
    SyncLayout();
    if (!compact)
        DrawFrame(dc);
    ResetLeftMargin(dc);
    m_pKLineObj->Draw(dc);
    QMVCBase* box = m_pMsgWnd->GetTraceBox();
    if (box)
        box->Show(m_nKLineType == QMVKLineKind::Normal || (IsHorizontal() && m_nAreaCalc != 0));
    // The compact state ends here: it has the K-line pane and the cursor box, but no buttons,
    // dates or cursor lines.
    if (compact)
        return;
    if (QMVTraceBoxFill* fill = TraceBox())
        fill->setM_nMode(IsHorizontal() ? m_nAreaCalc : 0);
    // The period buttons lie inside the cursor box, so they show only while neither a cursor line
    // nor a range selection is in use.
    if (m_pPriodBtn)
        m_pPriodBtn->SetShow(!m_bDrawCurLine && m_nAreaCalc == 0 && box ? 1 : 0);
    if (m_nKLineType != QMVKLineKind::QSLC)
    {
        for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
            if (pane)
                pane->Draw(dc);
        // Called for every line type except QSLC; DrawOutFundInfo itself returns unless the chart
        // is one of the two fund types.
        DrawOutFundInfo(m_pTechAnaObj ? m_pTechAnaObj->m_rectDraw : QMVCVugRect{}, dc);
        if (!IsSplit() && !IsHorizontal() && m_nKLineType == QMVKLineKind::Normal)
            DrawZbName(dc);
        if (IsHorizontal() && m_pPriodBtn)
            m_pPriodBtn->DrawButton(&dc);
    }
    if (!IsHorizontal() && m_nKLineType == QMVKLineKind::Normal)
    {
        DrawKLineName(dc);
        DrawChuQuanName(dc, m_rcDrawChuQuan);
        DrawKLineAvgName(dc, m_rcDrawKLineAvg);
    }
    DrawTimeMark(dc, m_rcDrawLeft.top + (kButtonHeight - m_szFont.height) / 2);

    const QMVCVugRect& kline = m_pKLineObj->m_rectDraw;
    const bool techShown = m_pTechAnaObj && m_pTechAnaObj->IsShow();
    // Draws one vertical line through the K-line pane and, when that is shown, again through the
    // indicator pane.
    const auto vertical = [&](int32_t x, int32_t colour)
    {
        dc.Line(x, kline.top, x, kline.bottom, colour);
        if (techShown)
            dc.Line(x, m_pTechAnaObj->m_rectDraw.top, x, m_pTechAnaObj->m_rectDraw.bottom, colour);
    };
    bool second = false;
    // A negative m_nSecondLine or m_prevx means there is no such line.
    if (m_nAreaCalc && m_nSecondLine >= 0 && HasBars() && m_bDrawCurLine && !IsSplit())
    {
        vertical(m_nSecondLine, kSecondLine);
        second = true;
    }
    bool cursor = false;
    // A QSLC chart counts its data in m_nQSLCTech, so that is accepted in place of bars.
    if (m_prevx >= 0 && (HasBars() || m_nQSLCTech > 0) && m_bDrawCurLine && !IsSplit())
    {
        vertical(m_prevx, kCursorLine);
        cursor = true;
        if (m_nKLineType == QMVKLineKind::Normal)
            DrawFsName(dc);
        DrawTechInfo(dc);
    }
    if (m_nAreaCalc && second && cursor)
    {
        const int32_t bottom = techShown ? m_pTechAnaObj->m_rectDraw.bottom : kline.bottom;
        // The second line may stand on either side of the cursor, so the edges are sorted to keep
        // the band's width from turning negative.
        const QMVCVugRect band{std::min(m_nSecondLine, m_prevx), kline.top, std::max(m_nSecondLine, m_prevx), bottom};
        // The alpha belongs to the drawing context and must be set back to 1, or what is drawn
        // after the band would be translucent too.
        dc.SetDCAlpha(0.3f);
        dc.FillRect(band, kSecondLine);
        dc.SetDCAlpha(1.0f);
    }
}

// The fill colour counts only when there is no date image to draw.
void QMVCTechAnalysis::DrawLabelBack(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t fill)
{
    if (m_pImgDate && !m_pImgDate->m_hImage().isNull())
        QMVDrawImage(&dc, rect.left, rect.top, rect.right, rect.bottom, m_pImgDate.get(), 0, 0);
    else
        dc.FillRoundRect(rect, fill);
}

void QMVCTechAnalysis::DrawButton(QMVCVugCDC& dc, QMVCVugRect rect, const QMVCMacImage* image, const char* text,
                                  float size, bool background)
{
    if (background)
    {
        if (image && !image->m_hImage().isNull())
        {
            // rect is the method's own copy, so widening it centres the text on the artwork
            // without moving the caller's button.
            rect = WidenedToImage(rect, image);
            QMVDrawImage(&dc, rect.left, rect.top, rect.right, rect.bottom, image, 0, 0);
        }
        else
            dc.FillRoundRect(rect, kButtonFill);
    }
    // A null or empty text is allowed: DrawKLineAvgName passes null to get the background alone.
    if (!text || !*text)
        return;
    const QMVCVugSize extent = dc.GetChineseTextExtent(text, nullptr, size);
    // Centres the text, 10 pixels further left when an image is given. With the button at 100, 60
    // wide, and a 40-pixel text this is 100 + 30 - 20 - 10 = 100, which the call below raises to
    // 102, as text never starts closer than 2 pixels to the edge.
    const int32_t x = rect.left + QMVWidth(rect) / 2 - extent.width / 2 - (image ? 10 : 0);
    const int32_t y = rect.top + (kButtonHeight - extent.height) / 2;
    // Without its fill the text stands on the chart's own ground.
    const int32_t colour = background ? ButtonText() : Colour(&QMVCDisStyleObj::m_clWhite, QMVColour::White);
    dc.TextChinese(std::max(rect.left + 2, x), y, text, colour, size, 0, nullptr);
}

QMVCVugRect QMVCTechAnalysis::KLineNameButton() const
{
    QMVCVugRect button = m_rcDrawZq;
    button.left = m_DrawRect.left + m_nLeftMargin;
    // Moving the left edge in by the margin makes the button narrower, so its right edge moves
    // along to keep the width: 0 to 40 with a margin of 30 becomes 30 to 70, not 30 to 40. In the
    // split layout no background is drawn, so it isn't widened to the artwork.
    if (QMVWidth(button) < QMVWidth(m_rcDrawZq))
        button.right = button.left + QMVWidth(m_rcDrawZq);
    return IsSplit() ? button : WidenedToImage(button, m_pImgTech.get());
}

QMVCVugRect QMVCTechAnalysis::ZbNameButton() const
{
    QMVCVugRect button = m_rcDrawZb;
    button.left = m_DrawRect.left + m_nLeftMargin;
    button.right = button.left + QMVWidth(m_rcDrawZb);
    return WidenedToImage(button, m_pImgZhouqi.get());
}

void QMVCTechAnalysis::DrawKLineName(QMVCVugCDC& dc)
{
    DrawButton(dc, KLineNameButton(), m_pImgTech.get(), m_strPKLineName.c_str(), 11, !IsSplit());
}

void QMVCTechAnalysis::DrawZbName(QMVCVugCDC& dc)
{
    struct Name
    {
        int id;
        const char* text;
    };
    static constexpr Name kNames[] = {
        {1901, "MACD"}, {1902, "DMI"}, {1903, "DMA"}, {1904, "TRIX"}, {1905, "BRAR"}, {1906, "VR"},
        {1907, "OBV"},  {1908, "ASI"}, {1909, "EMV"}, {1910, "WVAD"}, {1911, "RSI"},  {1912, "WR"},
        {1913, "KDJ"},  {1914, "CCI"}, {1915, "ROC"}, {1916, "BOLL"},
    };
    // "VOL" stands for any id missing from the table, so the button always has a name.
    m_strObjName = "VOL";
    for (const Name& name : kNames)
        if (name.id == m_nTechIndex)
            m_strObjName = name.text;
    DrawButton(dc, ZbNameButton(), m_pImgZhouqi.get(), m_strObjName.c_str(), 11, true);
}

void QMVCTechAnalysis::DrawChuQuanName(QMVCVugCDC& dc, const QMVCVugRect& rect)
{
    if (!g_pDefStyle || !g_pDefStyle->m_pParam)
        return;
    // A non-zero setting shows "复 权" and 0 shows "除 权", the latter being what SetChuQuan(1)
    // stores.
    const char* text = g_pDefStyle->m_pParam->GetKLineChuQuan() != 0 ? "复 权" : "除 权";
    DrawButton(dc, rect, m_pImgChuQuan.get(), text, 13, !IsSplit());
}

void QMVCTechAnalysis::DrawKLineAvgName(QMVCVugCDC& dc, const QMVCVugRect& rect)
{
    if (IsSplit())
        return;
    DrawButton(dc, rect, m_pImgKLineAvg.get(), nullptr, 11, true);
}

void QMVCTechAnalysis::DrawFsName(QMVCVugCDC& dc)
{
    // The tag belongs to the day line alone, period 5.
    if (m_nPKLineType != 5 || IsHorizontal())
        return;
    const QMVCVugSize extent = dc.GetChineseTextExtent("分时", nullptr, 14);
    const float w = float(extent.width);
    // The tag is 1.2 text widths wide, centred on the cursor: a 50-pixel text at 100 gives 70 to
    // 130. If the page ends at 120 it shifts to 60 to 120, keeping its width.
    m_rcDrawFs.left = int32_t(float(m_prevx) - 0.6f * w);
    m_rcDrawFs.right = int32_t(float(m_prevx) + 0.6f * w);
    if (m_rcDrawFs.right > m_DrawRect.right)
    {
        m_rcDrawFs.right = m_DrawRect.right;
        m_rcDrawFs.left = int32_t(float(m_DrawRect.right) - 1.2f * w);
    }
    // The left edge is tested last, so on a page narrower than the tag it is the right end that
    // runs over.
    if (m_rcDrawFs.left < m_DrawRect.left)
    {
        m_rcDrawFs.left = m_DrawRect.left;
        m_rcDrawFs.right = int32_t(float(m_DrawRect.left) + 1.2f * w);
    }
    m_rcDrawFs.bottom = m_rcDrawFs.top + extent.height;
    dc.FillRoundRect(m_rcDrawFs, kButtonFill);
    dc.TextChinese(int32_t(float(m_rcDrawFs.left) + 0.1f * w), m_rcDrawFs.top, "分时", ButtonText(), 14, 0, nullptr);
}

void QMVCTechAnalysis::DrawTimeMark(QMVCVugCDC& dc, int32_t y)
{
    const bool data = m_nKLineType == QMVKLineKind::QSLC ? m_nQSLCTech > 0 : HasBars();
    const bool clock = !g_pDefStyle || !g_pDefStyle->m_pParam || g_pDefStyle->m_pParam->GetGifClock() != 0;
    if (!data || !m_pKLineObj || !m_pMsgWnd || !clock)
        return;
    const int32_t fixed = Colour(&QMVCDisStyleObj::m_clFenshiBottomHor, QMVColour::White);
    const int32_t left = m_rcDrawContent.left;
    const int32_t right = m_rcDrawContent.right;
    // The cursor's date is measured first although it is drawn last, because the other two dates
    // must know which space it takes.
    const TimeLabel cursor = CursorTimeLabel(dc);
    // The cursor's date stands over the first and last dates: one it would
    // touch is left out rather than drawn half covered.
    const auto clear = [&](int32_t from, int32_t width)
    { return cursor.text.empty() || from + width + 2 < cursor.x || from > cursor.x + cursor.width + 2; };
    const int first = m_pKLineObj->GetFirstPoint();
    // Stays at this minimum when the first date isn't placed, so the last date then passes the
    // overlap test.
    int32_t firstEnd = INT32_MIN;
    if (const int32_t x = m_pKLineObj->GetDataPos(first); x >= 0)
    {
        m_strMark = GetTime(first);
        const QMVCVugSize size = dc.GetTextExtent(m_strMark.c_str());
        if (size.width <= m_DrawRect.right)
        {
            // With the cursor's date starting at 100, a date from 20 that is 77 wide is drawn, as
            // 20 + 77 + 2 = 99 is below 100. At 78 wide it is left out.
            if (clear(left + 5, size.width))
                dc.TextOut(left + 5, y, m_strMark.c_str(), fixed, 0);
            firstEnd = size.width + x;
        }
    }
    // GetLastPoint is taken as one past the last visible bar. When a single bar is visible, first
    // and last are equal and its date isn't written twice.
    const int last = m_pKLineObj->GetLastPoint() - 1;
    if (last != first && m_pKLineObj->GetDataPos(last) >= 0)
    {
        m_strMark = GetTime(last);
        const QMVCVugSize size = dc.GetTextExtent(m_strMark.c_str());
        const int32_t x = right - size.width - 5;
        // The last date gives way to the first as well as to the cursor's date.
        if (x >= firstEnd && clear(x, size.width))
            dc.TextOut(x, y, m_strMark.c_str(), fixed, 0);
    }
    if (cursor.text.empty())
        return;
    m_strMark = cursor.text;
    const QMVCVugSize size = dc.GetTextExtent(m_strMark.c_str());
    DrawLabelBack(dc, {cursor.x, y, cursor.x + cursor.width, y + size.height}, kButtonFill);
    dc.TextOut(cursor.x, y, m_strMark.c_str(), TagText(), 0);
}

QMVCTechAnalysis::TimeLabel QMVCTechAnalysis::CursorTimeLabel(QMVCVugCDC& dc) const
{
    // An empty text is the sign for "no label", which DrawTimeMark tests. m_pKLineObj is used
    // unchecked here, as that caller has already tested it.
    if (m_nCursorPos < 1 || m_prevx < 1 || !m_bDrawCurLine || m_pKLineObj->GetDataPos(m_nCursorPos) < 0)
        return {};
    const int32_t left = m_rcDrawContent.left;
    const int32_t right = m_rcDrawContent.right;
    TimeLabel label{GetTime(m_nCursorPos), 0, 0};
    label.width = dc.GetTextExtent(label.text.c_str()).width;
    // Centres the date on the cursor and holds it 5 pixels inside the content area. For an area
    // from 50 to 450 and a width of 80, a cursor at 250 gives 215, one at 90 gives 55 and one at
    // 410 gives 365.
    int32_t x = m_prevx - label.width / 2;
    if (m_prevx - left <= label.width / 2 + 5)
        x = left;
    x += 5;
    // This comes after the 5 is added because it sets a final position, with its own 5 pixels
    // already taken off.
    if (right - m_prevx <= label.width / 2 + 7)
        x = right - 5 - label.width;
    if (x < 0)
        return {};
    label.x = x;
    return label;
}

void QMVCTechAnalysis::DrawTechInfo(QMVCVugCDC& dc)
{
    const QMVCVugRect& kline = m_pKLineObj->m_rectDraw;
    // The cursor's height is held within the K-line pane, so the price read from it below belongs
    // to the pane's scale. The member itself is changed.
    m_prevy = std::clamp(m_prevy, kline.top, kline.bottom);
    QMVTraceBoxFill* box = TraceBox();
    if (!box)
        return;
    const bool left = box->ShowLeft();
    const int32_t contentLeft = m_rcDrawContent.left;
    // The horizontal line stops where the price label starts when that stands on the right, and 5
    // pixels short of the edge otherwise.
    dc.Line(kline.left, m_prevy, left ? m_DrawRect.right - contentLeft : m_DrawRect.right - 5, m_prevy, kCursorLine);
    const std::string text = m_pKLineObj->GetVerticalValue(m_prevy);
    // The label stands on the side away from the cursor box. On the right it is as wide as the
    // left margin, less 5 pixels; it is 20 pixels high, centred on the line.
    const QMVCVugRect label =
        left ? QMVCVugRect{m_DrawRect.right - contentLeft, m_prevy - 10, m_DrawRect.right - 5, m_prevy + 10}
             : QMVCVugRect{5, m_prevy - 10, contentLeft, m_prevy + 10};
    DrawLabelBack(dc, label, kPriceLabelFill);
    const QMVCVugSize size = dc.GetTextExtent(text.c_str());
    dc.TextOut(label.left + (QMVWidth(label) - size.width) / 2, label.top, text.c_str(), TagText(), 0);
}

void QMVCTechAnalysis::DrawOutFundInfo(const QMVCVugRect& rect, QMVCVugCDC& dc)
{
    // Besides choosing the fund types, this protects the m_pData.back() below, which must not be
    // called without bars.
    if ((m_nKLineType != QMVKLineKind::OutFund && m_nKLineType != QMVKLineKind::OutFundHB) || QMVIsRectEmpty(&rect) ||
        !HasBars())
        return;
    const int32_t w = QMVWidth(rect);
    const int32_t h = QMVHeight(rect);
    const int32_t coordinate = Colour(&QMVCDisStyleObj::m_CoordinateColor, QMVColour::Red);
    dc.Rectangle(rect, coordinate);
    dc.Line(rect.left, rect.top + h / 2, rect.right, rect.top + h / 2, coordinate);
    const QMVCVugRect leftCol{rect.left, rect.top, rect.left + w / 4 - 12, rect.bottom};
    const QMVCVugRect rightCol{rect.left + w - 8 * m_szFont.width, rect.top, rect.right - 4, rect.bottom};
    const auto top = [&](QMVCVugRect c) { return QMVCVugRect{c.left, rect.top, c.right, rect.top + h / 2}; };
    const auto lower = [&](QMVCVugRect c) { return QMVCVugRect{c.left, rect.top + h / 2, c.right, rect.top + h}; };
    const int32_t white = Colour(&QMVCDisStyleObj::m_clWhite, QMVColour::White);
    const int32_t up = Colour(&QMVCDisStyleObj::m_UpColor, QMVColour::Red);
    const int32_t down = Colour(&QMVCDisStyleObj::m_DownColor, 0x00B400);
    const auto cell = [&](QMVCVugRect c, const char* label, const std::string& value, int32_t colour)
    {
        dc.DrawText(label, c, 36, white);
        dc.DrawText(value.c_str(), c, 38, colour);
    };
    const StockCompDayDataEx& L = m_pData.back();
    // With a single bar there is no earlier close; the close is then compared with itself and
    // shown in white.
    const StockCompDayDataEx* P = m_pData.size() > 1 ? &m_pData[m_pData.size() - 2] : nullptr;
    // A std::string can't be built from a null pointer, so a missing name becomes an empty one.
    const std::string name =
        GetStockInfoName(&m_stockInfo).m_lpszBuffer() ? GetStockInfoName(&m_stockInfo).m_lpszBuffer() : "";
    const int32_t title = Colour(&QMVCDisStyleObj::m_TitleColor, QMVColour::Yellow);
    // The closes of a money-market fund carry a sign in bit 28 and above.
    const bool hb = m_nKLineType == QMVKLineKind::OutFundHB;
    // Only the OutFundHB type packs a sign into its closes; other closes are used as they are.
    const int32_t close = hb ? SignMagnitude(uint32_t(L.m_lClosePrice)) : L.m_lClosePrice;
    const int32_t before = P ? (hb ? SignMagnitude(uint32_t(P->m_lClosePrice)) : P->m_lClosePrice) : close;
    const int32_t closeColour = close > before ? up : close < before ? down : white;
    // The sign is dropped from the text, and a fall shows only in its colour: 25000 with bit 28
    // set reads "2.50%" in the down colour. Calling percent without signColour would hide the
    // direction.
    const auto percent = [&](uint32_t v) { return Format("%.2f%%", double(v & kSignMagnitude) / 10000); };
    const auto signColour = [&](uint32_t v) { return v > kSignMagnitude ? down : up; };
    if (!hb)
    {
        cell(top(leftCol), "基金名称", name, title);
        // Net values are held in ten-thousandths, so 12345 is written as 1.2345.
        cell(lower(leftCol), "最新净值", Format("%.4f", double(close) / 10000), closeColour);
        cell(top(rightCol), "周涨幅", percent(L.m_lTotal), signColour(L.m_lTotal));
        cell(lower(rightCol), "月涨幅", percent(uint32_t(L.m_lMoney)), signColour(uint32_t(L.m_lMoney)));
    }
    else
    {
        // This fund type has three figures, so the name takes the full height of the left column
        // instead of half.
        cell(leftCol, "基金名称", name, title);
        cell(top(rightCol), "万份收益", FundValueText(L.m_lClosePrice), closeColour);
        cell(lower(rightCol), "七日年化", percent(L.m_lTotal), signColour(L.m_lTotal));
    }
}

void QMVCTechAnalysis::DrawBtnFenShi(QMVCVugCDC& dc)
{
    const QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    if (!box)
        return;
    const char* text = "切换到分时图";
    const QMVCVugRect& area = box->GetRect();
    const QMVCVugSize extent = dc.GetChineseTextExtent(text, nullptr, 12);
    const bool image = m_pImgDate && !m_pImgDate->m_hImage().isNull();
    // The button is as wide as its artwork, or as its text without any, and sits at the right end
    // of the cursor box.
    const int32_t width = image ? m_pImgDate->GetImageSize().width : extent.width;
    m_rcDrawBtnFS = {area.right - width, area.top, area.right, area.bottom};
    DrawLabelBack(dc, m_rcDrawBtnFS, kButtonFill);
    dc.TextChinese(m_rcDrawBtnFS.left + (QMVWidth(m_rcDrawBtnFS) - extent.width) / 2,
                   m_rcDrawBtnFS.top + (QMVHeight(m_rcDrawBtnFS) - extent.height) / 2, text, ButtonText(), 12, 0,
                   nullptr);
}

std::string QMVCTechAnalysis::FundValueText(int32_t raw)
{
    // Unlike the percentages of the fund's table, this text keeps its minus: 12345 with bit 28 set
    // gives -1.2345.
    return Format("%.4f", double(SignMagnitude(uint32_t(raw))) / 10000);
}

// Null without a window or without a box in it, so callers test the result before using it.
QMVTraceBoxFill* QMVCTechAnalysis::TraceBox() const
{
    QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    return box ? box->TraceBoxFill() : nullptr;
}

// Fills the cursor box for one bar and makes that bar the current one for the window's date and
// for the day-by-day steps.
void QMVCTechAnalysis::DrawTraceBox(int nIndex)
{
    QMVTraceBoxFill* box = TraceBox();
    if (!box)
        return;
    if (!HasBars() || nIndex < 0 || nIndex >= m_nValueNum)
    {
        // Nothing of another stock or chart stays beside the dash.
        box->SetTimeText("--");
        box->SetValues({});
        return;
    }
    const int32_t x = m_pKLineObj ? m_pKLineObj->GetDataPos(nIndex) : -1;
    // The box goes to the left once the bar reaches the right half: with a right edge of 400, from
    // x = 200 on. A bar without a position has x = -1 and leaves it on the right.
    if (m_pKLineObj)
        box->SetShowLeft(2 * x >= m_pKLineObj->m_rectDraw.right);
    // The date as the period shows it: a minute bar carries no year.
    box->SetTimeText(GetTime(nIndex));
    const StockCompDayDataEx& bar = m_pData[size_t(nIndex)];
    if (m_pMsgWnd)
        m_pMsgWnd->SetHisActiveDate(BarDay(nIndex));
    // GetPreHisActiveDate and GetNextHisActiveDate start from this position, so they step from the
    // bar shown last.
    m_nCursorPosTemp = nIndex;
    // The total is unsigned and is capped at INT32_MAX, as a larger one could turn negative in the
    // cast. The last value is the previous bar's close, or 0 for the first bar, which has none.
    box->SetValues({bar.m_lOpenPrice, bar.m_lMaxPrice, bar.m_lMinPrice, bar.m_lClosePrice,
                    int32_t(std::min<uint32_t>(bar.m_lTotal, INT32_MAX)), bar.m_lMoney,
                    nIndex > 0 ? m_pData[size_t(nIndex - 1)].m_lClosePrice : 0});
}

void QMVCTechAnalysis::RefreshValueRect()
{
    if (m_pKLineObj)
        m_pKLineObj->RefreshValueRect();
    // A QSLC chart doesn't draw the volume and indicator panes, so their ranges are left alone.
    if (m_nKLineType == QMVKLineKind::QSLC)
        return;
    for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
        if (pane)
            pane->RefreshValueRect();
}
