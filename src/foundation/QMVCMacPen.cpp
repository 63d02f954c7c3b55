/*
 * Resets pens and brushes to their defaults and turns a pen's settings into a QPen.
 */
#include "foundation/QMVCMacPen.h"

void QMVCMacPen::CreatePen()
{
    m_fWidth = 1.0;
    m_nCap = Qt::RoundCap;
    m_nJoin = Qt::BevelJoin;
    m_ayDash.clear();
    m_clColor = 0xFFFFFF;
}

QPen QMVCMacPen::ToPen(int32_t colour, qreal alpha) const
{
    QPen pen(colorByCOLORREF(uint32_t(colour), alpha), m_fWidth, Qt::SolidLine, m_nCap, m_nJoin);
    // Width 2 with lengths 4 and 2 gives the pattern 2, 1. Width 0 is kept out of the division and
    // stays solid.
    if (!m_ayDash.empty() && m_fWidth > 0)
    {
        // Qt counts dashes in pen widths.
        QList<qreal> pattern;
        for (const qreal length : m_ayDash)
            pattern.append(length / m_fWidth);
        pen.setDashPattern(pattern);
    }
    return pen;
}

void QMVCMacBrush::CreateBrush()
{
    m_fWidth = 1.0;
    m_nStyle = 0;
    m_clColor = 0xFFFFFF;
}
