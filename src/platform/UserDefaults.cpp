#include "platform/UserDefaults.h"

#include "platform/SafeFile.h"

#include <QFile>
#include <QSettings>

#include <memory>

namespace qmv
{
namespace
{

// The settings write to a copy beside the file ("<file>.saving"): what they
// write there is checked to be whole before it replaces the file, since their
// own writer can leave a cut-off file in place of the old one on a full disk.
// Until the first write they read the file itself, so that a start that only
// reads makes no copy and waits for no disk.
struct Store
{
    QString path;
    std::unique_ptr<QSettings> settings;
    // The settings work on the copy. While it cannot be made (a full disk)
    // the file itself is read and nothing is written to it.
    bool copied = false;
    // The file holds what the settings hold: false after a failed write.
    bool written = true;
};

Store& state()
{
    static Store store;
    return store;
}

std::unique_ptr<QSettings>& store()
{
    return state().settings;
}

QString workingCopy(const QString& path)
{
    return path + QStringLiteral(".saving");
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

QVariantHash& memory()
{
    static QVariantHash values;
    return values;
}

// Keys may hold "/" (they name servers and accounts): keep them one level deep.
QString escaped(const QString& key)
{
    QString out = key;
    out.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('/'), QLatin1String("%2F"));
    out.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return out;
}

// Moves the settings to the working copy before their first write; false
// while the copy cannot be made.
bool writable()
{
    Store& current = state();
    if (current.copied)
        return true;
    const QString copy = workingCopy(current.path);
    QFile::remove(copy);
    if (QFile::exists(current.path) && !QFile::copy(current.path, copy))
        return false;
    current.settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    current.copied = true;
    return true;
}

bool flush()
{
    auto& [path, settings, copied, written] = state();
    constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;
    written = false;
    settings->sync();
    if (settings->status() != QSettings::NoError)
    {
        // A failed write would otherwise be reported again after every later
        // one: the settings keep their first error.
        settings = std::make_unique<QSettings>(settings->fileName(), QSettings::IniFormat);
        return false;
    }
    QFile::setPermissions(settings->fileName(), kPrivate);
    const QByteArray bytes = readAll(settings->fileName());
    if (!holdsEntries(bytes, settings->allKeys().size()) || !writeFileAtomic(path, bytes))
        return false;
    QFile::setPermissions(path, kPrivate);
    written = true;
    return true;
}

// Whether the file holds value under key already. A number read back from
// the file is its text.
bool holds(const QString& key, const QVariant& value)
{
    if (!state().written || !store()->contains(key))
        return false;
    const QVariant stored = store()->value(key);
    if (stored == value)
        return true;
    switch (value.typeId())
    {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return stored.typeId() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}

} // namespace

void UserDefaults::open(const QString& path)
{
    auto& [current, settings, copied, written] = state();
    settings.reset();
    copied = false;
    written = true;
    current = path;
    if (path.isEmpty())
        return;
    // A copy left by a run that ended while writing is not read.
    QFile::remove(workingCopy(path));
    settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString UserDefaults::path()
{
    return store() ? state().path : QString();
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback)
{
    if (!store())
        return memory().value(key, fallback);
    return store()->value(escaped(key), fallback);
}

bool UserDefaults::contains(const QString& key)
{
    return store() ? store()->contains(escaped(key)) : memory().contains(key);
}

bool UserDefaults::setValue(const QString& key, const QVariant& value)
{
    if (key.isEmpty())
        return false;
    if (!store())
    {
        memory().insert(key, value);
        return true;
    }
    // Start-up stores the same server lists each time: a value the file
    // holds already is not written again.
    if (holds(escaped(key), value))
        return true;
    if (!writable())
        return false;
    store()->setValue(escaped(key), value);
    return flush();
}

bool UserDefaults::remove(const QString& key)
{
    if (!store())
        return memory().remove(key) > 0;
    if (!writable())
        return false;
    store()->remove(escaped(key));
    return flush();
}

} // namespace qmv
