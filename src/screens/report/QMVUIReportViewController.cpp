/*
 * Runs a quote list screen: the page type picks a list definition, straight away for the watch,
 * recent and index lists and through the left menu for the market pages, and InitReport takes it
 * from there. A row chosen in the grid becomes the screen's stock through SetStock, which also
 * feeds the quote container below the grid where there is one. SetMainReport has to come before
 * the view loads, because layout and first load read the page type and container flag it sets.
 * Requests and pushes each have a timer; both stop when the screen disappears, and viewDidAppear
 * reloads the list.
 */
#include "screens/report/QMVUIReportViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVCVugRect.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Notifications.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVPaimingItem.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <algorithm>

namespace
{

// Item ids that OnMenu handles itself instead of passing them on as they are: the first opens the
// ranking sheet, the second becomes the list's Reverse command.
constexpr int kOpenRankingSheet = 3415;
constexpr int kReverseItem = 3416;

// Server blocks reach the screen with menu type 0 and a negated id.
constexpr int kBlockIdLow = 0x300000;
// Both bounds are exclusive in OnMenu's test, so the ids 0x300000 and 0x500000 themselves are not
// taken as blocks.
constexpr int kBlockIdHigh = 0x500000;
constexpr uint16_t kBlockMarket = 0x400;

// Without a style object the screen behaves as in style 0.
int ShowStyle()
{
    return g_pDefStyle ? g_pDefStyle->m_nShowStyle : 0;
}

// The name each market page opens in its left menu.
const char* PageMenuName(uint32_t page)
{
    // The names must match the left menu's item names exactly, since LoadPageDataEx looks them up
    // by equality. Null means the page has no entry there, and IsMarketPage relies on that to tell
    // market pages from the rest.
    switch (page)
    {
    case QMVUIReportViewController::PageStockMarket:
        return "沪深股市";
    case QMVUIReportViewController::PageFutures:
        return "期货市场";
    case QMVUIReportViewController::PageHongKong:
        return "港股市场";
    case QMVUIReportViewController::PageOverseas:
        return "外盘市场";
    case QMVUIReportViewController::PageForeign:
        return "外汇市场";
    default:
        return nullptr;
    }
}

// What a pane taken out of the quote container opens, by the pane's page
// type: the stock (the screen's own or a fixed index) and the command with
// its page, for a configuration that returns to the stock display screen and
// for any other.
struct PaneOpening
{
    int pageType;
    int fixedIndex; // -1: the screen's stock
    int displayPage;
    int otherFunc;
};

// A pane of type 9, for example, shows fixed index 1: it opens the stock display at page 9 when
// the configuration asks for that screen, and Trend otherwise. Page types without a row here open
// nothing.
constexpr PaneOpening kPaneOpenings[] = {
    {1, -1, 1, QMVFunc::Tech}, {2, -1, 2, QMVFunc::Trend}, {3, -1, 3, QMVFunc::StockScreen},
    {8, 0, 8, QMVFunc::Trend}, {9, 1, 9, QMVFunc::Trend},
};

} // namespace

QMVUIReportViewController::QMVUIReportViewController(QObject* parent)
    : QMVUIBaseHQViewController(parent)
    , m_pDelayRequestTimer(new qmv::Timer(this))
    , m_pDelayAutoPushTimer(new qmv::Timer(this))
{
    // Wide enough for a market group's name beside its open or closed mark.
    leftViewWidth = kMenuWidth;
    // Both timers end in OnDealTimer, and the constant passed tells it which one fired.
    connect(m_pDelayRequestTimer, &qmv::Timer::timeout, this, [this] { OnDealTimer(RequestTimer); });
    connect(m_pDelayAutoPushTimer, &qmv::Timer::timeout, this, [this] { OnDealTimer(PushTimer); });
}

QMVUIReportViewController::~QMVUIReportViewController()
{
    // The timers' callbacks use this object, so they are stopped before its members and base
    // classes are torn down.
    m_pDelayRequestTimer->stop();
    m_pDelayAutoPushTimer->stop();
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}

// ReportView casts the screen's view back to the type made here; with another type it would give
// null and the list commands would be dropped.
qmv::View* QMVUIReportViewController::loadView()
{
    auto* view = qmv::make<QMVUIReportListView>();
    // The screen's view starts with the default definition.
    const QMVReportInfo initial;
    view->setReportInfo(&initial);
    return view;
}

QMVUIReportListView* QMVUIReportViewController::ReportView()
{
    return qobject_cast<QMVUIReportListView*>(view());
}

// Each path turns the quote container on. A main screen in style 0 ignores nPage, shows the watch
// list and leaves m_nPageInfo as it was; in another style it takes nPage with page info 14. A
// screen that is not main gets 14 for the recent and index pages and 15 for the others.
void QMVUIReportViewController::SetMainReport(bool bMain, uint32_t nPage)
{
    m_bHaveHQView = true;
    if (!bMain)
    {
        m_nPageType = nPage;
        m_nPageInfo = nPage == PageRecent || nPage == PageIndex ? 14 : 15;
    }
    else if (ShowStyle() == 0)
    {
        m_nPageType = PageUserStock;
    }
    else
    {
        m_nPageType = nPage;
        m_nPageInfo = 14;
    }
}

// Loads in a fixed order: the state is reset first, then the base class sets up the view, then the
// grid is laid out, and the page data comes last so that the grid is there to receive it.
void QMVUIReportViewController::viewDidLoad()
{
    m_stockList.clear();
    m_riReportInfo = QMVReportInfo();
    m_riReportInfo.Empty();
    m_PaiXuMenu = std::make_unique<QMVCMenuData>();
    paiXuIndex = 0;
    m_bFirst = true;
    m_bDoubleClick = false;
    QMVUIBaseHQViewController::viewDidLoad();
    view()->setBackgroundColor(g_pDefStyle && g_pDefStyle->m_nBackStyle != 0 ? Qt::white : Qt::black);
    m_bDelayRequestData = false;
    OpenAndCloseTimer(RequestTimer, false, false, 0);
    LoadPageAndResize(0, 0);
    LoadPageData();
    // A stock viewed while the recent list is on show comes to its top at once.
    qmv::NotificationCenter::instance().addObserver(this, QStringLiteral("QMV_OnRecentBrowse"),
                                                    [this](const qmv::Notification&)
                                                    {
                                                        // Reloads for the screen on show while it holds the
                                                        // recent list. m_bNotingViewed is set while
                                                        // NoteViewed records a row, so a notification
                                                        // arriving during that call does not reorder the
                                                        // rows.
                                                        if (g_pCurrentShowVC == this &&
                                                            m_riReportInfo.IsRecentBrowse() && !m_bNotingViewed)
                                                            InitReport(m_riReportInfo, true);
                                                    });
}

void QMVUIReportViewController::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    QMVUIBaseHQViewController::LoadLayoutMutilViews(pageInfo, mode);
    // Mode 0 forces a new layout even when the host's frame has not changed.
    LoadPageAndResize(0, 0);
}

// Builds the grid and container the first time they are needed and only reframes them afterwards,
// so it can be called again at will. Mode 1 skips the work when the host's frame equals the one
// last laid out; other modes go ahead regardless.
void QMVUIReportViewController::LoadPageAndResize(uint32_t, int mode)
{
    qmv::View* host = view();
    if (!host || !m_pCenterView)
        return;
    if (mode == 1 && host->frame() == m_rcOldRect)
        return;
    m_rcOldRect = host->frame();
    const QRect centre = m_pCenterView->frame();
    QRect gridRect = centre;
    // A centre lower than the container's fixed height gives the grid height zero rather than a
    // negative one.
    if (m_bHaveHQView)
        gridRect.setHeight(std::max(0, centre.height() - kHQViewHeight));
    // QRect::bottom() is the last row inside the rectangle, so the container starts one below it:
    // a grid at y 0 with height 400 has bottom 399, and the container begins at 400.
    const QRect containerRect(centre.x(), gridRect.bottom() + 1, gridRect.width(), kHQViewHeight);
    if (!m_grid)
    {
        auto* grid = qmv::make<QMVUIReportGridView>();
        // The white theme draws the list in its light skin.
        grid->SetOtherBG(g_pDefStyle && g_pDefStyle->m_nBackStyle != 0);
        grid->setFrame(gridRect);
        grid->setDelegate(this);
        host->addSubview(grid);
        // The raise that follows lifts the grid again, so it is the later raise of the left menu
        // that settles the order: menu over grid.
        grid->stackUnder(m_pLeftBaseView);
        grid->raise();
        if (m_pLeftBaseView)
            m_pLeftBaseView->raise();
        m_grid = grid;
    }
    // A screen with the quote container lays its grid out as in show style
    // 0, above the container; without one a non-zero style makes the narrow
    // list along the left, beside a stock view.
    if (m_bHaveHQView || ShowStyle() == 0)
    {
        m_grid->setFrame(gridRect);
    }
    else
    {
        m_grid->setFrame(centre);
        m_grid->setFrame(QRect(-leftViewXPos, 0, kNarrowWidth, centre.height()));
        m_grid->reportType = 1;
    }
    if (!m_bHaveHQView)
        return;
    // Created once. The left menu is raised again after it, or the new container would cover the
    // menu.
    if (!m_pHQView)
    {
        auto* container = qmv::make<QMVUIMutilHQViews>();
        container->setM_pDelegate(this);
        container->setBackgroundColor(Qt::black);
        host->addSubview(container);
        container->raise();
        if (m_pLeftBaseView)
            m_pLeftBaseView->raise();
        container->show();
        m_pHQView = container;
    }
    m_pHQView->setFrame(containerRect);
    m_pHQView->update();
}

// Gives each page type its definition. A type matching no case loads no list, yet the request
// timer is started for it as well.
void QMVUIReportViewController::LoadPageData()
{
    if (auto* list = ReportView())
        list->setDelegate(this);
    switch (m_nPageType)
    {
    case PageUserStock:
        InitReport(GetUserStockReportInfo(), false);
        break;
    case PageRecent:
        InitReport(GetRecentReportInfo(), false);
        break;
    case PageIndex:
        InitReport(GetDPIndexReportInfo(), false);
        break;
    default:
        if (IsMarketPage())
            LoadPageDataEx();
        break;
    }
    OpenAndCloseTimer(RequestTimer, true, true, kMinDelay);
}

bool QMVUIReportViewController::IsMarketPage() const
{
    // PageFurtherList has no menu name, so it is added by hand; LoadPageDataEx then opens the
    // first menu entry for it.
    return PageMenuName(m_nPageType) != nullptr || m_nPageType == PageFurtherList;
}

// Finds the page's menu entry by name and falls back to entry 0 when the name is missing or the
// menu is not there. A menu id left in m_nViewChangeLeftMenuID takes precedence over that entry;
// viewDidAppear clears it after use, so it counts for one showing.
void QMVUIReportViewController::LoadPageDataEx()
{
    int index = 0;
    if (const char* name = PageMenuName(m_nPageType); name && m_pLeftMenu)
    {
        const QString wanted = QString::fromUtf8(name);
        for (int i = 0; i < m_pLeftMenu->GetCount(); ++i)
            if (const auto* item = m_pLeftMenu->GetDataAt(i); item && item->m_strName == wanted)
            {
                index = i;
                break;
            }
    }
    if (m_nViewChangeLeftMenuID == 0)
        LoadTableViewCellData(index);
    else
        SearchAndOpenMenu(int(m_nViewChangeLeftMenuID));
}

void QMVUIReportViewController::LoadLeftViewData(int)
{
    // The argument is ignored: the menu data always follows the screen's own page type.
    QMVUIBaseHQViewController::LoadLeftViewData(int(m_nPageType));
}

void QMVUIReportViewController::SearchAndOpenMenu(int nID)
{
    if (m_pLeftView && m_pLeftMenu)
        m_pLeftView->OpenWithID(nID, m_pLeftMenu.get());
}

// Keeps a partial copy, so the caller's object need not outlive the call. Fields not copied here
// stay zero; a field that a later display needs must be added to the list.
void QMVUIReportViewController::SetViewChangeStock(const StockUserInfo* stock)
{
    if (!stock)
        return;
    StockUserInfo kept{};
    kept.m_ciStockCode = stock->m_ciStockCode;
    std::copy(std::begin(stock->m_cStockName), std::end(stock->m_cStockName), std::begin(kept.m_cStockName));
    std::copy(std::begin(stock->m_cShortPyjc), std::end(stock->m_cShortPyjc), std::begin(kept.m_cShortPyjc));
    // The previous close comes along: without it the stock's quote panel
    // and ticks reckon their changes against zero.
    kept.m_lPrevClose = stock->m_lPrevClose;
    kept.m_l5DayVol = stock->m_l5DayVol;
    m_sViewChangeStock = kept;
}

void QMVUIReportViewController::ShowOrHiddenView(QObject* sender)
{
    if (ShowStyle() != 0 && sender)
        LoadLayoutMutilViews(0, 1);
}

// Connects the views, makes this the current screen and then reloads its list. The order matters:
// the screen shown before is remembered before g_pCurrentShowVC is overwritten, because the popup
// test below needs it.
void QMVUIReportViewController::viewDidAppear(bool animated)
{
    if (auto* list = ReportView())
        list->AddComm();
    for (auto* child : view()->findChildren<QMVUIBaseHQView*>(Qt::FindDirectChildrenOnly))
        child->AddComm();
    // The container's panes hold their own windows.
    if (m_pHQView)
        m_pHQView->viewDidAppear(animated);
    preShowVC = g_pCurrentShowVC;
    g_pCurrentShowVC = this;
    m_bGotoFirstLine = true;
    QMVUIBaseHQViewController::viewDidAppear(animated);
    // The arrow keys turn the list's pages from the moment it shows, as the
    // wheel does, without a click on the grid first.
    if (m_grid)
        m_grid->setFocus(Qt::OtherFocusReason);
    // Coming back from this kind of popup leaves the menu, the list definition and the
    // double-click state as they were.
    if (qobject_cast<QMVUIBasePopEmpytViewController*>(preShowVC.data()))
        return;
    if (m_pLeftMenu && m_pLeftMenu->GetCount() > 0 && m_pLeftView)
    {
        LoadLeftViewData(int(m_nPageType));
        m_pLeftView->SetMenu(m_pLeftMenu.get());
    }
    // Both ids start from zero and only the watch list sets them again here. OnSelectLine reads
    // m_nZixuanID to tell whether the watch list was chosen on another tab.
    m_nZixuanID = m_nLeftMenuID = 0;
    if (m_nPageType == PageUserStock || m_nPageType == PageIndex)
    {
        if (m_nPageType == PageUserStock)
        {
            m_nZixuanID = m_nLeftMenuID = QMVFunc::UserStock;
            m_riReportInfo = GetUserStockReportInfo();
        }
        else
        {
            m_riReportInfo = GetDPIndexReportInfo();
        }
        // viewDidLoad clears this flag, so without setting it here the first showing would not
        // reach the block below that starts the request timer.
        m_bDelayRequestData = true;
        InitReport(m_riReportInfo, true);
    }
    else if (m_nPageType == PageRecent)
    {
        // The stocks viewed since the list was last on show, newest first.
        m_riReportInfo = GetRecentReportInfo();
        m_bDelayRequestData = true;
        InitReport(m_riReportInfo, true);
    }
    else if (IsMarketPage())
    {
        LoadPageDataEx();
    }
    m_bFirst = true;
    m_nViewChangeLeftMenuID = 0;
    m_bDoubleClick = false;
    // The change flag is global. It is cleared before the reload so that one change to the watch
    // list causes one extra load.
    if (m_nPageType == PageUserStock && g_bIsUserStockChanged)
    {
        g_bIsUserStockChanged = false;
        InitReport(m_riReportInfo, true);
        OpenAndCloseTimer(RequestTimer, true, true, kMinDelay);
        return;
    }
    if (m_bDelayRequestData && m_riReportInfo.IsValid())
    {
        m_bDelayRequestData = false;
        // True for the watch list and the index page; for other pages the timer is opened without
        // the restart flag.
        const bool restart = m_nPageType == PageUserStock || m_nPageType == PageIndex;
        OpenAndCloseTimer(RequestTimer, true, restart, kMinDelay);
        // In style 0 the row still selected is shown again, so its stock goes through SetStock
        // once more.
        if (ShowStyle() == 0 && m_grid && m_grid->selectTableIndex >= 0)
        {
            ShowListInfoView(m_grid->selectTableIndex);
            m_bFirst = false;
        }
    }
}

// Undoes viewDidAppear step by step. The delay flag set here makes the next appearance start the
// requests again once the definition is valid.
void QMVUIReportViewController::viewDidDisappear(bool animated)
{
    if (auto* list = ReportView())
        list->RemoveComm();
    for (auto* child : view()->findChildren<QMVUIBaseHQView*>(Qt::FindDirectChildrenOnly))
        child->RemoveComm();
    if (m_pHQView)
    {
        m_pHQView->viewDidDisappear(animated);
        m_pHQView->ReleaseMiltTouch();
    }
    m_bDelayRequestData = true;
    OpenAndCloseTimer(RequestTimer, false, false, 0);
    OpenAndCloseTimer(PushTimer, false, false, 0);
    QMVUIBaseHQViewController::viewDidDisappear(animated);
    // Another screen may already have made itself current, and its entry must stay.
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}

// Common path for a market and for a server block; kind tells them apart. It replaces the
// definition, goes back to the first page item and sort index, and clears the double-click state
// before loading, so nothing carries over from the list shown before.
void QMVUIReportViewController::ChooseMarket(const QMVTMenuViewData& item, uint16_t market, int kind)
{
    QMVReportInfo info;
    info.SetData(item.m_strName, market, 0, kind);
    m_riReportInfo = info;
    m_pNowMenu = item;
    // viewDidLoad normally makes this menu; it is made here too in case a choice comes before it.
    if (!m_PaiXuMenu)
        m_PaiXuMenu = std::make_unique<QMVCMenuData>();
    QMVPaimingItem::GetPaimingMenu(m_PaiXuMenu.get(), kBlockMarket);
    m_nPageItem = 0;
    paiXuIndex = 0;
    if (m_grid)
        m_grid->reportType = 1;
    m_bFirst = true;
    m_bDoubleClick = false;
    InitReport(m_riReportInfo, false);
    OpenAndCloseTimer(RequestTimer, true, true, kMinDelay);
}

// Sorts a menu choice by the menu it came from: server blocks and left menu entries change the
// list, menu type 1 carries commands, and other menus go to the list view. The base class sees
// every choice first, even an id of -1, which stops the handling here.
void QMVUIReportViewController::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseHQViewController::OnMenu(menuType, item);
    if (!item || int32_t(item->m_nID) == -1)
        return;
    m_bFirst = true;
    m_bDoubleClick = false;
    // The list chosen takes the keys from the menu, so that the arrow keys
    // scroll it as they do when the screen appears.
    if (m_grid)
    {
        m_grid->scrollViewToFirstCol();
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    // The id is read as signed so that a negated block id can be recognised. Block 0x400000
    // arrives as 0xFFC00000, reads as -0x400000, and negating it gives 0x400000, which lies
    // between the two bounds.
    const int32_t id = int32_t(item->m_nID);
    if (menuType == 0 && -id > kBlockIdLow && -id < kBlockIdHigh)
    {
        ChooseMarket(*item, kBlockMarket, QMVReportKind::SysBlock);
        return;
    }
    if (menuType == LeftMenuType())
    {
        // Recorded before the branch below, so that OnSelectLine knows the watch list was chosen
        // even though its page is opened by a message.
        m_nZixuanID = m_nLeftMenuID = id;
        if (id == QMVFunc::MainIndices || id == QMVFunc::UserStock || id == QMVFunc::RecentList ||
            id == QMVFunc::WorldIndices)
        {
            QMVUIOnMsg(id, 0, 0);
            return;
        }
        // For the remaining entries the id doubles as the market code, cut to its low 16 bits.
        ChooseMarket(*item, uint16_t(id), QMVReportKind::Paiming);
        return;
    }
    auto* list = ReportView();
    if (menuType == 1)
    {
        if (id == kOpenRankingSheet)
            OpenReportItemMenu();
        else if (id == kReverseItem)
        {
            if (list)
                list->OnMenuMsgID(QMVReportCmd::Reverse);
        }
        else
            QMVUIOnMsg(id, 0, 0);
        return;
    }
    // Other menus speak the list view's own command ids, apart from the reverse item, which is
    // translated.
    if (list)
        list->OnMenuMsgID(id == kReverseItem ? QMVReportCmd::Reverse : id);
}

// Takes the row from the grid's selection, not from the arguments. A clicked value of 1 is a tap
// and 2 a double click; other values are mere changes of selection and open nothing.
void QMVUIReportViewController::OnSelectLine(QObject*, int, int clicked)
{
    if (!m_grid || m_grid->selectTableIndex < 0)
        return;
    const int row = m_grid->selectTableIndex;
    // The usual case: the stock is shown on this screen. The rest of the method applies when the
    // watch list was chosen in the left menu of a screen with another page type.
    if (m_nPageType == PageUserStock || m_nZixuanID != QMVFunc::UserStock)
    {
        if (clicked != 1 && clicked != 2)
            return;
        NoteViewed(row);
        ShowListInfoView(row, clicked == 2);
        return;
    }
    // The watch list chosen on another tab: its own tab shows the stock
    // tapped. A row merely chosen (a hot key, another ranking) opens nothing.
    if ((clicked != 1 && clicked != 2) || row >= int(m_stockList.size()))
        return;
    // Copied by value, because switching tabs can run code that rebuilds m_stockList and a
    // reference into it would then dangle.
    const StockUserInfo stock = m_stockList[size_t(row)];
    auto* shell = QMVGetUIShell();
    if (!shell)
        return;
    shell->ShowRootTab(QStringLiteral("我的自选"));
    // Relies on the tab's screen having made itself current in viewDidAppear during the switch. If
    // the current screen is not a report screen with a grid, nothing more is done.
    auto* shown = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
    if (!shown || !shown->m_grid)
        return;
    // Takes back the flag that viewDidAppear has just set on that screen, so that the tapped stock
    // is not given up for the first line.
    shown->m_bGotoFirstLine = false;
    // That tab's list keeps its own order and may not be loaded yet: the
    // stock is found by its code, or shown on its own until the list comes.
    const auto& list = shown->m_stockList;
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&stock](const StockUserInfo& s)
                                 { return QMVComCodeInfo(&s.m_ciStockCode, &stock.m_ciStockCode) == 0; });
    // The row number belongs to the other screen's order: a stock at row 2 here may be row 7
    // there, so the index is worked out from that list.
    if (at != list.end())
    {
        const int shownRow = int(at - list.begin());
        shown->m_grid->setSelectTableIndex(shownRow);
        shown->ShowListInfoView(shownRow);
    }
    else
    {
        if (shown->m_bFirst)
            shown->SetViewChangeStock(&stock);
        shown->SetStock(&stock);
    }
    // Recorded from the copy, since the row number may no longer fit this screen's list after the
    // switch.
    NoteViewed(stock);
}

void QMVUIReportViewController::NoteViewed(int row)
{
    // A row outside the list, such as one kept from a longer list, is ignored.
    if (row >= 0 && row < int(m_stockList.size()))
        NoteViewed(m_stockList[size_t(row)]);
}

void QMVUIReportViewController::NoteViewed(const StockUserInfo& stock)
{
    // A row chosen in the recent list itself stays where it is until the list
    // is shown again: the rows do not move under the customer's hand.
    m_bNotingViewed = true;
    QMVCMsgWnd::AddRecentBrowse(&stock);
    m_bNotingViewed = false;
}

// Shows the stock of one row, and on a double click opens its own screen too. SetStock's answer is
// not looked at, so a double click opens the stock even when SetStock returns false. The copy
// keeps the stock valid for that second step should the list change in between.
void QMVUIReportViewController::ShowListInfoView(int row, bool bDoubleClick)
{
    if (m_stockList.empty() || row < 0 || row >= int(m_stockList.size()))
        return;
    const StockUserInfo stock = m_stockList[size_t(row)];
    SetStock(&stock, bDoubleClick);
    if (bDoubleClick)
        OpenStock(stock);
}

// With setting 2 the stock display opens at page 2, the page that kPaneOpenings pairs with Trend;
// any other setting opens Trend itself.
void QMVUIReportViewController::OpenStock(const StockUserInfo& stock)
{
    if (g_pSystermConfig && g_pSystermConfig->m_bReturnQueryStock == 2)
        QMVUIOnMsg(QMVFunc::StockDisplay, QMVMsgParam(&stock), 2);
    else
        QMVUIOnMsg(QMVFunc::Trend, QMVMsgParam(&stock), 1);
}

bool QMVUIReportViewController::SetStock(const StockUserInfo* stock, bool bDoubleClick)
{
    // A code type of zero marks an empty stock, which is refused before the timer or the container
    // is touched.
    if (!stock || stock->m_ciStockCode.m_cCodeType == 0)
        return false;
    // A refusal by the base class normally ends here. After a memory warning the work goes on, so
    // that the container is given its stock again.
    if (!QMVUIBaseHQViewController::SetStock(stock) && !m_bReceiveMemoryWarning)
        return false;
    OpenAndCloseTimer(PushTimer, true, true, kMinDelay);
    if (m_pHQView)
        m_pHQView->SetStock(stock, true);
    if (!m_bDoubleClick)
        return true;
    if (m_bFirst)
        m_bDoubleClick = bDoubleClick;
    return false;
}

// Answers true whatever SetStock returned, and starts the push timer even when SetStock stopped
// early. The push argument is not used at this level.
bool QMVUIReportViewController::SetStockAndSendPush(const StockUserInfo* stock, bool)
{
    m_bFirstShow = false;
    SetStock(stock, false);
    OpenAndCloseTimer(PushTimer, true, true, kMinDelay);
    return true;
}

void QMVUIReportViewController::SetTitle(const StockUserInfo* stock)
{
    // Null stands for the screen's own stock.
    SetTitleView(stock ? stock : GetStock());
}

bool QMVUIReportViewController::QMVUIMutilHQViewsClick(QObject* container, int pageType, const StockUserInfo* stock,
                                                       bool doubleClicked)
{
    if (!container)
        return true;
    // The screen's delegate hears of it only when it asks to.
    if (auto* owner = dynamic_cast<QMVUIReportViewControllerDelegate*>(delegate()))
        owner->QMVUIReportViewControllerClickedViewPageType(this, pageType, stock, doubleClicked);
    return true;
}

void QMVUIReportViewController::OpenViewController(int pageType)
{
    const auto* row = std::find_if(std::begin(kPaneOpenings), std::end(kPaneOpenings),
                                   [pageType](const PaneOpening& p) { return p.pageType == pageType; });
    if (row == std::end(kPaneOpenings))
        return;
    // A negative index means the stock this screen shows; the others name a fixed index, whatever
    // row is selected. The local copy stays alive until the message call returns.
    const StockUserInfo stock =
        row->fixedIndex < 0 ? *GetStock() : QMVUIMutilHQViews::GetFixedStockUserInfo(row->fixedIndex);
    if (g_pSystermConfig && g_pSystermConfig->m_bReturnQueryStock == 2)
        QMVUIOnMsg(QMVFunc::StockDisplay, QMVMsgParam(&stock), uint32_t(row->displayPage));
    else
        QMVUIOnMsg(row->otherFunc, QMVMsgParam(&stock), 1);
}

long QMVUIReportViewController::GetPreHisTrendDate()
{
    // Without a container there is no chart to ask, and -1 says that there is no date.
    return m_pHQView ? m_pHQView->GetPreActiveDate() : -1;
}

long QMVUIReportViewController::GetNextHisTrendDate()
{
    return m_pHQView ? m_pHQView->GetNextActiveDate() : -1;
}

void QMVUIReportViewController::CloseViewController(QObject*)
{
    if (auto* shell = QMVGetUIShell())
        shell->DismissModal(this, true);
}

void QMVUIReportViewController::OnDealCancel()
{
    QMVUIBaseHQViewController::OnDealCancel();
    m_bDoubleClick = false;
}

// Reloads whether or not the download succeeded. The stored watch list is read first because
// InitReport builds on it, and the change flag is cleared so that the next viewDidAppear does not
// load the same change again.
void QMVUIReportViewController::DownloadUserStockRecv(bool)
{
    if (m_nPageType != PageUserStock)
        return;
    QMVCMsgWnd::GetUserStock(0, true);
    g_bIsUserStockChanged = false;
    InitReport(m_riReportInfo, false);
    OpenAndCloseTimer(RequestTimer, true, true, kMinDelay);
}
