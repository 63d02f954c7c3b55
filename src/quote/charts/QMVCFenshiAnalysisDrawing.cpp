/*
 * Lays out, draws and steers the minute chart: a price pane, a volume pane and an optional lower
 * pane inside m_DrawRect. SetSize shares the area among the panes, and Draw measures the left
 * margin first, since a new width moves every pane before anything is painted. The cursor is held
 * as an index, m_nCursorPos, and as the pixels m_prevx and m_prevy; touches change them through
 * DrawCursorLine, and each Draw works out m_prevx again from the index. SetStock and Clear reset
 * this state when another code is shown. The window behind m_pMsgWnd supplies the display mode,
 * the cursor box and the market data.
 */
#include "foundation/QMVCMacImage.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVThemeColours.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCVolume.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVTraceBoxFill.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int32_t kCursorColour = 0xBABABA;
constexpr int32_t kTagColour = 0x2F4F4F;    // 47, 79, 79
constexpr int32_t kButtonColour = 0x274A90; // 39, 74, 144
constexpr int32_t kIndicatorText = 0;       // black
// The crosshair keeps this far above the page's bottom.
constexpr int32_t kCrossBottom = 17;
// Compact state: the strip at the right and bottom.
constexpr int32_t kCompactStrip = 20;
constexpr int32_t kCompactLeft = 15;

// Null without a price pane, so callers need to test only the returned pointer.
QMVCDrawBase* Axis(QMVCPriceAVG* price)
{
    return price ? price->GetObj() : nullptr;
}
} // namespace

// Layout.

void QMVCFenshiAnalysis::SetSize(const QMVCVugRect& rect)
{
    // An empty rectangle keeps the former one, but the panes are laid out again all the same.
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
    SetSize();
}

// Chooses between a split window, a layout with the lower pane and the plain price and volume
// chart. It must run again whenever the sub-type, the margin or the cursor box changes, as the
// panes keep the rectangles given here.
void QMVCFenshiAnalysis::SetSize()
{
    if (!m_pPrice || !m_pVolume || !m_pLiangBi || QMVIsRectEmpty(&m_DrawRect))
        return;
    const bool split = m_pMsgWnd && m_pMsgWnd->ShowSplit();
    QMVCVugRect r = m_DrawRect;
    // The cursor box stands along the top: the panes go below it, so that
    // neither the top price label nor the line runs under its texts; in the
    // compact state too, where the box carries the latest price.
    const QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    if (box && !split && !QMVIsRectEmpty(&box->GetRect()))
        r.top = std::clamp(box->GetRect().bottom, r.top, r.bottom);
    const int32_t h = QMVHeight(r);
    const bool zijin = m_pMsgWnd && m_pMsgWnd->ShowZijinLiuxiang();
    // The fund-flow window forces this sub-type at each layout, whatever the price pane held
    // before.
    if (zijin)
        m_pPrice->SetLiangBi(QMVLiangBiType::LevelZjlx);
    const int32_t cw = QMVFenshi::Style().m_nDrawVerScale ? m_szFont.width : 0;
    // A wider margin measured by ResetLeftMargin survives here; a narrower one is raised to what
    // nLeftMargin gives for the scale font.
    const int32_t left = std::max(m_nLeftMargin, nLeftMargin(cw, 4));
    // The fund-flow layout uses the margin for this pass only and leaves the stored one as it was.
    if (!(zijin && m_pPrice->IsLiangBi() && !split))
        m_nLeftMargin = left;
    const int32_t x0 = r.left + left;
    const int32_t x1 = r.right - nRightMargin(0, 0);
    const int32_t bottomMargin = nBottomMargin(m_szFont.height, 1);
    if (split)
    {
        m_pPrice->SetSize({x0, r.top, x1, r.bottom});
        m_pVolume->SetSize({x0, r.top, x1, r.bottom});
    }
    else if (m_pPrice->IsLiangBi())
    {
        if (zijin)
        {
            // All three panes get the same rectangle, which starts at 0 and not at r.top. Price
            // and volume are hidden, so only the lower pane shows in it.
            const QMVCVugRect all{x0, 0, x1, r.bottom};
            m_pPrice->SetSize(all);
            m_pVolume->SetSize(all);
            m_pLiangBi->SetSize(all);
            m_pInfoMine->setM_rectFenshi(all);
            m_pInfoMine->setM_nLeftMargin(m_nLeftMargin);
            m_pPrice->Show(false);
            m_pVolume->Show(false);
        }
        else
        {
            // Price takes half the height, volume a sixth and the lower pane the rest. With r.top
            // at 0 and r.bottom at 600, price runs from 0 to 300, volume from 300 to 400, and the
            // lower pane from 400 to 600 less the bottom margin.
            m_pPrice->SetSize({x0, r.top, x1, r.top + h / 2});
            const QMVCVugRect p = m_pPrice->GetRect();
            m_pInfoMine->setM_rectFenshi(p);
            m_pInfoMine->setM_nLeftMargin(m_nLeftMargin);
            m_pVolume->SetSize({x0, p.bottom, x1, p.bottom + h / 6});
            const QMVCVugRect v = m_pVolume->GetRect();
            // The maximum keeps the pane at least one pixel high when the area is too short for
            // the bottom margin.
            m_pLiangBi->SetSize({x0, v.bottom, x1, std::max(v.bottom + 1, r.bottom - bottomMargin)});
            m_pPrice->Show(true);
            m_pVolume->Show(true);
        }
        m_pLiangBi->Show(true);
    }
    else
    {
        // The compact chart gives the price pane the full height and starts it 15 pixels further
        // left, over part of the label margin.
        if (m_bIsOtherState)
            m_pPrice->SetSize({x0 - kCompactLeft, r.top, x1, r.bottom});
        else
            m_pPrice->SetSize({x0, r.top, x1, r.top + 2 * (h / 3)});
        // The volume pane hangs from the price pane's bottom, so price must be sized first. For a
        // height of 500 the division comes first: 500 / 3 is 166, price takes 332, and volume gets
        // what is left above the bottom margin.
        const QMVCVugRect p = m_pPrice->GetRect();
        m_pInfoMine->setM_rectFenshi(p);
        m_pInfoMine->setM_nLeftMargin(m_nLeftMargin);
        m_pVolume->SetSize({x0, p.bottom, x1, std::max(p.bottom + 1, r.bottom - bottomMargin)});
        // Without volume the price pane is sized a second time, down to the bottom margin, and
        // takes over the space set aside above.
        if (!QMVFenshi::ShowVolume())
        {
            m_pVolume->Show(false);
            m_pPrice->SetSize({x0, r.top, x1, r.bottom - bottomMargin});
        }
        else
            m_pVolume->Show(true);
        m_pPrice->Show(true);
        m_pLiangBi->Show(false);
    }
    // The button fills the corner below the scale labels, one text line high. An empty rectangle
    // switches it off: DrawTrendZB then returns at once and MouseDown finds no hit.
    if ((m_pMsgWnd && m_pMsgWnd->ShowHistoryTrend()) || split)
        m_rcDrawBtn = {};
    else
        m_rcDrawBtn = {r.left, r.bottom - m_szFont.height, r.left + m_nLeftMargin, r.bottom};
}

// The label widths can only be measured with a device context, so this runs at the start of Draw
// and not in SetSize. A width of 0 means nothing was measured and keeps the margin.
void QMVCFenshiAnalysis::ResetLeftMargin(QMVCVugCDC& dc)
{
    if (!m_pPrice || !m_pVolume)
        return;
    const int32_t w = std::max(m_pPrice->GetLeftMaxWidth(dc), m_pVolume->GetLeftMaxWidth(&dc));
    if (w > 0 && w != m_nLeftMargin)
    {
        m_nLeftMargin = w;
        SetSize(m_DrawRect);
    }
}

// Drawing.

void QMVCFenshiAnalysis::Draw(QMVCVugCDC& dc)
{
    ResetLeftMargin(dc);
    if (QMVIsRectEmpty(&m_DrawRect))
        return;
    // Needs the final layout, so it follows ResetLeftMargin: the same minute lies at another x
    // once the margin has changed.
    setPointForTimex();
    if (!m_pPrice || !m_pVolume || !m_pLiangBi || !m_pMsgWnd)
        return;
    const QMVCVugRect& r = m_DrawRect;
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    // This mode shows frame, volume and price alone, without the cursor, the info marks or the
    // indicator button.
    if (mode == 6)
    {
        DrawGridBox(dc);
        m_pVolume->Draw(dc);
        m_pPrice->Draw(dc);
        return;
    }
    if (mode == 7 || mode == QMVShowMode::SplitNewPrice)
        return;
    if (mode == 8)
    {
        DrawTraceBottom(dc);
        return;
    }
    // The fund-flow layout is the lower pane alone; elsewhere the money flow
    // is drawn under the price and volume like any lower pane.
    if (m_pLiangBi->IsShow() && m_pPrice->IsSubType(QMVLiangBiType::LevelZjlx) && m_pMsgWnd->ShowZijinLiuxiang())
    {
        m_pLiangBi->Draw(dc);
        // An m_prevx of 0 counts as no cursor position, so no line is drawn at the very left edge.
        if (m_prevx != 0 && m_bNeedDrawCurLine)
            dc.FillRect({m_prevx, m_pLiangBi->GetRect().top, m_prevx + 1, r.bottom}, kCursorColour);
        return;
    }
    m_pPrice->Draw(dc);
    if (m_bIsOtherState)
    {
        // The alpha belongs to the device context and not to the line, so it must go back to 1
        // before returning, or whatever is drawn next would be half transparent too.
        dc.SetDCAlpha(0.5f);
        dc.Line(r.right - kCompactStrip, r.top + 1, r.right - kCompactStrip, r.bottom - kCompactStrip,
                QMVFenshi::Style().m_GridColor);
        dc.SetDCAlpha(1.0f);
        return;
    }
    DrawGridBox(dc);
    if (QMVFenshi::ShowVolume())
        m_pVolume->Draw(dc);
    if (m_pLiangBi->IsShow())
        m_pLiangBi->Draw(dc);
    // The crosshair comes after the panes so that it lies on top of them. The vertical line stops
    // one text height above the bottom.
    if (m_prevx != 0 && m_bNeedDrawCurLine)
    {
        // From the top of the price pane: the cursor box above it keeps its texts clear.
        dc.FillRect({m_prevx, m_pPrice->GetRect().top + 1, m_prevx + 1, r.bottom - m_szFont.height}, kCursorColour);
        DrawFenShiInfoLine(dc);
    }
    if (m_pInfoMine)
        m_pInfoMine->Draw(dc);
    DrawTrendZB(dc);
}

// Draws the outer frame only; the lines inside the panes are not drawn here.
void QMVCFenshiAnalysis::DrawGridBox(QMVCVugCDC& dc)
{
    const QMVCVugRect& r = m_DrawRect;
    const int32_t colour = QMVFenshi::Style().m_GridColor;
    dc.Line(r.left, r.top, r.right, r.top, colour);
    dc.Line(r.left, r.bottom, r.right, r.bottom, colour);
    dc.Line(r.left, r.top, r.left, r.bottom, colour);
    dc.Line(r.right, r.top, r.right, r.bottom, colour);
}

void QMVCFenshiAnalysis::DrawTraceBottom(QMVCVugCDC& dc)
{
    // Nothing is drawn until the chart has received prices.
    if (m_pMsgWnd && m_pMsgWnd->GetTraceBottom() && !m_pPriceValues.empty())
        m_pMsgWnd->GetTraceBottom()->Draw(dc);
}

namespace
{
// Falls back to a filled round rectangle when the picture is missing or failed to load, so the
// text on the tag always has a ground.
void DrawTag(QMVCVugCDC& dc, const QMVCVugRect& tag, const QMVCMacImage* image)
{
    if (image && !image->m_hImage().isNull())
        QMVDrawImage(&dc, tag.left, tag.top, tag.right, tag.bottom, image, 0, 0);
    else
        dc.FillRoundRect(tag, kTagColour);
}

// The texts on the cursor tags and the chart's buttons, whose fills are dark
// blue under either theme, take their colours' dark-ground forms.
struct TagColours
{
    int32_t up, down, name, white;
};

TagColours OnTags(const QMVCDisStyleObj& style)
{
    return {QMVOnDarkFillColour(MekKey::GifUpColor, style.m_UpColor),
            QMVOnDarkFillColour(MekKey::GifDownColor, style.m_DownColor),
            QMVOnDarkFillColour(MekKey::ReportName, style.m_nReportName),
            QMVOnDarkFillColour(MekKey::GifclWhite, style.m_clWhite)};
}

// Centres across the tag only; the text starts at the tag's top. Text wider than the tag sticks
// out evenly on both sides: 60 pixels in a tag of 40 start 10 pixels left of it.
void CentredText(QMVCVugCDC& dc, const QMVCVugRect& tag, const std::string& text, int32_t colour)
{
    const int32_t width = dc.GetTextExtent(text.c_str()).width;
    dc.TextOut(tag.left + (QMVWidth(tag) - width) / 2, tag.top, text.c_str(), colour, 0);
}
} // namespace

// Draws the horizontal half of the crosshair, a value tag at each end of it and the time tag under
// the panes. The pane that holds the point decides which values are read. Nothing is drawn when
// the point is in none of them, or when there is no cursor box to take the time from.
void QMVCFenshiAnalysis::DrawFenShiInfoLine(QMVCVugCDC& dc)
{
    QMVCDrawBase* axis = Axis(m_pPrice);
    QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    const QMVTraceBoxFill* fill = box ? box->TraceBoxFill() : nullptr;
    if (!axis || !fill || !m_pVolume || !m_pLiangBi)
        return;
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    const QMVCVugRect& r = m_DrawRect;
    const QMVCVugRect p = m_pPrice->GetRect();
    const QMVCVugRect v = m_pVolume->GetRect();
    const QMVCVugRect q = m_pLiangBi->GetRect();
    // The limited y is stored, so the line, the tags and the values all use the same height. The
    // inner maximum keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow: for a rectangle from 40 to 50 the limits are 40 and 40, not 40 and 33.
    m_prevy = std::clamp(m_prevy, r.top, std::max(r.top, r.bottom - kCrossBottom));
    const QMVCVugPoint at{m_prevx, m_prevy};
    const bool inPrice = QMVPtInRect(p, at);
    const bool inVolume = QMVPtInRect(v, at);
    const bool inLower = m_pLiangBi->IsShow() && QMVPtInRect(q, at);
    if (!inPrice && !inVolume && !inLower)
        return;
    // The right tag is p.left wide, and the line stops where it begins. With p.left at 50 and
    // r.right at 400, the line runs from 50 to 350 and the tag from 350 to 400.
    dc.FillRect({p.left, m_prevy, r.right - p.left, m_prevy + 1}, kCursorColour);
    const auto tag = [&](int32_t left, int32_t right)
    {
        QMVCVugRect t{left, m_prevy - 10, right, m_prevy + 10};
        // A tag is 20 high and centred on the line, except close to the top, where it is pinned.
        // At y = 8 it would begin at -2, so it covers 0 to 20 instead; at y = 11 it covers 1 to 21
        // and stays.
        if (t.top < 1)
            t = {left, 0, right, 20};
        return t;
    };
    const QMVCVugRect leftTag = tag(r.left, p.left);
    const QMVCVugRect rightTag = tag(r.right - p.left, r.right);
    const QMVCMacImage* image = m_pImgTech ? m_pImgTech.get() : nullptr;
    DrawTag(dc, leftTag, image);
    DrawTag(dc, rightTag, image);
    const TagColours on = OnTags(style);
    if (inPrice)
    {
        // The colour follows the half of the pane, not the value itself. For a pane from 40 to 240
        // the middle is 141: y = 140 takes the up colour, 142 the down colour and 141 the neutral
        // one.
        const int32_t middle = p.top + QMVHeight(p) / 2 + 1;
        const int32_t colour = m_prevy > middle ? on.down : m_prevy < middle ? on.up : on.name;
        CentredText(dc, leftTag, m_pPrice->GetLeftVerticalValue(m_prevy), colour);
        CentredText(dc, rightTag, m_pPrice->getRightVerticalValue(m_prevy), colour);
    }
    else if (inVolume && m_prevy != v.top)
    {
        // Read as the scale labels read: in hands, in 万 and 亿; coloured
        // as the value drawer colours a volume against 1.
        const int32_t value = m_pVolume->GetVerticalValue(m_prevy);
        const int32_t colour = value > 1 ? on.up : value < 1 ? on.down : on.white;
        const std::string text = m_pVolume->GetVerticalText(m_prevy);
        CentredText(dc, leftTag, text, colour);
        CentredText(dc, rightTag, text, colour);
    }
    else if (inLower)
    {
        const std::string text = m_pLiangBi->GetVerticalValue(m_prevy);
        CentredText(dc, leftTag, text, on.name);
        CentredText(dc, rightTag, text, on.name);
    }
    // The time tag is three font widths wide and centred on the cursor, but never starts left of
    // the volume pane. With w = 60 a cursor at 100 gives 70 to 130; near the left edge the tag
    // stays put while the line moves on.
    const int32_t w = 3 * m_szFont.width;
    const int32_t x = std::clamp(m_prevx - w / 2, v.left, std::max(v.left, r.right - w));
    // The tag hangs below the lowest pane in use, so it moves up to the volume pane's bottom when
    // the lower pane is hidden.
    const int32_t top = m_pLiangBi->IsShow() ? q.bottom : v.bottom;
    const QMVCVugRect timeTag{x, top, x + w, top + m_szFont.height};
    DrawTag(dc, timeTag, image);
    dc.TextOut(timeTag.left, timeTag.top, fill->TimeText().c_str(), on.name, 0);
}

void QMVCFenshiAnalysis::DrawTrendZB(QMVCVugCDC& dc)
{
    if (QMVIsRectEmpty(&m_rcDrawBtn))
        return;
    const auto image = QMVCMacImage::CreateImageName("qmv_hqbtn.png");
    if (image && !image->m_hImage().isNull())
        QMVDrawImage(&dc, m_rcDrawBtn.left, m_rcDrawBtn.top, m_rcDrawBtn.right, m_rcDrawBtn.bottom, image.get(), 0,
                     1.0f);
    else
        dc.FillRoundRect(m_rcDrawBtn, kButtonColour);
    // Black under either theme, on the button's light artwork.
    const char* text = "指标";
    // Size 13 is used both to measure and to draw; if the two differed, the text would sit off
    // centre.
    const QMVCVugSize size = dc.GetChineseTextExtent(text, nullptr, 13);
    dc.TextChinese(m_rcDrawBtn.left + QMVWidth(m_rcDrawBtn) / 2 - size.width / 2,
                   m_rcDrawBtn.top + (QMVHeight(m_rcDrawBtn) - size.height) / 2, text, kIndicatorText, 13, 0, nullptr);
}

// Draws the switch to the K-line chart at the right end of the cursor box, as wide as its picture
// or, without one, as its text.
void QMVCFenshiAnalysis::DrawTechButton(QMVCVugCDC& dc)
{
    QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    if (!box)
        return;
    const QMVCVugRect b = box->GetRect();
    const char* text = "切换到K线图";
    const QMVCVugSize t = dc.GetChineseTextExtent(text, nullptr, 12);
    const bool image = m_pImgTech && !m_pImgTech->m_hImage().isNull();
    QMVCVugRect button{b.right - t.width, b.top, b.right, b.bottom};
    int32_t height = QMVHeight(button);
    if (image)
    {
        button.left = b.right - m_pImgTech->GetImageSize().width;
        // Only the text is centred by the picture's own height; the button keeps the top and
        // bottom of the cursor box.
        height = m_pImgTech->GetImageSize().height;
        QMVDrawImage(&dc, button.left, button.top, button.right, button.bottom, m_pImgTech.get(), 0, 0);
    }
    else
        dc.FillRoundRect(button, kButtonColour);
    // MouseDown tests taps against this rectangle, so the button answers only where it was last
    // drawn.
    m_rcDrawTech = button;
    dc.TextChinese(button.left + (QMVWidth(button) - t.width) / 2, button.top + (height - t.height) / 2, text,
                   OnTags(QMVFenshi::Style()).white, 12, 0, nullptr);
}

// The cursor.

void QMVCFenshiAnalysis::setPointForTimex()
{
    QMVCDrawBase* axis = Axis(m_pPrice);
    if (!axis)
        return;
    m_nCursorPos = std::clamp(m_nCursorPos, 0, std::max(0, m_nValueNum - 1));
    if (m_nValueNum > 0)
        m_prevx = std::max(0, axis->GetMinutePos(m_nCursorPos));
}

// The panes get m_nCursorPos and not the argument, so a caller must move the cursor index before
// calling this.
void QMVCFenshiAnalysis::SetCurrentPoint(int32_t nPoint)
{
    (void)nPoint;
    if (m_pPrice)
        m_pPrice->SetCurrentPoint(m_nCursorPos);
    if (m_pVolume)
        m_pVolume->SetCurrentPoint(m_nCursorPos);
    if (m_pLiangBi && m_pLiangBi->IsShow())
        m_pLiangBi->SetCurrentPoint(m_nCursorPos);
}

// With bKey false the index comes from the point; with bKey true the caller has already moved
// m_nCursorPos and it is only brought back into range. The cursor box is then filled and the
// window repainted.
void QMVCFenshiAnalysis::DrawCursorLine(QMVCVugPoint point, bool bKey)
{
    QMVCDrawBase* axis = Axis(m_pPrice);
    if (!m_pMsgWnd || !m_pMsgWnd->GetFenShiObj() || !axis)
        return;
    if (!bKey)
    {
        // While the window follows the latest price, the touch position is ignored and the last
        // minute is taken.
        if (m_pMsgWnd->ShowNowOrTrace())
            m_nCursorPos = m_nValueNum - 1;
        else
            m_nCursorPos = std::max(0, axis->GetHoriPos(point));
        // A touch to the right of the last minute lands on that minute, as the day may not be
        // filled yet.
        m_nCursorPos = std::min(m_nCursorPos, m_nValueNum - 1);
        m_prevy = axis->GetVoriPos(m_nCursorPos);
    }
    if (m_nCursorPos >= m_nValueNum)
        m_nCursorPos = m_nValueNum - 1;
    else if (bKey && m_nCursorPos < 0)
        m_nCursorPos = 0;
    // With no data the index is -1 here, and there is no minute to show.
    if (m_nCursorPos < 0)
        return;
    // With the crosshair hidden the box goes back to the last minute, so hiding it also returns
    // the box to the latest values.
    const int idx = m_bNeedDrawCurLine ? m_nCursorPos : m_nValueNum - 1;
    if (!ShowMinute(idx))
        return;
    if (idx < int(m_pPriceValues.size()))
    {
        m_prevx = std::max(0, axis->GetMinutePos(idx));
        // A touch puts the horizontal line under the finger. A y below 1 is not taken, which
        // leaves the line at the height found above or, for a key, where it was.
        if (point.y >= 1)
            m_prevy = point.y;
    }
    m_pMsgWnd->RefreshCtrl();
}

// Fills the cursor box, and the title of a visible lower pane, with the values of one minute.
// False means that there is no box or no axis; an index without data still gives true.
bool QMVCFenshiAnalysis::ShowMinute(int idx)
{
    QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    QMVTraceBoxFill* fill = box ? box->TraceBoxFill() : nullptr;
    QMVCDrawBase* axis = Axis(m_pPrice);
    if (!fill || !axis)
    {
        // Layouts without a cursor box (the fund flow) still show the
        // minute in the lower pane's title.
        if (m_pLiangBi && m_pLiangBi->IsShow())
            m_pLiangBi->SetCurrentPoint(idx);
        return false;
    }
    box->Show(true);
    if (idx < 0 || size_t(idx) >= m_pPriceValues.size())
    {
        // Only the time is cleared; the box keeps its former values.
        fill->SetTimeText({});
        return true;
    }
    // The flag turns on from the middle of the range: with a range of 240 it is set from index
    // 120.
    fill->SetShowLeft(idx >= m_nUsedRang / 2);
    fill->SetTimeText(axis->GetPosTime(idx));
    // The minute fills values 0 to 4; 5 and 6 keep what they held.
    QMVTraceBoxFill::Values7 values = fill->Values();
    const int32_t price = m_pPriceValues[size_t(idx)];
    const int64_t close = m_stockInfo.m_lPrevClose;
    values[0] = price;
    // close is 64 bits wide, so the difference cannot overflow before it is limited to what the
    // box can hold.
    values[1] = int32_t(std::clamp<int64_t>(price - close, INT32_MIN, INT32_MAX));
    // Whole percent, cut towards zero: 1050 against a close of 1000 gives 5, and 1009 gives 0. A
    // close of 0 would divide by zero, so it counts as no change.
    values[2] = close == 0 ? 0 : int32_t(std::clamp<int64_t>((price - close) * 100 / close, INT32_MIN, INT32_MAX));
    const int32_t volume = m_pChengJiaoValues[size_t(idx)];
    // Stocks show the average price here, other types the volume. The index was checked against
    // the price list alone, so the average and volume lists must be as long.
    values[3] = m_pPrice->IsStockType(QMVFenshiStockType::Stock) ? m_pAvePriceValues[size_t(idx)] : volume;
    const int16_t hand = GetHand();
    // Volume in whole hands: 12350 with a hand of 100 gives 123. GetHand may return 0, which is
    // replaced by 1 as the divisor.
    values[4] = int32_t(int64_t(volume) / (hand == 0 ? 1 : hand));
    fill->SetValues(values);
    if (m_pLiangBi && m_pLiangBi->IsShow())
        m_pLiangBi->SetCurrentPoint(idx);
    return true;
}

// Touch.

bool QMVCFenshiAnalysis::MouseDown(unsigned nFlags, QMVCVugPoint point)
{
    (void)nFlags;
    if (m_bIsOtherState)
        return false;
    // Tested before the display mode, so the info marks answer in every mode of the full chart. A
    // touch that began on the lower pane is kept away from them.
    if (m_pInfoMine && m_pInfoMine->InInfoMineArea(point) && !m_bIsMouseDownLiangBi)
    {
        if (QMVMsgWndView* view = m_pMsgWnd ? m_pMsgWnd->m_pView() : nullptr)
            view->OnInfoMine();
        return true;
    }
    if (!m_pMsgWnd || !m_pPrice || !m_pLiangBi)
        return true;
    const uint16_t mode = m_pMsgWnd->m_ShowNowAndTrace;
    // In the remaining modes the tap is taken without any effect, unless a history trend is shown.
    if (mode != 0 && mode != 6 && mode != QMVShowMode::ZiJin && !m_pMsgWnd->ShowHistoryTrend())
        return true;
    if (m_pPrice->IsShow() && QMVPtInRect(m_rcDrawBtn, point))
    {
        if (QMVMsgWndView* view = m_pMsgWnd->m_pView())
            view->showZhiBiao(m_pPrice->GetSubType(), QMVCVugRectMakeCG(m_rcDrawBtn).toRect());
        return true;
    }
    // The question mark answers every tap on it: left to the flag of the
    // lower panel it would answer only taps relayed from a Level-2 pane, and
    // on a chart of its own it would never open its help.
    if (m_pLiangBi->IsShow() && QMVPtInRect(m_pLiangBi->m_rcDrawQuestion, point))
    {
        m_pLiangBi->ShowMessage();
        return true;
    }
    // The button is live in this mode only, although its rectangle stays stored in the others.
    if (mode == 0 && QMVPtInRect(m_rcDrawTech, point))
    {
        if (QMVMsgWndView* view = m_pMsgWnd->m_pView())
            view->OnF5();
        return true;
    }
    const QMVCVugRect p = m_pPrice->GetRect();
    // A tap on the scale to the left of the price pane switches its labels instead of the
    // crosshair.
    if (QMVFenshi::Style().m_nDrawVerScale && QMVPtInRect(QMVCVugRect{m_DrawRect.left, p.top, p.left, p.bottom}, point))
    {
        ChageLeftVer({m_DrawRect.left, p.top, p.left, p.bottom});
        return true;
    }
    // Any other tap shows or hides the crosshair. The flag must change first, because
    // DrawCursorLine reads it to choose between the touched and the last minute.
    m_bNeedDrawCurLine = !m_bNeedDrawCurLine;
    DrawCursorLine(point, false);
    return true;
}

bool QMVCFenshiAnalysis::MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start)
{
    (void)nFlags, (void)start;
    // A drag moves the crosshair only while it is shown; otherwise false tells the caller that the
    // move was not used.
    if (!m_bNeedDrawCurLine || m_bIsOtherState)
        return false;
    if (QMVCBase* box = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr; box && !box->IsShow())
        box->Show(true);
    DrawCursorLine(point, false);
    return true;
}

bool QMVCFenshiAnalysis::MouseUp(unsigned nFlags, QMVCVugPoint point)
{
    (void)nFlags, (void)point;
    m_bMoveFlag = false;
    return true;
}

void QMVCFenshiAnalysis::OnFenShiMouseDown(QMVCVugPoint point)
{
    (void)point;
    m_bMoveFlag = true;
}

void QMVCFenshiAnalysis::ChageLeftVer(const QMVCVugRect& rect)
{
    (void)rect;
    if (!m_pPrice)
        return;
    // The new labels may differ in width; the next Draw measures them and lays the panes out again
    // if needed.
    m_pPrice->m_bShowRateLeft = !m_pPrice->m_bShowRateLeft;
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl();
}

// The stock.

void QMVCFenshiAnalysis::SetStock(const StockUserInfo* stock, int nType)
{
    if (!stock || !m_pPrice)
        return;
    m_bNeedDrawCurLine = false;
    if (nType == -1)
        nType = m_pPrice->GetSubType();
    if (QMVComCodeInfo(&stock->m_ciStockCode, &m_stockInfo.m_ciStockCode) != 0)
    {
        m_stockInfo = *stock;
        Clear();
        const uint16_t type = stock->m_ciStockCode.m_cCodeType;
        // The sub-type chosen for the former stock may not suit the new one. An index keeps only
        // index sub-types, and Level sub-types are kept only for Shanghai and Shenzhen stocks;
        // otherwise it becomes 0.
        if (QMVFenshi::IsIndexCode(type))
        {
            if (!QMVCMsgWnd::IsIndexSubType(nType))
                nType = 0;
        }
        else if (QMVCMsgWnd::IsLevelSubType(nType) && MakeMainMarket(type) != QMVMarket::ShanghaiStock &&
                 MakeMainMarket(type) != QMVMarket::ShenzhenStock)
            nType = 0;
    }
    const int16_t before = m_pPrice->GetSubType();
    m_pPrice->SetLiangBi(int16_t(nType));
    // The sub-type decides how many panes there are, so a change needs a new layout.
    if (before != nType)
        SetSize();
    m_nUsedRang = GetMarketDataLen(stock->m_ciStockCode.m_cCodeType);
    if (!IsValidFenshiRang(m_nUsedRang))
        ChangeFenShiRang(4, m_nUsedRang);
    if (m_pInfoMine && m_pInfoMine->m_count() > 0)
        m_pInfoMine->clearData();
}

// Empties the chart and the window's data for the stock, but leaves m_stockInfo alone, so SetStock
// can store the new stock before calling it. Without a window it stops after the panes.
void QMVCFenshiAnalysis::Clear()
{
    ChangeFenShiRang(1, 0);
    m_nValueNum = 0;
    m_nShownHisDate = 0;
    m_nCursorPos = 0;
    m_lTotalPrice = m_lTotalVol = 0;
    m_nOffset = m_nLevelOffset = 0;
    setM_nCommState(QMVCommState::Requested);
    if (m_pPrice)
        m_pPrice->Clear();
    if (m_pLiangBi)
        m_pLiangBi->Clear();
    if (!m_pMsgWnd)
        return;
    QMVCMsgWnd& wnd = *m_pMsgWnd;
    wnd.SetStockOtherData(nullptr);
    wnd.SetShareRealTimeData(nullptr, 0);
    wnd.SetStockTraceData({});
    wnd.SetIndexNowData(nullptr);
    wnd.SetLevelRealTime(nullptr);
    wnd.SetLevelOrderQueue(nullptr);
    wnd.SetStockLevelTraceData({});
    wnd.SetLevelPhoneTrend({});
    wnd.SetStockYdldData({});
    wnd.SetLevelYDLDStatistics(nullptr);
    wnd.SetLevelVolStatistics(nullptr);
    wnd.RefreshCtrl(&m_DrawRect);
}

// Returns 1 only for an index that is not a major one. On the way it lays the panes out again when
// the sub-type does not go with the kind of code.
int32_t QMVCFenshiAnalysis::IsZhiShu(const CodeInfo* code)
{
    if (!code || !m_pPrice)
        return 0;
    const int sub = m_pPrice->GetSubType();
    // Major indices must be tested first, or those that also pass IsIndexCode would return 1.
    if (QMVFenshi::IsMajorIndexCode(*code))
    {
        if (sub == QMVLiangBiType::LiangBi)
            SetSize();
        return 0;
    }
    if (QMVFenshi::IsIndexCode(code->m_cCodeType))
    {
        if (sub != 0)
            SetSize();
        return 1;
    }
    if (sub >= 3)
        SetSize();
    return 0;
}

int QMVCFenshiAnalysis::GetStockType() const
{
    return m_pPrice ? m_pPrice->GetStockType() : 0;
}

// The divisor that turns a volume into hands. Hong Kong codes take it from their own data and may
// return 0, which the caller has to handle; elsewhere anything below 1 becomes 1.
int16_t QMVCFenshiAnalysis::GetHand() const
{
    if (!m_pMsgWnd)
        return 1;
    if (MakeMarket(m_stockInfo.m_ciStockCode.m_cCodeType) == QMVMarket::HongKong)
        return int16_t(m_pMsgWnd->m_nowData.m_hkData.m_lMatchType);
    const int32_t hand = m_pMsgWnd->m_nowData.m_nowData.m_nHand;
    return hand < 1 ? 1 : int16_t(hand);
}
