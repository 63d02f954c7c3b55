#pragma once

#include "screens/trade/QMVTradePageTable.h"

#include <span>

// Whether the margin pages stand: with the "SupportRZRQ" setting. Without it
// every margin id gets the plain page, and the credit menu holds only its
// fixed entries.
bool QMVRZRQPagesOn();

// The rows of the trade page table for the margin ids, in id order.
std::span<const QMVTradePageRow> QMVRZRQPageRows();

// The margin pages that the credit menu's fixed entries do not reach, in the
// order of its sub-menu "QMVRZRQMoreTitle".
struct QMVTradeMenuEntry
{
    const char* name;
    int id;
};
inline constexpr const char* QMVRZRQMoreTitle = "信用业务";
std::span<const QMVTradeMenuEntry> QMVRZRQMoreEntries();
