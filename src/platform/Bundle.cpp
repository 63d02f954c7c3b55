/*
 * Finds files by relative name, first in an optional overlay folder and then among the Qt
 * resources. exists() and read() both go through path(), so they share its name check and its
 * precedence, while entries() merges the listings of the two places.
 */
#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qmv
{
namespace
{

QString g_overlay;

bool isSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char(':')) ||
        name.contains(QLatin1Char('\\')))
        return false;
    // Each part must be a real name: "config/a.ini" passes, while "a//b", "a/" and "../a" fail.
    const auto parts = name.split(QLatin1Char('/'));
    for (const auto& part : parts)
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    return true;
}

} // namespace

void Bundle::setOverlay(const QString& folder)
{
    // Made absolute so that a later change of working directory does not move the overlay.
    g_overlay = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

QString Bundle::overlay()
{
    return g_overlay;
}

QString Bundle::path(const QString& name)
{
    if (!isSafeName(name))
        return {};
    if (!g_overlay.isEmpty())
    {
        QString local = g_overlay + QLatin1Char('/') + name;
        // A folder of that name does not count, and the search goes on to the resources.
        if (QFileInfo(local).isFile())
            return local;
    }
    const QString builtIn = QStringLiteral(":/") + name;
    return QFileInfo(builtIn).isFile() ? builtIn : QString();
}

bool Bundle::exists(const QString& name)
{
    return !path(name).isEmpty();
}

QByteArray Bundle::read(const QString& name)
{
    const QString file = path(name);
    if (file.isEmpty())
        return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QStringList Bundle::entries(const QString& folder)
{
    // An empty folder means the bundle's root, which isSafeName() alone would refuse.
    if (!folder.isEmpty() && !isSafeName(folder))
        return {};
    QStringList names = QDir(QStringLiteral(":/") + folder).entryList(QDir::Files, QDir::Name);
    if (!g_overlay.isEmpty())
        for (const auto& name : QDir(g_overlay + QLatin1Char('/') + folder).entryList(QDir::Files, QDir::Name))
            if (!names.contains(name))
                names.append(name);
    // Overlay names were appended at the end, so the merged list is sorted again.
    names.sort();
    return names;
}

} // namespace qmv
