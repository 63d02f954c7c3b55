#include "sim/Broker.h"

#include "sim/WebServer.h"

#include <gtest/gtest.h>

namespace
{

TEST(SimBroker, LoadsTheDemonstrationAccounts)
{
    sim::Broker broker;
    QString error;
    ASSERT_TRUE(broker.Load(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../sim/config/accounts.ini"), &error))
        << error.toStdString();
    ASSERT_GE(broker.Accounts().size(), 2u);
    const auto& first = broker.Accounts().front();
    EXPECT_EQ(first.account, "10000001");
    EXPECT_EQ(first.cashCents, 50000000);
    ASSERT_EQ(first.holdings.size(), 2u);
    EXPECT_EQ(first.holdings[0].type, 0x1101);
    EXPECT_EQ(first.holdings[0].costMilli, 9850);
    EXPECT_TRUE(broker.Describe().contains(QStringLiteral("10000001")));
}

TEST(SimBroker, RefusesFilesItCannotUse)
{
    const char* bad[] = {
        "password=1\n",                                    // no section
        "[1]\npassword=1\ncash=12.345\n",                  // three decimals of money
        "[1]\npassword=1\nholdings=600000:0x1101:abc:1\n", // quantity not a number
        "[1]\npassword=1\ncolour=red\n",                   // unknown key
        "[1]\nname=x\n",                                   // no password
    };
    for (const char* text : bad)
    {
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
    EXPECT_EQ(broker.Login("a", "2").errorNo, sim::Broker::kBadLogin);
    EXPECT_EQ(broker.Login("a", "1", "8").errorNo, sim::Broker::kBadLogin);
    EXPECT_EQ(broker.Login("nobody", "1").errorNo, sim::Broker::kBadLogin);
    const auto first = broker.Login("a", "1", "7");
    const auto second = broker.Login("b", "2");
    ASSERT_EQ(first.errorNo, 0);
    EXPECT_NE(first.token, second.token);
    EXPECT_EQ(broker.CheckToken(first.token)->account, "a");
    EXPECT_EQ(broker.CheckToken(second.token)->account, "b");
    EXPECT_EQ(broker.CheckToken(""), nullptr);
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
    EXPECT_EQ(sim::CentsText(-5), "-0.05");
    for (const char* bad : {"", ".5", "1.", "1.234", "1e3", "abc", "99999999999999999999"})
        EXPECT_FALSE(sim::ParseCents(bad, &v)) << bad;
}

TEST(SimWeb, PagesForStocksAndNews)
{
    const sim::Market market(1, QDate(2026, 12, 28), 300);
    int status = 0;
    const QByteArray stock = sim::WebServer::Page(market, "/stock/600000", &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(stock.contains(market.Find(0x1101, "600000")->name.toUtf8()));
    EXPECT_TRUE(stock.contains(QStringLiteral("模拟数据").toUtf8()));
    sim::WebServer::Page(market, "/news/3", &status);
    EXPECT_EQ(status, 200);
    for (const char* missing : {"/news/11", "/news/x", "/stock/999999", "/../etc/passwd"})
    {
        sim::WebServer::Page(market, missing, &status);
        EXPECT_EQ(status, 404) << missing;
    }
}

} // namespace
