// A stock's company information from the marks of its intraday chart: the
// tap opens the viewer over the stock, which shows the stock's menu and its
// first article from the information service.
#include "StockScreenJourney.h"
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

// The quote ticker at the foot rests on a row between its scrolls: a picture
// then shows it whole.
bool TickerResting()
{
    auto* bar = qobject_cast<QMVUIScrollerNews*>(g_pScrollNews.data());
    QMVScrolReport* page = bar && bar->HQScrol() ? QMVScrolReport::Of(bar->HQScrol()->GetMsgWnd()) : nullptr;
    return !page || page->TimerRunning(QMVScrolReport::kPauseTimer);
}

} // namespace

class F10Journey : public StockScreenJourney
{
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
    // The same stock set and asked for again (a trading page naming the stock
    // on show) keeps its marks.
    const int marks = Trend()->m_pInfoMine->m_count();
    Trend()->SetStock(&chosen, -1);
    Trend()->RequestData(&chosen);
    EXPECT_EQ(Trend()->m_pInfoMine->m_count(), marks);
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
