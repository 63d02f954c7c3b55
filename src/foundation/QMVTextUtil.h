#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splits text at every occurrence of the delimiter (a whole string, not a set
// of characters) into pieces appended to ay, which is emptied first when
// bClear is set. Empty inner pieces become empty buffers; an empty piece after
// the last delimiter is not added. The number of pieces in ay; 0 for NULL text.
// An empty or NULL delimiter leaves the text whole.
int QMVAnalyzeStr(const char* text, const char* delimiter, std::vector<QMVCHqDataBuffer>& ay, bool bClear);
// The same split, into strings (each piece read as UTF-8, else GB18030).
int QMVAnalyzeStrNS(const char* text, const char* delimiter, QStringList& ay, bool bClear);

// Index of the first string equal to str; -1 when absent, when the list is
// empty or str is null.
int FindStringByArray(const QStringList& ay, const QString& str);

// A string from C text read as UTF-8, or as GB18030 when it is not UTF-8 (the
// encoding of older files and servers). Null for NULL.
QString AllocMultChar(const char* text);

// The GB18030 bytes of a fixed field of len bytes (up to its first zero) as a
// string; one space for no field, a length below 1 or a field starting with
// a zero byte.
QString ChangeGBKToUTF8Ex(const char* bytes, int len);

// Number text, independent of the locale.
namespace qmv
{
// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);
// The value of the leading decimal digits after blanks and an optional sign
// ("12ab" is 12); 0 without digits. Values beyond 32 bits saturate.
int32_t TextToInt(std::string_view text);
// As TextToInt, but text beginning "0x" or "0X" is read as hexadecimal (the
// bits are kept, so "0xFFFFFFFF" is -1).
int32_t TextToIntAuto(std::string_view text);
// Whether the whole text (blanks around it allowed) is a decimal integer that
// fits 32 bits; the value in out.
bool ParseInt(std::string_view text, int32_t& out);
// The number with a point, always '.', and the given decimals (0 to 9). A value
// that rounds to zero has no sign: -0.001 with two decimals is "0.00".
std::string FormatFixed(double value, int decimals);
// Whether number text shows no digit but 0 ("0.00", "-0", "000"): a figure
// that rounds to zero, which is written without a sign.
bool IsZeroFigure(std::string_view text);
} // namespace qmv
