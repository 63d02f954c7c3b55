#pragma once

#include "foundation/QMVCVugRect.h"
#include "foundation/QMVStockRecords.h"

#include <cstddef>
#include <cstdint>

// A tappable price cell of the quote panels: where the price was drawn, its
// value and what a tap proposes for the stock. A tap travels as back
// message 3813 to the screen on show, which opens the order form.
#pragma pack(push, 1)
struct ClickMaiMaiPrice
{
    QMVCVugRect m_rcPrice{}; // the drawn text's rectangle
    int32_t m_nCellPos = 0;  // the grid cell that shows the price
    double m_dPrice = 0;     // the value drawn
    int8_t m_cBuySell = 0;   // 0 not tappable, 1 a buy order, 2 a sell order
    StockUserInfo m_StockInfo{};
};
#pragma pack(pop)
static_assert(sizeof(ClickMaiMaiPrice) == 77 && offsetof(ClickMaiMaiPrice, m_dPrice) == 20 &&
              offsetof(ClickMaiMaiPrice, m_StockInfo) == 29);

// The back message of a tapped price.
inline constexpr int kMsgClickPrice = 3813;
