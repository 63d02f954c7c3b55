/*
 * Checks the login flags and what the settings file keeps of logins and account lists. The save
 * and load functions take their direction from an argument and work on a caller's list or on the
 * global login record, so the tests clear or prefill the target before loading to prove that the
 * values came from the file. A temporary data folder has to be set before the first save, or the
 * real settings would be used.
 */
#include "net/QMVServerListDeal.h"

#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCExchangeComm.h"
#include "protocol/QMVWireReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

// Login kinds are bits in one global flag. Setting Stock and Margin, then clearing Stock and
// KeepLink, leaves Margin; clearing KeepLink, which was not set, does no harm.
TEST(QMVServerListDeal, LoginKindsSetAndClear)
{
    // The flag is shared by the whole process, so it is zeroed both before the test and after it.
    g_nJYLoginFlag = 0;
    QMVServerListDeal::SetTradeLogState(1, QMVTradeLoginKind::Stock | QMVTradeLoginKind::Margin);
    EXPECT_TRUE(QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock));
    EXPECT_TRUE(QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock | QMVTradeLoginKind::Margin));
    EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Futures));
    QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Stock | QMVTradeLoginKind::KeepLink);
    EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock));
    EXPECT_TRUE(QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Margin));
    g_nJYLoginFlag = 0;
}

// Account lists and the login record survive a save and a load, except for the password, which is
// neither in the file as text nor restored.
TEST(QMVServerListDeal, StoresAccountNamesAndListsButNoPassword)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(dir.path()));
    // An entry with a line break is left out on the way: three go in, two come back, and 880002
    // moves up to index 1.
    std::vector<QMVCHqDataBuffer> list{QMVCHqDataBuffer("880001"), QMVCHqDataBuffer("bad\nline"),
                                       QMVCHqDataBuffer("880002")};
    QMVServerListDeal::SaveAddLoadJYAccountList(1, list);
    // The old entry shows that loading replaces the list and does not add to it.
    std::vector<QMVCHqDataBuffer> loaded{QMVCHqDataBuffer("stale")};
    EXPECT_EQ(QMVServerListDeal::SaveAddLoadJYAccountList(0, loaded), 2);
    EXPECT_EQ(loaded[1].View(), "880002");
    // The QH list is stored apart from the JY list just saved, so it is still empty.
    EXPECT_EQ(QMVServerListDeal::SaveAddLoadQHAccountList(0, loaded), 0);

    QMVServerListDeal::SetSaveAccount(1);
    EXPECT_EQ(QMVServerListDeal::GetSaveAccount(), 1);

    std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    qmv::SetFieldText(g_pJyLoginInfo->m_account, "880001");
    qmv::SetFieldText(g_pJyLoginInfo->m_strPwd, "s3cret");
    g_pJyLoginInfo->m_nLoginType = 1;
    QMVServerListDeal::SaveAndLoadLogin(false, 1);
    QFile file(QMVServerListDeal::SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret"));
    // Cleared between save and load, so the account found afterwards can only come from the file.
    std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    QMVServerListDeal::SaveAndLoadLogin(true, 1);
    EXPECT_EQ(qmv::FieldText(g_pJyLoginInfo->m_account), "880001");
    EXPECT_EQ(qmv::FieldText(g_pJyLoginInfo->m_strPwd), "");
    std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));

    std::vector<QMVCHqDataBuffer> both;
    // Keeps the entries found in both lists: a, b against b gives b.
    QMVServerListDeal::HaveBufferArray({QMVCHqDataBuffer("a"), QMVCHqDataBuffer("b")}, {QMVCHqDataBuffer("b")}, both);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].View(), "b");
}

// A full disk: the settings file's place is taken by a folder, so no write of
// it can succeed, and no save of the login or the account list says it did.
TEST(QMVServerListDeal, ASaveThatCannotBeWrittenSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(dir.path()));
    ASSERT_TRUE(QDir().mkpath(QMVServerListDeal::SettingsPath()));
    std::vector<QMVCHqDataBuffer> list{QMVCHqDataBuffer("880001")};
    EXPECT_EQ(QMVServerListDeal::SaveAddLoadJYAccountList(1, list), 0);
    std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));
    qmv::SetFieldText(g_pJyLoginInfo->m_account, "880001");
    EXPECT_FALSE(QMVServerListDeal::SaveAndLoadLogin(false, 1));
    std::memset(g_pJyLoginInfo, 0, sizeof(JYLoginData));

    // With the folder gone the same calls succeed, so the failures above came from the blocked
    // path and not from the data.
    ASSERT_TRUE(QDir(QMVServerListDeal::SettingsPath()).removeRecursively());
    EXPECT_EQ(QMVServerListDeal::SaveAddLoadJYAccountList(1, list), 1);
    // The login record is empty by now; the result tells whether the write worked, not whether
    // there was a login to keep.
    EXPECT_TRUE(QMVServerListDeal::SaveAndLoadLogin(false, 1));
}
