#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVStockRecords.h"
#include "protocol/QMVQuoteRecords.h"
#include "protocol/QMVReportPackets.h"

#include <cstdint>
#include <optional>

// One row of a quote list: the stock, its other figures and its market's
// real-time block (none until the row has been quoted or cleared).
struct QMVUserNewReportData
{
    StockUserInfo Stock{};
    StockOtherData m_othData{};
    std::optional<ShareRealTimeData> pShare;
    // The other figures carry the row's minute; a short row of a sorted page
    // and a general ranking row leave it at 0 without knowing it.
    bool m_bHasTime = true;

    // A new zero-filled real-time block in place of the old one.
    void Data();
    void SetStockInfo(const StockUserInfo& info) { Stock = info; }
    // A different code clears the whole stock record first.
    void SetStockCode(const CodeInfo& code);
    // Name, code, previous close and five-day volume of a code-table entry;
    // the pinyin initials are kept.
    void SetStockInitInfo(const StockInitInfo& info);
    void SetPreClose(int32_t lPrevClose) { Stock.m_lPrevClose = lPrevClose; }
    void SetStockOtherData(StockOtherData data, bool hasTime = true)
    {
        m_othData = data;
        m_bHasTime = hasTime;
    }
    void SetShareRealTimeData(const ShareRealTimeData& data) { pShare = data; }
    // A cleared block filled from the short figures of a sorted page, by
    // the row's market; the last figure is the five-day volume.
    void SetHSRealTimeSimple(const HSRealTimeSimple& simple);

    uint16_t CodeType() const { return Stock.m_ciStockCode.m_cCodeType; }
    // The name as UTF-8 and the six-character code.
    QMVCHqDataBuffer GetStockName() const { return GetStockInfoName(&Stock); }
    QMVCHqDataBuffer GetStockCode() const;
};
