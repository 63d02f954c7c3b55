/*
 * Checks the text that the trade request builders write and how a reply in the same key=value form
 * is read back. The builders share a static header with its tokens and a static sender, so the
 * fixture sets both before each of its tests and puts a recording fake in place of the link. Such
 * a test fills a structure, calls a builder, compares the lines before the header and often parses
 * the whole text to look at the header. The parser is then fed handwritten replies with grids,
 * wrong lengths and odd error numbers.
 */
#include "protocol/QMVExchangeDealRequest.h"

#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVRequestText.h"
#include "protocol/QMVWireReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// Records what the sending builders hand to the link.
class FakeSender : public QMVTradeSender
{
public:
    // A refused send returns 0 but is still recorded, so a test can tell a builder that tried and
    // failed from one that never called the sender.
    int SendData(const char* data, int size) override
    {
        sent.emplace_back(data, std::size_t(size));
        return accept ? size : 0;
    }
    std::vector<std::string> sent;
    bool accept = true;
};

// The text without the header lines, which begin at "IphoneKey=".
std::string Body(const QMVCHqDataBuffer& buffer)
{
    const std::string text(buffer.View());
    // Without that key, find gives npos and the whole text comes back, header lines included.
    return text.substr(0, text.find("IphoneKey="));
}

// The header and the sender are static and outlive a test, so tests that call the builders need
// this fixture; otherwise they would see the tokens an earlier test had set.
class TradeTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
        QMVExchangeDealRequest::HeaderInfo().m_strToken = "TOK1";
        QMVExchangeDealRequest::SetSender(&sender);
    }
    // The fake is a member and dies with the fixture, so the static pointer is cleared first and
    // is not left dangling.
    void TearDown() override { QMVExchangeDealRequest::SetSender(nullptr); }
    FakeSender sender;
};

} // namespace

TEST(QMVRequestText, RefusesValuesThatWouldAddOrCutLines)
{
    // The last value needs its length of 3: without it the string would end at the NUL and hold
    // nothing to refuse.
    for (const std::string& bad : {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3)})
    {
        qmv::RequestText text;
        // The first line is good, which shows that one bad value spoils the whole text: AppendTo
        // then adds none of it, not even Action.
        text.Line("Action", "45").Line("StockCode", bad);
        EXPECT_FALSE(text.ok());
        QMVCHqDataBuffer out("kept");
        EXPECT_EQ(text.AppendTo(&out), 0);
        EXPECT_EQ(out.View(), "kept");
    }
    qmv::RequestText good;
    good.Line("Action", 45).Line("Price", "10.5");
    EXPECT_EQ(good.text(), "Action=45\r\nPrice=10.5\r\n");
}

TEST_F(TradeTexts, LoginCarriesNoTokenAndTheHeaderCarriesTheKey)
{
    JYLoginData login{};
    login.m_nKey = 42;
    qmv::SetFieldText(login.m_account, "10001");
    qmv::SetFieldText(login.m_accountType, "ZJACCOUNT");
    qmv::SetFieldText(login.m_cellIndex, "0001");
    qmv::SetFieldText(login.m_strPwd, "pw");
    login.m_nLoginType = 16;
    QMVCHqDataBuffer out;
    ASSERT_GT(QMVExchangeDealRequest::JYLogin(login, &out), 0);
    EXPECT_EQ(Body(out), "Action=104\r\naccount=10001\r\naccounttype=ZJACCOUNT\r\nYybCode=0001\r\nMaxCount=10\r\n"
                         "password=pw\r\nComPassword=\r\nDtPassword=\r\nDtklUserReconnect=1\r\n");
    QMVCJyDataParse parsed(QByteArray(out.m_lpszBuffer()));
    EXPECT_TRUE(parsed.IsIphoneKey(42));
    // The fixture has set TOK1, so null here means that the login left the token out, not that
    // there was none to send.
    EXPECT_EQ(parsed.GetToken(), nullptr);
    EXPECT_GT(QMVCJyDataParse::ToNumber(parsed.GetByName("Reqno")->View()), 0);
    EXPECT_TRUE(sender.sent.empty()) << "a login is built, not sent";

    QMVCHqDataBuffer query;
    QMVExchangeDealRequest::AddHeader(7, &query);
    EXPECT_EQ(QMVCJyDataParse(QByteArray(query.m_lpszBuffer())).GetByName("token")->View(), "TOK1");
}

TEST_F(TradeTexts, AMarginLoginGoesOnTheStockSessionUnderTheMarginHeader)
{
    // A futures login trades: its token is the one that goes out, not the
    // stock session's.
    auto& header = QMVExchangeDealRequest::HeaderInfo();
    header.m_strToken = "FUTURES";
    header.m_strRZToken = "MARGIN";
    JYLoginData login{};
    login.m_nKey = 42;
    qmv::SetFieldText(login.m_account, "20001");
    qmv::SetFieldText(login.m_strPwd, "pw");
    for (const std::string& stock : {std::string(), std::string("STOCK")})
    {
        header.m_strJYToken = stock;
        QMVCHqDataBuffer out;
        ASSERT_GT(QMVExchangeDealRequest::RZRQLogin(login, &out), 0);
        EXPECT_EQ(Body(out), "Action=104\r\naccount=20001\r\naccounttype=\r\nYybCode=\r\npassword=pw\r\n"
                             "ComPassword=\r\nJYToken=" +
                                 stock + "\r\n");
        QMVCJyDataParse parsed(QByteArray(out.m_lpszBuffer()));
        EXPECT_STREQ(parsed.GetToken(), "MARGIN");
        // Request numbers from 1000000 up go with the margin header; the order test below checks
        // this bound in both directions.
        EXPECT_GE(QMVCJyDataParse::ToNumber(parsed.GetByName("Reqno")->View()), 1000000);
    }
}

TEST_F(TradeTexts, OrderKindChoosesActionLinesAndHeader)
{
    // The flag picks BuyData or SellData, and the kind picks the action: 0 gives 110, 2 gives 400,
    // 6 gives 350 and 8 gives 440, the last without Direction and NeedCheck lines.
    const struct
    {
        int kind;
        bool buy;
        const char* body;
        bool margin;
    } cases[] = {
        {0, true,
         "Action=110\r\nDirection=B\r\nStockCode=600000\r\nWTAccountType=SHACCOUNT\r\nWTAccount=A1\r\n"
         "Price=10.50\r\nVolume=100\r\nNeedCheck=0\r\n",
         false},
        {2, true,
         "Action=400\r\nCREDITTYPE=1\r\nDirection=B\r\nStockCode=600000\r\nWTAccountType=SHACCOUNT\r\n"
         "WTAccount=A1\r\nPrice=10.50\r\nVolume=100\r\nNeedCheck=0\r\n",
         true},
        {6, false,
         "Action=350\r\nDirection=S\r\nStockCode=600000\r\nWTAccountType=SHACCOUNT\r\nWTAccount=A1\r\n"
         "Price=10.50\r\nVolume=100\r\nNeedCheck=0\r\n",
         false},
        {8, true,
         "Action=440\r\nStockCode=600000\r\nWTAccountType=SHACCOUNT\r\nWTAccount=A1\r\nPrice=10.50\r\n"
         "Volume=100\r\n",
         false},
    };
    for (const auto& c : cases)
    {
        JYBuyData order{};
        order.m_nKey = 5;
        order.m_nKind = c.kind;
        qmv::SetFieldText(order.m_stockcode, "600000");
        qmv::SetFieldText(order.m_accountType, "SHACCOUNT");
        qmv::SetFieldText(order.m_account, "A1");
        qmv::SetFieldText(order.m_price, "10.50");
        qmv::SetFieldText(order.m_amount, "100");
        qmv::SetFieldText(order.m_PRICETYPE, "1");
        QMVCHqDataBuffer out;
        sender.sent.clear();
        ASSERT_GT(c.buy ? QMVExchangeDealRequest::BuyData(order, &out) : QMVExchangeDealRequest::SellData(order, &out),
                  0);
        EXPECT_EQ(Body(out), c.body) << "kind " << c.kind;
        ASSERT_EQ(sender.sent.size(), 1u) << "an order is sent at once";
        const int reqno =
            int(QMVCJyDataParse::ToNumber(QMVCJyDataParse(QByteArray(out.m_lpszBuffer())).GetByName("Reqno")->View()));
        EXPECT_EQ(reqno >= 1000000, c.margin) << "kind " << c.kind;
    }
}

// The text was built and handed over once, as the recorded entry shows, yet the result is 0. A
// zero from a sending builder therefore does not prove that the sender was never called.
TEST_F(TradeTexts, ASendThatDidNotGoOutReturnsZero)
{
    sender.accept = false;
    QMVCHqDataBuffer out;
    EXPECT_EQ(QMVExchangeDealRequest::GetSimpleQuest("117", 3, &out), 0);
    EXPECT_EQ(sender.sent.size(), 1u);
}

TEST_F(TradeTexts, WatchListRequestsNeverSendServerTextWithLineBreaks)
{
    AddDelUserStockData change{};
    change.m_nKey = 9;
    // Written out as it stands, this code would end its own line and add a second Action line to
    // the request. The builder returns 0 instead and leaves the buffer's earlier content alone.
    qmv::SetFieldText(change.m_szCode, "600000\r\nAction=100");
    QMVCHqDataBuffer out("prefix");
    EXPECT_EQ(QMVExchangeDealRequest::AddDelUserStockByServer(change, &out), 0);
    EXPECT_EQ(out.View(), "prefix");

    GetUserStockData download{};
    qmv::SetFieldText(download.m_szCRC, "abc\nAction=100");
    EXPECT_EQ(QMVExchangeDealRequest::GetUserStockByServer(download, &out), 0);
    EXPECT_EQ(out.View(), "prefix");

    qmv::SetFieldText(change.m_szCode, "600000");
    // The numbers show where the fields go: group 2 comes out as errorno and position 3 as Volume.
    change.m_cMulti = 1;
    change.m_cGroup = 2;
    change.m_cDirection = 1;
    change.m_cPos = 3;
    QMVCHqDataBuffer good;
    ASSERT_GT(QMVExchangeDealRequest::AddDelUserStockByServer(change, &good), 0);
    EXPECT_EQ(Body(good), "Action=47\r\nerrorno=2\r\nDirection=1\r\nStockCode=600000\r\nVolume=3\r\n");

    // The position is one byte, 0 to 255: 200 stays 200, 300 wraps to 44.
    change.m_cMulti = 0;
    for (const auto& [pos, line] : {std::pair{200, "Volume=200\r\n"}, std::pair{300, "Volume=44\r\n"}})
    {
        // The signed byte holds 200 as -56, so the builder has to read it as unsigned, or the line
        // would say Volume=-56. For 300 the excess is lost already here: 300 - 256 = 44.
        change.m_cPos = int8_t(pos);
        QMVCHqDataBuffer text;
        ASSERT_GT(QMVExchangeDealRequest::AddDelUserStockByServer(change, &text), 0);
        EXPECT_TRUE(Body(text).ends_with(line)) << pos;
    }
}

// The list is a single line with ",account,contact;" for each order. CONTACTID is the first
// order's contact, and MaxCount is the number of orders. A batch is built but not sent, although a
// sender is set.
TEST_F(TradeTexts, BatchWithdrawListsEveryOrder)
{
    BatchWithdraw orders[2]{};
    orders[0].m_nKey = 11;
    orders[0].m_nKind = 2;
    qmv::SetFieldText(orders[0].m_account, "A1");
    qmv::SetFieldText(orders[0].m_contact, "C1");
    qmv::SetFieldText(orders[1].m_account, "A2");
    qmv::SetFieldText(orders[1].m_contact, "C2");
    QMVCHqDataBuffer out;
    ASSERT_GT(QMVExchangeDealRequest::GetBatchWithdraw(orders, 2, &out), 0);
    EXPECT_EQ(Body(out), "Action=401\r\nCONTACTID=C1\r\nStartPos=0\r\nMaxCount=2\r\n"
                         "CommBatchEntrustInfo=,A1,C1;,A2,C2;\r\n");
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(QMVExchangeDealRequest::GetBatchWithdraw(nullptr, 1, &out), 0);
}

TEST_F(TradeTexts, PasswordKindWordChoosesActionAndType)
{
    // 0xFF00 contains the bits 0x100, 0x200 and 0x800 but gives action 205, so it must be told
    // apart before any test of those single bits. The low bytes of 0x102 and 0x201 agree with
    // their PASSWORDTYPE, 2 and 1; 0x800 has a low byte of 0 and still gets type 1.
    const struct
    {
        int kind;
        const char* start;
    } cases[] = {{0xFF00, "Action=205\r\npassword="},
                 {0x102, "Action=112\r\nPASSWORDTYPE=2\r\n"},
                 {0x201, "Action=173\r\nPASSWORDTYPE=1\r\n"},
                 {0x800, "Action=432\r\nPASSWORDTYPE=1\r\n"},
                 {4, "Action=186\r\npassword="}};
    for (const auto& c : cases)
    {
        ChangePWData change{};
        change.m_nType = c.kind;
        QMVCHqDataBuffer out;
        ASSERT_GT(QMVExchangeDealRequest::GetChangePWData(change, &out), 0);
        EXPECT_EQ(std::string(out.View()).rfind(c.start, 0), 0u) << std::hex << c.kind;
    }
    ChangePWData none{};
    QMVCHqDataBuffer out;
    EXPECT_EQ(QMVExchangeDealRequest::GetChangePWData(none, &out), 0);
}

TEST(QMVExchangeDealRequest, ExitErrorsAndDigitText)
{
    for (const int no : {-207001, -204009, -204007})
        EXPECT_TRUE(QMVExchangeDealRequest::IsExitError(no));
    EXPECT_FALSE(QMVExchangeDealRequest::IsExitError(-1));
    EXPECT_TRUE(QMVExchangeDealRequest::IsDigtalChar("Ab12"));
    EXPECT_FALSE(QMVExchangeDealRequest::IsDigtalChar(""));
    EXPECT_FALSE(QMVExchangeDealRequest::IsDigtalChar(nullptr));
    EXPECT_FALSE(QMVExchangeDealRequest::IsDigtalChar("a-1"));
}

TEST(QMVCJyDataParse, ReadsKeysWithoutCaseAndTheGrid)
{
    // In UTF-8 the title row takes 15 bytes, the next 10 and the last 4, so GridData says 29: the
    // length counts bytes, line breaks included, not characters.
    const QByteArray grid("名称|代码\r\nA|600000\r\nB|\r\n");
    const QByteArray text = "Action=207\r\nIphoneKey=42\r\nErrorNo=-204009\r\nerrormessage=\r\nToken=T9\r\nGridData=" +
                            QByteArray::number(grid.size()) + "\r\n" + grid + "UserName=张三\r\n";
    QMVCJyDataParse reply(text);
    EXPECT_TRUE(reply.IsValid());
    EXPECT_TRUE(reply.IsGetAccount());
    EXPECT_TRUE(reply.IsAction("207"));
    EXPECT_TRUE(reply.IsIphoneKey(42));
    EXPECT_FALSE(reply.IsIphoneKey(4));
    EXPECT_EQ(reply.GetErrorNo(), -204009);
    EXPECT_EQ(reply.GetErrorMessage(), nullptr);
    EXPECT_STREQ(reply.GetToken(), "T9");
    EXPECT_STREQ(reply.GetUserName(), "张三");
    ASSERT_EQ(reply.m_ayRetGrid.size(), 3u);
    EXPECT_EQ(reply.m_ayRetGrid[1][1].View(), "600000");
    EXPECT_EQ(reply.m_ayRetGrid[2].size(), 2u);
    EXPECT_TRUE(reply.m_ayRetGrid[2][1].IsEmpty());
    EXPECT_EQ(reply.m_strGridData.View(), std::string_view(grid.constData(), std::size_t(grid.size())));
    EXPECT_EQ(reply.m_ayMap.GetCount(), 6);
}

TEST(QMVCJyDataParse, AGridLengthBeyondTheTextStopsTheParse)
{
    // The grid claims 999 bytes and only 5 follow. Keys read before it stay usable, so a check
    // such as IsJYLogin can be true for a reply that is not valid.
    QMVCJyDataParse reply(QByteArray("Action=100\r\nGridData=999\r\nA|B\r\n"));
    EXPECT_FALSE(reply.IsValid());
    EXPECT_TRUE(reply.IsJYLogin());
    EXPECT_TRUE(reply.m_ayRetGrid.empty());
    EXPECT_FALSE(QMVCJyDataParse(QByteArray("GridData=x\r\n")).IsValid());
    EXPECT_FALSE(QMVCJyDataParse(QByteArray("Action=1")).IsIphoneKey(0)) << "no key is no match";
    // A garbled refusal never reads as an acceptance.
    const std::pair<const char*, int> errorNos[] = {{"ErrorNo=99999999999\r\n", 0}, {"ErrorNo=\r\n", 0},
                                                    {"ErrorNo=+7\r\n", 7},          {"ErrorNo= -3 \r\n", -3},
                                                    {"ErrorNo=-204009x\r\n", -1},   {"ErrorNo=-99999999999\r\n", -1},
                                                    {"ErrorNo=ok\r\n", -1},         {"Action=1\r\n", 0}};
    // A sign or blanks around a number are accepted. An empty, missing or too large number gives
    // 0; one too far below zero, or text that is no number, gives -1, and -204009x is not cut to
    // its leading digits.
    for (const auto& [text, number] : errorNos)
        EXPECT_EQ(QMVCJyDataParse(QByteArray(text)).GetErrorNo(), number) << text;
}

TEST(QMVCJyDataParse, AGridOfManyRowsOrCellsBuildsNoMoreThanTheLimits)
{
    const auto reply = [](const QByteArray& grid) {
        return QMVCJyDataParse("Action=117\r\nGridData=" + QByteArray::number(grid.size()) + "\r\n" + grid + "Z=1\r\n");
    };
    const QMVCJyDataParse rows(reply(QByteArray("1|2|3\r\n").repeated(100000)));
    EXPECT_TRUE(rows.IsValid());
    EXPECT_EQ(rows.m_ayRetGrid.size(), QMVCJyDataParse::kMaxGridRows);
    // The parser has to step over the whole stated length, not just the rows it built, or it would
    // look for Z in the middle of the grid.
    EXPECT_STREQ(rows.m_ayMap.Find("Z")->m_lpszBuffer(), "1") << "the keys after the grid are read";
    const QMVCJyDataParse cells(reply(QByteArray("|").repeated(100000) + "\r\n"));
    ASSERT_EQ(cells.m_ayRetGrid.size(), 1u);
    EXPECT_EQ(cells.m_ayRetGrid[0].size(), QMVCJyDataParse::kMaxGridCells);

    // A query reads its title row and the rows it asked for.
    struct Case
    {
        int maxCount, volume;
        std::size_t rows;
        int taken;
    };
    // The result is the smaller of the rows present and the rows asked for plus one title row: 10
    // asked of 500 gives 11, but of 5 gives 5. With a maximum of 0 the volume counts, so 19 gives
    // 20. When neither is above 0 there is no limit, and all 500 or 7 rows are taken.
    const Case cases[] = {{10, 10, 500, 11}, {10, 0, 5, 5}, {0, 19, 500, 20}, {0, 0, 500, 500}, {-3, 0, 7, 7}};
    for (const Case& c : cases)
    {
        GetQuestInfo asked{};
        asked.m_nMaxCount = c.maxCount;
        asked.m_nVolume = c.volume;
        EXPECT_EQ(QMVAskedGridRows(asked, c.rows), c.taken) << c.maxCount << " " << c.volume << " " << c.rows;
    }
}
