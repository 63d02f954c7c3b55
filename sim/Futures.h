#pragma once

// The futures side of an account: its margin money, positions, orders,
// deals, statements and bank transfers, and the contracts it trades.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace sim
{

// A futures contract. Prices are in ten-thousandths of a yuan.
struct FuturesContract
{
    const char* code;
    const char* name;
    int decimals;            // of its price, as the contract check names them
    std::int64_t priceTenK;  // the last price
    std::int64_t multiplier; // yuan per point and lot
    int marginPercent;       // margin held per lot, in percent of its value
    std::int64_t stepTenK;   // the price step
};

// The contracts the simulated exchange lists.
const std::vector<FuturesContract>& FuturesContracts();
const FuturesContract* FindFuturesContract(std::string_view code);

struct FuturesPosition
{
    std::string code;
    bool isLong = true;
    std::int64_t lots = 0;
    std::int64_t todayLots = 0; // opened today, closed only by a close-today order
    std::int64_t costTenK = 0;  // average open price
};

struct FuturesOrder
{
    std::string number;
    int date = 0;
    int time = 0;
    std::string code;
    bool buy = true;
    int direction = 0; // 0 open, 1 close, 2 close today
    std::int64_t priceTenK = 0;
    std::int64_t lots = 0;
    std::int64_t filled = 0;
    std::int64_t marginCents = 0; // held while the order is open
    bool withdrawn = false;
};

struct FuturesDeal
{
    std::string number;
    std::string order;
    int date = 0;
    int time = 0;
    std::string code;
    bool buy = true;
    int direction = 0;
    std::int64_t priceTenK = 0;
    std::int64_t lots = 0;
    std::int64_t feeCents = 0;
};

// A day's settlement statement and whether the customer has confirmed it.
struct FuturesStatement
{
    int date = 0;
    std::int64_t openCents = 0;  // equity at the day's start
    std::int64_t closeCents = 0; // equity at its end
    std::int64_t feeCents = 0;
    bool confirmed = false;
};

struct FuturesTransfer
{
    std::string number;
    int date = 0;
    int time = 0;
    bool toFutures = true;
    std::int64_t cents = 0;
};

struct FuturesBook
{
    std::string fundAccount;
    std::int64_t cashCents = 0;   // the balance, held margin included
    std::int64_t marginCents = 0; // held by positions
    std::int64_t frozenCents = 0; // held by open orders
    std::vector<FuturesPosition> positions;
    std::vector<FuturesOrder> orders;
    std::vector<FuturesDeal> deals;
    std::vector<FuturesStatement> statements;
    std::vector<FuturesTransfer> transfers;
    bool seeded = false; // the past statements and transfers are made up once

    std::int64_t AvailableCents() const { return cashCents - marginCents - frozenCents; }
};

} // namespace sim
