// Appending request lines through the buffer against a plain std::string.
#include "Harness.h"
#include "foundation/QMVCHqDataBuffer.h"

#include <string>

namespace
{
constexpr int kLines = 200;

void AppendLines(benchmark::State& state)
{
    for (auto _ : state)
    {
        QMVCHqDataBuffer text;
        for (int i = 0; i < kLines; ++i)
        {
            text.AddStr("Reqno=");
            text.AddLong(i);
            text.AddStr("\r\n");
        }
        benchmark::DoNotOptimize(text.m_lpszBuffer());
    }
}

void AppendLinesReference(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::string text;
        for (int i = 0; i < kLines; ++i)
            text.append("Reqno=").append(std::to_string(i)).append("\r\n");
        benchmark::DoNotOptimize(text.data());
    }
}
} // namespace

QMV_BENCHMARK_PAIR("buffer: 200 request lines vs std::string", 20.0, AppendLines, AppendLinesReference);
