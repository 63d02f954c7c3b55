/*
 * Logs accounts in by building a request and handing the requester a written answer, then checks
 * the process-wide state that follows. That state is the list of logins, the current one, the
 * token in the request header, the record kept for reconnecting, the rights and the files written.
 * Since all of it outlives a single test, the fixture logs everything out both before and after.
 * Later cases use the same requester for the holdings summary and the dynamic key, whose answers
 * also reach the screen.
 */
#include "trade/QMVJYLoginInfo.h"

#include "TradeFixture.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerListDeal.h"
#include "platform/UserDefaults.h"
#include "quote/core/QMVLevelRight.h"
#include "trade/QMVAccountData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

class Logins : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files go to a temporary folder, which has to be set before any login can write
        // something.
        QMVCMacFilePath::SetDataFolder(folder.path());
        qmv::UserDefaults::open(folder.path() + "/defaults.plist");
        QMVExchangeDealRequest::SetSender(&sender);
        QMVJYLoginInfo::SetLoginAllOut();
        // Account 2002 appears at two branches, so the number alone does not say which entry a
        // login belongs to.
        g_ZJAccountArray = {QMVLocalZJAccount("1001", "0101"), QMVLocalZJAccount("2002", "0101"),
                            QMVLocalZJAccount("2002", "0202")};
        g_AccountIndex = 0;
        requester.setm_pDelegate(&screen);
    }
    void TearDown() override
    {
        QMVJYLoginInfo::SetLoginAllOut();
        // The sender is a member of this fixture and the global keeps a pointer to it, so the
        // pointer is cleared before the member is destroyed.
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
    }

    // Logs the account in: the request, then the server's answer.
    void LogIn(const char* account, const char* branch, const char* password, const char* token, int kind = 1)
    {
        ZJAccountInfo info = QMVLocalZJAccount(account, branch);
        requester.setM_pLoginData(QMVMakeLoginData(requester.m_nKey, info, password, "", kind));
        ASSERT_TRUE(requester.Login());
        // The answer must carry the action that fits the kind: 101 for 4, 104 for 16 and 100 for
        // the others used here.
        const char* action = kind == 4 ? "Action=101" : kind == 16 ? "Action=104" : "Action=100";
        // The fund account in the answer, such as F1001, differs from the 1001 typed in, so a
        // check can tell which of the two was kept.
        const QMVCJyDataParse reply(Text({action, Key(requester), "ErrorNo=0", std::string("FundAccount=F") + account,
                                          std::string("Token=") + token, "UserName=张三"}));
        requester.OnCommNotify(&reply, nullptr);
    }

    QTemporaryDir folder;
    Sender sender;
    Messages messages;
    Screen screen;
    QMVAccountData requester;
};

} // namespace

TEST_F(Logins, ChoosingALoginMakesItTrade)
{
    LogIn("1001", "0101", "pwA", "TOKA");
    LogIn("2002", "0202", "pwB", "TOKB");
    ASSERT_EQ(g_LoginAccountArray.size(), 2u);
    // The newest login becomes the current one, so the second login puts the index at 1.
    EXPECT_EQ(g_JYCurrentAccountIndex, 1);
    EXPECT_EQ(QMVExchangeDealRequest::HeaderInfo().m_strToken, "TOKB");
    // Filed under the account that was sent, not the list's current index.
    EXPECT_STREQ(g_curJYLoginInfo->m_ZjAccountInfo.m_szCellIndex, "0202");

    EXPECT_EQ(QMVJYAccountOperate::ChangeLoginAccountByIndex(0), 1);
    EXPECT_EQ(QMVExchangeDealRequest::HeaderInfo().m_strToken, "TOKA");
    EXPECT_EQ(g_nsCurLoginAccount, "1001");
    EXPECT_STREQ(g_pJyLoginInfo->m_account, "1001") << "a reconnection repeats the login on show";
    EXPECT_EQ(g_JYCurrentAccountIndex, 0);
    EXPECT_EQ(QMVJYAccountOperate::ChangeLoginAccountByIndex(0), 0) << "already trading";
}

TEST_F(Logins, ARefusedLoginLeavesTheRepeatedRecord)
{
    LogIn("1001", "0101", "pwA", "TOKA");
    ZJAccountInfo other = QMVLocalZJAccount("2002", "0101");
    requester.setM_pLoginData(QMVMakeLoginData(requester.m_nKey, other, "bad", "", 1));
    // Sending the request must not touch the record used for reconnecting; a refused login would
    // otherwise replace a password that works.
    requester.Login();
    const QMVCJyDataParse refusal(Text({"Action=100", Key(requester), "ErrorNo=-1", "ErrorMessage=密码错误"}));
    requester.OnCommNotify(&refusal, nullptr);
    EXPECT_STREQ(g_pJyLoginInfo->m_account, "1001");
    EXPECT_STREQ(g_pJyLoginInfo->m_strPwd, "pwA");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"密码错误"});
    EXPECT_EQ(g_LoginAccountArray.size(), 1u);
}

TEST_F(Logins, LogoutForgetsPasswordsAndTokens)
{
    LogIn("1001", "0101", "pwA", "TOKA");
    LogIn("2002", "0202", "pwB", "TOKB");
    // Logs out the login that is trading. The one left takes over along with its token, and the
    // old token must not linger in any slot.
    EXPECT_EQ(QMVJYLoginInfo::SetLoginOutAccount(1), 1);
    ASSERT_EQ(g_LoginAccountArray.size(), 1u);
    EXPECT_EQ(g_curJYLoginInfo->m_nsAccount, "1001");
    EXPECT_EQ(QMVExchangeDealRequest::HeaderInfo().m_strToken, "TOKA");
    for (const std::string& slot : g_aJYTokenSlots)
        EXPECT_NE(slot, "TOKB");

    // After the last logout nothing usable may remain in any of the places that held it: list,
    // header, record and the password copies.
    QMVJYLoginInfo::SetLoginAllOut();
    EXPECT_TRUE(g_LoginAccountArray.empty());
    EXPECT_EQ(g_pBDTranseInfo, nullptr);
    EXPECT_TRUE(QMVExchangeDealRequest::HeaderInfo().m_strToken.empty());
    EXPECT_EQ(g_pJyLoginInfo->m_strPwd[0], 0);
    EXPECT_TRUE(g_nsJyAccountPW.empty());
    EXPECT_TRUE(g_nsJyCurAccountPW.empty());
    EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(16));
}

TEST_F(Logins, TheLevelTwoRightsGoWithTheLoginThatWasGrantedThem)
{
    LogIn("1001", "0101", "pwA", "TOKA");
    g_rights.insert(QStringLiteral("l2"));
    LogIn("2002", "0202", "pwB", "TOKB");
    EXPECT_TRUE(g_rights.isEmpty()) << "another login trades";
    g_rights.insert(QStringLiteral("l2"));
    // Setting the score again for the login that already trades is no change of login, so the
    // rights stay.
    QMVJYLoginInfo::SetCurJyLoginInfoScore(QMVCJyDataParse(Text({"Action=0"})));
    EXPECT_FALSE(g_rights.isEmpty()) << "the same login";
    EXPECT_EQ(QMVJYLoginInfo::SetLoginOutAccount(1), 1);
    EXPECT_TRUE(g_rights.isEmpty());
    g_rights.insert(QStringLiteral("l2"));
    QMVJYLoginInfo::SetLoginAllOut();
    EXPECT_TRUE(g_rights.isEmpty());
}

TEST_F(Logins, NoWrittenFileHoldsAPasswordOrToken)
{
    LogIn("1001", "0101", "secretPW9", "TOKEN77");
    // The logout comes before the search, so that files written by the login and by the logout are
    // both examined.
    QMVJYLoginInfo::SetLoginAllOut();
    const QMVJYLoginInfo::Recent recent = QMVJYLoginInfo::GetRecentAccount();
    EXPECT_TRUE(recent.m_bGetInfoSuc);
    EXPECT_EQ(recent.m_nsUserName, "张三");
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext())
    {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("secretPW9")) << file.fileName().toStdString();
        EXPECT_FALSE(bytes.contains("TOKEN77")) << file.fileName().toStdString();
        ++count;
    }
    // Without this, a folder with no files would pass, as the loop would have checked nothing.
    EXPECT_GE(count, 1);
}

TEST_F(Logins, AFuturesLoginIsReported)
{
    screen.loginType = 4;
    LogIn("3003", "0", "pwQ", "TOKQ", 4);
    EXPECT_EQ(screen.codes, std::vector<int>{QMVTradeCode::QHLogin});
    EXPECT_TRUE(QMVServerListDeal::IsTradeLogin(4));
}

TEST_F(Logins, TheLatestLoginOfAnyKindIsTheAccountOnShow)
{
    // The workspace's account field shows the account whose login trades.
    const struct
    {
        const char* account;
        // Account 1001 comes twice: its second login must bring it back on show after 5005,
        // although it has logged in before.
        int kind;
    } cases[] = {{"1001", 1}, {"5005", 16}, {"1001", 1}, {"3003", 4}};
    for (const auto& c : cases)
    {
        screen.loginType = c.kind;
        LogIn(c.account, "0101", "pw", "TOK", c.kind);
        EXPECT_TRUE(QMVServerListDeal::IsTradeLogin(c.kind)) << c.kind;
        EXPECT_EQ(g_nsCurLoginAccount, c.account) << c.kind;
        // A missing login is compared as an empty string, so it fails the check instead of ending
        // the run on a null pointer.
        EXPECT_EQ(g_curJYLoginInfo ? g_curJYLoginInfo->m_nsAccount : std::string(), c.account) << c.kind;
    }
}

TEST(QMVJYAccountOperate, Masks)
{
    // Two characters stay at each end. With exactly four there is nothing left to hide and a star
    // is put in between, while shorter numbers are returned as they are.
    EXPECT_EQ(QMVJYLoginInfo::HideFund("1234"), "12*34");
    EXPECT_EQ(QMVJYLoginInfo::HideFund("123456"), "12**56");
    EXPECT_EQ(QMVJYLoginInfo::HideFund("123"), "123");
    // Eight characters keep three at each end and five keep one. With 0 as the second argument the
    // text is not masked.
    EXPECT_EQ(QMVJYAccountOperate::EncryptString("12345678", 1, 0), "123**678");
    EXPECT_EQ(QMVJYAccountOperate::EncryptString("12345", 1, 0), "1***5");
    EXPECT_EQ(QMVJYAccountOperate::EncryptString("12345", 0, 0), "12345");
}

TEST_F(Logins, TheHoldingsSummaryAddsValuesWithDecimals)
{
    const QMVCJyDataParse reply(Text({"Action=117", Key(requester), "ErrorNo=0", "StockIndex=0", "StockValueIndex=2"},
                                     "代码|名称|市值\r\n600000|浦发|1234.50\r\n000001|平安|100\r\n000002|万科|x\r\n"));
    requester.OnCommNotify(&reply, nullptr);
    ASSERT_FALSE(screen.codes.empty());
    EXPECT_EQ(screen.codes.back(), QMVTradeCode::CCSummary);
    ASSERT_EQ(screen.numbers.size(), 1u);
    // 1234.50 plus 100; the cell x is not a number and adds nothing.
    EXPECT_DOUBLE_EQ(screen.numbers[0], 1334.5);
}

TEST_F(Logins, TheDynamicKeyIsTheCurrentLoginsAndGoesWithTheLogout)
{
    LogIn("1001", "0101", "pwA", "TOKA");
    // The braces set every field to zero, so those not filled in below hold no stray values.
    GetDynKeyData ask{};
    std::strcpy(ask.m_szContactID, "C77");
    ask.m_bHaveIMEI = 1;
    requester.setM_pDynKeyData(ask);
    ASSERT_TRUE(requester.RequestDynKey());
    const std::string text(requester.m_strSending.View());
    EXPECT_NE(text.find("Action=78\r\nContactID=C77\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(Key(requester)), std::string::npos);

    // Drops the code recorded by the login, so that the next check sees only the answer to the key
    // request.
    screen.codes.clear();
    const QMVCJyDataParse answer(Text({"Action=78", Key(requester), "ErrorNo=0", "CheckKEY=0A1B2C"}));
    requester.OnCommNotify(&answer, nullptr);
    EXPECT_EQ(screen.codes, std::vector<int>{QMVTradeCode::DynKey});
    EXPECT_EQ(g_curJYLoginInfo->m_nsDynKey, "0A1B2C");
    // The key is held twice, in the login and in a global, and the global copy must be gone after
    // the logout below.
    EXPECT_EQ(g_nsDynKey, "0A1B2C");

    // A refusal is reported too, so that the waiting screen goes on.
    const QMVCJyDataParse refusal(Text({"Action=78", Key(requester), "ErrorNo=-5", "ErrorMessage=无动态口令"}));
    requester.OnCommNotify(&refusal, nullptr);
    EXPECT_EQ(screen.codes, (std::vector<int>{QMVTradeCode::DynKey, QMVTradeCode::DynKey}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"无动态口令"});

    QMVJYLoginInfo::SetLoginAllOut();
    EXPECT_TRUE(g_nsDynKey.empty());
}
