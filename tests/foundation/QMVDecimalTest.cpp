/*
 * Checks that decimal numbers survive parsing, rounding, comparing and printing without the error
 * a binary fraction would bring. A value is an integer count of units plus a number of decimals,
 * so the edge cases sit at the 64-bit limits.
 */
#include "foundation/QMVDecimal.h"

#include <gtest/gtest.h>

using qmv::Decimal;

TEST(Decimal, ParsesAndFormatsExactly)
{
    struct Case
    {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"12.50", "12.50"},
        {"-0.05", "-0.05"},
        {" +7. ", "7"},
        {".5", "0.5"},
        {"0", "0"},
        {"10.00000001", "10.00000001"},
        {"-9223372036854775807", "-9223372036854775807"},
    };
    for (const Case& c : cases)
    {
        const auto value = Decimal::Parse(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->ToString(), c.shown) << c.text;
    }
    // Among these are nine decimals, where eight still pass, and a number one above the largest
    // 64-bit value.
    for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "1e5", "0.000000001", "9223372036854775808", "abc", "１"})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
}

TEST(Decimal, RoundsHalfAwayFromZeroAndComparesAcrossScales)
{
    EXPECT_EQ(Decimal::Parse("10.005")->ToString(2), "10.01");
    EXPECT_EQ(Decimal::Parse("-10.005")->ToString(2), "-10.01");
    EXPECT_EQ(Decimal::Parse("10.004")->ToString(2), "10.00");
    EXPECT_EQ(Decimal::Parse("3")->ToString(3), "3.000");
    // One more decimal would need ten times the units, which no longer fits, so there is no
    // result.
    EXPECT_FALSE(Decimal::Parse("9223372036854775807")->Rounded(1));

    EXPECT_EQ(*Decimal::Parse("1.50"), *Decimal::Parse("1.5"));
    EXPECT_LT(*Decimal::Parse("-0.01"), Decimal());
    // Both hold the same units at different scales, and scaling one up to match would overflow.
    EXPECT_GT(*Decimal::Parse("9223372036854775807"), *Decimal::Parse("922337203685477580.7"));
    EXPECT_TRUE(Decimal::Parse("0.00")->IsZero());
    EXPECT_EQ(Decimal::FromUnits(-5, 1).ToString(), "-0.5");
    // The lowest value has no positive counterpart in 64 bits, so it cannot simply be negated for
    // printing.
    EXPECT_EQ(Decimal::FromUnits(INT64_MIN, 0).ToString(), "-9223372036854775808");
}
