// The single-stock view with the factory's real panes: its layout, what a
// stock change shows, its tabs and chart switch, the watch-list question, the
// company and price-alert addresses, and the finance figures.
#include "../quote/QuoteFixture.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Overlay.h"
#include "platform/ScrollView.h"
#include "platform/SegmentedControl.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVClickPrice.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVCTraceBottomBox.h"
#include "quote/panels/QMVCTraceBox.h"
#include "quote/panels/QMVFinanceShow.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/stock/QMVUIFinanceView.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "screens/stock/QMVUIYuJingInfoView.h"
#include "support/TextRecorder.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace
{

// Records what the view hands to its owner: the pages as text, the other two calls as counts.
struct Owner : QObject, QMVUIStockDisplayViewDelegate
{
    void OpenWebViewF10(const QString& address, const QString& title, bool bFlag) override
    {
        // The three-argument arg() fills all places in one pass, so a "%25" inside an address is
        // not taken for a place of its own. Chained calls would spoil such an address.
        pages << QStringLiteral("%1|%2|%3").arg(address, title, bFlag ? "F9" : "F10");
    }
    void OnStockChangeForce() override { ++changes; }
    void OnDoubleClickedMainView() override { ++doubleTaps; }
    QStringList pages;
    int changes = 0;
    int doubleTaps = 0;
};

// Builds the stock view in a shown window with the real page classes, settings written below and
// an owner that records. Each test starts from the full arrangement at 1024 by 649, with no stock
// set by the fixture.
class StockDisplayView : public QuoteFixture
{
protected:
    void SetUp() override
    {
        QuoteFixture::SetUp();
        // The page classes are installed before the view exists, because its panes are made from
        // them.
        QMVCTechAnalysis::Install();
        QMVFinanceShow::Install();
        QMVCTraceBox::Install();
        QMVCTraceBottomBox::Install();
        QMVCNowAndTrace::Install();
        QMVCFenshiAnalysis::InstallPage();
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        ASSERT_TRUE(g_pDefStyle->Init(m_dir.filePath(QStringLiteral("SysParam.cfg"))));
        // Style 1 is the full arrangement. The view is made after this line; the last test sets 0
        // and makes a view of its own.
        g_pDefStyle->m_nShowStyle = 1;
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        // The two address patterns mark the place of the code differently, "%@" and "%s", and the
        // first also has a bare "%" at its end, which must come out as plain text.
        g_pSystermConfig->InitContent(
            "[SystemSetting]\nWebCompanyHost=http://web.test\nWebHKF9Token=Q7W2E9R4T6Y1U3I8O5\n"
            "WebF9URL=http://web.test/f9/%@?x=100%\nWebF10URL=http://web.test/f10/%s.html\n"
            "WebWarningHost=http://alert.test\n");
        m_window.show();
        SetVugMsgBoxHost(m_window.canvas());
        m_view.reset(qmv::make<QMVUIStockDisplayView>(m_window.canvas()));
        m_view->setM_pDelegate(&m_owner);
        // Giving the view its frame lays out the panes, so the tests find them already made.
        m_view->setFrame(QRect(0, 0, 1024, 649));
    }
    void TearDown() override
    {
        // The view goes first, while the settings, the configuration and the message host are
        // still there. The canvas is its Qt parent too, but a deleted child leaves its parent, so
        // the window does not delete it again.
        m_view.reset();
        SetVugMsgBoxHost(nullptr);
        g_pSystermConfig.reset();
        g_pDefStyle.reset();
        // The page factories belong to the class and outlive the fixture. Clearing every role
        // keeps the real pages out of tests that run later in the same process.
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
        QuoteFixture::TearDown();
    }
    // Choosing a tab takes two steps: the control gets the index, then the view is told, as it is
    // after a tap.
    void Choose(qmv::SegmentedControl* control, int index)
    {
        control->setSelectedIndex(index);
        m_view->OnSegMentChange(control);
    }
    // Asks for the widget's own hidden flag, not for real visibility, so a pane that is not hidden
    // itself counts as shown even inside a hidden parent. A pane not made yet counts as not shown.
    static bool Shown(const QWidget* widget) { return widget && !widget->isHidden(); }
    // The pane must exist and have a stock, for neither pointer is checked.
    static QString CodeOf(const QMVUIBaseView* pane) { return qmv::StockCodeText(*pane->GetStock()); }
    // Null when nothing lies on top or when the topmost overlay is not an alert.
    qmv::Alert* Question() { return qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_window.canvas())); }

    qmv::Window m_window;
    // Declared before the view, which keeps a pointer to it.
    Owner m_owner;
    std::unique_ptr<QMVUIStockDisplayView> m_view;
    // One stock for each family the view treats differently, plus one with a long name to strain
    // the title label.
    const StockUserInfo m_share = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_shenzhen = Stock(0x1201, "000001", "平安银行");
    const StockUserInfo m_index = Stock(0x1100, "1A0001", "上证指数");
    const StockUserInfo m_hk = Stock(0x2000, "00700", "腾讯控股");
    const StockUserInfo m_fund = Stock(0x1104, "510050", "50ETF");
    const StockUserInfo m_bond = Stock(0x1103, "010107", "国债");
    const StockUserInfo m_futures = Stock(0x4000, "IF2401", "沪深主连");
    const StockUserInfo m_longName = Stock(0x1101, "601857", "中国石油天然气");
};

} // namespace

TEST_F(StockDisplayView, TheFullArrangementPlacesEveryPaneAndASecondPassMakesNothing)
{
    m_view->setFrame(QRect(0, 0, 1024, 649));
    // The right column is 240 wide, which leaves 1024 - 240 = 784 for the left. Down the left side
    // 30 + 429 + 30 + 160 fill the 649.
    EXPECT_EQ(m_view->pUnderView->frame(), QRect(0, 30, 784, 429));
    EXPECT_EQ(m_view->hqViewMain->frame(), QRect(0, 0, 784, 429));
    EXPECT_EQ(m_view->hqViewMain->pageType(), 11);
    EXPECT_EQ(m_view->m_pMidTitleView->frame(), QRect(0, 459, 784, 30));
    EXPECT_EQ(m_view->hqViewLevelDDJK->frame(), QRect(0, 489, 784, 160));
    // From the top the four panes take 55 + 207 + 170 + 170 = 602 of the column, and the tabs
    // begin at 619.
    EXPECT_EQ(m_view->hqViewNewPrice->frame(), QRect(784, 0, 240, 55));
    EXPECT_EQ(m_view->hqViewMaiMai->frame(), QRect(784, 55, 240, 207));
    EXPECT_EQ(m_view->hqViewReport->frame(), QRect(784, 262, 240, 170));
    EXPECT_EQ(m_view->hqViewRight->frame(), QRect(784, 432, 240, 170));
    // The finance pane covers the whole column down to the tabs. It has its frame from the start
    // but stays hidden until its tab is chosen.
    EXPECT_EQ(m_view->hqViewFinance->frame(), QRect(784, 0, 240, 619));
    EXPECT_EQ(m_view->seg_hqInfo->geometry(), QRect(784, 619, 240, 30));
    EXPECT_EQ(m_view->seg_hqInfo->titles(), QStringList{QStringLiteral("财务")});
    EXPECT_FALSE(Shown(m_view->hqViewFinance));
    EXPECT_FALSE(Shown(m_view->hqViewLevelDDJK));

    // The title buttons stand from the right end of the bar.
    const QRect sw = m_view->pBtnTrendTechSwitch->geometry();
    // QRect::right() is the last pixel inside, so one is added to get the edge.
    EXPECT_EQ(sw.right() + 1, 784 - QMVUIStockDisplayView::kTitleGap);
    EXPECT_EQ(sw.height(), 30);
    EXPECT_LT(m_view->m_btYuJing->x(), sw.x());

    // The count takes in widgets at every depth, so a pane or button made twice by the second pass
    // would raise it.
    const auto children = m_view->findChildren<QWidget*>().size();
    m_view->setFrame(QRect(0, 0, 1024, 649));
    EXPECT_EQ(m_view->findChildren<QWidget*>().size(), children);
    // Beside the list and over the whole width the tractor-order tabs end
    // the strip.
    for (const int width : {774, 1024})
    {
        m_view->setFrame(QRect(0, 0, width, 649));
        // The strip is as wide as the main chart, the view less 240, and the tabs take its last
        // 100: at 774 they start at 434, at 1024 at 684.
        EXPECT_EQ(m_view->seg_MidTLJD->geometry(), QRect(width - 240 - 100, 0, 100, 30)) << width;
    }

    // An index: no ladder; the report takes its room, down to the tick pane,
    // which stands on the tabs at the column's foot.
    m_view->SetStock(&m_index);
    EXPECT_FALSE(Shown(m_view->hqViewMaiMai));
    // The report reaches from 55 to 449 and the tick pane from there to 619, where the tabs start.
    // No gap is left where the ladder was.
    EXPECT_EQ(m_view->hqViewReport->frame(), QRect(784, 55, 240, 394));
    EXPECT_EQ(m_view->hqViewRight->frame(), QRect(784, 449, 240, 170));
    EXPECT_EQ(m_view->hqViewRight->frame().bottom() + 1, m_view->seg_hqInfo->y());
}

TEST_F(StockDisplayView, TitleButtonsStandApartInTheBarBesideTheList)
{
    // The whole width, beside a list 250 wide, beside it with the show/hide
    // button's margin, and narrower still.
    for (const int width : {1024, 774, 756, 700})
        for (const StockUserInfo* stock : {&m_share, &m_fund, &m_hk, &m_index})
        {
            SCOPED_TRACE(width);
            SCOPED_TRACE(qmv::StockCodeText(*stock).toStdString());
            m_view->setFrame(QRect(0, 0, width, 649));
            m_view->SetStock(stock);
            // The name label is the first taken place, so a button may not cover the name either.
            std::vector<QRect> taken{m_view->pLblStockName->geometry()};
            // Direct children only: a button inside another control has its position relative to
            // that control and cannot be compared here.
            for (QWidget* child : m_view->pViewTitle->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            {
                // Hidden buttons may share a place with others, as they take no room on screen.
                if (child->isHidden())
                    continue;
                const QRect frame = child->geometry();
                EXPECT_GE(frame.x(), 0);
                EXPECT_LE(frame.right(), m_view->hqViewMain->width() - 1);
                for (const QRect& other : taken)
                    EXPECT_FALSE(frame.intersects(other))
                        << qobject_cast<QAbstractButton*>(child)->text().toStdString();
                taken.push_back(frame);
            }
        }
    // The order buttons are among them for a share.
    m_view->SetStock(&m_share);
    // Being a direct child of the bar proves that the loop above really compared this button.
    EXPECT_EQ(m_view->pBtnBuy->parentWidget(), m_view->pViewTitle.data());
    EXPECT_TRUE(Shown(m_view->pBtnBuy) && Shown(m_view->pBtnSell));
}

TEST_F(StockDisplayView, AStockSetsTheTitleTabsAndButtonsOfItsFamily)
{
    // The flags are F9, F10, order buttons and price ladder, then the tabs of the right column and
    // of the middle bar. The Hong Kong stock has an F9 page but no orders, while the bond has
    // orders and a ladder but no company page, so one flag cannot be derived from another.
    const struct
    {
        const StockUserInfo* stock;
        bool f9, f10, orders, ladder;
        QStringList info, mid;
    } cases[] = {
        {&m_share, true, true, true, true, {"报价", "财务"}, {"最新要闻", "大单监控", "资金流向"}},
        {&m_shenzhen, true, true, true, true, {"报价", "财务"}, {"最新要闻", "大单监控", "资金流向"}},
        {&m_index, false, false, false, false, {"报价"}, {"最新要闻", "上证BBD"}},
        {&m_hk, true, false, false, false, {"报价"}, {"最新要闻"}},
        {&m_fund, true, false, true, true, {"报价", "财务"}, {"最新要闻", "大单监控", "资金流向"}},
        {&m_bond, false, false, true, true, {"报价", "财务"}, {"最新要闻", "大单监控", "资金流向"}},
        {&m_futures, false, false, false, false, {"报价"}, {"最新要闻"}},
        {&m_longName, true, true, true, true, {"报价", "财务"}, {"最新要闻", "大单监控", "资金流向"}},
    };
    // One view goes through all the families in turn, so a button or tab left over from the stock
    // before would show.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(qmv::StockCodeText(*c.stock).toStdString());
        m_view->SetStock(c.stock);
        EXPECT_EQ(m_view->pLblStockName->text(),
                  GetStockInfoName(c.stock).GetNsString() + ' ' + qmv::StockCodeText(*c.stock));
        // A text wider than its label would be cut; the long name is in the table for this check.
        EXPECT_LE(m_view->pLblStockName->fontMetrics().horizontalAdvance(m_view->pLblStockName->text()),
                  m_view->pLblStockName->width())
            << "the name fits its label";
        EXPECT_EQ(Shown(m_view->pBtnWebViewF9), c.f9);
        EXPECT_EQ(Shown(m_view->pBtnWebViewF10), c.f10);
        EXPECT_EQ(Shown(m_view->pBtnBuy), c.orders);
        EXPECT_EQ(Shown(m_view->pBtnSell), c.orders);
        EXPECT_EQ(Shown(m_view->hqViewMaiMai), c.ladder);
        EXPECT_EQ(m_view->seg_hqInfo->titles(), c.info);
        EXPECT_EQ(m_view->seg_MidTitle->titles(), c.mid);
        // Each tab is 80 wide, so three make 240 and a single one 80.
        EXPECT_EQ(m_view->seg_MidTitle->width(), 80 * c.mid.size());
        EXPECT_EQ(CodeOf(m_view->hqViewMain), qmv::StockCodeText(*c.stock));
    }
    // A stock without market type or code changes nothing.
    StockUserInfo empty{};
    m_view->SetStock(&empty);
    // The last stock of the table is still on show: the empty one was turned away before it
    // reached the chart.
    EXPECT_EQ(CodeOf(m_view->hqViewMain), QStringLiteral("601857"));
}

TEST_F(StockDisplayView, ANewStockBringsBackTheQuotePanesWithItsOwnFigures)
{
    m_view->SetStock(&m_share);
    EXPECT_EQ(m_view->seg_MidTitle->selectedIndex(), 0);
    EXPECT_EQ(m_view->seg_MidTLJD->selectedIndex(), -1) << "the band shows the news: \"全盘\" is not chosen";
    // "全盘" shows the tractor orders of all stocks in the band.
    Choose(m_view->seg_MidTLJD, 0);
    ASSERT_TRUE(m_view->hqViewLevelTLJ);
    // hqViewLevelView points to whichever pane holds the band under the middle bar; the panes
    // themselves have pointers of their own.
    EXPECT_EQ(m_view->hqViewLevelView, m_view->hqViewLevelTLJ);
    EXPECT_TRUE(Shown(m_view->hqViewLevelTLJ));
    EXPECT_EQ(m_view->hqViewLevelTLJ->pageType(), 55);
    EXPECT_EQ(m_view->hqViewLevelTLJ->frame(), QRect(0, 489, 784, 160));
    // The order queue is made only when needed, and choosing this tab must not make it.
    EXPECT_FALSE(m_view->hqViewLevelOrderQueue);
    // The two controls share the band, so a choice in one takes the choice out of the other.
    EXPECT_EQ(m_view->seg_MidTitle->selectedIndex(), -1);
    Choose(m_view->seg_hqInfo, 1);
    EXPECT_TRUE(Shown(m_view->hqViewFinance));
    // The finance pane lies over the quote panes, which are hidden while it is up.
    EXPECT_FALSE(Shown(m_view->hqViewReport));
    Choose(m_view->seg_MidTitle, 1);
    EXPECT_EQ(m_view->hqViewLevelView, m_view->hqViewLevelDDJK);
    EXPECT_TRUE(Shown(m_view->hqViewLevelDDJK));
    EXPECT_TRUE(m_view->seg_MidTLJD->titles().isEmpty());
    EXPECT_TRUE(m_view->seg_MidTLJD->isHidden()) << "an empty control takes no room";

    // The view is left on finance and on the big orders on purpose. The next stock must undo both,
    // or it would open without its quotes.
    m_view->SetStock(&m_shenzhen);
    EXPECT_EQ(m_view->seg_hqInfo->selectedIndex(), 0);
    EXPECT_EQ(m_view->seg_MidTitle->selectedIndex(), 0);
    EXPECT_FALSE(Shown(m_view->hqViewFinance));
    EXPECT_FALSE(Shown(m_view->hqViewLevelDDJK));
    for (QMVUIBaseHQView* pane : {m_view->hqViewNewPrice.data(), m_view->hqViewMaiMai.data(),
                                  m_view->hqViewReport.data(), m_view->hqViewRight.data()})
    {
        EXPECT_TRUE(Shown(pane));
        // Each quote pane must have the new stock, also those that were hidden when it changed.
        EXPECT_EQ(CodeOf(pane), QStringLiteral("000001"));
    }
    // "资金流向" picks the money flow, and an index's one Level-2 tab too.
    Choose(m_view->seg_MidTitle, 2);
    EXPECT_EQ(m_view->hqViewLevelView, m_view->hqViewLevelZJLX);
    EXPECT_EQ(CodeOf(m_view->hqViewLevelZJLX), QStringLiteral("000001"));
    m_view->SetStock(&m_index);
    Choose(m_view->seg_MidTitle, 1);
    // Tab 1 means the big orders for a share but the money flow for an index, so the pane has to
    // be picked by the stock's family and not by the index alone.
    EXPECT_EQ(m_view->hqViewLevelView, m_view->hqViewLevelZJLX);
    // Going back to the quotes shows the column again, but the ladder has to stay hidden for an
    // index.
    Choose(m_view->seg_hqInfo, 0);
    EXPECT_FALSE(Shown(m_view->hqViewMaiMai));
}

TEST_F(StockDisplayView, TheNewsPaneMadeAfterTheFirstStockAsksForThatStock)
{
    // The news pane is made after a delay. With the clock held by hand the test sees that it is
    // missing before the step and present after it.
    qmv::Clock::setManual(true);
    m_view->SetStock(&m_share);
    m_view->RequestData(&m_share);
    // The stock is set and requested before the view counts as loaded, so the pane made later has
    // to be given the stock already on show.
    m_view->setViewDidLoad(true);
    ASSERT_FALSE(m_view->pInfoView);
    qmv::Clock::advance(200);
    qmv::Clock::setManual(false);
    // The cast also proves that the pane was made and is an information view.
    auto* pane = qobject_cast<QMVUIBaseInfoView*>(m_view->pInfoView.data());
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->InfoList(), nullptr);
    const QMVCInfoBase& client = *pane->InfoList()->m_pInfoBase;
    EXPECT_EQ(client.m_sMenuID.View(), "000") << "the stock's hot news are asked for";
    EXPECT_EQ(client.m_sStockCode.View(), "600000");
    // Its order button gives the band to the order queue.
    pane->showBuySellQueue();
    // The news pane leaves the band as the queue takes it.
    EXPECT_FALSE(Shown(pane));
}

TEST_F(StockDisplayView, TheSwitchReplacesTheMainChartAndClosesTheAlertPage)
{
    m_view->SetStock(&m_share);
    m_view->OpenWebViewYuJing();
    ASSERT_TRUE(m_view->m_YuJingInfo);
    EXPECT_EQ(m_view->m_btYuJing->text(), QStringLiteral("关闭"));
    // The page covers the main chart, the middle bar and the band: 429 + 30 + 160 = 619, from 30
    // down to 649.
    EXPECT_EQ(m_view->m_YuJingInfo->frame(), QRect(0, 30, 784, 429 + 190));

    m_view->OnSwitchMainHQView(m_view->pBtnTrendTechSwitch);
    EXPECT_EQ(m_view->hqViewMain->pageType(), 10);
    EXPECT_EQ(m_view->pBtnTrendTechSwitch->text(), QStringLiteral("分时"));
    // The button carries the page type it leads to next, not the one on show: with the K-line
    // chart (10) up it holds 11 and reads "分时".
    EXPECT_EQ(m_view->pBtnTrendTechSwitch->property("tag").toInt(), 11);
    EXPECT_EQ(CodeOf(m_view->hqViewMain), QStringLiteral("600000"));
    // The chart is a new widget after the switch and must sit in the same parent as the old one,
    // or it would lie outside the layout.
    EXPECT_EQ(m_view->hqViewMain->parentWidget(), m_view->pUnderView.data());
    // The flag, the page and the button text have to change together. A flag left true would make
    // the next tap on the button close a page that is not open.
    EXPECT_FALSE(m_view->m_bOpenWebYJ);
    EXPECT_FALSE(Shown(m_view->m_YuJingInfo));
    EXPECT_EQ(m_view->m_btYuJing->text(), QStringLiteral("预警"));

    // The chart's own switch goes back; a type it has already does nothing.
    m_view->OnF5();
    EXPECT_EQ(m_view->hqViewMain->pageType(), 11);
    EXPECT_EQ(m_view->pBtnTrendTechSwitch->text(), QStringLiteral("K线"));
    QMVUIBaseHQView* chart = m_view->hqViewMain;
    // The tag is forced to the type already on show. The same pointer afterwards proves that the
    // chart was not made again.
    m_view->pBtnTrendTechSwitch->setProperty("tag", 11);
    m_view->OnSwitchMainHQView(m_view->pBtnTrendTechSwitch);
    EXPECT_EQ(m_view->hqViewMain.data(), chart);
}

TEST_F(StockDisplayView, TheWatchListAnswerActsOnTheStockTheQuestionNamed)
{
    // The list starts with the Shenzhen stock alone, so the share can be added and the other one
    // removed.
    QMVCMsgWnd::SetUserStock(0, {m_shenzhen});
    m_view->SetStock(&m_share);
    EXPECT_EQ(m_view->pAddDelStock->image(), QStringLiteral("QMVNavAddStock.png"));
    m_view->OnAddDelStock();
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->message(), QStringLiteral("您确定添加自选股：浦发银行吗？"));
    // The view moves on to a stock in the list before the answer.
    m_view->SetStock(&m_shenzhen);
    // Answer 0 is yes and 1 is no.
    Question()->answer(0);
    // FindUserStock gives a position, or -1 when the stock is not in the list; where the new stock
    // stands is left open.
    EXPECT_GE(QMVCMsgWnd::FindUserStock(1, &m_share, 0), 0);
    EXPECT_GE(QMVCMsgWnd::FindUserStock(1, &m_shenzhen, 0), 0);
    EXPECT_EQ(m_owner.changes, 1);
    // The button speaks of the stock on show, which is in the list, and not of the one just added.
    EXPECT_EQ(m_view->pAddDelStock->image(), QStringLiteral("QMVNavDelStock.png"));

    m_view->OnAddDelStock();
    EXPECT_EQ(Question()->message(), QStringLiteral("您确定删除自选股：平安银行吗？"));
    Question()->answer(1);
    // After a no the stock must still be in the list.
    EXPECT_GE(QMVCMsgWnd::FindUserStock(1, &m_shenzhen, 0), 0);
    m_view->OnAddDelStock();
    Question()->answer(0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &m_shenzhen, 0), -1);
    EXPECT_EQ(m_view->pAddDelStock->image(), QStringLiteral("QMVNavAddStock.png"));
}

TEST_F(StockDisplayView, CompanyPageAddressesComeFromTheSettingsWithTheCodeEncoded)
{
    // The code is changed on its way into an address: "1A0001" is asked for as 000001, and the
    // Hong Kong code 00700 loses its first digit. The fund and the Hong Kong stock have F9 paths
    // of their own beside the pattern from the settings. An empty text means there is no page.
    const struct
    {
        StockUserInfo stock;
        QString f9, f10;
    } cases[] = {
        {m_share, "http://web.test/f9/600000?x=100%25", "http://web.test/f10/600000.html"},
        {m_fund, "http://web.test/vatn/cachehtml/jjstock/510050.html", "http://web.test/f10/000001.html"},
        {m_hk, "http://web.test/vatn/CacheHTML/NorvHKStockF9/0700.html?user=QMVNorv&gudi=Q7W2E9R4T6Y1U3I8O5&type=VIP",
         ""},
        {m_index, "http://web.test/f9/000001?x=100%25", "http://web.test/f10/000001.html"},
        {m_futures, "", ""},
        {Stock(0x1101, "60&0?1"), "http://web.test/f9/60%260%3F1?x=100%25", "http://web.test/f10/60%260%3F1.html"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(qmv::StockCodeText(c.stock).toStdString());
        EXPECT_EQ(m_view->GetStockF9URL(&c.stock), c.f9);
        EXPECT_EQ(m_view->GetStockF10URL(&c.stock), c.f10);
    }
    // A null stock gives an empty address and is not read.
    EXPECT_EQ(m_view->GetStockF9URL(nullptr), QString());

    m_view->SetStock(&m_share);
    m_view->OpenWebViewF10(m_view->pBtnWebViewF9);
    m_view->OpenWebViewF10(m_view->pBtnWebViewF10);
    // Both buttons use one handler, which tells them apart by the sender it is given. The title is
    // the name and the code with a space between.
    EXPECT_EQ(m_owner.pages, (QStringList{"http://web.test/f9/600000?x=100%25|浦发银行 600000|F9",
                                          "http://web.test/f10/600000.html|浦发银行 600000|F10"}));
}

TEST_F(StockDisplayView, TheAlertAddressFillsOnlyItsPlacesWithEncodedValues)
{
    // Without a pattern of its own in the settings the address is built from the host. The number
    // goes in first and the code second, and the space and the "&" in the number are encoded.
    EXPECT_EQ(QMVUIYuJingInfoView::AlertAddress("600000", "139 0000&1").toString(QUrl::FullyEncoded),
              QStringLiteral("http://alert.test/EarlyWarning/index.php?mobile_tel=139%200000%261&StockCode=600000"));
    // Without a code or without a number there is no address, so there is nothing to load.
    EXPECT_TRUE(QMVUIYuJingInfoView::AlertAddress("", "139").isEmpty());
    EXPECT_TRUE(QMVUIYuJingInfoView::AlertAddress("600000", "").isEmpty());
    // The pattern has two places and a "%d", which is not a place here and must stay as plain
    // text.
    g_pSystermConfig->m_strWebWarningURL = QMVCHqDataBuffer("http://alert.test/w?p=%@&c=%@&r=50%d");
    // The code contains "%@" itself. It must go in encoded as "%25%40" and not be filled again.
    EXPECT_EQ(QMVUIYuJingInfoView::AlertAddress("6%@", "1").toString(QUrl::FullyEncoded),
              QStringLiteral("http://alert.test/w?p=1&c=6%25%40&r=50%25d"));
    // There are two places for one value: the second is kept as text, with its "%" encoded.
    EXPECT_EQ(qmv::FillWebAddress("a%sb%s", {"1"}), QStringLiteral("a1b%25s"));
    EXPECT_EQ(qmv::FillWebAddress("", {"1"}), QString());
}

TEST_F(StockDisplayView, TheAlertPanelLowersItsBusyOverlayHoweverTheLoadEnds)
{
    m_view->SetStock(&m_share);
    m_view->OpenWebViewYuJing();
    // The panel is only hidden when it is closed, so this pointer can still be used at the end of
    // the test.
    QMVUIYuJingInfoView* panel = m_view->m_YuJingInfo;
    ASSERT_TRUE(panel);
    // Without a phone number nothing is loaded (and no web engine starts here).
    EXPECT_TRUE(panel->lastAddress().isEmpty());
    // A web view the panel does not own; the end of its load must leave the overlay up.
    qmv::WebView other;
    // One round ends in success and one in failure, with a late failure after each. The late one
    // finds the overlay already lowered.
    for (bool fail : {false, true})
    {
        panel->didStartLoad(panel->WebViewYuJing());
        EXPECT_TRUE(g_pNewProgress);
        panel->didFinishLoad(&other);
        EXPECT_TRUE(g_pNewProgress);
        if (fail)
            panel->didFailLoad(panel->WebViewYuJing(), "refused");
        else
            panel->didFinishLoad(panel->WebViewYuJing());
        panel->didFailLoad(panel->WebViewYuJing(), "again");
        // The overlay may go only once the event loop runs, so the events are handled before
        // looking; gone and hidden are equally good.
        QCoreApplication::processEvents();
        EXPECT_TRUE(!g_pNewProgress || g_pNewProgress->isHidden());
    }
    // The last load failed, and the panel has to remember it after the overlay is down.
    EXPECT_TRUE(panel->isLoadFailed());

    // Closing the panel while its page loads brings the overlay down too.
    panel->didStartLoad(panel->WebViewYuJing());
    // The overlay must really be up here, or the check after closing would prove nothing.
    ASSERT_TRUE(g_pNewProgress && !g_pNewProgress->isHidden());
    m_view->OpenWebViewYuJing();
    EXPECT_FALSE(Shown(panel));
    QCoreApplication::processEvents();
    EXPECT_TRUE(!g_pNewProgress || g_pNewProgress->isHidden());
}

TEST_F(StockDisplayView, FinanceFiguresShowInTheirUnits)
{
    // The unit depends on the row and then on the size. Row 0 comes in 万, so 12345.6 is 1.23亿 and
    // 9876.5 stays in 万; the size is judged without the sign, so -10000 is -1.00亿. Row 9 comes in
    // thousands: 99999 is 9999.90万 and 100000 just reaches 1.00亿. A ratio as small as 0.00005
    // gives no text.
    const struct
    {
        uint16_t row;
        double value;
        const char* text;
    } cases[] = {
        {0, 12345.6, "1.23亿"}, {0, 9876.5, "9876.50万"}, {0, -10000, "-1.00亿"}, {9, 99999, "9999.90万"},
        {9, 100000, "1.00亿"},  {32, 0.456, "0.46元"},    {36, 12.3, "12.30％"},  {36, 0.00005, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QMVUIFinanceINView::ValueText(c.row, c.value), QString::fromUtf8(c.text)) << c.row << ' ' << c.value;

    auto made = QMVUIMutilHQViews::GetBaseView(5, QRect(0, 0, 240, 300));
    auto* finance = qobject_cast<QMVUIFinanceView*>(made.get());
    ASSERT_TRUE(finance);
    finance->setFrame(QRect(0, 0, 240, 300));
    // The scroll view leaves two of the 300 for the border, and the table inside is taller, so it
    // has to scroll.
    EXPECT_EQ(finance->m_pScrolView()->height(), 298);
    EXPECT_EQ(finance->m_pINView()->height(), 798);
    // The table scrolls up and down only: its values end left of the bar
    // it scrolls by.
    EXPECT_EQ(finance->m_pScrolView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(finance->m_pINView()->width() + finance->m_pScrolView()->verticalScrollBar()->sizeHint().width(),
              finance->m_pScrolView()->width());

    // An index has no figures.
    finance->SetStock(&m_index);
    TextRecorder recorder(238, 798);
    {
        QPainter painter(&recorder);
        finance->m_pINView()->drawRect(painter, QRectF(0, 0, 238, 798));
    }
    // A single text means that no row titles are drawn around the message either.
    EXPECT_EQ(recorder.Texts(), QStringList{QStringLiteral("无相关财务数据")});

    // A share's figures in their rows.
    finance->SetStock(&m_share);
    QMVFinanceData data;
    data.data.m_nDate = 20240101;
    // The position in the data is the row plus two: position 2 shows in row 0 and position 34 in
    // row 32, the rows checked in the table above.
    data.SetDataByPos(12345.6f, 2);
    data.SetDataByPos(0.456f, 34);
    finance->m_pINView()->setM_pFinance(&data);
    TextRecorder rows(238, 798);
    {
        QPainter painter(&rows);
        finance->m_pINView()->drawRect(painter, QRectF(0, 0, 238, 798));
    }
    const QStringList texts = rows.Texts();
    // Each row draws its title and then its value. value() gives an empty text if too little was
    // drawn, so the check fails without reading past the end.
    EXPECT_EQ(texts.value(0), QStringLiteral("总股本"));
    EXPECT_EQ(texts.value(1), QStringLiteral("1.23亿"));
    EXPECT_TRUE(texts.contains(QStringLiteral("0.46元")));
    // 37 titles are the rows 0 to 36, so the percentage in row 36 above is the last one.
    EXPECT_EQ(finance->m_pINView()->m_ayTitle().size(), 37);
}

TEST_F(StockDisplayView, TouchesCarryTheCrosshairBetweenTheChartAndTheMoneyFlow)
{
    m_view->SetStock(&m_share);
    // Without a Level-2 pane on show nothing is relayed.
    m_view->OnMouseMove(0, QMVCVugPoint{100, 50}, QMVCVugPoint{100, 50}, true, 0);
    EXPECT_EQ(m_view->m_nFenshiPre_y, 0);

    Choose(m_view->seg_MidTitle, 2);
    QMVCMsgWnd* level = m_view->hqViewLevelZJLX->GetMsgWnd();
    QMVCMsgWnd* main = m_view->hqViewMain->GetMsgWnd();
    ASSERT_TRUE(level && main);
    const int levelMode = level->m_ShowNowAndTrace;
    // If both windows had one mode, the view could not tell the two moves below apart and the test
    // would prove nothing.
    ASSERT_NE(levelMode, main->m_ShowNowAndTrace);

    // A move on the intraday chart moves the money flow's crosshair.
    m_view->OnMouseMove(0, QMVCVugPoint{100, 50}, QMVCVugPoint{100, 50}, true, main->m_ShowNowAndTrace);
    // The height on the intraday chart is remembered for moves that come from the pane below.
    EXPECT_EQ(m_view->m_nFenshiPre_y, 50);
    EXPECT_TRUE(level->GetDrawCurLineFlag());
    // A move on the money flow moves the chart's, at the chart's last height.
    m_view->OnMouseMove(0, QMVCVugPoint{120, 10}, QMVCVugPoint{120, 10}, true, levelMode);
    EXPECT_EQ(m_view->m_nFenshiPre_y, 50);
    EXPECT_TRUE(main->GetDrawCurLineFlag());

    // A K-line chart only remembers the height.
    m_view->OnSwitchMainHQView(m_view->pBtnTrendTechSwitch);
    m_view->OnMouseMove(0, QMVCVugPoint{100, 70}, QMVCVugPoint{100, 70}, true, 0);
    // The K-line chart keeps a height of its own, so going back to the intraday chart finds the 50
    // untouched.
    EXPECT_EQ(m_view->m_nTechPre_y, 70);
    EXPECT_EQ(m_view->m_nFenshiPre_y, 50);
}

TEST_F(StockDisplayView, ADoubleTapOnEitherChartReachesTheOwner)
{
    m_view->SetStock(&m_share);
    // The loop starts on the intraday chart, and the switch at its end puts up the K-line chart
    // for the second round.
    for (const int page : {11, 10})
    {
        SCOPED_TRACE(page);
        // Fetched anew in each round, because the switch replaces the chart and the old pointer
        // would be dead.
        QMVUIBaseHQView* chart = m_view->hqViewMain;
        ASSERT_EQ(chart->pageType(), page);
        const int before = m_owner.doubleTaps;
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->rect().center());
        QCoreApplication::processEvents();
        // Exactly one more: a double tap reported twice would toggle the owner's state back if it
        // acts as a switch.
        EXPECT_EQ(m_owner.doubleTaps, before + 1);
        m_view->OnSwitchMainHQView(m_view->pBtnTrendTechSwitch);
        QCoreApplication::processEvents();
    }
}

namespace
{
// Keeps what each command's tapped-price cell proposed.
struct OrderShell : QMVUIShell
{
    OrderShell() { QMVSetUIShell(this); }
    ~OrderShell() override { QMVSetUIShell(nullptr); }
    void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam&) override
    {
        // The record is null when the message carries something else, and a cell sent under
        // another message is left out too.
        if (const auto* cell = wParam.Record<ClickMaiMaiPrice>(); cell && nMsg == kMsgClickPrice)
        {
            const StockUserInfo stock = cell->m_StockInfo;
            orders << QStringLiteral("%1 %2").arg(int(cell->m_cBuySell)).arg(qmv::StockCodeText(stock));
        }
    }
    QStringList orders;
};
} // namespace

TEST_F(StockDisplayView, BuyAndSellOpenTheOrderOfTheStockAsATappedPriceDoes)
{
    // The shell has to be set before the clicks, for the orders reach it as messages.
    OrderShell shell;
    m_view->SetStock(&m_share);
    m_view->pBtnBuy->click();
    m_view->pBtnSell->click();
    // 1 stands for buy and 2 for sell, each with the code of the stock on show.
    EXPECT_EQ(shell.orders, (QStringList{"1 600000", "2 600000"}));
}

TEST_F(StockDisplayView, TheReducedArrangementKeepsTheExtraButtonsOutOfTheBar)
{
    // The fixture's view was made under style 1, so a second one is made after this change.
    g_pDefStyle->m_nShowStyle = 0;
    auto view = std::unique_ptr<QMVUIStockDisplayView>(qmv::make<QMVUIStockDisplayView>(m_window.canvas()));
    view->setGeometry(0, 0, 1024, 649);
    // setGeometry sets only the widget's size; this call then lays the panes out in the reduced
    // form.
    view->setIndexMarket(false);
    // The ladder takes 55 to 449 and the report 449 to 619: two panes fill the room that three
    // share in the full arrangement.
    EXPECT_EQ(view->hqViewMaiMai->frame(), QRect(784, 55, 240, 394));
    EXPECT_EQ(view->hqViewReport->frame(), QRect(784, 449, 240, 170));
    EXPECT_FALSE(view->seg_hqInfo);
    EXPECT_FALSE(view->pBtnWebViewF9);
    EXPECT_FALSE(view->pBtnHisTrend);
    ASSERT_TRUE(view->pBtnTrendTechSwitch && view->pBtnWebViewF10);
    // These two buttons exist, so code that uses them finds them, but they sit outside the bar and
    // take no room in it.
    EXPECT_NE(view->pBtnTrendTechSwitch->parentWidget(), view->pViewTitle.data());
    EXPECT_NE(view->pBtnWebViewF10->parentWidget(), view->pViewTitle.data());

    // A full pass later keeps the title buttons it found and makes the rest
    // off the bar.
    view->setFrame(QRect(0, 0, 1024, 649));
    EXPECT_TRUE(view->seg_hqInfo);
    EXPECT_FALSE(view->pBtnWebViewF9);
    view->SetStock(&m_share);
    // isVisibleTo() also looks at the parents below the view, so the button counts as unseen even
    // if only its holder is hidden.
    EXPECT_FALSE(view->pBtnTrendTechSwitch->isVisibleTo(view.get()));
    // The share brings its ladder back in the tall frame of the reduced form, not in the 207 of
    // the full one.
    EXPECT_EQ(view->hqViewMaiMai->frame(), QRect(784, 55, 240, 394));
}
