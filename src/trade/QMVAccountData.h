#pragma once

#include "trade/QMVBaseJYComm.h"
#include "trade/QMVTradeLoginRecords.h"

#include <optional>
#include <string>
#include <string_view>

// The dynamic-token record.
struct DynToken_QL
{
    int32_t m_nKey;
    char m_szAccount[64];
    char m_szAccountType[64];
    char m_szCellIndex[64];
    char m_szDynPwd1[32];
    char m_szDynPwd2[32];
    int32_t m_nTokenStatus;
    int32_t m_nDirection;
    char m_szPassword[64];
    char m_szCommPassword[64];
};

// The requester of the login and account screens: trade logins, the account,
// branch and firm lists, saved accounts, further fund accounts, the holdings
// summary, tokens, and the server watch list.
class QMVAccountData : public QMVBaseJYComm
{
public:
    QMVAccountData();
    ~QMVAccountData() override;

    // The setters make the record's m_nKey (the screen) the delegate only
    // when given one, and key the record to this requester.
    void setM_pLoginData(const JYLoginData& data, CJYBaseMSg* screen = nullptr);
    void setM_pDelAccountData(const DelAccountData& data);
    void setM_pYYBListData(const GetYYBListData& data);
    void setM_pAddAccountData(const AddAccountData& data);
    void setM_pDynKeyData(const GetDynKeyData& data);

    bool Login();
    bool RZRQLogin();
    void QHLogin() {}
    bool RequestAccount();
    bool RequestQSList();
    bool RequestYYBList();
    bool RequestAddAccount();
    bool RequestDelAccount();
    bool InquireMoreAccount(int id);
    // Asks for the account's dynamic key (Action 78 with the ContactID).
    bool RequestDynKey();
    bool RequestDynToken();
    bool OnDynTokenLogin(const JYLoginData& data);
    bool OnHeartLockSet(const JYLoginData& data, int lockType, std::string_view dynpwd1, std::string_view dynpwd2);
    bool DynTokenStatus(const DynToken_QL& data);
    bool DynTokenTimerSync(const DynToken_QL& data);
    bool firstApplyToken(std::string_view accountType, std::string_view account, std::string_view password,
                         std::string_view cellIndex);
    bool UpdateToken(std::string_view accountType, std::string_view account, std::string_view password,
                     std::string_view cellIndex);
    bool CancelToken(std::string_view accountType, std::string_view account, std::string_view password,
                     std::string_view cellIndex, std::string_view khbranch);
    bool GetUserStockByServer(int start, int maxCount, int group);
    bool AddDelUserStockByServer(std::string_view code, int direction, int pos, int group);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    void OnAnswersLost(bool linkDropped) override;
    void GetJYLoginData(const QMVCJyDataParse& reply);
    void GetRZRQLoginData(const QMVCJyDataParse& reply);
    void GetQHLoginData(const QMVCJyDataParse& reply);
    // The steps of OnCommNotify.
    void TakeRefusal(const QMVCJyDataParse& reply);
    void TakeLogin(const QMVCJyDataParse& reply);
    void TakeAccountReply(const QMVCJyDataParse& reply);
    void TakeActionReply(const QMVCJyDataParse& reply);
    void GetAccountData(const QMVCJyDataParse& reply);
    void GetZQGSData(const QMVCJyDataParse& reply);
    void GetYYBData(const QMVCJyDataParse& reply);
    void GetInquireMoreAccountData(const QMVCJyDataParse& reply);
    void GetCCStockData(const QMVCJyDataParse& reply);
    void GetDynKeyAnswer(const QMVCJyDataParse& reply);
    void GetUserStockByServerData(const QMVCJyDataParse& reply);

    // The watch-list check values, "v0|v1|...|".
    static std::optional<QMVCHqDataBuffer> LoadAllUserStockCRC();
    static std::optional<QMVCHqDataBuffer> LoadUserStockCRC(int group);
    static bool SaveUserStockCRC(int group, const QMVCHqDataBuffer& crc);

    JYLoginData m_pLoginData{};
    DelAccountData m_pDelAccountData{};
    GetYYBListData m_pYYBListData{};
    AddAccountData m_pAddAccountData{};
    GetDynKeyData m_pDynKeyData{};

private:
    bool Send(int built);
    bool SendLines(std::string_view action, std::initializer_list<std::pair<std::string_view, std::string_view>> lines,
                   int32_t key);
    // The account record a login reply belongs to: the one whose account and
    // branch were sent.
    const ZJAccountInfo* SentAccount(int kind) const;
    // The record the link repeats, as it was before a login that may be
    // refused.
    JYLoginData m_previousLoginInfo{};
    bool m_bLoginPending = false;
};
