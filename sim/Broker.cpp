#include "sim/Broker.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <optional>

namespace sim
{
namespace
{

bool ParseFixed(std::string_view text, int decimals, std::int64_t* out)
{
    if (text.empty() || !out)
        return false;
    bool negative = false;
    if (text.front() == '-')
    {
        negative = true;
        text.remove_prefix(1);
    }
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (whole.empty() || fraction.size() > static_cast<std::size_t>(decimals) ||
        (dot != std::string_view::npos && fraction.empty()))
        return false;
    std::int64_t value = 0;
    for (const char c : whole)
    {
        if (c < '0' || c > '9' || value > 900000000000000LL)
            return false;
        value = value * 10 + (c - '0');
    }
    for (int i = 0; i < decimals; ++i)
    {
        const char c = static_cast<std::size_t>(i) < fraction.size() ? fraction[static_cast<std::size_t>(i)] : '0';
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    *out = negative ? -value : value;
    return true;
}

std::string Trimmed(const QString& text)
{
    return text.trimmed().toStdString();
}

} // namespace

bool ParseCents(std::string_view text, std::int64_t* cents)
{
    return ParseFixed(text, 2, cents);
}

bool ParseMilli(std::string_view text, std::int64_t* milli)
{
    return ParseFixed(text, 3, milli);
}

std::string MilliText(std::int64_t milli, int decimals)
{
    const bool negative = milli < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(milli) : static_cast<std::uint64_t>(milli);
    std::string fraction = std::to_string(magnitude % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    fraction.resize(std::size_t(std::clamp(decimals, 0, 3)));
    return (negative ? "-" : "") + std::to_string(magnitude / 1000) + (fraction.empty() ? "" : "." + fraction);
}

std::string CentsText(std::int64_t cents)
{
    const bool negative = cents < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

namespace
{

// The keys of an account's section that are taken as they stand.
struct TextKey
{
    const char* key;
    std::string Account::*field;
};
const TextKey kTextKeys[] = {
    {"password", &Account::password},         {"branch", &Account::branch},     {"accounttype", &Account::accountType},
    {"fundaccount", &Account::fundAccount},   {"shanghai", &Account::shanghai}, {"shenzhen", &Account::shenzhen},
    {"bankpassword", &Account::bankPassword},
};

// The keys that switch a part of the account on with "1".
struct FlagKey
{
    const char* key;
    bool Account::*field;
};
const FlagKey kFlagKeys[] = {
    {"margin", &Account::margin}, {"futures", &Account::futures}, {"level2", &Account::level2}};

using Problem = std::optional<QString>;

Problem ReadHistory(Account& a, const QString& value)
{
    bool ok = false;
    a.history = value.toInt(&ok);
    if (!ok || a.history < 0 || a.history > 250)
        return QStringLiteral("history is not a number of days from 0 to 250: %1").arg(value);
    return std::nullopt;
}

Problem ReadBank(Account& a, const QString& value)
{
    if (!ParseCents(value.toStdString(), &a.bankCents) || a.bankCents < 0)
        return QStringLiteral("bank is not an amount: %1").arg(value);
    return std::nullopt;
}

Problem ReadCash(Account& a, const QString& value)
{
    if (!ParseCents(value.toStdString(), &a.cashCents) || a.cashCents < 0)
        return QStringLiteral("cash is not an amount: %1").arg(value);
    return std::nullopt;
}

Problem ReadBanks(Account& a, const QString& value)
{
    if (!ParseBanks(value, &a.banks))
        return QStringLiteral("banks are not fund account:bank code:bank name:currency code:"
                              "currency:password flag:balance[:password]: %1")
            .arg(value);
    return std::nullopt;
}

Problem ReadFunds(Account& a, const QString& value)
{
    if (!ParseFunds(value, &a.funds))
        return QStringLiteral("funds are not fund account:currency code:amount: %1").arg(value);
    return std::nullopt;
}

Problem ReadFundShares(Account& a, const QString& value)
{
    for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        const QStringList parts = item.trimmed().split(QLatin1Char(':'));
        FundHolding f;
        if (parts.size() == 3)
        {
            f.code = parts[0].toStdString();
            f.dividend = parts[2] == QLatin1String("1") ? 1 : 0;
        }
        if (parts.size() != 3 || f.code.size() != 6 || !ParseCents(parts[1].toStdString(), &f.shares) || f.shares < 0 ||
            (parts[2] != QLatin1String("0") && parts[2] != QLatin1String("1")))
            return QStringLiteral("fund is not code:shares:dividend (0 or 1): %1").arg(item);
        a.fundShares.push_back(std::move(f));
    }
    return std::nullopt;
}

Problem ReadHoldings(Account& a, const QString& value)
{
    if (!ParseHoldings(value, &a.holdings))
        return QStringLiteral("holdings are not code:type:quantity:price: %1").arg(value);
    return std::nullopt;
}

// The keys whose values are read.
const std::pair<const char*, Problem (*)(Account&, const QString&)> kReadKeys[] = {
    {"history", &ReadHistory},   {"bank", &ReadBank},   {"cash", &ReadCash},
    {"banks", &ReadBanks},       {"funds", &ReadFunds}, {"fundshares", &ReadFundShares},
    {"holdings", &ReadHoldings},
};

// Takes one key of an account's section; the reason when the key is
// unknown or its value cannot be used.
Problem ReadKey(Account& a, const QString& key, const QString& value)
{
    if (key == QLatin1String("name"))
    {
        a.name = value;
        return std::nullopt;
    }
    for (const auto& [name, field] : kTextKeys)
        if (key == QLatin1String(name))
        {
            a.*field = value.toStdString();
            return std::nullopt;
        }
    for (const auto& [name, field] : kFlagKeys)
        if (key == QLatin1String(name))
        {
            a.*field = value == QLatin1String("1");
            return std::nullopt;
        }
    for (const auto& [name, read] : kReadKeys)
        if (key == QLatin1String(name))
            return read(a, value);
    QString why;
    if (const auto credit = ParseCreditKey(key, value, &a.credit, &why))
        return *credit ? Problem() : Problem(why);
    return QStringLiteral("unknown key %1").arg(key);
}

// An account needs its password; the bank passwords are the trade
// password unless set.
Problem CompleteAccounts(std::vector<Account>& accounts)
{
    for (auto& a : accounts)
    {
        if (a.password.empty())
            return QStringLiteral("account %1 has no password").arg(QString::fromStdString(a.account));
        if (a.bankPassword.empty())
            a.bankPassword = a.password;
        for (BankLink& link : a.banks)
            if (link.password.empty())
                link.password = a.bankPassword;
    }
    return std::nullopt;
}

} // namespace

bool Broker::Load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    return LoadText(QString::fromUtf8(file.readAll()), error);
}

bool Broker::LoadText(const QString& text, QString* error)
{
    std::vector<Account> accounts;
    auto fail = [error](int line, const QString& why)
    {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return false;
    };
    int lineNo = 0;
    for (const QString& raw : text.split(QLatin1Char('\n')))
    {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
        {
            Account account;
            account.account = Trimmed(line.mid(1, line.size() - 2));
            if (account.account.empty())
                return fail(lineNo, QStringLiteral("empty account"));
            account.fundAccount = account.account;
            account.accountType = "1";
            accounts.push_back(std::move(account));
            continue;
        }
        const auto eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || accounts.empty())
            return fail(lineNo, QStringLiteral("expected [account] or key=value"));
        if (const Problem why = ReadKey(accounts.back(), line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed()))
            return fail(lineNo, *why);
    }
    if (const Problem why = CompleteAccounts(accounts))
        return fail(0, *why);
    m_accounts = std::move(accounts);
    m_tokens.clear();
    m_orders.clear();
    m_deals.clear();
    m_fundOrders.clear();
    m_saved.clear();
    m_bSeeded = false;
    return true;
}

const Account* Broker::Find(std::string_view account) const
{
    for (const auto& a : m_accounts)
        if (a.account == account || a.fundAccount == account)
            return &a;
    return nullptr;
}

LoginResult Broker::Login(std::string_view account, std::string_view password, std::string_view branch, int connection)
{
    const Account* found = Find(account);
    if (!found || found->password != password || (!branch.empty() && branch != found->branch))
        return {kBadLogin, QStringLiteral("账号或密码错误"), {}, nullptr};
    const std::size_t index = IndexOf(*found);
    // The account's sessions of a closed connection move to this one.
    if (connection != 0)
        for (auto& [token, session] : m_tokens)
            if (session.account == index && session.suspended)
                session = {index, connection, false};
    std::string token;
    static const char digits[] = "0123456789abcdef";
    auto* random = QRandomGenerator::system();
    // 32 characters: the client keeps a token in a field of 64 bytes.
    for (int i = 0; i < 32; ++i)
        token.push_back(digits[random->bounded(16)]);
    m_tokens[token] = {index, connection, false};
    return {0, QString(), token, found};
}

const Account* Broker::CheckToken(std::string_view token) const
{
    const auto it = m_tokens.find(token);
    return it == m_tokens.end() || it->second.suspended ? nullptr : &m_accounts[it->second.account];
}

void Broker::Logout(std::string_view token)
{
    if (const auto it = m_tokens.find(token); it != m_tokens.end())
        m_tokens.erase(it);
}

void Broker::ConnectionClosed(int connection)
{
    if (connection == 0)
        return;
    for (auto& [token, session] : m_tokens)
        if (session.connection == connection)
            session.suspended = true;
}

void Broker::EndSessions(std::string_view account)
{
    const Account* found = Find(account);
    if (!found)
        return;
    const std::size_t index = IndexOf(*found);
    std::erase_if(m_tokens, [index](const auto& entry) { return entry.second.account == index; });
}

QString Broker::Describe() const
{
    QString text;
    for (const auto& a : m_accounts)
        text += QStringLiteral("  account %1  branch %2  %3  cash %4  holdings %5%6%7\n")
                    .arg(QString::fromStdString(a.account), QString::fromStdString(a.branch), a.name,
                         QString::fromStdString(CentsText(a.cashCents)))
                    .arg(a.holdings.size())
                    .arg(a.margin ? QStringLiteral("  margin") : QString(),
                         a.futures ? QStringLiteral("  futures") : QString());
    return text;
}

} // namespace sim
