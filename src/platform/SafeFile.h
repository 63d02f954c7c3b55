#pragma once

#include <QByteArray>
#include <QString>

namespace qmv
{

// Replaces the file at path with bytes as one step: they are written beside
// it, flushed and synced to the disk, and only then moved over it. False, with
// the old file left as it was, when any of that fails (a full disk included).
// A file that holds these bytes already is not written again.
bool writeFileAtomic(const QString& path, const QByteArray& bytes);

// Makes sure what was written to the file at path is on the disk; false when
// it cannot be.
bool syncFile(const QString& path);

} // namespace qmv
