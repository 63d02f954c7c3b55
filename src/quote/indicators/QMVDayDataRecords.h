#pragma once

#include "foundation/QMVStockRecords.h"

#include <cstdint>

// The records of the K-line chart's data, as the quote server sends them in
// the day-data reply and as the K-line page, its panes and the indicators
// hold them. Packed little-endian; the static_asserts pin the wire sizes.
#pragma pack(push, 1)

// One K-line bar (32 bytes).
struct StockCompDayDataEx
{
    uint32_t m_lDate = 0;      // 0: YYYYMMDD, or MMDDHHMM for minute bars; read modulo 100000000
    int32_t m_lOpenPrice = 0;  // 4: price x the market's price unit
    int32_t m_lMaxPrice = 0;   // 8
    int32_t m_lMinPrice = 0;   // 12
    int32_t m_lClosePrice = 0; // 16
    int32_t m_lMoney = 0;      // 20: turnover amount
    uint32_t m_lTotal = 0;     // 24: volume
    // 28: the 32-bit m_lNationalDebtRatio on the wire, read as these halves
    int16_t m_nMessageMask = 0; // 28: bit 0x0800 marks a bar read from stored data
    int16_t m_nNational = 0;    // 30
};
static_assert(sizeof(StockCompDayDataEx) == 32);

// The body of the day-data request (20 bytes); the K-line page keeps one as
// its request state.
struct ReqDayData
{
    int16_t m_nPeriodNum = 0;     // 0: base periods in one bar (1, 3, 6, 12, 7 or 30)
    uint16_t m_nSize = 0;         // 2: passed through
    int32_t m_lBeginPosition = 0; // 4: bars already held, counted back from the newest
    uint16_t m_nDay = 0;          // 8: bars wanted, in base periods
    int16_t m_cPeriod = 0;        // 10: 192 one minute, 48 five minutes, 16 one day
    CodeInfo m_ciCode{};          // 12
};
static_assert(sizeof(ReqDayData) == 20);

// One record of the wealth-product block (12 bytes).
struct KWQSLC
{
    int32_t nDate = 0; // 0
    int32_t lFejz = 0; // 4: unit net value
    int32_t lLjjz = 0; // 8: cumulative net value
};
static_assert(sizeof(KWQSLC) == 12);

// The head of the wealth-product block; its KWQSLC records follow it.
struct KWQSLCHead
{
    char m_szHead1[6];
    char m_szHead2[30];
};
static_assert(sizeof(KWQSLCHead) == 36);

#pragma pack(pop)

// Marks a bar read from stored data in m_nMessageMask.
constexpr int16_t kDayDataFromDisk = 0x0800;

// True when a bar is no bar: no date, or any price below 1. Such bars are
// never stored.
bool VugIsNotDayData(const StockCompDayDataEx& bar);

// The number of KWQSLC records in a wealth-product block of size bytes.
int KWQSLCRecordCount(int size);
