#pragma once

#include "platform/Overlay.h"

#include <functional>

namespace qmv
{

// A panel of content shown beside a rectangle of the canvas, with or without
// an arrow pointing at it. A click outside it or Esc dismisses it, unless
// shouldDismiss answers false; dismissed() follows. Closing it from code
// (close()) sends no dismissed().
class Popover : public Overlay
{
    Q_OBJECT
public:
    // The popover takes over content; size is the size of the content, or
    // the content's own size hint when empty.
    Popover(QWidget* host, QWidget* content, const QRect& anchor, bool arrow = true, QSize size = {});

    QWidget* content() const { return m_content; }
    bool hasArrow() const { return m_arrow; }
    // The panel's frame around its content: a point at the sides, half the
    // corner radius above and below.
    static QMargins frameMargins();
    // Moves the popover to point at a new rectangle.
    void setAnchor(const QRect& anchor);
    void setContentSize(QSize size);

    std::function<bool()> shouldDismiss;

signals:
    void dismissed();

protected:
    void layoutPanel(const QRect& area) override;
    QRect panelRect() const override { return m_panel; }
    void groundClicked() override;
    bool overlayKey(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_content;
    QRect m_anchor;
    bool m_arrow;
    QSize m_size;
    QRect m_panel;
    QPoint m_arrowTip;
};

// A panel of content in the middle of the canvas, over a dimmed ground that
// takes no clicks: it goes when its content (or Esc) closes it.
class FormSheet : public Overlay
{
    Q_OBJECT
public:
    // The sheet takes over content, which gets 540 by 620 points unless
    // size is given, inside the panel's frame.
    FormSheet(QWidget* host, QWidget* content, QSize size = {});

    QWidget* content() const { return m_content; }
    // The content's size, before the window bounds the panel; a change lays
    // the sheet out again, centred.
    QSize panelSize() const { return m_size; }
    void setPanelSize(QSize size);
    // The sheet that holds the widget, or null.
    static FormSheet* holding(QWidget* widget);
    // Whether Esc closes the sheet; on by default.
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }

protected:
    void layoutPanel(const QRect& area) override;
    QRect panelRect() const override { return m_panel; }
    bool overlayKey(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_content;
    QSize m_size;
    QRect m_panel;
    bool m_escapeCloses = true;
};

} // namespace qmv
