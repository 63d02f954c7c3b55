#include "quote/indicators/QMVTechNumberText.h"

#include "foundation/QMVTextUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace
{
// The text of a value of zero (or one without a unit).
std::string ZeroText(int nDecimal, int32_t lMask)
{
    if (lMask & 0x8)
        return "  ";
    constexpr int32_t kZeroBits = 0x1F0;
    if ((lMask & kZeroBits) == 0)
        return " —";
    int decimals = 0;
    if ((lMask & kZeroBits) == kZeroBits)
    {
        if (nDecimal < 0 || nDecimal > 4)
            return "  ";
        decimals = nDecimal;
    }
    else
    {
        for (int bit = 0x10; (lMask & bit) == 0; bit <<= 1)
            ++decimals;
    }
    std::string text = " 0";
    if (decimals > 0)
        text += "." + std::string(std::size_t(decimals), '0');
    return text;
}

char SignOf(bool above, bool below, int32_t lMask)
{
    if (above)
        return (lMask & 0x1) ? ' ' : '+';
    if (below)
        return (lMask & 0x2) ? ' ' : '-';
    return ' ';
}

// A magnitude that rounds to zero takes no sign, so that a tiny fall is not "-0.00".
std::string Finish(char sign, const std::string& magnitude, int32_t lMask)
{
    std::string text;
    text.reserve(magnitude.size() + 2);
    text += qmv::IsZeroFigure(magnitude) ? ' ' : sign;
    text += magnitude;
    if (lMask & 0x4)
        text += '%';
    return text;
}

// A whole number of at least width digits, zeros in front, as "%0*" PRId64
// writes it.
std::string WholeText(int64_t whole, int width)
{
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
    std::string_view written(digits.data(), std::size_t(end - digits.data()));
    const bool minus = whole < 0;
    if (minus)
        written.remove_prefix(1);
    std::string text;
    text.reserve(std::size_t(std::max(width, 21)));
    if (minus)
        text += '-';
    const int sign = minus ? 1 : 0;
    if (width > int(written.size()) + sign)
        text.append(std::size_t(width - int(written.size()) - sign), '0');
    text += written;
    return text;
}

// A value with the given decimals, as "%.*f" writes it (the double rounded
// exactly, halves to even), without printf's format parsing and arithmetic on
// big numbers, which a quote grid paid for at every cell of every push.
std::string FixedText(double value, int decimals)
{
    std::array<char, 64> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size() - 1, value, std::chars_format::fixed, decimals);
    if (error == std::errc())
        return std::string(text.data(), std::size_t(end - text.data()));
    // Too long for the field: printf cuts it to the same 63 characters.
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// |value| / unit with the given decimals; the quotient is taken as a double
// for decimals, as a whole number otherwise.
std::string Magnitude(double quotient, int nDecimal)
{
    if (nDecimal > 0)
        return FixedText(quotient + 0.000001, nDecimal > 20 ? 20 : nDecimal);
    const double whole = std::trunc(quotient);
    const int width = nDecimal < 0 ? (nDecimal < -20 ? 20 : -nDecimal) : 0;
    if (whole >= 9.2e18 || !std::isfinite(whole))
        return FixedText(whole, 0);
    return WholeText(int64_t(whole), width);
}
} // namespace

std::string LongToString(int32_t value, int32_t lClose, int32_t lUnit, int nDecimal, int32_t lMask)
{
    if (value == 0 || lUnit <= 0)
        return ZeroText(nDecimal, lMask);
    const char sign = SignOf(value > lClose, value < lClose, lMask);
    const int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    if (nDecimal > 0)
        return Finish(sign, Magnitude(double(magnitude) / double(lUnit), nDecimal), lMask);
    const int width = nDecimal < 0 ? (nDecimal < -20 ? 20 : -nDecimal) : 0;
    return Finish(sign, WholeText(magnitude / lUnit, width), lMask);
}

std::string LongToString3(double value, double lClose, double lUnit, int nDecimal, int32_t lMask)
{
    if (lUnit == 0)
        lUnit = 1;
    if (value == 0 || !(lUnit > 0) || !std::isfinite(value) || !std::isfinite(lUnit))
        return ZeroText(nDecimal, lMask);
    const char sign = SignOf(value > lClose, value < lClose, lMask);
    return Finish(sign, Magnitude(std::fabs(value) / lUnit, nDecimal), lMask);
}

int DirectionOfText(std::string_view text, double value, double lClose)
{
    if (text.starts_with('+'))
        return 1;
    if (text.starts_with('-'))
        return -1;
    if (value != 0 && qmv::IsZeroFigure(text))
        return value > lClose ? 1 : value < lClose ? -1 : 0;
    return 0;
}

std::string VolumeText(double value)
{
    if (value > 100000000)
        return LongToString3(value, 0, 100000000, 2) + "亿";
    if (value > 10000)
        return LongToString(int32_t(value), 0, 10000, 2) + "万";
    return LongToString(int32_t(value), 0, 1, 0);
}

std::string VolumeAxisText(double value)
{
    const std::string text = VolumeText(value);
    return std::trunc(value) == 0 ? "0" : text.substr(1);
}

std::string LargeFigureText(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude > 100000000)
        return LongToString3(value, 0, 100000000, 2) + "亿";
    if (magnitude > 10000)
        return LongToString3(value, 0, 10000, 2) + "万";
    return LongToString3(value, 0, 1, 0);
}

std::string LargeFigureAxisText(double value)
{
    if (std::trunc(value) == 0)
        return "0";
    const std::string text = LargeFigureText(value);
    return text[0] == '-' ? text : text.substr(1);
}
