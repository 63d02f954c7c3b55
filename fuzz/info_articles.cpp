// Information replies handed to an information client as if they carried its
// key, and the article text laid out and poured into the page templates.
#include "protocol/QMVCJyDataParse.h"
#include "quote/info/QMVCInfoBase.h"
#include "quote/info/QMVInfoArticleText.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QMVCInfoBase client;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The bytes as an article's text, and as a whole reply to the client.
    const QString title = QStringLiteral("【个股快讯】A股消息");
    for (const QString* row : {&title, static_cast<const QString*>(nullptr)})
    {
        const QMVInfoArticle::Parts parts = QMVInfoArticle::Layout(bytes, row, QStringLiteral("要闻"));
        QMVInfoArticle::FillTemplate(QMVInfoArticle::kFullPage, parts.head, parts.time, parts.body);
    }
    const QByteArray reply = "IphoneKey=" + QByteArray::number(client.CommKey()) + "\r\n" + bytes;
    const QMVCJyDataParse parsed(reply);
    client.m_bContent = size % 2 == 0;
    client.OnCommNotify(&parsed, nullptr);
    const QString* row = client.m_ayData.empty() ? nullptr : &client.m_ayData.front().m_newscontent;
    const QMVInfoArticle::Parts parts = QMVInfoArticle::Layout(client.m_strContent.toUtf8(), row, client.m_strTitle);
    QMVInfoArticle::FillTemplate(QMVInfoArticle::kBodyPage, parts.head, parts.time, parts.body);
    QMVInfoArticle::FillTemplate(QMVInfoArticle::kHeadPage, parts.head, parts.time, parts.body);
    return 0;
}
