// The fund pages' queries keep only the rows of funds.
#include "trade/QMVFundRows.h"

#include "foundation/QMVCSystermConfig.h"

#include <gtest/gtest.h>

namespace
{

TEST(QMVFundRows, AFundPageKeepsOnlyTheRowsOfFunds)
{
    // The configuration is a process-wide object, so it is moved aside here and moved back at the
    // end. An ASSERT in between could return early and lose it.
    auto saved = std::move(g_pSystermConfig);
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    g_pSystermConfig->InitContent("[SystemSetting]\nFundCodePrefix=15,51\n");
    const auto row = [](const char* code) {
        return std::vector<QMVCHqDataBuffer>{QMVCHqDataBuffer("x"), QMVCHqDataBuffer(code)};
    };
    const auto fund = row("159915");
    const auto stock = row("600000");
    const auto blank = row("");
    const std::vector<QMVCHqDataBuffer> shortRow{QMVCHqDataBuffer("x")};
    struct Case
    {
        const std::vector<QMVCHqDataBuffer>* row;
        int page;
        int expected;
    };
    // The code is in cell 1. With prefixes 15 and 51, 159915 is kept and 600000 is dropped. A row
    // too short to have that cell gives -1 on a fund page, while page 4008 does not filter and
    // keeps even that row.
    const Case cases[] = {
        {&fund, 4016, 1},   {&stock, 4016, 0}, {&blank, 4070, 0},    {&shortRow, 4057, -1},
        {nullptr, 4016, 0}, {&stock, 4008, 1}, {&shortRow, 4008, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(QMVCheckFundRow(c.row, c.page, 1), c.expected);
    }
    // Without a configuration no code is known to be a fund's.
    g_pSystermConfig.reset();
    EXPECT_EQ(QMVCheckFundRow(&fund, 4016, 1), 0);
    g_pSystermConfig = std::move(saved);
}

} // namespace
