#pragma once

#include "screens/fund/QMVUIFundBaseForm.h"
#include "screens/fund/QMVUIFundForm.h"
#include "trade/QMVJYFundTradeComm.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QPointer>
#include <QStringList>

#include <memory>

// The fund account opening form: the fund company chosen in the list beside
// it, whether a new account is opened ("新开帐户") or one the customer has
// is added ("增加帐户", with its number), and "开户".
class QMVUIFundBaseOpenAccountView : public QMVUIFundBaseForm,
                                     public QMVUINumTextFieldDelegate,
                                     public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr uint32_t kKindPicker = 0;
    static constexpr int kNewAccountRowTag = 1250067;

    explicit QMVUIFundBaseOpenAccountView(QWidget* parent = nullptr);
    ~QMVUIFundBaseOpenAccountView() override;

    void setUp() override;
    void InitData() override;
    void viewDidLoad() override;
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // The account changed: the chosen company is the former account's choice.
    void ClearInterface() override;

    void CreateToolBar();
    void OnSelectAccount();
    void ShowComboxView(uint32_t type, const QString& title);
    void OnSelectOpenType();
    void ShowNewAccountUI();
    void setColor();
    void OnOpenAccount();
    void GetUserInfo();
    virtual void GetUserInfoSucc(const QMVTradeResult& result) { (void)result; }

    void setM_nsGSDM(const QString& code) { m_nsGSDM = code; }
    void setM_nsGSMC(const QString& name);

    void DealInputData(QMVUINumTextField* field, int type) override;
    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;

    QMVJYFundTradeComm* Requester() const { return m_pJYFundTradeComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolbar; }
    // Whether any of the row of the account to add shows: its field or its
    // panel.
    bool NewAccountRowShown() const;

    QString m_headString;
    QStringList m_openType;
    int m_nSelectType = -1;
    QString m_nsGSDM;
    QString m_nsGSMC;
    QMVUIImageButton* m_btnAccount = nullptr;
    QLabel* m_lblJJGSMC = nullptr;
    QLabel* m_lblAccount = nullptr;
    QLabel* m_lblNewAccount = nullptr;
    QMVUIBaseTextField* m_btfJJGSMC = nullptr;
    QMVUIBaseTextField* m_btfAccount = nullptr;
    QMVUINumTextField* m_ntfNewAccount = nullptr;

protected:
    QMVBaseJYComm* WaitingRequester() const override { return m_pJYFundTradeComm.get(); }

private:
    QWidget* NewAccountRow() const;

    QPointer<qmv::Toolbar> m_pToolbar;
    std::unique_ptr<QMVJYFundTradeComm> m_pJYFundTradeComm;
};
