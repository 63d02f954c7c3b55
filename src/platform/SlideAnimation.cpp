/*
 * Moves widgets by animating their "pos" property, with slideIn() and slideOut() working out the
 * ends and handing over to slideTo(). The running animation is a child of its widget, found by a
 * fixed object name, so no other record of slides is kept. Losing that name is what retires an
 * animation.
 */
#include "platform/SlideAnimation.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace qmv
{

namespace
{

const char* const kSlideName = "qmvSlide";

QPoint beyond(const QWidget* widget, SlideEdge edge)
{
    // Positions are in the parent's coordinates: in a parent 400 wide, a widget 100 wide starts at
    // x -100 for Left and 400 for Right.
    const QWidget* parent = widget->parentWidget();
    const QSize room = parent ? parent->size() : widget->size();
    const QPoint at = widget->pos();
    switch (edge)
    {
    case SlideEdge::Left:
        return {-widget->width(), at.y()};
    case SlideEdge::Right:
        return {room.width(), at.y()};
    case SlideEdge::Top:
        return {at.x(), -widget->height()};
    case SlideEdge::Bottom:
        return {at.x(), room.height()};
    }
    return at;
}

} // namespace

QPropertyAnimation* slideTo(QWidget* widget, QPoint target, int ms, std::function<void()> done)
{
    if (!widget)
        return nullptr;
    if (auto* running = widget->findChild<QPropertyAnimation*>(kSlideName, Qt::FindDirectChildrenOnly))
    {
        // Deletion waits for the event loop, so the name is cleared now to keep later searches
        // from finding this one. Stopped midway it sends no finished(), so the replaced slide's
        // done is not called.
        running->setObjectName(QString());
        running->stop();
        running->deleteLater();
    }
    auto* animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setObjectName(kSlideName);
    animation->setDuration(std::max(0, ms));
    animation->setStartValue(widget->pos());
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(animation, &QAbstractAnimation::finished, widget,
                     [animation, done = std::move(done)]
                     {
                         // Retired before done runs, so done may start another slide of the same
                         // widget.
                         animation->setObjectName(QString());
                         animation->deleteLater();
                         if (done)
                             done();
                     });
    animation->start();
    return animation;
}

QPropertyAnimation* slideIn(QWidget* widget, SlideEdge from, int ms, std::function<void()> done)
{
    if (!widget)
        return nullptr;
    // The widget must already stand at its final place, which is read before it is moved out.
    const QPoint target = widget->pos();
    widget->move(beyond(widget, from));
    widget->show();
    return slideTo(widget, target, ms, std::move(done));
}

QPropertyAnimation* slideOut(QWidget* widget, SlideEdge to, int ms, std::function<void()> done)
{
    if (!widget)
        return nullptr;
    QPointer<QWidget> guard(widget);
    const QPoint home = widget->pos();
    return slideTo(widget, beyond(widget, to), ms,
                   [guard, home, done = std::move(done)]
                   {
                       if (guard)
                       {
                           // Hidden first, then put back unseen, so that a later slideIn() finds
                           // its target.
                           guard->hide();
                           guard->move(home);
                       }
                       if (done)
                           done();
                   });
}

void finishSlides(QObject* root)
{
    if (!root)
        return;
    // Jumping to the end time, unlike stop(), sends finished(), so the done callbacks run too.
    for (auto* animation : root->findChildren<QPropertyAnimation*>(kSlideName))
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
}

} // namespace qmv
