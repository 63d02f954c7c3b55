// The K-line page through its quote window: requests, replies, merging,
// commands, cursor, keys and zoom.
#include "KLineSupport.h"
#include "foundation/QMVCVugCDC.h"
#include "platform/Notifications.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "support/TextRecorder.h"

#include <QDate>
#include <QImage>
#include <QPainter>

#include <array>

using kline::DayBars;
using kline::KLineFixture;

TEST_F(KLineFixture, TheFirstRequestAsksForTheNewestBarsTheChartNeeds)
{
    const QByteArray request = LastRequest();
    ASSERT_EQ(request.size(), 44);
    const auto ask = qmv::ReadAskData(request);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->head.m_lKey, uint32_t(m_wnd.CommKey()));
    EXPECT_EQ(ask->head.m_nSize, 3);
    EXPECT_EQ(ask->head.m_nOption, 0);
    const ReqDayData body = kline::Body(request);
    // The unary plus makes a temporary copy of the member, so that the reference parameters of
    // EXPECT_EQ do not bind to the field of the wire structure itself.
    EXPECT_EQ(+body.m_cPeriod, 16);
    EXPECT_EQ(+body.m_nPeriodNum, 1);
    EXPECT_EQ(+body.m_lBeginPosition, 0);
    EXPECT_EQ(int(body.m_nDay), Page().m_pKLineObj->GetNeedDataNumber());
    EXPECT_GT(+body.m_nDay, 0);
    EXPECT_EQ(QMVComCodeInfo(&body.m_ciCode, &m_stock.m_ciStockCode), 0);
}

TEST_F(KLineFixture, BarsInBaseUnitsFollowThePeriodAndOverflowTo200)
{
    struct Case
    {
        int period;
        int need;
        int begin;
        int expected;
    };
    // The count sent is in base units, so the bars needed are multiplied by the period's length:
    // 150 weeks x 7 = 1050, and 60 bars of period 2 x 3 = 180. The 1100 bars of period 7 are too
    // many and come out as 200.
    for (const Case& c : {Case{6, 150, 0, 1050}, Case{6, 0, 300, 700}, Case{7, 1100, 0, 200}, Case{2, 60, 0, 180}})
    {
        QMVCTechAnalysis& page = Page();
        page.m_nPKLineType = uint16_t(c.period);
        page.m_pAsk.m_lBeginPosition = c.begin;
        // This count matters to the case that begins at 300: a request for older bars takes it
        // instead of the pane's need, giving 100 x 7 = 700 although the need is 0.
        page.m_pAsk.m_nDay = 100;
        // A pane that needs the given bars: that many cells and no bars yet.
        page.m_pKLineObj->m_nHoriCellNum = c.need - page.m_pKLineObj->m_pTechObj()->GetMaxParam();
        const ReqDayData body = kline::Body(page.GetRequestData(1, false));
        EXPECT_EQ(int(body.m_nDay), c.expected) << "period " << c.period;
    }
}

TEST_F(KLineFixture, AFirstBatchKeepsTheRealBarsAndPutsTheCursorOnTheNewest)
{
    auto bars = DayBars(300);
    // A bar without an open price is not a real bar and is left out, so 300 received bars leave
    // 298 on the page.
    bars[10].m_lOpenPrice = 0;
    bars[20].m_lOpenPrice = 0;
    ASSERT_TRUE(Answer(bars));
    EXPECT_EQ(Page().m_nValueNum, 298);
    EXPECT_EQ(Page().GetLastTransDay(), 298);
    // Reading the count also clears it, so the second call returns 0.
    EXPECT_EQ(Page().GetLastTransDay(), 0);
    EXPECT_EQ(Page().m_nCursorPos, 297);
    // The next request starts from this position in the sender's own count of bars. The two
    // dropped bars must therefore be included, or the next batch would overlap this one by two.
    EXPECT_EQ(+Page().m_pAsk.m_lBeginPosition, 300) << "counted as received";
    EXPECT_EQ(m_view.messages.back().first, 3599);
    // The newest bars fill the pane.
    EXPECT_EQ(Page().m_pKLineObj->GetLastPoint(), 298);
}

TEST_F(KLineFixture, OlderBarsMergeOnePerDateAndAReceivedBarBeatsAStoredOne)
{
    // DayBars counts its dates up as plain numbers, here 20250201 to 20250250. The older batch
    // runs from 20250166 to 20250205, so five dates are shared and 50 + 40 - 5 = 85 bars remain
    // after merging.
    ASSERT_TRUE(Answer(DayBars(50, 20250201), 0));
    // Older bars overlapping the oldest five dates held.
    auto older = DayBars(40, 20250166);
    // The raised close marks the stored copies, so that a stored bar and a received bar of one
    // date can be told apart.
    for (auto& bar : older)
        bar.m_lClosePrice += 1;
    // The second argument, true, hands the bars over as stored ones; the call below with false
    // hands them over as received.
    Page().HandleDayData(older, true);
    EXPECT_EQ(Page().m_nValueNum, 50) << "merged bars wait until the chart scrolls";
    Page().OnUpdateEx();
    const auto& data = Page().m_pData;
    ASSERT_EQ(data.size(), 85u);
    for (size_t i = 1; i < data.size(); ++i)
        EXPECT_LT(data[i - 1].m_lDate, data[i].m_lDate);
    // 20250201 came received, then stored: the received one stays.
    const auto kept = std::find_if(data.begin(), data.end(), [](const auto& b) { return b.m_lDate == 20250201; });
    ASSERT_NE(kept, data.end());
    EXPECT_EQ(kept->m_nMessageMask & kDayDataFromDisk, 0);
    // A received bar replaces a stored one of its date.
    auto again = DayBars(1, 20250166);
    Page().HandleDayData(again, false);
    Page().OnUpdateEx();
    EXPECT_EQ(Page().m_pAddData.front().m_lClosePrice, again.front().m_lClosePrice);
}

TEST_F(KLineFixture, WeekAndMonthVolumesOfIndicesAreInHundreds)
{
    struct Case
    {
        uint16_t type;
        const char* code;
        int period;
        int div;
    };
    // The divisor is 100 where an index type meets a week or month period. The last two cases each
    // break one half of that condition: a share on weeks, and an index on days.
    for (const Case& c : {Case{0x1100, "1A0001", 6, 100}, Case{0x120E, "399001", 7, 100}, Case{0x1101, "600000", 6, 1},
                          Case{0x1100, "1A0001", 5, 1}})
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = c.type;
        SetCodeText(stock.m_ciStockCode, c.code);
        Page().SetStock(&stock);
        Page().m_nPKLineType = uint16_t(c.period);
        // The request is built for its effect on the divisor, which is read just after it; the
        // bytes themselves are not needed.
        Page().GetRequestData(1, false);
        EXPECT_EQ(Page().GetZsIndexDiv(), c.div) << c.code << " period " << c.period;
    }
}

TEST_F(KLineFixture, AReplyToTheOldPeriodIsNotShownAsTheNewChart)
{
    // The request is kept because a reply is built from the request it answers; after the switch
    // LastRequest() returns the week request instead.
    const QByteArray dayRequest = LastRequest();
    ASSERT_TRUE(m_wnd.OnMenuMsg(QString::fromUtf8("周线")));
    EXPECT_EQ(Page().m_nPKLineType, 6);
    EXPECT_EQ(+kline::Body(LastRequest()).m_nPeriodNum, 7);
    // The day bars arrive after the switch: dropped.
    EXPECT_FALSE(m_wnd.OnRecvData(kline::Reply(dayRequest, DayBars(30))));
    EXPECT_EQ(Page().m_nValueNum, 0);
    ASSERT_TRUE(Answer(DayBars(20, 20240105)));
    EXPECT_EQ(Page().m_nValueNum, 20);
}

TEST_F(KLineFixture, QuickDragsAskForOlderBarsOnceUntilTheAnswerAndLeaveNoGap)
{
    ASSERT_TRUE(Answer(DayBars(120, 20250101)));
    const int before = DayRequests();
    const auto& pane = *Page().m_pKLineObj;
    const int32_t y = (pane.m_rectDraw.top + pane.m_rectDraw.bottom) / 2;
    const int32_t x0 = pane.GetDataPos(pane.GetFirstPoint() + 10);
    const int32_t x1 = pane.GetDataPos(pane.GetFirstPoint() + 30);
    // Nothing answers between these moves, so the first one leaves a request pending and the other
    // two must not send the same one again.
    for (int i = 0; i < 3; ++i)
        m_wnd.OnMouseMove(0x100, {x1, y}, {x0, y});
    EXPECT_EQ(DayRequests(), before + 1);
    const ReqDayData body = kline::Body(LastRequest());
    EXPECT_EQ(+body.m_lBeginPosition, 120);
    EXPECT_EQ(+body.m_nDay, 100);
    // These dates end at 20241100, before the 20250101 of the first batch, so nothing overlaps and
    // the total is 120 + 100 = 220.
    ASSERT_TRUE(Answer(DayBars(100, 20241001)));
    // This drag does two things: it merges the batch that was waiting, and it asks for the next
    // one from position 220.
    m_wnd.OnMouseMove(0x100, {x1, y}, {x0, y});
    EXPECT_EQ(+kline::Body(LastRequest()).m_lBeginPosition, 220);
    // Every bar received is held, none skipped.
    EXPECT_EQ(Page().m_nValueNum, 220);
}

TEST_F(KLineFixture, ThePagingButtonTakesOlderBarsOnTheNextTapAfterTheyArrive)
{
    ASSERT_TRUE(Answer(DayBars(60, 20250101)));
    const QMVCVugRect left = Page().m_rcDrawLeft;
    const QMVCVugPoint tap{(left.left + left.right) / 2, (left.top + left.bottom) / 2};
    // The taps page back until the first bar is reached, which is what makes the page ask for
    // older ones. The limit of five keeps a button that does nothing from looping for ever; the
    // assertion below then reports it.
    for (int i = 0; i < 5 && Page().m_nCursorPos > 0; ++i)
        m_wnd.OnLButtonDown(0, tap);
    ASSERT_EQ(Page().m_nCursorPos, 0);
    const ReqDayData body = kline::Body(LastRequest());
    EXPECT_EQ(+body.m_lBeginPosition, 60);
    ASSERT_TRUE(Answer(DayBars(100, 20240901)));
    // The arrival alone does not change the bars shown. The tap merges the 100 waiting bars with
    // the 60 held, and the cursor, which stood on 20250101, moves on to an earlier date.
    m_wnd.OnLButtonDown(0, tap);
    EXPECT_EQ(Page().m_nValueNum, 160);
    EXPECT_LT(Page().m_pData[size_t(Page().m_nCursorPos)].m_lDate, 20250101u);
}

TEST_F(KLineFixture, ARefusedIndicatorLeavesTheButtonNamingTheOneDrawn)
{
    // A refused command returns false and must leave the index at its former value, or the button
    // would name an indicator that is not drawn.
    EXPECT_FALSE(m_wnd.OnMenuMsg(QStringLiteral("MACD"))) << "no bars yet";
    EXPECT_EQ(Page().m_nTechIndex, 22);
    ASSERT_TRUE(Answer(DayBars(80)));
    EXPECT_TRUE(m_wnd.OnMenuMsg(QStringLiteral("MACD")));
    EXPECT_EQ(Page().m_nTechIndex, 1901);
    EXPECT_STREQ(Page().m_pTechAnaObj->GetTechName(), "MACD");
    EXPECT_FALSE(m_wnd.OnMenuMsg(QStringLiteral("MACD"))) << "the same indicator again";
    // The menu text and the indicator's name differ here: the command is WR, while the pane and
    // the stored setting both say W%R.
    EXPECT_TRUE(m_wnd.OnMenuMsg(QStringLiteral("WR")));
    EXPECT_STREQ(Page().m_pTechAnaObj->GetTechName(), "W%R");
    EXPECT_EQ(g_pDefStyle->m_pParam->GetGifZbkind(), "W%R");
}

TEST_F(KLineFixture, ANewlyTakenBollIsRangedFromItsLowestValue)
{
    ASSERT_TRUE(Answer(DayBars(80, 20250101, 50000)));
    ASSERT_TRUE(m_wnd.OnMenuMsg(QStringLiteral("BOLL")));
    const auto& pane = *Page().m_pTechAnaObj;
    // The prices lie around 50000, so the lower band is somewhat below that. A zero taken into the
    // range, for instance from bars too early to have a band, would pull the minimum under 40000.
    EXPECT_GT(pane.m_lMinValue, 40000);
    EXPECT_LT(pane.m_lMinValue, 50000);
}

TEST_F(KLineFixture, AnIndicatorTakenOnIndexWeekBarsDividesTheirVolumes)
{
    StockUserInfo index{};
    index.m_ciStockCode.m_cCodeType = 0x1100;
    SetCodeText(index.m_ciStockCode, "1A0001");
    m_wnd.RequestData(&index);
    ASSERT_TRUE(m_wnd.OnMenuMsg(QString::fromUtf8("周线")));
    ASSERT_TRUE(Answer(DayBars(30)));
    ASSERT_TRUE(m_wnd.OnMenuMsg(QStringLiteral("WVAD")));
    // The last six bars: close - open 10, high - low 110, volumes 1024 to
    // 1029 in hundreds, 10 each: 6 x 10 x 10 / 110 x 100 / 6.
    EXPECT_EQ(Page().m_pTechAnaObj->m_pTechObj()->m_ppCurveValue[0][29], 90);
}

TEST_F(KLineFixture, ExRightsModeIsStoredAndCarriedAsTheRequestOption)
{
    // The order matters: the first request of a page already has option 0, so the second command
    // proves something only after the first has set 0x20.
    for (const auto& [text, option] : {std::pair{"复权", 0x20}, std::pair{"除权", 0}})
    {
        ASSERT_TRUE(m_wnd.OnMenuMsg(QString::fromUtf8(text)));
        EXPECT_EQ(qmv::ReadAskData(LastRequest())->head.m_nOption, option) << text;
    }
}

TEST_F(KLineFixture, PeriodsStepAndOutOfRangeMeansTheDay)
{
    Page().OnF8(7);
    // 0xFFFF does not name a period but steps to the next one, and from 7 the step goes round to
    // 0.
    Page().OnF8(0xFFFF);
    EXPECT_EQ(Page().m_nPKLineType, 0);
    EXPECT_EQ(+kline::Body(LastRequest()).m_cPeriod, 192);
    // 9 is no period, so the page falls back to 5, the day.
    Page().OnF8(9);
    EXPECT_EQ(Page().m_nPKLineType, 5);
    EXPECT_EQ(Page().m_strPKLineName, "日 线");
}

TEST_F(KLineFixture, AFundSwitchesKindAndZoom)
{
    StockUserInfo fund{};
    fund.m_ciStockCode.m_cCodeType = 0x4604;
    SetCodeText(fund.m_ciStockCode, "000009");
    // The page leaves the day period first, so that the 5 expected below shows that taking the
    // fund put it back.
    Page().OnF8(6);
    Page().SetStock(&fund);
    EXPECT_EQ(Page().GetKLineType(), QMVKLineKind::OutFundHB);
    EXPECT_EQ(Page().m_nPKLineType, 5);
    EXPECT_EQ(m_nZoomIndex, 1);
    SetCodeText(fund.m_ciStockCode, "000010");
    // The zoom is moved away from the value expected next, so that the 2 must have been set by
    // SetStock. The two codes have the same type and differ in the zoom they get.
    m_nZoomIndex = 4;
    Page().SetStock(&fund);
    EXPECT_EQ(m_nZoomIndex, 2);
    fund.m_ciStockCode.m_cCodeType = 0x4601;
    Page().SetStock(&fund);
    EXPECT_EQ(Page().GetKLineType(), QMVKLineKind::OutFund);
}

TEST_F(KLineFixture, ZoomStopsAtTheEndsAndZoomingOutScrolls)
{
    ASSERT_TRUE(Answer(DayBars(400)));
    // The zoom index runs from 1 to 6. A step beyond either end returns 0.
    m_nZoomIndex = 6;
    EXPECT_EQ(Page().ZoomInOut(1), 0);
    m_nZoomIndex = 1;
    EXPECT_EQ(Page().ZoomInOut(-1), 0);
    m_nZoomIndex = 4;
    // The index was assigned directly, so the cell width is brought into line with it by hand; the
    // cell count read next depends on that width.
    Page().SetHoriCellWidth(KLineWidth[4]);
    const int cells = Page().m_pKLineObj->GetHoriCellNum();
    const int cursor = Page().m_nCursorPos;
    Page().ZoomInOut(-1);
    EXPECT_EQ(m_nZoomIndex, 3);
    const int more = Page().m_pKLineObj->GetHoriCellNum() - cells;
    EXPECT_GT(more, 0);
    // Narrower cells make room for more bars, and the cursor goes back by as many bars as the pane
    // gained.
    EXPECT_EQ(Page().m_nCursorPos, cursor - more);
    // The window's zoom commands reach the page as the up and down keys.
    EXPECT_TRUE(m_wnd.OnViewScale(false));
    EXPECT_EQ(m_nZoomIndex, 4);
}

TEST_F(KLineFixture, ArrowKeysMoveTheCursorWithinTheBars)
{
    ASSERT_TRUE(Answer(DayBars(30)));
    ASSERT_EQ(Page().m_nCursorPos, 29);
    EXPECT_TRUE(m_wnd.OnMenuMsg(1651u)); // right: already at the newest
    EXPECT_EQ(Page().m_nCursorPos, 29);
    EXPECT_TRUE(m_wnd.OnMenuMsg(1650u));
    EXPECT_TRUE(m_wnd.OnMenuMsg(1650u));
    EXPECT_EQ(Page().m_nCursorPos, 27);
    // This one key message takes the cursor from bar 27 straight to the first bar, unlike the
    // single steps of the commands above.
    Page().OnKey(VugMSG{256, 37, 17});
    EXPECT_EQ(Page().m_nCursorPos, 0);
}

TEST_F(KLineFixture, F3AndF4ShowTheMainIndexOnTheIntradayPageWithItsLeadLine)
{
    QMVCFenshiAnalysis::InstallPage();
    QMVCFenShiObj& container = *m_wnd.GetFenShiObj();
    // Switching to the intraday page once brings it into being, so that its pointer can be taken
    // here and used while the K-line page is on show.
    container.SetPageType(QMVPageType::FenShi, true);
    const auto* intraday = container.PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi);
    ASSERT_TRUE(intraday && intraday->m_pPrice);
    // With its lower pane on show the intraday page would take the main
    // index for a plain one.
    intraday->m_pPrice->SetLiangBi(QMVLiangBiType::ADL);
    for (const auto& [key, code] : {std::pair{114, "1A0001"}, std::pair{115, "2A01"}})
    {
        container.SetPageType(QMVPageType::Tech, true);
        // The type is set back to a plain stock in each round, so that the main index type found
        // below comes from this key and not from the round before.
        intraday->m_pPrice->SetStockType(QMVFenshiStockType::Stock);
        EXPECT_TRUE(Page().OnKey(VugMSG{257, key, 0})) << key;
        ASSERT_TRUE(container.IsFenShiPage()) << key;
        EXPECT_EQ(intraday->m_pPrice->GetStockType(), QMVFenshiStockType::MajorIndex) << key;
        EXPECT_EQ(CodeText(intraday->GetCurrentStock()->m_ciStockCode), code) << key;
    }
}

TEST_F(KLineFixture, TheCursorNotificationStepsAndReportsTheDate)
{
    auto& center = qmv::NotificationCenter::instance();
    center.post(QStringLiteral("QMV_OnTechMsg"), QStringLiteral("6001"));
    EXPECT_TRUE(m_view.messages.empty()) << "no bars: nothing";
    ASSERT_TRUE(Answer(DayBars(10)));
    m_view.messages.clear();
    center.post(QStringLiteral("QMV_OnTechMsg"), QStringLiteral("6001"));
    EXPECT_EQ(Page().m_nCursorPos, 8);
    ASSERT_EQ(m_view.messages.size(), 1u);
    // The cursor went from bar 9 to bar 8, whose date is 20250101 + 8 = 20250109; the view is told
    // that date with message 3438.
    EXPECT_EQ(m_view.messages[0], (std::pair<int, uint32_t>{3438, 20250109}));
    // With true as second argument the x value is a bar number and not a position on the screen,
    // so this puts the cursor on the first bar, where a step back must stay silent.
    Page().DrawCursorLine({0, 1}, true, false);
    m_view.messages.clear();
    center.post(QStringLiteral("QMV_OnTechMsg"), QStringLiteral("6001"));
    EXPECT_TRUE(m_view.messages.empty()) << "at the first bar";
}

TEST_F(KLineFixture, MinuteBarsGiveTheirDayToThePastDayChartsAndStepByDay)
{
    // Four half-hour bars (MMDDHHMM under the year mod 20) on each of the
    // three days before today; near New Year the first lie in the year before.
    const QDate today = QDate::currentDate();
    // DayBars supplies the prices and volumes; its dates are all overwritten in the loops below.
    std::vector<StockCompDayDataEx> bars = DayBars(12);
    int32_t days[3];
    for (int d = 0; d < 3; ++d)
    {
        // The days are three, two and one day before today, oldest first, since bars are held in
        // rising order of date.
        const QDate date = today.addDays(d - 3);
        days[d] = date.year() * 10000 + date.month() * 100 + date.day();
        // For example 15 March 2026 at 10:00 becomes 6 x 100000000 + 3151000 = 603151000. The four
        // bars of a day stand at 10:00, 11:00, 12:00 and 13:00.
        for (int k = 0; k < 4; ++k)
            bars[size_t(d * 4 + k)].m_lDate = uint32_t(date.year() % 20) * 100000000u +
                                              uint32_t(date.month() * 1000000 + date.day() * 10000 + 1000 + k * 100);
    }
    // The period is set before the bars are handed over, because the same number reads differently
    // as a minute bar and as a day bar.
    Page().OnF8(2);
    Page().HandleDayData(bars);
    ASSERT_EQ(Page().m_nCursorPos, 11);
    EXPECT_EQ(m_wnd.m_nHisActiveDate, days[2]) << "the cursor bar's day";

    m_view.messages.clear();
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnTechMsg"), QStringLiteral("6001"));
    ASSERT_EQ(m_view.messages.size(), 1u);
    // The cursor moved from bar 11 to bar 10, which is still the same day. The message carries the
    // full date with its year, not the packed number of the minute bar.
    EXPECT_EQ(m_view.messages[0], (std::pair<int, uint32_t>{3438, uint32_t(days[2])}));

    // The days before and after step over the other bars of the same day.
    EXPECT_EQ(Page().GetPreHisActiveDate(), days[1]);
    EXPECT_EQ(Page().GetPreHisActiveDate(), days[0]);
    // A failed step returns 0 and leaves the position alone: the next step forward starts from the
    // first day and gives the second.
    EXPECT_EQ(Page().GetPreHisActiveDate(), 0) << "no day before the first";
    EXPECT_EQ(Page().GetNextHisActiveDate(), days[1]);
    EXPECT_EQ(Page().GetNextHisActiveDate(), days[2]);
    EXPECT_EQ(Page().GetNextHisActiveDate(), 0) << "no day after the last";

    // Day bars step one bar a day.
    Page().OnF8(5);
    Page().HandleDayData(DayBars(3, 20250310));
    EXPECT_EQ(m_wnd.m_nHisActiveDate, 20250312);
    EXPECT_EQ(Page().GetPreHisActiveDate(), 20250311);
    EXPECT_EQ(Page().GetNextHisActiveDate(), 20250312);
}

TEST_F(KLineFixture, ButtonsCallTheViewWithTheirRectanglesWhereTheyAreDrawn)
{
    ASSERT_TRUE(Answer(DayBars(30)));
    // A drawing widens the price scale, and the period and indicator names
    // move right with it: a tap on what the customer sees opens the picker.
    QImage image(1024, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    // The rectangles are read after this drawing, because it is the drawing that widens the scale
    // and so moves the name buttons.
    m_wnd.DrawSelf(painter);
    const QMVCTechAnalysis& page = Page();
    const int32_t scaleRight = page.m_DrawRect.left + page.m_nLeftMargin;
    // The scale must reach past the middle of the stored rectangle. Otherwise a tap at that middle
    // would still hit the button, and the taps below would not show that the button had moved.
    ASSERT_GT(scaleRight, page.m_rcDrawZq.left + QMVWidth(page.m_rcDrawZq) / 2);
    EXPECT_EQ(page.KLineNameButton().left, scaleRight);
    EXPECT_EQ(page.ZbNameButton().left, scaleRight);
    const auto centre = [](const QMVCVugRect& r) {
        return QMVCVugPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    for (const QMVCVugPoint p : {centre(page.KLineNameButton()), centre(page.ZbNameButton()),
                                 centre(page.m_rcDrawChuQuan), centre(page.m_rcDrawKLineAvg)})
        EXPECT_TRUE(m_wnd.OnLButtonDown(0, p));
    ASSERT_EQ(m_view.taps.size(), 4u);
    EXPECT_EQ(m_view.taps[0].first, "time");
    EXPECT_EQ(m_view.taps[0].second.x(), scaleRight);
    EXPECT_EQ(m_view.taps[1].first, "obj");
    EXPECT_EQ(m_view.taps[1].second.x(), scaleRight);
    EXPECT_EQ(m_view.taps[2].first, "chuquan");
    EXPECT_EQ(m_view.taps[3].first, "junxian");
    // Over the scale, left of the name, the chart takes the tap.
    EXPECT_FALSE(m_wnd.OnLButtonDown(0, {page.m_rcDrawZq.left + 2, centre(page.m_rcDrawZq).y}));
    EXPECT_EQ(m_view.taps.size(), 4u);

    // In a small chart font the buttons' artwork is wider than their
    // rectangles: its right end, where the drop marker is, takes the tap too.
    g_pDefStyle->m_pParam->SetCommFontSize(10);
    // The new size takes effect through CalcFontSize; the page is then laid out and drawn again,
    // so that the buttons are measured in the new font.
    g_pDefStyle->CalcFontSize();
    Page().SetSize({});
    m_wnd.DrawSelf(painter);
    for (const QMVCVugRect& button : {page.KLineNameButton(), page.ZbNameButton()})
    {
        EXPECT_GT(QMVWidth(button), 4 * 10);
        // Two pixels inside the right end lies beyond the width of four characters of size 10, so
        // this tap lands on the wider artwork.
        EXPECT_TRUE(m_wnd.OnLButtonDown(0, {button.right - 2, centre(button).y}));
    }
    ASSERT_EQ(m_view.taps.size(), 6u);
    EXPECT_EQ(m_view.taps[4].first, "time");
    EXPECT_EQ(m_view.taps[5].first, "obj");
}

TEST_F(KLineFixture, TheIntradaySwitchSitsAtTheRightOfTheCursorBoxAndCallsTheView)
{
    ASSERT_TRUE(Answer(DayBars(30)));
    QImage image(1024, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    QMVCVugCDC dc(&painter);
    // The button's rectangle is read after it has been drawn, and its right edge lines up with
    // that of the cursor box.
    Page().DrawBtnFenShi(dc);
    const QMVCVugRect button = Page().m_rcDrawBtnFS;
    EXPECT_EQ(button.right, m_wnd.GetTraceBox()->GetRect().right);
    EXPECT_GT(QMVWidth(button), 0);
    EXPECT_TRUE(m_wnd.OnLButtonDown(0, {button.right - 2, (button.top + button.bottom) / 2}));
    ASSERT_FALSE(m_view.taps.empty());
    EXPECT_EQ(m_view.taps.back().first, "f5");
}

// The cursor's date and price tags and the chart's buttons have dark blue
// fills in both themes: their text stays light on white.
TEST_F(KLineFixture, TheCursorTagsAndButtonsKeepLightTextOnWhite)
{
    // The style object is global and shared by the tests, so it is set aside here, replaced by a
    // fresh one and put back at the end.
    auto saved = std::move(g_pDefStyle);
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    g_pDefStyle->m_nBackStyle = 1;
    g_pDefStyle->m_nReportName = 0x1B1F24;
    // In this theme the colour called white is nearly black. Text drawn with it would be recorded
    // as 0x1B1F24 and fail the comparison with true white.
    g_pDefStyle->m_clWhite = 0x1B1F24;
    ASSERT_TRUE(Answer(DayBars(60)));
    const int cursor = Page().m_pKLineObj->GetLastPoint() - 5;
    Page().DrawCursorLine({cursor, 1}, true, true);
    Page().SetDrawCurLineFlag(true);
    TextRecorder recorder(1024, 700);
    {
        // The inner block ends the painter, and with it the painting, before the recorder is asked
        // for its colours.
        QPainter painter(&recorder);
        m_wnd.DrawSelf(painter);
        QMVCVugCDC dc(&painter);
        Page().DrawBtnFenShi(dc);
    }
    EXPECT_EQ(recorder.ColourOf(QString::fromStdString(Page().GetTime(cursor))), QColor(Qt::white));
    EXPECT_EQ(recorder.ColourOf(QStringLiteral("切换到分时图")), QColor(Qt::white));
    g_pDefStyle = std::move(saved);
}

TEST_F(KLineFixture, DatesReadAsThePeriodShowsThem)
{
    struct Case
    {
        uint32_t value;
        int year, month, day, hour, minute;
    };
    const int now = QDate::currentDate().year();
    // 12311459 carries no year and gets the current one, while 20120229 cannot start with a month
    // and is read as year, month and day. A digit above the eighth is dropped before reading:
    // 603151430 becomes 03151430, 15 March 14:30, again in the current year.
    for (const Case& c :
         {Case{12311459, now, 12, 31, 14, 59}, Case{20120229, 2012, 2, 29, 0, 0}, Case{20380102, 2037, 1, 1, 1, 2},
          Case{100000000 + 20120229, 2012, 2, 29, 0, 0}, Case{603151430, now, 3, 15, 14, 30}})
    {
        const auto t = QMVCTechAnalysis::LongToDate(c.value);
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute}),
                  (std::array{c.year, c.month, c.day, c.hour, c.minute}))
            << c.value;
    }
    StockCompDayDataEx bar = DayBars(1).front();
    bar.m_lDate = 6 * 100000000u + 3151430; // a minute bar of 15 March 14:30
    Page().OnF8(1);
    EXPECT_EQ(Box().TimeText(), "--") << "no bars";
    Page().HandleDayData(std::vector{bar});
    EXPECT_EQ(Page().GetTime(0), "03/15 14:30");
    EXPECT_EQ(Box().TimeText(), "03/15 14:30") << "the cursor box shows the minute bar's own date";
    Page().OnF8(5);
    Page().HandleDayData(DayBars(1, 20250315));
    EXPECT_EQ(Page().GetTime(0), "2025/03/15");
    // The page holds one bar, so index 1 is just past the end and gives an empty text.
    EXPECT_EQ(Page().GetTime(1), "");
}

namespace
{
// Draws the window into an image of the benchmark's size.
QImage DrawWindow(QMVCMsgWnd& wnd)
{
    QImage image(1024, 700, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::black);
    QPainter painter(&image);
    wnd.DrawSelf(painter);
    return image;
}
} // namespace

TEST_F(KLineFixture, TheCursorDateLeavesOutTheDateUnderTheChartItWouldTouch)
{
    // Enough days to fill the chart, so that its last bar stands under the
    // last date at the right.
    auto bars = DayBars(240);
    // DayBars would run into numbers such as 20250132 that are no dates; real calendar days are
    // needed where the dates drawn are compared.
    for (size_t i = 0; i < bars.size(); ++i)
    {
        const QDate day = QDate(2024, 1, 1).addDays(qint64(i));
        bars[i].m_lDate = uint32_t(day.year() * 10000 + day.month() * 100 + day.day());
    }
    ASSERT_TRUE(Answer(bars));
    const auto draw = [&]
    {
        // The painter keeps the plain device pointer. Moving the unique_ptr out on return does not
        // move the recorder itself, so the painter still ends on a living device.
        auto recorder = std::make_unique<TextRecorder>(1024, 700);
        QPainter painter(recorder.get());
        m_wnd.DrawSelf(painter);
        return recorder;
    };
    // The first drawing settles the layout, so that the first and last bars on show can be read
    // from the pane.
    draw();
    const QMVCDrawPKLine& pane = *Page().m_pKLineObj;
    const int first = pane.GetFirstPoint();
    const int last = pane.GetLastPoint() - 1;
    ASSERT_LT(first + 2, last);
    // How often the first date, the last date and the cursor's are drawn in
    // the row of dates.
    const auto shown = [&](int cursor)
    {
        Page().DrawCursorLine({cursor, 1}, true, true);
        Page().SetDrawCurLineFlag(true);
        const auto recorder = draw();
        const QMVCVugRect row = Page().m_rcDrawLeft;
        QStringList texts;
        // Text counts when it stands within four pixels of the row of dates. The same date written
        // elsewhere in the window is thereby left out.
        for (const auto& run : recorder->Runs())
            if (run.point.y() >= row.top - 4 && run.point.y() <= row.bottom + 4)
                texts << run.text;
        const auto count = [&](int bar) { return int(texts.count(QString::fromStdString(Page().GetTime(bar)))); };
        return std::array{count(first), count(last), count(cursor)};
    };
    EXPECT_EQ(shown((first + last) / 2), (std::array{1, 1, 1})) << "apart from both";
    // With the cursor on the last bar both counts look for the same text, so the two ones stand
    // for a single drawing: a tag added beside the date would give 2.
    EXPECT_EQ(shown(last), (std::array{1, 1, 1})) << "the cursor's date in place of the last";
    EXPECT_EQ(shown(first + 1), (std::array{0, 1, 1})) << "over the first date";
    EXPECT_EQ(pane.GetFirstPoint(), first) << "the same bars on show throughout";
}

TEST_F(KLineFixture, BadBarsDrawWithoutFault)
{
    auto flat = DayBars(40);
    // Equal prices leave a range of no height and zero volumes leave nothing to scale by, the two
    // cases in which a drawing could divide by zero.
    for (auto& bar : flat)
        bar.m_lOpenPrice = bar.m_lClosePrice = bar.m_lMaxPrice = bar.m_lMinPrice = 12000, bar.m_lTotal = 0;
    auto huge = DayBars(40, 20250101, 2000000000);
    // These figures sit at the limits of their types, so that sums, differences and averages taken
    // over them go beyond 32 bits.
    for (auto& bar : huge)
    {
        bar.m_lMaxPrice = 2147483000;
        bar.m_lMinPrice = 1;
        bar.m_lTotal = 4294967295u;
        bar.m_lMoney = INT32_MAX;
    }
    const std::vector<std::vector<StockCompDayDataEx>> cases = {{}, DayBars(1), flat, huge};
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const StockUserInfo stock = m_stock;
        // Each round takes the stock afresh and asks again, so that no bars of the case before are
        // mixed into this one.
        Page().SetStock(&stock);
        Page().RequestData(nullptr);
        // The result is not asserted here or for the commands below: an empty batch may be
        // refused, and so may an indicator without bars. Drawing must work in either state.
        Answer(cases[i]);
        for (const char* tech : {"VOL", "MACD", "BOLL", "OBV", "KDJ"})
            m_wnd.OnMenuMsg(QString::fromUtf8(tech));
        Page().DrawCursorLine({500, 300}, false, true);
        const QImage image = DrawWindow(m_wnd);
        EXPECT_FALSE(image.isNull()) << i;
    }
    // A flat series is drawn across the middle of the pane, not left out.
    Page().SetStock(&m_stock);
    Page().RequestData(nullptr);
    ASSERT_TRUE(Answer(flat));
    const auto& pane = *Page().m_pKLineObj;
    // The range has to be opened on both sides of 12000, since a scale from 12000 to 12000 has no
    // height in which to place the price.
    EXPECT_LT(pane.m_lMinValue, 12000);
    EXPECT_GT(pane.m_lMaxValue, 12000);
    const int32_t y = pane.LongToVertPos(12000);
    EXPECT_GT(y, pane.m_rectDraw.top + 10);
    EXPECT_LT(y, pane.m_rectDraw.bottom - 10);
}

TEST_F(KLineFixture, TheCursorBoxShowsTheBarAndTheIntervalFigures)
{
    auto bars = DayBars(10);
    ASSERT_TRUE(Answer(bars));
    Page().DrawCursorLine({4, 1}, true, false);
    // The seven figures are open, high, low, close, volume, money and the close of the bar before.
    EXPECT_EQ(Box().Values(), (std::array<int32_t, 7>{bars[4].m_lOpenPrice, bars[4].m_lMaxPrice, bars[4].m_lMinPrice,
                                                      bars[4].m_lClosePrice, int32_t(bars[4].m_lTotal),
                                                      bars[4].m_lMoney, bars[3].m_lClosePrice}));
    EXPECT_EQ(Box().TimeText(), "2025/01/05");
    // 100000 × 10,000 circulating shares; the bars count hands of 100
    // shares, the quote's hand or, before a quote, a share's own.
    m_wnd.m_fCaiWuLiuTong = 100000;
    // The interval is given from its newer end to its older one and still reads as bars 2 to 6.
    Page().AreaStatistics(6, 2);
    int32_t high = 0, low = INT32_MAX;
    double volume = 0;
    for (int i = 2; i <= 6; ++i)
        high = std::max(high, bars[size_t(i)].m_lMaxPrice), low = std::min(low, bars[size_t(i)].m_lMinPrice),
        volume += bars[size_t(i)].m_lTotal;
    // The reference price of an interval is its first open. The sixth figure is the turnover in
    // hundredths of a percent, rounded: with volumes 1002 to 1006, 5020 x 100 / 100000 = 5.02
    // gives 5.
    EXPECT_EQ(Box().Values(), (std::array<int32_t, 7>{bars[2].m_lOpenPrice, high, low, bars[6].m_lClosePrice,
                                                      bars[2].m_lOpenPrice, int32_t(volume * 100 / 100000 + 0.5), 0}));
    m_wnd.m_nowData.m_nowData.m_nHand = 200;
    Page().AreaStatistics(6, 2);
    EXPECT_EQ(Box().Values()[5], int32_t(volume * 200 / 100000 + 0.5));
    // A Hong Kong stock's bars count board lots, as its 总手 does.
    StockUserInfo hk = m_stock;
    hk.m_ciStockCode.m_cCodeType = 0x2101;
    // A change of stock starts the page afresh, so the bars are requested and answered again
    // before the interval is taken.
    m_wnd.SetStock(&hk);
    Page().RequestData(nullptr);
    ASSERT_TRUE(Answer(bars));
    m_wnd.m_nowData.m_hkData.m_lMatchType = 500;
    m_wnd.m_fCaiWuLiuTong = 100000;
    Page().AreaStatistics(6, 2);
    EXPECT_EQ(Box().Values()[5], int32_t(volume * 500 / 100000 + 0.5));
    // Bar 12 does not exist among ten bars; the whole interval is then refused and shows zeros
    // instead of being cut to fit.
    Page().AreaStatistics(3, 12);
    EXPECT_EQ(Box().Values(), (std::array<int32_t, 7>{})) << "outside the bars";
}

TEST_F(KLineFixture, FinanceRepliesGiveTheCirculatingSharesByPosition)
{
    const auto reply = [&](const CodeInfo& code, std::vector<float> figures)
    {
        qmv::WireWriter out;
        // The reply carries the window's own key and a stock code chosen by the caller, so that a
        // wrong stock can be tested under a key that matches.
        out.u16(QMVQuoteType::RT_FINANCE).u8(1).u8(0).u32(uint32_t(m_wnd.CommKey())).put(code);
        out.u32(0).u32(uint32_t(figures.size()));
        for (float f : figures)
            out.put(f);
        return out.take();
    };
    // In a full reply the place in the list gives a figure its meaning: index 8 and index 34 are
    // picked out, and the ones around them would show a slip by one.
    std::vector<float> all(39, 1.0f);
    all[8] = 5000.0f; // 11157, the circulating shares
    all[34] = 0.25f;  // 11195, the earnings per share
    ASSERT_TRUE(Page().OnUpdateData(reply(m_stock.m_ciStockCode, all)));
    EXPECT_FLOAT_EQ(m_wnd.m_fCaiWuLiuTong, 5000.0f);
    EXPECT_FLOAT_EQ(m_wnd.m_fCaiWuStockFY, 0.25f);
    // A reply with a single figure is taken as the circulating shares, although it stands at index
    // 0 and not at 8.
    ASSERT_TRUE(Page().OnUpdateData(reply(m_stock.m_ciStockCode, {7000.0f})));
    EXPECT_FLOAT_EQ(m_wnd.m_fCaiWuLiuTong, 7000.0f);
    // Another stock's figures, or none, change nothing.
    CodeInfo other = m_stock.m_ciStockCode;
    SetCodeText(other, "600001");
    EXPECT_FALSE(Page().OnUpdateData(reply(other, {9000.0f})));
    EXPECT_FALSE(Page().OnUpdateData(reply(m_stock.m_ciStockCode, {})));
    EXPECT_FLOAT_EQ(m_wnd.m_fCaiWuLiuTong, 7000.0f);
}

TEST_F(KLineFixture, AFundsScaleFitsLeftOfItsChart)
{
    StockUserInfo fund{};
    fund.m_ciStockCode.m_cCodeType = 0x4601;
    SetCodeText(fund.m_ciStockCode, "000001");
    m_wnd.RequestData(&fund);
    ASSERT_EQ(Page().GetKLineType(), QMVKLineKind::OutFund);
    ASSERT_TRUE(Answer(DayBars(60, 20250101, 12037)));
    ASSERT_FALSE(Page().m_pTechAnaObj->IsShow());
    QImage image(1024, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    m_wnd.DrawSelf(painter);
    QMVCVugCDC dc(&painter);
    const auto& pane = *Page().m_pKLineObj;
    // The chart must start far enough to the right for the widest label of the price scale, such
    // as the ones for 12037 here.
    EXPECT_GE(pane.m_rectDraw.left - Page().m_DrawRect.left, pane.GetLeftMaxWidth(dc));
}

TEST_F(KLineFixture, FundFiguresOfAMoneyMarketFundKeepTheirSign)
{
    // The bit 0x10000000 is read as a minus sign and the rest as ten-thousandths: 5 / 10000
    // becomes -0.0005, as 12345 becomes 1.2345.
    EXPECT_EQ(QMVCTechAnalysis::FundValueText(0x10000005), "-0.0005");
    EXPECT_EQ(QMVCTechAnalysis::FundValueText(12345), "1.2345");
}

TEST_F(KLineFixture, DayVolumesBeyondSignedFiguresAreRangedInHundreds)
{
    // An index's day volumes in shares pass 2^31: the volume pane and its axis
    // range them in hundreds instead of stopping every bar at the ceiling.
    auto bars = DayBars(30);
    // The volumes pass 2147483647 from bar 13 on, where 1500000000 + 13 x 50000000 = 2150000000,
    // and still fit the unsigned field.
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i].m_lTotal = 1500000000u + uint32_t(i) * 50000000u;
    bars.back().m_lTotal = 4000000000u;
    ASSERT_TRUE(Answer(bars));
    EXPECT_EQ(Page().GetZsIndexDiv(), 100);
    ASSERT_STREQ(Page().m_pTechAnaObj->GetTechName(), "VOL");
    const auto& volume = *Page().m_pTechAnaObj;
    // The largest volume, 4000000000, is 40000000 in hundreds. The upper bound leaves room for a
    // margin above the tallest bar but not for a range stopped at the signed limit.
    EXPECT_GE(volume.m_lMaxValue, 40000000);
    EXPECT_LT(volume.m_lMaxValue, 45000000);
}
