/*
 * Runs the switch on a manual clock, so that the slide ends exactly when a test advances the time.
 * A press changes the state at once, but the delegate hears of it only when the slide is over. The
 * clock is global, so each test gives it back afterwards.
 */
#include "ui/widgets/QMVUIBaseSwitch.h"

#include "platform/Clock.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class Owner : public QObject, public QMVUIBaseSwitchDelegate
{
public:
    int changes = 0;
    void UIBaseSwitchChange(QMVUIBaseSwitch*) override { ++changes; }
};

struct SwitchTest : ::testing::Test
{
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override { qmv::Clock::setManual(false); }
};

} // namespace

TEST_F(SwitchTest, APressTogglesAndTellsTheDelegateAfterTheSlide)
{
    Owner owner;
    QMVUIBaseSwitch control;
    control.setDelegate(&owner);
    control.setFrame({0, 0, 94, 28});
    EXPECT_TRUE(control.on());
    // The slider is half the control, 94 / 2 = 47, and stands on the right while on.
    EXPECT_EQ(control.imgSlider()->geometry(), QRect(47, 0, 47, 28));
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(control.on());
    EXPECT_EQ(owner.changes, 0);
    qmv::Clock::advance(QMVUIBaseSwitch::kSlideMs);
    EXPECT_EQ(owner.changes, 1);
    EXPECT_EQ(control.imgSlider()->geometry(), QRect(0, 0, 47, 28));

    // The same state still slides and still tells; without animation, silence.
    control.setOn(false);
    qmv::Clock::advance(QMVUIBaseSwitch::kSlideMs);
    EXPECT_EQ(owner.changes, 2);
    // Without animation the slider still moves to its place; only the report is left out.
    control.setOn(true, false);
    qmv::Clock::advance(QMVUIBaseSwitch::kSlideMs);
    EXPECT_EQ(owner.changes, 2);
    EXPECT_EQ(control.imgSlider()->geometry(), QRect(47, 0, 47, 28));
}

TEST_F(SwitchTest, TextsAndResizingKeepTheParts)
{
    QMVUIBaseSwitch control;
    control.setFrame({0, 0, 94, 28});
    control.setOnText(QStringLiteral("开"));
    EXPECT_EQ(control.lblOn()->text(), QStringLiteral("开"));
    EXPECT_EQ(control.onText(), QStringLiteral("ON"));
    QLabel* slider = control.imgSlider();
    QLabel* off = control.lblOff();
    // A resize lays out the same labels again, so pointers taken earlier stay valid; each half is
    // now 120 / 2 = 60.
    control.setFrame({0, 0, 120, 30});
    EXPECT_EQ(control.imgSlider(), slider);
    EXPECT_EQ(control.lblOff(), off);
    EXPECT_EQ(off->geometry(), QRect(60, 0, 60, 30));
}
