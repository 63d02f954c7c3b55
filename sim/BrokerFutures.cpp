// The futures account: the contract check, the tradable quantity, orders
// that fill at once at the last price when they reach it, positions opened
// and closed by them, and the account's queries.
#include "sim/BrokerText.h"

#include <QDate>

#include <algorithm>
#include <tuple>

namespace sim
{
using namespace brokertext;

namespace
{
// Money is kept in whole cents and prices in ten-thousandths of a yuan, so the arithmetic below is
// integer only. This fee is charged per lot on opening and again on closing.
constexpr std::int64_t kFeePerLotCents = 200;
constexpr std::int64_t kStartCents = 50000000; // 500000.00 yuan
constexpr int kPastDays = 5;

// The direction numbers are those ReadOrder derives from the request: 0 for KC, 1 for PC, 2 for
// PJ. Any value other than 0 and 2 reads as a plain close.
const char* DirectionText(int direction)
{
    return direction == 0 ? "开仓" : direction == 2 ? "平今仓" : "平仓";
}

// A price with at most four decimals, in ten-thousandths.
bool ParseTenK(std::string_view text, std::int64_t* out)
{
    // "3850.2" splits into "3850" and "2": 3850 * 10000, plus 2 * 1000, gives 38502000. Without a
    // dot the whole text is the integer part and the fraction stays empty.
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // Zeros past the fourth decimal carry no value, so "1.50000" is accepted while "1.50001" is
    // refused.
    while (fraction.size() > 4 && fraction.back() == '0')
        fraction.remove_suffix(1);
    // Nine integer digits times 10000 stay far inside 64 bits. ".5" is refused for its empty
    // integer part, whereas "5." passes. On every refusal *out keeps its former value.
    if (whole.empty() || whole.size() > 9 || fraction.size() > 4)
        return false;
    std::int64_t tenK = 0;
    for (const char c : whole)
    {
        // The digit test also turns away signs, blanks and a second dot, so a parsed price is
        // never negative; callers still have to reject zero themselves.
        if (c < '0' || c > '9')
            return false;
        tenK = tenK * 10 + (c - '0');
    }
    tenK *= 10000;
    std::int64_t place = 1000;
    for (const char c : fraction)
    {
        if (c < '0' || c > '9')
            return false;
        tenK += (c - '0') * place;
        place /= 10;
    }
    *out = tenK;
    return true;
}

// Cuts off the digits beyond the requested decimals instead of rounding, which shows on average
// costs. The decimals must lie between 0 and 4, since a fifth division would make scale zero and
// the next step would divide by it. For 1012350 with 3 decimals, scale is 10 and units 101235,
// which gives "101" and "235".
std::string PriceText(std::int64_t tenK, int decimals)
{
    std::int64_t scale = 10000;
    for (int i = 0; i < decimals; ++i)
        scale /= 10;
    const std::int64_t units = tenK / scale;
    std::string text = std::to_string(units / (10000 / scale));
    if (decimals > 0)
    {
        std::string fraction = std::to_string(units % (10000 / scale));
        // Pads on the left, so that 5 hundredths print as "05" and not as "5".
        fraction.insert(0, std::size_t(decimals) - fraction.size(), '0');
        text += "." + fraction;
    }
    return text;
}

// A lot's value at a price, in cents.
std::int64_t LotValueCents(const FuturesContract& c, std::int64_t priceTenK)
{
    return priceTenK * c.multiplier / 100;
}

// Each division drops the fraction of a cent. One IF2701 lot at 38502000 is worth 38502000 * 300 /
// 100 = 115506000 cents, and 12 percent of that is 13860720 cents, or 138607.20 yuan.
std::int64_t MarginCents(const FuturesContract& c, std::int64_t priceTenK, std::int64_t lots)
{
    return LotValueCents(c, priceTenK) * lots * c.marginPercent / 100;
}

// The weekdays before a date, nearest first.
std::vector<int> PastWeekdays(int today, int count)
{
    std::vector<int> days;
    // Takes a YYYYMMDD number apart: 20260105 becomes year 2026, month 1, day 5. An invalid date
    // skips the loop and yields an empty list, which SeedBook allows for.
    QDate date(today / 10000, today / 100 % 100, today % 100);
    while (int(days.size()) < count && date.isValid())
    {
        date = date.addDays(-1);
        // QDate counts Monday as 1 and Sunday as 7. Only weekends are left out; public holidays
        // still count, so 20260105, a Monday, is preceded by 20260102 and then 20260101.
        if (date.dayOfWeek() <= 5)
            days.push_back(date.year() * 10000 + date.month() * 100 + date.day());
    }
    return days;
}

// Dates are YYYYMMDD numbers, so comparing them as integers follows the calendar. Both ends are
// inclusive, and a bound of zero or less leaves its side open.
bool Within(const TradeFields& request, int date)
{
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    return (begin <= 0 || date >= begin) && (end <= 0 || date <= end);
}

// Sums the unrealised profit of all positions at the contracts' prices. A short gains when the
// price falls, hence the -1. One IF2701 lot that is 2000 ten-thousandths ahead adds 2000 * 300 /
// 100 = 6000 cents. Positions whose contract is not in the table are passed over.
std::int64_t FloatingCents(const FuturesBook& book)
{
    std::int64_t cents = 0;
    for (const FuturesPosition& p : book.positions)
        if (const FuturesContract* c = FindFuturesContract(p.code))
            cents += (c->priceTenK - p.costTenK) * c->multiplier * p.lots / 100 * (p.isLong ? 1 : -1);
    return cents;
}

std::string BuySellText(bool buy)
{
    return buy ? "买入" : "卖出";
}

std::string ContractName(const std::string& code)
{
    const FuturesContract* c = FindFuturesContract(code);
    return c ? c->name : "";
}

// The fallback of two decimals lets an order or deal still be listed when its code is not in the
// contract table.
int ContractDecimals(const std::string& code)
{
    const FuturesContract* c = FindFuturesContract(code);
    return c ? c->decimals : 2;
}
} // namespace

// Each row holds code, name, price decimals, price, multiplier, margin percent and price step,
// with price and step in ten-thousandths. The vector is a function static that never changes, so
// pointers into it stay valid for later requests. SeedBook takes a remainder by its size, so it
// must not become empty.
const std::vector<FuturesContract>& FuturesContracts()
{
    static const std::vector<FuturesContract> contracts{
        {"IF2701", "沪深300股指2701", 1, 38502000, 300, 12, 2000},
        {"AU2702", "黄金2702", 2, 6124800, 1000, 8, 200},
        {"TS2703", "二年期国债2703", 3, 1012350, 20000, 1, 50},
    };
    return contracts;
}

// Matches the full code exactly and gives null for an unknown one, so callers have to test the
// result before using it.
const FuturesContract* FindFuturesContract(std::string_view code)
{
    for (const FuturesContract& c : FuturesContracts())
        if (code == c.code)
            return &c;
    return nullptr;
}

// One futures request: the account's futures side, the request, the
// market's day and time and the contract the request names; each operation
// answers one kind of request.
struct Broker::FuturesCall
{
    using Position = std::vector<FuturesPosition>::iterator;
    // The answer to an action; none for an action that is not a futures
    // request.
    using Handler = TradeFields (FuturesCall::*)();
    static Handler HandlerOf(int action);

    // Makes up the account's past week once: a round trip a day, its
    // statement, and the transfer that brought the money in.
    void SeedBook();

    TradeFields CheckContract();
    TradeFields TradableLots();
    TradeFields Entrust();
    TradeFields Positions();
    TradeFields Orders();
    TradeFields Deals();
    TradeFields Funds();
    TradeFields FundAccounts();
    TradeFields Transfers();
    TradeFields Ledger();
    TradeFields Banks();
    TradeFields Statements();

    // The order the request asks for, numbered; the refusal when its kind,
    // price or lots are wrong.
    std::optional<TradeFields> ReadOrder(FuturesOrder* order);
    // Opening holds margin and fees; closing needs the opposite position,
    // which it gives.
    std::optional<TradeFields> Reserve(FuturesOrder& order, Position* position);
    // Fills the order at the last price: a deal, and the position opened or
    // closed by it.
    void Fill(FuturesOrder& order, Position position);
    void Open(const FuturesOrder& order, std::int64_t fill);
    void Close(const FuturesOrder& order, Position position, std::int64_t fill);

    // FuturesAnswer fills the members from here to the book by position, so their order must match
    // its braces. The references tie a call to one request, and changes made through book land
    // directly in the account.
    Broker& broker;
    Account& account;
    const int action = 0;
    const TradeFields& request;
    FuturesBook& book;
    int today = 0;
    int now = 0;
    // Null when the request names no known contract. CheckContract, TradableLots and Entrust test
    // it; ReadOrder, Reserve, Fill, Open and Close rely on Entrust having done so.
    const FuturesContract* contract = nullptr;
};

// Two handlers serve two numbers each, Statements 161 and 167, Deals 165 and 175, and tell them
// apart by the action member. A number missing from the table gives null, which FuturesAnswer
// turns into an empty optional.
Broker::FuturesCall::Handler Broker::FuturesCall::HandlerOf(int action)
{
    static const std::pair<int, Handler> handlers[] = {
        {160, &FuturesCall::TradableLots},  // the lots an order can open or close
        {161, &FuturesCall::Statements},    // the settlement statements
        {162, &FuturesCall::FundAccounts},  // the futures fund account
        {163, &FuturesCall::Transfers},     // the bank transfers
        {164, &FuturesCall::Funds},         // the money
        {165, &FuturesCall::Deals},         // today's deals
        {166, &FuturesCall::Orders},        // today's orders
        {167, &FuturesCall::Statements},    // the statements' confirmation
        {168, &FuturesCall::Entrust},       // an order
        {170, &FuturesCall::Positions},     // the positions
        {171, &FuturesCall::CheckContract}, // the contract check
        {174, &FuturesCall::Ledger},        // the money's history
        {175, &FuturesCall::Deals},         // the deals of past days
        {176, &FuturesCall::Banks},         // the linked bank
    };
    for (const auto& [number, handler] : handlers)
        if (number == action)
            return handler;
    return nullptr;
}

std::optional<TradeFields> Broker::FuturesAnswer(Account& account, int action, const TradeFields& request,
                                                 const Market& market)
{
    const FuturesCall::Handler handler = FuturesCall::HandlerOf(action);
    // An empty optional means the action is not a futures request at all, which differs from the
    // refusal below for an account without a futures side. The order matters: other actions must
    // not be refused just because the account has no futures.
    if (!handler)
        return std::nullopt;
    if (!account.futures)
        return Fail(kRefused, QStringLiteral("该账号没有期货账户"));
    FuturesCall call{*this, account, action, request, account.futuresBook};
    // The day has to be set before SeedBook, which counts the past weekdays back from it. Seeding
    // in turn comes before the handler, so even the first query finds a filled book.
    std::tie(call.today, call.now) = MarketStamp(market);
    call.SeedBook();
    call.contract = FindFuturesContract(Get(request, "CONTRACT_CODE"));
    return (call.*handler)();
}

void Broker::FuturesCall::SeedBook()
{
    // Runs on the first futures request of an account and never again; a second run would reset
    // the cash and repeat the deals.
    if (book.seeded)
        return;
    book.seeded = true;
    book.fundAccount = "F" + account.account;
    book.cashCents = kStartCents;
    std::int64_t equity = kStartCents;
    const std::vector<int> past = PastWeekdays(today, kPastDays);
    // The days come nearest first, so walking them backwards appends the oldest first. The book's
    // lists thus grow in time order, which the queries rely on when they read from the back to
    // show the newest first.
    for (auto it = past.rbegin(); it != past.rend(); ++it)
    {
        // One round trip of a lot a day, its two fees the day's cost.
        const FuturesContract& c = FuturesContracts()[std::size_t(*it) % FuturesContracts().size()];
        // Leg 0 buys to open at 10:05:00 and leg 1 sells to close at 14:30:00, both at the
        // contract's table price. The trip makes no profit or loss, and only the two fees change
        // the equity.
        for (int leg = 0; leg < 2; ++leg)
            book.deals.push_back({broker.NextNumber('Q'), broker.NextNumber('Z'), *it, leg ? 143000 : 100500, c.code,
                                  leg == 0, leg ? 1 : 0, c.priceTenK, 1, kFeePerLotCents});
        // The closing equity of one day is the opening equity of the next. Five days at 400 cents
        // take 50000000 down to 49998000, which becomes the cash balance after the loop.
        book.statements.push_back({*it, equity, equity - 2 * kFeePerLotCents, 2 * kFeePerLotCents, true});
        equity -= 2 * kFeePerLotCents;
    }
    book.cashCents = equity;
    // The last entry is the oldest day, and 09:35:00 lies before that day's first deal, so the
    // money arrives before it is used. With no past days there is no transfer and the cash stays
    // at the starting sum.
    if (!past.empty())
        book.transfers.push_back({broker.NextNumber('T'), past.back(), 93500, true, kStartCents});
}

TradeFields Broker::FuturesCall::CheckContract()
{
    // An unknown contract is answered without a code.
    TradeFields reply{{"ERRORNO", "0"}};
    if (contract)
    {
        reply["STOCKCODE"] = contract->code;
        reply["ACCOUNT"] = book.fundAccount;
        // VOLUME carries the number of price decimals here, not a quantity.
        reply["VOLUME"] = std::to_string(contract->decimals);
        reply["STOCKNAME"] = contract->name;
    }
    else
        reply["ERRORMESSAGE"] = "没有这个期货合约";
    return reply;
}

TradeFields Broker::FuturesCall::TradableLots()
{
    if (!contract)
        return Fail(kRefused, QStringLiteral("没有这个期货合约"));
    const bool buy = Get(request, "ENTRUST_BS") == "B";
    const std::string direction = Get(request, "FUTURES_DIRECTION");
    // A missing, malformed or zero price falls back to the contract's price, so a quantity can be
    // shown before a price is typed. ReadOrder is stricter and refuses such a price.
    std::int64_t price = 0;
    if (!ParseTenK(Get(request, "FUTU_ENTRUST_PRICE"), &price) || price <= 0)
        price = contract->priceTenK;
    std::int64_t count = 0;
    if (direction == "KC")
    {
        // The fee belongs to the cost of a lot, as in Reserve. With 49998000 cents available, an
        // IF2701 lot at its table price needs 13860720 + 200 cents, so three can be opened.
        // Negative available funds count as zero.
        const std::int64_t perLot = MarginCents(*contract, price, 1) + kFeePerLotCents;
        count = perLot > 0 ? std::max<std::int64_t>(0, book.AvailableCents()) / perLot : 0;
    }
    else
        for (const FuturesPosition& p : book.positions)
            if (p.code == contract->code && p.isLong != buy)
                count = direction == "PJ" ? p.todayLots : p.lots;
    return TradeFields{{"ERRORNO", "0"}, {"PRICE", std::to_string(count)}};
}

TradeFields Broker::FuturesCall::Entrust()
{
    if (!contract)
        return Fail(kRefused, QStringLiteral("没有这个期货合约"));
    // The steps build on one another: ReadOrder validates and numbers the order, Reserve checks
    // money or lots, and only then is the book changed. A refusal from either leaves positions,
    // cash and orders as they were, though one from Reserve has already used up an order number.
    FuturesOrder order;
    if (auto refused = ReadOrder(&order))
        return *refused;
    Position position = book.positions.end();
    if (auto refused = Reserve(order, &position))
        return *refused;
    // A buy reaches the market when its limit is at or above the last price, a sell when at or
    // below it. With the price at 3850.2, a buy at 3860.0 fills at once, while one at 3840.0 is
    // only recorded and its reserved sum frozen.
    const bool reaches = order.buy ? order.priceTenK >= contract->priceTenK : order.priceTenK <= contract->priceTenK;
    if (reaches)
        Fill(order, position);
    else
        book.frozenCents += order.marginCents;
    // The book stores a copy, so the order goes in after Fill has set its filled lots and cleared
    // its reserved sum.
    book.orders.push_back(order);
    TradeFields reply = Done(QStringLiteral("委托已提交，委托编号：%1").arg(QString::fromStdString(order.number)));
    reply["ENTRUST_NO"] = order.number;
    return reply;
}

std::optional<TradeFields> Broker::FuturesCall::ReadOrder(FuturesOrder* order)
{
    const std::string bs = Get(request, "ENTRUST_BS");
    const std::string directionText = Get(request, "FUTURES_DIRECTION");
    // These numbers are what Reserve, Fill and DirectionText work with; -1 marks an unknown text
    // and is refused at once.
    const int direction = directionText == "KC" ? 0 : directionText == "PC" ? 1 : directionText == "PJ" ? 2 : -1;
    if ((bs != "B" && bs != "S") || direction < 0)
        return Fail(kRefused, QStringLiteral("委托类型无效"));
    std::int64_t price = 0;
    if (!ParseTenK(Get(request, "FUTU_ENTRUST_PRICE"), &price) || price <= 0)
        return Fail(kRefused, QStringLiteral("委托价格无效"));
    // The step for IF2701 is 2000, or 0.2 yuan, so 3850.2 passes and 3850.3 is refused.
    if (price % contract->stepTenK != 0)
        return Fail(kRefused, QStringLiteral("委托价格不是最小变动价位的整数倍"));
    // Allows ten percent either way, limits included, and multiplies instead of dividing so that
    // nothing is rounded. For IF2701 at 38502000 the bounds are 34651800 and 42352200; with the
    // price step, that admits 3465.2 to 4235.2.
    if (price * 10 > contract->priceTenK * 11 || price * 10 < contract->priceTenK * 9)
        return Fail(kRefused, QStringLiteral("委托价格超出涨跌停板"));
    std::int64_t lots = 0;
    if (!ParseWhole(Get(request, "ENTRUST_AMOUNT"), &lots) || lots <= 0 || lots > 1000)
        return Fail(kRefused, QStringLiteral("委托手数无效"));
    *order = {broker.NextNumber('Z'), today, now, contract->code, bs == "B", direction, price, lots};
    return std::nullopt;
}

std::optional<TradeFields> Broker::FuturesCall::Reserve(FuturesOrder& order, Position* position)
{
    // Opening needs no existing position, so the iterator stays at the end and Fill does not pass
    // it to Open.
    if (order.direction == 0)
    {
        const std::int64_t needed = MarginCents(*contract, order.priceTenK, order.lots) + kFeePerLotCents * order.lots;
        if (needed > book.AvailableCents())
            return Fail(kRefused, QStringLiteral("可用资金不足"));
        // This sum covers margin and fees together, at the order's own price. An unfilled order
        // adds it to the frozen money; a filled one is booked by Fill and Open at the fill price
        // instead.
        order.marginCents = needed;
        return std::nullopt;
    }
    *position = std::find_if(book.positions.begin(), book.positions.end(),
                             [&](const FuturesPosition& p) { return p.code == order.code && p.isLong != order.buy; });
    // A close-today order may use only the lots opened today, any other close the whole position.
    // With 5 lots, 3 of them from today, closing 4 is refused for PJ and accepted for PC.
    const std::int64_t open = *position == book.positions.end() ? 0
                              : order.direction == 2            ? (*position)->todayLots
                                                                : (*position)->lots;
    if (open < order.lots)
        return Fail(kRefused, QStringLiteral("可平仓手数不足"));
    return std::nullopt;
}

void Broker::FuturesCall::Fill(FuturesOrder& order, Position position)
{
    // The fill uses the contract's price, not the order's limit, and always covers the whole
    // order; there are no partial fills here.
    const std::int64_t fill = contract->priceTenK;
    order.filled = order.lots;
    book.deals.push_back({broker.NextNumber('Q'), order.number, today, now, order.code, order.buy, order.direction,
                          fill, order.lots, kFeePerLotCents * order.lots});
    book.cashCents -= kFeePerLotCents * order.lots;
    if (order.direction == 0)
        Open(order, fill);
    else
        Close(order, position, fill);
    // The margin of an opened position is now counted in the book's own total and the fee is out
    // of the cash, so the order must not hold the sum as well.
    order.marginCents = 0;
}

void Broker::FuturesCall::Open(const FuturesOrder& order, std::int64_t fill)
{
    auto position =
        std::find_if(book.positions.begin(), book.positions.end(),
                     [&](const FuturesPosition& p) { return p.code == order.code && p.isLong == order.buy; });
    // A new position starts with zero lots and zero cost, so the average below reduces to the fill
    // price. The divisor cannot be zero, because ReadOrder admits only orders of at least one lot.
    if (position == book.positions.end())
        position = book.positions.insert(book.positions.end(), {order.code, order.buy, 0, 0, 0});
    // The average weighs the old cost by the old lots, so it has to be worked out before the lots
    // are raised. Integer division drops any remainder.
    position->costTenK = (position->costTenK * position->lots + fill * order.lots) / (position->lots + order.lots);
    position->lots += order.lots;
    position->todayLots += order.lots;
    book.marginCents += MarginCents(*contract, fill, order.lots);
}

void Broker::FuturesCall::Close(const FuturesOrder& order, Position position, std::int64_t fill)
{
    const std::int64_t lots = order.lots;
    // Profit is measured against the average cost, with the sign turned for a short, and goes
    // straight into the cash. A loss is negative and lowers it.
    const std::int64_t profit =
        (fill - position->costTenK) * contract->multiplier * lots / 100 * (position->isLong ? 1 : -1);
    book.cashCents += profit;
    // The margin total is shared by all positions and gives back what the closed lots take up at
    // their average cost. That can differ from what was added lot by lot, so the minimum keeps the
    // total from falling below zero.
    book.marginCents -= std::min(book.marginCents, MarginCents(*contract, position->costTenK, lots));
    // A close-today order closes today's lots; any other the older ones first.
    position->lots -= lots;
    // With 5 lots, 3 from today, a plain close of 3 leaves 2 lots; the two older ones went first,
    // then one of today's, so today's count drops to 2. The minimum needs the total already
    // reduced.
    position->todayLots =
        order.direction == 2 ? position->todayLots - lots : std::min(position->todayLots, position->lots);
    // Erasing comes last because it invalidates the iterator. It also keeps empty positions out of
    // the list.
    if (position->lots == 0)
        book.positions.erase(position);
}

TradeFields Broker::FuturesCall::Positions()
{
    // The profit is valued at the latest price, which the quote screens show.
    Table table;
    table.titles = {"合约代码", "合约名称", "买卖", "总持仓", "今仓", "开仓均价", "持仓盈亏", "占用保证金"};
    // Names the column, counted from zero, that holds the contract code. It has to move along with
    // the titles, as do the 2 in Orders and the 4 in Deals.
    table.columns = {{"STOCKINDEX", "0"}};
    for (const FuturesPosition& p : book.positions)
        if (const FuturesContract* c = FindFuturesContract(p.code))
            table.rows.push_back(
                {p.code, c->name, BuySellText(p.isLong), std::to_string(p.lots), std::to_string(p.todayLots),
                 PriceText(p.costTenK, c->decimals),
                 CentsText((c->priceTenK - p.costTenK) * c->multiplier * p.lots / 100 * (p.isLong ? 1 : -1)),
                 CentsText(MarginCents(*c, p.costTenK, p.lots))});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::Orders()
{
    Table table;
    table.titles = {"委托编号", "委托时间", "合约代码", "合约名称", "买卖",
                    "开平",     "委托价格", "委托手数", "成交手数", "状态"};
    table.columns = {{"STOCKINDEX", "2"}};
    // Orders are appended as they arrive, so reading from the back lists the latest first. The
    // state checks withdrawal before the filled lots, so a withdrawn order always shows as such.
    for (auto it = book.orders.rbegin(); it != book.orders.rend(); ++it)
        table.rows.push_back({it->number, TimeText(it->time), it->code, ContractName(it->code), BuySellText(it->buy),
                              DirectionText(it->direction), PriceText(it->priceTenK, ContractDecimals(it->code)),
                              std::to_string(it->lots), std::to_string(it->filled),
                              it->withdrawn            ? "已撤单"
                              : it->filled == it->lots ? "全部成交"
                                                       : "未成交"});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::Deals()
{
    Table table;
    table.titles = {"成交编号", "成交日期", "成交时间", "委托编号", "合约代码",
                    "买卖",     "开平",     "成交价格", "成交手数", "手续费"};
    table.columns = {{"STOCKINDEX", "4"}};
    for (auto it = book.deals.rbegin(); it != book.deals.rend(); ++it)
        if (action == 165 ? it->date == today : it->date < today && Within(request, it->date))
            table.rows.push_back({it->number, std::to_string(it->date), TimeText(it->time), it->order, it->code,
                                  BuySellText(it->buy), DirectionText(it->direction),
                                  PriceText(it->priceTenK, ContractDecimals(it->code)), std::to_string(it->lots),
                                  CentsText(it->feeCents)});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::Funds()
{
    // Static equity is the cash alone, and dynamic equity adds the floating result. A floating
    // loss lowers the available money shown, but a floating gain does not raise it.
    const std::int64_t floating = FloatingCents(book);
    Table table;
    table.titles = {"资金账号", "币种", "静态权益", "持仓盈亏", "动态权益", "占用保证金", "冻结资金", "可用资金"};
    table.rows.push_back({book.fundAccount, kCurrency, CentsText(book.cashCents), CentsText(floating),
                          CentsText(book.cashCents + floating), CentsText(book.marginCents),
                          CentsText(book.frozenCents),
                          CentsText(book.AvailableCents() + std::min<std::int64_t>(0, floating))});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::FundAccounts()
{
    Table table;
    table.titles = {"资金账号", "客户姓名", "币种", "状态"};
    table.rows.push_back({book.fundAccount, Text(account.name), kCurrency, "正常"});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::Transfers()
{
    Table table;
    table.titles = {"流水号", "日期", "时间", "方向", "金额", "状态"};
    for (auto it = book.transfers.rbegin(); it != book.transfers.rend(); ++it)
        table.rows.push_back({it->number, std::to_string(it->date), TimeText(it->time),
                              it->toFutures ? "银行转期货" : "期货转银行", CentsText(it->cents), "成功"});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::Ledger()
{
    Table table;
    table.titles = {"日期", "摘要", "发生金额"};
    // Fees come first and transfers after them, each newest first; the two groups are not merged
    // by date. Fees are negative, and a transfer is positive when it brings money into the futures
    // account.
    for (auto it = book.deals.rbegin(); it != book.deals.rend(); ++it)
        table.rows.push_back({std::to_string(it->date), "手续费 " + it->code, CentsText(-it->feeCents)});
    for (auto it = book.transfers.rbegin(); it != book.transfers.rend(); ++it)
        table.rows.push_back({std::to_string(it->date), it->toFutures ? "银行转期货" : "期货转银行",
                              CentsText(it->toFutures ? it->cents : -it->cents)});
    return Page(table, request);
}

TradeFields Broker::FuturesCall::Banks()
{
    Table table;
    table.titles = {"银行代码", "银行名称", "银行账号", "币种"};
    table.rows.push_back({kBankCode, kBankName, "6222" + account.account, kCurrency});
    return Page(table, request);
}

// The statements (161), or only whether each is confirmed (167).
TradeFields Broker::FuturesCall::Statements()
{
    // The titles and the rows below both follow this flag and must keep the same number of cells,
    // five or two.
    const bool full = action == 161;
    Table table;
    if (full)
        table.titles = {"结算日期", "期初权益", "期末权益", "手续费", "确认状态"};
    else
        table.titles = {"结算日期", "确认状态"};
    for (auto it = book.statements.rbegin(); it != book.statements.rend(); ++it)
    {
        if (!Within(request, it->date))
            continue;
        const std::string state = it->confirmed ? "已确认" : "未确认";
        if (full)
            table.rows.push_back({std::to_string(it->date), CentsText(it->openCents), CentsText(it->closeCents),
                                  CentsText(it->feeCents), state});
        else
            table.rows.push_back({std::to_string(it->date), state});
    }
    return Page(table, request);
}

} // namespace sim
