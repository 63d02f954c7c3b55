#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number texts of the quote engine: of the charts, and of the quote
// window's value drawers, which keep them in a buffer. Every text begins with a sign character:
// '+' above the reference, '-' below it, a blank when equal or when the
// magnitude rounds to zero at its decimals (mask bit 0x1
// turns the '+' into a blank, 0x2 the '-'); then the magnitude divided by the
// unit, with nDecimal decimals (fewer than 0: a whole number padded with
// zeros to -nDecimal digits); mask bit 0x4 appends "%". A value of 0 or a
// unit of 0 or less gives the empty-value text " —", or "  " with mask bit
// 0x8, or " 0" with zero decimals picked by the bits 0x10 to 0x100.
std::string LongToString(int32_t value, int32_t lClose, int32_t lUnit, int nDecimal, int32_t lMask = 0);
// The same on a double value; a unit of 0 counts as 1, and a value or unit
// that is not a finite number gives the empty-value text.
std::string LongToString3(double value, double lClose, double lUnit, int nDecimal, int32_t lMask = 0);
// The direction a number text of these shows: 1 above its reference, -1
// below, 0 level or no figure. It is the sign character's; a figure that
// rounds to zero has lost its sign but not its direction, which value against
// lClose gives.
int DirectionOfText(std::string_view text, double value, double lClose);
// A volume in the units that fit it, sign first: above 100000000 in 亿 with
// two decimals, above 10000 in 万 with two decimals, else whole.
std::string VolumeText(double value);
// The same as a scale label: no sign, and "0" for nothing.
std::string VolumeAxisText(double value);
// A figure of either sign too large for a whole number in its place, sign
// first: beyond 100000000 in 亿, beyond 10000 in 万, with two decimals, else
// whole.
std::string LargeFigureText(double value);
// The same as a scale label: a minus kept, no other sign.
std::string LargeFigureAxisText(double value);
