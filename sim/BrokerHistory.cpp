// The demonstration accounts' past: one filled order and its deal on each of
// their last trading days before today, at the day's close, a bank transfer
// every third day and, for a holder of open-end funds, a fund order each day
// (sim/BrokerFunds.cpp). Made once from the market's own day bars, so
// dated queries have pages to show; the balances stay as configured.
#include "sim/Broker.h"
#include "sim/BrokerText.h"
#include "sim/Market.h"

#include <algorithm>

namespace sim
{

using namespace brokertext;

namespace
{

// The account's holdings that trade here, else the first Shanghai share.
std::vector<const Security*> TradedBy(const Account& account, const Market& market)
{
    std::vector<const Security*> traded;
    for (const Holding& h : account.holdings)
        if (const Security* s = market.Find(h.type, h.code))
            traded.push_back(s);
    if (traded.empty())
        if (const Security* s = market.Find(0x1101, "600000"))
            traded.push_back(s);
    return traded;
}

// The deal that filled a past order, five seconds after it.
Deal DealOf(const Order& order, std::string number)
{
    // Five seconds after the order, whose time (HHMMSS) is on the minute.
    Deal deal = DealFor(order, std::move(number), order.date, order.time + 5, order.priceMilli, order.quantity,
                        order.filledCents);
    deal.past = true;
    return deal;
}

// A bank transfer of a past day, done at half past two.
Transfer PastTransfer(std::string number, int date, int day)
{
    Transfer transfer;
    transfer.number = std::move(number);
    transfer.date = date;
    transfer.time = 143000;
    transfer.toSecurities = day % 2 == 1;
    transfer.cents = std::int64_t(1000000) * (1 + day % 4);
    transfer.done = true;
    return transfer;
}

} // namespace

// The order of a past day, filled at the day's close.
Order Broker::PastOrder(const Account& account, std::size_t index, const Security& security, const MarketDef& def,
                        const DayBar& bar, int day)
{
    Order order;
    order.contact = NextNumber('W');
    order.account = index;
    order.date = bar.date;
    order.time = (10 + day % 5) * 10000 + (day * 7 % 60) * 100; // 10:00 to 14:59
    order.type = security.type;
    order.code = security.code;
    order.name = security.name;
    order.buy = day % 2 == 0;
    order.holder = HolderOf(account, security.type);
    order.priceMilli = std::int64_t(bar.close) * 1000 / std::max(1, def.priceUnit);
    order.quantity = std::int64_t{100} * (1 + day % 4);
    order.filled = order.quantity;
    order.filledCents = AmountCents(order.priceMilli, order.quantity, false);
    order.past = true;
    return order;
}

void Broker::SeedHistory(const Market& market)
{
    if (m_bSeeded)
        return;
    m_bSeeded = true;
    std::vector<Order> orders;
    std::vector<Deal> deals;
    for (std::size_t index = 0; index < m_accounts.size(); ++index)
    {
        Account& account = m_accounts[index];
        if (account.history <= 0)
            continue;
        const std::vector<const Security*> traded = TradedBy(account, market);
        if (traded.empty())
            continue;
        std::vector<Transfer> transfers;
        for (int day = account.history; day >= 1; --day)
        {
            const Security& security = *traded[std::size_t(day) % traded.size()];
            const auto bars = market.DayBars(security, day + 1);
            if (int(bars.size()) <= day)
                continue;
            const DayBar& bar = bars.front(); // oldest first: the last is today
            Order order = PastOrder(account, index, security, market.MarketOf(security), bar, day);
            Deal deal = DealOf(order, NextNumber('C'));
            orders.push_back(std::move(order));
            deals.push_back(std::move(deal));
            if (day % 3 == 0)
                transfers.push_back(PastTransfer(NextNumber('Z'), bar.date, day));
        }
        account.transfers.insert(account.transfers.begin(), transfers.begin(), transfers.end());
    }
    // The past comes before anything done today.
    m_orders.insert(m_orders.begin(), orders.begin(), orders.end());
    m_deals.insert(m_deals.begin(), deals.begin(), deals.end());
    SeedFundHistory(market);
}

} // namespace sim
