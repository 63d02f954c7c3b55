#pragma once

#include "foundation/QMVVugColor.h"

#include <QPen>

#include <cstdint>
#include <vector>

// A pen of the drawing context: width, cap, join, dashes and an opaque colour.
class QMVCMacPen
{
public:
    QMVCMacPen() { CreatePen(); }
    // Width 1, round cap, bevel join, solid, white.
    void CreatePen();
    void SetVCColor(int32_t colour) { m_clColor = colour & 0xFFFFFF; }
    void SetVCColor(int32_t red, int32_t green, int32_t blue) { SetVCColor(VugRGB(red, green, blue)); }
    // The pen in the given colour (0x00RRGGBB) and opacity.
    QPen ToPen(int32_t colour, qreal alpha = 1.0) const;
    QPen ToPen() const { return ToPen(m_clColor); }

    qreal m_fWidth = 1.0;
    Qt::PenCapStyle m_nCap = Qt::RoundCap;
    Qt::PenJoinStyle m_nJoin = Qt::BevelJoin;
    // Dash and gap lengths in pixels; empty is a solid line.
    std::vector<qreal> m_ayDash;
    int32_t m_clColor = 0xFFFFFF;
};

// A brush of the drawing context: an opaque fill colour.
class QMVCMacBrush
{
public:
    QMVCMacBrush() { CreateBrush(); }
    // Width 1, style 0, white.
    void CreateBrush();
    void SetVCColor(int32_t colour) { m_clColor = colour & 0xFFFFFF; }
    void SetVCColor(int32_t red, int32_t green, int32_t blue) { SetVCColor(VugRGB(red, green, blue)); }

    qreal m_fWidth = 1.0;
    int32_t m_nStyle = 0;
    int32_t m_clColor = 0xFFFFFF;
};
