/*
 * XORs a copy of the bytes with a mask made from key and position, so the input stays as it was.
 */
#include "protocol/QMVScramble.h"

namespace qmv
{

QByteArray Scramble(const QByteArray& bytes, std::string_view key)
{
    QByteArray out(bytes);
    // The modulo below needs a key length above 0.
    if (key.empty())
        key = kDefaultScrambleKey;
    for (qsizetype i = 0; i < out.size(); ++i)
    {
        const auto mask = uint8_t(key[std::size_t(i) % key.size()]) ^ uint8_t(uint32_t(i) * 131u + 7u);
        out[i] = char(uint8_t(out[i]) ^ mask);
    }
    return out;
}

} // namespace qmv
