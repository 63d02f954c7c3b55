/*
 * Checks the message box functions, which differ in their parameters but end in the same kind of
 * alert. The fixture registers a window as host for the alerts; the tests then inspect title,
 * buttons, alignment, delegate calls and timed closing. A last test covers the notice shown when
 * saving local data fails, which appears once per run of failures.
 */
#include "foundation/QMVVugMsgBox.h"

#include "foundation/QMVCMacFilePath.h"
#include "platform/Alert.h"
#include "platform/Clock.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// Keeps the last answer it was told. Both fields start at -1 because 0 is a valid tag and a valid
// button index.
struct Recorder : QMVAlertViewDelegate
{
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override
    {
        lastTag = tag;
        lastIndex = buttonIndex;
    }
    int lastTag = -1;
    int lastIndex = -1;
};

class VugMsgBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(1024, 768);
        window.show();
        // The host is shared by the whole process. It must be cleared in TearDown, before the
        // window is destroyed with the fixture.
        SetVugMsgBoxHost(&window);
    }
    void TearDown() override { SetVugMsgBoxHost(nullptr); }

    QWidget window;
};

} // namespace

TEST_F(VugMsgBoxTest, TitlesAndButtonsFollowTheFamily)
{
    struct Case
    {
        qmv::Alert* alert;
        QString title;
        QStringList buttons;
    };
    Recorder delegate;
    const QStringList custom{QStringLiteral("买入"), QStringLiteral("放弃")};
    const QStringList empty;
    // Building this array opens the alerts together; the loop then closes them one by one. An
    // empty or null title becomes the standard one. Without a button list there is a single
    // confirm button, and a delegate adds cancel. A given list replaces these, but an empty one
    // gives just the confirm button, even with a delegate.
    const Case cases[] = {
        {VugMsgBox("", "已保存"), QStringLiteral("系统提示"), {QStringLiteral("确定")}},
        {VugMsgBox("提示", "已保存"), QStringLiteral("提示"), {QStringLiteral("确定")}},
        {VugMsgBox3(nullptr, "x", &delegate, nullptr),
         QStringLiteral("系统提示"),
         {QStringLiteral("确定"), QStringLiteral("取消")}},
        {VugMsgBox3("t", "x", nullptr, nullptr), QStringLiteral("t"), {QStringLiteral("确定")}},
        {VugMsgBox5(QString(), QStringLiteral("x"), &delegate, &custom, 0), QStringLiteral("系统提示"), custom},
        {VugMsgBox5(QStringLiteral("t"), QStringLiteral("x"), &delegate, &empty, 0),
         QStringLiteral("t"),
         {QStringLiteral("确定")}},
        {VugMsgBox6(QString(), QStringLiteral("x"), nullptr, 3, 1),
         QStringLiteral("系统提示"),
         {QStringLiteral("确定")}},
        {VugMsgBox7(QString(), QStringLiteral("x"), &delegate, nullptr, 1, 9),
         QStringLiteral("系统提示"),
         {QStringLiteral("确定"), QStringLiteral("取消")}},
        {AfxVugMsgBoxEx(QString(), QStringLiteral("x"), 0, 0), QStringLiteral("系统提示"), {QStringLiteral("确定")}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(c.alert);
        EXPECT_EQ(c.alert->title(), c.title);
        EXPECT_EQ(c.alert->buttons(), c.buttons);
        c.alert->close();
    }
}

TEST_F(VugMsgBoxTest, NoMessageShowsNothing)
{
    EXPECT_FALSE(VugMsgBox("t", nullptr));
    EXPECT_FALSE(VugMsgBox3("t", nullptr, nullptr, nullptr));
    // A null QString counts as no message, like a null pointer.
    EXPECT_FALSE(VugMsgBox6(QStringLiteral("t"), QString(), nullptr, 0, 0));
    EXPECT_FALSE(AfxVugMsgBoxEx(QString(), QString(), 0, 0));
}

TEST_F(VugMsgBoxTest, DelegateHearsTheTagAndButtonWhileItLives)
{
    Recorder delegate;
    auto* alert = VugMsgBox6(QString(), QStringLiteral("撤单?"), &delegate, 42, 0);
    ASSERT_TRUE(alert);
    // Answers with the second button. The tag passed when the box was opened comes back with the
    // index, so one delegate can tell its alerts apart.
    alert->answer(1);
    EXPECT_EQ(delegate.lastTag, 42);
    EXPECT_EQ(delegate.lastIndex, 1);

    auto gone = std::make_unique<Recorder>();
    auto* late = VugMsgBox7(QString(), QStringLiteral("x"), gone.get(), nullptr, 0, 7);
    ASSERT_TRUE(late);
    // The delegate goes away while the alert is still open, so the alert must notice this and not
    // keep using the old address.
    gone.reset();
    late->answer(0); // must not reach the destroyed delegate
}

TEST_F(VugMsgBoxTest, TheMessageTakesTheAlignmentUnderACentredTitle)
{
    auto* alert = VugMsgBox6(QString(), QStringLiteral("<b>x</b>"), nullptr, 0, QMVTextAlignLeft);
    ASSERT_TRUE(alert);
    for (auto* label : alert->findChildren<QLabel*>())
    {
        // The title is known by its default text; any other label in the alert has to follow the
        // alignment that was passed.
        const bool title = label->text() == QStringLiteral("系统提示");
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, title ? Qt::AlignHCenter : Qt::AlignLeft)
            << label->text().toStdString();
        // Plain text makes the tags in the message appear as typed instead of turning it bold.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    alert->close();
}

TEST_F(VugMsgBoxTest, AutoCloseClosesAfterTheGivenSeconds)
{
    // With the manual clock, time moves just through advance, so the test neither waits nor
    // depends on the speed of the machine.
    qmv::Clock::setManual(true);
    // A QPointer turns null when its alert is deleted, so both can still be examined after
    // closing.
    QPointer<qmv::Alert> alert = AfxVugMsgBoxEx(QString(), QStringLiteral("x"), 0, 2);
    // The low byte carries the seconds: 0x100 leaves 0, which means no timed closing, while 2
    // closes after 2000 milliseconds.
    QPointer<qmv::Alert> stays = AfxVugMsgBoxEx(QString(), QStringLiteral("y"), 0, 0x100); // low byte 0
    ASSERT_TRUE(alert);
    // One millisecond short of the limit the alert must still be open.
    qmv::Clock::advance(1999);
    EXPECT_FALSE(alert->isClosing());
    qmv::Clock::advance(1);
    EXPECT_TRUE(!alert || alert->isClosing());
    qmv::Clock::advance(600000);
    EXPECT_TRUE(stays && !stays->isClosing());
    stays->close();
    qmv::Clock::setManual(false);
}

// The client's own saves say once that they failed, and again only after one
// has succeeded since.
TEST_F(VugMsgBoxTest, AFailedOwnSaveSaysSoOnce)
{
    // Counts the visible alerts that carry the failure text; the lambda is called again after each
    // step.
    const auto shown = [this]
    {
        int count = 0;
        for (qmv::Alert* alert : window.findChildren<qmv::Alert*>())
            if (alert->isVisible())
                for (QLabel* label : alert->findChildren<QLabel*>())
                    count += label->text() == QStringLiteral("本机数据保存失败，请检查存储空间。");
        return count;
    };
    QTemporaryDir data;
    ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(data.path()));
    // Begins with a success so that a failure noted earlier in the process cannot suppress the
    // first notice.
    EXPECT_TRUE(QMVNoteOwnSave(true));
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(QMVNoteOwnSave(false));
    // The second failure in a row still returns false but opens no further alert.
    EXPECT_FALSE(QMVNoteOwnSave(false));
    EXPECT_EQ(shown(), 1);
    // A success arms the notice again, so the next failure brings the count to 2.
    EXPECT_TRUE(QMVNoteOwnSave(true));
    EXPECT_FALSE(QMVNoteOwnSave(false));
    EXPECT_EQ(shown(), 2);
    // Leaves the shared state at success for whatever runs next.
    QMVNoteOwnSave(true);
}
