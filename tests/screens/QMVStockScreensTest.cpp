// The stock screens with the factory's real panes: the stock screen's
// arrangement and switches, the chart screens' titles, close button and
// place in front, the history pop-up's page turns and the Level-2 list grid.
#include "../quote/QuoteFixture.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Notifications.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/lists/QMVHqInfoBase.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "screens/stock/QMVHistoryTrendViewController.h"
#include "screens/stock/QMVUIHqListInfoView.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"
#include "screens/stock/QMVUIStockDisplayNewViewController.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace
{

// The tests build stock screens and list views with real panes, hand them a stock, a click or a
// notification, and read back frames, page types and codes at once. SetUp registers the pane
// factories and creates the style and configuration globals before a screen is made; TearDown
// takes them away again so that nothing leaks into the next test. Panes can be looked at once
// view() has been called, and a pane pointer has to be read again after a switch, because another
// pane may stand in its place.
class StockScreens : public QuoteFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, since the lines between use what
        // it prepares, such as m_dir.
        QuoteFixture::SetUp();
        QMVCTechAnalysis::Install();
        QMVCNowAndTrace::Install();
        QMVCFenshiAnalysis::InstallPage();
        QMVHqInfoBase::Install();
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        // A failed assertion here makes GoogleTest skip the test body but still run TearDown, so
        // TearDown has to cope with a half-finished SetUp; reset() on an empty pointer does.
        ASSERT_TRUE(g_pDefStyle->Init(m_dir.filePath(QStringLiteral("SysParam.cfg"))));
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    }
    void TearDown() override
    {
        // Screens are locals of the test bodies and are destroyed before TearDown runs, so this
        // global must not carry one into the next test.
        g_pCurrentShowVC = nullptr;
        g_pSystermConfig.reset();
        g_pDefStyle.reset();
        // Walking the whole role range clears the factories without having to know which Install
        // call registered which role.
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
        QuoteFixture::TearDown();
    }
    // showKLine has to be set before view(), because loading the view picks the starting chart.
    // The screen comes back loaded but without a stock.
    static std::unique_ptr<QMVUIStockDisplayNewViewController> StockScreen(bool kline)
    {
        auto screen = std::make_unique<QMVUIStockDisplayNewViewController>();
        screen->showKLine = kline;
        screen->view();
        return screen;
    }
    // Dereferences both the pane and its stock unchecked, so callers assert a pane that might be
    // missing before they ask for its code.
    static QString CodeOf(const QMVUIBaseView* pane) { return qmv::StockCodeText(*pane->GetStock()); }

    // The two stocks differ in what the column shows: the share has a price ladder, the futures
    // contract has none.
    const StockUserInfo m_share = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_futures = Stock(0x4000, "IF2401", "沪深主连");
};

} // namespace

// The right column is a fixed 220 wide, so 1024 leaves 804 for the chart. Its heights must add up:
// 75 + 222 + 180 + 166 = 643, and the last 32 points hold the buttons, which gives 675.
TEST_F(StockScreens, TheColumnFillsTheHeightSoTheButtonsEndAtItsFoot)
{
    // Only the ladder absorbs a change of height: 768 is 93 more than 675, and the ladder grows
    // from 222 to 315 while the report stays at 180. Without a ladder the report takes over its
    // space, 222 + 180 = 402.
    const struct
    {
        QSize centre;
        bool ladder;
        QRect maiMai, report, right;
    } cases[] = {
        {{1024, 675}, true, {804, 75, 220, 222}, {804, 297, 220, 180}, {804, 477, 220, 166}},
        {{1024, 675}, false, {804, 75, 220, 0}, {804, 75, 220, 402}, {804, 477, 220, 166}},
        {{1024, 768}, true, {804, 75, 220, 315}, {804, 390, 220, 180}, {804, 570, 220, 166}},
    };
    for (const auto& c : cases)
    {
        const auto layout = QMVStockScreenLayout::Of(c.centre, c.ladder);
        EXPECT_EQ(layout.main, QRect(0, 0, 804, c.centre.height()));
        EXPECT_EQ(layout.newPrice, QRect(804, 0, 220, 75));
        EXPECT_EQ(layout.maiMai, c.maiMai);
        EXPECT_EQ(layout.report, c.report);
        EXPECT_EQ(layout.right, c.right);
        // y plus height is used because QRect::bottom() is one less than the real lower edge,
        // which would make this comparison miss by one.
        EXPECT_EQ(layout.firstButton.y() + layout.firstButton.height(), c.centre.height()) << c.centre.height();
    }
    // A portrait-shaped area keeps the chart over the row of panes; a column
    // too short for a ladder gives it no height rather than a negative one.
    const auto portrait = QMVStockScreenLayout::Of({768, 900}, false);
    // Across the foot the widths add up again: the report ends at 200 + 348 = 548 and the 220 wide
    // column fills the rest of 768. The first button is inset by 6, hence 554.
    EXPECT_EQ(portrait.report, QRect(200, 454, 348, 394));
    EXPECT_EQ(portrait.firstButton.topLeft(), QPoint(554, 622));
    // The fixed parts need 75 + 180 + 166 + 32 = 453 points, so 300 would leave the ladder -153 if
    // the height were not held at zero.
    EXPECT_EQ(QMVStockScreenLayout::Of({1024, 300}, true).maiMai.height(), 0);
}

// The order is the point: the futures contract hides the ladder first, and the share must then
// bring it back with the right size and the right stock. A ladder that was skipped while hidden
// would otherwise return with an older code.
TEST_F(StockScreens, AShareAfterAFuturesContractGetsItsOwnLadder)
{
    auto screen = StockScreen(true);
    ASSERT_TRUE(screen->hqViewMaiMai);
    EXPECT_EQ(screen->hqViewMain->pageType(), 10) << "landscape with showKLine starts on the K-line";
    // The contract arrives while the ladder is open, so the running screen must lay its column out
    // again; the report then matches the ladderless row for 1024 by 675 in the layout test.
    screen->SetStock(&m_futures);
    EXPECT_EQ(screen->hqViewMaiMai->height(), 0);
    EXPECT_EQ(screen->hqViewReport->frame(), QRect(804, 75, 220, 402));
    EXPECT_EQ(CodeOf(screen->hqViewReport), QStringLiteral("IF2401"));
    EXPECT_NE(CodeOf(screen->hqViewMaiMai), QStringLiteral("IF2401")) << "a hidden ladder is not asked";

    // Showing the ladder again takes two steps, giving it back its 222 points and handing it the
    // stock. The title joins name and code with two spaces.
    screen->SetStock(&m_share);
    EXPECT_EQ(screen->hqViewMaiMai->frame(), QRect(804, 75, 220, 222));
    EXPECT_EQ(CodeOf(screen->hqViewMaiMai), QStringLiteral("600000"));
    EXPECT_EQ(screen->title(), QStringLiteral("浦发银行  600000"));
    // The five buttons stand under the right pane and end at the foot.
    for (QMVUIImageButton* button :
         {screen->btnFenShi.data(), screen->btnMingXi.data(), screen->btnCaiWu.data(), screen->btnDaPan.data()})
        ASSERT_TRUE(button);
    // The right pane ends at 643 and the buttons start two points lower. From 810 to 978 is four
    // steps of 42, that is a 36 wide button and a gap of 6.
    EXPECT_EQ(screen->btnFenShi->geometry(), QRect(810, 645, 36, 30));
    EXPECT_EQ(screen->btnF10->geometry(), QRect(978, 645, 36, 30));
}

// Starts on the intraday chart, type 11, with the right pane on type 7. The presses below end on
// type 7 again, and the later index and title checks build on the state left behind.
TEST_F(StockScreens, TheButtonsSwitchTheRightPaneAndTheTitleSwitchTheChart)
{
    auto screen = StockScreen(false);
    screen->SetStock(&m_share);
    EXPECT_EQ(screen->hqViewRight->pageType(), 7);
    // The button pointers are taken once for the whole run, so switching a pane must leave the
    // buttons themselves in place.
    const struct
    {
        QMVUIImageButton* button;
        int pageType;
        QString code;
    } presses[] = {
        {screen->btnCaiWu, 5, QStringLiteral("600000")},  {screen->btnDaPan, 8, QStringLiteral("1A0001")},
        {screen->btnF10, 4, QStringLiteral("600000")},    {screen->btnFenShi, 11, QStringLiteral("600000")},
        {screen->btnMingXi, 7, QStringLiteral("600000")},
    };
    for (const auto& p : presses)
    {
        QTest::mouseClick(p.button, Qt::LeftButton);
        // The pane is read afresh after the click, and a missing one ends the test here instead of
        // crashing in the lines below.
        ASSERT_TRUE(screen->hqViewRight);
        EXPECT_EQ(screen->hqViewRight->pageType(), p.pageType);
        EXPECT_EQ(screen->hqViewRight->frame(), QRect(804, 477, 220, 166));
        // The F10 pane is held to its type and frame alone.
        if (p.pageType != 4)
        {
            EXPECT_EQ(CodeOf(screen->hqViewRight), p.code) << p.pageType;
        }
    }
    // The index stays on "大盘" whatever stock comes; pressing it again keeps the pane.
    QTest::mouseClick(screen->btnDaPan, Qt::LeftButton);
    // A QPointer turns null when its pane is deleted, so a rebuilt pane fails the comparison even
    // if it lands on the same address.
    QPointer<QMVUIBaseView> index = screen->hqViewRight;
    QTest::mouseClick(screen->btnDaPan, Qt::LeftButton);
    EXPECT_EQ(screen->hqViewRight, index);
    screen->SetStock(&m_futures);
    EXPECT_EQ(CodeOf(screen->hqViewRight), QStringLiteral("1A0001"));

    // The switch sits in the title view and is found by its tag; the cast gives null if the tagged
    // widget is no button.
    auto* toggle = qobject_cast<QAbstractButton*>(
        QMVViewWithTag(screen->navigationItem()->titleView(), QMVUIStockDisplayNewViewController::kTagChartSwitch));
    ASSERT_TRUE(toggle);
    // The label names the chart a press would bring, not the one on show: the intraday chart is
    // up, so it reads "K线".
    EXPECT_EQ(toggle->text(), QStringLiteral("K线"));
    // The first press goes from type 11 to 10 and the second back to 11. The chart brought in must
    // receive the current stock, which is the futures contract by now.
    for (const auto& [pageType, next] : {std::pair{10, "分时"}, std::pair{11, "K线"}})
    {
        screen->OnTitleButtonClicked(toggle);
        EXPECT_EQ(screen->hqViewMain->pageType(), pageType);
        EXPECT_EQ(toggle->text(), QString::fromUtf8(next));
        EXPECT_EQ(CodeOf(screen->hqViewMain), QStringLiteral("IF2401"));
    }
    // A call without a button is ignored, so the chart stays on type 11.
    screen->OnTitleButtonClicked(nullptr);
    EXPECT_EQ(screen->hqViewMain->pageType(), 11);
}

TEST_F(StockScreens, EveryStockScreenIsInFrontWhileOnShowAndTitledWithNameAndCode)
{
    // With an empty name the title keeps its two separating spaces, which is why the expected text
    // starts with them.
    const StockUserInfo nameless = Stock(0x1101, "600010");
    // The screens are held through their common base class, so the same steps run on five
    // different kinds.
    std::vector<std::unique_ptr<QMVUIBaseHQViewController>> screens;
    screens.push_back(std::make_unique<QMVUIStockDisplayNewViewController>());
    screens.push_back(std::make_unique<QMVUIScrollerStockInfoViewControl>());
    screens.push_back(std::make_unique<QMVUIStockFenShiViewController>());
    screens.push_back(std::make_unique<QMVUIStockNewPriceViewController>());
    screens.push_back(std::make_unique<QMVUIStockTechViewController>());
    for (const auto& screen : screens)
    {
        // metaObject() is virtual, so this gives the real class and a failure message tells which
        // screen broke.
        const char* kind = screen->metaObject()->className();
        screen->view();
        screen->SetStock(&nameless);
        EXPECT_EQ(screen->title(), QStringLiteral("  600010")) << kind;
        // Appearing makes the screen the current one and disappearing must clear the global again;
        // otherwise it would still point at a screen no longer on show.
        screen->sendAppear(false);
        EXPECT_EQ(g_pCurrentShowVC, screen.get()) << kind;
        screen->sendDisappear(false);
        EXPECT_FALSE(g_pCurrentShowVC) << kind;
        // The close button is there before anyone sets a right button. Kind 1 with a text and an
        // empty action leaves a button in place, while -1 takes it away.
        ASSERT_TRUE(screen->navigationItem()->rightBarButton()) << kind;
        screen->SetRightButtonItem(1, QStringLiteral("换 股"), {});
        EXPECT_TRUE(screen->navigationItem()->rightBarButton()) << kind << " still closes";
        screen->SetRightButtonItem(-1, QString(), {});
        EXPECT_FALSE(screen->navigationItem()->rightBarButton()) << kind;
    }
}

// The name and code in the title read on either theme's bar: white on the
// dark one, dark on the white one, on every stock screen.
TEST_F(StockScreens, TheTitleReadsOnEitherTheme)
{
    for (const int back : {0, 1})
    {
        // The theme is set before the screens are made, so the title is checked as built under
        // that theme. No restoring is needed, as SetUp makes a new style object for the next test.
        g_pDefStyle->m_nBackStyle = back;
        const QColor ink = back ? colorByCOLORREF(QMVWhiteInk) : QColor(Qt::white);
        std::vector<std::unique_ptr<QMVUIBaseHQViewController>> screens;
        screens.push_back(std::make_unique<QMVUIStockDisplayNewViewController>());
        screens.push_back(std::make_unique<QMVUIScrollerStockInfoViewControl>());
        screens.push_back(std::make_unique<QMVUIStockFenShiViewController>());
        for (const auto& screen : screens)
        {
            const char* kind = screen->metaObject()->className();
            screen->view();
            screen->SetStock(&m_share);
            QWidget* title = screen->navigationItem()->titleView();
            ASSERT_NE(title, nullptr) << kind;
            const QLabel* label = nullptr;
            // The title view may hold other labels, so the right one is picked by its text, which
            // must equal the screen's title.
            for (const auto* candidate : title->findChildren<QLabel*>())
                if (candidate->text() == screen->title())
                    label = candidate;
            ASSERT_NE(label, nullptr) << kind << " " << back;
            // WindowText is the palette role a QLabel draws its text with.
            EXPECT_EQ(label->palette().color(QPalette::WindowText), ink) << kind << " " << back;
        }
    }
}

TEST_F(StockScreens, ThePagingScreenMakesItsPagerOnceAndHandsItEveryStock)
{
    auto screen = std::make_unique<QMVUIScrollerStockInfoViewControl>();
    // The stock comes before the view exists, so the screen has to remember it and pass it on when
    // the pager is made.
    screen->SetStock(&m_share);
    screen->view();
    QPointer<QMVUIBaseHQView> pager = screen->pScrolView();
    ASSERT_TRUE(pager);
    EXPECT_EQ(CodeOf(pager), QStringLiteral("600000"));
    // A second layout must reuse the pager and only fit it to the centre view; a new one would
    // lose the page the user is on.
    screen->LoadLayoutMutilViews(0, 0);
    EXPECT_EQ(screen->pScrolView(), pager.data());
    EXPECT_EQ(pager->frame(), screen->m_pCenterView->frame());
    screen->SetStock(&m_futures);
    EXPECT_EQ(CodeOf(pager), QStringLiteral("IF2401"));
}

TEST_F(StockScreens, TheKLineScreenAnswersDatesFromItsChartAndTheOthersNone)
{
    QMVUIStockTechViewController tech;
    // The cast works on a raw pointer, so ownership is released from the factory's pointer and
    // taken up at once by a new one of the type SetRootView expects.
    tech.SetRootView(std::unique_ptr<QMVUIBaseHQView>(
        qobject_cast<QMVUIBaseHQView*>(QMVUIMutilHQViews::GetBaseView(1, {0, 0, 600, 400}).release())));
    tech.view();
    EXPECT_EQ(tech.GetPreHisTrendDate(), 0) << "a chart without bars has no day before";
    QMVUIStockFenShiViewController trend;
    trend.view();
    // Without a K-line chart the answer for the day before is -1, distinct from the 0 of an empty
    // chart. The stock screen, opened on the intraday chart, answers 0 for the day after.
    EXPECT_EQ(trend.GetPreHisTrendDate(), -1);
    auto stock = StockScreen(false);
    EXPECT_EQ(stock->GetNextHisTrendDate(), 0);
}

TEST_F(StockScreens, APastDayTurnsThePageOnlyWhenAnotherDayComes)
{
    QMVHistoryTrendViewController history;
    history.view()->resize(450, 400);
    history.SetStock(&m_share);
    history.view()->show();
    // The results are read right after post() returns, so the handler has to run inside the call
    // and not from the event loop.
    const auto post = [](const QVariant& object)
    { qmv::NotificationCenter::instance().post(QStringLiteral("HQHisTrendPage"), object); };
    // The rows build on one another, since each date is compared with the one already shown.
    // m_nTurning keeps the last turn, so it stays at 4 when the same day comes twice and at 3 when
    // an object carries no usable date.
    const struct
    {
        QVariant object;
        int32_t hisDate;
        int turning;
    } steps[] = {
        {QStringLiteral("20261210"), 20261210, 0}, // the first day: no turn
        {QStringLiteral("20261209"), 20261209, 4}, // an earlier day: down
        {QStringLiteral("20261209"), 20261209, 4}, // the same day again: nothing new
        {QStringLiteral("20261211"), 20261211, 3}, // a later day: up
        {QVariant(), 20261211, 3},                 // no date: ignored
        {QStringLiteral("0"), 20261211, 3},
    };
    for (const auto& step : steps)
    {
        post(step.object);
        EXPECT_EQ(history.hisDate, step.hisDate) << step.object.toString().toStdString();
        EXPECT_EQ(history.m_nTurning, step.turning) << step.object.toString().toStdString();
    }
    EXPECT_EQ(history.title(), QStringLiteral("20261211  浦发银行  600000"));
}

TEST_F(StockScreens, TheLevel2GridPagesAsItsListSays)
{
    // Row positions count from 1, so begin 50 gives startpos 51. Mode 22 fits ten rows to a page:
    // 57 rows make 6 pages, and row 50 falls on page 50 / 10 + 1 = 6. Mode 21 stays on one page,
    // even with 12 rows.
    const struct
    {
        unsigned mode;
        int rows, begin, total;
        int startpos, maxCount, curPage, pageCount;
    } cases[] = {
        {21, 3, 0, 3, 1, 3, 1, 1},     {21, 12, 0, 12, 1, 12, 1, 1}, {22, 10, 0, 57, 1, 57, 1, 6},
        {22, 7, 50, 57, 51, 57, 6, 6}, {22, 3, 0, 57, 1, 57, 1, 6},
    };
    for (const auto& c : cases)
    {
        // Page types 54 and 55 stand for modes 21 and 22. The factory hands over ownership, which
        // moves to a pointer of the list view's own type.
        auto made = QMVUIMutilHQViews::GetBaseView(c.mode == 21 ? 54 : 55, {0, 0, 600, 160});
        std::unique_ptr<QMVUIHqListInfoView> view(qobject_cast<QMVUIHqListInfoView*>(made.release()));
        ASSERT_TRUE(view && view->m_pGridView());
        view->setFrame({0, 0, 600, 160});
        QMVHqInfoGridData data;
        data.titles = QMVHqInfoBase::TractorTitles();
        // The order is zeroed apart from its code, because only the number of rows is checked and
        // not what they say.
        LevelTractor order{};
        order.m_ciStockCode = m_share.m_ciStockCode;
        for (int i = 0; i < c.rows; ++i)
            data.rows.push_back(QMVHqInfoBase::TractorRow(order, QStringLiteral("浦发银行"), 2, 0));
        data.nBegin = c.begin;
        data.nTotal = c.total;
        view->QMVUIBaseViewSetData(view.get(), data);
        QMVUIReportGridView* grid = view->m_pGridView();
        // In the last row only 3 of 57 rows arrive, yet the page count stays 6, so it must not be
        // worked out from the number of rows delivered.
        EXPECT_EQ(grid->startpos, c.startpos);
        EXPECT_EQ(grid->nMaxCount(), c.maxCount);
        EXPECT_EQ(grid->nCurPage, c.curPage) << c.rows << " of " << c.total;
        EXPECT_EQ(grid->nPageCount, c.pageCount) << c.rows << " of " << c.total;
        EXPECT_EQ(int(grid->m_ayGriddata.size()), c.rows);
        // Clearing twice checks that an already empty grid accepts it as well.
        view->ClearData();
        view->ClearData();
        EXPECT_TRUE(grid->m_ayGriddata.empty());
    }
}
