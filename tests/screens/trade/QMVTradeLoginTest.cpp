// The trading login and add-account sheets and the trading workspace: masked
// passwords, the record a login is sent for, what opening and cancelling
// leave alone, the menus a credit account may replace and the account
// switcher.
#include "../../trade/TradeFixture.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Popover.h"
#include "platform/UserDefaults.h"
#include "screens/trade/QMVAddAccountViewController.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVTradeSheet.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIBaseHQViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBaseSwitch.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace tradetest;

namespace
{

class MenuShell : public QMVUIShell
{
public:
    MenuShell() { QMVSetUIShell(this); }
    ~MenuShell() override { QMVSetUIShell(nullptr); }
    void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam) override
    {
        commands.push_back({nMsg, int(wParam.Value())});
        lastL = lParam.Value();
    }
    void GetReportMarket(uint32_t kind, QMVCMenuData* menu) override
    {
        menus.push_back(kind);
        menu->ClearMenu();
        menu->AppendMenu(QMVMenuType::Leaf, 3803, QStringLiteral("买入"));
        menu->AppendMenu(QMVMenuType::Leaf, 3804, QStringLiteral("卖出"));
        menu->AppendMenu(QMVMenuType::Leaf, 3822, QStringLiteral("查询持仓"));
    }
    std::vector<std::pair<int, int>> commands;
    uint32_t lastL = 0;
    std::vector<uint32_t> menus;
};

class TradeLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QMVCMacFilePath::SetDataFolder(folder.path());
        qmv::UserDefaults::open(folder.path() + "/defaults.plist");
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        QMVExchangeDealRequest::SetSender(&sender);
        QMVJYLoginInfo::SetLoginAllOut();
        saved = g_pJyLoginInfo;
        g_pJyLoginInfo = &repeated;
        std::memset(&repeated, 0, sizeof repeated);
    }
    void TearDown() override
    {
        QMVJYLoginInfo::SetLoginAllOut();
        g_ZJAccountArray.clear();
        g_pJyLoginInfo = saved;
        g_pCurrentShowVC = nullptr;
        QMVExchangeDealRequest::SetSender(nullptr);
        g_pSystermConfig.reset();
        messages.Take();
    }
    // A login of the account as the broker answers it.
    void LogIn(const char* account, const char* branch, const char* token)
    {
        QMVAccountData requester;
        requester.setm_pDelegate(&screen);
        requester.setM_pLoginData(QMVMakeLoginData(requester.m_nKey, QMVLocalZJAccount(account, branch), "pw", "", 1));
        ASSERT_TRUE(requester.Login());
        const QMVCJyDataParse reply(Text({"Action=100", Key(requester), "ErrorNo=0",
                                          std::string("FundAccount=") + account, std::string("Token=") + token}));
        requester.OnCommNotify(&reply, nullptr);
    }

    QTemporaryDir folder;
    Messages messages;
    Sender sender;
    Screen screen;
    MenuShell shell;
    JYLoginData repeated{};
    JYLoginData* saved = nullptr;
};

TEST_F(TradeLogin, EveryPasswordFieldMasksWhatIsTyped)
{
    auto login = std::make_unique<QMVLoginViewController>();
    login->view();
    EXPECT_EQ(login->tfPasswd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->tfComPwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->tfAccount->echoMode(), QLineEdit::Normal);
    auto add = std::make_unique<QMVAddAccountViewController>();
    add->view();
    EXPECT_EQ(add->tfPasswd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(add->tfComPwd->echoMode(), QLineEdit::Password);
}

TEST_F(TradeLogin, TheLoginIsForThePickedRecordWithTheTypedCommunicationPassword)
{
    // One account number at two branches; the second needs the
    // communication password.
    ZJAccountInfo second = QMVLocalZJAccount("2002", "0202");
    second.m_cComPwd = '1';
    g_ZJAccountArray = {QMVLocalZJAccount("2002", "0101"), second};
    std::strcpy(repeated.m_account, "9999");
    std::strcpy(repeated.m_strPwd, "old");

    auto login = std::make_unique<QMVLoginViewController>();
    login->view();
    EXPECT_STREQ(repeated.m_account, "9999") << "opening the sheet leaves the repeated login";
    login->OnSetPicker();
    const int closedUp = login->btLogin->y();
    login->OnComboxSel(0, 1, QString());
    EXPECT_FALSE(login->tfComPwd->isHidden());
    EXPECT_GT(login->btLogin->y(), closedUp) << "the rows below make room for the communication password";
    login->tfPasswd->setText(QStringLiteral("secret"));
    login->tfComPwd->setText(QStringLiteral("comm9"));
    login->doLogin();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{});
    const std::string sent(login->m_pLoginViewData->m_strSending.View());
    EXPECT_NE(sent.find("YybCode=0202"), std::string::npos) << sent;
    EXPECT_NE(sent.find("ComPassword=comm9"), std::string::npos) << sent;

    // Refused: the repeated login is the former one again.
    const QMVCJyDataParse refusal(
        Text({"Action=100", Key(*login->m_pLoginViewData), "ErrorNo=-1", "ErrorMessage=密码错误"}));
    login->m_pLoginViewData->OnCommNotify(&refusal, nullptr);
    EXPECT_STREQ(repeated.m_account, "9999");
    EXPECT_STREQ(repeated.m_strPwd, "old");
}

TEST_F(TradeLogin, TheAccountListsChevronShowsInsideTheAccountFieldOnceThereAreAccounts)
{
    g_ZJAccountArray = {QMVLocalZJAccount("2002", "0101")};
    auto login = std::make_unique<QMVLoginViewController>();
    login->view();
    EXPECT_TRUE(login->btnSelectAccount->isHidden()) << "nothing to list yet";
    login->OnSetPicker();
    ASSERT_FALSE(login->btnSelectAccount->isHidden());
    const QRect field = login->tfAccount->geometry();
    const QRect chevron = login->btnSelectAccount->geometry();
    EXPECT_EQ(login->btnSelectAccount->parentWidget(), login->tfAccount->parentWidget());
    EXPECT_TRUE(field.contains(chevron)) << "clear of the field's left border, inside its right end";
    EXPECT_EQ(chevron.right(), field.right());
}

TEST_F(TradeLogin, TheSheetIsAsTallAsTheRowsOnShow)
{
    ZJAccountInfo second = QMVLocalZJAccount("2002", "0202");
    second.m_cComPwd = '1';
    g_ZJAccountArray = {QMVLocalZJAccount("2002", "0101"), second};
    auto login = std::make_unique<QMVLoginViewController>();
    QMVLoginViewController* screen = login.get();
    qmv::NavigationController stack(std::move(login));
    auto* sheet = new qmv::FormSheet(messages.window(), stack.view(), QMVLoginViewController::kSheetSize);
    stack.sendAppear(false);
    const auto gap = [&] { return screen->view()->height() - screen->btReflush->geometry().bottom() - 1; };
    EXPECT_EQ(gap(), kSheetMargin) << "no empty panel under the buttons";
    const int closed = sheet->panelSize().height();
    screen->OnSetPicker();
    screen->OnComboxSel(0, 1, QString());
    ASSERT_FALSE(screen->tfComPwd->isHidden());
    EXPECT_GT(sheet->panelSize().height(), closed) << "room for the communication password";
    EXPECT_EQ(gap(), kSheetMargin);
    stack.sendDisappear(false);
    stack.view()->setParent(nullptr); // the stack owns its view, not the sheet
    delete sheet;
}

TEST_F(TradeLogin, BadInputIsRefusedWithItsMessageAndNothingIsSent)
{
    auto login = std::make_unique<QMVLoginViewController>();
    login->view();
    login->doLogin();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"密码不能为空,请重新输入!"});
    login->tfPasswd->setText(QStringLiteral("x"));
    login->doLogin();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"输入的帐号不能为空"});
    login->defAccount = QStringLiteral("20-02");
    login->doLogin();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请核对当前帐号是否正确！"});
    EXPECT_EQ(login->m_pLoginViewData->m_strSending.GetLength(), 0);
}

// The typed-account form: the account typed, the switch that keeps it.
class TypedLogin : public QMVLoginViewController
{
public:
    bool handleInput() const override { return true; }
};

TEST_F(TradeLogin, ATypedAccountIsKeptOnThisDeviceWhenTheSwitchIsOn)
{
    for (const bool keep : {false, true})
    {
        g_ZJAccountArray.clear();
        QMVServerListDeal::SetSaveAccount(keep ? 1 : 0);
        auto login = std::make_unique<TypedLogin>();
        login->view();
        EXPECT_TRUE(login->tfAccount->isEnabled());
        EXPECT_EQ(login->tfAccount->m_lblPlaceHolder()->text(), QStringLiteral("请输入客户号码"));
        ASSERT_TRUE(login->stSaveAccount);
        EXPECT_FALSE(login->stSaveAccount->isHidden());
        EXPECT_EQ(login->stSaveAccount->lblOn()->text(), QStringLiteral("保存帐号"));
        EXPECT_EQ(login->stSaveAccount->lblOff()->text(), QStringLiteral("不保存"));
        EXPECT_EQ(login->stSaveAccount->on(), keep);
        QTest::keyClicks(login->tfAccount.data(), QStringLiteral("3003"));
        EXPECT_EQ(login->defAccount, QStringLiteral("3003"));
        login->tfPasswd->setText(QStringLiteral("pw"));
        login->doLogin();
        const std::string sent(login->m_pLoginViewData->m_strSending.View());
        EXPECT_NE(sent.find("account=3003\r\n"), std::string::npos) << sent;
        EXPECT_EQ(QMVServerListDeal::GetSaveAccount(), keep ? 1 : 0);
        EXPECT_EQ(g_ZJAccountArray.size(), keep ? 1u : 0u) << keep;
        std::vector<QMVCHqDataBuffer> stored;
        QMVJYAccountOperate::LoadHandleAccountList(1, stored);
        EXPECT_EQ(stored.size(), keep ? 1u : 0u) << keep;
    }
    // The pick form has neither.
    auto pick = std::make_unique<QMVLoginViewController>();
    pick->view();
    EXPECT_FALSE(pick->tfAccount->isEnabled());
    EXPECT_TRUE(pick->stSaveAccount->isHidden());
    EXPECT_TRUE(pick->tfChkPwd->isHidden());
    EXPECT_TRUE(pick->lbChkPwd->isHidden());
}

TEST_F(TradeLogin, TheDynamicKeyAnswerAndTheUpgradeAndBrokerPromptsCloseOrAsk)
{
    qmv::Clock::setManual(true);
    auto login = std::make_unique<QMVLoginViewController>();
    login->view();
    login->GetDynKey();
    EXPECT_NE(std::string(login->m_pLoginViewData->m_strSending.View()).find("Action=78\r\nContactID="),
              std::string::npos);
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    login->DealGetTradeDataSucc({QMVTradeCode::DynKey});
    qmv::Clock::advance(200);
    ASSERT_EQ(shell.commands.size(), 1u) << "the key answered, the sheet closes";
    EXPECT_EQ(shell.commands.front(), std::make_pair(3835, 3));
    g_nJYLoginFlag = 0;
    qmv::Clock::setManual(false);

    login->alertViewClickedButtonAtIndex(QMVLoginViewController::kUpgradeTag, 2);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"升级为岚川交易客户"});
    login->alertViewClickedButtonAtIndex(QMVLoginViewController::kBrokerListTag, 0);
    EXPECT_NE(std::string(login->m_pLoginViewData->m_strSending.View()).find("Action=200\r\n"), std::string::npos);

    const QString code = QMVLoginViewController::GetRandomMaskCode();
    EXPECT_EQ(code.size(), 4);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); }));
    login->srandNumber();
    const int shown = login->lbChkPwd->text().toInt();
    EXPECT_GE(shown, 1000);
    EXPECT_LE(shown, 9998);
}

TEST_F(TradeLogin, CancellingDropsThePendingChartOrder)
{
    auto chart = std::unique_ptr<QMVUIBaseHQViewController>(qmv::make<QMVUIBaseHQViewController>());
    chart->nFlag = QMVUIBaseHQViewController::kBuy;
    g_pCurrentShowVC = chart.get();
    auto login = std::make_unique<QMVLoginViewController>();
    login->view();
    login->OnCancel();
    EXPECT_EQ(chart->nFlag, QMVUIBaseHQViewController::kNoAction);
}

TEST_F(TradeLogin, AfterTheAddAccountSheetTheWorkspaceInFrontChoosesItsEntryAgain)
{
    qmv::Clock::setManual(true);
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    auto workspace =
        std::unique_ptr<QMVUIBaseJYClientList>(qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易")));
    workspace->view();
    ASSERT_EQ(workspace->m_nPreDisplayID, -1);
    g_pCurrentShowVC = workspace.get();
    QMVAddAccountViewController::OnDealOption();
    qmv::Clock::advance(1000); // a menu entry acts a moment after it is chosen
    EXPECT_EQ(workspace->m_nPreDisplayID, 3803);
    g_nJYLoginFlag = 0;
    qmv::Clock::setManual(false);
}

TEST_F(TradeLogin, AnEntryChosenJustBeforeTheWorkspaceLeftActsNoMore)
{
    qmv::Clock::setManual(true);
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    auto workspace =
        std::unique_ptr<QMVUIBaseJYClientList>(qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易")));
    workspace->view();
    workspace->sendAppear(false);
    workspace->sendDisappear(false);
    qmv::Clock::advance(1000);
    EXPECT_EQ(workspace->m_nPreDisplayID, -1) << "no page for the entry chosen as it appeared";
    // Back in front, the entry chosen opens its page.
    workspace->sendAppear(false);
    qmv::Clock::advance(1000);
    EXPECT_EQ(workspace->m_nPreDisplayID, 3803);
    g_nJYLoginFlag = 0;
    qmv::Clock::setManual(false);
}

TEST_F(TradeLogin, AFuturesLoginClosesTheSheet)
{
    qmv::Clock::setManual(true);
    auto login = std::make_unique<QMVLoginViewController>();
    login->setM_cLoginType(4);
    login->DealGetTradeDataSucc({QMVTradeCode::QHLogin});
    // OnOK runs a moment later; it announces the login when it is in force.
    g_nJYLoginFlag = QMVTradeLoginKind::Futures;
    qmv::Clock::advance(200);
    qmv::Clock::setManual(false);
    ASSERT_EQ(shell.commands.size(), 1u);
    EXPECT_EQ(shell.commands.front(), std::make_pair(3835, 3));
    g_nJYLoginFlag = 0;
}

TEST_F(TradeLogin, ALoginOverAnotherTradingsWorkspaceStillReachesTheShell)
{
    // The shell downloads the watch list on it; only the workspace is not told.
    for (const bool own : {true, false})
    {
        shell.commands.clear();
        qmv::Clock::setManual(true);
        auto login = std::make_unique<QMVLoginViewController>();
        login->setSelfViewLogin(own);
        login->DealGetTradeDataSucc({QMVTradeCode::MoreAccount});
        g_nJYLoginFlag = QMVTradeLoginKind::Stock;
        qmv::Clock::advance(200);
        qmv::Clock::setManual(false);
        ASSERT_EQ(shell.commands.size(), 1u) << own;
        EXPECT_EQ(shell.commands.front(), std::make_pair(3835, 3)) << own;
        EXPECT_EQ(shell.lastL, own ? 0u : QMVFunc::LoginElsewhere) << own;
        g_nJYLoginFlag = 0;
    }
}

TEST_F(TradeLogin, OnlyTheStockAndCreditTabsFollowTheAccountKind)
{
    struct Case
    {
        uint32_t tab;
        bool switchOn;
        bool reloads;
    };
    for (const Case c : {Case{0x100, false, true}, Case{0x200, true, true}, Case{0x200, false, false},
                         Case{0x400, true, false}, Case{0x800, true, false}})
    {
        g_pSystermConfig->m_bSupportJJGPTrade = c.switchOn ? 1 : 0;
        auto workspace =
            std::unique_ptr<QMVUIBaseJYClientList>(qmv::make<QMVUIBaseJYClientList>(c.tab, QStringLiteral("交易")));
        workspace->view();
        shell.menus.clear();
        workspace->loadLeftViewByAccount();
        EXPECT_EQ(shell.menus, c.reloads ? std::vector<uint32_t>{0x100} : std::vector<uint32_t>{}) << c.tab;
    }
}

TEST_F(TradeLogin, TheSwitcherMakesThePickedLoginTheOneOnShowAndTrading)
{
    g_pSystermConfig->m_bSupportJJGPTrade = 1;
    g_pSystermConfig->m_bSupportMultiAccount = 1;
    LogIn("1001", "0101", "TOKA");
    LogIn("2002", "0202", "TOKB");
    ASSERT_EQ(g_LoginAccountArray.size(), 2u);
    auto workspace =
        std::unique_ptr<QMVUIBaseJYClientList>(qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易")));
    workspace->view();
    workspace->OnComboxSel(QMVUIBaseJYClientList::kAccountPicker, 0, QString());
    EXPECT_EQ(QMVExchangeDealRequest::HeaderInfo().m_strToken, "TOKA");
    EXPECT_EQ(g_nsCurLoginAccount, "1001");
    EXPECT_EQ(workspace->loginAccount, QStringLiteral("1001"));
    EXPECT_EQ(workspace->tfAccount->text(), QStringLiteral("1**1"));
    // The masked account reads centred in its box.
    const QRect field = workspace->tfAccount->geometry();
    int boxes = 0;
    for (const QWidget* box : workspace->m_pLeftBaseView->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
        if (box->geometry().contains(field.center()))
        {
            ++boxes;
            EXPECT_EQ(box->geometry().center().y(), field.center().y());
        }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(g_JYCurrentAccountIndex, 0);
    EXPECT_STREQ(g_pJyLoginInfo->m_account, "1001");
}

TEST_F(TradeLogin, APageTheMenuOpensReportsItsSecurityToTheWorkspaceOrItsTicketAsConfigured)
{
    QMVServerListDeal::SetTradeLogState(1, 1); // the pages' login gate
    struct Case
    {
        const char* entry;
        int searchToTrade;
        bool reports;
    };
    for (const Case c : {Case{"查询持仓", 1, true}, Case{"买入", 1, false}, Case{"买入", 2, true},
                         Case{"卖出", 2, false}, Case{"卖出", 0, true}})
    {
        g_pSystermConfig->m_bSearchToTrade = c.searchToTrade;
        auto workspace =
            std::unique_ptr<QMVUIBaseJYClientList>(qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易")));
        workspace->view();
        const int index = workspace->GetMenuIDIndexByName(QString::fromUtf8(c.entry));
        ASSERT_GE(index, 0) << c.entry;
        workspace->OnMenu(workspace->GetLeftViewHash(), workspace->m_pLeftMenu->GetDataAt(index));
        auto* page = qobject_cast<QMVUIBaseSearchView*>(workspace->m_pGridView.get());
        ASSERT_NE(page, nullptr) << c.entry;
        auto* order = qobject_cast<QMVUIBaseSearchViewBS*>(page);
        QMVSearchViewSelDelegate* form = order ? order->m_pDateView() : nullptr;
        EXPECT_EQ(page->selDelegate(), c.reports ? workspace.get() : form) << c.entry << " " << c.searchToTrade;
        if (order)
        {
            EXPECT_EQ(order->m_pDateView()->delegate(), workspace.get()) << "the ticket's inquired codes";
        }
    }
}

} // namespace
