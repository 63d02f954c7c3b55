/*
 * Takes Level-2 packets apart and passes their records to the window, provided its current view
 * shows them. OnUpdateDataExchange handles replies and sends pushes on to
 * OnUpdateDataExchangeAutoPush; both end in the same RealTimeLevel functions and OnUpdateDataYDLD.
 * UpdateLevelRealTime and UpdateLevelOrderQueue serve packets of a second form, with a 32-bit
 * count at byte 16 and rows from byte 20. Except for the StockYdld records, data is matched with
 * the code in m_stockInfo before it is used.
 */
#include "protocol/QMVQuotePackets.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVLevelHq.h"
#include "quote/core/QMVCMsgWnd.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kBackMsg = 3599;
constexpr int kNoticeLevel = 15;
// Both are byte offsets from the start of the packet. Where one code covers all records, it is
// read at 24 and the records begin at 32.
constexpr size_t kRecords = 24;     // records of most sub-types
constexpr size_t kCodeRecords = 32; // records after the stock's code
constexpr size_t kMaxYdld = 18;

// Copies the bytes, since a value inside a packet need not be aligned for its type. A packet too
// short for it gives a zeroed value, so a missing count reads as 0 and yields no records.
template <class T>
T At(const QByteArray& packet, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= size_t(packet.size()))
        std::memcpy(&value, packet.constData() + offset, sizeof(T));
    return value;
}

// The records of type T from an offset, as many as fit the reply (never
// more than its count says).
template <class T>
std::vector<T> Records(const QByteArray& packet, size_t from, int64_t count)
{
    // A negative count must be stopped here, as the cast to size_t below would turn it into a huge
    // one.
    if (count <= 0 || from > size_t(packet.size()))
        return {};
    // With 100 bytes, records from 32 and a record size of 20, three fit; a count of 5 then gives
    // 3 and a count of 2 gives 2.
    const size_t fit = (size_t(packet.size()) - from) / sizeof(T);
    std::vector<T> out(std::min<size_t>(size_t(count), fit));
    if (!out.empty())
        std::memcpy(out.data(), packet.constData() + from, out.size() * sizeof(T));
    return out;
}
} // namespace

bool QMVCFenshiAnalysis::OnUpdateDataExchange(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return false;
    const auto head = qmv::ReadDataHead(packet);
    const DataSubHead sub = At<DataSubHead>(packet, sizeof(DataHead));
    // A short packet has left sub zeroed or read from too few bytes, so it is refused before sub
    // is used.
    if (!head || packet.size() < qsizetype(sizeof(DataHead)) + qsizetype(sizeof(DataSubHead)))
        return false;
    // Pushes branch off before IsMine, which only replies have to pass.
    if (sub.m_nSubType == QMVLevelSubType::Push)
        return OnUpdateDataExchangeAutoPush(packet);
    if (!IsMine(*head))
        return false;
    QMVCMsgWnd& wnd = *m_pMsgWnd;
    const bool empty = sub.m_nSubType == QMVLevelSubType::Empty;
    // An empty reply names the kind it answers in m_nSize. Its handler then gets a null packet and
    // stores nothing, but the wait is still ended and the notice sent as for a full reply.
    const uint16_t kind = empty ? uint16_t(sub.m_nSize) : sub.m_nSubType;
    const QByteArray* reply = empty ? nullptr : &packet;
    const auto notice = [&] { wnd.OnBackMsg(kBackMsg, QMVWndArg(uint32_t(kNoticeLevel)), QMVWndArg(uint32_t(0))); };
    switch (kind)
    {
    case QMVLevelSubType::VolStatistic:
        wnd.StopProcess();
        if (wnd.ShowDadanJiankong())
        {
            RealTimeLevel_VolStatistic(reply);
            notice();
            wnd.RefreshCtrl();
        }
        return true;
    case QMVLevelSubType::PhoneTrend:
        wnd.StopProcess();
        RealTimeLevel_LevelPhoneTrend(reply, false);
        notice();
        wnd.RefreshCtrl();
        return true;
    // Unlike its neighbours, this kind neither ends the wait nor sends the notice.
    case QMVLevelSubType::Ydld:
        if (wnd.ShowDadanJiankong())
        {
            OnUpdateDataYDLD(reply);
            wnd.RefreshCtrl();
        }
        return true;
    case QMVLevelSubType::YdldStatistic:
        wnd.StopProcess();
        if (wnd.ShowDadanJiankong())
        {
            RealTimeLevel_YDLDSTATISTIC(reply);
            notice();
            wnd.RefreshCtrl();
        }
        return true;
    case QMVLevelSubType::Done:
        wnd.StopProcess();
        return true;
    case QMVLevelSubType::Tractor:
        wnd.StopProcess();
        // Must come before the size test, because m_nSize holds the kind and not a size in an
        // empty reply.
        if (empty)
            return true;
        if (sub.m_nSize <= 0)
            return false;
        if (wnd.ShowTljStock())
        {
            RealTimeLevel_TLJ(reply);
            notice();
            wnd.RefreshCtrl();
        }
        return true;
    default:
        if (empty)
            wnd.StopProcess();
        return true;
    }
}

// A push never ends a wait or sends the notice, since nobody asked for it. The result is true only
// if the window shows this kind of data and the handler took the packet.
bool QMVCFenshiAnalysis::OnUpdateDataExchangeAutoPush(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return false;
    const DataSubHead sub = At<DataSubHead>(packet, sizeof(DataHead));
    switch (sub.m_lPushKind)
    {
    case QMVLevelPushKind::VolStatistic:
        return m_pMsgWnd->ShowDadanJiankong() && RealTimeLevel_VolStatistic(&packet);
    case QMVLevelPushKind::YdldStatistic:
        return m_pMsgWnd->ShowDadanJiankong() && RealTimeLevel_YDLDSTATISTIC(&packet);
    case QMVLevelPushKind::Ydld:
        return m_pMsgWnd->ShowDadanJiankong() && OnUpdateDataYDLD(&packet);
    case QMVLevelPushKind::PhoneTrend:
        return m_pMsgWnd->ShowZijinLiuxiang() && RealTimeLevel_LevelPhoneTrend(&packet, true);
    default:
        return false;
    }
}

// Each record carries its own code, so they are matched one by one. True means that records were
// present, even if none was for the shown stock.
bool QMVCFenshiAnalysis::RealTimeLevel_TLJ(const QByteArray* packet)
{
    if (!packet || !m_pMsgWnd)
        return false;
    const auto records = Records<LevelTractor>(*packet, kRecords, At<int16_t>(*packet, 22));
    if (records.empty())
        return false;
    for (const LevelTractor& record : records)
        if (QMVComCodeInfo(&record.m_ciStockCode, &m_stockInfo.m_ciStockCode) == 0)
            m_pMsgWnd->SetLevelTLJTractor(&record);
    return true;
}

// One code stands for the whole packet, so a packet for another stock is refused as a whole. The
// records are handed over one at a time, in packet order.
bool QMVCFenshiAnalysis::RealTimeLevel_VolStatistic(const QByteArray* packet)
{
    if (!packet || !m_pMsgWnd)
        return false;
    const CodeInfo code = At<CodeInfo>(*packet, kRecords);
    const auto records = Records<VolStatistics>(*packet, kCodeRecords, At<int16_t>(*packet, 22));
    if (records.empty() || QMVComCodeInfo(&code, &m_stockInfo.m_ciStockCode) != 0)
        return false;
    for (const VolStatistics& record : records)
        m_pMsgWnd->SetLevelVolStatistics(&record);
    return true;
}

bool QMVCFenshiAnalysis::RealTimeLevel_YDLDSTATISTIC(const QByteArray* packet)
{
    if (!packet || !m_pMsgWnd)
        return false;
    const CodeInfo code = At<CodeInfo>(*packet, kRecords);
    const auto records = Records<YDLDStatistics>(*packet, kCodeRecords, At<int16_t>(*packet, 22));
    if (records.empty() || QMVComCodeInfo(&code, &m_stockInfo.m_ciStockCode) != 0)
        return false;
    for (const YDLDStatistics& record : records)
        m_pMsgWnd->SetLevelYDLDStatistics(&record);
    return true;
}

// A reply replaces the whole trend, while a push overwrites single minutes in the trend already
// held.
bool QMVCFenshiAnalysis::RealTimeLevel_LevelPhoneTrend(const QByteArray* packet, bool bPush)
{
    if (!packet || !m_pMsgWnd)
        return false;
    const CodeInfo code = At<CodeInfo>(*packet, kRecords);
    const auto records = Records<LevelPhoneTrend>(*packet, kCodeRecords, At<int16_t>(*packet, 22));
    if (records.empty() || QMVComCodeInfo(&code, &m_stockInfo.m_ciStockCode) != 0)
        return false;
    if (!bPush)
    {
        m_pMsgWnd->SetLevelPhoneTrend(records);
        return true;
    }
    for (const LevelPhoneTrend& point : records)
    {
        if (point.m_lTime <= 0)
            continue;
        // The division drops the last two digits of the time: 93105 becomes 931. Positions outside
        // the list are skipped, so a push that comes before the first reply changes nothing in an
        // empty list.
        const int pos = QMVCMsgWnd::GetTimePos(point.m_lTime / 100, m_stockInfo.m_ciStockCode.m_cCodeType);
        if (pos >= 0 && pos < int(m_pMsgWnd->m_pLevelPhoneTrend.size()))
            m_pMsgWnd->m_pLevelPhoneTrend[size_t(pos)] = point;
    }
    m_pMsgWnd->RefreshCtrl();
    return true;
}

// Keeps the newest records at the end of the window's list. No code is compared here.
bool QMVCFenshiAnalysis::OnUpdateDataYDLD(const QByteArray* packet)
{
    if (!packet || !m_pMsgWnd)
        return false;
    const auto records = Records<StockYdld>(*packet, kRecords, At<int16_t>(*packet, 22));
    if (records.empty())
        return false;
    auto& list = m_pMsgWnd->m_pStockYdldData;
    const size_t n = records.size();
    if (n < kMaxYdld)
    {
        // Moves the kept records n places forward and writes the new ones behind them. In a list
        // of 18, three new records push out the first three and fill places 15 to 17. The ranges
        // overlap, which std::move permits because the target lies before the source.
        std::move(list.begin() + std::ptrdiff_t(n), list.end(), list.begin());
        std::copy(records.begin(), records.end(), list.end() - std::ptrdiff_t(n));
    }
    else
    {
        list.fill({});
        // Only the last 18 are kept: of 20 records the first two are dropped.
        std::copy(records.end() - std::ptrdiff_t(kMaxYdld), records.end(), list.begin());
    }
    return true;
}

bool QMVCFenshiAnalysis::UpdateLevelRealTime(const QByteArray& packet)
{
    // Checks the count and that a stock is shown before any row is read.
    if (At<int32_t>(packet, 16) <= 0 || !m_pPrice || !m_pPrice->IsStockType(QMVFenshiStockType::Stock))
        return false;
    return RealTimeGeneralLevelStock(packet);
}

bool QMVCFenshiAnalysis::UpdateLevelOrderQueue(const QByteArray& packet)
{
    if (At<int32_t>(packet, 16) <= 0 || !m_pPrice || !m_pPrice->IsStockType(QMVFenshiStockType::Stock))
        return false;
    return RealTimeGeneralLevel_OrderQueue(packet);
}

bool QMVCFenshiAnalysis::RealTimeGeneralLevelStock(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return false;
    struct Row
    {
        CodeInfo code;
        LevelRealTime data{};
    };
    // Rows are copied straight from the packet, so the struct must have exactly the size of a row;
    // any padding would shift every row after the first.
    static_assert(sizeof(Row) == 116);
    bool taken = false;
    for (const Row& row : Records<Row>(packet, 20, At<int32_t>(packet, 16)))
        if (QMVComCodeInfo(&row.code, &m_stockInfo.m_ciStockCode) == 0)
        {
            // If the shown code occurs in several rows, each one is handed over in order.
            m_pMsgWnd->SetLevelRealTime(&row.data);
            taken = true;
        }
    return taken;
}

bool QMVCFenshiAnalysis::RealTimeGeneralLevel_OrderQueue(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return false;
    // At most the first queue is read, however many the packet announces; a count of 0 or less
    // gives none.
    const auto queues = Records<LevelOrderQueue>(packet, 20, std::min(At<int32_t>(packet, 16), 1));
    if (queues.empty() || QMVComCodeInfo(&queues[0].m_sCode, &m_stockInfo.m_ciStockCode) != 0)
        return false;
    m_pMsgWnd->SetLevelOrderQueue(&queues[0]);
    return true;
}
