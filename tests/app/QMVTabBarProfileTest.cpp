/*
 * Follows a tab from the text of a profile to the screen it opens. An item string is split at its
 * bars into a QMVPageInfoItem, QMVTabBarProfile gathers the items of [FirstPageOrder] in the order
 * of PageIDList, and GetTabBarViewControllerEx makes the page for an item. ProfileScope supplies a
 * profile read from a given text. Loading depends on the global g_pSystermConfig, so the test that
 * takes it away puts it back. The last two tests join the steps: one with the shipped profiles,
 * one with single items.
 */
#include "app/QMVTabBarProfile.h"

#include "AppFixture.h"
#include "app/QMVPageTable.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

TEST(QMVPageInfoItem, ReadsTheFieldsOfAnItemString)
{
    struct Case
    {
        const char* text;
        uint32_t id;
        const char* normal;
        const char* selected;
        const char* name;
        const char* rev1;
        const char* rev2;
        const char* background;
    };
    // The fields go by position: id, normal image, selected image, name and two extra ones; later
    // fields are dropped. The id is hexadecimal with or without 0x, so "14" is 20, and "zz" gives
    // 0. An image that does not exist leaves its field empty. The last extra field is kept as
    // text, but becomes the background just where it names existing artwork, so ".png" and "x"
    // give none.
    const Case cases[] = {
        {"100|QMVTabHome.png|QMVTabHomeSel.png|Home", 0x100, "QMVTabHome.png", "QMVTabHomeSel.png", "Home", "", "", ""},
        {"0x100|||Home|1|QMVTabBarSelectBG.png", 256, "", "", "Home", "1", "QMVTabBarSelectBG.png",
         "QMVTabBarSelectBG.png"},
        {"14||||0|.png", 0x14, "", "", "", "0", ".png", ""},
        {"|", 0, "", "", "", "", "", ""},
        {"zz|no-such-image.png||名称", 0, "", "", "名称", "", "", ""},
        {"1000|||资讯中心|1|x|extra|fields", 0x1000, "", "", "资讯中心", "1", "x", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto item = QMVPageInfoItem::CreateByString(c.text);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->m_nPageID, c.id);
        EXPECT_EQ(item->m_ImgNormal, QString::fromUtf8(c.normal));
        EXPECT_EQ(item->m_ImgSelected, QString::fromUtf8(c.selected));
        EXPECT_EQ(item->m_nsPageName, QString::fromUtf8(c.name));
        EXPECT_EQ(item->m_pRev1.View(), c.rev1);
        EXPECT_EQ(item->m_pRev2.View(), c.rev2);
        EXPECT_EQ(item->m_ImgBackground, QString::fromUtf8(c.background));
    }
    // No text means no item, whereas the lone bar above still makes one with empty fields.
    EXPECT_FALSE(QMVPageInfoItem::CreateByString(nullptr));
    EXPECT_FALSE(QMVPageInfoItem::CreateByString(""));
}

TEST(QMVTabBarProfile, ReadsPagesAndSwitches)
{
    // The bar after B adds no third page. MaxDisplay is given in hexadecimal. The colour for the
    // selected name has no line at all and is expected as 0, unlike the empty line for the normal
    // one.
    ProfileScope scope("[FirstPageOrder]\nPageIDList=A|B|\nA=1|||One\nB=4|||Two\nMaxDisplay=0x5\n"
                       "DrawNameColor=\nDrawName=1\nFixedIconWidth=70\n");
    auto& profile = scope.profile();
    ASSERT_EQ(profile.m_ayTabBarItem.size(), 2u);
    EXPECT_EQ(profile.m_ayTabBarItem[1]->m_nsPageName, QStringLiteral("Two"));
    EXPECT_EQ(profile.m_nMaxDisplay, 5);
    EXPECT_EQ(profile.m_nDrawNameColor, -1); // present but empty keeps the default
    EXPECT_EQ(profile.m_nDrawNameColorSel, 0);
    EXPECT_EQ(profile.m_nDrawName, 1);
    EXPECT_EQ(profile.m_nFixedIconWidth, 70);
    EXPECT_TRUE(profile.HaveTabBarItem());
}

TEST(QMVTabBarProfile, AGapInThePageListEndsTheReading)
{
    // The list is A, nothing, B. Reading stops at the gap, so B is lost, and so are the switches
    // that are read after the pages: MaxDisplay keeps its -1 although the profile says 3.
    ProfileScope scope("[FirstPageOrder]\nPageIDList=A||B\nA=1|||One\nB=4|||Two\nMaxDisplay=3\n");
    EXPECT_EQ(scope.profile().m_ayTabBarItem.size(), 1u);
    EXPECT_EQ(scope.profile().m_nMaxDisplay, -1);

    // C is listed but has no line of its own, which ends the reading like an empty place does.
    ProfileScope missing("[FirstPageOrder]\nPageIDList=A|C|B\nA=1|||One\nB=4|||Two\n");
    EXPECT_EQ(missing.profile().m_ayTabBarItem.size(), 1u);
}

TEST(QMVTabBarProfile, EmptyOrGarbledProfilesGiveNoTabs)
{
    for (const char* text : {"", "[FirstPageOrder]\n", "[FirstPageOrder]\nPageIDList=|||\n", "garbage\x01\xff=|\n"})
    {
        ProfileScope scope(text);
        EXPECT_FALSE(scope.profile().HaveTabBarItem());
        EXPECT_EQ(scope.profile().m_nMaxDisplay, -1);
    }
    // With the configuration moved away the global is null, and loading must then leave the
    // profile without tabs. The checks before the last line are EXPECTs, which do not return, so
    // the configuration is put back even when one fails.
    auto saved = std::move(g_pSystermConfig);
    QMVTabBarProfile profile;
    profile.LoadTabBarItem();
    EXPECT_FALSE(profile.HaveTabBarItem());
    g_pSystermConfig = std::move(saved);
}

// The shipped profiles name artwork that exists and pages the page table knows.
TEST(QMVTabBarProfile, ShippedProfilesNameKnownPagesAndArtwork)
{
    struct Shipped
    {
        QString path;
        std::vector<QString> names;
        std::vector<QString> trading; // the trading tabs
    };
    // The first profile is compiled in as a Qt resource and the second is read from the source
    // tree. The second alone has trading tabs.
    const Shipped shipped[] = {
        {QStringLiteral(":/config/QMVSystermSetting.ini"),
         {"首页", "我的自选", "股票市场", "综合排名", "资讯中心", "服务中心", "最近浏览", "网页资讯"},
         {}},
        {QStringLiteral(QT_TESTCASE_SOURCEDIR "/../sim/bundle/config/QMVSystermSetting.ini"),
         {"首页", "我的自选", "股票市场", "股票交易", "综合排名", "资讯中心", "服务中心", "最近浏览", "基金交易",
          "融资融券", "期货交易", "网页资讯"},
         {"股票交易", "基金交易", "融资融券", "期货交易"}},
    };
    for (const Shipped& profile : shipped)
    {
        SCOPED_TRACE(profile.path.toStdString());
        QFile file(profile.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ProfileScope scope(file.readAll());
        const auto& items = scope.profile().m_ayTabBarItem;
        // An ASSERT, because the loop below uses the index of an item to look up its expected
        // name.
        ASSERT_EQ(items.size(), profile.names.size());
        EXPECT_FALSE(scope.profile().m_imgHight.isEmpty());
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            const auto& item = items[i];
            EXPECT_EQ(item->m_nsPageName, profile.names[i]);
            // An image name without artwork is emptied when the item is made, as the item test
            // shows, so a name that is still there stands for an existing image.
            EXPECT_FALSE(item->m_ImgNormal.isEmpty()) << item->m_nsPageName.toStdString();
            EXPECT_FALSE(item->m_ImgSelected.isEmpty()) << item->m_nsPageName.toStdString();
            const auto page = GetTabBarViewControllerEx(0, item.get(), 1);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->controller->title(), item->m_nsPageName);
            // Compared both ways: a listed tab must be a trading page, and a tab that is not
            // listed must not be one.
            const bool trading = std::ranges::count(profile.trading, item->m_nsPageName) > 0;
            EXPECT_EQ(page->bTrading, trading) << item->m_nsPageName.toStdString();
        }
    }
}

// The fifth field decides: 1 opens the centre, while 0 or an empty field opens the other screen,
// the same for both page ids.
TEST(QMVPageTable, BothInformationPagesChooseTheCentreByTheirVariant)
{
    // A tab's profile item, and the class of the root screen it opens.
    const std::pair<const char*, const char*> cases[] = {
        {"1000|||资讯|1", "QMVUIZXCenterViewController"},
        {"10001|||资讯|1", "QMVUIZXCenterViewController"},
        {"1000|||资讯|0", "QMVUITempInformationViewController"},
        {"10001|||资讯|", "QMVUITempInformationViewController"},
        {"2000|||页面", "QMVPageFrameScreen"},
    };
    for (const auto& [text, root] : cases)
    {
        const auto item = QMVPageInfoItem::CreateByString(text);
        ASSERT_TRUE(item) << text;
        const auto page = GetTabBarViewControllerEx(0, item.get(), 1);
        ASSERT_TRUE(page) << text;
        // className() returns a C string, so the text is compared and not the pointers.
        EXPECT_STREQ(page->controller->rootScreen()->metaObject()->className(), root) << text;
    }
}
