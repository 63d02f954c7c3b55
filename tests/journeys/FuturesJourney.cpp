// The futures trading tab of a firm's profile: its login, every entry of its
// menu, a contract checked and bought that then shows among the positions,
// and the futures and stock logins that exclude each other.
#include "TradeJourney.h"
#include "screens/futures/QMVUIFuturesViews.h"
#include "screens/trade/QMVTradePageTable.h"

#include <set>

namespace
{
const QString kFuturesTab = QStringLiteral("期货交易");
const QString kStockTab = QStringLiteral("股票交易");
const QString kAccount = QStringLiteral("10000002");
const QString kPassword = QStringLiteral("222222");
} // namespace

class FuturesJourney : public TradeJourney
{
protected:
    // The futures trading tab moves from behind "更多" to the bar, after
    // the stock one.
    bool AdjustBundle(const QString& settingsFile) override
    {
        return MoveTabOntoBar(settingsFile, QStringLiteral("Futures"));
    }
    static bool FuturesIn() { return QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Futures); }
    void OpenFutures()
    {
        TouchTab(kFuturesTab);
        AddAccount(kAccount, kPassword);
        TouchTab(kFuturesTab);
        LogIn(kAccount, kPassword);
        ASSERT_TRUE(waitUntil([this] { return FuturesIn() && LoginSheet() == nullptr && Workspace() != nullptr; }));
        ASSERT_TRUE(waitUntil([this] { return Workspace()->m_pLeftMenu && Workspace()->m_pLeftMenu->GetCount() > 0; }));
    }
    // The futures order page's form, once shown.
    QMVUIBaseFuturesBSView* OrderForm()
    {
        Choose(QStringLiteral("期货委托"));
        QMVUIFuturesBSView* page = Loaded<QMVUIFuturesBSView>(4204);
        return page ? page->m_pDateView() : nullptr;
    }
};

TEST_F(FuturesJourney, EveryFuturesEntryShowsItsFormOrItsRows)
{
    OpenFutures();
    // The login opens the menu's first entry, highlighted.
    EXPECT_TRUE(waitUntil(
        [this]
        {
            const auto row = Workspace()->m_pLeftView->m_tvMenu()->selectedRow();
            return row && row->row == 0;
        }));
    // The password and transfer entries have no screen here.
    std::set<int> shown;
    ASSERT_NO_FATAL_FAILURE(ShowEveryEntry(&shown));
    EXPECT_EQ(shown, (std::set<int>{4204, 4206, 4219, 4220, 4221, 4222, 4223, 4224, 4225, 4226, 4227, 4228, 4229}));

    // Its two commands: "重新登录" asks for the futures login again, "登出账号" ends it.
    Choose(QStringLiteral("重新登录"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() != nullptr; }));
    EXPECT_EQ(LoginSheet()->GetLoginType(), QMVTradeLoginKind::Futures);
    LogIn(kAccount, kPassword);
    ASSERT_TRUE(waitUntil([this] { return FuturesIn() && LoginSheet() == nullptr; }));
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    EXPECT_FALSE(FuturesIn());

    // Logged in again from the tab: the row marked is the page's on show,
    // not the logout's.
    TouchTab(kFuturesTab);
    LogIn(kAccount, kPassword);
    ASSERT_TRUE(waitUntil([this] { return FuturesIn() && LoginSheet() == nullptr && Workspace() != nullptr; }));
    QMVUIBaseJYClientList* futures = Workspace();
    EXPECT_TRUE(waitUntil(
        [&]
        {
            const auto marked = futures->m_pLeftView->m_tvMenu()->selectedRow();
            const QMVTMenuViewData* entry = marked ? futures->m_pLeftMenu->GetDataAt(marked->row) : nullptr;
            return entry && futures->m_pGridView && int(entry->m_nID) == futures->m_pGridView->pageType();
        }));
}

TEST_F(FuturesJourney, AContractIsCheckedBoughtAndShownAmongThePositions)
{
    OpenFutures();
    QMVUIBaseFuturesBSView* form = OrderForm();
    ASSERT_NE(form, nullptr);

    // A short code is refused and nothing is asked.
    typeText(form->tfHeYue, QStringLiteral("IF27"));
    Tap(form->toolbar(), QStringLiteral("刷新"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("请输入正确的期货合约代码！"));
    EXPECT_TRUE(Asked("171").empty());

    typeText(form->tfHeYue, QStringLiteral("01"));
    key(form->tfHeYue, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return form->getAccount == "F10000002"; }));
    EXPECT_EQ(Asked("171").back().Field("contract_code"), "IF2701");
    EXPECT_EQ(form->m_nDotValid, 1);
    click(form->btBuySale);
    Pick(0);
    click(form->btKaiping);
    Pick(0);
    EXPECT_EQ(form->tfBuySale->text(), QStringLiteral("买入"));
    EXPECT_EQ(form->tfKaiPing->text(), QStringLiteral("开仓"));
    typeText(form->tfPrice, QStringLiteral("3850.2"));
    typeText(form->tfCount, QStringLiteral("2"));
    // The tradable quantity for the price typed.
    ASSERT_TRUE(waitUntil([&] { return !form->tfCanUse->text().isEmpty() && form->tfCanUse->text() != "0"; }));
    ASSERT_TRUE(NotBusy());
    shot(QStringLiteral("futures-order"));

    Tap(form->toolbar(), QStringLiteral("下单"));
    const QString confirm = TakeAlert();
    EXPECT_TRUE(confirm.contains(QStringLiteral("合约号:IF2701")) && confirm.contains(QStringLiteral("价格:3850.2")) &&
                confirm.contains(QStringLiteral("手数:2")))
        << confirm.toStdString();
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("委托已提交")));
    ASSERT_EQ(Asked("168").size(), 1u);
    const sim::Received order = Asked("168").back();
    EXPECT_EQ(order.Field("entrust_bs"), "B");
    EXPECT_EQ(order.Field("futures_direction"), "KC");
    EXPECT_EQ(order.Field("futu_entrust_price"), "3850.2");
    EXPECT_EQ(order.Field("entrust_amount"), "2");

    Choose(QStringLiteral("查询持仓"));
    QMVUIFuturesInquireHoldView* positions = Loaded<QMVUIFuturesInquireHoldView>(4226);
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(positions->m_ayFirstColData.size(), 1);
    EXPECT_EQ(positions->m_ayFirstColData[0], QStringLiteral("IF2701"));
    EXPECT_EQ(positions->m_ayScrollerData[0][2], QStringLiteral("2")) << "two lots held";
    ASSERT_TRUE(NotBusy());
    shot(QStringLiteral("futures-positions"));
    EXPECT_EQ(Asked("168").size(), 1u) << "nothing sent again";
}

TEST_F(FuturesJourney, TheFuturesAndStockLoginsExcludeEachOther)
{
    OpenFutures();
    // The stock tab asks for the futures login to end first.
    TouchTab(kStockTab);
    EXPECT_EQ(TakeAlert(), QStringLiteral("请先退出期货交易，再登录"));
    ASSERT_TRUE(waitUntil([] { return !FuturesIn(); }));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    TouchTab(kStockTab);
    LogIn(kAccount, kPassword);
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr && Workspace() != nullptr; }));
    // And the futures tab asks for the stock login to end.
    TouchTab(kFuturesTab);
    EXPECT_EQ(TakeAlert(), QStringLiteral("请先退出交易，再登录"));
    ASSERT_TRUE(waitUntil([] { return !LoggedIn(); }));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    EXPECT_FALSE(FuturesIn());
}

// The credit tab beside the futures one on the bar: a customer trading
// futures logs in to his margin account too.
class FuturesAndMarginJourney : public FuturesJourney
{
protected:
    bool AdjustBundle(const QString& settingsFile) override
    {
        // Each goes right after the stock tab: the credit one first.
        return MoveTabOntoBar(settingsFile, QStringLiteral("Margin")) &&
               MoveTabOntoBar(settingsFile, QStringLiteral("Futures"));
    }
};

TEST_F(FuturesAndMarginJourney, AMarginLoginWhileTradingFuturesOpensTheCreditWorkspace)
{
    OpenFutures();
    const QString marginTab = QStringLiteral("融资融券");
    const QString customer = QStringLiteral("20000001");
    TouchTab(marginTab);
    AddAccount(customer, QStringLiteral("333333"), QStringLiteral("模拟营业部0002"));
    TouchTab(marginTab);
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() && LoginSheet()->m_cLoginType == QMVTradeLoginKind::Margin; }));
    LogIn(customer, QStringLiteral("333333"));
    ASSERT_TRUE(waitUntil(
        [this]
        {
            return QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Margin) && LoginSheet() == nullptr &&
                   Workspace() != nullptr;
        }))
        << (Alert() ? Alert()->message().toStdString() : "no alert");
    EXPECT_EQ(Alert(), nullptr);
    // The margin login named no stock session: the futures one is none.
    ASSERT_FALSE(Asked("104").empty());
    EXPECT_EQ(Asked("104").back().Field("JYToken"), "");
    QMVUIBaseJYClientList* workspace = Workspace();
    const QString masked = QString::fromStdString(QMVJYAccountOperate::EncryptString("20000001", 2, 0));
    ASSERT_TRUE(waitUntil([&] { return workspace->tfAccount && workspace->tfAccount->text() == masked; }));
    ASSERT_TRUE(waitUntil([&] { return workspace->GetMenuIDIndexByName(QStringLiteral("融资买入")) >= 0; }));
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    EXPECT_EQ(WorkspaceTitle(), marginTab);
    ASSERT_TRUE(NotBusy());
    shot(QStringLiteral("margin-after-futures"));

    // The futures workspace still trades on its own login.
    TouchTab(kFuturesTab);
    ASSERT_TRUE(waitUntil(
        [this] { return Workspace() && Workspace()->GetMenuIDIndexByName(QStringLiteral("期货委托")) >= 0; }));
    Choose(QStringLiteral("查询账户"));
    QMVUIBaseSearchView* accounts = Loaded<QMVUIBaseSearchView>(4219);
    ASSERT_NE(accounts, nullptr);
    ASSERT_FALSE(accounts->m_ayFirstColData.isEmpty());
    EXPECT_EQ(accounts->m_ayFirstColData[0], QStringLiteral("F10000002"));
    EXPECT_EQ(Alert(), nullptr);
}
