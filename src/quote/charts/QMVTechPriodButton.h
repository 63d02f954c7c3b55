#pragma once

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCVugRect.h"

#include <memory>

class QMVCVugCDC;

// Ids of the K-line page's zoom and period commands: 1657 + period.
namespace QMVTechCmd
{
inline constexpr int ZoomOut = 1654;
inline constexpr int ZoomIn = 1655;
inline constexpr int FirstPeriod = 1657;
inline constexpr int LastPeriod = 1664;
inline constexpr int ChuQuanOff = 1667; // unadjusted prices
inline constexpr int ChuQuanOn = 1668;  // adjusted prices
} // namespace QMVTechCmd

// The row of buttons the K-line page shows in the horizontal layout, inside
// the cursor information box: zoom out, the periods and zoom in, in equal
// widths, the selected period highlighted.
class QMVTechPriodButton
{
public:
    // Hidden, nothing selected, the default items.
    QMVTechPriodButton();

    // The items of the menu (empty entries skipped); the default items
    // without a menu or without items. The selection is cleared.
    void InitByMenuData(const QMVCMenuData* menu);
    // Zoom out, the day and zoom in.
    void InitOutFund();
    // Lays out the buttons in the rectangle with a margin on each side.
    void SetSize(const QMVCVugRect& rect, int nMargin);
    void SetSpace(int nSpace) { m_nSpace = nSpace < 0 ? 0 : nSpace; }
    void SetShow(int nShow) { m_nShow = nShow; }
    int IsShow() const { return m_nShow; }
    void SetPriodIndex(int nId) { m_nSelect = nId; }
    int GetSelect() const { return m_nSelect; }
    // The id of the button hit, -1 for none; a period becomes the selection.
    int GetClickID(QMVCVugPoint point);
    int GetPriodByIndex(int nIndex) const;
    QMVCVugRect ButtonRect(int nIndex) const;
    int GetCount() const { return m_ayPriodBtn ? m_ayPriodBtn->GetCount() : 0; }
    void DrawButton(QMVCVugCDC* pDC) const;

    int m_nWidth = 0;
    QMVCVugRect m_rcFirst{};

private:
    void InitDefault();

    int m_nShow = 0;
    int m_nSelect = -1;
    std::unique_ptr<QMVCMenuData> m_ayPriodBtn;
    int m_nSpace = 0;
};
