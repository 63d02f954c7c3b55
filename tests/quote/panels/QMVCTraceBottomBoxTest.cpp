// The bottom information box: which record it reads, and the tappable price.
#include "quote/panels/QMVCTraceBottomBox.h"

#include "../core/QuoteWindowSupport.h"
#include "foundation/QMVCVugCDC.h"
#include "support/TextRecorder.h"

#include <QImage>
#include <QPainter>

namespace
{
// Draws the box through a real window, whose panel factory supplies it. Tests call Open first,
// then write prices into the window's records, then paint.
class TraceBottomBoxTest : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        QuoteWindowFixture::SetUp();
        // Has to come before Open, whose Create call is what makes the window's panels.
        QMVCTraceBottomBox::Install();
        m_wnd.SetSender([](const QByteArray&) { return true; });
        m_wnd.SetView(&m_view);
    }
    void TearDown() override
    {
        // The factory is set on the class, not on m_wnd, so it would stay in place for later tests
        // if it were not emptied here.
        QMVCMsgWnd::SetPanelFactory(QMVPanelRole::TraceBottom, {});
        QuoteWindowFixture::TearDown();
    }
    // An intraday window showing the box over its whole area.
    QMVCTraceBottomBox* Open(const StockUserInfo& stock)
    {
        m_wnd.setM_ShowNowAndTrace(QMVShowMode::SplitNewPrice);
        m_wnd.Create({0, 0, 600, 200}, 1701, &stock);
        return static_cast<QMVCTraceBottomBox*>(m_wnd.GetTraceBottom());
    }
    QImage Paint()
    {
        QImage image(600, 200, QImage::Format_RGB32);
        // A new QImage has undefined pixels; Blank relies on this black ground.
        image.fill(Qt::black);
        QPainter painter(&image);
        QMVCVugCDC dc(&painter);
        m_wnd.GetTraceBottom()->Draw(dc);
        return image;
    }
    static bool Blank(const QImage& image)
    {
        // Compares with the black that Paint fills in, so anything drawn in pure black would count
        // as blank.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
        return true;
    }

    CountingView m_view;
    QMVCMsgWnd m_wnd;
};
} // namespace

TEST_F(TraceBottomBoxTest, EachMarketReadsItsOwnRecord)
{
    struct Case
    {
        uint16_t type;
        const char* code;
        int32_t hand;
        bool tappable;
    };
    const Case cases[] = {
        {0x1101, "600000", 100, true}, // a share: its lot, and a buy order on a tap
        {0x1100, "000001", 1, false},  // an index reads the index record
        {0x4301, "IF2612", 1, false},  // futures
        {0x8100, "USDCNY", 1, false},  // foreign exchange
        {0x2100, "00700", 1, false},   // Hong Kong
        {0x3000, "X", 0, false},       // a family the box does not read
    };
    for (const auto& c : cases)
    {
        // A new window and box for each case keep one market's values and tap state from showing
        // up in the next.
        QMVCMsgWnd wnd;
        QMVCTraceBottomBox box({0, 0, 100, 50}, &wnd);
        const StockUserInfo stock = Stock(c.type, c.code);
        wnd.m_nowData.m_nowData = {};
        wnd.m_nowData.m_nowData.m_lOpen = 1;
        wnd.m_nowData.m_nowData.m_lMaxPrice = 2;
        wnd.m_nowData.m_nowData.m_lMinPrice = 3;
        wnd.m_nowData.m_nowData.m_lNewPrice = 4;
        wnd.m_nowData.m_nowData.m_nHand = 100;
        // Ten times the 4 written above, so the value read tells which record it came from: 40 for
        // the index, 4 for the other families that are read.
        wnd.m_ABprice.m_indData.m_lNewPrice = 40;
        // This call also fills the cell and the values checked below, so it has to run before
        // them.
        EXPECT_EQ(box.SetDataHand(&stock), c.hand) << c.code;
        EXPECT_EQ(box.m_MaiMaiPrice()->m_cBuySell, c.tappable ? 1 : 0) << c.code;
        // A hand of 0 marks a family that was not read, so its values are not checked.
        if (c.hand != 0)
        {
            EXPECT_EQ(box.m_pValues[0], c.type == 0x1100 ? 40 : 4) << c.code;
        }
    }
}

TEST_F(TraceBottomBoxTest, ATapOnAShareProposesABuyOrderAtThePriceDrawn)
{
    StockUserInfo stock = Stock(0x1101, "600000");
    stock.m_lPrevClose = 10000;
    QMVCTraceBottomBox* box = Open(stock);
    // Stops the test here, before box is dereferenced below.
    ASSERT_NE(box, nullptr);
    m_wnd.m_nowData.m_nowData.m_lNewPrice = 10500;
    m_wnd.m_nowData.m_nowData.m_lMaxPrice = 10600;
    // The tap cell is checked as this drawing leaves it, so the painting has to come after the
    // prices are set and before the cell is read.
    EXPECT_FALSE(Blank(Paint()));

    const ClickMaiMaiPrice* cell = box->m_MaiMaiPrice();
    ASSERT_FALSE(QMVIsRectEmpty(&cell->m_rcPrice));
    // Prices are held in thousandths: 10500 / 1000 = 10.5.
    EXPECT_DOUBLE_EQ(cell->m_dPrice, 10.5);
    EXPECT_EQ(CodeText(cell->m_StockInfo.m_ciStockCode), "600000");
    // The middle of the cell, so the result does not hang on whether its edges count as inside.
    const QMVCVugPoint inside{(cell->m_rcPrice.left + cell->m_rcPrice.right) / 2,
                              (cell->m_rcPrice.top + cell->m_rcPrice.bottom) / 2};
    EXPECT_TRUE(m_wnd.OnLButtonDblClk(0, inside));
    EXPECT_EQ(m_view.messages, std::vector<int>{kMsgClickPrice});
    // Five points beyond the lower right corner: the tap is not taken, and the message count below
    // stays at 1.
    EXPECT_FALSE(m_wnd.OnLButtonDblClk(0, {cell->m_rcPrice.right + 5, cell->m_rcPrice.bottom + 5}));
    EXPECT_EQ(m_view.messages.size(), 1u);
}

TEST_F(TraceBottomBoxTest, AnIndexPriceIsNotTappableAndAHiddenBoxDrawsNothing)
{
    StockUserInfo index = Stock(0x1100, "000001");
    index.m_lPrevClose = 3000000;
    QMVCTraceBottomBox* box = Open(index);
    m_wnd.m_ABprice.m_indData.m_lNewPrice = 3100000; // index-sized values
    Paint();
    const ClickMaiMaiPrice* cell = box->m_MaiMaiPrice();
    EXPECT_EQ(cell->m_cBuySell, 0);
    // Asks the box directly instead of going through the window's double click.
    EXPECT_EQ(box->IsClickPrice(0, {cell->m_rcPrice.left + 1, cell->m_rcPrice.top + 1}), 0);
    EXPECT_TRUE(m_view.messages.empty());

    box->Show(false);
    // Paint starts from a new black image, so nothing of the earlier drawing can remain in this
    // one.
    EXPECT_TRUE(Blank(Paint()));
}

TEST_F(TraceBottomBoxTest, ChangeAndPercentAgainstThePreviousClose)
{
    StockUserInfo stock = Stock(0x1101, "600000");
    stock.m_lPrevClose = 10000;
    Open(stock);
    const struct
    {
        // Worked for 9500: the change is (9500 - 10000) / 1000 = -0.50, and -500 / 10000 gives
        // -5.00%. A rise or no change has a space where the minus would stand. A price of 0 gives
        // dashes, not a fall of 100%.
        int32_t price;
        QStringList texts; // price, change, percentage
    } cases[] = {
        {0, {"—", "—", "—"}}, // no trade yet
        {10000, {"10.00", " 0.00", " 0.00%"}},
        {10500, {"10.50", " 0.50", " 5.00%"}},
        {9500, {"9.50", "-0.50", "-5.00%"}},
    };
    for (const auto& c : cases)
    {
        m_wnd.m_nowData.m_nowData.m_lNewPrice = c.price;
        // A new recorder for each price, so the list holds the texts of one drawing.
        TextRecorder texts(600, 200);
        QPainter painter(&texts);
        QMVCVugCDC dc(&painter);
        m_wnd.GetTraceBottom()->Draw(dc);
        // Compares the whole list, so an extra text or another drawing order fails too.
        EXPECT_EQ(texts.Texts(), c.texts) << c.price;
    }
}
