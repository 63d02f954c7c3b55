// The intraday page on a real socket to the simulated quote server.
#include "FenshiSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Notifications.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVLevelRight.h"
#include "quote/core/QMVTraceBoxFill.h"
#include "sim/Broker.h"
#include "sim/ChartReplies.h"
#include "sim/DayData.h"
#include "sim/Server.h"
#include "sim/StartupData.h"

#include <QTest>

namespace
{
// Upper bound in milliseconds for a single wait. qWaitFor returns as soon as its condition holds,
// so only a failing wait spends the full 20 seconds.
constexpr int kWaitMs = 20000;
}

// Client and simulated server talk over a loopback socket, and qWaitFor keeps the event loop
// turning while a test waits; a blocking sleep would hold up the client. Expected figures are read
// from the same m_market the server is built on, so the tests compare the page with its source and
// not with constants.
class FenshiScenario : public FenshiFixture
{
protected:
    // The order matters: the style must exist before pushes are asked for, the server must listen
    // before its port is read, and the link must be ready before a test opens its window.
    void SetUp() override
    {
        FenshiFixture::SetUp();
        // Pushes are asked for only with the style's push switch on.
        if (!g_pDefStyle)
        {
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
            // Remembers that the style was made here, so that TearDown releases this one and
            // leaves a style made elsewhere alone.
            m_ownStyle = true;
        }
        ASSERT_TRUE(m_server.Listen());
        m_manager.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, kWaitMs));
    }
    // Takes the first security of the board whose type fits the family. The top hex digit must
    // match, and so must the second unless the family is 0x4000, while types 0x46xx are passed
    // over. Family 0x1100 thus accepts type 0x1101 but not 0x1201, and 0x4000 accepts 0x4101 but
    // not 0x4601.
    const sim::Security& Find(sim::Board board, uint16_t family) const
    {
        for (const auto& s : m_market.Securities())
            if (m_market.MarketOf(s).board == board && (s.type & 0xF000) == (family & 0xF000) &&
                ((s.type & 0x0F00) == (family & 0x0F00) || family == 0x4000) && (s.type & 0xFF00) != 0x4600)
                return s;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the first security stands in to give the caller a valid reference.
        ADD_FAILURE() << "no security of " << family;
        return m_market.Securities().front();
    }
    // Opens the window on the security, connected to the simulator.
    QMVCFenshiAnalysis& OpenOn(const sim::Security& s, uint16_t mode = 0, int pane = 0)
    {
        // Assigning m_wnd destroys the window of an earlier call. A test that opens several
        // securities must take the page reference afresh each time.
        m_wnd = std::make_unique<QMVCMsgWnd>();
        m_wnd->SetView(&m_view);
        // The mode is set before Create, because Create builds the panels that go with it.
        m_wnd->setM_ShowNowAndTrace(mode);
        m_stock = Stock(s.type, s.code.c_str(), m_market.PrevCloseOf(s));
        // With the last argument at 1, Create sends no request of its own. The data is asked for
        // once the connection manager is set, after the page has its stock and pane.
        m_wnd->Create({0, 0, 1024, 700}, 1701, &m_stock, nullptr, 0, 1);
        Page().SetStock(&m_stock, pane);
        m_wnd->SetCommDataManager(&m_manager); // registration asks for the data
        return Page();
    }

    void TearDown() override
    {
        // Resetting only an own style leaves the global as SetUp found it.
        if (m_ownStyle)
            g_pDefStyle.reset();
        FenshiFixture::TearDown();
    }

    bool m_ownStyle = false;
    // The server is built from the market and the broker, so both are declared before it and
    // outlive it.
    sim::Market m_market{42, QDate::currentDate()};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_manager{QMVTransType::Quote};
};

// Checks the whole path of one day: the trend reply fills the minutes, the finance figures follow,
// then two pushes extend the day, the first without the cursor and the second with it.
TEST_F(FenshiScenario, AShareDrawsItsDayAndAPushExtendsIt)
{
    const sim::Security& share = Find(sim::Board::Stock, 0x1100);
    QMVCFenshiAnalysis& page = OpenOn(share);
    // A copy of the expected day, taken before SetNow moves the market on.
    const auto trend = m_market.Trend(share);
    ASSERT_FALSE(trend.empty());
    // The point count reaching the length of the day is the sign that the trend reply has been
    // taken in; until then the arrays below hold nothing to compare.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum == int(trend.size()); }, kWaitMs));
    int64_t volume = 0;
    for (int i = 0; i < page.m_nValueNum; ++i)
    {
        ASSERT_EQ(page.m_pPriceValues[size_t(i)], trend[size_t(i)].price) << i;
        ASSERT_EQ(page.m_pChengJiaoValues[size_t(i)], int32_t(trend[size_t(i)].volume)) << i;
        volume += page.m_pChengJiaoValues[size_t(i)];
    }
    // Each bar holds the volume of its own minute and not a running total, so the bars must add up
    // to the day's volume.
    EXPECT_EQ(volume, int64_t(m_market.QuoteOf(share).volume));
    EXPECT_EQ(page.m_stockInfo.m_lPrevClose, m_market.QuoteOf(share).prevClose);
    // The finance figures come whole: the turnover rate reads the
    // circulating shares from their own position.
    ASSERT_TRUE(share.hasFinance);
    // Waited for separately, since the finance figures need not be there when the trend is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_wnd->m_fCaiWuLiuTong != 0; }, kWaitMs));
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuLiuTong, float(share.finance.floatShares));
    // The panel's turnover, the day's shares over the circulating ones in
    // 10,000 shares (hundredths of a percent), is the share of them traded.
    const double traded = 100.0 * double(volume) / (share.finance.floatShares * 10000);
    EXPECT_NEAR(double(volume) / m_wnd->m_fCaiWuLiuTong / 100, traded, 0.005);
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuStockFY, float(share.finance.eps));

    // Two minutes later a push carries the day on.
    const CodeInfo code = m_stock.m_ciStockCode;
    ASSERT_TRUE(m_wnd->SendAuotPushData(std::span(&code, 1)));
    // The push must not go out before the server has the subscription, as there would be no
    // subscriber to receive it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).empty(); }, kWaitMs));
    // Read before the clock moves, so that the wait below ends on growth caused by this push.
    const int before = page.m_nValueNum;
    m_market.SetNow(m_market.Now() + 120);
    m_server.PushNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > before; }, kWaitMs));
    EXPECT_EQ(page.m_pPriceValues[size_t(page.m_nValueNum - 1)], m_market.QuoteOf(share).price);
    EXPECT_EQ(page.m_lTotalVol, double(m_market.QuoteOf(share).volume));
    // Without the cursor the box above the chart follows the newest minute.
    QMVCBase* box = m_wnd->GetTraceBox();
    // Both pointers are checked before the reference below is bound, and the assertion ends the
    // test if either is null.
    ASSERT_TRUE(box && box->TraceBoxFill());
    const QMVTraceBoxFill& fill = *box->TraceBoxFill();
    // The box may be filled after the points have grown, so its text is waited for and not
    // compared at once.
    const std::string newest = page.m_pPrice->GetObj()->GetPosTime(page.m_nValueNum - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fill.TimeText() == newest; }, kWaitMs)) << fill.TimeText();
    EXPECT_EQ(fill.Values()[0], m_market.QuoteOf(share).price);
    // A cursor put on a minute keeps the box there while pushes come.
    page.SetDrawCurLineFlag(true);
    // The last minute but one is chosen on purpose. On the newest minute, a box that stays and a
    // box that follows could not be told apart until the next push.
    page.m_nCursorPos = page.m_nValueNum - 2;
    // Drawing the cursor line fills the box for the chosen minute, so the text can be read
    // straight after.
    page.DrawCursorLine();
    const std::string chosen = fill.TimeText();
    const int shown = page.m_nValueNum;
    m_market.SetNow(m_market.Now() + 60);
    m_server.PushNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > shown; }, kWaitMs));
    const int merged = m_view.redraws; // the redraw after the burst follows
    // One more redraw is awaited before the box is checked. Checked earlier, the text could still
    // be the chosen one merely because the box had not been updated yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_view.redraws > merged; }, kWaitMs));
    EXPECT_EQ(fill.TimeText(), chosen);
}

// Opens three kinds of security one after the other on the same connection, each in a new window,
// and checks that the day arrives whole and ends at the current quote.
TEST_F(FenshiScenario, IndexFuturesAndHongKongDaysArrive)
{
    const struct
    {
        sim::Board board;
        uint16_t family;
        int pane;
    } cases[] = {
        {sim::Board::Index, 0x1100, QMVLiangBiType::ADL},
        {sim::Board::Futures, 0x4000, 0},
        {sim::Board::HongKong, 0x2100, 0},
    };
    for (const auto& c : cases)
    {
        const sim::Security& s = Find(c.board, c.family);
        QMVCFenshiAnalysis& page = OpenOn(s, 0, c.pane);
        const int points = int(m_market.Trend(s).size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum == points; }, kWaitMs)) << s.code;
        EXPECT_EQ(page.m_pPriceValues[size_t(points - 1)], m_market.QuoteOf(s).price) << s.code;
        if (c.board == sim::Board::Futures)
        {
            // The holdings are waited for apart from the point count, so they may come later than
            // the prices. Only futures are checked for them.
            EXPECT_TRUE(QTest::qWaitFor([&] { return page.m_pChiCangValues[size_t(points - 1)] > 0; }, kWaitMs));
        }
        if (c.board == sim::Board::Index)
        {
            // The pane's scale must have taken its range from the line asked for; a maximum of 0
            // would mean it had found nothing to scale.
            EXPECT_NE(page.m_pLiangBi->m_lMaxValue, 0);
        }
    }
}

TEST_F(FenshiScenario, BuyAndSellPowerEndsAtTheBook)
{
    // The last minute's power is the five best levels the quote shows, as a
    // push would bring it.
    const sim::Security& share = Find(sim::Board::Stock, 0x1100);
    QMVCFenshiAnalysis& page = OpenOn(share, 0, QMVLiangBiType::BuySell);
    const int points = int(m_market.Trend(share).size());
    const size_t last = size_t(points - 1);
    // Both conditions are needed: all minutes can be there while the last minute's power is still
    // 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum == points && page.m_pBuyValues[last] != 0; }, kWaitMs));
    const HSStockRealTime& now = m_wnd->m_nowData.m_nowData;
    // Five levels of 300, 200, 100, 50 and 50 must give a last value of 700.
    EXPECT_EQ(page.m_pBuyValues[last],
              now.m_lBuyCount1 + now.m_lBuyCount2 + now.m_lBuyCount3 + now.m_lBuyCount4 + now.m_lBuyCount5);
    EXPECT_EQ(page.m_pSellValues[last],
              now.m_lSellCount1 + now.m_lSellCount2 + now.m_lSellCount3 + now.m_lSellCount4 + now.m_lSellCount5);
}

// Each case pairs a reader of the page's array with a reader of the real-time block, so that one
// loop can check three lines that are stored in different places.
TEST_F(FenshiScenario, AnIndexPushCarriesItsLinesOn)
{
    const sim::Security& index = Find(sim::Board::Index, 0x1100);
    const struct
    {
        int pane;
        std::function<int32_t(const QMVCFenshiAnalysis&, size_t)> value;
        std::function<int32_t(const HSIndexRealTime&)> expected;
    } cases[] = {
        {QMVLiangBiType::ADL, [](const QMVCFenshiAnalysis& p, size_t k) { return p.m_pADLValues[k]; },
         [](const HSIndexRealTime& b) { return b.m_lADL; }},
        {QMVLiangBiType::DuoKong, [](const QMVCFenshiAnalysis& p, size_t k) { return p.m_pDuoKongValues[k]; },
         [](const HSIndexRealTime& b) { return int32_t(b.m_nRiseTrend) - b.m_nFallTrend; }},
        {QMVLiangBiType::IndexBuySell, [](const QMVCFenshiAnalysis& p, size_t k) { return p.m_pBuyValues[k]; },
         [](const HSIndexRealTime& b) { return int32_t(b.m_lBuyCount); }},
    };
    for (const auto& c : cases)
    {
        QMVCFenshiAnalysis& page = OpenOn(index, 0, c.pane);
        const int points = int(m_market.Trend(index).size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum == points; }, kWaitMs));
        // The last minute of the reply and a push at once agree.
        const int32_t before = c.value(page, size_t(points - 1));
        const CodeInfo code = m_stock.m_ciStockCode;
        // The server's record still holds the subscriptions of earlier rounds. Waiting for a
        // non-empty record would succeed at once from the second round on, so the count must grow.
        const size_t subscribed = m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size();
        ASSERT_TRUE(m_wnd->SendAuotPushData(std::span(&code, 1)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size() > subscribed; },
            kWaitMs));
        m_market.SetNow(m_market.Now() + 120);
        m_server.PushNow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > points; }, kWaitMs)) << c.pane;
        // The expected block is made after the clock has moved, in two steps: the real-time row
        // first, then the index's trend figures written into it.
        HSIndexRealTime block = sim::RealTimeRowOf(m_market, index).block.m_indData;
        sim::SetIndexTrends(m_market, index, block);
        EXPECT_EQ(c.value(page, size_t(page.m_nValueNum - 1)), c.expected(block)) << c.pane;
        // The reply itself must have brought a value, so a line left at zero cannot pass
        // unnoticed.
        EXPECT_NE(before, 0) << c.pane;
    }
}

// The rows run from old to new, with the newest tick in row count - 1, so both pages are checked
// at their last row.
TEST_F(FenshiScenario, TheTickListPagesBackFromTheNewest)
{
    const sim::Security& share = Find(sim::Board::Stock, 0x1200);
    QMVCFenshiAnalysis& page = OpenOn(share, QMVShowMode::TraceAndNow);
    const auto ticks = m_market.Ticks(share);
    // There must be more ticks than rows on a page, or the index size - count - 1 used below would
    // wrap around.
    ASSERT_GT(ticks.size(), 40u);
    const size_t count = size_t(page.m_uTraceCount);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_wnd->m_ptraData[count - 1].m_lNewPrice != 0; }, kWaitMs));
    // The unary plus hands over a copy of the value, because the test macros take references and a
    // field of a packed struct cannot be bound to one.
    EXPECT_EQ(+m_wnd->m_ptraData[count - 1].m_lNewPrice, ticks.back().price);
    // m_lCurrent is the running total of the day, so the newest tick carries the whole day's
    // volume.
    EXPECT_EQ(+m_wnd->m_ptraData[count - 1].m_lCurrent, uint32_t(m_market.QuoteOf(share).volume));
    // Ticks carry the minute of the trading day, as pushes do.
    EXPECT_EQ(+m_wnd->m_ptraData[count - 1].m_nTime, ticks.back().point);

    // A page further back ends where the first began.
    page.m_nOffset = uint16_t(count);
    page.RequestTrace(&m_stock, QMVCFenshiAnalysis::kTraceStay, int(count));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_wnd->m_ptraData[count - 1].m_lNewPrice == ticks[ticks.size() - count - 1].price; }, kWaitMs));
}

TEST_F(FenshiScenario, AnIndexsTicksCountHandsAsItsPushesDo)
{
    const sim::Security& index = Find(sim::Board::Index, 0x1100);
    QMVCFenshiAnalysis& page = OpenOn(index, QMVShowMode::TraceAndNow);
    const size_t count = size_t(page.m_uTraceCount);
    const int points = int(m_market.Trend(index).size());
    // The trend and the ticks must both be in before the push, otherwise the last two rows might
    // not be the reply's tick and the push's tick.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page.m_nValueNum == points && m_wnd->m_ptraData[count - 1].m_lNewPrice != 0; }, kWaitMs));
    const uint32_t before = sim::RealTimeRowOf(m_market, index).block.m_indData.m_lTotal;
    EXPECT_EQ(+m_wnd->m_ptraData[count - 1].m_lCurrent, before);

    // A push's tick follows the reply's: its hand is what traded between them.
    const CodeInfo code = m_stock.m_ciStockCode;
    const size_t subscribed = m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size();
    ASSERT_TRUE(m_wnd->SendAuotPushData(std::span(&code, 1)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size() > subscribed; }, kWaitMs));
    m_market.SetNow(m_market.Now() + 120);
    m_server.PushNow();
    // The offset leaving 0 is the sign awaited here that the pushed tick has joined the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nOffset > 0; }, kWaitMs));
    const uint32_t after = sim::RealTimeRowOf(m_market, index).block.m_indData.m_lTotal;
    ASSERT_GT(after, before);
    // The rows hold running totals, so the hand is their difference: totals of 5,000 and 5,120
    // make a hand of 120.
    EXPECT_EQ(m_wnd->m_ptraData[count - 1].m_lCurrent - m_wnd->m_ptraData[count - 2].m_lCurrent, after - before);
}

// Asks for the second of several daily bars, so that the bar before it supplies the expected
// previous close.
TEST_F(FenshiScenario, APastDayComesWithItsNotice)
{
    const sim::Security& share = Find(sim::Board::Stock, 0x1100);
    // The days as they traded, as the K-line chart shows them.
    const auto bars = sim::ChartBars(m_market, share, 16, 1, 0, 5, false);
    ASSERT_GE(bars.size(), 3u);
    m_wnd = std::make_unique<QMVCMsgWnd>();
    m_wnd->SetView(&m_view);
    m_wnd->setM_ShowNowAndTrace(QMVShowMode::HistoryTrend);
    m_wnd->SetHisActiveDate(int32_t(bars[1].date));
    // The previous close starts at 0, so the figure checked below can only have come with the
    // reply.
    m_stock = Stock(share.type, share.code.c_str(), 0);
    m_wnd->Create({0, 0, 1024, 700}, 1701, &m_stock, nullptr, 0, 1);
    QObject observer;
    QString posted;
    // The observer is in place before the connection manager is set, since setting it starts the
    // request whose notice is awaited.
    qmv::NotificationCenter::instance().addObserver(&observer, "HQHisTrendPage",
                                                    [&](const qmv::Notification& n) { posted = n.object.toString(); });
    m_wnd->SetCommDataManager(&m_manager);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !posted.isEmpty(); }, kWaitMs));
    EXPECT_EQ(posted, QString::number(bars[1].date));
    EXPECT_EQ(Page().m_stockInfo.m_lPrevClose, bars[0].close);
    EXPECT_EQ(m_wnd->GetCurrentStock()->m_lPrevClose, bars[0].close) << "the figures beside the chart reckon from it";
    EXPECT_EQ(Page().m_pPriceValues[size_t(Page().m_nValueNum - 1)], bars[1].close);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !m_view.messages.empty() && m_view.messages.back() == std::pair<int, int>{3599, 10};
        },
        kWaitMs));

    // A day without data leaves the day on show, its date and its points.
    const int points = Page().m_nValueNum;
    // Emptied so that a second notice would show up in the last checks.
    posted.clear();
    m_wnd->setM_nHisActiveDate(19000102);
    m_wnd->RequestData(&m_stock);
    // The window putting its date back to the day on show is the sign that the empty answer has
    // been handled. Only after that do the unchanged points and the missing notice prove anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_wnd->m_nHisActiveDate == int32_t(bars[1].date); }, kWaitMs));
    EXPECT_EQ(Page().m_nValueNum, points);
    EXPECT_EQ(Page().m_pPriceValues[size_t(points - 1)], bars[1].close);
    EXPECT_TRUE(posted.isEmpty()) << "no new day is announced";
    EXPECT_EQ(m_wnd->GetCurrentStock()->m_lPrevClose, bars[0].close);
}

// Each mode fills a record of its own, so every case brings its own condition. The conditions read
// m_wnd when they are called and therefore look at the window made in the current round.
TEST_F(FenshiScenario, LevelTwoPanelsAreFilled)
{
    const sim::Security& share = Find(sim::Board::Stock, 0x1100);
    auto right = std::make_shared<QMVLevelRight>();
    right->m_nRight = 3;
    const struct
    {
        uint16_t mode;
        std::function<bool()> filled;
    } cases[] = {
        {QMVShowMode::DuiLie,
         [&]
         {
             const LevelOrderQueue_Item& best = m_wnd->m_LevelOrderBuy.data[0];
             return m_wnd->m_LevelOrderBuy.m_nSize > 0 && m_wnd->m_LevelOrderSell.m_nSize > 0 && best.Price > 0 &&
                    best.NumOrders > 0 && best.OrderQty[0] > 0 && m_wnd->m_DataLevel.m_fBuyTotal > 0 &&
                    m_wnd->m_DataLevel.WeightedAvgOfferPx > 0;
         }},
        {QMVShowMode::DaDan, [&] { return m_wnd->m_VolStatistics.m_BuyVOL.m_fSmall > 0; }},
        {QMVShowMode::ZiJin, [&] { return m_wnd->m_pLevelPhoneTrend[0].m_lTime > 0; }},
        {QMVShowMode::ZhuBi, [&] { return m_wnd->m_pLeveltraData[0].m_lNewPrice > 0; }},
    };
    for (const auto& c : cases)
    {
        m_wnd = std::make_unique<QMVCMsgWnd>();
        m_wnd->SetView(&m_view);
        m_wnd->setM_ShowNowAndTrace(c.mode);
        // The right is given before the connection manager, because a level-two mode asks for
        // nothing on registration without it. This is why OpenOn is not used here.
        m_wnd->SetLevelRight(right);
        m_stock = Stock(share.type, share.code.c_str(), m_market.PrevCloseOf(share));
        m_wnd->Create({0, 0, 1024, 700}, 1701, &m_stock, nullptr, 0, 1);
        m_wnd->SetCommDataManager(&m_manager);
        EXPECT_TRUE(QTest::qWaitFor(c.filled, kWaitMs)) << c.mode;
    }
}

// Sends one push per trade and waits for each to arrive, then compares the last three minutes with
// the simulator's own.
TEST_F(FenshiScenario, PushedMinutesHoldTheSimulatorsMinuteVolumes)
{
    // A push at every trade, across a minute's end: each minute's bar is the
    // volume traded in it, in the units of the security's block (hands for an
    // index), the last minute's as small as its few trades.
    const struct
    {
        sim::Board board;
        uint16_t family;
        double unit;
    } cases[] = {{sim::Board::Stock, 0x1100, 1}, {sim::Board::Index, 0x1100, 100}, {sim::Board::HongKong, 0x2100, 1}};
    for (const auto& c : cases)
    {
        const sim::Security& s = Find(c.board, c.family);
        QMVCFenshiAnalysis& page = OpenOn(s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum == int(m_market.Trend(s).size()); }, kWaitMs));
        const CodeInfo code = m_stock.m_ciStockCode;
        const size_t subscribed = m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size();
        ASSERT_TRUE(m_wnd->SendAuotPushData(std::span(&code, 1)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size() > subscribed; },
            kWaitMs));
        // Two pushes more than one minute holds, so the run crosses a minute's end wherever it
        // starts.
        for (int tick = 0; tick < sim::Market::kTicksPerPoint + 2; ++tick)
        {
            m_market.SetNow(m_market.Now() + sim::Market::kTickSeconds);
            m_server.PushNow();
            // Index volumes are counted in whole hands of 100, so 12,345 becomes 123. Waiting for
            // this exact total keeps pushes apart, so that none is merged with the next.
            const double total = std::trunc(double(m_market.QuoteOf(s).volume) / c.unit);
            ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_lTotalVol == total; }, kWaitMs)) << s.code;
        }
        const auto trend = m_market.Trend(s);
        // The counts must agree before minutes are compared by index. For an index, totals of
        // 12,399 and 12,401 become 123 and 124 hands, a bar of 1 where only 0.02 was traded, which
        // is why one hand of difference is allowed.
        ASSERT_EQ(page.m_nValueNum, int(trend.size())) << s.code;
        // Whole-hand truncation of an index's totals moves a minute by at most one hand.
        for (size_t i = trend.size() - 3; i < trend.size(); ++i)
            EXPECT_NEAR(page.m_pChengJiaoValues[i], double(trend[i].volume) / c.unit, c.unit > 1 ? 1 : 0)
                << s.code << " minute " << i;
    }
}
