// The quote grid under pushes, and a second of pushes at 10,000 rows against
// sixty bare repaints. The push of 20 rows is in QuoteGridPush.cpp.
#include "Harness.h"
#include "foundation/QMVCDisStyleObj.h"
#include "platform/Theme.h"
#include "platform/View.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIHQINViewDrawing.h"
#include "screens/report/QMVUIReportGridView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace
{
// Pushes 500 pages of 20 rows into a live grid, lets the event loop paint the result, and sets
// that time against 60 plain repaints of the same kind of text. Pushes makes the sample pages once
// and both sides read them. Stage owns the grid, PaintCounter watches its centre view, and
// TenThousandRows fails the run unless there was exactly one paint and it left the last push on
// show. The reference turns page 0 into a list of placed texts with VisibleTexts, and BareLoop
// draws that list.
constexpr int kRows = 20;
constexpr int kCells = 14;   // name, 12 values, code
constexpr int kPages = 64;   // distinct pushes cycled through, so the text is new each time
constexpr int kPushes = 500; // 10,000 rows
constexpr QSize kGridSize(1024, 43 * (kRows + 1));

struct Sample
{
    std::vector<QMVColumnConfig> titles;
    std::vector<std::vector<QMVGridRow>> pages;
};

const Sample& Pushes()
{
    // Built on the first call, which comes before either timed loop, so formatting the numbers is
    // not measured.
    static const Sample sample = []
    {
        Sample s;
        const char* const names[] = {"名称", "最新", "涨跌", "涨幅",   "成交量", "成交额", "最高",
                                     "最低", "今开", "昨收", "换手率", "量比",   "振幅",   "代码"};
        for (int c = 0; c < kCells; ++c)
        {
            QMVColumnConfig column;
            column.m_nsName = QString::fromUtf8(names[c]);
            column.m_nColCode = int16_t(10047 + c);
            column.m_nWidth = 85;
            column.m_nFontSize = 16;
            column.m_ulColor = 0xCCCCCC;
            s.titles.push_back(column);
        }
        for (int p = 0; p < kPages; ++p)
        {
            std::vector<QMVGridRow> page;
            for (int r = 0; r < kRows; ++r)
            {
                QMVGridRow row;
                row.emplace_back(QString::fromUtf8("浦发银行"), 0xFFFFFF);
                // One page to the next moves a price by 0.01, enough to change every two-decimal
                // text. Page 3, row 2 has price 10.77, and its first value reads 10.77 * 1.013 =
                // "10.91".
                const double price = 10.0 + r * 0.37 + p * 0.01;
                for (int c = 1; c < kCells - 1; ++c)
                {
                    const double value = price * (1 + 0.013 * c);
                    QMVGridData cell(QString::number(value, 'f', c == 4 ? 0 : 2), (r + p) % 3 ? 0xFF3B30 : 0x00C853);
                    // Marks about one value in seven as changed: on page 3, row 2 these are cells
                    // 2 and 9.
                    cell.cChanged = int8_t((r + c + p) % 7 == 0);
                    row.push_back(cell);
                }
                row.emplace_back(QString::number(600000 + r), 0xF4F4F4);
                page.push_back(std::move(row));
            }
            s.pages.push_back(std::move(page));
        }
        return s;
    }();
    return sample;
}

// The grid as the list screen holds it, laid out and shown off screen.
struct Stage
{
    Stage()
    {
        // A style object that already exists is kept as it is, m_nShowStyle included.
        if (!g_pDefStyle)
        {
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
            g_pDefStyle->m_nShowStyle = 1;
        }
        grid.reset(qmv::make<QMVUIReportGridView>());
        grid->setFrame(QRect(QPoint(0, 0), kGridSize));
        // The grid gets its first page before it is shown, and Flush then works off the events
        // this queues, so they do not run into the first timed pass.
        Push(0);
        grid->show();
        Flush();
    }
    void Push(int page)
    {
        const Sample& sample = Pushes();
        grid->CreatePageData(sample.pages[std::size_t(page % kPages)], sample.titles, 2);
    }
    static void Flush()
    {
        // Several passes, because handling one event can queue another, such as a paint after a
        // layout.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    std::unique_ptr<QMVUIReportGridView> grid;
};

// Every text the grid shows for a page, where it shows it: titles, names,
// codes and the value cells within the grid.
struct Text
{
    QPointF at;
    QString text;
    QColor color;
};

// Works out positions from the grid's measures: 43 pixels a row with titles on top, 80 for the
// name column, 85 for each value column. The last value column starts at 80 + 11 * 85 = 1015,
// below 1024, so it is included. That makes 13 titles and 20 * 14 row texts, 293 in all.
std::vector<Text> VisibleTexts(const std::vector<QMVGridRow>& page, const std::vector<QMVColumnConfig>& titles)
{
    std::vector<Text> texts;
    const int left = 80;
    for (int c = 0; c < kCells - 1; ++c)
    {
        const int x = c == 0 ? 0 : left + (c - 1) * 85;
        if (x < kGridSize.width())
            texts.push_back({QPointF(x + 20, 14), titles[std::size_t(c)].m_nsName, QColor(0xCCCCCC)});
    }
    for (int r = 0; r < kRows; ++r)
    {
        const qreal top = 43 + r * 43;
        const QMVGridRow& row = page[std::size_t(r)];
        texts.push_back({QPointF(2, top + 4), row.front().nsName, row.front().clColor});
        texts.push_back({QPointF(2, top + 28), row.back().nsName, row.back().clColor});
        for (int c = 1; c < kCells - 1; ++c)
        {
            const int x = left + (c - 1) * 85;
            if (x < kGridSize.width())
                texts.push_back({QPointF(x + 15, top + 12), row[std::size_t(c)].nsName, row[std::size_t(c)].clColor});
        }
    }
    return texts;
}

void BareLoop(QImage& image, const std::vector<Text>& texts)
{
    const auto& font = qmv::hqin::FontOf(16);
    QPainter painter(&image);
    painter.setFont(font.m_font);
    for (const Text& text : texts)
    {
        painter.setPen(text.color);
        // The stored point is the top of the text, while drawText expects the baseline, hence the
        // shift.
        painter.drawText(QPointF(text.at.x(), text.at.y() + font.Baseline()), text.text);
    }
}

// Counts the paints of a widget.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget; true would swallow the paint.
        return false;
    }
};

void TenThousandRows(benchmark::State& state)
{
    Stage stage;
    PaintCounter counter;
    stage.grid->m_pINCenterView()->installEventFilter(&counter);
    // Page 0 is already on show from Stage, so counting starts at 1. It runs on across iterations
    // and Push wraps it: push 500 shows page 500 % 64 = 52.
    int page = 1;
    for (auto _ : state)
    {
        counter.paints = 0;
        int last = 0;
        for (int i = 0; i < kPushes; ++i)
        {
            last = page++;
            stage.Push(last);
            // As the list screen does: the redraw goes to the main queue.
            QMetaObject::invokeMethod(
                stage.grid.get(), [grid = stage.grid.get()] { grid->setNeedsDisplay(); }, Qt::QueuedConnection);
        }
        QElapsedTimer waited;
        waited.start();
        // Stops at the first paint, or after a second so that a grid that never paints cannot hang
        // the run.
        while (counter.paints == 0 && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const auto& shown = stage.grid->m_pINCenterView()->ayGridData;
        const auto& pushed = Pushes().pages[std::size_t(last % kPages)];
        if (counter.paints != 1)
            state.SkipWithError("the pushes were not painted exactly once");
        else if (shown.empty() || shown.back().back().nsName != pushed.back()[kCells - 2].nsName)
            state.SkipWithError("the last value pushed is not the one on show");
    }
}

void SixtyBareRepaints(benchmark::State& state)
{
    const Sample& sample = Pushes();
    // Laid out once before timing; the loop measures only clearing the image and drawing.
    const auto texts = VisibleTexts(sample.pages[0], sample.titles);
    QImage image(kGridSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        for (int i = 0; i < 60; ++i)
        {
            image.fill(Qt::black);
            BareLoop(image, texts);
            benchmark::DoNotOptimize(image.constBits());
        }
}
} // namespace

// With a target of 1.0, all 500 pushes and their one paint may take no longer than the 60 bare
// repaints.
QMV_BENCHMARK_PAIR("quote grid: 10,000 pushed rows, one repaint vs 60 bare repaints", 1.0, TenThousandRows,
                   SixtyBareRepaints);
