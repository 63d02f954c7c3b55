// The information tab's configured web pages: what [WebInfoList] gives, the
// menu and layout it makes, the page and strip frames, which links open as
// documents, and the busy overlay over a page load however the load ends.
#include "screens/info/QMVUITempInformationViewController.h"

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIProcessBar.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Pages = QMVUITempInformationViewController;

// Builds a configuration that holds just the [WebInfoList] section. The caller owns it: the format
// tests pass the bare pointer on and keep it alive meanwhile, while the screen tests move it into
// the global.
std::unique_ptr<QMVCSystermConfig> Config(const QByteArray& list)
{
    auto config = std::make_unique<QMVCSystermConfig>();
    config->InitContent("[WebInfoList]\n" + list);
    return config;
}

// Joins each page to name=address, so a single list comparison covers the order, the names and the
// addresses, and a failure prints them readably.
QStringList Names(const Pages::WebList& list)
{
    QStringList names;
    for (const QMVUIWebURLData& page : list.pages)
        names << page.name + QLatin1Char('=') + page.URL;
    return names;
}

} // namespace

TEST(WebPagesConfig, ReadsTheNamedPagesAndTheStrip)
{
    struct Case
    {
        const char* text;
        QStringList pages;
        int supportAD;
        QString adURL;
        QSize adSize;
    };
    // ADPageSize is read as "width,height" and a missing part counts as 0: "300" gives 300 by 0,
    // and no entry at all gives 0 by 0. The last case expects QSize(), which is -1 by -1 and so
    // differs from 0 by 0; that shows the size was left untouched and not read as empty.
    const Case cases[] = {
        // A name without an address, and an empty piece, are left out.
        {"InfoList=甲||乙|丙\n甲=http://a/1\n丙=http://a/3\nSupportAD=1\nADURL=http://a/ad\nADPageSize=768,170\n",
         {QStringLiteral("甲=http://a/1"), QStringLiteral("丙=http://a/3")},
         1,
         QStringLiteral("http://a/ad"),
         QSize(768, 170)},
        {"InfoList=甲\n甲=http://a/1\nADPageSize=300\n",
         {QStringLiteral("甲=http://a/1")},
         0,
         QString(),
         QSize(300, 0)},
        {"InfoList=甲|\n甲=\n", {}, 0, QString(), QSize(0, 0)},
        // Without names nothing else is read.
        {"InfoList=\nSupportAD=1\nADURL=http://a/ad\nADPageSize=1,2\n", {}, 0, QString(), QSize()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto config = Config(c.text);
        const Pages::WebList list = Pages::ReadWebList(config.get());
        EXPECT_EQ(Names(list), c.pages);
        EXPECT_EQ(list.supportAD, c.supportAD);
        EXPECT_EQ(list.adURL, c.adURL);
        EXPECT_EQ(list.adPageSize, c.adSize);
    }
    // A missing configuration counts as one without pages, so callers need no check of their own.
    EXPECT_TRUE(Pages::ReadWebList(nullptr).pages.empty());
}

TEST(WebPagesConfig, GB18030NamesAreRead)
{
    const QByteArray gbk = "\xD7\xCA\xD1\xB6"; // the same name in GB18030
    // The name serves twice, as an item of the list and as the key of its address. Both have to be
    // read in the same encoding, or the page would be dropped for want of an address.
    const auto config = Config("InfoList=" + gbk + "\n" + gbk + "=http://a/1\n");
    ASSERT_EQ(Pages::ReadWebList(config.get()).pages.size(), 1u);
    EXPECT_EQ(Pages::ReadWebList(config.get()).pages[0].name, QStringLiteral("资讯"));
}

TEST(WebPagesLayout, TheStripTakesTheFootOfAPortraitCentreOnly)
{
    const QRect landscape(155, 0, 869, 649);
    const QRect portrait(0, 0, 768, 905);
    // The strip is 170 high and is cut from the foot: 905 - 170 leaves 735 for the page, and the
    // strip starts at row 735. The second argument is the SupportAD setting; the strip needs both
    // that and a centre taller than it is wide.
    Pages::ContentFrames frames = Pages::LayoutContent(portrait, 1);
    EXPECT_TRUE(frames.adWanted);
    EXPECT_EQ(frames.content, QRect(0, 0, 768, 735));
    EXPECT_EQ(frames.ad, QRect(0, 735, 768, 170));
    frames = Pages::LayoutContent(landscape, 1);
    EXPECT_FALSE(frames.adWanted);
    EXPECT_EQ(frames.content, landscape);
    frames = Pages::LayoutContent(portrait, 0);
    EXPECT_FALSE(frames.adWanted);
    EXPECT_EQ(frames.content, portrait);
    // A centre lower than the strip keeps no negative height.
    EXPECT_EQ(Pages::LayoutContent(QRect(0, 0, 100, 150), 1).content.height(), 0);
}

TEST(WebPagesLinks, OnlyWebAddressesNamingAPdfOpenAsDocuments)
{
    struct Case
    {
        const char* url;
        bool document;
    };
    // The scheme must be http or https, and ".pdf" may stand anywhere in the address, as the query
    // in the second case shows. The match is case-sensitive, so ".PDF" stays an ordinary link. The
    // last three contain ".pdf" but fail on their scheme.
    const Case cases[] = {
        {"http://a/docs/weekly.pdf", true},  {"https://a/get?file=report.pdf&x=1", true},
        {"http://a/docs/weekly.PDF", false}, {"http://a/news.html", false},
        {"file:///etc/passwd.pdf", false},   {"javascript:alert('.pdf')", false},
        {"qrc:/art/x.pdf", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pages::IsDocumentLink(QUrl(QString::fromLatin1(c.url))), c.document) << c.url;
}

namespace
{

class WebPagesScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The menu reports a choice on a timer: nothing loads until a test asks.
        qmv::Clock::setManual(true);
        host.resize(1024, 768);
    }
    // The overlay is global and would otherwise be carried into the next test, where the checks
    // for its absence would fail. The screen is destroyed before the configuration it was built
    // from.
    void TearDown() override
    {
        screen.reset();
        g_pSystermConfig.reset();
        QMVUIProcessBar::Remove();
        qmv::Clock::setManual(false);
    }
    // Installs the configuration before constructing the screen, which takes its pages and its
    // layout from it. The frame is landscape; a test that wants portrait sets another frame and
    // then has to call LoadLayoutMutilViews itself.
    void Make(const QByteArray& list)
    {
        g_pSystermConfig = Config(list);
        screen = std::make_unique<Pages>();
        screen->view()->setParent(&host);
        screen->view()->setFrame({0, 0, 1024, 675});
    }
    std::vector<uint32_t> MenuIDs() const
    {
        std::vector<uint32_t> ids;
        // A negative count is raised to 0 before the cast. As an unsigned size, -1 would become a
        // huge number and reserve would throw; the loop below simply does not run in that case.
        ids.reserve(std::size_t(std::max(0, screen->m_pLeftMenu->GetCount())));
        for (int i = 0; i < screen->m_pLeftMenu->GetCount(); ++i)
            ids.push_back(screen->m_pLeftMenu->GetDataAt(i)->m_nID);
        return ids;
    }

    QWidget host;
    std::unique_ptr<Pages> screen;
};

} // namespace

TEST_F(WebPagesScreen, TwoPagesGiveTheLeftMenuAndOneTheCentreAlone)
{
    Make("InfoList=甲|乙|丙\n甲=http://127.0.0.1:1/a\n丙=http://127.0.0.1:1/c\n");
    // The value 5 goes with a menu beside the centre, and 4, further down, with the centre alone.
    // The second name has no address and is dropped before numbers are given out, so the ids run
    // on without a gap: 100 for the first page and 101 for the third name.
    EXPECT_EQ(screen->m_nPageInfo, 5u);
    EXPECT_EQ(MenuIDs(), (std::vector<uint32_t>{100, 101}));
    EXPECT_EQ(screen->ayDetailList, (QStringList{"http://127.0.0.1:1/a", "http://127.0.0.1:1/c"}));
    EXPECT_EQ(screen->m_pLeftMenu->GetDataAt(1)->m_strName, QStringLiteral("丙"));
    EXPECT_EQ(screen->m_pCenterView->frame().left(), Pages::kLeftWidth);
    EXPECT_EQ(screen->contentWebView->frame(), screen->m_pCenterView->frame());
    EXPECT_TRUE(screen->adWebView->isHidden());

    // Entries outside the pages, and the page already shown, load nothing.
    const QMVTMenuViewData outside(0, 102, QStringLiteral("x"));
    // Read as a signed number this id is -1, so it tests the lower bound, while 102 is one past
    // the last id, 101. The null item further down must be ignored as well.
    const QMVTMenuViewData none(0, 0xFFFFFFFF, QStringLiteral("x"));
    screen->OnMenu(screen->LeftMenuType(), &outside);
    screen->OnMenu(screen->LeftMenuType(), &none);
    screen->OnMenu(screen->LeftMenuType(), nullptr);
    EXPECT_EQ(screen->preMenuID, 0);
    EXPECT_TRUE(screen->m_strURL.isEmpty());

    // One page needs no choice, so the centre starts at the left edge. The menu still holds entry
    // 100, because the page is loaded through it.
    Make("InfoList=甲\n甲=http://127.0.0.1:1/a\n");
    EXPECT_EQ(screen->m_nPageInfo, 4u);
    EXPECT_EQ(screen->m_pCenterView->frame().left(), 0);
    EXPECT_EQ(MenuIDs(), (std::vector<uint32_t>{100}));

    // Without pages: no menu, an empty centre.
    Make("InfoList=\n");
    EXPECT_EQ(screen->m_nPageInfo, 4u);
    EXPECT_TRUE(MenuIDs().empty());
    EXPECT_TRUE(screen->m_strURL.isEmpty());
}

TEST_F(WebPagesScreen, TheStripShowsInPortrait)
{
    Make("InfoList=甲\n甲=http://127.0.0.1:1/a\nSupportAD=1\n");
    screen->view()->setFrame({0, 0, 768, 931});
    // Setting the frame is followed by an explicit layout call, which decides anew whether the
    // strip shows. The same pair of calls below turns the view back to landscape, and there the
    // strip has to be hidden again and its 170 rows given back to the page.
    screen->LoadLayoutMutilViews(0, 0);
    const QRect centre = screen->m_pCenterView->frame();
    EXPECT_FALSE(screen->adWebView->isHidden());
    // QRect::bottom() is the last row inside the centre, so one is added to get the edge below it
    // before the strip's height is taken off.
    EXPECT_EQ(screen->adWebView->frame(), QRect(0, centre.bottom() + 1 - 170, centre.width(), 170));
    EXPECT_EQ(screen->contentWebView->frame().height(), centre.height() - 170);
    screen->view()->setFrame({0, 0, 1024, 675});
    screen->LoadLayoutMutilViews(0, 0);
    EXPECT_TRUE(screen->adWebView->isHidden());
    EXPECT_EQ(screen->contentWebView->frame(), screen->m_pCenterView->frame());
}

TEST_F(WebPagesScreen, TitleStripHasBackAndReload)
{
    Make("InfoList=甲\n甲=http://127.0.0.1:1/a\n");
    auto* back = qobject_cast<QMVUINavgationbarView*>(screen->navigationItem()->rightBarButton());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tag(), Pages::kRightButtonTag);
    ASSERT_TRUE(screen->pBtnRefresh);
    EXPECT_EQ(screen->pBtnRefresh->parentWidget(), screen->m_pTitleView.data());
    // The button is placed from the right edge: 1024 - 30 - 100 gives x = 894, at 30 by 30 pixels.
    EXPECT_EQ(screen->pBtnRefresh->geometry(), QRect(1024 - 30 - 100, 7, 30, 30));
    // The number -1 stands for no button and takes the present one away.
    screen->SetRightButtonItem(-1, QString(), {});
    EXPECT_FALSE(screen->navigationItem()->rightBarButton());
}

TEST_F(WebPagesScreen, APageLoadLowersTheOverlayOnceHoweverItEnds)
{
    Make("InfoList=甲\n甲=http://127.0.0.1:1/a\n");
    qmv::WebView* page = screen->contentWebView;
    ASSERT_TRUE(page);
    enum End
    {
        Finished,
        Failed,
        Cancelled,
    };
    // Each pass starts without an overlay because the previous one ended by checking that it was
    // gone, so the three endings are tested independently.
    for (const End end : {Finished, Failed, Cancelled})
    {
        SCOPED_TRACE(int(end));
        // A second start (a redirect) raises nothing more.
        screen->didStartLoad(page);
        screen->didStartLoad(page);
        ASSERT_TRUE(g_pNewProgress);
        // The counter holds the starts beyond the first. It stays 0 after two start reports, so
        // the load counts once and a single end is enough to lower the overlay.
        EXPECT_EQ(g_pNewProgress->m_nCount, 0);
        if (end == Finished)
            screen->didFinishLoad(page);
        else if (end == Failed)
            screen->didFailLoad(page, QStringLiteral("refused"));
        else
            screen->OnDealCancel();
        EXPECT_FALSE(g_pNewProgress);
        // Another request's overlay outlives the late end of the load.
        QMVUIProcessBar::Start(screen.get(), screen->view());
        // The load has already ended, so these late reports must not lower the start made by the
        // other caller. If the screen failed to remember that its own start was over, the overlay
        // would vanish here.
        screen->didFailLoad(page, QStringLiteral("late"));
        screen->didFinishLoad(page);
        EXPECT_TRUE(g_pNewProgress);
        QMVUIProcessBar::Stop();
        EXPECT_FALSE(g_pNewProgress);
    }
    // The strip's loads are not the page's.
    screen->didStartLoad(screen->adWebView);
    EXPECT_FALSE(g_pNewProgress);
}

// A load whose overlay was tapped away, or replaced by another caller's,
// raises it again at the engine's next start (a redirect or a followed link)
// and its end lowers only that start.
TEST_F(WebPagesScreen, APageLoadWhoseOverlayWentRaisesItAgain)
{
    Make("InfoList=甲\n甲=http://127.0.0.1:1/a\n");
    qmv::WebView* page = screen->contentWebView;
    ASSERT_TRUE(page);
    // Nothing in its place, another caller's start, or the screen's own (a
    // request of the screen raised after the tap).
    for (const int replaced : {0, 1, 2})
    {
        SCOPED_TRACE(replaced);
        screen->didStartLoad(page);
        ASSERT_TRUE(g_pNewProgress);
        g_pNewProgress->done(); // tapped away
        // The dismissed overlay is destroyed by a deferred deletion, which has to be delivered by
        // hand since no event loop runs. After that the global pointer is null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(g_pNewProgress);
        // Holds a start of its own and gives back just that one. It is stopped at the end of each
        // pass, including those where it was never started, so stopping it then must change
        // nothing.
        QMVUIProcessBar::Held other;
        if (replaced == 1)
            other.Start(screen.get(), screen->view());
        if (replaced == 2)
            screen->StarProcessBar(true);
        screen->didStartLoad(page);
        ASSERT_TRUE(g_pNewProgress);
        // Over an overlay raised by someone else the load adds one start, giving 1; with nothing
        // in its place the load raises a new overlay, and the count is 0.
        EXPECT_EQ(g_pNewProgress->m_nCount, replaced ? 1 : 0);
        screen->didFinishLoad(page);
        EXPECT_EQ(bool(g_pNewProgress), replaced != 0) << "the load lowers its own start only";
        other.Stop();
        // The start made by the screen itself is separate from the one for the page load, so it
        // needs its own stop before the overlay can go.
        if (replaced == 2)
            screen->StopProcessBar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(g_pNewProgress);
    }
}

TEST_F(WebPagesScreen, LinksToLocalDocumentsAreRefused)
{
    Make("InfoList=甲\n甲=http://127.0.0.1:1/a\n");
    auto root = std::make_unique<qmv::Screen>();
    qmv::NavigationController navigation(std::move(root));
    // The global points to a local object, so it is set back to null before that object leaves
    // scope.
    g_navigationController = &navigation;
    EXPECT_TRUE(
        screen->shouldStartLoad(screen->contentWebView, QUrl("http://a/next.html"), qmv::NavigationType::LinkClicked));
    EXPECT_FALSE(
        screen->shouldStartLoad(screen->contentWebView, QUrl("file:///tmp/x.pdf"), qmv::NavigationType::LinkClicked));
    // The root is still the sole screen: the refused link was not opened as a document either, and
    // the ordinary link was left to the page itself.
    EXPECT_EQ(navigation.screens().size(), 1u);
    g_navigationController = nullptr;
}
