/*
 * Checks the program's binary formats: frames, compressed payloads, scrambled text and packed
 * lists of packets. The reader joins pieces of a stream and appends finished frames to the
 * caller's list; a compressed payload is inflated in a separate step, against the length its frame
 * states. After a bad length the reader stays failed until Reset.
 */
#include "protocol/QMVFrame.h"

#include "protocol/QMVInflate.h"
#include "protocol/QMVScramble.h"
#include "protocol/QMVUnionPack.h"

#include <gtest/gtest.h>

using namespace qmv;

TEST(QMVFrame, HeadIsLengthThenInflatedLength)
{
    const QByteArray frame = MakeFrame("abc", 0);
    // The head is two little-endian 32-bit numbers, payload length 3 and inflated length 0, so the
    // size is 8 + 3 = 11. The literal is split because a, b and c are hex digits and would be
    // taken into the last escape.
    EXPECT_EQ(frame, QByteArray("\x03\x00\x00\x00\x00\x00\x00\x00"
                                "abc",
                                11));
}

TEST(QMVFrame, ReassemblesFramesSplitAtEveryByteAndJoined)
{
    const QByteArray stream = MakeFrame("first") + MakeFrame(QByteArray()) + MakeCompressedFrame(QByteArray(500, 'x'));
    for (qsizetype cut = 0; cut <= stream.size(); ++cut)
    {
        FrameReader reader;
        std::vector<Frame> frames;
        ASSERT_EQ(reader.Feed(stream.left(cut), frames), FrameReader::Status::Ok);
        ASSERT_EQ(reader.Feed(stream.mid(cut), frames), FrameReader::Status::Ok);
        ASSERT_EQ(frames.size(), 3u) << "cut at " << cut;
        EXPECT_EQ(frames[0].payload, "first");
        EXPECT_TRUE(frames[1].payload.isEmpty());
        ASSERT_TRUE(frames[2].compressed());
        EXPECT_EQ(Inflate(frames[2].payload, frames[2].rawLength, kMaxFrameLength), QByteArray(500, 'x'));
        EXPECT_EQ(reader.Pending(), 0u);
    }
}

TEST(QMVFrame, LengthBeyondTheLimitFailsTheStream)
{
    FrameReader reader;
    std::vector<Frame> frames;
    const QByteArray head("\xff\xff\xff\x7f\x00\x00\x00\x00", 8);
    // The second head claims 2147483647 bytes; the good frame in front of it is still delivered.
    EXPECT_EQ(reader.Feed(MakeFrame("ok") + head, frames), FrameReader::Status::BadLength);
    EXPECT_EQ(frames.size(), 1u);
    // Nothing more is taken from a failed stream until it is reset.
    EXPECT_EQ(reader.Feed(MakeFrame("late"), frames), FrameReader::Status::BadLength);
    reader.Reset();
    EXPECT_EQ(reader.Feed(MakeFrame("new"), frames), FrameReader::Status::Ok);
    EXPECT_EQ(frames.back().payload, "new");
}

TEST(QMVInflate, RefusesDamagedOversizedOrMisstatedStreams)
{
    const QByteArray text(4000, 'q');
    const QByteArray packed = Deflate(text);
    EXPECT_EQ(Inflate(packed, 4000, 4000), text);
    EXPECT_FALSE(Inflate(packed, 4000, 3999)) << "beyond the limit";
    EXPECT_FALSE(Inflate(packed, 3999, 4000)) << "more than stated";
    // The limit is raised to 8000 so that only the misstated length can cause the refusal.
    EXPECT_FALSE(Inflate(packed, 4001, 8000)) << "less than stated";
    QByteArray damaged = packed;
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    EXPECT_FALSE(Inflate(damaged, 4000, 4000));
    EXPECT_FALSE(Inflate(QByteArray(), 10, 10));
}

TEST(QMVScramble, IsItsOwnInverseAndHidesTheText)
{
    const QByteArray text("Action=100\r\npassword=secret\r\n");
    const QByteArray scrambled = Scramble(text);
    EXPECT_NE(scrambled, text);
    EXPECT_FALSE(scrambled.contains("secret"));
    EXPECT_EQ(Descramble(scrambled), text);
    EXPECT_NE(Scramble(text, "other"), scrambled);
}

TEST(QMVUnionPack, LayoutIsTypeCountLengthsThenPackets)
{
    QByteArray out;
    ASSERT_EQ(GetUnionPack({QByteArray("AAAA"), QByteArray("BBxx")}, {4, 2}, out), 1);
    // Two type bytes and 14 zeros put the count at offset 16, followed by a 16-bit length for each
    // packet. BBxx is given the length 2, so its last two bytes are left out.
    QByteArray expected("\xfe\x8f", 2);
    expected += QByteArray(14, '\0');
    expected += QByteArray("\x02\x00\x04\x00\x02\x00", 6);
    expected += "AAAABB";
    EXPECT_EQ(out, expected);
    const auto parts = SplitUnionPack(out);
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts, (std::vector<QByteArray>{"AAAA", "BB"}));
}

TEST(QMVUnionPack, RefusesBadListsAndLengths)
{
    QByteArray out("keep");
    EXPECT_EQ(GetUnionPack({}, {}, out), 0);
    EXPECT_EQ(GetUnionPack({QByteArray("A")}, {}, out), 0);
    EXPECT_EQ(GetUnionPack({QByteArray("A")}, {2}, out), 0);
    EXPECT_EQ(out, "keep");
    QByteArray packet;
    GetUnionPack({QByteArray("AAAA")}, {4}, packet);
    EXPECT_FALSE(SplitUnionPack(packet.left(packet.size() - 1))) << "short";
    EXPECT_FALSE(SplitUnionPack(packet + "z")) << "trailing bytes";
    // This is the low byte of the count: 9 lengths would take 18 bytes from offset 18, but the
    // packet has only 24 in all.
    packet[16] = 9;
    EXPECT_FALSE(SplitUnionPack(packet)) << "count beyond the lengths";
}

TEST(QMVPacketIndex, AdvancesAsASignedByteAndWraps)
{
    // The index outlives a call, so the test starts from its present value, which an argument of 0
    // reads without a step. A step from 127 gives -128, and 256 steps come back to the same value.
    const int8_t now = QMVPacketIndex(0);
    EXPECT_EQ(QMVPacketIndex(1), int8_t(uint8_t(now) + 1));
    EXPECT_EQ(QMVPacketIndex(0), int8_t(uint8_t(now) + 1));
    int8_t last = 0;
    for (int i = 0; i < 256; ++i)
        last = QMVPacketIndex(1);
    EXPECT_EQ(last, int8_t(uint8_t(now) + 1));
}
