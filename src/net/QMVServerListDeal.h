#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <QString>
#include <QStringList>

#include <vector>

// Kinds of trading login, as bits of g_nJYLoginFlag.
namespace QMVTradeLoginKind
{
inline constexpr int Stock = 1;
inline constexpr int Futures = 4;
inline constexpr int Other = 8;
inline constexpr int Margin = 16;
// Added to Stock when clearing it must keep the trading link up.
inline constexpr int KeepLink = 0x10000000;
} // namespace QMVTradeLoginKind

// The trading logins in force.
extern int g_nJYLoginFlag;
// The push device token, empty until the system gives one.
extern QString g_nsdeviceToken;

// Login state and the small stores around the server lists: saved account
// names and hand-entered account lists in the system settings file (section
// [Systerm]), and the user defaults of the directory exchange. Passwords are
// never stored.
class QMVServerListDeal
{
public:
    static bool IsTradeLogin(int kinds);
    // flag 1 sets the kinds, any other clears them; clearing exactly the
    // stock kind also closes the trading link.
    static void SetTradeLogState(char flag, int kinds);

    static int GetSaveAccount();
    static void SetSaveAccount(int save);
    // mode 1 reads "AccountJY" into account; any other mode stores it.
    static void SaveAndLoadLoginAccount(char mode, int kind, QMVCHqDataBuffer* account);
    // flag 1 saves the list, 0 loads it (replacing its content); the count,
    // 0 for a save that could not be written. Like the saves of the account
    // and of the login below, a failed one tells the customer (QMVNoteOwnSave).
    static int SaveAddLoadJYAccountList(int flag, std::vector<QMVCHqDataBuffer>& list);
    static int SaveAddLoadQHAccountList(int flag, std::vector<QMVCHqDataBuffer>& list);
    static int SaveAddLoadRZRQAccountList(int flag, std::vector<QMVCHqDataBuffer>& list);
    // out becomes the buffers of first that equal one of second, in order.
    static bool HaveBufferArray(const std::vector<QMVCHqDataBuffer>& first, const std::vector<QMVCHqDataBuffer>& second,
                                std::vector<QMVCHqDataBuffer>& out);
    static int FindStringByArray(const QStringList& list, const QString& text);

    // The directory servers, separated by "&": the user default when set.
    static QString GetQmvJHServer();
    static void SetQmvServer(const QString& list);
    // "RefashDate" of the settings file when its "RefashDay" is today, else 0.
    static int GetCount();

    // Clears the login record and the logins in force.
    static void InitAllState(int kind);
    // true reloads the saved login record (account, type, branch and kind;
    // no password), false saves it; true.
    static bool SaveAndLoadLogin(bool load, int kind);
    static void ReleaseAllData();

    // The path of the system settings file.
    static QString SettingsPath();
};
