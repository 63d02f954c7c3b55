/*
 * Paints a colour as a flat swatch or as a gradient of thin vertical lines for one of its
 * channels. The setters store colour and mode and ask for a repaint; paintEvent reads the mode
 * and, for a bar, takes its lines from BarLines, which depends on its arguments alone. The line
 * pen is a member that paintEvent recolours as it draws, so it has to be put back afterwards.
 */
#include "screens/settings/QMVColorDrawView.h"

#include "foundation/QMVVugColor.h"

#include <QPainter>

namespace
{
// The bit offset of a channel (1 red, 2 green, 3 blue) in 0x00RRGGBB.
int ChannelShift(int channel)
{
    // Red gives 16, green 8 and blue 0; callers check that the channel is 1 to 3 first.
    return (3 - channel) * 8;
}
} // namespace

QMVColorDrawView::QMVColorDrawView(QWidget* parent)
    : qmv::View(parent)
{
    m_pPen.SetVCColor(m_nColorData);
    m_pBrush.SetVCColor(m_nColorData);
    m_pPenBorder.SetVCColor(0);
}

void QMVColorDrawView::setColor(int32_t colour, int32_t mode)
{
    // No update is needed here, as the setColor below asks for the repaint.
    m_nDrawMode = mode;
    setColor(colour);
}

void QMVColorDrawView::setColor(int32_t colour)
{
    m_nColorData = colour;
    m_pPen.SetVCColor(colour);
    m_pBrush.SetVCColor(colour);
    update();
}

void QMVColorDrawView::setMode(int32_t mode)
{
    m_nDrawMode = mode;
    update();
}

// With rect at x 0 and 150 wide, left is 2, right 148 and room 147, so 735 lines are made with a
// step of about 0.347. The last one has the value 254 and stands at x 148.8, still inside the
// outline.
std::vector<QMVColorBarLine> QMVColorDrawView::BarLines(const QRectF& rect, int32_t colour, int channel)
{
    std::vector<QMVColorBarLine> lines;
    if (channel < 1 || channel > 3)
        return lines;
    const double left = rect.x() + 2;
    const double right = rect.x() + rect.width() - 2;
    const int room = int(right - left + 1);
    if (room <= 0)
        return lines;
    const int count = kLinesPerPoint * room;
    const float step = 255.0F / float(count);
    const int shift = ChannelShift(channel);
    // Clears the channel's own bits and all above the low 24, so that each line's value can be put
    // in by OR: for green, 0x123456 leaves 0x120056.
    const int32_t others = colour & ~(0xFF << shift) & 0xFFFFFF;
    lines.reserve(std::size_t(count));
    double x = left;
    for (int i = 0; i < count; ++i)
    {
        const int value = int(float(i) * step);
        lines.push_back({x, others | (value << shift)});
        x += 1.0 / kLinesPerPoint;
    }
    return lines;
}

void QMVColorDrawView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = rect();
    if (m_nDrawMode == kSwatch)
    {
        // Outline and fill alike are in the colour.
        painter.fillRect(area, colorByCOLORREF(uint32_t(m_pBrush.m_clColor)));
        return;
    }
    if ((m_nDrawMode & 0x100) == 0)
        return;
    const int channel = m_nDrawMode & 0xFF;
    if (channel < 1 || channel > 3)
        return;
    painter.setPen(m_pPenBorder.ToPen());
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    const double top = area.y() + 1;
    const double bottom = area.y() + area.height() - 1;
    for (const auto& line : BarLines(area, m_nColorData, channel))
    {
        m_pPen.SetVCColor(line.colour);
        painter.setPen(m_pPen.ToPen());
        painter.drawLine(QLineF(line.x, top, line.x, bottom));
    }
    // The loop leaves the pen in the last line's colour; this returns it to the colour shown.
    m_pPen.SetVCColor(m_nColorData);
}
