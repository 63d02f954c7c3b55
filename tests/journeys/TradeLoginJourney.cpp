// The trading login against the simulated broker, from the "股票交易" tab: an
// account added to the saved accounts, a wrong then the right password, the
// trading menu, an order from the buy page and a transfer, a second account
// and the switch between the two, the logout, and a session the broker ends
// (-204009) logging the customer out. With the log on, no file of the data
// folder holds a password or token afterwards.
#include "SimBundle.h"
#include "TradeJourney.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Picker.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/trade/QMVAddAccountViewController.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "trade/QMVBuyAndSaleComm.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QFileInfo>
#include <QToolButton>

namespace
{
// A trading page of the buy range whose requester asks about a stock.
class InquiryPage : public QMVUIBaseTradeView
{
public:
    using QMVUIBaseTradeView::QMVUIBaseTradeView;
    QMVBuyAndSaleComm comm;
};
} // namespace

class TradeLoginJourney : public TradeJourney
{
protected:
    // Clicks the button of that title on the overlay in front (an alert or a
    // picker), not one of the same title on the page below; false without it.
    bool ClickInFront(const QString& title)
    {
        QWidget* front = qmv::Overlay::topmost(window().canvas());
        if (!front)
            return false;
        for (auto* button : front->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == title)
            {
                click(button);
                settle();
                return true;
            }
        return false;
    }
    bool AnswerAlert(const QString& title)
    {
        return waitUntil([this] { return Alert() != nullptr; }) && ClickInFront(title);
    }
    // Buys 100 of the held share from the buy page on show, as a customer
    // does: the quantity typed, "确定" on the ticket and on its confirmation.
    void BuyFromTheTicket()
    {
        // The workspace opens the buy page itself after a login.
        if (!Page<QMVUIStockBuyView>())
            Choose(QStringLiteral("买入"));
        QMVUIStockBuyView* page = nullptr;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                page = Workspace() ? qobject_cast<QMVUIStockBuyView*>(Workspace()->m_pGridView.get()) : nullptr;
                return page != nullptr;
            },
            20000))
            << (Workspace() && Workspace()->m_pGridView ? Workspace()->m_pGridView->pageType() : -2) << " "
            << (Workspace() ? Workspace()->m_nPreDisplayID : -3) << " "
            << (Workspace() ? Workspace()->m_pLeftMenu->GetDataAt(0)->m_nID : 0);
        QMVUIBaseBuySaleView* ticket = page->m_pDateView();
        ASSERT_TRUE(waitUntil([&] { return ticket->codeField()->text() == QStringLiteral("600000"); }, 20000));
        ASSERT_TRUE(waitUntil([&] { return !ticket->accountField()->text().isEmpty(); }, 20000));
        typeText(ticket->countField(), QStringLiteral("100"));
        QToolButton* confirm = nullptr;
        for (auto* button : ticket->findChildren<QToolButton*>())
            if (button->text() == QStringLiteral("确定"))
                confirm = button;
        ASSERT_NE(confirm, nullptr);
        const std::size_t before = broker.Orders().size();
        click(confirm);
        ASSERT_TRUE(AnswerAlert(QStringLiteral("确定")));
        ASSERT_TRUE(waitUntil([&] { return broker.Orders().size() == before + 1; }, 20000));
        // The broker's word on it empties the ticket.
        ASSERT_TRUE(waitUntil([&] { return ticket->codeField()->text().isEmpty(); }, 20000));
        EXPECT_EQ(broker.Orders().back().quantity, 100);
        EXPECT_TRUE(AnswerAlert(QStringLiteral("确定")));
    }
    // Answers the alert on show with "确定" and gives its text.
    QString TakeAlert()
    {
        if (!waitUntil([this] { return Alert() != nullptr; }))
            return {};
        const QString text = Alert()->message();
        EXPECT_TRUE(ClickInFront(QStringLiteral("确定")));
        return text;
    }
    // Chooses the row of the list picker on show.
    void Pick(int row)
    {
        ASSERT_TRUE(waitUntil([this] { return !window().findChildren<qmv::PickerWheel*>().isEmpty(); }));
        for (auto* wheel : window().findChildren<qmv::PickerWheel*>())
            if (wheel->isVisible())
                wheel->setSelectedRow(row);
        ASSERT_TRUE(ClickInFront(QStringLiteral("确定")));
        // The answer reaches the owner a moment after "确定".
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
    }

    // Adds the account through the login sheet's "添加".
    void AddAccount(const QString& account, const QString& password)
    {
        QMVLoginViewController* login = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr; }));
        click(login->btAdd.data());
        QMVAddAccountViewController* add = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (add = Sheet<QMVAddAccountViewController>()) != nullptr; }));
        settle();
        // One firm: it is chosen and its branches asked for at once.
        ASSERT_TRUE(waitUntil([&] { return !add->tfZQGS->text().isEmpty() && !add->pickerDataYYB.isEmpty(); }));
        const int branch = int(add->pickerDataYYB.indexOf(QStringLiteral("模拟营业部0001")));
        ASSERT_GE(branch, 0);
        click(add->btnSelectYYB.data());
        Pick(branch);
        click(add->btnSelectType.data());
        Pick(0);
        EXPECT_EQ(add->tfType->text(), QStringLiteral("资金账号"));
        typeText(add->tfAccount.data(), account);
        typeText(add->tfPasswd.data(), password);
        EXPECT_EQ(add->tfPasswd->echoMode(), QLineEdit::Password);
        if (!shotAdd)
        {
            shot(QStringLiteral("trade-add-account"));
            shotAdd = true;
        }
        click(find(QStringLiteral("添加")));
        // The broker's word on it, then the sheet closes by itself.
        EXPECT_EQ(TakeAlert(), QStringLiteral("账号已添加"));
        ASSERT_TRUE(waitUntil([this] { return Sheet<QMVAddAccountViewController>() == nullptr; }));
    }
    // Logs in with the account of the list's row.
    void LogIn(const QString& account, const QString& password)
    {
        QMVLoginViewController* login = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr && !login->pickerData.isEmpty(); }));
        const int row = int(login->pickerData.indexOf(account));
        ASSERT_GE(row, 0);
        click(login->btnSelectAccount.data());
        Pick(row);
        EXPECT_EQ(login->defAccount, account);
        typeText(login->tfPasswd.data(), password);
        click(login->btLogin.data());
    }

    bool shotAdd = false;
};

TEST_F(TradeLoginJourney, AddLogInSwitchAndLogOut)
{
    // The log is on throughout: it takes what the screens write, never a
    // secret.
    ASSERT_NE(g_pDefStyle, nullptr);
    g_pDefStyle->m_nDebugInfo = 1;
    QStringList secrets{QStringLiteral("111111"), QStringLiteral("222222")};
    const auto keepToken = [&secrets]
    {
        const QString token = QString::fromStdString(QMVExchangeDealRequest::HeaderInfo().m_strToken);
        if (!token.isEmpty() && !secrets.contains(token))
            secrets << token;
    };
    // The trading tab waits for its login: the sheet opens instead.
    TouchTab(QStringLiteral("股票交易"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() != nullptr; }));
    EXPECT_TRUE(reads(QStringLiteral("交易登录")));
    AddAccount(QStringLiteral("10000001"), QStringLiteral("111111"));

    TouchTab(QStringLiteral("股票交易"));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() != nullptr && !LoginSheet()->pickerData.isEmpty(); }));
    QMVLoginViewController* login = LoginSheet();
    EXPECT_EQ(login->tfAccount->text(), QStringLiteral("100**001")) << "the account is shown masked";
    EXPECT_EQ(login->tfPasswd->echoMode(), QLineEdit::Password);

    // A wrong password: the broker's refusal, the sheet stays, nothing is
    // logged in.
    LogIn(QStringLiteral("10000001"), QStringLiteral("000000"));
    EXPECT_FALSE(TakeAlert().isEmpty());
    EXPECT_FALSE(LoggedIn());
    ASSERT_NE(LoginSheet(), nullptr);
    login->tfPasswd->clear();
    typeText(login->tfPasswd.data(), QStringLiteral("111111"));
    shot(QStringLiteral("trade-login"));
    click(login->btLogin.data());
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr; }));
    ASSERT_TRUE(waitUntil([this] { return Workspace() != nullptr; }));
    ASSERT_TRUE(waitUntil([this] { return Workspace()->m_pLeftMenu && Workspace()->m_pLeftMenu->GetCount() > 0; }));
    EXPECT_EQ(Workspace()->m_pLeftMenu->GetDataAt(0)->m_strName, QStringLiteral("买入"));
    // The workspace opens its first entry by itself once the login is in.
    EXPECT_TRUE(
        waitUntil([this] { return Page<QMVUIStockBuyView>() && Page<QMVUIStockBuyView>()->pageType() == 3803; }))
        << (Workspace()->m_pGridView ? Workspace()->m_pGridView->metaObject()->className() : "no page");
    EXPECT_EQ(g_nsCurLoginAccount, "10000001");
    keepToken();

    // An order from the buy page, and money in from the bank.
    BuyFromTheTicket();
    ASSERT_NE(g_pBDTranseInfo, nullptr);
    ASSERT_GT(g_pBDTranseInfo->GetBankCount(), 0);
    g_pBDTranseInfo->SetBank(*g_pBDTranseInfo->GetBankName(0));
    g_pBDTranseInfo->SetBankPassword("111111");
    g_pBDTranseInfo->SetTransferVolume(*qmv::Decimal::Parse("1000.00"));
    QMVBankCardTransComm transfer;
    transfer.AddComm();
    ASSERT_TRUE(transfer.RequestBankToDealer(3810));
    ASSERT_TRUE(waitUntil([this] { return !broker.Accounts()[0].transfers.empty(); }, 20000));
    EXPECT_TRUE(broker.Accounts()[0].transfers[0].done);
    EXPECT_TRUE(AnswerAlert(QStringLiteral("确定"))) << (Alert() ? Alert()->message().toStdString() : "no alert");
    transfer.RemoveComm();

    // A second account, logged in from the menu, then back to the first.
    Choose(QStringLiteral("多账户登录"));
    AddAccount(QStringLiteral("10000002"), QStringLiteral("222222"));
    Choose(QStringLiteral("多账户登录"));
    LogIn(QStringLiteral("10000002"), QStringLiteral("222222"));
    ASSERT_TRUE(waitUntil([] { return g_LoginAccountArray.size() == 2; }));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr; }));
    EXPECT_EQ(g_nsCurLoginAccount, "10000002");
    keepToken();
    QMVUIBaseJYClientList* workspace = Workspace();
    ASSERT_NE(workspace, nullptr);
    workspace->OnSwitchTradeAccount();
    Pick(0);
    EXPECT_EQ(g_nsCurLoginAccount, "10000001");
    EXPECT_EQ(workspace->loginAccount, QStringLiteral("10000001"));
    EXPECT_EQ(workspace->tfAccount->text(), QStringLiteral("100**001"));

    // Logging out ends the link's sessions and keeps no secret.
    EXPECT_FALSE(QMVExchangeDealRequest::HeaderInfo().m_strToken.empty());
    keepToken();
    Choose(QStringLiteral("登出账号"));
    EXPECT_EQ(TakeAlert(), QStringLiteral("帐号已经登出。"));
    EXPECT_FALSE(LoggedIn());
    EXPECT_TRUE(g_LoginAccountArray.empty());
    EXPECT_TRUE(g_nsJyCurAccountPW.empty());
    EXPECT_EQ(g_pJyLoginInfo->m_strPwd[0], 0);
    EXPECT_TRUE(QFileInfo(QMVCMacFilePath::LogFile()).size() > 0) << "the log was written";
    EXPECT_GE(secrets.size(), 4) << "both accounts' tokens";
    ExpectNoSecretsOnDisk(secrets);
    g_pDefStyle->m_nDebugInfo = 0;
}

TEST_F(TradeLoginJourney, ASessionTheBrokerEndsLogsTheCustomerOut)
{
    TouchTab(QStringLiteral("股票交易"));
    AddAccount(QStringLiteral("10000001"), QStringLiteral("111111"));
    TouchTab(QStringLiteral("股票交易"));
    LogIn(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(waitUntil([this] { return LoggedIn() && Workspace() != nullptr; }));

    broker.EndSessions("10000001");
    std::unique_ptr<InquiryPage> page(qmv::make<InquiryPage>());
    page->setPageType(3803);
    page->comm.setm_pDelegate(page.get());
    page->comm.AddComm();
    ASSERT_TRUE(page->IsCanTrade(false, nullptr));
    page->comm.InquireStockData("600000", 3803);
    ASSERT_TRUE(waitUntil([this] { return !LoggedIn(); }));
    // The logout says so, and the trading tab stays in front.
    EXPECT_TRUE(waitUntil([this] { return reads(QStringLiteral("帐号已经登出。")); }));
    EXPECT_TRUE(g_LoginAccountArray.empty());
    EXPECT_TRUE(QMVExchangeDealRequest::HeaderInfo().m_strToken.empty());
    EXPECT_FALSE(page->IsCanTrade(false, nullptr));
}
