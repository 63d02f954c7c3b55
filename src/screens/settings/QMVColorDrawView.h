#pragma once

#include "foundation/QMVCMacPen.h"
#include "platform/View.h"

#include <QRectF>

#include <cstdint>
#include <vector>

// One vertical line of a channel bar: its x in points and its colour.
struct QMVColorBarLine
{
    double x = 0;
    int32_t colour = 0;

    bool operator==(const QMVColorBarLine&) const = default;
};

// A colour swatch, or the bar of one channel running from 0 to nearly 255
// with the other two channels of the colour.
class QMVColorDrawView : public qmv::View
{
    Q_OBJECT
public:
    // Draw modes: the swatch, and the bar of each channel (bit 0x100 with the
    // channel 1 red, 2 green, 3 blue in the low byte).
    static constexpr int32_t kSwatch = 0;
    static constexpr int32_t kRedBar = 0x101;
    static constexpr int32_t kGreenBar = 0x102;
    static constexpr int32_t kBlueBar = 0x103;
    // Lines per point of a bar.
    static constexpr int kLinesPerPoint = 5;

    explicit QMVColorDrawView(QWidget* parent = nullptr);

    void setColor(int32_t colour, int32_t mode);
    void setColor(int32_t colour);
    void setMode(int32_t mode);

    // The lines of the bar of a channel (1 red, 2 green, 3 blue) drawn in
    // rect: 5 a point between the outline's insets, each with its value of
    // the channel; none when the bar has no room inside its outline.
    static std::vector<QMVColorBarLine> BarLines(const QRectF& rect, int32_t colour, int channel);

    int32_t m_nColorData = 0;
    int32_t m_nDrawMode = kSwatch;
    // The pen and brush in the colour shown, and the black outline.
    QMVCMacPen m_pPen;
    QMVCMacBrush m_pBrush;
    QMVCMacPen m_pPenBorder;

protected:
    void paintEvent(QPaintEvent* event) override;
};
