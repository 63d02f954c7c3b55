// Fund trading through the trading tab's fund menu against the simulated
// broker: a fund subscribed, purchased and redeemed through the forms beside
// the holdings, a purchase withdrawn from today's fund orders, a fund
// account opened with a company of the list, a holding's dividend mode
// changed, and a fund customer's past orders and deals of a date range.
#include "TradeJourney.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "platform/SegmentedControl.h"
#include "screens/fund/QMVUIFundBaseForm.h"
#include "screens/fund/QMVUIFundBaseOUTSearchView.h"
#include "screens/fund/QMVUIFundOpenAccountView.h"
#include "screens/fund/QMVUIFundPHTypeChangeView.h"
#include "screens/fund/QMVUIFundSearchDRWTView.h"
#include "screens/fund/QMVUIFundSearchGuFenView.h"
#include "screens/fund/QMVUIFundSearchLSCJView.h"
#include "screens/fund/QMVUIFundSearchLSWTView.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "trade/QMVJYSearchComm.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kRowHeight = 34;

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

class FundJourney : public TradeJourney
{
protected:
    void SetUp() override
    {
        // A fund customer with a past of 24 trading days beside the
        // demonstration accounts.
        broker = DemoBroker(QStringLiteral("[30000002]\npassword=555555\nname=演示基金客户\nbranch=0001\n"
                                           "shanghai=A300000002\nshenzhen=0300000002\ncash=200000.00\n"
                                           "holdings=600000:0x1101:1000:9.850\n"
                                           "fundshares=050001:20000.00:0,070003:8000.00:1\nhistory=24\n"));
        ASSERT_NO_FATAL_FAILURE(TradeJourney::SetUp());
    }
    int RowOf(const QMVUIBaseSearchView* page, const QString& title, const QString& value) const
    {
        for (int row = 0; row < int(page->m_ayScrollerData.size()); ++row)
            if (Cell(page, row, title) == value)
                return row;
        return -1;
    }
    void MarkRow(QMVUIBaseSearchView* page, int row)
    {
        ASSERT_TRUE(NotBusy());
        click(page->gridView()->titleView(), QPoint(45, row * kRowHeight + kRowHeight / 2));
        settle();
    }
    // Chooses the tab from the list behind "更多", as a customer does.
    void OpenBehindMore(const QString& name)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        bar->UpdateItemRects();
        click(bar, bar->itemList().back()->drawRect.center());
        auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(g_tbTabBarController->popoverContent());
        ASSERT_TRUE(more);
        for (const auto& item : more->ayMoreItems)
            if (item->title == name)
                return click(more->moreView(), item->drawRect.center());
        ADD_FAILURE() << "no tab " << name.toStdString() << " behind 更多";
    }
    // The off-exchange form of the page once its fund is looked up and its
    // usable amount shown.
    QMVUIFundBaseOUTView* Form(int pageId, const QString& code)
    {
        auto* page = Loaded<QMVUIFundBaseOUTSearchView>(pageId);
        if (!page)
            return nullptr;
        QMVUIFundBaseOUTView* form = page->m_pDateView();
        EXPECT_TRUE(waitUntil(
            [&]
            {
                return form->m_ntfCode->text() == code && !form->m_btfName->text().isEmpty() &&
                       !form->m_btfCanUse->text().isEmpty() && form->Requester()->m_cWaitRecvData == 0;
            },
            20000))
            << form->m_ntfCode->text().toStdString();
        return form;
    }
    // "确定", the confirmation's text, and its "确定": the broker's word.
    QString Order(QMVUIFundBaseOUTView* form, QString* confirmation = nullptr)
    {
        Tap(form->toolbar(), QStringLiteral("确定"));
        EXPECT_TRUE(waitUntil([&] { return form->confirmation() && Alert() == form->confirmation(); }));
        if (confirmation && Alert())
            *confirmation = Alert()->message();
        Tap(Alert(), QStringLiteral("确定"));
        return TakeAlert();
    }
    const sim::Account& Me() const { return *broker.Find("10000001"); }
    const sim::FundHolding* Holding(const std::string& code) const
    {
        for (const auto& f : Me().fundShares)
            if (f.code == code)
                return &f;
        return nullptr;
    }
};

TEST_F(FundJourney, AFundSubscribedPurchasedRedeemedAndAPurchaseWithdrawn)
{
    OpenFunds();
    const std::int64_t cash = Me().cashCents;
    const sim::Security* fund = market.Find(0x4601, "050001");
    ASSERT_NE(fund, nullptr);

    // The fund menu's first entry is the subscription: the first holding is
    // looked up in the form, with the money it can use.
    QMVUIFundBaseOUTView* form = Form(4001, QStringLiteral("050001"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_headString, QStringLiteral("基金认购"));
    EXPECT_EQ(form->m_btfName->text(), fund->name);
    EXPECT_EQ(form->m_btfState->text(), QStringLiteral("正常"));
    EXPECT_EQ(form->m_btfCanUse->text(), Qs(sim::CentsText(cash)));
    typeText(form->m_ntfCount, QStringLiteral("1000"));
    QString confirmation;
    EXPECT_TRUE(Order(form, &confirmation).startsWith(QStringLiteral("委托已提交")));
    EXPECT_TRUE(confirmation.contains(QStringLiteral("认购金额:1000"))) << confirmation.toStdString();
    EXPECT_TRUE(confirmation.contains(fund->name)) << confirmation.toStdString();
    ASSERT_EQ(Asked("144").size(), 1u);
    EXPECT_EQ(Asked("144")[0].Field("MONEY"), "1000");
    EXPECT_EQ(Me().cashCents, cash - 100000);

    // A purchase to the cent.
    ChooseFund(QStringLiteral("基金申购"));
    form = Form(4002, QStringLiteral("050001"));
    ASSERT_NE(form, nullptr);
    typeText(form->m_ntfCount, QStringLiteral("2345.67"));
    shot(QStringLiteral("fund-purchase"));
    EXPECT_TRUE(Order(form).startsWith(QStringLiteral("委托已提交")));
    ASSERT_EQ(Asked("139").size(), 1u);
    EXPECT_EQ(Asked("139")[0].Field("MONEY"), "2345.67");
    EXPECT_EQ(Me().cashCents, cash - 100000 - 234567);

    // A redemption holds its shares, out of those the form shows.
    ChooseFund(QStringLiteral("基金赎回"));
    form = Form(4003, QStringLiteral("050001"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_btfCanUse->text(), QStringLiteral("20000.00"));
    typeText(form->m_ntfCount, QStringLiteral("500.5"));
    EXPECT_TRUE(Order(form).startsWith(QStringLiteral("委托已提交")));
    ASSERT_EQ(Asked("140").size(), 1u);
    EXPECT_EQ(Asked("140")[0].Field("Price"), "500.5");
    ASSERT_NE(Holding("050001"), nullptr);
    EXPECT_EQ(Holding("050001")->frozen, 50050);

    // Today's fund orders: the purchase withdrawn gives its money back.
    ChooseFund(QStringLiteral("当日委托"));
    auto* orders = Loaded<QMVUIFundSearchDRWTView>(4007);
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(orders->m_ayScrollerData.size(), 3u);
    const int purchase = RowOf(orders, QStringLiteral("业务"), QStringLiteral("申购"));
    ASSERT_GE(purchase, 0);
    MarkRow(orders, purchase);
    Tap(orders->toolbar(), QStringLiteral("撤单"));
    ASSERT_TRUE(waitUntil([&] { return orders->confirmation() && Alert() == orders->confirmation(); }));
    EXPECT_EQ(Alert()->message(), QStringLiteral("您确定对所选委托进行撤单处理吗？"));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("撤单成功"));
    ASSERT_EQ(Asked("141").size(), 1u);
    EXPECT_EQ(Me().cashCents, cash - 100000);
    // The list reloads by itself and shows the purchase withdrawn.
    EXPECT_TRUE(waitUntil([&] { return Asked("134").size() >= 2 && orders->Requester()->m_cWaitRecvData == 0; }));
    EXPECT_TRUE(waitUntil(
        [&]
        {
            return Cell(orders, RowOf(orders, QStringLiteral("业务"), QStringLiteral("申购")),
                        QStringLiteral("状态")) == QStringLiteral("已撤单");
        }));

    // Confirmed at the day's end, the holdings show the subscription's shares
    // and the redemption's gone.
    broker.ConfirmFunds(market);
    ChooseFund(QStringLiteral("持仓基金"));
    auto* held = Loaded<QMVUIFundSearchGuFenView>(4011);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(Holding("050001"), nullptr);
    // The code stands in the grid's frozen first column.
    const int row = int(held->m_ayFirstColData.indexOf(QStringLiteral("050001")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(held, row, QStringLiteral("基金份额")), Qs(sim::CentsText(Holding("050001")->shares)));
    EXPECT_GT(Holding("050001")->shares, 2000000 - 50050);
    shot(QStringLiteral("fund-holdings"));
}

TEST_F(FundJourney, AFundAccountOpenedAndADividendModeChanged)
{
    OpenFunds();

    // A company the account has no fund account with.
    ChooseFund(QStringLiteral("基金开户"));
    auto* opening = Loaded<QMVUIFundOpenAccountView>(4013);
    ASSERT_NE(opening, nullptr);
    QMVUIFundBaseOpenAccountView* form = opening->m_pDateView();
    // The accounts with the companies of the funds held.
    const std::size_t accounts = Me().fundAccounts.size();
    EXPECT_EQ(accounts, 2u);
    EXPECT_EQ(form->m_btfJJGSMC->text(), Cell(opening, 0, QStringLiteral("基金公司")))
        << "the first company is in the form";
    int row = -1;
    for (int r = 0; r < int(opening->m_ayFirstColData.size()) && row < 0; ++r)
    {
        const std::string code = opening->m_ayFirstColData[r].toStdString();
        if (std::none_of(Me().fundAccounts.begin(), Me().fundAccounts.end(),
                         [&](const sim::FundAccount& a) { return a.company == code; }))
            row = r;
    }
    ASSERT_GE(row, 0);
    MarkRow(opening, row);
    const QString company = opening->m_ayFirstColData[row];
    EXPECT_EQ(form->m_nsGSDM, company);
    EXPECT_EQ(form->m_btfJJGSMC->text(), Cell(opening, row, QStringLiteral("基金公司")));

    // A number typed for an account to add, then the kind switched back:
    // the new account takes no number.
    ASSERT_TRUE(NotBusy());
    click(form->m_btnAccount);
    Pick(1);
    ASSERT_TRUE(form->NewAccountRowShown());
    typeText(form->m_ntfNewAccount, QStringLiteral("TA2026"));
    shot(QStringLiteral("fund-open-account"));
    click(form->m_btnAccount);
    Pick(0);
    EXPECT_FALSE(form->NewAccountRowShown());
    Tap(form->toolbar(), QStringLiteral("开户"));
    EXPECT_TRUE(TakeAlert().contains(QStringLiteral("开户成功")));
    ASSERT_EQ(Asked("153").size(), 1u);
    EXPECT_EQ(Asked("153")[0].Field("JJTADM"), "");
    EXPECT_EQ(Asked("153")[0].Field("ACTION_IN"), "0");
    ASSERT_EQ(Me().fundAccounts.size(), accounts + 1);
    EXPECT_EQ(Qs(Me().fundAccounts.back().company), company);

    // The fund accounts list it.
    ChooseFund(QStringLiteral("开户基金"));
    auto* list = Loaded<QMVUIBaseSearchView>(4012);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->m_ayFirstColData.contains(company));

    // The dividend mode of the first holding, in cash.
    ChooseFund(QStringLiteral("分红方式设置"));
    auto* dividends = Loaded<QMVUIFundPHTypeChangeView>(4015);
    ASSERT_NE(dividends, nullptr);
    QMVUIFundBasePHTypeChangeView* mode = dividends->m_pDateView();
    ASSERT_TRUE(waitUntil([&] { return mode->m_btfJJDM->text() == "050001" && !mode->m_nsGSDM.isEmpty(); }));
    EXPECT_EQ(mode->m_btfCurFHType->text(), QStringLiteral("红利再投资"));
    EXPECT_EQ(mode->m_btfJJMC->text(), market.Find(0x4601, "050001")->name);
    ASSERT_TRUE(NotBusy());
    click(mode->m_btnFHType);
    Pick(1);
    EXPECT_EQ(mode->m_btfFHType->text(), QStringLiteral("现金"));
    shot(QStringLiteral("fund-dividend"));
    Tap(mode->toolbar(), QStringLiteral("更改"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("分红方式已设为现金分红"));
    ASSERT_EQ(Asked("142").size(), 1u);
    EXPECT_EQ(Asked("142")[0].Field("FHTYPE"), "1");
    ASSERT_NE(Holding("050001"), nullptr);
    EXPECT_EQ(Holding("050001")->dividend, 1);
}

TEST_F(FundJourney, EveryEntryOfTheFundMenuOpensItsFormOrItsRows)
{
    OpenFunds(QStringLiteral("30000002"), QStringLiteral("555555"));
    // An order of today, for the order lists.
    QMVUIFundBaseOUTView* form = Form(4001, QStringLiteral("050001"));
    ASSERT_NE(form, nullptr);
    typeText(form->m_ntfCount, QStringLiteral("100"));
    EXPECT_TRUE(Order(form).startsWith(QStringLiteral("委托已提交")));

    struct Entry
    {
        const char* title;
        int page;
        bool form; // a fund form beside the grid
        bool rows; // rows of this account in the grid
    } entries[] = {
        {"基金认购", 4001, true, true},     {"基金申购", 4002, true, true},     {"基金赎回", 4003, true, true},
        {"场内基金认购", 4004, true, true}, {"场内基金申购", 4005, true, true}, {"场内基金赎回", 4006, true, true},
        {"当日委托", 4007, false, true},    {"撤销委托", 4008, false, true},    {"历史成交", 4010, false, true},
        {"持仓基金", 4011, false, true},    {"开户基金", 4012, false, true},    {"基金开户", 4013, true, true},
        {"分红方式设置", 4015, true, true}, {"历史委托", 4020, false, true},
    };
    for (const Entry& entry : entries)
    {
        const QString title = QString::fromUtf8(entry.title);
        ChooseFund(title);
        auto* page = Loaded<QMVUIBaseSearchView>(entry.page);
        ASSERT_NE(page, nullptr) << entry.title;
        auto* fundForm = page->findChild<QMVUIFundBaseForm*>();
        EXPECT_EQ(fundForm != nullptr && fundForm->isVisible(), entry.form) << entry.title;
        if (entry.rows)
        {
            EXPECT_FALSE(page->m_ayFirstColData.isEmpty()) << entry.title;
        }
        EXPECT_EQ(layout::DeadControls(*window().canvas()).join(QLatin1Char('\n')).toStdString(), "") << entry.title;
    }
}

TEST_F(FundJourney, TheSwitchAndThePageFollowTheMenuOnShow)
{
    OpenFunds();
    QMVUIBaseJYClientList* workspace = Workspace();
    ASSERT_NE(workspace, nullptr);
    auto fundsOnShow = [&]
    {
        return workspace->segTradeSwitch->selectedIndex() == 1 && workspace->m_pFundView->isVisible() &&
               !workspace->m_pLeftView->isVisible();
    };
    ChooseFund(QStringLiteral("持仓基金"));
    ASSERT_NE(Loaded<QMVUIBaseSearchView>(4011), nullptr);
    // Away and back: still the fund menu, and the switch says so.
    TouchTab(QStringLiteral("首页"));
    settle();
    TouchTab(QStringLiteral("股票交易"));
    ASSERT_TRUE(waitUntil([&] { return Workspace() == workspace; }));
    EXPECT_TRUE(fundsOnShow());
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));

    // An account added from the fund menu: its chosen entry is chosen again,
    // not the stock menu's.
    ChooseFund(QStringLiteral("多帐户登录"));
    const std::size_t asked = server.RequestsOf(sim::Link::Trade).size();
    AddAccount(QStringLiteral("10000002"), QStringLiteral("222222"), QStringLiteral("模拟营业部0001"), false);
    ASSERT_TRUE(waitUntil([&] { return server.RequestsOf(sim::Link::Trade).size() > asked + 1 && NotBusy(); }));
    ASSERT_NE(Loaded<QMVUIBaseSearchView>(4011), nullptr);
    EXPECT_TRUE(fundsOnShow());

    // A second account logged in: the stock menu's first page comes, with the
    // stock menu and its segment.
    ChooseFund(QStringLiteral("多帐户登录"));
    LogIn(QStringLiteral("10000002"), QStringLiteral("222222"));
    ASSERT_TRUE(waitUntil(
        [&]
        {
            return LoginSheet() == nullptr && Page<QMVUIBaseTradeView>() &&
                   int(Page<QMVUIBaseTradeView>()->pageType()) == 3803;
        }));
    EXPECT_EQ(workspace->segTradeSwitch->selectedIndex(), 0);
    EXPECT_TRUE(workspace->m_pLeftView->isVisible());
    EXPECT_FALSE(workspace->m_pFundView->isVisible());
}

TEST_F(FundJourney, TheFundTabBehindMoreOpensOnItsFundMenuAfterALoginOnTheStockTab)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    ASSERT_TRUE(NotBusy());
    QMVUIBaseJYClientList* stock = Workspace();

    ASSERT_NO_FATAL_FAILURE(OpenBehindMore(QStringLiteral("基金交易")));
    QMVUIBaseJYClientList* workspace = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (workspace = Workspace()) != nullptr && workspace != stock; }));
    EXPECT_EQ(workspace->m_nPageType, 0x200u);
    auto fundsOnShow = [&]
    {
        return workspace->segTradeSwitch && workspace->segTradeSwitch->selectedIndex() == 1 && workspace->m_pFundView &&
               workspace->m_pFundView->isVisible() && !workspace->m_pLeftView->isVisible();
    };
    // The fund menu's first page under the fund menu, segment and heading.
    EXPECT_NE(Loaded<QMVUIFundBaseOUTSearchView>(4001), nullptr);
    settle();
    EXPECT_TRUE(fundsOnShow());
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));
    EXPECT_FALSE(ShowsOrderForm(QMVTradePage::Buy));

    // Away and back: still the fund menu and its page.
    TouchTab(QStringLiteral("首页"));
    settle();
    ASSERT_NO_FATAL_FAILURE(OpenBehindMore(QStringLiteral("基金交易")));
    ASSERT_TRUE(waitUntil([&] { return Workspace() == workspace; }));
    settle();
    EXPECT_TRUE(fundsOnShow());
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));
    EXPECT_NE(Loaded<QMVUIFundBaseOUTSearchView>(4001), nullptr);

    // The stock menu is a touch away under segment 0.
    qmv::SegmentedControl* segments = workspace->segTradeSwitch;
    click(segments, segments->segmentRect(0).center());
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    settle();
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
}

TEST_F(FundJourney, TheFundOrdersAndDealsOfTheDateRangeOverSeveralPages)
{
    OpenFunds(QStringLiteral("30000002"), QStringLiteral("555555"));
    const sim::Account* me = broker.Find("30000002");
    ASSERT_NE(me, nullptr);
    const std::size_t index = std::size_t(me - broker.Accounts().data());
    ChooseFund(QStringLiteral("历史委托"));
    auto* orders = Loaded<QMVUIFundSearchLSWTView>(4020);
    ASSERT_NE(orders, nullptr);

    // The bar's range, 30 days ago to yesterday in the local calendar.
    const QDate today = QDate::currentDate();
    const int begin = DateNumber(today.addDays(-30));
    const int end = DateNumber(today.addDays(-1));
    ASSERT_EQ(Asked("135").size(), 1u);
    EXPECT_EQ(Asked("135").back().Field("BeginDate"), std::to_string(begin));
    EXPECT_EQ(Asked("135").back().Field("EndDate"), std::to_string(end));
    int placed = 0, confirmed = 0;
    int oldest = end;
    for (const sim::FundOrder& order : broker.FundOrders())
        if (order.account == index)
        {
            if (order.date >= begin && order.date <= end)
            {
                ++placed;
                oldest = std::min(oldest, order.date);
            }
            confirmed += order.confirmed && order.confirmDate >= begin && order.confirmDate <= end;
        }
    ASSERT_GT(placed, 20) << "three pages of ten";
    EXPECT_EQ(orders->m_ayScrollerData.size(), 10u);
    EXPECT_EQ(orders->m_nsTopLeftData, QStringLiteral("委托日期"));
    EXPECT_EQ(orders->m_ayHeaderData.front(), QStringLiteral("委托时间"));
    EXPECT_GE(RowOf(orders, QStringLiteral("状态"), QStringLiteral("已确认")), 0);
    EXPECT_TRUE(reads(QStringLiteral("确定")));
    shot(QStringLiteral("fund-history"));

    const QStringList last = PageToTheEnd(orders, "135", std::size_t(placed));
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last.back(), QString::number(oldest)) << "the oldest order of the range is the last row";
    ExpectAReversedRangeRefused(orders, "135");

    // The deals: the orders confirmed in the range, none withdrawn.
    ChooseFund(QStringLiteral("历史成交"));
    auto* deals = Loaded<QMVUIFundSearchLSCJView>(4010);
    ASSERT_NE(deals, nullptr);
    ASSERT_EQ(Asked("136").size(), 1u);
    EXPECT_EQ(Asked("136").back().Field("BeginDate"), std::to_string(begin));
    EXPECT_EQ(deals->m_nsTopLeftData, QStringLiteral("确认日期"));
    ASSERT_GT(confirmed, 10);
    EXPECT_EQ(deals->m_ayScrollerData.size(), 10u);
    EXPECT_FALSE(PageToTheEnd(deals, "136", std::size_t(confirmed)).isEmpty());
}

// The profile's fund tab, moved from behind "更多" onto the bar after the
// stock one: it trades on the stock login, with the switch and its two menus.
class FundTabJourney : public FundJourney
{
protected:
    bool AdjustBundle(const QString& settingsFile) override
    {
        return MoveTabOntoBar(settingsFile, QStringLiteral("Fund"));
    }
    // A margin login made on the stock tab, then the fund tab: its workspace,
    // another than the stock tab's, with its switch; `stock` is the stock
    // tab's workspace.
    void MarginLoginThenFundTab(QMVUIBaseJYClientList*& stock, QMVUIBaseJYClientList*& workspace)
    {
        ASSERT_NO_FATAL_FAILURE(
            OpenTradingAs(QStringLiteral("20000001"), QStringLiteral("333333"), QStringLiteral("模拟营业部0002")));
        ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
        ASSERT_TRUE(NotBusy());
        settle();
        stock = Workspace();
        TouchTab(kFundTab);
        ASSERT_TRUE(waitUntil(
            [&] { return (workspace = Workspace()) != nullptr && workspace != stock && workspace->segTradeSwitch; }));
    }
    // The session on show ends and an ordinary one begins on the stock tab;
    // back on the fund tab: the fund menu's first page, made under that
    // login, under the fund segment and its heading.
    void LogOutThenOrdinaryLoginShowsTheFundMenu(QMVUIBaseJYClientList* workspace)
    {
        Choose(QStringLiteral("登出账号"));
        EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
        settle();
        ASSERT_NO_FATAL_FAILURE(OpenTradingAs(QStringLiteral("10000002"), QStringLiteral("222222")));
        ASSERT_TRUE(NotBusy());
        settle();
        TouchTab(kFundTab);
        ASSERT_TRUE(waitUntil([&] { return Workspace() == workspace; }));
        EXPECT_NE(Loaded<QMVUIFundBaseOUTSearchView>(4001), nullptr);
        ASSERT_TRUE(NotBusy());
        settle();
        qmv::SegmentedControl* segments = workspace->segTradeSwitch;
        EXPECT_EQ(segments->count(), 2);
        EXPECT_EQ(segments->selectedIndex(), 1);
        EXPECT_TRUE(workspace->m_pFundView && workspace->m_pFundView->isVisible());
        EXPECT_FALSE(workspace->m_pLeftView->isVisible());
        EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));
    }
    // Logs in on the fund tab, the account added first unless it is listed.
    void LogInOnTheFundTab(const QString& account, const QString& password, bool add)
    {
        TouchTab(kFundTab);
        if (add)
        {
            ASSERT_NO_FATAL_FAILURE(AddAccount(account, password));
            TouchTab(kFundTab);
        }
        ASSERT_NO_FATAL_FAILURE(LogIn(account, password));
        ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr && Workspace() != nullptr; }))
            << (Alert() ? Alert()->message().toStdString() : "no alert");
        ASSERT_TRUE(NotBusy());
        settle();
    }
    const QString kFundTab = QStringLiteral("基金交易");
};

TEST_F(FundTabJourney, ALogoutOnTheFundTabDropsTheStockTabsPageOfTheEndedSession)
{
    OpenTradingAs(QStringLiteral("20000001"), QStringLiteral("333333"), QStringLiteral("模拟营业部0002"));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    ASSERT_TRUE(NotBusy());

    TouchTab(kFundTab);
    ASSERT_TRUE(waitUntil([this] { return Workspace() != nullptr; }));
    ASSERT_TRUE(NotBusy());
    settle();
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    settle();
    ASSERT_NO_FATAL_FAILURE(LogInOnTheFundTab(QStringLiteral("10000002"), QStringLiteral("222222"), true));
    // The login made on the fund tab opens its fund menu's first page.
    EXPECT_NE(Loaded<QMVUIFundBaseOUTSearchView>(4001), nullptr);
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));

    // Back on the stock tab: the ordinary account's first page, and no credit
    // query for it.
    const std::size_t before = server.RequestsOf(sim::Link::Trade).size();
    TouchTab(QStringLiteral("股票交易"));
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    ASSERT_TRUE(NotBusy());
    settle();
    const std::vector<sim::Received> all = server.RequestsOf(sim::Link::Trade);
    for (std::size_t i = before; i < all.size(); ++i)
    {
        const int action = std::atoi(all[i].Field("Action").c_str());
        EXPECT_FALSE(action == 104 || (action >= 400 && action < 500)) << action;
    }
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
}

TEST_F(FundTabJourney, ALogoutWithTheFundMenuOnShowBringsBackTheStockMenuAndItsHeading)
{
    OpenFunds();
    ChooseFund(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    settle();
    ASSERT_NO_FATAL_FAILURE(LogInOnTheFundTab(QStringLiteral("10000001"), QStringLiteral("111111"), false));

    TouchTab(QStringLiteral("股票交易"));
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    QMVUIBaseJYClientList* workspace = Workspace();
    ASSERT_NE(workspace, nullptr);
    settle();
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
    EXPECT_EQ(workspace->segTradeSwitch->selectedIndex(), 0);
    EXPECT_TRUE(workspace->m_pLeftView->isVisible());
    EXPECT_FALSE(workspace->m_pFundView && workspace->m_pFundView->isVisible());
}

TEST_F(FundTabJourney, TheStockSegmentOnTheFundTabKeepsItsHeadingAfterGoingAwayAndBack)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    TouchTab(kFundTab);
    QMVUIBaseJYClientList* workspace = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (workspace = Workspace()) != nullptr && workspace->segTradeSwitch; }));
    ASSERT_TRUE(NotBusy());
    settle();
    qmv::SegmentedControl* segments = workspace->segTradeSwitch;
    ASSERT_EQ(segments->count(), 2);
    click(segments, segments->segmentRect(0).center());
    settle();
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
    TouchTab(QStringLiteral("首页"));
    settle();
    TouchTab(kFundTab);
    ASSERT_TRUE(waitUntil([&] { return Workspace() == workspace; }));
    settle();
    EXPECT_EQ(segments->selectedIndex(), 0);
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
    click(segments, segments->segmentRect(1).center());
    settle();
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));
}

TEST_F(FundTabJourney, ALogoutOnTheStockTabBringsBackTheFundTabsFundMenuWithItsFirstPage)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(NotBusy());
    TouchTab(kFundTab);
    QMVUIBaseJYClientList* workspace = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (workspace = Workspace()) != nullptr && workspace->segTradeSwitch; }));
    ASSERT_TRUE(NotBusy());
    settle();
    qmv::SegmentedControl* segments = workspace->segTradeSwitch;
    ASSERT_EQ(segments->count(), 2);
    click(segments, segments->segmentRect(1).center());
    settle();
    ASSERT_NE(Loaded<QMVUIFundBaseOUTSearchView>(4001), nullptr);
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("基金交易"));

    // The logout and the next login on the stock tab, the fund tab behind.
    TouchTab(QStringLiteral("股票交易"));
    ASSERT_TRUE(waitUntil([&] { return Workspace() != nullptr && Workspace() != workspace; }));
    ASSERT_TRUE(NotBusy());
    settle();
    ASSERT_NO_FATAL_FAILURE(LogOutThenOrdinaryLoginShowsTheFundMenu(workspace));
    EXPECT_EQ(workspace->loginAccount, QStringLiteral("10000002"));
}

TEST_F(FundTabJourney, AMarginLoginAfterAnOrdinarySessionOpensTheFundTabOnItsCreditMenu)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(NotBusy());
    TouchTab(kFundTab);
    QMVUIBaseJYClientList* workspace = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (workspace = Workspace()) != nullptr && workspace->segTradeSwitch; }));
    ASSERT_NE(Loaded<QMVUIFundBaseOUTSearchView>(4001), nullptr);
    ASSERT_TRUE(NotBusy());
    settle();

    // The ordinary session ends on the stock tab and a margin one begins.
    TouchTab(QStringLiteral("股票交易"));
    ASSERT_TRUE(waitUntil([&] { return Workspace() != nullptr && Workspace() != workspace; }));
    ASSERT_TRUE(NotBusy());
    settle();
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    settle();
    ASSERT_NO_FATAL_FAILURE(
        OpenTradingAs(QStringLiteral("20000001"), QStringLiteral("333333"), QStringLiteral("模拟营业部0002")));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    ASSERT_TRUE(NotBusy());
    settle();

    // The fund tab: the credit account's one segment over its credit menu.
    TouchTab(kFundTab);
    ASSERT_TRUE(waitUntil([&] { return Workspace() == workspace; }));
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    ASSERT_TRUE(NotBusy());
    settle();
    qmv::SegmentedControl* segments = workspace->segTradeSwitch;
    EXPECT_EQ(segments->titles(), QStringList{QStringLiteral("融资融券")});
    EXPECT_EQ(segments->selectedIndex(), 0);
    EXPECT_TRUE(workspace->m_pLeftView->isVisible());
    EXPECT_FALSE(workspace->m_pFundView && workspace->m_pFundView->isVisible());
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("融资融券"));
}

class FundTabAfterMarginJourney : public FundTabJourney
{
protected:
    // A margin session ends on the stock tab or on the fund tab itself, the
    // next login, an ordinary one, is made on the stock tab: the fund tab
    // opens on its fund menu.
    void OrdinaryLoginAfterMarginSession(bool onFundTab)
    {
        QMVUIBaseJYClientList* stock = nullptr;
        QMVUIBaseJYClientList* workspace = nullptr;
        ASSERT_NO_FATAL_FAILURE(MarginLoginThenFundTab(stock, workspace));
        ASSERT_TRUE(NotBusy());
        settle();
        ASSERT_EQ(workspace->segTradeSwitch->count(), 1);
        if (!onFundTab)
        {
            TouchTab(QStringLiteral("股票交易"));
            ASSERT_TRUE(waitUntil([&] { return Workspace() == stock; }));
            ASSERT_TRUE(NotBusy());
            settle();
        }
        ASSERT_NO_FATAL_FAILURE(LogOutThenOrdinaryLoginShowsTheFundMenu(workspace));
        EXPECT_FALSE(ShowsOrderForm(QMVTradePage::Buy));
    }
};

TEST_F(FundTabAfterMarginJourney, LoggedOutOnTheStockTab)
{
    OrdinaryLoginAfterMarginSession(false);
}

TEST_F(FundTabAfterMarginJourney, LoggedOutOnTheFundTab)
{
    OrdinaryLoginAfterMarginSession(true);
}

TEST_F(FundTabJourney, TheFundTabSeenLoggedOutOpensOnTheCreditMenuAfterAMarginLogin)
{
    // Touched with nobody logged in, the fund tab asks for the login; the
    // customer puts the sheet away.
    TouchTab(kFundTab);
    QMVLoginViewController* login = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr; }));
    ASSERT_TRUE(NotBusy());
    click(login->btCancel.data());
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr; }));
    settle();

    // A margin login made on the stock tab, then the fund tab again: the
    // credit account's one segment over its menu.
    QMVUIBaseJYClientList* stock = nullptr;
    QMVUIBaseJYClientList* workspace = nullptr;
    ASSERT_NO_FATAL_FAILURE(MarginLoginThenFundTab(stock, workspace));
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    ASSERT_TRUE(NotBusy());
    settle();
    EXPECT_EQ(workspace->segTradeSwitch->titles(), QStringList{QStringLiteral("融资融券")});
    EXPECT_EQ(workspace->segTradeSwitch->selectedIndex(), 0);
    EXPECT_TRUE(workspace->m_pLeftView->isVisible());
    EXPECT_FALSE(workspace->m_pFundView && workspace->m_pFundView->isVisible());
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("融资融券"));
}
