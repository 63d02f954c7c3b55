/*
 * Plays the server to a quote list. A test loads a list, reads the request packets collected by
 * the window, feeds packets built by the qmv::Make functions to OnUpdateData, and checks the rows,
 * their order and what was sent next. Replies must carry the key of the latest request; pushes
 * carry key 0 and are taken only after a reply. A ranking asks for one sorted page and subscribes
 * when it arrives, while a local list asks for its own codes and subscribes in the same packet.
 */
#include "foundation/QMVCDisStyleObj.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "quote/lists/ReportFixture.h"

#include <QtEndian>

namespace
{

// Copies the bytes because a field inside a packet need not be aligned for T. The offset is not
// checked, so the packet must be long enough for the field.
template <typename T>
T At(const QByteArray& bytes, int offset)
{
    T value{};
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// Sets the open along with the previous close, since a stock with no opening price counts as
// suspended and takes no part in sorting.
qmv::RealTimeRow RealTime(uint16_t type, const char* code, int32_t pc, int32_t last)
{
    qmv::RealTimeRow row;
    row.head.m_ciStockCode.m_cCodeType = type;
    SetCodeText(row.head.m_ciStockCode, code);
    row.head.m_othData.m_lPreClose = pc;
    row.block.m_nowData.m_lOpen = pc;
    row.block.m_nowData.m_lNewPrice = last;
    // The length of the quote block depends on the market, so it has to be set from the type.
    row.blockSize = QMVRealTimeBlockSize(type);
    return row;
}

// The record starts zeroed, so figures such as the five-day volume stay 0 unless a test sets them.
// It has no field for the minute of trading filled in, which the volume ratio tests below depend
// on.
qmv::BlockSortData Short(uint16_t type, const char* code, int32_t pc, int32_t last)
{
    qmv::BlockSortData row{};
    row.m_ciStockCode.m_cCodeType = type;
    SetCodeText(row.m_ciStockCode, code);
    qmv::SetFieldText(row.m_cStockName, code);
    row.m_lPrevClose = pc;
    row.m_simple.m_lOpen = pc;
    row.m_simple.m_lNewPrice = last;
    row.m_simple.m_lTotal = 500;
    row.m_simple.m_lField[3] = 7; // latest volume
    return row;
}

class QMVReportRequests : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // The style is a global, so each test gets a new one and a changed setting cannot reach
        // the next test. m_style only points into it and is good until TearDown resets the global.
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        m_style = g_pDefStyle.get();
    }
    void TearDown() override
    {
        g_pDefStyle.reset();
        ReportFixture::TearDown();
    }
    // Loads a list sorted by column 10057. Loading sends nothing by itself, which the tests that
    // count packets rely on.
    void Ranking(uint16_t market = 0x1101, int kind = QMVReportKind::Paiming, const char* name = "上证A股")
    {
        QMVReportInfo info;
        info.SetData(QString::fromUtf8(name), market, 10057, kind);
        m_report.LoadReportInfo(info, 0);
    }
    // The stocks live in a global list that outlasts a test, so it is cleared first. It has to be
    // filled before the report is loaded.
    void WatchList(const std::vector<const char*>& codes)
    {
        g_ayUserStock.clear();
        for (const char* code : codes)
            g_ayUserStock.push_back(Stock(0x1101, code, code));
        QMVReportInfo info;
        info.SetData(QStringLiteral("自选股"), 0x1101, 10057, QMVReportKind::UserStock);
        m_report.LoadReportInfo(info, 0);
    }
    // The codes in the order of the rows on the active page. nLast is itself a row of the page,
    // hence the <=, and rows that no reply has filled are counted too. Without a page the result
    // is empty.
    std::vector<std::string> Order() const
    {
        std::vector<std::string> codes;
        const auto page = m_report.ActivePage();
        for (int i = 0; page && i <= page->nLast - page->nFirst; ++i)
            codes.emplace_back(CodeText(m_report.m_pData[size_t(i)].Stock.m_ciStockCode));
        return codes;
    }
    // Everything a reply may change, to show that a bad one changed nothing.
    std::string State() const
    {
        std::string out = std::to_string(m_report.m_nRowCount) + "/" + std::to_string(m_report.m_nPageCount) + "/" +
                          std::to_string(m_report.m_cReceiveData) + "/" + std::to_string(m_report.m_cSendAutoPush);
        // A row without a quote block is written as -1, so a block that appears counts as a change
        // even when its price is 0.
        for (const auto& row : m_report.m_pData)
            out += "|" + std::string(CodeText(row.Stock.m_ciStockCode)) + ":" +
                   std::to_string(row.pShare ? row.pShare->m_nowData.m_lNewPrice : -1);
        return out;
    }

    QMVCDisStyleObj* m_style = nullptr;
};

TEST_F(QMVReportRequests, LocalListsAskForTheirPageAndSubscribeItInOneUnion)
{
    WatchList({"600000", "600001", "600002"});
    m_report.RequestData();
    ASSERT_EQ(m_window.sent.size(), 1u);
    const auto parts = qmv::SplitUnionPack(m_window.sent[0]);
    ASSERT_TRUE(parts && parts->size() == 2);
    for (const auto& [part, type] :
         {std::pair{(*parts)[0], QMVQuoteType::RT_REALTIME}, std::pair{(*parts)[1], QMVQuoteType::RT_AUTOPUSH}})
    {
        // The codes start at byte 20 and take 8 bytes each, two for the type and six for the
        // digits, so the second stock stands at 28. Three codes end at 44, and the packet runs
        // eight bytes further.
        ASSERT_EQ(part.size(), 28 + 8 * 3);
        EXPECT_EQ(At<uint16_t>(part, 0), type);
        EXPECT_EQ(At<uint32_t>(part, 4), m_window.key);
        EXPECT_EQ(At<int16_t>(part, 16), 3);
        EXPECT_EQ(At<uint16_t>(part, 20 + 8), 0x1101);
        EXPECT_EQ(part.mid(20 + 8 + 2, 6), QByteArray("600001"));
    }
    EXPECT_EQ(m_report.m_cSendAutoPush, 1);

    // Without auto-push the request goes alone; a refused send leaves the state.
    m_style->m_nAutoPush = 0;
    // Put back by hand, because the first request has left it at 1 and the checks below need to
    // see it stay at 0.
    m_report.m_cSendAutoPush = 0;
    m_window.accept = false;
    m_report.RequestData();
    EXPECT_EQ(m_report.m_cSendAutoPush, 0);
    m_window.accept = true;
    m_report.RequestData();
    EXPECT_EQ(At<uint16_t>(m_window.sent.back(), 0), QMVQuoteType::RT_REALTIME);
    EXPECT_EQ(m_window.sent.back().size(), 52);
    // The subscription built on its own is as long as the one in the union but carries key 0, the
    // key that pushes come back with.
    ASSERT_TRUE(m_report.GetCurStockAutoPush(3).size() == 52);
    EXPECT_EQ(At<uint32_t>(m_report.GetCurStockAutoPush(3), 4), 0u);
}

TEST_F(QMVReportRequests, RankingsAndServerBlocksAskForOneSortedPage)
{
    Ranking(0x1101);
    m_report.m_nSortColumn = 1; // a ranking item: the swing column of shares
    m_report.RequestData();
    ASSERT_EQ(m_window.sent.size(), 1u);
    // A reference into the stored packets, so its fields are read before the next request adds to
    // them.
    const QByteArray& ranking = m_window.sent[0];
    ASSERT_EQ(ranking.size(), 44);
    EXPECT_EQ(At<uint16_t>(ranking, 0), QMVQuoteType::RT_BLOCKSORT);
    EXPECT_EQ(At<uint32_t>(ranking, 4), m_window.key);
    EXPECT_EQ(At<int16_t>(ranking, 16), 3);
    EXPECT_EQ(At<uint16_t>(ranking, 20), 0x1101);
    EXPECT_EQ(At<int16_t>(ranking, 22), 0);
    EXPECT_EQ(At<int16_t>(ranking, 24), 20);
    // The order byte runs the other way round from the flag: 0 for ascending and 1 for descending.
    EXPECT_EQ(At<uint8_t>(ranking, 26), m_report.GetAscending() ? 0 : 1);
    // The ranking item 1 goes out as the column it stands for in this market and not as the number
    // itself.
    EXPECT_EQ(At<int32_t>(ranking, 28), 10070);
    EXPECT_EQ(At<uint16_t>(ranking, 32), 0);
    // Nothing is subscribed yet, since the stocks of a sorted page are known only when the reply
    // names them.
    EXPECT_EQ(m_report.m_cSendAutoPush, 0);

    // A block whose GBK name is long keeps its first bytes and ".blk", cut at 32.
    m_style->m_nHqInitData = 1;
    Ranking(0x1000, QMVReportKind::SysBlock, "一二三四五六七八九十一二三四五");
    m_report.RequestData();
    const QByteArray& block = m_window.sent.back();
    ASSERT_EQ(block.size(), 564);
    EXPECT_EQ(At<uint16_t>(block, 0), QMVQuoteType::RT_REPORTSORT);
    EXPECT_EQ(At<int16_t>(block, 16), 68);
    EXPECT_EQ(At<uint16_t>(block, 32), 5);
    // Fifteen characters of two bytes make 30 and the suffix adds four, so the cut at 32 leaves
    // only ".b" of it.
    EXPECT_EQ(block.mid(40, 32),
              QByteArray::fromHex("d2bbb6fec8fdcbc4cee5c1f9c6dfb0cbbec5caaed2bbb6fec8fdcbc4cee52e62"));
    // The packet has a fixed size, and what follows the name is filled with zeros.
    EXPECT_EQ(block.mid(72), QByteArray(564 - 72, '\0'));
}

TEST_F(QMVReportRequests, ASortedPageRecutsTheListFillsItsRowsAndSubscribesThem)
{
    Ranking();
    m_report.SetReportPage(0);
    ASSERT_EQ(m_report.m_nPageCount, 1);
    // Kept so that this reply can be sent again below, when a newer request has replaced the key.
    const uint32_t key = m_window.key;
    m_window.sent.clear();
    const auto reply = qmv::MakeBlockSortReply(
        0, key, 3000, {Short(0x1101, "600010", 10000, 11000), Short(0x4101, "A2501", 4000000, 4100000)});
    ASSERT_TRUE(m_report.OnUpdateData(reply));
    // The total in the reply sets the page count, not the rows it brings: 3000 rows at 20 a page
    // make 150 pages, where there was one before.
    EXPECT_EQ(m_report.m_nPageCount, 150);
    EXPECT_EQ(m_report.m_nActivePage, 0);
    EXPECT_EQ(Order().size(), 20u);
    EXPECT_EQ(Order()[0], "600010");
    const auto& stock = m_report.m_pData[0];
    EXPECT_EQ(int32_t(stock.Stock.m_lPrevClose), 10000);
    EXPECT_EQ(int32_t(stock.pShare->m_nowData.m_lNewPrice), 11000);
    EXPECT_EQ(uint32_t(stock.m_othData.m_lCurrent), 7u);
    EXPECT_EQ(uint32_t(m_report.m_pData[1].m_othData.m_lCurrent), 0u);        // futures carry no latest volume
    EXPECT_EQ(int32_t(m_report.m_pData[2].pShare->m_nowData.m_lNewPrice), 0); // not in the reply
    EXPECT_EQ(m_report.m_cReceiveData, 1);

    // The page is subscribed once, under the list's key.
    ASSERT_EQ(m_window.sent.size(), 1u);
    EXPECT_EQ(At<uint16_t>(m_window.sent[0], 0), QMVQuoteType::RT_AUTOPUSH);
    // The subscription covers the whole page of 20, not just the two rows the reply has filled.
    EXPECT_EQ(At<int16_t>(m_window.sent[0], 16), 20);
    EXPECT_EQ(m_report.m_cSendAutoPush, 1);
    EXPECT_EQ(m_window.backMsgs.back(), std::make_pair(QMVReportMsg::NewData, QMVReportMsg::Ranking));
    EXPECT_EQ(m_window.loads, 1);

    // The next page asks for rows 20 to 39 under a new key; a late reply to
    // the first request changes nothing.
    m_report.PageUpAndDown(0);
    EXPECT_EQ(At<int16_t>(m_window.sent.back(), 22), 20);
    EXPECT_NE(m_window.key, key);
    const std::string before = State();
    EXPECT_FALSE(m_report.OnUpdateData(reply));
    EXPECT_EQ(State(), before);

    // A page that comes after its screen has left the front takes its rows
    // but leaves the link's subscription to the screen in front; the reply
    // to the next request once it is back subscribes them.
    m_window.onShow = false;
    m_report.RequestData();
    // The request itself is cleared away, so whatever is found in sent afterwards was sent because
    // of the reply.
    m_window.sent.clear();
    ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeBlockSortReply(0, m_window.key, 3000, {Short(0x1101, "600020", 1, 2)})));
    EXPECT_EQ(Order()[0], "600020");
    EXPECT_TRUE(m_window.sent.empty());
    EXPECT_EQ(m_report.m_cSendAutoPush, 0);
    m_window.onShow = true;
    m_report.RequestData();
    m_window.sent.clear();
    ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeBlockSortReply(0, m_window.key, 3000, {Short(0x1101, "600020", 1, 2)})));
    ASSERT_EQ(m_window.sent.size(), 1u);
    EXPECT_EQ(At<uint16_t>(m_window.sent[0], 0), QMVQuoteType::RT_AUTOPUSH);

    // Tunnelled links get no subscription.
    m_window.tunnelled = true;
    m_window.sent.clear();
    m_report.RequestData();
    m_window.sent.clear();
    ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeBlockSortReply(0, m_window.key, 3000, {Short(0x1101, "600030", 1, 2)})));
    EXPECT_TRUE(m_window.sent.empty());
}

TEST_F(QMVReportRequests, AShortRowShowsNoVolumeRatioUntilARowWithItsMinuteComes)
{
    // 600000 shares in lots of 100 against a five-day volume of 2400: the
    // ratio is 600 at the first minute and 10 at the sixtieth.
    struct Case
    {
        bool push;
        uint16_t minute;
        const char* text;
    };
    // The first two cases both have minute 0, yet only the pushed row shows a ratio. Zero is a
    // valid first minute, so a row must know whether its minute has come and cannot tell by the
    // value. 600000 shares are 6000 lots, and the 600 of the first minute spread over sixty gives
    // the 10 of minute 59.
    for (const Case c : {Case{false, 0, "—"}, Case{true, 0, "600.00"}, Case{true, 59, "10.00"}})
    {
        SCOPED_TRACE(c.text);
        Ranking();
        m_report.SetReportPage(0);
        auto shortRow = Short(0x1101, "600010", 10000, 11000);
        shortRow.m_simple.m_lTotal = 600000;
        shortRow.m_simple.m_l5DayVol = 2400;
        ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeBlockSortReply(0, m_window.key, 1, {shortRow})));
        if (c.push)
        {
            // The push names no five-day volume, so the 2400 from the short row has to survive
            // when the two are merged.
            auto full = RealTime(0x1101, "600010", 10000, 11000);
            full.head.m_othData.m_nTime = c.minute;
            full.block.m_nowData.m_lTotal = 600000;
            full.block.m_nowData.m_nHand = 100;
            ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, {full})));
        }
        // The grid is cut down to the ratio column alone, and the column count has to follow the
        // new head.
        m_report.m_strHeadName = {QMVColumnConfig{10060}};
        m_report.m_nDataCol = 1;
        m_report.SetALLGridData();
        EXPECT_EQ(Text(0, 0), QString::fromUtf8(c.text));
    }
}

TEST_F(QMVReportRequests, APageByVolumeRatioKeepsTheServersOrderWhileARowLacksItsMinute)
{
    QMVReportInfo info;
    info.SetData(QStringLiteral("上证A股"), 0x1101, 10060, QMVReportKind::Paiming);
    m_report.LoadReportInfo(info, 0);
    m_report.SetReportPage(0);
    // Ratios 600, 300 and 120 at the first minute, in the server's order,
    // and a fourth stock suspended (no opening price).
    std::vector<qmv::BlockSortData> rows;
    for (const auto& [code, total] :
         {std::pair{"600001", 600000}, std::pair{"600002", 300000}, std::pair{"600003", 120000}})
    {
        auto row = Short(0x1101, code, 10000, 11000);
        row.m_simple.m_lTotal = total;
        row.m_simple.m_l5DayVol = 2400;
        rows.push_back(row);
    }
    // The open is taken away again because Short sets it to the previous close, which would make
    // this a quoted stock.
    auto suspended = Short(0x1101, "600004", 10000, 10000);
    suspended.m_simple.m_lOpen = 0;
    rows.push_back(suspended);
    ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeBlockSortReply(0, m_window.key, 4, rows)));
    const std::vector<std::string> server{"600001", "600002", "600003", "600004"};
    ASSERT_EQ(Order(), server);
    // Pushes one stock with its minute and tells whether the report took it. The lot size comes
    // with the push, as the ratio is reckoned in lots.
    auto push = [this](const char* code, uint16_t minute, int32_t total)
    {
        auto full = RealTime(0x1101, code, 10000, 11000);
        full.head.m_othData.m_nTime = minute;
        full.block.m_nowData.m_lTotal = total;
        full.block.m_nowData.m_nHand = 100;
        return m_report.OnUpdateData(qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, {full}));
    };
    // One row gets its minute; two quoted rows still lack theirs.
    ASSERT_TRUE(push("600003", 0, 120000));
    // Sorting now would set one known ratio against two rows that have none and break an order the
    // server has already worked out.
    EXPECT_EQ(Order(), server);
    // Every quoted row has its minute (ratios 50, 25 and 120): the page
    // sorts, the suspended stock taking no part.
    ASSERT_TRUE(push("600001", 11, 600000));
    ASSERT_TRUE(push("600002", 11, 300000));
    // Minute 11 is the twelfth, so 600 / 12 = 50 and 300 / 12 = 25, while 600003 keeps the 120 of
    // its first minute and goes to the top.
    EXPECT_EQ(Order(), (std::vector<std::string>{"600003", "600001", "600002", "600004"}));
}

TEST_F(QMVReportRequests, LocalRowsTakeTheirCodesRecordAndAreSortedUnlessByNameOrCode)
{
    WatchList({"600000", "600001", "600002"});
    m_report.RequestData();
    // The server left out 600001; each record lands on the row of its code,
    // and the unquoted row sinks.
    const auto reply =
        qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 0, m_window.key,
                               {RealTime(0x1101, "600002", 10000, 11000), RealTime(0x1101, "600000", 10000, 9000)});
    ASSERT_TRUE(m_report.OnUpdateData(reply));
    // The list sorts by the change in percent: 600002 is up 10, 600000 is down 10, and 600001 has
    // no quote.
    EXPECT_EQ(Order(), (std::vector<std::string>{"600002", "600000", "600001"}));
    EXPECT_EQ(int32_t(m_report.m_pData[0].pShare->m_nowData.m_lNewPrice), 11000);
    EXPECT_EQ(int32_t(m_report.m_pData[1].pShare->m_nowData.m_lNewPrice), 9000);
    EXPECT_EQ(m_window.backMsgs.back(), std::make_pair(QMVReportMsg::NewData, QMVReportMsg::UserStock));

    // Sorted by code, the rows stay in the order of the list although the reply names 600002
    // first. The second reply must carry the key of the new request, so that is read after
    // RequestData.
    m_report.m_nSortColumn = QMVReportCol::Code;
    m_report.ChangeType();
    m_report.RequestData();
    ASSERT_TRUE(m_report.OnUpdateData(
        qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 0, m_window.key,
                               {RealTime(0x1101, "600002", 10000, 11000), RealTime(0x1101, "600000", 10000, 9000)})));
    EXPECT_EQ(Order(), (std::vector<std::string>{"600000", "600001", "600002"}));
}

TEST_F(QMVReportRequests, PushesAreMergedOnlyOnceThePageHasItsReply)
{
    WatchList({"600000", "600001"});
    m_report.RequestData();
    // A push has key 0, so its key cannot tell which list it belongs to. That is why the list
    // takes none until its own reply has come.
    const auto push =
        qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, {RealTime(0x1101, "600001", 10000, 10100)});
    EXPECT_FALSE(m_report.OnUpdateData(push)); // before the reply
    ASSERT_TRUE(m_report.OnUpdateData(
        qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 0, m_window.key,
                               {RealTime(0x1101, "600000", 10000, 10000), RealTime(0x1101, "600001", 10000, 10000)})));
    ASSERT_TRUE(m_report.OnUpdateData(push));
    EXPECT_EQ(m_report.m_cSendAutoPush, 2);
    // 600001 is now up 1 percent and passes the unchanged 600000, so its price is found in the
    // first row.
    EXPECT_EQ(int32_t(m_report.m_pData[0].pShare->m_nowData.m_lNewPrice), 10100);
    EXPECT_EQ(m_window.laterLoads, 1);

    // A new list: its pushes wait for its own reply.
    m_report.ChangeType();
    // The very push that was taken a moment ago is refused, because changing the list drops the
    // reply it relied on.
    EXPECT_FALSE(m_report.OnUpdateData(push));
}

TEST_F(QMVReportRequests, RepliesThatDoNotFitOrAreNotTheListsChangeNothing)
{
    WatchList({"600000", "600001"});
    m_report.RequestData();
    // A first reply puts real figures into the rows, so that a bad packet which wiped them would
    // show in State. The key stays good after it, as the accepted packet at the end uses it again.
    ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 0, m_window.key,
                                                             {RealTime(0x1101, "600000", 10000, 10000)})));
    const auto good =
        qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 0, m_window.key, {RealTime(0x1101, "600001", 10000, 12345)});
    // Takes the packet by value, so the originals stay whole. The type of count decides how many
    // bytes are overwritten: two for the row count of a reply, four for the key and for the count
    // of a push.
    auto counted = [](QByteArray packet, int offset, auto count)
    {
        std::memcpy(packet.data() + offset, &count, sizeof(count));
        return packet;
    };
    const auto push =
        qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, {RealTime(0x1101, "600001", 10000, 12345)});
    const auto sorted = qmv::MakeBlockSortReply(0, m_window.key, 40, {Short(0x1101, "600001", 1, 2)});
    const auto general = qmv::MakeGeneralSortReply(0, m_window.key, 0x1, 1, {qmv::GeneralSortData{}});
    const struct
    {
        const char* what;
        QByteArray packet;
    } cases[] = {
        {"another key", counted(good, 4, uint32_t(7))},
        {"more rows than bytes", counted(good, 16, int16_t(2))},
        {"a negative count", counted(good, 16, int16_t(-1))},
        {"a torn row", good.left(good.size() - 1)},
        {"a push counting more rows", counted(push, 16, int32_t(100000))},
        {"a sorted page counting more rows", counted(sorted, 16, int16_t(2))},
        {"a general ranking counting more categories", counted(general, 16, int16_t(0x3))},
        {"a bare head", good.left(16)},
        {"less than a head", good.left(9)},
    };
    const std::string before = State();
    for (const auto& c : cases)
    {
        EXPECT_FALSE(m_report.OnUpdateData(c.packet)) << c.what;
        EXPECT_EQ(State(), before) << c.what;
    }
    // The undamaged packet is taken in the same state, which shows that its damaged copies were
    // refused for the damage and not for a stale key.
    EXPECT_TRUE(m_report.OnUpdateData(good));
    EXPECT_NE(State(), before);
}

TEST_F(QMVReportRequests, AGeneralRankingOffersEachCategoryAndKeepsTheLast)
{
    Ranking(0x1101, QMVReportKind::Special, "综合排名");
    m_report.RequestData();
    const QByteArray request = m_window.sent.back();
    ASSERT_EQ(request.size(), 36);
    EXPECT_EQ(At<uint16_t>(request, 0), QMVQuoteType::RT_GENERALSORT_EX);
    EXPECT_EQ(At<uint16_t>(request, 8), 0x1101);
    EXPECT_EQ(At<int16_t>(request, 16), 2);
    EXPECT_EQ(At<uint16_t>(request, 22), 10);
    EXPECT_EQ(At<uint16_t>(request, 26), 6);

    auto row = [](const char* code, int32_t value)
    {
        qmv::GeneralSortData data{};
        data.m_ciStockCode.m_cCodeType = 0x1101;
        SetCodeText(data.m_ciStockCode, code);
        data.m_lNewPrice = 1000;
        data.m_lValue = value;
        return data;
    };
    // Categories 0x1 (first in the table) and 0x2 (fourth) of two rows each.
    ASSERT_TRUE(m_report.OnUpdateData(qmv::MakeGeneralSortReply(
        0, m_window.key, 0x3, 2, {row("600001", 9), row("600002", 8), row("600003", 7), row("600004", 6)})));
    // The mask 0x3 names two categories of two rows, so the four rows are dealt out in order:
    // 600001 and 600002 to the first, 600003 and 600004 to the second.
    ASSERT_EQ(m_window.categories.size(), 2u);
    EXPECT_EQ(m_window.categories[0].second, 0);
    // The number is the place of the category in the table, so it goes from 0 to 3 and not to 1.
    // It cannot be had by counting the bits of the mask.
    EXPECT_EQ(m_window.categories[1].second, 3);
    const QByteArray& second = m_window.categories[1].first;
    // The category is handed over as a packet of its own, with a head of 24 bytes and two rows of
    // 16. Its mask holds just the one bit, so it can be read without the rest of the reply.
    ASSERT_EQ(second.size(), 24 + 32);
    EXPECT_EQ(At<int16_t>(second, 16), 0x2);
    EXPECT_EQ(second.mid(24 + 2, 6), QByteArray("600003"));
    // The categories go into the same rows one after the other, so the list ends up with those of
    // the last.
    EXPECT_EQ(Order()[0], "600003");
    EXPECT_EQ(Order()[1], "600004");
    EXPECT_EQ(m_window.backMsgs.back(), std::make_pair(QMVReportMsg::NewData, QMVReportMsg::Ranking));
}

} // namespace
