/*
 * SetUp() fills the broker, starts the server, wipes the login state held in globals and then
 * opens the client's link to the server's port; a test logs in with SendLogin() and waits for the
 * answer itself. The request header, the login data and the link are shared by the whole program,
 * so TearDown() logs out, closes the link and wipes the login data before the next test.
 */
#pragma once
// The simulated broker with two accounts (8001, password 111111, and 8002,
// password 222222) on this machine, and the client's trading link connected to it: the ground of
// the scenarios that trade over real sockets.
#include "TradeFixture.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "support/TradeLinkSetup.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradeLoginRecords.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace tradetest
{

class BrokerLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(broker.LoadText(QStringLiteral("[8001]\npassword=111111\nname=测试客户\nbranch=0001\n"
                                                   "shanghai=A1\nshenzhen=01\ncash=100000.00\n"
                                                   "holdings=600000:0x1101:1000:9.000\n"
                                                   "[8002]\npassword=222222\nname=第二客户\nbranch=0001\n"
                                                   "shanghai=B1\nshenzhen=02\ncash=50000.00\n"
                                                   "holdings=600000:0x1101:500:9.000\n")));
        ASSERT_TRUE(server.Listen());
        market.SetNow(600);
        share = market.Find(0x1101, "600000");
        // A fatal failure in SetUp() skips the test body, so tests may dereference share.
        ASSERT_NE(share, nullptr);
        // A token or login from an earlier test could otherwise go out with this one's requests,
        // so both are reset before the link opens.
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
        QMVJYLoginInfo::SetLoginAllOut();
        ASSERT_TRUE(testsupport::OpenTradeLink(server.TradePort()));
    }
    void TearDown() override
    {
        QMVJYLoginInfo::SetLoginAllOut();
        testsupport::CloseTradeLink();
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
        messages.Take();
    }
    // Sends the account's login; the delegate hears its answer.
    void SendLogin(CJYBaseMSg* delegate, const char* account = "8001", const char* password = "111111")
    {
        login.setm_pDelegate(delegate);
        login.AddComm();
        login.setM_pLoginData(QMVMakeLoginData(login.m_nKey, QMVLocalZJAccount(account, "0001"), password, "", 1));
        login.Login();
    }

    // The order matters: the server is built from the market and the broker and is destroyed
    // before them.
    sim::Market market{11, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    sim::Server server{market, broker};
    const sim::Security* share = nullptr;
    Messages messages;
    QMVAccountData login;
};

} // namespace tradetest
