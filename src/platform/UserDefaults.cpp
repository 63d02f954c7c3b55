#include "platform/UserDefaults.h"

#include "platform/SafeFile.h"

#include <QFile>
#include <QSettings>

namespace qmv
{
namespace
{

// The values live in memory, read from the file when it is opened, and every
// change writes all of them again. The settings' own writer can leave a
// cut-off file in place of the old one on a full disk, so it writes to a copy
// beside the file ("<file>.saving"), which is checked to be whole, moved over
// the file in one step and removed: between writes, and so after a normal
// quit, there is no copy. One left by a run that ended while writing is
// removed when the file is next opened, before anything is written.
struct Store
{
    // Empty: nothing is written and the values are kept in memory only.
    QString path;
    // By key as the file holds it (escaped); what the file holds, since a
    // change that could not be written is not kept.
    QVariantMap values;
};

Store& state()
{
    static Store store;
    return store;
}

QString workingCopy(const QString& path)
{
    return path + QStringLiteral(".saving");
}

// The settings' writer locks the file it writes with one beside it.
QString workingLock(const QString& path)
{
    return workingCopy(path) + QStringLiteral(".lock");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the bytes hold every entry: the settings write one line for each
// key (line breaks inside keys and values are escaped) and end each line.
bool holdsEntries(const QByteArray& bytes, qsizetype entries)
{
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return false;
    qsizetype lines = 0;
    for (const QByteArray& line : bytes.split('\n'))
        lines += !line.trimmed().isEmpty() && !line.startsWith('[');
    return lines == entries;
}

// Keys may hold "/" (they name servers and accounts): keep them one level deep.
QString escaped(const QString& key)
{
    QString out = key;
    out.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('/'), QLatin1String("%2F"));
    out.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return out;
}

QVariantMap readValues(const QString& path)
{
    QVariantMap values;
    if (!QFile::exists(path))
        return values;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The settings' text of the values, made in the working copy; empty when it
// could not be made whole. The copy is gone again afterwards.
QByteArray settingsText(const QString& copy, const QVariantMap& values)
{
    QFile::remove(copy);
    QByteArray bytes;
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.clear();
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
            settings.setValue(entry.key(), entry.value());
        settings.sync();
        if (settings.status() == QSettings::NoError)
            bytes = readAll(copy);
    }
    QFile::remove(copy);
    return holdsEntries(bytes, values.size()) ? bytes : QByteArray();
}

// Writes the values over the file and keeps them; false, keeping the values
// the file holds, when they could not be written.
bool commit(QVariantMap values)
{
    Store& current = state();
    if (current.path.isEmpty())
    {
        current.values = std::move(values);
        return true;
    }
    constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;
    // No entry left: the settings write nothing at all, which reads back as
    // the empty file it is.
    const QByteArray bytes = values.isEmpty() ? QByteArray() : settingsText(workingCopy(current.path), values);
    if ((bytes.isEmpty() && !values.isEmpty()) || !writeFileAtomic(current.path, bytes))
        return false;
    QFile::setPermissions(current.path, kPrivate);
    current.values = std::move(values);
    return true;
}

// Whether value is stored under key already. A number read back from the
// file is its text.
bool holds(const QString& key, const QVariant& value)
{
    const QVariantMap& values = state().values;
    const auto found = values.constFind(key);
    if (found == values.cend())
        return false;
    if (*found == value)
        return true;
    switch (value.typeId())
    {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return found->typeId() == QMetaType::QString && found->toString() == value.toString();
    default:
        return false;
    }
}

} // namespace

void UserDefaults::open(const QString& path)
{
    Store& current = state();
    current.path = path;
    current.values.clear();
    if (path.isEmpty())
        return;
    // A copy left by a run that ended while writing is never read.
    QFile::remove(workingCopy(path));
    QFile::remove(workingLock(path));
    current.values = readValues(path);
}

QString UserDefaults::path()
{
    return state().path;
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback)
{
    return state().values.value(escaped(key), fallback);
}

bool UserDefaults::contains(const QString& key)
{
    return state().values.contains(escaped(key));
}

bool UserDefaults::setValue(const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        return false;
    // Start-up stores the same server lists each time: a value the file
    // holds already is not written again.
    if (holds(escaped(key), value))
        return true;
    QVariantMap values = state().values;
    values.insert(escaped(key), value);
    return commit(std::move(values));
}

bool UserDefaults::remove(const QString& key)
{
    // An absent key is as removed, once there is a file to hold values.
    if (!state().values.contains(escaped(key)))
        return !state().path.isEmpty();
    QVariantMap values = state().values;
    values.remove(escaped(key));
    return commit(std::move(values));
}

} // namespace qmv
