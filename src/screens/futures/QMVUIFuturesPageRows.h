#pragma once

#include "screens/trade/QMVTradePageTable.h"

#include <span>

// Whether the futures pages stand: while the tab profile holds a futures
// trading tab. Without one every futures id gets the plain page.
bool QMVFuturesPagesOn();
void QMVFuturesSetPagesOn(bool on);

// The rows of the trade page table for the futures menu's ids, in id order.
// Its "修改密码" (4202), "卡转证券" (4230) and "证券转卡" (4231) have no
// screen and stay plain pages.
std::span<const QMVTradePageRow> QMVFuturesPageRows();
