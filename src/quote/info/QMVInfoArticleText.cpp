#include "quote/info/QMVInfoArticleText.h"

#include <QStringDecoder>

#include <array>
#include <string_view>

namespace QMVInfoArticle
{

const char* const kFullPage =
    "<html><head><meta name=viewport content=width=320/></head><body><h2 align=center><font color=#C7C7C7 "
    "size=5>[-headInfo-]</font></h2><p><h3 align=right><font color=#696969>[-timeInfo-]</font></h3><font "
    "color=#C7C7C7 size=4>[-bodyInfo-]</font></body></html>";
const char* const kBodyPage =
    "<html><head><meta name=viewport content=width=320/></head><body><h2 align=center><font color=#C7C7C7 "
    "size=5></font></h2><p><h3 align=right><font color=#696969></font></h3><font color=#C7C7C7 "
    "size=4>[-bodyInfo-]</font></body></html>";
const char* const kHeadPage =
    "<html><head><meta name=viewport content=width=320/></head><body><h2 align=center><font color=#C7C7C7 "
    "size=5>[-headInfo-]</font></h2><p><h3 align=right><font color=#696969>[-timeInfo-]</font></h3><font "
    "color=#C7C7C7 size=4></font></body></html>";

QString FillTemplate(const char* page, const QString& head, const QString& time, const QString& body)
{
    const QString escapedHead = head.toHtmlEscaped();
    const QString escapedTime = time.toHtmlEscaped();
    const std::array<std::pair<std::string_view, const QString*>, 3> places = {{
        {"[-headInfo-]", &escapedHead},
        {"[-timeInfo-]", &escapedTime},
        {"[-bodyInfo-]", &body},
    }};
    const std::string_view text(page ? page : "");
    QString out;
    std::size_t at = 0;
    while (at < text.size())
    {
        bool replaced = false;
        if (text[at] == '[')
            for (const auto& [mark, value] : places)
                if (text.substr(at, mark.size()) == mark)
                {
                    out += *value;
                    at += mark.size();
                    replaced = true;
                    break;
                }
        if (replaced)
            continue;
        const std::size_t next = text.find('[', at + 1);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        out += QString::fromLatin1(text.data() + at, qsizetype(end - at));
        at = end;
    }
    return out;
}

namespace
{
// The bytes as text; empty when they are not whole UTF-8 characters.
QString WholeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}

// The time between the first "(" and the first ")", when it stands before it.
QString TimeBetween(const QByteArray& content, qsizetype open, qsizetype close)
{
    if (open < 0 || close <= open)
        return {};
    return QString::fromUtf8(content.mid(open + 1, close - open - 1));
}
} // namespace

Parts Layout(const QByteArray& content, const QString* rowTitle, const QString& screenTitle)
{
    static const QByteArray titleMark = QByteArray("标题:");
    Parts parts;
    const qsizetype close = content.indexOf(')');
    const qsizetype open = content.indexOf('(');
    const qsizetype lineEnd = content.indexOf("\r\n");
    const QByteArray lead = content.mid(close + 1, 7);

    if (lead.startsWith(titleMark))
    {
        if (!rowTitle)
        {
            parts.shown = false;
            return parts;
        }
        parts.head = *rowTitle;
        // A tag such as "【个股快讯】" and the letter after it go.
        if (parts.head.startsWith(QStringLiteral("【")))
            parts.head = parts.head.mid(7);
        parts.time = TimeBetween(content, open, close);
        // Everything after the first CR (the whole text without a line end).
        QByteArray body = lineEnd < 0 ? content : content.mid(lineEnd + 1);
        parts.body = QString::fromUtf8(body.replace("\r\n", "</p><p>"));
        return parts;
    }
    if (close >= 1)
    {
        parts.head = screenTitle;
        parts.time = TimeBetween(content, open, close);
        parts.body = QString::fromUtf8(content.mid(close + 1).replace("\r\n", "<BR>"));
        return parts;
    }
    parts.head = WholeUtf8(lead);
    parts.body = QString::fromUtf8(content);
    return parts;
}

} // namespace QMVInfoArticle
