// The order ticket and the query screens against the simulated broker over
// real sockets: the broker receives exactly the confirmed order, once, under
// the account on show, whether the link drops before the order or before its
// answer, and withdraws the order that was marked.
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "trade/BrokerLink.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradeLoginRecords.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

// Logs in account 8001 before each test. The helpers open a page, wait for its requester, fill a
// buy ticket up to its confirmation, and count what the server received or the broker holds.
class TradeScreensScenario : public BrokerLink
{
protected:
    void SetUp() override
    {
        BrokerLink::SetUp();
        if (HasFatalFailure())
            return;
        SendLogin(&desk);
        ASSERT_TRUE(QTest::qWaitFor([] { return QMVServerListDeal::IsTradeLogin(1); }, 20000));
    }
    template <class T>
    std::unique_ptr<T> Page(int id)
    {
        // The table hands out a base pointer. The cast checks that the number gives the page
        // expected and yields null for another class, with the number printed. Ownership then
        // moves to the typed pointer, so that the page has one owner.
        auto page = QMVTradeMakePage(id, QRect(0, 0, 800, 500));
        auto* typed = dynamic_cast<T*>(page.get());
        EXPECT_TRUE(typed) << id;
        page.release();
        return std::unique_ptr<T>(typed);
    }
    // Both fields must be back at zero. A requester with nothing under way meets this at once, so
    // the call proves an answer only after a request has been started.
    static bool Answered(const QMVBaseJYComm* requester)
    {
        return QTest::qWaitFor([requester] { return requester->m_cWaitRecvData == 0 && requester->m_cSend == 0; },
                               20000);
    }
    // Counts since the start of the test or the last ClearRequests, including requests that the
    // broker refused.
    long Received(const char* action) const
    {
        const auto received = server.RequestsOf(sim::Link::Trade);
        return std::count_if(received.begin(), received.end(),
                             [action](const sim::Received& r) { return r.Field("Action") == action; });
    }
    // The buy ticket of the page, filled from the held share's inquiry, with
    // the quantity typed and its confirmation open.
    QMVUIBaseBuySaleView* ConfirmingTicket(QMVUIStockBuyView& page, const char* count, const QString& price = {})
    {
        // Appearing starts a chain: the holdings are queried, the held share's code goes into the
        // ticket, and the inquiry for that code fills in the name and the account. The waits below
        // follow these steps in this order.
        page.viewDidAppear(true);
        QMVUIBaseBuySaleView* ticket = page.m_pDateView();
        // ASSERT cannot be used in a function that returns a value. ADD_FAILURE records the
        // failure, and the comma operator then makes null the returned value, which the caller
        // must check.
        if (!Answered(page.Requester()))
            return ADD_FAILURE() << "holdings", nullptr;
        if (!QTest::qWaitFor([&] { return ticket->codeField()->text() == "600000"; }, 20000))
            return ADD_FAILURE() << "code", nullptr;
        if (!QTest::qWaitFor([&] { return !ticket->nameLabel()->text().isEmpty(); }, 20000) ||
            !Answered(ticket->Requester()))
            return ADD_FAILURE() << "inquiry", nullptr;
        // Typed once no answer is pending that could still fill in the ticket. An empty price
        // keeps the one the inquiry brought.
        ticket->countField()->setText(QString::fromUtf8(count));
        if (!price.isEmpty())
            ticket->priceField()->setText(price);
        // Take also empties the record, so messages read later by a test come from its own steps.
        if (const auto shown = messages.Take(); !shown.empty())
            return ADD_FAILURE() << shown.front(), nullptr;
        // CheckInPut opens the confirmation when the input is accepted. The ticket returned
        // belongs to the page and is valid as long as the page is.
        if (!ticket->CheckInPut() || !ticket->confirmation())
            return ADD_FAILURE() << "confirmation", nullptr;
        return ticket;
    }
    // The link is back, with the login repeated under a new token.
    bool LinkBack(const std::string& formerToken)
    {
        // A ready link is not enough, since it can be ready before the login has been repeated.
        // The token must differ from the former one and be known to the broker. Callers therefore
        // copy the old token before they drop the link.
        return QTest::qWaitFor(
            [&]
            {
                const std::string& token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
                return g_pExchangeCommManager->IsReady() && token != formerToken && broker.CheckToken(token);
            },
            20000);
    }
    // The one order the broker holds is exactly the confirmed one, received
    // once, under the account.
    void ExpectOneOrder(const QString& price, std::size_t account, const char* holder)
    {
        // For a test in which the broker held no order before. The size is asserted before the
        // first order is read.
        EXPECT_EQ(Received("110"), 1);
        ASSERT_EQ(broker.Orders().size(), 1u);
        const sim::Order& order = broker.Orders()[0];
        EXPECT_TRUE(order.buy);
        EXPECT_EQ(order.code, "600000");
        EXPECT_EQ(order.account, account);
        EXPECT_EQ(order.holder, holder);
        EXPECT_EQ(order.quantity, 200);
        // The broker keeps the price in thousandths, so 10250 becomes "10.25", and the texts are
        // compared exactly.
        EXPECT_EQ(QString::fromStdString(sim::MilliText(order.priceMilli, 2)), price);
    }

    Screen desk;
};

} // namespace

TEST_F(TradeScreensScenario, TheBrokerReceivesTheConfirmedOrderOnce)
{
    auto page = Page<QMVUIStockBuyView>(3803);
    page->viewDidAppear(true);
    ASSERT_TRUE(Answered(page->Requester()));
    QMVUIBaseBuySaleView* ticket = page->m_pDateView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->codeField()->text() == "600000"; }, 20000))
        << "the held share goes into the ticket";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticket->nameLabel()->text().isEmpty(); }, 20000));
    ASSERT_TRUE(Answered(ticket->Requester()));
    EXPECT_EQ(ticket->accountField()->text(), "A1");
    // Noted before the box opens; this is the price the order must carry, whatever happens to the
    // field afterwards.
    const QString confirmedPrice = ticket->priceField()->text();
    ticket->countField()->setText("200");
    ASSERT_TRUE(ticket->CheckInPut());
    ASSERT_TRUE(ticket->confirmation());

    // Under the open box a fresh inquiry answers and the price is edited.
    ticket->OnRefresh();
    ASSERT_TRUE(Answered(ticket->Requester()));
    // Far from the confirmed price, so an order built from the fields at the time of the answer
    // would show up in the last price check.
    ticket->priceField()->setText("1.00");
    // Answer 0 confirms. The same answer again, and the ticket's own handler called directly after
    // it, must not send a second order.
    ticket->confirmation()->answer(0);
    ticket->confirmation()->answer(0); // a double click
    ticket->alertViewClickedButtonAtIndex(1, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->codeField()->text().isEmpty(); }, 20000))
        << "the answer empties the ticket";

    // The holdings are loaded again after the order.
    page->LoadPage();
    ASSERT_TRUE(Answered(page->Requester()));
    ASSERT_EQ(broker.Orders().size(), 1u);
    const sim::Order& order = broker.Orders()[0];
    EXPECT_TRUE(order.buy);
    EXPECT_EQ(order.code, "600000");
    EXPECT_EQ(order.holder, "A1");
    EXPECT_EQ(order.quantity, 200);
    EXPECT_EQ(QString::fromStdString(sim::MilliText(order.priceMilli, 2)), confirmedPrice);
    EXPECT_EQ(Received("110"), 1);
}

TEST_F(TradeScreensScenario, TheMarkedOrderIsWithdrawnThoughTheListReloads)
{
    QMVBuyAndSaleComm orders;
    orders.setm_pDelegate(&desk);
    orders.AddComm();
    orders.setM_BuyOrSell(true);
    // The price lies the given number of hundredths under the market: 5 steps take off 50
    // thousandths, or 0.05, and 7 take off 0.07. Buy orders below the market stay open and can be
    // withdrawn.
    const auto low = [&](int steps)
    { return *qmv::Decimal::Parse(sim::MilliText(market.QuoteOf(*share).price - steps * 10, 2)); };
    ASSERT_TRUE(orders.OnSendBuySellData("600000", "A1", "1", low(5), *qmv::Decimal::Parse("100"), "", "", 3803));
    // Each order is answered before the next one goes out, which fixes their places: Orders()[0]
    // is the one for 100 and Orders()[1] the one for 300.
    ASSERT_TRUE(Answered(&orders));
    ASSERT_TRUE(orders.OnSendBuySellData("600000", "A1", "1", low(7), *qmv::Decimal::Parse("300"), "", "", 3803));
    ASSERT_TRUE(Answered(&orders));
    messages.Take();

    auto page = Page<QMVUISearchWithdrawView>(3805);
    page->viewDidAppear(true);
    ASSERT_TRUE(Answered(page->Requester()));
    // Asserted because row 1 is selected next. The list runs against the broker's order: row 0 is
    // Orders()[1] and row 1 is Orders()[0].
    ASSERT_EQ(page->Requester()->m_ayGridData.size(), 2u);
    page->OnSelectLine(page.get(), 1); // the older order, newest first
    page->Operator();
    ASSERT_TRUE(page->confirmation());
    page->LoadPage(); // a reload under the box keeps the order chosen
    ASSERT_TRUE(Answered(page->Requester()));
    EXPECT_EQ(page->m_nSelectRow, 1);
    page->confirmation()->answer(0);
    // The broker's own record is polled, which shows which order was withdrawn and not just that
    // an answer came. The other order must still be open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.Orders()[0].withdrawn; }, 20000));
    EXPECT_TRUE(broker.Orders()[1].Open());
    EXPECT_EQ(Received("BATCHWITHDRAW"), 1);
}

TEST_F(TradeScreensScenario, AnOrderConfirmedWhileTheLinkIsDownIsRefusedAndNeverSentLater)
{
    auto page = Page<QMVUIStockBuyView>(3803);
    QMVUIBaseBuySaleView* ticket = ConfirmingTicket(*page, "200");
    ASSERT_TRUE(ticket);
    const QString price = ticket->priceField()->text();
    const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;

    // Listening stops first. With the connections dropped first, the client could connect again in
    // between and the link would not stay down.
    server.StopListening(sim::Link::Trade);
    server.DropConnections(sim::Link::Trade);
    // The order must meet a link already known to be down. Answered earlier, it could still be
    // written to the dying connection and the outcome would be uncertain.
    ASSERT_TRUE(QTest::qWaitFor([] { return !g_pExchangeCommManager->IsReady(); }, 20000));
    ticket->confirmation()->answer(0);
    // The message is LinkLost alone, without MayHaveGone, because the order was not written to a
    // link.
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LinkLost}) << "it cannot have gone";

    // Back on the link the login is repeated and the holdings load again;
    // the refused order stays unsent.
    ASSERT_TRUE(server.ResumeListening(sim::Link::Trade));
    page->LoadPage();
    ASSERT_TRUE(LinkBack(token));
    ASSERT_TRUE(Answered(page->Requester()));
    // By now the login has been repeated and a query answered on the new link, so an order held
    // back for the reconnection would have been received.
    EXPECT_EQ(Received("110"), 0);
    EXPECT_TRUE(broker.Orders().empty());

    // Confirmed again, it goes once.
    ASSERT_TRUE(Answered(ticket->Requester()));
    // The code is entered anew, and its inquiry must fill in the account again before the ticket
    // can be checked.
    ticket->codeField()->setText("600000");
    ticket->OnRefresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->accountField()->text() == "A1"; }, 20000));
    ASSERT_TRUE(Answered(ticket->Requester()));
    // Set after the inquiry, since its answer fills the price field. The order is compared with
    // this price below.
    ticket->priceField()->setText(price);
    ticket->countField()->setText("200");
    ASSERT_TRUE(ticket->CheckInPut());
    ticket->confirmation()->answer(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->codeField()->text().isEmpty(); }, 20000));
    // The refused try was not received, so the total for the whole test is still one.
    ExpectOneOrder(price, 0, "A1");
}

TEST_F(TradeScreensScenario, AnOrderWhoseAnswerIsLostMayHaveGoneThroughAndIsNotSentAgain)
{
    // The answer is lost as the link drops, or the link stays silent until
    // the time-out.
    for (const bool drop : {true, false})
    {
        SCOPED_TRACE(drop ? "the link drops" : "the answer times out");
        // The requests are counted anew in each pass, but the broker keeps its orders. The number
        // held before is therefore noted, and one more is expected.
        server.ClearRequests();
        auto page = Page<QMVUIStockBuyView>(3803);
        // Below the market, so that the order stays open.
        const QString low = QString::fromStdString(sim::MilliText(market.QuoteOf(*share).price - 50, 2));
        QMVUIBaseBuySaleView* ticket = ConfirmingTicket(*page, "200", low);
        ASSERT_TRUE(ticket);
        const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
        const std::size_t before = broker.Orders().size();

        // The broker takes the order in but its answer is held back, so the order exists while the
        // ticket is still waiting.
        server.FaultsOf(sim::Link::Trade).dropReplyTo = "110";
        ticket->confirmation()->answer(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return broker.Orders().size() == before + 1; }, 20000));
        // An inquiry answered meanwhile does not end the order's wait.
        ticket->OnRefresh();
        // The first "116" came from filling the ticket, the second from the refresh just made.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Received("116") >= 2; }, 20000)) << "the inquiry was answered";
        // Still waiting: the answer to the inquiry must not be taken for the order's, or the
        // ticket would give up its time-out and the warning that goes with it.
        EXPECT_EQ(ticket->Requester()->m_cWaitRecvData, 1);
        if (drop)
            server.DropConnections(sim::Link::Trade);
        else
        {
            // The ticket's 55 seconds, with the link's own timers, at once.
            qmv::Clock::setManual(true);
            qmv::Clock::advance(55000);
            qmv::Clock::setManual(false);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->Requester()->m_cWaitRecvData == 0; }, 20000));
        const auto shown = messages.Take();
        ASSERT_FALSE(shown.empty());
        // The order had left before the link failed, so the second line is added to LinkLost. An
        // order refused on a dead link gets the first line alone.
        EXPECT_EQ(shown.front(), std::string(QMVTradeText::LinkLost) + "\n" + QMVTradeText::MayHaveGone);

        // Nothing is sent again by itself, after a reconnection too.
        if (drop)
        {
            ASSERT_TRUE(LinkBack(token));
        }
        page->LoadPage();
        // An answered query proves that the link works again, so a repeated order would have
        // arrived and raised the counts below.
        ASSERT_TRUE(Answered(page->Requester()));
        EXPECT_EQ(Received("110"), 1);
        EXPECT_EQ(broker.Orders().size(), before + 1);
        const sim::Order& order = broker.Orders().back();
        EXPECT_EQ(order.holder, "A1");
        EXPECT_EQ(order.quantity, 200);
        EXPECT_EQ(QString::fromStdString(sim::MilliText(order.priceMilli, 2)), low);
        // The page is told that it leaves the screen before it is destroyed at the end of the
        // pass.
        page->viewDidDisappear(false);
    }
}

namespace
{
// The switcher of the logged-in accounts is on while it lives.
struct MultiAccountConfig
{
    MultiAccountConfig()
    {
        // Without a configuration one is made, and made records that, so the destructor knows
        // whether to remove it or to put the old values back.
        if (!g_pSystermConfig)
        {
            g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
            made = true;
        }
        saved = {g_pSystermConfig->m_bSupportJJGPTrade, g_pSystermConfig->m_bSupportMultiAccount};
        g_pSystermConfig->m_bSupportJJGPTrade = 1;
        g_pSystermConfig->m_bSupportMultiAccount = 1;
    }
    ~MultiAccountConfig()
    {
        if (made)
        {
            // The return is needed: after the reset the pointer is null, and the lines below would
            // follow it.
            g_pSystermConfig.reset();
            return;
        }
        g_pSystermConfig->m_bSupportJJGPTrade = saved.first;
        g_pSystermConfig->m_bSupportMultiAccount = saved.second;
    }
    bool made = false;
    // The first value is m_bSupportJJGPTrade, the second m_bSupportMultiAccount; the destructor
    // restores them in that order.
    std::pair<int8_t, int8_t> saved;
};
} // namespace

TEST_F(TradeScreensScenario, WithTwoAccountsLoggedInTheOrderGoesUnderTheOneChosen)
{
    // 8001 (A) logged in by the fixture, then 8002 (B), who becomes current.
    SendLogin(&desk, "8002", "222222");
    ASSERT_TRUE(QTest::qWaitFor([] { return g_LoginAccountArray.size() == 2; }, 20000));
    // The later login is the current one, so without a choice in the switcher an order would go
    // under 8002.
    ASSERT_EQ(g_nsCurLoginAccount, "8002");
    MultiAccountConfig config;

    for (const bool reconnect : {false, true})
    {
        SCOPED_TRACE(reconnect ? "with a reconnection" : "without a reconnection");
        server.ClearRequests();
        // Orders from the first pass stay with the broker, so the second pass counts from here.
        const std::size_t before = broker.Orders().size();
        auto workspace =
            std::unique_ptr<QMVUIBaseJYClientList>(qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易")));
        // The result is not used; the call is there so that the view exists before the switcher is
        // worked.
        workspace->view();
        // The customer picks B, then A, in the switcher.
        workspace->OnComboxSel(QMVUIBaseJYClientList::kAccountPicker, 1, QString());
        ASSERT_EQ(g_nsCurLoginAccount, "8002");
        workspace->OnComboxSel(QMVUIBaseJYClientList::kAccountPicker, 0, QString());
        // The workspace, the global current account and the stored login must agree. If the stored
        // login stayed with B, a reconnection would quietly move the customer's orders to B.
        EXPECT_EQ(workspace->loginAccount, QStringLiteral("8001"));
        EXPECT_EQ(g_nsCurLoginAccount, "8001");
        EXPECT_STREQ(g_pJyLoginInfo->m_account, "8001") << "the login a reconnection repeats";
        if (reconnect)
        {
            const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
            server.DropConnections(sim::Link::Trade);
            ASSERT_TRUE(LinkBack(token));
            // The one login repeated on the new link is A's.
            std::vector<std::string> repeated;
            for (const sim::Received& request : server.RequestsOf(sim::Link::Trade))
                if (request.Field("Action") == "100")
                    repeated.push_back(request.Field("account"));
            // The requests were cleared at the start of the pass, so the first logins are not
            // among these. The exact list rules out a login of B as well as a second one of A.
            EXPECT_EQ(repeated, std::vector<std::string>{"8001"});
        }
        // CheckToken returns the account that a token belongs to. The pointers are compared, so
        // the token now in use must be that of the first account.
        EXPECT_EQ(broker.CheckToken(QMVExchangeDealRequest::HeaderInfo().m_strToken), &broker.Accounts()[0]);

        auto page = Page<QMVUIStockBuyView>(3803);
        QMVUIBaseBuySaleView* ticket = ConfirmingTicket(*page, "200");
        ASSERT_TRUE(ticket);
        EXPECT_EQ(ticket->accountField()->text(), "A1");
        ticket->confirmation()->answer(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->codeField()->text().isEmpty(); }, 20000));
        EXPECT_EQ(Received("110"), 1);
        ASSERT_EQ(broker.Orders().size(), before + 1);
        // Orders hold the account by its index, and 0 is the one whose token was checked above.
        EXPECT_EQ(broker.Orders().back().account, 0u) << "under A";
        EXPECT_EQ(broker.Orders().back().holder, "A1");
        messages.Take();
        page->viewDidDisappear(false);
    }
}

TEST_F(TradeScreensScenario, AfterItsTimeOutALostWithdrawalMayHaveGoneThroughButALostQueryCannotHave)
{
    QMVBuyAndSaleComm orders;
    orders.setm_pDelegate(&desk);
    orders.AddComm();
    orders.setM_BuyOrSell(true);
    // 0.05 under the market, so that the order stays open and there is something to withdraw.
    const auto low = *qmv::Decimal::Parse(sim::MilliText(market.QuoteOf(*share).price - 50, 2));
    ASSERT_TRUE(orders.OnSendBuySellData("600000", "A1", "1", low, *qmv::Decimal::Parse("100"), "", "", 3803));
    ASSERT_TRUE(Answered(&orders));
    messages.Take();
    auto page = Page<QMVUISearchWithdrawView>(3805);
    page->viewDidAppear(true);
    ASSERT_TRUE(Answered(page->Requester()));
    ASSERT_EQ(page->Requester()->m_ayGridData.size(), 1u);

    // Moves the clock on by the 55 seconds of the time-out without waiting for them, lets it run
    // normally again and returns the messages shown by then.
    const auto timeOut = [&]
    {
        qmv::Clock::setManual(true);
        qmv::Clock::advance(55000);
        qmv::Clock::setManual(false);
        return messages.Take();
    };
    server.FaultsOf(sim::Link::Trade).dropReplyTo = "BATCHWITHDRAW";
    page->OnSelectLine(page.get(), 0);
    page->Operator();
    ASSERT_TRUE(page->confirmation());
    page->confirmation()->answer(0);
    // The broker has carried out the withdrawal although its answer is dropped, so the page cannot
    // know the outcome and must say so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.Orders()[0].withdrawn; }, 20000));
    EXPECT_EQ(timeOut(),
              std::vector<std::string>{std::string(QMVTradeText::LinkLost) + "\n" + QMVTradeText::MayHaveGone});

    server.FaultsOf(sim::Link::Trade).dropReplyTo = "152";
    page->LoadPage();
    // The first "152" loaded the list when the page appeared, this is the second. An exact 2 also
    // means that the lost withdrawal did not reload the list by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Received("152") == 2; }, 20000));
    // A query changes nothing at the broker, so the warning that it may have gone through is left
    // out.
    EXPECT_EQ(timeOut(), std::vector<std::string>{QMVTradeText::LinkLost});
    page->LoadPage();
    ASSERT_TRUE(Answered(page->Requester())) << "the page loads again";
    // The reloaded list settles what the time-out left open: the withdrawal had gone through.
    EXPECT_TRUE(page->Requester()->m_ayGridData.empty()) << "the withdrawn order is gone";
    // Neither the time-out nor the two reloads sent the withdrawal again.
    EXPECT_EQ(Received("BATCHWITHDRAW"), 1);
}
