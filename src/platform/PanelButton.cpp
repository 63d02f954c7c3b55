/*
 * Supplies the theme's colours to whatever paints a panel, and draws a flat text button with them.
 * The title given at construction decides whether the button can be pressed; the role decides its
 * weight and colour.
 */
#include "platform/PanelButton.h"

#include "platform/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace qmv
{

PanelColors PanelColors::of(const QWidget*)
{
    // Read afresh at each call: a painter that asks during its paint event follows a change of
    // theme.
    const Palette& theme = Theme::palette();
    PanelColors c;
    c.panel = theme.surface;
    c.text = theme.text;
    c.dimText = theme.textSecondary;
    c.accent = theme.accent;
    c.accentText = theme.accentText;
    c.divider = theme.divider;
    c.danger = theme.rise;
    return c;
}

PanelButton::PanelButton(const QString& title, Role role, QWidget* parent)
    : QAbstractButton(parent)
    , m_role(role)
{
    setText(title);
    setFocusPolicy(Qt::NoFocus);
    // Decided here once: setText() later neither enables nor disables the button.
    setEnabled(!title.isEmpty());
    setCursor(title.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QSize PanelButton::sizeHint() const
{
    const int w = fontMetrics().horizontalAdvance(text()) + 32;
    return {std::max(w, 80), 44};
}

void PanelButton::paintEvent(QPaintEvent*)
{
    if (text().isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PanelColors c = PanelColors::of(this);
    if (isDown())
        p.fillRect(rect(), c.divider);
    QFont f = font();
    f.setBold(m_role == Role::Default || m_role == Role::Cancel);
    p.setFont(f);
    p.setPen(m_role == Role::Destructive ? c.danger : c.accent);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void PanelButton::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    update();
}

void PanelButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is left out because QWidget's handler would treat this as another press, and
    // the release after it would click.
    event->accept();
}

} // namespace qmv
