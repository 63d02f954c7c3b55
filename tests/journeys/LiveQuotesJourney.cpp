// Quotes stay live on every screen that shows them: whatever a customer does
// to the views on show (a page switched between the intraday chart and the
// K-line, a lower tab, a stock changed, a screen opened over the list and
// closed, a tab left and come back to, a trading page opened), the trade
// pushed next for a stock on show reaches every price, ladder, tick list and
// list row that shows it.
#include "SimBundle.h"
#include "StockScreenJourney.h"
#include "TradeJourney.h"
#include "app/QMVUIBaseMessage.h"
#include "platform/SegmentedControl.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVCReportPage.h"
#include "screens/home/QMVUIHomePageSZIndexView.h"
#include "screens/home/QMVUINewHomePageViewController.h"
#include "screens/stock/QMVUIBaseScrollerViews.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockDisplayNewViewController.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIBaseTitleVC.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavigationItem.h"

#include <QAbstractButton>
#include <QFile>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{

// The quote windows a customer reads: those of the visible quote views, an
// intraday page that has its day (chart, price panel, ladder, ticks), or a
// list page with rows.
struct OnShow
{
    // These pointers are borrowed from the views found at that moment and own nothing. A screen
    // change can replace the views, so the checks below collect a new OnShow on every poll instead
    // of keeping one across pushes.
    std::vector<const QMVCMsgWnd*> intraday;
    std::vector<const QMVCReportBase*> lists;
};

// Walks every quote view under root and sorts its window into one of the two vectors. A window
// that fits neither, such as one on a K-line page or one whose day has not arrived, is left out,
// so a caller that needs quotes waits until something is collected.
OnShow ShownWindows(QWidget* root)
{
    OnShow shown;
    for (const QMVUIBaseHQView* view : root->findChildren<QMVUIBaseHQView*>())
    {
        const QMVCMsgWnd* wnd = view->GetMsgWnd();
        // A view can be visible to Qt and still have no area before its layout has run. It shows
        // the customer nothing, so it is not held to the new price.
        if (!wnd || !view->isVisible() || view->width() < 1 || view->height() < 1)
            continue;
        // The list test comes first and always ends the turn, so a list page with no rows yet is
        // skipped and never falls through to the intraday test.
        if (const QMVCReportPage* page = QMVCReportPage::Of(wnd))
        {
            if (!page->Report().GetReportList().empty())
                shown.lists.push_back(&page->Report());
            continue;
        }
        const QMVCFenShiObj* pages = wnd->GetFenShiObj();
        const QMVCBase* intraday = pages ? pages->m_pFenSelObj() : nullptr;
        const StockUserInfo* stock = wnd->GetCurrentStock();
        // All four conditions matter: the page is the intraday one, its selected object exists and
        // accepts pushes, and the stock has a code. The checks dereference GetCurrentStock() of
        // each collected window without a null test, relying on this filter.
        if (wnd->IsFenShiPage() && intraday && intraday->IsCanRecvAutoPush() && stock &&
            !CodeText(stock->m_ciStockCode).empty())
            shown.intraday.push_back(wnd);
    }
    return shown;
}

} // namespace

// The check every row of the tables makes, over the journey's market and
// server: each stock of an intraday window on show trades at a new price,
// which every window and list row showing that stock must read.
class LiveCheck
{
public:
    // Only references are kept, so the market and the server must outlive the check.
    LiveCheck(sim::Market& market, sim::Server& server)
        : m_market(market)
        , m_server(server)
    {
    }

    // The stocks on show (those of the intraday windows and the first rows
    // of the lists) and their new prices.
    std::map<std::string, std::pair<const sim::Security*, int32_t>> Trade(const OnShow& shown)
    {
        // Keyed by the code text. emplace leaves an existing key alone, so a stock shown by
        // several windows and rows is one entry and its price moves once per call. The 0 is a
        // placeholder until the loop below fills in the new price.
        std::map<std::string, std::pair<const sim::Security*, int32_t>> traded;
        const auto add = [&](const CodeInfo& code)
        {
            const std::string text(CodeText(code));
            // A code the market does not know gets no entry, and Stale then passes over the
            // windows and rows that show it.
            if (const sim::Security* security = m_market.Find(code.m_cCodeType, text))
                traded.emplace(text, std::pair{security, 0});
        };
        for (const QMVCMsgWnd* wnd : shown.intraday)
            add(wnd->GetCurrentStock()->m_ciStockCode);
        for (const QMVCReportBase* list : shown.lists)
            for (size_t i = 0; i < std::min<size_t>(3, list->GetReportList().size()); ++i)
                add(list->GetReportList()[i].Stock.m_ciStockCode);
        // The clock moves on before any price is scripted, so the trades of one call share one
        // market time, later than that of the call before.
        m_market.SetNow(m_market.Now() + 60);
        for (auto& [text, entry] : traded)
        {
            const int32_t price = m_market.QuoteOf(*entry.first).price;
            // The move is counted in the stock's own price step at its present price. At 1000 with
            // a step of 1 the script gets 1007; with a step of 5 it gets 1035.
            m_market.ScriptPrice(*entry.first, price + 7 * m_market.StepAt(*entry.first, price));
            // The expected price is read back from the market and not taken from the sum above, so
            // the windows are compared with what the market itself quotes.
            entry.second = m_market.QuoteOf(*entry.first).price;
        }
        return traded;
    }

    // What still does not read its stock's new price, empty when all do.
    std::string Stale(const OnShow& shown,
                      const std::map<std::string, std::pair<const sim::Security*, int32_t>>& traded) const
    {
        // Each mismatch adds a piece that starts with a space. The result therefore serves both as
        // the condition (empty means done) and as the text of the failure message.
        std::string stale;
        for (const QMVCMsgWnd* wnd : shown.intraday)
        {
            const std::string code(CodeText(wnd->GetCurrentStock()->m_ciStockCode));
            // The windows are collected anew after the trade, so one may show a stock that was not
            // traded. There is no expected price for it, and it is skipped.
            const auto it = traded.find(code);
            if (it == traded.end())
                continue;
            const int32_t price = it->second.second;
            if (wnd->m_nowData.m_nowData.m_lNewPrice != price)
                stale += " window " + code + " reads " + std::to_string(wnd->m_nowData.m_nowData.m_lNewPrice);
            // Ticks are made from the trades of shares; an index has none.
            const bool ticks = m_market.MarketOf(*it->second.first).board != sim::Board::Index;
            // Ticks are checked only where the window shows them. Any tick at the new price is
            // enough, not just the newest, so a later tick does not spoil the match.
            if (ticks && wnd->ShowTrace() &&
                std::none_of(wnd->m_ptraData.begin(), wnd->m_ptraData.end(),
                             [price](const StockTick& tick) { return tick.m_lNewPrice == price; }))
                stale += " ticks of " + code;
        }
        // Every row is compared here, not only the first three that Trade picks from. A stock
        // traded because a chart shows it is also checked far down a list.
        for (const QMVCReportBase* list : shown.lists)
            for (const QMVUserNewReportData& row : list->GetReportList())
            {
                const std::string code(CodeText(row.Stock.m_ciStockCode));
                const auto it = traded.find(code);
                // A row without share data has no price to compare and is passed over. The
                // comparison is between whole numbers, so it is exact.
                if (it != traded.end() && row.pShare && row.pShare->m_nowData.m_lNewPrice != it->second.second)
                    stale += " list row " + code + " reads " + std::to_string(row.pShare->m_nowData.m_lNewPrice);
            }
        return stale;
    }

    sim::Market& m_market;
    sim::Server& m_server;
};

// Helpers for the list-and-stock screen and the screens reached from it. Most of them wait for the
// result of their own press, so the next one starts from a screen that has already changed. An
// ASSERT inside a helper returns from that helper only; a caller that must stop has to ask
// HasFatalFailure().
class LiveQuotesJourney : public StockScreenJourney
{
protected:
    // A double click on a list row opens the stock screen.
    void EditBundle() override { ASSERT_TRUE(SetSetting(dataFolder(), QStringLiteral("ReturnQueryStock"), "2")); }

    // The trade pushed next for every stock on show reaches all that shows it.
    void ExpectLive(const std::string& step)
    {
        // The order counts: the screen comes to rest, quotes are found on show, the prices move
        // once, and only then do the pushes start.
        ASSERT_TRUE(Idle()) << step;
        settle();
        LiveCheck check(market, server);
        // A screen just opened may show its quote views a frame later.
        OnShow shown;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                shown = ShownWindows(window().canvas());
                return !(shown.intraday.empty() && shown.lists.empty());
            }))
            << step << ": no quotes on show";
        // The trade is made once, outside the polling. Inside it, the expected price would move on
        // with every poll.
        const auto traded = check.Trade(shown);
        std::string stale;
        const bool live = waitUntil(
            [&]
            {
                // Each poll pushes again and looks up the windows again. A view that starts to
                // take pushes only after the first one still gets the new price, and a view
                // replaced meanwhile is not read through an old pointer.
                server.PushNow();
                shown = ShownWindows(window().canvas());
                stale = check.Stale(shown, traded);
                return stale.empty();
            },
            20000);
        // A stale quote is a non-fatal failure, so the remaining steps of a case still run and
        // report their own result. The text lists what was stale at the last poll.
        EXPECT_TRUE(live) << step << ":" << stale;
    }

    QMVUIStockDisplayView* StockView() const { return Screen() ? Screen()->m_pStockView() : nullptr; }
    // Null unless the stock screen is the one on top: qobject_cast gives null for a top screen of
    // another class. The waits use this to tell that the screen has opened.
    QMVUIStockDisplayNewViewController* StockScreen() const
    {
        return g_navigationController
                   ? qobject_cast<QMVUIStockDisplayNewViewController*>(g_navigationController->topScreen())
                   : nullptr;
    }
    QMVUIScrollerStockInfoViewControl* Paging() const
    {
        return g_navigationController
                   ? qobject_cast<QMVUIScrollerStockInfoViewControl*>(g_navigationController->topScreen())
                   : nullptr;
    }
    void OpenMarketTab()
    {
        ShowTab(QStringLiteral("股票市场"));
        ASSERT_TRUE(HasRows(3));
        ASSERT_TRUE(Idle());
    }
    // The main chart's K线/分时 switch beside the list.
    void SwitchChart()
    {
        // The button is a toggle, so this goes to whichever chart is not showing. The page type is
        // noted before the click, and any other type counts as switched; the view is looked up
        // afresh in the wait because the switch may replace it.
        ASSERT_TRUE(StockView() && StockView()->pBtnTrendTechSwitch);
        const int before = StockView()->hqViewMain->pageType();
        click(StockView()->pBtnTrendTechSwitch);
        ASSERT_TRUE(
            waitUntil([&] { return StockView()->hqViewMain && StockView()->hqViewMain->pageType() != before; }));
    }
    void TapSegment(qmv::SegmentedControl* segments, const QString& title)
    {
        ASSERT_NE(segments, nullptr);
        // The segment is found by its title, so a change of order does not matter. A missing title
        // gives -1, and the message then lists the titles there are.
        const int index = int(segments->titles().indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString() << " in " << segments->titles().join(' ').toStdString();
        ASSERT_TRUE(Idle());
        click(segments, segments->segmentRect(index).center());
        ASSERT_TRUE(waitUntil([&] { return segments->selectedIndex() == index; })) << title.toStdString();
    }
    // Returned by value. The two openers below hand the address of their local copy to OnMsg, and
    // that copy lives until they return.
    StockUserInfo RowStock(int row) const { return Screen()->m_pStockList().at(std::size_t(row)); }
    // "关闭" of the screen on top takes the customer back to the list.
    void CloseTop()
    {
        ASSERT_TRUE(Idle());
        auto* top =
            g_navigationController ? qobject_cast<QMVUIBaseTitleVC*>(g_navigationController->topScreen()) : nullptr;
        ASSERT_NE(top, nullptr);
        QWidget* close = top->navigationItem()->rightBarButton();
        // The right button is preferred; the left one stands in when the right is missing or
        // hidden, so one helper serves screens that place their button on either side.
        if (!close || !close->isVisible())
            close = top->navigationItem()->leftBarButton();
        ASSERT_NE(close, nullptr);
        click(close);
        ASSERT_TRUE(waitUntil([this] { return Screen() && Screen()->isVisible(); }));
    }
    void OpenStockScreen(int row)
    {
        const StockUserInfo stock = RowStock(row);
        // The screen is opened by message and not by a tap on the row, so the step does not depend
        // on where the row is drawn.
        QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, QMVMsgParam(&stock), 2u);
        ASSERT_TRUE(waitUntil([&] { return StockScreen() && StockScreen()->isVisible(); }));
    }
    void OpenPaging(int row)
    {
        const StockUserInfo stock = RowStock(row);
        QMVUIBaseMessage::OnMsg(QMVFunc::Trend, QMVMsgParam(&stock), 1u);
        ASSERT_TRUE(waitUntil([&] { return Paging() && Paging()->isVisible(); }));
    }
    void TouchTab(const QString& name)
    {
        ASSERT_TRUE(Idle());
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        // The click goes to the centre of the item's drawRect, so the rectangles are brought up to
        // date before they are read.
        bar->UpdateItemRects();
        for (const auto& item : bar->itemList())
            if (item->title == name)
                return click(bar, item->drawRect.center());
        // Non-fatal: the caller goes on, and its own wait for the new screen is what stops it.
        ADD_FAILURE() << "no tab " << name.toStdString();
    }
    QMVUINewHomePageViewController* Home() const
    {
        return qobject_cast<QMVUINewHomePageViewController*>(g_pCurrentShowVC.data());
    }
};

// Each row: what the customer does on the list-and-stock screen, the stock
// screen, the paging screen or the home page, step by step; after every step
// the quotes on show must move with the next push.
struct LiveCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Run in order, each starting from the screen the one before left. The label goes into the
    // failure message. The functions take the base fixture because LiveQuotesTable needs LiveCase
    // complete as its parameter type and so can only be defined after it.
    std::vector<std::pair<const char*, std::function<void(LiveQuotesJourney&)>>> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const LiveCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveQuotesTable : public LiveQuotesJourney, public ::testing::WithParamInterface<LiveCase>
{
public:
    // The steps reach the fixture's protected helpers through these.
    void Market() { OpenMarketTab(); }
    // The first row that holds a share (the market's list may start with
    // an index).
    int ShareRow() const
    {
        const auto& rows = Screen()->m_pStockList();
        for (size_t i = 0; i < rows.size(); ++i)
            if ((rows[i].m_ciStockCode.m_cCodeType & 0xF00F) == 0x1001)
                return int(i);
        // With no match the first row is used. The list must therefore be loaded before this is
        // called, or the answer says nothing about its rows.
        return 0;
    }
    void Row(int row)
    {
        ASSERT_TRUE(Idle());
        TapRow(row);
        // Waits until the stock view holds the row's stock, so the check that follows does not
        // look at the stock shown before.
        ASSERT_TRUE(waitUntil([&] { return StockView() && Code(*StockView()->GetStock()) == Code(RowStock(row)); }));
    }
    void Chart() { SwitchChart(); }
    void QuoteTab(const char* title)
    {
        // Without a stock view this passes null, which TapSegment reports as a failure of the
        // step. NewsTab does the same with the other control.
        TapSegment(StockView() ? StockView()->seg_hqInfo.data() : nullptr, QString::fromUtf8(title));
    }
    void NewsTab(const char* title)
    {
        TapSegment(StockView() ? StockView()->seg_MidTitle.data() : nullptr, QString::fromUtf8(title));
    }
    void Tab(const char* title) { ShowTab(QString::fromUtf8(title)); }
    void Rows() { ASSERT_TRUE(HasRows(2)); }
    void Stock(int row) { OpenStockScreen(row); }
    void StockChart()
    {
        QMVUIStockDisplayNewViewController* screen = StockScreen();
        ASSERT_NE(screen, nullptr);
        auto* main = qobject_cast<QMVUIBaseHQView*>(screen->hqViewMain.data());
        ASSERT_NE(main, nullptr);
        const int before = main->pageType();
        QAbstractButton* toggle = nullptr;
        // The title's switch; the right pane's buttons stand on the view itself.
        for (auto* button : window().canvas()->findChildren<QMVUIImageButton*>())
            if (button->isVisible() && button->parentWidget() != screen->view() &&
                (button->text() == QStringLiteral("K线") || button->text() == QStringLiteral("分时")))
                toggle = button;
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(Idle());
        click(toggle);
        ASSERT_TRUE(waitUntil(
            [&]
            {
                // Screen and view are looked up again on each poll, since the switch may put
                // another view in place of the one read above.
                auto* now = StockScreen() ? qobject_cast<QMVUIBaseHQView*>(StockScreen()->hqViewMain.data()) : nullptr;
                return now && now->pageType() != before;
            }));
    }
    void RightPane(const char* title)
    {
        QMVUIStockDisplayNewViewController* screen = StockScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(Idle());
        for (auto* button : screen->view()->findChildren<QMVUIImageButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->isVisible() && button->text() == QString::fromUtf8(title))
            {
                click(button);
                // No state is at hand that tells the pane has changed, so this only lets the
                // screen settle; ExpectLive does the real check.
                settle();
                return;
            }
        FAIL() << "no button " << title;
    }
    void Page(int row) { OpenPaging(row); }
    void NextPage()
    {
        QMVUIScrollerStockInfoViewControl* paging = Paging();
        ASSERT_NE(paging, nullptr);
        ASSERT_TRUE(Idle());
        auto* pager = qobject_cast<QMVUIBaseScrollerViews*>(paging->pScrolView());
        ASSERT_NE(pager, nullptr);
        const int before = pager->pageControl()->currentPage();
        // The index is checked before it is used, so a pager that has no pages fails the step
        // instead of reading out of range.
        ASSERT_LT(pager->currentPageIndex, pager->pageViews().size());
        QWidget* page = pager->pageViews()[pager->currentPageIndex].data();
        ASSERT_NE(page, nullptr);
        const int y = page->height() / 2;
        // A leftward drag over half the page at mid height: on a page 400 wide and 600 high it
        // runs from (300, 300) to (100, 300).
        drag(page, QPoint(page->width() * 3 / 4, y), QPoint(page->width() / 4, y), 12);
        ASSERT_TRUE(waitUntil([&] { return pager->pageControl()->currentPage() != before; }));
    }
    void Close() { CloseTop(); }
    void HomeTab()
    {
        TouchTab(QStringLiteral("首页"));
        ASSERT_TRUE(waitUntil([this] { return Home() && Home()->isVisible(); }));
    }
    void IndexChart()
    {
        QMVUIHomePageSZIndexView* panel = Home() ? Home()->m_pSZIndex() : nullptr;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Idle());
        // The mode is noted first and the wait asks for the opposite, so the same step serves both
        // directions.
        const bool trend = panel->m_bIsFenShiView();
        click(panel->m_btChangView());
        ASSERT_TRUE(waitUntil([&] { return panel->m_bIsFenShiView() != trend; }));
    }
    void Live(const char* step) { ExpectLive(step); }
};

using Step = std::pair<const char*, std::function<void(LiveQuotesJourney&)>>;

template <class F>
Step Do(const char* name, F f)
{
    // The downcast holds because the steps run only in the TEST_P body below, whose fixture is a
    // LiveQuotesTable. f is captured by copy, so the lambda passed in may be a temporary.
    return {name, [f](LiveQuotesJourney& j) { f(static_cast<LiveQuotesTable&>(j)); }};
}

// Chart(), StockChart() and IndexChart() toggle, so a label that names K线 or 分时 is true only by
// its place in the sequence. Adding or removing one such step turns round the meaning of the later
// ones in that case.
const LiveCase kLiveCases[] = {
    {"ListAndStock_RowKLineBack",
     {Do("the list opened", [](LiveQuotesTable& j) { j.Market(); }),
      Do("a row tapped", [](LiveQuotesTable& j) { j.Row(1); }),
      Do("K线 pressed", [](LiveQuotesTable& j) { j.Chart(); }),
      Do("分时 pressed again", [](LiveQuotesTable& j) { j.Chart(); }),
      Do("another row tapped", [](LiveQuotesTable& j) { j.Row(2); })}},
    {"ListAndStock_KLineThenAnotherRow",
     {Do("the list opened", [](LiveQuotesTable& j) { j.Market(); }),
      Do("K线 pressed", [](LiveQuotesTable& j) { j.Chart(); }),
      Do("another row tapped on the K-line", [](LiveQuotesTable& j) { j.Row(2); }),
      Do("分时 pressed", [](LiveQuotesTable& j) { j.Chart(); })}},
    {"ListAndStock_LowerTabs",
     {Do("a share of the watch list tapped",
         [](LiveQuotesTable& j)
         {
             j.Tab("我的自选");
             // The rows have to be there before ShareRow() reads the list, as it falls back to row
             // 0 when it finds no share.
             j.Rows();
             j.Row(j.ShareRow());
         }),
      Do("财务 chosen", [](LiveQuotesTable& j) { j.QuoteTab("财务"); }),
      Do("报价 chosen again", [](LiveQuotesTable& j) { j.QuoteTab("报价"); }),
      Do("大单监控 chosen", [](LiveQuotesTable& j) { j.NewsTab("大单监控"); }),
      Do("最新要闻 again", [](LiveQuotesTable& j) { j.NewsTab("最新要闻"); })}},
    {"ListAndStock_TabLeftAndBack",
     {Do("the list opened", [](LiveQuotesTable& j) { j.Market(); }),
      Do("K线 pressed", [](LiveQuotesTable& j) { j.Chart(); }),
      Do("the watch list tab", [](LiveQuotesTable& j) { j.Tab("我的自选"); }),
      Do("the market tab again", [](LiveQuotesTable& j) { j.Tab("股票市场"); }),
      Do("分时 pressed", [](LiveQuotesTable& j) { j.Chart(); })}},
    {"StockScreen_ChartAndPanes",
     {Do("the list opened", [](LiveQuotesTable& j) { j.Market(); }),
      Do("the stock screen opened", [](LiveQuotesTable& j) { j.Stock(2); }),
      Do("its K线 pressed", [](LiveQuotesTable& j) { j.StockChart(); }),
      Do("its 分时 pressed", [](LiveQuotesTable& j) { j.StockChart(); }),
      Do("its 大盘 pane", [](LiveQuotesTable& j) { j.RightPane("大盘"); }),
      Do("its 明细 pane", [](LiveQuotesTable& j) { j.RightPane("明细"); }),
      Do("关闭 back to the list", [](LiveQuotesTable& j) { j.Close(); })}},
    {"PagingScreen_PagesAndClose",
     {Do("the list opened", [](LiveQuotesTable& j) { j.Market(); }),
      Do("K线 pressed", [](LiveQuotesTable& j) { j.Chart(); }),
      // It opens on the K-line, which takes no pushes, and turns to the
      // intraday chart and the quote panel.
      Do("the paging screen opened on its intraday chart",
         [](LiveQuotesTable& j)
         {
             j.Page(1);
             j.NextPage();
         }),
      Do("its quote panel", [](LiveQuotesTable& j) { j.NextPage(); }),
      Do("关闭 back to the list", [](LiveQuotesTable& j) { j.Close(); })}},
    {"HomePage_AfterTheLists",
     {Do("the home page", [](LiveQuotesTable& j) { j.HomeTab(); }),
      Do("its K线", [](LiveQuotesTable& j) { j.IndexChart(); }),
      Do("its 分时", [](LiveQuotesTable& j) { j.IndexChart(); }),
      Do("the list and a K-line",
         [](LiveQuotesTable& j)
         {
             j.Market();
             j.Chart();
         }),
      Do("the home page again", [](LiveQuotesTable& j) { j.HomeTab(); })}},
};

TEST_P(LiveQuotesTable, EveryStepLeavesTheQuotesOnShowLive)
{
    for (const auto& [name, step] : GetParam().steps)
    {
        step(*this);
        // A step that failed fatally did not reach its screen, so checking quotes there or going
        // on would only add misleading failures. Stale quotes are non-fatal and do not end the
        // loop.
        if (HasFatalFailure())
            return;
        Live(name);
        if (HasFatalFailure())
            return;
    }
}

// The generator puts the case's name in the test's name, as in
// Screens/LiveQuotesTable.EveryStepLeavesTheQuotesOnShowLive/HomePage_AfterTheLists, so a single
// case can be run by filter.
INSTANTIATE_TEST_SUITE_P(Screens, LiveQuotesTable, ::testing::ValuesIn(kLiveCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The small chart under the trading forms moves with the pushes of the
// stock it shows: on the stock menu, after a quote tab, and on the fund menu.
class LiveTradeChartJourney : public TradeJourney
{
protected:
    void ExpectChartLive(const std::string& step)
    {
        ASSERT_TRUE(NotBusy()) << step;
        settle();
        QMVUIBaseJYClientList* workspace = Workspace();
        ASSERT_NE(workspace, nullptr) << step;
        // It is not enough that some quote is on show: the workspace's own chart window must be
        // among those collected. Otherwise the check could pass on another view while the chart is
        // still empty.
        ASSERT_TRUE(waitUntil(
            [&]
            {
                // The search starts from the workspace's view and not from the whole canvas, so
                // quote views of other screens have no part in this check.
                const OnShow shown = ShownWindows(workspace->view());
                return std::any_of(shown.intraday.begin(), shown.intraday.end(),
                                   [&](const QMVCMsgWnd* wnd) { return wnd == workspace->m_pHQView->GetMsgWnd(); });
            },
            20000))
            << step << ": the small chart has no day on show";
        LiveCheck check(market, server);
        OnShow shown = ShownWindows(workspace->view());
        const auto traded = check.Trade(shown);
        std::string stale;
        EXPECT_TRUE(waitUntil(
            [&]
            {
                server.PushNow();
                shown = ShownWindows(workspace->view());
                stale = check.Stale(shown, traded);
                return stale.empty();
            },
            20000))
            << step << ":" << stale;
    }
};

TEST_F(LiveTradeChartJourney, TheStockWorkspacesChartMovesAfterAQuoteTab)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    ExpectChartLive("the stock workspace");
    // A quote tab in front and the workspace again.
    ASSERT_TRUE(NotBusy());
    TouchTab(QStringLiteral("股票市场"));
    // Wait until the workspace has really gone. Otherwise the later wait for a workspace could be
    // met at once by the one not yet left, and the return would go untested.
    ASSERT_TRUE(waitUntil([this] { return Workspace() == nullptr; }));
    ASSERT_TRUE(NotBusy());
    settle();
    TouchTab(QStringLiteral("股票交易"));
    ASSERT_TRUE(waitUntil([this] { return Workspace() != nullptr; }));
    ExpectChartLive("the stock workspace again");
}

TEST_F(LiveTradeChartJourney, TheFundMenusSmallChartMoves)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::Buy); }));
    QMVUIBaseJYClientList* workspace = Workspace();
    // Both segments must exist before segmentRect(1) is asked for. Segment 1 leads to the fund
    // menu and segment 0 back to the stock menu.
    ASSERT_TRUE(waitUntil([&] { return workspace->segTradeSwitch && workspace->segTradeSwitch->count() == 2; }));
    ASSERT_TRUE(NotBusy());
    click(workspace->segTradeSwitch, workspace->segTradeSwitch->segmentRect(1).center());
    ASSERT_TRUE(waitUntil([&] { return workspace->m_pFundView && workspace->m_pFundView->isVisible(); }));
    ExpectChartLive("the fund menu");
    ASSERT_TRUE(NotBusy());
    click(workspace->segTradeSwitch, workspace->segTradeSwitch->segmentRect(0).center());
    // The fund view may be either destroyed or just hidden on the way back; both count as gone.
    ASSERT_TRUE(waitUntil([&] { return !workspace->m_pFundView || !workspace->m_pFundView->isVisible(); }));
    ExpectChartLive("the stock menu again");
}

// The credit and futures tabs, moved from behind "更多" onto the bar, each
// logged in from its own tab: the small chart under their forms moves too.
class LiveTradeTabChartJourney : public LiveTradeChartJourney
{
protected:
    bool AdjustBundle(const QString& settingsFile) override
    {
        // The second tab is moved only if the first move succeeded, and the result is true only
        // when both did.
        return MoveTabOntoBar(settingsFile, QStringLiteral("Margin")) &&
               MoveTabOntoBar(settingsFile, QStringLiteral("Futures"));
    }
    // The account added, then logged in from the sheet the tab asks for its
    // own login with.
    void LogInOnTab(const QString& tab, const QString& account, const QString& password, const QString& branch,
                    int kind)
    {
        // The tab is touched twice: once before the account is added, and again afterwards to
        // bring up the login sheet.
        TouchTab(tab);
        AddAccount(account, password, branch);
        TouchTab(tab);
        // The sheet's type is compared too, so the account and password are not typed into a sheet
        // for another kind of login.
        ASSERT_TRUE(waitUntil([&] { return LoginSheet() && LoginSheet()->m_cLoginType == kind; }));
        LogIn(account, password);
        // Three things must hold together: the server list reports this kind as logged in, the
        // sheet has closed, and a workspace is in front. If not, the text of any alert is printed
        // to show why.
        ASSERT_TRUE(waitUntil(
            [&] { return QMVServerListDeal::IsTradeLogin(kind) && LoginSheet() == nullptr && Workspace() != nullptr; }))
            << (Alert() ? Alert()->message().toStdString() : "no alert");
    }
    // A quote tab in front, then the trading tab again.
    void AwayAndBack(const QString& tab)
    {
        ASSERT_TRUE(NotBusy());
        TouchTab(QStringLiteral("股票市场"));
        ASSERT_TRUE(waitUntil([this] { return Workspace() == nullptr; }));
        ASSERT_TRUE(NotBusy());
        settle();
        TouchTab(tab);
        ASSERT_TRUE(waitUntil([this] { return Workspace() != nullptr; }));
    }
};

TEST_F(LiveTradeTabChartJourney, TheMarginWorkspacesChartMovesAfterAQuoteTab)
{
    const QString tab = QStringLiteral("融资融券");
    // The wrapper is needed because a failed ASSERT inside LogInOnTab only leaves that helper;
    // without it the test would go on without a login.
    ASSERT_NO_FATAL_FAILURE(LogInOnTab(tab, QStringLiteral("20000001"), QStringLiteral("333333"),
                                       QStringLiteral("模拟营业部0002"), QMVTradeLoginKind::Margin));
    ASSERT_TRUE(waitUntil([this] { return ShowsOrderForm(QMVTradePage::CreditBuy); }));
    ExpectChartLive("the margin workspace");
    ASSERT_NO_FATAL_FAILURE(AwayAndBack(tab));
    ExpectChartLive("the margin workspace again");
}

TEST_F(LiveTradeTabChartJourney, TheFuturesWorkspacesChartMovesAfterAQuoteTab)
{
    const QString tab = QStringLiteral("期货交易");
    ASSERT_NO_FATAL_FAILURE(LogInOnTab(tab, QStringLiteral("10000002"), QStringLiteral("222222"),
                                       QStringLiteral("模拟营业部0001"), QMVTradeLoginKind::Futures));
    // Here the sign of a ready workspace is a left menu with entries, where the margin test waits
    // for its order form. Workspace() is not null at this point, since LogInOnTab waited for it.
    ASSERT_TRUE(waitUntil([this] { return Workspace()->m_pLeftMenu && Workspace()->m_pLeftMenu->GetCount() > 0; }));
    ExpectChartLive("the futures workspace");
    ASSERT_NO_FATAL_FAILURE(AwayAndBack(tab));
    ExpectChartLive("the futures workspace again");
}

// The figures under the ladder (open, high, low, average, last volume ...)
// are on show again as soon as 报价 is chosen after 财务, without waiting for
// a push: the simulator pushes nothing here.
class LiveQuoteFiguresJourney : public LiveQuotesTable
{
};

// A plain TEST_F on a fixture that inherits a parameter interface: no parameter is set, so nothing
// called here may use GetParam(). The helpers borrowed from the table do not.
TEST_F(LiveQuoteFiguresJourney, ShowAgainAfterTheFinanceTabBeforeAnyPush)
{
    Tab("我的自选");
    Rows();
    Row(ShareRow());
    ASSERT_NE(StockView(), nullptr);
    const auto figures = [this]
    {
        const QMVUIBaseHQView* report = StockView()->hqViewReport.data();
        const QMVCMsgWnd* wnd = report ? report->GetMsgWnd() : nullptr;
        // Returns a copy, so the figures noted below stay as they were when the window changes.
        // With no view or window it gives all zeros, which the waits read as not there yet.
        return wnd ? wnd->m_nowData.m_nowData : HSStockRealTime{};
    };
    // Without this wait the noted figures could be zeros, and an empty panel would later match
    // them.
    ASSERT_TRUE(waitUntil([&] { return figures().m_lOpen != 0 && figures().m_lMaxPrice != 0; }));
    const HSStockRealTime before = figures();
    QuoteTab("财务");
    // The finance view must really come up before 报价 is chosen again, or the panel might never
    // have been left.
    ASSERT_TRUE(waitUntil([&] { return StockView()->hqViewFinance && StockView()->hqViewFinance->isVisible(); }));
    QuoteTab("报价");
    ASSERT_TRUE(waitUntil([&] { return StockView()->hqViewReport && StockView()->hqViewReport->isVisible(); }));
    settle();
    const bool shown = waitUntil(
        [&]
        {
            const HSStockRealTime now = figures();
            // Open, high and low must equal the figures noted before, while the volume need only
            // be non-zero. PushNow() is not called in this test, so the figures have to come back
            // by the tab change itself.
            return now.m_lOpen == before.m_lOpen && now.m_lMaxPrice == before.m_lMaxPrice &&
                   now.m_lMinPrice == before.m_lMinPrice && now.m_lTotal != 0;
        },
        10000);
    EXPECT_TRUE(shown) << "open " << figures().m_lOpen << " high " << figures().m_lMaxPrice << " low "
                       << figures().m_lMinPrice << " volume " << figures().m_lTotal;
    shot(QStringLiteral("live-quotes-figures-after-finance"));
}
