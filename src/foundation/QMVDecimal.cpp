/*
 * Implements an exact decimal number as a 64-bit count of units and a scale, the number of digits
 * after the point. Parsing, rounding and comparison work in 128 bits and narrow only after a range
 * check, so a result that does not fit becomes nullopt instead of wrapping.
 */
#include "foundation/QMVDecimal.h"

#include <algorithm>
#include <limits>

namespace qmv
{
namespace
{
// 128 bits hold any product of a 64-bit value and a power of ten used here.
__extension__ using Wide = __int128;

constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The units of a at scale b's, widened so that no comparison overflows.
Wide Widen(int64_t units, int from, int to)
{
    // Needs to >= from, as the difference indexes the table: 15 units at scale 1 become 1500 at
    // scale 3.
    return Wide(units) * kPow10[to - from];
}
} // namespace

Decimal Decimal::FromUnits(int64_t units, int scale)
{
    Decimal d;
    d.m_units = units;
    // Only the scale is clamped, the units stay as given; the table lookups depend on this range.
    d.m_scale = std::clamp(scale, 0, kMaxScale);
    return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    while (!text.empty() && Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide units = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (const char c : text)
    {
        if (c == '.' && !point)
        {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        // Trailing zeros count too: "1.50" keeps scale 2, and digits beyond kMaxScale reject the
        // text instead of being rounded.
        if (point && ++scale > kMaxScale)
            return std::nullopt;
        units = units * 10 + (c - '0');
        // Checked after each digit, so the 128-bit value cannot overflow however long the text is.
        // The limit applies to the magnitude, before the sign.
        if (units > Wide(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        ++digits;
    }
    // Rejects empty text, a lone sign or a lone point, while "5." and ".5" are accepted.
    if (digits == 0)
        return std::nullopt;
    return FromUnits(int64_t(negative ? -units : units), scale);
}

std::optional<Decimal> Decimal::Rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, kMaxScale);
    Wide units = m_units;
    if (decimals >= m_scale)
        units = Widen(m_units, m_scale, decimals);
    else
    {
        const int64_t divisor = kPow10[m_scale - decimals];
        const Wide half = divisor / 2;
        // Division truncates toward zero, so adding half with the value's own sign rounds halves
        // away from zero: 1.25 to one decimal is (125 + 5) / 10 = 13, or 1.3, and -1.25 gives
        // -1.3.
        units = (units >= 0 ? units + half : units - half) / divisor;
    }
    // Adding decimals can push a large value out of 64 bits.
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return FromUnits(int64_t(units), decimals);
}

std::string Decimal::ToString() const
{
    const bool negative = m_units < 0;
    // Magnitude as unsigned, so the smallest value does not overflow.
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(m_units) : uint64_t(m_units);
    std::string digits = std::to_string(magnitude);
    if (m_scale > 0)
    {
        // Pads so that one digit stays before the point: 5 units at scale 3 become "0005", then
        // "0.005".
        if (digits.size() <= std::size_t(m_scale))
            digits.insert(0, std::size_t(m_scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(m_scale), 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::string Decimal::ToString(int decimals) const
{
    const auto rounded = Rounded(decimals);
    // When the rounded value does not fit, the text keeps its own scale instead.
    return rounded ? rounded->ToString() : ToString();
}

// Both sides are brought to the larger scale first, so 1.5 and 1.50 compare equal as 150 and 150.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    const Wide x = Widen(a.m_units, a.m_scale, scale);
    const Wide y = Widen(b.m_units, b.m_scale, scale);
    return x < y ? std::strong_ordering::less : (y < x ? std::strong_ordering::greater : std::strong_ordering::equal);
}
} // namespace qmv
