/*
 * Runs quote and trading links over loopback sockets against a scripted server and checks login,
 * heartbeats, reconnection and the life of the login token. Links, server and test share one
 * thread, so nothing moves until a qWaitFor runs the event loop; the tests therefore wait on a
 * condition before they look at its effects. Links made by InitAllComm, the trade header and the
 * login record are globals, which the fixture resets around the tests. The trading tests share one
 * course: create the links, shorten the intervals, add a requester, connect, wait for readiness,
 * then send.
 */
#include "NetFixtures.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCCommMsgBase.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "platform/Notifications.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace
{

using nettest::Recorder;

// Puts the process-wide state back before and after a test, since the links read globals that an
// earlier test may have changed.
class Connections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty resolver takes away one that another test may have installed, so that these
        // links connect directly.
        QMVCCommDataManager::SetProxyResolver({});
        g_bUseWap = false;
        g_nQMVBack = 0;
        // HeaderInfo hands out a reference to the shared header; assigning a fresh one drops a
        // token left by an earlier login.
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    }
    void TearDown() override
    {
        // The links go first, while the server list and configuration they may consult still
        // exist.
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        QMVCCommDataManager::SetProxyResolver({});
        g_pSystermConfig.reset();
    }
    // Shortens the link's timers, so that heartbeats and reconnections come many times within the
    // 20 second limit of the waits. It must run before connecting for the first attempt to use
    // them.
    static void Fast(QMVCCommDataManager& manager) { manager.SetIntervals(30, 10, 40, 2000, 10); }
};

// Builds a reply with a single row. The same key gives the same bytes, which lets a test compare a
// delivered packet with a second call.
QByteArray Realtime(uint32_t key)
{
    std::vector<qmv::RealTimeRow> rows(1);
    rows[0].head.m_ciStockCode.m_cCodeType = 0x1101;
    return qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 1, key, rows);
}

} // namespace

// Follows a quote link from registration to delivery. The requester registers before the link
// connects, so it sees the data request at once and the ready call later.
TEST_F(Connections, QuoteSessionLogsInThenBeatsAndDelivers)
{
    nettest::FrameServer server(false);
    QMVCCommDataManager manager(QMVTransType::Quote);
    Fast(manager);
    Recorder window;
    window.SetCommDataManager(&manager);
    EXPECT_EQ(window.dataAsked, 1) << "a quote requester is asked for its data when it registers";
    EXPECT_FALSE(window.SendData("x", 1)) << "nothing goes out before the session is ready";

    manager.ConnectTo("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.IsReady(); }, 20000));
    ASSERT_FALSE(server.received.empty());
    EXPECT_EQ(qmv::ReadAskData(server.received.front())->head.m_nType, QMVQuoteType::RT_LOGIN);
    EXPECT_EQ(window.readyCalls, 1);
    // Taken after the login, so the later growth of the counter comes from what follows it, the
    // heartbeats.
    const double traffic = g_nRecSendCount;
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heartbeats >= 2; }, 20000));
    EXPECT_GT(g_nRecSendCount, traffic) << "heartbeats count as traffic";

    // A union reply is split; an unknown type is dropped.
    QByteArray joined;
    // A valid reply with its first byte changed, so that its type is one the session does not know
    // while its length still fits the union.
    QByteArray unknown = Realtime(7);
    unknown[0] = 0x77;
    ASSERT_EQ(GetUnionPack({Realtime(7), unknown}, {uint16_t(Realtime(7).size()), uint16_t(unknown.size())}, joined),
              1);
    server.SendRaw(qmv::MakeCompressedFrame(joined));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.packets.empty(); }, 20000));
    // One more turn of the event loop gives a wrongly accepted second packet the chance to arrive
    // before the count.
    QTest::qWait(0);
    EXPECT_EQ(window.packets.size(), 1u);
    EXPECT_EQ(window.packets[0], Realtime(7));
}

// Readiness is announced for the first connection and again after a drop. The observer is added
// before InitComm, or the first announcement could be missed.
TEST_F(Connections, QuoteSessionPostsReadyEveryTime)
{
    nettest::FrameServer server(false);
    QMVCCommDataManager::InitAllComm();
    Fast(*g_pComm);
    int ready = 0;
    QObject owner;
    qmv::NotificationCenter::instance().addObserver(&owner, "QMV_OnInitFinish",
                                                    [&](const qmv::Notification& n)
                                                    {
                                                        // Other links may post under the same name, so the
                                                        // count takes in just the notifications whose object
                                                        // is 5000.
                                                        if (n.object.toString() == "5000")
                                                            ++ready;
                                                    });
    QMVCCommDataManager::InitComm("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready == 1; }, 20000));
    server.DropConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready == 2; }, 20000)) << "a reconnection is ready again";
    EXPECT_EQ(server.connections, 2);
}

// Two kinds of broken stream must each cost the connection and be followed by a new one: a length
// that cannot be right, then a body that is not compressed data.
TEST_F(Connections, BadFrameLengthEndsTheConnectionAndItReconnects)
{
    nettest::FrameServer server(false);
    QMVCCommDataManager manager(QMVTransType::Quote);
    Fast(manager);
    Recorder window;
    window.SetCommDataManager(&manager);
    manager.ConnectTo("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.IsReady(); }, 20000));
    // The size is given because the bytes contain zeros; without it the array would end after the
    // four 0xff bytes.
    server.SendRaw(QByteArray("\xff\xff\xff\xff\x00\x00\x00\x00", 8));
    // Readiness alone is not enough here: the old connection may still count as ready until the
    // bad frame has been read. The connection count shows that the new one is meant.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.connections == 2 && manager.IsReady(); }, 20000));
    EXPECT_GE(window.Count(QMVCommEvent::Disconnected), 1);

    // A stream that does not inflate as stated ends it too.
    server.SendRaw(qmv::MakeFrame("not zlib", 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.connections == 3 && manager.IsReady(); }, 20000));
}

// A send before the link is up or while the application is in the background returns 0 and is
// dropped, not queued. Just the one send made in between reaches the server.
TEST_F(Connections, TradingLinkScramblesAndParsesAndNeverResends)
{
    nettest::FrameServer server(true);
    server.reply = [](const QMVCJyDataParse& request)
    {
        // The reply repeats the request's IphoneKey, by which the link finds the requester that
        // asked.
        return QByteArray("Action=") + request.GetAction() +
               "\r\nIphoneKey=" + request.GetByName("IphoneKey")->m_lpszBuffer() + "\r\nErrorNo=0\r\n";
    };
    QMVCCommDataManager::InitAllComm();
    Fast(*g_pExchangeCommManager);
    Recorder requester;
    g_pExchangeComm->Add(&requester);
    QMVCHqDataBuffer text;
    QMVExchangeDealRequest::GetAccount(requester.CommKey(), &text);
    EXPECT_EQ(g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength()), 0) << "no link yet";

    QMVCCommDataManager::InitExchangeComm("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return requester.readyCalls == 1; }, 20000));
    EXPECT_TRUE(server.received.empty()) << "the refused send was not held over";
    EXPECT_GT(g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requester.actions.empty(); }, 20000));
    EXPECT_EQ(requester.actions[0], "207");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heartbeats >= 1; }, 20000));
    g_nQMVBack = 1;
    EXPECT_EQ(g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength()), 0) << "nothing in the background";
    g_nQMVBack = 0;
    // Heartbeats have arrived by now, yet the list holds one text: the server counts heartbeats
    // apart from requests.
    EXPECT_EQ(server.received.size(), 1u);
}

// The configuration is in place before the links are created, and the server gets the same key.
// With differing keys neither side could read the other, and the wait for an answer would run out.
TEST_F(Connections, TradingLinkScramblesWithTheConfiguredKey)
{
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    g_pSystermConfig->InitContent("[SystemSetting]\nJYScrambleKey=firm.key\n");
    nettest::FrameServer server(true, "firm.key");
    server.reply = [](const QMVCJyDataParse& request)
    {
        return QByteArray("Action=") + request.GetAction() +
               "\r\nIphoneKey=" + request.GetByName("IphoneKey")->m_lpszBuffer() + "\r\nErrorNo=0\r\n";
    };
    QMVCCommDataManager::InitAllComm();
    Fast(*g_pExchangeCommManager);
    Recorder requester;
    g_pExchangeComm->Add(&requester);
    QMVCCommDataManager::InitExchangeComm("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return requester.readyCalls == 1; }, 20000));
    QMVCHqDataBuffer text;
    QMVExchangeDealRequest::GetAccount(requester.CommKey(), &text);
    EXPECT_GT(g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requester.actions.empty(); }, 20000));
    EXPECT_EQ(requester.actions[0], "207") << "the reply was descrambled with the same key";
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heartbeats >= 1; }, 20000)) << "the heartbeat too";
}

// After a drop the link logs in again by itself, from its own copy of the accepted login, and the
// new token replaces the old one in later requests.
TEST_F(Connections, ReconnectionRepeatsTheAcceptedLoginWithItsToken)
{
    nettest::FrameServer server(true);
    int logins = 0;
    server.reply = [&](const QMVCJyDataParse& request) -> QByteArray
    {
        const QByteArray key = request.GetByName("IphoneKey")->m_lpszBuffer();
        if (request.IsAction("100"))
        {
            ++logins;
            // The token carries the number of the login: the first gives TOKEN1, the repeat
            // TOKEN2, so a test can tell which one is in use.
            return "Action=100\r\nIphoneKey=" + key + "\r\nErrorNo=0\r\nToken=TOKEN" + QByteArray::number(logins) +
                   "\r\n";
        }
        return "Action=" + QByteArray(request.GetAction()) + "\r\nIphoneKey=" + key + "\r\nErrorNo=0\r\n";
    };
    QMVCCommDataManager::InitAllComm();
    Fast(*g_pExchangeCommManager);
    Recorder screen;
    g_pExchangeComm->Add(&screen);
    QMVCCommDataManager::InitExchangeComm("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_pExchangeCommManager->IsReady(); }, 20000));

    JYLoginData login{};
    // Addresses the login's answer to the screen; the repeat after the drop uses the link's own
    // key instead.
    login.m_nKey = screen.CommKey();
    qmv::SetFieldText(login.m_account, "880001");
    qmv::SetFieldText(login.m_strPwd, "123456");
    login.m_nLoginType = 1;
    *g_pJyLoginInfo = login;
    QMVCHqDataBuffer text;
    QMVExchangeDealRequest::JYLogin(login, &text);
    g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QMVExchangeDealRequest::HeaderInfo().m_strToken == "TOKEN1"; }, 20000));

    // A later refused login of another account does not replace the accepted one.
    qmv::SetFieldText(g_pJyLoginInfo->m_account, "990009");

    int relogins = 0;
    QObject owner;
    // Added after the first login was accepted, so the count starts with the repeat.
    qmv::NotificationCenter::instance().addObserver(&owner, "QMV_OnJyChangeAdd",
                                                    [&](const qmv::Notification& n)
                                                    {
                                                        if (n.object.toString() == "JYLOGIN")
                                                            ++relogins;
                                                    });
    server.DropConnection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return relogins == 1; }, 20000));
    EXPECT_EQ(QMVExchangeDealRequest::HeaderInfo().m_strToken, "TOKEN2");
    const QMVCJyDataParse repeated(server.received.back());
    EXPECT_TRUE(repeated.IsAction("100"));
    EXPECT_EQ(repeated.GetByName("account")->View(), "880001");
    EXPECT_TRUE(repeated.IsIphoneKey(g_pExchangeComm->CommKey())) << "the repeat is the link's own";
    EXPECT_EQ(screen.actions.size(), 1u) << "the repeat's answer is not handed on";

    QMVCHqDataBuffer query;
    QMVExchangeDealRequest::GetAccount(screen.CommKey(), &query);
    g_pExchangeComm->SendData(query.m_lpszBuffer(), query.GetLength());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QMVCJyDataParse(server.received.back()).IsAction("207"); }, 20000));
    EXPECT_EQ(QMVCJyDataParse(server.received.back()).GetToken(), std::string("TOKEN2"));

    // A token in a reply that answers no login is not the session's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.actions.size() == 2; }, 20000));
    // Without an IphoneKey the reply still reaches the screen, but its token must not touch the
    // header.
    server.Send("Action=395\r\nErrorNo=0\r\nToken=STRAY\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.actions.size() == 3; }, 20000));
    EXPECT_EQ(QMVExchangeDealRequest::HeaderInfo().m_strToken, "TOKEN2");
}

// When the repeat is refused, the link ends the login altogether: no accepted login, token or
// password remains, and JYLoginOut is posted.
TEST_F(Connections, RefusedRepeatedLoginLogsOutAndForgetsTheToken)
{
    nettest::FrameServer server(true);
    int logins = 0;
    server.reply = [&](const QMVCJyDataParse& request) -> QByteArray
    {
        const QByteArray key = request.GetByName("IphoneKey")->m_lpszBuffer();
        ++logins;
        // The first login succeeds; each later one is answered with ErrorNo=-1, so the
        // reconnection meets a refusal.
        if (logins == 1)
            return "Action=100\r\nIphoneKey=" + key + "\r\nErrorNo=0\r\nToken=FIRST\r\n";
        return "Action=100\r\nIphoneKey=" + key + "\r\nErrorNo=-1\r\nErrorMessage=refused\r\n";
    };
    QMVCCommDataManager::InitAllComm();
    Fast(*g_pExchangeCommManager);
    QMVCCommDataManager::InitExchangeComm("127.0.0.1", server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_pExchangeCommManager->IsReady(); }, 20000));
    qmv::SetFieldText(g_pJyLoginInfo->m_account, "880001");
    qmv::SetFieldText(g_pJyLoginInfo->m_strPwd, "123456");
    g_pJyLoginInfo->m_nLoginType = 1;
    QMVCHqDataBuffer text;
    QMVExchangeDealRequest::JYLogin(*g_pJyLoginInfo, &text);
    g_pExchangeComm->SendData(text.m_lpszBuffer(), text.GetLength());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g_pExchangeComm->HasAcceptedLogin(); }, 20000));

    QString posted;
    QObject owner;
    qmv::NotificationCenter::instance().addObserver(&owner, "QMV_OnJyChangeAdd",
                                                    [&](const qmv::Notification& n) { posted = n.object.toString(); });
    server.DropConnection();
    // The notification is the signal that the refusal has been handled; the checks below rely on
    // that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return posted == "JYLoginOut"; }, 20000));
    EXPECT_FALSE(g_pExchangeComm->HasAcceptedLogin());
    EXPECT_TRUE(QMVExchangeDealRequest::HeaderInfo().m_strToken.empty());
    EXPECT_EQ(qmv::FieldText(g_pJyLoginInfo->m_strPwd), "") << "no password kept after the login ended";
    EXPECT_EQ(g_pJyLoginInfo->m_nChange, 0);
}
