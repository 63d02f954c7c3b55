// The three-pane container with the factory's real panes: its layout for a
// width, tabs dragged onto panes and let go in place, swipes and the charts'
// switch buttons, stocks and the codes it has pushed; and its title tabs.
#include "screens/stock/QMVUIMutilHQViews.h"

#include "PaneFixture.h"
#include "platform/SlideAnimation.h"
#include "screens/stock/QMVUIHQTitlebarItem.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIStockTrendViewEx.h"

#include <QLabel>

namespace
{

// Real panes and tabs are driven through the calls a screen would make: touches, swipes, stocks
// and appearance changes. A drag runs from touchesBegan through touchesMoved to touchesEnded; a
// tab dropped on a pane replaces that pane, while one let go in place becomes a request to the
// owner. This owner only records what it is asked, so tests can check both that a request came and
// that none did. Pane pointers are read again after each change, and the replaced pane lives on
// for a while. The last two tests use a tab without the container.
struct Owner : QObject, QMVUIMutilHQViewsDelegate
{
    void OpenViewController(int pageType) override { opened.push_back(pageType); }
    bool SetStockAndSendPush(const StockUserInfo* stock, bool bSendPush) override
    {
        // Records true only for a push request without a stock, which is how the container asks
        // for a new push without changing the owner's stock.
        pushes.push_back(!stock && bSendPush);
        return true;
    }
    bool QMVUIMutilHQViewsClick(QObject*, int pageType, const StockUserInfo*, bool doubleClicked) override
    {
        taps.push_back({pageType, doubleClicked});
        return true;
    }
    std::vector<int> opened;
    std::vector<bool> pushes;
    std::vector<std::pair<int, bool>> taps;
};

// Starts with three panes, 341 by 275 each, under a title row 30 high, and with the share already
// handed to them.
class MutilHQViews : public PaneFixture
{
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        m_view.reset(qmv::make<QMVUIMutilHQViews>());
        // The delegate is in place before the frame and the stock, so a request made during either
        // would be recorded too.
        m_view->setM_pDelegate(&m_owner);
        m_view->setFrame(QRect(0, 0, 1024, 305));
        m_view->SetStock(&m_share, true);
    }
    void TearDown() override
    {
        // The view is destroyed before the base fixture takes down the surroundings its panes were
        // made in.
        m_view.reset();
        PaneFixture::TearDown();
    }
    // The copy of the page's tab with the title.
    QMVUIHQTitlebarItem* Tab(const char* title, int copy = 0) const
    {
        // Each page has three tabs of the same title, told apart by canMove, which serves as the
        // copy number 0, 1 or 2. An unknown title gives null, and callers use the result
        // unchecked.
        for (auto* item : m_view->ayButtonList())
            if (item->title == QString::fromUtf8(title) && item->canMove == copy)
                return item;
        return nullptr;
    }
    // A finger pressed at one point, moved and lifted at another.
    void Drag(QPointF from, QPointF to)
    {
        // A touch carries its current point and then its previous one. The move must name the
        // starting point as previous, because that is how the container finds the tab this finger
        // holds.
        m_view->touchesBegan({QMVTouch{QMVTouchPhase::Began, from, from}}, 1);
        m_view->touchesMoved({QMVTouch{QMVTouchPhase::Moved, to, from}}, 1);
        m_view->touchesEnded({QMVTouch{QMVTouchPhase::Ended, to, to}}, 1);
    }
    // Declared before the view, so it is destroyed after it and the view's delegate pointer stays
    // good to the end.
    Owner m_owner;
    std::unique_ptr<QMVUIMutilHQViews> m_view;
    const StockUserInfo m_share = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_other = Stock(0x1201, "000001", "平安银行");
};

} // namespace

TEST_F(MutilHQViews, AWidthDecidesThePanesAndTheTabsInTheRow)
{
    struct Case
    {
        int width;
        int paneWidth;
        bool third;
        int maxShow;
        bool more;
        int lastShownPage; // -1: none
        int lastShownX;
    };
    // Tabs start at 250 and stand 76 apart, so the room is (width - 250) / 76 rounded down: 774 /
    // 76 gives 10 and 518 / 76 gives 6. At 250 or less it is 0, never negative. The More button
    // shows when fewer than the nine pages fit.
    const Case cases[] = {
        {1024, 341, true, 10, false, 8, 858},
        {768, 384, false, 6, true, 5, 630},
        {250, 250, false, 0, true, -1, 0},
        {200, 200, false, 0, true, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        m_view->setFrame(QRect(0, 0, c.width, 305));
        // Panes out of use are still laid out in line: at 768 the third starts at 768, just past
        // the right edge, and is hidden as well.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_view->Pane(i)->frame(), QRect(i * c.paneWidth, 30, c.paneWidth, 275)) << i;
        // isHidden() reads the widget's own flag, whereas isVisible() would also need its parents
        // to be on screen.
        EXPECT_EQ(!m_view->pView3()->isHidden(), c.third);
        EXPECT_FALSE(m_view->pView1()->isHidden());
        EXPECT_EQ(m_view->m_nMaxShowCount, c.maxShow);
        EXPECT_EQ(!m_view->btnMore()->isHidden(), c.more);
        EXPECT_EQ(m_view->btnMore()->x(), c.width - m_view->btnMore()->width());
        // Nine pages with three copies each, stored page by page, so a copy is found at page * 3 +
        // copy.
        ASSERT_EQ(m_view->ayButtonList().size(), 27u);
        for (int page = 0; page < 9; ++page)
            for (int copy = 0; copy < 3; ++copy)
            {
                const auto* item = m_view->ayButtonList()[size_t(page * 3 + copy)];
                const bool shown = page <= c.lastShownPage;
                EXPECT_EQ(!item->isHidden(), shown) << page;
                // Tabs without room are parked at x 1024 whatever the width. The three copies of a
                // page share one place, so a copy dragged away leaves another behind.
                EXPECT_EQ(item->drawRect(), QRect(shown ? 250 + 76 * page : 1024, 1, 66, 27)) << page;
            }
        if (c.lastShownPage >= 0)
        {
            EXPECT_EQ(m_view->ayButtonList()[size_t(c.lastShownPage * 3)]->x(), c.lastShownX);
        }
    }
}

// Six of nine tabs fit at 768, so the second group starts at 9 - 6 = 3 and the row stays full
// instead of showing only the last three.
TEST_F(MutilHQViews, MorePagesTheRowAndComesBackToTheFirstGroup)
{
    m_view->setFrame(QRect(0, 0, 768, 305));
    // Looks at copy 0 alone, as the copies of a page are shown and hidden together.
    const auto firstShown = [this]
    {
        for (int page = 0; page < 9; ++page)
            if (!m_view->ayButtonList()[size_t(page * 3)]->isHidden())
                return page;
        return -1;
    };
    EXPECT_EQ(firstShown(), 0);
    m_view->ChangeShowButton();
    EXPECT_EQ(firstShown(), 3);
    // The last page, number 8, takes place 8 - 3 = 5 in the row. Pages already passed are parked
    // to the left at -200.
    EXPECT_EQ(Tab("深指")->drawRect().x(), 250 + 76 * 5);
    EXPECT_EQ(Tab("K线")->drawRect().x(), -200);
    m_view->ChangeShowButton();
    EXPECT_EQ(firstShown(), 0);
    // With no room at all the button pages nothing.
    m_view->setFrame(QRect(0, 0, 250, 305));
    m_view->ChangeShowButton();
    EXPECT_EQ(firstShown(), -1);
    // The first page shown has to stay at 0, or a later widening would start the row in the
    // middle.
    EXPECT_EQ(m_view->m_nShowButton, 0);
}

TEST_F(MutilHQViews, ATabDroppedOnAPaneMakesItShowThatPage)
{
    // Watches the old pane through its replacement, to show that it is hidden at first and not yet
    // deleted.
    QPointer<QMVUIBaseView> intraday = m_view->pView2();
    ASSERT_TRUE(Registered(intraday));
    Drag(Tab("财务")->drawRect().center(), m_view->pView2()->frame().center());
    // The new pane takes over everything that belonged to the place: frame, stock and
    // registration. Without the registration it would stand there without receiving data.
    ASSERT_NE(m_view->pView2(), intraday.data());
    EXPECT_EQ(m_view->pView2()->pageType(), 5);
    EXPECT_EQ(CodeOf(m_view->pView2()), "600000");
    EXPECT_EQ(m_view->pView2()->frame(), QRect(341, 30, 341, 275));
    EXPECT_TRUE(Registered(m_view->pView2()));
    // The tab goes home and the old pane leaves the connection at once.
    qmv::finishSlides(m_view.get());
    // The way home is animated, so the slide is run to its end before the frame is compared.
    EXPECT_EQ(Tab("财务", 2)->frame(), Tab("财务", 2)->drawRect());
    EXPECT_FALSE(Tab("财务", 2)->selected());
    EXPECT_TRUE(intraday && intraday->isHidden());
    // The new page shows the same stock as before, so no new push is needed.
    EXPECT_TRUE(m_owner.pushes.empty());

    // An index tab brings its own instrument and asks the owner to push anew.
    Drag(Tab("上指")->drawRect().center(), QPointF(10, 100));
    // The drop at x 10 lands on the first pane. The index page ignores the container's share and
    // sets its own code, so the pushed codes change and the owner hears of it once.
    EXPECT_EQ(m_view->pView1()->pageType(), 8);
    EXPECT_EQ(CodeOf(m_view->pView1()), "1A0001");
    EXPECT_EQ(m_owner.pushes, std::vector<bool>{true});
    // A new stock leaves it on its index.
    m_view->SetStock(&m_other, true);
    EXPECT_EQ(CodeOf(m_view->pView1()), "1A0001");
    EXPECT_EQ(CodeOf(m_view->pView2()), "000001");
    EXPECT_EQ(CodeOf(m_view->pView3()), "000001");
    // The labels follow the container's stock, even though the first pane shows an index.
    EXPECT_EQ(m_view->lblCode()->text(), QStringLiteral("000001"));
    EXPECT_EQ(m_view->lblName()->text(), QStringLiteral("平安银行"));
    // Neither drag ended on its own tab, so neither may count as a request to open a page.
    EXPECT_TRUE(m_owner.opened.empty());
}

TEST_F(MutilHQViews, ADropThatFindsNoNewPageChangesNothing)
{
    // At 768 only two panes show, which gives the second drag below a hidden pane to aim at.
    m_view->setFrame(QRect(0, 0, 768, 305));
    const std::array<QMVUIBaseView*, 3> before{m_view->pView1(), m_view->pView2(), m_view->pView3()};
    const auto unchanged = [&]
    { return m_view->pView1() == before[0] && m_view->pView2() == before[1] && m_view->pView3() == before[2]; };
    // Dropping a page on the pane that already shows it must keep the pane, along with whatever
    // the user has set in it.
    Drag(Tab("K线")->drawRect().center(), QPointF(100, 100)); // already the K-line
    EXPECT_TRUE(unchanged());
    // x 800 lies within the third pane's frame, which starts at 768, so the frame alone is not
    // enough and the hidden flag has to count.
    Drag(Tab("财务")->drawRect().center(), QPointF(800, 100)); // the hidden third pane
    EXPECT_TRUE(unchanged());
    // Panes begin at y 30, so a drop at 15 hits none of them.
    Drag(Tab("财务")->drawRect().center(), QPointF(400, 15)); // the title row
    EXPECT_TRUE(unchanged());
    // Tabs begin at x 250, so a press at 120 holds nothing and the rest of the drag has no effect.
    Drag(QPointF(120, 15), QPointF(100, 100)); // the code label picks up nothing
    EXPECT_TRUE(unchanged());
    EXPECT_TRUE(m_owner.opened.empty());
}

TEST_F(MutilHQViews, ATabLetGoInPlaceAsksTheOwnerAfterTheTouchAndDropsEveryTrackedTouch)
{
    // Copy 2 is the first one a finger picks up, so this is the tab that becomes selected.
    QMVUIHQTitlebarItem* held = Tab("K线", 2);
    const QPointF holding = held->drawRect().center();
    m_view->touchesBegan({QMVTouch{QMVTouchPhase::Began, holding, holding}}, 1);
    ASSERT_TRUE(held->selected());
    const QPointF f10 = Tab("F10")->drawRect().center() + QPointF(3, 0);
    // A second finger taps another tab while the first still holds its own. Pressing and lifting
    // at the same point is what makes it a tap.
    m_view->touchesBegan({QMVTouch{QMVTouchPhase::Began, f10, f10}}, 1);
    m_view->touchesEnded({QMVTouch{QMVTouchPhase::Ended, f10, f10}}, 1);
    // The request is only queued here, so the owner does not open a screen while the touch is
    // still being handled.
    EXPECT_TRUE(m_owner.opened.empty());
    EXPECT_FALSE(held->selected());
    // Lifting one finger lets go of the others as well: opening a screen could swallow their end,
    // and a tab would stay selected with no finger on it.
    EXPECT_FALSE(m_view->nsTouchArray[0].has_value());
    // Running the event loop delivers the queued request, with page type 4 for F10.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_owner.opened, std::vector<int>{4});
}

TEST_F(MutilHQViews, TwoFingersDragTwoCopiesOfAPageAndAThirdFindsNone)
{
    // Both points lie on the same tab, as 5 points to the side is well within its width of 66.
    const QPointF at = Tab("报价")->drawRect().center();
    const QPointF second = at + QPointF(5, 0);
    m_view->touchesBegan({QMVTouch{QMVTouchPhase::Began, at, at}}, 1);
    m_view->touchesBegan({QMVTouch{QMVTouchPhase::Began, second, second}}, 1);
    // Fingers get copy 2 and then copy 1. Copy 0 is not given out, so the row keeps a tab in view
    // and a third finger gets null.
    EXPECT_TRUE(Tab("报价", 2)->selected());
    EXPECT_TRUE(Tab("报价", 1)->selected());
    EXPECT_EQ(m_view->GetTitleItem(at), nullptr);
    // The second finger follows on with its own copy.
    const QPointF moved(200, 120);
    // The previous point, second, ties this move to the second finger; the first finger's copy
    // must stay where it is.
    m_view->touchesMoved({QMVTouch{QMVTouchPhase::Moved, moved, second}}, 1);
    EXPECT_TRUE(Tab("报价", 1)->moving());
    // The tab is centred under the finger: half of 66 is 33 and half of 27, rounded down, is 13,
    // so its corner goes to (167, 107).
    EXPECT_EQ(Tab("报价", 1)->frame(), QRect(200 - 33, 120 - 13, 66, 27));
    EXPECT_FALSE(Tab("报价", 2)->moving());
    // This puts the tabs back at once, so no slide has to be finished before the check.
    m_view->ReleaseMiltTouch();
    EXPECT_EQ(Tab("报价", 1)->frame(), Tab("报价", 1)->drawRect());
    EXPECT_FALSE(Tab("报价", 2)->selected());
}

// The pages form a ring of types 1, 2, 3 and back to 1. Code 37 steps forward, 39 steps back, and
// 38 and 40 are refused and leave the pane alone.
TEST_F(MutilHQViews, ASwipeOrAChartSwitchStepsThePaneThroughItsPages)
{
    struct Case
    {
        int pane;
        unsigned code;
        bool taken;
        int pageType;
    };
    // Panes start as K-line, intraday, quote panel.
    const Case cases[] = {
        {2, 37, true, 1},                                       // quote panel → K-line
        {0, 39, true, 3},                                       // K-line → quote panel
        {1, 38, false, 2}, {1, 40, false, 2}, {1, 37, true, 3}, // intraday → quote panel
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        // Taken anew for each row, since an accepted swipe replaces the pane and the earlier
        // pointer would be out of date.
        auto* sender = qobject_cast<QMVUIBaseHQView*>(m_view->Pane(c.pane));
        EXPECT_EQ(m_view->QMVUIBaseHQViewMoving(sender, c.code), c.taken);
        EXPECT_EQ(m_view->Pane(c.pane)->pageType(), c.pageType);
        EXPECT_EQ(CodeOf(m_view->Pane(c.pane)), "600000");
    }
    // A sender that is none of the three panes has no place to change, so its swipe is turned
    // down.
    QMVUIBaseHQView stranger;
    EXPECT_FALSE(m_view->QMVUIBaseHQViewMoving(&stranger, 37));

    // The K-line's switch button, from inside the pane's own handler: it
    // becomes the intraday chart, and the old pane goes once the handler is done.
    m_view->QMVUIBaseHQViewMoving(qobject_cast<QMVUIBaseHQView*>(m_view->pView2()), 37);
    // The second pane stood on type 3 after the table, and one more step forward brought it round
    // to the K-line.
    auto* kline = qobject_cast<QMVUIStockTechView*>(m_view->pView2());
    ASSERT_TRUE(kline);
    QPointer<QMVUIStockTechView> old = kline;
    kline->OnF5();
    // The old chart's OnF5 has only just returned; deleting it inside that call would have pulled
    // the object from under its own method.
    EXPECT_TRUE(old);
    ASSERT_TRUE(qobject_cast<QMVUIStockTrendViewEx*>(m_view->pView2()));
    // The intraday chart's button also steps forward, from type 2 to 3, and not back to the
    // K-line.
    qobject_cast<QMVUIStockTrendViewEx*>(m_view->pView2())->OnF5();
    EXPECT_EQ(m_view->pView2()->pageType(), 3);
    // Deferred deletions wait for an event loop, which a test body lacks, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
}

TEST_F(MutilHQViews, ThePushedStocksAreThoseOfTheQuoteAndChartPanes)
{
    std::vector<CodeInfo> codes;
    m_view->GetStockList(codes);
    // The K-line in the first pane adds no code, so three panes give two, and the same share may
    // appear twice.
    ASSERT_EQ(codes.size(), 2u); // intraday and quote panel
    EXPECT_EQ(CodeText(codes[0]), "600000");
    // The index replaces the K-line in the first pane. Its code now joins the list and comes
    // first, because the list follows the order of the panes.
    Drag(Tab("深指")->drawRect().center(), QPointF(10, 100));
    codes.clear();
    m_view->GetStockList(codes);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(CodeText(codes[0]), "2A01");
    EXPECT_EQ(codes[0].m_cCodeType, 0x1200);
}

TEST_F(MutilHQViews, ItsPanesLeaveAndJoinTheConnectionWithTheScreen)
{
    // A hidden screen gives up its registrations but keeps its panes, so appearing again only has
    // to register the same ones.
    m_view->viewDidDisappear(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Registered(m_view->Pane(i))) << i;
    m_view->viewDidAppear(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Registered(m_view->Pane(i))) << i;
    // A stock without a market reaches the panes unasked.
    const StockUserInfo none{};
    m_view->SetStock(&none, true);
    EXPECT_EQ(CodeOf(m_view->pView1()), "");
    // A null stock is accepted too, and the pane stays without a code.
    m_view->SetStock(nullptr, true);
    EXPECT_EQ(CodeOf(m_view->pView1()), "");
}

// A tab keeps two positions, its place in the row and the point of the finger, and the moving flag
// decides which of them sets the frame.
TEST(QMVUIHQTitlebarItem, APlacedTabFollowsTheFingerAndGoesHomeWhenReleased)
{
    QWidget parent;
    auto* tab = qmv::make<QMVUIHQTitlebarItem>(&parent);
    tab->initWithTitle(QStringLiteral("K线"), QPixmap());
    EXPECT_EQ(tab->frame(), QRect(0, 0, 66, 27));
    EXPECT_EQ(tab->selectedColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(tab->unselectedColor, QColor(0xC9, 0xC9, 0xC9));
    tab->setDrawRect(QRect(250, 1, 66, 27));
    EXPECT_EQ(tab->frame(), QRect(250, 1, 66, 27));
    // Placing the tab also resets the moving point to its corner, so no point from an earlier drag
    // is left over.
    EXPECT_EQ(tab->movingPoint(), QPoint(250, 1));

    // Turning moving on leaves it in place until the finger moves.
    tab->setMoving(true);
    EXPECT_EQ(tab->frame(), QRect(250, 1, 66, 27));
    tab->setMovingPoint(QPoint(400, 200));
    // The finger's point becomes the centre: 400 - 33 = 367 and 200 - 13 = 187.
    EXPECT_EQ(tab->frame(), QRect(367, 187, 66, 27));
    // A new place while moving leaves it under the finger.
    tab->setDrawRect(QRect(326, 1, 66, 27));
    EXPECT_EQ(tab->frame(), QRect(367, 187, 66, 27));
    // The tab slides to the place set during the drag, 326, and not to the 250 it was picked up
    // from. Moving ends at once, while the slide is still running.
    tab->ClearsState(true);
    EXPECT_TRUE(tab->Sliding());
    EXPECT_FALSE(tab->moving());
    qmv::finishSlides(&parent);
    EXPECT_EQ(tab->frame(), QRect(326, 1, 66, 27));

    tab->setMoving(true);
    tab->setMovingPoint(QPoint(100, 100));
    // Without animation the tab is home as soon as the call returns.
    tab->ClearsState(false);
    EXPECT_FALSE(tab->Sliding());
    EXPECT_EQ(tab->frame(), QRect(326, 1, 66, 27));
}

TEST(QMVUIHQTitlebarItem, ItsTitleTakesTheColourOfItsState)
{
    // A tab without images draws its title alone; without a colour in 0xE1E1E1.
    struct Case
    {
        bool selected;
        QColor colour; // the title colour set for the state
        QRgb expected;
    };
    // The last row leaves the colour invalid, which is how a tab without a colour of its own comes
    // to use the default.
    const Case cases[] = {
        {true, QColor(0xFF, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00)},
        {false, QColor(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)},
        {false, QColor(), qRgb(0xE1, 0xE1, 0xE1)},
    };
    for (const Case& c : cases)
    {
        QMVUIHQTitlebarItem tab;
        // The solid square covers the middle of the tab, so the pixel read there is pure text
        // colour and not a blended edge.
        tab.initWithTitle(QStringLiteral("■"), QPixmap());
        (c.selected ? tab.selectedColor : tab.unselectedColor) = c.colour;
        tab.setSelected(c.selected);
        QImage image(66, 27, QImage::Format_RGB32);
        // Black differs from the three expected colours, so a title that was not drawn cannot
        // pass.
        image.fill(Qt::black);
        QPainter painter(&image);
        tab.DrawInPoint(painter, QPoint(0, 0), c.selected);
        // Painting has to end before the image is read, and before the image goes away.
        painter.end();
        EXPECT_EQ(image.pixel(33, 13), c.expected) << c.selected;
    }
}
