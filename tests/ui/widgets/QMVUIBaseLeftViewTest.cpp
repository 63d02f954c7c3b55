/*
 * Tests a side panel that carries a splitter and a collapse button and reports taps and drags to
 * its delegate as move codes. What the panel builds and which gestures it takes depend on the kind
 * given by the screen in g_pCurrentShowVC, so a test sets that pointer before it makes the panel.
 * Layout is checked against pixel positions, and the button's look against an image composed by
 * hand.
 */
#include "ui/widgets/QMVUIBaseLeftView.h"

#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/QMVUIGlobals.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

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
        // Holds the view of the latest call only, while moves keeps the whole sequence.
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
    // The screens are locals of the test bodies and are gone by now, so the global pointer must
    // not keep pointing at one.
    void TearDown() override { g_pCurrentShowVC = nullptr; }

    QMVUIBaseLeftView* MakePanel(int width = 210, int height = 600)
    {
        auto* panel = qmv::make<QMVUIBaseLeftView>(&host);
        panel->setM_delegate(&owner);
        panel->setShowInView(&content);
        // The frame comes last, so the layout it triggers already has the content view to place.
        panel->setFrame({0, 0, width, height});
        return panel;
    }

    void Drag(QWidget* panel, QPoint from, QPoint to)
    {
        QTest::mousePress(panel, Qt::LeftButton, {}, from);
        // The event is built by hand so that it carries the held left button, as a real drag does.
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
    // The splitter takes the last 5 points of the 210 asked for, and the 18 point button strip
    // follows it. The button is centred: (600 - 60) / 2 = 270.
    EXPECT_EQ(panel->Splitter()->geometry(), QRect(205, 0, 5, 600));
    ASSERT_NE(panel->CollapseButton(), nullptr);
    EXPECT_EQ(panel->CollapseButton()->geometry(), QRect(210, 270, 18, 60));
    EXPECT_EQ(content.geometry(), QRect(0, 0, 205, 600));

    panel->showButtonInner = true;
    panel->setFrame({0, 0, 210, 600});
    // The button now sits left of the splitter width, at 187, and the content takes the strip too:
    // 210 + 18 - 5 = 223.
    EXPECT_EQ(panel->CollapseButton()->x(), 210 - 5 - 18);
    EXPECT_EQ(content.width(), 210 + hw - 5);

    panel->m_bShowWebView = true;
    panel->setTopLeft({10, 20});
    // The content starts at (10, 20), so its width is 223 - 10 = 213 and its height 600 - 20 - 210
    // = 370.
    EXPECT_EQ(content.geometry(), QRect(10, 20, 210 + hw - 5 - 10, 600 - 20 - 210));
    // Spoils the size on purpose: setting the same corner again does no new layout, so the spoiled
    // size stays.
    content.resize(1, 1);
    panel->setTopLeft({10, 20});
    EXPECT_EQ(content.size(), QSize(1, 1));
}

// The button shows its image at 0.6 opacity over what lies under it, drawn in
// its own paint: a repaint of the grid under it renders nothing off screen.
TEST_F(LeftViewTest, TheButtonShowsItsImageFadedInItsOwnPaint)
{
    QMVUIBaseLeftView* panel = MakePanel();
    QPushButton* button = panel->CollapseButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->graphicsEffect(), nullptr);

    const QPixmap image = qmv::Images::pixmap(QStringLiteral("QMVMenuSplitterBtn.png"));
    ASSERT_FALSE(image.isNull());
    // What lies under the button, and the image drawn over it at 0.6.
    host.resize(panel->size());
    host.setStyleSheet(QStringLiteral("background: rgb(30, 120, 200);"));
    // Hidden for the first grab, so the picture holds only the ground the image is then blended
    // onto.
    button->hide();
    QImage expected = host.grab(button->geometry()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor ground = expected.pixelColor(9, 30);
    {
        QPainter painter(&expected);
        painter.setOpacity(0.6);
        painter.drawPixmap(0, 0, image);
    }
    button->show();
    const QImage shown = host.grab(button->geometry()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
        {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            // Allows a difference of 2 per channel, since blending may round differently in the
            // two paths.
            if (std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2 ||
                std::abs(a.blue() - b.blue()) > 2)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(shown.pixelColor(9, 30), ground) << "the image is drawn";
}

TEST_F(LeftViewTest, DirectionCodesOfDrags)
{
    QMVUIBaseLeftView* panel = MakePanel();
    panel->starPoint = {100, 100};
    struct Case
    {
        QPointF end;
        unsigned code = 0;
    };
    // Measured from (100, 100), moves of 10 give 0, while 20 is enough for a code. The larger axis
    // decides, so (30, 5) gives 39 and (-30, -5) gives 37; the tie (20, 20) counts as vertical
    // with 38.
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
    // The tap gives 0, the drag of 10 points is too short and counts as a tap, the drag of 40 to
    // the left gives 37, and the button gives 0.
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
    // Even the direct call, without any gesture, does not reach the owner.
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
    // With a width of 220 the splitter covers 215 to 220, so 217 hits it while the click at 100
    // fell on the content area.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(217, 100));
    EXPECT_EQ(owner.moves, (std::vector<int>{0}));
}
