#pragma once

#include "platform/Navigation.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "trade/QMVCardBankTransform.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUIRowField.h"

#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QMVUIImageButton;
class QMVUINumTextField;
namespace qmv
{
class TextField;
class Timer;
} // namespace qmv

// The bank-securities transfer form of seven pages (and the margin account's
// three, see QMVUIStockRZRQBankCardTrans): from the bank to the
// securities (3808, 3817), back to the bank (3809, 3818), the bank's balance
// (3811, 3820) and a move between two of the customer's fund accounts
// (3815). Pages 3814 to 3820 work on the login's model of the further fund
// accounts, the others on its stock model. The form fills the model of the
// login on show and has its requester write the request from that model;
// the fields always show what is sent.
class QMVUIStockBankCardTrans : public QMVUIBaseTradeView, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    // Picker and list kinds.
    static constexpr int kBankList = 0;
    static constexpr int kMoneyList = 1;
    static constexpr int kInAccountList = 5;
    static constexpr int kOutAccountList = 6;
    // Row tags: the bank password's row background is its tag less one.
    static constexpr int kBankPWRowTag = 1250067;
    static constexpr int kBankPWBackTag = 1250066;
    static constexpr int kFundPWRowTag = 1315860;
    static constexpr int kToolbarHeight = 44;

    explicit QMVUIStockBankCardTrans(QWidget* parent = nullptr);
    ~QMVUIStockBankCardTrans() override;

    void InitData() override;
    void setFrame(const QRect& frame) override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void LoadListData(int kind);
    void doSelectMoney();
    void doSelectBank();
    void doSelectAccount(int kind);
    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    void ShowOrHiddenBankPW();
    void updateAvailableVolume();
    void doQueryBalance();
    // Checks the form and sends its request; true when it went.
    bool doOk();

    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    // The account on show changed: the form takes that login's model and
    // starts again from its lists, without the former amount or passwords.
    void ClearInterface() override;
    void StarProcessBar(int kind) override;
    void StopProcessBar() override;
    using QMVUIBaseTradeView::StarProcessBar;
    void OnDealCancel() override;

    // The model the form fills while its login lasts; null without one.
    QMVCardBankTransform* Model() const;
    bool IsMultiBank() const { return m_nTransferType >= 3814 && m_nTransferType <= 3820; }
    // The margin account's pages (4580 to 4583) work on the login's margin
    // model.
    bool IsMargin() const { return m_nTransferType >= 4580 && m_nTransferType <= 4583; }

    // Read by tests.
    QMVBankCardTransComm* Requester() const { return m_pBankCardTransComm.get(); }
    qmv::TextField* moneyField() const { return T_KindOfMoney; }
    qmv::TextField* bankField() const { return T_Bank; }
    QMVUINumTextField* amountField() const { return SeliverMoney; }
    QMVUINumTextField* bankPasswordField() const { return m_Bankpwd; }
    QMVUINumTextField* fundPasswordField() const { return m_Fechpwd; }
    QMVUINumTextField* fundAccountField() const { return m_FechAccount; }
    QMVUINumTextField* availableField() const { return m_textAvailableVolume; }
    qmv::TextField* outAccountField() const { return outAccountTextField; }
    qmv::TextField* inAccountField() const { return InAccountTextField; }
    QMVUIImageButton* moneyButton() const { return B_KindOfMoney; }
    QMVUIImageButton* bankButton() const { return B_Bank; }
    QMVUIImageButton* outAccountPicker() const { return outAccountButton; }
    QMVUIImageButton* inAccountPicker() const { return m_btnInAccount; }
    qmv::Toolbar* toolbar() const { return m_pToolBar; }
    bool BankPasswordShown() const { return m_bNeedBankPWFlag; }

    uint32_t m_nTransferType = 0;
    QStringList m_ayMoney;
    QStringList m_ayBank;
    QStringList m_ayAccount;

protected:
    // The rows of the page, from the top.
    enum class Row
    {
        Money,
        Bank,
        FundAccount,
        OutAccount,
        InAccount,
        Available,
        Amount,
        BankPassword,
        FundPassword
    };

private:
    QMVCardBankTransform* CurrentModel() const;
    void BuildControls();
    // A row's caption, field, the picker button over it and its tag.
    QMVRowForm::Row ControlsOf(Row row) const;
    void OnAddSubViews();
    // The steps of "确定": the bank and currency on show go into the model
    // (none shown stops silently); the amount typed; the fund password and
    // the accounts a page needs; the request of the page.
    bool TakeBankAndCurrency(QMVCardBankTransform& model, int page) const;
    bool ReadTypedAmount(qmv::Decimal* amount) const;
    bool CheckPasswordAndAccounts(int page, const QString& fundPassword) const;
    bool SendFromModel(QMVCardBankTransform& model, int page);
    void CreateToolbar();
    std::vector<Row> Rows() const;
    QString SectionTitle() const;
    // The fund-account entries of the currency on show: bank name followed
    // by the account, with the bank and the account behind each.
    struct Entry
    {
        QString text;
        std::string bank;
        std::string account;
    };
    std::vector<Entry> AccountEntries() const;
    // The fund account of the bank and currency on show (the first linked to
    // both) goes into the model and its field.
    void SyncFundAccount();
    void ShowEntry(int kind, const Entry* entry);
    void ReloadLists();
    void ShowPicker(int kind, const QStringList& rows, const QString& title, QWidget* near);
    void OnRequestTimedOut();

    QMVCardBankTransform* m_pBDTranseInfo = nullptr; // not owned: the login's
    std::unique_ptr<QMVBankCardTransComm> m_pBankCardTransComm;
    bool m_bNeedBankPWFlag = true;
    bool m_bBuilt = false;
    std::vector<Entry> m_entries;
    Entry m_inEntry;
    Entry m_outEntry;

    QPointer<qmv::Toolbar> m_pToolBar;
    qmv::Timer* m_timeOut = nullptr;
    qmv::Timer* m_queryLater = nullptr;
    qmv::TextField* T_KindOfMoney = nullptr;
    QMVUIImageButton* B_KindOfMoney = nullptr;
    qmv::TextField* T_Bank = nullptr;
    QMVUIImageButton* B_Bank = nullptr;
    QMVUINumTextField* SeliverMoney = nullptr;
    QMVUINumTextField* m_Bankpwd = nullptr;
    QMVUINumTextField* m_Fechpwd = nullptr;
    QMVUINumTextField* m_FechAccount = nullptr;
    QMVUINumTextField* m_textAvailableVolume = nullptr;
    qmv::TextField* outAccountTextField = nullptr;
    QMVUIImageButton* outAccountButton = nullptr;
    qmv::TextField* InAccountTextField = nullptr;
    QMVUIImageButton* m_btnInAccount = nullptr;
    QLabel* m_lblMoneyType = nullptr;
    QLabel* m_lblBank = nullptr;
    QLabel* m_lblMoneyVolume = nullptr;
    QLabel* m_lblBankpwd = nullptr;
    QLabel* m_lblFechpwd = nullptr;
    QLabel* fechAccountLabel = nullptr;
    QLabel* AvailableVolumeLabel = nullptr;
    QLabel* outAccountTextLabel = nullptr;
    QLabel* InAccountTextLabel = nullptr;
};

// Page 3809: from the securities to the bank.
class QMVUIStockBankCardTransDealer : public QMVUIStockBankCardTrans
{
    Q_OBJECT
public:
    using QMVUIStockBankCardTrans::QMVUIStockBankCardTrans;
    void InitData() override;
};

// Page 3811: the bank's balance.
class QMVUIStockBankCardTransBalance : public QMVUIStockBankCardTrans
{
    Q_OBJECT
public:
    using QMVUIStockBankCardTrans::QMVUIStockBankCardTrans;
    void InitData() override;
};
