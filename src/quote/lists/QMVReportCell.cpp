/*
 * Fills a report cell's text and colour from raw figures, after which Finish settles the sign
 * character. Where the colour depends on the number as written, the text is produced first and the
 * direction is worked out from it. Finish reads the first character, the colour and bySign, so it
 * must run after the function that wrote the cell.
 */
#include "quote/lists/QMVReportCell.h"

#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <cmath>

namespace QMVReportText
{

namespace
{
// A blank for the plus and zero written with its decimals.
constexpr int32_t kSignedMask = 0x1F1;
} // namespace

const QMVCDisStyleObj& Style()
{
    // Serves while no default style is set; being static, it outlives the reference returned.
    static const QMVCDisStyleObj builtIn;
    return g_pDefStyle ? *g_pDefStyle : builtIn;
}

namespace
{
int32_t DirectionColor(double a, double b)
{
    const auto& style = Style();
    return a > b ? style.m_UpColor : a < b ? style.m_DownColor : style.m_clWhite;
}
} // namespace

void BySign(QMVReportCell& cell, double v, double ref)
{
    // Takes the written text as well as the figures, so cell.text must be filled before this call.
    const int direction = DirectionOfText(cell.text.View(), v, ref);
    cell.color = DirectionColor(direction, 0);
    cell.bySign = true;
}

void Price(QMVReportCell& cell, double v, double ref, double unit, int nDecimal)
{
    QMVCMsgWnd::LongToString3(v, ref, unit < 1 ? -1 : unit, nDecimal, &cell.text);
    BySign(cell, v, ref);
}

void Count(QMVReportCell& cell, double v, double d, int32_t color)
{
    QMVCMsgWnd::LongToString3(v, 0, d < 1 ? -1 : d, 0, &cell.text);
    cell.color = color;
}

void Large(QMVReportCell& cell, double q, int32_t color)
{
    cell.color = color;
    // The limits are strict: exactly 10000 is written in full, while 25000 is scaled by 10000 and
    // gets two decimals and 万.
    if (q > 100000000.0)
    {
        QMVCMsgWnd::LongToString3(q, 0, 100000000.0, 2, &cell.text);
        cell.text.AddStr("亿");
    }
    else if (q > 10000.0)
    {
        QMVCMsgWnd::LongToString3(q, 0, 10000.0, 2, &cell.text);
        cell.text.AddStr("万");
    }
    else
        QMVCMsgWnd::LongToString3(q, 0, 1, 0, &cell.text);
}

void Amount(QMVReportCell& cell, double amount, double tenThousand, int32_t color)
{
    cell.color = color;
    // tenThousand is how many units of amount make 10000, and must not be zero. With 100, an
    // amount of 50 is written as 50 * 100 = 5000, and 亿 starts above 1000000.
    const double hundredMillion = tenThousand * 10000.0;
    if (amount > hundredMillion)
    {
        QMVCMsgWnd::LongToString3(amount, 0, hundredMillion, 2, &cell.text);
        cell.text.AddStr("亿");
    }
    else if (amount > tenThousand)
    {
        QMVCMsgWnd::LongToString3(std::trunc(amount), 0, tenThousand, 0, &cell.text);
        cell.text.AddStr("万");
    }
    else
        QMVCMsgWnd::LongToString3(std::trunc(amount * (10000.0 / tenThousand)), 0, 1, 0, &cell.text);
}

void Empty(QMVReportCell& cell, int32_t color)
{
    QMVCMsgWnd::LongToString(0, 0, 1, 0, &cell.text);
    cell.color = color;
    cell.bySign = false;
}

void Change(QMVReportCell& cell, double last, double pc, double unit, int nDecimal)
{
    // Without this, a missing last price would show as a fall of the whole previous close.
    if (last <= 0)
        return Empty(cell, Style().m_clWhite);
    QMVCMsgWnd::LongToString3(last - pc, 0, unit < 1 ? -1 : unit, nDecimal, &cell.text, kSignedMask);
    cell.color = DirectionColor(last, pc);
}

void ChangePercent(QMVReportCell& cell, double last, double pc)
{
    if (last <= 0)
        return Empty(cell, Style().m_clWhite);
    // A last of 1050 over 1000 gives 50 * 100 / 1000, or 5%. The colour comes from the prices, so
    // a change too small for two decimals is still coloured.
    QMVCMsgWnd::LongToString3((last - pc) * 100, 0, pc < 1 ? -1 : pc, 2, &cell.text, kSignedMask);
    cell.text.AddStr("%");
    cell.color = DirectionColor(last, pc);
}

void Amplitude(QMVReportCell& cell, double high, double low, double pc)
{
    if (high <= 0)
        return Empty(cell, Style().m_clWhite);
    QMVCMsgWnd::LongToString3((high - low) * 100, 0, pc < 1 ? -1 : pc, 2, &cell.text);
    cell.text.AddStr("%");
    cell.color = DirectionColor(DirectionOfText(cell.text.View(), high - low, 0), 0);
}

void OrderRatio(QMVReportCell& cell, std::optional<double> ratio)
{
    if (!ratio)
        return Empty(cell, Style().m_clWhite);
    // The ratio comes in hundredths of a percent: 1234 stands for 12.34%.
    QMVCMsgWnd::LongToString3(*ratio, 0, 100, 2, &cell.text);
    cell.text.AddStr("%");
    BySign(cell, *ratio, 0);
}

void Finish(QMVReportCell& cell)
{
    const auto& style = Style();
    const std::string_view text = cell.text.View();
    const char first = text.empty() ? '\0' : text.front();
    if (first == '+')
        cell.text.RemoveChar('+');
    else if (first == '-')
    {
        // Cells marked bySign drop the minus unless keepMinus is set; the others keep it only in
        // the down colour.
        const bool keep = cell.keepMinus || (!cell.bySign && cell.color == style.m_DownColor);
        if (!keep)
            cell.text.RemoveChar('-');
    }
    else
        cell.text.RemoveChar(' ');
    cell.bySign = false;
}

} // namespace QMVReportText
