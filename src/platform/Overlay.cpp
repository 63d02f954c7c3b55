#include "platform/Overlay.h"

#include "platform/Alert.h"
#include "platform/Theme.h"
#include "platform/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qmv
{

namespace
{

void keepAlertsAbove(const Overlay* overlay)
{
    // An alert still waiting for its answer stays in front of a sheet or
    // picker opened after it (an add that closes and brings the login back
    // would otherwise bury the broker's word under the login), and so keeps
    // the clicks and keys until it is answered.
    if (!overlay->parentWidget())
        return;
    // A copy: raising an alert reorders the children being walked.
    const QObjectList children = overlay->parentWidget()->children();
    for (QObject* child : children)
    {
        auto* alert = qobject_cast<Alert*>(child);
        if (alert && alert != overlay && !alert->isClosing())
            alert->raise();
    }
}

// Every overlay under root. A widget being deleted holds null in place of
// the children already gone, which findChildren would follow.
template <typename F>
void forEachOverlay(const QObject* root, const F& visit)
{
    for (QObject* child : root->children())
    {
        if (!child)
            continue;
        if (auto* overlay = qobject_cast<Overlay*>(child))
            visit(overlay);
        forEachOverlay(child, visit);
    }
}

} // namespace

QWidget* Overlay::canvasOf(QWidget* host)
{
    for (QWidget* w = host; w; w = w->parentWidget())
    {
        // The client window itself: its canvas, where the alerts are too.
        if (auto* window = qobject_cast<Window*>(w))
            return window->canvas();
        if (auto* window = qobject_cast<Window*>(w->parentWidget()); window && window->canvas() == w)
            return w;
        if (w->property("qmvCanvas").toBool())
            return w;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

Overlay::Overlay(QWidget* host)
    : Overlay(host, Place::UnderAlerts)
{
}

Overlay::Overlay(QWidget* host, Place place)
    : QWidget(canvasOf(host))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setPreviousFocus(QApplication::focusWidget());
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    qApp->installEventFilter(this);
    fitWindow();
    show();
    if (place == Place::InFront)
        raise();
    else
        raiseUnderAlerts();
    if (isTopmostOfWindow())
        setFocus(Qt::OtherFocusReason);
    else
        tuckUnderFocusHolders();
}

bool Overlay::stacksAbove(const QWidget* a, const QWidget* b)
{
    if (!a || !b || a == b)
        return false;
    if (b->isAncestorOf(a))
        return true;
    if (a->isAncestorOf(b))
        return false;
    // Below their nearest common ancestor, the branch later among its children
    // is drawn over the other.
    for (const QWidget* branchA = a; branchA->parentWidget(); branchA = branchA->parentWidget())
    {
        const QWidget* common = branchA->parentWidget();
        if (!common->isAncestorOf(b))
            continue;
        const QWidget* branchB = b;
        while (branchB->parentWidget() != common)
            branchB = branchB->parentWidget();
        const QObjectList& children = common->children();
        const auto place = [&children](const QWidget* w)
        { return std::find(children.begin(), children.end(), w) - children.begin(); };
        return place(branchA) > place(branchB);
    }
    return false;
}

bool Overlay::isTopmostOfWindow() const
{
    bool covered = false;
    forEachOverlay(window(),
                   [this, &covered](const Overlay* other)
                   {
                       if (!covered && other != this && !other->m_closing && other->isVisible() &&
                           other->window() == window() && stacksAbove(other, this))
                           covered = true;
                   });
    return !covered;
}

void Overlay::tuckUnderFocusHolders()
{
    // An overlay that comes in behind others (a busy box behind an alert still
    // open) leaves the focus where it is. It takes its place in the chain
    // along which the focus comes back: the last overlay above it, which would
    // give the focus to what lies below both, gives it to this one instead,
    // and this one gives it on.
    Overlay* link = holding(m_previousFocus);
    for (int steps = 0; link && link != this && stacksAbove(link, this) && steps < 64; ++steps)
    {
        Overlay* next = holding(link->m_previousFocus);
        if (!next || next == this || !stacksAbove(next, this))
        {
            setPreviousFocus(link->m_previousFocus);
            link->setPreviousFocus(this);
            return;
        }
        link = next;
    }
}

void Overlay::setPreviousFocus(QWidget* widget)
{
    m_previousFocus = widget;
    // The overlay below that held it is kept apart: a pop-over's content may
    // go before the pop-over itself closes, and the focus must still come
    // back through that pop-over to what lies under it.
    m_previousHolder = holding(widget);
}

QWidget* Overlay::focusTarget() const
{
    if (m_previousFocus && m_previousFocus->isVisible())
        return m_previousFocus;
    // The widget went with its pop-over's content: the pop-over still open
    // takes the focus, and gives it on when it closes.
    if (!m_previousFocus && m_previousHolder && m_previousHolder != this && !m_previousHolder->m_closing &&
        m_previousHolder->isVisible())
        return m_previousHolder;
    return nullptr;
}

void Overlay::raiseUnderAlerts()
{
    raise();
    keepAlertsAbove(this);
}

Overlay::~Overlay()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void Overlay::close()
{
    if (m_closing)
        return;
    m_closing = true;
    qApp->removeEventFilter(this);
    // An overlay above that would give the focus back into this one gives it
    // to the widget this one would have. Overlays of the window stack across
    // canvases (a pane's busy panel under an alert of the whole window), so
    // every overlay of the window is looked at, not only this one's siblings.
    forEachOverlay(
        window(),
        [this](Overlay* above)
        {
            if (above != this && !above->m_closing &&
                ((above->m_previousFocus && isMine(above->m_previousFocus)) || above->m_previousHolder == this))
                above->setPreviousFocus(m_previousFocus);
        });
    // The focus goes back before the overlay hides: hiding the widget that
    // holds it would pass it on to the next widget of the window, which an
    // overlay below would take for a widget chosen meanwhile. An overlay
    // still open above keeps it, and gives it back in turn. A widget no
    // longer on show (its screen gone from view) is not given it.
    const Overlay* holder = holding(QApplication::focusWidget());
    const bool keptAbove = holder && holder != this && !holder->m_closing;
    if (QWidget* back = focusTarget(); !keptAbove && back)
        back->setFocus(Qt::OtherFocusReason);
    hide();
    emit closed();
    deleteLater();
}

void Overlay::setDim(int alpha)
{
    m_dim = std::clamp(alpha, 0, 255);
    update();
}

Overlay* Overlay::topmost(const QWidget* host)
{
    const QWidget* window = canvasOf(const_cast<QWidget*>(host));
    if (!window)
        return nullptr;
    // Children are kept in stacking order, the topmost last.
    const auto children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        auto* overlay = qobject_cast<Overlay*>(*it);
        if (overlay && !overlay->m_closing && overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

Overlay* Overlay::holding(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent())
        if (auto* overlay = qobject_cast<Overlay*>(const_cast<QObject*>(o)))
            return overlay;
    return nullptr;
}

bool Overlay::isMine(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent())
    {
        if (o == this)
            return true;
    }
    return false;
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
    {
        fitWindow();
        return false;
    }
    // A widget given the focus while the overlay is on show (a screen's chart
    // shown under a busy overlay) keeps it when the overlay goes. The focus
    // taken by an overlay opened above, or handed back from one, is not such
    // a choice.
    if (event->type() == QEvent::FocusIn && !m_closing && isVisible() && watched->isWidgetType() && !holding(watched))
        setPreviousFocus(nullptr);
    if (m_closing || !isVisible() || topmost(this) != this)
        return false;
    switch (event->type())
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (isMine(watched))
            return false;
        // A key from the keyboard reaches the window object first, which hands
        // it on to its focus widget: it is judged there.
        if (!watched->isWidgetType())
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() != window())
            return false; // another top-level window, such as a dialog of the system
        // An overlay on a marked pane holds back only the keys of that pane.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && parentWidget()->property("qmvCanvas").toBool() && !parentWidget()->isAncestorOf(widget))
            return false;
        // A key meant for the screen below is the overlay's to answer.
        if (event->type() == QEvent::KeyPress)
            keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (m_endingTouch || !widget || widget->window() != window() || isMine(widget) ||
            !parentWidget()->isAncestorOf(widget))
            return false;
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress)
        {
            auto* e = static_cast<QMouseEvent*>(event);
            const bool earlier = m_earlierButtons & e->button();
            m_earlierButtons &= ~e->button();
            if (earlier && event->type() == QEvent::MouseButtonRelease)
                endEarlierTouch(widget, e);
        }
        return true;
    }
    default:
        return false;
    }
}

void Overlay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_earlierButtons = QGuiApplication::mouseButtons();
    // Shown again after a hide without closing (a busy panel wanted anew), it
    // gives the focus back to the widget that has it now, chosen while it was
    // hidden. A widget of another overlay (an alert still open above) is not
    // such a choice: the chain through that overlay stays as it was.
    if (m_hiddenBefore)
        if (QWidget* focus = QApplication::focusWidget(); focus && !holding(focus))
            setPreviousFocus(focus);
}

void Overlay::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // An overlay hidden without closing (a busy panel made transparent until
    // it is wanted) gives the focus it holds back to the widget it took it
    // from: left to itself, the hide would pass it on to whatever widget
    // comes next in the window, a list beside the chart that had the keys or
    // nothing at all.
    if (m_closing || !isHidden())
        return;
    m_hiddenBefore = true;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus)))
        return;
    // With nowhere to give it back, the window keeps the keys itself rather
    // than passing them on to its next widget.
    if (QWidget* back = focusTarget())
        back->setFocus(Qt::OtherFocusReason);
    else
        focus->clearFocus();
}

void Overlay::endEarlierTouch(QWidget* widget, QMouseEvent* event)
{
    const QPointF away(-100000, -100000);
    QMouseEvent release(QEvent::MouseButtonRelease, away, away, event->button(), event->buttons(), event->modifiers());
    m_endingTouch = true;
    QApplication::sendEvent(widget, &release);
    m_endingTouch = false;
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor dim = Theme::palette().overlay;
    dim.setAlpha(dim.alpha() * m_dim / 255);
    p.fillRect(rect(), dim);
}

void Overlay::mousePressEvent(QMouseEvent* event)
{
    m_groundPressed = !panelRect().contains(event->position().toPoint());
    event->accept();
}

void Overlay::mouseReleaseEvent(QMouseEvent* event)
{
    const bool ground = !panelRect().contains(event->position().toPoint());
    if (m_groundPressed && ground && m_closeOnGround)
        groundClicked();
    m_groundPressed = false;
    event->accept();
}

void Overlay::keyPressEvent(QKeyEvent* event)
{
    overlayKey(event);
    event->accept();
}

void Overlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanel(rect());
}

void Overlay::fitWindow()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    layoutPanel(rect());
}

} // namespace qmv
