// List, push and code-search replies handed to quote lists of every kind as
// if they carried the list's key.
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVReportPackets.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{

// A window that takes every reply as the answer to its latest request.
struct Window : QMVReportWindow
{
    uint32_t key = 1;
    uint32_t ReportKey() const override { return key; }
    // Every send reports success and the packet is dropped, so a list never sees a failed request.
    bool SendData(const QByteArray& packet, bool bStart) override { return (void)packet, (void)bStart, true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QByteArray packet(reinterpret_cast<const char*>(data), qsizetype(size));
    qmv::ReadSearchReply(packet);
    static Window window;
    // The lists are static, so rows taken from one input are still there for the next.
    static QMVCReportBase lists[] = {QMVCReportBase(&window), QMVCReportBase(&window), QMVCReportBase(&window),
                                     QMVCReportBase(&window)};
    // The initializer of this static runs once, which keeps the thirty securities from being
    // appended again with each input.
    static const bool loaded = []
    {
        for (int i = 0; i < 30; ++i)
        {
            StockUserInfo stock{};
            stock.m_ciStockCode.m_cCodeType = i % 2 ? 0x1101 : 0x2101;
            SetCodeText(stock.m_ciStockCode, std::to_string(600000 + i));
            g_ayUserStock.push_back(stock);
        }
        // The kind is set before Load on each list that needs one; the first list loads with the
        // kind it was constructed with.
        lists[3].SetReportType(QMVReportKind::UserStock);
        lists[3].Load(0x1101, QStringLiteral("自选股"), 10057);
        lists[0].Load(0x1101, QStringLiteral("上证A股"), 10057);
        lists[1].SetReportType(QMVReportKind::SysBlock);
        lists[1].Load(0x1000, QStringLiteral("板块"), 10051);
        lists[2].SetReportType(QMVReportKind::Special);
        lists[2].Load(0x1201, QStringLiteral("综合排名"), 10057);
        return true;
    }();
    (void)loaded;
    // The key is copied from bytes 4 to 7 of the input itself, so a reply carrying its key there
    // matches the window. A shorter input leaves the key of an earlier one in place.
    if (size >= 8)
        std::memcpy(&window.key, data + 4, sizeof(window.key));
    for (auto& list : lists)
    {
        // Pushes are taken only after a reply: the first byte decides.
        list.m_cReceiveData = size > 0 && (data[0] & 1) ? 1 : 0;
        // Both flags are written anew for every input, so none carries over: a first byte of 3
        // sets both, 2 sets only this one.
        list.m_cSendAutoPush = size > 0 && (data[0] & 2) ? 1 : 0;
        list.OnUpdateData(packet);
        list.GetGridData();
        // Rows can pile up over many inputs, so a list past 2000 rows is cut before the next one.
        if (list.m_nRowCount > 2000)
            list.CutPageT(20);
    }
    return 0;
}
