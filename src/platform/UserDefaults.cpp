#include "platform/UserDefaults.h"

#include <QFile>
#include <QSettings>

#include <memory>

namespace qmv
{
namespace
{

std::unique_ptr<QSettings>& store()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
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

bool flush()
{
    auto& settings = store();
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return false;
    QFile::setPermissions(settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

} // namespace

void UserDefaults::open(const QString& path)
{
    store() = path.isEmpty() ? nullptr : std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString UserDefaults::path()
{
    return store() ? store()->fileName() : QString();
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
    store()->setValue(escaped(key), value);
    return flush();
}

bool UserDefaults::remove(const QString& key)
{
    if (!store())
        return memory().remove(key) > 0;
    store()->remove(escaped(key));
    return flush();
}

} // namespace qmv
