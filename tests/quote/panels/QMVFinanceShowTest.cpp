// The finance page: the id map, the requests and what replies change.
#include "quote/panels/QMVFinanceShow.h"

#include "../core/QuoteWindowSupport.h"
#include "protocol/QMVQuoteTypes.h"

#include <cstring>

namespace
{
// The copy avoids reading a number through a pointer that may not be aligned for it. The offset is
// not checked, so the caller must know that the packet reaches that far.
uint16_t U16At(const QByteArray& bytes, int offset)
{
    uint16_t value = 0;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// A finance reply: the head, four bytes, the count and the figures.
QByteArray FinanceReply(uint32_t key, const StockUserInfo& stock, uint32_t count, std::vector<float> figures)
{
    // The head starts zeroed, and the three fields set here are the type, the key and the stock.
    // The tests vary the key and the stock to have a reply refused.
    DataHead head{};
    head.m_nType = QMVQuoteType::RT_FINANCE;
    head.m_lKey = key;
    head.m_nPrivateKey.m_pCode = stock.m_ciStockCode;
    QByteArray reply(reinterpret_cast<const char*>(&head), sizeof head);
    reply.append(4, '\0');
    // The count is given apart from the figures, so that a test can announce more figures than the
    // reply carries.
    reply.append(reinterpret_cast<const char*>(&count), sizeof count);
    reply.append(reinterpret_cast<const char*>(figures.data()), qsizetype(figures.size() * sizeof(float)));
    return reply;
}

// The window here has a finance page, a sender that keeps what goes out and a view that counts the
// messages it is told. Tests pass replies in through OnRecvData and look at the figures and the
// messages.
class FinanceShowTest : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        QuoteWindowFixture::SetUp();
        // The installation, the sender and the view all come before Create, because Create already
        // sends the first request. Set later, the sender would miss it.
        QMVFinanceShow::Install();
        m_wnd.SetSender(
            [this](const QByteArray& packet)
            {
                m_sent.push_back(packet);
                return true;
            });
        m_wnd.SetView(&m_view);
        m_wnd.Create({0, 0, 400, 300}, 2674, &m_a);
    }
    QMVFinanceShow* Page() const { return m_wnd.GetFenShiObj()->PageAs<QMVFinanceShow>(QMVPageRole::Finance); }
    // Read from the window at each use, since a reply is taken only under the key that the window
    // has at that time.
    uint32_t Key() const { return uint32_t(m_wnd.CommKey()); }

    const StockUserInfo m_a = Stock(0x1101, "600000");
    const StockUserInfo m_b = Stock(0x1201, "000001");
    std::vector<QByteArray> m_sent;
    CountingView m_view;
    // The last member is destroyed first. Its sender writes to m_sent and its view is m_view, so
    // both must still exist while the window goes.
    QMVCMsgWnd m_wnd;
};
} // namespace

TEST(FinanceData, IdsAndPositionsMapOneWay)
{
    // Two runs of ids have positions: 11151 to 11159 are the id less 11149, and 11172 to 11199 the
    // id less 11161. The ids between the runs have none, and 11200 stands alone at position 0.
    const std::pair<int, int> ids[] = {{11151, 2},  {11159, 10}, {11160, -1}, {11171, -1}, {11172, 11},
                                       {11199, 38}, {11200, 0},  {11201, -1}, {0, -1}};
    for (auto [id, pos] : ids)
        EXPECT_EQ(QMVFinanceData::GetDataIndex(id), pos) << id;
    // The way back is not complete: position 0 gives no id, although 11200 leads to it.
    for (int pos : {0, 1, 39, -1})
        EXPECT_EQ(QMVFinanceData::GetDataID(pos), -1) << pos;
    EXPECT_EQ(QMVFinanceData::GetDataID(8), 11157);
    EXPECT_EQ(QMVFinanceData::GetDataID(38), 11199);

    QMVFinanceData data;
    // Writing and reading count differently. SetDataByPos(…, 8) fills position 8, while
    // GetDataByPos(7) reads it, one further than its argument. GetDataByPos(38) would therefore be
    // position 39, past the end, and gives kMissing.
    data.SetDataByPos(7.5f, 8);
    data.SetDataByPos(1.0f, 39); // ignored
    EXPECT_FLOAT_EQ(data.GetDataByID(11157), 7.5f);
    EXPECT_FLOAT_EQ(data.GetDataByPos(7), 7.5f);
    EXPECT_EQ(data.GetDataByPos(38), QMVFinanceData::kMissing);
    EXPECT_EQ(data.GetDataByID(11160), QMVFinanceData::kMissing);
    // The record still counts as empty with a figure in it, so IsEmpty must not be used to ask
    // whether figures have arrived.
    EXPECT_TRUE(data.IsEmpty());
}

TEST(FinanceData, CapitalByMarket)
{
    QMVFinanceData data;
    // The two figures differ so that a mix-up of the positions shows. The market chooses one and
    // the result is a hundred times it: 40 becomes 4000 for type 0x1101, and 30 becomes 3000 for
    // 0x1102.
    data.SetDataByPos(30.0f, 6); // B shares
    data.SetDataByPos(40.0f, 8); // circulating A shares
    CodeInfo a{0x1101, {}}, b{0x1102, {}}, index{0x1100, {}};
    EXPECT_FLOAT_EQ(data.CAPITAL(&a), 4000.0f);
    EXPECT_FLOAT_EQ(data.CAPITAL(&b), 3000.0f);
    // An index has no capital and gives 0, which is distinct from the kMissing of a null code.
    EXPECT_FLOAT_EQ(data.CAPITAL(&index), 0.0f);
    EXPECT_EQ(data.CAPITAL(nullptr), QMVFinanceData::kMissing);
}

TEST(FinanceData, RequestsCarryTheFigureAsked)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = 0x1101;
    SetCodeText(stock.m_ciStockCode, "600000");
    // In the 28 bytes the stock's code stands twice, at 8 and at 20, with two words of two bytes
    // between them at 16 and 18. Both words are 9999 when all figures are asked for.
    const QByteArray all = QMVFinanceShow::GetFinanceDataAll(&stock, 7, 3);
    ASSERT_EQ(all.size(), 28);
    EXPECT_EQ(U16At(all, 0), 0x050C);
    EXPECT_EQ(uint8_t(all[2]), 3);
    EXPECT_EQ(U16At(all, 16), 9999);
    EXPECT_EQ(U16At(all, 18), 9999);
    EXPECT_EQ(all.mid(20, 8), all.mid(8, 8));
    EXPECT_EQ(CodeText(*reinterpret_cast<const CodeInfo*>(all.constData() + 20)), "600000");

    const QByteArray one = QMVFinanceShow::GetFinanceData(&stock, 11157, 7, 3);
    ASSERT_EQ(one.size(), 28);
    EXPECT_EQ(U16At(one, 16), 1);
    // 0xFFF7 is -9 as a signed number of two bytes. The id 11157 has position 8, so the word
    // equals -(8 + 1).
    EXPECT_EQ(U16At(one, 18), 0xFFF7);
    // An id without a position and a null stock both give an empty packet, so there is nothing to
    // send.
    EXPECT_TRUE(QMVFinanceShow::GetFinanceData(&stock, 11160, 7, 3).isEmpty());
    EXPECT_TRUE(QMVFinanceShow::GetFinanceData(nullptr, 11157, 7, 3).isEmpty());
    EXPECT_TRUE(QMVFinanceShow::GetFinanceDataAll(nullptr, 7, 3).isEmpty());
}

TEST_F(FinanceShowTest, AReplyFillsTheFiguresAndTellsTheScreen)
{
    ASSERT_NE(Page(), nullptr);
    // The single packet is the request that Create sent, and askData gives back the same bytes.
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(U16At(m_sent[0], 0), 0x050C);
    EXPECT_EQ(Page()->askData(), m_sent[0]);

    // The figures equal their own positions, so a shift by one would show in the value read. There
    // are 45 of them, six more than the record holds.
    std::vector<float> figures(45);
    for (size_t i = 0; i < figures.size(); ++i)
        figures[i] = float(i);
    EXPECT_TRUE(m_wnd.OnRecvData(FinanceReply(Key(), m_a, 45, figures)));
    const QMVFinanceData* data = QMVFinanceShow::GetFinanceData(m_wnd.GetFenShiObj());
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->GetDataByID(11157), 8.0f);
    EXPECT_FLOAT_EQ(data->GetDataByID(11199), 38.0f); // the 39 positions; the rest ignored
    EXPECT_TRUE(data->IsEmpty());                     // a reply never dates the record
    EXPECT_EQ(m_view.messages, std::vector<int>{3599});

    // Nothing of another stock, another key or a broken count.
    EXPECT_FALSE(m_wnd.OnRecvData(FinanceReply(Key(), m_b, 3, {9, 9, 9})));
    // A count of 20 needs 80 bytes, but three figures bring 12. The reply is refused as a whole,
    // and the three are not taken either.
    EXPECT_FALSE(m_wnd.OnRecvData(FinanceReply(Key() + 1, m_a, 3, {9, 9, 9})));
    EXPECT_FALSE(m_wnd.OnRecvData(FinanceReply(Key(), m_a, 20, {9, 9, 9})));
    // An argument of -1 reads position 0, the first figure that a wrongly accepted reply would
    // have turned from 0 into 9.
    EXPECT_FLOAT_EQ(data->GetDataByPos(-1), 0.0f);
    EXPECT_EQ(m_view.messages.size(), 1u);

    // No figures: nothing changes, the screen is told all the same.
    EXPECT_TRUE(m_wnd.OnRecvData(FinanceReply(Key(), m_a, 0, {})));
    EXPECT_FLOAT_EQ(data->GetDataByID(11157), 8.0f);
    EXPECT_EQ(m_view.messages.size(), 2u);
}

TEST_F(FinanceShowTest, AShortReplyForANewStockLeavesNoFigureOfTheOldOne)
{
    // All 39 positions hold 5, so a figure left over from the old stock could not be mistaken for
    // an empty one.
    std::vector<float> full(39, 5.0f);
    ASSERT_TRUE(m_wnd.OnRecvData(FinanceReply(Key(), m_a, 39, full)));
    m_wnd.SetStock(&m_b);
    // The request for the new stock empties the record. The old figures must not wait for the
    // reply, which here covers two positions and would leave the rest standing.
    ASSERT_TRUE(m_wnd.RequestData(&m_b));
    const QMVFinanceData* data = QMVFinanceShow::GetFinanceData(m_wnd.GetFenShiObj());
    EXPECT_FLOAT_EQ(data->GetDataByID(11157), 0.0f); // emptied at once
    ASSERT_TRUE(m_wnd.OnRecvData(FinanceReply(Key(), m_b, 2, {1.5f, 2.5f})));
    // The figures 1.5 and 2.5 go to positions 0 and 1, and an argument of 0 reads position 1.
    EXPECT_FLOAT_EQ(data->GetDataByPos(0), 2.5f);
    EXPECT_FLOAT_EQ(data->GetDataByID(11157), 0.0f);
    EXPECT_FLOAT_EQ(data->GetDataByID(11199), 0.0f);
}
