#pragma once

#include <QString>
#include <QVariant>

namespace qmv
{

// What the user changes (columns, servers, accounts' names, counters), kept
// by key in one settings file in the data folder. Until a file is opened the
// values live in memory only.
class UserDefaults
{
public:
    // Uses the file at path (created on the first write, private to the user).
    static void open(const QString& path);
    static QString path();

    static QVariant value(const QString& key, const QVariant& fallback = {});
    static bool contains(const QString& key);
    // Stores and writes the file at once; false when it could not be written.
    static bool setValue(const QString& key, const QVariant& value);
    static bool remove(const QString& key);
};

} // namespace qmv
