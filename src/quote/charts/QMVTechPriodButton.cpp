/*
 * Holds a row of menu entries and lays them out, draws them and hit-tests them as buttons. The
 * Init methods replace the entries, SetSize derives the button width and the first rectangle from
 * their count, and ButtonRect shifts that rectangle for both DrawButton and GetClickID, so drawing
 * and taps agree. SetSize has to run again after the number of entries changes. A new object is
 * hidden and has no width, so it neither draws nor takes taps until SetShow and SetSize have been
 * called.
 */
#include "quote/charts/QMVTechPriodButton.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFont.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVVugColor.h"

namespace
{
struct Item
{
    int id;
    const char* name;
};
constexpr Item kDefaultItems[] = {
    {QMVTechCmd::ZoomOut, "缩小"},
    {1657, "1"},
    {1658, "5"},
    {1659, "15"},
    {1660, "30"},
    {1661, "60"},
    {1662, "日线"},
    {1663, "周线"},
    {1664, "月线"},
    {QMVTechCmd::ZoomIn, "放大"},
};
constexpr Item kFundItems[] = {{QMVTechCmd::ZoomOut, "缩小"}, {1662, "日线"}, {QMVTechCmd::ZoomIn, "放大"}};
} // namespace

QMVTechPriodButton::QMVTechPriodButton()
{
    InitDefault();
}

void QMVTechPriodButton::InitDefault()
{
    m_ayPriodBtn = std::make_unique<QMVCMenuData>();
    for (const Item& item : kDefaultItems)
        m_ayPriodBtn->AppendMenu(0, uint32_t(item.id), item.name);
}

void QMVTechPriodButton::InitByMenuData(const QMVCMenuData* menu)
{
    // Cleared before the fallback below, since InitDefault leaves the selection alone.
    m_nSelect = -1;
    if (!menu || menu->GetCount() == 0)
        return InitDefault();
    m_ayPriodBtn = std::make_unique<QMVCMenuData>();
    for (int i = 0; i < menu->GetCount(); ++i)
        if (const QMVTMenuViewData* item = menu->GetDataAt(i))
            m_ayPriodBtn->AppendMenu(item->m_nType, item->m_nID, item->m_strName);
}

void QMVTechPriodButton::InitOutFund()
{
    m_nSelect = -1;
    m_ayPriodBtn = std::make_unique<QMVCMenuData>();
    for (const Item& item : kFundItems)
        m_ayPriodBtn->AppendMenu(0, uint32_t(item.id), item.name);
}

void QMVTechPriodButton::SetSize(const QMVCVugRect& rect, int nMargin)
{
    const int n = GetCount();
    if (n < 1 || QMVWidth(rect) < 1 || QMVHeight(rect) < 1)
        return;
    const int margin = nMargin < 0 ? 0 : nMargin;
    // Ten buttons in 320 pixels with margin 10 and space 2 give (320 - 20 - 18) / 10 = 28; the
    // division drops the remainder.
    const int width = (QMVWidth(rect) - 2 * margin - m_nSpace * (n - 1)) / n;
    // Too little room keeps the previous layout, as the members are written only below.
    if (width < 1)
        return;
    m_nWidth = width;
    m_rcFirst = rect;
    m_rcFirst.left = rect.left + margin;
    m_rcFirst.right = rect.left + width;
}

QMVCVugRect QMVTechPriodButton::ButtonRect(int nIndex) const
{
    QMVCVugRect rect = m_rcFirst;
    // With width 28 and space 2, button 3 lies 90 pixels right of the first.
    const int shift = nIndex * (m_nWidth + m_nSpace);
    rect.left += shift;
    rect.right += shift;
    return rect;
}

int QMVTechPriodButton::GetClickID(QMVCVugPoint point)
{
    if (!m_nShow || GetCount() == 0 || m_nWidth < 1)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
    {
        const QMVCVugRect rect = ButtonRect(i);
        if (!QMVPtInRect(rect, point))
            continue;
        const int id = int(m_ayPriodBtn->GetDataAt(i)->m_nID);
        // Zoom commands are returned but not selected, so the current period stays highlighted.
        if (id != QMVTechCmd::ZoomOut && id != QMVTechCmd::ZoomIn)
            m_nSelect = id;
        return id;
    }
    return -1;
}

int QMVTechPriodButton::GetPriodByIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return -1;
    // This is the command id, not a period number: among the default items index 0 gives 1654 and
    // index 1 gives 1657.
    return int(m_ayPriodBtn->GetDataAt(nIndex)->m_nID);
}

void QMVTechPriodButton::DrawButton(QMVCVugCDC* pDC) const
{
    if (!m_nShow || !pDC || GetCount() == 0 || m_nWidth < 1)
        return;
    const int32_t white = g_pDefStyle ? g_pDefStyle->m_clWhite : QMVColour::White;
    const auto font = QMVCMacFont::CreateFontString("", m_szFont.width > 0 ? int(m_szFont.width) : 15);
    const auto previous = pDC->SelectObjectFont(font);
    for (int i = 0; i < GetCount(); ++i)
    {
        const QMVTMenuViewData* item = m_ayPriodBtn->GetDataAt(i);
        const QMVCVugRect rect = ButtonRect(i);
        if (int(item->m_nID) == m_nSelect)
            pDC->FillRoundRect(rect, VugRGB(39, 74, 144));
        QMVCVugRect text = rect;
        // Centres the text vertically: a button 40 high with a font size of 16 moves it down by
        // 12.
        text.top += (QMVHeight(rect) - m_szFont.width) / 2;
        pDC->DrawText(item->m_strName.toUtf8().constData(), text, 1, white);
    }
    pDC->SelectObjectFont(previous);
}
