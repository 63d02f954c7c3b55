/*
 * Runs the client's single window: a canvas of fixed size, the root screen placed in it, and the
 * change between foreground and background. The root is told that it appears or disappears when it
 * is swapped and when the window is shown or hidden by the program. Minimising and restoring come
 * in through changeEvent() and are posted as notifications instead.
 */
#include "platform/Window.h"

#include "platform/Notifications.h"
#include "platform/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace qmv
{
namespace
{

QPointer<Window> g_window;

// The root screen disappears, when on show, and its view is hidden. The
// focus leaves it while all of it still stands, so that none of its widgets
// is torn down holding it.
void leaveRoot(Screen& root, bool onShow)
{
    if (onShow)
        root.sendDisappear(false);
    if (!root.isViewLoaded())
        return;
    QWidget* rootView = root.view();
    if (QWidget* focus = QApplication::focusWidget(); focus && rootView->isAncestorOf(focus))
        focus->clearFocus();
    rootView->hide();
}

} // namespace

Window::Window()
    : m_canvas(new View(this))
{
    g_window = this;
    setWindowTitle(QStringLiteral("QMV"));
    setFixedSize(kWidth, kHeight);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->setFrame(QRect(0, 0, kWidth, kHeight));
    m_canvas->setBackgroundColor(Theme::palette().ground);
}

Window::~Window()
{
    // The root screen's view lives in the canvas: drop the screen first.
    m_root.reset();
}

Window* Window::instance()
{
    // This is the Window constructed last, shown or not; the QPointer turns null when it is
    // destroyed.
    return g_window;
}

qreal Window::fitScale(QSize available)
{
    if (available.isEmpty())
        return 1.0;
    // The tighter side decides. For 1920 x 1080 the ratios are 1.875 and 1.406; 1.406 * 4 is
    // 5.625, floored to 5, which gives 1.25. For 400 x 300 the result would be 0.25 and is raised
    // to 0.5.
    const qreal fit = std::min(available.width() / qreal(kWidth), available.height() / qreal(kHeight));
    return std::max(0.5, std::floor(fit * 4) / 4);
}

void Window::setRootScreen(std::unique_ptr<Screen> screen)
{
    if (m_root)
    {
        leaveRoot(*m_root, isVisible() && !m_background);
        // Deletion waits for the event loop, so a screen can replace itself from its own code and
        // still return safely through it.
        m_root.release()->deleteLater();
    }
    m_root = std::move(screen);
    if (!m_root)
        return;
    // The unique_ptr is the owner; a QObject parent would delete the screen a second time.
    m_root->setParent(nullptr);
    placeRoot();
    // While the window is hidden, showEvent() sends this instead.
    if (isVisible() && !m_background)
        m_root->sendAppear(false);
}

std::unique_ptr<Screen> Window::takeRootScreen()
{
    if (m_root)
    {
        leaveRoot(*m_root, isVisible() && !m_background);
        // The view leaves the canvas, which would otherwise delete it along with its other
        // children while the caller holds the screen.
        if (m_root->isViewLoaded())
            m_root->view()->setParent(nullptr);
    }
    return std::move(m_root);
}

void Window::placeRoot()
{
    if (!m_root)
        return;
    View* view = m_root->viewIn(m_canvas);
    if (view->parentWidget() != m_canvas)
        view->setParent(m_canvas);
    view->setFrame(m_canvas->rect());
    view->show();
    view->lower(); // overlays stay above
}

void Window::enterBackground()
{
    if (m_background)
        return;
    // Set before posting, so observers find isInBackground() true; the test above makes repeated
    // calls post only once.
    m_background = true;
    NotificationCenter::instance().post(QString::fromLatin1(kApplicationWillResignActive));
    NotificationCenter::instance().post(QString::fromLatin1(kApplicationDidEnterBackground));
}

void Window::enterForeground()
{
    if (!m_background)
        return;
    m_background = false;
    NotificationCenter::instance().post(QString::fromLatin1(kApplicationWillEnterForeground));
    NotificationCenter::instance().post(QString::fromLatin1(kApplicationDidBecomeActive));
}

QImage Window::grabCanvas()
{
    return m_canvas->grab().toImage();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring; only the program's
    // own show() counts as the root appearing.
    if (event->spontaneous())
        return;
    placeRoot();
    if (m_root)
        m_root->sendAppear(false);
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (m_root)
        m_root->sendDisappear(false);
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Other state changes, such as maximising, also get here; enterForeground() ignores them
    // unless the window was in the background.
    if (isMinimized())
        enterBackground();
    else
        enterForeground();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_canvas->setFrame(QRect(0, 0, kWidth, kHeight));
}

} // namespace qmv
