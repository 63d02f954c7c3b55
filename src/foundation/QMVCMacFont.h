#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <memory>

// A font of the drawing context, sized in pixels. It keeps its own line
// height of about 1.15 x the size and centres the glyphs in it: the charts lay
// their rows out on that cell, whatever ascent and leading the face reports.
class QMVCMacFont
{
public:
    // The named face at the size (an empty or null name gives the system
    // font); null for a size below 1.
    static std::shared_ptr<QMVCMacFont> CreateFontString(const char* name, int size);
    // The system font at the size; the name is not used.
    static std::shared_ptr<QMVCMacFont> CreateFontName(const char* name, int size);
    static std::shared_ptr<QMVCMacFont> Create(const QString& family, qreal size);

    // The family of the system font (the CJK face of the bundle's platform).
    static QString SystemFamily();

    // The line height truncated to an integer.
    int GetFontHeight() const { return int(LineHeight()); }
    // The size in pixels as an integer.
    int GetFontWidth() const { return int(m_fSize); }
    qreal PointSize() const { return m_fSize; }
    const QFont& m_hFont() const { return m_font; }
    QString Family() const { return m_font.family(); }

    qreal LineHeight() const { return m_fSize * 1.15; }
    // Distance from the top of a line to the baseline of its glyphs.
    qreal BaselineOffset() const;
    qreal TextWidth(const QString& text) const;

private:
    QMVCMacFont(const QString& family, qreal size);

    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_fSize;
};
