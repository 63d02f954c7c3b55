/*
 * Lets tests play the server to a K-line page: it builds day bars, turns a request into a reply
 * and reads back a request's body. The fixture's sender stores outgoing packets in m_sent; Answer
 * picks the newest day-data request there, builds the reply from it and feeds that to the window.
 * The view counts redraws and keeps messages and taps for checking. SetUp puts the style,
 * factories, sender and view in place before it creates the window.
 */
#pragma once

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCTraceBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace kline
{
// Bars of consecutive days from a date, each open = close - 10, high and low
// 50 around them, volume 1000 + i.
inline std::vector<StockCompDayDataEx> DayBars(int n, uint32_t firstDate = 20250101, int32_t close = 10000)
{
    std::vector<StockCompDayDataEx> bars;
    for (int i = 0; i < n; ++i)
    {
        StockCompDayDataEx bar;
        // The date grows as a plain number with no calendar behind it: bar 31 of the default start
        // is 20250132.
        bar.m_lDate = firstDate + uint32_t(i);
        // The closes repeat in a cycle of seven, 10000 to 10180 by default, so from seven bars on
        // the highest high is 10230 and the lowest low 9940.
        bar.m_lClosePrice = close + (i % 7) * 30;
        bar.m_lOpenPrice = bar.m_lClosePrice - 10;
        bar.m_lMaxPrice = bar.m_lClosePrice + 50;
        bar.m_lMinPrice = bar.m_lOpenPrice - 50;
        bar.m_lMoney = 100000;
        bar.m_lTotal = 1000 + uint32_t(i);
        bars.push_back(bar);
    }
    return bars;
}

// A day-data reply to a request, as the server answers it.
inline QByteArray Reply(const QByteArray& request, const std::vector<StockCompDayDataEx>& bars, uint8_t flags = 0)
{
    qmv::WireWriter out;
    // Byte 2 and bytes 4 to 15 are echoed from the request, which must therefore hold at least 3
    // bytes: at(2) is out of range on an empty one.
    out.u16(QMVQuoteType::RT_TECHDATA_EX).u8(uint8_t(request.at(2))).u8(flags);
    out.bytes(request.mid(4, 12));
    out.i32(int32_t(bars.size()));
    for (const auto& bar : bars)
        out.put(bar);
    return out.take();
}

// The request body of a day-data request.
inline ReqDayData Body(const QByteArray& request)
{
    ReqDayData body{};
    // The body starts at byte 20. A request shorter than 40 bytes gives a body of zeros, so
    // nothing is read past its end.
    if (request.size() >= 40)
        std::memcpy(&body, request.constData() + 20, sizeof body);
    return body;
}

struct KLineView : QMVMsgWndView
{
    void RefreshView() override { ++redraws; }
    void OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam) override
    {
        (void)wParam;
        messages.push_back({nMsg, lParam.m_nValue});
    }
    void OnChangeTime(const QRect& rect) override { taps.push_back({"time", rect}); }
    void OnChangeObj(const QRect& rect) override { taps.push_back({"obj", rect}); }
    void OnChangeChuQuan(const QRect& rect) override { taps.push_back({"chuquan", rect}); }
    void OnSetJunXian() override { taps.push_back({"junxian", {}}); }
    void OnF5() override { taps.push_back({"f5", {}}); }
    int redraws = 0;
    std::vector<std::pair<int, uint32_t>> messages;
    std::vector<std::pair<std::string, QRect>> taps;
};

// A quote window on the K-line page of a share, its requests kept instead of
// sent, and a display style with its settings in a fresh folder.
class KLineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(m_dir.path()));
        // The global style is set aside here and put back by TearDown, so the fresh one lasts for
        // a single test.
        m_savedStyle = std::move(g_pDefStyle);
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->Init(m_dir.path() + QStringLiteral("/SysParam.cfg"),
                          QMVCMacFilePath::BundleFile(QStringLiteral("SysParam.cfg")));
        g_pDefStyle->InitStyle();
        g_pDefStyle->CalcFontSize();
        QMVCTechAnalysis::Install();
        QMVCTraceBox::Install();
        m_stock.m_ciStockCode.m_cCodeType = 0x1101;
        SetCodeText(m_stock.m_ciStockCode, "600000");
        m_stock.m_lPrevClose = 10000;
        m_wnd.SetSender(
            [this](const QByteArray& packet)
            {
                m_sent.push_back(packet);
                return true;
            });
        m_wnd.SetView(&m_view);
        m_wnd.Create({0, 0, 1024, 700}, 2676, &m_stock);
    }
    void TearDown() override
    {
        m_wnd.CMsgWndRelease();
        // The factories were installed for the whole process, so they are emptied for each role
        // once the window is released.
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
        for (int i = 0; i < int(QMVPanelRole::Count); ++i)
            QMVCMsgWnd::SetPanelFactory(QMVPanelRole(i), {});
        g_pDefStyle = std::move(m_savedStyle);
    }
    QMVCTechAnalysis& Page() const { return *m_wnd.GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech); }
    // Answers the newest day-data request with the bars.
    bool Answer(const std::vector<StockCompDayDataEx>& bars, uint8_t flags = 0)
    {
        return m_wnd.OnRecvData(kline::Reply(LastRequest(), bars, flags));
    }
    // What the page wrote into the cursor box.
    QMVTraceBoxFill& Box() const { return *m_wnd.GetTraceBox()->TraceBoxFill(); }
    QByteArray LastRequest() const
    {
        // The search runs from the newest packet back and passes over other types; with no
        // day-data request the result is empty.
        for (auto it = m_sent.rbegin(); it != m_sent.rend(); ++it)
            if (qmv::ReadDataHead(*it) && qmv::ReadDataHead(*it)->m_nType == QMVQuoteType::RT_TECHDATA_EX)
                return *it;
        return {};
    }
    int DayRequests() const
    {
        int n = 0;
        for (const auto& p : m_sent)
            n += qmv::ReadDataHead(p) && qmv::ReadDataHead(p)->m_nType == QMVQuoteType::RT_TECHDATA_EX;
        return n;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QMVCDisStyleObj> m_savedStyle;
    StockUserInfo m_stock{};
    KLineView m_view;
    // Declared after m_stock and m_view, whose addresses it is given, so it is destroyed before
    // them.
    QMVCMsgWnd m_wnd;
    std::vector<QByteArray> m_sent;
};
} // namespace kline
