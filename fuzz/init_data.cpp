// The start-up data: code tables, the market table, server files and the
// code-search reply.
#include "protocol/QMVInitData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray packet(reinterpret_cast<const char*>(data), qsizetype(size));
    qmv::ReadInitInfo(packet);
    qmv::ReadMarketInfo(packet);
    qmv::ReadServerFile(packet);
    qmv::ReadServerFileRequest(packet);
    qmv::ReadSearchReply(packet);
    return 0;
}
