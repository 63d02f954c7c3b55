// The news bar against the simulated broker over real sockets: it shows the
// server's notices, and its 30-second poll on the trading link shared with an
// order leaves the order sent exactly once.
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "screens/news/QMVUIScrollerNews.h"
#include "trade/BrokerLink.h"
#include "trade/QMVBuyAndSaleComm.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tradetest;

namespace
{

class ScrollerNewsScenario : public BrokerLink
{
protected:
    void SetUp() override
    {
        BrokerLink::SetUp();
        if (HasFatalFailure())
            return;
        SendLogin(&desk);
        ASSERT_TRUE(QTest::qWaitFor([] { return QMVServerListDeal::IsTradeLogin(1); }, 20000));
        QMVUIScrollerNews::ResetSharedState();
    }
    void TearDown() override
    {
        bar.reset();
        BrokerLink::TearDown();
    }
    long Received(const char* action) const
    {
        const auto received = server.RequestsOf(sim::Link::Trade);
        return std::count_if(received.begin(), received.end(),
                             [action](const sim::Received& r) { return r.Field("Action") == action; });
    }
    static bool Answered(const QMVBaseJYComm* requester)
    {
        return QTest::qWaitFor([requester] { return requester->m_cWaitRecvData == 0 && requester->m_cSend == 0; },
                               20000);
    }

    Screen desk;
    std::unique_ptr<QMVUIScrollerNews> bar;
};

} // namespace

TEST_F(ScrollerNewsScenario, AnOrderFollowedByThePollReachesTheServerOnce)
{
    bar.reset(QMVMakeView<QMVUIScrollerNews>(QRect(0, 0, 1024, 26)));
    bar->viewDidAppear(false);
    bar->StarScroll(true, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->nsShowMsg.contains(QStringLiteral("温馨提示")); }, 20000))
        << bar->nsShowMsg.toStdString();
    EXPECT_TRUE(bar->nsShowMsg.startsWith(QStringLiteral("模拟柜台：")));
    EXPECT_EQ(Received("Getspecialinfo"), 1);

    QMVBuyAndSaleComm orders;
    orders.setm_pDelegate(&desk);
    orders.AddComm();
    orders.setM_BuyOrSell(true);
    const auto price = *qmv::Decimal::Parse(sim::MilliText(market.QuoteOf(*share).price, 2));
    ASSERT_TRUE(orders.OnSendBuySellData("600000", "A1", "1", price, *qmv::Decimal::Parse("100"), "", "", 3803));
    // The order has gone out and its answer is not in yet: the poll falls
    // due while it waits.
    ASSERT_EQ(orders.m_cSend, 0);
    ASSERT_EQ(orders.m_cWaitRecvData, 1);
    qmv::Clock::setManual(true);
    qmv::Clock::advance(QMVUIScrollerNews::kRequestMs);
    qmv::Clock::setManual(false);
    EXPECT_EQ(orders.m_cWaitRecvData, 1) << "the poll's send did not end the order's wait";
    ASSERT_TRUE(Answered(&orders));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Received("Getspecialinfo") == 2; }, 20000));
    ASSERT_TRUE(Answered(bar->Requester()));
    // Order, then poll, on the link; the order once, and its one answer.
    std::vector<std::string> actions;
    for (const sim::Received& r : server.RequestsOf(sim::Link::Trade))
        actions.push_back(r.Field("Action"));
    const auto order = std::find(actions.begin(), actions.end(), "110");
    ASSERT_NE(order, actions.end());
    EXPECT_NE(std::find(order, actions.end(), "Getspecialinfo"), actions.end());
    EXPECT_EQ(Received("110"), 1);
    EXPECT_EQ(broker.Orders().size(), 1u);
    EXPECT_EQ(std::count(desk.codes.begin(), desk.codes.end(), QMVTradeCode::OrderAnswer), 1);
}
