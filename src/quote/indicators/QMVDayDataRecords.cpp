/*
 * Stateless checks on raw day-data records and block sizes.
 */
#include "quote/indicators/QMVDayDataRecords.h"

bool VugIsNotDayData(const StockCompDayDataEx& bar)
{
    return bar.m_lDate == 0 || bar.m_lOpenPrice < 1 || bar.m_lMaxPrice < 1 || bar.m_lMinPrice < 1 ||
           bar.m_lClosePrice < 1;
}

int KWQSLCRecordCount(int size)
{
    if (size <= int(sizeof(KWQSLCHead)))
        return 0;
    // Integer division drops a trailing partial record: 70 bytes leave 34 after the head, giving
    // 2.
    return (size - int(sizeof(KWQSLCHead))) / int(sizeof(KWQSLC));
}
