#pragma once

#include "ui/QMVMyTimerViewController.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIBaseLeftView.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QMVCMenuData;
class QMVUINewsBar;
class QMVUIRightChartView;
struct QMVTMenuViewData;

namespace qmv
{
class NavigationController;
class Popover;
} // namespace qmv

// The base of every screen of the split layout. Its view holds up to four
// parts, chosen by the bits of m_nPageInfo: the left menu panel (0x1), the
// right chart strip (0x2), the centre view (0x4) and the shared news bar
// (0x8). It also shows pop-overs from the screen and lets the left panel be
// pushed out or fill the screen.
class QMVUIBaseIPadViewController : public QMVMyTimerViewController, public QMVUILeftViewDelegate
{
    Q_OBJECT
public:
    // Parts of the layout.
    enum Part
    {
        LeftPart = 0,
        CenterPart = 1,
        RightPart = 2,
        NewsPart = 3,
    };
    static constexpr int kLeftWidth = 105;
    static constexpr int kNewsHeight = 26;
    static constexpr int kHiddenLeftKeeps = 5; // points of a pushed-out left panel left on show

    explicit QMVUIBaseIPadViewController(QObject* parent = nullptr);
    ~QMVUIBaseIPadViewController() override;

    // A left-menu item was chosen; screens show the chosen page.
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    virtual void AddScrollerNews(bool animated);
    virtual void RemoveScrollerNews(bool animated);
    // Fills the left menu for the page id (none for -1).
    virtual void LoadLeftViewData(int pageType);
    // 1 when the page has the part, else 0.
    int HaveSplitPage(int part) const;
    void setLeftViewWidth(int width);
    QRect GetSplitViewRect(int part);
    // Builds and places the parts; the base reads neither argument.
    virtual void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode);
    void SetNavController(qmv::NavigationController* navigation);
    // Selects a left-menu entry as a tap would; the entry, or null.
    QMVTMenuViewData* LoadTableViewCellData(int index);
    void ReSelectMenu();
    int GetMenuIDIndexByName(const QString& name);
    // Hook for a change of trade-login state.
    virtual int LoginTypeAndState(int type, int state)
    {
        (void)type;
        (void)state;
        return 0;
    }
    // The left panel was dragged: it is pushed out or brought back.
    void OnMenu(QMVUIBaseLeftView* sender, QWidget* menuView, int moveFlag) override;
    // Closes this screen's pop-over; the arguments are not read.
    void PushViewController(qmv::Screen* screen, int type);
    // Shows the screen in a pop-over pointing at the rectangle of this view.
    void PopViewController(std::unique_ptr<qmv::Screen> screen, const QRect& rect, int type);
    void PopViewControllerWithoutArrow(std::unique_ptr<qmv::Screen> screen, const QRect& rect, int type);
    void didRotateFromInterfaceOrientation(int orientation);
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration);
    bool shouldAutorotateToInterfaceOrientation(int orientation) const { return orientation == 3 || orientation == 4; }
    bool popoverControllerShouldDismissPopover();
    void popoverControllerDidDismissPopover(qmv::Popover* popover);
    void setLeftViewFullScreen(bool full);
    // Hooks of the history-trend pop-up: the date of the previous or next
    // trading day to show (yyyymmdd), -1 for none; its frame.
    virtual long GetPreHisTrendDate() { return -1; }
    virtual long GetNextHisTrendDate() { return -1; }
    virtual QRect GetHisTendFrame() { return {}; }
    // The screen shown in the pop-over, or null.
    qmv::Screen* PopoverContent() const;
    // The menu type the left menu reports this screen's choices with.
    uint32_t LeftMenuType() const { return m_nMenuType; }
    // Whether this is the trading workspace, whose pop-overs of some pages
    // have a size of their own.
    virtual bool IsTradeWorkspace() const { return false; }

    QPointer<QMVUINewsBar> m_pScrollerNews;
    QPointer<QMVUIRightChartView> m_pRightChart;
    QPointer<qmv::NavigationController> m_pNavController;
    bool leftViewFullScreen = false;
    int leftViewXPos = 0;
    int leftViewWidth = kLeftWidth;
    std::unique_ptr<QMVCMenuData> m_pLeftMenu;
    QPointer<QMVMyMenuView> m_pLeftView;
    QPointer<qmv::View> m_pCenterView;
    QPointer<QMVUIBaseLeftView> m_pLeftBaseView;
    QString m_nsFirstLoadMenu;
    uint32_t m_nPageInfo = 0;
    uint32_t m_nPageType = 0;
    QPointer<qmv::Popover> popoverVC;
    bool hiddenTabBar = false;
    bool hidesBottomBarWhenPushed = false;
    char urlType = 0;
    bool bLandScape = true;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void ShowPopover(std::unique_ptr<qmv::Screen> screen, const QRect& rect, bool arrow);
    void ClosePopover();

    // Takes the shown screen back out of the pop-over, which then closes.
    std::unique_ptr<qmv::Screen> TakePopoverContent();

    // The screen shown in the pop-over, owned while it is there.
    std::unique_ptr<qmv::Screen> m_pPopoverScreen;
    // The menu type the tree menu reports this screen's choices with.
    uint32_t m_nMenuType;
};
