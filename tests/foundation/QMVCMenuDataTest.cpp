/*
 * Checks the menu tree and the grid cell. A menu holds shared items in order, and an item can own
 * a sub-menu that points back to its parent without owning it. The cases therefore look at who
 * shares an item, when the parent pointer is set and when it is cleared. The last case follows a
 * cell through a series of updates.
 */
#include "foundation/QMVCMenuData.h"

#include "foundation/QMVGridData.h"
#include "foundation/QMVUIMessage.h"

#include <gtest/gtest.h>

TEST(QMVCMenuData, AppendsItemsAndSubMenus)
{
    QMVCMenuData menu;
    menu.AppendMenu(0, 1001, QStringLiteral("沪深A股"));
    // A null name is stored as a single blank, and so is the empty QString further down.
    menu.AppendMenu(0, 1002, static_cast<const char*>(nullptr));
    auto sub = std::make_shared<QMVCMenuData>();
    sub->AppendMenu(0, 2001, "上证A股");
    menu.AppendMenu(QMVMenuType::Group, sub, QStringLiteral("分类"));
    auto foreign = std::make_shared<QMVCMenuData>();
    // The Foreign bit is combined with Group: the sub-menu is attached, but its parent pointer
    // stays null.
    menu.AppendMenu(QMVMenuType::Group | QMVMenuType::Foreign, foreign, QString());

    EXPECT_EQ(menu.GetCount(), 4);
    EXPECT_EQ(menu.GetDataAt(0)->m_strName, QStringLiteral("沪深A股"));
    EXPECT_EQ(menu.GetDataAt(1)->m_strName, QStringLiteral(" "));
    EXPECT_EQ(menu.GetDataAt(3)->m_strName, QStringLiteral(" "));
    EXPECT_EQ(menu.GetDataAt(-1), nullptr);
    EXPECT_EQ(menu.GetDataAt(4), nullptr);
    EXPECT_EQ(sub->m_pParent, &menu);
    EXPECT_EQ(foreign->m_pParent, nullptr);
    EXPECT_EQ(menu.GetDataAt(2)->m_pSubMenu->GetDataAt(0)->m_nID, 2001u);

    // Another menu's items are added as they are; the menu itself adds nothing.
    menu.AddMenu(sub.get());
    menu.AddMenu(&menu);
    menu.AddMenu(nullptr);
    ASSERT_EQ(menu.GetCount(), 5);
    // Both menus now share one item object, so a change to it shows in both.
    EXPECT_EQ(menu.m_ayMenuInfo.back(), sub->m_ayMenuInfo.front());

    QMVTMenuViewData item;
    EXPECT_EQ(item.m_nID, 0xFFFFFFFFu);
    EXPECT_EQ(item.m_nType, 0u);
}

TEST(QMVCMenuData, CopyIsShallowAndParentsDoNotDangle)
{
    // Created outside the inner block so that it outlives the menu it is attached to.
    auto sub = std::make_shared<QMVCMenuData>();
    QMVCMenuData copy;
    {
        QMVCMenuData menu;
        menu.m_strName = QStringLiteral("行情");
        menu.m_bExpand = true;
        menu.AppendMenu(0, 1, QStringLiteral("a"));
        menu.AppendMenu(QMVMenuType::Group, sub, QStringLiteral("b"));
        // This item has to disappear: Copy replaces the content, so the count is 2 and not 3.
        copy.AppendMenu(0, 9, QStringLiteral("old"));
        copy.Copy(&menu);
        EXPECT_EQ(copy.GetCount(), 2);
        EXPECT_EQ(copy.GetDataAt(0), menu.GetDataAt(0));
        EXPECT_EQ(copy.m_strName, QStringLiteral("行情"));
        EXPECT_TRUE(copy.m_bExpand);
        copy.Copy(nullptr);
        EXPECT_EQ(copy.GetCount(), 2);
    }
    // The destroyed menu must have reset this pointer. The copy still shares the item holding the
    // sub-menu, but does not become its parent.
    EXPECT_EQ(sub->m_pParent, nullptr);
    copy.ClearMenu();
    EXPECT_EQ(copy.GetCount(), 0);
}

TEST(QMVCMenuData, RenamesByIdInTheChosenScope)
{
    // The id 7 occurs three times: at index 0, inside the sub-menu and at index 2.
    QMVCMenuData menu;
    menu.AppendMenu(0, 7, QStringLiteral("a"));
    auto sub = std::make_shared<QMVCMenuData>();
    sub->AppendMenu(0, 7, QStringLiteral("b"));
    menu.AppendMenu(QMVMenuType::Group, sub, QStringLiteral("g"));
    menu.AppendMenu(0, 7, QStringLiteral("c"));

    // Stops at the first match, so index 2 keeps "c".
    EXPECT_EQ(menu.RenameMenu(7, QStringLiteral("x"), QMVRenameMode::First), 1);
    EXPECT_EQ(menu.GetDataAt(0)->m_strName, QStringLiteral("x"));
    EXPECT_EQ(menu.GetDataAt(2)->m_strName, QStringLiteral("c"));

    // Changes all three items yet returns 1, so the result says whether something was renamed, not
    // how many. The empty name again becomes a blank.
    EXPECT_EQ(menu.RenameMenu(7, QString(), QMVRenameMode::SubMenus), 1);
    EXPECT_EQ(menu.GetDataAt(2)->m_strName, QStringLiteral(" "));
    EXPECT_EQ(sub->GetDataAt(0)->m_strName, QStringLiteral(" "));
    EXPECT_EQ(menu.RenameMenu(8, QStringLiteral("y"), 0), 0);
}

TEST(QMVGridData, SetsTextColourAndChangeFlag)
{
    EXPECT_EQ(QMVGridData::GetGridKey(3, 0), QStringLiteral("3-0"));
    QMVGridData cell;
    EXPECT_EQ(cell.clColor, QColor(Qt::white));
    EXPECT_EQ(cell.ulColor, 0u);

    cell.SetStrData("10.50", 0xFF0000, true);
    EXPECT_EQ(cell.cChanged, 0); // the old text was empty
    // The number is read as red, green, blue from the high byte down, so 0xFF0000 is pure red.
    EXPECT_EQ(cell.clColor, QColor(255, 0, 0));
    cell.SetStrData("10.51", 0x00B400, true);
    EXPECT_EQ(cell.cChanged, 1);
    // The same text again clears the flag, which describes only the latest call.
    cell.SetStrData("10.51", 0x00B400, true);
    EXPECT_EQ(cell.cChanged, 0);
    cell.SetStrData("10.52", 0x00B400, true);
    // Without the third argument a change is not flagged: "10.52" becomes "10.53", and the flag
    // left by the call before is reset.
    cell.SetStrData("10.53", 0x00B400);
    EXPECT_EQ(cell.cChanged, 0);
    cell.SetStrData(nullptr, 0x123456);
    EXPECT_TRUE(cell.nsName.isEmpty());
    EXPECT_EQ(cell.ulColor, 0x123456u);
    // 0x123456 has no alpha part, yet the colour must be opaque.
    EXPECT_EQ(cell.clColor.alpha(), 255);

    cell.ClearData();
    EXPECT_EQ(cell.clColor, QColor(Qt::white));
    EXPECT_EQ(cell.ulColor, 0u);

    const QMVUIMessage message;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(message, (QMVUIMessage{0, 0, 0}));
}
