#pragma once

#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "screens/fund/QMVUIFundBaseForm.h"
#include "screens/fund/QMVUIFundForm.h"
#include "trade/QMVJYFuturesTradeComm.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QMVUIImageButton;

// The futures order form: contract, buy or sell, open or close, price,
// number of contracts and the tradable quantity, over a toolbar "下单"
// (the checks, then the confirmation) and "刷新" (the contract check).
// The check's answer gives the price its decimals and names the fund
// account the tradable quantity is asked with; the confirmation's "确定"
// sends exactly the order it showed, once. It stands on the fund forms'
// base for its busy overlay and the 55-second wait of each request.
class QMVUIBaseFuturesBSView : public QMVUIFundBaseForm,
                               public QMVUINumTextFieldDelegate,
                               public QMVAlertViewDelegate,
                               public QMVSearchViewSelDelegate,
                               public QMVMyComboxSelect
{
    Q_OBJECT
public:
    // The width the host keeps for the form, which its rows (304 wide from
    // x 8) and its toolbar fill: the grid beside it starts there.
    static constexpr int kWidth = QMVFundForm::kWidth;
    static constexpr int kHeight = QMVFundForm::kHeight;
    static constexpr int kCodeTag = 1900;
    static constexpr int kPriceTag = 1901;
    static constexpr int kCountTag = 1902;
    // Picker ids.
    static constexpr uint32_t kKaiPingPicker = 0;
    static constexpr uint32_t kBuySalePicker = 1;

    // What "确定" of the confirmation sends.
    struct ConfirmedOrder
    {
        int m_nTag = 0;
        std::string m_code;
        std::string m_price;
        std::string m_count;
        int m_nBS = 1; // 1 buy, 0 sell
        int m_nDirection = 0;
    };

    using QMVUIFundBaseForm::QMVUIFundBaseForm;
    ~QMVUIBaseFuturesBSView() override;

    void setUp() override;
    void InitData() override;
    void viewShow();
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // The account changed: the form empties and an open confirmation closes
    // without sending.
    void ClearInterface() override;

    void CreateToolBar();
    void xiaDan();
    void reFlush();
    void ChooseBuySale();
    void ChooseKaiPing();
    // The field checks, then the confirmation; false after a fault shown.
    bool CheckFuturesInPut();
    void OnRefresh();
    void OnXiaDan();
    void SearchCanCount();
    void SearchFuturesFund();
    void OnClear();

    // QMVMyComboxSelect
    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    // QMVUINumTextFieldDelegate
    void DealInputData(QMVUINumTextField* field, int type) override;
    // QMVAlertViewDelegate
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    // QMVSearchViewSelDelegate: a code chosen in the host's grid.
    void OnSearchViewSel(QMVUIBaseView* view, const QString& code, int market) override;
    // CJYBaseMSg
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    int GetLoginType() override { return 4; }

    template <class T>
    void setDelegate(T* owner)
    {
        m_pDelegate.Set(owner);
    }
    // Told after an order the server accepted.
    void setOnOrderAccepted(std::function<void()> action) { m_onOrderAccepted = std::move(action); }

    QMVJYFuturesTradeComm* Requester() const { return m_pComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolBar; }
    qmv::Alert* confirmation() const { return m_confirm; }

    QLabel* lbHeYue = nullptr;
    QLabel* lbBuySale = nullptr;
    QLabel* lbKaiPing = nullptr;
    QLabel* lbPrice = nullptr;
    QLabel* lbCount = nullptr;
    QLabel* lbCanUse = nullptr;
    QMVUINumTextField* tfHeYue = nullptr;
    QMVUIBaseTextField* tfBuySale = nullptr;
    QMVUIBaseTextField* tfKaiPing = nullptr;
    QMVUINumTextField* tfPrice = nullptr;
    QMVUINumTextField* tfCount = nullptr;
    QMVUIBaseTextField* tfCanUse = nullptr;
    QMVUIImageButton* btBuySale = nullptr;
    QMVUIImageButton* btKaiping = nullptr;

    // The contract of the last check, and whether it was another than the one before.
    std::string m_nsCurCode;
    bool m_bNewCode = true;
    int m_nDotValid = 2;
    double m_fMoveStep = 100.0;
    // The fund account of the check's answer for the contract on show.
    std::string getAccount;
    unsigned long m_dcanCount = 0;
    QStringList pickerBSArray;
    QStringList pickerKPArray;
    int pickerBSIndex = 0;
    int pickerKPIndex = 0;

protected:
    QMVBaseJYComm* WaitingRequester() const override { return m_pComm.get(); }

private:
    // The contract typed is no longer the one checked: its account and
    // tradable quantity go.
    void DropCheckedContract();
    void dealSeachFutures(const QMVTradeResult& result);
    void dealFuturesCanCount(const QMVTradeResult& result);
    bool MayAsk() const;

    std::unique_ptr<QMVJYFuturesTradeComm> m_pComm;
    QPointer<qmv::Toolbar> m_pToolBar;
    QMVWeakDelegate<QMVSearchViewSelDelegate> m_pDelegate;
    std::function<void()> m_onOrderAccepted;
    // The contract whose check answered, as the field showed it.
    std::string m_sCheckedCode;
    bool m_bShown = false;
    std::optional<ConfirmedOrder> m_confirmed;
    QPointer<qmv::Alert> m_confirm;
    int m_nConfirmTag = 0;
    qmv::Timer* m_countDelay = nullptr;
};
