#pragma once

#include "protocol/QMVQuoteRecords.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The start-up data of the quote server: code tables, the market and session
// table, named server files ("block.def", "Fund_Com_Class.ini") and the
// current finance figures ("curfinance.ini"). docs/protocol.md has the
// layouts; every reader is bounded and refuses a count that does not fit.
namespace qmv
{

#pragma pack(push, 1)
// Head of one market's codes in the code-table reply.
struct HSMarketCodes
{
    uint16_t m_nMarketType;
    int16_t m_nReserved;
    int32_t m_nCount;
};
// The file asked for (72 bytes, 9 units after the AskData head).
struct ReqServerFile
{
    char m_szFileName[64];
    uint32_t m_lCRC; // zlib CRC-32 of the local copy, 0 without one
    uint32_t m_lReserved;
};
// Head of a file answer; m_lLength bytes of the file follow (0: the local
// copy is current).
struct AnsServerFile
{
    char m_szFileName[64];
    uint32_t m_lCRC;
    int32_t m_lLength;
};
#pragma pack(pop)
static_assert(sizeof(HSMarketCodes) == 8);
static_assert(sizeof(ReqServerFile) == 72);
static_assert(sizeof(AnsServerFile) == 72);

struct MarketCodes
{
    uint16_t marketType = 0;
    std::vector<StockInitInfo> codes;
};
struct InitInfo
{
    int32_t date = 0; // bourse date yyyymmdd
    std::vector<MarketCodes> markets;
};
struct ServerFile
{
    std::string name;
    uint32_t crc = 0;
    QByteArray bytes; // empty: unchanged
};

// Code tables (RT_INITIALINFO reply):
//   DataHead | i16 markets @16 | i16 0 | i32 date @20 | per market: HSMarketCodes, StockInitInfo × count
std::optional<InitInfo> ReadInitInfo(const QByteArray& packet);
QByteArray MakeInitInfoReply(uint32_t key, int8_t index, const InitInfo& info);

// Market and session table (RT_MARKETINFO reply):
//   DataHead | i16 n @16 | i16 0 | StockType × n
std::optional<std::vector<StockType>> ReadMarketInfo(const QByteArray& packet);
QByteArray MakeMarketInfoReply(uint32_t key, int8_t index, const std::vector<StockType>& types);

// A named server file (RT_SERVERFILEINFO) or the finance figures
// (RT_CURRENTFINANCEDATA): request AskData (m_nSize 9) | ReqServerFile,
// answer DataHead | AnsServerFile | bytes.
QByteArray MakeServerFileRequest(uint16_t type, int8_t index, uint32_t key, std::string_view name, uint32_t crc);
std::optional<ServerFile> ReadServerFileRequest(const QByteArray& packet);
std::optional<ServerFile> ReadServerFile(const QByteArray& packet);
QByteArray MakeServerFileReply(uint16_t type, int8_t index, uint32_t key, std::string_view name,
                               const QByteArray& bytes, bool unchanged = false);

// Code-search reply (RT_SEARCHCODE):
//   DataHead | i16 n @16 | i16 0 | StockInitInfo × n @20
// Nothing when the count is negative or more records than the reply holds.
// Only the first `most` records are read.
std::optional<std::vector<StockInitInfo>> ReadSearchReply(const QByteArray& packet,
                                                          std::size_t most = std::numeric_limits<std::size_t>::max());

// The zlib CRC-32 of the bytes.
uint32_t Crc32(const QByteArray& bytes);

} // namespace qmv
