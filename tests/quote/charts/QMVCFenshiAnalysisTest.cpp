// The intraday page: its series, requests, replies, pushes and tick lists.
#include "FenshiSupport.h"
#include "net/QMVCommEvents.h"
#include "platform/Clock.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVStockTypeEx.h"

namespace
{
std::vector<int32_t> First(const std::vector<int32_t>& values, int n)
{
    // The list must hold at least n values, since the end is not checked.
    return {values.begin(), values.begin() + n};
}

// A chart's information marks answered for the stock: one item at 9:45.
void AnswerMarks(QMVInfoMine& mine, const StockUserInfo& stock)
{
    // The request has to come first, as it makes the client that the item is put into.
    // GetInfoDataSucc then stands for the arrival of the answer.
    mine.RequestData(&stock);
    QMVImforItem item;
    item.m_nIsIndex = 0;
    // The time of the item is read from this field: 09:45 is 15 minutes after 09:30, which is the
    // 15 that Answered gives in a later test.
    item.m_newsSubCount = QStringLiteral("09:45");
    mine.Client()->m_ayData.push_back(item);
    mine.GetInfoDataSucc();
}
} // namespace

TEST_F(FenshiFixture, ArraysAreSizedByTheDayAndGrowInStepsOf60)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    // The range of 241 is the 240 trading minutes and one more for the opening minute.
    EXPECT_EQ(page.m_nCurFenShiRang, 241);
    EXPECT_EQ(page.m_nValueNum, 0);
    EXPECT_EQ(page.m_uTraceCount, 16); // no tick panel: the default

    // A 300-point reply for a 240-minute market is dropped whole.
    std::vector<TrendPoint> day(300, {1000, 100});
    // 300 points do not fit into 241 places. The reply is refused before anything is stored, so
    // the count stays 0 instead of showing a cut-off day.
    EXPECT_FALSE(page.UpDateTrend(Trend(day)));
    EXPECT_EQ(page.m_nValueNum, 0);
    // Growth keeps what was there, in steps of 60.
    page.m_pPriceValues[5] = 77;
    // The wanted 271 is met by one step, 241 + 60 = 301. The 77 planted at index 5 shows that the
    // old values are carried over, and the open interest array grows along with the prices.
    page.ChangeFenShiRang(3, 271);
    EXPECT_EQ(page.m_nCurFenShiRang, 301);
    EXPECT_EQ(page.m_pPriceValues[5], 77);
    EXPECT_EQ(page.m_pChiCangValues.size(), 301u);

    EXPECT_EQ(QMVCFenshiAnalysis::GetMarketDataLen(0x3000), 241);
    EXPECT_TRUE(QMVCFenshiAnalysis::MakeLevelMarket(0x1101));
    for (uint16_t type : {0x1100, 0x110E, 0x2101})
        EXPECT_FALSE(QMVCFenshiAnalysis::MakeLevelMarket(type)) << type;
    EXPECT_EQ(page.GetNewTime(), "");
}

TEST_F(FenshiFixture, TrendVolumesAreRunningTotalsOutsideHongKong)
{
    const struct
    {
        uint16_t type;
        const char* code;
        std::vector<int32_t> volumes, prices, averages;
    } cases[] = {
        {0x1101, "600000", {100, 0, 150}, {1000, 1000, 1010}, {1000, 1000, 1006}},
        {0x2000, "00700", {100, 100, 250}, {1000, 1000, 1010}, {1000, 1000, 1006}},
    };
    for (const auto& c : cases)
    {
        QMVCFenshiAnalysis& page = Open(c.type, c.code, 0, 1000, 0, false);
        // The second minute has the price 0 and takes over the 1000 before it. For 0x1101 the
        // totals 100, 100, 250 become the volumes 100, 0, 150, and the last average is (100 * 1000
        // + 150 * 1010) / 250 = 1006. For 0x2000 the numbers are stored as they come.
        ASSERT_TRUE(page.UpDateTrend(Trend({{1000, 100}, {0, 100}, {1010, 250}})));
        EXPECT_EQ(First(page.m_pChengJiaoValues, 3), c.volumes) << c.code;
        EXPECT_EQ(First(page.m_pPriceValues, 3), c.prices) << c.code;
        EXPECT_EQ(First(page.m_pAvePriceValues, 3), c.averages) << c.code;
        EXPECT_EQ(First(page.m_pLiangBiValues, 3), (std::vector<int32_t>{0, 0, 0})); // no five-day volume
        EXPECT_EQ(page.m_nCommState, QMVCommState::Full);
    }
    // A first minute without trade takes the reference price.
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    // The second argument is the reference price of the reply. It differs from the 1000 given to
    // Open, so the check tells which of the two fills the empty first minute.
    ASSERT_TRUE(page.UpDateTrend(Trend({{0, 0}, {1020, 10}}, 990)));
    EXPECT_EQ(page.m_pPriceValues[0], 990);
}

TEST_F(FenshiFixture, TheVolumeRatioCountsTheWholeDay)
{
    // 1200000 shares by the last of 120 minutes against 50000 hands a day:
    // 0.48, kept in hundredths.
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 50000, false);
    // 1200000 shares are 12000 hands, or 100 a minute over 120 minutes. The daily 50000 hands are
    // about 208.3 a minute over 240, and 100 / 208.3 is 0.48. Dividing the daily figure by the
    // elapsed minutes instead would give a much smaller ratio.
    std::vector<TrendPoint> points(120, {1000, 0});
    points.back().volume = 1200000;
    ASSERT_TRUE(page.UpDateTrend(Trend(points)));
    EXPECT_EQ(page.m_pLiangBiValues[119], 48);
    // The first push keeps the same scale.
    ASSERT_TRUE(page.UpdateAutoPush(Push(119, 30, 1000, 1200000)));
    EXPECT_EQ(page.m_pLiangBiValues[119], 48);
}

TEST_F(FenshiFixture, BuyAndSellPowerSurvivesTheTrendThatFollowsIt)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    // The pane is chosen before the reply, because the trend that follows keeps the buy and sell
    // figures just while this pane is on show.
    page.SetStock(&m_stock, QMVLiangBiType::BuySell);
    auto power = Head(QMVQuoteType::RT_BUYSELLPOWER);
    // Two minutes follow the count, each as a buy and a sell figure: 500 and 300, then 700 and
    // 200.
    power.i16(2).i16(0).i32(500).i32(300).i32(700).i32(200);
    ASSERT_TRUE(page.UpdateBuySellPower(power.take()));
    ASSERT_TRUE(page.UpDateTrend(Trend({{1000, 10}, {1001, 20}})));
    EXPECT_EQ(First(page.m_pBuyValues, 2), (std::vector<int32_t>{500, 700}));
    EXPECT_EQ(First(page.m_pSellValues, 2), (std::vector<int32_t>{300, 200}));
    // The scale comes from the difference of the two sides, 200 and then 500, and not from the
    // largest figure, 700.
    EXPECT_EQ(page.m_pLiangBi->m_lMax, 500);

    // With another pane a trend clears them; a power reply of none too.
    page.SetStock(&m_stock, QMVLiangBiType::LiangBi);
    ASSERT_TRUE(page.UpDateTrend(Trend({{1000, 10}})));
    EXPECT_EQ(page.m_pBuyValues[0], 0);
}

TEST_F(FenshiFixture, FinanceFiguresAreTakenFromTheirPositions)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    const auto reply = [&](uint32_t selector, const std::vector<float>& figures)
    {
        auto out = Head(QMVQuoteType::RT_FINANCE);
        out.u32(selector).u32(uint32_t(figures.size()));
        for (float f : figures)
            out.put(f);
        return out.take();
    };
    // The other figures are filled with 1, so a value read from a wrong position shows up as 1 in
    // the checks.
    std::vector<float> all(39, 1.0f);
    all[8] = 5000.0f; // circulating shares
    all[34] = 0.25f;  // earnings per share
    ASSERT_TRUE(page.UpdateCaiwuData(reply(0x7FFFFFFF, all)));
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuLiuTong, 5000.0f);
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuStockFY, 0.25f);
    // All the figures are read by position whatever the selector says.
    all[8] = 6000.0f;
    ASSERT_TRUE(page.UpdateCaiwuData(reply(0, all)));
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuLiuTong, 6000.0f);
    // A reply with a single figure puts it into the circulating shares, here with the selector
    // 0x7FFFFFFF and below with 8. A reply without figures is refused.
    ASSERT_TRUE(page.UpdateCaiwuData(reply(0x7FFFFFFF, {7.0f})));
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuLiuTong, 7.0f);
    ASSERT_TRUE(page.UpdateCaiwuData(reply(8, {9.0f})));
    EXPECT_FLOAT_EQ(m_wnd->m_fCaiWuLiuTong, 9.0f);
    EXPECT_FALSE(page.UpdateCaiwuData(reply(8, {})));
}

TEST_F(FenshiFixture, RequestsFollowTheStockAndItsPanes)
{
    const auto types = [&](uint16_t type, const char* code, int pane, uint16_t mode = 0)
    {
        // The list is emptied first, so packets of the case before do not count.
        m_sent.clear();
        QMVCFenshiAnalysis& page = Open(type, code, mode, 1000, 0, false);
        page.SetStock(&m_stock, pane);
        if (pane == 0)
            page.m_pLiangBi->Show(false);
        page.RequestData(&m_stock);
        return SentTypes();
    };
    using V = std::vector<uint16_t>;
    // The lists are compared with their order. 0x050C leads in each of these cases; pane 2 puts
    // 0x0303 before 0x0301, the index asks 0x0702 in place of 0x0301, and the mode LevelTrace adds
    // 0x060C at the end.
    EXPECT_EQ(types(0x1101, "600000", 1), (V{0x050C, 0x0301}));
    EXPECT_EQ(types(0x1101, "600000", 2), (V{0x050C, 0x0303, 0x0301}));
    EXPECT_EQ(types(0x1100, "1A0001", 0), (V{0x050C, 0x0702}));
    // This looks at the page of the index case just run, so it has to stand before the next call
    // opens another stock.
    EXPECT_EQ(Page().m_pPrice->GetStockType(), QMVFenshiStockType::MajorIndex);
    EXPECT_EQ(types(0x4301, "IF01", 0), (V{0x050C, 0x060B, 0x060B, 0x0301}));
    EXPECT_EQ(types(0x1101, "600000", 0, QMVShowMode::LevelTrace), (V{0x050C, 0x0301, 0x060C}));

    // The tick request of mode 15: 44 ticks from position 0.
    const auto last = qmv::SplitUnionPack(m_sent.back())->back();
    // The size is asserted before the copies below, which read the count at byte 28 and the start
    // at byte 30.
    ASSERT_EQ(last.size(), 36);
    int16_t count = 0, start = 0;
    std::memcpy(&count, last.constData() + 28, 2);
    std::memcpy(&start, last.constData() + 30, 2);
    EXPECT_EQ(count, 44);
    EXPECT_EQ(start, 0);
}

TEST_F(FenshiFixture, TickPagesMoveByDirection)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    // Sets the current offset, asks for a page of 11 ticks and reads the start position out of the
    // request at byte 30.
    const auto start = [&](int direction, uint16_t offset)
    {
        page.m_nOffset = offset;
        const QByteArray request = page.RequestTrace(&m_stock, direction, 11, false, 1);
        int16_t value = 0;
        std::memcpy(&value, request.constData() + 30, 2);
        return value;
    };
    // 65530 + 11 is more than 16 bits hold, so the start goes to 0 and not to the wrapped sum 5.
    // From 10 the next page starts at 21; going back from 5 would give -6 and stops at 0. The
    // latest page is asked for with -1.
    EXPECT_EQ(start(QMVCFenshiAnalysis::kTraceForward, 65530), 0);
    EXPECT_EQ(start(QMVCFenshiAnalysis::kTraceForward, 10), 21);
    EXPECT_EQ(start(QMVCFenshiAnalysis::kTraceBack, 5), 0);
    EXPECT_EQ(start(QMVCFenshiAnalysis::kTraceLatest, 5), -1);
    EXPECT_EQ(start(QMVCFenshiAnalysis::kTraceStay, 5), 5);
    const StockUserInfo index = Stock(0x1100, "000001");
    EXPECT_TRUE(page.RequestLevelTrace(&index, 4, 11, false, 1).isEmpty());

    // A forward reply of 11 ticks at 65530 wraps the offset to 0.
    page.m_uTraceCount = 11;
    page.m_nOffset = 65530;
    // The reply does not say which way the page moved. The direction left by the request does, so
    // it is set by hand here.
    page.m_nDirction = QMVCFenshiAnalysis::kTraceForward;
    std::vector<StockTick> ticks;
    ticks.reserve(11);
    for (int i = 0; i < 11; ++i)
        ticks.push_back(Tick(570 + i, 1000, 100 * (i + 1), 999, 1001));
    page.UpDateLimitTick(Ticks(QMVQuoteType::RT_STOCKTICK, ticks));
    EXPECT_EQ(page.m_nOffset, 0);
    // Slot 10 holds the last of the 11 ticks, whose total is 100 * 11. The unary plus makes a
    // plain value of the field, so EXPECT_EQ does not bind a reference to it.
    EXPECT_EQ(+m_wnd->m_ptraData[10].m_lCurrent, 1100u);
}

TEST_F(FenshiFixture, AFullTickPageKeepsOnlyItsValidTail)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    page.m_uTraceCount = 11;
    std::vector<StockTick> ticks;
    ticks.reserve(11);
    for (int i = 0; i < 11; ++i)
        ticks.push_back(Tick(570 + i, 1000, 100 * (i + 1), 999, 1001));

    auto late = ticks;
    // A day has 1440 minutes, so 1441 is no valid time. The ticks kept are those after the last
    // invalid one, and here that is the last tick itself: nothing is left.
    late.back().m_nTime = 1441;
    page.UpDateLimitTick(Ticks(QMVQuoteType::RT_STOCKTICK, late));
    EXPECT_EQ(+m_wnd->m_ptraData[0].m_lCurrent, 0u);

    auto unpriced = ticks;
    // A tick without any price is invalid too. With index 7 out, the ticks 8, 9 and 10 move to the
    // front with the totals 900, 1000 and 1100, and slot 3 stays empty.
    unpriced[7].m_lNewPrice = unpriced[7].m_lBuyPrice = unpriced[7].m_lSellPrice = 0;
    page.UpDateLimitTick(Ticks(QMVQuoteType::RT_STOCKTICK, unpriced));
    EXPECT_EQ(+m_wnd->m_ptraData[0].m_lCurrent, 900u);
    EXPECT_EQ(+m_wnd->m_ptraData[2].m_lCurrent, 1100u);
    EXPECT_EQ(+m_wnd->m_ptraData[3].m_lCurrent, 0u);
}

TEST_F(FenshiFixture, PushesExtendTheDay)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", QMVShowMode::Trace, 1000, 0, false);
    // Without a trend there is no earlier total to take a minute's volume from, so the push is
    // refused.
    EXPECT_FALSE(page.UpdateAutoPush(Push(3, 0, 1000, 100))); // before the trend
    std::vector<TrendPoint> points;
    points.reserve(8);
    for (int i = 0; i < 8; ++i)
        points.push_back({1000 + i, uint32_t(100 * (i + 1))});
    ASSERT_TRUE(page.UpDateTrend(Trend(points)));
    page.m_uTraceCount = 11;

    // Minutes 8 and 9 had no push: they carry the price with no volume.
    ASSERT_TRUE(page.UpdateAutoPush(Push(10, 5, 1020, 1000)));
    // The push is for minute 10 and the trend ended at minute 7, so the count becomes 11. Minutes
    // 8 and 9 repeat the last price, 1007, and the volume of minute 10 is the new total less the
    // last one, 1000 - 800 = 200.
    EXPECT_EQ(page.m_nValueNum, 11);
    EXPECT_EQ(First(page.m_pPriceValues, 11).back(), 1020);
    EXPECT_EQ(page.m_pPriceValues[8], 1007);
    EXPECT_EQ(page.m_pChengJiaoValues[9], 0);
    EXPECT_EQ(page.m_pChengJiaoValues[10], 200);
    EXPECT_EQ(page.m_nCommState, QMVCommState::Pushed);
    // The short tick list takes the pushed tick right after its last one.
    EXPECT_EQ(+m_wnd->m_ptraData[0].m_lCurrent, 1000u);
    EXPECT_EQ(+m_wnd->m_ptraData[1].m_lCurrent, 0u);
    EXPECT_EQ(page.m_nOffset, 1);

    // The same total again changes no volume and adds no tick.
    ASSERT_TRUE(page.UpdateAutoPush(Push(10, 20, 1021, 1000)));
    // The price of this push is new but its total is still 1000. A tick stands for a trade, so the
    // list and its offset stay as they were.
    EXPECT_EQ(page.m_pChengJiaoValues[10], 200);
    EXPECT_EQ(+m_wnd->m_ptraData[1].m_lCurrent, 0u);
    EXPECT_EQ(page.m_nOffset, 1);
}

// A push that makes a new high or low widens the price scale at once, so the
// line stays inside the chart.
TEST_F(FenshiFixture, APushedNewHighOrLowWidensTheScale)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    std::vector<TrendPoint> points;
    points.reserve(8);
    for (int i = 0; i < 8; ++i)
        points.push_back({1000 + i, uint32_t(100 * (i + 1))});
    ASSERT_TRUE(page.UpDateTrend(Trend(points)));
    // The arguments are minute, second, price, total, open interest, day's high and day's low.
    // Against the reference 1000 the high is 7 away and the low 5, so the scale has to reach at
    // least 7.
    ASSERT_TRUE(page.UpdateAutoPush(Push(8, 0, 1007, 900, 0, 1007, 995)));
    const int32_t before = page.m_pPrice->m_lMaxDiff;
    EXPECT_GE(before, 7);
    ASSERT_TRUE(page.UpdateAutoPush(Push(9, 0, 1060, 1000, 0, 1060, 995)));
    // The high of 1060 is 60 from the reference. The low of 900 in the next push is 100 away and
    // widens the same value, since the scale is one distance used both up and down.
    EXPECT_GE(page.m_pPrice->m_lMaxDiff, 60);
    ASSERT_TRUE(page.UpdateAutoPush(Push(10, 0, 900, 1100, 0, 1060, 900)));
    EXPECT_GE(page.m_pPrice->m_lMaxDiff, 100);
}

// Every index, main or not, lists its pushed trades beside its price.
TEST_F(FenshiFixture, PushedIndexTradesJoinTheTickList)
{
    const struct
    {
        const char* code;
        int kind;
    } cases[] = {{"1B0020", QMVFenshiStockType::Index},
                 {"1A0003", QMVFenshiStockType::Index},
                 {"1A0001", QMVFenshiStockType::MajorIndex}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        QMVCFenshiAnalysis& page = Open(0x1100, c.code, QMVShowMode::Trace, 300000, 0, false);
        page.m_pPrice->SetStockType(c.kind);
        // No trend is delivered in this test. The state is set by hand in its place, since a push
        // that comes before the trend is refused.
        page.setM_nCommState(QMVCommState::Full);
        page.m_uTraceCount = 4;
        const auto push = [&](int minute, int32_t price, uint32_t total)
        { return page.UpdateAutoPush(Push(minute, 10, price, total)); };
        // The totals go from 5000 to 5001, so even a growth of one makes a tick. An index has no
        // bid or ask in the push, and its tick takes the price for both. The third push has
        // another price but the same total, which leaves slot 1 at 300200.
        ASSERT_TRUE(push(5, 300100, 5000));
        ASSERT_TRUE(push(6, 300200, 5001));
        // The same total again is no trade.
        ASSERT_TRUE(push(6, 300300, 5001));
        EXPECT_EQ(+m_wnd->m_ptraData[0].m_lCurrent, 5000u);
        EXPECT_EQ(+m_wnd->m_ptraData[1].m_nTime, 6);
        EXPECT_EQ(+m_wnd->m_ptraData[1].m_lNewPrice, 300200);
        EXPECT_EQ(+m_wnd->m_ptraData[1].m_lBuyPrice, 300200);
        EXPECT_EQ(+m_wnd->m_ptraData[1].m_lSellPrice, 300200);
        EXPECT_EQ(+m_wnd->m_ptraData[1].m_lCurrent, 5001u);
        EXPECT_EQ(+m_wnd->m_ptraData[2].m_lCurrent, 0u);
        EXPECT_EQ(page.m_nOffset, 2);
    }
}

TEST_F(FenshiFixture, ANewDayStartsItsAverageAfresh)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    std::vector<TrendPoint> day;
    day.reserve(241);
    for (int i = 0; i < 241; ++i)
        day.push_back({2000, uint32_t(1000 * (i + 1))});
    ASSERT_TRUE(page.UpDateTrend(Trend(day)));
    EXPECT_EQ(page.m_pAvePriceValues[240], 2000);
    // Minute 0 after a full day starts the next one. Its total of 300 is far below the 241000
    // reached before, so the volume is 300 itself and not a difference. The average is 1500 from
    // this push alone; with the old day's turnover in it, it would stay near 2000.
    ASSERT_TRUE(page.UpdateAutoPush(Push(0, 0, 1500, 300)));
    EXPECT_EQ(page.m_nValueNum, 1);
    EXPECT_EQ(page.m_pAvePriceValues[0], 1500);
    EXPECT_EQ(page.m_pChengJiaoValues[0], 300);
}

// A chart made anew shows only the day's own answered marks: none after
// midnight, the day rolled over by a push, or the quote link lost.
TEST_F(FenshiFixture, AnsweredMarksAreForgottenWithTheirDay)
{
    // The answers are shared by all charts of the process, so those left by earlier tests are
    // dropped first.
    QMVInfoMine::ForgetAnswers();
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    const CodeInfo& code = m_stock.m_ciStockCode;
    {
        QMVInfoMine mine;
        AnswerMarks(mine, m_stock);
        EXPECT_EQ(QMVInfoMine::Answered(code), (std::vector<int>{15}));
        qmv::Clock::setManual(true);
        // The clock moves a whole day without any call to the page or the marks, so Answered has
        // to compare the day of the answer itself when it is asked.
        qmv::Clock::advance(qint64(24) * 3600 * 1000);
        EXPECT_TRUE(QMVInfoMine::Answered(code).empty());
        // The chart's client still holds yesterday's answer: it is not
        // brought back as today's.
        mine.clearData();
        mine.RequestData(&m_stock);
        EXPECT_TRUE(QMVInfoMine::Answered(code).empty());
        EXPECT_EQ(mine.m_count(), 0);
        // The real clock comes back before the next block, whose answer has to count as one of
        // today.
        qmv::Clock::setManual(false);
    }
    {
        QMVInfoMine mine;
        AnswerMarks(mine, m_stock);
        std::vector<TrendPoint> day(241, {2000, 1000});
        ASSERT_TRUE(page.UpDateTrend(Trend(day)));
        // The full trend alone must not drop the marks. This makes sure that it is the push for
        // minute 0 that does.
        ASSERT_EQ(QMVInfoMine::Answered(code).size(), 1u);
        ASSERT_TRUE(page.UpdateAutoPush(Push(0, 0, 1500, 300))); // the next day's first minute
        EXPECT_TRUE(QMVInfoMine::Answered(code).empty());
        mine.clearData();
        mine.RequestData(&m_stock);
        EXPECT_TRUE(QMVInfoMine::Answered(code).empty());
    }
    // A lost link, a failed connection and a new session each end the answers. Each turn makes its
    // own marks and has them answered again, since the turn before has dropped them.
    for (const int event : {QMVCommEvent::Disconnected, QMVCommEvent::ConnectFailed, QMVCommEvent::SessionReady})
    {
        QMVInfoMine mine;
        AnswerMarks(mine, m_stock);
        ASSERT_EQ(QMVInfoMine::Answered(code).size(), 1u);
        CNI_General notice;
        notice.m_nEvent = event;
        m_wnd->OnCommNotify(nullptr, &notice);
        EXPECT_TRUE(QMVInfoMine::Answered(code).empty()) << event;
        mine.clearData();
        mine.RequestData(&m_stock);
        EXPECT_TRUE(QMVInfoMine::Answered(code).empty()) << event;
    }
}

// The chart asked again for its stock, as by every push, keeps the marks on
// show while they, its answer or its request still unanswered are of today
// and of the link in force, and asks nothing; an answer (with items or
// without) or a request of an older day or link drops them and asks once.
TEST_F(FenshiFixture, MarksOnShowGoOnlyWithAnOlderAnswer)
{
    enum class Age
    {
        Fresh,
        OlderDay,
        OlderLink
    };
    enum class Answer
    {
        Items,
        NoItems,
        None
    };
    // The column shown tells whether the marks are on the chart when it asks again, kept whether
    // it has any afterwards, and requests how many new ones five calls make. Without items there
    // is nothing to show, so those rows have shown as false. In the second row the marks were
    // cleared and come back from the stored answer without a request.
    const struct
    {
        Answer answer;
        Age age;
        bool shown;
        bool kept;
        int requests;
    } cases[] = {
        {Answer::Items, Age::Fresh, true, true, 0},         {Answer::Items, Age::Fresh, false, true, 0},
        {Answer::Items, Age::OlderDay, true, false, 1},     {Answer::Items, Age::OlderDay, false, false, 1},
        {Answer::Items, Age::OlderLink, true, false, 1},    {Answer::Items, Age::OlderLink, false, false, 1},
        {Answer::NoItems, Age::Fresh, false, false, 0},     {Answer::NoItems, Age::OlderDay, false, false, 1},
        {Answer::NoItems, Age::OlderLink, false, false, 1}, {Answer::None, Age::Fresh, false, false, 0},
        {Answer::None, Age::OlderDay, false, false, 1},     {Answer::None, Age::OlderLink, false, false, 1},
    };
    for (const auto& c : cases)
    {
        const auto label = ::testing::Message()
                           << "answer " << int(c.answer) << " age " << int(c.age) << " shown " << c.shown;
        QMVInfoMine::ForgetAnswers();
        QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
        ASSERT_TRUE(page.m_pInfoMine);
        QMVInfoMine& mine = *page.m_pInfoMine;
        if (c.answer == Answer::Items)
        {
            AnswerMarks(mine, m_stock);
            ASSERT_EQ(mine.m_count(), 1);
        }
        else
        {
            // For the answer None the request is left open: the client exists, but GetInfoDataSucc
            // is not called.
            mine.RequestData(&m_stock);
            ASSERT_TRUE(mine.Client());
            if (c.answer == Answer::NoItems)
                mine.GetInfoDataSucc();
        }
        // This takes the marks off the chart and leaves the client with its answer in place.
        if (!c.shown)
            mine.clearData();
        // The answer or request is aged after it was made, by a day on the clock or by a lost
        // link, so that it belongs to an older day or link when the page asks again.
        if (c.age == Age::OlderDay)
        {
            qmv::Clock::setManual(true);
            qmv::Clock::advance(qint64(24) * 3600 * 1000);
        }
        if (c.age == Age::OlderLink)
        {
            CNI_General notice;
            notice.m_nEvent = QMVCommEvent::Disconnected;
            m_wnd->OnCommNotify(nullptr, &notice);
        }
        int requests = 0;
        for (int i = 0; i < 5; ++i)
        {
            // A new request shows as a new client, so a change of the pointer is counted. With
            // five calls a result of 1 also proves that the request just made is not repeated by
            // the calls after it.
            const QMVCInfoBase* before = mine.Client();
            page.RequestData(nullptr);
            requests += mine.Client() != before ? 1 : 0;
        }
        EXPECT_EQ(mine.m_count() > 0, c.kept) << label;
        EXPECT_EQ(requests, c.requests) << label;
        qmv::Clock::setManual(false);
    }
}

// A chart's first request for a stock is the only one while it goes
// unanswered.
TEST_F(FenshiFixture, AnUnansweredFirstRequestIsNotRepeated)
{
    Open(0x1101, "600000", 0, 1000, 0, false);
    QMVInfoMine mine;
    int requests = 0;
    for (int i = 0; i < 5; ++i)
    {
        // Before the first call there is no client, so that call counts as the one request. The
        // other four find it unanswered and leave it in place.
        const QMVCInfoBase* before = mine.Client();
        mine.RequestData(&m_stock);
        requests += mine.Client() != before ? 1 : 0;
    }
    EXPECT_EQ(requests, 1);
}

TEST_F(FenshiFixture, FuturesKeepTheirOpenInterestOverQuietMinutes)
{
    QMVCFenshiAnalysis& page = Open(0x4301, "IF01", 0, 1000, 0, false);
    ASSERT_TRUE(page.UpDateTrend(Trend({{1000, 10}, {1001, 20}, {1002, 30}})));
    // The trend brings no open interest, so minutes 0 and 1 stay 0. The push sets minute 2 to
    // 5000, and the next one, for minute 6, first fills minutes 3 to 5 with that value.
    ASSERT_TRUE(page.UpdateAutoPush(Push(2, 10, 1002, 40, 5000)));
    ASSERT_TRUE(page.UpdateAutoPush(Push(6, 10, 1003, 50, 5100)));
    EXPECT_EQ(First(page.m_pChiCangValues, 7), (std::vector<int32_t>{0, 0, 5000, 5000, 5000, 5000, 5100}));
}

TEST_F(FenshiFixture, RepliesForOtherStocksAreDroppedAndPushesRedrawOnce)
{
    qmv::Clock::setManual(true);
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    auto other = m_stock;
    SetCodeText(other.m_ciStockCode, "600001");
    auto foreign = Head(QMVQuoteType::RT_TREND, &other.m_ciStockCode);
    // A trend of one point, written out by hand for the code 600001. It is well formed, so the
    // code in its head is the reason to drop it.
    foreign.i16(1).i16(0).zeros(24 + 112).i32(1000).u32(10);
    EXPECT_FALSE(page.OnUpdateData(foreign.take()));
    EXPECT_EQ(page.m_nValueNum, 0);

    ASSERT_TRUE(Deliver(Trend({{1000, 10}, {1001, 20}})));
    EXPECT_EQ(page.m_nValueNum, 2);
    ASSERT_FALSE(m_view.messages.empty());
    // The message goes to the view once the data is merged. The last of the two points is minute
    // 1, which the box names 09:31.
    EXPECT_EQ(m_view.messages.back(), (std::pair<int, int>{3599, 0}));
    EXPECT_EQ(Box().TimeText(), "09:31");

    // A reply of the window's K-line page leaves the cursor and its box.
    page.m_nCursorPos = 0;
    // The text is a marker: any write by the intraday page would replace it.
    Box().SetTimeText("kline");
    auto bars = Head(QMVQuoteType::RT_TECHDATA_EX);
    bars.i32(0);
    EXPECT_FALSE(page.OnUpdateData(bars.take()));
    EXPECT_EQ(Box().TimeText(), "kline");

    // A burst of pushes through the window: each is merged at once, and the
    // view is redrawn once, 0.1 s after the first, not at every push.
    const int redraws = m_view.redraws;
    Deliver(Push(1, 30, 1002, 30));
    Deliver(Push(1, 40, 1003, 40));
    EXPECT_EQ(page.m_pPriceValues[std::size_t(page.m_nValueNum - 1)], 1003);
    EXPECT_EQ(page.m_nCursorPos, 0); // pushes leave the cursor
    EXPECT_EQ(m_view.redraws, redraws);
    // Stepping the manual clock to 99 and then 100 ms pins the delay, counted from the first push.
    // The 500 ms after it show that the second push has not started a redraw of its own.
    qmv::Clock::advance(99);
    EXPECT_EQ(m_view.redraws, redraws);
    qmv::Clock::advance(1);
    EXPECT_EQ(m_view.redraws, redraws + 1);
    qmv::Clock::advance(500);
    EXPECT_EQ(m_view.redraws, redraws + 1);
    EXPECT_EQ(Box().TimeText(), page.m_pPrice->GetObj()->GetPosTime(page.m_nValueNum - 1))
        << "without the cursor the box names the pushed minute";

    // The box is the K-line's while its page is on show: pushes merged by
    // the intraday page leave it.
    m_wnd->GetFenShiObj()->SetPageType(QMVPageType::Tech, false);
    Box().SetTimeText("kline");
    Deliver(Push(1, 50, 1004, 50));
    // The delay has to pass first, or the check would come before the redraw that could write to
    // the box.
    qmv::Clock::advance(100);
    EXPECT_EQ(Box().TimeText(), "kline");
    qmv::Clock::setManual(false);
}

TEST_F(FenshiFixture, IndexLeadRepeatsItsLastValue)
{
    QMVCFenshiAnalysis& page = Open(0x1100, "1A0001", 0, 3000000, 0, false);
    auto out = Head(QMVQuoteType::RT_INDEX_LEAD);
    HSIndexRealTime block{};
    block.m_lPreClose = 3000000;
    block.m_lTotal = 600;
    out.put(block).i16(6).i16(0);
    // The sixth lead is 0, which stands for no value yet.
    const int16_t leads[] = {10, 20, 30, 40, 50, 0};
    for (int i = 0; i < 6; ++i)
        out.i32(3000000 + i).u32(uint32_t(100 * (i + 1))).i16(leads[i]).i16(5).i16(2).i16(0);
    ASSERT_TRUE(page.UpdateTrendLead(out.take()));
    // A lead counts in ten-thousandths of the previous close: 20 gives 3000000 + 6000 = 3006000.
    // The 0 at the end repeats the value before it, where a plain reading would drop the line back
    // to 3000000. The lower pane gets the difference of the next two figures, 5 - 2 = 3.
    EXPECT_EQ(page.m_pAvePriceValues[5], page.m_pAvePriceValues[4]);
    EXPECT_EQ(page.m_pAvePriceValues[1], 3006000);
    EXPECT_EQ(page.m_pLiangBiValues[0], 3);
    EXPECT_DOUBLE_EQ(page.m_lTotalVol, 600);
}

TEST_F(FenshiFixture, LevelTwoListsKeepTheNewest)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", QMVShowMode::DaDan, 1000, 0, false);
    const auto ydld = [&](int n)
    {
        auto out = Head(QMVQuoteType::RT_LEVEL2_EX);
        out.u32(0).u16(0x0204).i16(int16_t(n));
        for (int i = 0; i < n; ++i)
        {
            StockYdld record{};
            record.m_ciStockCode = m_stock.m_ciStockCode;
            record.m_lTime = i + 1;
            out.put(record);
        }
        return out.take();
    };
    // The 18 places are filled with 100 to 117, oldest first, so the checks can tell what moved
    // and by how much.
    for (int i = 0; i < 18; ++i)
        m_wnd->m_pStockYdldData[size_t(i)].m_lTime = 100 + i;
    QByteArray five = ydld(5);
    ASSERT_TRUE(page.OnUpdateDataYDLD(&five));
    // Five new records push out the five oldest. What was in place 5 is now first, and the new
    // ones take the places 13 to 17.
    EXPECT_EQ(+m_wnd->m_pStockYdldData[0].m_lTime, 105);
    EXPECT_EQ(+m_wnd->m_pStockYdldData[13].m_lTime, 1);
    EXPECT_EQ(+m_wnd->m_pStockYdldData[17].m_lTime, 5);
    QByteArray thirty = ydld(30);
    ASSERT_TRUE(page.OnUpdateDataYDLD(&thirty));
    // Of 30 records just the last 18 fit, 13 to 30, and nothing older is left.
    EXPECT_EQ(+m_wnd->m_pStockYdldData[0].m_lTime, 13);
    EXPECT_EQ(+m_wnd->m_pStockYdldData[17].m_lTime, 30);

    // An empty answer naming the volume statistics still tells the view.
    auto empty = Head(QMVQuoteType::RT_LEVEL2_EX);
    empty.u32(0).u16(0x0100).i16(0x0107);
    EXPECT_TRUE(page.OnUpdateDataExchange(empty.take()));
    // Runs the events still waiting in the queue, so a posted message has reached the view before
    // the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_view.messages.back(), (std::pair<int, int>{3599, 15}));

    // Level-2 tick pushes: only newer ones, and only on the first page.
    page.m_uLevelTraceCount = 3;
    m_wnd->m_pLeveltraData[2].m_nChiCangLiang = 50;
    // Builds a push of one tick whose m_nChiCangLiang carries the order number that decides what
    // is newer.
    const auto push = [&](uint32_t order)
    {
        auto out = Head(QMVQuoteType::RT_LEVEL_TICK_PUSH);
        StockTick tick = Tick(600, 1000, 10);
        tick.m_nBuyOrSell = 3;
        tick.m_nChiCangLiang = order;
        out.i32(1).put(m_stock.m_ciStockCode).i32(1).put(tick);
        return out.take();
    };
    // The newest tick is in the last place and has the order 50, so another 50 is not newer and
    // nothing moves.
    page.UpdateLevelLimitTickAutoPush(push(50));
    EXPECT_EQ(+m_wnd->m_pLeveltraData[1].m_nChiCangLiang, 0u);
    // At the offset 5 an older page is on show. Even the newer 60 is left out there, or it would
    // shift the ticks being read.
    page.m_nLevelOffset = 5;
    page.UpdateLevelLimitTickAutoPush(push(60));
    EXPECT_EQ(+m_wnd->m_pLeveltraData[2].m_nChiCangLiang, 50u);
    page.m_nLevelOffset = 0;
    page.UpdateLevelLimitTickAutoPush(push(60));
    // Back on the first page the same push is taken: 60 goes into the last place and 50 moves one
    // forward.
    EXPECT_EQ(+m_wnd->m_pLeveltraData[2].m_nChiCangLiang, 60u);
    EXPECT_EQ(+m_wnd->m_pLeveltraData[1].m_nChiCangLiang, 50u);
}

TEST_F(FenshiFixture, MoneyFlowPushesLandOnTheirMinutes)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", QMVShowMode::ZiJin, 1000, 0, false);
    auto out = Head(QMVQuoteType::RT_LEVEL2_EX);
    out.u32(128).u16(0x0200).i16(3).put(m_stock.m_ciStockCode);
    // The times are written as hour, minute and second in one number. 93200 is 09:32 and belongs
    // in place 2, counted from 09:30, whatever its position in the reply.
    for (int32_t time : {93100, 93200, 93300})
        out.put(LevelPhoneTrend{time, float(time), 0, 0, 0});
    ASSERT_TRUE(page.OnUpdateDataExchange(out.take()));
    for (int minute = 1; minute <= 3; ++minute)
        EXPECT_EQ(+m_wnd->m_pLevelPhoneTrend[size_t(minute)].m_lTime, 93000 + 100 * minute);
}
