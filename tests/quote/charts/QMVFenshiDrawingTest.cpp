// Layout, drawing and touch of the intraday page and its panes.
#include "FenshiSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVVugMsgBox.h"
#include "foundation/QMVfrom.h"
#include "platform/Alert.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/indicators/QMVTechNumberText.h"
#include "support/TextRecorder.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace
{
// Draws the window's pages at 1024 x 700 and counts the pixels of a colour
// inside a rectangle.
struct Picture
{
    QImage image{1024, 700, QImage::Format_RGB32};

    explicit Picture(QMVCMsgWnd& wnd)
    {
        image.fill(Qt::black);
        QPainter painter(&image);
        wnd.DrawSelf(painter);
    }
    int Count(const QMVCVugRect& r, QRgb colour) const
    {
        int n = 0;
        for (int y = std::max(0, r.top); y < std::min(image.height(), r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(image.width(), r.right); ++x)
                n += image.pixel(x, y) == (colour | 0xFF000000u);
        return n;
    }
};
} // namespace

TEST_F(FenshiFixture, BadInputDrawsSensibly)
{
    const struct
    {
        const char* what;
        uint16_t type;
        const char* code;
        int32_t prevClose;
        std::vector<TrendPoint> points;
        bool line; // a price line is drawn
    } cases[] = {
        {"no data", 0x1101, "600000", 1000, {}, false},
        {"flat", 0x1101, "600000", 1000, std::vector<TrendPoint>(120, {1000, 500}), true},
        {"zero volume", 0x1101, "600000", 1000, std::vector<TrendPoint>(120, {1010, 0}), true},
        {"zero previous close", 0x1101, "600000", 0, {{0, 0}, {0, 0}}, false},
        {"index-sized",
         0x1100,
         "000001",
         2000000000,
         {{2000000000, 4000000000u}, {2100000000, 4100000000u}, {1900000000, 4294967295u}},
         true},
        {"previous close at the top of the range",
         0x1101,
         "600000",
         INT32_MAX,
         {{INT32_MAX, 10}, {INT32_MAX - 500, 10}},
         false}, // the axis would reach past the range: nothing to draw the line on
        {"a long day", 0x2000, "00700", 1000, std::vector<TrendPoint>(331, {1005, 10}), true},
        {"futures", 0x4301, "IF01", 1000, std::vector<TrendPoint>(100, {1005, 10}), true},
    };
    for (const auto& c : cases)
    {
        QMVCFenshiAnalysis& page = Open(c.type, c.code, 0, c.prevClose, 0, false);
        if (!c.points.empty())
            page.UpDateTrend(Trend(c.points, c.prevClose));
        page.m_bNeedDrawCurLine = true;
        page.DrawCursorLine({500, 100}, false);
        const Picture picture(*m_wnd);
        const QMVCVugRect price = page.m_pPrice->GetRect();
        EXPECT_EQ(picture.Count(price, 0xFFFFFF) > 0, c.line) << c.what;
        EXPECT_GT(picture.Count(page.GetRect(), 0x2B2B2B), 0) << c.what; // the grid
    }
}

TEST_F(FenshiFixture, AFlatDayCentresOnThePreviousClose)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    ASSERT_TRUE(page.UpDateTrend(Trend(std::vector<TrendPoint>(10, {1000, 100}))));
    // One price step per cell: 4 cells of 0.01.
    EXPECT_EQ(page.m_pPrice->m_lMaxDiff, 20);
    const Picture picture(*m_wnd);
    QMVCDrawBase* axis = page.m_pPrice->GetObj();
    EXPECT_EQ(axis->m_lMaxValue, 1020);
    EXPECT_EQ(axis->m_lMinValue, 980);
    const int32_t middle = page.m_pPrice->m_nRefPos;
    EXPECT_EQ(page.m_pPrice->GetLeftVerticalValue(middle), "1.00");
    EXPECT_EQ(page.m_pPrice->getRightVerticalValue(axis->GetDrawRect().top), "2.00%");
}

TEST_F(FenshiFixture, PanesShareTheHeight)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    page.SetStock(&m_stock, QMVLiangBiType::LiangBi);
    // The panes share what lies below the cursor box along the top.
    QMVCVugRect r = page.GetRect();
    ASSERT_TRUE(m_wnd->GetTraceBox());
    r.top = m_wnd->GetTraceBox()->GetRect().bottom;
    EXPECT_EQ(page.m_pPrice->GetRect().top, r.top);
    EXPECT_EQ(page.m_pPrice->GetRect().bottom - r.top, (r.bottom - r.top) / 2);
    EXPECT_TRUE(page.m_pLiangBi->IsShow());
    EXPECT_EQ(page.m_pVolume->GetRect().top, page.m_pPrice->GetRect().bottom);
    EXPECT_EQ(page.m_pLiangBi->m_rectValue.top, page.m_pVolume->GetRect().bottom);

    // A change to an index drops the volume ratio and lays out again.
    const StockUserInfo index = Stock(0x1100, "000001", 3000000);
    page.SetStock(&index, -1);
    EXPECT_EQ(page.m_pPrice->GetSubType(), 0);
    EXPECT_FALSE(page.m_pLiangBi->IsShow());
    EXPECT_EQ(page.m_pPrice->GetRect().bottom - r.top, 2 * ((r.bottom - r.top) / 3));

    // The compact state gives the price pane all of that height, the box with
    // the latest price staying clear above its top label.
    page.setOtherState(true);
    page.SetSize(page.GetRect());
    EXPECT_EQ(page.m_pPrice->GetRect().top, r.top);
    EXPECT_EQ(page.m_pPrice->GetRect().bottom, r.bottom);
}

TEST_F(FenshiFixture, ATapTogglesTheCursor)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    EXPECT_FALSE(page.MouseMove(0, {300, 100}, {300, 100})); // the cursor is off
    std::vector<TrendPoint> points;
    points.reserve(100);
    for (int i = 0; i < 100; ++i)
        points.push_back({1000 + i, uint32_t(100 * (i + 1))});
    ASSERT_TRUE(page.UpDateTrend(Trend(points)));
    QMVCDrawBase* axis = page.m_pPrice->GetObj();
    const int32_t x = axis->GetMinutePos(40);
    ASSERT_TRUE(page.MouseDown(0, {x, 100}));
    EXPECT_TRUE(page.m_bNeedDrawCurLine);
    EXPECT_EQ(page.m_nCursorPos, 40);
    EXPECT_EQ(Box().Values()[0], 1040);
    EXPECT_EQ(Box().Values()[1], 40);
    EXPECT_EQ(Box().Values()[2], 4);
    EXPECT_EQ(Box().TimeText(), "10:10");
    EXPECT_FALSE(Box().ShowLeft());
    {
        const Picture picture(*m_wnd);
        EXPECT_GT(picture.Count({x, 10, x + 1, 300}, 0xBABABA), 100);
    }
    EXPECT_TRUE(page.MouseMove(0, {axis->GetMinutePos(90), 5}, {x, 100}));
    EXPECT_EQ(page.m_nCursorPos, 90);
    ASSERT_TRUE(page.MouseDown(0, {x, 100}));
    EXPECT_FALSE(page.m_bNeedDrawCurLine);
    EXPECT_EQ(Box().Values()[0], 1099); // the latest minute
    const Picture picture(*m_wnd);
    EXPECT_EQ(picture.Count({x, 10, x + 1, 300}, 0xBABABA), 0);

    // A tap on the strip left of the price pane switches its labels.
    const QMVCVugRect p = page.m_pPrice->GetRect();
    ASSERT_TRUE(page.MouseDown(0, {p.left - 2, p.top + 10}));
    EXPECT_TRUE(page.m_pPrice->m_bShowRateLeft);
    // The indicator button asks the view for its list.
    ASSERT_TRUE(page.MouseDown(0, {page.m_rcDrawBtn.left + 2, page.m_rcDrawBtn.top + 2}));
    EXPECT_EQ(m_view.zhibiao, (std::vector<int>{0}));
}

// The cursor's tags, whose fills stay dark blue, keep their light text on
// either ground; the indicator button's black text stands on light artwork.
TEST_F(FenshiFixture, TheCursorTagsReadOnEitherGround)
{
    auto saved = std::move(g_pDefStyle);
    for (const auto& [back, name] : {std::pair{0, 0xFFFFFF}, std::pair{1, 0x1B1F24}})
    {
        SCOPED_TRACE(back);
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nBackStyle = back;
        g_pDefStyle->m_nReportName = name;
        g_pDefStyle->m_clWhite = name;
        QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
        ASSERT_TRUE(page.UpDateTrend(Trend(std::vector<TrendPoint>(100, {1005, 10}))));
        ASSERT_TRUE(page.MouseDown(0, {page.m_pPrice->GetObj()->GetMinutePos(40), 100}));
        TextRecorder recorder(1024, 700);
        {
            QPainter painter(&recorder);
            m_wnd->DrawSelf(painter);
        }
        EXPECT_EQ(recorder.ColourOf(QString::fromStdString(Box().TimeText())), QColor(Qt::white));
        EXPECT_EQ(recorder.ColourOf(QStringLiteral("指标")), QColor(Qt::black));
        const Picture picture(*m_wnd);
        const QMVCVugRect button = page.m_rcDrawBtn;
        ASSERT_FALSE(QMVIsRectEmpty(&button));
        EXPECT_GT(qGray(picture.image.pixel(button.left + 5, (button.top + button.bottom) / 2)), 160);
    }
    m_wnd.reset();
    g_pDefStyle = std::move(saved);
}

TEST_F(FenshiFixture, TheFirstTimeStandsClearOfTheIndicatorButton)
{
    const struct
    {
        uint16_t type;
        const char* code;
    } cases[] = {{0x1101, "600000"}, {0x1100, "000001"}};
    for (const auto& c : cases)
    {
        QMVCFenshiAnalysis& page = Open(c.type, c.code, 0, 1000, 0, false);
        page.UpDateTrend(Trend(std::vector<TrendPoint>(60, {1005, 10})));
        const Picture picture(*m_wnd);
        const QMVCVugRect button = page.m_rcDrawBtn;
        ASSERT_FALSE(QMVIsRectEmpty(&button)) << c.code;
        const auto inked = [&](int32_t from, int32_t to)
        {
            int n = 0;
            for (int y = button.top + 1; y < button.bottom - 1; ++y)
                for (int x = from; x < to; ++x)
                    n += qGray(picture.image.pixel(x, y)) > 40;
            return n;
        };
        // A gap right of the button, then the opening time.
        EXPECT_EQ(inked(button.right + 1, button.right + 4), 0) << c.code;
        EXPECT_GT(inked(button.right + 4, button.right + 40), 0) << c.code;
    }
}

// The session times under the chart are written in the grid colour: on the
// dark ground as it is, on the white theme's pale grid in a grey that reads
// on white; a grid colour of the user's own is kept.
TEST_F(FenshiFixture, TheSessionTimesReadOnEitherGround)
{
    auto saved = std::move(g_pDefStyle);
    const struct
    {
        int32_t back, grid, text;
    } cases[] = {{0, 0x2B2B2B, 0x2B2B2B}, {1, 0xD6DAE0, 0x7A808A}, {1, 0x406080, 0x406080}};
    for (const auto& c : cases)
    {
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nBackStyle = c.back;
        g_pDefStyle->m_GridColor = c.grid;
        QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
        page.UpDateTrend(Trend(std::vector<TrendPoint>(60, {1005, 10})));
        TextRecorder recorder(1024, 768);
        QPainter painter(&recorder);
        m_wnd->DrawSelf(painter);
        ASSERT_TRUE(recorder.Texts().contains(QStringLiteral("09:30"))) << c.back;
        EXPECT_EQ(recorder.ColourOf(QStringLiteral("09:30")), QColor::fromRgb(QRgb(c.text))) << c.back << " " << c.grid;
        EXPECT_EQ(recorder.ColourOf(QStringLiteral("15:00")), QColor::fromRgb(QRgb(c.text))) << c.back << " " << c.grid;
    }
    m_wnd.reset();
    g_pDefStyle = std::move(saved);
}

TEST_F(FenshiFixture, TheCursorNeverLeavesTheData)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    page.DrawCursorLine(); // no minutes: nothing
    EXPECT_EQ(Box().TimeText(), "");
    ASSERT_TRUE(page.UpDateTrend(Trend({{1000, 10}, {1002, 20}})));
    page.m_bNeedDrawCurLine = true;
    page.DrawCursorLine({1000, 100}, false);
    EXPECT_EQ(page.m_nCursorPos, 1);
    page.m_prevy = 2;
    const Picture picture(*m_wnd); // tags at the top edge stay inside
    EXPECT_EQ(page.m_prevy, 2);
}

TEST(FenshiPanes, AmountsTakeTheirUnits)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{123456789, "1.23亿 "}, {56789, "5.68万 "}, {9999, "9999.00"}, {-56789, "-5.68万 "}};
    for (const auto& c : cases)
        EXPECT_EQ(QMVCLiangBi::CalLevelZjlx(c.value), c.text);
}

TEST_F(FenshiFixture, VolumeLabelsAreWrittenInTenThousandsAndFitTheStrip)
{
    const struct
    {
        uint16_t type;
        const char* code;
        int32_t largest; // the largest minute volume
        const char* label;
    } cases[] = {
        {0x1101, "600000", 2469135, "1.23万"}, // shares, labelled in hands
        {0x1100, "000001", 246913578, "1.23亿"},
        {0x1100, "000001", 9000, "4500"},
    };
    for (const auto& c : cases)
    {
        QMVCFenshiAnalysis& page = Open(c.type, c.code, 0, 1000, 0, false);
        std::vector<int32_t> volumes(241, 0);
        volumes[0] = c.largest;
        volumes[1] = c.largest / 3;
        page.m_pVolume->SetUnitValue(&volumes, &page.m_pPriceValues, 0, 2);
        TextRecorder recorder(1024, 768);
        QPainter painter(&recorder);
        m_wnd->DrawSelf(painter);
        EXPECT_TRUE(recorder.Texts().contains(QString::fromUtf8(c.label))) << c.label;
        QMVCVugCDC dc(&painter);
        EXPECT_GE(page.m_pVolume->GetLeftMaxWidth(&dc), dc.GetTextExtent(c.label).width) << c.label;
        // The crosshair reads the labelled row as its label does.
        const QMVCDrawBase& scale = *page.m_pVolume->m_pVolume;
        EXPECT_EQ(page.m_pVolume->GetVerticalText(scale.GetDrawRect().bottom - scale.m_nVertCellHeight), c.label);
    }
}

TEST_F(FenshiFixture, TheVolumeRatioPaneReadsInHundredths)
{
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    page.SetStock(&m_stock, QMVLiangBiType::LiangBi);
    std::vector<int32_t> ratio(241, 0);
    ratio[0] = 125;
    ratio[1] = 75;
    page.m_pLiangBi->SetUnitValue(&ratio, &page.m_pPriceValues, 0, 2);
    EXPECT_EQ(page.m_pLiangBi->m_lMaxValue, 125);
    EXPECT_EQ(page.m_pLiangBi->m_pValues[0], 125);
    const Picture picture(*m_wnd);
    EXPECT_EQ(page.m_pLiangBi->m_nDecimal, 2);
    EXPECT_EQ(page.m_pLiangBi->GetVerticalValue(page.m_pLiangBi->GetRect().top), "1.25");
    EXPECT_EQ(page.m_pLiangBi->GetTrendObjType(), 1703);
}

TEST_F(FenshiFixture, TheQuestionMarkShowsTheLowerPanesHelp)
{
    // The bundle's help texts, shown over a window of their own.
    auto kept = std::move(g_pQMVfrom);
    g_pQMVfrom = std::make_unique<QMVfrom>();
    ASSERT_TRUE(g_pQMVfrom->InitPath(QStringLiteral(":/config/QMVfrom.ini")));
    QWidget host;
    host.resize(1024, 768);
    host.show();
    SetVugMsgBoxHost(&host);
    const auto shown = [&] { return host.findChildren<qmv::Alert*>(); };
    const auto closeAll = [&]
    {
        for (qmv::Alert* alert : shown())
            delete alert;
    };

    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 50000, false);
    page.SetStock(&m_stock, QMVLiangBiType::LiangBi);
    ASSERT_TRUE(page.UpDateTrend(Trend({{1000, 100}, {1010, 300}})));
    {
        const Picture picture(*m_wnd);
    }
    const QMVCVugRect mark = page.m_pLiangBi->m_rcDrawQuestion;
    ASSERT_FALSE(QMVIsRectEmpty(&mark));
    const QMVCVugPoint inside{(mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2};

    // A tap on the mark opens the help, on a chart of its own as under a
    // Level-2 pane; it leaves the cursor alone.
    for (const bool relayed : {false, true})
    {
        page.m_bIsMouseDownLiangBi = relayed;
        ASSERT_TRUE(page.MouseDown(0, inside));
        ASSERT_EQ(shown().size(), 1) << relayed;
        EXPECT_EQ(shown().front()->title(), QStringLiteral("量比"));
        EXPECT_TRUE(shown().front()->message().startsWith(QStringLiteral("量比是")));
        EXPECT_EQ(shown().front()->buttons(), QStringList{QStringLiteral("确定")});
        EXPECT_FALSE(page.m_bNeedDrawCurLine);
        closeAll();
    }

    // Every lower pane has its name and text.
    const struct
    {
        int type;
        const char* name;
    } panes[] = {{1, "量比"}, {2, "买卖力道"}, {3, "ADL"}, {4, "多空指标"}, {5, "指数买卖力道"}, {6, "资金流向"}};
    for (const auto& p : panes)
    {
        page.m_pPrice->SetLiangBi(int16_t(p.type));
        ASSERT_TRUE(page.m_pLiangBi->IsQuestionTrendObj()) << p.type;
        page.m_pLiangBi->ShowMessage();
        ASSERT_EQ(shown().size(), 1) << p.type;
        EXPECT_EQ(shown().front()->title(), QString::fromUtf8(p.name));
        EXPECT_GT(shown().front()->message().size(), 40) << p.type;
        closeAll();
    }
    // A type without help draws no mark.
    page.m_pPrice->SetLiangBi(0);
    EXPECT_FALSE(page.m_pLiangBi->IsQuestionTrendObj());

    SetVugMsgBoxHost(nullptr);
    g_pQMVfrom = std::move(kept);
}

TEST_F(FenshiFixture, TheMoneyFlowStandsAloneOnlyInItsOwnLayout)
{
    std::vector<LevelPhoneTrend> flow;
    flow.reserve(3);
    for (int i = 0; i < 3; ++i)
        flow.push_back({93000 + 100 * i, float(1000 * (i + 1)), 0, 0, 0});
    const std::vector<TrendPoint> day{{1000, 10}, {1010, 20}, {1005, 30}};

    // Under the plain chart the money flow is a lower pane like any other.
    QMVCFenshiAnalysis& page = Open(0x1101, "600000", 0, 1000, 0, false);
    page.SetStock(&m_stock, QMVLiangBiType::LevelZjlx);
    m_wnd->SetLevelPhoneTrend(flow);
    page.m_bLevelZB = true;
    ASSERT_TRUE(page.UpDateTrend(Trend(day)));
    {
        const Picture picture(*m_wnd);
        EXPECT_GT(picture.Count(page.m_pPrice->GetRect(), 0xFFFFFF), 0);
    }

    // The fund-flow layout has no cursor box: its title follows the latest
    // minute all the same.
    QMVCFenshiAnalysis& alone = Open(0x1101, "600000", QMVShowMode::ZiJin, 1000, 0, false);
    m_wnd->SetLevelPhoneTrend(flow);
    alone.m_bLevelZB = true;
    ASSERT_TRUE(alone.UpDateTrend(Trend(day)));
    ASSERT_EQ(m_wnd->GetTraceBox(), nullptr);
    alone.DrawCursorLine();
    EXPECT_EQ(alone.m_pLiangBi->m_nCurPoint, 2);
    const Picture picture(*m_wnd);
    EXPECT_EQ(picture.Count(alone.m_pLiangBi->GetRect(), 0xFFFFFF), 0); // no price line over it
}

TEST(InfoMineMarks, PlaceEachItemAtItsMinuteOfTheDay)
{
    const std::pair<const char*, int> cases[] = {
        {"2026-12-29 09:45", 15}, {"09:30", 0},   {"11:30", 120}, {"12:10", 120},
        {"13:01", 121},           {"15:00", 240}, {"16:20", 240}, {"2026-12-29", 0},
    };
    for (const auto& [text, minute] : cases)
        EXPECT_EQ(QMVInfoMine::MinuteOfText(QString::fromUtf8(text)), minute) << text;

    // A reply's items become one mark a minute; the strip is tappable once
    // there are marks.
    QMVInfoMine::ForgetAnswers();
    QMVInfoMine mine;
    mine.setM_rectFenshi({10, 20, 250, 200});
    StockUserInfo stock{};
    std::memcpy(stock.m_ciStockCode.m_cCode, "600000", 6);
    mine.RequestData(&stock);
    ASSERT_NE(mine.Client(), nullptr);
    EXPECT_FALSE(mine.InInfoMineArea({20, 22}));
    for (const char* time : {"2026-12-29 09:45", "2026-12-29 14:10", "2026-12-29 09:45"})
    {
        QMVImforItem item;
        item.m_nIsIndex = 0;
        item.m_newsSubCount = QString::fromUtf8(time);
        mine.Client()->m_ayData.push_back(item);
    }
    mine.GetInfoDataSucc();
    EXPECT_EQ(mine.m_count(), 2);
    EXPECT_TRUE(mine.InInfoMineArea({20, 22}));
    EXPECT_FALSE(mine.InInfoMineArea({20, 20 + QMVInfoMine::kMarkHeight + 1}));
}
