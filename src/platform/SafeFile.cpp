#include "platform/SafeFile.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace qmv
{
namespace
{

bool holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
}

} // namespace

bool writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    // A file that holds the bytes already stays as it is: rewriting it would
    // change nothing and wait twice for the disk, which a busy machine makes
    // slow.
    if (holds(path, bytes))
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile itself lets a short write, a failed final flush and a failed
    // sync pass and moves the cut-off file over the old one: each is checked
    // here before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool syncFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

} // namespace qmv
