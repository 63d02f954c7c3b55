#pragma once

#include "screens/trade/QMVTradePageTable.h"

#include <span>

// The rows of the trade page table for the fund pages (4001 to 4020), in id
// order.
std::span<const QMVTradePageRow> QMVFundPageRows();
