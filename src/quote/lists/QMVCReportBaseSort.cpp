/*
 * Keeps one page of rows in sort order on the client while pushed records change its figures. A
 * push is matched to rows by code and written into them; then each row is reduced to one number
 * for the sort column, by rules that depend on its market, and the rows are reordered by that
 * number. Positions whose content changed are gathered in m_ayPos for the grid update. Sorting
 * does nothing while m_cSendAutoPush is 0, and pushes are taken only once m_cReceiveData is 1.
 * Computing a key changes no row, and a column that a market has no rule for gives 0, so such rows
 * tie and keep their order.
 */
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVReportRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Row figures every family's keys use.
struct RowBase
{
    // A reference, not a copy: a RowBase must not outlive the row it was made from.
    const QMVUserNewReportData& row;
    uint16_t type;
    int32_t unit; // price unit
    int32_t pc;   // previous close
};

RowBase BaseOf(const QMVUserNewReportData& row)
{
    return {row, row.CodeType(), QMVCMsgWnd::GetStockPriceUnit(row.CodeType()), row.Stock.m_lPrevClose};
}

// Close stays 0 for the column rules below; only the GetSortColData overload that takes a close
// passes one.
double Key(double value, double unit, double close = 0)
{
    return QMVScaledKey(value, unit, close);
}

// The order ratio's key; 0 where the cell shows the empty mark.
double OrderRatioKey(double b, double s, bool bRound)
{
    return Key(QMVOrderRatio(b, s, bRound).value_or(0), 100);
}

int LowHand(int32_t nHand)
{
    // Only the low 16 bits hold the hand; 0x00010064 gives 0x64, that is 100.
    return nHand & 0xFFFF;
}

// A level of the book below the best prices: prices 10102 + 2k (bids) and
// 10112 + 2k (asks), volumes one above each.
double LevelKey(const HSStockRealTime& d, int code, int32_t unit, int volUnit)
{
    // The code must lie between 10102 and 10121, or k runs past the five entries. Code 10107 is a
    // bid with offset 5: k is 2 and the offset odd, so it reads the third bid volume. Code 10116
    // is an ask with offset 4, the third ask price. The last one, 10121, has offset 9 and reads
    // the fifth ask volume.
    const int32_t bidPrices[] = {d.m_lBuyPrice1, d.m_lBuyPrice2, d.m_lBuyPrice3, d.m_lBuyPrice4, d.m_lBuyPrice5};
    const int32_t bidCounts[] = {d.m_lBuyCount1, d.m_lBuyCount2, d.m_lBuyCount3, d.m_lBuyCount4, d.m_lBuyCount5};
    const int32_t askPrices[] = {d.m_lSellPrice1, d.m_lSellPrice2, d.m_lSellPrice3, d.m_lSellPrice4, d.m_lSellPrice5};
    const int32_t askCounts[] = {d.m_lSellCount1, d.m_lSellCount2, d.m_lSellCount3, d.m_lSellCount4, d.m_lSellCount5};
    const bool ask = code >= 10112;
    const int offset = code - (ask ? 10112 : 10102);
    const int k = offset / 2;
    if (offset % 2 == 1)
        return Key(ask ? askCounts[k] : bidCounts[k], volUnit);
    return Key(ask ? askPrices[k] : bidPrices[k], unit);
}

// The turnover in hundredths of a percent, from the tradable shares.
double TurnoverKey(const HSStockRealTime& d, std::optional<float> shares)
{
    // Written as a negated comparison so that a NaN is turned away too, along with a share count
    // of 1 or less.
    if (!shares || !(*shares > 1.0f))
        return 0;
    // Adding 0.5 and cutting the fraction rounds to the nearest whole step: 2.5 becomes 3 and 2.4
    // becomes 2. Rows within the same step tie.
    return Key(std::trunc(double(float(double(d.m_lTotal) * 100.0 / double(*shares)) + 0.5f)), 100);
}

// The same per-share figure the price-earnings column shows.
double EarningsKey(const HSStockRealTime& d, std::optional<float> earnings, int32_t unit)
{
    // A missing, zero or non-finite figure gives 0 and is never divided by. Negative earnings pass
    // and give a negative key.
    if (!earnings || *earnings == 0 || !std::isfinite(*earnings))
        return 0;
    // The fraction is cut, not rounded: a price of 1234 with earnings of 500 gives 246.8 and so
    // 246.
    return Key(std::trunc(double(float(double(d.m_lNewPrice) * 100.0 / double(*earnings)))), unit);
}

} // namespace

double QMVCReportBase::GetSortColData(double value, int32_t lClose, int32_t lUnit, int16_t nDecimal)
{
    (void)nDecimal;
    return Key(value, double(lUnit), double(lClose));
}

// Each family keys its rows by the column the list is sorted by, a ranking's
// item taken as the column it names, so that a ranking opened from a menu
// stays in the order its header marks as pushes arrive.
double QMVCReportBase::GetSortColData(const QMVUserNewReportData& row) const
{
    // The row's own code type picks the rule, not the list's, so a page may mix markets; their
    // keys are then compared directly with each other.
    const uint16_t type = row.CodeType();
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
        // Indices belong to the stock market by code but keep their figures in another record, so
        // they have to be told apart here.
        return MakeIndexMarket(type) ? GetIndexPaimingCalData(row) : GetStockPaimingCalData(row);
    case QMVMarket::HongKong:
        return GetHKStockPaimingCalData(row);
    case QMVMarket::Futures:
        return GetFuturesPaimingCalData(row);
    case QMVMarket::Overseas:
        return GetWPPaimingCalData(row);
    case QMVMarket::Forex:
        return GetForeignPaimingCalData(row);
    default:
        return 0;
    }
}

// Without a window there is no figure. TurnoverKey and EarningsKey turn that into 0.
std::optional<float> QMVCReportBase::Finance(const QMVUserNewReportData& row, int field) const
{
    return m_pMsgWnd ? m_pMsgWnd->GetCurrentFinance(row.Stock.m_ciStockCode, field) : std::nullopt;
}

// Keys a stock that is not an index. Any other kind of row, or one without share data, gets 0, so
// the record below is read only for the type it belongs to.
double QMVCReportBase::GetStockPaimingCalData(const QMVUserNewReportData& row) const
{
    const RowBase b = BaseOf(row);
    if (MakeMarket(b.type) != QMVMarket::Stock || MakeIndexMarket(b.type) || !row.pShare)
        return 0;
    const HSStockRealTime& d = row.pShare->m_nowData;
    // At least 1, because the lot is used as a divisor below.
    const int lot = std::max(1, QMVCMsgWnd::GetStockHand2(&row.Stock.m_ciStockCode, LowHand(d.m_nHand)));
    // Codes of the ShanghaiByShare type scale book volumes by a fixed 100, whatever their lot; the
    // whole-lot columns still use the lot.
    const int volUnit = b.type == QMVMarket::ShanghaiByShare ? 100 : lot;
    // The first term is made a double so that the whole sum is. Five counts of a billion each
    // would overflow a 32-bit sum.
    const double buys = double(d.m_lBuyCount1) + d.m_lBuyCount2 + d.m_lBuyCount3 + d.m_lBuyCount4 + d.m_lBuyCount5;
    const double sells =
        double(d.m_lSellCount1) + d.m_lSellCount2 + d.m_lSellCount3 + d.m_lSellCount4 + d.m_lSellCount5;
    const int column = SortColumnCode();
    // Columns that PriceFigureOf knows are settled here, before the column numbers are looked at;
    // the index, Hong Kong, contract and forex rules do the same.
    if (const auto figure = PriceFigureOf(column))
        return PriceKey(*figure, PriceRowOf(row));
    if (column >= 10103 && column <= 10121 && column != 10112)
        return LevelKey(d, column, b.unit, volUnit);
    switch (column)
    {
    case 10051:
    case 10171:
        return Key(QMVWholeLots(d.m_lTotal, lot), 1);
    case 10052:
    case 10175:
        return Key(row.m_othData.m_lCurrent, lot);
    case 10060:
        // The ratio is scaled by the lot squared, 10000 for a lot of 100. A row without a ratio
        // counts as 0.
        return Key(QMVRowVolumeRatio(row, d.m_lTotal, lot).value_or(0), double(lot) * lot);
    case 10062:
        return Key(buys, volUnit);
    case 10064:
        return Key(sells, volUnit);
    case 10065:
        return Key(QMVWholeLots(row.m_othData.m_lInside, lot), 1);
    case 10066:
        return Key(QMVWholeLots(row.m_othData.m_lOutside, lot), 1);
    case 10067:
        return Key(d.m_fAvgPrice, 1);
    case 10069:
        return Key(QMVAveragePrice(d, b.type, b.unit, lot).value_or(0), b.unit);
    case 10071:
        return OrderRatioKey(buys, sells, true);
    case 10072:
        // Whole lots, cut toward zero: bids of 1250 against asks of 1000 with a unit of 100 give
        // 2, and the reverse gives -2.
        return Key(std::trunc((buys - sells) / volUnit), 1);
    case 10160:
        return Key(d.m_lBuyCount1, volUnit);
    case 10161:
        return Key(d.m_lSellCount1, volUnit);
    case 10122:
        return TurnoverKey(d, Finance(row, 11157));
    case 10124:
        return EarningsKey(d, Finance(row, 11200), b.unit);
    default:
        return 0;
    }
}

// An index has one total for each side instead of five levels, so it has no level columns. Its lot
// comes from the code type alone, not from the single code.
double QMVCReportBase::GetIndexPaimingCalData(const QMVUserNewReportData& row) const
{
    const RowBase b = BaseOf(row);
    if (!MakeIndexMarket(b.type) || !row.pShare)
        return 0;
    const HSIndexRealTime& d = row.pShare->m_indData;
    const int lot = std::max(1, QMVCMsgWnd::GetStockHand(b.type, LowHand(d.m_nHand)));
    const double buys = d.m_lBuyCount;
    const double sells = d.m_lSellCount;
    if (const auto figure = PriceFigureOf(SortColumnCode()))
        return PriceKey(*figure, PriceRowOf(row));
    switch (SortColumnCode())
    {
    case 10067:
        return Key(d.m_fAvgPrice, 1);
    case 10051:
    case 10171:
        return Key(QMVWholeLots(d.m_lTotal, lot), 1);
    case 10062:
        return Key(buys, lot);
    case 10064:
        return Key(sells, lot);
    case 10071:
        return OrderRatioKey(buys, sells, false);
    case 10072:
        return Key(std::trunc((buys - sells) / lot), 1);
    default:
        return 0;
    }
}

double QMVCReportBase::GetHKStockPaimingCalData(const QMVUserNewReportData& row) const
{
    const RowBase b = BaseOf(row);
    if (MakeMarket(b.type) != QMVMarket::HongKong || !row.pShare)
        return 0;
    const HSHKStockRealTime& d = row.pShare->m_hkData;
    // The lot is asked of the window for each code; without a window it is 1, and volumes then
    // count in single shares.
    const int lot = std::max(1, m_pMsgWnd ? m_pMsgWnd->GetStockHKHand(row.Stock.m_ciStockCode) : 1);
    const double buys = double(d.m_lBuyCount1) + d.m_lBuyCount2 + d.m_lBuyCount3 + d.m_lBuyCount4 + d.m_lBuyCount5;
    const double sells =
        double(d.m_lSellCount1) + d.m_lSellCount2 + d.m_lSellCount3 + d.m_lSellCount4 + d.m_lSellCount5;
    // Deeper levels are the grid prices beyond the best one; a side without
    // one has none.
    const auto level = [&](int32_t best, int k, bool bid)
    { return best > 0 ? Key(QMVCDealInitStock::GetBSPriceLevel(best, k + 1, bid, b.unit, b.type), b.unit) : 0; };
    // Here k is 0 at the best price, while GetBSPriceLevel counts from 1. Column 10104 is
    // therefore bid(1) and asks for level 2.
    const auto bid = [&](int k) { return level(d.m_lBuyPrice, k, true); };
    const auto ask = [&](int k) { return level(d.m_lSellPrice, k, false); };
    if (const auto figure = PriceFigureOf(SortColumnCode()))
        return PriceKey(*figure, PriceRowOf(row));
    switch (SortColumnCode())
    {
    case 10067:
        return Key(d.m_fAvgPrice, 1);
    case 10071:
        return OrderRatioKey(buys, sells, true);
    case 10051:
    case 10171:
        return Key(QMVWholeLots(d.m_lTotal, lot), 1);
    case 10052:
    case 10175:
        return Key(QMVWholeLots(row.m_othData.m_lCurrent, lot), 1);
    case 10062:
        return Key(std::trunc(buys / lot), 1);
    case 10064:
        return Key(std::trunc(sells / lot), 1);
    case 10072:
        return Key(std::trunc((buys - sells) / lot), 1);
    case 10060:
        return Key(QMVRowVolumeRatio(row, d.m_lTotal, lot).value_or(0), double(lot) * lot);
    case 10069:
        // In this record the average is had by dividing m_fAvgPrice by the total. With nothing
        // traded the last price stands in, which also avoids dividing by zero.
        return d.m_lTotal ? Key(double(d.m_fAvgPrice) / d.m_lTotal, 1) : Key(d.m_lNewPrice, b.unit);
    case 10104:
        return bid(1);
    case 10106:
        return bid(2);
    case 10108:
        return bid(3);
    case 10110:
        return bid(4);
    case 10114:
        return ask(1);
    case 10116:
        return ask(2);
    case 10118:
        return ask(3);
    case 10120:
        return ask(4);
    case 12:
        return Key(d.m_lIEP, b.unit);
    case 13:
        return Key(d.m_lIEV, b.unit);
    case 14:
        return Key(d.m_lMatchType, 1);
    default:
        return 0;
    }
}

namespace
{

// Futures and overseas contracts share one record; futures compare with the
// previous settlement, overseas rows with the previous close.
double ContractKey(const QMVUserNewReportData& row, int column, bool bFutures)
{
    const RowBase b = BaseOf(row);
    // pShare is used without a test, so both callers check it first.
    const HSQHRealTime& d = row.pShare->m_qhData;
    const int lot = std::max(1, QMVCMsgWnd::GetStockHand(b.type, LowHand(d.m_nHand)));
    // Only column 10179 uses this base; PriceKey gets its figures from PriceRowOf.
    const double base = bFutures ? d.m_lPreJieSuanPrice : b.pc;
    if (const auto figure = PriceFigureOf(column))
        return PriceKey(*figure, PriceRowOf(row));
    switch (column)
    {
    case 10179:
        return Key(base, b.unit);
    case 10051:
    case 10171:
        return Key(d.m_lTotal, lot);
    case 10052:
    case 10175:
        return Key(row.m_othData.m_lCurrent, lot);
    case 10065:
        return Key(row.m_othData.m_lInside, lot);
    case 10066:
        return Key(row.m_othData.m_lOutside, lot);
    case 10103:
    case 10160:
        return Key(d.m_lBuyCount1, lot);
    case 10113:
    case 10161:
        return Key(d.m_lSellCount1, lot);
    case 10172:
        return Key(d.m_lChiCangLiang, lot);
    default:
        break;
    }
    // Overseas rows end here. The settlement, opening, limit and similar columns below are keyed
    // for futures only.
    if (!bFutures)
        return 0;
    switch (column)
    {
    case 10173:
    case 10180:
        return Key(d.m_lJieSuanPrice, b.unit);
    case 10183:
        return Key(d.m_lLongPositionOpen, b.unit);
    case 10184:
        return Key(d.m_lNominalFlat, b.unit);
    case 10186:
        return Key(d.m_lHIS_HIGH, b.unit);
    case 10187:
        return Key(d.m_lHIS_LOW, b.unit);
    case 10188:
        return Key(d.m_lUPPER_LIM, b.unit);
    case 10189:
        return Key(d.m_lLOWER_LIM, b.unit);
    default:
        return 0;
    }
}

} // namespace

double QMVCReportBase::GetFuturesPaimingCalData(const QMVUserNewReportData& row) const
{
    if (MakeMarket(row.CodeType()) != QMVMarket::Futures || !row.pShare)
        return 0;
    return ContractKey(row, SortColumnCode(), true);
}

double QMVCReportBase::GetWPPaimingCalData(const QMVUserNewReportData& row) const
{
    if (MakeMarket(row.CodeType()) != QMVMarket::Overseas || !row.pShare)
        return 0;
    return ContractKey(row, SortColumnCode(), false);
}

double QMVCReportBase::GetForeignPaimingCalData(const QMVUserNewReportData& row) const
{
    const RowBase b = BaseOf(row);
    if (MakeMarket(b.type) != QMVMarket::Forex || !row.pShare)
        return 0;
    const HSWHRealTime& d = row.pShare->m_whData;
    if (const auto figure = PriceFigureOf(SortColumnCode()))
        return PriceKey(*figure, PriceRowOf(row));
    switch (SortColumnCode())
    {
    case 10077:
        // A price of 0 has no inverse, so the row gets key 0.
        return d.m_lNewPrice ? Key(double(QMVInverseRate(b.unit, d.m_lNewPrice)), b.unit) : 0;
    default:
        return 0;
    }
}

void QMVCReportBase::SortPaimingRow(int nStart, int nEnd)
{
    // The page range gives only a count, since m_pData holds the page from index 0. The row limit
    // and the size of m_pData can lower it.
    const int n = std::min({nEnd - nStart + 1, m_nMaxRow, int(m_pData.size())});
    if (n < 2 || m_cSendAutoPush == 0)
        return;
    // A quoted row without its minute has no volume ratio yet: until every
    // quoted row has one, a page by volume ratio keeps the server's order. A
    // row not quoted (suspended, or no trade yet) does not hold it: it sinks
    // with the missing key, as on any page.
    const auto unknownRatio = [](const QMVUserNewReportData& row)
    { return !row.m_bHasTime && row.pShare && row.pShare->m_nowData.m_lOpen != 0; };
    if (SortColumnCode() == 10060 && std::any_of(m_pData.begin(), m_pData.begin() + n, unknownRatio))
        return;
    struct Entry
    {
        // A full copy, because the sorted rows are written back over the ones they came from.
        QMVUserNewReportData row;
        double key;
    };
    std::vector<Entry> entries;
    std::vector<CodeInfo> codes;
    entries.reserve(size_t(n));
    bool allQuoted = true;
    bool allFlat = true;
    for (int i = 0; i < n; ++i)
    {
        const auto& row = m_pData[size_t(i)];
        // Remembers which code stood at each position, to find out after the sort which positions
        // hold another one.
        codes.push_back(row.Stock.m_ciStockCode);
        double key = kMissingKey;
        // A row without an opening price is not quoted. It takes kMissingKey and is not asked for
        // a real key.
        if (row.pShare && row.pShare->m_nowData.m_lOpen != 0)
            key = GetSortColData(row);
        else
            allQuoted = false;
        // One key clearly different from 0 is enough to make the page worth sorting.
        allFlat = allFlat && std::fabs(key) < kFlatTolerance;
        entries.push_back({row, key});
    }
    // If every row is quoted and every key is about 0, the sort would only follow tiny
    // differences, so the order stays. A single unquoted row still lets the sort run.
    if (allQuoted && allFlat)
        return;
    // Equal keys keep their order, so pushes cannot shuffle the server's.
    if (m_bAscending)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    else
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; });
    for (int i = 0; i < n; ++i)
    {
        m_pData[size_t(i)] = entries[size_t(i)].row;
        // Only positions with a different code are added. Keys 3, 1, 2 for A, B, C, sorted
        // downward, give A, C, B, so positions 1 and 2 are added and 0 is not. The list is not
        // cleared here, so a position may now be in it twice.
        if (QMVComCodeInfo(&m_pData[size_t(i)].Stock.m_ciStockCode, &codes[size_t(i)]) != 0)
            m_ayPos.push_back(i);
    }
}

// Returns an index into m_pData, counted from the top of the page, or -1. For page 20 to 39 it
// looks through indices 0 to 19. The first match wins, and an empty range finds nothing.
int QMVCReportBase::FindRealtimeRow(const CodeInfo& code, int nStart, int nEnd) const
{
    const int n = std::min(nEnd - nStart + 1, int(m_pData.size()));
    for (int i = 0; i < n; ++i)
        if (QMVComCodeInfo(&m_pData[size_t(i)].Stock.m_ciStockCode, &code) == 0)
            return i;
    return -1;
}

void QMVCReportBase::UpdateAutoPaiming(const std::vector<qmv::RealTimeRow>& rows)
{
    const auto page = ActivePage();
    if (rows.empty() || !page || m_cSendAutoPush == 0 || m_cReceiveData != 1)
        return;
    // Cleared before any row is touched, so that the list describes this push alone.
    m_ayPos.clear();
    for (const auto& record : rows)
    {
        const int pos = FindRealtimeRow(record.head.m_ciStockCode, page->nFirst, page->nLast);
        if (pos < 0)
            continue;
        // The rows are updated first and sorted once after the loop, so positions already noted
        // stay right while the other records are placed.
        UpdataRow(record, pos);
        // Two records for one code both update the row, the later one last, but its position is
        // noted once.
        if (std::find(m_ayPos.begin(), m_ayPos.end(), pos) == m_ayPos.end())
            m_ayPos.push_back(pos);
    }
    // None of the codes is on the page: nothing is sorted or repainted.
    if (m_ayPos.empty())
        return;
    m_cSendAutoPush = 2;
    if (SortColumnCode() != QMVReportCol::Name && SortColumnCode() != QMVReportCol::Code)
    {
        // When a row moves, its old and new places both hold another code and are added to the
        // list.
        SortPaimingRow(page->nFirst, page->nLast);
        std::sort(m_ayPos.begin(), m_ayPos.end());
        // unique drops only neighbours that are equal, hence the sort before it. Positions 4 and 1
        // from the push with 1 and 2 from the sort become 1, 2, 4.
        m_ayPos.erase(std::unique(m_ayPos.begin(), m_ayPos.end()), m_ayPos.end());
    }
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl();
}
