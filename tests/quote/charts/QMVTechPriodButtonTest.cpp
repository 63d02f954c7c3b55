/*
 * Checks how a row of period buttons divides its rectangle and which command a tap returns, with
 * zoom taps leaving the chosen period alone.
 */
#include "quote/charts/QMVTechPriodButton.h"

#include <gtest/gtest.h>

TEST(QMVTechPriodButton, LaysOutEqualButtonsAndAnswersTheOneTapped)
{
    QMVTechPriodButton row;
    EXPECT_EQ(row.GetClickID({10, 10}), -1) << "hidden";
    row.SetSpace(5);
    row.SetShow(1);
    row.SetSize({100, 0, 700, 23}, 2);
    EXPECT_EQ(row.m_nWidth, 55);
    EXPECT_EQ(row.m_rcFirst.left, 102);
    EXPECT_EQ(row.m_rcFirst.right, 155);
    // The buttons repeat every 60 pixels, a width of 55 plus the space of 5, so button 9 starts at
    // 102 + 540 = 642.
    EXPECT_EQ(row.ButtonRect(9).left, 102 + 9 * 60);
    row.SetPriodIndex(1662);
    EXPECT_EQ(row.GetClickID({102 + 9 * 60 + 1, 5}), 1655);
    EXPECT_EQ(row.GetClickID({103, 5}), 1654);
    EXPECT_EQ(row.GetSelect(), 1662) << "zoom leaves the period";
    EXPECT_EQ(row.GetClickID({102 + 7 * 60 + 1, 5}), 1663);
    EXPECT_EQ(row.GetSelect(), 1663);
    // Too narrow for a pixel a button: the layout stays.
    row.SetSize({0, 0, 8, 23}, 2);
    EXPECT_EQ(row.m_nWidth, 55);
    row.InitOutFund();
    EXPECT_EQ(row.GetCount(), 3);
    EXPECT_EQ(row.GetPriodByIndex(1), 1662);
    // Indexes past either end give -1.
    EXPECT_EQ(row.GetPriodByIndex(3), -1);
    EXPECT_EQ(row.GetPriodByIndex(-1), -1);
}
