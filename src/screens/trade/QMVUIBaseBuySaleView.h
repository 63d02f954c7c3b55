#pragma once

#ifndef Q_MOC_RUN
#include "foundation/QMVDecimal.h"
#endif
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "screens/trade/QMVSearchViewSelDelegate.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "trade/QMVBuyAndSaleComm.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QMVUIImageButton;
class QMVUIImageView;

// The order ticket: a holder account, a stock code with its name, latest,
// highest and lowest price, total volume and five bid and ask levels, a
// price and a quantity, and "确定", "刷新" and "清空". It inquires the stock
// through its order requester, checks the input, shows a confirmation and
// sends exactly the order that was confirmed.
class QMVUIBaseBuySaleView : public QMVUIBaseTradeView,
                             public QMVUINumTextFieldDelegate,
                             public QMVAlertViewDelegate,
                             public QMVMyComboxSelect,
                             public QMVSearchViewSelDelegate
{
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 439;
    static constexpr int kPanelHeight = 291;
    static constexpr int kToolbarHeight = 44;

    // Layout variants, chosen by the current page id when the form is made.
    enum class Variant
    {
        Standard,
        NoPrice,    // 3849: the money label in the price's place
        Agreed,     // 3903, 3904: agreed sequence and counterparty seat numbers
        StockReturn // 4559: price not editable and not required
    };
    static Variant VariantOfPage(uint32_t pageId);

    // What "确定" of the confirmation sends: the values that stood when the
    // confirmation was shown.
    struct ConfirmedOrder
    {
        int m_nTag = 0;
        int m_nBS = 1;
        int32_t m_nPageType = 0;
        std::string m_code;
        bool m_bAccountValid = false;
        std::string m_account;
        std::string m_accountType;
        qmv::Decimal m_price;
        qmv::Decimal m_amount;
        std::string m_conferNo;
        std::string m_opposeatNo;
    };

    explicit QMVUIBaseBuySaleView(QWidget* parent = nullptr);
    ~QMVUIBaseBuySaleView() override;

    void InitData() override;
    void setFrame(const QRect& frame) override;

    int BS() const { return m_nBS; }
    void setM_nBS(int bs);
    // The owner told of a code entered here; a QObject that may go first.
    template <class T>
    void setM_pDelegate(T* delegate)
    {
        m_pDelegateObject = delegate;
        m_pDelegate = delegate;
    }
    QMVSearchViewSelDelegate* delegate() const { return m_pDelegateObject ? m_pDelegate : nullptr; }

    // Toolbar actions.
    void goBuySeal();
    void goFresh();
    void goClear();
    void goSelectZH();
    void goSelectStock();
    void OnSendQueryStock();
    void ShowComboxView(int type, const QString& title);

    void OnRefresh();
    void OnClear();
    // The account changed: the form empties, and an order confirmed for the
    // former account is not sent.
    void ClearInterface() override;
    void OnClearBuySell();
    bool CheckInPut();
    bool OnSendBuySell(const ConfirmedOrder& order);

    void dealInquireStockData(const JYInquireStockResult& record);
    void dealInquireFundDataResult(double fund);
    void dealBuyOrSellStockResult(bool accepted);

    // Quote buttons and steppers.
    static QColor GetColor(float reference, const std::optional<std::string>& value);
    void PriceButtonDbClick(QMVUIImageButton* button);
    void CountButtonDbClick(QMVUIImageButton* button);
    void SetPriceVolumn(const std::string& code, double price, double count);
    void doUpPrice();
    void doDownPrice();
    void doUpCount();
    void doDownCount();
    // The available quantity as the button shows it: "%d", or "%.4f亿" above
    // a hundred million.
    static QString FormatCanCount(uint32_t count);

    // QMVUINumTextFieldDelegate
    void DealInputData(QMVUINumTextField* field, int type) override;
    // QMVAlertViewDelegate
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    // QMVMyComboxSelect
    void OnComboxSel(uint32_t comboxId, int row, const QString& text) override;
    // A code chosen elsewhere (a holdings row).
    void OnSearchViewSel(QMVUIBaseView* view, const QString& code, int market) override;

    // CJYBaseMSg
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void StarProcessBar(int kind) override;
    void StopProcessBar() override;
    using QMVUIBaseTradeView::StarProcessBar;
    void OnDealCancel() override;

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void InitBarRect(const QRect& rect) override;

    // Read by tests and the owning page.
    QMVBuyAndSaleComm* Requester() const { return m_pBuyAndSaleComm.get(); }
    QMVUINumTextField* codeField() const { return tfCode; }
    QMVUINumTextField* priceField() const { return tfPrice; }
    QMVUINumTextField* countField() const { return tfCount; }
    QMVUINumTextField* orderField() const { return OrderField; }
    QMVUINumTextField* seatField() const { return XwhField; }
    QLineEdit* accountField() const { return tfAccout; }
    QLabel* nameLabel() const { return lblNameText; }
    QLabel* moneyLabel() const { return lblMoneyAvailable; }
    QMVUIImageButton* canCountButton() const { return btnCanCount; }
    QMVUIImageButton* quoteButton(int index) const;
    qmv::Toolbar* toolbar() const { return m_pToolbar; }
    qmv::Alert* confirmation() const { return m_confirm; }
    Variant variant() const { return m_variant; }

    int m_nSelectIndex = -1;
    std::string m_nsCurCode;
    char m_bNewCode = 1;
    double m_dPrice = 0;
    double m_dCount = 100;
    double m_dFund = 0;
    uint32_t m_dcanCount = 0;
    int m_DatePickertype = 0;
    float m_fMoveStep = 100;
    int m_nDotValid = 2;
    QStringList pickerData;
    QStringList pickerType;
    QStringList pickerStockNum;
    QStringList pickerStockCode;

private:
    void InitAllControls();
    void CreateNumberTextField();
    // A number field of the ticket (length 0 keeps the field's own limit).
    QMVUINumTextField* MakeNumberField(int tag, int length, int type, const QString& placeholder);
    // A price or quantity stepper: "＋" up, "－" down.
    QMVUIImageButton* MakeStepper(bool up, std::function<void()> action);
    void CreateSealToolBar();
    void SetPriceVolumnButtonEvent();
    void LayoutControls();
    // The controls of each variant, then what every variant shows below and
    // beside them.
    void LayoutNoPrice();
    void LayoutAgreed();
    void LayoutStandard();
    void LayoutAccountRow(int y);
    void LayoutSteppedRow(QWidget* field, std::size_t firstStepper, const QString& caption, int y);
    void LayoutFigures();
    void LayoutLadder();
    QString BackgroundImage() const;
    QMVUIImageButton* CreateButtonSelf(const QRect& frame);
    QLabel* Caption(const QString& text, const QRect& frame);
    void SetButtonTitle(QMVUIImageButton* button, const std::optional<std::string>& text, bool coloured,
                        float reference);
    void ShowPrice(double price);
    void ShowCanCount();
    void DropSecurity();
    void OnCodeEdited(const QString& text);
    void OnPriceEdited(const QString& text);
    void OnRequestTimedOut();

    int m_nBS = 1;
    Variant m_variant = Variant::Standard;
    QPointer<qmv::View> m_pLeftView;
    QPointer<QMVUIImageView> m_pBackground;
    QPointer<qmv::Toolbar> m_pToolbar;
    QMVUIImageButton* btnAccout = nullptr;
    QLineEdit* tfAccout = nullptr;
    QMVUINumTextField* tfCode = nullptr;
    QLabel* lblNameText = nullptr;
    QLabel* lblMoneyAvailable = nullptr;
    QMVUINumTextField* tfPrice = nullptr;
    QMVUINumTextField* tfCount = nullptr;
    QMVUINumTextField* OrderField = nullptr;
    QMVUINumTextField* XwhField = nullptr;
    QMVUIImageButton* btnCanCount = nullptr;
    QMVUIImageButton* btnNewPrice = nullptr;
    QMVUIImageButton* btnTotalVol = nullptr;
    QMVUIImageButton* btnMaxPrice = nullptr;
    QMVUIImageButton* btnMinPrice = nullptr;
    std::array<QMVUIImageButton*, 5> btnBuyPrice{};
    std::array<QMVUIImageButton*, 5> btnBuyCount{};
    std::array<QMVUIImageButton*, 5> btnSalePrice{};
    std::array<QMVUIImageButton*, 5> btnSaleCount{};
    std::array<QMVUIImageButton*, 4> m_steppers{}; // price down, up; count down, up
    std::vector<QMVUIImageButton*> m_ayButtonArray;
    std::vector<QLabel*> m_captions;
    QPointer<QObject> m_pDelegateObject;
    QMVSearchViewSelDelegate* m_pDelegate = nullptr;
    std::unique_ptr<QMVBuyAndSaleComm> m_pBuyAndSaleComm;
    // The code whose accounts and name are on show.
    std::string m_sSecurityCode;
    // An inquiry is out and its result not yet taken.
    bool m_bInquiryPending = false;
    std::optional<ConfirmedOrder> m_confirmed;
    QPointer<qmv::Alert> m_confirm;
    int m_nConfirmTag = 0;
    qmv::Timer* m_timeOut = nullptr;
};
