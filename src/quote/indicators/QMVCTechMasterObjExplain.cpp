// The explanation lines: the value of each curve at the cursor bar.
#include "foundation/QMVCVugCDC.h"
#include "quote/indicators/QMVCTechMasterObj.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <array>
#include <string>

namespace
{
// The least font size a line of labels is set in to fit its pane.
constexpr float kSmallestExplainSize = 10;

// The common test of the layouts: without a bar under the cursor or room in the rectangle there
// are no values to show.
bool IsInside(const QMVCTechObj& obj, const QMVCVugRect& rect, int nPos)
{
    return nPos >= 0 && nPos < obj.m_nValueNum && !QMVIsRectEmpty(&rect);
}
} // namespace

bool QMVCTechObj::IsVolume() const
{
    // Matches either case by shifting the capital into the small letters: 'V' - 'A' + 'a' is 'v'.
    // The tests below stop at the first letter that differs.
    const auto is = [](char c, char upper) { return c == upper || c == char(upper - 'A' + 'a'); };
    return is(m_strName[0], 'V') && is(m_strName[1], 'O') && is(m_strName[2], 'L');
}

// Gives kTechNoValue for a position outside the curve, so callers need no range check on nPos. The
// curve index i is not checked and must be valid.
int32_t QMVCTechObj::ValueAt(int i, int nPos) const
{
    const auto& values = m_ppCurveValue[std::size_t(i)];
    return nPos >= 0 && std::size_t(nPos) < values.size() ? values[std::size_t(nPos)] : kTechNoValue;
}

void QMVCTechObj::DrawExplainText(QMVCVugCDC& dc, const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                  const QMVCTechPane* pPK)
{
    // Held in a local because the measuring function and the drawing calls below both use its
    // bytes. Text is thus measured in the font it is drawn in, which the fit and the centring
    // depend on.
    const QByteArray font = ChartFont().toUtf8();
    const QMVTechMeasure measure = [&](const std::string& text, float size)
    { return dc.GetChineseTextExtent(text.c_str(), font.constData(), size); };
    const QMVTechExplainLayout layout = ExplainLayout(rect, nPos, nDiv, nDecimal, pPK, measure);
    // Painted from back to front: the band, then the cells, then the text, which a later fill
    // would cover.
    if (layout.bFillBand)
        dc.FillRect(layout.band, layout.bandColour);
    for (const QMVCVugRect& cell : layout.cells)
        dc.Rectangle(cell, layout.cellColour);
    for (const QMVTechTextItem& item : layout.texts)
        dc.TextChinese(item.x, item.y, item.text.c_str(), item.colour, layout.size, layout.nFormat, font.constData());
}

QMVTechExplainLayout QMVCTechObj::ExplainLayout(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                                const QMVCTechPane*, const QMVTechMeasure& measure) const
{
    return ExplainLayoutBase(rect, nPos, nDiv, nDecimal, measure);
}

QMVTechExplainLayout QMVCTechObj::ExplainLayoutBase(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                                    const QMVTechMeasure& measure) const
{
    if (!IsInside(*this, rect, nPos))
        return {};
    const QMVTechStyle style = Style();
    // A divisor of 0 counts as 1, so values are then shown undivided.
    const int32_t unit = nDiv == 0 ? 1 : nDiv;
    const bool volume = IsVolume();
    // The labels in one line at a size; false when one did not fit.
    const auto layOut = [&](float size, QMVTechExplainLayout& layout)
    {
        // Starts afresh on each try, since a failed try leaves the labels it had already placed.
        layout = {};
        layout.size = size;
        int32_t x = rect.left + 1;
        for (int i = 0; i < m_nCurves; ++i)
        {
            const QMVCHqDataBuffer& name = m_strCurvesName[std::size_t(i)];
            // In a volume indicator the first three curves are averages, and one with a period of
            // 0 in the style is switched off.
            if (name.IsEmpty() || (volume && i < 3 && style.m_nKLineAvg[i] == 0))
                continue;
            const int32_t value = ValueAt(i, nPos);
            // Volume formatting takes precedence over the scale. A scale above 1 means the stored
            // values were reduced to fit, so FigureOf is applied before the text is made.
            const std::string text = volume              ? VolumeText(value)
                                     : m_lValueScale > 1 ? LargeFigureText(FigureOf(value, unit))
                                                         : LongToString(value, 0, unit, nDecimal);
            std::string label = QMVTechExplainLabel(name.m_lpszBuffer(), text);
            const int32_t width = measure(label, size).width;
            // Leaves the labels placed so far in the layout, which is what the last try at the
            // smallest size returns.
            if (x + width > rect.right)
                return false;
            // A missing value is neither drawn nor given room.
            if (value == kTechNoValue)
                continue;
            layout.texts.push_back({x, rect.top + 1, std::move(label), m_pColorValue[std::size_t(i)]});
            x += width + 2;
        }
        return true;
    };
    // A line too long for the pane is set smaller, down to a floor, before
    // the labels that still do not fit are left off at its end.
    QMVTechExplainLayout layout;
    float size = float(style.m_nCommFontSize);
    // From size 12 the tries are 12, 11 and 10; the next would be 9, below the floor, so the
    // result at 10 stands even when it is cut short.
    while (!layOut(size, layout) && size - 1 >= kSmallestExplainSize)
        size -= 1;
    return layout;
}

QMVTechExplainLayout QMVCTechMasterObj::ExplainLayout(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                                      const QMVCTechPane* pPK, const QMVTechMeasure& measure) const
{
    switch (m_nTechType)
    {
    case TECH_WR:
        return ExplainLayoutWR(rect, nPos, nDiv, nDecimal, measure);
    case TECH_MIKE:
        return ExplainLayoutMIKE(rect, nPos, nDiv, nDecimal, pPK, measure);
    case TECH_QSLC:
    case TECH_PKLINE_RPXN2:
    case TECH_OUTFUND:
    case TECH_OUTFUND_HB:
        // Their titles are the pane's own.
        return {};
    default:
        return ExplainLayoutBase(rect, nPos, nDiv, nDecimal, measure);
    }
}

QMVTechExplainLayout QMVCTechMasterObj::ExplainLayoutWR(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                                        const QMVTechMeasure& measure) const
{
    QMVTechExplainLayout layout;
    if (!IsInside(*this, rect, nPos))
        return layout;
    const QMVTechStyle style = Style();
    layout.bFillBand = true;
    layout.band = rect;
    // The band stops 2 short of the rectangle's edges, while the text below is still laid out from
    // the full rectangle.
    QMVDeflateRect(&layout.band, 2, 2, 2, 2);
    layout.bandColour = style.m_ParamBarBack;
    layout.size = float(style.m_nCommFontSize);
    // The stored value in the pane's unit: 5012 in hundredths reads +50.12.
    const int32_t unit = nDiv == 0 ? 1 : nDiv;
    int32_t x = rect.left;
    for (int i = 0; i < m_nCurves; ++i)
    {
        const QMVCHqDataBuffer& name = m_strCurvesName[std::size_t(i)];
        if (name.IsEmpty())
            continue;
        const int32_t value = ValueAt(i, nPos);
        std::string text = std::string(name.View()) + LongToString(value, 0, unit, nDecimal);
        const int32_t width = measure(text, layout.size).width;
        // The size stays fixed here, unlike in ExplainLayoutBase, so the first label that doesn't
        // fit ends the line.
        if (x + width > rect.right)
            break;
        if (value != kTechNoValue)
            layout.texts.push_back({x, rect.top, std::move(text), m_pColorValue[std::size_t(i)]});
        // Also moves on past a missing value, which keeps its room so that the labels after it
        // stay in their columns.
        x += width + 2;
    }
    return layout;
}

QMVTechExplainLayout QMVCTechMasterObj::ExplainLayoutMIKE(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                                          const QMVCTechPane* pPK, const QMVTechMeasure& measure) const
{
    QMVTechExplainLayout layout;
    if (!pPK)
        return layout;
    // These stay empty when there is no bar under the cursor; the grid and its headings are laid
    // out regardless.
    std::array<std::string, 6> values;
    // Below the previous close, also where the figure is too small to show its minus.
    std::array<bool, 6> falls{};
    if (IsInside(*this, rect, nPos) && m_nCurves >= 6)
    {
        // Without a window the reference is 0, so the direction is then judged against zero.
        const int32_t prevClose = m_pMsgWnd() ? m_pMsgWnd()->GetPrevClose() : 0;
        const int32_t unit = nDiv == 0 ? 1 : nDiv;
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            const int32_t value = ValueAt(int(i), nPos);
            values[i] = LongToString(value, prevClose, unit, nDecimal);
            falls[i] = DirectionOfText(values[i], value, prevClose) < 0;
        }
    }

    QMVCVugRect area = pPK->GetRect();
    // Leaves the height of the explanation line free above the table.
    area.top += QMVHeight(rect);
    QMVDeflateRect(&area, 10, 5, 10, 5);
    const int32_t rowHeight = QMVHeight(area) / 3;
    // Seven units make up the four columns, 1 + 2 + 2 + 2. An area 700 wide gives a first column
    // of 100 and three of 200; a remainder of the division stays blank at the right.
    const int32_t unitWidth = QMVWidth(area) / 7;
    const QMVTechStyle style = Style();
    layout.cellColour = style.m_InSideGrid;
    layout.size = 10;
    layout.nFormat = 0x20000000;
    const char* const heads[3][4] = {
        {"项目", "初 级", "中 级", "强 力"},
        {"压力", nullptr, nullptr, nullptr},
        {"支撑", nullptr, nullptr, nullptr},
    };
    int32_t left = area.left;
    for (int column = 0; column < 4; ++column)
    {
        const int32_t width = unitWidth * (column == 0 ? 1 : 2);
        for (int row = 0; row < 3; ++row)
        {
            const QMVCVugRect cell{left, area.top + row * rowHeight, left + width, area.top + (row + 1) * rowHeight};
            layout.cells.push_back(cell);
            // The null headings lie outside the first row and column, so they are not read; making
            // a string from one would be undefined.
            const bool fixed = row == 0 || column == 0;
            // Row 1 takes curves 0 to 2 and row 2 curves 3 to 5: row 2, column 3 gives 1 * 3 + 2 =
            // 5. CalculateValueMIKE must keep its curves in this order.
            const std::size_t index = fixed ? 0 : std::size_t(row - 1) * 3 + std::size_t(column - 1);
            std::string text = fixed ? heads[row][column] : values[index];
            // The cell itself has already been added, so an empty value still gets its frame.
            if (text.empty())
                continue;
            const QMVCVugSize extent = measure(text, layout.size);
            // Headings have their own colour. A value takes the colour of its direction against
            // the previous close, worked out with its text above.
            const int32_t colour = fixed ? style.m_FixTextColor : (falls[index] ? style.m_DownColor : style.m_UpColor);
            // Centres the text in its cell, then lifts it by 4.
            layout.texts.push_back({cell.left + (width - extent.width) / 2,
                                    cell.top + (rowHeight - extent.height) / 2 - 4, std::move(text), colour});
        }
        left += width;
    }
    return layout;
}
