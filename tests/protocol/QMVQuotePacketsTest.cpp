/*
 * Pins the byte layout of quote requests and replies, mostly by building a packet with a Make
 * function and reading it back with its Read counterpart. The readers must check counts and
 * lengths against the bytes that are really there, so many cases cut a good reply short or
 * overwrite its count and expect no value. Sizes are written as sums of head, row and block
 * lengths, which shows where each part starts.
 */
#include "protocol/QMVQuotePackets.h"

#include "protocol/QMVInitData.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVReportPackets.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace qmv;

namespace
{
// Copies at most six characters and adds no terminator, because a full code such as 600000 fills
// all the bytes used here. The code must therefore be read by length.
CodeInfo Code(uint16_t type, const char* code)
{
    CodeInfo out;
    out.m_cCodeType = type;
    std::memcpy(out.m_cCode, code, std::strlen(code) < 6 ? std::strlen(code) : 6);
    return out;
}
} // namespace

TEST(QMVQuotePackets, RequestHeadMatchesItsWrittenBytes)
{
    const CodeInfo codes[] = {Code(0x1101, "600000")};
    const QByteArray packet = MakeAskData(QMVQuoteType::RT_REALTIME, 5, 0x01020304, codes, 16);
    // Numbers are little-endian: type 0x0201, index 5, then key 0x01020304. Eight zero bytes
    // follow, then the code count 1 and the option 16, which ends the 20-byte head.
    QByteArray expected("\x01\x02\x05\x00\x04\x03\x02\x01", 8);
    expected += QByteArray(8, '\0');
    expected += QByteArray("\x01\x00\x10\x00", 4);
    // The literal is split because a hex escape takes every hex digit after it, and the digits of
    // 600000 would become part of \x11.
    expected += QByteArray("\x01\x11"
                           "600000",
                           8);
    EXPECT_EQ(packet, expected);
    const auto read = ReadAskData(packet);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->codes.size(), 1u);
    EXPECT_FALSE(ReadAskData(packet.left(27))) << "a code cut short";
}

TEST(QMVQuotePackets, RealTimeRowsStepByTheirMarketsBlock)
{
    std::vector<RealTimeRow> rows(3);
    rows[0].head.m_ciStockCode = Code(0x1101, "600000");
    rows[0].block.m_nowData.m_lNewPrice = 10500;
    rows[1].head.m_ciStockCode = Code(0x1100, "1A0001");
    rows[1].block.m_indData.m_lNewPrice = 3200000;
    rows[2].head.m_ciStockCode = Code(0x8100, "USDCNY");
    rows[2].block.m_whData.m_lNewPrice = 71000;
    const QByteArray reply = MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 1, 7, rows);
    // Each row is a 32-byte head plus a block whose size depends on the row's own code type, so
    // the reader must look at the type before it can find the next row: 20 + 144 + 112 + 56 = 332.
    EXPECT_EQ(reply.size(), 20 + (32 + 112) + (32 + 80) + (32 + 24));
    const auto read = ReadRealTimeRows(reply);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0].block.m_nowData.m_lNewPrice, 10500);
    EXPECT_EQ((*read)[1].block.m_indData.m_lNewPrice, 3200000);
    EXPECT_EQ((*read)[2].block.m_whData.m_lNewPrice, 71000);

    const QByteArray push = MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, rows);
    ASSERT_TRUE(ReadRealTimeRows(push));
    EXPECT_FALSE(ReadRealTimeRows(reply.left(reply.size() - 1))) << "last row cut";
    QByteArray lying = reply;
    lying[16] = 100;
    EXPECT_FALSE(ReadRealTimeRows(lying)) << "count beyond the packet";
    QByteArray unknown = reply;
    // Bytes 20 and 21 hold the first row's code type. A type with block size 0 gives no step to
    // the next row, so the whole reply is refused.
    unknown[20] = 0;
    unknown[21] = 0x30; // family 0x3000
    EXPECT_FALSE(ReadRealTimeRows(unknown));
    // A reader told how many rows were asked for reads no more.
    const auto asked = ReadRealTimeRows(reply, 2);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->size(), 2u);
    EXPECT_EQ((*asked)[1].block.m_indData.m_lNewPrice, 3200000);
}

TEST(QMVQuotePackets, ASortedPageReadsNoMoreRowsThanThePageAsked)
{
    std::vector<BlockSortData> rows(5);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].m_lPrevClose = int32_t(i);
    const QByteArray reply = MakeBlockSortReply(1, 7, 100, rows);
    // The reply carries five rows and a total of 100; a page of three keeps rows 0 to 2, while the
    // total is passed on as sent.
    const auto read = ReadSortReply(reply, 3);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->simple.size(), 3u);
    EXPECT_EQ(read->simple[2].m_lPrevClose, 2);
    EXPECT_EQ(read->total, 100);
    EXPECT_FALSE(ReadSortReply(reply.left(reply.size() - 1), 3)) << "a count that does not fit is still refused";
}

TEST(QMVQuotePackets, BlockSizeFollowsTheMarketFamily)
{
    // The low byte matters as well as the family: 0x1101 takes 112 bytes, but 0x1100 and 0x120E
    // take 80. Size 0 marks a family without a block.
    const struct
    {
        uint16_t type;
        int size;
    } cases[] = {{0x1101, 112}, {0x1100, 80}, {0x120E, 80}, {0x1000, 112}, {0x2100, 108},
                 {0x4100, 96},  {0x5101, 96}, {0x8100, 24}, {0x3000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(QMVRealTimeBlockSize(c.type), c.size) << std::hex << c.type;
}

TEST(QMVQuotePackets, LoginAndHeartbeat)
{
    EXPECT_EQ(MakeHeartbeat(), QByteArray("\x05\x09\x00\x00", 4));
    const QByteArray login = MakeQuoteLogin("qmv.iphone", "1.0", "dev");
    ASSERT_EQ(login.size(), 20 + 128);
    const auto ask = ReadAskData(login);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->head.m_nType, QMVQuoteType::RT_LOGIN);
    // The size field counts units of eight bytes, the length of one code, so the 128-byte login
    // body gives 16.
    EXPECT_EQ(ask->head.m_nSize, 16);
}

TEST(QMVInitData, CodeTablesRoundTripAndRefuseCountsThatDoNotFit)
{
    InitInfo info;
    info.date = 20261228;
    info.markets.push_back({0x1101, std::vector<StockInitInfo>(2)});
    info.markets[0].codes[1].m_ciStockCode = Code(0x1101, "600000");
    info.markets.push_back({0x1201, {}});
    const QByteArray reply = MakeInitInfoReply(9, 1, info);
    // A 24-byte head, 8 bytes for each market's own head and 32 for each code. The second market
    // is empty and still takes its 8.
    EXPECT_EQ(reply.size(), 24 + 8 + 64 + 8);
    const auto read = ReadInitInfo(reply);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->date, 20261228);
    ASSERT_EQ(read->markets.size(), 2u);
    EXPECT_EQ(CodeText(read->markets[0].codes[1].m_ciStockCode), "600000");
    // Nine bytes take away the second market's head and the last byte of the first market's codes.
    EXPECT_FALSE(ReadInitInfo(reply.left(reply.size() - 9)));
    // The changed count claims 127 codes, or 4064 bytes, where 72 remain after the first market's
    // head.
    QByteArray lying = reply;
    lying[28] = 0x7f; // count of the first market
    EXPECT_FALSE(ReadInitInfo(lying));
}

TEST(QMVInitData, ServerFilesCarryNameCrcAndBytes)
{
    const QByteArray request = MakeServerFileRequest(QMVQuoteType::RT_SERVERFILEINFO, 2, 3, "block.def", 77);
    EXPECT_EQ(request.size(), 20 + 72);
    const auto asked = ReadServerFileRequest(request);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->name, "block.def");
    EXPECT_EQ(asked->crc, 77u);

    const QByteArray reply = MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 2, 3, "block.def", "[blocks]\n");
    const auto file = ReadServerFile(reply);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->bytes, "[blocks]\n");
    EXPECT_EQ(file->crc, Crc32("[blocks]\n"));
    EXPECT_FALSE(ReadServerFile(reply.left(reply.size() - 1)));
    // With the last argument true the reply says the file is unchanged, and no bytes are read even
    // though "x" was passed in.
    const auto same =
        ReadServerFile(MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 2, 3, "block.def", "x", true));
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->bytes.isEmpty());
}
