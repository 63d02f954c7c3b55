// The broker's business: the requests after a login, answered from the
// accounts, the order book and the market.
#include "sim/Broker.h"
#include "sim/BrokerText.h"
#include "sim/Information.h"
#include "sim/Market.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

namespace sim
{
namespace
{

using namespace brokertext;

bool IsTradableMarket(std::uint16_t type)
{
    switch (type)
    {
    case 0x1101:
    case 0x1103:
    case 0x1104:
    case 0x1201:
    case 0x1203:
    case 0x1204:
    case 0x1206:
    case 0x120B:
        return true;
    default:
        return false;
    }
}

struct Limits
{
    std::int64_t up = 0;
    std::int64_t down = 0;
};

// The day's price limits, in thousandths, as the market applies them.
Limits LimitsOf(const MarketDef& market, const Quote& quote)
{
    if (market.limit <= 0)
        return {};
    const double step = std::max(1, market.step);
    const auto up = std::int64_t(std::floor(quote.prevClose * (1 + market.limit) / step) * step);
    const auto down = std::int64_t(std::ceil(quote.prevClose * (1 - market.limit) / step) * step);
    return {ToMilli(market, up), ToMilli(market, down)};
}

// A price on the market's step and within the day's limits; the refusal
// when it is not.
std::optional<TradeFields> CheckPrice(const MarketDef& def, const Quote& quote, std::int64_t price)
{
    const std::int64_t step = std::max<std::int64_t>(1, ToMilli(def, std::max(1, def.step)));
    if (price % step != 0)
        return Fail(Broker::kRefused, QStringLiteral("委托价格不符合最小价格变动单位"));
    const Limits limits = LimitsOf(def, quote);
    if (limits.up > 0 && (price > limits.up || price < limits.down))
        return Fail(Broker::kRefused, QStringLiteral("委托价格超出涨跌停限制（%1 至 %2）")
                                          .arg(QString::fromStdString(MilliText(limits.down, def.decimals)),
                                               QString::fromStdString(MilliText(limits.up, def.decimals))));
    return std::nullopt;
}

// Holds what an order of the ordinary account needs: a buy's money, a
// sell's shares; the refusal when it cannot.
std::optional<TradeFields> Reserve(Account& account, Order& order, int lot)
{
    if (order.buy)
    {
        if (order.quantity % lot != 0)
            return Fail(Broker::kRefused, QStringLiteral("买入数量必须是%1的整数倍").arg(lot));
        const std::int64_t cost = AmountCents(order.priceMilli, order.quantity, true);
        if (cost > account.AvailableCents())
            return Fail(Broker::kRefused, QStringLiteral("可用资金不足"));
        order.frozenCents = cost;
        account.frozenCents += cost;
        return std::nullopt;
    }
    Holding* holding = account.HoldingOf(order.type, order.code);
    const std::int64_t free = holding ? holding->quantity - holding->frozen : 0;
    if (order.quantity > free)
        return Fail(Broker::kRefused, QStringLiteral("可用股份不足"));
    if (order.quantity % lot != 0 && order.quantity != free)
        return Fail(Broker::kRefused, QStringLiteral("卖出数量须为%1的整数倍，零股须一次卖出").arg(lot));
    holding->frozen += order.quantity;
    return std::nullopt;
}

// The scrolling news, answered as Action 80.
TradeFields SpecialInfo(const TradeFields& request)
{
    const bool indices = Upper(Get(request, "HSSTRING")) == "ZSPMD";
    return {{"ACTION", "80"},
            {"ERRORNO", "0"},
            {"GRIDDATA", indices ? "模拟指数播报：沪深两市主要指数以模拟数据运行。\r\n"
                                 : "模拟柜台：本系统所有行情与交易均为模拟数据。\r\n"
                                   "模拟资讯：新股申购、分红派息等安排以公告为准。\r\n"
                                   "温馨提示：股市有风险，投资需谨慎。\r\n"}};
}

// The outcome of a bank transfer, asked by its serial number.
TradeFields TransferOutcome(const Account& account, const TradeFields& request)
{
    const std::string serial = Get(request, "ERRORNO");
    for (const auto& t : account.transfers)
        if (t.number == serial)
            return Done(t.done ? QStringLiteral("转账成功")
                               : QStringLiteral("转账失败：%1").arg(QString::fromStdString(t.note)));
    return Fail(Broker::kRefused, QStringLiteral("没有这笔转账"));
}

} // namespace

Holding* Account::HoldingOf(std::uint16_t type, std::string_view code)
{
    for (auto& holding : holdings)
        if (holding.type == type && holding.code == code)
            return &holding;
    return nullptr;
}

const Holding* Account::HoldingOf(std::uint16_t type, std::string_view code) const
{
    return const_cast<Account*>(this)->HoldingOf(type, code);
}

QString Order::State() const
{
    if (withdrawn)
        return filled > 0 ? QStringLiteral("部分撤单") : QStringLiteral("已撤单");
    if (filled >= quantity)
        return QStringLiteral("全部成交");
    return filled > 0 ? QStringLiteral("部分成交") : QStringLiteral("未成交");
}

std::string Broker::NextNumber(char kind)
{
    return std::string(1, kind) + std::to_string(100000 + ++m_serial);
}

const Security* Broker::Tradable(const Market& market, std::string_view code, std::string_view holderType) const
{
    if (code.empty() || code.size() > 6)
        return nullptr;
    // The holder account's exchange comes first: "1" Shanghai, "2" Shenzhen.
    const std::uint16_t preferred = holderType == "2" ? 0x0200 : holderType == "1" ? 0x0100 : 0;
    const Security* other = nullptr;
    for (const auto& def : market.Markets())
    {
        if (!IsTradableMarket(def.type))
            continue;
        if (const Security* found = market.Find(def.type, code))
        {
            if (preferred == 0 || (def.type & 0x0F00) == preferred)
                return found;
            other = other ? other : found;
        }
    }
    return other;
}

std::string Broker::HolderOf(const Account& account, std::uint16_t type) const
{
    return (type & 0x0F00) == 0x0200 ? account.shenzhen : account.shanghai;
}

TradeFields Broker::Answer(const TradeFields& request, int connection, const Market& market)
{
    const std::string action = Upper(Get(request, "ACTION"));
    std::int64_t number = -1;
    if (!ParseWhole(action, &number))
        number = -1;
    SeedHistory(market);
    Match(market);
    if (auto open = OpenAnswer(number, action, request, connection, market))
        return *open;
    const Account* owner = CheckToken(Get(request, "TOKEN"));
    // Quote screens ask for the Level-2 rights before or without a login:
    // only a logged-in account that holds them is granted them.
    if (number == 20114)
        return {{"ERRORNO", "0"}, {"RIGHT", owner && owner->level2 ? "1" : "0"}};
    if (!owner)
        return Fail(kSessionEnded, QStringLiteral("交易会话已结束，请重新登录"));
    return AccountAnswer(m_accounts[IndexOf(*owner)], number, action, request, market);
}

std::optional<TradeFields> Broker::OpenAnswer(std::int64_t number, const std::string& action,
                                              const TradeFields& request, int connection, const Market& market)
{
    switch (number)
    {
    case 46: // heartbeat
        return TradeFields{};
    case 100:
    case 101:
    case 104:
        return Logins(int(number), request, connection);
    case 200:
        return TradeFields{{"ERRORNO", "0"}, {"GRIDDATA", "代码|名称\r\n0001|模拟证券\r\n"}};
    case 201:
        return BranchList();
    case 207:
    case 208:
    case 209:
        return SavedAccounts(request, int(number));
    case 10120: // push device token
        return Done();
    case 20190: // the quote menu, asked before a login
        return QuoteMenu(request);
    default:
        break;
    }
    if (auto info = InformationAnswer(int(number), request, market)) // served without a login
        return info;
    if (action == "GETSPECIALINFO") // the scrolling news, asked without a login, answered as Action 80
        return SpecialInfo(request);
    return std::nullopt;
}

TradeFields Broker::BranchList() const
{
    std::string grid = "营业部代码|营业部名称\r\n";
    std::set<std::string> branches;
    for (const auto& a : m_accounts)
        if (branches.insert(a.branch).second)
            grid += a.branch + "|模拟营业部" + a.branch + "\r\n";
    return {
        {"ERRORNO", "0"}, {"GRIDDATA", grid}, {"ACCOUNTTYPE", "ZJACCOUNT|资金账号|KHH|客户号"}, {"COMPASSWORD", "0"}};
}

TradeFields Broker::AccountAnswer(Account& account, std::int64_t number, const std::string& action,
                                  const TradeFields& request, const Market& market)
{
    if (action == "BATCHWITHDRAW")
        return Withdraw(account, request);
    if (auto fund = FundAnswer(account, int(number), request, market))
        return *fund;
    if (auto credit = CreditAnswer(account, int(number), request, market))
        return *credit;
    if (auto futures = FuturesAnswer(account, int(number), request, market))
        return *futures;
    if (auto bank = BankAnswer(account, number, request, market))
        return *bank;
    const std::size_t index = IndexOf(account);
    switch (number)
    {
    case 110: // ordinary orders, and the sell kinds the client names apart
    case 350:
    case 351:
        return PlaceOrder(account, request, market, false);
    case 178:
        return Fail(kRefused, QStringLiteral("模拟柜台不办理大宗交易"));
    case 150:
        return Inquire(account, request, market, true);
    case 151:
        return Inquire(account, request, market, false);
    case 116:
        return Funds(account, request, market);
    case 117:
    case 387:
        return Positions(account, request, market);
    case 113:
    case 179:
        return OrderList(index, request, false);
    case 152:
    case 393:
        return OrderList(index, request, true);
    case 114:
        return DealList(index, request, false);
    case 115:
        return DealList(index, request, true);
    case 198:
        return Withdraw(account, request);
    case 122:
        return HolderList(account, request);
    case 112:
    case 173:
    case 186:
    case 205:
    case 432:
        return ChangePassword(account, request);
    case 389:
        return OrderList(index, request, false, true);
    default:
        return Services(account, int(number), request, market);
    }
}

std::optional<TradeFields> Broker::BankAnswer(Account& account, std::int64_t number, const TradeFields& request,
                                              const Market& market)
{
    switch (number)
    {
    case 126:
    case 345:
    case 425:
        return BankTransfer(account, request, market);
    case 128:
    case 346:
    case 427:
        return BankBalance(account, request);
    case 127:
    case 341:
    case 426:
        return TransferList(account, request);
    case 182:
        return TransferOutcome(account, request);
    case 194:
    case 340:
        return TransferAccounts(account, request);
    case 344:
        return MoveBetweenFundAccounts(account, request, market);
    case 197:
        return FundMoves(account, request);
    default:
        return std::nullopt;
    }
}

TradeFields Broker::Logins(int action, const TradeFields& request, int connection)
{
    LoginResult result;
    if (action == 104 && Get(request, "ACCOUNT").empty() && !Get(request, "JYTOKEN").empty())
    {
        // The margin login on the stock login's token alone. One that names
        // its account logs that account in by its password, whoever holds
        // the stock login.
        const Account* owner = CheckToken(Get(request, "JYTOKEN"));
        if (!owner || !owner->margin)
            return Fail(kBadLogin, QStringLiteral("信用账户登录失败"));
        result = Login(owner->account, owner->password, {}, connection);
    }
    else
        result = Login(Get(request, "ACCOUNT"), Get(request, "PASSWORD"), Get(request, "YYBCODE"), connection);
    if (result.errorNo < 0 || !result.account)
        return Fail(result.errorNo, result.message);
    const Account& a = *result.account;
    if ((action == 104 && !a.margin) || (action == 101 && !a.futures))
    {
        Logout(result.token);
        return Fail(kBadLogin,
                    action == 104 ? QStringLiteral("该账号没有信用账户") : QStringLiteral("该账号没有期货账户"));
    }
    std::string list;
    if (!a.shanghai.empty())
        list += "1|" + a.shanghai + "|上海A股|";
    if (!a.shenzhen.empty())
        list += "2|" + a.shenzhen + "|深圳A股|";
    TradeFields reply{{"ERRORNO", "0"},
                      {"TOKEN", result.token},
                      {"FUNDACCOUNT", a.fundAccount},
                      {"USERNAME", Text(a.name)},
                      {"KHBRANCH", a.branch},
                      {"USERCODE", a.account},
                      {"ACCOUNTLIST", list},
                      {"CREDITFUND", a.margin ? "1" : "0"},
                      // The banks the account transfers with: code, name, currency
                      // code and name, and whether the bank wants its password.
                      {"GRIDDATA", BankGrid(a)}};
    if (!a.reservedMessage.empty())
        reply["YLXX"] = a.reservedMessage;
    return reply;
}

TradeFields Broker::SavedAccounts(const TradeFields& request, int action)
{
    auto& saved = m_saved[Get(request, "DEVICEID")];
    const std::string accountText = Get(request, "ACCOUNT");
    if (action == 208)
    {
        const Account* found = Find(accountText);
        if (!found || found->password != Get(request, "PASSWORD") ||
            (!Get(request, "YYBCODE").empty() && Get(request, "YYBCODE") != found->branch))
            return Fail(kBadLogin, QStringLiteral("账号或密码错误"));
        const std::pair<std::string, std::string> entry{found->account, found->branch};
        if (std::find(saved.begin(), saved.end(), entry) == saved.end())
            saved.push_back(entry);
        return Done(QStringLiteral("账号已添加"));
    }
    if (action == 209)
    {
        const auto before = saved.size();
        std::erase_if(saved, [&](const auto& entry)
                      { return entry.first == accountText && entry.second == Get(request, "YYBCODE"); });
        if (saved.size() == before)
            return Fail(kRefused, QStringLiteral("没有这个账号"));
        return Done(QStringLiteral("账号已删除"));
    }
    // Account, type, branch, name, kind and the credit flag per saved account.
    std::string grid = "账号|账号类型|营业部|客户姓名|标志|信用\r\n";
    for (const auto& [account, branch] : saved)
        if (const Account* a = Find(account))
            grid +=
                a->account + "|ZJACCOUNT|" + branch + "|" + Text(a->name) + "|0|" + (a->margin ? "1" : "0") + "\r\n";
    return {{"ERRORNO", "0"}, {"GRIDDATA", grid}};
}

TradeFields Broker::PlaceOrder(Account& account, const TradeFields& request, const Market& market, bool marginAction)
{
    const std::string action = Get(request, "ACTION");
    if (marginAction && !account.margin)
        return Fail(kRefused, QStringLiteral("该账号没有信用账户"));
    const std::string direction = Upper(Get(request, "DIRECTION"));
    bool buy = direction == "B";
    if (action == "350" || action == "351")
        buy = false;
    else if (direction != "B" && direction != "S")
        return Fail(kRefused, QStringLiteral("买卖方向无效"));
    const std::string holderType = Get(request, "WTACCOUNTTYPE");
    const Security* security = Tradable(market, Get(request, "STOCKCODE"), holderType);
    if (!security)
        return Fail(kRefused, QStringLiteral("证券代码不存在或不能交易"));
    const MarketDef& def = market.MarketOf(*security);
    const std::string holder =
        marginAction ? CreditHolderOf(account, security->type) : HolderOf(account, security->type);
    if (holder.empty())
        return Fail(kRefused, QStringLiteral("没有该市场的股东账号"));
    if (const std::string given = Get(request, "WTACCOUNT"); !given.empty() && given != holder)
        return Fail(kRefused, QStringLiteral("股东账号不符"));
    std::int64_t price = 0;
    if (!ParseMilli(Get(request, "PRICE"), &price) || price <= 0)
        return Fail(kRefused, QStringLiteral("委托价格无效"));
    const Quote quote = market.QuoteOf(*security);
    if (auto refusal = CheckPrice(def, quote, price))
        return *refusal;
    std::int64_t quantity = 0;
    // At most a billion shares, so that no amount overflows.
    if (!ParseWhole(Get(request, "VOLUME"), &quantity) || quantity <= 0 || quantity > 1000000000)
        return Fail(kRefused, QStringLiteral("委托数量无效"));
    const int lot = std::max(1, def.lot);

    Order order;
    order.contact = NextNumber('W');
    order.account = IndexOf(account);
    order.date = quote.date;
    order.time = quote.time;
    order.type = security->type;
    order.code = security->code;
    order.name = security->name;
    order.buy = buy;
    order.holder = holder;
    order.priceMilli = price;
    order.quantity = quantity;
    order.credit = marginAction;
    if (marginAction)
    {
        if (auto refusal = ReserveCredit(account, order, request, market, lot))
            return *refusal;
    }
    else if (auto refusal = Reserve(account, order, lot))
        return *refusal;
    m_orders.push_back(order);
    Trade(m_orders.back(), market, market.Now() / Market::kTickSeconds);
    TradeFields reply = Done(QStringLiteral("委托已受理，合同号：%1").arg(QString::fromStdString(order.contact)));
    reply["CONTACTID"] = order.contact;
    return reply;
}

void Broker::Match(const Market& market)
{
    const std::int64_t tick = market.Now() / Market::kTickSeconds;
    for (auto& order : m_orders)
        if (order.Open())
            Trade(order, market, tick);
}

// An open order trades once in each tick of the market: a buy at or above
// the price takes at most the volume offered at the first ask, a sell at or
// below it at most the volume bid at the first bid, at the market's price.
bool Broker::Trade(Order& order, const Market& market, std::int64_t tick)
{
    if (!order.Open() || order.lastTick == tick)
        return false;
    const Security* security = market.Find(order.type, order.code);
    if (!security)
        return false;
    const MarketDef& def = market.MarketOf(*security);
    const Quote quote = market.QuoteOf(*security);
    const std::int64_t price = ToMilli(def, quote.price);
    if (price <= 0 || (order.buy ? order.priceMilli < price : order.priceMilli > price))
        return false;
    const std::int64_t offered =
        order.buy ? quote.askVolume[0] : (quote.bidVolume[0] ? quote.bidVolume[0] : quote.askVolume[0]);
    const std::int64_t quantity = std::min(order.quantity - order.filled, std::max<std::int64_t>(offered, 1));
    order.lastTick = tick;
    Account& account = m_accounts[order.account];
    const std::int64_t cents = AmountCents(price, quantity, false);
    order.filled += quantity;
    order.filledCents += cents;
    if (order.credit)
        FillCredit(account, order, price, quantity, cents);
    else if (order.buy)
    {
        const std::int64_t release = order.Open()
                                         ? std::min(order.frozenCents, AmountCents(order.priceMilli, quantity, true))
                                         : order.frozenCents;
        order.frozenCents -= release;
        account.frozenCents -= release;
        account.cashCents -= cents;
        AddHolding(&account.holdings, order.type, order.code, quantity, price);
    }
    else
    {
        account.cashCents += cents;
        TakeHolding(&account.holdings, order.type, order.code, quantity, true);
    }
    m_deals.push_back(DealFor(order, NextNumber('C'), quote.date, quote.time, price, quantity, cents));
    return true;
}

Deal DealFor(const Order& order, std::string number, int date, int time, std::int64_t priceMilli, std::int64_t quantity,
             std::int64_t cents)
{
    Deal deal;
    deal.number = std::move(number);
    deal.contact = order.contact;
    deal.account = order.account;
    deal.date = date;
    deal.time = time;
    deal.type = order.type;
    deal.code = order.code;
    deal.name = order.name;
    deal.buy = order.buy;
    deal.holder = order.holder;
    deal.priceMilli = priceMilli;
    deal.quantity = quantity;
    deal.cents = cents;
    deal.credit = order.credit;
    return deal;
}

TradeFields Broker::Withdraw(Account& account, const TradeFields& request)
{
    // ",holder,contact;" for each order; the first one also as "CONTACTID".
    std::vector<std::string> contacts;
    const std::string list = Get(request, "COMMBATCHENTRUSTINFO");
    std::size_t at = 0;
    while (at < list.size())
    {
        const auto end = list.find(';', at);
        const std::string entry = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? list.size() : end + 1;
        const auto comma = entry.rfind(',');
        if (comma != std::string::npos && comma + 1 < entry.size())
            contacts.push_back(entry.substr(comma + 1));
    }
    if (contacts.empty() && !Get(request, "CONTACTID").empty())
        contacts.push_back(Get(request, "CONTACTID"));
    if (contacts.empty())
        return Fail(kRefused, QStringLiteral("没有指定要撤的委托"));
    std::vector<Order*> chosen;
    for (const auto& contact : contacts)
    {
        auto it = std::find_if(m_orders.begin(), m_orders.end(),
                               [&](const Order& o) { return o.contact == contact && o.account == IndexOf(account); });
        if (it == m_orders.end())
            return Fail(kRefused, QStringLiteral("委托%1不存在").arg(QString::fromStdString(contact)));
        if (!it->Open())
            return Fail(kRefused, QStringLiteral("委托%1已%2，不能撤单")
                                      .arg(QString::fromStdString(contact),
                                           it->withdrawn ? QStringLiteral("撤单") : QStringLiteral("全部成交")));
        chosen.push_back(&*it);
    }
    for (Order* order : chosen)
    {
        order->withdrawn = true;
        if (order->credit)
            ReleaseCredit(account, *order);
        else if (order->buy)
        {
            account.frozenCents -= order->frozenCents;
            order->frozenCents = 0;
        }
        else if (Holding* holding = account.HoldingOf(order->type, order->code))
            holding->frozen -= order->quantity - order->filled;
    }
    return Done(QStringLiteral("撤单成功"));
}

TradeFields Broker::Inquire(const Account& account, const TradeFields& request, const Market& market, bool buy,
                            bool credit)
{
    const Security* security = Tradable(market, Get(request, "STOCKCODE"), {});
    if (!security)
        return Fail(kRefused, QStringLiteral("证券代码不存在或不能交易"));
    const MarketDef& def = market.MarketOf(*security);
    const Quote quote = market.QuoteOf(*security);
    auto priceText = [&](std::int64_t stored) { return MilliText(ToMilli(def, stored), def.decimals); };
    const std::int64_t price = ToMilli(def, quote.price);
    const std::string holder = credit ? CreditHolderOf(account, security->type) : HolderOf(account, security->type);
    std::int64_t volume = 0;
    if (credit)
        volume = CreditCapacity(account, *security, market, buy, IntOf(request, "CREDITTYPE", 0));
    else if (buy)
    {
        const int lot = std::max(1, def.lot);
        volume = price > 0 ? account.AvailableCents() * 10 / price / lot * lot : 0;
    }
    else if (const Holding* h = account.HoldingOf(security->type, security->code))
        volume = h->quantity - h->frozen;
    // The 24 ladder items: the day's volume, bid 1 and ask 1 with volumes,
    // the previous close, the day's high and low, bids 2 to 5, asks 2 to 5.
    std::vector<std::string> items{std::to_string(quote.volume),
                                   priceText(quote.bid[0]),
                                   std::to_string(quote.bidVolume[0]),
                                   priceText(quote.ask[0]),
                                   std::to_string(quote.askVolume[0]),
                                   priceText(quote.prevClose),
                                   priceText(quote.high),
                                   priceText(quote.low)};
    for (int k = 1; k < 5; ++k)
    {
        items.push_back(priceText(quote.bid[std::size_t(k)]));
        items.push_back(std::to_string(quote.bidVolume[std::size_t(k)]));
    }
    for (int k = 1; k < 5; ++k)
    {
        items.push_back(priceText(quote.ask[std::size_t(k)]));
        items.push_back(std::to_string(quote.askVolume[std::size_t(k)]));
    }
    std::string ladder;
    for (std::size_t i = 0; i < items.size(); ++i)
        ladder += (i ? "|" : "") + items[i];
    const char* holderType = (security->type & 0x0F00) == 0x0200 ? "2" : "1";
    return {
        {"ERRORNO", "0"},
        {"STOCKCODE", security->code},
        {"TITLE", Text(security->name)},
        {"PRICE", MilliText(price, def.decimals)},
        // "VOLUME" tells the client how many decimals its prices have.
        {"VOLUME", std::to_string(def.decimals >= 1 && def.decimals <= 4 ? def.decimals : 2)},
        {"BUYSELL", ladder},
        {"GRIDDATA",
         std::string("股东账号|股东代码类型|可用数量\r\n") +
             (holder.empty() ? "" : holder + "|" + std::string(holderType) + "|" + std::to_string(volume) + "\r\n")}};
}

TradeFields Broker::Funds(const Account& account, const TradeFields& request, const Market& market)
{
    std::int64_t valueCents = 0;
    for (const auto& h : account.holdings)
        if (const Security* s = market.Find(h.type, h.code))
            valueCents += AmountCents(ToMilli(market.MarketOf(*s), market.QuoteOf(*s).price), h.quantity, false);
    Table table;
    const std::string cash = CentsText(account.cashCents), available = CentsText(account.AvailableCents()),
                      frozen = CentsText(account.frozenCents), value = CentsText(valueCents),
                      total = CentsText(account.cashCents + valueCents);
    table.titles = {"币种", "资金余额", "可用资金", "冻结资金", "股票市值", "总资产", "资金账号"};
    table.rows.push_back({kCurrency, cash, available, frozen, value, total, account.fundAccount});
    table.columns = {{"CURRENCYINDEX", "0"}, {"USABLEINDEX", "2"},     {"KYINDEX", "2"},
                     {"FREEZEINDEX", "3"},   {"STOCKVALUEINDEX", "4"}, {"PROPERTYINDEX", "5"}};
    return Page(table, request);
}

TradeFields Broker::Positions(const Account& account, const TradeFields& request, const Market& market, bool credit)
{
    Table table;
    table.titles = {"证券代码", "证券名称", "股票余额", "可用数量", "冻结数量",
                    "成本价",   "当前价",   "最新市值", "盈亏",     "股东账号"};
    table.columns = {{"STOCKINDEX", "0"}, {"STOCKNUMINDEX", "2"},   {"KYINDEX", "3"},
                     {"STOREINDEX", "2"}, {"STOCKVALUEINDEX", "7"}, {"ACCOUNTINDEX", "9"}};
    for (const auto& h : credit ? account.credit.holdings : account.holdings)
    {
        const Security* s = market.Find(h.type, h.code);
        const MarketDef* def = s ? &market.MarketOf(*s) : market.FindMarket(h.type);
        const int decimals = def ? def->decimals : 2;
        const std::int64_t price = s && def ? ToMilli(*def, market.QuoteOf(*s).price) : h.costMilli;
        const std::int64_t value = AmountCents(price, h.quantity, false);
        const std::int64_t cost = AmountCents(h.costMilli, h.quantity, false);
        table.rows.push_back(
            {h.code, s ? Text(s->name) : h.code, std::to_string(h.quantity), std::to_string(h.quantity - h.frozen),
             std::to_string(h.frozen), MilliText(h.costMilli, 3), MilliText(price, decimals), CentsText(value),
             CentsText(value - cost), credit ? CreditHolderOf(account, h.type) : HolderOf(account, h.type)});
    }
    return Page(table, request);
}

TradeFields Broker::OrderList(std::size_t account, const TradeFields& request, bool onlyOpen, bool dated, bool credit)
{
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    Table table;
    table.titles = {"委托时间", "证券代码", "证券名称", "买卖",   "委托价格", "委托数量",
                    "成交数量", "成交均价", "状态",     "合同号", "股东账号", "可撤"};
    const int shift = dated ? 1 : 0;
    if (dated)
        table.titles.insert(table.titles.begin(), "委托日期");
    table.columns = {{"STOCKINDEX", std::to_string(1 + shift)},
                     {"CONTACTINDEX", std::to_string(9 + shift)},
                     {"ACCOUNTINDEX", std::to_string(10 + shift)},
                     {"DRAWINDEX", std::to_string(11 + shift)}};
    if (dated)
        table.columns["DATEINDEX"] = "0";
    // Newest first.
    for (auto it = m_orders.rbegin(); it != m_orders.rend(); ++it)
    {
        const Order& o = *it;
        if (o.account != account || o.credit != credit || (onlyOpen && !o.Open()) || (!dated && o.past) ||
            (dated && ((begin > 0 && o.date < begin) || (end > 0 && o.date > end))))
            continue;
        const std::string average =
            o.filled > 0 ? MilliText((o.filledCents * 10 + o.filled / 2) / o.filled, 3) : std::string("0.000");
        std::vector<std::string> row{TimeText(o.time),
                                     o.code,
                                     Text(o.name),
                                     o.buy ? "买入" : "卖出",
                                     MilliText(o.priceMilli, 3),
                                     std::to_string(o.quantity),
                                     std::to_string(o.filled),
                                     average,
                                     Text(o.State()),
                                     o.contact,
                                     o.holder,
                                     o.Open() ? "1" : "0"};
        if (dated)
            row.insert(row.begin(), std::to_string(o.date));
        table.rows.push_back(std::move(row));
    }
    return Page(table, request);
}

TradeFields Broker::DealList(std::size_t account, const TradeFields& request, bool dated, bool credit)
{
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    Table table;
    if (dated)
        table.titles.push_back("成交日期");
    const std::size_t shift = dated ? 1 : 0;
    for (const char* title : {"成交时间", "证券代码", "证券名称", "买卖", "成交价格", "成交数量", "成交金额",
                              "成交编号", "合同号", "股东账号"})
        table.titles.push_back(title);
    table.columns = {{"STOCKINDEX", std::to_string(1 + shift)},
                     {"DEALNOINDEX", std::to_string(7 + shift)},
                     {"CONTACTINDEX", std::to_string(8 + shift)},
                     {"ACCOUNTINDEX", std::to_string(9 + shift)}};
    if (dated)
        table.columns["DATEINDEX"] = "0";
    for (auto it = m_deals.rbegin(); it != m_deals.rend(); ++it)
    {
        const Deal& d = *it;
        if (d.account != account || d.credit != credit || (!dated && d.past) ||
            (dated && ((begin > 0 && d.date < begin) || (end > 0 && d.date > end))))
            continue;
        std::vector<std::string> row;
        if (dated)
            row.push_back(std::to_string(d.date));
        for (std::string cell :
             {TimeText(d.time), d.code, Text(d.name), std::string(d.buy ? "买入" : "卖出"), MilliText(d.priceMilli, 3),
              std::to_string(d.quantity), CentsText(d.cents), d.number, d.contact, d.holder})
            row.push_back(std::move(cell));
        table.rows.push_back(std::move(row));
    }
    return Page(table, request);
}

TradeFields Broker::HolderList(const Account& account, const TradeFields& request)
{
    Table table;
    table.titles = {"股东账号", "市场", "客户姓名", "资金账号"};
    table.columns = {{"ACCOUNTINDEX", "0"}};
    if (!account.shanghai.empty())
        table.rows.push_back({account.shanghai, "上海A股", Text(account.name), account.fundAccount});
    if (!account.shenzhen.empty())
        table.rows.push_back({account.shenzhen, "深圳A股", Text(account.name), account.fundAccount});
    return Page(table, request);
}

TradeFields Broker::TransferList(const Account& account, const TradeFields& request)
{
    const int begin = IntOf(request, "BANKBEGINDATE", 0);
    const int end = IntOf(request, "BANKENDDATE", 0);
    // The margin account's transfers (426) are listed apart from the others.
    const bool credit = Get(request, "ACTION") == "426";
    Table table;
    table.titles = {"转账日期", "转账时间", "流水号", "业务", "金额", "币种", "状态", "备注"};
    for (auto it = account.transfers.rbegin(); it != account.transfers.rend(); ++it)
    {
        if (!it->toFundAccount.empty() || it->credit != credit || (begin > 0 && it->date < begin) ||
            (end > 0 && it->date > end))
            continue;
        table.rows.push_back({std::to_string(it->date), TimeText(it->time), it->number,
                              it->toSecurities ? "银行转证券" : "证券转银行", CentsText(it->cents), it->currency,
                              it->done ? "成功" : "失败", it->note.empty() ? " " : it->note});
    }
    return Page(table, request);
}

TradeFields Broker::ChangePassword(Account& account, const TradeFields& request)
{
    // One password serves trading and funds here; there is no communication
    // or service password.
    const std::string action = Get(request, "ACTION");
    if (action == "205" || action == "186")
        return Fail(kRefused, QStringLiteral("模拟柜台没有此类密码"));
    if (Get(request, "PASSWORD") != account.password)
        return Fail(kRefused, QStringLiteral("原密码错误"));
    const std::string fresh = Get(request, "NEWPASSWORD");
    if (fresh.size() < 6 || fresh.find_first_not_of("0123456789") != std::string::npos)
        return Fail(kRefused, QStringLiteral("新密码须为六位以上数字"));
    account.password = fresh;
    return Done(QStringLiteral("密码已修改"));
}

} // namespace sim
