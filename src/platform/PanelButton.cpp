#include "platform/PanelButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace qmv
{

PanelColors PanelColors::of(const QWidget* widget)
{
    const QPalette& pal = widget->palette();
    PanelColors c;
    c.panel = pal.color(QPalette::Base);
    c.text = pal.color(QPalette::Text);
    c.dimText = pal.color(QPalette::PlaceholderText);
    c.accent = pal.color(QPalette::Highlight);
    c.accentText = pal.color(QPalette::HighlightedText);
    c.divider = pal.color(QPalette::Mid);
    c.danger = QColor(0xE5, 0x3E, 0x3E);
    return c;
}

PanelButton::PanelButton(const QString& title, Role role, QWidget* parent)
    : QAbstractButton(parent)
    , m_role(role)
{
    setText(title);
    setFocusPolicy(Qt::NoFocus);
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
    event->accept();
}

} // namespace qmv
