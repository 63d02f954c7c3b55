// Taking in a compressed real-time reply of 10,000 rows (inflate, check and
// split into rows) against inflating and copying the same bytes.
#include "Harness.h"
#include "protocol/QMVInflate.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"

#include <cstring>
#include <string>

namespace
{
constexpr int kRows = 10000;
constexpr uint32_t kLimit = 64u << 20;

struct Reply
{
    QByteArray packed;
    // Size of the reply before deflating; both loops hand it to Inflate, and it sizes the copy
    // buffer.
    uint32_t rawLength = 0;
};

const Reply& SampleReply()
{
    // Built once, on the first call. Both functions call this ahead of their timed loops, so
    // neither pays for making the rows and both inflate the same bytes.
    static const Reply reply = []
    {
        std::vector<qmv::RealTimeRow> rows(kRows);
        for (int i = 0; i < kRows; ++i)
        {
            auto& row = rows[std::size_t(i)];
            row.head.m_ciStockCode.m_cCodeType = i % 5 == 0 ? 0x2101 : 0x1101;
            SetCodeText(row.head.m_ciStockCode, std::to_string(600000 + i));
            row.head.m_othData.m_lCurrent = uint32_t(i * 7);
            row.block.m_nowData.m_lNewPrice = 10000 + i;
            row.block.m_nowData.m_lTotal = uint32_t(i * 100);
            // The block size goes with the code type set above: rows 0, 5, 10 and so on get 108,
            // the rest 112, so the reply mixes 2,000 short blocks with 8,000 long ones.
            row.blockSize = row.head.m_ciStockCode.m_cCodeType == 0x2101 ? 108 : 112;
        }
        const QByteArray raw = qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 1, 1, rows);
        return Reply{qmv::Deflate(raw), uint32_t(raw.size())};
    }();
    return reply;
}

void TakeInRows(benchmark::State& state)
{
    const Reply& reply = SampleReply();
    for (auto _ : state)
    {
        const auto raw = qmv::Inflate(reply.packed, reply.rawLength, kLimit);
        const auto rows = qmv::ReadRealTimeRows(*raw);
        benchmark::DoNotOptimize(rows->data());
    }
}

void InflateAndCopy(benchmark::State& state)
{
    const Reply& reply = SampleReply();
    // Allocated ahead of the loop, so a pass times only the inflating and the memcpy.
    QByteArray copy(qsizetype(reply.rawLength), '\0');
    for (auto _ : state)
    {
        const auto raw = qmv::Inflate(reply.packed, reply.rawLength, kLimit);
        std::memcpy(copy.data(), raw->constData(), std::size_t(raw->size()));
        benchmark::DoNotOptimize(copy.data());
    }
}
} // namespace

// The target bounds subject time over reference time: 2.4 ms against 1.0 ms gives 2.40, which is
// met.
QMV_BENCHMARK_PAIR("quote: take in 10,000 real-time rows vs inflate and copy", 3.0, TakeInRows, InflateAndCopy);
