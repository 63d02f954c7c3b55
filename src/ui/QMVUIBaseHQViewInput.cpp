// How touches, the wheel and the arrow keys of a quote view reach its quote
// window: taps, double taps, drags, swipes, long presses, pinches and
// two-finger moves.

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Clock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIShell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr unsigned kMoved = 4096;
constexpr unsigned kTechFlag = 0x100;
constexpr int kMsgShowStock = 3470;
constexpr int kMsgPagingStock = 3401;

constexpr unsigned kLeft = 37;
constexpr unsigned kUp = 38;
constexpr unsigned kRight = 39;
constexpr unsigned kDown = 40;

float Distance(QPointF a, QPointF b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return float(std::sqrt(dx * dx + dy * dy));
}

} // namespace

QMVCVugPoint QMVUIBaseHQView::IntPoint(QPointF point)
{
    return QMVCVugPointMake(int32_t(point.x()), int32_t(point.y()));
}

unsigned QMVUIBaseHQView::GetMouseMoveType(QPointF point) const
{
    const int dx = int(point.x() - startTouchPosition.x());
    const int dy = int(point.y() - startTouchPosition.y());
    if (std::abs(dy) >= std::abs(dx))
    {
        if (std::abs(dy) <= kSwipeAllowance)
            return 0;
        return dy > 0 ? kUp : kDown;
    }
    if (std::abs(dx) <= kSwipeAllowance)
        return 0;
    return dx > 0 ? kRight : kLeft;
}

void QMVUIBaseHQView::touchesBegan(const QMVTouchSet& touches, int nEventTouches)
{
    (void)nEventTouches;
    if (OnTwoPointScale(touches, 0) || OnTwoPointMove(touches, 0))
    {
        EndTimer(0, true);
        return;
    }
    if (touches.empty())
        return;
    const QMVTouch& touch = touches.front();
    startTouchPosition = touch.location;
    PreTouchPosition = touch.location;
    iTouchCount = int(touches.size());
    iMouseMove = 0;
    if (touch.tapCount == 1)
    {
        bHaveDealPress = false;
        BegTimer(0, true);
        if (m_pMsgDraw())
            m_pMsgDraw()->OnTechMouseDown(IntPoint(startTouchPosition));
    }
}

void QMVUIBaseHQView::touchesMoved(const QMVTouchSet& touches, int nEventTouches)
{
    EndTimer(0, true);
    if (OnTwoPointScale(touches, 1) || OnTwoPointMove(touches, 1))
        return;
    if (touches.empty())
        return;
    const QPointF p = touches.front().location;
    iMouseMove = int(kMoved);
    iTouchCount = std::max(iTouchCount, nEventTouches);
    unsigned flags = unsigned(std::max(iTouchCount - 1, 0));
    QMVCMsgWnd* wnd = m_pMsgDraw();
    if (wnd && wnd->IsTechPage() && m_nTouchChange == 0)
    {
        flags |= kTechFlag;
        // A vertical drag on the K-line is not a cursor move.
        const unsigned code = GetMouseMoveType(p);
        if (code == kUp || code == kDown)
            return;
    }
    m_nTouchChange = 0;
    if (!wnd)
        return;
    bHaveDealMove = wnd->OnMouseMove(flags, IntPoint(p), IntPoint(PreTouchPosition));
    if (bHaveDealMove)
    {
        PreTouchPosition = p;
        startTouchPosition = p;
    }
    if (auto* owner = delegate())
        owner->OnMouseMove(flags, IntPoint(p), IntPoint(PreTouchPosition), wnd->GetDrawCurLineFlag(),
                           wnd->m_ShowNowAndTrace);
}

void QMVUIBaseHQView::touchesEnded(const QMVTouchSet& touches, int nEventTouches)
{
    m_nTouchChange = 1;
    iTouchCount = std::max(iTouchCount, nEventTouches);
    EndTimer(0, true);
    QMVCMsgWnd* wnd = m_pMsgDraw();
    if (!wnd)
        return;
    if (OnTwoPointScale(touches, 2) || OnTwoPointMove(touches, 2))
        return;
    if (touches.empty())
        return;
    const int tapCount = touches.front().tapCount;
    const QPointF p = touches.front().location;
    if (bHaveDealPress)
        return;
    if (tapCount == 2 && DealDoubleClick())
        return;
    if (tapCount >= 2 && wnd->OnLButtonDblClk(2, IntPoint(startTouchPosition)))
        return;
    const unsigned code = GetMouseMoveType(p);
    const bool moved = iMouseMove == int(kMoved);
    if (moved && bHaveDealMove)
    {
        if (!g_pDefStyle || g_pDefStyle->m_nShowStyle == 0)
            return;
        if (wnd->IsTechPage() && (code == kLeft || code == kRight))
            return;
    }
    if (!moved)
    {
        wnd->OnLButtonDown(0, IntPoint(startTouchPosition));
        if (auto* owner = delegate())
            owner->OnLButtonDown(0, IntPoint(startTouchPosition), wnd->GetDrawCurLineFlag(), wnd->m_ShowNowAndTrace);
        return;
    }
    if (DealMovingDir(code))
        return;
    const bool arrow = code == kLeft || code == kUp || code == kRight || code == kDown;
    if (g_pSystermConfig && g_pSystermConfig->m_bSupportHisTrend && pageType() == kHistoryTrend && arrow &&
        wnd->IsFenShiPage() && wnd->ShowHistoryTrend())
    {
        if (!wnd->GetDrawCurLineFlag())
        {
            // A finger right or down shows the trading day before, left or up
            // the day after.
            auto* top = qobject_cast<QMVUIBaseIPadViewController*>(GetTopViewController());
            long date = -1;
            if (top)
                date = (code == kRight || code == kUp) ? top->GetPreHisTrendDate() : top->GetNextHisTrendDate();
            if (date <= 0)
                return;
            RequestHisTrendData(GetStock(), date);
        }
        iMouseMove = 0;
        bHaveDealMove = false;
        return;
    }
    wnd->OnLButtonUp(code, IntPoint(p));
    if (auto* owner = delegate())
        owner->OnLButtonUp(code, IntPoint(startTouchPosition), wnd->GetDrawCurLineFlag(), wnd->m_ShowNowAndTrace);
    iMouseMove = 0;
    bHaveDealMove = false;
}

void QMVUIBaseHQView::touchesCancelled()
{
    EndTimer(0, true);
    m_nTouchChange = 1;
    iMouseMove = 0;
    bHaveDealMove = false;
    initialDistance = 0;
    ClearTouchPoint();
}

bool QMVUIBaseHQView::DealDoubleClick()
{
    switch (pageType())
    {
    case kTechView:
        QMVUIOnMsg(kMsgShowStock, QMVMsgParam(GetStock()), QMVMsgParam(1u));
        return true;
    case kTrendView:
    case kDetailPanel:
        QMVUIOnMsg(kMsgShowStock, QMVMsgParam(GetStock()), QMVMsgParam(2u));
        return true;
    case kTechView2:
    case kTrendView2:
        if (g_pDefStyle && g_pDefStyle->m_nShowStyle != 0)
        {
            if (auto* owner = delegate())
                owner->QMVUIBaseHQViewClick(this, true);
        }
        else
        {
            QMVUIOnMsg(kMsgPagingStock, QMVMsgParam(GetStock()), QMVMsgParam(1u));
        }
        return true;
    case kDetailPanel2:
        if (auto* owner = delegate())
            owner->QMVUIBaseHQViewClick(this, true);
        return true;
    default:
        return false;
    }
}

bool QMVUIBaseHQView::DealMovingDir(unsigned nDir)
{
    switch (pageType())
    {
    case kTechView:
    case kTrendView:
    case kDetailPanel:
    case kChartPage21:
    case kChartPage22:
        if (auto* owner = delegate())
            return owner->QMVUIBaseHQViewMoving(this, nDir);
        return false;
    default:
        return false;
    }
}

// Long press.

void QMVUIBaseHQView::BegTimer(int nKind, bool bForce)
{
    if (bForce)
        EndTimer(nKind, bForce);
    if (m_timerLongPress)
        return;
    if (!m_longPress)
    {
        m_longPress = new qmv::Timer(this);
        connect(m_longPress, &qmv::Timer::timeout, this, [this] { OnDealTimer(m_longPress); });
    }
    m_longPress->start(kLongPressMs, false);
    m_timerLongPress = m_longPress;
}

void QMVUIBaseHQView::EndTimer(int nKind, bool bForce)
{
    (void)nKind, (void)bForce;
    if (!m_timerLongPress)
        return;
    m_timerLongPress->stop();
    m_timerLongPress = nullptr;
}

void QMVUIBaseHQView::OnDealTimer(qmv::Timer* timer)
{
    if (!timer || timer != m_timerLongPress)
        return;
    timer->stop();
    m_timerLongPress = nullptr;
    bHaveDealPress = DealLongPress(startTouchPosition);
}

// Two fingers.

bool QMVUIBaseHQView::OnTwoPointScale(const QMVTouchSet& touches, int nKind)
{
    if (nKind == 2)
    {
        initialDistance = 0;
        return false;
    }
    if (touches.size() != 2)
        return false;
    const float d = Distance(touches[0].location, touches[1].location);
    if (nKind == 0)
    {
        initialDistance = d;
        return false;
    }
    if (nKind != 1)
        return false;
    if (initialDistance == 0)
    {
        initialDistance = d;
        return false;
    }
    if (d - initialDistance > float(kPinchStep))
    {
        initialDistance = d;
        ZoomIn();
        return true;
    }
    if (initialDistance - d > float(kPinchStep))
    {
        initialDistance = d;
        ZoomOut();
        return true;
    }
    return false;
}

bool QMVUIBaseHQView::OnTwoPointMove(const QMVTouchSet& touches, int nKind)
{
    QMVCVugPoint points[2] = {{-1, -1}, {-1, -1}};
    if (nstouchArray)
    {
        auto& table = *nstouchArray;
        for (const QMVTouch& touch : touches)
        {
            for (auto& slot : table)
            {
                if (nKind == 0)
                {
                    if (!slot)
                    {
                        slot = touch;
                        break;
                    }
                    continue;
                }
                const QPointF match = nKind == 1 ? touch.previous : touch.location;
                if (slot && slot->location == match)
                {
                    if (touch.phase == QMVTouchPhase::Moved)
                        slot = touch;
                    else
                        slot.reset();
                    break;
                }
            }
        }
        for (int i = 0; i < 2; ++i)
            if (table[size_t(i)])
                points[i] = IntPoint(table[size_t(i)]->location);
    }
    QMVCMsgWnd* wnd = m_pMsgDraw();
    return wnd && wnd->OnTwoPointMove(points[0], points[1]);
}

void QMVUIBaseHQView::ClearTouchPoint()
{
    if (nstouchArray)
        nstouchArray.emplace();
    if (QMVCMsgWnd* wnd = m_pMsgDraw())
        wnd->OnTwoPointMove({-1, -1}, {-1, -1});
}

void QMVUIBaseHQView::ZoomIn()
{
    if (QMVCMsgWnd* wnd = m_pMsgDraw())
        wnd->OnViewScale(false);
}

void QMVUIBaseHQView::ZoomOut()
{
    if (QMVCMsgWnd* wnd = m_pMsgDraw())
        wnd->OnViewScale(true);
}

// The mouse forms of the gestures.

bool QMVUIBaseHQView::OnWheel(QPoint delta)
{
    QMVCMsgWnd* wnd = m_pMsgDraw();
    if (!wnd || !wnd->IsTechPage() || delta.y() == 0)
        return false;
    if (delta.y() > 0)
        ZoomIn();
    else
        ZoomOut();
    return true;
}

bool QMVUIBaseHQView::OnArrowKey(int code)
{
    QMVCMsgWnd* wnd = m_pMsgDraw();
    if (!wnd)
        return false;
    // The window's key commands: 1650 left, 1651 right, 1654 up, 1655 down.
    switch (code)
    {
    case int(kLeft):
        return wnd->OnMenuMsg(1650u);
    case int(kRight):
        return wnd->OnMenuMsg(1651u);
    case int(kUp):
        return wnd->OnMenuMsg(1654u);
    case int(kDown):
        return wnd->OnMenuMsg(1655u);
    default:
        return false;
    }
}
