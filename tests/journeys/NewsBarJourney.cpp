// The news bar at the foot of the watch list against the simulator: the
// broker's notices scroll, the quote ticker at its right end shows the two
// indices, the list subscribes the ticker's stocks with its own, and a touch
// opens the whole text in the message page.
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Overlay.h"
#include "platform/Screen.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVScrolReport.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/info/QMVUIPMDPromptMsgViewController.h"
#include "screens/news/QMVUIScrollerNews.h"
#include "screens/report/QMVUIReportViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace
{

class NewsBarJourney : public qmv::test::Journey
{
protected:
    void SetUp() override { Start(true); }
    // The application against the simulator, whose trading server may answer
    // nothing at all.
    void Start(bool withTrading)
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0);
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        if (!withTrading)
            server.FaultsOf(sim::Link::Trade).dropReplies = 1 << 30;
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
    }
    void TearDown() override
    {
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    void ShowTab(const QString& title)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        for (const auto& item : bar->itemList())
            if (item->title == title)
            {
                click(bar, item->drawRect.center());
                break;
            }
        ASSERT_TRUE(waitUntil([title] { return g_pCurrentShowVC && g_pCurrentShowVC->title() == title; }));
    }
    static QMVUIScrollerNews* Bar() { return qobject_cast<QMVUIScrollerNews*>(g_pScrollNews.data()); }
    // The message page a touch on the bar opened, or null.
    static QMVUIPMDPromptMsgViewController* MessagePage()
    {
        return Bar() ? qobject_cast<QMVUIPMDPromptMsgViewController*>(Bar()->PopoverPage()) : nullptr;
    }
    static bool OverlayUp() { return g_pNewProgress && g_pNewProgress->isVisible(); }
    // Both indices of the ticker are quoted.
    static bool TickerQuoted()
    {
        QMVUIScrollerNews* bar = Bar();
        QMVScrolReport* page = bar && bar->HQScrol() ? QMVScrolReport::Of(bar->HQScrol()->GetMsgWnd()) : nullptr;
        if (!page)
            return false;
        const auto& rows = page->Report().m_pData;
        return rows.size() >= 2 && rows[0].Stock.m_lPrevClose != 0 && rows[1].Stock.m_lPrevClose != 0;
    }
    std::string TickerState() const
    {
        QMVUIScrollerNews* bar = Bar();
        QMVScrolReport* page = bar && bar->HQScrol() ? QMVScrolReport::Of(bar->HQScrol()->GetMsgWnd()) : nullptr;
        if (!page)
            return "no ticker page";
        QString text = QStringLiteral("%1 rows:").arg(page->Report().m_pData.size());
        for (const auto& row : page->Report().m_pData)
            text += QStringLiteral(" %1/%2")
                        .arg(QString::fromLatin1(row.Stock.m_ciStockCode.m_cCode, 6))
                        .arg(row.Stock.m_lPrevClose);
        QStringList types;
        for (const auto& request : server.Requests())
            if (request.link == sim::Link::Quote)
                types << QString::number(request.type, 16);
        return (text + QStringLiteral("; asked ") + types.join(QLatin1Char(' '))).toStdString();
    }
    // The codes of the last push subscription.
    QByteArray LastSubscription() const
    {
        const auto pushes = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH);
        return pushes.empty() ? QByteArray() : pushes.back().bytes;
    }

    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

} // namespace

TEST_F(NewsBarJourney, TheNoticesScrollBesideTheQuoteTicker)
{
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(waitUntil([] { return Bar() && Bar()->isVisible() && Bar()->nsShowMsg.contains("温馨提示"); }, 20000))
        << "the broker's notices reach the bar";
    ASSERT_TRUE(Bar()->parentWidget());
    EXPECT_EQ(Bar()->geometry().bottom() + 1, Bar()->parentWidget()->height()) << "the bar lies along the foot";
    EXPECT_EQ(Bar()->width(), Bar()->parentWidget()->width());
    ASSERT_TRUE(waitUntil(TickerQuoted, 20000)) << "the ticker's indices are quoted: " << TickerState();
    ASSERT_TRUE(Bar()->HQScrol()->isVisible());
    ASSERT_TRUE(waitUntil(
        [this] { return LastSubscription().contains("1A0001") && LastSubscription().contains("2A01"); }, 20000))
        << "the list's push subscription takes in the ticker's indices";
    // The first notice has come in from the right.
    ASSERT_TRUE(waitUntil([] { return Bar()->m_nDrawPoint < 60; }, 60000));
    // The ticker rests on a row between its scrolls.
    ASSERT_TRUE(waitUntil(
        [] { return QMVScrolReport::Of(Bar()->HQScrol()->GetMsgWnd())->TimerRunning(QMVScrolReport::kPauseTimer); },
        20000));
    // The news pane beside it holds the first stock's headlines, though it
    // was made after that stock came.
    ASSERT_TRUE(waitUntil(
        [this]
        {
            for (auto* pane : window().findChildren<QMVUIBaseInfoView*>())
                if (pane->isVisible() && pane->InfoList() && !pane->InfoList()->m_myarray.empty() &&
                    pane->InfoList()->m_myarray.front().m_newscontent.startsWith(QStringLiteral("上证指数：")))
                    return true;
            return false;
        },
        20000));
    shot(QStringLiteral("news-bar"));

    ASSERT_TRUE(waitUntil([] { return !OverlayUp(); }, 90000)) << "no request is left waiting";
    click(Bar(), QPoint(300, 12));
    ASSERT_TRUE(waitUntil([] { return Bar()->popoverVC() && MessagePage() && MessagePage()->isVisible(); }));
    QPlainTextEdit* text = MessagePage()->textView();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText(), Bar()->nsShowMsg) << "the whole text the bar scrolls";
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("模拟柜台：")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("温馨提示：股市有风险，投资需谨慎。")));
    EXPECT_FALSE(MessagePage()->webView());
    EXPECT_FALSE(OverlayUp());
    shot(QStringLiteral("ticker-message"));

    // A touch beside the page closes it.
    clickAt(QPoint(900, 100));
    ASSERT_TRUE(waitUntil([] { return !Bar()->popoverVC(); }));
    EXPECT_FALSE(OverlayUp());
}

class NewsBarWithoutTradingJourney : public NewsBarJourney
{
protected:
    void SetUp() override { Start(false); }
};

TEST_F(NewsBarWithoutTradingJourney, TheMessagePageSaysThereIsNoMessage)
{
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(waitUntil([] { return Bar() && Bar()->isVisible(); }, 20000));
    ASSERT_TRUE(waitUntil(
        [this]
        {
            for (const auto& request : server.RequestsOf(sim::Link::Trade))
                if (request.Field("ACTION") == "Getspecialinfo")
                    return true;
            return false;
        },
        30000))
        << "the bar has asked for its texts";
    // The quotes run while the trading server says nothing.
    ASSERT_TRUE(waitUntil(TickerQuoted, 20000)) << TickerState();
    // The quote panes' first requests have their answers; the information
    // pane's request to the silent server holds the busy box until its wait
    // ends, and one that stood the whole wait says the link may be broken.
    ASSERT_TRUE(waitUntil([] { return !OverlayUp(); }, 90000));
    settle();
    if (auto* told = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window().canvas())))
    {
        EXPECT_EQ(told->message(), QStringLiteral("通信中断：本次通信可能中断，请重试。"));
        told->answer(0);
        settle();
    }
    EXPECT_TRUE(Bar()->nsShowMsg.isEmpty());

    click(Bar(), QPoint(300, 12));
    ASSERT_TRUE(waitUntil([] { return MessagePage() && MessagePage()->isVisible(); }));
    ASSERT_TRUE(MessagePage()->textView());
    EXPECT_EQ(MessagePage()->textView()->toPlainText(), QStringLiteral(" 目前没有跑马灯资讯信息 !"));
    EXPECT_FALSE(OverlayUp());
}
