/*
 * Fills the grid rows of the Hong Kong, futures, overseas and forex markets. Each method checks
 * the market and the share record, then gives FillRow a callback that turns a column code into a
 * cell; a false from it leaves the cell empty. The callbacks try the groups of codes in turn, and
 * the first that knows the code wins, so the order matters where groups overlap. Hong Kong rows
 * gather their figures in a book first, while futures and overseas rows share one function and one
 * record type and differ in the price they compare with.
 */
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVReportCell.h"
#include "quote/lists/QMVReportRows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace QMVReportText;

namespace
{

// What a Hong Kong row's cells read: the five levels' counts and orders of
// each side and their totals.
struct HKBook
{
    // Refers to the share record without copying it, so the book is good only while the row is.
    const HSHKStockRealTime& d;
    uint16_t type = 0;
    double pc = 0;
    double unit = 1;
    int dec = 0;
    int lot = 1;
    int32_t bidCounts[5] = {};
    int32_t askCounts[5] = {};
    int16_t bidOrders[5] = {};
    int16_t askOrders[5] = {};
    double buys = 0;
    double sells = 0;
};

// The lot is used as a divisor later and must be at least 1, which SetHKStockGridData sees to.
HKBook BookOf(const HSHKStockRealTime& d, uint16_t type, double pc, int dec, int lot)
{
    const double unit = QMVCMsgWnd::GetStockPriceUnit(type);
    HKBook book{d,
                type,
                pc,
                unit,
                dec,
                lot,
                {d.m_lBuyCount1, d.m_lBuyCount2, d.m_lBuyCount3, d.m_lBuyCount4, d.m_lBuyCount5},
                {d.m_lSellCount1, d.m_lSellCount2, d.m_lSellCount3, d.m_lSellCount4, d.m_lSellCount5},
                {d.m_lBuyOrder1, d.m_lBuyOrder2, d.m_lBuyOrder3, d.m_lBuyOrder4, d.m_lBuyOrder5},
                {d.m_lSellOrder1, d.m_lSellOrder2, d.m_lSellOrder3, d.m_lSellOrder4, d.m_lSellOrder5}};
    // The totals are doubles, so adding five 32-bit counts cannot overflow.
    for (int k = 0; k < 5; ++k)
        book.buys += book.bidCounts[k], book.sells += book.askCounts[k];
    return book;
}

// A level's lots and orders, " lots/orders".
void LotsAndOrders(QMVReportCell& cell, const HKBook& book, bool ask, int k)
{
    // The longest possible text, with both numbers at full width and signed, still fits in 32
    // characters. With a lot of 500, a count of 12000 and 7 orders give 24 lots, padded to "   24/
    // 7"; a part lot is dropped by the integer division.
    char text[32];
    std::snprintf(text, sizeof text, " %4d/%2d", (ask ? book.askCounts[k] : book.bidCounts[k]) / book.lot,
                  int(ask ? book.askOrders[k] : book.bidOrders[k]));
    cell.text.CopyStr(text);
    cell.color = Style().m_TitleColor;
}

// Columns 10102 to 10121: price, then lots and orders, of each bid level,
// then of each ask level.
bool LevelCell(const HKBook& book, int code, QMVReportCell& cell)
{
    // Code 10107 is 5 past 10102: k is 2 and the odd offset asks for the third bid's lots and
    // orders. The caller keeps codes within 10102 to 10121, so k stays within 0 to 4.
    const bool ask = code >= 10112;
    const int offset = code - (ask ? 10112 : 10102);
    const int k = offset / 2;
    if (offset % 2 == 1)
    {
        LotsAndOrders(cell, book, ask, k);
        return true;
    }
    // The record has only the best prices; deeper levels are the grid
    // prices beyond them. A side without a best price has no levels at all.
    const int32_t best = ask ? book.d.m_lSellPrice : book.d.m_lBuyPrice;
    if (best == 0)
        return false;
    // Levels are numbered from 1 here, hence k + 1: code 10106 has k = 2 and asks for level 3. The
    // flag is true for bids.
    const int32_t price = QMVCDealInitStock::GetBSPriceLevel(best, k + 1, !ask, int32_t(book.unit), book.type);
    Price(cell, price, book.d.m_lIEP, book.unit, book.dec);
    return true;
}

// The average price: the amount over the volume, or the last price before
// any trade.
bool AverageCell(const HKBook& book, QMVReportCell& cell)
{
    const HSHKStockRealTime& d = book.d;
    // Returning here also keeps the divisions below from having a zero volume. The last price is
    // still scaled by the unit, so it goes through Price, unlike the average.
    if (d.m_lTotal == 0)
    {
        Price(cell, d.m_lNewPrice, book.pc, book.unit, book.dec);
        return true;
    }
    const double amount = std::trunc(double(d.m_fAvgPrice));
    if (amount == 0)
        return false;
    QMVCMsgWnd::LongToString3(amount, 0, double(d.m_lTotal), book.dec, &cell.text);
    const double average = double(d.m_fAvgPrice) / d.m_lTotal;
    // Amount over volume is already a plain price, so the close is brought down by the unit before
    // the two are compared. An amount of 1,050,000 over a volume of 100,000 is 10.5; against a
    // close of 10300 with a unit of 1000, or 10.3, it takes the rising colour.
    const double close = book.pc / book.unit;
    const auto& style = Style();
    cell.color = average > close ? style.m_UpColor : average < close ? style.m_DownColor : style.m_clWhite;
    return true;
}

// The columns of a Hong Kong row besides the levels and the price figures.
bool FigureCell(const HKBook& book, const QMVUserNewReportData& row, int code, QMVReportCell& cell)
{
    const HSHKStockRealTime& d = book.d;
    const auto& style = Style();
    const int lot = book.lot;
    if (TotalsCell({book.buys, book.sells, lot, true}, code, cell))
        return true;
    switch (code)
    {
    case 10051:
    case 10171:
        Count(cell, d.m_lTotal, lot, style.m_FixTextColor);
        return true;
    case 10052:
    case 10175:
        Count(cell, row.m_othData.m_lCurrent, lot, style.m_clXianShou);
        return true;
    case 10060:
        return VolumeRatioCell(row, d.m_lTotal, lot, cell);
    case 10067:
        Amount(cell, d.m_fAvgPrice, 10000.0, style.m_clJinE);
        return true;
    case 10069:
        return AverageCell(book, cell);
    // These two codes repeat the first level of each side, so they take the same text as 10103 and
    // 10113.
    case 10160:
    case 10161:
        LotsAndOrders(cell, book, code == 10161, 0);
        return true;
    case 12:
        Price(cell, d.m_lIEP, 0, book.unit, book.dec);
        return true;
    case 13:
        Price(cell, d.m_lIEV, 0, book.unit, book.dec);
        return true;
    case 14:
        // Unit 1 and no decimals, because this number is not scaled as the prices are.
        Price(cell, d.m_lMatchType, 0, 1, 0);
        return true;
    default:
        return false;
    }
}

} // namespace

void QMVCReportBase::SetHKStockGridData(const QMVUserNewReportData& row, int nRow)
{
    const uint16_t type = row.CodeType();
    if (MakeMarket(type) != QMVMarket::HongKong || !row.pShare || m_nDataCol < 1)
        return;
    const int dec = QMVCMsgWnd::GetStockPriceDecimal(&row.Stock.m_ciStockCode, 0);
    // Without a message window the lot is 1, and counts are then shown undivided.
    const int lot = std::max(1, m_pMsgWnd ? m_pMsgWnd->GetStockHKHand(row.Stock.m_ciStockCode) : 1);
    const HKBook book = BookOf(row.pShare->m_hkData, type, row.Stock.m_lPrevClose, dec, lot);
    const QMVPriceRow prices = PriceRowOf(row);
    FillRow(row, nRow,
            [&](int code, QMVReportCell& cell)
            {
                if (code >= 10102 && code <= 10121)
                    return LevelCell(book, code, cell);
                if (const auto figure = PriceFigureOf(code))
                    return PriceCell(*figure, prices, cell);
                return FigureCell(book, row, code, cell);
            });
}

namespace
{

// The futures columns that show a price of the contract record.
struct FuturesPrice
{
    int code;
    // A plain function pointer is enough, since the lambdas below capture nothing; that also lets
    // the table be constexpr. A further price column needs only one more entry there.
    int32_t (*read)(const HSQHRealTime&);
};
constexpr FuturesPrice kFuturesPrices[] = {
    {10173, [](const HSQHRealTime& d) { return d.m_lJieSuanPrice; }},
    {10180, [](const HSQHRealTime& d) { return d.m_lJieSuanPrice; }},
    {10183, [](const HSQHRealTime& d) { return d.m_lLongPositionOpen; }},
    {10184, [](const HSQHRealTime& d) { return d.m_lNominalFlat; }},
    {10186, [](const HSQHRealTime& d) { return d.m_lHIS_HIGH; }},
    {10187, [](const HSQHRealTime& d) { return d.m_lHIS_LOW; }},
    {10188, [](const HSQHRealTime& d) { return d.m_lUPPER_LIM; }},
    {10189, [](const HSQHRealTime& d) { return d.m_lLOWER_LIM; }},
};

// The columns of futures alone: the open interest, the settlement and the
// contract's prices, against the previous settlement pc.
bool FuturesOnlyCell(const HSQHRealTime& d, int code, int lot, double pc, double unit, int dec, QMVReportCell& cell)
{
    // The same figure as 10172 in ContractCell, which overseas rows can show too; 10176 is for
    // futures alone.
    if (code == 10176)
    {
        Count(cell, d.m_lChiCangLiang, lot, Style().m_clTotalHand);
        return true;
    }
    for (const auto& column : kFuturesPrices)
        if (column.code == code)
        {
            Price(cell, column.read(d), pc, unit, dec);
            return true;
        }
    return false;
}

// The columns futures and overseas rows share; futures compare with the
// previous settlement, overseas rows with the previous close.
bool ContractCell(const QMVUserNewReportData& row, int code, bool bFutures, QMVReportCell& cell)
{
    const uint16_t type = row.CodeType();
    const HSQHRealTime& d = row.pShare->m_qhData;
    const StockOtherData& o = row.m_othData;
    // This choice sets the reference for the prices formatted here. The figures that PriceFigureOf
    // knows take theirs from PriceRowOf instead.
    const double pc = bFutures ? double(d.m_lPreJieSuanPrice) : double(row.Stock.m_lPrevClose);
    const double unit = QMVCMsgWnd::GetStockPriceUnit(type);
    const int dec = QMVCMsgWnd::GetStockPriceDecimal(&row.Stock.m_ciStockCode, 0);
    const int lot = std::max(1, QMVCMsgWnd::GetStockHand(type, d.m_nHand & 0xFFFF));
    const auto& style = Style();
    // Runs before the switch, so a code that PriceFigureOf knows never reaches the cases below.
    if (const auto figure = PriceFigureOf(code))
        return PriceCell(*figure, PriceRowOf(row), cell);
    switch (code)
    {
    case 10103:
    case 10160:
        Count(cell, d.m_lBuyCount1, lot, style.m_clXianShou);
        return true;
    case 10113:
    case 10161:
        Count(cell, d.m_lSellCount1, lot, style.m_clXianShou);
        return true;
    case 10051:
    case 10171:
        Count(cell, d.m_lTotal, lot, style.m_clTotalHand);
        return true;
    case 10052:
    case 10175:
        Count(cell, o.m_lCurrent, lot, style.m_clXianShou);
        return true;
    case 10172:
        Count(cell, d.m_lChiCangLiang, lot, style.m_clTotalHand);
        return true;
    case 10179:
        // The reference price is compared with itself, so it shows neither a rise nor a fall.
        Price(cell, pc, pc, unit, dec);
        return true;
    case 10065:
        // A zero volume gives an empty cell instead of a 0, and the same holds for 10066.
        if (o.m_lInside == 0)
            return false;
        Count(cell, o.m_lInside, lot, style.m_DownColor);
        return true;
    case 10066:
        if (o.m_lOutside == 0)
            return false;
        Count(cell, o.m_lOutside, lot, 0);
        BySign(cell, o.m_lOutside, 0);
        return true;
    default:
        break;
    }
    // For overseas rows this is false without looking at the futures codes, so those columns stay
    // empty.
    return bFutures && FuturesOnlyCell(d, code, lot, pc, unit, dec, cell);
}

} // namespace

// ContractCell reads row.pShare unchecked, so the null test has to come before FillRow. The
// overseas method below does the same and passes false to compare with the previous close.
void QMVCReportBase::SetFuturesGridData(const QMVUserNewReportData& row, int nRow)
{
    if (MakeMarket(row.CodeType()) != QMVMarket::Futures || !row.pShare || m_nDataCol < 1)
        return;
    FillRow(row, nRow, [&](int code, QMVReportCell& cell) { return ContractCell(row, code, true, cell); });
}

void QMVCReportBase::SetWPGridData(const QMVUserNewReportData& row, int nRow)
{
    if (MakeMarket(row.CodeType()) != QMVMarket::Overseas || !row.pShare || m_nDataCol < 1)
        return;
    FillRow(row, nRow, [&](int code, QMVReportCell& cell) { return ContractCell(row, code, false, cell); });
}

// Only the price figures, the previous close and the inverse rate are filled; other value columns
// stay empty, the volumes among them.
void QMVCReportBase::SetForeignGridData(const QMVUserNewReportData& row, int nRow)
{
    const uint16_t type = row.CodeType();
    if (MakeMarket(type) != QMVMarket::Forex || !row.pShare || m_nDataCol < 1)
        return;
    const HSWHRealTime& d = row.pShare->m_whData;
    const double pc = row.Stock.m_lPrevClose;
    const int32_t unit = QMVCMsgWnd::GetStockPriceUnit(type);
    const int dec = QMVCMsgWnd::GetStockPriceDecimal(&row.Stock.m_ciStockCode, 0);
    const QMVPriceRow prices = PriceRowOf(row);
    FillRow(row, nRow,
            [&](int code, QMVReportCell& cell)
            {
                if (const auto figure = PriceFigureOf(code))
                    return PriceCell(*figure, prices, cell);
                switch (code)
                {
                case 10185:
                    Price(cell, pc, pc, unit, dec);
                    return true;
                case 10077:
                    // A zero rate has no inverse, so the cell stays empty.
                    if (d.m_lNewPrice == 0)
                        return false;
                    // The inverse is shown with the same unit as the rate and so has to be scaled
                    // by it: with a unit of 10000, a rate of 12500 stands for 1.25, and its
                    // inverse 0.8 is 8000.
                    Price(cell, double(QMVInverseRate(int64_t(unit), d.m_lNewPrice)), pc, unit, dec);
                    return true;
                default:
                    return false;
                }
            });
}
