#pragma once

#include "screens/margin/QMVUIRZRQForm.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QStringList>

#include <optional>
#include <string>

// The vote of the credit account: a holder account, a security code, the
// motion's number as the price and the opinion as the quantity, confirmed;
// "确定" of the confirmation sends exactly the vote it showed.
class QMVUIStockRZRQVotingView : public QMVUIRZRQBaseForm, public QMVMyComboxSelect, public QMVAlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kVoteKind = 8;

    // What "确定" of the confirmation sends.
    struct Vote
    {
        std::string m_code;
        std::string m_account;
        std::string m_accountType;
        qmv::Decimal m_price;
        qmv::Decimal m_volume;
    };

    using QMVUIRZRQBaseForm::QMVUIRZRQBaseForm;

    void viewDidLoad() override;
    void ClearInterface() override;

    void doQueryAccount();
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void DealQueryAccountSucc(const JYInquireStockResult* accounts);
    void goSelectZH();
    void OnComboxSel(uint32_t picker, int row, const QString& text) override;
    // "投票": the gate, the checks and the confirmation.
    void doOk();
    void CheckInput();
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;

    qmv::Alert* confirmation() const { return m_confirm.box(); }

    QStringList pickerData;
    QStringList pickerType;
    QStringList pickerStockNum;
    int m_nSelectIndex = 0;
    QLabel* m_lblAccountType = nullptr;
    QLabel* m_lblStockCode = nullptr;
    QLabel* m_lblMoneyVolume = nullptr;
    QLabel* m_lblVolume = nullptr;
    qmv::TextField* T_KindOfAccount = nullptr;
    QMVUIImageButton* B_KindOfAccount = nullptr;
    QMVUINumTextField* T_StockCode = nullptr;
    QMVUINumTextField* SeliverMoney = nullptr;
    QMVUINumTextField* m_Volume = nullptr;

protected:
    void LayoutForm() override;
    void OnShown() override { doQueryAccount(); }

private:
    QMVRZRQConfirmation<Vote> m_confirm;
};
