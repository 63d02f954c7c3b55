#include "trade/QMVAccountData.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVDecimal.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVTextUtil.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerListDeal.h"
#include "platform/Secret.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/core/QMVCMsgWnd.h"
#include "trade/QMVJYLoginInfo.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace
{

void CopyText(char* field, std::size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

QString CrcPath()
{
    const QMVCHqDataBuffer folder = QMVCMacFilePath::GetFileName(0, 0x18000000);
    return QString::fromUtf8(folder.View()) + QStringLiteral("/UserStockCRC.dat");
}

bool LoginSafe(const JYLoginData& data)
{
    for (const char* text :
         {data.m_accountType, data.m_account, data.m_cellIndex, data.m_strPwd, data.m_strCommPwd, data.m_strDtPwd})
        if (!QMVTradeValueSafe(text))
            return false;
    return true;
}

// The record on show becomes the login given; its change mark is the link's
// own and stays as the link last set it.
void ShowLogin(const JYLoginData& login)
{
    if (!g_pJyLoginInfo)
        return;
    const int32_t change = g_pJyLoginInfo->m_nChange;
    *g_pJyLoginInfo = login;
    g_pJyLoginInfo->m_nChange = change;
}

} // namespace

QMVAccountData::QMVAccountData() = default;

QMVAccountData::~QMVAccountData()
{
    QMVClearLoginData(&m_pLoginData);
    QMVClearLoginData(&m_previousLoginInfo);
    // A memset here, on a record about to die, may be left out by the
    // optimiser; the passwords must not be.
    qmv::WipeRecord(m_pAddAccountData);
}

void QMVAccountData::OnAnswersLost(bool linkDropped)
{
    // A login that can no longer be answered keeps no copy of the login it
    // was to replace. On a dropped link it is taken as refused: the login it
    // was to replace stands again, as the reconnection repeats it. A link
    // that stays up may still accept it, and files it from the record then.
    if (!m_bLoginPending)
        return;
    m_bLoginPending = false;
    if (linkDropped)
        ShowLogin(m_previousLoginInfo);
    QMVClearLoginData(&m_previousLoginInfo);
}

void QMVAccountData::setM_pLoginData(const JYLoginData& data, CJYBaseMSg* screen)
{
    if (screen)
        setm_pDelegate(screen);
    QMVClearLoginData(&m_pLoginData);
    m_pLoginData = data;
    m_pLoginData.m_nKey = m_nKey;
}

void QMVAccountData::setM_pDelAccountData(const DelAccountData& data)
{
    m_pDelAccountData = data;
    m_pDelAccountData.m_nKey = m_nKey;
}

void QMVAccountData::setM_pYYBListData(const GetYYBListData& data)
{
    m_pYYBListData = data;
    m_pYYBListData.m_nKey = m_nKey;
}

void QMVAccountData::setM_pAddAccountData(const AddAccountData& data)
{
    m_pAddAccountData = data;
    m_pAddAccountData.m_nKey = m_nKey;
}

void QMVAccountData::setM_pDynKeyData(const GetDynKeyData& data)
{
    m_pDynKeyData = data;
    m_pDynKeyData.m_nKey = m_nKey;
}

bool QMVAccountData::Send(int built)
{
    if (built <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    OnSendDataStatus(true);
    return true;
}

bool QMVAccountData::SendLines(std::string_view action,
                               std::initializer_list<std::pair<std::string_view, std::string_view>> lines, int32_t key)
{
    m_strSending.Empty();
    QMVCHqDataBuffer text;
    text.AddStr("Action=" + std::string(action) + "\r\n");
    for (const auto& [name, value] : lines)
    {
        if (!QMVTradeValueSafe(value))
            return Send(0);
        // Appended piece by piece: a joined copy would be freed with a
        // password in it.
        text.AddStr(name);
        text.AddStr(std::string_view("="));
        text.AddStr(value);
        text.AddStr(std::string_view("\r\n"));
    }
    m_strSending.AddStr(text.View());
    QMVExchangeDealRequest::AddHeader(key, &m_strSending);
    return Send(1);
}

bool QMVAccountData::Login()
{
    m_strSending.Empty();
    if (!LoginSafe(m_pLoginData))
        return Send(0);
    if (QMVExchangeDealRequest::JYLogin(m_pLoginData, &m_strSending) <= 0)
        return Send(0);
    // The link files an accepted login from g_pJyLoginInfo; a refused one
    // puts the former record back.
    if (g_pJyLoginInfo)
    {
        if (!m_bLoginPending)
            m_previousLoginInfo = *g_pJyLoginInfo;
        ShowLogin(m_pLoginData);
        m_bLoginPending = true;
    }
    return Send(1);
}

bool QMVAccountData::RZRQLogin()
{
    m_strSending.Empty();
    if (!LoginSafe(m_pLoginData))
        return Send(0);
    return Send(QMVExchangeDealRequest::RZRQLogin(m_pLoginData, &m_strSending));
}

bool QMVAccountData::RequestAccount()
{
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::GetAccount(m_nKey, &m_strSending));
}

bool QMVAccountData::RequestQSList()
{
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::GetQSList(m_nKey, &m_strSending));
}

bool QMVAccountData::RequestYYBList()
{
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::GetYYBList(m_pYYBListData, &m_strSending));
}

bool QMVAccountData::RequestAddAccount()
{
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::AddAccount(m_pAddAccountData, &m_strSending));
}

bool QMVAccountData::RequestDelAccount()
{
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::DelAccount(m_pDelAccountData, &m_strSending));
}

bool QMVAccountData::InquireMoreAccount(int id)
{
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::InquireMoreAccount(m_nKey, &m_strSending, id));
}

bool QMVAccountData::RequestDynKey()
{
    const std::string_view contact(m_pDynKeyData.m_szContactID,
                                   strnlen(m_pDynKeyData.m_szContactID, sizeof m_pDynKeyData.m_szContactID));
    return SendLines("78", {{"ContactID", contact}}, m_nKey);
}

bool QMVAccountData::RequestDynToken()
{
    m_strSending.Empty();
    if (!LoginSafe(m_pLoginData))
        return Send(0);
    return Send(QMVExchangeDealRequest::JYMLogin(m_pLoginData, &m_strSending));
}

bool QMVAccountData::OnDynTokenLogin(const JYLoginData& d)
{
    const std::string direction = std::to_string(d.m_nDirection);
    return SendLines("681",
                     {{"account", d.m_account},
                      {"Direction", direction},
                      {"ComPassword", d.m_strCommPwd},
                      {"accounttype", d.m_accountType},
                      {"YybCode", d.m_cellIndex},
                      {"password", d.m_strPwd}},
                     m_nKey);
}

bool QMVAccountData::OnHeartLockSet(const JYLoginData& d, int lockType, std::string_view dynpwd1,
                                    std::string_view dynpwd2)
{
    const std::string direction = std::to_string(d.m_nDirection);
    if (lockType == 0)
        return SendLines("682",
                         {{"dynpwd1", dynpwd1},
                          {"dynpwd2", dynpwd2},
                          {"account", d.m_account},
                          {"Direction", direction},
                          {"ComPassword", d.m_strCommPwd},
                          {"accounttype", d.m_accountType},
                          {"YybCode", d.m_cellIndex},
                          {"password", d.m_strPwd}},
                         m_nKey);
    return SendLines("683",
                     {{"dynpwd", dynpwd1},
                      {"tokenstatus", lockType == 1 ? "7" : "0"},
                      {"account", d.m_account},
                      {"Direction", direction},
                      {"ComPassword", d.m_strCommPwd},
                      {"accounttype", d.m_accountType},
                      {"YybCode", d.m_cellIndex},
                      {"password", d.m_strPwd}},
                     m_nKey);
}

bool QMVAccountData::DynTokenStatus(const DynToken_QL& d)
{
    const std::string status = std::to_string(d.m_nTokenStatus);
    const std::string direction = std::to_string(d.m_nDirection);
    return SendLines("683",
                     {{"YybCode", d.m_szCellIndex},
                      {"account", d.m_szAccount},
                      {"accounttype", d.m_szAccountType},
                      {"dynpwd", d.m_szDynPwd1},
                      {"tokenstatus", status},
                      {"Direction", direction},
                      {"ComPassword", d.m_szCommPassword},
                      {"password", d.m_szPassword}},
                     d.m_nKey);
}

bool QMVAccountData::DynTokenTimerSync(const DynToken_QL& d)
{
    const std::string direction = std::to_string(d.m_nDirection);
    return SendLines("682",
                     {{"YybCode", d.m_szCellIndex},
                      {"account", d.m_szAccount},
                      {"accounttype", d.m_szAccountType},
                      {"dynpwd1", d.m_szDynPwd1},
                      {"dynpwd2", d.m_szDynPwd2},
                      {"Direction", direction},
                      {"ComPassword", d.m_szCommPassword},
                      {"password", d.m_szPassword}},
                     d.m_nKey);
}

namespace
{
JYLoginData TokenRecord(int32_t key, std::string_view type, std::string_view account, std::string_view password,
                        std::string_view cellIndex)
{
    JYLoginData data{};
    data.m_nKey = key;
    CopyText(data.m_accountType, sizeof(data.m_accountType), type);
    CopyText(data.m_account, sizeof(data.m_account), account);
    CopyText(data.m_strPwd, sizeof(data.m_strPwd), password);
    CopyText(data.m_cellIndex, sizeof(data.m_cellIndex), cellIndex);
    return data;
}
} // namespace

bool QMVAccountData::firstApplyToken(std::string_view type, std::string_view account, std::string_view password,
                                     std::string_view cellIndex)
{
    JYLoginData data = TokenRecord(m_nKey, type, account, password, cellIndex);
    m_strSending.Empty();
    const bool ok = LoginSafe(data) ? Send(QMVExchangeDealRequest::TokeyApply(data, &m_strSending)) : Send(0);
    QMVClearLoginData(&data);
    return ok;
}

bool QMVAccountData::UpdateToken(std::string_view type, std::string_view account, std::string_view password,
                                 std::string_view cellIndex)
{
    JYLoginData data = TokenRecord(m_nKey, type, account, password, cellIndex);
    m_strSending.Empty();
    const bool ok = LoginSafe(data) ? Send(QMVExchangeDealRequest::TokenUpdate(data, &m_strSending)) : Send(0);
    QMVClearLoginData(&data);
    return ok;
}

bool QMVAccountData::CancelToken(std::string_view type, std::string_view account, std::string_view password,
                                 std::string_view cellIndex, std::string_view khbranch)
{
    JYLoginData data = TokenRecord(m_nKey, type, account, password, cellIndex);
    CopyText(data.m_strDtPwd, sizeof(data.m_strDtPwd), khbranch);
    m_strSending.Empty();
    const bool ok = LoginSafe(data) ? Send(QMVExchangeDealRequest::TokeyCancel(data, &m_strSending)) : Send(0);
    QMVClearLoginData(&data);
    return ok;
}

bool QMVAccountData::GetUserStockByServer(int start, int maxCount, int group)
{
    GetUserStockData data{};
    data.m_nKey = m_nKey;
    const bool multi = g_pSystermConfig && g_pSystermConfig->m_nMuliUserStock;
    data.m_cMulti = multi ? 1 : 0;
    data.m_cMulti2 = data.m_cMulti;
    data.m_cAlways1 = 1;
    if (multi)
        data.m_cGroup = int8_t(group);
    if (const auto crc = LoadUserStockCRC(group))
        CopyText(data.m_szCRC, sizeof(data.m_szCRC), crc->View());
    data.m_nStart = start;
    data.m_nMaxCount = maxCount;
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::GetUserStockByServer(data, &m_strSending));
}

bool QMVAccountData::AddDelUserStockByServer(std::string_view code, int direction, int pos, int group)
{
    AddDelUserStockData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szCode, sizeof(data.m_szCode), code);
    const bool multi = g_pSystermConfig && g_pSystermConfig->m_nMuliUserStock;
    if (multi)
        data.m_cGroup = int8_t(group);
    data.m_cDirection = int8_t(direction);
    data.m_cPos = int8_t(pos);
    data.m_cMulti = multi ? 1 : 0;
    m_strSending.Empty();
    return Send(QMVExchangeDealRequest::AddDelUserStockByServer(data, &m_strSending));
}

unsigned QMVAccountData::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    OnRecvDataStatus();
    const int errorNo = reply->GetErrorNo();
    const bool login = reply->IsJYLogin() || reply->IsQHLogin() || reply->IsRZRQLogin();
    if (login && m_bLoginPending)
    {
        // A refused login puts back the login it was to replace.
        m_bLoginPending = false;
        if (errorNo < 0)
            ShowLogin(m_previousLoginInfo);
        QMVClearLoginData(&m_previousLoginInfo);
    }
    if (errorNo < 0)
    {
        TakeRefusal(*reply);
        return 0;
    }
    if (reply->IsGetAccount())
    {
        GetAccountData(*reply);
        return 0;
    }
    TakeLogin(*reply);
    TakeAccountReply(*reply);
    TakeActionReply(*reply);
    return 0;
}

void QMVAccountData::TakeRefusal(const QMVCJyDataParse& reply)
{
    QMVShowRefusal(reply);
    if (reply.IsAction("340"))
    {
        if (g_curJYLoginInfo)
            g_curJYLoginInfo->m_bSupportDFCG = 0;
        GetInquireMoreAccountData(reply);
    }
    // The screen waiting for the key goes on without it.
    if (reply.IsAction("78"))
        SendResult({QMVTradeCode::DynKey});
}

// A stock, margin or futures login: the trading link is up.
void QMVAccountData::TakeLogin(const QMVCJyDataParse& reply)
{
    const struct
    {
        bool is;
        void (QMVAccountData::*take)(const QMVCJyDataParse&);
    } logins[] = {
        {reply.IsJYLogin(), &QMVAccountData::GetJYLoginData},
        {reply.IsRZRQLogin(), &QMVAccountData::GetRZRQLoginData},
        {reply.IsQHLogin(), &QMVAccountData::GetQHLoginData},
    };
    for (const auto& one : logins)
    {
        if (!one.is)
            continue;
        if (g_pExchangeComm)
            g_pExchangeComm->setM_bIsJYConnect(true);
        (this->*one.take)(reply);
    }
}

// The broker and branch lists and the accounts added or deleted.
void QMVAccountData::TakeAccountReply(const QMVCJyDataParse& reply)
{
    const char* message = reply.GetErrorMessage();
    if (reply.IsGetZQGS())
    {
        if (message)
            QMVTradeMessage(message);
        GetZQGSData(reply);
    }
    if (reply.IsGetYYB())
        GetYYBData(reply);
    for (const auto& [done, code] : {std::pair{reply.IsAddAccount(), QMVTradeCode::AccountAdded},
                                     std::pair{reply.IsDelAccount(), QMVTradeCode::AccountDeleted}})
    {
        if (!done)
            continue;
        if (message)
            QMVTradeMessage(message);
        SendResult({code});
    }
}

// The replies known by their action: the accounts of a multi-bank
// depository, the holdings, the dynamic key, the watch list kept on the
// server and the token answers.
void QMVAccountData::TakeActionReply(const QMVCJyDataParse& reply)
{
    if (reply.IsAction("340"))
        GetInquireMoreAccountData(reply);
    if (reply.IsAction("117"))
        GetCCStockData(reply);
    if (reply.IsAction("78"))
        GetDynKeyAnswer(reply);
    if (reply.IsAction("59"))
        GetUserStockByServerData(reply);
    if (reply.IsAction("47") || reply.IsAction("45"))
        SendResult({QMVTradeCode::UserStockChanged});
    if (reply.IsAction("395") || reply.IsAction("397"))
    {
        const QMVCHqDataBuffer* answer = reply.GetByName("AnswerNo");
        QMVTradeResult result{QMVTradeCode::TokenAnswer};
        if (answer)
            result.m_ayTexts.push_back(answer);
        SendResult(std::move(result));
    }
    if (reply.IsAction("396"))
        SendResult({QMVTradeCode::TokenCancelled});
    if (reply.IsAction("681"))
    {
        QMVTradeResult result{681};
        result.m_ayNumbers.push_back(ReadInt(reply, "answerno", 0));
        SendResult(std::move(result));
    }
    const char* message = reply.GetErrorMessage();
    if ((reply.IsAction("682") || reply.IsAction("683")) && message)
        QMVTradeMessage(message);
}

const ZJAccountInfo* QMVAccountData::SentAccount(int kind) const
{
    const auto& list = QMVJYAccountOperate::ListOfKind(kind);
    for (const ZJAccountInfo& info : list)
        if (std::strcmp(info.m_szAccount, m_pLoginData.m_account) == 0 &&
            std::strcmp(info.m_szCellIndex, m_pLoginData.m_cellIndex) == 0)
            return &info;
    return nullptr;
}

namespace
{
// The record filed for a login: the list's record of the account sent, else
// one made from what was sent.
ZJAccountInfo FiledAccount(const ZJAccountInfo* listed, const JYLoginData& sent)
{
    if (listed)
        return *listed;
    ZJAccountInfo info{};
    CopyText(info.m_szAccount, sizeof(info.m_szAccount), sent.m_account);
    CopyText(info.m_szAccountType, sizeof(info.m_szAccountType), sent.m_accountType);
    CopyText(info.m_szCellIndex, sizeof(info.m_szCellIndex), sent.m_cellIndex);
    return info;
}
} // namespace

void QMVAccountData::GetJYLoginData(const QMVCJyDataParse& reply)
{
    QMVServerListDeal::SetTradeLogState(1, 1);
    ZJAccountInfo info = FiledAccount(SentAccount(1), m_pLoginData);
    QMVJYLoginInfo::SetLoginInAccount(reply, m_pLoginData.m_strPwd, &info, &m_pLoginData);
    if (QMVJYLoginInfo::iscreditfund(reply) && g_curJYLoginInfo)
        g_curJYLoginInfo->m_ZjAccountInfo.m_cCreditFund = 1;
    const QMVCHqDataBuffer* reserve = reply.GetByName("YLXX");
    g_nsReserveMsg = "预留消息:" + (reserve ? std::string(reserve->View()) : std::string());
    if (const QMVCHqDataBuffer* echo = reply.GetByName("LoginEcho"))
    {
        g_nsLastNetAddr = std::string(echo->View());
        g_nsLastLoginTime.clear();
    }
    g_nsZJAccount = m_pLoginData.m_account;
    g_nsCurLoginAccount = m_pLoginData.m_account;
    g_nsJyCurAccount = m_pLoginData.m_account;
    qmv::AssignSecret(g_nsJyCurAccountPW, m_pLoginData.m_strPwd);
    QMVTradeResult result{QMVTradeCode::JYLogin};
    result.m_pLogin = g_curJYLoginInfo;
    result.m_ayNumbers.push_back(ReadInt(reply, "DisplayPreset", 0));
    SendResult(std::move(result));
}

void QMVAccountData::GetRZRQLoginData(const QMVCJyDataParse& reply)
{
    QMVServerListDeal::SetTradeLogState(1, 16);
    ZJAccountInfo info = FiledAccount(SentAccount(16), m_pLoginData);
    QMVJYLoginInfo::SetLoginInAccount(reply, m_pLoginData.m_strPwd, &info, &m_pLoginData);
    if (g_curJYLoginInfo)
        g_curJYLoginInfo->m_ZjAccountInfo.m_cCreditFund = 1;
    // The new login trades now: its account is the one on show.
    g_nsCurLoginAccount = m_pLoginData.m_account;
    QMVTradeResult result{QMVTradeCode::RZRQLogin};
    result.m_pLogin = g_curJYLoginInfo;
    SendResult(std::move(result));
    if (Delegate())
        g_nsRZRQAccount = m_pLoginData.m_account;
}

void QMVAccountData::GetQHLoginData(const QMVCJyDataParse& reply)
{
    QMVServerListDeal::SetTradeLogState(1, 4);
    ZJAccountInfo info = FiledAccount(SentAccount(4), m_pLoginData);
    QMVJYLoginInfo::SetLoginInAccount(reply, m_pLoginData.m_strPwd, &info, &m_pLoginData);
    g_nsCurLoginAccount = m_pLoginData.m_account;
    // The sheet closes on this answer.
    QMVTradeResult result{QMVTradeCode::QHLogin};
    result.m_pLogin = g_curJYLoginInfo;
    SendResult(std::move(result));
}

void QMVAccountData::GetAccountData(const QMVCJyDataParse& reply)
{
    if (reply.m_ayRetGrid.empty())
        return;
    CJYBaseMSg* delegate = Delegate();
    const int kind = delegate ? delegate->GetLoginType() : 1;
    auto& list = QMVJYAccountOperate::ListOfKind(kind);
    list.clear();
    // Row 0 is the grid's title row.
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        ZJAccountInfo info{};
        if (QMVZJAccountFromRow(reply.m_ayRetGrid[r], &info))
            list.push_back(info);
    }
    SendResult({QMVTradeCode::AccountList});
}

void QMVAccountData::GetZQGSData(const QMVCJyDataParse& reply)
{
    if (reply.m_ayRetGrid.empty())
        return;
    // Row 0 is the grid's title row, as in every trading grid.
    g_ZQGSListArray = QMVCodeNameList({reply.m_ayRetGrid.begin() + 1, reply.m_ayRetGrid.end()});
    SendResult({QMVTradeCode::ZQGSList});
}

void QMVAccountData::GetYYBData(const QMVCJyDataParse& reply)
{
    if (reply.m_ayRetGrid.empty())
        return;
    const QMVCHqDataBuffer* comPassword = reply.GetByName("ComPassword");
    const int flag = comPassword && !comPassword->IsEmpty() && comPassword->View().front() == '1' ? 1 : 0;
    g_YYBListArray = QMVCodeNameList({reply.m_ayRetGrid.begin() + 1, reply.m_ayRetGrid.end()});
    const QMVCHqDataBuffer* types = reply.GetByName("accounttype");
    g_AccountTypeArray = QMVAccountTypeList(types ? types->View() : std::string_view());
    QMVTradeResult result{QMVTradeCode::YYBList};
    result.m_ayNumbers.push_back(flag);
    SendResult(std::move(result));
}

void QMVAccountData::GetInquireMoreAccountData(const QMVCJyDataParse& reply)
{
    if (reply.GetErrorNo() >= 0)
    {
        QMVJYLoginInfo::SaveMoreBankToDealerInfo(&reply);
        if (g_curJYLoginInfo)
            g_curJYLoginInfo->m_bSupportDFCG = 1;
    }
    QMVTradeResult result{QMVTradeCode::MoreAccount};
    result.m_ayNumbers.push_back(reply.GetErrorNo());
    SendResult(std::move(result));
}

void QMVAccountData::GetCCStockData(const QMVCJyDataParse& reply)
{
    const int codeColumn = ReadInt(reply, "StockIndex", -1);
    const int valueColumn = ReadInt(reply, "StockValueIndex", -1);
    if (codeColumn < 0 || valueColumn < 0)
        return;
    std::string codes;
    double sum = 0;
    const auto& grid = reply.m_ayRetGrid;
    for (std::size_t r = 1; r < grid.size(); ++r)
    {
        const auto& row = grid[r];
        if (int(row.size()) <= std::max(codeColumn, valueColumn))
            continue;
        if (!codes.empty())
            codes += ",";
        codes += row[std::size_t(codeColumn)].View();
        // Values carry decimals ("1234.50"): a whole-number reading would
        // count them as nothing.
        if (const auto value = qmv::Decimal::Parse(row[std::size_t(valueColumn)].View()))
            sum += double(value->Units()) / std::pow(10.0, value->Scale());
    }
    const QMVCHqDataBuffer text(codes);
    QMVTradeResult result{QMVTradeCode::CCSummary};
    result.m_ayTexts.push_back(&text);
    result.m_ayNumbers.push_back(sum);
    SendResult(std::move(result));
}

void QMVAccountData::GetDynKeyAnswer(const QMVCJyDataParse& reply)
{
    // The key (hexadecimal text) belongs to the login now current.
    const QMVCHqDataBuffer* key = reply.GetByName("CheckKEY");
    const std::string_view text = key ? key->View() : std::string_view();
    if (g_curJYLoginInfo)
        qmv::AssignSecret(g_curJYLoginInfo->m_nsDynKey, text);
    qmv::AssignSecret(g_nsDynKey, text);
    SendResult({QMVTradeCode::DynKey});
}

void QMVAccountData::GetUserStockByServerData(const QMVCJyDataParse& reply)
{
    if (reply.GetErrorNo() < 0 || ReadInt(reply, "MaxCount", 0) == 0 || reply.m_ayRetGrid.empty())
        return;
    std::vector<StockUserInfo> list;
    for (auto it = reply.m_ayRetGrid.rbegin(); it != reply.m_ayRetGrid.rend(); ++it)
    {
        if (it->size() < 3)
            continue;
        StockUserInfo info{};
        info.m_ciStockCode.m_cCodeType = uint16_t(qmv::TextToInt((*it)[2].View()));
        SetCodeText(info.m_ciStockCode, (*it)[1].View());
        const std::string name((*it)[0].View());
        SetStockInfoName(name.c_str(), &info);
        list.push_back(info);
    }
    if (!list.empty())
    {
        // The server's check text is kept only with the list it belongs to:
        // after a failed write the next download brings the list again.
        if (QMVCMsgWnd::SetUserStock(0, list) != 0)
            QMVTradeMessage("服务器自选股未能保存到本机，下次登录时将重新下载。");
        else if (const QMVCHqDataBuffer* volume = reply.GetByName("Volume"))
            SaveUserStockCRC(0, *volume);
    }
    SendResult({QMVTradeCode::UserStockLoaded});
}

std::optional<QMVCHqDataBuffer> QMVAccountData::LoadAllUserStockCRC()
{
    QFile file(CrcPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(qint64{64} * 1024);
    return QMVCHqDataBuffer(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<QMVCHqDataBuffer> QMVAccountData::LoadUserStockCRC(int group)
{
    const auto all = LoadAllUserStockCRC();
    if (!all || all->IsEmpty() || group < 0)
        return std::nullopt;
    const QStringList values = all->GetNsString().split(QLatin1Char('|'));
    if (group < values.size() - 1 || (group < values.size() && !values[group].isEmpty()))
        return QMVCHqDataBuffer(values[group].toStdString());
    return QMVCHqDataBuffer();
}

bool QMVAccountData::SaveUserStockCRC(int group, const QMVCHqDataBuffer& crc)
{
    if (group < 0 || group > 255)
        return false;
    // The first save makes the file; the groups before this one stay empty.
    const auto all = LoadAllUserStockCRC();
    QStringList values;
    if (all && !all->IsEmpty())
        values = all->GetNsString().split(QLatin1Char('|'));
    if (!values.isEmpty() && values.back().isEmpty())
        values.removeLast();
    while (values.size() <= group)
        values.push_back(QString());
    values[group] = crc.GetNsString();
    QString text;
    for (const QString& value : values)
        text += value + QLatin1Char('|');
    const QByteArray bytes = text.toUtf8();
    return QMVWriteFileAtomic(CrcPath(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
