/*
 * Converts between clock times and minute indexes of a trading day by means of a table of market
 * records. Built-in records come first; SetMarkets then overwrites or extends them with records
 * cut to their valid leading sessions. Both conversions find the record through Get and walk its
 * sessions, adding up the lengths of those already passed. Get returns a pointer into the vector,
 * so it must not be kept across SetMarkets or Reset.
 */
#include "quote/core/QMVStockTypeEx.h"

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVMarketType.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<QMVStockTypeEx> g_pStockTypeEx;

QMVStockTypeEx& QMVStockTypes()
{
    if (!g_pStockTypeEx)
        g_pStockTypeEx = std::make_unique<QMVStockTypeEx>();
    return *g_pStockTypeEx;
}

namespace
{
constexpr int kMinutesPerDay = 24 * 60;
constexpr int kMaxSessions = int(std::size(StockType{}.m_nNewTimes));

// 9:30 as minutes since midnight.
constexpr int16_t At(int hour, int minute)
{
    return int16_t(hour * 60 + minute);
}
} // namespace

StockType QMVStockTypeEx::MakeType(uint16_t type, const char* name, std::initializer_list<HSTypeTime> sessions)
{
    StockType out{};
    QMVCHqDataBuffer gbk;
    ChangeUTF8ToGBK(name, &gbk);
    // The copy stops one byte short of the field, and the record starts zeroed, so the name keeps
    // its terminating null.
    std::memcpy(out.m_szName, gbk.View().data(), std::min(gbk.View().size(), sizeof(out.m_szName) - 1));
    out.m_nStockType = type;
    out.m_nPriceUnit = int16_t(MakeMarket(type) == QMVMarket::Forex ? 10000 : 1000);
    int total = 0;
    for (const auto& session : sessions)
    {
        if (out.m_nSessions >= kMaxSessions)
            break;
        out.m_nNewTimes[out.m_nSessions++] = session;
        total += SessionLength(session);
    }
    out.m_nTotalTime = int16_t(total);
    return out;
}

QMVStockTypeEx::QMVStockTypeEx()
{
    Reset();
}

void QMVStockTypeEx::Reset()
{
    m_ayType = {
        MakeType(QMVMarket::Stock, "沪深", {{At(9, 30), At(11, 30)}, {At(13, 0), At(15, 0)}}),
        MakeType(QMVMarket::HongKong, "港股", {{At(9, 30), At(12, 0)}, {At(13, 0), At(16, 0)}}),
        MakeType(QMVMarket::Futures, "期货",
                 {{At(9, 0), At(10, 15)}, {At(10, 30), At(11, 30)}, {At(13, 30), At(15, 0)}}),
        MakeType(QMVMarket::Overseas, "外盘", {{At(21, 30), At(4, 0)}}),
        MakeType(QMVMarket::Forex, "外汇", {{At(0, 0), At(23, 59)}}),
    };
}

int QMVStockTypeEx::SessionLength(const HSTypeTime& session)
{
    // 0 marks a session as unusable: a minute outside 0 to 1439, or an opening equal to the
    // closing.
    if (session.m_nOpenTime < 0 || session.m_nOpenTime >= kMinutesPerDay || session.m_nCloseTime < 0 ||
        session.m_nCloseTime >= kMinutesPerDay || session.m_nOpenTime == session.m_nCloseTime)
        return 0;
    const int length = session.m_nCloseTime - session.m_nOpenTime;
    // A negative difference means the session crosses midnight: 21:30 to 4:00 is 240 - 1290 =
    // -1050, plus 1440 gives 390 minutes.
    return length > 0 ? length : length + kMinutesPerDay;
}

int QMVStockTypeEx::SessionCount(const StockType& type)
{
    const int count = std::clamp(int(type.m_nSessions), 0, kMaxSessions);
    for (int i = 0; i < count; ++i)
    {
        // Sessions after the first unusable one are dropped too, even when valid themselves,
        // because minute indexes build on every earlier length.
        if (SessionLength(type.m_nNewTimes[i]) == 0)
            return i;
    }
    return count;
}

const StockType* QMVStockTypeEx::Get(uint16_t type) const
{
    // The most specific record wins: 0x1101 is tried as 0x1101, then 0x1100, then 0x1000.
    for (const uint16_t key : {type, uint16_t(MakeMainMarket(type)), uint16_t(MakeMarket(type))})
    {
        const auto found =
            std::find_if(m_ayType.begin(), m_ayType.end(), [key](const StockType& t) { return t.m_nStockType == key; });
        if (found != m_ayType.end())
            return &*found;
    }
    return nullptr;
}

void QMVStockTypeEx::SetMarkets(std::span<const StockType> markets)
{
    for (const auto& market : markets)
    {
        // A skipped record leaves the one already in the table untouched.
        if (SessionCount(market) == 0)
            continue;
        StockType copy = market;
        copy.m_szName[sizeof(copy.m_szName) - 1] = '\0';
        copy.m_nSessions = int16_t(SessionCount(market));
        int total = 0;
        for (int i = 0; i < copy.m_nSessions; ++i)
            total += SessionLength(copy.m_nNewTimes[i]);
        // The total is summed anew from the sessions kept, so it agrees with the shortened count
        // whatever the record carried.
        copy.m_nTotalTime = int16_t(total);
        const auto same = std::find_if(m_ayType.begin(), m_ayType.end(),
                                       [&](const StockType& t) { return t.m_nStockType == copy.m_nStockType; });
        if (same != m_ayType.end())
            *same = copy;
        else
            m_ayType.push_back(copy);
    }
}

int QMVStockTypeEx::GetTimePos(int hhmm, uint16_t type) const
{
    const StockType* market = Get(type);
    // The last two digits are minutes, so 960 and 2400 are both refused.
    if (!market || hhmm < 0 || hhmm % 100 >= 60 || hhmm / 100 >= 24)
        return -1;
    const int minute = hhmm / 100 * 60 + hhmm % 100;
    int before = 0;
    for (int i = 0; i < SessionCount(*market); ++i)
    {
        const auto& session = market->m_nNewTimes[i];
        const int length = SessionLength(session);
        int since = minute - session.m_nOpenTime;
        if (since < 0 && session.m_nCloseTime < session.m_nOpenTime)
            since += kMinutesPerDay; // after midnight in a session across it
        // Both ends count, so 11:30 and 13:00 in the 沪深 record both give 120: the first as 690 -
        // 570, the second as 120 + 0.
        if (since >= 0 && since <= length)
            return before + since;
        before += length;
    }
    return -1;
}

int QMVStockTypeEx::GetPosMinute(int pos, uint16_t type, bool bLast) const
{
    const StockType* market = Get(type);
    if (!market || pos < 0)
        return -1;
    int before = 0;
    const int count = SessionCount(*market);
    for (int i = 0; i < count; ++i)
    {
        const auto& session = market->m_nNewTimes[i];
        const int length = SessionLength(session);
        // With 沪深, index 120 is a joint: bLast gives 11:30, otherwise the loop goes on to 13:00.
        // Index 240 ends the last session, so it gives 15:00 either way.
        const bool joint = pos == before + length && i + 1 < count;
        if (pos < before + length || (pos == before + length && (bLast || !joint)))
            return (session.m_nOpenTime + pos - before) % kMinutesPerDay;
        before += length;
    }
    return -1;
}
