// The server's quote menu against the simulated broker over real sockets:
// cached, built into a tree, and asked for again with the version held.
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "net/QMVServerListDeal.h"
#include "platform/Notifications.h"
#include "support/MenuText.h"
#include "trade/BrokerLink.h"
#include "trade/QMVJYOtherComm.h"
#include "ui/QMVInitReportMarketMenu.h"
#include "ui/QMVUIProcessBar.h"

#include <QTemporaryDir>

using namespace tradetest;

namespace
{

QString Text(const QMVCMenuData& menu)
{
    return testsupport::MenuText(menu, true);
}

// Sends no login: the menu is asked for over the link as BrokerLink leaves it. The data folder is
// new for each test, so no cached menu exists and the first request carries an empty version.
class ReportMarketScenario : public BrokerLink
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        QMVCMacFilePath::SetDataFolder(data.path());
        BrokerLink::SetUp();
    }
    void TearDown() override
    {
        QMVUIProcessBar::Remove();
        BrokerLink::TearDown();
    }
    // Keeps the order of arrival, so that index 0 is the first request and index 1 the repeated
    // one.
    std::vector<sim::Received> MenuRequests() const
    {
        std::vector<sim::Received> found;
        for (const auto& request : server.RequestsOf(sim::Link::Trade))
            if (request.Field("ACTION") == "20190")
                found.push_back(request);
        return found;
    }

    QTemporaryDir data;
};

} // namespace

TEST_F(ReportMarketScenario, TheServersQuoteMenuIsCachedBuiltAndAskedForAgainWithItsVersion)
{
    QMVInitReportMarketMenu menu;
    int steps = 0;
    QObject watcher;
    // The watcher serves as the key under which the handler is removed at the end. The handler
    // writes to the local counter, so it must not stay registered after the test body.
    qmv::NotificationCenter::instance().addObserver(&watcher, "QMV_OnInitFinish",
                                                    [&](const qmv::Notification&) { ++steps; });
    ASSERT_EQ(menu.RequestReportMarketMenu(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps == 1; }, 20000));
    EXPECT_TRUE(menu.IsNewMenu());
    // The cache is read into the menu object first; the tree is then built from those rows.
    menu.ReadReportMenuData();
    QMVCMenuData tree;
    menu.LoadReportMarketMenu(&tree);
    // The text gives name=number for each entry, with the children in brackets after their parent.
    EXPECT_EQ(Text(tree), "我的自选=d4c 最近浏览=d4e 大盘指数=d52 沪深市场(上证A股=1101 深证A股=1201 沪深A股=1301) "
                          "综合排名=ffcfffff");

    // Asked again with the version it holds, the server sends no rows: the
    // requester hands nothing on and the cache stays.
    ASSERT_EQ(menu.RequestReportMarketMenu(), 1);
    // An unchanged menu brings no notification, so there is nothing to count up to. The wait looks
    // for the second request and the end of the requester's wait.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return MenuRequests().size() == 2 && menu.m_pComm->m_cWaitRecvData == 0; }, 20000));
    const auto requests = MenuRequests();
    EXPECT_EQ(requests[0].Field("VERSION"), "");
    // The first request had no version, so this one was learned from the first answer.
    EXPECT_EQ(requests[1].Field("VERSION"), "2");
    EXPECT_EQ(requests[1].Field("VOLUME"), "1");
    EXPECT_EQ(steps, 1);
    menu.ReadReportMenuData();
    // Five entries at the top and three under 沪深市场 make the eight rows, still read from the cache
    // after the empty answer.
    EXPECT_EQ(menu.m_pReportMenu.size(), 8u);
    qmv::NotificationCenter::instance().removeObserver(&watcher);
}
