#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace qmv
{

// Images are asked for by their old names ("Name.png", "Name@2x.png") and
// drawn from the bundle's artwork "art/Name.svg" at the size asked for and the
// display's scale. Drawn images are cached per name, size and scale, up to
// kCacheBytes, the least recently asked for going first. A name
// without artwork gives a null pixmap and is remembered, so tests can fail on it.
class Images
{
public:
    // The picture at its own size (the artwork's view box, in points).
    static QPixmap pixmap(const QString& name, qreal scale = 0);
    // The picture drawn to size points; scale 0 takes the application's.
    static QPixmap pixmap(const QString& name, QSize size, qreal scale = 0);
    static bool exists(const QString& name);
    // The artwork's own size in points, or an empty size when missing.
    static QSize naturalSize(const QString& name);

    // Names asked for that had no artwork, in the order first asked.
    static QStringList missing();
    static void clearMissing();
    static void clearCache();
    // The bound of the drawn images kept, and their bytes now.
    static constexpr qsizetype kCacheBytes = qsizetype(64) << 20;
    static qsizetype cachedBytes();

    // "Name.png", "Name@2x.png", "Name" and "art/Name.svg" all give "art/Name.svg".
    static QString artworkFor(const QString& name);
};

} // namespace qmv
