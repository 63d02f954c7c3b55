#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sim
{

struct Holding
{
    std::string code;
    std::uint16_t type = 0;
    std::int64_t quantity = 0;
    std::int64_t costMilli = 0; // cost price in thousandths of a yuan
};

struct Account
{
    std::string account; // the login account
    std::string password;
    QString name;
    std::string branch; // branch code ("YybCode")
    std::string accountType;
    std::string fundAccount;
    std::string shanghai; // shareholder accounts
    std::string shenzhen;
    std::int64_t cashCents = 0;
    bool margin = false;
    std::vector<Holding> holdings;
};

struct LoginResult
{
    int errorNo = 0; // negative on failure
    QString message;
    std::string token;
    const Account* account = nullptr;
};

// The simulated broker: demonstration accounts from a configuration file,
// logins that check the password and hand out a token of their own, and the
// check of the token each later request carries.
class Broker
{
public:
    static constexpr int kBadLogin = -100001;
    static constexpr int kSessionEnded = -204009; // the client ends its trading session on it

    // Reads the accounts file; false with a reason when it cannot be used.
    bool Load(const QString& path, QString* error = nullptr);
    bool LoadText(const QString& text, QString* error = nullptr);

    const std::vector<Account>& Accounts() const { return m_accounts; }
    const Account* Find(std::string_view account) const;

    // A fresh token for a login with the right password (the account type and
    // branch are checked when given); earlier tokens of the account stay valid
    // until their own logout.
    LoginResult Login(std::string_view account, std::string_view password, std::string_view branch = {});
    // The account a token belongs to, null for an unknown token.
    const Account* CheckToken(std::string_view token) const;
    void Logout(std::string_view token);
    // Every token handed out ends, as when the broker restarts a session.
    void EndAllSessions() { m_tokens.clear(); }

    // The accounts as printed at start: account, password, name, cash.
    QString Describe() const;

private:
    std::vector<Account> m_accounts;
    std::map<std::string, std::size_t, std::less<>> m_tokens; // token -> account index
};

// Money text with at most two decimals, exact; false for anything else.
bool ParseCents(std::string_view text, std::int64_t* cents);
// A price with at most three decimals, in thousandths.
bool ParseMilli(std::string_view text, std::int64_t* milli);
std::string CentsText(std::int64_t cents);

} // namespace sim
