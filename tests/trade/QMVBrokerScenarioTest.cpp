// The trading requesters against the simulated broker over real sockets:
// logins, orders that freeze money and fill against the market, queries
// paged to both ends, withdrawals, a login the broker ends, and what the
// customer is told when the answer to a request is lost.
#include "BrokerLink.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVBuyAndSaleComm.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVJYSearchComm.h"
#include "trade/QMVTradeLoginRecords.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace tradetest;

namespace
{

constexpr int kBuyPage = 3803;
constexpr int kSellPage = 3804;
constexpr int kOrdersPage = 3806;

// Keeps the texts of the results too: they live only during the call.
struct Desk : Screen
{
    // Copies the texts before the call returns. A null text becomes an empty string, so that the
    // positions stay those of the result: texts[3] is its fourth text even if one before it is
    // null. The list holds the latest result alone, while errors below grows over the whole test.
    void DealGetTradeDataSucc(const QMVTradeResult& result) override
    {
        Screen::DealGetTradeDataSucc(result);
        texts.clear();
        for (const QMVCHqDataBuffer* text : result.m_ayTexts)
            texts.emplace_back(text ? std::string(text->View()) : std::string());
    }
    unsigned OnDealError(int errorNo) override
    {
        errors.push_back(errorNo);
        return 0;
    }
    std::vector<std::string> texts;
    std::vector<int> errors;
};

// The steps share one pattern: note desk.codes.size(), send a request, then wait for the expected
// code at or after that mark. The mark has to be taken before sending, or an answer of the same
// kind from an earlier step would end the wait at once.
class BrokerScenario : public BrokerLink
{
protected:
    // Logs the account in and waits for the login to be filed.
    bool LogIn()
    {
        // Searches the codes from the start, so it suits the first login of a test. After an
        // earlier stock login it would return true without waiting for the new one.
        SendLogin(&desk);
        return Heard(QMVTradeCode::JYLogin);
    }
    // Waits until the desk has heard a result with this code.
    bool Heard(int code, std::size_t from = 0)
    {
        // qWaitFor() runs this thread's event loop while it polls, so socket events and posted
        // calls are handled during the wait. It gives false after 20 seconds, which the callers
        // turn into a failed assertion.
        return QTest::qWaitFor(
            [&] { return std::find(desk.codes.begin() + long(from), desk.codes.end(), code) != desk.codes.end(); },
            20000);
    }
    // True when the request was accepted for sending, an order answer came after the mark and its
    // numbers are exactly one 0. A refused order therefore gives false as well, which is why the
    // test of an ended login sends its order by hand. Price and volume must be texts that Parse()
    // accepts, as its results are dereferenced unchecked.
    bool Order(QMVBuyAndSaleComm& order, bool buy, const std::string& price, const char* volume)
    {
        order.setM_BuyOrSell(buy);
        const std::size_t from = desk.codes.size();
        if (!order.OnSendBuySellData("600000", "A1", "1", *qmv::Decimal::Parse(price), *qmv::Decimal::Parse(volume), "",
                                     "", buy ? kBuyPage : kSellPage))
            return false;
        return Heard(QMVTradeCode::OrderAnswer, from) && desk.numbers.size() == 1 && desk.numbers[0] == 0;
    }
    // Loads a query page and waits for its table.
    bool Query(QMVBaseJYComm& query, void (QMVBaseJYComm::*turn)() = &QMVBaseJYComm::LoadPage)
    {
        // The turn has to lead to a new table. At the first or last page a further turn brings a
        // message instead, and waiting here would run into the timeout, so the paging test makes
        // those calls directly.
        const std::size_t from = desk.codes.size();
        (query.*turn)();
        return Heard(QMVTradeCode::QueryPage, from);
    }
    // One step is 10 thousandths, that is 0.01 in the price: at a quote of 9500, six steps down
    // give 9440, shown as 9.44. A negative step count puts a buy below the market, where it stays
    // open.
    std::string PriceText(int steps) const { return sim::MilliText(market.QuoteOf(*share).price + steps * 10, 2); }
    // The first account loaded, 8001, which SendLogin() uses by default.
    const sim::Account& Me() const { return broker.Accounts()[0]; }

    Desk desk;
};

TEST_F(BrokerScenario, AWrongPasswordIsRefusedAndTheRightOneLogsIn)
{
    login.setm_pDelegate(&desk);
    login.AddComm();
    login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount("8001", "0001"), "000000", "", 1));
    login.Login();
    // The refusal reaches the customer as a message. Take() empties the list as it reads it, so
    // the condition that ends the wait also consumes the message. After it there must be neither a
    // login record nor a token.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Take().empty(); }, 20000));
    EXPECT_TRUE(g_LoginAccountArray.empty());
    EXPECT_TRUE(QMVExchangeDealRequest::HeaderInfo().m_strToken.empty());

    // The same requester is used again with the right password, so this also shows that a refusal
    // does not block a later login.
    login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount("8001", "0001"), "111111", "", 1));
    login.Login();
    ASSERT_TRUE(Heard(QMVTradeCode::JYLogin));
    ASSERT_EQ(g_LoginAccountArray.size(), 1u);
    const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
    // Asks the broker whose token the client now holds, so a token that is merely not empty would
    // not pass.
    EXPECT_EQ(broker.CheckToken(token), &Me());
    ASSERT_NE(g_curJYLoginInfo, nullptr);
    EXPECT_EQ(g_curJYLoginInfo->m_nsUserName, "测试客户");
}

// Follows one holding through its life: a buy below the market that freezes money, its fill when
// the price falls, the larger holding and the sale of all of it. The client's tables and the
// broker's books are checked side by side. Later figures build on the earlier steps, so the order
// of the steps cannot be changed freely.
TEST_F(BrokerScenario, ABuyFreezesCashFillsAndIsSold)
{
    ASSERT_TRUE(LogIn());

    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&desk);
    order.AddComm();
    // Below the market it waits, and its money is frozen.
    const std::string low = PriceText(-6);
    ASSERT_TRUE(Order(order, true, low, "200"));
    std::size_t from = desk.codes.size();
    order.InquireFund(kBuyPage);
    ASSERT_TRUE(Heard(QMVTradeCode::FundInquiry, from));
    ASSERT_EQ(desk.texts.size(), 4u);
    // Thousandths times shares, divided by 10, give cents. At a price of 9.44 that is 9440 * 200 /
    // 10 = 188800 cents, so 1888.00 is frozen, and of the 100000.00 the account starts with
    // 98112.00 stays usable.
    const std::int64_t frozen = broker.Orders()[0].priceMilli * 200 / 10;
    EXPECT_EQ(desk.texts[0], sim::CentsText(frozen)) << "frozen money";
    EXPECT_EQ(desk.texts[3], sim::CentsText(10000000 - frozen)) << "usable money";

    QMVJYSearchDRWTComm orders;
    orders.setm_pDelegate(&desk);
    orders.AddComm();
    orders.m_nRequestRows = 10;
    orders.RequestDRWT(kOrdersPage);
    ASSERT_TRUE(Query(orders));
    ASSERT_EQ(orders.m_ayGridData.size(), 1u);
    // The column is found by its title. If the title is missing, find() gives the end and the
    // index equals the number of titles, which the next assertion catches before the index is used
    // on a row.
    const int state =
        int(std::find(orders.m_ayTitleData.begin(), orders.m_ayTitleData.end(), "状态") - orders.m_ayTitleData.begin());
    ASSERT_LT(state, int(orders.m_ayTitleData.size()));
    EXPECT_EQ(orders.m_ayGridData[0][std::size_t(state)], "未成交");

    // The market comes down to it: the order fills at the market's price.
    market.SetNow(market.Now() + sim::Market::kTickSeconds);
    // One step of 0.01 below the order's own price, so that a fill at the market can be told from
    // a fill at the limit. With a limit of 9440 the fill is at 9430 and costs 9430 * 200 / 10 =
    // 188600 cents; the cash check below subtracts that, and the frozen money has to be back at 0.
    market.ScriptPrice(*share, std::int32_t(broker.Orders()[0].priceMilli) - 10);
    ASSERT_TRUE(Query(orders));
    EXPECT_EQ(orders.m_ayGridData[0][std::size_t(state)], "全部成交");
    EXPECT_EQ(Me().frozenCents, 0);
    EXPECT_EQ(Me().cashCents, 10000000 - (broker.Orders()[0].priceMilli - 10) * 200 / 10);

    QMVJYSearchComm holdings;
    holdings.setm_pDelegate(&desk);
    holdings.AddComm();
    holdings.m_nRequestRows = 10;
    holdings.RequestStock(kOrdersPage);
    ASSERT_TRUE(Query(holdings));
    ASSERT_EQ(holdings.m_ayGridData.size(), 1u);
    // The 1000 shares from the set-up and the 200 just bought. Both columns must show the sum, so
    // the new shares count in the second one at once.
    EXPECT_EQ(holdings.m_ayGridData[0][std::size_t(holdings.m_nStockNumIndex)], "1200");
    EXPECT_EQ(holdings.m_ayGridData[0][std::size_t(holdings.m_nKYIndex)], "1200");

    // A sell at the market trades at once.
    const std::int64_t before = Me().cashCents;
    // Sells the whole holding, so the query after it must bring a table without rows. Query()
    // still succeeds then, as it waits for the result and not for rows.
    ASSERT_TRUE(Order(order, false, PriceText(0), "1200"));
    EXPECT_EQ(broker.Orders().back().State(), QStringLiteral("全部成交"));
    EXPECT_GT(Me().cashCents, before);
    ASSERT_TRUE(Query(holdings));
    EXPECT_TRUE(holdings.m_ayGridData.empty());
    // The eight are the login, the buy, the fund inquiry, two order queries, two holdings queries
    // and the sell. Requests with action 46 are left out of the count. A step added above changes
    // the number.
    const auto received = server.RequestsOf(sim::Link::Trade);
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const sim::Received& r) { return r.Field("Action") != "46"; }),
              8)
        << "each request once";
}

// Of two open orders the older one is marked and withdrawn. The newer one must stay open with its
// money frozen, which shows that the mark and not the position in the list decides what is sent.
TEST_F(BrokerScenario, TheMarkedOrderIsWithdrawn)
{
    ASSERT_TRUE(LogIn());
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&desk);
    order.AddComm();
    ASSERT_TRUE(Order(order, true, PriceText(-5), "100"));
    ASSERT_TRUE(Order(order, true, PriceText(-7), "300"));
    // Clears what the two orders reported, so that the comparison after the withdrawal sees its
    // message alone.
    messages.Take();

    QMVJYSearchDRWTComm withdraw;
    withdraw.setm_pDelegate(&desk);
    withdraw.AddComm();
    withdraw.m_nRequestRows = 10;
    withdraw.RequestWithDraw(kOrdersPage);
    ASSERT_TRUE(Query(withdraw));
    ASSERT_EQ(withdraw.m_ayGridData.size(), 2u);
    // Row 1 is the older order, newest first.
    ASSERT_TRUE(withdraw.SetWithDrawRow(1, 0));
    // The marked row must carry the contact number of the older order, the first in the broker's
    // list; a mix-up of the two would otherwise withdraw the wrong one.
    EXPECT_EQ(std::string(withdraw.m_pBatchWithDraw.m_contact), broker.Orders()[0].contact);
    const std::size_t from = desk.codes.size();
    // The overload without an argument sends the withdrawal of the marked row; the one with a page
    // number above set up the list query.
    ASSERT_TRUE(withdraw.RequestWithDraw());
    ASSERT_TRUE(Heard(QMVTradeCode::Withdrawn, from));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"撤单成功"});
    EXPECT_EQ(broker.Orders()[0].State(), QStringLiteral("已撤单"));
    EXPECT_TRUE(broker.Orders()[1].Open());
    // The money of the withdrawn order is released, and what is still frozen belongs to the other
    // one.
    EXPECT_EQ(Me().frozenCents, broker.Orders()[1].frozenCents);

    ASSERT_TRUE(Query(withdraw));
    ASSERT_EQ(withdraw.m_ayGridData.size(), 1u);
    EXPECT_EQ(withdraw.m_ayGridData[0][std::size_t(withdraw.m_nContactIndex)], broker.Orders()[1].contact);
}

// With 25 orders and 10 rows a page, newest first, the pages start at positions 1, 11 and 21 and
// hold orders 24 to 15, 14 to 5 and 4 to 0 of the broker's list, which counts from 0. The test
// turns forward to the last page and back to the first, then tries one turn past each end.
TEST_F(BrokerScenario, PagesRunToBothEnds)
{
    ASSERT_TRUE(LogIn());
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&desk);
    order.AddComm();
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(Order(order, true, PriceText(-9), "100"));
    messages.Take();

    QMVJYSearchDRWTComm orders;
    orders.setm_pDelegate(&desk);
    orders.AddComm();
    orders.m_nRequestRows = 10;
    orders.RequestDRWT(kOrdersPage);
    ASSERT_TRUE(Query(orders));
    EXPECT_EQ(orders.m_nMaxCount, 25);
    const std::size_t contact = std::size_t(orders.m_nContactIndex);
    // Reads the table anew on each call, as every turned page replaces the rows.
    auto first = [&] { return orders.m_ayGridData.front()[contact]; };
    EXPECT_EQ(orders.m_ayGridData.size(), 10u);
    EXPECT_EQ(first(), broker.Orders()[24].contact);
    ASSERT_TRUE(Query(orders, &QMVBaseJYComm::NextPage));
    EXPECT_EQ(orders.m_nStartPos, 11);
    EXPECT_EQ(first(), broker.Orders()[14].contact);
    ASSERT_TRUE(Query(orders, &QMVBaseJYComm::NextPage));
    ASSERT_EQ(orders.m_ayGridData.size(), 5u);
    EXPECT_EQ(orders.m_ayGridData.back()[contact], broker.Orders()[0].contact);
    EXPECT_EQ(orders.m_ayTitleData.size(), orders.m_ayGridData.back().size()) << "the titles stay";
    // Called directly, not through Query(): the message is taken straight after the call, without
    // running the event loop, so it has to be given during the call itself.
    orders.NextPage();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LastPage});
    ASSERT_TRUE(Query(orders, &QMVBaseJYComm::BackPage));
    ASSERT_TRUE(Query(orders, &QMVBaseJYComm::BackPage));
    EXPECT_EQ(orders.m_nStartPos, 1);
    EXPECT_EQ(first(), broker.Orders()[24].contact);
    orders.BackPage();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::FirstPage});
}

// The broker ends the session while the client still holds its token, and the next two requests
// find out in different ways. The order's answer makes the desk count a logout and hands it the
// error number; the query reports the same number through OnDealError().
TEST_F(BrokerScenario, AnEndedLoginAsksTheScreenToLogOut)
{
    ASSERT_TRUE(LogIn());
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&desk);
    order.AddComm();
    QMVJYSearchComm funds;
    funds.setm_pDelegate(&desk);
    funds.AddComm();
    funds.m_nRequestRows = 10;
    funds.RequestFund(kOrdersPage);
    ASSERT_TRUE(Query(funds));

    broker.EndSessions("8001");
    order.setM_BuyOrSell(true);
    ASSERT_TRUE(order.OnSendBuySellData("600000", "A1", "1", *qmv::Decimal::Parse(PriceText(0)),
                                        *qmv::Decimal::Parse("100"), "", "", kBuyPage));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.loggedOut == 1; }, 20000));
    EXPECT_EQ(desk.numbers, std::vector<double>{double(sim::Broker::kSessionEnded)});
    funds.LoadPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.errors.empty(); }, 20000));
    EXPECT_EQ(desk.errors, std::vector<int>{sim::Broker::kSessionEnded});
    EXPECT_TRUE(broker.Orders().empty()) << "nothing was ordered";
}

TEST_F(BrokerScenario, ALogoutEndsTheTokenAndAReconnectionKeepsTheLogin)
{
    ASSERT_TRUE(LogIn());
    // A copy, because the header it comes from is changed by the next login. The wait below
    // compares against it.
    const std::string first = QMVExchangeDealRequest::HeaderInfo().m_strToken;
    // The server restarts the connection: the client logs in again, and the
    // session goes on.
    server.DropConnections(sim::Link::Trade);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return QMVExchangeDealRequest::HeaderInfo().m_strToken != first &&
                   !QMVExchangeDealRequest::HeaderInfo().m_strToken.empty();
        },
        20000));
    // The token is not just new: the broker knows it as a session of the same account. The order
    // after this shows that the session can trade.
    EXPECT_EQ(broker.CheckToken(QMVExchangeDealRequest::HeaderInfo().m_strToken), &Me());
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&desk);
    order.AddComm();
    ASSERT_TRUE(Order(order, true, PriceText(-3), "100"));

    // Logging out closes the link, and with it the session.
    const std::string last = QMVExchangeDealRequest::HeaderInfo().m_strToken;
    QMVServerListDeal::SetTradeLogState(0, 1);
    // Looks at the broker's side, since an emptied header in the client would not show that the
    // session has ended there. The token from before the reconnection must be dead too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.CheckToken(last) == nullptr; }, 20000));
    EXPECT_EQ(broker.CheckToken(first), nullptr);
}

// Two transfer requesters are registered, and one of them sends. Exactly one message and a desk
// that is no longer busy show that the answer was dealt with once, by the requester that asked.
TEST_F(BrokerScenario, ATransferToTheBankIsAnsweredToItsOwnRequester)
{
    ASSERT_TRUE(LogIn());
    ASSERT_NE(g_pBDTranseInfo, nullptr);
    ASSERT_GT(g_pBDTranseInfo->GetBankCount(), 0);
    g_pBDTranseInfo->SetBank(*g_pBDTranseInfo->GetBankName(0));
    g_pBDTranseInfo->SetDealerPassword("111111");
    g_pBDTranseInfo->SetTransferVolume(*qmv::Decimal::Parse("1234.56"));
    messages.Take();
    QMVBankCardTransComm other; // another transfer screen's requester
    other.AddComm();
    QMVBankCardTransComm transfer;
    transfer.setm_pDelegate(&desk);
    transfer.AddComm();
    ASSERT_TRUE(transfer.RequestDealerToBank(kBuyPage));
    // The wait flag of the requester falls back to 0 when its answer has been dealt with, so the
    // broker's books are read after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfer.m_cWaitRecvData == 0; }, 20000));
    ASSERT_EQ(Me().transfers.size(), 1u);
    EXPECT_TRUE(Me().transfers[0].done);
    EXPECT_EQ(Me().transfers[0].cents, 123456);
    // 1234.56 is 123456 cents, so 9876544 cents or 98765.44 remain.
    EXPECT_EQ(Me().cashCents, 10000000 - 123456);
    const auto shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    // rfind() with position 0 tests for a prefix, as more text may follow these words in the
    // message.
    EXPECT_EQ(shown[0].rfind("转账成功", 0), 0u) << shown[0];
    EXPECT_EQ(desk.busy, 0);
}

// Four requests each reach the broker and lose their answer. An order, a withdrawal and a transfer
// may have taken effect, so the customer is told so besides the lost link; a query changes nothing
// and gets the plain text. All requesters are made ready first, because the cases run in one loop
// on one account and the final counts cover them together.
TEST_F(BrokerScenario, ALostAnswerSaysAnOrderWithdrawalOrTransferMayHaveGoneThroughButNotAQuery)
{
    ASSERT_TRUE(LogIn());
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&desk);
    order.AddComm();
    order.setM_BuyOrSell(true);
    ASSERT_TRUE(Order(order, true, PriceText(-6), "100")); // an open order to withdraw
    QMVJYSearchDRWTComm withdraw;
    withdraw.setm_pDelegate(&desk);
    withdraw.AddComm();
    withdraw.m_nRequestRows = 10;
    withdraw.RequestWithDraw(kOrdersPage);
    ASSERT_TRUE(Query(withdraw));
    ASSERT_TRUE(withdraw.SetWithDrawRow(0, 0));
    ASSERT_NE(g_pBDTranseInfo, nullptr);
    ASSERT_GT(g_pBDTranseInfo->GetBankCount(), 0);
    g_pBDTranseInfo->SetBank(*g_pBDTranseInfo->GetBankName(0));
    g_pBDTranseInfo->SetDealerPassword("111111");
    g_pBDTranseInfo->SetTransferVolume(*qmv::Decimal::Parse("100.00"));
    QMVBankCardTransComm transfer;
    transfer.setm_pDelegate(&desk);
    transfer.AddComm();
    QMVJYSearchComm funds;
    funds.setm_pDelegate(&desk);
    funds.AddComm();
    funds.m_nRequestRows = 10;
    funds.RequestFund(kOrdersPage);
    messages.Take();

    struct Case
    {
        const char* what;
        QMVBaseJYComm* requester;
        std::function<bool()> send;
        const char* action;
        bool money;
    };
    // The lambdas refer to the requesters above, which outlive the table. The action of a case
    // names its request at the server, both for dropping the reply and for counting arrivals;
    // money chooses the longer message. The withdrawal uses the row marked before the loop, so the
    // order sent by the first case does not change which one it withdraws.
    const Case cases[] = {
        {"an order", &order,
         [&]
         {
             return order.OnSendBuySellData("600000", "A1", "1", *qmv::Decimal::Parse(PriceText(-7)),
                                            *qmv::Decimal::Parse("100"), "", "", kBuyPage);
         },
         "110", true},
        {"a withdrawal", &withdraw, [&] { return withdraw.RequestWithDraw(); }, "BATCHWITHDRAW", true},
        {"a transfer", &transfer, [&] { return transfer.RequestDealerToBank(kBuyPage); }, "126", true},
        {"a query", &funds,
         [&]
         {
             funds.LoadPage();
             return true;
         },
         "116", false},
    };
    const auto received = [&](const char* action)
    {
        const auto all = server.RequestsOf(sim::Link::Trade);
        return std::count_if(all.begin(), all.end(),
                             [&](const sim::Received& r) { return r.Field("Action") == action; });
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const long before = received(c.action);
        const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
        // Set before the request goes out, so that its reply is already held back when the request
        // arrives.
        server.FaultsOf(sim::Link::Trade).dropReplyTo = c.action;
        ASSERT_TRUE(c.send());
        // The connection is cut after the request has arrived. Cut earlier, the request itself
        // could be lost, and the check of what went through would prove nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received(c.action) == before + 1; }, 20000));
        server.DropConnections(sim::Link::Trade);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.requester->m_cWaitRecvData == 0; }, 20000));
        // A query expects the first text alone; the other cases add the second after a line break.
        // The whole list is compared, so a repeated message fails too.
        std::string expected = QMVTradeText::LinkLost;
        if (c.money)
            expected += std::string("\n") + QMVTradeText::MayHaveGone;
        EXPECT_EQ(messages.Take(), std::vector<std::string>{expected});
        // The link comes back with the login repeated; nothing is sent again.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                // A changed token is not enough, as it may be empty or not yet known to the
                // broker. The next case needs a valid session on a link that is ready.
                const std::string& now = QMVExchangeDealRequest::HeaderInfo().m_strToken;
                return now != token && broker.CheckToken(now) == &Me() && g_pExchangeCommManager->IsReady();
            },
            20000));
        EXPECT_EQ(received(c.action), before + 1);
    }
    // One order was placed before the loop and one by the first case. A repeated order or transfer
    // would raise these counts.
    EXPECT_EQ(broker.Orders().size(), 2u);
    EXPECT_TRUE(broker.Orders()[0].withdrawn) << "the withdrawal went through";
    ASSERT_EQ(Me().transfers.size(), 1u);
    EXPECT_TRUE(Me().transfers[0].done) << "so did the transfer";
}

} // namespace

namespace
{

// Beside the two stock accounts, a futures one and a margin one.
class SessionTokens : public BrokerScenario
{
protected:
    void SetUp() override
    {
        // The base set-up starts the server and the link first; the accounts are loaded again
        // before anyone logs in, now with 8002 as a futures customer and 8003 as a margin one.
        BrokerScenario::SetUp();
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nname=测试客户\nbranch=0001\n"
                                                   "[8002]\npassword=222222\nname=期货客户\nbranch=0001\nfutures=1\n"
                                                   "[8003]\npassword=333333\nname=两融客户\nbranch=0001\nmargin=1\n")));
    }
    // Sends the login of the kind and waits for its result.
    bool LogInAs(const char* account, const char* password, int kind)
    {
        // Tests here log in more than once with the same kind, so the wait must start after the
        // codes already heard. The kind chooses the result code as well as the call: margin goes
        // through RZRQLogin(), the others through Login().
        const std::size_t from = desk.codes.size();
        login.setm_pDelegate(&desk);
        login.AddComm();
        login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount(account, "0001"), password, "", kind));
        const int code = kind == QMVTradeLoginKind::Futures  ? QMVTradeCode::QHLogin
                         : kind == QMVTradeLoginKind::Margin ? QMVTradeCode::RZRQLogin
                                                             : QMVTradeCode::JYLogin;
        if (kind == QMVTradeLoginKind::Margin)
            login.RZRQLogin();
        else
            login.Login();
        return Heard(code, from);
    }
    // The account whose session the last margin login named as its stock one.
    const sim::Account* MarginLoginsStockSession() const
    {
        // Goes through the requests from the newest back to the first with action 104. Null can
        // mean that it named no session, that the broker does not know the one it named, or that
        // there was no such request, so a caller must first make sure that a margin login took
        // place.
        const auto asked = server.RequestsOf(sim::Link::Trade);
        for (auto r = asked.rbegin(); r != asked.rend(); ++r)
            if (r->Field("Action") == "104")
                return r->Field("JYToken").empty() ? nullptr : broker.CheckToken(r->Field("JYToken"));
        return nullptr;
    }
    const sim::Account* Owner(const std::string& token) const { return broker.CheckToken(token); }
    const sim::Account* Account(const char* number) const { return broker.Find(number); }
};

} // namespace

TEST_F(SessionTokens, AMarginLoginAfterAFuturesLoginGoesOnNoStockSession)
{
    ASSERT_TRUE(LogInAs("8002", "222222", QMVTradeLoginKind::Futures));
    // A reference to the shared header, so the checks after later logins see its current tokens.
    const auto& header = QMVExchangeDealRequest::HeaderInfo();
    EXPECT_EQ(Owner(header.m_strToken), Account("8002"));
    EXPECT_TRUE(header.m_strJYToken.empty());

    ASSERT_TRUE(LogInAs("8003", "333333", QMVTradeLoginKind::Margin));
    EXPECT_EQ(MarginLoginsStockSession(), nullptr);
    EXPECT_EQ(Owner(header.m_strRZToken), Account("8003"));
    EXPECT_TRUE(messages.Take().empty());
    // Back at the futures login, its own token goes out again.
    ASSERT_EQ(g_LoginAccountArray.size(), 2u);
    // Record 0 is the futures login, the first one filed. Making it current puts its token back
    // into m_strToken and must leave the margin token alone.
    ASSERT_EQ(QMVJYAccountOperate::OnTradeLoginAccount(g_LoginAccountArray[0].get()), 1);
    EXPECT_EQ(Owner(header.m_strToken), Account("8002"));
    EXPECT_EQ(Owner(header.m_strRZToken), Account("8003"));
}

// The stock session named by a margin login follows whichever stock login is current: first 8001,
// the later of the two, then 8003 once its record is chosen again.
TEST_F(SessionTokens, AMarginLoginGoesOnTheStockLoginThatTradesUntilItsLogout)
{
    ASSERT_TRUE(LogInAs("8003", "333333", QMVTradeLoginKind::Stock));
    ASSERT_TRUE(LogInAs("8001", "111111", QMVTradeLoginKind::Stock));
    const auto& header = QMVExchangeDealRequest::HeaderInfo();
    EXPECT_EQ(Owner(header.m_strJYToken), Account("8001"));
    // The credit customer's stock login made current again is the session.
    ASSERT_EQ(QMVJYAccountOperate::OnTradeLoginAccount(g_LoginAccountArray[0].get()), 1);
    EXPECT_EQ(Owner(header.m_strJYToken), Account("8003"));
    ASSERT_TRUE(LogInAs("8003", "333333", QMVTradeLoginKind::Margin));
    EXPECT_EQ(MarginLoginsStockSession(), Account("8003"));
    EXPECT_EQ(Owner(header.m_strRZToken), Account("8003"));

    // The logout of the other stock login leaves the session; the logout of
    // its own ends it.
    ASSERT_EQ(QMVJYLoginInfo::SetLoginOutAccount(1), 1);
    EXPECT_EQ(Owner(header.m_strJYToken), Account("8003"));
    QMVJYLoginInfo::SetLoginAllOut();
    EXPECT_TRUE(header.m_strJYToken.empty());
}

TEST_F(SessionTokens, TheMarginLogoutOfACreditCustomerLeavesHisStockLogin)
{
    ASSERT_TRUE(LogInAs("8003", "333333", QMVTradeLoginKind::Stock));
    const auto& header = QMVExchangeDealRequest::HeaderInfo();
    // Kept as a copy to show at the end that the very same token survived the margin login and
    // logout, and not a new one for the same customer.
    const std::string stock = header.m_strToken;
    ASSERT_TRUE(LogInAs("8003", "333333", QMVTradeLoginKind::Margin));
    ASSERT_EQ(g_LoginAccountArray.size(), 1u) << "one customer, one login record";
    // The margin logout drops the logins of its kind.
    QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Margin);
    // Counts down so that dropping a record does not shift those still to be looked at. The size
    // is cast to int before 1 is taken off, so an empty list gives -1 and the loop does not run.
    for (int i = int(g_LoginAccountArray.size()) - 1; i >= 0; --i)
        if (g_LoginAccountArray[std::size_t(i)]->m_loginData.m_nLoginType == QMVTradeLoginKind::Margin)
            QMVJYLoginInfo::SetLoginOutAccount(i);
    ASSERT_EQ(g_LoginAccountArray.size(), 1u);
    EXPECT_EQ(header.m_strToken, stock);
    EXPECT_EQ(header.m_strJYToken, stock);
}
