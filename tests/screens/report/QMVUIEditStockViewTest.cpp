/*
 * Drives the watch-list editor against a real stored list of four stocks and checks what ends up
 * in the store. Moves are tried first on a plain list, then through the editor's table, where a
 * row moved or deleted must reach the store with no separate save step. The last two tests go
 * through the report grid, which shows and hides the editor as edit mode is switched. Store,
 * change flag and theme are globals, so each test depends on the fixture putting the four stocks
 * back first.
 */
#include "screens/report/QMVUIEditStockView.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVVugColor.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/WatchListRecords.h"
#include "screens/report/QMVUIEditStockTableCell.h"
#include "screens/report/QMVUIReportGridView.h"
#include "ui/QMVUIGlobals.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using watchlist::Codes;
using watchlist::Stock;
using watchlist::Stored;

class EditStock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The data folder must be set before the list is written, so that the stocks go to the
        // temporary folder.
        QMVCMacFilePath::SetDataFolder(m_dir.path());
        ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, {Stock("600000", "浦发银行"), Stock("600036", "招商银行"),
                                               Stock("600519", "贵州茅台"), Stock("601318", "中国平安")}),
                  0);
        // Cleared after the list is stored, so that a flag found true later comes from the test's
        // own edits.
        g_bIsUserStockChanged = false;
    }
    void TearDown() override { g_ayUserStock.clear(); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(EditStock, MovesGiveTheOrderTheTableShows)
{
    struct Case
    {
        int from, to;
        std::vector<std::string> result;
    };
    // The target is an index in the list after the stock is taken out: moving 0 to 2 removes
    // 600000, leaving 600036, 600519, 601318, and puts it back at index 2, before 601318. With
    // four stocks, 4 and -1 are out of range and leave the order alone.
    const Case cases[] = {
        {0, 2, {"600036", "600519", "600000", "601318"}},  {2, 0, {"600519", "600000", "600036", "601318"}},
        {3, 3, {"600000", "600036", "600519", "601318"}},  {0, 4, {"600000", "600036", "600519", "601318"}},
        {-1, 0, {"600000", "600036", "600519", "601318"}},
    };
    for (const Case& c : cases)
    {
        // Read afresh for each case, so that one move does not carry over into the next.
        std::vector<StockUserInfo> list;
        QMVCMsgWnd::GetUserStock(0, &list);
        QMVUIEditStockView::MoveStock(list, c.from, c.to);
        EXPECT_EQ(Codes(list), c.result) << c.from << " -> " << c.to;
    }
}

TEST_F(EditStock, EachDeleteAndMoveIsStoredAtOnce)
{
    auto* panel = qmv::make<QMVUIEditStockView>();
    std::unique_ptr<QMVUIEditStockView> owner(panel);
    panel->setFrame({0, 0, 250, 400});
    panel->LoadUserStock();
    panel->show();
    QApplication::processEvents();
    qmv::TableView* table = panel->m_tvMenu();
    ASSERT_TRUE(table);
    table->layoutIfNeeded();
    ASSERT_EQ(table->rowCount(0), 4);
    auto* cell = qobject_cast<QMVUIEditStockTableCell*>(table->cellAt({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->firstLabel()->text(), QStringLiteral("招商银行"));
    EXPECT_EQ(cell->secondLabel()->text(), QStringLiteral("600036"));
    // The row's delete button would cover the code at its usual place: the
    // name and code hug their texts and move left, clear of it.
    const auto* remove = cell->findChild<QWidget*>(QStringLiteral("qmvDelete"));
    ASSERT_TRUE(remove && remove->isVisible());
    EXPECT_LE(cell->secondLabel()->geometry().right(), remove->geometry().left());
    // Moving clear of the button must not cut the code: its label stays at least as wide as the
    // text.
    EXPECT_GE(cell->secondLabel()->width(),
              cell->secondLabel()->fontMetrics().horizontalAdvance(QStringLiteral("600036")));
    EXPECT_GE(cell->firstLabel()->x(), 8);
    EXPECT_LE(cell->firstLabel()->geometry().right(), cell->secondLabel()->x());
    // With room for them, the labels stand at their places.
    panel->setFrame({0, 0, 600, 400});
    EXPECT_EQ(cell->firstLabel()->geometry(), QRect(40, 8, 90, 24));
    EXPECT_EQ(cell->secondLabel()->geometry(), QRect(130, 8, 90, 24));
    panel->setFrame({0, 0, 250, 400});
    // The dark skin's yellow name; on the home page's white editor, black.
    EXPECT_TRUE(cell->firstLabel()->styleSheet().contains(QStringLiteral("#ffff00")));
    panel->setBackgroundColor(Qt::white);
    panel->LoadUserStock();
    table->layoutIfNeeded();
    // Looked up again because the reload may have replaced the row's cell.
    cell = qobject_cast<QMVUIEditStockTableCell*>(table->cellAt({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->firstLabel()->styleSheet().contains(QStringLiteral("#000000")));
    EXPECT_TRUE(cell->secondLabel()->styleSheet().contains(QStringLiteral("#222222")));

    table->moveRow({0, 0}, {0, 2});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600036", "600519", "600000", "601318"}));
    EXPECT_TRUE(g_bIsUserStockChanged);

    // Row 1 is now 600519, since the move above put 600036 first; 600036, 600000 and 601318
    // remain.
    table->requestDelete({0, 1});
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600036", "600000", "601318"}));
    EXPECT_EQ(table->rowCount(0), 3);

    // Loading twice does not double the rows.
    panel->LoadUserStock();
    panel->LoadUserStock();
    // Three stocks are left after the delete; loads that appended would give more.
    EXPECT_EQ(panel->ayStockList().size(), 3u);
}

TEST_F(EditStock, TheListEditorTakesTheGroundOfTheTheme)
{
    const int theme = g_nQMVBlackTitle;
    for (const auto& [title, ground] : {std::pair{1, 0x1D1D1D}, std::pair{2, 0xF5F5F5}})
    {
        // Set before the grid is made, so the editor is created under the theme being checked.
        g_nQMVBlackTitle = title;
        std::unique_ptr<QMVUIReportGridView> grid(qmv::make<QMVUIReportGridView>());
        grid->setFrame({0, 0, 250, 400});
        grid->setEditStock(true);
        ASSERT_TRUE(grid->pEditView());
        // Both grounds are greys with equal channels, so the byte order of the colour value does
        // not affect the result.
        EXPECT_EQ(grid->pEditView()->backgroundColor(), colorByCOLORREF(ground)) << title;
    }
    g_nQMVBlackTitle = theme;
}

// A stock added on another tab while the editor was away is neither lost
// when editing starts again nor when it ends.
TEST_F(EditStock, LeavingEditModeKeepsAStockAddedMeanwhile)
{
    std::unique_ptr<QMVUIReportGridView> grid(qmv::make<QMVUIReportGridView>());
    grid->setFrame({0, 0, 250, 400});
    grid->setEditStock(true);
    ASSERT_TRUE(grid->pEditView());
    EXPECT_EQ(grid->pEditView()->ayStockList().size(), 4u);
    grid->setEditStock(false);

    // Writes to the store directly, past the editor, whose own list was last seen with four
    // stocks.
    std::vector<StockUserInfo> list;
    QMVCMsgWnd::GetUserStock(0, &list);
    list.push_back(Stock("000001", "平安银行"));
    ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, list), 0);

    grid->setEditStock(true);
    // Five shows that entering edit mode reads the store again instead of reusing the earlier
    // four.
    EXPECT_EQ(grid->pEditView()->ayStockList().size(), 5u);
    // Away again while a stock is added; hiding the editor writes nothing.
    grid->setEditStock(false);
    list.push_back(Stock("000002", "万科A"));
    ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, list), 0);
    // Edit mode is already off here. Were the editor to write back its list of five, 000002 would
    // vanish and the count below would be 5, not 6.
    grid->setEditStock(false);
    EXPECT_EQ(Stored().size(), 6u);
}
