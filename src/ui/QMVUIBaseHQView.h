#pragma once

#include "foundation/QMVCVugRect.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVVugMsgBox.h"
#include "quote/core/QMVMsgWndView.h"
#include "ui/QMVBaseTimerView.h"
#include "ui/QMVDealInitJY.h"
#include "ui/QMVUIQuoteViewLink.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointF>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QMVCMsgWnd;
class QMVLevelRight;
class QMVUIBaseHQView;
struct QMVReportGridData;

namespace qmv
{
class Gestures;
class Screen;
class Timer;
struct Touch;
} // namespace qmv

// What a quote view tells its owner; every call is optional.
class QMVUIBaseHQViewDelegate
{
public:
    virtual ~QMVUIBaseHQViewDelegate() = default;
    // A swipe ended on a chart or panel view; true when the owner took it.
    virtual bool QMVUIBaseHQViewMoving(QMVUIBaseHQView* view, unsigned dir)
    {
        (void)view, (void)dir;
        return false;
    }
    // The chart's switch between intraday and K-line; true when the owner
    // takes it (otherwise it is offered as a swipe with key 37).
    virtual bool OnF5() { return false; }
    // A double tap the view leaves to its owner.
    virtual void QMVUIBaseHQViewClick(QMVUIBaseHQView* view, bool doubleClicked) { (void)view, (void)doubleClicked; }
    // Relays of the moves, swipes and taps handed to the quote window: the
    // flags or swipe code, the point, the start point (moves only), whether
    // the cursor line is shown and the display mode.
    virtual void OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start, bool bShow, int nType)
    {
        (void)nFlags, (void)point, (void)start, (void)bShow, (void)nType;
    }
    virtual void OnLButtonUp(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType)
    {
        (void)nFlags, (void)point, (void)bShow, (void)nType;
    }
    virtual void OnLButtonDown(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType)
    {
        (void)nFlags, (void)point, (void)bShow, (void)nType;
    }
    // A list view has new rows: the grid data of its page on show, the
    // owner's to keep (its cells are shared with the list's until either
    // writes them).
    virtual void QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data);
    // A list view asks its owner to redraw the grid.
    virtual void refreshGrid() {}
    // A list view asks its owner for the stocks it shows; their count.
    virtual int GetStockUserInfoList(std::vector<StockUserInfo>& list)
    {
        (void)list;
        return 0;
    }
};

// Phases of one finger in a touch event.
enum class QMVTouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
};

// One finger of a touch event, in the view's own coordinates.
struct QMVTouch
{
    QMVTouchPhase phase = QMVTouchPhase::Began;
    QPointF location;
    QPointF previous; // the location of the step before
    int tapCount = 1;
    friend bool operator==(const QMVTouch&, const QMVTouch&) = default;
};
using QMVTouchSet = std::vector<QMVTouch>;

// Level-2 pages of quote views and their message types.
namespace QMVLevelPage
{
// The message type of a page type's Level-2 feature, 0 for other pages.
int MsgTypeOfPage(int pageType);
} // namespace QMVLevelPage

// The base of every view that shows quote data. It owns the view's quote
// window, registers it on the quote connection while the owning screen is on
// show, hands it the stock and the view's rectangle, asks it for data and to
// draw, and turns touches, the wheel and the arrow keys into the mouse-style
// calls the window takes. It also asks the watch-list questions, pages the
// history intraday chart and checks the
// Level-2 right before a Level-2 page asks for data.
//
// The subclass makes the window in NewDispObject; the base only uses,
// registers and destroys it.
class QMVUIBaseHQView : public QMVBaseTimerView,
                        public QMVMsgWndView,
                        public QMVUIQuoteViewLink,
                        public QMVAlertViewDelegate,
                        public QMVLevelRightClient
{
    Q_OBJECT
public:
    // Page types the base tells apart.
    enum PageTypes : int
    {
        kTechView = 1,
        kTrendView = 2,
        kDetailPanel = 3,
        kTechView2 = 10,
        kTrendView2 = 11,
        kLevelPanel = 12,
        kDetailPanel2 = 15,
        kChartPage21 = 21,
        kChartPage22 = 22,
        kHistoryTrend = 23,
        kLevelOrderTrace = 51,
    };
    // Tags of the watch-list questions.
    static constexpr int kTagAddDelStock = 3405;
    static constexpr int kTagAddStock = 3455;
    static constexpr int kTagClearUserStock = 3458;
    static constexpr int kLongPressMs = 500;
    static constexpr int kSwipeAllowance = 25;
    static constexpr int kPinchStep = 25;

    explicit QMVUIBaseHQView(QWidget* parent = nullptr);
    ~QMVUIBaseHQView() override;

    // The two ways a view is made: from a stored description (default
    // stock, two-finger table, no rights requester) or in code with a frame
    // (rights requester, white ground in the white theme). make<T>() takes
    // the code path; a subclass made from a description calls
    // InitFromDescription in its set-up.
    void setUp() override;
    virtual void InitFromDescription();

    // Hook: make and set up the quote window for the rectangle; request
    // when bRefresh. Nothing here.
    virtual void NewDispObject(const QMVCVugRect& rect, bool bRefresh) { (void)rect, (void)bRefresh; }

    // Registration on the quote connection.
    void AddComm();
    void RemoveComm();
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void setFrame(const QRect& frame) override;

    // Drawing: one redraw of the background only, or background and page.
    virtual void drawRect(QPainter& painter);
    void drawBack(QPainter& painter);
    void drawContect(QPainter& painter);
    bool bDrawBack() const { return m_bDrawBack; }
    void setBDrawBack(bool back) { m_bDrawBack = back; }
    // The stock's name and code, right-aligned in the rectangle, on page
    // types 21 and 22.
    void drawStockName(QPainter& painter, const QRectF& rect);

    // Stock, requests and commands.
    void SetStock(const StockUserInfo* stock) override;
    void SetOnlyStock(const StockUserInfo* stock);
    const StockUserInfo* GetStock() const override { return &m_pStock; }
    void RequestData(const StockUserInfo* stock) override;
    void RequestTraceData(int nDirection);
    // The link's subscription is that of every quote view on show
    // (QMVScreenPush): this asks for it again.
    void SendAutoPushData();
    // The codes this view subscribes while on show: its window's stocks.
    virtual void AddPushCodes(std::vector<CodeInfo>& codes) const;
    virtual void OnMenuMsg(const QString& text);
    virtual void OnMenuMsgID(unsigned nCmd);

    // History intraday dates (yyyymmdd).
    void SetHisActiveDate(int32_t date, const StockUserInfo* stock);
    void RequestHisTrendData(const StockUserInfo* stock, long lData);
    int32_t GetActiveDate() const;
    int32_t GetPreActiveDate() const;
    int32_t GetNextActiveDate() const;

    // Level-2 rights.
    bool IsLevelPage() const;
    int GetMsgType() const;
    // Whether the ordinary request may go out; asks the trading server for
    // a right the user does not hold yet.
    bool RequestLevelData(const StockUserInfo* stock, int nType);
    // The rights requester's answer.
    void SetLevelRight(std::shared_ptr<QMVLevelRight> right) override;
    void SetUpDown(int nUpDown) { m_nUpDown = nUpDown; }

    // Watch list.
    virtual void FindAddUserStock(int nKind, const StockUserInfo* stock, int nIdx, int nPrompt);
    virtual void AddDelUserStock(int nKind, const StockUserInfo* stock, int nIdx, int nPrompt);
    void ClearUserStockList();
    virtual void ClearRecentList();
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    void SetFindStock(const StockUserInfo* stock);
    const StockUserInfo* GetFindStock() const { return &m_pFindStock; }

    // The screen on top of the current tab, and its view when that is a
    // quote view.
    static qmv::Screen* GetTopViewController();
    static QMVUIBaseHQView* GetTopUIView();
    static void ForceRequestData(const StockInitInfo* initInfo, const StockUserInfo* stock);

    // The window.
    QMVCMsgWnd* m_pMsgDraw() const { return m_msgDraw.get(); }
    void setM_pMsgDraw(std::unique_ptr<QMVCMsgWnd> wnd);

    QMVUIBaseHQViewDelegate* delegate() const { return m_delegate.Get(); }
    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }

    std::shared_ptr<QMVLevelRight> m_pLevelRight() const { return m_levelRight; }
    QMVDealInitJY* m_pDealInitJY() const { return m_dealInitJY.get(); }

    // Input (how touches reach the window).
    bool isMultipleTouchEnabled() const { return true; }
    virtual void touchesBegan(const QMVTouchSet& touches, int nEventTouches);
    virtual void touchesMoved(const QMVTouchSet& touches, int nEventTouches);
    virtual void touchesEnded(const QMVTouchSet& touches, int nEventTouches);
    // The touch was taken away (the pager or a list began to drag it): no
    // long press, tap or swipe comes of it, and its finger leaves the table.
    void touchesCancelled();
    unsigned GetMouseMoveType(QPointF point) const;
    bool OnTwoPointScale(const QMVTouchSet& touches, int nKind);
    bool OnTwoPointMove(const QMVTouchSet& touches, int nKind);
    void ZoomIn();
    void ZoomOut();
    virtual bool DealDoubleClick();
    virtual bool DealMovingDir(unsigned nDir);
    // Hook: a long press at the point; true when the subclass took it.
    virtual bool DealLongPress(QPointF point)
    {
        (void)point;
        return false;
    }
    void BegTimer(int nKind, bool bForce);
    void EndTimer(int nKind, bool bForce);
    void OnDealTimer(qmv::Timer* timer);
    // The wheel and the arrow keys: a zoom step on the K-line page, and the
    // arrow keys of the window's commands; true when taken.
    virtual bool OnWheel(QPoint delta);
    virtual bool OnArrowKey(int code);

    // QMVUIQuoteViewLink
    QMVCMsgWnd* GetMsgWnd() const override { return m_msgDraw.get(); }
    CCommMsg* GetMsgWndComm() const override;
    void ClearTouchPoint() override;

    // QMVMsgWndView
    void RefreshView() override { update(); }
    void StartProcess() override { StarProcessBar(true); }
    void StopProcess() override { StopProcessBar(); }
    bool HoldsProcess() const override { return HoldsProcessBar(); }
    void OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam) override;
    // The chart's information marks were tapped: the stock's information-mine
    // page opens in a pop-over on the screen on top.
    void OnInfoMine() override;

    // Input state, readable for the owners and the tests.
    QPointF startTouchPosition;
    QPointF PreTouchPosition;
    int iTouchCount = 0;
    int iMouseMove = 0;
    bool bHaveDealMove = false;
    bool bHaveDealPress = false;
    // The two-finger table; absent on the code path.
    std::optional<std::array<std::optional<QMVTouch>, 2>> nstouchArray;
    float initialDistance = 0;
    int m_nTouchChange = 0;
    // The order-trace direction picked on page 51: 1 or 2, 0 at first.
    int m_nUpDown = 0;
    qmv::Timer* timerLongPress() const { return m_timerLongPress; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A view coming on or going off show changes the link's subscription.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    StockUserInfo m_pStock{};
    StockUserInfo m_pFindStock{};
    // The stock the add-or-delete question names, and what its "确定" does
    // (-1 add, -2 delete).
    StockUserInfo m_pAddDelStock{};
    int m_nAddDelMode = -1;

private:
    void WireInput();
    static QMVCVugPoint IntPoint(QPointF point);

    std::unique_ptr<QMVCMsgWnd> m_msgDraw;
    QMVWeakDelegate<QMVUIBaseHQViewDelegate> m_delegate;
    bool m_bDrawBack = false;
    std::shared_ptr<QMVLevelRight> m_levelRight;
    std::unique_ptr<QMVDealInitJY> m_dealInitJY;
    qmv::Timer* m_timerLongPress = nullptr; // the pending long press, or null
    qmv::Timer* m_longPress = nullptr;      // owned by the view
    QPointer<qmv::Gestures> m_gestures;
};
