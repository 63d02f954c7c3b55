/*
 * Runs the tab bar of the main window: a custom bar lies over the platform's own, and touches on
 * it become tab switches or a pop-over listing the tabs that do not fit. Screens and items are
 * kept in parallel, so one index names both a tab and its item. A touch passes the overflow check,
 * closes an open pop-over, asks the delegate, switches the platform selection and then tells the
 * delegate. LayoutTabBarItem divides the items between bar and overflow list, and rotation repeats
 * that when the profile asks for automatic layout. At most one pop-over is tracked, through
 * guarded pointers that empty themselves when it is destroyed.
 */
#include "app/QMVUIBaseTabBarViewController.h"

#include "app/QMVTabBarProfile.h"
#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "ui/QMVUIGlobals.h"

#include <QEvent>
#include <QToolButton>

#include <algorithm>

QPointer<QMVUIBaseTabBarViewController> g_tbTabBarController;

namespace
{

// Between the top of the bar's item and a pop-over standing above it: the
// pop-over's arrow and the canvas edge it keeps.
constexpr int kPopoverAboveBar = 12 + 6;

// Keeps the custom bar over the platform bar it covers.
class BarFitter : public QObject
{
public:
    // The filter is a child of the bar, so it needs no other owner and goes away together with it.
    BarFitter(QWidget* host, QWidget* bar)
        : QObject(bar)
        , m_bar(bar)
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_bar)
        {
            auto* host = static_cast<QWidget*>(watched);
            static_cast<qmv::View*>(m_bar.data())->setFrame(host->rect());
        }
        // Returning false lets the platform bar handle its own resize as well.
        return false;
    }

private:
    QPointer<QWidget> m_bar;
};

} // namespace

QMVUIBaseTabBarViewController::QMVUIBaseTabBarViewController(QObject* parent)
    : TabController(parent)
{
}

QMVUIBaseTabBarViewController::~QMVUIBaseTabBarViewController()
{
    if (m_popoverVC)
        m_popoverVC->close();
}

qmv::View* QMVUIBaseTabBarViewController::loadView()
{
    qmv::View* root = TabController::loadView();
    qmv::TabBar* platformBar = TabController::tabBar();
    m_pBar = new QMVUITabBar(platformBar);
    m_pBar->delegate = this;
    // The custom bar is a child of the platform bar, so its frame is in that bar's own
    // coordinates; BarFitter repeats this on each later resize.
    m_pBar->setFrame(platformBar->rect());
    m_pBar->show();
    new BarFitter(platformBar, m_pBar);
    return root;
}

void QMVUIBaseTabBarViewController::viewDidLoad()
{
    ayMoreItems.clear();
    // -1 means no limit: every tab goes on the bar and no overflow item is added.
    maxDisplay = g_pQMVTabBarProfile ? g_pQMVTabBarProfile->m_nMaxDisplay : -1;
    moreItem = std::make_shared<QMVUITabBarItem>(QStringLiteral("更多"), QStringLiteral("QMVTabBarMoreItem.png"));
    moreItem->selectedImage = QStringLiteral("QMVTabBarMoreItemBig.png");
    moreItem->hightImage = QStringLiteral("QMVTabBarSelectBG.png");
    // Its icon carries no caption: it names itself as the other items do.
    m_bMoreItemVC = false;
    // Must come after moreItem is created, because the layout puts that pointer into the bar's
    // list.
    LayoutTabBarItem();
}

QMVUITabBar* QMVUIBaseTabBarViewController::customTabBar()
{
    // Asking for the view forces loadView to run, which is where the bar is created; before that
    // m_pBar is null.
    view();
    return m_pBar;
}

void QMVUIBaseTabBarViewController::FitBar()
{
    // The platform bar's own buttons stay hidden under the custom bar.
    qmv::TabBar* platformBar = TabController::tabBar();
    for (int i = 0; i < platformBar->count(); ++i)
        platformBar->button(i)->hide();
    if (m_pBar)
    {
        m_pBar->setFrame(platformBar->rect());
        m_pBar->raise();
    }
}

void QMVUIBaseTabBarViewController::setViewControllers(std::vector<std::unique_ptr<qmv::Screen>> controllers,
                                                       QMVTabItemList items)
{
    // Keeps items and screens the same length: surplus items are dropped, and missing ones become
    // null and are then built from the screen's title.
    items.resize(controllers.size());
    std::vector<qmv::TabItem> platformItems;
    for (std::size_t i = 0; i < controllers.size(); ++i)
    {
        if (!items[i])
            items[i] = std::make_shared<QMVUITabBarItem>(controllers[i] ? controllers[i]->title() : QString());
        platformItems.push_back({items[i]->title, {}});
    }
    m_ayItems = std::move(items);
    setScreens(std::move(controllers), std::move(platformItems));
    FitBar();
    if (m_pBar)
    {
        m_pBar->preSelIndex = 0;
        m_pBar->selectIndex = 0;
    }
    // Before the view is loaded there is no bar or overflow item yet; viewDidLoad does this layout
    // then.
    if (isViewLoaded())
        LayoutTabBarItem();
}

std::vector<qmv::Screen*> QMVUIBaseTabBarViewController::viewControllers() const
{
    std::vector<qmv::Screen*> list;
    list.reserve(size_t(std::max(0, count())));
    for (int i = 0; i < count(); ++i)
        list.push_back(screen(i));
    return list;
}

std::shared_ptr<QMVUITabBarItem> QMVUIBaseTabBarViewController::tabBarItem(int index) const
{
    return index >= 0 && index < static_cast<int>(m_ayItems.size()) ? m_ayItems[static_cast<std::size_t>(index)]
                                                                    : nullptr;
}

int QMVUIBaseTabBarViewController::indexOfItem(const QMVUITabBarItem* item) const
{
    // Items are matched by identity, not by title, so two tabs with equal titles stay distinct. A
    // null item gives -1.
    for (std::size_t i = 0; i < m_ayItems.size(); ++i)
        if (item && m_ayItems[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

qmv::Screen* QMVUIBaseTabBarViewController::ControllerOf(const QMVUITabBarItem* item, int* index) const
{
    const int found = indexOfItem(item);
    // The index is written even when the item is unknown, as -1; callers test the returned screen
    // for null.
    if (index)
        *index = found;
    return screen(found);
}

void QMVUIBaseTabBarViewController::LayoutTabBarItem()
{
    const int n = count();
    QMVTabItemList barItems;
    if (g_pQMVTabBarProfile && g_pQMVTabBarProfile->m_nAutoLayout != 0)
    {
        const bool landscape = m_nOrientation == kLandscapeLeft || m_nOrientation == kLandscapeRight;
        // Landscape gives 1024 * 12 / 1024 = 12 slots, portrait 768 * 12 / 1024 = 9. Ten tabs in
        // portrait set maxDisplay to 8, as one slot goes to the overflow item: eight tabs stay and
        // two move to the list. Nine tabs fit exactly, so the result is -1.
        const int nSlots = (landscape ? 1024 : 768) * 12 / 1024;
        maxDisplay = nSlots < n ? nSlots - 1 : -1;
    }
    ayMoreItems.clear();
    bool moreAdded = false;
    for (int i = 0; i < n; ++i)
    {
        const auto item = tabBarItem(i);
        if (maxDisplay < 0 || i < maxDisplay)
        {
            barItems.push_back(item);
            continue;
        }
        if (!moreAdded)
        {
            barItems.push_back(moreItem);
            // The first tab that does not fit has the same index as the overflow item's place on
            // the bar, since all tabs before it were added one to one.
            moreItemIndex = i;
            moreAdded = true;
        }
        ayMoreItems.push_back(item);
    }
    if (m_pBar)
        m_pBar->SetItemList(std::move(barItems));
}

bool QMVUIBaseTabBarViewController::IsClickedMoreItemByIndex(int index) const
{
    return maxDisplay >= 0 && index == moreItemIndex;
}

bool QMVUIBaseTabBarViewController::IsClickedMoreItemByItem(const QMVUITabBarItem* item) const
{
    return maxDisplay >= 0 && item && item == moreItem.get();
}

bool QMVUIBaseTabBarViewController::IsPopoverVCItem(const QMVUITabBarItem* item)
{
    return item && item->popoverVC;
}

QRect QMVUIBaseTabBarViewController::GetItemRect(const QMVUITabBarItem* item) const
{
    if (!item || !m_pBar)
        return {};
    QWidget* canvas = qmv::Overlay::canvasOf(m_pBar);
    // Without a canvas the rectangle stays in the bar's own coordinates.
    if (!canvas)
        return item->drawRect;
    return QRect(m_pBar->mapTo(canvas, item->drawRect.topLeft()), item->drawRect.size());
}

void QMVUIBaseTabBarViewController::PopViewController(std::unique_ptr<qmv::Screen> controller, const QRect& rect,
                                                      int type)
{
    (void)type;
    if (!controller)
        return;
    // Closes the previous pop-over before the members are pointed at the new one.
    PushViewController(nullptr, 0);
    qmv::View* content = controller->view();
    // A pop-over of the bar stands above it, pointing down at its item: one
    // taller than the room there (the overflow list of many tabs) is cut to
    // it and lays its cells out in what it gets.
    QSize size = content->size();
    const QMargins frame = qmv::Popover::frameMargins();
    // With the item's top at 700 and frame margins of 10 above and below, the room is 700 - 18 -
    // 10 - 10 = 662, and a content height of 900 is cut to that. When no room is left the height
    // is not cut.
    const int room = rect.top() - kPopoverAboveBar - frame.top() - frame.bottom();
    if (room > 0)
        size.setHeight(std::min(size.height(), room));
    auto* popover = new qmv::Popover(m_pBar ? static_cast<QWidget*>(m_pBar) : view(), content, rect, true, size);
    // The parent is set before release, so the screen has an owner at every moment.
    controller->setParent(popover); // the pop-over owns its content screen
    m_popoverContent = controller.release();
    popover->shouldDismiss = [] { return true; };
    connect(popover, &qmv::Popover::dismissed, this, [this, popover] { popoverControllerDidDismissPopover(popover); });
    m_popoverVC = popover;
}

void QMVUIBaseTabBarViewController::PushViewController(qmv::Screen* controller, int type)
{
    (void)controller;
    (void)type;
    if (m_popoverVC)
        m_popoverVC->close();
    m_popoverVC = nullptr;
    m_popoverContent = nullptr;
}

void QMVUIBaseTabBarViewController::popoverControllerDidDismissPopover(qmv::Popover* popover)
{
    // A signal from a pop-over that has already been replaced or cleared is ignored, so it cannot
    // wipe the state of the current one.
    if (!popover || popover != m_popoverVC)
        return;
    // Opening a pop-over switched no tab, so the bar's selection goes back to what it was.
    if (m_pBar)
        m_pBar->UndoSelect();
    m_popoverVC = nullptr;
    m_popoverContent = nullptr;
}

void QMVUIBaseTabBarViewController::tabBarItemClicked(const std::shared_ptr<QMVUITabBarItem>& item)
{
    if (!item)
        return;
    // Tested before the tab lookup, because the overflow item is not in m_ayItems and has no
    // screen. The tabs listed in the pop-over are in m_ayItems, so a click passed on for one of
    // them takes the normal path below.
    if (IsClickedMoreItemByItem(item.get()))
    {
        auto more = std::unique_ptr<QMVUIDisplayMoreTabBarItem>(qmv::make<QMVUIDisplayMoreTabBarItem>());
        more->ayMoreItems = ayMoreItems;
        more->delegate = this;
        PopViewController(std::move(more), GetItemRect(item.get()), 1);
        return;
    }
    PushViewController(nullptr, 1);
    int index = -1;
    qmv::Screen* controller = ControllerOf(item.get(), &index);
    if (!controller)
    {
        if (m_pBar)
            m_pBar->UndoSelect();
        return;
    }
    // The delegate is asked before anything is switched; on refusal only the bar's selection has
    // to be undone.
    if (delegate && !delegate->tabBarControllerShouldSelect(this, controller))
    {
        if (m_pBar)
            m_pBar->UndoSelect();
        return;
    }
    if (m_pBar && m_pBar->IsSelectTheSameItem())
    {
        // The tab on show is touched again: its screen hears it appear anew.
        auto* nav = qobject_cast<qmv::NavigationController*>(controller);
        // For a navigation stack the root screen is the one told, and only while it is visible, so
        // a root covered by pushed screens hears nothing.
        qmv::Screen* root = nav && nav->rootScreen() ? nav->rootScreen() : controller;
        if (root->isVisible())
        {
            root->sendDisappear(false);
            root->sendAppear(true);
        }
    }
    if (IsPopoverVCItem(item.get()))
    {
        // A pop-over item's screen is shown from the bar instead of selected;
        // nothing in the shipped profiles marks one.
        return;
    }
    // Calls the base version, because the touch has already moved the bar's own selection; the
    // override would set it again.
    if (controller != selectedScreen())
        TabController::setSelectedIndex(index);
    // The tab that was on show goes back to its root screen, unless it is
    // one of the owner's overflow tabs.
    if (!delegate || !delegate->IsMoreVC(g_navigationController.data()))
        QMVUIBaseMessage::OnMsg(QMVFunc::Home, 0, 0);
    if (delegate)
        delegate->tabBarControllerDidSelect(this, controller);
}

void QMVUIBaseTabBarViewController::tabBarItemClickedIndex(int index)
{
    // By index the overflow item opens no list, only a message. This path also sends no Home
    // command.
    if (IsClickedMoreItemByIndex(index))
    {
        VugMsgBox("系统提示", "更多按钮！！");
        if (m_pBar)
            m_pBar->UndoSelect();
        return;
    }
    qmv::Screen* controller = screen(index);
    if (!controller || (delegate && !delegate->tabBarControllerShouldSelect(this, controller)))
    {
        if (m_pBar)
            m_pBar->UndoSelect();
        return;
    }
    TabController::setSelectedIndex(index);
    if (delegate)
        delegate->tabBarControllerDidSelect(this, controller);
}

void QMVUIBaseTabBarViewController::ShowViewController(qmv::Screen* controller)
{
    if (!controller || indexOf(controller) < 0)
        return;
    // A refusal needs no undo here, since the bar has not been touched and still shows the current
    // tab.
    if (delegate && !delegate->tabBarControllerShouldSelect(this, controller))
        return;
    setSelectedViewController(controller);
    if (delegate)
        delegate->tabBarControllerDidSelect(this, controller);
}

void QMVUIBaseTabBarViewController::setSelectedIndex(int index)
{
    // A switch made from code does not go through the bar, so the bar is told separately. The
    // delegate is neither asked nor told.
    TabController::setSelectedIndex(index);
    if (m_pBar)
        m_pBar->ChangeSelect(index);
}

void QMVUIBaseTabBarViewController::setSelectedViewController(qmv::Screen* controller)
{
    const int index = indexOf(controller);
    if (index < 0)
        return;
    TabController::setSelectedIndex(index);
    if (m_pBar)
        m_pBar->ChangeSelect(index);
}

bool QMVUIBaseTabBarViewController::shouldAutorotateToInterfaceOrientation(int orientation)
{
    return orientation == kLandscapeLeft || orientation == kLandscapeRight;
}

void QMVUIBaseTabBarViewController::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    (void)duration;
    // Stored first, because LayoutTabBarItem reads it to count the slots.
    m_nOrientation = orientation;
    if (g_pQMVTabBarProfile && g_pQMVTabBarProfile->m_nAutoLayout != 0)
        LayoutTabBarItem();
    // Only the overflow list is closed and reopened, as its item may move and its contents change
    // with the layout; other pop-overs stay open.
    if (m_popoverVC && qobject_cast<QMVUIDisplayMoreTabBarItem*>(m_popoverContent.data()))
    {
        m_bMoreItemVC = true;
        PushViewController(nullptr, 0);
        qmv::Timer::singleShot(this, 1, [this] { OnTimer(); });
    }
}

void QMVUIBaseTabBarViewController::OnTimer()
{
    if (!m_bMoreItemVC)
        return;
    // Cleared before the click, so one rotation reopens the list once. The click measures the
    // item's rectangle afresh. If ten tabs turned from nine slots to twelve, maxDisplay is now -1,
    // the item no longer counts as the overflow item, and no list opens.
    m_bMoreItemVC = false;
    if (moreItem)
        tabBarItemClicked(moreItem);
}
