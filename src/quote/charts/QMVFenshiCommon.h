#pragma once

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCHqDataBufferArray_Mek.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVStockRecords.h"

#include <cstdint>

// Market tests and chart settings shared by the intraday page and its panes.
namespace QMVFenshi
{
// A Shanghai or Shenzhen index: the securities family with an exchange and
// kind 0 or 14.
inline bool IsIndexCode(uint16_t type)
{
    return MakeIndexMarket(type) != 0;
}
// The two main indices drawn with their lead line.
bool IsMajorIndexCode(const CodeInfo& code);

// The chart settings of the style's store; on when there is none.
inline const QMVCHqDataBufferArray_Mek* Param()
{
    return g_pDefStyle ? g_pDefStyle->m_pParam.get() : nullptr;
}
inline bool ShowVolume()
{
    return !Param() || Param()->GetGifVolume() != 0;
}
inline bool ShowClock()
{
    return !Param() || Param()->GetGifClock() != 0;
}
inline bool ShowLeftPrice()
{
    return !Param() || Param()->GetGifLeftPrice() != 0;
}
inline bool ShowRightRate()
{
    return !Param() || Param()->GetGifRightRate() != 0;
}
// The style, or its defaults before one exists.
const QMVCDisStyleObj& Style();
} // namespace QMVFenshi
