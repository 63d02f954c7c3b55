/*
 * Drives the list controller through real mouse clicks on its laid-out table and checks the
 * selected index it stores and the calls its delegate gets. Each test builds a list with or
 * without menu texts, attaches a recording listener, then taps a cell. The cases cover a filled
 * menu, an absent one, and a delegate destroyed before the tap.
 */
#include "ui/widgets/QMVUITableViewController.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

struct Listener : QObject, QMVUITableViewControllerDelegate
{
    void DealQMVTableSelect(QMVUITableViewController* sender, int32_t index) override
    {
        // Sender and row are pushed together, so equal positions in the two vectors belong to the
        // same call.
        senders.push_back(sender);
        rows.push_back(index);
    }
    std::vector<QMVUITableViewController*> senders;
    std::vector<int32_t> rows;
};

// A list on its own view, its table laid out.
std::unique_ptr<QMVUITableViewController> MakeList(const std::optional<QStringList>& menu)
{
    auto list = std::unique_ptr<QMVUITableViewController>(qmv::make<QMVUITableViewController>());
    list->setMenuData(menu);
    list->view()->resize(300, 400);
    list->m_table->setGeometry(0, 0, 300, 400);
    list->m_table->reloadData();
    // Forces layout now, because the tests ask for cells right after this returns and run no event
    // loop.
    list->m_table->layoutIfNeeded();
    return list;
}

void Tap(qmv::TableView& table, int row)
{
    QTest::mouseClick(table.cellAt({0, row}), Qt::LeftButton);
}

} // namespace

TEST(QMVUITableViewController, ShowsItsTextsInOrderAndReportsTheTappedRow)
{
    Listener listener;
    auto list = MakeList(QStringList{"行情", "资讯", "交易"});
    list->setM_delegate(&listener);
    // Stops the test on a wrong count, since the loop and the tap below need cells 0 to 2.
    ASSERT_EQ(list->m_table->rowCount(0), 3);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(list->m_table->cellAt({0, row})->textLabel()->text(), list->m_pMenu->at(row));
        EXPECT_EQ(list->m_table->rectForRow({0, row}).height(), QMVUITableViewController::kRowHeight);
    }
    Tap(*list->m_table, 2);
    EXPECT_EQ(list->m_nSelectIndex, 2);
    // Comparing whole vectors also proves there was exactly one call: a second report would give
    // {2, 2} and fail.
    EXPECT_EQ(listener.rows, std::vector<int32_t>{2});
    EXPECT_EQ(listener.senders, std::vector<QMVUITableViewController*>{list.get()});
}

TEST(QMVUITableViewController, WithoutTextsShowsTwoEmptyMenuRowsAndTellsNobody)
{
    Listener listener;
    auto list = MakeList(std::nullopt);
    list->setM_delegate(&listener);
    EXPECT_EQ(list->ID, -1);
    ASSERT_EQ(list->m_table->rowCount(0), QMVUITableViewController::kEmptyRows);
    EXPECT_TRUE(list->m_table->cellAt({0, 0})->textLabel()->text().isEmpty());
    Tap(*list->m_table, 1);
    // The tap still moves the selection to 1; only the report to the delegate is held back.
    EXPECT_EQ(list->m_nSelectIndex, 1);
    EXPECT_TRUE(listener.rows.empty());
}

TEST(QMVUITableViewController, AGoneDelegateHearsNothing)
{
    auto list = MakeList(QStringList{"一", "二"});
    {
        Listener listener;
        // The listener dies at the closing brace, before the tap, while the list lives on.
        list->setM_delegate(&listener);
    }
    Tap(*list->m_table, 0);
    EXPECT_EQ(list->m_nSelectIndex, 0);
}
