#pragma once

#include <QPointer>
#include <QWidget>

namespace qmv
{

// The ground of every pop-over, sheet, picker, alert and busy panel: a child
// of the top-level window that covers it whole, dims what lies below and holds
// back the clicks and keys meant for it. The screen below sees no appear or
// disappear event. Subclasses place their panel in layoutPanel().
//
// A press already down when the overlay appears is a touch begun before it:
// the overlay holds back its moves, and turns its release into one far away
// for the widget that took the press, so a drag below comes to rest and a
// button below is let go without a click.
class Overlay : public QWidget
{
    Q_OBJECT
public:
    // The overlay lives on the canvas of host: the canvas of the client
    // window, or an ancestor marked with the property "qmvCanvas", else the
    // window of host. It is shown at once, behind the alerts still open, and
    // deletes itself (later) when closed. It takes the focus only when no
    // other overlay of the window lies over it; behind others, it has the
    // focus once they have gone.
    explicit Overlay(QWidget* host);
    ~Overlay() override;

    // Hides the overlay and deletes it later; the window below gets its keys
    // back. Safe to call twice.
    void close();
    bool isClosing() const { return m_closing; }

    // Comes in front of the canvas, behind the alerts still waiting for an
    // answer: an overlay shown again later must not bury a message.
    void raiseUnderAlerts();

    // How much of the theme's dimming the ground gets, 0 to 255 (all).
    void setDim(int alpha);
    // When set, a click on the ground (outside the panel) calls
    // groundClicked(); the default closes the overlay.
    void setCloseOnGround(bool close) { m_closeOnGround = close; }

    // Whether no other overlay of the window, on any canvas, lies over this
    // one. Only such an overlay takes the focus.
    bool isTopmostOfWindow() const;
    // Whether widget a is drawn over widget b: a lies inside b, or its branch
    // comes later below their nearest common ancestor.
    static bool stacksAbove(const QWidget* a, const QWidget* b);

    // The overlay on top of the canvas of host, or null.
    static Overlay* topmost(const QWidget* host);
    // The overlay that holds the object (it or one of its parents), or null.
    static Overlay* holding(const QObject* object);
    // The widget overlays of host are laid over.
    static QWidget* canvasOf(QWidget* host);

signals:
    void closed();

protected:
    // Where a new overlay comes in: behind the alerts still open, or in front
    // of everything on its canvas (a new alert, the newest message).
    enum class Place
    {
        UnderAlerts,
        InFront,
    };
    Overlay(QWidget* host, Place place);

    // Lays the panel out again; subclasses call it once they are built.
    void relayout() { layoutPanel(rect()); }
    // Places the panel in the rectangle of the window; called on every
    // resize of the window.
    virtual void layoutPanel(const QRect& area) { Q_UNUSED(area); }
    // The panel of the overlay: clicks inside it are not ground clicks.
    virtual QRect panelRect() const { return {}; }
    virtual void groundClicked() { close(); }
    // Keys that reach the overlay (every key while it is on top).
    virtual bool overlayKey(QKeyEvent* event)
    {
        Q_UNUSED(event);
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Ends a touch begun before the overlay: the widget under it is sent a
    // release far away.
    void endEarlierTouch(QWidget* widget, QMouseEvent* event);

    void fitWindow();
    void tuckUnderFocusHolders();
    bool isMine(const QObject* object) const;
    // The widget the focus goes back to, and the overlay that holds it.
    void setPreviousFocus(QWidget* widget);
    // Where the focus goes back to: that widget while it is on show, else
    // the overlay still open that held it; null when neither can take it.
    QWidget* focusTarget() const;

    int m_dim = 255;
    bool m_closeOnGround = false;
    bool m_closing = false;
    bool m_hiddenBefore = false; // hidden once without closing
    bool m_groundPressed = false;
    // The buttons held down when the overlay appeared, until released.
    Qt::MouseButtons m_earlierButtons;
    bool m_endingTouch = false;
    QPointer<QWidget> m_previousFocus;
    QPointer<Overlay> m_previousHolder;
};

} // namespace qmv
