#pragma once

#include "foundation/QMVStockRecords.h"

#include <QByteArray>

#include <cstdint>

// Sub-types of the Level-2 extension message (0x0F02), in requests and in
// the u16 at offset 20 of its replies.
namespace QMVLevelSubType
{
inline constexpr uint16_t RealTime = 0x0001;   // ten-level book: answered with 0x020A, pushed as 0x0A0B
inline constexpr uint16_t OrderQueue = 0x0002; // order queues: answered with 0x0B03
inline constexpr uint16_t Empty = 0x0100;      // an empty answer; its record count names the sub-type
inline constexpr uint16_t Tractor = 0x0101;
inline constexpr uint16_t Done = 0x0102;
inline constexpr uint16_t VolStatistic = 0x0107;
inline constexpr uint16_t Push = 0x0200; // a pushed reply, the push kind says of what
inline constexpr uint16_t PhoneTrend = 0x0201;
inline constexpr uint16_t Ydld = 0x0204;
inline constexpr uint16_t YdldStatistic = 0x0205;
} // namespace QMVLevelSubType

// Push kinds of pushed Level-2 extension replies (u32 at offset 16).
namespace QMVLevelPushKind
{
inline constexpr uint32_t VolStatistic = 64;
inline constexpr uint32_t PhoneTrend = 128;
inline constexpr uint32_t Ydld = 1024;
inline constexpr uint32_t YdldStatistic = 2048;
} // namespace QMVLevelPushKind

// Builders of the Level-2 requests: AskData (type 0x0F02, m_nSize 2), the
// stock's CodeInfo (zero for all stocks), then u16 sub-type, u16 1 to
// subscribe to its pushes (0 to ask once), i16 first row, i16 rows.
namespace QMVLevelHq
{
QByteArray Request(uint16_t nSubType, bool bPush, const CodeInfo* code, int8_t nPacketIndex, uint32_t nKey,
                   int16_t nBegin = 0, int16_t nSize = 0);
inline QByteArray RequestLevel2_REALTIME(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::RealTime, false, c, i, k);
}
inline QByteArray RequestLevel2_AUTOPUSH(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::RealTime, true, c, i, k);
}
inline QByteArray RequestLevel2_OrderQueue(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::OrderQueue, false, c, i, k);
}
inline QByteArray RequestLevel2_RVOLSTATISTIC(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::VolStatistic, false, c, i, k);
}
inline QByteArray RequestLevel2_AUTOPUSH_RVOLSTATISTIC(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::VolStatistic, true, c, i, k);
}
inline QByteArray Request_YDLD(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::Ydld, false, c, i, k);
}
inline QByteArray RequestLevel2_YDLDSTATISTIC(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::YdldStatistic, false, c, i, k);
}
inline QByteArray RequestLevel2_PHONETREND(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::PhoneTrend, false, c, i, k);
}
inline QByteArray RequestLevel2_AUTOPUSH_PHONETREND(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::PhoneTrend, true, c, i, k);
}
inline QByteArray RequestLevel2_LEVELTRACTOR(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::Tractor, false, c, i, k);
}
inline QByteArray RequestLevel2_AUTOPUSH_LEVELTRACTOR(const CodeInfo* c, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::Tractor, true, c, i, k);
}
inline QByteArray RequestLevel2_ALLLEVELTRACTOR(int16_t nBegin, int16_t nReqSize, int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::Tractor, false, nullptr, i, k, nBegin, nReqSize);
}
inline QByteArray RequestLevel2_AUTOPUSH_ALLLEVELTRACTOR(int8_t i, uint32_t k)
{
    return Request(QMVLevelSubType::Tractor, true, nullptr, i, k);
}
} // namespace QMVLevelHq
