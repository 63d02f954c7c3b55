// The margin forms: the repayment and the vote send exactly what their
// confirmation showed, once; the collateral transfer asks in its chain and
// never sends a former stock's accounts.
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "screens/margin/QMVUIStockRZRQFundReturnView.h"
#include "screens/margin/QMVUIStockRZRQHZView.h"
#include "screens/margin/QMVUIStockRZRQVotingView.h"
#include "screens/trade/QMVTradePageTable.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

// Fills the first three cells of an account row; in these tests they hold the account, its type
// and, for the transfer, the holding. The row starts zeroed and each copy stops one byte short, so
// a cut text still ends in a null.
JYInquireAccountRow Row(const char* first, const char* second, const char* third)
{
    JYInquireAccountRow row{};
    std::strncpy(row.m_szCell0, first, sizeof row.m_szCell0 - 1);
    std::strncpy(row.m_szCell1, second, sizeof row.m_szCell1 - 1);
    std::strncpy(row.m_szCell2, third, sizeof row.m_szCell2 - 1);
    return row;
}

// Here the forms work under a stock login with margin trading switched on. Requests show up in two
// places: some in the sender's list, others as text waiting in the form's requester.
class MarginForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = std::move(g_pSystermConfig);
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->m_bSupportRZRQ = 1;
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, QMVTradeLoginKind::Stock);
    }
    void TearDown() override
    {
        // The form is destroyed before the logins, the sender and the configuration that it works
        // with.
        page.reset();
        QMVJYLoginInfo::SetLoginAllOut();
        QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Stock | QMVTradeLoginKind::KeepLink);
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
        g_pSystermConfig = std::move(saved);
    }
    // Gives a null pointer when the page is of another class, so each test asserts the result
    // before using it. The page made before is destroyed by the call.
    template <class T>
    T* Make(int id)
    {
        page = QMVTradeMakePage(id, {0, 0, 680, 335});
        page->setParent(messages.window());
        return qobject_cast<T*>(page.get());
    }
    // Reads the request without clearing it. A test that wants to prove that nothing new went must
    // empty m_strSending first.
    std::string Waiting(QMVBaseJYComm* requester) const { return std::string(requester->m_strSending.View()); }

    std::unique_ptr<QMVCSystermConfig> saved;
    std::unique_ptr<QMVUIBaseTradeView> page;
    Sender sender;
    Messages messages;
};

TEST_F(MarginForms, TheRepaymentSendsWhatTheConfirmationShowedWhateverArrivesMeanwhile)
{
    auto* form = Make<QMVUIStockRZRQFundReturnView>(4570);
    ASSERT_NE(form, nullptr);
    // The rows draw the fields' boxes: no field draws one of its own.
    for (QMVUIBaseTextField* field : form->findChildren<QMVUIBaseTextField*>())
        EXPECT_TRUE(field->noBackground() && !field->hasBorder()) << field->m_lblPlaceHolder()->text().toStdString();
    QMVRZRQTradeComm* requester = form->Requester();
    // Without currencies the list does not open and "确定" says so.
    form->goSelectBZ();
    EXPECT_TRUE(form->findChildren<QMVCMyComboxView*>().isEmpty());
    // With an amount filled in, the missing currency is what stops the form.
    form->T_Volume->setNewString(QStringLiteral("12.30"));
    form->doOk();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请选择币种类别！"});

    // Tells the form which column holds what. In the first row below, column 0 is the account
    // ACC1, column 1 the currency's name, column 2 its code 0, column 3 the usable 100.00 and
    // column 4 the debt of 50.00.
    requester->m_nZJAccountIndex = 0, requester->m_nCurrencyIndex = 1, requester->m_nMoneyType = 2;
    requester->m_nKYIndex = 3, requester->m_nZFZIndex = 4;
    form->DealQueryFundSucc({{"ACC1", "人民币", "0", "100.00", "50.00"}, {"ACC1", "美元", "1", "7.00", "0.00"}},
                            {"人民币", "美元"});
    EXPECT_EQ(form->T_KindOfMoneyType->text(), QStringLiteral("人民币"));
    EXPECT_EQ(form->T_UseableMoney->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form->T_NeedToPay->text(), QStringLiteral("50.00"));
    form->OnComboxSel(0, 1, QString());
    EXPECT_EQ(form->T_UseableMoney->text(), QStringLiteral("7.00"));
    // Back to yuan, because the request checked further down must carry MoneyType=0.
    form->OnComboxSel(0, 0, QString());

    form->doOk();
    ASSERT_TRUE(form->confirmation());
    EXPECT_TRUE(form->confirmation()->message().contains(QStringLiteral("还款金额:12.30")));
    // A reply and an edit under the open box change nothing that goes.
    form->DealQueryFundSucc({{"ACC2", "港币", "2", "1.00", "1.00"}}, {"港币"});
    form->T_Volume->setNewString(QStringLiteral("99"));
    form->doOk();
    // Taking the messages also confirms the open box: the request is waiting directly after it.
    EXPECT_EQ(messages.Take().size(), 1u) << "no second box while one is up";
    // ACC1, 12.30 and currency 0 are the values from when the box opened. The later reply would
    // have given ACC2 and currency 2, and the edit 99.
    EXPECT_EQ(Waiting(requester).rfind("Action=421\r\nAccount=ACC1\r\nVOLUME=12.30\r\nMoneyType=0\r\n", 0), 0u)
        << Waiting(requester);

    // "取消" sends nothing.
    requester->m_strSending.Empty();
    form->doOk();
    ASSERT_TRUE(form->confirmation());
    // Button 1 is "取消". The buffer was emptied before the box opened, so any text in it would come
    // from this answer.
    form->confirmation()->answer(1);
    EXPECT_TRUE(Waiting(requester).empty());
}

TEST_F(MarginForms, TheCollateralTransferAsksInItsChainAndDropsAFormerStocksAccounts)
{
    auto* form = Make<QMVUIStockRZRQHZView>(4560);
    ASSERT_NE(form, nullptr);
    // Five digits are too few for a code. The form must refuse before the first request of the
    // chain.
    form->T_StockCode->setText(QStringLiteral("60003"));
    form->OnRefreshXY();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请输入正确的证券代码！"});
    EXPECT_TRUE(sender.sent.empty());

    form->T_StockCode->setText(QStringLiteral("600036"));
    form->OnRefreshXY();
    // The chain has three steps, each started by the answer before it: the credit accounts (429),
    // the ordinary accounts (151) and then the holding (117).
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].rfind("Action=429\r\nCREDITTYPE=2\r\n", 0), 0u);
    JYInquireStockResult credit;
    credit.m_strCode = "600036";
    credit.m_strTitle = "招商";
    credit.m_ayAccounts = {Row("E7", "1", "0")};
    // The first argument tells which answer this is: 2 for the credit accounts, 0 for the ordinary
    // ones.
    form->doInquireStockDataSuc(2, &credit);
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[1].rfind("Action=151\r\n", 0), 0u);
    JYInquireStockResult ordinary = credit;
    ordinary.m_ayAccounts = {Row("A7", "1", "5000")};
    form->doInquireStockDataSuc(0, &ordinary);
    // The third step waits in the requester, unlike the first two, which were read from the
    // sender's list.
    EXPECT_EQ(Waiting(form->Requester()).rfind("StockCode=600036\r\nAction=117\r\n", 0), 0u);
    form->dealQueryCCNumSucc(QStringLiteral("5000"));
    EXPECT_EQ(form->T_NormalAccount->text(), QStringLiteral("A7"));
    EXPECT_EQ(form->T_CreditAccount->text(), QStringLiteral("E7"));
    EXPECT_EQ(form->L_lblStockName->text(), QStringLiteral("招商"));

    auto login = std::make_unique<QMVJYLoginInfo>();
    std::strcpy(login->m_ZjAccountInfo.m_szAccount, "20000001");
    login->m_nsPassword = "333333";
    // The raw pointer is taken before the login is moved into the array. The move hands over
    // ownership and leaves the object where it is.
    g_curJYLoginInfo = login.get();
    g_LoginAccountArray.push_back(std::move(login));
    // Half a share cannot be transferred, so the quantity is refused before anything is sent.
    form->T_UsedAmount->setNewString(QStringLiteral("0.5"));
    form->doOk();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"过户数量无效"});
    form->T_UsedAmount->setNewString(QStringLiteral("1000"));
    form->doOk();
    // The credit account E7 goes as WTACCOUNT and the ordinary account A7 as PWTACCOUNT, while
    // both fund accounts are the current login's. No box is confirmed in between: the request
    // waits as soon as doOk returns.
    EXPECT_EQ(Waiting(form->Requester())
                  .rfind("Action=430\r\nAccount=20000001\r\nStockCode=600036\r\nWTACCOUNTTYPE=1\r\nWTACCOUNT=E7\r\n"
                         "PFUNDACCOUNT=20000001\r\nPWTACCOUNT=A7\r\nDirection=1\r\nVolume=1000\r\n",
                         0),
              0u)
        << Waiting(form->Requester());

    // Another code: the former stock's accounts and name go, its late answer
    // is not taken, and "确定" refuses.
    form->Requester()->m_strSending.Empty();
    form->T_StockCode->setText(QStringLiteral("600000"));
    EXPECT_TRUE(form->T_CreditAccount->text().isEmpty());
    EXPECT_TRUE(form->L_lblStockName->text().isEmpty());
    // The answer carries the code 600036 while the field now shows 600000. Taking it would pair
    // the new stock with the old one's accounts.
    form->doInquireStockDataSuc(2, &credit);
    EXPECT_TRUE(form->m_ayXYAccount.isEmpty());
    form->doOk();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"帐户信息出错，请重试！"});
    EXPECT_TRUE(Waiting(form->Requester()).empty());
}

TEST_F(MarginForms, TheVoteSendsWhatTheConfirmationShowed)
{
    auto* form = Make<QMVUIStockRZRQVotingView>(4572);
    ASSERT_NE(form, nullptr);
    form->doOk();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请选择正确的股东帐户！"});
    JYInquireStockResult accounts;
    // Two accounts of different types, so that a later change of account would be visible in both
    // fields of the request.
    accounts.m_ayAccounts = {Row("E7", "1", ""), Row("06", "2", "")};
    form->DealQueryAccountSucc(&accounts);
    EXPECT_EQ(form->T_KindOfAccount->text(), QStringLiteral("E7"));
    JYInquireStockResult none;
    // An answer without rows must not wipe a list that was already filled.
    form->DealQueryAccountSucc(&none);
    EXPECT_EQ(form->pickerData.size(), 2) << "an empty answer keeps the accounts";

    form->T_StockCode->setText(QStringLiteral("600000"));
    // The price is set and the quantity left out, so the refusal that follows is about the
    // quantity.
    form->SeliverMoney->setNewString(QStringLiteral("5"));
    form->doOk();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请输入委托数量！"});
    form->m_Volume->setNewString(QStringLiteral("1"));
    form->doOk();
    ASSERT_TRUE(form->confirmation());
    EXPECT_TRUE(form->confirmation()->message().contains(QStringLiteral("委托价格:5")));
    // Changes the account and the quantity while the box is open. The form's fields now differ
    // from what the customer is being asked to confirm.
    form->OnComboxSel(0, 1, QString());
    form->m_Volume->setNewString(QStringLiteral("3"));
    EXPECT_EQ(messages.Take().size(), 1u);
    // This request goes directly through the sender, and exactly once.
    ASSERT_EQ(sender.sent.size(), 1u);
    // The values are those shown in the box: account E7 of type 1, not 06 of type 2, and quantity
    // 1, not 3. The price 5 is written with two decimals and the quantity with six.
    EXPECT_NE(sender.sent[0].find("StockCode=600000\r\nWTAccountType=1\r\nWTAccount=E7\r\nPrice=5.00\r\n"
                                  "Volume=1.000000\r\n"),
              std::string::npos)
        << sender.sent[0];
}

} // namespace
