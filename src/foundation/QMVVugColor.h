#pragma once

#include <QColor>

#include <cstdint>

// Colours travel as integers 0x00RRGGBB: red in bits 16-23, green in 8-15,
// blue in 0-7.
inline constexpr int32_t VugRGB(int32_t red, int32_t green, int32_t blue)
{
    return ((red << 16) & 0xFF0000) | ((green << 8) & 0xFF00) | (blue & 0xFF);
}

// The colour of the three channels when each lies in 0-255, else the colour of
// the three defaults.
int32_t VugIntToRGB(int32_t red, int32_t green, int32_t blue, int32_t defRed, int32_t defGreen, int32_t defBlue);

// Splits a colour into its three channels; null outputs are skipped.
void MakeRGBDataByInt(int32_t* red, int32_t* green, int32_t* blue, int32_t colour);

// An opaque platform colour (or one of the given opacity, 0-1).
QColor colorByCOLORREF(uint32_t colour);
QColor colorByCOLORREF(uint32_t colour, qreal alpha);
