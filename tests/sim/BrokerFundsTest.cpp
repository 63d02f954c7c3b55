/*
 * Checks how sim::Broker trades funds: orders are taken first and settled later, when a test calls
 * ConfirmFunds. The fixture sets up one account holding an open-end fund and a listed one, and
 * looks up the company codes that the fund requests must carry. Tests send requests through Ask,
 * then compare the reply's grid with the account's cash, shares and frozen amounts before and
 * after confirmation. Amounts are integers, so expected values repeat the division that cuts off
 * fractions. A last test builds its own broker to check a generated past.
 */
#include "sim/Broker.h"
#include "sim/Market.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// A broker with one account that holds one open-end fund, asked directly,
// against a market with funds.
class BrokerFunds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        market.SetNow(600);
        fund = market.Find(0x4601, "050001");
        other = market.Find(0x4602, "060002");
        listed = market.Find(0x1104, "510010");
        ASSERT_NE(fund, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(listed, nullptr);
        // A fund position is written code:shares:dividend mode, so this one is 1000.00 shares,
        // kept as 100000 hundredths, in mode 0. The account thereby also has a fund account with
        // that fund's company, which the purchases of 050001 rely on.
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nshanghai=A1\nshenzhen=01\n"
                                                   "cash=100000.00\nfundshares=050001:1000.00:0\n"
                                                   "holdings=510010:0x1104:1000:1.000\n")));
        token = broker.Login("8001", "111111", {}, 1).token;
        // The fund's company code, as the lookup gives it.
        const sim::TradeFields found = Ask({{"ACTION", "145"}, {"FUNDCODE", "050001"}});
        ASSERT_EQ(ErrorNo(found), 0);
        company = Cell(found, 1, 4);
        // 060002 belongs to another company, with which the account has no fund account yet. The
        // refusals and the account opening test depend on the two codes being different.
        otherCompany = Cell(Ask({{"ACTION", "145"}, {"FUNDCODE", "060002"}}), 1, 4);
        ASSERT_FALSE(company.empty());
        ASSERT_NE(company, otherCompany);
    }
    sim::TradeFields Ask(sim::TradeFields fields)
    {
        fields["TOKEN"] = token;
        return broker.Answer(fields, 1, market);
    }
    static int ErrorNo(const sim::TradeFields& reply) { return std::stoi(reply.at("ERRORNO")); }
    // The cell of a grid row (0 the titles).
    static std::string Cell(const sim::TradeFields& reply, std::size_t row, std::size_t column)
    {
        const QStringList rows = QString::fromStdString(reply.at("GRIDDATA")).split(QStringLiteral("\r\n"));
        if (row >= std::size_t(rows.size()))
            return {};
        const QStringList cells = rows[qsizetype(row)].split(QLatin1Char('|'));
        return column < std::size_t(cells.size()) ? cells[qsizetype(column)].toStdString() : std::string();
    }
    const sim::Account& Me() const { return broker.Accounts()[0]; }
    std::int64_t Shares(const std::string& code) const
    {
        // Counts in hundredths of a share, and gives 0 for a fund the account does not hold.
        for (const auto& f : Me().fundShares)
            if (f.code == code)
                return f.shares;
        return 0;
    }
    std::int64_t Units(const sim::Security& security) const
    {
        // The value of one share in ten-thousandths of a yuan: a price of 1250 with a unit of 1000
        // gives 12500. Dividing first would cut it down to whole yuan.
        return std::int64_t(market.QuoteOf(security).price) * 10000 / market.MarketOf(security).priceUnit;
    }

    sim::Market market{7, QDate(2026, 12, 28), 10000};
    sim::Broker broker;
    const sim::Security* fund = nullptr;
    const sim::Security* other = nullptr;
    const sim::Security* listed = nullptr;
    std::string token, company, otherCompany;
};

TEST_F(BrokerFunds, APurchaseTakesTheMoneyAtOnceAndBuysSharesAtTheNetValueOfItsConfirmation)
{
    const auto placed = Ask({{"ACTION", "139"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"MONEY", "1234.56"}});
    ASSERT_EQ(ErrorNo(placed), 0) << placed.at("ERRORMESSAGE");
    EXPECT_EQ(Me().cashCents, 10000000 - 123456);
    // The money has left but no share has come yet; the second half waits for ConfirmFunds.
    EXPECT_EQ(Shares("050001"), 100000);
    const auto today = Ask({{"ACTION", "134"}});
    EXPECT_EQ(Cell(today, 1, 4), "申购");
    EXPECT_EQ(Cell(today, 1, 5), "1234.56");
    EXPECT_EQ(Cell(today, 1, 11), "1");

    broker.ConfirmFunds(market);
    // Cents times 10000 over the unit value gives hundredths of a share, rounded down. At a value
    // of 12500 the 123456 cents buy 98764, that is 987.64 shares.
    EXPECT_EQ(Shares("050001"), 100000 + 123456 * 10000 / Units(*fund));
    // Action 157 lists the orders still open, so a confirmed one has to drop out of it.
    EXPECT_EQ(Cell(Ask({{"ACTION", "157"}}), 1, 0), "");
    const auto deals = Ask({{"ACTION", "136"}});
    EXPECT_EQ(Cell(deals, 1, 3), "申购");
    EXPECT_EQ(Cell(deals, 1, 4), "1234.56");
}

TEST_F(BrokerFunds, ARedemptionHoldsItsSharesAndPaysTheirValueOnConfirmation)
{
    // For a redemption the PRICE field carries the number of shares, not a price.
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "140"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"PRICE", "400.50"}})), 0);
    const auto held = Ask({{"ACTION", "137"}});
    EXPECT_EQ(Cell(held, 1, 2), "1000.00");
    // Total and available shares are separate columns: the order holds back 400.50 of the 1000.00,
    // and the total falls only on confirmation.
    EXPECT_EQ(Cell(held, 1, 3), "599.50");
    EXPECT_EQ(Me().cashCents, 10000000);
    broker.ConfirmFunds(market);
    EXPECT_EQ(Shares("050001"), 59950);
    // Hundredths of a share times the unit value, over 10000, gives cents, rounded down: at 12500
    // the 40050 bring 50062.
    EXPECT_EQ(Me().cashCents, 10000000 + 40050 * Units(*fund) / 10000);
}

TEST_F(BrokerFunds, AWithdrawalGivesBackWhatTheOrderHeldOnce)
{
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "144"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"MONEY", "5000"}})), 0);
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "140"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"PRICE", "10"}})), 0);
    // The list is taken once, before the first withdrawal, so row 2 still names the second order
    // after the first one has been withdrawn.
    const auto open = Ask({{"ACTION", "157"}});
    for (std::size_t row : {1u, 2u})
    {
        const sim::TradeFields cancel{{"ACTION", "141"},
                                      {"CONTACTID", Cell(open, row, 8)},
                                      {"ENTRUSTDATE", Cell(open, row, 0)},
                                      {"JJDJGSDM", company}};
        EXPECT_EQ(ErrorNo(Ask(cancel)), 0);
        EXPECT_LT(ErrorNo(Ask(cancel)), 0) << "a second withdrawal";
    }
    EXPECT_EQ(Me().cashCents, 10000000);
    EXPECT_EQ(Me().fundShares[0].frozen, 0);
    // Confirmation has to pass over withdrawn orders; otherwise the shares would change here
    // although both amounts were given back.
    broker.ConfirmFunds(market);
    EXPECT_EQ(Shares("050001"), 100000);
    EXPECT_EQ(Cell(Ask({{"ACTION", "135"}}), 1, 7), "已撤单");
}

TEST_F(BrokerFunds, RefusalsChangeNothing)
{
    // Requests that differ from an acceptable one in the point named by why. The limits are missed
    // by the smallest step: 100000.01 against 100000.00 of cash, 1000.01 against 1000.00 fund
    // shares, 1001 against 1000 listed shares.
    struct Case
    {
        const char* why;
        sim::TradeFields request;
    } cases[] = {
        {"unknown fund", {{"ACTION", "139"}, {"FUNDCODE", "059999"}, {"JJDJGSDM", company}, {"MONEY", "100"}}},
        {"wrong company", {{"ACTION", "139"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", otherCompany}, {"MONEY", "100"}}},
        {"no fund account", {{"ACTION", "139"}, {"FUNDCODE", "060002"}, {"JJDJGSDM", otherCompany}, {"MONEY", "1"}}},
        {"zero", {{"ACTION", "139"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"MONEY", "0"}}},
        {"three decimals", {{"ACTION", "144"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"MONEY", "1.005"}}},
        {"beyond the cash", {{"ACTION", "139"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"MONEY", "100000.01"}}},
        {"beyond the shares", {{"ACTION", "140"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"PRICE", "1000.01"}}},
        {"not the holder", {{"ACTION", "147"}, {"FUNDCODE", "510010"}, {"WTACCOUNT", "A2"}, {"VOLUME", "100"}}},
        {"listed beyond held", {{"ACTION", "148"}, {"FUNDCODE", "510010"}, {"WTACCOUNT", "A1"}, {"VOLUME", "1001"}}},
        {"bad mode", {{"ACTION", "142"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"FHTYPE", "2"}}},
        {"unknown order", {{"ACTION", "141"}, {"CONTACTID", "J1"}, {"ENTRUSTDATE", "20261228"}}},
    };
    for (const auto& c : cases)
    {
        const auto reply = Ask(c.request);
        EXPECT_LT(ErrorNo(reply), 0) << c.why;
        EXPECT_FALSE(reply.at("ERRORMESSAGE").empty()) << c.why;
    }
    EXPECT_EQ(Me().cashCents, 10000000);
    EXPECT_EQ(Me().fundShares[0].frozen, 0);
    EXPECT_EQ(Me().holdings[0].frozen, 0);
    // A refused request leaves no order behind, so ConfirmFunds would find nothing to settle.
    EXPECT_TRUE(broker.FundOrders().empty());
}

TEST_F(BrokerFunds, ListedFundsAreBoughtInWholeSharesAndRedeemedFromTheHoldings)
{
    // VOLUME means money in action 147 and shares in action 148: here 1000.00 yuan to spend and
    // 300 shares to redeem.
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "147"}, {"FUNDCODE", "510010"}, {"WTACCOUNT", "A1"}, {"VOLUME", "1000.00"}})), 0);
    ASSERT_EQ(ErrorNo(Ask({{"ACTION", "148"}, {"FUNDCODE", "510010"}, {"WTACCOUNT", "A1"}, {"VOLUME", "300"}})), 0);
    EXPECT_EQ(Me().holdings[0].frozen, 300);
    const std::int64_t units = Units(*listed);
    broker.ConfirmFunds(market);
    // Whole shares only: 100000 cents at a unit value of 11870 buy 842, since 10000000 / 11870 is
    // 842.46.
    const std::int64_t bought = 100000 * 100 / units;
    EXPECT_EQ(Me().holdings[0].quantity, 1000 - 300 + bought);
    // The buyer pays for the shares received, not for the sum ordered. In the example 842 shares
    // cost 99945 cents and the other 55 stay in the account, while the 300 redeemed bring 35610.
    EXPECT_EQ(Me().cashCents, 10000000 - bought * units / 100 + 300 * units / 100);
}

TEST_F(BrokerFunds, AccountsAreOpenedOrRegisteredOncePerCompany)
{
    const auto opened = Ask({{"ACTION", "149"}});
    EXPECT_EQ(Cell(opened, 1, 0), company);
    EXPECT_EQ(Cell(opened, 2, 0), "");
    // ACTION_IN 0 opens a new account and must come without a number; 1 registers an existing one
    // and must bring its number in JJTADM.
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "153"}, {"JJDJGSDM", otherCompany}, {"ACTION_IN", "0"}, {"JJTADM", "77"}})), 0)
        << "a new account takes no number";
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "153"}, {"JJDJGSDM", otherCompany}, {"ACTION_IN", "1"}, {"JJTADM", ""}})), 0);
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "153"}, {"JJDJGSDM", otherCompany}, {"ACTION_IN", "1"}, {"JJTADM", "TA77"}})), 0);
    // The request is well formed for a new account, so what stands in its way is the account
    // registered just before.
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "153"}, {"JJDJGSDM", otherCompany}, {"ACTION_IN", "0"}, {"JJTADM", ""}})), 0)
        << "one account with a company";
    const auto now = Ask({{"ACTION", "149"}});
    EXPECT_EQ(Cell(now, 2, 0), otherCompany);
    EXPECT_EQ(Cell(now, 2, 2), "TA77");
    // The same kind of purchase is refused as "no fund account" in RefusalsChangeNothing; the
    // registration is what lets it through here.
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "139"}, {"FUNDCODE", "060002"}, {"JJDJGSDM", otherCompany}, {"MONEY", "1"}})), 0);
}

TEST_F(BrokerFunds, TheDividendModeIsKeptPerHolding)
{
    // Mode 0 from the configuration shows as reinvestment, and FHTYPE 1 switches the holding to
    // cash.
    EXPECT_EQ(Cell(Ask({{"ACTION", "137"}}), 1, 6), "红利再投资");
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "142"}, {"FUNDCODE", "050001"}, {"JJDJGSDM", company}, {"FHTYPE", "1"}})), 0);
    EXPECT_EQ(Cell(Ask({{"ACTION", "137"}}), 1, 6), "现金分红");
    EXPECT_LT(ErrorNo(Ask({{"ACTION", "142"}, {"FUNDCODE", "060002"}, {"JJDJGSDM", otherCompany}, {"FHTYPE", "1"}})), 0)
        << "a fund not held";
}

TEST(BrokerFundHistory, AFundHoldersPastShowsOnlyInTheDatedFundLists)
{
    sim::Market market{7, QDate(2026, 12, 28), 10000};
    sim::Broker broker;
    ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nshanghai=A1\nshenzhen=01\ncash=100.00\n"
                                               "fundshares=050001:1000.00:0,060002:500.00:1\nhistory=24\n")));
    const std::string token = broker.Login("8001", "111111", {}, 1).token;
    auto ask = [&](sim::TradeFields fields)
    {
        fields["TOKEN"] = token;
        // Since C++17 the right side of an assignment is evaluated first, so count() looks before
        // the index on the left can insert an empty STARTPOS.
        fields["STARTPOS"] = fields.count("STARTPOS") ? fields["STARTPOS"] : "0";
        fields["MAXCOUNT"] = "10";
        return broker.Answer(fields, 1, market);
    };
    for (const char* action : {"134", "157"})
        EXPECT_EQ(ask({{"ACTION", action}}).at("MAXCOUNT"), "0") << action;
    const auto orders = ask({{"ACTION", "135"}});
    // In a reply MAXCOUNT is the number of matching entries, not the page size that the request
    // gave under the same name.
    EXPECT_EQ(orders.at("MAXCOUNT"), "24");
    // Three orders in seven were withdrawn; the others were confirmed the
    // next trading day, yesterday's today.
    EXPECT_EQ(ask({{"ACTION", "136"}}).at("MAXCOUNT"), "21");
    // The end date leaves out the one deal confirmed on the 28th, the market's own day.
    EXPECT_EQ(ask({{"ACTION", "136"}, {"ENDDATE", "20261227"}}).at("MAXCOUNT"), "20");
    // Positions count the title row as 0, so the 24 orders sit at 1 to 24. Starting at 21 leaves
    // four rows, and each ends with a line break.
    const auto last = ask({{"ACTION", "135"}, {"STARTPOS", "21"}});
    EXPECT_EQ(QString::fromStdString(last.at("GRIDDATA")).count(QStringLiteral("\r\n")), 4) << "the fourth page";

    // Starts at the market's day, which the loop requires to be later than any order's date. Dates
    // written as yyyyMMdd numbers compare in calendar order.
    int oldest = 20261228;
    std::set<std::string> funds;
    for (const sim::FundOrder& order : broker.FundOrders())
    {
        EXPECT_LT(order.date, 20261228);
        EXPECT_LE(QDate::fromString(QString::number(order.date), QStringLiteral("yyyyMMdd")).dayOfWeek(), 5);
        // An order of the past must be settled one way or the other, or a later ConfirmFunds could
        // still move money or shares for it.
        EXPECT_FALSE(order.Open()) << order.contact;
        if (order.confirmed)
        {
            EXPECT_GT(order.confirmDate, order.date);
            EXPECT_GT(order.dealShares, 0);
        }
        oldest = std::min(oldest, order.date);
        funds.insert(order.code);
    }
    EXPECT_EQ(funds.size(), 2u) << "both funds held";
    const sim::Account& me = broker.Accounts()[0];
    EXPECT_EQ(me.cashCents, 10000) << "the past leaves the money as configured";
    EXPECT_EQ(me.fundShares[0].shares, 100000);
    EXPECT_EQ(me.fundShares[0].frozen, 0);
    ASSERT_EQ(me.fundAccounts.size(), 2u);
    EXPECT_EQ(me.fundAccounts[0].date, oldest) << "the accounts are as old as their past";
}

} // namespace
