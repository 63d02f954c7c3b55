/*
 * Checks the subscription packet that QMVQuoteRequest builds and the walk of QMVCCommRealUnPack
 * over the rows of a real-time reply. Both tests go through packet bytes: one reads back what was
 * built, the other builds a reply and reads its rows.
 */
#include "quote/core/QMVQuoteRequest.h"

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"

#include <gtest/gtest.h>

namespace
{
CodeInfo Code(uint16_t type, const char* text)
{
    CodeInfo code{type, {}};
    SetCodeText(code, text);
    return code;
}
} // namespace

TEST(QMVQuoteRequest, AutoPushDropsDuplicatesAndEmptyCodes)
{
    // Of the five, the type 0, the empty text and the repeat fall out; two stay in order, so the
    // second is 00700.
    const CodeInfo codes[] = {Code(0x1101, "600000"), Code(0, "600001"), Code(0x1101, ""), Code(0x1101, "600000"),
                              Code(0x2101, "00700")};
    const auto packet = QMVQuoteRequest::AutoPush(42, codes);
    ASSERT_TRUE(packet);
    const auto ask = qmv::ReadAskData(*packet);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->head.m_nType, QMVQuoteType::RT_AUTOPUSH);
    EXPECT_EQ(ask->head.m_lKey, 42u);
    ASSERT_EQ(ask->codes.size(), 2u);
    EXPECT_EQ(CodeText(ask->codes[1]), "00700");

    const auto cancel = QMVQuoteRequest::AutoPush(42, {});
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(qmv::ReadAskData(*cancel)->codes.empty());
    // A list that the filter leaves empty gives no packet, so bad codes alone cannot act as the
    // cancel above.
    const CodeInfo nothing[] = {Code(0, "")};
    EXPECT_FALSE(QMVQuoteRequest::AutoPush(42, nothing));
}

TEST(QMVCCommRealUnPack, WalksRowsByTheirMarketAndStopsAtATornOne)
{
    std::vector<qmv::RealTimeRow> rows(3);
    rows[0].head.m_ciStockCode = Code(0x1101, "600000");
    rows[0].block.m_nowData.m_lNewPrice = 10230;
    rows[1].head.m_ciStockCode = Code(0x1100, "1A0001");
    rows[2].head.m_ciStockCode = Code(0x8100, "USDCNY");
    for (auto& row : rows)
        row.blockSize = QMVCCommRealUnPack::GetStructSize(row.head.m_ciStockCode.m_cCodeType);
    const QByteArray reply = qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, 0, 1, rows);

    qmv::WireReader reader(reply);
    reader.skip(20); // head and count
    int total = 0;
    std::vector<int> sizes;
    while (const auto row = QMVCCommRealUnPack::GetNext(reader, 0, &total))
        sizes.push_back(int(QMVCCommRealUnPack::GetShareData(*row).size()));
    EXPECT_EQ(sizes, (std::vector<int>{112, 80, 24}));
    // Each row costs a 32-byte head plus its block: 96 + 216 = 312.
    EXPECT_EQ(total, 3 * 32 + 112 + 80 + 24);

    // One missing byte tears only the last row: two rows still come out, and the reader is left
    // not ok.
    const QByteArray cut = reply.left(reply.size() - 1);
    qmv::WireReader torn(cut);
    torn.skip(20);
    int count = 0;
    while (QMVCCommRealUnPack::GetNext(torn))
        ++count;
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(torn.ok());
    EXPECT_EQ(QMVCCommRealUnPack::GetStructSize(0x3000), 0);
}
