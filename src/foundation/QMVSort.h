#pragma once

#include <cstdint>

// Key types of the record sorts: a negative number names a number kind, a
// positive one a text of up to that many bytes.
namespace QMVSortKey
{
constexpr int16_t Double = -8;
constexpr int16_t Float = -7;
constexpr int16_t UInt16 = -6;
constexpr int16_t Int16 = -5;
constexpr int16_t UInt32 = -4;
constexpr int16_t Int32 = -3;
constexpr int16_t UInt32Alt = -2;
constexpr int16_t Int32Alt = -1;
} // namespace QMVSortKey

// What to sort: nBegin to nEnd (inclusive) of the fixed-size records at pData,
// each nSize bytes, by the key at nKeyOffset of type nKeyType.
struct QMVSortInfo
{
    void* pData = nullptr;
    int16_t nSize = 0;
    int16_t nKeyOffset = 0;
    int16_t nKeyType = 0;
    int32_t nBegin = 0;
    int32_t nEnd = 0;
};

// The same with unsigned 16-bit record size and key offset.
struct QMVSortInfo2
{
    void* pData = nullptr;
    uint16_t nSize = 0;
    uint16_t nKeyOffset = 0;
    int16_t nKeyType = 0;
    int32_t nBegin = 0;
    int32_t nEnd = 0;
};

// Quicksort in place, the middle record of each range as pivot; equal keys keep
// no particular order. A descriptor whose key does not lie within the record,
// or with no data, sorts nothing.
void QMVQuickSortAscend(const QMVSortInfo& info);
void QMVQuickSortDescend(const QMVSortInfo& info);
void QMVQuickSortAscend2(const QMVSortInfo2& info);
