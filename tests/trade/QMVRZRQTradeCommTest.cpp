// What the margin requester sends for the repayment, the collateral transfer
// and a vote, and how it reads the credit replies.
#include "trade/QMVRZRQTradeComm.h"

#include "TradeFixture.h"
#include "net/QMVCCommDataManager.h"

#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

// Copies what a result points at into values the test can compare once the callback has returned.
// A null pointer becomes an empty container or string, so nothing of an earlier reply stays in
// view.
struct Desk : Screen
{
    void DealGetTradeDataSucc(const QMVTradeResult& result) override
    {
        Screen::DealGetTradeDataSucc(result);
        rows = result.m_pRows ? *result.m_pRows : std::vector<std::vector<std::string>>{};
        cells = result.m_pCells ? *result.m_pCells : std::vector<std::string>{};
        texts.clear();
        for (const QMVCHqDataBuffer* text : result.m_ayTexts)
            texts.emplace_back(text ? std::string(text->View()) : std::string());
        accounts.clear();
        title = result.m_pInquire ? result.m_pInquire->m_strTitle : std::string();
        if (result.m_pInquire)
            for (const auto& row : result.m_pInquire->m_ayAccounts)
                accounts.push_back(std::string(row.m_szCell0) + "/" + row.m_szCell1 + "/" + row.m_szCell2);
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> cells, texts, accounts;
    std::string title;
};

class MarginRequester : public ::testing::Test
{
protected:
    void SetUp() override
    {
        credit.setm_pDelegate(&desk);
        QMVExchangeDealRequest::SetSender(&sender);
    }
    void TearDown() override
    {
        // The static sender pointer is cleared while the fixture's sender is still alive; it would
        // otherwise point at a destroyed member.
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
    }
    // Builds a reply addressed to this requester: its key line first, then the given lines, then
    // the grid with its length ahead of it.
    void Feed(std::initializer_list<std::string> lines, const std::string& grid = {})
    {
        std::vector<std::string> all{Key(credit)};
        all.insert(all.end(), lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : all)
            text += line + "\r\n";
        // The length counts bytes, not characters: the grid 类型|帐号|数量 with the row 1|E7|100 has 20
        // characters, line ends included, but 32 bytes in UTF-8, so the line reads GridData=32.
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply(QByteArray::fromStdString(text));
        credit.OnCommNotify(&reply, nullptr);
    }
    std::string Waiting() const { return std::string(credit.m_strSending.View()); }
    static qmv::Decimal Dec(const char* text) { return *qmv::Decimal::Parse(text); }

    QMVRZRQTradeComm credit;
    Desk desk;
    Sender sender;
    Messages messages;
};

TEST_F(MarginRequester, AVoteGoesAtOnceWithTheTypedValuesExactly)
{
    ASSERT_TRUE(credit.doVoting("600000", "E7", "1", Dec("1234567.89"), Dec("999.99"), 8));
    ASSERT_EQ(sender.sent.size(), 1u);
    const std::string& text = sender.sent[0];
    // rfind from position 0 can match at the start alone, so this checks the order of the leading
    // lines and leaves open whatever follows them.
    EXPECT_EQ(text.rfind("Action=440\r\nStockCode=600000\r\nWTAccountType=1\r\nWTAccount=E7\r\n"
                         "Price=1234567.89\r\nVolume=999.990000\r\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(text.find("Direction="), std::string::npos);
    // Both checks matter to the timeout below: the request has left and its wait counts as one for
    // money, so the message adds that it may have gone through.
    EXPECT_TRUE(credit.WaitIsMoney());
    EXPECT_TRUE(Waiting().empty()) << "never sent again by itself";
    // Its answer lost: the customer hears that it may have gone through.
    credit.OnTimeOut();
    EXPECT_EQ(messages.Take(),
              std::vector<std::string>{std::string(QMVTradeText::LinkLost) + "\n" + QMVTradeText::MayHaveGone});
    EXPECT_EQ(sender.sent.size(), 1u);
    // A price typed as 5 goes with two decimals.
    ASSERT_TRUE(credit.doVoting("600000", "E7", "1", Dec("5"), Dec("1"), 8));
    EXPECT_NE(sender.sent[1].find("Price=5.00\r\nVolume=1.000000\r\n"), std::string::npos);
    EXPECT_FALSE(credit.doVoting("600000", "", "1", Dec("1"), Dec("1"), 8));
    EXPECT_EQ(sender.sent.size(), 2u);
}

TEST_F(MarginRequester, TheRepaymentAndTheTransferWriteTheirLinesAndRefuseWhatCannotStand)
{
    // Unlike the vote, the repayment is held for sending, so its text is read from the requester
    // and not from the sender.
    ASSERT_TRUE(credit.doFundReturn("20000001", Dec("1234567.89"), "0"));
    EXPECT_EQ(Waiting().rfind("Action=421\r\nAccount=20000001\r\nVOLUME=1234567.89\r\nMoneyType=0\r\nIphoneKey=", 0),
              0u)
        << Waiting();
    // Two refusals but one message: the empty account shows nothing, and the line break shows
    // BadChars. Let through, that value would have put a second Action line, 430, into a
    // repayment.
    EXPECT_FALSE(credit.doFundReturn("", Dec("1"), "0"));
    EXPECT_FALSE(credit.doFundReturn("20000001", Dec("1"), "0\r\nAction=430"));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::BadChars});

    ASSERT_TRUE(credit.doRequestRZRQHZ("600000", "20000001", "1", "E7", "", "A7", "500", 1));
    EXPECT_EQ(Waiting().rfind("Action=430\r\nAccount=20000001\r\nStockCode=600000\r\nWTACCOUNTTYPE=1\r\n"
                              "WTACCOUNT=E7\r\nPWTACCOUNT=A7\r\nDirection=1\r\nVolume=500\r\n",
                              0),
              0u)
        << Waiting();
    // A text of 300 characters is refused whole with a message, not cut to fit.
    EXPECT_FALSE(credit.doRequestRZRQHZ("600000", std::string(300, '1'), "", "", "", "", "1", 2));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"输入内容过长，本次请求未发送。"});
}

TEST_F(MarginRequester, AFundsRowWithoutACurrencyIsLeftOutOfBothLists)
{
    // The index lines give columns counted from zero. The second row has no cell 1, the currency,
    // and is dropped from the cells and the rows alike; so both lists keep the same order, and
    // rows[1] is the dollar row, whose cell 2 is 1.
    Feed({"Action=406", "ErrorNo=0", "ZJAccountIndex=0", "CurrencyIndex=1", "MoneyTypeCode=2", "KYIndex=3",
          "ZFZIndex=4"},
         "帐号|币种|代码|可用|需还\r\n20000001|人民币|0|100.00|50.00\r\n20000001\r\n20000001|美元|1|0.00|0.00\r\n");
    ASSERT_EQ(desk.codes, std::vector<int>{QMVTradeCode::FundInquiry});
    EXPECT_EQ(desk.cells, (std::vector<std::string>{"人民币", "美元"}));
    ASSERT_EQ(desk.rows.size(), 2u);
    EXPECT_EQ(desk.rows[1][2], "1");
    EXPECT_EQ(credit.m_nMoneyType, 2);
    EXPECT_EQ(credit.m_nZFZIndex, 4);
    EXPECT_EQ(credit.m_nMoneyUsableIndex, -1) << "a column the reply does not name stays as it was";

    // A later reply that names no columns is read by the former ones.
    Feed({"Action=406", "ErrorNo=0"}, "帐号|币种\r\n20000001|港币\r\n");
    EXPECT_EQ(desk.cells, std::vector<std::string>{"港币"});
}

TEST_F(MarginRequester, AnInquiryForAnotherCodeIsDroppedAndOneWithoutANameSaysSo)
{
    // The requester compares this code with the one in a reply, so the answer for 600001 reaches
    // no screen and the one for 600000 does.
    credit.doInquireStockEx("600000");
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].rfind("Action=429\r\nCREDITTYPE=2\r\n", 0), 0u);
    Feed({"Action=429", "ErrorNo=0", "StockCode=600001", "Title=别的"}, "类型|帐号|数量\r\n1|E7|100\r\n");
    EXPECT_TRUE(desk.codes.empty());
    Feed({"Action=429", "ErrorNo=0", "StockCode=600000", "Title=浦发"}, "类型|帐号|数量\r\n1|E7|100\r\n");
    ASSERT_EQ(desk.codes, std::vector<int>{QMVTradeCode::StockInquiry});
    EXPECT_EQ(desk.numbers, std::vector<double>{2});
    EXPECT_EQ(desk.accounts, std::vector<std::string>{"1/E7/100"});
    Feed({"Action=151", "ErrorNo=0", "StockCode=600000"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"该股票代码不存在。"});

    credit.doInquireStock("");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请输入正确的证券代码！"});
    EXPECT_EQ(sender.sent.size(), 1u);
}

TEST_F(MarginRequester, TheUsableQuantityIsTheCodesRowAndLargeOnesAreShownInYi)
{
    const struct
    {
        const char* quantity;
        // 亿 is 100000000: 250000000 is shown as 2.5000亿, with four decimals, while exactly
        // 100000000 is still written out in full.
        const char* shown;
    } cases[] = {{"100000000", "100000000"}, {"250000000", "2.5000亿"}, {"1200", "1200"}};
    // Sets the code whose row is looked for in the replies below; 600001 stands first in the grid,
    // so taking the first row would show 7.
    credit.doInquireStock("600000");
    for (const auto& c : cases)
    {
        Feed({"Action=403", "ErrorNo=0", "StockIndex=0", "KYIndex=2"},
             std::string("代码|名称|可用\r\n600001|别的|7\r\n600000|浦发|") + c.quantity + "\r\n");
        EXPECT_EQ(desk.texts, std::vector<std::string>{c.shown}) << c.quantity;
    }
    Feed({"Action=117", "ErrorNo=0", "StockIndex=0", "StockNumIndex=1"}, "代码|数量\r\n600001|7\r\n");
    // No row has the code, so the text is empty and not the 7 of another stock. A null text would
    // read the same here.
    EXPECT_EQ(desk.texts, std::vector<std::string>{""});
    credit.doSendCCQueryStock("600000", 1);
    EXPECT_EQ(Waiting().rfind("StockCode=600000\r\nAction=403\r\n", 0), 0u) << Waiting();
}

TEST_F(MarginRequester, ARefusalAlwaysShowsAndALoginEndingOneLogsOut)
{
    // No request is out: a reply with this requester's key is enough. Without an ErrorMessage the
    // box gives the number itself.
    Feed({"Action=421", "ErrorNo=-1"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-1"});
    Feed({"Action=430", "ErrorNo=-204009", "ErrorMessage=会话已结束"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"会话已结束"});
    EXPECT_EQ(desk.loggedOut, 1);
    Feed({"Action=421", "ErrorNo=0", "ErrorMessage=还款成功"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"还款成功"});
}

} // namespace
