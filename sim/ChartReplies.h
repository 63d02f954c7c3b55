#pragma once

#include "protocol/QMVQuoteRecords.h"
#include "sim/Market.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

// The simulator's answers to the intraday chart: trends of the day and of
// past days, buy and sell power, index trends, open interest, ticks and the
// Level-2 records, all drawn from the security's one price path.
namespace sim
{

// The replies to one request of the chart types, in order; nothing when the
// type is not one of them (the caller answers it). An empty list answers a
// request that needs no reply (a push subscription) or names no security.
std::optional<std::vector<QByteArray>> ChartReplies(const Market& market, const QByteArray& request);

// Fills an index's block with the lead line, rise and fall trends and ADL of
// its latest minute, as its trend replies carry them.
void SetIndexTrends(const Market& market, const Security& s, HSIndexRealTime& block);

// A Level-2 security's volumes of the day by order size, in shares, as its
// volume statistics carry them.
VolStatistics VolumeStatisticsOf(const Market& market, const Security& s);
// The push of a Level-2 security's volume statistics: a 0x0F02 of sub-type
// 0x0200 and push kind 64 carrying the stock's code and one record.
QByteArray VolumeStatisticsPush(const Market& market, const Security& s);
// Whether the request subscribes to the pushes of a stock's volume
// statistics, and then the Level-2 security it names (none for a code that
// is not one).
std::optional<const Security*> VolumeStatisticsSubscription(const Market& market, const QByteArray& request);
// A Level-2 security's money flow, one record per trend point of the day, in
// currency units times the price unit.
std::vector<LevelPhoneTrend> MoneyFlowOf(const Market& market, const Security& s);

} // namespace sim
