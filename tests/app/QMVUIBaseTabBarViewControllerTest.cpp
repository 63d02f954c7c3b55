#include "app/QMVUIBaseTabBarViewController.h"

#include "AppFixture.h"
#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Window.h"
#include "quote/core/QMVReportInfo.h"
#include "ui/QMVUIGlobals.h"

#include <gtest/gtest.h>

namespace
{

QByteArray Settings(const char* extra)
{
    return QByteArray("[FirstPageOrder]\nPageIDList=A\nA=1\n") + extra;
}

// Tabs of navigation stacks, with a delegate that may refuse them and keeps
// the selected tab's stack as the application does.
struct Tabs : QMVUITabBarControllerDelegate
{
    explicit Tabs(int n)
    {
        auto owned = std::make_unique<QMVUIBaseTabBarViewController>();
        controller = owned.get();
        controller->delegate = this;
        std::vector<std::unique_ptr<qmv::Screen>> screens;
        for (int i = 0; i < n; ++i)
        {
            auto root = std::make_unique<qmv::Screen>();
            root->setTitle(QStringLiteral("Tab%1").arg(i));
            auto nav = std::make_unique<qmv::NavigationController>(std::move(root));
            nav->setTitle(QStringLiteral("Tab%1").arg(i));
            stacks.push_back(nav.get());
            screens.push_back(std::move(nav));
        }
        window.setRootScreen(std::move(owned));
        controller->setViewControllers(std::move(screens), {});
        window.resize(1024, 768);
        window.show();
        g_navigationController = stacks.empty() ? nullptr : stacks[0];
    }
    ~Tabs() override { g_navigationController = nullptr; }

    bool IsMoreVC(const qmv::Screen* tab) const override { return tab && tab == overflow; }
    bool tabBarControllerShouldSelect(QMVUIBaseTabBarViewController*, qmv::Screen* screen) override
    {
        return screen != refused;
    }
    void tabBarControllerDidSelect(QMVUIBaseTabBarViewController*, qmv::Screen* screen) override
    {
        g_navigationController = qobject_cast<qmv::NavigationController*>(screen);
        ++didSelect;
    }
    // The centre of the bar's place k, in bar coordinates.
    QPoint Place(int k) const
    {
        return controller->customTabBar()->itemList()[static_cast<std::size_t>(k)]->drawRect.center();
    }
    std::vector<QString> BarTitles() const
    {
        std::vector<QString> titles;
        for (const auto& item : controller->customTabBar()->itemList())
            titles.push_back(item->title);
        return titles;
    }

    qmv::Window window;
    QMVUIBaseTabBarViewController* controller = nullptr;
    std::vector<qmv::NavigationController*> stacks;
    qmv::Screen* refused = nullptr;
    qmv::Screen* overflow = nullptr;
    int didSelect = 0;
};

} // namespace

TEST(QMVUIBaseTabBarViewController, PutsTheTabsBeyondMaxDisplayBehindMore)
{
    struct Case
    {
        const char* extra;
        int tabs;
        int orientation;
        std::size_t onBar;
        std::size_t behindMore;
    };
    const Case cases[] = {
        {"MaxDisplay=4\n", 7, 3, 5, 3},   {"MaxDisplay=0\n", 3, 3, 1, 3},
        {"MaxDisplay=9\n", 3, 3, 3, 0},   {"", 7, 3, 7, 0},
        {"AutoLayout=1\n", 10, 1, 9, 2},  {"AutoLayout=1\n", 10, 3, 10, 0},
        {"AutoLayout=1\n", 13, 3, 12, 2}, {"AutoLayout=1\n", 9, 1, 9, 0},
        {"MaxDisplay=2\n", 0, 3, 0, 0}, // no tabs at all
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.extra) + std::to_string(c.tabs));
        ProfileScope scope(Settings(c.extra));
        Tabs tabs(c.tabs);
        tabs.controller->willAnimateRotationToInterfaceOrientation(c.orientation, 0);
        EXPECT_EQ(tabs.controller->customTabBar()->itemList().size(), c.onBar);
        EXPECT_EQ(tabs.controller->ayMoreItems.size(), c.behindMore);
        if (c.behindMore > 0)
        {
            EXPECT_EQ(tabs.BarTitles().back(), QStringLiteral("更多"));
            EXPECT_EQ(tabs.controller->moreItemIndex, static_cast<int>(c.onBar) - 1);
        }
    }
}

TEST(QMVUIBaseTabBarViewController, TheMoreItemIsNamedWhereverTheTabsAre)
{
    for (const char* extra : {"MaxDisplay=1\nDrawName=1\n", "MaxDisplay=1\nDrawName=0\n"})
    {
        SCOPED_TRACE(extra);
        ProfileScope scope(Settings(extra));
        Tabs tabs(3);
        const auto& bar = tabs.controller->customTabBar()->itemList();
        ASSERT_EQ(bar.size(), 2u);
        EXPECT_EQ(bar.back()->drawText, bar.front()->drawText);
    }
}

TEST(QMVUIBaseTabBarViewController, SwitchingSendsTheOldTabHome)
{
    ProfileScope scope(Settings(""));
    Tabs tabs(3);
    tabs.stacks[0]->push(std::make_unique<qmv::Screen>(), false);
    ASSERT_EQ(tabs.stacks[0]->count(), 2);

    tabs.controller->customTabBar()->TouchAt(tabs.Place(1));
    EXPECT_EQ(tabs.controller->selectedIndex(), 1);
    EXPECT_EQ(tabs.didSelect, 1);
    EXPECT_EQ(g_navigationController.data(), tabs.stacks[1]);
    EXPECT_EQ(tabs.stacks[0]->count(), 1);

    // The tab on show touched again goes back to its root and hears it appear.
    tabs.stacks[1]->push(std::make_unique<qmv::Screen>(), false);
    tabs.controller->customTabBar()->TouchAt(tabs.Place(1));
    EXPECT_EQ(tabs.controller->selectedIndex(), 1);
    EXPECT_EQ(tabs.stacks[1]->count(), 1);
}

TEST(QMVUIBaseTabBarViewController, LeavingAnOverflowTabKeepsItsStack)
{
    ProfileScope scope(Settings(""));
    Tabs tabs(3);
    tabs.overflow = tabs.stacks[2];
    tabs.controller->customTabBar()->TouchAt(tabs.Place(2));
    tabs.stacks[2]->push(std::make_unique<qmv::Screen>(), false);
    tabs.controller->customTabBar()->TouchAt(tabs.Place(0));
    EXPECT_EQ(tabs.controller->selectedIndex(), 0);
    EXPECT_EQ(tabs.stacks[2]->count(), 2);
}

TEST(QMVUIBaseTabBarViewController, ARefusedTabLeavesTheSelectionAlone)
{
    ProfileScope scope(Settings(""));
    Tabs tabs(3);
    tabs.refused = tabs.stacks[2];
    tabs.controller->customTabBar()->TouchAt(tabs.Place(2));
    EXPECT_EQ(tabs.controller->selectedIndex(), 0);
    EXPECT_EQ(tabs.controller->customTabBar()->selectIndex, 0);
    EXPECT_EQ(tabs.didSelect, 0);
    EXPECT_GT(tabs.controller->customTabBar()->moveOffset, -1); // the bounce runs all the same
}

TEST(QMVUIBaseTabBarViewController, TheMorePopoverListsTheOverflowTabs)
{
    ProfileScope scope(Settings("MaxDisplay=2\n"));
    Tabs tabs(4);
    auto* bar = tabs.controller->customTabBar();
    bar->TouchAt(tabs.Place(2));
    auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(tabs.controller->popoverContent());
    ASSERT_TRUE(more);
    EXPECT_EQ(more->ayMoreItems.size(), 2u);
    EXPECT_EQ(bar->selectIndex, 2);
    EXPECT_EQ(tabs.controller->popoverVC()->content(), more->view());

    // Turning closes and re-opens the list at the new place.
    qmv::Clock::setManual(true);
    tabs.controller->willAnimateRotationToInterfaceOrientation(4, 0.3);
    EXPECT_FALSE(tabs.controller->popoverVC());
    qmv::Clock::advance(1);
    EXPECT_TRUE(qobject_cast<QMVUIDisplayMoreTabBarItem*>(tabs.controller->popoverContent()));
    qmv::Clock::setManual(false);

    // Choosing an overflow tab closes the list and leaves "more" highlighted.
    more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(tabs.controller->popoverContent());
    more->moreView()->LayoutCells();
    more->moreView()->TouchAt(more->ayMoreItems[1]->drawRect.center());
    EXPECT_FALSE(tabs.controller->popoverVC());
    EXPECT_EQ(tabs.controller->selectedIndex(), 3);
    EXPECT_EQ(bar->selectIndex, 2);

    // Touching outside the list closes it and undoes the bar's selection.
    bar->TouchAt(tabs.Place(0));
    bar->TouchAt(tabs.Place(2));
    ASSERT_TRUE(tabs.controller->popoverVC());
    tabs.controller->popoverControllerDidDismissPopover(tabs.controller->popoverVC());
    EXPECT_EQ(bar->selectIndex, 0);
    EXPECT_FALSE(tabs.controller->popoverVC());
}

// Six overflow tabs ask for 120 x 896 points: the list stands above the bar
// in the room there, every cell inside it.
TEST(QMVUIBaseTabBarViewController, ALongOverflowListStandsAboveTheBar)
{
    ProfileScope scope(Settings("MaxDisplay=2\n"));
    Tabs tabs(8);
    auto* bar = tabs.controller->customTabBar();
    bar->TouchAt(tabs.Place(2));
    auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(tabs.controller->popoverContent());
    ASSERT_TRUE(more);
    ASSERT_EQ(more->ayMoreItems.size(), 6u);
    QWidget* list = tabs.controller->popoverVC()->content();
    QWidget* canvas = tabs.window.canvas();
    const QRect shown(list->mapTo(canvas, QPoint(0, 0)), list->size());
    const int barTop = bar->mapTo(canvas, QPoint(0, 0)).y();
    EXPECT_LT(shown.bottom(), barTop);
    EXPECT_GE(shown.top(), 0);
    more->moreView()->LayoutCells();
    for (const auto& item : more->ayMoreItems)
        EXPECT_TRUE(more->moreView()->rect().contains(item->drawRect)) << item->title.toStdString();
}

TEST(QMVUIBaseTabBarViewController, SelectingFromCodeMovesTheBarToo)
{
    ProfileScope scope(Settings("MaxDisplay=2\n"));
    Tabs tabs(4);
    tabs.controller->setSelectedViewController(tabs.stacks[2]);
    EXPECT_EQ(tabs.controller->selectedIndex(), 2);
    EXPECT_EQ(tabs.controller->customTabBar()->selectIndex, 2); // the "more" place
    tabs.controller->setSelectedViewController(tabs.stacks[3]);
    EXPECT_EQ(tabs.controller->customTabBar()->selectIndex, 3); // no item stands there
    EXPECT_TRUE(QMVUIBaseTabBarViewController::shouldAutorotateToInterfaceOrientation(3));
    EXPECT_FALSE(QMVUIBaseTabBarViewController::shouldAutorotateToInterfaceOrientation(1));
    EXPECT_EQ(tabs.controller->GetItemRect(nullptr), QRect());
    EXPECT_FALSE(tabs.controller->IsClickedMoreItemByIndex(1));
    EXPECT_TRUE(tabs.controller->IsClickedMoreItemByIndex(2));
}

TEST(QMVUIBaseTabBarViewController, RankingCommandsBringTheRankingTabForward)
{
    ProfileScope scope(Settings(""));
    Tabs tabs(4);
    tabs.stacks[2]->setTitle(QStringLiteral("综合排名"));
    tabs.stacks[3]->setTitle(QStringLiteral("综合排名"));
    g_tbTabBarController = tabs.controller;
    EXPECT_EQ(QMVUIBaseMessage::getRootViewControll(QStringLiteral("综合排名")), tabs.stacks[2]);
    EXPECT_FALSE(QMVUIBaseMessage::getRootViewControll(QStringLiteral("无此页")));

    QMVReportInfo funds;
    funds.m_nReportType = 0x4600;
    QMVUIBaseMessage::OnMsg(QMVFunc::RankingTab, QMVMsgParam(static_cast<const QMVReportInfo*>(&funds)), 0xFFFFFFFFu);
    QMVReportInfo shares;
    QMVUIBaseMessage::OnMsg(QMVFunc::RankingTab, QMVMsgParam(static_cast<const QMVReportInfo*>(&shares)), 0u);
    EXPECT_EQ(tabs.controller->selectedIndex(), 0);

    tabs.refused = tabs.stacks[2];
    QMVUIBaseMessage::OnMsg(QMVFunc::FundNetValue, 0u, 0u);
    EXPECT_EQ(tabs.controller->selectedIndex(), 0);
    tabs.refused = nullptr;
    QMVUIBaseMessage::OnMsg(QMVFunc::FundNetValue, 0u, 0u);
    EXPECT_EQ(tabs.controller->selectedIndex(), 2);
    EXPECT_EQ(tabs.controller->customTabBar()->selectIndex, 2);
    EXPECT_EQ(g_navigationController.data(), tabs.stacks[2]);
    g_tbTabBarController = nullptr;
}
