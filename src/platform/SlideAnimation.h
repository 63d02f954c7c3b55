#pragma once

#include <QPoint>
#include <QPointer>

#include <functional>

class QObject;
class QPropertyAnimation;
class QWidget;

namespace qmv
{

enum class SlideEdge
{
    Left,
    Right,
    Top,
    Bottom,
};

// Moves a widget to a place over a time, easing out, then calls done. The
// animation belongs to the widget and stops with it; a new slide of the same
// widget replaces a running one. A duration of 0 moves it at once.
QPropertyAnimation* slideTo(QWidget* widget, QPoint target, int ms, std::function<void()> done = {});

// Brings a widget in from beyond an edge of its parent to where it stands.
QPropertyAnimation* slideIn(QWidget* widget, SlideEdge from, int ms, std::function<void()> done = {});
// Sends a widget out beyond an edge of its parent, then hides it.
QPropertyAnimation* slideOut(QWidget* widget, SlideEdge to, int ms, std::function<void()> done = {});

// Brings every running slide of root's widgets to its end at once, as if its
// time had passed; a test does this before it reads positions or takes a picture.
void finishSlides(QObject* root);

} // namespace qmv
