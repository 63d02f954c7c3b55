#pragma once

#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIRightChartView.h"
#include "ui/QMVUIStockQuery.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QRect>

class QMVUIBaseHQViewController;

// Who takes a stock chosen in the search pop-over of a quote screen.
class QMVUIBaseHQViewControllerDelegate
{
public:
    virtual ~QMVUIBaseHQViewControllerDelegate() = default;
    virtual void QMVUIBaseHQViewControllerSelectedSearchStock(QMVUIBaseHQViewController* screen,
                                                              const StockUserInfo* stock, int mode)
    {
        (void)screen, (void)stock, (void)mode;
    }
};

// The base of the screens that show quotes: it registers the screen's quote
// window on the quote connection while the screen is on show, puts the strip
// of title buttons in the title (watch list, buy, sell, withdraw, search),
// keeps its watch-list button in step with the stock, and carries out the
// buttons' actions.
class QMVUIBaseHQViewController : public QMVUIBaseIPadViewController,
                                  public QMVUIRightChartViewDelegate,
                                  public QMVSearchStockDelegate
{
    Q_OBJECT
public:
    // Pending order actions.
    enum OrderAction : int
    {
        kNoAction = 0,
        kBuy = 1,
        kSell = 2,
        kWithdraw = 3,
    };
    static constexpr int kMainReportPage = 1;
    static constexpr int kStripHeight = 44;
    static constexpr int kAccountSheetTag = 99;

    explicit QMVUIBaseHQViewController(QObject* parent = nullptr);
    ~QMVUIBaseHQViewController() override;

    bool SetStock(const StockUserInfo* stock) override;

    // The title strip.
    void CreateTitleView() override;
    void CreateNavTitleView();
    void LayoutTitleView() override;
    void ChangeNavTitle();
    QRect GetNowButtonRect(int button, qmv::Screen* screen) override;
    using QMVUIBaseIPadViewController::SetFieldTextValue;
    // The text typed in the search pop-over, shown in the strip's search bar.
    void SetFieldTextValue(const QString& text) override;
    virtual void OnShowMessageBox(QWidget* sender) { (void)sender; }

    // Button actions.
    void ChartStockBuy(QWidget* sender) override;
    void ChartStockSell(QWidget* sender) override;
    void ChartStockWithdraw(QWidget* sender) override;
    void ChartSearchStock(QWidget* sender, qmv::Screen* screen) override;
    void AddAndDelStock(QWidget* sender) override;
    void OnEditUserStock();
    void SwitchAccount();
    using QMVUIBaseIPadViewController::actionSheetClickedButtonAtIndex;
    void actionSheetClickedButtonAtIndex(int tag, int index);
    void DidSelectStock(const StockUserInfo* stock, int mode);
    virtual void stockEvaluation() {}

    QMVUIRightChartView* m_pNavTitleView() const { return m_navTitleView; }
    QWidget* m_nNowSender() const { return m_nowSender; }
    void setM_nNowSender(QWidget* sender) { m_nowSender = sender; }

    QMVUIBaseHQViewControllerDelegate* delegate() const { return m_delegate.Get(); }
    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }

    int m_nNavTitleWidth = 360;
    int m_nHaveRightButton = 0;
    int nFlag = kNoAction;
    int m_nMarketType = 0;
    bool haveSwitch = false;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void OpenOrderPopup(int action, QWidget* sender);

    QPointer<QMVUIRightChartView> m_navTitleView;
    QPointer<QWidget> m_nowSender;
    QMVWeakDelegate<QMVUIBaseHQViewControllerDelegate> m_delegate;
};
