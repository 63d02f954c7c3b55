#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVDecimal.h"
#include "platform/Secret.h"
#include "trade/QMVBaseJYComm.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class QMVCJyDataParse;

// What the server says about a customer's banks, currencies and fund
// accounts, with the cross maps between them and the amounts per currency,
// bank and account; and the choices of the transfer form, from which it
// writes the transfer requests. Passwords and the token live only here, in
// memory, until RemoveAllInfo.
class QMVCardBankTransform
{
public:
    using Cells = std::vector<std::string>;

    QMVCardBankTransform() = default;
    QMVCardBankTransform(const QMVCardBankTransform&) = default;
    QMVCardBankTransform(QMVCardBankTransform&&) = default;
    QMVCardBankTransform& operator=(const QMVCardBankTransform&) = default;
    QMVCardBankTransform& operator=(QMVCardBankTransform&&) = default;
    // The passwords and the token are overwritten.
    ~QMVCardBankTransform();

    void SaveBankToDealerInfo(const QMVCJyDataParse* reply, bool fromLogin, bool clear = true);
    void UpdateAvailableVolumeData(const QMVCJyDataParse* reply);
    void RemoveAllInfo();
    void ClearAvailableVolumeData();
    void ReceiveBankInfoSuc(bool got) { m_bGetBankInfoSuc = got; }
    bool HaveBankInfo() const { return m_bGetBankInfoSuc; }

    int GetBankCount() const { return int(m_saBankList.size()); }
    int GetMoneyTypeCount() const { return int(m_saMoneyType.size()); }
    int GetAccountCount() const { return int(m_saAccountList.size()); }
    // The entry at index; null outside the list.
    const std::string* GetBankName(int index) const;
    const std::string* GetMoneyTypeName(int index) const;
    const std::string* GetAccount(int index) const;

    // Null for an empty name, one not in the model, or an empty map.
    const Cells* GetBankListByAccount(std::string_view account) const;
    const Cells* GetAccountListByBank(std::string_view bank) const;
    const Cells* GetMoneyListByAccount(std::string_view account) const;
    const Cells* GetAccountListByMoney(std::string_view money) const;
    const Cells* GetMoneyListByBank(std::string_view bank) const;
    const Cells* GetBankListByMoney(std::string_view money) const;
    // The entries of the first list that are also in the second, in the
    // first list's order, and that share a row with both names where the
    // rows name bank, currency and account; empty when either is missing.
    Cells GetMoneyListByBankAccount(std::string_view bank, std::string_view account) const;
    Cells GetBankListByMoneyAccount(std::string_view money, std::string_view account) const;
    Cells GetAccountListByBankMoney(std::string_view bank, std::string_view money) const;
    bool IsLink(std::string_view bank, std::string_view money, std::string_view account) const;
    // The amount under currency and bank (and account when given); null
    // without currency or bank.
    const std::string* GetAvailableVolume(std::string_view money, std::string_view bank,
                                          std::string_view account = {}) const;
    const std::string* GetUsableVolume(std::string_view money, std::string_view bank,
                                       std::string_view account = {}) const;

    void SetBank(std::string_view name);
    void SetMoneyType(std::string_view name);
    void SetFundAccount(std::string_view text) { m_sFundAccount = text; }
    void SetAccount(std::string_view text) { m_sAccount = text; }
    void SetAccountPassword(std::string_view text) { qmv::AssignSecret(m_sAccountPW, text); }
    void SetBankPassword(std::string_view text) { qmv::AssignSecret(m_sBankPW, text); }
    void SetDealerPassword(std::string_view text) { qmv::AssignSecret(m_sDealerPW, text); }
    void SetInFundAccount(std::string_view text) { m_sInFundAccount = text; }
    void SetOutFundAccount(std::string_view text) { m_sOutFundAccount = text; }
    void SetInBank(std::string_view text) { m_sInBank = text; }
    void SetOutBank(std::string_view text) { m_sOutBank = text; }
    void SetStartDate(std::string_view text) { m_sStartDate = text; }
    void SetEndDate(std::string_view text) { m_sEndDate = text; }
    void SetToken(std::string_view text) { qmv::AssignSecret(m_sToken, text); }
    // The amount exactly as typed.
    void SetTransferVolume(const qmv::Decimal& volume) { m_dTranseVolume = volume; }
    void SetKey(int32_t key) { m_nKey = key; }
    const std::string& GetFundAccount() const { return m_sFundAccount; }
    const std::string& GetBank() const { return m_sBankName; }
    const std::string& GetMoney() const { return m_sMoneyTypeName; }
    const std::string& GetInFundAccount() const { return m_sInFundAccount; }
    const std::string& GetOutFundAccount() const { return m_sOutFundAccount; }
    const std::string& GetInBank() const { return m_sInBank; }
    const std::string& GetOutBank() const { return m_sOutBank; }
    const std::string& GetToken() const { return m_sToken; }
    bool IsShowBankPW(std::string_view bank) const;

    // The request texts; empty when a value holds a line break or NUL.
    QMVCHqDataBuffer MakeStrBankToDealer(int page) const;
    QMVCHqDataBuffer MakeStrDealerToBank(int page) const;
    QMVCHqDataBuffer MakeStrQueryBalance(int page) const;
    QMVCHqDataBuffer MakeStrQueryHistroy(bool one, std::string_view serial, int page) const;
    QMVCHqDataBuffer MakeStrZiJinNeiZhuan() const;

    bool m_bGetBankInfoSuc = false;
    Cells m_saBankList;
    std::map<std::string, std::string> m_mapBankNameToNo;
    std::map<std::string, std::string> m_mapBankNameToFlag;
    std::map<std::string, Cells> m_mapBankToMoney;
    std::map<std::string, Cells> m_mapBankToAccount;
    Cells m_saMoneyType;
    std::map<std::string, std::string> m_mapMoneyTypeToNo;
    std::map<std::string, Cells> m_mapMoneyToBank;
    std::map<std::string, Cells> m_mapMoneyToAccount;
    Cells m_saAccountList;
    std::map<std::string, std::string> m_mapAccountToNo;
    std::map<std::string, Cells> m_mapAccountToMoney;
    std::map<std::string, Cells> m_mapAccountToBank;
    std::map<std::string, std::string> m_mapMoneyBankAccountToAvailableVolume;
    std::map<std::string, std::string> m_mapMoneyBankAccountToUsableVolume;
    // The bank, currency and fund account of each row that names all three.
    std::set<std::tuple<std::string, std::string, std::string>> m_setLinks;
    std::string m_sAccount;
    std::string m_sAccountPW;
    std::string m_sFundAccount;
    std::string m_sBankPW;
    std::string m_sDealerPW;
    qmv::Decimal m_dTranseVolume;
    std::string m_sBankName;
    std::string m_sBankNo;
    std::string m_strBankPWFlag;
    std::string m_sMoneyTypeName;
    std::string m_sMoneyTypeNo;
    std::string m_sToken;
    std::string m_sStartDate;
    std::string m_sEndDate;
    std::string m_sInFundAccount;
    std::string m_sOutFundAccount;
    std::string m_sInBank;
    std::string m_sOutBank;
    int32_t m_nKey = 0;

private:
    void WipeSecrets() noexcept;
    // The steps of SaveBankToDealerInfo, for each row of the reply.
    struct BankRow;
    void RecordBank(const BankRow& row);
    void RecordMoney(const BankRow& row);
    void RecordAccount(const BankRow& row);
    void RecordVolumes(const BankRow& row);
};

// The model of the current stock-trading login; none without one.
extern QMVCardBankTransform* g_pBDTranseInfo;

// The requester of the transfer screens: sends what g_pBDTranseInfo writes.
class QMVBankCardTransComm : public QMVBaseJYComm
{
public:
    // Each writes its text from the model given, the one the screen has just
    // filled, or from g_pBDTranseInfo without one.
    bool RequestBankToDealer(int page, QMVCardBankTransform* model = nullptr);
    bool RequestDealerToBank(int page, QMVCardBankTransform* model = nullptr);
    bool RequestQueryBalance(int page, QMVCardBankTransform* model = nullptr);
    bool RequestZiJinNeiZhuan(QMVCardBankTransform* model = nullptr);
    // The funds query "194"; its answer refreshes the amounts of the model
    // given (g_pBDTranseInfo without one) while a login still holds it.
    void RequestQueryBalanceEx(QMVCardBankTransform* model = nullptr);
    void GetAvailableVolumeData(const QMVCJyDataParse& reply);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

private:
    QMVCardBankTransform* OwnModel(QMVCardBankTransform* model) const;
    bool Send(const QMVCHqDataBuffer& text, bool transfer);

    QMVCardBankTransform* m_pVolumeModel = nullptr; // not owned; checked before use
};
