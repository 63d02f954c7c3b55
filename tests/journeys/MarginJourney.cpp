// The margin customer's trading through the credit menu against the
// simulated broker: every entry opens; a financed buy raises the debt and a
// cash repayment lowers it by the exact amount; a margin order is listed and
// withdrawn; collateral moves both ways; a vote goes; money moves between the
// bank and the margin account to the cent, once; the margin password changes.
#include "TradeJourney.h"
#include "screens/margin/QMVUISearchRZRQViews.h"
#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"
#include "screens/margin/QMVUIStockRZRQFundReturnView.h"
#include "screens/margin/QMVUIStockRZRQHZView.h"
#include "screens/margin/QMVUIStockRZRQVotingView.h"
#include "screens/margin/QMVUIStockTradeRZRQChangePWView.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "trade/QMVTradePageKind.h"

#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

namespace
{
// Broker lookups in this file spell the same number as a plain std::string literal, so a change
// here has to be made in those literals too.
const QString kCustomer = QStringLiteral("20000001");
// The simulated customer's one password: the transfer tests also type it as the bank password and
// as the fund password.
const QString kPassword = QStringLiteral("333333");

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

// The tests reach a page through the menu entry a customer would touch, fill it by typing and
// tapping, and then compare what the page says with the simulated broker's own record. The fatal
// assertions inside the void helpers return from the helper alone, so a test that cannot go on
// without one wraps the call in ASSERT_NO_FATAL_FAILURE or checks a pointer afterwards.
class MarginJourney : public TradeJourney
{
protected:
    // Logging in goes through the ordinary trading login. The wait for "融资买入" then tells a margin
    // customer from a stock one, because a menu without that entry gives a negative index.
    void OpenCredit()
    {
        OpenTradingAs(kCustomer, kPassword, QStringLiteral("模拟营业部0002"));
        // A credit account's stock login puts the credit menu in place.
        ASSERT_TRUE(waitUntil([this] { return Workspace()->GetMenuIDIndexByName(QStringLiteral("融资买入")) >= 0; }));
    }
    // Returns a reference into the broker's account, so every call shows the state at that moment.
    // A value to compare against later has to be copied out first, as the debt and cash figures
    // are below. The account must exist, since the result of Find is dereferenced directly.
    const sim::Credit& Credit() const { return broker.Find("20000001")->credit; }
    // A security that is not in the list counts as a quantity of 0, so a test needs no separate
    // case for a holding that was never there.
    std::int64_t Held(const std::vector<sim::Holding>& holdings, const std::string& code) const
    {
        for (const auto& h : holdings)
            if (h.code == code)
                return h.quantity;
        return 0;
    }
    // Both members must be zero; either one still set means the requester has work under way.
    static bool Idle(QMVBaseJYComm* requester) { return requester->m_cWaitRecvData == 0 && requester->m_cSend == 0; }
    // Returns null when the page does not load. When the page loads but its ticket stays empty or
    // busy, the failure is recorded and the ticket is still returned. The ticket is waited for
    // until it shows a name and is idle, so that an answer still on its way does not land in the
    // middle of what the test types next.
    QMVUIBaseBuySaleView* Ticket(int pageId)
    {
        QMVUIBaseSearchViewBS* page = Loaded<QMVUIBaseSearchViewBS>(pageId);
        if (!page)
            return nullptr;
        QMVUIBaseBuySaleView* ticket = page->m_pDateView();
        EXPECT_TRUE(
            waitUntil([&] { return !ticket->nameLabel()->text().isEmpty() && Idle(ticket->Requester()); }, 20000));
        return ticket;
    }
    // The code typed into the emptied ticket, answered.
    void TypeCode(QMVUIBaseBuySaleView* ticket, const QString& code)
    {
        // Ticket waits for a security's name, so the ticket already holds a code here. Without
        // clearing it the typed digits would meet the old ones.
        Tap(ticket->toolbar(), QStringLiteral("清空"));
        typeText(ticket->codeField(), code);
        // The price is awaited along with the name because the order tests never type one: they
        // send the price the ticket filled in or the one picked from a quote button.
        ASSERT_TRUE(waitUntil(
            [&]
            {
                return !ticket->nameLabel()->text().isEmpty() && !ticket->priceField()->text().isEmpty() &&
                       Idle(ticket->Requester());
            },
            20000));
    }
    // "确定", then "确定" of its confirmation: the broker's word.
    QString ConfirmAndSend(QWidget* toolbar, const QString& title = QStringLiteral("确定"))
    {
        Tap(toolbar, title);
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion can stand only in a function
        // returning void, and this one returns the answer's text.
        EXPECT_TRUE(waitUntil([&] { return Alert() != nullptr; }));
        Tap(Alert(), QStringLiteral("确定"));
        return TakeAlert();
    }
    // Waits for a current page of class T that also carries the given id, as the class alone need
    // not tell two pages apart. After a timeout the failure is recorded and the result is whatever
    // the last try found, which may be null.
    template <class T>
    T* Form(int pageId)
    {
        T* form = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (form = Page<T>()) && form->pageType() == pageId; }));
        return form;
    }
    // An entry may stand in the menu on show or behind "信用业务". That group is opened only when the
    // entry is missing, so a test can call this several times in a row while the inner menu is
    // still in place.
    void Sub(const QString& entry)
    {
        if (Workspace()->GetMenuIDIndexByName(entry) < 0)
            Choose(QStringLiteral("信用业务"));
        ASSERT_TRUE(waitUntil([&] { return Workspace()->GetMenuIDIndexByName(entry) >= 0; })) << entry.toStdString();
        Choose(entry);
    }
    // Chooses the row in the form's list, with the list's own "确定".
    void PickRow(int row)
    {
        QMVCMyComboxView* combo = nullptr;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                // The search is repeated on every try because the list appears some time after the
                // click that asks for it. Its sheet must also be visible before a row is set and
                // the button pressed.
                const auto open = window().findChildren<QMVCMyComboxView*>();
                combo = open.isEmpty() ? nullptr : open.front();
                return combo && combo->m_baseSheet() && combo->m_baseSheet()->isVisible();
            }));
        combo->m_PickerView()->setSelectedRow(row);
        QAbstractButton* ok = ButtonIn(combo->m_baseSheet(), QStringLiteral("确定"));
        ASSERT_NE(ok, nullptr);
        click(ok);
        // The list has to be gone from the window's children, not merely hidden. Otherwise the
        // next search could find this old list instead of a new one.
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
    }
    // Turns an amount on show into whole cents, so amounts are compared as integers without
    // rounding: "100.05" becomes 10005. Text that does not parse fails the test and is printed.
    std::int64_t Cents(const QString& text) const
    {
        std::int64_t cents = 0;
        EXPECT_TRUE(sim::ParseCents(text.toStdString(), &cents)) << text.toStdString();
        return cents;
    }
};

TEST_F(MarginJourney, EveryCreditEntryShowsItsFormOrItsRows)
{
    OpenCredit();
    std::set<int> shown;
    ASSERT_NO_FATAL_FAILURE(ShowEveryEntry(&shown));
    // Each of these page ids must have been shown. Further ids in the set do no harm, so a new
    // menu entry does not break the test until its id is added here.
    for (int id : {4552, 4553, 4554, 4555, 4556, 4557, 4559, 4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567,
                   4568, 4570, 4572, 4573, 4574, 4575, 4576, 4577, 4580, 4581, 4582, 4583, 4585, 4587, 4601})
        EXPECT_TRUE(shown.contains(id)) << id;
}

TEST_F(MarginJourney, TheCreditMenuKeepsItsHeadingAfterGoingAwayAndBack)
{
    OpenCredit();
    EXPECT_TRUE(waitUntil([this] { return WorkspaceTitle() == QStringLiteral("融资融券"); }))
        << WorkspaceTitle().toStdString();
    // The trading tab's own name is "股票交易", which is also the heading of an ordinary login. A
    // heading rebuilt from the tab on the way back would therefore show up as the wrong text.
    for (const char* away : {"首页", "我的自选"})
    {
        TouchTab(QString::fromUtf8(away));
        settle();
        TouchTab(QStringLiteral("股票交易"));
        ASSERT_TRUE(waitUntil([this] { return Workspace() != nullptr; })) << away;
        settle();
        EXPECT_EQ(WorkspaceTitle(), QStringLiteral("融资融券")) << away;
    }
}

TEST_F(MarginJourney, AStockLoginAfterAMarginLogoutAsksNothingOfTheCreditSide)
{
    OpenCredit();
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    // The margin session's queries must be finished before the logout, or their requests could be
    // mistaken for ones made by the login that follows.
    ASSERT_TRUE(NotBusy());
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    settle();

    // Marks where the margin session's requests end. The loop below starts at this index and so
    // judges the second customer's requests alone.
    const std::size_t before = server.RequestsOf(sim::Link::Trade).size();
    OpenTradingAs(QStringLiteral("10000002"), QStringLiteral("222222"));
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    ASSERT_TRUE(NotBusy());
    settle();
    // No alert reads as an empty string here, so if one does appear the failure prints its
    // message.
    EXPECT_EQ(Alert() ? Alert()->message().toStdString() : "", "");
    const std::vector<sim::Received> all = server.RequestsOf(sim::Link::Trade);
    for (std::size_t i = before; i < all.size(); ++i)
    {
        // atoi gives 0 for an empty or non-numeric field, which falls outside both refused cases.
        const int action = std::atoi(all[i].Field("Action").c_str());
        // Action 104 is the request the margin login makes. The range from 400 to 499 takes in the
        // credit side's transfer, balance and password requests, 425, 427 and 432, which later
        // tests look for.
        EXPECT_FALSE(action == 104 || (action >= 400 && action < 500)) << action;
    }
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
    EXPECT_EQ(Workspace()->segTradeSwitch->count(), 2);
}

TEST_F(MarginJourney, AFinancedBuyRaisesTheDebtAndACashRepaymentLowersItByTheExactAmount)
{
    OpenCredit();
    Choose(QStringLiteral("融资买入"));
    QMVUIBaseBuySaleView* ticket = Ticket(4554);
    ASSERT_NE(ticket, nullptr);
    TypeCode(ticket, QStringLiteral("600000"));
    // The order must go out under the credit account, the one starting with E; the customer's
    // ordinary account starts with A.
    EXPECT_EQ(ticket->accountField()->text(), QStringLiteral("E200000001"));
    typeText(ticket->countField(), QStringLiteral("100"));
    shot(QStringLiteral("margin-buy"));
    const QString answer = ConfirmAndSend(ticket->toolbar());
    EXPECT_TRUE(answer.startsWith(QStringLiteral("委托已受理"))) << answer.toStdString();
    // The price is the ask: the order fills against the market.
    const sim::Security* share = market.Find(0x1101, "600000");
    // At most 30 ticks are tried, and the loop ends as soon as the broker shows a debt. Each round
    // moves the market clock one tick, puts the last price at the best ask so that the buy can
    // match, and opens the funds page to give the application and the broker time to work.
    for (int tick = 0; tick < 30 && Credit().DebtCents() == 0; ++tick)
    {
        market.SetNow(market.Now() + sim::Market::kTickSeconds);
        market.ScriptPrice(*share, market.QuoteOf(*share).ask[0]);
        Choose(QStringLiteral("资金查询"));
        ASSERT_TRUE(waitUntil([&] { return Loaded<QMVUIBaseSearchView>(4562) != nullptr; }));
    }
    // Copied once after the fill. The assets page, the repayment form and the broker's balance
    // after the repayment are all measured against this figure.
    const std::int64_t debt = Credit().DebtCents();
    ASSERT_GT(debt, 0);

    Choose(QStringLiteral("资产负债查询"));
    QMVUIBaseSearchView* assets = Loaded<QMVUIBaseSearchView>(4566);
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(Cents(Cell(assets, 0, QStringLiteral("融资负债"))), debt);
    shot(QStringLiteral("margin-assets"));

    Sub(QStringLiteral("现金还款"));
    auto* repay = Form<QMVUIStockRZRQFundReturnView>(4570);
    ASSERT_NE(repay, nullptr);
    // The amount due is read only once the currency is on show, as the form starts out without its
    // data.
    ASSERT_TRUE(waitUntil([&] { return repay->T_KindOfMoneyType->text() == QStringLiteral("人民币"); }));
    EXPECT_EQ(Cents(repay->T_NeedToPay->text()), debt);
    typeText(repay->T_Volume, QStringLiteral("100.05"));
    shot(QStringLiteral("margin-repay"));
    Tap(repay->toolbar(), QStringLiteral("确定"));
    // Comparing with the form's own confirmation makes sure that "确定" is tapped on the question
    // and not on some other message.
    ASSERT_TRUE(waitUntil([&] { return Alert() && Alert() == repay->confirmation(); }));
    EXPECT_TRUE(Alert()->message().contains(QStringLiteral("还款金额:100.05")));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("还款成功")));
    // 100.05 is 10005 cents, and the debt must fall by exactly that, with no rounding.
    EXPECT_EQ(Credit().DebtCents(), debt - 10005);

    // Without an amount nothing goes.
    const auto before = server.RequestsOf(sim::Link::Trade).size();
    repay->T_Volume->setNewString(QString());
    Tap(repay->toolbar(), QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("请输入还款金额！"));
    EXPECT_EQ(server.RequestsOf(sim::Link::Trade).size(), before);
}

TEST_F(MarginJourney, AMarginOrderIsListedAndWithdrawn)
{
    OpenCredit();
    Choose(QStringLiteral("普通买入"));
    QMVUIBaseBuySaleView* ticket = Ticket(4552);
    ASSERT_NE(ticket, nullptr);
    TypeCode(ticket, QStringLiteral("600000"));
    // The lowest bid on show: the order waits.
    click(ticket->quoteButton(7));
    typeText(ticket->countField(), QStringLiteral("200"));
    EXPECT_TRUE(ConfirmAndSend(ticket->toolbar()).startsWith(QStringLiteral("委托已受理")));
    // The simulated broker's book holds this one order, so index 0 can stand for it in the rest of
    // the test.
    ASSERT_EQ(broker.Orders().size(), 1u);
    ASSERT_TRUE(broker.Orders()[0].credit && broker.Orders()[0].Open());

    Choose(QStringLiteral("委托撤单"));
    auto* orders = Loaded<QMVUISearchRZRQWithdrawView>(4561);
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(orders->Requester()->m_ayGridData.size(), 1u);
    EXPECT_EQ(Cell(orders, 0, QStringLiteral("合同号")), Qs(broker.Orders()[0].contact));
    Tap(orders->toolbar(), QStringLiteral("撤单"));
    ASSERT_TRUE(waitUntil([&] { return Alert() && Alert() == orders->confirmation(); }));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("撤单成功"));
    EXPECT_FALSE(broker.Orders()[0].Open());
    // A waiting buy ties up cash; withdrawing it must release all of it.
    EXPECT_EQ(Credit().frozenCents, 0);
    // The withdrawn order stays in the list, so row 0 is still the same order and only its "可撤"
    // column turns to "否".
    EXPECT_TRUE(waitUntil([&] { return Cell(orders, 0, QStringLiteral("可撤")) == QStringLiteral("否"); }, 20000))
        << "the list reloads with it withdrawn";
}

TEST_F(MarginJourney, CollateralMovesBothWays)
{
    OpenCredit();
    Sub(QStringLiteral("担保品划转"));
    auto* form = Form<QMVUIStockRZRQHZView>(4560);
    ASSERT_NE(form, nullptr);
    typeText(form->T_StockCode, QStringLiteral("600036"));
    Tap(form->toolbar(), QStringLiteral("刷新"));
    // 5000 is what the ordinary account holds at the start. Moving 1000 out leaves the 4000
    // expected below.
    ASSERT_TRUE(waitUntil([&] { return form->L_lblCanUseMoney->text() == QStringLiteral("5000"); }, 20000));
    EXPECT_EQ(form->T_NormalAccount->text(), QStringLiteral("A200000001"));
    EXPECT_EQ(form->T_CreditAccount->text(), QStringLiteral("E200000001"));
    EXPECT_FALSE(form->L_lblStockName->text().isEmpty());
    typeText(form->T_UsedAmount, QStringLiteral("1000"));
    shot(QStringLiteral("margin-collateral"));
    Tap(form->toolbar(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("担保品划转成功")));
    // A reference to the broker's live account, so the same name gives the new holdings after each
    // transfer.
    const sim::Account& me = *broker.Find("20000001");
    EXPECT_EQ(Held(me.holdings, "600036"), 4000);
    EXPECT_EQ(Held(me.credit.holdings, "600036"), 1000);

    // The other way: the usable quantity is the credit account's.
    click(form->B_KindOfDirection);
    // Opens the list of directions, in which row 1 is the way from the credit account back to the
    // ordinary one.
    PickRow(1);
    ASSERT_TRUE(waitUntil([&] { return form->L_lblCanUseMoney->text() == QStringLiteral("1000"); }, 20000));
    // Replaces whatever the field holds, where typing could add to it. With 400 moved back the
    // ordinary account goes from 4000 to 4400 and the credit account from 1000 to 600.
    form->T_UsedAmount->setNewString(QStringLiteral("400"));
    Tap(form->toolbar(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("担保品划转成功")));
    EXPECT_EQ(Held(me.holdings, "600036"), 4400);
    EXPECT_EQ(Held(me.credit.holdings, "600036"), 600);

    // Another code typed: the former accounts go, and nothing is sent.
    const auto before = server.RequestsOf(sim::Link::Trade).size();
    form->T_StockCode->setNewString(QString());
    typeText(form->T_StockCode, QStringLiteral("600000"));
    EXPECT_TRUE(form->T_CreditAccount->text().isEmpty());
    Tap(form->toolbar(), QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐户信息出错，请重试！"));
    EXPECT_EQ(server.RequestsOf(sim::Link::Trade).size(), before);
}

TEST_F(MarginJourney, AVoteGoesForAHeldSecurity)
{
    OpenCredit();
    Sub(QStringLiteral("投票"));
    auto* form = Form<QMVUIStockRZRQVotingView>(4572);
    ASSERT_NE(form, nullptr);
    // The voting account is filled in by the form some time after it opens, so typing waits until
    // the credit account is there.
    ASSERT_TRUE(waitUntil([&] { return form->T_KindOfAccount->text() == QStringLiteral("E200000001"); }, 20000));
    typeText(form->T_StockCode, QStringLiteral("600000"));
    typeText(form->SeliverMoney, QStringLiteral("1"));
    typeText(form->m_Volume, QStringLiteral("1"));
    shot(QStringLiteral("margin-vote"));
    Tap(form->toolbar(), QStringLiteral("投票"));
    ASSERT_TRUE(waitUntil([&] { return Alert() && Alert() == form->confirmation(); }));
    EXPECT_TRUE(Alert()->message().contains(QStringLiteral("确认投票?")));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("投票已受理")));
    ASSERT_EQ(Credit().votes.size(), 1u);
    // The broker receives the motion with two decimals, so a typed 1 is recorded as "1.00".
    EXPECT_EQ(Credit().votes[0].motion, "1.00");
    EXPECT_EQ(Credit().votes[0].opinion, "同意");
}

TEST_F(MarginJourney, MoneyMovesBetweenTheBankAndTheMarginAccountToTheCentOnce)
{
    OpenCredit();
    const sim::Account& me = *broker.Find("20000001");
    // The three starting balances are copied, because the account they come from changes with each
    // transfer.
    const std::int64_t bank = me.bankCents;
    const std::int64_t credit = Credit().cashCents;
    const std::int64_t stock = me.cashCents;
    // Nine significant digits are more than a 32-bit float can keep: it would turn 1234567.89 into
    // 1234567.875. An amount passed through one on its way would miss the cent.
    constexpr std::int64_t kAmount = 123456789; // 1234567.89

    Sub(QStringLiteral("信用银行转证券"));
    auto* in = Form<QMVUIStockRZRQBankCardTrans>(4580);
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(waitUntil([&] { return in->bankField()->text() == QStringLiteral("模拟银行"); }, 20000));
    EXPECT_TRUE(in->bankPasswordField()->isVisible() && in->fundPasswordField()->isVisible());
    EXPECT_EQ(in->fundAccountField(), nullptr);
    // A wrong bank password: the broker refuses and no money moves.
    typeText(in->amountField(), QStringLiteral("1234567.89"));
    typeText(in->bankPasswordField(), QStringLiteral("000000"));
    Tap(in->toolbar(), QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("转账失败：密码错误"));
    EXPECT_EQ(me.bankCents, bank);
    EXPECT_EQ(Credit().cashCents, credit);

    // Only the password is entered again. The amount typed before the refusal must still be in its
    // field, and the request checked below proves that it was sent.
    in->bankPasswordField()->clearShowData();
    typeText(in->bankPasswordField(), kPassword);
    Tap(in->toolbar(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("转账成功")));
    // The refused try and the accepted one make two requests; a third would mean that one tap sent
    // the transfer twice.
    ASSERT_EQ(Asked("425").size(), 2u);
    EXPECT_EQ(Asked("425").back().Field("BANKVOLUME"), "1234567.890000");
    EXPECT_EQ(me.bankCents, bank - kAmount);
    EXPECT_EQ(Credit().cashCents, credit + kAmount);
    EXPECT_EQ(me.cashCents, stock) << "the ordinary account is untouched";

    Sub(QStringLiteral("信用证券转银行"));
    auto* out = Form<QMVUIStockRZRQBankCardTransDealer>(4581);
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !out->bankField()->text().isEmpty(); }, 20000));
    // Towards the bank the page asks for the fund password and has no field for the bank's, the
    // reverse of what the broker's refusal above turned on.
    EXPECT_EQ(out->bankPasswordField(), nullptr);
    typeText(out->amountField(), QStringLiteral("1234567.89"));
    typeText(out->fundPasswordField(), kPassword);
    shot(QStringLiteral("margin-transfer"));
    Tap(out->toolbar(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("转账成功")));
    // The requests are counted once the application is quiet, so a repeated transfer sent late
    // would be counted as well.
    ASSERT_TRUE(NotBusy());
    EXPECT_EQ(Asked("425").size(), 3u) << "each transfer once";
    // The same amount went in and came out, so both balances must be back at their starting
    // figures to the cent.
    EXPECT_EQ(me.bankCents, bank);
    EXPECT_EQ(Credit().cashCents, credit);

    // The margin account's history lists its own three transfers only.
    Sub(QStringLiteral("信用转账流水"));
    auto* history = Loaded<QMVUIStockRZRQBankCardTransHistory>(4582);
    ASSERT_NE(history, nullptr);
    // The three are the refused transfer, the one in and the one out, so a refusal is listed too.
    EXPECT_EQ(history->m_ayScrollerData.size(), 3u);

    // The balance page has no currency row and names the bank's balance.
    Sub(QStringLiteral("信用查询余额"));
    auto* balance = Form<QMVUIStockRZRQBankCardTransBalance>(4583);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->moneyField(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !balance->bankField()->text().isEmpty(); }, 20000));
    typeText(balance->bankPasswordField(), kPassword);
    Tap(balance->toolbar(), QStringLiteral("确定"));
    // The expected text is built from the starting balance, which holds again because the two
    // transfers cancelled out.
    EXPECT_EQ(TakeAlert(), QStringLiteral("模拟银行人民币余额：") + Qs(sim::CentsText(bank)));
    // With no currency row to choose from, the page still has to send a currency, and it must be
    // 0.
    EXPECT_EQ(Asked("427").back().Field("MONEYTYPE"), "0");
}

TEST_F(MarginJourney, TheMarginPasswordChangesAndOnlyTheNewOneLogsIn)
{
    OpenCredit();
    Choose(QStringLiteral("密码修改"));
    auto* form = Form<QMVUIStockTradeRZRQChangePWView>(4585);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->tfNewPW->m_lblPlaceHolder()->text(), QStringLiteral("新的交易密码"));
    // A wrong old password: the broker refuses and the password stays.
    typeText(form->tfOldPW.data(), QStringLiteral("111111"));
    typeText(form->tfNewPW.data(), QStringLiteral("654321"));
    typeText(form->tfAgain.data(), QStringLiteral("654321"));
    Tap(form, QStringLiteral("确定"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("原密码错误"));
    EXPECT_EQ(broker.Find("20000001")->password, kPassword.toStdString());
    EXPECT_TRUE(LoggedIn());

    // Empties what the refused try may have left, so that the next digits are not added to the old
    // ones.
    for (QMVUINumTextField* field : {form->tfOldPW.data(), form->tfNewPW.data(), form->tfAgain.data()})
        field->clearShowData();
    typeText(form->tfOldPW.data(), kPassword);
    // The new password stops at six digits.
    typeText(form->tfNewPW.data(), QStringLiteral("6543217"));
    EXPECT_EQ(form->tfNewPW->text(), QStringLiteral("654321"));
    typeText(form->tfAgain.data(), QStringLiteral("654321"));
    shot(QStringLiteral("margin-password"));
    Tap(form, QStringLiteral("确定"));
    // The broker's word, then the logout, and the login sheet under the word.
    const auto shows = [this](const QString& text)
    {
        for (auto* alert : window().findChildren<qmv::Alert*>())
            if (alert->isVisible() && alert->message() == text)
                return true;
        return false;
    };
    // Both must hold at the same moment: the message has to be still on show when the logout has
    // already happened.
    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("密码已修改")) && !LoggedIn(); }));
    ASSERT_EQ(Asked("432").size(), 2u);
    EXPECT_EQ(Asked("432").back().Field("PASSWORDTYPE"), "2");
    EXPECT_EQ(broker.Find("20000001")->password, "654321");

    // The old password is refused, the new one logs in.
    AnswerAlerts();
    // The login sheet may have come up by itself after the logout. The tab is touched only when it
    // has not.
    if (!LoginSheet())
        TouchTab(QStringLiteral("股票交易"));
    QMVLoginViewController* login = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr && !login->pickerData.isEmpty(); }));
    // The row is looked up by account number instead of being assumed, and indexOf gives -1 for a
    // missing account, which the next check stops.
    const int row = int(login->pickerData.indexOf(kCustomer));
    ASSERT_GE(row, 0);
    click(login->btnSelectAccount.data());
    PickRow(row);
    typeText(login->tfPasswd.data(), kPassword);
    click(login->btLogin.data());
    EXPECT_EQ(TakeAlert(), QStringLiteral("账号或密码错误"));
    EXPECT_FALSE(LoggedIn());
    // The sheet is fetched again after the refusal, so the pointer from before the failed login is
    // not relied on.
    login = LoginSheet();
    ASSERT_NE(login, nullptr);
    login->tfPasswd->clear();
    typeText(login->tfPasswd.data(), QStringLiteral("654321"));
    click(login->btLogin.data());
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr; }));
}

// The profile's credit tab, moved from behind "更多" onto the bar after the
// stock one.
class MarginTabJourney : public MarginJourney
{
protected:
    // Changes the bundle's settings file so that the tests of this class find the credit tab on
    // the bar, and passes on whether the move worked.
    bool AdjustBundle(const QString& settingsFile) override
    {
        return MoveTabOntoBar(settingsFile, QStringLiteral("Margin"));
    }
    // The account added and logged in from the sheet that the credit tab asks
    // for the margin login with.
    void LogInOnTheCreditTab()
    {
        TouchTab(kCreditTab);
        AddAccount(kCustomer, kPassword, QStringLiteral("模拟营业部0002"));
        // Adding the account leaves the tab to be touched again, and it is this touch that must
        // bring up a sheet of the margin kind and not of the stock kind.
        TouchTab(kCreditTab);
        ASSERT_TRUE(
            waitUntil([this] { return LoginSheet() && LoginSheet()->m_cLoginType == QMVTradeLoginKind::Margin; }));
        LogIn(kCustomer, kPassword);
        // The login counts as finished when the margin kind is marked as logged in, the sheet has
        // gone and a workspace is there. Tests use the workspace right after this, so the login
        // mark alone would be too early.
        ASSERT_TRUE(waitUntil(
            [this]
            {
                return QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Margin) && LoginSheet() == nullptr &&
                       Workspace() != nullptr;
            }))
            << (Alert() ? Alert()->message().toStdString() : "no alert");
    }
    // Serves both as the name of the tab to touch and as the heading its workspace must show.
    const QString kCreditTab = QStringLiteral("融资融券");
};

TEST_F(MarginTabJourney, AMarginLoginOnTheCreditTabShowsItsAccount)
{
    ASSERT_NO_FATAL_FAILURE(LogInOnTheCreditTab());
    QMVUIBaseJYClientList* workspace = Workspace();
    ASSERT_TRUE(workspace->tfAccount);
    // The workspace shows the account number masked. The expected text is made with the
    // application's own function, so the test does not depend on how the mask looks.
    const QString masked = QString::fromStdString(QMVJYAccountOperate::EncryptString("20000001", 2, 0));
    EXPECT_TRUE(waitUntil([&] { return workspace->tfAccount->text() == masked; }))
        << workspace->tfAccount->text().toStdString();
    // The workspace opens its first entry's form under its own title.
    EXPECT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    EXPECT_EQ(WorkspaceTitle(), kCreditTab);
    ASSERT_TRUE(NotBusy());
    shot(QStringLiteral("margin-after-login"));
}

TEST_F(MarginTabJourney, AStockLoginAndThenAnotherCustomersMarginLoginEachTradeOnTheirOwnTab)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    ASSERT_TRUE(NotBusy());

    // The credit tab asks for its own login, which the broker takes for the
    // customer it names, beside the stock login in force.
    ASSERT_NO_FATAL_FAILURE(LogInOnTheCreditTab());
    // The latest margin login request must name the credit customer, not the stock customer who is
    // still logged in.
    EXPECT_EQ(Asked("104").back().Field("account"), "20000001");
    // The page, the masked account on it and the global current account must all agree. Checking
    // the three together catches a tab that looks right while its orders would go out under the
    // other login. The workspace is fetched on every try because touching a tab changes it.
    const auto onShow = [this](int page, const char* account)
    {
        QMVUIBaseJYClientList* workspace = Workspace();
        const QString masked = QString::fromStdString(QMVJYAccountOperate::EncryptString(account, 2, 0));
        return workspace && ShowsOrderForm(page) && workspace->tfAccount->text() == masked &&
               g_nsCurLoginAccount == account;
    };
    EXPECT_TRUE(waitUntil([&] { return onShow(QMVTradePage::CreditBuy, "20000001"); }));
    EXPECT_EQ(WorkspaceTitle(), kCreditTab);
    EXPECT_EQ(Alert(), nullptr);

    // Each tab trades on its own login.
    TouchTab(QStringLiteral("股票交易"));
    EXPECT_TRUE(waitUntil([&] { return onShow(QMVTradePage::Buy, "10000001"); }));
    EXPECT_EQ(WorkspaceTitle(), QStringLiteral("股票交易"));
    // Going back checks that the visit to the stock tab has not replaced the margin login.
    TouchTab(kCreditTab);
    EXPECT_TRUE(waitUntil([&] { return onShow(QMVTradePage::CreditBuy, "20000001"); }));
    ASSERT_TRUE(NotBusy());
    shot(QStringLiteral("margin-after-stock"));
}

TEST_F(MarginTabJourney, LoggingOutOnTheCreditTabEndsItsLogin)
{
    ASSERT_NO_FATAL_FAILURE(LogInOnTheCreditTab());
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    // Its "登出账号" closes the trading link, and with it every login on it.
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Margin));
    // The list of logged-in accounts is emptied as a whole, not just the margin entry.
    EXPECT_TRUE(g_LoginAccountArray.empty());
    // The credit tab asks for the login again.
    TouchTab(kCreditTab);
    EXPECT_TRUE(waitUntil([this] { return LoginSheet() && LoginSheet()->m_cLoginType == QMVTradeLoginKind::Margin; }));
}

TEST_F(MarginTabJourney, ALogoutWhileAQueryIsOutSaysOnlyThatTheAccountHasLoggedOut)
{
    ASSERT_NO_FATAL_FAILURE(LogInOnTheCreditTab());
    // A slow broker: the first page's queries are still out at the logout.
    server.FaultsOf(sim::Link::Trade).delayMs = 1500;
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    // The visible progress shows that a query really is unanswered. Without this the logout could
    // come after the last answer and the test would pass without trying its case.
    ASSERT_TRUE(g_pNewProgress && g_pNewProgress->isVisible());
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    // Back to normal speed before waiting for quiet and opening the login sheet.
    server.FaultsOf(sim::Link::Trade).delayMs = 0;
    // The queries cut off by the logout are not a broken link: nothing more
    // is said, and the next touch is the customer's.
    ASSERT_TRUE(NotBusy());
    // Gives a late message time to appear; checking at once could miss it.
    settle();
    EXPECT_EQ(Alert(), nullptr) << (Alert() ? Alert()->message().toStdString() : "");
    TouchTab(kCreditTab);
    EXPECT_TRUE(waitUntil([this] { return LoginSheet() && LoginSheet()->m_cLoginType == QMVTradeLoginKind::Margin; }));
}
