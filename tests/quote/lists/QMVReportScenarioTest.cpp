// A quote list in its quote window on a real socket to the simulated quote
// server: sorted pages, paging, pushes and a dropped link.
#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/QuoteFixture.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/lists/QMVCReportPage.h"
#include "sim/Broker.h"
#include "sim/Lists.h"
#include "sim/Server.h"

#include <QTest>

namespace
{

// A view that counts the list's reloads.
struct ListView : QMVMsgWndView
{
    void RefreshView() override {}
    void LoadData() override { ++loads; }
    int loads = 0;
};

class ReportScenario : public QuoteFixture
{
protected:
    // The server has to listen before its port is read, and the link has to be ready before a test
    // hands the manager to the window. The list is set up last, with its sort direction and report
    // info in place for the request that follows registration.
    void SetUp() override
    {
        QuoteFixture::SetUp();
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        QMVCReportPage::Install();
        ASSERT_TRUE(m_server.Listen());
        m_market.SetNow(900);
        m_manager.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, 20000));
        m_wnd.SetView(&m_view);
        m_wnd.m_ReportInfo.SetData(QStringLiteral("上证A股"), 0x1101, 10057, QMVReportKind::Paiming);
        m_wnd.Create({0, 0, 800, 600}, 2677, nullptr);
        ASSERT_NE(Page(), nullptr);
        Page()->Report().SetAscending(0);
        Page()->Report().LoadReportInfo(m_wnd.m_ReportInfo, 0);
    }
    // The window is released while the default style still exists. The page factory is static
    // state, so it is emptied here or it would outlast the test.
    void TearDown() override
    {
        m_wnd.CMsgWndRelease();
        QMVCFenShiObj::SetPageFactory(QMVPageRole::Report, {});
        g_pDefStyle.reset();
        QuoteFixture::TearDown();
    }
    QMVCReportPage* Page() { return QMVCReportPage::Of(&m_wnd); }
    QMVCReportBase& Report() { return Page()->Report(); }
    // The count runs from the start of the test and is not reset, so n is a running total: a
    // second load is awaited with 2, not 1.
    bool WaitForLoads(int n)
    {
        return QTest::qWaitFor([&] { return m_view.loads >= n; }, 20000);
    }
    std::string Code(int row) { return std::string(CodeText(Report().m_pData[size_t(row)].Stock.m_ciStockCode)); }

    // The server is built from the market and the broker, so both are declared before it.
    // Destruction runs backwards, so the window goes before the view and the manager it was given.
    sim::Market m_market{42, QDate::currentDate(), 2000};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_manager{QMVTransType::Quote};
    ListView m_view;
    QMVCMsgWnd m_wnd;
};

TEST_F(ReportScenario, ARankingShowsTheServersOrderPageByPageAndTakesPushes)
{
    m_wnd.SetCommDataManager(&m_manager); // registration asks for the page
    ASSERT_TRUE(WaitForLoads(1));
    const int total = int(std::count_if(m_market.Securities().begin(), m_market.Securities().end(),
                                        [](const sim::Security& s) { return s.type == 0x1101; }));
    EXPECT_EQ(Report().m_nRowCount, total);
    // Twenty rows make a page and a started page counts as whole: 45 members give 64 / 20 = 3
    // pages.
    EXPECT_EQ(Report().m_nPageCount, (total + 19) / 20);
    qmv::SortRequest all;
    all.market = 0x1101;
    const auto sorted = sim::SortedMembers(m_market, sim::ListMembers(m_market, all), 10057, true);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Code(i), sorted[size_t(i)]->code) << i;
    // The page was subscribed after its reply.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size() == 1; }, 20000));
    EXPECT_EQ(Report().m_cSendAutoPush, 1);

    // The last page holds the rest.
    Report().PageUpAndDown(1);
    ASSERT_TRUE(WaitForLoads(2));
    EXPECT_EQ(Report().m_nActivePage, Report().m_nPageCount - 1);
    // m_nCurRow is the place in the whole ranking of the page's first row, so row 0 here is
    // compared with that entry.
    EXPECT_EQ(Code(0), sorted[size_t(Report().m_nCurRow)]->code);

    // Trades on the page are pushed into their rows.
    const int loads = m_view.loads;
    // The second subscription must reach the server before prices move, or the push could still be
    // for the first page's stocks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).size() == 2; }, 20000));
    m_market.SetNow(m_market.Now() + 120);
    m_server.PushNow();
    ASSERT_TRUE(WaitForLoads(loads + 1));
    EXPECT_EQ(Report().m_cSendAutoPush, 2);
    const auto page = Report().ActivePage();
    ASSERT_TRUE(page);
    // nLast is inclusive: a page from 40 to 44 has five rows, 0 to 4.
    for (int i = 0; i <= page->nLast - page->nFirst; ++i)
    {
        const auto& r = Report().m_pData[size_t(i)];
        // Each stock is looked up by its code and not by its place in the earlier order, because a
        // push can move rows.
        const sim::Security* s = m_market.Find(r.CodeType(), CodeText(r.Stock.m_ciStockCode));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(int32_t(r.pShare->m_nowData.m_lNewPrice), m_market.QuoteOf(*s).price) << s->code;
    }
}

TEST_F(ReportScenario, AfterADroppedLinkTheListAsksForItsPageAgain)
{
    m_wnd.SetCommDataManager(&m_manager);
    ASSERT_TRUE(WaitForLoads(1));
    // Leaving the first page makes the repeated request recognisable: it must start at 20, not at
    // 0.
    Report().PageUpAndDown(0);
    ASSERT_TRUE(WaitForLoads(2));
    m_server.DropConnections(sim::Link::Quote);
    // The loss has to be seen first. Waiting for readiness straight away could succeed on the old
    // link.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_manager.IsReady(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, 20000));
    ASSERT_TRUE(WaitForLoads(3));
    const auto requests = m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_BLOCKSORT);
    // This must stop the test on failure, since the next line reads the last request. Page 1 of
    // twenty rows starts at 1 * 20 = 20.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(qmv::ReadSortRequest(requests.back().bytes)->first, 20);
    EXPECT_EQ(Report().m_nActivePage, 1);
}

} // namespace
