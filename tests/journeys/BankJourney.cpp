// Money between the customer's banks and fund accounts through the trading
// tab: 1234567.89 in and out to the cent, once, between the accounts on
// show, after a change of currency, bank or login, and with the answer lost
// on the way.
#include "TradeJourney.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "screens/trade/QMVUIStockBankCardTrans.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLineEdit>

namespace
{

// The simulator keeps balances in whole cents, so 123456789 / 100 = 1234567.89 is compared
// exactly, without rounding. kAmountText is the same sum as typed into the form; the two must
// change together, along with the six-decimal text the first test expects in the request.
constexpr std::int64_t kAmount = 123456789; // 1234567.89 in cents
const QString kAmountText = QStringLiteral("1234567.89");

} // namespace

// Each test logs in, opens a page with ChooseId, waits for its form with Form, fills the fields
// and calls Send, which hands back the alert's text. What really happened is then read on the
// other side: the balances from the broker's account through Account, Fund and Bank, and the
// orders that reached the server through Requests. Balances are compared with values read before
// sending, so those reads must come ahead of Send.
class BankJourney : public TradeJourney
{
protected:
    // The result is a reference to the broker's own account, so it shows every later transfer; a
    // balance needed for comparison has to be copied into an integer first. The name must be one
    // the broker has, as the pointer is dereferenced unchecked.
    const sim::Account& Account(std::string_view name) const { return *broker.Find(name); }
    static std::int64_t Fund(const sim::Account& account, const char* fund, const char* currency)
    {
        // A fund account without an entry for the currency counts as 0. The currency is a code
        // here, "0" for yuan, "1" for dollars and "2" for Hong Kong dollars, while Bank takes the
        // currency's name.
        const auto it = account.funds.find({fund, currency});
        return it == account.funds.end() ? 0 : it->second;
    }
    // The bank account of the demonstration account at the bank in the
    // currency: its balance.
    static std::int64_t Bank(const sim::Account& account, const char* fund, const char* bank, const char* currency)
    {
        // This one balance is kept in bankCents and not in the list of banks, so it is answered
        // first; dollars at the same bank still come from the list. The string_view makes the
        // comparison one of text, where two char pointers would compare addresses.
        if (std::string_view(fund) == account.fundAccount && std::string_view(bank) == "模拟银行" &&
            std::string_view(currency) == "人民币")
            return account.bankCents;
        for (const auto& link : account.banks)
            if (link.fundAccount == fund && link.bankName == bank && link.currency == currency)
                return link.cents;
        // The failure is recorded but does not stop the test, so a value must still be returned;
        // -1 cannot be mistaken for an empty account's 0.
        ADD_FAILURE() << "no bank account " << bank << " " << currency;
        return -1;
    }
    std::vector<const sim::Received*> Requests(const char* action) const
    {
        // The pointers returned point into m_received, and this assignment replaces its contents.
        // They hold only until the next call of Requests, so use a result at once and do not keep
        // it across another call.
        m_received = server.RequestsOf(sim::Link::Trade);
        std::vector<const sim::Received*> found;
        for (const sim::Received& r : m_received)
            if (r.Field("Action") == action)
                found.push_back(&r);
        return found;
    }
    // The trading menu's entry of the page id, its group opened first.
    void ChooseId(int id, const QString& group = {})
    {
        // An ASSERT in this helper leaves the helper only, and the test runs on. The tests
        // therefore check the result of Form for null after each ChooseId.
        QMVUIBaseJYClientList* workspace = Workspace();
        ASSERT_NE(workspace, nullptr);
        // The position is looked up afresh at each use, because opening a group changes the list
        // and may move the entries.
        const auto indexOf = [workspace](int wanted)
        {
            for (int i = 0; i < workspace->m_pLeftMenu->GetCount(); ++i)
                if (const auto* item = workspace->m_pLeftMenu->GetDataAt(i); item && int(item->m_nID) == wanted)
                    return i;
            return -1;
        };
        // An entry already in the list is chosen without touching its group.
        if (indexOf(id) < 0 && !group.isEmpty())
        {
            Choose(group);
            ASSERT_TRUE(waitUntil([&] { return indexOf(id) >= 0; })) << "the group opens";
        }
        ASSERT_GE(indexOf(id), 0) << id;
        ASSERT_TRUE(NotBusy());
        workspace->m_pLeftView->SetSelect(indexOf(id));
        settle();
    }
    // The form of the page once its lists are in.
    QMVUIStockBankCardTrans* Form(int page)
    {
        // Declared outside the lambda so that the form found by the last poll is still at hand
        // after the wait.
        QMVUIStockBankCardTrans* form = nullptr;
        const bool ready = waitUntil(
            [&]
            {
                // Workspace and page are fetched again on every poll, since the page may be
                // replaced while waiting.
                QMVUIBaseJYClientList* workspace = Workspace();
                form = workspace ? qobject_cast<QMVUIStockBankCardTrans*>(workspace->m_pGridView.get()) : nullptr;
                // Several page ids share this one form class, so the type alone does not tell that
                // the wanted page is open. An empty currency field means the lists are not in yet,
                // and a nonzero m_cWaitRecvData that an answer is still awaited.
                return form && int(form->pageType()) == page && form->isVisible() &&
                       !form->moneyField()->text().isEmpty() && form->Requester()->m_cWaitRecvData == 0;
            },
            20000);
        EXPECT_TRUE(ready) << page;
        // After a timeout form may still point to the wrong page or a half-filled one, so null is
        // returned instead.
        return ready ? form : nullptr;
    }
    // Chooses the text in the picker that the button opens.
    void PickText(QWidget* button, const QStringList& rows, const QString& text)
    {
        // Only the row number goes on to the picker, so rows must be the list the picker shows, in
        // the same order. A missing text gives -1 and fails before the picker is opened.
        const int row = int(rows.indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        ASSERT_TRUE(NotBusy());
        click(button);
        PickRow(row);
    }
    // Chooses the row of the list picker on show with the picker's own
    // "确定": the form's toolbar has one too.
    void PickRow(int row)
    {
        QMVCMyComboxView* picker = nullptr;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                const auto open = window().findChildren<QMVCMyComboxView*>();
                picker = open.isEmpty() ? nullptr : open.front();
                return picker && picker->m_baseSheet() && picker->m_baseSheet()->isVisible();
            }));
        picker->m_PickerView()->setSelectedRow(row);
        click(ButtonIn(picker->m_baseSheet(), QStringLiteral("确定")));
        // The picker has to be gone before the next one opens, because the search above takes the
        // first it finds and could meet the old one.
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
    }
    void Fill(QLineEdit* field, const QString& text)
    {
        // Typing adds to what the field holds, so the former amount or password is removed first.
        field->clear();
        typeText(field, text);
    }
    // "确定" of the form, and the broker's word on it.
    QString Send(QMVUIStockBankCardTrans* form)
    {
        // The text may also be the form's own refusal, for a missing amount or password, in which
        // case nothing was sent.
        Tap(form->toolbar(), QStringLiteral("确定"));
        return TakeAlert();
    }

    mutable std::vector<sim::Received> m_received;
};

TEST_F(BankJourney, ToTheSecuritiesAndBackInEachCurrencyToTheCent)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    const sim::Account& me = Account("10000001");
    const std::int64_t cash = me.cashCents;
    const std::int64_t bank = me.bankCents;

    ChooseId(3808);
    QMVUIStockBankCardTrans* form = Form(3808);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->moneyField()->text(), QStringLiteral("人民币"));
    EXPECT_EQ(form->bankField()->text(), QStringLiteral("模拟银行"));
    EXPECT_TRUE(form->bankPasswordField()->isVisible());
    EXPECT_EQ(form->bankPasswordField()->echoMode(), QLineEdit::Password);

    // No amount, or a zero one, goes nowhere.
    EXPECT_EQ(Send(form), QStringLiteral("请输入金额!"));
    Fill(form->amountField(), QStringLiteral("0.00"));
    EXPECT_EQ(Send(form), QStringLiteral("输入金额无效"));
    EXPECT_TRUE(Requests("126").empty());

    Fill(form->amountField(), kAmountText);
    Fill(form->bankPasswordField(), QStringLiteral("111111"));
    shot(QStringLiteral("bank-transfer"));
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(Requests("126").size(), 1u);
    EXPECT_EQ(Requests("126")[0]->Field("BANKVOLUME"), "1234567.890000");
    EXPECT_EQ(me.bankCents, bank - kAmount);
    EXPECT_EQ(me.cashCents, cash + kAmount);

    // Hong Kong dollars are at the second bank, which asks for no password.
    PickText(form->moneyButton(), form->m_ayMoney, QStringLiteral("港币"));
    EXPECT_EQ(form->bankField()->text(), QStringLiteral("合作银行"));
    EXPECT_FALSE(form->bankPasswordField()->isVisible());
    const std::int64_t hkBank = Bank(me, "10000001", "合作银行", "港币");
    // The amount is not typed again: the form is expected to keep it after a success and a change
    // of currency.
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    EXPECT_EQ(Bank(me, "10000001", "合作银行", "港币"), hkBank - kAmount);
    // No earlier balance is added, so this relies on the account starting without Hong Kong
    // dollars.
    EXPECT_EQ(Fund(me, "10000001", "2"), kAmount);
    EXPECT_EQ(me.cashCents, cash + kAmount) << "the yuan stay where they were";

    // Dollars again ask for the bank's password; a wrong one changes nothing.
    PickText(form->moneyButton(), form->m_ayMoney, QStringLiteral("美元"));
    EXPECT_TRUE(form->bankPasswordField()->isVisible());
    Fill(form->bankPasswordField(), QStringLiteral("000000"));
    const std::int64_t usBank = Bank(me, "10000001", "模拟银行", "美元");
    const std::int64_t usFund = Fund(me, "10000001", "1");
    EXPECT_EQ(Send(form), QStringLiteral("转账失败：密码错误"));
    EXPECT_EQ(Bank(me, "10000001", "模拟银行", "美元"), usBank);
    EXPECT_EQ(Fund(me, "10000001", "1"), usFund);
    // Yuan, Hong Kong dollars and the refused dollars make three: the wrong password is found by
    // the broker, not by the form.
    EXPECT_EQ(Requests("126").size(), 3u);

    // And back to the bank in yuan, with the fund password.
    ChooseId(3809);
    form = Form(3809);
    ASSERT_NE(form, nullptr);
    Fill(form->amountField(), kAmountText);
    EXPECT_EQ(Send(form), QStringLiteral("请输入资金密码！"));
    Fill(form->fundPasswordField(), QStringLiteral("111111"));
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    EXPECT_EQ(me.bankCents, bank);
    EXPECT_EQ(me.cashCents, cash);
    // Only one more than before, as the attempt without a fund password never left the form.
    EXPECT_EQ(Requests("126").size(), 4u);
}

TEST_F(BankJourney, BetweenTheFundAccountsOfSeveralBanks)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ASSERT_TRUE(g_curJYLoginInfo && g_curJYLoginInfo->m_bSupportDFCG) << "the further fund accounts are known";
    const sim::Account& me = Account("10000001");

    // Into the second bank's fund account: the bank chosen brings it.
    ChooseId(3817, QStringLiteral("多方存管"));
    QMVUIStockBankCardTrans* form = Form(3817);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fundAccountField()->text(), QStringLiteral("10000001"));
    PickText(form->bankButton(), form->m_ayBank, QStringLiteral("合作银行"));
    EXPECT_EQ(form->fundAccountField()->text(), QStringLiteral("10000011"));
    EXPECT_FALSE(form->bankPasswordField()->isVisible()) << "this bank asks for no password";
    const std::int64_t bank = Bank(me, "10000011", "合作银行", "人民币");
    const std::int64_t second = Fund(me, "10000011", "0");
    Fill(form->amountField(), kAmountText);
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    // This page sends action 345, where the single-bank pages send 126.
    ASSERT_EQ(Requests("345").size(), 1u);
    EXPECT_EQ(Requests("345")[0]->Field("FUNDACCOUNT"), "10000011");
    EXPECT_EQ(Bank(me, "10000011", "合作银行", "人民币"), bank - kAmount);
    EXPECT_EQ(Fund(me, "10000011", "0"), second + kAmount);

    // From there to the main fund account.
    ChooseId(3815, QStringLiteral("多方存管"));
    form = Form(3815);
    ASSERT_NE(form, nullptr);
    // The account pickers list each entry as the bank's name followed directly by the fund account
    // number.
    const QString from = QStringLiteral("合作银行10000011");
    const QString to = QStringLiteral("模拟银行10000001");
    PickText(form->outAccountPicker(), form->m_ayAccount, from);
    PickText(form->inAccountPicker(), form->m_ayAccount, to);
    // The available sum may arrive after the choice, so it is waited for; it must already include
    // the transfer just made.
    EXPECT_TRUE(waitUntil(
        [&] { return form->availableField()->text() == QString::fromStdString(sim::CentsText(second + kAmount)); }));
    const std::int64_t cash = me.cashCents;
    Fill(form->amountField(), kAmountText);
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("内转成功")));
    ASSERT_EQ(Requests("344").size(), 1u);
    EXPECT_EQ(Requests("344")[0]->Field("OUTFUNDACCOUNT"), "10000011");
    EXPECT_EQ(Requests("344")[0]->Field("INFUNDACCOUNT"), "10000001");
    EXPECT_EQ(Fund(me, "10000011", "0"), second);
    EXPECT_EQ(me.cashCents, cash + kAmount);

    // Back to the second bank from the first fund account, with what it may
    // give shown beside it.
    ChooseId(3818, QStringLiteral("多方存管"));
    form = Form(3818);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] { return form->availableField()->text() == QString::fromStdString(sim::CentsText(me.AvailableCents())); }));
    PickText(form->bankButton(), form->m_ayBank, QStringLiteral("合作银行"));
    EXPECT_EQ(form->fundAccountField()->text(), QStringLiteral("10000011"));
    EXPECT_EQ(form->availableField()->text(), QString::fromStdString(sim::CentsText(second)));
    Fill(form->amountField(), QStringLiteral("1000"));
    Fill(form->fundPasswordField(), QStringLiteral("111111"));
    shot(QStringLiteral("bank-multi"));
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    // 1000 yuan are 100000 cents.
    EXPECT_EQ(Fund(me, "10000011", "0"), second - 100000);
    EXPECT_TRUE(waitUntil(
        [&] { return form->availableField()->text() == QString::fromStdString(sim::CentsText(second - 100000)); }))
        << "the amount on show is asked for again";
    EXPECT_EQ(Bank(me, "10000011", "合作银行", "人民币"), bank - kAmount + 100000);
}

TEST_F(BankJourney, AfterAChangeOfLoginTheMoneyIsTheAccountOnShow)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ChooseId(3808);
    ASSERT_NE(Form(3808), nullptr);

    // A second account logged in (from a page without a "确定" of its own,
    // which the sheets' pickers would meet): the form is the new account's.
    Choose(QStringLiteral("查询资金"));
    ASSERT_TRUE(waitUntil([this] { return Workspace()->m_pGridView && Workspace()->m_pGridView->pageType() == 3821; }));
    Choose(QStringLiteral("多账户登录"));
    AddAccount(QStringLiteral("10000002"), QStringLiteral("222222"));
    Choose(QStringLiteral("多账户登录"));
    LogIn(QStringLiteral("10000002"), QStringLiteral("222222"));
    ASSERT_TRUE(waitUntil([] { return g_LoginAccountArray.size() == 2 && g_nsCurLoginAccount == "10000002"; }));
    ASSERT_TRUE(waitUntil([this] { return LoginSheet() == nullptr; }));
    ChooseId(3808);
    QMVUIStockBankCardTrans* form = Form(3808);
    ASSERT_NE(form, nullptr);
    const sim::Account& first = Account("10000001");
    const sim::Account& second = Account("10000002");
    const std::int64_t firstBank = first.bankCents;
    const std::int64_t secondBank = second.bankCents;
    const std::int64_t secondCash = second.cashCents;
    Fill(form->amountField(), kAmountText);
    // The password belongs to the second account, the one now on show.
    Fill(form->bankPasswordField(), QStringLiteral("222222"));
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    EXPECT_EQ(second.bankCents, secondBank - kAmount);
    EXPECT_EQ(second.cashCents, secondCash + kAmount);
    EXPECT_EQ(first.bankCents, firstBank);

    // Switched back: the form is the first account's, with its banks.
    Workspace()->OnSwitchTradeAccount();
    PickRow(0);
    ASSERT_EQ(g_nsCurLoginAccount, "10000001");
    ChooseId(3808);
    form = Form(3808);
    ASSERT_NE(form, nullptr);
    // The amount typed under the other login must not carry over.
    EXPECT_TRUE(form->amountField()->text().isEmpty());
    EXPECT_EQ(form->m_ayMoney.size(), 3) << "yuan, dollars and Hong Kong dollars";

    const std::int64_t firstCash = first.cashCents;
    Fill(form->amountField(), kAmountText);
    Fill(form->bankPasswordField(), QStringLiteral("111111"));
    EXPECT_TRUE(Send(form).startsWith(QStringLiteral("转账成功")));
    EXPECT_EQ(first.bankCents, firstBank - kAmount);
    EXPECT_EQ(first.cashCents, firstCash + kAmount);
    EXPECT_EQ(second.bankCents, secondBank - kAmount) << "once";
}

TEST_F(BankJourney, ALostAnswerIsReportedAndNothingIsSentAgain)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    ChooseId(3808);
    QMVUIStockBankCardTrans* form = Form(3808);
    ASSERT_NE(form, nullptr);
    const sim::Account& me = Account("10000001");
    const std::int64_t bank = me.bankCents;
    // Copied as a string, so that it keeps the old token for comparison when the next login brings
    // a new one.
    const std::string token = QMVExchangeDealRequest::HeaderInfo().m_strToken;

    // The broker takes the transfer, and the link breaks before its answer.
    server.FaultsOf(sim::Link::Trade).closeAfterRead = true;
    Fill(form->amountField(), kAmountText);
    Fill(form->bankPasswordField(), QStringLiteral("111111"));
    const QString lost = Send(form);
    EXPECT_TRUE(lost.startsWith(QString::fromUtf8(QMVTradeText::LinkLost))) << lost.toStdString();
    EXPECT_TRUE(lost.contains(QString::fromUtf8(QMVTradeText::MayHaveGone))) << lost.toStdString();
    // The money has moved although the client never got the answer, which is why the alert must
    // say that the order may have gone.
    EXPECT_EQ(me.bankCents, bank - kAmount);

    // The link comes back and logs in again; the transfer is not repeated.
    ASSERT_TRUE(waitUntil(
        [&]
        {
            const std::string& now = QMVExchangeDealRequest::HeaderInfo().m_strToken;
            // A new token alone is not enough: the broker must tie it to this same account,
            // compared by address, and the link must be ready for requests.
            return now != token && broker.CheckToken(now) == &me && g_pExchangeCommManager &&
                   g_pExchangeCommManager->IsReady();
        },
        30000));
    ASSERT_TRUE(NotBusy());
    settle();
    // Counted only after the new login, since a repeated order could go out no earlier than that.
    EXPECT_EQ(Requests("126").size(), 1u);
    EXPECT_EQ(me.bankCents, bank - kAmount);
    // The broker's own record agrees with the request count: one transfer booked.
    EXPECT_EQ(me.transfers.size(), 1u);
}
