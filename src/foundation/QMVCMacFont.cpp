/*
 * Builds pixel-sized fonts through Create, which both named factories call, and measures text with
 * them.
 */
#include "foundation/QMVCMacFont.h"

QString QMVCMacFont::SystemFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
}

QMVCMacFont::QMVCMacFont(const QString& family, qreal size)
    : m_font(family)
    , m_metrics(m_font)
    , m_fSize(size)
{
    m_font.setPixelSize(qMax(1, qRound(size)));
    m_font.setStyleStrategy(QFont::PreferAntialias);
    // Metrics describe the font as it was when they were built, so they are rebuilt after the
    // pixel size is set.
    m_metrics = QFontMetricsF(m_font);
}

std::shared_ptr<QMVCMacFont> QMVCMacFont::Create(const QString& family, qreal size)
{
    // The negated test also rejects NaN.
    if (!(size >= 1.0))
        return nullptr;
    return std::shared_ptr<QMVCMacFont>(new QMVCMacFont(family.isEmpty() ? SystemFamily() : family, size));
}

std::shared_ptr<QMVCMacFont> QMVCMacFont::CreateFontString(const char* name, int size)
{
    return Create(name ? QString::fromUtf8(name) : QString(), size);
}

std::shared_ptr<QMVCMacFont> QMVCMacFont::CreateFontName(const char* /*name*/, int size)
{
    return Create(QString(), size);
}

qreal QMVCMacFont::BaselineOffset() const
{
    const qreal glyphs = m_metrics.ascent() + m_metrics.descent();
    // At size 20 the line is 23; with ascent 18 and descent 6 the baseline is (23 - 24) / 2 + 18 =
    // 17.5.
    return (LineHeight() - glyphs) / 2 + m_metrics.ascent();
}

qreal QMVCMacFont::TextWidth(const QString& text) const
{
    return m_metrics.horizontalAdvance(text);
}
