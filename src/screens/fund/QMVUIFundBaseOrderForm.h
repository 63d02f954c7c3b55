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
#include <span>
#include <string>

// The base of the fund order forms: the code, amount, name, usable and price
// rows under the captions of the form's kind, the toolbar ("确定", "查询"),
// the fund requester, the lookup of a code typed or chosen elsewhere, the
// usable amount asked after the lookup's answer, and the confirmation whose
// "确定" sends exactly the order it showed, once. The forms add their rows,
// the lookup and the checks of their own.
class QMVUIFundBaseOrderForm : public QMVUIFundBaseForm,
                               public QMVUINumTextFieldDelegate,
                               public QMVAlertViewDelegate,
                               public QMVSearchViewSelDelegate
{
    Q_OBJECT
public:
    // A kind of order by function id: its heading, amount and usable
    // captions, and the kind whose requests it sends.
    struct Kind
    {
        uint32_t id;
        const char* heading;
        const char* amount;
        const char* usable;
        uint32_t sends;
    };

    // What "确定" of the confirmation sends; a form fills what its request
    // carries.
    struct ConfirmedOrder
    {
        int m_nTag = 0;
        uint32_t m_nFunctionID = 0;
        std::string m_code;
        std::string m_amount;
        std::string m_price;
        std::string m_company;
        std::string m_account;
        std::string m_accountType;
    };

    using QMVUIFundBaseForm::QMVUIFundBaseForm;
    ~QMVUIFundBaseOrderForm() override;

    void setUp() override;
    void InitData() override;
    void viewDidLoad() override;
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Empties the form's answers (what else goes is the form's).
    virtual void ClearData() = 0;
    // The account changed: the form empties, and an order confirmed for the
    // former account is not sent.
    void ClearInterface() override;
    virtual void OnInquireFundCode() = 0;
    void OnInquireFundCanUse();
    virtual void dealInquireStockData(const QMVTradeResult& result) = 0;
    void dealInquireFundMoney(const QString& text);
    // "确定": the checks, then the confirmation; one confirmation at a time.
    void Trade();
    // Sends the confirmed order, once.
    void OnTrade();

    // QMVUINumTextFieldDelegate
    void DealInputData(QMVUINumTextField* field, int type) override;
    // QMVAlertViewDelegate
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    // A code chosen elsewhere (a holdings row).
    void OnSearchViewSel(QMVUIBaseView* view, const QString& code, int market) override;
    // CJYBaseMSg: the lookup's answer and the usable money.
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void LockInterface(bool) {}

    // The owner told of a code entered here.
    template <class T>
    void setDelegate(T* owner)
    {
        m_delegate.Set(owner);
    }
    QMVSearchViewSelDelegate* delegate() const { return m_delegate.Get(); }

    QMVJYFundTradeComm* Requester() const { return m_pFundTradeComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolBar; }
    qmv::Alert* confirmation() const { return m_confirm; }

    QString m_headString;
    uint32_t m_nFunctionID = 0;
    QString m_nsCode;
    QLabel* m_lblCode = nullptr;
    QLabel* m_lblCount = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblCanUse = nullptr;
    QLabel* m_lblPrice = nullptr;
    QMVUINumTextField* m_ntfCode = nullptr;
    QMVUINumTextField* m_ntfCount = nullptr;
    QMVUIBaseTextField* m_btfName = nullptr;
    QMVUIBaseTextField* m_btfCanUse = nullptr;
    QMVUIBaseTextField* m_btfPrice = nullptr;

protected:
    static constexpr int kStepDelayMs = 100;

    // The form's kinds, and what its code field takes.
    virtual std::span<const Kind> Kinds() const = 0;
    virtual int CodeTextType() const = 0;
    // Makes the form's own rows and lays out all of them, once the common
    // rows stand.
    virtual void LayoutRows() = 0;
    // The code typed is no longer the fund on show: its answers go.
    virtual void DropShownFund() = 0;
    // The form's checks after the login gate, in order, ending in Confirm;
    // a fault is shown and nothing is confirmed.
    virtual void CheckAndConfirm() = 0;
    virtual void SendOrder(const ConfirmedOrder& order) = 0;

    // The checks every order begins with: a six-character code
    // ("输入基金代码不正确！") and a positive amount of at most two decimals
    // ("输入数据不正确！"). Gives the amount as it goes out, none after a
    // fault shown.
    std::optional<std::string> CheckCodeAndAmount() const;
    // Shows the confirmation of the order with the lines given; its "确定"
    // sends that order.
    void Confirm(ConfirmedOrder order, const std::vector<std::pair<QString, QString>>& lines);
    // Text i of a result, empty when it has none.
    static QString ResultText(const QMVTradeResult& result, std::size_t i);
    // A lookup or usable-amount inquiry may go: the form is on show and its
    // page's login stands.
    bool MayAsk() const;
    void CreateToolBar();
    QMVBaseJYComm* WaitingRequester() const override { return m_pFundTradeComm.get(); }

    std::unique_ptr<QMVJYFundTradeComm> m_pFundTradeComm;
    // The code whose lookup answer is on show, and the last code asked.
    std::string m_sShownCode;
    std::string m_sAskedCode;

private:
    QPointer<qmv::Toolbar> m_pToolBar;
    QMVWeakDelegate<QMVSearchViewSelDelegate> m_delegate;
    // Registered on the link: a lookup or usable-amount inquiry goes only then.
    bool m_bShown = false;
    std::optional<ConfirmedOrder> m_confirmed;
    QPointer<qmv::Alert> m_confirm;
    int m_nConfirmTag = 0;
};
