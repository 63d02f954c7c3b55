#pragma once

#include "quote/indicators/QMVCTechObj.h"

#include <cmath>
#include <cstdint>

// Conversions of the indicator calculations. Results that would not fit a
// curve value saturate, and stop short of the no-value marker, so that index-
// sized prices and volumes never wrap into nonsense or vanish from a curve.
namespace qmv::tech
{
inline int32_t Saturate(int64_t value)
{
    if (value >= kTechNoValue)
        return kTechNoValue - 1;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

// Conversion toward zero; NaN gives 0.
inline int32_t Trunc(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(kTechNoValue - 1))
        return kTechNoValue - 1;
    if (value <= double(INT32_MIN))
        return INT32_MIN;
    return int32_t(value);
}

// A volume divided by the volume divisor, as unsigned integers.
inline uint32_t DivVolume(uint32_t volume, int32_t divisor)
{
    return volume / (divisor == 0 ? 1u : uint32_t(divisor));
}

// A word read as sign and magnitude: the low 28 bits, negative when any of
// the top four is set.
inline int32_t SignMagnitude(uint32_t word)
{
    const int32_t magnitude = int32_t(word & 0x0FFFFFFF);
    return word > 0x0FFFFFFF ? -magnitude : magnitude;
}
} // namespace qmv::tech
