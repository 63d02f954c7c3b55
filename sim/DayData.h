#pragma once

#include "sim/Market.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace sim
{

// Options of the day-data request.
inline constexpr std::uint16_t kDayDataAdjusted = 0x20; // ex-rights adjusted prices

// One bar as the day-data reply carries it.
struct ChartBar
{
    std::uint32_t date = 0; // yyyymmdd, or the year mod 20 above MMDDHHMM for minute bars
    std::int32_t open = 0;
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t close = 0;
    std::int32_t money = 0;   // turnover in thousands of currency units
    std::uint32_t volume = 0; // hands: shares over the market's shares per hand
};

// The bars of a chart request: the period type (192 one minute, 48 five
// minutes, 16 a day) and the base periods per bar, the bars already held
// counted back from the newest and the number wanted, oldest first. Week and
// month bars gather the days of a calendar week or month; minute bars of
// past days follow a path through each day's open, high, low and close.
std::vector<ChartBar> ChartBars(const Market& market, const Security& security, int periodType, int periodNum,
                                int begin, int count, bool adjusted);

// A past day as it traded: its day bar, the close before it, its one-minute
// bars (the same the minute charts carry) and its whole volume in shares,
// which may pass the bars' 32-bit field. Empty for a day without a bar.
struct PastDay
{
    ChartBar day;
    std::int32_t prevClose = 0;
    std::vector<ChartBar> minutes;
    double volume = 0;
};
std::optional<PastDay> PastDayOf(const Market& market, const Security& security, int date);

// True when the security pays out on that day (yyyymmdd): unadjusted prices
// before it stand higher by the payout factor.
bool IsExRightsDay(const Market& market, const Security& security, int date);
inline constexpr double kExRightsFactor = 1.2;

// Replies of the chart requests: day data (0x040A) and finance figures
// (0x050C, all 39 with size 9999, else the circulating shares alone).
QByteArray DayDataReply(const Market& market, const QByteArray& request);
QByteArray FinanceReply(const Market& market, const QByteArray& request);

} // namespace sim
