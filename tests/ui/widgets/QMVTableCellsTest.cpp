/*
 * Fills table cells and reads them back through labels looked up by number, then sends taps to a
 * table that forwards double taps to a delegate. Some cells are filled more than once, to check
 * that a later fill replaces what an earlier one left.
 */
#include "ui/widgets/QMVTableCells.h"

#include "foundation/QMVCSystermConfig.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace
{
QMVImforItem Item(const QString& title, const QString& count, int open)
{
    QMVImforItem item;
    item.m_newscontent = title;
    item.m_newsSubCount = count;
    item.m_nIsIndex = open;
    return item;
}
} // namespace

TEST(QMVtablecellview, LaysOutTitleCountAndMarker)
{
    QMVtablecellview cell;
    auto* marker = new QWidget;
    cell.SetMarker(marker);
    // Without a title the count starts at the left margin of 17, and an open value of -1 hides the
    // marker.
    cell.setCommunityItem(Item(QString(), QStringLiteral("(3)"), -1));
    EXPECT_EQ(QMVCellLabel(&cell, QMVtablecellview::kSubCountTag)->x(), 17);
    EXPECT_TRUE(marker->isHidden());
    cell.setCommunityItem(Item(QStringLiteral("公告"), QStringLiteral("(3)"), 2));
    // The exact position depends on the width of the title in the current font, so only the shift
    // to the right is checked.
    EXPECT_GT(QMVCellLabel(&cell, QMVtablecellview::kSubCountTag)->x(), 17);
    EXPECT_EQ(marker->geometry(), QRect(280, 5, 40, 57));
    EXPECT_FALSE(marker->isHidden());
}

TEST(QMVStockListTableCell, FillsTheColumnsOfARowOrAsksForMore)
{
    QMVStockListTableCell cell;
    const QStringList texts{QStringLiteral("浦发银行"), QStringLiteral("10.50"), QStringLiteral("+1.2%")};
    // Column i goes to label 990 + i and takes colour i. With one colour for three texts, column 1
    // stays without the red.
    cell.SetCellText(&texts, {0xFF0000}, 0, 5);
    EXPECT_EQ(QMVCellLabel(&cell, 990)->text(), QStringLiteral("浦发银行"));
    EXPECT_EQ(QMVCellLabel(&cell, 992)->text(), QStringLiteral("+1.2%"));
    EXPECT_TRUE(QMVCellLabel(&cell, 993)->text().isEmpty());
    EXPECT_TRUE(QMVCellLabel(&cell, 990)->styleSheet().contains(QStringLiteral("#ff0000")));
    EXPECT_FALSE(QMVCellLabel(&cell, 991)->styleSheet().contains(QStringLiteral("#ff0000")));
    // Row 5 of 5 is one past the last, so the cell shows the request for more on label 0 instead
    // of filling columns.
    cell.SetCellText(&texts, {}, 5, 5);
    EXPECT_EQ(QMVCellLabel(&cell, 0)->text(), QStringLiteral("请求下面10条信息"));
    cell.SetCellText(nullptr, {}, 0, 5);
    EXPECT_TRUE(QMVCellLabel(&cell, 990)->text().isEmpty());
}

TEST(QMVSearchGridTableCell, TheNewQueryStyleSwapsTheTexts)
{
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    for (bool newStyle : {true, false})
    {
        // Set before the cell is built and filled, so both see the same style.
        g_pSystermConfig->m_bUseNewQueryStyle = newStyle;
        QMVSearchGridTableCell cell;
        cell.SetContentText(QStringLiteral("600000"), QStringLiteral("浦发银行"));
        EXPECT_EQ(QMVCellLabel(&cell, 998)->text(), newStyle ? QStringLiteral("(浦发银行)") : QStringLiteral("600000"));
        EXPECT_EQ(QMVCellLabel(&cell, 999)->text(), newStyle ? QStringLiteral("600000") : QStringLiteral("浦发银行"));
    }
    // The configuration is global; dropping it keeps the setting from reaching later tests.
    g_pSystermConfig.reset();
}

namespace
{

class Rows : public qmv::TableSource, public QMVTouchTableViewDelegate
{
public:
    std::vector<int> doubles;
    int numberOfRows(const qmv::TableView&, int) override { return 5; }
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath) override { return new qmv::TableCell; }
    void didDoubleTapRowAtIndexPath(qmv::TableView*, qmv::IndexPath path) override { doubles.push_back(path.row); }
};

} // namespace

TEST(QMVTouchTableView, ReportsADoubleTapOnlyOnTheRowTappedLast)
{
    Rows rows;
    QMVTouchTableView table;
    table.setSource(&rows, &rows);
    table.reloadData();
    EXPECT_EQ(table.rowCount(0), 5);
    qmv::TableSource& touches = table;
    touches.didSelectRow(table, {0, 1});
    // The row tapped last is 1, so this double tap is not passed on, but it makes row 2 the last
    // one. The same gesture repeated then counts.
    touches.didDoubleTapRow(table, {0, 2});
    EXPECT_TRUE(rows.doubles.empty());
    EXPECT_EQ(table.indexPathOfLastSelectedRow, (qmv::IndexPath{0, 2}));
    touches.didDoubleTapRow(table, {0, 2});
    EXPECT_EQ(rows.doubles, (std::vector<int>{2}));
}
