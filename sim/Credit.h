#pragma once

// The credit side of a margin account: its own money and collateral, its
// credit line, and the contracts of what it has borrowed.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace sim
{

struct Holding
{
    std::string code;
    std::uint16_t type = 0;
    std::int64_t quantity = 0;
    std::int64_t frozen = 0;    // held by sell orders still open
    std::int64_t costMilli = 0; // cost price in thousandths of a yuan
};

// One financing (money lent for a buy) or lending (shares lent for a short
// sale) contract. What is still owed is cents - repaidCents, or quantity -
// returned.
struct CreditContract
{
    std::string number;
    int date = 0; // yyyymmdd
    bool financing = true;
    std::uint16_t type = 0;
    std::string code;
    QString name;
    std::int64_t cents = 0;       // financing: lent; lending: what the short sale raised
    std::int64_t repaidCents = 0; // financing only
    std::int64_t quantity = 0;    // lending: shares lent; financing: shares bought
    std::int64_t returned = 0;    // lending only

    std::int64_t OwedCents() const { return financing ? cents - repaidCents : 0; }
    std::int64_t OwedShares() const { return financing ? 0 : quantity - returned; }
    bool Closed() const { return financing ? OwedCents() <= 0 : OwedShares() <= 0; }
};

// A vote cast through the credit account on a shareholder meeting's motion.
struct Vote
{
    std::string code;
    std::string holder;
    std::string motion;  // the motion's number, as the price line carries it
    std::string opinion; // "同意", "反对" or "弃权"
};

struct Credit
{
    std::string shanghai; // the credit shareholder accounts
    std::string shenzhen;
    std::int64_t cashCents = 0;
    std::int64_t frozenCents = 0;        // held by open buys paid from the credit account's money
    std::int64_t limitCents = 0;         // the credit line for financing
    std::int64_t financeFrozenCents = 0; // of the line, held by open financed buys
    std::vector<Holding> holdings;       // collateral
    std::vector<CreditContract> contracts;
    std::vector<Vote> votes;

    std::int64_t AvailableCents() const { return cashCents - frozenCents; }
    std::int64_t DebtCents() const;
    // What the credit line still lends.
    std::int64_t FinancingRoomCents() const { return limitCents - DebtCents() - financeFrozenCents; }
    std::int64_t OwedShares(std::uint16_t type, const std::string& code) const;
};

} // namespace sim
