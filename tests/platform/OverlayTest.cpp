#include "platform/ActionSheet.h"
#include "platform/Alert.h"
#include "platform/BusyOverlay.h"
#include "platform/PanelButton.h"
#include "platform/Popover.h"
#include "platform/TabController.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace
{

// A window with a field that records the keys and clicks that reach it and
// whether it was ever hidden or shown again.
struct Window
{
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    int visibilityEvents = 0;

    Window()
    {
        window.resize(1024, 768);
        field->setGeometry(10, 10, 200, 30);
        window.show();
        field->setFocus();
        QApplication::processEvents();
    }
};

qmv::PanelButton* button(QWidget* overlay, const QString& title)
{
    for (auto* b : overlay->findChildren<qmv::PanelButton*>())
    {
        if (b->text() == title)
            return b;
    }
    return nullptr;
}

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

TEST(Alert, ReturnsAtOnceAndAnswersWithTheButtonIndex)
{
    Window w;
    std::vector<int> answers;
    auto* alert =
        qmv::Alert::show(&w.window, "系统提示", "委托已提交", {"确定", "取消"}, [&](int i) { answers.push_back(i); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(alert->parentWidget(), &w.window);
    EXPECT_EQ(alert->geometry(), w.window.rect());
    QTest::mouseClick(button(alert, "取消"), Qt::LeftButton);
    EXPECT_EQ(answers, std::vector<int>{1});
    alert->answer(0); // a second answer is ignored
    EXPECT_EQ(answers, std::vector<int>{1});
    flush();
    EXPECT_EQ(qmv::Overlay::topmost(&w.window), nullptr);
}

TEST(Alert, KeysAnswerOnlyOnAFreshPress)
{
    struct Case
    {
        QStringList buttons;
        Qt::Key key;
        bool repeat;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{"确定", "取消"}, Qt::Key_Escape, false, {1}}, {{"取消", "确定"}, Qt::Key_Escape, false, {0}},
        {{"确定", "取消"}, Qt::Key_Return, false, {0}}, {{"确定", "取消"}, Qt::Key_Return, true, {}},
        {{"确定"}, Qt::Key_Escape, false, {0}},         {{"是", "否"}, Qt::Key_Escape, false, {}},
    };
    for (const Case& c : cases)
    {
        Window w;
        std::vector<int> answers;
        qmv::Alert::show(&w.window, "系统提示", "", c.buttons, [&](int i) { answers.push_back(i); });
        // The key is sent to the field below: the alert holds it back and answers.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.repeat);
        QApplication::sendEvent(w.field, &press);
        EXPECT_EQ(answers, c.expected) << c.buttons.join(',').toStdString() << ' ' << c.key;
        flush();
    }
}

TEST(Alert, HoldsBackKeysAndClicksFromTheWindowBelow)
{
    Window w;
    int hidden = 0;
    struct Counter : QObject
    {
        int* hidden;
        explicit Counter(int* h)
            : hidden(h)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide || e->type() == QEvent::Show)
                ++*hidden;
            return false;
        }
    } counter(&hidden);
    w.field->installEventFilter(&counter);
    qmv::Alert::show(&w.window, "系统提示", "网络故障，网络连接中断!", {"确定"});
    QTest::keyClicks(w.field, "600");
    QTest::mouseClick(w.field, Qt::LeftButton);
    EXPECT_EQ(w.field->text(), "");
    EXPECT_EQ(hidden, 0);
    w.field->removeEventFilter(&counter);
}

TEST(Alert, StaysInFrontOfASheetOpenedAfterIt)
{
    // Two messages, then a sheet that comes up on its own a moment later:
    // the messages are still in front, the later one first, and answering
    // them hands the window's keys to the sheet.
    Window w;
    std::vector<int> answers;
    auto* first = qmv::Alert::show(&w.window, "系统提示", "密码已修改", {"确定"}, [&](int i) { answers.push_back(i); });
    auto* second =
        qmv::Alert::show(&w.window, "系统提示", "帐号已经登出。", {"确定"}, [&](int i) { answers.push_back(10 + i); });
    auto* content = new QLineEdit;
    auto* sheet = new qmv::FormSheet(&w.window, content);
    content->setFocus();
    EXPECT_EQ(qmv::Overlay::topmost(&w.window), second);
    QTest::keyClicks(content, "1");
    EXPECT_EQ(content->text(), "");
    QTest::keyClick(content, Qt::Key_Return);
    flush();
    EXPECT_EQ(qmv::Overlay::topmost(&w.window), first);
    QTest::keyClick(content, Qt::Key_Return);
    EXPECT_EQ(answers, (std::vector<int>{10, 0}));
    flush();
    EXPECT_EQ(qmv::Overlay::topmost(&w.window), sheet);
    QTest::keyClicks(content, "1");
    EXPECT_EQ(content->text(), "1");
    sheet->close();
    flush();
}

TEST(Alert, TheSecondClickOfADoubleClickDoesNotConfirm)
{
    Window w;
    std::vector<int> answers;
    auto* alert = qmv::Alert::show(&w.window, "", "确认下单?", {"确定", "取消"}, [&](int i) { answers.push_back(i); });
    QWidget* ok = button(alert, "确定");
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), ok->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ok, &dbl);
    QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(answers.empty());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(answers, std::vector<int>{0});
    flush();
}

TEST(Alert, ShowsOutsideTextAsPlainText)
{
    Window w;
    auto* alert = qmv::Alert::show(&w.window, "<b>x</b>", "<img src=x>", {"确定"});
    for (auto* label : alert->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    alert->answer(0);
    flush();
}

TEST(ActionSheet, AnswersAChoiceAndTreatsTheGroundAsCancel)
{
    Window w;
    std::vector<int> answers;
    auto* sheet =
        new qmv::ActionSheet(&w.window, "  ", {"加入自选", "删除自选", "取消"}, [&](int i) { answers.push_back(i); });
    sheet->setAnchor(QRect(400, 300, 40, 40));
    EXPECT_EQ(sheet->cancelIndex(), 2);
    QTest::mouseClick(button(sheet, "删除自选"), Qt::LeftButton);
    EXPECT_EQ(answers, std::vector<int>{1});
    flush();

    auto* second = new qmv::ActionSheet(&w.window, "", {"", "", "确定", "取消"}, [&](int i) { answers.push_back(i); });
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(answers, (std::vector<int>{1, 3}));
    flush();

    // Blank rows keep their place but never answer.
    auto* third = new qmv::ActionSheet(&w.window, "", {"", "确定"}, [&](int i) { answers.push_back(i); });
    third->answer(0);
    EXPECT_EQ(answers.size(), 2u);
    third->answer(1);
    EXPECT_EQ(answers.back(), 1);
    flush();
}

TEST(ActionSheet, KeepsClearOfTheTabBar)
{
    Window w;
    auto* bar = new qmv::TabBar(&w.window);
    bar->setGeometry(0, 768 - 49, 1024, 49);
    bar->show();
    // At the foot, and beside an anchor near the foot, with a tall content.
    for (const QRect anchor : {QRect(), QRect(400, 700, 40, 30)})
    {
        auto* sheet = new qmv::ActionSheet(&w.window, "颜色", {"", "确定", "取消"}, [](int) {});
        auto* content = new QWidget;
        sheet->setContent(content, 300);
        if (!anchor.isNull())
            sheet->setAnchor(anchor);
        EXPECT_LE(content->geometry().bottom(), bar->y() - 1) << anchor.y();
        EXPECT_GT(content->geometry().bottom(), bar->y() - 40) << anchor.y();
        sheet->close();
        flush();
    }
}

TEST(Popover, StaysInsideTheCanvasAndAsksBeforeDismissing)
{
    Window w;
    auto* content = new QWidget;
    auto* pop = new qmv::Popover(&w.window, content, QRect(1000, 740, 20, 20), true, QSize(320, 453));
    EXPECT_TRUE(w.window.rect().contains(content->geometry()));
    bool allow = false;
    int dismissed = 0;
    pop->shouldDismiss = [&] { return allow; };
    QObject::connect(pop, &qmv::Popover::dismissed, [&] { ++dismissed; });
    QTest::mouseClick(pop, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dismissed, 0);
    allow = true;
    QTest::mouseClick(pop, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dismissed, 1);
    flush();
}

TEST(Popover, WithoutAnArrowStandsInAnAnchorThatHoldsIt)
{
    Window w;
    auto* content = new QWidget;
    new qmv::Popover(&w.window, content, QRect(234, 76, 540, 580), false, QSize(540, 580));
    EXPECT_NEAR(content->geometry().center().x(), QRect(234, 76, 540, 580).center().x(), 2);
    EXPECT_NEAR(content->geometry().center().y(), QRect(234, 76, 540, 580).center().y(), 2);
    // A small anchor still has the panel beside it, and the content gets the
    // whole size asked for, inside the panel's frame.
    auto* beside = new QWidget;
    new qmv::Popover(&w.window, beside, QRect(100, 100, 20, 20), false, QSize(200, 105));
    EXPECT_GT(beside->geometry().top(), 120);
    EXPECT_EQ(beside->size(), QSize(200, 105));
    flush();
}

TEST(FormSheet, TakesNoGroundClicksAndClosesOnEscape)
{
    Window w;
    auto* content = new QLineEdit;
    QPointer<qmv::FormSheet> sheet = new qmv::FormSheet(&w.window, content);
    EXPECT_EQ(content->size(), QSize(540, 620)) << "the whole size, inside the frame";
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 5));
    flush();
    ASSERT_TRUE(sheet);
    // Keys reach the sheet's own fields; Esc closes it.
    content->setFocus();
    QTest::keyClicks(content, "000001");
    EXPECT_EQ(content->text(), "000001");
    QTest::keyClick(w.field, Qt::Key_Escape);
    flush();
    EXPECT_FALSE(sheet);
}

TEST(FormSheet, TakesTheKeysTheWindowReceives)
{
    // A keyboard's keys reach the window first, which hands them to its focus
    // widget: the sheet's field types them, the field below hears none.
    Window w;
    auto* content = new QLineEdit;
    new qmv::FormSheet(&w.window, content);
    content->setFocus();
    ASSERT_NE(w.window.windowHandle(), nullptr);
    for (const char c : {'6', '0', '1'})
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QLatin1Char(c)));
        QCoreApplication::sendEvent(w.window.windowHandle(), &press);
    }
    EXPECT_EQ(content->text(), "601");
    EXPECT_EQ(w.field->text(), "");
    flush();
}

// An overlay gives the focus back as it closes only while it still holds it,
// and only to a widget still on show.
TEST(BusyOverlay, GivesTheFocusBackOnlyWhereItIsStillWanted)
{
    Window w;
    auto* other = new QLineEdit(&w.window);
    other->setGeometry(10, 50, 200, 30);
    other->show();
    auto* busy = new qmv::BusyOverlay(&w.window, "正在加载数据...");
    other->setFocus();
    busy->close();
    flush();
    EXPECT_EQ(QApplication::focusWidget(), other) << "a widget that took the focus meanwhile keeps it";

    auto* box = new QWidget(&w.window);
    box->setGeometry(300, 300, 200, 200);
    auto* inner = new QLineEdit(box);
    box->show();
    inner->setFocus();
    auto* again = new qmv::BusyOverlay(&w.window, "正在加载数据...");
    box->hide();
    again->close();
    flush();
    EXPECT_NE(QApplication::focusWidget(), inner) << "a widget whose parent went is not given it";

    w.field->setFocus();
    auto* last = new qmv::BusyOverlay(&w.window, "正在加载数据...");
    last->close();
    flush();
    EXPECT_EQ(QApplication::focusWidget(), w.field);
}

// A busy overlay or an alert over a sheet leaves the sheet's field its focus,
// and the field below the sheet has it again once both have gone, whichever
// closes first.
TEST(BusyOverlay, StackedOverlaysGiveTheFocusBackDownTheStack)
{
    for (const bool topFirst : {true, false})
    {
        SCOPED_TRACE(topFirst);
        Window w;
        auto* field = new QLineEdit;
        auto* sheet = new qmv::FormSheet(&w.window, field);
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        auto* busy = new qmv::BusyOverlay(&w.window, "正在登录...");
        auto* alert = qmv::Alert::show(&w.window, "系统提示", "登录成功", {"确定"}, [](int) {});
        if (topFirst)
        {
            alert->answer(0);
            busy->close();
            flush();
            EXPECT_EQ(QApplication::focusWidget(), field);
            sheet->close();
        }
        else
        {
            sheet->close();
            busy->close();
            flush();
            alert->answer(0);
        }
        flush();
        EXPECT_EQ(QApplication::focusWidget(), w.field);
    }

    // A pane's own busy panel under an alert of the whole window: the busy
    // panel closes first, and the alert gives the focus to the pane's field.
    Window w;
    auto* pane = new QWidget(&w.window);
    pane->setGeometry(300, 300, 200, 200);
    pane->setProperty("qmvCanvas", true);
    auto* paneField = new QLineEdit(pane);
    pane->show();
    paneField->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), paneField);
    auto* busy = new qmv::BusyOverlay(paneField, "正在加载数据...");
    ASSERT_EQ(busy->parentWidget(), pane);
    auto* alert = qmv::Alert::show(&w.window, "系统提示", "登录成功", {"确定"}, [](int) {});
    busy->close();
    flush();
    alert->answer(0);
    flush();
    EXPECT_EQ(QApplication::focusWidget(), paneField);
}

// The focus comes back to the field below however the overlays over it go:
// a busy panel made transparent as soon as it is made (it would otherwise
// pass the focus to the next widget of the window, here a second field), and
// a pop-over whose content goes before it closes, under a busy panel that
// came up meanwhile, whichever of the two goes last.
TEST(BusyOverlay, GivesTheFocusBackWhenHiddenOrWhenThePopoverBelowLostItsContent)
{
    enum class Road
    {
        HiddenAtOnce,
        PopoverContentGoneBusyLast,
        PopoverContentGoneBusyFirst,
    };
    for (const Road road : {Road::HiddenAtOnce, Road::PopoverContentGoneBusyLast, Road::PopoverContentGoneBusyFirst})
    {
        SCOPED_TRACE(int(road));
        Window w;
        auto* next = new QLineEdit(&w.window);
        next->setGeometry(10, 50, 200, 30);
        next->show();
        w.field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w.field);
        if (road == Road::HiddenAtOnce)
        {
            auto* busy = new qmv::BusyOverlay(&w.window, "正在加载数据...");
            busy->hide();
            EXPECT_EQ(QApplication::focusWidget(), w.field) << "hidden, it gives the focus back";
            busy->show();
            busy->close();
            flush();
            EXPECT_EQ(QApplication::focusWidget(), w.field);
            continue;
        }
        auto* content = new QLineEdit;
        auto* pop = new qmv::Popover(&w.window, content, QRect(500, 300, 20, 20), true, QSize(320, 200));
        content->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), content);
        auto* busy = new qmv::BusyOverlay(&w.window, "正在加载数据...");
        delete content;
        if (road == Road::PopoverContentGoneBusyLast)
        {
            pop->close();
            busy->close();
        }
        else
        {
            busy->close();
            flush();
            EXPECT_EQ(QApplication::focusWidget(), pop) << "the pop-over still open holds it meanwhile";
            pop->close();
        }
        flush();
        EXPECT_EQ(QApplication::focusWidget(), w.field);
    }
}

// A busy panel hidden and shown again gives the focus back to the widget
// chosen while it was hidden, not to the one that had it when it was made;
// hidden with nowhere to give the focus back, it leaves the window the keys
// rather than passing them to the window's next widget.
TEST(BusyOverlay, ShownAgainItGivesTheFocusBackToTheWidgetChosenMeanwhile)
{
    Window w;
    auto* next = new QLineEdit(&w.window);
    next->setGeometry(10, 50, 200, 30);
    next->show();
    w.field->setFocus();
    auto* busy = new qmv::BusyOverlay(&w.window, "正在加载数据...");
    busy->hide();
    ASSERT_EQ(QApplication::focusWidget(), w.field);
    next->setFocus();
    busy->show();
    busy->close();
    flush();
    EXPECT_EQ(QApplication::focusWidget(), next);

    w.field->clearFocus();
    next->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QPointer<qmv::BusyOverlay> bare = new qmv::BusyOverlay(&w.window, "正在加载数据...");
    ASSERT_EQ(QApplication::focusWidget(), bare.data());
    bare->hide();
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "no field takes the keys";
    bare->close();
    flush();
}

// A busy panel that comes in behind an alert still open, on the window's
// canvas or a pane's, leaves the alert the focus and its keys; answered, the
// alert gives the focus to the panel, which gives it back to the field.
TEST(BusyOverlay, BehindAnAlertItLeavesTheAlertTheFocusAndTakesItOnceTheAlertIsAnswered)
{
    const struct
    {
        bool onPane;
        Qt::Key key;
        int answer;
    } cases[] = {
        {false, Qt::Key_Return, 0},
        {false, Qt::Key_Escape, 1},
        {true, Qt::Key_Return, 0},
        {true, Qt::Key_Escape, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "pane " << c.onPane << " key " << c.key);
        Window w;
        QLineEdit* field = w.field;
        if (c.onPane)
        {
            auto* pane = new QWidget(&w.window);
            pane->setGeometry(300, 300, 200, 200);
            pane->setProperty("qmvCanvas", true);
            field = new QLineEdit(pane);
            pane->show();
            field->setFocus();
        }
        int answered = -1;
        QPointer<qmv::Alert> alert =
            qmv::Alert::show(&w.window, "系统提示", "通信中断", {"确定", "取消"}, [&](int i) { answered = i; });
        ASSERT_EQ(qmv::Overlay::holding(QApplication::focusWidget()), alert.data());
        QPointer<qmv::BusyOverlay> busy = new qmv::BusyOverlay(field, "正在加载数据...");
        EXPECT_FALSE(busy->isTopmostOfWindow());
        EXPECT_TRUE(alert->isTopmostOfWindow());
        EXPECT_EQ(qmv::Overlay::holding(QApplication::focusWidget()), alert.data()) << "the alert keeps the focus";

        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(answered, c.answer);
        EXPECT_TRUE(busy->isTopmostOfWindow());
        EXPECT_EQ(QApplication::focusWidget(), busy.data()) << "the busy panel still up takes the focus";
        QTest::keyClicks(QApplication::focusWidget(), "7");
        EXPECT_EQ(field->text(), "") << "and holds back the keys";
        busy->close();
        flush();
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
}

// An overlay raised over the client window itself lies on its canvas, with
// the alerts, and so stays behind one still open.
TEST(BusyOverlay, OverTheClientWindowItLiesOnTheCanvasBehindAnOpenAlert)
{
    qmv::Window window;
    window.show();
    EXPECT_EQ(qmv::Overlay::canvasOf(&window), window.canvas());
    auto* alert = qmv::Alert::show(window.canvas(), "系统提示", "通信中断", {"确定"});
    auto* busy = new qmv::BusyOverlay(&window, "正在加载数据...");
    EXPECT_EQ(busy->parentWidget(), window.canvas());
    EXPECT_EQ(qmv::Overlay::topmost(window.canvas()), alert);
    EXPECT_TRUE(alert->isTopmostOfWindow());
    alert->answer(0);
    busy->close();
    flush();
}

// Which of two widgets is drawn over the other, across canvases.
TEST(Overlay, StacksAboveFollowsTheBranchesBelowTheirCommonAncestor)
{
    QWidget root;
    auto* pane = new QWidget(&root);
    auto* inner = new QWidget(pane);
    auto* later = new QWidget(&root);
    EXPECT_TRUE(qmv::Overlay::stacksAbove(later, inner));
    EXPECT_FALSE(qmv::Overlay::stacksAbove(inner, later));
    EXPECT_TRUE(qmv::Overlay::stacksAbove(inner, pane)) << "a child lies over its parent";
    EXPECT_FALSE(qmv::Overlay::stacksAbove(pane, inner));
    pane->raise();
    EXPECT_TRUE(qmv::Overlay::stacksAbove(inner, later));
    EXPECT_FALSE(qmv::Overlay::stacksAbove(inner, inner));
    QWidget apart;
    EXPECT_FALSE(qmv::Overlay::stacksAbove(&apart, inner));
    EXPECT_FALSE(qmv::Overlay::stacksAbove(inner, &apart));
}

TEST(BusyOverlay, CoversTheWindowAndReportsATap)
{
    Window w;
    auto* busy = new qmv::BusyOverlay(&w.window, "正在加载数据...");
    int taps = 0;
    busy->onTap = [&] { ++taps; };
    busy->setProgress(140);
    EXPECT_EQ(busy->progress(), 100);
    QTest::keyClicks(w.field, "1");
    EXPECT_EQ(w.field->text(), "");
    QTest::mouseClick(busy, Qt::LeftButton, {}, QPoint(512, 384));
    EXPECT_EQ(taps, 1);
    busy->close();
    flush();
    QTest::keyClicks(w.field, "1");
    EXPECT_EQ(w.field->text(), "1");

    // Over a marked pane it covers and holds back only that pane.
    auto* pane = new QWidget(&w.window);
    pane->setGeometry(300, 300, 200, 200);
    pane->setProperty("qmvCanvas", true);
    auto* paneField = new QLineEdit(pane);
    pane->show();
    auto* paneBusy = new qmv::BusyOverlay(paneField, "正在加载数据...");
    EXPECT_EQ(paneBusy->geometry(), pane->rect());
    QTest::keyClicks(paneField, "2");
    QTest::keyClicks(w.field, "3");
    EXPECT_EQ(paneField->text(), "");
    EXPECT_EQ(w.field->text(), "13");
}
