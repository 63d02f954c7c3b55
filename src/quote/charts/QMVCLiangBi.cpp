/*
 * Fits one of several minute series into a pane below the price chart and draws it with a title
 * row of figures for the cursor minute. The kind of series is never stored: Type() asks the price
 * pane each time, so SetUnitValue has to run again after the type changes and before Draw, or old
 * numbers are drawn in the new style. SetUnitValue fills m_pValues and the value range, Draw turns
 * both into pixels and chooses the divisor and decimals, and GetVerticalValue reuses these for the
 * cursor label. SetSize must come first, as it splits the rectangle between title row and graph.
 */
#include "quote/charts/QMVCLiangBi.h"

#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCMacImage.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVThemeColours.h"
#include "foundation/QMVVugMsgBox.h"
#include "foundation/QMVfrom.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCMsgWnd.h"

#include <algorithm>
#include <cmath>

namespace
{
// The help id of each lower-pane type, by type.
constexpr int32_t kHelpIds[] = {0, 1703, 1702, 2105, 2106, 2107, 1801};

// The view owns nothing, so it is good only while the vector lives and keeps its storage. The
// count is cut to what the vector holds: 241 asked of 100 values gives 100, and a negative count
// or a null pointer gives an empty view.
std::span<const int32_t> Series(const std::vector<int32_t>* values, int count)
{
    if (!values)
        return {};
    return std::span<const int32_t>(*values).first(size_t(std::clamp(count, 0, int(values->size()))));
}

} // namespace

QMVCLiangBi::QMVCLiangBi(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, QMVCPriceAVG* pPrice)
    : QMVCBase(rect, pMsgWnd, pPrice)
    , m_DrawBase(std::make_unique<QMVCDrawBase>(pMsgWnd))
    , m_pValues(size_t(kDayPoints), 0)
    , m_pPriceAVG(pPrice)
{
    m_DrawBase->setM_bVertCellNumFixed(true);
    m_DrawBase->setM_nVertCellNum(2);
    m_DrawBase->setM_nForceInner(0);
}

// Defined here because the header only forward-declares QMVCDrawBase, and the unique_ptr needs the
// full type to destroy it.
QMVCLiangBi::~QMVCLiangBi() = default;

void QMVCLiangBi::Delete()
{
    // Swapping with an empty vector gives the memory back, which clear() would not promise. Once
    // m_DrawBase is reset, SetSize, SetUnitValue, Draw and GetVerticalValue all test it and do
    // nothing with it.
    std::vector<int32_t>().swap(m_pValues);
    m_DrawBase.reset();
    QMVCBase::Delete();
}

int QMVCLiangBi::Type() const
{
    return m_pPriceAVG ? m_pPriceAVG->GetSubType() : 0;
}

int32_t QMVCLiangBi::GetTrendObjType() const
{
    // The range test keeps the type within the table: 5 gives 2107, while 7 or -1 gives 0, which
    // callers take as no help.
    const int type = Type();
    return type >= 1 && type <= 6 ? kHelpIds[type] : 0;
}

bool QMVCLiangBi::IsQuestionTrendObj() const
{
    const int32_t id = GetTrendObjType();
    return id != 0 && g_pQMVfrom && g_pQMVfrom->IsQuestionIndex(id);
}

void QMVCLiangBi::ShowMessage()
{
    const int32_t id = GetTrendObjType();
    if (!g_pQMVfrom || id == 0)
        return;
    const auto name = g_pQMVfrom->GetQuestionName(id);
    const auto tip = g_pQMVfrom->GetQuestionTip(id);
    // Both texts must be there and valid, otherwise no box opens.
    if (name && tip && name->IsValid() && tip->IsValid())
        VugMsgBox(name->m_lpszBuffer(), tip->m_lpszBuffer());
}

void QMVCLiangBi::Clear()
{
    // Only the numbers are zeroed; the vector keeps its length, which SetUnitValue relies on when
    // it writes by index.
    std::fill(m_pValues.begin(), m_pValues.end(), 0);
}

void QMVCLiangBi::SetSize(const QMVCVugRect& rect)
{
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
    const int32_t h = m_szFont.height;
    const int32_t top = m_DrawRect.top;
    // The title row is cut from the top of the pane and the graph gets the rest. With top 300 and
    // a font height of 16 the title takes 300 to 315 and the graph starts at 316. The min() below
    // keeps a very low pane from getting a top under its bottom.
    m_rectValue = {m_DrawRect.left + 2, top, m_DrawRect.right, top + h - 1};
    m_DrawRect.top = std::min(top + h, m_DrawRect.bottom);
    if (m_DrawBase)
        m_DrawBase->SetDrawRect(m_DrawRect);
}

void QMVCLiangBi::SetUnitValue(const std::vector<int32_t>* pFirst, const std::vector<int32_t>* pSecond, int nStart,
                               int nSize)
{
    Clear();
    const int type = Type();
    // Type 6 may come without vectors because it reads its records from m_pMsgWnd; the other types
    // need both, even those that use only the first.
    if (!m_DrawBase || (type != 6 && (!pFirst || !pSecond)))
        return;
    m_nValueNum = std::max(0, nSize);
    if (m_nValueNum == 0)
    {
        m_lMaxValue = 0;
        m_pBuyValues = m_pSellValues = nullptr;
        m_nCurPoint = 0;
        return;
    }
    // A day longer than the usual one keeps every minute.
    if (m_pValues.size() < size_t(m_nValueNum))
        m_pValues.resize(size_t(m_nValueNum), 0);
    const int end = nStart + m_nValueNum;
    if (type == 1 || type == 3 || type == 4)
    {
        const auto first = Series(pFirst, end);
        std::copy(first.begin(), first.end(), m_pValues.begin());
        // The first value in range seeds both the maximum and the minimum, so the scale fits the
        // data and is not forced to include zero.
        const int32_t start = first.empty() || size_t(nStart) >= first.size() ? 0 : first[size_t(nStart)];
        m_lMaxValue = m_DrawBase->GetMaxMinValue(first, nStart, end, start, start, true);
        m_DrawBase->RecalUnitMaxValue(
            int32_t(std::clamp<int64_t>(int64_t(m_lMaxValue) - m_DrawBase->m_lMinValue, INT32_MIN, INT32_MAX)));
    }
    else if (type == 2 || type == 5)
    {
        // The vectors are kept by address, not copied. Draw and DrawCurrentPoint read them later,
        // so the caller must keep them alive until the next call replaces them or a size of zero
        // drops them.
        m_pBuyValues = pFirst;
        m_pSellValues = pSecond;
        const auto buy = Series(pFirst, end);
        const auto sell = Series(pSecond, end);
        // Starting both at zero guarantees m_lMin <= 0 <= m_lMax, which the base line in Draw
        // depends on.
        m_lMax = m_lMin = 0;
        for (size_t i = 0; i < std::min({buy.size(), sell.size(), m_pValues.size()}); ++i)
        {
            // Subtracted in 64 bits, as 2000000000 minus -2000000000 would overflow 32; the result
            // is held at the int32 limit instead.
            m_pValues[i] = int32_t(std::clamp<int64_t>(int64_t(buy[i]) - sell[i], INT32_MIN, INT32_MAX));
            m_lMax = std::max(m_lMax, m_pValues[i]);
            m_lMin = std::min(m_lMin, m_pValues[i]);
        }
        const int32_t b0 = buy.empty() || size_t(nStart) >= buy.size() ? 0 : buy[size_t(nStart)];
        // The two calls are chained: the range found over the buy series seeds the search over the
        // sell series, so both curves share one scale.
        m_DrawBase->GetMaxMinValue(buy, nStart, end, b0, b0, true);
        m_lMaxValue =
            m_DrawBase->GetMaxMinValue(sell, nStart, end, m_DrawBase->m_lMaxValue, m_DrawBase->m_lMinValue, true);
        m_DrawBase->RecalUnitMaxValue(m_lMaxValue);
    }
    else if (type == 6)
    {
        const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
        int unit = stock ? QMVCMsgWnd::GetStockPriceUnit(stock->m_ciStockCode.m_cCodeType) : 1000;
        if (unit == 0)
            unit = 1;
        m_lMax = m_lMin = 0;
        const size_t n = m_pMsgWnd ? std::min(size_t(m_nValueNum), m_pMsgWnd->m_pLevelPhoneTrend.size()) : 0;
        for (size_t i = 0; i < n; ++i)
        {
            const LevelPhoneTrend& record = m_pMsgWnd->m_pLevelPhoneTrend[i];
            double v = (double(record.m_fRetailMain) + record.m_fRetailLarge) / unit;
            if (!std::isfinite(v))
                v = 0;
            int32_t value = int32_t(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
            // A minute whose sum is exactly zero, or was not finite, repeats the minute before.
            // The test looks at the quotient before truncation: with a unit of 1000, sums of 5000,
            // 0 and 400 are stored as 5, 5 and 0. The first minute has nothing to repeat and stays
            // 0.
            if (v == 0 && i > 0)
                value = m_pValues[i - 1];
            m_pValues[i] = value;
            m_lMax = std::max(m_lMax, value);
            m_lMin = std::min(m_lMin, value);
        }
        m_nValueNum = int32_t(n);
        // Element 0 exists even when there are no records, since the vector was sized for at least
        // one value above. The count then becomes 0 and Draw leaves the curve out.
        m_lMaxValue = m_DrawBase->GetMaxMinValue(m_pValues, 0, int(n), m_pValues[0], m_pValues[0], true);
        m_DrawBase->RecalUnitMaxValue(
            int32_t(std::clamp<int64_t>(int64_t(m_lMaxValue) - m_DrawBase->m_lMinValue, INT32_MIN, INT32_MAX)));
    }
}

void QMVCLiangBi::Draw(QMVCVugCDC& dc)
{
    if (!IsShow() || QMVIsRectEmpty(&m_DrawRect) || !m_DrawBase)
        return;
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    // Emptied before each drawing, so that a mark from an earlier type leaves no rectangle behind.
    m_rcDrawQuestion = {};
    const QMVCVugRect s = m_DrawBase->GetDrawRect();
    dc.Line(s.left, s.top - 1, s.right, s.top - 1, style.m_GridColor);
    dc.Line(s.left, s.top, s.left, s.bottom, style.m_GridColor);
    dc.Line(s.left, s.bottom, s.right, s.bottom, style.m_GridColor);
    dc.Line(s.right, s.top, s.right, s.bottom, style.m_GridColor);
    int rows = m_DrawBase->m_nVertCellNum;
    if (rows == 0)
        rows = QMVHeight(m_DrawRect) / 20;
    m_DrawBase->DrawHAxis(dc, s.left, s.top, s.right, s.bottom, 8, rows, style.m_GridColor);
    const int type = Type();
    // These two fields outlive the drawing, as GetVerticalValue formats with them. A type 1 value
    // of 152 reads 1.52, a type 6 value of 25000 reads 2.50, and types 3 and 4 are shown
    // undivided.
    m_nDiv = 100;
    m_nDecimal = 0;
    if (type == 3 || type == 4)
        m_nDiv = 1;
    if (type == 1)
        m_nDecimal = 2;
    if (type == 6)
    {
        m_nDiv = 10000;
        m_nDecimal = 2;
    }
    dc.SetDCAlpha(QMVScaleLabelAlpha(style.m_nBackStyle != 0));
    m_DrawBase->DrawHAxisStyle1(dc, m_DrawBase->m_lMinValue, float(m_DrawBase->m_fUnitValue), m_nDiv, m_nDecimal,
                                style.m_GridColor, style.m_LianBiAxis, 5, 1);
    dc.SetDCAlpha(1.0f);
    const int32_t low = m_DrawBase->m_lMinValue;
    if ((type == 1 || type == 3 || type == 4) && m_nValueNum > 0)
        m_DrawBase->DrawCurveStyle1(dc, 1, style.m_LianBi, m_pValues, m_lMaxValue, low, m_nValueNum);
    else if ((type == 2 || type == 5) && m_pBuyValues && m_pSellValues)
    {
        // Equal limits would make the division below one by zero.
        if (m_lMax == m_lMin)
            return;
        const double h = QMVHeight(s);
        // Puts the zero line of the bars within the middle half of the pane. With m_lMax 30,
        // m_lMin -10 and a height of 200 it lies 50 + 100 * 10 / 40 = 75 pixels above the bottom;
        // all negative values would put it at 150, all positive ones at 50.
        const int32_t base =
            s.bottom - int32_t(std::floor(0.25 * h + 0.5 * h * (-double(m_lMin)) / (double(m_lMax) - m_lMin) + 0.5));
        const int32_t full = int32_t(std::clamp<int64_t>(2 * (int64_t(m_lMax) - m_lMin), 1, INT32_MAX));
        m_DrawBase->DrawBarStyle2(dc, 1, style.m_UpColor, style.m_DownColor, m_pValues, full, base, m_nValueNum);
        m_DrawBase->DrawCurveStyle1(dc, 1, style.m_clBuy, Series(m_pBuyValues, m_nValueNum), m_lMaxValue, low,
                                    m_nValueNum);
        m_DrawBase->DrawCurveStyle1(dc, 1, style.m_clSell, Series(m_pSellValues, m_nValueNum), m_lMaxValue, low,
                                    m_nValueNum);
    }
    else if (type == 6 && m_nValueNum > 0 && m_lMaxValue != low)
    {
        // Red above the zero line, green below it.
        const int n = std::min<int>(m_nValueNum, int(m_DrawBase->m_pPointPos.size()));
        const double span = double(m_lMaxValue) - low;
        // Maps the lowest value to the bottom edge and the highest to the top. With low -100, a
        // maximum of 300 and a height of 200, zero lies 50 pixels above the bottom. The condition
        // of this branch rules out a zero span.
        const auto y = [&](int32_t v)
        { return std::clamp(s.bottom - int32_t(std::lround((v - low) / span * QMVHeight(s))), s.top, s.bottom); };
        for (int i = 1; i < n; ++i)
            dc.Line(m_DrawBase->m_pPointPos[size_t(i - 1)], y(m_pValues[size_t(i - 1)]),
                    m_DrawBase->m_pPointPos[size_t(i)], y(m_pValues[size_t(i)]),
                    m_pValues[size_t(i)] >= 0 ? style.m_UpColor : style.m_DownColor);
    }
    if (IsQuestionTrendObj())
    {
        // The mark is a square of 20 pixels, two in from the right edge and just above the graph,
        // pushed down if it would start above row 0.
        const int32_t t = m_DrawRect.top - 20 > 0 ? m_DrawRect.top - 20 : 0;
        m_rcDrawQuestion = {m_DrawRect.right - 22, t, m_DrawRect.right - 2, t + 20};
        if (const auto image = QMVCMacImage::CreateImageName("QMVquestion.png"))
            QMVDrawImage(&dc, m_rcDrawQuestion.left, m_rcDrawQuestion.top, m_rcDrawQuestion.right,
                         m_rcDrawQuestion.bottom, image.get(), 0, 0);
    }
    // A negative cursor point hides the title row; one past the data still draws it, with dashes
    // for figures.
    if (m_nCurPoint >= 0)
        DrawCurrentPoint(dc);
}

int32_t QMVCLiangBi::ValueAt(const std::vector<int32_t>* series, int index) const
{
    // Returns 0 outside the series, since buy and sell vectors may be shorter than m_nValueNum.
    return series && index >= 0 && size_t(index) < series->size() ? (*series)[size_t(index)] : 0;
}

void QMVCLiangBi::DrawCurrentPoint(QMVCVugCDC& dc)
{
    const QMVCDisStyleObj& style = QMVFenshi::Style();
    int32_t x = m_rectValue.left;
    if (!style.m_nDrawVerScale)
        x += 6 * dc.GetTextExtent("0").width;
    // The row is one character cell high: the texts stand on its last pixels
    // above the pane's frame, as a font's line is taller than its figures.
    int32_t lineTop = m_rectValue.top;
    int32_t lineBottom = m_rectValue.bottom;
    int format = 0x24;
    if (const auto& font = dc.m_pFont())
    {
        lineTop = m_rectValue.bottom - 2 - int32_t(std::lround(font->BaselineOffset()));
        lineBottom = lineTop + font->GetFontHeight();
        format = 0x20;
    }
    // Each call moves x on by the width it drew, so the order of the calls is the order on screen.
    // Once x reaches the right edge the remaining texts are dropped.
    const auto put = [&](const std::string& text, int32_t colour)
    {
        const QMVCVugRect rect{x, lineTop, m_rectValue.right, lineBottom};
        if (x < m_rectValue.right)
            x += dc.DrawText(text.c_str(), rect, format, colour);
    };
    const int type = Type();
    const int p = m_nCurPoint;
    // Guards every index into m_pValues below, including a cursor left over from a longer day.
    const bool beyond = p >= m_nValueNum || p < 0 || size_t(p) >= m_pValues.size();
    if (type == 1 || type == 3 || type == 4)
    {
        put(type == 1 ? "量比 " : type == 3 ? "A D L" : "多空 ", style.m_LianBiAxis);
        if (type == 3) // the one name without a blank after it
            x += dc.GetTextExtent(" ").width;
        const double value = beyond ? 0 : type == 1 ? m_pValues[size_t(p)] / 100.0 : double(m_pValues[size_t(p)]);
        put(beyond ? "-" : qmv::FormatFixed(value, 2), style.m_LianBiAxis);
    }
    else if ((type == 2 || type == 5) && m_pBuyValues && m_pSellValues)
    {
        put("买卖 ", style.m_LianBiAxis);
        put("B" + (beyond ? std::string(" - ") : qmv::FormatFixed(ValueAt(m_pBuyValues, p) / 1000.0, 2) + " "),
            style.m_clWhite);
        put("S" + (beyond ? std::string(" - ") : qmv::FormatFixed(ValueAt(m_pSellValues, p) / 1000.0, 2) + " "),
            style.m_TitleColor);
        put("D" + (beyond ? std::string(" -") : qmv::FormatFixed(m_pValues[size_t(p)] / 1000.0, 2)), style.m_LianBi);
    }
    else if (type == 6)
    {
        // The record array belongs to m_pMsgWnd and is checked again here, because its length may
        // differ from when SetUnitValue ran.
        const LevelPhoneTrend record = beyond || !m_pMsgWnd || size_t(p) >= m_pMsgWnd->m_pLevelPhoneTrend.size()
                                           ? LevelPhoneTrend{}
                                           : m_pMsgWnd->m_pLevelPhoneTrend[size_t(p)];
        // Each amount is followed by a blank, as those with a unit are.
        const auto amount = [&](double v)
        {
            std::string text = beyond ? std::string("- ") : CalLevelZjlx(v);
            if (text.back() != ' ')
                text += ' ';
            return text;
        };
        // The first amount is the stored value with its carried minutes, while the other four come
        // from the raw record. It can therefore be non-zero where 主 and 大 both read zero.
        put("净" + amount(beyond ? 0 : m_pValues[size_t(p)]), style.m_TitleColor);
        put("主" + amount(record.m_fRetailMain / 1000.0), style.m_clWhite);
        put("大" + amount(record.m_fRetailLarge / 1000.0), style.m_LianBi);
        put("中" + amount(record.m_fRetailMidHold / 1000.0), style.m_clTotalHand);
        put("散" + amount(record.m_fRetailSmall / 1000.0), style.m_clWhite);
    }
}

std::string QMVCLiangBi::GetVerticalValue(int32_t y) const
{
    if (!m_DrawBase)
        return {};
    const double m = m_DrawBase->m_lMinValue;
    const double top = m_lMaxValue;
    const double height = std::max(1, QMVHeight(m_DrawRect));
    // Rows are measured up from the bottom edge. For a range of 0 to 300 over 200 pixels, a row
    // 100 above the bottom gives 150, shown as 1.50 with a divisor of 100 and two decimals.
    // Results outside the range are pulled back to its ends.
    double v = m + (m_DrawRect.bottom - y) * (top - m) / height;
    if (v > top || y == m_DrawRect.top)
        v = top;
    if (v < m)
        v = m;
    return qmv::FormatFixed(v / std::max(1, m_nDiv), std::clamp(m_nDecimal, 0, 9));
}

std::string QMVCLiangBi::CalLevelZjlx(double value)
{
    if (!std::isfinite(value))
        value = 0;
    // The size is compared without its sign, so -25000 becomes -2.50万. The limits themselves are
    // excluded: exactly 10000 prints in full. Only amounts with a unit end in a blank, which
    // DrawCurrentPoint evens out.
    if (std::fabs(value) > 100000000)
        return qmv::FormatFixed(value / 100000000, 2) + "亿 ";
    if (std::fabs(value) > 10000)
        return qmv::FormatFixed(value / 10000, 2) + "万 ";
    return qmv::FormatFixed(value, 2);
}
