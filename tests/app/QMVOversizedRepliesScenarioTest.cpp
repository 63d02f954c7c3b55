// Replies with far more rows than were asked for, from the simulated broker
// over real sockets: each screen builds no more rows than its request asked
// for (or than its stated limit), and the event loop goes on answering.
#include "net/QMVServerListDeal.h"
#include "quote/info/QMVCInfoBase.h"
#include "screens/home/QMVUIHomePageInfoView.h"
#include "screens/news/QMVUIScrollerNews.h"
#include "trade/BrokerLink.h"
#include "trade/QMVJYSearchComm.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tradetest;

namespace
{

constexpr int kOversizedRows = 100000;
constexpr int kOrdersPage = 3806;

// Counts the answers, so that the test can tell an answered menu from one still under way.
struct InfoDesk : QMVInfoClientDelegate
{
    void GetInfoDataSucc() override { ++answers; }
    int answers = 0;
};

// Logs in first and clears the news bar's shared state, so that texts left by an earlier test
// cannot count as this test's answer.
class OversizedReplies : public BrokerLink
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

    Screen desk;
};

} // namespace

TEST_F(OversizedReplies, EachScreenBuildsNoMoreRowsThanItAskedFor)
{
    // The lambdas below hold references to these objects, so they stand outside the table and live
    // through the loop. infoDesk is declared before menu and therefore outlives it, as menu keeps
    // a pointer to it.
    std::unique_ptr<QMVUIHomePageInfoView> home;
    InfoDesk infoDesk;
    QMVCInfoBase menu;
    std::unique_ptr<QMVUIScrollerNews> bar;
    QMVJYSearchComm holdings;
    struct Case
    {
        // One row of the table: ask starts the request, answered is polled until rows are there,
        // built counts them and most is the highest count allowed.
        const char* name;
        std::function<void()> ask;
        std::function<bool()> answered;
        std::function<std::size_t()> built;
        std::size_t most;
    };
    const Case cases[] = {
        {"the home page's news",
         [&]
         {
             home.reset(qmv::make<QMVUIHomePageInfoView>());
             home->setFrame(QRect(0, 0, 810, 351));
             home->OnRequestData();
         },
         [&] { return !home->m_ArrayView().empty(); }, [&] { return home->m_ArrayView().size(); },
         std::size_t(QMVUIHomePageInfoView::kPageCount)},
        {"an information menu",
         [&]
         {
             menu.setM_pDelegate(&infoDesk);
             QMVCHqDataBuffer text;
             menu.GetMenu(nullptr, &text);
         },
         [&] { return infoDesk.answers > 0; }, [&] { return menu.m_ayData.size(); },
         std::size_t(QMVCInfoBase::m_nMaxLine - 1)},
        {"the news bar",
         [&]
         {
             // The bar joins its texts into one string, so they are counted by the runs of seven
             // blanks in it. QString::count also finds overlapping matches: eight blanks in a row
             // would count as two.
             bar.reset(QMVMakeView<QMVUIScrollerNews>(QRect(0, 0, 1024, 26)));
             bar->viewDidAppear(false);
             bar->StarScroll(true, false);
         },
         [&] { return !bar->nsShowMsg.isEmpty(); },
         [&] { return std::size_t(bar->nsShowMsg.count(QStringLiteral("       "))); }, QMVUIScrollerNews::kMaxTexts},
        {"a query page",
         [&]
         {
             holdings.setm_pDelegate(&desk);
             holdings.AddComm();
             // Set before LoadPage, so that the request asks for ten rows. The last column repeats
             // that ten: of 100000 rows sent, at most ten may be kept.
             holdings.m_nRequestRows = 10;
             holdings.RequestStock(kOrdersPage);
             holdings.LoadPage();
         },
         [&] { return !holdings.m_ayGridData.empty(); }, [&] { return holdings.m_ayGridData.size(); }, 10},
    };
    for (const Case& c : cases)
    {
        // Set again for each case, because the server puts it back to zero once a reply has used
        // it. The check for zero below relies on this: without it an ordinary short reply would
        // pass the limit unnoticed.
        server.FaultsOf(sim::Link::Trade).oversizeRows = kOversizedRows;
        c.ask();
        ASSERT_TRUE(QTest::qWaitFor(c.answered, 30000)) << c.name;
        EXPECT_EQ(server.FaultsOf(sim::Link::Trade).oversizeRows, 0) << c.name << ": the reply was oversized";
        // A screen that threw the whole reply away would also keep within the limit, so at least
        // one row is demanded.
        EXPECT_GT(c.built(), 0u) << c.name;
        EXPECT_LE(c.built(), c.most) << c.name;
        // The loop answers at once: a zero timer fires on the next turn.
        bool turned = false;
        QTimer::singleShot(0, [&] { turned = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return turned; }, 5000)) << c.name;
    }
}
