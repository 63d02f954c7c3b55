// Replies handed to the intraday page as if addressed to it, then a draw.
// The first byte picks the stock, the lower pane and the display mode, the
// next two the reply type; the rest is the reply's body after its head.
#include "foundation/QMVCVugCDC.h"
#include "protocol/QMVQuoteRecords.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
constexpr uint16_t kTypes[] = {
    QMVQuoteType::RT_TREND,          QMVQuoteType::RT_BUYSELLPOWER,    QMVQuoteType::RT_TREND_SIMPLE,
    QMVQuoteType::RT_TREND_PRICE,    QMVQuoteType::RT_TREND_VOLUME,    QMVQuoteType::RT_INDEX_LEAD,
    QMVQuoteType::RT_INDEX_TREND,    QMVQuoteType::RT_INDEX_ADL,       QMVQuoteType::RT_INDEX_DUOKONG,
    QMVQuoteType::RT_INDEX_BUYSELL,  QMVQuoteType::RT_HISTREND,        QMVQuoteType::RT_HISTREND_INDEX,
    QMVQuoteType::RT_FUTURES_TOTAL,  QMVQuoteType::RT_FINANCE,         QMVQuoteType::RT_AUTOPUSH,
    QMVQuoteType::RT_LEVEL_REALTIME, QMVQuoteType::RT_LEVEL_AUTOPUSH,  QMVQuoteType::RT_LEVEL_ORDERQUEUE,
    QMVQuoteType::RT_LEVEL_TICK,     QMVQuoteType::RT_LEVEL_TICK_PUSH, QMVQuoteType::RT_TICK_PAGE,
    QMVQuoteType::RT_STOCKTICK,      QMVQuoteType::RT_LEVEL2_EX,
};
struct Kind
{
    uint16_t type;
    const char* code;
};
constexpr Kind kStocks[] = {{0x1101, "600000"}, {0x1100, "1A0001"}, {0x1100, "000300"},
                            {0x2000, "00700"},  {0x4301, "IF01"},   {0x8100, "USDCNY"}};
constexpr uint16_t kModes[] = {0, 1, 2, 3, 5, 6, 9, 15, 16, 17, 18, 19, 21};

std::unique_ptr<QMVCMsgWnd> MakeWindow(uint8_t pick)
{
    auto wnd = std::make_unique<QMVCMsgWnd>();
    wnd->SetSender([](const QByteArray&) { return true; });
    wnd->setM_ShowNowAndTrace(kModes[(pick >> 3) % std::size(kModes)]);
    StockUserInfo stock{};
    const Kind& kind = kStocks[pick % std::size(kStocks)];
    stock.m_ciStockCode.m_cCodeType = kind.type;
    SetCodeText(stock.m_ciStockCode, kind.code);
    stock.m_lPrevClose = 1000 + pick;
    stock.m_l5DayVol = pick * 1000u;
    wnd->Create({0, 0, 1024, 700}, 1701, &stock, nullptr, 0, 1);
    if (auto* page = wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi))
    {
        page->SetStock(&stock, (pick >> 5) % 7);
        page->setM_nCommState(QMVCommState::Full);
    }
    return wnd;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit would run after
    // the objects that outlive the inputs.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    (void)offscreen;
    if (size < 3)
        return 0;
    QMVCFenshiAnalysis::InstallPage();
    const auto wnd = MakeWindow(data[0]);
    const StockUserInfo* stock = wnd->GetCurrentStock();
    // Several replies may follow one another, each prefixed by its type pick
    // and a 16-bit length.
    qmv::WireReader reader(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (reader.remaining() >= 3)
    {
        const uint8_t pick = reader.u8();
        const uint16_t length = reader.u16();
        const auto body = reader.bytes(std::min<size_t>(length, reader.remaining()));
        DataHead head{};
        head.m_nType = kTypes[pick % std::size(kTypes)];
        head.m_lKey = uint32_t(wnd->CommKey());
        if (stock && !(pick & 0x80))
            head.m_nPrivateKey.m_pCode = stock->m_ciStockCode;
        qmv::WireWriter out;
        out.put(head).bytes(body);
        wnd->OnRecvData(out.take());
    }
    QCoreApplication::sendPostedEvents();
    QImage image(1024, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    wnd->DrawSelf(painter);
    return 0;
}
