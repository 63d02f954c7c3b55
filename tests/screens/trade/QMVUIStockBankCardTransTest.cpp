// The bank-securities transfer form: its rows by page, the amount and
// password checks, what a bank, currency or account choice puts into the
// request, and the login it writes for.
#include "screens/trade/QMVUIStockBankCardTrans.h"

#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Secret.h"
#include "platform/TextField.h"
#include "screens/trade/QMVTradePageTable.h"
#include "support/ProcessMemory.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

// The banks of a login: yuan and dollars at one bank, Hong Kong dollars at a
// second that asks for no password.
const std::string kLoginBanks =
    "码|行|币码|币|密\r\n01|模拟银行|0|人民币|1\r\n01|模拟银行|1|美元|1\r\n02|合作银行|2|港币|0\r\n";
// The further fund accounts: F2 at the second bank in yuan.
const std::string kMoreAccounts = "帐|码|行|币码|币|可用|可取|密\r\n"
                                  "F1|01|模拟银行|0|人民币|500.00|500.00|1\r\n"
                                  "F1|01|模拟银行|1|美元|20.00|20.00|1\r\n"
                                  "F2|02|合作银行|0|人民币|1049.99|1049.99|0\r\n";
// Each entry gives the position of a field in the grid rows, counted from 0, and has to follow the
// column order of kMoreAccounts: in the row "F2|02|合作银行|0|人民币|1049.99|1049.99|0" position 0 is F2,
// position 5 the available 1049.99 and position 7 the password flag. A column added to or moved in
// the grid needs its number changed here too, and the funds answer built later in the multi-bank
// test relies on the same positions.
const std::initializer_list<std::string> kMoreColumns = {
    "fundaccountIndex=0", "bankIndex=1",      "banknameIndex=2", "CurrencyCodeIndex=3",
    "CurrencyIndex=4",    "AvailableIndex=5", "UsableIndex=6",   "PasswordIdentifyIndex=7"};

// A random password, masked, none of whose copies (nor of its first five
// characters as a text) is in memory already.
std::string FreshSecret()
{
    // A value that already lies somewhere in the process would make the later counts of zero fail
    // for no fault of the form, so candidates are drawn until neither form of the search finds
    // one.
    while (true)
    {
        std::string masked = testsupport::MakeMaskedSecret(6);
        if (testsupport::CountInMemory(masked) == 0 && testsupport::CountInMemoryUtf16(masked.substr(0, 5)) == 0)
            return masked;
    }
}

// Gives the readable text behind a masked secret. The returned string is a plain copy in its own
// right, so the caller has to wipe it before counting copies in memory.
QString Plain(const std::string& masked)
{
    const qmv::SecretString plain = testsupport::Unmask(masked);
    return QString::fromLatin1(plain.Data(), qsizetype(plain.Size()));
}

// Joins header lines and a grid into the form a server answer has, so the models are filled
// through the same parser type that real answers go through.
QMVCJyDataParse Reply(std::initializer_list<std::string> lines, const std::string& grid)
{
    return QMVCJyDataParse(Text(lines, grid));
}

// Holds one customer session for each test: the globals are set up with a first login, a page is
// opened through the page table, and requests are read back from the page's requester instead of
// from a link.
class TransferForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        QMVExchangeDealRequest::SetSender(&sender);
        // The first argument is what the login gate looks at: with 1 the form may send, and a test
        // sets it to 0 to see the refusal.
        QMVServerListDeal::SetTradeLogState(1, 1);
        AddLogin(kLoginBanks, kMoreAccounts);
    }
    void TearDown() override
    {
        // The form goes first, while the login, its models and the sender it may still refer to
        // exist. The two global pointers are cleared before the array that owns their targets, so
        // they never point at a destroyed login.
        form.reset();
        g_curJYLoginInfo = nullptr;
        g_pBDTranseInfo = nullptr;
        g_LoginAccountArray.clear();
        QMVServerListDeal::SetTradeLogState(0, 1);
        // The sender is a member of this fixture while the pointer to it is static, so it has to
        // be taken back before the fixture is destroyed.
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
        qmv::Clock::setManual(false);
    }
    // A logged-in account with its banks and further fund accounts; it
    // becomes the one on show.
    QMVJYLoginInfo* AddLogin(const std::string& banks, const std::string& more)
    {
        // Ownership passes to g_LoginAccountArray, and the globals only point into it. A second
        // call may move the array's smart pointers, but not the logins themselves, so pointers to
        // earlier logins stay good.
        auto login = std::make_unique<QMVJYLoginInfo>();
        const QMVCJyDataParse bankReply = Reply({"Action=100", "ErrorNo=0"}, banks);
        // The bank list goes into the model of the ordinary transfer pages with the flag true, the
        // further fund accounts into a separate model with the flag false. Only the second answer
        // carries column positions.
        login->m_pBDTranseInfo->SaveBankToDealerInfo(&bankReply, true);
        const QMVCJyDataParse moreReply = Reply(kMoreColumns, more);
        login->m_pAccountTranseInfo->SaveBankToDealerInfo(&moreReply, false);
        g_LoginAccountArray.push_back(std::move(login));
        g_curJYLoginInfo = g_LoginAccountArray.back().get();
        g_pBDTranseInfo = g_curJYLoginInfo->m_pBDTranseInfo.get();
        return g_curJYLoginInfo;
    }
    // Opening a page destroys the one opened before it in the same test, so an earlier page
    // pointer must not be used afterwards. A wrong page type gives null and a non-fatal failure,
    // which is why the tests assert on the result before they go on.
    QMVUIStockBankCardTrans* Open(int page)
    {
        form = QMVTradeMakePage(page, QRect(0, 0, 700, 335));
        auto* made = dynamic_cast<QMVUIStockBankCardTrans*>(form.get());
        EXPECT_NE(made, nullptr) << page;
        return made;
    }
    // The request the form left with its requester; empty when none.
    static std::string Sent(const QMVUIStockBankCardTrans* page)
    {
        return std::string(page->Requester()->m_strSending.View());
    }
    static std::string Value(const std::string& text, const char* key)
    {
        const QMVCJyDataParse parsed(QByteArray::fromStdString(text));
        const QMVCHqDataBuffer* value = parsed.GetByName(key);
        return value ? std::string(value->View()) : std::string("<none>");
    }
    // Sends and forgets the request, so that the next starts clean.
    std::string Submit(QMVUIStockBankCardTrans* page)
    {
        // The text is copied out before the requester drops its request, because afterwards there
        // would be nothing left to read. An empty result means that doOk refused to send.
        page->doOk();
        const std::string text = Sent(page);
        // No link here: the next request starts without the failed one.
        page->Requester()->RemoveComm();
        QMVCCommDataManager::ReleaseAllComm();
        return text;
    }

    Sender sender;
    Messages messages;
    std::unique_ptr<QMVUIBaseTradeView> form;
};

} // namespace

TEST_F(TransferForm, EachPageHasItsRowsAndNoneReachesUnderTheToolbar)
{
    // Each line tells which optional rows a page builds; a row the page lacks is a null field, not
    // a hidden one. Page 3815 moves money between fund accounts, so it has the two account fields
    // and is the only one here without a bank field.
    struct Case
    {
        int page;
        bool amount, bankPassword, fundPassword, fundAccount, available, accounts;
    } cases[] = {
        {3808, true, true, false, false, false, false},  {3809, true, false, true, false, false, false},
        {3811, false, true, false, false, false, false}, {3817, true, true, false, true, false, false},
        {3818, true, false, true, true, true, false},    {3820, false, true, false, true, false, false},
        {3815, true, false, false, false, true, true},
    };
    for (const Case& c : cases)
    {
        QMVUIStockBankCardTrans* page = Open(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_nTransferType, uint32_t(c.page));
        EXPECT_EQ(page->amountField() != nullptr, c.amount) << c.page;
        EXPECT_EQ(page->bankPasswordField() != nullptr, c.bankPassword) << c.page;
        EXPECT_EQ(page->fundPasswordField() != nullptr, c.fundPassword) << c.page;
        EXPECT_EQ(page->fundAccountField() != nullptr, c.fundAccount) << c.page;
        EXPECT_EQ(page->availableField() != nullptr, c.available) << c.page;
        EXPECT_EQ(page->inAccountField() != nullptr, c.accounts) << c.page;
        EXPECT_EQ(page->bankField() != nullptr, c.page != 3815) << c.page;
        EXPECT_EQ(page->moneyField()->text(), QStringLiteral("人民币")) << c.page;
        const int toolbarTop = page->toolbar()->geometry().top();
        for (QWidget* field : page->findChildren<QLineEdit*>())
        {
            // The page is never shown, so plain visibility would be false for every field.
            // isVisibleTo asks whether the field would appear if the page did, which leaves out
            // just the rows that are hidden on purpose.
            if (!field->isVisibleTo(page))
                continue;
            // The lower edge of the field is translated into the page's coordinates before it is
            // compared, as fields may sit inside nested widgets. Touching the toolbar's top is
            // allowed.
            EXPECT_LE(field->mapTo(page, QPoint(0, field->height())).y(), toolbarTop) << c.page;
        }
    }
}

// One page serves all the cases, so the password stays filled in and only the amount decides the
// outcome. The limits show in pairs: 0.0001 is sent while 0.00009 is refused, and .5 and 100. are
// complete numbers while a lone point is not.
TEST_F(TransferForm, TheAmountIsSentExactlyOrRefusedWithItsMessage)
{
    QMVUIStockBankCardTrans* page = Open(3808);
    ASSERT_NE(page, nullptr);
    page->bankPasswordField()->setText(QStringLiteral("123456"));
    struct Case
    {
        const char* typed;
        const char* message; // null: sent
        const char* volume;
    } cases[] = {
        {"", "请输入金额!", nullptr},
        {"0", "输入金额无效", nullptr},
        {"1,000", "输入金额无效", nullptr},
        {"1.2.3", "输入金额无效", nullptr},
        {"12a", "输入金额无效", nullptr},
        {"-5", "输入金额无效", nullptr},
        {".", "输入金额无效", nullptr},
        {"0.00009", "输入金额无效", nullptr},
        {"1.0000001", "输入金额无效", nullptr},
        {"99999999999999999999", "输入金额无效", nullptr},
        {"1234567.89", nullptr, "1234567.890000"},
        {"999.99", nullptr, "999.990000"},
        {"0.0001", nullptr, "0.000100"},
        {".5", nullptr, "0.500000"},
        {"100.", nullptr, "100.000000"},
    };
    for (const Case& c : cases)
    {
        page->amountField()->setText(QString::fromUtf8(c.typed));
        const std::string text = Submit(page);
        if (c.message)
        {
            // Taking the messages also empties the list, so each case sees only its own. A refusal
            // has to give exactly one message and leave no request behind.
            EXPECT_EQ(messages.Take(), std::vector<std::string>{c.message}) << c.typed;
            EXPECT_TRUE(text.empty()) << c.typed;
            // A refused case has a null volume, which must not reach the comparison below.
            continue;
        }
        EXPECT_TRUE(messages.Take().empty()) << c.typed;
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // action is the first line of the request.
        EXPECT_EQ(text.rfind("ACTION=126\r\n", 0), 0u) << c.typed;
        // Amounts go out with six decimals whatever was typed: .5 becomes 0.500000 and 1234567.89
        // becomes 1234567.890000, without a rounding error in the last places.
        EXPECT_EQ(Value(text, "BANKVOLUME"), c.volume);
        EXPECT_EQ(Value(text, "BANKPASSWORD"), "123456");
        EXPECT_EQ(Value(text, "BANKINDENT"), "01");
        EXPECT_EQ(Value(text, "MONEYTYPE"), "0");
    }
}

TEST_F(TransferForm, PasswordsAndTheLoginGate)
{
    QMVUIStockBankCardTrans* page = Open(3809);
    ASSERT_NE(page, nullptr);
    page->amountField()->setText(QStringLiteral("10"));
    // The amount is already valid here, so the missing fund password is the only reason left for
    // refusing.
    EXPECT_TRUE(Submit(page).empty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请输入资金密码！"});
    page->fundPasswordField()->setText(QStringLiteral("111111"));
    const std::string text = Submit(page);
    EXPECT_EQ(Value(text, "BANKDIRECTION"), "1");
    EXPECT_EQ(Value(text, "FETCHPASSWORD"), "111111");

    // Without the login nothing goes, and the customer is told.
    QMVServerListDeal::SetTradeLogState(0, 1);
    // Amount and password are still those of the request that just went out, so the refusal can
    // come only from the login state.
    EXPECT_TRUE(Submit(page).empty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LoggedOut});
}

TEST_F(TransferForm, TheBankPasswordRowAndTheRequestFollowTheBankOnShow)
{
    QMVUIStockBankCardTrans* page = Open(3808);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->BankPasswordShown());
    EXPECT_TRUE(page->bankPasswordField()->isVisibleTo(page));
    page->bankPasswordField()->setText(QStringLiteral("123456"));
    page->amountField()->setText(QStringLiteral("1234567.89"));

    // Hong Kong dollars are at the second bank, which asks for no password.
    page->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 2, QStringLiteral("港币"));
    EXPECT_EQ(page->bankField()->text(), QStringLiteral("合作银行"));
    // The bank list is cut down to the banks that hold the chosen currency. The first bank has no
    // Hong Kong dollar line, so the bank on show changes by itself.
    EXPECT_EQ(page->m_ayBank, QStringList{QStringLiteral("合作银行")});
    EXPECT_FALSE(page->BankPasswordShown());
    EXPECT_FALSE(page->bankPasswordField()->isVisibleTo(page));
    std::string text = Submit(page);
    EXPECT_EQ(Value(text, "MONEYTYPE"), "2");
    EXPECT_EQ(Value(text, "BANKINDENT"), "02");
    // The field still holds 123456, but a bank that asks for no password gets an empty value. The
    // typed text is neither sent nor lost: after the change to dollars below it goes out again
    // without being retyped.
    EXPECT_EQ(Value(text, "BANKPASSWORD"), "");
    EXPECT_EQ(Value(text, "BANKVOLUME"), "1234567.890000");

    page->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 1, QStringLiteral("美元"));
    EXPECT_TRUE(page->bankPasswordField()->isVisibleTo(page));
    text = Submit(page);
    EXPECT_EQ(Value(text, "MONEYTYPE"), "1");
    EXPECT_EQ(Value(text, "BANKINDENT"), "01");
    EXPECT_EQ(Value(text, "BANKPASSWORD"), "123456");

    // The balance page asks in the currency code 0 whatever is on show.
    QMVUIStockBankCardTrans* balance = Open(3811);
    ASSERT_NE(balance, nullptr);
    balance->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 1, QStringLiteral("美元"));
    balance->bankPasswordField()->setText(QStringLiteral("123456"));
    text = Submit(balance);
    EXPECT_EQ(text.rfind("ACTION=128\r\n", 0), 0u);
    EXPECT_EQ(Value(text, "MONEYTYPE"), "0");
    EXPECT_EQ(Value(text, "BANKPASSWORD"), "123456");
}

TEST_F(TransferForm, AMultiBankChoiceTakesTheFundAccountOfBankAndCurrencyWithItsAmount)
{
    QMVUIStockBankCardTrans* page = Open(3818);
    ASSERT_NE(page, nullptr);
    // Yuan is on show first, and the further accounts have a yuan line at both banks, so both are
    // offered; the first line puts F1 with its 500.00 on show.
    EXPECT_EQ(page->m_ayBank, (QStringList{QStringLiteral("模拟银行"), QStringLiteral("合作银行")}));
    EXPECT_EQ(page->fundAccountField()->text(), QStringLiteral("F1"));
    EXPECT_EQ(page->availableField()->text(), QStringLiteral("500.00"));
    page->OnComboxSel(QMVUIStockBankCardTrans::kBankList, 1, QStringLiteral("合作银行"));
    EXPECT_EQ(page->fundAccountField()->text(), QStringLiteral("F2"));
    EXPECT_EQ(page->availableField()->text(), QStringLiteral("1049.99"));
    page->amountField()->setText(QStringLiteral("1000"));
    page->fundPasswordField()->setText(QStringLiteral("111111"));
    std::string text = Submit(page);
    // The fund account has to follow the action directly in this request, so the check covers the
    // order of the two lines and not only their values.
    EXPECT_EQ(text.rfind("ACTION=345\r\nFUNDACCOUNT=F2\r\n", 0), 0u) << text;
    EXPECT_EQ(Value(text, "BANKINDENT"), "02");

    // Dollars are only at the first bank, with the first fund account.
    page->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 1, QStringLiteral("美元"));
    EXPECT_EQ(page->bankField()->text(), QStringLiteral("模拟银行"));
    EXPECT_EQ(page->fundAccountField()->text(), QStringLiteral("F1"));
    EXPECT_EQ(page->availableField()->text(), QStringLiteral("20.00"));
    // The amount and the fund password entered for F2 are still in the form, so the request goes
    // out again with only the account, bank and currency changed.
    text = Submit(page);
    EXPECT_EQ(Value(text, "FUNDACCOUNT"), "F1");
    EXPECT_EQ(Value(text, "MONEYTYPE"), "1");

    // A funds answer refreshes the amount on show.
    const QMVCJyDataParse funds =
        Reply(kMoreColumns, "帐|码|行|币码|币|可用|可取|密\r\nF1|01|模拟银行|1|美元|7.50|7.50|1\r\n");
    // There is no link to answer the query, so the test plays the answer by hand. It is first
    // stored through the requester and only then announced to the page; the page reads the stored
    // data when told of the success, so the other order would show the old 20.00.
    page->doQueryBalance();
    EXPECT_STREQ(page->Requester()->m_QuestInfo.m_action, "194");
    page->Requester()->GetAvailableVolumeData(funds);
    QMVTradeResult refreshed{QMVTradeCode::TransQuery};
    page->DealGetTradeDataSucc(refreshed);
    EXPECT_EQ(page->availableField()->text(), QStringLiteral("7.50"));
}

TEST_F(TransferForm, AMoveBetweenFundAccountsCarriesTheAccountsOnShow)
{
    QMVUIStockBankCardTrans* page = Open(3815);
    ASSERT_NE(page, nullptr);
    // An entry is the bank name followed directly by the fund account, and only accounts in the
    // currency on show are listed, here yuan.
    const QStringList entries{QStringLiteral("模拟银行F1"), QStringLiteral("合作银行F2")};
    EXPECT_EQ(page->m_ayAccount, entries);
    EXPECT_EQ(page->outAccountField()->text(), entries[0]);
    EXPECT_EQ(page->inAccountField()->text(), entries[0]);
    EXPECT_EQ(page->availableField()->text(), QStringLiteral("500.00"));
    page->OnComboxSel(QMVUIStockBankCardTrans::kOutAccountList, 1, entries[1]);
    // The available amount belongs to the account the money leaves, so it follows the outgoing
    // choice while the incoming account stays F1.
    EXPECT_EQ(page->availableField()->text(), QStringLiteral("1049.99")) << "the source account's own";
    page->amountField()->setText(QStringLiteral("999.99"));
    std::string text = Submit(page);
    EXPECT_EQ(text.rfind("ACTION=344\r\n", 0), 0u);
    EXPECT_EQ(Value(text, "OUTFUNDACCOUNT"), "F2");
    EXPECT_EQ(Value(text, "INFUNDACCOUNT"), "F1");
    EXPECT_EQ(Value(text, "BANKVOLUME"), "999.990000");
    // This page has no fund password row, yet the key is still sent, with an empty value.
    EXPECT_EQ(Value(text, "FETCHPASSWORD"), "");

    // A currency choice shows new accounts in both fields, and sends them.
    page->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 1, QStringLiteral("美元"));
    // Only F1 has dollars. The outgoing account on show was F2, which is no longer in the list, so
    // both fields fall back to the first entry and the request must not carry F2 any more.
    EXPECT_EQ(page->m_ayAccount, QStringList{QStringLiteral("模拟银行F1")});
    EXPECT_EQ(page->inAccountField()->text(), QStringLiteral("模拟银行F1"));
    EXPECT_EQ(page->outAccountField()->text(), QStringLiteral("模拟银行F1"));
    text = Submit(page);
    EXPECT_EQ(Value(text, "OUTFUNDACCOUNT"), "F1");
    EXPECT_EQ(Value(text, "INFUNDACCOUNT"), "F1");
    EXPECT_EQ(Value(text, "MONEYTYPE"), "1");
}

TEST_F(TransferForm, AnAccountChangeTakesTheNewLoginsModelAndItsLists)
{
    QMVUIStockBankCardTrans* page = Open(3808);
    ASSERT_NE(page, nullptr);
    page->OnComboxSel(QMVUIStockBankCardTrans::kMoneyList, 1, QStringLiteral("美元"));
    page->amountField()->setText(QStringLiteral("5"));
    page->bankPasswordField()->setText(QStringLiteral("123456"));
    // The globals now point at the second login, while the form still shows the lists, amount and
    // password of the first.
    QMVJYLoginInfo* second = AddLogin("码|行|币码|币|密\r\n09|第三银行|0|人民币|0\r\n", kMoreAccounts);
    // Until it is cleared the form sends nothing for another login's lists.
    EXPECT_TRUE(Submit(page).empty());
    // This is the step that ties the form to the current login: it takes over that login's model,
    // starts again with its first bank and currency, and empties what was typed for the other
    // customer.
    page->ClearInterface();
    EXPECT_EQ(page->Model(), second->m_pBDTranseInfo.get());
    EXPECT_EQ(page->bankField()->text(), QStringLiteral("第三银行"));
    EXPECT_EQ(page->moneyField()->text(), QStringLiteral("人民币"));
    EXPECT_TRUE(page->amountField()->text().isEmpty());
    EXPECT_TRUE(page->bankPasswordField()->text().isEmpty());
    EXPECT_FALSE(page->BankPasswordShown());
    // The request comes from the form's model, wherever the global points.
    g_pBDTranseInfo = g_LoginAccountArray[0]->m_pBDTranseInfo.get();
    page->amountField()->setText(QStringLiteral("1234567.89"));
    const std::string text = Submit(page);
    EXPECT_EQ(Value(text, "BANKINDENT"), "09");
    EXPECT_EQ(Value(text, "BANKVOLUME"), "1234567.890000");

    // The form's login gone, nothing is sent.
    g_LoginAccountArray.pop_back();
    g_curJYLoginInfo = g_LoginAccountArray[0].get();
    EXPECT_EQ(page->Model(), nullptr);
    EXPECT_TRUE(Submit(page).empty());
}

// A password typed into the form leaves no copy once the form goes from the
// screen: not itself, nor its first characters (the text the field showed
// before the last one filled it), whether it was typed in full and then
// backspaced away, or followed by another pasted in whole.
TEST_F(TransferForm, ThePasswordsTypedLeaveNoCopyWhenTheFormGoes)
{
    // The first round types and erases a bank password on page 3808; the second does the same with
    // a fund password on page 3809 and then inserts another in one piece.
    for (const bool paste : {false, true})
    {
        QMVUIStockBankCardTrans* page = Open(paste ? 3809 : 3808);
        ASSERT_NE(page, nullptr);
        QMVUINumTextField* field = paste ? page->fundPasswordField() : page->bankPasswordField();
        ASSERT_NE(field, nullptr);
        // Both values stay masked in the test's own variables, so the searches at the end cannot
        // find the test's copy.
        const std::string typed = FreshSecret();
        const std::string pasted = FreshSecret();
        {
            QString keys = Plain(typed);
            // Keys arrive one at a time, so the field passes through every shorter text on its way
            // to six characters, and each of those may leave a buffer behind.
            QTest::keyClicks(field, keys);
            // Without this the test's own plain copy could be counted as one left by the form.
            qmv::Wipe(keys);
        }
        ASSERT_EQ(field->text().size(), 6);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        ASSERT_TRUE(field->text().isEmpty());
        if (paste)
        {
            QString keys = Plain(pasted);
            field->insertText(keys);
            qmv::Wipe(keys);
            ASSERT_EQ(field->text().size(), 6);
        }
        // Leaving the screen is the moment at which the field must be emptied and its contents
        // wiped. The form object itself still exists while the memory is searched.
        page->viewDidDisappear(false);
        EXPECT_TRUE(field->text().isEmpty());
        for (const std::string* masked : {&typed, &pasted})
        {
            // The password is looked for as single bytes, as in a request, and as UTF-16, as in a
            // Qt string. The five-character search also catches the text held before the sixth key
            // or after the first backspace.
            EXPECT_EQ(testsupport::CountInMemory(*masked), 0u) << (paste ? "pasted" : "typed");
            EXPECT_EQ(testsupport::CountInMemoryUtf16(*masked), 0u) << (paste ? "pasted" : "typed");
            EXPECT_EQ(testsupport::CountInMemoryUtf16(masked->substr(0, 5)), 0u)
                << (paste ? "pasted" : "typed") << ": its first characters";
        }
    }
}
