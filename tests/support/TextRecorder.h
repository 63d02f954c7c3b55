#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

// A paint device that records the text drawn on it, with the pen colour and
// the point of each run, so a test can read what a drawing shows.
class TextRecorder : public QPaintDevice
{
public:
    struct Run
    {
        QString text;
        QColor colour;
        QPointF point;
        QFont font;
    };

    TextRecorder(int width, int height);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<Run>& Runs() const;
    // The texts in the order drawn.
    QStringList Texts() const;
    // The colour of the first run with the text; invalid when none.
    QColor ColourOf(const QString& text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    int m_width;
    int m_height;
};
