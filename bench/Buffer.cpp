// Appending request lines through the buffer against a plain std::string, at
// 200 lines and at 20,000: an append costs the same at any length, so both
// lines keep the same ratio.
#include "Harness.h"
#include "foundation/QMVCHqDataBuffer.h"

#include <string>

namespace
{
template <int Lines>
void AppendLines(benchmark::State& state)
{
    for (auto _ : state)
    {
        QMVCHqDataBuffer text;
        for (int i = 0; i < Lines; ++i)
        {
            text.AddStr("Reqno=");
            text.AddLong(i);
            text.AddStr("\r\n");
        }
        benchmark::DoNotOptimize(text.m_lpszBuffer());
    }
}

template <int Lines>
void AppendLinesReference(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string text;
        for (int i = 0; i < Lines; ++i)
            text.append("Reqno=").append(std::to_string(i)).append("\r\n");
        benchmark::DoNotOptimize(text.data());
    }
}
} // namespace

QMV_BENCHMARK_PAIR("buffer: 200 request lines vs std::string", 20.0, AppendLines<200>, AppendLinesReference<200>);
QMV_BENCHMARK_PAIR("buffer: 20,000 request lines vs std::string", 20.0, AppendLines<20000>,
                   AppendLinesReference<20000>);
