#pragma once

#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "screens/fund/QMVUIFundBaseForm.h"
#include "screens/fund/QMVUIFundForm.h"
#include "trade/QMVJYFundTradeComm.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

// The off-exchange fund order form: a fund code looked up with its fund
// company, its name, state and net value, the usable money (or shares) and
// the amount to subscribe, purchase or redeem. "确定" checks, confirms and
// sends exactly what the confirmation showed; "查询" looks the fund up again.
// The kind is the function id InitData sets: 4001 subscription, 4002
// purchase, 4003 redemption (the product ids 4051 to 4053 map to them).
class QMVUIFundBaseOUTView : public QMVUIFundBaseForm,
                             public QMVUINumTextFieldDelegate,
                             public QMVAlertViewDelegate,
                             public QMVSearchViewSelDelegate
{
    Q_OBJECT
public:
    // What "确定" of the confirmation sends.
    struct ConfirmedOrder
    {
        int m_nTag = 0;
        uint32_t m_nFunctionID = 0;
        std::string m_code;
        std::string m_company;
        std::string m_amount;
    };

    explicit QMVUIFundBaseOUTView(QWidget* parent = nullptr);
    ~QMVUIFundBaseOUTView() override;

    void setUp() override;
    void InitData() override;
    void viewDidLoad() override;
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void ClearData();
    // The account changed: the form empties, and an order confirmed for the
    // former account is not sent.
    void ClearInterface() override;
    void OnInquireFundCode();
    void OnInquireFundCanUse();
    // "确定": the checks, then the confirmation.
    void Trade();
    // Sends the confirmed order, once.
    void OnTrade();
    void searchJJFXJB();
    void searchJJFXJBSucc();
    void dealInquireStockData(const QMVTradeResult& result);
    void dealInquireFundMoney(const QString& text);

    // QMVUINumTextFieldDelegate
    void DealInputData(QMVUINumTextField* field, int type) override;
    // QMVAlertViewDelegate
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    // A code chosen elsewhere (a holdings row).
    void OnSearchViewSel(QMVUIBaseView* view, const QString& code, int market) override;
    // CJYBaseMSg
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void LockInterface(bool) {}

    // The owner told of a code entered here and asked for the risk check.
    template <class T>
    void setDelegate(T* owner)
    {
        m_delegate.Set(owner);
        if constexpr (std::is_base_of_v<QMVFundLevelCheck, T>)
            m_levelCheck.Set(owner);
        else
            m_levelCheck.Clear();
    }
    QMVSearchViewSelDelegate* delegate() const { return m_delegate.Get(); }

    QMVJYFundTradeComm* Requester() const { return m_pFundTradeComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolBar; }
    qmv::Alert* confirmation() const { return m_confirm; }

    QString m_headString;
    uint32_t m_nFunctionID = 4001;
    uint32_t m_nQSID = 0;
    QString m_nsCode;
    QString m_nsCount;
    QString m_nsGSDM;
    QLabel* m_lblCode = nullptr;
    QLabel* m_lblCount = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblState = nullptr;
    QLabel* m_lblCanUse = nullptr;
    QLabel* m_lblPrice = nullptr;
    QMVUINumTextField* m_ntfCode = nullptr;
    QMVUINumTextField* m_ntfCount = nullptr;
    QMVUIBaseTextField* m_btfName = nullptr;
    QMVUIBaseTextField* m_btfState = nullptr;
    QMVUIBaseTextField* m_btfCanUse = nullptr;
    QMVUIBaseTextField* m_btfPrice = nullptr;

protected:
    void CreateToolBar();
    QMVBaseJYComm* WaitingRequester() const override { return m_pFundTradeComm.get(); }

private:
    // The code typed differs from the fund on show: its company, name,
    // state and net value are not this code's.
    void OnCodeEdited(const QString& text);
    bool CheckOrder(bool showConfirmation);

    QPointer<qmv::Toolbar> m_pToolBar;
    QMVWeakDelegate<QMVSearchViewSelDelegate> m_delegate;
    QMVWeakDelegate<QMVFundLevelCheck> m_levelCheck;
    std::unique_ptr<QMVJYFundTradeComm> m_pFundTradeComm;
    // The code whose lookup answer is on show, and the last code asked.
    // Registered on the link: a lookup or usable-amount inquiry goes only then.
    bool m_bShown = false;
    std::string m_sShownCode;
    std::string m_sAskedCode;
    std::optional<ConfirmedOrder> m_confirmed;
    QPointer<qmv::Alert> m_confirm;
    int m_nConfirmTag = 0;
};

// The purchase form (4002).
class QMVUIFundBaseOUTShenGouView : public QMVUIFundBaseOUTView
{
    Q_OBJECT
public:
    using QMVUIFundBaseOUTView::QMVUIFundBaseOUTView;
    void InitData() override;
};

// The redemption form (4003).
class QMVUIFundBaseOUTShuHuiView : public QMVUIFundBaseOUTView
{
    Q_OBJECT
public:
    using QMVUIFundBaseOUTView::QMVUIFundBaseOUTView;
    void InitData() override;
};
