#include "foundation/QMVCMacFilePath.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Bundle.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <plist/plist.h>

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
    if (!QFileInfo(path).isDir() && !dir.mkdir(path, kPrivateFolder) && !QFileInfo(path).isDir())
        return false;
    return !enforce || QFile::setPermissions(path, kPrivateFolder);
}

struct PlistFree
{
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

QVariant FromPlist(plist_t node, int depth);

QVariantMap DictFromPlist(plist_t node, int depth)
{
    QVariantMap map;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    if (!it)
        return map;
    for (;;)
    {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (!key)
            break;
        map.insert(QString::fromUtf8(key), FromPlist(value, depth + 1));
        std::free(key);
    }
    std::free(it);
    return map;
}

// A property-list node as a variant; nesting is cut off well before it could
// exhaust the stack.
QVariant FromPlist(plist_t node, int depth)
{
    if (!node || depth > 64)
        return {};
    switch (plist_get_node_type(node))
    {
    case PLIST_BOOLEAN:
    {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT:
    {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return qlonglong(value);
    }
    case PLIST_REAL:
    {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING:
    {
        char* value = nullptr;
        plist_get_string_val(node, &value);
        QString text = QString::fromUtf8(value ? value : "");
        std::free(value);
        return text;
    }
    case PLIST_DATA:
    {
        char* value = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &value, &length);
        QByteArray bytes(value ? value : "", qsizetype(value ? length : 0));
        std::free(value);
        return bytes;
    }
    case PLIST_ARRAY:
    {
        QVariantList list;
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i)
            list.append(FromPlist(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    case PLIST_DICT:
        return DictFromPlist(node, depth);
    default:
        return {};
    }
}

plist_t ToPlist(const QVariant& value)
{
    switch (value.typeId())
    {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QByteArray:
    {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    {
        plist_t array = plist_new_array();
        for (const QVariant& item : value.toList())
            plist_array_append_item(array, ToPlist(item));
        return array;
    }
    case QMetaType::QVariantMap:
    {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            plist_dict_set_item(dict, it.key().toUtf8().constData(), ToPlist(it.value()));
        return dict;
    }
    default:
        return plist_new_string(value.toString().toUtf8().constData());
    }
}
} // namespace

bool QMVWriteFileAtomic(const QString& path, std::string_view bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool QMVCMacFilePath::SetDataFolder(const QString& dir)
{
    if (dir.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(QDir(dir).absolutePath());
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()) || !MakePrivateFolder(folder, false))
        return false;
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
    if (!file.open(QIODevice::ReadOnly) || file.size() > kReadLimit)
        return 0;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || !data->Alloc(std::size_t(bytes.size())))
        return 0;
    std::memcpy(data->Data(), bytes.constData(), std::size_t(bytes.size()));
    return int(bytes.size());
}

int QMVCMacFilePath::OpenWriteFileData(const char* pData, int nDataLen, const char* szFileName)
{
    if (!szFileName || !*szFileName || nDataLen < 0 || (nDataLen > 0 && !pData))
        return 0;
    return QMVWriteFileAtomic(QString::fromUtf8(szFileName),
                              std::string_view(pData ? pData : "", std::size_t(nDataLen)))
               ? 1
               : 0;
}

QVariantMap QMVCMacFilePath::readApplicationData(const QString& fileName)
{
    QFile file(DataFolder() + QLatin1Char('/') + fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kReadLimit)
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {};
    plist_t raw = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &raw);
    const PlistPtr root(raw);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT)
        return {};
    return DictFromPlist(root.get(), 0);
}

bool QMVCMacFilePath::writeApplicationData(const QVariantMap& data, const QString& fileName)
{
    if (fileName.isEmpty() || DataFolder().isEmpty())
        return false;
    const PlistPtr root(ToPlist(data));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml)
        return false;
    const bool ok = QMVWriteFileAtomic(DataFolder() + QLatin1Char('/') + fileName, std::string_view(xml, length));
    plist_to_xml_free(xml);
    return ok;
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
    const bool full = QFileInfo(file).size() >= kLogLimit;
    if (!file.open(full ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
        return true;
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    file.write((QStringLiteral("<br>") + date + QLatin1Char(':') + text + QStringLiteral("\r\n")).toUtf8());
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
