// The chart pager with the factory's real pages: which page each slot shows,
// pages made when first laid out, the jump back to the middle copy, and the
// stock reaching every page.
#include "screens/stock/QMVUIBaseScrollerViews.h"

#include "PaneFixture.h"
#include "platform/ScrollIndicator.h"
#include "platform/ScrollView.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "ui/widgets/QMVMutilScrollView.h"

namespace
{

class ScrollerViews : public PaneFixture
{
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        m_pager.reset(qmv::make<QMVUIBaseScrollerViews>());
    }
    void TearDown() override
    {
        m_pager.reset();
        PaneFixture::TearDown();
    }
    // The page type of the view standing in the slot, 0 for none. A page
    // ends above the dots' strip, 20 points high at the pager's foot.
    int InSlot(unsigned slot) const
    {
        for (const auto& view : m_pager->pageViews())
            if (view && view->frame() == QRect(int(slot) * 400, 0, 400, 280))
                return view->pageType();
        return 0;
    }
    // A swipe that came to rest on the slot.
    void SwipeTo(unsigned slot)
    {
        m_pager->scrollView()->setContentOffset(QPoint(int(slot) * 400, 0));
        m_pager->scrollViewDidEndDecelerating();
    }
    std::unique_ptr<QMVUIBaseScrollerViews> m_pager;
    const StockUserInfo m_share = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_other = Stock(0x1201, "000001", "平安银行");
};

} // namespace

TEST_F(ScrollerViews, TheFirstPageComesWithTheFrameAndTheOthersWithTheStock)
{
    m_pager->setFrame(QRect(0, 0, 400, 300));
    EXPECT_EQ(m_pager->pageCount(), 1u);
    ASSERT_EQ(m_pager->pageViews().size(), 1u);
    EXPECT_EQ(InSlot(0), 1); // the K-line chart first
    EXPECT_EQ(m_pager->pageControl()->frame(), QRect(67, 280, 266, 20));
    EXPECT_TRUE(Registered(m_pager->pageViews()[0]));

    m_pager->SetStock(&m_share);
    EXPECT_EQ(m_pager->pageCount(), 3u);
    EXPECT_EQ(m_pager->pageViews().size(), 3u);
    EXPECT_TRUE(m_pager->pageLoopEnabled());
    EXPECT_EQ(m_pager->scrollView()->widget()->width(), 9 * 400);
    EXPECT_EQ(m_pager->scrollView()->contentOffset(), QPoint(0, 0));
    EXPECT_EQ(m_pager->pageControl()->numberOfPages(), 3);
    EXPECT_EQ(CodeText(m_pager->pageViews()[0]->GetStock()->m_ciStockCode), "600000");
    // A neighbour is made only once the scroll passes half a slot toward it.
    EXPECT_FALSE(m_pager->isPhysicalPageLoaded(1));
    m_pager->scrollView()->setContentOffset(QPoint(150, 0));
    EXPECT_FALSE(m_pager->isPhysicalPageLoaded(1));
    m_pager->scrollView()->setContentOffset(QPoint(210, 0));
    EXPECT_EQ(m_pager->currentPageIndex, 1u);
    EXPECT_EQ(m_pager->scrollView()->findChild<qmv::ScrollIndicator*>(), nullptr)
        << "the dots alone tell the page: no bar flashes over the chart";
    EXPECT_EQ(InSlot(1), 2);
    EXPECT_EQ(InSlot(2), 3);
    EXPECT_EQ(CodeText(m_pager->pageViews()[2]->GetStock()->m_ciStockCode), "600000");
    EXPECT_TRUE(Registered(m_pager->pageViews()[2]));
}

TEST_F(ScrollerViews, SwipesGoRoundTheRingFromTheMiddleCopy)
{
    m_pager->setFrame(QRect(0, 0, 400, 300));
    m_pager->SetStock(&m_share);
    struct Case
    {
        unsigned restsOn;
        unsigned page;
        unsigned endSlot; // the middle copy of the page
    };
    const Case swipes[] = {{1, 1, 4}, {5, 2, 5}, {6, 0, 3}, {2, 2, 5}, {3, 0, 3}};
    for (const Case& c : swipes)
    {
        SCOPED_TRACE(c.restsOn);
        SwipeTo(c.restsOn);
        EXPECT_EQ(m_pager->currentPageIndex, c.page);
        EXPECT_EQ(m_pager->scrollView()->contentOffset(), QPoint(int(c.endSlot) * 400, 0));
        EXPECT_EQ(m_pager->pageControl()->currentPage(), int(c.page));
        EXPECT_EQ(InSlot(c.endSlot), int(c.page) + 1);
    }
    // A new stock reaches every page, and the page on show asks for it.
    m_pager->SetStock(&m_other);
    for (const auto& view : m_pager->pageViews())
        EXPECT_EQ(CodeText(view->GetStock()->m_ciStockCode), "000001");
}

TEST_F(ScrollerViews, ThePagerTypeChoosesTheFirstPageAndACurrentPageBeyondTheRingWraps)
{
    struct Case
    {
        int pageType;
        std::array<int, 3> ring;
    };
    const Case cases[] = {{0, {1, 2, 3}}, {2, {2, 3, 1}}, {3, {3, 1, 2}}, {7, {1, 2, 3}}};
    for (const Case& c : cases)
    {
        m_pager->setPageType(c.pageType);
        for (int position = 0; position < 6; ++position)
            EXPECT_EQ(m_pager->PageTypeAt(position), c.ring[size_t(position % 3)]) << c.pageType;
    }
    m_pager->setPageType(3);
    auto panel = m_pager->GetScrollerViewByPos(0);
    auto* detail = qobject_cast<QMVUIStockDetailView*>(panel.get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->m_ShowNowAndTrace(), 2u);

    m_pager->setPageType(0);
    m_pager->setFrame(QRect(0, 0, 400, 300));
    m_pager->SetStock(&m_share);
    m_pager->currentPageIndex = 4;
    m_pager->SetStock(&m_other);
    EXPECT_EQ(m_pager->currentPageIndex, 1u);
    EXPECT_EQ(m_pager->scrollView()->contentOffset(), QPoint(400, 0));
    EXPECT_EQ(InSlot(1), 2);
}
