#pragma once

#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIShell.h"

#include <QMetaObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace qmv
{
class NavigationController;
class Screen;
} // namespace qmv

struct QMVUIMessage;
struct StockUserInfo;

// Function numbers the dispatcher knows beyond those the interface bases send.
namespace QMVFunc
{
constexpr int IndexFirst = 2100; // 2100 to 2119: the built-in indices
constexpr int IndexLast = 2119;
constexpr int RankingTab = 1539; // a report description in w, l all bits set
constexpr int FundNetValue = 3421;
constexpr int ClearRecent = 3424;
constexpr int PhoneList = 3437;
constexpr int StopBusy = 3451;
constexpr int NetView = 3463;
constexpr int MoveUserStock = 3454;
constexpr int AddFoundStock = 3455;     // the top quote view's found stock, once confirmed
constexpr int AskClearUserStock = 3457; // the top quote view asks before emptying the watch list
constexpr int PushStockQuery = 3456;    // a search page in add mode
constexpr int ChosenStock = 3409;       // a stock chosen, in w
constexpr int HisTrend = 3438;          // w a stock, l a past day yyyymmdd
constexpr int ScrollNext = 3597;        // the next chart screen of the stock in w
constexpr int ScrollPrev = 3598;        // the chart screen before
constexpr int ClearUserStock = 3458;
constexpr int ReqUserStockList = 3594;
constexpr int ClearLog = 3596;
constexpr int HomeRangeFirst = 3701; // 3701 to 3799 act as 3400
constexpr int HomeRangeLast = 3799;
constexpr int FuturesLogout = 4205;
constexpr int MarginLogout = 4600;
constexpr int OtherLogin = 4468;
} // namespace QMVFunc

// The command dispatcher: screens send a function number with two parameters
// and it turns them into navigation, pop-ups and watch-list changes. Class
// operations only; it keeps no state.
class QMVUIBaseMessage
{
public:
    // Runs the command at once, to its end; commands may nest.
    static void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam);
    static void OnMsgDelay(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam);
    // Runs a stored command; nothing for null.
    static void OnDealMessage(std::unique_ptr<QMVUIMessage> message);
    // False only for the numbers that must pass without the stock trade login.
    static bool IsNeedTradeLogin(int unused, int nID);

    // Presents the pop-up as a form sheet over the presenting screen (type 1
    // only), sized by the kind of its root screen.
    static void IPadPushViewController(qmv::Screen* presenting, std::unique_ptr<qmv::NavigationController> pop,
                                       int type);
    // Dismisses the sheet presented over the screen, or over the screen in
    // front when null.
    static void IPadPopViewController(qmv::Screen* screen, int type);
    // The sheet presented over the screen, or null.
    static qmv::Screen* PresentedViewController(const qmv::Screen* screen);
    // Sheet size for pop-ups whose root screen is of the kind (for the general
    // pop-up container, whose shown view is of the kind); screens and forms
    // with a fixed sheet add their row at start-up.
    static void SetSheetSize(const QMetaObject* kind, QSize size);
    static QSize SheetSize(const qmv::Screen* root);

    // Opens the login page that the login type needs.
    static void StockTradeLogin(qmv::Screen* asking, uint32_t loginType);
    // The login command of a login type; 0 for none.
    static int LoginCommand(uint32_t loginType);
    // The stock given, or else the current stock of the top quote view.
    static const StockUserInfo* GetTopViewStock(const StockUserInfo* stock);
    // The busy indicator of the top screen, when it is a timer screen.
    static void StarProcess();
    static void StopProcess();
    static void OnMsgReturnBackDisplay(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam);
    // The tab controller titled so, the first in tab order; null for none.
    static qmv::Screen* getRootViewControll(const QString& title);

    // The dispatcher as the interface bases reach it.
    static QMVUIShell* Shell();
};
