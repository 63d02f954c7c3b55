// A full repaint of the intraday page at 1024 x 700 (a whole day with the
// volume-ratio pane and the cursor on) against a bare QPainter loop that
// draws as many curves, bars, grid lines and labels.
#include "Harness.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace
{
// Builds one intraday page in memory, feeds it a day of generated trend points as a wire packet,
// then times painting it into an image against plain painter calls on an image of the same size
// and format. Repaint takes its Chart from Kept, so the page is built on first use, before the
// timed loop, and serves later runs until the pair is over. BareLoop needs no page.
constexpr int kPoints = 241;
constexpr int kWidth = 1024;
constexpr int kHeight = 700;

struct Chart
{
    QMVCMsgWnd wnd;
    StockUserInfo stock{};

    Chart()
    {
        QMVCFenshiAnalysis::InstallPage();
        // Accepts each packet and drops it: the page's requests reach no server, and its points
        // come from the packet written below.
        wnd.SetSender([](const QByteArray&) { return true; });
        stock.m_ciStockCode.m_cCodeType = 0x1101;
        SetCodeText(stock.m_ciStockCode, "600000");
        stock.m_lPrevClose = 10000;
        stock.m_l5DayVol = 500000;
        wnd.Create({0, 0, kWidth, kHeight}, 1701, &stock, nullptr, 0, 1);
        auto* page = wnd.GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi);
        page->SetStock(&stock, 1);
        DataHead head{};
        head.m_nType = QMVQuoteType::RT_TREND;
        head.m_lKey = uint32_t(wnd.CommKey());
        head.m_nPrivateKey.m_pCode = stock.m_ciStockCode;
        qmv::WireWriter out;
        // The order of the writes is the packet's layout: head, point count, a zero, the two stock
        // blocks, then eight bytes a point. The count has to match what the loop below writes.
        out.put(head).i16(kPoints).i16(0);
        StockOtherData other{};
        other.m_lPreClose = stock.m_lPrevClose;
        ShareRealTimeData block{};
        // The generated prices swing 500 either side of 10000, so they stay within these two
        // limits.
        block.m_nowData.m_lMaxPrice = 10600;
        block.m_nowData.m_lMinPrice = 9500;
        block.m_nowData.m_nHand = 100;
        out.put(other).put(block);
        uint32_t total = 0;
        for (int i = 0; i < kPoints; ++i)
        {
            // Volume is sent as a running sum, so it rises at each point: 20000 at point 0, then
            // 27919 more makes 47919 at point 1.
            total += uint32_t(20000 + (i * 7919) % 30000);
            out.i32(int32_t(10000 + 500 * std::sin(i / 20.0))).u32(total);
        }
        page->UpDateTrend(out.take());
        page->m_bNeedDrawCurLine = true;
        page->DrawCursorLine({500, 200}, false);
    }
};

void Repaint(benchmark::State& state)
{
    Chart& chart = qmv::bench::Kept<Chart>();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        // Made and ended inside the timed loop, as in BareLoop, so the painter's set-up counts on
        // both sides.
        QPainter painter(&image);
        chart.wnd.DrawSelf(painter);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BareLoop(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // Allocated once, outside the timed loop; the sines that fill it are computed inside and do
    // count.
    std::vector<QPointF> line(kPoints);
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 15);
    for (auto _ : state)
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::black);
        painter.setFont(font);
        for (int grid = 0; grid < 30; ++grid)
        {
            painter.setPen(QPen(QColor(43, 43, 43), 1, grid % 2 ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(40, grid * 20.0), QPointF(kWidth, grid * 20.0));
        }
        for (int curve = 0; curve < 3; ++curve)
        {
            // Points are 4 pixels apart from x = 40, so the last one, i = 240, lies at x = 1000,
            // still inside the image.
            for (int i = 0; i < kPoints; ++i)
                line[size_t(i)] = QPointF(40 + i * 4.0, 100 + curve * 150 + 40 * std::sin(i / 20.0));
            painter.setPen(QPen(QColor(255, 255, curve * 80), 1));
            painter.drawPolyline(line.data(), kPoints);
        }
        painter.setPen(QColor(255, 0, 0));
        for (int i = 0; i < kPoints; ++i)
            painter.drawLine(QPointF(40 + i * 4.0, 500), QPointF(40 + i * 4.0, 500 - (i * 13) % 100));
        for (int label = 0; label < 16; ++label)
            painter.drawText(QPointF(2, 20 + label * 40), QString::number(10.25 + label, 'f', 2));
        benchmark::DoNotOptimize(image.constBits());
    }
}
} // namespace

QMV_BENCHMARK_PAIR("intraday page repaint at 1024x700", 2.0, Repaint, BareLoop);
