// The main screen's tabs as the shipped profile gives them: switch tabs on the
// bar, open the overflow list behind "更多", and choose from a left menu.
#include "app/QMVPageTable.h"
#include "app/QMVTabBarProfile.h"
#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "screens/report/QMVUIReportViewController.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"

namespace
{

// Keeps the selected tab's stack and screen in front, as the application does.
struct Follower : QMVUITabBarControllerDelegate
{
    void tabBarControllerDidSelect(QMVUIBaseTabBarViewController*, qmv::Screen* screen) override
    {
        // A tab whose screen is not a navigation controller leaves this null, and the next line
        // then takes the screen itself as the current one. This assignment has to come first
        // because the next line reads it.
        g_navigationController = qobject_cast<qmv::NavigationController*>(screen);
        g_pCurrentShowVC = g_navigationController ? g_navigationController->rootScreen() : screen;
    }
};

} // namespace

// Builds the tab bar straight from the profile and lets the tests touch it by place. The follower
// repoints the two globals at each selection, so a test reads the screen in front from them after
// a touch.
class TabsJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the macro makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        QMVSetUIShell(QMVUIBaseMessage::Shell());
        // The layout style the application starts in.
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nShowStyle = 1;
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        ASSERT_TRUE(g_pSystermConfig->InitPath(QStringLiteral(":/config/QMVSystermSetting.ini")));
        g_pQMVTabBarProfile = std::make_unique<QMVTabBarProfile>();
        g_pQMVTabBarProfile->LoadTabBarItem();
        ASSERT_TRUE(g_pQMVTabBarProfile->HaveTabBarItem());

        auto owned = std::make_unique<QMVUIBaseTabBarViewController>();
        // The raw pointer is taken before ownership moves to the window below, and serves the
        // tests from then on.
        tabs = owned.get();
        tabs->delegate = &follower;
        std::vector<std::unique_ptr<qmv::Screen>> screens;
        QMVTabItemList items;
        // A page that yields no tab is skipped in both lists, so entry k of the screens still
        // belongs to entry k of the items.
        for (const auto& page : g_pQMVTabBarProfile->m_ayTabBarItem)
            if (auto tab = GetTabBarViewControllerEx(0, page.get(), 1))
            {
                screens.push_back(std::move(tab->controller));
                items.push_back(tab->item);
            }
        tabs->setViewControllers(std::move(screens), std::move(items));
        window().setRootScreen(std::move(owned));
        // The starting tab is announced by hand, so both globals are set before a test touches
        // anything.
        follower.tabBarControllerDidSelect(tabs, tabs->selectedScreen());
        settle();
    }
    void TearDown() override
    {
        g_navigationController = nullptr;
        g_pCurrentShowVC = nullptr;
        QMVSetUIShell(nullptr);
        Journey::TearDown();
        // Profile, settings and style go in reverse order of their creation, and only after the
        // base class has torn down.
        g_pQMVTabBarProfile.reset();
        g_pSystermConfig.reset();
        g_pDefStyle.reset();
    }

    // Touches the bar's place k.
    void touchPlace(int k)
    {
        // k counts from zero and must be below the number of items, since the index is not
        // checked.
        QMVUITabBar* bar = tabs->customTabBar();
        click(bar, bar->itemList()[static_cast<std::size_t>(k)]->drawRect.center());
    }
    QString shownTitle() const
    {
        // Reads the root of the selected stack, so a screen pushed on top does not change the
        // result. Without a stack or a root the title is empty.
        auto* nav = qobject_cast<qmv::NavigationController*>(tabs->selectedScreen());
        return nav && nav->rootScreen() ? nav->rootScreen()->title() : QString();
    }

    Follower follower;
    QMVUIBaseTabBarViewController* tabs = nullptr;
};

TEST_F(TabsJourney, SwitchesTabsOnTheBar)
{
    EXPECT_TRUE(reads(QStringLiteral("最新要闻")));         // the home page
    // Places run from 0 to 6, which puts "更多" at place 6.
    ASSERT_EQ(tabs->customTabBar()->itemList().size(), 7u); // six tabs and "更多"

    touchPlace(2);
    EXPECT_EQ(shownTitle(), QStringLiteral("股票市场"));
    EXPECT_TRUE(reads(QStringLiteral("股票市场")));
    auto* frame = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
    ASSERT_TRUE(frame && frame->m_pLeftView);
    EXPECT_EQ(frame->m_pLeftView->RowText(1), QStringLiteral(" - 大盘指数"));
    EXPECT_EQ(frame->m_pLeftView->RowText(7), QStringLiteral(" ▶ 外汇市场"));
    EXPECT_FALSE(reads(QStringLiteral("最新要闻")));

    // A screen pushed on this tab is gone when the user comes back to it.
    auto* market = g_navigationController.data();
    // The stack is kept in a local because touching place 4 points the global at another tab's
    // stack.
    ASSERT_TRUE(market);
    auto pushed = std::make_unique<qmv::Screen>();
    pushed->setTitle(QStringLiteral("个股详情"));
    market->push(std::move(pushed), false);
    settle();
    touchPlace(4);
    EXPECT_EQ(shownTitle(), QStringLiteral("资讯中心"));
    // Checked while the other tab is in front: the pushed screen goes on leaving the tab, not on
    // returning.
    EXPECT_EQ(market->count(), 1);
    touchPlace(2);
    EXPECT_EQ(market->topScreen()->title(), QStringLiteral("股票市场"));
    shot(QStringLiteral("tabs"));
}

TEST_F(TabsJourney, OpensTheOverflowTabsBehindMore)
{
    touchPlace(6);
    auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(tabs->popoverContent());
    ASSERT_TRUE(more);
    ASSERT_EQ(more->ayMoreItems.size(), 2u);
    EXPECT_EQ(more->ayMoreItems[0]->title, QStringLiteral("最近浏览"));
    EXPECT_EQ(more->ayMoreItems[1]->title, QStringLiteral("网页资讯"));
    EXPECT_TRUE(more->view()->isVisible());
    shot(QStringLiteral("tabs-more"));

    click(more->moreView(), more->ayMoreItems[1]->drawRect.center());
    EXPECT_TRUE(waitUntil([this] { return !tabs->popoverVC(); }));
    EXPECT_EQ(shownTitle(), QStringLiteral("网页资讯"));
    // The chosen tab has no place of its own on the bar, so the highlight remains on place 6.
    EXPECT_EQ(tabs->customTabBar()->selectIndex, 6); // "更多" stays highlighted

    // Touching outside the list closes it and the tab on show is highlighted again.
    touchPlace(0);
    touchPlace(6);
    ASSERT_TRUE(tabs->popoverVC());
    clickAt(QPoint(500, 300));
    EXPECT_TRUE(waitUntil([this] { return !tabs->popoverVC(); }));
    // Home was selected before the list was reopened, so the highlight has to move back from 6 to
    // 0.
    EXPECT_EQ(tabs->customTabBar()->selectIndex, 0);
    EXPECT_EQ(shownTitle(), QStringLiteral("首页"));
}

TEST_F(TabsJourney, ChoosesFromTheLeftMenu)
{
    // The stock market tab opens with its menu beside the list.
    touchPlace(2);
    auto* frame = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), QStringLiteral("股票市场"));
    QMVMyMenuView* menu = frame->m_pLeftView;
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(menu->RowText(1), QStringLiteral(" - 大盘指数"));
    auto row = [this, menu](int index)
    {
        // The middle of the row, counted from the menu's top edge: index 4 lies four and a half
        // row heights down.
        const QPoint inMenu(menu->width() / 2, index * QMVMyMenuView::kRowHeight + QMVMyMenuView::kRowHeight / 2);
        return menu->mapTo(window().canvas(), inMenu);
    };

    clickAt(row(1));
    EXPECT_TRUE(waitUntil([frame] { return frame->m_nZixuanID == 3410; }));
    EXPECT_EQ(frame->m_ReportInfo().m_strPageName, QStringLiteral("DaPanIndex"));
    // A market group opens in place and its first market is chosen.
    clickAt(row(4));
    // The group sits in row 4, so its first market appears in row 5.
    EXPECT_TRUE(waitUntil([menu] { return menu->RowText(5).contains(QStringLiteral("上海商品")); }));
    // The id was already 3410 before this tap, so only the row text above can show that the group
    // has opened.
    EXPECT_EQ(frame->m_nZixuanID, 3410);
}
