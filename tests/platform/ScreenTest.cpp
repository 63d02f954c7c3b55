/*
 * Checks when screens build their views and in what order they hear that they appear or disappear,
 * inside navigation stacks, tabs and a window. Logging screens write their calls into one shared
 * list, which a test clears before the step it checks and then compares whole, so an extra, absent
 * or misplaced call fails. Other tests cover the layout of hidden views, the position of slides,
 * the styling of a nested screen and the window's background state and scale.
 */
#include "platform/Screen.h"

#include "platform/Navigation.h"
#include "platform/Notifications.h"
#include "platform/SlideAnimation.h"
#include "platform/TabController.h"
#include "platform/Theme.h"
#include "platform/Window.h"

#include <QEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// One list for all screens, so that the order between two of them can be seen. It outlives each
// test, hence the clear before a sequence is compared.
std::vector<QString> g_log;

// Writes each life-cycle call into the log as "name:event".
class LoggingScreen : public qmv::Screen
{
public:
    explicit LoggingScreen(QString name)
        : m_name(std::move(name))
    {
        setTitle(m_name);
    }
    // Kept apart from g_log, so clearing the log does not reset it.
    int loads = 0;

protected:
    void viewDidLoad() override
    {
        ++loads;
        g_log.push_back(m_name + ":load");
    }
    void viewWillAppear(bool) override { g_log.push_back(m_name + ":willAppear"); }
    void viewDidAppear(bool) override { g_log.push_back(m_name + ":didAppear"); }
    void viewWillDisappear(bool) override { g_log.push_back(m_name + ":willDisappear"); }
    void viewDidDisappear(bool) override { g_log.push_back(m_name + ":didDisappear"); }

private:
    QString m_name;
};

// Lays out a label along its top at once, even while hidden.
class BannerView : public qmv::View
{
public:
    QLabel* label = nullptr;
    int setUps = 0;
    void setUp() override
    {
        ++setUps;
        label = new QLabel(this);
    }
    void layoutSubviews() override
    {
        // The label is null until setUp has run; a layout before that does nothing.
        if (label)
            label->setGeometry(0, 0, width(), 20);
    }
};

// Counts the style changes a widget hears once watched.
class StyleChanges : public QObject
{
public:
    // The watched widget is not owned. Qt drops the filter when either object goes, so neither has
    // to outlive the other.
    explicit StyleChanges(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a style change and 0 otherwise; returning false lets the event go on to the
        // widget.
        count += event->type() == QEvent::StyleChange;
        return false;
    }
};

// Builds a label in its view and notes where the view stood meanwhile.
class BuildingScreen : public qmv::Screen
{
public:
    QWidget* builtIn = nullptr;
    QLabel* label = nullptr;
    std::unique_ptr<StyleChanges> changes;

protected:
    void viewDidLoad() override
    {
        // window() gives the topmost ancestor at this moment, so it is the real window only if the
        // view already hangs inside it while loading.
        builtIn = view()->window();
        label = new QLabel(QStringLiteral("行情"), view());
        // Polishing now gets the label's first styling over with before the counter is attached,
        // so whatever is counted later is a repeat.
        label->ensurePolished();
        changes = std::make_unique<StyleChanges>(label);
    }
};

} // namespace

TEST(View, MakeRunsSetUpAndSetFrameLaysOutWhileHidden)
{
    std::unique_ptr<BannerView> view(qmv::make<BannerView>());
    EXPECT_EQ(view->setUps, 1);
    EXPECT_TRUE(view->isHidden());
    // Qt holds back the resize event of a hidden widget until it is shown, so the label's 300 by
    // 20 must come from setFrame laying out at once.
    view->setFrame(QRect(10, 20, 300, 200));
    EXPECT_EQ(view->frame(), QRect(10, 20, 300, 200));
    EXPECT_EQ(view->label->geometry(), QRect(0, 0, 300, 20));
    view->setTag(7);
    // The search includes the view it starts from; a tag nobody carries gives null.
    EXPECT_EQ(view->viewWithTag(7), view.get());
    EXPECT_EQ(view->viewWithTag(8), nullptr);
}

TEST(Screen, LoadsItsViewOnceOnFirstUse)
{
    g_log.clear();
    LoggingScreen screen("a");
    EXPECT_FALSE(screen.isViewLoaded());
    EXPECT_TRUE(g_log.empty());
    screen.view();
    screen.view();
    EXPECT_EQ(screen.loads, 1);
    screen.sendDidAppear(false); // a did without a will still sends both, once
    // The screen already counts as shown, so this adds no second pair to the log.
    screen.sendAppear(false);
    EXPECT_EQ(g_log, (std::vector<QString>{"a:load", "a:willAppear", "a:didAppear"}));
}

TEST(NavigationController, OldTopDisappearsBeforeNewAppears)
{
    qmv::Window window;
    auto stack = std::make_unique<qmv::NavigationController>(std::make_unique<LoggingScreen>("root"));
    // The window takes over the stack below; this plain pointer stays usable for as long as the
    // window keeps it.
    auto* nav = stack.get();
    g_log.clear();
    window.setRootScreen(std::move(stack));
    EXPECT_EQ(g_log, (std::vector<QString>{"root:load"})); // laid out, but not on show yet
    window.show();
    EXPECT_EQ(g_log, (std::vector<QString>{"root:load", "root:willAppear", "root:didAppear"}));

    g_log.clear();
    nav->push(std::make_unique<LoggingScreen>("detail"));
    // detail:load comes after root:didDisappear: the new view is built only once the old screen
    // has left.
    EXPECT_EQ(g_log, (std::vector<QString>{"root:willDisappear", "root:didDisappear", "detail:load",
                                           "detail:willAppear", "detail:didAppear"}));
    EXPECT_EQ(nav->navigationBar()->title(), "detail");
    EXPECT_FALSE(nav->navigationBar()->backButton()->isHidden());
    EXPECT_EQ(nav->count(), 2);

    g_log.clear();
    // Clicking the button also tests its link to the stack. The log then shows no second
    // root:load, as the root kept its view.
    nav->navigationBar()->backButton()->click();
    EXPECT_EQ(g_log, (std::vector<QString>{"detail:willDisappear", "detail:didDisappear", "root:willAppear",
                                           "root:didAppear"}));
    EXPECT_EQ(nav->count(), 1);
    EXPECT_TRUE(nav->navigationBar()->backButton()->isHidden());
    nav->pop(); // the root stays
    EXPECT_EQ(nav->count(), 1);
}

TEST(NavigationController, AnimatedPushSlidesInFromTheRightAndPopFromTheLeft)
{
    qmv::Window window;
    auto stack = std::make_unique<qmv::NavigationController>(std::make_unique<LoggingScreen>("root"));
    auto* nav = stack.get();
    window.setRootScreen(std::move(stack));
    window.show();
    qmv::View* root = nav->rootScreen()->view();
    const int width = root->width();

    nav->push(std::make_unique<LoggingScreen>("detail"), true);
    qmv::View* detail = nav->topScreen()->view();
    EXPECT_TRUE(root->isHidden()); // the old screen is gone before the new one comes
    // No event loop has run since the push, so the slide still stands at its start, one full width
    // to the right. finishSlides takes it to its end without waiting.
    EXPECT_EQ(detail->pos().x(), width);
    qmv::finishSlides(&window);
    EXPECT_EQ(detail->pos(), QPoint(0, 0));

    nav->pop(true);
    // The way back mirrors the push: the root starts one width to the left.
    EXPECT_EQ(root->pos().x(), -width);
    qmv::finishSlides(&window);
    EXPECT_EQ(root->pos(), QPoint(0, 0));

    nav->push(std::make_unique<LoggingScreen>("plain"), false); // without animation it stands at once
    EXPECT_EQ(nav->topScreen()->view()->pos(), QPoint(0, 0));
}

TEST(NavigationController, ScreensPushedWhileHiddenHearNothingUntilShown)
{
    g_log.clear();
    qmv::NavigationController nav(std::make_unique<LoggingScreen>("root"));
    nav.push(std::make_unique<LoggingScreen>("a"));
    nav.push(std::make_unique<LoggingScreen>("b"));
    EXPECT_TRUE(g_log.empty());
    // Goes from three screens to one. Neither "a" nor "b" turns up in the log below, so they left
    // without ever loading a view.
    nav.popTo(nav.rootScreen(), false);
    EXPECT_EQ(nav.count(), 1);
    // There is no window here, so the test itself tells the stack that it appears, and that
    // reaches the root.
    nav.sendAppear(false);
    EXPECT_EQ(g_log, (std::vector<QString>{"root:load", "root:willAppear", "root:didAppear"}));
    qmv::View* root = nav.rootScreen()->view();
    // The root starts right below the bar and is shorter by the bar's height, so it ends at the
    // foot of the stack's view.
    EXPECT_EQ(root->mapTo(nav.view(), QPoint(0, 0)).y(), qmv::Theme::kBarHeight);
    EXPECT_EQ(root->height(), nav.view()->height() - qmv::Theme::kBarHeight);
}

TEST(TabController, ChoosingAsksFirstAndSwapsAppearance)
{
    qmv::Window window;
    auto tabs = std::make_unique<qmv::TabController>();
    auto* tabController = tabs.get();
    std::vector<std::unique_ptr<qmv::Screen>> screens;
    screens.push_back(std::make_unique<LoggingScreen>("quotes"));
    screens.push_back(std::make_unique<LoggingScreen>("trade"));
    tabController->setScreens(std::move(screens), {{"行情", {}}, {"交易", {}}});
    bool allowTrade = false;
    // Refuses only the second screen, and reads allowTrade by reference so the test can change the
    // answer later.
    tabController->shouldSelectHook = [&](qmv::Screen* s) { return s != tabController->screen(1) || allowTrade; };
    window.setRootScreen(std::move(tabs));
    window.show();

    g_log.clear();
    tabController->tabBar()->button(1)->click();
    EXPECT_EQ(tabController->selectedIndex(), 0);
    // A refused click must leave the buttons as they were too, with the mark still on the first
    // tab.
    EXPECT_TRUE(tabController->tabBar()->button(0)->isChecked());
    EXPECT_FALSE(tabController->tabBar()->button(1)->isChecked());
    EXPECT_TRUE(g_log.empty());

    allowTrade = true;
    tabController->tabBar()->button(1)->click();
    EXPECT_EQ(tabController->selectedIndex(), 1);
    // trade:load shows up only now: a tab's view is built when it is first chosen, not when the
    // screens are set.
    EXPECT_EQ(g_log, (std::vector<QString>{"quotes:willDisappear", "quotes:didDisappear", "trade:load",
                                           "trade:willAppear", "trade:didAppear"}));
}

TEST(Screen, AContainedScreenIsBuiltWhereItStandsAndStyledOnce)
{
    // Moving a built view into its container would style all it holds again.
    qmv::Window window;
    auto tabs = std::make_unique<qmv::TabController>();
    auto stack = std::make_unique<qmv::NavigationController>(std::make_unique<BuildingScreen>());
    // The cast holds because the root was made as a BuildingScreen just above; moving the stack
    // later hands over ownership but leaves the screen at its address.
    auto* screen = static_cast<BuildingScreen*>(stack->rootScreen());
    std::vector<std::unique_ptr<qmv::Screen>> screens;
    screens.push_back(std::move(stack));
    tabs->setScreens(std::move(screens), {{"行情", {}}});
    window.setRootScreen(std::move(tabs));
    window.show();
    ASSERT_NE(screen->label, nullptr);
    // Equal only if stack, tabs and window were already joined when viewDidLoad ran.
    EXPECT_EQ(screen->builtIn, &window);
    EXPECT_EQ(screen->changes->count, 0);
    EXPECT_TRUE(screen->label->isVisible());
}

TEST(Window, MinimisingIsTheBackground)
{
    qmv::Window window;
    std::vector<QString> seen;
    // Declared after seen, so it is destroyed first and takes its observers along before the list
    // they write to goes.
    QObject owner;
    auto& center = qmv::NotificationCenter::instance();
    for (const char* name : {qmv::kApplicationWillResignActive, qmv::kApplicationDidBecomeActive})
        center.addObserver(&owner, name, [&](const qmv::Notification& n) { seen.push_back(n.name); });
    window.enterBackground();
    // Already in the background, so this call posts nothing: three calls leave two entries.
    window.enterBackground();
    window.enterForeground();
    EXPECT_EQ(seen, (std::vector<QString>{qmv::kApplicationWillResignActive, qmv::kApplicationDidBecomeActive}));
    EXPECT_EQ(qmv::Window::fitScale(QSize(1024, 768)), 1.0);
    // Against 1024 by 768 the ratios are 2.5 and about 1.82; the smaller one decides and comes to
    // 1.75, a step of a quarter. Likewise 800 by 600 gives about 0.78 and comes to 0.75.
    EXPECT_EQ(qmv::Window::fitScale(QSize(2560, 1400)), 1.75);
    EXPECT_EQ(qmv::Window::fitScale(QSize(800, 600)), 0.75);
    // The ratio here is below 0.1, but the scale goes no lower than 0.5.
    EXPECT_EQ(qmv::Window::fitScale(QSize(100, 100)), 0.5);
}
