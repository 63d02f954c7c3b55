#pragma once

#include "foundation/QMVVugColor.h"

#include <QColor>

class QWidget;

// The ground of a screen, the text of its labels and of its titles, in the
// dark theme or the white one.
constexpr int32_t QMVScreenGround(bool dark)
{
    return dark ? QMVColour::DarkGround : QMVColour::WhiteGround;
}
constexpr int32_t QMVLabelText(bool dark)
{
    return dark ? QMVColour::DarkLabel : QMVColour::WhiteLabel;
}
constexpr int32_t QMVTitleText(bool dark)
{
    return dark ? QMVColour::Yellow : QMVColour::WhiteTitle;
}

// Gives a widget its own text colour, keeping the font it has now (set the
// font first). The application's style sheet colours every widget's text, so
// a label gets the colour in a sheet of its own as well as in its palette.
void QMVSetTextColor(QWidget* widget, const QColor& colour);
