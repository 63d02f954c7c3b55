// The order ticket against a trading server that stalls: an inquiry it reads
// and never answers, an order whose answer stops part way. The customer is
// told the link broke, as when it is cut, the link comes back logged in, and
// nothing is sent twice. The clock is moved by hand past the limits.
#include "TradeJourney.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVCommSession.h"
#include "platform/Clock.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"

#include <QLabel>
#include <QLineEdit>

namespace
{
QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

class StalledLinkJourney : public TradeJourney
{
protected:
    void TearDown() override
    {
        qmv::Clock::setManual(false);
        TradeJourney::TearDown();
    }

    // A Shanghai share the first demonstration account does not hold.
    const sim::Security* OtherShare() const
    {
        for (const auto& security : market.Securities())
            if (security.type == 0x1101 && security.code.starts_with("60") && security.code != "600000" &&
                !security.name.isEmpty())
                return &security;
        return nullptr;
    }
    static bool Idle(QMVUIBaseBuySaleView* ticket)
    {
        return ticket->Requester()->m_cWaitRecvData == 0 && ticket->Requester()->m_cSend == 0;
    }
    // The buy page's ticket once its first holding is in and answered.
    QMVUIBaseBuySaleView* BuyTicket()
    {
        Choose(QStringLiteral("买入"));
        QMVUIBaseSearchViewBS* page = Loaded<QMVUIBaseSearchViewBS>(3803);
        if (!page)
            return nullptr;
        QMVUIBaseBuySaleView* ticket = page->m_pDateView();
        EXPECT_TRUE(waitUntil([&] { return !ticket->nameLabel()->text().isEmpty() && Idle(ticket); }, 20000));
        return ticket;
    }
    void TypeCode(QMVUIBaseBuySaleView* ticket, const sim::Security& security)
    {
        Tap(ticket->toolbar(), QStringLiteral("清空"));
        typeText(ticket->codeField(), Qs(security.code));
    }
    // Moves the clock on in steps, letting the client answer in between.
    void Advance(qint64 ms)
    {
        for (qint64 done = 0; done < ms;)
        {
            const qint64 step = std::min<qint64>(1000, ms - done);
            qmv::Clock::advance(step);
            done += step;
            settle();
        }
    }
    // The trading link back and logged in again under a new token.
    bool LoggedInAgain(const std::string& oldToken)
    {
        return waitUntil(
            [&]
            {
                qmv::Clock::advance(100);
                const std::string& token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
                return g_pExchangeCommManager && g_pExchangeCommManager->IsReady() && LoggedIn() && !token.empty() &&
                       token != oldToken;
            },
            30000);
    }
};

TEST_F(StalledLinkJourney, AnInquiryNeverAnsweredEndsInLinkLostAndTheTicketWorksAgain)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    const sim::Security* share = OtherShare();
    ASSERT_NE(share, nullptr);
    QMVUIBaseBuySaleView* ticket = BuyTicket();
    ASSERT_NE(ticket, nullptr);
    const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;

    // The server reads the inquiry and answers nothing more on its connection.
    qmv::Clock::setManual(true);
    server.FaultsOf(sim::Link::Trade).stallReplies = true;
    const std::size_t inquiries = Asked("150").size();
    TypeCode(ticket, *share);
    ASSERT_TRUE(waitUntil([&] { return Asked("150").size() == inquiries + 1; }));
    Advance(QMVCExchangeComm::kAnswerLimitMs - 1000);
    EXPECT_EQ(Alert(), nullptr) << "an answer may take its time up to the limit";
    EXPECT_TRUE(ticket->accountField()->text().isEmpty());

    Advance(1000);
    ASSERT_TRUE(waitUntil([this] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->message(), QString::fromUtf8(QMVTradeText::LinkLost)) << "an inquiry moves no money";
    shot(QStringLiteral("stalled-inquiry"));
    TakeAlert();
    EXPECT_EQ(Alert(), nullptr) << "one message";

    ASSERT_TRUE(LoggedInAgain(token)) << "the link comes back, logged in, as after a cut";
    TypeCode(ticket, *share);
    EXPECT_TRUE(waitUntil(
        [&]
        {
            qmv::Clock::advance(10);
            return ticket->nameLabel()->text() == share->name &&
                   ticket->accountField()->text() == QStringLiteral("A100000001") && Idle(ticket);
        },
        20000))
        << "the new connection answers the inquiry";
}

TEST_F(StalledLinkJourney, AnOrderWhoseAnswerStopsPartWayMayHaveGoneAndIsNotSentAgain)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    const sim::Security* share = OtherShare();
    ASSERT_NE(share, nullptr);
    QMVUIBaseBuySaleView* ticket = BuyTicket();
    ASSERT_NE(ticket, nullptr);
    TypeCode(ticket, *share);
    ASSERT_TRUE(waitUntil([&] { return ticket->nameLabel()->text() == share->name && Idle(ticket); }, 20000));
    typeText(ticket->countField(), QStringLiteral("100"));
    Tap(ticket->toolbar(), QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return ticket->confirmation() != nullptr && Alert() == ticket->confirmation(); }));
    const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;

    // The broker takes the order; its answer stops after the frame's head
    // and a few bytes, the connection left open.
    qmv::Clock::setManual(true);
    server.FaultsOf(sim::Link::Trade).stallAt = 12;
    click(ButtonIn(Alert(), QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] { return broker.Orders().size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return server.FaultsOf(sim::Link::Trade).stallAt == -1; }));
    settle();
    Advance(QMVCommSession::kPartialLimitMs - 1000);
    EXPECT_EQ(Alert(), nullptr);

    Advance(1000);
    ASSERT_TRUE(waitUntil([this] { return Alert() != nullptr; }));
    const QString lost = Alert()->message();
    EXPECT_TRUE(lost.startsWith(QString::fromUtf8(QMVTradeText::LinkLost))) << lost.toStdString();
    EXPECT_TRUE(lost.contains(QString::fromUtf8(QMVTradeText::MayHaveGone))) << lost.toStdString();
    shot(QStringLiteral("stalled-order"));
    TakeAlert();
    EXPECT_EQ(Alert(), nullptr) << "one message";

    ASSERT_TRUE(LoggedInAgain(token));
    Advance(QMVCExchangeComm::kAnswerLimitMs);
    EXPECT_EQ(Asked("110").size(), 1u) << "the order is not sent again";
    EXPECT_EQ(broker.Orders().size(), 1u);
    EXPECT_EQ(Alert(), nullptr);
}
