#pragma once

// The fund business of the simulated broker: fund companies, the fund
// accounts an investor keeps with them, the shares held and the orders that
// buy or redeem them.
#include <QString>

#include <cstdint>
#include <string>

namespace sim
{

// Shares of an open-end fund, in hundredths of a share.
struct FundHolding
{
    std::string code;
    std::int64_t shares = 0;
    std::int64_t frozen = 0; // held by redemptions still open
    int dividend = 0;        // 0 reinvested as shares, 1 paid in cash
};

// An account with a fund company (its transfer agent's account number).
struct FundAccount
{
    std::string company;
    std::string number;
    int date = 0; // opened, yyyymmdd
};

enum class FundBusiness
{
    Subscribe, // 认购
    Purchase,  // 申购
    Redeem,    // 赎回
};

// A fund order. Money leaves (or shares are held) when it is placed; it is
// confirmed at the fund's net value on a later market day, or withdrawn.
struct FundOrder
{
    std::string contact;
    std::size_t account = 0;
    int date = 0; // yyyymmdd of the market day it was placed on
    int time = 0;
    std::uint16_t type = 0; // the fund's market type
    std::string code;
    QString name;
    std::string company;     // off-exchange only
    std::string fundAccount; // the fund account, or the holder account on the exchange
    FundBusiness business = FundBusiness::Purchase;
    bool onExchange = false;
    std::int64_t cents = 0;  // money of a subscription or purchase
    std::int64_t shares = 0; // a redemption: hundredths off the exchange, whole shares on it
    bool withdrawn = false;
    bool confirmed = false;
    int confirmDate = 0;
    std::int64_t priceUnits = 0; // the confirming net value or price, in ten-thousandths
    std::int64_t dealCents = 0;
    std::int64_t dealShares = 0;

    bool Open() const { return !withdrawn && !confirmed; }
};

} // namespace sim
