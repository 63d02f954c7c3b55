/*
 * Carries out the dispatcher's commands that show a stock: a command takes the stock record from
 * w, looks at which screen is on top or in front, and then hands the stock to that screen or opens
 * another. Some routes send a further command through QMVUIBaseMessage::OnMsg, so control can come
 * back here under a new number. The shared state is the navigation stack, the screen in
 * g_pCurrentShowVC and the settings, which are tested for null before use. The history pop-up
 * follows a path of its own, since its chart must know the day before it asks for data.
 */
#include "app/QMVStockScreenCommands.h"

#include "app/QMVUIBaseMessage.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Navigation.h"
#include "platform/Popover.h"
#include "platform/Theme.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/stock/QMVHistoryTrendViewController.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockDisplayNewViewController.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"

namespace
{
// Where the history pop-up stands over the screen on top.
constexpr QRect kHistoryPopover{630, 44, QMVHistoryTrendViewController::kWidth, QMVHistoryTrendViewController::kHeight};

const StockUserInfo* Stock(const QMVMsgParam& w)
{
    return w.Record<StockUserInfo>();
}

qmv::Screen* Top()
{
    return g_navigationController ? g_navigationController->topScreen() : nullptr;
}

// Null stands both for an empty stack and for a screen of another class, so callers need one test.
template <class T>
T* TopAs()
{
    return qobject_cast<T*>(Top());
}

// The one-view chart screen on top, or null.
QMVUIStockOneViewScreen* TopChartScreen()
{
    return TopAs<QMVUIStockOneViewScreen>();
}

// Without a navigation controller the screen is destroyed here with its unique_ptr.
void Push(std::unique_ptr<qmv::Screen> screen)
{
    if (g_navigationController)
        g_navigationController->push(std::move(screen), false);
}

bool HidesBottomBar()
{
    return g_pSystermConfig && g_pSystermConfig->m_bHiddenBottomBar;
}

// The history pop-up open over the screen: in its pop-over, or else in the
// sheet it presents.
QMVHistoryTrendViewController* OpenHistory(QMVUIBaseIPadViewController* top)
{
    if (!top)
        return nullptr;
    // qobject_cast accepts null, so a missing pop-over falls through to the sheet just as foreign
    // content does.
    auto* stack = qobject_cast<QMVUIBaseNavController*>(top->PopoverContent());
    if (!stack)
        stack = qobject_cast<QMVUIBaseNavController*>(QMVUIBaseMessage::PresentedViewController(top));
    return stack ? qobject_cast<QMVHistoryTrendViewController*>(stack->rootScreen()) : nullptr;
}

} // namespace

namespace QMVStockScreenCommands
{

void OpenStockScreen(const QMVMsgParam& w, const QMVMsgParam& l)
{
    const StockUserInfo* stock = Stock(w);
    if (!stock)
        return;
    // With the paging screen on top the command only goes back: the stock is neither recorded as
    // browsed nor shown.
    if (TopAs<QMVUIScrollerStockInfoViewControl>())
    {
        QMVUIBaseMessage::OnMsg(QMVFunc::Back, 0u, 0u);
        return;
    }
    QMVCMsgWnd::AddRecentBrowse(stock);
    // Any value but 1 starts without the K-line chart; ShowStockOnTop, for one, sends 2.
    const bool kline = l.Value() == 1;
    if (auto* shown = TopAs<QMVUIStockDisplayNewViewController>())
    {
        // The chart choice is set before the stock, here and on the new screen below, so it is in
        // place when SetStock runs.
        shown->showKLine = kline;
        shown->PushViewController(nullptr, 0);
        shown->SetStock(stock);
        return;
    }
    auto screen = std::make_unique<QMVUIStockDisplayNewViewController>();
    screen->showKLine = kline;
    screen->view();
    screen->SetStock(stock);
    // Must come before Push, which takes the screen away from this function.
    if (HidesBottomBar())
        screen->hidesBottomBarWhenPushed = true;
    Push(std::move(screen));
}

// Pushes a new screen even when a paging screen is already on top. Tech, Trend and StockScreen
// share this handler, and l is ignored.
void OpenPagingScreen(const QMVMsgParam& w, const QMVMsgParam&)
{
    const StockUserInfo* stock = Stock(w);
    if (!stock)
        return;
    QMVCMsgWnd::AddRecentBrowse(stock);
    auto screen = std::make_unique<QMVUIScrollerStockInfoViewControl>();
    screen->SetStock(stock);
    Push(std::move(screen));
}

void ShowStockOnTop(const QMVMsgParam& w, const QMVMsgParam& l)
{
    const StockUserInfo* stock = Stock(w);
    if (!stock)
        return;
    QMVCMsgWnd::AddRecentBrowse(stock);
    if (auto* chart = TopChartScreen())
    {
        chart->SetStock(stock);
        if (QMVUIBaseHQView* view = chart->HQView())
            view->RequestData(stock);
        chart->PushViewController(nullptr, 0);
        return;
    }
    if (auto* paging = TopAs<QMVUIScrollerStockInfoViewControl>())
    {
        paging->SetStock(stock);
        paging->PushViewController(nullptr, 0);
        return;
    }
    // The tests above look at the top of the navigation stack; from here on it is the screen in
    // g_pCurrentShowVC that counts.
    auto* front = qobject_cast<QMVUIBaseIPadViewController*>(g_pCurrentShowVC.data());
    auto* list = qobject_cast<QMVUIReportViewController*>(front);
    auto* stockScreen = qobject_cast<QMVUIStockDisplayNewViewController*>(front);
    if (list || stockScreen)
    {
        // In style 0, setting 1 sends Trend, which pushes a paging screen, and setting 2 sends
        // StockDisplay. With another style or value, say style 1 with setting 2, the screen in
        // front takes the stock itself. Either list or stockScreen is set in this block, which is
        // why the last branch needs no test.
        const bool plain = g_pDefStyle && g_pDefStyle->m_nShowStyle == 0;
        const int returnQuery = g_pSystermConfig ? g_pSystermConfig->m_bReturnQueryStock : 0;
        if (plain && returnQuery == 1)
            QMVUIBaseMessage::OnMsg(QMVFunc::Trend, w, 1u);
        else if (plain && returnQuery == 2)
            QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, w, 2u);
        else if (list)
            list->SetStockAndSendPush(stock, true);
        else
            stockScreen->SetStock(stock);
    }
    else
    {
        QMVUIBaseMessage::OnMsg(QMVFunc::Trend, w, l);
    }
    // The command may have replaced the screen in front.
    if (auto* now = qobject_cast<QMVUIBaseIPadViewController*>(g_pCurrentShowVC.data()))
        now->PushViewController(nullptr, 0);
}

void OpenHistoryTrend(const QMVMsgParam& w, const QMVMsgParam& l)
{
    const StockUserInfo* stock = Stock(w);
    if (!stock || !g_pSystermConfig || !g_pSystermConfig->m_bSupportHisTrend)
        return;
    // An eight-digit yyyymmdd number stays below 100,000,000 and so fits int32_t.
    const auto date = int32_t(l.Value());
    auto* top = TopAs<QMVUIBaseIPadViewController>();
    if (auto* shown = OpenHistory(top))
    {
        // The pop-up retitles and turns its page once the day has come: a
        // day without data leaves it as it was.
        QMVUIBaseHQView* chart = shown->Chart();
        if (!chart || !chart->GetMsgWnd())
            return;
        // The day goes in before RequestData, so that the request is made for the new day.
        chart->GetMsgWnd()->setM_nHisActiveDate(date);
        shown->SetStock(stock);
        chart->RequestData(stock);
        return;
    }
    auto history = std::make_unique<QMVHistoryTrendViewController>();
    history->m_bHaveToolbar = true;
    auto* chart = qobject_cast<QMVUIBaseHQView*>(history->view());
    if (!chart)
        return;
    chart->NewDispObject({0, 0, kHistoryPopover.width(), kHistoryPopover.height()}, true);
    QMVCMsgWnd* wnd = chart->GetMsgWnd();
    if (!wnd)
        return;
    // The window is registered with the data manager before its first request goes out.
    if (g_pComm)
        g_pComm->Add(wnd);
    wnd->setM_nHisActiveDate(date);
    history->SetStock(stock);
    chart->RequestData(stock);
    if (!top)
        return;
    // The new navigation controller takes over the history screen; history is null after this.
    top->PopViewControllerWithoutArrow(std::make_unique<QMVUIBaseNavController>(std::move(history)), kHistoryPopover,
                                       1);
    // The bar's height is added to the pop-over's height, so the chart keeps its full size below
    // the bar.
    if (top->popoverVC)
        top->popoverVC->setContentSize(kHistoryPopover.size() + QSize(0, qmv::Theme::kBarHeight));
}

// The three chart screens form a ring: forward from FenShi sends Tech, from Tech StockScreen and
// from NewPrice Trend, and 3598 walks it the other way. On another screen nothing happens.
void OnMsgScrollRAndL(int nMsg, const QMVMsgParam& w, const QMVMsgParam& l)
{
    if (!Stock(w) || !g_navigationController)
        return;
    const bool previous = nMsg == 3598;
    int next = 0;
    if (TopAs<QMVUIStockFenShiViewController>())
        next = previous ? QMVFunc::StockScreen : QMVFunc::Tech;
    else if (TopAs<QMVUIStockTechViewController>())
        next = previous ? QMVFunc::Trend : QMVFunc::StockScreen;
    else if (TopAs<QMVUIStockNewPriceViewController>())
        next = previous ? QMVFunc::Tech : QMVFunc::Trend;
    else
        return;
    // The stock may live in the screen that goes.
    const StockUserInfo stock = *Stock(w);
    // Popping first makes the next screen replace this one instead of piling up on it.
    g_navigationController->pop(false);
    // Passing the address of the local copy works because OnMsg runs the handler before it
    // returns.
    QMVUIBaseMessage::OnMsg(next, QMVMsgParam(&stock), l);
}

} // namespace QMVStockScreenCommands
