/*
 * Checks the text that QMVCMsgWnd writes for a number into a caller's buffer: its sign, its
 * decimals, and the dash or blank used for a zero or an unusable unit. One table covers
 * LongToString, and the second test its double and float relatives.
 */
#include "quote/core/QMVCMsgWnd.h"

#include <gtest/gtest.h>

#include <climits>

TEST(QMVCMsgWndText, LongToString)
{
    struct Case
    {
        int32_t value;
        int32_t close;
        int32_t unit;
        int decimals;
        int32_t mask;
        const char* text;
    };
    // The sign tells the side of the close, not of zero: 9990 against 10000 gives a minus and 9990
    // / 1000 = 9.99, while an equal value gets a space. Decimals of -4 pad to four digits, so 7
    // becomes +0007.
    const Case cases[] = {
        {10230, 10000, 1000, 2, 0, "+10.23"},
        {9990, 10000, 1000, 2, 0, "-9.99"},
        {10000, 10000, 1000, 2, 0, " 10.00"},
        {10230, 10000, 1000, 2, 0x1, " 10.23"},
        {9990, 10000, 1000, 2, 0x2, " 9.99"},
        {-523, 0, 100, 2, 0x4, "-5.23%"},
        {12345, 0, 1000, 0, 0, "+12"},
        {7, 0, 1, -4, 0, "+0007"},
        {2999, 0, 1000, 3, 0, "+2.999"},
        {0, 0, 1000, 2, 0, " —"},
        {5, 0, 0, 2, 0, " —"},
        {0, 0, 1000, 2, 0x8, "  "},
        {0, 0, 1000, 2, 0x1F0, " 0.00"},
        {0, 0, 1000, 0, 0x1F0, " 0"},
        {0, 0, 1000, 6, 0x1F0, "  "},
        {0, 0, 1000, 2, 0x10, " 0"},
        {0, 0, 1000, 2, 0x60, " 0.0"},
        {0, 0, 1000, 2, 0x100, " 0.0000"},
        {INT32_MIN, 0, 1, 0, 0, "-2147483648"},
    };
    for (const auto& c : cases)
    {
        QMVCHqDataBuffer buffer;
        EXPECT_STREQ(QMVCMsgWnd::LongToString(c.value, c.close, c.unit, c.decimals, &buffer, c.mask), c.text)
            << c.value << " mask " << c.mask;
    }
    EXPECT_STREQ(QMVCMsgWnd::LongToString(1, 0, 1, 0, nullptr), "");
}

TEST(QMVCMsgWndText, DoubleAndFloat)
{
    QMVCHqDataBuffer buffer;
    // A third argument of 0 still prints here; -1 gives the dash.
    EXPECT_STREQ(QMVCMsgWnd::LongToString3(1234.5, 0, 0, 1, &buffer), "+1234.5");
    EXPECT_STREQ(QMVCMsgWnd::LongToString3(-2.5, 0, -1, 1, &buffer), " —");
    EXPECT_STREQ(QMVCMsgWnd::floatToString(6.5f, 7.0f, 1.0f, 2, &buffer), "-6.50");
    EXPECT_STREQ(QMVCMsgWnd::floatToString(6.5f, 7.0f, 0.0f, 2, &buffer), " —");
}
