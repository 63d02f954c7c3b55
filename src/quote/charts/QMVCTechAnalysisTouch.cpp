// The K-line page's cursor, scrolling, taps, keys and zoom.
#include "foundation/QMVMarketType.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVTraceBoxFill.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr int kKeyDown = 256;
constexpr int kKeyUp = 257;
constexpr int kKeyLeft = 37;
constexpr int kKeyUpArrow = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDownArrow = 40;
// Travels in lParam of an arrow key message and turns a one-bar step into a page; PressPageArrow
// sends it and MoveCursorByKey tests for it.
constexpr int kFlagsPage = 17;
// Passed to MouseDown by OnTwoPointMove so that a single finger moves the cursor without switching
// it off.
constexpr unsigned kFlagsKeepCursor = 100;
// Bars asked for when the chart scrolls into history.
constexpr uint16_t kOlderBars = 100;

QMVCVugRect Inflate(QMVCVugRect r, int32_t d)
{
    return {r.left - d, r.top - d, r.right + d, r.bottom + d};
}

// The pair of bars under two fingers last computed, shared by all pages.
struct TwoPoints
{
    // Bar indexes are clamped to 0 or more before they are compared, so -10 can't match and the
    // first pair is computed.
    int lo = -10;
    int hi = -10;
};
TwoPoints g_lastPair;
} // namespace

// Turns left, top, right and bottom edges into the origin and size that QRect takes.
QRect QMVCTechAnalysis::ViewRect(const QMVCVugRect& rect) const
{
    return {rect.left, rect.top, QMVWidth(rect), QMVHeight(rect)};
}

// Moves the cursor to a bar and brings the panes, the trace box and the cursor lines into step
// with it. With bKey set, point.x is a bar index, used only if point.y is not 0; otherwise the
// cursor stays where the caller put it. Without bKey, point is a screen position that is turned
// into a bar.
void QMVCTechAnalysis::DrawCursorLine(QMVCVugPoint point, bool bKey, bool bRefresh)
{
    if (!m_pMsgWnd || !m_pKLineObj)
        return;
    if (bKey)
    {
        if (point.y != 0)
            m_nCursorPos = point.x;
        m_nCurLine = m_nCursorPos;
    }
    else
    {
        const int bar = m_pKLineObj->GetHoriPos(point);
        m_nCursorPos = bar < 0 ? 0 : bar;
        // Taken before the clamp to the last bar: with 50 bars, a touch on slot 60 leaves
        // m_nCurLine at 60 and m_nCursorPos at 49.
        m_nCurLine = m_nCursorPos;
        m_nCursorPos = std::min(m_nCursorPos, m_nValueNum - 1);
        m_prevy = m_pKLineObj->GetVoriPos(m_nCursorPos);
    }
    m_nCursorPos = std::min(m_nCursorPos, m_nValueNum - 1);
    if (bKey)
        m_nCursorPos = std::max(m_nCursorPos, 0);
    // With no bars the clamp gives -1. The key path has lifted that to 0, so only a touch stops
    // here.
    if (m_nCursorPos < 0)
        return;
    m_pKLineObj->setM_nSecondPoint(-1);
    SetCurrentPoint(m_nCursorPos, nullptr);
    DrawTraceBox(m_nCursorPos);
    if (bRefresh)
        RefreshValueRect();
    // The vertical line snaps to the bar, while the horizontal one follows the finger, replacing
    // the height taken from the bar above. A point with y below 1 keeps the bar's height.
    m_prevx = m_pKLineObj->GetDataPos(m_nCursorPos);
    if (point.y >= 1 && !bKey)
        m_prevy = point.y;
    if (bRefresh)
        RefreshCtrl();
}

void QMVCTechAnalysis::SetCurrentPoint(int nPoint, QMVCVugCDC* pDC, int nMove)
{
    if (!m_pKLineObj)
        return;
    m_pKLineObj->setM_nSecondPoint(-1);
    m_pKLineObj->SetCurrentPoint(nPoint, pDC, nMove);
    // For QSLC only the K-line pane follows the cursor; the volume and indicator panes are left
    // alone.
    if (m_nKLineType == QMVKLineKind::QSLC)
        return;
    for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
        if (pane)
            pane->SetCurrentPoint(nPoint, pDC, nMove);
}

bool QMVCTechAnalysis::RequestOlder()
{
    // One request for older bars at a time: each reply moves the position on.
    if (m_bWaitOlder)
        return false;
    m_pAsk.m_nDay = kOlderBars;
    return RequestDayLineData(nullptr);
}

// Moves the cursor n bars: a positive n goes back to older bars, a negative one on to newer bars.
// Zero leaves the cursor in place but still redraws.
void QMVCTechAnalysis::MoveDraw(int n)
{
    if (!m_pKLineObj)
        return;
    if (n >= 1)
        m_nCursorPos = std::max(0, m_nCursorPos - n);
    else if (n < 0)
    {
        // Shortens a step that would pass the last bar. With 100 bars, the cursor at 97 and n =
        // -5, n becomes -2 and the cursor ends at 99. Already at 99, n becomes 0 and the call ends
        // without a redraw.
        if (m_nCursorPos - n >= m_nValueNum - 1)
            n = m_nCursorPos + 1 - m_nValueNum;
        if (n >= 0)
            return;
        m_nCursorPos -= n;
    }
    OnUpdateEx();
    m_nCurLine = m_nCursorPos;
    SetCurrentPoint(m_nCursorPos, nullptr, n);
    DrawTraceBox(m_nCursorPos);
    RefreshCtrl();
    // Asks for history before the cursor runs out of it: with 60 cells across, a move back that
    // ends below bar 120 sends the request.
    if (n >= 1 && m_nCursorPos < 2 * m_pKLineObj->GetHoriCellNum())
        RequestOlder();
}

// Steps through the KLineWidth table and returns what SetHoriCellWidth reports, or 0 if the index
// doesn't change. Index 0 is open to QSLC only, so other charts stop at 1.
int16_t QMVCTechAnalysis::ZoomInOut(int nStep)
{
    int index = std::clamp(int(m_nZoomIndex) + nStep, 0, KLineWidth_len - 1);
    if (m_nKLineType != QMVKLineKind::QSLC && index == 0)
        index = 1;
    if (index == m_nZoomIndex)
        return 0;
    // Must be read before the new width is set, since the difference in cells is needed below.
    const int before = m_pKLineObj ? m_pKLineObj->GetHoriCellNum() : 0;
    m_nZoomIndex = int16_t(index);
    const int16_t need = SetHoriCellWidth(float(int(KLineWidth[index])));
    RefreshCtrl();
    // Zooming out fits more bars, so the cursor goes back by the gain: from 40 to 60 cells calls
    // MoveDraw(20), which may also ask for older bars. Zooming in keeps the cursor on its bar.
    if (nStep < 0 && m_pKLineObj)
        MoveDraw(m_pKLineObj->GetHoriCellNum() - before);
    else if (m_pKLineObj)
        SetCurrentPoint(m_nCursorPos, nullptr);
    return need;
}

// Gives the panes one common cell width, so that their bars stay in line, and returns the largest
// of their answers. INT16_MIN stands for no answer yet and is turned into 0 at the end.
int16_t QMVCTechAnalysis::SetHoriCellWidth(float width)
{
    int16_t need = INT16_MIN;
    if (m_pKLineObj)
        need = std::max(need, int16_t(m_pKLineObj->SetHoriCellWidth(width)));
    if (m_nKLineType != QMVKLineKind::QSLC)
        for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
            if (pane)
                need = std::max(need, int16_t(pane->SetHoriCellWidth(width)));
    // The range follows the bars now in view.
    for (QMVCDrawPKLine* pane : Panes())
        if (pane->m_nHoriPoints > 0)
            pane->ScrollTo(pane->m_nFirstPoint);
    return need == INT16_MIN ? 0 : need;
}

// A drag moves the cursor while it is shown and scrolls the chart while it is hidden. True is
// returned only when the chart was scrolled.
bool QMVCTechAnalysis::MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start)
{
    if (m_bIsOtherState || !m_pKLineObj)
        return false;
    SyncLayout();
    if ((nFlags & 0x0F00) == 0)
        m_bDrawFlag = 0;
    if ((nFlags & 0x0F) == 1)
    {
        m_bDrawFlag = 0;
        return false;
    }
    if (m_bDrawCurLine)
    {
        DrawCursorLine(point, false, true);
        return false;
    }
    // Counted in bars, not pixels: a drag from bar 10 to bar 13 gives 3 and moves back three bars.
    // Drags within one bar, or as wide as the whole view or wider, are ignored.
    const int d = m_pKLineObj->GetHoriPos(point) - m_pKLineObj->GetHoriPos(start);
    if (d == 0 || std::abs(d) >= m_pKLineObj->GetHoriCellNum())
        return false;
    MoveDraw(d);
    return true;
}

bool QMVCTechAnalysis::MouseUp(unsigned nFlags, QMVCVugPoint point)
{
    (void)nFlags, (void)point;
    m_bMoveFlag = false;
    m_bFlag = false;
    return true;
}

// Offers the press to the buttons and labels in turn, and the first that takes it ends the search;
// what is left over belongs to the cursor. The Press helpers use m_pMsgWnd without testing it, so
// the check here must come before them.
bool QMVCTechAnalysis::MouseDown(unsigned nFlags, QMVCVugPoint point)
{
    if (!m_pMsgWnd || m_bIsOtherState || IsSplit())
        return true;
    SyncLayout();
    if (PressPeriodButton(point) || PressTitleLabel(point))
        return true;
    if (const auto taken = PressIntradayBox(point))
        return *taken;
    if (PressPaneLabel(point) || PressPageArrow(point))
        return true;
    // A press shows a hidden cursor and hides a shown one, unless the keep flag is given. The
    // cursor position moves to the pressed bar in either case.
    if (!m_bDrawCurLine)
        m_bDrawCurLine = true;
    else if (nFlags != kFlagsKeepCursor)
        m_bDrawCurLine = false;
    const int bar = m_pKLineObj ? m_pKLineObj->GetHoriPos(point) : -1;
    // Compared with the old cursor, so it must come before DrawCursorLine moves it. With the
    // cursor at 50, a press on 53 leaves the flag false and one on 54 sets it.
    m_bMoveFlag = std::abs(bar - m_nCursorPos) > 3;
    DrawCursorLine(point, false, true);
    return false;
}

// The zoom buttons zoom; the others are menu commands of the window.
bool QMVCTechAnalysis::PressPeriodButton(QMVCVugPoint point)
{
    if (!m_pPriodBtn)
        return false;
    const int id = m_pPriodBtn->GetClickID(point);
    if (id == QMVTechCmd::ZoomIn || id == QMVTechCmd::ZoomOut)
    {
        ZoomInOut(id == QMVTechCmd::ZoomIn ? 1 : -1);
        DrawCursorLine();
        return true;
    }
    if (id > 0)
    {
        m_pMsgWnd->OnMenuMsg(unsigned(id), nullptr);
        return true;
    }
    return false;
}

// The K-line's rights and averages labels, of the plain upright chart only.
bool QMVCTechAnalysis::PressTitleLabel(QMVCVugPoint point)
{
    if (!m_pKLineObj || !m_pKLineObj->IsShow() || m_nKLineType != QMVKLineKind::Normal || IsHorizontal())
        return false;
    QMVMsgWndView* view = m_pMsgWnd->m_pView();
    if (QMVPtInRect(m_rcDrawChuQuan, point))
    {
        // With no view to tell, a press on the label still counts as taken.
        if (view)
            view->OnChangeChuQuan(ViewRect(m_rcDrawChuQuan));
        return true;
    }
    if (QMVPtInRect(m_rcDrawKLineAvg, point))
    {
        if (view)
            view->OnSetJunXian();
        return true;
    }
    return false;
}

// The cursor day's intraday box: a press near it opens that day's intraday
// chart, and the press is not the page's while the volume ratio has it.
std::optional<bool> QMVCTechAnalysis::PressIntradayBox(QMVCVugPoint point)
{
    const bool fsShown = m_bDrawCurLine && m_nKLineType == QMVKLineKind::Normal && m_nPKLineType == 5 && HasBars() &&
                         m_nCursorPos < m_nValueNum && !QMVIsRectEmpty(&m_rcDrawFs);
    if (fsShown && m_bIsMouseDownLiangBi)
        return false;
    // The box takes presses up to 20 units outside its edges.
    if (fsShown && QMVPtInRect(Inflate(m_rcDrawFs, 20), point))
    {
        SendBackDate(m_nCursorPos);
        return true;
    }
    return std::nullopt;
}

// The indicator and period labels of the upright chart, and the intraday
// button of the indicator pane.
bool QMVCTechAnalysis::PressPaneLabel(QMVCVugPoint point)
{
    QMVMsgWndView* view = m_pMsgWnd->m_pView();
    const bool klineShown = m_pKLineObj && m_pKLineObj->IsShow();
    const bool techShown = m_pTechAnaObj && m_pTechAnaObj->IsShow();
    const bool upright = m_nKLineType == QMVKLineKind::Normal && !IsHorizontal();
    if (techShown && upright && QMVPtInRect(ZbNameButton(), point))
    {
        if (view)
            view->OnChangeObj(ViewRect(ZbNameButton()));
        return true;
    }
    if (klineShown && upright && QMVPtInRect(KLineNameButton(), point))
    {
        if (view)
            view->OnChangeTime(ViewRect(KLineNameButton()));
        return true;
    }
    // Unlike the two labels above, this button isn't tied to the upright layout or the normal
    // chart type.
    if (techShown && !QMVIsRectEmpty(&m_rcDrawBtnFS) && QMVPtInRect(m_rcDrawBtnFS, point))
    {
        if (view)
            view->OnF5();
        return true;
    }
    return false;
}

// The arrows at the chart's sides, with two text lines above them, page the
// cursor as the Left and Right keys do.
bool QMVCTechAnalysis::PressPageArrow(QMVCVugPoint point)
{
    if (!m_pKLineObj || !m_pKLineObj->IsShow())
        return false;
    const int32_t extra = 2 * m_szFont.height;
    if (QMVPtInRect({m_rcDrawLeft.left, m_rcDrawLeft.top - extra, m_rcDrawLeft.right, m_rcDrawLeft.bottom}, point))
    {
        // Sent through OnKey so that paging by arrow and by key share one path, including the
        // request for older bars at the first bar.
        OnKey(VugMSG{kKeyDown, kKeyLeft, kFlagsPage});
        return true;
    }
    if (QMVPtInRect({m_rcDrawRight.left, m_rcDrawRight.top - extra, m_rcDrawRight.right, m_rcDrawRight.bottom}, point))
    {
        OnKey(VugMSG{kKeyDown, kKeyRight, kFlagsPage});
        return true;
    }
    return false;
}

// Uses the same distance test as MouseDown, since four or more is more than three; MouseUp clears
// both flags.
void QMVCTechAnalysis::OnTechMouseDown(QMVCVugPoint point)
{
    m_bFlag = true;
    const int bar = m_pKLineObj ? m_pKLineObj->GetHoriPos(point) : -1;
    m_bMoveFlag = std::abs(bar - m_nCursorPos) >= 4;
}

// Handles two fingers on the horizontal layout, where a negative x means that finger is absent. No
// finger clears the cursor and the range, one finger acts as a press that keeps the cursor, and
// two select a range of bars.
bool QMVCTechAnalysis::OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second)
{
    if (!IsHorizontal() || !m_pPriodBtn || !m_pKLineObj)
        return false;
    const bool hasFirst = first.x >= 0;
    const bool hasSecond = second.x >= 0;
    if (!hasFirst && !hasSecond)
    {
        m_bDrawCurLine = false;
        m_nAreaCalc = 0;
        m_prevx = m_nSecondLine = -1;
        RefreshCtrl();
        return true;
    }
    if (!hasFirst || !hasSecond)
    {
        m_nAreaCalc = 0;
        MouseDown(kFlagsKeepCursor, hasFirst ? first : second);
        return true;
    }
    m_nAreaCalc = 1;
    m_bDrawCurLine = true;
    // Keeps a finger beyond the data on the nearest end bar. With no bars it gives 0, which
    // AreaStatistics turns down.
    const auto bar = [&](QMVCVugPoint p)
    { return std::clamp(m_pKLineObj->GetHoriPos(p), 0, std::max(0, m_nValueNum - 1)); };
    const int a = bar(first);
    const int b = bar(second);
    // The fingers may be in either order, so the pair is sorted before it is compared and stored.
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    if (lo == g_lastPair.lo && hi == g_lastPair.hi)
        return true;
    g_lastPair = {lo, hi};
    m_prevx = m_pKLineObj->GetDataPos(lo);
    m_nSecondLine = m_pKLineObj->GetDataPos(hi);
    AreaStatistics(lo, hi);
    RefreshCtrl();
    return true;
}

// Fills the trace box with the range's first price, high, low, last close, base price and
// turnover; the seventh value stays 0. An OutFund code has its first price, high and low taken
// from closing prices.
void QMVCTechAnalysis::AreaStatistics(int nBen, int nEnd)
{
    QMVTraceBoxFill* box = TraceBox();
    if (!box)
        return;
    std::array<int32_t, 7> values{};
    // Zeros go in first, so that a range turned down below doesn't leave the previous range's
    // figures in the box.
    box->SetValues(values);
    if (!HasBars() || nBen < 0 || nEnd < 0 || nBen >= m_nValueNum || nEnd >= m_nValueNum)
        return;
    const int lo = std::min(nBen, nEnd);
    const int hi = std::max(nBen, nEnd);
    const bool fund = MakeMainMarket(m_stockInfo.m_ciStockCode.m_cCodeType) == QMVMarket::OutFund;
    int32_t high = INT32_MIN, low = INT32_MAX;
    // A double, so that the sum over a long range doesn't overflow a 32-bit integer.
    double volume = 0;
    for (int i = lo; i <= hi; ++i)
    {
        const StockCompDayDataEx& bar = m_pData[size_t(i)];
        high = std::max(high, fund ? bar.m_lClosePrice : bar.m_lMaxPrice);
        low = std::min(low, fund ? bar.m_lClosePrice : bar.m_lMinPrice);
        volume += bar.m_lTotal;
    }
    values[0] = fund ? m_pData[size_t(lo)].m_lClosePrice : m_pData[size_t(lo)].m_lOpenPrice;
    values[1] = high;
    values[2] = low;
    values[3] = m_pData[size_t(hi)].m_lClosePrice;
    // A first price of 0 becomes 1, so the base is never zero.
    values[4] = values[0] == 0 ? 1 : values[0];
    // Turnover in hundredths of a percent: the bars count hands, the
    // circulating capital 10,000 shares. A hand is what the quote's total is
    // counted in: a Hong Kong stock's board lot, else the quote's shares per
    // hand.
    const float capital = m_pMsgWnd ? m_pMsgWnd->m_fCaiWuLiuTong : 0;
    // Capital is 0 without a window, so this test also guards the m_pMsgWnd uses inside.
    if (!fund && capital > 1)
    {
        const CodeInfo& code = m_stockInfo.m_ciStockCode;
        const int hand = MakeMarket(code.m_cCodeType) == QMVMarket::HongKong
                             ? m_pMsgWnd->GetStockHKHand(&code, 0)
                             : QMVCMsgWnd::GetStockHand2(&code, m_pMsgWnd->m_nowData.m_nowData.m_nHand & 0xFFFF);
        // For example, 50,000 hands of 100 shares against a capital of 10,000 give 500, which is
        // 5.00%. Adding 0.5 rounds, and the cap comes before the cast because a double too large
        // for int32_t can't be converted.
        values[5] = int32_t(std::min(volume * hand / capital + 0.5, double(INT32_MAX)));
    }
    box->SetValues(values);
    if (fund)
    {
        // SetCurrentPoint resets the second point to -1, so the range's far end has to be set
        // after it.
        SetCurrentPoint(lo, nullptr);
        if (m_pKLineObj)
            m_pKLineObj->setM_nSecondPoint(hi);
    }
}

// Arrow keys act on press and function keys on release; true means the key was handled. Up and
// Down zoom only while the cursor is hidden but count as handled either way.
bool QMVCTechAnalysis::OnKey(const VugMSG& msg)
{
    SyncLayout();
    if (msg.message == kKeyUp)
        return OnFunctionKey(msg.wParam);
    if (msg.message != kKeyDown)
        return false;
    switch (msg.wParam)
    {
    case kKeyLeft:
    case kKeyRight:
        MoveCursorByKey(msg);
        return true;
    case kKeyUpArrow:
        if (!m_bDrawCurLine)
            ZoomInOut(1);
        return true;
    case kKeyDownArrow:
        if (!m_bDrawCurLine)
            ZoomInOut(-1);
        return true;
    default:
        return false;
    }
}

// A released key: page up and down (33, 34) and the function keys F3 to F8
// (114 to 119).
bool QMVCTechAnalysis::OnFunctionKey(int key)
{
    // May be null; the page keys then do nothing but still return true. Code 118 has no case and
    // goes to the default.
    QMVCFenShiObj* container = Container();
    switch (key)
    {
    case 33:
    case 34:
        return false; // the window keeps no list of stocks to step through
    case 114:
    case 115:
        if (container)
        {
            container->SetPageType(QMVPageType::FenShi, true);
            const auto index = QMVCMsgWnd::GetStockUserInfo(key == 114 ? "1A0001" : "2A01");
            // An unknown index leaves the intraday page open without a data request.
            if (!index)
                return true;
            // The main index, taken (which clears the page), is shown with
            // its lead line.
            container->SetStock(&*index, -1);
            if (auto* intraday = dynamic_cast<QMVCFenshiAnalysis*>(container->m_pFenSelObj());
                intraday && intraday->m_pPrice)
                intraday->m_pPrice->SetStockType(QMVFenshiStockType::MajorIndex);
            container->RequestData(nullptr);
        }
        return true;
    case 116:
        if (container)
        {
            container->SetPageType(QMVPageType::FenShi, true);
            container->RequestData(nullptr);
        }
        return true;
    case 117:
        if (container)
            container->SetPageType(QMVPageType::Report, true);
        return true;
    case 119:
        OnF8(0xFFFF);
        return true;
    default:
        return false;
    }
}

// Left and Right move the cursor a bar, or a page with the page flag; the
// first step of a hidden cursor box only shows it.
void QMVCTechAnalysis::MoveCursorByKey(const VugMSG& msg)
{
    QMVCBase* boxObj = m_pMsgWnd ? m_pMsgWnd->GetTraceBox() : nullptr;
    bool wasShown = true;
    if (m_nKLineType != QMVKLineKind::QSLC && boxObj)
    {
        // Read before Show(true), which would otherwise hide the fact that the box was off. For
        // QSLC, or without a box, wasShown stays true and the first key moves the cursor.
        wasShown = boxObj->IsShow();
        boxObj->Show(true);
    }
    const int page = m_pKLineObj ? m_pKLineObj->GetHoriCellNum() : 0;
    if (msg.wParam == kKeyLeft)
    {
        // Older bars that have come in are taken before the cursor moves,
        // so that the next step reaches them.
        OnUpdateEx();
        // A page step moves even if the box was hidden. With the cursor at 30 and 60 cells it
        // stops at 0 and asks for older bars; a single step doesn't ask.
        if (msg.lParam == kFlagsPage)
        {
            m_nCursorPos = std::max(0, m_nCursorPos - page);
            if (m_nCursorPos == 0)
                RequestOlder();
        }
        else if (wasShown)
            m_nCursorPos = std::max(0, m_nCursorPos - 1);
    }
    else
    {
        if (msg.lParam == kFlagsPage)
            m_nCursorPos += page;
        else if (wasShown)
            ++m_nCursorPos;
        m_nCursorPos = std::min(m_nCursorPos, m_nValueNum - 1);
    }
    DrawCursorLine();
}
