#pragma once

#include "foundation/QMVStockRecords.h"
#include "quote/core/QMVClickPrice.h"

#include <QByteArray>
#include <QRect>

#include <cstdint>
#include <memory>

// What a back message carries beside its code: a number, a stock record or a
// tapped price cell, which stay the sender's and are read during the call only.
struct QMVWndArg
{
    QMVWndArg(uint32_t value = 0)
        : m_nValue(value)
    {
    }
    QMVWndArg(const StockUserInfo* stock)
        : m_pStock(stock)
    {
    }
    QMVWndArg(const ClickMaiMaiPrice* price)
        : m_pPrice(price)
    {
    }
    uint32_t m_nValue = 0;
    const StockUserInfo* m_pStock = nullptr;
    const ClickMaiMaiPrice* m_pPrice = nullptr;
};

// What a quote window needs of the view that hosts it: a redraw, the busy
// indicator and the back messages of its pages. The view may go before the
// window; the window holds it through Handle() and then does nothing.
class QMVMsgWndView
{
public:
    QMVMsgWndView()
        : m_self(std::make_shared<QMVMsgWndView*>(this))
    {
    }
    virtual ~QMVMsgWndView() = default;
    QMVMsgWndView(const QMVMsgWndView&) = delete;
    QMVMsgWndView& operator=(const QMVMsgWndView&) = delete;

    // The window's data changed: draw it again soon.
    virtual void RefreshView() = 0;
    // The window raises the busy indicator once for the request it waits
    // for, and lowers it once.
    virtual void StartProcess() {}
    virtual void StopProcess() {}
    // Whether the start the window raised still stands on the indicator on
    // show: one tapped away or replaced no longer does. A view without an
    // indicator says yes.
    virtual bool HoldsProcess() const { return true; }
    // A page's message for the screen (a date tapped, a swipe, a panel
    // switch); the view passes it on.
    virtual void OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam)
    {
        (void)nMsg, (void)wParam, (void)lParam;
    }

    // The K-line page's buttons, each with the button's rectangle in the
    // view: the period, indicator and ex-rights lists, the moving-average
    // editor, and the switch to the intraday chart. A view without them
    // leaves the buttons without effect.
    virtual void OnChangeTime(const QRect& rect) { (void)rect; }
    virtual void OnChangeObj(const QRect& rect) { (void)rect; }
    virtual void OnChangeChuQuan(const QRect& rect) { (void)rect; }
    virtual void OnSetJunXian() {}
    virtual void OnF5() {}
    // The intraday chart's taps: on the information-mine marks, and on the
    // indicator button (the lower pane's type and the button's rectangle).
    virtual void OnInfoMine() {}
    virtual void showZhiBiao(int nType, const QRect& rcFrom) { (void)nType, (void)rcFrom; }
    // A list page has new rows: the view fetches the page's grid again.
    virtual void LoadData() {}
    // One category of a general ranking (its record and table index).
    virtual void HandleReportData(const QByteArray& record, int nIndex) { (void)record, (void)nIndex; }
    // Whether the screen the view stands on is in front. The link keeps one
    // push subscription, which belongs to that screen: a reply that reaches
    // a window whose view is not on show subscribes nothing.
    virtual bool IsOnShow() const { return true; }

    std::weak_ptr<QMVMsgWndView*> Handle() const { return m_self; }

private:
    std::shared_ptr<QMVMsgWndView*> m_self;
};
