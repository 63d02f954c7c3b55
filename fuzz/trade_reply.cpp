// The trading reply: descrambled text of keys and grids.
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVScramble.h"

#include <cstddef>
#include <cstdint>

// Each input is parsed twice, as it stands and after descrambling, and both times the accessors
// are called and every grid cell is visited, whether or not the text held a usable reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& input : {text, qmv::Descramble(text)})
    {
        QMVCJyDataParse reply(input);
        reply.IsIphoneKey(1);
        reply.IsAction("100");
        reply.GetErrorNo();
        reply.GetErrorMessage();
        reply.GetToken();
        reply.GetReqno();
        for (const auto& row : reply.m_ayRetGrid)
            for (const auto& cell : row)
                cell.GetLength();
    }
    return 0;
}
