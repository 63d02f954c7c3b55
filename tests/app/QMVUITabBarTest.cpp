/*
 * Checks the tab bar, its items and its overflow pop-over by numbers: slot positions, hit areas,
 * the selection a touch makes and the pixels a title draws. Each test first puts a small profile
 * in force through a ProfileScope, since margins, icon width, colours and touch behaviour come
 * from it, then builds the bar or list, lays it out and reads the results. Touches go straight to
 * TouchAt with coordinates, and a Recorder set as delegate shows which item was reported. The
 * bounce runs on the manually advanced clock.
 */
#include "app/QMVUITabBar.h"

#include "AppFixture.h"
#include "app/QMVUIDisplayMoreTabBarItem.h"
#include "platform/Clock.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Items read the profile in their constructor, so call this while the wanted ProfileScope is
// alive.
QMVTabItemList Items(int n)
{
    QMVTabItemList items;
    for (int i = 0; i < n; ++i)
        items.push_back(std::make_shared<QMVUITabBarItem>(QStringLiteral("Tab%1").arg(i)));
    return items;
}

// Keeps raw pointers so that tests can compare identity; they stay valid only as long as the item
// list under test holds the items.
struct Recorder : UITabBarDelegateEx
{
    void tabBarItemClicked(const std::shared_ptr<QMVUITabBarItem>& item) override { clicked.push_back(item.get()); }
    std::vector<QMVUITabBarItem*> clicked;
};

} // namespace

TEST(QMVUITabBar, SpreadsSlotsEvenlyInsideTheMargins)
{
    struct Case
    {
        const char* settings;
        int items;
        int firstX;
        int spacing;
        int width;
    };
    // The free width is shared by one gap more than there are items, rounded down: (1024 - 5 * 64)
    // / 6 = 117. With margins 100 and 24 it is (900 - 320) / 6 = 96, and the first slot starts at
    // 100 + 96 = 196. Twenty items need 1280 pixels, so the gap stops at 0 instead of going
    // negative. An icon width of 9 is ignored in favour of 64, while 10 is taken: (1024 - 50) / 6
    // = 162.
    const Case cases[] = {
        {"", 5, 117, 117, 64},
        {"[FirstPageOrder]\nPageIDList=A\nA=1\nMarginHead=100\nMarginTail=24\n", 5, 196, 96, 64},
        {"", 20, 0, 0, 64},
        {"[FirstPageOrder]\nPageIDList=A\nA=1\nFixedIconWidth=9\n", 5, 117, 117, 64},
        {"[FirstPageOrder]\nPageIDList=A\nA=1\nFixedIconWidth=10\n", 5, 162, 162, 10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.settings);
        ProfileScope scope(c.settings);
        QMVUITabBar bar;
        bar.setFrame(QRect(0, 0, 1024, 50));
        bar.SetItemList(Items(c.items));
        // Starts at a value no layout gives, so an output left unwritten fails the comparison.
        int spacing = -1;
        int width = -1;
        const QRect first = bar.InitDrawRect(&spacing, &width);
        EXPECT_EQ(first.x(), c.firstX);
        EXPECT_EQ(spacing, c.spacing);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(bar.itemList().back()->drawRect.x(), c.firstX + (c.items - 1) * (c.spacing + c.width));
    }
}

TEST(QMVUITabBar, EachItemOwnsTheGapBeforeItAndHalfTheGapAfter)
{
    ProfileScope scope("[FirstPageOrder]\nPageIDList=A\nA=1\nMarginHead=0\n");
    QMVUITabBar bar;
    bar.setFrame(QRect(0, 0, 1024, 50));
    bar.SetItemList(Items(5));
    // Item 0 covers 117 to 181 and half of the 117 gap, 58, takes it to 239, where item 1 begins.
    // Item 1 ends at 362 + 58 = 420. The last item ends at 905 + 58 = 963, so 1020 hits nothing.
    EXPECT_EQ(bar.GetPointAtIndex({238, 10}), 0);
    EXPECT_EQ(bar.GetPointAtIndex({239, 10}), 1);
    EXPECT_EQ(bar.GetPointAtIndex({419, 40}), 1);
    EXPECT_EQ(bar.GetPointAtIndex({0, 10}), -1);
    EXPECT_EQ(bar.GetPointAtIndex({1020, 10}), -1);

    // The bar already exists when the head margin becomes 100, so x = 50 has to miss under the new
    // profile without a rebuild. Index 0 is selected from the start; the empty recorder is what
    // proves the miss.
    ProfileScope margins("[FirstPageOrder]\nPageIDList=A\nA=1\nMarginHead=100\n");
    Recorder recorder;
    bar.delegate = &recorder;
    bar.TouchAt({50, 10});
    EXPECT_TRUE(recorder.clicked.empty());
    EXPECT_EQ(bar.selectIndex, 0);
}

TEST(QMVUITabBar, ATouchSelectsReportsAndBounces)
{
    ProfileScope scope("");
    qmv::Clock::setManual(true);
    QMVUITabBar bar;
    bar.setFrame(QRect(0, 0, 1024, 50));
    const auto items = Items(5);
    bar.SetItemList(items);
    Recorder recorder;
    bar.delegate = &recorder;

    bar.TouchAt({300, 20});
    ASSERT_EQ(recorder.clicked.size(), 1u);
    EXPECT_EQ(recorder.clicked[0], items[1].get());
    EXPECT_EQ(bar.selectIndex, 1);
    EXPECT_EQ(bar.preSelIndex, 0);
    EXPECT_FALSE(bar.IsSelectTheSameItem());
    // moveOffset is an index into MovePointArray, not a distance: after six steps the entry it
    // points at is -6. Sixty steps more are enough for the bounce to end back at index 0.
    qmv::Clock::advance(6 * QMVUITabBar::kStepMs);
    EXPECT_EQ(QMVUITabBar::MovePointArray[static_cast<std::size_t>(bar.moveOffset)], -6);
    qmv::Clock::advance(60 * QMVUITabBar::kStepMs);
    EXPECT_EQ(bar.moveOffset, 0);

    // Undo goes back to preSelIndex, which the touch had set to 0.
    bar.UndoSelect();
    EXPECT_EQ(bar.selectIndex, 0);
    qmv::Clock::setManual(false);
}

// With HandleMove on, the same touch at x = 300 still moves the selection to item 1, but the
// delegate hears nothing and no bounce starts.
TEST(QMVUITabBar, HandleMoveOnlyHighlights)
{
    ProfileScope scope("[FirstPageOrder]\nPageIDList=A\nA=1\nHandleMove=1\n");
    QMVUITabBar bar;
    bar.setFrame(QRect(0, 0, 1024, 50));
    bar.SetItemList(Items(5));
    Recorder recorder;
    bar.delegate = &recorder;
    bar.TouchAt({300, 20});
    EXPECT_EQ(bar.selectIndex, 1);
    EXPECT_TRUE(bar.bDragged);
    EXPECT_TRUE(recorder.clicked.empty());
    EXPECT_EQ(bar.moveOffset, 0);
}

TEST(QMVUITabBarItem, TakesNameColoursAndSwitchFromTheProfile)
{
    {
        // The two DrawName values, 0x101 here and 0x100 below, differ only in the lowest bit, and
        // that bit decides whether the title is drawn. The colour is read with red in the high
        // byte.
        ProfileScope scope("[FirstPageOrder]\nPageIDList=A\nA=1\nDrawName=0x101\nDrawNameColor=0x2F81F7\n");
        const QMVUITabBarItem item(QStringLiteral("A"));
        EXPECT_EQ(item.unselectedColor, QColor(0x2f, 0x81, 0xf7));
        EXPECT_EQ(item.selectedColor, QColor(Qt::white));
        EXPECT_TRUE(item.drawText);
    }
    ProfileScope scope("[FirstPageOrder]\nPageIDList=A\nA=1\nDrawName=0x100\n");
    EXPECT_FALSE(QMVUITabBarItem(QStringLiteral("A")).drawText);
}

TEST(QMVUITabBarItem, TheTitleStaysInsideItsSlot)
{
    ProfileScope scope("[FirstPageOrder]\nPageIDList=A\nA=1\nDrawName=1\n");
    // Slot heights of the bar and of an overflow cell; the image is taller so
    // that ink past the slot's bottom shows.
    for (const int slotHeight : {50, 49})
    {
        const QMVUITabBarItem item(QStringLiteral("首页"));
        QImage image(72, slotHeight + 12, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The painter must end before the pixels are read, hence the block.
            QPainter painter(&image);
            item.DrawInRect(painter, 0, QRect(0, 0, 72, slotHeight), false);
        }
        // Start values are inverted so that the first inked row replaces both; an image without
        // ink leaves bottom at -1 and fails the assertion.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, 0) << slotHeight;
        EXPECT_LT(bottom, slotHeight) << slotHeight;
        EXPECT_GT(top, slotHeight - 24) << slotHeight; // still the strip at the slot's foot
    }
}

TEST(QMVUIMoreItemView, OneColumnOfCellsCentredInThePopover)
{
    ProfileScope scope("");
    struct Case
    {
        int items;
        int height;
        std::vector<int> tops;
    };
    // Heights are 128 * (items + 1). The rest after the 49-pixel cells is split into one gap more
    // than there are cells: (512 - 147) / 4 = 91, so tops follow every 140 pixels. Across, (120 -
    // 85) / 2 = 17.
    const Case cases[] = {{1, 256, {103}}, {3, 512, {91, 231, 371}}, {6, 896, {86, 221, 356, 491, 626, 761}}};
    for (const auto& c : cases)
    {
        QMVUIDisplayMoreTabBarItem more;
        more.ayMoreItems = Items(c.items);
        EXPECT_EQ(more.ContentSize(), QSize(120, c.height));
        more.view();
        more.moreView()->LayoutCells();
        for (std::size_t k = 0; k < c.tops.size(); ++k)
        {
            EXPECT_EQ(more.ayMoreItems[k]->drawRect, QRect(17, c.tops[k], 85, 49));
        }
    }
}

// A pop-over fitted to a screen shorter than the list keeps every cell inside.
TEST(QMVUIMoreItemView, TheCellsFollowAFittedPopover)
{
    ProfileScope scope("");
    QMVUIDisplayMoreTabBarItem more;
    more.ayMoreItems = Items(6);
    more.view()->show();
    more.view()->resize(120, 700);
    more.moreView()->LayoutCells();
    EXPECT_EQ(more.moreView()->size(), QSize(120, 700));
    // At 700 instead of 896 the gap is (700 - 294) / 7 = 58. The last cell starts at 58 + 5 * 107
    // = 593 and its bottom row is 641.
    EXPECT_EQ(more.ayMoreItems[0]->drawRect.top(), 58);
    EXPECT_LE(more.ayMoreItems[5]->drawRect.bottom(), 700 - 58);
}

TEST(QMVUIMoreItemView, AWholeCellCountsAndTheGapsDoNot)
{
    ProfileScope scope("");
    QMVUIDisplayMoreTabBarItem more;
    more.ayMoreItems = Items(3);
    Recorder recorder;
    more.delegate = &recorder;
    more.view();
    auto* grid = more.moreView();
    grid->LayoutCells();
    // The cell's left edge and the row just past its 49 pixels both still count as a hit.
    grid->TouchAt({17, 91 + 49});
    grid->TouchAt({60, 150}); // between the first and second cell
    grid->TouchAt({5, 240});  // left margin
    ASSERT_EQ(recorder.clicked.size(), 1u);
    EXPECT_EQ(recorder.clicked[0], more.ayMoreItems[0].get());

    // Three cells leave 300 - 255 = 45 pixels for four gaps, 11 each, and (200 - 49) / 2 = 75
    // above the row.
    grid->m_bShowLand = true;
    grid->resize(300, 200);
    grid->LayoutCells();
    // Three columns of 85 with gaps of 11, one row.
    EXPECT_EQ(more.ayMoreItems[2]->drawRect, QRect(11 + 2 * 96, 75, 85, 49));
}
