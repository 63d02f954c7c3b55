#include "app/QMVPageTable.h"

#include "app/QMVPageFrameScreen.h"
#include "app/QMVTabBarProfile.h"
#include "app/QMVUIPageProperty.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVTextUtil.h"
#include "platform/Navigation.h"
#include "screens/home/QMVUINewHomePageViewController.h"
#include "screens/info/QMVUIServiceCenterViewController.h"
#include "screens/info/QMVUITempInformationViewController.h"
#include "screens/info/QMVUIZXCenterViewController.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "ui/QMVUIBaseNavController.h"

namespace
{

enum class Root
{
    Frame,   // the titled frame with the page's left menu
    Report,  // the quote list screen with its left menu of markets
    Trading, // the frame of a trading tab
    Home,    // the home page
    None,    // no tab
};

struct PageRow
{
    uint32_t id;
    Root root;
};

// One row for each page id that has a tab.
constexpr PageRow kPages[] = {
    {QMVPageID::Quote1, Root::Report},        {QMVPageID::Quote2, Root::Report},
    {QMVPageID::Quote4, Root::Report},        {QMVPageID::Quote8, Root::Report},
    {QMVPageID::Quote10, Root::Report},       {QMVPageID::Quote20, Root::Report},
    {QMVPageID::Quote40, Root::Report},       {QMVPageID::Quote8000, Root::Report},
    {QMVPageID::Quote40000, Root::Report},    {QMVPageID::Home, Root::Home},
    {QMVPageID::StockTrade, Root::Trading},   {QMVPageID::FundTrade, Root::Trading},
    {QMVPageID::FuturesTrade, Root::Trading}, {QMVPageID::OtherTrade, Root::Trading},
    {QMVPageID::MarginTrade, Root::Trading},  {QMVPageID::Info, Root::Frame},
    {QMVPageID::Info2, Root::Frame},          {QMVPageID::Plain, Root::Frame},
    {QMVPageID::Service, Root::Frame},        {QMVPageID::NoTab, Root::None},
};

const PageRow* FindPage(uint32_t id)
{
    for (const auto& row : kPages)
        if (row.id == id)
            return &row;
    return nullptr;
}

// A quote tab shows the stock beside its list: the watch list and the recent
// list when their item asks for it (the first reserved field is 1), the
// market tabs in the show style of this layout.
bool StockBesideList(const QMVPageInfoItem& item)
{
    switch (item.m_nPageID)
    {
    case QMVPageID::Quote1:
    case QMVPageID::Quote2:
        return item.m_pRev1.GetNsString() == QStringLiteral("1");
    case QMVPageID::Quote4:
    case QMVPageID::Quote8:
    case QMVPageID::Quote10:
    case QMVPageID::Quote20:
    case QMVPageID::Quote40:
    case QMVPageID::Quote8000:
    case QMVPageID::Quote40000:
        return g_pDefStyle && g_pDefStyle->m_nShowStyle != 0;
    default:
        return false;
    }
}

// Both information page ids open the information centre or its web pages.
bool IsInfoPage(uint32_t id)
{
    return id == QMVPageID::Info || id == QMVPageID::Info2;
}

// A page id the table does not know gives a blank tab.
QMVTabPage BlankTabPage()
{
    const QString blank = QStringLiteral("空白页面");
    auto screen = std::make_unique<qmv::Screen>();
    screen->setTitle(blank);
    QMVTabPage page;
    page.controller = std::make_unique<qmv::NavigationController>(std::move(screen));
    page.controller->setTitle(blank);
    page.item = std::make_shared<QMVUITabBarItem>(blank);
    return page;
}

// The home page stands alone in its stack, whose bar stays hidden.
QMVTabPage HomeTabPage(const QMVPageInfoItem& item)
{
    auto* home = qmv::make<QMVUINewHomePageViewController>();
    home->setTitle(item.m_nsPageName);
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::unique_ptr<qmv::Screen>(home));
    navigation->setNavigationBarHidden(true);
    navigation->setTitle(item.m_nsPageName);
    QMVTabPage page;
    page.controller = std::move(navigation);
    page.item = item.CreateTabBarItem();
    return page;
}

// The first screen of a tab whose stack is a plain navigation stack.
std::unique_ptr<qmv::Screen> RootScreenOf(const PageRow& row, const QMVPageInfoItem& item)
{
    if (row.root == Root::Report && StockBesideList(item))
    {
        auto* list = qmv::make<QMVUIReportStockViewController>();
        list->setTitle(item.m_nsPageName);
        list->hidesBottomBarWhenPushed = g_pSystermConfig && g_pSystermConfig->m_bHiddenBottomBar != 0;
        list->SetMainReport(true, item.m_nPageID);
        return std::unique_ptr<qmv::Screen>(list);
    }
    if (row.root == Root::Report)
    {
        // The plain list with its left menu of markets.
        auto* list = qmv::make<QMVUIReportViewController>();
        list->setTitle(item.m_nsPageName);
        list->SetMainReport(false, item.m_nPageID);
        return std::unique_ptr<qmv::Screen>(list);
    }
    if (IsInfoPage(item.m_nPageID) && qmv::TextToInt(item.m_pRev1.View()) == 1)
    {
        // The first reserved field 1 makes the information page the
        // information centre.
        auto* centre = qmv::make<QMVUIZXCenterViewController>();
        centre->setTitle(item.m_nsPageName);
        return std::unique_ptr<qmv::Screen>(centre);
    }
    if (IsInfoPage(item.m_nPageID))
    {
        // Any other value gives the configured web pages.
        auto* pages = qmv::make<QMVUITempInformationViewController>();
        pages->setTitle(item.m_nsPageName);
        return std::unique_ptr<qmv::Screen>(pages);
    }
    if (item.m_nPageID == QMVPageID::Service)
    {
        auto* service = qmv::make<QMVUIServiceCenterViewController>();
        service->setTitle(item.m_nsPageName);
        return std::unique_ptr<qmv::Screen>(service);
    }
    if (row.root == Root::Trading)
        return std::unique_ptr<qmv::Screen>(qmv::make<QMVUIBaseJYClientList>(item.m_nPageID, item.m_nsPageName));
    return std::unique_ptr<qmv::Screen>(qmv::make<QMVPageFrameScreen>(item.m_nPageID, item.m_nsPageName));
}

} // namespace

std::optional<QMVTabPage> GetTabBarViewControllerEx(int unused, const QMVPageInfoItem* item, int lparam)
{
    (void)unused;
    if (lparam != 1 || !item)
        return std::nullopt;
    const PageRow* row = FindPage(item->m_nPageID);
    if (row && row->root == Root::None)
        return std::nullopt;
    if (!row)
        return BlankTabPage();
    if (row->root == Root::Home)
        return HomeTabPage(*item);
    QMVTabPage page;
    page.controller = std::make_unique<qmv::NavigationController>(RootScreenOf(*row, *item));
    page.controller->setTitle(item->m_nsPageName);
    page.bTrading = row->root == Root::Trading;
    page.item = item->CreateTabBarItem();
    return page;
}
