/*
 * Catches the text painted on a device and drops the rest of the drawing. QPainter reports pen
 * changes to the engine's updateState() and passes text to drawTextItem(), which adds a run to the
 * engine's list; the device's read methods search or copy that list. Nothing here clears it, not
 * even begin(), so the runs of several painters on one recorder add up.
 */
#include "TextRecorder.h"

#include <QPaintEngineState>
#include <QStringList>

class TextRecorder::Engine : public QPaintEngine
{
public:
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The flags name what changed since the last state, so the colour is kept for later text
        // under the same pen.
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen().color();
    }
    // Everything but text is dropped.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        runs.push_back({item.text(), m_pen, point, item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Run> runs;

private:
    QColor m_pen;
};

TextRecorder::TextRecorder(int width, int height)
    : m_engine(std::make_unique<Engine>())
    , m_width(width)
    , m_height(height)
{
}

// Defined here, where Engine is complete, because unique_ptr has to delete it.
TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const
{
    return m_engine.get();
}

const std::vector<TextRecorder::Run>& TextRecorder::Runs() const
{
    return m_engine->runs;
}

QStringList TextRecorder::Texts() const
{
    QStringList texts;
    for (const auto& run : m_engine->runs)
        texts << run.text;
    return texts;
}

QColor TextRecorder::ColourOf(const QString& text) const
{
    for (const auto& run : m_engine->runs)
        if (run.text == text)
            return run.colour;
    return {};
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric)
    {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        // Pixels at 96 dpi to millimetres, cut to whole ones: 960 gives 254, 100 gives 26.
        return m_width * 254 / 960;
    case PdmHeightMM:
        return m_height * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Fixed point: the scale itself stands for a ratio of 1.0.
        return int(devicePixelRatioFScale());
    default:
        return 0;
    }
}
