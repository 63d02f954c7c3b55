// The service centre against the simulator: it opens on the version page,
// and every entry of its menu opens what it names: the disclaimer with the
// firm's hotline, the three pages of the settings, the server settings, the
// refreshes of the code tables and the blocks (each reaching the quote
// server), and the price-alert page of the user's telephone.
#include "LayoutFaults.h"
#include "SimWebJourney.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "protocol/QMVQuoteTypes.h"
#include "screens/info/QMVUIServiceCenterViewController.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "screens/settings/QMVSystermSettingViewController.h"
#include "ui/QMVUISettingPages.h"

class ServiceJourney : public SimWebJourney
{
protected:
    // A tap on the menu row that reads the text.
    void Choose(const QString& text)
    {
        QMVMyMenuView* menu = service->m_pLeftView;
        for (int row = 0; row < menu->m_tvMenu()->rowCount(0); ++row)
            if (menu->RowText(row).endsWith(text))
            {
                const QPoint inMenu(menu->width() / 2, row * QMVMyMenuView::kRowHeight + QMVMyMenuView::kRowHeight / 2);
                clickAt(menu->mapTo(window().canvas(), inMenu));
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    // Whether the page area comes to show the text, its load over and the
    // overlay down; what it shows goes to *shown.
    bool PageShows(const QString& fragment, QString* shown)
    {
        qmv::WebView* page = service->contentWebView;
        return waitUntil(
            [&]
            {
                if (!page || page->isLoading() || g_pNewProgress)
                    return false;
                bool answered = false;
                page->runScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                [&](const QVariant& value)
                                {
                                    *shown = value.toString();
                                    answered = true;
                                });
                return waitUntil([&] { return answered; }) && shown->contains(fragment);
            },
            60000);
    }
    std::size_t QuoteRequests(std::uint16_t type) const { return server.RequestsOf(sim::Link::Quote, type).size(); }

    QPointer<QMVUIServiceCenterViewController> service;
};

TEST_F(ServiceJourney, EveryEntryOpensWhatItNames)
{
    ASSERT_TRUE(qmv::WebView::isAvailable());
    OpenMoreTab(QStringLiteral("服务中心"));
    ASSERT_TRUE(waitUntil(
        [this] { return (service = qobject_cast<QMVUIServiceCenterViewController*>(g_pCurrentShowVC.data())); }));

    // The version page first, with the client's versions and the firm's words.
    ASSERT_TRUE(waitUntil([this] { return service->m_pAboutView && service->m_pAboutView->isVisible(); }));
    EXPECT_TRUE(reads(QStringLiteral("0.1.0")));
    ASSERT_TRUE(service->m_pWebView);
    EXPECT_TRUE(service->m_pWebView->toPlainText().contains(QStringLiteral("模拟证券")));
    ASSERT_TRUE(waitUntil([] { return !g_pNewProgress; }));
    shot(QStringLiteral("service-centre"));

    Choose(QStringLiteral("免责条款"));
    ASSERT_TRUE(waitUntil([this] { return service->preMenuID == QMVUIServiceCenterViewController::kDisclaimer; }));
    EXPECT_FALSE(service->m_pAboutView->isVisible());
    QString shown;
    EXPECT_TRUE(PageShows(QStringLiteral("模拟证券（模拟数据）客户服务热线：400-000-0000"), &shown))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("免责条款")));

    // The settings entry opens its three pages in the menu, and each of them
    // its page of the settings in the centre; the menu goes on to the first.
    Choose(QStringLiteral("行情设置"));
    ASSERT_TRUE(waitUntil([this] { return service->m_pLeftView->RowText(3).endsWith(QStringLiteral("分时k线设置")); }));
    EXPECT_TRUE(service->m_pLeftView->RowText(5).endsWith(QStringLiteral("颜色设置")));
    struct Page
    {
        const char* entry;
        int32_t number;
        const char* row; // a row of the page
    };
    const Page pages[] = {
        {"报价排名设置", QMVSettingPage::Report, "代码颜色"},
        {"颜色设置", QMVSettingPage::Colour, "日线坐标"},
        {"分时k线设置", QMVSettingPage::Chart, "自定义均线1"},
    };
    for (const Page& page : pages)
    {
        Choose(QString::fromUtf8(page.entry));
        QPointer<QMVSystermSettingViewController> settings;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                settings = qobject_cast<QMVSystermSettingViewController*>(service->showViewController.get());
                return settings && settings->view()->isVisible() && service->preMenuID == page.number &&
                       g_nCurrentID == page.number;
            }))
            << page.entry;
        EXPECT_EQ(settings->view()->width(), service->m_pCenterView->width());
        EXPECT_TRUE(waitUntil([&] { return reads(QString::fromUtf8(page.row)); })) << page.row;
        EXPECT_EQ(layout::LayoutFaults(*window().canvas()).join(QLatin1Char('\n')).toStdString(), "") << page.entry;
    }

    // The server settings fill the centre.
    Choose(QStringLiteral("服务器设置"));
    QPointer<QMVServerSettingViewController> servers;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            servers = qobject_cast<QMVServerSettingViewController*>(service->showViewController.get());
            return servers && servers->view()->isVisible() && reads(QStringLiteral("指定服务器"));
        }));
    EXPECT_EQ(servers->m_pPanel->geometry(), service->m_pCenterView->rect());
    EXPECT_EQ(layout::LayoutFaults(*window().canvas()).join(QLatin1Char('\n')).toStdString(), "");
    shot(QStringLiteral("service-server-settings"));

    // Each refresh reaches the quote server each time it is chosen.
    const std::size_t tables = QuoteRequests(QMVQuoteType::RT_INITIALINFO);
    Choose(QStringLiteral("刷新代码表"));
    ASSERT_TRUE(waitUntil([&] { return QuoteRequests(QMVQuoteType::RT_INITIALINFO) == tables + 1; }));
    // Its progress box closes by itself.
    const auto progressShown = [this]
    {
        for (auto* alert : window().findChildren<qmv::Alert*>())
            if (alert->isVisible() && !alert->isClosing())
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(progressShown));
    ASSERT_TRUE(waitUntil([&] { return !progressShown(); }));
    const std::size_t files = QuoteRequests(QMVQuoteType::RT_SERVERFILEINFO);
    Choose(QStringLiteral("更新板块"));
    ASSERT_TRUE(waitUntil([&] { return QuoteRequests(QMVQuoteType::RT_SERVERFILEINFO) > files; }));

    // The alert page of the user's telephone asks for a code.
    Choose(QStringLiteral("预警设置"));
    ASSERT_TRUE(
        waitUntil([this] { return service->ShownPage().contains(QStringLiteral("/warning?phone=13900000000")); }));
    EXPECT_TRUE(PageShows(QStringLiteral("手机 13900000000"), &shown)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("股票代码")));
}
