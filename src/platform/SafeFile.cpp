#include "platform/SafeFile.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace qmv
{

bool writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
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
