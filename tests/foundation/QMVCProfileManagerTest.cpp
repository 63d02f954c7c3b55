/*
 * Checks the reading and rewriting of INI text. The reading cases parse from memory and ask for
 * values, entry lists or section maps. The writing cases work on a file in a temporary folder and
 * compare its bytes, because SetValue and ClearSection change the entries in memory and then write
 * the whole file at once. Integer parsing is tested separately at the end.
 */
#include "foundation/QMVCProfileManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Takes a C string, so the text ends at its first zero; input that contains a zero must go to
// SetContent directly.
QMVCProfileManager Parse(const char* text)
{
    QMVCProfileManager profile;
    profile.SetContent(QByteArray(text));
    return profile;
}

// A file that cannot be opened reads as empty, which then fails the comparison in the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(QMVCProfileManager, ReadsSectionsAndKeysWithoutRegardToCase)
{
    const auto profile =
        Parse("; head comment\r\n[System]\r\n  Port = 8001 \r\n;Port=1\r\nname=\xe5\x9b\xbd\xe5\x85\x83\r\n"
              "novalue\r\n[other]\r\nport=7\r\n");
    EXPECT_EQ(profile.GetValue("SYSTEM", "port"), "8001");
    EXPECT_EQ(profile.GetValue("system", "NAME"), "\xe5\x9b\xbd\xe5\x85\x83");
    EXPECT_EQ(profile.GetValue("Other", "PORT"), "7");
    // A line without "=" gives no value at all, which is different from an empty value.
    EXPECT_FALSE(profile.GetValue("system", "novalue"));
    EXPECT_FALSE(profile.GetValue("missing", "port"));
    EXPECT_EQ(profile.GetValue("system", "missing", "dflt"), "dflt");
}

TEST(QMVCProfileManager, SplitsAtEveryLineEndStyle)
{
    for (const char* text : {"[a]\r\nk=1\r\nj=2", "[a]\nk=1\nj=2\n", "[a]\rk=1\rj=2\r"})
    {
        const auto profile = Parse(text);
        // The head and two keys make 3 entries. A pair of carriage return and line feed must count
        // as one line end, and a closing line end must not add an entry.
        EXPECT_EQ(profile.GetAllArray().size(), 3U) << text;
        EXPECT_EQ(profile.GetValue("a", "j"), "2") << text;
    }
}

TEST(QMVCProfileManager, GarbledOrCutOffInputGivesTheReadableEntries)
{
    // An array and not a pointer, so that sizeof counts past the zero inside; the 1 taken off is
    // the literal's own terminator.
    static constexpr char kGarbage[] = "\xff\xfe[a\x00]\nk=1\n=\n==x\n[\n\x01\x02\nkey=va";
    const QByteArray garbage(kGarbage, sizeof kGarbage - 1);
    QMVCProfileManager profile;
    profile.SetContent(garbage);
    std::vector<std::string> names;
    std::map<std::string, QMVIniSection> map;
    profile.ReadEntryAllArray(&names, &map);
    EXPECT_FALSE(profile.GetValue("a", "k")); // the head was cut at the NUL
    // With no usable head before it, the key belongs to the section with the empty name. It is
    // read although its line has no end.
    EXPECT_EQ(profile.GetValue("", "key"), "va");

    EXPECT_FALSE(Parse("").GetValue("a", "k"));
    EXPECT_EQ(Parse("[a]\nk=").GetValue("a", "k"), "");
}

TEST(QMVCProfileManager, EntryMapKeepsFileOrderAndUpperCasesKeys)
{
    const auto profile = Parse("[One]\nb=2\na=1\n;c=3\n[ Two ]\nx = y\n");
    std::vector<std::string> names;
    std::map<std::string, QMVIniSection> map;
    // Returns the number of sections. Names keep their case but lose outer blanks, while keys
    // become upper case, and the commented "c" is left out.
    EXPECT_EQ(profile.ReadEntryAllArray(&names, &map), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(map["One"].keys, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(map["Two"].values["X"], "y");
    // Both outputs are optional, and the count is the same without them.
    EXPECT_EQ(profile.ReadEntryAllArray(nullptr, nullptr), 2);
}

TEST(QMVCProfileManager, ChangesRewriteTheWholeFileKeepingComments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; settings\r\n[A]\r\nk=1\r\n; note\r\n[B]\r\n");
    file.close();

    QMVCProfileManager profile(path);
    ASSERT_TRUE(profile.ReadIniFile());
    // Finds "k" in [A] despite the case, and rewrites the line with the spelling given here,
    // "K=2".
    EXPECT_TRUE(profile.SetValue("a", "K", "2"));
    // A new key goes behind the last key of its section, before the comment "; note".
    EXPECT_TRUE(profile.SetValue("A", "new", "3"));
    // An unknown section is added at the end of the file together with its head.
    EXPECT_TRUE(profile.SetValue("C", "z", "4"));
    EXPECT_EQ(ReadAll(path), "; settings\r\n[A]\r\nK=2\r\nnew=3\r\n; note\r\n[B]\r\n[C]\r\nz=4\r\n");

    // Removes only the keys: the head [A] and the comment stay.
    EXPECT_TRUE(profile.ClearSection("A"));
    EXPECT_EQ(ReadAll(path), "; settings\r\n[A]\r\n; note\r\n[B]\r\n[C]\r\nz=4\r\n");
}

TEST(QMVCProfileManager, FailedWriteIsReported)
{
    QTemporaryDir dir;
    // The folder does not exist, so opening the file for writing fails.
    QMVCProfileManager profile(dir.filePath("no/such/folder/s.ini"));
    EXPECT_FALSE(profile.SetValue("A", "k", "1"));
    EXPECT_EQ(profile.GetValue("A", "k"), "1"); // kept in memory
    QMVCHqDataBuffer text("x=1");
    EXPECT_FALSE(profile.WriteIniFile(&text));
    EXPECT_FALSE(QMVCProfileManager().WriteToFile());
}

TEST(QMVCProfileManager, ParsesIntegersAsTheConfigurationDoes)
{
    struct Case
    {
        const char* text;
        // Empty when the text does not start with a number, to tell that apart from 0.
        std::optional<int32_t> value;
    };
    // Parsing stops at the first character that does not fit, so " -12abc" gives -12, and a bare
    // "0x" gives 0. 0xFFFFFFFF fills all 32 bits and is read as signed, hence -1.
    const Case cases[] = {
        {"8001", 8001},     {" -12abc", -12},      {"0x1F", 31}, {"0XfF", 255},      {"0x", 0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"+7", 7},    {"0xFFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QMVParseIniInt(c.text), c.value) << c.text;
}
