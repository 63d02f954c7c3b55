// The information tab's pages of the simulator's web server: pages that
// link to one another, the report as a well-formed PDF, and a 404 page.
#include "sim/WebPages.h"

#include "sim/Market.h"
#include "sim/WebServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

const sim::Market& TheMarket()
{
    static const sim::Market market{5, QDate(2026, 12, 29), 200};
    return market;
}

QStringList Links(const QByteArray& page)
{
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (const auto& match : href.globalMatch(QString::fromUtf8(page)))
        links << match.captured(1);
    return links;
}

} // namespace

TEST(SimWebPages, MenuPagesAndArticlesLinkToOneAnother)
{
    int status = 0;
    for (const char* path : {"/webinfo/news.html", "/webinfo/notice.html", "/webinfo/school.html"})
    {
        SCOPED_TRACE(path);
        const QByteArray page = sim::WebServer::Page(TheMarket(), path, &status);
        EXPECT_EQ(status, 200);
        // Every link of a page leads to a page that is there.
        const QStringList links = Links(page);
        EXPECT_FALSE(links.isEmpty());
        for (const QString& link : links)
        {
            sim::WebServer::Page(TheMarket(), link.toUtf8(), &status);
            EXPECT_EQ(status, 200) << link.toStdString();
        }
    }
    const QStringList news = Links(sim::WebServer::Page(TheMarket(), "/webinfo/news.html", &status));
    EXPECT_TRUE(news.contains(QStringLiteral("/webinfo/article/1.html")));
    EXPECT_TRUE(news.contains(QStringLiteral("/webinfo/docs/weekly.pdf")));
    EXPECT_TRUE(Links(sim::WebServer::Page(TheMarket(), "/webinfo/article/1.html", &status))
                    .contains(QStringLiteral("/webinfo/news.html")));

    for (const char* missing : {"/webinfo/article/0.html", "/webinfo/article/99.html", "/webinfo/none.html"})
    {
        sim::WebServer::Page(TheMarket(), missing, &status);
        EXPECT_EQ(status, 404) << missing;
    }
    // Outside /webinfo/ the other pages stay as they were.
    EXPECT_FALSE(sim::WebInfoPage(TheMarket(), "/news/1"));
}

TEST(SimWebPages, TheReportIsAWellFormedPdf)
{
    int status = 0;
    const QByteArray pdf = sim::WebServer::Page(TheMarket(), "/webinfo/docs/weekly.pdf?x=1", &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(pdf, sim::ResearchReportPdf(TheMarket().DateOfDay(0)));
    ASSERT_TRUE(pdf.startsWith("%PDF-1.4\n"));
    ASSERT_TRUE(pdf.endsWith("%%EOF\n"));
    // The cross-reference table points at each object, and startxref at the table.
    const qsizetype start = pdf.lastIndexOf("startxref\n") + 10;
    const qsizetype xref = pdf.mid(start, pdf.indexOf('\n', start) - start).toLongLong();
    ASSERT_EQ(pdf.mid(xref, 5), "xref\n");
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int count = lines[1].split(' ')[1].toInt();
    EXPECT_EQ(count, 8);
    for (int object = 1; object < count; ++object)
    {
        const qsizetype offset = lines[2 + object].left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj\n")) << object;
    }
    // The content stream's length is what it says.
    const qsizetype stream = pdf.indexOf("stream\n") + 7;
    const qsizetype length = pdf.mid(pdf.indexOf("/Length ") + 8, 12).split(' ').front().toLongLong();
    EXPECT_EQ(pdf.mid(stream + length, 9), "endstream");
}
