#pragma once

#include "screens/margin/QMVUIRZRQForm.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QStringList>

// The collateral transfer: shares of one stock move between the ordinary
// account and the credit account, either way. "刷新" asks, in a chain, for
// the stock's credit and ordinary holder accounts and the usable quantity in
// the source account; "确定" sends the transfer without a confirmation.
class QMVUIStockRZRQHZView : public QMVUIRZRQBaseForm, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr uint32_t kOrdinaryPicker = 0;
    static constexpr uint32_t kCreditPicker = 1;
    static constexpr uint32_t kDirectionPicker = 2;

    using QMVUIRZRQBaseForm::QMVUIRZRQBaseForm;

    void InitData() override;
    void viewDidLoad() override;
    void ClearInterface() override;

    void ShowType();
    void ShowPT();
    void ShowXY();
    void ShowComboxView(uint32_t picker, const QString& title);
    void OnComboxSel(uint32_t picker, int row, const QString& text) override;
    // "刷新": the credit accounts, then the ordinary ones, then the usable
    // quantity of the source account.
    void OnRefreshXY();
    void OnRefresh();
    void OnSendCCQuertStock();
    void loadData();
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void doInquireStockDataSuc(int kind, const JYInquireStockResult* data);
    void dealQueryCCNumSucc(const QString& quantity);
    // The current login's account, when it has its password.
    bool GetCurrentAccountAndPWD();
    // "确定": the gate, the checks, then the transfer.
    void doOk();

    QLabel* L_KindOfDirection = nullptr;
    qmv::TextField* T_KindOfDirection = nullptr;
    QMVUIImageButton* B_KindOfDirection = nullptr;
    QLabel* L_lblStockCode = nullptr;
    QMVUINumTextField* T_StockCode = nullptr;
    QLabel* L_lblStockTitle = nullptr;
    qmv::TextField* L_lblStockName = nullptr;
    QLabel* L_lblCanUseMoneyTitle = nullptr;
    qmv::TextField* L_lblCanUseMoney = nullptr;
    QLabel* L_lblNormalAccount = nullptr;
    qmv::TextField* T_NormalAccount = nullptr;
    QMVUIImageButton* B_NormalAccount = nullptr;
    QLabel* L_lblCreditAccount = nullptr;
    qmv::TextField* T_CreditAccount = nullptr;
    QMVUIImageButton* B_CreditAccount = nullptr;
    QLabel* L_lblUsedAmount = nullptr;
    QMVUINumTextField* T_UsedAmount = nullptr;

    QStringList m_ayHZType;
    // Row values: 0 direction, 1 ordinary account, 2 credit account, 3 code,
    // 4 name, 5 usable quantity, 6 quantity.
    QStringList m_dataArray;
    QStringList m_ayPTAccount;
    QStringList m_ayXYAccount;
    QStringList m_ayXYType;
    int m_nSelectPT = -1;
    int m_nSelectXY = -1;
    int m_nSelectType = 0;
    QString m_nsCurCode;
    QString m_strAccount;

protected:
    void LayoutForm() override;

private:
    // The code typed is no longer the one whose accounts are on show: they
    // and its name go, so that nothing is sent with another stock's accounts.
    void OnCodeEdited(const QString& text);
    bool CodeReady() const;
};
