#pragma once

#include <QColor>

class QWidget;

// Gives a widget its own text colour, keeping the font it has now (set the
// font first). The application's style sheet colours every widget's text, so
// a label gets the colour in a sheet of its own as well as in its palette.
void QMVSetTextColor(QWidget* widget, const QColor& colour);
