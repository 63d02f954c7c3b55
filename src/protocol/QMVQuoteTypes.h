#pragma once

#include <cstdint>

// Message types of the quote server (the u16 at offset 0 of every request
// and reply head). Each is defined here once; docs/protocol.md lists what
// each one carries.
namespace QMVQuoteType
{
inline constexpr uint16_t RT_LOGIN = 0x0101;              // quote-session login
inline constexpr uint16_t RT_INITIALINFO = 0x0103;        // code tables of all markets
inline constexpr uint16_t RT_MARKETINFO = 0x0105;         // market and session table
inline constexpr uint16_t RT_SERVERFILEINFO = 0x0106;     // a named server file, by CRC
inline constexpr uint16_t RT_REALTIME = 0x0201;           // real-time rows of listed codes
inline constexpr uint16_t RT_REPORTSORT = 0x0203;         // ranking with full real-time rows
inline constexpr uint16_t RT_GENERALSORT_EX = 0x0205;     // general ranking
inline constexpr uint16_t RT_LEVEL_REALTIME = 0x020A;     // Level-2 ten-level book
inline constexpr uint16_t RT_TREND = 0x0301;              // intraday trend
inline constexpr uint16_t RT_BUYSELLPOWER = 0x0303;       // buy and sell power of the day
inline constexpr uint16_t RT_HISTREND = 0x0304;           // intraday trend of a past day
inline constexpr uint16_t RT_HISTREND_INDEX = 0x0309;     // the same for an index
inline constexpr uint16_t RT_TREND_SIMPLE = 0x030A;       // intraday trend, prices as offsets from a base
inline constexpr uint16_t RT_TREND_PRICE = 0x030B;        // intraday prices only
inline constexpr uint16_t RT_TREND_VOLUME = 0x030C;       // intraday volumes only
inline constexpr uint16_t RT_TICK_PAGE = 0x0603;          // a page of ticks
inline constexpr uint16_t RT_FUTURES_TOTAL = 0x060B;      // open interest of each minute
inline constexpr uint16_t RT_STOCKTICK = 0x060C;          // ticks from a start position
inline constexpr uint16_t RT_INDEX_LEAD = 0x0702;         // index trend with lead line and trends
inline constexpr uint16_t RT_INDEX_TREND = 0x0703;        // index trend
inline constexpr uint16_t RT_INDEX_ADL = 0x0704;          // index trend with the advance/decline line
inline constexpr uint16_t RT_INDEX_DUOKONG = 0x0705;      // index trend with the long/short index
inline constexpr uint16_t RT_INDEX_BUYSELL = 0x0706;      // index trend with buy and sell power
inline constexpr uint16_t RT_TECHDATA_EX = 0x040A;        // day and minute bars
inline constexpr uint16_t RT_FINANCE = 0x050C;            // finance figures of one stock
inline constexpr uint16_t RT_CURRENTFINANCEDATA = 0x0801; // current finance figures of all stocks
inline constexpr uint16_t RT_KEEPACTIVE = 0x0905;         // heartbeat (2309), a bare 4-byte packet
inline constexpr uint16_t RT_AUTOPUSH = 0x0A01;           // pushed real-time rows / push subscription
inline constexpr uint16_t RT_LEVEL_AUTOPUSH = 0x0A0B;     // pushed Level-2 book
inline constexpr uint16_t RT_LEVEL_ORDERQUEUE = 0x0B03;   // Level-2 order queue
inline constexpr uint16_t RT_LEVEL_TICK = 0x0B08;         // Level-2 ticks from a start position
inline constexpr uint16_t RT_LEVEL_TICK_PUSH = 0x0B09;    // pushed Level-2 ticks
inline constexpr uint16_t RT_BLOCKSORT = 0x0D05;          // ranking or server block, short rows
inline constexpr uint16_t RT_BLOCKSORT_DONE = 0x0D03;     // subscription of a sorted page taken
inline constexpr uint16_t RT_SEARCHCODE = 0x0E01;         // server code search
inline constexpr uint16_t RT_LEVEL2_EX = 0x0F02;          // Level-2 extension, with a sub-type
inline constexpr uint16_t RT_UNION = 0x8FFE;              // several packets joined into one
} // namespace QMVQuoteType

// Options of the code search (u16 at offset 18 of its request head).
namespace QMVSearchOption
{
inline constexpr uint16_t ByPinyin = 8;
inline constexpr uint16_t ByCode = 16;
} // namespace QMVSearchOption
