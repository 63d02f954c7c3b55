/*
 * Loads a split screen with chosen page bits, page type and size, then compares its part
 * rectangles, menu choices, pop-overs and navigation controller with fixed values. The parts are
 * built when view() is first called, so the shell that fills the menu and the news bar are set up
 * before that call. The layout also depends on process-wide pointers and numbers, and a test that
 * changes one puts it back to null or zero.
 */
#include "ui/QMVUIBaseIPadViewController.h"

#include "QMVUIShellRecorder.h"
#include "foundation/QMVCMenuData.h"
#include "platform/Popover.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINewsBar.h"
#include "ui/QMVUIRightChartView.h"

#include <gtest/gtest.h>

namespace
{

// Fills the left menu of page 4 with three markets.
class MenuShell : public QMVUIShellRecorder
{
public:
    void GetReportMarket(uint32_t nPageType, QMVCMenuData* menu) override
    {
        ++asked;
        // Other page types leave the menu empty; the menu test uses that with page 9 to ask for a
        // name before there are entries.
        if (nPageType != 4 || !menu)
            return;
        menu->AppendMenu(0, 0x1101, QStringLiteral("上证A股"));
        menu->AppendMenu(0, 0x1201, QStringLiteral("深证A股"));
        menu->AppendMenu(0, 0x1102, QStringLiteral("上证B股"));
    }
    int asked = 0;
};

class SplitScreen : public QMVUIBaseIPadViewController
{
public:
    SplitScreen(uint32_t pageInfo, uint32_t pageType, QSize size)
        : m_size(size)
    {
        // The bits pick the parts: 0x1 the left panel, 0x2 the right chart, 0x4 the centre, 0x8
        // the news strip. They are set ahead of view(), because loading lays the parts out from
        // them.
        m_nPageInfo = pageInfo;
        m_nPageType = pageType;
    }
    // Declaring this overload hides the base's others, so the using declaration below brings them
    // back; the dragging test calls the one with three arguments.
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override
    {
        chosen.push_back(item ? item->m_strName : QString());
        QMVUIBaseIPadViewController::OnMenu(menuType, item);
    }
    using QMVUIBaseIPadViewController::OnMenu;
    bool IsTradeWorkspace() const override { return workspace; }

    std::vector<QString> chosen;
    bool workspace = false;

protected:
    void viewDidLoad() override
    {
        view()->resize(m_size);
        QMVUIBaseIPadViewController::viewDidLoad();
    }

private:
    QSize m_size;
};

} // namespace

// A news bar that stands still.
class StillNewsBar : public QMVUINewsBar
{
public:
    void StarScroll(bool, bool) override {}
};

TEST(QMVUIBaseIPadViewController, PartsFollowThePageLayout)
{
    MenuShell shell;
    // Without a news bar its strip takes no room.
    SplitScreen bare(0x1 | 0x4 | 0x8, 4, QSize(1024, 655));
    bare.view();
    EXPECT_EQ(bare.m_pCenterView->geometry(), QRect(105, 0, 919, 655));
    EXPECT_EQ(bare.GetSplitViewRect(3).height(), 0);

    StillNewsBar bar;
    g_pScrollNews = &bar;
    SplitScreen screen(0x1 | 0x4 | 0x8, 4, QSize(1024, 655));
    screen.view();
    // With a bar on show the 26-point strip comes off the height, 655 - 26 = 629, and the centre
    // gets the width the left panel leaves, 1024 - 105 = 919.
    EXPECT_EQ(screen.GetSplitViewRect(0), QRect(0, 0, 105, 629));
    EXPECT_EQ(screen.GetSplitViewRect(1), QRect(105, 0, 919, 629));
    EXPECT_EQ(screen.GetSplitViewRect(3), QRect(0, 629, 1024, 26));
    EXPECT_EQ(screen.GetSplitViewRect(7), QRect());
    EXPECT_EQ(screen.HaveSplitPage(5), 0);
    ASSERT_TRUE(screen.m_pLeftBaseView);
    EXPECT_FALSE(screen.m_pLeftBaseView->isHidden());
    EXPECT_EQ(screen.m_pCenterView->geometry(), QRect(105, 0, 919, 629));
    EXPECT_EQ(screen.m_pLeftMenu->GetCount(), 3);
    // The bar is a local object, so the global pointer is cleared before a later test could follow
    // it to a destroyed bar.
    g_pScrollNews = nullptr;

    SplitScreen plain(0x4, 0, QSize(1024, 655));
    plain.view();
    EXPECT_EQ(plain.m_pCenterView->geometry(), QRect(0, 0, 1024, 655));
    EXPECT_TRUE(plain.m_pLeftBaseView->isHidden());

    // The right chart part is the title button strip, red, laid out with no width.
    SplitScreen chart(0x2 | 0x4, 0, QSize(1024, 655));
    chart.view();
    ASSERT_TRUE(chart.m_pRightChart);
    EXPECT_EQ(chart.m_pRightChart->metaObject(), &QMVUIRightChartView::staticMetaObject);
    EXPECT_EQ(chart.m_pRightChart->parentWidget(), chart.view());
    EXPECT_EQ(chart.m_pRightChart->geometry(), QRect(1024, 0, 0, 655));
    EXPECT_EQ(chart.m_pRightChart->backgroundColor(), QColor(Qt::red));
    EXPECT_FALSE(plain.m_pRightChart) << "made only for a page with the part";

    SplitScreen full(0x4, 0, QSize(1024, 768));
    full.view();
    EXPECT_EQ(full.GetSplitViewRect(1), QRect(0, 0, 1024, 675)) << "room is kept for the tab and navigation bars";
}

TEST(QMVUIBaseIPadViewController, DraggingTheLeftPanelPushesItOutAndBack)
{
    SplitScreen screen(0x5, 0, QSize(1024, 655));
    screen.view();
    // The null pointer is cast to pick the overload. The first call moves the panel 100 of its 105
    // points out, so 5 stay in view and the centre grows from 919 to 1019; the second call brings
    // it back.
    screen.OnMenu(static_cast<QMVUIBaseLeftView*>(nullptr), nullptr, 0);
    EXPECT_EQ(screen.leftViewXPos, 100);
    EXPECT_EQ(screen.GetSplitViewRect(0), QRect(-100, 0, 105, 655));
    EXPECT_EQ(screen.GetSplitViewRect(1), QRect(5, 0, 1019, 655));
    screen.OnMenu(static_cast<QMVUIBaseLeftView*>(nullptr), nullptr, 0);
    EXPECT_EQ(screen.leftViewXPos, 0);
    screen.setLeftViewFullScreen(true);
    EXPECT_EQ(screen.GetSplitViewRect(1).width(), 0);
}

TEST(QMVUIBaseIPadViewController, MenuEntriesAreChosenByIndexOrName)
{
    MenuShell shell;
    SplitScreen screen(0x5, 4, QSize(1024, 655));
    screen.view();
    // No entry bears this name, so with the index -1 the choice falls back to the first entry, and
    // the name is cleared as used up.
    screen.m_nsFirstLoadMenu = QStringLiteral("没有");
    QMVTMenuViewData* item = screen.LoadTableViewCellData(-1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strName, QStringLiteral("上证A股"));
    EXPECT_TRUE(screen.m_nsFirstLoadMenu.isEmpty());
    EXPECT_EQ(screen.GetMenuIDIndexByName(QStringLiteral("上证B股")), 2);

    SplitScreen empty(0x5, 9, QSize(1024, 655));
    empty.view();
    EXPECT_EQ(empty.GetMenuIDIndexByName(QStringLiteral("深证A股")), -1);
    EXPECT_EQ(empty.m_nsFirstLoadMenu, QStringLiteral("深证A股")) << "remembered for the next selection";
    empty.m_pLeftMenu->AppendMenu(0, 0x1101, QStringLiteral("上证A股"));
    empty.m_pLeftMenu->AppendMenu(0, 0x1201, QStringLiteral("深证A股"));
    // The remembered name decides, not the index: 7 lies beyond the two entries, yet the second
    // one is returned.
    item = empty.LoadTableViewCellData(7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strName, QStringLiteral("深证A股"));
}

TEST(QMVUIBaseIPadViewController, PopoversReplaceEachOtherAndSizeInTheWorkspace)
{
    SplitScreen screen(0x4, 0, QSize(1024, 655));
    screen.view();
    screen.PopViewController(std::make_unique<QMVUIBaseViewController>(), QRect(10, 10, 40, 40), 0);
    // A QPointer turns null when its object is deleted, so the later comparison is valid even if
    // the replaced pop-over is already gone.
    QPointer<qmv::Popover> first = screen.popoverVC;
    ASSERT_TRUE(first);
    ASSERT_NE(screen.PopoverContent(), nullptr);
    EXPECT_TRUE(screen.PopoverContent()->isVisible());
    screen.PopViewController(nullptr, QRect(10, 10, 40, 40), 0);
    EXPECT_EQ(screen.popoverVC, first) << "no screen keeps the pop-over on show";

    // The size of about 320 by 453 is expected with the workspace flag, the current screen and the
    // page number all set, so they are in place before the pop-over is made.
    screen.workspace = true;
    g_pCurrentShowVC = &screen;
    g_nPageType = 3816;
    screen.PopViewController(std::make_unique<QMVUIBaseViewController>(), QRect(10, 10, 40, 40), 0);
    ASSERT_TRUE(screen.popoverVC);
    EXPECT_NE(screen.popoverVC, first);
    // The panel's frame takes a little of the content size.
    EXPECT_NEAR(screen.popoverVC->content()->width(), 320, 4);
    EXPECT_NEAR(screen.popoverVC->content()->height(), 453, 4);
    g_nPageType = 0;
    g_pCurrentShowVC = nullptr;

    screen.PushViewController(nullptr, 0);
    EXPECT_FALSE(screen.popoverVC);
    EXPECT_EQ(screen.PopoverContent(), nullptr);
}

TEST(QMVUIBaseNavController, KeepsItsRootAndHandsItselfToASplitRoot)
{
    auto root = std::make_unique<SplitScreen>(0x4, 0, QSize(1024, 655));
    SplitScreen* raw = root.get();
    QMVUIBaseNavController navigation(std::move(root));
    EXPECT_EQ(navigation.rootVC(), raw);
    EXPECT_EQ(raw->m_pNavController, &navigation);
    EXPECT_EQ(navigation.BarTint(), QColor(Qt::black));
}
