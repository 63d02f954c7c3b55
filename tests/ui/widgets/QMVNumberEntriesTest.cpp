// The two number entries: the stepper with its minus and plus buttons, and
// the parameter panel of the settings screen.
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/TextField.h"
#include "platform/Window.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyTextFiledView.h"
#include "ui/widgets/QMVCustomTextFiledView.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace
{

// Records the control's value at each report, so a test can check how often and in what order the
// stepper called back.
class StepperOwner : public QObject, public QMVCustomTextFiledDelegate
{
public:
    std::vector<double> values;
    void QMVCustomTextFiledDidEndEditing(QMVCustomTextFiledView* control) override
    {
        values.push_back(control->value());
    }
};

class FieldOwner : public QObject, public QMVCMyTextFiledDelegate
{
public:
    std::vector<std::pair<uint32_t, QString>> answers;
    void OnFieldChange(uint32_t id, const QString& text) override { answers.emplace_back(id, text); }
};

// Gives each test a fresh stepper on its own window. The fixture never deletes the stepper, which
// is made on the window's canvas.
struct StepperTest : ::testing::Test
{
    qmv::Window window;
    StepperOwner owner;
    QMVCustomTextFiledView* stepper = nullptr;

    void SetUp() override
    {
        stepper = qmv::make<QMVCustomTextFiledView>(window.canvas());
        stepper->setFrame({10, 10, 162, 28});
        stepper->setDelegate(&owner);
        stepper->show();
    }
    // Types the keys one by one, as the keyboard does.
    void Type(const QString& keys)
    {
        // One insertText per character lets the stepper judge each key against the text typed so
        // far.
        for (const QChar key : keys)
            stepper->textField()->insertText(QString(key));
    }
};

struct ParameterTest : ::testing::Test
{
    void SetUp() override
    {
        // With the manual clock, time moves only when a test advances it. The switch is global, so
        // TearDown must turn it back for the tests that follow.
        qmv::Clock::setManual(true);
        SetVugMsgBoxHost(window.canvas());
    }
    void TearDown() override
    {
        // The window is a member and outlives TearDown, so the host pointer is cleared while the
        // canvas it names still exists.
        SetVugMsgBoxHost(nullptr);
        qmv::Clock::setManual(false);
    }

    // Takes the maximum before the minimum, as setDefaultValue does, while the case tables below
    // list the minimum first. Each call puts another panel on the same canvas.
    QMVCMyTextFiledView* Panel(int32_t value, int32_t max, int32_t min)
    {
        auto* panel = qmv::make<QMVCMyTextFiledView>(window.canvas());
        panel->setFrame({0, 0, 600, 400});
        // The 7 comes back as the first half of each recorded answer, and the name becomes the
        // start of the prompt.
        panel->setDelegate(&owner, 7, QStringLiteral("自定义均线1"));
        panel->setDefaultValue(value, max, min);
        panel->show();
        return panel;
    }

    qmv::Window window;
    FieldOwner owner;
};

} // namespace

TEST_F(StepperTest, ButtonsStepWithinTheRangeAndTellTheOwner)
{
    // The default range is 1 up to the largest float, starting at 1.
    stepper->setMoveStep(0.5);
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("1.00"));
    // 1.00 less the step of 0.5 would be 0.5, below the minimum of 1, so the value stays.
    QTest::mousePress(stepper->decreaseButton(), Qt::LeftButton);
    EXPECT_EQ(stepper->value(), 1.0) << "clamped to the minimum";
    QTest::mousePress(stepper->increaseButton(), Qt::LeftButton);
    QTest::mouseRelease(stepper->increaseButton(), Qt::LeftButton);
    EXPECT_EQ(stepper->value(), 1.5) << "a step answers the press";
    // The arguments are minimum, maximum and value. Only the minimum is refused here: the value
    // 1.5 lies within the remaining range of 1 to 2.
    stepper->setMinValue(-3, 2.0, 1.5);
    EXPECT_EQ(stepper->minValue(), 1.0) << "a negative minimum keeps the old one";
    // 1.5 + 0.5 lands exactly on the new maximum, which is still allowed.
    stepper->increaseValue();
    EXPECT_EQ(stepper->value(), 2.0);
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("2.00"));
    // Three entries for three steps: neither the mouse release nor setMinValue with the unchanged
    // 1.5 adds one.
    EXPECT_EQ(owner.values, (std::vector<double>{1.0, 1.5, 2.0}));
}

TEST_F(StepperTest, TypingTakesDigitsAndOnePoint)
{
    stepper->textField()->setFocus();
    stepper->textFieldDidBeginEditing();
    stepper->textField()->clear();
    // The keys 1, 2, point and 5 are taken, the second point is dropped, and the 3 after it still
    // gets in.
    Type(QStringLiteral("12.5.3"));
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("12.53"));
    Type(QStringLiteral("a-"));
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("12.53"));

    // Deleting the point does not allow a second one until editing begins again.
    stepper->textField()->clear();
    // Clearing the text does not reset the point rule, so editing has to begin again before "4."
    // can be typed.
    stepper->textFieldDidBeginEditing();
    Type(QStringLiteral("4."));
    stepper->textField()->deleteBackward();
    Type(QStringLiteral("."));
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("4"));
    // Beginning again with "4" in the field finds no point there, so one is allowed once more.
    stepper->textFieldDidBeginEditing();
    Type(QStringLiteral(".5"));
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("4.5"));

    // Nothing is taken from the twentieth place on.
    EXPECT_FALSE(stepper->textFieldShouldChangeCharacters(20, QStringLiteral("1")));
    // Positions count from zero, so 19 is the last one that accepts a character.
    EXPECT_TRUE(stepper->textFieldShouldChangeCharacters(19, QStringLiteral("1")));
}

TEST_F(StepperTest, ATypedValueIsClampedWhenEditingEnds)
{
    stepper->setMinValue(1, 100, 50);
    // Drops whatever the set-up reported, so that the counts in the table start from zero.
    owner.values.clear();
    struct Case
    {
        QString typed;
        QString shown;
        double value;
        // A running total over the rows, not a count per row, so the rows depend on their order.
        size_t told;
    };
    // Starting from 50, "250" is cut to 100 and reported. "100" then equals the current value, so
    // the text also stays as typed, without decimals. "0.2" is raised to 1.
    const Case cases[] = {
        {QStringLiteral("250"), QStringLiteral("100.00"), 100, 1},
        {QStringLiteral("100"), QStringLiteral("100"), 100, 1}, // the same value: nobody is told
        {QStringLiteral("0.2"), QStringLiteral("1.00"), 1, 2},
        {QStringLiteral("7.25"), QStringLiteral("7.25"), 7.25, 3},
    };
    for (const Case& c : cases)
    {
        stepper->textField()->setText(c.typed);
        stepper->textFieldDidEndEditing();
        EXPECT_EQ(stepper->textField()->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(stepper->value(), c.value) << c.typed.toStdString();
        EXPECT_EQ(owner.values.size(), c.told) << c.typed.toStdString();
    }
    // A value too small for the decimals shows as 0.
    stepper->setMinValue(0, 100, 0.0005);
    EXPECT_EQ(stepper->textField()->text(), QStringLiteral("0"));
}

TEST_F(ParameterTest, AKeyThatLeavesTheRangeShowsItsBound)
{
    struct Case
    {
        int32_t min, max;
        QString before;
        QString key;
        QString after;
    };
    // 25 followed by 6 would make 256, so the bound 250 is shown. A 5 after a lone 0 replaces it
    // instead of giving 05. With a range of 5 to 60, a first 1 is below the minimum and turns into
    // 5 at once.
    const Case cases[] = {
        {0, 250, QStringLiteral("25"), QStringLiteral("6"), QStringLiteral("250")},
        {0, 250, QString(), QStringLiteral("0"), QStringLiteral("0")},
        {0, 250, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("5")},
        {5, 60, QString(), QStringLiteral("1"), QStringLiteral("5")},
        {0, 250, QStringLiteral("12"), QStringLiteral("a"), QStringLiteral("12")},
        {0, 250, QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("123")},
        {9, 1, QString(), QStringLiteral("3"), QString()}, // an inverted range takes nothing
    };
    for (const Case& c : cases)
    {
        QMVCMyTextFiledView* panel = Panel(0, c.max, c.min);
        // setText puts the starting text in place, so the key inserted next is the change under
        // test.
        panel->m_TextField()->setText(c.before);
        panel->m_TextField()->insertText(c.key);
        EXPECT_EQ(panel->m_TextField()->text(), c.after) << c.before.toStdString() << " + " << c.key.toStdString();
    }
    // Typing over a selection is checked only at "确定".
    QMVCMyTextFiledView* panel = Panel(25, 250, 0);
    panel->m_TextField()->selectAll();
    panel->m_TextField()->insertText(QStringLiteral("x9"));
    EXPECT_EQ(panel->m_TextField()->text(), QStringLiteral("x9"));
}

TEST_F(ParameterTest, OKHandsOnTheNumberWithinTheRange)
{
    struct Case
    {
        QString typed;
        QString delivered;
    };
    const Case cases[] = {
        {QStringLiteral("999"), QStringLiteral("250")},
        {QStringLiteral("abc"), QStringLiteral("0")},
        {QStringLiteral("40"), QStringLiteral("40")},
    };
    for (const Case& c : cases)
    {
        owner.answers.clear();
        QMVCMyTextFiledView* panel = Panel(5, 250, 0);
        // Setting the text directly gets "999" and "abc" into the field, which leaves the checking
        // to the OK button. "abc" counts as 0, and 999 is cut to 250.
        panel->m_TextField()->setText(c.typed);
        QTest::mouseClick(panel->m_btnOk(), Qt::LeftButton);
        EXPECT_TRUE(panel->isHidden());
        // The panel hides at once, but the owner hears nothing until the clock has moved by
        // kAnswerDelayMs.
        EXPECT_TRUE(owner.answers.empty()) << "a tenth of a second later";
        qmv::Clock::advance(QMVCMyTextFiledView::kAnswerDelayMs);
        ASSERT_EQ(owner.answers.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(owner.answers[0], std::make_pair(7u, c.delivered)) << c.typed.toStdString();
        EXPECT_EQ(panel->m_nValue, 5) << "the owner's value is the owner's to change";
    }
}

TEST_F(ParameterTest, AnEmptyEntryAsksForOneAndCancelTellsNobody)
{
    QMVCMyTextFiledView* panel = Panel(5, 250, 0);
    EXPECT_EQ(panel->m_LabelMsg()->text(), QStringLiteral("自定义均线1(0-250)"));
    panel->m_TextField()->clear();
    QTest::mouseClick(panel->m_btnOk(), Qt::LeftButton);
    const auto alerts = window.canvas()->findChildren<qmv::Alert*>();
    // Stops the test here if no alert came up, because front() on an empty list is undefined.
    ASSERT_EQ(alerts.size(), 1);
    qmv::Alert* alert = alerts.front();
    EXPECT_EQ(alert->message(), QStringLiteral("请输入相应的参数!"));
    EXPECT_FALSE(panel->isHidden()) << "the panel stays";
    alert->answer(0);

    // A valid number is entered first, so the silence after cancelling cannot be due to an empty
    // field.
    panel->m_TextField()->setText(QStringLiteral("12"));
    QTest::mouseClick(panel->m_btnCancel(), Qt::LeftButton);
    // Waits out the answer delay, since a wrongly sent answer would not show up before it.
    qmv::Clock::advance(QMVCMyTextFiledView::kAnswerDelayMs);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(owner.answers.empty());
    // Esc is "取消" too.
    panel->show();
    // The key goes to the text field, where the focus would be while typing, and must still close
    // the panel.
    QTest::keyClick(panel->m_TextField(), Qt::Key_Escape);
    qmv::Clock::advance(QMVCMyTextFiledView::kAnswerDelayMs);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(owner.answers.empty());

    // Without a name the prompt keeps the default one before the range.
    auto* bare = qmv::make<QMVCMyTextFiledView>(window.canvas());
    bare->setFrame({0, 0, 600, 400});
    bare->setDefaultValue(3, 99, 1);
    // The first bracket is the default name and the second the range just set, so the limits in
    // force are 1 and 99.
    EXPECT_EQ(bare->m_LabelMsg()->text(), QStringLiteral("(0-250)(1-99)"));
}
