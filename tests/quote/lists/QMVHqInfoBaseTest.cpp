// The Level-2 list page: what it asks for, how it reads tractor-order replies
// (the bytes written out by hand), and how it pages through the list of all
// stocks.
#include "quote/lists/QMVHqInfoBase.h"

#include "../core/QuoteWindowSupport.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVLevelHq.h"

#include <QtEndian>

namespace
{

struct ListView : QMVMsgWndView
{
    void RefreshView() override {}
    // Counts the calls, so a test can see that new rows were passed on to the view.
    void LoadData() override { ++loads; }
    int loads = 0;
};

// A reply of the Level-2 extension message: the head, u32 0, u16 0x0101,
// i16 records, for the all-stocks list i16 first row and i16 total, then
// the 29-byte records.
QByteArray TractorReply(uint32_t key, const CodeInfo& head, const std::vector<LevelTractor>& rows, int begin = -1,
                        int total = 0)
{
    // The head takes 16 bytes: the type at 0, the client key at 4 and the stock at 8. With the
    // four zero bytes and the 0x0101 after it, the record count lands at offset 22.
    QByteArray out(16, '\0');
    qToLittleEndian<uint16_t>(QMVQuoteType::RT_LEVEL2_EX, out.data());
    qToLittleEndian<uint32_t>(key, out.data() + 4);
    std::memcpy(out.data() + 8, &head, sizeof head);
    const auto put16 = [&out](int v)
    {
        char b[2];
        qToLittleEndian<int16_t>(int16_t(v), b);
        out.append(b, 2);
    };
    out.append(4, '\0');
    put16(0x0101);
    put16(int(rows.size()));
    // The default of -1 leaves both fields out, as the list of a single stock has none; there the
    // records follow the count directly.
    if (begin >= 0)
    {
        put16(begin);
        put16(total);
    }
    for (const LevelTractor& row : rows)
        out.append(reinterpret_cast<const char*>(&row), sizeof row);
    return out;
}

LevelTractor Order(const CodeInfo& code, int price, int side, uint32_t volume, int orders, int time)
{
    LevelTractor t{};
    t.m_ciStockCode = code;
    t.m_lPrice = price;
    t.m_cSide = int8_t(side);
    t.m_lVolume = volume;
    t.m_lOrders = orders;
    t.m_lTime = time;
    return t;
}

// The first row and row count a sent tractor request asks for, or -1.
std::pair<int, int> AskedRows(const QByteArray& packet)
{
    const auto ask = qmv::ReadAskData(packet);
    if (!ask || ask->codes.size() < 2)
        return {-1, -1};
    // The second code entry carries numbers instead of a code: the first row in its bytes 4 and 5,
    // the row count in 6 and 7. They are copied out as bytes since their address need not suit a
    // 16-bit read.
    int16_t first = 0;
    int16_t rows = 0;
    std::memcpy(&first, reinterpret_cast<const char*>(&ask->codes[1]) + 4, 2);
    std::memcpy(&rows, reinterpret_cast<const char*>(&ask->codes[1]) + 6, 2);
    return {first, rows};
}

class HqInfoBase : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        QuoteWindowFixture::SetUp();
        // Has to come before Make, so that the windows created there get a list page.
        QMVHqInfoBase::Install();
    }

    void Make(uint16_t mode)
    {
        m_wnd = std::make_unique<QMVCMsgWnd>();
        m_wnd->SetView(&m_view);
        m_wnd->SetSender(
            [this](const QByteArray& packet)
            {
                m_sent.push_back(packet);
                return true;
            });
        // The mode picks the list: 21 for the orders of one stock, 22 for those of all stocks. It
        // is set before Create, like the view and the sender.
        m_wnd->setM_ShowNowAndTrace(mode);
        m_wnd->Create({0, 0, 600, 160}, 2690, &m_share, nullptr, 0, 1);
    }
    QMVHqInfoBase* Page() const { return QMVHqInfoBase::Of(m_wnd.get()); }
    bool Reply(const QByteArray& packet) { return m_wnd->OnRecvData(packet); }
    uint32_t Key() const { return uint32_t(m_wnd->CommKey()); }

    ListView m_view;
    std::unique_ptr<QMVCMsgWnd> m_wnd;
    std::vector<QByteArray> m_sent;
    StockUserInfo m_share = Stock(0x1101, "600000");
    StockUserInfo m_other = Stock(0x1101, "600036");
};

} // namespace

TEST_F(HqInfoBase, TheStocksListKeepsItsOwnOrdersAndNamesTheirColumns)
{
    Make(21);
    ASSERT_TRUE(Page());
    const CodeInfo code = m_share.m_ciStockCode;
    // Prices are in thousandths, so 10500 shows as 10.50, and the time 93015 reads as 09:30:15. A
    // hand is 100 shares: 120000 make 1200 hands, or 300 for each of the 4 orders.
    const std::vector<LevelTractor> rows{Order(code, 10500, 0, 120000, 4, 93015),
                                         Order(m_other.m_ciStockCode, 9000, 1, 500, 3, 93100),
                                         Order(code, 10480, 1, 60000, 5, 100502)};
    // Creating the window may already have loaded the view, so the count is compared with its
    // value just before the reply.
    const int loads = m_view.loads;
    ASSERT_TRUE(Reply(TractorReply(Key(), code, rows)));
    EXPECT_EQ(m_view.loads, loads + 1) << "the view hears of new rows";
    const auto grid = Page()->GetGridData();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->titles.front(), QStringLiteral("名称"));
    ASSERT_EQ(grid->rows.size(), 2u) << "another stock's order is not listed";
    EXPECT_EQ(grid->nBegin, 0);
    EXPECT_EQ(grid->nTotal, 2);
    const auto& first = grid->rows[0];
    ASSERT_EQ(first.size(), grid->titles.size());
    EXPECT_EQ(first[1].nsName, QStringLiteral("09:30:15"));
    EXPECT_EQ(first[2].nsName, QStringLiteral("10.50"));
    EXPECT_EQ(first[3].nsName, QStringLiteral("买入"));
    EXPECT_EQ(first[4].nsName, QStringLiteral("4"));
    EXPECT_EQ(first[5].nsName, QStringLiteral("300")); // 1200 hands over 4 orders
    EXPECT_EQ(first[6].nsName, QStringLiteral("1200"));
    EXPECT_EQ(grid->rows[1][3].nsName, QStringLiteral("卖出"));

    // A new stock empties the list at once.
    m_wnd->SetStock(&m_other);
    EXPECT_TRUE(Page()->GetGridData()->rows.empty());
    EXPECT_EQ(Page()->m_nBeginIndex, -1);
}

TEST_F(HqInfoBase, ARepliesRecordsAreReadOnlyAsFarAsItHoldsThem)
{
    Make(22);
    const std::vector<LevelTractor> rows{Order(m_share.m_ciStockCode, 10500, 0, 1000, 2, 93000),
                                         Order(m_other.m_ciStockCode, 3000, 1, 2000, 3, 93500)};
    QByteArray reply = TractorReply(Key(), CodeInfo{}, rows, 20, 57);
    // The count says five, the reply holds one and a half.
    qToLittleEndian<int16_t>(5, reply.data() + 22);
    // Two records take 58 bytes; without the last 15, 43 are left, which is one whole record of 29
    // and 14 bytes of the next. The broken one is not listed.
    reply.chop(15);
    ASSERT_TRUE(Reply(reply));
    const auto grid = Page()->GetGridData();
    ASSERT_EQ(grid->rows.size(), 1u);
    EXPECT_EQ(grid->nBegin, 20);
    EXPECT_EQ(grid->nTotal, 57);
    // The first row number starts at byte 24, so 25 bytes hold half of it. The refused reply
    // leaves the row read before in place.
    EXPECT_FALSE(Reply(reply.left(25))) << "a reply cut inside its head is dropped";
    EXPECT_EQ(Page()->GetGridData()->rows.size(), 1u);
}

TEST_F(HqInfoBase, TheListOfAllStocksPagesByTenWithinItsTotal)
{
    Make(22);
    ASSERT_TRUE(m_wnd->RequestData(&m_share));
    ASSERT_FALSE(m_sent.empty());
    EXPECT_EQ(AskedRows(m_sent.back()), std::make_pair(0, 10));
    // Ten copies of one order are enough, as just the row numbers matter here.
    std::vector<LevelTractor> page(10, Order(m_share.m_ciStockCode, 10000, 0, 100, 1, 93000));
    ASSERT_TRUE(Reply(TractorReply(Key(), CodeInfo{}, page, 0, 25)));

    const struct
    {
        unsigned command;
        bool asked;
        int first;
        int replyBegin;
    } steps[] = {
        {2205, false, -1, -1},                                              // before the first page: nothing
        {2204, true, 10, 10},  {2204, true, 20, 20}, {2204, false, -1, -1}, // past the last page: nothing
        {2205, true, 10, 10},
    };
    for (const auto& step : steps)
    {
        // Emptied before each command, so whatever is found afterwards was sent by that command.
        m_sent.clear();
        m_wnd->OnMenuMsg(step.command, nullptr);
        EXPECT_EQ(!m_sent.empty(), step.asked) << step.command;
        if (!step.asked)
            continue;
        EXPECT_EQ(AskedRows(m_sent.front()).first, step.first);
        // The answer sets where the page now stands. From row 20 the next page would begin at 30,
        // past the total of 25, so the third 2204 asks for nothing.
        ASSERT_TRUE(Reply(TractorReply(Key(), CodeInfo{}, page, step.replyBegin, 25)));
    }
    EXPECT_EQ(Page()->GetGridData()->nBegin, 10);
}
