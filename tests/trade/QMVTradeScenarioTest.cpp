// Orders over real sockets: the server receives exactly what was confirmed,
// exactly once, under the account on show.
#include "TradeFixture.h"
#include "net/NetFixtures.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "support/TradeLinkSetup.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVBuyAndSaleComm.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVJYSearchComm.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tradetest;

namespace
{

class TradeScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
        QMVJYLoginInfo::SetLoginAllOut();
        server.reply = [this](const QMVCJyDataParse& request) { return Answer(request); };
        // The trading address of the server list: requesters reopen the
        // link there.
        ASSERT_TRUE(testsupport::OpenTradeLink(server.port()));
    }
    void TearDown() override
    {
        QMVJYLoginInfo::SetLoginAllOut();
        testsupport::CloseTradeLink();
        messages.Take();
    }

    QByteArray Answer(const QMVCJyDataParse& request)
    {
        const QByteArray key = QByteArray("IphoneKey=") + request.GetByName("IphoneKey")->m_lpszBuffer() + "\r\n";
        if (request.IsAction("100") && silentLogins)
            return {};
        if (request.IsAction("100") && refusedLogins)
            return "Action=100\r\n" + key + "ErrorNo=-1\r\nErrorMessage=refused\r\n";
        if (request.IsAction("100"))
        {
            const std::string account(request.GetByName("account")->View());
            return "Action=100\r\n" + key + "ErrorNo=0\r\nFundAccount=F" + QByteArray::fromStdString(account) +
                   "\r\nToken=T" + QByteArray::fromStdString(account) + "\r\n";
        }
        if (request.IsAction("110") && silentOrders)
            return {};
        return "Action=" + QByteArray(request.GetAction()) + "\r\n" + key + "ErrorNo=0\r\n";
    }
    int Count(const char* action) const
    {
        int n = 0;
        for (const QByteArray& text : server.received)
            n += QMVCJyDataParse(text).IsAction(action) ? 1 : 0;
        return n;
    }
    void LogIn(QMVAccountData& login, const char* account)
    {
        login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount(account, "0101"), "pw", "", 1));
        const std::size_t before = g_LoginAccountArray.size();
        login.Login();
        ASSERT_TRUE(QTest::qWaitFor([&] { return g_LoginAccountArray.size() == before + 1; }, 20000));
    }
    bool Order(QMVBuyAndSaleComm& order)
    {
        order.setM_BuyOrSell(true);
        return order.OnSendBuySellData("600000", "A001", "1", *qmv::Decimal::Parse("10.5"), *qmv::Decimal::Parse("500"),
                                       "", "", 3803);
    }

    nettest::FrameServer server{true};
    bool silentOrders = false;
    bool silentLogins = false;
    bool refusedLogins = false;
    Messages messages;
    Screen screen;
};

} // namespace

TEST_F(TradeScenario, OneOrderAfterAQueryAndAReconnection)
{
    QMVAccountData login;
    login.AddComm();
    LogIn(login, "1001");
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.AddComm();
    ASSERT_TRUE(Order(order));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.codes.empty(); }, 20000));
    order.OnSendQueryStock(3803);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("117") == 1; }, 20000));
    server.DropConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("100") == 2; }, 20000)) << "the login is repeated";
    order.OnSendQueryStock(3803);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("117") == 2; }, 20000));
    EXPECT_EQ(Count("110"), 1);
    const QMVCJyDataParse sent(server.received[1]);
    EXPECT_EQ(sent.GetByName("Volume")->View(), "500");
    EXPECT_EQ(std::string(sent.GetToken()), "T1001");
}

TEST_F(TradeScenario, TheLinkDropsBeforeTheAnswer)
{
    silentOrders = true;
    QMVAccountData login;
    login.AddComm();
    LogIn(login, "1001");
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.AddComm();
    ASSERT_TRUE(Order(order));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("110") == 1; }, 20000));
    server.DropConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.m_cWaitRecvData == 0; }, 20000));
    std::string lost = QMVTradeText::LinkLost;
    lost.append("\n").append(QMVTradeText::MayHaveGone);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{lost});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("100") == 2; }, 20000));
    order.OnSendQueryStock(3803);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("117") == 1; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.busy == 0; }, 20000));
    EXPECT_EQ(Count("110"), 1) << "nothing sent twice";
}

// A login the dropped link can no longer answer is taken as refused: the
// accepted login stands again at once, before the reconnection repeats it.
TEST_F(TradeScenario, ALoginCutOffByTheLinkLeavesTheAcceptedOne)
{
    QMVAccountData login;
    login.AddComm();
    LogIn(login, "1001");
    silentLogins = true;
    login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount("2002", "0101"), "pw2", "", 1));
    ASSERT_TRUE(login.Login());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("100") == 2; }, 20000));
    EXPECT_STREQ(g_pJyLoginInfo->m_account, "2002");
    // The link's own mark, set while the login was out, is the link's.
    g_pJyLoginInfo->m_nChange = 1;
    g_pExchangeCommManager->Disconnect();
    EXPECT_STREQ(g_pJyLoginInfo->m_account, "1001");
    EXPECT_STREQ(g_pJyLoginInfo->m_strPwd, "pw");
    EXPECT_EQ(g_pJyLoginInfo->m_nChange, 1);
}

// A refused login puts the accepted one back and leaves the link's change
// mark as the link last set it.
TEST_F(TradeScenario, ARefusedLoginLeavesTheAcceptedOneAndTheLinksMark)
{
    QMVAccountData login;
    login.AddComm();
    LogIn(login, "1001");
    refusedLogins = true;
    login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount("2002", "0101"), "pw2", "", 1));
    ASSERT_TRUE(login.Login());
    // The link marks a margin login to repeat while this one is out.
    g_pJyLoginInfo->m_nChange = 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::string_view(g_pJyLoginInfo->m_account) == "1001"; }, 20000));
    EXPECT_STREQ(g_pJyLoginInfo->m_strPwd, "pw");
    EXPECT_EQ(g_pJyLoginInfo->m_nChange, 2);
}

TEST_F(TradeScenario, TheLinkDropsBeforeTheOrder)
{
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.AddComm();
    g_pExchangeCommManager->Disconnect();
    EXPECT_FALSE(Order(order));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LinkLost});
    order.OnSendQueryStock(3803);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("117") == 1; }, 20000));
    EXPECT_EQ(Count("110"), 0);
}

TEST_F(TradeScenario, OrdersGoUnderTheChosenAccount)
{
    QMVAccountData login;
    login.AddComm();
    LogIn(login, "1001");
    LogIn(login, "2002");
    ASSERT_EQ(QMVJYAccountOperate::ChangeLoginAccountByIndex(0), 1);
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.AddComm();
    ASSERT_TRUE(Order(order));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("110") == 1; }, 20000));
    EXPECT_EQ(std::string(QMVCJyDataParse(server.received.back()).GetToken()), "T1001");
}

TEST_F(TradeScenario, ALateReplyFindsNoNewRequester)
{
    std::string late;
    {
        QMVJYSearchComm gone;
        gone.AddComm();
        gone.m_nRequestRows = 10;
        gone.RequestStock(3806);
        late = "Action=117\r\nIphoneKey=" + std::to_string(gone.m_nKey) + "\r\nErrorNo=0\r\n";
    }
    QMVJYSearchComm fresh;
    fresh.setm_pDelegate(&screen);
    fresh.AddComm();
    fresh.RequestStock(3806);
    server.Send(QByteArray::fromStdString(late) + "GridData=10\r\na|b\r\n1|2\r\n");
    QTest::qWait(100);
    EXPECT_TRUE(screen.codes.empty());
}

TEST_F(TradeScenario, TheChosenAccountSurvivesAReconnection)
{
    QMVAccountData login;
    login.AddComm();
    LogIn(login, "1001");
    LogIn(login, "2002");
    ASSERT_EQ(QMVJYAccountOperate::ChangeLoginAccountByIndex(0), 1);
    server.DropConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("100") == 3; }, 20000));
    EXPECT_EQ(QMVCJyDataParse(server.received.back()).GetByName("account")->View(), "1001");
    ASSERT_TRUE(QTest::qWaitFor([] { return QMVExchangeDealRequest::HeaderInfo().m_strToken == "T1001"; }, 20000));
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.AddComm();
    ASSERT_TRUE(Order(order));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count("110") == 1; }, 20000));
    EXPECT_EQ(std::string(QMVCJyDataParse(server.received.back()).GetToken()), "T1001");
    EXPECT_EQ(g_nsCurLoginAccount, "1001");
}
