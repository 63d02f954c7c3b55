// The client's resident memory with the stock beside the list on show,
// against an empty window of the same libraries, and its growth over many
// changes of stock. Both sides are fresh processes of their own, off screen,
// measured from /proc; the client runs in qmv-stock-steps (a start of the
// client as qmv makes it, driven from inside) against the simulator that this
// process hosts, on a data folder that a first start has filled. No web page
// opens on the way.
#include "Harness.h"
#include "sim/Server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace
{

constexpr int kBoundMs = 600000;
constexpr int kFirstMark = 100;
constexpr int kLastMark = 1000;

struct Fixture
{
    QTemporaryDir dir;
    sim::Market market{13, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    // Figures in KiB by the name the helper printed them under; empty when a
    // run failed.
    std::map<QString, double> figures;
    QString error;

    Fixture()
    {
        if (!dir.isValid() || !server.Listen() || !WriteBundle() || !WriteStocks())
        {
            error = QStringLiteral("no simulator or bundle");
            return;
        }
        // The first start downloads the code tables; the second is measured.
        std::map<QString, double> first;
        if (!Run(QStringLiteral(QMV_STOCK_STEPS_PATH), {Path("data"), Path("bundle")}, first, "shown"))
            return;
        if (!Run(QStringLiteral(QMV_STOCK_STEPS_PATH),
                 {Path("data"), Path("bundle"), Path("stocks.txt"), QString::number(kFirstMark),
                  QString::number(kLastMark)},
                 figures, "done"))
            return;
        Run(QStringLiteral(QMV_EMPTY_WINDOW_PATH), {QStringLiteral("--rss")}, figures, "rss");
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    bool WriteBundle()
    {
        QFile settings(QStringLiteral(QMV_SOURCE_DIR "/sim/bundle/config/QMVSystermSetting.ini"));
        if (!settings.open(QIODevice::ReadOnly))
            return false;
        const std::pair<QString, QString> values[] = {
            {QStringLiteral("qmvJHPort="), QString::number(server.DirectoryPort())},
            {QStringLiteral("JYServerPort="), QString::number(server.TradePort())},
            {QStringLiteral("HQServerPort="), QString::number(server.QuotePort())},
        };
        QStringList lines;
        for (QString line : QString::fromUtf8(settings.readAll()).split(QLatin1Char('\n')))
        {
            for (const auto& [key, value] : values)
                if (line.startsWith(key))
                    line = key + value;
            lines << line;
        }
        QDir().mkpath(Path("bundle/config"));
        QFile out(Path("bundle/config/QMVSystermSetting.ini"));
        return out.open(QIODevice::WriteOnly) && out.write(lines.join(QLatin1Char('\n')).toUtf8()) > 0;
    }

    // The securities to step through: the markets in turn, one of each at a
    // time, so that every family comes up again and again.
    bool WriteStocks()
    {
        std::map<std::uint16_t, std::vector<const sim::Security*>> byMarket;
        for (const sim::Security& security : market.Securities())
            byMarket[security.type].push_back(&security);
        QByteArray text;
        int written = 0;
        for (std::size_t i = 0; written < kLastMark; ++i)
        {
            bool any = false;
            for (const auto& [type, securities] : byMarket)
                if (i < securities.size() && written < kLastMark)
                {
                    text += QByteArray::number(type) + ' ' + QByteArray::fromStdString(securities[i]->code) + '\n';
                    ++written;
                    any = true;
                }
            if (!any)
                break;
        }
        QFile out(Path("stocks.txt"));
        return written == kLastMark && out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    }

    // Runs a program to its end, serving the simulator meanwhile, and keeps
    // the figures of its lines "NAME KIB" and "step N KIB"; false unless it
    // printed the line that starts with the last word.
    bool Run(const QString& program, const QStringList& arguments, std::map<QString, double>& out, const char* last)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        QElapsedTimer clock;
        clock.start();
        bool reached = false;
        QByteArray pending;
        while (clock.elapsed() < kBoundMs)
        {
            // The simulator answers from this event loop.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pending += process.readAllStandardOutput();
            int end = 0;
            while ((end = pending.indexOf('\n')) >= 0)
            {
                const QString line = QString::fromUtf8(pending.left(end)).trimmed();
                pending.remove(0, end + 1);
                const QStringList words = line.split(QLatin1Char(' '));
                if (words.front() == QLatin1String(last))
                    reached = true;
                if (words.front() == QLatin1String("failed"))
                    error = line;
                if (words.size() >= 2)
                    out[words.mid(0, words.size() - 1).join(QLatin1Char(' '))] = words.back().toDouble();
            }
            if (process.state() == QProcess::NotRunning && !process.waitForReadyRead(0))
                break;
        }
        if (process.state() != QProcess::NotRunning)
        {
            process.kill();
            process.waitForFinished();
        }
        if (!reached && error.isEmpty())
            error = program + QStringLiteral(" did not finish");
        return reached;
    }

    // The figure in MiB, or an error on the state.
    bool Report(benchmark::State& state, const QString& name)
    {
        const auto found = figures.find(name);
        if (!error.isEmpty() || found == figures.end() || found->second <= 0)
        {
            const QByteArray why = (error.isEmpty() ? QStringLiteral("no figure ") + name : error).toUtf8();
            state.SkipWithError(why.constData());
            return false;
        }
        state.counters["figure"] = found->second / 1024.0;
        return true;
    }
};

Fixture& TheFixture()
{
    return qmv::bench::Kept<Fixture>();
}

void Measure(benchmark::State& state, const QString& name)
{
    for (auto _ : state)
        if (!TheFixture().Report(state, name))
            break;
}

QMV_BENCHMARK_PAIR(
    "stock screen: memory vs empty window", 2.5,
    [](benchmark::State& state) { Measure(state, QStringLiteral("shown")); },
    [](benchmark::State& state) { Measure(state, QStringLiteral("rss")); }, "MiB", 1, "stock screen memory");
QMV_BENCHMARK_PAIR(
    "stock screen: memory, 1,000th vs 100th stock", 1.02,
    [](benchmark::State& state) { Measure(state, QStringLiteral("step %1").arg(kLastMark)); },
    [](benchmark::State& state) { Measure(state, QStringLiteral("step %1").arg(kFirstMark)); }, "MiB", 1,
    "stock screen memory");

} // namespace
