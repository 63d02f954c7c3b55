/*
 * Checks how a 16-bit market type is taken apart by masks and sorted into index, fund and level
 * markets. The masked parts stay at their bit positions, so they can be compared with full type
 * constants.
 */
#include "foundation/QMVMarketType.h"

#include <gtest/gtest.h>

TEST(QMVMarketType, MasksKeepTheirBitsInPlace)
{
    EXPECT_EQ(MakeMarket(0x1204), 0x1000);
    EXPECT_EQ(MakeMidMarket(0x1204), 0x0200);
    EXPECT_EQ(MakeSubMarket(0x1204), 4);
    EXPECT_EQ(MakeMainMarket(0x1204), 0x1200);
    // Only the lowest hex digit is dropped here, so the main market keeps three digits.
    EXPECT_EQ(MakeMainMarket(0x46A7), 0x46A0);
}

TEST(QMVMarketType, Tests)
{
    struct Case
    {
        uint16_t type;
        int index;
        int outFund;
    };
    const Case cases[] = {
        {0x1100, 1, 0}, {0x1200, 1, 0}, {0x110E, 1, 0}, {0x1101, 0, 0}, {0x1204, 0, 0}, {0x1000, 0, 0},
        {0x2100, 0, 0}, {0x4600, 0, 1}, {0x460F, 0, 1}, {0x4610, 0, 0}, {0x4700, 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MakeIndexMarket(c.type), c.index) << std::hex << c.type;
        // The lowest digit does not matter for this test: 0x460F still counts, 0x4610 does not.
        EXPECT_EQ(MakeOutFund(c.type), c.outFund) << std::hex << c.type;
    }
    // Two types belong together when their top digit agrees.
    EXPECT_EQ(WhoMarket(0x1101, 0x1204), 1);
    EXPECT_EQ(WhoMarket(0x1101, 0x2101), 0);
}

TEST(QMVMarketType, LevelMarkets)
{
    EXPECT_TRUE(MakeLevelMarket(0x1101));
    EXPECT_TRUE(MakeLevelMarket(0x1206));
    EXPECT_FALSE(MakeLevelMarket(0x1100));
    EXPECT_FALSE(MakeLevelMarket(0x2101));
    EXPECT_TRUE(MakeSZLevelMarket(0x1201));
    EXPECT_FALSE(MakeSZLevelMarket(0x1101));
}
