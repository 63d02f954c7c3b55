#pragma once

#include "protocol/QMVQuoteRecords.h"

#include <memory>
#include <span>
#include <vector>

// The trading-session table: one StockType record per market, with its
// sessions in minutes since midnight. It starts with the built-in sessions of
// each market family and takes the server's market information when it
// arrives; a market the server names replaces the built-in one.
class QMVStockTypeEx
{
public:
    QMVStockTypeEx();

    // The record of a market, looked up by the full type, then by type &
    // 0xFFF0, then by the family (type & 0xF000); null when none.
    const StockType* Get(uint16_t type) const;
    // Takes the server's records of the markets: each replaces the record of
    // the same type or is added. Records without a valid session are skipped.
    void SetMarkets(std::span<const StockType> markets);
    // The built-in records only.
    void Reset();

    const std::vector<StockType>& Markets() const { return m_ayType; }

    // The minute index of an HHMM time within the market's trading day: the
    // minutes of the earlier sessions plus those since the session's opening;
    // the closing minute of one session and the opening one of the next give
    // the same index. -1 outside the sessions or without a record.
    int GetTimePos(int hhmm, uint16_t type) const;
    // The minutes since midnight of a minute index (the inverse of
    // GetTimePos). At a joint of two sessions bLast picks the closing minute
    // of the earlier one. -1 outside the day.
    int GetPosMinute(int pos, uint16_t type, bool bLast) const;

    // Sessions used of a record: m_nSessions, at most 12, and only as far as
    // each session closes after it opens (a session across midnight closes
    // at a minute below its opening and counts to the end of the day).
    static int SessionCount(const StockType& type);
    static int SessionLength(const HSTypeTime& session);
    // The built-in record of a family, with its name (UTF-8 converted to GBK).
    static StockType MakeType(uint16_t type, const char* name, std::initializer_list<HSTypeTime> sessions);

private:
    std::vector<StockType> m_ayType;
};

// The process's session table, made at start-up.
extern std::unique_ptr<QMVStockTypeEx> g_pStockTypeEx;
// The table, made on first use when start-up has not made it yet.
QMVStockTypeEx& QMVStockTypes();
