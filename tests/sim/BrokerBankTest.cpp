// The broker's banks: money between each bank account and the fund account
// it is linked to, in its currency, and between two fund accounts; a
// refusal changes no balance.
#include "protocol/QMVCJyDataParse.h"
#include "sim/Broker.h"
#include "sim/Market.h"

#include <gtest/gtest.h>

namespace
{

// Runs requests against a broker loaded from text, with one customer, F1, already logged in, and
// compares balances in whole cents so that no rounding can hide a difference.
class BrokerBanks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        // F1's yuan are the plain cash and bank lines, while other currencies and F2 live in the
        // lists. The entry "F1:01:模拟银行:1:美元:1:300.00" becomes banks[0] with 30000 cents, and
        // "F2:0:50.00" a fund of 5000 cents in currency 0.
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[F1]\npassword=111111\nbankpassword=222222\ncash=1000.00\n"
                                                   "bank=500.00\nbanks=F1:01:模拟银行:1:美元:1:300.00,"
                                                   "F1:02:合作银行:2:港币:0:70.00,F2:02:合作银行:0:人民币:0:900.00:"
                                                   "333333\nfunds=F2:0:50.00\n"),
                                    &error))
            << error.toStdString();
        token = broker.Login("F1", "111111", {}, 1).token;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty token.
        ASSERT_FALSE(token.empty());
    }
    // The fields are taken by value, so the token is added to a copy and the request in a test's
    // table stays as written.
    sim::TradeFields Ask(sim::TradeFields fields)
    {
        fields["TOKEN"] = token;
        return broker.Answer(fields, 1, market);
    }
    static QMVCJyDataParse Parsed(const sim::TradeFields& reply)
    {
        std::string text;
        for (const auto& [key, value] : reply)
            if (key != "GRIDDATA")
                text += key + "=" + value + "\r\n";
        // The grid has to come last, after a line with its length in bytes, because it contains
        // line breaks of its own that would otherwise read as further keys.
        if (reply.contains("GRIDDATA"))
            text += "GRIDDATA=" + std::to_string(reply.at("GRIDDATA").size()) + "\r\n" + reply.at("GRIDDATA");
        return QMVCJyDataParse(QByteArray::fromStdString(text));
    }
    static int ErrorNo(const sim::TradeFields& reply) { return std::stoi(reply.at("ERRORNO")); }
    const sim::Account& Me() const { return broker.Accounts()[0]; }
    // Every balance of the customer, bank accounts and fund accounts, in cents.
    std::vector<std::int64_t> Balances() const
    {
        std::vector<std::int64_t> all{Me().cashCents, Me().bankCents};
        for (const auto& link : Me().banks)
            all.push_back(link.cents);
        for (const auto& [key, cents] : Me().funds)
            all.push_back(cents);
        return all;
    }
    std::int64_t Fund(const char* fund, const char* currency) const
    {
        const auto it = Me().funds.find({fund, currency});
        // A fund account that never held the currency has no entry and counts as 0; F1's dollars
        // start this way.
        return it == Me().funds.end() ? 0 : it->second;
    }

    sim::Market market{7, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    std::string token;
};

TEST_F(BrokerBanks, EachTransferMovesBetweenTheBankAccountAndTheFundAccountItNames)
{
    // To the securities in dollars, from the bank that asks for its password.
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "126"},
                           {"BANKDIRECTION", "0"},
                           {"BANKINDENT", "01"},
                           {"MONEYTYPE", "1"},
                           {"BANKPASSWORD", "222222"},
                           {"BANKVOLUME", "123.450000"}})),
              0);
    // The request's 123.450000 is 12345 cents: the bank account falls from 30000 to 17655 and the
    // fund account, which had no dollars, rises by the same amount.
    EXPECT_EQ(Me().banks[0].cents, 30000 - 12345);
    EXPECT_EQ(Fund("F1", "1"), 12345);
    // From the second fund account to its bank, which wants no password.
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "345"},
                           {"FUNDACCOUNT", "F2"},
                           {"BANKDIRECTION", "1"},
                           {"BANKINDENT", "02"},
                           {"MONEYTYPE", "0"},
                           {"FETCHPASSWORD", "111111"},
                           {"BANKVOLUME", "49.990000"}})),
              0);
    // banks[2] is F2's own account at the second bank: 900.00 plus 49.99 makes 949.99, and one
    // cent stays in the fund.
    EXPECT_EQ(Me().banks[2].cents, 90000 + 4999);
    EXPECT_EQ(Fund("F2", "0"), 5000 - 4999);
    EXPECT_EQ(Me().cashCents, 100000) << "the main fund account is untouched";
    EXPECT_EQ(Me().bankCents, 50000);

    const QMVCJyDataParse history = Parsed(Ask({{"ACTION", "127"}}));
    // The first row is the heading, so three rows mean two transfers.
    ASSERT_EQ(history.m_ayRetGrid.size(), 3u);
    EXPECT_EQ(history.m_ayRetGrid[1][5].View(), "人民币") << "newest first";
    EXPECT_EQ(history.m_ayRetGrid[2][5].View(), "美元");
}

TEST_F(BrokerBanks, ARefusalChangesNoBalanceAndSaysWhy)
{
    // Taken once for all the cases, so a change by any refused request would also show in those
    // after it.
    const auto before = Balances();
    // The amounts beyond a balance are one cent too high: 500.01 against 500.00 in the bank and
    // 50.01 against 50.00 in F2. In the currency case the second bank does hold yuan, but for F2,
    // and the request names no fund account.
    struct Case
    {
        const char* why;
        sim::TradeFields request;
    } cases[] = {
        {"bank password",
         {{"ACTION", "126"}, {"BANKDIRECTION", "0"}, {"BANKPASSWORD", "111111"}, {"BANKVOLUME", "1.000000"}}},
        {"beyond the bank",
         {{"ACTION", "126"}, {"BANKDIRECTION", "0"}, {"BANKPASSWORD", "222222"}, {"BANKVOLUME", "500.010000"}}},
        {"beyond the fund account",
         {{"ACTION", "345"},
          {"FUNDACCOUNT", "F2"},
          {"BANKINDENT", "02"},
          {"MONEYTYPE", "0"},
          {"BANKDIRECTION", "1"},
          {"FETCHPASSWORD", "111111"},
          {"BANKVOLUME", "50.010000"}}},
        {"a currency the bank does not hold",
         {{"ACTION", "126"},
          {"BANKDIRECTION", "1"},
          {"BANKINDENT", "02"},
          {"MONEYTYPE", "0"},
          {"FETCHPASSWORD", "111111"},
          {"BANKVOLUME", "1.000000"}}},
        {"zero", {{"ACTION", "126"}, {"BANKDIRECTION", "1"}, {"FETCHPASSWORD", "111111"}, {"BANKVOLUME", "0.000000"}}},
        {"a move to the same account",
         {{"ACTION", "344"}, {"OUTFUNDACCOUNT", "F2"}, {"INFUNDACCOUNT", "F2"}, {"BANKVOLUME", "1.000000"}}},
        {"a move from a stranger's account",
         {{"ACTION", "344"}, {"OUTFUNDACCOUNT", "X9"}, {"INFUNDACCOUNT", "F1"}, {"BANKVOLUME", "1.000000"}}},
        {"a move beyond the money",
         {{"ACTION", "344"}, {"OUTFUNDACCOUNT", "F2"}, {"INFUNDACCOUNT", "F1"}, {"BANKVOLUME", "50.010000"}}},
    };
    for (const Case& c : cases)
    {
        const auto reply = Ask(c.request);
        EXPECT_LT(ErrorNo(reply), 0) << c.why;
        EXPECT_FALSE(reply.at("ERRORMESSAGE").empty()) << c.why;
        EXPECT_EQ(Balances(), before) << c.why;
    }
}

TEST_F(BrokerBanks, AMoveBetweenFundAccountsAndTheListsOfBanks)
{
    EXPECT_EQ(ErrorNo(Ask({{"ACTION", "344"},
                           {"OUTFUNDACCOUNT", "F1"},
                           {"INFUNDACCOUNT", "F2"},
                           {"MONEYTYPE", "0"},
                           {"BANKVOLUME", "999.990000"}})),
              0);
    // The main account's yuan are its cash: 1000.00 less 999.99 leaves one cent, and F2 goes from
    // 50.00 to 1049.99.
    EXPECT_EQ(Me().cashCents, 1);
    EXPECT_EQ(Fund("F2", "0"), 5000 + 99999);
    // Moves between fund accounts have a history of their own under 197, here a heading and one
    // row, while the bank history under 127 has its heading alone.
    EXPECT_EQ(Parsed(Ask({{"ACTION", "197"}})).m_ayRetGrid.size(), 2u);
    EXPECT_EQ(Parsed(Ask({{"ACTION", "127"}})).m_ayRetGrid.size(), 1u) << "no bank transfer";

    // The login lists the main fund account's banks; 340 every bank account
    // with what may leave its fund account.
    const std::string grid = sim::BankGrid(Me());
    // BankGrid gives only the grid text, so the length line the parser needs is put in front by
    // hand.
    const QMVCJyDataParse login(QByteArray::fromStdString("GRIDDATA=" + std::to_string(grid.size()) + "\r\n" + grid));
    // A heading and three accounts: F1's yuan account and its two linked ones. F2's account is
    // left out here and appears as the fourth row under 340.
    EXPECT_EQ(login.m_ayRetGrid.size(), 1u + 3u);
    const QMVCJyDataParse accounts = Parsed(Ask({{"ACTION", "340"}}));
    ASSERT_EQ(accounts.m_ayRetGrid.size(), 1u + 4u);
    EXPECT_EQ(accounts.m_ayRetGrid[4][0].View(), "F2");
    EXPECT_EQ(accounts.m_ayRetGrid[4][5].View(), "1049.99");
    EXPECT_EQ(accounts.m_ayRetGrid[4][7].View(), "0");

    // A balance in a currency the bank does not hold is its first account's, named.
    const auto balance = Ask({{"ACTION", "128"}, {"BANKINDENT", "02"}, {"MONEYTYPE", "0"}});
    EXPECT_EQ(balance.at("BANKAMOUNT"), "70.00");
    EXPECT_EQ(balance.at("ERRORMESSAGE"), "合作银行港币余额：70.00");
}

} // namespace
