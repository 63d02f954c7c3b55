#include "trade/QMVCardBankTransform.h"

#include "foundation/QMVTextUtil.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradePageKind.h"

#include <algorithm>
#include <initializer_list>

QMVCardBankTransform* g_pBDTranseInfo = nullptr;

namespace
{

int ColumnOf(const QMVCJyDataParse& reply, const char* key, int fallback)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    if (!value || value->IsEmpty())
        return fallback;
    int32_t out = 0;
    return qmv::ParseInt(value->View(), out) ? out : fallback;
}

// A cell of the row; false when the column is negative or beyond the row.
bool CellOf(const std::vector<QMVCHqDataBuffer>& row, int column, std::string& out)
{
    if (column < 0 || column >= int(row.size()))
        return false;
    out = std::string(row[std::size_t(column)].View());
    return true;
}

template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view key)
{
    if (key.empty() || map.empty())
        return nullptr;
    const auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

void KeepFirst(std::map<std::string, std::string>& map, const std::string& key, const std::string& value)
{
    auto& slot = map[key];
    if (slot.empty())
        slot = value;
}

std::vector<std::string> Both(const std::vector<std::string>* first, const std::vector<std::string>* second)
{
    std::vector<std::string> out;
    if (!first || !second)
        return out;
    for (const std::string& cell : *first)
        if (std::find(second->begin(), second->end(), cell) != second->end())
            out.push_back(cell);
    return out;
}

std::string VolumeKey(std::string_view money, std::string_view bank, std::string_view account)
{
    std::string key = std::string(money) + "|" + std::string(bank);
    if (!account.empty())
        key += "|" + std::string(account);
    return key;
}

class Lines
{
public:
    void Add(std::string_view key, std::string_view value)
    {
        if (!QMVTradeValueSafe(value))
            m_bad = true;
        // Appended piece by piece: a joined copy would be freed with a
        // password in it.
        m_text.AddStr(key);
        m_text.AddStr(std::string_view("="));
        m_text.AddStr(value);
        m_text.AddStr(std::string_view("\r\n"));
    }
    QMVCHqDataBuffer& Text() { return m_text; }
    QMVCHqDataBuffer Done() { return m_bad ? QMVCHqDataBuffer() : m_text; }

private:
    QMVCHqDataBuffer m_text;
    bool m_bad = false;
};

void Header(QMVCHqDataBuffer& text, int32_t key, int page)
{
    if (QMVTradePageKind::IsRZRQMsgType(page))
        QMVExchangeDealRequest::AddRZRQHeader(key, &text);
    else
        QMVExchangeDealRequest::AddHeader(key, &text);
}

const char* ByPage(int page, const char* margin, const char* multiBank, const char* other)
{
    if (QMVTradePageKind::IsRZRQMsgType(page))
        return margin;
    return QMVTradePageKind::IsDFBankJYMsgType(page) ? multiBank : other;
}

// The first lines of a transfer or balance request: its action by the kind of
// page, the fund account of a multi-bank page, the header and the direction.
void BeginBankLines(Lines& lines, int page, const char* margin, const char* multiBank, const char* other,
                    const std::string& fundAccount, int32_t key)
{
    lines.Text().AddStr(std::string(ByPage(page, margin, multiBank, other)) + "\r\n");
    if (QMVTradePageKind::IsDFBankJYMsgType(page) && !fundAccount.empty())
        lines.Add("FUNDACCOUNT", fundAccount);
    Header(lines.Text(), key, page);
    lines.Add("Direction", "B");
}

} // namespace

// One row of a bank reply: each cell with whether its column exists.
struct QMVCardBankTransform::BankRow
{
    struct Cell
    {
        std::string text;
        bool have = false;
        bool Filled() const { return have && !text.empty(); }
    };
    Cell code, name, mcode, mname, flag, account, available, usable;
};

void QMVCardBankTransform::SaveBankToDealerInfo(const QMVCJyDataParse* reply, bool fromLogin, bool clear)
{
    if (!reply)
        return;
    if (clear)
        RemoveAllInfo();
    if (const char* token = reply->GetToken())
        SetToken(token);
    const bool login = fromLogin || reply->IsJYLogin();
    // The login reply has no column names: its first five columns are these.
    const int columns[] = {
        ColumnOf(*reply, "bankIndex", login ? 0 : -1),
        ColumnOf(*reply, "banknameIndex", login ? 1 : -1),
        ColumnOf(*reply, "CurrencyCodeIndex", login ? 2 : -1),
        ColumnOf(*reply, "CurrencyIndex", login ? 3 : -1),
        ColumnOf(*reply, "PasswordIdentifyIndex", login ? 4 : -1),
        ColumnOf(*reply, "fundaccountIndex", -1),
        ColumnOf(*reply, "AvailableIndex", -1),
        ColumnOf(*reply, "UsableIndex", -1),
    };
    const auto& grid = reply->m_ayRetGrid;
    if (columns[1] < 0 || grid.size() < 2)
        return;
    for (std::size_t r = 1; r < grid.size(); ++r)
    {
        if (grid[r].size() < 4)
            continue;
        BankRow row;
        BankRow::Cell* cells[] = {&row.code, &row.name,    &row.mcode,     &row.mname,
                                  &row.flag, &row.account, &row.available, &row.usable};
        for (std::size_t c = 0; c < std::size(cells); ++c)
            cells[c]->have = CellOf(grid[r], columns[c], cells[c]->text);
        if (r == 1 && clear)
            ReceiveBankInfoSuc(row.code.Filled());
        if (clear)
        {
            RecordBank(row);
            RecordMoney(row);
            if (row.name.Filled() && row.mname.Filled() && row.account.Filled())
                m_setLinks.emplace(row.name.text, row.mname.text, row.account.text);
            RecordAccount(row);
        }
        RecordVolumes(row);
    }
}

// A bank's number (the first one met), its password flag, and its currencies
// and accounts row by row.
void QMVCardBankTransform::RecordBank(const BankRow& row)
{
    if (!row.name.Filled())
        return;
    const std::string& name = row.name.text;
    if (row.code.have && m_mapBankNameToNo[name].empty())
    {
        m_mapBankNameToNo[name] = row.code.text;
        if (std::find(m_saBankList.begin(), m_saBankList.end(), name) == m_saBankList.end())
            m_saBankList.push_back(name);
    }
    if (row.flag.have)
        KeepFirst(m_mapBankNameToFlag, name, row.flag.text);
    auto& moneys = m_mapBankToMoney[name];
    if (row.mname.have)
        moneys.push_back(row.mname.text);
    auto& accounts = m_mapBankToAccount[name];
    if (row.account.have)
        accounts.push_back(row.account.text);
}

void QMVCardBankTransform::RecordMoney(const BankRow& row)
{
    if (!row.mname.Filled())
        return;
    const std::string& mname = row.mname.text;
    if (row.mcode.have && m_mapMoneyTypeToNo[mname].empty())
    {
        if (std::find(m_saMoneyType.begin(), m_saMoneyType.end(), mname) == m_saMoneyType.end())
            m_saMoneyType.push_back(mname);
        m_mapMoneyTypeToNo[mname] = row.mcode.text;
    }
    if (row.name.have)
        m_mapMoneyToBank[mname].push_back(row.name.text);
    if (row.account.have)
        m_mapMoneyToAccount[mname].push_back(row.account.text);
}

void QMVCardBankTransform::RecordAccount(const BankRow& row)
{
    if (!row.account.Filled())
        return;
    const std::string& account = row.account.text;
    if (m_mapAccountToNo[account].empty())
    {
        m_mapAccountToNo[account] = account;
        m_saAccountList.push_back(account);
    }
    if (row.name.have)
        m_mapAccountToBank[account].push_back(row.name.text);
    if (row.mname.have)
        m_mapAccountToMoney[account].push_back(row.mname.text);
}

// The available and usable money of the currency at the bank, and of the
// currency at the bank's account.
void QMVCardBankTransform::RecordVolumes(const BankRow& row)
{
    if (!row.mname.have || !row.name.have)
        return;
    for (const bool withAccount : {false, true})
    {
        if (withAccount && !row.account.have)
            continue;
        const std::string key =
            VolumeKey(row.mname.text, row.name.text, withAccount ? row.account.text : std::string());
        if (row.available.have)
            KeepFirst(m_mapMoneyBankAccountToAvailableVolume, key, row.available.text);
        if (row.usable.have)
            KeepFirst(m_mapMoneyBankAccountToUsableVolume, key, row.usable.text);
    }
}

void QMVCardBankTransform::UpdateAvailableVolumeData(const QMVCJyDataParse* reply)
{
    ClearAvailableVolumeData();
    SaveBankToDealerInfo(reply, false, false);
}

QMVCardBankTransform::~QMVCardBankTransform()
{
    WipeSecrets();
}

void QMVCardBankTransform::WipeSecrets() noexcept
{
    for (std::string* secret : {&m_sAccountPW, &m_sBankPW, &m_sDealerPW, &m_sToken})
        qmv::Wipe(*secret);
}

void QMVCardBankTransform::RemoveAllInfo()
{
    // The assignment below would free the passwords' blocks as they are.
    WipeSecrets();
    *this = QMVCardBankTransform();
}

void QMVCardBankTransform::ClearAvailableVolumeData()
{
    m_mapMoneyBankAccountToAvailableVolume.clear();
    m_mapMoneyBankAccountToUsableVolume.clear();
}

namespace
{
const std::string* At(const std::vector<std::string>& list, int index)
{
    return index < 0 || index >= int(list.size()) ? nullptr : &list[std::size_t(index)];
}
} // namespace

const std::string* QMVCardBankTransform::GetBankName(int index) const
{
    return At(m_saBankList, index);
}
const std::string* QMVCardBankTransform::GetMoneyTypeName(int index) const
{
    return At(m_saMoneyType, index);
}
const std::string* QMVCardBankTransform::GetAccount(int index) const
{
    return At(m_saAccountList, index);
}

const QMVCardBankTransform::Cells* QMVCardBankTransform::GetBankListByAccount(std::string_view account) const
{
    return Lookup(m_mapAccountToBank, account);
}
const QMVCardBankTransform::Cells* QMVCardBankTransform::GetAccountListByBank(std::string_view bank) const
{
    return Lookup(m_mapBankToAccount, bank);
}
const QMVCardBankTransform::Cells* QMVCardBankTransform::GetMoneyListByAccount(std::string_view account) const
{
    return Lookup(m_mapAccountToMoney, account);
}
const QMVCardBankTransform::Cells* QMVCardBankTransform::GetAccountListByMoney(std::string_view money) const
{
    return Lookup(m_mapMoneyToAccount, money);
}
const QMVCardBankTransform::Cells* QMVCardBankTransform::GetMoneyListByBank(std::string_view bank) const
{
    return Lookup(m_mapBankToMoney, bank);
}
const QMVCardBankTransform::Cells* QMVCardBankTransform::GetBankListByMoney(std::string_view money) const
{
    return Lookup(m_mapMoneyToBank, money);
}

QMVCardBankTransform::Cells QMVCardBankTransform::GetMoneyListByBankAccount(std::string_view bank,
                                                                            std::string_view account) const
{
    Cells out = Both(GetMoneyListByBank(bank), GetMoneyListByAccount(account));
    if (!m_setLinks.empty())
        std::erase_if(out, [&](const std::string& money) { return !IsLink(bank, money, account); });
    return out;
}
QMVCardBankTransform::Cells QMVCardBankTransform::GetBankListByMoneyAccount(std::string_view money,
                                                                            std::string_view account) const
{
    Cells out = Both(GetBankListByMoney(money), GetBankListByAccount(account));
    if (!m_setLinks.empty())
        std::erase_if(out, [&](const std::string& bank) { return !IsLink(bank, money, account); });
    return out;
}
QMVCardBankTransform::Cells QMVCardBankTransform::GetAccountListByBankMoney(std::string_view bank,
                                                                            std::string_view money) const
{
    // An account of the bank in another currency is not the bank's account
    // in this one.
    Cells out = Both(GetAccountListByBank(bank), GetAccountListByMoney(money));
    if (!m_setLinks.empty())
        std::erase_if(out, [&](const std::string& account) { return !IsLink(bank, money, account); });
    return out;
}

bool QMVCardBankTransform::IsLink(std::string_view bank, std::string_view money, std::string_view account) const
{
    return m_setLinks.contains({std::string(bank), std::string(money), std::string(account)});
}

const std::string* QMVCardBankTransform::GetAvailableVolume(std::string_view money, std::string_view bank,
                                                            std::string_view account) const
{
    if (money.empty() || bank.empty())
        return nullptr;
    return Lookup(m_mapMoneyBankAccountToAvailableVolume, VolumeKey(money, bank, account));
}

const std::string* QMVCardBankTransform::GetUsableVolume(std::string_view money, std::string_view bank,
                                                         std::string_view account) const
{
    if (money.empty() || bank.empty())
        return nullptr;
    return Lookup(m_mapMoneyBankAccountToUsableVolume, VolumeKey(money, bank, account));
}

void QMVCardBankTransform::SetBank(std::string_view name)
{
    m_sBankName = name;
    const std::string* code = Lookup(m_mapBankNameToNo, name);
    m_sBankNo = code ? *code : std::string();
}

void QMVCardBankTransform::SetMoneyType(std::string_view name)
{
    m_sMoneyTypeName = name;
    const std::string* code = Lookup(m_mapMoneyTypeToNo, name);
    m_sMoneyTypeNo = code ? *code : std::string();
}

bool QMVCardBankTransform::IsShowBankPW(std::string_view bank) const
{
    const std::string* flag = Lookup(m_mapBankNameToFlag, bank);
    return !(flag && *flag == "0");
}

QMVCHqDataBuffer QMVCardBankTransform::MakeStrBankToDealer(int page) const
{
    Lines lines;
    BeginBankLines(lines, page, "ACTION=425", "ACTION=345", "ACTION=126", m_sFundAccount, m_nKey);
    lines.Add("ACCOUNTTYPE", "ZJACCOUNT");
    lines.Add("ACCOUNT", m_sAccount);
    lines.Add("ENCRYPT", "1");
    lines.Add("PASSWORD", m_sAccountPW);
    lines.Add("BANKDIRECTION", "0");
    lines.Add("BANKPASSWORD", m_sBankPW);
    lines.Add("FETCHPASSWORD", m_sBankPW);
    lines.Add("BANKVOLUME", m_dTranseVolume.ToString(6));
    lines.Add("BANKINDENT", m_sBankNo);
    lines.Add("MONEYTYPE", m_sMoneyTypeNo);
    lines.Add("BANKPWDFLAG", m_strBankPWFlag);
    return lines.Done();
}

QMVCHqDataBuffer QMVCardBankTransform::MakeStrDealerToBank(int page) const
{
    Lines lines;
    BeginBankLines(lines, page, "ACTION=425", "ACTION=345", "ACTION=126", m_sFundAccount, m_nKey);
    lines.Add("ACCOUNTTYPE", "ZJACCOUNT");
    lines.Add("ACCOUNT", m_sAccount);
    lines.Add("ENCRYPT", "1");
    lines.Add("PASSWORD", m_sAccountPW);
    lines.Add("BANKDIRECTION", "1");
    lines.Add("FETCHPASSWORD", m_sDealerPW);
    lines.Add("BANKVOLUME", m_dTranseVolume.ToString(6));
    lines.Add("BANKINDENT", m_sBankNo);
    lines.Add("MONEYTYPE", m_sMoneyTypeNo);
    return lines.Done();
}

QMVCHqDataBuffer QMVCardBankTransform::MakeStrQueryBalance(int page) const
{
    Lines lines;
    BeginBankLines(lines, page, "ACTION=427", "ACTION=346", "ACTION=128", m_sFundAccount, m_nKey);
    lines.Add("ENCRYPT", "1");
    lines.Add("PASSWORD", m_sAccountPW);
    lines.Add("BANKPASSWORD", m_sBankPW);
    lines.Add("BANKINDENT", m_sBankNo);
    lines.Add("MONEYTYPE", m_sMoneyTypeNo.empty() ? std::string("0") : m_sMoneyTypeNo);
    return lines.Done();
}

QMVCHqDataBuffer QMVCardBankTransform::MakeStrQueryHistroy(bool one, std::string_view serial, int page) const
{
    Lines lines;
    const char* action = one ? ByPage(page, "ACTION=427", "ACTION=182", "ACTION=182")
                             : ByPage(page, "ACTION=426", "ACTION=341", "ACTION=127");
    lines.Text().AddStr(std::string(action) + "\r\n");
    Header(lines.Text(), m_nKey, page);
    if (one)
        lines.Add("errorno", serial);
    lines.Add("Direction", "B");
    lines.Add("ACCOUNTTYPE", "ZJACCOUNT");
    lines.Add("ACCOUNT", m_sAccount);
    lines.Add("ENCRYPT", "1");
    lines.Add("PASSWORD", m_sAccountPW);
    lines.Add("BANKPASSWORD", m_sDealerPW);
    lines.Add("BANKBEGINDATE", m_sStartDate);
    lines.Add("BANKENDDATE", m_sEndDate);
    lines.Add("BANKINDENT", m_sBankNo);
    lines.Add("MONEYTYPE", m_sMoneyTypeNo);
    return lines.Done();
}

QMVCHqDataBuffer QMVCardBankTransform::MakeStrZiJinNeiZhuan() const
{
    Lines lines;
    lines.Text().AddStr("ACTION=344\r\n");
    QMVExchangeDealRequest::AddHeader(m_nKey, &lines.Text());
    lines.Add("Direction", "B");
    lines.Add("ACCOUNTTYPE", "ZJACCOUNT");
    lines.Add("ACCOUNT", m_sAccount);
    lines.Add("ENCRYPT", "1");
    lines.Add("PASSWORD", m_sAccountPW);
    lines.Add("BANKDIRECTION", "1");
    lines.Add("FETCHPASSWORD", m_sDealerPW);
    lines.Add("BANKVOLUME", m_dTranseVolume.ToString(6));
    lines.Add("MONEYTYPE", m_sMoneyTypeNo);
    lines.Add("OUTFUNDACCOUNT", m_sOutFundAccount);
    lines.Add("INFUNDACCOUNT", m_sInFundAccount);
    return lines.Done();
}

bool QMVBankCardTransComm::Send(const QMVCHqDataBuffer& text, bool transfer)
{
    if (text.GetLength() <= 0)
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    m_strSending.Empty();
    m_strSending.AddStr(text.View());
    OnSendDataStatus(true);
    if (transfer)
        MarkMoneyWait();
    return true;
}

QMVCardBankTransform* QMVBankCardTransComm::OwnModel(QMVCardBankTransform* model) const
{
    if (!model)
        model = g_pBDTranseInfo;
    // What the model writes carries this requester's key, so that the answer
    // comes back here and to no other transfer screen.
    if (model)
        model->SetKey(m_nKey);
    return model;
}

bool QMVBankCardTransComm::RequestBankToDealer(int page, QMVCardBankTransform* model)
{
    model = OwnModel(model);
    return model && Send(model->MakeStrBankToDealer(page), true);
}

bool QMVBankCardTransComm::RequestDealerToBank(int page, QMVCardBankTransform* model)
{
    model = OwnModel(model);
    return model && Send(model->MakeStrDealerToBank(page), true);
}

bool QMVBankCardTransComm::RequestQueryBalance(int page, QMVCardBankTransform* model)
{
    model = OwnModel(model);
    return model && Send(model->MakeStrQueryBalance(page), false);
}

bool QMVBankCardTransComm::RequestZiJinNeiZhuan(QMVCardBankTransform* model)
{
    model = OwnModel(model);
    return model && Send(model->MakeStrZiJinNeiZhuan(), true);
}

void QMVBankCardTransComm::RequestQueryBalanceEx(QMVCardBankTransform* model)
{
    m_pVolumeModel = model ? model : g_pBDTranseInfo;
    m_QuestInfo = {};
    m_QuestInfo.m_nKey = m_nKey;
    std::strcpy(m_QuestInfo.m_action, "194");
    m_QuestInfo.m_nMaxCount = 10;
    m_QuestInfo.m_nVolume = 10;
    m_strSending.Empty();
    QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
    OnSendDataStatus(true);
}

void QMVBankCardTransComm::GetAvailableVolumeData(const QMVCJyDataParse& reply)
{
    // The model asked for may have gone with its login meanwhile.
    QMVCardBankTransform* model = m_pVolumeModel ? m_pVolumeModel : g_pBDTranseInfo;
    if (model && (model == g_pBDTranseInfo || QMVJYLoginInfo::HoldsTransform(model)))
        model->UpdateAvailableVolumeData(&reply);
}

unsigned QMVBankCardTransComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    // The balance queries move nothing; every other answer is a transfer's.
    if (!(reply->IsBankBalanceEx() || reply->IsAction("346") || reply->IsAction("194")))
        AnswerMoneyWait(*reply);
    OnRecvDataStatus();
    const int errorNo = reply->GetErrorNo();
    if (errorNo < 0)
    {
        Refused(*reply);
        return 0;
    }
    if (const char* message = reply->GetErrorMessage())
        QMVTradeMessage(message);
    if (reply->IsBankBalanceEx() || reply->IsAction("346"))
    {
        const QMVCHqDataBuffer* amount = reply->GetByName("BankAmount");
        if (amount && amount->IsValid())
        {
            QMVTradeResult result{QMVTradeCode::BankBalance};
            result.m_ayTexts.push_back(amount);
            SendResult(std::move(result));
        }
    }
    else if (reply->IsAction("194"))
    {
        GetAvailableVolumeData(*reply);
        SendResult({QMVTradeCode::TransQuery});
    }
    else if (m_pVolumeModel && (m_pVolumeModel == g_pBDTranseInfo || QMVJYLoginInfo::HoldsTransform(m_pVolumeModel)))
    {
        // A transfer went through: the amounts on show are asked for again.
        RequestQueryBalanceEx(m_pVolumeModel);
    }
    return 0;
}
