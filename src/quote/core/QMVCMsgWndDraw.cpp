// The quote window's value drawers.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <QString>

namespace
{
// Draws a quote value as text with an optional direction mark and returns the width of the text.
// The methods differ in where the direction comes from: the formatted figure, the raw values, a
// leading sign, or nowhere. They all end in DrawValueText, which picks the colour, measures and
// paints. A figure formatted here lives in a buffer local to its method, so it is drawn before
// that method returns.
enum class Direction
{
    Up,
    Down,
    Neutral
};

struct Colours
{
    int32_t up = QMVCDisStyleObj::VugRGB(255, 0, 0);
    int32_t down = QMVCDisStyleObj::VugRGB(0, 180, 0);
    int32_t white = QMVCDisStyleObj::VugRGB(255, 255, 255);
    int32_t reportBack = 0x400064;
};

// Read afresh for each value drawn, so a changed style shows at the next draw. Without a style
// object the defaults stand.
Colours StyleColours()
{
    Colours c;
    if (g_pDefStyle)
    {
        c.up = g_pDefStyle->m_UpColor;
        c.down = g_pDefStyle->m_DownColor;
        c.white = g_pDefStyle->m_clWhite;
        c.reportBack = g_pDefStyle->m_nReportRealBack;
    }
    return c;
}

// Looks at the first character only: "+1.20" is up, "-0.35" is down, "1.20" and an empty text are
// neutral. Null must be kept out by the caller.
Direction DirectionOfSign(const char* text)
{
    if (text[0] == '+')
        return Direction::Up;
    if (text[0] == '-')
        return Direction::Down;
    return Direction::Neutral;
}

int32_t ColourOf(Direction direction, const Colours& colours)
{
    switch (direction)
    {
    case Direction::Up:
        return colours.up;
    case Direction::Down:
        return colours.down;
    default:
        return colours.white;
    }
}

// Draws a value text that begins with its sign position; the width drawn.
int32_t DrawValueText(QMVCVugCDC& dc, const char* text, Direction direction, int32_t x, int32_t y, int32_t cl,
                      bool bArrow, bool bShowText, bool bDispAddSub, bool bPre, int nFlag, QMVCMsgWnd::PriceCell* pRect)
{
    if (!text || !*text)
        return 0;
    const Colours colours = StyleColours();
    const int32_t colour = cl == -1 ? ColourOf(direction, colours) : cl;
    // Without bDispAddSub the first character is dropped whatever it is, so the text must reserve
    // one for the sign: "+1.20" is shown as "1.20".
    const char* shown = bDispAddSub ? text : text + 1;
    const QMVCVugSize size = dc.GetTextExtent(shown);
    // With bPre, x bounds the text on the right: for x 100 and a width of 30 it runs from 69 to
    // 99.
    const int32_t left = bPre ? x - 1 - size.width : x;
    const QMVCVugRect rect{left, y, left + size.width, y + size.height};
    if (bArrow)
    {
        const int32_t radius = dc.m_pFont() ? std::max(1, dc.m_pFont()->GetFontWidth() / 2) : 4;
        const int32_t centreY = y + size.height / 2;
        // The mark lies left of the text and is not part of the returned width. A given colour
        // always takes the triangle used for up, whatever the direction.
        if (cl != -1 || direction != Direction::Neutral)
            dc.DrawTriangle(left - radius - 1, centreY, radius, colour, cl != -1 || direction == Direction::Up);
        else
            dc.FillRect({left - radius * 2, centreY - radius / 2, left - radius, centreY + radius / 2}, colour);
    }
    if (bShowText)
    {
        if (nFlag == 1)
            dc.FillRect(rect, colours.reportBack);
        dc.TextOut(left, y, shown, colour, 0);
    }
    if (pRect)
    {
        // Filled even when bShowText is off. The price is read back from the shown text, so it has
        // the displayed rounding and lacks a dropped sign: "-0.35" shown as "0.35" gives 0.35.
        pRect->m_rcPrice = rect;
        bool ok = false;
        const double number = QString::fromUtf8(shown).trimmed().toDouble(&ok);
        pRect->m_dPrice = ok ? number : 0;
    }
    return size.width;
}
} // namespace

int32_t QMVCMsgWnd::DrawText(QMVCVugCDC& dc, int32_t value, int32_t lClose, int32_t lUnit, int nDecimal, int32_t x,
                             int32_t y, int32_t cl, bool bArrow, bool bShowText, bool bDispAddSub, bool bPre, int nFlag,
                             int32_t lMask, PriceCell* pRect) const
{
    QMVCHqDataBuffer buffer;
    const char* text = LongToString(value, lClose, lUnit, nDecimal, &buffer, lMask);
    if (!text || !*text)
    {
        // Cleared so that the cell does not keep the place and price of an earlier draw.
        if (pRect)
            *pRect = {};
        return 0;
    }
    // A tiny change keeps its colour when its figure rounds to zero and
    // shows no sign.
    const int shown = DirectionOfText(text, value, lClose);
    Direction direction = shown > 0 ? Direction::Up : shown < 0 ? Direction::Down : Direction::Neutral;
    // Either of the two lowest mask bits makes the raw values decide, overruling the direction
    // taken from the text.
    if (lMask & 0x3)
        direction = value > lClose ? Direction::Up : value < lClose ? Direction::Down : Direction::Neutral;
    return DrawValueText(dc, text, direction, x, y, cl, bArrow, bShowText, bDispAddSub, bPre, nFlag, pRect);
}

int32_t QMVCMsgWnd::DrawTextString(QMVCVugCDC& dc, const char* text, int32_t x, int32_t y, int32_t cl, bool bArrow,
                                   bool bShowText, bool bDispAddSub, bool bPre, int nFlag) const
{
    return DrawValueText(dc, text, Direction::Neutral, x, y, cl, bArrow, bShowText, bDispAddSub, bPre, nFlag, nullptr);
}

int32_t QMVCMsgWnd::DrawText3(QMVCVugCDC& dc, const char* text, int32_t x, int32_t y, int32_t cl, bool bArrow,
                              bool bShowText, bool bDispAddSub, bool bPre, int nFlag)
{
    // DrawValueText makes the same test, but DirectionOfSign reads the first character before that
    // call.
    if (!text || !*text)
        return 0;
    return DrawValueText(dc, text, DirectionOfSign(text), x, y, cl, bArrow, bShowText, bDispAddSub, bPre, nFlag,
                         nullptr);
}

int32_t QMVCMsgWnd::DrawFloat(QMVCVugCDC& dc, float value, float lClose, float lUnit, int nDecimal, int32_t x,
                              int32_t y, int32_t cl) const
{
    QMVCHqDataBuffer buffer;
    const char* text = floatToString(value, lClose, lUnit, nDecimal, &buffer);
    if (!text || !*text)
        return 0;
    // Compares the raw values, so a value just above lClose is coloured as up even where the
    // decimals shown hide the difference.
    const Direction direction = value > lClose ? Direction::Up : value < lClose ? Direction::Down : Direction::Neutral;
    return DrawValueText(dc, text, direction, x, y, cl, false, true, false, false, 0, nullptr);
}
