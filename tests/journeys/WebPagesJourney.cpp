// The information tab's configured web pages against the simulator's web
// server: the first page on arrival, a link followed inside the page, back,
// a PDF document opened full screen and closed, and a page whose server is
// gone, which leaves no busy overlay behind.
#include "SimBundle.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/info/QMVUITempInformationViewController.h"
#include "sim/Server.h"
#include "sim/WebServer.h"
#include "support/Journey.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QFile>
#include <QWebEngineView>

class WebPagesJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_TRUE(server.Listen());
        ASSERT_TRUE(web.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        ASSERT_TRUE(PointPagesAtThisRun());
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil([] { return g_navigationController && g_pCurrentShowVC; }, 20000));
    }
    void TearDown() override
    {
        window().setRootScreen(nullptr);
        settle();
        delegate.reset();
        QMVJYLoginInfo::SetLoginAllOut();
        g_pDealInitStock.reset();
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        QMVIPadAppObj::ResetForTests();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The bundle's pages on this run's web server, and one more page whose
    // server does not answer.
    bool PointPagesAtThisRun()
    {
        QFile file(dataFolder() + QStringLiteral("/bundle/config/QMVSystermSetting.ini"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.replace(QStringLiteral("127.0.0.1:8090"), QStringLiteral("127.0.0.1:%1").arg(web.Port()));
        text.replace(QStringLiteral("InfoList=模拟要闻|公告提示|投资课堂"),
                     QStringLiteral("InfoList=模拟要闻|公告提示|投资课堂|合作网站\n合作网站=http://127.0.0.1:1/"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }
    QString Address(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(web.Port()).arg(path);
    }

    // The tab sits behind "更多" on the bar.
    void OpenWebTab()
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        bar->UpdateItemRects();
        click(bar, bar->itemList().back()->drawRect.center());
        auto* more = qobject_cast<QMVUIDisplayMoreTabBarItem*>(g_tbTabBarController->popoverContent());
        ASSERT_TRUE(more);
        for (const auto& item : more->ayMoreItems)
            if (item->title == QStringLiteral("网页资讯"))
                return click(more->moreView(), item->drawRect.center());
        ADD_FAILURE() << "no web tab";
    }
    // The page's view has loaded the address and the overlay is down.
    bool Shows(qmv::WebView* view, const QString& address)
    {
        return waitUntil([=] { return view && view->url() == QUrl(address) && !view->isLoading() && !g_pNewProgress; },
                         60000);
    }
    // A script's answer in the page.
    QVariant Ask(qmv::WebView* view, const QString& script)
    {
        QVariant answer;
        bool answered = false;
        view->runScript(script,
                        [&](const QVariant& value)
                        {
                            answer = value;
                            answered = true;
                        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return answer;
    }
    // A tap on the link of that id, where the page shows it.
    void TapLink(qmv::WebView* view, const QString& id)
    {
        const QVariantList box =
            Ask(view, QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                     "return [r.x+r.width/2,r.y+r.height/2];})()")
                          .arg(id))
                .toList();
        ASSERT_EQ(box.size(), 2);
        auto* engine = view->findChild<QWebEngineView*>();
        ASSERT_TRUE(engine && engine->focusProxy());
        click(engine->focusProxy(), QPoint(int(box[0].toDouble()), int(box[1].toDouble())));
    }
    void ChooseMenuRow(int row)
    {
        QMVMyMenuView* menu = pages->m_pLeftView;
        const QPoint inMenu(menu->width() / 2, row * QMVMyMenuView::kRowHeight + QMVMyMenuView::kRowHeight / 2);
        clickAt(menu->mapTo(window().canvas(), inMenu));
    }

    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    sim::WebServer web{market};
    std::unique_ptr<VelmoAppDelegate> delegate;
    QPointer<QMVUITempInformationViewController> pages;
};

TEST_F(WebPagesJourney, LinkBackAndDocument)
{
    // The build installs the web engine: these pages are part of the product.
    ASSERT_TRUE(qmv::WebView::isAvailable());
    OpenWebTab();
    ASSERT_TRUE(waitUntil(
        [this] { return (pages = qobject_cast<QMVUITempInformationViewController*>(g_pCurrentShowVC.data())); }));

    // The configured pages in the menu, the first one shown at once.
    ASSERT_TRUE(pages->m_pLeftView && pages->m_pLeftView->isVisible());
    EXPECT_EQ(pages->m_pLeftView->RowText(0), QStringLiteral(" - 模拟要闻"));
    EXPECT_EQ(pages->m_pLeftView->RowText(3), QStringLiteral(" - 合作网站"));
    qmv::WebView* page = pages->contentWebView;
    ASSERT_TRUE(Shows(page, Address("/webinfo/news.html")));
    EXPECT_EQ(Ask(page, QStringLiteral("document.title")).toString(), QStringLiteral("模拟要闻"));
    EXPECT_TRUE(pages->adWebView->isHidden()); // landscape: no strip
    shot(QStringLiteral("info-web"));

    // A link followed inside the page, then back.
    TapLink(page, QStringLiteral("article-2"));
    ASSERT_TRUE(Shows(page, Address("/webinfo/article/2.html")));
    EXPECT_EQ(Ask(page, QStringLiteral("document.title")).toString(),
              QStringLiteral("新股申购安排公布 本周三只新股发行"));
    auto* back = pages->navigationItem()->rightBarButton();
    ASSERT_TRUE(back && back->isVisible());
    click(back);
    ASSERT_TRUE(Shows(page, Address("/webinfo/news.html")));

    // The report opens full screen over the tab; the page stays where it was.
    TapLink(page, QStringLiteral("weekly-pdf"));
    QPointer<QMVUIBasePopEmpytViewController> document;
    ASSERT_TRUE(waitUntil(
        [&]
        { return (document = qobject_cast<QMVUIBasePopEmpytViewController*>(g_navigationController->topScreen())); }));
    EXPECT_EQ(document->showURLData, Address("/webinfo/docs/weekly.pdf"));
    ASSERT_TRUE(Shows(document->webView(), Address("/webinfo/docs/weekly.pdf")));
    EXPECT_TRUE(document->view()->isVisible());
    EXPECT_EQ(page->url(), QUrl(Address("/webinfo/news.html")));
    auto* close = document->navigationItem()->rightBarButton();
    ASSERT_TRUE(close);
    click(close);
    ASSERT_TRUE(waitUntil([this] { return g_navigationController->topScreen() == pages.data(); }));

    // A page whose server is gone: the load fails and the overlay comes down.
    auto failed = std::make_shared<int>(0);
    QObject::connect(page->findChild<QWebEngineView*>(), &QWebEngineView::loadFinished, page,
                     [failed](bool ok) { *failed += ok ? 0 : 1; });
    ChooseMenuRow(3);
    ASSERT_TRUE(waitUntil([&] { return *failed > 0 && !page->isLoading() && !g_pNewProgress; }, 60000));
    EXPECT_EQ(pages->preMenuID, 103);

    // Another configured page.
    ChooseMenuRow(1);
    ASSERT_TRUE(Shows(page, Address("/webinfo/notice.html")));
}
