// The stock screens against the simulator, opened by the commands a list's
// double click sends: the stock screen with a futures contract and then a
// share chosen in its search, its five buttons and chart switch; a K-line
// bar's day in the history pop-up and the day before it; the paging screen
// in front and turning to its next chart.
#include "SimBundle.h"
#include "StockScreenJourney.h"
#include "app/QMVUIBaseMessage.h"
#include "platform/ScrollView.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/charts/QMVCDrawPKLine.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "screens/stock/QMVHistoryTrendViewController.h"
#include "screens/stock/QMVUIBaseScrollerViews.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockDisplayNewViewController.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

namespace
{

QMVCMsgWnd* Window(const QMVUIBaseView* pane)
{
    const auto* quote = qobject_cast<const QMVUIBaseHQView*>(pane);
    return quote ? quote->GetMsgWnd() : nullptr;
}

// The stock a pane's window holds, as its code.
std::string Holds(const QMVUIBaseView* pane)
{
    const QMVCMsgWnd* wnd = Window(pane);
    const StockUserInfo* stock = wnd ? wnd->GetCurrentStock() : nullptr;
    return stock ? Code(*stock) : std::string();
}

QPoint Centre(const QMVCVugRect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

class StockScreensJourney : public StockScreenJourney
{
protected:
    // A double click on a list row opens the stock screen.
    void EditBundle() override { ASSERT_TRUE(SetSetting(dataFolder(), QStringLiteral("ReturnQueryStock"), "2")); }

    QMVUIStockDisplayNewViewController* StockScreen() const
    {
        return g_navigationController
                   ? qobject_cast<QMVUIStockDisplayNewViewController*>(g_navigationController->topScreen())
                   : nullptr;
    }
    // The market tab's list, filled.
    void OpenMarketTab()
    {
        ShowTab(QStringLiteral("股票市场"));
        ASSERT_TRUE(waitUntil([this] { return Grid() && !Grid()->m_ayNameData.empty(); }, 20000));
        ASSERT_TRUE(Idle());
    }
    // A stock of the simulator, as a record of its code.
    StockUserInfo Record(const sim::Security& security) const
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = security.type;
        SetCodeText(stock.m_ciStockCode, security.code);
        SetStockInfoName(security.name.toUtf8().constData(), &stock);
        stock.m_lPrevClose = market.PrevCloseOf(security);
        return stock;
    }
    const sim::Security& First(uint16_t type) const
    {
        const auto& all = market.Securities();
        const auto found =
            std::find_if(all.begin(), all.end(), [type](const sim::Security& s) { return s.type == type; });
        EXPECT_NE(found, all.end());
        return found != all.end() ? *found : all.front();
    }
    // What the screen on top shows, for a failure's message.
    std::string State() const
    {
        qmv::Screen* top = g_navigationController ? g_navigationController->topScreen() : nullptr;
        std::string text = top ? top->metaObject()->className() : "no screen";
        if (auto* screen = StockScreen())
        {
            text += " of " + Code(*screen->GetStock()) + (screen->isVisible() ? " on show:" : " hidden:");
            for (const QMVUIBaseView* pane :
                 {screen->hqViewMain.data(), screen->hqViewNewPrice.data(), screen->hqViewMaiMai.data(),
                  screen->hqViewReport.data(), screen->hqViewRight.data()})
                text += " " + Holds(pane);
        }
        return text;
    }
    // Waits for the stock screen on show with the stock in every pane.
    bool ScreenShows(const StockUserInfo& stock)
    {
        const bool shown = Waits(stock);
        if (!shown)
            ADD_FAILURE() << State();
        return shown;
    }
    bool Waits(const StockUserInfo& stock)
    {
        return waitUntil(
            [&]
            {
                auto* screen = StockScreen();
                if (!screen || !screen->isVisible() || Code(*screen->GetStock()) != Code(stock))
                    return false;
                for (const QMVUIBaseView* pane : {screen->hqViewMain.data(), screen->hqViewNewPrice.data(),
                                                  screen->hqViewReport.data(), screen->hqViewRight.data()})
                    if (Holds(pane) != Code(stock))
                        return false;
                return true;
            },
            20000);
    }
    QMVCTechAnalysis* Tech() const
    {
        QMVCMsgWnd* wnd = StockScreen() ? Window(StockScreen()->hqViewMain) : nullptr;
        return wnd && wnd->GetFenShiObj() ? wnd->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech) : nullptr;
    }
    QAbstractButton* ChartSwitch() const
    {
        return qobject_cast<QAbstractButton*>(QMVViewWithTag(StockScreen()->navigationItem()->titleView(),
                                                             QMVUIStockDisplayNewViewController::kTagChartSwitch));
    }
    static std::string Found(QMVStockQueryViewController* query)
    {
        QStringList found;
        if (query)
        {
            found << query->m_text->text() << (query->view()->isVisible() ? "visible" : "hidden")
                  << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
                  << QString::number(query->view()->mapTo(query->view()->window(), QPoint()).x());
            for (const auto& [code, name] : query->queriedData)
                found << code + QLatin1Char(' ') + name;
        }
        return found.join(QStringLiteral(", ")).toStdString();
    }
    // Types the text in the search of the quote screen on top and chooses
    // the row of the security.
    void SearchAndChoose(const QString& typed, const sim::Security& security)
    {
        auto* front = g_navigationController
                          ? qobject_cast<QMVUIBaseHQViewController*>(g_navigationController->topScreen())
                          : nullptr;
        ASSERT_TRUE(front && front->m_pNavTitleView() && front->m_pNavTitleView()->m_searchBar());
        ASSERT_TRUE(Idle());
        click(front->m_pNavTitleView()->m_searchBar());
        QPointer<QMVStockQueryViewController> query;
        ASSERT_TRUE(
            waitUntil([&] { return (query = qobject_cast<QMVStockQueryViewController*>(front->PopoverContent())); }));
        ASSERT_TRUE(query->view()->isVisible());
        for (const QChar c : typed)
        {
            ASSERT_TRUE(query) << "the search went";
            key(query->view(), c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.toUpper().unicode() - 'A'));
        }
        const QString code = QString::fromStdString(security.code);
        int row = -1;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                for (std::size_t i = 0; query && i < query->queriedData.size(); ++i)
                    if (query->queriedData[i].first == code)
                        row = int(i);
                return !query || row >= 0;
            },
            20000))
            << typed.toStdString() << " found " << Found(query);
        if (!query)
            return; // a whole code is chosen as it is typed
        query->Table()->scrollToRow({0, row});
        settle();
        QWidget* cell = query->Table()->cellAt({0, row});
        ASSERT_TRUE(cell);
        click(cell);
    }
    // The stock screen of a share on its K-line chart, as a double-clicked
    // K-line row of the list sends it.
    void OpenKLine(const StockUserInfo& share)
    {
        OpenMarketTab();
        QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, QMVMsgParam(&share), 1u);
        ASSERT_TRUE(ScreenShows(share));
        ASSERT_TRUE(waitUntil([&] { return Tech() && Tech()->m_nValueNum > 30 && Tech()->m_pKLineObj; }, 20000));
    }
    // Taps the bar, then the intraday button under the cursor, which opens
    // the bar's day in the history pop-up.
    void OpenDayOf(int bar, int32_t& day, int32_t& before, QMVHistoryTrendViewController*& history)
    {
        QMVCTechAnalysis& page = *Tech();
        QWidget* chart = StockScreen()->hqViewMain;
        const QMVCDrawPKLine& pane = *page.m_pKLineObj;
        ASSERT_TRUE(Idle());
        click(chart, QPoint(pane.GetDataPos(bar), (pane.m_rectDraw.top + pane.m_rectDraw.bottom) / 2));
        ASSERT_TRUE(waitUntil([&] { return page.m_bDrawCurLine; }));
        const int cursor = page.m_nCursorPos;
        ASSERT_GT(cursor, 0);
        ASSERT_LT(cursor, page.m_nValueNum);
        day = int32_t(page.m_pData[size_t(cursor)].m_lDate % 100000000);
        before = int32_t(page.m_pData[size_t(cursor - 1)].m_lDate % 100000000);
        click(chart, Centre(page.m_rcDrawFs));
        const auto open = [&]
        {
            auto* stack = qobject_cast<QMVUIBaseNavController*>(StockScreen()->PopoverContent());
            history = stack ? qobject_cast<QMVHistoryTrendViewController*>(stack->rootScreen()) : nullptr;
            return history && history->isVisible();
        };
        ASSERT_TRUE(waitUntil(open));
        ASSERT_TRUE(waitUntil([&] { return history->hisDate == day; }, 20000));
    }
};

TEST_F(StockScreensJourney, AFuturesContractThenAShareWithItsOwnLadderAndAllFiveButtonsOnScreen)
{
    // The stock screen opened for a futures contract (the search lists
    // Shanghai and Shenzhen securities only: the contract comes as a list's
    // row would send it).
    OpenMarketTab();
    const StockUserInfo futures = Record(First(0x4101));
    QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, QMVMsgParam(&futures), 2u);
    ASSERT_TRUE(ScreenShows(futures));
    QMVUIStockDisplayNewViewController* screen = StockScreen();
    const QSize area = screen->m_pCenterView->size();
    const int w = area.width() - 220;
    const int h = area.height();
    EXPECT_EQ(screen->hqViewMaiMai->height(), 0) << "a futures contract has no ladder";
    EXPECT_EQ(screen->hqViewReport->frame(), QRect(w, 75, 220, h - 273));
    EXPECT_TRUE(reads(QMVStockTitleText(futures)));

    // A share chosen on the same screen brings its own ladder at once.
    const sim::Security& share = First(0x1101);
    SearchAndChoose(QString::fromStdString(share.code), share);
    const StockUserInfo* shown = nullptr;
    ASSERT_TRUE(waitUntil([&] { return StockScreen() && Code(*(shown = StockScreen()->GetStock())) == share.code; }));
    ASSERT_TRUE(ScreenShows(*shown));
    EXPECT_EQ(StockScreen(), screen) << "the screen on top took the share";
    EXPECT_FALSE(screen->PopoverContent()) << "the search closed";
    EXPECT_EQ(screen->hqViewMaiMai->frame(), QRect(w, 75, 220, h - 453));
    const sim::Quote q = market.QuoteOf(share);
    ASSERT_TRUE(waitUntil(
        [&]
        {
            const QMVCMsgWnd* ladder = Window(screen->hqViewMaiMai);
            return Holds(screen->hqViewMaiMai) == share.code && ladder->m_nowData.m_nowData.m_lBuyPrice1 != 0;
        },
        20000))
        << "the ladder holds the share's own book";
    const int32_t bid = Window(screen->hqViewMaiMai)->m_nowData.m_nowData.m_lBuyPrice1;
    EXPECT_EQ(bid, q.bid[0]);

    // The five buttons stand inside the screen, under the right pane, and each
    // shows its pane there.
    const struct
    {
        QMVUIImageButton* button;
        int pageType;
        std::string holds;
    } buttons[] = {
        {screen->btnCaiWu, 5, share.code},   {screen->btnDaPan, 8, "1A0001"},    {screen->btnF10, 4, ""},
        {screen->btnFenShi, 11, share.code}, {screen->btnMingXi, 7, share.code},
    };
    for (const auto& b : buttons)
    {
        ASSERT_TRUE(b.button && b.button->isVisible());
        EXPECT_TRUE(screen->view()->rect().contains(b.button->geometry())) << b.pageType;
        EXPECT_EQ(b.button->y(), screen->hqViewRight->frame().bottom() + 3);
        ASSERT_TRUE(Idle());
        click(b.button);
        ASSERT_TRUE(waitUntil([&] { return screen->hqViewRight && screen->hqViewRight->pageType() == b.pageType; }));
        EXPECT_EQ(screen->hqViewRight->frame(), QRect(w, h - 198, 220, 166));
        if (!b.holds.empty())
        {
            EXPECT_TRUE(waitUntil([&] { return Holds(screen->hqViewRight) == b.holds; }, 20000)) << b.pageType;
        }
    }

    // The title's switch turns the chart into the K-line, which fills with bars.
    QAbstractButton* toggle = ChartSwitch();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), QStringLiteral("K线"));
    click(toggle);
    ASSERT_TRUE(waitUntil([&] { return Tech() && Tech()->m_nValueNum > 20; }, 20000));
    EXPECT_EQ(toggle->text(), QStringLiteral("分时"));
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-screen"));
}

TEST_F(StockScreensJourney, AKLineBarOpensItsDayAndASwipeTheDayBefore)
{
    const StockUserInfo share = Record(First(0x1201));
    ASSERT_NO_FATAL_FAILURE(OpenKLine(share));
    QMVCTechAnalysis& page = *Tech();
    int32_t day = 0;
    int32_t before = 0;
    QMVHistoryTrendViewController* history = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenDayOf(page.m_nValueNum - 10, day, before, history));
    EXPECT_EQ(history->title(), QStringLiteral("%1  %2").arg(day).arg(QMVStockTitleText(share)));
    EXPECT_EQ(history->Chart()->GetActiveDate(), day);

    // A finger to the right shows the day before, turning the page down.
    QWidget* pop = history->Chart();
    drag(pop, QPoint(100, 200), QPoint(300, 200));
    ASSERT_TRUE(waitUntil([&] { return history->hisDate == before; }, 20000));
    EXPECT_EQ(history->title(), QStringLiteral("%1  %2").arg(before).arg(QMVStockTitleText(share)));
    ASSERT_TRUE(waitUntil([&] { return history->m_nTurning == 0; }, 5000)) << "the page has turned";
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("history-intraday"));
}

TEST_F(StockScreensJourney, TheLastDayAndADayWithoutDataLeaveThePopUpAsItWas)
{
    const StockUserInfo share = Record(First(0x1101));
    ASSERT_NO_FATAL_FAILURE(OpenKLine(share));
    QMVCTechAnalysis& page = *Tech();
    int32_t day = 0;
    int32_t before = 0;
    QMVHistoryTrendViewController* history = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenDayOf(page.m_nValueNum - 1, day, before, history));
    ASSERT_EQ(day, int32_t(page.m_pData[size_t(page.m_nValueNum - 1)].m_lDate % 100000000)) << "the last bar";
    const QString title = history->title();
    const auto asked = [this] { return server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_HISTREND).size(); };
    const std::size_t first = asked();
    const auto unchanged = [&]
    {
        EXPECT_EQ(history->hisDate, day);
        EXPECT_EQ(history->title(), title);
        EXPECT_EQ(history->Chart()->GetActiveDate(), day);
        const QMVCMsgWnd* wnd = history->Chart()->GetMsgWnd();
        const auto* trend = wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi);
        EXPECT_GT(trend->m_nValueNum, 0) << "the day stays drawn";
    };

    // A finger to the left past the last day asks for nothing.
    QWidget* pop = history->Chart();
    drag(pop, QPoint(300, 200), QPoint(100, 200));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(asked(), first);
    unchanged();

    // A day the server has nothing for keeps the day on show.
    QMVUIBaseMessage::OnMsg(QMVFunc::HisTrend, QMVMsgParam(&share), 19000102u);
    ASSERT_TRUE(waitUntil([&] { return asked() > first; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return history->Chart()->GetActiveDate() == day; }, 20000));
    ASSERT_TRUE(Idle());
    unchanged();

    // Paging on goes from the day on show.
    drag(pop, QPoint(100, 200), QPoint(300, 200));
    ASSERT_TRUE(waitUntil([&] { return history->hisDate == before; }, 20000));

    // The screen closed while its requests are out takes no late reply.
    const std::size_t out = server.RequestsOf(sim::Link::Quote).size();
    const StockUserInfo other = Record(First(0x1201));
    QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, QMVMsgParam(&other), 2u);
    ASSERT_TRUE(StockScreen());
    StockScreen()->OnReturnBack();
    ASSERT_TRUE(waitUntil([this] { return List() && List()->isVisible(); }));
    ASSERT_TRUE(waitUntil([&] { return server.RequestsOf(sim::Link::Quote).size() > out; }, 20000));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(StockScreen());
}

// The stock screen opened on its K-line gives the chart the keyboard: the
// arrow keys zoom and move the cursor with no click first, and again on the
// K-line that the title's switch brings back.
TEST_F(StockScreensJourney, TheArrowKeysWorkTheKLineFromTheMomentItShows)
{
    const StockUserInfo share = Record(First(0x1201));
    ASSERT_NO_FATAL_FAILURE(OpenKLine(share));
    ASSERT_TRUE(Idle());
    const auto bars = [this] { return Tech()->m_pKLineObj->GetLastPoint() - Tech()->m_pKLineObj->GetFirstPoint(); };
    const int before = bars();
    ASSERT_EQ(QApplication::focusWidget(), StockScreen()->hqViewMain.data())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    typeKey(Qt::Key_Down);
    EXPECT_GT(bars(), before) << "down zooms out";
    typeKey(Qt::Key_Left);
    const int cursor = Tech()->m_nCurLine;
    EXPECT_LT(cursor, Tech()->m_nValueNum);
    typeKey(Qt::Key_Left);
    EXPECT_EQ(Tech()->m_nCurLine, cursor - 1) << "left steps the cursor back a bar";

    // The title's switch to the intraday chart and back: the new K-line has the keys.
    QAbstractButton* toggle = ChartSwitch();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), QStringLiteral("分时"));
    ASSERT_TRUE(Idle());
    click(toggle);
    ASSERT_TRUE(waitUntil([&] { return StockScreen()->hqViewMain->pageType() == 11; }));
    ASSERT_TRUE(Idle());
    click(toggle);
    ASSERT_TRUE(waitUntil([&] { return Tech() && Tech()->m_nValueNum > 30 && Tech()->m_pKLineObj; }, 20000));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), StockScreen()->hqViewMain.data());
    const int wide = bars();
    typeKey(Qt::Key_Up);
    EXPECT_LT(bars(), wide) << "up zooms in";
    shot(QStringLiteral("stock-screen-keys"));
}

using StockPagingJourney = StockScreensJourney;

TEST_F(StockPagingJourney, ThePagingScreenIsInFrontAndTurnsToItsNextChart)
{
    // The paging screen of a share, as a double-clicked row of the list sends it.
    OpenMarketTab();
    const StockUserInfo share = Record(First(0x1101));
    QMVUIBaseMessage::OnMsg(QMVFunc::Trend, QMVMsgParam(&share), 1u);

    QMVUIScrollerStockInfoViewControl* paging = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            paging = g_navigationController
                         ? qobject_cast<QMVUIScrollerStockInfoViewControl*>(g_navigationController->topScreen())
                         : nullptr;
            return paging && paging->isVisible() && paging->pScrolView();
        }));
    EXPECT_EQ(g_pCurrentShowVC, paging) << "the paging screen is the screen in front";
    EXPECT_TRUE(reads(QMVStockTitleText(share)));
    auto* pager = qobject_cast<QMVUIBaseScrollerViews*>(paging->pScrolView());
    ASSERT_TRUE(pager);
    // The page on show.
    const auto shown = [pager]() -> QMVUIBaseHQView*
    {
        const auto& views = pager->pageViews();
        return pager->currentPageIndex < views.size()
                   ? qobject_cast<QMVUIBaseHQView*>(views[pager->currentPageIndex].data())
                   : nullptr;
    };
    // The page of the kind on show, with the share's figures.
    const auto filled = [&](int pageType)
    {
        return waitUntil(
            [&]
            {
                QMVUIBaseHQView* page = shown();
                if (!page || page->pageType() != pageType || Holds(page) != Code(share))
                    return false;
                const QMVCFenShiObj* container = page->GetMsgWnd()->GetFenShiObj();
                switch (pageType)
                {
                case 1:
                    return container->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech)->m_nValueNum > 0;
                case 2:
                    return container->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi)->m_nValueNum > 0;
                default:
                    return page->GetMsgWnd()->m_nowData.m_nowData.m_lNewPrice != 0;
                }
            },
            20000);
    };
    ASSERT_TRUE(filled(1)) << "the K-line chart first";
    EXPECT_EQ(pager->pageControl()->currentPage(), 0);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(QApplication::focusWidget(), shown())
        << "the page on show has the keys, not "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");

    // The mouse dragged to the left over the K-line chart turns to the
    // intraday chart, which asks for its data as it comes in; on release
    // the pager rests on it, in the middle copy of the ring.
    QMVUIBaseHQView* kline = shown();
    const int y = kline->height() / 2;
    drag(kline, QPoint(kline->width() * 3 / 4, y), QPoint(kline->width() / 4, y), 12);
    ASSERT_TRUE(filled(2)) << "the intraday chart next";
    EXPECT_EQ(pager->pageControl()->currentPage(), 1);
    EXPECT_EQ(QApplication::focusWidget(), shown()) << "the keys pass to the page turned to";
    qmv::ScrollView* scroll = pager->scrollView();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(scroll->contentOffset(), QPoint(int(pager->physicalPageForPage(1)) * scroll->viewport()->width(), 0))
        << "at rest on the page";
    EXPECT_EQ(shown()->mapTo(scroll->viewport(), QPoint()), QPoint()) << "the page fills the view";
    EXPECT_FALSE(pager->pageControl()->geometry().intersects(QRect(shown()->mapTo(pager, QPoint()), shown()->size())))
        << "the dots stand under the chart, clear of its time axis";
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-paging"));
    // "关闭" goes back to the list, which is in front again.
    ASSERT_TRUE(Idle());
    click(paging->navigationItem()->rightBarButton());
    ASSERT_TRUE(waitUntil([this] { return List() && List()->isVisible(); }));
}

// The link keeps one push subscription, which a list gives its rows. A stock
// chosen on the stock screen is in no list: the screen subscribes its panes'
// stocks itself, so that its figures move on.
TEST_F(StockScreensJourney, AStockChosenOnTheScreenMovesWithThePushes)
{
    OpenMarketTab();
    const StockUserInfo first = List()->m_pStockList().front();
    QMVUIBaseMessage::OnMsg(QMVFunc::StockDisplay, QMVMsgParam(&first), 2u);
    ASSERT_TRUE(ScreenShows(first));
    const sim::Security& share = First(0x1201);
    SearchAndChoose(QString::fromStdString(share.code), share);
    ASSERT_TRUE(waitUntil([&] { return StockScreen() && Code(*StockScreen()->GetStock()) == share.code; }));
    ASSERT_TRUE(ScreenShows(*StockScreen()->GetStock()));
    ASSERT_TRUE(Idle());
    const auto subscribed = [&]
    {
        const auto asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH);
        const auto ask = asked.empty() ? std::nullopt : qmv::ReadAskData(asked.back().bytes);
        return ask && std::any_of(ask->codes.begin(), ask->codes.end(),
                                  [&](const CodeInfo& code) { return CodeText(code) == share.code; });
    };
    ASSERT_TRUE(waitUntil(subscribed, 20000));

    // The chart's latest minute and the price panel follow the next push.
    const auto trend = [&]
    {
        QMVCMsgWnd* wnd = Window(StockScreen()->hqViewMain);
        return wnd && wnd->GetFenShiObj() ? wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi)
                                          : nullptr;
    };
    const auto follows = [&]
    {
        const QMVCFenshiAnalysis* page = trend();
        const int32_t price = market.QuoteOf(share).price;
        return page && page->m_nValueNum > 0 && page->m_pPriceValues[std::size_t(page->m_nValueNum - 1)] == price &&
               Window(StockScreen()->hqViewNewPrice)->m_nowData.m_nowData.m_lNewPrice == price;
    };
    ASSERT_TRUE(waitUntil(follows, 20000));
    const int32_t before = market.QuoteOf(share).price;
    market.SetNow(market.Now() + 60);
    market.ScriptPrice(share, before + 20);
    server.PushNow();
    EXPECT_TRUE(waitUntil(follows, 20000)) << "now " << market.QuoteOf(share).price;
}

TEST_F(StockPagingJourney, AStockChosenOnThePagingScreenIsSubscribed)
{
    OpenMarketTab();
    const StockUserInfo first = Record(First(0x1101));
    QMVUIBaseMessage::OnMsg(QMVFunc::Trend, QMVMsgParam(&first), 1u);
    ASSERT_TRUE(waitUntil(
        [&]
        {
            auto* paging = g_navigationController
                               ? qobject_cast<QMVUIScrollerStockInfoViewControl*>(g_navigationController->topScreen())
                               : nullptr;
            return paging && paging->isVisible();
        }));
    ASSERT_TRUE(Idle());
    // A stock chosen in the search on the screen, which no list holds.
    const sim::Security& share = First(0x1201);
    const StockUserInfo chosen = Record(share);
    QMVUIBaseMessage::OnMsg(QMVFunc::ChosenStock, QMVMsgParam(&chosen), 0u);
    EXPECT_TRUE(waitUntil(
        [&]
        {
            const auto asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH);
            const auto ask = asked.empty() ? std::nullopt : qmv::ReadAskData(asked.back().bytes);
            return ask && std::any_of(ask->codes.begin(), ask->codes.end(),
                                      [&](const CodeInfo& code) { return CodeText(code) == share.code; });
        },
        20000));
}
