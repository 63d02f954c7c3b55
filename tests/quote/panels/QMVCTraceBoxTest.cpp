// The cursor information box: the rows it writes from the charts' values.
#include "quote/panels/QMVCTraceBox.h"

#include "../core/QuoteWindowSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "support/TextRecorder.h"

#include <QFontMetrics>
#include <QPainter>

#include <set>

namespace
{
// A test opens a window through Open, fills the box as a chart page would, and reads back the
// texts and colours the drawing recorded. Prices are in thousandths, so 10500 is drawn as 10.50.
class TraceBoxTest : public QuoteWindowFixture
{
protected:
    void SetUp() override
    {
        // The box must be installed before Open creates the window, because GetTraceBox hands out
        // the panel that the installed factory made.
        QuoteWindowFixture::SetUp();
        QMVCTraceBox::Install();
        // The sender reports success and drops the packet, so creating a page asks for data
        // without a connection.
        m_wnd.SetSender([](const QByteArray&) { return true; });
    }
    void TearDown() override
    {
        // The factory is held by the class and not by a window, so it would outlast this test. An
        // empty one is put back for the tests that follow.
        QMVCMsgWnd::SetPanelFactory(QMVPanelRole::TraceBox, {});
        QuoteWindowFixture::TearDown();
    }
    // A box on the page of the menu id, its stock closing at 10.000 yuan.
    QMVCTraceBox* Open(int menu, int32_t prevClose = 10000, int32_t width = 800)
    {
        // The close is written before Create receives the stock, so the page has its reference
        // price from the start.
        m_stock.m_lPrevClose = prevClose;
        m_wnd.Create({0, 0, width, 300}, menu, &m_stock);
        // The cast is unchecked and relies on SetUp having installed this type for the role. A
        // missing panel comes back as null, which most tests assert on before they use the box.
        return static_cast<QMVCTraceBox*>(m_wnd.GetTraceBox());
    }
    QStringList Draw(QMVCTraceBox* box)
    {
        // A new recorder for each drawing keeps texts of an earlier one out of the list. It stays
        // in m_texts after the return, so Colour and Runs refer to the latest drawing.
        m_texts = std::make_unique<TextRecorder>(800, 300);
        QPainter painter(m_texts.get());
        QMVCVugCDC dc(&painter);
        box->Draw(dc);
        return m_texts->Texts();
    }
    QColor Colour(const char* text) const { return m_texts->ColourOf(QString::fromUtf8(text)); }
    // The cast to an unsigned value keeps the bits as they are, and QColor built from a QRgb
    // ignores the alpha byte. A style colour such as 0x2B2B2B with a zero top byte therefore
    // compares as opaque.
    static QColor Of(int32_t colour) { return QColor(QRgb(uint32_t(colour))); }

    StockUserInfo m_stock = Stock(0x1101, "600000");
    // Declared after m_stock and so destroyed before it: the window was given the stock's address
    // and must not outlive it.
    QMVCMsgWnd m_wnd;
    std::unique_ptr<TextRecorder> m_texts;
    const QMVCDisStyleObj m_style;
};
} // namespace

TEST_F(TraceBoxTest, TheIntradayRowShowsTheMinuteUnderTheCursor)
{
    QMVCTraceBox* box = Open(1701);
    ASSERT_NE(box, nullptr);
    QMVTraceBoxFill& fill = *box->TraceBoxFill();
    fill.SetTimeText("10:31");
    // With a close of 10000, the price 10500 and the change 500 give 0.50 and 500 / 10000 = 5.00%.
    // The average comes from value 3 and the volume from value 4. The 999 is there to show up in
    // the row if value 2 were read.
    fill.SetValues({10500, 500, 999, 10200, 123, 0, 0}); // value 2 is not read
    fill.SetShowLeft(false);
    // The flag is up before the drawing and down after it, so one drawing uses it up.
    EXPECT_TRUE(box->m_nShowVer());
    EXPECT_EQ(Draw(box),
              (QStringList{"时", "10:31", "价", "10.50", "涨", "0.50", "幅", "5.00%", "均", "10.20", "手", "123"}));
    EXPECT_EQ(Colour("10.50"), Of(m_style.m_UpColor));
    EXPECT_EQ(Colour("5.00%"), Of(m_style.m_UpColor));
    EXPECT_FALSE(box->m_nShowVer());

    fill.SetValues({10000, 0, 0, 0, 0, 0, 0}); // at the previous close
    // mid(3, 5) skips the time and the price label and runs from the price to the percent. A
    // change of exactly zero is a dash, while the price itself is still shown, in white.
    EXPECT_EQ(Draw(box).mid(3, 5), (QStringList{"10.00", "涨", "—", "幅", "—"}));
    EXPECT_EQ(Colour("10.00"), Of(m_style.m_clWhite));
    // The change of 300 is left in on purpose. A zero price must suppress it, and must not be
    // turned into 0 - 10000 either.
    fill.SetValues({0, 300, 0, 0, 0, 0, 0}); // no trade yet: no price and no change, not the whole close
    EXPECT_EQ(Draw(box).mid(3, 5), (QStringList{"—", "涨", "—", "幅", "—"}));
    EXPECT_EQ(Colour("—"), Of(m_style.m_clWhite));
}

// A change too small for the decimals shows no sign, and its colour still
// tells the direction.
TEST_F(TraceBoxTest, ATinyChangeKeepsTheColourOfItsDirection)
{
    QMVCTraceBox* box = Open(1701, 150000);
    ASSERT_NE(box, nullptr);
    // One thousandth on either side of 150.000 is a change of 0.001, or about 0.0007%. Both round
    // to zero at two decimals, so the colour has to come from the unrounded values and not from
    // the text.
    for (const auto& [price, colour] : {std::pair{149999, m_style.m_DownColor}, std::pair{150001, m_style.m_UpColor}})
    {
        box->TraceBoxFill()->SetTimeText("10:31");
        box->TraceBoxFill()->SetValues({price, price - 150000, 0, 150000, 123, 0, 0});
        EXPECT_EQ(Draw(box).mid(4, 4), (QStringList{"涨", "0.00", "幅", "0.00%"}));
        EXPECT_EQ(Colour("0.00"), Of(colour)) << price;
        EXPECT_EQ(Colour("0.00%"), Of(colour)) << price;
    }
}

// The compact chart's row labels its price in the grid colour: on the dark
// ground as it is, on the white theme's in a grey that reads on white.
TEST_F(TraceBoxTest, TheCompactRowsLabelReadsOnEitherGround)
{
    QMVCTraceBox* box = Open(1701);
    ASSERT_NE(box, nullptr);
    // The other state of the intraday chart is what selects the compact row, with its own label
    // 最新: for the price.
    m_wnd.GetFenShiObj()->setOtherState(true);
    ASSERT_TRUE(m_wnd.GetFenShiObj()->GetOtherState());
    box->TraceBoxFill()->SetValues({10500, 500, 500, 0, 0, 0, 0});
    // g_pDefStyle is shared by the whole program. It is moved aside so that each case can draw
    // with a ground and a grid colour of its own.
    auto saved = std::move(g_pDefStyle);
    struct Case
    {
        int32_t back, grid, label;
    };
    // The grid colour is replaced in the second case alone, where a light grid of 0xD6DAE0 would
    // vanish on white. The third case has the same ground with a grid dark enough to read, and its
    // label keeps the grid colour.
    for (const Case c : {Case{0, 0x2B2B2B, 0x2B2B2B}, Case{1, 0xD6DAE0, 0x7A808A}, Case{1, 0x406080, 0x406080}})
    {
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nBackStyle = c.back;
        g_pDefStyle->m_GridColor = c.grid;
        ASSERT_TRUE(Draw(box).contains(QStringLiteral("最新:")));
        EXPECT_EQ(Colour("最新:"), Of(c.label)) << c.back << " " << c.grid;
    }
    g_pDefStyle = std::move(saved);
}

// The change is drawn without its sign, in the colour of its direction, in
// the normal row and in the compact chart's row; the percent keeps its minus.
TEST_F(TraceBoxTest, TheChangeShowsNoSignAndItsColourTellsTheDirection)
{
    QMVCTraceBox* box = Open(1701);
    ASSERT_NE(box, nullptr);
    box->TraceBoxFill()->SetTimeText("10:31");
    // Both rows go through the same figures, as the sign has to be dropped in each of them.
    for (const bool compact : {false, true})
    {
        m_wnd.GetFenShiObj()->setOtherState(compact);
        // 9969 against 10000 is a fall of 31 thousandths, cut to 0.03 for two decimals, and -31 /
        // 10000 = -0.31%. The list is compared by whole texts, so 0.03 is not found inside -0.03.
        box->TraceBoxFill()->SetValues({9969, -31, 0, 9990, 123, 0, 0});
        const QStringList fall = Draw(box);
        const QString shown = fall.join(' ');
        EXPECT_TRUE(fall.contains(QStringLiteral("0.03"))) << shown.toStdString();
        EXPECT_FALSE(fall.contains(QStringLiteral("-0.03"))) << shown.toStdString();
        EXPECT_TRUE(fall.contains(QStringLiteral("-0.31%"))) << shown.toStdString();
        EXPECT_EQ(Colour("0.03"), Of(m_style.m_DownColor)) << compact;
        EXPECT_EQ(Colour("-0.31%"), Of(m_style.m_DownColor)) << compact;

        // The rise has the same size as the fall. Its change reads the same 0.03, and the colour
        // is what tells the two apart.
        box->TraceBoxFill()->SetValues({10031, 31, 0, 0, 0, 0, 0});
        const QStringList rise = Draw(box);
        EXPECT_TRUE(rise.contains(QStringLiteral("0.03"))) << rise.join(' ').toStdString();
        EXPECT_TRUE(rise.contains(QStringLiteral("0.31%"))) << rise.join(' ').toStdString();
        EXPECT_EQ(Colour("0.03"), Of(m_style.m_UpColor)) << compact;
    }
}

TEST_F(TraceBoxTest, ARecordWithoutItsPreviousCloseReadsTheChangeTheChartWrote)
{
    // The fixed indices come without a previous close; the chart's reply carries it.
    QMVCTraceBox* box = Open(1701, 0);
    ASSERT_NE(box, nullptr);
    box->TraceBoxFill()->SetTimeText("10:31");
    // With a close of 0 in the record, the base follows from the values: 10500 - 500 = 10000, and
    // 500 / 10000 = 5.00%. Dividing by the record's own close would be a division by zero.
    box->TraceBoxFill()->SetValues({10500, 500, 0, 10200, 123, 0, 0});
    EXPECT_EQ(Draw(box).mid(3, 5), (QStringList{"10.50", "涨", "0.50", "幅", "5.00%"}));
    EXPECT_EQ(Colour("10.50"), Of(m_style.m_UpColor));
}

TEST_F(TraceBoxTest, TheKLineRowShowsTheBarAndItsVolume)
{
    QMVCTraceBox* box = Open(2676);
    ASSERT_NE(box, nullptr);
    // The K-line page writes through the box's fill interface.
    QMVTraceBoxFill* fill = box->TraceBoxFill();
    ASSERT_NE(fill, nullptr);
    fill->SetTimeText("2026/12/28");
    // The unit changes above 10000 and not at it: 10000 is written out, 10001 becomes 1.00万.
    // 250000000 / 100000000 gives 2.50亿, and a zero volume is a dash.
    const std::pair<int32_t, const char*> volumes[] = {
        {10000, "10000"}, {10001, "1.00万"}, {250000000, "2.50亿"}, {0, "—"}};
    for (auto [volume, text] : volumes)
    {
        // The values are open, high, low, close and volume, with the previous close in the last
        // place. The rise is (10450 - 10000) / 10000 = 4.50%.
        fill->SetValues({10100, 10600, 9900, 10450, volume, 0, 10000});
        const QStringList texts = Draw(box);
        // The date stands behind an empty label.
        ASSERT_EQ(texts.size(), 13) << texts.join(' ').toStdString();
        // The date is a single text, so it shifts the rest by one: four label and price pairs take
        // 1 to 8, the rise takes 9 and 10, and the volume takes 11 and 12, which makes 13.
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"2026/12/28", "开", "10.10"}));
        EXPECT_EQ(texts.mid(9, 2), (QStringList{"涨幅", "4.50%"}));
        EXPECT_EQ(texts.last(), QString::fromUtf8(text));
    }
    // The low of 9.90 is coloured against the previous close of 10.00, not against the open.
    EXPECT_EQ(Colour("9.90"), Of(m_style.m_DownColor));
}

TEST_F(TraceBoxTest, ARowTooLongForANarrowBoxIsSetSmallerAndKeepsItsLastFigure)
{
    struct Case
    {
        StockUserInfo stock;
        int32_t reference;
        std::array<int32_t, 7> values;
        const char* volume;
        // Several widths are tried because a row may fit at one and spill over at a slightly
        // smaller one.
        std::vector<int> widths; // from the narrowest to one the row fits at its own size
    };
    // The first row has prices of six digits, the second of seven, which makes it longer and its
    // narrowest width larger. The volumes use the short form: 58400 / 10000 = 5.84万.
    const Case cases[] = {
        {Stock(0x1101, "600000"), 320000, {318046, 321960, 317646, 318185, 58400, 0, 320000}, "5.84万", {330, 800}},
        {Stock(0x1100, "1A0001"),
         3200000,
         {3214170, 3214560, 3190690, 3209620, 97300, 0, 3200000},
         "9.73万",
         {420, 470, 498, 520, 800}},
    };
    for (const Case& c : cases)
        for (const int width : c.widths)
        {
            // The stock is replaced before Open, which writes the reference close into it and
            // hands it to the window.
            m_stock = c.stock;
            QMVCTraceBox* box = Open(2676, c.reference, width);
            ASSERT_NE(box, nullptr);
            box->TraceBoxFill()->SetTimeText("2026/12/29");
            box->TraceBoxFill()->SetValues(c.values);
            const QStringList texts = Draw(box);
            // A row that dropped a figure to save room would have fewer than 13 texts. The count
            // is checked before last() is trusted to be the volume.
            ASSERT_EQ(texts.size(), 13) << texts.join(' ').toStdString();
            EXPECT_EQ(texts.last(), QString::fromUtf8(c.volume));
            // Every figure ends inside the box, measured in the font it was set in.
            for (const auto& run : m_texts->Runs())
                EXPECT_LE(run.point.x() + QFontMetricsF(run.font).horizontalAdvance(run.text), box->GetRect().right)
                    << width << " " << run.text.toStdString();
        }
}

TEST_F(TraceBoxTest, ABoxWithNoRoomLeavesItsRowInTheChartFont)
{
    // The lambda returns the distinct font sizes of one drawing, with the same long row at
    // whatever width it is given.
    const auto fonts = [this](int width)
    {
        QMVCTraceBox* box = Open(2676, 320000, width);
        box->TraceBoxFill()->SetTimeText("2026/12/29");
        box->TraceBoxFill()->SetValues({318046, 321960, 317646, 318185, 58400, 0, 320000});
        Draw(box);
        std::set<int> sizes;
        for (const auto& run : m_texts->Runs())
            sizes.insert(run.font.pixelSize());
        return sizes;
    };
    const std::set<int> wide = fonts(800);
    // Exactly one size means that something was drawn and that the whole row shares a font, so the
    // set can serve as the reference for the chart's own size.
    ASSERT_EQ(wide.size(), 1u);
    // At a width of 1 no smaller font could make the row fit. It is then left at the normal size
    // instead of being shrunk as far as possible.
    EXPECT_EQ(fonts(1), wide);
}

TEST_F(TraceBoxTest, IntervalStatisticsAgainstTheFirstOpen)
{
    QMVCTraceBox* box = Open(2676);
    // Mode 1 replaces the row of a single bar with the statistics of an interval, so the seven
    // values take on other meanings.
    box->setM_nMode(1);
    // The open in value 0 is the base: (11500 - 11000) / 11000 = 4.55% for the rise and (12000 -
    // 10000) / 11000 = 18.18% for the amplitude. The turnover of 250 is in hundredths of a
    // percent.
    box->SetValues({11000, 12000, 10000, 11500, 11000, 250, 0});
    EXPECT_EQ(Draw(box),
              (QStringList{"最高", "12.00", "最低", "10.00", "涨幅", "4.55%", "振幅", "18.18%", "换手", "2.50%"}));
    EXPECT_EQ(Colour("12.00"), Of(m_style.m_UpColor));
    // The low equals the stock's close of 10.00, which would make it white. The falling colour
    // shows that it is compared with the open of 11.00.
    EXPECT_EQ(Colour("10.00"), Of(m_style.m_DownColor));
    EXPECT_EQ(Colour("18.18%"), Of(m_style.m_UpColor));

    // Without an open there is nothing to divide by, and both rates read 0, although value 4 still
    // holds 11000. A zero turnover is a dash.
    box->SetValues({0, 12000, 10000, 11500, 11000, 0, 0});
    EXPECT_EQ(Draw(box), (QStringList{"最高", "12.00", "最低", "10.00", "涨幅", "0", "振幅", "0", "换手", "—"}));
}

TEST_F(TraceBoxTest, StaysShownAndDrawsNothingWithoutARectangle)
{
    QMVCTraceBox* box = Open(1701);
    // Hiding has no effect on this box: IsShow stays true. What keeps it from drawing is an empty
    // rectangle.
    box->Show(false);
    EXPECT_TRUE(box->IsShow());
    box->SetSize({});
    EXPECT_TRUE(Draw(box).isEmpty());
}
