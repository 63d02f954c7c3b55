/*
 * Resolves the client's file paths and does its whole-file reads, replacements and debug logging.
 * The paths hang on one process-wide data folder: SetDataFolder fills it, DataRoot derives the
 * "QmvData/" base from it, and GetFileName and LogFile build on that base. Until it is set,
 * DataRoot falls back to the platform's application-data location, while the property-list methods
 * return empty or false. OpenWriteFileData and ClearLog replace files through QMVWriteFileAtomic,
 * whereas WriteLog opens the log itself to append or truncate.
 */
#include "foundation/QMVCMacFilePath.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Bundle.h"
#include "platform/PropertyList.h"
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <memory>

namespace
{
constexpr QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr qint64 kLogLimit = 0x500000;    // 5 MiB
constexpr qint64 kReadLimit = 0x10000000; // 256 MiB: larger files are not the client's
const char* const kSubFolders[] = {"Config", "Setting", "Block", "Log"};

// File numbers: where each file lives under its base.
struct FileEntry
{
    int id;
    const char* folder;
    const char* name;
};
// Folder strings carry their own trailing slash because GetFileName simply joins folder and name:
// 111 gives "Setting/MSMarketInfo.dat", and 0 gives an empty relative path, hence the base itself.
constexpr FileEntry kFiles[] = {
    {0, "", ""},
    {111, "Setting/", "MSMarketInfo.dat"},
};

struct Paths
{
    QString dataFolder;
};

Paths& State()
{
    static Paths paths;
    return paths;
}

bool MakePrivateFolder(const QString& path, bool enforce)
{
    QDir dir;
    // The second isDir accepts a folder that something else created after the first check, in
    // which case mkdir fails although the folder is there.
    if (!QFileInfo(path).isDir() && !dir.mkdir(path, kPrivateFolder) && !QFileInfo(path).isDir())
        return false;
    // The mode given to mkdir affects only a folder made here; enforce also resets one that
    // already existed.
    return !enforce || QFile::setPermissions(path, kPrivateFolder);
}

// Whether the file's last byte ends a line.
bool EndsLine(const QString& path)
{
    QFile file(path);
    // On an empty file the seek goes to -1 and fails, so WriteLog asks only when the size is above
    // 0.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(file.size() - 1))
        return false;
    char last = 0;
    return file.getChar(&last) && last == '\n';
}

} // namespace

bool QMVWriteFileAtomic(const QString& path, std::string_view bytes)
{
    // fromRawData wraps the caller's bytes without copying them, so they must stay valid and
    // unchanged during the call.
    return qmv::writeFileAtomic(path, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

bool QMVCMacFilePath::SetDataFolder(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    // cleanPath resolves ".." and drops a trailing slash, so "/a/b/../c/" becomes "/a/c" and the
    // absolutePath taken below is its parent, "/a". Only the last folder is created private; one
    // that already exists keeps its mode.
    const QString folder = QDir::cleanPath(QDir(dir).absolutePath());
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()) || !MakePrivateFolder(folder, false))
        return false;
    // Stored before DataRoot is called, because DataRoot reads it; otherwise the subfolders would
    // land under the previous or fallback folder.
    State().dataFolder = folder;
    const QString root = DataRoot();
    if (!MakePrivateFolder(root.chopped(1), true))
        return false;
    for (const char* sub : kSubFolders)
    {
        if (!MakePrivateFolder(root + QLatin1String(sub), true))
            return false;
    }
    return true;
}

QString QMVCMacFilePath::DataFolder()
{
    return State().dataFolder;
}

QString QMVCMacFilePath::DataRoot()
{
    QString folder = State().dataFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QStringLiteral("/QmvData/");
}

QString QMVCMacFilePath::BundleFile(const QString& name)
{
    const QString path = qmv::Bundle::path(QStringLiteral("config/") + name);
    return path.isEmpty() ? QStringLiteral(":/config/") + name : path;
}

QMVCHqDataBuffer QMVCMacFilePath::GetFileName(int nFileID, int32_t nFlag, int /*nMode*/)
{
    QMVCHqDataBuffer path;
    for (const FileEntry& file : kFiles)
    {
        if (file.id != nFileID)
            continue;
        const QString relative = QLatin1String(file.folder) + QLatin1String(file.name);
        // QMVFilePathFlag::DataFolder includes the DataRoot bit, so either flag selects the data
        // root.
        const QString full = (nFlag & QMVFilePathFlag::DataRoot) ? DataRoot() + relative : BundleFile(relative);
        path.CopyStr(std::string_view(full.toUtf8().toStdString()));
        break;
    }
    return path;
}

int QMVCMacFilePath::OpenReadFileData(QMVCHqDataBuffer* data, const char* szFileName)
{
    if (!data || !szFileName || !*szFileName)
        return 0;
    QFile file(QString::fromUtf8(szFileName));
    // The size is checked before readAll so that an oversized file is not loaded, and the limit
    // also fits the int length returned.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kReadLimit)
        return 0;
    const QByteArray bytes = file.readAll();
    // An empty file gives 0 just as a failed read does, and Alloc is then not called, so data
    // stays as it was.
    if (bytes.isEmpty() || !data->Alloc(std::size_t(bytes.size())))
        return 0;
    std::memcpy(data->Data(), bytes.constData(), std::size_t(bytes.size()));
    return int(bytes.size());
}

int QMVCMacFilePath::OpenWriteFileData(const char* pData, int nDataLen, const char* szFileName)
{
    if (!szFileName || !*szFileName || nDataLen < 0 || (nDataLen > 0 && !pData))
        return 0;
    // A null pData gets this far only with length 0, and then the file is replaced by an empty
    // one.
    return QMVWriteFileAtomic(QString::fromUtf8(szFileName),
                              std::string_view(pData ? pData : "", std::size_t(nDataLen)))
               ? 1
               : 0;
}

QVariantMap QMVCMacFilePath::readApplicationData(const QString& fileName)
{
    if (fileName.isEmpty() || DataFolder().isEmpty())
        return {};
    const QVariant value = qmv::PropertyList::readFile(DataFolder() + QLatin1Char('/') + fileName);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap{};
}

bool QMVCMacFilePath::writeApplicationData(const QVariantMap& data, const QString& fileName)
{
    if (fileName.isEmpty() || DataFolder().isEmpty())
        return false;
    return qmv::PropertyList::writeFile(DataFolder() + QLatin1Char('/') + fileName, data);
}

bool QMVCMacFilePath::DebugInfo()
{
    return g_pDefStyle && g_pDefStyle->m_nDebugInfo != 0;
}

QString QMVCMacFilePath::LogFile()
{
    return DataRoot() + QStringLiteral("Log/QMVlog.dat");
}

bool QMVCMacFilePath::WriteLog(const QString& text)
{
    if (!DebugInfo())
        return false;
    // A log record may be lost in a crash; it is appended, not rewritten.
    QFile file(LogFile());
    const qint64 size = QFileInfo(file).size();
    // The limit is tested before writing: at 5242879 bytes the record is still appended and passes
    // the limit, and the next call truncates.
    const bool full = size >= kLogLimit;
    // A record cut short by a crash or a full disk is ended before the next
    // one, so that the next still opens a line of its own.
    const bool torn = !full && size > 0 && !EndsLine(LogFile());
    if (!file.open(full ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
        return true;
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString record = QStringLiteral("<br>") + date + QLatin1Char(':') + text + QStringLiteral("\r\n");
    file.write(((torn ? QStringLiteral("\r\n") : QString()) + record).toUtf8());
    return true;
}

QMVCHqDataBuffer QMVCMacFilePath::ShowLog()
{
    QMVCHqDataBuffer log;
    if (DebugInfo())
        OpenReadFileData(&log, LogFile().toUtf8().constData());
    return log;
}

bool QMVCMacFilePath::ClearLog()
{
    if (!DebugInfo())
        return false;
    return QMVWriteFileAtomic(LogFile(), {});
}
