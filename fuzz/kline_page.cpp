// Replies fed to the K-line page of a quote window, with the user's moves
// between them, then the page drawn.
#include "foundation/QMVCDisStyleObj.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Each input is one quote window's whole life: created, fed records that deliver a reply and may
// then play a user action, drawn once and released. The window's sender keeps the outgoing packets
// in a list, and the next reply copies a byte from the latest one, so what an action requests
// shapes the reply after it. The application object outlives the inputs.
QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "fuzz_kline_page";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = []
    {
        // Qt reads the platform name while the application is constructed, so it has to be set
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QGuiApplication(argc, argv);
        // The font caches fill once, before the first input.
        QImage image(40, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.drawText(0, 15, QStringLiteral("日线 0.00"));
        return made;
    }();
    return *app;
}

const char* const kCommands[] = {"日线", "周线", "月线", "1分钟线", "60分钟线", "MACD",
                                 "BOLL", "WR",   "KDJ",  "VOL",     "复权"};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Building the application here keeps its cost out of the first input; later calls return the
    // same object.
    App();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    App();
    if (!g_pDefStyle)
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    QMVCTechAnalysis::Install();
    std::vector<QByteArray> sent;
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = data && size > 0 && (data[0] & 1) ? 0x4604 : 0x1101;
    SetCodeText(stock.m_ciStockCode, "600000");
    QMVCMsgWnd wnd;
    // The sender holds a reference to the packet list, which is declared before the window so that
    // it outlives it.
    wnd.SetSender(
        [&](const QByteArray& packet)
        {
            sent.push_back(packet);
            return true;
        });
    wnd.Create({0, 0, 400, 300}, 2676, &stock);

    // Records: an operation byte, a 16-bit length, then the reply's bytes
    // after its head, which is made to be the page's own.
    size_t pos = 1;
    while (pos + 3 <= size)
    {
        const uint8_t op = data[pos];
        // The length is little-endian and cut to what is left: bytes 2C 01 ask for 300, but with
        // size 10 and pos 1 only 6 are taken.
        const size_t length = std::min<size_t>(size_t(data[pos + 1]) | size_t(data[pos + 2]) << 8, size - pos - 3);
        const uint8_t* body = data + pos + 3;
        pos += 3 + length;
        QByteArray reply(16, '\0');
        const uint16_t type = (op & 0x80) ? QMVQuoteType::RT_FINANCE : QMVQuoteType::RT_TECHDATA_EX;
        std::memcpy(reply.data(), &type, 2);
        // Byte 2 echoes the newest request, or stays zero before the window has sent one.
        reply[2] = sent.empty() ? '\0' : sent.back().at(2);
        reply[3] = char(op & 0x40 ? 5 : 0);
        const uint32_t key = uint32_t(wnd.CommKey());
        std::memcpy(reply.data() + 4, &key, 4);
        std::memcpy(reply.data() + 8, &stock.m_ciStockCode, 8);
        reply.append(reinterpret_cast<const char*>(body), qsizetype(length));
        wnd.OnRecvData(reply);
        // The point always falls inside the window: op 200 gives 600 % 400 = 200 and 1400 % 300 =
        // 200.
        const QMVCVugPoint point{int32_t(op) * 3 % 400, int32_t(op) * 7 % 300};
        // The low four bits choose the action, played after the reply has been delivered; values
        // without a case only deliver the reply.
        switch (op & 0x0F)
        {
        case 1:
            // Here op is 1, 17, 33 and so on; 17 % 11 picks entry 6, BOLL, and the sixteen
            // possible values reach all eleven commands.
            wnd.OnMenuMsg(QString::fromUtf8(kCommands[op % std::size(kCommands)]));
            break;
        case 2:
            wnd.OnViewScale((op & 0x10) != 0);
            break;
        case 3:
            wnd.OnLButtonDown(0, point);
            break;
        case 4:
            wnd.OnMouseMove(0x100, point, {200, 150});
            break;
        case 5:
            wnd.OnMenuMsg((op & 0x10) ? 1650u : 1651u);
            break;
        case 6:
            wnd.SetRect({0, 0, 100 + op, 80 + op});
            break;
        default:
            break;
        }
    }
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    wnd.DrawSelf(painter);
    painter.end();
    wnd.CMsgWndRelease();
    return 0;
}
