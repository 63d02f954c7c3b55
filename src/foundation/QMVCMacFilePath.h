#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>

// Flags of QMVCMacFilePath::GetFileName.
namespace QMVFilePathFlag
{
// The base is the data root ("QmvData/" in the data folder); without it the
// base is the bundle.
constexpr int32_t DataRoot = 0x10000000;
// The data root itself; with file id 0 it gives the folder's path, ending in
// "/", to which a caller appends a file name.
constexpr int32_t DataFolder = 0x18000000;
} // namespace QMVFilePathFlag

// Files and paths of the client. The data folder is given once at start
// (SetDataFolder); under it "QmvData" holds "Config", "Setting", "Block" and
// "Log", all private to the user. Files are named by file number.
//
// Every write is atomic (written beside the file and moved over it), so a
// crash or a full disk leaves the old file or the new one, and a failed write
// is returned as a failure.
class QMVCMacFilePath
{
public:
    // Makes dir the data folder, creating it (mode 0700) when missing, and
    // creates "QmvData" and its folders private to the user. False when the
    // folders cannot be made.
    static bool SetDataFolder(const QString& dir);
    // The data folder ("" until set); the documents folder of property lists.
    static QString DataFolder();
    // The data root, "<data folder>/QmvData/".
    static QString DataRoot();
    // The path of a configuration file of the bundle ("config/<name>"): the
    // copy of the folder given with --bundle when it has one, else the
    // built-in one (":/config/<name>", also when that is missing).
    static QString BundleFile(const QString& name);

    // The path of a file by its number: in the data root with the flag
    // DataRoot, else in the bundle. File 0 is the folder itself. An unknown
    // number gives an empty buffer. The mode is not used by any file here.
    static QMVCHqDataBuffer GetFileName(int nFileID, int32_t nFlag, int nMode = 0);

    // Reads the whole file into data (its block then holds the bytes, followed
    // by a hidden zero); the length, 0 when the file cannot be read.
    static int OpenReadFileData(QMVCHqDataBuffer* data, const char* szFileName);
    // Creates or replaces the file with nDataLen bytes; 1, or 0 for an empty
    // path, a negative length or a failed write.
    static int OpenWriteFileData(const char* pData, int nDataLen, const char* szFileName);

    // A property-list dictionary from the named file in the data folder; empty
    // when the file is missing or is not a dictionary.
    static QVariantMap readApplicationData(const QString& fileName);
    // Writes the dictionary as an XML property list over the named file.
    static bool writeApplicationData(const QVariantMap& data, const QString& fileName);

    // Debug logging follows the display style's DebugInfo setting
    // (m_nDebugInfo of g_pDefStyle); off while there is no style.
    static bool DebugInfo();
    // The log, "QmvData/Log/QMVlog.dat".
    static QString LogFile();
    // With logging on, appends "<br>", the date, ":", the text and "\r\n",
    // starting the file afresh once it has reached 5 MiB; YES (also when the
    // file cannot be opened). NO with logging off.
    static bool WriteLog(const QString& text);
    // With logging on, the whole log; an empty buffer when logging is off or
    // the file is missing or empty.
    static QMVCHqDataBuffer ShowLog();
    // With logging on, empties the log and returns YES; otherwise NO.
    static bool ClearLog();
};

// Writes bytes over a file atomically; false when it could not be written.
bool QMVWriteFileAtomic(const QString& path, std::string_view bytes);
