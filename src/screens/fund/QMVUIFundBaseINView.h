#pragma once

#include "screens/fund/QMVUIFundBaseOrderForm.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QStringList>

// The on-exchange fund order form: a listed fund's code, the holder account
// it is ordered with (picked from those its lookup lists), the amount, the
// fund's name, the usable money (or shares) and, for a subscription, its
// price. "确定" checks, confirms and sends exactly what the confirmation
// showed. The kind is the function id InitData sets: 4004 subscription, 4005
// purchase, 4006 redemption.
class QMVUIFundBaseINView : public QMVUIFundBaseOrderForm, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr uint32_t kAccountPicker = 0;

    using QMVUIFundBaseOrderForm::QMVUIFundBaseOrderForm;

    void InitData() override;

    // Empties all but the code, and the holder accounts.
    void ClearData() override;
    void OnInquireFundCode() override;
    void dealInquireStockData(const QMVTradeResult& result) override;
    void OnSelectAccount();
    void ShowComboxView(uint32_t type, const QString& title);
    virtual void OnSelectAccountChange(int change) { (void)change; }

    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;

    QMVUIImageButton* m_btnAccout = nullptr;
    QLabel* m_lblAccount = nullptr;
    QMVUIBaseTextField* m_btfAccount = nullptr;
    QStringList m_AccountName;
    QStringList m_AccountCode;
    QStringList m_CanUseCount;
    int m_nSelectAccount = 0;

protected:
    std::span<const Kind> Kinds() const override;
    int CodeTextType() const override { return QMVTextType::Digits; }
    void LayoutRows() override;
    void DropShownFund() override;
    void CheckAndConfirm() override;
    void SendOrder(const ConfirmedOrder& order) override;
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
