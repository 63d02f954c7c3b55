#include "screens/search/QMVStockQueryField.h"

#include "platform/Theme.h"

#include <QPainter>
#include <QPainterPath>

QMVStockQueryField::QMVStockQueryField(QWidget* parent)
    : qmv::View(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFont(qmv::Theme::font(20));
}

void QMVStockQueryField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void QMVStockQueryField::setPlaceholderText(const QString& text)
{
    m_placeholder = text;
    update();
}

void QMVStockQueryField::setRightInset(int inset)
{
    m_rightInset = inset;
    update();
}

void QMVStockQueryField::setColors(const QColor& face, const QColor& edge, const QColor& text,
                                   const QColor& placeholder)
{
    m_face = face;
    m_edge = edge;
    m_textColor = text;
    m_placeholderColor = placeholder;
    update();
}

void QMVStockQueryField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), qmv::Theme::kRadius, qmv::Theme::kRadius);
    p.fillPath(path, m_face);
    p.setPen(QPen(m_edge, 1));
    p.drawPath(path);
    const QRect area = rect().adjusted(10, 0, -(10 + m_rightInset), 0);
    p.setFont(qmv::Theme::font(20));
    const bool empty = m_text.isEmpty();
    p.setPen(empty ? m_placeholderColor : m_textColor);
    const QString shown = p.fontMetrics().elidedText(empty ? m_placeholder : m_text, Qt::ElideLeft, area.width());
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}
