#include "ui/widgets/QMVUIBaseLeftView.h"

#include "platform/Screen.h"
#include "ui/QMVUIGlobals.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class Owner : public QObject, public QMVUILeftViewDelegate
{
public:
    std::vector<int> moves;
    QWidget* menu = nullptr;
    void OnMenu(QMVUIBaseLeftView*, QWidget* menuView, int moveFlag) override
    {
        moves.push_back(moveFlag);
        menu = menuView;
    }
};

class FrontScreen : public qmv::Screen, public QMVUILeftPanelHost
{
public:
    explicit FrontScreen(QMVLeftPanelKind kind)
        : m_kind(kind)
    {
    }
    QMVLeftPanelKind LeftPanelKind() const override { return m_kind; }

private:
    QMVLeftPanelKind m_kind;
};

struct LeftViewTest : ::testing::Test
{
    void TearDown() override { g_pCurrentShowVC = nullptr; }

    QMVUIBaseLeftView* MakePanel(int width = 210, int height = 600)
    {
        auto* panel = qmv::make<QMVUIBaseLeftView>(&host);
        panel->setM_delegate(&owner);
        panel->setShowInView(&content);
        panel->setFrame({0, 0, width, height});
        return panel;
    }

    void Drag(QWidget* panel, QPoint from, QPoint to)
    {
        QTest::mousePress(panel, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), panel->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, to);
    }

    QWidget host;
    QWidget content;
    Owner owner;
};

} // namespace

TEST_F(LeftViewTest, WidensByTheButtonStripAndLaysOutTheContent)
{
    QMVUIBaseLeftView* panel = MakePanel();
    const int hw = panel->m_nHiddenWidth;
    EXPECT_EQ(hw, 18);
    EXPECT_EQ(panel->width(), 210 + hw);
    ASSERT_NE(panel->Splitter(), nullptr);
    EXPECT_EQ(panel->Splitter()->geometry(), QRect(205, 0, 5, 600));
    ASSERT_NE(panel->CollapseButton(), nullptr);
    EXPECT_EQ(panel->CollapseButton()->geometry(), QRect(210, 270, 18, 60));
    EXPECT_EQ(content.geometry(), QRect(0, 0, 205, 600));

    panel->showButtonInner = true;
    panel->setFrame({0, 0, 210, 600});
    EXPECT_EQ(panel->CollapseButton()->x(), 210 - 5 - 18);
    EXPECT_EQ(content.width(), 210 + hw - 5);

    panel->m_bShowWebView = true;
    panel->setTopLeft({10, 20});
    EXPECT_EQ(content.geometry(), QRect(10, 20, 210 + hw - 5 - 10, 600 - 20 - 210));
    content.resize(1, 1);
    panel->setTopLeft({10, 20});
    EXPECT_EQ(content.size(), QSize(1, 1));
}

TEST_F(LeftViewTest, DirectionCodesOfDrags)
{
    QMVUIBaseLeftView* panel = MakePanel();
    panel->starPoint = {100, 100};
    struct Case
    {
        QPointF end;
        unsigned code;
    };
    const Case cases[] = {
        {{110, 100}, 0}, {{100, 110}, 0}, {{120, 120}, 38}, {{100, 80}, 40}, {{130, 105}, 39}, {{70, 95}, 37},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panel->GetMouseMoveType(c.end), c.code) << c.end.x() << "," << c.end.y();
}

TEST_F(LeftViewTest, TapsDragsAndTheButtonAskTheOwner)
{
    QMVUIBaseLeftView* panel = MakePanel();
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(207, 100));
    Drag(panel, {207, 100}, {207 + 10, 100});
    Drag(panel, {207, 100}, {207 - 40, 100});
    panel->CollapseButton()->click();
    EXPECT_EQ(owner.moves, (std::vector<int>{0, 0, 37, 0}));
    EXPECT_EQ(owner.menu, &content);
}

TEST_F(LeftViewTest, TheServiceCentreTakesNoGesture)
{
    FrontScreen front(QMVLeftPanelKind::ServiceCentre);
    g_pCurrentShowVC = &front;
    QMVUIBaseLeftView* panel = MakePanel();
    EXPECT_EQ(panel->Splitter(), nullptr);
    EXPECT_EQ(panel->CollapseButton(), nullptr);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 100));
    panel->OnHiddenSelf();
    EXPECT_TRUE(owner.moves.empty());
}

TEST_F(LeftViewTest, TheTradeWorkspaceTakesOnlyItsSplitter)
{
    FrontScreen front(QMVLeftPanelKind::TradeWorkspace);
    g_pCurrentShowVC = &front;
    QMVUIBaseLeftView* panel = MakePanel(220);
    ASSERT_EQ(panel->Splitter()->x(), 215);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(owner.moves.empty());
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(217, 100));
    EXPECT_EQ(owner.moves, (std::vector<int>{0}));
}
