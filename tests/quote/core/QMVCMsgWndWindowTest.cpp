// The quote window's page, requests and the replies it takes.
#include "QuoteWindowSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Clock.h"
#include "protocol/QMVUnionPack.h"
#include "quote/core/QMVLevelRight.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace
{
// Builds a reply with one row for each stock, in which only the code is filled in. The key decides
// whether the window takes it: the tests pass the window's own key for an answer, and key 0 with
// type 0x0A01 for a push.
QByteArray RowsReply(uint32_t key, std::initializer_list<StockUserInfo> stocks, uint16_t type = 0x0201)
{
    std::vector<qmv::RealTimeRow> rows;
    for (const auto& stock : stocks)
    {
        qmv::RealTimeRow row;
        row.head.m_ciStockCode = stock.m_ciStockCode;
        row.blockSize = 112;
        rows.push_back(row);
    }
    return qmv::MakeRealTimeReply(type, 0, key, rows);
}
} // namespace

// Replaces the socket with a sender that stores each packet and reports success, so a test can
// count and read what the window would have sent. Replies are handed to OnRecvData directly and no
// server is involved.
class QuoteWindow : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        QuoteWindowFixture::SetUp();
        m_wnd.SetSender(
            [this](const QByteArray& packet)
            {
                m_sent.push_back(packet);
                return true;
            });
        m_wnd.SetView(&m_view);
    }

    const StockUserInfo m_a = Stock(0x1101, "600000");
    const StockUserInfo m_b = Stock(0x1201, "000001");
    QMVCMsgWnd m_wnd;
    // Declared after the window and so destroyed before it. The window has to cope with a view
    // that is gone, which AGoneViewIsNotCalled checks.
    CountingView m_view;
    std::vector<QByteArray> m_sent;
};

TEST(QuoteWindowPages, MenuIdsChooseThePageKind)
{
    // The pairs include the border between neighbouring ids, 1664 for a technical chart and 1665
    // for an intraday one, and 0, which falls back to the intraday page.
    const struct
    {
        int menu;
        int page;
    } cases[] = {
        {2673, QMVPageType::ScrolReport}, {2674, QMVPageType::Finance},    {2676, QMVPageType::Tech},
        {2677, QMVPageType::Report},      {2690, QMVPageType::HqInfoBase}, {22, QMVPageType::Tech},
        {1657, QMVPageType::Tech},        {1664, QMVPageType::Tech},       {1920, QMVPageType::Tech},
        {1665, QMVPageType::FenShi},      {1701, QMVPageType::FenShi},     {2100, QMVPageType::FenShi},
        {0, QMVPageType::FenShi},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QMVCMsgWnd::PageTypeOfMenu(c.menu), c.page) << c.menu;
}

TEST_F(QuoteWindow, ARequestOfSeveralPacketsGoesAsOneUnionUnderTheWindowsKey)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, nullptr);
    PageOf(m_wnd)->m_bTwoRequests = true;
    ASSERT_TRUE(m_wnd.RequestData(&m_a));
    ASSERT_EQ(m_sent.size(), 1u);
    ASSERT_TRUE(qmv::IsUnionPack(m_sent[0]));
    const auto parts = qmv::SplitUnionPack(m_sent[0]);
    ASSERT_TRUE(parts && parts->size() == 2);
    // Every part carries the window's key, since a reply is matched by that key and one without it
    // would be dropped.
    for (const auto& part : *parts)
        EXPECT_EQ(qmv::ReadAskData(part)->head.m_lKey, uint32_t(m_wnd.CommKey()));

    // One request goes as it is.
    PageOf(m_wnd)->m_bTwoRequests = false;
    // Given no stock, the window asks again for the one it holds.
    ASSERT_TRUE(m_wnd.RequestData(nullptr));
    EXPECT_FALSE(qmv::IsUnionPack(m_sent.back()));
}

TEST_F(QuoteWindow, CreatingWithAStockRequestsAtOnceOnlyWithoutMask)
{
    // The last argument of 1 masks the request that Create would otherwise send for a stock. Tests
    // that need an untouched m_sent create their window this way.
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    EXPECT_TRUE(m_sent.empty());
    QMVCMsgWnd other;
    std::vector<QByteArray> sent;
    other.SetSender(
        [&](const QByteArray& p)
        {
            sent.push_back(p);
            return true;
        });
    other.Create({0, 0, 400, 300}, 1701, &m_a);
    EXPECT_EQ(sent.size(), 1u);
    ASSERT_NE(other.GetCurrentStock(), nullptr);
    EXPECT_EQ(CodeText(other.GetCurrentStock()->m_ciStockCode), "600000");
}

// A chart or panel of no stock asks nothing (nothing would answer, and the
// busy overlay would wait); given a stock it asks for it.
TEST_F(QuoteWindow, APageOfOneStockAsksNothingWithoutAStock)
{
    // A type without a code counts as no stock, just like a null pointer.
    const StockUserInfo none = Stock(0x1101, "");
    for (const int menu : {1701, 2676})
    {
        QMVCMsgWnd wnd;
        std::vector<QByteArray> sent;
        wnd.SetSender(
            [&](const QByteArray& p)
            {
                sent.push_back(p);
                return true;
            });
        CountingView view;
        wnd.SetView(&view);
        wnd.Create({0, 0, 400, 300}, menu, nullptr);
        EXPECT_FALSE(wnd.RequestData(nullptr)) << menu;
        EXPECT_FALSE(wnd.RequestData(&none)) << menu;
        // With the clock in manual mode the delayed request falls due by advance alone. Ten units
        // are the full delay, so a request that was wrongly scheduled would be sent here.
        qmv::Clock::setManual(true);
        wnd.GetFenShiObj()->RequestDataLater();
        qmv::Clock::advance(10);
        qmv::Clock::setManual(false);
        EXPECT_TRUE(sent.empty()) << menu;
        // The busy indicator must not have been raised either, as no answer would come to lower
        // it.
        EXPECT_EQ(view.starts, 0) << menu;
        EXPECT_TRUE(wnd.RequestData(&m_a)) << menu;
        EXPECT_EQ(sent.size(), 1u) << menu;
    }
}

// Replies are matched by a key that changes with the stock. This is what keeps an answer to an
// earlier question from filling the page of a later one.
TEST_F(QuoteWindow, AReplyForAnEarlierStockOrAnotherKeyIsDropped)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a);
    const uint32_t oldKey = uint32_t(m_wnd.CommKey());
    m_wnd.SetStock(&m_b);
    const uint32_t newKey = uint32_t(m_wnd.CommKey());
    // The key stays positive as a signed number and so is never 0, the key that pushes carry.
    EXPECT_GT(int32_t(newKey), 0);
    EXPECT_NE(newKey, oldKey);
    // The same stock again keeps the key.
    m_wnd.SetStock(&m_b);
    EXPECT_EQ(uint32_t(m_wnd.CommKey()), newKey);

    // Three replies that must be refused: one under the key of the earlier stock, one under a key
    // never given out, and one of two bytes, too short to hold a head.
    EXPECT_FALSE(m_wnd.OnRecvData(RowsReply(oldKey, {m_a})));
    EXPECT_FALSE(m_wnd.OnRecvData(RowsReply(newKey + 1000, {m_b})));
    EXPECT_FALSE(m_wnd.OnRecvData(QByteArray("\x01\x02", 2)));
    EXPECT_TRUE(PageOf(m_wnd)->m_ayCodes.empty());
    EXPECT_EQ(m_view.redraws, 0);

    EXPECT_TRUE(m_wnd.OnRecvData(RowsReply(newKey, {m_b})));
    ASSERT_EQ(PageOf(m_wnd)->m_ayCodes.size(), 1u);
    EXPECT_EQ(CodeText(PageOf(m_wnd)->m_ayCodes[0]), "000001");
    EXPECT_EQ(m_view.redraws, 1);
}

TEST_F(QuoteWindow, AReplyWhoseHeadNamesAnotherStockIsDroppedAndPushesNeedNoKey)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_b);
    QByteArray reply = RowsReply(uint32_t(m_wnd.CommKey()), {m_b});
    // The head's stock code lies at offset 8. Overwriting it gives a reply with the right key but
    // the wrong stock, so the key alone does not get it accepted.
    std::memcpy(reply.data() + 8, &m_a.m_ciStockCode, sizeof(CodeInfo));
    EXPECT_FALSE(m_wnd.OnRecvData(reply));
    std::memcpy(reply.data() + 8, &m_b.m_ciStockCode, sizeof(CodeInfo));
    EXPECT_TRUE(m_wnd.OnRecvData(reply));
    // A push answers no request and comes with key 0; it is still taken for the stock on show.
    EXPECT_TRUE(m_wnd.OnRecvData(RowsReply(0, {m_b}, 0x0A01)));
}

TEST_F(QuoteWindow, ARecordOfTheEarlierStockIsClearedWithTheChange)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a);
    // Values written straight into the shared records stand for data received for the first stock.
    m_wnd.m_nowData.m_nowData.m_lNewPrice = 10500;
    m_wnd.m_nCurTraceDataCount = 12;
    m_wnd.SetStock(&m_b);
    // Copied into a local first, because the test macro takes a reference and a packed field
    // cannot be bound to one.
    const int32_t price = m_wnd.m_nowData.m_nowData.m_lNewPrice;
    EXPECT_EQ(price, 0);
    EXPECT_EQ(m_wnd.m_nCurTraceDataCount, 0);
}

TEST_F(QuoteWindow, NothingIsSentInTheBackground)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, nullptr);
    // A global flag seen by every window, so it has to be put back before the test goes on.
    g_nQMVBack = 1;
    EXPECT_FALSE(m_wnd.RequestData(&m_a));
    g_nQMVBack = 0;
    EXPECT_TRUE(m_sent.empty());
    // The refused call had still set the stock: this one passes none and succeeds, which a page
    // without a stock would not.
    EXPECT_TRUE(m_wnd.RequestData(nullptr));
}

TEST_F(QuoteWindow, LevelTwoModesRequestOnRegistrationOnlyWithTheRight)
{
    m_wnd.setM_ShowNowAndTrace(QMVShowMode::DuiLie);
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    m_wnd.RequestData();
    EXPECT_TRUE(m_sent.empty());
    auto right = std::make_shared<QMVLevelRight>();
    right->m_nRight = 1;
    // A stale value that SetLevelRight must clear, so that nothing received before the right was
    // given stays on show.
    m_wnd.m_DataLevel.m_lBuyPrice6 = 5;
    m_wnd.SetLevelRight(right);
    const int32_t level = m_wnd.m_DataLevel.m_lBuyPrice6;
    EXPECT_EQ(level, 0);
    m_wnd.RequestData();
    EXPECT_EQ(m_sent.size(), 1u);
}

// The mode is set before Create, which exchanges it for NewPrice and keeps the difference in the
// drawing flag.
TEST_F(QuoteWindow, TheReportModeBecomesNewPriceWithTheReportDrawing)
{
    m_wnd.setM_ShowNowAndTrace(QMVShowMode::Report);
    m_wnd.Create({0, 0, 400, 300}, 1701, nullptr);
    EXPECT_EQ(m_wnd.m_ShowNowAndTrace, QMVShowMode::NewPrice);
    EXPECT_TRUE(m_wnd.m_bDrawNewReport);
    EXPECT_TRUE(m_wnd.ShowNewPrice() && m_wnd.ShowNow() && m_wnd.ShowNowOrTrace());
}

TEST(QuoteWindowModes, PredicatesFollowTheDisplayMode)
{
    QMVCMsgWnd wnd;
    // Runs through the modes 0 to 23 and collects those for which the given member predicate
    // holds, so each expectation below is the complete list for one predicate.
    const auto modes = [&](auto predicate)
    {
        std::vector<int> on;
        for (uint16_t m = 0; m <= 23; ++m)
        {
            wnd.setM_ShowNowAndTrace(m);
            if ((wnd.*predicate)())
                on.push_back(m);
        }
        return on;
    };
    EXPECT_EQ(modes(&QMVCMsgWnd::ShowTrace), (std::vector<int>{1, 3, 15}));
    EXPECT_EQ(modes(&QMVCMsgWnd::ShowNow), (std::vector<int>{1, 2, 3, 9, 13, 15}));
    EXPECT_EQ(modes(&QMVCMsgWnd::ShowSplit), (std::vector<int>{6, 7, 8, 9, 20}));
    EXPECT_EQ(modes(&QMVCMsgWnd::ShowNewPrice), (std::vector<int>{2, 20}));
    EXPECT_EQ(modes(&QMVCMsgWnd::ShowLevel2Deail), (std::vector<int>{16, 17, 18, 19, 21, 22}));
    EXPECT_EQ(modes(&QMVCMsgWnd::ShowNowOrTrace), (std::vector<int>{1, 2, 3, 9, 15, 16, 17, 18, 19, 21, 22}));
}

TEST_F(QuoteWindow, MenuCommandsBecomeKeysOrGoToThePage)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    for (unsigned cmd : {1650u, 1651u, 1652u, 1653u, 1654u, 1655u})
        m_wnd.OnMenuMsg(cmd);
    // Commands 1650 to 1655 turn into the arrow key codes: 37 and 39 twice, then 38 and 40. They
    // arrive as keys and not as commands.
    EXPECT_EQ(PageOf(m_wnd)->m_ayKeys, (std::vector<int>{37, 39, 37, 39, 38, 40}));
    EXPECT_TRUE(m_wnd.OnMenuMsg(QStringLiteral("周线")));
    EXPECT_FALSE(m_wnd.OnMenuMsg(QStringLiteral("年线")));
    // The known text became command 1663. The unknown one was refused and left no trace on the
    // page.
    EXPECT_EQ(PageOf(m_wnd)->m_ayCmds, (std::vector<unsigned>{1663}));
    EXPECT_EQ(m_wnd.GetTechCmd(QStringLiteral("EXPMA")), 1920);
    EXPECT_EQ(m_wnd.GetTechCmd(QStringLiteral("复权")), 1668);
    // A text without a command gives 0.
    EXPECT_EQ(m_wnd.GetTechCmd(QString()), 0);
}

TEST_F(QuoteWindow, SideSwipesSendTheStockToTheView)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    EXPECT_TRUE(m_wnd.OnLButtonUp(37, {10, 10}));
    EXPECT_TRUE(m_wnd.OnLButtonUp(39, {10, 10}));
    EXPECT_TRUE(m_wnd.OnLButtonUp(40, {10, 10}));
    // Keys 37 and 39 go to the view as messages 3598 and 3597, while 40 is passed to the page as a
    // key.
    EXPECT_EQ(m_view.messages, (std::vector<int>{3598, 3597}));
    // The view is handed the window's own stock object and not a copy, hence the comparison of
    // pointers.
    EXPECT_EQ(m_view.stocks[0], m_wnd.GetCurrentStock());
    EXPECT_EQ(PageOf(m_wnd)->m_ayKeys, (std::vector<int>{40}));
}

TEST_F(QuoteWindow, AGoneViewIsNotCalled)
{
    // The inner scope destroys the view while the window still lives. Afterwards the window's view
    // pointer must read null, and the two calls that would use it must do nothing.
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    {
        CountingView passing;
        m_wnd.SetView(&passing);
        m_wnd.RefreshCtrl();
        EXPECT_EQ(passing.redraws, 1);
    }
    EXPECT_EQ(m_wnd.m_pView(), nullptr);
    m_wnd.RefreshCtrl();
    m_wnd.OnBackMsg(3438, &m_a, 20240105);
}

// The window holds at most one start on its view's busy indicator and ends
// it exactly once: by an answer under the key it was raised for, by a new
// key that no request follows once the loop turns, when the link fails or
// closes, or when the window leaves it. A later request takes the start
// over; a push, a late answer, a reply to the old key, a tapped cell's back
// message or a page's stop outside an answer end nothing. Steps: a ask with
// the indicator, r answer, o reply to the key before the last renewal,
// p push, n new key, N new key and a request in the same pass (each followed
// by a turn of the loop), f link failed, c link closed, d window leaves,
// t a tap's back message and a page's stop, x the indicator tapped away or
// replaced (the view holds the start no more: the next request raises it
// again, and its answer lowers it).
TEST_F(QuoteWindow, EachBusyStartOfTheWindowEndsExactlyOnce)
{
    // Each string is played step by step on a fresh window. In "aNor" the ask raises the
    // indicator, the renewed key with its request keeps it, the reply to the old key is ignored
    // and the right answer ends it: one start, one stop.
    const struct
    {
        const char* steps;
        int starts;
        int stops;
    } cases[] = {
        {"ar", 1, 1},   {"aar", 1, 1}, {"arr", 1, 1}, {"r", 0, 0},    {"ap", 1, 0},    {"apr", 1, 1},  {"at", 1, 0},
        {"atr", 1, 1},  {"afr", 1, 1}, {"acr", 1, 1}, {"adr", 1, 1},  {"an", 1, 1},    {"ano", 1, 1},  {"aNo", 1, 0},
        {"aNor", 1, 1}, {"aNn", 1, 1}, {"ara", 2, 1}, {"arar", 2, 2}, {"afar", 2, 2},  {"n", 0, 0},    {"aNNr", 1, 1},
        {"ax", 1, 0},   {"axr", 1, 1}, {"axa", 2, 0}, {"axar", 2, 1}, {"axaar", 2, 1}, {"axNr", 2, 1}, {"axaxar", 3, 1},
    };
    for (const auto& c : cases)
    {
        QMVCMsgWnd wnd;
        wnd.SetSender([](const QByteArray&) { return true; });
        wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
        CountingView view;
        wnd.SetView(&view);
        uint32_t oldKey = uint32_t(wnd.CommKey());
        const char ask[] = "ask";
        CNI_General event;
        for (const char* step = c.steps; *step; ++step)
        {
            switch (*step)
            {
            case 'a':
                // The third argument asks for the busy indicator.
                wnd.SendData(ask, 3, true);
                break;
            case 'r':
                wnd.OnRecvData(RowsReply(uint32_t(wnd.CommKey()), {m_a}));
                break;
            case 'o':
                wnd.OnRecvData(RowsReply(oldKey, {m_a}));
                break;
            case 'p':
                wnd.OnRecvData(RowsReply(0, {m_a}, 0x0A01));
                break;
            case 'n':
            case 'N':
                // The key is saved before it is renewed, so that step o can answer the earlier
                // question.
                oldKey = uint32_t(wnd.CommKey());
                wnd.NewKey();
                if (*step == 'N')
                    wnd.SendData(ask, 3, true);
                // Whether a request follows a new key is settled only when the loop turns. Without
                // this call "an" would not get its stop.
                QCoreApplication::processEvents();
                break;
            case 'f':
            case 'c':
                event.m_nEvent = *step == 'f' ? QMVCommEvent::ConnectFailed : QMVCommEvent::Disconnected;
                wnd.OnCommNotify(nullptr, &event);
                break;
            case 'd':
                wnd.DropProcess();
                break;
            case 't':
                wnd.OnBackMsg(3813);
                wnd.StopProcess();
                break;
            case 'x':
                // The view forgets its start without telling the window.
                view.held = 0;
                break;
            }
        }
        EXPECT_EQ(view.starts, c.starts) << c.steps;
        EXPECT_EQ(view.stops, c.stops) << c.steps;
        // With step x a start can vanish without a stop, so the difference of the counts no longer
        // tells whether the indicator is up. In "axa" two starts and no stop leave one held, so
        // the view's own count is used.
        const bool raised = std::strchr(c.steps, 'x') ? view.held > 0 : c.starts > c.stops;
        EXPECT_EQ(wnd.IsProcessing(), raised) << c.steps;
    }
}

// Other connection events end nothing; a stock change whose request is due
// keeps the start for that request, which ends it when it does not take it.
TEST_F(QuoteWindow, AStockChangeKeepsTheStartUntilItsRequestIsSent)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    const char ask[] = "ask";
    m_wnd.SendData(ask, 3, true);
    CNI_General event;
    for (int other : {QMVCommEvent::Connecting, QMVCommEvent::SessionReady, QMVCommEvent::DataSent})
    {
        event.m_nEvent = other;
        m_wnd.OnCommNotify(nullptr, &event);
    }
    EXPECT_TRUE(m_wnd.IsProcessing());
    qmv::Clock::setManual(true);
    // The new stock brings a new key. The request scheduled next is what keeps the start alive
    // through the turn of the loop below.
    m_wnd.SetStock(&m_b);
    m_wnd.GetFenShiObj()->RequestDataLater();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_wnd.IsProcessing()) << "the new stock's request is due";
    // The delay runs out and the request is sent. It does not take the start over, so the window
    // has to end it here and exactly once.
    qmv::Clock::advance(10);
    qmv::Clock::setManual(false);
    EXPECT_FALSE(m_wnd.IsProcessing()) << "that request was sent without the indicator";
    EXPECT_EQ(m_view.starts, 1);
    EXPECT_EQ(m_view.stops, 1);
}

// No Create has been called, so there is no container and no page. Every call has to return null
// or false and send nothing.
TEST_F(QuoteWindow, WithoutAContainerEverythingIsQuiet)
{
    EXPECT_EQ(m_wnd.GetFenShiObj(), nullptr);
    EXPECT_EQ(m_wnd.GetCurrentStock(), nullptr);
    EXPECT_FALSE(m_wnd.RequestData(&m_a));
    EXPECT_FALSE(m_wnd.OnRecvData(RowsReply(uint32_t(m_wnd.CommKey()), {m_a})));
    EXPECT_FALSE(m_wnd.OnMouseMove(0, {1, 1}, {0, 0}));
    EXPECT_FALSE(m_wnd.GetDrawCurLineFlag());
    EXPECT_FALSE(m_wnd.OnViewScale(true));
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(QuoteWindow, AutoPushFollowsTheStyleAndTheTunnel)
{
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    // The first stock is listed twice and must be asked for once, so three entries make two codes.
    const CodeInfo codes[] = {m_a.m_ciStockCode, m_a.m_ciStockCode, m_b.m_ciStockCode};
    EXPECT_TRUE(m_wnd.SendAuotPushData(codes));
    const auto ask = qmv::ReadAskData(m_sent.back());
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->head.m_nType, QMVQuoteType::RT_AUTOPUSH);
    EXPECT_EQ(ask->codes.size(), 2u);
    // An empty list is still sent as a request, the second of the two packets counted at the end.
    EXPECT_TRUE(m_wnd.SendAuotPushData({}));
    // The flag is global and is cleared again right after the check.
    g_bUseWap = true;
    EXPECT_FALSE(m_wnd.SendAuotPushData(codes));
    g_bUseWap = false;
    g_pDefStyle->m_nAutoPush = 0;
    EXPECT_FALSE(m_wnd.SendAuotPushData(codes));
    g_pDefStyle.reset();
    // The two refused calls have sent nothing.
    EXPECT_EQ(m_sent.size(), 2u);
}

// The pages share the window's records: the stock they hold, given again,
// reaches only the page on show, so a page behind it cannot clear them.
TEST_F(QuoteWindow, TheSameStockAgainReachesOnlyThePageOnShow)
{
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a);
    QMVCFenShiObj* container = m_wnd.GetFenShiObj();
    // Both pages come from the fixture and are RowPage objects, which record each stock they are
    // given.
    auto* shown = static_cast<RowPage*>(container->m_pFenSelObj());
    auto* behind = static_cast<RowPage*>(container->m_pTechSelObj());
    ASSERT_TRUE(shown && behind && shown != behind);
    const auto given = [](const RowPage* page) { return page->m_ayStocks.size(); };
    const size_t shownBefore = given(shown);
    const size_t behindBefore = given(behind);
    ASSERT_GT(behindBefore, 0u) << "every page has the stock once";

    m_wnd.SetStock(&m_a);
    // The same stock again adds one entry on the page on show and none behind it. A different
    // stock, given below, reaches both.
    EXPECT_EQ(given(shown), shownBefore + 1);
    EXPECT_EQ(given(behind), behindBefore);

    m_wnd.SetStock(&m_b);
    EXPECT_EQ(given(shown), shownBefore + 2);
    ASSERT_EQ(given(behind), behindBefore + 1);
    EXPECT_EQ(CodeText(behind->m_ayStocks.back()), "000001");
}

TEST_F(QuoteWindow, TheContainerHoldsTheChartPagesOfItsKind)
{
    // A list window holds a report page and a technical chart but no intraday page; the chart
    // window below has an intraday page and no report.
    m_wnd.Create({0, 0, 400, 300}, 2677, nullptr);
    const QMVCFenShiObj* list = m_wnd.GetFenShiObj();
    EXPECT_TRUE(list->IsReportPage());
    EXPECT_NE(list->m_pReport(), nullptr);
    EXPECT_EQ(list->m_pFenSelObj(), nullptr);
    EXPECT_NE(list->m_pTechSelObj(), nullptr);

    QMVCMsgWnd chart;
    chart.Create({0, 0, 400, 300}, 1701, nullptr);
    QMVCFenShiObj* container = chart.GetFenShiObj();
    ASSERT_NE(container->m_pFenSelObj(), nullptr);
    EXPECT_EQ(container->m_pReport(), nullptr);
    EXPECT_FALSE(container->GetOtherState());
    container->setOtherState(true);
    EXPECT_TRUE(container->GetOtherState());
    chart.SetRect({0, 0, 200, 100});
    // A new window rectangle is passed down to the page.
    EXPECT_EQ(container->m_pFenSelObj()->GetRect(), (QMVCVugRect{0, 0, 200, 100}));
}

TEST(QuoteBase, ChildrenAreOwnedAndWalkedInOrder)
{
    QMVCBase root({0, 0, 10, 10}, nullptr, nullptr);
    EXPECT_TRUE(root.IsShow());
    EXPECT_FALSE(root.IsCanRecvAutoPush());
    QMVCBase* first = root.AddObj(std::make_unique<QMVCBase>(QMVCVugRect{}, nullptr, nullptr));
    root.AddObj(std::make_unique<QMVCBase>(QMVCVugRect{}, nullptr, nullptr));
    // A null child is refused and not counted, so the count stays at 2.
    EXPECT_EQ(root.AddObj(nullptr), nullptr);
    EXPECT_EQ(root.GetObjCount(), 2);
    EXPECT_EQ(root.GetAtObj(0), first);
    EXPECT_EQ(first->m_pParent, &root);
    // Indexes outside the list give null at either end.
    EXPECT_EQ(root.GetAtObj(2), nullptr);
    EXPECT_EQ(root.GetAtObj(-1), nullptr);
    // Pushes are taken only once the state is Pushed; a new object refuses them.
    root.setM_nCommState(QMVCommState::Pushed);
    EXPECT_TRUE(root.IsCanRecvAutoPush());
    EXPECT_FALSE(root.RequestData(nullptr));
    root.Delete();
    EXPECT_EQ(root.GetObjCount(), 0);
}

TEST_F(QuoteWindow, PanelsFollowTheDisplayModeAndThePage)
{
    // The factories are static and serve every window made from now on, so the test has to clear
    // them again at its end. Plain base objects are enough, as only their presence and rectangle
    // are checked.
    for (int i = 0; i < int(QMVPanelRole::Count); ++i)
        QMVCMsgWnd::SetPanelFactory(QMVPanelRole(i), [](const QMVCVugRect& rect, QMVCMsgWnd* wnd)
                                    { return std::make_unique<QMVCBase>(rect, wnd, nullptr); });
    const struct
    {
        int menu;
        uint16_t mode;
        bool now, box, bottom;
    } cases[] = {
        {1701, QMVShowMode::NormalTrend, false, true, false}, {1701, QMVShowMode::Trace, true, false, false},
        {1701, QMVShowMode::NewPrice, true, false, false},    {1701, QMVShowMode::HistoryTrend, false, true, true},
        {1701, QMVShowMode::DuiLie, true, false, false},      {1701, QMVShowMode::SplitNewPrice, false, false, true},
        {2676, QMVShowMode::Trace, false, false, false},      {2676, QMVShowMode::NormalTrend, false, true, false},
    };
    for (const auto& c : cases)
    {
        QMVCMsgWnd wnd;
        // Set before Create, since the choice of panels is made there.
        wnd.setM_ShowNowAndTrace(c.mode);
        wnd.Create({0, 0, 400, 300}, c.menu, nullptr);
        EXPECT_EQ(wnd.GetNowAndTrace() != nullptr, c.now) << c.mode;
        EXPECT_EQ(wnd.GetTraceBox() != nullptr, c.box) << c.mode;
        EXPECT_EQ(wnd.GetTraceBottom() != nullptr, c.bottom) << c.mode;
        if (wnd.GetTraceBox())
        {
            // The cursor box is a strip 23 high across the window's full width.
            EXPECT_EQ(wnd.GetTraceBox()->GetRect(), (QMVCVugRect{0, 0, 400, 23}));
        }
    }
    // The display setting "WANTHEAD" leaves the charts without a cursor box.
    QTemporaryDir dir;
    // The global style is moved aside and put back afterwards, so that other tests see the one
    // they had. Its settings file lies in a temporary directory that goes away with the test.
    auto saved = std::move(g_pDefStyle);
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    ASSERT_TRUE(g_pDefStyle->Init(dir.filePath(QStringLiteral("SysParam.cfg"))));
    g_pDefStyle->m_pParam->SetGifWanthead(1);
    QMVCMsgWnd headless;
    headless.Create({0, 0, 400, 300}, 1701, nullptr);
    EXPECT_EQ(headless.GetTraceBox(), nullptr);
    g_pDefStyle = std::move(saved);
    for (int i = 0; i < int(QMVPanelRole::Count); ++i)
        QMVCMsgWnd::SetPanelFactory(QMVPanelRole(i), {});
}

TEST_F(QuoteWindow, TicksArePagedOnlyInTheirModes)
{
    // The mode alone decides: Trace shows ticks and yet does not page them, and ZhuBi pages the
    // level-two ticks but not the plain ones.
    const struct
    {
        uint16_t mode;
        bool trace, level;
    } cases[] = {{QMVShowMode::Trace, false, false},
                 {QMVShowMode::TraceAndNow, true, false},
                 {QMVShowMode::LevelTrace, true, false},
                 {QMVShowMode::ZhuBi, false, true}};
    for (const auto& c : cases)
    {
        QMVCMsgWnd wnd;
        wnd.setM_ShowNowAndTrace(c.mode);
        wnd.Create({0, 0, 400, 300}, 1701, nullptr);
        EXPECT_EQ(wnd.RequestTrace(1), c.trace) << c.mode;
        EXPECT_EQ(wnd.RequestLevelTrace(2), c.level) << c.mode;
    }
    // This window was never created, so it refuses to page and reports zero rows and no earlier
    // date.
    EXPECT_FALSE(m_wnd.RequestTrace(1));
    EXPECT_EQ(m_wnd.GetCanShowTraceCount(), 0);
    EXPECT_EQ(m_wnd.GetPreHisActiveDate(), 0);
}

// A new call to RequestDataLater starts the delay of 10 afresh and replaces the waiting request.
// Quick changes of stock therefore end in one packet.
TEST_F(QuoteWindow, TheContainersDelayedRequestRunsOnceAfterTheLastChange)
{
    qmv::Clock::setManual(true);
    m_wnd.Create({0, 0, 400, 300}, 1701, &m_a, nullptr, 0, 1);
    m_wnd.GetFenShiObj()->RequestDataLater();
    qmv::Clock::advance(5);
    m_wnd.SetStock(&m_b);
    m_wnd.GetFenShiObj()->RequestDataLater();
    // This is 14 after the first call but only 9 after the second. A delay that did not restart
    // would have sent a packet by now.
    qmv::Clock::advance(9);
    EXPECT_TRUE(m_sent.empty());
    qmv::Clock::advance(1);
    qmv::Clock::setManual(false);
    ASSERT_EQ(m_sent.size(), 1u);
    const auto ask = qmv::ReadAskData(m_sent[0]);
    ASSERT_TRUE(ask && ask->codes.size() == 1);
    // The stock is read when the delay ends, so the request names the one set last.
    EXPECT_EQ(CodeText(ask->codes[0]), "000001");
}
