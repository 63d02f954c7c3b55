// How the fund requester reads its replies, and which text each page sends.
#include "TradeFixture.h"
#include "net/QMVCCommDataManager.h"
#include "trade/QMVJYFundTradeComm.h"
#include "trade/QMVJYLoginInfo.h"

#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

struct Desk : Screen
{
    void DealGetTradeDataSucc(const QMVTradeResult& result) override
    {
        // Texts are replaced with each result, while the codes recorded by the base keep adding
        // up. A null text becomes an empty string, so the later ones keep their positions.
        Screen::DealGetTradeDataSucc(result);
        texts.clear();
        for (const QMVCHqDataBuffer* text : result.m_ayTexts)
            texts.emplace_back(text ? std::string(text->View()) : std::string());
    }
    std::vector<std::string> texts;
};

class FundRequester : public ::testing::Test
{
protected:
    void SetUp() override { funds.setm_pDelegate(&desk); }
    void TearDown() override
    {
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
    }
    // Passes a reply straight to the requester, without a connection. The grid is announced by its
    // length in bytes, since its own line breaks could not mark its end.
    void Feed(std::initializer_list<std::string> lines, const std::string& grid = {})
    {
        std::vector<std::string> all{Key(funds)};
        all.insert(all.end(), lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : all)
            text += line + "\r\n";
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply(QByteArray::fromStdString(text));
        funds.OnCommNotify(&reply, nullptr);
    }
    std::string Sent() const { return std::string(funds.m_strSending.View()); }

    QMVJYFundTradeComm funds;
    Desk desk;
    Messages messages;
};

TEST_F(FundRequester, AFundReplyOfTwoRowsReportsTheSecond)
{
    // The index lines say which cell holds what: JJMCIndex=1 finds 乙, PriceIndex=2 finds 2.0000
    // and JJDMIndex=0 finds 050002. The texts come out in a fixed order with the code last,
    // whatever the order of the columns. Cells 5 and 6 of the second row are empty, which shows as
    // an empty text and the number -1.
    Feed({"Action=145", "ErrorNo=0", "JJMCIndex=1", "PriceIndex=2", "JJStateIndex=3", "JJGSDM=4", "JJDMIndex=0",
          "JJFXJBIndex=5", "FXJBNameIndex=6"},
         "代码|名称|净值|状态|公司|等级|风险\r\n050001|甲|1.0000|正常|001|3|中\r\n050002|乙|2.0000|暂停|002||\r\n");
    ASSERT_EQ(desk.codes, std::vector<int>{QMVTradeCode::StockInquiry});
    EXPECT_EQ(desk.texts, (std::vector<std::string>{"乙", "2.0000", "暂停", "002", "", "050002"}));
    EXPECT_EQ(desk.numbers, std::vector<double>{-1});

    // A grid with nothing but its title row counts as no data: a message is shown and no further
    // result is reported.
    Feed({"Action=145", "ErrorNo=0", "JJMCIndex=1"}, "代码|名称\r\n");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"后台没有返回Grid0数据，无法交易！"});
    EXPECT_EQ(desk.codes.size(), 1u);
}

TEST_F(FundRequester, UsableAmountsComeOnlyFromTheColumnsNamed)
{
    // The grid has a 可用 column, but a column is found by its index line and not by its title, so
    // nothing is reported.
    Feed({"Action=132", "ErrorNo=0"}, "币种|余额|可用\r\n人民币|10|9.50\r\n");
    EXPECT_TRUE(desk.codes.empty()) << "no UsableIndex";
    Feed({"Action=132", "ErrorNo=0", "UsableIndex=2"}, "币种|余额|可用\r\n人民币|10|9.50\r\n");
    EXPECT_EQ(desk.texts, std::vector<std::string>{"9.50"});

    // The page decides the query: 4003 asks with action 137 and 4006 with 117. The amount wanted
    // is that of the row holding the code asked for, so 050002 gives 25.5 and not the 10 of the
    // first row.
    funds.JJInquireFundCanUse("050002", 4003);
    EXPECT_NE(Sent().find("Action=137\r\n"), std::string::npos);
    Feed({"Action=137", "ErrorNo=0", "JJDMIndex=0", "JJKYIndex=2"},
         "代码|份额|可用\r\n050001|10|10\r\n050002|30|25.5\r\n");
    EXPECT_EQ(desk.codes.back(), QMVFundTradeCode::FundShares);
    EXPECT_EQ(desk.texts, std::vector<std::string>{"25.5"});

    funds.JJInquireFundCanUse("510010", 4006);
    EXPECT_NE(Sent().find("Action=117\r\n"), std::string::npos);
    Feed({"Action=117", "ErrorNo=0", "StockIndex=0", "KYIndex=1"}, "代码|可用\r\n600000|100\r\n510010|300\r\n");
    EXPECT_EQ(desk.codes.back(), QMVFundTradeCode::HoldingUsable);
    EXPECT_EQ(desk.texts, std::vector<std::string>{"300"});
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(FundRequester, EachPageSendsItsOwnAction)
{
    // The amount is the same in each case, but the field it travels in depends on the page: MONEY,
    // Price or VOLUME.
    struct Case
    {
        int page;
        bool onExchange;
        const char* action;
        const char* amountLine;
    } cases[] = {
        {4001, false, "144", "MONEY=100.5"}, {4051, false, "144", "MONEY=100.5"}, {4002, false, "139", "MONEY=100.5"},
        {4053, false, "140", "Price=100.5"}, {4004, true, "146", "VOLUME=100.5"}, {4006, true, "148", "VOLUME=100.5"},
    };
    for (const Case& c : cases)
    {
        if (c.onExchange)
            funds.JJFundINTrade("510010", "1.000", "100.5", "A1", "1", c.page);
        else
            funds.JJFundOUTTrade("050001", "001", "100.5", c.page);
        EXPECT_NE(Sent().find(std::string("Action=") + c.action + "\r\n"), std::string::npos) << c.page;
        EXPECT_NE(Sent().find(std::string(c.amountLine) + "\r\n"), std::string::npos) << c.page;
        // Page 4006 is given a price too, yet only 4004 may send one. The search minds case, so
        // the Price= line of page 4053 does not count.
        EXPECT_EQ(Sent().find("PRICE=1.000") != std::string::npos, c.page == 4004) << c.page;
        funds.RemoveComm();
    }
}

TEST_F(FundRequester, TheRiskLevelOfTheLastRowIsKeptOnTheLogin)
{
    QMVJYLoginInfo login;
    // The global points at a local object, so it is set back to null right after the reply, before
    // that object goes out of scope.
    g_curJYLoginInfo = &login;
    Feed({"Action=189", "ErrorNo=0", "KHFXJBIndex=0", "KHFXJBNameIndex=1"},
         "等级|名称\r\n1|保守\r\n2|稳健\r\n4|积极\r\n");
    g_curJYLoginInfo = nullptr;
    // Three rows come in and each could set the level; the last one, 4 with 积极, is the one that
    // stays.
    EXPECT_EQ(login.m_FundTradefxjb, 4);
    EXPECT_EQ(login.m_FundTradefxmc, "积极");
    EXPECT_EQ(desk.codes, std::vector<int>{QMVFundTradeCode::RiskLevel});
}

TEST_F(FundRequester, RefusalsAreShownAndThoseThatEndTheLoginLogOut)
{
    // An ordinary error is only shown, with its number when the reply brings no message. The
    // number -204009 also logs out. Neither of them reports a result, so the codes stay empty.
    Feed({"Action=139", "ErrorNo=-5"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-5"});
    Feed({"Action=145", "ErrorNo=-204009", "ErrorMessage=会话已结束"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"会话已结束"});
    EXPECT_EQ(desk.loggedOut, 1);
    EXPECT_TRUE(desk.codes.empty());
}

} // namespace
