/*
 * Checks the byte layout of the stock records, the comparison of two codes and the storing of
 * names in fixed fields. Names go in and come out as UTF-8 but are held as GB18030.
 */
#include "foundation/QMVStockRecords.h"

#include <gtest/gtest.h>

#include <cstddef>

TEST(QMVStockRecords, FieldsSitAtTheirWireOffsets)
{
    // The offsets must hold because the records mirror a byte format. They also give the name its
    // room: 24 - 8 is 16 bytes.
    EXPECT_EQ(offsetof(StockUserInfo, m_cStockName), 8u);
    EXPECT_EQ(offsetof(StockUserInfo, m_cShortPyjc), 24u);
    EXPECT_EQ(offsetof(StockUserInfo, m_lPrevClose), 40u);
    EXPECT_EQ(offsetof(StockUserInfo, m_l5DayVol), 44u);
    EXPECT_EQ(offsetof(StockInitInfo, m_ciStockCode), 16u);
    EXPECT_EQ(offsetof(StockInitInfo, m_l5DayVol), 28u);
}

TEST(QMVComCodeInfo, ComparesMarketTypeAndCode)
{
    CodeInfo a;
    a.m_cCodeType = 0x1101;
    SetCodeText(a, "600000");
    CodeInfo b = a;
    EXPECT_EQ(QMVComCodeInfo(&a, &b), 0);
    EXPECT_EQ(QMVComCodeInfo(nullptr, nullptr), 0);
    EXPECT_EQ(QMVComCodeInfo(&a, nullptr), 1);
    // One missing side gives 1 in either order, so the result tells equal from different but is no
    // sort order.
    EXPECT_EQ(QMVComCodeInfo(nullptr, &a), 1);

    b.m_cCodeType = 0x1201;
    EXPECT_EQ(QMVComCodeInfo(&a, &b), 1);

    b = a;
    SetCodeText(b, "600001");
    // With equal types the result is the difference of the first bytes that differ, here -1.
    EXPECT_EQ(QMVComCodeInfo(&a, &b), '0' - '1');

    // The comparison ends at a zero byte: what follows it does not count.
    SetCodeText(a, "1A");
    SetCodeText(b, "1A");
    b.m_cCode[3] = 'X';
    EXPECT_EQ(QMVComCodeInfo(&a, &b), 0);
}

TEST(QMVStockRecords, NameIsStoredAsGb18030CutAtACharacter)
{
    StockUserInfo info;
    SetStockInfoName("浦发银行", &info);
    EXPECT_EQ(GetStockInfoName(&info).View(), "浦发银行");

    // Nine two-byte characters do not fit in 16 bytes: the ninth is dropped whole.
    SetStockInfoName("一二三四五六七八九", &info);
    // Eight characters fill the 16 bytes completely, leaving no closing zero, so reading must stop
    // at the field size.
    EXPECT_EQ(GetStockInfoName(&info).View(), "一二三四五六七八");

    SetStockInfoName(nullptr, &info);
    EXPECT_TRUE(GetStockInfoName(&info).IsEmpty());
    EXPECT_TRUE(GetStockInfoName(nullptr).IsEmpty());
    SetStockInfoName("x", nullptr);
}
