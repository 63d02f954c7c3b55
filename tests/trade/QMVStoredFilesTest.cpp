// Every stored file stays whole when the client is killed while it saves and
// when the disk is full: a program saving them in a loop is killed at random
// moments, and run with its file size limited, and each file must then read
// back, through the client's own reader, as one whole generation.
#include "save_loop/StoredGenerations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

namespace
{
using saveloop::Kind;
using saveloop::kKinds;
using Generations = std::array<std::optional<int>, kKinds>;

constexpr int kWaitMs = 120000; // a sanitiser build on a loaded machine starts slowly
// Kills in a run of ./check; QMV_SAVE_KILLS asks for more.
constexpr int kDefaultKills = 12;
// The kill comes up to this long after the first generation is written:
// several generations' worth, so that it lands anywhere in one.
constexpr int kKillWindowUs = 60000;

class QMVStoredFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + QStringLiteral("/data");
        ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(m_folder));
    }

    static QString Program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/qmv_save_loop"); }

    // Starts the program and waits until it has printed a line.
    void Start(QProcess& child, const QStringList& args) const
    {
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(Program(), QStringList{m_folder} + args);
        ASSERT_TRUE(child.waitForStarted(kWaitMs)) << child.errorString().toStdString();
        while (!child.canReadLine())
            ASSERT_TRUE(child.waitForReadyRead(kWaitMs)) << "no output from " << Program().toStdString();
    }

    static std::string ReadLine(QProcess& child)
    {
        while (!child.canReadLine())
        {
            if (!child.waitForReadyRead(kWaitMs))
                return {};
        }
        return child.readLine().trimmed().toStdString();
    }

    Generations ReadAll() const
    {
        Generations out;
        for (int kind = 0; kind < kKinds; ++kind)
            out[std::size_t(kind)] = saveloop::Read(Kind(kind), m_folder + QStringLiteral("/UserDefaults.ini"));
        return out;
    }

    // Every line of the log is a whole record but perhaps the last, which a
    // kill may have cut short.
    void ExpectLogRecords() const
    {
        QFile file(QMVCMacFilePath::LogFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        {
            EXPECT_TRUE(lines[i].startsWith("<br>") && lines[i].count("<br>") == 1 && lines[i].endsWith('\r'))
                << lines[i].toStdString();
        }
    }

    QTemporaryDir m_dir;
    QString m_folder;
};
} // namespace

TEST_F(QMVStoredFilesTest, KillsWhileSavingLeaveEveryFileWhole)
{
    int kills = kDefaultKills;
    if (const int asked = qEnvironmentVariableIntValue("QMV_SAVE_KILLS"); asked > 0)
        kills = asked;
    std::mt19937 random(20261229);
    Generations last{};
    int between = 0; // kills after which the files held different generations
    for (int k = 0; k < kills; ++k)
    {
        QProcess child;
        // Each run starts far above the last, so that a file read back can be
        // told to hold either the older generation or a newer one.
        Start(child, {QString::number((k + 1) * 1000000)});
        if (HasFatalFailure())
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kKillWindowUs));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(kWaitMs));
        const Generations now = ReadAll();
        for (int kind = 0; kind < kKinds; ++kind)
        {
            const auto& read = now[std::size_t(kind)];
            ASSERT_TRUE(read) << saveloop::kNames[kind] << " is not whole after kill " << k;
            EXPECT_GE(*read, last[std::size_t(kind)].value_or(0)) << saveloop::kNames[kind];
        }
        between += std::any_of(now.begin(), now.end(), [&](const auto& read) { return read != now.front(); });
        last = now;
        ExpectLogRecords();
    }
    std::cout << kills << " kills, " << between << " between one file and the next\n";
}

TEST_F(QMVStoredFilesTest, AFullDiskFailsEachWriteAndKeepsTheOldFile)
{
    const std::string all(kKinds, '1');
    {
        QProcess first;
        Start(first, {QStringLiteral("1"), QStringLiteral("--full-disk")});
        ASSERT_EQ(ReadLine(first), std::string(kKinds, '0')) << "a save on a full disk was reported as done";
        const Generations old = ReadAll();
        for (int kind = 0; kind < kKinds; ++kind)
            EXPECT_FALSE(old[std::size_t(kind)]) << saveloop::kNames[kind] << " was written on a full disk";
        first.write("\n");
        EXPECT_EQ(ReadLine(first), all) << "saving failed once there was room again";
        ASSERT_TRUE(first.waitForFinished(kWaitMs));
    }
    QProcess child;
    Start(child, {QStringLiteral("3"), QStringLiteral("--full-disk")});
    EXPECT_EQ(ReadLine(child), std::string(kKinds, '0'));
    const Generations kept = ReadAll();
    for (int kind = 0; kind < kKinds; ++kind)
        EXPECT_EQ(kept[std::size_t(kind)], 2) << saveloop::kNames[kind] << " is not the old file after a failed save";
    child.write("\n");
    EXPECT_EQ(ReadLine(child), all);
    ASSERT_TRUE(child.waitForFinished(kWaitMs));
    const Generations next = ReadAll();
    for (int kind = 0; kind < kKinds; ++kind)
        EXPECT_EQ(next[std::size_t(kind)], 4) << saveloop::kNames[kind];
    ExpectLogRecords();
}
