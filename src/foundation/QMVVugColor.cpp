/*
 * Packs and unpacks colours held as 0x00RRGGBB integers and turns them into QColor.
 */
#include "foundation/QMVVugColor.h"

#include <algorithm>

namespace
{

bool IsChannel(int32_t value)
{
    return value >= 0 && value <= 255;
}

} // namespace

int32_t VugIntToRGB(int32_t red, int32_t green, int32_t blue, int32_t defRed, int32_t defGreen, int32_t defBlue)
{
    // One channel out of range discards all three: (256, 0, 0) gives the default colour, not a
    // clamped red.
    if (IsChannel(red) && IsChannel(green) && IsChannel(blue))
        return VugRGB(red, green, blue);
    return VugRGB(defRed, defGreen, defBlue);
}

void MakeRGBDataByInt(int32_t* red, int32_t* green, int32_t* blue, int32_t colour)
{
    if (red)
        *red = (colour >> 16) & 0xFF;
    if (green)
        *green = (colour >> 8) & 0xFF;
    if (blue)
        *blue = colour & 0xFF;
}

QColor colorByCOLORREF(uint32_t colour)
{
    return colorByCOLORREF(colour, 1.0);
}

QColor colorByCOLORREF(uint32_t colour, qreal alpha)
{
    // Bits 24 to 31 are ignored; the opacity comes from alpha alone, clamped to 0 to 1.
    QColor result(int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF), int(colour & 0xFF));
    result.setAlphaF(float(std::clamp<qreal>(alpha, 0.0, 1.0)));
    return result;
}
