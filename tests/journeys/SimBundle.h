/*
 * Both functions work on one file, bundle/config/QMVSystermSetting.ini under the data folder,
 * treated as lines of key=value text. WriteSimBundle builds it afresh from the copy in the source
 * tree and puts the folder in force as the bundle's overlay; SetSetting then changes single keys
 * in place. WriteSimBundle therefore has to run first: without its file SetSetting returns false,
 * and a later WriteSimBundle overwrites what SetSetting changed.
 */
#pragma once

#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// The simulator's bundle with one run's ports and directory list, written
// under the journey's data folder and laid over the built-in bundle; false
// when it could not be read or written.
// Sets a key of the bundle's system settings.
inline bool SetSetting(const QString& dataFolder, const QString& key, const QString& value)
{
    QFile file(dataFolder + QStringLiteral("/bundle/config/QMVSystermSetting.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    // The '=' belongs to the match, so a key that merely begins a longer key leaves that line
    // alone. A key found on no line is not added.
    for (QString& line : lines)
        if (line.startsWith(key + QLatin1Char('=')))
            line = key + QLatin1Char('=') + value;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines.join('\n').toUtf8()) > 0;
}

inline bool WriteSimBundle(const QString& dataFolder, int directoryPort, int tradePort, int quotePort,
                           const QString& directories = QStringLiteral("127.0.0.1"))
{
    QFile source(QStringLiteral(QMV_SOURCE_DIR "/sim/bundle/config/QMVSystermSetting.ini"));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const std::pair<QLatin1String, QString> values[] = {
        {QLatin1String("qmvJHPort="), QString::number(directoryPort)},
        {QLatin1String("qmvJHServer="), directories},
        {QLatin1String("JYServerPort="), QString::number(tradePort)},
        {QLatin1String("HQServerPort="), QString::number(quotePort)},
    };
    QStringList lines;
    for (QString line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n')))
    {
        for (const auto& [key, value] : values)
            if (line.startsWith(key))
                line = key + value;
        lines << line;
    }
    const QString folder = dataFolder + QStringLiteral("/bundle/config");
    QDir().mkpath(folder);
    QFile target(folder + QStringLiteral("/QMVSystermSetting.ini"));
    if (!target.open(QIODevice::WriteOnly) || target.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0)
        return false;
    // Closing flushes the buffered text to disk before the overlay makes the bundle read from this
    // folder.
    target.close();
    qmv::Bundle::setOverlay(dataFolder + QStringLiteral("/bundle"));
    return true;
}
