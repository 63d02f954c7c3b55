#include "foundation/QMVCDisStyleObj.h"
#include "platform/Clock.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINLeftTopView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIHQINTopView.h"
#include "screens/report/QMVUIHQINViewDrawing.h"
#include "screens/report/QMVUIReportGridView.h"
#include "support/TextRecorder.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

struct Taps : HQINScrollViewDelegate
{
    std::vector<std::pair<int, int>> taps; // row, clicked
    void tapOnviewSelectRow(QObject*, const std::vector<int>& rows, int clicked) override
    {
        taps.emplace_back(rows.front(), clicked);
    }
};

struct Choices : OnHQScrollViewSelectDelegate
{
    std::vector<std::pair<int, int>> lines; // row, clicked
    void OnSelectLine(QObject*, int row, int clicked) override { lines.emplace_back(row, clicked); }
};

QMVColumnConfig Column(const char* name, int16_t code, int width = 85, bool shown = true)
{
    QMVColumnConfig column;
    column.m_nsName = QString::fromUtf8(name);
    column.m_nColCode = code;
    column.m_nWidth = width;
    column.m_cShow = shown ? 1 : 0;
    column.m_bCanSort = true;
    return column;
}

QMVGridRow Cells(std::initializer_list<const char*> texts, uint32_t colour = 0xFF0000)
{
    QMVGridRow row;
    for (const char* text : texts)
        row.emplace_back(QString::fromUtf8(text), colour);
    return row;
}

struct PaneTest : ::testing::Test
{
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        saved = std::move(g_pDefStyle);
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nShowStyle = 1;
    }
    void TearDown() override
    {
        g_pDefStyle = std::move(saved);
        qmv::Clock::setManual(false);
    }
    std::unique_ptr<QMVCDisStyleObj> saved;
};

// A body of rows of three 85-point cells, 43 high.
void Fill(QMVUIHQINCenterView& body, int rows)
{
    body.resize(255, 43 * 20);
    body.setColCount(3);
    body.ChangeMaxRowCount(20);
    body.ayHeaderNameString = {Column("a", 1), Column("b", 2), Column("c", 3)};
    for (int r = 0; r < rows; ++r)
        body.ayGridData.push_back(Cells({"10.00", "0.35", "1200"}));
}

// The points of the sort marker's colours in a picture.
int MarkerPoints(const QImage& image, int left, int right)
{
    int points = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, left); x < std::min(right, image.width()); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            const bool red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            const bool green = c.green() > 200 && c.red() < 80 && c.blue() < 80;
            points += red || green ? 1 : 0;
        }
    return points;
}

} // namespace

TEST_F(PaneTest, BodyTapsReportNewRowsOnlyAndHitNoBoundary)
{
    QMVUIHQINCenterView body;
    Fill(body, 5);
    Taps taps;
    body.setDelegate(&taps);
    EXPECT_EQ(body.HitRow(43), -1);
    EXPECT_EQ(body.HitRow(43.9), -1); // truncated to 43: on the boundary
    EXPECT_EQ(body.HitRow(44), 1);
    EXPECT_EQ(body.HitRow(5 * 43 + 10), -1);

    body.touchesEnded({10, 60}, 1);
    body.touchesEnded({10, 60}, 1);  // the row already chosen: nobody is told
    body.touchesEnded({10, 150}, 2); // a double tap on a new row is a single tap
    body.touchesEnded({10, 150}, 2);
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {3, 1}, {3, 2}};
    EXPECT_EQ(taps.taps, expected);
    EXPECT_EQ(body.storeTaps, std::vector<int>{3});
    body.ChangeMaxRowCount(0);
    EXPECT_EQ(body.rowCount, 20);
}

TEST_F(PaneTest, PlatesAndTheChangedValueBox)
{
    QMVUIHQINCenterView body;
    Fill(body, 3);
    ASSERT_TRUE(body.HasPlates());
    body.haveButton = true;
    body.ayGridData[0][1].nsName = QStringLiteral("-0.35");
    body.ayGridData[1][1].nsName.clear();
    body.ayGridData[2][1].cChanged = 1;
    // A change too small for its decimals shows no minus: its colour tells a
    // fall from a rise.
    body.ayGridData.push_back(Cells({"9.99", "0.00", "1200"}, uint32_t(g_pDefStyle->m_DownColor)));
    body.ayGridData.push_back(Cells({"10.00", "0.00", "1200"}, uint32_t(g_pDefStyle->m_UpColor)));
    struct Case
    {
        int row;
        QString text;
        bool fall;
    };
    const Case cases[] = {{0, QStringLiteral("-0.35"), true},
                          {1, QStringLiteral(" -"), false},
                          {2, QStringLiteral("0.35"), false},
                          {3, QStringLiteral("0.00"), true},
                          {4, QStringLiteral("0.00"), false}};
    for (const Case& c : cases)
    {
        const auto cells = body.LayoutRow(c.row);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[1].text, c.text);
        EXPECT_EQ(cells[1].fall, c.fall);
        EXPECT_EQ(cells[1].plate, QRectF(85 + 5, c.row * 43 + 3, 70, 37));
        EXPECT_TRUE(cells[0].plate.isEmpty());
        EXPECT_TRUE(cells[2].plate.isEmpty());
    }
    // The box stands 3 points around the text, centred in its plate.
    const auto changed = body.LayoutRow(2)[1];
    ASSERT_FALSE(changed.highlight.isEmpty());
    EXPECT_NEAR(changed.highlight.center().x(), changed.plate.center().x(), 0.5);
    EXPECT_TRUE(body.LayoutRow(0)[1].highlight.isEmpty());
    body.ayGridData[2][1].cChanged = 0;
    EXPECT_TRUE(body.LayoutRow(2)[1].highlight.isEmpty());

    // Without the show style no plates are drawn.
    g_pDefStyle->m_nShowStyle = 0;
    EXPECT_TRUE(body.LayoutRow(1)[1].plate.isEmpty());
    EXPECT_EQ(body.LayoutRow(1)[1].text, QString());
}

TEST_F(PaneTest, TheChangedValueBoxIsThreeSoftFillsOverTheStrip)
{
    QMVUIHQINCenterView body;
    Fill(body, 3);
    const auto draw = [&body]
    {
        QImage image(body.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        body.drawRect(painter);
        return image;
    };
    const QImage plain = draw();
    body.ayGridData[1][2].cChanged = 1;
    const QImage boxed = draw();
    const QRectF box = body.LayoutRow(1)[2].highlight;
    ASSERT_FALSE(box.isEmpty());
    // What the three fills make of the strip, each a point inside the last.
    QImage expected = plain;
    {
        QPainter painter(&expected);
        const qreal alphas[] = {0.1, 0.3, 0.5};
        for (int k = 0; k < 3; ++k)
        {
            painter.setOpacity(alphas[k]);
            painter.fillRect(box.adjusted(k, k, -k, -k), QColor(0x53, 0x53, 0x53));
        }
    }
    // The box's edge, where no glyph stands: as the fills make it, within a
    // step of rounding, and set apart from the strip.
    const QRect outer = box.toRect();
    int worst = 0;
    int apart = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
        {
            if (QRect(outer.adjusted(3, 3, -3, -3)).contains(x, y))
                continue;
            const QRgb got = boxed.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                              std::abs(qBlue(got) - qBlue(want))});
            apart += got != plain.pixel(x, y);
        }
    EXPECT_LE(worst, 1);
    EXPECT_GT(apart, 2 * outer.width());
    // Outside the box nothing changed.
    for (int y = 0; y < boxed.height(); y += 7)
        for (int x = 0; x < boxed.width(); x += 5)
        {
            if (!outer.adjusted(-1, -1, 1, 1).contains(x, y))
            {
                ASSERT_EQ(boxed.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
}

TEST_F(PaneTest, ABodyItsStripsCoverPaintsWithoutThePanesUnderIt)
{
    // The pane under the body, in a colour no strip has.
    struct Ground : QWidget
    {
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
    } ground;
    ground.resize(255, 43 * 20);
    auto* body = new QMVUIHQINCenterView(&ground);
    Fill(*body, 3);
    ground.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ground));
    const auto shown = [&]
    {
        ground.repaint();
        return ground.screen()->grabWindow(ground.winId()).toImage();
    };
    // The flag follows the rows, the columns and the size at once, before the
    // paint that Qt plans with it: a body that stops covering shows the
    // ground in the first frame after, not what it drew there before.
    EXPECT_TRUE(body->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_NE(shown().pixel(100, 43 * 15), QColor(Qt::magenta).rgb());
    body->ChangeMaxRowCount(10);
    EXPECT_FALSE(body->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(shown().pixel(100, 43 * 15), QColor(Qt::magenta).rgb());
    body->ChangeMaxRowCount(20);
    EXPECT_TRUE(body->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_NE(shown().pixel(100, 43 * 15), QColor(Qt::magenta).rgb());
    body->setColCount(0);
    EXPECT_FALSE(body->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(shown().pixel(100, 43 * 15), QColor(Qt::magenta).rgb());
    body->setColCount(3);
    // Taller than its rows.
    ground.resize(255, 43 * 20 + 10);
    body->resize(255, 43 * 20 + 10);
    EXPECT_FALSE(body->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(shown().pixel(100, 43 * 20 + 5), QColor(Qt::magenta).rgb());
    // A field written directly is caught up by the next pass.
    body->resize(255, 43 * 20);
    EXPECT_TRUE(body->testAttribute(Qt::WA_OpaquePaintEvent));
    body->colCount = 0;
    shown();
    EXPECT_FALSE(body->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(PaneTest, ANameColumnItsStripsCoverPaintsWithoutThePanesUnderIt)
{
    struct Ground : QWidget
    {
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
    } ground;
    ground.resize(80, 43 * 20);
    auto* column = new QMVUIHQINLeftView(&ground);
    column->resize(80, 43 * 20);
    column->cellHeight = 43;
    column->ChangeMaxRowCount(20);
    ground.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ground));
    const auto shown = [&]
    {
        ground.repaint();
        return ground.screen()->grabWindow(ground.winId()).toImage();
    };
    const auto magenta = QColor(Qt::magenta).rgb();
    // The flag follows the rows, the skin and the size before the paint Qt
    // plans with it: a column that stops covering shows the ground at once.
    EXPECT_TRUE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_NE(shown().pixel(40, 43 * 15), magenta);
    column->ChangeMaxRowCount(10);
    EXPECT_FALSE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(shown().pixel(40, 43 * 15), magenta);
    column->ChangeMaxRowCount(20);
    EXPECT_TRUE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_NE(shown().pixel(40, 43 * 15), magenta);
    column->setM_bIsOtherBG(true);
    EXPECT_EQ(column->testAttribute(Qt::WA_OpaquePaintEvent),
              qmv::hqin::IsOpaque(qmv::hqin::Image("QMVUIHomePageContentBG.png", QSize(80, 43))));
    column->setM_bIsOtherBG(false);
    EXPECT_TRUE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    // Taller than its rows.
    ground.resize(80, 43 * 20 + 10);
    column->resize(80, 43 * 20 + 10);
    EXPECT_FALSE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(shown().pixel(40, 43 * 20 + 5), magenta);
    // A row height written directly is caught up by the next pass.
    column->resize(80, 43 * 20);
    EXPECT_TRUE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    column->cellHeight = 30;
    shown();
    EXPECT_FALSE(column->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(shown().pixel(40, 30 * 20 + 5), magenta);
}

TEST_F(PaneTest, AnOpaqueStripIsDrawnFromACopyWithTheSamePixels)
{
    // A translucent picture is drawn as it is.
    QImage clear(40, 10, QImage::Format_ARGB32_Premultiplied);
    clear.fill(QColor(10, 20, 30, 128));
    const QPixmap translucent = QPixmap::fromImage(clear);
    qmv::hqin::StripArt art;
    EXPECT_FALSE(art.Opaque(translucent));
    EXPECT_EQ(art.Drawn(translucent).cacheKey(), translucent.cacheKey());
    // The strips of both skins at two sizes, and one at twice the points.
    QImage doubled(120, 86, QImage::Format_ARGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.setPixel(x, y, qRgba(x * 2, y * 3, (x * y) % 256, 255));
    doubled.setDevicePixelRatio(2);
    const std::vector<QPixmap> strips = {qmv::hqin::Image("QMVReportContentBG.png", QSize(600, 43)),
                                         qmv::hqin::Image("QMVReportContentBG.png", QSize(80, 30)),
                                         qmv::hqin::Image("QMVUIHomePageContentBG.png", QSize(600, 43)),
                                         QPixmap::fromImage(doubled)};
    for (std::size_t k = 0; k < strips.size(); ++k)
    {
        const QPixmap& strip = strips[k];
        ASSERT_FALSE(strip.isNull()) << k;
        if (!qmv::hqin::IsOpaque(strip))
            continue;
        EXPECT_TRUE(art.Opaque(strip)) << k;
        const QPixmap& drawn = art.Drawn(strip);
        EXPECT_FALSE(drawn.hasAlphaChannel()) << k;
        EXPECT_EQ(drawn.deviceIndependentSize(), strip.deviceIndependentSize()) << k;
        // Over a translucent ground, as a pane's backing store holds, through
        // a clip of two rectangles, at whole and half points.
        for (const QPointF at : {QPointF(3, 2), QPointF(3.5, 2.5)})
        {
            const auto paint = [&](const QPixmap& picture)
            {
                QImage image(640, 60, QImage::Format_ARGB32_Premultiplied);
                image.fill(QColor(255, 0, 255, 100));
                QPainter painter(&image);
                painter.setClipRegion(QRegion(0, 0, 50, 60) + QRegion(70, 10, 300, 20));
                painter.drawPixmap(at, picture);
                painter.end();
                return image;
            };
            EXPECT_EQ(paint(drawn), paint(strip)) << k << " at " << at.x();
        }
    }
}

TEST_F(PaneTest, CellsAreCentredShrunkToFitAndDrawnInTheirColour)
{
    QMVUIHQINCenterView body;
    Fill(body, 2);
    body.ayGridData[1][2].nsName = QStringLiteral("123456789012345.67");
    const auto cells = body.LayoutRow(1);
    EXPECT_EQ(cells[0].fontSize, 16);
    EXPECT_EQ(cells[2].fontSize, QMVUIHQINCenterView::kMinFontSize);
    EXPECT_GT(cells[0].baseline.x(), 0);
    EXPECT_LT(cells[0].baseline.x(), 42);
    // A value wider than its cell is centred on the line of the others, and
    // one too wide at the smallest size is cut within its cell, marked as cut.
    const auto middle = [](const QMVUIHQINCenterView::CellLayout& cell)
    {
        const auto& font = qmv::hqin::FontOf(cell.fontSize);
        return cell.baseline.y() - font.Baseline() + font.LineHeight() / 2;
    };
    EXPECT_NEAR(middle(cells[2]), middle(cells[0]), 0.5);
    EXPECT_TRUE(cells[2].text.endsWith(QChar(0x2026))) << cells[2].text.toStdString();
    EXPECT_GE(cells[2].baseline.x(), 2 * 85);
    EXPECT_LE(qmv::hqin::FontOf(cells[2].fontSize).Width(cells[2].text), 85);
    for (const char* wide : {"31161.51亿", "2316151.5万"})
    {
        body.ayGridData[1][1].nsName = QString::fromUtf8(wide);
        const auto row = body.LayoutRow(1);
        EXPECT_NEAR(middle(row[1]), middle(row[0]), 0.5) << wide;
        EXPECT_EQ(row[1].text, QString::fromUtf8(wide));
    }
    // The light skin draws white cells in black.
    QMVGridData white(QStringLiteral("x"), 0xFFFFFF);
    EXPECT_EQ(body.TextColor(white), QColor(Qt::white));
    body.setM_bIsOtherBG(true);
    EXPECT_EQ(body.TextColor(white), QColor(Qt::black));

    // The second row's first cell carries red ink where it says it stands.
    body.setM_bIsOtherBG(false);
    QImage image(body.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        body.drawRect(painter);
    }
    auto redIn = [&](QRect area)
    {
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return red;
    };
    EXPECT_GT(redIn(QRect(0, 43, 85, 43)), 20);
    EXPECT_EQ(redIn(QRect(0, 2 * 43 + 2, 255, 40)), 0);
}

TEST_F(PaneTest, TheFrozenColumnLabelsEachRowByTag)
{
    QMVUIHQINLeftView column;
    column.resize(80, 43 * 20);
    column.ChangeMaxRowCount(20);
    for (int r = 0; r < 3; ++r)
    {
        column.ayNameData.emplace_back(QStringLiteral("name %1").arg(r), 0xFFFF00);
        column.ayCodeData.emplace_back(QStringLiteral("60000%1").arg(r), 0xF4F4F4);
    }
    column.drawLabelInView();
    const QMVRowLabel* name = column.Label(101 + 3);
    const QMVRowLabel* code = column.Label(102 + 3);
    ASSERT_TRUE(name && code);
    EXPECT_EQ(name->frame, QRect(0, 43, 80, 29));
    EXPECT_EQ(code->frame, QRect(0, 43 + 28, 80, 14));
    EXPECT_EQ(name->text, QStringLiteral("name 1"));
    EXPECT_EQ(name->color, QColor(0xFF, 0xFF, 0));
    EXPECT_FALSE(code->hidden);
    EXPECT_TRUE(column.Label(100 + 3)->hidden);
    EXPECT_TRUE(column.Label(101 + 9)->hidden);

    column.indexStarPos = 41;
    column.setHaveIndex(1);
    column.drawLabelInView();
    EXPECT_EQ(column.Label(100 + 3)->text, QStringLiteral(" 42"));
    EXPECT_EQ(column.Label(101 + 3)->frame, QRect(20, 43, 60, 29));

    // Unequal names and codes show no labels at all.
    column.ayNameData.emplace_back(QStringLiteral("extra"), 0xFFFFFF);
    column.drawLabelInView();
    EXPECT_TRUE(column.Label(101)->hidden);
    EXPECT_TRUE(column.Label(101)->text.isEmpty());
    column.ChangeMaxRowCount(0);
    EXPECT_EQ(column.getMaxRowCount(), 20);
}

TEST_F(PaneTest, FrozenColumnTapsReachTheGridAndMarkTheBody)
{
    QMVUIHQINLeftView column;
    QMVUIHQINCenterView body;
    Fill(body, 4);
    column.resize(80, 43 * 20);
    column.cellHeight = 43;
    for (int r = 0; r < 4; ++r)
    {
        column.ayNameData.emplace_back(QStringLiteral("n"), 0xFFFFFF);
        column.ayCodeData.emplace_back(QStringLiteral("c"), 0xFFFFFF);
    }
    Choices grid;
    column.setDelegate(&grid);
    column.setInScrollView(&body);
    body.setDelegate(&column);

    column.touchesBegan({10, 100});
    column.touchesEnded({10, 100}, 1);
    column.touchesBegan({10, 100});
    column.touchesEnded({10, 100}, 1);
    EXPECT_EQ(body.storeTaps, std::vector<int>{2});
    // A body tap comes round through the column; then a double tap on it.
    body.touchesEnded({10, 10}, 1);
    body.touchesEnded({10, 10}, 2);
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {2, 1}, {0, 1}, {0, 2}};
    EXPECT_EQ(grid.lines, expected);
    EXPECT_EQ(column.selectRow, std::vector<int>{0});
}

TEST_F(PaneTest, HeaderTapsFindTheirColumnAndSortThroughTheModel)
{
    QMVUIHQINTopView header;
    header.resize(400, 43);
    header.colCount = 4;
    header.ayHeaderString = {Column("a", 10001, 80), Column("b", 10002, 100, false), Column("c", 10003, 60),
                             Column("d", 10004, 90)};
    struct Case
    {
        int x;
        int index;
    };
    const Case cases[] = {{0, 0}, {79, 0}, {80, 2}, {139, 2}, {140, 3}, {229, 3}, {230, 0}, {1000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(header.GetClickedRow(c.x), c.index) << c.x;

    // Without a model taps do nothing.
    header.clickedAt({100, 10});
    QMVCReportBase report(nullptr);

    // Every kind of list sorts by the column tapped and marks it: the
    // overseas and index lists (local blocks), the server's blocks, the
    // watch list, the recently viewed and the rankings alike.
    for (const int kind : {QMVReportKind::LocBlock, QMVReportKind::SysBlock, QMVReportKind::RecentBrowse,
                           QMVReportKind::UserStock, QMVReportKind::Paiming})
    {
        SCOPED_TRACE(kind);
        QMVCReportBase list(nullptr);
        list.Load(0x1101, QStringLiteral("list"), 10058);
        list.SetReportType(kind);
        header.setM_pReportBase(&list);
        QImage image(header.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        header.render(&image);
        EXPECT_EQ(MarkerPoints(image, 0, 400), 0) << "a list in its stored order marks no title";
        header.clickedAt({100, 10});
        EXPECT_EQ(list.GetnPageItem(), 10003);
        EXPECT_TRUE(header.GetSortState().marker);
        EXPECT_EQ(header.GetSortState().column, 10003);
        image.fill(Qt::black);
        header.render(&image);
        // The marker ends near the cell's right edge (the column from 180 to 240).
        const int points = MarkerPoints(image, 0, 400);
        EXPECT_GT(points, 20) << "the tapped column shows the marker";
        EXPECT_EQ(MarkerPoints(image, 180, 260), points);
    }
    header.setM_pReportBase(&report);
    header.clickedAt({100, 10});
    EXPECT_EQ(report.GetnPageItem(), 10003);

    // A ranking: a second tap on the sorted column reverses, and the marker follows.
    report.SetReportType(QMVReportKind::Paiming);
    const int8_t before = report.GetAscending();
    header.clickedAt({100, 10});
    EXPECT_TRUE(header.GetSortState().marker);
    EXPECT_EQ(header.GetSortState().column, 10003);
    EXPECT_NE(report.GetAscending(), before);
    EXPECT_EQ(header.GetSortState().ascending, report.GetAscending() != 0);
}

// A sort chosen by a tap shows once the whole header has been painted since;
// a pass over a part of it (a scroll) leaves the change still owed.
TEST_F(PaneTest, OnlyAWholePaintOfTheHeaderShowsItsNewSort)
{
    QMVUIHQINTopView header;
    header.resize(240, 43);
    header.colCount = 3;
    header.ayHeaderString = {Column("a", 10001, 80), Column("b", 10002, 80), Column("c", 10003, 80)};
    QMVCReportBase report(nullptr);
    report.SetReportType(QMVReportKind::Paiming);
    header.setM_pReportBase(&report);
    QImage image(header.size(), QImage::Format_ARGB32);
    header.render(&image);
    EXPECT_FALSE(header.SortChanged());

    header.clickedAt({100, 10});
    ASSERT_TRUE(header.SortChanged());
    header.render(&image, QPoint(), QRegion(0, 0, 40, 43));
    EXPECT_TRUE(header.SortChanged());
    header.render(&image);
    EXPECT_FALSE(header.SortChanged());

    // Wider than the strip that shows it, the header's whole repaint is of
    // the part in view: that shows the sort, and leaves nothing owed.
    QWidget strip;
    strip.resize(120, 43);
    header.setParent(&strip);
    header.move(0, 0);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    header.clickedAt({100, 10});
    ASSERT_TRUE(header.SortChanged());
    header.repaint();
    EXPECT_FALSE(header.SortChanged());
    header.setParent(nullptr);
}

// A ranking opened from a menu names its order by a ranking item: the header
// marks that item's column; a tap on it makes the column the sort column, in
// the same order, and a second reverses it.
TEST_F(PaneTest, ARankingByItemMarksItsColumn)
{
    QMVUIHQINTopView header;
    header.resize(400, 43);
    header.colCount = 3;
    header.ayHeaderString = {Column("最新", 10049, 100), Column("涨幅", 10057, 100), Column("涨跌", 10050, 100)};
    QMVCReportBase report(nullptr);
    report.Load(0x1101, QStringLiteral("上证A股"), 0);
    report.SetReportType(QMVReportKind::Paiming);
    header.setM_pReportBase(&report);
    EXPECT_TRUE(header.GetSortState().marker);
    EXPECT_EQ(header.GetSortState().column, 10057);
    // The first tap on the marked column flips the order, the next flips it back.
    const int8_t before = report.GetAscending();
    header.clickedAt({150, 10});
    EXPECT_NE(report.GetAscending(), before);
    EXPECT_EQ(report.GetnPageItem(), 10057);
    EXPECT_EQ(header.GetSortState().column, 10057);
    EXPECT_EQ(header.GetSortState().ascending, report.GetAscending() != 0);
    header.clickedAt({150, 10});
    EXPECT_EQ(report.GetAscending(), before);
    // Another column sorts by it in the order on show.
    header.clickedAt({50, 10});
    EXPECT_EQ(report.GetAscending(), before);
    EXPECT_EQ(header.GetSortState().column, 10049);

    // A watch list in no order sorts by the column tapped, 涨幅 too, in the
    // order it had.
    QMVCReportBase plain(nullptr);
    plain.Load(0x1101, QStringLiteral("我的自选"), 0);
    plain.SetReportType(QMVReportKind::UserStock);
    header.setM_pReportBase(&plain);
    EXPECT_EQ(header.GetSortState().column, 0);
    const int8_t unsorted = plain.GetAscending();
    header.clickedAt({150, 10});
    EXPECT_EQ(plain.GetAscending(), unsorted);
    EXPECT_EQ(plain.GetnPageItem(), 10057);
}

TEST_F(PaneTest, AHeldPressIsOfferedFirstAndItsReleaseStillSorts)
{
    QMVUIHQINTopView header;
    header.resize(400, 43);
    header.colCount = 2;
    header.ayHeaderString = {Column("a", 10001, 80), Column("b", 10002, 80)};
    QMVCReportBase report(nullptr);
    header.setM_pReportBase(&report);

    QTest::mousePress(&header, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_TRUE(header.LongPressPending());
    qmv::Clock::advance(QMVUIHQINTopView::kLongPressMs);
    EXPECT_FALSE(header.LongPressPending());
    QTest::mouseRelease(&header, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(report.GetnPageItem(), 10002);

    // A press that moves cancels the timer; its release still sorts.
    QTest::mousePress(&header, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&header, QPoint(40, 20));
    EXPECT_FALSE(header.LongPressPending());
    QTest::mouseRelease(&header, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(report.GetnPageItem(), 10001);
}

TEST_F(PaneTest, TheCornerSortsByTheCodeColumn)
{
    QMVUIHQINLeftTopView corner;
    corner.resize(80, 43);
    QTest::mouseClick(&corner, Qt::LeftButton, {}, QPoint(10, 10));
    QMVCReportBase report(nullptr);
    corner.setM_pReportBase(&report);
    corner.nsName = Column("名称", 10047);
    corner.nsCode = Column("代码", 10058);
    QTest::mouseClick(&corner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(report.GetnPageItem(), 10058);
}

// A list narrower than its columns (beside a stock) cuts its last column at
// its edge: the marker of that column, sorted, moves into view whole, and
// stays clear of the title; a column the edge does not cut keeps it in place.
TEST_F(PaneTest, TheSortMarkerOfAColumnTheEdgeCutsShowsWhole)
{
    QMVCReportBase report(nullptr);
    report.Load(0x1101, QStringLiteral("上证A股"), 0);
    report.SetReportType(QMVReportKind::Paiming);
    QMVUIHQINTopView header;
    header.resize(170, 43);
    header.colCount = 2;
    header.ayHeaderString = {Column("最新", 10049), Column("涨幅", 10057)};
    header.setM_pReportBase(&report);
    QImage whole(header.size(), QImage::Format_ARGB32);
    whole.fill(Qt::black);
    header.render(&whole);
    const int marker = MarkerPoints(whole, 85, 170);
    ASSERT_GT(marker, 20);

    QWidget strip;
    strip.resize(165, 43);
    header.setParent(&strip);
    header.move(0, 0);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QImage cut = strip.grab().toImage();
    EXPECT_EQ(MarkerPoints(cut, 85, 165), marker);
    // Right of the title: no marker colour where the title is drawn.
    const qreal titleRight = 127.5 + qmv::hqin::FontOf(16).Width(QStringLiteral("涨幅")) / 2;
    EXPECT_EQ(MarkerPoints(cut, 85, int(titleRight)), 0);
    header.setParent(nullptr);

    // The rule: in place while the shown part holds the box; else moved
    // left to end at its edge, though not over the title.
    const QRectF cell(85, 0, 85, 43);
    EXPECT_EQ(QMVUIHQINTopView::MarkerLeft(cell, 85, 146, 170), 152);
    EXPECT_EQ(QMVUIHQINTopView::MarkerLeft(cell, 0, 146, 170), 145);
    EXPECT_EQ(QMVUIHQINTopView::MarkerLeft(cell, 85, 146, 165), 147);
    EXPECT_EQ(QMVUIHQINTopView::MarkerLeft(cell, 85, 146, 150), 146);
    EXPECT_EQ(QMVUIHQINTopView::MarkerLeft(cell, 85, 146, 80), 146);
}

TEST_F(PaneTest, TitlesWrapAtCharactersWithinTheCellAndTheLightSkinHasItsOwnPlate)
{
    const auto& font = qmv::hqin::FontOf(16);
    const qreal line = font.LineHeight();
    const QString title = QString::fromUtf8("五日平均成交量");
    EXPECT_EQ(qmv::hqin::WrappedHeight(font, title, 200, 43), line);
    EXPECT_EQ(qmv::hqin::WrappedHeight(font, title, 40, 43), 2 * line); // more lines than fit: two do
    EXPECT_EQ(qmv::hqin::WrappedHeight(font, title, 40, 10), line);
    EXPECT_EQ(qmv::hqin::TextOffset(43, line), int(std::lround((43 - line) / 2)));

    QMVUIHQINTopView header;
    header.resize(200, 43);
    header.colCount = 1;
    header.ayHeaderString = {Column("五日平均成交量", 10001, 40)};
    QImage image(header.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    header.drawRect(painter);
    EXPECT_EQ(header.SortImageName(), QStringLiteral("QMVReportSort.png"));
    header.setM_bIsOtherBG(true);
    header.drawRect(painter);
    EXPECT_EQ(header.SortImageName(), QStringLiteral("QMVHomePageReportSort.png"));
}

TEST_F(PaneTest, NumberTextsDrawnFromGlyphsShapedOnceArePixelForPixelTheTextPaths)
{
    const char* const figures[] = {"0",       "10.00",  "-0.35",   "+1.23%", "-10.02%",    "1,234,567",
                                   "12.3万",  "4.56亿", "-0.01万", "--",     "9876543210", "%",
                                   "100.00%", "+0.00",  "1.5亿万", "0.000",  "-",          ".,+-%"};
    const char* const others[] = {"", "A1", "12.3手", "1 2", "停牌", "1.2e3", "(1)", "1/2"};
    // Baselines off the pixel grid, as the cells centre their texts.
    const QPointF places[] = {{3, 30}, {3.3, 30.7}, {10.5, 31.25}, {0.98, 29.51}};
    for (const int size : {11, 14, 16, 18})
        for (const bool bold : {true, false})
        {
            const auto& font = qmv::hqin::FontOf(size, bold);
            for (const char* text : figures)
            {
                const QString string = QString::fromUtf8(text);
                EXPECT_EQ(font.Width(string), font.m_metrics.horizontalAdvance(string)) << text << " at " << size;
                for (const QPointF& place : places)
                {
                    QImage fast(160, 48, QImage::Format_ARGB32_Premultiplied);
                    fast.fill(QColor(0x20, 0x30, 0x40));
                    QImage plain = fast;
                    {
                        QPainter painter(&fast);
                        painter.setPen(QColor(0xFF, 0x33, 0x00));
                        EXPECT_TRUE(font.DrawFigures(painter, string, place)) << text << " at " << size;
                    }
                    {
                        QPainter painter(&plain);
                        painter.setPen(QColor(0xFF, 0x33, 0x00));
                        painter.setFont(font.m_font);
                        painter.drawText(place, string);
                    }
                    EXPECT_EQ(fast, plain) << text << " at " << size << (bold ? " bold" : "") << " from " << place.x()
                                           << ", " << place.y();
                }
            }
            for (const char* text : others)
            {
                QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                const QImage before = image;
                {
                    QPainter painter(&image);
                    painter.setPen(Qt::black);
                    EXPECT_FALSE(font.DrawFigures(painter, QString::fromUtf8(text), {3, 30})) << text;
                }
                EXPECT_EQ(image, before) << text << " was drawn by the figures' path";
            }
        }

    // Through a pane: the cache draws figures and other texts alike, in the
    // pixels of the text path, in a painter translated as a widget's is.
    qmv::hqin::TextCache cache;
    const auto& font = qmv::hqin::FontOf(16);
    QImage cached(200, 60, QImage::Format_ARGB32_Premultiplied);
    cached.fill(Qt::black);
    QImage plain = cached;
    const QString texts[] = {QStringLiteral("12.34"), QStringLiteral("停牌"), QStringLiteral("-5.6%")};
    for (int pass = 0; pass < 3; ++pass)
    {
        cached.fill(Qt::black);
        QPainter painter(&cached);
        painter.translate(7, 5);
        painter.setPen(Qt::yellow);
        qreal x = 0.4;
        for (const QString& text : texts)
        {
            cache.Draw(painter, font, text, {x, 20.6});
            x += 60;
        }
        cache.EndPass();
    }
    {
        QPainter painter(&plain);
        painter.translate(7, 5);
        painter.setPen(Qt::yellow);
        painter.setFont(font.m_font);
        qreal x = 0.4;
        for (const QString& text : texts)
        {
            painter.drawText(QPointF(x, 20.6), text);
            x += 60;
        }
    }
    EXPECT_EQ(cached, plain);

    // A painter that records texts is given them as texts.
    TextRecorder recorder(200, 60);
    {
        QPainter painter(&recorder);
        EXPECT_FALSE(font.DrawFigures(painter, QStringLiteral("1.00"), {3, 30}));
        for (int pass = 0; pass < 3; ++pass)
        {
            cache.Draw(painter, font, QStringLiteral("12.34"), {0.4, 20.6});
            cache.EndPass();
        }
    }
    EXPECT_EQ(recorder.Texts(), QStringList({"12.34", "12.34", "12.34"}));
}

TEST_F(PaneTest, NumberTextsTakeTheTextPathOnPaintersTheGlyphsDoNotReproduce)
{
    // Each painter state: whether the glyphs shaped once draw there. Where
    // they do not, the figures' path draws nothing and the cache draws the
    // text path's pixels all the same.
    struct State
    {
        const char* name;
        qreal ratio;
        qreal scale;
        Qt::LayoutDirection direction;
        bool fast;
    };
    const State states[] = {{"plain", 1, 1, Qt::LeftToRight, true},
                            {"direction from the text", 1, 1, Qt::LayoutDirectionAuto, true},
                            {"pixel ratio 2", 2, 1, Qt::LeftToRight, false},
                            {"scaled 1.5", 1, 1.5, Qt::LeftToRight, false},
                            {"right to left", 1, 1, Qt::RightToLeft, false}};
    const QString texts[] = {QStringLiteral("-0.35"), QStringLiteral("+1.23%"), QStringLiteral("12.3万")};
    for (const State& state : states)
        for (const int size : {11, 16})
        {
            const auto& font = qmv::hqin::FontOf(size);
            const auto canvas = [&state]
            {
                QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(state.ratio);
                image.fill(QColor(0x20, 0x30, 0x40));
                return image;
            };
            const auto begin = [&state](QPainter& painter)
            {
                painter.translate(2, 3);
                painter.scale(state.scale, state.scale);
                painter.setLayoutDirection(state.direction);
                painter.setPen(QColor(0xFF, 0x33, 0x00));
            };
            for (const QString& text : texts)
            {
                QImage fast = canvas();
                const QImage blank = fast;
                QImage plain = fast;
                {
                    QPainter painter(&fast);
                    begin(painter);
                    EXPECT_EQ(font.DrawFigures(painter, text, {3.3, 30.7}), state.fast) << state.name << " " << size;
                }
                {
                    QPainter painter(&plain);
                    begin(painter);
                    painter.setFont(font.m_font);
                    painter.drawText(QPointF(3.3, 30.7), text);
                }
                if (state.fast)
                    EXPECT_EQ(fast, plain) << state.name << " " << size;
                else
                    EXPECT_EQ(fast, blank) << state.name << " " << size << " drew by the figures' path";
            }
            // The cache's figures through a pane where they take the glyphs'
            // path; elsewhere it draws the text path's own.
            if (!state.fast)
                continue;
            qmv::hqin::TextCache cache;
            QImage cached = canvas();
            QImage plain = cached;
            for (int pass = 0; pass < 3; ++pass)
            {
                cached = canvas();
                QPainter painter(&cached);
                begin(painter);
                qreal x = 0.4;
                for (const QString& text : texts)
                {
                    cache.Draw(painter, font, text, {x, 20.6});
                    x += 70;
                }
                cache.EndPass();
            }
            {
                QPainter painter(&plain);
                begin(painter);
                painter.setFont(font.m_font);
                qreal x = 0.4;
                for (const QString& text : texts)
                {
                    painter.drawText(QPointF(x, 20.6), text);
                    x += 70;
                }
            }
            EXPECT_EQ(cached, plain) << state.name << " " << size;
        }
}

TEST_F(PaneTest, NumberTextsOfAFontWithoutDigitsAreTheTextPathsPixels)
{
    // A font of letters only, built into the test (fonts/README.md): the text
    // path takes the digits and signs from a fallback font.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/test-fonts/letters-only.ttf"));
    ASSERT_GE(id, 0);
    struct Removal
    {
        int id;
        ~Removal() { QFontDatabase::removeApplicationFont(id); }
    } removal{id};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    ASSERT_EQ(families.size(), 1);
    const QString& family = families.front();
    {
        QFont letters(family);
        letters.setPixelSize(16);
        const QRawFont raw = QRawFont::fromFont(letters);
        ASSERT_TRUE(raw.isValid());
        ASSERT_EQ(raw.familyName(), family);
        ASSERT_TRUE(raw.supportsCharacter(QChar(u'A')));
        for (const QChar c : QStringLiteral("0123456789.,+-%"))
            ASSERT_FALSE(raw.supportsCharacter(c)) << QString(c).toStdString();
    }
    for (const int size : {11, 16})
    {
        qmv::hqin::CellFont font(size, true);
        font.m_font = QFont(family);
        font.m_font.setPixelSize(size);
        font.m_metrics = QFontMetricsF(font.m_font);
        for (const QString& text : {QStringLiteral("-0.35"), QStringLiteral("1,234.5万"), QStringLiteral("+9.8%")})
        {
            EXPECT_EQ(font.Width(text), font.m_metrics.horizontalAdvance(text)) << family.toStdString() << " " << size;
            QImage fast(200, 48, QImage::Format_ARGB32_Premultiplied);
            fast.fill(QColor(0x20, 0x30, 0x40));
            const QImage blank = fast;
            QImage plain = fast;
            bool drawn = false;
            {
                QPainter painter(&fast);
                painter.setPen(QColor(0xFF, 0x33, 0x00));
                drawn = font.DrawFigures(painter, text, {3.3, 30.7});
            }
            {
                QPainter painter(&plain);
                painter.setPen(QColor(0xFF, 0x33, 0x00));
                painter.setFont(font.m_font);
                painter.drawText(QPointF(3.3, 30.7), text);
            }
            EXPECT_NE(plain, blank) << size << " " << text.toStdString() << ": the text path drew nothing";
            // Digits and signs all come from the fallback font: drawn from its
            // glyphs. A unit from yet another font leaves the text to the text path.
            if (!text.contains(QChar(u'\u4E07')))
            {
                EXPECT_TRUE(drawn) << family.toStdString() << " " << size << " " << text.toStdString();
            }
            EXPECT_EQ(fast, drawn ? plain : blank)
                << family.toStdString() << " " << size << " " << text.toStdString() << " drawn " << drawn;
        }
    }
}
