/*
 * These tests pin the byte offsets of the day bar and wealth product records, the rule that
 * rejects an unusable bar, and the count of records held in a block of a given length.
 */
#include "quote/indicators/QMVDayDataRecords.h"

#include <gtest/gtest.h>

#include <cstddef>

TEST(QMVDayDataRecords, BarLayoutIsTheWireLayout)
{
    EXPECT_EQ(offsetof(StockCompDayDataEx, m_lOpenPrice), 4u);
    EXPECT_EQ(offsetof(StockCompDayDataEx, m_lClosePrice), 16u);
    EXPECT_EQ(offsetof(StockCompDayDataEx, m_lTotal), 24u);
    EXPECT_EQ(offsetof(StockCompDayDataEx, m_nMessageMask), 28u);
    EXPECT_EQ(offsetof(StockCompDayDataEx, m_nNational), 30u);
    EXPECT_EQ(offsetof(KWQSLC, lLjjz), 8u);
}

TEST(QMVDayDataRecords, NoBarWithoutDateOrWithAPriceBelowOne)
{
    StockCompDayDataEx bar;
    bar.m_lDate = 20260105;
    bar.m_lOpenPrice = bar.m_lMaxPrice = bar.m_lMinPrice = bar.m_lClosePrice = 1;
    EXPECT_FALSE(VugIsNotDayData(bar));
    for (int field = 0; field < 5; ++field)
    {
        // Each round damages a fresh copy, so one field is wrong at a time: rounds 0 to 3 set a
        // price to -5 or 0, round 4 clears the date.
        StockCompDayDataEx broken = bar;
        int32_t* prices[] = {&broken.m_lOpenPrice, &broken.m_lMaxPrice, &broken.m_lMinPrice, &broken.m_lClosePrice};
        if (field == 4)
            broken.m_lDate = 0;
        else
            *prices[field] = field % 2 ? 0 : -5;
        EXPECT_TRUE(VugIsNotDayData(broken)) << field;
    }
}

TEST(QMVDayDataRecords, WealthProductBlockCounts)
{
    EXPECT_EQ(KWQSLCRecordCount(0), 0);
    EXPECT_EQ(KWQSLCRecordCount(36), 0);
    EXPECT_EQ(KWQSLCRecordCount(47), 0);
    // The figures fit 36 leading bytes and records of 12: (47 - 36) / 12 gives 0, (60 - 36) / 12
    // gives 2.
    EXPECT_EQ(KWQSLCRecordCount(60), 2);
}
