/*
 * Routes the replies that reach an intraday chart page and parses them into its minute series.
 * OnUpdateData filters a packet by key and code, sends finance, history and push packets their own
 * way and leaves the rest to TakeReply, whose notice then updates the window. Stock trends share
 * TakeTrendReply for the head and QMVTrendPass for the points, while index and history replies
 * have loops of their own. Parsers check the count against the packet before reading points and
 * settle the reference price before using it. The minute count, totals and reference they leave
 * behind are what later pushes build on.
 */
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVMarketType.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCVolume.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace
{
// The message number that SendNotice hands to OnBackMsg; the kNotice values below travel as its
// first argument and say which part of the window is meant.
constexpr int kBackMsg = 3599;
constexpr int kNoticeTrend = 0;
constexpr int kNoticeNewPrice = 8;
constexpr int kNoticeHistory = 10;
constexpr int kNoticeLevel = 15;
// Offsets of the trend reply 0x0301 and its simple forms.
constexpr size_t kTrendCount = 16;
// The other data and the real-time block are read one after the other from here, ahead of the
// points at 156.
constexpr size_t kTrendOther = 20;
constexpr size_t kTrendPoints = 156;
// The simple forms have 8 more bytes ahead of their points; UpdateSimple_Trend finds its base
// price in the first 4 of them, at kTrendPoints.
constexpr size_t kSimplePoints = 164;
// Offsets of the index trend replies.
constexpr size_t kIndexBlock = 16;
// The count is 16 bits wide and signed, which is why a negative one has to be turned away by
// CountFits.
constexpr size_t kIndexCount = 96;
constexpr size_t kIndexPoints = 100;
// Offsets of the history trend reply.
constexpr size_t kHisPrevClose = 20;
constexpr size_t kHisBlock = 24;
constexpr size_t kHisCount = 136;
constexpr size_t kHisPoints = 140;
// A history point is read as price at 0, running total at 4 and lead, a float, at 8.
constexpr size_t kHisPointSize = 20;
// The finance reply's selector for all figures, and the positions of the two
// figures the page keeps.
constexpr uint32_t kAllFigures = 0x7FFFFFFF;
// The positions agree with FinanceDataId: 11149 + 8 = 11157 and 11161 + 34 = 11195. A change to
// one side has to be made on the other too.
constexpr int kCirculatingPos = 8; // id 11157
constexpr int kEarningsPos = 34;   // id 11195
constexpr int32_t kCirculatingId = 11157;
constexpr int32_t kEarningsId = 11195;

// A double taken to a 32-bit value, truncated toward zero and held to its
// range, so figures of any size never overflow the series.
int32_t ToI32(double v)
{
    // NaN passes through a clamp unchanged, and casting it to an integer is undefined, so it is
    // turned into 0 first.
    if (!(v == v))
        return 0;
    return int32_t(std::clamp(std::trunc(v), double(INT32_MIN), double(INT32_MAX)));
}

// The count at an offset, and whether n records of size fit after start.
bool CountFits(const QByteArray& packet, size_t start, int64_t n, size_t size)
{
    // The start is compared before the subtraction, which is unsigned and would wrap. From start
    // 156 in a packet of 180 bytes, three records of 8 fit and four do not; a count of 0 fits as
    // long as the start lies within the packet.
    return n >= 0 && start <= size_t(packet.size()) && uint64_t(n) * size <= size_t(packet.size()) - start;
}

// Reads a value at any alignment, and gives zero where the packet ends too early.
template <class T>
T At(const QByteArray& packet, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= size_t(packet.size()))
        std::memcpy(&value, packet.constData() + offset, sizeof(T));
    return value;
}

// Finance column id of a figure position: 2-10 give 11151-11159, 11-38
// give 11172-11199, else -1.
int32_t FinanceDataId(uint32_t pos)
{
    if (pos >= 2 && pos <= 10)
        return int32_t(11149 + pos);
    if (pos >= 11 && pos <= 38)
        return int32_t(11161 + pos);
    return -1;
}
} // namespace

uint16_t QMVCFenshiAnalysis::MarketOfWindow() const
{
    // Without a window, a current stock or a code type, the market falls back to Stock, so callers
    // need no case of their own for it.
    const StockUserInfo* stock = m_pMsgWnd ? m_pMsgWnd->GetCurrentStock() : nullptr;
    return stock && stock->m_ciStockCode.m_cCodeType ? stock->m_ciStockCode.m_cCodeType : QMVMarket::Stock;
}

bool QMVCFenshiAnalysis::IsMine(const DataHead& head) const
{
    return head.m_lKey == Key();
}

int32_t QMVCFenshiAnalysis::VolumeRatio(double total, int points, int index) const
{
    // Compares the volume per minute so far with that of the five-day figure. With total 90000,
    // 241 points, index 59 and m_l5DayVol 1200 it gives 90000 * 240 / (1200 * 60) = 300. The zero
    // test guards the division, and index + 1 keeps the first minute from dividing by zero.
    if (m_stockInfo.m_l5DayVol == 0)
        return 0;
    return ToI32(total * double(points - 1) / (double(m_stockInfo.m_l5DayVol) * double(index + 1)));
}

void QMVCFenshiAnalysis::PostToMain(std::function<void()> fn)
{
    // The call is queued, so fn runs later on the thread of m_pContext and not inside this call.
    // Qt drops it if the context object is destroyed first; the window can still go away in
    // between, so the callbacks test it again.
    QMetaObject::invokeMethod(m_pContext.get(), std::move(fn), Qt::QueuedConnection);
}

void QMVCFenshiAnalysis::SendNotice(int wParam)
{
    if (m_pMsgWnd)
        m_pMsgWnd->OnBackMsg(kBackMsg, QMVWndArg(uint32_t(wParam)), QMVWndArg(uint32_t(0)));
}

void QMVCFenshiAnalysis::ApplyNotice(Notice rule)
{
    if (!m_pMsgWnd)
        return;
    QMVCMsgWnd& wnd = *m_pMsgWnd;
    // The mode is read when the notice is applied, so a queued notice follows what the window
    // shows by then, not what it showed when the reply came.
    const uint16_t mode = wnd.m_ShowNowAndTrace;
    switch (rule)
    {
    case Notice::A:
    case Notice::C:
    case Notice::G:
        // The order of these tests decides the outcome: the new price mode wins over history, and
        // only rule A looks at history at all. In the mode with trace and price side by side no
        // notice is sent.
        if (mode == QMVShowMode::NewPrice)
            SendNotice(kNoticeNewPrice);
        else if (rule == Notice::A && wnd.ShowHistoryTrend())
            SendNotice(kNoticeHistory);
        else if (mode == QMVShowMode::TraceAndNow)
            wnd.StopProcess();
        else
            SendNotice(kNoticeTrend);
        break;
    case Notice::B:
        // Differs from the rules above in that the mode with trace and price leaves the window's
        // progress state alone.
        if (mode == QMVShowMode::NewPrice)
            SendNotice(kNoticeNewPrice);
        else if (mode != QMVShowMode::TraceAndNow)
            SendNotice(kNoticeTrend);
        break;
    case Notice::E:
        wnd.StopProcess();
        break;
    case Notice::F:
        // Only a tick page that restarts the list is announced, and only while the Level-2 detail
        // is open; the progress display is stopped in either case.
        if ((m_nLevelDirction & kTraceRestart) && wnd.ShowLevel2Deail())
            SendNotice(kNoticeLevel);
        wnd.StopProcess();
        break;
    case Notice::None:
        return;
    }
    wnd.RefreshCtrl(&m_DrawRect);
}

void QMVCFenshiAnalysis::Notify(Notice rule)
{
    // Rule G, raised by pages of ordinary ticks, is applied at once on the calling thread. The
    // others wait in the main thread's queue.
    if (rule == Notice::G)
        ApplyNotice(rule);
    else
        PostToMain([this, rule] { ApplyNotice(rule); });
}

bool QMVCFenshiAnalysis::OnUpdateData(const QByteArray& packet)
{
    // Entry point for a packet. The answer tells whether it was handled, and is false for a merged
    // push too, because the delayed redraw takes care of that.
    const auto head = qmv::ReadDataHead(packet);
    if (!head || !m_pMsgWnd)
        return false;
    // Written only while the log is on: every push of every chart passes here.
    if (QMVCMacFilePath::DebugInfo())
        QMVCMacFilePath::WriteLog(
            QString::asprintf("receive data lKey: %u, self: %u nType:%d", head->m_lKey, Key(), int(head->m_nType)));
    const uint16_t type = head->m_nType;
    // This kind is read ahead of the key and code checks. It then goes on through them, so that an
    // accepted one also brings the cursor up to date below.
    if (type == QMVQuoteType::RT_LEVEL2_EX)
    {
        if (!OnUpdateDataExchange(packet))
            return false;
        m_pMsgWnd->RefreshCtrl();
    }
    if (!AcceptsReply(*head))
        return false;
    // Placed after the filter, so that a reply meant for another page does not end this window's
    // wait.
    m_pMsgWnd->StopProcess();
    if (type == QMVQuoteType::RT_FINANCE)
        return UpdateCaiwuData(packet);
    QMVCMacFilePath::WriteLog("分时界面收到数据");
    // Open interest is wanted by the day chart and the history chart alike, so it is read before
    // the two part ways.
    if (type == QMVQuoteType::RT_FUTURES_TOTAL)
        UpdateFuturesTotal(packet);
    // While a past day is on show, live trends and pushes are turned away here. They would write
    // into the very series that hold that day.
    if (m_pMsgWnd->ShowHistoryTrend())
    {
        if (type == QMVQuoteType::RT_HISTREND || type == QMVQuoteType::RT_HISTREND_INDEX)
            return UpdateHisTrendData(packet, type);
        return type == QMVQuoteType::RT_FUTURES_TOTAL;
    }
    if (type == QMVQuoteType::RT_AUTOPUSH)
    {
        // The one refresh that follows a burst of pushes redraws them: the
        // window is not asked to redraw at every push of the burst.
        TakeAutoPush(packet);
        return false;
    }
    Notice rule = Notice::None;
    bool handled = true;
    if (!TakeReply(packet, type, rule, handled))
    {
        // Replies of the window's other pages carry the same key: they leave
        // the cursor and its box alone.
        if (type != QMVQuoteType::RT_FUTURES_TOTAL && type != QMVQuoteType::RT_LEVEL2_EX)
            return false;
    }
    if (rule != Notice::None)
        Notify(rule);
    // The cursor goes one past the last filled minute, that is, behind the newest point, before
    // the line is drawn.
    m_nCursorPos = m_nValueNum;
    DrawCursorLine();
    return handled;
}

// A reply is the page's own (by key and code), or one of the pushes and the
// finance answer that every page of the stock takes.
bool QMVCFenshiAnalysis::AcceptsReply(const DataHead& head) const
{
    // Pushes are let through without a look at key or code, since the head does not settle whose
    // rows they hold; for RT_AUTOPUSH, RowsOf picks out the stock's own. The finance answer may
    // carry another page's key but must still name this stock.
    const uint16_t type = head.m_nType;
    const bool shared = type == QMVQuoteType::RT_AUTOPUSH || type == QMVQuoteType::RT_LEVEL_AUTOPUSH ||
                        type == QMVQuoteType::RT_LEVEL_ORDERQUEUE || type == QMVQuoteType::RT_LEVEL_TICK_PUSH;
    if (!IsMine(head) && !shared && type != QMVQuoteType::RT_FINANCE)
        return false;
    if (QMVComCodeInfo(&head.m_nPrivateKey.m_pCode, &m_stockInfo.m_ciStockCode) != 0 && !shared)
    {
        QMVCMacFilePath::WriteLog("not the same stockCode");
        return false;
    }
    return true;
}

// Merges a push; one redraw follows a burst of them.
bool QMVCFenshiAnalysis::TakeAutoPush(const QByteArray& packet)
{
    const bool merged = UpdateAutoPush(packet);
    // The first merged push starts the timer and later ones only merge: pushes at 0, 40 and 90 ms
    // lead to a single redraw at about 100 ms. The timer is not restarted, so a steady stream
    // cannot put the redraw off for good.
    if (merged && m_pMsgWnd->m_pView() && !m_bRefreshPending)
    {
        m_bRefreshPending = true;
        qmv::Timer::singleShot(m_pContext.get(), 100,
                               [this]
                               {
                                   // Cleared before the window test, since leaving early with the
                                   // flag still set would block each later refresh.
                                   m_bRefreshPending = false;
                                   if (!m_pMsgWnd)
                                       return;
                                   // Without the cursor the cursor box names
                                   // the newest minute, as the line shows it;
                                   // a cursor put on a minute stays there.
                                   if (!m_bNeedDrawCurLine && m_pMsgWnd->IsFenShiPage())
                                       ShowMinute(m_nValueNum - 1);
                                   m_pMsgWnd->RefreshAutoPush();
                               });
    }
    return merged;
}

// Reads a reply of one of the page's own kinds and names the notice it
// raises (none for an index figure the price pane does not show); false for
// a kind that the page does not read. handled is the Level-2 readers' answer.
bool QMVCFenshiAnalysis::TakeReply(const QByteArray& packet, uint16_t type, Notice& rule, bool& handled)
{
    // The rule follows from the kind of reply, not from whether its parser accepted the packet.
    // The caller's handled stays as it came except for the two Level-2 readers that answer for
    // themselves.
    switch (type)
    {
    case QMVQuoteType::RT_TREND:
        UpDateTrend(packet);
        rule = Notice::A;
        return true;
    case QMVQuoteType::RT_BUYSELLPOWER:
        UpdateBuySellPower(packet);
        rule = Notice::B;
        return true;
    case QMVQuoteType::RT_TREND_SIMPLE:
        UpdateSimple_Trend(packet);
        rule = Notice::A;
        return true;
    case QMVQuoteType::RT_TREND_PRICE:
        UpdateSimple_Price(packet);
        rule = Notice::A;
        return true;
    case QMVQuoteType::RT_TREND_VOLUME:
        UpdateSimple_Volume(packet);
        rule = Notice::C;
        return true;
    case QMVQuoteType::RT_INDEX_LEAD:
        UpdateTrendLead(packet);
        rule = Notice::B;
        return true;
    case QMVQuoteType::RT_INDEX_TREND:
        UpDateMajorIndexTrend(packet);
        rule = Notice::A;
        return true;
    case QMVQuoteType::RT_INDEX_ADL:
    case QMVQuoteType::RT_INDEX_DUOKONG:
    case QMVQuoteType::RT_INDEX_BUYSELL:
        if (m_pPrice && QMVCMsgWnd::IsIndexSubType(m_pPrice->GetSubType()))
        {
            UpdateOtherData(packet);
            rule = Notice::B;
        }
        return true;
    case QMVQuoteType::RT_LEVEL_REALTIME:
    case QMVQuoteType::RT_LEVEL_AUTOPUSH:
        handled = UpdateLevelRealTime(packet);
        rule = Notice::E;
        return true;
    case QMVQuoteType::RT_LEVEL_ORDERQUEUE:
        handled = UpdateLevelOrderQueue(packet);
        rule = Notice::E;
        return true;
    case QMVQuoteType::RT_LEVEL_TICK:
        UpDateLevelLimitTick(packet);
        rule = Notice::F;
        return true;
    case QMVQuoteType::RT_LEVEL_TICK_PUSH:
        UpdateLevelLimitTickAutoPush(packet);
        rule = Notice::E;
        return true;
    case QMVQuoteType::RT_TICK_PAGE:
    case QMVQuoteType::RT_STOCKTICK:
        UpDateLimitTick(packet);
        rule = Notice::G;
        return true;
    default:
        return false;
    }
}

bool QMVCFenshiAnalysis::TrendReplyHead(qmv::WireReader& reader, int& n, StockOtherData& other,
                                        ShareRealTimeData& block)
{
    // The two records are read in wire order from one seek, so swapping the reads would mix up
    // their bytes. A packet that ends too early shows in reader.ok(), not in the values read.
    reader.seek(kTrendCount);
    n = reader.i16();
    reader.seek(kTrendOther);
    other = reader.read<StockOtherData>();
    block = reader.read<ShareRealTimeData>();
    return reader.ok();
}

namespace
{
// The reference price of a trend reply: its previous close, else the open
// of its block.
int32_t TrendReference(const StockOtherData& other, const ShareRealTimeData& block, int32_t current)
{
    // The middle candidate, current, is passed as 0 by TakeTrendReply, so there the block's open
    // follows directly on a missing previous close.
    int32_t reference = other.m_lPreClose != 0 ? other.m_lPreClose : current;
    if (reference == 0)
        reference = block.m_nowData.m_lOpen;
    return reference;
}
} // namespace

// One pass of the trend parsers over the day's points.
struct QMVTrendPass
{
    // The pass writes straight into the page's series, so the page must have accepted the count
    // first. Callers fill these members by position, which makes their order part of the
    // interface.
    QMVCFenshiAnalysis& page;
    bool hongKong = false;
    bool prices = true;  // prices are read
    bool volumes = true; // volumes, totals, averages and ratios are made

    // The point function returns the price and the volume as sent for minute i; what the volume
    // means depends on hongKong. Totals start from zero, so a reply that comes again replaces the
    // day instead of adding to it.
    void Run(int n, const std::function<std::pair<int32_t, int64_t>(int)>& point)
    {
        const int32_t reference = page.m_stockInfo.m_lPrevClose;
        page.m_lTotalPrice = 0;
        page.m_lTotalVol = 0;
        for (int i = 0; i < n; ++i)
        {
            const auto [p, v] = point(i);
            auto& volume = page.m_pChengJiaoValues[size_t(i)];
            if (volumes)
            {
                // A zero leaves the running total alone, so the next minute is reckoned from the
                // last total known: totals of 100, 0 and 250 give volumes of 100, 0 and 150.
                if (v == 0)
                    volume = 0;
                else if (hongKong)
                {
                    // Here the figure is the minute's own volume, not a running total: 100 and
                    // then 50 stay 100 and 50, and the day's total becomes 150.
                    volume = ToI32(double(v));
                    page.m_lTotalVol += double(v);
                }
                else
                {
                    // Running totals: a total that falls back adds nothing.
                    volume = std::max(0, ToI32(double(v) - page.m_lTotalVol));
                    page.m_lTotalVol = std::max(page.m_lTotalVol, double(v));
                }
            }
            auto& price = page.m_pPriceValues[size_t(i)];
            if (prices)
                // A minute without a price carries the one before.
                price = p == 0 ? (i == 0 ? reference : page.m_pPriceValues[size_t(i - 1)]) : p;
            if (!volumes)
                continue;
            // The price is taken from the series, not from the point. In a pass over volumes alone
            // it is the one stored earlier, so the prices have to be in place for the average to
            // come out.
            page.m_lTotalPrice += double(price) * double(volume);
            page.m_pAvePriceValues[size_t(i)] =
                page.m_lTotalVol == 0 ? reference : ToI32(page.m_lTotalPrice / page.m_lTotalVol + 0.5);
            // The same reckoning as VolumeRatio, with i + 1 minutes gone.
            page.m_pLiangBiValues[size_t(i)] = page.m_stockInfo.m_l5DayVol == 0
                                                   ? 0
                                                   : ToI32(page.m_lTotalVol * double(page.m_nHoriPoints - 1) /
                                                           (double(page.m_stockInfo.m_l5DayVol) * double(i + 1)));
        }
    }
};

std::optional<uint16_t> QMVCFenshiAnalysis::TakeTrendReply(const QByteArray& packet, const TrendReplyForm& form, int& n)
{
    // The common start of the stock trend parsers: it reads the head, sets the minute count and
    // settles the reference price, all of which QMVTrendPass needs. An empty result tells the
    // caller to leave the points alone; otherwise it is the window's market.
    qmv::WireReader reader(packet);
    StockOtherData other{};
    ShareRealTimeData block{};
    // Both checks come before the first change to the page, so a packet that is cut short leaves
    // the chart as it was.
    if (!TrendReplyHead(reader, n, other, block) || !CountFits(packet, form.start, n, form.pointSize))
        return std::nullopt;
    // With the buy/sell-power pane the power came first and stays.
    if (form.clearPower && (!m_pPrice || !m_pPrice->IsSubType(QMVLiangBiType::BuySell)))
    {
        std::fill(m_pBuyValues.begin(), m_pBuyValues.end(), 0);
        std::fill(m_pSellValues.begin(), m_pSellValues.end(), 0);
    }
    if (!CheckValidAndRenew(n))
        return std::nullopt;
    m_nValueNum = n;
    // A shorter day must not leave the cursor on a minute that is no longer filled. With n = 0 it
    // becomes -1.
    if (m_nCursorPos > n - 1)
        m_nCursorPos = n - 1;
    const uint16_t market = MarketOfWindow();
    if (form.fileRecords && m_pMsgWnd)
    {
        m_pMsgWnd->SetStockOtherData(&other);
        m_pMsgWnd->SetShareRealTimeData(block.m_cBytes, market);
    }
    // This has to be set before the points are read, since the pass uses it for a first minute
    // without a price and for an average without volume.
    m_stockInfo.m_lPrevClose = TrendReference(other, block, 0);
    // Futures are drawn against the previous settlement price.
    const bool futures =
        form.futuresFamilyExact ? market == QMVMarket::Futures : MakeMarket(market) == QMVMarket::Futures;
    if (futures && m_pMsgWnd)
        m_stockInfo.m_lPrevClose = m_pMsgWnd->m_nowData.m_qhData.m_lPreJieSuanPrice;
    return market;
}

bool QMVCFenshiAnalysis::UpDateTrend(const QByteArray& packet)
{
    // The full form: a point of 8 bytes holds a signed 32-bit price and an unsigned 32-bit volume,
    // and one pass fills every series made from them.
    int n = 0;
    const auto market = TakeTrendReply(packet, {kTrendPoints, 8, true, true, false}, n);
    if (!market)
        return false;
    QMVTrendPass pass{*this, MakeMarket(*market) == QMVMarket::HongKong};
    pass.Run(n,
             [&](int i) -> std::pair<int32_t, int64_t>
             {
                 const size_t at = kTrendPoints + size_t(i) * 8;
                 return {At<int32_t>(packet, at), At<uint32_t>(packet, at + 4)};
             });
    SetData();
    setM_nCommState(QMVCommState::Full);
    return true;
}

bool QMVCFenshiAnalysis::UpdateSimple_Trend(const QByteArray& packet)
{
    int n = 0;
    const auto market = TakeTrendReply(packet, {kSimplePoints, 6, true, true, false}, n);
    if (!market)
        return false;
    // Prices come as unsigned 16-bit steps above this base, so base 12000 and step 35 give 12035.
    // The points are 6 bytes each, with the volume right behind the step.
    const int32_t base = At<int32_t>(packet, kTrendPoints);
    QMVTrendPass pass{*this, MakeMarket(*market) == QMVMarket::HongKong};
    pass.Run(n,
             [&](int i) -> std::pair<int32_t, int64_t>
             {
                 const size_t at = kSimplePoints + size_t(i) * 6;
                 const uint16_t offset = At<uint16_t>(packet, at);
                 const int32_t volume = At<int32_t>(packet, at + 2);
                 // The sum is made in double and held to 32 bits. A negative volume becomes 0 and
                 // so counts as a minute without trades.
                 return {ToI32(double(base) + offset), std::max<int64_t>(0, volume)};
             });
    SetData();
    setM_nCommState(QMVCommState::Full);
    return true;
}

bool QMVCFenshiAnalysis::UpdateSimple_Price(const QByteArray& packet)
{
    int n = 0;
    if (!TakeTrendReply(packet, {kSimplePoints, 4, false, true, true}, n))
        return false;
    // Prices alone: volumes, averages and ratios are left as they are. The state is not set to
    // Full here; that is done by UpdateSimple_Volume, which brings the other half.
    QMVTrendPass pass{*this, false, true, false};
    pass.Run(n,
             [&](int i) -> std::pair<int32_t, int64_t> {
                 return {At<int32_t>(packet, kSimplePoints + size_t(i) * 4), 0};
             });
    SetData();
    return true;
}

bool QMVCFenshiAnalysis::UpdateSimple_Volume(const QByteArray& packet)
{
    int n = 0;
    const auto market = TakeTrendReply(packet, {kSimplePoints, 4, false, false, false}, n);
    if (!market)
        return false;
    // Volumes alone: the price in the point is a filler that the pass ignores. Averages are made
    // from the prices that UpdateSimple_Price stored, so that reply belongs first.
    QMVTrendPass pass{*this, MakeMarket(*market) == QMVMarket::HongKong, false, true};
    pass.Run(n,
             [&](int i) -> std::pair<int32_t, int64_t> {
                 return {0, At<uint32_t>(packet, kSimplePoints + size_t(i) * 4)};
             });
    if (n > 0)
        setM_nCommState(QMVCommState::Full);
    SetData();
    return true;
}

bool QMVCFenshiAnalysis::UpdateBuySellPower(const QByteArray& packet)
{
    const int n = At<int16_t>(packet, kTrendCount);
    // Both series are cleared before the check, so a refused reply shows no power rather than the
    // old one. The minute count is not touched, as it belongs to the trend reply.
    std::fill(m_pBuyValues.begin(), m_pBuyValues.end(), 0);
    std::fill(m_pSellValues.begin(), m_pSellValues.end(), 0);
    if (!CountFits(packet, 20, n, 8) || !CheckValidAndRenew(n))
        return false;
    for (int i = 0; i < n; ++i)
    {
        m_pBuyValues[size_t(i)] = At<int32_t>(packet, 20 + size_t(i) * 8);
        m_pSellValues[size_t(i)] = At<int32_t>(packet, 24 + size_t(i) * 8);
    }
    SetData();
    setM_nCommState(QMVCommState::Full);
    return true;
}

namespace
{
// The block of an index trend reply, and its reference price.
HSIndexRealTime IndexBlock(const QByteArray& packet)
{
    // A packet too short for the block gives one filled with zeros.
    return At<HSIndexRealTime>(packet, kIndexBlock);
}
int32_t IndexReference(const HSIndexRealTime& block)
{
    return block.m_lPreClose != 0 ? block.m_lPreClose : block.m_lOpen;
}
} // namespace

bool QMVCFenshiAnalysis::UpdateTrendLead(const QByteArray& packet)
{
    // Reads a main index with its lead line. The records of 16 bytes hold the price at 0, the
    // running total at 4, the lead at 8 and the rising and falling counts at 10 and 12.
    const HSIndexRealTime block = IndexBlock(packet);
    if (m_pMsgWnd)
        m_pMsgWnd->SetIndexNowData(&block);
    const int n = At<int16_t>(packet, kIndexCount);
    if (packet.size() < qsizetype(kIndexPoints) || !CountFits(packet, kIndexPoints, n, 16) || !CheckValidAndRenew(n))
        return false;
    m_nValueNum = n;
    if (m_nCursorPos > n - 1)
        m_nCursorPos = n - 1;
    m_stockInfo.m_lPrevClose = IndexReference(block);
    const int32_t reference = m_stockInfo.m_lPrevClose;
    m_lTotalVol = 0;
    // Holds the last lead given, since zero stands for none: 20, 0, 30 is drawn as 20, 20, 30.
    // Only at the first minute is a zero taken as it is.
    int16_t lead = 0;
    for (int i = 0; i < n; ++i)
    {
        const size_t at = kIndexPoints + size_t(i) * 16;
        const int32_t p = At<int32_t>(packet, at);
        const uint32_t v = At<uint32_t>(packet, at + 4);
        const int16_t thisLead = At<int16_t>(packet, at + 8);
        auto& volume = m_pChengJiaoValues[size_t(i)];
        volume = v == 0 ? 0 : std::max(0, ToI32(double(v) - m_lTotalVol));
        if (v != 0)
            m_lTotalVol = std::max(m_lTotalVol, double(v));
        // The price before is repeated only when the minute has neither volume nor price; the
        // first minute has none before it and takes the reference.
        m_pPriceValues[size_t(i)] = (volume == 0 && p == 0) ? (i == 0 ? reference : m_pPriceValues[size_t(i - 1)]) : p;
        if (thisLead != 0 || i == 0)
            lead = thisLead;
        // The lead, in ten-thousandths, is turned into a price so that it can share the axis with
        // the index. RealTimeShSzStock does the same for pushes.
        m_pAvePriceValues[size_t(i)] = ToI32((double(lead) / 10000.0 + 1.0) * reference);
        m_pLiangBiValues[size_t(i)] = int32_t(At<int16_t>(packet, at + 10)) - At<int16_t>(packet, at + 12);
    }
    // The block's total replaces the one gathered from the points, because the next push is
    // measured against it. If the points end at 9000 and the block says 9100, a pushed 9250 adds
    // 150.
    m_lTotalVol = block.m_lTotal;
    SetData();
    setM_nCommState(QMVCommState::Full);
    return true;
}

bool QMVCFenshiAnalysis::UpDateMajorIndexTrend(const QByteArray& packet)
{
    // Like UpdateTrendLead, but with records of 8 bytes that hold only price and running total, so
    // the average and ratio series are not written.
    const HSIndexRealTime block = IndexBlock(packet);
    if (m_pMsgWnd)
        m_pMsgWnd->SetIndexNowData(&block);
    const int n = At<int16_t>(packet, kIndexCount);
    if (packet.size() < qsizetype(kIndexPoints) || !CountFits(packet, kIndexPoints, n, 8) || !CheckValidAndRenew(n))
        return false;
    m_nValueNum = n;
    if (m_nCursorPos > n - 1)
        m_nCursorPos = n - 1;
    m_stockInfo.m_lPrevClose = IndexReference(block);
    const int32_t reference = m_stockInfo.m_lPrevClose;
    m_lTotalVol = 0;
    for (int i = 0; i < n; ++i)
    {
        const size_t at = kIndexPoints + size_t(i) * 8;
        const int32_t p = At<int32_t>(packet, at);
        const uint32_t v = At<uint32_t>(packet, at + 4);
        auto& volume = m_pChengJiaoValues[size_t(i)];
        volume = v == 0 ? 0 : std::max(0, ToI32(double(v) - m_lTotalVol));
        if (v != 0)
            m_lTotalVol = std::max(m_lTotalVol, double(v));
        m_pPriceValues[size_t(i)] = (volume == 0 && p == 0) ? (i == 0 ? reference : m_pPriceValues[size_t(i - 1)]) : p;
    }
    m_lTotalVol = block.m_lTotal;
    SetData();
    setM_nCommState(QMVCommState::Full);
    return true;
}

bool QMVCFenshiAnalysis::UpdateOtherData(const QByteArray& packet)
{
    // All three panes are needed, because the series go to them directly at the end and the price
    // pane's sub-type tells how the records are laid out.
    if (!m_pPrice || !m_pVolume || !m_pLiangBi)
        return false;
    std::fill(m_pBuyValues.begin(), m_pBuyValues.end(), 0);
    std::fill(m_pSellValues.begin(), m_pSellValues.end(), 0);
    const HSIndexRealTime block = IndexBlock(packet);
    if (m_pMsgWnd)
        m_pMsgWnd->SetIndexNowData(&block);
    m_stockInfo.m_lPrevClose = IndexReference(block);
    const int sub = m_pPrice->GetSubType();
    // An ADL record ends after its one 32-bit figure at 8. The other two kinds take 16 bytes, so a
    // wrong size here would shift each record after the first.
    const size_t size = sub == QMVLiangBiType::ADL ? 12 : 16;
    const int n = At<int16_t>(packet, kIndexCount);
    if (packet.size() < qsizetype(kIndexPoints) || !CountFits(packet, kIndexPoints, n, size) || !CheckValidAndRenew(n))
        return false;
    m_nValueNum = n;
    const int32_t reference = m_stockInfo.m_lPrevClose;
    m_lTotalVol = 0;
    for (int i = 0; i < n; ++i)
    {
        const size_t at = kIndexPoints + size_t(i) * size;
        const int32_t p = At<int32_t>(packet, at);
        const uint32_t v = At<uint32_t>(packet, at + 4);
        auto& volume = m_pChengJiaoValues[size_t(i)];
        volume = v == 0 ? 0 : std::max(0, ToI32(double(v) - m_lTotalVol));
        if (v != 0)
            m_lTotalVol = std::max(m_lTotalVol, double(v));
        m_pPriceValues[size_t(i)] = (volume == 0 && p == 0) ? (i == 0 ? reference : m_pPriceValues[size_t(i - 1)]) : p;
        // Behind price and total, DuoKong has two 16-bit counts at 10 and 12, while buy and sell
        // are 32-bit figures at 8 and 12.
        if (sub == QMVLiangBiType::ADL)
            m_pADLValues[size_t(i)] = At<int32_t>(packet, at + 8);
        else if (sub == QMVLiangBiType::DuoKong)
            m_pDuoKongValues[size_t(i)] = int32_t(At<int16_t>(packet, at + 10)) - At<int16_t>(packet, at + 12);
        else
        {
            m_pBuyValues[size_t(i)] = At<int32_t>(packet, at + 8);
            m_pSellValues[size_t(i)] = At<int32_t>(packet, at + 12);
        }
    }
    m_lTotalVol = block.m_lTotal;
    // The price series goes first: the axis unit set next is taken from the price pane's
    // m_lMaxDiff, read after this call.
    HandIndexSeries();
    SetIndexAxisUnit(m_pPrice->m_lMaxDiff, false);
    m_pVolume->SetUnitValue(&m_pChengJiaoValues, &m_pPriceValues, 0, m_nValueNum);
    if (sub == QMVLiangBiType::ADL)
        m_pLiangBi->SetUnitValue(&m_pADLValues, &m_pPriceValues, 0, m_nValueNum);
    else if (sub == QMVLiangBiType::DuoKong)
        m_pLiangBi->SetUnitValue(&m_pDuoKongValues, &m_pPriceValues, 0, m_nValueNum);
    else
        m_pLiangBi->SetUnitValue(&m_pBuyValues, &m_pSellValues, 0, m_nValueNum);
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl();
    setM_nCommState(QMVCommState::Full);
    return true;
}

namespace
{
// The figures beside a past day's chart (its title line and the box under
// it) reckon against the window's stock: it takes that day's previous close.
void GiveDayClose(QMVCMsgWnd* wnd, int32_t close)
{
    const StockUserInfo* shown = wnd ? wnd->GetCurrentStock() : nullptr;
    // A close that is missing or already in place changes nothing, which spares the window a
    // needless SetStock.
    if (!shown || close <= 0 || shown->m_lPrevClose == close)
        return;
    // The window's record can only be read through this pointer, so a copy is changed and handed
    // back with all its other fields kept.
    StockUserInfo day = *shown;
    day.m_lPrevClose = close;
    wnd->SetStock(&day);
}
} // namespace

bool QMVCFenshiAnalysis::UpdateHisTrendData(const QByteArray& packet, uint16_t nType)
{
    // Reads a past day for stocks and indexes alike; nType decides whether the second line comes
    // from the lead or from turnover.
    const int n = At<int16_t>(packet, kHisCount);
    if (packet.size() < qsizetype(kHisPoints) || !CountFits(packet, kHisPoints, n, kHisPointSize))
        return false;
    // This has to come before the series are cleared, for the chart on show is meant to stay. The
    // window may already name the new date, so the date and close of the shown day are put back.
    if (n == 0 && m_nValueNum > 0 && m_nShownHisDate > 0)
    {
        // A day without data: the day on show stays, and so does its date.
        if (m_pMsgWnd)
            m_pMsgWnd->setM_nHisActiveDate(m_nShownHisDate);
        GiveDayClose(m_pMsgWnd, m_pPrice ? m_pPrice->m_lReference : 0);
        return true;
    }
    std::fill(m_pBuyValues.begin(), m_pBuyValues.end(), 0);
    std::fill(m_pSellValues.begin(), m_pSellValues.end(), 0);
    if (!CheckValidAndRenew(n))
        return false;
    m_nValueNum = n;
    if (m_nCursorPos > n - 1)
        m_nCursorPos = n - 1;
    const int32_t prevClose = At<int32_t>(packet, kHisPrevClose);
    const ShareRealTimeData block = At<ShareRealTimeData>(packet, kHisBlock);
    const uint16_t market = MarketOfWindow();
    const bool index = nType == QMVQuoteType::RT_HISTREND_INDEX;
    // The choice goes from the reply's previous close to the one the stock already has, and then
    // to the day's open. Futures overrule all of these with the previous settlement price.
    if (prevClose >= 1)
        m_stockInfo.m_lPrevClose = prevClose;
    if (m_stockInfo.m_lPrevClose == 0)
        m_stockInfo.m_lPrevClose = block.m_nowData.m_lOpen;
    if (MakeMarket(market) == QMVMarket::Futures)
        m_stockInfo.m_lPrevClose = block.m_qhData.m_lPreJieSuanPrice;
    // Done once the reference is final, so that the window's figures and the chart reckon from the
    // same price.
    GiveDayClose(m_pMsgWnd, m_stockInfo.m_lPrevClose);
    if (m_pMsgWnd)
    {
        if (index)
            m_pMsgWnd->SetIndexNowData(&block.m_indData);
        m_pMsgWnd->SetShareRealTimeData(block.m_cBytes, market);
    }
    // Stands in for a first minute without price and volume: the day's open if there is one, else
    // the previous close. Later minutes repeat the one before.
    const int32_t first = block.m_nowData.m_lOpen >= 1 ? block.m_nowData.m_lOpen : prevClose;
    m_lTotalPrice = 0;
    m_lTotalVol = 0;
    for (int i = 0; i < n; ++i)
    {
        const size_t at = kHisPoints + size_t(i) * kHisPointSize;
        const int32_t p = At<int32_t>(packet, at);
        const uint32_t v = At<uint32_t>(packet, at + 4);
        const float lead = At<float>(packet, at + 8);
        auto& volume = m_pChengJiaoValues[size_t(i)];
        volume = v == 0 ? 0 : std::max(0, ToI32(double(v) - m_lTotalVol));
        if (v != 0)
            m_lTotalVol = std::max(m_lTotalVol, double(v));
        auto& price = m_pPriceValues[size_t(i)];
        price = (volume == 0 && p == 0) ? (i == 0 ? first : m_pPriceValues[size_t(i - 1)]) : p;
        m_lTotalPrice += double(price) * double(volume);
        // For an index the float lead gives the line, again in ten-thousandths but of the reply's
        // own previous close. A lead that is not finite counts as 0, which puts the point on that
        // close.
        if (index)
            m_pAvePriceValues[size_t(i)] =
                ToI32(double((std::isfinite(lead) ? lead : 0.0f) / 10000.0f + 1.0f) * float(prevClose));
        else
            m_pAvePriceValues[size_t(i)] = m_lTotalVol == 0 ? prevClose : ToI32(m_lTotalPrice / m_lTotalVol + 0.5);
    }
    SetData();
    setM_nCommState(QMVCommState::Full);
    // The notice is queued, so the window acts on it after this method has finished with the
    // cursor and the date.
    PostToMain([this] { SendNotice(kNoticeHistory); });
    m_nCursorPos = m_nValueNum;
    DrawCursorLine();
    const int32_t date = m_pMsgWnd ? m_pMsgWnd->m_nHisActiveDate : 0;
    // Remembers the date whose points are now in the series; the branch for a day without data
    // returns to it.
    m_nShownHisDate = date;
    qmv::NotificationCenter::instance().post("HQHisTrendPage", QString::number(date));
    return true;
}

bool QMVCFenshiAnalysis::UpdateFuturesTotal(const QByteArray& packet)
{
    // Cleared ahead of the check, so a refused reply leaves no open interest of an earlier one
    // behind.
    std::fill(m_pChiCangValues.begin(), m_pChiCangValues.end(), 0);
    const int n = At<int16_t>(packet, kTrendCount);
    if (!CountFits(packet, 20, n, 4) || !CheckValidAndRenew(n))
        return false;
    for (int i = 0; i < n; ++i)
    {
        // The figure is unsigned on the wire and is capped instead of turning negative: 3000000000
        // becomes 2147483647. Zero counts as not given and repeats the minute before.
        const int32_t value = ToI32(double(At<uint32_t>(packet, 20 + size_t(i) * 4)));
        m_pChiCangValues[size_t(i)] = (value == 0 && i > 0) ? m_pChiCangValues[size_t(i - 1)] : value;
    }
    // Only the volume pane draws open interest here, so it gets the series directly and neither
    // the minute count nor the state changes.
    if (m_pVolume)
        m_pVolume->SetTotalValue(&m_pChiCangValues, &m_pPriceValues, 0, n);
    return true;
}

bool QMVCFenshiAnalysis::UpdateCaiwuData(const QByteArray& packet)
{
    const uint32_t selector = At<uint32_t>(packet, 16);
    const uint32_t count = At<uint32_t>(packet, 20);
    // At least one whole figure has to follow the head, which ends at 24.
    if (count == 0 || !m_pMsgWnd || !CountFits(packet, 24, 1, 4))
        return false;
    // The count is held to what the packet really carries. If it claims 40 figures in 64 bytes, 10
    // are held, so position 8 is read and position 34 gives 0.
    const uint32_t held = std::min<uint32_t>(count, uint32_t((packet.size() - 24) / 4));
    const auto figure = [&](uint32_t pos) { return pos < held ? At<float>(packet, 24 + size_t(pos) * 4) : 0.0f; };
    if (count > 1)
    {
        // All figures, each at its own position.
        m_pMsgWnd->setM_fCaiWuLiuTong(figure(kCirculatingPos));
        m_pMsgWnd->setM_fCaiWuStockFY(figure(kEarningsPos));
        return true;
    }
    // One figure under the selector for all is taken as the first of the two that the page keeps.
    if (selector >= kAllFigures)
    {
        m_pMsgWnd->setM_fCaiWuLiuTong(figure(0));
        return true;
    }
    // A single figure stands at position 0, and the selector tells which one it is: 8 and 34 are
    // stored, and any other is refused.
    const int32_t id = FinanceDataId(selector);
    if (id == kCirculatingId)
        m_pMsgWnd->setM_fCaiWuLiuTong(figure(0));
    else if (id == kEarningsId)
        m_pMsgWnd->setM_fCaiWuStockFY(figure(0));
    else
        return false;
    return true;
}
