// The trading page base: the login gate by page id, the reaction to an ended
// login, and the trade page table with the workspace's menu routing.
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Overlay.h"
#include "platform/Window.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Stands in for both shells and records what reaches them. It registers itself on construction and
// sets both globals back to null on destruction, so two of these must not exist at the same time.
class RecordingShell : public QMVUIShell, public QMVTradeShell
{
public:
    RecordingShell()
    {
        QMVSetUIShell(this);
        QMVSetTradeShell(this);
    }
    ~RecordingShell() override
    {
        QMVSetUIShell(nullptr);
        QMVSetTradeShell(nullptr);
    }
    void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam) override
    {
        // Stored as message, wParam, lParam, the order in which the tests list their expected
        // commands.
        commands.push_back({nMsg, static_cast<int>(wParam.Value()), static_cast<int>(lParam.Value())});
    }
    void StockTradeLogin(qmv::Screen*, uint32_t loginType) override { logins.push_back(static_cast<int>(loginType)); }
    void ShowJYViewController() override { ++tabShown; }
    void ShowViewController(qmv::Screen* screen) override { shown.push_back(screen); }

    std::vector<std::vector<int>> commands;
    std::vector<int> logins;
    int tabShown = 0;
    std::vector<qmv::Screen*> shown;
};

class TradeView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Message boxes open on this window's canvas, where Shown looks for them. The login flags
        // start at 0, so a test sets those it needs.
        m_window.show();
        SetVugMsgBoxHost(m_window.canvas());
        g_nJYLoginFlag = 0;
    }
    void TearDown() override
    {
        // A box still open is answered while its host is registered; only then is the host taken
        // away.
        if (auto* alert = Shown())
            alert->answer(0);
        SetVugMsgBoxHost(nullptr);
        g_nJYLoginFlag = 0;
    }
    // Null when nothing lies over the canvas or when the topmost overlay is not an alert.
    qmv::Alert* Shown() { return qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_window.canvas())); }
    // Makes the bare base page and sets the id by hand. The gate goes by the page type alone, so
    // no class from the table is needed.
    std::unique_ptr<QMVUIBaseTradeView> Page(int pageType)
    {
        std::unique_ptr<QMVUIBaseTradeView> page(qmv::make<QMVUIBaseTradeView>());
        page->setPageType(pageType);
        return page;
    }

    qmv::Window m_window;
    RecordingShell m_shell;
};

TEST_F(TradeView, TheGateNeedsTheLoginOfThePageRange)
{
    struct Case
    {
        int page;
        int kind;
    };
    // The cases sit on both sides of the limits: kind 1 for 3801 to 4199, 4 for 4201 to 4299, 8
    // for 4451 to 4549, and 1 again for 4551 to 4602 and 4604 to 4622. 0 means that the page
    // belongs to no range.
    const Case cases[] = {
        {3800, 0}, {3801, 1}, {4199, 1}, {4200, 0}, {4201, 4}, {4299, 4}, {4300, 0},
        {4301, 1}, {4349, 1}, {4350, 0}, {4450, 0}, {4451, 8}, {4549, 8}, {4550, 0},
        {4551, 1}, {4602, 1}, {4603, 0}, {4604, 1}, {4622, 1}, {4623, 0}, {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QMVTradeGateLoginKind(c.page), c.kind) << c.page;

    // Futures in force, stock not: a futures page passes, a stock page does not.
    g_nJYLoginFlag = QMVTradeLoginKind::Futures;
    EXPECT_TRUE(Page(4250)->IsCanTrade(false, nullptr));
    EXPECT_FALSE(Page(3900)->IsCanTrade(true, nullptr));
    // One entry: the futures page passed without asking, and the stock page asked for kind 1.
    EXPECT_EQ(m_shell.logins, std::vector<int>({1}));
}

// The first argument of IsCanTrade chooses the reaction to a missing login: true asks for it
// through the shell, false shows the box. Both calls return false.
TEST_F(TradeView, WithoutTheLoginTheGateAsksForItOrSaysTheLoginHasEnded)
{
    // Asking for the login shows no box.
    EXPECT_FALSE(Page(4551)->IsCanTrade(true, nullptr));
    EXPECT_EQ(m_shell.logins, std::vector<int>({1}));
    EXPECT_EQ(Shown(), nullptr);

    EXPECT_FALSE(Page(3823)->IsCanTrade(false, nullptr));
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->title(), QStringLiteral("系统提示"));
    EXPECT_EQ(Shown()->message(), QStringLiteral("交易已经登出，请重新登录交易。"));
    Shown()->answer(0);

    // Outside every range: no, silently.
    EXPECT_FALSE(Page(4603)->IsCanTrade(true, nullptr));
    EXPECT_FALSE(Page(3800)->IsCanTrade(false, nullptr));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(m_shell.logins.size(), 1u);
}

TEST_F(TradeView, AnEndedLoginLogsTheKindOutAndBringsTheTradingTabForward)
{
    // The page's range decides which logout is sent, 4205 for the futures page. The argument
    // differs between the two calls, yet each brings the trading tab forward.
    Page(3823)->OnNeedLoginout(false);
    Page(4220)->OnNeedLoginout(true); // a futures page ends the futures login
    const std::vector<std::vector<int>> sent{{QMVFunc::TradeLogout, 0, 1}, {4205, 0, 1}};
    EXPECT_EQ(m_shell.commands, sent);
    EXPECT_EQ(m_shell.tabShown, 2);
}

TEST_F(TradeView, TheFlagsStartClearAndRequestZXCannotBeSet)
{
    auto page = Page(3823);
    // The flag runs opposite to its name: it is 1 until viewDidLoad has run and 0 afterwards.
    EXPECT_EQ(page->m_bIsViewDidLoad, 1);
    EXPECT_EQ(page->m_cWaitRecvData, 0);
    page->setRequestZX(1);
    EXPECT_EQ(page->requestZX(), 0);
    page->viewDidLoad();
    EXPECT_EQ(page->m_bIsViewDidLoad, 0);
}

TEST(TradePageTable, AnIdWithoutAClassGivesAPlainPageOfIdMinusOne)
{
    for (int id : {3806, 4016, 4230, 4552, 5000})
    {
        auto page = QMVTradeMakePage(id, {0, 0, 600, 335});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pageType(), -1) << id;
        // A plain query page: an empty grid and its toolbar.
        auto* plain = qobject_cast<QMVUIBaseSearchView*>(page.get());
        ASSERT_NE(plain, nullptr) << id;
        EXPECT_NE(plain->gridView(), nullptr);
        EXPECT_NE(plain->toolbar(), nullptr);
        // Making a page also writes its type into the global g_nPageType. It is unsigned, so -1
        // has to be converted before the comparison.
        EXPECT_EQ(g_nPageType, static_cast<uint32_t>(-1));
        EXPECT_EQ(page->frame(), QRect(0, 0, 600, 335));
    }
    auto first = QMVTradeMakePage(3806, {});
    auto second = QMVTradeMakePage(3806, {});
    EXPECT_NE(first.get(), second.get());
    // Every row lies within the table's ids and in order.
    int last = 3802;
    for (const auto& row : QMVTradePageRows())
    {
        EXPECT_GT(row.first, last);
        EXPECT_LE(row.first, row.last);
        last = row.last;
    }
    EXPECT_LE(last, 4020);
}

TEST(TradePageTable, TheMenuRoutesCommandsAndTestsTheLoginOfEachPageRange)
{
    using Route = QMVTradeMenuRoute;
    struct Case
    {
        int id;
        Route::Action action;
        int test;
        int ask;
    };
    // Command ids take precedence over page ranges: 4201 and 4205 lie among the futures pages and
    // 4600 within 4551 to 4602, yet they route as commands. For 4552 and 4602 the login tested, 1,
    // differs from the one asked for, 16. 4455 needs no login here, although the page gate gives
    // its range kind 8.
    const Case cases[] = {
        {-1, Route::Nothing, 0, 0},   {3801, Route::Command, 0, 0}, {3802, Route::Command, 0, 0},
        {4201, Route::Command, 0, 0}, {4205, Route::Command, 0, 0}, {4468, Route::Command, 0, 0},
        {4469, Route::Command, 0, 0}, {4600, Route::Command, 0, 0}, {3803, Route::Page, 1, 1},
        {4199, Route::Page, 1, 1},    {4230, Route::Page, 4, 4},    {4552, Route::Page, 1, 16},
        {4602, Route::Page, 1, 16},   {4400, Route::Page, 0, 0},    {4455, Route::Page, 0, 0},
    };
    for (const auto& c : cases)
    {
        const Route route = QMVTradeRouteMenu(c.id);
        EXPECT_EQ(route.action, c.action) << c.id;
        EXPECT_EQ(route.loginTest, c.test) << c.id;
        EXPECT_EQ(route.loginAsk, c.ask) << c.id;
    }
}

} // namespace
