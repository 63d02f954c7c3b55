// The margin customer's trading through the credit menu against the
// simulated broker: every entry opens; a financed buy raises the debt and a
// cash repayment lowers it by the exact amount; a margin order is listed and
// withdrawn; collateral moves both ways; a vote goes.
#include "TradeJourney.h"
#include "screens/margin/QMVUISearchRZRQViews.h"
#include "screens/margin/QMVUIStockRZRQFundReturnView.h"
#include "screens/margin/QMVUIStockRZRQHZView.h"
#include "screens/margin/QMVUIStockRZRQVotingView.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUITradeGridView.h"

#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr int kRowHeight = 34;
const QString kCustomer = QStringLiteral("20000001");
const QString kPassword = QStringLiteral("333333");

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

class MarginJourney : public TradeJourney
{
protected:
    void OpenCredit()
    {
        OpenTradingAs(kCustomer, kPassword, QStringLiteral("模拟营业部0002"));
        // A credit account's stock login puts the credit menu in place.
        ASSERT_TRUE(waitUntil([this] { return Workspace()->GetMenuIDIndexByName(QStringLiteral("融资买入")) >= 0; }));
    }
    const sim::Credit& Credit() const { return broker.Find("20000001")->credit; }
    std::int64_t Held(const std::vector<sim::Holding>& holdings, const std::string& code) const
    {
        for (const auto& h : holdings)
            if (h.code == code)
                return h.quantity;
        return 0;
    }
    static bool Idle(QMVBaseJYComm* requester) { return requester->m_cWaitRecvData == 0 && requester->m_cSend == 0; }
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
        Tap(ticket->toolbar(), QStringLiteral("清空"));
        typeText(ticket->codeField(), code);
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
        EXPECT_TRUE(waitUntil([&] { return Alert() != nullptr; }));
        Tap(Alert(), QStringLiteral("确定"));
        return TakeAlert();
    }
    template <class T>
    T* Form(int pageId)
    {
        T* form = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (form = Page<T>()) && form->pageType() == pageId; }));
        return form;
    }
    static QString Cell(const QMVUIBaseSearchView* page, int row, const QString& title)
    {
        const int column = int(page->m_ayHeaderData.indexOf(title));
        if (column < 0 || row >= int(page->m_ayScrollerData.size()) ||
            column >= page->m_ayScrollerData[std::size_t(row)].size())
            return {};
        return page->m_ayScrollerData[std::size_t(row)][column];
    }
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
                const auto open = window().findChildren<QMVCMyComboxView*>();
                combo = open.isEmpty() ? nullptr : open.front();
                return combo && combo->m_baseSheet() && combo->m_baseSheet()->isVisible();
            }));
        combo->m_PickerView()->setSelectedRow(row);
        QAbstractButton* ok = ButtonIn(combo->m_baseSheet(), QStringLiteral("确定"));
        ASSERT_NE(ok, nullptr);
        click(ok);
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
    }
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
    for (int id : {4552, 4553, 4554, 4555, 4556, 4557, 4559, 4560, 4561, 4562, 4563, 4564, 4565,
                   4566, 4567, 4568, 4570, 4572, 4573, 4574, 4575, 4576, 4577, 4587, 4601})
        EXPECT_TRUE(shown.contains(id)) << id;
}

TEST_F(MarginJourney, AFinancedBuyRaisesTheDebtAndACashRepaymentLowersItByTheExactAmount)
{
    OpenCredit();
    Choose(QStringLiteral("融资买入"));
    QMVUIBaseBuySaleView* ticket = Ticket(4554);
    ASSERT_NE(ticket, nullptr);
    TypeCode(ticket, QStringLiteral("600000"));
    EXPECT_EQ(ticket->accountField()->text(), QStringLiteral("E200000001"));
    typeText(ticket->countField(), QStringLiteral("100"));
    shot(QStringLiteral("margin-buy"));
    const QString answer = ConfirmAndSend(ticket->toolbar());
    EXPECT_TRUE(answer.startsWith(QStringLiteral("委托已受理"))) << answer.toStdString();
    // The price is the ask: the order fills against the market.
    const sim::Security* share = market.Find(0x1101, "600000");
    for (int tick = 0; tick < 30 && Credit().DebtCents() == 0; ++tick)
    {
        market.SetNow(market.Now() + sim::Market::kTickSeconds);
        market.ScriptPrice(*share, market.QuoteOf(*share).ask[0]);
        Choose(QStringLiteral("资金查询"));
        ASSERT_TRUE(waitUntil([&] { return Loaded<QMVUIBaseSearchView>(4562) != nullptr; }));
    }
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
    ASSERT_TRUE(waitUntil([&] { return repay->T_KindOfMoneyType->text() == QStringLiteral("人民币"); }));
    EXPECT_EQ(Cents(repay->T_NeedToPay->text()), debt);
    typeText(repay->T_Volume, QStringLiteral("100.05"));
    shot(QStringLiteral("margin-repay"));
    Tap(repay->toolbar(), QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return Alert() && Alert() == repay->confirmation(); }));
    EXPECT_TRUE(Alert()->message().contains(QStringLiteral("还款金额:100.05")));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("还款成功")));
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
    EXPECT_EQ(Credit().frozenCents, 0);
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
    ASSERT_TRUE(waitUntil([&] { return form->L_lblCanUseMoney->text() == QStringLiteral("5000"); }, 20000));
    EXPECT_EQ(form->T_NormalAccount->text(), QStringLiteral("A200000001"));
    EXPECT_EQ(form->T_CreditAccount->text(), QStringLiteral("E200000001"));
    EXPECT_FALSE(form->L_lblStockName->text().isEmpty());
    typeText(form->T_UsedAmount, QStringLiteral("1000"));
    shot(QStringLiteral("margin-collateral"));
    Tap(form->toolbar(), QStringLiteral("确定"));
    EXPECT_TRUE(TakeAlert().startsWith(QStringLiteral("担保品划转成功")));
    const sim::Account& me = *broker.Find("20000001");
    EXPECT_EQ(Held(me.holdings, "600036"), 4000);
    EXPECT_EQ(Held(me.credit.holdings, "600036"), 1000);

    // The other way: the usable quantity is the credit account's.
    click(form->B_KindOfDirection);
    PickRow(1);
    ASSERT_TRUE(waitUntil([&] { return form->L_lblCanUseMoney->text() == QStringLiteral("1000"); }, 20000));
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
    EXPECT_EQ(Credit().votes[0].motion, "1.00");
    EXPECT_EQ(Credit().votes[0].opinion, "同意");
}
