/*
 * Builds web addresses from format texts held in the settings: a format is read by section and
 * key, then its places are filled from left to right with percent-encoded values. The format's own
 * text passes through with just its stray percent signs escaped. No state is kept between calls.
 */
#include "ui/QMVStockWebAddress.h"

#include "foundation/QMVCSystermConfig.h"

#include <QUrl>

#include <cctype>

namespace qmv
{

QString StockWebSetting(const char* key)
{
    if (!g_pSystermConfig)
        return {};
    const auto value = g_pSystermConfig->GetSysCFGInfo("SystemSetting", key, "");
    return value ? value->GetNsString() : QString();
}

namespace
{
// The format's own text: a "%" that starts no escape is a literal percent
// sign, written as "%25" so that the address stays one encoding.
QString Literal(const QString& text)
{
    QString out;
    for (qsizetype n = 0; n < text.size(); ++n)
    {
        const QChar c = text[n];
        // Both digits must lie inside the text, so "5%" becomes "5%25" while "%2F" stays. The
        // casts keep isxdigit defined for characters above 127.
        const bool escape = c == '%' && n + 2 < text.size() &&
                            std::isxdigit(static_cast<unsigned char>(text[n + 1].toLatin1())) &&
                            std::isxdigit(static_cast<unsigned char>(text[n + 2].toLatin1()));
        out += c == '%' && !escape ? QStringLiteral("%25") : QString(c);
    }
    return out;
}
} // namespace

QString FillWebAddress(const QString& format, const QStringList& values)
{
    if (format.isEmpty())
        return {};
    // Chosen once for the whole format: where "%@" occurs, a "%s" is plain text and comes out as
    // "%25s".
    const QString place = format.contains(QStringLiteral("%@")) ? QStringLiteral("%@") : QStringLiteral("%s");
    QString address;
    qsizetype from = 0;
    for (const QString& value : values)
    {
        const qsizetype at = format.indexOf(place, from);
        if (at < 0)
            break;
        address += Literal(format.mid(from, at - from));
        address += QString::fromLatin1(QUrl::toPercentEncoding(value));
        // The search goes on in the format, never in the address built so far, so a value that
        // itself holds "%@" is not filled again.
        from = at + place.size();
    }
    address += Literal(format.mid(from));
    return address;
}

QString StockCodeText(const StockUserInfo& stock)
{
    // The length stops at a zero byte or at six, so a code that fills all six needs no terminator.
    return QString::fromLatin1(stock.m_ciStockCode.m_cCode, qstrnlen(stock.m_ciStockCode.m_cCode, 6));
}

} // namespace qmv
