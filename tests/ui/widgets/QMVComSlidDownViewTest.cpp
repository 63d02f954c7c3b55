/*
 * Exercises the drop-down list in its inline and popover forms, and the question asked before an
 * account is deleted. The flags, frame and tableData are set before doShowList, which works out
 * the list's size from them. Owner, as the delegate, collects the chosen and deleted rows for the
 * tests to compare.
 */
#include "ui/widgets/QMVComSlidDownView.h"

#include "platform/Alert.h"
#include "platform/Popover.h"
#include "platform/Window.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

class Owner : public QObject, public QMVComSlidDownViewDelegate
{
public:
    std::vector<int> chosen;
    std::vector<int> deleted;
    void OnComboxSel(uint32_t id, int row, const QString&) override
    {
        // Checked on each choice: a list whose id was not set reports 0.
        EXPECT_EQ(id, 0u);
        chosen.push_back(row);
    }
    void didDelectSelectRow(QMVComSlidDownView*, int row) override { deleted.push_back(row); }
};

// Rows count from 0: Rows(3) gives 第0项, 第1项 and 第2项.
QStringList Rows(int n)
{
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << QStringLiteral("第%1项").arg(i);
    return rows;
}

} // namespace

TEST(QMVComSlidDownView, InlineListGrowsUnderItsButtonAndShutsAgain)
{
    qmv::Window window;
    auto* list = new QMVComSlidDownView(window.canvas());
    list->setFrame({100, 300, 200, 35});
    list->tableData = Rows(12);
    list->doShowList();
    // Twelve rows are cut to five: 5 × 35 = 175 for the list, and the button's 35 above it makes
    // 210.
    EXPECT_EQ(list->frame(), QRect(100, 300, 200, 210));
    EXPECT_EQ(list->ListTarget(), QRect(0, 35, 200, 175));
    EXPECT_FALSE(list->bHidden);
    list->doShowList();
    EXPECT_TRUE(list->bHidden);
    // Shutting sets bHidden at once, but the frame still has its open height at this point.
    EXPECT_EQ(list->frame(), QRect(100, 300, 200, 210));

    auto* upward = new QMVComSlidDownView(window.canvas());
    upward->setFrame({100, 300, 200, 35});
    upward->m_bShowFromBottom = true;
    upward->tableData = Rows(2);
    upward->doShowList();
    // Two rows and the button take 3 × 35 = 105. The top moves up by that whole height, from 300
    // to 195, so the bottom edge lies at 300.
    EXPECT_EQ(upward->frame(), QRect(100, 300 - 105, 200, 105));
}

TEST(QMVComSlidDownView, RowCountsOfBothModes)
{
    QMVComSlidDownView list;
    struct Case
    {
        bool popover;
        int most;
        int rows;
        int shown;
    };
    // Inline, the button counts as a row: min(12, 5) + 1 = 6, and an empty list still shows 1. A
    // popover has no such row: min(20, 8) = 8.
    const Case cases[] = {{false, 5, 12, 6}, {true, 8, 20, 8}, {false, 5, 0, 1}, {false, 5, 3, 4}};
    for (const auto& c : cases)
    {
        list.m_bTechSlider = c.popover;
        list._maxRowCount = c.most;
        list.tableData = Rows(c.rows);
        EXPECT_EQ(list.ShownRows(), c.shown);
    }
}

TEST(QMVComSlidDownView, APopoverChoiceTellsTheOwnerAndCloses)
{
    qmv::Window window;
    Owner owner;
    auto* list = new QMVComSlidDownView(window.canvas());
    list->setDelegate(&owner);
    list->m_bTechSlider = true;
    list->setFrame({100, 100, 120, 35});
    list->tableData = Rows(3);
    list->SetTitle(QStringLiteral("第1项"));
    list->doShowList();
    ASSERT_TRUE(list->popoverVC());
    // The list is as tall as its three rows: the last is not cut.
    EXPECT_EQ(list->popoverVC()->content()->height(), 3 * list->m_nCellHeight);
    // The path is section 0, row 2, the last of the three rows.
    list->didSelectRow(*list->listView(), {0, 2});
    EXPECT_EQ(owner.chosen, (std::vector<int>{2}));
    EXPECT_EQ(list->m_SelStr, QStringLiteral("第2项"));
    // The popover has begun to close but still exists, so it can be asked.
    EXPECT_TRUE(list->popoverVC()->isClosing());
}

TEST(QMVComSlidDownView, DeletingAnAccountAsksFirst)
{
    qmv::Window window;
    window.show();
    Owner owner;
    auto* list = new QMVComSlidDownView(window.canvas());
    list->setDelegate(&owner);
    list->isJYSlider = true;
    list->setFrame({100, 100, 200, 35});
    list->tableData = Rows(2);
    list->doDelectAccount(9);
    // Index 9 is beyond the two rows and is brought back to the last one, 1.
    EXPECT_EQ(list->m_DelectIndex, 1);
    auto* alert = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window.canvas()));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("删除帐号"));
    EXPECT_EQ(alert->message(), QStringLiteral("确定要删除\r\n 帐号: 第1项"));
    // Button 1 declines, so the owner hears nothing; button 0 further down confirms.
    alert->answer(1);
    EXPECT_TRUE(owner.deleted.empty());
    list->doDelectAccount(0);
    qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window.canvas()))->answer(0);
    EXPECT_EQ(owner.deleted, (std::vector<int>{0}));
    EXPECT_EQ(list->bitBtnCounts, 1);
}
