#pragma once

#include "platform/Screen.h"
#include "platform/View.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace qmv
{

// Names of the notifications of the application's life cycle. Background
// means minimised; losing the focus is not leaving the foreground.
inline constexpr const char* kApplicationWillResignActive = "qmv.app.willResignActive";
inline constexpr const char* kApplicationDidEnterBackground = "qmv.app.didEnterBackground";
inline constexpr const char* kApplicationWillEnterForeground = "qmv.app.willEnterForeground";
inline constexpr const char* kApplicationDidBecomeActive = "qmv.app.didBecomeActive";

// The one window of the client. It holds a canvas of 1024 x 768 points on
// which everything is laid out, scaled as a whole to suit the display; pop-overs,
// sheets, pickers, alerts and the busy overlay are children of the canvas, so
// one grab shows everything. It owns the root screen.
class Window : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    Window();
    ~Window() override;

    // The window on show, or null.
    static Window* instance();

    // The scale that fits the canvas into an available area of the given
    // size in device-independent pixels, rounded down to a quarter and
    // never below 0.5.
    static qreal fitScale(QSize available);

    View* canvas() const { return m_canvas; }
    // Replaces the root screen; the old one disappears before the new appears.
    void setRootScreen(std::unique_ptr<Screen> screen);
    Screen* rootScreen() const { return m_root.get(); }
    // Takes the root screen out without deleting it.
    std::unique_ptr<Screen> takeRootScreen();

    bool isInBackground() const { return m_background; }
    // What minimising and restoring do; callable by tests.
    void enterBackground();
    void enterForeground();

    // The picture of the whole canvas, overlays included.
    QImage grabCanvas();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRoot();

    View* m_canvas;
    std::unique_ptr<Screen> m_root;
    bool m_background = false;
};

} // namespace qmv
