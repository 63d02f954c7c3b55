#pragma once

#include "protocol/QMVQuoteRecords.h"
#include "protocol/QMVWireReader.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <vector>

// Walks the rows of a real-time reply (0x0201) or push (0x0A01): each row is
// a CommRealTimeData head (32 bytes) and its market's real-time block.
class QMVCCommRealUnPack
{
public:
    struct Row
    {
        const CommRealTimeData* head = nullptr; // into the reply
        std::span<const char> block;            // the market's block
    };
    // The next row from the reader, which moves past it: its size is
    // nFixSize when that is not 0, else 32 plus the block of the row's
    // market. Nothing when the row does not fit what is left or its market
    // has no block; the reader then fails. The total grows by the step.
    static std::optional<Row> GetNext(qmv::WireReader& reader, int nFixSize = 0, int* pTotal = nullptr);
    // The real-time block of a row (the bytes after its 32-byte head).
    static std::span<const char> GetShareData(const Row& row) { return row.block; }
    // The block size of a market: 112, 80, 108, 96 or 24; 0 for none.
    static int GetStructSize(uint16_t type);
};

// Quote requests that several screens send.
namespace QMVQuoteRequest
{
// The codes that name a security, each once, in their first order.
std::vector<CodeInfo> UsableCodes(std::span<const CodeInfo> codes);
// Real-time rows of the codes (0x0201), duplicates and empty codes dropped.
QByteArray RealTime(uint32_t key, std::span<const CodeInfo> codes);
// Server push of the codes (0x0A01), duplicates and empty codes dropped; an
// empty list gives the empty request that cancels the subscription. Nothing
// when codes were given and none remains.
std::optional<QByteArray> AutoPush(uint32_t key, std::span<const CodeInfo> codes);
} // namespace QMVQuoteRequest
