#pragma once

#include "foundation/QMVCVugRect.h"
#include "foundation/QMVStockRecords.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMVCMsgWnd;
class QMVCVugCDC;
class QMVTraceBoxFill;

// Communication states of a page object.
namespace QMVCommState
{
inline constexpr int Requested = -1; // a request is outstanding
inline constexpr int Full = 1;       // the full data have come
inline constexpr int Pushed = 2;     // updated by a push since
} // namespace QMVCommState

// The requests a page adds for its window to join into one union packet.
struct QMVRequestList
{
    std::vector<QByteArray> data;
    std::vector<uint16_t> length;
    // The stocks the requests are for, when the caller asks for them.
    std::vector<StockUserInfo>* stocks = nullptr;

    void Add(const QByteArray& packet)
    {
        if (packet.isEmpty() || packet.size() > 0xFFFF)
            return;
        data.push_back(packet);
        length.push_back(uint16_t(packet.size()));
    }
    bool empty() const { return data.empty(); }
};

// The base of every quote chart, pane, panel and list object: a rectangle,
// the owning window, the parent and the children it owns, the shown flag and
// the communication state. Pages override what they take part in; every
// entry does nothing and answers false by default.
class QMVCBase
{
public:
    // CBase_:pMsgWnd_:pParent_: the rectangle, window and parent; no
    // children, shown, labels kept inside, cursor at (0, 0), a request
    // outstanding.
    QMVCBase(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, QMVCBase* pParent);
    virtual ~QMVCBase();
    QMVCBase(const QMVCBase&) = delete;
    QMVCBase& operator=(const QMVCBase&) = delete;

    // Children: owned, in the order added.
    QMVCBase* AddObj(std::unique_ptr<QMVCBase> child);
    int16_t GetObjCount() const { return int16_t(m_ayChild.size()); }
    // The child at index, null out of range.
    QMVCBase* GetAtObj(int index) const;
    // Frees the children and forgets window and parent.
    virtual void Delete();

    virtual void Draw(QMVCVugCDC& dc) { (void)dc; }
    virtual bool IsDraw() const { return true; }
    void Show(bool bShow) { m_bShow = bShow; }
    bool IsShow() const { return m_bShow; }
    const QMVCVugRect& GetRect() const { return m_DrawRect; }
    // A new rectangle; pages lay themselves out again.
    virtual void SetSize(const QMVCVugRect& rect) { m_DrawRect = rect; }
    void SetMinWidth(int32_t width, int32_t nRightBelow);
    int32_t MinWidth() const { return m_nMinWidth; }
    int32_t MinHeight() const { return m_nMinHeight; }

    void setM_nCommState(int state) { m_nCommState = state; }
    // Pushes are taken once the full data have come.
    bool IsCanRecvAutoPush() const
    {
        return m_nCommState == QMVCommState::Full || m_nCommState == QMVCommState::Pushed;
    }

    // Margins of the value and time axes: width x count, or 1 (left) and 5
    // (bottom) when the style hides the price labels or the clock.
    int32_t nLeftMargin(int32_t width, int32_t count) const;
    int32_t nBottomMargin(int32_t height, int32_t count) const;
    int32_t nRightMargin(int32_t width, int32_t count) const
    {
        (void)width, (void)count;
        return 0;
    }
    // 0 puts the value labels on every even grid line outside the left edge
    // when the style draws vertical scales; non-zero keeps them inside.
    void setM_nForceInner(int value) { m_nForceInner = value; }

    // Page entries.

    // A new stock; nType is the lower pane's kind (-1 the current one).
    virtual void SetStock(const StockUserInfo* stock, int nType) { (void)stock, (void)nType; }
    // Builds the page's requests for the stock and sends them through the
    // window as one union packet; false when nothing went out.
    virtual bool RequestData(const StockUserInfo* stock);
    // Adds the page's requests to the lists.
    virtual void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
    {
        (void)stock, (void)nPacketIndex, (void)list;
    }
    // A reply or push for the window; true when it was taken and the window
    // should redraw.
    virtual bool OnUpdateData(const QByteArray& packet)
    {
        (void)packet;
        return false;
    }
    virtual bool MouseDown(unsigned nFlags, QMVCVugPoint point)
    {
        (void)nFlags, (void)point;
        return false;
    }
    // A finger came down; the tap itself, if it stays one, follows as
    // MouseDown when the finger lifts.
    virtual void OnTechMouseDown(QMVCVugPoint point) { (void)point; }
    virtual bool MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start)
    {
        (void)nFlags, (void)point, (void)start;
        return false;
    }
    virtual bool MouseUp(unsigned nFlags, QMVCVugPoint point)
    {
        (void)nFlags, (void)point;
        return false;
    }
    virtual bool OnDblClk(unsigned nFlags, QMVCVugPoint point)
    {
        (void)nFlags, (void)point;
        return false;
    }
    virtual bool OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second)
    {
        (void)first, (void)second;
        return false;
    }
    // Arrow keys 37 to 40.
    virtual bool OnKey(int nKey)
    {
        (void)nKey;
        return false;
    }
    // A command of the window's menus; true when the page carried it out.
    virtual bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
    {
        (void)nCmd, (void)stock;
        return false;
    }
    // Tick paging of the intraday page (direction as the tick panels give
    // it): the normal ticks and the Level-2 ones.
    virtual bool RequestTrace(int nDirection)
    {
        (void)nDirection;
        return false;
    }
    virtual bool RequestLevelTrace(int nDirection)
    {
        (void)nDirection;
        return false;
    }
    // The tick rows a panel can show.
    virtual int GetCanShowTraceCount() const { return 0; }
    // The previous and next day with history data of a history page, 0
    // without.
    virtual int32_t GetPreHisActiveDate() const { return 0; }
    virtual int32_t GetNextHisActiveDate() const { return 0; }
    // The stocks the page shows, in order.
    virtual void GetStockList(std::vector<StockUserInfo>& list) const { (void)list; }
    virtual void SetAscending(bool bAscending) { (void)bAscending; }
    // The compact state of the home page's small charts.
    virtual void setOtherState(bool bOther) { m_bIsOtherState = bOther; }
    bool m_bIsOtherState = false;
    // While set, a tap inside the lower pane shows its help text.
    bool m_bIsMouseDownLiangBi = false;
    // The display type of an intraday price pane, and of the intraday page
    // by its price pane: 0 a stock, 1 an index, 2 the other index layouts.
    virtual int GetStockType() const { return 0; }
    // The cursor information box answers with what the charts write into
    // it; other objects with null.
    virtual QMVTraceBoxFill* TraceBoxFill() { return nullptr; }
    // The crosshair of a chart page.
    virtual void SetDrawCurLineFlag(bool bDraw) { m_bDrawCurLine = bDraw; }
    virtual bool GetDrawCurLineFlag() const { return m_bDrawCurLine; }

    QMVCMsgWnd* m_pMsgWnd = nullptr;
    QMVCBase* m_pParent = nullptr;
    QMVCVugRect m_DrawRect{};
    int32_t m_prevx = 0;
    int32_t m_prevy = 0;
    bool m_bShow = true;
    int m_nForceInner = 1;
    int m_nCommState = QMVCommState::Requested;

private:
    std::vector<std::unique_ptr<QMVCBase>> m_ayChild;
    int32_t m_nMinWidth = 0;
    int32_t m_nMinHeight = 0;
    bool m_bDrawCurLine = false;
};
