// The moving-average editor: what it accepts, stores and announces.
#include "screens/stock/QMVKLineAvgViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Notifications.h"
#include "platform/TextField.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Counts the refresh calls the editor makes, so a test can tell one call from none or from two.
struct RefreshCounter : QMVKLineAvgDelegate
{
    void OnRefreshView() override { ++refreshes; }
    int refreshes = 0;
};

// Gives each test a fresh settings file in its own temporary folder, so the averages start at 5,
// 10 and 15 whatever another test stored.
class KLineAvgEditor : public ::testing::Test
{
protected:
    // The settings object, the message host and the observer are in place before view() is called,
    // because the tests read the filled fields and the posts straight afterwards.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        ASSERT_TRUE(g_pDefStyle->Init(m_dir.filePath(QStringLiteral("SysParam.cfg"))));
        SetVugMsgBoxHost(&m_host);
        // The handler captures the fixture, so TearDown has to remove it by the same observer
        // before the fixture goes.
        qmv::NotificationCenter::instance().addObserver(&m_observer, QStringLiteral("QMV_OnTechMsg"),
                                                        [this](const qmv::Notification& n)
                                                        { m_posts << n.object.toString(); });
        m_editor.setDelegate(&m_delegate);
        m_editor.view();
    }
    void TearDown() override
    {
        qmv::NotificationCenter::instance().removeObserver(&m_observer);
        SetVugMsgBoxHost(nullptr);
        g_pDefStyle.reset();
    }
    // Alerts are looked up as children of the host. The tests do not answer them, so the texts of
    // earlier alerts stay in the list.
    QStringList Messages() const
    {
        QStringList texts;
        for (auto* alert : m_host.findChildren<qmv::Alert*>())
            texts << alert->message();
        return texts;
    }
    std::array<int32_t, 3> Stored() const
    {
        const auto& settings = *g_pDefStyle->m_pParam;
        return {settings.GetKLineAvg1(), settings.GetKLineAvg2(), settings.GetKLineAvg3()};
    }

    QTemporaryDir m_dir;
    QWidget m_host;
    QObject m_observer;
    QStringList m_posts;
    RefreshCounter m_delegate;
    // Declared last and so destroyed first, while the delegate it was given still exists.
    QMVKLineAvgViewController m_editor;
};
} // namespace

TEST(KLineAvgTyping, OnlyDigitsGoIn)
{
    // The full-width "１" is a digit to Unicode but must be refused; only the ASCII digits pass.
    // The empty text passes too.
    const std::pair<const char*, bool> cases[] = {{"7", true},  {"12", true},   {"", true},   {"a", false},
                                                  {"-", false}, {"1.5", false}, {"１", false}};
    for (auto [text, accepted] : cases)
        EXPECT_EQ(QMVKLineAvgViewController::textFieldShouldChangeCharacters(QString::fromUtf8(text)), accepted)
            << text;
}

TEST_F(KLineAvgEditor, ConfirmingStoresAnnouncesAndRefreshes)
{
    EXPECT_EQ(m_editor.m_tfKLineAvg1->text(), QStringLiteral("5"));
    EXPECT_EQ(m_editor.m_tfKLineAvg3->text(), QStringLiteral("15"));
    m_editor.m_tfKLineAvg1->setText(QStringLiteral("7"));
    m_editor.m_tfKLineAvg2->setText(QStringLiteral("14"));
    m_editor.m_tfKLineAvg3->setText(QStringLiteral("28"));
    m_editor.OnOk();
    EXPECT_EQ(Stored(), (std::array<int32_t, 3>{7, 14, 28}));
    // Comparing the whole list also proves that just one message was posted.
    EXPECT_EQ(m_posts, QStringList{QStringLiteral("6003")});
    EXPECT_EQ(m_delegate.refreshes, 1);

    // The file holds them for the next start.
    QMVCDisStyleObj reloaded;
    // A second object reads the same file, so this fails if OnOk changed the values in memory
    // alone.
    ASSERT_TRUE(reloaded.Init(m_dir.filePath(QStringLiteral("SysParam.cfg"))));
    EXPECT_EQ(reloaded.m_pParam->GetKLineAvg2(), 14);
}

TEST_F(KLineAvgEditor, AnEmptyOrOutOfRangeFieldKeepsTheFormOpen)
{
    m_editor.m_tfKLineAvg2->clear();
    m_editor.OnOk();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("请输入相应的参数!")});
    // Zero is a number but lies below the accepted range, so it is refused like the empty field.
    m_editor.m_tfKLineAvg2->setText(QStringLiteral("0"));
    m_editor.OnOk();
    // The first alert is still under the host, so the second refusal makes two.
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(Stored(), (std::array<int32_t, 3>{5, 10, 15}));
    EXPECT_TRUE(m_posts.isEmpty());
    EXPECT_EQ(m_delegate.refreshes, 0);
}

TEST_F(KLineAvgEditor, DefaultRestoresFiveTenFifteen)
{
    // Both the stored 30 and the typed 99 differ from the default 5, so neither can pass for a
    // restored value.
    g_pDefStyle->m_pParam->SetKLineAvg1(30);
    m_editor.m_tfKLineAvg1->setText(QStringLiteral("99"));
    m_editor.OnDefault();
    EXPECT_EQ(Stored(), (std::array<int32_t, 3>{5, 10, 15}));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("已经还原到默认设置！！")});
    EXPECT_EQ(m_delegate.refreshes, 1);
}

TEST_F(KLineAvgEditor, ADelegateThatWentIsNotCalled)
{
    {
        RefreshCounter gone;
        // The delegate dies at the end of this block without being taken off, and the editor must
        // then report null by itself.
        m_editor.setDelegate(&gone);
    }
    EXPECT_EQ(m_editor.delegate(), nullptr);
    m_editor.OnOk();
    EXPECT_EQ(Stored(), (std::array<int32_t, 3>{5, 10, 15}));
    // The fixture's own counter was replaced by the one that went, so it must stay at zero as
    // well.
    EXPECT_EQ(m_delegate.refreshes, 0);
}
