/*
 * Builds and lays out a split screen and runs its pop-overs. Loading creates the menu model, has
 * the shell fill it and builds the views; later changes of width, orientation or full-screen state
 * run LoadLayoutMutilViews again, which asks GetSplitViewRect for the places. The news bar is one
 * object shared through g_pScrollNews, so a screen takes it on appearing and lets it go on
 * disappearing. A screen has at most one pop-over: m_pPopoverScreen owns the content while
 * popoverVC shows its view.
 */
#include "ui/QMVUIBaseIPadViewController.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Popover.h"
#include "platform/Theme.h"
#include "platform/Window.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINewsBar.h"
#include "ui/QMVUIRightChartView.h"
#include "ui/QMVUISearchClearable.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QScreen>

namespace
{
constexpr int kBarsHeight = 93; // tab bar and navigation bar
constexpr int kTabBarHeight = 49;
constexpr int kNavBarHeight = 44;
constexpr int kStatusBarHeight = 0; // the desktop shows no status bar

// Menu types are positive ids from a counter, one for each screen.
uint32_t NextMenuType()
{
    static uint32_t s_next = 0;
    return ++s_next;
}

// The page ids of the trading workspace whose pop-overs are 320 by 453.
bool IsQueryPopoverPage(uint32_t page)
{
    return page == 3816 || page == 3814 || page == 3819;
}
} // namespace

QMVUIBaseIPadViewController::QMVUIBaseIPadViewController(QObject* parent)
    : QMVMyTimerViewController(parent)
    , m_nMenuType(NextMenuType())
{
    if (g_pSystermConfig && g_pSystermConfig->m_bHiddenBottomBar)
    {
        hiddenTabBar = true;
        hidesBottomBarWhenPushed = true;
    }
}

QMVUIBaseIPadViewController::~QMVUIBaseIPadViewController()
{
    // Closed while this object is still whole, because the pop-over's callbacks capture this and
    // could otherwise outlive it.
    ClosePopover();
}

void QMVUIBaseIPadViewController::viewDidLoad()
{
    QMVMyTimerViewController::viewDidLoad();
    m_pScrollerNews = nullptr;
    // The model has to exist before the next two calls: LoadLeftViewData returns without one, and
    // the layout hands its pointer to the menu view.
    m_pLeftMenu = std::make_unique<QMVCMenuData>();
    LoadLeftViewData(int(m_nPageType));
    LoadLayoutMutilViews(m_nPageInfo, uint32_t(-1));
}

void QMVUIBaseIPadViewController::viewDidAppear(bool animated)
{
    QMVMyTimerViewController::viewDidAppear(animated);
    LayoutTitleView();
    // The layout comes before the bar is claimed, because it creates the shared news bar when none
    // exists and AddScrollerNews does nothing without one.
    LoadLayoutMutilViews(0, 0);
    AddScrollerNews(true);
}

void QMVUIBaseIPadViewController::viewDidDisappear(bool animated)
{
    RemoveScrollerNews(true);
    QMVMyTimerViewController::viewDidDisappear(animated);
}

void QMVUIBaseIPadViewController::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVMyTimerViewController::OnMenu(menuType, item);
}

void QMVUIBaseIPadViewController::AddScrollerNews(bool)
{
    if (!HaveSplitPage(NewsPart) || !g_pScrollNews)
        return;
    // Reparenting takes the bar from whichever screen held it. Qt hides a widget that changes
    // parent and moves it to the new parent's corner, so the frame, show and raise have to follow.
    g_pScrollNews->setParent(view());
    g_pScrollNews->setFrame(GetSplitViewRect(NewsPart));
    g_pScrollNews->show();
    g_pScrollNews->raise();
    m_pScrollerNews = g_pScrollNews;
    g_pScrollNews->viewDidAppear(false);
    g_pScrollNews->StarScroll(true, false);
}

void QMVUIBaseIPadViewController::RemoveScrollerNews(bool)
{
    if (!HaveSplitPage(NewsPart) || !g_pScrollNews)
        return;
    // Only the screen that holds the bar lets it go.
    if (g_pScrollNews->parentWidget() == view())
    {
        g_pScrollNews->hide();
        g_pScrollNews->setParent(nullptr);
    }
    g_pScrollNews->viewDidDisappear(false);
    g_pScrollNews->StarScroll(false, true);
}

void QMVUIBaseIPadViewController::LoadLeftViewData(int pageType)
{
    if (pageType == -1 || !m_pLeftMenu)
        return;
    if (m_pLeftView)
        m_pLeftView->m_bHiddenSubMenu = true;
    if (auto* shell = QMVGetUIShell())
        shell->GetReportMarket(uint32_t(pageType), m_pLeftMenu.get());
}

int QMVUIBaseIPadViewController::HaveSplitPage(int part) const
{
    // Indexed by Part, whose centre and right come in the other order than their bits. With
    // m_nPageInfo 0xD, parts 0, 1 and 3 give 1 (left, centre, news) and part 2 gives 0.
    static constexpr uint32_t kBits[] = {0x1, 0x4, 0x2, 0x8};
    if (part < 0 || part > 3)
        return 0;
    return (m_nPageInfo & kBits[part]) ? 1 : 0;
}

void QMVUIBaseIPadViewController::setLeftViewWidth(int width)
{
    leftViewWidth = width;
    QMVCMacFilePath::WriteLog(QStringLiteral(" QMVUIBaseIPadViewC setLeftViewWidth %1").arg(width));
    LoadLayoutMutilViews(0, 0);
}

// Works from the view's present size, so it has to be asked again after a resize. It also writes
// state: bLandScape is set, a leftViewWidth of 0 becomes 105, and full-screen mode resets
// leftViewXPos and widens leftViewWidth to the view.
QRect QMVUIBaseIPadViewController::GetSplitViewRect(int part)
{
    const QSize screenSize(qmv::Window::kWidth, qmv::Window::kHeight);
    const QSize size = view()->size();
    const int width = size.width();
    int height = size.height();
    bLandScape = width <= height;
    // A height equal to either side of the window is taken as one that still includes the bars, so
    // 93 points come off; any other height is used as it stands.
    if (height + kStatusBarHeight == screenSize.height() || height + kStatusBarHeight == screenSize.width())
        height -= kBarsHeight;
    if (leftViewWidth == 0)
        leftViewWidth = kLeftWidth;
    // The part of the panel still on show, which is where the centre starts. With width 105 and
    // leftViewXPos 0 this is 105; pushed out, leftViewXPos is 100, the panel sits at -100 and the
    // centre starts at 5.
    int left = HaveSplitPage(LeftPart) ? leftViewWidth - leftViewXPos : 0;
    const int right = 0;
    // The news bar's strip is kept only while there is a bar to show in it.
    const int news = HaveSplitPage(NewsPart) && g_pScrollNews ? kNewsHeight : 0;
    if (leftViewFullScreen)
    {
        leftViewXPos = 0;
        left = width;
        leftViewWidth = width;
        QMVCMacFilePath::WriteLog(QStringLiteral("leftViewFullScreen is True"));
    }
    switch (part)
    {
    case LeftPart:
        return {-leftViewXPos, 0, leftViewWidth, height - news};
    case CenterPart:
        return {left, 0, width - left - right, height - news};
    case RightPart:
        return {width - right, 0, right, height - news};
    case NewsPart:
        return {0, height - news, width, news};
    default:
        return {};
    }
}

// Can be run again at any time: a part is built when its guarded pointer is null and otherwise
// just gets a new frame. The order matters, as the chart is stacked under the news bar and the
// centre under the left panel.
void QMVUIBaseIPadViewController::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    qmv::View* host = view();
    if (HaveSplitPage(NewsPart))
    {
        if (!g_pScrollNews)
            if (auto* shell = QMVGetUIShell())
            {
                // Until the bar is there its strip has no height: it is made
                // in the place it is about to take.
                QRect frame = GetSplitViewRect(NewsPart);
                // setTop moves the top edge and keeps the bottom one, so a strip of no height at y
                // 600 becomes 26 points high from y 574.
                frame.setTop(frame.top() - kNewsHeight);
                g_pScrollNews = shell->MakeScrollerNews(frame);
            }
        m_pScrollerNews = g_pScrollNews;
        // Shown only inside this screen: a bar without a parent would come up
        // as a window of its own.
        if (m_pScrollerNews && m_pScrollerNews->parentWidget() == host)
        {
            m_pScrollerNews->setFrame(GetSplitViewRect(NewsPart));
            m_pScrollerNews->show();
        }
    }
    if (HaveSplitPage(RightPart))
    {
        if (!m_pRightChart)
        {
            auto* chart = qmv::make<QMVUIRightChartView>();
            chart->setBackgroundColor(Qt::red);
            host->addSubview(chart);
            if (m_pScrollerNews && m_pScrollerNews->parentWidget() == host)
                chart->stackUnder(m_pScrollerNews);
            m_pRightChart = chart;
        }
        m_pRightChart->setFrame(GetSplitViewRect(RightPart));
        m_pRightChart->show();
    }
    const QRect leftRect = GetSplitViewRect(LeftPart);
    // The panel is made in the view and its menu in the panel, where each
    // stands: a built view that moves into its place is styled again.
    QMVUIBaseLeftView* newPanel = nullptr;
    if (!m_pLeftBaseView)
    {
        newPanel = qmv::make<QMVUIBaseLeftView>(host);
        newPanel->setFrame(leftRect);
        newPanel->setBackgroundColor(QColor());
        newPanel->setM_delegate(this);
        m_pLeftBaseView = newPanel;
    }
    else
    {
        m_pLeftBaseView->setFrame(leftRect);
    }
    if (!m_pLeftView)
    {
        auto* menu = qmv::make<QMVMyMenuView>(newPanel);
        menu->setFrame(leftRect);
        menu->setBackgroundColor(QColor());
        menu->setDelegate(this, m_nMenuType);
        menu->SetMenu(m_pLeftMenu.get());
        m_pLeftView = menu;
    }
    if (newPanel)
    {
        newPanel->setShowInView(m_pLeftView);
        newPanel->show();
        newPanel->raise();
    }
    m_pLeftBaseView->setHidden(!HaveSplitPage(LeftPart));
    if (!m_pCenterView)
    {
        auto* centre = qmv::make<qmv::View>();
        centre->setBackgroundColor(QColor());
        host->addSubview(centre);
        centre->stackUnder(m_pLeftBaseView);
        m_pCenterView = centre;
    }
    m_pCenterView->setFrame(GetSplitViewRect(CenterPart));
    m_pCenterView->setHidden(!HaveSplitPage(CenterPart));
}

void QMVUIBaseIPadViewController::SetNavController(qmv::NavigationController* navigation)
{
    m_pNavController = navigation;
}

QMVTMenuViewData* QMVUIBaseIPadViewController::LoadTableViewCellData(int index)
{
    if (!m_pLeftMenu || !m_pLeftView)
        return nullptr;
    // An index out of range, such as -1, asks for the start entry: the name left by
    // GetMenuIDIndexByName if the menu has it, else entry 0. The kept name is cleared after this
    // one use.
    if (index < 0 || index >= m_pLeftMenu->GetCount())
    {
        index = GetMenuIDIndexByName(m_nsFirstLoadMenu);
        if (index < 0 || index >= m_pLeftMenu->GetCount())
            index = 0;
        m_nsFirstLoadMenu.clear();
    }
    m_pLeftView->SetSelect(index);
    return m_pLeftMenu->GetDataAt(index);
}

void QMVUIBaseIPadViewController::ReSelectMenu()
{
    if (m_pLeftView)
        LoadTableViewCellData(m_pLeftView->m_nSelectIndex);
}

int QMVUIBaseIPadViewController::GetMenuIDIndexByName(const QString& name)
{
    if (name.isEmpty())
        return -1;
    if (!m_pLeftMenu || !m_pLeftView || m_pLeftMenu->GetCount() == 0)
    {
        // A name asked for before the menu can be searched is kept for LoadTableViewCellData,
        // which can turn it into the first selection. The -1 returned here therefore means not yet
        // as well as not found.
        m_nsFirstLoadMenu = name;
        return -1;
    }
    for (int i = 0; i < m_pLeftMenu->GetCount(); ++i)
        if (const auto* item = m_pLeftMenu->GetDataAt(i); item && item->m_strName == name)
            return i;
    return -1;
}

void QMVUIBaseIPadViewController::OnMenu(QMVUIBaseLeftView*, QWidget*, int)
{
    // Toggles between two positions whatever the move flag says: from 0 a 105-point panel goes to
    // 100, leaving 5 points on show, and from any other value it goes back to 0.
    leftViewXPos = leftViewXPos == 0 ? leftViewWidth - kHiddenLeftKeeps : 0;
    LoadLayoutMutilViews(0, 1);
}

void QMVUIBaseIPadViewController::PushViewController(qmv::Screen*, int)
{
    ClosePopover();
}

void QMVUIBaseIPadViewController::PopViewController(std::unique_ptr<qmv::Screen> screen, const QRect& rect, int)
{
    if (!screen)
        return;
    ShowPopover(std::move(screen), rect, true);
    if (popoverVC && IsQueryPopoverPage(g_nPageType))
        if (auto* front = qobject_cast<QMVUIBaseIPadViewController*>(g_pCurrentShowVC.data());
            front && front->IsTradeWorkspace())
            popoverVC->setContentSize(QSize(320, 453));
}

void QMVUIBaseIPadViewController::PopViewControllerWithoutArrow(std::unique_ptr<qmv::Screen> screen, const QRect& rect,
                                                                int)
{
    if (!screen)
        return;
    // A pop-up container gives its own size, under the bar of its stack.
    QSize size;
    // The size is read before ShowPopover takes the screen away. A screen of another class, or one
    // whose view is not loaded, leaves size at Qt's invalid default, which isEmpty catches below,
    // so no size is forced on the pop-over.
    auto* stack = qobject_cast<qmv::NavigationController*>(screen.get());
    if (auto* popup = qobject_cast<QMVUIBasePopEmpytViewController*>(stack ? stack->rootScreen() : screen.get()))
        if (popup->isViewLoaded())
            size = popup->popoverContentSize() +
                   QSize(0, stack && !stack->isNavigationBarHidden() ? qmv::Theme::kBarHeight : 0);
    ShowPopover(std::move(screen), rect, false);
    if (popoverVC && !size.isEmpty())
        popoverVC->setContentSize(size);
}

// Expects a non-null screen, which both callers check. Any earlier pop-over is closed first,
// content included, so the screen passed in must already have been taken out of it.
void QMVUIBaseIPadViewController::ShowPopover(std::unique_ptr<qmv::Screen> screen, const QRect& rect, bool arrow)
{
    ClosePopover();
    qmv::View* host = view();
    QWidget* canvas = qmv::Overlay::canvasOf(host);
    const QRect anchor(host->mapTo(canvas, rect.topLeft()), rect.size());
    qmv::View* content = screen->view();
    m_pPopoverScreen = std::move(screen);
    auto* popover = new qmv::Popover(host, content, anchor, arrow);
    popover->shouldDismiss = [this] { return popoverControllerShouldDismissPopover(); };
    // The handler is given its own pop-over so that a late signal, from one already replaced, does
    // not close the current one.
    connect(popover, &qmv::Popover::dismissed, this, [this, popover] { popoverControllerDidDismissPopover(popover); });
    popoverVC = popover;
    m_pPopoverScreen->sendAppear(true);
}

std::unique_ptr<qmv::Screen> QMVUIBaseIPadViewController::TakePopoverContent()
{
    // Moved out first, so a nested call made while the screen disappears or the pop-over closes
    // finds no screen to release a second time.
    std::unique_ptr<qmv::Screen> screen = std::move(m_pPopoverScreen);
    if (screen)
    {
        screen->sendDisappear(false);
        // The view leaves the pop-over before it closes, so the screen keeps it.
        if (screen->isViewLoaded())
        {
            screen->view()->hide();
            screen->view()->setParent(nullptr);
        }
    }
    if (popoverVC)
        popoverVC->close();
    popoverVC = nullptr;
    return screen;
}

void QMVUIBaseIPadViewController::ClosePopover()
{
    // deleteLater waits for the event loop, so the content may ask for its own closing from one of
    // its handlers without being destroyed under it.
    if (auto screen = TakePopoverContent())
        screen.release()->deleteLater();
}

qmv::Screen* QMVUIBaseIPadViewController::PopoverContent() const
{
    return m_pPopoverScreen.get();
}

bool QMVUIBaseIPadViewController::popoverControllerShouldDismissPopover()
{
    if (auto* search = dynamic_cast<QMVUISearchClearable*>(m_pPopoverScreen.get()))
        search->didClearText();
    return true;
}

void QMVUIBaseIPadViewController::popoverControllerDidDismissPopover(qmv::Popover* popover)
{
    if (popover == popoverVC)
        ClosePopover();
}

void QMVUIBaseIPadViewController::didRotateFromInterfaceOrientation(int)
{
    if (!popoverVC)
        return;
    const QRect anchor(bLandScape ? 280 : 420, 190, 200, 300);
    // The content is taken out before it is shown again, because the receiving screen may be this
    // one and its ShowPopover would dispose of what it still held. If no split screen is on top,
    // the content is released here.
    std::unique_ptr<qmv::Screen> content = TakePopoverContent();
    auto* top = g_navigationController ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                                       : nullptr;
    if (top && content)
        top->PopViewControllerWithoutArrow(std::move(content), anchor, 0);
    else if (content)
        content.release()->deleteLater();
}

void QMVUIBaseIPadViewController::willAnimateRotationToInterfaceOrientation(int orientation, double)
{
    // Orientation 3 or 4 gives 1024 by 768, less 44 for the navigation bar and 49 for a visible
    // tab bar: 675 high with both, 724 without the tab bar. Values other than 1 to 4 leave the
    // frame alone.
    const int tabBar = (hidesBottomBarWhenPushed || hiddenTabBar) ? 0 : kTabBarHeight;
    int width = 0;
    int height = 0;
    if (orientation == 1 || orientation == 2)
    {
        width = 768;
        height = 1024 - kStatusBarHeight;
    }
    else if (orientation == 3 || orientation == 4)
    {
        width = 1024;
        height = 768 - kStatusBarHeight;
    }
    if (width > 0)
        view()->setFrame(QRect(0, 0, width, height - tabBar - kNavBarHeight));
    LayoutTitleView();
    LoadLayoutMutilViews(0, 0);
    view()->update();
}

void QMVUIBaseIPadViewController::setLeftViewFullScreen(bool full)
{
    leftViewFullScreen = full;
    LoadLayoutMutilViews(0, 0);
}
