// The fund pages: the order forms beside their holdings, the day orders with
// the withdrawal, the account opening and the dividend mode, fed with
// replies as the broker words them.
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "screens/fund/QMVUIFundBaseINSearchView.h"
#include "screens/fund/QMVUIFundBaseOUTSearchView.h"
#include "screens/fund/QMVUIFundOpenAccountView.h"
#include "screens/fund/QMVUIFundPHTypeChangeView.h"
#include "screens/fund/QMVUIFundSearchDRWTView.h"
#include "screens/trade/QMVTradePageTable.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

// Drives the fund pages without a server. A test takes a page from the page table, hands replies
// straight to the requester of the page or of its form, and then reads the fields, the collected
// messages and the text the requester still holds for sending. The page's requester carries the
// grid (holdings, day orders, companies) and the form's requester carries lookups and orders, so a
// reply must go to the right one. Time moves only when a test advances the clock, which makes
// every delayed step happen at a known point.
class FundScreens : public ::testing::Test
{
protected:
    // The clock goes manual before anything else, so nothing made afterwards runs on real time.
    // The login state is set as well, since an order confirmed without it is refused.
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, 1);
        // No trading server: what a page sends waits in its requester.
        QMVServerList::initListServerConnect();
        // The address and port go through g_pServerList, so the server list has to be set up
        // before these two lines.
        g_pServerList->SetJYAddress(QStringLiteral("127.0.0.1"));
        g_pServerList->SetJYPort(1);
    }
    // Undoes the static state that SetUp made, so the next test starts from the same point. A
    // test's pages are locals of its body and are already gone when this runs.
    void TearDown() override
    {
        QMVServerListDeal::SetTradeLogState(0, 1);
        // The sender is a member of this fixture while the pointer to it is static, so the pointer
        // is dropped before the fixture is destroyed.
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        messages.Take();
        qmv::Clock::setManual(false);
    }
    // Makes the page by its id and gives it to the caller as its concrete class. A page of another
    // class is recorded as a failure with its id, and the caller then gets null.
    template <class T>
    std::unique_ptr<T> Page(int id)
    {
        auto page = QMVTradeMakePage(id, QRect(0, 0, 760, 335));
        auto* typed = dynamic_cast<T*>(page.get());
        EXPECT_TRUE(typed) << id;
        // Ownership moves from the base pointer to the typed one. Without the release both would
        // delete the same page.
        page.release();
        return std::unique_ptr<T>(typed);
    }
    // Builds a reply as text and delivers it in the same call, so its effects can be checked on
    // the next line. The requester's own key comes first, then the given lines, then the grid if
    // there is one.
    static void Feed(QMVBaseJYComm& requester, std::initializer_list<std::string> lines, const std::string& grid = {})
    {
        std::vector<std::string> all = {Key(requester)};
        all.insert(all.end(), lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : all)
            text += line + "\r\n";
        // The length counts bytes, not characters: the grid "代码|名称" with its line end is 6 + 1 + 6
        // + 2 = 15 bytes in UTF-8, so the line reads GridData=15. An empty grid adds no such line.
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply{QByteArray::fromStdString(text)};
        requester.OnCommNotify(&reply, nullptr);
    }
    static std::string Sent(const QMVBaseJYComm& requester) { return std::string(requester.m_strSending.View()); }
    // The line end is part of the match, so "VOLUME=500" is not found in "VOLUME=5000", and a key
    // with nothing after its equals sign is found only if its value is empty.
    static bool Has(const std::string& text, const std::string& line)
    {
        return text.find(line + "\r\n") != std::string::npos;
    }
    // The fund lookup's answer, as the broker gives it.
    static void Found(QMVBaseJYComm& requester, const std::string& code, const std::string& company)
    {
        // The numbers are column positions in the grid below, JJGSDM=4 among them: it points at
        // the company column and is not itself a company code. For code 050001 the name becomes
        // 演示基金050001 and the price 1.2345.
        Feed(requester,
             {"Action=145", "ErrorNo=0", "JJDMIndex=0", "JJMCIndex=1", "PriceIndex=2", "JJStateIndex=3", "JJGSDM=4"},
             "代码|名称|净值|状态|公司\r\n" + code + "|演示基金" + code + "|1.2345|正常|" + company + "\r\n");
    }
    // The form on show, its lookup on appearance done.
    static void Show(QMVUIBaseTradeView* form)
    {
        form->viewDidAppear(true);
        // Work the form puts off on appearance falls due within these 600 ms, so it cannot come up
        // later in the middle of a test.
        qmv::Clock::advance(600);
    }
    // Presses a button of the box, 0 being the one that confirms, and then lets 200 ms pass so
    // that what follows the answer has happened. A missing box ends this helper only; the test
    // itself goes on.
    static void Answer(qmv::Alert* box, int button)
    {
        ASSERT_TRUE(box);
        box->answer(button);
        qmv::Clock::advance(200);
    }

    Sender sender;
    Messages messages;
};

// The two holdings differ in company and in dividend mode, so a value taken from the wrong row
// shows up in a check.
const std::string kShares = "代码|名称|份额|可用|公司|分红\r\n050001|甲基金|1000.00|1000.00|001|红利再投资\r\n"
                            "070003|乙基金|80.00|80.00|003|现金分红\r\n";
// Tells which column of kShares holds what: the available shares are in column 3, the company in 4
// and the dividend mode in 5. A change of the columns there needs the same change here. The
// strings live as long as this list, as it is a static object.
const std::initializer_list<std::string> kSharesKeys = {"Action=137",  "ErrorNo=0",   "StockIndex=0", "JJDMIndex=0",
                                                        "JJMCIndex=1", "JJKYIndex=3", "JJGSDM=4",     "CurrentSet=5"};

} // namespace

TEST_F(FundScreens, ThePageTableMakesEveryFundPage)
{
    struct Case
    {
        // Ids 4016 and 4019 have no fund screen: they give a page of type -1, and their null
        // heading skips the layout checks.
        int id;
        int pageType;
        const char* heading;
    } cases[] = {{4001, 4001, "基金认购"},
                 {4002, 4002, "基金申购"},
                 {4003, 4003, "基金赎回"},
                 {4016, -1, nullptr},
                 {4019, -1, nullptr}};
    for (const Case& c : cases)
    {
        auto page = QMVTradeMakePage(c.id, QRect(0, 0, 760, 335));
        EXPECT_EQ(page->pageType(), c.pageType) << c.id;
        // The cast runs for each case but the condition is the heading alone, so a fund page of
        // the wrong class reaches the ASSERT and fails there instead of being passed over.
        if (auto* host = dynamic_cast<QMVUIFundBaseOUTSearchView*>(page.get()); c.heading)
        {
            ASSERT_TRUE(host) << c.id;
            EXPECT_EQ(host->m_pDateView()->m_headString, QString::fromUtf8(c.heading));
            EXPECT_EQ(host->m_pDateView()->geometry(), QRect(0, 0, 320, 335));
            EXPECT_EQ(host->gridView()->geometry().x(), 320);
        }
    }
    // The page is a temporary that is gone after this statement, so nothing but its class can be
    // asked here. The opening page below is kept in a variable because its type is read too.
    EXPECT_TRUE(dynamic_cast<QMVUIFundBaseINSearchView*>(QMVTradeMakePage(4006, {}).get()));
    EXPECT_TRUE(dynamic_cast<QMVUIFundSearchWithdrawView*>(QMVTradeMakePage(4008, {}).get()));
    auto opening = QMVTradeMakePage(4014, {});
    EXPECT_TRUE(dynamic_cast<QMVUIFundOpenAccountView*>(opening.get()));
    EXPECT_EQ(opening->pageType(), 4014);
    EXPECT_TRUE(dynamic_cast<QMVUIFundPHTypeChangeView*>(QMVTradeMakePage(4015, {}).get()));
}

// Each page with a form beside its grid (an order, the account opening, the
// dividend mode): the form at the left, the grid and its toolbar to its
// right, and a second layout moves them without making another form.
TEST_F(FundScreens, APageWithAFormKeepsItsOneFormAtTheLeftOfItsGrid)
{
    for (const int id : {4002, 4006, 4013, 4015})
    {
        auto page = QMVTradeMakePage(id, QRect(0, 0, 760, 335));
        auto* host = dynamic_cast<QMVUIBaseSearchView*>(page.get());
        ASSERT_TRUE(host) << id;
        // Searches anew at each call and among direct children only, so a second form made by a
        // later layout would be counted.
        const auto forms = [&] { return host->findChildren<QMVUIBaseTradeView*>(Qt::FindDirectChildrenOnly); };
        ASSERT_EQ(forms().size(), 1) << id;
        QMVUIBaseTradeView* form = forms().front();
        EXPECT_EQ(form->geometry(), QRect(0, 0, 320, 335)) << id;
        // The page is never put on the screen, so plain visibility would be false. This asks
        // whether the form would show if its host did.
        EXPECT_TRUE(form->isVisibleTo(host)) << id;
        EXPECT_EQ(form->pageType(), id) << "its requests pass the page's gate";
        // The page grows from 760 to 900 wide. The form keeps its 320 and the grid takes the rest,
        // 900 - 320 = 580.
        host->setFrame(QRect(0, 0, 900, 335));
        ASSERT_EQ(forms().size(), 1) << id;
        EXPECT_EQ(forms().front(), form) << id;
        EXPECT_EQ(form->geometry(), QRect(0, 0, 320, 335)) << id;
        EXPECT_EQ(host->gridView()->geometry().x(), 320) << id;
        EXPECT_EQ(host->gridView()->geometry().width(), 900 - 320) << id;
    }
}

TEST_F(FundScreens, TheFirstHoldingIsLookedUpAndTheConfirmedOrderGoesOutAsShown)
{
    auto page = Page<QMVUIFundOUTShenGouView>(4002);
    QMVUIFundBaseOUTView* form = page->m_pDateView();
    page->viewDidAppear(true);
    // The holdings go to the page's requester. The page then fills the form, and the form asks for
    // the fund through its own requester, which is why the checks below read that one.
    Feed(*page->Requester(), kSharesKeys, kShares);
    EXPECT_EQ(form->m_ntfCode->text(), "050001") << "the first holding goes into the form";
    EXPECT_TRUE(Has(Sent(*form->Requester()), "FUNDCODE=050001"));
    Found(*form->Requester(), "050001", "001");
    EXPECT_EQ(form->m_btfName->text(), "演示基金050001");
    EXPECT_EQ(form->m_btfPrice->text(), "1.2345");

    form->m_ntfCount->setNewString(QStringLiteral("1234567.89"));
    form->Trade();
    ASSERT_TRUE(form->confirmation());
    EXPECT_TRUE(form->confirmation()->message().contains(QStringLiteral("申购金额:1234567.89")));
    // Edits and a late answer under the open box change nothing that goes.
    form->m_ntfCount->setNewString(QStringLiteral("5"));
    // This answer is for the same code but names company 009, so it is not dropped as one for
    // another fund. The order must still carry 001, the company known when the box opened.
    Found(*form->Requester(), "050001", "009");
    // A second press while the box is open must not put the amount 5 in place of the 1234567.89
    // that the box shows.
    form->Trade();
    Answer(form->confirmation(), 0);
    const std::string sent = Sent(*form->Requester());
    EXPECT_TRUE(Has(sent, "Action=139")) << sent;
    EXPECT_TRUE(Has(sent, "MONEY=1234567.89")) << sent;
    EXPECT_TRUE(Has(sent, "JJDJGSDM=001")) << sent;
}

TEST_F(FundScreens, OrderInputIsCheckedInItsOrder)
{
    auto page = Page<QMVUIFundOUTRenGouView>(4001);
    QMVUIFundBaseOUTView* form = page->m_pDateView();
    Show(form);
    // Each case passes the checks before its own: a code one digit short fails although its amount
    // is good, 0.00 counts as no amount, and the last case has both right but no company, as no
    // lookup has been answered.
    struct Case
    {
        const char* code;
        const char* amount;
        const char* message;
    } cases[] = {
        {"05000", "100", "输入基金代码不正确！"},
        {"050001", "", "输入数据不正确！"},
        {"050001", "0.00", "输入数据不正确！"},
        {"050001", "100", "基金公司代码错误，请重新查询！"},
    };
    for (const Case& c : cases)
    {
        form->m_ntfCode->setNewString(QString::fromUtf8(c.code));
        form->m_ntfCount->setNewString(QString::fromUtf8(c.amount));
        form->Trade();
        // Taking the messages also empties the list, so each case sees its own message and an
        // extra one would fail the comparison.
        EXPECT_EQ(messages.Take(), std::vector<std::string>{c.message}) << c.code << " " << c.amount;
        EXPECT_FALSE(form->confirmation());
    }
    // A new code drops the former fund's company until its own answer.
    form->m_ntfCode->setNewString(QStringLiteral("050001"));
    form->OnInquireFundCode();
    Found(*form->Requester(), "050001", "001");
    form->m_ntfCode->setNewString(QStringLiteral("060002"));
    EXPECT_TRUE(form->m_nsGSDM.isEmpty());
    EXPECT_TRUE(form->m_btfName->text().isEmpty());
    form->Trade();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"基金公司代码错误，请重新查询！"});
    // The form now holds 060002, so the answer for 050001 must not bring back its company.
    // Otherwise an order for one fund could go out with the company of another.
    Found(*form->Requester(), "050001", "001");
    EXPECT_TRUE(form->m_nsGSDM.isEmpty()) << "an answer for another code";
}

TEST_F(FundScreens, ALapsedLoginOrAnAccountChangeSendsNothing)
{
    auto page = Page<QMVUIFundOUTRenGouView>(4001);
    QMVUIFundBaseOUTView* form = page->m_pDateView();
    Show(form);
    form->m_ntfCode->setNewString(QStringLiteral("050001"));
    form->OnInquireFundCode();
    Found(*form->Requester(), "050001", "001");
    form->m_ntfCount->setNewString(QStringLiteral("100"));
    // The lookup left its text in the requester. It is emptied here so that any text found later
    // could only come from the order.
    form->Requester()->m_strSending.Empty();
    form->Trade();
    // The login ends while the box is open, so it has to be checked again at the answer and not
    // just when the order is entered.
    QMVServerListDeal::SetTradeLogState(0, 1);
    Answer(form->confirmation(), 0);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LoggedOut});
    EXPECT_TRUE(Sent(*form->Requester()).empty());

    QMVServerListDeal::SetTradeLogState(1, 1);
    form->Trade();
    ASSERT_TRUE(form->confirmation());
    // Clearing the page with the box still open drops the order: nobody answers the box, and
    // nothing is sent when time moves on.
    page->ClearInterface();
    qmv::Clock::advance(200);
    EXPECT_TRUE(Sent(*form->Requester()).empty());
    EXPECT_TRUE(form->m_ntfCode->text().isEmpty());
}

TEST_F(FundScreens, AListedFundIsOrderedWithTheHolderAccountItsLookupGave)
{
    auto page = Page<QMVUIFundINShenGouView>(4005);
    QMVUIFundBaseINView* form = page->m_pDateView();
    Show(form);
    EXPECT_TRUE(form->m_btfPrice->isHidden());
    form->m_ntfCode->setNewString(QStringLiteral("510010"));
    form->OnInquireFundCode();
    EXPECT_TRUE(Has(Sent(*form->Requester()), "Action=150"));
    // The grid has its heading but no row, so the fund is known while no holder account is, and
    // the order is refused before a box opens.
    Feed(*form->Requester(), {"Action=150", "ErrorNo=0", "StockCode=510010", "Title=演示ETF", "Price=1.050"},
         "股东账号|类型|可用\r\n");
    form->m_ntfCount->setNewString(QStringLiteral("500"));
    form->Trade();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"没有可用资金帐号进行交易！"});

    // The same answer with one row: A1 becomes the account shown in the form and later the
    // WTAccount of the order.
    Feed(*form->Requester(), {"Action=150", "ErrorNo=0", "StockCode=510010", "Title=演示ETF", "Price=1.050"},
         "股东账号|类型|可用\r\nA1|1|900\r\n");
    EXPECT_EQ(form->m_btfAccount->text(), "A1");
    form->m_ntfCount->setNewString(QStringLiteral("500"));
    form->Trade();
    Answer(form->confirmation(), 0);
    const std::string sent = Sent(*form->Requester());
    EXPECT_TRUE(Has(sent, "Action=147")) << sent;
    EXPECT_TRUE(Has(sent, "WTAccount=A1")) << sent;
    EXPECT_TRUE(Has(sent, "VOLUME=500")) << sent;

    // After an account change the former account's holder accounts are gone.
    page->ClearInterface();
    EXPECT_TRUE(form->m_AccountName.isEmpty());
    EXPECT_TRUE(form->m_btfAccount->text().isEmpty());
}

// Column positions for the day orders. JJAccountIndex and DrawIndex matter most to the withdrawal:
// the fund account is needed for it, and column 5 says whether the order can be withdrawn.
const std::initializer_list<std::string> kDayOrderKeys = {"Action=134",  "ErrorNo=0",      "DateIndex=0",
                                                          "JJDMIndex=1", "ContactIndex=2", "JJAccountIndex=3",
                                                          "JJGSDM=4",    "DrawIndex=5"};
const std::string kDayOrdersHead = "日期|代码|合同号|基金帐号|公司|可撤\r\n";
// The three rows differ in the last column: 1 can be withdrawn, 0 cannot, and the third has a
// blank there.
const std::string kDayOrders = kDayOrdersHead + "20261228|050001|J1|98001|001|1\r\n20261228|050002|J2|98001|001|0\r\n"
                                                "20261228|050003|J3|98001|001| \r\n";

TEST_F(FundScreens, TheWithdrawalIsOfTheOrderMarkedAndOnlyWhenItCanBe)
{
    auto page = Page<QMVUIFundSearchDRWTView>(4007);
    Feed(*page->Requester(), kDayOrderKeys, kDayOrders);
    page->OnSelectLine(page.get(), 1);
    page->Withdraw();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"该委托不可撤！"});

    page->OnSelectLine(page.get(), 0);
    page->Withdraw();
    ASSERT_TRUE(page->confirmation());
    // A reload under the box chooses row 0 of other orders: the marked one goes.
    Feed(*page->Requester(), kDayOrderKeys, kDayOrdersHead + "20261228|050009|J9|98001|001|1\r\n");
    Answer(page->confirmation(), 0);
    const std::string sent = Sent(*page->Requester());
    EXPECT_TRUE(Has(sent, "Action=141")) << sent;
    EXPECT_TRUE(Has(sent, "ContactID=J1")) << sent;
    EXPECT_TRUE(Has(sent, "ENTRUSTDATE=20261228")) << sent;

    // Without the fund account column the order cannot be withdrawn, and says so.
    page->Requester()->RemoveComm();
    // This reply names neither a fund account column nor a withdrawal column, and the contract
    // number has moved from column 2 to column 1.
    Feed(*page->Requester(), {"Action=134", "ErrorNo=0", "DateIndex=0", "ContactIndex=1", "JJGSDM=2"},
         "日期|合同号|公司\r\n20261228|J1|001\r\n");
    page->Withdraw();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"该委托不可撤！"});
    // Holds when there is no box as well as when an earlier one is still held but hidden.
    EXPECT_FALSE(page->confirmation() && page->confirmation()->isVisible());
}

TEST_F(FundScreens, AReloadKeepsTheChosenOrderChosenWhereverItNowStands)
{
    auto page = Page<QMVUIFundSearchDRWTView>(4007);
    page->viewDidAppear(true);
    auto* requester = page->Requester();
    const std::string j1 = "20261228|050001|J1|98001|001|1\r\n";
    const std::string j3 = "20261228|050003|J3|98001|001|1\r\n";
    const std::string j4 = "20261228|050004|J4|98001|001|1\r\n";
    Feed(*requester, kDayOrderKeys, kDayOrdersHead + j1 + j3);
    // The tap is 34 + 5 = 39 down, which has to land in the second row. The ASSERT below stops the
    // test if it does not, as the rest relies on J3 being chosen.
    page->gridView()->titleView()->TapAt(34 + 5); // J3
    ASSERT_EQ(page->m_nSelectRow, 1);
    // The list comes again with a new order on top, under the customer's
    // hand: J3 is still the order chosen, and the one withdrawn.
    requester->m_cWaitRecvData = 0;
    Feed(*requester, kDayOrderKeys, kDayOrdersHead + j4 + j1 + j3);
    // J4 pushes J3 from row 1 to row 2. The page's own row and the grid's marked row must move
    // together, or the customer would see one order marked and withdraw another.
    EXPECT_EQ(page->m_nSelectRow, 2);
    EXPECT_EQ(page->gridView()->titleView()->curIndexRow, 2);
    page->Withdraw();
    Answer(page->confirmation(), 0);
    EXPECT_TRUE(Has(Sent(*requester), "ContactID=J3")) << Sent(*requester);
    // An order no longer listed leaves row 0 chosen.
    requester->m_cWaitRecvData = 0;
    Feed(*requester, kDayOrderKeys, kDayOrdersHead + j4);
    // J3 is gone from the list and row 2 no longer exists, so the choice falls back to the first
    // row in both places.
    EXPECT_EQ(page->m_nSelectRow, 0);
    EXPECT_EQ(page->gridView()->titleView()->curIndexRow, 0);
}

TEST_F(FundScreens, ANewAccountSendsNoNumberEvenWithTextTypedForAnother)
{
    auto page = Page<QMVUIFundOpenAccountView>(4013);
    QMVUIFundBaseOpenAccountView* form = page->m_pDateView();
    EXPECT_EQ(form->m_btfAccount->text(), "新开帐户");
    EXPECT_FALSE(form->NewAccountRowShown());
    Feed(*page->Requester(), {"Action=154", "ErrorNo=0", "JJGSDM=0", "JJGSMC=1"},
         "代码|名称\r\n001|甲基金\r\n002|乙基金\r\n");
    EXPECT_EQ(form->m_btfJJGSMC->text(), "甲基金") << "the first company is in the form";
    page->OnSelectLine(page.get(), 1);
    EXPECT_EQ(form->m_nsGSDM, "002");

    form->OnComboxSel(QMVUIFundBaseOpenAccountView::kKindPicker, 1, QStringLiteral("增加帐户"));
    EXPECT_TRUE(form->NewAccountRowShown());
    // The number is typed while its row is shown, then the kind goes back to a new account. The
    // text may stay in the hidden field but must not be sent.
    form->m_ntfNewAccount->setNewString(QStringLiteral("TA77"));
    form->OnComboxSel(QMVUIFundBaseOpenAccountView::kKindPicker, 0, QStringLiteral("新开帐户"));
    EXPECT_FALSE(form->NewAccountRowShown());
    // No empty row stays under the kind row.
    int lowest = 0;
    for (QWidget* part : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!part->isHidden() && part != form->toolbar())
            lowest = std::max(lowest, part->geometry().bottom());
    EXPECT_LT(lowest, form->m_ntfNewAccount->geometry().top());
    form->OnOpenAccount();
    const std::string sent = Sent(*form->Requester());
    EXPECT_TRUE(Has(sent, "JJDJGSDM=002")) << sent;
    EXPECT_TRUE(Has(sent, "ACTION_IN=0")) << sent;
    // Matches only an empty value, so TA77 in this line would fail the check.
    EXPECT_TRUE(Has(sent, "JJTADM=")) << sent;
}

TEST_F(FundScreens, TheDividendModeOfTheChosenHoldingChangesAtOnce)
{
    auto page = Page<QMVUIFundPHTypeChangeView>(4015);
    QMVUIFundBasePHTypeChangeView* form = page->m_pDateView();
    EXPECT_EQ(form->m_btfFHType->text(), "份额");
    // No holding has come yet, so there is no code and the change is refused.
    form->OnChangeType();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"输入基金代码不正确！"});

    Feed(*page->Requester(), kSharesKeys, kShares);
    EXPECT_EQ(form->m_btfJJDM->text(), "050001");
    EXPECT_EQ(form->m_btfCurFHType->text(), "红利再投资");
    page->OnSelectLine(page.get(), 1);
    EXPECT_EQ(form->m_btfJJDM->text(), "070003");
    EXPECT_EQ(form->m_btfJJMC->text(), "乙基金");
    form->OnComboxSel(QMVUIFundBasePHTypeChangeView::kModePicker, 1, QStringLiteral("现金"));
    // Before the lookup answers, the row's company serves.
    form->OnChangeType();
    // Read straight after the change, with no box answered in between. The company 003 comes from
    // the chosen row of the grid, and FHTYPE=1 from picker row 1.
    const std::string sent = Sent(*form->Requester());
    EXPECT_TRUE(Has(sent, "Action=142")) << sent;
    EXPECT_TRUE(Has(sent, "FUNDCODE=070003")) << sent;
    EXPECT_TRUE(Has(sent, "JJDJGSDM=003")) << sent;
    EXPECT_TRUE(Has(sent, "FHTYPE=1")) << sent;
}

TEST_F(FundScreens, AnOrderWithoutAnAnswerEndsItsWaitAfterItsTimeOut)
{
    auto page = Page<QMVUIFundOUTRenGouView>(4001);
    QMVUIFundBaseOUTView* form = page->m_pDateView();
    Show(form);
    form->m_ntfCode->setNewString(QStringLiteral("050001"));
    form->OnInquireFundCode();
    Found(*form->Requester(), "050001", "001");
    form->m_ntfCount->setNewString(QStringLiteral("100"));
    form->Trade();
    Answer(form->confirmation(), 0);
    ASSERT_EQ(form->Requester()->m_cWaitRecvData, 1);
    // Moves the clock by the form's whole time limit, so the wait ends here without a real delay.
    qmv::Clock::advance(QMVUIFundBaseForm::kTimeOutMs);
    const std::vector<std::string> said = messages.Take();
    ASSERT_EQ(said.size(), 1u);
    // No trading server took it: it cannot have gone through.
    EXPECT_EQ(said[0], QMVTradeText::LinkLost);
    EXPECT_EQ(form->Requester()->m_cWaitRecvData, 0);
    // The order's text must be gone from the requester too, or it could go out later when a link
    // is there.
    EXPECT_TRUE(Sent(*form->Requester()).empty()) << "nothing goes again by itself";
}

TEST_F(FundScreens, AHiddenFormAsksNothing)
{
    auto page = Page<QMVUIFundOUTRenGouView>(4001);
    QMVUIFundBaseOUTView* form = page->m_pDateView();
    Show(form);
    // The form was shown first, so this tests the step from shown to hidden. Neither inquiry may
    // leave text to send or start a wait that no answer would end.
    form->viewDidDisappear(true);
    form->m_ntfCode->setNewString(QStringLiteral("050001"));
    form->OnInquireFundCode();
    form->OnInquireFundCanUse();
    EXPECT_TRUE(Sent(*form->Requester()).empty());
    EXPECT_EQ(form->Requester()->m_cWaitRecvData, 0);
}
