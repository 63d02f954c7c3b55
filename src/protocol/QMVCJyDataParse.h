#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "protocol/QMVTradeRecords.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The keys of a trading reply, looked up without regard to ASCII case.
class QMVJyKeyMap
{
public:
    int GetCount() const { return int(m_entries.size()); }
    // The value of a key, null when absent.
    const QMVCHqDataBuffer* Find(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    const std::vector<std::pair<std::string, QMVCHqDataBuffer>>& Entries() const { return m_entries; }

private:
    // Upper-cased key and its value, in the reply's order, and where each
    // key is, so that a reply of many keys parses in linear time.
    std::vector<std::pair<std::string, QMVCHqDataBuffer>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

// A parsed trading reply. The text is "key=value" lines ended by CR LF; a
// grid travels as the line "GridData=<n>" followed by exactly n bytes: rows
// ended by CR LF, cells separated by "|". The first grid is the main one.
class QMVCJyDataParse
{
public:
    // The most rows (the title row included) and cells a row of the main
    // grid are read into m_ayRetGrid; what lies beyond is dropped unread, so
    // that a reply of many tiny rows cannot build more than this. No request
    // asks for more than 200 rows a page.
    static constexpr std::size_t kMaxGridRows = 1000;
    static constexpr std::size_t kMaxGridCells = 128;

    QMVCJyDataParse() = default;
    // Parses the reply text (descrambled and inflated).
    explicit QMVCJyDataParse(const QByteArray& text) { Parse(text.constData(), std::size_t(text.size())); }
    // False when the text broke off inside a grid or gave a bad grid length;
    // what was read before stays readable.
    bool Parse(const char* data, std::size_t size);
    bool IsValid() const { return m_bValid; }

    // True when the reply's "IphoneKey", read as a decimal number, is key.
    bool IsIphoneKey(int key) const;
    // True when the reply's "Action" equals action without regard to case.
    bool IsAction(const char* action) const;
    const char* GetAction() const;
    int GetErrorNo() const;
    // Null when absent or empty.
    const char* GetErrorMessage() const;
    const QMVCHqDataBuffer* GetByName(const char* key) const;
    const char* GetToken() const;
    // The reply's request number, 0 when absent.
    int GetReqno() const;

    bool IsJYLogin() const { return IsAction("100"); }
    bool IsQHLogin() const { return IsAction("101"); }
    bool IsRZRQLogin() const { return IsAction("104"); }
    bool IsGetZQGS() const { return IsAction("200"); }
    bool IsGetYYB() const { return IsAction("201"); }
    bool IsGetAccount() const { return IsAction("207"); }
    bool IsAddAccount() const { return IsAction("208") || IsAction("sj_addoneaccount"); }
    bool IsDelAccount() const { return IsAction("209"); }
    bool IsBankBalanceEx() const { return IsAction("128"); }

    const char* GetFundAccount() const { return Text("FundAccount"); }
    const char* GetUserName() const { return Text("UserName"); }
    const char* GetKHBranch() const { return Text("KHBranch"); }
    const char* GetUserCode() const { return Text("UserCode"); }
    const char* GetAccountList() const { return Text("AccountList"); }
    const char* Getcreditfund() const { return Text("creditfund"); }
    const char* GetScore() const { return Text("Score"); }
    const char* GetUserLevel() const { return Text("UserLevel"); }

    QMVJyKeyMap m_ayMap;
    std::vector<std::vector<QMVCHqDataBuffer>> m_ayRetGrid;
    QMVCHqDataBuffer m_strGridData;

    // A decimal number of a value, ignoring blanks around it; 0 when the text
    // is not a number.
    static long long ToNumber(std::string_view text);

private:
    // The value as a C string, null when absent.
    const char* Text(const char* key) const;
    void ParseGrid(std::string_view grid, bool main);

    bool m_bValid = true;
    bool m_bHaveGrid = false;
};

// How many rows of a query reply's main grid to read: the title row and the
// rows the query asked for (the larger of its MaxCount and Volume, as a
// server may page by either), at most the rows the reply holds. A query that
// names no count takes what the parse kept.
inline int QMVAskedGridRows(const GetQuestInfo& asked, std::size_t rows)
{
    const int count = std::max(asked.m_nMaxCount, asked.m_nVolume);
    if (count <= 0)
        return int(rows);
    return int(std::min(rows, std::size_t(count) + 1));
}
