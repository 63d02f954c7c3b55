#include "ui/JQWobLeftMenuProfile.h"

#include "foundation/QMVCMenuData.h"
#include "platform/Bundle.h"
#include "platform/UserDefaults.h"
#include "support/MenuText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString Text(const QMVCMenuData& menu)
{
    return testsupport::MenuText(menu, true);
}

struct LeftMenuProfile : ::testing::Test
{
    void SetUp() override { ASSERT_TRUE(bundle.isValid()); }
    void TearDown() override
    {
        qmv::Bundle::setOverlay({});
        qmv::UserDefaults::remove("LeftMenuProfile");
    }
    // A profile read from a bundle file of the text.
    std::unique_ptr<JQWobLeftMenuProfile> Profile(const char* text)
    {
        QDir(bundle.path()).mkpath("config");
        QFile file(bundle.filePath("config/JQLeftMenuProfile.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        qmv::Bundle::setOverlay(bundle.path());
        return std::make_unique<JQWobLeftMenuProfile>();
    }

    QTemporaryDir bundle;
};

} // namespace

TEST_F(LeftMenuProfile, ASectionGivesLeavesAndSubMenusAndLeavesOutTheOtherKinds)
{
    auto profile = Profile("[0x00000100]\n"
                           "a=0|买入|3803||\n"
                           "b=1|查询|sub1||\n"
                           "c=|卖出|3804||\n"
                           "d=5|特别|1||\n"
                           "e=3|隐藏|2||\n"
                           "f=0|短行|1\n"
                           "g=0||3805||\n"
                           "h=1|空的|none||\n"
                           "[sub1]\n"
                           "c=0|当日委托|0xEEF||\n");
    QMVCMenuData menu;
    EXPECT_EQ(profile->GetLeftMenuByType(0x100, &menu), 3);
    EXPECT_EQ(Text(menu), "买入=edb 查询(当日委托=eef) 卖出=edc");

    std::vector<JQWobLeftMenuData> list;
    EXPECT_EQ(profile->GetLeftMenuSPByType(0x100, &list), 6);
    EXPECT_EQ(list[2].menuType, -1); // an empty kind stays as made
    EXPECT_TRUE(list[3].IsSPMenu());

    EXPECT_EQ(profile->GetLeftMenuByType(0x200, &menu), 0);
    EXPECT_EQ(profile->GetLeftMenuBySection("", &menu), 0);
    EXPECT_EQ(profile->GetLeftMenuBySection("sub1", nullptr), 0);
}

TEST_F(LeftMenuProfile, SubMenusThatNameOneAnotherEnd)
{
    auto profile = Profile("[0x00000001]\n"
                           "a=1|甲|one||\n"
                           "b=0|尾|7||\n"
                           "[one]\n"
                           "a=0|一|1||\n"
                           "b=1|乙|two||\n"
                           "[two]\n"
                           "a=1|回到甲|ONE||\n"
                           "b=1|自己|two||\n"
                           "c=0|二|2||\n");
    QMVCMenuData menu;
    EXPECT_EQ(profile->GetLeftMenuByType(1, &menu), 2);
    EXPECT_EQ(Text(menu), "甲(一=1 乙(二=2)) 尾=7");
}

TEST_F(LeftMenuProfile, RepeatedKeysGiveAnEntryEachWithTheLastValue)
{
    auto profile = Profile("[0x00000002]\na=0|先|1||\nb=0|中|2||\na=0|后|3||\n");
    QMVCMenuData menu;
    EXPECT_EQ(profile->GetLeftMenuByType(2, &menu), 3);
    EXPECT_EQ(Text(menu), "后=3 中=2 后=3");
}

TEST_F(LeftMenuProfile, TheUserDefaultTakesThePlaceOfTheFile)
{
    const QVariantList section{QStringLiteral("0x00000100"), QStringList{"a"},
                               QVariantMap{{"a", QStringLiteral("0|自定|42||")}}};
    qmv::UserDefaults::setValue("LeftMenuProfile",
                                QVariantList{QStringList{"0x00000100"}, QVariantMap{{"0x00000100", section}}});
    auto profile = Profile("[0x00000100]\na=0|文件|1||\n");
    QMVCMenuData menu;
    EXPECT_EQ(profile->GetLeftMenuByType(0x100, &menu), 1);
    EXPECT_EQ(Text(menu), "自定=2a");
}

TEST(JQWobLeftMenuData, FieldsAndIds)
{
    JQWobLeftMenuData entry;
    EXPECT_FALSE(entry.SetValueByString(""));
    EXPECT_TRUE(entry.SetValueByString("2|沪A|0x11101|x|y"));
    EXPECT_EQ(entry.menuType, 2);
    EXPECT_EQ(entry.GetMenuID(), 0x11101);
    EXPECT_EQ(entry.GetStockMarket(), int16_t(0x1101));
    EXPECT_EQ(entry.menuEx2, "y");
    EXPECT_TRUE(entry.SetValueByString("1|子|sub||"));
    EXPECT_EQ(entry.GetMenuID(), -1);
    EXPECT_EQ(entry.GetStockMarket(), -1);
    EXPECT_EQ(entry.GetSumMenuSite(), "sub");
    EXPECT_TRUE(entry.SetValueByString("0|叶|12abc||"));
    EXPECT_EQ(entry.GetMenuID(), 12);
    EXPECT_EQ(entry.GetSumMenuSite(), "");
}
