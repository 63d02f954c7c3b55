#include "screens/report/QMVUIReportGridView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Clock.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIHQINLeftTopView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIHQINTopView.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace
{

struct Owner : OnHQScrollViewSelectDelegate
{
    struct Selection
    {
        QObject* sender;
        int row;
        int clicked;
    };
    std::vector<Selection> selections;
    std::vector<int> pageEvents;
    int nexts = 0;
    int backs = 0;
    bool takesTurns = true;
    bool takesPageEvents = false;

    void OnSelectLine(QObject* sender, int row, int clicked) override { selections.push_back({sender, row, clicked}); }
    bool OnTurnPageNext() override { return takesTurns && ++nexts; }
    bool OnTurnPageBack() override { return takesTurns && ++backs; }
    bool OnPageChanged(QObject*, int pageEvent) override
    {
        pageEvents.push_back(pageEvent);
        return takesPageEvents;
    }
};

QMVColumnConfig Title(const char* name, int16_t code, int width = 85)
{
    QMVColumnConfig column;
    column.m_nsName = QString::fromUtf8(name);
    column.m_nColCode = code;
    column.m_nWidth = width;
    column.m_bCanSort = true;
    return column;
}

// A page of rows x cells: "name r", values "r.c", "code r" last; titles alike.
struct Page
{
    std::vector<QMVGridRow> rows;
    std::vector<QMVColumnConfig> titles;
};

Page MakePage(int rows, int cells)
{
    Page page;
    for (int c = 0; c < cells; ++c)
        page.titles.push_back(Title("T", int16_t(10000 + c)));
    for (int r = 0; r < rows; ++r)
    {
        QMVGridRow row;
        row.emplace_back(QStringLiteral("name %1").arg(r), 0xFFFFFF);
        for (int c = 1; c < cells - 1; ++c)
            row.emplace_back(QStringLiteral("%1.%2").arg(r).arg(c), 0xFF0000);
        row.emplace_back(QStringLiteral("code %1").arg(r), 0xF4F4F4);
        page.rows.push_back(std::move(row));
    }
    return page;
}

struct GridTest : ::testing::Test
{
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        saved = std::move(g_pDefStyle);
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nShowStyle = 1;
        grid.reset(qmv::make<QMVUIReportGridView>());
        grid->setFrame({0, 0, 600, 400});
        grid->setDelegate(&owner);
    }
    void TearDown() override
    {
        grid.reset();
        g_pDefStyle = std::move(saved);
        qmv::Clock::setManual(false);
    }
    void Take(int rows, int cells, bool markRow = true)
    {
        Page page = MakePage(rows, cells);
        grid->CreatePageData(std::move(page.rows), std::move(page.titles), 1, {}, markRow);
    }
    QPoint Offset() const { return grid->m_pCenterView()->contentOffset(); }

    std::unique_ptr<QMVCDisStyleObj> saved;
    Owner owner;
    std::unique_ptr<QMVUIReportGridView> grid;
};

} // namespace

TEST_F(GridTest, APageSplitsIntoTheFrozenColumnTheHeaderAndTheBody)
{
    Take(5, 12);
    EXPECT_EQ(grid->m_nMaxRowCount, 20);
    EXPECT_EQ(grid->m_ayNameData.size(), 5u);
    EXPECT_EQ(grid->m_ayCodeData[4].nsName, QStringLiteral("code 4"));
    ASSERT_EQ(grid->m_ayGriddata.size(), 5u);
    EXPECT_EQ(grid->m_ayGriddata[0].size(), 10u);
    EXPECT_EQ(grid->m_ayGriddata[0][0].nsName, QStringLiteral("0.1"));
    EXPECT_EQ(grid->m_pINTopView()->ayHeaderString.size(), 10u);
    EXPECT_EQ(grid->m_pINTopView()->ayHeaderString[0].m_nColCode, 10001);
    EXPECT_EQ(grid->m_pINCenterView()->colCount, 10);
    EXPECT_EQ(grid->showColNum, 10);
    EXPECT_EQ(grid->m_szCenterViewSize, QSizeF(85 * 10, 43 * 20));
    EXPECT_EQ(grid->m_pINCenterView()->size(), QSize(850, 860));
    EXPECT_EQ(grid->m_pINLeftView()->size(), QSize(80, 860));
    EXPECT_EQ(grid->m_pINLeftTopView()->nsName->m_nColCode, 10000);
    EXPECT_EQ(grid->m_pINLeftTopView()->nsCode->m_nColCode, 10011);

    Take(35, 12);
    EXPECT_EQ(grid->m_nMaxRowCount, 35);
    EXPECT_EQ(grid->m_szCenterViewSize.height(), 35 * 43);
    EXPECT_EQ(grid->m_pINLeftView()->getMaxRowCount(), 35);
}

// Columns wider than the default cell widen the content to the last one's
// edge, so that it is not cut; narrower ones keep the default width.
TEST_F(GridTest, TheContentHoldsTheLastColumnOfWideTitles)
{
    for (const int width : {120, 60})
    {
        SCOPED_TRACE(width);
        Page page = MakePage(3, 8);
        for (auto& title : page.titles)
        {
            title.m_nWidth = width;
            title.m_cShow = 1;
        }
        grid->CreatePageData(std::move(page.rows), std::move(page.titles), 1);
        const auto cells = grid->m_pINCenterView()->LayoutRow(0);
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_EQ(grid->m_szCenterViewSize.width(), std::max(85, width) * 6);
        EXPECT_LE(cells.back().cell.right(), grid->m_pINCenterView()->width());
    }
}

// A list widened to all its columns (the list beside a stock, widened) holds
// its last column whole where some titles have a width of their own and the
// others take the default cell's.
TEST_F(GridTest, AListWidenedToAllItsColumnsHoldsItsLastColumn)
{
    Page page = MakePage(3, 8);
    for (std::size_t i = 0; i < page.titles.size(); ++i)
    {
        page.titles[i].m_nWidth = 120;
        page.titles[i].m_cShow = i % 2;
    }
    grid->CreatePageData(std::move(page.rows), std::move(page.titles), 1);
    grid->setShowColNum(-1);
    const auto cells = grid->m_pINCenterView()->LayoutRow(0);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_GT(cells.back().cell.right(), 3 * 120 + 3 * 60);
    EXPECT_GE(grid->m_szCenterViewSize.width(), cells.back().cell.right());
    EXPECT_GE(grid->m_pINTopView()->width(), cells.back().cell.right());
}

// The narrow lists (beside a stock, on the home page) in the show style whose
// default cell is 80 points hold their 85-point columns whole, the header as
// the body, with rows and emptied.
TEST_F(GridTest, ANarrowListHoldsItsLastColumn)
{
    g_pDefStyle->m_nShowStyle = 0;
    for (const int shown : {2, 3})
    {
        SCOPED_TRACE(shown);
        grid.reset(qmv::make<QMVUIReportGridView>());
        grid->setFrame({0, 0, 150, 400});
        grid->setDelegate(&owner);
        grid->setShowColNum(shown);
        Page page = MakePage(3, shown + 2);
        grid->CreatePageData(std::move(page.rows), std::move(page.titles), 1);
        EXPECT_EQ(grid->showColNum, shown);
        const auto cells = grid->m_pINCenterView()->LayoutRow(0);
        ASSERT_EQ(cells.size(), std::size_t(shown));
        EXPECT_EQ(cells.back().cell.right(), 85 * shown);
        EXPECT_GE(grid->m_pINCenterView()->width(), 85 * shown);
        EXPECT_GE(grid->m_pINTopView()->width(), 85 * shown);
        grid->setShowColNum(shown);
        EXPECT_GE(grid->m_pINCenterView()->width(), 85 * shown);
        grid->CleanContent();
        EXPECT_GE(grid->m_pINTopView()->width(), 85 * shown);
    }
}

TEST_F(GridTest, ShortRowsAreSkippedAndAShortTitleRowIsIgnored)
{
    Page page = MakePage(4, 6);
    page.rows[1].resize(1);
    grid->CreatePageData(std::move(page.rows), page.titles, 0);
    ASSERT_EQ(grid->m_ayNameData.size(), 3u);
    EXPECT_EQ(grid->m_ayNameData[1].nsName, QStringLiteral("name 2"));

    Page other = MakePage(2, 6);
    other.titles.resize(1);
    grid->CreatePageData(std::move(other.rows), other.titles, 0);
    EXPECT_EQ(grid->m_ayNameData.size(), 3u);
}

TEST_F(GridTest, APageSelectsTheModelsRowOrTheFirst)
{
    const std::pair<int, int> cases[] = {{13, 2}, {8, 0}, {16, 0}, {11, 0}};
    for (const auto& [current, selected] : cases)
    {
        grid->startpos = 11;
        grid->curpos = current;
        Take(5, 6);
        EXPECT_EQ(grid->selectTableIndex, selected) << current;
        EXPECT_EQ(grid->m_pINCenterView()->storeTaps, std::vector<int>{selected});
    }
    EXPECT_TRUE(owner.selections.empty());
}

TEST_F(GridTest, SelectingByProgramTellsTheOwnerOnlyForARowOfThePage)
{
    Take(5, 6);
    grid->setSelectTableIndex(-1);
    grid->setSelectTableIndex(5);
    EXPECT_TRUE(owner.selections.empty());
    grid->setSelectTableIndex(3);
    ASSERT_EQ(owner.selections.size(), 1u);
    EXPECT_EQ(owner.selections[0].sender, grid.get());
    EXPECT_EQ(owner.selections[0].row, 3);
    EXPECT_EQ(owner.selections[0].clicked, 0);
    EXPECT_EQ(grid->m_pINLeftView()->selectRow, std::vector<int>{3});
    EXPECT_EQ(grid->m_pINCenterView()->curIndexRow, 3);

    grid->OnSelectFirstLine();
    EXPECT_EQ(grid->selectTableIndex, 0);
    EXPECT_EQ(owner.selections.size(), 1u);
}

TEST_F(GridTest, TapsInTheFrozenColumnChooseRowsAndMoveTheModel)
{
    QMVCReportBase report(nullptr);
    report.m_PageInfo = {{40, 59}};
    report.m_nActivePage = 0;
    report.m_nPageCount = 1;
    report.m_nRowCount = 100;
    grid->setM_pReportBase(&report);
    grid->startpos = 41;
    Take(20, 6);
    auto* column = grid->m_pINLeftView();
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(30, 2 * 43 + 20));
    ASSERT_EQ(owner.selections.size(), 1u);
    EXPECT_EQ(owner.selections[0].row, 2);
    EXPECT_EQ(owner.selections[0].clicked, 1);
    EXPECT_EQ(grid->selectTableIndex, 2);
    EXPECT_EQ(grid->precurpos, 43);
    EXPECT_EQ(report.m_nCurRow, 42);
    EXPECT_EQ(grid->m_pINCenterView()->storeTaps, std::vector<int>{2});

    // The chosen row again still reaches the grid; a double tap on it is clicked 2.
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(30, 2 * 43 + 20));
    QTest::mouseDClick(column, Qt::LeftButton, {}, QPoint(30, 2 * 43 + 20));
    ASSERT_GE(owner.selections.size(), 3u);
    EXPECT_EQ(owner.selections[1].clicked, 1);
    EXPECT_EQ(owner.selections.back().row, 2);
    EXPECT_EQ(owner.selections.back().clicked, 2);
    grid->setM_pReportBase(nullptr);
}

TEST_F(GridTest, PageEventsScrollByAPaneAndGoRoundAtTheEdges)
{
    Take(40, 30); // content 28 x 85 = 2380 by 40 x 43 = 1720
    auto* body = grid->m_pCenterView();
    const int w = body->width();  // 520
    const int h = body->height(); // 357
    struct Case
    {
        QPoint from;
        int event = 0;
        QPoint to;
        bool told = false;
    };
    const Case cases[] = {
        {{0, 0}, 40, {0, h}, false},
        {{0, 1720 - h - 10}, 40, {0, 1720 - h}, false},
        {{0, 1720 - h}, 40, {0, 0}, true},
        {{0, 100}, 38, {0, 0}, false},
        {{0, 0}, 38, {0, 1720 - h}, true},
        // A step starts at the column that the right edge cut (520 cuts
        // column 6 at 510..595) and stops where the last column ends.
        {{0, 0}, 37, {510, 0}, false},
        {{2380 - w - 100, 0}, 37, {2380 - w, 0}, false},
        {{2380 - 2 * w - 26, 0}, 37, {1785, 0}, false},
        {{1785, 0}, 37, {2380 - w, 0}, false},
        {{2380 - 2 * w - 85, 0}, 37, {1700, 0}, false},
        // Back: the pane ends at the column that the left edge cut.
        {{300, 0}, 39, {0, 0}, false},
        {{w + 26, 0}, 39, {595 - w, 0}, false},
        {{w + 85, 0}, 39, {680 - w, 0}, false},
        {{595, 0}, 39, {595 - w, 0}, false},
    };
    for (const Case& c : cases)
    {
        body->setContentOffset(c.from);
        owner.pageEvents.clear();
        grid->OnPageEvent(c.event, false);
        EXPECT_EQ(Offset(), c.to) << c.event << " from " << c.from.y();
        EXPECT_EQ(grid->m_pLeftView()->contentOffset().y(), c.to.y());
        EXPECT_EQ(owner.pageEvents, c.told ? std::vector<int>{c.event} : std::vector<int>{});
    }
    EXPECT_EQ(owner.nexts + owner.backs, 0);

    // The keys name the way the view moves: Right shows the columns to the
    // right, Left brings back those to the left, Down the later rows.
    struct KeyCase
    {
        QPoint from;
        Qt::Key key = Qt::Key_unknown;
        QPoint to;
    };
    const KeyCase keys[] = {
        {{0, 0}, Qt::Key_Right, {510, 0}},
        {{0, 0}, Qt::Key_Left, {0, 0}},
        {{w, 0}, Qt::Key_Left, {595 - w, 0}},
        {{510, 0}, Qt::Key_Left, {0, 0}},
        {{2380 - w, 0}, Qt::Key_Right, {2380 - w, 0}},
        {{0, 0}, Qt::Key_Down, {0, h}},
        {{0, h}, Qt::Key_Up, {0, 0}},
        {{2380 - 2 * w - 26, 0}, Qt::Key_Right, {1785, 0}},
        {{w + 26, 0}, Qt::Key_Left, {595 - w, 0}},
    };
    for (const KeyCase& c : keys)
    {
        body->setContentOffset(c.from);
        QTest::keyClick(grid.get(), c.key);
        EXPECT_EQ(Offset(), c.to) << "key " << int(c.key) << " from " << c.from.x() << "," << c.from.y();
        EXPECT_EQ(grid->m_pTopView()->contentOffset().x(), c.to.x());
    }

    // Content narrower than the pane never takes a negative offset.
    grid->setShowColNum(2);
    body->setContentOffset({0, 0});
    grid->OnPageEvent(37, false);
    EXPECT_EQ(Offset().x(), 0);
}

TEST_F(GridTest, SideStepsShowEveryColumnWholeAndEndOnTheLastOrTheFirst)
{
    // Value column widths (the name and code columns frame them); the body
    // is 520 wide.
    const std::vector<std::vector<int>> layouts = {
        std::vector<int>(28, 85),
        {85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 140},
        {60, 200, 75, 90, 310, 85, 85, 130, 55, 95, 85, 120, 70, 85, 260, 85},
        {100, 110, 120, 130, 140, 150, 160, 170},
        {520, 85, 519, 85, 300, 85},
        {85, 85, 700, 85, 85, 85, 85, 85, 85},
        {90, 90, 90, 90, 90},
    };
    for (std::size_t l = 0; l < layouts.size(); ++l)
    {
        const std::vector<int>& widths = layouts[l];
        Page page = MakePage(3, int(widths.size()) + 2);
        for (std::size_t c = 0; c < widths.size(); ++c)
            page.titles[c + 1].m_nWidth = widths[c];
        grid->CreatePageData(std::move(page.rows), std::move(page.titles), 1);
        auto* body = grid->m_pCenterView();
        const int w = body->width();
        const int content = body->contentSize().width();
        std::vector<int> lefts;
        int x = 0;
        for (int width : widths)
        {
            lefts.push_back(x);
            x += width;
        }
        ASSERT_EQ(x, content) << "layout " << l;
        for (int event : {37, 39})
        {
            const bool right = event == 37;
            body->setContentOffset({right ? 0 : std::max(0, content - w), 0});
            std::vector<int> panes{Offset().x()};
            for (int step = 0; step < 100; ++step)
            {
                grid->OnPageEvent(event, false);
                if (Offset().x() == panes.back())
                    break;
                // No step leaves a gap between the old pane and the new one.
                EXPECT_LE(std::abs(Offset().x() - panes.back()), w) << "layout " << l << " event " << event;
                panes.push_back(Offset().x());
            }
            EXPECT_EQ(panes.back(), right ? std::max(0, content - w) : 0) << "layout " << l << " event " << event;
            for (std::size_t c = 0; c < widths.size(); ++c)
            {
                if (widths[c] > w)
                    continue;
                const int left = lefts[c];
                const int end = left + widths[c];
                const bool whole =
                    std::any_of(panes.begin(), panes.end(), [&](int p) { return p <= left && end <= p + w; });
                EXPECT_TRUE(whole) << "layout " << l << " event " << event << " column " << c;
            }
        }
    }
}

TEST_F(GridTest, PullsKeysAndTheWheelAtAnEndTurnThePage)
{
    Take(20, 12);
    auto* body = grid->m_pCenterView();
    body->setContentOffset({0, 200});
    grid->OnPageNext();
    EXPECT_EQ(owner.nexts, 1);
    EXPECT_EQ(Offset().y(), 0);
    grid->OnPageBack();
    EXPECT_EQ(owner.backs, 1);
    EXPECT_EQ(Offset().y(), 860 - body->height());

    // An owner without page turns: nothing scrolls.
    owner.takesTurns = false;
    grid->OnPageNext();
    EXPECT_EQ(Offset().y(), 860 - body->height());
    owner.takesTurns = true;

    // A click on a pane gives the grid the keys. The down key at the bottom
    // turns to the next page; the up key at the top back.
    grid->show();
    QTest::mouseClick(grid->m_pINCenterView(), Qt::LeftButton, {}, QPoint(30, Offset().y() + 30));
    EXPECT_EQ(grid->window()->focusWidget(), grid.get());
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(owner.nexts, 2);
    EXPECT_EQ(Offset().y(), 0);
    QTest::keyClick(grid.get(), Qt::Key_Up);
    EXPECT_EQ(owner.backs, 2);

    // A burst of wheel notches past the bottom turns one page, after the pull's delay.
    body->setContentOffset({0, 860 - body->height()});
    for (int i = 0; i < 4; ++i)
    {
        QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(body->viewport(), &wheel);
    }
    EXPECT_EQ(owner.nexts, 2);
    qmv::Clock::advance(QMVUIBaseGridView::kTurnDelayMs);
    EXPECT_EQ(owner.nexts, 3);
    // In the middle the wheel scrolls the rows, not the columns.
    body->setContentOffset({0, 100});
    QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid->m_pLeftView()->viewport(), &wheel);
    EXPECT_EQ(Offset(), QPoint(0, 140));
    qmv::Clock::advance(1000);
    EXPECT_EQ(owner.nexts, 3);
}

TEST_F(GridTest, APageShorterThanItsBlankRowsScrollsOnlyToItsLastRow)
{
    // A page of fewer than 20 rows is drawn 20 rows tall; the keys, swipes
    // and the wheel stop at its last row, and at either end go round to it.
    auto* body = grid->m_pCenterView();
    const int h = body->height(); // 357, some 8 rows
    struct Case
    {
        int rows = 0;
        QPoint from;
        int event = 0;
        QPoint to;
        bool told = false;
    };
    const Case cases[] = {
        {3, {0, 0}, 40, {0, 0}, true},
        {3, {0, 0}, 38, {0, 0}, true},
        {12, {0, 0}, 40, {0, 12 * 43 - h}, false},
        {12, {0, 12 * 43 - h}, 40, {0, 0}, true},
        {12, {0, 0}, 38, {0, 12 * 43 - h}, true},
        {12, {0, 100}, 38, {0, 0}, false},
    };
    for (const Case& c : cases)
    {
        Take(c.rows, 12);
        ASSERT_EQ(body->contentSize().height(), 20 * 43);
        body->setContentOffset(c.from);
        owner.pageEvents.clear();
        grid->OnPageEvent(c.event, false);
        EXPECT_EQ(Offset(), c.to) << c.rows << " rows, event " << c.event << " from " << c.from.y();
        EXPECT_EQ(grid->m_pLeftView()->contentOffset().y(), c.to.y());
        EXPECT_EQ(owner.pageEvents, c.told ? std::vector<int>{c.event} : std::vector<int>{});
    }

    // The wheel rolls no further than the last row, then turns the page.
    Take(12, 12);
    body->setContentOffset({0, 100});
    const int nexts = owner.nexts;
    for (int i = 0; i < 3; ++i)
    {
        QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(body->viewport(), &wheel);
    }
    EXPECT_EQ(Offset().y(), 12 * 43 - h);
    qmv::Clock::advance(QMVUIBaseGridView::kTurnDelayMs);
    EXPECT_EQ(owner.nexts, nexts + 1);

    // The Up key at the top of a short list sends the body to the bottom for
    // the page before; the list's page, once it comes, shows its rows again
    // and keeps the columns where they were.
    Take(3, 30);
    body->setContentOffset({510, 0});
    grid->show();
    grid->setFocus();
    QTest::keyClick(grid.get(), Qt::Key_Up);
    Take(3, 30);
    EXPECT_EQ(Offset(), QPoint(510, 0));

    // So does a page that marks no row (the stock on show not on it).
    body->setContentOffset({510, 20 * 43 - h});
    Take(3, 30, false);
    EXPECT_EQ(Offset(), QPoint(510, 0));
    EXPECT_EQ(grid->selectTableIndex, -1);
}

TEST_F(GridTest, SwipesOnTheFrozenColumnScrollAndChooseNothing)
{
    Take(40, 12);
    auto* column = grid->m_pINLeftView();
    struct Case
    {
        QPoint move;
        int event = 0;
    };
    const Case cases[] = {{{0, -30}, 40}, {{0, 30}, 38}, {{-30, 0}, 37}, {{30, 0}, 39}, {{5, -25}, 0}, {{-26, 25}, 37}};
    for (const Case& c : cases)
    {
        column->touchesBegan({40, 200});
        column->touchesMoved();
        EXPECT_EQ(column->GetMouseMoveType(QPoint(40, 200) + c.move), c.event) << c.move.x() << "," << c.move.y();
    }
    grid->m_pCenterView()->setContentOffset({0, 0});
    QTest::mousePress(column, Qt::LeftButton, {}, QPoint(40, 200));
    QTest::mouseMove(column, QPoint(40, 185));
    QTest::mouseRelease(column, Qt::LeftButton, {}, QPoint(40, 170));
    EXPECT_EQ(Offset().y(), grid->m_pCenterView()->height());
    EXPECT_TRUE(owner.selections.empty());
}

TEST_F(GridTest, ColumnsToShow)
{
    struct Case
    {
        int titles;
        int asked;
        int stored;
        int width;
    };
    const Case cases[] = {{12, -5, 12, 12 * 85}, {0, -5, 28, 28 * 85}, {12, 2, 2, 2 * 85}, {12, 5, 5, 5 * 85}};
    for (const Case& c : cases)
    {
        grid->m_ayTitle.assign(std::size_t(c.titles), Title("T", 1));
        grid->setShowColNum(c.asked);
        EXPECT_EQ(grid->showColNum, c.stored);
        EXPECT_EQ(grid->m_nMaxColCount, c.stored);
        EXPECT_EQ(grid->m_pINTopView()->colCount, c.stored);
        EXPECT_EQ(grid->m_szCenterViewSize.width(), c.width);
    }
    // A column whose title has no width of its own is drawn at the default
    // cell's, and the content holds it.
    grid->m_ayTitle.assign(6, Title("T", 1, 100));
    grid->m_ayTitle[1].m_cShow = 0;
    grid->setShowColNum(-1);
    EXPECT_EQ(grid->m_szCenterViewSize.width(), 5 * 100 + 85);
}

TEST_F(GridTest, EmptyingKeepsTheTitlesAndClearsTheSelection)
{
    Take(30, 8);
    grid->m_pCenterView()->setContentOffset({100, 300});
    grid->CleanContent();
    EXPECT_TRUE(grid->m_ayGriddata.empty());
    EXPECT_TRUE(grid->m_pINLeftView()->ayNameData.empty());
    EXPECT_EQ(grid->m_ayTitle.size(), 6u);
    EXPECT_EQ(grid->m_nMaxRowCount, 20);
    EXPECT_EQ(grid->m_szCenterViewSize, QSizeF(85 * 28, 43 * 20));
    EXPECT_EQ(Offset(), QPoint(0, 0));
    EXPECT_EQ(grid->selectTableIndex, -1);
}

TEST_F(GridTest, TheInformationListHasShortRowsNoCodeLineAndKeepsItsLastCell)
{
    grid->setM_bHqInfoList(false);
    EXPECT_FALSE(grid->m_bHqInfoList());
    grid->setM_bHqInfoList(true);
    EXPECT_TRUE(grid->m_bHqInfoList());
    EXPECT_EQ(grid->m_nTopViewHeight, 20);
    EXPECT_EQ(grid->m_nDefaultCellHeight, 20);
    grid->startpos = 5;
    Take(30, 4);
    EXPECT_EQ(grid->startpos, 0);
    EXPECT_EQ(grid->m_ayGriddata[0].size(), 3u);
    EXPECT_EQ(grid->m_ayTitle.size(), 3u);
    EXPECT_EQ(grid->m_pINLeftView()->getHaveCode(), 0);
    EXPECT_EQ(grid->m_pINCenterView()->cellHeight, 20);
    EXPECT_EQ(grid->m_szCenterViewSize.height(), 30 * 20);
    grid->OnSelectFirstLine();
    EXPECT_EQ(grid->selectTableIndex, 29);
}

TEST_F(GridTest, TheOwnerMayGoFirst)
{
    Take(5, 6);
    {
        Owner passing;
        grid->setDelegate(&passing);
    }
    grid->setSelectTableIndex(1);
    grid->OnPageNext();
    EXPECT_FALSE(grid->DealLongPress({1, 1}));
    EXPECT_EQ(grid->selectTableIndex, 1);
}

namespace
{

// The regions that the panes of a grid paint.
struct PaintLog : QObject
{
    std::map<QObject*, std::vector<QRegion>> painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched].push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    // Runs the event loop until the pane has painted; false when it did not.
    bool WaitFor(QObject* pane)
    {
        for (int turn = 0; turn < 1000 && painted[pane].empty(); ++turn)
            QCoreApplication::processEvents();
        return !painted[pane].empty();
    }
};

} // namespace

TEST_F(GridTest, ARedrawOfChangesPaintsTheCellsThatDifferAndOnlyThePanesThatChanged)
{
    auto* body = grid->m_pINCenterView();
    auto* column = grid->m_pINLeftView();
    std::vector<QWidget*> panes{grid->m_pINLeftTopView(), grid->m_pINTopView(), column, body};
    const auto rowOfNames = [column](int r) { return QRegion(0, r * 43, column->width(), 43); };
    PaintLog log;
    for (QWidget* pane : panes)
        pane->installEventFilter(&log);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    // Each case: a page, drawn whole, then the same page with a change.
    struct Case
    {
        const char* what;
        std::function<void(Page&)> change;
        std::vector<bool> panes; // corner, header, names, body
        QRegion cells;           // of the body, empty for the whole
        QRegion names = {};      // of the frozen column, empty for the whole
    };
    const std::vector<Case> cases = {
        {"one value",
         [](Page& p) { p.rows[2][3].nsName = QStringLiteral("9.99"); },
         {false, false, false, true},
         QRegion(2 * 85 - 3, 2 * 43, 85 + 6, 43)},
        {"a colour and a change mark",
         [](Page& p)
         {
             p.rows[0][1].SetColor(0x00FF00);
             p.rows[4][3].cChanged = 1;
         },
         {false, false, false, true},
         QRegion(-3, 0, 85 + 6, 43) + QRegion(2 * 85 - 3, 4 * 43, 85 + 6, 43)},
        {"two values side by side",
         [](Page& p)
         {
             p.rows[1][1].nsName = QStringLiteral("x");
             p.rows[1][2].nsName = QStringLiteral("y");
         },
         {false, false, false, true},
         QRegion(-3, 43, 2 * 85 + 6, 43)},
        {"a name",
         [](Page& p) { p.rows[3][0].nsName = QStringLiteral("other"); },
         {false, false, true, false},
         {},
         rowOfNames(3)},
        {"a code's colour",
         [](Page& p) { p.rows[0].back().SetColor(0x00FF00); },
         {false, false, true, false},
         {},
         rowOfNames(0)},
        // A push to a ranking re-sorts its rows: the rows of other stocks
        // repaint, the others stay as they are.
        {"two rows swapped",
         [](Page& p) { std::swap(p.rows[1], p.rows[3]); },
         {false, false, true, true},
         QRegion(-3, 43, 10 * 85 + 6, 43) + QRegion(-3, 3 * 43, 10 * 85 + 6, 43),
         rowOfNames(1) + rowOfNames(3)},
        {"a title", [](Page& p) { p.titles[4].m_nsName = QStringLiteral("U"); }, {false, true, false, true}, {}},
        {"the corner's title",
         [](Page& p) { p.titles[0].m_nsName = QStringLiteral("U"); },
         {true, false, false, false},
         {}},
        {"a row more",
         [](Page& p) { p.rows.push_back(p.rows.back()); },
         {false, false, true, true},
         QRegion(-3, 5 * 43, body->width() + 6, 43),
         rowOfNames(5)},
    };
    for (const Case& c : cases)
    {
        Page base = MakePage(5, 12);
        grid->CreatePageData(base.rows, base.titles, 1);
        log.painted.clear();
        grid->setNeedsDisplay();
        ASSERT_TRUE(log.WaitFor(body)) << c.what;
        log.painted.clear();

        Page page = MakePage(5, 12);
        c.change(page);
        grid->CreatePageData(page.rows, page.titles, 1);
        grid->RedrawChanges();
        const auto shown = std::find(c.panes.begin(), c.panes.end(), true);
        // The panes of a window paint in one pass: once one has, the others have too.
        ASSERT_TRUE(log.WaitFor(panes[std::size_t(shown - c.panes.begin())])) << c.what;
        for (std::size_t k = 0; k < panes.size(); ++k)
            EXPECT_EQ(log.painted[panes[k]].size(), c.panes[k] ? 1u : 0u) << c.what << " pane " << k;
        if (c.panes[3] && !c.cells.isEmpty() && !log.painted[body].empty())
        {
            EXPECT_EQ(log.painted[body].front(), c.cells.intersected(body->visibleRegion())) << c.what;
        }
        if (c.panes[2] && !log.painted[column].empty())
        {
            const QRegion names = c.names.isEmpty() ? column->rect() : c.names;
            EXPECT_EQ(log.painted[column].front(), names.intersected(column->visibleRegion())) << c.what;
        }
    }

    // A redraw of everything paints every pane, whatever changed.
    log.painted.clear();
    grid->setNeedsDisplay();
    ASSERT_TRUE(log.WaitFor(body));
    for (QWidget* pane : panes)
        EXPECT_EQ(log.painted[pane].size(), 1u);
    EXPECT_EQ(log.painted[body].front(), body->visibleRegion());
}

// A page that marks no row (the stock on show is not on it) keeps the panes
// unmarked: a push repaints the cells it changed, not the whole grid; a page
// that marks its row again marks it.
TEST_F(GridTest, APageThatMarksNoRowRepaintsOnlyWhatChanged)
{
    auto* body = grid->m_pINCenterView();
    auto* column = grid->m_pINLeftView();
    PaintLog log;
    body->installEventFilter(&log);
    column->installEventFilter(&log);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    Page base = MakePage(5, 12);
    grid->CreatePageData(base.rows, base.titles, 1, {}, false);
    EXPECT_EQ(grid->selectTableIndex, -1);
    grid->setNeedsDisplay();
    ASSERT_TRUE(log.WaitFor(body));
    // The window's first paint may come in the same turns: let both pass.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    for (int push = 0; push < 2; ++push)
    {
        log.painted.clear();
        Page page = MakePage(5, 12);
        page.rows[2][3].nsName = QStringLiteral("9.9%1").arg(push);
        grid->CreatePageData(page.rows, page.titles, 1, {}, false);
        grid->RedrawChanges();
        ASSERT_TRUE(log.WaitFor(body)) << push;
        EXPECT_EQ(log.painted[body].front(), QRegion(2 * 85 - 3, 2 * 43, 85 + 6, 43).intersected(body->visibleRegion()))
            << push;
        EXPECT_TRUE(log.painted[column].empty()) << push;
        EXPECT_EQ(grid->selectTableIndex, -1);
    }
    grid->curpos = grid->startpos + 1;
    grid->CreatePageData(base.rows, base.titles, 1);
    EXPECT_EQ(grid->selectTableIndex, 1);
}

TEST_F(GridTest, RowsRepaintedAfterAReSortShowWhatARepaintOfEverythingShows)
{
    auto* column = grid->m_pINLeftView();
    PaintLog log;
    column->installEventFilter(&log);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    const auto shown = [this] { return grid->screen()->grabWindow(grid->winId()).toImage(); };
    // Rows beside the selected one and beside each other, the selection's
    // artwork standing below its row, and names of other widths.
    for (const int selected : {0, 1, 2})
    {
        // The model's current row, which each page marks.
        grid->curpos = grid->startpos + selected;
        Page base = MakePage(6, 12);
        grid->CreatePageData(base.rows, base.titles, 1);
        log.painted.clear();
        grid->setNeedsDisplay();
        ASSERT_TRUE(log.WaitFor(column));

        Page page = MakePage(6, 12);
        std::swap(page.rows[1], page.rows[2]);
        page.rows[4][0].nsName = QStringLiteral("a much longer name");
        log.painted.clear();
        grid->CreatePageData(page.rows, page.titles, 1);
        grid->RedrawChanges();
        ASSERT_TRUE(log.WaitFor(column));
        ASSERT_NE(log.painted[column].front(), QRegion(column->visibleRegion())) << selected;
        const QImage partial = shown();

        log.painted.clear();
        grid->setNeedsDisplay();
        ASSERT_TRUE(log.WaitFor(column));
        EXPECT_EQ(partial, shown()) << "selected row " << selected;
    }
}
