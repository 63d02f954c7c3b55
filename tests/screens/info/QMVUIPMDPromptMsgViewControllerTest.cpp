// The message page: its text and web forms replacing each other, bundle files
// by plain name only, the warning for a web form it cannot show, and the busy
// overlay and failure note of its page loads, also against a real server.
#include "screens/info/QMVUIPMDPromptMsgViewController.h"

#include "net/QMVCCommDataManager.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIProcessBar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace
{

using Page = QMVUIPMDPromptMsgViewController;

// Pending deferred deletions are carried out first, so an overlay that is only waiting to be
// deleted does not count as up.
bool OverlayUp()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return g_pNewProgress && !g_pNewProgress->isHidden();
}

// Searches the page's view and everything below it. The result is null when no alert is there.
qmv::Alert* AlertOf(Page& page)
{
    return page.view()->findChild<qmv::Alert*>();
}

class PromptPage : public ::testing::Test
{
protected:
    void SetUp() override { page.reset(qmv::make<Page>()); }
    void TearDown() override
    {
        // The page is destroyed first and its deferred deletions are run, and only then are the
        // connections released. The bundle overlay is set through a static call, so it is cleared
        // here to keep the next test from reading a directory that goes with this fixture.
        page.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMVCCommDataManager::ReleaseAllComm();
        qmv::Bundle::setOverlay({});
    }
    // A bundle overlay holding the files, by bundle-relative name.
    void Overlay(const std::vector<std::pair<QString, QByteArray>>& files)
    {
        // Names may hold a subdirectory such as "config/notice.txt", so the parent directory is
        // created before the file is opened. The overlay is switched on only after all the files
        // are written.
        for (const auto& [name, bytes] : files)
        {
            const QString path = bundle.filePath(name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        qmv::Bundle::setOverlay(bundle.path());
    }

    std::unique_ptr<Page> page;
    QTemporaryDir bundle;
};

} // namespace

TEST_F(PromptPage, TheNewsBarsPageShowsItsTextInTheTextForm)
{
    // The text starts 10 below the top and is 290 high, so it ends at 300, the height the web form
    // has.
    std::unique_ptr<qmv::Screen> made = Page::MakeMessagePage(QStringLiteral("<b>公告</b> 模拟柜台"));
    auto* shown = qobject_cast<Page*>(made.get());
    ASSERT_TRUE(shown && shown->textView());
    EXPECT_EQ(shown->view()->size(), Page::kPopoverSize);
    EXPECT_TRUE(shown->textView()->isReadOnly());
    EXPECT_EQ(shown->textView()->toPlainText(), QStringLiteral("<b>公告</b> 模拟柜台")) << "markup stays text";
    EXPECT_EQ(shown->textView()->geometry(), QRect(0, 10, 430, 290));
    EXPECT_FALSE(shown->webView());
}

TEST_F(PromptPage, TheFormsReplaceEachOther)
{
    page->showViewMsg(QStringLiteral("一"), Page::kShowText);
    // A QPointer turns null when its object is deleted, so it can tell a view that was kept from
    // one that was discarded and rebuilt.
    QPointer<QPlainTextEdit> first = page->textView();
    page->showViewMsg(QStringLiteral("二"), Page::kShowText);
    EXPECT_EQ(page->textView(), first.data()) << "the same form again keeps its view";
    EXPECT_EQ(first->toPlainText(), QStringLiteral("二"));

    // 5 is none of the page's types. The null string passed with it must not reach showMessage
    // either.
    page->showViewMsg(QString(), 5);
    EXPECT_EQ(page->textView(), first.data()) << "an unknown type changes nothing";
    EXPECT_EQ(page->showMessage, QStringLiteral("二"));
    EXPECT_FALSE(page->webView());

    // An empty address: the web form stands, with its back button, and warns.
    page->showViewMsg(QString(), Page::kShowWeb);
    // The old view may be deleted through the event queue, so that queue is run before the pointer
    // is expected to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the web form discards the text view";
    ASSERT_TRUE(page->webView() && page->backButton());
    EXPECT_EQ(page->webView()->geometry(), QRect(0, 0, 430, 300));
    // The button ends at 390 + 30 = 420, which leaves 10 to the right edge of the 430 wide form.
    EXPECT_EQ(page->backButton()->geometry(), QRect(390, 10, 30, 20));
    // The null string passed in is kept as an empty one that is not null, a difference QString
    // makes although both compare equal.
    EXPECT_TRUE(page->webURL.isEmpty() && !page->webURL.isNull());
    QPointer<qmv::WebView> web = page->webView();

    page->showViewMsg(QStringLiteral("三"), Page::kShowText);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(web);
    EXPECT_FALSE(page->backButton()) << "the back button goes with the web form";
    ASSERT_TRUE(page->textView());
    EXPECT_EQ(page->textView()->toPlainText(), QStringLiteral("三"));
}

// Covers the ways a web form can have nothing to load: no address, no file name, a scheme that is
// not for the web, and a proper address given with an unknown type. Each must raise the alert and
// leave the web view idle.
TEST_F(PromptPage, AWebFormItCannotShowWarns)
{
    const struct
    {
        QString string;
        int type;
    } cases[] = {
        {QString(), Page::kShowWeb},
        {QString(), Page::kShowHtmlFile},
        {QStringLiteral("file:///etc/passwd"), Page::kShowWeb}, // a web address only
        {QStringLiteral("javascript:alert(1)"), Page::kShowWeb},
        {QStringLiteral("http://127.0.0.1:1/"), 7},
    };
    for (const auto& c : cases)
    {
        page->showWebView(c.string, c.type);
        qmv::Alert* alert = AlertOf(*page);
        ASSERT_TRUE(alert) << c.string.toStdString() << " " << c.type;
        EXPECT_EQ(alert->title(), QStringLiteral(" 警告"));
        EXPECT_EQ(alert->message(), QStringLiteral("加载视图内容出错了啦!"));
        EXPECT_EQ(alert->buttons(), QStringList{QStringLiteral("OK")});
        // The alert is answered and its deletion carried out, so that the next round finds its own
        // alert and not this one.
        alert->answer(0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(page->webView()->isLoading());
    }
}

// secret.txt really exists one level above config, so the empty result for "../secret.txt" shows
// that the name is refused and not merely that no file was found. "../config/notice.txt" does the
// same for pages under html.
TEST_F(PromptPage, BundleFilesAreReadByPlainNameOnly)
{
    Overlay({{QStringLiteral("config/notice.txt"), "Market opens at 9:30.\r\nSecond line."},
             {QStringLiteral("config/wide.txt"), "\xe5\x85\xac\xe5\x91\x8a"},
             {QStringLiteral("html/about.html"), "<p>about</p>"},
             {QStringLiteral("secret.txt"), "outside config"}});
    const struct
    {
        QString name;
        QString shown;
    } files[] = {
        {QStringLiteral("notice.txt"), QStringLiteral("Market opens at 9:30.\r\nSecond line.")},
        {QStringLiteral("wide.txt"), QString()}, // not ASCII
        {QStringLiteral("missing.txt"), QString()},
        {QStringLiteral("../secret.txt"), QString()},
        {QStringLiteral("/etc/hostname"), QString()},
        {QStringLiteral(".."), QString()},
    };
    for (const auto& f : files)
    {
        page->showViewMsg(f.name, Page::kShowFile);
        ASSERT_TRUE(page->textView());
        EXPECT_EQ(page->showMessage, f.shown) << f.name.toStdString();
    }
    // The last name was refused, so the editor must be empty too, with nothing left of the files
    // shown before.
    EXPECT_EQ(page->textView()->toPlainText(), QString());

    EXPECT_EQ(Page::BundlePageAddress(QStringLiteral("about.html")),
              QUrl::fromLocalFile(bundle.filePath(QStringLiteral("html/about.html"))));
    for (const char* name : {"missing.html", "../config/notice.txt", "/etc/hostname", ""})
        EXPECT_TRUE(Page::BundlePageAddress(QString::fromLatin1(name)).isEmpty()) << name;
}

TEST_F(PromptPage, ALoadLowersItsOverlayOnceHoweverItEnds)
{
    page->showViewMsg(QString(), Page::kShowWeb);
    // The empty address has raised the warning. It is answered first so that only the overlay is
    // left to look at.
    if (qmv::Alert* alert = AlertOf(*page))
        alert->answer(0);
    qmv::WebView* web = page->webView();
    ASSERT_TRUE(web);
    // Stands for a view that does not belong to the page. Its failure must neither lower the
    // overlay nor count as the page's.
    qmv::WebView other;
    for (bool fail : {false, true})
    {
        page->didStartLoad(web);
        // An engine can report a second start within one load. m_nCount stays 0 for a single
        // holder, so a value of 1 here would mean that one end could not bring the overlay down.
        page->didStartLoad(web);
        ASSERT_TRUE(OverlayUp());
        EXPECT_EQ(g_pNewProgress->m_nCount, 0) << "raised once for the load";
        page->didFailLoad(&other, {});
        EXPECT_TRUE(OverlayUp()) << "another view's load is not this page's";
        if (fail)
            page->didFailLoad(web, QStringLiteral("refused"));
        else
            page->didFinishLoad(web);
        EXPECT_FALSE(OverlayUp());
        EXPECT_EQ(page->isLoadFailed(), fail);
        // Ends that arrive after the load is already over. The next round expects m_nCount to be 0
        // again, which would fail if these had upset the count.
        page->didFinishLoad(web);
        page->didFailLoad(web, QStringLiteral("again"));
    }
    auto* note = page->view()->findChild<QLabel*>(QStringLiteral("qmvPromptLoadError"));
    ASSERT_TRUE(note && page->isLoadFailed());
    EXPECT_EQ(note->text(), QStringLiteral("页面加载出错啦!"));
    EXPECT_EQ(note->geometry(), web->geometry());
    page->didStartLoad(web);
    EXPECT_FALSE(page->isLoadFailed()) << "a new load takes the note away";

    // The page goes while its page loads: the overlay goes with it.
    ASSERT_TRUE(OverlayUp());
    // The page is made to appear first, so that the disappearance that follows is a complete and
    // ordinary one.
    page->sendWillAppear(false);
    page->sendDidAppear(false);
    page->sendWillDisappear(false);
    page->sendDidDisappear(false);
    EXPECT_FALSE(OverlayUp());
    // A failure reported after the page has gone from the screen is followed by a new start, which
    // must raise the overlay again. This time destroying the page has to lower it.
    page->didFailLoad(web, QStringLiteral("stopped"));
    page->didStartLoad(web);
    ASSERT_TRUE(OverlayUp());
    page.reset();
    EXPECT_FALSE(OverlayUp());
}

// A load whose overlay was tapped away, or replaced by another caller's,
// raises it again when the engine reports its start again (a redirect or a
// followed link), and its end lowers only that start.
TEST_F(PromptPage, ALoadWhoseOverlayWentRaisesItAgainAtItsNextStart)
{
    page->showViewMsg(QString(), Page::kShowWeb);
    if (qmv::Alert* alert = AlertOf(*page))
        alert->answer(0);
    qmv::WebView* web = page->webView();
    ASSERT_TRUE(web);
    // Nothing in its place, another caller's start, or the page's own (a
    // request of the page raised after the tap).
    for (const int replaced : {0, 1, 2})
    {
        SCOPED_TRACE(replaced);
        page->didStartLoad(web);
        ASSERT_TRUE(OverlayUp());
        g_pNewProgress->done(); // tapped away
        ASSERT_FALSE(OverlayUp());
        // A separate holder of the overlay, independent of the load's own, which plays the other
        // caller in round 1.
        QMVUIProcessBar::Held other;
        if (replaced == 1)
            other.Start(page.get(), page->view());
        if (replaced == 2)
            page->StarProcessBar(true);
        ASSERT_EQ(OverlayUp(), replaced != 0);
        page->didStartLoad(web);
        ASSERT_TRUE(OverlayUp());
        // With nothing in place the load raises a new overlay and the count is 0. In rounds 1 and
        // 2 an overlay already stands with a count of 0, and the load's start makes it 1.
        EXPECT_EQ(g_pNewProgress->m_nCount, replaced ? 1 : 0);
        page->didFinishLoad(web);
        EXPECT_EQ(OverlayUp(), replaced != 0) << "the load lowers its own start only";
        // Whoever raised the overlay in this round now lets go of it, and with the load's start
        // already returned the overlay must come down.
        other.Stop();
        if (replaced == 2)
            page->StopProcessBar();
        EXPECT_FALSE(OverlayUp());
    }
}

#if defined(QMV_HAVE_WEBENGINE)
namespace
{

// Two pages, the first with a link to the second and one to a local file.
class TinyWebServer
{
public:
    TinyWebServer()
    {
        // No port is given, so the system picks a free one. Address() reads it back, which is why
        // it can be used only once the server is listening.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server,
                         [this]
                         {
                             // One signal may stand for several waiting connections, so the loop
                             // takes them until none is left.
                             while (QTcpSocket* socket = server.nextPendingConnection())
                                 QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { Answer(socket); });
                         });
    }
    QString Address(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path));
    }

private:
    // Only the start of the request is looked at. The space after "/two" makes the match exact,
    // and any other path gets the first page. The body is a byte array, so its size is the number
    // of UTF-8 bytes, as Content-Length requires, and not the number of characters.
    static void Answer(QTcpSocket* socket)
    {
        const QByteArray head = socket->readAll();
        const QByteArray body =
            head.startsWith("GET /two ")
                ? QByteArray("<html><head><title>two</title></head><body>第二页</body></html>")
                : QByteArray("<html><head><title>one</title></head><body><a id=\"next\" href=\"/two\">下一页</a>"
                             "<a id=\"local\" href=\"file:///etc/hostname\">本地</a></body></html>");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Qt sends what is still waiting to be written before it closes the connection. The socket
        // then deletes itself once it is disconnected.
        socket->disconnectFromHost();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server;
};

// Keeps the event loop turning until the condition holds or 60 seconds have passed. The condition
// is tried before any event is handled, so one that already holds returns at once.
bool WaitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(60000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The script's result arrives through a callback, so events are handled until it is there. The
// wait looks for a valid variant and not for a non-empty text, since a page may have an empty
// title.
QString TitleOf(qmv::WebView* web)
{
    QVariant title;
    web->runScript(QStringLiteral("document.title"), [&](const QVariant& value) { title = value; });
    WaitFor([&] { return title.isValid(); });
    return title.toString();
}

} // namespace

// Runs only where the web engine is built in, because it needs real loads, scripts and history.
TEST_F(PromptPage, LinksOpenInThePageAndADeadServerLeavesTheNote)
{
    TinyWebServer server;
    page->showViewMsg(server.Address("/one"), Page::kShowWeb);
    qmv::WebView* web = page->webView();
    ASSERT_TRUE(web);
    // The load must be seen to start first. Waiting only for the page to be idle could succeed
    // before the load has begun.
    ASSERT_TRUE(WaitFor([&] { return page->isLoadBusy(); }));
    ASSERT_TRUE(WaitFor([&] { return !page->isLoadBusy() && TitleOf(web) == QLatin1String("one"); }));
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(page->isLoadFailed());

    // A local file named by a page is not opened.
    web->runScript(QStringLiteral("document.getElementById('local').click()"));
    web->runScript(QStringLiteral("document.getElementById('next').click()"));
    ASSERT_TRUE(WaitFor([&] { return !page->isLoadBusy() && TitleOf(web) == QLatin1String("two"); }));
    EXPECT_EQ(web->url().path(), QStringLiteral("/two"));
    ASSERT_TRUE(page->backButton());
    page->backButton()->click();
    ASSERT_TRUE(WaitFor([&] { return !page->isLoadBusy() && TitleOf(web) == QLatin1String("one"); }));
    EXPECT_FALSE(OverlayUp());

    // Nothing is expected to listen on port 1, so the connection fails and the page has to report
    // the failure with its overlay down.
    page->showViewMsg(QStringLiteral("http://127.0.0.1:1/"), Page::kShowWeb);
    ASSERT_TRUE(WaitFor([&] { return page->isLoadFailed(); }));
    EXPECT_FALSE(page->isLoadBusy());
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(page->webView(), web) << "the web form keeps its view";
}
#endif
