// The ranking tab against a quote server that garbles or loses its reply. A
// garbled reply ends the link with no busy box standing, and the ranking
// comes back with the new link; for 70 seconds after, no busy box comes up to
// run into its limit. A lost one runs the busy box into its limit. The clock
// is moved by hand past that limit.
#include "LeftMenuJourney.h"
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "protocol/QMVQuoteTypes.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "screens/report/QMVUIReportViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIProcessBar.h"

#include <QLabel>

#include <functional>

class GarbledReplyJourney : public WithLeftMenu<qmv::test::Journey>
{
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0);
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil([] { return !Busy(); }));
    }
    void TearDown() override
    {
        qmv::Clock::setManual(false);
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The next reply to the ranking's sorted page suffers the fault.
    void OnRankingRequest(const std::function<void(sim::Faults&)>& fault)
    {
        QObject::connect(&server, &sim::Server::RequestReceived, &server,
                         [this, fault, done = false](const sim::Received& request) mutable
                         {
                             if (done || request.link != sim::Link::Quote || request.type != QMVQuoteType::RT_BLOCKSORT)
                                 return;
                             done = true;
                             fault(server.FaultsOf(sim::Link::Quote));
                         });
    }
    void ShowRankingTab()
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        for (const auto& item : bar->itemList())
            if (item->title == QStringLiteral("综合排名"))
                click(bar, item->drawRect.center());
    }
    static bool Busy() { return g_pNewProgress && !g_pNewProgress->IsDone(); }
    qmv::Alert* Alert() { return qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window().canvas())); }
    int Rows() const
    {
        auto* screen = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
        return screen && screen->m_pGridView() ? int(screen->m_pGridView()->m_ayNameData.size()) : 0;
    }
    // Moves the clock on a second at a time, letting the client answer.
    void Advance(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += 1000)
        {
            qmv::Clock::advance(1000);
            settle();
        }
    }

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

TEST_F(GarbledReplyJourney, AGarbledRankingEndsTheLinkAndComesBackWithNoBusyBoxLeft)
{
    qmv::Clock::setManual(true);
    int lost = 0;
    QObject watcher;
    QObject::connect(g_pComm, &QMVCCommDataManager::commEvent, &watcher,
                     [&lost](int event, int) { lost += event == QMVCommEvent::Disconnected ? 1 : 0; });
    OnRankingRequest([](sim::Faults& faults) { faults.garble = true; });
    ShowRankingTab();
    ASSERT_TRUE(waitUntil([&] { return lost == 1; })) << "a reply that does not inflate ends the link";
    EXPECT_FALSE(Busy()) << "no answer can come on a link that has gone";

    ASSERT_TRUE(waitUntil(
        [&]
        {
            qmv::Clock::advance(100);
            return Rows() >= 20 && !Busy();
        }))
        << "the ranking is asked for again on the new link";
    shot(QStringLiteral("garbled-ranking-back"));
    // The screens' panes that have no stock yet ask for nothing, so nothing
    // holds the busy box up to its limit and its "通信中断".
    for (int second = 0; second < 70; ++second)
    {
        Advance(1000);
        ASSERT_FALSE(Busy()) << "busy " << second << " s after the list came back";
        ASSERT_EQ(Alert(), nullptr) << Alert()->message().toStdString();
    }
    EXPECT_EQ(lost, 1);
}

// A ranking whose replies are lost on a link that stays up: the busy box
// waits out its limit and says so, the list stays empty, as a time-out
// retries nothing, and choosing the list again asks for it anew.
TEST_F(GarbledReplyJourney, ALostRankingSaysSoAndComesBackWhenChosenAgain)
{
    qmv::Clock::setManual(true);
    int asked = 0;
    bool lose = true;
    QObject::connect(&server, &sim::Server::RequestReceived, &server,
                     [&](const sim::Received& request)
                     {
                         if (request.link != sim::Link::Quote || request.type != QMVQuoteType::RT_BLOCKSORT)
                             return;
                         ++asked;
                         // A sorted page goes alone, so the next reply is its own.
                         if (lose)
                             server.FaultsOf(sim::Link::Quote).dropReplies = 1;
                     });
    ShowRankingTab();
    ASSERT_TRUE(waitUntil(
        [&]
        {
            qmv::Clock::advance(100);
            return asked > 0 && Busy();
        }));
    Advance(qint64(QMVUIProgressView::kStuckMs) + 2000);
    ASSERT_NE(Alert(), nullptr) << "the busy box gives up with a message";
    EXPECT_EQ(Alert()->message(), QStringLiteral("通信中断：本次通信可能中断，请重试。"));
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Rows(), 0);
    // With no list come, the title still names the ranking asked for, not
    // the screen's first definition.
    auto* screen = qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->plblTitle(), nullptr);
    EXPECT_NE(screen->m_ReportInfo().m_strPageName, QStringLiteral("上证A股"));
    EXPECT_EQ(screen->plblTitle()->text(), screen->m_ReportInfo().m_strPageName + QStringLiteral(" - 排名"));
    Alert()->answer(0);
    lose = false;

    const int before = asked;
    ASSERT_TRUE(ChooseMenu(QStringLiteral("上证A股")));
    ASSERT_TRUE(waitUntil(
        [&]
        {
            qmv::Clock::advance(100);
            return Rows() >= 20 && !Busy();
        }))
        << "the list chosen again is asked for again";
    EXPECT_EQ(asked, before + 1);
    EXPECT_EQ(screen->plblTitle()->text(), QStringLiteral("上证A股 - 排名"));
    shot(QStringLiteral("lost-ranking-chosen-again"));
}
