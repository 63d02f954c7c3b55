// Starting the client up to its tab bar, with the code tables of 10,000
// securities already stored that day (so start-up connects and logs in but
// downloads no table, block file or finance figures again), against starting
// an empty window of the same libraries. Both are processes of their own, and
// each is timed to the end of its first paint: the client to its log line of
// the main screen painted (the first frame that holds the tab bar's screen),
// the empty window to its line saying it has painted. Closing either process
// afterwards is not part of its start and is left out of the time.
#include "Harness.h"
#include "sim/Server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>

namespace
{

constexpr int kBoundMs = 60000;

// The simulator, a bundle that points at it with the debug log on, and a data
// folder that a first start has filled.
struct Fixture
{
    QTemporaryDir dir;
    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    bool ready = false;

    Fixture()
    {
        if (!dir.isValid() || !server.Listen() || !WriteBundle())
            return;
        ready = RunClient(nullptr) && RunClient(nullptr);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    bool WriteBundle()
    {
        const QString sources = QStringLiteral(QMV_SOURCE_DIR);
        QFile settings(sources + QStringLiteral("/sim/bundle/config/QMVSystermSetting.ini"));
        QFile style(sources + QStringLiteral("/resources/config/SysParam.cfg"));
        if (!settings.open(QIODevice::ReadOnly) || !style.open(QIODevice::ReadOnly))
            return false;
        auto rewrite = [](QFile& file, const std::vector<std::pair<QString, QString>>& values)
        {
            QStringList lines;
            for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            {
                for (const auto& [key, value] : values)
                    if (line.startsWith(key + QLatin1Char('=')))
                        line = key + QLatin1Char('=') + value;
                lines << line;
            }
            return lines.join(QLatin1Char('\n')).toUtf8();
        };
        QDir().mkpath(Path(QStringLiteral("bundle/config")));
        QFile outSettings(Path(QStringLiteral("bundle/config/QMVSystermSetting.ini")));
        QFile outStyle(Path(QStringLiteral("bundle/config/SysParam.cfg")));
        if (!outSettings.open(QIODevice::WriteOnly) || !outStyle.open(QIODevice::WriteOnly))
            return false;
        outSettings.write(rewrite(settings, {{QStringLiteral("qmvJHPort"), QString::number(server.DirectoryPort())},
                                             {QStringLiteral("JYServerPort"), QString::number(server.TradePort())},
                                             {QStringLiteral("HQServerPort"), QString::number(server.QuotePort())}}));
        outStyle.write(rewrite(style, {{QStringLiteral("DebugInfo"), QStringLiteral("1")}}));
        return true;
    }

    // Starts the client, waits for the first paint of its main screen and
    // closes it; false when it did not get there. With a state, the closing is not timed.
    bool RunClient(benchmark::State* state)
    {
        const QString log = Path(QStringLiteral("data/QmvData/Log/QMVlog.dat"));
        QFile::remove(log);
        QProcess client;
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        client.start(QStringLiteral(QMV_CLIENT_PATH), {QStringLiteral("--data-dir"), Path(QStringLiteral("data")),
                                                       QStringLiteral("--bundle"), Path(QStringLiteral("bundle"))});
        bool painted = false;
        qint64 seen = 0;
        while (!painted && clock.elapsed() < kBoundMs && client.state() != QProcess::NotRunning)
        {
            // The simulator answers from this event loop.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            const qint64 size = QFileInfo(log).size();
            if (size == seen)
                continue;
            seen = size;
            QFile file(log);
            painted = file.open(QIODevice::ReadOnly) && file.readAll().contains("main screen painted");
        }
        if (state)
            state->PauseTiming();
        // A client that has ended has no id: 0 would signal this whole group.
        if (const qint64 pid = client.processId(); pid > 0)
            ::kill(pid_t(pid), SIGTERM);
        while (client.state() != QProcess::NotRunning && !client.waitForFinished(10))
            QCoreApplication::processEvents();
        if (state)
            state->ResumeTiming();
        return painted;
    }
};

Fixture& TheFixture()
{
    return qmv::bench::Kept<Fixture>();
}

void LaunchToTabBar(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    if (!fixture.ready)
    {
        state.SkipWithError("the client did not reach its tab bar");
        return;
    }
    for (auto _ : state)
    {
        if (!fixture.RunClient(&state))
        {
            state.SkipWithError("the tab bar was not painted");
            break;
        }
    }
}

void EmptyWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(QStringLiteral(QMV_EMPTY_WINDOW_PATH), {});
        QElapsedTimer clock;
        clock.start();
        bool painted = false;
        QByteArray said;
        while (!painted && window.waitForReadyRead(int(std::max<qint64>(1, kBoundMs - clock.elapsed()))))
        {
            said += window.readAll();
            painted = said.contains("painted");
        }
        state.PauseTiming();
        window.waitForFinished(kBoundMs);
        state.ResumeTiming();
        if (!painted)
        {
            state.SkipWithError("the empty window did not paint");
            break;
        }
    }
}

QMV_BENCHMARK_PAIR("app: launch to tab bar vs empty window", 4.0, LaunchToTabBar, EmptyWindow);

} // namespace
