/*
 * Stores login settings and account lists in one section of an INI file and tracks which kinds of
 * trade login are active. Each access to the file goes through Settings(), which reads it afresh,
 * so no copy is kept between calls. The three account lists share ListFile and differ only in
 * their key. The login record travels between the file and the global g_pJyLoginInfo, which
 * InitAllState clears along with the login flags and the links' remembered logins.
 */
#include "net/QMVServerListDeal.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCProfileManager.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVWireReader.h"

#include <cstring>

// A bit mask with the active login kinds; IsTradeLogin tests it, and SetTradeLogState sets and
// clears its bits.
int g_nJYLoginFlag = 0;
QString g_nsdeviceToken;

namespace
{

constexpr int kSettingsFile = 101;
constexpr const char* kSection = "Systerm";

// Returned by value with the file already read, so a caller sees what earlier calls have written.
QMVCProfileManager Settings()
{
    QMVCProfileManager ini(QMVServerListDeal::SettingsPath());
    ini.ReadIniFile();
    return ini;
}

// A flag of 1 saves the list, and any other value loads it.
int ListFile(const char* key, int flag, std::vector<QMVCHqDataBuffer>& list)
{
    QMVCProfileManager ini = Settings();
    if (flag == 1)
    {
        std::string joined;
        for (const QMVCHqDataBuffer& item : list)
        {
            // "|" separates the entries and a line end would end the value.
            const std::string_view text = item.View();
            // Entries that would break the format are left out: "A", "", "B|C" and "D" are stored
            // as "A|D".
            if (text.empty() || text.find_first_of("|\r\n") != std::string_view::npos)
                continue;
            joined.append(joined.empty() ? "" : "|").append(text);
        }
        // A list that could not be written is told, and counts none saved.
        return QMVNoteOwnSave(ini.SetValue(kSection, key, joined)) ? int(list.size()) : 0;
    }
    // Loading replaces the caller's entries and does not add to them.
    list.clear();
    const std::string value = ini.GetValue(kSection, key, "");
    // The views point into value, which must stay alive and unchanged until the loop ends. Empty
    // pieces are dropped, so "A||B" gives two entries.
    std::string_view rest(value);
    while (!rest.empty())
    {
        const std::size_t bar = rest.find('|');
        const std::string_view item = rest.substr(0, bar);
        if (!item.empty())
            list.emplace_back(item);
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would never end.
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    return int(list.size());
}

} // namespace

QString QMVServerListDeal::SettingsPath()
{
    const QMVCHqDataBuffer path = QMVCMacFilePath::GetFileName(kSettingsFile, QMVFilePathFlag::DataRoot);
    // When no path is found for the settings file, a fixed place below the data root is used.
    if (!path.IsEmpty())
        return path.GetNsString();
    return QMVCMacFilePath::DataRoot() + "Setting/QMVSetting.ini";
}

bool QMVServerListDeal::IsTradeLogin(int kinds)
{
    // All the bits asked for must be set. With flags 1 and kinds 3, the result of the mask is 1,
    // not 3, and the answer is false.
    return (g_nJYLoginFlag & kinds) == kinds;
}

void QMVServerListDeal::SetTradeLogState(char flag, int kinds)
{
    if (flag == 1)
    {
        g_nJYLoginFlag |= kinds;
        return;
    }
    // Clears only the given bits; the other logins stay active. The link is closed just when kinds
    // is exactly Stock, not when Stock is combined with other bits.
    g_nJYLoginFlag &= ~kinds;
    if (kinds == QMVTradeLoginKind::Stock && g_pExchangeCommManager)
        g_pExchangeCommManager->Disconnect();
}

int QMVServerListDeal::GetSaveAccount()
{
    const std::string value = Settings().GetValue(kSection, "SaveAccountOrNot", "0");
    // Text that is not a number gives 0, the same as a missing key.
    return std::atoi(value.c_str());
}

void QMVServerListDeal::SetSaveAccount(int save)
{
    QMVNoteOwnSave(Settings().SetValue(kSection, "SaveAccountOrNot", std::to_string(save)));
}

void QMVServerListDeal::SaveAndLoadLoginAccount(char mode, int /*kind*/, QMVCHqDataBuffer* account)
{
    if (!account)
        return;
    QMVCProfileManager ini = Settings();
    // Mode 1 fills the caller's buffer, and any other mode saves from it.
    if (mode == 1)
    {
        account->CopyStr(std::string_view(ini.GetValue(kSection, "AccountJY", "")));
        return;
    }
    const std::string_view text = account->View();
    // A line end would cut the value short in the INI file, so such an account is not saved and
    // the stored one stays.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return;
    // Blanks AccountComPwJY along with each save, so no earlier value of that key stays beside the
    // new account.
    QMVNoteOwnSave(
        ini.SetValues(kSection, {{"AccountJY", std::string(text)}, {"AccountComPwJY", ""}, {"dtPasswdOrNot", "1"}}));
}

int QMVServerListDeal::SaveAddLoadJYAccountList(int flag, std::vector<QMVCHqDataBuffer>& list)
{
    return ListFile("JYAccountList", flag, list);
}

int QMVServerListDeal::SaveAddLoadQHAccountList(int flag, std::vector<QMVCHqDataBuffer>& list)
{
    return ListFile("QHAccountList", flag, list);
}

int QMVServerListDeal::SaveAddLoadRZRQAccountList(int flag, std::vector<QMVCHqDataBuffer>& list)
{
    return ListFile("RZRQAccountList", flag, list);
}

bool QMVServerListDeal::HaveBufferArray(const std::vector<QMVCHqDataBuffer>& first,
                                        const std::vector<QMVCHqDataBuffer>& second, std::vector<QMVCHqDataBuffer>& out)
{
    // out is emptied before the inputs are read, so it must not be the same vector as first or
    // second.
    out.clear();
    for (const QMVCHqDataBuffer& item : first)
        for (const QMVCHqDataBuffer& other : second)
            if (item.m_cbBuffer() == other.m_cbBuffer() &&
                (item.m_cbBuffer() == 0 ||
                 std::memcmp(item.m_lpszBuffer(), other.m_lpszBuffer(), std::size_t(item.m_cbBuffer())) == 0))
            {
                out.push_back(item);
                // Each entry of first is taken at most once, however often second holds it: A, A,
                // B against A, A gives A, A.
                break;
            }
    return true;
}

int QMVServerListDeal::FindStringByArray(const QStringList& list, const QString& text)
{
    // The leading :: selects the global function; without it the method would call itself without
    // end.
    return ::FindStringByArray(list, text);
}

QString QMVServerListDeal::GetQmvJHServer()
{
    return qmv::UserDefaults::value("qmvJHServer").toString();
}

void QMVServerListDeal::SetQmvServer(const QString& list)
{
    QMVServerList::SetQmvServer(list);
}

int QMVServerListDeal::GetCount()
{
    QMVCProfileManager ini = Settings();
    const QString today = qmv::Clock::now().toString("yyyy-MM-dd");
    // The stored count holds only for the day saved with it. On any other day, or with no day
    // stored, the count is 0.
    if (QString::fromStdString(ini.GetValue(kSection, "RefashDay", "")) != today)
        return 0;
    return std::atoi(ini.GetValue(kSection, "RefashDate", "0").c_str());
}

void QMVServerListDeal::InitAllState(int /*kind*/)
{
    // Overwrites the record byte by byte, so JYLoginData must remain plain data without members
    // that manage memory.
    std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    // Set directly and not through SetTradeLogState, so no link is disconnected here.
    g_nJYLoginFlag = 0;
    // Without this, a reconnection would repeat the login that has just been cleared. Either link
    // may be missing.
    if (g_pExchangeComm)
        g_pExchangeComm->ClearLogin();
    if (g_pExchangeCommRZ)
        g_pExchangeCommRZ->ClearLogin();
}

bool QMVServerListDeal::SaveAndLoadLogin(bool load, int /*kind*/)
{
    QMVCProfileManager ini = Settings();
    JYLoginData& login = *g_pJyLoginInfo;
    if (load)
    {
        // Only these four fields are filled; the rest of the record keeps what it held.
        qmv::SetFieldText(login.m_account, ini.GetValue(kSection, "LoginAccount", ""));
        qmv::SetFieldText(login.m_accountType, ini.GetValue(kSection, "LoginAccountType", ""));
        qmv::SetFieldText(login.m_cellIndex, ini.GetValue(kSection, "LoginYybCode", ""));
        login.m_nLoginType = std::atoi(ini.GetValue(kSection, "LoginType", "0").c_str());
        return true;
    }
    // Text with a line end is saved as empty, so it cannot start a new line in the file.
    const auto safe = [](std::string_view text)
    { return text.find_first_of("\r\n") == std::string_view::npos ? std::string(text) : std::string(); };
    return QMVNoteOwnSave(ini.SetValues(kSection, {{"LoginAccount", safe(qmv::FieldText(login.m_account))},
                                                   {"LoginAccountType", safe(qmv::FieldText(login.m_accountType))},
                                                   {"LoginYybCode", safe(qmv::FieldText(login.m_cellIndex))},
                                                   {"LoginType", std::to_string(login.m_nLoginType)}}));
}

void QMVServerListDeal::ReleaseAllData()
{
    // Clears the login state first and then the device token, which InitAllState leaves alone.
    InitAllState(0);
    g_nsdeviceToken.clear();
}
