/*
 * Keeps the one installed host as a plain pointer and supplies the default message boxes that a
 * host may override.
 */
#include "quote/core/QMVQuoteHost.h"

#include "foundation/QMVVugMsgBox.h"

namespace
{
QMVQuoteHost* g_pQuoteHost = nullptr;
} // namespace

QMVQuoteHost* QMVGetQuoteHost()
{
    return g_pQuoteHost;
}

void QMVSetQuoteHost(QMVQuoteHost* host)
{
    // Null uninstalls the host.
    g_pQuoteHost = host;
}

void QMVQuoteHost::Prompt(const QString& message)
{
    VugMsgBox("系统提示", message.toUtf8().constData());
}

void QMVQuoteHost::Progress(const QString& text)
{
    AfxVugMsgBoxEx(QStringLiteral("系统提示"), text, QMVTextAlignCenter, kProgressSeconds);
}
