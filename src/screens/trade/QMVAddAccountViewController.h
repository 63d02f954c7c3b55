#pragma once

#include "trade/QMVAccountData.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMVUIBaseTextField;
class QMVUIImageButton;

// The sheet on which the customer adds a trading account to the server's
// saved accounts: broker, branch and account type from the server's lists,
// then account number and password (and the communication password where the
// branch asks for it). With centralised trading only the customer number is
// asked.
class QMVAddAccountViewController : public QMVUIBaseIPadViewController, public CJYBaseMSg, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr QSize kSheetSize{300, 372};
    enum ListKind : uint32_t
    {
        kBroker = 1,
        kBranch = 2,
        kType = 3,
    };

    explicit QMVAddAccountViewController(QObject* parent = nullptr);
    ~QMVAddAccountViewController() override;

    // What runs 0.2 s after a successful add, instead of reopening the login.
    void SetDelegate(std::function<void()> action) { m_action = std::move(action); }

    void showSelectZQGS() { ShowComboxView(kBroker, QStringLiteral("券商列表")); }
    void showSelectYYB() { ShowComboxView(kBranch, QStringLiteral("营业部列表")); }
    void showSelectTYPE() { ShowComboxView(kType, QStringLiteral("帐号类型")); }
    void ShowComboxView(uint32_t kind, const QString& title);
    void OnComboxSel(uint32_t kind, int row, const QString& text) override;
    void OnSetPicker(int kind);
    void OnLoadYYB();
    void AddAccount();
    void OnReflush() override;
    void OnCancel();
    void PostMessage(long message, long delay) override;

    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void OnRecvDataStatus() override { OnRecvDataState(); }
    void OnSendDataStatus(bool) override { OnSendDataState(); }
    void StarProcessBar(int) override { QMVUIBaseIPadViewController::StarProcessBar(true); }
    void StopProcessBar() override { QMVUIBaseIPadViewController::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVUIBaseIPadViewController::HoldsProcessBar(); }
    void LockInterface(bool enabled) override;
    void setYYBListData(bool comPassword);
    void OnOK();
    // After the sheet has gone: a chart screen's pending order is resumed,
    // and the trading workspace in front chooses its menu entry again.
    static void OnDealOption();
    // Logs in at once with the account typed here (a stock login).
    void DoLoginJY();

    QPointer<QMVUIBaseTextField> tfZQGS;
    QPointer<QMVUIBaseTextField> tfYYB;
    QPointer<QMVUIBaseTextField> tfType;
    QPointer<QMVUIBaseTextField> tfAccount;
    QPointer<QMVUIBaseTextField> tfPasswd;
    QPointer<QMVUIBaseTextField> tfComPwd;
    QPointer<QLabel> lbZQGS;
    QPointer<QLabel> lbYYB;
    QPointer<QLabel> lbType;
    QPointer<QLabel> lbAccount;
    QPointer<QLabel> lbPasswd;
    QPointer<QLabel> lbComPwd;
    QPointer<QMVUIImageButton> btnSelectZQGS;
    QPointer<QMVUIImageButton> btnSelectYYB;
    QPointer<QMVUIImageButton> btnSelectType;
    QStringList pickerDataZQGS;
    QStringList pickerDataYYB;
    QStringList pickerDataType;
    int m_nZQGSIndex = -1;
    int m_nYYBIndex = -1;
    int m_nTypeIndex = -1;
    char m_cShowComm = 0;
    char bAddedAccount = 0;
    QPointer<qmv::Screen> m_pTabBarShowVC;
    int m_nLoginType = 0;
    std::unique_ptr<QMVAccountData> m_pLoginViewData;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // "关闭" on the right of the bar closes the sheet.
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    // The title stands in the middle of the sheet.
    void SetTitleView(const QString& first, const QString& second, const QString& third) override;
    using QMVUIBaseIPadViewController::SetTitleView;

private:
    // The sheet as tall as the rows on show.
    void FitSheet();
    // The six captioned rows on the centre view; the foot of the last.
    int MakeRows(QWidget* centre);
    // The pickers over the first three rows, and the three actions below top.
    void MakeButtons(QWidget* centre, int top);
    void LoadInterface();
    // The communication password's caption, field and row, and the buttons
    // below, which close up while the row is hidden.
    void ShowComPassword(bool show);
    QPointer<QWidget> m_pComPwdRow;
    int m_nComPwdRowHeight = 0;
    bool m_bComPwdRowShown = true;
    std::vector<QPointer<QMVUIImageButton>> m_ayButtons;
    void ClearSecrets();
    std::function<void()> m_action;
};
