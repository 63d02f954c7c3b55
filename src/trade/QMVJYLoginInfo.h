#pragma once

#include "platform/Secret.h"
#include "protocol/QMVTradeRecords.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVTradeLoginRecords.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QMVCJyDataParse;

// One logged-in trading account.
class QMVJYLoginInfo
{
public:
    QMVJYLoginInfo();
    ~QMVJYLoginInfo();
    QMVJYLoginInfo(const QMVJYLoginInfo&) = delete;
    QMVJYLoginInfo& operator=(const QMVJYLoginInfo&) = delete;

    // The token slot of this login, claiming the lowest free one of 1 to 9.
    int GetTokenIndex();
    // Copies the record (none: zeroes it); 1 with a record, 0 without.
    int SetAccountInfo(const ZJAccountInfo* info);
    // Returns the record to empty: passwords wiped, its token slot freed.
    void RemoveAllInfo();

    // The login list.
    static int SetLoginInAccount(const QMVCJyDataParse& reply, std::string_view password, const ZJAccountInfo* info,
                                 const JYLoginData* sent = nullptr);
    static void GetCurJYLoginInfo();
    static int SetLoginOutAccount(int index);
    static int SetLoginAllOut();
    static int GetLoginIndexOfAyJYLogin(std::string_view fundAccount);
    static QMVJYLoginInfo* GetJYLoginInfo(std::string_view fundAccount);
    static int GetJyAccountList(std::vector<std::string>& out);
    static std::string HideFund(std::string_view text);
    static int getcreditfund();
    static bool iscreditfund(const QMVCJyDataParse& reply);
    static void SetFundRiskLevel(int level, std::string_view name);
    static void SetCurJyLoginInfoScore(const QMVCJyDataParse& reply);
    static void SaveMoreBankToDealerInfo(const QMVCJyDataParse* reply);
    static void SaveMoreAccountToDealerInfo(const QMVCJyDataParse* reply) { SaveMoreBankToDealerInfo(reply); }
    static void SaveBankToDealerInfo(QMVJYLoginInfo* login, const QMVCJyDataParse* reply);
    // Whether a login of the list holds the transfer model.
    static bool HoldsTransform(const QMVCardBankTransform* model);
    static void SetSysLoginInfoData(int slot);
    static int SetAccountList(const QMVCJyDataParse& reply, int kind);
    static int DelAccountIndex(int index, int kind);

    // The recent account: what a login screen shows before anybody logs in.
    struct Recent
    {
        bool m_bGetInfoSuc = false;
        std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> m_ayAccountList;
        std::string m_nsUserCode;
        std::string m_nsUserName;
    };
    // Stores the login's filed flag, account list, customer code and name,
    // never a password, token or transfer model.
    static bool SetRecentAccount(const QMVJYLoginInfo* login);
    static Recent GetRecentAccount();
    static void SetDefaultAccount(std::string_view account);
    static std::string GetDefaultAccount();
    static const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>* GetRectAccountList();
    static std::string GetRectUserCode();
    static std::string GetRectUserName();

    char m_bGetInfoSuc = 0;
    std::string m_nsAccount;
    std::string m_nsPassword;
    std::string m_nsFundAccount;
    ZJAccountInfo m_ZjAccountInfo{};
    std::string m_nsUserCode;
    std::string m_nsKHBranch;
    std::string m_nsUserName;
    std::string m_nsScore;
    std::string m_nsUserLevel;
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> m_ayAccountList;
    int m_FundTradefxjb = -1;
    std::string m_FundTradefxmc;
    int m_nSigned = 0;
    std::unique_ptr<QMVCardBankTransform> m_pBDTranseInfo;
    std::unique_ptr<QMVCardBankTransform> m_pAccountTranseInfo;
    std::unique_ptr<QMVCardBankTransform> m_pBDTranseInfoRZRQ;
    int m_TokenID = 0;
    int m_iCreditFund = 0;
    char m_bSupportDFCG = 0;
    // The account's dynamic key, as the server last answered it.
    std::string m_nsDynKey;
    // The login as it was sent, repeated when the link comes back.
    JYLoginData m_loginData{};
};

// The trading session's token slots: 0 serves a login without a slot of its
// own; a slot whose text is empty is free.
extern std::array<std::string, 10> g_aJYTokenSlots;

// The logins and the current one.
extern std::vector<std::unique_ptr<QMVJYLoginInfo>> g_LoginAccountArray;
extern int g_curJyLoginIndex;
extern QMVJYLoginInfo* g_curJYLoginInfo;
extern int g_JYLoginAccountIndex;
extern int g_JYCurrentAccountIndex;
extern std::string g_nsJyAccount;
extern std::string g_nsJyAccountPW;

// The account lists of each kind with their current indexes, and the branch,
// firm and account-type lists.
extern std::vector<ZJAccountInfo> g_ZJAccountArray;
extern int g_AccountIndex;
extern std::vector<ZJAccountInfo> g_QHZjAccountArray;
extern int g_nQHAccountIndex;
extern std::vector<ZJAccountInfo> g_RZRQZjAccountArray;
extern int g_nRZRQAccountIndex;
extern std::vector<CodeNameInfo> g_YYBListArray;
extern std::vector<CodeNameInfo> g_ZQGSListArray;
extern std::vector<CodeNameInfo> g_AccountTypeArray;

// Texts of the last logins.
extern std::string g_nsZJAccount;
extern std::string g_nsCurLoginAccount;
extern std::string g_nsJyCurAccount;
extern std::string g_nsJyCurAccountPW;
extern std::string g_nsDynKey;
extern std::string g_nsRZRQAccount;
extern std::string g_nsReserveMsg;
extern std::string g_nsLastNetAddr;
extern std::string g_nsLastLoginTime;

// Operations over the logged-in accounts and the account lists.
class QMVJYAccountOperate
{
public:
    static const ZJAccountInfo* GetCurrentLoinZJAccount();
    static const ZJAccountInfo* GetCurrentLoginQHAccount();
    static const ZJAccountInfo* GetCurrentLoginRZRQAccount();
    static const ZJAccountInfo* GetCurrentLoinAccount();
    static const ZJAccountInfo* GetCurrentAccount(int kind, int index);
    static const ZJAccountInfo* GetZJAccountByIndex(int index, int type);
    static int GetTokenIndex(QMVJYLoginInfo* login);
    static int FindLoginAccountIndex(const ZJAccountInfo* info);
    static int FindLoginAccountIndexByLogin(const QMVJYLoginInfo* login);
    static bool CompareTwoAccountInfo(const ZJAccountInfo* left, const ZJAccountInfo* right);
    static int CanChangeToAccount(const ZJAccountInfo* info);
    static int ChangeLoginAccountByIndex(int index);
    static int ChangeLoginAccount(QMVJYLoginInfo* login);
    static int OnTradeLoginAccount(QMVJYLoginInfo* login);
    static int DelLoginAccount(const ZJAccountInfo* info);
    static std::vector<std::string> GetLoginAccountString();
    static std::string EncryptString(const char* text, int encryType, int format);

    static void AddHandleAccount(std::string_view account, int kind, std::vector<QMVCHqDataBuffer>& list);
    static int DelHandleAccount(const char* account, int kind, std::vector<QMVCHqDataBuffer>& list);
    static int DelAccountListAll(int kind, std::vector<QMVCHqDataBuffer>& list);
    static void LoadHandleAccountList(int kind, std::vector<QMVCHqDataBuffer>& list);
    static void SaveHandleAccountList(int kind, std::vector<QMVCHqDataBuffer>& list);
    static int AddHandleAccountList(int kind, const std::vector<QMVCHqDataBuffer>& list);

    static std::vector<ZJAccountInfo>& ListOfKind(int kind);
    static int& IndexOfKind(int kind);
};
