#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// A benchmark here is a pair: the subject, and a reference measured in the same
// run that the target is a ratio of (a bare loop doing the same work, or the
// same code on a tenth of the input). `./check bench` prints one line a pair:
// name, figure, reference, ratio, target, and "met" or "missed". A pair whose
// figures are not times names their unit; each side then reports its figure
// as the counter "figure" (state.counters["figure"]) and runs as often as
// iterations says.
namespace qmv::bench
{
struct Pair
{
    std::string name;
    double target = 1.0; // the largest acceptable subject / reference ratio
    std::function<void(benchmark::State&)> subject;
    std::function<void(benchmark::State&)> reference;
    std::string unit;   // empty for times
    int iterations = 0; // 0 lets the library choose
    std::string scope;  // pairs of one scope share what they keep; empty: the pair's own
    // Above 1: each side runs this many times for minTime seconds each (0:
    // the library's own) and its figure is the median run, so that one run
    // slowed by something else on the machine does not set the ratio.
    int repetitions = 1;
    double minTime = 0;
};

// Registers a pair; returns true so that it can initialise a static.
bool Register(Pair pair);

// Runs the function when the pair now running (or its scope) is over, before
// the next one starts: what a line builds does not run beside later lines.
void AtEndOfPair(std::function<void()> teardown);

// What a pair keeps from one run of its functions to the next (a simulator,
// a client started once), made on first use and torn down by AtEndOfPair.
template <class T>
T& Kept()
{
    static std::unique_ptr<T> kept;
    if (!kept)
    {
        kept = std::make_unique<T>();
        AtEndOfPair([] { kept.reset(); });
    }
    return *kept;
}
} // namespace qmv::bench

#define QMV_BENCH_CONCAT_(a, b) a##b
#define QMV_BENCH_CONCAT(a, b) QMV_BENCH_CONCAT_(a, b)
// QMV_BENCHMARK_PAIR("name", target, subjectFn, referenceFn);
#define QMV_BENCHMARK_PAIR(...)                                                                                        \
    static const bool QMV_BENCH_CONCAT(qmvBenchPair, __LINE__) = ::qmv::bench::Register({__VA_ARGS__})
