#include "ui/widgets/QMVMutilScrollView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/ScrollIndicator.h"
#include "platform/ScrollView.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct Owner : QMVMutilScrollViewDelegate
{
    void QMVMutilPageViewDidAppear(int index) override { log.push_back("+" + std::to_string(index)); }
    void QMVMutilPageViewDidDisappear(int index) override { log.push_back("-" + std::to_string(index)); }
    std::vector<std::string> log;
};

// A 300 x 110 pager with n pages, page i named "p<i>".
struct Pager
{
    explicit Pager(int n)
    {
        pager.setFrame({0, 0, 300, 110});
        pager.setDelegate(&owner);
        std::vector<qmv::View*> views;
        for (int i = 0; i < n; ++i)
        {
            auto* page = new qmv::View;
            page->setObjectName(QString("p%1").arg(i));
            views.push_back(page);
        }
        pager.setPageViews(views);
        pager.show();
    }
    // The page standing in slot 0, 1 or 2, by name; "" for none.
    QString InSlot(int slot) const
    {
        for (qmv::View* v : pager.mutilScrollView()->widget()->findChildren<qmv::View*>(Qt::FindDirectChildrenOnly))
            if (v->isVisible() && v->frame() == QRect(slot * 300, 0, 300, 100))
                return v->objectName();
        return {};
    }
    std::vector<QString> Slots() const { return {InSlot(0), InSlot(1), InSlot(2)}; }
    // Scrolls to the offset and lets the scroll come to rest there.
    void SwipeTo(int x)
    {
        pager.scrollViewWillBeginDragging();
        pager.mutilScrollView()->setContentOffset({x, 0});
        pager.scrollViewDidEndDecelerating();
    }
    QMVMutilScrollView pager;
    Owner owner;
};

} // namespace

TEST(QMVMutilScrollView, ThreePagesTurnAsARingBothWays)
{
    Pager p(3);
    EXPECT_EQ(p.Slots(), (std::vector<QString>{"p2", "p0", "p1"}));
    ASSERT_NE(p.pager.pageControl(), nullptr);
    EXPECT_EQ(p.pager.pageControl()->frame(), QRect(95, 100, 110, 10));

    p.SwipeTo(600); // to the right neighbour
    EXPECT_EQ(p.pager.currentPageIndex, 1);
    EXPECT_EQ(p.owner.log, (std::vector<std::string>{"-2", "+1"}));
    EXPECT_EQ(p.Slots(), (std::vector<QString>{"p0", "p1", "p2"}));
    EXPECT_EQ(p.pager.mutilScrollView()->contentOffset(), QPoint(300, 0));
    EXPECT_EQ(p.pager.pageControl()->currentPage(), 1);
    EXPECT_EQ(p.pager.mutilScrollView()->findChild<qmv::ScrollIndicator*>(), nullptr)
        << "the dots tell the page: no bar flashes over the pages";

    p.owner.log.clear();
    p.SwipeTo(0);
    p.SwipeTo(0); // left twice: 1 → 0 → 2
    EXPECT_EQ(p.pager.currentPageIndex, 2);
    EXPECT_EQ(p.owner.log, (std::vector<std::string>{"-2", "+0", "-1", "+2"}));
    EXPECT_EQ(p.Slots(), (std::vector<QString>{"p1", "p2", "p0"}));

    // A scroll that ends less than half a page away changes nothing.
    p.owner.log.clear();
    p.SwipeTo(440);
    EXPECT_EQ(p.pager.currentPageIndex, 2);
    EXPECT_TRUE(p.owner.log.empty());
}

TEST(QMVMutilScrollView, TwoPagesSwapAndOnePageShowsNothing)
{
    Pager two(2);
    EXPECT_EQ(two.Slots(), (std::vector<QString>{"", "p0", "p1"}));
    two.SwipeTo(0);
    EXPECT_EQ(two.pager.currentPageIndex, 1);
    EXPECT_EQ(two.owner.log, (std::vector<std::string>{"-1", "+1"}));
    EXPECT_EQ(two.InSlot(1), "p1");

    Pager one(1);
    EXPECT_EQ(one.Slots(), (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(one.pager.pageControl(), nullptr);
}

TEST(QMVMutilScrollView, ShowingAnIndexAndReplacingThePages)
{
    Pager p(3);
    for (int index : {-1, 3, 0})
    {
        p.pager.showViewWithIndex(index);
        EXPECT_EQ(p.pager.currentPageIndex, 0) << index;
    }
    p.pager.showViewWithIndex(2);
    EXPECT_EQ(p.Slots(), (std::vector<QString>{"p1", "p2", "p0"}));

    auto* a = new qmv::View;
    auto* b = new qmv::View;
    a->setObjectName("a");
    b->setObjectName("b");
    p.pager.setPageViews({a, b});
    EXPECT_EQ(p.pager.pageViews().size(), 2u);
    // The index stays 2, beyond the new list: only the right slot is filled.
    p.pager.showViewWithIndex(0);
    EXPECT_EQ(p.Slots(), (std::vector<QString>{"", "a", "b"}));
    EXPECT_FALSE(p.pager.mutilScrollView()->widget()->findChild<qmv::View*>("p0"));

    // The same pages in another order stand where their new places say.
    p.pager.setPageViews({b, a});
    EXPECT_EQ(p.Slots(), (std::vector<QString>{"", "b", "a"}));
}

TEST(QMVMutilScrollView, ADragRevealsANeighbourOnceAndTurnsTheRing)
{
    Pager p(3);
    p.pager.resize(300, 110);
    QApplication::processEvents();
    QWidget* viewport = p.pager.mutilScrollView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(200, 50));
    QTest::mouseMove(viewport, QPoint(150, 50));
    EXPECT_EQ(p.pager.shouldReflush, 1);
    QTest::mouseMove(viewport, QPoint(60, 50));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(p.pager.currentPageIndex, 1);
    EXPECT_EQ(p.owner.log, (std::vector<std::string>{"-2", "+1"}));
}

// The dot of the page on show stands out most from the ground it is drawn
// on: the theme's ground, or the colour of the view that holds the dots
// (the home page's blue band in either theme).
TEST(QMVPageDots, ThePageOnShowIsTheDotOfMostContrastOnItsGround)
{
    const bool hadStyle = static_cast<bool>(g_pDefStyle);
    if (!hadStyle)
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    const int oldBack = g_pDefStyle->m_nBackStyle;
    struct Case
    {
        int back;
        QColor holder; // invalid: the holder sets no ground of its own
        QColor ground;
    };
    const QColor blue(0x1F, 0x5F, 0xBF);
    for (const Case& c : {Case{0, {}, Qt::black}, Case{1, {}, Qt::white}, Case{0, blue, blue}, Case{1, blue, blue}})
    {
        SCOPED_TRACE(testing::Message() << c.back << " " << c.ground.name().toStdString());
        g_pDefStyle->m_nBackStyle = c.back;
        qmv::View holder;
        if (c.holder.isValid())
            holder.setBackgroundColor(c.holder);
        auto* dots = new QMVPageDots(&holder);
        dots->setFrame({0, 0, 110, 10});
        dots->setNumberOfPages(3);
        dots->setCurrentPage(1);
        QImage image(110, 10, QImage::Format_RGB32);
        image.fill(c.ground);
        dots->render(&image, {}, {}, QWidget::DrawChildren);
        // Three 6-point dots 10 apart, centred: their middles at 39, 55 and 71.
        auto contrast = [&](int x) { return std::abs(qGray(image.pixel(x, 5)) - qGray(c.ground.rgb())); };
        EXPECT_GT(contrast(55), contrast(39));
        EXPECT_GT(contrast(55), contrast(71));
        EXPECT_GT(contrast(55), 96);
    }
    g_pDefStyle->m_nBackStyle = oldBack;
    if (!hadStyle)
        g_pDefStyle.reset();
}
