// Price units, decimals, lots, minute positions and the built-in indices.
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStockTypeEx.h"

#include <QDateTime>

#include <cstring>

namespace
{
// Answers what a security's type and code mean for its display: price scale, decimals, lot size,
// the time of a minute position, and the built-in indices. Decimals are settled from the most
// specific source to the most general: the market table, then the code's prefix, then the type
// alone. The methods keep no state of their own; trading times and the trading day come from the
// shared stock type table and g_pDealInitStock.
struct BuiltInIndex
{
    const char* code;
    uint16_t type;
    const char* name;
};
constexpr BuiltInIndex kIndices[] = {
    {"1A0001", QMVMarket::ShanghaiStock, "上证指数"}, {"1A0002", QMVMarket::ShanghaiStock, "A股指数"},
    {"1A0003", QMVMarket::ShanghaiStock, "B股指数"},  {"1B0007", QMVMarket::ShanghaiStock, "上证180"},
    {"1A0300", QMVMarket::ShanghaiStock, "沪深300"},  {"2A01", QMVMarket::ShenzhenStock, "深证成指"},
    {"2A02", QMVMarket::ShenzhenStock, "成份A指"},    {"2A03", QMVMarket::ShenzhenStock, "成份B指"},
    {"2C01", QMVMarket::ShenzhenStock, "中小板指"},
};

// A code shorter than the prefix is compared whole and so does not match.
bool Starts(std::string_view code, std::string_view prefix)
{
    return code.substr(0, prefix.size()) == prefix;
}

// Decimals of Shanghai and Shenzhen securities by code: funds and bonds
// (Shanghai 0, 1, 5; Shenzhen 1) and Shanghai B shares (9) quote in
// thousandths.
int CodePrefixDecimal(uint16_t type, std::string_view code)
{
    // Tested before the prefixes, because an index code such as 1A0001 begins with a digit that
    // the Shanghai rule would give three decimals.
    if (MakeIndexMarket(type))
        return 2;
    if (MakeMidMarket(type) == QMVMarket::Shanghai)
        return Starts(code, "5") || Starts(code, "9") || Starts(code, "0") || Starts(code, "1") ? 3 : 2;
    if (MakeMidMarket(type) == QMVMarket::Shenzhen)
        return Starts(code, "1") ? 3 : 2;
    return 2;
}
} // namespace

// The divisor that turns a stored integer price into its figure: 12340 is 12.34 with a unit of
// 1000 and 1.234 with 10000.
int QMVCMsgWnd::GetStockPriceUnit(uint16_t type)
{
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
    case QMVMarket::HongKong:
    case QMVMarket::Overseas:
        return 1000;
    case QMVMarket::Futures:
        return MakeOutFund(type) ? 10000 : 1000;
    default:
        return 10000;
    }
}

int QMVCMsgWnd::GetStockPriceDecimal2(uint16_t type, int32_t lPrevClose)
{
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
        if (MakeIndexMarket(type))
            return 2;
        return MakeSubMarket(type) == QMVMarket::KindBond || MakeSubMarket(type) == QMVMarket::KindFund ? 3 : 2;
    case QMVMarket::HongKong:
        return 3;
    case QMVMarket::Futures:
        return MakeOutFund(type) ? 4 : 2;
    case QMVMarket::Overseas:
        return 2;
    case QMVMarket::Forex:
    {
        // The larger the price, the fewer decimals. Forex takes the default unit of 10000, so a
        // previous close of 1105000 is 110 whole units and gets 2 decimals, while 13000 is 1 and
        // gets 4. A previous close of 0 gets 4 as well.
        const int32_t units = lPrevClose / GetStockPriceUnit(type);
        if (units >= 10000)
            return 0;
        if (units >= 1000)
            return 1;
        if (units >= 100)
            return 2;
        if (units >= 10)
            return 3;
        return 4;
    }
    default:
        return 2;
    }
}

int QMVCMsgWnd::GetStockPriceDecimal(const CodeInfo* code, int32_t lPrevClose)
{
    if (!code)
        return 2;
    const uint16_t type = code->m_cCodeType;
    // The market table goes first. A decimal count of 0 there counts as not given and leaves the
    // choice to the rules below.
    if (const StockType* market = QMVStockTypes().Get(type); market && market->m_nDecimal > 0)
        return market->m_nDecimal;
    // Must come before the prefix rule, which gives 2 to a Shenzhen code that does not begin with
    // 1.
    if (MakeMainMarket(type) == QMVMarket::ShenzhenStock && MakeSubMarket(type) == QMVMarket::KindBond)
        return 3;
    if (MakeMarket(type) == QMVMarket::Stock && MakeMidMarket(type) != 0)
        return CodePrefixDecimal(type, CodeText(*code));
    return GetStockPriceDecimal2(type, lPrevClose);
}

int QMVCMsgWnd::GetStockPriceDecimal(const StockUserInfo* stock, int32_t lPrevClose)
{
    return GetStockPriceDecimal(stock ? &stock->m_ciStockCode : nullptr, lPrevClose);
}

int QMVCMsgWnd::GetStockHand(uint16_t type, int nHand)
{
    // A lot size handed in wins; 0 or less asks for the one the type implies.
    if (nHand >= 1)
        return nHand;
    switch (MakeMarket(type))
    {
    case QMVMarket::Futures:
    case QMVMarket::Overseas:
    case QMVMarket::Forex:
        return 1;
    case QMVMarket::Stock:
        return MakeSubMarket(type) == QMVMarket::KindBond || MakeIndexMarket(type) ? 1 : 100;
    default:
        return 100;
    }
}

int QMVCMsgWnd::GetStockHand2(const CodeInfo* code, int nHand)
{
    if (!code)
        return GetStockHand(0, nHand);
    // Here 1 is returned even when nHand gives another size, unlike in GetStockHand.
    if (code->m_cCodeType == QMVMarket::ShanghaiByShare || MakeMarket(code->m_cCodeType) == QMVMarket::HongKong)
        return 1;
    return GetStockHand(code->m_cCodeType, nHand);
}

int QMVCMsgWnd::GetTimePos(int hhmm, uint16_t type)
{
    return QMVStockTypes().GetTimePos(hhmm, type);
}

double QMVCMsgWnd::GetTimer(uint16_t type, int nCurTimePos, bool bLast)
{
    const int32_t date = g_pDealInitStock ? g_pDealInitStock->m_lBourseDate : 0;
    const int minute = QMVStockTypes().GetPosMinute(nCurTimePos, type, bLast);
    // The date is packed as year, month and day: 20240315 splits into 2024, 3 and 15. Without
    // g_pDealInitStock it is 0, which is no valid day, and the result is 0.
    const QDate day(date / 10000, date / 100 % 100, date % 100);
    if (minute < 0 || !day.isValid())
        return 0;
    // The minute counts from midnight, so 570 is 9:30, taken in the local time zone.
    const QDateTime at(day, QTime(minute / 60, minute % 60));
    return double(at.toSecsSinceEpoch());
}

// Needs the exact code and writes only the type, code and name; the other fields of the record
// stay as the caller left them.
int QMVCMsgWnd::GetIndexStockInfo(std::string_view code, StockUserInfo* stock)
{
    if (!stock)
        return 0;
    for (const auto& index : kIndices)
    {
        if (code != index.code)
            continue;
        stock->m_ciStockCode.m_cCodeType = index.type;
        SetCodeText(stock->m_ciStockCode, index.code);
        SetStockInfoName(index.name, stock);
        return 1;
    }
    return 0;
}

std::optional<StockUserInfo> QMVCMsgWnd::GetStockUserInfo(std::string_view code)
{
    StockUserInfo stock{};
    if (!GetIndexStockInfo(code, &stock))
        return std::nullopt;
    return stock;
}
