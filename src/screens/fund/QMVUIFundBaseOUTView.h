#pragma once

#include "screens/fund/QMVUIFundBaseOrderForm.h"

#include <type_traits>

// The off-exchange fund order form: a fund code looked up with its fund
// company, its name, state and net value, the usable money (or shares) and
// the amount to subscribe, purchase or redeem. "确定" checks, confirms and
// sends exactly what the confirmation showed; "查询" looks the fund up again.
// The kind is the function id InitData sets: 4001 subscription, 4002
// purchase, 4003 redemption (the product ids 4051 to 4053 map to them).
class QMVUIFundBaseOUTView : public QMVUIFundBaseOrderForm
{
    Q_OBJECT
public:
    using QMVUIFundBaseOrderForm::QMVUIFundBaseOrderForm;

    void InitData() override;
    void viewDidAppear(bool animated) override;

    void ClearData() override;
    void OnInquireFundCode() override;
    void searchJJFXJB();
    void searchJJFXJBSucc();
    void dealInquireStockData(const QMVTradeResult& result) override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;

    // The owner told of a code entered here and asked for the risk check.
    template <class T>
    void setDelegate(T* owner)
    {
        QMVUIFundBaseOrderForm::setDelegate(owner);
        if constexpr (std::is_base_of_v<QMVFundLevelCheck, T>)
            m_levelCheck.Set(owner);
        else
            m_levelCheck.Clear();
    }

    uint32_t m_nQSID = 0;
    QString m_nsCount;
    QString m_nsGSDM;
    QLabel* m_lblState = nullptr;
    QMVUIBaseTextField* m_btfState = nullptr;

protected:
    std::span<const Kind> Kinds() const override;
    int CodeTextType() const override { return QMVTextType::DigitsAndLetters; }
    void LayoutRows() override;
    // The code typed differs from the fund on show: its company, name,
    // state and net value are not this code's.
    void DropShownFund() override;
    void CheckAndConfirm() override;
    void SendOrder(const ConfirmedOrder& order) override;

private:
    QMVWeakDelegate<QMVFundLevelCheck> m_levelCheck;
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
