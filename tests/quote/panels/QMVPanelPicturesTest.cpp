// Every panel family drawn at the sizes the stock screens give them: each
// draws figures into its whole width, and the pictures are saved when
// QMV_SHOTS names a folder.
#include "PanelSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/panels/QMVPanelText.h"

#include <QDir>
#include <QImage>

#include <cstddef>
#include <cstring>

namespace
{
// Sets the k-th of the consecutive 32-bit fields of a record that start at
// the offset of the field given (the ladder's levels follow one another).
template <class R>
void SetAt(R& record, std::size_t first, int k, int32_t value)
{
    // The offset moves on by four bytes for each step of k, so k = 3 lands 12 bytes past the field
    // given. A value that would run past the end of the record fails the assertion, which returns
    // from this function before anything is written; the caller carries on.
    const std::size_t at = first + sizeof value * std::size_t(k);
    ASSERT_LE(at + sizeof value, sizeof record);
    // Copying the bytes asks nothing of the field's alignment and avoids reaching into the record
    // through an int32_t pointer.
    std::memcpy(reinterpret_cast<char*>(&record) + at, &value, sizeof value);
}

// Fills the first 30 trade entries with a repeating pattern that has no randomness in it, so the
// same price and step give the same picture on each run.
void FillTicks(QMVCMsgWnd& wnd, int32_t price, int32_t step)
{
    auto& ticks = wnd.m_ptraData;
    uint32_t volume = 0;
    for (int i = 0; i < 30; ++i)
    {
        // The price swings at most two steps either way and repeats after five trades: with price
        // 10350 and step 10 it runs 10330, 10350, 10370, 10340, 10360.
        const int32_t p = price + step * ((i * 7) % 5 - 2);
        // The volume is a running total, not the size of one trade: the first trades add 300, 1600
        // and 2900, so the entries hold 300, 1900 and 4800.
        volume += uint32_t(100 * (3 + (i * 13) % 40));
        ticks[size_t(i)] = {int16_t(i * 3), 0, 0, p, volume, p - step, p + step, 0};
    }
    // Must match the number of entries filled above.
    wnd.m_nCurTraceDataCount = 30;
}
} // namespace

// Each test opens a panel, writes figures straight into the window's records and then calls Save,
// which draws and checks it. The figures go in after Open, because they are written through m_wnd.
class PanelPicturesTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // Empty when the variable is unset; then no folder is made and no file written, but the
        // drawing and its checks still run.
        m_dir = qEnvironmentVariable("QMV_SHOTS");
        if (!m_dir.isEmpty())
            QDir().mkpath(m_dir);
    }

    // Draws the open panel into an image of the given size and checks both halves. The name labels
    // a failure and becomes part of the file name, so two cases sharing a name would overwrite
    // each other's picture.
    void Save(const char* name, int width, int height)
    {
        // This format has no transparency, so an untouched pixel reads back as exactly the opaque
        // black it is compared with below.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The inner block ends the painting before the image is read: dc goes first, then the
            // painter it draws through.
            QPainter painter(&image);
            QMVCVugCDC dc(&painter);
            dc.SelectObjectFont(QMVCMacFont::Create(QString(), 15));
            Panel().Draw(dc);
        }
        // The panel is drawn, and not only in one corner: something stands
        // in both halves of the picture.
        const auto drawn = [&](int from, int to)
        {
            // Stops at the first pixel that is not black; the column `to` itself is not looked at.
            for (int y = 0; y < height; ++y)
                for (int x = from; x < to; ++x)
                    if (image.pixel(x, y) != QColor(Qt::black).rgb())
                        return true;
            return false;
        };
        // For a width of 240 the halves are columns 0 to 119 and 120 to 239. A failure here does
        // not stop the picture from being saved, so it can still be looked at.
        EXPECT_TRUE(drawn(0, width / 2)) << name;
        EXPECT_TRUE(drawn(width / 2, width)) << name;
        if (!m_dir.isEmpty())
        {
            EXPECT_TRUE(image.save(m_dir + "/panel-" + name + ".png")) << name;
        }
    }

    // Gives the open window one consistent set of share figures; LevelTwo starts from the same
    // set.
    void Share()
    {
        HSStockRealTime& now = m_wnd->m_nowData.m_nowData;
        now.m_lOpen = 10010;
        now.m_lMaxPrice = 10500;
        now.m_lMinPrice = 9900;
        now.m_lNewPrice = 10350;
        now.m_lTotal = 123456700;
        now.m_fAvgPrice = 1234567890.0f;
        now.m_nHand = 100;
        for (int k = 0; k < 5; ++k)
        {
            // Price and volume alternate in the ladder, so level k takes slots 2k and 2k + 1. The
            // fifth bid, k = 4, puts 10300 in slot 8 and 1274500 in slot 9.
            SetAt(now, offsetof(HSStockRealTime, m_lBuyPrice1), 2 * k, 10340 - 10 * k);
            SetAt(now, offsetof(HSStockRealTime, m_lBuyPrice1), 2 * k + 1, 1234500 + 10000 * k);
            // The asks climb from 10350 to 10390, one step above the bids, so the two sides never
            // cross and the best ask equals the last price.
            SetAt(now, offsetof(HSStockRealTime, m_lSellPrice1), 2 * k, 10350 + 10 * k);
            SetAt(now, offsetof(HSStockRealTime, m_lSellPrice1), 2 * k + 1, 20000 + 3000 * k);
        }
        m_wnd->m_othData.m_nTime = 119;
        m_wnd->m_othData.m_lCurrent = 45600;
        // The two sides add up to the total set above: 65432100 + 58024600 = 123456700.
        m_wnd->m_othData.m_lOutside = 65432100;
        m_wnd->m_othData.m_lInside = 58024600;
        m_wnd->m_fCaiWuLiuTong = 500000.0f;
        m_wnd->m_fCaiWuStockFY = 0.52f;
        FillTicks(*m_wnd, 10350, 10);
    }

    QString m_dir;
};

TEST_F(PanelPicturesTest, Shares)
{
    const struct
    {
        const char* name;
        uint16_t mode;
        int width, height;
    } cases[] = {
        {"share-classic", QMVShowMode::NewPrice, 300, 420},
        {"share-classic-narrow", QMVShowMode::NewPrice, 240, 420},
        {"share-trace", QMVShowMode::Trace, 300, 600},
        {"share-report", QMVShowMode::Report, 240, 170},
        {"share-report-tall", QMVShowMode::Report, 240, 544},
        {"share-ticks", QMVShowMode::TraceAndNow, 240, 170},
        {"share-ticks-two", QMVShowMode::LevelTrace, 480, 300},
        {"share-ladder", QMVShowMode::MaiMai, 240, 207},
        {"share-ladder-tall", QMVShowMode::MaiMai, 240, 394},
    };
    for (const auto& c : cases)
    {
        // The rectangle starts at the origin and has the size of the image, so the halves Save
        // checks are halves of the panel.
        Open(Stock(0x1101, "600000", 10000, 500000), c.mode, {0, 0, c.width, c.height});
        Share();
        Save(c.name, c.width, c.height);
    }
}

TEST_F(PanelPicturesTest, Indices)
{
    // All elements must deduce to the same tuple type, or the braced list does not compile.
    for (const auto& [name, mode, width, height] : {std::tuple{"index-classic", QMVShowMode::NewPrice, 300, 300},
                                                    std::tuple{"index-report-tall", QMVShowMode::Report, 240, 544},
                                                    std::tuple{"index-report", QMVShowMode::Report, 300, 200}})
    {
        Open(Stock(0x1100, "000001", 3075000), mode, {0, 0, width, height});
        // Index figures go into a record of their own, apart from the one Share fills.
        HSIndexRealTime& index = m_wnd->m_ABprice.m_indData;
        index.m_lOpen = 3080000;
        index.m_lMaxPrice = 3100000;
        index.m_lMinPrice = 3050000;
        index.m_lNewPrice = 3092450;
        // Larger than the greatest signed 32-bit value, 2147483647, hence the unsigned literal.
        index.m_lTotal = 2345678900u;
        index.m_fAvgPrice = 2.8e9f;
        // 812 risers and 311 fallers make 1123, which leaves 77 of the 1200 unchanged.
        index.m_nRiseCount = 812;
        index.m_nFallCount = 311;
        index.m_nTotalStock2 = 1200;
        index.m_lBuyCount = 300000000;
        index.m_lSellCount = 210000000;
        index.m_nHand = 100;
        FillTicks(*m_wnd, 3092450, 100);
        // The page kind of an index display.
        auto* page = dynamic_cast<QMVCFenshiAnalysis*>(m_wnd->GetFenShiObj()->m_pFenSelObj());
        // The cast gives null when the mode shows another kind of page, and such a page is left as
        // it is.
        if (page && page->m_pPrice)
            page->m_pPrice->SetStockType(1);
        Save(name, width, height);
    }
}

TEST_F(PanelPicturesTest, OtherMarkets)
{
    const struct
    {
        const char* name;
        uint16_t type;
        const char* code;
        int32_t prevClose;
        uint16_t mode;
        int width, height;
    } cases[] = {
        {"hk-classic", 0x2100, "00700", 350000, QMVShowMode::NewPrice, 300, 420},
        {"hk-classic-narrow", 0x2100, "00700", 350000, QMVShowMode::NewPrice, 240, 420},
        {"hk-report", 0x2100, "00700", 350000, QMVShowMode::Report, 240, 544},
        {"hk-ladder", 0x2100, "00700", 350000, QMVShowMode::MaiMai, 240, 207},
        {"futures-classic", 0x4301, "IF2612", 3500000, QMVShowMode::NewPrice, 300, 300},
        {"futures-classic-narrow", 0x4301, "IF2612", 3500000, QMVShowMode::NewPrice, 240, 300},
        {"futures-report", 0x4301, "IF2612", 3500000, QMVShowMode::Report, 240, 544},
        {"futures-trace", 0x4301, "IF2612", 3500000, QMVShowMode::Trace, 300, 500},
        {"overseas-classic", 0x5101, "CL", 72500, QMVShowMode::NewPrice, 300, 300},
        {"overseas-report", 0x5101, "CL", 72500, QMVShowMode::Report, 240, 544},
        {"forex-classic", 0x8100, "USDCNY", 71234, QMVShowMode::NewPrice, 300, 300},
        {"forex-report", 0x8100, "USDCNY", 71234, QMVShowMode::Report, 240, 300},
    };
    for (const auto& c : cases)
    {
        Open(Stock(c.type, c.code, c.prevClose), c.mode, {0, 0, c.width, c.height});
        const int32_t p = c.prevClose;
        // The type picks the record to fill; whatever is neither 0x2100 nor 0x8100 takes the
        // futures record, the overseas rows included.
        if (c.type == 0x2100)
        {
            HSHKStockRealTime& hk = m_wnd->m_nowData.m_hkData;
            hk.m_lOpen = 351000;
            hk.m_lMaxPrice = 356000;
            hk.m_lMinPrice = 348200;
            hk.m_lNewPrice = 354400;
            hk.m_lTotal = 12345600;
            hk.m_fAvgPrice = 4.37e9f;
            hk.m_lBuyPrice = 354200;
            hk.m_lSellPrice = 354400;
            for (int k = 0; k < 5; ++k)
            {
                // Here the volumes stand next to each other with no prices between them, so level
                // k is slot k, not 2k as in the share ladder.
                SetAt(hk, offsetof(HSHKStockRealTime, m_lBuyCount1), k, 12000 + 3100 * k);
                SetAt(hk, offsetof(HSHKStockRealTime, m_lSellCount1), k, 8000 + 2200 * k);
            }
            hk.m_lBuyOrder1 = 12;
            hk.m_lSellOrder1 = 7;
            hk.m_lIEP = 354000;
            hk.m_lIEV = 1200000;
            hk.m_lMatchType = 100;
        }
        else if (c.type == 0x8100)
        {
            HSWHRealTime& wh = m_wnd->m_nowData.m_whData;
            wh.m_lOpen = p + 12;
            wh.m_lMaxPrice = p + 120;
            wh.m_lMinPrice = p - 80;
            wh.m_lNewPrice = p + 56;
            wh.m_lBuyPrice = p + 54;
            wh.m_lSellPrice = p + 58;
        }
        else
        {
            HSQHRealTime& qh = m_wnd->m_nowData.m_qhData;
            // The step scales the offsets to the price: the last price becomes 3520000 for
            // 3500000, and 72700 for 72500.
            const int32_t step = c.type == 0x5101 ? 10 : 1000;
            qh.m_lOpen = p + 4 * step;
            qh.m_lMaxPrice = p + 30 * step;
            qh.m_lMinPrice = p - 12 * step;
            qh.m_lNewPrice = p + 20 * step;
            qh.m_lTotal = 123456;
            qh.m_lChiCangLiang = 98765;
            qh.m_lPreCloseChiCang = 99100;
            qh.m_lBuyPrice1 = p + 19 * step;
            qh.m_lBuyCount1 = 25;
            qh.m_lSellPrice1 = p + 20 * step;
            qh.m_lSellCount1 = 31;
            qh.m_lPreJieSuanPrice = p;
            qh.m_lJieSuanPrice = p + 15 * step;
            qh.m_lUPPER_LIM = p + 350 * step;
            qh.m_lLOWER_LIM = p - 350 * step;
            // Kept two steps below the previous settlement, so the two reference prices can be
            // told apart in the picture.
            qh.m_lPreClose = p - 2 * step;
            qh.m_nHand = 1;
            m_wnd->m_othData.m_lCurrent = 12;
            // Again the sides add up to the total: 61234 + 62222 = 123456.
            m_wnd->m_othData.m_lOutside = 61234;
            m_wnd->m_othData.m_lInside = 62222;
            FillTicks(*m_wnd, p + 20 * step, step);
        }
        Save(c.name, c.width, c.height);
    }
}

TEST_F(PanelPicturesTest, LevelTwo)
{
    for (const auto& [name, mode, width, height] : {std::tuple{"l2-queue", QMVShowMode::DuiLie, 700, 160},
                                                    std::tuple{"l2-bigorders", QMVShowMode::DaDan, 700, 160},
                                                    std::tuple{"l2-bigorders-narrow", QMVShowMode::DaDan, 480, 160},
                                                    std::tuple{"l2-bigorders-360", QMVShowMode::DaDan, 360, 160},
                                                    std::tuple{"l2-moneyflow", QMVShowMode::ZiJin, 700, 160},
                                                    std::tuple{"l2-tractor", QMVShowMode::TljStock, 700, 160},
                                                    std::tuple{"l2-zhubi", QMVShowMode::ZhuBi, 240, 300}})
    {
        Open(Stock(0x1101, "600000", 10000), mode, {0, 0, width, height});
        Share();
        VolStatistics& v = m_wnd->m_VolStatistics;
        v.m_BuyVOL = {1200000, 3400000, 5600000, 2100000, 0};
        v.m_SellVOL = {1100000, 2900000, 4300000, 3800000, 0};
        auto& flow = m_wnd->m_pLevelPhoneTrend;
        // The second value starts at -8e9, is zero at s = 4 and ends at 1.4e10, so the curve
        // crosses the zero line.
        for (int s = 0; s < 12; ++s)
            flow[size_t(s)] = {93100 + 100 * s, 2e9f * float(s - 4), -5e8f * float(s), 3e8f, -1e8f};
        // The index of the last slot filled, not a count as with the trades.
        m_wnd->m_nCurPhoneTrend = 11;
        LevelOrderQueue queue{};
        queue.Side = 1;
        queue.m_nSize = 1;
        queue.DataTimeStamp = 103512;
        queue.DataStatus = 1234500;
        queue.data[0].Price = 10.35f;
        queue.data[0].NumOrders = 80;
        // The quantities run 1000, 4700, 8400 and so on, wrapping at i = 25 to 3500.
        for (int i = 0; i < 50; ++i)
            queue.data[0].OrderQty[i] = float(100 * (10 + (i * 37) % 900));
        m_wnd->SetLevelOrderQueue(&queue);
        // The same queue is sent again for the other side, with only side and price changed; 10.35
        // and 10.34 match the best ask and bid from Share.
        queue.Side = 0;
        queue.data[0].Price = 10.34f;
        m_wnd->SetLevelOrderQueue(&queue);
        m_wnd->m_DataLevel.m_fBuyTotal = 45678900;
        m_wnd->m_DataLevel.m_fSellTotal = 34567800;
        m_wnd->m_DataLevel.WeightedAvgBidPx = 10120;
        m_wnd->m_DataLevel.WeightedAvgOfferPx = 10610;
        auto& ticks = m_wnd->m_pLeveltraData;
        // Three trades share a minute, at seconds 0, 17 and 34. Unlike FillTicks, the volume is
        // that of the single trade, from 500 to 2400.
        for (int i = 0; i < 20; ++i)
            ticks[size_t(i)] = {int16_t(1 + i / 3),
                                0,
                                int8_t((i % 3) * 17),
                                10350 + 10 * (i % 3 - 1),
                                uint32_t(100 * (5 + i)),
                                10340,
                                10350,
                                0};
        m_wnd->m_nCurLevelTraceDataCount = 20;
        Save(name, width, height);
    }
}
