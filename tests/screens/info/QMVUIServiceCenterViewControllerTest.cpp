// The service centre: its menu, what each entry shows or starts, the fixed
// pages with the firm's settings, the price-alert address, and the account
// manager's answer, escaped.
#include "screens/info/QMVUIServiceCenterViewController.h"

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVfrom.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "protocol/QMVCJyDataParse.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVQuoteHost.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "screens/settings/QMVSystermSettingViewController.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIProcessBar.h"
#include "ui/QMVUISettingPages.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{

using Service = QMVUIServiceCenterViewController;

// Keeps the screen and the globals it reads alive for one test. The host widget is declared before
// the screen and so is destroyed after it; the screen's view is a child of that host while a test
// runs.
class ServiceCentre : public ::testing::Test
{
protected:
    // The clock is switched to manual first, so whatever waits on it runs when a test advances it.
    // The three versions in the settings text are the ones the about page is later expected to
    // show, in the order 2.5.0, 2.5.1, 77.
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        host.resize(1024, 768);
        g_pQMVfrom = std::make_unique<QMVfrom>();
        g_pQMVfrom->InitContent("[system]\nsysver=2.5.0\nfromver=2.5.1\ninnver=77\n");
        g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
        // Packets land in the list instead of on a link, and the true result stands for a
        // successful send. The lambda holds this fixture's address, so the object that keeps it
        // has to be dropped before the fixture goes; TearDown does that.
        g_pDealInitStock->SetSender(
            [this](const QByteArray& packet)
            {
                sent.push_back(packet);
                return true;
            });
    }
    // The screen goes first, while the configuration and the quote objects it was made with still
    // exist. The progress overlay is shared between tests, so it is removed here too, and the
    // clock leaves manual mode for later tests that wait in real time.
    void TearDown() override
    {
        screen.reset();
        g_pSystermConfig.reset();
        g_pQMVfrom.reset();
        g_pDealInitStock.reset();
        QMVUIProcessBar::Remove();
        qmv::Clock::setManual(false);
    }
    // The configuration has to be in place before the screen is constructed, because the menu
    // follows from it. A second call in one test builds the new screen while the old one still
    // lives; the assignment then destroys the old one. The frame comes last and gives the layout
    // 1024 by 675 pixels.
    void Make(const QByteArray& settings = "OpenChangeServerAdd=1\n")
    {
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->InitContent("[SystemSetting]\n" + settings);
        screen = std::make_unique<Service>();
        screen->view()->setParent(&host);
        screen->view()->setFrame({0, 0, 1024, 675});
    }
    // Flattens the menu to one string per top entry. An entry without a submenu becomes
    // name=number; one with a submenu becomes its name followed by " name=number" for each child,
    // and its own number is left out. The else belongs to the submenu test, as the inner loop
    // contains no if.
    QStringList Menu() const
    {
        QStringList names;
        for (const auto& item : screen->m_pLeftMenu->m_ayMenuInfo)
        {
            QString name = item->m_strName;
            if (item->m_pSubMenu)
                for (const auto& sub : item->m_pSubMenu->m_ayMenuInfo)
                    name += QStringLiteral(" %1=%2").arg(sub->m_strName).arg(sub->m_nID);
            else
                name += QStringLiteral("=%1").arg(item->m_nID);
            names << name;
        }
        return names;
    }
    // Calls the menu handler directly, so no timer has to run before the choice takes effect. The
    // caption is the same "x" for each choice, which leaves the number to decide what happens. The
    // item lives just for the duration of the call.
    void Choose(int32_t number)
    {
        const QMVTMenuViewData item(0, uint32_t(number), QStringLiteral("x"));
        screen->OnMenu(screen->LeftMenuType(), &item);
    }
    static QMVCJyDataParse Reply(const QByteArray& text) { return QMVCJyDataParse(text); }

    QWidget host;
    std::unique_ptr<Service> screen;
    std::vector<QByteArray> sent;
};

} // namespace

TEST_F(ServiceCentre, TheMenuListsItsEntriesAndOffersTheServersOnlyWhenConfigured)
{
    Make();
    EXPECT_EQ(Menu(), (QStringList{"版本信息=3436", "免责条款=3468",
                                   "行情设置 分时k线设置=3590 报价排名设置=3591 颜色设置=3592", "服务器设置=3431",
                                   "刷新代码表=3461", "更新板块=3477", "预警设置=3482"}));
    EXPECT_EQ(screen->m_pCenterView->frame().left(), Service::kLeftWidth);
    // With the switch at 0 the server entry, 3431, drops out and the ones after it move up: index
    // 3 now holds the code table refresh and the count falls from seven to six.
    Make("OpenChangeServerAdd=0\n");
    EXPECT_EQ(Menu().at(3), "刷新代码表=3461");
    EXPECT_EQ(Menu().size(), 6);
}

TEST_F(ServiceCentre, ItOpensOnTheAboutPageWithTheVersions)
{
    Make("AboutCopyright=<b>某某证券</b> 版权所有\n");
    // The first page is not chosen inside the constructor but on the clock; without this advance
    // the about page would not exist yet.
    qmv::Clock::advance(1000);
    EXPECT_EQ(screen->preMenuID, Service::kAbout);
    ASSERT_TRUE(screen->m_pAboutView);
    EXPECT_FALSE(screen->m_pAboutView->isHidden());
    EXPECT_EQ(screen->m_pAboutView->frame(), screen->m_pCenterView->frame());
    QStringList captions;
    // The comparison covers the order and the count as well: three labels, found in child order,
    // and nothing else on the background.
    for (auto* label : screen->pViewBackBg->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_EQ(captions, (QStringList{"2.5.0", "2.5.1", "77"}));
    ASSERT_TRUE(screen->m_pWebView);
    EXPECT_EQ(screen->m_pWebView->toPlainText().trimmed(), "某某证券 版权所有");
    // QRect::bottom() is the last row inside the rectangle, so adding 11 leaves ten free rows. A
    // background of rows 0 to 99 would put the text at row 110.
    EXPECT_EQ(screen->m_pWebView->y(), screen->pViewBackBg->geometry().bottom() + 11);

    // Chosen again at once, the page shown stays as it is; another entry hides it.
    QPointer<qmv::View> about = screen->m_pAboutView;
    Choose(Service::kAbout);
    EXPECT_EQ(screen->m_pAboutView, about);
    Choose(Service::kDisclaimer);
    EXPECT_TRUE(about->isHidden());
}

TEST_F(ServiceCentre, TheFixedPagesNameTheFirmAndItsHotlineFromTheSettings)
{
    // Both values carry characters that mean something in HTML, so the checks below tell escaped
    // text from text pasted in raw: the angle brackets around one character of the name and the
    // ampersand in the phone number must come out as entities.
    Make("CompanyName=甲<乙>证券\nServicePhone=400-123&4\n");
    Choose(Service::kDisclaimer);
    const QString page = screen->ShownPage();
    EXPECT_TRUE(page.startsWith("<html><head><title>免责条款</title><meta name=viewport content=width=320 /></head>"));
    EXPECT_TRUE(page.endsWith("</body></html>"));
    EXPECT_TRUE(page.contains("甲&lt;乙&gt;证券客户服务热线：400-123&amp;4")) << page.toStdString();

    Choose(Service::kTerms);
    EXPECT_TRUE(screen->ShownPage().contains("本客户端由甲&lt;乙&gt;证券向其客户提供"));
    // Placeholders in the page templates begin with "[-". Finding none shows that each one was
    // filled or removed, whatever its name.
    EXPECT_FALSE(screen->ShownPage().contains("[-"));

    // No account manager answer has arrived at this point, so the page has to stand by itself: the
    // hotline is filled in and the place for the answer is emptied rather than shown.
    Choose(Service::kAccountManager);
    EXPECT_TRUE(screen->ShownPage().contains("<p>客服电话：400-123&amp;4</p>"));
    EXPECT_FALSE(screen->ShownPage().contains("[-bodyinfo-]"));

    // A number without a fixed page gives false and must leave the caller's buffer as it was, so a
    // caller may keep earlier content there. A null buffer gives false too instead of being
    // written through.
    QMVCHqDataBuffer untouched("keep");
    EXPECT_FALSE(Service::GetFixSoftInfo(3000, &untouched));
    EXPECT_EQ(untouched.View(), "keep");
    EXPECT_FALSE(Service::GetFixSoftInfo(Service::kAbout, nullptr));
}

TEST_F(ServiceCentre, TheRefreshesRunEachTimeTheyAreChosen)
{
    Make();
    Choose(Service::kRefreshCodes);
    // A refresh leaves no page recorded as shown. With -1 here the same entry can be chosen again
    // without being taken for the page already on display.
    EXPECT_EQ(screen->preMenuID, -1);
    EXPECT_EQ(sent.size(), 1u);
    Choose(Service::kRefreshBlocks);
    Choose(Service::kRefreshBlocks);
    // The code tables wait for their answer; the block file is asked once
    // while its answer is awaited.
    EXPECT_EQ(sent.size(), 2u);
    // With the quote object gone the choice must be harmless: the handler has to cope with the
    // null global, and the packet count stays at 2.
    g_pDealInitStock.reset();
    Choose(Service::kRefreshCodes);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(ServiceCentre, OnlyTheCodeTablesAskForTheProgressText)
{
    // Records the progress texts the quote code reports. It is a local object registered through a
    // global pointer, so it has to be unregistered before this test returns.
    struct Host : QMVQuoteHost
    {
        void Progress(const QString& text) override { texts << text; }
        QStringList texts;
    } progress;
    QMVSetQuoteHost(&progress);
    Make();
    // The block file's answer shows no progress, so nothing may be left
    // waiting for the next request of the code tables.
    Choose(Service::kRefreshBlocks);
    // Asks for the code tables directly, past the menu. A progress request wrongly left over from
    // the block refresh would surface here as a text.
    g_pDealInitStock->ReQuestInitData(258);
    EXPECT_TRUE(progress.texts.isEmpty());
    // A fresh object has no request outstanding, so the menu choice below really starts one and
    // the text can be expected exactly once.
    g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
    g_pDealInitStock->SetSender([](const QByteArray&) { return true; });
    Choose(Service::kRefreshCodes);
    EXPECT_EQ(progress.texts, QStringList{"正在初始化行情数据..."});
    QMVSetQuoteHost(nullptr);
}

TEST_F(ServiceCentre, TheCommunicationPasswordFormGoesWhenAnotherEntryIsChosen)
{
    Make();
    Choose(Service::kCommPassword);
    // A guarded pointer is used because the form may be deleted by the next choice; the later
    // check accepts either a deleted form or one that is hidden and awaits deletion.
    QPointer<QWidget> form = screen->showInView;
    ASSERT_TRUE(qobject_cast<QMVUIStockTradeChangePWView*>(form));
    // The form sits at the corner of the centre's frame with a fixed size, unlike the settings
    // pages, which lie at 0,0 inside the centre and fill it.
    EXPECT_EQ(form->geometry(), QRect(screen->m_pCenterView->frame().topLeft(), Service::kFormSize));
    EXPECT_FALSE(form->isHidden());
    Choose(Service::kRefreshCodes);
    EXPECT_TRUE(!form || form->isHidden());
    EXPECT_FALSE(screen->showInView);
}

TEST_F(ServiceCentre, TheSettingsPagesShowInTheCentreAndEndWithTheNextEntry)
{
    Make();
    QPointer<QWidget> before;
    for (const int32_t page : {Service::kChartSettings, Service::kColourSettings})
    {
        // Cleared in each pass, so the later comparison proves that this choice set the number and
        // not the one before.
        g_nCurrentID = 0;
        Choose(page);
        EXPECT_TRUE(!before || before->isHidden());
        before = screen->showInView;
        EXPECT_EQ(g_nCurrentID, page);
        auto* settings = qobject_cast<QMVSystermSettingViewController*>(screen->showViewController.get());
        ASSERT_TRUE(settings) << page;
        EXPECT_EQ(settings->title(), "行情设置");
        EXPECT_EQ(screen->showInView, settings->view());
        EXPECT_EQ(settings->view()->parentWidget(), screen->m_pCenterView.data());
        EXPECT_EQ(settings->view()->geometry(), QRect(QPoint(), screen->m_pCenterView->size()));
        EXPECT_NE(settings->CurrentRows(), nullptr);
    }
    // The one without a page of its own keeps the page chosen before.
    Choose(Service::kSettings);
    EXPECT_EQ(g_nCurrentID, Service::kColourSettings);
    QPointer<qmv::Screen> settings = screen->showViewController.get();
    Choose(Service::kDisclaimer);
    EXPECT_FALSE(screen->showViewController);
    EXPECT_FALSE(screen->showInView);
    // The controller is released at once but destroyed through a deferred deletion. No event loop
    // runs in this test, so the deletion has to be delivered by hand before the guarded pointer
    // can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(settings);
}

TEST_F(ServiceCentre, TheServerSettingsFillTheCentreWithTheirRowsAndToolbar)
{
    Make();
    Choose(Service::kServerSettings);
    auto* servers = qobject_cast<QMVServerSettingViewController*>(screen->showViewController.get());
    ASSERT_TRUE(servers);
    EXPECT_EQ(servers->title(), "服务器设置");
    EXPECT_EQ(screen->showInView, servers->view());
    EXPECT_EQ(servers->view()->parentWidget(), screen->m_pCenterView.data());
    const QRect centre = screen->m_pCenterView->rect();
    // Makes sure the centre is more than twice as wide as the panel's own size, so a panel that
    // was never stretched cannot pass the checks that follow.
    ASSERT_GT(centre.width(), 2 * QMVServerSettingViewController::kPanelSize.width());
    EXPECT_EQ(servers->view()->geometry(), centre);
    EXPECT_EQ(servers->m_pPanel->geometry(), centre);
    EXPECT_EQ(servers->m_pToolbar->geometry(), QRect(0, centre.height() - 44, centre.width(), 44));
    // Captions at the rows' left; the switch and the fields at their right,
    // clear of the pane's edge.
    for (QWidget* right : std::initializer_list<QWidget*>{servers->Is_used, servers->m_jiaoyiIP,
                                                          servers->m_hangqingDuanKou, servers->m_HQduankou})
    {
        // The right edge must lie between 80 and 20 pixels inside the pane. In a pane 800 wide,
        // positions 721 to 779 pass.
        EXPECT_GT(right->geometry().right(), centre.width() - 80) << right->metaObject()->className();
        EXPECT_LT(right->geometry().right(), centre.width() - 20) << right->metaObject()->className();
    }
    // Both rectangles are relative to their parents, so this comparison means something just as
    // long as the button and the field share one.
    EXPECT_TRUE(servers->m_jiaoyiIP->geometry().contains(servers->m_Button_jiaoyi->geometry()));
    Choose(Service::kRefreshCodes);
    EXPECT_FALSE(screen->showViewController);
}

TEST(ServiceCentreAddress, ThePriceAlertFillsOnlyItsPlacesWithEncodedValues)
{
    struct Case
    {
        const char* settings;
        const char* address;
    };
    // The first place takes the phone number, encoded, and the second stays empty; "%@" and "%s"
    // both count as places. The lone percent sign after 100 is no place and becomes "%25". With a
    // host alone a fixed path is appended, and with neither setting the address is empty.
    const Case cases[] = {
        {"WebWarningURL=http://a/w?p=%@&c=%@&r=100%\nMobilePhone=139 &x\n", "http://a/w?p=139%20%26x&c=&r=100%25"},
        {"WebWarningURL=http://a/w?p=%s&c=%s\nMobilePhone=139\n", "http://a/w?p=139&c="},
        {"WebWarningHost=http://h\nMobilePhone=139\n", "http://h/EarlyWarning/index.php?mobile_tel="},
        {"MobilePhone=139\n", ""},
    };
    for (const Case& c : cases)
    {
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->InitContent(QByteArray("[SystemSetting]\n") + c.settings);
        EXPECT_EQ(Service::PriceAlertAddress(), QString::fromUtf8(c.address)) << c.settings;
    }
    // This test has no fixture to clean up after it, so it drops the global configuration itself.
    g_pSystermConfig.reset();
}

TEST_F(ServiceCentre, TheAccountManagerAnswerIsEscapedAndTheAccountMasked)
{
    Make();
    // Fields are separated by "|": branch, name, phone, account, hours and a sixth one. The sixth
    // carries a script and must not appear in the result at all. GridData has to give the length
    // in bytes, not characters, including the closing line break, hence size() on the byte array.
    const QByteArray row = "营业部<一>|张&三|021-1|1234567890|工作日|<script>x</script>\r\n";
    const auto good = Reply("Action=63\r\nErrorNo=0\r\nGridData=" + QByteArray::number(row.size()) + "\r\n" + row);
    EXPECT_EQ(Service::AccountManagerBlock(good),
              "<p>帐号:1234**7890</p><p>营业部:营业部&lt;一&gt;</p><p>张&amp;三</p><p>联系电话:021-1</p>"
              "<p>工作日</p>");
    // Four fields are too few: the account at index 3 is there but the hours at index 4 are
    // missing, so the result is empty rather than half a block.
    const QByteArray four = "a|b|c|d\r\n";
    EXPECT_EQ(Service::AccountManagerBlock(
                  Reply("Action=63\r\nErrorNo=0\r\nGridData=" + QByteArray::number(four.size()) + "\r\n" + four)),
              "");
    EXPECT_EQ(Service::AccountManagerBlock(
                  Reply("Action=63\r\nErrorNo=-1\r\nGridData=" + QByteArray::number(row.size()) + "\r\n" + row)),
              "");

    // Only this screen's answer is read, and shown in its page.
    screen->GetKeFuJingLi();
    EXPECT_NE(screen->m_strSending.View().find("Action=63\r\n"), std::string_view::npos);
    // The answer carries a key that tells whose request it belongs to. A key one higher than this
    // screen's gives 0, meaning not handled; the matching key below gives 1.
    const auto foreign = Reply("Action=63\r\nIphoneKey=" + QByteArray::number(screen->CommKey() + 1) + "\r\n");
    EXPECT_EQ(screen->OnCommNotify(&foreign, nullptr), 0u);
    const auto own = Reply("Action=63\r\nErrorNo=0\r\nIphoneKey=" + QByteArray::number(screen->CommKey()) +
                           "\r\nGridData=" + QByteArray::number(row.size()) + "\r\n" + row);
    EXPECT_EQ(screen->OnCommNotify(&own, nullptr), 1u);
    EXPECT_TRUE(screen->ShownPage().contains("<p>帐号:1234**7890</p>"));
    // Without a link the waiting text is dropped.
    EXPECT_EQ(screen->OnRequestData(0, nullptr), 0u);
    EXPECT_TRUE(screen->m_strSending.IsEmpty());
}

TEST(ServiceCentreLog, OnlyTheRecordBreaksStayMarkup)
{
    EXPECT_EQ(Service::LogPage("<br>2026:<b>a</b>\n<br>2026:x&y\n"),
              "<br>2026:&lt;b&gt;a&lt;/b&gt;\n<br>2026:x&amp;y\n");
    // A br tag survives at the start of a line alone. The one between a and b is content and is
    // escaped, and the "\r\n" endings pass through unchanged.
    EXPECT_EQ(Service::LogPage("<br>2026:a<br>b\r\n<br>2026:c\r\n"), "<br>2026:a&lt;br&gt;b\r\n<br>2026:c\r\n");
    EXPECT_EQ(Service::LogPage(""), "");
}
