#include "quote/core/QMVQuoteHost.h"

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
    g_pQuoteHost = host;
}
