#pragma once

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVGridData.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVSysColumn.h"
#include "platform/Clock.h"
#include "quote/core/QMVReportInfo.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIReportGridView.h"
#include "screens/report/QMVUIReportListView.h"
#include "screens/stock/QMVUIMutilHQViewsDelegate.h"
#include "ui/QMVServerUserStockDelegate.h"
#include "ui/QMVUIBaseHQViewController.h"

#include <QPointer>
#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QMVMyMenuActionSheet;
class QMVUIMutilHQViews;
class QMVUIReportViewController;

// Who hears of a pane tapped in a list screen's quote container: the screen's
// delegate, when it adopts this as well.
class QMVUIReportViewControllerDelegate
{
public:
    virtual ~QMVUIReportViewControllerDelegate() = default;
    virtual void QMVUIReportViewControllerClickedViewPageType(QMVUIReportViewController* screen, int pageType,
                                                              const StockUserInfo* stock, bool doubleClicked) = 0;
};

// One page of a list as the grid takes it: the stocks of the rows, the
// cells of each row (name first, code last) and the title row.
struct QMVReportPage
{
    std::vector<StockUserInfo> stocks;
    std::vector<QMVGridRow> rows;
    std::vector<QMVColumnConfig> titles;
};

// The quote list screen: a left menu of markets, blocks and special lists,
// and a report grid with the rows of the chosen list. Its view is the report
// list view that hosts the list's quote window; the screen is the delegate of
// that view and of the grid. Requests and push subscriptions pass through two
// one-shot delay timers, so a burst of changes ends in one of each.
class QMVUIReportViewController : public QMVUIBaseHQViewController,
                                  public QMVUIBaseHQViewDelegate,
                                  public OnHQScrollViewSelectDelegate,
                                  public QMVServerUserStockDelegate,
                                  public QMVUIMutilHQViewsDelegate
{
    Q_OBJECT
public:
    // Page types of the tabs this screen serves.
    enum PageType : uint32_t
    {
        PageUserStock = 0x1,
        PageRecent = 0x2,
        PageStockMarket = 0x4,
        PageFutures = 0x8,
        PageOverseas = 0x10,
        PageForeign = 0x20,
        PageHongKong = 0x40,
        PageFurtherList = 0x40000,
        PageIndex = 0x8000,
    };
    // The two delay timers.
    enum TimerKind
    {
        RequestTimer = 0,
        PushTimer = 1,
    };
    static constexpr double kMinDelay = 0.1;   // seconds
    static constexpr int kReloadDelayMs = 200; // ForceReloadData
    static constexpr int kHQViewHeight = 305;  // the quote container under the grid
    static constexpr int kNarrowWidth = 250;   // the list beside a stock view
    static constexpr int kMenuWidth = 130;     // the left menu of markets
    // The name of a watch-list stock in another list: yellow, or amber on
    // the white theme's ground.
    static constexpr uint32_t kWatchListYellow = 0xFFFF00;
    static constexpr uint32_t kWatchListAmber = 0xB06E00;

    explicit QMVUIReportViewController(QObject* parent = nullptr);
    ~QMVUIReportViewController() override;

    // Set-up and layout.

    virtual void SetMainReport(bool bMain, uint32_t nPage);
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void LoadPageAndResize(uint32_t flag, int mode);
    void LoadPageData();
    void LoadPageDataEx();
    void LoadLeftViewData(int pageType) override;
    void SearchAndOpenMenu(int nID);
    void SetViewChangeMenuID(uint32_t nID) { m_nViewChangeLeftMenuID = nID; }
    void SetViewChangeStock(const StockUserInfo* stock);
    virtual void ShowOrHiddenView(QObject* sender);

    // Menus and selection.

    using QMVUIBaseHQViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    void OnSelectLine(QObject* sender, int row, int clicked) override;
    virtual void ShowListInfoView(int row, bool bDoubleClick = false);
    // A stock the customer chose from the list joins the recently viewed ones.
    void NoteViewed(int row);
    void NoteViewed(const StockUserInfo& stock);
    bool SetStock(const StockUserInfo* stock) override { return SetStock(stock, false); }
    virtual bool SetStock(const StockUserInfo* stock, bool bDoubleClick);
    bool SetStockAndSendPush(const StockUserInfo* stock, bool bSendPush) override;
    void SetTitle(const StockUserInfo* stock);
    // The quote container's reports: a pane tapped, a pane taken out.
    bool QMVUIMutilHQViewsClick(QObject* container, int pageType, const StockUserInfo* stock,
                                bool doubleClicked) override;
    void OpenViewController(int pageType) override;
    // Dismisses the screen's modal screen.
    void CloseViewController(QObject* sender);
    void OnDealCancel() override;
    // The container's previous and next days of a past intraday chart; -1 without it.
    long GetPreHisTrendDate() override;
    long GetNextHisTrendDate() override;

    // Watch-list synchronisation: the list was downloaded again.
    void DownloadUserStockRecv(bool succ) override;
    void AddDelUserStockRecv(bool succ) override { (void)succ; }
    // Memory ran short: from now on every stock given is taken as new.
    void didReceiveMemoryWarning() { m_bReceiveMemoryWarning = true; }

    // Report definitions, each a new one.

    static QMVReportInfo GetUserStockReportInfo();
    static QMVReportInfo GetRecentReportInfo();
    static QMVReportInfo GetDPIndexReportInfo();
    static QMVReportInfo GetGUOJIIndexReportInfo();
    static QMVReportInfo GetPaimingReportInfo(const char* name, uint16_t market, int nItem);
    static QMVReportInfo GetSysBlockPaimingReportInfo(const char* name, int nItem);
    static std::optional<QMVReportInfo> GetUserBlockReportInfo(const char* name);
    static QMVReportInfo GetSpecialReportInfo(int n);

    // Loading a definition, rankings and the ranking-options sheet.

    void InitReport(const QMVReportInfo& info, bool bRequest);
    // A new definition is loaded, before its list is asked for.
    virtual void ReportInfoChanged() {}
    void setReportInfo(const QMVReportInfo* info);
    virtual void refreshViewWithMarketType(int market, int command, const QString& name);
    void RequestDataWithHotKey(uint16_t market, int nPageItem, const QString& name, int nKind, int nUnused);
    void OpenReportItemMenu();
    bool DealLongPress(QPoint point) override;
    bool GotoPaixu(const QMVTMenuViewData& item);
    bool IsPaimingPage() const;
    uint16_t GetPaimingPageItem() const { return m_nPageItem; }
    uint16_t GetSortItem() const { return m_nSortType; }
    QMVCMenuData* GetAblePaiMingMenu() const { return m_PaiXuMenu.get(); }
    int GetPaiMingIndex() const { return paiXuIndex; }
    int GetPageType() const { return int(m_nPageType); }
    const QMVReportInfo& m_ReportInfo() const { return m_riReportInfo; }

    // Requests, push and list data.

    void OpenAndCloseTimer(int nTimer, bool bOpen, bool bRestart, double seconds);
    virtual void SendRequest();
    virtual void SendAutoPush();
    void ForceReloadData();
    void QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data) override;
    // The list has no page to show: no stocks and an empty grid.
    void ClearPage();
    void DealRecivedData(QMVReportGridData data, bool bComplete);
    // The row of the page that a new page marks, -1 to take the model's
    // current row, kNotOnPage to mark none: the stock on show is elsewhere.
    static constexpr int kNotOnPage = -2;
    virtual int ShownStockRow() const { return -1; }
    // Marks the row of the stock on show, when the list marks it at all.
    virtual void MarkShownStock() {}
    bool OnTurnPageNext() override;
    bool OnTurnPageBack() override;
    void setLeftViewWidth(int width) override { QMVUIBaseHQViewController::setLeftViewWidth(width); }
    void refreshGrid() override;
    // A page of the list as the grid takes it: rows without a stock record
    // are dropped, missing cells are empty white texts, and the name of a
    // watch-list stock is yellow. Nothing for a page with fewer cells than
    // rows by columns.
    static std::optional<QMVReportPage> MakeReportPage(const QMVReportGridData& data);

    QMVUIReportListView* ReportView();
    QMVUIReportGridView* m_pGridView() const { return m_grid; }
    const std::vector<StockUserInfo>& m_pStockList() const { return m_stockList; }
    bool TimerPending(int nTimer) const;

    QRect m_rcOldRect;
    bool m_bHaveHQView = false;
    // The three-pane quote container under the grid; none until one is made.
    QPointer<QMVUIMutilHQViews> m_pHQView;
    uint32_t nMenuID = 0;
    bool m_bFirst = true;
    bool m_bDoubleClick = false;
    bool m_bFirstShow = false;
    bool m_bDelayRequestData = false;
    uint16_t m_nPageItem = 0;
    uint16_t m_nSortType = 0;
    int paiXuIndex = 0;
    std::unique_ptr<QMVCMenuData> m_PaiXuMenu;
    // The menu item of the current ranking: the market item chosen last.
    std::optional<QMVTMenuViewData> m_pNowMenu;
    bool m_bReceiveMemoryWarning = false;
    int m_nZixuanID = 0;
    QPointer<qmv::Screen> preShowVC;
    bool m_bGotoFirstLine = false;
    int m_nLeftMenuID = 0;
    uint32_t m_nViewChangeLeftMenuID = 0;
    std::optional<StockUserInfo> m_sViewChangeStock;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void OnDealTimer(int nTimer);
    qmv::Timer* DelayTimer(int nTimer) const;
    bool ShowGridRow(int row, bool bDoubleClick);
    void OpenStock(const StockUserInfo& stock);
    bool IsMarketPage() const;
    void ChooseMarket(const QMVTMenuViewData& item, uint16_t market, int kind);
    void ApplyPage(const QMVReportGridData& data, QMVReportPage page, bool bComplete);

    QPointer<QMVUIReportGridView> m_grid;
    std::vector<StockUserInfo> m_stockList;
    QMVReportInfo m_riReportInfo;
    qmv::Timer* m_pDelayRequestTimer = nullptr;
    qmv::Timer* m_pDelayAutoPushTimer = nullptr;
    QPointer<QMVMyMenuActionSheet> m_pSheet;
    bool m_bRefreshPosted = false;
    bool m_bNotingViewed = false;
};
