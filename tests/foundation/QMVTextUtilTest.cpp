/*
 * Checks the text helpers: splitting at a delimiter, searching a list, decoding text in either of
 * two encodings, and turning numbers into text and back. Bad input yields a fixed result such as
 * 0, -1, false or a blank. The number helpers must not follow the process locale, so part of the
 * test runs under another one.
 */
#include "foundation/QMVTextUtil.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> Pieces(const std::vector<QMVCHqDataBuffer>& ay)
{
    std::vector<std::string> out;
    for (const auto& piece : ay)
        out.emplace_back(piece.View());
    return out;
}
} // namespace

TEST(QMVAnalyzeStr, SplitsAtAWholeDelimiter)
{
    struct Case
    {
        const char* text;
        const char* delimiter;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"a||b|", "|", {"a", "", "b"}},             // inner empty kept, trailing dropped
        {"|a", "|", {"", "a"}},                     // leading empty kept
        {"k=1\r\nk=2\r\n", "\r\n", {"k=1", "k=2"}}, // a string, not a set
        {"a\rb\nc", "\r\n", {"a\rb\nc"}},
        {"abc", "", {"abc"}},
        {"", "|", {}},
    };
    for (const Case& c : cases)
    {
        // A fresh list for each case, because the return value is compared with the pieces of this
        // text alone.
        std::vector<QMVCHqDataBuffer> ay;
        EXPECT_EQ(QMVAnalyzeStr(c.text, c.delimiter, ay, true), int(c.pieces.size())) << c.text;
        EXPECT_EQ(Pieces(ay), c.pieces) << c.text;
    }
}

TEST(QMVAnalyzeStr, AppendsUnlessCleared)
{
    std::vector<QMVCHqDataBuffer> ay;
    QMVAnalyzeStr("a,b", ",", ay, true);
    // Returns the size of the list after appending, not the number of pieces added: two were
    // there, one came on top.
    EXPECT_EQ(QMVAnalyzeStr("c", ",", ay, false), 3);
    // Null text returns 0 and leaves the three pieces alone unless clearing was asked for, as two
    // lines further down.
    EXPECT_EQ(QMVAnalyzeStr(nullptr, ",", ay, false), 0);
    EXPECT_EQ(ay.size(), 3u);
    EXPECT_EQ(QMVAnalyzeStr(nullptr, ",", ay, true), 0);
    EXPECT_TRUE(ay.empty());

    QStringList list;
    EXPECT_EQ(QMVAnalyzeStrNS("上证|深证|", "|", list, true), 2);
    EXPECT_EQ(list, (QStringList{QStringLiteral("上证"), QStringLiteral("深证")}));
}

TEST(QMVTextUtil, FindsStringsAndDecodesBothEncodings)
{
    const QStringList ay{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(FindStringByArray(ay, QStringLiteral("b")), 1);
    EXPECT_EQ(FindStringByArray(ay, QStringLiteral("c")), -1);
    EXPECT_EQ(FindStringByArray({}, QStringLiteral("a")), -1);
    EXPECT_EQ(FindStringByArray(ay, QString()), -1);

    QMVCHqDataBuffer gbk;
    ChangeUTF8ToGBK("浦发银行", &gbk);
    EXPECT_EQ(AllocMultChar("浦发银行"), QStringLiteral("浦发银行"));
    // The same call takes UTF-8 and GBK bytes and must recognise which one it was given.
    EXPECT_EQ(AllocMultChar(gbk.m_lpszBuffer()), QStringLiteral("浦发银行"));
    EXPECT_TRUE(AllocMultChar(nullptr).isNull());

    // Four bytes are two characters of two bytes each.
    EXPECT_EQ(ChangeGBKToUTF8Ex(gbk.m_lpszBuffer(), 4), QStringLiteral("浦发"));
    // The length is an upper limit: the text has 8 bytes, and reading ends at its closing zero.
    EXPECT_EQ(ChangeGBKToUTF8Ex(gbk.m_lpszBuffer(), 12), QStringLiteral("浦发银行"));
    // With nothing to decode the result is a single blank, not an empty string.
    EXPECT_EQ(ChangeGBKToUTF8Ex(nullptr, 12), QStringLiteral(" "));
    EXPECT_EQ(ChangeGBKToUTF8Ex("", 12), QStringLiteral(" "));
    EXPECT_EQ(ChangeGBKToUTF8Ex(gbk.m_lpszBuffer(), 0), QStringLiteral(" "));
}

TEST(QMVTextUtil, NumberTextIgnoresTheLocale)
{
    struct Case
    {
        const char* text;
        int32_t plain;
        int32_t automatic;
    };
    const Case cases[] = {
        {"8001", 8001, 8001},
        {" -12ab", -12, -12},
        {"abc", 0, 0},
        {"0x1A", 0, 26},
        {"0XFFFFFFFF", 0, -1},
        {"99999999999", 2147483647, 2147483647},
        {"-99999999999", -2147483647 - 1, -2147483647 - 1},
        {"", 0, 0},
    };
    for (const Case& c : cases)
    {
        // The plain reading stops at the first character that is no digit, so "0x1A" gives 0. The
        // automatic one accepts the hex prefix, and 0XFFFFFFFF wraps to -1. Decimal values too
        // large for 32 bits stop at the limits in both.
        EXPECT_EQ(qmv::TextToInt(c.text), c.plain) << c.text;
        EXPECT_EQ(qmv::TextToIntAuto(c.text), c.automatic) << c.text;
    }

    int32_t value = 7;
    // Unlike the two above, this accepts just a complete number with optional blanks around it.
    EXPECT_TRUE(qmv::ParseInt(" +42 ", value));
    EXPECT_EQ(value, 42);
    for (const char* bad : {"", "4 2", "12a", "99999999999", "-"})
        EXPECT_FALSE(qmv::ParseInt(bad, value)) << bad;
    // Failed parses must leave the earlier value in place.
    EXPECT_EQ(value, 42);

    // If the locale is not installed the call changes nothing and the checks still hold.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a comma locale, where it exists
    EXPECT_EQ(qmv::FormatFixed(12.345, 2), "12.35");
    EXPECT_EQ(qmv::FormatFixed(-0.5, 0), "0"); // no sign on a figure that rounds to zero
    EXPECT_EQ(qmv::FormatFixed(-0.004, 2), "0.00");
    // Just past the half, so it rounds to a figure other than zero and keeps its sign.
    EXPECT_EQ(qmv::FormatFixed(-0.005001, 2), "-0.01");
    // Infinity has no digits to show and is printed as 0.
    EXPECT_EQ(qmv::FormatFixed(1.0 / 0.0, 2), "0");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}
