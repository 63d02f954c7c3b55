// Runs every registered pair and reports each as one line.
#include "Harness.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace qmv::bench
{
namespace
{
std::vector<Pair>& Pairs()
{
    static std::vector<Pair> pairs;
    return pairs;
}

std::vector<std::function<void()>>& Teardowns()
{
    static std::vector<std::function<void()>> teardowns;
    return teardowns;
}

// Tears down what the pair that ran last kept, newest first, and lets the
// objects it deleted later go.
void EndPair()
{
    auto& teardowns = Teardowns();
    while (!teardowns.empty())
    {
        const auto teardown = std::move(teardowns.back());
        teardowns.pop_back();
        teardown();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Called as each function of a pair starts: a new scope ends the last one.
void EnterScope(const std::string& scope)
{
    static std::string current;
    if (scope == current)
        return;
    EndPair();
    current = scope;
}

// Keeps the mean real time of every run, by benchmark name; of a benchmark
// run several times, the median run's.
class Collector : public benchmark::ConsoleReporter
{
public:
    explicit Collector(bool quiet)
        : m_quiet(quiet)
    {
    }

    bool ReportContext(const Context& context) override { return m_quiet || ConsoleReporter::ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0 &&
                (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median"))
            {
                const auto figure = run.counters.find("figure");
                // Keyed without the "/iterations:N" that a fixed count adds.
                m_seconds[run.run_name.function_name] =
                    figure != run.counters.end() ? double(figure->second)
                                                 : run.GetAdjustedRealTime() * 1e-6; // microseconds to seconds
            }
        if (!m_quiet)
            ConsoleReporter::ReportRuns(runs);
    }

    double Seconds(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

private:
    bool m_quiet;
    std::map<std::string, double> m_seconds;
};

std::string Figure(double seconds, const std::string& unit)
{
    char text[32];
    if (!unit.empty())
        std::snprintf(text, sizeof text, "%.1f%s", seconds, unit.c_str());
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3fms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.3fus", seconds * 1e6);
    return text;
}
} // namespace

bool Register(Pair pair)
{
    Pairs().push_back(std::move(pair));
    return true;
}

void AtEndOfPair(std::function<void()> teardown)
{
    Teardowns().push_back(std::move(teardown));
}
} // namespace qmv::bench

int main(int argc, char** argv)
{
    using namespace qmv::bench;
    bool summary = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--summary") == 0)
            summary = true;
        else
            args.push_back(argv[i]);
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The programs this one starts inherit a private runtime folder when the
    // session has none, rather than each warning that it is missing.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    for (const Pair& pair : Pairs())
    {
        const std::string scope = pair.scope.empty() ? pair.name : pair.scope;
        const auto entered = [scope](const std::function<void(benchmark::State&)>& fn)
        {
            return [scope, fn](benchmark::State& state)
            {
                EnterScope(scope);
                fn(state);
            };
        };
        for (auto* run : {benchmark::RegisterBenchmark((pair.name + "/subject").c_str(), entered(pair.subject)),
                          benchmark::RegisterBenchmark((pair.name + "/reference").c_str(), entered(pair.reference))})
        {
            run->Unit(benchmark::kMicrosecond);
            if (pair.iterations > 0)
                run->Iterations(pair.iterations);
            if (pair.minTime > 0)
                run->MinTime(pair.minTime);
            if (pair.repetitions > 1)
                run->Repetitions(pair.repetitions)->ReportAggregatesOnly(true);
        }
    }
    int benchArgc = int(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    Collector collector(summary);
    benchmark::RunSpecifiedBenchmarks(&collector);
    EndPair();
    benchmark::Shutdown();

    int width = int(std::strlen("benchmark"));
    for (const Pair& pair : Pairs())
        width = std::max(width, int(pair.name.size()));
    std::printf("%-*s %12s %12s %7s %7s  %s\n", width, "benchmark", "figure", "reference", "ratio", "target", "result");
    for (const Pair& pair : Pairs())
    {
        const double subject = collector.Seconds(pair.name + "/subject");
        const double reference = collector.Seconds(pair.name + "/reference");
        if (subject <= 0 || reference <= 0)
            continue; // filtered out of this run
        const double ratio = subject / reference;
        const bool met = ratio <= pair.target;
        std::printf("%-*s %12s %12s %7.2f %7.2f  %s\n", width, pair.name.c_str(), Figure(subject, pair.unit).c_str(),
                    Figure(reference, pair.unit).c_str(), ratio, pair.target, met ? "met" : "missed");
    }
    return 0;
}
