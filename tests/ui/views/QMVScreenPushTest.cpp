// The link's one push subscription is that of the quote views on show, sent
// once a turn of the main loop, over a real socket to the simulated server.
#include "ui/QMVScreenPush.h"

#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Notifications.h"
#include "platform/Window.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteRequest.h"
#include "sim/Broker.h"
#include "sim/Server.h"
#include "ui/QMVUIBaseHQView.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kWaitMs = 20000;

// A quote view whose window holds one stock.
class StockView : public QMVUIBaseHQView
{
public:
    StockView(QWidget* parent, const char* code)
        : QMVUIBaseHQView(parent)
        , m_code(code)
    {
        setM_pMsgDraw(std::make_unique<QMVCMsgWnd>());
        setGeometry(0, 0, 10, 10);
    }
    void AddPushCodes(std::vector<CodeInfo>& codes) const override
    {
        CodeInfo code{};
        code.m_cCodeType = 0x1101;
        SetCodeText(code, m_code.c_str());
        codes.push_back(code);
    }
    std::string m_code;
};

class ScreenPush : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!g_pDefStyle)
        {
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
            m_ownStyle = true;
        }
        ASSERT_TRUE(m_server.Listen());
        m_saved = g_pComm;
        g_pComm = &m_link;
        m_link.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_link.IsReady(); }, kWaitMs));
        m_screen.setGeometry(0, 0, 100, 100);
        m_screen.show();
    }
    void TearDown() override
    {
        m_views.clear();
        QCoreApplication::processEvents();
        g_pComm = m_saved;
        if (m_ownStyle)
            g_pDefStyle.reset();
    }
    StockView& Show(const char* code)
    {
        m_views.push_back(std::make_unique<StockView>(&m_screen, code));
        m_views.back()->show();
        m_views.back()->AddComm();
        return *m_views.back();
    }
    // The subscriptions the server has taken, as codes, after the client's
    // queued passes ran and the server read them.
    std::vector<std::vector<std::string>> Taken()
    {
        QCoreApplication::processEvents();
        std::vector<std::vector<std::string>> taken;
        for (const auto& asked : m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH))
        {
            std::vector<std::string> codes;
            if (const auto ask = qmv::ReadAskData(asked.bytes))
                for (const CodeInfo& code : ask->codes)
                    codes.emplace_back(CodeText(code));
            taken.push_back(codes);
        }
        return taken;
    }
    // Waits for the server to take this many subscriptions, the last one
    // holding the codes.
    bool TakesNext(size_t count, const std::vector<std::string>& codes)
    {
        return QTest::qWaitFor(
            [&]
            {
                const auto taken = Taken();
                return taken.size() == count && taken.back() == codes;
            },
            kWaitMs);
    }

    bool m_ownStyle = false;
    sim::Market m_market{42, QDate::currentDate()};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_link{QMVTransType::Quote};
    QMVCCommDataManager* m_saved = nullptr;
    QWidget m_screen;
    std::vector<std::unique_ptr<StockView>> m_views;
};

} // namespace

TEST_F(ScreenPush, TheSubscriptionFollowsTheViewsOnShowOnceATurn)
{
    StockView& first = Show("600000");
    StockView& second = Show("600001");
    // However many ask in one turn, one subscription of both.
    for (int i = 0; i < 5; ++i)
        QMVScreenPush::SendLater();
    ASSERT_TRUE(TakesNext(1, {"600000", "600001"}));

    // Nothing changed: nothing is sent again.
    QMVScreenPush::SendLater();
    QTest::qWait(0);
    EXPECT_EQ(Taken().size(), 1u);

    // A view leaving the link, or hidden, leaves the other's subscription,
    // never the empty one; shown again it comes back.
    second.RemoveComm();
    ASSERT_TRUE(TakesNext(2, {"600000"}));
    second.AddComm();
    ASSERT_TRUE(TakesNext(3, {"600000", "600001"}));
    first.hide();
    ASSERT_TRUE(TakesNext(4, {"600001"}));
    first.show();
    ASSERT_TRUE(TakesNext(5, {"600000", "600001"}));
    // The screen behind them going: nothing on show, the empty subscription.
    m_screen.hide();
    ASSERT_TRUE(TakesNext(6, {}));
    m_screen.show();
    ASSERT_TRUE(TakesNext(7, {"600000", "600001"}));
    // A view deleted leaves the others'.
    m_views.erase(m_views.begin());
    ASSERT_TRUE(TakesNext(8, {"600001"}));
}

TEST_F(ScreenPush, AnotherSubscriptionOnTheLinkIsPutRight)
{
    Show("600000");
    ASSERT_TRUE(TakesNext(1, {"600000"}));
    // A list subscribes its own rows alone: the next turn restores the
    // subscription of the views on show.
    CodeInfo other{};
    other.m_cCodeType = 0x1101;
    SetCodeText(other, "600002");
    const auto packet = QMVQuoteRequest::AutoPush(0, std::span(&other, 1));
    ASSERT_TRUE(packet && m_link.SendData(packet->constData(), int(packet->size())));
    ASSERT_TRUE(TakesNext(3, {"600000"}));
    // A new session has no subscription: it is sent again.
    m_server.DropConnections(sim::Link::Quote);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_link.IsReady(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_link.IsReady(); }, kWaitMs));
    ASSERT_TRUE(TakesNext(4, {"600000"}));
}

TEST_F(ScreenPush, PushSwitchedOffCancelsTheSubscription)
{
    Show("600000");
    ASSERT_TRUE(TakesNext(1, {"600000"}));
    g_pDefStyle->m_nAutoPush = 0;
    QMVScreenPush::SendLater();
    ASSERT_TRUE(TakesNext(2, {}));
    g_pDefStyle->m_nAutoPush = 1;
    QMVScreenPush::SendLater();
    ASSERT_TRUE(TakesNext(3, {"600000"}));
}

// In the background nothing is sent, as no other send is; the return sends
// the subscription of the views then on show, the link being up or not.
TEST_F(ScreenPush, TheBackgroundSendsNothingAndTheReturnSendsTheViewsOnShow)
{
    StockView& first = Show("600000");
    ASSERT_TRUE(TakesNext(1, {"600000"}));
    g_nQMVBack = 1;
    Show("600001");
    first.hide();
    QMVScreenPush::SendNow();
    QTest::qWait(0);
    EXPECT_EQ(Taken().size(), 1u);
    g_nQMVBack = 0;
    qmv::NotificationCenter::instance().post(QString::fromLatin1(qmv::kApplicationDidBecomeActive));
    EXPECT_TRUE(TakesNext(2, {"600001"}));
}
