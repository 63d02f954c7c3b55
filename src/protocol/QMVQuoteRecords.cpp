/*
 * Maps a market type to its block length, which packet code uses to step from row to row.
 */
#include "protocol/QMVQuoteRecords.h"

#include "foundation/QMVMarketType.h"

int QMVRealTimeBlockSize(uint16_t marketType)
{
    switch (MakeMarket(marketType))
    {
    case QMVMarket::Stock:
        // Indices fall under Stock too; this second test separates 80 bytes from 112.
        return MakeIndexMarket(marketType) ? int(sizeof(HSIndexRealTime)) : int(sizeof(HSStockRealTime));
    case QMVMarket::HongKong:
        return int(sizeof(HSHKStockRealTime));
    case QMVMarket::Futures:
    case QMVMarket::Overseas:
        return int(sizeof(HSQHRealTime));
    case QMVMarket::Forex:
        return int(sizeof(HSWHRealTime));
    default:
        return 0;
    }
}
