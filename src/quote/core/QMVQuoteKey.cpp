#include "quote/core/QMVQuoteKey.h"

namespace
{
// Keys of the quote engine start high, apart from those of the connections.
uint32_t g_lNextKey = 0x40000000;
} // namespace

uint32_t QMVNewRequestKey()
{
    // A billion keys last far longer than any run; the last one is not passed.
    return g_lNextKey < 0x7FFFFFFF ? g_lNextKey++ : g_lNextKey;
}
