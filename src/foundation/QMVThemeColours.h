#pragma once

#include "foundation/QMVCHqDataBufferArray_Mek.h"

#include <cstdint>

// The colours of the display settings are chosen for a dark ground, and the
// shipped "SysParam.cfg" holds those. While the white theme is on, a colour
// that still holds one of its dark-ground forms (the shipped one, the
// built-in one, or the default the settings screen restores) is drawn in its
// light-ground form instead; under the dark theme a light-ground form goes
// back to the dark one. A colour the user or the firm chose is kept, so a
// settings file written for the white theme keeps its own colours.
int32_t QMVThemeColour(MekKey key, int32_t colour, bool white);

// The same for the style's colours that have no key: the ratio pane's line
// and the parameter bar's ground.
enum class QMVThemeExtra
{
    LianBi,
    ParamBarBack
};
int32_t QMVThemeColour(QMVThemeExtra extra, int32_t colour, bool white);

// The colour of a text that a chart draws in the grid colour (the compact
// chart's "最新:" label and reference price, the session times under every
// intraday chart and its panes). On the dark
// ground that is the grid colour itself; the white theme's grid lines are too
// pale to read as text on white, so its text takes a mid grey. A grid colour
// of the user's or the firm's own is kept.
int32_t QMVGridTextColour(int32_t grid, bool white);

// A text on one of the charts' fixed dark fills (the cursor tags and the
// K-line's buttons), which stay dark under either theme: the colour's
// dark-ground form.
inline int32_t QMVOnDarkFillColour(MekKey key, int32_t colour)
{
    return QMVThemeColour(key, colour, false);
}

// The opacity of the big charts' scale labels. The dark ground has them at
// half; on white, half of the light-ground colours is a tint too pale to
// read, so they are drawn whole.
float QMVScaleLabelAlpha(bool white);
