/*
 * Drives QMVCDealInitStock through its whole exchange without a network: a request goes to a
 * sender that records the packet, and the test answers by handing a built reply to OnRecvData.
 * Replies are matched by the object's m_nKey, so each one is built with that key. Accepted data is
 * kept in memory and in stored files, and a second object named next stands for the following
 * start and shows what survives. Later tests cover local and server search, price steps and
 * ladders, pinyin initials and the menus built from stored blocks and markets.
 */
#include "quote/core/QMVCDealInitStock.h"

#include "QuoteFixture.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "quote/core/QMVStoredData.h"

#include <QFile>
#include <QTest>

#include <array>
#include <cmath>
#include <cstring>

namespace
{
// The name is first written by SetStockInfoName and then copied as raw bytes, so the entry holds
// the name exactly as that helper encodes it rather than as the literal is spelled in this source.
StockInitInfo Entry(uint16_t type, const char* code, const char* name, int32_t close = 0)
{
    StockUserInfo named{};
    SetStockInfoName(name, &named);
    StockInitInfo entry{};
    std::memcpy(entry.m_cStockName, named.m_cStockName, sizeof(entry.m_cStockName));
    entry.m_ciStockCode.m_cCodeType = type;
    SetCodeText(entry.m_ciStockCode, code);
    entry.m_lPrevClose = close;
    return entry;
}

// Two markets, with codes whose low byte differs from their market's: 0x1100 holds stocks of type
// 0x1101 and an index of type 0x1100, and 0x1200 holds 0x1201 and 0x1206. Lookups by market and by
// exact type can thus be told apart. The counts of three and two, the names and the close of 10230
// are relied on by several tests.
qmv::InitInfo SampleTables()
{
    qmv::InitInfo info;
    info.date = 20261228;
    info.markets.push_back({0x1100,
                            {Entry(0x1101, "600000", "浦发银行", 10230), Entry(0x1101, "600036", "招商证券"),
                             Entry(0x1100, "1A0001", "上证指数")}});
    info.markets.push_back({0x1200, {Entry(0x1201, "000001", "平安银行"), Entry(0x1206, "002001", "新和成")}});
    return info;
}
} // namespace

// Holds one object under test together with what it sent. Setting m_canSend to false makes the
// sender report failure, though the packet is still recorded.
class DealInitStock : public QuoteFixture
{
protected:
    void SetUp() override
    {
        QuoteFixture::SetUp();
        m_deal = std::make_unique<QMVCDealInitStock>();
        Bind(*m_deal);
    }
    // The sender captures the fixture, so a bound object must not send after the fixture is gone.
    // Tests that make a second object bind it here too, and its packets join the same m_sent.
    void Bind(QMVCDealInitStock& deal)
    {
        deal.SetSender(
            [this](const QByteArray& packet)
            {
                m_sent.push_back(packet);
                return m_canSend;
            });
    }
    // Needs at least one recorded packet, since back() on an empty vector is undefined. A packet
    // that does not read fails the test and yields an empty ask, so the caller can go on.
    qmv::AskPacket LastAsk() const
    {
        const auto ask = qmv::ReadAskData(m_sent.back());
        EXPECT_TRUE(ask);
        return ask ? *ask : qmv::AskPacket{};
    }
    QByteArray CodeTablesReply(uint32_t key) const { return qmv::MakeInitInfoReply(key, 0, SampleTables()); }

    std::unique_ptr<QMVCDealInitStock> m_deal;
    std::vector<QByteArray> m_sent;
    bool m_canSend = true;
};

TEST_F(DealInitStock, CodeTablesAreAskedOnceThenStoredAndReloaded)
{
    EXPECT_TRUE(m_deal->ReQuestInitData(258));
    // The first request is still waiting for its reply, so the second returns false and no second
    // packet is recorded.
    EXPECT_FALSE(m_deal->ReQuestInitData(258)); // one pending
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(LastAsk().head.m_nType, QMVQuoteType::RT_INITIALINFO);
    EXPECT_EQ(LastAsk().head.m_lKey, uint32_t(m_deal->m_nKey));

    // OnRecvData returns whether the reply was its own. A key that is one too high is turned away,
    // and the right reply is still accepted on the next line.
    EXPECT_FALSE(m_deal->OnRecvData(CodeTablesReply(uint32_t(m_deal->m_nKey + 1)))); // another's reply
    EXPECT_TRUE(m_deal->OnRecvData(CodeTablesReply(uint32_t(m_deal->m_nKey))));
    // One post announces the stored tables. The tests below expect 5002 for market information,
    // 5003 for finance figures and 5004 for the block file.
    EXPECT_EQ(m_host.posts, QStringList({"QMV_OnInitFinish 5001"}));
    EXPECT_EQ(m_deal->m_lBourseDate, 20261228);
    EXPECT_TRUE(m_deal->IsInitRefreshedToday());
    EXPECT_EQ(QMVServerListDeal::GetCount(), 1); // what the start-up sequence reads

    // The next start loads them from the data folder.
    QMVCDealInitStock next;
    // A new object knows nothing until LoadInitData has read the stored tables, so the same
    // question is asked before and after it.
    EXPECT_FALSE(next.IsInitRefreshedToday());
    ASSERT_TRUE(next.LoadInitData());
    EXPECT_TRUE(next.IsInitRefreshedToday());
    CodeInfo code{0x1101, {}};
    SetCodeText(code, "600000");
    ASSERT_NE(next.GetStockInitInfo(code), nullptr);
    EXPECT_EQ(next.GetStockInitInfo(code)->m_lPrevClose, 10230);
    // The low byte of the type is ignored here: 0x1101 returns the whole 0x1100 market, index
    // included, and 0x1206 returns both codes of 0x1200.
    EXPECT_EQ(next.GetStockArray(0x1101).size(), 3u);
    EXPECT_EQ(next.GetStockArray(0x1206).size(), 2u);
    EXPECT_TRUE(next.GetStockArray(0x2100).empty());
    SetCodeText(code, "600001");
    EXPECT_EQ(next.GetStockInitInfo(code), nullptr);
}

TEST_F(DealInitStock, ADamagedStoredFileIsFetchedAgain)
{
    // A good reply is stored first, then seven bytes are overwritten from offset 40. The file
    // keeps its length, so a check of size alone would not notice the damage.
    m_deal->ReQuestInitData(258);
    m_deal->OnRecvData(CodeTablesReply(uint32_t(m_deal->m_nKey)));
    QFile file(QMVStoredData::Path(QMVCDealInitStock::kInitInfoFile));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(40);
    file.write("garbage");
    file.close();

    QMVCDealInitStock next;
    Bind(next);
    EXPECT_FALSE(next.LoadInitData());
    EXPECT_FALSE(next.IsInitRefreshedToday());
    EXPECT_EQ(QMVServerListDeal::GetCount(), 0);
    // The damaged file is removed as part of loading, and the failed load does not stop the object
    // from asking the server again below.
    EXPECT_FALSE(QFile::exists(file.fileName()));
    // Clears the first object's request, so the count of one belongs to the second object.
    m_sent.clear();
    EXPECT_TRUE(next.ReQuestInitData(258));
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(DealInitStock, BadRepliesChangeNothing)
{
    // No request comes before this reply; the matching key is enough for it to be taken.
    m_deal->OnRecvData(CodeTablesReply(uint32_t(m_deal->m_nKey)));
    QByteArray cut = CodeTablesReply(uint32_t(m_deal->m_nKey));
    cut.chop(5);
    // The cut reply carries the right key, so it is still claimed as this object's. Its content is
    // dropped: the earlier tables stay and no second post goes out.
    EXPECT_TRUE(m_deal->OnRecvData(cut));
    EXPECT_EQ(m_deal->GetStockArray(0x1200).size(), 2u);
    EXPECT_EQ(m_host.posts.size(), 1);
}

TEST_F(DealInitStock, AFailedSendIsNotPending)
{
    // Were the pending mark kept after a failed send, no reply would ever clear it and the two
    // requests at the end would be refused as well.
    m_canSend = false;
    EXPECT_FALSE(m_deal->ReQuestInitData(258));
    EXPECT_FALSE(m_deal->RequestSysBlockFile());
    m_canSend = true;
    EXPECT_TRUE(m_deal->ReQuestInitData(258));
    EXPECT_TRUE(m_deal->RequestSysBlockFile());
}

TEST_F(DealInitStock, MarketInformationReplacesTheSessions)
{
    // Times are minutes of the day. Two sessions of 180 minutes each put 16:00 at position 360,
    // where the built-in sessions give 330, so the two sources cannot be confused.
    StockType hk = QMVStockTypeEx::MakeType(0x2100, "港股主板", {{9 * 60, 12 * 60}, {13 * 60, 16 * 60}});
    EXPECT_TRUE(m_deal->ReQuestAllMarketInfoData());
    m_deal->OnRecvData(qmv::MakeMarketInfoReply(uint32_t(m_deal->m_nKey), 0, {hk}));
    EXPECT_EQ(m_host.posts, QStringList({"QMV_OnInitFinish 5002"}));
    EXPECT_EQ(QMVCMsgWnd::GetTimePos(1600, 0x2101), 360);

    // Drops the sessions held in memory, so the 360 at the end has to come from the stored file.
    ForgetMemory();
    EXPECT_EQ(QMVCMsgWnd::GetTimePos(1600, 0x2101), 330); // built-in again
    QMVCDealInitStock next;
    next.LoadInitData();
    EXPECT_EQ(QMVCMsgWnd::GetTimePos(1600, 0x2101), 360);
}

TEST_F(DealInitStock, ServerFilesAreStoredAndAskedForByTheirCheck)
{
    // Members are written as decimal type and code: 4353 is 0x1101 and 4609 is 0x1201. The entry
    // "bad" has no separator and is left out, which leaves two members, and the line starting with
    // a semicolon is skipped.
    const QByteArray blocks = "[行业板块]\r\n银行=4353|600000,4609|000001,bad\r\n;comment\r\n"
                              "[地区板块]\r\n上海=4353|600036\r\n";
    EXPECT_TRUE(m_deal->RequestSysBlockFile());
    // With no local copy yet, the request carries check 0.
    EXPECT_EQ(qmv::ReadServerFileRequest(m_sent.back())->crc, 0u);
    m_deal->OnRecvData(
        qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(m_deal->m_nKey), "block.def", blocks));
    EXPECT_EQ(m_host.posts, QStringList({"QMV_OnInitFinish 5004"}));
    ASSERT_EQ(m_deal->SysBlocks().size(), 2u);
    EXPECT_EQ(m_deal->SysBlocks()[0].group, "行业板块");
    EXPECT_EQ(m_deal->SysBlocks()[0].name, "银行");
    EXPECT_EQ(m_deal->SysBlocks()[0].members.size(), 2u);

    // Asked again, it names the local copy's check; "unchanged" keeps it.
    EXPECT_TRUE(m_deal->RequestSysBlockFile());
    EXPECT_EQ(qmv::ReadServerFileRequest(m_sent.back())->crc, qmv::Crc32(blocks));
    // This object never calls LoadInitData. The unchanged reply brings no bytes, so the two blocks
    // must come from the copy the first object stored.
    QMVCDealInitStock next;
    Bind(next);
    next.OnRecvData(
        qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(next.m_nKey), "block.def", {}, true));
    EXPECT_EQ(next.SysBlocks().size(), 2u);
}

TEST_F(DealInitStock, CurrentFinanceFigures)
{
    // The second line gives a figure to 1A0001 under type 4352, which is 0x1100, an index; the
    // lookup at the end of this part must still find nothing for it.
    const QByteArray figures =
        "[curfinance]\r\ndate=20261228\r\n4353|600000=11157:2935208.0,11200:0.52\r\n4352|1A0001=11157:1\r\n";
    EXPECT_TRUE(m_deal->RequestCurrentFinance(0));
    EXPECT_FALSE(m_deal->RequestCurrentFinance(0));
    m_deal->OnRecvData(qmv::MakeServerFileReply(QMVQuoteType::RT_CURRENTFINANCEDATA, 0, uint32_t(m_deal->m_nKey),
                                                "curfinance.ini", figures));
    EXPECT_EQ(m_host.posts, QStringList({"QMV_OnInitFinish 5003"}));
    CodeInfo code{0x1101, {}};
    SetCodeText(code, "600000");
    float value = 0;
    // The two forms of the lookup differ in how they answer: this one fills a float and returns
    // whether the figure exists, the other returns an optional-like value holding a double.
    EXPECT_TRUE(m_deal->GetCurrentFinance(code, 11157, &value));
    EXPECT_FLOAT_EQ(value, 2935208.0f);
    EXPECT_DOUBLE_EQ(*m_deal->GetCurrentFinance(code, 11200), 0.52);
    EXPECT_FALSE(m_deal->GetCurrentFinance(code, 11151));
    CodeInfo index{0x1100, {}};
    SetCodeText(index, "1A0001");
    EXPECT_FALSE(m_deal->GetCurrentFinance(index, 11157)); // indices have none

    // A new object finds the figures after loading, so they were stored as well as kept in memory.
    QMVCDealInitStock next;
    next.LoadInitData();
    EXPECT_TRUE(next.GetCurrentFinance(code, 11157));
}

// A line keeps the pairs that read as a column and a figure; a column named
// twice keeps its last figure.
TEST(QMVCDealInitStockFinance, PairsThatDoNotReadAreLeftOut)
{
    // Column 11157 reads as 1500 first and ends as 12. Dropped are a pair without a column, a
    // column x, a figure abc and the empty piece after the last comma. The lines after it fail on
    // the code itself: none given, type 0, and seven characters where six fit. One code remains.
    const auto table = QMVCDealInitStock::ParseFinance(
        "; figures\n[curfinance]\n 4353|600000 = 11157: 1.5e3 ,:7,x:1,11200:abc,11101:+2,11157:12,11102:-0.25,\n"
        "4353|=11157:1\n0|600001=11157:1\n4353|6000001=11157:1\n");
    CodeInfo code{0x1101, {}};
    SetCodeText(code, "600000");
    ASSERT_EQ(table.size(), 1);
    const auto figures = table.value(QMVCDealInitStock::CodeId(code));
    EXPECT_EQ(figures, (QMVCDealInitStock::FinanceFigures{{11157, 12.0}, {11101, 2.0}, {11102, -0.25}}));
}

TEST_F(DealInitStock, FundFileTellsItsReceiverLater)
{
    // With the clock under manual control the notice cannot fire by itself, so the test can look
    // before and after it.
    qmv::Clock::setManual(true);
    QObject receiver;
    int told = 0;
    m_deal->setDownfileDelegate(&receiver, [&] { ++told; });
    EXPECT_FALSE(m_deal->GetFundComClassData());
    EXPECT_TRUE(m_deal->RequestFundComClass(false));
    m_deal->OnRecvData(qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(m_deal->m_nKey),
                                                "Fund_Com_Class.ini", "[A]\r\n000001=4601|F\r\n"));
    // The file is taken at once, but the receiver is told later, on a timer and not from inside
    // OnRecvData.
    EXPECT_EQ(told, 0);
    qmv::Clock::advance(50);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(*m_deal->GetFundComClassData(), QByteArray("[A]\r\n000001=4601|F\r\n"));

    // A receiver that has gone is not told.
    auto gone = std::make_unique<QObject>();
    m_deal->setDownfileDelegate(gone.get(), [&] { ++told; });
    m_deal->RequestFundComClass(true);
    // Passing true sends check 0 although a local copy exists, so the server cannot answer that
    // the file is unchanged.
    EXPECT_EQ(qmv::ReadServerFileRequest(m_sent.back())->crc, 0u);
    m_deal->OnRecvData(qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(m_deal->m_nKey),
                                                "Fund_Com_Class.ini", "x"));
    // The receiver is destroyed while its notice is still waiting, before the clock moves again.
    gone.reset();
    // Nor one replaced before the notice, nor any once the keeper has gone.
    m_deal->setDownfileDelegate(&receiver, [&] { ++told; });
    m_deal->RequestFundComClass(true);
    m_deal->OnRecvData(qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(m_deal->m_nKey),
                                                "Fund_Com_Class.ini", "y"));
    // Clearing the delegate cancels the notice for "y"; setting the same receiver again on the
    // next line does not bring it back.
    m_deal->setDownfileDelegate(nullptr, nullptr);
    m_deal->setDownfileDelegate(&receiver, [&] { ++told; });
    m_deal->RequestFundComClass(true);
    m_deal->OnRecvData(qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(m_deal->m_nKey),
                                                "Fund_Com_Class.ini", "z"));
    // The notice for "z" is still waiting when its keeper is destroyed. Advancing the clock now
    // must call nothing, and the count stays at one from the first file.
    m_deal.reset();
    qmv::Clock::advance(100);
    EXPECT_EQ(told, 1);
    // The setting is static and would outlast this test, so it is put back for those that follow.
    qmv::Clock::setManual(false);
}

TEST_F(DealInitStock, LocalSearchByCodeAndInitials)
{
    m_deal->OnRecvData(CodeTablesReply(uint32_t(m_deal->m_nKey)));
    std::vector<std::pair<QString, QString>> pairs;
    std::vector<const StockInitInfo*> records;
    // Matches 600000 and 600036 by the start of the code. Both output lists are filled in the same
    // order, so records[1] belongs to 600036.
    EXPECT_EQ(m_deal->Search(&pairs, &records, "600", 0), 2);
    EXPECT_EQ(pairs[0], std::make_pair(QString("600000"), QString("浦发银行")));
    EXPECT_EQ(records[1]->m_ciStockCode.m_cCodeType, 0x1101);

    pairs.clear();
    // Initials match without regard to case, so "zsz" finds ZSZQ.
    EXPECT_EQ(m_deal->Search(&pairs, nullptr, "zsz", 0), 1);
    EXPECT_EQ(pairs[0].first, "600036");
    // PFYH and PAYH contain YH but do not begin with it, so nothing matches: initials are compared
    // from their start, as codes are.
    EXPECT_EQ(m_deal->Search(nullptr, nullptr, "YH", 0), 0);
    EXPECT_EQ(m_deal->Search(nullptr, nullptr, "", 0), 0);

    const auto found = m_deal->GetStockUserInfoEx("600036", 0x1101);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].m_cShortPyjc, "ZSZQ");
    // The code exists, but under 0x1101, and the type given must fit as well.
    EXPECT_TRUE(m_deal->GetStockUserInfoEx("600036", 0x1201).empty());
}

TEST_F(DealInitStock, SearchStopsAtElevenMatches)
{
    qmv::InitInfo info;
    info.markets.push_back({0x1100, {}});
    // Codes 600100 to 600119 all begin with 6001, so without the limit the search would count 20.
    for (int i = 0; i < 20; ++i)
        info.markets[0].codes.push_back(Entry(0x1101, std::to_string(600100 + i).c_str(), "银行"));
    m_deal->OnRecvData(qmv::MakeInitInfoReply(uint32_t(m_deal->m_nKey), 0, info));
    EXPECT_EQ(m_deal->Search(nullptr, nullptr, "6001", 0), QMVCDealInitStock::kMaxSearch);
}

TEST_F(DealInitStock, NetSearchReplyReachesTheNewestSearchOnly)
{
    QObject receiver;
    std::vector<QByteArray> replies;
    m_deal->SetSearchDelegate(&receiver, [&](const QByteArray& reply) { replies.push_back(reply); });
    // One packet covers both markets: it carries the search text once for each, with that market
    // as the code type.
    m_deal->m_ayNetSearchMarket = {0x1000, 0x2000};

    EXPECT_TRUE(m_deal->NetSearchCode("60"));
    const auto first = LastAsk();
    EXPECT_EQ(first.head.m_nType, QMVQuoteType::RT_SEARCHCODE);
    EXPECT_EQ(first.head.m_nOption, QMVSearchOption::ByCode);
    ASSERT_EQ(first.codes.size(), 2u);
    EXPECT_EQ(first.codes[1].m_cCodeType, 0x2000);
    EXPECT_EQ(CodeText(first.codes[0]), "60");

    // Builds the smallest reply that can be matched, a head that repeats the ask's index and key
    // plus eight filler bytes. The filler is never parsed; the receiver gets the whole packet,
    // head included.
    auto reply = [&](const qmv::AskPacket& ask)
    {
        DataHead head{};
        head.m_nType = QMVQuoteType::RT_SEARCHCODE;
        head.m_nIndex = ask.head.m_nIndex;
        head.m_lKey = ask.head.m_lKey;
        return QByteArray(reinterpret_cast<const char*>(&head), sizeof(head)) + QByteArray(8, 'x');
    };
    // Other requests number packets meanwhile; the search's reply still counts.
    QMVPacketIndex(1);
    // These calls move the shared packet counter on. The reply has to be compared with the index
    // kept from the search, since the latest number handed out is now a different one.
    QMVPacketIndex(1);
    m_deal->OnRecvData(reply(first));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], reply(first));

    // Once a newer search went out, the older one's reply is dropped.
    EXPECT_TRUE(m_deal->NetSearchCode("pf"));
    // Letters select the pinyin option, where the digits of "60" selected the search by code.
    EXPECT_EQ(LastAsk().head.m_nOption, QMVSearchOption::ByPinyin);
    // The key still matches here, so it is the older index that gets this reply dropped.
    m_deal->OnRecvData(reply(first));
    EXPECT_EQ(replies.size(), 1u);
    m_deal->OnRecvData(reply(LastAsk()));
    EXPECT_EQ(replies.size(), 2u);
}

TEST_F(DealInitStock, NetSearchIsNotSentForShortCodesOrNoText)
{
    EXPECT_FALSE(m_deal->NetSearchCode(nullptr));
    EXPECT_FALSE(m_deal->NetSearchCode(""));
    // The second argument is a length that a code must exceed: "600" with 3 is refused and "6000"
    // is sent. It does not hold back letters, so "pf" goes out with two. With the three refusals,
    // that makes two packets.
    EXPECT_FALSE(m_deal->NetSearchCode("600", 3));
    EXPECT_TRUE(m_deal->NetSearchCode("6000", 3));
    EXPECT_TRUE(m_deal->NetSearchCode("pf", 3));
    EXPECT_EQ(m_sent.size(), 2u);
}

TEST_F(DealInitStock, WatchListQuotesAskForAtMostTheLimit)
{
    QMVCMsgWnd::SetUserStock(0, {Stock(0x1101, "600000"), Stock(0x1201, "000001"), Stock(0x1101, "600036")});
    // Three stocks are on the list and the limit is two, so the first two go out in list order. A
    // limit of 0 leaves nothing to ask for and returns false.
    EXPECT_TRUE(m_deal->OnReqUserStockListInfo(2));
    const auto ask = LastAsk();
    EXPECT_EQ(ask.head.m_nType, QMVQuoteType::RT_REALTIME);
    ASSERT_EQ(ask.codes.size(), 2u);
    EXPECT_EQ(CodeText(ask.codes[1]), "000001");
    EXPECT_FALSE(m_deal->OnReqUserStockListInfo(0));
}

TEST(QMVCDealInitStockPrice, StepsByBand)
{
    struct Case
    {
        float price;
        uint16_t market;
        float step;
    };
    // A band includes its upper end: 0.25 still steps by 0.001, while 0.3 steps by 0.005. Above
    // 9995 the step falls back to 0.001. The last case has kind 3 in the low byte of its type and
    // steps by 0.05.
    const Case cases[] = {
        {0.2f, 0x2101, 0.001f}, {0.25f, 0x2101, 0.001f}, {0.3f, 0x2101, 0.005f},    {10.0f, 0x2101, 0.05f},
        {150.0f, 0x2101, 0.5f}, {9995.0f, 0x2101, 2.5f}, {9996.0f, 0x2101, 0.001f}, {10.0f, 0x1203, 0.05f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(QMVCDealInitStock::GetBSPriceDifference(c.price, c.market), c.step) << c.price;
}

TEST(QMVCDealInitStockPrice, LadderLevelsStayOnTheGridAcrossEveryBand)
{
    // Prices in thousandths of a dollar; levels 2 to 5 of one side.
    struct Case
    {
        int32_t best;
        bool bid;
        std::array<int32_t, 4> levels;
    };
    // The step is chosen again at each level, and a price on a bound takes the step of the band it
    // is moving into. From 260 a bid goes by 5 to 255 and 250, then by 1 to 249 and 248; an ask
    // leaving 250 goes by 5 to 255.
    const Case cases[] = {
        {200, true, {199, 198, 197, 196}},
        {260, true, {255, 250, 249, 248}}, // down into the 0.001 band
        {248, false, {249, 250, 255, 260}},
        {500, true, {495, 490, 485, 480}}, // 0.005 in float made steps of 4
        {495, false, {500, 510, 520, 530}},
        {2050, true, {2025, 2000, 1990, 1980}},
        {4975, false, {5000, 5050, 5100, 5150}},
        {30100, true, {30000, 29950, 29900, 29850}},
        {49900, false, {50000, 50250, 50500, 50750}},
        {100500, true, {100000, 99750, 99500, 99250}},
        {199500, false, {200000, 201000, 202000, 203000}},
        {1002500, true, {1000000, 999000, 998000, 997000}},
        {9990000, true, {9987500, 9985000, 9982500, 9980000}},
        {5010, true, {5000, 4975, 4950, 4925}},  // a best price off the grid
        {5010, false, {5050, 5100, 5150, 5200}}, // is followed by grid prices
        {2, true, {1, 0, 0, 0}},                 // the grid ends at 0
    };
    for (const Case& c : cases)
    {
        // Level 1 is the best price itself, returned unchanged even when it lies off the grid, as
        // 5010 does.
        EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(c.best, 1, c.bid, 1000, 0x2100), c.best);
        for (int level = 2; level <= 5; ++level)
            EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(c.best, level, c.bid, 1000, 0x2100),
                      c.levels[std::size_t(level - 2)])
                << c.best << (c.bid ? " bid " : " ask ") << level;
    }
    // Without a best price there is no ladder, and an ask above INT32_MAX cannot be represented,
    // so these calls return 0.
    EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(0, 1, true, 1000, 0x2100), 0);
    EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(0, 3, false, 1000, 0x2100), 0);
    EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(INT32_MAX, 2, false, 1000, 0x2100), 0);
    // Kind 3 steps by 0.05 at any price.
    EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(200, 3, false, 1000, 0x2103), 300);
    EXPECT_EQ(QMVCDealInitStock::GetBSPriceLevel(200, 3, true, 1000, 0x2103), 100);

    // Every level from every grid price near each bound is on the grid of
    // the band it lies in, and each level lies beyond the one before.
    const int32_t bounds[] = {250, 500, 2000, 5000, 30000, 50000, 100000, 200000, 1000000};
    // The step comes back as a float, so it is rounded to whole thousandths; plain truncation
    // could lose a unit. A bound passes in either band because it is a multiple of both steps.
    const auto onGrid = [](int32_t price)
    {
        const float step = QMVCDealInitStock::GetBSPriceDifference(float(price) / 1000, 0x2100);
        return price % int32_t(std::lround(step * 1000)) == 0;
    };
    // The lowest price tried is 250 - 200 = 50, whose fifth bid level is 46. The ladder never
    // reaches 0 here, where levels repeat and the strict comparison below would fail.
    for (int32_t bound : bounds)
        for (int32_t best = bound - 200; best <= bound + 200; ++best)
        {
            // Off-grid best prices are skipped because their ladders are covered by the 5010 rows
            // above.
            if (!onGrid(best))
                continue;
            for (bool bid : {true, false})
            {
                int32_t before = best;
                for (int level = 2; level <= 5; ++level)
                {
                    const int32_t price = QMVCDealInitStock::GetBSPriceLevel(best, level, bid, 1000, 0x2100);
                    EXPECT_TRUE(onGrid(price)) << best << " level " << level << ": " << price;
                    EXPECT_TRUE(bid ? price < before : price > before) << best << " level " << level;
                    before = price;
                }
            }
        }
}

TEST(QMVPinyinInitials, FromTheFirstLevelOfGb2312)
{
    QMVCHqDataBuffer gbk;
    // The initials are worked out from GBK bytes, so the UTF-8 literal has to be converted first.
    // Letters and digits pass through unchanged, which gives the final A1.
    ChangeUTF8ToGBK("招商证券A1", &gbk);
    EXPECT_EQ(QMVPinyinInitials(gbk.View()), "ZSZQA1");
    QMVCHqDataBuffer second;
    ChangeUTF8ToGBK("鑫", &second); // second level: not ordered by reading
    EXPECT_EQ(QMVPinyinInitials(second.View()), "?");
    EXPECT_EQ(QMVPinyinInitials(std::string_view("\xD5", 1)), ""); // torn character
}

TEST_F(DealInitStock, SystemBlockMenuByGroup)
{
    EXPECT_EQ(m_deal->LaodSysBlockName(nullptr, false), nullptr); // no block file yet
    const QByteArray blocks = "[行业板块]\r\n银行=4353|600000\r\n证券=4353|600030\r\n[港股板块]\r\n蓝筹=8449|00001\r\n";
    m_deal->OnRecvData(
        qmv::MakeServerFileReply(QMVQuoteType::RT_SERVERFILEINFO, 0, uint32_t(m_deal->m_nKey), "block.def", blocks));
    // Without a name the result is the root: one entry for each group in file order, each with its
    // blocks in a submenu.
    const auto root = m_deal->LaodSysBlockName(nullptr, false);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_strName, "系统板块");
    ASSERT_EQ(root->GetCount(), 2);
    EXPECT_EQ(root->GetDataAt(0)->m_pSubMenu->GetCount(), 2);
    EXPECT_EQ(root->GetDataAt(0)->m_pSubMenu->GetDataAt(1)->m_strName, "证券");

    const QMVCHqDataBuffer hk("港股板块");
    const auto group = m_deal->LaodSysBlockName(&hk, false);
    ASSERT_NE(group, nullptr);
    // Blocks are numbered across groups, so the first entry of the second group is number three
    // and its id is -(0x300000 + 3).
    EXPECT_EQ(int32_t(group->GetDataAt(0)->m_nID), -0x300003); // a server block, the third
    // A huge number is held at the end of the range instead of running into other ids.
    EXPECT_EQ(int32_t(QMVCDealInitStock::SysBlockMenuID(0x7FFFFFFF)), -0x4FFFFF);
    const QMVCHqDataBuffer rootName("系统板块");
    // Asking by the root's name without a rebuild returns the very object built earlier, not a
    // copy.
    EXPECT_EQ(m_deal->LaodSysBlockName(&rootName, false), root);
    const QMVCHqDataBuffer none("概念板块");
    EXPECT_EQ(m_deal->LaodSysBlockName(&none, false), nullptr);
    EXPECT_NE(m_deal->LaodSysBlockName(nullptr, true), root); // built again
}

TEST_F(DealInitStock, MarketMenusOfAFamily)
{
    // This reply supplies the name that the menu shows for market 0x1200, while the code tables
    // sent next decide which markets have anything to list.
    StockType sza = QMVStockTypeEx::MakeType(0x1200, "深圳证券", {{570, 690}});
    m_deal->OnRecvData(qmv::MakeMarketInfoReply(uint32_t(m_deal->m_nKey), 0, {sza}));
    m_deal->OnRecvData(CodeTablesReply(uint32_t(m_deal->m_nKey)));
    QMVCHqDataBuffer name("untouched");
    EXPECT_EQ(m_deal->LoadMenu(0x2000, 1, &name), nullptr); // no Hong Kong codes
    EXPECT_EQ(m_deal->LoadMenu(0x3000, 1, &name), nullptr); // no such family
    // A failed call leaves the output name as it was, so the caller's text survives both refusals.
    EXPECT_EQ(name.View(), "untouched");

    // A family type gathers its markets, here 0x1100 and 0x1200, and the name returned is that of
    // the family.
    const auto all = m_deal->LoadMenu(0x1000, 1, &name);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(name.View(), "沪深市场");
    ASSERT_EQ(all->GetCount(), 2);
    EXPECT_EQ(all->GetDataAt(0)->m_nID, 0x1100u);
    EXPECT_EQ(all->GetDataAt(1)->m_strName, "深圳证券");
    // A single market gives a menu of one entry, and the output name may be null.
    const auto one = m_deal->LoadMenu(0x1200, 1, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetCount(), 1);
}
