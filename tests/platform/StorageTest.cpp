/*
 * Runs the storage helpers against real files in temporary folders, which QTemporaryDir deletes
 * when a test ends. The settings, the bundle's overlay folder and the picture cache are reached
 * through static calls and outlive a test, so a test that points them at its own folder resets
 * them in its last lines. Whether a file was written again is read from its inode number, and
 * whether a value reached the disk from opening the settings a second time. Failures are provoked
 * by putting a plain file where a folder is needed.
 */
#include "platform/Bundle.h"
#include "platform/Images.h"
#include "platform/PropertyList.h"
#include "platform/SafeFile.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

// Writes in place, not through the code under test. The file is flushed and closed as the function
// returns, so the next call can read it. A failed ASSERT here leaves only this helper: the test
// that called it goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's inode: a safe write moves a new file over the old one.
ino_t inode(const QString& path)
{
    struct stat info = {};
    // Zero stands for a file that could not be examined, so a caller must rule it out before
    // comparing two results.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST(SafeFile, WritesWholeFilesAndLeavesOneThatHoldsTheBytesAlready)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.ini");
    ASSERT_TRUE(qmv::writeFileAtomic(path, "a=1\n"));
    const ino_t first = inode(path);
    // Two failed lookups would both give 0 and pass the equality check below.
    ASSERT_NE(first, ino_t(0));
    EXPECT_TRUE(qmv::writeFileAtomic(path, "a=1\n"));
    EXPECT_EQ(inode(path), first) << "the same bytes were written again";
    EXPECT_TRUE(qmv::writeFileAtomic(path, "a=2\n"));
    // The new file is made while the old one still exists, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(path), first);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a=2\n");
    EXPECT_FALSE(qmv::writeFileAtomic({}, "a"));
}

TEST(UserDefaults, AValueTheFileHoldsIsNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UserDefaults.ini");
    qmv::UserDefaults::open(path);
    ASSERT_TRUE(qmv::UserDefaults::setValue("qmvServer", "10.0.0.1:8001&10.0.0.2:8001"));
    ASSERT_TRUE(qmv::UserDefaults::setValue("qmvJHSysDate", 20261229));
    // Read back after a new start, the number is text and still the same value.
    qmv::UserDefaults::open(path);
    // Taken after the second open, so the comparison below covers only the two setValue calls.
    const ino_t stored = inode(path);
    EXPECT_TRUE(qmv::UserDefaults::setValue("qmvServer", "10.0.0.1:8001&10.0.0.2:8001"));
    EXPECT_TRUE(qmv::UserDefaults::setValue("qmvJHSysDate", 20261229));
    EXPECT_EQ(inode(path), stored);
    EXPECT_FALSE(QFile::exists(path + ".saving")) << "a start that only reads makes no working copy";
    // One day later is a real change. It also shows that the inode check notices a write when
    // there is one.
    EXPECT_TRUE(qmv::UserDefaults::setValue("qmvJHSysDate", 20261230));
    EXPECT_NE(inode(path), stored);
    qmv::UserDefaults::open(path);
    EXPECT_EQ(qmv::UserDefaults::value("qmvJHSysDate").toInt(), 20261230);
    qmv::UserDefaults::open({});
}

TEST(UserDefaults, KeepsValuesAcrossReopenAndKeysWithSlashes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UserDefaults.ini");
    qmv::UserDefaults::open(path);
    EXPECT_TRUE(qmv::UserDefaults::setValue("qmvcolumn", QStringList{"a", "b"}));
    EXPECT_TRUE(qmv::UserDefaults::setValue("server/10.0.0.1:8001", 3));
    EXPECT_FALSE(qmv::UserDefaults::setValue("", 1));
    qmv::UserDefaults::open(path);
    EXPECT_EQ(qmv::UserDefaults::value("qmvcolumn").toStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(qmv::UserDefaults::value("server/10.0.0.1:8001").toInt(), 3);
    EXPECT_FALSE(qmv::UserDefaults::contains("server"));
    // The mask keeps the two read bits for group and others, and both must be off. The other
    // permission bits are not compared.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    EXPECT_TRUE(qmv::UserDefaults::remove("qmvcolumn"));
    // The fallback 9 comes back only if the key is gone; a list left behind would convert to 0.
    EXPECT_EQ(qmv::UserDefaults::value("qmvcolumn", 9).toInt(), 9);

    // A folder that cannot be written reports the failure.
    qmv::UserDefaults::open(dir.filePath("missing/folder/UserDefaults.ini"));
    // A plain file named "missing" keeps the folders below it from being made, whatever rights the
    // user running the test has.
    writeFile(dir.filePath("missing"), "a file where the folder should be");
    EXPECT_FALSE(qmv::UserDefaults::setValue("x", 1));
    EXPECT_FALSE(qmv::UserDefaults::setValue("x", 1)) << "a value that was never written is tried again";
    qmv::UserDefaults::open({});
}

// The settings' writer works in a copy beside the file: no copy outlives a
// write, and one that a run ending mid-write left is neither read nor kept.
TEST(UserDefaults, LeavesNoWorkingCopyAndIgnoresOneLeftOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UserDefaults.ini");
    qmv::UserDefaults::open(path);
    ASSERT_TRUE(qmv::UserDefaults::setValue("qmvServer", "10.0.0.1:8001"));
    ASSERT_TRUE(qmv::UserDefaults::setValue("Key_NowAccount", "880001"));
    ASSERT_TRUE(qmv::UserDefaults::remove("Key_NowAccount"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also show. The
    // exact match rules out lock files as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"UserDefaults.ini"});

    // The planted copy differs in two ways: another server address shows if it replaces the
    // settings, and the extra key shows if it is merged into them.
    writeFile(path + ".saving", "[General]\nqmvServer=10.9.9.9:1\nstray=1\n");
    writeFile(path + ".saving.lock", "4242\n");
    qmv::UserDefaults::open(path);
    EXPECT_EQ(qmv::UserDefaults::value("qmvServer").toString(), "10.0.0.1:8001");
    EXPECT_FALSE(qmv::UserDefaults::contains("stray"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"UserDefaults.ini"});
    qmv::UserDefaults::open({});
}

// A change that could not be written is not kept: what is read afterwards is
// what the file holds.
TEST(UserDefaults, AFailedWriteKeepsTheStoredValue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    qmv::UserDefaults::open(dir.filePath("data/UserDefaults.ini"));
    ASSERT_TRUE(qmv::UserDefaults::setValue("qmvJHSysDate", 20261229));
    ASSERT_TRUE(QDir(dir.path()).rename("data", "moved"));
    // With the real folder renamed and a file holding its name, the path can be neither written
    // nor made again. The old value expected below can then no longer be read from that path.
    writeFile(dir.filePath("data"), "a file where the folder should be");
    EXPECT_FALSE(qmv::UserDefaults::setValue("qmvJHSysDate", 20261230));
    EXPECT_EQ(qmv::UserDefaults::value("qmvJHSysDate").toInt(), 20261229);
    EXPECT_FALSE(qmv::UserDefaults::remove("qmvJHSysDate"));
    EXPECT_TRUE(qmv::UserDefaults::contains("qmvJHSysDate"));
    qmv::UserDefaults::open({});
}

TEST(PropertyList, RoundTripsEveryKindInBothFormats)
{
    // The byte value starts with a zero, so its length of 3 is passed along; without it the array
    // would end up empty.
    const QVariantMap value{
        {"name", QStringLiteral("上证指数")},
        {"port", 8001},
        {"negative", -5},
        {"ratio", 0.25},
        {"on", true},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
        {"when", QDateTime(QDate(2024, 3, 1), QTime(9, 30), QTimeZone::utc())},
        {"list", QVariantList{1, QStringLiteral("two"), QVariantMap{{"k", QStringLiteral("v")}}}},
    };
    for (auto format : {qmv::PropertyList::Format::Xml, qmv::PropertyList::Format::Binary})
    {
        const QByteArray bytes = qmv::PropertyList::serialize(value, format);
        ASSERT_FALSE(bytes.isEmpty());
        // The parser is not told the format and has to recognise it from the bytes.
        const QVariantMap back = qmv::PropertyList::parse(bytes).toMap();
        EXPECT_EQ(back.value("name").toString(), QStringLiteral("上证指数"));
        EXPECT_EQ(back.value("port").toLongLong(), 8001);
        EXPECT_EQ(back.value("negative").toLongLong(), -5);
        EXPECT_DOUBLE_EQ(back.value("ratio").toDouble(), 0.25);
        EXPECT_TRUE(back.value("on").toBool());
        EXPECT_EQ(back.value("bytes").toByteArray(), QByteArray("\x00\x01\xff", 3));
        EXPECT_EQ(back.value("when").toDateTime(), value.value("when").toDateTime());
        const QVariantList list = back.value("list").toList();
        // Stops the test before list[2] is read from a list that is too short.
        ASSERT_EQ(list.size(), 3);
        EXPECT_EQ(list[2].toMap().value("k").toString(), "v");
    }
}

TEST(PropertyList, GarbledOrCutInputGivesNothingAndFilesAreWhole)
{
    const QByteArray xml = qmv::PropertyList::serialize(QVariantMap{{"a", 1}});
    QByteArray nulInString = xml;
    // The length counts the zero byte: 8 for the opening tag, 3 for the content, 9 for the closing
    // tag, 20 in all. Text cut at the zero would leave "8" under the key "a", which the check
    // below would catch.
    nulInString.replace("<integer>1</integer>", QByteArray("<string>8\0\x0b</string>", 20));
    QByteArray nulInKey = xml;
    // Here a key cut at its zero byte would turn into "a", the very key looked for below. The
    // length is 5 + 3 + 6 = 14.
    nulInKey.replace("<key>a</key>", QByteArray("<key>a\0b</key>", 14));
    for (const QByteArray& bad : {QByteArray(), QByteArray("garbage"), xml.left(xml.size() / 2),
                                  QByteArray("bplist00\xff\xff\xff", 11), nulInString, nulInKey})
        EXPECT_FALSE(qmv::PropertyList::parse(bad).toMap().contains("a")) << bad.constData();
    // Deep nesting is cut off rather than recursed into without end.
    QByteArray deep = "<plist><array>";
    for (int i = 0; i < 5000; ++i)
        deep += "<array>";
    // There are 5001 arrays open and none closed. The result is not looked at: the call only has
    // to return.
    qmv::PropertyList::parse(deep);
    // Values with no property-list form write nothing.
    EXPECT_TRUE(qmv::PropertyList::serialize(QVariant::fromValue(QSize(1, 2))).isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("ipDkData.plist");
    EXPECT_TRUE(qmv::PropertyList::writeFile(path, QVariantMap{{"a", 1}}));
    EXPECT_EQ(qmv::PropertyList::readFile(path).toMap().value("a").toInt(), 1);
    // Parent folders are not made on the way; the write reports failure instead.
    EXPECT_FALSE(qmv::PropertyList::writeFile(dir.filePath("no/such/folder/x.plist"), QVariantMap{{"a", 1}}));
    EXPECT_FALSE(qmv::PropertyList::readFile(dir.filePath("none.plist")).isValid());
}

TEST(Bundle, OverlayReplacesBuiltInFilesAndNamesStayInside)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("config");
    writeFile(dir.filePath("config/firm.ini"), "[server]\n");
    // Checked before the overlay is set, so that the text read below can only come from the
    // overlay.
    EXPECT_FALSE(qmv::Bundle::exists("config/firm.ini"));
    qmv::Bundle::setOverlay(dir.path());
    EXPECT_EQ(qmv::Bundle::read("config/firm.ini"), "[server]\n");
    EXPECT_TRUE(qmv::Bundle::entries("config").contains("firm.ini"));
    // The second name goes down one folder and up two, so it ends outside although it starts with
    // a valid folder. The fourth uses Qt's prefix for built-in resources.
    for (const char* escape : {"../x", "config/../../etc/passwd", "/etc/passwd", ":/config/x", ""})
        EXPECT_TRUE(qmv::Bundle::path(escape).isEmpty()) << escape;
    qmv::Bundle::setOverlay({});
    EXPECT_FALSE(qmv::Bundle::exists("config/firm.ini"));
}

namespace
{

// Lays one 20 x 10 picture of a colour into the folder's art and draws from
// that folder, the cache empty.
void UseArt(const QTemporaryDir& dir, const char* name, const char* fill)
{
    QDir(dir.path()).mkpath("art");
    writeFile(dir.filePath(QStringLiteral("art/%1.svg").arg(QLatin1String(name))),
              QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
<rect width="20" height="10" fill="%1"/></svg>)")
                  .arg(QLatin1String(fill))
                  .toUtf8());
    qmv::Bundle::setOverlay(dir.path());
    // A picture cached under the same name from an earlier folder would otherwise be returned in
    // place of this one.
    qmv::Images::clearCache();
}

} // namespace

TEST(Images, DrawnFromArtworkPerScaleAndMissingNamesRemembered)
{
    QTemporaryDir dir;
    UseArt(dir, "TestDot", "#ff0000");

    EXPECT_EQ(qmv::Images::artworkFor("TestDot@2x.png"), "art/TestDot.svg");
    const QPixmap one = qmv::Images::pixmap("TestDot.png", 1.0);
    EXPECT_EQ(one.size(), QSize(20, 10));
    const QPixmap two = qmv::Images::pixmap("TestDot.png", 2.0);
    EXPECT_EQ(two.size(), QSize(40, 20));
    // 40 x 20 pixels at scale 2 still take up 20 x 10 points in a layout.
    EXPECT_EQ(two.deviceIndependentSize().toSize(), QSize(20, 10));
    EXPECT_EQ(one.toImage().pixelColor(5, 5), QColor(255, 0, 0));
    // The pixmap has exactly the size asked for, not the 8 x 4 that the picture's proportions
    // would give.
    EXPECT_EQ(qmv::Images::pixmap("TestDot.png", QSize(8, 8), 1.0).size(), QSize(8, 8));
    EXPECT_TRUE(qmv::Images::missing().isEmpty());

    EXPECT_TRUE(qmv::Images::pixmap("NoSuchArt.png", 1.0).isNull());
    EXPECT_EQ(qmv::Images::missing(), QStringList{"NoSuchArt.png"});
    qmv::Images::clearMissing(); // this test asked for it on purpose
    qmv::Bundle::setOverlay({});
    qmv::Images::clearCache();
}

// A picture asked for at size after size (a window resized again and again)
// keeps the cache within its bound, the sizes asked for last kept, and draws
// the same pixels as before.
TEST(Images, TheCacheKeepsWithinItsBoundAsSizesComeAndGo)
{
    QTemporaryDir dir;
    UseArt(dir, "TestBack", "#0000ff");

    const QPixmap first = qmv::Images::pixmap("TestBack.png", QSize(600, 300), 1.0);
    // Equal cache keys mean both pixmaps share the same pixels, so the second call drew nothing.
    EXPECT_EQ(qmv::Images::pixmap("TestBack.png", QSize(600, 300), 1.0).cacheKey(), first.cacheKey());
    // At four bytes a pixel, these 399 sizes would come to about 383 million bytes if none were
    // dropped.
    for (int width = 601; width < 1000; ++width)
    {
        qmv::Images::pixmap("TestBack.png", QSize(width, 300), 1.0);
        ASSERT_LE(qmv::Images::cachedBytes(), qmv::Images::kCacheBytes) << width;
    }
    // Making room must not empty the cache: more than half the bound is still in use after the
    // last size.
    EXPECT_GT(qmv::Images::cachedBytes(), qmv::Images::kCacheBytes / 2);
    const QPixmap last = qmv::Images::pixmap("TestBack.png", QSize(999, 300), 1.0);
    EXPECT_EQ(qmv::Images::pixmap("TestBack.png", QSize(999, 300), 1.0).cacheKey(), last.cacheKey());
    const QPixmap again = qmv::Images::pixmap("TestBack.png", QSize(600, 300), 1.0);
    EXPECT_NE(again.cacheKey(), first.cacheKey()) << "the oldest size went and is drawn anew";
    // The first pixmap shares ownership of its pixels, so they remain here for comparison after
    // the cache has dropped its entry.
    EXPECT_EQ(again.toImage(), first.toImage());
    qmv::Bundle::setOverlay({});
    qmv::Images::clearCache();
}
