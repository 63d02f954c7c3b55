// The links over real sockets against the simulated market, broker and proxy.
#include "NetFixtures.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "platform/Notifications.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "sim/Broker.h"
#include "sim/Proxy.h"
#include "sim/Server.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{

using nettest::Recorder;

// The account, branch and password here must agree with Login below, or the broker would refuse
// the login.
const char* kAccounts = "[10000001]\npassword=111111\nname=甲\nbranch=0001\ncash=100.00\n";

// Gives each test a market, a broker and a listening server of its own, and resets the globals
// that the links share.
class SimLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The account has to be known to the broker before a test logs in. A failed ASSERT here
        // also keeps the test body from running.
        ASSERT_TRUE(broker.LoadText(QString::fromUtf8(kAccounts)));
        ASSERT_TRUE(server.Listen());
        market.SetNow(600);
        QMVCCommDataManager::SetProxyResolver({});
        g_bUseWap = false;
        g_nQMVBack = 0;
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    }
    void TearDown() override
    {
        // Closes the global links while the server still exists; the fixture's members are
        // destroyed after TearDown.
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        QMVCCommDataManager::SetProxyResolver({});
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    }
    // Short timers, so that heartbeats, retries and reconnections fall within the waits.
    static void Fast(QMVCCommDataManager& manager) { manager.SetIntervals(30, 10, 40, 2000, 10); }

    // Asks the real-time rows of one share through the requester.
    static bool AskRealTime(Recorder& window, uint32_t key)
    {
        CodeInfo code{};
        code.m_cCodeType = 0x1101;
        // Copies as many bytes as the field has, so the literal must be at least that long; the
        // code is not ended by a zero if it fills the field.
        std::memcpy(code.m_cCode, "600000", sizeof(code.m_cCode));
        const QByteArray ask = qmv::MakeAskData(QMVQuoteType::RT_REALTIME, 1, key, std::span(&code, 1));
        return window.SendData(ask.constData(), int(ask.size()));
    }
    // Counts what the server has received so far, which makes it fit for polling inside a wait.
    std::size_t Count(sim::Link link, uint16_t type) const { return server.RequestsOf(link, type).size(); }

    // A stock login of the demonstration account.
    static JYLoginData Login(int32_t key)
    {
        JYLoginData login{};
        // The key of the requester that is to get the answer.
        login.m_nKey = key;
        qmv::SetFieldText(login.m_account, "10000001");
        qmv::SetFieldText(login.m_cellIndex, "0001");
        qmv::SetFieldText(login.m_strPwd, "111111");
        login.m_nLoginType = 1;
        return login;
    }

    sim::Market market{42, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    // Declared last because it is built from the market and the broker; it is thus destroyed
    // before them.
    sim::Server server{market, broker};
};

// One quote link from login through heartbeats and an answered request to a server restart. The
// counts are taken at the server, so they show what was really sent.
TEST_F(SimLinks, QuoteLinkLogsInBeatsAndIsAnswered)
{
    QMVCCommDataManager manager(QMVTransType::Quote);
    Fast(manager);
    Recorder window;
    window.SetCommDataManager(&manager);
    manager.ConnectTo("127.0.0.1", server.QuotePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.IsReady(); }, 20000));
    EXPECT_EQ(Count(sim::Link::Quote, QMVQuoteType::RT_LOGIN), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(sim::Link::Quote, QMVQuoteType::RT_KEEPACTIVE) >= 2; }, 20000));

    ASSERT_TRUE(AskRealTime(window, 41));
    // Looks for type and key together, since other packets may reach the window before the answer
    // to request 41.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return std::any_of(window.packets.begin(), window.packets.end(),
                               [](const QByteArray& p)
                               {
                                   const auto head = qmv::ReadDataHead(p);
                                   return head && head->m_nType == QMVQuoteType::RT_REALTIME && head->m_lKey == 41u;
                               });
        },
        5000));
    const auto asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_REALTIME);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].tunnelled);

    // A server restart ends the connection; the link comes back and logs in again.
    server.DropConnections(sim::Link::Quote);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(sim::Link::Quote, QMVQuoteType::RT_LOGIN) == 2; }, 20000));
    // The server sees the second login before the link has its answer, so readiness is awaited
    // separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.IsReady(); }, 20000));
    // The link repeats its login after a drop, but not the requester's question: the count stays
    // at 1, and a window that still needs the data has to ask again.
    EXPECT_EQ(Count(sim::Link::Quote, QMVQuoteType::RT_REALTIME), 1u) << "nothing is sent again by itself";
}

// The first address has no listener, so the link reports a failed attempt, takes the next address
// from the global list and logs in there.
TEST_F(SimLinks, FailsOverToTheSecondAddress)
{
    // Creates the global list that the link consults after a failure; TearDown releases it.
    QMVServerList::initListServerConnect();
    g_pServerList->m_ayAddList = {"127.0.0.2", "127.0.0.1"};
    g_pServerList->SetHQAddress("127.0.0.2");
    QMVCCommDataManager manager(QMVTransType::Quote);
    Fast(manager);
    Recorder window;
    window.SetCommDataManager(&manager);
    // The simulator listens on 127.0.0.1 only.
    manager.ConnectTo("127.0.0.2", server.QuotePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.IsReady(); }, 20000));
    EXPECT_EQ(manager.Host(), "127.0.0.1");
    EXPECT_GE(window.Count(QMVCommEvent::ConnectFailed), 1);
    EXPECT_EQ(Count(sim::Link::Quote, QMVQuoteType::RT_LOGIN), 1u);
    EXPECT_EQ(manager.RetryDelay(), 10) << "back-off starts again once ready";
}

// A requester may remove itself and others from inside its own callback. The link must then
// neither call the removed ones nor trip over its changed list.
TEST_F(SimLinks, RequesterMayUnregisterDuringDelivery)
{
    QMVCCommDataManager manager(QMVTransType::Quote);
    Fast(manager);
    auto first = std::make_unique<Recorder>();
    auto second = std::make_unique<Recorder>();
    first->SetCommDataManager(&manager);
    second->SetCommDataManager(&manager);
    manager.ConnectTo("127.0.0.1", server.QuotePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.IsReady(); }, 20000));
    // Drops whatever came in while connecting, so the counts below concern the one answer.
    first->packets.clear();
    second->packets.clear();
    // Set after the link is ready, so it runs for the answer and not for an earlier packet.
    // Removing the second first shows that a requester still waiting its turn is skipped.
    first->onData = [&]
    {
        manager.Remove(second.get());
        first->SetCommDataManager(nullptr);
    };
    ASSERT_TRUE(AskRealTime(*first, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->packets.size() == 1; }, 20000));
    // Leaves time for a late delivery to the second requester, which would show up in the check
    // below.
    QTest::qWait(50);
    EXPECT_TRUE(second->packets.empty());
    EXPECT_EQ(manager.GetCount(), 0);
    second.reset(); // leaving after removal is harmless
}

// The proxy refuses the tunnel with 306 or 310: both links switch to posting
// their frames, and the quote link beats no more.
TEST_F(SimLinks, BothProtocolsThroughTheProxyWithTheModeSwitch)
{
    for (const int status : {306, 310})
    {
        SCOPED_TRACE(status);
        // The server outlives a pass of the loop; without this the counts of the 306 pass would be
        // added to those of 310.
        server.ClearRequests();
        sim::Proxy proxy;
        ASSERT_TRUE(proxy.Listen());
        // The lambda refers to this pass's proxy, so the resolver is cleared at the end of the
        // pass, before the proxy is gone.
        QMVCCommDataManager::SetProxyResolver(
            [&](const QString&, int) { return QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.Port()); });

        QMVCCommDataManager quoteLink(QMVTransType::Quote);
        Fast(quoteLink);
        Recorder window;
        window.SetCommDataManager(&quoteLink);
        quoteLink.ConnectTo("127.0.0.1", server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return quoteLink.IsReady(); }, 20000));
        EXPECT_TRUE(quoteLink.IsTunnelled());
        // The quote link has its tunnel before refusals begin, so a refusal set later meets the
        // trading link's attempt.
        EXPECT_EQ(proxy.Tunnels(), 1);
        ASSERT_TRUE(AskRealTime(window, 9));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Count(sim::Link::Quote, QMVQuoteType::RT_REALTIME) == 1; }, 20000));

        // From here on a request for a tunnel is answered with the status under test.
        proxy.RefuseConnect(status);
        QMVCCommDataManager tradeLink(QMVTransType::Trade);
        Fast(tradeLink);
        // Declared after the link it points to, so it is destroyed first.
        QMVCExchangeComm front(&tradeLink, false);
        Recorder requester;
        front.Add(&requester);
        tradeLink.ConnectTo("127.0.0.1", server.TradePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return tradeLink.IsReady(); }, 20000));
        QMVCHqDataBuffer text;
        QMVExchangeDealRequest::GetQSList(requester.CommKey(), &text);
        EXPECT_GT(front.SendData(text.m_lpszBuffer(), text.GetLength()), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !requester.actions.empty(); }, 20000));
        EXPECT_EQ(requester.actions[0], "200");
        EXPECT_GE(proxy.Forwards(), 1) << "the trading link posts once the tunnel is refused";
        const auto trades = server.RequestsOf(sim::Link::Trade);
        ASSERT_FALSE(trades.empty());
        // The server marks how a request came in; this shows that the trading text passed through
        // the proxy and did not go round it.
        EXPECT_TRUE(trades.back().tunnelled);

        // With the same short intervals a direct quote link beats repeatedly, so this pause would
        // let a heartbeat show.
        QTest::qWait(100);
        EXPECT_EQ(Count(sim::Link::Quote, QMVQuoteType::RT_KEEPACTIVE), 0u) << "no heartbeat while tunnelled";
        QMVCCommDataManager::SetProxyResolver({});
    }
}

// The whole life of a trading token against the broker: issued at login, renewed when the link
// logs in again after a drop, and carried by the next query.
TEST_F(SimLinks, TradingLoginTokenIsCarriedAndRepeatedAfterReconnection)
{
    QMVCCommDataManager::InitAllComm();
    Fast(*g_pExchangeCommManager);
    Recorder screen;
    g_pExchangeComm->Add(&screen);
    QMVCCommDataManager::InitExchangeComm("127.0.0.1", server.TradePort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_pExchangeCommManager->IsReady(); }, 20000));

    *g_pJyLoginInfo = Login(screen.CommKey());
    QMVCHqDataBuffer text;
    QMVExchangeDealRequest::JYLogin(*g_pJyLoginInfo, &text);
    ASSERT_GT(g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_pExchangeComm->HasAcceptedLogin(); }, 20000));
    // Kept as a copy, because the header is overwritten by the repeated login.
    const std::string first = QMVExchangeDealRequest::HeaderInfo().m_strToken;
    ASSERT_FALSE(first.empty());
    EXPECT_NE(broker.CheckToken(first), nullptr) << "the token is the broker's own";

    QObject owner;
    int relogins = 0;
    // Registered once the first login is through, so the one notification awaited is that of the
    // repeat.
    qmv::NotificationCenter::instance().addObserver(&owner, "QMV_OnJyChangeAdd",
                                                    [&](const qmv::Notification& n)
                                                    {
                                                        if (n.object.toString() == "JYLOGIN")
                                                            ++relogins;
                                                    });
    server.DropConnections(sim::Link::Trade);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relogins == 1; }, 20000));
    const std::string second = QMVExchangeDealRequest::HeaderInfo().m_strToken;
    EXPECT_NE(second, first) << "the repeated login has a token of its own";
    const auto logins = server.RequestsOf(sim::Link::Trade);
    ASSERT_GE(logins.size(), 2u);
    EXPECT_EQ(logins.back().Field("ACCOUNT"), "10000001");

    QMVCHqDataBuffer query;
    QMVExchangeDealRequest::GetAccount(screen.CommKey(), &query);
    // The login's answer is already in the list; without clearing it the wait below would end at
    // once.
    screen.actions.clear();
    ASSERT_GT(g_pExchangeComm->SendData(query.m_lpszBuffer(), query.GetLength()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.actions.empty(); }, 20000));
    // Other trading texts (a heartbeat, say) may follow the query on a busy machine.
    const auto sent = server.RequestsOf(sim::Link::Trade);
    // Searches from the newest text backwards, so it finds the latest 207 even if a heartbeat came
    // after it.
    const auto accountQuery =
        std::find_if(sent.rbegin(), sent.rend(), [](const sim::Received& r) { return r.Field("ACTION") == "207"; });
    ASSERT_NE(accountQuery, sent.rend());
    // The query must carry the renewed token, not the one from before the drop.
    EXPECT_EQ(accountQuery->Field("TOKEN"), second);
}

} // namespace
