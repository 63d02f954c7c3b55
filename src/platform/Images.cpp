/*
 * Turns image names into pixmaps by rendering the bundle's SVG artwork. A request maps its name to
 * an artwork path, looks in the pixmap cache, and on a miss reads, parses and paints the SVG, then
 * stores the result. Three static stores outlive the calls: drawn pixmaps, natural sizes, and
 * names that could not be drawn. clearCache() empties the first two and clearMissing() the third.
 */
#include "platform/Images.h"

#include "platform/Bundle.h"

#include <QCache>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace qmv
{
namespace
{

// Drawn pictures, the least recently asked for going first once their bytes
// pass the bound: a window resized again and again asks for its backgrounds
// at every size it passes through.
QCache<QString, QPixmap>& cache()
{
    static QCache<QString, QPixmap> pixmaps(Images::kCacheBytes);
    return pixmaps;
}

qsizetype bytesOf(const QPixmap& picture)
{
    // The cast comes first so the product is not computed in int. A 48 by 48 picture of depth 32
    // costs 48 * 48 * 4 = 9216 bytes.
    return qsizetype(picture.width()) * picture.height() * std::max(1, picture.depth() / 8);
}

QHash<QString, QSize>& sizes()
{
    static QHash<QString, QSize> known;
    return known;
}

QStringList& missingNames()
{
    static QStringList names;
    return names;
}

void noteMissing(const QString& name)
{
    // The list holds a name once, but the warning is printed for each failed request.
    if (!missingNames().contains(name))
        missingNames().append(name);
    qWarning("no artwork for image %s", qPrintable(name));
}

} // namespace

QString Images::artworkFor(const QString& name)
{
    QString base = name;
    if (base.startsWith(QLatin1String("art/")))
        base = base.mid(4);
    for (const char* suffix : {".png", ".PNG", ".jpg", ".svg"})
        if (base.endsWith(QLatin1String(suffix)))
            base.chop(4);
    for (const char* scale : {"@2x", "@3x"})
        if (base.endsWith(QLatin1String(scale)))
            base.chop(3);
    if (base.isEmpty())
        return {};
    return QStringLiteral("art/") + base + QStringLiteral(".svg");
}

bool Images::exists(const QString& name)
{
    const QString art = artworkFor(name);
    return !art.isEmpty() && Bundle::exists(art);
}

QSize Images::naturalSize(const QString& name)
{
    // Layouts ask for the sizes of their pictures each time: the artwork is
    // read and parsed once.
    if (auto found = sizes().constFind(name); found != sizes().constEnd())
        return found.value();
    const QByteArray svg = Bundle::read(artworkFor(name));
    QSize size;
    if (!svg.isEmpty())
    {
        QSvgRenderer renderer(svg);
        size = renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    // An empty size is stored too, so missing artwork is not looked up again until clearCache().
    sizes().insert(name, size);
    return size;
}

QPixmap Images::pixmap(const QString& name, qreal scale)
{
    return pixmap(name, QSize(), scale);
}

QPixmap Images::pixmap(const QString& name, QSize size, qreal scale)
{
    if (scale <= 0)
        scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The key uses the resolved scale, so a request with scale 0 shares its entry with one naming
    // the same scale. Without a size it reads like "Name.png|-1x-1|2".
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(name).arg(size.width()).arg(size.height()).arg(scale);
    if (const QPixmap* found = cache().object(key))
        return *found;

    const QByteArray svg = Bundle::read(artworkFor(name));
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid())
    {
        noteMissing(name);
        return {};
    }
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        size = QSize(24, 24);
    QPixmap picture(QSize(std::lround(size.width() * scale), std::lround(size.height() * scale)));
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // Set after painting, so the painter fills real pixels: 24 points at scale 2 are painted as 48
    // pixels, then count as 24 points again.
    picture.setDevicePixelRatio(scale);
    // A picture larger than the whole bound is drawn anew each time.
    cache().insert(key, new QPixmap(picture), bytesOf(picture));
    // The local picture is returned because insert() may already have deleted the cached one.
    return picture;
}

QStringList Images::missing()
{
    return missingNames();
}

void Images::clearMissing()
{
    missingNames().clear();
}

qsizetype Images::cachedBytes()
{
    return cache().totalCost();
}

void Images::clearCache()
{
    cache().clear();
    sizes().clear();
}

} // namespace qmv
