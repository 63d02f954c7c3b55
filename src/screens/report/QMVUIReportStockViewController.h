#pragma once

#include "screens/report/QMVUIReportViewController.h"

#include <QPointer>
#include <QSize>
#include <QString>

class QLabel;
#include "screens/stock/QMVUIStockDisplayView.h"
#include "ui/QMVUIImageButton.h"

// The quote list screen that shows one stock beside the list: a narrow list
// in a list panel on the left and the stock last chosen on the right. The
// list can spread over the whole width, be pushed aside so that the stock
// fills the screen, or stand right of the page's left menu; on the watch list
// it turns into the watch-list editor.
class QMVUIReportStockViewController : public QMVUIReportViewController, public QMVUIStockDisplayViewDelegate
{
    Q_OBJECT
public:
    // View states (m_nLeftViewState).
    enum ViewState
    {
        StockFull = 0,
        ListBeside = 1,
        ListFull = 2,
    };
    // Tags of the title strip's items.
    static constexpr int kTagFirst = 0x10000;
    static constexpr int kTagFullScreen = 0x11000;
    static constexpr int kTagEdit = 0x20000;
    static constexpr int kTagTitle = 0x30000;
    static constexpr int kTagPrev = 0x10002;
    static constexpr int kTagNext = 0x10003;
    static constexpr int kTagTitleButton = 0x40000;
    static constexpr int kLoadWidth = 255;
    static constexpr int kStyleWidth = 250; // the list beside the stock, with the show style
    static constexpr int kPlainWidth = 265; // the same without it
    static constexpr int kMenuPanelWidth = 169;
    static constexpr int kPortraitStockHeight = 655;
    static constexpr int kTitleWidth = 154;
    static constexpr int kButtonMargin = 20;
    static constexpr int kDefaultButton = 30;
    static constexpr int kTitleInset = 8;
    static constexpr int kDragCount = 11;
    static constexpr int kWatchMenu = 3404;
    static constexpr int kHideMs = 150;
    static constexpr int kMenuInMs = 300;
    static constexpr int kRotateRedrawMs = 10;

    explicit QMVUIReportStockViewController(QObject* parent = nullptr);
    ~QMVUIReportStockViewController() override;

    // Set-up and layout.
    void SetMainReport(bool bMain, uint32_t nPage) override;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void SetVerticaScreen();

    // Title strip.
    using QMVUIReportViewController::SetTitleView;
    void SetTitleView(const QString& first, const QString& second, const QString& third) override;
    void setTitleText(const StockUserInfo* stock);
    void SetEditTitle(bool edit);
    void SetBtnTitleView(const QString& text);

    // Rows and stocks.
    void ShowListInfoView(int row, bool bDoubleClick = false) override;
    using QMVUIReportViewController::SetStock;
    bool SetStock(const StockUserInfo* stock, bool bDoubleClick) override;
    bool SetStockAndSendPush(const StockUserInfo* stock, bool bSendPush) override;
    void prevStockInfo(QObject* sender);
    void nextStockInfo(QObject* sender);
    bool didClearText();

    // The watch list.
    void OnEditUserStock(QObject* sender);
    void OnBtnUserStock(QObject* sender);
    void OnStockChangeForce() override;
    // A double tap on the stock changes nothing here.
    void OnDoubleClickedMainView() override {}
    void DownloadUserStockRecv(bool succ) override;
    void refreshViewWithMarketType(int market, int command, const QString& name) override;
    void ReportInfoChanged() override;
    // Once the list has handed the stock view its stock, a new page marks the
    // row of the stock on show wherever the page sorts it.
    int ShownStockRow() const override;
    // Marks the row of the stock on show at once, telling no one, when the
    // page holds it, and no row when it does not; in search mode the mark
    // stays.
    void MarkShownStock() override;

    // List data and push.
    void QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data) override;

    // Company pages.
    void OpenWebViewF10(const QString& url, const QString& title, bool bF9) override;
    void OpenWebViewF10(const QString& url, const QString& title);

    // Past-day intraday charts.
    long GetPreHisTrendDate() override;
    long GetNextHisTrendDate() override;
    QRect GetHisTrendFrame(bool unused);
    void doShowTopView();

    // View states.
    void ChangeViewState(int state);
    using QMVUIReportViewController::OnMenu;
    void OnMenu(QMVUIBaseLeftView* sender, QWidget* menuView, int moveFlag) override;
    // The next state a splitter gesture leads to.
    static int NextViewState(int state, int moveFlag);
    void ShowOrHiddenLeftMenu();
    // The steps of ShowOrHiddenLeftMenu, one for each state it leaves.
    void ShowEditLayout();
    void LeaveLeftScreen();
    void ToggleStockFull();
    void LeaveFullScreen();
    void CloseLeftMenu(bool landscape);
    void OpenLeftMenu();
    void showFullSreen();
    void OnBtnFullScreen();
    void OnBtnTitle(QObject* sender);
    void ShowAnimation();
    void initShowHideButton();
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration);
    void OnTimer();
    void ShowOrHiddenView(QObject*) override {}

    QMVUIBaseLeftView* m_pReportBGView() const { return m_reportBG; }
    QMVUIStockDisplayView* m_pStockView() const { return m_stockView; }
    QLabel* plblTitle() const { return m_plblTitle; }
    QLabel* plblFirst() const { return m_plblFirst; }
    QMVUIImageButton* buttonEdit() const { return m_buttonEdit; }
    QMVUIImageButton* btnFullScreen() const { return m_btnFullScreen; }
    QMVUIImageButton* pButtonLeft() const { return m_pButtonLeft; }
    QMVUIImageButton* pButtonRight() const { return m_pButtonRight; }
    QMVUIImageButton* showHideButton() const { return m_showHideButton; }

    bool rangkingViewDidLoad = false;
    int m_nPageState = 0;
    int m_nLeftViewState = ListBeside;
    bool bViewDidLoad = false;
    bool bEditStock = false;
    bool bShowLeftMenu = false;
    bool bFullScreen = false;
    bool bPaiming = false;
    bool bLeftHide = false;
    bool bDoubleClicks = false;
    bool bCircumrotate = false;
    bool bIszixungu = false;
    bool bOnlyLeftViewHidden = false;
    bool bOnlyLeftViewShow = false;
    bool bLeftScreen = false;
    bool bScreenShowMenu = false;
    bool bDaPanTitle = false;
    QString m_sTitle;
    // The list shows code-search results.
    bool m_bFindCode = false;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    bool Portrait();
    bool IsMenuPage() const;
    int ListWidth() const;
    // How far the list's collapse handle reaches into the stock beside it.
    int HandleOverlap(const QRect& stock) const;
    int NewsHeight() const;
    QRect FullListRect();
    QRect MenuListRect(bool narrow);
    void MakeListPanel(const QRect& frame);
    void MakeStockView(const QRect& frame);
    void ShowMenuPanel(bool show);
    // Shows the stock view, first handing it the screen's stock when it
    // still holds another.
    void ShowStockView();
    // Puts the list's collapse button inside the list panel or at its edge.
    void SetSplitterInside(bool inside);
    void SetListColumns(int count);
    qmv::View* TitleStrip();
    void RaiseStripItems();
    // Frames the full-screen button at the list's right end, clear of the
    // quote strip.
    void FrameFullScreenButton(int listWidth, QSize size);
    QMVUIImageButton* StripButton(int tag, const QString& image);
    QMVUIImageButton* ArrowButton(int tag, const QString& image);
    // The steps of SetTitleView.
    void PlaceEditButton(qmv::View* strip);
    void PlaceFullScreenButton();
    void ShowRankingTitle();
    bool PlaceArrows(int W);

    QPointer<QMVUIBaseLeftView> m_reportBG;
    QPointer<QMVUIStockDisplayView> m_stockView;
    QPointer<QMVUIImageButton> m_buttonEdit;
    QPointer<QMVUIImageButton> m_btnFullScreen;
    QPointer<QMVUIImageButton> m_pButtonLeft;
    QPointer<QMVUIImageButton> m_pButtonRight;
    QPointer<QMVUIImageButton> m_showHideButton;
    QPointer<QMVUIImageButton> m_showTitleButton;
    QPointer<QLabel> m_plblFirst;
    QPointer<QLabel> m_plblTitle;
    QString showMenuImage;
    QString hideMenuImage;
    qmv::Timer* m_pRotateTimer = nullptr;
};
