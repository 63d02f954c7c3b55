#pragma once

#include <QByteArray>

#include <string_view>

// Scrambling of the trading link's payloads. It hides the text from a casual
// look at the stream and nothing more: it is not encryption. Each byte i is
// XORed with key byte (i mod key length) and with the low byte of i * 131 + 7;
// the same call undoes it.
namespace qmv
{

// The key of a trading link whose configuration names none.
inline constexpr std::string_view kDefaultScrambleKey = "QMV.trade";

QByteArray Scramble(const QByteArray& bytes, std::string_view key = kDefaultScrambleKey);
inline QByteArray Descramble(const QByteArray& bytes, std::string_view key = kDefaultScrambleKey)
{
    return Scramble(bytes, key);
}

} // namespace qmv
