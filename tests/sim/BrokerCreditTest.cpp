/*
 * Drives the margin side of sim::Broker with request field maps and checks the answers. The
 * fixture loads two accounts from text, logs the first in and keeps its token, which Ask puts into
 * a request before handing it to Broker::Answer with the fixture's market. Tests then compare the
 * reply, read through ErrorNo, Message and Cell, with the broker's own books, read through Me and
 * Held. Order prices come from the market's quote, so choosing PriceNow or LowPrice decides
 * whether an order trades or waits.
 */
#include "sim/Broker.h"
#include "sim/Market.h"

#include <gtest/gtest.h>

namespace
{

// A margin account with money, a credit line and collateral on its credit
// side and shares on its ordinary side, asked directly.
class BrokerCredit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        market.SetNow(600);
        share = market.Find(0x1101, "600000");
        ASSERT_NE(share, nullptr);
        // 7001 must stay the first section, because Me reads the account at index 0. A holding is
        // written code:type:quantity:cost. 7002 has no margin key and serves the test in which
        // credit requests are refused.
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[7001]\npassword=111111\nshanghai=A7\nshenzhen=07\n"
                                                   "cash=100000.00\nholdings=600000:0x1101:3000:9.000\nmargin=1\n"
                                                   "creditshanghai=E7\ncreditshenzhen=06\ncreditcash=50000.00\n"
                                                   "creditlimit=200000.00\n"
                                                   "creditholdings=600000:0x1101:1000:9.500\n"
                                                   "[7002]\npassword=222222\nshanghai=A8\ncash=1000.00\n")));
        token = broker.Login("7001", "111111", {}, 1).token;
        ASSERT_FALSE(token.empty());
    }
    sim::TradeFields Ask(sim::TradeFields fields, const std::string& as = {})
    {
        fields["TOKEN"] = as.empty() ? token : as;
        return broker.Answer(fields, 1, market);
    }
    static int ErrorNo(const sim::TradeFields& reply) { return std::stoi(reply.at("ERRORNO")); }
    static std::string Message(const sim::TradeFields& reply)
    {
        const auto it = reply.find("ERRORMESSAGE");
        return it == reply.end() ? std::string() : it->second;
    }
    static std::string Cell(const sim::TradeFields& reply, std::size_t row, std::size_t column)
    {
        // Row 0 is the titles, so data starts at row 1. A row or column beyond the grid gives an
        // empty string, just like an empty cell, while a reply without GRIDDATA makes at() throw.
        const QStringList rows = QString::fromStdString(reply.at("GRIDDATA")).split(QStringLiteral("\r\n"));
        if (row >= std::size_t(rows.size()))
            return {};
        const QStringList cells = rows[qsizetype(row)].split(QLatin1Char('|'));
        return column < std::size_t(cells.size()) ? cells[qsizetype(column)].toStdString() : std::string();
    }
    const sim::Account& Me() const { return broker.Accounts()[0]; }
    // Matches the code alone, not the type, and gives 0 for a share that is not in the list.
    std::int64_t Held(const std::vector<sim::Holding>& holdings) const
    {
        for (const auto& h : holdings)
            if (h.code == "600000")
                return h.quantity;
        return 0;
    }
    // The price now: a buy there trades at once against the ask.
    std::string PriceNow() const
    {
        // The quote counts in parts of priceUnit. Scaled to thousandths, a price of 950 with unit
        // 100 becomes 9500 and reads 9.50.
        const int unit = market.MarketOf(*share).priceUnit;
        return sim::MilliText(std::int64_t(market.QuoteOf(*share).price) * 1000 / unit, 2);
    }
    // The day's lower limit: a buy there waits.
    std::string LowPrice() const
    {
        const int unit = market.MarketOf(*share).priceUnit;
        // Nine tenths of the previous close, rounded up to a multiple of ten: 1005 gives 9045,
        // plus 99 is 9144, and dividing by 100 and multiplying by 10 gives 910. Rounding down to
        // 900 would put the order under the limit.
        const std::int64_t low = (std::int64_t(market.QuoteOf(*share).prevClose) * 9 + 99) / 100 * 10;
        return sim::MilliText(low * 1000 / unit, 2);
    }
    sim::TradeFields Order(const char* creditType, const char* direction, const std::string& price, const char* volume)
    {
        // The tests pass credit type 3 for a buy on borrowed money and 1 for a buy that freezes
        // the credit side's own cash.
        return Ask({{"ACTION", "400"},
                    {"CREDITTYPE", creditType},
                    {"DIRECTION", direction},
                    {"STOCKCODE", "600000"},
                    {"WTACCOUNTTYPE", "1"},
                    {"WTACCOUNT", "E7"},
                    {"PRICE", price},
                    {"VOLUME", volume}});
    }

    sim::Market market{7, QDate(2026, 12, 28), 10000};
    sim::Broker broker;
    const sim::Security* share = nullptr;
    std::string token;
};

TEST_F(BrokerCredit, AFinancedBuyRaisesTheDebtAndACashRepaymentLowersItByTheExactAmount)
{
    const auto placed = Order("3", "B", PriceNow(), "100");
    ASSERT_EQ(ErrorNo(placed), 0) << Message(placed);
    // Kept from before the repayment, since the later checks are differences from it; the amount
    // itself depends on the market's price.
    const std::int64_t debt = Me().credit.DebtCents();
    ASSERT_GT(debt, 0);
    // The credit account's own money is untouched; the shares are collateral.
    EXPECT_EQ(Me().credit.cashCents, 5000000);
    EXPECT_GT(Held(Me().credit.holdings), 1000);
    EXPECT_EQ(Cell(Ask({{"ACTION", "406"}}), 1, 5), sim::CentsText(debt));
    EXPECT_EQ(Cell(Ask({{"ACTION", "407"}}), 1, 2), "600000");

    const auto repaid = Ask({{"ACTION", "421"}, {"ACCOUNT", "7001"}, {"VOLUME", "12.34"}, {"MONEYTYPE", "0"}});
    ASSERT_EQ(ErrorNo(repaid), 0) << Message(repaid);
    EXPECT_EQ(Me().credit.DebtCents(), debt - 1234);
    EXPECT_EQ(Me().credit.cashCents, 5000000 - 1234);

    // More than is owed, or than the money there is, or not in cents: refused, nothing changes.
    for (const std::string& volume : {sim::CentsText(debt), std::string("0.001"), std::string("-1")})
    {
        // The first amount was the whole debt before the repayment, so it now exceeds what is owed
        // by 12.34. The second is a tenth of a cent and the third is negative.
        const auto refused = Ask({{"ACTION", "421"}, {"ACCOUNT", "7001"}, {"VOLUME", volume}, {"MONEYTYPE", "0"}});
        EXPECT_LT(ErrorNo(refused), 0) << volume;
        EXPECT_FALSE(Message(refused).empty());
    }
    EXPECT_EQ(Me().credit.DebtCents(), debt - 1234);
}

TEST_F(BrokerCredit, CreditOrdersAreListedApartAndWithdrawnWithWhatTheyHeldGivenBack)
{
    const auto placed = Order("1", "B", LowPrice(), "1000");
    ASSERT_EQ(ErrorNo(placed), 0) << Message(placed);
    EXPECT_GT(Me().credit.frozenCents, 0);
    const auto credit = Ask({{"ACTION", "404"}});
    EXPECT_EQ(Cell(credit, 1, 9), placed.at("CONTACTID"));
    // Action 113 lists the ordinary side's orders, where the credit order must not appear.
    EXPECT_EQ(Cell(Ask({{"ACTION", "113"}}), 1, 0), "");
    const auto withdrawn = Ask({{"ACTION", "401"}, {"COMMBATCHENTRUSTINFO", ",E7," + placed.at("CONTACTID") + ";"}});
    ASSERT_EQ(ErrorNo(withdrawn), 0) << Message(withdrawn);
    EXPECT_EQ(Me().credit.frozenCents, 0);
    EXPECT_EQ(Cell(Ask({{"ACTION", "404"}}), 1, 11), "0");
}

TEST_F(BrokerCredit, CollateralMovesBothWaysWithinWhatEachSideHolds)
{
    auto move = [&](const char* direction, const char* volume)
    {
        return Ask({{"ACTION", "430"},
                    {"ACCOUNT", "7001"},
                    {"STOCKCODE", "600000"},
                    {"WTACCOUNTTYPE", "1"},
                    {"WTACCOUNT", "E7"},
                    {"PWTACCOUNT", "A7"},
                    {"DIRECTION", direction},
                    {"VOLUME", volume}});
    };
    // Direction 1 moves shares to the credit side: 3000 and 1000 become 2500 and 1500. Direction 2
    // brings them back, here all 1500, leaving 4000 and 0.
    ASSERT_EQ(ErrorNo(move("1", "500")), 0);
    EXPECT_EQ(Held(Me().holdings), 2500);
    EXPECT_EQ(Held(Me().credit.holdings), 1500);
    ASSERT_EQ(ErrorNo(move("2", "1500")), 0);
    EXPECT_EQ(Held(Me().holdings), 4000);
    EXPECT_EQ(Held(Me().credit.holdings), 0);
    // The credit side is empty by now, so even one share is too many; 1.5 is not a whole share and
    // 0 moves nothing.
    for (const char* volume : {"1", "1.5", "0"})
        EXPECT_LT(ErrorNo(move("2", volume)), 0) << volume;
    EXPECT_LT(ErrorNo(move("3", "1")), 0);
}

TEST_F(BrokerCredit, AVoteIsTakenForAHeldSecurityWithAMotionAndAnOpinion)
{
    // A vote reuses the order fields: PRICE carries the motion and VOLUME the opinion, which the
    // broker stores as its wording.
    auto vote = [&](const char* account, const char* price, const char* volume)
    {
        return Ask({{"ACTION", "440"},
                    {"STOCKCODE", "600000"},
                    {"WTACCOUNTTYPE", "1"},
                    {"WTACCOUNT", account},
                    {"PRICE", price},
                    {"VOLUME", volume}});
    };
    const auto taken = vote("E7", "1.00", "2.000000");
    ASSERT_EQ(ErrorNo(taken), 0) << Message(taken);
    ASSERT_EQ(Me().credit.votes.size(), 1u);
    EXPECT_EQ(Me().credit.votes[0].motion, "1.00");
    EXPECT_EQ(Me().credit.votes[0].opinion, "反对");
    // A7 is the ordinary side's account, 0 is not accepted as a motion, nor 4 as an opinion.
    EXPECT_LT(ErrorNo(vote("A7", "1.00", "1")), 0);
    EXPECT_LT(ErrorNo(vote("E7", "0", "1")), 0);
    EXPECT_LT(ErrorNo(vote("E7", "1.00", "4")), 0);
    EXPECT_EQ(Me().credit.votes.size(), 1u);
}

TEST_F(BrokerCredit, TheCreditSideAnswersOnlyAMarginAccount)
{
    const std::string other = broker.Login("7002", "222222", {}, 1).token;
    // 7002 has a valid session of its own, so its token is not what is refused. 406 and 441 answer
    // 7001 with no field beyond the action.
    for (const char* action : {"400", "406", "421", "430", "440", "441"})
        EXPECT_LT(ErrorNo(Ask({{"ACTION", action}}, other)), 0) << action;
    const auto holders = Ask({{"ACTION", "441"}});
    EXPECT_EQ(Cell(holders, 1, 0), "1");
    EXPECT_EQ(Cell(holders, 1, 1), "E7");
    EXPECT_EQ(Cell(holders, 2, 1), "06");
}

} // namespace
