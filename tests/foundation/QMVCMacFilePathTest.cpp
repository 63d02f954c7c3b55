/*
 * Runs the path, whole-file, property list and log functions against real files in a temporary
 * folder. These functions are static and depend on state outside the fixture: the data folder, the
 * global style g_pDefStyle with its debug switch, and the bundle overlay. The fixture sets the
 * data folder and puts the style aside before each test, and a test that sets the overlay has to
 * clear it itself. Most tests write through one function and read back through another.
 */
#include "foundation/QMVCMacFilePath.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace
{
// GoogleTest builds a new fixture object for each test, so no test sees files that another one
// left behind.
class QMVCMacFilePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Moving the pointer out leaves the global null, so each test starts without a style. The
        // first check of the log test relies on that.
        m_savedStyle = std::move(g_pDefStyle);
        ASSERT_TRUE(m_dir.isValid());
        // This subfolder does not exist yet in the new temporary folder, so SetDataFolder has to
        // create it along with the folders inside.
        m_folder = m_dir.path() + QStringLiteral("/data");
        ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(m_folder));
    }
    // Runs even when a test stops at a failed ASSERT. Assigning the saved pointer also destroys
    // the style a test made.
    void TearDown() override { g_pDefStyle = std::move(m_savedStyle); }

    // Creates a style only when there is none, so a test can switch the flag on and off on the
    // same object.
    static void SetDebugInfo(bool on)
    {
        if (!g_pDefStyle)
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nDebugInfo = on ? 1 : 0;
    }

    static std::string Path(const QString& path) { return path.toStdString(); }

    // Removes the folder and its files when the fixture is destroyed.
    QTemporaryDir m_dir;
    // The folder handed to SetDataFolder. The files themselves mostly live one level down, in
    // QmvData.
    QString m_folder;
    // Owns the style that was in place before the test, until TearDown gives it back.
    std::unique_ptr<QMVCDisStyleObj> m_savedStyle;
};
} // namespace

TEST_F(QMVCMacFilePathTest, DataFolderIsPrivateAndHoldsItsFolders)
{
    // The owner's rights are left out on purpose: the test asks only that group and others have
    // none.
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // ".." stands for the data folder itself and "" for QmvData, so both are checked along with
    // the four folders inside.
    for (const char* sub : {"..", "", "Config", "Setting", "Block", "Log"})
    {
        const QString path = m_folder + QStringLiteral("/QmvData/") + QLatin1String(sub);
        EXPECT_TRUE(QFileInfo(path).isDir()) << sub;
        EXPECT_FALSE(QFileInfo(path).permissions() & others) << sub;
    }
}

TEST_F(QMVCMacFilePathTest, FileNumbersGivePaths)
{
    const std::string root = Path(m_folder + QStringLiteral("/QmvData/"));
    EXPECT_EQ(QMVCMacFilePath::GetFileName(0, QMVFilePathFlag::DataFolder, 0).View(), root);
    // The flag chooses the place for the same number: 111 lies under the data folder with
    // DataRoot, but among the built-in ":/config/" resources with flag 0.
    EXPECT_EQ(QMVCMacFilePath::GetFileName(111, QMVFilePathFlag::DataRoot, 0).View(),
              root + "Setting/MSMarketInfo.dat");
    EXPECT_EQ(QMVCMacFilePath::GetFileName(111, 0, 0).View(), ":/config/Setting/MSMarketInfo.dat");
    // A number without a file gives an empty path, not the bare folder.
    EXPECT_TRUE(QMVCMacFilePath::GetFileName(-5, QMVFilePathFlag::DataRoot, 0).IsEmpty());
}

TEST_F(QMVCMacFilePathTest, BundleFolderOverridesBuiltInFiles)
{
    // The overlay is the parent folder, and files are looked up in "config" below it.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("config")));
    QFile own(m_dir.path() + QStringLiteral("/config/QMVfrom.ini"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // The file stays empty, because its existence alone decides.
    own.close();
    qmv::Bundle::setOverlay(m_dir.path());
    EXPECT_EQ(QMVCMacFilePath::BundleFile(QStringLiteral("QMVfrom.ini")), own.fileName());
    // The choice is made file by file: a name missing from the overlay still comes from the
    // built-in resources.
    EXPECT_EQ(QMVCMacFilePath::BundleFile(QStringLiteral("other.ini")), QStringLiteral(":/config/other.ini"));
    // The overlay outlives the test, so it must be cleared here, or later tests would look into a
    // deleted folder. The file is still on disk for the next check, which must no longer find it.
    qmv::Bundle::setOverlay({});
    EXPECT_EQ(QMVCMacFilePath::BundleFile(QStringLiteral("QMVfrom.ini")), QStringLiteral(":/config/QMVfrom.ini"));
}

TEST_F(QMVCMacFilePathTest, WholeFilesRoundTripAndFailuresAreReported)
{
    const std::string path = Path(m_folder + QStringLiteral("/QmvData/Block/a.blk"));
    // The zero in the middle shows that the given size counts, not the length of a C string.
    const char bytes[] = {'a', '\0', 'b'};
    ASSERT_EQ(QMVCMacFilePath::OpenWriteFileData(bytes, 3, path.c_str()), 1);
    QMVCHqDataBuffer read;
    ASSERT_EQ(QMVCMacFilePath::OpenReadFileData(&read, path.c_str()), 3);
    EXPECT_EQ(std::string(read.m_lpszBuffer(), 3), std::string(bytes, 3));
    // The reader puts a terminator behind the 3 bytes it counted, so the data can also be used as
    // C text.
    EXPECT_EQ(read.m_lpszBuffer()[3], '\0');

    EXPECT_EQ(QMVCMacFilePath::OpenWriteFileData(bytes, 3, ""), 0);
    EXPECT_EQ(QMVCMacFilePath::OpenWriteFileData(bytes, -1, path.c_str()), 0);
    // Writing does not create missing folders; it fails and returns 0.
    const std::string noFolder = Path(m_folder + QStringLiteral("/missing/x.dat"));
    EXPECT_EQ(QMVCMacFilePath::OpenWriteFileData(bytes, 3, noFolder.c_str()), 0);
    EXPECT_EQ(QMVCMacFilePath::OpenReadFileData(&read, noFolder.c_str()), 0);
    EXPECT_EQ(QMVCMacFilePath::OpenReadFileData(nullptr, path.c_str()), 0);
}

TEST_F(QMVCMacFilePathTest, PropertyListsRoundTripAndGarbageReadsEmpty)
{
    // Covers text, whole number, bool, list, fraction and a nested map, since each has to survive
    // the property list with its value intact.
    const QVariantMap data{{QStringLiteral("Server"), QStringLiteral("127.0.0.1")},
                           {QStringLiteral("Port"), 8001},
                           {QStringLiteral("On"), true},
                           {QStringLiteral("List"), QVariantList{QStringLiteral("a"), 2}},
                           {QStringLiteral("Nested"), QVariantMap{{QStringLiteral("k"), 1.5}}}};
    ASSERT_TRUE(QMVCMacFilePath::writeApplicationData(data, QStringLiteral("ipDkData.plist")));
    const QVariantMap read = QMVCMacFilePath::readApplicationData(QStringLiteral("ipDkData.plist"));
    EXPECT_EQ(read.value(QStringLiteral("Server")).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(read.value(QStringLiteral("Port")).toInt(), 8001);
    EXPECT_TRUE(read.value(QStringLiteral("On")).toBool());
    EXPECT_EQ(read.value(QStringLiteral("List")).toList().size(), 2);
    EXPECT_EQ(read.value(QStringLiteral("Nested")).toMap().value(QStringLiteral("k")).toDouble(), 1.5);

    EXPECT_TRUE(QMVCMacFilePath::readApplicationData(QStringLiteral("missing.plist")).isEmpty());
    const std::string garbage = Path(m_folder + QStringLiteral("/bad.plist"));
    // The 18 bytes stop inside an open key. The result must be an empty map, not a half-filled
    // one.
    ASSERT_EQ(QMVCMacFilePath::OpenWriteFileData("<plist><dict><key>", 18, garbage.c_str()), 1);
    EXPECT_TRUE(QMVCMacFilePath::readApplicationData(QStringLiteral("bad.plist")).isEmpty());
}

TEST_F(QMVCMacFilePathTest, LogWritesOnlyWithDebugInfo)
{
    EXPECT_FALSE(QMVCMacFilePath::WriteLog(QStringLiteral("no style")));
    SetDebugInfo(false);
    EXPECT_FALSE(QMVCMacFilePath::WriteLog(QStringLiteral("off")));
    EXPECT_FALSE(QMVCMacFilePath::ClearLog());
    SetDebugInfo(true);
    // Neither refused message may have reached the file, so the log is still empty once the switch
    // is on.
    EXPECT_TRUE(QMVCMacFilePath::ShowLog().IsEmpty());
    EXPECT_TRUE(QMVCMacFilePath::WriteLog(QStringLiteral("连接成功")));
    const std::string log(QMVCMacFilePath::ShowLog().View());
    // Searching backwards from position 0 can only match at the start, so this tests that the log
    // begins with "<br>".
    EXPECT_EQ(log.rfind("<br>", 0), 0u);
    EXPECT_NE(log.find(":连接成功\r\n"), std::string::npos);
    EXPECT_EQ(log.find("off"), std::string::npos);

    EXPECT_TRUE(QMVCMacFilePath::ClearLog());
    EXPECT_TRUE(QMVCMacFilePath::ShowLog().IsEmpty());
    SetDebugInfo(false);
    EXPECT_TRUE(QMVCMacFilePath::ShowLog().IsEmpty());
}

TEST_F(QMVCMacFilePathTest, LogStartsAfreshAtItsLimit)
{
    SetDebugInfo(true);
    // 0x500000 is 5 * 1024 * 1024 = 5242880 bytes, written directly so that the log is already at
    // its limit. The next record must replace the old content, and a size below 100 proves that
    // only the new record is left.
    const std::string big(0x500000, 'x');
    ASSERT_EQ(QMVCMacFilePath::OpenWriteFileData(big.data(), int(big.size()),
                                                 QMVCMacFilePath::LogFile().toUtf8().constData()),
              1);
    EXPECT_TRUE(QMVCMacFilePath::WriteLog(QStringLiteral("new")));
    EXPECT_LT(QFileInfo(QMVCMacFilePath::LogFile()).size(), 100);
}

TEST_F(QMVCMacFilePathTest, ARecordCutShortEndsBeforeTheNext)
{
    SetDebugInfo(true);
    // Has no line end, like a write that was interrupted. The next record must first close this
    // line, or the two would run together.
    const std::string torn = "<br>2026-12-29 10:00:00:half a rec";
    ASSERT_EQ(QMVCMacFilePath::OpenWriteFileData(torn.data(), int(torn.size()),
                                                 QMVCMacFilePath::LogFile().toUtf8().constData()),
              1);
    EXPECT_TRUE(QMVCMacFilePath::WriteLog(QStringLiteral("next")));
    EXPECT_TRUE(QMVCMacFilePath::WriteLog(QStringLiteral("last")));
    const QList<QByteArray> lines = QByteArray(QMVCMacFilePath::ShowLog().View().data()).split('\n');
    // The torn line and two records each end in a line feed, so splitting gives three lines and an
    // empty piece after the last. The carriage returns stay on the lines, hence the "\r" in the
    // checks.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QByteArray::fromStdString(torn + "\r"));
    EXPECT_TRUE(lines[1].startsWith("<br>") && lines[1].endsWith(":next\r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("<br>") && lines[2].endsWith(":last\r")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
}
