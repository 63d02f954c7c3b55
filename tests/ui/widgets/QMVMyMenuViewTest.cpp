/*
 * Drives the menu table and the menu action sheet on a manual clock, since a tap takes effect only
 * after a delay. SetSelect starts a delayed step: a group opens or closes after 100, and a leaf
 * reaches the delegate after 200. Opening a group inserts its rows into the very QMVCMenuData the
 * test passed in, so the tests read both the menu's count and the view's row texts. Owner keeps
 * the reports in order, and each test advances the clock to the moment just before or after a
 * step.
 */
#include "ui/widgets/QMVMyMenuView.h"

#include "platform/ActionSheet.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "ui/widgets/QMVCMenuMessageEx.h"
#include "ui/widgets/QMVMyMenuActionSheet.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// The id is signed, so ids such as -2 read as written although the menu stores them unsigned. The
// null flag tells a report without an entry from one whose id is 0.
struct Report
{
    uint32_t type;
    int32_t id;
    bool null;
};

class Owner : public QObject, public QMVCMenuMessageEx
{
public:
    std::vector<Report> reports;
    void OnMenu(uint32_t nMenuType, const QMVTMenuViewData* item) override
    {
        reports.push_back({nMenuType, item ? int32_t(item->m_nID) : 0, item == nullptr});
    }
};

// Builds one menu level of leaves named after their ids, so Leaves({11}) holds 项11. It is shared
// because a group entry keeps its level by shared pointer.
std::shared_ptr<QMVCMenuData> Leaves(std::initializer_list<int> ids)
{
    auto level = std::make_shared<QMVCMenuData>();
    for (int id : ids)
        level->AppendMenu(QMVMenuType::Leaf, uint32_t(id), QStringLiteral("项%1").arg(id));
    return level;
}

// Holds one view, 200 × 600, with the owner as delegate under menu type 7. The clock is manual
// from before the view is created until after it is deleted, so its delays pass only when a test
// advances them.
struct MenuTest : ::testing::Test
{
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        view = new QMVMyMenuView(&host);
        view->setFrame({0, 0, 200, 600});
        view->setDelegate(&owner, 7);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so the menu would go before the host and its
        // child view. Deleting the view here ends it while its menu still exists; Qt also takes it
        // off the host's list of children, so it is not deleted twice.
        delete view;
        qmv::Clock::setManual(false);
    }

    QWidget host;
    Owner owner;
    QMVMyMenuView* view = nullptr;
    QMVCMenuData menu;
};

} // namespace

TEST_F(MenuTest, ShowsAtLeastTwentyFiveRowsAndReportsATapLater)
{
    menu.AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("沪深A股"));
    menu.AppendMenu(QMVMenuType::Leaf, uint32_t(-3145729), QStringLiteral("市场"));
    menu.AppendMenu(QMVMenuType::Leaf, uint32_t(-1), QStringLiteral("无"));
    view->SetMenu(&menu);
    // Three entries are filled up to 25 rows, so rows 3 to 24 are fillers without an entry.
    EXPECT_EQ(view->m_tvMenu()->rowCount(0), 25);
    EXPECT_EQ(view->RowText(0), QString::fromUtf8(" - 沪深A股"));

    view->SetSelect(0);
    // One short of the delay of 200: nothing may be reported yet.
    qmv::Clock::advance(199);
    EXPECT_TRUE(owner.reports.empty());
    qmv::Clock::advance(1);
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].id, 1);
    EXPECT_EQ(owner.reports[0].type, 7u);

    // The report reads the current row when it fires.
    for (int row : {1, 2, 10})
    {
        view->SetSelect(row);
        qmv::Clock::advance(200);
    }
    // Three more taps add only two reports. Filler row 10 gives the null one, so just one of the
    // two entries with negative ids is reported, and under type 0 instead of the view's 7.
    ASSERT_EQ(owner.reports.size(), 3u);
    EXPECT_EQ(owner.reports[1].type, 0u);
    EXPECT_TRUE(owner.reports[2].null);
}

TEST_F(MenuTest, AFillerRowLeavesTheMarkOnTheEntryChosenBefore)
{
    menu.AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("买入"));
    menu.AppendMenu(QMVMenuType::Leaf, 2, QStringLiteral("卖出"));
    view->SetMenu(&menu);
    view->SetSelect(1);
    qmv::Clock::advance(200);
    // Row 20 is a filler, as the menu has two entries.
    view->SetSelect(20);
    qmv::Clock::advance(200);
    ASSERT_EQ(owner.reports.size(), 2u);
    EXPECT_TRUE(owner.reports[1].null) << "the filler's tap is still reported";
    // The table's mark and m_nSelectIndex are checked separately, since they have to agree on row
    // 1 after the filler's report.
    const auto marked = view->m_tvMenu()->selectedRow();
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(marked->row, 1);
    EXPECT_EQ(view->m_nSelectIndex, 1) << "a later re-choice finds the marked entry";
    view->SetSelect(21);
    qmv::Clock::advance(200);
    ASSERT_EQ(owner.reports.size(), 3u);
    EXPECT_TRUE(owner.reports[2].null);
    const auto still = view->m_tvMenu()->selectedRow();
    ASSERT_TRUE(still.has_value()) << "a second filler tap keeps the mark too";
    EXPECT_EQ(still->row, 1);
    EXPECT_EQ(view->m_nSelectIndex, 1);
    // A rebuild between a filler's tap and its report makes the default
    // entry the choice, and the report leaves that choice as it found it.
    view->SetSelect(22);
    // Entry 1 stands in row 0, so SetMenu moves the choice from row 1 to row 0 while the filler's
    // report is pending. Putting back row 1 when that report fires would undo the new default.
    view->SetDefaultID(1);
    view->SetMenu(&menu);
    ASSERT_EQ(view->m_nSelectIndex, 0);
    qmv::Clock::advance(200);
    ASSERT_EQ(owner.reports.size(), 4u);
    EXPECT_TRUE(owner.reports[3].null);
    EXPECT_EQ(view->m_nSelectIndex, 0);
}

TEST_F(MenuTest, AGroupOpensInPlaceAndReportsItsFirstLeaf)
{
    menu.AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("一"));
    menu.AppendMenu(QMVMenuType::Group, Leaves({11, 12, 13, 14}), QStringLiteral("组"));
    menu.AppendMenu(QMVMenuType::Leaf, 2, QStringLiteral("二"));
    // The default entry marks its row when shown, but does not take the tap
    // away from the group.
    view->SetDefaultID(1);
    view->SetMenu(&menu);
    EXPECT_EQ(view->m_nSelectIndex, 0);
    EXPECT_EQ(view->RowText(0), QString::fromUtf8("  - 一"));
    EXPECT_EQ(view->RowText(1), QString::fromUtf8(" ▶ 组"));
    view->SetSelect(1);
    qmv::Clock::advance(100);
    // The three top entries plus the group's four leaves make 7, and 二 moves from row 2 to row 6.
    EXPECT_EQ(menu.GetCount(), 7);
    EXPECT_EQ(view->RowText(1), QString::fromUtf8(" ▼ 组"));
    EXPECT_EQ(view->RowText(2), QString::fromUtf8("     -项11"));
    EXPECT_EQ(view->RowText(6), QString::fromUtf8(" - 二"));
    // Opening moves the choice on to the group's first leaf, which starts a delay of its own: the
    // report comes 100 + 200 after the tap.
    EXPECT_EQ(view->m_nSelectIndex, 2);
    qmv::Clock::advance(200);
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].id, 11);
    EXPECT_TRUE(view->BackButton()->isEnabled());
}

// A tap whose delayed step has not run yet gives way to the next tap: the
// step never acts on the row chosen after it.
TEST_F(MenuTest, ALaterTapTakesThePlaceOfAPendingOne)
{
    menu.AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("一"));
    menu.AppendMenu(QMVMenuType::Group, Leaves({11, 12}), QStringLiteral("组"));
    menu.AppendMenu(QMVMenuType::Leaf, 2, QStringLiteral("二"));
    view->SetMenu(&menu);

    // A leaf, then the group before the leaf is reported.
    view->SetSelect(0);
    // The leaf's report is 50 away when the group is tapped. Were it not dropped, id 1 would be
    // reported too.
    qmv::Clock::advance(150);
    view->SetSelect(1);
    qmv::Clock::advance(100);
    EXPECT_EQ(view->RowText(1), QString::fromUtf8(" ▼ 组"));
    qmv::Clock::advance(400);
    ASSERT_EQ(owner.reports.size(), 1u) << "the group's first leaf only";
    EXPECT_EQ(owner.reports[0].id, 11);

    // The group, then a leaf before the group has closed.
    owner.reports.clear();
    view->SetSelect(1);
    // With the group open, the rows are 一, 组, 项11, 项12, 二, so row 4 is id 2. Had the group's
    // pending step still closed it, row 4 would have become a filler and the report null.
    view->SetSelect(4);
    qmv::Clock::advance(400);
    EXPECT_EQ(view->RowText(1), QString::fromUtf8(" ▼ 组"));
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].id, 2);
}

// The table may be rebuilt between a tap and its step (its default entry's
// row is then marked again): the tap still goes through.
TEST_F(MenuTest, ARebuildOfTheTableDoesNotLoseAPendingTap)
{
    menu.AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("一"));
    menu.AppendMenu(QMVMenuType::Leaf, 2, QStringLiteral("二"));
    view->SetDefaultID(1);
    view->SetMenu(&menu);
    view->SetSelect(1);
    qmv::Clock::advance(100);
    // Reloading marks the default entry in row 0 again, yet the tap on row 1 must stay the one
    // reported. The two advances of 100 add up to 200, so the reload must not restart the delay
    // either.
    view->m_tvMenu()->reloadData();
    view->m_tvMenu()->layoutIfNeeded();
    qmv::Clock::advance(100);
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].id, 2);
}

TEST_F(MenuTest, ClosingAGroupRemovesEveryRowUnderIt)
{
    auto inner = Leaves({21, 22});
    auto outer = Leaves({11, 12});
    // The nested group comes after two leaves, so with the outer group open it stands in row 3.
    outer->AppendMenu(QMVMenuType::Group, inner, QStringLiteral("内"));
    menu.AppendMenu(QMVMenuType::Group, outer, QStringLiteral("外"));
    menu.AppendMenu(QMVMenuType::Leaf, 2, QStringLiteral("二"));
    view->SetMenu(&menu);
    view->SetSelect(0);
    qmv::Clock::advance(100);
    view->SetSelect(3);
    qmv::Clock::advance(100);
    // Opening the outer group adds 3 rows to the 2 there, and opening the inner one adds 2 more.
    EXPECT_EQ(menu.GetCount(), 7);
    EXPECT_EQ(view->RowText(3), QString::fromUtf8("     ▼内"));
    EXPECT_EQ(view->RowText(4), QString::fromUtf8("       -项21"));
    // Lets the report of 项21 come out before the list is cleared, so that it cannot turn up later.
    qmv::Clock::advance(200);
    owner.reports.clear();

    view->SetSelect(0);
    qmv::Clock::advance(100);
    // Five rows go at once: the outer group's three and the two that belong to the nested group.
    EXPECT_EQ(menu.GetCount(), 2);
    EXPECT_EQ(view->RowText(0), QString::fromUtf8(" ▶ 外"));
    EXPECT_EQ(view->RowText(1), QString::fromUtf8(" - 二"));
    EXPECT_FALSE(menu.GetDataAt(0)->m_bExpand);
    // Opened again, the nested group shows shut.
    view->SetSelect(0);
    qmv::Clock::advance(100);
    // Closing the outer group also reset the nested one's expanded state; a leftover ▼ would show
    // it open without its rows.
    EXPECT_EQ(view->RowText(3), QString::fromUtf8("     ▶内"));
}

TEST_F(MenuTest, WithTheToolbarGroupsStayShut)
{
    view->m_bHaveToolbar = true;
    // The same frame as in SetUp, set again so that the layout takes the toolbar into account: 600
    // - 44 = 556 is left for the table.
    view->setFrame({0, 0, 200, 600});
    EXPECT_EQ(view->m_tvMenu()->height(), 600 - 44);
    EXPECT_FALSE(view->m_tbToolbar()->isHidden());
    EXPECT_FALSE(view->BackButton()->isEnabled());
    EXPECT_TRUE(view->BackButton()->text().isEmpty());
    menu.AppendMenu(QMVMenuType::Group, Leaves({11}), QStringLiteral("组"));
    menu.AppendMenu(QMVMenuType::Leaf, uint32_t(-2), QStringLiteral("开"));
    menu.AppendMenu(QMVMenuType::Leaf, 5, QStringLiteral("五"));
    view->SetMenu(&menu);
    view->SetSelect(0);
    view->SetSelect(1);
    qmv::Clock::advance(300);
    // Still the three top entries: no group row was inserted.
    EXPECT_EQ(menu.GetCount(), 3);
    // The tap on the entry with id -2 brings no report, even after 300.
    EXPECT_TRUE(owner.reports.empty());
    // An ordinary leaf is still reported with the toolbar on.
    view->SetSelect(2);
    qmv::Clock::advance(200);
    EXPECT_EQ(owner.reports.size(), 1u);
}

TEST_F(MenuTest, OpenWithIDFollowsThePathToTheEntry)
{
    auto group = Leaves({11, 12, 13});
    menu.AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("一"));
    menu.AppendMenu(QMVMenuType::Group, group, QStringLiteral("组"));
    int index = -1;
    EXPECT_TRUE(QMVMyMenuView::FindMenuByID(13, &menu, &index));
    // The index is that of the top-level entry leading to the id: 13 lies inside the group in row
    // 1, so it is 1 and not 13's place within the group.
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(QMVMyMenuView::FindMenuByID(0, &menu, &index));
    view->SetMenu(&menu);
    view->OpenWithID(13, &menu);
    // The group opens within the call, with no delay of 100: 一, 组, 项11 and 项12 take rows 0 to 3,
    // so 项13 is row 4. Only the report waits.
    EXPECT_EQ(view->m_nSelectIndex, 4);
    qmv::Clock::advance(200);
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].id, 13);
    // Not found: the first leaf reached through the first entries.
    view->OpenWithID(-5, &menu);
    qmv::Clock::advance(200);
    EXPECT_EQ(owner.reports.back().id, 1);
}

// Walks down into a group and back again. Each level has its own base sheet, which replaces the
// one before it after a delay of 100, so m_baseSheet() is fetched anew after each answer.
TEST(QMVMyMenuActionSheet, ALevelAtATimeWithCancelGoingBack)
{
    qmv::Clock::setManual(true);
    qmv::Window window;
    Owner owner;
    auto root = std::make_shared<QMVCMenuData>();
    root->AppendMenu(QMVMenuType::Leaf, 1, QStringLiteral("加入自选"));
    root->AppendMenu(QMVMenuType::Group, Leaves({11, 12}), QStringLiteral("更多"));
    // The sheet deletes itself when done; the QPointer turns null then, which the end of the test
    // checks.
    QPointer<QMVMyMenuActionSheet> sheet = new QMVMyMenuActionSheet(window.canvas());
    sheet->setDelegate(&owner);
    sheet->SetActionSheet(42, root);
    QApplication::processEvents();
    ASSERT_TRUE(sheet->m_baseSheet());
    EXPECT_EQ(sheet->m_baseSheet()->buttons(),
              (QStringList{QStringLiteral("加入自选"), QStringLiteral("更多"), QStringLiteral("取消")}));

    sheet->m_baseSheet()->answer(1);
    qmv::Clock::advance(100);
    ASSERT_TRUE(sheet->m_baseSheet());
    // The group's two leaves and the cancel button.
    EXPECT_EQ(sheet->m_baseSheet()->buttonCount(), 3);
    // Button 2 is cancel. Inside a group it returns to the level above instead of ending the menu.
    sheet->m_baseSheet()->answer(2);
    qmv::Clock::advance(100);
    ASSERT_TRUE(sheet->m_baseSheet());
    EXPECT_EQ(sheet->m_baseSheet()->buttons().first(), QStringLiteral("加入自选"));

    sheet->m_baseSheet()->answer(0);
    // Choosing a leaf removes the sheet at once, but the object has to live on until its report
    // has gone out 200 later.
    EXPECT_TRUE(sheet->IsRemoved());
    EXPECT_TRUE(owner.reports.empty());
    qmv::Clock::advance(200);
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].type, 42u);
    EXPECT_EQ(owner.reports[0].id, 1);
    // Qt leaves deferred deletions to an event loop, which this test does not run, so they are
    // delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet);
    // The clock's mode is shared by all tests, and this one has no fixture to restore it.
    qmv::Clock::setManual(false);
}
