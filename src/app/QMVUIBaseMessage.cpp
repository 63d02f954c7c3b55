/*
 * Routes numbered commands to the code that carries them out and keeps track of the sheets shown
 * over screens. OnMsg and OnDealMessage both end in OnMsgDelay, which tests for a navigation
 * controller, then for the trade login, then for two number ranges, and last searches the command
 * table; handlers may send further commands the same way. Sheets live in two maps, from presenting
 * screen to sheet and from sheet to pop-up, which are filled and emptied together. Shell offers
 * these functions through the QMVUIShell interface.
 */
#include "app/QMVUIBaseMessage.h"

#include "app/QMVStockScreenCommands.h"
#include "app/QMVTradeCommands.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUIPageProperty.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVUIMessage.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "platform/Navigation.h"
#include "platform/Popover.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVClickPrice.h"
#include "quote/core/QMVReportInfo.h"
#include "screens/info/QMVUIPMDPromptMsgViewController.h"
#include "screens/news/QMVUIScrollerNews.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/search/QMVStockQueryFront.h"
#include "screens/settings/QMVUIEditUserStockViewController.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "ui/QMVMyTimerViewController.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseViewController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIStockQuery.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

using Handler = void (*)(const QMVMsgParam& w, const QMVMsgParam& l);

const StockUserInfo* Stock(const QMVMsgParam& w)
{
    return w.Record<StockUserInfo>();
}

// Also serves BuySell in the table and, by way of OnMsgDelay, the whole range from HomeRangeFirst
// to HomeRangeLast.
void Home(const QMVMsgParam&, const QMVMsgParam&)
{
    if (g_navigationController)
        g_navigationController->popToRoot(false);
}

void Back(const QMVMsgParam&, const QMVMsgParam&)
{
    if (g_navigationController)
        g_navigationController->pop(false);
}

// The quote view on top, when it has a quote window.
QMVUIBaseHQView* TopQuoteView()
{
    QMVUIBaseHQView* view = QMVUIBaseHQView::GetTopUIView();
    return view && view->m_pMsgDraw() ? view : nullptr;
}

// The quote view on top asks before it changes the watch list; without one
// the stock is added or removed at once.
void AddDelUserStock(const QMVMsgParam& w, const QMVMsgParam& l)
{
    const auto* stock = Stock(w);
    if (!stock)
        return;
    // l reaches the view alone; the direct call below has no use for it.
    if (auto* view = TopQuoteView())
        view->AddDelUserStock(static_cast<int>(l.Value()), stock, 0, 0);
    else
        QMVCMsgWnd::AddDelUserStock(0, stock, 0, 0);
}

// The stock comes from the view's own search result and not from w. The view sends the tag of its
// question as the command number, which the static_assert above the table holds equal to
// AddFoundStock.
void AddFoundStock(const QMVMsgParam&, const QMVMsgParam&)
{
    if (const QMVUIBaseHQView* view = QMVUIBaseHQView::GetTopUIView())
        QMVCMsgWnd::AddUserStock(0, view->GetFindStock(), 0, 0);
}

// Leaves the clearing to the view on top and does nothing without one, whereas ClearUserStock
// empties the list directly.
void AskClearUserStock(const QMVMsgParam&, const QMVMsgParam&)
{
    if (QMVUIBaseHQView* view = QMVUIBaseHQView::GetTopUIView())
        view->ClearUserStockList();
}

void MoveUserStock(const QMVMsgParam& w, const QMVMsgParam& l)
{
    // The low byte of l is the direction, read as signed: 1 stays 1, and 0xFF becomes -1.
    if (const auto* stock = Stock(w))
        QMVCMsgWnd::MoveUserStockUpAndDown(stock, 0, static_cast<int8_t>(l.Value() & 0xFF));
}

void ClearUserStock(const QMVMsgParam&, const QMVMsgParam&)
{
    QMVCMsgWnd::ClearUserStockList();
}

// A quote view with a window clears the list itself; otherwise the shared list is cleared
// directly.
void ClearRecent(const QMVMsgParam&, const QMVMsgParam&)
{
    if (auto* view = TopQuoteView())
        view->ClearRecentList();
    else
        QMVCMsgWnd::ClearRecentList();
}

void ReqUserStockList(const QMVMsgParam& w, const QMVMsgParam&)
{
    if (g_pDealInitStock)
        g_pDealInitStock->OnReqUserStockListInfo(static_cast<int>(w.Value()));
}

// A report description in w, with l all bits set: the comprehensive ranking
// tab comes forward, unless the report is of off-exchange funds.
void ShowRankingTab(const QMVMsgParam& w, const QMVMsgParam& l)
{
    const auto* report = w.Record<QMVReportInfo>();
    if (!report || l.Value() != 0xFFFFFFFFu || MakeOutFund(report->m_nReportType) == 1)
        return;
    if (!g_tbTabBarController)
        return;
    qmv::Screen* tab = QMVUIBaseMessage::getRootViewControll(QStringLiteral("综合排名"));
    g_tbTabBarController->ShowViewController(tab);
    // The tab's list shows the ranking so described.
    const auto* nav = qobject_cast<const qmv::NavigationController*>(tab);
    // A missing tab, or one whose root is not a report list, leaves list null and no request is
    // made.
    if (auto* list = nav ? qobject_cast<QMVUIReportViewController*>(nav->rootScreen()) : nullptr)
        list->RequestDataWithHotKey(report->m_nReportType, report->m_nSortColumn, report->m_strPageName,
                                    QMVReportKind::Paiming, 0);
}

// Looks at the screen in front, not at the top of the navigation stack, and gives null when that
// is no report list.
QMVUIReportViewController* FrontReport()
{
    return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
}

// The quote list on show takes one of the standard lists and asks for it.
template <QMVReportInfo (*Make)()>
void ShowStandardList(const QMVMsgParam&, const QMVMsgParam&)
{
    // The list maker is a template argument, so each standard list gets a plain function that fits
    // the table's Handler type.
    if (auto* report = FrontReport())
        report->InitReport(Make(), true);
}

// The watch list: the tab goes back to its root screen, the shared watch
// list is loaded afresh and the list on show takes it.
void UserStock(const QMVMsgParam& w, const QMVMsgParam& l)
{
    // The pop comes first because the last step acts on whatever screen is in front by then, and
    // the reload comes before the list is asked for.
    Home(0, 0);
    QMVCMsgWnd::GetUserStock(0, true);
    ShowStandardList<&QMVUIReportViewController::GetUserStockReportInfo>(w, l);
}

// The recently viewed stocks, only when there are some.
void RecentList(const QMVMsgParam& w, const QMVMsgParam& l)
{
    if (QMVCMsgWnd::GetRecentBrowseCount(false) > 0)
        ShowStandardList<&QMVUIReportViewController::GetRecentReportInfo>(w, l);
}

// The main market indices: the tab goes back to its root screen, whose list
// takes them.
void MainIndices(const QMVMsgParam& w, const QMVMsgParam& l)
{
    Home(0, 0);
    ShowStandardList<&QMVUIReportViewController::GetDPIndexReportInfo>(w, l);
}

// Describes the fund ranking in a local record and reuses ShowRankingTab, which returns at once
// unless l has all bits set. The record may live on the stack because it is read during the call
// and its fields are handed on one by one.
void FundNetValues(const QMVMsgParam&, const QMVMsgParam&)
{
    QMVReportInfo report;
    report.m_strPageName = QStringLiteral("基金净值");
    report.m_strTitleName = report.m_strPageName;
    report.m_nReportType = 0x1204;
    ShowRankingTab(QMVMsgParam(static_cast<const QMVReportInfo*>(&report)), 0xFFFFFFFFu);
}

QMVUIBaseViewController* FrontController()
{
    return qobject_cast<QMVUIBaseViewController*>(g_pCurrentShowVC.data());
}

void ShowPhoneList(const QMVMsgParam&, const QMVMsgParam&)
{
    if (auto* front = FrontController())
        front->OnShowPhoneList();
}

void OpenNetView(const QMVMsgParam&, const QMVMsgParam&)
{
    if (auto* front = FrontController())
        front->OnOpenNetView();
}

void StopBusy(const QMVMsgParam&, const QMVMsgParam&)
{
    QMVUIBaseMessage::StopProcess();
}

// Goes by the top of the navigation stack; null for another kind of screen, in which case
// StarProcess and StopProcess do nothing.
QMVMyTimerViewController* TopTimerScreen()
{
    return g_navigationController ? qobject_cast<QMVMyTimerViewController*>(g_navigationController->topScreen())
                                  : nullptr;
}

// A search page in add mode on the current tab.
void PushStockQuery(const QMVMsgParam&, const QMVMsgParam&)
{
    auto query = QMVUIStockQuery::Make(QString::fromLatin1(QMVUIStockQuery::kNibQuery));
    if (!query || !g_navigationController)
        return;
    query->needCancelButton = false;
    // False is the add mode, in which a chosen stock is meant for the watch-list editor rather
    // than for a chart.
    query->searchOrAddSotck = false;
    g_navigationController->push(std::move(query), false);
}

// The watch-list editor on the current tab.
void EditUserStock(const QMVMsgParam&, const QMVMsgParam&)
{
    if (!g_navigationController)
        return;
    auto editor = std::unique_ptr<qmv::Screen>(qmv::make<QMVUIEditUserStockViewController>());
    editor->setTitle(QStringLiteral("自选股编辑"));
    g_navigationController->push(std::move(editor), false);
}

// A stock chosen in add mode goes to the watch-list editor on top.
void OfferToEditor(const QMVMsgParam& w, const QMVMsgParam&)
{
    auto* editor = g_navigationController
                       ? qobject_cast<QMVUIEditUserStockViewController*>(g_navigationController->topScreen())
                       : nullptr;
    // The editor itself must be on top: with another screen above it the cast gives null and the
    // stock is dropped.
    if (editor)
        editor->AddStock(Stock(w));
}

void ClearLog(const QMVMsgParam&, const QMVMsgParam&)
{
    if (QMVCMacFilePath::ClearLog())
        VugMsgBox("系统提示", "清空日志成功!");
}

// Table handlers receive w and l but no login kind, so this function and the five after it each
// fix one.
void StockLogin(const QMVMsgParam& w, const QMVMsgParam& l)
{
    QMVTradeCommands::OpenLogin(QMVTradeLoginKind::Stock, w, l);
}
void FuturesLogin(const QMVMsgParam& w, const QMVMsgParam& l)
{
    QMVTradeCommands::OpenLogin(QMVTradeLoginKind::Futures, w, l);
}
void MarginLogin(const QMVMsgParam& w, const QMVMsgParam& l)
{
    QMVTradeCommands::OpenLogin(QMVTradeLoginKind::Margin, w, l);
}
// The logouts drop w; l goes along because its bit 0x1000 silences the closing message.
void StockLogout(const QMVMsgParam&, const QMVMsgParam& l)
{
    QMVTradeCommands::Logout(QMVTradeLoginKind::Stock, l);
}
void FuturesLogout(const QMVMsgParam&, const QMVMsgParam& l)
{
    QMVTradeCommands::Logout(QMVTradeLoginKind::Futures, l);
}
void MarginLogout(const QMVMsgParam&, const QMVMsgParam& l)
{
    QMVTradeCommands::Logout(QMVTradeLoginKind::Margin, l);
}
void LoginChange(const QMVMsgParam& w, const QMVMsgParam& l)
{
    QMVTradeCommands::LoginChange(w, l);
}
void PricePopup(const QMVMsgParam& w, const QMVMsgParam&)
{
    QMVTradeCommands::OpenPricePopup(w);
}

struct Command
{
    int number;
    Handler handler;
};

// One row for each function number the dispatcher acts on: adding a
// command is adding a row.
static_assert(QMVFunc::AddFoundStock == QMVUIBaseHQView::kTagAddStock, "the view sends its question's tag");

// Searched from the top, and the first matching row wins, so a second row for the same number
// would not run. Numbers in the home and index ranges are answered before the search and need no
// row. The lambdas capture nothing, which is what lets them convert to Handler; they exist to pass
// on their own number, which a handler does not otherwise learn.
constexpr Command kCommands[] = {
    {QMVFunc::TradeLogin, StockLogin},
    {QMVFunc::FuturesLogin, FuturesLogin},
    {QMVFunc::MarginLogin, MarginLogin},
    {QMVFunc::TradeLogout, StockLogout},
    {QMVFunc::FuturesLogout, FuturesLogout},
    {QMVFunc::MarginLogout, MarginLogout},
    {QMVFunc::LoginChange, LoginChange},
    {kMsgClickPrice, PricePopup},
    {QMVFunc::Home, Home},
    {QMVFunc::Back, Back},
    {QMVFunc::BuySell, Home},
    {QMVFunc::UserStock, UserStock},
    {QMVFunc::MainIndices, MainIndices},
    {QMVFunc::SelfSelection, AddDelUserStock},
    {QMVFunc::MoveUserStock, MoveUserStock},
    {QMVFunc::AddFoundStock, AddFoundStock},
    {QMVFunc::AskClearUserStock, AskClearUserStock},
    {QMVFunc::ClearUserStock, ClearUserStock},
    {QMVFunc::ClearRecent, ClearRecent},
    {QMVFunc::ReqUserStockList, ReqUserStockList},
    {QMVFunc::ClearLog, ClearLog},
    {QMVFunc::RankingTab, ShowRankingTab},
    {QMVFunc::RecentList, RecentList},
    {QMVFunc::WorldIndices, ShowStandardList<&QMVUIReportViewController::GetGUOJIIndexReportInfo>},
    {QMVFunc::FundNetValue, FundNetValues},
    {QMVFunc::PhoneList, ShowPhoneList},
    {QMVFunc::StopBusy, StopBusy},
    {QMVFunc::NetView, OpenNetView},
    {QMVFunc::PushStockQuery, PushStockQuery},
    {QMVFunc::StockDisplay, QMVStockScreenCommands::OpenStockScreen},
    {QMVFunc::Tech, QMVStockScreenCommands::OpenPagingScreen},
    {QMVFunc::Trend, QMVStockScreenCommands::OpenPagingScreen},
    {QMVFunc::StockScreen, QMVStockScreenCommands::OpenPagingScreen},
    {QMVFunc::ChosenStock, QMVStockScreenCommands::ShowStockOnTop},
    {QMVFunc::HisTrend, QMVStockScreenCommands::OpenHistoryTrend},
    {QMVFunc::ScrollNext, [](const QMVMsgParam& w, const QMVMsgParam& l)
     { QMVStockScreenCommands::OnMsgScrollRAndL(QMVFunc::ScrollNext, w, l); }},
    {QMVFunc::ScrollPrev, [](const QMVMsgParam& w, const QMVMsgParam& l)
     { QMVStockScreenCommands::OnMsgScrollRAndL(QMVFunc::ScrollPrev, w, l); }},
    {QMVFunc::EditUserStock, EditUserStock},
    {QMVSearchFunc::OfferToEditor, OfferToEditor},
};

// The code of each built-in index 2100 to 2119 names, by its offset.
constexpr std::array<const char*, 20> kIndexCodes{
    "1B0007", "1A0001", "1A0001", "1A0002", "1A0003", "1A0001", "1A0001", "1A0001", "", "2C01",
    "2A01",   "2A01",   "2A02",   "2A03",   "2A01",   "2A01",   "2A01",   "",       "", "1A0300",
};

// The index is shown as a stock chosen in the search would be: on the chart
// screen in front, on the quote list in front, or on a new chart screen.
void IndexCommand(int nMsg)
{
    // The offset picks the code: 2101 gives entry 1, "1A0001", and 2109 gives entry 9, "2C01".
    // OnMsgDelay has checked the range, which keeps the subscript inside the array, so a wider
    // range needs more entries. The command is sent only when the index is found.
    StockUserInfo stock{};
    if (QMVCMsgWnd::GetIndexStockInfo(kIndexCodes[static_cast<std::size_t>(nMsg - QMVFunc::IndexFirst)], &stock))
        QMVUIBaseMessage::OnMsg(QMVFunc::ChosenStock, QMVMsgParam(static_cast<const StockUserInfo*>(&stock)), 0u);
}

// Numbers above 3800 that work without a stock login. The stock login command has to stay among
// them: OnMsgDelay answers a missing login by sending that command through itself, and would call
// itself without end if it were held back too.
constexpr std::array<int, 11> kNoLoginNumbers{3801, 3802, 3835, 4018, 4019, 4201, 4205, 4468, 4469, 4599, 4600};

// The sheet size registered for a class of screen or view, known by its Qt meta object.
struct SheetRow
{
    const QMetaObject* kind;
    QSize size;
};

std::vector<SheetRow>& SheetRows()
{
    // A local static is built on first use, so sizes can be registered during static
    // initialisation whatever the order of the source files.
    static std::vector<SheetRow> rows;
    return rows;
}

// Sheets on show, by the screen they were presented over.
QHash<const qmv::Screen*, QPointer<qmv::FormSheet>>& Presented()
{
    // QPointer turns null when its sheet is destroyed, so a leftover entry reads as no sheet.
    static QHash<const qmv::Screen*, QPointer<qmv::FormSheet>> sheets;
    return sheets;
}

// The pop-up each sheet shows, by sheet. Keep it in step with Presented: the code that adds to or
// removes from one does the same to the other.
QHash<const qmv::FormSheet*, QPointer<qmv::Screen>>& SheetScreens()
{
    static QHash<const qmv::FormSheet*, QPointer<qmv::Screen>> screens;
    return screens;
}

// Hands each call on to the static functions and keeps no state of its own; the one method with
// logic is DismissModal, which must find the sheet first.
class Shell : public QMVUIShell
{
public:
    void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam) override
    {
        QMVUIBaseMessage::OnMsg(nMsg, wParam, lParam);
    }
    void ShowRootTab(const QString& title) override
    {
        if (g_tbTabBarController)
            g_tbTabBarController->ShowViewController(QMVUIBaseMessage::getRootViewControll(title));
    }
    qmv::Screen* RootTab(const QString& title) override { return QMVUIBaseMessage::getRootViewControll(title); }
    void GetReportMarket(uint32_t nPageType, QMVCMenuData* menu) override
    {
        QMVUIPageProperty::GetReportMarket(nPageType, menu);
    }
    // The page maker belongs to the class and not to one bar; setting it again for each bar stores
    // the same function.
    QMVUINewsBar* MakeScrollerNews(const QRect& frame) override
    {
        // A touch on the bar shows its message in full.
        QMVUIScrollerNews::SetPromptPageMaker(&QMVUIPMDPromptMsgViewController::MakeMessagePage);
        return QMVMakeView<QMVUIScrollerNews>(frame);
    }
    void StockTradeLogin(qmv::Screen* asking, uint32_t loginType) override
    {
        QMVUIBaseMessage::StockTradeLogin(asking, loginType);
    }
    void PresentSheet(qmv::Screen* presenting, std::unique_ptr<qmv::NavigationController> pop, int type) override
    {
        QMVUIBaseMessage::IPadPushViewController(presenting, std::move(pop), type);
    }
    // The sheet that shows the screen (its pop-up, or a screen on the
    // pop-up's stack), or the sheet over the screen in front for none.
    void DismissModal(qmv::Screen* screen, bool animated) override
    {
        (void)animated;
        // IPadPopViewController reads null as the screen in front.
        if (!screen)
            return QMVUIBaseMessage::IPadPopViewController(nullptr, 1);
        // The caller names the screen inside the sheet while the map is keyed by the screen
        // beneath, hence the search. The loop must be left right after the pop, which takes the
        // entry out of the map and so invalidates the iterator.
        for (auto it = Presented().cbegin(); it != Presented().cend(); ++it)
        {
            // A sheet already destroyed gives null here, which cannot match since screen is not
            // null.
            qmv::Screen* shown = it.value() ? SheetScreens().value(it.value().data()).data() : nullptr;
            const auto* stack = qobject_cast<const qmv::NavigationController*>(shown);
            const bool holds = shown == screen || (stack && std::ranges::count(stack->screens(), screen) > 0);
            if (holds)
                return QMVUIBaseMessage::IPadPopViewController(const_cast<qmv::Screen*>(it.key()), 1);
        }
    }
};

} // namespace

// The handler has run by the time this returns, so w and l may point to records on the caller's
// stack.
void QMVUIBaseMessage::OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam)
{
    OnMsgDelay(nMsg, wParam, lParam);
}

// The message is owned here and freed on return, after the handler has finished with its two
// parameters.
void QMVUIBaseMessage::OnDealMessage(std::unique_ptr<QMVUIMessage> message)
{
    if (!message)
        return;
    OnMsgDelay(static_cast<int>(message->m_nMsgType), message->m_wParam, message->m_lParam);
}

// Answers true for any number outside the list, low ones included; the limit of 3800 is applied by
// OnMsgDelay.
bool QMVUIBaseMessage::IsNeedTradeLogin(int unused, int nID)
{
    (void)unused;
    return std::find(kNoLoginNumbers.begin(), kNoLoginNumbers.end(), nID) == kNoLoginNumbers.end();
}

// Runs the command at once, in spite of its name. The order of the tests matters: the login test
// stands before the ranges and the table, so a command held back by it has no effect beyond
// opening the login.
void QMVUIBaseMessage::OnMsgDelay(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam)
{
    if (!g_navigationController)
        return;
    // Only the stock login counts here, not a futures or margin one. Without it 3813 opens the
    // login instead, while 3470 is too low to be held back and 3802 is on the exempt list.
    if (nMsg > 3800 && IsNeedTradeLogin(0, nMsg) && !QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock))
    {
        // Has to happen before the login opens, while the quote screen that keeps the order is
        // still the one in front.
        if (nMsg == kMsgClickPrice)
            QMVTradeCommands::KeepPendingOrder(wParam);
        OnMsgDelay(QMVFunc::TradeLogin, wParam, lParam);
        return;
    }
    // Parameters are dropped for this range: each number in it simply means Home.
    if (nMsg >= QMVFunc::HomeRangeFirst && nMsg <= QMVFunc::HomeRangeLast)
    {
        OnMsgDelay(QMVFunc::Home, 0, 0);
        return;
    }
    if (nMsg >= QMVFunc::IndexFirst && nMsg <= QMVFunc::IndexLast)
    {
        IndexCommand(nMsg);
        return;
    }
    // A number without a row falls through and does nothing.
    for (const auto& command : kCommands)
        if (command.number == nMsg)
        {
            command.handler(wParam, lParam);
            return;
        }
}

// Registering a class again replaces its size but keeps its place in the table, and SheetSize
// depends on that place.
void QMVUIBaseMessage::SetSheetSize(const QMetaObject* kind, QSize size)
{
    if (!kind)
        return;
    auto& rows = SheetRows();
    for (auto& row : rows)
        if (row.kind == kind)
        {
            row.size = size;
            return;
        }
    rows.push_back({kind, size});
}

// An empty size means that no row fits and the sheet takes its default. A general container whose
// view has not been made also gives that, so load the container first.
QSize QMVUIBaseMessage::SheetSize(const qmv::Screen* root)
{
    if (!root)
        return {};
    // The general container is sized by the view it shows: an order form
    // gets its sheet, a quote view the default one.
    const QObject* kind = root;
    if (const auto* container = qobject_cast<const QMVUIBasePopEmpytViewController*>(root))
        kind = container->showView();
    if (!kind)
        return {};
    // The rows are the outer loop, so the earliest row that names the class or one of its bases
    // wins, not the closest class. With a base registered first at 400 by 300 and its subclass
    // later at 500 by 600, the subclass gets 400 by 300; register the subclass first.
    for (const auto& row : SheetRows())
        for (const QMetaObject* meta = kind->metaObject(); meta; meta = meta->superClass())
            if (meta == row.kind)
                return row.size;
    return {};
}

void QMVUIBaseMessage::IPadPushViewController(qmv::Screen* presenting, std::unique_ptr<qmv::NavigationController> pop,
                                              int type)
{
    // A screen carries one sheet at a time. A refused pop-up is destroyed on return, as this
    // function owns it.
    if (!pop || type != 1 || !presenting || Presented().value(presenting))
        return;
    // The general container makes the view that sizes its sheet as it loads.
    if (auto* container = qobject_cast<QMVUIBasePopEmpytViewController*>(pop->rootScreen()))
        container->view();
    const QSize size = SheetSize(pop->rootScreen());
    auto* sheet = new qmv::FormSheet(presenting->view(), pop->view(), size);
    // Taken before release(), after which pop no longer points to the pop-up.
    qmv::Screen* shown = pop.get();
    pop.release()->setParent(sheet); // the sheet owns the pop-up
    Presented().insert(presenting, sheet);
    SheetScreens().insert(sheet, shown);
    // Told only after both maps are filled, so that code run on appearing can already find the
    // sheet.
    shown->sendAppear(false);
    // Covers a sheet that closes by itself. The captured pointers serve as map keys and are not
    // followed, so the presenting screen may be gone by then. With the sheet as context, the
    // connection ends with it.
    QObject::connect(sheet, &qmv::Overlay::closed, sheet,
                     [presenting, sheet]
                     {
                         Presented().remove(presenting);
                         SheetScreens().remove(sheet);
                     });
}

// Gives the navigation controller inside the sheet, not the screen on its stack; null when no
// sheet is over the screen.
qmv::Screen* QMVUIBaseMessage::PresentedViewController(const qmv::Screen* screen)
{
    const auto sheet = Presented().value(screen);
    return sheet ? SheetScreens().value(sheet.data()).data() : nullptr;
}

void QMVUIBaseMessage::IPadPopViewController(qmv::Screen* screen, int type)
{
    (void)type; // the sheet goes without an animation of its own either way
    const qmv::Screen* over = screen ? screen : g_pCurrentShowVC.data();
    if (!over)
        return;
    // The entry is taken out before the pop-up is told and the sheet closes, so code run by either
    // finds the screen free for another sheet.
    const auto sheet = Presented().take(over);
    if (!sheet)
        return;
    // Must come before close(): the sheet owns the pop-up, which has to be alive to hear that it
    // disappears.
    if (auto shown = SheetScreens().take(sheet.data()))
        shown->sendDisappear(false);
    sheet->close();
}

// The whole value is compared, not its bits: 1 and 2 both give the stock login, but a combination
// such as 5 gives 0, which StockTradeLogin takes as nothing to open.
int QMVUIBaseMessage::LoginCommand(uint32_t loginType)
{
    switch (loginType)
    {
    case 1:
    case 2:
        return QMVFunc::TradeLogin;
    case 4:
        return QMVFunc::FuturesLogin;
    case 8:
        return QMVFunc::OtherLogin;
    case 16:
        return QMVFunc::MarginLogin;
    default:
        return 0;
    }
}

void QMVUIBaseMessage::StockTradeLogin(qmv::Screen* asking, uint32_t loginType)
{
    const int command = LoginCommand(loginType);
    if (command == 0)
        return;
    // With several accounts the workspace in front takes a login that it
    // asks for itself: the login page has no screen to bring forward. A tab
    // touched over it still comes forward once its login is in force.
    const bool multi = g_pSystermConfig && g_pSystermConfig->m_bSupportMultiAccount;
    auto* workspace = qobject_cast<QMVUIBaseJYClientList*>(g_pCurrentShowVC.data());
    if (multi && workspace && (!asking || asking == workspace))
    {
        // With l 0 the login page does not read w as a screen; 4, used below, is the value that
        // makes it do so.
        OnMsg(command, 1u, 0u);
        return;
    }
    // The login page brings the asking screen forward after the login.
    OnMsg(command, QMVMsgParam(static_cast<const qmv::Screen*>(asking)), 4u);
}

// A stock given by the caller wins; otherwise it is the top quote view's, or null without such a
// view.
const StockUserInfo* QMVUIBaseMessage::GetTopViewStock(const StockUserInfo* stock)
{
    if (stock)
        return stock;
    const QMVUIBaseHQView* view = QMVUIBaseHQView::GetTopUIView();
    return view ? view->GetStock() : nullptr;
}

// Pairs with StopProcess, but each looks up the top screen afresh: if another screen has come on
// top in between, the stop reaches that one.
void QMVUIBaseMessage::StarProcess()
{
    if (auto* top = TopTimerScreen())
        top->StarProcessBar(false);
}

void QMVUIBaseMessage::StopProcess()
{
    if (auto* top = TopTimerScreen())
        top->StopProcessBar();
}

// The parameters are ignored; a returning command just ends the progress display.
void QMVUIBaseMessage::OnMsgReturnBackDisplay(int, const QMVMsgParam&, const QMVMsgParam&)
{
    StopProcess();
}

// Tabs are found by their exact title, case included, and the first match is taken. Titles
// therefore act as keys: renaming a tab also means changing the callers that ask for it, such as
// ShowRankingTab.
qmv::Screen* QMVUIBaseMessage::getRootViewControll(const QString& title)
{
    if (!g_tbTabBarController)
        return nullptr;
    for (qmv::Screen* tab : g_tbTabBarController->viewControllers())
        if (tab && tab->title().compare(title) == 0)
            return tab;
    return nullptr;
}

QMVUIShell* QMVUIBaseMessage::Shell()
{
    // The word class is needed because inside this function the plain name Shell means the
    // function itself. The one object lasts for the whole program, so callers must not delete it.
    static class Shell shell;
    return &shell;
}
