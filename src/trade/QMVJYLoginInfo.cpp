/*
 * Keeps the list of trading logins and the globals that mirror the one currently trading.
 * g_curJyLoginIndex decides which login that is; after it changes, GetCurJYLoginInfo must run to
 * bring the pointer, passwords, request header and bank model into line. A login's answer enters
 * through SetLoginInAccount, a switch through OnTradeLoginAccount, and a logout through
 * SetLoginOutAccount or SetLoginAllOut. Tokens live outside the logins in ten shared slots, each
 * login remembering its slot number. The last part works on the separate account lists for stock,
 * futures and margin, chosen by a kind number.
 */
#include "trade/QMVJYLoginInfo.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerListDeal.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/core/QMVLevelRight.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cstring>

// An empty string means a free slot. Logins claim slots 1 to 9; slot 0 is the fallback when a
// login has none.
std::array<std::string, 10> g_aJYTokenSlots;
// Owns the logins. Every raw login pointer elsewhere in this code is borrowed and dies when its
// entry is erased.
std::vector<std::unique_ptr<QMVJYLoginInfo>> g_LoginAccountArray;
int g_curJyLoginIndex = -1;
// Derived from g_curJyLoginIndex by GetCurJYLoginInfo. It must be null or renewed once its login
// has left the list.
QMVJYLoginInfo* g_curJYLoginInfo = nullptr;
int g_JYLoginAccountIndex = 0;
int g_JYCurrentAccountIndex = 0;
std::string g_nsJyAccount;
std::string g_nsJyAccountPW;
std::vector<ZJAccountInfo> g_ZJAccountArray;
int g_AccountIndex = -1;
std::vector<ZJAccountInfo> g_QHZjAccountArray;
int g_nQHAccountIndex = -1;
std::vector<ZJAccountInfo> g_RZRQZjAccountArray;
int g_nRZRQAccountIndex = -1;
std::vector<CodeNameInfo> g_YYBListArray;
std::vector<CodeNameInfo> g_ZQGSListArray;
std::vector<CodeNameInfo> g_AccountTypeArray;
std::string g_nsZJAccount;
std::string g_nsCurLoginAccount;
std::string g_nsJyCurAccount;
std::string g_nsJyCurAccountPW;
std::string g_nsDynKey;
std::string g_nsRZRQAccount;
std::string g_nsReserveMsg;
std::string g_nsLastNetAddr;
std::string g_nsLastLoginTime;

namespace
{

constexpr const char* kRecentFile = "RecentAccount.plist";

// The size must be at least 1, since size - 1 would wrap round at 0. Longer text is cut and the
// last byte stays zero.
void CopyText(char* field, std::size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

// Building a std::string from a null pointer is undefined, so null becomes an empty text here.
std::string TextOf(const char* text)
{
    return text ? std::string(text) : std::string();
}

// The login record the link repeats holds this login: its passwords go.
void WipeRepeatedLogin(const QMVJYLoginInfo& login)
{
    if (!g_pJyLoginInfo)
        return;
    // An empty account matches nothing; otherwise a login without an account could clear a record
    // that is not its own.
    if (login.m_nsAccount.empty() || login.m_nsAccount != g_pJyLoginInfo->m_account)
        return;
    QMVClearLoginData(g_pJyLoginInfo);
}

// The token in a slot; a slot claimed before its login's answer holds the
// mark "1", slot 0 any text.
std::string_view SlotToken(int slot)
{
    // Slot 3 holding "1" yields an empty view, slot 0 holding "1" yields "1". The view points into
    // the slot, so it is stale once the slot is assigned or wiped.
    if (slot < 0 || slot > 9)
        return {};
    const std::string& token = g_aJYTokenSlots[std::size_t(slot)];
    return token.size() > 1 || (slot == 0 && !token.empty()) ? std::string_view(token) : std::string_view();
}

// Type 0 counts as stock, so a zeroed record passes as well; SetLoginInAccount therefore also
// checks that the record names an account.
bool IsStockLogin(const JYLoginData& sent)
{
    return sent.m_nLoginType == QMVTradeLoginKind::Stock || sent.m_nLoginType == 0;
}

// A login leaving the list that holds the stock session takes the session's
// token with it: no margin login goes on it any more.
void ForgetStockSession(const QMVJYLoginInfo& login)
{
    auto& header = QMVExchangeDealRequest::HeaderInfo();
    // The tokens are compared, not the login kinds, so a login leaves another login's stock
    // session alone. Call this before the login is destroyed, as its destructor wipes the slot
    // read here.
    const std::string_view own = SlotToken(login.m_TokenID);
    if (!own.empty() && own == header.m_strJYToken)
        qmv::Wipe(header.m_strJYToken);
}

QVariantList ToList(const std::vector<std::string>& list)
{
    QVariantList out;
    for (const std::string& text : list)
        out.push_back(QString::fromStdString(text));
    return out;
}

std::vector<std::string> FromList(const QVariant& value)
{
    std::vector<std::string> out;
    for (const QVariant& item : value.toList())
        out.push_back(item.toString().toStdString());
    return out;
}

// A repeated login brings a new token: it becomes the token of the login
// that trades.
void WatchRepeatedLogins()
{
    // The owner is created once and kept for the life of the process, so repeated calls do not
    // register the observer twice.
    static QObject* owner = nullptr;
    if (owner)
        return;
    owner = new QObject();
    qmv::NotificationCenter::instance().addObserver(
        owner, QStringLiteral("QMV_OnJyChangeAdd"),
        [](const qmv::Notification& notification)
        {
            // The new token is taken from the request header, so it must already be there when the
            // notification is posted.
            const std::string& token = QMVExchangeDealRequest::HeaderInfo().m_strToken;
            if (notification.object.toString() != QLatin1String("JYLOGIN") || !g_curJYLoginInfo || token.empty())
                return;
            const int slot = g_curJYLoginInfo->m_TokenID;
            if (slot >= 0 && slot <= 9)
                qmv::AssignSecret(g_aJYTokenSlots[std::size_t(slot)], token);
        });
}

QMVJYLoginInfo::Recent s_recent;
// Tells "not read yet" from "read and found empty", so that GetRectAccountList reads the file no
// more than once.
bool s_recentLoaded = false;

} // namespace

QMVJYLoginInfo::QMVJYLoginInfo()
    : m_pBDTranseInfo(std::make_unique<QMVCardBankTransform>())
    , m_pAccountTranseInfo(std::make_unique<QMVCardBankTransform>())
    , m_pBDTranseInfoRZRQ(std::make_unique<QMVCardBankTransform>())
{
    // The slot is claimed at creation, before any token is known, so that two waiting logins
    // cannot end up with the same one.
    GetTokenIndex();
}

QMVJYLoginInfo::~QMVJYLoginInfo()
{
    // Erasing a login from the list is enough to wipe its passwords and give up its slot, because
    // that happens here.
    RemoveAllInfo();
}

// Returns the slot already held, or claims the lowest free one: with 1 and 2 taken it marks and
// returns 3. When all nine are taken, m_TokenID comes back unchanged, so callers must not assume a
// result of 1 to 9.
int QMVJYLoginInfo::GetTokenIndex()
{
    if (m_TokenID >= 1 && m_TokenID <= 9)
        return m_TokenID;
    for (int slot = 1; slot <= 9; ++slot)
        if (g_aJYTokenSlots[std::size_t(slot)].empty())
        {
            g_aJYTokenSlots[std::size_t(slot)] = "1";
            m_TokenID = slot;
            return slot;
        }
    return m_TokenID;
}

// Copies the record, so the caller's may go away afterwards. Null clears the account and returns
// 0.
int QMVJYLoginInfo::SetAccountInfo(const ZJAccountInfo* info)
{
    if (!info)
    {
        m_ZjAccountInfo = {};
        m_nsAccount.clear();
        return 0;
    }
    m_ZjAccountInfo = *info;
    m_nsAccount = info->m_szAccount;
    return 1;
}

void QMVJYLoginInfo::RemoveAllInfo()
{
    // g_pBDTranseInfo only borrows a model. It has to be dropped before the models are destroyed
    // below, or it would be left dangling.
    for (const auto* model : {&m_pBDTranseInfo, &m_pAccountTranseInfo, &m_pBDTranseInfoRZRQ})
        if (g_pBDTranseInfo && g_pBDTranseInfo == model->get())
            g_pBDTranseInfo = nullptr;
    qmv::Wipe(m_nsPassword);
    qmv::Wipe(m_nsDynKey);
    m_nsAccount.clear();
    m_nsFundAccount.clear();
    m_nsUserCode.clear();
    m_nsKHBranch.clear();
    m_nsUserName.clear();
    m_nsScore.clear();
    m_nsUserLevel.clear();
    m_ZjAccountInfo = {};
    m_ayAccountList.clear();
    m_FundTradefxjb = -1;
    m_FundTradefxmc.clear();
    // The model pointers are null after this; the functions that save banks create a model again
    // when they find none.
    for (auto* model : {&m_pBDTranseInfo, &m_pAccountTranseInfo, &m_pBDTranseInfoRZRQ})
        if (*model)
        {
            (*model)->RemoveAllInfo();
            model->reset();
        }
    // The slot is wiped while m_TokenID still names it; once the number is reset, the slot could
    // no longer be found.
    if (m_TokenID >= 0 && m_TokenID <= 9)
        qmv::Wipe(g_aJYTokenSlots[std::size_t(m_TokenID)]);
    m_TokenID = 0;
    m_iCreditFund = 0;
    QMVClearLoginData(&m_loginData);
}

// An empty fund account finds nothing, so an answer without one is not taken for a listed login
// that also lacks it.
int QMVJYLoginInfo::GetLoginIndexOfAyJYLogin(std::string_view fundAccount)
{
    if (fundAccount.empty())
        return -1;
    for (std::size_t i = 0; i < g_LoginAccountArray.size(); ++i)
        if (g_LoginAccountArray[i]->m_nsFundAccount == fundAccount)
            return int(i);
    return -1;
}

// Unlike the index search above, this passes over logins whose answer has not been taken in yet.
// The pointer is borrowed and lasts until that login is removed.
QMVJYLoginInfo* QMVJYLoginInfo::GetJYLoginInfo(std::string_view fundAccount)
{
    for (const auto& login : g_LoginAccountArray)
        if (login->m_bGetInfoSuc && login->m_nsFundAccount == fundAccount)
            return login.get();
    return nullptr;
}

// Finds the login by fund account or adds one, stores password, record and token, then the
// customer data and banks, and finally makes it current. A margin answer to a listed stock login
// changes only the margin token and the data further down. Fields missing from the reply keep
// their earlier values.
int QMVJYLoginInfo::SetLoginInAccount(const QMVCJyDataParse& reply, std::string_view password,
                                      const ZJAccountInfo* info, const JYLoginData* sent)
{
    WatchRepeatedLogins();
    const std::string fundAccount = TextOf(reply.GetFundAccount());
    int index = GetLoginIndexOfAyJYLogin(fundAccount);
    // Without a system configuration, several accounts are allowed.
    const bool multi = !g_pSystermConfig || g_pSystermConfig->m_bSupportMultiAccount;
    if (index < 0 && !multi)
    {
        // One account at a time: the new login replaces every other, and
        // their passwords and tokens go with them.
        while (!g_LoginAccountArray.empty())
        {
            // Both calls compare the account and token of the departing login, so they must come
            // before pop_back, whose destructor clears them.
            WipeRepeatedLogin(*g_LoginAccountArray.back());
            ForgetStockSession(*g_LoginAccountArray.back());
            g_LoginAccountArray.pop_back();
        }
    }
    if (index < 0)
    {
        g_LoginAccountArray.push_back(std::make_unique<QMVJYLoginInfo>());
        index = int(g_LoginAccountArray.size()) - 1;
    }
    QMVJYLoginInfo& login = *g_LoginAccountArray[std::size_t(index)];
    // The margin login of a customer whose stock login is listed is his
    // margin session beside it: the record stays the stock login's, with
    // its password, token and login as sent, which a reconnection repeats
    // and the margin logout leaves; the margin session keeps its own token.
    const bool beside = reply.IsRZRQLogin() && login.m_bGetInfoSuc && login.m_loginData.m_account[0] != 0 &&
                        IsStockLogin(login.m_loginData);
    // At most 63 bytes of the token are used. A reply without a token leaves an empty view, and
    // the stored token then stays as it was.
    const char* token = reply.GetToken();
    const std::string_view value =
        token ? std::string_view(token, std::min<std::size_t>(63, std::strlen(token))) : std::string_view();
    if (beside)
    {
        if (!value.empty())
            qmv::AssignSecret(QMVExchangeDealRequest::HeaderInfo().m_strRZToken, value);
    }
    else
    {
        qmv::AssignSecret(login.m_nsPassword, password);
        login.SetAccountInfo(info);
        // Without the sent record the earlier one stays, and with it what a reconnection repeats.
        if (sent)
            login.m_loginData = *sent;
        if (!value.empty())
        {
            // The login normally has a slot since its construction. If none was free the returned
            // number may lie outside 1 to 9, and the clamp keeps the array access in range.
            const int slot = login.GetTokenIndex();
            QMVExchangeDealRequest::HeaderInfo().m_nTokenSlot = slot;
            qmv::AssignSecret(g_aJYTokenSlots[std::size_t(std::clamp(slot, 0, 9))], value);
            qmv::AssignSecret(QMVExchangeDealRequest::HeaderInfo().m_strToken, value);
        }
    }
    // From here on the margin session beside a stock login is handled like any other answer, so
    // these fields follow the latest reply.
    login.m_iCreditFund = iscreditfund(reply) ? 1 : 0;
    if (const char* list = reply.GetAccountList())
    {
        // The text comes in groups of three pieces, of which the third is ignored.
        // "a0|b0|c0|a1|b1" gives first {b0, b1} and second {a0, a1}: the last group may lack its
        // third piece.
        const QStringList pieces = QString::fromUtf8(list).split(QLatin1Char('|'));
        std::vector<std::string> first, second;
        for (qsizetype t = 0; 3 * t + 1 < pieces.size(); ++t)
        {
            const QString& a = pieces[3 * t];
            const QString& b = pieces[3 * t + 1];
            // A group with either piece empty is left out of both lists, so equal positions in
            // them still belong together.
            if (a.isEmpty() || b.isEmpty())
                continue;
            first.push_back(b.toStdString());
            second.push_back(a.toStdString());
        }
        login.m_ayAccountList.emplace_back(std::move(first), std::move(second));
    }
    if (const char* name = reply.GetUserName())
        login.m_nsUserName = name;
    if (!fundAccount.empty())
        login.m_nsFundAccount = fundAccount;
    if (const char* branch = reply.GetKHBranch())
        login.m_nsKHBranch = branch;
    if (const char* code = reply.GetUserCode())
        login.m_nsUserCode = code;
    // Must precede GetCurJYLoginInfo, which publishes the address of the stock bank model that
    // this call may have to create.
    SaveBankToDealerInfo(&login, &reply);
    // Set before the login is made current, because SetRecentAccount stores this flag along with
    // the customer's data.
    login.m_bGetInfoSuc = 1;
    g_curJyLoginIndex = index;
    GetCurJYLoginInfo();
    return 1;
}

// Returns nothing: it rebuilds the mirrored globals and the request header from g_curJyLoginIndex.
// It also writes user defaults and the recent-account file, so it is more than a lookup. Calling
// it again for the same login leaves the Level-2 rights in place.
void QMVJYLoginInfo::GetCurJYLoginInfo()
{
    auto& header = QMVExchangeDealRequest::HeaderInfo();
    const QMVJYLoginInfo* before = g_curJYLoginInfo;
    // The Level-2 rights were granted to the login that trades: another
    // login, or none, asks for them again.
    const auto forgetRights = [before]
    {
        if (g_curJYLoginInfo != before)
            g_rights.clear();
    };
    // An index outside the list, such as -1 after the last logout, means that no login trades.
    if (g_curJyLoginIndex < 0 || g_curJyLoginIndex >= int(g_LoginAccountArray.size()))
    {
        g_curJYLoginInfo = nullptr;
        forgetRights();
        g_pBDTranseInfo = nullptr;
        qmv::Wipe(g_nsDynKey);
        SetSysLoginInfoData(0);
        (void)header;
        return;
    }
    QMVJYLoginInfo* login = g_LoginAccountArray[std::size_t(g_curJyLoginIndex)].get();
    // The pointer is assigned before forgetRights runs, since that compares it with the value
    // remembered on entry.
    g_curJYLoginInfo = login;
    forgetRights();
    // The switcher shows the login that trades.
    g_JYCurrentAccountIndex = g_curJyLoginIndex;
    g_JYLoginAccountIndex = g_curJyLoginIndex;
    g_nsJyAccount = login->m_nsAccount;
    qmv::AssignSecret(g_nsJyAccountPW, login->m_nsPassword);
    // The dynamic key is the current login's own.
    qmv::AssignSecret(g_nsDynKey, login->m_nsDynKey);
    g_pBDTranseInfo = login->m_pBDTranseInfo.get();
    QMVNoteOwnSave(
        qmv::UserDefaults::setValue(QStringLiteral("Key_NowAccount"), QString::fromStdString(login->m_nsFundAccount)));
    SetRecentAccount(login);
    // The record a reconnection repeats follows the login that trades.
    if (g_pJyLoginInfo && login->m_loginData.m_account[0])
    {
        // The whole record is overwritten by the login's copy, so the link's own m_nChange is
        // saved and put back.
        const int32_t change = g_pJyLoginInfo->m_nChange;
        *g_pJyLoginInfo = login->m_loginData;
        g_pJyLoginInfo->m_nChange = change;
        if (g_pExchangeComm)
            g_pExchangeComm->SetAcceptedLogin(login->m_loginData);
    }
    // A login without a slot of its own uses slot 0.
    const int slot = login->m_TokenID >= 1 && login->m_TokenID <= 9 ? login->m_TokenID : 0;
    SetSysLoginInfoData(slot);
    // A stock login made current is the stock session a margin login goes on.
    if (const std::string_view own = SlotToken(slot); !own.empty() && IsStockLogin(login->m_loginData))
        qmv::AssignSecret(header.m_strJYToken, own);
}

// Removes one login and chooses which one trades next. Returns 0 for an index outside the list and
// 1 otherwise.
int QMVJYLoginInfo::SetLoginOutAccount(int index)
{
    if (index < 0 || index >= int(g_LoginAccountArray.size()))
        return 0;
    // Entries behind the removed one move down by one. With login 2 current, removing 0 makes it
    // 1, still the same login. Removing the current login keeps the index, so its successor takes
    // over.
    if (g_curJyLoginIndex > index)
        --g_curJyLoginIndex;
    // The last login's customer data is saved before it goes, so that the GetRect functions can
    // still answer from the saved record.
    if (g_LoginAccountArray.size() == 1 && g_curJYLoginInfo)
        SetRecentAccount(g_curJYLoginInfo);
    // Decided by address while the entry still exists; after the erase this could not be told.
    const bool current = g_LoginAccountArray[std::size_t(index)].get() == g_curJYLoginInfo;
    WipeRepeatedLogin(*g_LoginAccountArray[std::size_t(index)]);
    ForgetStockSession(*g_LoginAccountArray[std::size_t(index)]);
    if (current)
    {
        qmv::Wipe(g_nsJyAccountPW);
        qmv::Wipe(g_nsJyCurAccountPW);
        // Wiped here because SetSysLoginInfoData keeps the header's token when the next login's
        // slot has none, and the old one would go on being sent.
        qmv::Wipe(QMVExchangeDealRequest::HeaderInfo().m_strToken);
        g_curJYLoginInfo = nullptr;
    }
    g_LoginAccountArray.erase(g_LoginAccountArray.begin() + index);
    // Removing the current login from the end leaves the index one too high: with 3 logins and
    // index 2 it becomes 1, and with a single login it becomes -1.
    if (g_curJyLoginIndex >= int(g_LoginAccountArray.size()))
        g_curJyLoginIndex = int(g_LoginAccountArray.size()) - 1;
    if (g_LoginAccountArray.empty() && g_pExchangeComm)
        g_pExchangeComm->ClearLogin();
    GetCurJYLoginInfo();
    return 1;
}

// Ends every login at once, on both links, without going through GetCurJYLoginInfo; whatever that
// function would reset has to be reset here by hand.
int QMVJYLoginInfo::SetLoginAllOut()
{
    QMVServerListDeal::SetTradeLogState(0, 1 | 2 | 4 | 16);
    // Needs the current login, so it comes before the pointer is dropped.
    if (g_curJYLoginInfo)
        SetRecentAccount(g_curJYLoginInfo);
    g_curJyLoginIndex = -1;
    g_curJYLoginInfo = nullptr;
    g_pBDTranseInfo = nullptr;
    // The borrowed pointers were set to null first, so none refers to a login destroyed here.
    g_LoginAccountArray.clear();
    g_rights.clear();
    // The destroyed logins wiped their own slots; this loop also covers slot 0, which
    // GetTokenIndex does not hand out.
    for (std::string& slot : g_aJYTokenSlots)
        qmv::Wipe(slot);
    auto& header = QMVExchangeDealRequest::HeaderInfo();
    qmv::Wipe(header.m_strToken);
    qmv::Wipe(header.m_strRZToken);
    qmv::Wipe(header.m_strJYToken);
    header.m_nTokenSlot = 0;
    if (g_pJyLoginInfo)
        QMVClearLoginData(g_pJyLoginInfo);
    if (g_pExchangeComm)
        g_pExchangeComm->ClearLogin();
    if (g_pExchangeCommRZ)
        g_pExchangeCommRZ->ClearLogin();
    g_nsJyAccount.clear();
    qmv::Wipe(g_nsJyAccountPW);
    qmv::Wipe(g_nsJyCurAccountPW);
    qmv::Wipe(g_nsDynKey);
    return 1;
}

// Appends to out without emptying it. Logins whose answer is still outstanding are skipped, so a
// position in this list need not be an index into g_LoginAccountArray.
int QMVJYLoginInfo::GetJyAccountList(std::vector<std::string>& out)
{
    for (const auto& login : g_LoginAccountArray)
        if (login->m_bGetInfoSuc)
            out.push_back((login->m_nsUserName.empty() ? std::string("     ") : login->m_nsUserName) + "--" +
                          HideFund(login->m_nsFundAccount));
    return 1;
}

std::string QMVJYLoginInfo::HideFund(std::string_view text)
{
    const QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (value.size() < 4)
        return std::string(text);
    // Counted in characters, not bytes: "12345678" becomes "12****78" and "12345" becomes "12*45".
    // Texts under four characters were returned unchanged above.
    const qsizetype hidden = std::max<qsizetype>(1, value.size() - 4);
    return (value.left(2) + QString(hidden, QLatin1Char('*')) + value.right(2)).toStdString();
}

// Gives 0 both when no login trades and when the current one has no margin side.
int QMVJYLoginInfo::getcreditfund()
{
    return g_curJYLoginInfo && g_curJYLoginInfo->m_bGetInfoSuc ? g_curJYLoginInfo->m_iCreditFund : 0;
}

bool QMVJYLoginInfo::iscreditfund(const QMVCJyDataParse& reply)
{
    const char* credit = reply.Getcreditfund();
    return credit && QMVCJyDataParse::ToNumber(credit) == 1;
}

// Kept on the login that trades when the answer arrives; without one the level is dropped.
void QMVJYLoginInfo::SetFundRiskLevel(int level, std::string_view name)
{
    if (!g_curJYLoginInfo)
        return;
    g_curJYLoginInfo->m_FundTradefxjb = level;
    g_curJYLoginInfo->m_FundTradefxmc = std::string(name);
}

void QMVJYLoginInfo::SetCurJyLoginInfoScore(const QMVCJyDataParse& reply)
{
    // Renews the current login first, with all that GetCurJYLoginInfo writes. The score then goes
    // to the login that trades, and a field the reply lacks keeps its old value.
    GetCurJYLoginInfo();
    if (!g_curJYLoginInfo)
        return;
    if (const char* score = reply.GetScore())
        g_curJYLoginInfo->m_nsScore = score;
    if (const char* level = reply.GetUserLevel())
        g_curJYLoginInfo->m_nsUserLevel = level;
}

// Fills the current login's account transfer model, separate from the two bank models, and passes
// false where SaveBankToDealerInfo passes true. The model is emptied first so that entries of an
// earlier reply do not stay.
void QMVJYLoginInfo::SaveMoreBankToDealerInfo(const QMVCJyDataParse* reply)
{
    if (!reply || !g_curJYLoginInfo)
        return;
    auto& model = g_curJYLoginInfo->m_pAccountTranseInfo;
    if (!model)
        model = std::make_unique<QMVCardBankTransform>();
    model->RemoveAllInfo();
    model->SaveBankToDealerInfo(reply, false);
}

// The pointer is only compared, not followed, so a caller may ask about a model that could already
// be destroyed.
bool QMVJYLoginInfo::HoldsTransform(const QMVCardBankTransform* model)
{
    if (!model)
        return false;
    for (const auto& login : g_LoginAccountArray)
        if (login && (login->m_pBDTranseInfo.get() == model || login->m_pAccountTranseInfo.get() == model ||
                      login->m_pBDTranseInfoRZRQ.get() == model))
            return true;
    return false;
}

void QMVJYLoginInfo::SaveBankToDealerInfo(QMVJYLoginInfo* login, const QMVCJyDataParse* reply)
{
    if (!login || !reply)
        return;
    // An existing model is emptied and refilled, not replaced, so a g_pBDTranseInfo pointing at it
    // stays valid.
    const auto save = [reply](std::unique_ptr<QMVCardBankTransform>& model)
    {
        if (!model)
            model = std::make_unique<QMVCardBankTransform>();
        model->RemoveAllInfo();
        model->SaveBankToDealerInfo(reply, true);
    };
    // A margin answer fills the margin model alone; the stock login's banks stay as they are.
    if (reply->IsRZRQLogin())
    {
        save(login->m_pBDTranseInfoRZRQ);
        return;
    }
    save(login->m_pBDTranseInfo);
    // A credit account logged in through the stock login trades its margin
    // side under that login, which names the only banks known: the margin
    // transfers use them until a margin login names its own.
    if (iscreditfund(*reply))
        save(login->m_pBDTranseInfoRZRQ);
}

void QMVJYLoginInfo::SetSysLoginInfoData(int slot)
{
    // Any number is brought into range: -1 becomes 0 and 12 becomes 9.
    slot = std::clamp(slot, 0, 9);
    auto& header = QMVExchangeDealRequest::HeaderInfo();
    header.m_nTokenSlot = slot;
    // A slot that is merely claimed has no token to send yet, so the header keeps its token
    // although its slot number has changed.
    if (const std::string_view token = SlotToken(slot); !token.empty())
        qmv::AssignSecret(header.m_strToken, token);
}

// Replaces the stock account list with the reply's rows, whatever kind is passed. Rows with fewer
// than four cells are skipped.
int QMVJYLoginInfo::SetAccountList(const QMVCJyDataParse& reply, int /*kind*/)
{
    g_ZJAccountArray.clear();
    // Row 0 is the grid's title row.
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        if (row.size() <= 3)
            continue;
        // Zeroed first, so the optional members below stay zero when a row is short.
        ZJAccountInfo info{};
        CopyText(info.m_szAccount, sizeof(info.m_szAccount), row[0].View());
        CopyText(info.m_szAccountType, sizeof(info.m_szAccountType), row[1].View());
        CopyText(info.m_szCellIndex, sizeof(info.m_szCellIndex), row[2].View());
        CopyText(info.m_szRemark, sizeof(info.m_szRemark), row[3].View());
        if (row.size() > 4 && !row[4].IsEmpty())
            info.m_cComPwd = row[4].View().front();
        // The extra text is the last cell, wherever it stands: cell 5 in a row of six, cell 6 in a
        // row of seven.
        if (row.size() > 5)
            CopyText(info.m_szExtra, sizeof(info.m_szExtra), row.back().View());
        g_ZJAccountArray.push_back(info);
    }
    return 1;
}

// Returns 1 when an entry was removed and 0 when the index lies outside the list of that kind.
int QMVJYLoginInfo::DelAccountIndex(int index, int kind)
{
    auto& list = QMVJYAccountOperate::ListOfKind(kind);
    if (index < 0 || index >= int(list.size()))
        return 0;
    list.erase(list.begin() + index);
    return 1;
}

// Remembers the customer's account lists, code and name, in memory and on disk; passwords and
// tokens are not part of the record. The memory copy is set before the write, so it serves this
// run even if the write fails. The result reports the write.
bool QMVJYLoginInfo::SetRecentAccount(const QMVJYLoginInfo* login)
{
    if (!login)
        return false;
    s_recent = {};
    s_recent.m_bGetInfoSuc = login->m_bGetInfoSuc != 0;
    s_recent.m_ayAccountList = login->m_ayAccountList;
    s_recent.m_nsUserCode = login->m_nsUserCode;
    s_recent.m_nsUserName = login->m_nsUserName;
    s_recentLoaded = true;
    QVariantList lists;
    // Each pair is stored as a list of exactly two lists, the shape GetRecentAccount insists on.
    for (const auto& pair : login->m_ayAccountList)
        lists.push_back(QVariantList{ToList(pair.first), ToList(pair.second)});
    QVariantMap record;
    record.insert(QStringLiteral("GetInfoSuc"), s_recent.m_bGetInfoSuc);
    record.insert(QStringLiteral("AccountList"), lists);
    record.insert(QStringLiteral("UserCode"), QString::fromStdString(s_recent.m_nsUserCode));
    record.insert(QStringLiteral("UserName"), QString::fromStdString(s_recent.m_nsUserName));
    QVariantMap file;
    file.insert(QStringLiteral("RecentAccount"), record);
    return QMVNoteOwnSave(QMVCMacFilePath::writeApplicationData(file, QString::fromLatin1(kRecentFile)));
}

// Reads the file on each call and leaves s_recent alone. A missing or empty record gives a default
// Recent.
QMVJYLoginInfo::Recent QMVJYLoginInfo::GetRecentAccount()
{
    const QVariantMap record = QMVCMacFilePath::readApplicationData(QString::fromLatin1(kRecentFile))
                                   .value(QStringLiteral("RecentAccount"))
                                   .toMap();
    Recent recent;
    if (record.isEmpty())
        return recent;
    recent.m_bGetInfoSuc = record.value(QStringLiteral("GetInfoSuc")).toBool();
    for (const QVariant& pair : record.value(QStringLiteral("AccountList")).toList())
    {
        const QVariantList both = pair.toList();
        // An entry of any other shape is skipped and the rest are still read.
        if (both.size() == 2)
            recent.m_ayAccountList.emplace_back(FromList(both[0]), FromList(both[1]));
    }
    recent.m_nsUserCode = record.value(QStringLiteral("UserCode")).toString().toStdString();
    recent.m_nsUserName = record.value(QStringLiteral("UserName")).toString().toStdString();
    return recent;
}

void QMVJYLoginInfo::SetDefaultAccount(std::string_view account)
{
    QMVNoteOwnSave(qmv::UserDefaults::setValue(QStringLiteral("defalutAccount"),
                                               QString::fromUtf8(account.data(), qsizetype(account.size()))));
}

std::string QMVJYLoginInfo::GetDefaultAccount()
{
    // The key must match the one in SetDefaultAccount letter for letter, or the saved account is
    // not found.
    return qmv::UserDefaults::value(QStringLiteral("defalutAccount")).toString().toStdString();
}

// Prefers the login that trades, then the saved record, and gives null when neither holds a
// completed login. The pointer leads into that login or into s_recent, so it must not be kept
// across a logout or a later SetRecentAccount.
const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>* QMVJYLoginInfo::GetRectAccountList()
{
    if (g_curJYLoginInfo && g_curJYLoginInfo->m_bGetInfoSuc)
        return &g_curJYLoginInfo->m_ayAccountList;
    if (!s_recentLoaded)
    {
        s_recent = GetRecentAccount();
        s_recentLoaded = true;
    }
    return s_recent.m_bGetInfoSuc ? &s_recent.m_ayAccountList : nullptr;
}

// Same preference as for the account list, but the saved record is read from disk each time
// instead of from s_recent.
std::string QMVJYLoginInfo::GetRectUserCode()
{
    if (g_curJYLoginInfo && g_curJYLoginInfo->m_bGetInfoSuc)
        return g_curJYLoginInfo->m_nsUserCode;
    const Recent recent = GetRecentAccount();
    return recent.m_bGetInfoSuc ? recent.m_nsUserCode : std::string();
}

std::string QMVJYLoginInfo::GetRectUserName()
{
    if (g_curJYLoginInfo && g_curJYLoginInfo->m_bGetInfoSuc)
        return g_curJYLoginInfo->m_nsUserName;
    const Recent recent = GetRecentAccount();
    return recent.m_bGetInfoSuc ? recent.m_nsUserName : std::string();
}

// --- QMVJYAccountOperate

std::vector<ZJAccountInfo>& QMVJYAccountOperate::ListOfKind(int kind)
{
    // 16 selects margin and 4 futures; every other number, including 1, means the stock list.
    // IndexOfKind must split the kinds the same way, since its index is used on this list.
    return kind == 16 ? g_RZRQZjAccountArray : kind == 4 ? g_QHZjAccountArray : g_ZJAccountArray;
}

int& QMVJYAccountOperate::IndexOfKind(int kind)
{
    return kind == 16 ? g_nRZRQAccountIndex : kind == 4 ? g_nQHAccountIndex : g_AccountIndex;
}

namespace
{
const ZJAccountInfo* CurrentOf(int kind)
{
    const auto& list = QMVJYAccountOperate::ListOfKind(kind);
    const int index = QMVJYAccountOperate::IndexOfKind(kind);
    // The index is stored apart from the list and may be -1 or past the end, hence the check on
    // each use. The pointer is valid only until the list changes.
    return index >= 0 && index < int(list.size()) ? &list[std::size_t(index)] : nullptr;
}
} // namespace

const ZJAccountInfo* QMVJYAccountOperate::GetCurrentLoinZJAccount()
{
    return CurrentOf(1);
}
const ZJAccountInfo* QMVJYAccountOperate::GetCurrentLoginQHAccount()
{
    return CurrentOf(4);
}
const ZJAccountInfo* QMVJYAccountOperate::GetCurrentLoginRZRQAccount()
{
    return CurrentOf(16);
}

const ZJAccountInfo* QMVJYAccountOperate::GetCurrentLoinAccount()
{
    // Looks in the list of logins, using the switcher's index, and not in the account lists by
    // kind.
    if (g_JYCurrentAccountIndex < 0 || g_JYCurrentAccountIndex >= int(g_LoginAccountArray.size()))
        return nullptr;
    return &g_LoginAccountArray[std::size_t(g_JYCurrentAccountIndex)]->m_ZjAccountInfo;
}

const ZJAccountInfo* QMVJYAccountOperate::GetCurrentAccount(int kind, int index)
{
    // An index of 0 or more also becomes the selected one, even when it lies past the end, in
    // which case null is returned. A negative index only reads the present selection.
    if (index >= 0)
        IndexOfKind(kind) = index;
    return CurrentOf(kind);
}

// Looks up an entry without selecting it. Kinds other than 1 and 4 give null, so margin accounts
// cannot be fetched this way.
const ZJAccountInfo* QMVJYAccountOperate::GetZJAccountByIndex(int index, int type)
{
    if (type != 4 && type != 1)
        return nullptr;
    const auto& list = ListOfKind(type);
    return index >= 0 && index < int(list.size()) ? &list[std::size_t(index)] : nullptr;
}

// Not a pure lookup: a login without a slot claims one here. Null gives -1.
int QMVJYAccountOperate::GetTokenIndex(QMVJYLoginInfo* login)
{
    return login ? login->GetTokenIndex() : -1;
}

// Null equals nothing, not even another null.
bool QMVJYAccountOperate::CompareTwoAccountInfo(const ZJAccountInfo* left, const ZJAccountInfo* right)
{
    return left && right && QMVSameZJAccount(*left, *right);
}

int QMVJYAccountOperate::FindLoginAccountIndex(const ZJAccountInfo* info)
{
    for (std::size_t i = 0; i < g_LoginAccountArray.size(); ++i)
        if (CompareTwoAccountInfo(&g_LoginAccountArray[i]->m_ZjAccountInfo, info))
            return int(i);
    return -1;
}

// Compares addresses without following the given pointer, whereas FindLoginAccountIndex compares
// the account's contents.
int QMVJYAccountOperate::FindLoginAccountIndexByLogin(const QMVJYLoginInfo* login)
{
    for (std::size_t i = 0; i < g_LoginAccountArray.size(); ++i)
        if (g_LoginAccountArray[i].get() == login)
            return int(i);
    return -1;
}

int QMVJYAccountOperate::CanChangeToAccount(const ZJAccountInfo* info)
{
    const int index = FindLoginAccountIndex(info);
    if (index >= 0)
        return index;
    QMVTradeMessage("当前切换到的资金帐号已经不在您的帐号列表中了，无法继续登录。为了安全此帐号将被清楚登录状态！");
    DelLoginAccount(info);
    return -1;
}

int QMVJYAccountOperate::ChangeLoginAccountByIndex(int index)
{
    if (index < 0 || index >= int(g_LoginAccountArray.size()))
        return 0;
    return ChangeLoginAccount(g_LoginAccountArray[std::size_t(index)].get());
}

int QMVJYAccountOperate::ChangeLoginAccount(QMVJYLoginInfo* login)
{
    // Checked before login is used: a null or outdated pointer is not found in the list and ends
    // here.
    if (FindLoginAccountIndexByLogin(login) < 0)
        return 0;
    // Returns 0 when the account is already the current one, so 0 does not always mean that a
    // switch failed.
    if (CompareTwoAccountInfo(&login->m_ZjAccountInfo, GetCurrentLoinAccount()))
        return 0;
    return OnTradeLoginAccount(login);
}

int QMVJYAccountOperate::OnTradeLoginAccount(QMVJYLoginInfo* login)
{
    if (!login)
        return 0;
    const int p = CanChangeToAccount(&login->m_ZjAccountInfo);
    if (p < 0)
        return 0;
    // Moves the stock list's selection to the same account; if the account is not in that list,
    // the selection stays where it was.
    for (std::size_t i = 0; i < g_ZJAccountArray.size(); ++i)
        if (QMVSameZJAccount(g_ZJAccountArray[i], login->m_ZjAccountInfo))
        {
            g_AccountIndex = int(i);
            break;
        }
    g_JYLoginAccountIndex = p;
    g_JYCurrentAccountIndex = p;
    // The index must be set before the call below, which derives everything else from it.
    g_curJyLoginIndex = p;
    QMVJYLoginInfo::GetCurJYLoginInfo();
    // The account on show is the account whose token goes out.
    g_nsCurLoginAccount = login->m_nsAccount;
    return 1;
}

// Logs out the first login whose account matches, and returns 0 when there is none.
int QMVJYAccountOperate::DelLoginAccount(const ZJAccountInfo* info)
{
    if (!info)
        return 0;
    for (std::size_t i = 0; i < g_LoginAccountArray.size(); ++i)
        if (QMVSameZJAccount(g_LoginAccountArray[i]->m_ZjAccountInfo, *info))
            return QMVJYLoginInfo::SetLoginOutAccount(int(i));
    return 0;
}

// One entry for each login in list order, so a position here is an index that
// ChangeLoginAccountByIndex accepts.
std::vector<std::string> QMVJYAccountOperate::GetLoginAccountString()
{
    std::vector<std::string> out;
    out.reserve(g_LoginAccountArray.size());
    for (const auto& login : g_LoginAccountArray)
        out.emplace_back(login->m_ZjAccountInfo.m_szAccount);
    return out;
}

// Masks the middle of a text for display; nothing can be turned back from the result. Type 0 and
// texts under four characters come back unchanged.
std::string QMVJYAccountOperate::EncryptString(const char* text, int encryType, int /*format*/)
{
    if (!text || !*text)
        return {};
    const QString value = QString::fromUtf8(text);
    const qsizetype length = value.size();
    if (length < 4 || encryType == 0)
        return text;
    // Leaves two stars for an even length and three for an odd one: "12345678" keeps 3 on each
    // side and gives "123**678", "1234567" keeps 2 and gives "12***67".
    const qsizetype keep = length / 2 - 1;
    return (value.left(keep) + QString(length - 2 * keep, QLatin1Char('*')) + value.right(keep)).toStdString();
}

// Adds to the list in memory only, and ignores an account already there; storing it takes a call
// to SaveHandleAccountList.
void QMVJYAccountOperate::AddHandleAccount(std::string_view account, int /*kind*/, std::vector<QMVCHqDataBuffer>& list)
{
    if (std::none_of(list.begin(), list.end(), [&](const QMVCHqDataBuffer& b) { return b.View() == account; }))
        list.emplace_back(account);
}

// Returns 0 when the account was removed and the shorter list saved, and 1 when there was nothing
// to remove.
int QMVJYAccountOperate::DelHandleAccount(const char* account, int kind, std::vector<QMVCHqDataBuffer>& list)
{
    if (!account || !*account)
        return 1;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const QMVCHqDataBuffer& b) { return b.View() == std::string_view(account); });
    if (it == list.end())
        return 1;
    list.erase(it);
    SaveHandleAccountList(kind, list);
    return 0;
}

int QMVJYAccountOperate::DelAccountListAll(int kind, std::vector<QMVCHqDataBuffer>& list)
{
    // Stores the list exactly as passed in, so entries still in it are kept.
    SaveHandleAccountList(kind, list);
    return 0;
}

void QMVJYAccountOperate::LoadHandleAccountList(int kind, std::vector<QMVCHqDataBuffer>& list)
{
    // The first argument of the calls below selects the direction: 0 here to load, 1 in
    // SaveHandleAccountList to save.
    list.clear();
    if (kind == 16)
        QMVServerListDeal::SaveAddLoadRZRQAccountList(0, list);
    else if (kind == 4)
        QMVServerListDeal::SaveAddLoadQHAccountList(0, list);
    else
        QMVServerListDeal::SaveAddLoadJYAccountList(0, list);
}

void QMVJYAccountOperate::SaveHandleAccountList(int kind, std::vector<QMVCHqDataBuffer>& list)
{
    if (kind == 16)
        QMVServerListDeal::SaveAddLoadRZRQAccountList(1, list);
    else if (kind == 4)
        QMVServerListDeal::SaveAddLoadQHAccountList(1, list);
    else
        QMVServerListDeal::SaveAddLoadJYAccountList(1, list);
}

// Appends the stored accounts to the list of that kind without looking for duplicates. Returns the
// list's new total, not the number added: 2 accounts present and 3 usable entries give 5.
int QMVJYAccountOperate::AddHandleAccountList(int kind, const std::vector<QMVCHqDataBuffer>& list)
{
    auto& accounts = ListOfKind(kind);
    // Stays empty when there is no system configuration; the accounts are then built without a
    // branch.
    std::string branch;
    if (g_pSystermConfig)
        branch = std::string(kind == 16  ? g_pSystermConfig->m_strRZRQYYBCode.View()
                             : kind == 4 ? g_pSystermConfig->m_strQHYYBCode.View()
                                         : g_pSystermConfig->m_sYYBCode.View());
    for (const QMVCHqDataBuffer& entry : list)
    {
        if (entry.IsEmpty())
            continue;
        ZJAccountInfo info = QMVLocalZJAccount(entry.View(), branch);
        // Margin accounts get their type text here, replacing whatever QMVLocalZJAccount put in
        // that field.
        if (kind == 16)
            CopyText(info.m_szAccountType, sizeof(info.m_szAccountType), "RZRQZJACCOUNT");
        accounts.push_back(info);
    }
    return int(accounts.size());
}
