#pragma once

#include "foundation/QMVStockRecords.h"

#include <cstddef>
#include <cstdint>

// The packed little-endian records of the quote server. Every field has a
// fixed width and every record's size is pinned below; prices are integers in
// the market's price unit (1000 or 10000 per currency unit).
#pragma pack(push, 1)

// The stock a request or reply concerns.
struct HSPrivateKey
{
    CodeInfo m_pCode;
};

// Head of every reply (16 bytes).
struct DataHead
{
    uint16_t m_nType = 0;         // +0 message type
    uint8_t m_nIndex = 0;         // +2 packet index of the request
    uint8_t m_cOperator = 0;      // +3 flags, 0
    uint32_t m_lKey = 0;          // +4 key of the request, echoed
    HSPrivateKey m_nPrivateKey{}; // +8
};

// Head of every request (20 bytes); m_nSize CodeInfo entries follow it.
struct AskData
{
    uint16_t m_nType = 0;
    uint8_t m_nIndex = 0;
    uint8_t m_cOperator = 0;
    uint32_t m_lKey = 0;
    HSPrivateKey m_nPrivateKey{};
    int16_t m_nSize = 0;    // +16 number of 8-byte units after the head
    uint16_t m_nOption = 0; // +18
};

// Sub-head of a Level-2 extension reply, after DataHead.
struct DataSubHead
{
    uint32_t m_lPushKind; // +16 push kind: 64, 128, 1024 or 2048 for pushes
    uint16_t m_nSubType;  // +20
    int16_t m_nSize;      // +22 records, or the sub-type an empty answer stands for
};

// Shanghai and Shenzhen securities (112 bytes; 108 named).
struct HSStockRealTime
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal; // volume in shares
    float m_fAvgPrice; // turnover amount
    int32_t m_lBuyPrice1;
    int32_t m_lBuyCount1;
    int32_t m_lBuyPrice2;
    int32_t m_lBuyCount2;
    int32_t m_lBuyPrice3;
    int32_t m_lBuyCount3;
    int32_t m_lBuyPrice4;
    int32_t m_lBuyCount4;
    int32_t m_lBuyPrice5;
    int32_t m_lBuyCount5;
    int32_t m_lSellPrice1;
    int32_t m_lSellCount1;
    int32_t m_lSellPrice2;
    int32_t m_lSellCount2;
    int32_t m_lSellPrice3;
    int32_t m_lSellCount3;
    int32_t m_lSellPrice4;
    int32_t m_lSellCount4;
    int32_t m_lSellPrice5;
    int32_t m_lSellCount5;
    int32_t m_nHand; // shares per hand
    int32_t m_lReserved;
};

// Indices (80 bytes).
struct HSIndexRealTime
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal;
    float m_fAvgPrice; // amount in units of 100
    int16_t m_nRiseCount;
    int16_t m_nFallCount;
    int32_t m_nTotalStock1;
    uint32_t m_lBuyCount;  // summed bid volume
    uint32_t m_lSellCount; // summed ask volume
    int16_t m_nTotalStock2;
    int16_t m_nLead; // lead line
    int16_t m_nRiseTrend;
    int16_t m_nFallTrend;
    int32_t m_lPreClose;
    int32_t m_lADL;
    int32_t m_nHand;
    int32_t m_lReserved[5];
};

// Hong Kong securities (108 bytes; 104 named).
struct HSHKStockRealTime
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal;
    float m_fAvgPrice;
    int32_t m_lBuyPrice; // best bid only
    int32_t m_lSellPrice;
    int32_t m_lBuyCount1;
    int32_t m_lBuyCount2;
    int32_t m_lBuyCount3;
    int32_t m_lBuyCount4;
    int32_t m_lBuyCount5;
    int32_t m_lSellCount1;
    int32_t m_lSellCount2;
    int32_t m_lSellCount3;
    int32_t m_lSellCount4;
    int32_t m_lSellCount5;
    int16_t m_lBuyOrder1; // orders at each level
    int16_t m_lBuyOrder2;
    int16_t m_lBuyOrder3;
    int16_t m_lBuyOrder4;
    int16_t m_lBuyOrder5;
    int16_t m_lSellOrder1;
    int16_t m_lSellOrder2;
    int16_t m_lSellOrder3;
    int16_t m_lSellOrder4;
    int16_t m_lSellOrder5;
    int32_t m_lIEP;       // indicative equilibrium price
    int32_t m_lIEV;       // indicative equilibrium volume
    int32_t m_lMatchType; // board lot
    int32_t m_lReserved;
};

// Futures and overseas contracts (96 bytes).
struct HSQHRealTime
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal;
    int32_t m_lChiCangLiang; // open interest
    int32_t m_lBuyPrice1;
    int32_t m_lBuyCount1;
    int32_t m_lSellPrice1;
    int32_t m_lSellCount1;
    int32_t m_lPreJieSuanPrice; // previous settlement
    int32_t m_lJieSuanPrice;
    int32_t m_lCurrentCLOSE;
    int32_t m_lHIS_HIGH;
    int32_t m_lHIS_LOW;
    int32_t m_lUPPER_LIM;
    int32_t m_lLOWER_LIM;
    int32_t m_nHand;
    int32_t m_lPreCloseChiCang;
    int32_t m_lLongPositionOpen;
    int32_t m_lLongPositionFlat;
    int32_t m_lNominalOpen;
    int32_t m_lNominalFlat;
    int32_t m_lPreClose;
};

// Foreign exchange (24 bytes).
struct HSWHRealTime
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    int32_t m_lBuyPrice;
    int32_t m_lSellPrice;
};

// The real-time block of any market.
union ShareRealTimeData
{
    HSStockRealTime m_nowData;
    HSIndexRealTime m_indData;
    HSHKStockRealTime m_hkData;
    HSQHRealTime m_qhData;
    HSWHRealTime m_whData;
    char m_cBytes[112];
};

// Figures beside the real-time block (24 bytes).
struct StockOtherData
{
    uint16_t m_nTime; // minutes since the market opened
    uint16_t m_nSecond;
    uint32_t m_lCurrent; // volume of the latest trade
    uint32_t m_lOutside; // outside volume
    uint32_t m_lInside;  // inside volume
    int32_t m_lPreClose;
    uint32_t m_lSortValue; // rate status, settlement price or sort value by market
};

// Head of one real-time row: the code and its other figures (32 bytes); the
// market's real-time block follows.
struct CommRealTimeData
{
    CodeInfo m_ciStockCode{};
    StockOtherData m_othData{};
};

// Compact real-time figures of a sorted-page row (44 bytes).
struct HSRealTimeSimple
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal;
    float m_fAvgPrice;
    int32_t m_lField[4]; // meaning by market
    int32_t m_l5DayVol;
};

// The index panel's figures: two sub-index prices and the index block.
struct IndexNowData_Disp
{
    int32_t m_lANewPrice;
    int32_t m_lBNewPrice;
    HSIndexRealTime m_indData;
};

// One tick (24 bytes).
struct StockTick
{
    int16_t m_nTime;     // minute of the day
    int8_t m_nBuyOrSell; // buy/sell mark; 3 marks a trade in Level-2 pushes
    int8_t m_cReserved;
    int32_t m_lNewPrice;
    uint32_t m_lCurrent; // day's volume after the trade
    int32_t m_lBuyPrice;
    int32_t m_lSellPrice;
    uint32_t m_nChiCangLiang; // open interest, or the order of Level-2 ticks
};

// Level-2 book levels 6 to 10 with the whole book's totals (108 bytes).
struct LevelRealTime
{
    int32_t m_lBuyPrice6;
    int32_t m_lBuyCount6;
    int32_t m_lBuyPrice7;
    int32_t m_lBuyCount7;
    int32_t m_lBuyPrice8;
    int32_t m_lBuyCount8;
    int32_t m_lBuyPrice9;
    int32_t m_lBuyCount9;
    int32_t m_lBuyPrice10;
    int32_t m_lBuyCount10;
    int32_t m_lSellPrice6;
    int32_t m_lSellCount6;
    int32_t m_lSellPrice7;
    int32_t m_lSellCount7;
    int32_t m_lSellPrice8;
    int32_t m_lSellCount8;
    int32_t m_lSellPrice9;
    int32_t m_lSellCount9;
    int32_t m_lSellPrice10;
    int32_t m_lSellCount10;
    float m_fBuyTotal;           // +80 shares bid over all levels
    float WeightedAvgBidPx;      // +84 in price units
    float AltWeightedAvgBidPx;   // +88
    float m_fSellTotal;          // +92 shares offered over all levels
    float WeightedAvgOfferPx;    // +96 in price units
    float AltWeightedAvgOfferPx; // +100
    int32_t m_lTickCount;        // +104
};

// One price level of an order queue (208 bytes): the price in currency
// units, the orders waiting there and the first 50 of their sizes in shares.
struct LevelOrderQueue_Item
{
    float Price;
    int32_t NumOrders;
    float OrderQty[50];
};

// Level-2 order queue of one side (2101 bytes, the code at 9).
struct LevelOrderQueue
{
    int32_t DataTimeStamp = 0; // HHMMSS
    int32_t DataStatus = 0;    // shares at the first level
    int8_t Side = 0;           // 0 buy, 1 sell
    CodeInfo m_sCode{};
    int32_t m_nSize = 0; // levels present
    LevelOrderQueue_Item data[10]{};
};

// Volumes in shares by order size (20 bytes); the reserve is not shown.
struct LevelOdd
{
    float m_fSmall;
    float m_fMiddle;
    float m_fBig;
    float m_fSuper;
    float m_fReserve;
};

// Level-2 volume statistics (40 bytes): what active buyers and sellers
// traded by order size.
struct VolStatistics
{
    LevelOdd m_BuyVOL;
    LevelOdd m_SellVOL;
};

// Level-2 big-order statistics (216 bytes).
struct YDLDStatistics
{
    int32_t m_lValue[54];
};

// One tractor order (29 bytes, the code at 4).
struct LevelTractor
{
    int32_t m_lDate = 0;
    CodeInfo m_ciStockCode{};
    int8_t m_cSide = 0;
    int32_t m_lPrice = 0;
    uint32_t m_lVolume = 0;
    int32_t m_lOrders = 0;
    int32_t m_lTime = 0;
};

// One money-flow minute (20 bytes).
struct LevelPhoneTrend
{
    int32_t m_lTime; // HHMMSS
    float m_fRetailMain;
    float m_fRetailLarge;
    float m_fRetailMidHold;
    float m_fRetailSmall;
};

// One big order (24 bytes).
struct StockYdld
{
    CodeInfo m_ciStockCode{};
    int32_t m_lTime = 0;
    int32_t m_lPrice = 0;
    uint32_t m_lVolume = 0;
    int32_t m_nType = 0;
};

// One trading session, in minutes since midnight.
struct HSTypeTime
{
    int16_t m_nOpenTime;
    int16_t m_nCloseTime;
};

// A market and its trading sessions (84 bytes).
struct StockType
{
    char m_szName[20];          // GBK market name
    uint16_t m_nStockType;      // +20 market type
    int16_t m_nTotal;           // +22 codes of the market
    int16_t m_nOffset;          // +24 first code in the code table
    int16_t m_nPriceUnit;       // +26 divisor of the prices
    int16_t m_nTotalTime;       // +28 trading minutes of the day
    int16_t m_nDecimal;         // +30 price decimals, 0 by market rule
    int16_t m_nCurTime;         // +32 minute of the latest data
    int16_t m_nSessions;        // +34 sessions used below
    HSTypeTime m_nNewTimes[12]; // +36
};

#pragma pack(pop)

static_assert(sizeof(HSPrivateKey) == 8);
static_assert(sizeof(DataHead) == 16);
static_assert(offsetof(DataHead, m_lKey) == 4 && offsetof(DataHead, m_nPrivateKey) == 8);
static_assert(sizeof(AskData) == 20 && offsetof(AskData, m_nSize) == 16);
static_assert(sizeof(DataSubHead) == 8);
static_assert(sizeof(HSStockRealTime) == 112);
static_assert(offsetof(HSStockRealTime, m_lReserved) == 108);
static_assert(sizeof(HSIndexRealTime) == 80);
static_assert(sizeof(HSHKStockRealTime) == 108);
static_assert(offsetof(HSHKStockRealTime, m_lReserved) == 104);
static_assert(sizeof(HSQHRealTime) == 96);
static_assert(sizeof(HSWHRealTime) == 24);
static_assert(sizeof(ShareRealTimeData) == 112);
static_assert(sizeof(StockOtherData) == 24);
static_assert(sizeof(CommRealTimeData) == 32 && offsetof(CommRealTimeData, m_othData) == 8);
static_assert(sizeof(HSRealTimeSimple) == 44);
static_assert(sizeof(IndexNowData_Disp) == 88);
static_assert(sizeof(StockTick) == 24);
static_assert(sizeof(LevelRealTime) == 108);
static_assert(sizeof(LevelOrderQueue_Item) == 208);
static_assert(sizeof(LevelOrderQueue) == 2101 && offsetof(LevelOrderQueue, m_sCode) == 9 &&
              offsetof(LevelOrderQueue, data) == 21);
static_assert(offsetof(LevelRealTime, m_fBuyTotal) == 80);
static_assert(sizeof(VolStatistics) == 40);
static_assert(sizeof(YDLDStatistics) == 216);
static_assert(sizeof(LevelTractor) == 29 && offsetof(LevelTractor, m_ciStockCode) == 4 &&
              offsetof(LevelTractor, m_lPrice) == 13);
static_assert(sizeof(LevelPhoneTrend) == 20);
static_assert(sizeof(StockYdld) == 24 && offsetof(StockYdld, m_lTime) == 8);
static_assert(sizeof(StockType) == 84 && offsetof(StockType, m_nTotalTime) == 28);

// The size of the real-time block of a market family: 112 stocks, 80
// indices, 108 Hong Kong, 96 futures and overseas, 24 foreign exchange, 0 for
// a type of no known family.
int QMVRealTimeBlockSize(uint16_t marketType);
