// Every entry of the stock-trading menu, chosen as a customer would: each
// page with a class of its own shows its form or its rows, the multi-bank
// group opens, and no entry leaves an alert behind.
#include "TradeJourney.h"

class TradeMenuJourney : public TradeJourney
{
};

TEST_F(TradeMenuJourney, EveryStockTradingEntryShowsItsFormOrItsRows)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    std::set<int> shown;
    QStringList groups;
    ASSERT_NO_FATAL_FAILURE(ShowEveryEntry(&shown, &groups));
    // The transfer forms, and the multi-bank group's seven pages under it.
    EXPECT_TRUE(groups.contains(QStringLiteral("多方存管"))) << groups.join('|').toStdString();
    for (int id : {3803, 3804, 3805, 3807, 3808, 3809, 3810, 3811, 3814, 3815, 3816, 3817,
                   3818, 3819, 3820, 3821, 3822, 3823, 3824, 3825, 3826, 3827, 3828, 3829})
        EXPECT_TRUE(shown.contains(id)) << id;
}
