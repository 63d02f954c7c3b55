// The files of the data folder and the configuration files of a bundle,
// read as the client reads them at start: the first byte picks the file, the
// rest is its content. The stored data files are given their head and check
// as a save would have, so that the parsers behind the check are reached; one
// kind keeps the raw bytes for the check.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCProfileManager.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVSysColumn.h"
#include "foundation/QMVfrom.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStoredData.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVJYLoginInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace
{
// A plain write: the client's own writes wait for the disk, too slow here.
void Put(const QString& path, const QByteArray& bytes)
{
    // A file that cannot be opened is skipped silently, so whatever an earlier input stored under
    // that path stays.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void PropertyLists(const QByteArray& bytes)
{
    // The same bytes go under both names before anything is read, because the calls below find
    // their data by path and not by argument.
    Put(QMVCMacFilePath::DataFolder() + QStringLiteral("/") + QLatin1String(QMVServerList::kFileName), bytes);
    Put(QMVCMacFilePath::DataFolder() + QStringLiteral("/RecentAccount.plist"), bytes);
    QMVServerList servers;
    servers.SaveAndLoadServerList(false);
    for (const int kind : {0, 1, 2})
    {
        servers.GetNextAddress(kind, false);
        servers.GetNextAddress(kind, true);
    }
    QMVJYLoginInfo::GetRecentAccount();
}

// Takes one content three ways: as ini text held in memory, as the account settings file and as
// the display style file. The last two must be on disk before their readers run.
void IniFiles(const QByteArray& bytes)
{
    QMVCProfileManager ini;
    ini.SetContent(bytes);
    std::vector<std::string> names;
    std::map<std::string, QMVIniSection> sections;
    ini.ReadEntryAllArray(&names, &sections);
    for (const std::string& name : names)
    {
        // Indexing the map adds an empty section for a name it lacks, so such a name just gives no
        // keys to look up.
        for (const std::string& key : sections[name].keys)
            ini.GetValue(name, key);
    }
    ini.SetValue("Systerm", "AccountJY", "1");
    // The names were collected before the value above was set. With no section in the input, the
    // section cleared is therefore the one just written; otherwise it is the first one read.
    ini.ClearSection(names.empty() ? std::string("Systerm") : names.front());

    Put(QMVServerListDeal::SettingsPath(), bytes);
    std::vector<QMVCHqDataBuffer> list;
    QMVServerListDeal::SaveAddLoadJYAccountList(0, list);
    QMVServerListDeal::SaveAddLoadQHAccountList(0, list);
    QMVServerListDeal::SaveAddLoadRZRQAccountList(0, list);
    QMVCHqDataBuffer account;
    QMVServerListDeal::SaveAndLoadLoginAccount(1, 0, &account);
    QMVServerListDeal::GetCount();

    const QString style = QMVCMacFilePath::DataRoot() + QStringLiteral("Setting/SysParam.cfg");
    Put(style, bytes);
    QMVCDisStyleObj display;
    display.Init(style);
    display.CalcFontSize();
}

// Feeds one content to three configuration readers: the first and last take the bytes directly,
// the middle one reads them back from a file.
void Configuration(const QByteArray& bytes)
{
    QMVCSystermConfig config;
    config.InitContent(bytes);
    config.IsFundCode("510050");
    int32_t value = 0;
    config.GetSysCFGInfo("SystemSetting", "JYServerPort", "7778", &value);

    const QString path = QMVCMacFilePath::DataRoot() + QStringLiteral("Config/QMVfrom.ini");
    Put(path, bytes);
    QMVfrom from;
    from.InitPath(path);
    for (int32_t id = 0; id < 8; ++id)
    {
        from.GetQuestionName(id);
        from.GetQuestionTip(id);
        from.IsQuestionIndex(id);
    }

    // Both arguments get the same bytes, so one input exercises both of the texts the object is
    // built from.
    const QMVSysColumn columns(bytes, bytes);
    std::vector<QMVColumnConfig> list;
    columns.GetColAy("default", list);
    for (const int32_t type : {0x1101, 0x1200, 0x2000, 0x4301})
        columns.GetColAy(type, list);
}

// Puts the same content under all six names, so that a single load meets it in each stored file.
// With wrap false the bytes go in bare, and the check on them decides what happens.
void StoredData(const QByteArray& bytes, bool wrap)
{
    for (const char* name :
         {QMVCDealInitStock::kInitInfoFile, QMVCDealInitStock::kNetInitInfoFile, QMVCDealInitStock::kMarketInfoFile,
          QMVCDealInitStock::kSysBlockFile, QMVCDealInitStock::kFinanceFile, QMVCDealInitStock::kFundComClassFile})
        Put(QMVStoredData::Path(QLatin1String(name)), wrap ? QMVStoredData::Wrap(bytes) : bytes);
    // Created only after the files are in place, since the load takes its data from them.
    QMVCDealInitStock init;
    init.LoadInitData();
    init.IsInitRefreshedToday();
}

void WatchList(const QByteArray& bytes)
{
    Put(QMVCMsgWnd::UserStockFile(0), bytes);
    std::vector<StockUserInfo> list;
    QMVCMsgWnd::GetUserStock(0, &list);
    Put(QMVCMacFilePath::DataRoot() + QStringLiteral("UserStockCRC.dat"), bytes);
    // The file is written once and read for four group numbers, so the same bytes are searched for
    // groups they may not hold.
    for (const int group : {0, 1, 7, 255})
        QMVAccountData::LoadUserStockCRC(group);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    // Runs once, after the directory above exists, and points the client's data paths into it. One
    // directory serves the whole run, so files written by one input remain until another
    // overwrites them.
    static const bool ready = dir.isValid() && QMVCMacFilePath::SetDataFolder(dir.path());
    if (!ready || size < 1)
        return 0;
    // The size check above must come first: with an empty input, size - 1 would wrap around.
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // The remainder picks the kind: a first byte of 8 gives 2, the wrapped stored data, and 255
    // gives 3, the raw one. Only 5 reaches the default.
    switch (data[0] % 6)
    {
    case 0:
        PropertyLists(bytes);
        break;
    case 1:
        IniFiles(bytes);
        break;
    case 2:
        StoredData(bytes, true);
        break;
    case 3:
        StoredData(bytes, false);
        break;
    case 4:
        Configuration(bytes);
        break;
    default:
        WatchList(bytes);
        break;
    }
    return 0;
}
