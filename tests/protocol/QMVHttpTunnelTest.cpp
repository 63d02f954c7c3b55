/*
 * Checks the HTTP side of tunnelling: building CONNECT and POST requests as bytes, and reading the
 * head of the answer. ReadHttpHead has three outcomes that the cases keep apart: no value while
 * the head is incomplete, a value with status -1 for a head it refuses, and otherwise the parsed
 * status, body length and head size.
 */
#include "protocol/QMVHttpTunnel.h"

#include <gtest/gtest.h>

using namespace qmv;

TEST(QMVHttpTunnel, RequestsNameTheServer)
{
    EXPECT_EQ(MakeConnectRequest("127.0.0.1", 8001),
              "CONNECT 127.0.0.1:8001 HTTP/1.1\r\nHost: 127.0.0.1:8001\r\nProxy-Connection: keep-alive\r\n\r\n");
    const QByteArray post = MakePostRequest("q.example", 7778, "BODY");
    EXPECT_TRUE(post.startsWith("POST http://q.example:7778/ HTTP/1.1\r\n"));
    EXPECT_TRUE(post.contains("Content-Length: 4\r\n\r\nBODY"));
    // A CR LF inside the host would start a header line of its own, so the builder returns an
    // empty request.
    EXPECT_TRUE(MakeConnectRequest("evil\r\nX: 1", 1).isEmpty());
}

TEST(QMVHttpTunnel, ReadsAnswerHeads)
{
    EXPECT_FALSE(ReadHttpHead("HTTP/1.1 200 Connection established\r\n")) << "incomplete";
    const auto ok = ReadHttpHead("HTTP/1.1 200 OK\r\ncontent-length: 12\r\n\r\nrest");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->contentLength, 12);
    // 17 bytes of status line, 20 of length header and 2 of blank line make 39; the body's "rest"
    // is not counted.
    EXPECT_EQ(ok->headSize, 39u);
    const auto refused = ReadHttpHead("HTTP/1.0 306 Switch\r\n\r\n");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(IsTunnelModeSwitch(refused->status));
    EXPECT_EQ(ReadHttpHead("garbage!\r\n\r\n")->status, -1);
    EXPECT_EQ(ReadHttpHead("HTTP/1.1 2x0 no\r\n\r\n")->status, -1);
    // This head has no closing blank line either, but past the size limit it is refused instead of
    // counting as incomplete.
    EXPECT_EQ(ReadHttpHead(QByteArray(kMaxHttpHead + 1, 'H').prepend("HTTP/"))->status, -1);
}

TEST(QMVHttpTunnel, ContentLengthIsAllDigits)
{
    const struct
    {
        const char* value;
        int64_t length; // -2: the head is refused
    } cases[] = {
        {"5", 5}, {" \t5 \t", 5}, {"0", 0},   {"5abc", -2}, {"5 6", -2},
        {"", -2}, {"-5", -2},     {"+5", -2}, {"0x10", -2}, {"99999999999999999999", -2},
    };
    for (const auto& c : cases)
    {
        const auto head = ReadHttpHead(QByteArray("HTTP/1.1 200 OK\r\nContent-Length:") + c.value + "\r\n\r\n");
        ASSERT_TRUE(head) << c.value;
        if (c.length == -2)
        {
            EXPECT_EQ(head->status, -1) << c.value;
        }
        else
        {
            EXPECT_EQ(head->status, 200) << c.value;
            EXPECT_EQ(head->contentLength, c.length) << c.value;
        }
    }
}
