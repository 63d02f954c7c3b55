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

// Colours that the screens and charts give one meaning each.
namespace QMVColour
{
inline constexpr int32_t White = 0xFFFFFF;  // figures and names on the dark ground
inline constexpr int32_t Yellow = 0xFFFF00; // titles on the dark ground
inline constexpr int32_t Red = 0xFF0000;    // a rise, and the axes, where no display style is loaded
inline constexpr int32_t DarkGround = 0x1D1D1D;
inline constexpr int32_t WhiteGround = 0xF5F5F5;
inline constexpr int32_t DarkLabel = 0xCCCCCC;  // label text on the dark ground
inline constexpr int32_t WhiteLabel = 0x3D3D3D; // label text on the white ground
inline constexpr int32_t WhiteTitle = 0x902F2B; // title text on the white ground
} // namespace QMVColour

// An opaque platform colour (or one of the given opacity, 0-1).
QColor colorByCOLORREF(uint32_t colour);
QColor colorByCOLORREF(uint32_t colour, qreal alpha);
