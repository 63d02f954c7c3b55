#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmv
{
// An exact decimal number for money, prices and quantities: a signed 64-bit
// count of units of 10^-scale. Text is read and written with '.' whatever the
// locale; no floating point is involved.
class Decimal
{
public:
    static constexpr int kMaxScale = 8;

    Decimal() = default;
    // units / 10^scale; scale is clamped to 0..kMaxScale.
    static Decimal FromUnits(int64_t units, int scale);

    // "123", "-0.50", "+7.", ".5" with blanks around; nothing for other text,
    // more than kMaxScale decimals or a value beyond 64 bits of units.
    static std::optional<Decimal> Parse(std::string_view text);

    int64_t Units() const { return m_units; }
    int Scale() const { return m_scale; }
    bool IsZero() const { return m_units == 0; }
    bool IsNegative() const { return m_units < 0; }

    // The value with exactly `decimals` places (clamped to 0..kMaxScale),
    // rounded half away from zero; nothing when it no longer fits.
    std::optional<Decimal> Rounded(int decimals) const;
    // The text with the number's own places ("12.50").
    std::string ToString() const;
    // The text with the given places, rounded half away from zero.
    std::string ToString(int decimals) const;

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

private:
    int64_t m_units = 0;
    int m_scale = 0;
};
} // namespace qmv
