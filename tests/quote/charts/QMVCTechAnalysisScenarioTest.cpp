// The K-line page of a quote window on a real socket to the simulator.
#include "KLineSupport.h"
#include "net/QMVCCommDataManager.h"
#include "sim/Broker.h"
#include "sim/DayData.h"
#include "sim/Server.h"

#include <QTest>

namespace
{
constexpr int kWaitMs = 20000;

// Brings up a simulator server and a connected manager before the common K-line set-up, so that
// windows made by Open get their bars over the link. A failed assertion ends SetUp at once, and
// googletest then skips the test body.
class KLineScenario : public kline::KLineFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Listen());
        m_manager.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, kWaitMs));
        const sim::Security* share = nullptr;
        // The share must have finance figures, because the ex-rights test compares the window's
        // circulating shares with them.
        for (const auto& s : m_market.Securities())
            if (s.type == 0x1101 && s.hasFinance)
            {
                share = &s;
                break;
            }
        ASSERT_TRUE(share);
        m_security = share;
        KLineFixture::SetUp();
    }
    // A window on the link, showing the share's K-line chart.
    void Open(QMVCMsgWnd& wnd, uint16_t mode = 0)
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = m_security->type;
        SetCodeText(stock.m_ciStockCode, m_security->code);
        wnd.setM_ShowNowAndTrace(mode);
        wnd.SetView(&m_view);
        wnd.Create({0, 0, 1024, 700}, 2676, &stock, nullptr, 0, 1);
        wnd.SetCommDataManager(&m_manager);
    }
    static QMVCTechAnalysis& PageOf(QMVCMsgWnd& wnd)
    {
        return *wnd.GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech);
    }
    // The bars the simulator holds for the period, newest last.
    std::vector<uint32_t> Dates(int type, int num, int count) const
    {
        std::vector<uint32_t> dates;
        // Type and num are the pair a request carries as its period: 16 and 1 for days, 48 and 3
        // for 15 minutes, 16 and 7 for weeks. The last argument, false, asks for unadjusted
        // prices.
        for (const auto& bar : sim::ChartBars(m_market, *m_security, type, num, 0, count, false))
            dates.push_back(bar.date);
        return dates;
    }

    // The server is built on the market and the broker, so both are declared before it: they are
    // constructed first and destroyed after it.
    sim::Market m_market{42, QDate::currentDate(), 400};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_manager{QMVTransType::Quote};
    const sim::Security* m_security = nullptr;
};
} // namespace

TEST_F(KLineScenario, DraggingBackThroughHistoryMissesNoDate)
{
    QMVCMsgWnd wnd;
    Open(wnd);
    QMVCTechAnalysis& page = PageOf(wnd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > 0; }, kWaitMs));
    const int first = page.m_nValueNum;
    const auto& pane = *page.m_pKLineObj;
    const int32_t y = (pane.m_rectDraw.top + pane.m_rectDraw.bottom) / 2;
    const int32_t from = pane.GetDataPos(pane.GetFirstPoint() + 5);
    const int32_t to = pane.GetDataPos(pane.GetFirstPoint() + 40);
    // Drag toward older bars until two more batches have come in.
    for (int round = 0; round < 2; ++round)
    {
        // The begin position counts the bars received so far, so a rise means that another batch
        // has been answered. The condition itself repeats the drag, and qWaitFor serves the socket
        // between tries.
        const int32_t asked = page.m_pAsk.m_lBeginPosition;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                wnd.OnMouseMove(0x100, {to, y}, {from, y});
                return page.m_pAsk.m_lBeginPosition > asked;
            },
            kWaitMs));
    }
    // Older bars are held aside until the chart scrolls. This merges a batch that came in after
    // the last drag, whose dates would otherwise be lacking below.
    page.OnUpdateEx();
    ASSERT_GT(page.m_nValueNum, first + 100);
    const auto expected = Dates(16, 1, page.m_nValueNum);
    std::vector<uint32_t> shown;
    for (const auto& bar : page.m_pData)
        shown.push_back(bar.m_lDate);
    EXPECT_EQ(shown, expected);
}

TEST_F(KLineScenario, EachPeriodShowsTheSimulatorsBarsAndAQuickChangeNeverMixesThem)
{
    QMVCMsgWnd wnd;
    Open(wnd);
    QMVCTechAnalysis& page = PageOf(wnd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > 0; }, kWaitMs));
    // Month, then at once 15 minutes: only the minute bars are taken.
    wnd.OnMenuMsg(QString::fromUtf8("月线"));
    wnd.OnMenuMsg(QString::fromUtf8("15分钟线"));
    // The month bars come first and are dropped; the first bars taken are
    // the minute bars.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > 0; }, kWaitMs));
    // A day, week or month date such as 20250315 has eight digits and stays below 100000000, so a
    // single month bar left among the minute bars fails here.
    for (const auto& bar : page.m_pData)
        EXPECT_GE(bar.m_lDate, 100000000u) << "a minute bar carries its year above the eighth digit";
    const auto dates = Dates(48, 3, page.m_nValueNum);
    ASSERT_FALSE(dates.empty());
    EXPECT_EQ(page.m_pData.back().m_lDate, dates.back());
    const std::string text = page.GetTime(page.m_nValueNum - 1);
    EXPECT_EQ(text.size(), 11u) << text; // "MM/DD HH:MM"

    wnd.OnMenuMsg(QString::fromUtf8("周线"));
    // This wait depends on the period change having emptied the page; with the minute bars still
    // counted it would end before the week bars came.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > 0; }, kWaitMs));
    const auto weeks = Dates(16, 7, page.m_nValueNum);
    EXPECT_EQ(page.m_pData.back().m_lDate, weeks.back());
    EXPECT_LT(page.m_pData.back().m_lDate, 100000000u);
}

TEST_F(KLineScenario, ExRightsAndTheCirculatingSharesComeFromTheServer)
{
    QMVCMsgWnd wnd;
    Open(wnd, QMVShowMode::Horizontal);
    QMVCTechAnalysis& page = PageOf(wnd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > 0 && wnd.m_fCaiWuLiuTong > 1; }, kWaitMs));
    EXPECT_FLOAT_EQ(wnd.m_fCaiWuLiuTong, float(m_security->finance.floatShares));
    // Adjusted prices differ from the unadjusted ones before a payout.
    const auto plain = sim::ChartBars(m_market, *m_security, 16, 1, 0, 400, false);
    const auto adjusted = sim::ChartBars(m_market, *m_security, 16, 1, 0, 400, true);
    ASSERT_EQ(plain.size(), adjusted.size());
    EXPECT_EQ(plain.back().close, adjusted.back().close);
    bool differ = false;
    for (size_t i = 0; i < plain.size(); ++i)
        differ = differ || plain[i].close != adjusted[i].close;
    // With no ex-rights day among the bars there is nothing to adjust, and equal closes are then
    // accepted.
    EXPECT_TRUE(differ || std::none_of(plain.begin(), plain.end(),
                                       [&](const sim::ChartBar& b)
                                       { return sim::IsExRightsDay(m_market, *m_security, int(b.date)); }));
    wnd.OnMenuMsg(QString::fromUtf8("复权"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            // The request is looked up on the server's side, so it must have crossed the link.
            // Until one has arrived the list is empty and back() must not be called.
            const auto requests = m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_TECHDATA_EX);
            return !requests.empty() && qmv::ReadAskData(requests.back().bytes)->head.m_nOption == 0x20;
        },
        kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.m_nValueNum > 0; }, kWaitMs));
    EXPECT_EQ(page.m_pData.back().m_lClosePrice, adjusted.back().close);
}
