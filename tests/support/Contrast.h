#pragma once
// How well one colour reads on another.
#include <QColor>

#include <algorithm>
#include <cmath>

namespace qmv::test
{

// The contrast ratio of two colours, from their relative luminance in sRGB:
// 1 for the same colour, 21 for black on white.
inline double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c)
    {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

} // namespace qmv::test
