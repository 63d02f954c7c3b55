#pragma once

#include "screens/fund/QMVUIFundBaseForm.h"
#include "screens/fund/QMVUIFundForm.h"
#include "trade/QMVJYFundTradeComm.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>

// The dividend mode form: the fund of the holding chosen beside it, its
// current setting and name, and the new mode ("份额" reinvested or "现金"),
// which "更改" sends at once.
class QMVUIFundBasePHTypeChangeView : public QMVUIFundBaseForm,
                                      public QMVUINumTextFieldDelegate,
                                      public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr uint32_t kModePicker = 991;

    explicit QMVUIFundBasePHTypeChangeView(QWidget* parent = nullptr);
    ~QMVUIFundBasePHTypeChangeView() override;

    void setUp() override;
    void InitData() override;
    void InitIndex();
    void viewDidLoad() override;
    void setFrame(const QRect& frame) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // The account changed: the former account's holding goes.
    void ClearInterface() override;

    void CreateToolBar();
    // Stores the code; a code of 6 characters is shown and looked up, any
    // other leaves the code row empty, so that no change goes for it.
    void setM_nsCode(const QString& code);
    void setM_nsCurFHType(const QString& text);
    void setM_nsName(const QString& name);
    void setM_nsGSDM(const QString& code) { m_nsGSDM = code; }
    void OnInquireFundCode();
    void dealInquireStockData(const QMVTradeResult& result);
    void OnSelectFHType();
    void OnSelectChargeType() {}
    void ShowComboxView(uint32_t type, const QString& title);
    void OnChangeType();

    void DealInputData(QMVUINumTextField* field, int type) override;
    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;

    QMVJYFundTradeComm* Requester() const { return m_pJYFundTradeComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolbar; }

    QString m_headString;
    QStringList m_FHType;
    int m_nSelFHType = -1;
    QStringList m_ChargeType;
    int m_nSelChargeType = 0;
    int m_nFunctionID = 4015;
    QString m_nsCode;
    QString m_nsCurFHType;
    QString m_nsName;
    QString m_nsGSDM;
    QString m_nsGSMC;
    QMVUIImageButton* m_btnFHType = nullptr;
    QLabel* m_lblJJDM = nullptr;
    QLabel* m_lblFHType = nullptr;
    QLabel* m_lblCurFHType = nullptr;
    QLabel* m_lblJJMC = nullptr;
    QMVUIBaseTextField* m_btfJJDM = nullptr;
    QMVUIBaseTextField* m_btfFHType = nullptr;
    QMVUIBaseTextField* m_btfCurFHType = nullptr;
    QMVUIBaseTextField* m_btfJJMC = nullptr;
    int m_nJJMCIndex = -1;
    int m_nCodeIndex = -1;
    int m_nGSDM = -1;
    int m_nFHType = -1;

protected:
    QMVBaseJYComm* WaitingRequester() const override { return m_pJYFundTradeComm.get(); }

private:
    QPointer<qmv::Toolbar> m_pToolbar;
    std::unique_ptr<QMVJYFundTradeComm> m_pJYFundTradeComm;
    std::string m_sAskedCode;
};
