/*
 * Checks that a text buffer keeps two things apart: the block of bytes it owns and the text in it,
 * which ends at the first zero. Most cases fill a buffer, change it, then look at the text through
 * View or GetLength and at the block through m_cbBuffer or IsValid, since the two can differ.
 * Appends, replacements and removals are expected to trim the block to the new text, while Alloc
 * and CopynStr can leave it longer. The last cases pass buffers and byte arrays to the GB18030 and
 * hexadecimal functions.
 */
#include "foundation/QMVCHqDataBuffer.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(QMVCHqDataBuffer, NullArgumentsChangeNothing)
{
    QMVCHqDataBuffer buffer("abc");
    // The cast picks the const char* overload, so this is the case of a null C string.
    buffer.CopyStr(static_cast<const char*>(nullptr));
    buffer.AddStr(static_cast<const char*>(nullptr));
    buffer.AddRef(nullptr);
    // Adding a buffer to itself is ignored: the text stays "abc" and does not become "abcabc".
    buffer.AddRef(&buffer);
    EXPECT_EQ(buffer.Compare("abc"), 0);
    EXPECT_EQ(buffer.Copy(nullptr), 0);
    QMVCHqDataBuffer empty;
    EXPECT_EQ(buffer.Copy(&empty), 0);
    EXPECT_EQ(empty.Copy(&empty), 0); // an empty source is refused, itself included
    // Copying a filled buffer onto itself reports success, and the check below makes sure the text
    // survived it.
    EXPECT_EQ(buffer.Copy(&buffer), 1);
    EXPECT_EQ(buffer.Compare("abc"), 0);
}

TEST(QMVCHqDataBuffer, EmptyAndValidFollowTheBlock)
{
    QMVCHqDataBuffer buffer;
    EXPECT_EQ(buffer.m_lpszBuffer(), nullptr);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_FALSE(buffer.IsValid());
    EXPECT_EQ(buffer.GetLength(), 0);

    // Now there is a block but no text in it. IsValid goes by the block and IsEmpty by the text,
    // so both are true.
    buffer.Alloc(8);
    EXPECT_TRUE(buffer.IsValid());
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.m_cbBuffer(), 8);

    // Copying empty text gives the block up, so the buffer is no longer valid, unlike after Alloc.
    buffer.CopyStr("");
    EXPECT_FALSE(buffer.IsValid());
}

TEST(QMVCHqDataBuffer, CopynStrPadsAndCuts)
{
    QMVCHqDataBuffer buffer;
    // The number is both the limit on the bytes taken and the size of the new block: 6 of the 7
    // bytes are kept here. Below, "ab" with 4 gives a block of 4 bytes whose text is 2 long.
    buffer.CopynStr("600000X", 6);
    EXPECT_EQ(buffer.View(), "600000");
    EXPECT_EQ(buffer.m_cbBuffer(), 6);
    buffer.CopynStr("ab", 4);
    EXPECT_EQ(buffer.View(), "ab");
    EXPECT_EQ(buffer.m_cbBuffer(), 4);
}

TEST(QMVCHqDataBuffer, AppendsNumbersAndBoundedText)
{
    QMVCHqDataBuffer buffer("Action=");
    buffer.AddLong(-204009);
    // Only the first 2 of the 5 bytes are added, so "XYZ" must not show up in the result.
    buffer.AddStr("\r\nXYZ", 2);
    buffer.AddLong(7, "%03ld");
    EXPECT_EQ(buffer.View(), "Action=-204009\r\n007");
}

TEST(QMVCHqDataBuffer, AppendingContinuesTheTextHoweverTheBlockWasFilled)
{
    // An allocated block, one written through Data() and one cut by a zero
    // put in: each append continues the text up to its first zero.
    QMVCHqDataBuffer allocated;
    allocated.Alloc(8);
    // The append starts at the first zero, offset 0 in a new block, and not behind the 8 bytes.
    // Afterwards the block ends with the text, so its size drops from 8 to 2.
    allocated.AddStr("ab");
    EXPECT_EQ(allocated.View(), "ab");
    EXPECT_EQ(allocated.m_cbBuffer(), 2);

    QMVCHqDataBuffer written;
    written.Alloc(6);
    // Fills all 6 bytes without the literal's own terminator. The text ends at offset 3, so "=1"
    // must overwrite the zero and the first "z".
    std::memcpy(written.Data(), "key\0zz", 6);
    EXPECT_EQ(written.GetLength(), 3);
    written.AddStr("=1");
    EXPECT_EQ(written.View(), "key=1");
    // Reads one byte past the block size to include the terminator: 5 + 1 = 6 bytes. The explicit
    // 6 is needed on the right as well, because a std::string made from a plain literal would stop
    // before the zero.
    EXPECT_EQ(std::string(written.m_lpszBuffer(), std::size_t(written.m_cbBuffer()) + 1), std::string("key=1\0", 6));

    QMVCHqDataBuffer cut("a,b,c");
    // The bytes are now a, 0, b, 0, c, so the text is just "a". The next append writes over what
    // follows and gives "a2", without "b" or "c".
    EXPECT_EQ(cut.Replace(',', '\0'), 2);
    EXPECT_EQ(cut.GetLength(), 1);
    cut.AddLong(2);
    EXPECT_EQ(cut.View(), "a2");

    // A zero inside a text given whole ends the text there, as it always has:
    // the rest is neither counted nor carried on by the next append.
    QMVCHqDataBuffer given(std::string_view("id=7\0;x", 7));
    EXPECT_EQ(given.GetLength(), 4);
    // The string_view carries its length, so the zero reaches the buffer. Two of the 4 bytes
    // count, taking the length from 4 to 6.
    given.AddStr(std::string_view("&a\0b", 4));
    EXPECT_EQ(given.GetLength(), 6);
    given.AddStr("\r\n");
    EXPECT_EQ(given.View(), "id=7&a\r\n");
    // Equality must not be disturbed by the bytes dropped behind the zeros.
    EXPECT_EQ(given, QMVCHqDataBuffer("id=7&a\r\n"));

    QMVCHqDataBuffer copy;
    ASSERT_EQ(copy.Copy(&written), 1);
    copy.AddRef(&cut);
    EXPECT_EQ(copy.View(), "key=1a2");

    // A long text built line by line keeps every byte and its terminator.
    QMVCHqDataBuffer lines;
    std::string expected;
    // Makes 15000 appends that end in 58890 bytes, so the block has to grow many times. The same
    // text is built in a std::string as the reference.
    for (int i = 0; i < 5000; ++i)
    {
        lines.AddStr("Reqno=");
        lines.AddLong(i);
        lines.AddStr("\r\n");
        expected += "Reqno=" + std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(lines.View(), expected);
    EXPECT_EQ(lines.GetLength(), int(expected.size()));
    EXPECT_EQ(lines.m_lpszBuffer()[expected.size()], '\0');
}

TEST(QMVCHqDataBuffer, ReplacesCharactersAndTexts)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        const char* replacement;
        int count;
        const char* result;
    };
    // Matches do not overlap: "aaaa" holds "aa" twice, not three times. A null replacement deletes
    // the pattern, and an empty pattern matches nowhere.
    const Case cases[] = {
        {"a,b,,c", ",", ";", 3, "a;b;;c"}, {"aaaa", "aa", "b", 2, "bb"}, {"abcabc", "bc", nullptr, 2, "aa"},
        {"abc", "", "x", 0, "abc"},        {"abc", "z", "x", 0, "abc"},
    };
    for (const Case& c : cases)
    {
        QMVCHqDataBuffer buffer(c.text);
        EXPECT_EQ(buffer.Replace(c.pattern, c.replacement), c.count) << c.text;
        EXPECT_EQ(buffer.View(), c.result) << c.text;
    }
    QMVCHqDataBuffer buffer("a.b.c");
    // Replacing a character by itself counts as no change, although two dots are present.
    EXPECT_EQ(buffer.Replace('.', '.'), 0);
    EXPECT_EQ(buffer.Replace('.', '-'), 2);
    buffer.RemoveChar('-');
    EXPECT_EQ(buffer.View(), "abc");
    // The text closes up in its block, which ends right after it; a text left
    // empty leaves the buffer empty.
    QMVCHqDataBuffer spaced(" 1 2 ");
    spaced.RemoveChar('x');
    EXPECT_EQ(spaced.View(), " 1 2 ");
    spaced.RemoveChar(' ');
    EXPECT_EQ(spaced.View(), "12");
    EXPECT_EQ(spaced.m_cbBuffer(), 2);
    QMVCHqDataBuffer block;
    ASSERT_TRUE(block.Alloc(8));
    // Writes 2 bytes without a terminator, so the text ends there only because the rest of the
    // allocated block is zero. Removing "-" then shrinks the block from 8 bytes to 1.
    std::memcpy(block.Data(), "-5", 2);
    block.RemoveChar('-');
    EXPECT_EQ(block.View(), "5");
    EXPECT_EQ(block.m_cbBuffer(), 1);
    QMVCHqDataBuffer dashes("--");
    dashes.RemoveChar('-');
    EXPECT_FALSE(dashes.IsValid());
    EXPECT_EQ(dashes.m_lpszBuffer(), nullptr);
}

TEST(QMVCHqDataBuffer, ComparesAndFinds)
{
    const QMVCHqDataBuffer buffer("ErrorNo");
    EXPECT_EQ(buffer.Compare("ErrorNo"), 0);
    EXPECT_NE(buffer.Compare("ErrorN"), 0);
    EXPECT_EQ(buffer.CompareNoCase("ERRORNO"), 0);
    // A text that merely begins with the other one is still different.
    EXPECT_NE(buffer.CompareNoCase("ERRORNO1"), 0);
    // The result is a byte offset counted from 0, and the search respects case, as the next check
    // shows.
    EXPECT_EQ(buffer.Find("No"), 5);
    EXPECT_EQ(buffer.Find("no"), -1);
    EXPECT_EQ(QMVCHqDataBuffer().Find("a"), -1);
}

TEST(QMVCHqDataBuffer, MidAndRightStayInsideTheText)
{
    const QMVCHqDataBuffer buffer("20261228");
    QMVCHqDataBuffer out;
    EXPECT_STREQ(buffer.Mid(4, &out, 2), "12");
    EXPECT_STREQ(buffer.Mid(4, &out), "1228");
    // An offset equal to the length is past the last character and gives empty text. The failing
    // calls here also return "" and not a null pointer, even without an output buffer.
    EXPECT_STREQ(buffer.Mid(8, &out), "");
    EXPECT_STREQ(buffer.Mid(-1, &out), "");
    EXPECT_STREQ(buffer.Mid(0, nullptr), "");
    EXPECT_STREQ(buffer.Right(2, &out), "28");
    // Asking for more than the 8 characters present gives empty text, not the whole text.
    EXPECT_STREQ(buffer.Right(9, &out), "");
    EXPECT_STREQ(buffer.Right(0, &out), "");
}

TEST(QMVCHqDataBuffer, ConvertsBetweenUtf8AndGb18030)
{
    QMVCHqDataBuffer gbk;
    ASSERT_EQ(ChangeUTF8ToGBK("浦发银行", &gbk), 1);
    EXPECT_EQ(gbk.GetLength(), 8); // two bytes a character
    EXPECT_EQ(gbk.GetNsString(), QString::fromUtf8("浦发银行"));
    QMVCHqDataBuffer utf8;
    ASSERT_EQ(ChangeGBKToUTF8(gbk.m_lpszBuffer(), &utf8), 1);
    EXPECT_EQ(utf8.View(), "浦发银行");
    // A null text counts as converted, while a null target is a failure.
    EXPECT_EQ(ChangeUTF8ToGBK(nullptr, &utf8), 1);
    EXPECT_EQ(ChangeUTF8ToGBK("x", nullptr), 0);
}

TEST(QMVCHqDataBuffer, TheKeptDecoderReadsEachTextAsANewOneWould)
{
    // Names, a cut last character (what a fixed field can hold), a byte
    // that is no character, a four-byte character and nothing.
    const QByteArray texts[] = {QByteArray("\xC6\xD6\xB7\xA2\xD2\xF8\xD0\xD0"),
                                QByteArray("\xC6\xD6\xB7"),
                                QByteArray("AB\xFF"),
                                QByteArray("\x81\x30\x81\x30x"),
                                QByteArray("ST\xC6\xD6"),
                                QByteArray()};
    // With one decoder kept between calls, a cut character could leak into the next text: the lone
    // B7 at the end of the second text would pair with the "A" that starts the third. The second
    // round also decodes the first text after all the others.
    for (int round = 0; round < 2; ++round)
        for (const QByteArray& text : texts)
        {
            QStringDecoder fresh("GB18030");
            EXPECT_EQ(DecodeGB18030(text), QString(fresh.decode(text))) << text.toHex().constData();
        }
}

TEST(QMVCHqDataBuffer, HexCoversTheWholeBlock)
{
    QMVCHqDataBuffer in;
    // Two bytes padded to 3, so the block ends in a zero that the hexadecimal text must show as
    // "00".
    in.CopynStr("\x01\xAB", 3);
    QMVCHqDataBuffer out;
    ASSERT_EQ(HQBufferToHex(&in, &out), 1);
    EXPECT_EQ(out.View(), "01AB00");
    EXPECT_EQ(HQBufferToHex(&out, nullptr), 0);
}
