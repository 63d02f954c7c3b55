// The credit side of a margin account: orders paid from its own money, from
// the credit line or with borrowed shares, the contracts they open and what
// repays them, the collateral moved in and out, votes, and the credit
// queries.
#include "sim/Broker.h"
#include "sim/BrokerText.h"
#include "sim/Market.h"

#include <algorithm>

namespace sim
{
namespace
{

using namespace brokertext;

// The shares the broker can lend of each target security.
constexpr std::int64_t kLendingPool = 100000;

// Odd values are buys and even values are sells; ReserveCredit checks an order's side by that
// parity and uses the first and last members as range bounds, so a new type must keep both
// patterns.
enum CreditType
{
    CollateralBuy = 1,
    CollateralSell = 2,
    FinancedBuy = 3,
    ShortSell = 4,
    BuyToReturn = 5,
    SellToRepay = 6,
};

// Shanghai and Shenzhen A shares are both financing and lending targets and
// count as collateral.
bool IsCreditTarget(std::uint16_t type)
{
    return type == 0x1101 || type == 0x1201;
}

std::int64_t LentShares(const Credit& credit, std::uint16_t type, const std::string& code)
{
    return credit.OwedShares(type, code);
}

// Repays financing contracts, oldest first, with up to cents; what is left.
std::int64_t RepayCents(Credit& credit, std::int64_t cents)
{
    // ContractOf appends new contracts at the end, so walking from the front repays the oldest
    // first. With 500 cents against contracts owing 300 and 400, the first takes 300, the second
    // 200, and 0 is returned.
    for (auto& contract : credit.contracts)
    {
        if (cents <= 0)
            break;
        // Capping the part at what the contract owes carries the excess to the next contract
        // instead of overpaying this one.
        const std::int64_t part = std::min(cents, contract.OwedCents());
        contract.repaidCents += part;
        cents -= part;
    }
    return cents;
}

// Returns borrowed shares of the security, oldest contract first; what is
// left of the quantity.
std::int64_t ReturnShares(Credit& credit, std::uint16_t type, const std::string& code, std::int64_t quantity)
{
    for (auto& contract : credit.contracts)
    {
        if (quantity <= 0)
            break;
        // Both type and code must match, because a code alone does not identify a security here.
        if (contract.type != type || contract.code != code)
            continue;
        const std::int64_t part = std::min(quantity, contract.OwedShares());
        contract.returned += part;
        quantity -= part;
    }
    // A quantity above the debt comes back as a positive remainder; FillCredit books that
    // remainder as shares the account keeps.
    return quantity;
}

// Finds the contract an order opened, or opens it on the order's first fill, so that several
// partial fills add up on one contract. The returned reference points into the vector and stays
// valid only until another contract is appended.
CreditContract& ContractOf(Credit& credit, const Order& order, bool financing)
{
    for (auto& contract : credit.contracts)
        if (contract.number == order.contact && contract.financing == financing)
            return contract;
    CreditContract contract;
    contract.number = order.contact;
    contract.date = order.date;
    contract.financing = financing;
    contract.type = order.type;
    contract.code = order.code;
    contract.name = order.name;
    credit.contracts.push_back(contract);
    return credit.contracts.back();
}

// Market values worked out on demand by FiguresOf and not stored in the account. Cash is not part
// of valueCents, which is why AssetsCents needs the account as an argument.
struct CreditFigures
{
    std::int64_t valueCents = 0;   // the collateral at today's prices
    std::int64_t lendingCents = 0; // the borrowed shares at today's prices
    std::int64_t debtCents = 0;    // what financing still owes
    std::int64_t AssetsCents(const Credit& c) const { return c.cashCents + valueCents; }
    std::int64_t LiabilitiesCents() const { return debtCents + lendingCents; }
};

// Revalues the account from its holdings and contracts. A security the market does not know adds
// nothing to either side, so the totals cover just those that are found.
CreditFigures FiguresOf(const Credit& credit, const Market& market)
{
    CreditFigures f;
    for (const auto& h : credit.holdings)
        if (const Security* s = market.Find(h.type, h.code))
            f.valueCents += AmountCents(PriceMilli(market, *s), h.quantity, false);
    // The market is searched only for contracts that still owe shares; for the others the pointer
    // is null and the body is skipped.
    for (const auto& contract : credit.contracts)
        if (const Security* s = contract.OwedShares() > 0 ? market.Find(contract.type, contract.code) : nullptr)
            f.lendingCents += AmountCents(PriceMilli(market, *s), contract.OwedShares(), false);
    f.debtCents = credit.DebtCents();
    return f;
}

// The maintenance ratio: assets over liabilities, "-" without liabilities.
std::string RatioText(const Credit& credit, const CreditFigures& f)
{
    const std::int64_t liabilities = f.LiabilitiesCents();
    // This return also keeps the division below from dividing by zero.
    if (liabilities <= 0)
        return "-";
    // Multiplying first keeps two decimals in integer arithmetic: assets of 30,000,000 cents over
    // liabilities of 10,000,000 give 30000, which is 300.00 percent. Further digits are cut off,
    // not rounded.
    const std::int64_t basis = f.AssetsCents(credit) * 10000 / liabilities; // hundredths of a percent
    return CentsText(basis) + "%";
}

} // namespace

std::int64_t Credit::DebtCents() const
{
    std::int64_t debt = 0;
    // Repaid contracts stay in the list, since the functions here append contracts but do not
    // remove them, so the sum runs over the whole history.
    for (const auto& contract : contracts)
        debt += contract.OwedCents();
    return debt;
}

// Sums over contracts because one security may have been sold short by several orders, each with
// its own contract.
std::int64_t Credit::OwedShares(std::uint16_t type, const std::string& code) const
{
    std::int64_t owed = 0;
    for (const auto& contract : contracts)
        if (contract.type == type && contract.code == code)
            owed += contract.OwedShares();
    return owed;
}

// Reads a comma-separated list such as 600000:0x1101:200:10.5 and appends to the vector without
// clearing it. It stops at the first bad entry and returns false, with the entries before it
// already appended.
bool ParseHoldings(const QString& text, std::vector<Holding>* holdings)
{
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        const QStringList parts = item.trimmed().split(QLatin1Char(':'));
        Holding h;
        bool typeOk = false, quantityOk = false;
        if (parts.size() == 4)
        {
            h.code = parts[0].toStdString();
            // Base 0 lets the prefix choose the number base, so the type may be written in
            // hexadecimal with 0x or in decimal.
            h.type = static_cast<std::uint16_t>(parts[1].toUInt(&typeOk, 0));
            h.quantity = parts[2].toLongLong(&quantityOk);
        }
        // The order of the tests matters: the two flags are set only when there are four parts, so
        // parts[3] is reached only if it exists.
        if (!typeOk || !quantityOk || h.code.empty() || h.code.size() > 6 || h.quantity < 0 ||
            !ParseMilli(parts[3].toStdString(), &h.costMilli))
            return false;
        holdings->push_back(std::move(h));
    }
    return true;
}

// Has three outcomes: nullopt when the key is not a credit key, true when the value was stored,
// and false with the reason in why when the key is known but its value is bad.
std::optional<bool> ParseCreditKey(const QString& key, const QString& value, Credit* credit, QString* why)
{
    const std::string text = value.toStdString();
    if (key == QLatin1String("creditcash") || key == QLatin1String("creditlimit"))
    {
        // Both amount keys share one parse and one check; the pointer picks the field that
        // receives the result.
        std::int64_t* cents = key == QLatin1String("creditcash") ? &credit->cashCents : &credit->limitCents;
        if (ParseCents(text, cents) && *cents >= 0)
            return true;
        *why = QStringLiteral("%1 is not an amount: %2").arg(key, value);
        return false;
    }
    if (key == QLatin1String("creditshanghai"))
        credit->shanghai = text;
    else if (key == QLatin1String("creditshenzhen"))
        credit->shenzhen = text;
    else if (key == QLatin1String("creditholdings"))
    {
        if (ParseHoldings(value, &credit->holdings))
            return true;
        *why = QStringLiteral("credit holdings are not code:type:quantity:price: %1").arg(value);
        return false;
    }
    else
        return std::nullopt;
    return true;
}

// Adds shares to a holding, or opens one, and keeps the cost as the average weighted by quantity.
void AddHolding(std::vector<Holding>* holdings, std::uint16_t type, const std::string& code, std::int64_t quantity,
                std::int64_t priceMilli)
{
    // FillCredit passes 0 when a purchase went entirely into returning borrowed shares; leaving
    // here avoids an empty holding and a zero divisor below.
    if (quantity <= 0)
        return;
    auto it = std::find_if(holdings->begin(), holdings->end(),
                           [&](const Holding& h) { return h.type == type && h.code == code; });
    if (it == holdings->end())
    {
        holdings->push_back({code, type, 0, 0, 0});
        // The iterator is taken anew because push_back may have moved the elements.
        it = holdings->end() - 1;
    }
    const std::int64_t total = it->quantity + quantity;
    // Adding half the total rounds to the nearest thousandth. 100 shares at 10000 plus 200 at
    // 10100 give (1000000 + 2020000 + 150) / 300 = 10067. The old quantity is needed here, so it
    // is replaced only afterwards.
    it->costMilli = (it->costMilli * it->quantity + priceMilli * quantity + total / 2) / total;
    it->quantity = total;
}

// Removes shares and drops the holding once it is empty, which invalidates iterators and
// references into the vector. The quantity is not checked against what is held; callers do that
// first.
void TakeHolding(std::vector<Holding>* holdings, std::uint16_t type, const std::string& code, std::int64_t quantity,
                 bool wasFrozen)
{
    auto it = std::find_if(holdings->begin(), holdings->end(),
                           [&](const Holding& h) { return h.type == type && h.code == code; });
    if (it == holdings->end())
        return;
    // Shares sold by an order were frozen when it was accepted, so the freeze must shrink with
    // them. Transfers and stock returns freeze nothing and pass false.
    if (wasFrozen)
        it->frozen -= quantity;
    it->quantity -= quantity;
    if (it->quantity <= 0)
        holdings->erase(it);
}

std::string Broker::CreditHolderOf(const Account& account, std::uint16_t type) const
{
    // The mask keeps the third hexadecimal digit from the right: 0x1201 gives 0x0200 and selects
    // Shenzhen, while 0x1101 gives 0x0100 and falls to Shanghai, as does any other value.
    return (type & 0x0F00) == 0x0200 ? account.credit.shenzhen : account.credit.shanghai;
}

// Dispatches the credit actions. A nullopt says the action is not one of them, which differs from
// a refusal, itself an answer.
std::optional<TradeFields> Broker::CreditAnswer(Account& account, int action, const TradeFields& request,
                                                const Market& market)
{
    // The list and the switch must be changed together: an action missing here never reaches its
    // case, and one listed without a case falls to the default, as 441 does on purpose of the
    // holder list.
    static constexpr int kActions[] = {400, 401, 402, 403, 404, 405, 406, 407, 408, 412, 414, 415, 416,
                                       421, 422, 428, 429, 430, 431, 433, 437, 438, 439, 440, 441};
    if (std::find(std::begin(kActions), std::end(kActions), action) == std::end(kActions))
        return std::nullopt;
    // Checked after the list, so that other actions on an ordinary account still get nullopt
    // rather than this refusal.
    if (!account.margin)
        return Fail(kRefused, QStringLiteral("该账号没有信用账户"));
    const std::size_t index = IndexOf(account);
    switch (action)
    {
    case 400:
        return PlaceOrder(account, request, market, true);
    case 401:
    case 431:
        return Withdraw(account, request);
    case 402:
    case 406:
        return CreditFunds(account, request, market, action == 406);
    case 403:
    case 416:
        return Positions(account, request, market, true);
    case 404:
        return OrderList(index, request, false, false, true);
    case 405:
        return DealList(index, request, false, true);
    case 412:
    case 433:
        return DealList(index, request, true, true);
    case 407:
        return CreditContracts(account, request, 1);
    case 408:
        return CreditContracts(account, request, 2);
    case 439:
        return CreditContracts(account, request, 0);
    case 414:
    case 415:
    case 438:
        return CreditTargets(account, request, market, action);
    case 421:
        return CashRepayment(account, request);
    case 422:
        return StockReturn(account, request, market);
    case 428:
    case 429:
        return Inquire(account, request, market, action == 428, true);
    case 430:
        return CollateralTransfer(account, request, market);
    case 437:
        return CreditAssets(account, request, market);
    case 440:
        return CastVote(account, request, market);
    default:
        return CreditHolders(account, request);
    }
}

// Checks a credit order and sets aside what it will use: cash, financing room or shares. A nullopt
// means accepted. Each amount is frozen only after the checks of its branch have passed, so a
// refusal leaves nothing to undo.
std::optional<TradeFields> Broker::ReserveCredit(Account& account, Order& order, const TradeFields& request,
                                                 const Market& /*market*/, int lot)
{
    Credit& credit = account.credit;
    const int type = IntOf(request, "CREDITTYPE", 0);
    // The default 0 lies below the first type and is refused. The parity test then rejects a
    // mismatch, such as type 3, a buy, on a sell order.
    if (type < CollateralBuy || type > SellToRepay || (type % 2 == 1) != order.buy)
        return Fail(kRefused, QStringLiteral("信用交易类型无效"));
    order.creditType = type;
    const bool target = IsCreditTarget(order.type);
    if (order.buy)
    {
        if (order.quantity % lot != 0)
            return Fail(kRefused, QStringLiteral("买入数量必须是%1的整数倍").arg(lot));
        // The cost is taken at the order's own price; FillCredit computes its partial releases
        // with the same call.
        const std::int64_t cost = AmountCents(order.priceMilli, order.quantity, true);
        if (type == FinancedBuy)
        {
            if (!target)
                return Fail(kRefused, QStringLiteral("该证券不是融资标的"));
            if (cost > credit.FinancingRoomCents())
                return Fail(kRefused, QStringLiteral("融资额度不足"));
            // Financed orders freeze room in the credit line and leave the account's cash alone,
            // so the two frozen totals are kept apart.
            credit.financeFrozenCents += cost;
        }
        else
        {
            // Some debt in the security is enough; the order may be larger than the debt, and the
            // surplus becomes a holding when it fills.
            if (type == BuyToReturn && credit.OwedShares(order.type, order.code) <= 0)
                return Fail(kRefused, QStringLiteral("没有该证券的融券负债"));
            if (cost > credit.AvailableCents())
                return Fail(kRefused, QStringLiteral("可用资金不足"));
            credit.frozenCents += cost;
        }
        // The order remembers its own share of the frozen total, so that fills and cancellation
        // can give back exactly that much.
        order.frozenCents = cost;
        return std::nullopt;
    }
    if (type == ShortSell)
    {
        if (!target)
            return Fail(kRefused, QStringLiteral("该证券不是融券标的"));
        if (order.quantity % lot != 0)
            return Fail(kRefused, QStringLiteral("融券卖出数量必须是%1的整数倍").arg(lot));
        // A short sale becomes a contract only when it fills, so the unfilled rest of open short
        // orders has to be counted separately. With 30000 shares owed and 20000 pending, at most
        // 50000 of the pool of 100000 remain.
        std::int64_t pending = 0;
        for (const Order& o : m_orders)
            if (o.Open() && o.credit && o.creditType == ShortSell && o.type == order.type && o.code == order.code)
                pending += o.quantity - o.filled;
        if (order.quantity > kLendingPool - LentShares(credit, order.type, order.code) - pending)
            return Fail(kRefused, QStringLiteral("可融券数量不足"));
        return std::nullopt;
    }
    Holding* holding = nullptr;
    for (auto& h : credit.holdings)
        if (h.type == order.type && h.code == order.code)
            holding = &h;
    // Without a holding the free quantity is 0, so any positive order is refused before the
    // pointer is used.
    const std::int64_t free = holding ? holding->quantity - holding->frozen : 0;
    if (order.quantity > free)
        return Fail(kRefused, QStringLiteral("可用股份不足"));
    // An odd lot may be sold only by selling everything free. With a lot of 100 and 250 shares
    // free, 200 and 250 pass, while 50 and 150 are refused.
    if (order.quantity % lot != 0 && order.quantity != free)
        return Fail(kRefused, QStringLiteral("卖出数量须为%1的整数倍，零股须一次卖出").arg(lot));
    // The shares stay in the holding but cannot be promised twice; fills through TakeHolding and
    // ReleaseCredit lift the freeze.
    holding->frozen += order.quantity;
    return std::nullopt;
}

// Books one fill: quantity and cents belong to this fill alone, not to the whole order. The
// order's state must already include the fill, since Open() decides how much is released.
void Broker::FillCredit(Account& account, Order& order, std::int64_t priceMilli, std::int64_t quantity,
                        std::int64_t cents)
{
    Credit& credit = account.credit;
    if (order.buy)
    {
        // A fill of an order still open releases its part at the order's price, capped by what is
        // left. The fill that closes the order releases the entire rest, so rounding differences
        // between the parts do not stay frozen.
        const std::int64_t release = order.Open()
                                         ? std::min(order.frozenCents, AmountCents(order.priceMilli, quantity, true))
                                         : order.frozenCents;
        order.frozenCents -= release;
        std::int64_t kept = quantity;
        if (order.creditType == FinancedBuy)
        {
            credit.financeFrozenCents -= release;
            // The broker pays, so cash is untouched: the frozen room turns into debt on the
            // contract, and the shares below still go into the holdings.
            CreditContract& contract = ContractOf(credit, order, true);
            contract.cents += cents;
            contract.quantity += quantity;
        }
        else
        {
            credit.frozenCents -= release;
            // Cash falls by what the fill really cost, while the freeze falls by the amount at the
            // order's price; a cheaper fill thus leaves the difference available.
            credit.cashCents -= cents;
            // Bought shares settle the debt first. Buying 500 while owing 300 returns 300 and
            // keeps 200.
            if (order.creditType == BuyToReturn)
                kept = ReturnShares(credit, order.type, order.code, quantity);
        }
        AddHolding(&credit.holdings, order.type, order.code, kept, priceMilli);
        return;
    }
    if (order.creditType == ShortSell)
    {
        // Borrowed shares never enter the holdings; the sale leaves a debt in shares on the
        // contract and its proceeds in cash.
        CreditContract& contract = ContractOf(credit, order, false);
        contract.quantity += quantity;
        contract.cents += cents;
        credit.cashCents += cents;
        return;
    }
    TakeHolding(&credit.holdings, order.type, order.code, quantity, true);
    // Proceeds go to the financing debt first and only the remainder reaches cash: 1000 cents
    // against a debt of 600 add 400.
    credit.cashCents += order.creditType == SellToRepay ? RepayCents(credit, cents) : cents;
}

// Gives back what the unfilled part of an order still has reserved; earlier fills have already
// released their own parts.
void Broker::ReleaseCredit(Account& account, Order& order)
{
    Credit& credit = account.credit;
    if (order.buy)
    {
        (order.creditType == FinancedBuy ? credit.financeFrozenCents : credit.frozenCents) -= order.frozenCents;
        // Clearing the amount means a second release of the same buy order subtracts nothing.
        order.frozenCents = 0;
        return;
    }
    // A short sale froze nothing in the account; ReserveCredit stops counting it as soon as the
    // order is no longer open.
    if (order.creditType == ShortSell)
        return;
    for (auto& h : credit.holdings)
        if (h.type == order.type && h.code == order.code)
            h.frozen -= order.quantity - order.filled;
}

// Answers how many shares could be traded now at the market's price, without reserving anything.
std::int64_t Broker::CreditCapacity(const Account& account, const Security& security, const Market& market, bool buy,
                                    int creditType) const
{
    const Credit& credit = account.credit;
    const std::int64_t price = PriceMilli(market, security);
    // A lot of at least 1 keeps the division below from dividing by zero.
    const int lot = std::max(1, market.MarketOf(security).lot);
    std::int64_t free = 0;
    for (const auto& h : credit.holdings)
        if (h.type == security.type && h.code == security.code)
            free = h.quantity - h.frozen;
    // Cents times 10 are thousandths, the unit of the price. 250000 cents at 9990 pay for 250
    // shares, which a lot of 100 rounds down to 200. A negative amount or a missing price gives 0.
    auto affordable = [&](std::int64_t cents)
    { return price > 0 ? std::max<std::int64_t>(0, cents) * 10 / price / lot * lot : 0; };
    if (buy)
    {
        if (creditType == FinancedBuy)
            return IsCreditTarget(security.type) ? affordable(credit.FinancingRoomCents()) : 0;
        if (creditType == 0) // the stock return: borrowed shares the collateral can give back
            return std::min(free, credit.OwedShares(security.type, security.code));
        return affordable(credit.AvailableCents());
    }
    if (creditType == ShortSell)
        return IsCreditTarget(security.type)
                   ? std::max<std::int64_t>(0, kLendingPool - LentShares(credit, security.type, security.code))
                   : 0;
    // The other sells are limited by free shares. StockReturn uses this path too and compares with
    // the debt itself.
    return free;
}

TradeFields Broker::CreditFunds(const Account& account, const TradeFields& request, const Market& market,
                                bool byCurrency)
{
    const Credit& c = account.credit;
    const CreditFigures f = FiguresOf(c, market);
    const std::string cash = CentsText(c.cashCents), available = CentsText(c.AvailableCents()),
                      value = CentsText(f.valueCents), assets = CentsText(f.AssetsCents(c)),
                      net = CentsText(f.AssetsCents(c) - f.LiabilitiesCents()), debt = CentsText(f.debtCents);
    Table table;
    if (byCurrency)
    {
        // The assets and liabilities of each currency, with what is due.
        table.titles = {"币种",     "币种代码", "资金账号", "资金余额", "可用资金", "需还款额",
                        "融资负债", "融券负债", "证券市值", "总资产",   "净资产"};
        table.rows.push_back({kCurrency, kCurrencyCode, account.fundAccount, cash, available, debt, debt,
                              CentsText(f.lendingCents), value, assets, net});
        // The columns name positions in the titles, counted from 0, so moving a title means
        // changing the number here; available funds, at 4, serve two names.
        table.columns = {{"CURRENCYINDEX", "0"}, {"MONEYTYPECODE", "1"}, {"ZJACCOUNTINDEX", "2"},
                         {"MONEYUSABLE", "4"},   {"KYINDEX", "4"},       {"ZFZINDEX", "5"}};
    }
    else
    {
        table.titles = {"币种",     "资金余额", "维持担保比例", "可用资金", "冻结资金",
                        "证券市值", "总资产",   "负债总额",     "净资产"};
        table.rows.push_back({kCurrency, cash, RatioText(c, f), available, CentsText(c.frozenCents), value, assets,
                              CentsText(f.LiabilitiesCents()), net});
        table.columns = {{"KYINDEX", "3"}};
    }
    return Page(table, request);
}

// Kind 1 lists financing contracts, 2 short sales and any other value both, in a layout with an
// extra column for the contract type.
TradeFields Broker::CreditContracts(const Account& account, const TradeFields& request, int kind)
{
    Table table;
    if (kind == 1)
        table.titles = {"合同号",   "开仓日期", "证券代码", "证券名称", "买入数量",
                        "融资金额", "已还金额", "未还金额", "状态"};
    else if (kind == 2)
        table.titles = {"合同号",   "开仓日期", "证券代码", "证券名称", "融券数量",
                        "已还数量", "未还数量", "卖出金额", "状态"};
    else
        table.titles = {"合同号",   "合约类型", "开仓日期", "证券代码", "证券名称",
                        "合约数量", "合约金额", "未还金额", "未还数量", "状态"};
    // That extra column moves the security code from position 2 to 3.
    table.columns = {{"STOCKINDEX", kind == 0 ? "3" : "2"}};
    // Contracts are stored oldest first, so the reverse walk shows the newest at the top.
    for (auto it = account.credit.contracts.rbegin(); it != account.credit.contracts.rend(); ++it)
    {
        const CreditContract& k = *it;
        if ((kind == 1 && !k.financing) || (kind == 2 && k.financing))
            continue;
        const std::string state = k.Closed() ? "已了结" : "未了结";
        const std::string date = std::to_string(k.date), name = Text(k.name);
        if (kind == 1)
            table.rows.push_back({k.number, date, k.code, name, std::to_string(k.quantity), CentsText(k.cents),
                                  CentsText(k.repaidCents), CentsText(k.OwedCents()), state});
        else if (kind == 2)
            table.rows.push_back({k.number, date, k.code, name, std::to_string(k.quantity), std::to_string(k.returned),
                                  std::to_string(k.OwedShares()), CentsText(k.cents), state});
        else
            table.rows.push_back({k.number, k.financing ? "融资" : "融券", date, k.code, name,
                                  std::to_string(k.quantity), CentsText(k.cents), CentsText(k.OwedCents()),
                                  std::to_string(k.OwedShares()), state});
    }
    return Page(table, request);
}

// One walk over the market's securities serves three lists: 414 adds the shares held as
// collateral, 415 the financing and short-sale ratios, and 438 the shares that can still be lent.
TradeFields Broker::CreditTargets(const Account& account, const TradeFields& request, const Market& market, int action)
{
    Table table;
    if (action == 414)
        table.titles = {"证券代码", "证券名称", "折算率", "持有数量"};
    else if (action == 415)
        table.titles = {"证券代码", "证券名称", "融资比例", "融券比例", "状态"};
    else
        table.titles = {"证券代码", "证券名称", "可融数量", "融券比例"};
    table.columns = {{"STOCKINDEX", "0"}};
    const Credit& credit = account.credit;
    for (const Security& s : market.Securities())
    {
        if (!IsCreditTarget(s.type))
            continue;
        const std::string name = Text(s.name);
        if (action == 414)
        {
            std::int64_t held = 0;
            // The full quantity is shown, shares frozen by open sell orders included.
            for (const auto& h : credit.holdings)
                if (h.type == s.type && h.code == s.code)
                    held = h.quantity;
            table.rows.push_back({s.code, name, "0.70", std::to_string(held)});
        }
        else if (action == 415)
            table.rows.push_back({s.code, name, "1.00", "1.00", "正常"});
        else
            table.rows.push_back(
                {s.code, name, std::to_string(kLendingPool - LentShares(credit, s.type, s.code)), "1.00"});
    }
    return Page(table, request);
}

TradeFields Broker::CreditAssets(const Account& account, const TradeFields& request, const Market& market)
{
    const Credit& c = account.credit;
    const CreditFigures f = FiguresOf(c, market);
    Table table;
    table.titles = {"资产总值", "现金资产", "证券市值",     "负债总额", "融资负债",
                    "融券负债", "净资产",   "维持担保比例", "授信额度", "可用融资额度"};
    table.rows.push_back({CentsText(f.AssetsCents(c)), CentsText(c.cashCents), CentsText(f.valueCents),
                          CentsText(f.LiabilitiesCents()), CentsText(f.debtCents), CentsText(f.lendingCents),
                          CentsText(f.AssetsCents(c) - f.LiabilitiesCents()), RatioText(c, f), CentsText(c.limitCents),
                          CentsText(std::max<std::int64_t>(0, c.FinancingRoomCents()))});
    // The room is shown as no less than 0, whereas net assets above may be negative.
    return Page(table, request);
}

TradeFields Broker::CreditHolders(const Account& account, const TradeFields& request)
{
    Table table;
    table.titles = {"股东代码类型", "股东账号", "市场", "客户姓名"};
    table.columns = {{"ACCOUNTINDEX", "1"}};
    // A market without a holder number gets no row, so the table may be empty.
    if (!account.credit.shanghai.empty())
        table.rows.push_back({"1", account.credit.shanghai, "上海A股", Text(account.name)});
    if (!account.credit.shenzhen.empty())
        table.rows.push_back({"2", account.credit.shenzhen, "深圳A股", Text(account.name)});
    return Page(table, request);
}

// Repays financing debt directly from cash. All checks come before the first change, so a refused
// request alters nothing.
TradeFields Broker::CashRepayment(Account& account, const TradeFields& request)
{
    Credit& credit = account.credit;
    const std::string who = Get(request, "ACCOUNT");
    if (who != account.fundAccount && who != account.account)
        return Fail(kRefused, QStringLiteral("资金账号不符"));
    if (Get(request, "MONEYTYPE") != kCurrencyCode)
        return Fail(kRefused, QStringLiteral("信用账户只有人民币负债"));
    std::int64_t cents = 0;
    if (!ParseTransferCents(Get(request, "VOLUME"), &cents) || cents <= 0)
        return Fail(kRefused, QStringLiteral("还款金额无效"));
    // Cash frozen for open buy orders cannot be used for repayment.
    if (cents > credit.AvailableCents())
        return Fail(kRefused, QStringLiteral("可用资金不足"));
    // With the amount limited to the debt, RepayCents uses all of it; its remainder can be ignored
    // and the full amount taken from cash.
    if (cents > credit.DebtCents())
        return Fail(
            kRefused,
            QStringLiteral("还款金额大于应还融资负债%1元").arg(QString::fromStdString(CentsText(credit.DebtCents()))));
    RepayCents(credit, cents);
    credit.cashCents -= cents;
    return Done(QStringLiteral("还款成功，归还融资负债%1元").arg(QString::fromStdString(CentsText(cents))));
}

TradeFields Broker::StockReturn(Account& account, const TradeFields& request, const Market& market)
{
    Credit& credit = account.credit;
    const Security* security = Tradable(market, Get(request, "STOCKCODE"), Get(request, "WTACCOUNTTYPE"));
    if (!security)
        return Fail(kRefused, QStringLiteral("证券代码不存在或不能交易"));
    std::int64_t quantity = 0;
    if (!ParseWhole(Get(request, "VOLUME"), &quantity) || quantity <= 0)
        return Fail(kRefused, QStringLiteral("还券数量无效"));
    // This bound and the next one ensure that the holding and the contracts can both absorb the
    // full quantity, so the two books change by the same number of shares.
    if (quantity > credit.OwedShares(security->type, security->code))
        return Fail(kRefused, QStringLiteral("还券数量超过融券负债"));
    if (quantity > CreditCapacity(account, *security, market, false, CollateralSell))
        return Fail(kRefused, QStringLiteral("可用股份不足"));
    TakeHolding(&credit.holdings, security->type, security->code, quantity, false);
    ReturnShares(credit, security->type, security->code, quantity);
    return Done(QStringLiteral("还券成功：%1 %2股").arg(security->name).arg(quantity));
}

TradeFields Broker::CollateralTransfer(Account& account, const TradeFields& request, const Market& market)
{
    const std::string who = Get(request, "ACCOUNT");
    if (who != account.account && who != account.fundAccount)
        return Fail(kRefused, QStringLiteral("账号不符"));
    const std::string direction = Get(request, "DIRECTION");
    if (direction != "1" && direction != "2")
        return Fail(kRefused, QStringLiteral("划转方向无效"));
    const Security* security = Tradable(market, Get(request, "STOCKCODE"), Get(request, "WTACCOUNTTYPE"));
    if (!security)
        return Fail(kRefused, QStringLiteral("证券代码不存在或不能交易"));
    // The holder numbers are optional: an empty field is skipped, a given one must match the
    // account's number for the security's market.
    if (const std::string given = Get(request, "WTACCOUNT");
        !given.empty() && given != CreditHolderOf(account, security->type))
        return Fail(kRefused, QStringLiteral("信用股东账号不符"));
    if (const std::string given = Get(request, "PWTACCOUNT");
        !given.empty() && given != HolderOf(account, security->type))
        return Fail(kRefused, QStringLiteral("普通股东账号不符"));
    std::int64_t quantity = 0;
    if (!ParseWhole(Get(request, "VOLUME"), &quantity) || quantity <= 0)
        return Fail(kRefused, QStringLiteral("划转数量无效"));
    const bool toCredit = direction == "1";
    // Choosing source and target once lets the same code serve both directions.
    std::vector<Holding>& from = toCredit ? account.holdings : account.credit.holdings;
    std::vector<Holding>& to = toCredit ? account.credit.holdings : account.holdings;
    const auto source =
        std::find_if(from.begin(), from.end(),
                     [&](const Holding& h) { return h.type == security->type && h.code == security->code; });
    if (source == from.end() || quantity > source->quantity - source->frozen)
        return Fail(kRefused, QStringLiteral("可用股份不足"));
    // The cost must be copied before TakeHolding, which may erase the holding and leave source
    // dangling. It travels with the shares, so AddHolding averages it into whatever the target
    // already holds.
    const std::int64_t cost = source->costMilli;
    TakeHolding(&from, security->type, security->code, quantity, false);
    AddHolding(&to, security->type, security->code, quantity, cost);
    return Done(QStringLiteral("担保品划转成功：%1 %2股%3")
                    .arg(security->name)
                    .arg(quantity)
                    .arg(toCredit ? QStringLiteral("转入信用账户") : QStringLiteral("转回普通账户")));
}

// Takes a vote in the shape of an order: the price field carries the motion number and the volume
// field the opinion.
TradeFields Broker::CastVote(Account& account, const TradeFields& request, const Market& market)
{
    Credit& credit = account.credit;
    const Security* security = Tradable(market, Get(request, "STOCKCODE"), Get(request, "WTACCOUNTTYPE"));
    if (!security)
        return Fail(kRefused, QStringLiteral("证券代码不存在"));
    const std::string holder = CreditHolderOf(account, security->type);
    // Unlike in a collateral transfer, the holder number is required here and must match.
    if (holder.empty() || Get(request, "WTACCOUNT") != holder)
        return Fail(kRefused, QStringLiteral("股东账号不符"));
    const bool held = std::any_of(credit.holdings.begin(), credit.holdings.end(),
                                  [&](const Holding& h)
                                  { return h.type == security->type && h.code == security->code && h.quantity > 0; });
    if (!held)
        return Fail(kRefused, QStringLiteral("信用账户未持有该证券，不能投票"));
    std::int64_t motion = 0;
    if (!ParseMilli(Get(request, "PRICE"), &motion) || motion <= 0)
        return Fail(kRefused, QStringLiteral("议案编号无效"));
    std::int64_t choice = 0;
    static const char* const kOpinions[] = {"同意", "反对", "弃权"};
    if (!ParseWhole(Get(request, "VOLUME"), &choice) || choice < 1 || choice > 3)
        return Fail(kRefused, QStringLiteral("表决意见无效：委托数量1为同意，2为反对，3为弃权"));
    // The choice was limited to 1 to 3 above, so choice - 1 is a valid index; the order of the
    // opinions must follow that numbering.
    Vote vote{security->code, holder, MilliText(motion, 2), kOpinions[choice - 1]};
    // Votes are appended, so voting again on the same motion adds another entry and does not
    // replace the first.
    credit.votes.push_back(vote);
    return Done(QStringLiteral("投票已受理：%1 议案%2 %3")
                    .arg(security->name, QString::fromStdString(vote.motion), QString::fromUtf8(vote.opinion)));
}

} // namespace sim
