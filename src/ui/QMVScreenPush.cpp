#include "ui/QMVScreenPush.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Notifications.h"
#include "platform/Window.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteRequest.h"
#include "ui/QMVUIBaseHQView.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace
{

bool SameCodes(const std::vector<CodeInfo>& a, const std::vector<CodeInfo>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CodeInfo& x, const CodeInfo& y) { return QMVComCodeInfo(&x, &y) == 0; });
}

// The window of a view on show that takes pushes, or none.
QMVCMsgWnd* ShownWindow(const QMVUIBaseHQView* view)
{
    QMVCMsgWnd* window = view->GetMsgWnd();
    if (!window || !view->isVisible() || !view->IsOnShow())
        return nullptr;
    return g_pComm && g_pComm->IsRegistered(window) ? window : nullptr;
}

bool PushWanted()
{
    return g_pDefStyle && g_pDefStyle->m_nAutoPush != 0 && !g_bUseWap;
}

} // namespace

QMVScreenPush::QMVScreenPush()
{
    QMVCCommDataManager::SetPushWatcher(this);
    // Back in front, the subscription of the views on show stands again,
    // whether or not the link had to come up again for it.
    qmv::NotificationCenter::instance().addObserver(&m_observer, QString::fromLatin1(qmv::kApplicationDidBecomeActive),
                                                    [](const qmv::Notification&) { SendLater(); });
}

QMVScreenPush& QMVScreenPush::Owner()
{
    // Made once and kept to the end of the process, past every view and link
    // that may still tell it of a change.
    static auto* owner = new QMVScreenPush; // NOLINT(cppcoreguidelines-owning-memory) kept to the end
    return *owner;
}

void QMVScreenPush::Track(QMVUIBaseHQView* view)
{
    if (!view)
        return;
    auto& views = Owner().m_views;
    if (std::find(views.begin(), views.end(), view) == views.end())
        views.push_back(view);
}

void QMVScreenPush::Untrack(QMVUIBaseHQView* view)
{
    auto& views = Owner().m_views;
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

void QMVScreenPush::AddSource(QWidget* anchor, Source source)
{
    if (!anchor || !source)
        return;
    auto& sources = Owner().m_sources;
    std::erase_if(sources, [](const Extra& extra) { return !extra.anchor; });
    sources.push_back({anchor, std::move(source)});
    SendLater();
}

void QMVScreenPush::SendLater()
{
    QMVScreenPush& owner = Owner();
    QCoreApplication* app = QCoreApplication::instance();
    if (owner.m_pending || !app)
        return;
    owner.m_pending = true;
    QMetaObject::invokeMethod(
        app, [] { SendNow(); }, Qt::QueuedConnection);
}

std::vector<CodeInfo> QMVScreenPush::ShownCodes()
{
    std::vector<CodeInfo> codes;
    if (!PushWanted())
        return codes;
    for (const Extra& extra : Owner().m_sources)
        if (extra.anchor && extra.anchor->isVisible())
            extra.source(codes);
    for (const QMVUIBaseHQView* view : Owner().m_views)
        if (ShownWindow(view))
            view->AddPushCodes(codes);
    return QMVQuoteRequest::UsableCodes(codes);
}

void QMVScreenPush::SendNow()
{
    QMVScreenPush& owner = Owner();
    owner.m_pending = false;
    if (!g_pComm || !g_pComm->IsReady())
        return; // the link coming up asks again
    if (g_nQMVBack)
        return; // nothing is sent in the background; the return asks again
    const std::vector<CodeInfo> codes = ShownCodes();
    if (SameCodes(codes, g_pComm->StandingPush()))
        return;
    if (codes.empty())
    {
        g_pComm->HqEmptyAutoPush();
        return;
    }
    // Sent through the first window on show, with its key, as a screen's own
    // subscription always went.
    for (const QMVUIBaseHQView* view : owner.m_views)
        if (QMVCMsgWnd* window = ShownWindow(view))
        {
            window->SendAuotPushData(codes);
            return;
        }
    if (const auto packet = QMVQuoteRequest::AutoPush(0, codes))
        g_pComm->SendData(packet->constData(), int(packet->size()));
}
