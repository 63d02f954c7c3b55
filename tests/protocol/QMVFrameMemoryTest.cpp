// What the frame reader and the inflater let go of is overwritten: a trading
// frame carries the token, and its scramble key is a setting, so the bytes
// they hold count as plain.
#include "platform/Secret.h"
#include "protocol/QMVFrame.h"
#include "protocol/QMVInflate.h"
#include "support/ProcessMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::CountInMemory;
using testsupport::MakeMaskedSecret;
using testsupport::Unmask;

namespace
{

// A frame of the secret and some filler, in a block the test overwrites.
QByteArray SecretFrame(const std::string& masked)
{
    qmv::SecretString payload = Unmask(masked);
    payload.Append("--------");
    return qmv::MakeFrame(QByteArray::fromRawData(payload.Data(), qsizetype(payload.Size())));
}

// A zlib stream of one stored block: 32 bytes of filler (the sanitiser
// writes its own marks over the first bytes of a block it takes back), the
// secret, 16 bytes of filler, and a check value that is wrong.
qmv::SecretString StoredStream(const std::string& masked)
{
    const std::size_t length = 32 + masked.size() + 16;
    qmv::SecretString stream(std::string_view("\x78\x01\x01", 3));
    const char sizes[] = {char(length & 0xFF), char(length >> 8), char(~length & 0xFF), char((~length >> 8) & 0xFF)};
    stream.Append(std::string_view(sizes, sizeof sizes));
    stream.Append(std::string(32, '-'));
    stream.Append(Unmask(masked).View());
    stream.Append(std::string(16, '-'));
    stream.Append(std::string_view("\0\0\0\0", 4));
    return stream;
}

} // namespace

// The reader keeps only what it has not yet made into frames; the rest is
// overwritten while it lives on for the link's next frames.
TEST(QMVFrameMemory, TheReaderOverwritesWhatItLetsGoOf)
{
    for (const bool reset : {false, true})
    {
        const std::string masked = MakeMaskedSecret(24);
        qmv::FrameReader reader;
        std::vector<qmv::Frame> frames;
        {
            QByteArray frame = SecretFrame(masked);
            // The first pieces end after the secret, so that the reader holds
            // it whole before it has a frame.
            const std::size_t cut = std::size_t(frame.size()) - 4;
            reader.Feed(frame.constData(), 5, frames);
            reader.Feed(frame.constData() + 5, cut - 5, frames);
            ASSERT_TRUE(frames.empty());
            if (reset)
                reader.Reset(); // the link ends with the frame begun
            else
                reader.Feed(frame.constData() + cut, 4, frames);
            ASSERT_EQ(frames.size(), reset ? 0u : 1u);
            qmv::Wipe(frame);
            for (qmv::Frame& read : frames)
                qmv::Wipe(read.payload);
        }
        EXPECT_EQ(CountInMemory(masked), 0u) << (reset ? "a frame begun, then the link ended" : "a frame read");
    }
}

// A stream that does not inflate as its frame says is dropped, and what it
// inflated to is overwritten first: the reply in the output, and zlib's own
// copy of its last output when the stream is cut off.
TEST(QMVFrameMemory, AStreamThatFailsToInflateLeavesNoCopy)
{
    for (const bool cutOff : {false, true})
    {
        const std::string masked = MakeMaskedSecret(24);
        {
            qmv::SecretString stream = StoredStream(masked);
            // Cut off: the stream ends in the filler, after the secret.
            const std::size_t size = cutOff ? stream.Size() - 12 : stream.Size();
            const QByteArray packed = QByteArray::fromRawData(stream.Data(), qsizetype(size));
            EXPECT_FALSE(qmv::Inflate(packed, uint32_t(32 + masked.size() + 16), qmv::kMaxFrameLength));
        }
        EXPECT_EQ(CountInMemory(masked), 0u) << (cutOff ? "cut off" : "a wrong check value");
    }
}
