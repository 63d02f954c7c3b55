#pragma once

#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "screens/fund/QMVUIFundBaseForm.h"
#include "screens/fund/QMVUIFundForm.h"
#include "trade/QMVJYFundTradeComm.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

// The on-exchange fund order form: a listed fund's code, the holder account
// it is ordered with (picked from those its lookup lists), the amount, the
// fund's name, the usable money (or shares) and, for a subscription, its
// price. "确定" checks, confirms and sends exactly what the confirmation
// showed. The kind is the function id InitData sets: 4004 subscription, 4005
// purchase, 4006 redemption.
class QMVUIFundBaseINView : public QMVUIFundBaseForm,
                            public QMVUINumTextFieldDelegate,
                            public QMVAlertViewDelegate,
                            public QMVMyComboxSelect,
                            public QMVSearchViewSelDelegate
{
    Q_OBJECT
public:
    static constexpr uint32_t kAccountPicker = 0;

    // What "确定" of the confirmation sends.
    struct ConfirmedOrder
    {
        int m_nTag = 0;
        uint32_t m_nFunctionID = 0;
        std::string m_code;
        std::string m_price;
        std::string m_amount;
        std::string m_account;
        std::string m_accountType;
    };

    explicit QMVUIFundBaseINView(QWidget* parent = nullptr);
    ~QMVUIFundBaseINView() override;

    void setUp() override;
    void InitData() override;
    void viewDidLoad() override;
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Empties all but the code, and the holder accounts.
    void ClearData();
    // The account changed: the former account's holder accounts go, and an
    // order confirmed for it is not sent.
    void ClearInterface() override;
    void OnInquireFundCode();
    void OnInquireFundCanUse();
    void Trade();
    void OnTrade();
    void dealInquireStockData(const QMVTradeResult& result);
    void dealInquireFundMoney(const QString& text);
    void OnSelectAccount();
    void ShowComboxView(uint32_t type, const QString& title);
    virtual void OnSelectAccountChange(int change) { (void)change; }

    void DealInputData(QMVUINumTextField* field, int type) override;
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    void OnSearchViewSel(QMVUIBaseView* view, const QString& code, int market) override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void LockInterface(bool) {}

    template <class T>
    void setDelegate(T* owner)
    {
        m_delegate.Set(owner);
    }
    QMVSearchViewSelDelegate* delegate() const { return m_delegate.Get(); }

    QMVJYFundTradeComm* Requester() const { return m_pJYFundTradeComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolBar; }
    qmv::Alert* confirmation() const { return m_confirm; }

    QString m_headString;
    uint32_t m_nFunctionID = 4004;
    QString m_nsCode;
    QMVUIImageButton* m_btnAccout = nullptr;
    QLabel* m_lblCode = nullptr;
    QLabel* m_lblAccount = nullptr;
    QLabel* m_lblCount = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblCanUse = nullptr;
    QLabel* m_lblPrice = nullptr;
    QMVUINumTextField* m_ntfCode = nullptr;
    QMVUIBaseTextField* m_btfAccount = nullptr;
    QMVUINumTextField* m_ntfCount = nullptr;
    QMVUIBaseTextField* m_btfName = nullptr;
    QMVUIBaseTextField* m_btfCanUse = nullptr;
    QMVUIBaseTextField* m_btfPrice = nullptr;
    QStringList m_AccountName;
    QStringList m_AccountCode;
    QStringList m_CanUseCount;
    int m_nSelectAccount = 0;

protected:
    void CreateToolBar();
    QMVBaseJYComm* WaitingRequester() const override { return m_pJYFundTradeComm.get(); }

private:
    void OnCodeEdited(const QString& text);

    QPointer<qmv::Toolbar> m_pToolBar;
    QMVWeakDelegate<QMVSearchViewSelDelegate> m_delegate;
    std::unique_ptr<QMVJYFundTradeComm> m_pJYFundTradeComm;
    // Registered on the link: a lookup or usable-amount inquiry goes only then.
    bool m_bShown = false;
    std::string m_sShownCode;
    std::string m_sAskedCode;
    std::optional<ConfirmedOrder> m_confirmed;
    QPointer<qmv::Alert> m_confirm;
    int m_nConfirmTag = 0;
};

// The purchase form (4005).
class QMVUIFundBaseINShenGouView : public QMVUIFundBaseINView
{
    Q_OBJECT
public:
    using QMVUIFundBaseINView::QMVUIFundBaseINView;
    void InitData() override;
};

// The redemption form (4006).
class QMVUIFundBaseINShuHuiView : public QMVUIFundBaseINView
{
    Q_OBJECT
public:
    using QMVUIFundBaseINView::QMVUIFundBaseINView;
    void InitData() override;
};
