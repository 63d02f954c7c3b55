// The server settings: what "确定" takes from the fields and what it
// refuses, the pickers, the end of every trading login, and the lists of
// addresses and ports with their add screen.
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "screens/settings/QMVAddAndDelectServerIp.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "screens/settings/QMVSubAddServerIP.h"
#include "screens/trade/QMVUITradeLoginView.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using tradetest::Messages;

namespace
{

class ServerSetting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QMVCMacFilePath::SetDataFolder(m_dir.path());
        // Nothing listens on the ports: the restarted links only try.
        QMVServerList::initListServerConnect();
        for (const char* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3"})
            g_pServerList->AddAddress(QString::fromLatin1(address));
        g_pServerList->SetJYAddress(QStringLiteral("127.0.0.1"));
        g_pServerList->SetHQAddress(QStringLiteral("127.0.0.1"));
        // The two ports differ from each other and from the default 7778, so a swapped or
        // defaulted value would be noticed.
        g_pServerList->SetJYPort(1);
        g_pServerList->SetHQPort(2);
        // With this on, the screen takes its servers from the fields. The test for the other mode
        // turns it off before opening the screen.
        g_pServerList->setM_bForce(true);
    }
    void TearDown() override
    {
        // The screen works on the global list and goes before it. Login states, links and the list
        // are global too and would otherwise carry over into the next test.
        screen.reset();
        // The mask names the four login kinds together, 1 + 4 + 8 + 16 = 29, and 0 marks them as
        // logged out.
        QMVServerListDeal::SetTradeLogState(0, 1 | 4 | 8 | 16);
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        messages.Take();
    }
    // Opens a new screen whose fields are filled from the current list. The earlier screen is
    // destroyed, so references to it end with the call.
    QMVServerSettingViewController& Screen()
    {
        screen.reset(qmv::make<QMVServerSettingViewController>());
        screen->view()->setFrame(QRect(QPoint(0, 0), QMVServerSettingViewController::kPanelSize));
        screen->sendAppear(false);
        return *screen;
    }
    // Sets the text directly. No key events are sent, so what the screen makes of the text is
    // decided when OK reads it.
    static void Type(QMVUIBaseTextField* field, const QString& text) { field->setText(text); }

    QTemporaryDir m_dir;
    Messages messages;
    std::unique_ptr<QMVServerSettingViewController> screen;
};

} // namespace

TEST(ServerSettingPorts, PortTextIsANumberUpTo65535OrEmpty)
{
    // An empty optional means refused, while 0 means nothing was entered and the default is
    // wanted. A typed 0 is therefore refused, although blanks give 0. Full-width digits are
    // refused as well, though Unicode counts them as digits.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 0},        {"  ", 0}, {"8001", 8001}, {"65535", 65535}, {" 7778 ", 7778}, {"65536", {}}, {"99999", {}},
        {"123456", {}}, {"0", {}}, {"-1", {}},     {"80a1", {}},     {"８００１", {}}, {"1e3", {}},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(QMVServerSettingViewController::PortOfText(QString::fromUtf8(text)), port) << text;
}

TEST_F(ServerSetting, OkTakesTheFieldsAndEndsEveryTradingLogin)
{
    QMVServerSettingViewController& s = Screen();
    // Follows from the forced mode set by the fixture. Without it the texts below would be
    // placeholders.
    ASSERT_TRUE(s.DoUsed);
    EXPECT_EQ(s.m_jiaoyiIP->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.m_hangqingDuanKou->text(), QStringLiteral("2"));
    Type(s.m_jiaoyiIP, QStringLiteral("127.0.0.2"));
    // The spaces around the address are there to be trimmed before it is stored.
    Type(s.m_hangqingIP, QStringLiteral(" 127.0.0.3 "));
    Type(s.m_jiaoyiDuanKou, QString());
    Type(s.m_hangqingDuanKou, QStringLiteral("9001"));
    // Marks the four kinds as logged in, so that their end can be seen after OK.
    QMVServerListDeal::SetTradeLogState(1, 1 | 4 | 8 | 16);

    ASSERT_TRUE(s.doOk());
    EXPECT_EQ(g_pServerList->m_strJYAdd, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(g_pServerList->m_strHQAdd, QStringLiteral("127.0.0.3"));
    EXPECT_EQ(g_pServerList->m_nJYPort, 7778); // an emptied port takes the default
    EXPECT_EQ(g_pServerList->m_nHQPort, 9001);
    for (int kind : {1, 4, 8, 16})
        EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(kind)) << kind;
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"正在重连服务器⋯⋯"}));
    // The screen remembers the trade address it has taken, apart from the list's own copy.
    EXPECT_EQ(s.JYIp, QStringLiteral("127.0.0.2"));

    // Saved: a new list reads the same servers back.
    QMVServerList::releaseServerList();
    QMVServerList::initListServerConnect();
    EXPECT_EQ(g_pServerList->m_strHQAdd, QStringLiteral("127.0.0.3"));
    EXPECT_EQ(g_pServerList->m_nHQPort, 9001);
    EXPECT_TRUE(g_pServerList->m_bForce);

    // The default servers: the addresses last taken, the logins ended again.
    QMVServerListDeal::SetTradeLogState(1, 1 | 4 | 8 | 16);
    g_pServerList->SetHQAddress(QStringLiteral("127.0.0.1"));
    s.doResume();
    EXPECT_EQ(g_pServerList->m_strHQAdd, QStringLiteral("127.0.0.3"));
    for (int kind : {1, 4, 8, 16})
        EXPECT_FALSE(QMVServerListDeal::IsTradeLogin(kind)) << kind;
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"正在重连默认服务器⋯⋯"}));
}

TEST_F(ServerSetting, OkRefusesABadPortOrAnEmptyAddressAndChangesNothing)
{
    struct Case
    {
        const char* tradeAddress;
        const char* tradePort;
        const char* quotePort;
        const char* message;
    };
    const Case cases[] = {
        {"127.0.0.2", "65536", "8001", "端口须为1至65535之间的数字。"},
        {"127.0.0.2", "7778", "80x", "端口须为1至65535之间的数字。"},
        {"", "7778", "8001", "服务器地址不能为空，请填写或选择地址。"},
        {"  ", "7778", "8001", "服务器地址不能为空，请填写或选择地址。"},
    };
    for (const Case& c : cases)
    {
        // A new screen refills the fields from the unchanged list, so the quote address, which the
        // rows leave alone, stays valid.
        QMVServerSettingViewController& s = Screen();
        QMVServerListDeal::SetTradeLogState(1, 1);
        Type(s.m_jiaoyiIP, QString::fromUtf8(c.tradeAddress));
        Type(s.m_jiaoyiDuanKou, QString::fromUtf8(c.tradePort));
        Type(s.m_hangqingDuanKou, QString::fromUtf8(c.quotePort));
        EXPECT_FALSE(s.doOk()) << c.tradePort;
        EXPECT_EQ(messages.Take(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(g_pServerList->m_strJYAdd, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(g_pServerList->m_nJYPort, 1);
        EXPECT_EQ(g_pServerList->m_nHQPort, 2);
        // A refused OK must not cost the user the login either.
        EXPECT_TRUE(QMVServerListDeal::IsTradeLogin(1));
        // The link object may not exist, so it is tested before its host is read. If there is one,
        // it must not have been pointed at the refused address.
        EXPECT_FALSE(g_pComm && g_pComm->Host() == QStringLiteral("127.0.0.2"));
    }
}

TEST_F(ServerSetting, SwitchedOffTheFieldsShowPlaceholdersAndOkPicksOneAddressOfTheList)
{
    // Has to come before the screen is opened, which reads the mode to decide between texts and
    // placeholders.
    g_pServerList->setM_bForce(false);
    QMVServerSettingViewController& s = Screen();
    EXPECT_FALSE(s.DoUsed);
    EXPECT_TRUE(s.m_jiaoyiIP->text().isEmpty());
    EXPECT_EQ(s.m_jiaoyiIP->m_lblPlaceHolder()->text(), QStringLiteral("127.0.0.1"));
    // While the switch is off, a click on the trade address or port opens no picker.
    s.clickOnjiaoyi();
    s.clickOnJYduankou();
    EXPECT_TRUE(s.view()->findChildren<QMVCMyComboxView*>().isEmpty());
    ASSERT_TRUE(s.doOk());
    EXPECT_FALSE(g_pServerList->m_bForce);
    // Trading and quotes get the same address. Which one is not fixed, so the test asks just that
    // it is in the list.
    EXPECT_EQ(g_pServerList->m_strJYAdd, g_pServerList->m_strHQAdd);
    EXPECT_TRUE(g_pServerList->m_ayAddList.contains(g_pServerList->m_strJYAdd));
    EXPECT_EQ(g_pServerList->m_nJYPort, 1);

    // Switched on, the values become the fields' texts.
    s.Is_used->setOn(true, false);
    s.UIBaseSwitchChange(s.Is_used);
    EXPECT_EQ(s.m_jiaoyiDuanKou->text(), QStringLiteral("1"));
}

TEST_F(ServerSetting, APickedPortTakesEffectAtOnceAndAPickedAddressWaitsForOk)
{
    // Puts 8001 in the port list, so that there is a port other than the current one to pick.
    g_pServerList->AddPort(8001);
    QMVServerSettingViewController& s = Screen();
    s.clickOnHQduankou();
    auto pickers = s.view()->findChildren<QMVCMyComboxView*>();
    ASSERT_EQ(pickers.size(), 1);
    // The id tells the shared handler which field the choice is for, and the picker opens on the
    // row of the port in use.
    EXPECT_EQ(pickers[0]->m_nComboxID, uint32_t(QMVServerSettingViewController::QuotePortPicker));
    EXPECT_EQ(pickers[0]->m_nSelectIndex, int(g_pServerList->m_ayPortList.indexOf(QStringLiteral("2"))));
    s.OnComboxSel(QMVServerSettingViewController::QuotePortPicker, 0, QStringLiteral("8001"));
    EXPECT_EQ(g_pServerList->m_nHQPort, 8001);
    EXPECT_EQ(s.m_hangqingDuanKou->text(), QStringLiteral("8001"));
    s.OnComboxSel(QMVServerSettingViewController::TradeAddressPicker, 1, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(s.m_jiaoyiIP->text(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(g_pServerList->m_strJYAdd, QStringLiteral("127.0.0.1"));
    // No picker has the id 9, so the choice is dropped and the field keeps its text.
    s.OnComboxSel(9, 0, QStringLiteral("127.0.0.3"));
    EXPECT_EQ(s.m_jiaoyiIP->text(), QStringLiteral("127.0.0.2"));
}

TEST_F(ServerSetting, TheListsDeleteWhatIsNotInUseAndAddOnlyValidValues)
{
    std::unique_ptr<QMVAddAndDelectServerIp> lists(qmv::make<QMVAddAndDelectServerIp>());
    lists->view()->setFrame(QRect(0, 0, 600, 500));
    lists->sendAppear(false);
    qmv::TableView* table = lists->ipTable();
    ASSERT_TRUE(table);
    // The rows have to be laid out before their cells can be asked for.
    table->layoutIfNeeded();
    const int addresses = int(g_pServerList->m_ayAddList.size());
    // Each section ends in an extra row for adding, so row n is entry n of the list and the last
    // row is no entry.
    ASSERT_EQ(table->rowCount(0), addresses + 1);
    EXPECT_EQ(table->cellAt({0, 0})->textLabel()->text(),
              QStringLiteral("服务器0:  %1").arg(g_pServerList->m_ayAddList[0]));
    EXPECT_EQ(table->cellAt({0, addresses})->textLabel()->text(), QStringLiteral("添加服务器地址"));
    EXPECT_EQ(table->cellAt({1, table->rowCount(1) - 1})->textLabel()->text(), QStringLiteral("添加端口地址"));

    // The address and the ports in use stay; another address goes.
    const int inUse = int(g_pServerList->m_ayAddList.indexOf(QStringLiteral("127.0.0.1")));
    table->requestDelete({0, inUse});
    EXPECT_TRUE(g_pServerList->m_ayAddList.contains(QStringLiteral("127.0.0.1")));
    table->requestDelete({1, int(g_pServerList->m_ayPortList.indexOf(QStringLiteral("1")))});
    EXPECT_TRUE(g_pServerList->m_ayPortList.contains(QStringLiteral("1")));
    table->requestDelete({0, int(g_pServerList->m_ayAddList.indexOf(QStringLiteral("127.0.0.3")))});
    EXPECT_FALSE(g_pServerList->m_ayAddList.contains(QStringLiteral("127.0.0.3")));

    // A copy taken before the bad entries, to compare with the list afterwards.
    const QStringList ports = g_pServerList->m_ayPortList;
    for (const char* text : {" ", "", "65536", "0", "x1"})
    {
        std::unique_ptr<QMVSubAddServerIP> add(qmv::make<QMVSubAddServerIP>());
        // 1 means a port and 0 an address, the same numbers AddIptoArray takes below.
        add->IPtag = 1;
        add->setNavControl(lists.get());
        // Asking for the view builds it, and the text field written on the next line exists from
        // then on.
        add->view();
        add->iptext->setText(QString::fromLatin1(text));
        add->GetText(nullptr);
    }
    EXPECT_EQ(g_pServerList->m_ayPortList, ports);
    EXPECT_EQ(messages.Take().size(), 3u); // the three that are not ports, not the blanks
    lists->AddIptoArray(QStringLiteral("9100"), 1);
    // The address is stored without its surrounding spaces.
    lists->AddIptoArray(QStringLiteral(" 127.0.0.9 "), 0);
    EXPECT_TRUE(g_pServerList->m_ayPortList.contains(QStringLiteral("9100")));
    EXPECT_TRUE(g_pServerList->m_ayAddList.contains(QStringLiteral("127.0.0.9")));
    // The table has taken in the new port without being reloaded by the test: one row per port and
    // the row for adding.
    EXPECT_EQ(table->rowCount(1), int(g_pServerList->m_ayPortList.size()) + 1);
}

TEST_F(ServerSetting, ASaveThatFailsSaysSoAndKeepsTheServersInUse)
{
    QMVServerSettingViewController& s = Screen();
    // The file's place is taken by a folder: no write can succeed.
    const QString file = QMVCMacFilePath::DataFolder() + QStringLiteral("/ipDkData.plist");
    // A folder cannot be made where a file of that name stands, so any saved file goes first.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    const std::string failed = "服务器设置保存失败，请检查存储空间后重试。";

    Type(s.m_hangqingDuanKou, QStringLiteral("9001"));
    // OK still succeeds, because the new servers are in use even though they could not be written.
    // The failure comes as a second message, after the one about reconnecting.
    ASSERT_TRUE(s.doOk());
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"正在重连服务器⋯⋯", failed}));
    EXPECT_EQ(g_pServerList->m_nHQPort, 9001);
    std::unique_ptr<QMVAddAndDelectServerIp> lists(qmv::make<QMVAddAndDelectServerIp>());
    lists->view();
    // Adding an entry saves as well, so the same failure is reported, and the address stays in the
    // list.
    lists->AddIptoArray(QStringLiteral("127.0.0.9"), 0);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{failed});
    EXPECT_TRUE(g_pServerList->m_ayAddList.contains(QStringLiteral("127.0.0.9")));

    // Once the file can be written, the next "确定" keeps all of it.
    ASSERT_TRUE(QDir(file).removeRecursively());
    // Saving writes the whole list, so the address added during the failure is kept along with the
    // port.
    ASSERT_TRUE(s.doOk());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"正在重连服务器⋯⋯"});
    QMVServerList::releaseServerList();
    QMVServerList::initListServerConnect();
    EXPECT_EQ(g_pServerList->m_nHQPort, 9001);
    EXPECT_TRUE(g_pServerList->m_ayAddList.contains(QStringLiteral("127.0.0.9")));
}

TEST(TradeLoginBackdrop, ATouchOnItClosesTheKeyboardOfItsScreen)
{
    QWidget screen;
    screen.resize(460, 350);
    // The form covers x from 100 to 360 and y from 0 to 200, leaving the backdrop free to the left
    // and below.
    auto* form = new QWidget(&screen);
    form->setGeometry(100, 0, 260, 200);
    auto* field = new QLineEdit(form);
    auto* backdrop = new QMVUITradeLoginView(&screen);
    backdrop->setGeometry(screen.rect());
    // The backdrop was created last and would lie over the form, so it is moved behind it.
    backdrop->lower();
    screen.show();
    screen.activateWindow();
    field->setFocus();
    // A window becomes active some time after it is asked to, so the test waits up to five seconds
    // for the focus. Without it the final check would pass for no reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 5000));
    // The point (20, 300) lies outside the form, on the bare backdrop.
    QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_FALSE(field->hasFocus());
}
