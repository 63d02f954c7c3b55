#pragma once

#include "platform/Overlay.h"

#include <functional>

class QVariantAnimation;

namespace qmv
{

// The busy panel: a dark rounded box in the middle of the canvas with a
// turning indicator and a line of text, and a bar when the progress is known.
// It holds back clicks and keys while it is on show; a click on it calls
// onTap when set.
class BusyOverlay : public Overlay
{
    Q_OBJECT
public:
    BusyOverlay(QWidget* host, const QString& text);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // Progress in percent, 0 to 100; a negative value shows the turning
    // indicator alone.
    void setProgress(int percent);
    int progress() const { return m_progress; }

    std::function<void()> onTap;

protected:
    void layoutPanel(const QRect& area) override;
    QRect panelRect() const override { return m_panel; }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_progress = -1;
    int m_angle = 0;
    QRect m_panel;
    QVariantAnimation* m_spin = nullptr;
};

} // namespace qmv
