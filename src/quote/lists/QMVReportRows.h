#pragma once

#include "quote/lists/QMVReportCell.h"
#include "quote/lists/QMVUserNewReportData.h"

#include <optional>

// The price columns every market family's rows share: which column codes
// name which figure, with the figure's sort key and its cell. Each family
// fills a QMVPriceRow from its own record; what is left (volumes, amounts,
// levels and the family's own figures) it keys and formats itself.
enum class QMVPriceFigure
{
    Open,
    Last,
    High,
    Low,
    Bid,
    Ask,
    Change,
    Rise,
    Close,
    Amplitude,
};

// The figure of a shared price column; nothing for any other code.
std::optional<QMVPriceFigure> PriceFigureOf(int code);

// One row's prices in stored units.
struct QMVPriceRow
{
    double open = 0;
    double last = 0;
    double high = 0;
    double low = 0;
    double bid = 0;
    double ask = 0;
    double base = 0;  // what changes are measured against: the previous close (or settlement)
    double close = 0; // the figure under the previous-close column
    double unit = 1;
    int dec = 2;
    double extremeRef = 0;     // what high and low are coloured against
    double quoteRef = 0;       // what bid and ask are coloured against
    bool hasQuotes = true;     // the record carries a best bid and ask
    bool quoteOrEmpty = false; // a best price of 0 shows the empty mark
};

// A row's prices by its market family; all 0 without a real-time block.
QMVPriceRow PriceRowOf(const QMVUserNewReportData& row);
// A sort key: |value| / unit, negative when close is above the value (the
// key of a value of 0, or of a unit not above 0, is 0).
double QMVScaledKey(double value, double unit, double close = 0);
// Today's volume per minute against the five days' (the volume ratio,
// before its scale of lot x lot); 0 without a five-day volume.
double QMVVolumeRatio(double total, int lot, uint32_t fiveDay, uint16_t minutes);
// The volume ratio of a row with today's volume and its lot; nothing
// without a five-day volume or for a row that does not carry its minute.
std::optional<double> QMVRowVolumeRatio(const QMVUserNewReportData& row, double total, int lot);
// The average price of a share row in price units: the amount over the
// volume in lots, cut to a whole unit, then x 10 for a Shanghai bond and
// x 100 for another bond; nothing before the first trade.
std::optional<double> QMVAveragePrice(const HSStockRealTime& d, uint16_t type, double unit, int lot);
// The order ratio of bid and ask totals in hundredths of a percent,
// (b - s) x 10000 / (b + s), rounded half away from zero or cut; nothing
// when both are 0 or they are equal.
std::optional<double> QMVOrderRatio(double buys, double sells, bool round);
// The volume ratio cell of a row with today's volume and its lot; false
// (the empty mark) where the row gives no volume ratio.
bool VolumeRatioCell(const QMVUserNewReportData& row, double total, int lot, QMVReportCell& cell);

// A row's bid and ask totals in shares, the lot they are shown in (1 or
// more) and whether their ratio is rounded (else cut).
struct QMVBookTotals
{
    double buys = 0;
    double sells = 0;
    int lot = 1;
    bool roundRatio = true;
};
// The columns that read the totals: each in lots (10062, 10064), their
// ratio (10071) and their difference in lots (10072); false, with the cell
// untouched, for any other code.
bool TotalsCell(const QMVBookTotals& totals, int code, QMVReportCell& cell);

// Whole lots of a volume in shares (lot 1 or more).
constexpr uint32_t QMVWholeLots(uint32_t shares, int lot)
{
    return shares / uint32_t(lot);
}
// A currency pair's rate the other way round, in the same price units, cut
// to a whole unit; 0 without a rate.
constexpr int64_t QMVInverseRate(int64_t unit, int32_t rate)
{
    return rate != 0 ? unit * unit / rate : 0;
}

// The sort key of the figure: value / unit, percentages against the base.
double PriceKey(QMVPriceFigure figure, const QMVPriceRow& row);
// The cell of the figure; false where the row shows the empty mark.
bool PriceCell(QMVPriceFigure figure, const QMVPriceRow& row, QMVReportCell& cell);
