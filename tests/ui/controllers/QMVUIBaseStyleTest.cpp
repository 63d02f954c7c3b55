/*
 * Calls the style helpers on bare widgets and compares heights, frames, artwork names and painted
 * pixels with fixed values. A mode number packs several choices: its low four bits give the row's
 * position in a group, the higher ones the kind of row and its variations. The skin and page type
 * are globals, so they are set before the helper is called; tests that change them leave the skin
 * at 1 and the page type at 0, which others here count on.
 */
#include "ui/QMVUIBaseStyle.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/TableView.h"
#include "platform/View.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVTableCells.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The rows a dialog cell added to the parent.
std::vector<QMVUIImageView*> Rows(QWidget& parent)
{
    // The search stops at direct children, so backgrounds and boxes nested inside a row are not
    // counted as rows.
    std::vector<QMVUIImageView*> rows;
    for (auto* child : parent.findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
        rows.push_back(child);
    return rows;
}
} // namespace

TEST(QMVUIBaseStyle, TableModeFollowsTheSkinAndNeverShowsSeparators)
{
    const std::pair<int, QColor> cases[] = {
        {1, QColor(0x1D, 0x1D, 0x1D)}, {0, QColor(0xF5, 0xF5, 0xF5)}, {2, QColor(0xF5, 0xF5, 0xF5)}};
    for (const auto& [skin, ground] : cases)
    {
        g_nQMVBlackTitle = skin;
        qmv::TableView table;
        QMVUIBaseStyle::SetTableViewStyle(&table, -1);
        EXPECT_EQ(table.viewport()->palette().color(QPalette::Window), ground) << skin;
        EXPECT_EQ(table.property("separatorStyle").toInt(), 0);
    }
    g_nQMVBlackTitle = 1;
    QMVUIBaseStyle::SetTableViewStyle(nullptr, 0);
}

TEST(QMVUIBaseStyle, RowPositionsGiveHeightOffsetAndPicture)
{
    struct Case
    {
        int mode, height, offset;
        const char* image;
    };
    // 0x13 gets the footer picture because its low four bits, 3, name the position. Modes 5 and 15
    // match no position and fall back to the height 48 and an empty name.
    const Case cases[] = {
        {0, 48, 5, "QMVTableGroupCellHeader.png"},
        {1, 43, 0, "QMVTableGroupCellCenter.png"},
        {2, 64, 0, "QMVTableGroupCellCenter.png"},
        {0x13, 53, 0, "QMVTableGroupCellFooter.png"},
        {4, 64, -5, "QMVTableGroupCellFooterBig.png"},
        {5, 48, 0, ""},
        {15, 48, 0, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(QMVUIBaseStyle::QMVBaseCellHeight(c.mode), c.height) << c.mode;
        EXPECT_EQ(QMVUIBaseStyle::QMVBaseCellVCenter(c.mode), c.offset) << c.mode;
        EXPECT_EQ(QMVUIBaseStyle::QMVBaseCellBackImage(c.mode), QString::fromLatin1(c.image)) << c.mode;
    }
    g_nQMVBlackTitle = 0;
    EXPECT_EQ(QMVUIBaseStyle::QMVBaseCellBackImage(4), QStringLiteral("QMVTableGroupCellFooterBigWhite.png"));
    g_nQMVBlackTitle = 1;
    // Row 0 is the first position, -1 and -2 give the two footers, 3 and 4, and the other numbers
    // tried, -3 among them, count as a middle row.
    const std::pair<int, int> rows[] = {{0, 0}, {-1, 3}, {-2, 4}, {1, 1}, {9, 1}, {-3, 1}};
    for (const auto& [row, position] : rows)
        EXPECT_EQ(QMVUIBaseStyle::GetTabelCellSubViewMode(row), position) << row;
}

TEST(QMVUIBaseStyle, FieldRowPlacesCaptionFieldAndBackground)
{
    // The parent is declared first so that it is destroyed last: should the label and field become
    // its children, Qt would otherwise delete objects that live on the stack.
    qmv::View parent;
    QLabel label;
    QWidget field;
    // The result is the row's lower edge, 100 + 48 = 148. The caption starts below the first row's
    // offset, 100 + 5 = 105, and takes the remaining 48 - 5 = 43; the field stands at 100 + 11 + 2
    // = 113.
    const int bottom = QMVUIBaseStyle::SetDialogTableCell(&parent, 100, 0x10, &label, &field);
    EXPECT_EQ(bottom, 148);
    EXPECT_EQ(label.geometry(), QRect(26, 105, 100, 43));
    // Field background (100, 11, 180, 30) in a first row: the field 16 in and 2 down.
    EXPECT_EQ(field.geometry(), QRect(124, 113, 156, 30));
    auto rows = Rows(parent);
    ASSERT_EQ(rows.size(), 1u);
    auto* background = qobject_cast<QMVUIImageView*>(QMVViewWithTag(rows[0], -1));
    ASSERT_NE(background, nullptr) << "without a tag the background is tagged -1";
    EXPECT_EQ(background->image(), QStringLiteral("QMVBaseTextFieldBG.png"));

    QMVUIBaseStyle::SetDialogTableCell(&parent, 0, 0x111, nullptr, &field, 5);
    EXPECT_EQ(field.y(), 6) << "flush with its background";
    QWidget inside;
    // 0x400 puts the background inside the field, so its frame is relative to the field and -16
    // undoes the field's inset. Its tag is one below the one passed: 5 gives 4, just as no tag
    // gave -1.
    QMVUIBaseStyle::SetDialogTableCell(&parent, 0, 0x411, nullptr, &inside, 5);
    auto* moved = qobject_cast<QMVUIImageView*>(QMVViewWithTag(&inside, 4));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->frame(), QRect(-16, 0, 180, 30));

    QMVUIImageView* wide = QMVUIBaseStyle::GetTabelCellSubViewBG(0x20);
    EXPECT_EQ(wide->frame(), QRect(20, 9, 260, 35));
    delete wide;
}

TEST(QMVUIBaseStyle, PageOfItsOwnHasItsOwnRowHeights)
{
    qmv::View parent;
    // Starting at 0, the result is the height itself. This page type makes a footer row 45 high
    // instead of 53, or 42 with 0x200, while the big variant keeps 53.
    g_nPageType = 4560;
    EXPECT_EQ(QMVUIBaseStyle::SetDialogTableCell(&parent, 0, 0x213, nullptr, nullptr), 42);
    EXPECT_EQ(QMVUIBaseStyle::SetDialogTableCell(&parent, 0, 0x13, nullptr, nullptr), 45);
    EXPECT_EQ(QMVUIBaseStyle::SetDialogTableCellBig(&parent, 0, 0x13, nullptr, nullptr), 53);
    g_nPageType = 0;
}

TEST(QMVUIBaseStyle, BoxRowsCentreTheirBoxes)
{
    qmv::View parent;
    QMVUIBaseStyle::SetDialogTableCell(&parent, 0, 0x30, nullptr, nullptr);
    auto rows = Rows(parent);
    ASSERT_EQ(rows.size(), 1u);
    auto boxes = rows[0]->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 2);
    std::vector<QRect> frames{boxes[0]->frame(), boxes[1]->frame()};
    // Sorting from left to right keeps the check independent of the order in which the boxes were
    // made. The frames mirror each other about x = 150: 20 to 98 and 202 to 280.
    std::sort(frames.begin(), frames.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    EXPECT_EQ(frames[0], QRect(20, 10, 78, 38));
    EXPECT_EQ(frames[1], QRect(202, 10, 78, 38));

    QLabel tall;
    tall.resize(60, 80);
    // Centring 80 in a 43-high row would give a negative start, (43 - 80) / 2, so the position is
    // held at 2.
    QMVUIBaseStyle::SetDialogTableCell(&parent, 0, 0x31, &tall, nullptr);
    EXPECT_EQ(tall.geometry(), QRect(28, 2, 60, 80)) << "a box higher than the row starts at 2";
}

TEST(QMVUIBaseStyle, SectionHeaderAndReusedMenuCell)
{
    // The starting value 300 does not enter the result: top is overwritten with 45, not advanced
    // by it.
    int top = 300;
    qmv::View parent;
    qmv::View* header = QMVUIBaseStyle::initQMVUIBaseCellSection(&parent, QStringLiteral("账户"), &top);
    EXPECT_EQ(top, 45);
    EXPECT_EQ(header->tag(), 257);
    EXPECT_EQ(header->parentWidget(), &parent);

    qmv::TableCell cell;
    cell.resize(320, 43);
    QMVUIBaseStyle::SetTableCellStyleMenu(&cell, QStringLiteral("沪深A股"));
    // Styling a reused cell again has to change the title already there, found by its tag, or two
    // texts would lie over each other.
    QMVUIBaseStyle::SetTableCellStyleMenu(&cell, QStringLiteral("深证A股"));
    const auto labels = cell.findChildren<QLabel*>();
    int titles = 0;
    for (auto* label : labels)
        titles += QMVGetTag(label) == QMVUIBaseStyle::kMenuTitleTag;
    EXPECT_EQ(titles, 1);
    auto* title = qobject_cast<QLabel*>(QMVViewWithTag(&cell, QMVUIBaseStyle::kMenuTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->geometry(), QRect(0, 1, 320, 41));
    EXPECT_EQ(title->text(), QStringLiteral("深证A股"));
}

// A shown menu cell with its two backgrounds is painted, and then stays
// painted: keeping its backgrounds under its text does not repaint it again.
TEST(QMVUIBaseStyle, AMenuCellOnShowIsNotRepaintedOverAndOver)
{
    struct Paints : QObject
    {
        int count = 0;
        // Returning false lets the cell handle the event as usual, so counting does not disturb
        // the painting. Events sent to its children do not pass through here.
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    };
    qmv::TableCell cell;
    cell.resize(320, 43);
    QMVUIBaseStyle::SetTableCellStyleMenu(&cell, QStringLiteral("沪深A股"));
    cell.show();
    Paints paints;
    cell.installEventFilter(&paints);
    for (bool selected : {false, true, false})
    {
        SCOPED_TRACE(selected);
        cell.setSelected(selected);
        cell.repaint();
        // The forced paint is wiped from the count. One more may still be pending from the
        // selection change, but a cell that asks for a repaint whenever it paints would add to the
        // count round after round.
        paints.count = 0;
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_LE(paints.count, 1);
    }
    cell.hide();
}

// The menu rows take the artwork and text colour of the skin on show, and
// their text stands clear of the row's left edge.
TEST(QMVUIBaseStyle, MenuRowsFollowTheSkin)
{
    struct Case
    {
        int skin;
        const char* background;
        const char* selected;
        QColor tableGround;
    };
    const Case cases[] = {
        {1, "QMVMenuCellColor.png", "QMVMenuSelect.png", QColor(0x1D, 0x1D, 0x1D)},
        {2, "QMVMenuCellColorWhite.png", "QMVMenuSelectWhite.png", QColor(0xFF, 0xFF, 0xFF)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.skin);
        g_nQMVBlackTitle = c.skin;
        qmv::TableCell cell;
        cell.resize(320, 43);
        QMVUIBaseStyle::SetTableCellStyleMenu(&cell, QStringLiteral("我的自选"));
        std::vector<QString> images;
        for (auto* view : cell.findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
            images.push_back(view->image());
        EXPECT_NE(std::find(images.begin(), images.end(), QString::fromLatin1(c.background)), images.end());
        EXPECT_NE(std::find(images.begin(), images.end(), QString::fromLatin1(c.selected)), images.end());
        auto* title = qobject_cast<QLabel*>(QMVViewWithTag(&cell, QMVUIBaseStyle::kMenuTitleTag));
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->contentsMargins().left(), 8);

        qmv::TableView table;
        QMVUIBaseStyle::SetTableViewStyleMenu(&table, 0);
        EXPECT_EQ(table.viewport()->palette().color(QPalette::Window), c.tableGround);
    }
    g_nQMVBlackTitle = 1;
}

TEST(QMVUIBaseStyle, ASearchResultChosenByTheKeysShowsItsGround)
{
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    g_pSystermConfig->m_bUseNewQueryStyle = 1;
    QMVSearchGridTableCell cell;
    cell.resize(320, 40);
    QMVUIBaseStyle::SetTableCellStyleQuery(&cell, 0);
    auto ground = [&cell] { return cell.grab().toImage().pixelColor(5, 5); };
    EXPECT_EQ(ground(), QColor(Qt::white));
    cell.setSelected(true);
    ground(); // the grounds follow the row as it paints
    EXPECT_EQ(ground(), QColor(0xDC, 0xE8, 0xFB));
    cell.setSelected(false);
    ground();
    EXPECT_EQ(ground(), QColor(Qt::white));
    g_pSystermConfig.reset();
}

TEST(QMVUIBaseStyle, AGroupedRowStandsInFromAWideTableWithItsBordersAsDrawn)
{
    g_nQMVBlackTitle = 0;
    QMVMyTableViewCellEx cell;
    cell.resize(764, 43);
    cell.show();
    QMVUIBaseStyle::SetTableCellStyle(&cell, 1);
    auto* ground = cell.findChild<QMVUIImageView*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->image(), QStringLiteral("QMVTableGroupCellCenterWhite.png"));
    EXPECT_EQ(ground->geometry(), QRect(20, 0, 724, 43)) << "clear of the table's sides";
    // The ground has to follow a resize without being styled again: its width is 764 - 2 * 20 =
    // 724 before and 600 - 2 * 20 = 560 after.
    cell.resize(600, 64);
    EXPECT_EQ(ground->geometry(), QRect(20, 0, 560, 64));
    // Beside the group the table's ground shows, with no divider of the cell's.
    QImage table(cell.size(), QImage::Format_ARGB32);
    table.fill(QColor(0xF5, 0xF5, 0xF5));
    // Only the children are drawn over the filled image, so the grey survives where none of them
    // paints. The three columns lie outside the group, on the bottom line where a divider would
    // show.
    cell.render(&table, {}, {}, QWidget::DrawChildren);
    for (const int x : {2, 10, 590})
        EXPECT_EQ(table.pixel(x, cell.height() - 1), QColor(0xF5, 0xF5, 0xF5).rgb()) << x;

    // The artwork's one-point side border stays one point wide; stretched
    // whole, it would be more than two.
    const auto borderColumns = [&](int capWidth)
    {
        ground->setCapWidth(capWidth);
        QImage drawn(ground->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        ground->render(&drawn);
        // Columns are counted inward from the right edge at half height until one is nearly white.
        // Undrawn transparent pixels have grey 0 and count as well, so a picture that paints
        // nothing would give 560, not 1.
        int columns = 0;
        for (int x = drawn.width() - 1; x >= 0 && qGray(drawn.pixel(x, drawn.height() / 2)) < 250; --x)
            ++columns;
        return columns;
    };
    EXPECT_EQ(borderColumns(12), 1);
    EXPECT_GT(borderColumns(0), 1);
    g_nQMVBlackTitle = 1;
}
