// The futures pages: the order form beside the positions and the query
// screens, fed with replies as the broker words them.
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "screens/futures/QMVUIFuturesPageRows.h"
#include "screens/futures/QMVUIFuturesViews.h"
#include "screens/trade/QMVTradePageTable.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIImageButton.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tradetest;

namespace
{

// Drives the futures pages with replies given by hand and a clock moved by hand. Unlike the fund
// tests, these mostly check the texts that reached the sender, in the order they were sent. Most
// tests begin with OrderPage, which settles the positions query and empties the sender, then check
// a contract, choose the kinds and place the order. Replies about positions go to the page's
// requester, and those about contract, quantity and order go to the form's.
class FuturesScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, 4);
        QMVServerList::initListServerConnect();
        g_pServerList->SetJYAddress(QStringLiteral("127.0.0.1"));
        g_pServerList->SetJYPort(1);
        // The futures ids give their screens only while this is on, so it must be set before a
        // test makes a page.
        QMVFuturesSetPagesOn(true);
    }
    void TearDown() override
    {
        // The switch outlives the fixture, so it is turned off again for the tests that follow.
        QMVFuturesSetPagesOn(false);
        QMVServerListDeal::SetTradeLogState(0, 4);
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        QMVServerList::releaseServerList();
        messages.Take();
        qmv::Clock::setManual(false);
    }
    // The order page on show, its form's requester registered.
    std::unique_ptr<QMVUIFuturesBSView> OrderPage()
    {
        auto page = QMVTradeMakePage(4204, QRect(0, 0, 760, 335));
        auto* typed = dynamic_cast<QMVUIFuturesBSView*>(page.get());
        EXPECT_TRUE(typed);
        page.release();
        std::unique_ptr<QMVUIFuturesBSView> owned(typed);
        owned->viewDidAppear(true);
        // The positions it asks for on show.
        Feed(*owned->Requester(), {"Action=170", "ErrorNo=0", "MaxCount=0"});
        // Drops the positions query from the record. Tests can then take an empty list to mean
        // that the form has sent nothing.
        sender.sent.clear();
        return owned;
    }
    // Delivers the reply in the same call, under the requester's own key. The length before the
    // grid is in bytes, as the Chinese headings take more than one byte a character.
    static void Feed(QMVBaseJYComm& requester, std::initializer_list<std::string> lines, const std::string& grid = {})
    {
        std::string text = Key(requester) + "\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply{QByteArray::fromStdString(text)};
        requester.OnCommNotify(&reply, nullptr);
    }
    static bool Has(const std::string& text, const std::string& line)
    {
        return text.find(line + "\r\n") != std::string::npos;
    }
    // Gives an empty text when nothing was sent, so a check on it fails in the ordinary way
    // instead of reading from an empty list.
    std::string Last() const { return sender.sent.empty() ? std::string() : sender.sent.back(); }
    // Answers the contract check. Volume carries the number of decimals here, not a quantity: "3"
    // makes the form write 101.5 as 101.500.
    static void Checked(QMVUIBaseFuturesBSView* form, const std::string& code, const std::string& volume)
    {
        Feed(*form->Requester(),
             {"Action=171", "ErrorNo=0", "StockCode=" + code, "account=F10000002", "Volume=" + volume});
    }
    // The contract typed, checked and answered with its decimals.
    static void CheckContract(QMVUIBaseFuturesBSView* form, const std::string& code, const std::string& volume)
    {
        // The code has to be in the form before the answer comes, since an answer for another
        // contract is ignored.
        form->tfHeYue->setNewString(QString::fromStdString(code));
        form->reFlush();
        Checked(form, code, volume);
    }
    // Picks both kinds as the pickers would: bs 0 is buy and 1 sell; kp 0 opens, 1 closes and 2
    // closes today's lots. The arrays are filled first because the texts are read from them by
    // these indexes.
    static void Choose(QMVUIBaseFuturesBSView* form, int bs, int kp)
    {
        form->pickerBSArray = {QStringLiteral("买入"), QStringLiteral("卖出")};
        form->pickerKPArray = {QStringLiteral("开仓"), QStringLiteral("平仓"), QStringLiteral("平今仓")};
        form->OnComboxSel(QMVUIBaseFuturesBSView::kBuySalePicker, bs, form->pickerBSArray[bs]);
        form->OnComboxSel(QMVUIBaseFuturesBSView::kKaiPingPicker, kp, form->pickerKPArray[kp]);
    }

    Sender sender;
    Messages messages;
};

} // namespace

TEST_F(FuturesScreens, EachFuturesEntryOpensItsScreenWithItsOwnQuery)
{
    struct Case
    {
        int id;
        // The plain pages are expected to have type -1 and an empty action. Some screens share a
        // query, such as 4204 and 4226 with 170, so the type is checked as well as the action.
        const char* action; // null: a page without a screen
    } cases[] = {{4204, "170"}, {4206, "166"},   {4219, "162"},   {4220, "161"},  {4221, "167"}, {4222, "163"},
                 {4223, "164"}, {4224, "165"},   {4225, "166"},   {4226, "170"},  {4227, "174"}, {4228, "175"},
                 {4229, "176"}, {4202, nullptr}, {4230, nullptr}, {4231, nullptr}};
    for (const Case& c : cases)
    {
        auto page = QMVTradeMakePage(c.id, QRect(0, 0, 760, 335));
        EXPECT_EQ(page->pageType(), c.action ? c.id : -1) << c.id;
        auto* query = dynamic_cast<QMVUIBaseSearchView*>(page.get());
        ASSERT_NE(query, nullptr) << c.id << ": a screen of its own or the plain query page";
        EXPECT_STREQ(query->Requester()->m_QuestInfo.m_action, c.action ? c.action : "") << c.id;
    }
    // Without a futures tab the futures ids are plain pages.
    QMVFuturesSetPagesOn(false);
    // Id 4204 had a screen of its own in the loop above, so the switch alone makes the difference.
    EXPECT_EQ(QMVTradeMakePage(4204, {})->pageType(), -1);
}

TEST_F(FuturesScreens, TheFormSitsBesideThePositionsWithoutOverlap)
{
    auto page = OrderPage();
    QMVUIBaseFuturesBSView* form = page->m_pDateView();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->geometry(), QRect(0, 0, 320, 335));
    EXPECT_EQ(page->gridView()->geometry().x(), 320);
    EXPECT_EQ(form->pageType(), 4204);
    // The pickers' markers at their artwork's size, 5 points in from the
    // right, clear of the centred kind.
    for (QMVUIImageButton* picker : {form->btBuySale, form->btKaiping})
    {
        const auto markers = picker->findChildren<QMVUIImageButton*>();
        ASSERT_EQ(markers.size(), 1);
        // The marker is 26 wide and ends 5 before the right edge, so it starts at width - 31.
        EXPECT_EQ(markers[0]->geometry(), QRect(picker->width() - 31, 2, 26, 26));
    }
}

TEST_F(FuturesScreens, APositionsContractGoesIntoTheFormAndIsChecked)
{
    auto page = OrderPage();
    QMVUIBaseFuturesBSView* form = page->m_pDateView();
    page->LoadPage();
    // The first row goes into the form by itself, without a tap, and the form then asks for the
    // contract check.
    Feed(*page->Requester(), {"Action=170", "ErrorNo=0", "StockIndex=0", "MaxCount=2"},
         "合约代码|买卖|总持仓\r\nIF2701|买入|2\r\nIF-701|卖出|1\r\n");
    EXPECT_EQ(form->tfHeYue->text(), QStringLiteral("IF2701"));
    EXPECT_TRUE(Has(Last(), "Action=171") && Has(Last(), "contract_code=IF2701")) << Last();
    // A code with another character than a letter or digit leaves the form as it is.
    sender.sent.clear();
    // IF-701 has six characters like a valid code, so it is the hyphen and not the length that
    // keeps it out.
    page->OnSelectLine(page.get(), 1);
    EXPECT_EQ(form->tfHeYue->text(), QStringLiteral("IF2701"));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(FuturesScreens, OnlyAnOpeningPriceAsksTheTradableQuantity)
{
    auto page = OrderPage();
    QMVUIBaseFuturesBSView* form = page->m_pDateView();
    CheckContract(form, "TS2703", "3");
    // Counts the quantity requests in the whole record, so a repeated one is noticed too.
    const auto asked = [&]
    {
        return std::count_if(sender.sent.begin(), sender.sent.end(),
                             [](const std::string& text) { return Has(text, "Action=160"); });
    };
    // The contract check has already asked for the quantity once. Without this the counts below
    // would not start from zero.
    sender.sent.clear();
    for (int kp : {1, 2})
    {
        Choose(form, 0, kp);
        // Each pass types a different price, so the second is a real edit as well. The full second
        // that follows gives a delayed request time to go out before the count.
        form->tfPrice->setNewString(kp == 1 ? QStringLiteral("101.3") : QStringLiteral("101.4"));
        qmv::Clock::advance(1000);
        EXPECT_EQ(asked(), 0) << kp;
    }
    Choose(form, 0, 0);
    form->tfPrice->setNewString(QStringLiteral("101.5"));
    qmv::Clock::advance(1000);
    ASSERT_EQ(asked(), 1);
    // The price typed as 101.5 goes out with the three decimals the contract check gave, and KC
    // stands for the opening chosen above.
    EXPECT_TRUE(Has(Last(), "futu_entrust_price=101.500") && Has(Last(), "futures_direction=KC")) << Last();
}

TEST_F(FuturesScreens, TheContractCheckSetsTheDecimalsAndAsksTheTradableQuantity)
{
    auto page = OrderPage();
    QMVUIBaseFuturesBSView* form = page->m_pDateView();
    // One character too few and one too many: five and seven, where the codes accepted in these
    // tests have six.
    for (const char* code : {"IF270", "IF27011"})
    {
        form->tfHeYue->setText(QString::fromUtf8(code));
        form->reFlush();
        EXPECT_EQ(messages.Take(), std::vector<std::string>{"请输入正确的期货合约代码！"}) << code;
    }
    EXPECT_TRUE(sender.sent.empty());

    form->tfHeYue->setNewString(QStringLiteral("TS2703"));
    form->reFlush();
    EXPECT_TRUE(Has(Last(), "Action=171") && Has(Last(), "contract_code=TS2703") && Has(Last(), "futu_exch_type=F4"))
        << Last();
    // An answer for another contract changes nothing.
    Checked(form, "IF2701", "1");
    // Still the 2 from before. Had the answer for IF2701 been taken, this would be 1.
    EXPECT_EQ(form->m_nDotValid, 2);
    Checked(form, "TS2703", "3");
    EXPECT_EQ(form->m_nDotValid, 3);
    EXPECT_EQ(form->getAccount, "F10000002");
    // The answer to the check sets off the next request by itself, and that request carries the
    // account just received.
    EXPECT_TRUE(Has(Last(), "Action=160") && Has(Last(), "FUNDACCOUNT=F10000002")) << Last();
    // In this reply Price holds the tradable quantity, which goes into the form as 12.
    Feed(*form->Requester(), {"Action=160", "ErrorNo=0", "Price=12"});
    EXPECT_EQ(form->tfCanUse->text(), "12");
    // A failed calculation shows 0 instead of leaving the former 12 in place, and the broker's
    // message is shown as well.
    Feed(*form->Requester(), {"Action=160", "ErrorNo=-1", "ErrorMessage=无法计算"});
    EXPECT_EQ(form->tfCanUse->text(), "0");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"无法计算"});

    // Editing the code drops the checked contract's account and quantity.
    form->tfHeYue->setNewString(QStringLiteral("AU2702"));
    EXPECT_TRUE(form->getAccount.empty());
    EXPECT_TRUE(form->tfCanUse->text().isEmpty());
    // The reply reports no error but names no contract, and the form treats that as an unknown
    // code.
    Feed(*form->Requester(), {"Action=171", "ErrorNo=0"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"该股票代码不存在。"});
}

TEST_F(FuturesScreens, TheConfirmedOrderGoesOutOnceAsShown)
{
    auto page = OrderPage();
    QMVUIBaseFuturesBSView* form = page->m_pDateView();
    // Each case lacks one input and has those checked before it, so the messages also fix the
    // order of the checks. A -1 leaves that kind empty; any other value gives buy or open.
    struct Check
    {
        const char* code;
        int bs;
        int kp;
        const char* price;
        const char* count;
        const char* message;
    } checks[] = {
        {"", 0, 0, "1", "1", "请输入合约号！"},          {"TS2703", -1, 0, "1", "1", "请选择买卖类型！"},
        {"TS2703", 0, -1, "1", "1", "请选择开平类型！"}, {"TS2703", 0, 0, "", "1", "请输入价格！"},
        {"TS2703", 0, 0, "1", "", "请输入手数！"},
    };
    for (const Check& c : checks)
    {
        form->tfHeYue->setNewString(QString::fromUtf8(c.code));
        form->tfBuySale->setText(c.bs < 0 ? QString() : QStringLiteral("买入"));
        form->tfKaiPing->setText(c.kp < 0 ? QString() : QStringLiteral("开仓"));
        form->tfPrice->setNewString(QString::fromUtf8(c.price));
        form->tfCount->setNewString(QString::fromUtf8(c.count));
        form->xiaDan();
        EXPECT_EQ(messages.Take(), std::vector<std::string>{c.message}) << c.message;
    }

    CheckContract(form, "TS2703", "3");
    Choose(form, 0, 0);
    form->tfPrice->setNewString(QStringLiteral("101.235"));
    form->tfCount->setNewString(QStringLiteral("2"));
    sender.sent.clear();
    form->xiaDan();
    ASSERT_TRUE(form->confirmation());
    const QString shown = form->confirmation()->message();
    EXPECT_TRUE(shown.contains(QStringLiteral("价格:101.235"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("买卖:买入")) && shown.contains(QStringLiteral("手数:2")));
    // Edits under the open box change nothing that goes.
    form->tfPrice->setNewString(QStringLiteral("99"));
    // Turns the order to sell and close while the box shows buy and open. The sent order must
    // still have entrust_bs=B and futures_direction=KC.
    Choose(form, 1, 1);
    form->xiaDan();
    form->confirmation()->answer(0);
    qmv::Clock::advance(200);
    std::vector<std::string> orders;
    // The edits may send requests of their own, so the orders are picked out by their action.
    // There must be exactly one, although the order was placed twice.
    for (const std::string& text : sender.sent)
        if (Has(text, "Action=168"))
            orders.push_back(text);
    ASSERT_EQ(orders.size(), 1u);
    for (const char* line : {"contract_code=TS2703", "futu_entrust_price=101.235", "entrust_amount=2", "entrust_bs=B",
                             "futures_direction=KC"})
        EXPECT_TRUE(Has(orders[0], line)) << line << "\n" << orders[0];
    Feed(*form->Requester(), {"Action=168", "ErrorNo=0", "ErrorMessage=委托已提交"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"委托已提交"});

    // A sell closing today's lots, cancelled and then a lapsed login: nothing goes.
    Choose(form, 1, 2);
    form->tfPrice->setNewString(QStringLiteral("101.3"));
    sender.sent.clear();
    form->xiaDan();
    // Button 1 cancels. The order is then placed anew, and this time the login ends before the box
    // is confirmed.
    form->confirmation()->answer(1);
    form->xiaDan();
    QMVServerListDeal::SetTradeLogState(0, 4);
    form->confirmation()->answer(0);
    qmv::Clock::advance(200);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LoggedOut});
    // Other requests may have gone out meanwhile, so each text is checked for not being an order
    // instead of expecting none at all.
    for (const std::string& text : sender.sent)
        EXPECT_FALSE(Has(text, "Action=168")) << text;
}

TEST_F(FuturesScreens, ARefusedOrderIsShownAndALostAnswerIsReported)
{
    auto page = OrderPage();
    QMVUIBaseFuturesBSView* form = page->m_pDateView();
    CheckContract(form, "IF2701", "1");
    Choose(form, 0, 0);
    form->tfPrice->setNewString(QStringLiteral("3850.2"));
    form->tfCount->setNewString(QStringLiteral("1"));
    form->xiaDan();
    form->confirmation()->answer(0);
    qmv::Clock::advance(200);
    Feed(*form->Requester(), {"Action=168", "ErrorNo=-1", "ErrorMessage=可用资金不足"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"可用资金不足"});

    // Places the order again without typing anything, so the inputs must have outlived the
    // refusal.
    form->xiaDan();
    form->confirmation()->answer(0);
    qmv::Clock::advance(200);
    // The order itself has been sent by now. Clearing the record means that any text after the
    // wait would be a repeat.
    sender.sent.clear();
    qmv::Clock::advance(60000);
    const std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    // The sender took this order, so a missing answer does not prove that it failed. The message
    // has to say that it may have gone through, or the customer might place it twice.
    EXPECT_NE(shown[0].find(QMVTradeText::MayHaveGone), std::string::npos) << shown[0];
    EXPECT_TRUE(sender.sent.empty()) << "nothing goes again by itself";
}
