// The client idle on its home page, the first tab, with its lists, index
// chart and news filled, the news bar scrolling and the quote ticker running,
// no pushes: the processor time it uses over a window of wall time, against
// that window, in milliseconds. The ratio is the share of one core.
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
#include <functional>
#include <unistd.h>

namespace
{

constexpr int kBoundMs = 60000;
constexpr int kWindowMs = 5000;
// After the news has come: past the ticker's refresh 3 s after the start.
constexpr int kSettleMs = 4000;

// Runs the event loop (the simulator answers from it) for ms, or until done.
void Spin(int ms, const std::function<bool()>& done = {})
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !(done && done()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Processor seconds (user and system) the process has used; -1 when unknown.
double CpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = double(::sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks; // utime, stime
}

// The simulator without pushes, a bundle that points at it with the news bar's
// quote ticker on, and the client running on its first tab, the home page.
struct Fixture
{
    QTemporaryDir dir;
    sim::Market market{11, QDate::currentDate(), 2000};
    sim::Broker broker;
    sim::Server server{market, broker};
    QProcess client;
    bool ready = false;

    Fixture()
    {
        server.SetPushInterval(0);
        if (!dir.isValid() || !server.Listen() || !WriteBundle())
            return;
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.start(QStringLiteral(QMV_CLIENT_PATH),
                     {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")), QStringLiteral("--bundle"),
                      dir.filePath(QStringLiteral("bundle"))});
        // The news bar's notices and the home page's news are asked for.
        const auto newsAsked = [this]
        {
            bool bar = false, home = false;
            for (const auto& request : server.RequestsOf(sim::Link::Trade))
            {
                bar = bar || request.Field("Action") == "Getspecialinfo";
                home = home || request.Field("ACTION") == "41011";
            }
            return bar && home;
        };
        Spin(kBoundMs, newsAsked);
        if (!newsAsked() || client.state() != QProcess::Running)
            return;
        Spin(kSettleMs);
        ready = client.state() == QProcess::Running;
    }
    ~Fixture()
    {
        if (client.state() == QProcess::NotRunning)
            return;
        if (const qint64 pid = client.processId(); pid > 0) // 0 would signal this whole group
            ::kill(pid_t(pid), SIGTERM);
        while (client.state() != QProcess::NotRunning && !client.waitForFinished(10))
            QCoreApplication::processEvents();
    }

    bool WriteBundle()
    {
        QFile settings(QStringLiteral(QMV_SOURCE_DIR "/sim/bundle/config/QMVSystermSetting.ini"));
        if (!settings.open(QIODevice::ReadOnly))
            return false;
        const std::pair<QString, QString> values[] = {
            {QStringLiteral("qmvJHPort"), QString::number(server.DirectoryPort())},
            {QStringLiteral("JYServerPort"), QString::number(server.TradePort())},
            {QStringLiteral("HQServerPort"), QString::number(server.QuotePort())},
            {QStringLiteral("SupportHQPMD"), QStringLiteral("1")},
        };
        QStringList lines;
        for (QString line : QString::fromUtf8(settings.readAll()).split(QLatin1Char('\n')))
        {
            for (const auto& [key, value] : values)
                if (line.startsWith(key + QLatin1Char('=')))
                    line = key + QLatin1Char('=') + value;
            lines << line;
        }
        QDir().mkpath(dir.filePath(QStringLiteral("bundle/config")));
        QFile out(dir.filePath(QStringLiteral("bundle/config/QMVSystermSetting.ini")));
        return out.open(QIODevice::WriteOnly) && out.write(lines.join(QLatin1Char('\n')).toUtf8()) > 0;
    }
};

Fixture& TheFixture()
{
    return qmv::bench::Kept<Fixture>();
}

void IdleClient(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    if (!fixture.ready)
    {
        state.SkipWithError("the client did not reach its home page with the news bar");
        return;
    }
    double total = 0;
    for (auto _ : state)
    {
        const double before = CpuSeconds(fixture.client.processId());
        Spin(kWindowMs);
        const double after = CpuSeconds(fixture.client.processId());
        if (before < 0 || after < 0 || fixture.client.state() != QProcess::Running)
        {
            state.SkipWithError("the client's processor time could not be read");
            break;
        }
        total += std::max(after - before, 1e-6) * 1000;
    }
    // The mean over the windows, in milliseconds.
    if (state.iterations() > 0)
        state.counters["figure"] = total / double(state.iterations());
}

void WallWindow(benchmark::State& state)
{
    double total = 0;
    for (auto _ : state)
    {
        QElapsedTimer clock;
        clock.start();
        Spin(kWindowMs);
        total += double(clock.nsecsElapsed()) * 1e-6;
    }
    if (state.iterations() > 0)
        state.counters["figure"] = total / double(state.iterations());
}

QMV_BENCHMARK_PAIR("home page: idle client cpu vs wall time", 0.03, IdleClient, WallWindow, "ms", 3);

} // namespace
