// The margin account's own forms: the bank transfer works on the margin
// login's model with its own rows and passwords, and the password change
// takes six digits and goes as the margin account's.
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/TextField.h"
#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"
#include "screens/margin/QMVUIStockTradeRZRQChangePWView.h"
#include "screens/trade/QMVTradePageTable.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

// The margin login's banks: yuan and dollars at one bank, Hong Kong dollars
// at a second that asks for no password. The stock login has another bank.
const std::string kMarginBanks =
    "码|行|币码|币|密\r\n01|模拟银行|0|人民币|1\r\n01|模拟银行|1|美元|1\r\n02|合作银行|2|港币|0\r\n";
// None of this may turn up in a margin form. If 股票银行 stood in a bank list, the form would have
// read the stock login's model.
const std::string kStockBanks = "码|行|币码|币|密\r\n09|股票银行|0|人民币|1\r\n";

// Builds a parsed server answer from its header lines and its grid, for loading a login's bank
// model without a connection.
QMVCJyDataParse Reply(std::initializer_list<std::string> lines, const std::string& grid)
{
    return QMVCJyDataParse(Text(lines, grid));
}

std::string Value(const std::string& text, const char* key)
{
    const QMVCJyDataParse parsed(QByteArray::fromStdString(text));
    const QMVCHqDataBuffer* value = parsed.GetByName(key);
    return value ? std::string(value->View()) : std::string("<none>");
}

// Each test starts with a margin login on show and its banks loaded. The global configuration,
// logins and sender are replaced for the test and put back afterwards.
class MarginAccountForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = std::move(g_pSystermConfig);
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->m_bSupportRZRQ = 1;
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, QMVTradeLoginKind::Margin);
        AddLogin(kMarginBanks);
    }
    void TearDown() override
    {
        // The page goes first, while the login whose model it uses still exists. It is also a
        // child of the messages window: should that window go first, it would delete a page that
        // this pointer still owns.
        page.reset();
        // The pointers are emptied before the array, which owns the logins, so that no global is
        // left pointing at a destroyed one.
        g_curJYLoginInfo = nullptr;
        g_pBDTranseInfo = nullptr;
        g_LoginAccountArray.clear();
        QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Margin | QMVTradeLoginKind::KeepLink);
        // The sender is a member of this fixture. Its address must not stay registered once the
        // test is over.
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
        g_pSystermConfig = std::move(saved);
    }
    // A login whose margin model has the banks; it becomes the one on show.
    QMVJYLoginInfo* AddLogin(const std::string& marginBanks)
    {
        auto login = std::make_unique<QMVJYLoginInfo>();
        // One login gets both models, each from its own answer: action 100 fills the stock banks
        // and action 104 the margin banks.
        const QMVCJyDataParse stock = Reply({"Action=100", "ErrorNo=0"}, kStockBanks);
        login->m_pBDTranseInfo->SaveBankToDealerInfo(&stock, true);
        const QMVCJyDataParse margin = Reply({"Action=104", "ErrorNo=0"}, marginBanks);
        login->m_pBDTranseInfoRZRQ->SaveBankToDealerInfo(&margin, true);
        // The array takes the login over, so the current login is read back from the array and not
        // from the emptied local pointer.
        g_LoginAccountArray.push_back(std::move(login));
        g_curJYLoginInfo = g_LoginAccountArray.back().get();
        return g_curJYLoginInfo;
    }
    // Makes the page for an ID as the program's page table does and casts it to the expected form.
    // The new page replaces the one made before, so a form pointer from an earlier call is dead
    // after this.
    template <class T>
    T* Make(int id)
    {
        page = QMVTradeMakePage(id, {0, 0, 680, 335});
        page->setParent(messages.window());
        auto* made = qobject_cast<T*>(page.get());
        EXPECT_NE(made, nullptr) << id;
        return made;
    }
    // The request the form left with its requester, forgotten so that the
    // next starts clean; empty when nothing went.
    static std::string Submit(QMVUIStockBankCardTrans* form)
    {
        form->doOk();
        // Copied before the requester is cleared, because the text lives in the requester's own
        // buffer.
        std::string text(form->Requester()->m_strSending.View());
        form->Requester()->RemoveComm();
        QMVCCommDataManager::ReleaseAllComm();
        return text;
    }

    std::unique_ptr<QMVCSystermConfig> saved;
    std::unique_ptr<QMVUIBaseTradeView> page;
    Sender sender;
    Messages messages;
};

TEST_F(MarginAccountForms, EachTransferPageHasItsRowsOnTheMarginModel)
{
    // The rows each page must have. The balance page, 4583, asks for the bank's password and has
    // neither currency nor amount. The transfer to the bank, 4581, has no row for the bank's
    // password.
    struct Case
    {
        int page;
        bool money, amount, bankPassword, fundPassword;
    } cases[] = {
        {4580, true, true, true, true},
        {4581, true, true, false, true},
        {4583, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        // The cast to the first form's class succeeds for all three IDs, so one loop can check the
        // rows they share.
        auto* form = Make<QMVUIStockRZRQBankCardTrans>(c.page);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_nTransferType, uint32_t(c.page));
        EXPECT_EQ(form->Model(), g_curJYLoginInfo->m_pBDTranseInfoRZRQ.get()) << c.page;
        EXPECT_EQ(form->moneyField() != nullptr, c.money) << c.page;
        EXPECT_EQ(form->amountField() != nullptr, c.amount) << c.page;
        EXPECT_EQ(form->bankPasswordField() != nullptr, c.bankPassword) << c.page;
        EXPECT_EQ(form->fundPasswordField() != nullptr, c.fundPassword) << c.page;
        EXPECT_EQ(form->fundAccountField(), nullptr);
        EXPECT_EQ(form->availableField(), nullptr);
        EXPECT_EQ(form->inAccountField(), nullptr);
        EXPECT_EQ(form->outAccountField(), nullptr);
        // Every bank of the margin login, whatever the currency.
        EXPECT_EQ(form->m_ayBank, (QStringList{QStringLiteral("模拟银行"), QStringLiteral("合作银行")})) << c.page;
        EXPECT_EQ(form->bankField()->text(), QStringLiteral("模拟银行"));
    }
}

TEST_F(MarginAccountForms, BankToMarginSendsTheExactAmountAndOnlyTheBanksPassword)
{
    auto* form = Make<QMVUIStockRZRQBankCardTrans>(4580);
    ASSERT_NE(form, nullptr);
    form->bankPasswordField()->setText(QStringLiteral("123456"));
    form->fundPasswordField()->setText(QStringLiteral("654321"));
    // Each text must be refused as it stands: a thousands separator, zero, a letter after digits,
    // and an amount that is too small.
    for (const char* bad : {"1,000", "0", "12a", "0.00009"})
    {
        form->amountField()->setText(QString::fromUtf8(bad));
        EXPECT_TRUE(Submit(form).empty()) << bad;
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"输入金额无效"}) << bad;
    }
    form->amountField()->setText(QString());
    EXPECT_TRUE(Submit(form).empty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请输入金额!"});

    form->amountField()->setText(QStringLiteral("1234567.89"));
    std::string text = Submit(form);
    EXPECT_EQ(text.rfind("ACTION=425\r\n", 0), 0u) << text;
    EXPECT_EQ(Value(text, "BANKDIRECTION"), "0");
    // This amount shows a loss of precision. The nearest float to 1234567.89 is 1234567.875, which
    // would go out as 1234567.875000.
    EXPECT_EQ(Value(text, "BANKVOLUME"), "1234567.890000");
    EXPECT_EQ(Value(text, "BANKPASSWORD"), "123456");
    EXPECT_EQ(Value(text, "FETCHPASSWORD"), "123456") << "the typed fund password stays here";
    EXPECT_EQ(Value(text, "BANKINDENT"), "01");
    // Bank 01 and currency 0 are the first row of the margin grid, chosen without any selection by
    // the customer.
    EXPECT_EQ(Value(text, "MONEYTYPE"), "0");

    // A currency choice leaves the banks and the bank on show.
    form->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 2, QStringLiteral("港币"));
    EXPECT_EQ(form->bankField()->text(), QStringLiteral("模拟银行"));
    EXPECT_EQ(form->m_ayBank.size(), 2);
    // The second bank asks for no password: its row still shows, and what
    // was typed there stays here.
    form->OnComboxSel(QMVUIStockBankCardTrans::kBankList, 1, QStringLiteral("合作银行"));
    EXPECT_TRUE(form->bankPasswordField()->isVisibleTo(form));
    EXPECT_TRUE(form->fundPasswordField()->isVisibleTo(form));
    text = Submit(form);
    EXPECT_EQ(Value(text, "BANKINDENT"), "02");
    // Bank 02 and currency 2 belong together as the third row of the margin grid.
    EXPECT_EQ(Value(text, "MONEYTYPE"), "2");
    // This bank's password flag is 0. The field is still sent, but empty, although 123456 stands
    // in the row.
    EXPECT_EQ(Value(text, "BANKPASSWORD"), "");

    // Without the login nothing goes, and the customer is told.
    QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Margin);
    EXPECT_TRUE(Submit(form).empty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LoggedOut});
}

TEST_F(MarginAccountForms, MarginToBankAndTheBalanceSendTheirPasswordsAsTyped)
{
    auto* back = Make<QMVUIStockRZRQBankCardTransDealer>(4581);
    ASSERT_NE(back, nullptr);
    back->amountField()->setText(QStringLiteral("999.99"));
    // No fund password is asked for: an empty one is sent.
    std::string text = Submit(back);
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_EQ(text.rfind("ACTION=425\r\n", 0), 0u) << text;
    // Both directions use action 425 and differ in this field: 0 brings money to the margin
    // account and 1 takes it to the bank.
    EXPECT_EQ(Value(text, "BANKDIRECTION"), "1");
    EXPECT_EQ(Value(text, "FETCHPASSWORD"), "");
    EXPECT_EQ(Value(text, "BANKVOLUME"), "999.990000");
    back->fundPasswordField()->setText(QStringLiteral("333333"));
    // The fund password goes out here, whereas the transfer from the bank puts the bank's password
    // in the same field.
    EXPECT_EQ(Value(Submit(back), "FETCHPASSWORD"), "333333");

    auto* balance = Make<QMVUIStockRZRQBankCardTransBalance>(4583);
    ASSERT_NE(balance, nullptr);
    balance->OnComboxSel(QMVUIStockBankCardTrans::kBankList, 1, QStringLiteral("合作银行"));
    balance->bankPasswordField()->setText(QStringLiteral("123456"));
    text = Submit(balance);
    EXPECT_EQ(text.rfind("ACTION=427\r\n", 0), 0u) << text;
    // The balance request goes with currency 0 even for bank 02, whose one row in the grid has
    // currency 2.
    EXPECT_EQ(Value(text, "MONEYTYPE"), "0");
    EXPECT_EQ(Value(text, "BANKINDENT"), "02");
    // The password is sent although this bank's flag is 0. The transfer from the bank sends an
    // empty one in the same case.
    EXPECT_EQ(Value(text, "BANKPASSWORD"), "123456");
}

TEST_F(MarginAccountForms, AnAccountChangeTakesTheNewLoginsMarginModel)
{
    auto* form = Make<QMVUIStockRZRQBankCardTrans>(4580);
    ASSERT_NE(form, nullptr);
    form->amountField()->setText(QStringLiteral("5"));
    // The new login becomes the current one at once, while the form still holds the model and the
    // bank list of the first.
    QMVJYLoginInfo* second = AddLogin("码|行|币码|币|密\r\n07|第三银行|0|人民币|0\r\n");
    // Until it is cleared the form sends nothing for another login's lists.
    EXPECT_TRUE(Submit(form).empty());
    // Clearing the form is the step that takes over the new login's model and banks. The amount
    // typed for the former login goes with it.
    form->ClearInterface();
    EXPECT_EQ(form->Model(), second->m_pBDTranseInfoRZRQ.get());
    EXPECT_EQ(form->bankField()->text(), QStringLiteral("第三银行"));
    EXPECT_TRUE(form->amountField()->text().isEmpty());
    form->amountField()->setText(QStringLiteral("0.01"));
    const std::string text = Submit(form);
    EXPECT_EQ(Value(text, "BANKINDENT"), "07");
    EXPECT_EQ(Value(text, "BANKVOLUME"), "0.010000");
}

TEST_F(MarginAccountForms, ThePasswordChangeTakesSixDigitsAndGoesAsTheMarginAccounts)
{
    g_pSystermConfig->m_nWTPWModifyList = 1;
    auto* form = Make<QMVUIStockTradeRZRQChangePWView>(4585);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->tfNewPW->m_lblPlaceHolder()->text(), QStringLiteral("新的交易密码"));
    // Row 1 is the fund password. The choice rewrites the placeholders of all three fields and
    // goes into the request as PASSWORDTYPE 1.
    form->OnComboxSel(0, 1, QStringLiteral("资金密码"));
    EXPECT_EQ(form->tfOldPW->m_lblPlaceHolder()->text(), QStringLiteral("旧的资金密码"));
    EXPECT_EQ(form->tfNewPW->m_lblPlaceHolder()->text(), QStringLiteral("新的资金密码"));
    EXPECT_EQ(form->tfAgain->m_lblPlaceHolder()->text(), QStringLiteral("确认资金密码"));

    // Seven keys are typed one after another as a customer would. The field is full after six, so
    // the 7 is dropped and 654321 remains.
    for (const char* key : {"6", "5", "4", "3", "2", "1", "7"})
        form->tfNewPW->insertText(key);
    EXPECT_EQ(form->tfNewPW->text(), QStringLiteral("654321"));
    // Set as a whole and not key by key, with letters after the digits. The change still goes out.
    form->tfOldPW->setText(QStringLiteral("333333abc"));
    form->tfAgain->setText(QStringLiteral("654321"));
    form->OnChangePW();
    const std::string text(form->Requester()->m_strSending.View());
    EXPECT_EQ(Value(text, "Action"), "432");
    EXPECT_EQ(Value(text, "PASSWORDTYPE"), "1");
    EXPECT_EQ(Value(text, "NewPassword"), "654321");

    // The service centre's communication password keeps the words it had.
    auto* service = Make<QMVUIStockTradeRZRQChangePWView>(4585);
    ASSERT_NE(service, nullptr);
    // The page type is changed after the form was made. The list of password types shrinks to one
    // entry, while the placeholders stay those of the trade password.
    service->setPageType(QMVUIStockTradeChangePWView::kServicePage);
    EXPECT_EQ(service->pickerDataPWType, QStringList{QStringLiteral("通讯密码")});
    EXPECT_EQ(service->tfOldPW->m_lblPlaceHolder()->text(), QStringLiteral("旧的交易密码"));
}

} // namespace
