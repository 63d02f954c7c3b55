/*
 * These tests check how numbers become chart texts: the sign, the division by a unit, the
 * decimals, the masks and the 万 and 亿 units. Fixed tables cover the special cases, among them the
 * texts for an empty value. The last test then compares LongToString and LongToString3 with a
 * reference built on snprintf, over many values, units and decimals.
 */
#include "quote/indicators/QMVTechNumberText.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

TEST(QMVTechNumberText, LongToStringSignsScalesAndMasks)
{
    struct Case
    {
        int32_t value, close, unit;
        int16_t decimals;
        int32_t mask;
        const char* text;
    };
    // The sign comes from comparing value with close, so 500 against 1000 is a fall, and mask 0x2
    // hides its minus. A result that shows only zeros loses its sign: -4 / 1000 gives " 0.00".
    // Zero decimals cut, so 1999 / 1000 is 1, and negative decimals pad, so 7 at -3 is 007. A
    // value of 0 has texts of its own, chosen by the mask.
    const Case cases[] = {
        {5012, 0, 100, 2, 0, "+50.12"},
        {-23, 0, 100, 2, 0, "-0.23"},
        {-4, 0, 1000, 2, 0, " 0.00"},
        {4, 0, 1000, 2, 0x4, " 0.00%"},
        {-999, 0, 1000, 0, 0, " 0"},
        {1234, 1234, 1000, 2, 0, " 1.23"},
        {1500, 1000, 1000, 2, 0x1, " 1.50"},
        {500, 1000, 1000, 2, 0x2, " 0.50"},
        {1999, 0, 1000, 0, 0, "+1"},
        {7, 0, 1, -3, 0, "+007"},
        {250, 0, 100, 1, 0x4, "+2.5%"},
        {0, 0, 100, 2, 0, " —"},
        {5, 0, 0, 2, 0, " —"},
        {0, 0, 100, 2, 0x8, "  "},
        {0, 0, 100, 3, 0x1F0, " 0.000"},
        {0, 0, 100, 6, 0x1F0, "  "},
        {0, 0, 100, 2, 0x40, " 0.00"},
        {0, 0, 100, 2, 0x10, " 0"},
        {INT32_MIN, 0, 1, 0, 0, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LongToString(c.value, c.close, c.unit, c.decimals, c.mask), c.text) << c.value << " " << c.mask;
}

TEST(QMVTechNumberText, LongToString3TakesDoublesAndAUnitOfZeroAsOne)
{
    EXPECT_EQ(LongToString3(123456789.0, 0, 100000000, 2), "+1.23");
    EXPECT_EQ(LongToString3(-42.0, 0, 0, 0), "-42");
    // -0.3 / 100 vanishes at two decimals and so loses its minus, but as the value is not zero it
    // does not become a dash.
    EXPECT_EQ(LongToString3(-0.3, 0, 100, 2), " 0.00");
    EXPECT_EQ(LongToString3(0.0, 0, 1, 2), " —");
}

TEST(QMVTechNumberText, VolumesTakeTheUnitsThatFitThem)
{
    // The limits belong to the smaller unit: 10000 is still written in full and 100000000 still in
    // 万; only values above them move on.
    const struct
    {
        double value;
        const char* text;  // with its sign
        const char* label; // as a scale label
    } cases[] = {
        {0, " —", "0"},
        {9999, "+9999", "9999"},
        {10000, "+10000", "10000"},
        {10001, "+1.00万", "1.00万"},
        {4382121, "+438.21万", "438.21万"},
        {100000000, "+10000.00万", "10000.00万"},
        {123456789, "+1.23亿", "1.23亿"},
        {4294967295.0, "+42.95亿", "42.95亿"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(VolumeText(c.value), c.text) << c.value;
        EXPECT_EQ(VolumeAxisText(c.value), c.label) << c.value;
    }
}

namespace
{
// The texts as printf made them, for the formatter that replaced it.
std::string PrintfMagnitude(double quotient, int nDecimal)
{
    char text[64];
    // The small addition lifts values that binary storage leaves just under a half: 2.675 is held
    // slightly too low and would otherwise print as 2.67. Precision is capped at 20, and snprintf
    // cuts texts beyond 63 characters, which the tested formatter has to match.
    if (nDecimal > 0)
        std::snprintf(text, sizeof text, "%.*f", int(nDecimal > 20 ? 20 : nDecimal), quotient + 0.000001);
    else
    {
        const double whole = std::trunc(quotient);
        const int width = nDecimal < 0 ? (nDecimal < -20 ? 20 : -nDecimal) : 0;
        // Values from here on approach the int64_t limit of about 9.22e18, past which the cast
        // below would be undefined, so they are printed as doubles.
        if (whole >= 9.2e18)
            std::snprintf(text, sizeof text, "%.0f", whole);
        else
            std::snprintf(text, sizeof text, "%0*" PRId64, width, int64_t(whole));
    }
    return text;
}

// The sign rule of the texts, as LongToString3 applies it.
std::string PrintfText(double value, double close, double unit, int nDecimal, int32_t mask)
{
    const std::string magnitude = PrintfMagnitude(std::fabs(value) / unit, nDecimal);
    char sign = ' ';
    if (value > close)
        sign = (mask & 0x1) ? ' ' : '+';
    else if (value < close)
        sign = (mask & 0x2) ? ' ' : '-';
    // A text is zero if it has a 0 and no other digit. The second condition matters for "inf",
    // which contains no digits and must keep its sign.
    const bool zero =
        magnitude.find_first_of("123456789") == std::string::npos && magnitude.find('0') != std::string::npos;
    return std::string(1, zero ? ' ' : sign) + magnitude + ((mask & 0x4) ? "%" : "");
}
} // namespace

TEST(QMVTechNumberText, TextsAreThoseOfPrintfForEveryScaleAndDecimals)
{
    std::vector<double> values = {-0.0,
                                  1e-12,
                                  0.004999,
                                  0.005,
                                  0.125,
                                  0.375,
                                  2.5,
                                  2.675,
                                  1.0 / 3,
                                  999.9999995,
                                  123456.789,
                                  2147483647,
                                  -2147483648.0,
                                  1e15 + 0.5,
                                  9.19e18,
                                  9.2e18,
                                  1.8e19,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min()};
    // And prices of every size as a push brings them.
    uint64_t seed = 12345;
    // The fixed seed makes every run use the same numbers. The top four bits pick a power of ten
    // from -3 to 12, and the lowest bit picks the sign.
    for (int i = 0; i < 400; ++i)
    {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double scale = std::pow(10.0, double(seed >> 60) - 3);
        values.push_back(double((seed >> 20) % 10000000) * scale * ((seed & 1) ? -1 : 1));
    }
    const double units[] = {1, 3, 100, 1000, 10000, 100000000, 0.001};
    const int decimals[] = {-25, -3, 0, 1, 2, 3, 4, 20, 25};
    for (const double value : values)
        for (const double unit : units)
            for (const int d : decimals)
                for (const int32_t mask : {0, 0x5})
                {
                    // Also skips -0.0, which compares equal to 0.
                    if (value == 0)
                        continue; // the empty-value texts, tested above
                    // ASSERT ends the test at the first mismatch, as one fault could otherwise
                    // report thousands of combinations.
                    ASSERT_EQ(LongToString3(value, 0, unit, d, mask), PrintfText(value, 0, unit, d, mask))
                        << value << " / " << unit << " at " << d;
                }
    // INT32_MIN is included because its magnitude does not fit an int32_t.
    for (const int32_t value : {1, -1, 7, 99999, -100001, 2147483647, INT32_MIN})
        for (const int32_t unit : {1, 100, 1000, 7})
            for (const int d : {-25, -4, 0, 2, 3})
                EXPECT_EQ(LongToString(value, 0, unit, d), PrintfText(value, 0, unit, d, 0))
                    << value << " / " << unit << " at " << d;
}
