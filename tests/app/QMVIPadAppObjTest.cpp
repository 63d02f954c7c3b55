/*
 * Runs the application's start-up and release against a temporary data folder and checks what is
 * sent, made, saved and let go. The AppObj fixture calls InitData before a test and ReleaseData
 * after it, and puts a recorder in the place of the trading sender. Its tests post notifications
 * by name, then look at the recorded texts and the global objects. ConnectionChoice builds on the
 * same fixture to check which addresses and ports InitConnData settles on. The keyboard test needs
 * no fixture and restores the global it changes.
 */
#include "app/QMVIPadAppObj.h"

#include "app/QMVTabBarProfile.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINewsBar.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Keeps the trading texts that would go out.
struct Recorder : QMVTradeSender
{
    int SendData(const char* data, int size) override
    {
        // Copied by length, so the text outlives the caller's buffer and needs no closing zero.
        // Returning the full size reports that everything was sent.
        texts.emplace_back(data, std::size_t(size));
        return size;
    }
    std::vector<std::string> texts;
};

struct StrayBar : QMVUINewsBar
{
    // Does nothing, so the bar can be made for the release test without any scrolling.
    void StarScroll(bool, bool) override {}
};

class AppObj : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        // The data folder and the settings store are pointed into the temporary directory before
        // InitData runs, so that start-up works on the test's own files.
        QMVCMacFilePath::SetDataFolder(m_data.path());
        qmv::UserDefaults::open(m_data.filePath(QStringLiteral("UserDefaults.ini")));
        QMVIPadAppObj::InitData();
        QMVExchangeDealRequest::SetSender(&m_sent);
    }
    void TearDown() override
    {
        // Must come while the test's settings store is still open, because the release saves the
        // traffic count into it. The sender is taken away next, as the recorder goes with the
        // fixture.
        QMVIPadAppObj::ReleaseData();
        QMVExchangeDealRequest::SetSender(nullptr);
        qmv::UserDefaults::open({});
    }
    void Post(const char* name, const char* object)
    {
        qmv::NotificationCenter::instance().post(QString::fromLatin1(name), QString::fromLatin1(object));
    }
    // Counts over the whole test, not since the last call: a text counts as 1 when it holds the
    // token request's action and as 0 otherwise.
    int TokensSent() const
    {
        int n = 0;
        for (const auto& text : m_sent.texts)
            n += text.find("Action=10120") != std::string::npos ? 1 : 0;
        return n;
    }

    QTemporaryDir m_data;
    Recorder m_sent;
};

TEST_F(AppObj, TokenWaitsForTheEndOfStartUpAndIsNeverLogged)
{
    g_nsdeviceToken = QStringLiteral("01234567 89abcdef");
    // Asked for before the end of start-up, the token is held back; the FinishInit post then sends
    // it once.
    Post("QMV_OnSendDeviceToken", "SendDeviceToken");
    EXPECT_EQ(TokensSent(), 0);
    Post("QMV_OnSendDeviceToken", "FinishInit");
    ASSERT_EQ(TokensSent(), 1);
    // The space inside the token must reach the text unchanged.
    EXPECT_NE(m_sent.texts.back().find("devicetoken=01234567 89abcdef"), std::string::npos);
    // After the end, every new token goes at once.
    Post("QMV_OnSendDeviceToken", "SendDeviceToken");
    EXPECT_EQ(TokensSent(), 2);
    // The first half of the token is enough to find it in the log, even if the log broke it at the
    // space.
    EXPECT_EQ(QMVCMacFilePath::ShowLog().View().find("01234567"), std::string_view::npos);
}

TEST_F(AppObj, EmptyTokenIsNotSent)
{
    Post("QMV_OnSendDeviceToken", "FinishInit");
    Post("QMV_OnSendDeviceToken", "SendDeviceToken");
    EXPECT_EQ(TokensSent(), 0);
}

TEST_F(AppObj, InitDataRunsOnce)
{
    QMVCSystermConfig* config = g_pSystermConfig.get();
    QMVIPadAppObj::InitData();
    // The same pointer as before shows that the second call did not replace the settings object,
    // which would leave earlier holders of it dangling.
    EXPECT_EQ(g_pSystermConfig.get(), config);
    EXPECT_FALSE(g_ayKeyboard.empty());
    ASSERT_TRUE(g_pComm);
    ASSERT_TRUE(g_pExchangeComm);
    EXPECT_TRUE(g_pQMVTabBarProfile != nullptr);
}

TEST_F(AppObj, TheEndOfTheRunReleasesWhatItMadeAndANewRunMakesItAgain)
{
    Post("QMV_OnSendDeviceToken", "FinishInit");
    ASSERT_FALSE(QMVIPadAppObj::IsStartupPending());
    // State for the release to deal with: the count must be saved, while the password and the
    // user's stocks must be gone from memory.
    g_nRecSendCount = 4096;
    g_nsJyCurAccountPW = "111111";
    g_ayUserStock.emplace_back();
    // The news bar, between two screens, belongs to no window.
    g_pScrollNews = new StrayBar;

    QMVIPadAppObj::ReleaseData();
    EXPECT_FALSE(g_pScrollNews);
    EXPECT_EQ(qmv::UserDefaults::value(QStringLiteral("QMVReceSendCount")).toDouble(), 4096);
    EXPECT_TRUE(g_nsJyCurAccountPW.empty());
    // One object still held makes the whole condition true, so this passes only when all five are
    // null.
    EXPECT_FALSE(g_pComm || g_pExchangeComm || g_pServerList || g_pDefStyle || g_pQMVTabBarProfile);
    EXPECT_TRUE(g_ayUserStock.empty() && g_ayKeyboard.empty());
    // The holder no longer hears the token.
    g_nsdeviceToken = QStringLiteral("0123");
    // The token is no longer empty, so a holder still listening would send it here and raise the
    // count to 1.
    Post("QMV_OnSendDeviceToken", "FinishInit");
    EXPECT_EQ(TokensSent(), 0);

    QMVIPadAppObj::InitData();
    EXPECT_TRUE(QMVIPadAppObj::IsStartupPending());
    EXPECT_TRUE(g_pComm && g_pExchangeComm && g_pServerList && g_pDefStyle && g_pQMVTabBarProfile);
    EXPECT_FALSE(g_ayKeyboard.empty());
    Post("QMV_OnSendDeviceToken", "FinishInit");
    // The count was 0 until now. If the first run's listener had stayed beside the new one, this
    // single post would give 2.
    EXPECT_EQ(TokensSent(), 1) << "heard once again, not twice";
}

TEST_F(AppObj, ReLoginWaitsForAPendingChange)
{
    ASSERT_TRUE(g_pJyLoginInfo);
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    // The login kind is set and only the pending change is missing, so the empty record is due to
    // m_nChange being 0.
    g_pJyLoginInfo->m_nChange = 0;
    Post("QMV_OnJyChangeAdd", "JYLOGIN");
    EXPECT_TRUE(m_sent.texts.empty());
    g_nJYLoginFlag = 0;
}

// The addresses and ports chosen before the first connections.
struct Choice
{
    // The first three members are the input of a case, the last three what InitConnData must leave
    // in the server list.
    bool balancing;
    bool forced;
    QStringList offered;
    QString quoteAddress;
    int tradePort;
    int quotePort;
};

class ConnectionChoice : public AppObj, public ::testing::WithParamInterface<Choice>
{
};

TEST_P(ConnectionChoice, AddressesAndPorts)
{
    const Choice choice = GetParam();
    g_pSystermConfig->m_bJHOpen = choice.balancing;
    g_pSystermConfig->m_strDefURLSTR = QMVCHqDataBuffer("127.0.0.9");
    g_pSystermConfig->m_nJYServerPort = 7001;
    g_pSystermConfig->m_nHQServerPort = 8002;
    QMVServerList& list = *g_pServerList;
    list.m_bForce = choice.forced;
    list.m_ayAddList = choice.offered;
    // One port serves however many addresses are offered; without addresses the port list is empty
    // as well.
    list.m_ayPortList = choice.offered.isEmpty() ? QStringList() : QStringList{QStringLiteral("9001")};
    list.m_strHQAdd = QStringLiteral("127.0.0.5");
    list.m_nJYPort = 9001;
    list.m_nHQPort = 9001;
    QMVIPadAppObj::InitConnData();
    EXPECT_EQ(list.m_strHQAdd, choice.quoteAddress);
    EXPECT_EQ(list.m_nJYPort, choice.tradePort);
    EXPECT_EQ(list.m_nHQPort, choice.quotePort);
    EXPECT_TRUE(g_pDealInitStock);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ConnectionChoice,
    ::testing::Values(
        // Nothing offered: the defaults of the product settings.
        Choice{true, false, {}, QStringLiteral("127.0.0.9"), 7001, 8002},
        // Offered, balancing, not forced: the first address; the trading port is reset.
        Choice{true,
               false,
               {QStringLiteral("127.0.0.7"), QStringLiteral("127.0.0.8")},
               QStringLiteral("127.0.0.7"),
               7001,
               9001},
        // A server the user fixed stays as it is.
        Choice{true, true, {QStringLiteral("127.0.0.7")}, QStringLiteral("127.0.0.5"), 9001, 9001},
        // Without balancing the loaded lists are used as they are.
        Choice{false, false, {QStringLiteral("127.0.0.7")}, QStringLiteral("127.0.0.5"), 9001, 9001}));

TEST(KeyboardType, OnlyTheTwoSettingsChangeIt)
{
    // The type is global to the test program, so it is kept here and put back at the end.
    const int before = g_keyType;
    SetKeyboardType(0);
    EXPECT_EQ(g_keyType, 1);
    SetKeyboardType(1);
    EXPECT_EQ(g_keyType, 2);
    // Settings 0 and 1 give types 1 and 2; a setting of 2 is ignored, so the type stays at the 2
    // set just before.
    SetKeyboardType(2);
    EXPECT_EQ(g_keyType, 2);
    g_keyType = before;
}

} // namespace
