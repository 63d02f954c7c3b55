// The order ticket and the query screens against the simulated broker over
// real sockets: the broker receives exactly the confirmed order, once, and
// withdraws the order that was marked.
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "trade/BrokerLink.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradeLoginRecords.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

class TradeScreensScenario : public BrokerLink
{
protected:
    void SetUp() override
    {
        BrokerLink::SetUp();
        if (HasFatalFailure())
            return;
        SendLogin(&desk);
        ASSERT_TRUE(QTest::qWaitFor([] { return QMVServerListDeal::IsTradeLogin(1); }, 20000));
    }
    template <class T>
    std::unique_ptr<T> Page(int id)
    {
        auto page = QMVTradeMakePage(id, QRect(0, 0, 800, 500));
        auto* typed = dynamic_cast<T*>(page.get());
        EXPECT_TRUE(typed) << id;
        page.release();
        return std::unique_ptr<T>(typed);
    }
    static bool Answered(const QMVBaseJYComm* requester)
    {
        return QTest::qWaitFor([requester] { return requester->m_cWaitRecvData == 0 && requester->m_cSend == 0; },
                               20000);
    }
    long Received(const char* action) const
    {
        const auto received = server.RequestsOf(sim::Link::Trade);
        return std::count_if(received.begin(), received.end(),
                             [action](const sim::Received& r) { return r.Field("Action") == action; });
    }

    Screen desk;
};

} // namespace

TEST_F(TradeScreensScenario, TheBrokerReceivesTheConfirmedOrderOnce)
{
    auto page = Page<QMVUIStockBuyView>(3803);
    page->viewDidAppear(true);
    ASSERT_TRUE(Answered(page->Requester()));
    QMVUIBaseBuySaleView* ticket = page->m_pDateView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->codeField()->text() == "600000"; }, 20000))
        << "the held share goes into the ticket";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticket->nameLabel()->text().isEmpty(); }, 20000));
    ASSERT_TRUE(Answered(ticket->Requester()));
    EXPECT_EQ(ticket->accountField()->text(), "A1");
    const QString confirmedPrice = ticket->priceField()->text();
    ticket->countField()->setText("200");
    ASSERT_TRUE(ticket->CheckInPut());
    ASSERT_TRUE(ticket->confirmation());

    // Under the open box a fresh inquiry answers and the price is edited.
    ticket->OnRefresh();
    ASSERT_TRUE(Answered(ticket->Requester()));
    ticket->priceField()->setText("1.00");
    ticket->confirmation()->answer(0);
    ticket->confirmation()->answer(0); // a double click
    ticket->alertViewClickedButtonAtIndex(1, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticket->codeField()->text().isEmpty(); }, 20000))
        << "the answer empties the ticket";

    // The holdings are loaded again after the order.
    page->LoadPage();
    ASSERT_TRUE(Answered(page->Requester()));
    ASSERT_EQ(broker.Orders().size(), 1u);
    const sim::Order& order = broker.Orders()[0];
    EXPECT_TRUE(order.buy);
    EXPECT_EQ(order.code, "600000");
    EXPECT_EQ(order.holder, "A1");
    EXPECT_EQ(order.quantity, 200);
    EXPECT_EQ(QString::fromStdString(sim::MilliText(order.priceMilli, 2)), confirmedPrice);
    EXPECT_EQ(Received("110"), 1);
}

TEST_F(TradeScreensScenario, TheMarkedOrderIsWithdrawnThoughTheListReloads)
{
    QMVBuyAndSaleComm orders;
    orders.setm_pDelegate(&desk);
    orders.AddComm();
    orders.setM_BuyOrSell(true);
    const auto low = [&](int steps)
    { return *qmv::Decimal::Parse(sim::MilliText(market.QuoteOf(*share).price - steps * 10, 2)); };
    ASSERT_TRUE(orders.OnSendBuySellData("600000", "A1", "1", low(5), *qmv::Decimal::Parse("100"), "", "", 3803));
    ASSERT_TRUE(Answered(&orders));
    ASSERT_TRUE(orders.OnSendBuySellData("600000", "A1", "1", low(7), *qmv::Decimal::Parse("300"), "", "", 3803));
    ASSERT_TRUE(Answered(&orders));
    messages.Take();

    auto page = Page<QMVUISearchWithdrawView>(3805);
    page->viewDidAppear(true);
    ASSERT_TRUE(Answered(page->Requester()));
    ASSERT_EQ(page->Requester()->m_ayGridData.size(), 2u);
    page->OnSelectLine(page.get(), 1); // the older order, newest first
    page->Operator();
    ASSERT_TRUE(page->confirmation());
    page->LoadPage(); // a reload under the box marks row 0
    ASSERT_TRUE(Answered(page->Requester()));
    EXPECT_EQ(page->m_nSelectRow, 0);
    page->confirmation()->answer(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return broker.Orders()[0].withdrawn; }, 20000));
    EXPECT_TRUE(broker.Orders()[1].Open());
    EXPECT_EQ(Received("BATCHWITHDRAW"), 1);
}
