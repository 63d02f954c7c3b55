/*
 * Checks the static ranking helpers of QMVPaimingItem against literal tables. Given a market code,
 * they fill its menu, filter a ranking item for that market, and turn an item into the column a
 * list sorts by. A menu command goes through CommandToItem first, and its item then goes to
 * GetPaimingCol with the same market.
 */
#include "quote/lists/QMVPaimingItem.h"

#include "foundation/QMVCMenuData.h"

#include <gtest/gtest.h>

namespace
{

// Keeps the menu's order, so the comparisons below fix the order of the entries as well as their
// names.
QStringList Labels(uint16_t market)
{
    QMVCMenuData menu;
    QMVPaimingItem::GetPaimingMenu(&menu, market);
    QStringList labels;
    for (int i = 0; i < menu.GetCount(); ++i)
        labels << menu.GetDataAt(i)->m_strName;
    return labels;
}

TEST(QMVPaimingItem, MenusOfferWhatEachMarketRanks)
{
    EXPECT_EQ(Labels(0x1101), QStringList({"逆序", "涨幅", "振幅", "成交量", "量比", "总值", "委比", "换手率"}));
    // Bonds have no turnover rate.
    EXPECT_EQ(Labels(0x1103), QStringList({"逆序", "涨幅", "振幅", "成交量", "量比", "总值", "委比"}));
    EXPECT_EQ(Labels(0x5100), QStringList({"逆序", "涨幅", "振幅"}));
    EXPECT_EQ(Labels(0x8100), QStringList({"逆序", "涨幅", "振幅"}));
    EXPECT_EQ(Labels(0x4100), QStringList({"逆序", "涨幅", "振幅", "成交量", "总持仓"}));
    EXPECT_EQ(Labels(0x1100), QStringList({"逆序", "涨幅", "振幅", "成交量", "总持仓"}));

    QMVCMenuData comm;
    EXPECT_EQ(QMVPaimingItem::GetPaimingMenuComm(&comm), 2);
    EXPECT_EQ(comm.GetDataAt(0)->m_nID, 3474u);
    EXPECT_EQ(comm.GetDataAt(1)->m_nID, 3416u);
}

TEST(QMVPaimingItem, ItemsAreFilteredAndTurnedIntoColumns)
{
    struct Case
    {
        int item;
        uint16_t market;
        int accepted;
        int column;
    };
    // The column does not simply follow from the accepted item: 275 is refused in 0x1100 yet leads
    // to 10058, while 4104 is accepted in 0x1101 and still gets 10057, as refused items such as 7
    // do. The market counts too: item 2 gives 10171 in 0x4100 but 10057 in 0x5100.
    const Case cases[] = {
        {6, 0x1103, 0, 10057},     {6, 0x1101, 6, 10122},       {2, 0x5100, 0, 10057}, {1, 0x5100, 1, 10070},
        {4, 0x4100, 4, 10172},     {2, 0x4100, 2, 10171},       {3, 0x1101, 3, 10060}, {5, 0x1101, 5, 10071},
        {4104, 0x110A, 0, 10057},  {4104, 0x1101, 4104, 10057}, {7, 0x110A, 0, 10057}, {275, 0x1100, 0, 10058},
        {10057, 0x1101, 0, 10057}, {10203, 0x1101, 0, 10057},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.item << " in " << std::hex << c.market);
        EXPECT_EQ(QMVPaimingItem::CalPaimingItem(c.item, c.market), c.accepted);
        EXPECT_EQ(QMVPaimingItem::GetPaimingCol(c.item, c.market), c.column);
    }
}

TEST(QMVPaimingItem, EachRankingCommandLeadsToTheColumnItsLabelNames)
{
    struct Case
    {
        int cmd;
        uint16_t market;
        int column;
    };
    const Case cases[] = {
        {2207, 0x1101, 10057}, {2208, 0x1101, 10070}, {2209, 0x1101, 10051},
        {2210, 0x1101, 10060}, {2211, 0x1101, 10067}, {2213, 0x1101, 10071},
        {2214, 0x1101, 10122}, {2212, 0x4100, 10172}, {2209, 0x4100, 10171},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(QMVPaimingItem::GetPaimingCol(QMVPaimingItem::CommandToItem(c.cmd, c.market), c.market), c.column);
    }
    // A command without a ranking item gives -1, not the 0 that stands for a refused item.
    EXPECT_EQ(QMVPaimingItem::CommandToItem(2206, 0x1101), -1);
}

} // namespace
