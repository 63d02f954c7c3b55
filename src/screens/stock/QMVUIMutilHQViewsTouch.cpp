// The three-pane container's tabs under the fingers: picked up on a touch,
// dragged with it, dropped on a pane or let go on their own place.

#include "foundation/QMVCVugRect.h"
#include "screens/stock/QMVUIHQTitlebarItem.h"
#include "screens/stock/QMVUIMutilHQViews.h"

#include <QMetaObject>

namespace
{

bool IsIndexPane(int pageType)
{
    return pageType == 8 || pageType == 9;
}

// A touch is the one tracked in a slot when it moves on from, or stands at,
// the slot's last point (in whole points).
bool SameTouch(QPointF tracked, const QMVTouch& touch)
{
    return QMVCGPointEqual(tracked, touch.previous, 1) || QMVCGPointEqual(tracked, touch.location, 1);
}

} // namespace

void QMVUIMutilHQViews::touchesBegan(const QMVTouchSet& touches, int)
{
    OnMuiltPointMove(touches, 0);
}

void QMVUIMutilHQViews::touchesMoved(const QMVTouchSet& touches, int)
{
    OnMuiltPointMove(touches, 1);
}

void QMVUIMutilHQViews::touchesEnded(const QMVTouchSet& touches, int)
{
    OnMuiltPointMove(touches, 2);
}

bool QMVUIMutilHQViews::OnMuiltPointMove(const QMVTouchSet& touches, int kind)
{
    int handled = 0;
    for (const QMVTouch& touch : touches)
    {
        const QPointF point = touch.location;
        for (int slot = 0; slot < kTouchSlots; ++slot)
        {
            auto& tracked = nsTouchArray[size_t(slot)];
            if (kind == 0)
            {
                if (tracked)
                    continue;
                if (QMVUIHQTitlebarItem* item = GetTitleItem(point))
                {
                    item->setSelected(true);
                    item->setMovingPoint(point.toPoint());
                    item->raise();
                    tracked = point;
                    nsEventArray[size_t(slot)] = item;
                    ++handled;
                }
                break;
            }
            if (!tracked || !SameTouch(*tracked, touch))
                continue;
            ++handled;
            QPointer<QMVUIHQTitlebarItem> item = nsEventArray[size_t(slot)];
            if (touch.phase == QMVTouchPhase::Moved)
            {
                tracked = point;
                if (item)
                {
                    item->setMoving(true);
                    item->setMovingPoint(point.toPoint());
                }
            }
            else if (kind == 1)
            {
                tracked.reset();
                nsEventArray[size_t(slot)] = nullptr;
                if (item)
                    item->ClearsState(true);
            }
            else
            {
                // The tab slot keeps its tab until the slot is taken again.
                tracked.reset();
                if (item)
                {
                    item->ClearsState(true);
                    DealDownAndDrapEnd(item, point);
                }
            }
            break;
        }
    }
    if (handled > 0)
        update();
    return handled == int(touches.size()) - 1;
}

QMVUIHQTitlebarItem* QMVUIMutilHQViews::GetTitleItem(QPointF point) const
{
    // From the last: a page's copy 2 goes first, copy 1 while 2 is held.
    for (auto it = m_ayButtonList.rbegin(); it != m_ayButtonList.rend(); ++it)
    {
        QMVUIHQTitlebarItem* item = *it;
        if (!item->selected() && item->canMove != 0 && !item->moving() &&
            QMVCGPointInCGRect(point, QRectF(item->drawRect())))
            return item;
    }
    return nullptr;
}

void QMVUIMutilHQViews::DealDownAndDrapEnd(QMVUIHQTitlebarItem* item, QPointF point)
{
    if (!item || item->canMove == 0)
        return;
    if (QMVCGPointInCGRect(point, QRectF(item->drawRect())))
    {
        // A tap on the tab: the owner opens its page once the touch handling is done.
        ReleaseMiltTouch();
        const int pageType = item->pageType();
        QMetaObject::invokeMethod(
            this,
            [this, pageType]
            {
                if (auto* owner = m_pDelegate())
                    owner->OpenViewController(pageType);
            },
            Qt::QueuedConnection);
        return;
    }
    for (int i = 0; i < int(m_panes.size()); ++i)
    {
        QMVUIBaseView* target = Pane(i);
        if (!target || target->isHidden() || !QMVCGPointInCGRect(point, QRectF(target->frame())))
            continue;
        if (target->pageType() == item->pageType())
            return;
        QMVUIBaseHQView* pane = ReplacePane(i, item->pageType());
        if (!pane)
            return;
        if (!IsIndexPane(pane->pageType()))
        {
            pane->SetStock(&m_pStock);
            pane->RequestData(&m_pStock);
        }
        else
        {
            // The index pane holds its own instrument; the owner subscribes
            // the new set of stocks shown.
            pane->RequestData(nullptr);
            if (auto* owner = m_pDelegate())
                owner->SetStockAndSendPush(nullptr, true);
        }
        update();
        return;
    }
}

void QMVUIMutilHQViews::ReleaseMiltTouch()
{
    for (int slot = 0; slot < kTouchSlots; ++slot)
    {
        nsTouchArray[size_t(slot)].reset();
        if (QMVUIHQTitlebarItem* item = nsEventArray[size_t(slot)])
            item->ClearsState(false);
        nsEventArray[size_t(slot)] = nullptr;
    }
}
