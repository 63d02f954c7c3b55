#pragma once

#include "sim/Credit.h"
#include "sim/Funds.h"
#include "sim/Futures.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sim
{

class Market;
struct Security;
struct MarketDef;
struct DayBar;

// A bank-to-securities or securities-to-bank transfer, or a move between two
// of the customer's fund accounts, as its history lists it.
struct Transfer
{
    std::string number;
    int date = 0; // yyyymmdd
    int time = 0; // HHMMSS
    bool toSecurities = true;
    std::int64_t cents = 0;
    bool done = false;
    std::string note;
    std::string fundAccount; // the fund account the money left or reached
    std::string bankName;
    std::string currency;
    std::string toFundAccount; // set only on a move between fund accounts
    bool credit = false;       // to or from the margin account's credit side
};

// One bank account of the customer in one currency, linked to one of his
// fund accounts.
struct BankLink
{
    std::string fundAccount;
    std::string bankCode;
    std::string bankName;
    std::string currencyCode;
    std::string currency;
    bool wantsPassword = true; // the bank asks for its password on a transfer in
    std::string password;
    std::int64_t cents = 0; // the bank account's balance
};

// A question sent to the service desk.
struct Question
{
    int date = 0;
    std::string kind;
    std::string title;
    std::string text;
};

struct Account
{
    std::string account; // the login account
    std::string password;
    std::string bankPassword; // the bank's password for transfers; the trade password unless set
    QString name;
    std::string branch; // branch code ("YybCode")
    std::string accountType;
    std::string fundAccount;
    std::string shanghai; // shareholder accounts
    std::string shenzhen;
    std::int64_t cashCents = 0;   // the balance, frozen money included
    std::int64_t frozenCents = 0; // held by buy orders still open
    std::int64_t bankCents = 0;   // the balance of the linked bank account
    // The further bank accounts, beside the linked one (its balance is
    // bankCents, its password bankPassword), and the money of the further
    // fund accounts and currencies by fund account and currency code (the
    // main fund account's yuan are cashCents).
    std::vector<BankLink> banks;
    std::map<std::pair<std::string, std::string>, std::int64_t> funds;
    bool margin = false;
    Credit credit; // the margin account's credit side
    bool futures = false;
    FuturesBook futuresBook; // the futures account's side
    bool level2 = false;     // holds the Level-2 quote rights
    std::vector<Holding> holdings;
    std::vector<Transfer> transfers;
    std::string reservedMessage; // shown back at each login, so the customer knows the server
    // The watch lists kept for the client, by group: market type and code.
    std::map<int, std::vector<std::pair<std::uint16_t, std::string>>> watchLists;
    int watchVersion = 0; // changes with every change of a watch list
    std::vector<Question> questions;
    std::vector<FundHolding> fundShares;   // open-end fund shares
    std::vector<FundAccount> fundAccounts; // accounts with fund companies
    bool fundAccountsMade = false;         // the companies of the funds held have their accounts
    int history = 0;                       // past trading days with a deal each, made up when the market is first asked

    std::int64_t AvailableCents() const { return cashCents - frozenCents; }
    Holding* HoldingOf(std::uint16_t type, std::string_view code);
    const Holding* HoldingOf(std::uint16_t type, std::string_view code) const;
};

struct Order
{
    std::string contact; // the order ("contract") number
    std::size_t account = 0;
    int date = 0; // yyyymmdd of the market day
    int time = 0; // HHMMSS
    std::uint16_t type = 0;
    std::string code;
    QString name;
    bool buy = true;
    std::string holder; // shareholder account
    std::int64_t priceMilli = 0;
    std::int64_t quantity = 0;
    std::int64_t filled = 0;
    std::int64_t filledCents = 0;
    std::int64_t frozenCents = 0; // a buy's money still held
    bool withdrawn = false;
    std::int64_t lastTick = -1; // the market tick it last traded in
    bool past = false;          // of a day before the first one served: only the dated lists show it
    bool credit = false;        // placed on the credit account
    int creditType = 0;         // 1 to 6, as "CREDITTYPE" names them

    bool Open() const { return !withdrawn && filled < quantity; }
    // "未成交", "部分成交", "全部成交", "已撤单" or "部分撤单".
    QString State() const;
};

struct Deal
{
    std::string number;
    std::string contact;
    std::size_t account = 0;
    int date = 0;
    int time = 0;
    std::uint16_t type = 0;
    std::string code;
    QString name;
    bool buy = true;
    std::string holder;
    std::int64_t priceMilli = 0;
    std::int64_t quantity = 0;
    std::int64_t cents = 0;
    bool past = false;
    bool credit = false;
};

// A deal that fills an order: the order's contact, account, security, side,
// holder and kind, with the deal's own number, time, price and amounts.
Deal DealFor(const Order& order, std::string number, int date, int time, std::int64_t priceMilli, std::int64_t quantity,
             std::int64_t cents);

struct LoginResult
{
    int errorNo = 0; // negative on failure
    QString message;
    std::string token;
    const Account* account = nullptr;
};

// The request lines of a trading text, keys upper-cased; a reply in the same
// form, its grid under "GRIDDATA".
using TradeFields = std::map<std::string, std::string>;

// The simulated broker: demonstration accounts from a configuration file,
// logins that check the password and hand out a token of their own, the
// check of the token each later request carries, and the business behind
// it: orders checked against cash, holdings and price limits, money and
// shares frozen while an order is open, fills against the market's ladder,
// withdrawals, paged queries and bank transfers.
class Broker
{
public:
    static constexpr int kBadLogin = -100001;
    static constexpr int kRefused = -1;
    static constexpr int kSessionEnded = -204009; // the client ends its trading session on it

    // Reads the accounts file; false with a reason when it cannot be used.
    bool Load(const QString& path, QString* error = nullptr);
    bool LoadText(const QString& text, QString* error = nullptr);

    const std::vector<Account>& Accounts() const { return m_accounts; }
    const Account* Find(std::string_view account) const;
    const std::vector<Order>& Orders() const { return m_orders; }
    const std::vector<Deal>& Deals() const { return m_deals; }
    const std::vector<FundOrder>& FundOrders() const { return m_fundOrders; }
    // Confirms every open fund order at the net values and prices of now,
    // as the end of its market day does.
    void ConfirmFunds(const Market& market);

    // A fresh token for a login with the right password (the branch is
    // checked when given), held by the trading connection it came on (0 for
    // none).
    LoginResult Login(std::string_view account, std::string_view password, std::string_view branch = {},
                      int connection = 0);
    // The account a token belongs to, null for an unknown or ended token.
    const Account* CheckToken(std::string_view token) const;
    void Logout(std::string_view token);
    // A connection closed: the logins it held end with it (the client logs
    // out by closing its link). When the same account logs in again on a
    // new connection, its former tokens live on there, so that requests
    // written before the new login's answer still find their session.
    void ConnectionClosed(int connection);
    // Ends every login of one account, or all of them, as the firm's
    // counter may do at any time.
    void EndSessions(std::string_view account);
    void EndAllSessions() { m_tokens.clear(); }

    // Answers one trading request against the market: the reply's lines,
    // its grid under "GRIDDATA"; empty for requests that get no answer.
    TradeFields Answer(const TradeFields& request, int connection, const Market& market);
    // Lets open orders trade against the market's current ladder.
    void Match(const Market& market);

    // The accounts as printed at start, without passwords.
    QString Describe() const;

private:
    struct Session
    {
        std::size_t account = 0;
        int connection = 0;
        bool suspended = false; // its connection closed; ends unless the account logs in again
    };

    // One fund request and its answers (sim/BrokerFunds.cpp).
    struct FundCall;
    // One futures request and its answers (sim/BrokerFutures.cpp).
    struct FuturesCall;
    std::size_t IndexOf(const Account& account) const { return std::size_t(&account - m_accounts.data()); }
    // The requests answered without a login; nothing for the others.
    std::optional<TradeFields> OpenAnswer(std::int64_t number, const std::string& action, const TradeFields& request,
                                          int connection, const Market& market);
    TradeFields BranchList() const;
    // The requests of a logged-in account.
    TradeFields AccountAnswer(Account& account, std::int64_t number, const std::string& action,
                              const TradeFields& request, const Market& market);
    // The bank transfers and the moves between fund accounts; nothing for
    // other actions.
    std::optional<TradeFields> BankAnswer(Account& account, std::int64_t number, const TradeFields& request,
                                          const Market& market);
    TradeFields Logins(int action, const TradeFields& request, int connection);
    TradeFields PlaceOrder(Account& account, const TradeFields& request, const Market& market, bool marginAction);
    TradeFields Inquire(const Account& account, const TradeFields& request, const Market& market, bool buy,
                        bool credit = false);
    TradeFields Withdraw(Account& account, const TradeFields& request);
    TradeFields BankTransfer(Account& account, const TradeFields& request, const Market& market);
    TradeFields BankBalance(const Account& account, const TradeFields& request);
    TradeFields MoveBetweenFundAccounts(Account& account, const TradeFields& request, const Market& market);
    TradeFields FundMoves(const Account& account, const TradeFields& request);
    TradeFields Funds(const Account& account, const TradeFields& request, const Market& market);
    TradeFields Positions(const Account& account, const TradeFields& request, const Market& market,
                          bool credit = false);
    TradeFields OrderList(std::size_t account, const TradeFields& request, bool onlyOpen, bool dated = false,
                          bool credit = false);
    TradeFields DealList(std::size_t account, const TradeFields& request, bool dated, bool credit = false);
    TradeFields TransferList(const Account& account, const TradeFields& request);
    TradeFields TransferAccounts(const Account& account, const TradeFields& request);
    TradeFields HolderList(const Account& account, const TradeFields& request);
    TradeFields SavedAccounts(const TradeFields& request, int action);
    TradeFields ChangePassword(Account& account, const TradeFields& request);
    // The requests beside trading: watch lists, the reserved message,
    // questions, statements, credit figures and what the counter refuses.
    TradeFields Services(Account& account, int action, const TradeFields& request, const Market& market);
    static TradeFields QuoteMenu(const TradeFields& request);
    TradeFields WatchList(Account& account, int action, const TradeFields& request, const Market& market);
    TradeFields Statement(const Account& account, const TradeFields& request, bool delivery);
    // The fund requests (sim/BrokerFunds.cpp); nothing for other actions.
    std::optional<TradeFields> FundAnswer(Account& account, int action, const TradeFields& request,
                                          const Market& market);
    // The credit account's requests (sim/BrokerCredit.cpp); nothing for
    // other actions.
    std::optional<TradeFields> CreditAnswer(Account& account, int action, const TradeFields& request,
                                            const Market& market);
    // The futures account's requests (sim/BrokerFutures.cpp); nothing for
    // other actions.
    std::optional<TradeFields> FuturesAnswer(Account& account, int action, const TradeFields& request,
                                             const Market& market);
    // Holds what an order on the credit account needs, by its credit type;
    // the refusal when it cannot.
    std::optional<TradeFields> ReserveCredit(Account& account, Order& order, const TradeFields& request,
                                             const Market& market, int lot);
    // Moves money, collateral and contracts for a fill of a credit order.
    void FillCredit(Account& account, Order& order, std::int64_t priceMilli, std::int64_t quantity, std::int64_t cents);
    // Gives back what an open credit order held when it is withdrawn.
    void ReleaseCredit(Account& account, Order& order);
    // What a credit inquiry offers: the most that can be bought or sold.
    std::int64_t CreditCapacity(const Account& account, const Security& security, const Market& market, bool buy,
                                int creditType) const;
    TradeFields CreditFunds(const Account& account, const TradeFields& request, const Market& market, bool byCurrency);
    TradeFields CreditContracts(const Account& account, const TradeFields& request, int kind);
    TradeFields CreditTargets(const Account& account, const TradeFields& request, const Market& market, int action);
    TradeFields CreditAssets(const Account& account, const TradeFields& request, const Market& market);
    TradeFields CreditHolders(const Account& account, const TradeFields& request);
    TradeFields CashRepayment(Account& account, const TradeFields& request);
    TradeFields StockReturn(Account& account, const TradeFields& request, const Market& market);
    TradeFields CollateralTransfer(Account& account, const TradeFields& request, const Market& market);
    TradeFields CastVote(Account& account, const TradeFields& request, const Market& market);
    // Confirms the open fund orders of market days before today.
    void ConfirmDueFunds(const Market& market);
    void Confirm(FundOrder& order, const Market& market);
    bool Trade(Order& order, const Market& market, std::int64_t tick);
    const Security* Tradable(const Market& market, std::string_view code, std::string_view holderType) const;
    std::string HolderOf(const Account& account, std::uint16_t type) const;
    std::string CreditHolderOf(const Account& account, std::uint16_t type) const;
    std::string NextNumber(char kind);
    // The orders, deals and transfers of the accounts' past trading days,
    // made once, before the first request is answered.
    void SeedHistory(const Market& market);
    Order PastOrder(const Account& account, std::size_t index, const Security& security, const MarketDef& def,
                    const DayBar& bar, int day);
    // A fund order of each past trading day for the holders of open-end
    // funds, confirmed at the next day's net value or withdrawn; the shares
    // and the money stay as configured.
    void SeedFundHistory(const Market& market);

    std::vector<Account> m_accounts;
    std::map<std::string, Session, std::less<>> m_tokens;
    std::vector<Order> m_orders;
    std::vector<Deal> m_deals;
    std::vector<FundOrder> m_fundOrders;
    // Accounts saved for each device ("DeviceID"): account, branch.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_saved;
    int m_serial = 0;
    bool m_bSeeded = false;
};

// Every bank account of the customer, the linked one first, with its
// balance: what the login and the transfer queries list.
struct BankView
{
    BankLink link;
    std::int64_t* cents = nullptr;
};
std::vector<BankView> BanksOf(Account& account);
// The grid of the banks a login lists: the main fund account's.
std::string BankGrid(const Account& account);
// Reads "fund account:bank code:bank name:currency code:currency:password
// flag:balance[:password]" items, comma-separated; false on a bad item.
bool ParseBanks(const QString& text, std::vector<BankLink>* banks);
// Reads "fund account:currency code:amount" items.
bool ParseFunds(const QString& text, std::map<std::pair<std::string, std::string>, std::int64_t>* funds);

// Reads the "credit..." keys of an account's section: creditcash and
// creditlimit (yuan), creditshanghai and creditshenzhen (the credit
// shareholder accounts) and creditholdings (as holdings). False with a reason
// for a bad value; nothing for another key.
std::optional<bool> ParseCreditKey(const QString& key, const QString& value, Credit* credit, QString* why);
// Reads "code:market type:quantity:cost price" items, comma-separated.
bool ParseHoldings(const QString& text, std::vector<Holding>* holdings);
// Adds a bought quantity at a price (thousandths) to the holdings, the cost
// price averaged; takes a sold one off.
void AddHolding(std::vector<Holding>* holdings, std::uint16_t type, const std::string& code, std::int64_t quantity,
                std::int64_t priceMilli);
void TakeHolding(std::vector<Holding>* holdings, std::uint16_t type, const std::string& code, std::int64_t quantity,
                 bool wasFrozen);
// Money text with at most two decimals, exact; false for anything else.
bool ParseCents(std::string_view text, std::int64_t* cents);
// A price with at most three decimals, in thousandths.
bool ParseMilli(std::string_view text, std::int64_t* milli);
std::string CentsText(std::int64_t cents);
// Thousandths as text with the given decimals (2 or 3).
std::string MilliText(std::int64_t milli, int decimals);

} // namespace sim
