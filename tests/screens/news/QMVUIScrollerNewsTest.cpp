// The news bar: the text built from the server's items, the kind switch, the
// scrolling, starting and stopping with the quote ticker, and the pop-over.
#include "screens/news/QMVUIScrollerNews.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/Clock.h"
#include "platform/Popover.h"
#include "platform/Screen.h"
#include "platform/Theme.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVScrolReport.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

class ScrollerNews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        QMVScrolReport::Install();
        QMVUIScrollerNews::ResetSharedState();
        m_config = std::move(g_pSystermConfig);
        Configure(false);
        canvas.resize(1024, 768);
    }
    void TearDown() override
    {
        bar.reset();
        QMVUIScrollerNews::SetPromptPageMaker({});
        QMVUIScrollerNews::ResetSharedState();
        g_pSystermConfig = std::move(m_config);
        qmv::Clock::setManual(false);
    }
    static void Configure(bool ticker)
    {
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->InitContent(ticker ? QByteArray("[SystemSetting]\nSupportHQPMD=1\nHQPMDWidth=360\n")
                                             : QByteArray("[SystemSetting]\nSupportHQPMD=0\n"));
    }
    QMVUIScrollerNews& Bar()
    {
        if (!bar)
        {
            bar.reset(QMVMakeView<QMVUIScrollerNews>(QRect(0, 700, 1024, 26)));
            bar->setParent(&canvas);
            bar->setFrame(QRect(0, 700, 1024, 26));
            bar->show();
        }
        return *bar;
    }
    // What the bar's requester holds for the next send.
    std::string Pending() const { return std::string(bar->Requester()->m_strSending.View()); }
    void ClearPending() const
    {
        bar->Requester()->m_strSending.Empty();
        bar->Requester()->m_cSend = 0;
    }
    void Reply(std::vector<std::string> items, int errorNo = 0, const char* message = "")
    {
        const QMVCHqDataBuffer text(message);
        QMVTradeResult result{QMVTradeCode::InfoList};
        result.m_ayNumbers.push_back(errorNo);
        result.m_ayTexts.push_back(&text);
        result.m_pCells = &items;
        Bar().DealGetTradeDataSucc(result);
    }

    QWidget canvas;
    std::unique_ptr<QMVUIScrollerNews> bar;
    std::unique_ptr<QMVCSystermConfig> m_config;
};

} // namespace

TEST_F(ScrollerNews, ItemsScrollAsOneLineEachFollowedBySevenBlanks)
{
    Bar().StarScroll(true, false);
    Reply({"甲则消息", "B"});
    EXPECT_EQ(Bar().nsShowMsg, QStringLiteral("甲则消息       B       "));
    // An empty list changes nothing shown; an error text replaces it.
    Reply({});
    EXPECT_EQ(Bar().nsShowMsg, QStringLiteral("甲则消息       B       "));
    Reply({}, -1, "服务暂停");
    EXPECT_EQ(Bar().nsShowMsg, QStringLiteral("服务暂停"));
    // Markup is text: nothing of it is taken apart.
    Reply({"<b>x</b>"});
    EXPECT_EQ(Bar().nsShowMsg, QStringLiteral("<b>x</b>       "));
}

TEST_F(ScrollerNews, RepliesThatShowNothingSwitchTheKindOfRequest)
{
    Bar().StarScroll(true, false);
    EXPECT_NE(Pending().find("HsString=PMD\r\n"), std::string::npos);
    struct Step
    {
        bool shows;
        int kindAfter;
    };
    // Kind 0 gives way after two empty replies; kind 1 after one empty reply
    // or after two that showed something.
    const Step steps[] = {{false, 0}, {false, 1}, {false, 0}, {true, 0}, {false, 0}, {false, 1}, {true, 1}, {true, 0}};
    int index = 0;
    for (const Step& step : steps)
    {
        Reply(step.shows ? std::vector<std::string>{"A"} : std::vector<std::string>{});
        EXPECT_EQ(Bar().m_nRequestType, step.kindAfter) << "step " << index++;
    }
    // The next request asks for the kind now in force.
    Reply({});
    Reply({});
    ASSERT_EQ(Bar().m_nRequestType, 1);
    ClearPending();
    qmv::Clock::advance(QMVUIScrollerNews::kRequestMs);
    EXPECT_NE(Pending().find("HsString=ZSPMD\r\n\r\n"), std::string::npos) << Pending();
}

TEST_F(ScrollerNews, StartingAgainWhileRunningAsksNothingButANewFrameRestarts)
{
    Bar().StarScroll(true, false);
    EXPECT_NE(Pending().find("Action=Getspecialinfo\r\n"), std::string::npos);
    ClearPending();
    Bar().StarScroll(true, false);
    EXPECT_EQ(Pending(), "");
    // The same frame again (every screen lays the bar out) asks nothing.
    Bar().setFrame(QRect(0, 700, 1024, 26));
    EXPECT_EQ(Pending(), "");
    Bar().setFrame(QRect(0, 680, 1024, 26));
    EXPECT_NE(Pending().find("Action=Getspecialinfo"), std::string::npos);
    EXPECT_TRUE(Bar().TimerRunning(QMVUIScrollerNews::kTimerScroller));
    EXPECT_TRUE(Bar().TimerRunning(QMVUIScrollerNews::kTimerRequest));
    // A stop ends every timer; a frame change while stopped starts nothing.
    Bar().StarScroll(false, true);
    EXPECT_FALSE(Bar().TimerRunning(QMVUIScrollerNews::kTimerScroller));
    EXPECT_FALSE(Bar().TimerRunning(QMVUIScrollerNews::kTimerRequest));
    ClearPending();
    Bar().setFrame(QRect(0, 700, 1024, 26));
    EXPECT_EQ(Pending(), "");
}

TEST_F(ScrollerNews, TheTextMovesAPointEachStepAndComesBackAtTheRightEdge)
{
    Bar().StarScroll(true, false);
    const int32_t edge = Bar().GetScrolNewWidth();
    EXPECT_EQ(edge, 1024 + 14);
    Reply({"一条很长的模拟消息，从右向左滚动"});
    qmv::Clock::advance(1000); // 25 steps
    EXPECT_EQ(Bar().m_nDrawPoint, edge - 25);
    EXPECT_EQ(Bar().nsNewMsg, Bar().nsShowMsg);
    // Far to the left, a shorter text starts again at the right edge.
    Bar().m_nDrawPoint = -600;
    Reply({"短"});
    qmv::Clock::advance(QMVUIScrollerNews::kScrollMs);
    EXPECT_EQ(Bar().m_nDrawPoint, edge);
}

TEST_F(ScrollerNews, EveryStartPutsTheQuoteTickerBackOnItsWindow)
{
    Configure(true);
    Bar().StarScroll(true, false);
    QMVUIScrolReportView* ticker = Bar().HQScrol();
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->frame(), QRect(1024 - 360, 0, 360, 26));
    EXPECT_EQ(Bar().GetScrolNewWidth(), 1024 - 360 + 14);
    ASSERT_NE(ticker->GetMsgWnd(), nullptr);
    EXPECT_EQ(ticker->GetMsgWnd()->m_pView(), ticker);
    EXPECT_NE(QMVScrolReport::Of(ticker->GetMsgWnd()), nullptr);
    EXPECT_EQ(Bar().m_pHQScrol(), ticker);
    // Its requests raise no busy overlay over the screen the bar runs along.
    ticker->GetMsgWnd()->StarProcess();
    EXPECT_FALSE(g_pNewProgress);

    for (int round = 0; round < 2; ++round)
    {
        Bar().StarScroll(false, true);
        EXPECT_EQ(ticker->GetMsgWnd()->m_pView(), nullptr) << round;
        Bar().StarScroll(true, false);
        EXPECT_EQ(Bar().HQScrol(), ticker) << "the ticker is made once";
        EXPECT_EQ(ticker->GetMsgWnd()->m_pView(), ticker) << round;
    }
    // Its one-time refresh 3 s after a start, and only that, is timed.
    EXPECT_TRUE(Bar().TimerRunning(QMVUIScrollerNews::kTimerScrolHQ));
    qmv::Clock::advance(QMVUIScrollerNews::kScrolHQMs);
    EXPECT_FALSE(Bar().TimerRunning(QMVUIScrollerNews::kTimerScrolHQ));
}

TEST_F(ScrollerNews, ATouchShowsTheWholeTextInAPopover)
{
    QString asked;
    QMVUIScrollerNews::SetPromptPageMaker(
        [&asked](const QString& text)
        {
            asked = text;
            return std::make_unique<qmv::Screen>();
        });
    Bar();
    struct Case
    {
        int x;
        int left;
    };
    for (const Case& c : {Case{100, -110}, Case{1200, 935}, Case{500, 290}})
    {
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(c.x, 10));
        EXPECT_EQ(Bar().PopoverRect(), QRect(c.left, 10, 430, 300)) << c.x;
    }
    EXPECT_EQ(asked, QString::fromUtf8(QMVUIScrollerNews::kNoNews));
    ASSERT_NE(Bar().popoverVC(), nullptr);
    Reply({"A", "B"});
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(asked, QStringLiteral("A       B       "));

    // Without a maker the text shows in the bar's own read-only page.
    QMVUIScrollerNews::SetPromptPageMaker({});
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_NE(Bar().PopoverPage(), nullptr);
    auto* text = Bar().PopoverPage()->view()->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("A       B       "));
}

TEST_F(ScrollerNews, APollThatFindsTheLinkDownRaisesNoBox)
{
    tradetest::Messages messages;
    Bar().StarScroll(true, false);
    ASSERT_FALSE(Pending().empty());
    Bar().Requester()->OnTimeOut();
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(messages.Take().empty());
    // Another requester still says that its request was cut off.
    QMVBaseJYComm order;
    order.m_strSending.CopyStr("Action=117\r\n");
    order.m_cSend = 1;
    order.OnTimeOut();
    EXPECT_EQ(messages.Take().size(), 1u);
}

TEST_F(ScrollerNews, TheBarSuitsTheTheme)
{
    // A pale strip with dark text in the white theme, the dark one otherwise.
    for (const auto kind : {qmv::Theme::Kind::White, qmv::Theme::Kind::Dark})
    {
        const bool white = kind == qmv::Theme::Kind::White;
        qmv::Theme::apply(kind);
        bar.reset();
        Reply({"公告"});
        const QColor ground = bar->grab().toImage().pixelColor(bar->width() - 4, bar->height() / 2);
        const QColor text = QColor::fromRgb(QRgb(bar->clNewsColor));
        EXPECT_EQ(ground.lightnessF() > 0.8, white) << ground.name().toStdString();
        EXPECT_GT(std::abs(ground.lightnessF() - text.lightnessF()), 0.5) << white;
    }
}

TEST_F(ScrollerNews, AFrameDrawsOnlyWhatIsOnShowHoweverLongTheText)
{
    Bar().StarScroll(true, false);
    const auto piecesDrawn = [this](std::vector<std::string> items)
    {
        Reply(std::move(items));
        qmv::Clock::advance(QMVUIScrollerNews::kScrollMs * 400); // well into the bar
        (void)bar->grab();
        return bar->PiecesDrawn();
    };
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "上证指数 3021.5 涨 0.8% ";
    const std::size_t fewWords = piecesDrawn({words});
    ASSERT_GT(fewWords, 0u);
    // A notice a hundred times as long draws as many pieces a frame, give
    // or take where their ends fall.
    std::string notice;
    for (int i = 0; i < 100; ++i)
        notice += words;
    EXPECT_LE(piecesDrawn({notice}), 2 * fewWords);
    EXPECT_GT(bar->PieceCount(), 100 * fewWords);
    // One long word is cut too.
    EXPECT_LE(piecesDrawn({std::string(200000, 'x')}), 2 * fewWords);
    // A reply of many texts joins the first hundred.
    const std::vector<std::string> many(100000, "消息");
    Reply(many);
    EXPECT_EQ(bar->nsShowMsg.count(QStringLiteral("消息")), qsizetype(QMVUIScrollerNews::kMaxTexts));
}

TEST_F(ScrollerNews, MarkupInANoticeStaysTextEachTimeItComesRound)
{
    Bar().StarScroll(true, false);
    Reply({"<b>bold</b> &amp; <i>tags</i>"});
    qmv::Clock::advance(QMVUIScrollerNews::kScrollMs * 200);
    const int32_t point = bar->m_nDrawPoint;
    const QImage first = bar->grab().toImage();
    // Once round: the text leaves on the left and starts again on the right.
    bool wrapped = false;
    for (int step = 0; step < 10000 && !(wrapped && bar->m_nDrawPoint == point); ++step)
    {
        const int32_t before = bar->m_nDrawPoint;
        qmv::Clock::advance(QMVUIScrollerNews::kScrollMs);
        wrapped = wrapped || bar->m_nDrawPoint > before;
        if (!wrapped)
            (void)bar->grab(); // drawn on its way out
    }
    ASSERT_TRUE(wrapped);
    ASSERT_EQ(bar->m_nDrawPoint, point);
    EXPECT_EQ(bar->grab().toImage(), first);
}
