/*
 * Merges pushed real-time rows and replies of ticks into the minute series and tick lists of an
 * intraday chart. UpdateAutoPush picks one of three row readers by the price pane's stock type; a
 * reader walks the rows of its own stock, fills the minutes skipped since the newest one, writes
 * the row into the newest minute and hands the series to the panes once at the end. The readers
 * share m_nValueNum, the count of filled minutes, and the running totals, so rows are taken in
 * packet order. Tick lists belong to the window and are changed in place through spans.
 */
#include "foundation/QMVMarketType.h"
#include "protocol/QMVQuotePackets.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCVolume.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCMsgWnd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// The latest minute of a day.
constexpr int kLastMinute = 1440;

// Cuts toward zero and holds the result to the 32-bit range: -1.9 gives -1 and 3000000000 gives
// 2147483647. The series are 32-bit while totals run in double, so sums pass through here instead
// of wrapping.
int32_t ToI32(double v)
{
    // Only NaN differs from itself. It must be caught before the clamp, which would let it through
    // to a cast that is undefined for it.
    if (!(v == v))
        return 0;
    return int32_t(std::clamp(std::trunc(v), double(INT32_MIN), double(INT32_MAX)));
}

// Copies the bytes out, since a packet offset need not be aligned for T. A packet too short for
// the value yields zero, so callers that test a count for being positive also turn away short
// packets.
template <class T>
T At(const QByteArray& packet, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= size_t(packet.size()))
        std::memcpy(&value, packet.constData() + offset, sizeof(T));
    return value;
}

// Two trades can share a minute and a price, so all the fields have to agree before ticks count as
// the same one.
bool Same(const StockTick& a, const StockTick& b)
{
    return a.m_nTime == b.m_nTime && a.m_nBuyOrSell == b.m_nBuyOrSell && a.m_lNewPrice == b.m_lNewPrice &&
           a.m_lCurrent == b.m_lCurrent && a.m_lBuyPrice == b.m_lBuyPrice && a.m_lSellPrice == b.m_lSellPrice &&
           a.m_nChiCangLiang == b.m_nChiCangLiang;
}

// Marks a slot that no tick has filled. AddedTraceData uses it to find where the held ticks end; a
// tick at minute 0 still counts as held once it has a price or a running total.
bool IsBlank(const StockTick& tick)
{
    return tick.m_nTime == 0 && tick.m_lNewPrice == 0 && tick.m_lCurrent == 0 && tick.m_lBuyPrice == 0 &&
           tick.m_lSellPrice == 0;
}

// The ticks of a reply, nothing when the count does not fit it.
std::vector<StockTick> ReadTicks(const QByteArray& packet, size_t countAt)
{
    const int32_t n = At<int32_t>(packet, countAt);
    const size_t from = countAt + 4;
    // The position is tested first so that the unsigned subtraction cannot wrap, and the product
    // is taken in 64 bits. With countAt 16 and a packet of 20 bytes nothing is left behind the
    // count, so even a count of 1 is refused.
    if (n < 1 || from > size_t(packet.size()) || uint64_t(n) * sizeof(StockTick) > size_t(packet.size()) - from)
        return {};
    std::vector<StockTick> ticks(static_cast<size_t>(n));
    std::memcpy(ticks.data(), packet.constData() + from, ticks.size() * sizeof(StockTick));
    return ticks;
}

// The rows of a pushed real-time packet that are the stock's, in their order.
std::vector<const qmv::RealTimeRow*> RowsOf(const std::vector<qmv::RealTimeRow>& rows, const CodeInfo& code)
{
    // The pointers refer into the caller's vector, which has to outlive them and must not grow
    // while they are in use.
    std::vector<const qmv::RealTimeRow*> own;
    for (const auto& row : rows)
        if (QMVComCodeInfo(&row.head.m_ciStockCode, &code) == 0)
            own.push_back(&row);
    return own;
}
} // namespace

// List operations.

void QMVCFenshiAnalysis::MergerTraceData(std::span<StockTick> list, std::span<const StockTick> ticks)
{
    // Lays a page of older ticks over the front of the list, without shifting what lies behind it.
    // The page is cut after its last tick that equals the list's first or is earlier than it: with
    // a list starting at minute 600 and page minutes 598, 599, 601, the ticks of 598 and 599 are
    // copied.
    if (list.empty() || ticks.empty())
        return;
    if (ticks.size() >= list.size())
    {
        std::copy_n(ticks.begin(), list.size(), list.begin());
        return;
    }
    // When no tick of the page equals or precedes the list's first, the whole page is copied.
    size_t k = ticks.size();
    for (size_t j = ticks.size(); j-- > 0;)
        if (Same(ticks[j], list[0]) || ticks[j].m_nTime < list[0].m_nTime)
        {
            k = j + 1;
            break;
        }
    std::copy_n(ticks.begin(), k, list.begin());
}

void QMVCFenshiAnalysis::AddedTraceData(std::span<StockTick> list, std::span<const StockTick> ticks)
{
    // Appends ticks at the end, where the newest belong. Blank slots behind the held ticks are
    // used up first; after that the oldest ticks drop out at the front.
    if (list.empty() || ticks.empty())
        return;
    if (list.size() <= ticks.size())
    {
        std::copy_n(ticks.begin(), list.size(), list.begin());
        return;
    }
    // A list not yet full takes the ticks right after the last one it holds.
    size_t held = list.size();
    // The scan runs from the back, so a blank slot between held ticks does not end the list early.
    while (held > 0 && IsBlank(list[held - 1]))
        --held;
    if (held + ticks.size() <= list.size())
    {
        std::copy(ticks.begin(), ticks.end(), list.begin() + std::ptrdiff_t(held));
        return;
    }
    // In a full list of 5 slots, one new tick moves slots 1 to 4 into 0 to 3 and takes slot 4. The
    // move has to come before the copy, or the newest held tick would be overwritten.
    std::move(list.begin() + std::ptrdiff_t(ticks.size()), list.end(), list.begin());
    std::copy(ticks.begin(), ticks.end(), list.end() - std::ptrdiff_t(ticks.size()));
}

void QMVCFenshiAnalysis::AddLevelTraceData(std::span<StockTick> list, std::span<const StockTick> ticks)
{
    // Takes one tick at a time, and only if its m_nChiCangLiang is above that of the last slot, so
    // a repeated or older push changes nothing. After 120, a tick with 120 is dropped and one with
    // 121 is appended.
    if (list.empty() || ticks.size() != 1 || ticks[0].m_nChiCangLiang <= list.back().m_nChiCangLiang)
        return;
    std::move(list.begin() + 1, list.end(), list.begin());
    list.back() = ticks[0];
}

// Pushes.

bool QMVCFenshiAnalysis::UpdateAutoPush(const QByteArray& packet)
{
    // At offset 16 stands the number of rows. The price pane is required because its stock type
    // selects the reader.
    if (!IsCanRecvAutoPush() || At<int32_t>(packet, 16) <= 0 || !m_pPrice)
        return false;
    setM_nCommState(QMVCommState::Pushed);
    switch (m_pPrice->GetStockType())
    {
    case QMVFenshiStockType::Stock:
        return RealTimeGeneralStock(packet);
    case QMVFenshiStockType::Index:
        return RealTimeIndexStock(packet);
    case QMVFenshiStockType::MajorIndex:
        return RealTimeShSzStock(packet);
    default:
        return false;
    }
}

bool QMVCFenshiAnalysis::UpDateAutoPushData(std::span<const QByteArray> packets)
{
    // Takes exactly one packet. The redraw is queued to the main thread, and the window is tested
    // again there because it may be gone by the time the call runs.
    if (packets.size() != 1 || At<int32_t>(packets[0], 16) <= 0)
        return false;
    const bool merged = UpdateAutoPush(packets[0]);
    if (merged && m_pMsgWnd && m_pMsgWnd->m_pView())
        PostToMain(
            [this]
            {
                if (m_pMsgWnd)
                    m_pMsgWnd->RefreshAutoPush();
            });
    return merged;
}

bool QMVCFenshiAnalysis::RealTimeGeneralStock(const QByteArray& packet)
{
    // Reads the rows of an ordinary stock or a future. Rows carry the day's running total, so a
    // minute's volume is built from differences. The answer is true once at least one row has been
    // merged.
    const auto rows = qmv::ReadRealTimeRows(packet);
    if (!rows)
        return false;
    bool merged = false;
    const int32_t reference = m_stockInfo.m_lPrevClose;
    for (const qmv::RealTimeRow* own : RowsOf(*rows, m_stockInfo.m_ciStockCode))
    {
        const qmv::RealTimeRow& row = *own;
        const uint16_t type = row.head.m_ciStockCode.m_cCodeType;
        if (m_pMsgWnd)
        {
            // The window gets the row's figures before the minute is checked, so its quote stays
            // current even when the chart does not accept the minute.
            m_pMsgWnd->SetShareRealTimeData(row.block.m_cBytes, type);
            m_pMsgWnd->SetStockOtherData(&row.head.m_othData);
        }
        const int t = row.head.m_othData.m_nTime;
        // All three tests are needed to tell a new day from a late row. With 240 minutes in use
        // and filled, minute 0 at second 0 starts a new day, while a further push for minute 239
        // is not behind the newest and is merged as usual.
        if (m_nValueNum >= m_nUsedRang && t < m_nValueNum - 1 && row.head.m_othData.m_nSecond == 0)
        {
            // A new trading day: yesterday's totals go with its series, and
            // the marks answered yesterday with them.
            ChangeFenShiRang(1, 0);
            QMVInfoMine::ForgetAnswers();
            m_lTotalVol = 0;
            m_lTotalPrice = 0;
            m_nValueNum = t + 1;
        }
        // A refused minute ends the loop, but rows merged before it stay and are still shown. The
        // writes below rely on this check for room up to index t.
        if (!CheckValidAndRenew(t + 1))
            break;
        GeneralRealTimeData general{};
        GetRealTimeData(type, {row.block.m_cBytes, size_t(row.blockSize)}, general);
        const GeneralStockRealTimeData& g = general.m_stock;
        const bool futures = MakeMarket(type) == QMVMarket::Futures;
        // This has to run before SetPushedPrice, which raises m_nValueNum to t + 1 and would hide
        // the gap.
        FillQuietMinutes(t, reference);
        const size_t k = SetPushedPrice(t, g.m_lNewPrice, reference);
        int32_t delta = 0;
        if (m_pPriceValues[k] != 0)
        {
            // With 5000 held, a pushed total of 5300 adds 300. A repeated or lower total adds 0,
            // and the max below keeps 5000, so no volume is counted twice.
            delta = std::max(0, ToI32(double(g.m_lTotal) - m_lTotalVol));
            m_lTotalPrice += double(m_pPriceValues[k]) * delta;
            m_lTotalVol = std::max(m_lTotalVol, double(g.m_lTotal));
            m_pChengJiaoValues[k] = ToI32(double(m_pChengJiaoValues[k]) + delta);
        }
        // The average is turnover over volume, rounded by the added half: 300 at 1000 and 100 at
        // 1010 make 401000 / 400 = 1002.5, stored as 1003. Before any volume it rests on the
        // reference price.
        m_pAvePriceValues[k] = m_lTotalVol == 0 ? reference : ToI32(m_lTotalPrice / m_lTotalVol + 0.5);
        m_pBuyValues[k] = ToI32(double(g.m_lBuyCount));
        m_pSellValues[k] = ToI32(double(g.m_lSellCount));
        if (m_stockInfo.m_l5DayVol != 0)
            m_pLiangBiValues[k] = VolumeRatio(m_lTotalVol, m_nHoriPoints, int(k));
        if (m_pMsgWnd && m_pMsgWnd->ShowTrace() && delta != 0)
            AddPushedTick(t, k, g);
        if (futures)
        {
            // A futures row brings its open interest in m_fAvgPrice. Zero counts as not given and
            // repeats the minute before, from the third minute on.
            const int32_t interest = ToI32(double(g.m_fAvgPrice));
            m_pChiCangValues[k] = (interest == 0 && k >= 2) ? m_pChiCangValues[k - 1] : interest;
        }
        merged = true;
    }
    if (merged)
        SetData();
    return merged;
}

// The minutes before t that had no push keep the price, the average and the
// open interest before them, with no volume.
void QMVCFenshiAnalysis::FillQuietMinutes(int t, int32_t reference)
{
    // Minute t itself is left out: with 10 minutes filled and t = 13, indices 10, 11 and 12 are
    // written and 13 is left to the row. The caller must have passed CheckValidAndRenew(t + 1).
    while (m_nValueNum < t)
    {
        const size_t n = size_t(m_nValueNum);
        const int32_t before = n > 0 ? m_pPriceValues[n - 1] : reference;
        m_pPriceValues[n] = before;
        m_pAvePriceValues[n] = n > 0 ? m_pAvePriceValues[n - 1] : reference;
        m_pChengJiaoValues[n] = 0;
        m_pBuyValues[n] = 0;
        m_pSellValues[n] = 0;
        // The ratio is reckoned anew rather than carried, since the same total spread over more
        // minutes gives a lower one.
        m_pLiangBiValues[n] = VolumeRatio(m_lTotalVol, m_nHoriPoints, int(n));
        // A minute without a push keeps the open interest, as it keeps the price.
        if (n > 0)
            m_pChiCangValues[n] = m_pChiCangValues[n - 1];
        ++m_nValueNum;
    }
}

// A pushed trade at minute t (index k) joins the window's ticks.
void QMVCFenshiAnalysis::AddPushedTick(int t, size_t k, const GeneralStockRealTimeData& g)
{
    // The caller has already tested the window, which is used here without a check. The tick
    // carries the day's running total, not the size of this trade.
    StockTick tick{};
    tick.m_nTime = int16_t(t);
    tick.m_lNewPrice = m_pPriceValues[k];
    tick.m_lCurrent = uint32_t(std::clamp(m_lTotalVol, 0.0, double(UINT32_MAX)));
    tick.m_lBuyPrice = g.m_lBuyPrice;
    tick.m_lSellPrice = g.m_lSellPrice;
    AddedTraceData(std::span(m_pMsgWnd->m_ptraData).first(size_t(m_uTraceCount)), std::span(&tick, 1));
    ++m_nOffset;
}

// A pushed index trade at minute t (index k) joins the window's ticks; an
// index has no bid or ask, so both carry the price.
void QMVCFenshiAnalysis::AddPushedIndexTick(int t, size_t k)
{
    StockTick tick{};
    tick.m_nTime = int16_t(t);
    tick.m_lNewPrice = m_pPriceValues[k];
    tick.m_lCurrent = uint32_t(std::clamp(m_lTotalVol, 0.0, double(UINT32_MAX)));
    tick.m_lBuyPrice = tick.m_lSellPrice = m_pPriceValues[k];
    AddedTraceData(std::span(m_pMsgWnd->m_ptraData).first(size_t(m_uTraceCount)), std::span(&tick, 1));
    ++m_nOffset;
}

int QMVCFenshiAnalysis::TakePushedRow(const qmv::RealTimeRow& row, GeneralRealTimeData& general)
{
    // The first half of both index readers: it files the row with the window, handles a new day,
    // checks the room and decodes the block into general. It returns the row's minute, or -1 when
    // that minute is refused, at which the callers stop.
    const uint16_t type = row.head.m_ciStockCode.m_cCodeType;
    if (m_pMsgWnd)
    {
        m_pMsgWnd->SetShareRealTimeData(row.block.m_cBytes, type);
        m_pMsgWnd->SetStockOtherData(&row.head.m_othData);
        // The block is a union of layouts, so its size decides whether it may be read as an index
        // snapshot.
        if (row.blockSize == int(sizeof(HSIndexRealTime)))
            m_pMsgWnd->SetIndexNowData(&row.block.m_indData);
    }
    const int t = row.head.m_othData.m_nTime;
    // A minute behind the day at its first second is a new trading day.
    if (m_nValueNum >= m_nUsedRang && t < m_nValueNum - 1 && row.head.m_othData.m_nSecond == 0)
    {
        ChangeFenShiRang(1, 0);
        QMVInfoMine::ForgetAnswers();
        m_lTotalVol = 0;
        m_lTotalPrice = 0;
        m_nValueNum = t + 1;
    }
    if (!CheckValidAndRenew(t + 1))
        return -1;
    GetRealTimeData(type, {row.block.m_cBytes, size_t(row.blockSize)}, general);
    return t;
}

size_t QMVCFenshiAnalysis::SetPushedPrice(int t, int32_t price, int32_t reference)
{
    // Returns the newest index, not always t: with 31 minutes filled, a late row for minute 28 is
    // written to index 30. The price is set before the caller adds the row's volume, so the volume
    // tested here is that of earlier pushes.
    if (m_nValueNum <= t)
        m_nValueNum = t + 1;
    const size_t k = size_t(m_nValueNum - 1);
    // A minute without a trade keeps the price before it.
    if (m_pChengJiaoValues[k] == 0 && price == 0)
        m_pPriceValues[k] = k > 0 ? m_pPriceValues[k - 1] : reference;
    else
        m_pPriceValues[k] = price;
    return k;
}

bool QMVCFenshiAnalysis::RealTimeIndexStock(const QByteArray& packet)
{
    // Reads an index whose lower pane shows one of several figures. Just the series of the pane's
    // sub-type takes the row's figure.
    const auto rows = qmv::ReadRealTimeRows(packet);
    if (!rows || !m_pPrice)
        return false;
    bool merged = false;
    const int sub = m_pPrice->GetSubType();
    const int32_t reference = m_stockInfo.m_lPrevClose;
    for (const qmv::RealTimeRow* own : RowsOf(*rows, m_stockInfo.m_ciStockCode))
    {
        const qmv::RealTimeRow& row = *own;
        GeneralRealTimeData general{};
        const int t = TakePushedRow(row, general);
        if (t < 0)
            break;
        const GeneralIndexRealTimeData& g = general.m_index;
        while (m_nValueNum < t)
        {
            const size_t n = size_t(m_nValueNum);
            m_pPriceValues[n] = n > 0 ? m_pPriceValues[n - 1] : reference;
            m_pChengJiaoValues[n] = 0;
            if (n > 0)
            {
                m_pADLValues[n] = m_pADLValues[n - 1];
                m_pDuoKongValues[n] = m_pDuoKongValues[n - 1];
                m_pBuyValues[n] = m_pBuyValues[n - 1];
                m_pSellValues[n] = m_pSellValues[n - 1];
            }
            ++m_nValueNum;
        }
        const size_t k = SetPushedPrice(t, g.m_lNewPrice, reference);
        int32_t delta = 0;
        if (g.m_lTotal != 0)
        {
            delta = std::max(0, ToI32(double(g.m_lTotal) - m_lTotalVol));
            m_pChengJiaoValues[k] = ToI32(double(m_pChengJiaoValues[k]) + delta);
            m_lTotalVol = std::max(m_lTotalVol, double(g.m_lTotal));
        }
        // An index trade joins the tick list as a main index's does, so the
        // list keeps up with the price beside it.
        if (m_pMsgWnd && m_pMsgWnd->ShowTrace() && delta >= 1)
            AddPushedIndexTick(t, k);
        if (sub == QMVLiangBiType::ADL)
            m_pADLValues[k] = g.m_lADL;
        else if (sub == QMVLiangBiType::DuoKong)
            m_pDuoKongValues[k] = int32_t(g.m_nRiseTrend) - g.m_nFallTrend;
        else if (sub == QMVLiangBiType::IndexBuySell)
        {
            m_pBuyValues[k] = ToI32(double(g.m_lBuyCount));
            m_pSellValues[k] = ToI32(double(g.m_lSellCount));
        }
        merged = true;
    }
    if (!merged)
        return false;
    if (QMVCMsgWnd::IsIndexSubType(sub) && m_pVolume && m_pLiangBi)
    {
        // m_lMaxDiff is read after HandIndexSeries has run, the order UpdateOtherData keeps as
        // well. The panes get their series directly here, in place of SetData.
        HandIndexSeries();
        SetIndexAxisUnit(m_pPrice->m_lMaxDiff, true);
        m_pVolume->SetUnitValue(&m_pChengJiaoValues, &m_pPriceValues, 0, m_nValueNum);
        if (sub == QMVLiangBiType::ADL)
            m_pLiangBi->SetUnitValue(&m_pADLValues, &m_pPriceValues, 0, m_nValueNum);
        else if (sub == QMVLiangBiType::DuoKong)
            m_pLiangBi->SetUnitValue(&m_pDuoKongValues, &m_pPriceValues, 0, m_nValueNum);
        else
            m_pLiangBi->SetUnitValue(&m_pBuyValues, &m_pSellValues, 0, m_nValueNum);
        if (m_pMsgWnd)
            m_pMsgWnd->RefreshCtrl();
    }
    else
        SetData();
    return true;
}

bool QMVCFenshiAnalysis::RealTimeShSzStock(const QByteArray& packet)
{
    // Reads a main index. Here m_pAvePriceValues holds the lead line and m_pLiangBiValues the
    // rising count less the falling one, so both are carried over quiet minutes instead of being
    // reckoned from volume.
    const auto rows = qmv::ReadRealTimeRows(packet);
    if (!rows)
        return false;
    bool merged = false;
    const int32_t reference = m_stockInfo.m_lPrevClose;
    for (const qmv::RealTimeRow* own : RowsOf(*rows, m_stockInfo.m_ciStockCode))
    {
        const qmv::RealTimeRow& row = *own;
        GeneralRealTimeData general{};
        const int t = TakePushedRow(row, general);
        if (t < 0)
            break;
        const GeneralIndexRealTimeData& g = general.m_index;
        while (m_nValueNum < t)
        {
            const size_t n = size_t(m_nValueNum);
            m_pPriceValues[n] = n > 0 ? m_pPriceValues[n - 1] : reference;
            m_pAvePriceValues[n] = n > 0 ? m_pAvePriceValues[n - 1] : reference;
            m_pLiangBiValues[n] = n > 0 ? m_pLiangBiValues[n - 1] : 0;
            m_pChengJiaoValues[n] = 0;
            ++m_nValueNum;
        }
        const size_t k = SetPushedPrice(t, g.m_lNewPrice, reference);
        int32_t delta = 0;
        if (g.m_lTotal != 0)
        {
            delta = std::max(0, ToI32(double(g.m_lTotal) - m_lTotalVol));
            m_pChengJiaoValues[k] = ToI32(double(m_pChengJiaoValues[k]) + delta);
            m_lTotalVol = std::max(m_lTotalVol, double(g.m_lTotal));
        }
        // The lead is in ten-thousandths of the reference: 625 on a reference of 320000 gives
        // 340000. Zero counts as not given and repeats the minute before, except at the first
        // minute.
        if (g.m_nLead == 0 && k > 0)
            m_pAvePriceValues[k] = m_pAvePriceValues[k - 1];
        else
            m_pAvePriceValues[k] = ToI32((double(g.m_nLead) / 10000.0 + 1.0) * reference);
        m_pLiangBiValues[k] = int32_t(g.m_nRiseTrend) - g.m_nFallTrend;
        if (m_pMsgWnd && m_pMsgWnd->ShowTrace() && delta >= 1)
            AddPushedIndexTick(t, k);
        merged = true;
    }
    if (merged)
        SetData();
    return merged;
}

// Tick replies.

bool QMVCFenshiAnalysis::TakeTickReply(const QByteArray& packet, std::span<StockTick> list, int32_t count,
                                       int direction, uint16_t& offset, bool indexRule)
{
    // Merges a page into the list and moves the paging offset. A reply without readable ticks
    // returns before either is touched.
    std::vector<StockTick> ticks = ReadTicks(packet, 16);
    if (ticks.empty())
        return false;
    count = std::clamp(count, 0, int32_t(list.size()));
    std::span<const StockTick> taken(ticks);
    // A page shorter than asked for is taken whole. In a full page the walk from the back stops at
    // the first bad tick: of minutes 570, 1500, 571, 572 only 571 and 572 are kept.
    if (int32_t(ticks.size()) == count)
    {
        // A full page: only its valid tail is taken.
        const int last = ticks.back().m_nTime;
        size_t from = ticks.size();
        while (from > 0)
        {
            StockTick& tick = ticks[from - 1];
            bool valid = tick.m_nTime >= 0 && tick.m_nTime <= last && tick.m_nTime <= kLastMinute;
            if (valid && indexRule)
            {
                // The price replaces bid and ask in the buffer itself, so the copy made later
                // through taken carries it.
                tick.m_lBuyPrice = tick.m_lSellPrice = tick.m_lNewPrice;
                valid = tick.m_lNewPrice >= 1;
            }
            else if (valid)
                valid = tick.m_lBuyPrice >= 1 || tick.m_lSellPrice >= 1 || tick.m_lNewPrice >= 1;
            if (!valid)
                break;
            --from;
        }
        taken = taken.subspan(from);
    }
    if (!taken.empty())
        MergerTraceData(list.first(size_t(count)), taken);
    const int n = int(taken.size());
    // A restart may be combined with a direction, so the offset is zeroed first and then moved:
    // from 200, a restart going forward with 50 ticks ends at 50. Going back stops at 0, and going
    // forward returns to 0 on reaching 65535.
    if (direction & kTraceRestart)
        offset = 0;
    const int plain = direction & ~kTraceRestart;
    if (plain == kTraceBack)
        offset = uint16_t(std::max(0, offset - n));
    else if (plain == kTraceForward)
        offset = offset + n >= 65535 ? 0 : uint16_t(offset + n);
    return true;
}

void QMVCFenshiAnalysis::UpDateLimitTick(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return;
    m_pMsgWnd->StopProcess();
    TakeTickReply(packet, m_pMsgWnd->m_ptraData, m_uTraceCount, m_nDirction, m_nOffset,
                  QMVFenshi::IsIndexCode(m_stockInfo.m_ciStockCode.m_cCodeType));
}

void QMVCFenshiAnalysis::UpDateLevelLimitTick(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return;
    // The Level-2 list has its own count, direction and offset, so paging it leaves the ordinary
    // tick list in place.
    TakeTickReply(packet, m_pMsgWnd->m_pLeveltraData, m_uLevelTraceCount, m_nLevelDirction, m_nLevelOffset, false);
}

void QMVCFenshiAnalysis::UpdateLevelLimitTickAutoPush(const QByteArray& packet)
{
    // A list paged to an offset other than 0 takes no pushed ticks, as they belong behind the
    // newest ones.
    if (!m_pMsgWnd || At<int32_t>(packet, 16) < 1 || m_nLevelOffset != 0)
        return;
    const CodeInfo code = At<CodeInfo>(packet, 20);
    if (QMVComCodeInfo(&code, &m_stockInfo.m_ciStockCode) != 0)
        return;
    const std::span<StockTick> list =
        std::span(m_pMsgWnd->m_pLeveltraData).first(size_t(std::clamp(m_uLevelTraceCount, 0, kMaxTrace)));
    // The tick count stands at 28, behind the stock code at 20. Ticks go in one by one because
    // AddLevelTraceData accepts only a span of one.
    for (const StockTick& tick : ReadTicks(packet, 28))
        if (tick.m_nBuyOrSell == 3)
            AddLevelTraceData(list, std::span(&tick, 1));
}
