#include "app/QMVPageFrameScreen.h"

#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIPageProperty.h"
#include "foundation/QMVCMenuData.h"
#include "platform/Theme.h"

namespace
{

constexpr uint32_t kLeftMenu = 0x1;
constexpr uint32_t kCentre = 0x4;
// Wide enough for the longest entry of the shipped menus.
constexpr int kFrameMenuWidth = 150;

} // namespace

QMVPageFrameScreen::QMVPageFrameScreen(uint32_t pageType, const QString& title)
{
    m_nPageType = pageType;
    leftViewWidth = kFrameMenuWidth;
    setTitle(title);
}

void QMVPageFrameScreen::viewDidLoad()
{
    // Only pages with a menu get the left panel.
    QMVCMenuData probe;
    QMVUIPageProperty::GetReportMarket(m_nPageType, &probe);
    m_nPageInfo = kCentre | (probe.GetCount() > 0 ? kLeftMenu : 0);
    QMVUIBaseIPadViewController::viewDidLoad();
}

void QMVPageFrameScreen::viewWillAppear(bool animated)
{
    QMVUIBaseIPadViewController::viewWillAppear(animated);
    // The page stands on the window's ground, one with the bars around it,
    // until its own content is laid over it.
    view()->setBackgroundColor(qmv::Theme::palette().ground);
    // The market menus follow the start-up data, which may have come since.
    LoadLeftViewData(static_cast<int>(m_nPageType));
    if (m_pLeftView && m_pLeftMenu)
        m_pLeftView->SetMenu(m_pLeftMenu.get());
}

void QMVPageFrameScreen::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseIPadViewController::OnMenu(menuType, item);
    if (!item)
        return;
    m_nLastMenuID = item->m_nID;
    // Entries inside the quote pages' market groups are market codes, which
    // the page's own list takes; every other entry is a function number.
    const bool topLevel = item->m_pParent == 0;
    if (topLevel || !QMVPageID::IsQuotePage(m_nPageType))
        QMVUIBaseMessage::OnMsg(static_cast<int>(item->m_nID), 0u, 0u);
}
