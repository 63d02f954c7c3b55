#pragma once

// The texts of the broker's replies: request values, refusals, and the
// paged tables of its queries.
#include "sim/Broker.h"
#include "sim/Market.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim::brokertext
{

constexpr const char* kBankCode = "01";
constexpr const char* kBankName = "模拟银行";
constexpr const char* kCurrencyCode = "0";
constexpr const char* kCurrency = "人民币";
constexpr int kDefaultPage = 200;

inline std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

inline std::string Get(const TradeFields& fields, const char* key)
{
    const auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

// A whole number, optionally written with a zero fraction ("500.00").
inline bool ParseWhole(std::string_view text, std::int64_t* out)
{
    if (const auto dot = text.find('.'); dot != std::string_view::npos)
    {
        if (text.substr(dot + 1).find_first_not_of('0') != std::string_view::npos)
            return false;
        text = text.substr(0, dot);
    }
    if (text.empty() || text.size() > 12)
        return false;
    std::int64_t value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    *out = value;
    return true;
}

inline int IntOf(const TradeFields& fields, const char* key, int fallback)
{
    std::int64_t value = 0;
    return ParseWhole(Get(fields, key), &value) && value <= 0x7FFFFFFF ? int(value) : fallback;
}

// A transfer amount as the client prints it ("%f": six decimals), in cents;
// false unless it is a whole number of cents.
inline bool ParseTransferCents(std::string_view text, std::int64_t* cents)
{
    const auto dot = text.find('.');
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (fraction.size() > 2)
    {
        if (fraction.substr(2).find_first_not_of('0') != std::string_view::npos)
            return false;
        fraction = fraction.substr(0, 2);
    }
    const std::string shortened =
        std::string(text.substr(0, dot)) + (dot == std::string_view::npos ? "" : "." + std::string(fraction));
    return ParseCents(shortened, cents);
}

inline TradeFields Fail(int errorNo, const QString& message)
{
    return {{"ERRORNO", std::to_string(errorNo)}, {"ERRORMESSAGE", message.toStdString()}};
}

inline TradeFields Done(const QString& message = {})
{
    TradeFields reply{{"ERRORNO", "0"}};
    if (!message.isEmpty())
        reply["ERRORMESSAGE"] = message.toStdString();
    return reply;
}

// A query's table: its titles, rows and the keys that name its columns.
struct Table
{
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
    TradeFields columns;
};

inline std::string Row(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        if (i)
            line += '|';
        line += cells[i];
    }
    return line + "\r\n";
}

// One page of a table. Positions count from 1; start 0 is the first page
// with the title row in front. "MaxCount" of the reply is the number of rows.
inline TradeFields Page(const Table& table, const TradeFields& request)
{
    const int start = std::max(0, IntOf(request, "STARTPOS", 0));
    int count = IntOf(request, "MAXCOUNT", 0);
    if (count <= 0)
        count = kDefaultPage;
    std::string grid;
    if (start == 0)
        grid += Row(table.titles);
    const std::size_t first = start == 0 ? 0 : std::size_t(start - 1);
    for (std::size_t i = first; i < table.rows.size() && i < first + std::size_t(count); ++i)
        grid += Row(table.rows[i]);
    TradeFields reply = table.columns;
    reply.insert_or_assign("ERRORNO", std::string("0"));
    reply.insert_or_assign("MAXCOUNT", std::to_string(table.rows.size()));
    reply.insert_or_assign("GRIDDATA", std::move(grid));
    return reply;
}

inline std::string Text(const QString& text)
{
    return text.toStdString();
}

inline std::string TimeText(int hhmmss)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100);
    return text;
}

// Stored prices of a market in thousandths of a yuan.
inline std::int64_t ToMilli(const MarketDef& market, std::int64_t price)
{
    return price * 1000 / std::max(1, market.priceUnit);
}

// A security's price now, in thousandths.
inline std::int64_t PriceMilli(const Market& market, const Security& security)
{
    return ToMilli(market.MarketOf(security), market.QuoteOf(security).price);
}

// Thousandths times a quantity, in cents: rounded half up, or up.
inline std::int64_t AmountCents(std::int64_t milli, std::int64_t quantity, bool up)
{
    const std::int64_t tenths = milli * quantity; // in thousandths of a yuan
    return up ? (tenths + 9) / 10 : (tenths + 5) / 10;
}

// The date and time of the market now, from its first share.
inline std::pair<int, int> MarketStamp(const Market& market)
{
    for (const auto& security : market.Securities())
        if (security.type == 0x1101)
        {
            const Quote quote = market.QuoteOf(security);
            return {quote.date, quote.time};
        }
    return {market.DateOfDay(0), 93000};
}

} // namespace sim::brokertext
