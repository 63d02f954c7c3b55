#include "app/QMVInitViewController.h"

#include "app/QMVIPadAppObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVCJyDataParse.h"
#include "quote/core/QMVCDealInitStock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr int kTimeOutMs = 150 * 300 + 400;

// The start-up sequence without servers: the answers are posted by the test
// and the data requests go to a recorder; the directory address refuses.
class InitSequenceBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        QMVCMacFilePath::SetDataFolder(m_data.path());
        qmv::UserDefaults::open(m_data.filePath(QStringLiteral("UserDefaults.ini")));
        QFile ini(m_data.filePath(QStringLiteral("bundle/config/QMVSystermSetting.ini")));
        QDir().mkpath(m_data.filePath(QStringLiteral("bundle/config")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[SystemSetting]\nqmvJHOpen=") + (Balancing() ? "1" : "0") +
                  "\nqmvJHServer=127.0.0.1:1\nDefURLSTR=127.0.0.1\nJYServerPort=1\nHQServerPort=1\n");
        ini.close();
        qmv::Bundle::setOverlay(m_data.filePath(QStringLiteral("bundle")));
        qmv::Clock::setManual(true);

        m_controller.reset(qmv::make<QMVInitViewController>());
        QObject::connect(m_controller.get(), &QMVInitViewController::tipShown,
                         [this](const QString& tip) { m_tips.append(tip); });
        g_pDealInitStock.reset();
        m_controller->view();
        qmv::Clock::advance(1);
        RecordRequests();
    }

public:
    // The data requests, once the keeper exists, go to the counter.
    void RecordRequests()
    {
        if (g_pDealInitStock)
            g_pDealInitStock->SetSender(
                [this](const QByteArray&)
                {
                    ++m_sent;
                    return true;
                });
    }

protected:
    void TearDown() override
    {
        m_controller.reset();
        QMVIPadAppObj::ReleaseData();
        qmv::Clock::setManual(false);
        qmv::Bundle::setOverlay({});
        qmv::UserDefaults::open({});
    }

    // Whether the product settings switch load balancing on.
    virtual bool Balancing() const = 0;
    void Post(const char* code)
    {
        qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnInitFinish"), QString::fromLatin1(code));
    }
    int Step() const { return m_controller->m_nInitStep; }

    QTemporaryDir m_data;
    std::unique_ptr<QMVInitViewController> m_controller;
    QStringList m_tips;
    int m_sent = 0;
};

// The cases that hold with load balancing on and off alike.
class InitSequence : public InitSequenceBase, public ::testing::WithParamInterface<bool>
{
protected:
    bool Balancing() const override { return GetParam(); }
};

// The cases of the directory step, which only load balancing runs.
class BalancedSequence : public InitSequenceBase
{
protected:
    bool Balancing() const override { return true; }
};

// The cases that do not depend on load balancing, run once.
class PlainSequence : public InitSequenceBase
{
protected:
    bool Balancing() const override { return false; }
};

// Reaches the connection step: with load balancing, after the directory
// attempts time out.
void PassDirectory(InitSequenceBase& t, QMVInitViewController& c)
{
    while (!c.IsBalanced())
        qmv::Clock::advance(kTimeOutMs);
    t.RecordRequests();
}

TEST_P(InitSequence, EveryAnswerComesAndEachTipShowsInOrder)
{
    PassDirectory(*this, *m_controller);
    if (Balancing())
    {
        EXPECT_EQ(m_controller->m_nIndex, 2); // one address, tried twice
    }
    EXPECT_EQ(Step(), QMVInitViewController::StepConnect);
    Post("5000");
    EXPECT_EQ(Step(), QMVInitViewController::StepCodeTables);
    Post("5001");
    EXPECT_EQ(Step(), QMVInitViewController::StepSysBlock);
    Post("5004");
    EXPECT_EQ(Step(), QMVInitViewController::StepFinance);
    Post("5003");
    EXPECT_EQ(Step(), QMVInitViewController::StepFinished);
    EXPECT_EQ(m_sent, 3);
    QStringList expected{QStringLiteral("正在初始化数据...")};
    if (Balancing())
        expected << QStringLiteral("正在连接服务器...");
    expected << QStringLiteral("正在初始化行情数据...") << QStringLiteral("正在初始化系统板块数据...")
             << QStringLiteral("正在初始化财务数据...");
    EXPECT_EQ(m_tips, expected);
    // A late answer or time-out after the end changes nothing.
    Post("5000");
    qmv::Clock::advance(kTimeOutMs);
    EXPECT_EQ(Step(), QMVInitViewController::StepFinished);
    EXPECT_EQ(m_sent, 3);
}

TEST_P(InitSequence, LostAnswersEndByTimeOuts)
{
    PassDirectory(*this, *m_controller);
    Post("5000");
    ASSERT_EQ(Step(), QMVInitViewController::StepCodeTables);
    if (!Balancing())
    {
        // Without load balancing a lost answer ends the sequence.
        qmv::Clock::advance(kTimeOutMs);
        EXPECT_EQ(Step(), QMVInitViewController::StepFinished);
        return;
    }
    const int indexBefore = m_controller->m_nIndex;
    // Code tables twice, then the block file once, then the finance data
    // once; each lost answer moves on after its time-out.
    const int expectedSteps[] = {QMVInitViewController::StepCodeTables, QMVInitViewController::StepSysBlock,
                                 QMVInitViewController::StepFinance, QMVInitViewController::StepFinished};
    // The keeper holds back a repeat of a request still pending.
    const int expectedSent[] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i)
    {
        qmv::Clock::advance(kTimeOutMs);
        EXPECT_EQ(Step(), expectedSteps[i]) << "time-out " << i;
        EXPECT_EQ(m_sent, expectedSent[i]) << "time-out " << i;
    }
    // No directory attempt after the directory step.
    EXPECT_EQ(m_controller->m_nIndex, indexBefore);
}

TEST_F(BalancedSequence, QuoteSessionNeverReadyKeepsReconnecting)
{
    PassDirectory(*this, *m_controller);
    for (int i = 0; i < 5; ++i)
        qmv::Clock::advance(kTimeOutMs);
    EXPECT_EQ(Step(), QMVInitViewController::StepConnect);
    EXPECT_TRUE(m_controller->m_pInitView->IsTicking());
}

INSTANTIATE_TEST_SUITE_P(Balancing, InitSequence, ::testing::Bool());

TEST_F(BalancedSequence, DirectoryErrorKeepsTheTimeOutsRunning)
{
    ASSERT_EQ(Step(), QMVInitViewController::StepStart);
    const QByteArray text = "Action=2\r\nErrorNo=-1\r\nIphoneKey=" + QByteArray::number(m_controller->m_nKey) + "\r\n";
    const QMVCJyDataParse reply(text);
    m_controller->OnCommNotify(&reply, nullptr);
    EXPECT_EQ(Step(), QMVInitViewController::StepConnect);
    EXPECT_TRUE(m_controller->m_pInitView->IsTicking());
    RecordRequests();
    Post("5000");
    qmv::Clock::advance(kTimeOutMs);
    qmv::Clock::advance(kTimeOutMs);
    qmv::Clock::advance(kTimeOutMs);
    EXPECT_EQ(Step(), QMVInitViewController::StepFinance);
}

TEST_F(BalancedSequence, DirectoryReplyStoresTheListsItCarries)
{
    const QByteArray key = QByteArray::number(m_controller->m_nKey);
    const QMVCJyDataParse foreign("Action=2\r\nServer=1.2.3.4:1\r\nIphoneKey=" + key + "9\r\n");
    EXPECT_EQ(m_controller->OnCommNotify(&foreign, nullptr), 0u);
    EXPECT_EQ(Step(), QMVInitViewController::StepStart);
    qmv::UserDefaults::setValue(QStringLiteral("qmvJHServer"), QStringLiteral("127.0.0.1:1"));
    const QMVCJyDataParse reply("Action=2\r\nServer=127.0.0.1:8001\r\nBeginDate=20261228\r\nIphoneKey=" + key + "\r\n");
    EXPECT_EQ(m_controller->OnCommNotify(&reply, nullptr), 1u);
    EXPECT_EQ(Step(), QMVInitViewController::StepConnect);
    EXPECT_EQ(qmv::UserDefaults::value(QStringLiteral("qmvServer")).toString(), QStringLiteral("127.0.0.1:8001"));
    EXPECT_EQ(qmv::UserDefaults::value(QStringLiteral("qmvJHSysDate")).toInt(), 20261228);
    // Without "ServerMr" the directory list stays.
    EXPECT_EQ(qmv::UserDefaults::value(QStringLiteral("qmvJHServer")).toString(), QStringLiteral("127.0.0.1:1"));
}

} // namespace

namespace
{

TEST_F(PlainSequence, RotationLaysTheSplashOutForTheOrientation)
{
    QMVInitSysterm* splash = m_controller->m_pInitView;
    ASSERT_NE(splash, nullptr);
    m_controller->willAnimateRotationToInterfaceOrientation(1, 0);
    EXPECT_EQ(splash->size(), QSize(768, 1024));
    EXPECT_EQ(splash->m_lblTipsTitle()->y(), 1024 - 200);
    EXPECT_EQ(splash->m_pActivityV()->y(), 1024 - 250);
    EXPECT_EQ(splash->m_lblTipsTitle()->x(), (768 - 280) / 2);
    EXPECT_EQ(splash->m_progbar()->geometry(), QRect((768 - 280) / 2, 1024 - 300, 280, 40));
    m_controller->willAnimateRotationToInterfaceOrientation(3, 0);
    EXPECT_EQ(splash->size(), QSize(1024, 768));
    EXPECT_EQ(splash->m_pActivityV()->geometry(), QRect((1024 - 40) / 2, 768 - 250, 40, 40));
    // The progress bar is centred just above the indicator, in either orientation.
    EXPECT_EQ(splash->m_progbar()->geometry(), QRect((1024 - 280) / 2, 768 - 300, 280, 40));
    EXPECT_LT(splash->m_progbar()->geometry().bottom(), splash->m_pActivityV()->y());
}

} // namespace
