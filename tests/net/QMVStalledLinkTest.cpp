// Links whose server stalls: a frame begun and never finished, a trading
// request never answered. Each ends as a cut link does and comes back; a slow
// answer within the limit does not. Real sockets, the clock advanced by hand.
#include "NetFixtures.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVCommSession.h"
#include "platform/Clock.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "sim/Broker.h"
#include "sim/Proxy.h"
#include "sim/Server.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

using nettest::Recorder;

class StalledLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        ASSERT_TRUE(proxy.Listen());
        market.SetNow(600);
        QMVCCommDataManager::SetProxyResolver({});
        g_bUseWap = false;
        g_nQMVBack = 0;
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
        qmv::Clock::setManual(true);
    }
    void TearDown() override
    {
        requester.SetCommDataManager(nullptr);
        front.reset();
        link.reset();
        qmv::Clock::setManual(false);
        QMVCCommDataManager::SetProxyResolver({});
    }

    // A link of the kind to the simulator, directly or in the POST mode of
    // the proxy, ready, with the requester on it.
    void Open(sim::Link kind, bool post, int heartbeatMs = 60000)
    {
        if (post)
        {
            proxy.RefuseConnect(306);
            QMVCCommDataManager::SetProxyResolver(
                [this](const QString&, int)
                { return QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.Port()); });
        }
        const bool quote = kind == sim::Link::Quote;
        link = std::make_unique<QMVCCommDataManager>(quote ? QMVTransType::Quote : QMVTransType::Trade);
        // Heartbeats only once a minute unless asked: the limits are what is
        // under test.
        link->SetIntervals(heartbeatMs, 10, 40, 2000, 10);
        lost = 0;
        QObject::connect(link.get(), &QMVCCommDataManager::commEvent,
                         [this](int event, int)
                         {
                             if (event == QMVCommEvent::Disconnected)
                                 ++lost;
                         });
        if (quote)
            requester.SetCommDataManager(link.get());
        else
        {
            front = std::make_unique<QMVCExchangeComm>(link.get(), false);
            front->Add(&requester);
        }
        link->ConnectTo("127.0.0.1", quote ? server.QuotePort() : server.TradePort());
        ASSERT_TRUE(UpAgain());
        EXPECT_EQ(link->IsTunnelled(), post);
    }
    // The link ready again, the clock moved on for each retry and mode switch.
    bool UpAgain()
    {
        return QTest::qWaitFor(
            [this]
            {
                qmv::Clock::advance(10);
                return link->IsReady();
            },
            20000);
    }
    // A request the server answers: real-time rows, or the firms' list.
    bool Ask(sim::Link kind)
    {
        if (kind == sim::Link::Quote)
        {
            CodeInfo code{};
            code.m_cCodeType = 0x1101;
            std::memcpy(code.m_cCode, "600000", sizeof(code.m_cCode));
            const QByteArray ask = qmv::MakeAskData(QMVQuoteType::RT_REALTIME, 1, 9, std::span(&code, 1));
            return requester.SendData(ask.constData(), int(ask.size()));
        }
        QMVCHqDataBuffer text;
        QMVExchangeDealRequest::GetQSList(requester.CommKey(), &text);
        return front->SendData(text.m_lpszBuffer(), text.GetLength()) > 0;
    }
    // Disconnections the trading requesters and screens hear of.
    int Lost() const { return lost; }

    sim::Market market{42, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    sim::Server server{market, broker};
    sim::Proxy proxy;
    Recorder requester;
    std::unique_ptr<QMVCCommDataManager> link;
    std::unique_ptr<QMVCExchangeComm> front;
    int lost = 0;
};

struct Case
{
    const char* name;
    sim::Link link;
    bool post;
};
constexpr Case kCases[] = {
    {"quote", sim::Link::Quote, false},
    {"trade", sim::Link::Trade, false},
    {"quote in the POST tunnel", sim::Link::Quote, true},
    {"trade in the POST tunnel", sim::Link::Trade, true},
};

} // namespace

TEST_F(StalledLinks, AFrameBegunAndNeverFinishedEndsTheLinkAsACutDoes)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Open(c.link, c.post);
        // The frame's head and two bytes of its payload (or of the proxy's
        // answer), then nothing, the connection left open.
        server.FaultsOf(c.link).stallAt = 10;
        const double received = g_nRecieve;
        ASSERT_TRUE(Ask(c.link));
        ASSERT_TRUE(QTest::qWaitFor([&] { return g_nRecieve >= received + 10; }, 20000));
        ASSERT_EQ(server.FaultsOf(c.link).stallAt, -1) << "the stall was used";

        qmv::Clock::advance(QMVCommSession::kPartialLimitMs - 1);
        EXPECT_TRUE(link->IsReady()) << "a frame may take its time up to the limit";
        EXPECT_EQ(Lost(), 0);
        qmv::Clock::advance(1);
        EXPECT_FALSE(link->IsReady());
        EXPECT_EQ(Lost(), 1) << "the requesters hear of a disconnection, as of a cut";

        ASSERT_TRUE(UpAgain()) << "it connects again, as after a cut";
        const std::size_t answers = requester.packets.size();
        ASSERT_TRUE(Ask(c.link));
        EXPECT_TRUE(QTest::qWaitFor([&] { return requester.packets.size() > answers; }, 20000))
            << "the new connection is answered";

        requester.SetCommDataManager(nullptr);
        requester.events.clear();
        front.reset();
        link.reset();
        QMVCCommDataManager::SetProxyResolver({});
        proxy.RefuseConnect(0);
    }
}

TEST_F(StalledLinks, ATradingRequestNeverAnsweredEndsTheSessionAsACutDoes)
{
    Open(sim::Link::Trade, false);
    server.FaultsOf(sim::Link::Trade).stallReplies = true;
    ASSERT_TRUE(Ask(sim::Link::Trade));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.RequestsOf(sim::Link::Trade).empty(); }, 20000));

    qmv::Clock::advance(QMVCExchangeComm::kAnswerLimitMs - 1);
    EXPECT_TRUE(link->IsReady());
    EXPECT_EQ(Lost(), 0);
    qmv::Clock::advance(1);
    EXPECT_FALSE(link->IsReady());
    EXPECT_EQ(Lost(), 1);
    ASSERT_TRUE(UpAgain());
    ASSERT_TRUE(Ask(sim::Link::Trade));
    EXPECT_TRUE(QTest::qWaitFor([&] { return requester.actions.size() == 1; }, 20000));
    EXPECT_EQ(requester.actions.front(), "200");
}

TEST_F(StalledLinks, AnAnswerWithinTheLimitKeepsTheSession)
{
    Open(sim::Link::Trade, false);
    // The answer leaves the server after 300 ms of real time, by when the
    // client's clock stands a second short of the limit.
    server.FaultsOf(sim::Link::Trade).delayMs = 300;
    ASSERT_TRUE(Ask(sim::Link::Trade));
    qmv::Clock::advance(QMVCExchangeComm::kAnswerLimitMs - 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requester.actions.size() == 1; }, 20000));
    qmv::Clock::advance(qint64(2) * QMVCExchangeComm::kAnswerLimitMs);
    EXPECT_TRUE(link->IsReady()) << "nothing is owed once the answer is in";
    EXPECT_EQ(Lost(), 0);

    // A second request answered while the first is owed: each has its own
    // limit, counted from when it went out.
    server.FaultsOf(sim::Link::Trade).delayMs = 0;
    server.FaultsOf(sim::Link::Trade).dropReplies = 1;
    ASSERT_TRUE(Ask(sim::Link::Trade));
    qmv::Clock::advance(QMVCExchangeComm::kAnswerLimitMs / 2);
    ASSERT_TRUE(Ask(sim::Link::Trade));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requester.actions.size() == 2; }, 20000));
    qmv::Clock::advance(QMVCExchangeComm::kAnswerLimitMs / 2 - 1);
    EXPECT_TRUE(link->IsReady());
    qmv::Clock::advance(1);
    EXPECT_FALSE(link->IsReady()) << "the first is still owed at its own limit";
}

TEST_F(StalledLinks, TheHeartbeatsEchoAnswersNoRequest)
{
    Open(sim::Link::Trade, false, QMVCExchangeComm::kAnswerLimitMs / 3);
    // A server that echoes every heartbeat but never answers the request.
    server.ScriptTrade("46", {{"ERRORNO", "0"}}, false);
    server.FaultsOf(sim::Link::Trade).dropReplies = 1;
    ASSERT_TRUE(Ask(sim::Link::Trade));
    for (std::size_t beat = 1; beat <= 2; ++beat)
    {
        qmv::Clock::advance(QMVCExchangeComm::kAnswerLimitMs / 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return requester.actions.size() == beat; }, 20000));
        EXPECT_EQ(requester.actions.back(), "46");
    }
    qmv::Clock::advance(QMVCExchangeComm::kAnswerLimitMs / 3 - 1);
    EXPECT_TRUE(link->IsReady());
    qmv::Clock::advance(1);
    EXPECT_FALSE(link->IsReady()) << "the request is still owed at its limit";
    EXPECT_EQ(Lost(), 1);
}
