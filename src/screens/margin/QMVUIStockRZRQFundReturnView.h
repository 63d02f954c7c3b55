#pragma once

#include "screens/margin/QMVUIRZRQForm.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// "现金还款": the customer picks a currency of the credit funds, sees its
// usable money and the amount due, types the amount to repay and confirms
// it; "确定" of the confirmation sends exactly the repayment it showed.
class QMVUIStockRZRQFundReturnView : public QMVUIRZRQBaseForm, public QMVMyComboxSelect, public QMVAlertViewDelegate
{
    Q_OBJECT
public:
    // What "确定" of the confirmation sends.
    struct Repayment
    {
        std::string m_account;
        qmv::Decimal m_amount;
        std::string m_moneyType;
    };

    using QMVUIRZRQBaseForm::QMVUIRZRQBaseForm;

    void viewDidLoad() override;
    // The account changed: the former account's currencies go, and a
    // confirmed repayment for it is not sent.
    void ClearInterface() override;

    void doQueryFundInfo();
    void goSelectBZ();
    void OnComboxSel(uint32_t picker, int row, const QString& text) override;
    void OnSelectMoneyType(int unused);
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void DealQueryFundSucc(const std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& names);
    // "确定": the login gate, then the checks and the confirmation.
    void doOk();
    void CheckInput();
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;

    qmv::Alert* confirmation() const { return m_confirm.box(); }

    qmv::TextField* T_KindOfMoneyType = nullptr;
    QMVUIImageButton* B_KindOfMoneyType = nullptr;
    QLabel* m_lblMoneyType = nullptr;
    QLabel* m_lblUseableMoney = nullptr;
    QLabel* m_lblNeedtoPay = nullptr;
    QLabel* m_lblVolume = nullptr;
    QMVUINumTextField* T_UseableMoney = nullptr;
    QMVUINumTextField* T_NeedToPay = nullptr;
    QMVUINumTextField* T_Volume = nullptr;
    int m_nSelectIndex = 0;
    QStringList pickerData;
    std::vector<std::vector<std::string>> m_ayGridData;
    int m_nMoneyUsableIndex = -1;
    int m_nZJAccountIndex = -1;
    int m_nCurrencyIndex = -1;
    int m_nZFZIndex = -1;
    int m_nKYIndex = -1;
    int m_nMoneyType = -1;

protected:
    void LayoutForm() override;
    void OnShown() override { doQueryFundInfo(); }

private:
    // The chosen row's account and currency code, when every column the
    // repayment needs lies in it.
    std::optional<Repayment> ChosenRow() const;

    QMVRZRQConfirmation<Repayment> m_confirm;
};
