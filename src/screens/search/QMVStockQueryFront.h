#pragma once

#include "foundation/QMVStockRecords.h"

// Function numbers the stock search sends beyond those of the interface bases.
namespace QMVSearchFunc
{
constexpr int RankingTab = 1539; // a ranking description in w, l all bits set
constexpr int ShowStock = 3409;  // the chosen stock, in search mode
constexpr int F10WithoutStock = 3412;
constexpr int OfferToEditor = 3459; // the chosen stock, in add mode
} // namespace QMVSearchFunc

// What the search asks of the quote list screen in front.
namespace QMVStockQueryFront
{
// Whether the quote list screen is the screen in front.
bool IsReport();
// The quote list in front reloads its watch list after a change.
void ReloadWatchList();
// An index key's stock: the quote list in front opens it as the setting
// ReturnQueryStock asks, or the first tab comes forward to show it.
void ShowIndex(const StockUserInfo& stock);
} // namespace QMVStockQueryFront
