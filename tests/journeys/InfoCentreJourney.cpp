// The information centre tab against the simulator: the top menu, an entry
// whose list holds articles, an entry whose sub-menus open in the left pane,
// an article chosen from the list and the step to the next one. Titles are
// the simulator's own.
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Bundle.h"
#include "platform/HtmlView.h"
#include "platform/Navigation.h"
#include "screens/info/QMVUIZXCenterViewController.h"
#include "sim/Information.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>

// Starts the client in the test's own process against a local server and checks each pane against
// titles computed directly from the same simulated market, so no expected title is written into
// the test. SetUp brings up the server, then the client, then both links; the test then works
// through one shared screen pointer, which must be set before the helpers that read the panes are
// used. Each step waits for the content it caused and for the busy overlay to go before the next
// touch.
class InfoCentreJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so without this wrapper a
        // failed base set-up would carry on here.
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        // The bundle carries the server's port numbers, so the server must already be listening,
        // and the client must start only after the bundle is written.
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil(
            [] { return g_navigationController && g_pCurrentShowVC && g_pComm && g_pComm->IsReady(); }, 20000));
        ASSERT_TRUE(waitUntil([] { return g_pExchangeCommManager && g_pExchangeCommManager->IsReady(); }, 20000));
    }
    void TearDown() override
    {
        // The client goes first, while the server and the window it was launched on still exist.
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    void TouchTab(const QString& name)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        // The click below aims at the centre of drawRect, so the rectangles are brought up to date
        // first.
        bar->UpdateItemRects();
        for (const auto& item : bar->itemList())
            if (item->title == name)
                return click(bar, item->drawRect.center());
        ADD_FAILURE() << "no tab " << name.toStdString();
    }
    // The simulator's titles of a list, as the service pages them.
    QStringList Titles(const std::string& key) const
    {
        // Asks the simulator's answer function directly, not over the link, so this call adds
        // nothing to the server's recorded requests.
        const auto answer = sim::InformationAnswer(80, {{"HSSTRING", key}, {"VOLUME", "19"}}, market);
        QStringList titles;
        if (!answer)
            return titles;
        const QString grid = QString::fromStdString(answer->at("GRIDDATA"));
        // Rows end in CRLF and fields are split by bars; section 1 to 1 is the second field, so
        // "a|b|c" gives "b".
        for (const QString& row : grid.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            titles << row.section(QLatin1Char('|'), 1, 1);
        return titles;
    }
    static QStringList Shown(const QMVImforList* list)
    {
        QStringList titles;
        // A pane without a list yet reads as empty, which lets callers poll until the titles
        // match.
        if (list)
            for (const QMVImforItem& item : *list)
                titles << item.m_newscontent;
        return titles;
    }
    bool ArticleShows(const QString& title)
    {
        return waitUntil([&] { return centre->rightView->tvContent->toPlainText().contains(title); }, 20000);
    }
    bool Settled()
    {
        return waitUntil([] { return !g_pNewProgress; }, 20000);
    }
    // Clicks a row of a pane's table, as a customer does.
    void ClickRow(qmv::TableView* table, int row)
    {
        // The row is laid out and scrolled into view before its cell is looked up; a missing cell
        // ends only this helper, and the test goes on to its next wait.
        table->layoutIfNeeded();
        table->scrollToRow({0, row});
        settle();
        qmv::TableCell* cell = table->cellAt({0, row});
        ASSERT_TRUE(cell);
        click(cell);
    }

    // The server is built on the market and broker, so they are declared before it and destroyed
    // after it.
    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
    QPointer<QMVUIZXCenterViewController> centre;
};

TEST_F(InfoCentreJourney, MenuListAndArticle)
{
    TouchTab(QStringLiteral("资讯中心"));
    // The assignment is the condition: polling ends once the screen in front casts to the
    // information centre, and the pointer is kept for the helpers.
    ASSERT_TRUE(
        waitUntil([this] { return (centre = qobject_cast<QMVUIZXCenterViewController*>(g_pCurrentShowVC.data())); }));

    // The top menu, and the first entry's articles with the first article.
    const QStringList top = Titles("");
    // The first and third titles are indexed further down.
    ASSERT_GE(top.size(), 3);
    ASSERT_TRUE(waitUntil([&] { return Shown(&centre->firstArray) == top; }, 20000));
    EXPECT_EQ(centre->leftView->RowText(0), top[0]);
    const QStringList news = Titles("1");
    ASSERT_TRUE(waitUntil([&] { return Shown(centre->centerView->myarray()) == news; }, 20000));
    EXPECT_TRUE(centre->isTwoIndex);
    EXPECT_EQ(centre->centerView->navBarLabel->text(), top[0]);
    ASSERT_TRUE(ArticleShows(news[0]));
    ASSERT_TRUE(Settled());

    // An entry with sub-menus: they open under it, and the first one's list
    // and article follow.
    server.ClearRequests();
    ClickRow(centre->leftView->leftTableV, 1);
    const QStringList subs = Titles("2");
    ASSERT_TRUE(
        waitUntil([&] { return centre->leftView->RowText(2) == QStringLiteral("     -    ") + subs[0]; }, 20000));
    // Sub-menus fill the rows from 2 on, pushing the third top entry down: with three of them they
    // take rows 2 to 4 and it stands at row 5.
    EXPECT_EQ(centre->leftView->RowText(2 + int(subs.size())), top[2]);
    const QStringList list = Titles(centre->copysecondArray.front().m_nIndex.View().data());
    ASSERT_TRUE(waitUntil([&] { return Shown(centre->centerView->myarray()) == list; }, 20000));
    ASSERT_TRUE(ArticleShows(list[0]));
    ASSERT_TRUE(Settled());
    QStringList asked;
    for (const sim::Received& r : server.RequestsOf(sim::Link::Trade))
        if (r.Field("ACTION") == "80")
            asked << QString::fromStdString(r.Field("HSSTRING"));
    // An exact match in order: the sub-menu, its first list, then that list's first article. A
    // repeated or extra request fails too.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("A21-1")}));

    // The third article of the list, then the next one.
    ClickRow(centre->centerView->centerTableV, 2);
    ASSERT_TRUE(ArticleShows(list[2]));
    ASSERT_TRUE(Settled());
    click(centre->rightView->downButton);
    ASSERT_TRUE(ArticleShows(list[3]));
    ASSERT_TRUE(Settled());
    // Rows count from zero, so stepping on from row 2 must also move the list's selection to 3.
    EXPECT_EQ(centre->centerView->m_selectRow, 3u);
    const QString body = centre->rightView->tvContent->toPlainText();
    EXPECT_TRUE(body.contains(QStringLiteral("以下内容为模拟资讯"))) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("标题:"))) << body.toStdString();
    shot(QStringLiteral("info-centre"));

    // Full screen and back.
    click(centre->rightView->fdButton);
    EXPECT_EQ(centre->rightView->frame(), QRect(QPoint(0, 0), centre->view()->size()));
    ASSERT_TRUE(centre->rightView->backButton->isVisible());
    click(centre->rightView->backButton);
    EXPECT_EQ(centre->rightView->frame().left(), 552);
    EXPECT_TRUE(centre->leftView->isVisible());
}
