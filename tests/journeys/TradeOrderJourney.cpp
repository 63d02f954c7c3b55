// Orders through the trading tab against the simulated broker: a buy typed
// into the ticket and confirmed, its money frozen in the funds query, filled
// by the market and sold again from the holdings; the marked order of
// today's orders withdrawn; a query paged to both ends.
#include "TradeJourney.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "trade/QMVJYSearchComm.h"
#include "ui/QMVUIBaseHQView.h"

#include <QLabel>
#include <QLineEdit>

namespace
{
// The ticket's quote buttons, as it keeps them.
constexpr int kBid5 = 7;
constexpr int kAsk1 = 8;
constexpr int kRowHeight = 34;

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

class TradeOrderJourney : public TradeJourney
{
protected:
    // Marks the row in the grid's first column.
    void MarkRow(QMVUIBaseSearchView* page, int row)
    {
        ASSERT_TRUE(NotBusy());
        click(page->gridView()->titleView(), QPoint(45, row * kRowHeight + kRowHeight / 2));
        settle();
    }
    // A Shanghai share the first demonstration account does not hold.
    const sim::Security* OtherShare() const
    {
        for (const auto& security : market.Securities())
            if (security.type == 0x1101 && security.code.starts_with("60") && security.code != "600000" &&
                !security.name.isEmpty())
                return &security;
        return nullptr;
    }
    std::string PriceText(const sim::Security& security, std::int32_t price) const
    {
        return sim::MilliText(std::int64_t(price) * 1000 / market.MarketOf(security).priceUnit, 2);
    }
    const sim::Account& Account(std::string_view name) const { return *broker.Find(name); }

    // The ticket of the buy or sell page once the page has put its first
    // holding in and that has been answered.
    QMVUIBaseBuySaleView* Ticket(int pageId)
    {
        QMVUIBaseSearchViewBS* page = Loaded<QMVUIBaseSearchViewBS>(pageId);
        if (!page)
            return nullptr;
        QMVUIBaseBuySaleView* ticket = page->m_pDateView();
        EXPECT_TRUE(waitUntil([&] { return !ticket->nameLabel()->text().isEmpty() && Idle(ticket); }, 20000));
        return ticket;
    }
    static bool Idle(QMVUIBaseBuySaleView* ticket)
    {
        return ticket->Requester()->m_cWaitRecvData == 0 && ticket->Requester()->m_cSend == 0;
    }
    // Types the code into the emptied ticket and waits for its name, its
    // ladder and, on a buy, the funds.
    void TypeCode(QMVUIBaseBuySaleView* ticket, const sim::Security& security)
    {
        Tap(ticket->toolbar(), QStringLiteral("清空"));
        ASSERT_TRUE(ticket->codeField()->text().isEmpty());
        typeText(ticket->codeField(), Qs(security.code));
        const sim::Quote quote = market.QuoteOf(security);
        ASSERT_TRUE(waitUntil(
            [&]
            {
                return ticket->nameLabel()->text() == security.name &&
                       ticket->quoteButton(kAsk1)->text() == Qs(PriceText(security, quote.ask[0])) && Idle(ticket);
            },
            20000))
            << ticket->nameLabel()->text().toStdString();
    }
    // "确定" of the ticket: the confirmation's text, the box left open.
    QString Confirm(QMVUIBaseBuySaleView* ticket)
    {
        Tap(ticket->toolbar(), QStringLiteral("确定"));
        EXPECT_TRUE(waitUntil([&] { return ticket->confirmation() != nullptr && Alert() == ticket->confirmation(); }));
        return Alert() ? Alert()->message() : QString();
    }
    // The broker's answer to the order, and the emptied ticket.
    void TakeOrderAnswer(QMVUIBaseBuySaleView* ticket)
    {
        const QString answer = TakeAlert();
        EXPECT_TRUE(answer.startsWith(QStringLiteral("委托已受理"))) << answer.toStdString();
        EXPECT_TRUE(waitUntil([&] { return ticket->codeField()->text().isEmpty() && Idle(ticket); }));
    }
    // Confirmed requests of the action the broker received.
    long Received(const char* action) const
    {
        const auto received = server.RequestsOf(sim::Link::Trade);
        return std::count_if(received.begin(), received.end(),
                             [action](const sim::Received& r) { return r.Field("Action") == action; });
    }
    std::vector<std::string> StartsOf(const char* action) const
    {
        std::vector<std::string> starts;
        for (const sim::Received& r : server.RequestsOf(sim::Link::Trade))
            if (r.Field("Action") == action)
                starts.push_back(r.Field("StartPos"));
        return starts;
    }
};

TEST_F(TradeOrderJourney, BuyFrozenFilledAndSold)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    const sim::Security* share = OtherShare();
    ASSERT_NE(share, nullptr);

    // The buy page's ticket takes the code typed in, with the name, the
    // ladder and what the funds buy at the price put in.
    Choose(QStringLiteral("买入"));
    QMVUIBaseBuySaleView* ticket = Ticket(3803);
    ASSERT_NE(ticket, nullptr);
    TypeCode(ticket, *share);
    EXPECT_EQ(ticket->accountField()->text(), QStringLiteral("A100000001"));
    EXPECT_TRUE(waitUntil(
        [&]
        {
            const StockUserInfo* shown = Workspace()->m_pHQView ? Workspace()->m_pHQView->GetStock() : nullptr;
            return shown && std::string(shown->m_ciStockCode.m_cCode, 6) == share->code;
        }))
        << "the mini chart shows the share typed in";
    const sim::Quote quote = market.QuoteOf(*share);
    click(ticket->quoteButton(kBid5));
    const QString price = Qs(PriceText(*share, quote.bid[4]));
    ASSERT_EQ(ticket->priceField()->text(), price) << "a price under the market stays open";
    const double available = double(Account("10000001").AvailableCents()) / 100;
    const auto capacity = std::int64_t(available / (price.toDouble() * 100 * 1.003)) * 100;
    EXPECT_EQ(ticket->canCountButton()->text(), QString::number(capacity));
    typeText(ticket->countField(), QStringLiteral("1000"));
    shot(QStringLiteral("trade-buy"));

    const QString confirmation = Confirm(ticket);
    for (const QString& line : {QStringLiteral("A100000001"), Qs(share->code), share->name, price,
                                QStringLiteral("委托数量:1000"), QStringLiteral("确认买入股票?")})
        EXPECT_TRUE(confirmation.contains(line)) << line.toStdString();
    shot(QStringLiteral("trade-confirm"));
    Tap(Alert(), QStringLiteral("确定"));
    TakeOrderAnswer(ticket);
    ASSERT_EQ(broker.Orders().size(), 1u);
    const sim::Order& bought = broker.Orders()[0];
    EXPECT_TRUE(bought.buy && bought.Open());
    EXPECT_EQ(bought.code, share->code);
    EXPECT_EQ(bought.quantity, 1000);
    EXPECT_EQ(Qs(sim::MilliText(bought.priceMilli, 2)), price);
    EXPECT_EQ(Received("110"), 1);

    // The funds query shows the order's money frozen.
    Choose(QStringLiteral("查询资金"));
    QMVUIBaseSearchView* funds = Loaded<QMVUIBaseSearchView>(3821);
    ASSERT_NE(funds, nullptr);
    EXPECT_GT(Account("10000001").frozenCents, 0);
    EXPECT_EQ(Cell(funds, 0, QStringLiteral("冻结资金")), Qs(sim::CentsText(Account("10000001").frozenCents)));
    EXPECT_EQ(Cell(funds, 0, QStringLiteral("可用资金")), Qs(sim::CentsText(Account("10000001").AvailableCents())));

    // The market comes down to the order, which fills; the money is free.
    for (int tick = 0; tick < 30 && broker.Orders()[0].Open(); ++tick)
    {
        market.SetNow(market.Now() + sim::Market::kTickSeconds);
        market.ScriptPrice(*share, quote.bid[4]);
        Tap(funds->toolbar(), QStringLiteral("刷新"));
        ASSERT_TRUE(waitUntil([&] { return funds->Requester()->m_cWaitRecvData == 0; }, 20000));
    }
    ASSERT_FALSE(broker.Orders()[0].Open());
    EXPECT_EQ(broker.Orders()[0].filled, 1000);
    EXPECT_TRUE(waitUntil([&] { return Cell(funds, 0, QStringLiteral("冻结资金")) == QStringLiteral("0.00"); }));

    // The holdings list the share bought.
    Choose(QStringLiteral("查询股票"));
    QMVUIBaseSearchView* holdings = Loaded<QMVUIBaseSearchView>(3822);
    ASSERT_NE(holdings, nullptr);
    const int held = int(holdings->m_ayFirstColData.indexOf(Qs(share->code)));
    ASSERT_GE(held, 0);
    EXPECT_EQ(Cell(holdings, held, QStringLiteral("可用数量")), QStringLiteral("1000"));
    shot(QStringLiteral("trade-holdings"));

    // Sold from the sell page's holdings: the row marked goes into the
    // ticket, and the available quantity into the order.
    Choose(QStringLiteral("卖出"));
    ticket = Ticket(3804);
    ASSERT_NE(ticket, nullptr);
    auto* sell = Page<QMVUIBaseSearchViewBS>();
    const int row = int(sell->m_ayFirstColData.indexOf(Qs(share->code)));
    ASSERT_GT(row, 0);
    MarkRow(sell, row);
    ASSERT_TRUE(waitUntil([&] { return ticket->nameLabel()->text() == share->name && Idle(ticket); }, 20000));
    EXPECT_EQ(ticket->codeField()->text(), Qs(share->code));
    EXPECT_EQ(ticket->canCountButton()->text(), QStringLiteral("1000"));
    click(ticket->canCountButton());
    EXPECT_EQ(ticket->countField()->text(), QStringLiteral("1000"));
    const QString bid1 = ticket->priceField()->text();
    EXPECT_FALSE(bid1.isEmpty()) << "a sell starts at the best bid";
    shot(QStringLiteral("trade-sell"));
    EXPECT_TRUE(Confirm(ticket).contains(QStringLiteral("确认卖出股票?")));
    Tap(Alert(), QStringLiteral("确定"));
    TakeOrderAnswer(ticket);
    ASSERT_EQ(broker.Orders().size(), 2u);
    const sim::Order& sold = broker.Orders()[1];
    EXPECT_FALSE(sold.buy);
    EXPECT_EQ(sold.code, share->code);
    EXPECT_EQ(sold.quantity, 1000);
    EXPECT_EQ(Qs(sim::MilliText(sold.priceMilli, 2)), bid1);
    EXPECT_EQ(Received("110"), 2);
}

TEST_F(TradeOrderJourney, TheMarkedOrderIsWithdrawn)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    const sim::Security* share = OtherShare();
    ASSERT_NE(share, nullptr);
    Choose(QStringLiteral("买入"));
    QMVUIBaseBuySaleView* ticket = Ticket(3803);
    ASSERT_NE(ticket, nullptr);
    for (const QString& quantity : {QStringLiteral("100"), QStringLiteral("300")})
    {
        TypeCode(ticket, *share);
        click(ticket->quoteButton(kBid5));
        typeText(ticket->countField(), quantity);
        Confirm(ticket);
        Tap(Alert(), QStringLiteral("确定"));
        TakeOrderAnswer(ticket);
    }
    ASSERT_EQ(broker.Orders().size(), 2u);

    // Today's orders, newest first: the older one is marked and withdrawn.
    Choose(QStringLiteral("当日委托"));
    auto* orders = Loaded<QMVUISearchDRWTView>(3823);
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(orders->Requester()->m_ayGridData.size(), 2u);
    MarkRow(orders, 1);
    ASSERT_EQ(orders->m_nSelectRow, 1);
    ASSERT_GE(orders->m_nContactIndex, 0);
    const std::string marked = orders->Requester()->m_ayGridData[1][std::size_t(orders->m_nContactIndex)];
    Tap(orders->toolbar(), QStringLiteral("撤单"));
    ASSERT_TRUE(waitUntil([&] { return Alert() && Alert() == orders->confirmation(); }));
    EXPECT_EQ(Alert()->message(), QStringLiteral("您确定对所选委托进行撤单处理吗？"));
    shot(QStringLiteral("trade-withdraw"));
    Tap(Alert(), QStringLiteral("确定"));
    EXPECT_FALSE(TakeAlert().isEmpty()) << "the broker's word on the withdrawal";
    ASSERT_TRUE(waitUntil([&] { return broker.Orders()[0].withdrawn || broker.Orders()[1].withdrawn; }, 20000));
    const auto withdrawn = std::find_if(broker.Orders().begin(), broker.Orders().end(),
                                        [](const sim::Order& order) { return order.withdrawn; });
    EXPECT_EQ(withdrawn->contact, marked);
    EXPECT_EQ(withdrawn->quantity, 100);
    EXPECT_EQ(std::count_if(broker.Orders().begin(), broker.Orders().end(),
                            [](const sim::Order& order) { return order.Open(); }),
              1);
    EXPECT_EQ(Received("BATCHWITHDRAW"), 1);
    // The list is loaded again a second later and says so.
    EXPECT_TRUE(waitUntil(
        [&]
        {
            return orders->Requester()->m_cWaitRecvData == 0 &&
                   Cell(orders, 1, QStringLiteral("状态")) == QStringLiteral("已撤单");
        },
        20000));
    // In the reloaded list the withdrawn order cannot be withdrawn again and
    // the open one can.
    MarkRow(orders, 1);
    Tap(orders->toolbar(), QStringLiteral("撤单"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("该委托不可撤！"));
    MarkRow(orders, 0);
    Tap(orders->toolbar(), QStringLiteral("撤单"));
    ASSERT_TRUE(waitUntil([&] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->message(), QStringLiteral("您确定对所选委托进行撤单处理吗？"));
    Tap(Alert(), QStringLiteral("取消"));
    EXPECT_EQ(Received("BATCHWITHDRAW"), 1);
}

// The mini chart under the ticket goes on reading pushes while an order is
// out; they answer none of the ticket's requests, so its busy box stays up
// until the order's answer comes.
TEST_F(TradeOrderJourney, AnOrdersBusyBoxStaysUpWhileTheMiniChartTicks)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    const sim::Security* share = OtherShare();
    ASSERT_NE(share, nullptr);
    Choose(QStringLiteral("买入"));
    QMVUIBaseBuySaleView* ticket = Ticket(3803);
    ASSERT_NE(ticket, nullptr);
    TypeCode(ticket, *share);
    const auto chart = [&]() -> const QMVCMsgWnd*
    {
        const QMVUIBaseHQView* view = Workspace()->m_pHQView;
        const QMVCMsgWnd* wnd = view ? view->GetMsgWnd() : nullptr;
        const StockUserInfo* shown = wnd ? wnd->GetCurrentStock() : nullptr;
        return shown && std::string(shown->m_ciStockCode.m_cCode, 6) == share->code ? wnd : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return chart() && !chart()->IsProcessing(); }, 20000));
    click(ticket->quoteButton(kBid5));
    typeText(ticket->countField(), QStringLiteral("100"));
    Confirm(ticket);
    // The broker takes its time over the order.
    server.FaultsOf(sim::Link::Trade).delayMs = 4000;
    Tap(Alert(), QStringLiteral("确定"));
    server.FaultsOf(sim::Link::Trade).delayMs = 0;
    ASSERT_TRUE(waitUntil([&] { return Received("110") == 1; }, 20000));
    ASSERT_TRUE(g_pNewProgress && g_pNewProgress->isVisible());

    for (int push = 0; push < 3; ++push)
    {
        market.SetNow(market.Now() + 60);
        const std::int32_t price = market.QuoteOf(*share).price;
        market.ScriptPrice(*share, price + market.StepAt(*share, price));
        const std::int32_t traded = market.QuoteOf(*share).price;
        server.PushNow();
        ASSERT_TRUE(waitUntil([&] { return chart() && chart()->m_nowData.m_nowData.m_lNewPrice == traded; }, 20000))
            << "push " << push;
    }
    ASSERT_EQ(ticket->Requester()->m_cWaitRecvData, 1) << "the order's answer came before the pushes were read";
    EXPECT_TRUE(g_pNewProgress && g_pNewProgress->isVisible()) << "the order's busy box stands";
    shot(QStringLiteral("trade-order-busy-while-chart-ticks"));
    TakeOrderAnswer(ticket);
    EXPECT_TRUE(NotBusy());
    EXPECT_EQ(broker.Orders().size(), 1u);
}

class TradePagingJourney : public TradeOrderJourney
{
protected:
    // An account holding more shares than a page shows.
    static QString ManyHoldings(const sim::Market& market)
    {
        QStringList held;
        for (const auto& security : market.Securities())
            if (security.type == 0x1101 && held.size() < 13)
                held << QStringLiteral("%1:0x1101:%2:10.000").arg(Qs(security.code)).arg(100 * (held.size() + 1));
        return QStringLiteral("[10000009]\npassword=999999\nname=演示客户丙\nbranch=0001\nshanghai=A100000009\n"
                              "shenzhen=0100000009\ncash=1000.00\nholdings=") +
               held.join(QLatin1Char(','));
    }
    void SetUp() override
    {
        broker = DemoBroker(ManyHoldings(market));
        ASSERT_NO_FATAL_FAILURE(TradeOrderJourney::SetUp());
    }
};

TEST_F(TradePagingJourney, PagesToBothEnds)
{
    OpenTradingAs(QStringLiteral("10000009"), QStringLiteral("999999"));
    const auto& held = Account("10000009").holdings;
    ASSERT_EQ(held.size(), 13u);
    Choose(QStringLiteral("查询股票"));
    QMVUIBaseSearchView* page = Loaded<QMVUIBaseSearchView>(3822);
    ASSERT_NE(page, nullptr);
    const QStringList titles = page->m_ayHeaderData;
    ASSERT_EQ(page->m_ayFirstColData.size(), 10);
    EXPECT_EQ(page->m_ayFirstColData.front(), Qs(held[0].code));

    // To the end: the last three, under the same titles, then no further.
    const auto turn = [&](const QString& button)
    {
        const std::size_t sent = StartsOf("117").size();
        Tap(page->toolbar(), button);
        ASSERT_TRUE(waitUntil([&] { return StartsOf("117").size() > sent && NotBusy(); }, 20000));
        ASSERT_TRUE(waitUntil([&] { return page->Requester()->m_cWaitRecvData == 0; }, 20000));
        settle();
    };
    turn(QStringLiteral("下页"));
    ASSERT_EQ(page->m_ayFirstColData.size(), 3);
    EXPECT_EQ(page->m_ayFirstColData.front(), Qs(held[10].code));
    EXPECT_EQ(page->m_ayFirstColData.back(), Qs(held[12].code));
    EXPECT_EQ(page->m_ayHeaderData, titles);
    Tap(page->toolbar(), QStringLiteral("下页"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("最后一页！"));

    // Back to the start, the wheel rolled on past the top: the first ten,
    // whose page came without its title row.
    const std::size_t sent = StartsOf("117").size();
    ASSERT_TRUE(NotBusy());
    wheel(page->gridView()->m_pCenterView()->viewport(), 1, QPoint(60, 60));
    ASSERT_TRUE(waitUntil([&] { return StartsOf("117").size() > sent && NotBusy(); }, 20000));
    ASSERT_TRUE(waitUntil([&] { return page->Requester()->m_cWaitRecvData == 0; }, 20000));
    settle();
    ASSERT_EQ(page->m_ayFirstColData.size(), 10);
    EXPECT_EQ(page->m_ayFirstColData.front(), Qs(held[0].code));
    EXPECT_EQ(page->m_ayHeaderData, titles);
    Tap(page->toolbar(), QStringLiteral("上页"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("第一页！"));
    // The buy page's holdings came first; then this page's three.
    const auto starts = StartsOf("117");
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(starts.end() - 3, starts.end()), (std::vector<std::string>{"0", "11", "1"}));
}
