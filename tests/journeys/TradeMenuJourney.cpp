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

TEST_F(TradeMenuJourney, AnOpenGroupAndTheChosenRowOutlastTheLoginSheetAndAnAddedAccount)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    QMVUIBaseJYClientList* workspace = Workspace();
    const int closed = workspace->m_pLeftMenu->GetCount();
    Choose(QStringLiteral("多方存管"));
    ASSERT_TRUE(waitUntil([&] { return workspace->m_pLeftMenu->GetCount() > closed; })) << "the group opens";
    const int open = workspace->m_pLeftMenu->GetCount();

    // Another account added from the login the menu asks for: the login
    // comes back, and the menu stands as it was, its group open.
    Choose(QStringLiteral("多账户登录"));
    AddAccount(QStringLiteral("10000002"), QStringLiteral("222222"));
    EXPECT_EQ(workspace->m_pLeftMenu->GetCount(), open);
    Tap(LoginSheet()->view(), QStringLiteral("取消"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr; }));

    // A page of the group on show keeps its row chosen over the login sheet.
    int transfer = -1;
    for (int i = 0; i < workspace->m_pLeftMenu->GetCount(); ++i)
        if (int(workspace->m_pLeftMenu->GetDataAt(i)->m_nID) == 3818)
            transfer = i;
    ASSERT_GE(transfer, 0);
    workspace->m_pLeftView->SetSelect(transfer);
    ASSERT_TRUE(waitUntil([&] { return workspace->m_pGridView && workspace->m_pGridView->pageType() == 3818; }));
    Choose(QStringLiteral("多账户登录"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() != nullptr; }));
    Tap(LoginSheet()->view(), QStringLiteral("取消"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr; }));
    const auto row = workspace->m_pLeftView->m_tvMenu()->selectedRow();
    EXPECT_EQ(workspace->m_pGridView->pageType(), 3818);
    EXPECT_EQ(workspace->m_pLeftMenu->GetCount(), open);
    EXPECT_TRUE(row && row->row == transfer);
}
