#pragma once

#include "app/QMVUITabBar.h"
#include "platform/Popover.h"
#include "platform/TabController.h"

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class QMVUIBaseTabBarViewController;

// What the tab bar controller asks of its owner around a tab switch.
class QMVUITabBarControllerDelegate
{
public:
    virtual ~QMVUITabBarControllerDelegate() = default;
    // False refuses the switch (the owner may meanwhile ask for a login).
    virtual bool tabBarControllerShouldSelect(QMVUIBaseTabBarViewController* controller, qmv::Screen* screen)
    {
        (void)controller;
        (void)screen;
        return true;
    }
    // Told after every switch.
    virtual void tabBarControllerDidSelect(QMVUIBaseTabBarViewController* controller, qmv::Screen* screen)
    {
        (void)controller;
        (void)screen;
    }
    // Whether the tab is one the owner counts among the overflow tabs, whose
    // stack a switch leaves as it is.
    virtual bool IsMoreVC(const qmv::Screen* tab) const
    {
        (void)tab;
        return false;
    }
};

// The root tab controller of the main screen. Its custom bar shows the
// first maxDisplay tabs and a "more" item whose pop-over lists the rest;
// touches on the bar become tab switches once the delegate allows them.
// The controller keeps at most one pop-over of its own open.
class QMVUIBaseTabBarViewController : public qmv::TabController, public UITabBarDelegateEx
{
    Q_OBJECT
public:
    // Interface orientations: the two landscape ones.
    static constexpr int kLandscapeLeft = 3;
    static constexpr int kLandscapeRight = 4;
    static constexpr int kPortrait = 1;

    explicit QMVUIBaseTabBarViewController(QObject* parent = nullptr);
    ~QMVUIBaseTabBarViewController() override;

    // The tabs, each with its item, in tab order; the bar is laid out anew.
    void setViewControllers(std::vector<std::unique_ptr<qmv::Screen>> controllers, QMVTabItemList items);
    std::vector<qmv::Screen*> viewControllers() const;
    // The item of the tab at the index, or null.
    std::shared_ptr<QMVUITabBarItem> tabBarItem(int index) const;
    int indexOfItem(const QMVUITabBarItem* item) const;

    void LayoutTabBarItem();
    void tabBarItemClicked(const std::shared_ptr<QMVUITabBarItem>& item) override;
    void tabBarItemClickedIndex(int index) override;
    bool IsClickedMoreItemByIndex(int index) const;
    bool IsClickedMoreItemByItem(const QMVUITabBarItem* item) const;
    static bool IsPopoverVCItem(const QMVUITabBarItem* item);
    // Where a pop-over for the item points, in canvas coordinates.
    QRect GetItemRect(const QMVUITabBarItem* item) const;
    // Opens the screen in a pop-over at the rectangle of the canvas, closing
    // the one open; the pop-over owns the screen.
    void PopViewController(std::unique_ptr<qmv::Screen> controller, const QRect& rect, int type);
    // Closes the open pop-over without telling anyone.
    void PushViewController(qmv::Screen* controller, int type);

    // Brings the tab forward when the delegate allows it, and tells it.
    void ShowViewController(qmv::Screen* controller);
    // The platform's selection, then the bar's.
    void setSelectedIndex(int index);
    void setSelectedViewController(qmv::Screen* controller);

    static bool shouldAutorotateToInterfaceOrientation(int orientation);
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration);
    int interfaceOrientation() const { return m_nOrientation; }
    void OnTimer();
    void popoverControllerDidDismissPopover(qmv::Popover* popover);

    QMVUITabBar* customTabBar();
    qmv::Popover* popoverVC() const { return m_popoverVC; }
    // The content of the open pop-over, or null.
    qmv::Screen* popoverContent() const { return m_popoverContent; }

    int maxDisplay = -1;
    int moreItemIndex = 0;
    std::shared_ptr<QMVUITabBarItem> moreItem;
    QMVTabItemList ayMoreItems;
    bool m_bMoreItemVC = false;
    QMVUITabBarControllerDelegate* delegate = nullptr;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;

private:
    void FitBar();
    qmv::Screen* ControllerOf(const QMVUITabBarItem* item, int* index) const;

    QMVTabItemList m_ayItems;
    QPointer<QMVUITabBar> m_pBar;
    QPointer<qmv::Popover> m_popoverVC;
    QPointer<qmv::Screen> m_popoverContent;
    int m_nOrientation = kLandscapeLeft;
};

// The root tab controller once the main screen is built; empty before.
extern QPointer<QMVUIBaseTabBarViewController> g_tbTabBarController;
