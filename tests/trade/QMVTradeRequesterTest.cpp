#include "TradeFixture.h"
#include "net/QMVCCommDataManager.h"
#include "trade/QMVBuyAndSaleComm.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYChangePWComm.h"
#include "trade/QMVJYFundTradeComm.h"
#include "trade/QMVJYFuturesTradeComm.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVJYSearchComm.h"
#include "trade/QMVRZRQTradeComm.h"
#include "trade/QMVTradePageKind.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tradetest;

namespace
{

class Requesters : public ::testing::Test
{
protected:
    void SetUp() override { QMVExchangeDealRequest::SetSender(&sender); }
    void TearDown() override
    {
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
    }
    Sender sender;
    Messages messages;
    Screen screen;
};

// Delivers a reply in the same call, with no event loop. The parsed reply ends with the function,
// so whatever the requester needs later it must have copied.
void Feed(QMVBaseJYComm& requester, const QByteArray& text)
{
    const QMVCJyDataParse reply(text);
    requester.OnCommNotify(&reply, nullptr);
}

const std::string kGrid = "代码|名称|数量|可撤\r\n600000|浦发|100|1\r\n000001|平安|200|0\r\n";

} // namespace

TEST(QMVTradePageKind, Ranges)
{
    // The kinds overlap and do not follow the hundreds: 4561 is a withdrawal and a margin page at
    // once, 3706 counts as margin but 3708 does not, and 4201 is of no kind.
    struct Case
    {
        int page;
        bool withdraw, margin, third, multiBank, fund;
    } cases[] = {
        {3805, true, false, false, false, false},  {4561, true, true, false, false, false},
        {3706, false, true, false, false, false},  {3708, false, false, false, false, false},
        {4550, false, false, false, false, false}, {4602, false, true, false, false, false},
        {3901, false, false, true, false, false},  {3907, true, false, true, false, false},
        {3814, false, false, false, true, false},  {3821, false, false, false, false, false},
        {4000, false, false, false, false, true},  {4201, false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QMVTradePageKind::IsWithDraw(c.page), c.withdraw) << c.page;
        EXPECT_EQ(QMVTradePageKind::IsRZRQMsgType(c.page), c.margin) << c.page;
        EXPECT_EQ(QMVTradePageKind::IsSBJYMsgType(c.page), c.third) << c.page;
        EXPECT_EQ(QMVTradePageKind::IsDFBankJYMsgType(c.page), c.multiBank) << c.page;
        EXPECT_EQ(QMVTradePageKind::IsJJMsgType(c.page), c.fund) << c.page;
    }
}

TEST_F(Requesters, OnlyTheAddresseeTakesAReply)
{
    QMVJYSearchComm a, b;
    a.setm_pDelegate(&screen);
    Screen other;
    b.setm_pDelegate(&other);
    a.SetSearchSimple("117");
    b.SetSearchSimple("117");
    EXPECT_NE(a.m_nKey, b.m_nKey);
    // Both requesters asked for the same action, so the key is what tells whose reply this is; it
    // is handed to both, and b must leave it alone.
    const QByteArray reply = Text({"Action=117", Key(a), "ErrorNo=0"}, kGrid);
    Feed(a, reply);
    Feed(b, reply);
    EXPECT_EQ(screen.codes, std::vector<int>{QMVTradeCode::QueryPage});
    EXPECT_TRUE(other.codes.empty());
}

TEST_F(Requesters, TableDataAndTheFrozenColumn)
{
    QMVJYSearchComm query;
    query.setm_pDelegate(&screen);
    query.SetSearchSimple("152");
    // DrawFirstCol=1 makes 名称 the frozen column: its heading goes to m_nsTopLeftData and its cells
    // to m_ayFirstColData, leaving 数量 and 可撤 to scroll.
    Feed(query, Text({"Action=152", Key(query), "ErrorNo=0", "DrawFirstCol=1", "DrawIndex=3", "MaxCount=2"}, kGrid));
    EXPECT_EQ(query.m_nsTopLeftData, "名称");
    // Column 0 is also left out: m_nNotDrawIndex is still 0.
    EXPECT_EQ(query.m_ayHeaderData, (std::vector<std::string>{"数量", "可撤"}));
    EXPECT_EQ(query.m_ayFirstColData, (std::vector<std::string>{"浦发", "平安"}));
    EXPECT_EQ(query.m_ayScrollerData[0], (std::vector<std::string>{"100", "是"}));
    EXPECT_EQ(query.m_ayScrollerData[1], (std::vector<std::string>{"200", "否"}));
    EXPECT_EQ(query.m_nMaxCount, 2);
}

TEST_F(Requesters, ARaggedReplyLeavesTheTableTheWithdrawalReads)
{
    QMVJYSearchDRWTComm orders;
    orders.setm_pDelegate(&screen);
    // The reply to this page says which columns hold the account and the contract; a withdrawal
    // later reads the chosen row through those two indexes.
    orders.RequestWithDraw(3805);
    Feed(orders, Text({"Action=152", Key(orders), "ErrorNo=0", "AccountIndex=1", "ContactIndex=0", "MaxCount=2"},
                      "合同|股东|数量\r\nC1|A001|100\r\nC2|A001|200\r\n"));
    ASSERT_EQ(screen.codes.size(), 1u);
    // A reload whose second row lacks a cell, with other column indexes.
    Feed(orders, Text({"Action=152", Key(orders), "ErrorNo=0", "AccountIndex=2", "ContactIndex=1", "MaxCount=2"},
                      "合同|股东|数量\r\nC9|A001|900\r\nC8|A001\r\n"));
    EXPECT_EQ(screen.codes.size(), 1u) << "no table sent";
    // The indexes and the rows must change together or not at all. With the new indexes 2 and 1
    // over the old rows, row 1, C2|A001|200, would give 200 as the account and A001 as the
    // contract.
    EXPECT_EQ(orders.m_nContactIndex, 0);
    EXPECT_EQ(orders.m_nAccountIndex, 1);
    ASSERT_TRUE(orders.SetWithDrawRow(1, 0));
    EXPECT_STREQ(orders.m_pBatchWithDraw.m_contact, "C2");
    EXPECT_STREQ(orders.m_pBatchWithDraw.m_account, "A001");
}

TEST_F(Requesters, RefusalsNeverLookLikeSuccess)
{
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    Feed(order, Text({"Action=110", Key(order), "ErrorNo=-150906"}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-150906"});
    ASSERT_EQ(screen.codes, std::vector<int>{QMVTradeCode::OrderAnswer});
    // The screen hears of a refusal through the same code as a success, so the error number passed
    // along is what tells the two apart.
    EXPECT_EQ(screen.numbers, std::vector<double>{-150906});

    QMVJYSearchComm query;
    query.SetSearchSimple("117");
    Feed(query, Text({"Action=117", Key(query), "ErrorNo=-1", "ErrorMessage=无此股东"}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"无此股东"});

    // Without a message the box still says that it failed, and the number.
    Feed(order, Text({"Action=403", Key(order), "ErrorNo=-7"}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-7"});
    QMVBankCardTransComm transfer;
    Feed(transfer, Text({"Action=345", Key(transfer), "ErrorNo=-130002"}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-130002"});
}

// Each requester's screen logs the customer out on the three refusals that
// end the server's login, and on no other; the requester answers the event
// as before (the fund and futures ones 1, the others 0).
TEST_F(Requesters, AnEndedLoginLogsTheScreenOutOfEveryRequester)
{
    QMVBuyAndSaleComm order;
    QMVBankCardTransComm transfer;
    QMVJYChangePWComm password;
    QMVJYFundTradeComm fund;
    QMVJYFuturesTradeComm futures;
    QMVRZRQTradeComm margin;
    const struct
    {
        QMVBaseJYComm* requester;
        const char* action;
        unsigned answer;
    } cases[] = {
        {&order, "150", 0}, {&order, "110", 0},   {&transfer, "126", 0}, {&password, "112", 0},
        {&fund, "145", 1},  {&futures, "168", 1}, {&futures, "164", 1},  {&margin, "430", 0},
    };
    for (const auto& c : cases)
    {
        c.requester->setm_pDelegate(&screen);
        // One screen serves all the cases, so its count of logouts carries on from the case
        // before: three more for each one.
        int expected = screen.loggedOut;
        // The first three end the login; -204008 lies right beside them and must not, and neither
        // must -1.
        for (const char* error : {"-207001", "-204009", "-204007", "-204008", "-1"})
        {
            const std::string number = error;
            const QMVCJyDataParse reply(Text({"Action=" + std::string(c.action), Key(*c.requester), "ErrorNo=" + number,
                                              "ErrorMessage=请重新登录"}));
            EXPECT_EQ(c.requester->OnCommNotify(&reply, nullptr), c.answer) << c.action;
            if (number != "-204008" && number != "-1")
                ++expected;
            EXPECT_EQ(screen.loggedOut, expected) << c.action << " " << error;
            messages.Take();
        }
    }
}

TEST_F(Requesters, AnOrderGoesOutOnceAndNeverWaitsToBeResent)
{
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.setM_BuyOrSell(true);
    ASSERT_TRUE(order.OnSendBuySellData("600000", "A001", "1", *qmv::Decimal::Parse("10.50"),
                                        *qmv::Decimal::Parse("500"), "", "", 3803));
    ASSERT_EQ(sender.sent.size(), 1u);
    const QMVCJyDataParse sent{QByteArray::fromStdString(sender.sent[0])};
    EXPECT_TRUE(sent.IsAction("110"));
    EXPECT_EQ(sent.GetByName("Price")->View(), "10.50");
    EXPECT_EQ(sent.GetByName("Volume")->View(), "500");
    // Nothing is queued although an answer is awaited. A text left in the queue would go out with
    // the ready event below and place the order a second time.
    EXPECT_EQ(order.m_cSend, 0);
    EXPECT_EQ(order.m_cWaitRecvData, 1);
    EXPECT_EQ(screen.busy, 1);
    order.OnRequestData(0, nullptr); // the next ready event
    EXPECT_EQ(sender.sent.size(), 1u);
}

// One progress for one wait, while the overlay it raised stands: once that
// overlay is tapped away or replaced, the next request raises it again.
TEST_F(Requesters, AWaitWhoseOverlayWentRaisesItAgain)
{
    // Counts the overlays standing, apart from busy, and tells the requester through
    // HoldsProcessBar. Setting held to 0 thus removes the overlay without the requester having
    // stopped it.
    struct Holding : tradetest::Screen
    {
        void StarProcessBar(int kind) override
        {
            tradetest::Screen::StarProcessBar(kind);
            ++held;
        }
        void StopProcessBar() override
        {
            tradetest::Screen::StopProcessBar();
            held = std::max(0, held - 1);
        }
        bool HoldsProcessBar() const override { return held > 0; }
        int held = 0;
    } desk;
    QMVBaseJYComm requester;
    requester.setm_pDelegate(&desk);
    requester.OnSendDataStatus(false);
    requester.OnSendDataStatus(false);
    EXPECT_EQ(desk.busy, 1) << "a second request before the answer raises nothing";
    desk.held = 0; // the overlay is tapped away
    requester.OnSendDataStatus(false);
    // busy counts two raises because the first overlay went without a stop; held shows that one
    // stands.
    EXPECT_EQ(desk.busy, 2);
    EXPECT_EQ(desk.held, 1);
    requester.OnRecvDataStatus();
    EXPECT_EQ(desk.held, 0);
    requester.RemoveComm();
}

TEST_F(Requesters, AValueThatWouldBeCutToFitIsRefused)
{
    // Cut to its field, each would be another price, agreement, amount or
    // password than the one confirmed.
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.setM_BuyOrSell(true);
    const auto hundred = qmv::Decimal::FromUnits(100, 0);
    // This price has 20 characters, 11 digits before the point and 8 after it; the one at the end
    // of the test has 19 and is sent whole.
    EXPECT_FALSE(order.OnSendBuySellData("600000", "A001", "1", *qmv::Decimal::Parse("12345678901.12345678"), hundred,
                                         "", "", 3803));
    EXPECT_FALSE(order.OnSendBuySellData("600000", "A001", "1", qmv::Decimal::FromUnits(1000, 2), hundred, "1234567890",
                                         "77", 3903));
    QMVJYFundTradeComm funds;
    EXPECT_FALSE(funds.JJFundOUTTrade("000001", "01", std::string(32, '9'), QMVFundPage::OutPurchase));
    QMVJYChangePWComm password;
    // A login record keeps 63 characters of a password, so a new one of 64, if cut, would no
    // longer be the password typed.
    EXPECT_FALSE(password.ChangePW("111111", std::string(64, '7'), QMVPasswordKind::Trade, 0x1000, 3807));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(funds.m_strSending.IsEmpty());
    EXPECT_TRUE(password.m_strSending.IsEmpty());
    EXPECT_EQ(order.m_cWaitRecvData, 0);
    EXPECT_EQ(messages.Take(), std::vector<std::string>(4, QMVTradeText::TooLong));

    // What just fits goes out whole.
    ASSERT_TRUE(order.OnSendBuySellData("600000", "A001", "1", *qmv::Decimal::Parse("1234567890.12345678"), hundred, "",
                                        "", 3803));
    ASSERT_EQ(sender.sent.size(), 1u);
    const QMVCJyDataParse sent{QByteArray::fromStdString(sender.sent[0])};
    EXPECT_EQ(sent.GetByName("Price")->View(), "1234567890.12345678");
    order.RemoveComm();
}

TEST_F(Requesters, OrderKindsByPage)
{
    // The page and the side choose the action. On 4555 both sides send 400 and CREDITTYPE tells
    // them apart, 3 for a buy and 4 for a sale; a null credit means that line is not looked at.
    struct Case
    {
        int page;
        bool buy;
        const char* action;
        const char* credit;
    } cases[] = {
        {4558, true, "110", nullptr},  {4555, false, "400", "4"},    {4555, true, "400", "3"},
        {3849, false, "351", nullptr}, {3901, true, "178", nullptr}, {4559, true, "422", nullptr},
    };
    for (const Case& c : cases)
    {
        QMVBuyAndSaleComm order;
        order.setM_BuyOrSell(c.buy);
        sender.sent.clear();
        order.OnSendBuySellData("600000", "A001", "1", qmv::Decimal::FromUnits(1000, 2),
                                qmv::Decimal::FromUnits(100, 0), "", "", c.page);
        ASSERT_EQ(sender.sent.size(), 1u) << c.page;
        const QMVCJyDataParse sent{QByteArray::fromStdString(sender.sent[0])};
        EXPECT_TRUE(sent.IsAction(c.action)) << c.page << " " << sent.GetAction();
        if (c.credit)
        {
            EXPECT_EQ(sent.GetByName("CREDITTYPE")->View(), c.credit) << c.page;
        }
    }
}

TEST_F(Requesters, ALineBreakInAValueSendsNothing)
{
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.setM_BuyOrSell(true);
    EXPECT_FALSE(order.OnSendBuySellData("600000", "A001\r\nAction=110", "1", qmv::Decimal::FromUnits(1, 0),
                                         qmv::Decimal::FromUnits(100, 0), "", "", 3803));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::BadChars});
    EXPECT_EQ(order.m_cWaitRecvData, 0);

    QMVJYSearchDRWTComm orders;
    BatchWithdraw record{};
    std::strcpy(record.m_account, "A001");
    // In a withdrawal a contract with ; and , in it is refused as well, though there is no line
    // break here.
    std::strcpy(record.m_contact, "C1;,A002,C9");
    orders.setM_pBatchWithDraw(record);
    EXPECT_FALSE(orders.RequestWithDraw());
    EXPECT_TRUE(orders.m_strSending.IsEmpty());
    EXPECT_EQ(messages.Take().size(), 1u);
}

TEST_F(Requesters, ALostLinkEndsTheWaitAndSaysAnOrderMayHaveGone)
{
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.setM_BuyOrSell(false);
    order.OnSendBuySellData("600000", "A001", "1", qmv::Decimal::FromUnits(1, 0), qmv::Decimal::FromUnits(100, 0), "",
                            "", 3804);
    // The order has already gone to the sender, so the message must leave open whether it was
    // placed; the query further down was still held back and gets the plain text.
    order.OnTimeOut();
    EXPECT_EQ(order.m_cWaitRecvData, 0);
    EXPECT_EQ(screen.busy, 0);
    EXPECT_EQ(messages.Take(),
              std::vector<std::string>{std::string(QMVTradeText::LinkLost) + "\n" + QMVTradeText::MayHaveGone});

    // A query that never went out: the wait ends and the text is dropped;
    // the page can be asked for again.
    QMVJYSearchComm query;
    query.setm_pDelegate(&screen);
    query.m_nRequestRows = 10;
    query.RequestStock(3806);
    query.LoadPage();
    EXPECT_EQ(query.m_cWaitRecvData, 1);
    // Asked for twice during one wait, the page still gives one message at the timeout and leaves
    // no text queued.
    query.LoadPage();
    query.OnTimeOut();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LinkLost});
    EXPECT_TRUE(query.m_strSending.IsEmpty());
    EXPECT_EQ(query.m_cSend, 0);
    query.RemoveComm();
    EXPECT_TRUE(messages.Take().empty()) << "leaving shows nothing";
}

TEST_F(Requesters, ALateAnswerLeavesTheNextOrdersWaitAndProgress)
{
    QMVBuyAndSaleComm order;
    order.setm_pDelegate(&screen);
    order.setM_BuyOrSell(true);
    // Sends one order and returns its request number. The list is emptied first, so at(0) is the
    // order just sent; the number is what matches a reply to its order.
    const auto send = [&]
    {
        sender.sent.clear();
        EXPECT_TRUE(order.OnSendBuySellData("600000", "A001", "1", qmv::Decimal::FromUnits(1000, 2),
                                            qmv::Decimal::FromUnits(100, 0), "", "", 3803));
        const QMVCJyDataParse sent{QByteArray::fromStdString(sender.sent.at(0))};
        return std::string(sent.GetByName("Reqno")->View());
    };
    const std::string first = send();
    // Ends the first wait without an answer, so a second order goes out while the answer to the
    // first can still arrive.
    order.OnTimeOut();
    messages.Take();
    const std::string second = send();
    ASSERT_NE(first, second);
    EXPECT_EQ(screen.busy, 1);

    // The first order's answer comes late: the second still waits, with its
    // progress, and a lost answer to it is still said to may have gone.
    Feed(order, Text({"Action=110", Key(order), "Reqno=" + first, "ErrorNo=0", "ErrorMessage=委托成功"}));
    // The reply's Reqno is the first order's, not the one awaited, so the wait for money and the
    // overlay stay.
    EXPECT_TRUE(order.WaitIsMoney());
    EXPECT_EQ(screen.busy, 1);
    messages.Take();
    order.OnTimeOut();
    EXPECT_EQ(screen.busy, 0);
    EXPECT_EQ(messages.Take(),
              std::vector<std::string>{std::string(QMVTradeText::LinkLost) + "\n" + QMVTradeText::MayHaveGone});
    // An answer that comes after its wait has ended lowers nobody's progress.
    Feed(order, Text({"Action=110", Key(order), "Reqno=" + second, "ErrorNo=0"}));
    EXPECT_EQ(screen.busy, 0);

    send();
    // Without a Reqno there is nothing to compare, so the reply ends the wait that is open;
    // ignoring it would keep the order waiting until the timeout.
    Feed(order, Text({"Action=110", Key(order), "ErrorNo=0"}));
    EXPECT_FALSE(order.WaitIsMoney()) << "an answer without a request number is the answer";
    EXPECT_EQ(screen.busy, 0);
    order.RemoveComm();
}

TEST_F(Requesters, Paging)
{
    QMVJYSearchComm query;
    query.m_nRequestRows = 10;
    query.SetSearchSimple("113");
    // 25 rows in pages of 10 begin at rows 1, 11 and 21.
    query.m_nMaxCount = 25;
    query.NextPage();
    EXPECT_EQ(query.m_QuestInfo.m_nStartPos, 11);
    query.m_cWaitRecvData = 0;
    query.NextPage();
    EXPECT_EQ(query.m_QuestInfo.m_nStartPos, 21);
    // A page after 21 would begin at 31, beyond the 25 rows: the position stays, LastPage is
    // shown, and the next step back leads to 11.
    query.NextPage();
    query.BackPage();
    EXPECT_EQ(query.m_QuestInfo.m_nStartPos, 11);
    query.BackPage();
    // Already at row 1: FirstPage is shown and the position does not fall below it.
    query.BackPage();
    EXPECT_EQ(query.m_QuestInfo.m_nStartPos, 1);
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{QMVTradeText::LastPage, QMVTradeText::FirstPage}));
    query.RemoveComm();
}

TEST_F(Requesters, QueryActionsByPage)
{
    struct Case
    {
        void (QMVJYSearchComm::*request)(int);
        int page;
        const char* action;
    } cases[] = {
        {&QMVJYSearchComm::RequestStock, 4560, "415"},    {&QMVJYSearchComm::RequestStock, 4606, "387"},
        {&QMVJYSearchComm::RequestFund, 4564, "116"},     {&QMVJYSearchComm::RequestLSWT, 4020, "135"},
        {&QMVJYSearchComm::RequestLSWT, 4010, "135"},     {&QMVJYSearchComm::RequestLSCJ, 4587, "412"},
        {&QMVJYSearchComm::RequestWithDraw, 4561, "404"}, {&QMVJYSearchComm::RequestBankHis, 3819, "341"},
    };
    for (const Case& c : cases)
    {
        // A new requester for each case: since a page without the query keeps the former action, a
        // shared one could pass on the action of the case before.
        QMVJYSearchComm query;
        (query.*c.request)(c.page);
        EXPECT_STREQ(query.m_QuestInfo.m_action, c.action) << c.page;
    }
    QMVJYSearchComm query;
    query.RequestStock(3806);
    query.RequestLSWT(3829);
    EXPECT_STREQ(query.m_QuestInfo.m_action, "117") << "a page without the query keeps the former one";
}

TEST_F(Requesters, StockInquiryLadderAndTheChainedFundInquiry)
{
    QMVBuyAndSaleComm order;
    // Copies the inquiry out, since the result only points at it and its strings and slots are
    // checked after the callback.
    struct Inquiry : Screen
    {
        void DealGetTradeDataSucc(const QMVTradeResult& result) override
        {
            Screen::DealGetTradeDataSucc(result);
            if (result.m_pInquire)
                inquiry = *result.m_pInquire;
        }
        JYInquireStockResult inquiry;
    } inquiryScreen;
    order.setm_pDelegate(&inquiryScreen);
    order.setM_BuyOrSell(true);
    // The inquiry sends 150 alone. The reply, not the caller, sets off the fund inquiry 116, so
    // the second request appears with no further call.
    order.InquireStockData("600000", 3803);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_TRUE(QMVCJyDataParse(QByteArray::fromStdString(sender.sent[0])).IsAction("150"));
    Feed(order, Text({"Action=150", Key(order), "ErrorNo=0", "StockCode=600000", "Title=浦发银行", "Price=10.50",
                      "Volume=900", "BuySell=i0|i1|i2|i3|i4|i5"},
                     "股东|类型|可用\r\nA001|1|900\r\n"));
    EXPECT_EQ(inquiryScreen.inquiry.m_strTitle, "浦发银行");
    ASSERT_EQ(inquiryScreen.inquiry.m_ayAccounts.size(), 1u);
    EXPECT_STREQ(inquiryScreen.inquiry.m_ayAccounts[0].m_szCell2, "900");
    // The values of BuySell do not fill the slots in order: counted from zero, value 5 goes to
    // slot 8 and value 1 to slot 9, while slot 7 gets none and stays unset.
    EXPECT_EQ(inquiryScreen.inquiry.m_aySlots[8], "i5");
    EXPECT_EQ(inquiryScreen.inquiry.m_aySlots[9], "i1");
    EXPECT_FALSE(inquiryScreen.inquiry.m_aySlots[7].has_value());
    ASSERT_EQ(sender.sent.size(), 2u) << "one fund inquiry follows";
    EXPECT_TRUE(QMVCJyDataParse(QByteArray::fromStdString(sender.sent[1])).IsAction("116"));
}

TEST_F(Requesters, TransferAmountsAreSentExactly)
{
    QMVCardBankTransform model;
    model.SetAccount("880001");
    // Neither amount has an exact binary form: through a float they would come out as
    // 1234567.875000 and 999.989990.
    for (const auto& [typed, line] :
         {std::pair{"1234567.89", "BANKVOLUME=1234567.890000"}, std::pair{"999.99", "BANKVOLUME=999.990000"}})
    {
        model.SetTransferVolume(*qmv::Decimal::Parse(typed));
        const std::string text(model.MakeStrBankToDealer(3810).View());
        EXPECT_NE(text.find(std::string(line) + "\r\n"), std::string::npos) << text;
        EXPECT_EQ(text.rfind("ACTION=126\r\n", 0), 0u);
    }
    // One bad value empties the whole text, so no request with a part missing can be made of it.
    model.SetBankPassword("12\r\n34");
    EXPECT_TRUE(model.MakeStrBankToDealer(3810).IsEmpty());
    model.SetBankPassword("1234");
    const std::string balance(model.MakeStrQueryBalance(3810).View());
    // No currency has been chosen, so MONEYTYPE goes out as 0.
    EXPECT_NE(balance.find("MONEYTYPE=0\r\n"), std::string::npos);
}

TEST_F(Requesters, BankModelFromAReply)
{
    QMVCardBankTransform model;
    // The reply names only the account and amount columns; bank code, name, currency code,
    // currency and password are read from columns 0 to 4.
    const QMVCJyDataParse reply(Text({"Action=100", "ErrorNo=0", "fundaccountIndex=5", "AvailableIndex=6"},
                                     "码|行|币码|币|密|帐|额\r\n01|工行|0|人民币|0|F1|100\r\n"
                                     "|工行|1|美元|1|F1|20\r\n02|工行|1|美元|1|F2|30\r\n"));
    model.SaveBankToDealerInfo(&reply, true);
    EXPECT_TRUE(model.HaveBankInfo());
    EXPECT_EQ(model.m_saBankList, std::vector<std::string>{"工行"});
    // The first code stands: neither the empty one in the second row nor 02 in the third replaces
    // it.
    EXPECT_EQ(model.m_mapBankNameToNo["工行"], "01");
    EXPECT_EQ(model.GetMoneyListByBank("工行")->size(), 3u);
    // The first row's 0 decides, though the later rows have 1. A bank the model does not know
    // counts as one that asks for a password.
    EXPECT_FALSE(model.IsShowBankPW("工行"));
    EXPECT_TRUE(model.IsShowBankPW("建行"));
    ASSERT_NE(model.GetAvailableVolume("美元", "工行", "F2"), nullptr);
    EXPECT_EQ(*model.GetAvailableVolume("美元", "工行", "F2"), "30");
    EXPECT_EQ(*model.GetAvailableVolume("美元", "工行"), "20") << "the first row wins";
    EXPECT_TRUE(model.GetAccountListByBankMoney("建行", "美元").empty());

    // F1 banks with 建行 in dollars only: in yuan 建行 has F2 alone.
    const QMVCJyDataParse two(Text({"Action=340", "ErrorNo=0", "bankIndex=0", "banknameIndex=1", "CurrencyCodeIndex=2",
                                    "CurrencyIndex=3", "fundaccountIndex=4"},
                                   "码|行|币码|币|帐\r\n01|工行|0|人民币|F1\r\n02|建行|1|美元|F1\r\n"
                                   "02|建行|0|人民币|F2\r\n"));
    model.SaveBankToDealerInfo(&two, false);
    EXPECT_EQ(model.GetAccountListByBankMoney("建行", "人民币"), std::vector<std::string>{"F2"});
    EXPECT_EQ(model.GetMoneyListByBankAccount("建行", "F1"), std::vector<std::string>{"美元"});
    EXPECT_EQ(model.GetBankListByMoneyAccount("人民币", "F1"), std::vector<std::string>{"工行"});
}

TEST_F(Requesters, ALoginsBanksFillTheModelOfItsKind)
{
    const std::string grid = "码|行|币码|币|密\r\n01|工行|0|人民币|1\r\n";
    struct Case
    {
        // The list points at an array that lives as long as cases, being initialised inside it; a
        // Case copied elsewhere would not keep that array alive.
        std::initializer_list<std::string> lines;
        // Action=100 fills the stock model and 104 the margin one; CreditFund=1 makes a 100 fill
        // both.
        bool stock, margin;
    } cases[] = {
        {{"Action=100", "ErrorNo=0"}, true, false},
        // A credit account's stock login: its margin side trades under it.
        {{"Action=100", "ErrorNo=0", "CreditFund=1"}, true, true},
        {{"Action=104", "ErrorNo=0"}, false, true},
    };
    for (const Case& c : cases)
    {
        QMVJYLoginInfo login;
        const QMVCJyDataParse reply(Text(c.lines, grid));
        QMVJYLoginInfo::SaveBankToDealerInfo(&login, &reply);
        EXPECT_EQ(login.m_pBDTranseInfo->HaveBankInfo(), c.stock) << *c.lines.begin();
        EXPECT_EQ(login.m_pBDTranseInfoRZRQ->HaveBankInfo(), c.margin) << *c.lines.begin();
    }
}

TEST_F(Requesters, TransferRepliesAndAnEndedLogin)
{
    QMVCardBankTransform model;
    // The request without a model argument uses this global, which points at a local here; it is
    // set back to null before the model ends, and the request is then refused.
    g_pBDTranseInfo = &model;
    QMVBankCardTransComm transfer;
    transfer.setm_pDelegate(&screen);
    model.SetKey(transfer.m_nKey);
    model.SetTransferVolume(*qmv::Decimal::Parse("100"));
    ASSERT_TRUE(transfer.RequestBankToDealer(3810));
    EXPECT_EQ(transfer.m_cWaitRecvData, 1);
    // The transfer is still queued, so the message does not say that it may have gone; its text is
    // dropped, lest a later connection send it unasked.
    transfer.OnTimeOut();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LinkLost}) << "it never left: no link";
    EXPECT_TRUE(transfer.m_strSending.IsEmpty());

    Feed(transfer, Text({"Action=128", Key(transfer), "ErrorNo=0", "BankAmount=5000.25"}));
    EXPECT_EQ(screen.codes, std::vector<int>{QMVTradeCode::BankBalance});
    // Once a transfer has gone through, the amounts asked for before are
    // asked for again.
    transfer.RequestQueryBalanceEx(&model);
    Feed(transfer, Text({"Action=194", Key(transfer), "ErrorNo=0"}));
    // The query has been answered, so the wait of 1 further down can come only from the repeat
    // after the transfer.
    EXPECT_EQ(transfer.m_cWaitRecvData, 0);
    Feed(transfer, Text({"Action=126", Key(transfer), "ErrorNo=0", "ErrorMessage=转账成功"}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"转账成功"});
    EXPECT_STREQ(transfer.m_QuestInfo.m_action, "194");
    EXPECT_EQ(transfer.m_cWaitRecvData, 1);
    // Leaving ends the wait but keeps the screen: a reply handed in directly still shows its
    // message and logs out.
    transfer.RemoveComm();
    Feed(transfer, Text({"Action=126", Key(transfer), "ErrorNo=-204009"}));
    EXPECT_EQ(screen.loggedOut, 1);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-204009"});
    g_pBDTranseInfo = nullptr;
    EXPECT_FALSE(transfer.RequestBankToDealer(3810));
    transfer.RemoveComm();
}

TEST_F(Requesters, DatesAndTheReloadAfterACollection)
{
    QMVJYSearchComm query;
    query.m_nRequestRows = 10;
    // The start, 1 December, is after the end, 30 November: BadDate is shown, yet the action and
    // the search type are kept.
    query.SetSearchExtand("115", 20261201, 20261130);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::BadDate});
    EXPECT_STREQ(query.m_QuestInfo.m_action, "115");
    EXPECT_EQ(query.m_nSearchType, 1);
    // Stands for the second page of 10 rows. The collection's answer, 343, then asks for the list
    // again from its start.
    query.m_nStartPos = 11;
    Feed(query, Text({"Action=343", Key(query), "ErrorNo=0", "ErrorMessage=归集成功"}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"归集成功"});
    EXPECT_EQ(query.m_QuestInfo.m_nStartPos, 0) << "the first page again";
    EXPECT_EQ(query.m_cWaitRecvData, 1);
    query.RemoveComm();
}
