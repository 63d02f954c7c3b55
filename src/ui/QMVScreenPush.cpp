#include "ui/QMVScreenPush.h"

#include "platform/Screen.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVUIBaseHQView.h"

#include <QMetaObject>

#include <utility>
#include <vector>

QMVScreenPush::QMVScreenPush(qmv::Screen* screen, std::function<void()> send)
    : QObject(screen)
    , m_screen(screen)
    , m_send(std::move(send))
{
}

void QMVScreenPush::SendLater()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            m_pending = false;
            if (m_screen->isVisible() && m_send)
                m_send();
        },
        Qt::QueuedConnection);
}

void QMVScreenPush::SendShown(QWidget* root)
{
    if (!root)
        return;
    QList<QMVUIBaseHQView*> views = root->findChildren<QMVUIBaseHQView*>();
    if (auto* self = qobject_cast<QMVUIBaseHQView*>(root))
        views.prepend(self);
    std::vector<CodeInfo> codes;
    QMVCMsgWnd* sender = nullptr;
    for (QMVUIBaseHQView* view : views)
    {
        QMVCMsgWnd* window = view->GetMsgWnd();
        if (!window || view->isHidden())
            continue;
        sender = sender ? sender : window;
        std::vector<StockUserInfo> stocks;
        window->GetStockList(stocks);
        for (const StockUserInfo& stock : stocks)
            codes.push_back(stock.m_ciStockCode);
    }
    if (sender && !codes.empty())
        sender->SendAuotPushData(codes);
}
