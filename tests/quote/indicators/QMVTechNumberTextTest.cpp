#include "quote/indicators/QMVTechNumberText.h"

#include <gtest/gtest.h>

TEST(QMVTechNumberText, LongToStringSignsScalesAndMasks)
{
    struct Case
    {
        int32_t value, close, unit;
        int16_t decimals;
        int32_t mask;
        const char* text;
    };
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
    EXPECT_EQ(LongToString3(-0.3, 0, 100, 2), " 0.00");
    EXPECT_EQ(LongToString3(0.0, 0, 1, 2), " —");
}

TEST(QMVTechNumberText, VolumesTakeTheUnitsThatFitThem)
{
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
