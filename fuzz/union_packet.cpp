// The union packet and the quote replies inside it.
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVUnionPack.h"

#include <cstddef>
#include <cstdint>

// Splits the input into its parts and runs three readers over each, whatever type its head names;
// an input that does not split ends the run at once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray packet(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto parts = qmv::SplitUnionPack(packet);
    if (!parts)
        return 0;
    for (const QByteArray& part : *parts)
    {
        qmv::ReadDataHead(part);
        qmv::ReadAskData(part);
        qmv::ReadRealTimeRows(part);
    }
    return 0;
}
