/*
 * Replaces the real pages of a quote view with ones that log their calls, so a test can read which
 * input, menu and data calls got through. RecordingPages registers a factory for each page role in
 * QMVCFenShiObj, and ChartView::NewDispObject then creates the message window whose current page
 * comes from that factory. The factories therefore have to be installed before the window is
 * created, which QuoteViewFixture ensures by holding a RecordingPages member. A test drives the
 * view and then reads the log through Page().
 */
#pragma once

#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVUIBaseHQView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A page that keeps what reaches it: "touch x,y" (a finger came down),
// "down f x,y", "move f x,y", "up f x,y", "dbl f x,y", "two x,y x,y" (two
// fingers down), "key n", "menu n" and "request CODE".
class RecordingPage : public QMVCBase
{
public:
    using QMVCBase::QMVCBase;

    static std::string Point(QMVCVugPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    void OnTechMouseDown(QMVCVugPoint point) override { log.push_back("touch " + Point(point)); }
    bool MouseDown(unsigned nFlags, QMVCVugPoint point) override
    {
        // The press is logged but reported as not handled, so the caller sees a page that did not
        // take it.
        log.push_back("down " + std::to_string(nFlags) + " " + Point(point));
        return false;
    }
    bool MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start) override
    {
        log.push_back("move " + std::to_string(nFlags) + " " + Point(point) + " " + Point(start));
        // The test sets takeMoves to choose whether the page claims the move; it is logged either
        // way.
        return takeMoves;
    }
    bool MouseUp(unsigned nFlags, QMVCVugPoint point) override
    {
        log.push_back("up " + std::to_string(nFlags) + " " + Point(point));
        return false;
    }
    bool OnDblClk(unsigned nFlags, QMVCVugPoint point) override
    {
        log.push_back("dbl " + std::to_string(nFlags) + " " + Point(point));
        return takeDoubleClicks;
    }
    bool OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second) override
    {
        // A negative x in either point makes the call count as no gesture: nothing is logged and
        // false goes back.
        if (first.x >= 0 && second.x >= 0)
            log.push_back("two " + Point(first) + " " + Point(second));
        return first.x >= 0 && second.x >= 0;
    }
    bool OnKey(int nKey) override
    {
        log.push_back("key " + std::to_string(nKey));
        return true;
    }
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo*) override
    {
        log.push_back("menu " + std::to_string(nCmd));
        return true;
    }
    bool RequestTrace(int nDirection) override
    {
        log.push_back("trace " + std::to_string(nDirection));
        return true;
    }
    bool RequestLevelTrace(int nDirection) override
    {
        log.push_back("level-trace " + std::to_string(nDirection));
        return true;
    }
    bool RequestData(const StockUserInfo* stock) override
    {
        // A request without a stock is logged as "request -".
        log.push_back("request " + (stock ? std::string(CodeText(stock->m_ciStockCode)) : std::string("-")));
        return true;
    }

    bool takeMoves = false;
    bool takeDoubleClicks = false;
    std::vector<std::string> log;
};

// A chart view: its window shows the page of the menu id with recording pages.
class ChartView : public QMVUIBaseHQView
{
public:
    // Creates the window once. A later call returns at the top, so it neither applies a new rect
    // or menuId nor requests data, even with bRefresh set.
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override
    {
        if (GetMsgWnd())
            return;
        setM_pMsgDraw(std::make_unique<QMVCMsgWnd>());
        GetMsgWnd()->SetView(this);
        // Reports each packet as sent and drops it, so no connection is needed.
        GetMsgWnd()->SetSender([](const QByteArray&) { return true; });
        GetMsgWnd()->Create(rect, menuId, GetStock(), nullptr, 0, 1);
        if (bRefresh)
            GetMsgWnd()->RequestData(GetStock());
    }
    RecordingPage* Page() const
    {
        // The cast is unchecked: it holds only if the recording factories were installed when the
        // page was created.
        return GetMsgWnd() ? static_cast<RecordingPage*>(GetMsgWnd()->GetFenShiObj()->CurrentPage()) : nullptr;
    }
    int menuId = 2676;
};

// Installs the recording page for every page role while it lives.
struct RecordingPages
{
    RecordingPages()
    {
        // Affects pages created from now on; the lambda captures nothing, so it may outlive this
        // object.
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i),
                                          [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj* container)
                                          { return std::make_unique<RecordingPage>(rect, wnd, container); });
    }
    ~RecordingPages()
    {
        // The factories are static and would otherwise carry over into the next test.
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
    }
    // A copy's destructor would empty the factories while the first object still relies on them.
    RecordingPages(const RecordingPages&) = delete;
    RecordingPages& operator=(const RecordingPages&) = delete;
};

inline StockUserInfo MakeStock(uint16_t type, const char* code, const char* name = "")
{
    // Zeroed first, so fields not set below have a known value.
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = type;
    SetCodeText(stock.m_ciStockCode, code);
    SetStockInfoName(name, &stock);
    return stock;
}

// The recording pages for a test.
class QuoteViewFixture : public ::testing::Test
{
protected:
    static StockUserInfo Stock(uint16_t type, const char* code, const char* name = "")
    {
        return MakeStock(type, code, name);
    }
    RecordingPages m_recordingPages;
};
