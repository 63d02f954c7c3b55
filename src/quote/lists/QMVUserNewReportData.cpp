/*
 * Fills a quote row's stock record and real-time block from the differing records that carry them.
 */
#include "quote/lists/QMVUserNewReportData.h"

#include <cstring>

void QMVUserNewReportData::Data()
{
    pShare.emplace();
    std::memset(&*pShare, 0, sizeof(ShareRealTimeData));
}

void QMVUserNewReportData::SetStockCode(const CodeInfo& code)
{
    // Figures of another stock must not survive under the new code; for the same code they are
    // kept.
    if (QMVComCodeInfo(&code, &Stock.m_ciStockCode) != 0)
        Stock = StockUserInfo{};
    Stock.m_ciStockCode = code;
}

void QMVUserNewReportData::SetStockInitInfo(const StockInitInfo& info)
{
    std::memcpy(Stock.m_cStockName, info.m_cStockName, sizeof(Stock.m_cStockName));
    Stock.m_ciStockCode = info.m_ciStockCode;
    Stock.m_lPrevClose = info.m_lPrevClose;
    Stock.m_l5DayVol = info.m_l5DayVol;
}

QMVCHqDataBuffer QMVUserNewReportData::GetStockCode() const
{
    QMVCHqDataBuffer code;
    code.CopyStr(CodeText(Stock.m_ciStockCode));
    return code;
}

void QMVUserNewReportData::SetHSRealTimeSimple(const HSRealTimeSimple& simple)
{
    // The block is laid out by the row's code type, so the stock code has to be set first.
    pShare = qmv::RealTimeOfSimple(CodeType(), simple);
    Stock.m_l5DayVol = uint32_t(simple.m_l5DayVol);
}
