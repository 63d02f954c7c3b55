// The password-change requester and the requests beside trading.
#include "TradeFixture.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Clock.h"
#include "trade/QMVJYChangePWComm.h"
#include "trade/QMVJYOtherComm.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

// Needs no connection: a test reads the request a method has put together from m_strSending, then
// hands a made-up reply straight to OnCommNotify and checks what reached the messages and the
// screen.
class OtherRequests : public ::testing::Test
{
protected:
    // Runs after the test body has ended, so requesters local to the body are already destroyed
    // here, while the fixture's own messages and screen still live.
    void TearDown() override
    {
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
    }
    static void Feed(QMVBaseJYComm& requester, std::initializer_list<std::string> lines, const std::string& grid = {})
    {
        std::vector<std::string> all{Key(requester)};
        all.insert(all.end(), lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : all)
            text += line + "\r\n";
        // The length is in bytes, not characters: 预留信息 plus CRLF is 4 × 3 + 2 = 14 in UTF-8. With
        // an empty grid there is no GridData line at all.
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply{QByteArray::fromStdString(text)};
        requester.OnCommNotify(&reply, nullptr);
    }
    static std::string Sent(const QMVBaseJYComm& requester) { return std::string(requester.m_strSending.View()); }

    Messages messages;
    Screen screen;
};

struct Results : Screen
{
    // Values are copied out of the result, so checks made after the call do not lean on its
    // pointers. An answer without texts or rows leaves the earlier lastText and rows standing, so
    // the codes must be checked too to know that a new answer came.
    void DealGetTradeDataSucc(const QMVTradeResult& result) override
    {
        Screen::DealGetTradeDataSucc(result);
        if (!result.m_ayTexts.empty() && result.m_ayTexts.back())
            lastText = std::string(result.m_ayTexts.back()->View());
        if (result.m_pRows)
            rows = *result.m_pRows;
    }
    std::string lastText;
    std::vector<std::vector<std::string>> rows;
};

} // namespace

TEST(QMVJYChangePWComm, KindWords)
{
    // On page 3807, kinds 1 and 2 give a market part plus a kind part: market 0x1000 gives 0x100
    // and kind 1 gives 2, hence 0x102. A market or kind that is not recognised adds nothing, so
    // 0x2000 leaves 2 and kind 7 leaves 0x100. Kind 3 gives 4 and kind 0 gives 0xFF00 on either
    // page listed.
    struct Case
    {
        int kind, market, page, word;
    } cases[] = {
        {1, 0x4000, 3807, 0x202},  {1, 0x1000, 3807, 0x102}, {2, 0x1000, 3807, 0x101}, {1, 0x4000, 4585, 0x400},
        {2, 0x1000, 4585, 0x800},  {3, 0x1000, 3807, 4},     {3, 0x1000, 4585, 4},     {0, 0x1000, 4585, 0xFF00},
        {0, 0x4000, 3807, 0xFF00}, {1, 0x2000, 3807, 2},     {7, 0x1000, 3807, 0x100}, {7, 0x1000, 4585, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QMVJYChangePWComm::KindWord(c.kind, c.market, c.page), c.word)
            << c.kind << " " << c.market << " " << c.page;
}

TEST_F(OtherRequests, APasswordChangeGoesOutOnceAndOnlyATradePasswordChangeLogsOut)
{
    QMVJYChangePWComm change;
    change.setm_pDelegate(&screen);
    ASSERT_TRUE(change.ChangePW("111111", "654321", 1, 0x1000, 3807));
    const std::string text = Sent(change);
    // PASSWORDTYPE is not the kind passed in: kind 1 goes out as 2, and kind 2, further down, as
    // 1. The low digits of KindWord on page 3807 are crossed in the same way.
    for (const char* line : {"Action=112\r\n", "PASSWORDTYPE=2\r\n", "password=111111\r\n", "NewPassword=654321\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    EXPECT_EQ(change.m_cSend, 1);
    // The busy count goes up with the request and must be back at 0 once the reply is in.
    EXPECT_EQ(screen.busy, 1);

    Feed(change, {"Action=112", "ErrorNo=0", "ErrorMessage=密码已修改"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"密码已修改"});
    EXPECT_EQ(screen.loggedOut, 1) << "the new trade password is the one to log in with";
    EXPECT_EQ(screen.busy, 0);

    // A funds password keeps the login; a refusal without a message says it
    // failed, with its number.
    ASSERT_TRUE(change.ChangePW("111111", "222222", 2, 0x1000, 3807));
    EXPECT_NE(Sent(change).find("PASSWORDTYPE=1\r\n"), std::string::npos);
    Feed(change, {"Action=112", "ErrorNo=0"});
    EXPECT_TRUE(messages.Take().empty());
    ASSERT_TRUE(change.ChangePW("111111", "222222", 1, 0x1000, 3807));
    // This is again a trade password, but a refused change must not log out, so the count stays at
    // 1.
    Feed(change, {"Action=112", "ErrorNo=-3"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-3"});
    EXPECT_EQ(screen.loggedOut, 1);
    // An error that ends the session logs out; another requester's reply is
    // not taken.
    QMVJYChangePWComm other;
    Feed(other, {"Action=112", "ErrorNo=-204009", "ErrorMessage=会话已结束"});
    EXPECT_EQ(screen.loggedOut, 1);
    // Drops whatever the other requester said, so that the next check sees only the text of this
    // one.
    messages.Take();
    Feed(change, {"Action=112", "ErrorNo=-204009", "ErrorMessage=会话已结束"});
    EXPECT_EQ(screen.loggedOut, 2);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"会话已结束"});

    // A password that would break the request line is not sent.
    change.m_strSending.Empty();
    EXPECT_FALSE(change.ChangePW("1\r\nAction=110", "2", 1, 0x1000, 3807));
    EXPECT_TRUE(change.m_strSending.IsEmpty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::BadChars});
}

TEST_F(OtherRequests, TheReservedMessageAndAQuestion)
{
    QMVJYOtherComm other;
    Results results;
    other.setm_pDelegate(&results);
    other.SearchResverMsg();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // request begins with the action.
    EXPECT_EQ(Sent(other).rfind("Action=514\r\n", 0), 0u);
    Feed(other, {"Action=514", "ErrorNo=0"}, "预留信息\r\n");
    EXPECT_TRUE(results.codes.empty()) << "only a title row";
    // The title row has two cells as well, so it has to be passed over, and so does the row 短 with
    // its single cell. That leaves the third line.
    Feed(other, {"Action=514", "ErrorNo=0"}, "预留信息|备注\r\n短\r\n芝麻开门|x\r\n");
    EXPECT_EQ(results.codes, std::vector<int>{QMVTradeCode::ReserveMsg});
    EXPECT_EQ(results.lastText, "芝麻开门") << "the first row of two cells";

    other.SetResverMsg("");
    other.m_strSending.Empty();
    other.SetResverMsg("芝麻开门");
    const std::string gbk = "\xD6\xA5\xC2\xE9\xBF\xAA\xC3\xC5"; // 芝麻开门 in GB18030
    // The request carries GB18030 bytes while the literals here are UTF-8, hence the spelt-out
    // bytes. The one message fills both presetinfo and remark.
    EXPECT_NE(Sent(other).find("presetinfo=" + gbk + "\r\nremark=" + gbk + "\r\n"), std::string::npos);

    other.m_strSending.Empty();
    other.SendQuestion(2, "", "内容");
    EXPECT_TRUE(other.m_strSending.IsEmpty());
    other.SendQuestion(2, "标题", "内容");
    const std::string question = Sent(other);
    EXPECT_NE(question.find("Action=220\r\nQt_type=2\r\n"), std::string::npos) << question;
    EXPECT_NE(question.find("Qt_title=\xB1\xEA\xCC\xE2\r\n"), std::string::npos) << "the title in GB18030";
    Feed(other, {"Action=220", "ErrorNo=-1"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-1"});
}

TEST_F(OtherRequests, AnAcceptedReservedMessageIsAskedForAgainASecondLater)
{
    // The second request hangs on a timer, so the clock is stepped by hand: nothing is sent at 0
    // ms, and the query goes out once 1000 ms have passed.
    qmv::Clock::setManual(true);
    QMVJYOtherComm other;
    other.SetResverMsg("新的");
    // Clears the Action=515 request, so that the emptiness checked after the answer speaks of the
    // follow-up alone.
    other.m_strSending.Empty();
    Feed(other, {"Action=515", "ErrorNo=0", "ErrorMessage=预留信息已设置"});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"预留信息已设置"});
    EXPECT_TRUE(other.m_strSending.IsEmpty());
    qmv::Clock::advance(1000);
    EXPECT_EQ(Sent(other).rfind("Action=514\r\n", 0), 0u);
    // The manual clock is a process-wide setting and would otherwise stay on for later tests. The
    // checks above are EXPECTs, which do not return early, so this line is reached.
    qmv::Clock::setManual(false);
}

TEST_F(OtherRequests, TheQuoteMenuAndTheAdverts)
{
    QMVJYOtherComm other;
    Results results;
    other.setm_pDelegate(&results);
    const QMVCHqDataBuffer volume("V1");
    other.RequestReportMarketMenu(&volume, nullptr);
    EXPECT_NE(Sent(other).find("Action=20190\r\nAccountType=1\r\nVolume=V1\r\nVersion=\r\n"), std::string::npos);
    Feed(other, {"Action=20190", "Volume=V1"}, "id|parent|name|type|market\r\n1|0|沪深|1|4352\r\n");
    ASSERT_EQ(results.codes, std::vector<int>{QMVTradeCode::ReportMarket});
    EXPECT_EQ(results.lastText, "V1| ") << "a missing version becomes one blank";
    EXPECT_EQ(results.numbers, (std::vector<double>{0, 1, 2, 4, 3, 0}));
    EXPECT_EQ(results.rows.size(), 2u);

    other.GetAD();
    Feed(other, {"Action=10211", "urlindex=1", "addressindex=2"}, "标题|地址|图片\r\n甲|http://a|p\r\n");
    EXPECT_EQ(results.codes.back(), QMVTradeCode::Adverts);
    // The reply's urlindex and addressindex come first. The third number is -1, and the reply has
    // no third index line.
    EXPECT_EQ(results.numbers, (std::vector<double>{1, 2, -1}));
    EXPECT_EQ(results.rows.size(), 2u) << "the title row included";

    other.m_strSending.Empty();
    other.SendADClicked("");
    EXPECT_TRUE(other.m_strSending.IsEmpty());
    other.SendADClicked("42");
    EXPECT_NE(Sent(other).find("Action=10212\r\nContactID=42\r\n"), std::string::npos);
}
