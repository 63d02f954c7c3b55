// The fund requester against the simulated broker over real sockets: the
// lookup before an order, the usable money and shares, orders off and on the
// exchange, account registration, the dividend mode, and what is refused
// before anything is sent.
#include "TradeFixture.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "support/TradeLinkSetup.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVJYFundTradeComm.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradeLoginRecords.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

struct FundDesk : Screen
{
    void DealGetTradeDataSucc(const QMVTradeResult& result) override
    {
        Screen::DealGetTradeDataSucc(result);
        // Both texts and rows belong to the latest result: a result without rows empties them, so
        // nothing from an earlier answer can pass a check by accident.
        texts.clear();
        for (const QMVCHqDataBuffer* text : result.m_ayTexts)
            texts.emplace_back(text ? std::string(text->View()) : std::string());
        rows = result.m_pRows ? *result.m_pRows : std::vector<std::vector<std::string>>{};
    }
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> rows;
};

// A request runs from the requester through the trade link to the simulated server and broker, and
// the answer comes back to the desk or the messages. Tests can therefore compare three things:
// what the screen was told, what the server received and how the account changed.
class FundScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nname=测试客户\nbranch=0001\n"
                                                   "shanghai=A1\nshenzhen=01\ncash=100000.00\n"
                                                   "fundshares=050001:1000.00:0\n")));
        // The server has to listen first, because the link below is opened to the port it reports.
        ASSERT_TRUE(server.Listen());
        market.SetNow(600);
        // The request header and the login record are process-wide, so whatever an earlier test
        // left in them is wiped before this login.
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
        QMVJYLoginInfo::SetLoginAllOut();
        ASSERT_TRUE(testsupport::OpenTradeLink(server.TradePort()));
        login.setm_pDelegate(&desk);
        login.AddComm();
        login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount("8001", "0001"), "111111", "", 1));
        login.Login();
        // Waits for the answer to the login, so each test starts with an account that is already
        // logged in.
        ASSERT_TRUE(Heard(QMVTradeCode::JYLogin));
        funds.setm_pDelegate(&desk);
        funds.AddComm();
    }
    // This also runs when an ASSERT in SetUp has failed, so these steps may meet a set-up that is
    // only half done.
    void TearDown() override
    {
        funds.RemoveComm();
        QMVJYLoginInfo::SetLoginAllOut();
        testsupport::CloseTradeLink();
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
        messages.Take();
    }
    bool Heard(int code, std::size_t from = 0)
    {
        // The wait keeps the event loop turning, which the sockets need, for up to 20 seconds.
        // Pass as from the number of codes seen before the request; otherwise an older answer with
        // the same code ends the wait at once. The search starts afresh on each try because the
        // list may have grown.
        return QTest::qWaitFor(
            [&] { return std::find(desk.codes.begin() + long(from), desk.codes.end(), code) != desk.codes.end(); },
            20000);
    }
    // The broker's word on the last request.
    std::vector<std::string> Said()
    {
        std::vector<std::string> said;
        // Take empties the list, so the condition has to keep what it took; a second Take after
        // the wait would find nothing.
        if (!QTest::qWaitFor([&] { return !(said = messages.Take()).empty(); }, 20000))
            ADD_FAILURE() << "nothing was said";
        return said;
    }
    // The fields of the last trading text the broker received with the action.
    sim::Received Last(const std::string& action) const
    {
        // Later matches overwrite earlier ones. If no request had the action, the result has no
        // fields, and that is how a test shows that nothing was sent.
        sim::Received found;
        for (const auto& r : server.Requests())
            if (r.link == sim::Link::Trade && r.Field("ACTION") == action)
                found = r;
        return found;
    }
    std::string Company(const char* code)
    {
        // Noted before the request goes out, so that only a new answer counts. On a timeout or too
        // few texts the company comes back empty, which callers check before using it.
        const std::size_t from = desk.codes.size();
        funds.JJInquireFundCode(code, "", QMVFundPage::OutPurchase, false);
        return Heard(QMVTradeCode::StockInquiry, from) && desk.texts.size() > 3 ? desk.texts[3] : std::string();
    }
    const sim::Account& Me() const { return broker.Accounts()[0]; }

    // The order of these three matters: members are built in the order they are declared, and the
    // server is built from the market and the broker.
    sim::Market market{7, QDate(2026, 12, 28), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    Messages messages;
    QMVAccountData login;
    QMVJYFundTradeComm funds;
    FundDesk desk;
};

TEST_F(FundScenario, AFundIsLookedUpThenPurchasedAndRedeemedAgainstItsCashAndShares)
{
    const std::string company = Company("050001");
    ASSERT_FALSE(company.empty());
    EXPECT_EQ(QString::fromStdString(desk.texts[0]), market.Find(0x4601, "050001")->name);
    EXPECT_EQ(desk.texts[2], "正常");

    std::size_t from = desk.codes.size();
    funds.JJInquireFundCanUse("050001", QMVFundPage::OutPurchase);
    ASSERT_TRUE(Heard(QMVFundTradeCode::FundCash, from));
    EXPECT_EQ(desk.texts, std::vector<std::string>{"100000.00"});

    // True means only that the order was sent. The refusal comes from the broker, since 1234567.89
    // is more than the 100000.00 in the account.
    ASSERT_TRUE(funds.JJFundOUTTrade("050001", company, "1234567.89", QMVFundPage::OutPurchase));
    EXPECT_EQ(Said(), std::vector<std::string>{"可用资金不足"});
    EXPECT_EQ(Me().cashCents, 10000000) << "a refusal leaves the money";
    ASSERT_TRUE(funds.JJFundOUTTrade("050001", company, "999.99", QMVFundPage::OutPurchase));
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_EQ(Last("139").Field("MONEY"), "999.99");
    // The account is kept in cents: 100000.00 is 10000000, and 999.99 takes off 99999.
    EXPECT_EQ(Me().cashCents, 10000000 - 99999);

    ASSERT_TRUE(funds.JJFundOUTTrade("050001", company, "250.25", QMVFundPage::ProductRedeem));
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_EQ(Last("140").Field("PRICE"), "250.25");
    from = desk.codes.size();
    funds.JJInquireFundCanUse("050001", QMVFundPage::OutRedeem);
    ASSERT_TRUE(Heard(QMVFundTradeCode::FundShares, from));
    // 1000.00 shares less the 250.25 redeemed. The purchase made above adds nothing to the usable
    // shares.
    EXPECT_EQ(desk.texts, std::vector<std::string>{"749.75"});
}

TEST_F(FundScenario, AListedFundLooksUpItsHolderAccountsAndIsBoughtWithOne)
{
    const std::size_t from = desk.codes.size();
    funds.JJInquireFundCode("510010", "", QMVFundPage::InPurchase, true);
    ASSERT_TRUE(Heard(QMVTradeCode::StockInquiry, from));
    ASSERT_EQ(desk.rows.size(), 1u);
    EXPECT_EQ(desk.rows[0][0], "A1");
    EXPECT_EQ(Last("150").Field("STOCKCODE"), "510010");
    // The holder account and the cell after it are passed on just as the lookup gave them.
    ASSERT_TRUE(
        funds.JJFundINTrade("510010", "1.000", "500", desk.rows[0][0], desk.rows[0][1], QMVFundPage::InPurchase));
    ASSERT_EQ(Said().size(), 1u);
    const sim::Received sent = Last("147");
    EXPECT_EQ(sent.Field("WTACCOUNT"), "A1");
    EXPECT_EQ(sent.Field("VOLUME"), "500");
    EXPECT_EQ(sent.Field("PRICE"), "") << "a purchase names no price";
    // 500 shares cost 500.00, that is 50000 cents.
    EXPECT_EQ(Me().cashCents, 10000000 - 50000);
}

TEST_F(FundScenario, NothingIsSentForAWrongPageOrAnUnsafeValue)
{
    // Each order method takes only its own pages: 4010 is not one of them, and the off-exchange
    // purchase page is refused for an on-exchange order.
    EXPECT_FALSE(funds.JJFundOUTTrade("050001", "001", "100", 4010));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"页面功能号错误，无法发送请求！"});
    EXPECT_FALSE(funds.JJFundINTrade("510010", "", "100", "A1", "1", QMVFundPage::OutPurchase));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"页面功能号错误，无法发送请求！"});
    // A line break inside a value would start a new line in the request, here a second action, so
    // the order is refused before sending.
    EXPECT_FALSE(funds.JJFundOUTTrade("050001", "001\r\nAction=141", "100", QMVFundPage::OutPurchase));
    EXPECT_EQ(messages.Take().size(), 1u);
    EXPECT_FALSE(funds.JJFundOUTTrade("", "001", "100", QMVFundPage::OutPurchase));
    EXPECT_FALSE(funds.JJOpenAccount("", "", 0));
    EXPECT_FALSE(funds.JJFHTypeChange("050001", "", 1, -1));
    // A query goes after them: when its answer is in, nothing else went.
    const std::size_t from = desk.codes.size();
    funds.JJInquireFundCanUse("050001", QMVFundPage::OutPurchase);
    ASSERT_TRUE(Heard(QMVFundTradeCode::FundCash, from));
    for (const char* action : {"139", "144", "147", "153", "142"})
        EXPECT_EQ(Last(action).fields.size(), 0u) << action;
}

TEST_F(FundScenario, AccountsAreRegisteredWithoutThePlaceholderAndTheDividendModeChanges)
{
    const std::string company = Company("060002");
    ASSERT_FALSE(company.empty());
    ASSERT_TRUE(funds.JJOpenAccount(company, "可以不填", 0));
    ASSERT_EQ(Said().size(), 1u);
    // The hint text 可以不填 counts as nothing entered, and the field arrives empty.
    const sim::Received opened = Last("153");
    EXPECT_EQ(opened.Field("ACTION_IN"), "0");
    EXPECT_EQ(opened.Field("JJTADM"), "");
    ASSERT_EQ(Me().fundAccounts.size(), 2u);

    // The lookup is an argument, so it has finished before the change request is made.
    ASSERT_TRUE(funds.JJFHTypeChange("050001", Company("050001"), 1, -1));
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_EQ(Last("142").Field("FHTYPE"), "1");
    EXPECT_EQ(Me().fundShares[0].dividend, 1);
}

} // namespace
