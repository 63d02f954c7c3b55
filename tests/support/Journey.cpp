/*
 * Drives the client's window with made-up mouse, key and wheel input and lets the event loop run
 * between steps. The input methods wait until no busy overlay holds the target back, deliver the
 * event, then call settle() so that its effects are in place when they return. They rely on the
 * window that SetUp() makes and TearDown() destroys.
 */
#include "support/Journey.h"

#include "platform/BusyOverlay.h"
#include "platform/Images.h"
#include "platform/SlideAnimation.h"
#include "platform/Theme.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

namespace qmv::test
{
namespace
{

// The point (-1, -1) means the centre; other points, (0, 0) included, are used as given.
QPoint pointIn(QWidget* widget, QPoint at)
{
    return at == QPoint(-1, -1) ? widget->rect().center() : at;
}

// The busy overlay that would take input meant for the widget, or null: an
// overlay holds back every touch and key of the screen under it while a
// request is out, so input waits, as a user does, until it has gone. The
// overlay may lie over the whole window or over a pane that holds the widget.
const Overlay* busyOver(const QWidget* widget)
{
    // Looks at the direct children of each ancestor, so it finds an overlay that is a sibling of
    // the widget or of something that holds it. A widget inside the overlay is not held back by
    // it, but the overlay itself, passed as the widget, is.
    for (const QWidget* a = widget ? widget->parentWidget() : nullptr; a; a = a->parentWidget())
        for (const QObject* child : a->children())
            if (auto* busy = qobject_cast<const BusyOverlay*>(child);
                busy && busy->isVisible() && Overlay::topmost(busy) == busy && !busy->isAncestorOf(widget))
                return busy;
    return nullptr;
}

QString shownText(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

} // namespace

void Journey::SetUp()
{
    // The window comes first: a failure below still leaves every journey's
    // tear-down a window to close.
    qmv::Images::clearMissing();
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    m_window = std::make_unique<qmv::Window>();
    ASSERT_TRUE(m_data.isValid()) << "no data folder: " << m_data.errorString().toStdString();
    qmv::UserDefaults::open(m_data.filePath(QStringLiteral("UserDefaults.ini")));
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
}

void Journey::TearDown()
{
    // Every picture the client asks for has its artwork.
    EXPECT_EQ(qmv::Images::missing(), QStringList()) << "images without artwork";
    // settle() runs the deletions and events the closing window left queued, while the journey's
    // own settings are still the open ones.
    m_window.reset();
    settle();
    qmv::UserDefaults::open({});
}

bool Journey::waitForInput(QWidget* widget)
{
    // The wait runs the event loop, which may delete the widget. The QPointer then turns null,
    // which ends the wait and makes the result false. The result tells only whether the widget
    // still lives, also when the time limit runs out.
    QPointer<QWidget> alive(widget);
    waitUntil([&alive] { return !alive || !busyOver(alive); }, kBusyLimitMs);
    return alive;
}

void Journey::click(QWidget* widget, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(waitForInput(widget));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointIn(widget, at));
    settle();
}

void Journey::doubleClick(QWidget* widget, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(waitForInput(widget));
    // Worked out after the wait, as the widget may have been resized meanwhile.
    const QPoint p = pointIn(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, p);
    settle();
}

void Journey::drag(QWidget* widget, QPoint from, QPoint to, int steps)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(waitForInput(widget));
    // At least one step, so that there is a move and no division by zero. From (0, 0) to (60, 0)
    // in 6 steps the moves land on x = 10, 20 and so on to 60, so the release comes where the last
    // move ended.
    steps = std::max(1, steps);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(widget, from + (to - from) * i / steps);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    settle();
}

void Journey::clickAt(QPoint canvasPoint)
{
    QWidget* canvas = m_window->canvas();
    // The first lookup may find the overlay itself, or a widget that goes during the wait, so the
    // point is looked up again afterwards. Where no child lies there, the canvas takes the click.
    waitForInput(canvas->childAt(canvasPoint));
    QWidget* target = canvas->childAt(canvasPoint);
    if (!target)
        target = canvas;
    click(target, target->mapFrom(canvas, canvasPoint));
}

void Journey::typeText(QWidget* widget, const QString& text)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(waitForInput(widget));
    QTest::keyClicks(widget, text);
    settle();
}

void Journey::key(QWidget* widget, int keyCode, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(waitForInput(widget));
    QTest::keyClick(widget, static_cast<Qt::Key>(keyCode), modifiers);
    settle();
}

void Journey::typeKey(int keyCode, Qt::KeyboardModifiers modifiers)
{
    // The busy overlay itself may hold the focus, or have passed it to a
    // widget under it: either way the key waits for it to go.
    const auto held = []
    {
        // The climb starts at the focus widget and catches a focus on or inside an overlay, which
        // busyOver() does not report for widgets the overlay contains.
        const QWidget* focus = QApplication::focusWidget();
        for (const QWidget* w = focus; w; w = w->parentWidget())
            if (qobject_cast<const BusyOverlay*>(w))
                return true;
        return busyOver(focus) != nullptr;
    };
    waitUntil([&held] { return QApplication::focusWidget() && !held(); }, kBusyLimitMs);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the keyboard's focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(keyCode), modifiers);
    settle();
}

void Journey::wheel(QWidget* widget, int steps, QPoint at)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(waitForInput(widget));
    const QPoint p = pointIn(widget, at);
    // Qt counts 120 units of angle for one notch of a common wheel, so steps = 2 gives 240 and a
    // negative value turns the other way.
    QWheelEvent event(p, widget->mapToGlobal(p), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    settle();
}

bool Journey::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // The condition is tested before the deadline: one that already holds succeeds without running
    // events, and one met during the last pass still counts.
    QDeadlineTimer deadline(timeoutMs);
    while (!condition())
    {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() alone may leave deleteLater() objects waiting, so they are deleted here;
        // conditions that watch for a widget to go depend on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Journey::settle()
{
    // Several rounds, because events, deletions and finished slides can each queue more work for
    // the next one.
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qmv::finishSlides(m_window.get());
    }
}

QWidget* Journey::find(const QString& text) const
{
    for (auto* widget : m_window->canvas()->findChildren<QWidget*>())
        if (widget->isVisible() && shownText(widget) == text)
            return widget;
    return nullptr;
}

bool Journey::reads(const QString& text) const
{
    return find(text) != nullptr;
}

void Journey::shot(const QString& name)
{
    settle();
    const QImage picture = m_window->grabCanvas();
    ASSERT_FALSE(picture.isNull());
    // The picture is measured in device pixels: at a ratio of 2 it must be twice the window's
    // width and height. These checks run even when no folder is set and nothing is saved.
    ASSERT_EQ(picture.size(), QSize(qmv::Window::kWidth, qmv::Window::kHeight) * picture.devicePixelRatio());
    const QString folder = qEnvironmentVariable("QMV_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    ASSERT_TRUE(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace qmv::test
