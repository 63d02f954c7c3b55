// The customer's banks: transfers between a bank account and the fund
// account it is linked to, in each currency, the bank's balance, moves
// between two of the customer's fund accounts and their histories. Money is
// counted in cents; a refusal changes no balance and is kept in the history.
#include "sim/Broker.h"
#include "sim/BrokerText.h"
#include "sim/Market.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

namespace sim
{
namespace
{

using namespace brokertext;

bool OwnsFund(const Account& account, std::string_view fund)
{
    if (fund.empty())
        return false;
    if (fund == account.fundAccount)
        return true;
    for (const BankLink& link : account.banks)
        if (link.fundAccount == fund)
            return true;
    for (const auto& [key, cents] : account.funds)
        if (key.first == fund)
            return true;
    return false;
}

// The money of a fund account in a currency; null for a fund account that is
// not the customer's.
std::int64_t* MoneyOf(Account& account, const std::string& fund, const std::string& currencyCode)
{
    if (!OwnsFund(account, fund))
        return nullptr;
    if (fund == account.fundAccount && currencyCode == kCurrencyCode)
        return &account.cashCents;
    return &account.funds[{fund, currencyCode}];
}

// What may leave a fund account: the main account's yuan less what open
// buys hold.
std::int64_t AvailableOf(Account& account, const std::string& fund, const std::string& currencyCode)
{
    if (fund == account.fundAccount && currencyCode == kCurrencyCode)
        return account.AvailableCents();
    const std::int64_t* money = MoneyOf(account, fund, currencyCode);
    return money ? *money : 0;
}

// The bank account of the fund account, bank and currency a request names:
// no bank code means the linked bank, no currency its first account there.
// With anyCurrency a currency the bank does not hold falls back to that
// first account too.
const BankView* Choose(const std::vector<BankView>& views, const std::string& fund, std::string bankCode,
                       const std::string& currencyCode, bool anyCurrency)
{
    if (bankCode.empty())
        bankCode = kBankCode;
    const BankView* first = nullptr;
    for (const BankView& view : views)
    {
        if (view.link.fundAccount != fund || view.link.bankCode != bankCode)
            continue;
        if (view.link.currencyCode == currencyCode)
            return &view;
        first = first ? first : &view;
    }
    return currencyCode.empty() || anyCurrency ? first : nullptr;
}

std::string FundOfRequest(const Account& account, const TradeFields& request)
{
    const std::string fund = Get(request, "FUNDACCOUNT");
    return fund.empty() ? account.fundAccount : fund;
}

std::string CurrencyName(const Account& account, const std::string& code)
{
    for (const BankView& view : BanksOf(const_cast<Account&>(account)))
        if (view.link.currencyCode == code)
            return view.link.currency;
    return code == kCurrencyCode ? kCurrency : code;
}

bool Split(const QString& item, int least, int most, QStringList* parts)
{
    *parts = item.trimmed().split(QLatin1Char(':'));
    if (parts->size() < least || parts->size() > most)
        return false;
    for (const QString& part : *parts)
        if (part.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

std::vector<BankView> BanksOf(Account& account)
{
    std::vector<BankView> views;
    views.push_back(
        {{account.fundAccount, kBankCode, kBankName, kCurrencyCode, kCurrency, true, account.bankPassword, 0},
         &account.bankCents});
    for (BankLink& link : account.banks)
        views.push_back({link, &link.cents});
    return views;
}

std::string BankGrid(const Account& account)
{
    std::string grid = "银行代码|银行名称|币种代码|币种|密码标志\r\n";
    for (const BankView& view : BanksOf(const_cast<Account&>(account)))
        if (view.link.fundAccount == account.fundAccount)
            grid += Row({view.link.bankCode, view.link.bankName, view.link.currencyCode, view.link.currency,
                         view.link.wantsPassword ? "1" : "0"});
    return grid;
}

bool ParseBanks(const QString& text, std::vector<BankLink>* banks)
{
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        QStringList parts;
        if (!Split(item, 7, 8, &parts) || (parts[5] != QLatin1String("0") && parts[5] != QLatin1String("1")))
            return false;
        BankLink link;
        link.fundAccount = parts[0].trimmed().toStdString();
        link.bankCode = parts[1].trimmed().toStdString();
        link.bankName = parts[2].trimmed().toStdString();
        link.currencyCode = parts[3].trimmed().toStdString();
        link.currency = parts[4].trimmed().toStdString();
        link.wantsPassword = parts[5] == QLatin1String("1");
        if (!ParseCents(parts[6].trimmed().toStdString(), &link.cents) || link.cents < 0)
            return false;
        if (parts.size() == 8)
            link.password = parts[7].trimmed().toStdString();
        banks->push_back(std::move(link));
    }
    return true;
}

bool ParseFunds(const QString& text, std::map<std::pair<std::string, std::string>, std::int64_t>* funds)
{
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        QStringList parts;
        std::int64_t cents = 0;
        if (!Split(item, 3, 3, &parts) || !ParseCents(parts[2].trimmed().toStdString(), &cents) || cents < 0)
            return false;
        (*funds)[{parts[0].trimmed().toStdString(), parts[1].trimmed().toStdString()}] = cents;
    }
    return true;
}

TradeFields Broker::BankTransfer(Account& account, const TradeFields& request, const Market& market)
{
    const bool toSecurities = Get(request, "BANKDIRECTION") == "0";
    const std::vector<BankView> views = BanksOf(account);
    const BankView* bank =
        Choose(views, FundOfRequest(account, request), Get(request, "BANKINDENT"), Get(request, "MONEYTYPE"), false);
    if (!bank)
        return Fail(kRefused, QStringLiteral("没有这个银行账户"));
    std::int64_t cents = 0;
    if (!ParseTransferCents(Get(request, "BANKVOLUME"), &cents) || cents <= 0)
        return Fail(kRefused, QStringLiteral("转账金额无效"));
    // From the bank the bank's password where it asks for one, to it the
    // fund password.
    const bool passwordRight = toSecurities
                                   ? !bank->link.wantsPassword || Get(request, "BANKPASSWORD") == bank->link.password
                                   : Get(request, "FETCHPASSWORD") == account.password;
    // The margin account's transfers (425) move the credit side's money, in
    // yuan only.
    const bool credit = Get(request, "ACTION") == "425";
    if (credit && !account.margin)
        return Fail(kRefused, QStringLiteral("该账号没有信用账户"));
    if (credit && bank->link.currencyCode != kCurrencyCode)
        return Fail(kRefused, QStringLiteral("信用账户只办理人民币转账"));
    std::int64_t* money =
        credit ? &account.credit.cashCents : MoneyOf(account, bank->link.fundAccount, bank->link.currencyCode);
    const std::int64_t available = credit ? account.credit.AvailableCents()
                                          : AvailableOf(account, bank->link.fundAccount, bank->link.currencyCode);
    Transfer transfer;
    transfer.number = NextNumber('Z');
    std::tie(transfer.date, transfer.time) = MarketStamp(market);
    transfer.toSecurities = toSecurities;
    transfer.credit = credit;
    transfer.cents = cents;
    transfer.fundAccount = bank->link.fundAccount;
    transfer.bankName = bank->link.bankName;
    transfer.currency = bank->link.currency;
    if (!passwordRight)
        transfer.note = "密码错误";
    else if (toSecurities ? cents > *bank->cents : cents > available)
        transfer.note = toSecurities ? "银行余额不足" : "可取资金不足";
    else
    {
        transfer.done = true;
        *bank->cents += toSecurities ? -cents : cents;
        *money += toSecurities ? cents : -cents;
    }
    account.transfers.push_back(transfer);
    if (!transfer.done)
        return Fail(kRefused, QStringLiteral("转账失败：%1").arg(QString::fromStdString(transfer.note)));
    TradeFields reply = Done(QStringLiteral("转账成功，流水号：%1").arg(QString::fromStdString(transfer.number)));
    reply["SERIALNO"] = transfer.number;
    return reply;
}

TradeFields Broker::BankBalance(const Account& account, const TradeFields& request)
{
    const std::vector<BankView> views = BanksOf(const_cast<Account&>(account));
    // A currency the bank does not hold is answered with its first account's,
    // named in the message.
    const BankView* bank =
        Choose(views, FundOfRequest(account, request), Get(request, "BANKINDENT"), Get(request, "MONEYTYPE"), true);
    if (!bank)
        return Fail(kRefused, QStringLiteral("没有这个银行账户"));
    if (bank->link.wantsPassword && Get(request, "BANKPASSWORD") != bank->link.password)
        return Fail(kRefused, QStringLiteral("银行密码错误"));
    const std::string amount = CentsText(*bank->cents);
    TradeFields reply = Done(QString::fromStdString(bank->link.bankName + bank->link.currency + "余额：" + amount));
    reply["BANKAMOUNT"] = amount;
    return reply;
}

TradeFields Broker::TransferAccounts(const Account& account, const TradeFields& request)
{
    Table table;
    table.titles = {"资金账号", "银行代码", "银行名称", "币种代码", "币种", "可用资金", "可取资金", "密码标志"};
    table.columns = {
        {"FUNDACCOUNTINDEX", "0"}, {"BANKINDEX", "1"},      {"BANKNAMEINDEX", "2"}, {"CURRENCYCODEINDEX", "3"},
        {"CURRENCYINDEX", "4"},    {"AVAILABLEINDEX", "5"}, {"USABLEINDEX", "6"},   {"PASSWORDIDENTIFYINDEX", "7"}};
    Account& own = const_cast<Account&>(account);
    for (const BankView& view : BanksOf(own))
    {
        const std::string available = CentsText(AvailableOf(own, view.link.fundAccount, view.link.currencyCode));
        table.rows.push_back({view.link.fundAccount, view.link.bankCode, view.link.bankName, view.link.currencyCode,
                              view.link.currency, available, available, view.link.wantsPassword ? "1" : "0"});
    }
    return Page(table, request);
}

TradeFields Broker::MoveBetweenFundAccounts(Account& account, const TradeFields& request, const Market& market)
{
    const std::string from = Get(request, "OUTFUNDACCOUNT");
    const std::string to = Get(request, "INFUNDACCOUNT");
    std::string currencyCode = Get(request, "MONEYTYPE");
    if (currencyCode.empty())
        currencyCode = kCurrencyCode;
    if (!OwnsFund(account, from) || !OwnsFund(account, to))
        return Fail(kRefused, QStringLiteral("资金账号不属于本客户"));
    if (from == to)
        return Fail(kRefused, QStringLiteral("转出帐号与转入帐号相同"));
    std::int64_t cents = 0;
    if (!ParseTransferCents(Get(request, "BANKVOLUME"), &cents) || cents <= 0)
        return Fail(kRefused, QStringLiteral("转账金额无效"));
    Transfer move;
    move.number = NextNumber('N');
    std::tie(move.date, move.time) = MarketStamp(market);
    move.cents = cents;
    move.fundAccount = from;
    move.toFundAccount = to;
    move.currency = CurrencyName(account, currencyCode);
    if (cents > AvailableOf(account, from, currencyCode))
        move.note = "可取资金不足";
    else
    {
        move.done = true;
        *MoneyOf(account, from, currencyCode) -= cents;
        *MoneyOf(account, to, currencyCode) += cents;
    }
    account.transfers.push_back(move);
    if (!move.done)
        return Fail(kRefused, QStringLiteral("内转失败：%1").arg(QString::fromStdString(move.note)));
    return Done(QStringLiteral("内转成功，流水号：%1").arg(QString::fromStdString(move.number)));
}

TradeFields Broker::FundMoves(const Account& account, const TradeFields& request)
{
    Table table;
    table.titles = {"日期", "时间", "流水号", "转出帐号", "转入帐号", "金额", "币种", "状态", "备注"};
    for (auto it = account.transfers.rbegin(); it != account.transfers.rend(); ++it)
        if (!it->toFundAccount.empty())
            table.rows.push_back({std::to_string(it->date), TimeText(it->time), it->number, it->fundAccount,
                                  it->toFundAccount, CentsText(it->cents), it->currency, it->done ? "成功" : "失败",
                                  it->note.empty() ? " " : it->note});
    return Page(table, request);
}

} // namespace sim
