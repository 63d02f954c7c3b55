// A stock's company information from the marks of its intraday chart: the
// tap opens the viewer over the stock, which shows the stock's menu and its
// first article from the information service.
#include "SimBundle.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "platform/TableView.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVScrolReport.h"
#include "screens/info/QMVUINewF10View.h"
#include "screens/news/QMVUIScrollerNews.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <cstring>

namespace
{

std::string Code(const StockUserInfo& stock)
{
    return std::string(CodeText(stock.m_ciStockCode));
}

// The quote ticker at the foot rests on a row between its scrolls: a picture
// then shows it whole.
bool TickerResting()
{
    auto* bar = qobject_cast<QMVUIScrollerNews*>(g_pScrollNews.data());
    QMVScrolReport* page = bar && bar->HQScrol() ? QMVScrolReport::Of(bar->HQScrol()->GetMsgWnd()) : nullptr;
    return !page || page->TimerRunning(QMVScrolReport::kPauseTimer);
}

} // namespace

class F10Journey : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0);
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        Start();
    }
    void TearDown() override
    {
        Stop();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }
    void Start()
    {
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
    }
    void Stop()
    {
        window().setRootScreen(nullptr);
        settle();
        delegate.reset();
        g_pDealInitStock.reset();
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        QMVIPadAppObj::ResetForTests();
        g_ayUserStock.clear();
    }

    void ShowTab(const QString& title)
    {
        // The busy overlay of a request still out would hold the touch back.
        ASSERT_TRUE(Idle());
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        for (const auto& item : bar->itemList())
            if (item->title == title)
            {
                click(bar, item->drawRect.center());
                break;
            }
        ASSERT_TRUE(waitUntil([this, title] { return Screen() && Screen()->title() == title; }));
    }
    QMVUIReportStockViewController* Screen() const
    {
        return qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
    }
    QMVUIReportGridView* Grid() const { return Screen() ? Screen()->m_pGridView() : nullptr; }
    bool HasRows(int rows)
    {
        return waitUntil([this, rows] { return Grid() && int(Grid()->m_ayNameData.size()) >= rows; }, 20000);
    }

    // Touches the left-menu row that reads the text.
    bool ChooseMenu(const QString& text)
    {
        QMVMyMenuView* menu = Screen()->m_pLeftView.data();
        if (!menu)
            return false;
        for (int row = 0; row < menu->m_tvMenu()->rowCount(0); ++row)
            if (menu->RowText(row).trimmed().endsWith(text))
            {
                qmv::TableView* table = menu->m_tvMenu();
                table->scrollToRow({0, row});
                settle();
                if (QWidget* cell = table->cellAt({0, row}))
                {
                    click(cell);
                    return true;
                }
            }
        return false;
    }
    // Taps a row of the list by its name.
    void TapRow(int row)
    {
        QMVUIHQINLeftView* names = Grid()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
    }
    QMVCFenshiAnalysis* Trend() const
    {
        QMVUIBaseHQView* main =
            Screen() && Screen()->m_pStockView() ? Screen()->m_pStockView()->hqViewMain.data() : nullptr;
        QMVCMsgWnd* window = main ? main->GetMsgWnd() : nullptr;
        return window ? window->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi) : nullptr;
    }
    // Waits for the stock's day on the intraday chart beside the list.
    bool ShowsDay(const StockUserInfo& stock)
    {
        const sim::Security* security = market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock));
        if (!security)
            return false;
        const auto trend = market.Trend(*security);
        return waitUntil(
            [&]
            {
                const QMVCFenshiAnalysis* page = Trend();
                return page && Code(page->m_stockInfo) == Code(stock) && page->m_nValueNum == int(trend.size()) &&
                       page->m_pPriceValues[trend.size() - 1] == trend.back().price;
            },
            20000);
    }
    std::vector<std::string> Stored() const
    {
        std::vector<StockUserInfo> list;
        QMVCMsgWnd::GetUserStock(0, &list);
        std::vector<std::string> codes;
        for (const auto& stock : list)
            codes.push_back(Code(stock));
        return codes;
    }
    // The busy overlay holds back every touch until the replies are in.
    bool Idle()
    {
        const auto busy = [] { return g_pNewProgress && g_pNewProgress->isVisible(); };
        for (int round = 0; round < 10; ++round)
        {
            if (!waitUntil([&] { return !busy(); }, 20000))
                return false;
            // The news pane's request meets a trading server without a login,
            // whose refusal stands as an alert over the screen.
            settle();
            QWidget* ok = find(QStringLiteral("确定"));
            if (!ok && !busy())
                return true;
            if (ok)
                click(ok);
        }
        return false;
    }
    QWidget* Splitter() const { return Screen()->m_pReportBGView()->Splitter(); }

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

TEST_F(F10Journey, TheMarksOfTheIntradayChartOpenTheStocksCompanyInformation)
{
    ShowTab(QStringLiteral("股票市场"));
    ASSERT_TRUE(HasRows(1));
    // The market groups come with the code tables.
    ASSERT_TRUE(waitUntil([this] { return ChooseMenu(QStringLiteral("上证A股")); }, 20000));
    ASSERT_TRUE(waitUntil([this] { return Screen()->m_ReportInfo().m_strPageName == QStringLiteral("上证A股"); }));
    // The rows of Shanghai A shares, not those of the indices before.
    ASSERT_TRUE(waitUntil(
        [this]
        {
            const auto& rows = Screen()->m_pStockList();
            return rows.size() >= 20 && rows.front().m_ciStockCode.m_cCodeType == 0x1101 && HasRows(20);
        },
        20000));
    ASSERT_TRUE(Idle());
    TapRow(2);
    const StockUserInfo chosen = Screen()->m_pStockList()[2];
    ASSERT_TRUE(waitUntil([&] { return Code(*Screen()->GetStock()) == Code(chosen); }));
    ASSERT_TRUE(waitUntil(
        [&] { return Trend() && Code(Trend()->m_stockInfo) == Code(chosen) && Trend()->m_nValueNum > 0; }, 20000))
        << (Trend() ? Code(Trend()->m_stockInfo) : "-") << " " << Code(chosen) << " "
        << (Trend() ? Trend()->m_nValueNum : -1);
    // The stock's items of the day stand as marks along the chart's top.
    ASSERT_TRUE(waitUntil([this] { return Trend() && Trend()->m_pInfoMine->m_count() > 0; }, 20000))
        << (Trend() ? Trend()->m_pInfoMine->m_count() : -1) << " "
        << (Trend() && Trend()->m_pInfoMine->Client() ? int(Trend()->m_pInfoMine->Client()->m_ayData.size()) : -1)
        << " " << (g_pExchangeCommManager && g_pExchangeCommManager->IsReady());
    ASSERT_TRUE(Idle());
    const QMVCVugRect strip = Trend()->m_pInfoMine->MarksRect();
    click(Screen()->m_pStockView()->hqViewMain.data(), QPoint(strip.left + 1, (strip.top + strip.bottom) / 2));

    QMVUINewF10View* viewer = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            qmv::Screen* page = Screen()->PopoverContent();
            viewer = page && page->isViewLoaded() ? qobject_cast<QMVUINewF10View*>(page->view()) : nullptr;
            return viewer && viewer->isVisible();
        }));
    EXPECT_GE(viewer->width(), 500);
    EXPECT_GE(viewer->height(), 520);
    EXPECT_TRUE(viewer->m_bLandMine());
    // The stock's menu, six entries in one row, the first chosen and its
    // first article shown.
    ASSERT_TRUE(waitUntil([&] { return viewer->m_firstarray.size() == 6; }, 20000));
    QMVUIImageButton* first = viewer->ButtonWithTag(QMVUINewF10View::kTitleBtnTag);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), QStringLiteral("公司新闻"));
    ASSERT_TRUE(
        waitUntil([&] { return viewer->m_content->toPlainText().contains(QStringLiteral("模拟资讯")); }, 20000));

    // The company profile: its text and the date of its data.
    ASSERT_TRUE(Idle());
    click(viewer->ButtonWithTag(QMVUINewF10View::kTitleBtnTag + 2));
    ASSERT_TRUE(waitUntil([&] { return viewer->m_content->toPlainText().contains(QStringLiteral("公司概况")); }, 20000))
        << viewer->m_content->toPlainText().toStdString() << "|" << viewer->lbTitle->text().toStdString() << "|"
        << viewer->m_myarray.size() << viewer->isContent << viewer->m_pInfoBase()->m_sMenuID.View();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(viewer->lbUpdateTime->text().startsWith(QStringLiteral("更新时间:")))
        << viewer->lbUpdateTime->text().toStdString();
    EXPECT_EQ(viewer->lbTitle->text(), QStringLiteral("标题： 公司概况"));
    ASSERT_TRUE(waitUntil(TickerResting, 20000));
    shot(QStringLiteral("f10-viewer"));
}
