/*
 * Tests a scroll pane that can lock a drag to one axis, and a grid built from four panes: corner,
 * header, first column and body. The body leads, and the header and the column follow its offset
 * and content size. Pulling the body past its top or bottom end turns the page after a delay, so
 * these tests run on a manual clock. The grid needs setUp and then setFrame before its panes can
 * be measured.
 */
#include "ui/grids/QMVUIBaseGridView.h"

#include "platform/Clock.h"
#include "platform/ScrollIndicator.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{

// Counts the page calls and then runs the base version, so the grid still behaves as usual.
class Grid : public QMVUIBaseGridView
{
public:
    int backs = 0;
    int nexts = 0;
    void OnPageBack() override
    {
        ++backs;
        QMVUIBaseGridView::OnPageBack();
    }
    void OnPageNext() override
    {
        ++nexts;
        QMVUIBaseGridView::OnPageNext();
    }
};

struct GridFixture : ::testing::Test
{
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override { qmv::Clock::setManual(false); }
};

} // namespace

TEST(QMVUIScrollView, LocksADragToTheAxisOfItsFirstMove)
{
    struct Case
    {
        QPoint move;
        int lock;
        QPoint applied;
    };
    // A tie such as 5 and 5 goes to the horizontal axis; the vertical one needs the larger move,
    // as 4 against 3. The move along the losing axis is discarded.
    const Case cases[] = {
        {{5, 5}, QMVUIScrollView::kHorizontal, {105, 100}},
        {{3, 4}, QMVUIScrollView::kVertical, {100, 104}},
    };
    for (const auto& c : cases)
    {
        QMVUIScrollView pane;
        pane.resize(100, 100);
        pane.setContentSize({1000, 1000});
        pane.setSupportSingleScroll(true);
        pane.setContentOffset({100, 100});
        // Must follow the jump to (100, 100), because the drag is measured from the offset held at
        // this moment.
        pane.CatchStarPoint();
        pane.setContentOffset(QPoint(100, 100) + c.move);
        EXPECT_EQ(pane.nScrollHor(), c.lock);
        EXPECT_EQ(pane.contentOffset(), c.applied);
        // Later moves keep the other coordinate where the drag started.
        pane.setContentOffset({130, 140});
        EXPECT_EQ(pane.contentOffset(), c.lock == QMVUIScrollView::kHorizontal ? QPoint(130, 100) : QPoint(100, 140));
        pane.ReleaseStarPoint();
        // Releasing drops the lock, so the next offset applies in both coordinates.
        EXPECT_EQ(pane.nScrollHor(), QMVUIScrollView::kIdle);
        pane.setContentOffset({10, 20});
        EXPECT_EQ(pane.contentOffset(), QPoint(10, 20));
    }
}

TEST(QMVUIScrollView, WithoutTheLockOnlyANegativeXIsMended)
{
    QMVUIScrollView pane;
    pane.resize(100, 100);
    pane.setContentSize({1000, 1000});
    // Single scrolling was not switched on, so catching the start point does not lock an axis.
    pane.CatchStarPoint();
    pane.setContentOffset({-20, 30});
    EXPECT_EQ(pane.contentOffset(), QPoint(0, 30));
    pane.setContentOffset({40, 70});
    EXPECT_EQ(pane.contentOffset(), QPoint(40, 70));
}

TEST_F(GridFixture, BuildsItsPanesOnceAndOnlyMovesThemLater)
{
    Grid grid;
    grid.setUp();
    grid.setFrame({0, 0, 600, 400});
    auto* body = grid.m_pCenterView();
    auto* back = grid.backPage();
    // The first column is 100 wide and the header 43 high, which leaves 600 - 100 = 500 by 400 -
    // 43 = 357 for the body.
    EXPECT_EQ(grid.m_pTopLeftView()->geometry(), QRect(0, 0, 100, 43));
    EXPECT_EQ(grid.m_pTopView()->geometry(), QRect(100, 0, 500, 43));
    EXPECT_EQ(grid.m_pLeftView()->geometry(), QRect(0, 43, 100, 357));
    EXPECT_EQ(body->geometry(), QRect(100, 43, 500, 357));
    EXPECT_EQ(body->contentSize(), QSize(480, 0));
    // From -50 with a height of 40 the label ends at -10, just above the content, so it comes into
    // view only when the body is pulled down.
    EXPECT_EQ(body->overhangFrame(back), QRect(100, -50, 300, 40));
    // Before any content, the next label stands 10 points below the top.
    EXPECT_EQ(body->overhangFrame(grid.nextPage()).y(), 10);
    // The arrow spans 77 to 100 and so ends where the label begins.
    EXPECT_EQ(body->overhangFrame(grid.m_pArrowImageUP()), QRect(77, -60, 23, 60));

    grid.setFrame({0, 0, 300, 200});
    // The same pointers after a second setFrame show that the panes were moved and not built
    // again.
    EXPECT_EQ(grid.m_pCenterView(), body);
    EXPECT_EQ(grid.backPage(), back);
    // A body narrower than 300: labels as wide as the body, arrows in the first column.
    EXPECT_EQ(body->overhangFrame(back), QRect(0, -50, 200, 40));
    EXPECT_EQ(grid.m_pLeftView()->overhangFrame(grid.m_pArrowImageUP()), QRect(77, -60, 23, 60));
    // Both arrows stand at the column's right edge, inside it.
    EXPECT_EQ(grid.m_pLeftView()->overhangFrame(grid.m_pArrowImageDown()), QRect(77, 0, 23, 60));

    // The frame is smaller than the column and the header: 50 - 100 and 20 - 43 would be negative,
    // so the sizes stop at 0.
    grid.setFrame({0, 0, 50, 20});
    EXPECT_EQ(grid.m_pTopView()->width(), 0);
    EXPECT_EQ(grid.m_pCenterView()->height(), 0);
}

TEST_F(GridFixture, CenterSizeReachesTheFollowersOnlyWhenItChanges)
{
    Grid grid;
    grid.setUp();
    grid.setFrame({0, 0, 600, 400});
    // 480 by 0 is the content size the grid starts with, so nothing changes and false comes back.
    EXPECT_FALSE(grid.SetCenterViewSize({480, 0}));
    EXPECT_TRUE(grid.SetCenterViewSize({800, 900}));
    EXPECT_EQ(grid.m_pCenterView()->contentSize(), QSize(800, 900));
    // The header takes over only the width and keeps its height of 43; the first column takes only
    // the height and keeps its width of 100.
    EXPECT_EQ(grid.m_pTopView()->contentSize(), QSize(800, 43));
    EXPECT_EQ(grid.m_pLeftView()->contentSize(), QSize(100, 900));
    // A content size set behind the grid's back is undone at the next scroll.
    grid.m_pCenterView()->setContentSize({10, 10});
    grid.scrollViewDidScroll(grid.m_pCenterView());
    EXPECT_EQ(grid.m_pCenterView()->contentSize(), QSize(800, 900));
}

TEST_F(GridFixture, FollowersTrackTheBody)
{
    Grid grid;
    grid.setUp();
    grid.setFrame({0, 0, 600, 400});
    grid.SetCenterViewSize({2000, 2000});
    grid.m_pCenterView()->setContentOffset({120, 0});
    grid.m_pCenterView()->setContentOffset({120, 230});
    // Each follower copies one coordinate: the header moves sideways with the body, the first
    // column up and down.
    EXPECT_EQ(grid.m_pTopView()->contentOffset().x(), 120);
    EXPECT_EQ(grid.m_pLeftView()->contentOffset().y(), 230);
    // Only the body's bar flashes where the grid stands: the followers' would
    // stand inside the grid, between its first column and the cells.
    EXPECT_NE(grid.m_pCenterView()->findChild<qmv::ScrollIndicator*>(), nullptr);
    EXPECT_EQ(grid.m_pTopView()->findChild<qmv::ScrollIndicator*>(), nullptr);
    EXPECT_EQ(grid.m_pLeftView()->findChild<qmv::ScrollIndicator*>(), nullptr);
    // Callbacks of another scroll view change nothing.
    grid.scrollViewDidScroll(grid.m_pTopView());
    EXPECT_EQ(grid.m_nState, QMVUIBaseGridView::kIdle);
}

TEST_F(GridFixture, PageCountFollowsRowsPerPage)
{
    Grid grid;
    grid.setUp();
    // Pages are rounded up: 45 rows at 20 a page need 3, 40 need exactly 2, and no rows give no
    // pages.
    const std::pair<int, int> cases[] = {{45, 3}, {40, 2}, {0, 0}};
    grid.maxShowRows = 20;
    for (auto [rows, pages] : cases)
    {
        grid.setNMaxCount(rows);
        EXPECT_EQ(grid.nPageCount, pages) << rows;
    }
    // With no rows per page there is nothing to divide by, so the page count keeps its 7 while the
    // row count is still stored.
    grid.maxShowRows = 0;
    grid.nPageCount = 7;
    grid.setNMaxCount(99);
    EXPECT_EQ(grid.nPageCount, 7);
    EXPECT_EQ(grid.nMaxCount(), 99);

    // The current page stays between 1 and nPageCount: going back from 1 or on from 3 of 3 has no
    // effect.
    grid.nPageCount = 3;
    grid.nCurPage = 1;
    grid.OnPageBack();
    EXPECT_EQ(grid.nCurPage, 1);
    grid.nCurPage = 3;
    // Naming the base class bypasses the counter in Grid.
    grid.QMVUIBaseGridView::OnPageNext();
    EXPECT_EQ(grid.nCurPage, 3);
}

TEST_F(GridFixture, PullStatesShowWhatReleasingWillDo)
{
    Grid grid;
    grid.setUp();
    grid.setFrame({0, 0, 600, 400});
    grid.nCurPage = 2;
    grid.nPageCount = 3;
    grid.setNMaxCount(45);
    grid.setState(QMVUIBaseGridView::kPulledBack);
    EXPECT_EQ(grid.backPage()->text(), QString::fromUtf8("释放立即翻页 2/3  共45条"));
    // The two arrows turn in opposite senses. The upper one is at 0 at rest and 180 once releasing
    // turns the page; the lower one is at 180 at rest and 0 when pulled.
    EXPECT_EQ(grid.UpArrowTurn(), 180);
    grid.setState(QMVUIBaseGridView::kPullingBack);
    EXPECT_EQ(grid.backPage()->text(), QString::fromUtf8("下拉向前翻页 2/3  共45条"));
    EXPECT_EQ(grid.UpArrowTurn(), 0);
    grid.setState(QMVUIBaseGridView::kPulledNext);
    EXPECT_EQ(grid.nextPage()->text(), QString::fromUtf8("释放立即翻页 2/3  共45条"));
    EXPECT_EQ(grid.DownArrowTurn(), 0);
    grid.setState(QMVUIBaseGridView::kIdle);
    EXPECT_EQ(grid.nextPage()->text(), QString::fromUtf8("上拉向后翻页 2/3  共45条"));
    EXPECT_EQ(grid.DownArrowTurn(), 180);
    EXPECT_EQ(grid.m_nState, QMVUIBaseGridView::kIdle);
}

TEST_F(GridFixture, AReleasedPullTurnsThePageAfterADelay)
{
    Grid grid;
    grid.setUp();
    grid.setFrame({0, 0, 600, 400});
    grid.SetCenterViewSize({480, 1000});
    auto* body = grid.m_pCenterView();
    // Exactly 60 points down turns back; 59 does not.
    emit body->pulled(qmv::ScrollView::Edge::Top, 59);
    // Goes past the delay of 300 ms, so a turn that was wrongly started would be counted by now.
    qmv::Clock::advance(400);
    EXPECT_EQ(grid.backs, 0);
    emit body->pulled(qmv::ScrollView::Edge::Top, 60);
    // One millisecond short of the delay, to pin down its exact length.
    qmv::Clock::advance(299);
    EXPECT_EQ(grid.backs, 0);
    qmv::Clock::advance(1);
    EXPECT_EQ(grid.backs, 1);
    // Moves to the end of the content first, at 1000 - 357 = 643, where a pull at the bottom edge
    // starts.
    body->setContentOffset({0, 1000 - body->height()});
    emit body->pulled(qmv::ScrollView::Edge::Bottom, 60);
    qmv::Clock::advance(300);
    EXPECT_EQ(grid.nexts, 1);
}

TEST_F(GridFixture, AShortPageTurnsOnlyOnARealPullPastItsEnd)
{
    Grid grid;
    grid.setUp();
    grid.setFrame({0, 0, 600, 400});
    // The content is 100 high in a pane of 357, so its end lies 257 points above the pane's bottom
    // without any pull. That gap exceeds the 60 points of a pull and must not be taken for one.
    grid.SetCenterViewSize({2000, 100});
    auto* body = grid.m_pCenterView();
    // A sideways fling of content much shorter than the pane.
    body->setContentOffset({300, 0});
    grid.scrollViewWillBeginDecelerating(body);
    grid.scrollViewDidScroll(body);
    qmv::Clock::advance(400);
    EXPECT_EQ(grid.nexts, 0);
    EXPECT_EQ(grid.m_nState, QMVUIBaseGridView::kIdle);
    emit body->pulled(qmv::ScrollView::Edge::Bottom, 60);
    qmv::Clock::advance(300);
    EXPECT_EQ(grid.nexts, 1);
}

TEST_F(GridFixture, TheLightVariantDarkensArrowsOnceTheyExist)
{
    Grid grid;
    grid.setUp();
    // Set before the first setFrame, when no arrows exist yet. That call builds them with the
    // white image, and the next one swaps in the black.
    grid.setM_bIsOtherBG(true);
    grid.setFrame({0, 0, 600, 400});
    EXPECT_EQ(grid.ArrowImage(), QStringLiteral("whiteArrow.png"));
    grid.setFrame({0, 0, 640, 400});
    EXPECT_EQ(grid.ArrowImage(), QStringLiteral("blackArrow.png"));
}
