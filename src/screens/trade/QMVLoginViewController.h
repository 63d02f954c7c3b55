#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVVugMsgBox.h"
#include "trade/QMVAccountData.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QPointer>
#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QMVUIBaseTextField;
class QMVUIBaseSwitch;
class QMVUIImageButton;
class QMVJYLoginInfo;

// The trading login sheet of one login kind (1 stock, 4 futures, 16 margin):
// the customer picks one of the server's saved accounts (shown masked),
// types the trade password (and the communication password where the
// account needs one) and logs in. It also adds and deletes saved accounts.
// A successful login closes the sheet, tells the trading workspace, shows the
// screen that asked for it and resumes a chart screen's pending order.
class QMVLoginViewController : public QMVUIBaseIPadViewController,
                               public CJYBaseMSg,
                               public QMVMyComboxSelect,
                               public QMVAlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr QSize kSheetSize{460, 350};
    static constexpr int kSecondLoginTag = 2;
    static constexpr int kUpgradeTag = 1;
    static constexpr int kBrokerListTag = 10;
    static constexpr int kDeleteTag = 0;
    static constexpr uint32_t kDeletePicker = 0x99;

    explicit QMVLoginViewController(QObject* parent = nullptr);
    ~QMVLoginViewController() override;

    // The title and function numbers of a login kind.
    static QString TitleOfKind(int kind);

    int GetLoginType() override { return m_cLoginType; }
    void setM_cLoginType(int kind) { m_cLoginType = kind; }
    void setSelfViewLogin(bool value) { selfViewLogin = value; }
    void setM_pTabBarShowVC(qmv::Screen* screen) { m_pTabBarShowVC = screen; }

    // Makes the logged-in account current; false when it cannot trade.
    static bool OnTradeLoginAccount(QMVJYLoginInfo* login);
    static int GetLoginAccountIndex();

    // Whether the customer types the account (with the save switch) instead
    // of picking one of the server's list: this system picks.
    virtual bool handleInput() const { return false; }

    // Buttons.
    void doLogin();
    void OnLogin();
    void OnCancel();
    void OnAddAccount();
    void OnReflush() override;
    void OnDelAccount();
    void DelAccount();
    void showAccounts();
    // The delete picker of the stock accounts, and the deletion of one record.
    void OnDelAccountVQ();
    void DelAccountActionVQ(int row);
    void OnDelAccountEx(const ZJAccountInfo* record);
    // The account-type picker.
    void doAcountType();
    // Adds a typed account and its type, unless the account is listed.
    void SaveHandleAccountEx(const QString& account, const char* type);
    // The account's dynamic key, asked for the current login's customer.
    void GetDynKey();
    // A check code of four digits, shown in the check-code label, and one
    // made of four random digits.
    void srandNumber();
    static QString GetRandomMaskCode();
    // A new stock trading workspace on the navigation stack, unless one is on top.
    static void DealJQQFJYLoginOK();

    // The account list (saved accounts of the kind).
    void OnSetPicker();
    void ShowComboxView(uint32_t tag, const QString& title);
    void OnComboxSel(uint32_t tag, int row, const QString& text) override;
    // The account record a login uses: the picked one, or an account typed on
    // this device; null when there is none or it holds other characters than
    // ASCII letters and digits.
    const ZJAccountInfo* GetAndSaveHandleInput(int saveFlag, int kind, ZJAccountInfo* out);

    // Requester reports.
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void OnRecvDataStatus() override { OnRecvDataState(); }
    void OnSendDataStatus(bool) override { OnSendDataState(); }
    void StarProcessBar(int) override { QMVUIBaseIPadViewController::StarProcessBar(true); }
    void StopProcessBar() override { QMVUIBaseIPadViewController::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVUIBaseIPadViewController::HoldsProcessBar(); }
    void OnRecvDataState() override;
    void OnDealCancel() override;
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;

    void SetJYLoginData(const QMVJYLoginInfo* login);
    void OnOK();
    void OnDealOption();
    // Resumes the order a chart screen in front was waiting to open.
    static void ResumeOrder();
    void goAddAccount();

    QPointer<QMVUIBaseTextField> tfAccount;
    QPointer<QMVUIBaseTextField> tfPasswd;
    QPointer<QMVUIBaseTextField> tfComPwd;
    QPointer<QLabel> lbComPwd;
    QPointer<QMVUIImageButton> btnSelectAccount;
    QPointer<QMVUIImageButton> btLogin;
    QPointer<QMVUIImageButton> btCancel;
    QPointer<QMVUIImageButton> btReflush;
    QPointer<QMVUIImageButton> btAdd;
    QPointer<QMVUIImageButton> btDelete;
    QPointer<QMVUIBaseTextField> tfChkPwd;
    QPointer<QLabel> lbChkPwd;
    QPointer<QMVUIBaseSwitch> stSaveAccount;
    QPointer<QWidget> m_pAutoCenterView;
    QStringList pickerData;
    QStringList pickerDataEncrypt;
    QStringList zjAccountPre;
    QStringList acountTypeData;
    QString defAccount;
    int m_nSelectIndex = -1;
    bool bSaveAccount = false;
    std::vector<QMVCHqDataBuffer> m_ayAccountList;
    std::vector<QMVCHqDataBuffer> m_ayAccountType;
    QPointer<qmv::Screen> m_pTabBarShowVC;
    bool selfViewLogin = true;
    int m_cLoginType = 1;
    std::unique_ptr<QMVAccountData> m_pLoginViewData;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void ReSetNavTitleWidth() override;
    // "关闭" on the right of the bar closes the sheet.
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    // The title stands in the middle of the sheet.
    void SetTitleView(const QString& first, const QString& second, const QString& third) override;
    using QMVUIBaseIPadViewController::SetTitleView;

private:
    // The sheet's parts, from the top: the account and password rows, the
    // login buttons, the account list's pickers and its buttons.
    int AddFieldRows(QWidget* centre, int top);
    void AddCheckCode(QWidget* centre, int rowTop);
    int AddLoginButtons(QWidget* centre, int top);
    void AddAccountPickers(QWidget* centre);
    void AddListButtons(QWidget* centre, int rowY);
    // The sheet as tall as the rows on show.
    void FitSheet();
    void ShowComPassword(bool show);
    void Later(int ms, void (QMVLoginViewController::*step)());
    void ClearSecrets();
    void DeleteRecord(const ZJAccountInfo& record, int kind);
    // The communication password's row and what lies below it, which moves
    // up while the row is hidden.
    QPointer<QWidget> m_pComPwdRow;
    int m_nComPwdRowHeight = 0;
    bool m_bComPwdRowShown = true;
    std::vector<QPointer<QWidget>> m_ayBelowComPwd;
    // The record a delete confirmation is for: its account and branch.
    ZJAccountInfo m_pendingDelete{};
    int m_pendingDeleteKind = 0;
};
