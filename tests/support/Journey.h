#pragma once

#include "platform/Window.h"

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QWidget;

namespace qmv::test
{

// The base of a journey: one test of the whole client, run by ctest in a
// process of its own, with a fresh data folder and one window on its canvas.
// Input goes in as real mouse and key events; shot() saves what the user
// would see as $QMV_SHOTS/NAME.png. A journey fails when the client asked for
// an image that has no artwork.
class Journey : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    qmv::Window& window() { return *m_window; }
    QString dataFolder() const { return m_data.path(); }

    // Input goes as a user's does, once no busy overlay holds it back.
    // A press and release at a point of the widget (its centre by default).
    void click(QWidget* widget, QPoint at = {-1, -1});
    void doubleClick(QWidget* widget, QPoint at = {-1, -1});
    // A touch: press, move in steps to the end point, release.
    void drag(QWidget* widget, QPoint from, QPoint to, int steps = 6);
    // Canvas coordinates: the event goes to the widget under the point.
    void clickAt(QPoint canvasPoint);
    void typeText(QWidget* widget, const QString& text);
    void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key typed on the keyboard: once no busy overlay holds input back, it
    // goes where the focus is then (an overlay may move the focus while it
    // is up and hand it back as it goes).
    void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void wheel(QWidget* widget, int steps, QPoint at = {-1, -1});

    // Runs the event loop until the condition holds; false when it did not
    // within timeoutMs (a bound against hanging, not a measured duration).
    bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);
    // Lets queued work run.
    void settle();

    // True when a visible label or button on the canvas shows exactly this text.
    bool reads(const QString& text) const;
    // The visible widget on the canvas that shows exactly this text, or null.
    QWidget* find(const QString& text) const;

    // Saves the canvas as NAME.png in $QMV_SHOTS (when set) and fails on an empty picture.
    void shot(const QString& name);

private:
    // Waits until no busy overlay holds back input meant for the widget;
    // false when the widget went meanwhile.
    bool waitForInput(QWidget* widget);
    static constexpr int kBusyLimitMs = 20000;

    QTemporaryDir m_data;
    std::unique_ptr<qmv::Window> m_window;
};

} // namespace qmv::test
