#pragma once

#include "protocol/QMVQuoteRecords.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Building and reading the quote server's packets. Requests are an AskData
// head followed by m_nSize 8-byte units; replies begin with a DataHead.
namespace qmv
{

// A request head followed by the codes.
QByteArray MakeAskData(uint16_t type, int8_t index, uint32_t key, std::span<const CodeInfo> codes, uint16_t option = 0,
                       const CodeInfo* privateKey = nullptr);
// The bare 4-byte heartbeat (type 2309).
QByteArray MakeHeartbeat();

// The quote-session login, sent first on every connection:
//   AskData (type RT_LOGIN, m_nSize 16) then QMVQuoteLoginBody (128 bytes).
#pragma pack(push, 1)
struct QMVQuoteLoginBody
{
    char m_szFrom[32];    // channel
    char m_szVersion[32]; // client version
    char m_szDevice[64];  // device identifier
};
// Its answer: DataHead (type RT_LOGIN) then this. A result of 0 or more
// opens the session.
struct QMVQuoteLoginAnswer
{
    int32_t m_nResult;
    int32_t m_lDate; // server date yyyymmdd
    int32_t m_lTime; // server time HHMMSS
    int32_t m_lReserved;
};
#pragma pack(pop)
static_assert(sizeof(QMVQuoteLoginBody) == 128);
static_assert(sizeof(QMVQuoteLoginAnswer) == 16);

QByteArray MakeQuoteLogin(std::string_view from, std::string_view version, std::string_view device);
QByteArray MakeQuoteLoginAnswer(int32_t result, int32_t date, int32_t time);

// The head of a reply, nothing when the packet is shorter than a head.
std::optional<DataHead> ReadDataHead(const QByteArray& packet);
// The head of a request and its codes, nothing when they do not fit.
struct AskPacket
{
    AskData head{};
    std::vector<CodeInfo> codes;
    QByteArray tail; // bytes after the m_nSize units
};
std::optional<AskPacket> ReadAskData(const QByteArray& packet);

// One row of a real-time reply: its head and its market's block.
struct RealTimeRow
{
    CommRealTimeData head{};
    ShareRealTimeData block{};
    int blockSize = 0;
};
// Rows of a real-time (0x0201) or pushed (0x0A01) reply: the count is the
// i16 (0x0201) or i32 (0x0A01) at +16, the rows start at +20. Nothing when
// the count or a row does not fit the packet or a row's market is unknown.
// Only the first `most` rows are read (what the request asked for); the rest
// are dropped unread.
std::optional<std::vector<RealTimeRow>> ReadRealTimeRows(const QByteArray& packet,
                                                         std::size_t most = std::numeric_limits<std::size_t>::max());
// A real-time reply (or push, by type) of the rows.
QByteArray MakeRealTimeReply(uint16_t type, int8_t index, uint32_t key, const std::vector<RealTimeRow>& rows);

} // namespace qmv
