#include "QuoteFixture.h"

#include <QDir>
#include <QFile>

using UserStock = QuoteFixture;

TEST_F(UserStock, SurvivesARestart)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    const auto b = Stock(0x1201, "000001", "平安");
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-1, &a, 0, 1), 1);
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-1, &b, 0, 1), 1);
    EXPECT_TRUE(g_bIsUserStockChanged);

    ForgetMemory();
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &b, 0), 1);
    ASSERT_EQ(g_ayUserStock.size(), 2u);
    EXPECT_EQ(GetStockInfoName(&g_ayUserStock[0]).View(), "浦发");
}

TEST_F(UserStock, ModesAddRemoveAndToggle)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    QMVCMsgWnd::SetUserStock(0, {Stock(0x1201, "000002")});
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-2, &a, 0, 1), 0); // remove only: absent
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(0, &a, 0, 0), 1);  // toggle: added
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-1, &a, 0, 1), 0); // add only: present
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(1, &a, 0, 0), 1);  // toggle: removed
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &a, 0), -1);

    ASSERT_EQ(m_host.changes.size(), 2u);
    EXPECT_EQ(m_host.changes[0].direction, 0);
    EXPECT_EQ(m_host.changes[0].pos, 2); // the new length
    EXPECT_EQ(m_host.changes[1].direction, 1);
    EXPECT_EQ(m_host.changes[1].pos, 1); // the old position
    EXPECT_EQ(m_host.prompts, QStringList({"添加自选股：浦发完成。", "删除自选股：浦发完成。"}));
}

// A full disk: the list file's place is taken by a folder, so no write of it
// can succeed. Each change stays in the list on show (and reaches the server)
// and says it was not saved, with or without the prompt flag; the next save
// that succeeds writes the whole list.
TEST_F(UserStock, AChangeThatCannotBeSavedSaysSoAndStaysOnShow)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    const auto b = Stock(0x1201, "000001", "平安");
    const QString file = QMVCMsgWnd::UserStockFile(0);
    ASSERT_TRUE(QDir().mkpath(file));
    const QString failed = QString::fromUtf8(QMVCMsgWnd::kUserStockSaveFailed);

    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-1, &a, 0, 1), 1);
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(0, &b, 0, 0), 1);
    EXPECT_EQ(QMVCMsgWnd::AddUserStock(0, &b, 0, 0), 0);
    EXPECT_EQ(QMVCMsgWnd::MoveUserStockUpAndDown(&b, 0, 1), 1);
    EXPECT_EQ(m_host.prompts, QStringList({failed, failed, "添加自选股：平安已经存在。", failed}));
    EXPECT_EQ(m_host.changes.size(), 2u);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &b, 0), 0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &a, 0), 1);

    m_host.prompts.clear();
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-2, &a, 0, QMVCMsgWnd::kPromptNoneCallerTellsFailure), 1);
    EXPECT_TRUE(m_host.prompts.isEmpty()) << "the caller says so itself";
    QMVCMsgWnd::ClearUserStockList();
    EXPECT_EQ(m_host.prompts, QStringList({failed}));

    ASSERT_TRUE(QDir(file).removeRecursively());
    m_host.prompts.clear();
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(-1, &a, 0, 0), 1);
    EXPECT_EQ(m_host.prompts, QStringList({"添加自选股：浦发完成。"}));
    std::vector<StockUserInfo> stored;
    EXPECT_EQ(QMVCMsgWnd::GetUserStock(0, &stored), 1);
}

// Emptying the recently viewed list says so when it cannot be saved.
TEST_F(UserStock, ClearingTheRecentListThatCannotBeSavedSaysSo)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    QMVCMsgWnd::AddRecentBrowse(&a);
    ASSERT_TRUE(QFile::remove(QMVCMsgWnd::RecentBrowseFile()));
    ASSERT_TRUE(QDir().mkpath(QMVCMsgWnd::RecentBrowseFile()));
    QMVCMsgWnd::ClearRecentList();
    EXPECT_EQ(m_host.prompts, QStringList({QString::fromUtf8(QMVCMsgWnd::kRecentBrowseSaveFailed)}));
}

TEST_F(UserStock, RefusesMissingStocks)
{
    const auto noType = Stock(0, "600000");
    const auto noCode = Stock(0x1101, "");
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(0, nullptr, 0, 0), 0);
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(0, &noType, 0, 0), 0);
    EXPECT_EQ(QMVCMsgWnd::AddDelUserStock(0, &noCode, 0, 0), 0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, nullptr, 0), -2);
    EXPECT_TRUE(m_host.prompts.isEmpty());
}

TEST_F(UserStock, AddUserStockSaysWhenPresent)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    QMVCMsgWnd::SetUserStock(0, {a});
    EXPECT_EQ(QMVCMsgWnd::AddUserStock(0, &a, 0, 0), 0);
    EXPECT_EQ(m_host.prompts, QStringList({"添加自选股：浦发已经存在。"}));
}

TEST_F(UserStock, EmptyListBecomesTheDefaultAndIsSaved)
{
    // The bundle's default list: indices first, then shares.
    const int count = QMVCMsgWnd::GetUserStock(0, true);
    ASSERT_GE(count, 3);
    EXPECT_EQ(CodeText(g_ayUserStock[0].m_ciStockCode), "1A0001");
    EXPECT_EQ(std::string(GetStockInfoName(&g_ayUserStock[0]).View()), "上证指数");
    EXPECT_EQ(int32_t(g_ayUserStock[0].m_lPrevClose), 0);
    std::vector<StockUserInfo> stored;
    EXPECT_EQ(QMVCMsgWnd::GetUserStock(0, &stored), count);
    EXPECT_EQ(QMVCMsgWnd::GetUserStock(0, static_cast<std::vector<StockUserInfo>*>(nullptr)), -1);

    QMVCMsgWnd::ClearUserStockList();
    EXPECT_EQ(m_host.posts, QStringList({"QMV_OnUserStock 7003"}));
    EXPECT_EQ(QMVCMsgWnd::GetUserStock(0, &stored), 0);
    EXPECT_EQ(QMVCMsgWnd::GetUserStock(0, true), count);
}

// A list page looks each of its rows up in the watch list at every push. A
// watch-list file that is missing (or holds no stock) is read once, not for
// every look: a file put in its place behind the list's back is not seen
// until the list is written or reloaded. An empty list still takes the
// default stocks when its count is asked for.
TEST_F(UserStock, AMissingFileIsReadOnceUntilTheListIsWrittenOrReloaded)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    const QString path = QMVCMsgWnd::UserStockFile(0);
    QFile::remove(path);
    const auto putBehindTheListsBack = [&path](const StockUserInfo& stock)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(&stock), sizeof stock);
    };

    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &a, 0), -1);
    putBehindTheListsBack(a);
    for (int push = 0; push < 3; ++push)
        EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &a, 0), -1) << push;
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &a, 0), 0); // a reload reads it

    // Emptied by the customer: the empty file is read once again.
    QMVCMsgWnd::ClearUserStockList();
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &a, 0), -1);
    putBehindTheListsBack(a);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &a, 0), -1);
    // A write of the list (here of another stock) is read at the next look.
    const auto b = Stock(0x1201, "000001", "平安");
    ASSERT_EQ(QMVCMsgWnd::SetUserStock(0, {b}), 0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &b, 0), 0);

    // The count of an empty list whose file held none is the default list.
    QMVCMsgWnd::ClearUserStockList();
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &b, 0), -1);
    EXPECT_GE(QMVCMsgWnd::GetUserStock(0, false), 3);
}

TEST_F(UserStock, MovesOnePlaceNeverPastTheEnds)
{
    const auto a = Stock(0x1101, "600000");
    const auto b = Stock(0x1101, "600001");
    QMVCMsgWnd::SetUserStock(0, {a, b});
    EXPECT_EQ(QMVCMsgWnd::MoveUserStockUpAndDown(&a, 0, 1), 0);
    EXPECT_EQ(QMVCMsgWnd::MoveUserStockUpAndDown(&b, 0, 0), 0);
    EXPECT_EQ(QMVCMsgWnd::MoveUserStockUpAndDown(&a, 0, 0), 1);
    ForgetMemory();
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(0, &a, 0), 1);
}

TEST_F(UserStock, DamagedFileKeepsItsWholeRecords)
{
    const auto a = Stock(0x1101, "600000");
    QMVCMsgWnd::SetUserStock(0, {a, Stock(0x1101, "600001")});
    QFile file(QMVCMsgWnd::UserStockFile(0));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(48 + 20); // torn in the second record
    file.close();
    std::vector<StockUserInfo> list;
    EXPECT_EQ(QMVCMsgWnd::GetUserStock(0, &list), 1);
    EXPECT_EQ(CodeText(list[0].m_ciStockCode), "600000");
}

TEST_F(UserStock, RecentBrowseKeepsTheNewestFirstAcrossARestart)
{
    const auto a = Stock(0x1101, "600000");
    const auto b = Stock(0x1201, "000001");
    QMVCMsgWnd::AddRecentBrowse(&a);
    QMVCMsgWnd::AddRecentBrowse(&b);
    QMVCMsgWnd::AddRecentBrowse(&a);
    ForgetMemory();
    ASSERT_EQ(QMVCMsgWnd::GetRecentBrowseCount(false), 2);
    EXPECT_EQ(CodeText(g_ayRecentBrowse[0].m_ciStockCode), "600000");

    for (int i = 0; i < QMVCMsgWnd::kMaxRecentBrowse + 5; ++i)
    {
        const auto s = Stock(0x1101, std::to_string(600100 + i).c_str());
        QMVCMsgWnd::AddRecentBrowse(&s);
    }
    EXPECT_EQ(QMVCMsgWnd::GetRecentBrowseCount(true), QMVCMsgWnd::kMaxRecentBrowse);

    QMVCMsgWnd::ClearRecentList();
    EXPECT_EQ(QMVCMsgWnd::GetRecentBrowseCount(true), 0);
}
