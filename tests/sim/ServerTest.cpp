/*
 * Runs the simulated server on local ports and talks to it as a client would, over its quote,
 * trade and directory links. Requests are built and replies read with the protocol code, and the
 * figures are compared with the same market object the server answers from. The server keeps a
 * record of requests, which the tests read both to check it and to wait until a request has
 * arrived. PushNow and SetNow act at once from the test, while packets need the event loop, so the
 * order of waits matters.
 */
#include "sim/Server.h"

#include "SimClient.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVScramble.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "sim/ChartReplies.h"
#include "sim/DayData.h"
#include "sim/Names.h"
#include "sim/Proxy.h"
#include "sim/StartupData.h"
#include "sim/WebServer.h"

#include <QTcpServer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{

// Two accounts that differ in more than the password: the first has margin=1 and a holding, the
// second neither, which the margin login test relies on.
const char* kAccounts = "[10000001]\npassword=111111\nname=甲\nbranch=0001\ncash=100.00\nmargin=1\n"
                        "holdings=600000:0x1101:100:9.5\n[10000002]\npassword=222222\nbranch=0002\ncash=5\n";

CodeInfo Code(std::uint16_t type, const char* code)
{
    // Starts from zeros, so the bytes behind a short code are the same each time and two CodeInfo
    // values can be compared with memcmp.
    CodeInfo c{};
    c.m_cCodeType = type;
    SetCodeText(c, code);
    return c;
}

class SimServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The broker has its accounts before a port is open. A fatal failure in SetUp makes gtest
        // skip the test body.
        ASSERT_TRUE(broker.LoadText(QString::fromUtf8(kAccounts)));
        ASSERT_TRUE(server.Listen());
        market.SetNow(600);
    }

    // Index 5 and the key come back in the reply head, which is how a test tells whose reply it
    // reads. Passing a key other than 77 marks one request among several.
    QByteArray Ask(std::uint16_t type, std::vector<CodeInfo> codes, std::uint32_t key = 77, std::uint16_t option = 0)
    {
        return qmv::MakeAskData(type, 5, key, codes, option);
    }

    // A trading request as the client writes it, scrambled.
    QByteArray Trade(const QByteArray& lines) { return qmv::Scramble(lines); }

    // Members are built in this order and destroyed in reverse: the server works on the market and
    // the broker and must not outlive them.
    sim::Market market{42, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    sim::Server server{market, broker};
};

// A port that another program holds is named, with the reason, so that the
// start-up message can say which one to free.
TEST_F(SimServer, APortHeldElsewhereIsNamedWithItsLink)
{
    QTcpServer holder;
    // Port 0 lets the system choose a free port. holder stays in scope, and so keeps the port
    // taken, until the test ends.
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    const std::uint16_t held = holder.serverPort();
    sim::Server second{market, broker};
    QString why;
    // The second argument is the trade port; the zeros leave the other two to the system.
    EXPECT_FALSE(second.Listen(0, held, 0, &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("the trade port %1: ").arg(held))) << why.toStdString();
    EXPECT_GT(why.size(), QStringLiteral("the trade port %1: ").arg(held).size());
    sim::Proxy proxy;
    EXPECT_FALSE(proxy.Listen(held, &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("the proxy port %1: ").arg(held))) << why.toStdString();
    sim::WebServer web{market};
    EXPECT_FALSE(web.Listen(held, &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("the web port %1: ").arg(held))) << why.toStdString();
}

TEST_F(SimServer, QuoteLoginHeartbeatRealTimeAndSearch)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    client.Send(qmv::MakeQuoteLogin("sim", "1.0", "device"));
    client.Send(qmv::MakeHeartbeat());
    client.Send(
        Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600000"), Code(0x1100, "1A0001"), Code(0x1101, "999999")}));
    client.Send(Ask(QMVQuoteType::RT_SEARCHCODE, {Code(0x1100, "6000")}, 78, QMVSearchOption::ByCode));
    ASSERT_TRUE(client.WaitFor(4));

    // Replies are read by position, so they must come in the order of the requests.
    qmv::WireReader login(client.packets[0]);
    EXPECT_EQ(login.read<DataHead>().m_nType, QMVQuoteType::RT_LOGIN);
    EXPECT_EQ(login.read<qmv::QMVQuoteLoginAnswer>().m_nResult, 0);
    // A heartbeat packet is shorter than the 16 bytes of a DataHead; padding it with zeros lets
    // the common head reader take it.
    EXPECT_EQ(qmv::ReadDataHead(client.packets[1].leftJustified(16, '\0'))->m_nType, QMVQuoteType::RT_KEEPACTIVE);

    const auto rows = qmv::ReadRealTimeRows(client.packets[2]);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u); // the unknown code has no row
    const auto head = qmv::ReadDataHead(client.packets[2]);
    EXPECT_EQ(head->m_lKey, 77u);
    EXPECT_EQ(head->m_nIndex, 5);
    const auto& share = *market.Find(0x1101, "600000");
    const auto quote = market.QuoteOf(share);
    EXPECT_EQ((*rows)[0].block.m_nowData.m_lNewPrice, quote.price);
    EXPECT_EQ((*rows)[0].block.m_nowData.m_lBuyPrice1, quote.bid[0]);
    EXPECT_EQ((*rows)[0].head.m_othData.m_lPreClose, quote.prevClose);
    const auto& index = (*rows)[1].block.m_indData;
    EXPECT_EQ(index.m_lNewPrice, market.QuoteOf(*market.Find(0x1100, "1A0001")).price);
    EXPECT_GT(index.m_nRiseCount + index.m_nFallCount, 0);
    EXPECT_LE(index.m_nRiseCount + index.m_nFallCount, index.m_nTotalStock1);

    qmv::WireReader search(client.packets[3]);
    EXPECT_EQ(search.read<DataHead>().m_lKey, 78u);
    // The body is a 16-bit count, two bytes that are passed over, then that many StockInitInfo
    // records.
    const int count = search.i16();
    search.skip(2);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(qmv::FieldText(search.read<StockInitInfo>().m_ciStockCode.m_cCode).starts_with("6000"));
    EXPECT_TRUE(search.ok());

    EXPECT_EQ(server.RequestsOf(sim::Link::Quote).size(), 4u);
    EXPECT_EQ(server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_REALTIME).size(), 1u);
}

TEST_F(SimServer, CodeSearchByPinyinInitialsFindsTheNamesThatBeginSo)
{
    // The initials of a share's name, as the client reads them from its GB18030 bytes.
    const sim::Security* share = nullptr;
    for (const auto& security : market.Securities())
        if ((security.type & 0xFF00) == 0x1100 && security.pinyin.size() >= 3)
        {
            share = &security;
            break;
        }
    ASSERT_TRUE(share);
    const std::string initials = share->pinyin.substr(0, 2);
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    client.Send(qmv::MakeQuoteLogin("sim", "1.0", "device"));
    // 0x1000 names no exchange, so names from more than one may come back, but the top digit of
    // their type must stay 1.
    client.Send(Ask(QMVQuoteType::RT_SEARCHCODE, {Code(0x1000, initials.c_str())}, 79, QMVSearchOption::ByPinyin));
    ASSERT_TRUE(client.WaitFor(2));
    const auto records = qmv::ReadSearchReply(client.packets[1]);
    ASSERT_TRUE(records);
    ASSERT_FALSE(records->empty());
    bool found = false;
    for (const StockInitInfo& record : *records)
    {
        // A name may fill all 16 bytes and then has no terminating zero, hence strnlen.
        const QByteArray name(record.m_cStockName, qsizetype(strnlen(record.m_cStockName, 16)));
        EXPECT_TRUE(sim::InitialsOf(name).starts_with(initials)) << sim::InitialsOf(name);
        EXPECT_EQ(record.m_ciStockCode.m_cCodeType & 0xF000, 0x1000);
        found = found || qmv::FieldText(record.m_ciStockCode.m_cCode) == share->code;
    }
    // The share may be missing from the answer only if the list is full: 20 records is the cap.
    EXPECT_TRUE(found || records->size() == 20u);
}

TEST_F(SimServer, UnionPacketIsAnsweredPartByPart)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    const QByteArray a = Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600001")}, 1);
    const QByteArray b = Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600002")}, 2);
    QByteArray joined;
    ASSERT_EQ(GetUnionPack({a, b}, {std::uint16_t(a.size()), std::uint16_t(b.size())}, joined), 1);
    client.Send(joined);
    ASSERT_TRUE(client.WaitFor(2));
    EXPECT_EQ(qmv::ReadDataHead(client.packets[0])->m_lKey, 1u);
    EXPECT_EQ(qmv::ReadDataHead(client.packets[1])->m_lKey, 2u);
    // The union is recorded as a request of its own and its two parts again, three entries for one
    // packet sent.
    EXPECT_EQ(server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_UNION).size(), 1u);
    EXPECT_EQ(server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_REALTIME).size(), 2u);
}

TEST_F(SimServer, PushCarriesSubscribedCodesThatTraded)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    client.Send(Ask(QMVQuoteType::RT_AUTOPUSH, {Code(0x1101, "600003")}, 0));
    // PushNow is a direct call, whereas the subscription travels through a socket. Without this
    // wait the push could run before the server knows the code.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestsOf(sim::Link::Quote).size() == 1; }, 20000));
    server.PushNow();
    ASSERT_TRUE(client.WaitFor(1));
    EXPECT_EQ(qmv::ReadDataHead(client.packets[0])->m_nType, QMVQuoteType::RT_AUTOPUSH);
    server.PushNow(); // nothing traded since
    market.SetNow(market.Now() + 60);
    server.PushNow();
    ASSERT_TRUE(client.WaitFor(2));
    const auto rows = qmv::ReadRealTimeRows(client.packets[1]);
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ((*rows)[0].block.m_nowData.m_lNewPrice, market.QuoteOf(*market.Find(0x1101, "600003")).price);

    client.Send(Ask(QMVQuoteType::RT_AUTOPUSH, {}, 0)); // an empty subscription ends it
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestsOf(sim::Link::Quote).size() == 2; }, 20000));
    market.SetNow(market.Now() + 60);
    server.PushNow();
    // A push that must not happen cannot be waited for. The heartbeat sent after it serves as a
    // marker: if it is the third packet, nothing was pushed before it.
    client.Send(qmv::MakeHeartbeat());
    ASSERT_TRUE(client.WaitFor(3));
    EXPECT_EQ(qmv::ReadDataHead(client.packets[2].leftJustified(16, '\0'))->m_nType, QMVQuoteType::RT_KEEPACTIVE);
}

// A subscription to a stock's volume statistics brings them at each new
// trade, in the pushed form of the Level-2 extension.
TEST_F(SimServer, VolumeStatisticsArePushedAtEachNewTrade)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    // The request is a list of codes, so a second CodeInfo carries four 16-bit fields in its eight
    // bytes.
    CodeInfo tail{}; // sub-type 0x0107, subscribe, first row, rows
    const std::uint16_t fields[4] = {0x0107, 1, 0, 0};
    std::memcpy(&tail, fields, sizeof fields);
    const CodeInfo stock = Code(0x1101, "600003");
    client.Send(Ask(QMVQuoteType::RT_LEVEL2_EX, {stock, tail}, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestsOf(sim::Link::Quote).size() == 1; }, 20000));
    server.PushNow(); // what traded before came with the answer
    const sim::Security& security = *market.Find(0x1101, "600003");
    const std::uint64_t volume = market.QuoteOf(security).volume;
    // Moves tick by tick until the volume grows, as a tick may pass without a trade; 60 ticks
    // bound the search.
    for (int i = 0; i < 60 && market.QuoteOf(security).volume == volume; ++i)
        market.SetNow(market.Now() + sim::Market::kTickSeconds);
    server.PushNow();
    server.PushNow(); // nothing traded since
    client.Send(qmv::MakeHeartbeat());
    ASSERT_TRUE(client.WaitFor(2));
    const QByteArray& push = client.packets[0];
    // A head of 16 bytes, eight bytes of kind, flags and count, eight of code and 40 of
    // statistics: 16 + 8 + 8 + 40 = 72. The code thus starts at offset 24 and the statistics at
    // 32.
    ASSERT_EQ(push.size(), 72);
    qmv::WireReader reader(push);
    EXPECT_EQ(reader.u16(), QMVQuoteType::RT_LEVEL2_EX);
    reader.skip(14);
    EXPECT_EQ(reader.u32(), 64u);     // push kind: volume statistics
    EXPECT_EQ(reader.u16(), 0x0200u); // a pushed reply
    EXPECT_EQ(reader.i16(), 1);
    EXPECT_EQ(std::memcmp(push.constData() + 24, &stock, sizeof stock), 0);
    const VolStatistics expected = sim::VolumeStatisticsOf(market, security);
    VolStatistics pushed{};
    std::memcpy(&pushed, push.constData() + 32, sizeof pushed);
    EXPECT_EQ(float(pushed.m_BuyVOL.m_fSuper), float(expected.m_BuyVOL.m_fSuper));
    EXPECT_EQ(float(pushed.m_BuyVOL.m_fSmall), float(expected.m_BuyVOL.m_fSmall));
    EXPECT_EQ(float(pushed.m_SellVOL.m_fBig), float(expected.m_SellVOL.m_fBig));
    EXPECT_EQ(float(pushed.m_SellVOL.m_fMiddle), float(expected.m_SellVOL.m_fMiddle));
    // Without a figure above zero, the comparisons above would also hold for empty statistics.
    EXPECT_GT(float(expected.m_BuyVOL.m_fSmall), 0.0f);
    EXPECT_EQ(qmv::ReadDataHead(client.packets[1].leftJustified(16, '\0'))->m_nType, QMVQuoteType::RT_KEEPACTIVE);
}

TEST_F(SimServer, StartUpDataDescribesTheWholeMarket)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    client.Send(Ask(QMVQuoteType::RT_INITIALINFO, {}));
    client.Send(Ask(QMVQuoteType::RT_MARKETINFO, {}));
    // The last argument is the checksum of the copy the client has; with 0 the file itself is
    // sent.
    client.Send(qmv::MakeServerFileRequest(QMVQuoteType::RT_SERVERFILEINFO, 1, 9, "block.def", 0));
    client.Send(qmv::MakeServerFileRequest(QMVQuoteType::RT_CURRENTFINANCEDATA, 1, 9, "curfinance.ini", 0));
    client.Send(qmv::MakeServerFileRequest(QMVQuoteType::RT_SERVERFILEINFO, 1, 9, "no-such-file", 0));
    // The code tables come with the market table, which is also asked for.
    ASSERT_TRUE(client.WaitFor(6));

    // Five requests bring six packets: the first brings the code tables and then the market table,
    // and the table asked for by itself follows as packets[2].
    const auto init = qmv::ReadInitInfo(client.packets[0]);
    ASSERT_TRUE(init);
    std::size_t codes = 0;
    for (const auto& m : init->markets)
        codes += m.codes.size();
    EXPECT_EQ(codes, market.Securities().size());
    EXPECT_EQ(init->date, 20261228);

    ASSERT_TRUE(qmv::ReadMarketInfo(client.packets[1]));
    const auto types = qmv::ReadMarketInfo(client.packets[2]);
    ASSERT_TRUE(types);
    EXPECT_EQ(types->size(), market.Markets().size());
    EXPECT_EQ(types->front().m_nTotalTime, 240);
    // Opening times are minutes since midnight: 9 * 60 + 30 is 570, unlike the 930 of a trend
    // point.
    EXPECT_EQ(types->front().m_nNewTimes[0].m_nOpenTime, 9 * 60 + 30);

    const auto blocks = qmv::ReadServerFile(client.packets[3]);
    ASSERT_TRUE(blocks);
    EXPECT_EQ(blocks->name, "block.def");
    EXPECT_TRUE(blocks->bytes.contains(sim::Gbk(QString::fromUtf8("[行业板块]"))));
    const auto finance = qmv::ReadServerFile(client.packets[4]);
    ASSERT_TRUE(finance);
    // The key starts with the type in decimal: 0x1101 is 4096 + 256 + 1 = 4353.
    EXPECT_TRUE(finance->bytes.contains("4353|600000=11101:")); // 0x1101
    EXPECT_TRUE(blocks->bytes.contains("4353|6000"));
    const auto missing = qmv::ReadServerFile(client.packets[5]);
    ASSERT_TRUE(missing);
    // An unknown file is answered with a reply that holds no bytes, not with silence, so a client
    // is not left waiting.
    EXPECT_TRUE(missing->bytes.isEmpty());

    // A copy that is current is not sent again.
    client.Send(
        qmv::MakeServerFileRequest(QMVQuoteType::RT_SERVERFILEINFO, 1, 9, "block.def", qmv::Crc32(blocks->bytes)));
    ASSERT_TRUE(client.WaitFor(7));
    const auto again = qmv::ReadServerFile(client.packets[6]);
    ASSERT_TRUE(again);
    // No bytes also mean that the client's copy is current, so an empty body alone does not tell
    // this from a missing file.
    EXPECT_TRUE(again->bytes.isEmpty());
}

TEST_F(SimServer, TradingLoginHandsOutATokenThatLaterRequestsMustCarry)
{
    SimClient client(true);
    ASSERT_TRUE(client.Connect(server.TradePort()));
    client.Send(Trade("Action=100\r\naccount=10000001\npassword=000000\r\nIphoneKey=5\r\n"));
    client.Send(
        Trade("Action=100\r\naccount=10000001\r\npassword=111111\r\nYybCode=0001\r\nIphoneKey=6\r\nReqno=31\r\n"));
    ASSERT_TRUE(client.WaitFor(2));
    const QMVCJyDataParse refused(client.packets[0]);
    EXPECT_LT(refused.GetErrorNo(), 0);
    // The key of the request comes back even with a refusal, so the client can match the two.
    EXPECT_TRUE(refused.IsIphoneKey(5));
    EXPECT_EQ(refused.GetToken(), nullptr);

    const QMVCJyDataParse accepted(client.packets[1]);
    EXPECT_EQ(accepted.GetErrorNo(), 0);
    EXPECT_TRUE(accepted.IsJYLogin());
    EXPECT_TRUE(accepted.IsIphoneKey(6));
    EXPECT_EQ(accepted.GetReqno(), 31);
    ASSERT_NE(accepted.GetToken(), nullptr);
    const std::string token = accepted.GetToken();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_STREQ(accepted.GetFundAccount(), "10000001");
    EXPECT_NE(broker.CheckToken(token), nullptr);

    client.Send(Trade("Action=132\r\nToken=not-a-token\r\nIphoneKey=7\r\n"));
    // No account or password here: the stock token in JYToken says whose margin login it is, and
    // the login hands out a second token.
    client.Send(Trade(QByteArray("Action=104\r\nJYToken=") + token.c_str() + "\r\nIphoneKey=8\r\n"));
    ASSERT_TRUE(client.WaitFor(4));
    EXPECT_EQ(QMVCJyDataParse(client.packets[2]).GetErrorNo(), sim::Broker::kSessionEnded);
    const QMVCJyDataParse margin(client.packets[3]);
    EXPECT_EQ(margin.GetErrorNo(), 0);
    EXPECT_TRUE(margin.IsRZRQLogin());
    ASSERT_NE(margin.GetToken(), nullptr);
    EXPECT_NE(std::string(margin.GetToken()), token);

    // A margin login that names its account is that account's, checked by
    // its password, whoever holds the stock token it carries.
    const QByteArray jyToken = QByteArray("\r\nJYToken=") + token.c_str() + "\r\nIphoneKey=9\r\n";
    // The password is right, but the token is that of account 10000001. The message about a
    // missing margin account shows that the named account was used, as 10000001 has one.
    client.Send(Trade("Action=104\r\naccount=10000002\r\npassword=222222" + jyToken));
    // The token is valid and belongs to this account, yet the wrong password decides.
    client.Send(Trade("Action=104\r\naccount=10000001\r\npassword=000000" + jyToken));
    ASSERT_TRUE(client.WaitFor(6));
    const QMVCJyDataParse other(client.packets[4]);
    EXPECT_LT(other.GetErrorNo(), 0);
    EXPECT_EQ(QString::fromUtf8(other.GetErrorMessage()), QStringLiteral("该账号没有信用账户"));
    EXPECT_LT(QMVCJyDataParse(client.packets[5]).GetErrorNo(), 0);

    const auto logins = server.RequestsOf(sim::Link::Trade);
    ASSERT_EQ(logins.size(), 6u);
    // Requests are recorded unscrambled, including the refused ones, so index 1 is the second
    // login sent.
    EXPECT_EQ(logins[1].Field("password"), "111111");
}

TEST_F(SimServer, DirectoryHandsOutTheServerList)
{
    // The two lists are set to differ so that a swap of Server and ServerMr in the reply would
    // show.
    server.SetServerListText(QStringLiteral("127.0.0.1"));
    server.SetDirectoryListText(QStringLiteral("127.0.0.1&localhost"));
    SimClient client(true);
    ASSERT_TRUE(client.Connect(server.DirectoryPort()));
    client.Send(Trade("ACTION=2\r\nVersion=1.0\r\nIphoneKey=3\r\n"));
    ASSERT_TRUE(client.WaitFor(1));
    const QMVCJyDataParse reply(client.packets[0]);
    EXPECT_TRUE(reply.IsAction("2"));
    EXPECT_TRUE(reply.IsIphoneKey(3));
    EXPECT_EQ(reply.GetByName("Server")->View(), "127.0.0.1");
    EXPECT_EQ(reply.GetByName("ServerMr")->View(), "127.0.0.1&localhost");
    EXPECT_EQ(reply.GetByName("BeginDate")->View(), "20261228");
}

// Each fault, on the reply of a heartbeat or a real-time request.
TEST_F(SimServer, FaultsOnDemand)
{
    // Each block below uses its own client, as several faults end or spoil the connection, but the
    // blocks share one server and its record.
    const QByteArray realTime = Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600000")});
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        // Three bytes are fewer than a frame head, so the client has to keep a partial head and
        // join it to the next read.
        server.FaultsOf(sim::Link::Quote).splitAt = 3;
        client.Send(realTime);
        ASSERT_TRUE(client.WaitFor(1));
        EXPECT_GE(client.reads, 2);
        EXPECT_TRUE(qmv::ReadRealTimeRows(client.packets[0]));
    }
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).dropReplies = 1;
        client.Send(Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600000")}, 1));
        client.Send(Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600000")}, 2));
        ASSERT_TRUE(client.WaitFor(1));
        EXPECT_EQ(qmv::ReadDataHead(client.packets[0])->m_lKey, 2u);
    }
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).delayMs = 50;
        client.Send(realTime);
        ASSERT_TRUE(client.WaitFor(1));
        // Taken back by hand. closeAfterRead and cutAt below are not, and later blocks still get
        // whole replies, so those two last for one use.
        server.FaultsOf(sim::Link::Quote).delayMs = 0;
    }
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).closeAfterRead = true;
        client.Send(realTime);
        ASSERT_TRUE(client.WaitForClose());
        EXPECT_TRUE(client.packets.empty());
        // One request from the split, two from the drop, one from the delay and this one make
        // five.
        EXPECT_EQ(server.RequestsOf(sim::Link::Quote).size(), 5u); // it was read
    }
    {
        // Cut mid-reply: the first bytes arrive, then the link closes.
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).cutAt = 5;
        client.Send(realTime);
        ASSERT_TRUE(client.WaitForClose());
        EXPECT_TRUE(client.packets.empty());
        // Five bytes are less than the eight of a frame head, so they stay in raw and no packet
        // forms.
        EXPECT_EQ(client.raw.size(), 5);
    }
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).garble = true;
        client.Send(qmv::MakeHeartbeat());
        ASSERT_TRUE(client.WaitFor(1));
        // The frame still arrives whole; its content no longer equals the heartbeat that an
        // undisturbed server sends back.
        EXPECT_NE(client.packets[0], qmv::MakeHeartbeat());
    }
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).badLength = true;
        client.Send(qmv::MakeHeartbeat());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.badLength; }, 20000));
    }
    {
        SimClient client(true);
        ASSERT_TRUE(client.Connect(server.TradePort()));
        server.FaultsOf(sim::Link::Trade).errorNo = -204007;
        client.Send(Trade("Action=100\r\naccount=10000001\r\npassword=111111\r\n"));
        ASSERT_TRUE(client.WaitFor(1));
        EXPECT_EQ(QMVCJyDataParse(client.packets[0]).GetErrorNo(), -204007);
    }
    {
        // Oversized: the next reply with rows carries as many as the fault
        // says, its last row repeated; the one after is as it was.
        SimClient client(true);
        ASSERT_TRUE(client.Connect(server.TradePort()));
        // false keeps the script for more than one request; both replies below come from it.
        server.ScriptTrade("200", {{"GridData", "代码|名称\r\n1001|模拟证券\r\n"}}, false);
        server.FaultsOf(sim::Link::Trade).oversizeRows = 100000;
        client.Send(Trade("Action=200\r\nIphoneKey=9\r\n"));
        client.Send(Trade("Action=200\r\nIphoneKey=9\r\n"));
        ASSERT_TRUE(client.WaitFor(2));
        const QMVCJyDataParse reply(client.packets[0]);
        const QByteArray grid(reply.m_strGridData.View().data(), qsizetype(reply.m_strGridData.View().size()));
        // The heading row counts as well: one heading and 99999 copies of the data row give 100000
        // line ends.
        EXPECT_EQ(grid.count("\r\n"), 100000);
        EXPECT_TRUE(grid.endsWith("1001|模拟证券\r\n"));
        EXPECT_EQ(QMVCJyDataParse(client.packets[1]).m_ayRetGrid.size(), 2u);
    }
    {
        SimClient client;
        ASSERT_TRUE(client.Connect(server.QuotePort()));
        server.FaultsOf(sim::Link::Quote).oversizeRows = 30000;
        client.Send(Ask(QMVQuoteType::RT_SEARCHCODE, {Code(0x1100, "6000")}, 78, QMVSearchOption::ByCode));
        ASSERT_TRUE(client.WaitFor(1));
        const auto records = qmv::ReadSearchReply(client.packets[0]);
        ASSERT_TRUE(records);
        // 30000 still fits the signed 16-bit count of a search reply, whose largest value is
        // 32767.
        EXPECT_EQ(records->size(), 30000u);
        EXPECT_EQ(server.FaultsOf(sim::Link::Quote).oversizeRows, 0);
    }
}

TEST_F(SimServer, ScriptedRepliesTakeTheRequestsIndexAndKey)
{
    DataHead head{};
    head.m_nType = QMVQuoteType::RT_REALTIME;
    QByteArray scripted(reinterpret_cast<const char*>(&head), sizeof(head));
    // A head of 16 bytes and four zero bytes make the 20 checked below. Index and key are left at
    // 0 here; the server fills them in from the request.
    scripted += QByteArray(4, '\0');
    server.ScriptQuote(QMVQuoteType::RT_REALTIME, scripted);
    server.ScriptTrade("100", {{"ErrorNo", "-9"}, {"ErrorMessage", "scripted"}});
    SimClient quote;
    SimClient trade(true);
    ASSERT_TRUE(quote.Connect(server.QuotePort()));
    ASSERT_TRUE(trade.Connect(server.TradePort()));
    quote.Send(Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600000")}, 1234));
    quote.Send(Ask(QMVQuoteType::RT_REALTIME, {Code(0x1101, "600000")}, 1235));
    trade.Send(Trade("Action=100\r\naccount=10000001\r\npassword=111111\r\nIphoneKey=4\r\n"));
    ASSERT_TRUE(quote.WaitFor(2));
    ASSERT_TRUE(trade.WaitFor(1));
    EXPECT_EQ(quote.packets[0].size(), 20);
    EXPECT_EQ(qmv::ReadDataHead(quote.packets[0])->m_lKey, 1234u);
    EXPECT_TRUE(qmv::ReadRealTimeRows(quote.packets[1])); // the script was used once
    const QMVCJyDataParse reply(trade.packets[0]);
    EXPECT_EQ(reply.GetErrorNo(), -9);
    EXPECT_TRUE(reply.IsIphoneKey(4));
}

TEST_F(SimServer, BadFrameLengthEndsTheConnection)
{
    SimClient client;
    ASSERT_TRUE(client.Connect(server.QuotePort()));
    // The length is one over the limit and no body follows, so the server has to close on reading
    // the head alone.
    const std::uint32_t head[2] = {qmv::kMaxFrameLength + 1, 0};
    client.SendRaw(QByteArray(reinterpret_cast<const char*>(head), sizeof(head)));
    EXPECT_TRUE(client.WaitForClose());
}

} // namespace

namespace
{

TEST_F(SimServer, LargeTradingRepliesAreCompressedThenScrambled)
{
    std::string grid = "代码|名称\r\n";
    // Each row is 19 bytes in UTF-8, so with the 15 of the heading the grid comes to 3815 bytes,
    // large enough to be compressed.
    for (int i = 0; i < 200; ++i)
        grid.append(std::to_string(1000 + i)).append("|模拟证券\r\n");
    server.ScriptTrade("200", {{"GridData", grid}});
    SimClient client(true);
    ASSERT_TRUE(client.Connect(server.TradePort()));
    client.Send(Trade("Action=200\r\nIphoneKey=9\r\n"));
    ASSERT_TRUE(client.WaitFor(1));
    // The second word of the frame head gives the length before compression, so a value above 0
    // shows that the reply was compressed.
    const std::uint32_t rawLength = qFromLittleEndian<std::uint32_t>(client.raw.constData() + 4);
    EXPECT_GT(rawLength, 0u);
    const QMVCJyDataParse reply(client.packets[0]);
    EXPECT_TRUE(reply.IsValid());
    EXPECT_TRUE(reply.IsIphoneKey(9));
    EXPECT_EQ(reply.m_ayRetGrid.size(), 201u);
}

// The finance request as the client writes it: the head, whose size and
// option name the figures, then the code again.
QByteArray FinanceAsk(const CodeInfo& code, std::int16_t size, std::uint16_t option)
{
    // 2 + 1 + 1 + 4 + 8 bytes make the 16-byte head, then size and option take two each and the
    // code eight more, 28 in all.
    qmv::WireWriter out;
    out.u16(QMVQuoteType::RT_FINANCE).u8(3).u8(0).u32(88).put(code).i16(size).u16(option).put(code);
    return out.take();
}

TEST_F(SimServer, FinanceFiguresAllOrOne)
{
    const CodeInfo share = Code(0x1101, "600000");
    const sim::Security* security = market.Find(share.m_cCodeType, "600000");
    ASSERT_TRUE(security && security->hasFinance);
    // Checks inside use EXPECT because the lambda returns a value; gtest's ASSERT macros need a
    // function that returns void.
    const auto figures = [](const QByteArray& reply)
    {
        qmv::WireReader reader(reply);
        const auto head = reader.read<DataHead>();
        EXPECT_EQ(head.m_nType, QMVQuoteType::RT_FINANCE);
        EXPECT_EQ(head.m_nIndex, 3);
        EXPECT_EQ(head.m_lKey, 88u);
        // The count of figures is at offset 20, four bytes after the head; that many floats must
        // use up the reply exactly.
        reader.seek(20);
        std::vector<float> out(reader.u32());
        for (float& f : out)
            f = reader.read<float>();
        EXPECT_TRUE(reader.ok() && reader.remaining() == 0);
        return out;
    };
    const auto all = figures(sim::FinanceReply(market, FinanceAsk(share, 9999, 9999)));
    ASSERT_EQ(all.size(), 39u);
    // Share counts in 10,000 shares, amounts in thousands of yuan.
    EXPECT_FLOAT_EQ(all[2], float(security->finance.totalShares));  // 11151 "总股本"
    EXPECT_FLOAT_EQ(all[8], float(security->finance.floatShares));  // 11157 "流通A股"
    // profit is held in units of 10,000 yuan, so times 10 gives thousands.
    EXPECT_FLOAT_EQ(all[31], float(security->finance.profit * 10)); // 11192 "净利润"
    EXPECT_FLOAT_EQ(all[34], float(security->finance.eps));         // 11195 "每股收益"
    // The sheet balances: assets are the debts and the equity; the pre-tax
    // profit is the net profit before tax.
    EXPECT_NEAR(all[11], all[16] + all[17] + all[20], all[11] * 1e-5); // "总资产"
    EXPECT_NEAR(all[11], all[12] + all[13] + all[14] + all[15], all[11] * 1e-5);
    // Net profit is three quarters of the pre-tax figure: 400 before tax leaves 300. The added 1
    // keeps the tolerance usable when the profit is near zero, and std::abs when it is a loss.
    EXPECT_NEAR(all[29] * 0.75f, all[31], std::abs(all[31]) * 1e-5 + 1); // "利润总额", "净利润"
    EXPECT_NEAR(all[29], all[24] + all[25] + all[26] + all[27], std::abs(all[29]) * 1e-5 + 1);
    // One figure: the option is the complement of its position.
    EXPECT_EQ(figures(sim::FinanceReply(market, FinanceAsk(share, 1, 0xFFF7))), std::vector<float>{all[8]});
    // ~34 is the int -35; the cast keeps its low 16 bits, 0xFFDD, which the reply turns back into
    // position 34.
    EXPECT_EQ(figures(sim::FinanceReply(market, FinanceAsk(share, 1, std::uint16_t(~34)))),
              std::vector<float>{all[34]});
    // An index has no figures.
    EXPECT_TRUE(figures(sim::FinanceReply(market, FinanceAsk(Code(0x1100, "1A0001"), 9999, 9999))).empty());
    // Ten bytes are too few for the 28-byte request, and the result is no reply at all, whereas
    // the index above gets a head with a count of 0.
    EXPECT_TRUE(sim::FinanceReply(market, QByteArray(10, '\0')).isEmpty());
}

} // namespace
