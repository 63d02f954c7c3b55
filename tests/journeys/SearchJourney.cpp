// The stock search against the simulator: a code typed on the keypad finds
// its stocks, one is added to the watch list from its row, and it is still
// there after a restart.
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIBaseHQViewController.h"
#include "ui/QMVUIGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <algorithm>

class SearchJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        WriteBundle();
    }
    void TearDown() override
    {
        Stop();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The simulator's bundle with this run's ports.
    void WriteBundle()
    {
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
    }

    void Launch()
    {
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        settle();
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil([] { return g_pComm && g_pComm->IsReady(); }, 20000));
    }

    // What ends the process's run: the window's screens and the global objects.
    void Stop()
    {
        delegate.reset();
        settle();
    }

    // The stock market tab lists its first market, "上证指数", with every row named.
    bool FirstMarketListed()
    {
        return waitUntil(
            []
            {
                auto* report = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
                auto* grid = report ? report->m_pGridView() : nullptr;
                return grid && report->m_ReportInfo().m_strPageName == QStringLiteral("上证指数") &&
                       grid->m_ayGriddata.size() >= 20 &&
                       std::all_of(grid->m_ayGriddata.begin(), grid->m_ayGriddata.end(),
                                   [](const QMVGridRow& row) { return !row.empty() && !row.front().nsName.isEmpty(); });
            },
            20000);
    }
    // Opens the stock market tab and, once its first market is listed (the
    // list's first stock, shown beside it, clears the title's search text),
    // the search pop-over from the search bar in its title, as the user would.
    QMVStockQueryViewController* OpenSearch()
    {
        // The home page's first answers are in: nothing covers the tab bar.
        waitUntil([] { return !g_pNewProgress; }, 20000);
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        click(bar, bar->itemList()[2]->drawRect.center());
        if (!FirstMarketListed())
        {
            ADD_FAILURE() << "tab " << (g_pCurrentShowVC ? g_pCurrentShowVC->metaObject()->className() : "none")
                          << (ShownAlert() ? " alert " + ShownAlert()->message().toStdString() : std::string());
            return nullptr;
        }
        settle();
        waitUntil([] { return !g_pNewProgress; }, 20000);
        auto* front = qobject_cast<QMVUIBaseHQViewController*>(g_pCurrentShowVC.data());
        if (!front || !front->m_pNavTitleView() || !front->m_pNavTitleView()->m_searchBar())
            return nullptr;
        click(front->m_pNavTitleView()->m_searchBar());
        settle();
        return qobject_cast<QMVStockQueryViewController*>(front->PopoverContent());
    }
    QLineEdit* TitleSearchBar() const
    {
        auto* front = qobject_cast<QMVUIBaseHQViewController*>(g_pCurrentShowVC.data());
        return front && front->m_pNavTitleView() ? front->m_pNavTitleView()->m_searchBar() : nullptr;
    }
    // Taps keys of the digit pop-over by their titles.
    void TapKeys(QMVStockQueryViewController* query, const QStringList& titles)
    {
        for (const QString& title : titles)
        {
            QWidget* key = nullptr;
            for (int tag = 0; tag < 20 && !key; ++tag)
                if (auto* k = query->Key(tag); k && k->text() == title)
                    key = k;
            ASSERT_TRUE(key) << title.toStdString();
            click(key);
        }
    }

    qmv::Alert* ShownAlert()
    {
        for (auto* alert : window().findChildren<qmv::Alert*>())
            if (alert->isVisible() && !alert->isClosing())
                return alert;
        return nullptr;
    }

    sim::Market market{7, QDate::currentDate(), 2000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

TEST_F(SearchJourney, AddsAStockToTheWatchListThatOutlivesARestart)
{
    Launch();
    QPointer<QMVStockQueryViewController> query = OpenSearch();
    ASSERT_TRUE(query);
    ASSERT_TRUE(query->view()->isVisible());

    // Digits on the keypad: each change goes to the server's code search.
    TapKeys(query, {QStringLiteral("600"), QStringLiteral("0")});
    ASSERT_TRUE(waitUntil([&] { return query && query->queriedData.size() > 1; }, 20000));
    EXPECT_EQ(query->m_text->text(), QStringLiteral("6000"));
    const auto searches = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_SEARCHCODE);
    EXPECT_EQ(searches.size(), 2u);
    for (const auto& [code, name] : query->queriedData)
        EXPECT_TRUE(code.startsWith(QStringLiteral("6000"))) << code.toStdString();
    // The first stock not yet in the watch list (the home page has filled in
    // the default list).
    int first = 0;
    while (first + 1 < int(query->queriedData.size()) && query->RowButton(first) &&
           query->RowButton(first)->image() != QStringLiteral("QMVNavAddStock.png"))
        ++first;
    const QString code = query->queriedData[size_t(first)].first;
    const QString name = query->queriedData[size_t(first)].second;
    EXPECT_TRUE(reads(name));
    EXPECT_TRUE(reads(QStringLiteral("(%1)").arg(code)));

    // The title's search bar shows the text too, once the screen in front
    // has taken it.
    EXPECT_TRUE(waitUntil([this] { return TitleSearchBar() && TitleSearchBar()->text() == QStringLiteral("6000"); }));

    // The keyboard types as the keys do; Backspace takes the last digit off.
    EXPECT_EQ(QApplication::focusWidget(), query->view());
    typeKey(Qt::Key_1);
    EXPECT_EQ(query->m_text->text(), QStringLiteral("60001"));
    typeKey(Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return query && query->queriedData.size() > 1; }, 20000));
    // Behind the pop-over the tab's first market is listed and priced, once
    // the left menu has opened it.
    ASSERT_TRUE(FirstMarketListed());
    shot(QStringLiteral("search"));

    // The row's add button asks first; "确定" adds that stock.
    QMVUIImageButton* add = query->RowButton(first);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->image(), QStringLiteral("QMVNavAddStock.png"));
    click(add);
    qmv::Alert* alert = ShownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("确定要增加我的自选中的股票吗?"));
    QAbstractButton* ok = nullptr;
    for (auto* button : alert->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("确定"))
            ok = button;
    ASSERT_TRUE(ok);
    click(ok);
    ASSERT_TRUE(waitUntil(
        [&]
        {
            return query && query->RowButton(first) &&
                   query->RowButton(first)->image() == QStringLiteral("QMVNavDelStock.png");
        }));
    ASSERT_FALSE(g_ayUserStock.empty());
    EXPECT_EQ(QString::fromLatin1(CodeText(g_ayUserStock.back().m_ciStockCode).data(), 6), code);

    // After a restart the search shows the stock as one of the watch list.
    Stop();
    Launch();
    query = OpenSearch();
    ASSERT_TRUE(query);
    for (const int digit : {Qt::Key_6, Qt::Key_0, Qt::Key_0, Qt::Key_0})
        typeKey(digit);
    ASSERT_TRUE(waitUntil([&] { return query && query->queriedData.size() > 1; }, 20000));
    int row = -1;
    for (std::size_t i = 0; i < query->queriedData.size(); ++i)
        if (query->queriedData[i].first == code)
            row = int(i);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(query->RowButton(row));
    EXPECT_EQ(query->RowButton(row)->image(), QStringLiteral("QMVNavDelStock.png"));
    QMVCMsgWnd::GetUserStock(0, true);
    ASSERT_FALSE(g_ayUserStock.empty());
    // Only the stocks of the watch list show the delete button.
    for (std::size_t i = 0; i < query->queriedData.size(); ++i)
        if (QMVUIImageButton* button = query->RowButton(int(i)))
        {
            const bool watched = std::any_of(
                g_ayUserStock.begin(), g_ayUserStock.end(),
                [&](const StockUserInfo& s)
                { return QString::fromLatin1(CodeText(s.m_ciStockCode).data(), 6) == query->queriedData[i].first; });
            EXPECT_EQ(button->image() == QStringLiteral("QMVNavDelStock.png"), watched) << i;
        }
    EXPECT_EQ(QString::fromLatin1(CodeText(g_ayUserStock.back().m_ciStockCode).data(), 6), code);
}
