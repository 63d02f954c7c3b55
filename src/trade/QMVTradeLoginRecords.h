#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "protocol/QMVTradeRecords.h"

#include <string_view>
#include <vector>

// The records that carry a trading login and the account lists between the
// login screens and the account requester. Texts are zero-ended byte strings
// in fixed arrays: a field of n bytes holds at most n - 1 bytes of text, and
// longer input is cut to fit.

// The request for an account's dynamic key (Action 78 with ContactID).
struct GetDynKeyData
{
    int32_t m_nKey;
    char m_szMobileCode[64];
    char m_szContactID[64];
    char m_bHaveIMEI;
};

// One trading account of an account list. The account number comes first, so
// the record's address is also the account text.
struct ZJAccountInfo
{
    char m_szAccount[64];
    char m_szAccountType[64];
    char m_szExtra[64];
    char m_szCellIndex[64]; // branch code
    char m_szRemark[127];
    char m_cComPwd;     // '1': the account needs the communication password
    char m_cCreditFund; // 1: a margin (credit) account
};

// One entry of the broker, branch and account-type lists: screens show the
// name and send the code.
struct CodeNameInfo
{
    char m_szCode[64];
    char m_szName[128];
};

// The account type of an account typed on this device.
inline constexpr const char* kZJAccountType = "ZJACCOUNT";

// An account from a row of the account-list reply: columns 0 account, 1
// type, 2 branch, 3 remark, 4 (first character) the communication-password
// mark, 6 the extra text when the row has more than 6 columns and it is not
// empty. False, the record untouched, for a row of fewer than 4 columns.
bool QMVZJAccountFromRow(const std::vector<QMVCHqDataBuffer>& row, ZJAccountInfo* out);
// An account typed on this device: the account, "ZJACCOUNT", the kind's
// branch code, nothing else.
ZJAccountInfo QMVLocalZJAccount(std::string_view account, std::string_view cellIndex);
// Two records denote the same account when account and branch are equal.
bool QMVSameZJAccount(const ZJAccountInfo& a, const ZJAccountInfo& b);

// Broker or branch entries from the first two columns of the list reply's
// rows; rows of fewer than two columns are skipped.
std::vector<CodeNameInfo> QMVCodeNameList(const std::vector<std::vector<QMVCHqDataBuffer>>& grid);
// Account types from the branch list's "accounttype" value: code and name
// pairs separated by "|" ("ZJACCOUNT|资金账号|..."); an odd last code is
// dropped.
std::vector<CodeNameInfo> QMVAccountTypeList(std::string_view text);

// The login record a login screen sends: the receiving screen's key, the
// account, type and branch of the account, the passwords and the kind (1
// stock, 4 futures, 16 margin); every other field zero.
JYLoginData QMVMakeLoginData(int32_t nKey, const ZJAccountInfo& account, std::string_view password,
                             std::string_view commPassword, int32_t nLoginType);
// The direct login of the add-account screen: a stock login with the type
// code, branch, account and password.
JYLoginData QMVMakeAddAccountLogin(int32_t nKey, std::string_view accountType, std::string_view cellIndex,
                                   std::string_view account, std::string_view password);
// Wipes a record holding passwords, in a way the compiler keeps.
void QMVClearLoginData(JYLoginData* data);
