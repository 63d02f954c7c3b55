// A full repaint of the K-line page at 1024 x 700 against a bare QPainter loop
// that draws as many candles, curves and labels, the labels being the page's
// own texts in its own fonts, sizes and places.
#include "Harness.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "support/TextRecorder.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <vector>

namespace
{
// Times DrawSelf on a page holding 600 generated bars against hand-written drawing of similar
// content. Page opens the window, catches the request it sends, answers it through Reply, then
// selects MACD and places the cursor. Subject and Reference each build a Page before their timed
// loop; Reference uses its own only to learn how many candles are in view and which texts are
// drawn, and then replays those.
constexpr int kWidth = 1024;
constexpr int kHeight = 700;
constexpr int kBars = 600;

// Builds the answer from the request itself: byte 2 and the 12 bytes from offset 4 are copied
// back, so the request must not be empty or cut short. After the bar count come 32 bytes a bar.
QByteArray Reply(const QByteArray& request)
{
    qmv::WireWriter out;
    out.u16(QMVQuoteType::RT_TECHDATA_EX).u8(uint8_t(request.at(2))).u8(0);
    out.bytes(request.mid(4, 12));
    out.i32(kBars);
    for (int i = 0; i < kBars; ++i)
    {
        // Bar 0 closes at 10000 + 250 = 10250 and opens at 10215, so its high is 10290 and its low
        // 10175. The 40 added on each side gives every candle both wicks.
        const int32_t close = 10000 + int32_t(std::lround(900 * std::sin(i * 0.21) + 250 * std::cos(i * 1.7)));
        const int32_t open = close - 35 + (i * 13) % 70;
        out.u32(uint32_t(20000101 + i)).i32(open).i32(std::max(open, close) + 40).i32(std::min(open, close) - 40);
        out.i32(close).i32(100000).u32(uint32_t(100000 + (i * 7919) % 90000)).u32(0);
    }
    return out.take();
}

struct Page
{
    Page()
    {
        if (!g_pDefStyle)
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        QMVCTechAnalysis::Install();
        stock.m_ciStockCode.m_cCodeType = 0x1101;
        SetCodeText(stock.m_ciStockCode, "600000");
        // The sender captures this, so a Page must stay where it was built. Only the latest packet
        // is kept.
        wnd.SetSender(
            [this](const QByteArray& packet)
            {
                last = packet;
                return true;
            });
        wnd.Create({0, 0, kWidth, kHeight}, 2676, &stock);
        // Create has to come first: it is during that call that the sender fills last, which Reply
        // reads.
        wnd.OnRecvData(Reply(last));
        wnd.OnMenuMsg(QStringLiteral("MACD"));
        auto* page = wnd.GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech);
        page->DrawCursorLine({kWidth / 2, kHeight / 3}, false, false);
        page->m_bDrawCurLine = true;
        // Both sides depend on this count: Subject reports it, and Reference draws that many
        // candles and curve points.
        visible = page->m_pKLineObj->GetHoriCellNum();
    }
    StockUserInfo stock{};
    QMVCMsgWnd wnd;
    QByteArray last;
    int visible = 0;
};

void Subject(benchmark::State& state)
{
    Page page;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state)
    {
        QPainter painter(&image);
        page.wnd.DrawSelf(painter);
    }
    state.counters["candles"] = page.visible;
}

// What the page draws, bare: a frame, the candles with wicks, volume-sized
// bars, five curves across the bars, and the texts the page draws.
void Reference(benchmark::State& state)
{
    Page page;
    const int n = page.visible;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::vector<QPolygonF> curves(5);
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < n; ++i)
            curves[size_t(c)].append(QPointF(60 + i * 11, 100 + c * 50 + 30 * std::sin(i * 0.2 + c)));
    // Painting the page once into the recorder collects each text with its font, colour and
    // position. The inner block ends the painter before the runs are read.
    TextRecorder recorder(kWidth, kHeight);
    {
        QPainter painter(&recorder);
        page.wnd.DrawSelf(painter);
    }
    const std::vector<TextRecorder::Run> labels = recorder.Runs();
    const auto draw = [&](QImage& target)
    {
        QPainter painter(&target);
        painter.fillRect(target.rect(), Qt::black);
        painter.setPen(QColor(43, 43, 43));
        painter.drawRect(5, 1, kWidth - 10, kHeight - 6);
        for (int i = 0; i < n; ++i)
        {
            const int x = 60 + i * 11;
            painter.setPen(i % 2 ? Qt::red : Qt::cyan);
            painter.drawLine(x, 120 + i % 40, x, 260 + i % 50);
            // The body is filled over the wick, which then shows only above and below it. Odd
            // candles are hollow, black inside a red outline; even ones are solid cyan.
            painter.fillRect(x - 3, 150 + i % 40, 7, 60, i % 2 ? Qt::black : Qt::cyan);
            painter.drawRect(x - 3, 150 + i % 40, 7, 60);
            painter.drawLine(x, 560, x, 560 - i % 60); // the indicator's bars
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const QPolygonF& curve : curves)
            painter.drawPolyline(curve);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const TextRecorder::Run& label : labels)
        {
            painter.setFont(label.font);
            painter.setPen(label.colour);
            painter.drawText(label.point, label.text);
        }
    };
    // QMV_BENCH_SHOTS=DIR keeps a picture of the page and of its reference.
    if (const QString shots = qEnvironmentVariable("QMV_BENCH_SHOTS"); !shots.isEmpty())
    {
        // Saved before the timed loop, so writing the pictures adds nothing to the figure.
        QImage shown(kWidth, kHeight, QImage::Format_RGB32);
        {
            QPainter painter(&shown);
            page.wnd.DrawSelf(painter);
        }
        shown.save(shots + QStringLiteral("/kline-page.png"));
        draw(image);
        image.save(shots + QStringLiteral("/kline-reference.png"));
    }
    for (auto _ : state)
        draw(image);
    // Reported for information only: the pair names no unit, so its ratio is taken from the times.
    state.counters["labels"] = double(labels.size());
}

QMV_BENCHMARK_PAIR("K-line page repaint at 1024 x 700", 2.0, Subject, Reference);
} // namespace
