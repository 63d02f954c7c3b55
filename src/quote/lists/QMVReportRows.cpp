/*
 * Turns a quote-list row into the sort keys and cell texts of the columns that market families
 * share. PriceRowOf reads a row's real-time block into a QMVPriceRow, PriceFigureOf maps a column
 * code to a figure, and PriceKey and PriceCell then work from those same prices, so sorting and
 * display agree on their source. The volume ratio, order ratio and totals columns go beside this
 * path and report by an empty optional or false that there is no figure. No state is kept between
 * calls.
 */
#include "quote/lists/QMVReportRows.h"

#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCMsgWnd.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace
{

struct PriceColumn
{
    std::array<int16_t, 4> codes;
    QMVPriceFigure figure;
};

// One row a figure: adding a column code of a price is adding it here.
constexpr PriceColumn kPriceColumns[] = {
    {{10048, 10154}, QMVPriceFigure::Open},
    {{10049, 10170}, QMVPriceFigure::Last},
    {{10053, 10156}, QMVPriceFigure::High},
    {{10054, 10157}, QMVPriceFigure::Low},
    {{10055, 10061, 10102, 10158}, QMVPriceFigure::Bid},
    {{10056, 10063, 10112, 10159}, QMVPriceFigure::Ask},
    {{10050, 10177}, QMVPriceFigure::Change},
    {{10057, 10178}, QMVPriceFigure::Rise},
    {{10059, 10155}, QMVPriceFigure::Close},
    {{10070}, QMVPriceFigure::Amplitude},
};

// Leaves close at 0, so the key takes the sign of the value itself: a change of -50 at unit 100
// gives -0.5.
double Key(double value, double unit)
{
    return QMVScaledKey(value, unit);
}

} // namespace

double QMVScaledKey(double value, double unit, double close)
{
    // Written as !(unit > 0), the test also turns away a NaN unit, so a sort never has to order a
    // NaN key.
    if (value == 0 || !(unit > 0) || !std::isfinite(value))
        return 0;
    const double magnitude = std::fabs(value / unit);
    // A value of 950 at unit 100 gives 9.5, or -9.5 when close is 1000.
    return close > value ? -magnitude : magnitude;
}

double QMVVolumeRatio(double total, int lot, uint32_t fiveDay, uint16_t minutes)
{
    if (fiveDay == 0)
        return 0;
    // The 1 added to the minutes keeps minute 0 from dividing by zero. With a total of 300,000,
    // lot 100, a five-day volume of 6,000 and minute 119, 7,200,000,000 over 720,000 gives 10000.
    const float v = float(total * lot * 240.0) / float(double(fiveDay) * (double(minutes) + 1.0));
    return std::trunc(double(v));
}

std::optional<double> QMVAveragePrice(const HSStockRealTime& d, uint16_t type, double unit, int lot)
{
    if (d.m_lTotal == 0)
        return std::nullopt;
    // At lot 100 the divisor is the volume itself, at lot 10 ten times that. The cut comes before
    // the bond factor, so a cut 123 becomes 1230 for a Shanghai bond and 12300 for another.
    double v = std::trunc(double(d.m_fAvgPrice) * unit / (double(d.m_lTotal) * 100.0 / lot));
    if (MakeSubMarket(type) == QMVMarket::KindBond)
        v *= MakeMidMarket(type) == QMVMarket::Shanghai ? 10 : 100;
    return v;
}

std::optional<double> QMVOrderRatio(double buys, double sells, bool round)
{
    if (buys + sells == 0 || buys == sells)
        return std::nullopt;
    // Buys of 5 and sells of 1 give 6666.67, which becomes 6667 when rounded and 6666 when cut.
    const double r = (buys - sells) * 10000.0 / (buys + sells);
    return round ? std::round(r) : std::trunc(r);
}

std::optional<double> QMVRowVolumeRatio(const QMVUserNewReportData& row, double total, int lot)
{
    // A minute left at 0 without being known would pass for the first minute and inflate the
    // ratio.
    if (row.Stock.m_l5DayVol == 0 || !row.m_bHasTime)
        return std::nullopt;
    return QMVVolumeRatio(total, lot, row.Stock.m_l5DayVol, row.m_othData.m_nTime);
}

bool VolumeRatioCell(const QMVUserNewReportData& row, double total, int lot, QMVReportCell& cell)
{
    const std::optional<double> ratio = QMVRowVolumeRatio(row, total, lot);
    if (!ratio)
        return false;
    // Dividing by lot x lot takes the scale out again: a ratio of 10000 at lot 100 shows as 1.00.
    QMVReportText::Price(cell, *ratio, 0, double(lot) * lot, 2);
    return true;
}

bool TotalsCell(const QMVBookTotals& totals, int code, QMVReportCell& cell)
{
    const auto& style = QMVReportText::Style();
    switch (code)
    {
    case 10062:
        QMVReportText::Count(cell, totals.buys, totals.lot, style.m_FixTextColor);
        return true;
    case 10064:
        QMVReportText::Count(cell, totals.sells, totals.lot, style.m_FixTextColor);
        return true;
    case 10071:
        // The cell is filled even without a ratio, as OrderRatio writes the empty mark itself;
        // hence true in both cases.
        QMVReportText::OrderRatio(cell, QMVOrderRatio(totals.buys, totals.sells, totals.roundRatio));
        return true;
    case 10072:
        QMVReportText::Price(cell, std::trunc((totals.buys - totals.sells) / totals.lot), 0, 1, 0);
        return true;
    default:
        return false;
    }
}

std::optional<QMVPriceFigure> PriceFigureOf(int code)
{
    // Rows of the table with fewer than four codes are padded with 0, so a code of 0 would match
    // the first padded row.
    if (code <= 0)
        return std::nullopt;
    for (const PriceColumn& column : kPriceColumns)
        for (const int16_t c : column.codes)
            if (c == code)
                return column.figure;
    return std::nullopt;
}

double PriceKey(QMVPriceFigure figure, const QMVPriceRow& r)
{
    // Without a trade last is 0, and the plain difference would sort the row as a fall by its
    // whole base price.
    const double change = r.last > 0 ? r.last - r.base : 0;
    switch (figure)
    {
    case QMVPriceFigure::Open:
        return Key(r.open, r.unit);
    case QMVPriceFigure::Last:
        return Key(r.last, r.unit);
    case QMVPriceFigure::High:
        return Key(r.high, r.unit);
    case QMVPriceFigure::Low:
        return Key(r.low, r.unit);
    case QMVPriceFigure::Bid:
        return r.hasQuotes ? Key(r.bid, r.unit) : 0;
    case QMVPriceFigure::Ask:
        return r.hasQuotes ? Key(r.ask, r.unit) : 0;
    case QMVPriceFigure::Change:
        return Key(change, r.unit);
    case QMVPriceFigure::Rise:
        // The base serves as the unit: last 1050 against base 1000 gives 5, and a base of 0 gives
        // key 0 instead of a division by zero.
        return Key(change * 100, r.base);
    case QMVPriceFigure::Close:
        return Key(r.close, r.unit);
    case QMVPriceFigure::Amplitude:
        return r.high > 0 ? Key((r.high - r.low) * 100, r.base) : 0;
    }
    return 0;
}

bool PriceCell(QMVPriceFigure figure, const QMVPriceRow& r, QMVReportCell& cell)
{
    using namespace QMVReportText;
    switch (figure)
    {
    case QMVPriceFigure::Open:
        Price(cell, r.open, r.base, r.unit, r.dec);
        return true;
    case QMVPriceFigure::Last:
        Price(cell, r.last, r.base, r.unit, r.dec);
        return true;
    case QMVPriceFigure::High:
        Price(cell, r.high, r.extremeRef, r.unit, r.dec);
        return true;
    case QMVPriceFigure::Low:
        Price(cell, r.low, r.extremeRef, r.unit, r.dec);
        return true;
    case QMVPriceFigure::Bid:
    case QMVPriceFigure::Ask:
    {
        const double price = figure == QMVPriceFigure::Bid ? r.bid : r.ask;
        // A price of 0 is refused only for rows with quoteOrEmpty; in other families it still goes
        // to Price.
        if (!r.hasQuotes || (r.quoteOrEmpty && price == 0))
            return false;
        Price(cell, price, r.quoteRef, r.unit, r.dec);
        return true;
    }
    case QMVPriceFigure::Change:
        Change(cell, r.last, r.base, r.unit, r.dec);
        return true;
    case QMVPriceFigure::Rise:
        ChangePercent(cell, r.last, r.base);
        return true;
    case QMVPriceFigure::Close:
        Price(cell, r.close, r.base, r.unit, r.dec);
        return true;
    case QMVPriceFigure::Amplitude:
        Amplitude(cell, r.high, r.low, r.base);
        return true;
    }
    return false;
}

QMVPriceRow PriceRowOf(const QMVUserNewReportData& row)
{
    QMVPriceRow r;
    if (!row.pShare)
        return r;
    const uint16_t type = row.CodeType();
    const ShareRealTimeData& b = *row.pShare;
    const double pc = row.Stock.m_lPrevClose;
    r.unit = QMVCMsgWnd::GetStockPriceUnit(type);
    r.dec = QMVCMsgWnd::GetStockPriceDecimal(&row.Stock.m_ciStockCode, 0);
    // Open, high, low and last lead every family's record alike.
    r.open = b.m_nowData.m_lOpen;
    r.high = b.m_nowData.m_lMaxPrice;
    r.low = b.m_nowData.m_lMinPrice;
    r.last = b.m_nowData.m_lNewPrice;
    // The previous close is the default for all four references. It must be set before the switch,
    // whose branches replace it where a family compares with something else.
    r.base = r.close = r.extremeRef = r.quoteRef = pc;
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
        r.hasQuotes = !MakeIndexMarket(type);
        r.bid = b.m_nowData.m_lBuyPrice1;
        r.ask = b.m_nowData.m_lSellPrice1;
        break;
    case QMVMarket::HongKong:
        r.bid = b.m_hkData.m_lBuyPrice;
        r.ask = b.m_hkData.m_lSellPrice;
        r.quoteRef = b.m_hkData.m_lIEP;
        r.quoteOrEmpty = true;
        break;
    case QMVMarket::Futures:
    case QMVMarket::Overseas:
        // Futures compare with the previous settlement, overseas rows with
        // the previous close; both show the settlement as the close.
        if (MakeMarket(type) == QMVMarket::Futures)
            r.base = r.extremeRef = r.quoteRef = b.m_qhData.m_lPreJieSuanPrice;
        r.close = b.m_qhData.m_lPreJieSuanPrice;
        r.bid = b.m_qhData.m_lBuyPrice1;
        r.ask = b.m_qhData.m_lSellPrice1;
        break;
    case QMVMarket::Forex:
        r.bid = b.m_whData.m_lBuyPrice;
        r.ask = b.m_whData.m_lSellPrice;
        r.extremeRef = 0; // highs and lows of a rate stand alone
        break;
    default:
        r.hasQuotes = false;
        break;
    }
    return r;
}
