#pragma once

#include "foundation/QMVMarketType.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "trade/QMVJYChangePWComm.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class QPushButton;
class QMVUIBaseTextField;
namespace qmv
{
class Toolbar;
class Timer;
} // namespace qmv

// The form that changes a password of the stock-trading account: the trade
// password, the funds password (with the setting that offers it), or on the
// service centre's page 3446 the communication password. Checked fields go
// out without a confirmation; the requester shows the server's word and,
// after a trade-password change, logs the customer out.
class QMVUIStockTradeChangePWView : public QMVUIBaseTradeView,
                                    public QMVMyComboxSelect,
                                    public QMVUINumTextFieldDelegate
{
    Q_OBJECT
public:
    static constexpr int kServicePage = 3446;
    static constexpr int kToolbarHeight = 44;

    explicit QMVUIStockTradeChangePWView(QWidget* parent = nullptr);
    ~QMVUIStockTradeChangePWView() override;

    void InitData() override;
    void setFrame(const QRect& frame) override;
    // Page 3446 makes it a communication-password form.
    void setPageType(int pageType);
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void ClearInterface() override;
    void OnNeedLoginout(bool need) override;
    void StarProcessBar(int kind) override;
    void StopProcessBar() override;
    using QMVUIBaseTradeView::StarProcessBar;

    void OnSetPicker(int unused);
    void showSelectPWType();
    void ShowComboxView(int unused, const QString& title);
    void OnComboxSel(uint32_t picker, int row, const QString& text) override;
    virtual void ChangeTitle();
    bool CheckInputPW();
    void OnChangePW();
    void DealInputData(QMVUINumTextField* field, int type) override;

    QMVJYChangePWComm* Requester() const { return m_pChangePWComm.get(); }

    QPointer<QPushButton> btnSelectPWType;
    QPointer<QMVUIBaseTextField> tfPWType;
    QPointer<QMVUINumTextField> tfOldPW;
    QPointer<QMVUINumTextField> tfNewPW;
    QPointer<QMVUINumTextField> tfAgain;
    QStringList pickerDataPWType;
    QStringList ayDataPWType;
    uint16_t m_nMarket = QMVMarket::Stock;
    int m_nPWType = 1;
    int m_nPWTypeIndex = -1;

private:
    // The kind's row: its read-only field and the button over it.
    void MakeKindRow();
    void MakePasswordFields();
    // The section and its four rows on the skin's ground.
    void LayOutRows();
    // The list's arrow at the kind field's right end, where there is one.
    void AddKindArrow();
    void CreateToolBar();
    void WipePasswords();

    QPointer<qmv::Toolbar> m_pToolBar;
    std::unique_ptr<QMVJYChangePWComm> m_pChangePWComm;
    qmv::Timer* m_timeOut = nullptr;
    bool m_bBuilt = false;
};
