// Level-2 rights by panel message type.
#include "quote/core/QMVLevelRight.h"

#include <gtest/gtest.h>

TEST(LevelRight, EachPanelTypeNeedsItsCode)
{
    const struct
    {
        int type;
        const char* code;
    } cases[] = {{3418, "sdbj"}, {3651, "leve2pm"}, {3652, "mmdl"}, {3653, "ddjk"}, {3654, "zjlx"},
                 {3655, "gzzl"}, {3656, "ddzj"},    {3657, "tljd"}, {3650, ""},     {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QMVLevelRight::GetRightLevel(c.type), QString::fromLatin1(c.code)) << c.type;

    g_rights = {QStringLiteral("zjlx")};
    EXPECT_TRUE(QMVLevelRight::IsHaveLevelLogin(3654));
    EXPECT_FALSE(QMVLevelRight::IsHaveLevelLogin(3653));
    EXPECT_FALSE(QMVLevelRight::IsHaveLevelLogin(3650));
    g_rights.clear();
    EXPECT_FALSE(QMVLevelRight::IsHaveLevelLogin(3654));
}

TEST(LevelRight, TheMainRightBitAllowsThePush)
{
    QMVLevelRight right;
    EXPECT_FALSE(right.MakeHaveRight());
    right.m_nRight = 1;
    EXPECT_TRUE(right.MakeHaveRight());
    EXPECT_FALSE(right.MakeMainRight());
    right.AddMainRight();
    EXPECT_TRUE(right.MakeMainRight());
    EXPECT_TRUE(QMVLevelRight::IsHaveLevelZB(6, 1));
}
