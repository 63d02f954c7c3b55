/*
 * Lays out a widget's children for its size and paints its plain background. Layout runs at once
 * from setFrame(), and from a resize event only when its size is not the one last laid out.
 */
#include "platform/View.h"

#include <QPainter>
#include <QResizeEvent>

namespace qmv
{

View::View(QWidget* parent)
    : QWidget(parent)
{
}

void View::setFrame(const QRect& frame)
{
    setGeometry(frame);
    // A hidden widget gets its resize event only when it is shown; resizeEvent() then finds this
    // size and skips the layout.
    m_laidOut = frame.size();
    layoutSubviews();
}

void View::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

View* View::viewWithTag(int tag)
{
    if (m_tag == tag)
        return this;
    // Only direct children that are Views are searched, so a View inside a plain QWidget is not
    // found.
    for (auto* child : findChildren<View*>(Qt::FindDirectChildrenOnly))
        if (auto* found = child->viewWithTag(tag))
            return found;
    return nullptr;
}

void View::addSubview(QWidget* child)
{
    if (!child)
        return;
    const QRect frame = child->geometry();
    child->setParent(this);
    child->setGeometry(frame);
    // Changing the parent hides a child. The attribute marks one that was hidden on purpose, which
    // stays hidden; any other is shown.
    if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
        child->show();
}

void View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == m_laidOut)
        return;
    m_laidOut = event->size();
    layoutSubviews();
}

void View::paintEvent(QPaintEvent* event)
{
    if (!m_background.isValid() || m_background.alpha() == 0)
        return QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

} // namespace qmv
