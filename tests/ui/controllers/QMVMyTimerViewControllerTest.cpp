#include "ui/QMVMyTimerViewController.h"

#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "protocol/QMVQuotePackets.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/CMyTimerView.h"
#include "ui/QMVBaseTimerView.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <memory>

namespace
{

class CountingScreen : public QMVMyTimerViewController
{
public:
    void OnRecvDataState() override
    {
        ++received;
        QMVMyTimerViewController::OnRecvDataState();
    }
    void OnDealCancel() override
    {
        ++cancelled;
        QMVMyTimerViewController::OnDealCancel();
    }
    int received = 0;
    int cancelled = 0;
};

class CountingView : public QMVBaseTimerView
{
public:
    void OnRecvDataState() override
    {
        ++received;
        QMVBaseTimerView::OnRecvDataState();
    }
    int received = 0;
};

// A page that takes every real-time reply as its answer.
class AnswerPage : public QMVCBase
{
public:
    using QMVCBase::QMVCBase;
    bool OnUpdateData(const QByteArray& packet) override { return qmv::ReadRealTimeRows(packet).has_value(); }
};

// Ticks until the request state ends; the number of ticks, or -1.
template <class T>
int TicksToTimeOut(T& owner, int limit)
{
    for (int tick = 1; tick <= limit; ++tick)
    {
        owner.incrementBar();
        if (owner.received > 0)
            return tick;
    }
    return -1;
}

class RequestProgress : public ::testing::Test
{
protected:
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override
    {
        if (g_pNewProgress)
            g_pNewProgress->done();
        qmv::Clock::setManual(false);
    }
};

} // namespace

// Each caller ends only the starts it holds: three starts need three stops
// of their own callers, a stop beyond a caller's starts (a late answer, a
// second stop, a screen that disappears after its views released) takes
// none of another's, a tap ends every start, and a caller that goes lowers
// what it still holds once the loop turns. Steps: S the screen, V and W two
// views; + start, - stop, x appear and disappear, ~ goes; * a tap.
TEST_F(RequestProgress, EachCallerEndsOnlyTheStartsItHolds)
{
    const struct
    {
        const char* steps;
        bool up;
        int count;
    } cases[] = {
        {"S+ V+ S+ V- S- S-", false, 0}, {"S+ V+ S+ V- S- V-", true, 0}, {"S+ V+ S+ V- V- V- S-", true, 0},
        {"V+ S+ Sx", true, 0},           {"V+ Sx Sx", true, 0},          {"S+ Sx", false, 0},
        {"S+ S+ * S- S+", true, 0},      {"S+ V+ V+ V~", true, 0},       {"V+ W+ V~ W-", false, 0},
        {"S+ W- W- V+", true, 1},
    };
    for (const auto& c : cases)
    {
        auto screen = std::make_unique<CountingScreen>();
        screen->view()->resize(1024, 768);
        auto view = std::make_unique<CountingView>();
        auto other = std::make_unique<CountingView>();
        const auto start = [&](char who)
        {
            if (who == 'S')
                screen->StarProcessBar(true);
            else
                (who == 'V' ? view : other)->StarProcessBar(true);
        };
        const auto stop = [&](char who)
        {
            if (who == 'S')
                screen->StopProcessBar();
            else
                (who == 'V' ? view : other)->StopProcessBar();
        };
        for (const QString& step : QString::fromLatin1(c.steps).split(' '))
        {
            const char who = step[0].toLatin1();
            const char op = step.size() > 1 ? step[1].toLatin1() : ' ';
            if (who == '*')
                g_pNewProgress->done();
            else if (op == '+')
                start(who);
            else if (op == '-')
                stop(who);
            else if (op == 'x')
            {
                screen->sendAppear(false);
                screen->sendDisappear(false);
            }
            else if (op == '~')
            {
                (who == 'V' ? view : other).reset();
                QCoreApplication::processEvents();
            }
        }
        EXPECT_EQ(bool(g_pNewProgress), c.up) << c.steps;
        if (g_pNewProgress)
        {
            EXPECT_EQ(g_pNewProgress->m_nCount, c.count) << c.steps;
            g_pNewProgress->done();
        }
    }
}

// A quote view holds one start for its window's request: the window leaving
// the link (RemoveComm, or a new window in its place) ends it at once, and
// only it; a second leave, or a stop of the view's that its window did not
// raise, takes nothing of the screen's.
TEST_F(RequestProgress, AQuoteViewsWindowEndsTheOneStartItRaised)
{
    CountingScreen screen;
    screen.view()->resize(1024, 768);
    screen.StarProcessBar(true);
    QMVUIBaseHQView quote;
    const auto attach = [&quote]
    {
        auto wnd = std::make_unique<QMVCMsgWnd>();
        wnd->SetSender([](const QByteArray&) { return true; });
        wnd->SetView(&quote);
        QMVCMsgWnd* raw = wnd.get();
        quote.setM_pMsgDraw(std::move(wnd));
        return raw;
    };
    QMVCMsgWnd* wnd = attach();
    wnd->StarProcess();
    wnd->StarProcess();
    ASSERT_TRUE(g_pNewProgress);
    EXPECT_EQ(g_pNewProgress->m_nCount, 1) << "a second request takes the first one's start over";
    quote.RemoveComm();
    EXPECT_EQ(g_pNewProgress->m_nCount, 0);
    quote.RemoveComm();
    quote.StopProcessBar();
    ASSERT_TRUE(g_pNewProgress) << "the screen's start stands";

    wnd->StarProcess();
    EXPECT_EQ(g_pNewProgress->m_nCount, 1);
    attach();
    EXPECT_EQ(g_pNewProgress->m_nCount, 0) << "the old window's start goes with it";
    screen.StopProcessBar();
    EXPECT_FALSE(g_pNewProgress);
}

// A quote window counts as holding a start only while its view holds one on
// the overlay on show: after the overlay is tapped away, or replaced by
// another caller's, the window's next request raises the box again and its
// answer lowers what that request raised. Steps: a the window asks with the
// indicator, r its answer, * a tap, S+ and S- the screen's start and stop.
TEST_F(RequestProgress, AQuoteWindowRaisesTheBoxAgainOnceItsOverlayWent)
{
    const struct
    {
        const char* steps;
        bool up;
        int count;
    } cases[] = {
        {"a a", true, 0},         {"a a r", false, 0},     {"a * a", true, 0},      {"a * a r", false, 0},
        {"a * a a r", false, 0},  {"a * S+ a", true, 1},   {"a * S+ a r", true, 0}, {"a * S+ a r S-", false, 0},
        {"S+ a * a r", false, 0}, {"a * r a r", false, 0},
    };
    QMVCFenShiObj::SetPageFactory(QMVPageRole::FenShi,
                                  [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj* container)
                                  { return std::make_unique<AnswerPage>(rect, wnd, container); });
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = 0x1101;
    SetCodeText(stock.m_ciStockCode, "600000");
    for (const auto& c : cases)
    {
        CountingScreen screen;
        screen.view()->resize(1024, 768);
        QMVUIBaseHQView quote;
        auto owned = std::make_unique<QMVCMsgWnd>();
        QMVCMsgWnd* wnd = owned.get();
        wnd->SetSender([](const QByteArray&) { return true; });
        wnd->Create({0, 0, 400, 300}, 1701, &stock, nullptr, 0, 1);
        wnd->SetView(&quote);
        quote.setM_pMsgDraw(std::move(owned));
        const char ask[] = "ask";
        for (const QString& step : QString::fromLatin1(c.steps).split(' '))
        {
            if (step == QStringLiteral("a"))
                wnd->SendData(ask, 3, true);
            else if (step == QStringLiteral("r"))
            {
                qmv::RealTimeRow row;
                row.head.m_ciStockCode = stock.m_ciStockCode;
                row.blockSize = 112;
                wnd->OnRecvData(qmv::MakeRealTimeReply(0x0201, 0, uint32_t(wnd->CommKey()), {row}));
            }
            else if (step == QStringLiteral("*"))
                g_pNewProgress->done();
            else if (step == QStringLiteral("S+"))
                screen.StarProcessBar(true);
            else if (step == QStringLiteral("S-"))
                screen.StopProcessBar();
        }
        EXPECT_EQ(bool(g_pNewProgress), c.up) << c.steps;
        EXPECT_EQ(wnd->IsProcessing(), quote.HoldsProcessBar()) << c.steps;
        if (g_pNewProgress)
        {
            EXPECT_EQ(g_pNewProgress->m_nCount, c.count) << c.steps;
            g_pNewProgress->done();
        }
    }
    QMVCFenShiObj::SetPageFactory(QMVPageRole::FenShi, {});
}

// A start whose stop never comes (its answer or its link lost) leaves no
// overlay for good, however other requests start and stop under it: once
// it has been up for the wait it goes as a tap would, and the user is told.
TEST_F(RequestProgress, AnOverlayLeftUpGoesAfterTheWait)
{
    qmv::Window window;
    window.show();
    CountingScreen screen;
    screen.view()->resize(1024, 768);
    CountingView view;
    screen.StarProcessBar(true);
    for (int i = 0; i < 5; ++i)
    {
        qmv::Clock::advance((QMVUIProgressView::kStuckMs - 1) / 5);
        view.StarProcessBar(true);
        view.StopProcessBar();
    }
    ASSERT_TRUE(g_pNewProgress);
    EXPECT_EQ(qmv::Overlay::topmost(window.canvas()), g_pNewProgress.data()) << "the box on the canvas, no message yet";
    qmv::Clock::advance(QMVUIProgressView::kStuckMs);
    EXPECT_FALSE(g_pNewProgress);
    auto* told = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window.canvas()));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->message(), QStringLiteral("通信中断：本次通信可能中断，请重试。"));
    told->answer(0);
    screen.StopProcessBar();
    EXPECT_FALSE(g_pNewProgress);
    screen.StarProcessBar(true);
    EXPECT_EQ(g_pNewProgress->m_nCount, 0) << "the next request starts afresh";
    screen.StopProcessBar();
    EXPECT_FALSE(g_pNewProgress);
}

TEST_F(RequestProgress, RequestsTimeOutOnTheTickThatReachesTheLimit)
{
    CountingScreen screen;
    screen.view();
    QProgressBar screenBar;
    screen.m_progress.m_progbar = &screenBar;
    EXPECT_EQ(TicksToTimeOut(screen, 400), 100);

    CountingView view;
    QProgressBar viewBar;
    view.m_progress.m_progbar = &viewBar;
    EXPECT_EQ(TicksToTimeOut(view, 400), 275);

    CountingScreen bare;
    bare.view();
    auto* timer = new qmv::Timer(&bare);
    timer->start(200);
    bare.m_progress.m_proTimer = timer;
    EXPECT_EQ(TicksToTimeOut(bare, 400), -1) << "without a bar there is no time-out";
    EXPECT_FALSE(timer->isActive()) << "and the first tick stops the timer";
}

TEST_F(RequestProgress, RelayoutRescalesTheProgressRange)
{
    CountingScreen screen;
    screen.view();
    QProgressBar bar;
    screen.m_progress.m_progbar = &bar;
    screen.m_progress.m_curPos = 50;
    screen.ResetTimerView(QRect(0, 0, 300, 400));
    EXPECT_EQ(bar.geometry(), QRect(0, 351, 300, 10));
    EXPECT_EQ(screen.m_progress.m_maxPos, 600);
    EXPECT_EQ(screen.m_progress.m_curPos, 300);
    screen.ResetTimerView(QRect(0, 0, 40, 100));
    EXPECT_EQ(screen.m_progress.m_maxPos, 100);
}

TEST_F(RequestProgress, LoadingPanelTextFollowsItsSizeAndItCancelsAfterFiftySeconds)
{
    CountingScreen screen;
    screen.view()->resize(1024, 655);
    screen.beginLoadingAnimation();
    ASSERT_TRUE(screen.IsLoadingData());
    EXPECT_EQ(screen.m_pTimerView->label()->text(), QStringLiteral("正在加载中,请稍等...."));
    EXPECT_EQ(screen.m_pTimerView->subView()->geometry(), QRect(0, 611, 1024, 44));
    qmv::Clock::advance(50000);
    qmv::Clock::advance(10);
    EXPECT_EQ(screen.cancelled, 1);
    screen.endLoadingAnimation();
    EXPECT_FALSE(screen.IsLoadingData());

    CountingView small;
    small.resize(384, 275);
    small.InitProgressView(QRect());
    ASSERT_TRUE(small.m_pTimerView);
    EXPECT_EQ(small.m_pTimerView->label()->text(), QStringLiteral("正在加载...."));
    small.m_pTimerView->stopAnimating();
    EXPECT_FALSE(small.m_pTimerView->IsArmed());

    CountingView hidden;
    hidden.setHiddenTimerView(true);
    hidden.beginLoadingAnimation();
    EXPECT_FALSE(hidden.m_pTimerView);
}

TEST_F(RequestProgress, APageLoadLowersTheOverlayHoweverItEnds)
{
    // The view answers its web page as the page's delegate.
    enum class End
    {
        Finished,
        Failed
    };
    for (const End end : {End::Finished, End::Failed})
    {
        CountingView view;
        auto* page = new qmv::WebView(&view);
        qmv::WebViewDelegate* delegate = &view;
        page->setDelegate(delegate);
        delegate->didStartLoad(page);
        ASSERT_TRUE(g_pNewProgress);
        if (end == End::Finished)
            delegate->didFinishLoad(page);
        else
            delegate->didFailLoad(page, QStringLiteral("the page could not be loaded"));
        EXPECT_FALSE(g_pNewProgress) << (end == End::Finished ? "finished" : "failed");
    }
}
