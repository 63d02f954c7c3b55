/*
 * Drives the intraday page through a real QMVCMsgWnd without a network. Open creates the window
 * and keeps the packets it sends; Trend, Push and Ticks write reply bytes, and Deliver hands them
 * to the window's receive path. The replies carry the window's key, so Open has to come before any
 * of them is built. Results are read from the page, from the values held by the cursor box, and
 * from the redraws and messages recorded by the view.
 */
#pragma once

#include "foundation/QMVMarketType.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCVolume.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVTraceBoxFill.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// The cursor box as the chart fills it, drawing nothing of its own.
class TestTraceBox : public QMVCBase, public QMVTraceBoxFill
{
public:
    using QMVCBase::QMVCBase;
    // Returning the object itself lets Box() read back what the chart filled in.
    QMVTraceBoxFill* TraceBoxFill() override { return this; }
    void SetTimeText(const std::string& text) override { m_time = text; }
    const std::string& TimeText() const override { return m_time; }
    void SetValues(const Values7& values) override { m_values = values; }
    const Values7& Values() const override { return m_values; }
    void SetShowLeft(bool bLeft) override { m_left = bLeft; }
    bool ShowLeft() const override { return m_left; }
    void setM_nMode(int nMode) override { m_mode = nMode; }
    int m_nMode() const override { return m_mode; }

private:
    std::string m_time;
    Values7 m_values{};
    bool m_left = true;
    int m_mode = 0;
};

// A view that keeps its back messages and counts redraws and taps.
struct FenshiView : QMVMsgWndView
{
    void RefreshView() override { ++redraws; }
    void OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam) override
    {
        (void)lParam;
        messages.push_back({nMsg, int(wParam.m_nValue)});
    }
    void showZhiBiao(int nType, const QRect& rcFrom) override
    {
        (void)rcFrom;
        zhibiao.push_back(nType);
    }
    int redraws = 0;
    std::vector<std::pair<int, int>> messages;
    std::vector<int> zhibiao;
};

// One point of a trend reply: price and the volume field.
struct TrendPoint
{
    int32_t price;
    uint32_t volume;
};

// A quote window with the intraday page and a cursor box, its requests kept.
class FenshiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The page and the box must be registered before Open creates the window that needs them.
        QMVCFenshiAnalysis::InstallPage();
        QMVCMsgWnd::SetPanelFactory(QMVPanelRole::TraceBox, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd)
                                    { return std::make_unique<TestTraceBox>(rect, wnd, nullptr); });
    }
    void TearDown() override
    {
        // Lets queued events run while the window they may be meant for still exists. The window
        // then goes before m_sent and m_view, which its sender and its view pointer refer to.
        QCoreApplication::sendPostedEvents();
        m_wnd.reset();
        // The factories are static; clearing every role keeps them from reaching the next test.
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
        for (int i = 0; i < int(QMVPanelRole::Count); ++i)
            QMVCMsgWnd::SetPanelFactory(QMVPanelRole(i), {});
    }

    // Opens the window on the stock in the display mode; the stock's
    // previous close and five-day volume are as given.
    QMVCFenshiAnalysis& Open(uint16_t type, const char* code, uint16_t mode = 0, int32_t prevClose = 1000,
                             uint32_t fiveDay = 0, bool request = true)
    {
        // The sender, view and mode are set before Create, so that requests made while creating
        // are already kept in m_sent. A false request passes 1 as the last argument, the reverse
        // of the flag.
        m_wnd = std::make_unique<QMVCMsgWnd>();
        m_wnd->SetSender(
            [this](const QByteArray& packet)
            {
                // The list grows across calls of Open, since nothing here clears it.
                m_sent.push_back(packet);
                return true;
            });
        m_wnd->SetView(&m_view);
        m_wnd->setM_ShowNowAndTrace(mode);
        m_stock = Stock(type, code, prevClose, fiveDay);
        m_wnd->Create({0, 0, 1024, 700}, 1701, &m_stock, nullptr, 0, request ? 0 : 1);
        return Page();
    }
    // Usable only after Open, since neither the window nor the page is checked for null.
    QMVCFenshiAnalysis& Page() const { return *m_wnd->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi); }
    QMVTraceBoxFill& Box() const { return *m_wnd->GetTraceBox()->TraceBoxFill(); }
    uint32_t Key() const { return uint32_t(m_wnd->CommKey()); }

    static StockUserInfo Stock(uint16_t type, const char* code, int32_t prevClose = 1000, uint32_t fiveDay = 0)
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = type;
        SetCodeText(stock.m_ciStockCode, code);
        stock.m_lPrevClose = prevClose;
        stock.m_l5DayVol = fiveDay;
        return stock;
    }

    // The reply head of a type for the window's stock (another stock when
    // given), with the window's key.
    qmv::WireWriter Head(uint16_t type, const CodeInfo* code = nullptr) const
    {
        DataHead head{};
        head.m_nType = type;
        head.m_lKey = Key();
        head.m_nPrivateKey.m_pCode = code ? *code : m_stock.m_ciStockCode;
        qmv::WireWriter out;
        out.put(head);
        return out;
    }
    // A trend reply (0x0301) of the points.
    QByteArray Trend(const std::vector<TrendPoint>& points, int32_t prevClose = 1000, uint16_t type = 0x0301) const
    {
        // The layout is the head, a 16-bit count, a 16-bit zero, the other data, one whole block,
        // then 8 bytes for each point, so three points end in 24 bytes. The count is narrowed to
        // int16_t, which holds at most 32767.
        auto out = Head(type);
        out.i16(int16_t(points.size())).i16(0);
        StockOtherData other{};
        other.m_lPreClose = prevClose;
        out.put(other);
        ShareRealTimeData block{};
        block.m_nowData.m_lOpen = points.empty() ? prevClose : points.front().price;
        block.m_nowData.m_nHand = 100;
        // Types 0x4000 to 0x4FFF also carry the reference price in m_qhData.
        if ((m_stock.m_ciStockCode.m_cCodeType & 0xF000) == 0x4000)
            block.m_qhData.m_lPreJieSuanPrice = prevClose;
        out.put(block);
        for (const auto& p : points)
            out.i32(p.price).u32(p.volume);
        return out.take();
    }
    // A push (0x0A01) of one Shanghai share row at a minute and second.
    // A share's push may carry the day's high and low as well.
    QByteArray Push(int minute, int second, int32_t price, uint32_t total, int32_t openInterest = 0, int32_t high = 0,
                    int32_t low = 0) const
    {
        // The head carries an empty code; the stock is named in the row instead.
        const CodeInfo none{};
        auto out = Head(QMVQuoteType::RT_AUTOPUSH, &none);
        out.i32(1);
        CommRealTimeData row{};
        row.m_ciStockCode = m_stock.m_ciStockCode;
        row.m_othData.m_nTime = uint16_t(minute);
        row.m_othData.m_nSecond = uint16_t(second);
        out.put(row);
        const int size = QMVRealTimeBlockSize(m_stock.m_ciStockCode.m_cCodeType);
        ShareRealTimeData block{};
        // The index test comes first, so an index type of the 0x4000 family would be filled as an
        // index. Open interest reaches only the 0x4000 branch, high and low only the share branch;
        // elsewhere they are ignored.
        if (MakeIndexMarket(m_stock.m_ciStockCode.m_cCodeType))
        {
            block.m_indData.m_lNewPrice = price;
            block.m_indData.m_lTotal = total;
            block.m_indData.m_lPreClose = m_stock.m_lPrevClose;
        }
        else if ((m_stock.m_ciStockCode.m_cCodeType & 0xF000) == 0x4000)
        {
            block.m_qhData.m_lNewPrice = price;
            block.m_qhData.m_lTotal = total;
            block.m_qhData.m_lChiCangLiang = openInterest;
            block.m_qhData.m_lPreJieSuanPrice = 1000;
        }
        else
        {
            block.m_nowData.m_lNewPrice = price;
            block.m_nowData.m_lTotal = total;
            block.m_nowData.m_nHand = 100;
            block.m_nowData.m_lMaxPrice = high;
            block.m_nowData.m_lMinPrice = low;
        }
        // Sends only as many bytes of the block as this market's size; a whole block, as in Trend,
        // could leave surplus bytes after the row.
        out.bytes(std::span<const char>(block.m_cBytes, size_t(size)));
        return out.take();
    }
    // A tick reply of the type.
    QByteArray Ticks(uint16_t type, const std::vector<StockTick>& ticks) const
    {
        auto out = Head(type);
        out.i32(int32_t(ticks.size()));
        for (const auto& t : ticks)
            out.put(t);
        return out.take();
    }
    // The types of the requests of every packet sent, unions opened.
    std::vector<uint16_t> SentTypes() const
    {
        std::vector<uint16_t> types;
        for (const QByteArray& packet : m_sent)
        {
            // Tested first so that a union gives the types of its parts and not its own. One that
            // cannot be split adds nothing, and a single packet without a readable head is
            // skipped.
            if (qmv::IsUnionPack(packet))
            {
                for (const QByteArray& part : qmv::SplitUnionPack(packet).value_or(std::vector<QByteArray>{}))
                    types.push_back(qmv::ReadDataHead(part)->m_nType);
            }
            else if (auto head = qmv::ReadDataHead(packet))
                types.push_back(head->m_nType);
        }
        return types;
    }
    bool Deliver(const QByteArray& packet)
    {
        // The window's answer is kept while the events it posted are run, so that queued redraws
        // and messages are done when the test looks.
        const bool taken = m_wnd->OnRecvData(packet);
        QCoreApplication::sendPostedEvents();
        return taken;
    }

    FenshiView m_view;
    std::unique_ptr<QMVCMsgWnd> m_wnd;
    // Open passes its address to the window, and the replies built later take the type, code and,
    // in Push, the index's previous close from it.
    StockUserInfo m_stock{};
    std::vector<QByteArray> m_sent;
};

// Fields without a parameter stay zero, and so do bid and ask when left out; the minute is
// narrowed to int16_t.
inline StockTick Tick(int minute, int32_t price, uint32_t total, int32_t bid = 0, int32_t ask = 0)
{
    StockTick tick{};
    tick.m_nTime = int16_t(minute);
    tick.m_lNewPrice = price;
    tick.m_lCurrent = total;
    tick.m_lBuyPrice = bid;
    tick.m_lSellPrice = ask;
    return tick;
}
