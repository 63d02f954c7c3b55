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

// The placeholder of a box typed into on a trading or fund form, the same
// grey in either theme; and the slate grey of the settings' and search's
// placeholders and of their buttons' titles while pressed.
inline constexpr int32_t QMVFormPlaceholder = 0x646464;
inline constexpr int32_t QMVSettingsMuted = 0x7F8894;
// The title of a settings button, and the text of its lists.
constexpr int32_t QMVSettingsText(bool dark)
{
    return dark ? 0xE6E9ED : 0x222222;
}
// Titles, articles and tables that set their own text on the white ground.
inline constexpr int32_t QMVWhiteInk = 0x161616;

// The order ticket, in the dark theme or the white one: its panel, which
// stands in for the ticket's dark artwork; the boxes typed into on it, their
// border and their text; and its figures (the stock's name, the volumes and
// the quantities), yellow on the dark panel and a dark amber on the light one.
constexpr int32_t QMVTicketGround(bool dark)
{
    return dark ? 0x1C222C : QMVColour::WhiteGround;
}
constexpr int32_t QMVFieldGround(bool dark)
{
    return dark ? 0x26303C : 0xFFFFFF;
}
constexpr int32_t QMVFieldBorder(bool dark)
{
    return dark ? 0x3C4858 : 0xC4CAD2;
}
constexpr int32_t QMVFieldText(bool dark)
{
    return dark ? 0xF0F0F0 : 0x1D1D1D;
}
constexpr int32_t QMVFigureText(bool dark)
{
    return dark ? 0xFFD23C : 0x966400;
}

// Gives a widget its own text colour, keeping the font it has now (set the
// font first). The application's style sheet colours every widget's text, so
// a label gets the colour in a sheet of its own as well as in its palette.
void QMVSetTextColor(QWidget* widget, const QColor& colour);
