/*
 * Tests the ordinary side of the simulated trading server, and the pages of its web server.
 * Fixture tests send field maps through Ask to Broker::Answer; replies are checked directly or
 * turned back into message text by Parsed and read with QMVCJyDataParse. Orders change the account
 * in two steps: placing freezes money or shares, and filling or withdrawing releases them, with
 * Broker::Match filling waiting orders as a test moves the market's clock and price. The remaining
 * tests build their own broker or market for loading, sessions, money parsing, web pages and
 * generated history.
 */
#include "sim/Broker.h"

#include "protocol/QMVCJyDataParse.h"
#include "sim/Market.h"
#include "sim/WebServer.h"

#include <gtest/gtest.h>

namespace
{

// A broker with one account, asked directly, against a small market.
class BrokerRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 8001 comes first because Me reads index 0. 8002 is the stranger in the tests: it has
        // little money, no shares and no level2 key, but a valid login of its own.
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nname=测试\nbranch=0001\n"
                                                   "shanghai=A1\nshenzhen=01\ncash=10000000.00\nbank=5000.00\n"
                                                   "holdings=600000:0x1101:1000:9.000\nlevel2=1\n"
                                                   "[8002]\npassword=222222\nshanghai=A2\ncash=100.00\n")));
        market.SetNow(600);
        share = market.Find(0x1101, "600000");
        ASSERT_NE(share, nullptr);
        token = broker.Login("8001", "111111", {}, 1).token;
        ASSERT_FALSE(token.empty());
    }
    sim::TradeFields Ask(sim::TradeFields fields, const std::string& with = {})
    {
        // Replaces any TOKEN in the request. An empty `with` means the login from SetUp, so a test
        // that wants an invalid session passes a text such as "none".
        fields["TOKEN"] = with.empty() ? token : with;
        return broker.Answer(fields, 1, market);
    }
    // An ordinary order at a price in yuan.
    sim::TradeFields Order(bool buy, const std::string& price, const std::string& volume,
                           const std::string& code = "600000")
    {
        // Sends no WTACCOUNT, and the broker accepts that; RefusedOrdersChangeNothing covers the
        // case where one is given and belongs to somebody else.
        return Ask({{"ACTION", "110"},
                    {"DIRECTION", buy ? "B" : "S"},
                    {"STOCKCODE", code},
                    {"WTACCOUNTTYPE", "1"},
                    {"PRICE", price},
                    {"VOLUME", volume}});
    }
    // The share's price now, as order text.
    std::string PriceText(std::int32_t offsetSteps = 0)
    {
        // Takes the quote's price as thousandths of a yuan, so one step of 10 is 0.01 yuan: at
        // 9000, PriceText(-5) gives 8.95.
        return sim::MilliText(market.QuoteOf(*share).price + offsetSteps * 10, 2);
    }
    const sim::Account& Me() const { return broker.Accounts()[0]; }
    static int ErrorNo(const sim::TradeFields& reply) { return std::stoi(reply.at("ERRORNO")); }
    // Rebuilds the message text from the fields so that the client's own parser reads it. GRIDDATA
    // is left out of the loop and added at the end, because its line holds the size in bytes and
    // the grid itself follows, with line breaks of its own.
    static QMVCJyDataParse Parsed(const sim::TradeFields& reply)
    {
        std::string text;
        for (const auto& [key, value] : reply)
            if (key != "GRIDDATA")
                text += key + "=" + value + "\r\n";
        if (reply.contains("GRIDDATA"))
            text += "GRIDDATA=" + std::to_string(reply.at("GRIDDATA").size()) + "\r\n" + reply.at("GRIDDATA");
        return QMVCJyDataParse(QByteArray::fromStdString(text));
    }

    static constexpr std::int64_t kCash = 1000000000; // cents
    sim::Market market{7, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    const sim::Security* share = nullptr;
    std::string token;
};

TEST_F(BrokerRules, RefusedOrdersChangeNothing)
{
    const sim::Quote quote = market.QuoteOf(*share);
    // One step above the upper limit of ten percent: a previous close of 9000 gives 9900 + 10, or
    // 9.91.
    const std::string above = sim::MilliText(quote.prevClose * 11 / 10 + 10, 2);
    // Each case spoils one point of the order. "Off the step" adds half a step and prints three
    // decimals, 150 is not a multiple of the 100 share lot, and 1100 is one lot more than the 1000
    // held.
    struct Case
    {
        const char* why;
        bool buy;
        std::string price, volume, code;
    } cases[] = {
        {"unknown code", true, PriceText(), "100", "999999"},
        {"price off the step", true, sim::MilliText(quote.price + 5, 3), "100", "600000"},
        {"above the limit", true, above, "100", "600000"},
        {"not a lot", true, PriceText(), "150", "600000"},
        {"no quantity", true, PriceText(), "0", "600000"},
        {"beyond any account", true, PriceText(), "999999999999", "600000"},
        {"more than the cash", true, PriceText(), "100000000", "600000"},
        {"more than held", false, PriceText(), "1100", "600000"},
        {"not held", false, PriceText(), "100", "600010"},
    };
    for (const auto& c : cases)
    {
        const auto reply = Order(c.buy, c.price, c.volume, c.code);
        EXPECT_LT(ErrorNo(reply), 0) << c.why;
        EXPECT_FALSE(reply.at("ERRORMESSAGE").empty()) << c.why;
    }
    // These checks must come before the orders below, of which the first is accepted and would
    // leave an entry in the list.
    EXPECT_TRUE(broker.Orders().empty());
    EXPECT_EQ(Me().frozenCents, 0);
    EXPECT_EQ(Me().cashCents, kCash);
    // An unknown token has an error number of its own, distinct from the refusals above, which are
    // merely checked to be negative.
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "116"}}, "not-a-token")), sim::Broker::kSessionEnded);
    // The wrong shareholder account for the market.
    auto wrong = Order(true, PriceText(), "100");
    // The same order without a shareholder account goes through, which shows that A2, the account
    // of 8002, is what the next request is refused for.
    ASSERT_EQ(ErrorNo(wrong), 0);
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "110"},
                           {"DIRECTION", "B"},
                           {"STOCKCODE", "600000"},
                           {"WTACCOUNT", "A2"},
                           {"PRICE", PriceText()},
                           {"VOLUME", "100"}})),
              0);
}

TEST_F(BrokerRules, ABuyBelowTheMarketWaitsWithItsMoneyFrozenThenFills)
{
    // Five steps under the price, so nothing fills at once and the frozen amount can be examined.
    const std::string low = PriceText(-5);
    const auto reply = Order(true, low, "100");
    ASSERT_EQ(ErrorNo(reply), 0);
    ASSERT_EQ(broker.Orders().size(), 1u);
    // Thousandths of a yuan times shares, over 10, gives cents: 8950 * 100 / 10 is 89500, or
    // 895.00 yuan. The broker freezes at the order's own price, the most the buy can cost.
    const std::int64_t frozen = broker.Orders()[0].priceMilli * 100 / 10;
    EXPECT_EQ(Me().frozenCents, frozen);
    EXPECT_EQ(Me().AvailableCents(), kCash - frozen);
    EXPECT_EQ(broker.Orders()[0].filled, 0);

    // The market comes down to the order's price in a later tick.
    market.SetNow(market.Now() + sim::Market::kTickSeconds);
    // Goes 0.02 yuan below the order's price, so that a fill at the market's price can be told
    // from one at the order's.
    market.ScriptPrice(*share, std::int32_t(broker.Orders()[0].priceMilli) - 20);
    broker.Match(market);
    const sim::Order& order = broker.Orders()[0];
    EXPECT_EQ(order.filled, 100);
    EXPECT_EQ(order.State(), QStringLiteral("全部成交"));
    // With an order at 8950 the fill costs 8930 * 100 / 10, or 89300 cents. The 200 cents frozen
    // beyond that must be released, and no fee is taken from the cash.
    const std::int64_t paid = (order.priceMilli - 20) * 100 / 10;
    EXPECT_EQ(order.filledCents, paid) << "it trades at the market's price";
    EXPECT_EQ(Me().frozenCents, 0);
    EXPECT_EQ(Me().cashCents, kCash - paid);
    ASSERT_NE(Me().HoldingOf(0x1101, "600000"), nullptr);
    EXPECT_EQ(Me().HoldingOf(0x1101, "600000")->quantity, 1100);
    ASSERT_EQ(broker.Deals().size(), 1u);
    // The contact number ties a deal to its order.
    EXPECT_EQ(broker.Deals()[0].contact, order.contact);
}

TEST_F(BrokerRules, ALargeOrderFillsPartlyTickByTick)
{
    const std::int32_t price = market.QuoteOf(*share).price;
    const std::uint32_t offered = market.QuoteOf(*share).askVolume[0];
    // A whole number of lots that exceeds the first ask level whatever its size: 1250 offered
    // gives (12 + 2) * 100 = 1400. Rounding down and adding two lots leaves at least 101 shares
    // unfilled.
    const std::int64_t wanted = (std::int64_t(offered) / 100 + 2) * 100;
    ASSERT_EQ(ErrorNo(Order(true, PriceText(), std::to_string(wanted))), 0);
    EXPECT_EQ(broker.Orders()[0].filled, offered);
    EXPECT_EQ(broker.Orders()[0].State(), QStringLiteral("部分成交"));
    // The clock has not moved, so this second match must not take the same offer again.
    broker.Match(market);
    EXPECT_EQ(broker.Orders()[0].filled, offered) << "once in each tick";
    // The limit of 50 ticks ends the loop even if the order never fills; the check after it then
    // fails instead of the test hanging.
    for (int i = 0; i < 50 && broker.Orders()[0].Open(); ++i)
    {
        market.SetNow(market.Now() + sim::Market::kTickSeconds);
        // The price is set again after each move of the clock, so that all parts trade at one
        // price and the total can be computed as wanted * price.
        market.ScriptPrice(*share, price);
        broker.Match(market);
    }
    EXPECT_EQ(broker.Orders()[0].filled, wanted);
    EXPECT_EQ(Me().frozenCents, 0);
    EXPECT_EQ(Me().cashCents, kCash - wanted * price / 10);
}

TEST_F(BrokerRules, WithdrawalReleasesWhatTheOrderHeld)
{
    // Both orders are placed away from the market, the sale 0.20 yuan above and the buy 0.08
    // below, so they stay open. The sale holds shares and the buy holds money.
    ASSERT_EQ(ErrorNo(Order(false, sim::MilliText(market.QuoteOf(*share).price + 200, 2), "300")), 0);
    ASSERT_EQ(ErrorNo(Order(true, PriceText(-8), "200")), 0);
    EXPECT_EQ(Me().HoldingOf(0x1101, "600000")->frozen, 300);
    EXPECT_GT(Me().frozenCents, 0);
    // Copies, taken by position: the sale was placed first.
    const std::string sell = broker.Orders()[0].contact, buy = broker.Orders()[1].contact;

    // Another account cannot withdraw them.
    const std::string other = broker.Login("8002", "222222").token;
    // 8002 has a valid token and names an existing order, yet the order belongs to 8001. The
    // withdrawal that follows works only because this attempt left both orders open.
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "BATCHWITHDRAW"}, {"COMMBATCHENTRUSTINFO", ",A1," + sell + ";"}}, other)), 0);

    // The sale is named twice, in CONTACTID and in the batch. The request must still succeed and
    // give its shares back once.
    const auto done = Ask({{"ACTION", "BATCHWITHDRAW"},
                           {"CONTACTID", sell},
                           {"COMMBATCHENTRUSTINFO", ",A1," + sell + ";,A1," + buy + ";"}});
    ASSERT_EQ(ErrorNo(done), 0);
    EXPECT_EQ(broker.Orders()[0].State(), QStringLiteral("已撤单"));
    EXPECT_EQ(Me().HoldingOf(0x1101, "600000")->frozen, 0);
    EXPECT_EQ(Me().frozenCents, 0);
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "BATCHWITHDRAW"}, {"COMMBATCHENTRUSTINFO", ",A1," + sell + ";"}})), 0)
        << "once withdrawn, never again";

    // A filled order is no longer open.
    ASSERT_EQ(ErrorNo(Order(true, PriceText(5), "100")), 0);
    // A buy five steps above the price trades at once and becomes the last order in the list, with
    // nothing left to withdraw.
    const std::string filled = broker.Orders().back().contact;
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "BATCHWITHDRAW"}, {"COMMBATCHENTRUSTINFO", ",A1," + filled + ";"}})), 0);
}

TEST_F(BrokerRules, QueriesArePagedWithTheTitlesOnlyOnTheFirstPage)
{
    // Nine steps below the price the orders stay unfilled, and 25 of them make two full pages of
    // ten and one of five.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(ErrorNo(Order(true, PriceText(-9), "100")), 0);
    // Positions count the title row as 0, so the orders sit at 1 to 25. Start 0 gives the titles
    // and ten orders, 11 rows; 11 gives orders 11 to 20; 21 gives the last five; 31 lies past the
    // end and gives an empty grid. Starting at 1 skips the titles.
    struct Case
    {
        int start;
        std::size_t rows; // grid rows, the title row included
        bool titles;
    } cases[] = {{0, 11, true}, {11, 10, false}, {21, 5, false}, {1, 10, false}, {31, 0, false}};
    for (const auto& c : cases)
    {
        const auto reply = Parsed(Ask({{"ACTION", "113"}, {"STARTPOS", std::to_string(c.start)}, {"MAXCOUNT", "10"}}));
        EXPECT_EQ(reply.GetErrorNo(), 0);
        // The total is the same on every page, even on the empty one, so a client can tell how far
        // to go.
        EXPECT_EQ(std::string(reply.GetByName("MaxCount")->View()), "25");
        ASSERT_EQ(reply.m_ayRetGrid.size(), c.rows) << c.start;
        if (c.rows)
        {
            // The title row is recognised by the heading of its first column. The check needs a
            // row to look at, hence the condition around it.
            EXPECT_EQ(reply.m_ayRetGrid[0][0].View() == "委托时间", c.titles) << c.start;
        }
    }
    const auto page = Parsed(Ask({{"ACTION", "113"}, {"STARTPOS", "0"}, {"MAXCOUNT", "10"}}));
    // The reply says which column holds the contact number, so the test does not fix its position.
    // Row 0 is the titles, and row 1 must be the order placed last.
    const int contact = std::stoi(std::string(page.GetByName("ContactIndex")->View()));
    EXPECT_EQ(page.m_ayRetGrid[1][std::size_t(contact)].View(), broker.Orders().back().contact) << "newest first";
}

TEST_F(BrokerRules, SessionsEndWithTheirConnectionUnlessTheAccountComesBack)
{
    const sim::Account* me = broker.CheckToken(token);
    ASSERT_NE(me, nullptr);
    // SetUp logged in on connection 1, so closing that connection ends its token.
    broker.ConnectionClosed(1);
    EXPECT_EQ(broker.CheckToken(token), nullptr);
    // A new login of the same account on another connection makes the old token valid again beside
    // the new one, since requests written before the answer arrives still carry the old token.
    const auto again = broker.Login("8001", "111111", {}, 2);
    EXPECT_EQ(broker.CheckToken(token), me) << "written before the new login's answer";
    EXPECT_EQ(broker.CheckToken(again.token), me);
    // Ends the account's sessions whatever their connection, including the token that was revived.
    broker.EndSessions("8001");
    EXPECT_EQ(broker.CheckToken(token), nullptr);
    EXPECT_EQ(broker.CheckToken(again.token), nullptr);
}

TEST_F(BrokerRules, TheServerKeepsTheWatchListAndTheReservedMessage)
{
    for (const char* code : {"600000", "600010"})
        ASSERT_EQ(ErrorNo(Ask({{"ACTION", "45"}, {"DIRECTION", "0"}, {"STOCKCODE", code}, {"VOLUME", "0"}})), 0);
    std::string shenzhen;
    // Takes the first security whose type has 0x12 in its high byte. Masking with 0xFF00 ignores
    // the low byte, and looking the code up avoids relying on a particular one being in the
    // market.
    for (const auto& s : market.Securities())
        if ((s.type & 0xFF00) == 0x1200 && shenzhen.empty())
            shenzhen = s.code;
    ASSERT_FALSE(shenzhen.empty());
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "45"}, {"DIRECTION", "0"}, {"STOCKCODE", shenzhen}, {"VOLUME", "9"}})), 0);
    // Direction 0 adds a code and 1 removes it. After these four changes the list is 600010
    // followed by the Shenzhen share.
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "45"}, {"DIRECTION", "1"}, {"STOCKCODE", "600000"}})), 0);
    const auto list = Parsed(Ask({{"ACTION", "59"}, {"STOCKINDEX", "0"}}));
    ASSERT_EQ(list.m_ayRetGrid.size(), 2u);
    // Taken last to first, the rows give the list in its order.
    EXPECT_EQ(list.m_ayRetGrid[1][1].View(), "600010");
    EXPECT_EQ(list.m_ayRetGrid[0][1].View(), shenzhen);
    // The check text of the list as it stands. A client sends it back in VOLUME, and a match is
    // answered with no rows.
    const std::string version(list.GetByName("Volume")->View());
    EXPECT_EQ(std::string(Parsed(Ask({{"ACTION", "59"}, {"VOLUME", version}})).GetByName("MaxCount")->View()), "0")
        << "an unchanged list is not sent again";
    // Another account with as many changes has a check text of its own.
    const std::string other = broker.Login("8002", "222222", {}, 2).token;
    // Four changes, as many as 8001 made, that also end with two codes: 600010 and 600000. A check
    // text built from the number of changes or the length of the list would match by mistake and
    // hide this list.
    const std::pair<const char*, const char*> changes[] = {
        {"0", "600010"}, {"0", "600000"}, {"1", "600000"}, {"0", "600000"}};
    for (const auto& [direction, code] : changes)
        ASSERT_EQ(ErrorNo(Ask({{"ACTION", "45"}, {"DIRECTION", direction}, {"STOCKCODE", code}}, other)), 0);
    EXPECT_EQ(std::string(Parsed(Ask({{"ACTION", "59"}, {"VOLUME", version}}, other)).GetByName("MaxCount")->View()),
              "2");

    // The message is kept with the account: action 514 returns it in its last row, and a later
    // login returns it as YLXX.
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "515"}, {"PRESETINFO", "芝麻开门"}})), 0);
    EXPECT_EQ(Parsed(Ask({{"ACTION", "514"}})).m_ayRetGrid.back()[0].View(), "芝麻开门");
    // Logs in through Answer instead of Login, because the message travels in the fields of the
    // login reply.
    const auto login = broker.Answer({{"ACTION", "100"}, {"ACCOUNT", "8001"}, {"PASSWORD", "111111"}}, 3, market);
    EXPECT_EQ(login.at("YLXX"), "芝麻开门");
}

TEST_F(BrokerRules, LevelTwoRightsGoOnlyToALoggedInAccountThatHoldsThem)
{
    const sim::TradeFields ask{{"ACTION", "20114"}, {"RIGHTCODE", "level2"}, {"STOCKCODE", "600000"}};
    const std::string other = broker.Login("8002", "222222").token;
    // 8001 has level2=1, 8002 does not, and "none" is no session at all. The last two get the same
    // plain answer of right 0 with error number 0, not a refusal.
    for (const auto& [with, right] :
         {std::pair{token, "1"}, std::pair{other, "0"}, std::pair{std::string("none"), "0"}})
    {
        const auto reply = Ask(ask, with);
        EXPECT_EQ(ErrorNo(reply), 0) << with;
        EXPECT_EQ(reply.at("RIGHT"), right) << with;
    }
}

TEST_F(BrokerRules, TheScrollingNewsIsAnsweredAsActionEightyWithoutALogin)
{
    for (const char* kind : {"PMD", "ZSPMD"})
    {
        const auto reply = Ask({{"ACTION", "Getspecialinfo"}, {"HSSTRING", kind}}, "none");
        // The reply does not repeat the name of the request; both kinds of news come back under
        // action 80.
        EXPECT_EQ(reply.at("ACTION"), "80") << kind;
        const QMVCJyDataParse parsed = Parsed(reply);
        ASSERT_FALSE(parsed.m_ayRetGrid.empty()) << kind;
        // Every row is a text to show: there is no title row.
        EXPECT_TRUE(parsed.m_ayRetGrid[0][0].View().starts_with("模拟")) << kind;
    }
}

TEST_F(BrokerRules, TheAccountManagerNeedsALoginAndTheQuoteMenuDoesNot)
{
    const auto manager = Parsed(Ask({{"ACTION", "63"}}));
    ASSERT_EQ(manager.m_ayRetGrid.size(), 1u); // no title row
    ASSERT_EQ(manager.m_ayRetGrid[0].size(), 5u);
    EXPECT_EQ(manager.m_ayRetGrid[0][3].View(), "8001");
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "63"}}, "none")), 0);

    const auto menu = Parsed(Ask({{"ACTION", "20190"}}, "none"));
    // The 1 is not a failure here: it comes with a full menu, while 0 comes with an empty grid
    // when the client's version is current.
    EXPECT_EQ(menu.GetErrorNo(), 1);
    ASSERT_EQ(menu.m_ayRetGrid.size(), 8u);
    for (const auto& row : menu.m_ayRetGrid)
        EXPECT_FALSE(row.back().IsEmpty()) << "a row ends with its market";
    const std::string version(menu.GetByName("Version")->View());
    const auto again = Parsed(Ask({{"ACTION", "20190"}, {"VERSION", version}}, "none"));
    EXPECT_EQ(again.GetErrorNo(), 0);
    EXPECT_TRUE(again.m_ayRetGrid.empty());
}

TEST_F(BrokerRules, BankTransfersMoveExactAmounts)
{
    auto transfer = [&](const char* direction, const char* volume, const char* password)
    {
        // Direction 0 moves money from the bank to the broker and sends the bank password;
        // direction 1 moves it back and sends its password in FETCHPASSWORD.
        return Ask({{"ACTION", "126"},
                    {"BANKDIRECTION", direction},
                    {"BANKVOLUME", volume},
                    {direction[0] == '0' ? "BANKPASSWORD" : "FETCHPASSWORD", password}});
    };
    // Six decimals are accepted as long as the amount comes to whole cents: 1234.560000 is 123456
    // cents, whereas 0.001000 further down is a tenth of a cent and is refused.
    EXPECT_EQ(ErrorNo(transfer("0", "1234.560000", "111111")), 0);
    EXPECT_EQ(Me().bankCents, 500000 - 123456);
    EXPECT_EQ(Me().cashCents, kCash + 123456);
    EXPECT_LT(ErrorNo(transfer("0", "1.000000", "000000")), 0) << "wrong bank password";
    EXPECT_LT(ErrorNo(transfer("0", "99999.000000", "111111")), 0) << "more than the bank holds";
    EXPECT_LT(ErrorNo(transfer("0", "0.001000", "111111")), 0) << "not whole cents";
    EXPECT_EQ(ErrorNo(transfer("1", "999.990000", "111111")), 0);
    // The refused transfers in between must not show up in the sum: 500000 - 123456 + 99999 is
    // 476543 cents, the 4765.43 that action 128 reports.
    EXPECT_EQ(Me().bankCents, 500000 - 123456 + 99999);
    EXPECT_EQ(Ask({{"ACTION", "128"}, {"BANKPASSWORD", "111111"}}).at("BANKAMOUNT"), "4765.43");
    const auto history = Parsed(Ask({{"ACTION", "127"}}));
    EXPECT_EQ(history.m_ayRetGrid.size(), 5u) << "titles and four transfers, refused ones too";
}

TEST(SimBroker, LoadsTheDemonstrationAccounts)
{
    sim::Broker broker;
    QString error;
    // Reads the configuration from the source tree, so the values checked below have to be changed
    // together with that file.
    ASSERT_TRUE(broker.Load(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../sim/config/accounts.ini"), &error))
        << error.toStdString();
    ASSERT_GE(broker.Accounts().size(), 2u);
    const auto& first = broker.Accounts().front();
    EXPECT_EQ(first.account, "10000001");
    // Units differ by field: cash is in cents (500000.00 yuan), a holding's cost in thousandths of
    // a yuan (9.850) and fund shares in hundredths (20000.00).
    EXPECT_EQ(first.cashCents, 50000000);
    ASSERT_EQ(first.holdings.size(), 2u);
    EXPECT_EQ(first.holdings[0].type, 0x1101);
    EXPECT_EQ(first.holdings[0].costMilli, 9850);
    ASSERT_EQ(first.fundShares.size(), 2u);
    EXPECT_EQ(first.fundShares[0].shares, 2000000);
    EXPECT_EQ(first.fundShares[1].dividend, 1);
    EXPECT_TRUE(broker.Describe().contains(QStringLiteral("10000001")));
    EXPECT_FALSE(broker.Describe().contains(QString::fromStdString(first.password))) << "passwords are not printed";
}

TEST(SimBroker, RefusesFilesItCannotUse)
{
    const char* bad[] = {
        "password=1\n",                                    // no section
        "[1]\npassword=1\ncash=12.345\n",                  // three decimals of money
        "[1]\npassword=1\nholdings=600000:0x1101:abc:1\n", // quantity not a number
        "[1]\npassword=1\nfundshares=050001:10.001:0\n",   // shares with three decimals
        "[1]\npassword=1\nfundshares=050001:10:2\n",       // no such dividend mode
        "[1]\npassword=1\ncolour=red\n",                   // unknown key
        "[1]\nname=x\n",                                   // no password
    };
    for (const char* text : bad)
    {
        // A new broker for each text, so that nothing loaded earlier can influence the result.
        sim::Broker broker;
        QString error;
        EXPECT_FALSE(broker.LoadText(QString::fromUtf8(text), &error)) << text;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(SimBroker, TokensBelongToTheirLogin)
{
    sim::Broker broker;
    ASSERT_TRUE(broker.LoadText("[a]\npassword=1\nbranch=7\n[b]\npassword=2\n"));
    // A wrong password, a wrong branch and an unknown account get the same error number, so a
    // caller cannot tell from it which part was wrong.
    EXPECT_EQ(broker.Login("a", "2").errorNo, sim::Broker::kBadLogin);
    EXPECT_EQ(broker.Login("a", "1", "8").errorNo, sim::Broker::kBadLogin);
    EXPECT_EQ(broker.Login("nobody", "1").errorNo, sim::Broker::kBadLogin);
    const auto first = broker.Login("a", "1", "7");
    const auto second = broker.Login("b", "2");
    ASSERT_EQ(first.errorNo, 0);
    EXPECT_NE(first.token, second.token);
    // The token alone leads to the account, so two sessions open at once must not be mixed up.
    EXPECT_EQ(broker.CheckToken(first.token)->account, "a");
    EXPECT_EQ(broker.CheckToken(second.token)->account, "b");
    EXPECT_EQ(broker.CheckToken(""), nullptr);
    // Logging out ends this one token; the other session goes on until EndAllSessions.
    broker.Logout(first.token);
    EXPECT_EQ(broker.CheckToken(first.token), nullptr);
    EXPECT_NE(broker.CheckToken(second.token), nullptr);
    broker.EndAllSessions();
    EXPECT_EQ(broker.CheckToken(second.token), nullptr);
}

TEST(SimBroker, MoneyIsExact)
{
    std::int64_t v = 0;
    EXPECT_TRUE(sim::ParseCents("80000.5", &v));
    EXPECT_EQ(v, 8000050);
    EXPECT_EQ(sim::CentsText(v), "80000.50");
    // The sign must survive although the whole part is 0.
    EXPECT_EQ(sim::CentsText(-5), "-0.05");
    // Both sides of the point need digits, at most two decimals are taken, and exponents are not
    // read. The last text has twenty digits and does not fit into 64 bits.
    for (const char* bad : {"", ".5", "1.", "1.234", "1e3", "abc", "99999999999999999999"})
        EXPECT_FALSE(sim::ParseCents(bad, &v)) << bad;
}

TEST(SimWeb, PagesForStocksAndNews)
{
    const sim::Market market(1, QDate(2026, 12, 28), 300);
    // Each call to Page writes its HTTP status here, so it has to be checked before the next call
    // replaces it.
    int status = 0;
    const QByteArray stock = sim::WebServer::Page(market, "/stock/600000", &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(stock.contains(market.Find(0x1101, "600000")->name.toUtf8()));
    EXPECT_TRUE(stock.contains(QStringLiteral("模拟数据").toUtf8()));
    sim::WebServer::Page(market, "/news/3", &status);
    EXPECT_EQ(status, 200);
    // The home page's two web shortcuts.
    EXPECT_TRUE(sim::WebServer::Page(market, "/?filter=planList&op=new_free", &status)
                    .contains(QStringLiteral("模拟操盘计划").toUtf8()));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(
        sim::WebServer::Page(market, "/shuju.php?catid=26", &status).contains(QStringLiteral("模拟新股申购").toUtf8()));
    EXPECT_EQ(status, 200);
    // The cached fund and Hong Kong pages, the latter for the client's token only.
    const sim::Market full(1, QDate(2026, 12, 28));
    // The Hong Kong security is searched for by type, so the test does not depend on a particular
    // code.
    const sim::Security* hk = nullptr;
    for (const sim::Security& s : full.Securities())
        if (s.type == 0x2101 && !hk)
            hk = &s;
    ASSERT_NE(hk, nullptr);
    // The address uses the code without its first character, hence substr(1). The path ends at the
    // parameter for the token, which the two calls below complete, once rightly and once wrongly.
    const QByteArray hkPath =
        "/vatn/CacheHTML/NorvHKStockF9/" + QByteArray::fromStdString(hk->code.substr(1)) + ".html?user=QMVNorv&gudi=";
    EXPECT_TRUE(
        sim::WebServer::Page(full, hkPath + "Q7W2E9R4T6Y1U3I8O5&type=VIP", &status).contains(hk->name.toUtf8()));
    EXPECT_EQ(status, 200);
    sim::WebServer::Page(full, hkPath + "WRONG&type=VIP", &status);
    EXPECT_EQ(status, 403);
    // The alert form shows the phone number and code it was opened for, as text.
    const QByteArray form =
        sim::WebServer::Page(market, "/EarlyWarning/index.php?mobile_tel=139%3Cb%3E&StockCode=600000", &status);
    EXPECT_EQ(status, 200);
    // The number arrives percent-encoded and decodes to 139 followed by a bold tag. The page must
    // print the angle brackets as entities; otherwise text from the address would become markup.
    EXPECT_TRUE(form.contains("139&lt;b&gt;"));
    EXPECT_TRUE(form.contains("<form"));
    // Without a phone number the form has nobody to alert, so the request is answered with 400.
    sim::WebServer::Page(market, "/EarlyWarning/index.php?StockCode=600000", &status);
    EXPECT_EQ(status, 400);
    // A news number out of range, one that is not a number, an unknown share and a path that
    // climbs out of the root all end in 404.
    for (const char* missing : {"/news/11", "/news/x", "/stock/999999", "/../etc/passwd"})
    {
        sim::WebServer::Page(market, missing, &status);
        EXPECT_EQ(status, 404) << missing;
    }
}

} // namespace

TEST(SimWeb, HeadlinesAndArticlesOfTheStockPanel)
{
    const sim::Market market(1, QDate(2026, 12, 28), 300);
    int status = 0;
    const QString list = QString::fromUtf8(sim::WebServer::Page(market, "/titles.php?catid=14", &status));
    EXPECT_EQ(status, 200);
    // Records are separated by a bar, and the first opens with its key, 14&1 #, after the leading
    // {$.
    const QStringList records = list.split(QLatin1Char('|'));
    ASSERT_EQ(records.size(), 8);
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("{$14&1 #^!@")));
    EXPECT_TRUE(records[1].contains(QStringLiteral("&#<b>新股</b>")));
    // The article by its key as an address carries it, escaped.
    const QByteArray article = sim::WebServer::Page(market, "/infos.php?itemid=14%261%20%23", &status);
    EXPECT_EQ(status, 200);
    // An article has the same {$ and $} around it as a frame. Its key has to be escaped in the
    // address, since a bare & would end the parameter and a # the query.
    EXPECT_TRUE(article.startsWith("{$<p>") && article.endsWith("$}"));
    sim::WebServer::Page(market, "/infos.php?itemid=none", &status);
    EXPECT_EQ(status, 404);
}

TEST(BrokerHistory, APastOfTradingDaysShowsOnlyInTheDatedLists)
{
    sim::Market market{7, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nshanghai=A1\nshenzhen=01\ncash=100.00\n"
                                               "holdings=600000:0x1101:1000:9.000\nhistory=24\n")));
    // A refused text comes between two good loads. The total of 24 checked below shows that the
    // second load replaces the first one's past instead of adding to it.
    EXPECT_FALSE(broker.LoadText(QStringLiteral("[8001]\npassword=1\nhistory=x\n")));
    ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nshanghai=A1\nshenzhen=01\ncash=100.00\n"
                                               "holdings=600000:0x1101:1000:9.000\nhistory=24\n")));
    const std::string token = broker.Login("8001", "111111", {}, 1).token;
    auto ask = [&](sim::TradeFields fields)
    {
        fields["TOKEN"] = token;
        return broker.Answer(fields, 1, market);
    };
    // Today's lists hold nothing of the past.
    for (const char* action : {"113", "114"})
        EXPECT_EQ(ask({{"ACTION", action}, {"STARTPOS", "0"}, {"MAXCOUNT", "10"}}).at("MAXCOUNT"), "0") << action;
    // Ten rows are asked for, but MAXCOUNT in the reply counts all the matches.
    const auto all = ask({{"ACTION", "115"}, {"STARTPOS", "0"}, {"MAXCOUNT", "10"}});
    EXPECT_EQ(all.at("MAXCOUNT"), "24");
    EXPECT_EQ(ask({{"ACTION", "127"}, {"STARTPOS", "0"}, {"MAXCOUNT", "10"}}).at("MAXCOUNT"), "8");
    // Every deal is of a weekday before today, and a range takes only its own.
    std::vector<int> dates;
    for (const auto& deal : broker.Deals())
    {
        EXPECT_LT(deal.date, 20261228);
        const QDate day = QDate::fromString(QString::number(deal.date), QStringLiteral("yyyyMMdd"));
        EXPECT_LE(day.dayOfWeek(), 5) << deal.date;
        dates.push_back(deal.date);
    }
    std::sort(dates.begin(), dates.end());
    // The dates are sorted and there are 24 of them, so index 12 splits them roughly in half.
    const int middle = dates[12];
    const auto part = ask({{"ACTION", "115"},
                           {"BEGINDATE", std::to_string(middle)},
                           {"ENDDATE", "20261227"},
                           {"STARTPOS", "0"},
                           {"MAXCOUNT", "10"}});
    // Deals on the middle date itself belong to the range. The end date cuts nothing off, because
    // the loop above has shown every date to be before the 28th.
    EXPECT_EQ(part.at("MAXCOUNT"),
              std::to_string(std::count_if(dates.begin(), dates.end(), [&](int d) { return d >= middle; })));
    EXPECT_EQ(broker.Accounts()[0].cashCents, 10000) << "the past leaves the balance as configured";
}

TEST(BrokerHistory, OnlyTheNewPasswordLogsInAfterAChange)
{
    sim::Market market{7, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\n")));
    const std::string token = broker.Login("8001", "111111", {}, 1).token;
    auto change = [&](const std::string& old, const std::string& fresh) {
        return broker.Answer({{"ACTION", "112"}, {"TOKEN", token}, {"PASSWORD", old}, {"NEWPASSWORD", fresh}}, 1,
                             market);
    };
    // The refused changes must leave the old password in force, since the last change gives 111111
    // again. The second is refused for the letter in the new password.
    EXPECT_EQ(change("000000", "654321").at("ERRORMESSAGE"), "原密码错误");
    EXPECT_EQ(change("111111", "12a456").at("ERRORNO"), "-1");
    EXPECT_EQ(change("111111", "654321").at("ERRORNO"), "0");
    // The session survives the change, but a new login needs the new password.
    EXPECT_LT(broker.Login("8001", "111111").errorNo, 0);
    EXPECT_EQ(broker.Login("8001", "654321").errorNo, 0);
}
