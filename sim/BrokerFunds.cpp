// The broker's fund business: the fund companies of the market's open-end
// funds, fund accounts opened with them, subscriptions, purchases and
// redemptions off and on the exchange, their withdrawal, the dividend mode,
// and the queries of all these. Money leaves an account when a purchase is
// placed and a redemption's shares are held; both are confirmed at the net
// value (or price) of a later market day, and a withdrawal gives back what
// the order held.
#include "sim/Broker.h"
#include "sim/BrokerText.h"
#include "sim/Market.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace sim
{
namespace
{

using namespace brokertext;

// Keeps money arithmetic in integers. Open-end shares are counted in hundredths and exchange
// shares whole, so the factor differs: hundredths × units / kUnits gives cents, whole shares ×
// units / 100 gives cents. A value of 1.2345 yuan is 12345.
constexpr std::int64_t kUnits = 10000; // net values and prices in ten-thousandths of a yuan

bool IsOpenEndFund(std::uint16_t type)
{
    // The mask drops the low four bits, so 0x4600 to 0x460F all count as open-end funds here,
    // while OpenEndFund looks codes up under 0x4601 to 0x4604.
    return (type & 0xFFF0) == 0x4600;
}

// The company of an open-end fund: the brand of its name, as the server's
// fund company file groups them.
QString CompanyName(const Security& fund)
{
    // This name is the key that ties a fund to its company: Companies groups by it and
    // CompanyCodeOf searches by it, so both must derive it here. Two funds whose names share their
    // first two characters belong to one company.
    return fund.name.left(2) + QStringLiteral("基金");
}

// The fund companies in name order; each code is its place, from "001".
struct Company
{
    std::string code;
    QString name;
    int funds = 0;
};

// A code is only a position in the sorted names, yet it is stored in fund accounts and orders. It
// stays meaningful as long as the set of brands does: a new brand that sorts early moves every
// code after it up by one.
std::vector<Company> Companies(const Market& market)
{
    // The map both counts and sorts. QString compares by character value, not by the rules of a
    // language, so the order is the same on every machine.
    std::map<QString, int> counts;
    for (const auto& s : market.Securities())
        if (IsOpenEndFund(s.type))
            ++counts[CompanyName(s)];
    std::vector<Company> companies;
    for (const auto& [name, count] : counts)
    {
        std::string code = std::to_string(companies.size() + 1);
        // Pads to three digits: "7" gets two zeros and becomes "007". The size test is needed
        // because the sizes are unsigned; for "1000" the plain 3 - 4 would wrap to a huge count.
        code.insert(0, code.size() < 3 ? 3 - code.size() : 0, '0');
        companies.push_back({code, name, count});
    }
    return companies;
}

// The pointer leads into the caller's vector and lives no longer than it; an unknown code gives
// null.
const Company* CompanyByCode(const std::vector<Company>& companies, std::string_view code)
{
    for (const auto& c : companies)
        if (c.code == code)
            return &c;
    return nullptr;
}

// Gives an empty code when no company matches. With a list built from the same market, each
// open-end fund finds its own, since its name was counted there.
std::string CompanyCodeOf(const std::vector<Company>& companies, const Security& fund)
{
    const QString name = CompanyName(fund);
    for (const auto& c : companies)
        if (c.name == name)
            return c.code;
    return {};
}

// A request names a fund by code alone, while the market is searched by type and code, so the four
// types are tried in rising order and the first hit wins.
const Security* OpenEndFund(const Market& market, std::string_view code)
{
    if (code.size() != 6)
        return nullptr;
    for (std::uint16_t type = 0x4601; type <= 0x4604; ++type)
        if (const Security* s = market.Find(type, code))
            return s;
    return nullptr;
}

const Security* ExchangeFund(const Market& market, std::string_view code)
{
    if (code.size() != 6)
        return nullptr;
    // When both types hold the same code, 0x1104 is taken before 0x1204.
    for (std::uint16_t type : {std::uint16_t(0x1104), std::uint16_t(0x1204)})
        if (const Security* s = market.Find(type, code))
            return s;
    return nullptr;
}

// The net value (open-end) or the price (exchange) of now, in ten-thousandths.
std::int64_t PriceUnits(const Market& market, const Security& fund)
{
    const MarketDef& def = market.MarketOf(fund);
    // Multiplied before the division so that no digits are lost: a price of 1234 with a price unit
    // of 1000 gives 12340, or 1.2340 yuan. The lower bound of 1 prevents a division by zero. A
    // fund with no price gives 0, which callers must rule out before dividing by it.
    return std::int64_t(market.QuoteOf(fund).price) * kUnits / std::max(1, def.priceUnit);
}

// Expects zero or more, since a negative remainder would print its sign after the point. The zero
// padding matters: 10500 has to read "1.0500", not "1.500".
std::string UnitsText(std::int64_t units)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%04lld", static_cast<long long>(units / kUnits),
                  static_cast<long long>(units % kUnits));
    return text;
}

// Whole shares as the exchange counts them, "500" or "500.00".
bool ParseShares(std::string_view text, std::int64_t* shares)
{
    return ParseWhole(text, shares) && *shares > 0;
}

const char* BusinessText(FundBusiness business)
{
    // There is no default case, so compilers that check switches can point out a business added
    // later. Redemption leaves the switch for the last return, which also serves any value not
    // listed.
    switch (business)
    {
    case FundBusiness::Subscribe:
        return "认购";
    case FundBusiness::Purchase:
        return "申购";
    case FundBusiness::Redeem:
        break;
    }
    return "赎回";
}

const char* DividendText(int mode)
{
    return mode == 1 ? "现金分红" : "红利再投资";
}

// The pointer leads into account.fundShares, so it must not be used after a holding has been added
// or erased.
FundHolding* FundOf(Account& account, std::string_view code)
{
    for (auto& f : account.fundShares)
        if (f.code == code)
            return &f;
    return nullptr;
}

// Both places that add a fund account in this code ask here first, which keeps them from adding a
// second one for the same company.
const FundAccount* FundAccountWith(const Account& account, std::string_view company)
{
    for (const auto& a : account.fundAccounts)
        if (a.company == company)
            return &a;
    return nullptr;
}

// The unit of order.shares depends on where the order was placed: 500 shares are stored as 500 on
// the exchange and as 50000 off it. Buying orders know their money but not yet their shares, so
// they show zero.
std::string OrderShares(const FundOrder& order)
{
    if (order.business != FundBusiness::Redeem)
        return "0.00";
    return order.onExchange ? std::to_string(order.shares) : CentsText(order.shares);
}

std::vector<std::string> OrderRow(const FundOrder& order)
{
    // The withdrawn flag is tested first, then the confirmed one; an order with neither is still
    // waiting.
    const std::string state = order.withdrawn ? "已撤单" : order.confirmed ? "已确认" : "已报";
    // The cells must stay in the order of the titles in OrderTable, whose column numbers point
    // into this row. Exchange orders have no company and show a space there.
    return {std::to_string(order.date),
            TimeText(order.time),
            order.code,
            Text(order.name),
            BusinessText(order.business),
            order.business == FundBusiness::Redeem ? "0.00" : CentsText(order.cents),
            OrderShares(order),
            state,
            order.contact,
            order.fundAccount,
            order.company.empty() ? " " : order.company,
            order.Open() ? "1" : "0"};
}

// The companies of the funds held have an account from the start, opened on
// the given day.
void OpenHeldFundAccounts(Account& account, const std::vector<Company>& companies, const Market& market, int date)
{
    // The flag lets this run once per account, so the first caller decides the opening day: the
    // oldest seeded day from SeedFundHistory, or today from a request. Later calls change nothing.
    if (account.fundAccountsMade)
        return;
    account.fundAccountsMade = true;
    for (const auto& f : account.fundShares)
        if (const Security* fund = OpenEndFund(market, f.code))
        {
            const std::string company = CompanyCodeOf(companies, *fund);
            // Two held funds of one company lead to a single account. The number joins "98", the
            // company code and the customer's account: company "003" and account "123456" give
            // "98003123456". OpenFundAccount builds its numbers the same way.
            if (!company.empty() && !FundAccountWith(account, company))
                account.fundAccounts.push_back({company, "98" + company + account.account, date});
        }
}

// A redemption pays the shares it held at the net value (or price) of the
// day it is confirmed.
void ConfirmRedemption(Account& account, FundOrder& order, std::int64_t units)
{
    if (order.onExchange)
    {
        Holding* h = account.HoldingOf(order.type, order.code);
        // Never takes more than is still frozen, so neither the frozen count nor the quantity can
        // be pushed below what the order held. If the holding is gone, the order is still
        // confirmed, with zero shares and zero money.
        const std::int64_t shares = h ? std::min(order.shares, h->frozen) : 0;
        order.dealShares = shares;
        // 500 shares at 12345 give 6172500 / 100 = 61725 cents, or 617.25 yuan.
        order.dealCents = shares * units / 100; // whole shares × ten-thousandths, in cents
        if (h)
        {
            h->frozen -= shares;
            h->quantity -= shares;
        }
        // Erasing moves the remaining elements, so h must not be used from here on.
        std::erase_if(account.holdings, [](const Holding& held) { return held.quantity <= 0; });
    }
    else
    {
        FundHolding* f = FundOf(account, order.code);
        const std::int64_t shares = f ? std::min(order.shares, f->frozen) : 0;
        order.dealShares = shares;
        // The same 500.00 shares are 50000 here, and 50000 × 12345 / 10000 gives the same 61725
        // cents as on the exchange.
        order.dealCents = shares * units / kUnits; // hundredths of a share × ten-thousandths, in cents
        if (f)
        {
            f->frozen -= shares;
            f->shares -= shares;
        }
        std::erase_if(account.fundShares, [](const FundHolding& held) { return held.shares <= 0; });
    }
    // Cash rises only at this point; placing the redemption froze shares and paid nothing.
    account.cashCents += order.dealCents;
}

// An exchange fund bought with money: whole shares; what does not buy a
// whole share comes back.
void ConfirmExchangePurchase(Account& account, FundOrder& order, std::int64_t units)
{
    // Confirm has made sure that units is above zero. With 1000.00 yuan at 1.2345, 100000 × 100 /
    // 12345 gives 810 whole shares; they cost 99994 cents and the other 6 cents go back to the
    // account.
    const std::int64_t shares = order.cents * 100 / units;
    order.dealShares = shares;
    order.dealCents = shares * units / 100;
    account.cashCents += order.cents - order.dealCents;
    // Money too small for one share has been returned in full by now. Leaving here avoids an empty
    // holding and a division by zero in the average cost below.
    if (shares <= 0)
        return;
    Holding* h = account.HoldingOf(order.type, order.code);
    if (!h)
    {
        account.holdings.push_back({order.code, order.type, 0, 0, 0});
        // Taken again from the vector because the lookup above found nothing and push_back may
        // move the elements.
        h = &account.holdings.back();
    }
    const std::int64_t milli = units / 10;
    // The average cost weighted by shares, which needs the old quantity and so must come before
    // the increase. For 100 shares at 1000 and 300 more at 1200 it is (100000 + 360000) / 400 =
    // 1150.
    h->costMilli = (h->costMilli * h->quantity + milli * shares) / (h->quantity + shares);
    h->quantity += shares;
}

// An open-end fund bought with money: hundredths of a share for the whole
// amount.
void ConfirmPurchase(Account& account, FundOrder& order, std::int64_t units)
{
    // 1000.00 yuan at 1.2345 gives 100000 × 10000 / 12345 = 81004, that is 810.04 shares. What is
    // lost below a hundredth of a share is not paid back, and the deal counts the whole amount.
    const std::int64_t shares = order.cents * kUnits / units;
    order.dealShares = shares;
    order.dealCents = order.cents;
    FundHolding* f = FundOf(account, order.code);
    if (!f)
    {
        account.fundShares.push_back({order.code, 0, 0, 0});
        f = &account.fundShares.back();
    }
    f->shares += shares;
}

Table OrderTable()
{
    Table table;
    table.titles = {"委托日期", "委托时间", "基金代码", "基金名称", "业务",     "委托金额",
                    "委托份额", "状态",     "合同号",   "基金帐号", "公司代码", "可撤"};
    // Each number is a position in the titles above, counted from 0. Moving a title means changing
    // these numbers and the cells of OrderRow with it.
    table.columns = {{"DATEINDEX", "0"},      {"JJDMINDEX", "2"},     {"JJMCINDEX", "3"},
                     {"AMOUNTINDEX", "5"},    {"FEAMOUNTINDEX", "6"}, {"CONTACTINDEX", "8"},
                     {"JJACCOUNTINDEX", "9"}, {"JJGSDM", "10"},       {"DRAWINDEX", "11"}};
    return table;
}

// An order of the fund for the fund (or holder) account, its business and
// amount still to be set.
FundOrder OrderOf(const Security& fund, std::string fundAccount)
{
    FundOrder order;
    order.type = fund.type;
    order.code = fund.code;
    // The name is kept in the order, so the lists can show it without looking the fund up again.
    order.name = fund.name;
    order.fundAccount = std::move(fundAccount);
    return order;
}

} // namespace

// Writes records only: cash and holdings stay as they are, because the seeded orders are treated
// as already settled. Each record ends up either withdrawn or confirmed. An account needs a
// positive history and at least one held fund found in the market.
void Broker::SeedFundHistory(const Market& market)
{
    const std::vector<Company> companies = Companies(market);
    std::vector<FundOrder> past;
    for (std::size_t index = 0; index < m_accounts.size(); ++index)
    {
        Account& account = m_accounts[index];
        std::vector<const Security*> held;
        for (const auto& f : account.fundShares)
            if (const Security* fund = OpenEndFund(market, f.code))
                held.push_back(fund);
        if (account.history <= 0 || held.empty())
            continue;
        // One bar more than the days of history, because each order needs its own day and the next
        // one for its confirmation. The oldest of them becomes the opening day of the fund
        // accounts, or 0 when there are no bars.
        const auto oldest = market.DayBars(*held.front(), account.history + 1);
        OpenHeldFundAccounts(account, companies, market, oldest.empty() ? 0 : oldest.front().date);
        // Counts down so that each account's orders run from old to new, the order the lists rely
        // on when they read backwards.
        for (int day = account.history; day >= 1; --day)
        {
            // Spreads the orders over the held funds in turn: with three funds, day 5 uses index
            // 2.
            const Security& fund = *held[std::size_t(day) % held.size()];
            const FundAccount* fundAccount = FundAccountWith(account, CompanyCodeOf(companies, fund));
            // Oldest first: the order's day, then the day that confirmed it.
            const auto bars = market.DayBars(fund, day + 1);
            // More bars than day means at least two, since day is never below 1, so bars[0] and
            // bars[1] both exist. A fund with a shorter record just gets no order for that day.
            if (!fundAccount || int(bars.size()) <= day)
                continue;
            const std::int64_t units =
                std::int64_t(bars[1].close) * kUnits / std::max(1, market.MarketOf(fund).priceUnit);
            if (units <= 0)
                continue;
            FundOrder order;
            // Drawn after the checks above, so a skipped day uses up no contract number.
            order.contact = NextNumber('J');
            order.account = index;
            order.date = bars[0].date;
            // Built as hours, minutes and seconds in one number. Day 4 gives hour 13 and minute 30
            // + 28 % 30 = 58, so 135800.
            order.time = (9 + day % 6) * 10000 + (30 + day * 7 % 30) * 100; // 09:30 to 14:59
            order.type = fund.type;
            order.code = fund.code;
            order.name = fund.name;
            order.company = fundAccount->company;
            order.fundAccount = fundAccount->number;
            // Subscriptions belong to a fund's launch: the past buys and redeems.
            order.business = day % 3 == 0 ? FundBusiness::Redeem : FundBusiness::Purchase;
            // Every seventh order was withdrawn the day it was placed.
            order.withdrawn = day % 7 == 0;
            // Day 3 is a redemption of 10000 × 4, or 400.00 shares; day 5 is a purchase of 100000
            // × 2, or 2000.00 yuan.
            if (order.business == FundBusiness::Redeem)
                order.shares = std::int64_t(10000) * (1 + day % 4); // 100.00 to 400.00 shares
            else
                order.cents = std::int64_t(100000) * (1 + day % 4); // 1000.00 to 4000.00 yuan
            if (!order.withdrawn)
            {
                order.confirmed = true;
                order.confirmDate = bars[1].date;
                order.priceUnits = units;
                // Must follow the formulas of ConfirmPurchase and of the off-exchange half of
                // ConfirmRedemption, so that old deals add up like new ones.
                order.dealShares = order.business == FundBusiness::Redeem ? order.shares : order.cents * kUnits / units;
                order.dealCents = order.business == FundBusiness::Redeem ? order.shares * units / kUnits : order.cents;
            }
            past.push_back(std::move(order));
        }
    }
    // The past comes before anything placed today.
    m_fundOrders.insert(m_fundOrders.begin(), past.begin(), past.end());
}

// Settles each open order whatever its date, today's included, unlike ConfirmDueFunds.
void Broker::ConfirmFunds(const Market& market)
{
    for (auto& order : m_fundOrders)
        if (order.Open())
            Confirm(order, market);
}

void Broker::ConfirmDueFunds(const Market& market)
{
    const int today = MarketStamp(market).first;
    // Orders placed today stay open, which is what leaves the customer time to withdraw them. The
    // comparison is strict for that reason.
    for (auto& order : m_fundOrders)
        if (order.Open() && order.date < today)
            Confirm(order, market);
}

// Leaves the order open, without any message, when the fund or account cannot be found or there is
// no price; the next confirmation run then tries it again. The price is that of the moment of this
// call, not of the day after the order.
void Broker::Confirm(FundOrder& order, const Market& market)
{
    const Security* fund = market.Find(order.type, order.code);
    if (!fund || order.account >= m_accounts.size())
        return;
    Account& account = m_accounts[order.account];
    const std::int64_t units = PriceUnits(market, *fund);
    if (units <= 0)
        return;
    // The fields common to all orders are set here; the functions called below fill in the dealt
    // shares and money and change the account.
    order.confirmed = true;
    order.confirmDate = MarketStamp(market).first;
    order.priceUnits = units;
    // Redemption is tested first because ConfirmRedemption tells exchange and off-exchange orders
    // apart itself; only buying needs the choice made here.
    if (order.business == FundBusiness::Redeem)
        ConfirmRedemption(account, order, units);
    else if (order.onExchange)
        ConfirmExchangePurchase(account, order, units);
    else
        ConfirmPurchase(account, order, units);
}

// One fund request: the customer's account and the request, the market
// they are answered against, the fund companies and the market's day and
// time; each operation answers one kind of request.
struct Broker::FundCall
{
    // Most members are references, so the object must not outlive the request; FundAnswer keeps it
    // on the stack for one call.
    FundCall(Broker& broker, Account& account, int action, const TradeFields& request, const Market& market)
        : broker(broker)
        , account(account)
        , action(action)
        , request(request)
        , market(market)
        , companies(Companies(market))
    {
        std::tie(today, now) = MarketStamp(market);
        // Done before any handler runs, so that placing an order or listing the accounts already
        // finds those of the funds held.
        OpenHeldFundAccounts(account, companies, market, today);
        index = broker.IndexOf(account);
    }

    // The answer to an action; none for an action that is not a fund request.
    using Handler = TradeFields (FundCall::*)();
    static Handler HandlerOf(int action);

    TradeFields Cash();
    TradeFields Shares();
    TradeFields OrderList();
    TradeFields DealList();
    TradeFields FundAccounts();
    TradeFields CompanyList();
    TradeFields FundInfo();
    TradeFields PlaceOffExchange();
    TradeFields PlaceOnExchange();
    TradeFields WithdrawOrder();
    TradeFields DividendMode();
    TradeFields OpenFundAccount();
    TradeFields CustomerData();
    TradeFields RiskLevel();

    // Places the order now, under a fresh contract number.
    TradeFields Place(FundOrder order);
    // Places a subscription or purchase, holding the money the request's
    // key gives; the refusal when it cannot.
    TradeFields PlaceBuying(FundOrder order, const char* key, FundBusiness business);
    // Places a redemption of shares already frozen.
    TradeFields PlaceRedemption(FundOrder order, std::int64_t shares);

    Broker& broker;
    Account& account;
    // Several request numbers share one handler, which reads this to tell them apart.
    const int action;
    const TradeFields& request;
    const Market& market;
    // Built once per request and constant, so pointers from CompanyByCode stay valid until the
    // answer is made.
    const std::vector<Company> companies;
    int today = 0;
    int now = 0;
    // The account's place as orders store it; the lists and the withdrawal compare it to keep one
    // customer's orders apart from another's.
    std::size_t index = 0;
};

Broker::FundCall::Handler Broker::FundCall::HandlerOf(int action)
{
    // Adding a request takes a row here and a handler. Numbers sharing a handler, such as 134, 135
    // and 157, need their difference handled inside it.
    static const std::pair<int, Handler> handlers[] = {
        {132, &FundCall::Cash},             // the money for funds
        {134, &FundCall::OrderList},        // today's fund orders
        {135, &FundCall::OrderList},        // the fund orders from "BeginDate" to "EndDate"
        {136, &FundCall::DealList},         // confirmed fund orders from "BeginDate" to "EndDate"
        {137, &FundCall::Shares},           // fund shares
        {139, &FundCall::PlaceOffExchange}, // purchase off the exchange
        {140, &FundCall::PlaceOffExchange}, // redemption off the exchange
        {141, &FundCall::WithdrawOrder},    // withdrawal of a fund order
        {142, &FundCall::DividendMode},     // the dividend mode
        {144, &FundCall::PlaceOffExchange}, // subscription off the exchange
        {145, &FundCall::FundInfo},         // one open-end fund
        {146, &FundCall::PlaceOnExchange},  // subscription on the exchange
        {147, &FundCall::PlaceOnExchange},  // purchase on the exchange
        {148, &FundCall::PlaceOnExchange},  // redemption on the exchange
        {149, &FundCall::FundAccounts},     // the fund accounts
        {153, &FundCall::OpenFundAccount},  // a fund account opened or registered
        {154, &FundCall::CompanyList},      // the fund companies
        {156, &FundCall::CustomerData},     // the customer's data as the fund companies have it
        {157, &FundCall::OrderList},        // today's fund orders that can still be withdrawn
        {189, &FundCall::RiskLevel},        // the customer's risk level
    };
    for (const auto& [number, handler] : handlers)
        if (number == action)
            return handler;
    return nullptr;
}

std::optional<TradeFields> Broker::FundAnswer(Account& account, int action, const TradeFields& request,
                                              const Market& market)
{
    const FundCall::Handler handler = FundCall::HandlerOf(action);
    // Asked before anything else, so an action that does not belong here changes no order or
    // account.
    if (!handler)
        return std::nullopt;
    // Settles the orders of earlier days first, so the handler sees the cash and shares as they
    // are after confirmation and cannot withdraw an order that is already due.
    ConfirmDueFunds(market);
    FundCall call(*this, account, action, request, market);
    return (call.*handler)();
}

// The caller must already have taken the money or frozen the shares, since nothing is checked
// here. Account, date, time and contract number are set here alone, whatever the order came with.
TradeFields Broker::FundCall::Place(FundOrder order)
{
    order.contact = broker.NextNumber('J');
    order.account = index;
    order.date = today;
    order.time = now;
    // Copied, not moved, because the message below still reads the contract number. Adding an
    // order may move the others, so references into the list must not be kept across this call.
    broker.m_fundOrders.push_back(order);
    return Done(QStringLiteral("委托已提交，合同号%1").arg(QString::fromStdString(order.contact)));
}

TradeFields Broker::FundCall::PlaceBuying(FundOrder order, const char* key, FundBusiness business)
{
    std::int64_t cents = 0;
    if (!ParseCents(Get(request, key), &cents) || cents <= 0)
        return Fail(kRefused, QStringLiteral("委托金额无效"));
    // Compared with the available money, not with the balance, so cash held for other purposes
    // cannot be spent.
    if (cents > account.AvailableCents())
        return Fail(kRefused, QStringLiteral("可用资金不足"));
    // All checks are passed and nothing after this refuses, so money cannot leave without an order
    // to show for it. WithdrawOrder gives back exactly order.cents.
    account.cashCents -= cents;
    order.business = business;
    order.cents = cents;
    return Place(std::move(order));
}

TradeFields Broker::FundCall::PlaceRedemption(FundOrder order, std::int64_t shares)
{
    order.business = FundBusiness::Redeem;
    order.shares = shares;
    return Place(std::move(order));
}

TradeFields Broker::FundCall::Cash()
{
    Table table;
    table.titles = {"币种", "资金余额", "可用资金"};
    table.columns = {{"USABLEINDEX", "2"}};
    // Money of open purchases has already left cashCents, so the balance as well as the available
    // amount excludes it.
    table.rows.push_back({kCurrency, CentsText(account.cashCents), CentsText(account.AvailableCents())});
    return Page(table, request);
}

TradeFields Broker::FundCall::Shares()
{
    Table table;
    table.titles = {"基金代码", "基金名称", "基金份额", "可用份额", "公司代码",
                    "基金公司", "分红方式", "基金净值", "参考市值"};
    table.columns = {{"STOCKINDEX", "0"}, {"JJDMINDEX", "0"}, {"JJMCINDEX", "1"}, {"STOCKNUMINDEX", "2"},
                     {"JJKYINDEX", "3"},  {"JJGSDM", "4"},    {"JJGSMC", "5"},    {"CURRENTSET", "6"}};
    for (const auto& f : account.fundShares)
    {
        // A holding whose fund is not in the market is still listed: its code stands in for the
        // name, and its net value and market value are zero.
        const Security* fund = OpenEndFund(market, f.code);
        const std::int64_t units = fund ? PriceUnits(market, *fund) : 0;
        const std::string company = fund ? CompanyCodeOf(companies, *fund) : std::string();
        table.rows.push_back({f.code, fund ? Text(fund->name) : f.code, CentsText(f.shares),
                              CentsText(f.shares - f.frozen), company.empty() ? " " : company,
                              fund ? Text(CompanyName(*fund)) : " ", DividendText(f.dividend), UnitsText(units),
                              CentsText(f.shares * units / kUnits)});
    }
    return Page(table, request);
}

TradeFields Broker::FundCall::OrderList()
{
    // A missing date reads as 0, which leaves that end of the range open.
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    Table table = OrderTable();
    const auto& orders = broker.m_fundOrders;
    // Read from the back, so the newest orders come first.
    for (auto it = orders.rbegin(); it != orders.rend(); ++it)
    {
        if (it->account != index)
            continue;
        // Action 135 goes by the range, both ends included. The others show today only, and 157
        // further drops what can no longer be withdrawn.
        if (action == 135 ? ((begin > 0 && it->date < begin) || (end > 0 && it->date > end))
                          : it->date != today || (action == 157 && !it->Open()))
            continue;
        table.rows.push_back(OrderRow(*it));
    }
    return Page(table, request);
}

TradeFields Broker::FundCall::DealList()
{
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    Table table;
    table.titles = {"确认日期", "基金代码", "基金名称", "业务",    "确认金额",
                    "确认份额", "确认净值", "合同号",   "基金帐号"};
    table.columns = {{"DATEINDEX", "0"}, {"JJDMINDEX", "1"}, {"JJMCINDEX", "2"}};
    const auto& orders = broker.m_fundOrders;
    // The range applies to the day of confirmation, so an order placed before it but confirmed
    // within it is listed. Withdrawn orders have no confirmation and do not appear.
    for (auto it = orders.rbegin(); it != orders.rend(); ++it)
        if (it->account == index && it->confirmed && (begin <= 0 || it->confirmDate >= begin) &&
            (end <= 0 || it->confirmDate <= end))
            table.rows.push_back({std::to_string(it->confirmDate), it->code, Text(it->name), BusinessText(it->business),
                                  CentsText(it->dealCents),
                                  it->onExchange ? std::to_string(it->dealShares) : CentsText(it->dealShares),
                                  UnitsText(it->priceUnits), it->contact, it->fundAccount});
    return Page(table, request);
}

TradeFields Broker::FundCall::FundAccounts()
{
    Table table;
    table.titles = {"公司代码", "基金公司", "基金帐号", "开户日期", "状态"};
    table.columns = {{"JJGSDM", "0"}, {"JJGSMC", "1"}};
    for (const auto& a : account.fundAccounts)
    {
        // An account whose company is not in the current list is shown with its code as the name.
        const Company* c = CompanyByCode(companies, a.company);
        table.rows.push_back({a.company, c ? Text(c->name) : a.company, a.number, std::to_string(a.date), "正常"});
    }
    return Page(table, request);
}

TradeFields Broker::FundCall::CompanyList()
{
    Table table;
    table.titles = {"公司代码", "基金公司", "基金只数"};
    table.columns = {{"JJGSDM", "0"}, {"JJGSMC", "1"}};
    for (const auto& c : companies)
        table.rows.push_back({c.code, Text(c.name), std::to_string(c.funds)});
    return Page(table, request);
}

TradeFields Broker::FundCall::FundInfo()
{
    const Security* fund = OpenEndFund(market, Get(request, "FUNDCODE"));
    if (!fund)
        return Fail(kRefused, QStringLiteral("基金代码不存在"));
    const std::string company = CompanyCodeOf(companies, *fund);
    Table table;
    table.titles = {"基金代码", "基金名称", "基金净值", "基金状态", "公司代码", "基金公司", "风险等级", "风险名称"};
    table.columns = {{"JJDMINDEX", "0"}, {"JJMCINDEX", "1"}, {"PRICEINDEX", "2"},  {"JJSTATEINDEX", "3"},
                     {"JJGSDM", "4"},    {"JJGSMC", "5"},    {"JJFXJBINDEX", "6"}, {"FXJBNAMEINDEX", "7"}};
    // This one type gets risk level 1; the other open-end types get 3.
    const bool money = fund->type == 0x4604;
    table.rows.push_back({fund->code, Text(fund->name), UnitsText(PriceUnits(market, *fund)), "正常", company,
                          Text(CompanyName(*fund)), money ? "1" : "3", money ? "低风险" : "中风险"});
    return Page(table, request);
}

TradeFields Broker::FundCall::PlaceOffExchange()
{
    const Security* fund = OpenEndFund(market, Get(request, "FUNDCODE"));
    if (!fund)
        return Fail(kRefused, QStringLiteral("基金代码不存在"));
    const std::string company = CompanyCodeOf(companies, *fund);
    // The company sent must agree with the one derived from the fund, so a wrong pairing is
    // refused before any money or shares are touched.
    if (Get(request, "JJDJGSDM") != company)
        return Fail(kRefused, QStringLiteral("基金公司代码错误"));
    const FundAccount* fundAccount = FundAccountWith(account, company);
    if (!fundAccount)
        return Fail(kRefused, QStringLiteral("尚未开立%1的基金帐户").arg(CompanyName(*fund)));
    FundOrder order = OrderOf(*fund, fundAccount->number);
    order.company = company;
    if (action == 140)
    {
        std::int64_t shares = 0;
        // For a redemption the "PRICE" field carries shares, not a price. Reading it as cents
        // gives hundredths of a share: "500.00" becomes 50000.
        if (!ParseCents(Get(request, "PRICE"), &shares) || shares <= 0)
            return Fail(kRefused, QStringLiteral("赎回份额无效"));
        FundHolding* f = FundOf(account, fund->code);
        // With 800.00 shares held and 300.00 frozen by an earlier redemption, a request for 600.00
        // is refused.
        if (!f || shares > f->shares - f->frozen)
            return Fail(kRefused, QStringLiteral("可用份额不足"));
        // Held from now on, so a second redemption cannot use the same shares. ConfirmRedemption
        // or WithdrawOrder releases them.
        f->frozen += shares;
        return PlaceRedemption(std::move(order), shares);
    }
    return PlaceBuying(std::move(order), "MONEY", action == 144 ? FundBusiness::Subscribe : FundBusiness::Purchase);
}

TradeFields Broker::FundCall::PlaceOnExchange()
{
    const Security* fund = ExchangeFund(market, Get(request, "FUNDCODE"));
    if (!fund)
        return Fail(kRefused, QStringLiteral("基金代码不存在或不在场内交易"));
    const std::string holder = broker.HolderOf(account, fund->type);
    // The test for an empty holder is needed: without it an empty account in the request would
    // match a customer who has no holder account for this fund's market.
    if (holder.empty() || Get(request, "WTACCOUNT") != holder)
        return Fail(kRefused, QStringLiteral("股东帐户不正确"));
    FundOrder order = OrderOf(*fund, holder);
    // Marks the shares as whole ones and sends the confirmation to the exchange holdings. The
    // company stays empty, which WithdrawOrder allows for.
    order.onExchange = true;
    if (action == 148)
    {
        std::int64_t shares = 0;
        if (!ParseShares(Get(request, "VOLUME"), &shares))
            return Fail(kRefused, QStringLiteral("赎回份额无效"));
        Holding* h = account.HoldingOf(fund->type, fund->code);
        if (!h || shares > h->quantity - h->frozen)
            return Fail(kRefused, QStringLiteral("可用份额不足"));
        h->frozen += shares;
        return PlaceRedemption(std::move(order), shares);
    }
    // The same "VOLUME" field that counts shares in a redemption holds the money when buying.
    return PlaceBuying(std::move(order), "VOLUME", action == 146 ? FundBusiness::Subscribe : FundBusiness::Purchase);
}

TradeFields Broker::FundCall::WithdrawOrder()
{
    const std::string contact = Get(request, "CONTACTID");
    for (auto& order : broker.m_fundOrders)
    {
        // The account is compared too, so a customer who knows another's contract number only
        // learns that there is no such order.
        if (order.account != index || order.contact != contact)
            continue;
        if (!order.Open())
            return Fail(kRefused, QStringLiteral("该委托已确认或已撤单，不能撤单"));
        // The date must match for any order, the fund company only off the exchange, where orders
        // have one.
        if (Get(request, "ENTRUSTDATE") != std::to_string(order.date) ||
            (!order.onExchange && Get(request, "JJDJGSDM") != order.company))
            return Fail(kRefused, QStringLiteral("委托日期或基金公司不符"));
        // Set only after all checks. It also closes the order, so a repeated request cannot give
        // the money back twice.
        order.withdrawn = true;
        if (order.business != FundBusiness::Redeem)
            account.cashCents += order.cents;
        else if (order.onExchange)
        {
            // Takes back only this order's share of the frozen count, leaving other open
            // redemptions held. The lower bound keeps the count from going negative.
            if (Holding* h = account.HoldingOf(order.type, order.code))
                h->frozen = std::max<std::int64_t>(0, h->frozen - order.shares);
        }
        else if (FundHolding* f = FundOf(account, order.code))
            f->frozen = std::max<std::int64_t>(0, f->frozen - order.shares);
        return Done(QStringLiteral("撤单成功"));
    }
    return Fail(kRefused, QStringLiteral("委托不存在"));
}

TradeFields Broker::FundCall::DividendMode()
{
    const std::string mode = Get(request, "FHTYPE");
    if (mode != "0" && mode != "1")
        return Fail(kRefused, QStringLiteral("分红方式无效"));
    FundHolding* f = FundOf(account, Get(request, "FUNDCODE"));
    // The market is asked only when the fund is held; either lookup failing gives the same
    // refusal.
    const Security* fund = f ? OpenEndFund(market, f->code) : nullptr;
    if (!f || !fund)
        return Fail(kRefused, QStringLiteral("未持有该基金"));
    if (Get(request, "JJDJGSDM") != CompanyCodeOf(companies, *fund))
        return Fail(kRefused, QStringLiteral("基金公司代码错误"));
    f->dividend = mode == "1" ? 1 : 0;
    return Done(QStringLiteral("分红方式已设为%1").arg(QString::fromUtf8(DividendText(f->dividend))));
}

// A fund account: opened (ACTION_IN 0) or an existing one registered (1).
TradeFields Broker::FundCall::OpenFundAccount()
{
    const Company* company = CompanyByCode(companies, Get(request, "JJDJGSDM"));
    if (!company)
        return Fail(kRefused, QStringLiteral("基金公司不存在"));
    // Keeps the rule of one account per company, on which FundAccountWith depends when it returns
    // the first match.
    if (FundAccountWith(account, company->code))
        return Fail(kRefused, QStringLiteral("已开立%1的基金帐户").arg(company->name));
    const std::string number = Get(request, "JJTADM");
    const bool existing = Get(request, "ACTION_IN") == "1";
    // A new account gets its number from the broker, so one sent along is refused instead of being
    // silently ignored.
    if (!existing && !number.empty())
        return Fail(kRefused, QStringLiteral("新开帐户不填写帐号"));
    // A registered number needs 1 to 20 letters or digits. The unsigned char parameter matters
    // because std::isalnum is undefined for negative values, which bytes of non-ASCII text can be.
    if (existing && (number.empty() || number.size() > 20 ||
                     !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isalnum(c) != 0; })))
        return Fail(kRefused, QStringLiteral("基金帐号无效"));
    const std::string opened = existing ? number : "98" + company->code + account.account;
    account.fundAccounts.push_back({company->code, opened, today});
    // The texts are passed in a single arg call, so a percent sign inside one of them is not taken
    // for another placeholder.
    return Done(QStringLiteral("%1帐户%2：%3")
                    .arg(company->name, existing ? QStringLiteral("登记成功") : QStringLiteral("开户成功"),
                         QString::fromStdString(opened)));
}

TradeFields Broker::FundCall::CustomerData()
{
    Table table;
    table.titles = {"客户号", "姓名", "证件类型", "证件号码", "地址", "邮编", "国籍", "电话", "邮箱"};
    // Only the customer number and the name come from the account; the other cells are the same
    // for each customer.
    table.rows.push_back({account.account, Text(account.name), "身份证", "模拟证件", "模拟市模拟路1号", "100000",
                          "中国", "010-00000000", "demo@example.invalid"});
    return Page(table, request);
}

TradeFields Broker::FundCall::RiskLevel()
{
    Table table;
    table.titles = {"客户号", "风险等级", "风险名称"};
    table.columns = {{"KHFXJBINDEX", "1"}, {"KHFXJBNAMEINDEX", "2"}};
    // The level does not depend on the account or on its orders, and no order in this code is
    // checked against it.
    table.rows.push_back({account.account, "3", "稳健型"});
    return Page(table, request);
}

} // namespace sim
