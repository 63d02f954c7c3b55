#pragma once

#include <QByteArray>
#include <QString>

// The layout of an information article: its text split into heading, time
// and body, and the small HTML pages they are poured into.
namespace QMVInfoArticle
{
// The page templates; "[-headInfo-]", "[-timeInfo-]" and "[-bodyInfo-]" mark
// the places of heading, time and body.
extern const char* const kFullPage;
extern const char* const kBodyPage;
extern const char* const kHeadPage;

// Fills every place of the template in one pass: a value is never searched
// for places itself. Heading and time are escaped and show as text; the body
// is markup, which the article view shows without script or local files.
QString FillTemplate(const char* page, const QString& head, const QString& time, const QString& body);

struct Parts
{
    bool shown = true; // false: a titled article whose row is unknown
    QString head;
    QString time;
    QString body;
};

// The article's content (UTF-8) split for the web form. An article that
// starts "(time)标题:" takes its heading from its row's title (rowTitle; null
// when the row is unknown), one with a bracketed time otherwise from the
// screen's title; anything else shows whole, under its first bytes.
Parts Layout(const QByteArray& content, const QString* rowTitle, const QString& screenTitle);

} // namespace QMVInfoArticle
