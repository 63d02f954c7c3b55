// The start-up data over a real socket to the simulated quote server.
#include "QuoteFixture.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVStoredData.h"
#include "sim/Broker.h"
#include "sim/Server.h"

#include <QFile>
#include <QTest>

// Connects a real manager to a server in the same process, while the recording host of the base
// fixture collects the finish notices.
class InitDataScenario : public QuoteFixture
{
protected:
    // The server must listen before its port is read for ConnectTo. The wait runs the event loop
    // until the manager is ready, so a test can send its first request at once.
    void SetUp() override
    {
        QuoteFixture::SetUp();
        ASSERT_TRUE(m_server.Listen());
        m_manager.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }));
    }
    // Succeeds at once when the notice was already recorded, because posts stay in the list until
    // a test clears them.
    bool WaitFor(const QString& code)
    {
        return QTest::qWaitFor([&] { return m_host.posts.contains("QMV_OnInitFinish " + code); });
    }

    // Declaration order matters: the server's initialiser uses the market and the broker, and the
    // manager, declared last, is destroyed while the server still exists.
    sim::Market m_market{42, QDate::currentDate(), 400};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_manager{QMVTransType::Quote};
};

TEST_F(InitDataScenario, CodeTablesAreDownloadedStoredAndReloaded)
{
    {
        QMVCDealInitStock deal;
        deal.SetCommDataManager(&m_manager);
        EXPECT_FALSE(deal.LoadInitData());
        ASSERT_TRUE(deal.ReQuestInitData(258));
        ASSERT_TRUE(deal.ReQuestAllMarketInfoData());
        ASSERT_TRUE(deal.RequestSysBlockFile());
        ASSERT_TRUE(deal.RequestCurrentFinance(0));
        ASSERT_TRUE(WaitFor("5001") && WaitFor("5002") && WaitFor("5003") && WaitFor("5004"));
        EXPECT_FALSE(deal.GetStockArray(0x1101).empty());
        EXPECT_FALSE(deal.SysBlocks().empty());
        EXPECT_EQ(m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_INITIALINFO).size(), 1u);
    }

    // The next start finds everything in the data folder.
    ForgetMemory();
    // A second object, so what it knows comes from the files and not from the requests above.
    QMVCDealInitStock next;
    next.SetCommDataManager(&m_manager);
    ASSERT_TRUE(next.LoadInitData());
    EXPECT_TRUE(next.IsInitRefreshedToday());
    const auto shanghai = next.GetStockArray(0x1101);
    ASSERT_FALSE(shanghai.empty());
    std::vector<const StockInitInfo*> found;
    const std::string code(CodeText(shanghai[0].m_ciStockCode));
    EXPECT_GE(next.Search(nullptr, &found, code, 0), 1);
    EXPECT_EQ(QMVComCodeInfo(&found[0]->m_ciStockCode, &shanghai[0].m_ciStockCode), 0);
    EXPECT_FALSE(next.SysBlocks().empty());
    const bool anyFigures =
        std::any_of(shanghai.begin(), shanghai.end(),
                    [&](const StockInitInfo& s) { return next.GetCurrentFinance(s.m_ciStockCode, 11157).has_value(); });
    EXPECT_TRUE(anyFigures);
    EXPECT_NE(next.LaodSysBlockName(nullptr, false), nullptr);
}

TEST_F(InitDataScenario, ADamagedCodeTableIsFetchedAgain)
{
    QMVCDealInitStock deal;
    deal.SetCommDataManager(&m_manager);
    ASSERT_TRUE(deal.ReQuestInitData(258));
    ASSERT_TRUE(WaitFor("5001"));
    QFile file(QMVStoredData::Path(QMVCDealInitStock::kInitInfoFile));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();

    QMVCDealInitStock next;
    next.SetCommDataManager(&m_manager);
    EXPECT_FALSE(next.LoadInitData());
    EXPECT_FALSE(next.IsInitRefreshedToday());
    // The first download already recorded 5001; without this the wait below would succeed before
    // the new reply.
    m_host.posts.clear();
    ASSERT_TRUE(next.ReQuestInitData(258));
    ASSERT_TRUE(WaitFor("5001"));
    EXPECT_FALSE(next.GetStockArray(0x1101).empty());
    // One request for the first download and one for the repeat; the failed load sent none.
    EXPECT_EQ(m_server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_INITIALINFO).size(), 2u);
}

TEST_F(InitDataScenario, ALostConnectionEndsThePendingRequest)
{
    QMVCDealInitStock deal;
    deal.SetCommDataManager(&m_manager);
    // Set before the request, so that the server drops the connection on reading it and no reply
    // comes.
    m_server.FaultsOf(sim::Link::Quote).closeAfterRead = true;
    ASSERT_TRUE(deal.ReQuestInitData(258));
    EXPECT_FALSE(deal.ReQuestInitData(258)); // one is pending
    // The flag has to fall without a reply, or the object would go on refusing requests as it did
    // just above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deal.m_bInitPending; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, 20000));
    EXPECT_TRUE(deal.ReQuestInitData(258));
    EXPECT_TRUE(WaitFor("5001"));
}
