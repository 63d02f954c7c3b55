// The information tab's configured web pages against the simulator's web
// server: the first page on arrival, a link followed inside the page, back,
// a PDF document opened full screen and closed, and a page whose server is
// gone, which leaves no busy overlay behind.
#include "SimWebJourney.h"
#include "platform/Navigation.h"
#include "screens/info/QMVUITempInformationViewController.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QWebEngineView>

class WebPagesJourney : public SimWebJourney
{
protected:
    // One more page, whose server does not answer.
    void AdjustSettings(QString& text) override
    {
        text.replace(QStringLiteral("InfoList=模拟要闻|公告提示|投资课堂"),
                     QStringLiteral("InfoList=模拟要闻|公告提示|投资课堂|合作网站\n合作网站=http://127.0.0.1:1/"));
    }
    void OpenWebTab() { OpenMoreTab(QStringLiteral("网页资讯")); }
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
    // Whether the page has painted since it last loaded: the engine may drop
    // a tap that comes before the page's first frame, as a user cannot tap
    // what is not shown yet.
    bool Painted(qmv::WebView* view)
    {
        Ask(view, QStringLiteral("window.qmvPainted=false;requestAnimationFrame(function(){"
                                 "requestAnimationFrame(function(){window.qmvPainted=true;});});0"));
        return waitUntil([&] { return Ask(view, QStringLiteral("window.qmvPainted===true")).toBool(); });
    }
    // A tap on the link of that id, where the page shows it.
    void TapLink(qmv::WebView* view, const QString& id)
    {
        ASSERT_TRUE(Painted(view)) << "the page shows nothing to tap";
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
