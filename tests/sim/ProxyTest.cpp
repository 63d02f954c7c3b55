/*
 * Drives the proxy over real sockets on this machine, with the simulated server behind it. The
 * client speaks HTTP to the proxy's port, either a CONNECT that turns the connection into a tunnel
 * or POST requests that carry one frame each, and the tests look at the answer as well as at what
 * reached the server. Waiting goes through QTest::qWaitFor, which keeps the event loop running
 * meanwhile.
 */
#include "sim/Proxy.h"

#include "SimClient.h"
#include "protocol/QMVHttpTunnel.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "sim/Server.h"

#include <gtest/gtest.h>

namespace
{

class SimProxy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        ASSERT_TRUE(proxy.Listen());
    }

    // Reads one HTTP answer from the client's raw bytes.
    std::optional<qmv::HttpHead> Answer(SimClient& client)
    {
        // Empty until a whole head can be read. The bytes stay in client.raw, so a caller that
        // reads on has to clear or skip them.
        std::optional<qmv::HttpHead> head;
        if (!QTest::qWaitFor([&] { return (head = qmv::ReadHttpHead(client.raw)).has_value(); }, 5000))
            return std::nullopt;
        return head;
    }

    sim::Market market{8, QDate(2026, 12, 28), 100};
    sim::Broker broker;
    sim::Server server{market, broker};
    sim::Proxy proxy;
};

TEST_F(SimProxy, ConnectTunnelsFramesBothWays)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(proxy.Port()));
    client.SendRaw(qmv::MakeConnectRequest("127.0.0.1", server.QuotePort()));
    const auto head = Answer(client);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // With the HTTP answer gone from raw, the bytes awaited next are those that came through the
    // tunnel.
    client.raw.clear();
    client.Send(qmv::MakeHeartbeat());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.raw.size() >= 12; }, 20000));
    EXPECT_EQ(proxy.Tunnels(), 1);
    EXPECT_EQ(server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_KEEPACTIVE).size(), 1u);
}

TEST_F(SimProxy, PostCarriesFramesInBodies)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(proxy.Port()));
    // The second round checks that the connection survives a POST and its answer.
    for (int i = 0; i < 2; ++i)
    {
        client.raw.clear();
        client.SendRaw(qmv::MakePostRequest("127.0.0.1", server.QuotePort(), qmv::MakeFrame(qmv::MakeHeartbeat())));
        const auto head = Answer(client);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->status, 200);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return client.raw.size() >= qsizetype(head->headSize) + head->contentLength; }, 20000));
        // The server's answer to the heartbeat, the same frame, is the whole body.
        EXPECT_EQ(client.raw.mid(qsizetype(head->headSize)), qmv::MakeFrame(qmv::MakeHeartbeat()));
    }
    EXPECT_EQ(proxy.Forwards(), 2);
    const auto received = server.RequestsOf(sim::Link::Quote);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[0].tunnelled);
}

TEST_F(SimProxy, RefusesAModeOrAnAddressOffThisMachine)
{
    struct Case
    {
        int refuseConnect;
        int refusePost;
        bool post;
        const char* host;
        int status;
    };
    const Case cases[] = {
        {306, 0, false, "127.0.0.1", 306}, {0, 310, true, "127.0.0.1", 310},
        {310, 0, true, "127.0.0.1", 200}, // the other mode still goes through
        {0, 0, false, "192.0.2.1", 403},   {0, 0, true, "192.0.2.1", 403},
    };
    for (const auto& c : cases)
    {
        // Both are set for each case, so a refusal from the row before is lifted by a 0.
        proxy.RefuseConnect(c.refuseConnect);
        proxy.RefusePost(c.refusePost);
        SimClient client;
        ASSERT_TRUE(client.Connect(proxy.Port()));
        client.SendRaw(c.post ? qmv::MakePostRequest(c.host, server.QuotePort(), qmv::MakeFrame(qmv::MakeHeartbeat()))
                              : qmv::MakeConnectRequest(c.host, server.QuotePort()));
        const auto head = Answer(client);
        ASSERT_TRUE(head) << c.host;
        EXPECT_EQ(head->status, c.status) << c.host << " post " << c.post;
    }
}

} // namespace
