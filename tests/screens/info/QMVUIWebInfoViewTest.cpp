// The web information panel: the headline and article formats, the article
// page and its address, and reads that never hold up the interface.
#include "screens/info/QMVUIWebInfoView.h"

#include "platform/Clock.h"
#include "platform/TableView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <map>

namespace
{

TEST(WebInfoFormats, ParsesHeadlineRecordsAndDropsBrokenOnes)
{
    struct Case
    {
        const char* record;
        bool parsed;
        const char* key;
        const char* date;
        const char* title;
    };
    // A record reads "{$key^!@date&#title$}". The first "&#" ends the date and a later one belongs
    // to the title, so "a&#b" stays whole; an empty title is allowed. "{$}" is refused because its
    // single dollar sign cannot serve both the opening and the closing mark.
    const Case cases[] = {
        {"{$k1^!@2026-12-29&#标题$}", true, "k1", "2026-12-29", "标题"},
        {"{$k1^!@2026-12-29&#$}", true, "k1", "2026-12-29", ""},
        {"{$k1^!@d&#a&#b$}", true, "k1", "d", "a&#b"},
        {"{$k1^!@2026-12-29标题$}", false, "", "", ""}, // no "&#"
        {"{$k1^!@2026-12-29&#标题", false, "", "", ""}, // no closing "$}"
        {"k1^!@d&#t$}", false, "", "", ""},
        {"{$}", false, "", "", ""},
    };
    for (const Case& c : cases)
    {
        const auto data = QMVUIWebInfoView::CreateWebInfoData(QString::fromUtf8(c.record));
        ASSERT_EQ(data.has_value(), c.parsed) << c.record;
        // A refused record has no fields to compare, and reading them through the empty optional
        // would be undefined.
        if (!data)
            continue;
        EXPECT_EQ(data->infoItemID, QString::fromUtf8(c.key));
        EXPECT_EQ(data->infoDate, QString::fromUtf8(c.date));
        EXPECT_EQ(data->infoTitle, QString::fromUtf8(c.title));
    }
    EXPECT_EQ(QMVUIWebInfoView::ParseList(QStringLiteral("{$a^!@d&#t$}")).size(), 1u);
    // Records are separated by "|". The piece "bad" is dropped without ending the read, and the
    // trailing "|" adds no empty record, so two remain and b moves up to index 1.
    const auto list = QMVUIWebInfoView::ParseList(QStringLiteral("{$a^!@d&#t$}|bad|{$b^!@e&#u$}|"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].infoItemID, QStringLiteral("b"));
    EXPECT_EQ(QMVUIWebInfoView::ParseArticle(QStringLiteral("{$正文$}")), QStringLiteral("正文"));
    EXPECT_FALSE(QMVUIWebInfoView::ParseArticle(QStringLiteral("正文$}")));
}

TEST(WebInfoFormats, FillsTheArticlePageOnceWithTheHeadlineAndDateAsText)
{
    QMVWebInfoData data;
    // Title and date each contain the placeholder of another field. Filling the places one after
    // another over the whole page would replace those too; they have to come out as typed. The
    // article body is meant to be HTML and is inserted as it is.
    data.infoTitle = QStringLiteral("<script>x</script>[-timeInfo-]&");
    data.infoDate = QStringLiteral("[-bodyInfo-]\"");
    data.infoContent = QStringLiteral("<p>正文 [-headInfo-]</p>");
    const QString html = QMVUIWebInfoView::CreateHTMLData(&data);
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;x&lt;/script&gt;[-timeInfo-]&amp;</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">[-bodyInfo-]&quot;</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>正文 [-headInfo-]</p>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head><meta name=viewport/></head>")));
    EXPECT_TRUE(QMVUIWebInfoView::CreateHTMLData(nullptr).isEmpty());

    // The key is percent-encoded so that it stays one query value. Left raw, "&" would start
    // another parameter and "#" would cut the address off there.
    EXPECT_EQ(
        QMVUIWebInfoView::ArticleAddress(QStringLiteral("http://h/infos.php?itemid="), QStringLiteral("14&1 #/x")),
        QStringLiteral("http://h/infos.php?itemid=14%261%20%23%2Fx"));
}

// A web server of fixed answers by path; it counts what it was asked.
class PageServer
{
public:
    // No port is given, so the system picks a free one, which Address reads back. One signal may
    // announce several connections, hence the loop until none is pending. Each socket is the
    // context of its own handler, which ends with it.
    PageServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server,
                         [this]
                         {
                             while (QTcpSocket* socket = m_server.nextPendingConnection())
                                 QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                                  [this, socket] { Answer(socket); });
                         });
    }
    QString Address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Keyed by path and query exactly as they stand in the request, still percent-encoded, so an
    // entry also checks how the panel escapes its address.
    std::map<QByteArray, QByteArray> pages;
    QList<QByteArray> asked;

private:
    void Answer(QTcpSocket* socket)
    {
        const QByteArray head = socket->readAll();
        // The request line is split at spaces, so for "GET /none HTTP/1.1" piece 1 is the path.
        // value() gives an empty array where there is no such piece.
        const QByteArray path = head.split(' ').value(1);
        asked << path;
        const auto page = pages.find(path);
        const QByteArray body = page == pages.end() ? QByteArray() : page->second;
        socket->write((page == pages.end() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                      QByteArray("\r\nContent-Length: ") + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        // Closing waits until the written bytes have gone out, so the answer is not cut short.
        socket->disconnectFromHost();
    }
    QTcpServer m_server;
};

struct ArticleCatcher : QMVUIWebInfoViewDelegate
{
    void QMVUIWebInfoViewShowContent(QMVUIWebInfoView* view, const QString& html) override
    {
        from = view;
        pages << html;
    }
    QMVUIWebInfoView* from = nullptr;
    QStringList pages;
};

// The server runs in this same thread, so waiting has to keep processing events or no answer would
// ever be sent. It gives up after 20 seconds, and the condition is tested once more at the end, so
// a success in the last slice still counts.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(WebInfoPanel, ReadsHeadlinesAndArticlesWithoutWaitingForTheServer)
{
    PageServer server;
    server.pages["/titles.php?catid=14"] = QByteArray("{$14&1^!@20261229&#<b>新股</b>申购$}|{$k2^!@20261229&#二$}|");
    // The key in the list is "14&1"; this page is found only if the panel asks for it as "14%261".
    server.pages["/infos.php?itemid=14%261"] = QByteArray("{$<p>正文</p>$}");
    auto* panel = qmv::make<QMVUIWebInfoView>();
    std::unique_ptr<QMVUIWebInfoView> owner(panel);
    ArticleCatcher catcher;
    panel->setDelegate(&catcher);
    panel->webURLString = server.Address(QStringLiteral("/titles.php?catid=14"));
    panel->webTextURLString = server.Address(QStringLiteral("/infos.php?itemid="));
    panel->setFrame(QRect(0, 0, 300, 400));
    panel->setWebTitle(QStringLiteral("资讯"));
    EXPECT_EQ(panel->webTitleView->text(), QStringLiteral("资讯"));

    StockUserInfo stock{};
    panel->RequestData(&stock);
    // The read starts after the request's delay and returns at once.
    ASSERT_TRUE(WaitFor([&] { return panel->IsFetching() || !panel->ayWebInfoData.empty(); }));
    ASSERT_TRUE(WaitFor([&] { return panel->ayWebInfoData.size() == 2; }));
    EXPECT_FALSE(panel->IsFetching());
    // Forces the pending layout so that the first row has a cell to look at.
    panel->tvWebInfoView->layoutIfNeeded();
    auto* cell = static_cast<QMVUIWebInfoViewCell*>(panel->tvWebInfoView->cellAt({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lblTitle->text(), QStringLiteral("<b>新股</b>申购"));
    // Plain text is set explicitly: a label left to detect the format itself would render the tags
    // in the headline as bold type.
    EXPECT_EQ(cell->lblTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(cell->lblDate->text(), QStringLiteral("20261229"));

    // The article: asked for by its escaped key, laid out with the headline
    // as text.
    panel->didSelectRow(*panel->tvWebInfoView, {0, 0});
    ASSERT_TRUE(WaitFor([&] { return !catcher.pages.isEmpty(); }));
    EXPECT_EQ(catcher.from, panel);
    EXPECT_TRUE(catcher.pages.front().contains(QStringLiteral("&lt;b&gt;新股&lt;/b&gt;申购")));
    EXPECT_TRUE(catcher.pages.front().contains(QStringLiteral("<p>正文</p>")));

    // An article that is not in the format, and an address that answers
    // nothing, show nothing.
    panel->didSelectRow(*panel->tvWebInfoView, {0, 1});
    ASSERT_TRUE(WaitFor([&] { return server.asked.contains("/infos.php?itemid=k2"); }));
    // The wait for the request comes first. Right after the selection the read may not have begun,
    // and the panel would look idle before it had done anything.
    ASSERT_TRUE(WaitFor([&] { return !panel->IsFetching(); }));
    EXPECT_EQ(catcher.pages.size(), 1);
    panel->webURLString = server.Address(QStringLiteral("/none"));
    panel->RequestData(&stock);
    ASSERT_TRUE(WaitFor([&] { return server.asked.contains("/none") && !panel->IsFetching(); }));
    // A failed read clears the list, so the two headlines from before are not left standing as if
    // they were current.
    EXPECT_TRUE(panel->ayWebInfoData.empty());
}

} // namespace
