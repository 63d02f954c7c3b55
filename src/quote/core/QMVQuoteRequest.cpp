/*
 * Walks the rows of a real-time reply and builds the real-time and auto-push requests. GetNext
 * hands out one row per call and fails the reader when no whole row is left; both builders first
 * pass their codes through UsableCodes.
 */
#include "quote/core/QMVQuoteRequest.h"

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"

#include <algorithm>
#include <vector>

std::optional<QMVCCommRealUnPack::Row> QMVCCommRealUnPack::GetNext(qmv::WireReader& reader, int nFixSize, int* pTotal)
{
    const auto rest = reader.rest();
    if (!reader.ok() || rest.size() < sizeof(CommRealTimeData))
    {
        reader.need(sizeof(CommRealTimeData));
        return std::nullopt;
    }
    const auto* head = reinterpret_cast<const CommRealTimeData*>(rest.data());
    const int blockSize = GetStructSize(head->m_ciStockCode.m_cCodeType);
    // A positive nFixSize is the whole row, head included, and lets a type without a known block
    // size be stepped over.
    const int step = nFixSize > 0 ? nFixSize : int(sizeof(CommRealTimeData)) + blockSize;
    if ((nFixSize <= 0 && blockSize == 0) || step < int(sizeof(CommRealTimeData)) || !reader.need(std::size_t(step)))
    {
        reader.need(rest.size() + 1); // fail the reader
        return std::nullopt;
    }
    Row row;
    row.head = head;
    // The block is a view into the reader's data, so it must not outlive that buffer.
    row.block = rest.subspan(sizeof(CommRealTimeData), std::size_t(step) - sizeof(CommRealTimeData));
    reader.skip(std::size_t(step));
    if (pTotal)
        *pTotal += step;
    return row;
}

int QMVCCommRealUnPack::GetStructSize(uint16_t type)
{
    return QMVRealTimeBlockSize(type);
}

namespace QMVQuoteRequest
{

std::vector<CodeInfo> UsableCodes(std::span<const CodeInfo> codes)
{
    std::vector<CodeInfo> out;
    for (const CodeInfo& code : codes)
    {
        if (code.m_cCodeType == 0 || CodeText(code).empty())
            continue;
        const bool seen =
            std::any_of(out.begin(), out.end(), [&](const CodeInfo& c) { return QMVComCodeInfo(&c, &code) == 0; });
        // The first of equal codes stays, in input order.
        if (!seen)
            out.push_back(code);
    }
    return out;
}

QByteArray RealTime(uint32_t key, std::span<const CodeInfo> codes)
{
    const auto usable = UsableCodes(codes);
    return qmv::MakeAskData(QMVQuoteType::RT_REALTIME, QMVPacketIndex(1), key, usable);
}

std::optional<QByteArray> AutoPush(uint32_t key, std::span<const CodeInfo> codes)
{
    const auto usable = UsableCodes(codes);
    // An empty input still makes a packet, but a list whose codes were all dropped makes none, so
    // it cannot pass for the empty request.
    if (!codes.empty() && usable.empty())
        return std::nullopt;
    return qmv::MakeAskData(QMVQuoteType::RT_AUTOPUSH, QMVPacketIndex(1), key, usable);
}

} // namespace QMVQuoteRequest
