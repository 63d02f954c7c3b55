// Frames: any byte stream, fed in pieces, is reassembled or refused, and a
// compressed payload inflates within the limit or not at all.
#include "protocol/QMVFrame.h"
#include "protocol/QMVInflate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qmv::FrameReader reader;
    std::vector<qmv::Frame> frames;
    const char* bytes = reinterpret_cast<const char*>(data);
    // The first byte chooses where the stream is cut.
    const std::size_t cut = size ? std::size_t(data[0]) % (size + 1) : 0;
    if (reader.Feed(bytes, cut, frames) == qmv::FrameReader::Status::Ok)
        reader.Feed(bytes + cut, size - cut, frames);
    for (const qmv::Frame& frame : frames)
        if (frame.compressed())
            qmv::Inflate(frame.payload, frame.rawLength, 1 << 20);
    return 0;
}
