// A quote window on a real socket to the simulated quote server.
#include "QuoteWindowSupport.h"
#include "net/QMVCCommDataManager.h"
#include "sim/Broker.h"
#include "sim/Server.h"

#include <QTest>

// The server listens before the client connects, and each test starts with a ready link. The waits
// without a limit of their own use the 5 seconds that are qWaitFor's default.
class QuoteWindowScenario : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        QuoteWindowFixture::SetUp();
        ASSERT_TRUE(m_server.Listen());
        m_manager.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }));
    }
    StockUserInfo StockAt(size_t i) const
    {
        // at() throws on an index past the market's end, so a bad index cannot read foreign
        // memory.
        const auto& security = m_market.Securities().at(i);
        return Stock(security.type, security.code.c_str());
    }

    sim::Market m_market{42, QDate::currentDate(), 400};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_manager{QMVTransType::Quote};
};

TEST_F(QuoteWindowScenario, ALateReplyForTheOldStockNeverReachesTheNewOne)
{
    const StockUserInfo first = StockAt(0);
    const StockUserInfo second = StockAt(1);
    QMVCMsgWnd wnd;
    CountingView view;
    wnd.SetView(&view);
    wnd.Create({0, 0, 400, 300}, 1701, nullptr);
    wnd.SetCommDataManager(&m_manager);
    ASSERT_TRUE(wnd.RequestData(&first));
    // The user moves on before the answer is in.
    ASSERT_TRUE(wnd.RequestData(&second));
    // Both requests must have reached the server, otherwise the first reply would never have been
    // on its way and the test would prove nothing.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_REALTIME).size() == 2; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PageOf(wnd)->m_ayCodes.empty(); }));
    // Replies come in order on the one connection: the first stock's came
    // before and was dropped.
    ASSERT_EQ(PageOf(wnd)->m_ayCodes.size(), 1u);
    EXPECT_EQ(QMVComCodeInfo(&PageOf(wnd)->m_ayCodes[0], &second.m_ciStockCode), 0);
    // A single redraw shows that the dropped reply did not touch the view either.
    EXPECT_EQ(view.redraws, 1);
}

// The test sends nothing after the link is cut; the second answer can only come from a request the
// window made itself.
TEST_F(QuoteWindowScenario, AfterADroppedLinkTheWindowAsksAgain)
{
    const StockUserInfo stock = StockAt(2);
    QMVCMsgWnd wnd;
    wnd.Create({0, 0, 400, 300}, 1701, &stock, nullptr, 0, 1);
    wnd.SetCommDataManager(&m_manager); // registration asks for the data
    ASSERT_TRUE(QTest::qWaitFor([&] { return PageOf(wnd)->m_ayCodes.size() == 1; }));

    m_server.DropConnections(sim::Link::Quote);
    // The loss must be seen first. Until then IsReady still speaks of the old link, and the next
    // wait would end at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_manager.IsReady(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, 20000));
    // The page adds each answer's code to its list, so two entries mean two answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return PageOf(wnd)->m_ayCodes.size() == 2; }));
}
