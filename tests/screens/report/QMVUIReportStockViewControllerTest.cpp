#include "screens/report/QMVUIReportStockViewController.h"

#include <gtest/gtest.h>

TEST(ReportStockViewStates, SplitterGesturesStepAndWrap)
{
    using S = QMVUIReportStockViewController;
    struct Case
    {
        int state, move, next;
    };
    const Case cases[] = {
        {S::ListBeside, 37, S::StockFull}, {S::StockFull, 37, S::StockFull}, {S::ListBeside, 39, S::ListFull},
        {S::ListFull, 39, S::StockFull},   {S::StockFull, 0, S::ListBeside}, {S::ListBeside, 0, S::ListFull},
        {S::ListFull, 0, S::ListBeside},   {S::ListFull, 37, S::ListBeside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::NextViewState(c.state, c.move), c.next) << c.state << " by " << c.move;
}
