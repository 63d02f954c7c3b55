#include "protocol/QMVQuoteRecords.h"

int QMVRealTimeBlockSize(uint16_t marketType)
{
    switch (marketType & 0xF000)
    {
    case 0x1000:
    {
        const int kind = marketType & 0x000F;
        const bool index = (marketType & 0x0F00) != 0 && (kind == 0 || kind == 14);
        return index ? int(sizeof(HSIndexRealTime)) : int(sizeof(HSStockRealTime));
    }
    case 0x2000:
        return int(sizeof(HSHKStockRealTime));
    case 0x4000:
    case 0x5000:
        return int(sizeof(HSQHRealTime));
    case 0x8000:
        return int(sizeof(HSWHRealTime));
    default:
        return 0;
    }
}
