#pragma once

#include "ui/QMVUIBaseHQView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QMVUIImageButton;
class QMVUIImageView;
class QMVUIYuJingInfoView;

namespace qmv
{
class SegmentedControl;
class View;
} // namespace qmv

// What the single-stock view asks of the screen that holds it; every call is
// optional.
class QMVUIStockDisplayViewDelegate
{
public:
    virtual ~QMVUIStockDisplayViewDelegate() = default;
    // A company page: its address (empty for none), its title, true for F9.
    virtual void OpenWebViewF10(const QString& address, const QString& title, bool bFlag)
    {
        (void)address, (void)title, (void)bFlag;
    }
    // The watch list changed from the view's add/delete button.
    virtual void OnStockChangeForce() {}
    // A pane was double tapped.
    virtual void OnDoubleClickedMainView() {}
};

// One security beside the quote list: a main chart (intraday or K-line)
// under a title bar of buttons, a right column of quote panels or the finance
// figures, and a lower band with the news pane or a Level-2 pane. Every pane
// is a quote view of the factory with its own window; the view hands stocks,
// requests, registration and touches on to them.
class QMVUIStockDisplayView : public QMVUIBaseHQView
{
    Q_OBJECT
public:
    // Tags of the three tab controls.
    static constexpr int kTagHqInfo = 0x9001;
    static constexpr int kTagMidTitle = 0x9002;
    static constexpr int kTagMidTLJD = 0x9003;
    static constexpr int kColumnWidth = 240; // the right column
    static constexpr int kBandHeight = 190;  // the lower band
    static constexpr int kTitleHeight = 30;
    // The name label's property: its font shrinks until the text fits.
    static constexpr const char* kFitName = "qmvFitName";
    static constexpr int kNameWidth = 150; // the widest the name label grows
    static constexpr int kNameFontSize = 20;
    static constexpr int kNameFontMin = 10;
    static constexpr int kTitleGap = 6;        // between title buttons
    static constexpr int kTitleButtonMin = 44; // the narrowest title button

    using QMVUIBaseHQView::QMVUIBaseHQView;
    ~QMVUIStockDisplayView() override;
    // The view holds no keys of its own: they are its panes' or the list's.
    void setUp() override;

    // The stock and its data.
    void SetStock(const StockUserInfo* stock) override;
    void RequestData(const StockUserInfo* stock) override;
    // Appends the stock's code for server push.
    void GetStockList(std::vector<CodeInfo>& list) const;
    void AddComm();
    void RemoveComm();
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    bool indexMarket() const { return m_indexMarket; }
    void setIndexMarket(bool indexMarket);
    // Keeps the main chart clear of a handle standing over the view's left edge.
    void setChartInset(int left);
    void setFrame(const QRect& frame) override;
    bool viewDidLoad() const { return m_viewDidLoad; }
    void setViewDidLoad(bool loaded);
    void DealyNewInfoView();
    void CreateMidTitleView();

    // Layout: the full and the reduced arrangement, and the title buttons
    // re-placed on a later full pass.
    void LayoutViewEx(const QRect& frame);
    void LayoutView(const QRect& frame);
    void SetButtonPosition();

    // Tabs and panes.
    void OnSegMentChange(qmv::SegmentedControl* control);
    void ShowLevelOrderQueue();
    void HiddenLevelOrderQueue();
    void ForceRequestTechData();

    // The main chart.
    void OnSwitchMainHQView(QObject* sender);
    void OnSwitchMainHQViewEx();
    void OnChangeMainHQView(int pageType);

    // Title bar.
    void SetTitleText();
    void OnChangeAddDelState();

    // Button actions.
    void OnAddDelStock();
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    void OpenWebViewF10(QObject* sender);
    QString GetStockF10URL(const StockUserInfo* stock) const;
    QString GetStockF9URL(const StockUserInfo* stock) const;
    void OpenWebViewYuJing();
    void SetYuJingWebHidden(bool open);
    void OnHisTrendBtn(QObject* sender);
    void OnPriodBtn(QObject* sender);
    // "买入" and "卖出": the order pop-up of the stock, as a tapped price opens it.
    void onBtnBuy(QObject* sender);
    void onBtnSell(QObject* sender);

    // From the panes whose delegate the view is: the chart's own switch,
    // double taps and the touches relayed between the main chart and the
    // Level-2 pane.
    void OnF5() override;
    void QMVUIBaseHQViewClick(QMVUIBaseHQView* view, bool doubleClicked);
    void OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start, bool bShow, int nType);
    void OnLButtonDown(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType);
    void OnLButtonUp(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType);
    void OnLButtonDblClk(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType);

    QMVUIStockDisplayViewDelegate* m_pDelegate() const { return m_owner.Get(); }
    template <class T>
    void setM_pDelegate(T* owner)
    {
        m_owner.Set(owner);
    }

    // Panes.
    QPointer<QMVUIBaseHQView> hqViewMain;
    QPointer<QMVUIBaseHQView> hqViewNewPrice;
    QPointer<QMVUIBaseHQView> hqViewMaiMai;
    QPointer<QMVUIBaseHQView> hqViewReport;
    QPointer<QMVUIBaseHQView> hqViewRight;
    QPointer<QMVUIBaseHQView> hqViewFinance;
    QPointer<QMVUIBaseHQView> hqViewLevelDDJK;
    QPointer<QMVUIBaseHQView> hqViewLevelZJLX;
    QPointer<QMVUIBaseHQView> hqViewLevelTLJ;
    QPointer<QMVUIBaseHQView> hqViewLevelOrderQueue;
    QPointer<QMVUIBaseHQView> hqViewOrder;
    QPointer<QMVUIBaseHQView> hqViewLevelView;
    QPointer<QMVUIBaseView> pInfoView;
    QPointer<qmv::View> pUnderView;

    // Controls.
    QPointer<qmv::View> pViewTitle;
    QPointer<QMVUIImageView> pImageView;
    QPointer<QLabel> pLblStockName;
    QPointer<QMVUIImageButton> pAddDelStock;
    QPointer<QMVUIImageButton> pBtnWebViewF9;
    QPointer<QMVUIImageButton> pBtnWebViewF10;
    QPointer<QMVUIImageButton> m_btYuJing;
    QPointer<QMVUIImageButton> pBtnTrendTechSwitch;
    QPointer<QMVUIImageButton> pBtnHisTrend;
    QPointer<QMVUIImageButton> pBtnPriod;
    QPointer<QMVUIImageButton> pBtnBuy;
    QPointer<QMVUIImageButton> pBtnSell;
    QPointer<QMVUIImageButton> pBtnClose;
    QPointer<qmv::SegmentedControl> seg_hqInfo;
    QPointer<qmv::View> m_pMidTitleView;
    QPointer<qmv::SegmentedControl> seg_MidTitle;
    QPointer<qmv::SegmentedControl> seg_MidTLJD;
    QPointer<QMVUIYuJingInfoView> m_YuJingInfo;

    bool m_bHaveLevel2 = false;
    bool m_bSHIndex = false;
    bool m_bOpenWebYJ = false;
    int m_nFenshiPre_y = 0;
    int m_nTechPre_y = 0;

private:
    // A pane of the factory, a child of the given parent.
    QMVUIBaseHQView* MakePane(int pageType, const QRect& frame, QWidget* parent, bool delegateIsThis);
    QMVUIImageButton* MakeTitleButton(const QString& title, const QString& background, QWidget* parent);
    // Where title buttons stand that the arrangement keeps out of the bar.
    QWidget* Shelf();
    // The steps of the two arrangements.
    QRect ChartFrame(const QRect& frame) const;
    void PlacePane(QPointer<QMVUIBaseHQView>& pane, int pageType, const QRect& frame);
    void PlaceMainChart(const QRect& chartFrame);
    void PlaceLevelPanes(const QRect& lower);
    void PlaceCloseButton(const QRect& lower);
    void PlaceRightColumnEx(const QRect& frame);
    void PlaceHqInfoTabs(const QRect& frame);
    void MakeTitleBarEx(const QRect& frame);
    void ConnectTitleButtons();
    void MakeTitleBar(int w);
    void PlaceTitleBar(int w);
    bool FromLevelPane(int nType) const;
    void ShowQuotePanes();
    QString TitleOf(const QString& fallback) const;

    class PaneRelay;
    PaneRelay* Relay();
    // The steps of OnSegMentChange, one for each control.
    void OnHqInfoSegment(int index);
    void OnMidTitleSegment(int index);
    void ShowTljAllStockPane();

    QMVWeakDelegate<QMVUIStockDisplayViewDelegate> m_owner;
    QPointer<PaneRelay> m_relay;
    QPointer<QWidget> m_shelf;
    bool m_indexMarket = false;
    int m_nChartInset = 0; // points
    bool m_viewDidLoad = false;
    bool m_infoScheduled = false;
};
