// Lists, rankings, blocks, search and push of the simulated quote server,
// over real sockets.
#include "sim/Lists.h"

#include "SimClient.h"
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVReportPackets.h"
#include "protocol/QMVWireReader.h"
#include "sim/Server.h"
#include "sim/StartupData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{

// Gives each test its own market, server and connected client, so clock changes and subscriptions
// do not carry over. The server is built from market and broker, so both must stay declared before
// it.
class SimLists : public ::testing::Test
{
protected:
    // The server has to listen before its port can be handed to the client. A fatal failure here
    // keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        market.SetNow(900);
        ASSERT_TRUE(client.Connect(server.QuotePort()));
    }
    // Sends the request and waits for its one reply.
    QByteArray Ask(const QByteArray& request)
    {
        // The count before sending is also the index of the reply, which holds only while no push
        // arrives in between. If the wait runs out, the result is an empty array, which the
        // callers' checks on the parsed reply then meet.
        const std::size_t before = client.packets.size();
        client.Send(request);
        return client.WaitFor(before + 1) ? client.packets[before] : QByteArray();
    }
    // Asks for count rows of the ranking starting at rank first, counted from 0. Both travel as
    // signed 16-bit numbers, so ranks above 32767 cannot be asked for. A reply that cannot be read
    // becomes an empty SortReply, leaving the caller's expectations to fail.
    qmv::SortReply Page(uint16_t marketType, int column, bool descending, int first, int count,
                        uint16_t type = QMVQuoteType::RT_BLOCKSORT)
    {
        qmv::SortRequest request;
        request.type = type;
        request.index = 3;
        request.key = 99;
        request.market = marketType;
        request.first = int16_t(first);
        request.count = int16_t(count);
        request.descending = descending;
        request.column = column;
        const auto reply = qmv::ReadSortReply(Ask(qmv::MakeSortRequest(request)));
        return reply ? *reply : qmv::SortReply{};
    }
    double Value(const qmv::BlockSortData& row, int column) const
    {
        // Looks the row's code up in the market and computes the column afresh, so the order is
        // checked against the market's figures and not those the reply carries. An unknown code
        // yields -1e300, which breaks the order unless it stands at the low end.
        const sim::Security* s = market.Find(row.m_ciStockCode.m_cCodeType, qmv::FieldText(row.m_ciStockCode.m_cCode));
        return s ? sim::ColumnValue(market, *s, sim::RealTimeRowOf(market, *s), column) : -1e300;
    }
    // Securities of the market; kind 0xF counts every kind of the exchange
    // but its indices.
    int Count(uint16_t type) const
    {
        const bool anyKind = (type & 0x000F) == 0x000F;
        return int(std::count_if(market.Securities().begin(), market.Securities().end(),
                                 [type, anyKind](const sim::Security& s) {
                                     // For 0x210F, type 0x2101 counts because the upper byte
                                     // matches and its kind is not 0, while the index type 0x2100
                                     // does not. Without the F, as in 0x8100, the type must match
                                     // exactly.
                                     return anyKind ? (s.type & 0xFF00) == (type & 0xFF00) && (s.type & 0x000F) != 0
                                                    : s.type == type;
                                 }));
    }

    sim::Market market{42, QDate(2026, 12, 28), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    SimClient client;
};

TEST_F(SimLists, RankingsAreSortedOverTheWholeMarketAndPaged)
{
    struct Case
    {
        uint16_t market;
        int column;
        bool descending;
    };
    // Mixes rising and falling orders, single types and, with 0x210F, a whole exchange.
    const Case cases[] = {
        {0x1101, 10057, true}, {0x1101, 10051, false}, {0x1201, 10070, true},  {0x2101, 10049, true},
        {0x210F, 10057, true}, {0x4101, 10172, true},  {0x8100, 10057, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.market) + " " + std::to_string(c.column));
        const int total = Count(c.market);
        ASSERT_GT(total, 0);
        const auto first = Page(c.market, c.column, c.descending, 0, 20);
        EXPECT_EQ(first.total, total);
        ASSERT_EQ(int(first.simple.size()), std::min(20, total));
        std::vector<double> values;
        for (const auto& row : first.simple)
            values.push_back(Value(row, c.column));
        // The last page holds the rest and continues the order.
        const int lastFirst = (total - 1) / 20 * 20;
        // The start is rounded down to a page from total - 1: 45 rows give 40 and a last page of
        // 5, while 40 rows give 20 and a full page instead of an empty one past the end.
        const auto last = Page(c.market, c.column, c.descending, lastFirst, 20);
        EXPECT_EQ(int(last.simple.size()), total - lastFirst);
        // The very last row of the ranking is compared with the end of the first page, which would
        // expose pages sorted one by one. With 20 rows or fewer, both pages are the same and the
        // value is already in the list.
        if (total > 20)
            values.push_back(Value(last.simple.back(), c.column));
        // Equal neighbours are allowed, as several securities may share a value.
        for (std::size_t i = 1; i < values.size(); ++i)
            EXPECT_TRUE(c.descending ? values[i - 1] >= values[i] : values[i - 1] <= values[i]) << i;
    }

    // The full-row form carries the same rows in the same order.
    const auto shortRows = Page(0x1101, 10057, true, 20, 20);
    // Uses the second page, ranks 20 to 39, so the full-row form has to honour the starting rank
    // too.
    const auto fullRows = Page(0x1101, 10057, true, 20, 20, QMVQuoteType::RT_REPORTSORT);
    ASSERT_EQ(fullRows.rows.size(), shortRows.simple.size());
    EXPECT_EQ(fullRows.total, shortRows.total);
    for (std::size_t i = 0; i < fullRows.rows.size(); ++i)
        EXPECT_EQ(QMVComCodeInfo(&fullRows.rows[i].head.m_ciStockCode, &shortRows.simple[i].m_ciStockCode), 0);
    const auto& row = shortRows.simple[0];
    const sim::Security* s = market.Find(row.m_ciStockCode.m_cCodeType, qmv::FieldText(row.m_ciStockCode.m_cCode));
    ASSERT_NE(s, nullptr);
    // Reading the quote after the reply is sound here because the clock is not moved between the
    // two.
    const auto quote = market.QuoteOf(*s);
    EXPECT_EQ(row.m_lPrevClose, quote.prevClose);
    EXPECT_EQ(row.m_simple.m_lNewPrice, quote.price);
    EXPECT_EQ(row.m_simple.m_lField[0], quote.bid[0]);
    EXPECT_EQ(QByteArray(qmv::FieldText(row.m_cStockName).data()), sim::Gbk(s->name));
}

TEST_F(SimLists, ServerBlocksAreFoundByNameAndSortedAmongTheirMembers)
{
    ASSERT_FALSE(market.Blocks().empty());
    const sim::Block& block = market.Blocks().front();
    qmv::SortRequest request;
    request.type = QMVQuoteType::RT_BLOCKSORT;
    request.key = 5;
    request.market = 0x1000;
    request.count = 20;
    request.descending = true;
    request.column = 10057;
    // Makes the ranking run over the named block's members. The name goes out in GBK with .blk
    // appended, though the market keeps it without that ending.
    request.block = true;
    request.blockName = sim::Gbk(block.name) + ".blk";
    const auto reply = qmv::ReadSortReply(Ask(qmv::MakeSortRequest(request)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->total, int(block.members.size()));
    // Members are held as security indices, so each row's code is first resolved to a security.
    // Together with the total, this catches both missing and foreign members.
    std::set<int> members(block.members.begin(), block.members.end());
    for (const auto& row : reply->simple)
    {
        const auto* s = market.Find(row.m_ciStockCode.m_cCodeType, qmv::FieldText(row.m_ciStockCode.m_cCode));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(members.contains(s->index));
    }

    // An unknown block must still be answered, with a total of zero and no rows; silence would
    // fail the assertion on the reply.
    request.blockName = "没有这个板块.blk";
    const auto none = qmv::ReadSortReply(Ask(qmv::MakeSortRequest(request)));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->total, 0);
    EXPECT_TRUE(none->simple.empty());
}

TEST_F(SimLists, AGeneralRankingAnswersTheCategoriesAskedFor)
{
    qmv::GeneralSortRequest request;
    request.key = 8;
    request.market = 0x1101;
    // Two category bits mean two runs in one flat list: with ten rows per category, rows 0 to 9
    // belong to the first and 10 to 19 to the second. The size is asserted before those positions
    // are read.
    request.categories = 0x1 | 0x2;
    const auto reply = qmv::ReadGeneralSortReply(Ask(qmv::MakeGeneralSortRequest(request)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->categories, 0x3);
    ASSERT_EQ(reply->perCategory, 10);
    ASSERT_EQ(reply->rows.size(), 20u);
    // Rises first, falls second: the top riser is above the top faller.
    EXPECT_GT(reply->rows[0].m_lValue, reply->rows[10].m_lValue);
    EXPECT_GE(reply->rows[0].m_lValue, reply->rows[9].m_lValue);
    // Fallers run the other way, lowest value first, so row 10 is the steepest fall and row 19 the
    // mildest.
    EXPECT_LE(reply->rows[10].m_lValue, reply->rows[19].m_lValue);
}

TEST_F(SimLists, SearchFindsCodesByTheirBeginningAndNamesByTheirInitials)
{
    const sim::Security& share = *market.Find(0x1101, "600000");
    for (const auto& [text, option] : {std::pair{std::string("600000"), QMVSearchOption::ByCode},
                                       std::pair{share.pinyin, QMVSearchOption::ByPinyin}})
    {
        SCOPED_TRACE(text);
        CodeInfo code{};
        code.m_cCodeType = 0x1000;
        // The code field takes at most six bytes here; a shorter text is followed by the zeros of
        // the initialiser. Longer initials are cut, hence the comparison with their first six
        // letters below.
        std::memcpy(code.m_cCode, text.data(), std::min<std::size_t>(text.size(), 6));
        const auto entries =
            qmv::ReadSearchReply(Ask(qmv::MakeAskData(QMVQuoteType::RT_SEARCHCODE, 1, 4, std::span(&code, 1), option)));
        ASSERT_TRUE(entries);
        ASSERT_FALSE(entries->empty());
        bool found = false;
        for (const auto& entry : *entries)
        {
            const auto* s = market.Find(entry.m_ciStockCode.m_cCodeType, qmv::FieldText(entry.m_ciStockCode.m_cCode));
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(option == QMVSearchOption::ByCode ? s->code.starts_with(text)
                                                          : s->pinyin.starts_with(text.substr(0, 6)));
            // Comparing addresses works because Find returns a pointer to the market's own entry,
            // the same one share refers to.
            found = found || s == &share;
        }
        EXPECT_TRUE(found || option == QMVSearchOption::ByPinyin); // many names may share the initials
    }
}

TEST_F(SimLists, OnlyTheLatestSubscriptionIsPushed)
{
    // Builds the code list of a subscription. Exactly six bytes are copied, so every text passed
    // in must have at least six characters.
    auto codes = [&](std::vector<const char*> list)
    {
        std::vector<CodeInfo> out;
        for (const char* c : list)
        {
            CodeInfo code{};
            code.m_cCodeType = 0x1101;
            std::memcpy(code.m_cCode, c, 6);
            out.push_back(code);
        }
        return out;
    };
    client.Send(qmv::MakeAskData(QMVQuoteType::RT_AUTOPUSH, 1, 0, codes({"600000", "600001"})));
    client.Send(qmv::MakeAskData(QMVQuoteType::RT_AUTOPUSH, 2, 0, codes({"600002"})));
    // Sending returns before the server has read anything, so the push must wait until both
    // requests are recorded. Pushing earlier could still serve the first subscription.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestsOf(sim::Link::Quote).size() == 2; }, 20000));
    market.SetNow(market.Now() + 60);
    server.PushNow();
    ASSERT_TRUE(client.WaitFor(1));
    const auto rows = qmv::ReadRealTimeRows(client.packets[0]);
    ASSERT_TRUE(rows);
    // One row proves that the second request replaced the first; adding the lists together would
    // have pushed three.
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(qmv::FieldText((*rows)[0].head.m_ciStockCode.m_cCode), "600002");
}

} // namespace
